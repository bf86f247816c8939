// Menu tests: a QApplication on the offscreen platform, no display.
#include <QApplication>

#include "support/HeadlessGuiMain.h"

int main(int argc, char** argv)
{
    return runHeadlessGuiTests<QApplication>(argc, argv);
}

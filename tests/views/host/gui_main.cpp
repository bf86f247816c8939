// Pane model and host widget tests: a QApplication on the offscreen platform.
#include <QApplication>

#include "support/HeadlessGuiMain.h"

int main(int argc, char** argv)
{
    return runHeadlessGuiTests<QApplication>(argc, argv);
}

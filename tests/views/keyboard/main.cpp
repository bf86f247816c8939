// Headless GUI test program: see support/HeadlessGuiMain.h.
#include "support/HeadlessGuiMain.h"

#include <QApplication>

int main(int argc, char** argv)
{
    return runHeadlessGuiTests<QApplication>(argc, argv);
}

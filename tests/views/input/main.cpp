// Input states and the cursor manager need a GUI application, no display.
#include "support/HeadlessGuiMain.h"

int main(int argc, char** argv)
{
    return runHeadlessGuiTests(argc, argv);
}

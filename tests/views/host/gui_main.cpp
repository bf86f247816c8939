#include "support/HeadlessGuiMain.h"

int main(int argc, char** argv)
{
    return runHeadlessGuiTests(argc, argv);
}

/*
 * Holds the out-of-line destructor of the otherwise header-only window interface.
 */
#include "startup/ApplicationWindow.h"

ApplicationWindow::~ApplicationWindow() = default;

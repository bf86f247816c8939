/*
 * Defines the ApplicationWindow destructor out of line, in this one translation unit.
 */
#include "ApplicationWindow.h"

ApplicationWindow::~ApplicationWindow() = default;

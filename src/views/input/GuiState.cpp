/*
 * Supplies the default answer to each optional input, which is to decline it, so a concrete state
 * overrides just the events it handles. Only enter and leave have no default.
 */
#include "input/GuiState.h"

// The controller deletes its states through GuiState pointers, which needs this destructor to be
// virtual.
GuiState::~GuiState() = default;

bool GuiState::leftButtonDown(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::leftButtonUp(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::leftButtonDoubleClick(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::rightButtonDown(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::rightButtonUp(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::rightButtonDoubleClick(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::middleButtonDown(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::middleButtonUp(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::middleButtonDoubleClick(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::mouseMove(Qt::KeyboardModifiers, const QPoint&) { return false; }
bool GuiState::mouseWheel(Qt::KeyboardModifiers, int, const QPoint&) { return false; }
bool GuiState::key(int, int, Qt::KeyboardModifiers) { return false; }
bool GuiState::reservedInput() { return false; }
bool GuiState::focusIn(QObject*, QEvent*) { return false; }
bool GuiState::focusOut(QObject*, QEvent*) { return false; }
bool GuiState::mouseLeave() { return false; }
bool GuiState::timer(int) { return false; }
// With false, moves and releases carry the true pointer position even under Shift.
bool GuiState::wantsFineMove() { return false; }

#pragma once
// The look and the hover rule shared by the narrow drop-down buttons
// (NumericEditButton, ContextMenuButton). GUI thread only; nothing fails.
class QEvent;
class QStyleOptionToolButton;
class QToolButton;

namespace DropDownButtonLook
{
// Makes the button its own event filter, gives it the fixed width of the
// style's menu indicator plus 2, a down arrow and click focus.
void setUp(QToolButton* button);
// Draws only the style's down-arrow primitive in a 7 x 7 box at the lower
// right corner of the button (no bevel, icon or text).
// `option` is the button's own filled tool-button option.
void paint(QToolButton* button, QStyleOptionToolButton option);
// For hover events: whether the rounded hover position lies inside the
// button. Answers false (and leaves `inside` alone) for other events.
bool hoverPosition(QToolButton* button, QEvent* event, bool& inside);
} // namespace DropDownButtonLook

#pragma once
// Switches off the window system's open and close animation of a dialog.
// Window managers here animate at their own discretion and offer a program
// no per-window switch, so this does nothing; callers keep calling it where
// the animation would be in the way. Accepts null. GUI thread.
class QWidget;

void disableWindowAnimation(QWidget* widget);

/*
 * Lets the base class finish its focus handling before gainedFocus goes out.
 */
#include "MainWindow/SlidersSpinBox.h"

SlidersSpinBox::SlidersSpinBox(QWidget* parent) : QDoubleSpinBox(parent) {}

void SlidersSpinBox::focusInEvent(QFocusEvent* event)
{
    QDoubleSpinBox::focusInEvent(event);
    emit gainedFocus();
}

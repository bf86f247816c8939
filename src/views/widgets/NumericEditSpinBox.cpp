/*
 * Keeps a number field and its button's popup slider at the same value, and the text cursor off
 * the unit suffix. setup() joins their signals: a change in the box reaches the slider through
 * sendValueToButton(), and a drag comes back through setValueFromButton(). The button counts in
 * steps, so values are divided by the single step on the way out and multiplied by it on the way
 * in.
 */
#include "widgets/NumericEditSpinBox.h"

#include "widgets/NumericEditButton.h"

#include <QEvent>
#include <QLineEdit>
#include <QSignalBlocker>

NumericEditSpinBox::NumericEditSpinBox(QWidget* parent)
    : QDoubleSpinBox(parent)
{
    connect(lineEdit(), &QLineEdit::cursorPositionChanged, this, &NumericEditSpinBox::cursorPositionChanged);
    lineEdit()->installEventFilter(this);
    setKeyboardTracking(false);
}

bool NumericEditSpinBox::unitSuffix(int unitKind, QString& suffix)
{
    switch (unitKind) {
    case NumericEditUnitNone: suffix = QString(); return true;
    case NumericEditUnitHertz: suffix = tr(" Hz"); return true;
    case NumericEditUnitPercent: suffix = tr("%"); return true;
    case NumericEditUnitDecibel: suffix = tr(" dB"); return true;
    case NumericEditUnitCent: suffix = tr(" cent"); return true;
    case NumericEditUnitMilliseconds: suffix = tr(" ms"); return true;
    case NumericEditUnitSeconds: suffix = tr(" s"); return true;
    default: return false;
    }
}

void NumericEditSpinBox::setUnit(int unitKind)
{
    QString suffix;
    if (unitSuffix(unitKind, suffix))
        setSuffix(suffix);
}

void NumericEditSpinBox::setup(NumericEditSpinBox* spinBox, NumericEditButton* button, int unitKind, int decimals,
                               bool logarithmic, double minimum, double maximum, double value, double step)
{
    spinBox->button = button;
    button->spinBox = spinBox;
    button->setToolTip(spinBox->toolTip());
    button->setLogarithmic(logarithmic);
    spinBox->setRange(minimum, maximum);
    // Divides by the argument because singleStep() is not updated until further down; step must
    // not be 0.
    button->setRange(minimum / step, maximum / step);
    spinBox->setValue(value);
    button->setValue(value / step);
    spinBox->setDecimals(decimals);
    spinBox->setSingleStep(step);
    spinBox->setUnit(unitKind);
    connect(spinBox, qOverload<double>(&QDoubleSpinBox::valueChanged), spinBox, &NumericEditSpinBox::sendValueToButton,
            Qt::UniqueConnection);
    connect(button, &NumericEditButton::valueChanged, spinBox, &NumericEditSpinBox::setValueFromButton,
            Qt::UniqueConnection);
}

void NumericEditSpinBox::sendValueToButton(double value)
{
    if (!button)
        return;
    const QSignalBlocker blocker(this);
    button->setValue(value / singleStep());
}

void NumericEditSpinBox::setValueFromButton(double steps)
{
    const double value = singleStep() * steps;
    blockSignals(true);
    setValue(value);
    blockSignals(false);
    // Announced by hand since the box was muted above. With a step of 0.5, 7 steps emit 3.5; the
    // product goes out as computed, before the box's rounding to its decimals.
    emit valueChanged(value);
}

void NumericEditSpinBox::setVisible(bool visible)
{
    if (button)
        button->setVisible(visible);
    QDoubleSpinBox::setVisible(visible);
}

// Not virtual in QWidget, unlike setVisible(), so a call through a base pointer skips the button;
// the same holds for setToolTip().
void NumericEditSpinBox::setEnabled(bool enabled)
{
    if (button)
        button->setEnabled(enabled);
    QDoubleSpinBox::setEnabled(enabled);
}

void NumericEditSpinBox::setToolTip(const QString& text)
{
    if (button)
        button->setToolTip(text);
    QDoubleSpinBox::setToolTip(text);
}

int NumericEditSpinBox::numberEnd() const
{
    // "440 Hz" has 6 characters and its suffix 3, so the number ends at 3. A text shorter than the
    // suffix gives 0.
    return std::max(0, lineEdit()->text().length() - suffix().length());
}

void NumericEditSpinBox::cursorPositionChanged()
{
    if (suffix().isEmpty())
        return;
    const int limit = numberEnd();
    // Moving the cursor enters this slot again, but it then stands at the limit and the test ends
    // the recursion.
    if (lineEdit()->cursorPosition() > limit)
        lineEdit()->setCursorPosition(limit);
}

bool NumericEditSpinBox::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == lineEdit() && event->type() == QEvent::MouseButtonDblClick) {
        lineEdit()->setSelection(0, numberEnd());
        // Consumed, or the line edit would go on to make its own word selection.
        return true;
    }
    return QDoubleSpinBox::eventFilter(watched, event);
}

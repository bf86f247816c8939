/*
 * Lays out the spin box and button as one field and forwards the spin box's changes as its own
 * signal. The constructor links the two by pointer, but changes pass between them by signal only
 * after setup().
 */
#include "widgets/NumericEditWidget.h"

#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"

#include <QHBoxLayout>
#include <QSignalBlocker>

NumericEditWidget::NumericEditWidget(QWidget* parent)
    : QWidget(parent)
    , layout(new QHBoxLayout(this))
    , spin(new NumericEditSpinBox(this))
    , dropDown(new NumericEditButton(this))
{
    layout->setSpacing(0);
    layout->setContentsMargins(0, 0, 0, 0);
    spin->button = dropDown;
    dropDown->spinBox = spin;
    layout->addWidget(spin);
    layout->addWidget(dropDown);
    connect(spin, qOverload<double>(&QDoubleSpinBox::valueChanged), this, &NumericEditWidget::onSpinboxValueChanged);
}

void NumericEditWidget::setup(int unitKind, int decimals, bool logarithmic, double minimum, double maximum,
                              double value, double step)
{
    NumericEditSpinBox::setup(spin, dropDown, unitKind, decimals, logarithmic, minimum, maximum, value, step);
}

void NumericEditWidget::setup(int minimum, int maximum, int value, int unitKind)
{
    setup(unitKind, 0, false, minimum, maximum, value, 1.0);
}

void NumericEditWidget::setValue(double value)
{
    {
        // Mutes the widget only, so other listeners of the spin box still hear the change.
        const QSignalBlocker blocker(this);
        spin->setValue(value);
    }
    const QSignalBlocker blocker(spin);
    // Set directly, which also reaches the button before setup() has connected the pair, or when
    // the spin box already holds the value and emits nothing.
    dropDown->setValue(value / spin->singleStep());
}

void NumericEditWidget::onSpinboxValueChanged(double value)
{
    emit valueChanged(value);
}

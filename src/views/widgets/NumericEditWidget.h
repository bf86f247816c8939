#pragma once
// A NumericEditSpinBox and its NumericEditButton side by side in one
// widget (horizontal layout, no spacing or margins), linked at
// construction. valueChanged repeats the spin box's. GUI thread only.
#include <QWidget>

class QHBoxLayout;
class NumericEditButton;
class NumericEditSpinBox;

class NumericEditWidget : public QWidget
{
    Q_OBJECT
public:
    explicit NumericEditWidget(QWidget* parent = nullptr);

    // NumericEditSpinBox::setup on the widget's own pair.
    void setup(int unitKind, int decimals, bool logarithmic, double minimum, double maximum, double value,
               double step);
    // Integer form: no decimals, linear, step 1.
    void setup(int minimum, int maximum, int value, int unitKind);
    // Sets the value without emitting the widget's valueChanged.
    void setValue(double value);

    NumericEditSpinBox* spinBox() const { return spin; }
    NumericEditButton* button() const { return dropDown; }

signals:
    void valueChanged(double value);

public slots:
    void onSpinboxValueChanged(double value);

private:
    QHBoxLayout* layout;
    NumericEditSpinBox* spin;
    NumericEditButton* dropDown;
};

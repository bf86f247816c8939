#pragma once
// The toolbar's number-of-sliders box: a plain double spin box that tells
// when it gets the keyboard focus, so the window can take the focus back
// after a while without typing. GUI thread only.
#include <QDoubleSpinBox>

class SlidersSpinBox : public QDoubleSpinBox
{
    Q_OBJECT

public:
    explicit SlidersSpinBox(QWidget* parent = nullptr);

signals:
    void gainedFocus();

protected:
    void focusInEvent(QFocusEvent* event) override;
};

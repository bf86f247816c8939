#pragma once
// The popup slider of a NumericEditButton: a horizontal QSlider of fixed
// size, 200 display-scaled pixels wide (scaling measured once per process)
// and as high as the style's slider handle. Owned by its button; GUI thread.
#include <QSlider>

class NumericEditSlider : public QSlider
{
    Q_OBJECT
public:
    explicit NumericEditSlider(QWidget* parent);

    // The handle rectangle the style reports for the current value.
    QRect handleRect() const;

    // 200 scaled by the horizontal display factor, truncated; computed on
    // the first call and kept.
    static int popupWidth();
};

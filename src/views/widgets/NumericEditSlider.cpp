/*
 * Sizes the popup slider from the style's handle and the display factor, and reports where the
 * handle sits.
 */
#include "widgets/NumericEditSlider.h"

#include "display/CDPI.h"

#include <QStyle>
#include <QStyleOptionSlider>

NumericEditSlider::NumericEditSlider(QWidget* parent)
    : QSlider(Qt::Horizontal, parent)
{
    const QRect handle = handleRect();
    // QRect::bottom() is the last row inside the rectangle, hence the 1: rows 0 to 19 make a
    // height of 20.
    setFixedSize(popupWidth(), handle.bottom() - handle.top() + 1);
}

QRect NumericEditSlider::handleRect() const
{
    QStyleOptionSlider option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_Slider, &option, QStyle::SC_SliderHandle, this);
}

int NumericEditSlider::popupWidth()
{
    static const int width = static_cast<int>(200.0 * CDPI::getInstance().getFactorX());
    return width;
}

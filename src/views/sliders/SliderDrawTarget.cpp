/*
 * Answers the geometry questions of slider drawing from a DeviceContext held by reference, and
 * gives default bodies to the hooks that a derived class may replace.
 */
#include "sliders/SliderDrawTarget.h"

#include "drawing/DeviceContext.h"

#include <cmath>

SliderDrawTarget::SliderDrawTarget(DeviceContext& dc) : context(dc) {}

SliderDrawTarget::~SliderDrawTarget() = default;

bool SliderDrawTarget::verticalFrequencyAxis() const
{
    return context.valueAxisVertical;
}

int SliderDrawTarget::acrossExtent() const
{
    return verticalFrequencyAxis() ? context.width : context.height;
}

int SliderDrawTarget::fractionPixel(float fraction) const
{
    // With height 200, fraction 0.25 gives 150 here and 50 when not reversed. The 1e-11 tips exact
    // halves upward, since lrint by default rounds 2.5 to the even 2.
    if (!verticalFrequencyAxis() && context.crossReversed)
        return static_cast<int>(std::lrint((1.0 - fraction) * context.height + 1e-11));
    return static_cast<int>(std::lrint(static_cast<double>(fraction) * acrossExtent() + 1e-11));
}

int SliderDrawTarget::frequencyPixel(float frequency) const
{
    return context.valuePixel(frequency);
}

QSize SliderDrawTarget::textExtent(const QString& text, bool bold) const
{
    return context.textExtent(text, bold);
}

Line::Rect SliderDrawTarget::rectOf(int along0, int along1, int across0, int across1) const
{
    Line::Rect r;
    if (verticalFrequencyAxis()) {
        r.left = across0;
        r.right = across1;
        r.top = along0;
        r.bottom = along1;
    } else {
        r.left = along0;
        r.right = along1;
        r.top = across0;
        r.bottom = across1;
    }
    return r;
}

void SliderDrawTarget::prepareLabels(bool)
{
    context.resetLabelFlow();
}

// Draws nothing by default, so a target without frequency filters need not override it.
void SliderDrawTarget::drawFilters(const FrequencyFilterData&) {}

void SliderDrawTarget::clearClip()
{
    context.clearClip();
}

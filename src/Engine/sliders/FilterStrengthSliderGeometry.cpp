/*
 * Places the buttons, handles and track of a strength slider and converts between strengths and
 * pixels on that track. layout must run first, as both conversions use the sliderStart and axis it
 * sets. They are meaningful only while hasTrack() is true.
 */
#include "sliders/FilterStrengthSliderGeometry.h"

#include "display/CDPI.h"
#include "sliders/FrequencyFilterMetrics.h"

#include <cmath>

void FilterStrengthSliderGeometry::layout(int a, bool vertical)
{
    const CDPI& dpi = CDPI::getInstance();
    const auto s = [&dpi](double x) { return dpi.scaleX(x); };
    const double d = FrequencyFilterMetrics::instance().sliderHalfWidth;
    // e lies d beyond the view's middle, and f is the full width 2d, which also serves as the
    // least gap that allows a track.
    const double e = a / 2.0 + d;
    const double f = 2.0 * d;
    const double pEnd = a - s(6);
    p[0] = s(5);
    sliderStart = 0;
    sliderEnd = 0;
    unityPixel = 0;
    bool track = false;
    if (vertical) {
        p[1] = p[0] + s(5);
        p[2] = p[1] + s(10);
        p[3] = p[1] + s(12);
        p[4] = p[3] + s(10);
        p[5] = s(16) + e;
        p[6] = p[5] + f;
        p[10] = pEnd - s(5);
        p[11] = pEnd + s(5);
        p[8] = p[10] - s(12);
        p[9] = p[8] + s(10);
        // The track needs a gap of at least f between the buttons and the middle handle. q is the
        // margin left at both ends. With a = 400, d = 10 and a scale of 1, p[4] is 32 and p[5] is
        // 226, so q is 24.25 and the track runs from 56 to 166.
        if (f <= p[5] - p[4]) {
            const double q = (p[5] - p[4]) / s(8);
            sliderStart = static_cast<int>(std::lrint(p[4] + q + 1e-11));
            sliderEnd = static_cast<int>(std::lrint(a / 2.0 - d - q + 1e-11));
            track = true;
        }
    } else {
        p[1] = s(1);
        p[2] = p[1] + s(10);
        p[3] = p[1] + s(12);
        p[4] = p[3] + s(10);
        p[5] = s(16) + e;
        p[6] = p[5] + f;
        p[10] = p[1];
        p[11] = p[2];
        p[8] = p[3];
        p[9] = p[4];
        // Here the track lies beyond the middle handle. With the same numbers q is 18.5 and the
        // start is 228.5. The tiny addend lifts it to 229, where lrint's usual rounding of halves
        // to even would give 228.
        if (f <= pEnd - p[6]) {
            const double q = (pEnd - p[6]) / s(8);
            sliderStart = static_cast<int>(std::lrint(e + q + 1e-11));
            sliderEnd = static_cast<int>(std::lrint(pEnd - q + 1e-11));
            track = true;
        }
    }
    p[7] = 0.0;
    axis.setReversed(!vertical && track);
    // Margins and rounding can still leave no length, so the rounded ends are tested again before
    // they become a pixel size.
    if (track && sliderEnd > sliderStart) {
        axis.setScaleMode(1, false);
        axis.setRange(false, 1.0, 301.0);
        axis.setPixelSize(sliderEnd - sliderStart);
        // √301 is 1 + strengthScale · 1.0, the axis value of strength 1.0.
        unityPixel = sliderStart + axis.valueToPixel(std::sqrt(301.0));
    } else {
        sliderStart = 0;
        sliderEnd = 0;
        axis.setReversed(false);
    }
}

int FilterStrengthSliderGeometry::strengthToPixel(double strength) const
{
    // The strength is not clamped; 0 maps to axis value 1 and maximumStrength to 301.
    return sliderStart + axis.valueToPixel(1.0 + strengthScale * strength);
}

double FilterStrengthSliderGeometry::pixelToStrength(int pixel) const
{
    double along = pixel - sliderStart;
    // The value axis reads unreversed pixels; a reversed track counts from its far end.
    if (axis.isReversed())
        along = axis.getPixelMax() - along + axis.getPixelMin();
    return (axis.pixelToValue(along) - 1.0) / strengthScale;
}

#pragma once
// Layout of a frequency filter's strength slider across a view of size a
// along the axis that does not carry frequency: the positions p1 … p11 of the
// buttons and handles, the slider track [sliderStart, sliderEnd] and the pixel
// of strength 1.0. The slider's value axis runs logarithmically from 1 to 301;
// strength s sits at value 1 + (√301 − 1)·s, so 0 is at the track's start,
// 1.0 at its geometric middle and about 18.35 at its end.
//
// Without room for a track both ends are 0 (no failure). GUI thread; a value.
#include "analysis/LinLogConverter.h"

class FilterStrengthSliderGeometry
{
public:
    static constexpr double strengthScale = 16.3493515729; // √301 − 1
    static constexpr double maximumStrength = 300.0 / strengthScale;

    void layout(int a, bool verticalFrequencyAxis);
    int strengthToPixel(double strength) const;
    double pixelToStrength(int pixel) const;
    bool hasTrack() const { return sliderStart >= 1; }

    double p[12] = {}; // p[1] … p[11]; p[0] is the start inset
    int sliderStart = 0;
    int sliderEnd = 0;
    int unityPixel = 0;
    LinLogConverter axis;
};

#pragma once
// The size calculator of the waveform's amplitude scale: the axis kind is
// "Intensity (dB)" while "waveformUseDB" is on, else "Amplitude", chosen again
// on every update. GUI thread only.
#include "scales/ScaleWindowSizeCalculator.h"

class AmplitudeScaleWindowSizeCalculator : public ScaleWindowSizeCalculator
{
public:
    explicit AmplitudeScaleWindowSizeCalculator(const Options::WindowLayout* layout);
    void update() override;
};

#pragma once
// The per-column pitch of one spectrogram pass in time order, as the pitch
// curve and the vibrato analysis read it: the values in Hz, the same as
// floats raised to at least 0.1 Hz, and the absolute interval in cents from
// each column to the previous one (centSteps[0] has no predecessor and is
// left as it is). Three of these travel through SpectrogramColumnExchange;
// whoever holds one's index owns it. The vibrato analysis exists only while
// vibrato display is on.
#include "analysis/VibratoAnalysis.h"

#include <memory>
#include <vector>

struct PitchHistory
{
    std::vector<double> pitch;
    std::vector<float> pitchFloat;
    std::vector<float> centSteps;
    std::unique_ptr<VibratoAnalysis> vibrato;
};

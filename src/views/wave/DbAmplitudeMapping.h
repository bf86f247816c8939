#pragma once
// How the waveform's dB layouts turn a sample value into a clip-space height:
// amplitudes at or below `threshold` (the dB floor) lie on `baseline` (0, the
// middle, when symmetric; -1, the bottom edge, when not), and a larger one
// at ln|v| * scale + offset, which is the baseline at the floor and 1 at
// floor + range. The sample poly-line and the pointer readout use it on the
// CPU; the dB column sink gets the same mapping as (centre, half height,
// dB range, gain) through shaderParameters. A value; any thread.
#include <cmath>

struct DbAmplitudeMapping
{
    float threshold = 0.001f;
    float baseline = -1.0f;
    float scale = 0.0f;
    float offset = 0.0f;

    // A range not above 0 is taken as 1 dB, so that nothing divides by 0.
    static DbAmplitudeMapping make(bool symmetric, double dbFloor, double dbTop)
    {
        DbAmplitudeMapping m;
        double range = dbTop - dbFloor;
        if (!(range > 0.0))
            range = 1.0;
        const double baseline = symmetric ? 0.0 : -1.0;
        m.threshold = float(std::pow(10.0, dbFloor / 20.0));
        m.baseline = float(baseline);
        m.scale = float((20.0 / std::log(10.0)) * (1.0 - baseline) / range);
        m.offset = float((baseline + 1.0) / 2.0 - (dbFloor + range / 2.0) * (1.0 - baseline) / range);
        return m;
    }

    // The height of a sample; `magnitudeTest` compares |v| with the
    // threshold (the symmetric layout), else v itself, so that negative
    // samples of the one-sided layout stay on the baseline.
    float height(float v, bool magnitudeTest) const
    {
        const float tested = magnitudeTest ? std::fabs(v) : v;
        if (!(tested > threshold))
            return baseline;
        const float h = std::log(std::fabs(v)) * scale + offset;
        return v < 0.0f ? -h : h;
    }

    // The dB column sink's parameters for the same layout.
    struct ShaderParameters
    {
        float centre;
        float halfHeight;
        float dbRange;
        float gain;
    };
    static ShaderParameters shaderParameters(bool symmetric, double dbFloor, double dbRange)
    {
        const float baseline = symmetric ? 0.0f : -1.0f;
        const double range = dbRange > 0.0 ? dbRange : 1.0;
        return {baseline, 1.0f - baseline, float(range), float(std::pow(10.0, -(dbFloor + range) / 20.0))};
    }
};

#pragma once
// A line sink for waveform quads on a dB scale: x is in clip space, y holds
// a signed linear amplitude that the programme maps with four parameters:
// centre (clip y of the zero line), half height (clip units reached at
// 0 dB), dB range (the level below 0 dB that reaches the zero line) and gain
// (applied to the amplitude first). Same use as LineSink; setParameters
// between begin and end.
#include "gl/LineSink.h"

class ScaledDBLineSink : public LineSink
{
public:
    ScaledDBLineSink();

    void setParameters(float centre, float halfHeight, float dbRange, float gain);
    // A quad from clip x1 to clip x2 between amplitudes value1 and value2.
    void addValueQuad(float clipX1, float clipX2, float value1, float value2, int colour);

protected:
    bool initProgram() override;

private:
    int parameterLocations[4] = {-1, -1, -1, -1};
};

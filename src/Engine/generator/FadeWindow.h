#pragma once
// The tone generator's fade window of 2L values: values 0..L-1 fall from 1
// towards 0 and values L..2L-1 rise from 0 towards 1 (sample midpoints, so a
// ramp of one value is 0.5). File playback has its own table, FadeRamp. The sound generator multiplies samples by it at the start and end of
// a sound and where a harmonic crosses half the sample rate. setLength
// allocates; reading does not. One thread at a time.
#include <vector>

class FadeWindow
{
public:
    void setLength(int length);
    int length() const { return m_length; }
    // k in 0..L-1.
    double falling(int k) const { return m_values[k]; }
    double rising(int k) const { return m_values[m_length + k]; }

private:
    int m_length = 0;
    std::vector<double> m_values;
};

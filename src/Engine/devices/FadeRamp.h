#pragma once
// The fade table of file playback and of the fade edit: 2·n factors in single
// precision, the first n falling from 1 towards 0 (fade-out half), the last n
// rising from 0 towards 1 (fade-in half), and the same table with every factor
// written twice for interleaved two-channel buffers.
//
// Built on the GUI thread when the fade length changes; read (never changed)
// on the audio thread by PlaybackDataSource::applyFade. Resizing allocates,
// so it never happens on the audio thread. No operation fails.
#include <utility>
#include <vector>

class FadeRamp
{
public:
    // Raised-cosine shape of length n.
    explicit FadeRamp(int length = 0);

    // Sets the length; the tables are refilled only when the mono table does
    // not already hold 2·n entries (so the same length with another shape
    // keeps the first shape). Linear: entry k = 1 - k/(n-1) for k < n, else
    // (k-n)/(n-1). Raised cosine: entry k = 0.5·(1 + cos(2πk/(2n-1))).
    void resize(int length, bool linear);

    // Exchanges the tables without copying or allocating.
    void swap(FadeRamp& other) noexcept
    {
        std::swap(rampLength, other.rampLength);
        mono.swap(other.mono);
        stereo.swap(other.stereo);
    }

    // Factor k (0 <= k < 2·length) of the raised-cosine table of that
    // length, computed alone: a fade over a long range streams its factors
    // instead of holding a table of them (the table holds these values).
    static float raisedCosineFactor(long long k, int length);
    // Factors first … first+count−1 of that table into out, by a rotation
    // seeded exactly at `first` (equal to raisedCosineFactor within float
    // rounding, at a fraction of its cost).
    static void fillRaisedCosine(float* out, long long first, int count, int length);

    int length() const { return rampLength; }
    // 2·length factors, one per frame.
    const float* monoTable() const { return mono.data(); }
    // 4·length factors, each mono factor twice.
    const float* stereoTable() const { return stereo.data(); }
    const std::vector<float>& monoFactors() const { return mono; }
    const std::vector<float>& stereoFactors() const { return stereo; }

private:
    int rampLength = 0;
    std::vector<float> mono;
    std::vector<float> stereo;
};

/*
 * Computes raised-cosine fade factors either singly through a cosine or in runs through a
 * rotation, and fills the mono and stereo tables of a FadeRamp. Both the constructor and later
 * length changes go through resize, which takes the single-factor path for the raised-cosine
 * shape.
 */
#include "devices/FadeRamp.h"

#include <cmath>
#include <cstddef>

float FadeRamp::raisedCosineFactor(long long k, int length)
{
    const long long count = 2 * static_cast<long long>(length);
    if (count < 3)
        return 0.0f; // the window needs three points; a two-point table ends silent
    // For length 2 the four factors are 1, 0.25, 0.25 and 1, so the middle of the table comes near
    // silence without reaching it.
    const double window = 0.5 * (1.0 - std::cos(2.0 * M_PI * static_cast<double>(k) / static_cast<double>(count - 1)));
    return static_cast<float>(1.0 - window);
}

void FadeRamp::fillRaisedCosine(float* out, long long first, int count, int length)
{
    const long long total = 2 * static_cast<long long>(length);
    if (total < 3) {
        for (int i = 0; i < count; ++i)
            out[i] = 0.0f;
        return;
    }
    const double step = 2.0 * M_PI / static_cast<double>(total - 1);
    const double start = step * static_cast<double>(first);
    double c = std::cos(start);
    double s = std::sin(start);
    const double cd = std::cos(step);
    const double sd = std::sin(step);
    for (int i = 0; i < count; ++i) {
        out[i] = static_cast<float>(0.5 * (1.0 + c));
        // The angle-sum formulas turn (c, s) by one step; nc is kept aside because the new s still
        // needs the old c.
        const double nc = c * cd - s * sd;
        s = s * cd + c * sd;
        c = nc;
    }
}

FadeRamp::FadeRamp(int length)
{
    resize(length, false);
}

void FadeRamp::resize(int length, bool linear)
{
    if (length < 0)
        length = 0;
    rampLength = length;
    const std::size_t count = 2 * static_cast<std::size_t>(length);
    if (mono.size() == count)
        return;
    mono.assign(count, 1.0f);
    const int n = length;
    if (linear)
    {
        // A one-frame ramp has no slope; it stays at full level.
        if (n > 1)
        {
            // Length 3 gives a step of 0.5 and the table 1, 0.5, 0, 0, 0.5, 1.
            const double step = 1.0 / (n - 1);
            for (int k = 0; k < n; ++k)
                mono[k] = static_cast<float>(1.0 - k * step);
            for (int k = n; k < 2 * n; ++k)
                mono[k] = static_cast<float>((k - n) * step);
        }
    }
    else
    {
        for (std::size_t k = 0; k < count; ++k)
            mono[k] = raisedCosineFactor(static_cast<long long>(k), n);
    }
    stereo.resize(2 * count);
    for (std::size_t k = 0; k < count; ++k)
    {
        stereo[2 * k] = mono[k];
        stereo[2 * k + 1] = mono[k];
    }
}

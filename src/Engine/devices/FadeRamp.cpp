#include "devices/FadeRamp.h"

#include <cmath>
#include <cstddef>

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
            const double step = 1.0 / (n - 1);
            for (int k = 0; k < n; ++k)
                mono[k] = static_cast<float>(1.0 - k * step);
            for (int k = n; k < 2 * n; ++k)
                mono[k] = static_cast<float>((k - n) * step);
        }
    }
    else if (count >= 3)
    {
        const double denominator = static_cast<double>(count - 1);
        for (std::size_t k = 0; k < count; ++k)
        {
            const double window = 0.5 * (1.0 - std::cos(2.0 * M_PI * static_cast<double>(k) / denominator));
            mono[k] = static_cast<float>(1.0 - window);
        }
    }
    else if (count == 2)
    {
        // The window needs three points; a two-point table ends silent.
        mono[0] = 0.0f;
        mono[1] = 0.0f;
    }
    stereo.resize(2 * count);
    for (std::size_t k = 0; k < count; ++k)
    {
        stereo[2 * k] = mono[k];
        stereo[2 * k + 1] = mono[k];
    }
}

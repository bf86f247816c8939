#include "devices/SlidingMaximum.h"

SlidingMaximum::SlidingMaximum(int n)
{
    reset(n);
}

void SlidingMaximum::reset(int n)
{
    if (n < 1)
        n = 1;
    values.assign(static_cast<std::size_t>(n), 0.0f);
    writeIndex = 0;
    maximumIndex = 0;
}

void SlidingMaximum::push(float value)
{
    const float previousMaximum = values[maximumIndex];
    values[writeIndex] = value;
    // Written as "not smaller" so that a NaN takes the slot rather than
    // leaving the maximum pointing at a value that has been overwritten.
    if (!(value < previousMaximum))
    {
        maximumIndex = writeIndex;
    }
    else if (writeIndex == maximumIndex)
    {
        // The old maximum left the window: the earliest slot with the largest
        // value takes over.
        int best = 0;
        const int count = static_cast<int>(values.size());
        for (int k = 1; k < count; ++k)
        {
            if (values[k] > values[best])
                best = k;
        }
        maximumIndex = best;
    }
    if (++writeIndex == static_cast<int>(values.size()))
        writeIndex = 0;
}

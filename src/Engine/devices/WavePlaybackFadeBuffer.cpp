/*
 * Plays a block of samples once from start to end. The owner calls resize and fills the returned
 * memory before render may read it; render then moves readOffset and remaining together until
 * nothing is left.
 */
#include "devices/WavePlaybackFadeBuffer.h"

#include "devices/PlaybackControllerListener.h"

#include <algorithm>
#include <cstring>

WavePlaybackFadeBuffer::WavePlaybackFadeBuffer(PlaybackControllerListener* playbackListener)
    : listener(playbackListener)
{
}

void WavePlaybackFadeBuffer::reserve(int sampleCount)
{
    if (sampleCount > 0)
        samples.reserve(static_cast<std::size_t>(sampleCount));
}

float* WavePlaybackFadeBuffer::resize(int sampleCount)
{
    sampleCount = std::max(0, sampleCount);
    // Samples from an earlier tail may survive here, so the caller has to write the whole length.
    samples.resize(static_cast<std::size_t>(sampleCount));
    readOffset = 0;
    remaining = sampleCount;
    return samples.data();
}

bool WavePlaybackFadeBuffer::render(float* buffer, int sampleCount, int)
{
    if (!buffer || sampleCount <= 0)
        return remaining > 0;
    // With 300 samples left and a block of 512, 300 are copied, 212 are zeroed and the result is
    // false.
    const int n = std::min(remaining, sampleCount);
    if (n > 0)
        std::memcpy(buffer, samples.data() + readOffset, static_cast<std::size_t>(n) * sizeof(float));
    std::memset(buffer + n, 0, static_cast<std::size_t>(sampleCount - n) * sizeof(float));
    readOffset += n;
    remaining -= n;
    return remaining > 0;
}

void WavePlaybackFadeBuffer::playbackFinished(int reason)
{
    if (listener)
        listener->playbackFinished(reason);
}

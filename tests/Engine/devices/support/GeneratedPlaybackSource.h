#pragma once
// A playback data source for the fade controller's tests and benchmark: a
// generated signal of a fixed length, mono or interleaved stereo, whose
// fades multiply like the file model's (mono table, or the doubled table for
// stereo, never past the ramp). Reads and fades never allocate.
#include "devices/FadeRamp.h"
#include "devices/PlaybackDataSource.h"

#include <algorithm>
#include <cmath>
#include <functional>

class GeneratedPlaybackSource : public PlaybackDataSource
{
public:
    enum class Signal
    {
        // frame + 1 (+ 1000 per stream id): positions are readable from samples.
        Index,
        // A slow sine between 0.2 and 1.0: a jump without fade is a step.
        Smooth,
    };

    GeneratedPlaybackSource(int frames, unsigned channelCount, Signal kind = Signal::Index)
        : length(frames)
        , channels(channelCount)
        , signal(kind)
    {
    }

    static float value(Signal kind, int frame, int streamId)
    {
        if (kind == Signal::Smooth)
            return static_cast<float>(0.6 + 0.4 * std::sin(frame * 0.01 + (streamId > 0 ? 1.0 : 0.0)));
        return static_cast<float>(frame + 1 + (streamId > 0 ? 1000 * streamId : 0));
    }

    int getFrameCount() override { return length; }
    unsigned getChannelCount() override { return channels; }
    void readFloatFrames(float* buffer, int, int count, bool, bool) override
    {
        std::fill(buffer, buffer + count, 0.0f);
    }
    int getSampleRate() override { return 44100; }

    bool fillPlaybackBuffer(float* buffer, int sampleCount, int& position, int streamId) override
    {
        const int frames = sampleCount / static_cast<int>(channels);
        const int n = std::max(0, std::min(frames, length - position));
        for (int k = 0; k < n; ++k)
        {
            for (unsigned c = 0; c < channels; ++c)
            {
                const float v = value(signal, position + k, streamId);
                buffer[k * channels + c] = c == 0 ? v : -v;
            }
        }
        std::fill(buffer + n * channels, buffer + sampleCount, 0.0f);
        position += n;
        lastStreamId = streamId;
        return position < length;
    }

    void applyFade(float* buffer, int frameCount, int start, const FadeRamp& ramp) override
    {
        const int count = std::min(frameCount, 2 * ramp.length() - start);
        if (start < 0 || count <= 0)
            return;
        if (channels == 2)
        {
            const float* table = ramp.stereoTable() + 2 * start;
            for (int k = 0; k < 2 * count; ++k)
                buffer[k] *= table[k];
        }
        else
        {
            const float* table = ramp.monoTable() + start;
            for (int k = 0; k < count; ++k)
                buffer[k] *= table[k];
        }
    }

    int length;
    unsigned channels;
    Signal signal;
    int lastStreamId = -1;
};

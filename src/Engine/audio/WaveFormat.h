#pragma once
// The plain description of a stream of samples handed to the output players:
// rate, channels, bits per sample. Set by the file model when it chooses its
// playback policy; a value, no failure.
#include <cstdint>
#include <string>

struct WaveFormat
{
    int64_t samplesPerSec = 0;
    int16_t channels = 0;
    int16_t bitsPerSample = 0;

    WaveFormat() = default;
    WaveFormat(int channelCount, int64_t rate, int bits);

    bool operator==(const WaveFormat& other) const
    {
        return samplesPerSec == other.samplesPerSec && channels == other.channels
               && bitsPerSample == other.bitsPerSample;
    }

    // PortAudio: float32 (1) for 32 bits, int24 (4) for 24, else int16 (8).
    int getPortAudioSampleFormat() const;
    // "Channels: n\nSamplesPerSec: n\nBitsPerSample: n\n".
    std::string describe() const;
};

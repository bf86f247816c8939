/*
 * Builds the sample description, maps its bit depth to a PortAudio format number and turns it into
 * text.
 */
#include "audio/WaveFormat.h"

WaveFormat::WaveFormat(int channelCount, int64_t rate, int bits)
    : samplesPerSec(rate), channels(static_cast<int16_t>(channelCount)), bitsPerSample(static_cast<int16_t>(bits))
{
}

int WaveFormat::getPortAudioSampleFormat() const
{
    if (bitsPerSample == 32)
        return 1;
    if (bitsPerSample == 24)
        return 4;
    // Any depth other than 32 or 24 ends here, including the default 0.
    return 8;
}

std::string WaveFormat::describe() const
{
    return "Channels: " + std::to_string(channels) + "\nSamplesPerSec: " + std::to_string(samplesPerSec)
           + "\nBitsPerSample: " + std::to_string(bitsPerSample) + "\n";
}

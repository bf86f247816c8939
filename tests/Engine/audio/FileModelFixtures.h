/*
 * Supplies the file-model tests with audio whose samples are known in advance. writeWav puts a
 * generated signal on disk through libsndfile, by default the sine below, whose second channel is
 * shifted by one radian so that swapped channels differ. VectorSource serves samples from memory
 * and counts its reads; its vector is public, so a test can edit the audio under an object that
 * still points to the source. FakeDeviceOptions answers device queries from plain fields that a
 * test sets beforehand.
 */
#pragma once
// Fixtures of the file-model tests: WAV files written by the test with
// libsndfile, an in-memory data source and a device-options stand-in.
#include "devices/DeviceOptionsManagerBase.h"
#include "devices/WaveViewModelDataSource.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace filemodel_test
{

// Sample value of channel c at frame i.
using SampleFunction = std::function<float(int64_t frame, int channel)>;

inline float sine(int64_t frame, int channel)
{
    return static_cast<float>(0.8 * std::sin(2.0 * M_PI * 440.0 * static_cast<double>(frame) / 48000.0
                                             + (channel ? 1.0 : 0.0)));
}

// Returns false if libsndfile cannot open the file with this format or if closing it reports an
// error. The signal is generated and written in chunks, so memory use does not grow with the
// length.
inline bool writeWav(const std::string& path, int64_t frames, int channels, int format, int rate,
                     const SampleFunction& sample = sine)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const int64_t chunk = 65536;
    std::vector<float> buffer(static_cast<std::size_t>(chunk * channels));
    for (int64_t at = 0; at < frames; at += chunk)
    {
        // The last chunk may be shorter: 100000 frames go out as 65536 and then 34464. The sample
        // function still gets the absolute frame, so the signal has no seam between chunks.
        const int64_t n = std::min(chunk, frames - at);
        for (int64_t i = 0; i < n; ++i)
            for (int c = 0; c < channels; ++c)
                buffer[static_cast<std::size_t>(i * channels + c)] = sample(at + i, c);
        sf_writef_float(file, buffer.data(), n);
    }
    return sf_close(file) == 0;
}

// Mono or interleaved samples held in memory.
class VectorSource : public WaveViewModelDataSource
{
public:
    VectorSource(std::vector<float> values, unsigned channelCount = 1, int view = 0)
        : samples(std::move(values)), channels(channelCount), channelView(view)
    {
    }
    // Counts whole frames, not values: 8 values in 2 channels are 4 frames. It is worked out anew
    // on each call, so resizing the vector changes the length at once.
    int getFrameCount() override { return static_cast<int>(samples.size() / channels); }
    unsigned getChannelCount() override { return channels; }
    // Frames before the start or behind the end read as silence, so a request may overhang the
    // data. The buffer needs count values with singleChannel, otherwise count times channels.
    void readFloatFrames(float* buffer, int start, int count, bool singleChannel, bool) override
    {
        ++reads;
        const int frames = getFrameCount();
        for (int i = 0; i < count; ++i)
        {
            // Widened before the addition, so a start near the int limit cannot overflow.
            const int64_t f = static_cast<int64_t>(start) + i;
            const bool inside = f >= 0 && f < frames;
            if (singleChannel)
            {
                // The displayed channel of a stereo source: the left one.
                buffer[i] = inside ? samples[static_cast<std::size_t>(f * channels)] : 0.0f;
            }
            else
            {
                for (unsigned c = 0; c < channels; ++c)
                    buffer[static_cast<std::size_t>(i) * channels + c] =
                        inside ? samples[static_cast<std::size_t>(f * channels + c)] : 0.0f;
            }
        }
    }
    std::vector<float> samples;
    unsigned channels;
    int channelView;
    int reads = 0;
};

class FakeDeviceOptions : public DeviceOptionsManagerBase
{
public:
    bool isGeneratorInputSelected() override { return generatorInput; }
    int inputChannelFormat() override { return channelFormat; }
    int inputBitDepthType() override { return bitDepthType; }
    int inputSampleRate() override { return sampleRate; }
    // Derived from the format, so the two cannot disagree: 0 gives one channel, other values give
    // two.
    int inputChannelCount() override { return channelFormat == 0 ? 1 : 2; }
    DeviceInfo* selectedInputDevice() override { return nullptr; }
    DeviceInfo* selectedOutputDevice() override { return nullptr; }
    int outputDeviceCount() override { return 0; }
    int outputPortAudioDevice(int*, int) override { return -1; }

    bool generatorInput = false;
    int channelFormat = 0;
    int bitDepthType = 0;
    int sampleRate = 48000;
};

} // namespace filemodel_test

// The file playback path allocates nothing on the audio thread: once the
// playback policy is chosen (before the stream opens), reads for every
// channel view, a picked channel of a stereo file among them, and blocks
// larger than one read chunk take no heap memory. The program's operator
// new counts the calls.
#include "audio/AudioFormat.h"
#include "audio/FileManager.h"

#include <QTemporaryDir>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/CountingOperatorNew.h"

TEST(PlaybackReadAllocation, EveryChannelViewReadsWithoutAllocatingOnceThePolicyIsChosen)
{
    QTemporaryDir folder;
    const std::string path = folder.filePath(QStringLiteral("pair.wav")).toStdString();
    constexpr int frames = 40000;
    {
        SF_INFO info{};
        info.samplerate = 44100;
        info.channels = 2;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        std::vector<short> samples(2 * frames);
        for (int i = 0; i < frames; ++i)
        {
            samples[2 * i] = 8000;
            samples[2 * i + 1] = -4000;
        }
        sf_writef_short(file, samples.data(), frames);
        sf_close(file);
    }
    struct
    {
        int view;
        float firstSample;
    } cases[] = {{AudioFormat::Stereo, 8000.0f / 32768.0f},
                 {AudioFormat::StereoLeft, 8000.0f / 32768.0f},
                 {AudioFormat::StereoRight, -4000.0f / 32768.0f}};
    for (const auto& c : cases)
    {
        FileManager model(nullptr, nullptr);
        ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
        model.setChannelView(c.view);
        ASSERT_TRUE(model.selectPlaybackPolicy()) << c.view;
        model.syncPlaybackFiles(true);
        const int channels = model.getWaveFormat()->channels;
        // A block of three read chunks and a half, then ordinary callbacks.
        const int large = FileManager::playbackChunkFrames * 7 / 2;
        std::vector<float> block(static_cast<std::size_t>(large * channels));
        int position = 0;
        long allocations = 0;
        {
            HeapCounting::HeapWatch watch;
            model.fillPlaybackBuffer(block.data(), large * channels, position, 0);
            for (int i = 0; i < 8; ++i)
                model.fillPlaybackBuffer(block.data(), 512 * channels, position, 0);
            allocations = watch.allocationCount();
        }
        EXPECT_EQ(allocations, 0) << "view " << c.view;
        EXPECT_EQ(position, large + 8 * 512) << "view " << c.view;
        EXPECT_NEAR(block[0], c.firstSample, 1e-4f) << "view " << c.view;
    }
}

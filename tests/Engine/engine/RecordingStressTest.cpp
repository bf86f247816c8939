// Ten minutes of 48 kHz input in 256-frame callbacks against frame ticks
// that stall for 200 ms now and then: the recorded file holds every input
// byte in order. Time is simulated (callbacks and ticks interleave on one
// virtual clock), so the test runs far faster than real time.
#include "EngineTestSupport.h"

#include "audio/FileManager.h"
#include "audio/SoundFileEntry.h"

#include <sndfile.h>

#include <gtest/gtest.h>

using engine_test::HeadlessEngine;
using engine_test::pattern;

TEST(RecordingStress, TenMinutesWithStalledTicksRecordEveryByte)
{
    constexpr int rate = 48000;
    constexpr int callbackFrames = 256;
    constexpr int64_t totalFrames = int64_t(rate) * 600;
    // Virtual microseconds: a callback every 256 / 48000 s, a frame tick
    // every 1/60 s, and every 3 s a tick that comes 200 ms late.
    constexpr double callbackUs = 1e6 * callbackFrames / rate;
    constexpr double tickUs = 1e6 / 60.0;
    constexpr double stallUs = 200000.0;
    constexpr double stallEveryUs = 3e6;

    HeadlessEngine h(rate, 0, 0);
    h.engine.getOptions().enableLevelMeter = true;
    h.engine.record();
    ASSERT_EQ(h.state(), h.stateAt(AppEngineImplementation::RecordingState));
    FileSession* session = h.engine.getActiveFileSession();
    AppEngineStates::Recording* recording = h.impl()->getRecordingState();
    // Virtual time runs far ahead of the clock, which a real input never does.
    recording->setInputTimingChecked(false);
    // The ring outlasts the longest stall with room to spare.
    ASSERT_GE(recording->getRing().capacity(), std::size_t(2 * rate) * 2 / 5);

    double nextCallback = 0.0;
    double nextTick = tickUs;
    double nextStall = stallEveryUs;
    int64_t sent = 0;
    int ticks = 0;
    std::vector<short> block;
    while (sent < totalFrames)
    {
        if (nextCallback <= nextTick)
        {
            block = pattern(static_cast<int>(sent), callbackFrames);
            h.recorder->deliver(block.data(), callbackFrames * 2);
            sent += callbackFrames;
            nextCallback += callbackUs;
            continue;
        }
        ASSERT_TRUE(recording->tick());
        ++ticks;
        nextTick += tickUs;
        if (nextTick >= nextStall)
        {
            nextTick += stallUs;
            nextStall += stallEveryUs;
        }
    }
    h.engine.record();
    EXPECT_EQ(recording->droppedBytes(), 0u);
    EXPECT_GT(ticks, 30000);
    ASSERT_EQ(session->getFrameCount(), totalFrames);

    FileManager* model = session->getFileManager();
    ASSERT_NE(model, nullptr);
    const SoundFileEntry* entry = model->findEntry(model->getRecordingFileNumber());
    ASSERT_NE(entry, nullptr);
    model->syncPlaybackFiles(true);
    SF_INFO info{};
    SNDFILE* file = sf_open(entry->path.c_str(), SFM_READ, &info);
    ASSERT_NE(file, nullptr) << entry->path;
    EXPECT_EQ(info.frames, totalFrames);
    EXPECT_EQ(info.channels, 1);
    EXPECT_EQ(info.format & SF_FORMAT_SUBMASK, SF_FORMAT_PCM_16);
    constexpr int chunk = 1 << 16;
    std::vector<short> read(chunk);
    int64_t checked = 0;
    bool equal = true;
    while (checked < totalFrames && equal)
    {
        const sf_count_t got = sf_readf_short(file, read.data(), chunk);
        if (got <= 0)
            break;
        const std::vector<short> expected = pattern(static_cast<int>(checked), static_cast<int>(got));
        equal = std::equal(expected.begin(), expected.end(), read.begin());
        EXPECT_TRUE(equal) << "first difference in the chunk at frame " << checked;
        checked += got;
    }
    sf_close(file);
    EXPECT_EQ(checked, totalFrames);
}

// The output test's file player: a stereo file plays left then right in
// interleaved frames, the last block is padded with silence and ends
// playback, and a file that cannot be opened plays nothing.
#include "generator/SoundFilePlayer.h"
#include "generator/SpeakerTest.h"

#include "audio/SoundFile.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerBase.h"
#include "foundation/StandardLocations.h"

#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <vector>

namespace
{
// 100 frames on the left only, then 100 on the right only, then 37 on both.
std::string writeChannelSequence(const QTemporaryDir& dir)
{
    const std::string path = dir.path().toStdString() + "/sequence.wav";
    std::vector<float> frames;
    for (int i = 0; i < 100; ++i)
        frames.insert(frames.end(), {0.5f, 0.0f});
    for (int i = 0; i < 100; ++i)
        frames.insert(frames.end(), {0.0f, -0.5f});
    for (int i = 0; i < 37; ++i)
        frames.insert(frames.end(), {0.25f, 0.25f});
    SoundFile file;
    file.clearInfo();
    file.info.samplerate = 22050;
    file.info.channels = 2;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    EXPECT_TRUE(file.open(path, SFM_WRITE));
    EXPECT_EQ(file.writef_float(frames.data(), 237), 237);
    file.close(true);
    return path;
}
} // namespace

TEST(SoundFilePlayer, PlaysTheChannelsInOrderAndPadsTheEnd)
{
    QTemporaryDir dir;
    const std::string path = writeChannelSequence(dir);
    DeviceOptionsManager options(false);
    SoundFilePlayer player(&options, path);
    ASSERT_NE(player.getPlayer(), nullptr);
    EXPECT_EQ(player.getPlayer()->getSource(), &player);
    ASSERT_NE(player.format(), nullptr);
    EXPECT_EQ(*player.format(), WaveFormat(2, 22050, 32));
    EXPECT_EQ(player.latencyMs(), 250);

    std::vector<float> played;
    std::vector<float> block(2 * 64);
    bool more = true;
    int blocks = 0;
    while (more && blocks < 10)
    {
        more = player.render(block.data(), 128, 64);
        played.insert(played.end(), block.begin(), block.end());
        ++blocks;
    }
    EXPECT_FALSE(more);
    ASSERT_EQ(blocks, 4); // 237 frames: three full blocks and a padded one
    for (int f = 0; f < 256; ++f)
    {
        float left = 0.0f;
        float right = 0.0f;
        if (f < 100)
            left = 0.5f;
        else if (f < 200)
            right = -0.5f;
        else if (f < 237)
            left = right = 0.25f;
        ASSERT_EQ(played[2 * f], left) << "frame " << f;
        ASSERT_EQ(played[2 * f + 1], right) << "frame " << f;
    }
}

TEST(SoundFilePlayer, AMissingFileGivesNoFormatAndPlaysNothing)
{
    QTemporaryDir dir;
    DeviceOptionsManager options(false);
    SoundFilePlayer player(&options);
    EXPECT_EQ(player.format(), nullptr);
    EXPECT_FALSE(player.open(dir.path().toStdString() + "/missing.ogg"));
    EXPECT_EQ(player.format(), nullptr);
    EXPECT_FALSE(player.play());
    std::vector<float> block(16, 9.0f);
    EXPECT_FALSE(player.fill(block.data(), 16));
    for (float value : block)
        EXPECT_EQ(value, 0.0f);
}

TEST(SoundFilePlayer, SpeakerTestWithoutItsFileReportsThatNothingPlayed)
{
    if (QFileInfo::exists(QString::fromStdString(getResourcePath("speakertest.ogg"))))
        GTEST_SKIP() << "the shipped file is present; playing it needs an output device";
    DeviceOptionsManager options(false);
    EXPECT_FALSE(speakerTest(&options));
}

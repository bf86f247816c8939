// The output test's file player: a stereo file plays left then right in
// interleaved frames, the last block is padded with silence and ends
// playback, and a file that cannot be opened plays nothing.
#include "generator/SoundFilePlayer.h"
#include "generator/SpeakerTest.h"

#include "audio/SoundFile.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerBase.h"
#include "foundation/Log.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// 100 frames on the left only, then 100 on the right only, then 37 on both.
std::string writeChannelSequence(const QTemporaryDir& dir)
{
    // The channels differ in sign and the middle part is silent on the left, so swapped channels
    // or a shifted frame cannot pass unnoticed. Float samples keep 0.5 and 0.25 exact, which lets
    // the test compare with equality.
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
    // The file is closed before its path is handed out, so the player opens a finished file.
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
    // The object is itself the source its output player pulls from. The test calls render directly
    // in place of an audio callback, and no device has to run.
    EXPECT_EQ(player.getPlayer()->getSource(), &player);
    ASSERT_NE(player.format(), nullptr);
    EXPECT_EQ(*player.format(), WaveFormat(2, 22050, 32));
    EXPECT_EQ(player.latencyMs(), 250);

    std::vector<float> played;
    std::vector<float> block(2 * 64);
    bool more = true;
    int blocks = 0;
    // The limit of ten blocks ends the loop even if render never reports the end.
    while (more && blocks < 10)
    {
        more = player.render(block.data(), 128, 64);
        played.insert(played.end(), block.begin(), block.end());
        ++blocks;
    }
    EXPECT_FALSE(more);
    // 237 = 3 * 64 + 45, so the fourth block holds 45 frames of sound and 19 of silence. It is
    // also the block for which render returns false, which means its content still has to be
    // played.
    ASSERT_EQ(blocks, 4); // 237 frames: three full blocks and a padded one
    // Runs over all 256 frames of the four blocks; from frame 237 on both expected values stay 0
    // and cover the padding.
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
    // The buffer starts at 9 so that the zeros checked below must come from fill, which writes
    // silence even when it has nothing to play.
    std::vector<float> block(16, 9.0f);
    EXPECT_FALSE(player.fill(block.data(), 16));
    for (float value : block)
        EXPECT_EQ(value, 0.0f);
}

TEST(SoundFilePlayer, SpeakerTestWithoutItsFileReportsThatNothingPlayed)
{
    QTemporaryDir dir;
    const std::string logPath = dir.filePath("log.txt").toStdString();
    const std::string notSound = dir.filePath("speakertest.ogg").toStdString();
    {
        QFile text(QString::fromStdString(notSound));
        ASSERT_TRUE(text.open(QIODevice::WriteOnly));
        text.write("not a sound file");
    }
    // The log is one object shared by the whole process. Its path and threshold are saved here and
    // put back after the two calls, so later tests do not write into this temporary folder.
    Logger::Log& log = Logger::Log::getInstance();
    const std::string previousPath = log.getPath();
    const int previousThreshold = log.getThreshold();
    log.open(logPath.c_str(), Logger::Error, true);

    DeviceOptionsManager options(false);
    EXPECT_FALSE(speakerTestWithFile(&options, dir.filePath("missing.ogg").toStdString())) << "a missing file";
    EXPECT_FALSE(speakerTestWithFile(&options, notSound)) << "a file that is no sound";
    // Switching back happens before the log file is read, so the log is no longer writing to it.
    log.open(previousPath.c_str(), previousThreshold, false);

    QFile written(QString::fromStdString(logPath));
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // The message has to appear at least once; the two false results above are what cover each
    // case.
    EXPECT_TRUE(written.readAll().contains("Could not locate speakertest file"));
}

TEST(SoundFilePlayer, TheWaitForTheEndIsBoundedByTheFileLength)
{
    const struct
    {
        long long frames;
        int rate;
        int limitMs;
    } cases[] = {
        {105840, 44100, 7400},            // the shipped test sound: 2.4 s and the margin
        {0, 44100, 5000},                 // an empty file waits only for the margin
        {44100, 0, 5000},                 // no rate: no division, the margin
        {-5, 44100, 5000},                // a broken frame count
        {44100LL * 7200, 44100, 3605000}, // two hours are capped at one
    };
    for (const auto& c : cases)
        EXPECT_EQ(SoundFilePlayer::playWaitLimitMs(c.frames, c.rate), c.limitMs) << c.frames << " at " << c.rate;
}

TEST(SoundFilePlayer, TheShippedSpeakerTestSoundsLeftThenRightThenBoth)
{
    SoundFile file;
    std::string problem;
    // The file is read from the source tree's resource folder, so this checks the sound itself and
    // not the player.
    ASSERT_TRUE(file.openForReading(std::string(SONVELA_SOURCE_RESOURCES_DIR) + "/speakertest.ogg", &problem))
        << problem;
    EXPECT_EQ(file.channels(), 2);
    EXPECT_EQ(file.sampleRate(), 44100);
    const sf_count_t frames = file.frames();
    EXPECT_GT(frames, 44100);
    EXPECT_LT(frames, 44100 * 4) << "the test keeps the user waiting only briefly";
    std::vector<float> samples(static_cast<size_t>(frames) * 2);
    ASSERT_EQ(file.readf_float(samples.data(), frames), frames);
    // Peak of each channel in each third of the sound.
    float peak[3][2] = {};
    for (sf_count_t i = 0; i < frames; ++i) {
        // Multiplying before dividing keeps the integer result at 0, 1 or 2: for 90000 frames,
        // frame 30000 gives 90000 / 90000 = 1.
        const int third = static_cast<int>(std::min<sf_count_t>(2, i * 3 / frames));
        for (int c = 0; c < 2; ++c)
            peak[third][c] = std::max(peak[third][c], std::fabs(samples[static_cast<size_t>(i * 2 + c)]));
    }
    // Each peak covers a whole third, so a left sound that ran past the first third would raise
    // peak[1][0] and fail. The quiet channel is held to 0.02 and not to exact zero.
    EXPECT_GT(peak[0][0], 0.1f);
    EXPECT_LT(peak[0][1], 0.02f);
    EXPECT_LT(peak[1][0], 0.02f);
    EXPECT_GT(peak[1][1], 0.1f);
    EXPECT_GT(peak[2][0], 0.1f);
    EXPECT_GT(peak[2][1], 0.1f);
    for (int t = 0; t < 3; ++t)
        for (int c = 0; c < 2; ++c)
            EXPECT_LT(peak[t][c], 0.9f) << "no clipping";
}

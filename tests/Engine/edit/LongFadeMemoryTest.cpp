// A fade over a whole hour of audio runs in memory that does not grow with
// its length: the ramp is computed as the range streams through.
#include "audio/FileManager.h"
#include "edit/AudioFileTransformCommands.h"
#include "undo/CommandHistory.h"

#include "../audio/FileModelFixtures.h"
#include "EditTestModel.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

using namespace FileManagerCommands;

namespace
{

// "VmRSS" or "VmHWM" of this process in kB; -1 when unreadable.
long statusKb(const char* key)
{
    QFile status(QStringLiteral("/proc/self/status"));
    if (!status.open(QIODevice::ReadOnly))
        return -1;
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith(key))
            return line.mid(static_cast<int>(qstrlen(key)) + 1).trimmed().split(' ').first().toLong();
    return -1;
}

// The peak resident size starts again from the current one.
bool resetPeak()
{
    QFile refs(QStringLiteral("/proc/self/clear_refs"));
    return refs.open(QIODevice::WriteOnly) && refs.write("5") == 1;
}

} // namespace

TEST(FadeCommand, AnHourLongFadeStaysWithinAFixedMemoryBound)
{
    // One hour at 4 kHz, 16-bit mono (28.8 MB on disk, a low rate keeps the
    // test quick): a whole-range table of factors would take 24 bytes per
    // frame, about 345 MB.
    constexpr int rate = 4000;
    constexpr int32_t frames = 3600 * rate;
    constexpr short level = 16384;
    QTemporaryDir dir;
    const std::string path = dir.filePath("hour.wav").toStdString();
    {
        SF_INFO info{};
        info.samplerate = rate;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
        ASSERT_NE(file, nullptr);
        const std::vector<short> block(1 << 16, level);
        for (int32_t at = 0; at < frames; at += static_cast<int32_t>(block.size()))
            ASSERT_GT(sf_writef_short(file, block.data(), std::min<int32_t>(frames - at, block.size())), 0);
        sf_close(file);
    }
    filemodel_test::FakeDeviceOptions device;
    FileManager model(&device, nullptr);
    model.setTempFolder(dir.filePath("temp").toStdString());
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr)) << model.getLastError();
    ASSERT_EQ(model.getFrameCount(), frames);
    edit_test::RecordingSession session(model);
    CommandHistory history(10);

    const float full = level / 32768.0f;
    for (bool fadeIn : {true, false}) {
        SCOPED_TRACE(fadeIn ? "fade in" : "fade out");
        ASSERT_TRUE(resetPeak());
        const long before = statusKb("VmRSS:");
        ASSERT_GT(before, 0);
        ASSERT_TRUE(history.execute(std::make_unique<AudioFileFadeInOutCommand>(session, 0, frames, fadeIn)));
        const long grown = statusKb("VmHWM:") - before;
        EXPECT_LT(grown, 16 * 1024) << "kB more at the peak of the fade";

        float first = -1.0f;
        float last = -1.0f;
        model.readFloatFrames(&first, 0, 1, true, false);
        model.readFloatFrames(&last, frames - 1, 1, true, false);
        // The rising half starts at 0.5·(1 + cos(2π·L/(2L−1))), about 0, and
        // ends at exactly 1; the falling half the other way round.
        EXPECT_NEAR(fadeIn ? first : last, 0.0f, 1.0f / 32768) << "the silent end";
        EXPECT_EQ(fadeIn ? last : first, full) << "the end at full level keeps the sample";
        float middle = 0.0f;
        model.readFloatFrames(&middle, frames / 2, 1, true, false);
        EXPECT_NEAR(middle, full * 0.5f, 2.0f / 32768);
        history.undo();
    }
}

// Saving: the progress counter, the counting file model of the dry run and
// writing the edit into a file, which gives exactly the edited samples or
// fails and keeps the old file.
#include "audio/CountTransferFileManager.h"
#include "audio/EditFileWriter.h"
#include "audio/ProgressCounter.h"
#include "edit/AudioFileInsertSilenceCommand.h"
#include "edit/DataEditCommands.h"

#include "../foundation/FileSizeLimit.h"
#include "EditTestModel.h"
#include "devices/WaveViewLoadListener.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <vector>

using namespace FileManagerCommands;
using edit_test::EditModel;
using edit_test::originalSamples;
using edit_test::readWav;

namespace
{

// Keeps what a write reports, in order of arrival, so a test can compare the whole sequence. Its
// isCancelled answers false and reportProgress answers true, so a failed write in these tests has
// another cause than the listener.
class RecordingListener : public WaveViewLoadListener
{
public:
    void setAction(StringTable::StringID id) override { actions.push_back(static_cast<int>(id)); }
    void setActionText(const QString&, bool) override {}
    bool reportProgress(double percent) override
    {
        percents.push_back(percent);
        return true;
    }
    bool isCancelled() override { return false; }
    void completed(bool) override {}
    std::vector<int> actions;
    std::vector<double> percents;
};

// Compares files byte for byte, so a changed header shows as well as changed samples. A file that
// cannot be opened gives an empty array.
QByteArray bytesOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An edit over the opened file and a temporary file: frames 2000 to 5000 cut
// out, 700 frames of silence at 1000.
void edit(EditModel& m)
{
    // The helper returns void because the ASSERT macros leave a function with a plain return. The
    // end frame is exclusive: 2000 to 5000 takes out 3000 frames.
    ASSERT_TRUE(m.history.execute(std::make_unique<DataDeleteCommand>(*m.model.getBlockList(), 2000, 5000)));
    // The silence goes in before the cut, so the cut does not shift its position. Of 10000 frames
    // 7700 remain: source 0 to 999, silence at 1000 to 1699, source 1000 to 1999 from 1700, and
    // source 5000 onwards from 2700.
    ASSERT_TRUE(m.history.execute(std::make_unique<AudioFileInsertSilenceCommand>(m.session, 700, 1000, false)));
}

} // namespace

TEST(ProgressCounter, CountsCopiedFramesToOneHundredPercent)
{
    RecordingListener listener;
    ProgressCounter counter(&listener, 1000);
    counter.start();
    // Both ways of adding feed one count: the first 500 of 1000 report 50.0, the next 500 report
    // 100.0.
    counter.addFrames(500);
    counter.add(500);
    EXPECT_EQ(listener.actions, std::vector<int>{61});
    EXPECT_EQ(listener.percents, (std::vector<double>{50.0, 100.0}));
    EXPECT_EQ(counter.getCount(), 1000);

    // Nothing to copy has no percentage.
    RecordingListener idle;
    ProgressCounter empty(&idle, 0);
    // A total of zero would make the percentage a division of 0 by 0, so the listener must hear
    // nothing.
    empty.add(0);
    EXPECT_TRUE(idle.percents.empty());
}

TEST(CountTransferFileManager, AnswersLengthsAndNumbersAsTheRealModelAndCountsCopies)
{
    EditModel m(10000);
    ASSERT_TRUE(m.opened);
    const int32_t temp = m.model.addTempFile();
    ASSERT_GE(temp, 0);
    CountTransferFileManager counting(&m.model);
    EXPECT_EQ(counting.getFileFrameCount(m.model.getMainFileNumber()), 10000);
    EXPECT_EQ(counting.getFileFrameCount(temp), 0);

    const int32_t made = counting.addTempFile();
    // The real model is asked for its next number after the counting model has handed it out. The
    // match shows that the dry run continues the real numbering without using up a number there.
    EXPECT_EQ(made, m.model.getNextFileNumber());
    EXPECT_EQ(counting.getFileFrameCount(made), 0);
    EXPECT_EQ(counting.addTempFile(), made + 1);

    // The ranges are half-open and leave together: 1000 and 500 frames go, and 8500 of 10000
    // remain. Only the counted length shrinks.
    EXPECT_TRUE(counting.removeRanges(0, {{0, 1000}, {2000, 2500}}));
    EXPECT_EQ(counting.getFileFrameCount(0), 8500);
    counting.setFileLength(made, 300);
    EXPECT_EQ(counting.getFileFrameCount(made), 300);
    EXPECT_FALSE(counting.isFileReadOnly(0));
    EXPECT_EQ(counting.getRecordingFileNumber(), -1);
    EXPECT_EQ(counting.getBlockList(), nullptr);

    // Copies count in both directions, into the temporary file and out of it: 400 and 600 frames
    // make the total of 1000 that a progress display can divide by.
    EXPECT_TRUE(counting.copyFrames(0, 0, made, 0, 400, nullptr));
    EXPECT_TRUE(counting.copyFrames(made, 0, 0, 0, 600, nullptr));
    EXPECT_EQ(counting.getTotal(), 1000);
    // Nothing was copied for real.
    EXPECT_EQ(m.model.getFileFrameCount(temp), 0);
}

TEST(EditFileWriter, WritesExactlyTheEditedSamplesIntoANewFileAndIntoTheOpenedOne)
{
    const int32_t frames = 100000; // more than one chunk
    EditModel m(frames);
    ASSERT_TRUE(m.opened);
    edit(m);
    // Read before any write, as the reference for both files written below.
    const std::vector<float> edited = m.readEdit();
    ASSERT_EQ(edited.size(), static_cast<std::size_t>(frames - 3000 + 700));
    // A copy of the block sequence, not a reference, so that a change made by the write would show
    // in the later comparison.
    const BlockSequence blocks = m.model.getBlockList()->current;

    RecordingListener listener;
    const std::string fresh = m.dir.filePath("saved.wav").toStdString();
    std::string error;
    ASSERT_TRUE(EditFileWriter::write(m.model, fresh, &listener, &error)) << error;
    int channels = 0;
    EXPECT_EQ(readWav(fresh, &channels), edited);
    EXPECT_EQ(channels, 1);
    EXPECT_EQ(listener.actions, std::vector<int>{61});
    ASSERT_FALSE(listener.percents.empty());
    EXPECT_EQ(listener.percents.back(), 100.0);
    // The edit itself is not changed by writing it.
    EXPECT_EQ(m.model.getBlockList()->current, blocks);

    // Into the file the edit reads from: the file on disk is the edit, and
    // every undo step still plays the audio it had.
    ASSERT_TRUE(EditFileWriter::write(m.model, m.path, nullptr, &error)) << error;
    EXPECT_EQ(readWav(m.path), edited);
    // Two undo steps match the two commands of edit(): the first takes the silence out, the second
    // brings the cut frames back. Those frames are no longer in the file at this path, so the
    // model must still reach the old audio.
    m.history.undo();
    m.history.undo();
    EXPECT_EQ(m.readEdit(), originalSamples(frames));
    // Only the target remains in the folder: no partial file is left behind.
    EXPECT_EQ(QDir(m.dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"opened.wav", "saved.wav"}));
}

TEST(EditFileWriter, AWriteThatTheDiskRefusesFailsAndKeepsTheOldFiles)
{
    EditModel m(60000);
    ASSERT_TRUE(m.opened);
    edit(m);
    const std::string saved = m.dir.filePath("saved.wav").toStdString();
    // The old target is written before the limit applies, so there is something to lose when the
    // save fails.
    filemodel_test::writeWav(saved, 10, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000);
    const QByteArray old = bytesOf(saved);
    const QByteArray opened = bytesOf(m.path);
    const std::vector<float> edited = m.readEdit();

    {
        // The disk refuses everything past 20000 bytes (the edit needs over 100000).
        FileSizeLimit limit(20000);
        // Without a working limit both writes would succeed and the failures expected below would
        // say nothing about the writer.
        ASSERT_TRUE(limit.active());
        std::string error;
        EXPECT_FALSE(EditFileWriter::write(m.model, saved, nullptr, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(EditFileWriter::write(m.model, m.path, nullptr, &error));
    }
    // The files are compared after the block has ended, when the limit object is gone. The edit is
    // read again as well, because the second refused write aimed at the file it reads from.
    EXPECT_EQ(bytesOf(saved), old);
    EXPECT_EQ(bytesOf(m.path), opened);
    EXPECT_EQ(m.readEdit(), edited);
    EXPECT_EQ(QDir(m.dir.path()).entryList(QDir::Files | QDir::Hidden),
              (QStringList{"opened.wav", "saved.wav"}));
}

TEST(EditFileWriter, AWriteIntoAReadOnlyFolderFailsAndKeepsTheOldFile)
{
    EditModel m(60000);
    ASSERT_TRUE(m.opened);
    edit(m);
    // A folder that takes no new file (skipped where the user may write anyway).
    const QString lockedPath = m.dir.filePath("locked");
    ASSERT_TRUE(QDir().mkdir(lockedPath));
    const std::string inLocked = (lockedPath + "/saved.wav").toStdString();
    filemodel_test::writeWav(inLocked, 10, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000);
    const QByteArray lockedOld = bytesOf(inLocked);
    // Read and execute still let the folder be listed and entered, but no entry can be created,
    // renamed or removed. The permissions of saved.wav itself stay as they were.
    QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // Tries a real write instead of asking for the user, since a privileged user passes permission
    // bits. The temporary QFile closes at the end of the statement.
    const bool refuses = !QFile(lockedPath + "/probe").open(QIODevice::WriteOnly);
    if (refuses) {
        EXPECT_FALSE(EditFileWriter::write(m.model, inLocked, nullptr));
        EXPECT_EQ(bytesOf(inLocked), lockedOld);
    }
    QFile::remove(lockedPath + "/probe");
    // Write permission returns before the test ends, because removing the folder's content needs
    // it. The skip comes last, as it leaves the function at once.
    QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!refuses)
        GTEST_SKIP() << "this user may write into read-only folders";
}

TEST(EditFileWriter, ASaveKeepsTheSourcesSampleFormat)
{
    struct Case
    {
        const char* what;
        int subFormat;
        bool integer;
        int lowZeroBits; // bits a sample of the format cannot hold (integer formats)
    };
    const Case cases[] = {
        {"16-bit", SF_FORMAT_PCM_16, true, 16}, {"24-bit", SF_FORMAT_PCM_24, true, 8},
        {"32-bit", SF_FORMAT_PCM_32, true, 0},  {"32-bit float", SF_FORMAT_FLOAT, false, 0},
        {"64-bit float", SF_FORMAT_DOUBLE, false, 0},
    };
    constexpr int32_t frames = 10000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Samples that use every bit the format has, so that a narrower save
        // shows in the comparison.
        std::vector<int> ints(frames);
        std::vector<double> reals(frames);
        for (int32_t i = 0; i < frames; ++i) {
            // The unsigned product wraps at 32 bits, which is well defined, and spreads
            // neighbouring indexes over the whole range.
            const uint32_t bits = static_cast<uint32_t>(i) * 2654435761u;
            // libsndfile puts a narrower sample into the top bits of an int, so the low bits are
            // cleared to what the format can return. For i = 1 the pattern 0x9E3779B1 becomes
            // 0x9E370000 at 16 bits and 0x9E377900 at 24 bits.
            ints[static_cast<std::size_t>(i)] = static_cast<int>((bits >> c.lowZeroBits) << c.lowZeroBits);
            const double x = 0.9 * std::sin(0.001 * i + 1e-9 * i * i);
            // A float file can only return values rounded to float, so the expectation is rounded
            // the same way. The 64-bit case keeps the full double, and a save through float would
            // differ.
            reals[static_cast<std::size_t>(i)] =
                c.subFormat == SF_FORMAT_FLOAT ? static_cast<double>(static_cast<float>(x)) : x;
        }
        EditModel m(10);
        SF_INFO info{};
        info.samplerate = 48000;
        info.channels = 1;
        info.format = SF_FORMAT_WAV | c.subFormat;
        const std::string source = m.dir.filePath("source.wav").toStdString();
        {
            SNDFILE* file = sf_open(source.c_str(), SFM_WRITE, &info);
            ASSERT_NE(file, nullptr);
            if (c.integer)
                sf_writef_int(file, ints.data(), frames);
            else
                sf_writef_double(file, reals.data(), frames);
            // Closing completes the header and the data before the model opens the file.
            sf_close(file);
        }
        ASSERT_TRUE(m.model.open(source, true, nullptr, nullptr, nullptr)) << m.model.getLastError();
        edit(m);
        const std::string target = m.dir.filePath("saved.wav").toStdString();
        ASSERT_TRUE(m.model.save(target, nullptr, nullptr, nullptr)) << m.model.getLastSaveError();

        SF_INFO savedInfo{};
        SNDFILE* saved = sf_open(target.c_str(), SFM_READ, &savedInfo);
        ASSERT_NE(saved, nullptr);
        EXPECT_EQ(savedInfo.format, SF_FORMAT_WAV | c.subFormat);
        // An assertion, because the loops below index the samples read by the expected length of
        // 7700 frames.
        ASSERT_EQ(savedInfo.frames, frames - 3000 + 700);
        // The edit: frames 2000 to 5000 gone, 700 silent frames at 1000.
        std::vector<std::size_t> order;
        for (int32_t i = 0; i < frames; ++i)
            if (i < 2000 || i >= 5000)
                order.push_back(static_cast<std::size_t>(i));
        // Maps each saved frame to its source frame, built in the order of edit(): cut first, then
        // insert. SIZE_MAX is no possible index here and marks silence.
        order.insert(order.begin() + 1000, 700, SIZE_MAX);
        if (c.integer) {
            std::vector<int> got(static_cast<std::size_t>(savedInfo.frames));
            sf_readf_int(saved, got.data(), savedInfo.frames);
            // Differences are counted and checked once, so a wrong format gives one failure
            // instead of thousands.
            int wrong = 0;
            for (std::size_t k = 0; k < order.size(); ++k)
                wrong += got[k] != (order[k] == SIZE_MAX ? 0 : ints[order[k]]);
            EXPECT_EQ(wrong, 0);
        } else {
            std::vector<double> got(static_cast<std::size_t>(savedInfo.frames));
            sf_readf_double(saved, got.data(), savedInfo.frames);
            int wrong = 0;
            for (std::size_t k = 0; k < order.size(); ++k)
                wrong += got[k] != (order[k] == SIZE_MAX ? 0.0 : reals[order[k]]);
            EXPECT_EQ(wrong, 0);
        }
        sf_close(saved);
    }
}

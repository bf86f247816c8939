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

#include <memory>
#include <vector>

using namespace FileManagerCommands;
using edit_test::EditModel;
using edit_test::originalSamples;
using edit_test::readWav;

namespace
{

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

QByteArray bytesOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// An edit over the opened file and a temporary file: frames 2000 to 5000 cut
// out, 700 frames of silence at 1000.
void edit(EditModel& m)
{
    ASSERT_TRUE(m.history.execute(std::make_unique<DataDeleteCommand>(*m.model.getBlockList(), 2000, 5000)));
    ASSERT_TRUE(m.history.execute(std::make_unique<AudioFileInsertSilenceCommand>(m.session, 700, 1000, false)));
}

} // namespace

TEST(ProgressCounter, CountsCopiedFramesToOneHundredPercent)
{
    RecordingListener listener;
    ProgressCounter counter(&listener, 1000);
    counter.start();
    counter.addFrames(500);
    counter.add(500);
    EXPECT_EQ(listener.actions, std::vector<int>{61});
    EXPECT_EQ(listener.percents, (std::vector<double>{50.0, 100.0}));
    EXPECT_EQ(counter.getCount(), 1000);

    // Nothing to copy has no percentage.
    RecordingListener idle;
    ProgressCounter empty(&idle, 0);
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
    EXPECT_EQ(made, m.model.getNextFileNumber());
    EXPECT_EQ(counting.getFileFrameCount(made), 0);
    EXPECT_EQ(counting.addTempFile(), made + 1);

    EXPECT_TRUE(counting.removeRanges(0, {{0, 1000}, {2000, 2500}}));
    EXPECT_EQ(counting.getFileFrameCount(0), 8500);
    counting.setFileLength(made, 300);
    EXPECT_EQ(counting.getFileFrameCount(made), 300);
    EXPECT_FALSE(counting.isFileReadOnly(0));
    EXPECT_EQ(counting.getRecordingFileNumber(), -1);
    EXPECT_EQ(counting.getBlockList(), nullptr);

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
    const std::vector<float> edited = m.readEdit();
    ASSERT_EQ(edited.size(), static_cast<std::size_t>(frames - 3000 + 700));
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
    filemodel_test::writeWav(saved, 10, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000);
    const QByteArray old = bytesOf(saved);
    const QByteArray opened = bytesOf(m.path);
    const std::vector<float> edited = m.readEdit();

    {
        // The disk refuses everything past 20000 bytes (the edit needs over 100000).
        FileSizeLimit limit(20000);
        ASSERT_TRUE(limit.active());
        std::string error;
        EXPECT_FALSE(EditFileWriter::write(m.model, saved, nullptr, &error));
        EXPECT_FALSE(error.empty());
        EXPECT_FALSE(EditFileWriter::write(m.model, m.path, nullptr, &error));
    }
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
    QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    const bool refuses = !QFile(lockedPath + "/probe").open(QIODevice::WriteOnly);
    if (refuses) {
        EXPECT_FALSE(EditFileWriter::write(m.model, inLocked, nullptr));
        EXPECT_EQ(bytesOf(inLocked), lockedOld);
    }
    QFile::remove(lockedPath + "/probe");
    QFile::setPermissions(lockedPath, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    if (!refuses)
        GTEST_SKIP() << "this user may write into read-only folders";
}

// The note of an unsaved edit and putting the edit together again after a
// crash: the note's text survives a round trip and a broken note is refused;
// a model killed with an edit over its opened file (its audio in a temporary
// file) is found at the next start as that edit and comes back bit for bit
// into a model that opens the same file; a file changed since, or audio that
// is gone, is refused with nothing moved or removed.
#include "FileModelFixtures.h"

#include "audio/AbandonedRecordings.h"
#include "audio/FileManager.h"
#include "audio/SoundFile.h"
#include "audio/UnsavedEdit.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>
#include <utime.h>

namespace
{
constexpr int editRate = 48000;
constexpr int editFrames = 24000;

float louderTone(int64_t frame, int channel)
{
    return 2.0f * filemodel_test::sine(frame, channel) * 0.5f + 0.1f;
}

class UnsavedEditTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        device.sampleRate = editRate;
        TempFolderOwner::setOwnerIdentity(dir.path().toStdString());
        source = dir.filePath("song.wav").toStdString();
        ASSERT_TRUE(filemodel_test::writeWav(source, editFrames, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, editRate));
    }
    void TearDown() override { TempFolderOwner::setOwnerIdentity(std::string()); }
    std::string base() const { return dir.filePath("base/").toStdString(); }

    // A child opens the song, writes the changed audio of its second half
    // into a temporary file as an edit would, notes the edit and dies.
    void editAndDie()
    {
        const pid_t child = ::fork();
        if (child == 0) {
            FileManager model(&device, nullptr);
            model.setTempFolder(base());
            if (!model.open(source, true, nullptr, nullptr, nullptr))
                ::_exit(10);
            const int32_t temp = model.addTempFile();
            std::vector<float> changed(editFrames / 2);
            for (int i = 0; i < editFrames / 2; ++i)
                changed[static_cast<std::size_t>(i)] = louderTone(editFrames / 2 + i, 0);
            if (model.getSoundFile(temp).writef_float(changed.data(), editFrames / 2) != editFrames / 2)
                ::_exit(11);
            model.getSoundFile(temp).info.frames = editFrames / 2;
            BlockSequence& edit = model.getBlockList()->current;
            edit.blocks = {Block{0, 0, 0}, Block{editFrames / 2, temp, -editFrames / 2}};
            edit.endFrame = editFrames;
            model.keepUnsavedEditNote(true, "song.wav");
            ::_exit(0); // no close: the program was killed
        }
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);
        ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "exit " << WEXITSTATUS(status);
    }

    QTemporaryDir dir;
    filemodel_test::FakeDeviceOptions device;
    std::string source;
};
} // namespace

TEST(UnsavedEditNote, RoundTripAndBrokenNotes)
{
    UnsavedEdit note;
    note.name = "Lied 2 ä.wav";
    note.source = "/home/u/Music/Lied 2 ä.wav";
    note.sourceSize = 1234;
    note.sourceModifiedNs = 1700000000123456789LL;
    note.sampleRate = 44100;
    note.channels = 2;
    note.bitDepthType = 1;
    note.channelView = 1;
    note.endFrame = 300;
    note.files = {{0, 200, "main", ""}, {2, 100, "temp", "/tmp/x y/temp_a.wav"}};
    note.blocks = {Block{0, 0, 0}, Block{200, 2, -200}};
    const std::string text = note.toText();
    UnsavedEdit read;
    ASSERT_TRUE(read.fromText(text));
    EXPECT_EQ(read.toText(), text);
    EXPECT_EQ(read.files[1].path, "/tmp/x y/temp_a.wav");
    EXPECT_EQ(read.name, note.name);

    struct Case
    {
        const char* what;
        std::string text;
    };
    auto replaced = [&](const std::string& from, const std::string& to) {
        std::string t = text;
        t.replace(t.find(from), from.size(), to);
        return t;
    };
    const Case cases[] = {
        {"cut off", text.substr(0, text.size() - 4)},
        {"another header", replaced("SonvelaUnsavedEdit 1", "SonvelaUnsavedEdit 2")},
        {"a block beyond its file", replaced("block 200 2 -200", "block 200 2 -150")},
        {"a block of an unknown file", replaced("block 200 2 -200", "block 200 3 -200")},
        {"an unknown kind", replaced("temp /tmp", "link /tmp")},
        {"a relative path", replaced("temp /tmp", "temp tmp")},
        {"an unknown line", replaced("end\n", "rm -rf /\nend\n")},
        {"no editRate", replaced("format 44100", "format 0")},
    };
    for (const Case& c : cases)
        EXPECT_FALSE(UnsavedEdit().fromText(c.text)) << c.what;
}

TEST_F(UnsavedEditTest, AKilledEditComesBackIntoTheReopenedFile)
{
    editAndDie();
    AbandonedRecordings finder;
    const std::vector<AbandonedRecording> found = finder.find(base());
    ASSERT_EQ(found.size(), 1u);
    const AbandonedRecording& left = found.front();
    ASSERT_TRUE(left.isEdit);
    EXPECT_EQ(left.edit.name, "song.wav");
    EXPECT_EQ(left.edit.source, source);
    EXPECT_NEAR(left.seconds, double(editFrames) / editRate, 1e-9);
    EXPECT_TRUE(left.lastWritten.isValid());

    finder.release(left);
    FileManager model(&device, nullptr);
    model.setTempFolder(base());
    ASSERT_TRUE(model.open(source, true, nullptr, nullptr, nullptr));
    std::string why;
    ASSERT_TRUE(model.adoptUnsavedEdit(left.edit, left.folders, &why)) << why;
    ASSERT_EQ(model.getFrameCount(), editFrames);
    std::vector<float> got(editFrames);
    model.readFloatFrames(got.data(), 0, editFrames, true, false);
    for (int i = 0; i < editFrames; i += 997) {
        const float expected = i < editFrames / 2 ? filemodel_test::sine(i, 0) : louderTone(i, 0);
        EXPECT_NEAR(got[static_cast<std::size_t>(i)], expected, 1.0f / 16384) << "frame " << i;
    }
    // The left-behind folder is this model's now: a second finder leaves it.
    AbandonedRecordings second;
    EXPECT_TRUE(second.find(base()).empty());
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(left.folder)));
}

TEST_F(UnsavedEditTest, AChangedFileOrMissingAudioIsRefusedAndNothingGoes)
{
    editAndDie();
    AbandonedRecordings finder;
    std::vector<AbandonedRecording> found = finder.find(base());
    ASSERT_EQ(found.size(), 1u);
    const AbandonedRecording left = found.front();
    finder.release(left);
    const QStringList before = QDir(QString::fromStdString(left.folder)).entryList(QDir::Files | QDir::Hidden);

    // The opened file was changed by someone since (another modification time).
    struct utimbuf times
    {
        1000000000, 1000000000
    };
    ASSERT_EQ(::utime(source.c_str(), &times), 0);
    {
        FileManager model(&device, nullptr);
        model.setTempFolder(base());
        ASSERT_TRUE(model.open(source, true, nullptr, nullptr, nullptr));
        std::string why;
        EXPECT_FALSE(model.adoptUnsavedEdit(left.edit, left.folders, &why));
        EXPECT_NE(why.find("changed"), std::string::npos) << why;
        EXPECT_EQ(model.getFrameCount(), editFrames) << "the document stays as opened";
    }
    EXPECT_EQ(QDir(QString::fromStdString(left.folder)).entryList(QDir::Files | QDir::Hidden), before)
        << "a refusal moves and removes nothing";

    // An empty document and a note whose temporary audio is gone.
    UnsavedEdit lost = left.edit;
    lost.source.clear();
    lost.files.erase(lost.files.begin());
    lost.blocks = {Block{0, lost.files.front().number, 0}};
    lost.endFrame = editFrames / 2;
    QFile::remove(QString::fromStdString(lost.files.front().path));
    FileManager empty(&device, nullptr);
    empty.setTempFolder(base());
    std::string why;
    EXPECT_FALSE(empty.adoptUnsavedEdit(lost, left.folders, &why));
    EXPECT_NE(why.find("missing"), std::string::npos) << why;
    EXPECT_EQ(empty.getFrameCount(), 0);
}

TEST_F(UnsavedEditTest, TheEditOfARunningProgramIsNeitherOfferedNorTouched)
{
    FileManager running(&device, nullptr);
    running.setTempFolder(base());
    ASSERT_TRUE(running.open(source, true, nullptr, nullptr, nullptr));
    const int32_t temp = running.addTempFile();
    std::vector<float> changed(editFrames, 0.25f);
    ASSERT_EQ(running.getSoundFile(temp).writef_float(changed.data(), editFrames), editFrames);
    running.getSoundFile(temp).info.frames = editFrames;
    BlockSequence& edit = running.getBlockList()->current;
    edit.blocks = {Block{0, temp, 0}};
    edit.endFrame = editFrames;
    running.keepUnsavedEditNote(true, "song.wav");
    const QString note = QString::fromStdString(running.getTempFolder() + UnsavedEdit::noteName);
    ASSERT_TRUE(QFileInfo::exists(note));

    AbandonedRecordings finder;
    EXPECT_TRUE(finder.find(base()).empty());
    EXPECT_TRUE(QFileInfo::exists(note)) << "a running program's folder stays as it is";

    // Saved: nothing is left to offer, the note goes.
    running.keepUnsavedEditNote(false, "song.wav");
    EXPECT_FALSE(QFileInfo::exists(note));
}

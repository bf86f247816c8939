// What a take leaves on disk while it runs: private folders and files, a
// WAV whose header follows the audio at every recorded second, a write
// failure that is reported and leaves a complete WAV, and the marks by which
// a later start tells a take left by a crash from one of a running program.
#include "FileModelFixtures.h"
#include "audio/AbandonedRecordings.h"
#include "audio/FileManager.h"
#include "audio/TempFolderOwner.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sndfile.h>

#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <vector>

using filemodel_test::FakeDeviceOptions;

namespace
{
constexpr int rate = 44100;

// The frames another reader finds in the file right now, as a player that
// opens it after a crash would (-1: not a readable sound file).
sf_count_t framesOnDisk(const std::string& path)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return -1;
    sf_close(file);
    return info.frames;
}

// The frames that the header's own sizes say, read as a strict player reads
// them (libsndfile itself guesses the length of a data chunk of size 0 from
// the file): the data chunk's size over the frame size; -1 when the RIFF
// size does not end where the data chunk ends.
int64_t framesInHeader(const std::string& path, int bytesPerFrame)
{
    QFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.read(4096);
    auto le32 = [&](int at) {
        return static_cast<int64_t>(static_cast<uint8_t>(bytes[at])) |
               static_cast<int64_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
               static_cast<int64_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
               static_cast<int64_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF"))
        return -1;
    for (int at = 12; at + 8 <= bytes.size(); at += 8 + static_cast<int>((le32(at + 4) + 1) & ~1LL))
        if (bytes.mid(at, 4) == "data")
            return le32(4) == at + le32(at + 4) ? le32(at + 4) / bytesPerFrame : -1;
    return -1;
}

mode_t modeOf(const std::string& path)
{
    struct stat status
    {
    };
    return ::stat(path.c_str(), &status) == 0 ? (status.st_mode & 07777) : 0;
}

// Records `frames` frames of a ramp in blocks of 441 (10 ms at 44.1 kHz, as
// an input stream hands them over).
void record(FileManager& model, int frames, RecordingDestination::RecordedWriteReport* last = nullptr)
{
    std::vector<short> block(441);
    for (int done = 0; done < frames; done += 441)
    {
        for (int i = 0; i < 441; ++i)
            block[static_cast<std::size_t>(i)] = static_cast<short>((done + i) % 20000);
        RecordingDestination::RecordedWriteReport report;
        model.writeRecordedData(block.data(), 441 * 2, &report);
        if (last)
            *last = report;
        if (report.writeFailed)
            return;
    }
}

class RecordingFileSafety : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        device.sampleRate = rate;
        TempFolderOwner::setOwnerIdentity(dir.path().toStdString());
    }
    void TearDown() override { TempFolderOwner::setOwnerIdentity(std::string()); }
    std::string base() const { return dir.filePath("base/").toStdString(); }

    QTemporaryDir dir;
    FakeDeviceOptions device;
};
} // namespace

TEST_F(RecordingFileSafety, FoldersAndFilesOfATakeAreTheUsersOnly)
{
    // A umask that would let everyone read what the program creates.
    const mode_t previous = ::umask(0);
    FileManager model(&device, nullptr);
    model.setTempFolder(base());
    ASSERT_TRUE(model.openRecordingFile());
    const std::string recording = model.findEntry(1)->path;
    record(model, rate / 10);
    const int32_t temporary = model.addTempFile();
    ::umask(previous);
    ASSERT_GT(temporary, 1);

    EXPECT_EQ(modeOf(model.getTempFolder()), 0700u) << model.getTempFolder();
    EXPECT_EQ(modeOf(recording), 0600u) << recording;
    EXPECT_EQ(modeOf(model.findEntry(temporary)->path), 0600u);
    EXPECT_EQ(modeOf(model.getTempFolder() + TempFolderOwner::markName), 0600u);
}

TEST_F(RecordingFileSafety, TheHeaderFollowsTheAudioAtEverySecondAndAtTheEnd)
{
    FileManager model(&device, nullptr);
    model.setTempFolder(base());
    ASSERT_TRUE(model.openRecordingFile());
    const std::string recording = model.findEntry(1)->path;
    EXPECT_EQ(framesOnDisk(recording), 0) << "a WAV from the first moment";

    // What a player finds while the take runs: never more than a second
    // behind what was recorded.
    struct Step
    {
        int totalFrames;
        sf_count_t atLeast;
    } steps[] = {{rate / 2, 0}, {rate + 441, rate}, {rate * 5 / 2, 2 * rate}, {rate * 4, 3 * rate}};
    int recorded = 0;
    for (const Step& step : steps)
    {
        record(model, step.totalFrames - recorded);
        recorded = model.getFrameCount();
        const sf_count_t found = framesOnDisk(recording);
        EXPECT_EQ(framesInHeader(recording, 2), found) << "the header's own sizes say the same";
        EXPECT_GE(found, step.atLeast) << "after " << recorded << " frames";
        EXPECT_LE(found, recorded);
        EXPECT_GT(found, recorded - rate) << "after " << recorded << " frames";
    }
    model.writeRecordedSilence(1000);
    model.finishRecordingFile();
    EXPECT_EQ(framesOnDisk(recording), model.getFrameCount()) << "the end of a take brings the header up to date";
    EXPECT_EQ(framesInHeader(recording, 2), model.getFrameCount());
}

// The file-size limit stands in for a full disk: the child process (so that
// the limit binds nothing else) records past it and says what it saw.
TEST_F(RecordingFileSafety, AWriteFailureIsReportedAndLeavesACompleteWav)
{
    const std::string folder = base();
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0)
    {
        std::signal(SIGXFSZ, SIG_IGN);
        FileManager model(&device, nullptr);
        model.setTempFolder(folder);
        if (!model.openRecordingFile())
            ::_exit(10);
        const std::string recording = model.findEntry(1)->path;
        struct rlimit limit
        {
        };
        limit.rlim_cur = limit.rlim_max = 200000;
        if (::setrlimit(RLIMIT_FSIZE, &limit) != 0)
            ::_exit(11);
        RecordingDestination::RecordedWriteReport last;
        record(model, rate * 10, &last);
        if (!last.writeFailed)
            ::_exit(12); // the failure went unnoticed
        if (model.recordingWriteError().empty())
            ::_exit(13);
        const int32_t kept = model.getFrameCount();
        if (kept <= rate || kept * 2 > 200000)
            ::_exit(14);
        if (framesOnDisk(recording) != kept || framesInHeader(recording, 2) != kept)
            ::_exit(15); // the header does not describe what was written
        // Kept: the model is gone without a clean close, as after a crash.
        ::_exit(0);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status)) << "the child died of signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0) << "see the exit codes in the child";
}

TEST_F(RecordingFileSafety, ATakeLeftBehindIsTakenOverAsRecordedAudio)
{
    const std::string left = dir.filePath("left.wav").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(left, 30000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 48000));
    FileManager model(&device, nullptr);
    model.setTempFolder(base());
    ASSERT_EQ(model.takeOverRecording(left), 30000);
    EXPECT_EQ(model.getFrameCount(), 30000);
    EXPECT_EQ(model.getSampleRate(), 48000);
    EXPECT_EQ(model.getChannelCount(), 2u);
    EXPECT_TRUE(model.hasRecordingFile());
    EXPECT_TRUE(QFile::exists(QString::fromStdString(left))) << "the source stays for its owner to remove";
    std::vector<float> frames(2 * 10);
    model.readFloatFrames(frames.data(), 12345, 10, false, false);
    for (int i = 0; i < 10; ++i)
        EXPECT_NEAR(frames[static_cast<std::size_t>(2 * i + 1)], filemodel_test::sine(12345 + i, 1), 1e-4);
    EXPECT_EQ(model.takeOverRecording(left), 0) << "a model that holds audio takes nothing over";
}

TEST_F(RecordingFileSafety, OnlyTakesOfEndedProgramsOfThisUserAreFound)
{
    // A running program's take: its model holds the folder's mark.
    FileManager running(&device, nullptr);
    running.setTempFolder(base());
    ASSERT_TRUE(running.openRecordingFile());
    record(running, rate);
    running.finishRecordingFile();

    // Takes of ended programs, made the way a crashed one leaves them.
    auto leave = [&](const char* name, const std::string& owner, int frames) {
        const QString folder = dir.filePath(QStringLiteral("base/") + name);
        QDir().mkpath(folder);
        QFile mark(folder + "/" + TempFolderOwner::markName);
        EXPECT_TRUE(mark.open(QIODevice::WriteOnly));
        if (!owner.empty())
            mark.write(QByteArray("4242\n") + QByteArray::fromStdString(owner) + "\n");
        mark.close();
        if (frames > 0) {
            EXPECT_TRUE(filemodel_test::writeWav((folder + "/recording_abcdef.wav").toStdString(), frames, 1,
                                                 SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate));
        }
        return folder;
    };
    const QString crashed = leave("Crashed0001", dir.path().toStdString(), 3 * rate);
    const QString empty = leave("Empty00001", dir.path().toStdString(), 0);
    const QString otherUser = leave("OtherUser1", "/home/someone/else", rate);
    const QString unmarked = dir.filePath("base/Unmarked01");
    QDir().mkpath(unmarked);
    ASSERT_TRUE(filemodel_test::writeWav((unmarked + "/recording_abcdef.wav").toStdString(), rate, 1,
                                         SF_FORMAT_WAV | SF_FORMAT_PCM_16, rate));

    AbandonedRecordings finder;
    const std::vector<AbandonedRecording> found = finder.find(base());
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(QString::fromStdString(found[0].folder), crashed + "/");
    EXPECT_NEAR(found[0].seconds, 3.0, 1e-9);
    EXPECT_TRUE(found[0].lastWritten.isValid());

    EXPECT_FALSE(QFileInfo::exists(empty)) << "an ended program's folder without a take is cleaned up";
    EXPECT_TRUE(QFileInfo::exists(otherUser)) << "another user's folder is never touched";
    EXPECT_TRUE(QFileInfo::exists(unmarked)) << "a folder without a mark is never touched";
    EXPECT_TRUE(QFileInfo::exists(QString::fromStdString(running.findEntry(1)->path)))
        << "a running program's take is never touched";
    EXPECT_EQ(framesOnDisk(running.findEntry(1)->path), rate);

    // While one finder holds a take, a second start does not offer it too.
    AbandonedRecordings second;
    EXPECT_TRUE(second.find(base()).empty());

    finder.discard(found[0]);
    EXPECT_FALSE(QFileInfo::exists(crashed));
}

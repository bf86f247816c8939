/*
 * Drives FileManager through real files in temporary directories and checks what it reads,
 * records, imports, reports and refuses. Fixtures write a sound with known sample values, the
 * model opens it, and readFloatFrames or a query is compared with those values. FakeConverter
 * replaces the media conversion and FakeDeviceOptions supplies the recording format. File number 0
 * is the opened file, 1 the recording file, and temporary files count up from 2; several checks
 * depend on this. Recording needs setTempFolder first. Where a test has both, the QTemporaryDir is
 * declared before the models, so it is removed after they have gone.
 */
#include "audio/FileManager.h"

#include "FileModelFixtures.h"
#include "audio/FileConversionProvider.h"
#include "display/FrameNumberFormatter.h"
#include "edit/Command.h"
#include "edit/CommandHistory.h"
#include "foundation/FileUtils.h"
#include "foundation/StringTableQt.h"
#include "settings/LoadableFromXML.h"
#include "settings/Profile.h"
#include "settings/XMLAttributeReaders.h"
#include "sliders/SliderData.h"
#include "xml/AdvXMLParser.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

using filemodel_test::FakeDeviceOptions;
using filemodel_test::sine;
using filemodel_test::writeWav;

namespace
{

std::string pathIn(const QTemporaryDir& dir, const char* name)
{
    return dir.filePath(name).toStdString();
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failed open
// therefore ends this helper only; the calling test is marked as failed but runs on.
void writeBytes(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A file that cannot be opened gives the same empty array as an empty file, so callers check the
// content before they index into it.
QByteArray readBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Converts by copying a prepared WAV (or reporting a video without audio).
class FakeConverter : public FileConversionProvider
{
public:
    // Nothing is converted or copied here: the path of a file the test has prepared is handed
    // back. The out parameters are filled even when succeed is false, so a test can combine a
    // failure with any reported video flag or duration. The comment is written only when the
    // caller passes a place for it.
    bool convertFile(const std::string& path, std::string& convertedPath, WaveViewLoadListener*, bool& hasVideo,
                     QString* commentOut, double& durationSeconds) override
    {
        if (commentOut)
            *commentOut = comment;
        askedFor = path;
        convertedPath = result;
        hasVideo = video;
        durationSeconds = duration;
        return succeed;
    }
    // The path received last, which lets a test check that the model passes on the user's path
    // unchanged.
    std::string askedFor;
    std::string result;
    bool video = false;
    double duration = 0.0;
    bool succeed = true;
    QString comment; // the settings text the media carried
};

} // namespace

// Reads the same sine through each sample format in overlapping and unaligned ranges. The expected
// value is computed from the absolute frame number, so an offset error in seeking shows up as a
// wrong sample.
TEST(FileManager, ReadsByFrameRangeInEverySampleFormat)
{
    QTemporaryDir dir;
    struct Case
    {
        const char* name;
        int format;
        int channels;
        // Largest permitted difference per sample. A 16-bit step is 1/32768, so 1/16000 allows
        // about two steps of rounding; float files must come back exactly, hence 0.
        float tolerance;
    };
    const Case cases[] = {
        {"pcm16 mono", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 1, 1.0f / 16000},
        {"pcm16 stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2, 1.0f / 16000},
        {"pcm24 stereo", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 2, 1e-6f},
        {"pcm32 mono", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 1, 1e-6f},
        {"float stereo", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 2, 0.0f},
        {"float mono", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 1, 0.0f},
        {"wave64 float", SF_FORMAT_W64 | SF_FORMAT_FLOAT, 2, 0.0f},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = pathIn(dir, c.name) + ((c.format & SF_FORMAT_TYPEMASK) == SF_FORMAT_W64 ? ".w64" : ".wav");
        ASSERT_TRUE(writeWav(path, 48000, c.channels, c.format, 48000));
        FileManager model(nullptr, nullptr);
        ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr)) << model.getLastError();
        EXPECT_EQ(model.getFrameCount(), 48000);
        EXPECT_EQ(model.getChannelCount(), static_cast<unsigned>(c.channels));
        EXPECT_EQ(model.getSampleRate(), 48000);
        EXPECT_TRUE(model.refusesRecording());
        // The starts include odd positions that fall on no round boundary. The last one runs over
        // the end: 47000 + 2000 = 49000, so the final 1000 of its frames lie past the 48000 in the
        // file and must be zero.
        const int starts[] = {0, 1, 255, 12345, 47000};
        for (int start : starts)
        {
            const int count = 2000;
            // Filled with -9, far from the expected samples, so that a position the read leaves
            // out is noticed instead of passing as silence.
            std::vector<float> out(static_cast<std::size_t>(count * c.channels), -9.0f);
            // With the fourth argument false the read returns all channels interleaved, which is
            // why the buffer holds count * channels values and is indexed by i * channels + ch.
            // With true it yields one value per frame.
            model.readFloatFrames(out.data(), start, count, false, false);
            for (int i = 0; i < count; ++i)
                for (int ch = 0; ch < c.channels; ++ch)
                {
                    const float expected = start + i < 48000 ? sine(start + i, ch) : 0.0f;
                    ASSERT_NEAR(out[static_cast<std::size_t>(i * c.channels + ch)], expected, c.tolerance)
                        << "frame " << start + i << " channel " << ch;
                }
        }
    }
}

// A read may start before frame 0 or lie wholly past the end. The frames without audio are written
// as zeros, not skipped, so the caller's buffer is filled for the whole requested range.
TEST(FileManager, FramesOutsideTheEditReadAsZeros)
{
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "five.wav");
    ASSERT_TRUE(writeWav(path, 5, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 8000,
                         [](int64_t f, int) { return 0.1f * static_cast<float>(f + 1); }));
    FileManager model(nullptr, nullptr);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
    std::vector<float> out(20, -1.0f);
    model.readFloatFrames(out.data(), -10, 20, true, false);
    for (int i = 0; i < 20; ++i)
    {
        // The read starts at frame -10, so out[i] is frame i - 10. Frames 0 to 4 land in out[10]
        // to out[14]; out[10] is frame 0 with 0.1 * (10 - 9) = 0.1, and out[14] is frame 4 with
        // 0.5.
        const float expected = i >= 10 && i < 15 ? 0.1f * static_cast<float>(i - 9) : 0.0f;
        EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(i)], expected) << i;
    }
    std::fill(out.begin(), out.end(), -1.0f);
    model.readFloatFrames(out.data(), 7, 4, true, false);
    EXPECT_EQ(out[0], 0.0f);
    EXPECT_EQ(out[3], 0.0f);
    EXPECT_EQ(out[4], -1.0f) << "nothing written past the frames asked for";
}

// The two channels hold different constants, so the value read tells which channel it came from.
// The view and the egg flag matter only for single-channel reads; interleaved reads return both
// channels in file order under each view tested.
TEST(FileManager, ChannelViewSelectsTheChannelOfSingleChannelReads)
{
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "pair.wav");
    ASSERT_TRUE(writeWav(path, 100, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 44100,
                         [](int64_t, int c) { return c == 0 ? 0.5f : -0.25f; }));
    FileManager model(nullptr, nullptr);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
    struct Case
    {
        int view;
        bool egg;
        float expected;
    };
    // The egg flag picks the opposite channel in the two split views. In the Stereo view a
    // single-channel read is the mean of both: (0.5 - 0.25) / 2 = 0.125.
    const Case cases[] = {
        {AudioFormat::AudioLeftEggRight, false, 0.5f}, {AudioFormat::AudioLeftEggRight, true, -0.25f},
        {AudioFormat::AudioRightEggLeft, false, -0.25f}, {AudioFormat::AudioRightEggLeft, true, 0.5f},
        {AudioFormat::Stereo, false, 0.125f},
    };
    for (const Case& c : cases)
    {
        model.setChannelView(c.view);
        float value = 9.0f;
        model.readFloatFrames(&value, 50, 1, true, c.egg);
        EXPECT_FLOAT_EQ(value, c.expected) << "view " << c.view << " egg " << c.egg;
        float both[2] = {9.0f, 9.0f};
        model.readFloatFrames(both, 50, 1, false, c.egg);
        EXPECT_FLOAT_EQ(both[0], 0.5f);
        EXPECT_FLOAT_EQ(both[1], -0.25f);
    }
}

// The buffer size is given in samples, not frames: 1200 samples of a stereo file are 600 frames.
// The position is advanced by the call and counts frames. The result is true while the end has not
// been reached.
TEST(FileManager, PlaybackReadsThroughItsOwnHandlesAndStopsAtTheEnd)
{
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "play.wav");
    ASSERT_TRUE(writeWav(path, 1000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000));
    FileManager model(nullptr, nullptr);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
    // The policy is selected and the playback files are synchronised before the first buffer is
    // filled. The playback format has 32 bits per sample although the file has 16, which matches
    // the float buffer used below.
    ASSERT_TRUE(model.selectPlaybackPolicy());
    EXPECT_EQ(model.getWaveFormat()->channels, 2);
    EXPECT_EQ(model.getWaveFormat()->bitsPerSample, 32);
    model.syncPlaybackFiles(true);
    std::vector<float> out(2 * 600);
    int position = 0;
    EXPECT_TRUE(model.fillPlaybackBuffer(out.data(), 1200, position, 0));
    EXPECT_EQ(position, 600);
    EXPECT_NEAR(out[2 * 10 + 1], sine(10, 1), 1.0f / 16000);
    // Only frames 600 to 999 are left, so the call fills 400 frames with sound, sets the rest to
    // zero and returns false. The position stops at 1000 and not at 1200.
    EXPECT_FALSE(model.fillPlaybackBuffer(out.data(), 1200, position, 0));
    EXPECT_EQ(position, 1000);
    EXPECT_EQ(out[2 * 400], 0.0f) << "the part after the end is silent";
    // Asking again at the end is allowed: the result stays false and the position does not run on.
    EXPECT_FALSE(model.fillPlaybackBuffer(out.data(), 1200, position, 0));
    EXPECT_EQ(position, 1000);
}

// Each case writes one damaged or unsupported file and opens it in a fresh model. A refusal must
// leave a message, no opened file and a length of 0, and the same model must then open a good
// file.
TEST(FileManager, BadFilesAreRefusedWithAMessageAndTheModelStaysUsable)
{
    QTemporaryDir dir;
    const std::string good = pathIn(dir, "good.wav");
    ASSERT_TRUE(writeWav(good, 4800, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 48000));
    const QByteArray goodBytes = readBytes(good);

    struct Case
    {
        const char* name;
        QByteArray content; // empty with `makeWav` set: written by libsndfile
        int wavChannels;
        int wavFormat;
    };
    QByteArray garbage(4096, '\0');
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>((i * 7919) & 0xff);
    QByteArray lying = goodBytes;
    // A data chunk that claims far more than the file holds.
    const int dataAt = lying.indexOf("data");
    ASSERT_GT(dataAt, 0);
    // The chunk name takes four bytes and its little-endian size the next four, so offset 7 is the
    // highest size byte. The 9600 bytes of audio (0x2580) become a claim of 0x7F002580, about 2
    // GB.
    lying[dataAt + 7] = '\x7f';
    // The entry named song.MP3 holds the bytes of a good WAV and is still refused: the extension,
    // here in capitals, decides that a converter is needed, and none is passed. The AIFF file is
    // valid too and fails for the same reason; three.wav fails for its three channels.
    const Case cases[] = {
        {"empty.wav", QByteArray(), 0, 0},
        {"garbage.wav", garbage, 0, 0},
        {"text.wav", QByteArray("this is not sound\n"), 0, 0},
        {"header-only.wav", goodBytes.left(44), 0, 0},
        {"cut-header.wav", goodBytes.left(20), 0, 0},
        {"truncated.wav", goodBytes.left(goodBytes.size() / 2), 0, 0},
        {"lying-size.wav", lying, 0, 0},
        {"three.wav", QByteArray(), 3, SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"song.MP3", goodBytes, 0, 0},
        {"sound.aiff", QByteArray(), 1, SF_FORMAT_AIFF | SF_FORMAT_PCM_16},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::string path = pathIn(dir, c.name);
        if (c.wavChannels)
            ASSERT_TRUE(writeWav(path, 1000, c.wavChannels, c.wavFormat, 44100));
        else
            writeBytes(path, c.content);
        FileManager model(nullptr, nullptr);
        const bool opened = model.open(path, true, nullptr, nullptr, nullptr);
        if (std::string(c.name) == "truncated.wav" || std::string(c.name) == "lying-size.wav")
        {
            // Cut off after its header: the audio that is there, with a
            // notice for the user.
            ASSERT_TRUE(opened) << model.getLastError();
            EXPECT_GT(model.getFrameCount(), 0);
            EXPECT_FALSE(model.getOpenNotice().empty());
            // Opened over the previous file without a close in between, so a notice left from the
            // damaged file would still be visible here.
            ASSERT_TRUE(model.open(good, true, nullptr, nullptr, nullptr)) << model.getLastError();
            EXPECT_TRUE(model.getOpenNotice().empty()) << "a whole file opens without a notice";
            continue;
        }
        // Either outcome is accepted for a file that ends right after its header: opened with no
        // frames, or refused, in which case the checks for refused files below apply.
        if (std::string(c.name) == "header-only.wav" && opened)
        {
            // A header with an empty data chunk is a valid empty sound.
            EXPECT_EQ(model.getFrameCount(), 0);
            continue;
        }
        EXPECT_FALSE(opened);
        EXPECT_FALSE(model.getLastError().empty());
        EXPECT_FALSE(model.hasOpenedFile());
        EXPECT_EQ(model.getFrameCount(), 0);
        // The read on a model without audio must overwrite the 1.0 with silence, not leave the
        // caller's buffer as it was.
        float value = 1.0f;
        model.readFloatFrames(&value, 0, 1, true, false);
        EXPECT_EQ(value, 0.0f);
        ASSERT_TRUE(model.open(good, true, nullptr, nullptr, nullptr)) << model.getLastError();
        EXPECT_EQ(model.getFrameCount(), 4800);
    }
    FileManager model(nullptr, nullptr);
    EXPECT_FALSE(model.open(pathIn(dir, "missing.wav"), true, nullptr, nullptr, nullptr));
    EXPECT_FALSE(model.getLastError().empty());
}

// With a converter the AIFF refused above opens: the model reads the converted WAV, but goes on
// reporting the original path and marks entry 0 as converted.
TEST(FileManager, FilesThatNeedConversionGoThroughTheCache)
{
    QTemporaryDir dir;
    const std::string aiff = pathIn(dir, "sound.aiff");
    ASSERT_TRUE(writeWav(aiff, 1000, 1, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 44100));
    const std::string converted = pathIn(dir, "converted.wav");
    ASSERT_TRUE(writeWav(converted, 1000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    FakeConverter cache;
    cache.result = converted;
    cache.duration = 1000.0 / 44100;
    FileManager model(nullptr, nullptr);
    ASSERT_TRUE(model.open(aiff, true, &cache, nullptr, nullptr));
    EXPECT_EQ(cache.askedFor, aiff);
    EXPECT_EQ(model.getFilePath(), aiff) << "the path stays as the user gave it";
    ASSERT_NE(model.findEntry(0), nullptr);
    EXPECT_TRUE(model.findEntry(0)->converted);
    EXPECT_EQ(model.getFrameCount(), 1000);

    // A converter that reports failure makes open fail, even though it still names a readable WAV
    // as its result.
    cache.succeed = false;
    FileManager refused(nullptr, nullptr);
    EXPECT_FALSE(refused.open(aiff, true, &cache, nullptr, nullptr));
}

// With no audio to count, the length comes from the reported duration times the device's sample
// rate: 10.5 s at 48000 Hz are 504000 frames. Lengths must fit a signed 32-bit frame number, at
// most 2147483647.
TEST(FileManager, VideoWithoutAudioIsLimitedByItsFrameCount)
{
    QTemporaryDir dir;
    const std::string video = pathIn(dir, "clip.mkv");
    writeBytes(video, QByteArray("not audio at all"));
    const std::string noAudio = pathIn(dir, "clip.wav");
    writeBytes(noAudio, QByteArray());
    FakeDeviceOptions device;
    device.sampleRate = 48000;
    struct Case
    {
        double seconds;
        bool opens;
        int64_t frames;
    };
    // 44739 s give 2147472000 frames, just under the limit, and a quarter of a second more goes
    // over it. The value 1e300 checks that the limit also holds for a product that no integer type
    // could take.
    const Case cases[] = {
        {10.5, true, 504000},
        {44739.0, true, 2147472000},
        {44739.25, false, 0}, // 2147484000 frames: beyond 32 bits
        {50000.0, false, 0},
        {1e300, false, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.seconds);
        FakeConverter cache;
        cache.result = noAudio;
        cache.video = true;
        cache.duration = c.seconds;
        FileManager model(&device, nullptr);
        model.setTempFolder(pathIn(dir, "temp"));
        EXPECT_EQ(model.open(video, true, &cache, nullptr, nullptr), c.opens);
        // The video flag is set even when the file is refused for its length, so this check stands
        // outside the branch for files that open.
        EXPECT_TRUE(model.hasVideo());
        EXPECT_EQ(model.getFrameCount(), c.frames);
        if (c.opens)
        {
            EXPECT_TRUE(model.refusesRecording());
            float values[4] = {1, 1, 1, 1};
            model.readFloatFrames(values, 1000, 4, true, false);
            EXPECT_EQ(values[3], 0.0f) << "the sound of a video without audio is silence";
        }
    }
}

// Follows one recording from the choice of a folder to the removal of its files. The inner scope
// destroys the models before the last checks, because the folder disappears only on destruction
// while the recording file is already deleted by close.
TEST(FileManager, RecordingGrowsTheEditInAPerModelTemporaryFolder)
{
    QTemporaryDir dir;
    FakeDeviceOptions device;
    device.sampleRate = 44100;
    std::string tempFolder;
    std::string recordingPath;
    {
        FileManager model(&device, nullptr);
        EXPECT_FALSE(model.openRecordingFile()) << "no temporary folder yet";
        model.setTempFolder(pathIn(dir, "base"));
        tempFolder = model.getTempFolder();
        ASSERT_FALSE(tempFolder.empty());
        // rfind with position 0 can match only at the very start, so a result of 0 means that the
        // folder path begins with the base path.
        EXPECT_EQ(tempFolder.rfind(dir.filePath("base/").toStdString(), 0), 0u) << tempFolder;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(tempFolder)).isDir());
        FileManager other(&device, nullptr);
        other.setTempFolder(pathIn(dir, "base"));
        EXPECT_NE(other.getTempFolder(), tempFolder) << "each model works in its own folder";

        ASSERT_TRUE(model.openRecordingFile());
        ASSERT_TRUE(model.hasRecordingFile());
        EXPECT_FALSE(model.refusesRecording());
        recordingPath = model.findEntry(1)->path;
        EXPECT_EQ(recordingPath.rfind(tempFolder, 0), 0u) << "the recording file lies in the model's folder";
        EXPECT_TRUE(model.openRecordingFile()) << "an open recording file only re-chooses the policy";

        std::vector<short> samples(512);
        for (int i = 0; i < 512; ++i)
            samples[static_cast<std::size_t>(i)] = static_cast<short>(i * 10);
        RecordingDestination::RecordedWriteReport report;
        // The size is in bytes: 1024 bytes of 16-bit mono are 512 frames. The end in the report is
        // exclusive, so the first write covers 0 to 512 and the next one starts at 512.
        model.writeRecordedData(samples.data(), 1024, &report);
        EXPECT_EQ(report.editLength, 512);
        EXPECT_EQ(report.framesWritten, 512);
        EXPECT_EQ(report.recordingLength, 512);
        EXPECT_EQ(report.newFramesStart, 0);
        EXPECT_EQ(report.newFramesEnd, 512);
        float between = 1.0f;
        // Reading between two writes must not shift where the next write goes; otherwise the
        // second half of the take would overwrite the first or leave a gap.
        model.readFloatFrames(&between, 0, 1, true, false); // moves only the read position
        EXPECT_EQ(between, 0.0f);
        model.writeRecordedData(samples.data(), 1024, &report);
        EXPECT_EQ(report.editLength, 1024);
        EXPECT_EQ(report.newFramesStart, 512);
        EXPECT_EQ(report.newFramesEnd, 1024);
        EXPECT_EQ(model.getBlockList()->current.blocks.size(), 1u) << "one take is one block";

        // Here the argument counts frames, not bytes: 1024 + 25000 = 26024. The silence goes into
        // the recording file itself, so the length of file 1 grows along with the edit.
        model.writeRecordedSilence(25000);
        EXPECT_EQ(model.getFrameCount(), 26024);
        EXPECT_EQ(model.getFileFrameCount(1), 26024);

        float value = 0.0f;
        // Frame 612 is sample 100 of the second write, whose value is 100 * 10 = 1000. Shorts are
        // scaled by 1/32768 when read as float.
        model.readFloatFrames(&value, 512 + 100, 1, true, false);
        EXPECT_NEAR(value, 1000.0f / 32768.0f, 1e-6f);
        model.readFloatFrames(&value, 20000, 1, true, false);
        EXPECT_EQ(value, 0.0f);

        model.close();
        EXPECT_FALSE(QFile::exists(QString::fromStdString(recordingPath))) << "closing deletes the recording file";
        // Numbers 0 and 1 stay reserved for the main and the recording file, so the next free
        // number after close is 2 again.
        EXPECT_EQ(model.getNextFileNumber(), 2);
        EXPECT_EQ(model.getFrameCount(), 0);
    }
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(tempFolder))) << "destruction removes the folder";
    EXPECT_TRUE(QFileInfo(dir.filePath("base")).isDir()) << "the base folder stays";
}

// The device delivers both channels, but only the chosen one is stored, so the model is mono while
// its incoming data is not. The byte count must be converted with the device's frame size: 8 bytes
// are two frames of two 16-bit samples.
TEST(FileManager, RecordingFromOneChannelOfAStereoDevice)
{
    QTemporaryDir dir;
    FakeDeviceOptions device;
    device.channelFormat = AudioFormat::StereoRight;
    FileManager model(&device, nullptr);
    model.setTempFolder(pathIn(dir, "base"));
    ASSERT_TRUE(model.openRecordingFile());
    EXPECT_EQ(model.getChannelCount(), 1u);
    const short frames[4] = {1000, 2000, 3000, 4000};
    EXPECT_EQ(model.bytesToFrames(8), 2);
    // The right channel is the second sample of each pair, so 2000 and 4000 are kept and 1000 and
    // 3000 dropped. The report is optional and may be null.
    model.writeRecordedData(frames, 8, nullptr);
    float values[2] = {0, 0};
    model.readFloatFrames(values, 0, 2, true, false);
    EXPECT_NEAR(values[0], 2000.0f / 32768.0f, 1e-6f);
    EXPECT_NEAR(values[1], 4000.0f / 32768.0f, 1e-6f);
}

TEST(FileManager, TemporaryFilesFailLoudlyAndImportCopiesFrames)
{
    QTemporaryDir dir;
    FileManager empty(nullptr, nullptr);
    empty.setTempFolder(pathIn(dir, "base"));
    // Temporary files take over the model's audio format, and this model has neither a file nor a
    // format. A result of -1 keeps the failure apart from 0, which is a valid file number.
    EXPECT_EQ(empty.addTempFile(), -1) << "no format to take: a failure, not file 0";
    EXPECT_EQ(empty.getNextFileNumber(), 3) << "the number is consumed";

    const std::string path = pathIn(dir, "source.wav");
    ASSERT_TRUE(writeWav(path, 3000, 2, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 48000));
    FileManager source(nullptr, nullptr);
    source.setTempFolder(pathIn(dir, "base"));
    ASSERT_TRUE(source.open(path, true, nullptr, nullptr, nullptr));
    const int32_t first = source.addTempFile();
    const int32_t second = source.addTempFile();
    EXPECT_EQ(first, 2);
    EXPECT_GT(second, first);
    std::map<int32_t, int32_t> lengths;
    int32_t next = 0;
    // The result is one past the highest number in use, not the count of files. The map is keyed
    // by file number, and a fresh temporary file is listed with length 0.
    EXPECT_EQ(source.getFileLengths(lengths, next), second + 1);
    EXPECT_EQ(lengths.at(0), 3000);
    EXPECT_EQ(lengths.at(first), 0);
    // An unknown number is answered with harmless defaults, a length of 0 and not read-only,
    // instead of an error.
    EXPECT_EQ(source.getFileFrameCount(99), 0);
    EXPECT_FALSE(source.isFileReadOnly(99));
    const std::string tempPath = source.findEntry(first)->path;
    EXPECT_EQ(tempPath.rfind(source.getTempFolder(), 0), 0u);

    // The import into an empty model that was given the source's format.
    FileManager target(nullptr, nullptr);
    target.setTempFolder(pathIn(dir, "base"));
    // The format has to be set before the recording file is opened, because this model has no
    // device options to take one from.
    target.setAudioFormat(source.getAudioFormat());
    ASSERT_TRUE(target.openRecordingFile());
    RecordingDestination::ImportPiece piece;
    piece.start = 100;
    piece.end = 100 + 90000; // past the source's end: zeros, more than one chunk
    // The piece is copied into a new temporary file of the target, so the result is 2 or more. The
    // file is exactly as long as the range, 90000 frames, of which only the first 2900 exist in
    // the 3000-frame source.
    const int32_t imported = target.importFrames(&source, piece);
    ASSERT_GE(imported, 2);
    SoundFile check;
    ASSERT_TRUE(check.open(target.findEntry(imported)->path, SFM_READ));
    EXPECT_EQ(check.frames(), 90000);
    std::vector<float> frames(2 * 10);
    ASSERT_EQ(check.readf_float(frames.data(), 10), 10);
    // Frame 5 of the copy is source frame 100 + 5 = 105; index 2 * 5 + 1 takes its right channel.
    EXPECT_FLOAT_EQ(frames[2 * 5 + 1], sine(105, 1));

    EXPECT_EQ(target.importFrames(nullptr, piece), -1);

    // A temporary file that cannot be created is a failure.
    QDir(QString::fromStdString(source.getTempFolder())).removeRecursively();
    EXPECT_EQ(source.addTempFile(), -1);
}

TEST(FileManager, FileInformationAndEmptyModel)
{
    StringTableQt table;
    QTemporaryDir dir;
    FileManager model(nullptr, nullptr);
    FrameNumberFormatter formatter(true, false, 1.0);
    QString text;
    // For an empty model the result is false, yet the text is still filled in with a sentence that
    // can be shown.
    EXPECT_FALSE(model.getFileInfoText(16, formatter, table, text));
    EXPECT_EQ(text, QString("File is empty."));

    const std::string path = pathIn(dir, "info.wav");
    ASSERT_TRUE(writeWav(path, 746, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
    EXPECT_TRUE(model.getFileInfoText(16, formatter, table, text));
    EXPECT_TRUE(text.contains("info.wav")) << text.toStdString();
    EXPECT_TRUE(text.contains("44100 Hz"));
    EXPECT_TRUE(text.contains("16 Bit"));
    EXPECT_TRUE(text.contains("Mono"));
    EXPECT_TRUE(text.contains("(746 Frames)"));
    // 1536 bytes are 1.5 kB, not the whole kB below.
    EXPECT_TRUE(text.contains("1.50 kB")) << text.toStdString();
    // 746 frames at 44.1 kHz are 16.9 ms: to the millisecond, not cut to
    // whole seconds nor written with nine decimals.
    EXPECT_TRUE(text.contains("0.017 Seconds")) << text.toStdString();
}

// The length and size of an opened file read as what they name, in the
// interface language's number format.
TEST(FileManager, FileInformationLengthAndSizeInTheLocalesFormat)
{
    struct Case
    {
        const char* locale;
        int64_t frames;
        int rate;
        const char* length;
        const char* size; // of the 16-bit mono WAV (44 bytes of header)
    };
    const Case cases[] = {
        {"C", 205240, 44100, "4.654 Seconds", "400.90 kB"},
        {"de_DE", 205240, 44100, "4,654 Seconds", "400,90 kB"},
        // 1.68 MB, once shown as "1.0 MB".
        {"C", 882000, 48000, "18.375 Seconds", "1.68 MB"},
        {"pl_PL", 882000, 48000, "18,375 Seconds", "1,68 MB"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.locale);
        // A default-constructed QLocale takes the current default, which is kept here because
        // setDefault changes it for the whole process. It is put back as soon as the text exists,
        // so that later cases and tests do not run in this language.
        const QLocale before;
        QLocale::setDefault(QLocale(QString::fromLatin1(c.locale)));
        StringTableQt table;
        QTemporaryDir dir;
        FileManager model(nullptr, nullptr);
        const std::string path = pathIn(dir, "take.wav");
        ASSERT_TRUE(writeWav(path, c.frames, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, c.rate));
        ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
        FrameNumberFormatter formatter(true, false, 1.0);
        QString text;
        EXPECT_TRUE(model.getFileInfoText(16, formatter, table, text));
        QLocale::setDefault(before);
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.length))) << text.toStdString();
        EXPECT_TRUE(text.contains(QString::fromLatin1(c.size))) << text.toStdString();
    }
}

// A take that was never saved has no folder and no size on disk: the page
// says so instead of naming the working folder and 0 bytes.
TEST(FileManager, FileInformationOfAnUnsavedTake)
{
    StringTableQt table;
    QTemporaryDir dir;
    FileManager model(nullptr, nullptr);
    model.setTempFolder(pathIn(dir, "base"));
    AudioFormat format;
    format.sampleRate = 44100;
    format.channels = 1;
    // With neither a device nor an opened file, this format is the one the recording file is
    // created with.
    model.setAudioFormat(&format);
    ASSERT_TRUE(model.openRecordingFile());
    FrameNumberFormatter formatter(true, false, 1.0);
    QString text;
    EXPECT_TRUE(model.getFileInfoText(16, formatter, table, text));
    EXPECT_TRUE(text.contains("Not saved yet")) << text.toStdString();
    // Neither the working directory nor the home directory may show up, since a take without a
    // saved path could otherwise be resolved against one of them.
    EXPECT_FALSE(text.contains(QDir::currentPath() + "/")) << text.toStdString();
    EXPECT_FALSE(text.contains(QDir::homePath() + "/")) << text.toStdString();
    EXPECT_FALSE(text.contains("Bytes")) << text.toStdString();
}

// The time is free bytes divided by bytes per second, with started minutes dropped. Hours appear
// only from 61 full minutes: 3659 s still read as 60 minutes, 3660 s as 1 hour and 1 minute. A
// rate of zero or less must give an empty text, not a division.
TEST(FileManager, RecordingTimeTextGuardsAnUnsetFormat)
{
    StringTableQt table;
    struct Case
    {
        uint64_t freeBytes;
        int64_t bytesPerSecond;
        const char* expected;
    };
    // In the size rows exactly 1 GB is still written as 1024.0 MB, while 3 GB is written in
    // gigabytes.
    const Case cases[] = {
        {90 * 60 * 1000, 1000, "1 hour and 30 minutes"},
        {60 * 60 * 1000, 1000, "(60 minutes)"},
        {121 * 60 * 1000, 1000, "(2 hours and 1 minute)"},
        {120 * 60 * 1000, 1000, "(2 hours and 0 minutes)"},
        {(120 * 60 - 1) * 1000, 1000, "(1 hour and 59 minutes)"},
        {61 * 60 * 1000, 1000, "(1 hour and 1 minute)"},
        {(61 * 60 - 1) * 1000, 1000, "(60 minutes)"},
        {59 * 1000, 1000, "(0 minutes)"},
        {uint64_t(1) << 30, 1 << 20, "1024.0 MB remaining"},
        {uint64_t(3) << 30, 1 << 20, "3.0 GB remaining"},
        {1 << 20, 0, ""},
        {1 << 20, -5, ""},
    };
    for (const Case& c : cases)
    {
        // Starts with old text, so that the cases without a valid rate show that the function
        // clears its output and does not merely return early.
        QString out = "stale";
        FileManager::getRecordingTimeText(table, c.freeBytes, c.bytesPerSecond, out);
        // Tested separately because contains is true for an empty string whatever the text is.
        if (*c.expected == '\0')
            EXPECT_TRUE(out.isEmpty()) << c.bytesPerSecond;
        else
            EXPECT_TRUE(out.contains(c.expected)) << out.toStdString();
    }
    QString onDisk;
    FileManager::getRecordingTimeText(table, QDir::tempPath().toStdString(), 0, onDisk);
    EXPECT_TRUE(onDisk.isEmpty());
}

TEST(FileManager, OpenFilterOffersSoundButNoImages)
{
    std::string filter;
    FileManager::getOpenFileFilter(filter);
    // The spaces let the first and last patterns match too, and make each search find whole
    // patterns only, not the beginning of a longer extension.
    const std::string padded = " " + filter + " ";
    // Sound files, settings and what the converter opens (videos, m4a).
    for (const char* wanted : {" *.wav ", " *.svpr ", " *.mp3 ", " *.m4a ", " *.mp4 ", " *.mkv "})
        EXPECT_NE(padded.find(wanted), std::string::npos) << wanted;
    for (const char* unwanted : {" *.png ", " *.jpeg ", " *.xml ", " *.txt ", " *.bmp ", " *.tiff "})
        EXPECT_EQ(padded.find(unwanted), std::string::npos) << unwanted;
    std::set<std::string> extensions;
    // When a set is passed, the extensions go into it without the leading "*." and the filter
    // string is emptied, so one call gives one form or the other.
    FileManager::getOpenFileFilter(filter, &extensions);
    EXPECT_TRUE(filter.empty());
    EXPECT_TRUE(extensions.count("wav"));
}

// A short WAV file whose comment holds the text.
std::string wavWithComment(const QTemporaryDir& dir, const QString& comment)
{
    const std::string path = pathIn(dir, "comment.wav");
    EXPECT_TRUE(writeWav(path, 100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    SoundFile file;
    EXPECT_TRUE(file.open(path, SFM_RDWR));
    EXPECT_TRUE(file.setComment(comment));
    return path;
}

// Broken, foreign, oversized or too new settings text must not stop the audio from opening, must
// not throw, and must leave the sliders untouched.
TEST(FileManager, ASettingsCommentThatIsNoProfileIsIgnored)
{
    QTemporaryDir dir;
    std::string manyLines = "<Sonvela releaseVersion=\"7\"><SliderData><Sliders>";
    for (int i = 0; i < 245; ++i)
        manyLines += "<Note o=\"2048\" u=\"2048\"/>";
    manyLines += "</Sliders></SliderData></Sonvela>";
    // The first entry points into manyLines, which therefore must stay unchanged and alive for as
    // long as the array is used.
    const char* const comments[] = {
        manyLines.c_str(), // more lines in all than a document may build
        "<Profile \xc3\xa4 unclosed",
        "<Other><SliderData/></Other>",
        "<Sonvela releaseVersion=\"99\"><SliderData numSliders=\"3\"/></Sonvela>",
        "just some words a recorder wrote",
    };
    // The comment comes as a compressed file's tags do, through the
    // conversion (a WAV comment string holds a few kilobytes at most).
    const std::string media = pathIn(dir, "tagged.flac");
    // The content is never decoded: the extension sends the file to FakeConverter, which returns
    // the prepared WAV and the comment.
    writeBytes(media, "stands for the media file");
    const std::string converted = pathIn(dir, "converted.wav");
    ASSERT_TRUE(writeWav(converted, 100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    for (const char* comment : comments) {
        SCOPED_TRACE(std::string(comment).substr(0, 60));
        FakeConverter cache;
        cache.result = converted;
        cache.comment = QString::fromUtf8(comment);
        SliderData sliders;
        Profile profile;
        profile.addPart(&sliders);
        FileManager model(nullptr, nullptr);
        // Declared outside the macro, because EXPECT_NO_THROW runs its statement in a block of its
        // own and the result is needed afterwards.
        bool opened = false;
        EXPECT_NO_THROW(opened = model.open(media, true, &cache, nullptr, &profile));
        EXPECT_TRUE(opened) << model.getLastError();
        EXPECT_EQ(model.getFrameCount(), 100);
        EXPECT_TRUE(sliders.activeList().empty()) << "the sliders stay as they were";
    }
}

// A settings part with one value, as a file's comment may set it.
class CommentPart : public LoadableFromXML
{
public:
    explicit CommentPart(std::string elementName) : elementName(std::move(elementName)) {}
    void readFromXML(const AdvXMLParser::Element& element) override { readXMLAttribute(value, element, "value"); }
    void writeToXML(AdvXMLParser::Element& element) const override
    {
        element.getOrAddAttribute("value")->setInt(value);
    }
    std::string getRootElementName() const override { return elementName; }
    std::string elementName;
    int value = 0;
};

// The comment of an audio file is outside input: it may set the file's
// sliders and markers, but no part of the program's settings (an "Options"
// element naming another recording folder, say), and the caller's profile
// keeps every part it registered.
TEST(FileManager, ASettingsCommentSetsOnlySlidersAndMarkers)
{
    QTemporaryDir dir;
    const std::string path =
        wavWithComment(dir, QString::fromUtf8("<Sonvela><SliderData value=\"3\"/><FileMarkers value=\"4\"/>"
                                              "<Options value=\"5\"/><DeviceOptions value=\"6\"/></Sonvela>"));
    CommentPart sliders("SliderData"), markers("FileMarkers"), options("Options"), devices("DeviceOptions");
    Profile profile;
    for (CommentPart* part : {&sliders, &markers, &options, &devices})
        profile.addPart(part);
    FileManager model(nullptr, nullptr);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, &profile));
    EXPECT_EQ(sliders.value, 3);
    EXPECT_EQ(markers.value, 4);
    EXPECT_EQ(options.value, 0);
    EXPECT_EQ(devices.value, 0);
    EXPECT_EQ(profile.getParts().size(), 4u);
}

// Nor may the comment say where the sliders write their data points: the
// slider data takes the file's sliders and keeps its own output file.
TEST(FileManager, ASettingsCommentNamesNoFileOfTheSliders)
{
    QTemporaryDir dir;
    const std::string path = wavWithComment(
        dir, QString::fromUtf8("<Sonvela releaseVersion=\"7\"><SliderData dataPointOutputFile=\"/outside/points.txt\" "
                               "showFrequency=\"false\" numSliders=\"1\"><Sliders><Note f=\"220.25\" o=\"4\" "
                               "b=\"0\" e=\"1\"/></Sliders></SliderData></Sonvela>"));
    SliderData sliders;
    sliders.dataPointOutputFile = "/home/me/points.txt";
    Profile profile;
    profile.addPart(&sliders);
    FileManager model(nullptr, nullptr);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, &profile));
    // Shows that the comment was really applied. Without it, the unchanged output path could also
    // mean that the whole comment had been ignored.
    EXPECT_FALSE(sliders.showFrequency) << "the file's slider settings are taken";
    EXPECT_EQ(sliders.dataPointOutputFile, "/home/me/points.txt");
}

TEST(FileManager, UnknownHeaderChunkOpensReadOnly)
{
    QTemporaryDir dir;
    const std::string plain = pathIn(dir, "plain.wav");
    ASSERT_TRUE(writeWav(plain, 1000, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    QByteArray bytes = readBytes(plain);
    const int dataAt = bytes.indexOf("data");
    ASSERT_GT(dataAt, 0);
    // A complete chunk of 12 bytes: a four-letter name, the little-endian size 4 and four bytes of
    // data. The length is passed explicitly because the zeros in the size would otherwise end the
    // string early.
    bytes.insert(dataAt, QByteArray("abcd\x04\0\0\0wxyz", 12));
    // The size field at offset 4 counts everything after the first 8 bytes, so it has to grow with
    // the inserted chunk; otherwise the file would look damaged instead of merely carrying an
    // unknown chunk.
    qToLittleEndian<quint32>(static_cast<quint32>(bytes.size() - 8), reinterpret_cast<uchar*>(bytes.data()) + 4);
    const std::string marked = pathIn(dir, "marked.wav");
    writeBytes(marked, bytes);

    double duration = 0.0;
    // Starts as true so that the false must come from the call; the plain file then has to turn it
    // back to true.
    bool writable = true;
    ASSERT_TRUE(FileManager::checkSoundFile(marked, duration, &writable));
    EXPECT_FALSE(writable);
    EXPECT_NEAR(duration, 1000.0 / 44100, 1e-9);
    FileManager model(nullptr, nullptr);
    // Passes false where the other tests pass true, so the refusal to write comes from the file's
    // chunk and not from the way it was opened.
    ASSERT_TRUE(model.open(marked, false, nullptr, nullptr, nullptr));
    EXPECT_FALSE(model.isWritable());
    EXPECT_TRUE(model.refusesRecording());

    ASSERT_TRUE(FileManager::checkSoundFile(plain, duration, &writable));
    EXPECT_TRUE(writable);
}

// Opens two files of different format one after the other in the same model, so that a format,
// length or file number left over from the first would be seen in the second.
TEST(FileManager, FormatQueriesAndReopeningStartNumbersAfresh)
{
    QTemporaryDir dir;
    const std::string first = pathIn(dir, "first.wav");
    const std::string second = pathIn(dir, "second.wav");
    ASSERT_TRUE(writeWav(first, 2000, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_24, 96000));
    ASSERT_TRUE(writeWav(second, 3000, 1, SF_FORMAT_WAV | SF_FORMAT_FLOAT, 22050));
    FileManager model(nullptr, nullptr);
    int rate = 0, channels = 0, bits = 0, type = -1;
    bool isFloat = true;
    EXPECT_FALSE(model.getFileFormat(rate, channels, bits, isFloat));
    model.setTempFolder(pathIn(dir, "base"));
    ASSERT_TRUE(model.open(first, true, nullptr, nullptr, nullptr));
    ASSERT_TRUE(model.getFileFormat(rate, channels, bits, isFloat));
    EXPECT_EQ(rate, 96000);
    EXPECT_EQ(channels, 2);
    EXPECT_EQ(bits, 24);
    EXPECT_FALSE(isFloat);
    ASSERT_TRUE(model.getFormatType(rate, channels, type));
    EXPECT_EQ(type, AudioFormat::Bits24);
    EXPECT_TRUE(model.matchesFormat(96000, 2));
    EXPECT_FALSE(model.matchesFormat(96000, 1));
    EXPECT_EQ(model.getAudioFormat()->sampleRate, 96000);
    EXPECT_EQ(model.getAudioFormat()->channelView, AudioFormat::Stereo);
    // The number 2 is used up here on purpose: the same result after the close below shows that
    // counting restarted.
    EXPECT_EQ(model.addTempFile(), 2);
    EXPECT_FALSE(model.isOtherFile(first));
    EXPECT_TRUE(model.isOtherFile(second));

    model.close();
    ASSERT_TRUE(model.open(second, true, nullptr, nullptr, nullptr));
    EXPECT_EQ(model.getMainFileNumber(), 0);
    EXPECT_EQ(model.getRecordingFileNumber(), 1);
    EXPECT_EQ(model.addTempFile(), 2) << "numbers start again after close";
    EXPECT_EQ(model.getFrameCount(), 3000);
    ASSERT_TRUE(model.getFormatType(rate, channels, type));
    EXPECT_EQ(type, AudioFormat::Float32);
    // The result is the current length, and a length above 0 tells the caller that the format was
    // not replaced.
    EXPECT_EQ(model.setAudioFormat(model.getAudioFormat()), 3000) << "a model with audio keeps its format";
}

namespace
{
// Has no effect of its own; it only gives the history something to count.
class NoteCommand : public Command
{
public:
    void apply() override {}
    void undo() override {}
};
} // namespace

// Commands in the history refer to the edit that close discards, so none may remain to be undone.
// The closing flag must also be down again once close has returned.
TEST(FileManager, CloseClearsTheCommandHistory)
{
    QTemporaryDir dir;
    const std::string path = pathIn(dir, "history.wav");
    ASSERT_TRUE(writeWav(path, 100, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    CommandHistory history(10);
    FileManager model(nullptr, &history);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr));
    history.execute(std::make_unique<NoteCommand>());
    ASSERT_EQ(history.count(), 1);
    model.close();
    EXPECT_EQ(history.count(), 0);
    EXPECT_FALSE(model.getBlockList()->closing);
}

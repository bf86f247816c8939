// Damaged files opened the way the program opens them: through the engine's
// file session with the real conversion cache. A file the sound-file
// library reads and finds damaged is refused with a message naming file and
// fault before any conversion; what the converter makes of the rest is
// checked against the length the media states. Nothing opens silently
// shorter, and no refused file leaves an entry in the cache.
#include "FileSessionTestFiles.h"

#include "audio/FileConverterCache.h"
#include "engine/FileSessionImplementation.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <map>
#include <random>

using namespace engine_files_test;

namespace
{
constexpr int rate = 44100;
constexpr int frames = rate;

bool writeWithLibrary(const std::string& path, int format, int channels = 1)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = format;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<float> samples(static_cast<std::size_t>(frames) * channels);
    for (std::size_t i = 0; i < samples.size(); ++i)
        samples[i] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * static_cast<double>(i / channels) / rate));
    sf_writef_float(file, samples.data(), frames);
    return sf_close(file) == 0;
}

bool writeWithFFmpeg(const std::string& path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return false;
    QProcess ffmpeg;
    ffmpeg.start(program, {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=1:sample_rate=44100", "-ac", "1", "-y",
                           QString::fromStdString(path)});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

bool writeGood(const std::string& path, const std::string& extension)
{
    if (extension == "wav")
        return writeWithLibrary(path, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2);
    if (extension == "flac")
        return writeWithLibrary(path, SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
    if (extension == "ogg")
        return writeWithLibrary(path, SF_FORMAT_OGG | SF_FORMAT_VORBIS);
    if (extension == "aiff")
        return writeWithLibrary(path, SF_FORMAT_AIFF | SF_FORMAT_PCM_16);
    return writeWithFFmpeg(path);
}

void writeBytes(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// The stereo WAV with two more bytes in its data chunk than whole frames
// hold, its header written to match: a cut last frame.
QByteArray withCutLastFrame(QByteArray wav)
{
    const int data = wav.indexOf("data");
    const auto addTwo = [&wav](int at) {
        quint32 value = 0;
        std::memcpy(&value, wav.constData() + at, 4);
        value += 2;
        std::memcpy(wav.data() + at, &value, 4);
    };
    addTwo(4);
    addTwo(data + 4);
    return wav + QByteArray("\x01\x02", 2);
}

// The WAV as a recorder that died before closing it leaves it: a data chunk
// size of 0 with the audio after it.
QByteArray withZeroDataSize(QByteArray wav)
{
    const int data = wav.indexOf("data");
    std::memset(wav.data() + data + 4, 0, 4);
    return wav;
}

int derivedFiles(const engine_test::HeadlessEngine& h)
{
    return static_cast<int>(QDir(h.folder.filePath("talvik-svl-Cache")).entryList(QDir::Files).size());
}
} // namespace

TEST(DamagedFiles, AreRefusedWithTheirFaultAndLeaveNothingInTheCache)
{
    QByteArray noise(8192, '\0');
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = static_cast<char>(random() & 0xff);
    enum Outcome
    {
        Damaged,    // refused before any conversion, the fault named
        Refused,    // neither read nor converted into the stated length
        OpensShort, // a stream that states no length to check (see below)
        OpensCutOff, // the audio that is there, and the user is told
        OpensLonger, // all the audio after a too small data size, and the user is told
    };
    struct Case
    {
        const char* extension;
        const char* variant;
        Outcome outcome;
    };
    const Case cases[] = {
        {"wav", "half", OpensCutOff},  {"wav", "cut", OpensCutOff},  {"wav", "frame", OpensCutOff},
        {"wav", "zero", OpensLonger},
        {"WAV", "half", OpensCutOff},  {"wav", "noise", Refused},     {"wav", "empty", Refused},
        {"flac", "half", OpensCutOff}, {"flac", "cut", OpensCutOff},  {"ogg", "half", Refused},
        {"ogg", "cut", Damaged},       {"oga", "cut", Damaged},       {"aiff", "half", OpensCutOff},
        {"aiff", "cut", OpensCutOff},  {"mp3", "half", OpensCutOff},      {"mp3", "noise", Refused},
        {"m4a", "half", Refused},   {"m4a", "cut", Refused},
        // The last few hundred bytes of an MP3: the converter decodes what
        // is there and the stated length differs by less than a frame or
        // two, within what encoders' padding makes of good files.
        {"mp3", "cut", OpensShort},
    };
    engine_test::HeadlessEngine h;
    std::map<std::string, QByteArray> good;
    for (const char* extension : {"wav", "flac", "ogg", "aiff", "mp3", "m4a"}) {
        const std::string path = h.folder.filePath(QStringLiteral("good.") + extension).toStdString();
        ASSERT_TRUE(writeGood(path, extension)) << extension;
        good[extension] = fileBytes(path);
    }
    good["WAV"] = good["wav"];
    good["oga"] = good["ogg"];
    for (const Case& c : cases) {
        const std::string name = std::string(c.variant) + "." + c.extension;
        SCOPED_TRACE(name);
        const QByteArray& bytes = good[c.extension];
        const QByteArray content = std::string(c.variant) == "half"    ? bytes.left(bytes.size() / 2)
                                   : std::string(c.variant) == "cut"   ? bytes.left(bytes.size() - 300)
                                   : std::string(c.variant) == "frame" ? withCutLastFrame(bytes)
                                   : std::string(c.variant) == "zero"  ? withZeroDataSize(bytes)
                                   : std::string(c.variant) == "noise" ? noise
                                                                       : QByteArray();
        const std::string path = h.folder.filePath(QString::fromStdString(name)).toStdString();
        writeBytes(path, content);
        const std::size_t entries = h.engine.getConverterCache().getEntries().size();
        const int files = derivedFiles(h);

        FileSession* session = h.engine.createFileSession(true, nullptr);
        const bool opened = session->openFile(path, nullptr);
        const std::string error = session->getFileManager()->getLastError();
        if (c.outcome == OpensShort) {
            ASSERT_TRUE(opened) << error;
            EXPECT_GT(session->getFrameCount(), frames * 98 / 100);
            continue;
        }
        if (c.outcome == OpensCutOff) {
            // A take cut off by a crash or a full disk: what it holds opens,
            // and the user hears that the file is shorter than it says.
            ASSERT_TRUE(opened) << error;
            EXPECT_GT(session->getFrameCount(), 0);
            EXPECT_LE(session->getFrameCount(), frames);
            EXPECT_NE(session->getFileManager()->getOpenNotice().find("shorter than its header says"),
                      std::string::npos)
                << "opened without telling the user";
            continue;
        }
        if (c.outcome == OpensLonger) {
            // Read and played whole, and the file is left as it was.
            ASSERT_TRUE(opened) << error;
            EXPECT_EQ(session->getFrameCount(), frames);
            EXPECT_NE(session->getFileManager()->getOpenNotice().find("longer than its header says"),
                      std::string::npos)
                << "opened without telling the user";
            const std::string intact = h.folder.filePath(QStringLiteral("whole.wav")).toStdString();
            writeBytes(intact, bytes);
            EXPECT_EQ(playedSamples(*session), readSoundFile(intact).samples);
            EXPECT_EQ(fileBytes(path), content);
            // Saved under another name it gets a header that states all of
            // it; the damaged file stays as it was.
            const std::string copy = h.folder.filePath(QStringLiteral("zero saved.wav")).toStdString();
            ASSERT_TRUE(session->saveFile(copy, nullptr)) << session->getFileManager()->getLastSaveError();
            EXPECT_EQ(fileBytes(path), content);
            const WavContent saved = readSoundFile(copy);
            EXPECT_EQ(saved.frames, frames);
            EXPECT_EQ(saved.samples, readSoundFile(intact).samples);
            EXPECT_EQ(playedSamples(*session), saved.samples);
            continue;
        }
        EXPECT_FALSE(opened) << "opened with " << session->getFrameCount() << " of " << frames << " frames";
        EXPECT_FALSE(session->getFileManager()->hasOpenedFile());
        EXPECT_NE(error.find(path), std::string::npos) << error;
        if (c.outcome == Damaged) {
            EXPECT_TRUE(error.find("truncated") != std::string::npos || error.find("damaged") != std::string::npos)
                << error;
        }
        EXPECT_EQ(h.engine.getConverterCache().getEntries().size(), entries) << "a refused file is never recorded";
        EXPECT_EQ(derivedFiles(h), files) << "nor leaves a copy behind";
    }

    // The intact files open whole.
    for (const auto& item : good) {
        if (item.first == "WAV" || item.first == "oga")
            continue;
        SCOPED_TRACE(item.first);
        const std::string path = h.folder.filePath(QStringLiteral("intact.") + QString::fromStdString(item.first)).toStdString();
        writeBytes(path, item.second);
        FileSession* session = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(session->openFile(path, nullptr)) << session->getFileManager()->getLastError();
        EXPECT_NEAR(session->getFrameCount(), frames, 1100) << "AAC adds its priming frames";
    }
}

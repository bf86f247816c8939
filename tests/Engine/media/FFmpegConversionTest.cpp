/*
 * Checks conversion through an external converter program and the probing of media files. Most
 * conversion tests put a small shell script in the program's place, which lets them produce
 * progress lines, exit codes and crashes at will. What the program writes to its error output
 * becomes a time, then a percentage of the given duration for the listener, and its exit decides
 * the result. The program path and the logger are shared by the whole process, so a test that
 * changes them has to put them back. The tests that need a real ffmpeg look for it first.
 */
#include "audio/FFmpegMedia.h"
#include "audio/MediaProbe.h"
#include "foundation/Log.h"

#include "Engine/audio/FileModelFixtures.h"
#include "MediaTestSupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include "support/ContinuousIntegration.h"

#include <gtest/gtest.h>

#include <sndfile.h>

using media_test::ProgressListener;
using media_test::writeScript;

namespace
{

// Restores the program search after each test.
class ConverterProgram
{
public:
    explicit ConverterProgram(const QString& path) { setFFmpegExecutablePath(path); }
    // Runs on an early return from a failed assertion too, so a script path cannot leak into the
    // next test. The object has to live as long as the program is in use.
    ~ConverterProgram() { setFFmpegExecutablePath(QString()); }
};

// A file that cannot be opened gives an empty text, so the failure shows up in the caller's check
// of the content.
QString readText(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// A chunk of output may hold several progress lines, and the latest time wins: the second row
// gives 2.75, not 1.25. The time needs decimals and a blank before the time base.
TEST(FFmpegProgress, TheLastFramePtsTimeOfAChunkCounts)
{
    struct Case
    {
        const char* text;
        bool found;
        double seconds;
    };
    const Case cases[] = {
        {"encoder <- type:audio frame_pts:0 frame_pts_time:0.5 time_base:1/44100\n", true, 0.5},
        {"frame_pts_time:1.25 time_base:1/10\nframe_pts_time:2.75 time_base:1/10\n", true, 2.75},
        {"frame_pts_time:3 time_base:1/10\n", false, 0.0},     // no decimals: not a progress line
        {"frame_pts_time:3.5time_base:\n", false, 0.0},        // the blank is required
        {"size=   1kB time=00:00:01.00 bitrate=\n", false, 0.0},
    };
    for (const Case& c : cases) {
        double seconds = 0.0;
        EXPECT_EQ(lastFramePtsTime(QString::fromUtf8(c.text), seconds), c.found) << c.text;
        // The seconds are compared only on a match; what they hold after a miss is left open.
        if (c.found) {
            EXPECT_DOUBLE_EQ(seconds, c.seconds) << c.text;
        }
    }
}

TEST(FFmpegConversion, AFakeConverterReportsProgressAndLeavesTheTarget)
{
    QTemporaryDir dir;
    const std::string fixture = dir.filePath("fixture.wav").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(fixture, 4410, 1, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    const QString argsFile = dir.filePath("args.txt");
    // The script writes its arguments one per line, lets the empty loop leave the last of them in
    // a variable, and prints progress to the error output, once as two lines in a single echo.
    // Then it copies the fixture to that last argument without its file: prefix.
    const QString script = writeScript(dir, "converter",
                                       "printf '%s\\n' \"$@\" > '" + argsFile + "'\n"
                                       "for last; do :; done\n"
                                       "echo 'frame_pts_time:0.25 time_base:1/100' >&2\n"
                                       "echo 'frame_pts_time:0.50 time_base:1/100\nframe_pts_time:0.75 time_base:1/100' >&2\n"
                                       "cp '" + QString::fromStdString(fixture) + "' \"${last#file:}\"\n");
    ConverterProgram program(script);
    // Blanks, quotes and a leading dash in a name stay one argument each.
    const std::string source = dir.filePath("-my \"odd\" sound.xyz").toStdString();
    // The source can stay empty, because the script delivers the fixture whatever it is given.
    QFile(QString::fromStdString(source)).open(QIODevice::WriteOnly);
    const std::string target = dir.filePath("out dir/target.wav").toStdString();
    QDir().mkpath(dir.filePath("out dir"));
    QFile(QString::fromStdString(target)).open(QIODevice::WriteOnly); // an old target is removed first

    ProgressListener listener;
    // The last argument is the duration in seconds that progress is measured against: 0.75 of 1.0
    // gives the 75 percent expected below.
    ASSERT_TRUE(runFFmpegConversion(source, target, &listener, 1.0));
    // The names contain no line breaks, so each line is one whole argument. The file: prefix makes
    // FFmpeg take the rest as a plain file name, not as an option or another protocol.
    const QStringList args = readText(argsFile).split('\n', Qt::SkipEmptyParts);
    EXPECT_TRUE(args.contains("-nostdin"));
    EXPECT_TRUE(args.contains(QString::fromStdString("file:" + source))) << readText(argsFile).toStdString();
    EXPECT_EQ(args.last(), QString::fromStdString("file:" + target));
    ASSERT_FALSE(listener.percents.empty());
    // How the output is cut into chunks is a matter of timing, so the number of reports is not
    // fixed. Only their growth and the final value are.
    for (std::size_t i = 1; i < listener.percents.size(); ++i)
        EXPECT_GT(listener.percents[i], listener.percents[i - 1]) << "reports only when the percentage grows";
    EXPECT_DOUBLE_EQ(listener.percents.back(), 75.0);
    // libsndfile wants the format field zeroed before a file is opened for reading. The old target
    // was empty, so 4410 frames prove that it was replaced.
    SF_INFO info{};
    SNDFILE* converted = sf_open(target.c_str(), SFM_READ, &info);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(info.frames, 4410);
    sf_close(converted);
}

TEST(FFmpegConversion, CancelKillsTheProgramAndFailureIsReported)
{
    QTemporaryDir dir;
    const std::string target = dir.filePath("target.wav").toStdString();
    {
        // This script never ends by itself, so the call can return only if cancelling kills the
        // program. Its repeated time of 0.10 out of 10.0 seconds stays at 1 percent.
        const QString endless = writeScript(dir, "endless",
                                            "while true; do echo 'frame_pts_time:0.10 time_base:1/10' >&2; "
                                            "sleep 0.05; done\n");
        ConverterProgram program(endless);
        ProgressListener listener;
        listener.cancelAfter = 0;
        EXPECT_FALSE(runFFmpegConversion("in.xyz", target, &listener, 10.0));
        EXPECT_TRUE(listener.cancelled);
    }
    {
        const QString failing = writeScript(dir, "failing", "echo 'Invalid data found' >&2\nexit 3\n");
        ConverterProgram program(failing);
        // A null listener is allowed, and a nonzero exit code alone makes the conversion fail.
        EXPECT_FALSE(runFFmpegConversion("in.xyz", target, nullptr, 1.0));
    }
    {
        // A path to a missing program must not fall back to an installed ffmpeg: the path reads as
        // empty, the conversion fails, and the version call returns an error text.
        ConverterProgram program(dir.filePath("no-such-program"));
        EXPECT_TRUE(getFFmpegExecutablePath().isEmpty());
        EXPECT_FALSE(runFFmpegConversion("in.xyz", target, nullptr, 1.0));
        EXPECT_EQ(getFFmpegProgramVersion(), QString("ERROR: could not find ffmpeg exe"));
    }
}

// The log names why the converter failed: its exit code and its last word,
// or that it crashed; never the state of the last wait for its output.
TEST(FFmpegConversion, TheLogTellsTheConvertersRealExitReason)
{
    QTemporaryDir dir;
    const QString logPath = dir.filePath("test.log");
    Logger::Log::getInstance().open(logPath.toUtf8().constData(), Logger::Message, true);
    // The message quotes the last line of error output, not the progress line before it, and
    // leaves that part out if the program printed nothing. In the crash row the shell kills itself
    // with a signal, so there is no exit code and -1 is logged.
    const struct
    {
        const char* what;
        const char* script;
        const char* logged;
    } cases[] = {
        {"exit 1", "echo 'frame_pts_time:0.10 time_base:1/10' >&2\n"
                   "echo 'in.xyz: Invalid data found when processing input' >&2\nexit 1\n",
         "returned error 1 (exit code 1: in.xyz: Invalid data found when processing input)"},
        {"silent exit 3", "exit 3\n", "returned error 3 (exit code 3)"},
        {"crash", "kill -SEGV $$\n", "returned error -1 (the program crashed)"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ConverterProgram program(writeScript(dir, "converter", c.script));
        EXPECT_FALSE(runFFmpegConversion("in.xyz", dir.filePath("target.wav").toStdString(), nullptr, 1.0));
        // The log grows over the rows and is read whole each time, after a flush. The expected
        // texts differ in their error number, so an earlier row cannot satisfy a later one.
        Logger::Log::getInstance().flush();
        const QString log = readText(logPath);
        EXPECT_TRUE(log.contains(c.logged)) << log.right(400).toStdString();
        EXPECT_FALSE(log.contains("timed out")) << log.right(400).toStdString();
    }
    Logger::Log::getInstance().open("", Logger::NoLogging, false);
}

TEST(MediaProbe, ProbesSoundFilesAndRefusesOthers)
{
    QTemporaryDir dir;
    // A name outside ASCII reaches FFmpeg as its UTF-8 bytes.
    const std::string wav = dir.filePath("Klänge ♪.wav").toStdString();
    // Frames divided by rate give the durations checked below: 44100 / 44100 is 1.0 second, and
    // 22050 / 44100 is 0.5 for the Ogg file, which gets a wider tolerance.
    ASSERT_TRUE(filemodel_test::writeWav(wav, 44100, 2, SF_FORMAT_WAV | SF_FORMAT_PCM_16, 44100));
    const std::string ogg = dir.filePath("sound.ogg").toStdString();
    ASSERT_TRUE(filemodel_test::writeWav(ogg, 22050, 1, SF_FORMAT_OGG | SF_FORMAT_VORBIS, 44100));
    // The name claims to be a sound file, so only the content can lead to the refusal.
    const std::string text = dir.filePath("notes.wav").toStdString();
    {
        // The inner block closes the file, so the text is on disk before the probe opens it.
        QFile file(QString::fromStdString(text));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("these are not sound bytes at all, only a few words of text\n");
    }

    // One probe object opens file after file, so each call has to replace the result of the one
    // before.
    MediaProbe probe;
    ASSERT_TRUE(probe.open(wav));
    EXPECT_GE(probe.audioStream, 0);
    EXPECT_EQ(probe.videoStream, -1);
    EXPECT_NEAR(probe.durationSeconds(), 1.0, 0.01);
    EXPECT_FALSE(probe.isVideoOnly());
    ASSERT_TRUE(probe.open(ogg));
    EXPECT_NEAR(probe.durationSeconds(), 0.5, 0.05);
    EXPECT_FALSE(probe.open(text));
    EXPECT_FALSE(probe.open(dir.filePath("missing.wav").toStdString()));
    EXPECT_FALSE(probe.open(""));

    // Starts with the opposite of the expected value, which proves that the call really writes it.
    bool hasVideo = true;
    double duration = 0.0;
    EXPECT_FALSE(convertAudioFileWithFFmpeg(wav, std::string(), nullptr, &hasVideo, &duration, true))
        << "probe-only mode: a sound file is no video without sound";
    EXPECT_FALSE(hasVideo);
    EXPECT_NEAR(duration, 1.0, 0.01);
}

TEST(MediaProbe, AVideoWithoutSoundIsFoundInProbeOnlyMode)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        SONVELA_MISSING_PREREQUISITE("no ffmpeg program to make the video fixture");
    QTemporaryDir dir;
    const QString video = dir.filePath("picture only.mkv");
    QProcess make;
    // One second of generated picture at 10 frames per second, with no sound input, so the file
    // holds a video stream only.
    make.start(ffmpeg, {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                        "testsrc=duration=1:size=64x48:rate=10", "-c:v", "ffv1", video});
    ASSERT_TRUE(make.waitForFinished(60000));
    ASSERT_EQ(make.exitCode(), 0) << "ffmpeg could not make the fixture: "
                                  << make.readAllStandardError().toStdString();
    bool hasVideo = false;
    double duration = 0.0;
    // In probe-only mode true means a video without sound. Nothing is converted, so the target is
    // empty and there is no listener.
    EXPECT_TRUE(convertAudioFileWithFFmpeg(video.toStdString(), std::string(), nullptr, &hasVideo, &duration, true));
    EXPECT_TRUE(hasVideo);
    EXPECT_NEAR(duration, 1.0, 0.2);
}

TEST(FFmpegConversion, TheRealProgramConvertsToWav)
{
    const QString ffmpeg = QStandardPaths::findExecutable("ffmpeg");
    if (ffmpeg.isEmpty())
        SONVELA_MISSING_PREREQUISITE("no ffmpeg program");
    ConverterProgram program(ffmpeg);
    QTemporaryDir dir;
    const std::string source = dir.filePath("sound.aiff").toStdString();
    // 8000 frames at 8000 Hz. The same count in the result shows that nothing was cut or resampled
    // on the way to WAV.
    ASSERT_TRUE(filemodel_test::writeWav(source, 8000, 1, SF_FORMAT_AIFF | SF_FORMAT_PCM_16, 8000));
    const std::string target = dir.filePath("converted.wav").toStdString();
    ProgressListener listener;
    bool hasVideo = true;
    double duration = 0.0;
    ASSERT_TRUE(convertAudioFileWithFFmpeg(source, target, &listener, &hasVideo, &duration, false));
    EXPECT_FALSE(hasVideo);
    SF_INFO info{};
    SNDFILE* converted = sf_open(target.c_str(), SFM_READ, &info);
    ASSERT_NE(converted, nullptr);
    EXPECT_EQ(info.frames, 8000);
    sf_close(converted);
    // Has to run while the program path is still set.
    EXPECT_TRUE(getFFmpegProgramVersion().contains("ffmpeg version"));
}

// FFmpeg keeps several extensions of one format in a single comma-separated string, so a comma or
// blank in an entry would mean the list was not split properly.
TEST(FFmpegLibraries, ExtensionsAndVersionReport)
{
    std::set<std::string> extensions;
    getFFmpegFileExtensions(extensions);
    for (const char* expected : {"wav", "mp3", "flac", "ogg", "mp4", "mkv"})
        EXPECT_EQ(extensions.count(expected), 1u) << expected;
    for (const std::string& extension : extensions) {
        EXPECT_FALSE(extension.empty());
        EXPECT_EQ(extension.find_first_of(" \t\r\n,"), std::string::npos) << extension;
    }
    const QStringList lines = getFFmpegVersionReport().split('\n', Qt::SkipEmptyParts);
    // Must end the test on a mismatch, since the lines are read by index up to 3. Empty lines are
    // already skipped, so a final line break does not count.
    ASSERT_EQ(lines.size(), 4);
    EXPECT_TRUE(lines[0].startsWith("avutil   version:  "));
    EXPECT_TRUE(lines[2].startsWith("avformat version:  "));
    EXPECT_TRUE(lines[3].startsWith("avformat config:  "));
}

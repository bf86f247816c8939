// The real sonvela recording from a sound server, as a user would meet
// trouble: killed with SIGKILL in the middle of a take (the take on disk is
// a WAV any player opens, offered back at the next start), its sound server
// killed (the take ends, is kept, and the user is told once), a file-size
// limit that stands in for a full disk (the same), and no playback device at
// all (start-up finishes and says so once). Each test has its own home,
// temporary folder and, where it kills it, its own PulseAudio; the test is
// a second program on the display that reads the log, the files (with
// libsndfile) and the window list (xwininfo).
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QProcess>
#include <QRegularExpression>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <sndfile.h>

#include "support/ContinuousIntegration.h"
#include "support/SoundServer.h"
#include "support/SpinUntil.h"

#include <csignal>
#include <functional>
#include <sys/resource.h>
#include <unistd.h>

namespace
{

// Polls every 50 ms for at most limitMs.
bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    return pollUntil(condition, limitMs);
}

QString run(const QString& program, const QStringList& arguments, const QProcessEnvironment& env = {})
{
    QProcess process;
    if (!env.isEmpty())
        process.setProcessEnvironment(env);
    process.start(program, arguments);
    if (!process.waitForFinished(10000)) {
        process.kill();
        process.waitForFinished();
        return QString();
    }
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

// The program with a file-size limit (what a full disk does to its writes)
// set in the child between fork and exec.
class LimitedProcess : public QProcess
{
public:
    rlim_t fileSizeLimit = 0;

protected:
    void setupChildProcess() override
    {
        if (fileSizeLimit == 0)
            return;
        std::signal(SIGXFSZ, SIG_IGN);
        struct rlimit limit
        {
        };
        limit.rlim_cur = limit.rlim_max = fileSizeLimit;
        ::setrlimit(RLIMIT_FSIZE, &limit);
    }
};

struct WavOnDisk
{
    bool opens = false;
    sf_count_t frames = 0;
    int rate = 0;
    int channels = 0;
    qint64 bytes = 0;
};

WavOnDisk readWav(const QString& path)
{
    WavOnDisk wav;
    wav.bytes = QFileInfo(path).size();
    SF_INFO info{};
    SNDFILE* file = sf_open(QFile::encodeName(path).constData(), SFM_READ, &info);
    if (!file)
        return wav;
    wav.opens = true;
    wav.frames = info.frames;
    wav.rate = info.samplerate;
    wav.channels = info.channels;
    sf_close(file);
    return wav;
}

// The frames that the header's own sizes say, as a strict player reads them
// (libsndfile guesses the length of a data chunk of size 0 from the file
// size): the data chunk's size over the frame size; -1 when the RIFF size
// does not end where the data chunk ends.
qint64 framesInHeader(const QString& path, int bytesPerFrame)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return -1;
    const QByteArray bytes = file.read(4096);
    auto le32 = [&](int at) {
        return qint64(quint8(bytes[at])) | qint64(quint8(bytes[at + 1])) << 8 | qint64(quint8(bytes[at + 2])) << 16 |
               qint64(quint8(bytes[at + 3])) << 24;
    };
    if (bytes.size() < 12 || !bytes.startsWith("RIFF"))
        return -1;
    for (int at = 12; at + 8 <= bytes.size(); at += 8 + int((le32(at + 4) + 1) & ~1LL))
        if (bytes.mid(at, 4) == "data")
            return le32(4) == at + le32(at + 4) ? le32(at + 4) / bytesPerFrame : -1;
    return -1;
}

class RecordingSafetyTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        for (const char* folder : {"home", "runtime", "tmp", "config/Talvik Software"})
            QDir(scratch.path()).mkpath(folder);
        QFile::setPermissions(scratch.path() + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QSettings seeded(scratch.path() + "/config/Talvik Software/Sonvela.conf", QSettings::IniFormat);
        seeded.setValue("Settings/Install", 0);
        seeded.sync();
    }

    void TearDown() override
    {
        if (program.state() != QProcess::NotRunning) {
            program.kill();
            program.waitForFinished(5000);
        }
        stopOwnSoundServer();
    }

    QString log() const
    {
        QFile file(scratch.path() + "/data/Talvik Software/Sonvela/Sonvela.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }
    bool waitForLog(const QString& line, int limitMs) const
    {
        return waitFor([&] { return log().contains(line); }, limitMs);
    }

    QProcessEnvironment environment() const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", scratch.path() + "/home");
        env.insert("XDG_DATA_HOME", scratch.path() + "/data");
        env.insert("XDG_CONFIG_HOME", scratch.path() + "/config");
        env.insert("XDG_CACHE_HOME", scratch.path() + "/cache");
        env.insert("XDG_RUNTIME_DIR", scratch.path() + "/runtime");
        // The system temporary folder of this test only (the takes go to the
        // user's own folder in the cache).
        env.insert("TMPDIR", scratch.path() + "/tmp");
        env.insert("QT_QPA_PLATFORM", "xcb");
        if (!ownServer.isEmpty())
            env.insert("PULSE_SERVER", "unix:" + ownServer + "/native");
        return env;
    }

    void start(const QStringList& arguments, rlim_t fileSizeLimit = 0,
               const QProcessEnvironment& env = QProcessEnvironment())
    {
        program.fileSizeLimit = fileSizeLimit;
        program.setProcessEnvironment(env.isEmpty() ? environment() : env);
        program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        program.start(QStringLiteral(SONVELA_PROGRAM), arguments);
        ASSERT_TRUE(program.waitForStarted(10000));
    }

    // The take's file in the user's recording folder, or empty.
    QString recordingFile() const
    {
        QDir base(scratch.path() + "/cache/Talvik Software/Sonvela/talvik-svl-Temp");
        for (const QString& folder : base.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
            const QStringList takes = QDir(base.filePath(folder)).entryList({"recording_*.wav"}, QDir::Files);
            if (!takes.isEmpty())
                return base.filePath(folder) + "/" + takes.first();
        }
        return QString();
    }

    // Waits until the take holds at least `seconds` of 16-bit mono audio at
    // 44.1 kHz (the default input format) on disk.
    bool waitForTake(double seconds, int limitMs) const
    {
        return waitFor(
            [&] {
                const QString path = recordingFile();
                return !path.isEmpty() && QFileInfo(path).size() > 44 + qint64(seconds * 44100 * 2);
            },
            limitMs);
    }

    static int windowsNamed(const QString& title)
    {
        return run("xwininfo", {"-root", "-tree"}).count("\"" + title + "\": (\"sonvela\"");
    }

    // A PulseAudio of this test's own, which it may kill.
    bool startOwnSoundServer()
    {
        ownServer = scratch.path() + "/pulse";
        QDir().mkpath(ownServer + "/home");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", ownServer + "/home");
        env.insert("PULSE_RUNTIME_PATH", ownServer);
        env.remove("PULSE_SERVER");
        serverEnvironment = env;
        QProcess daemon;
        daemon.setProcessEnvironment(env);
        daemon.start("pulseaudio",
                     {"-D", "--exit-idle-time=-1", "-n", "--disallow-exit", "--log-target=stderr",
                      "--load=module-native-protocol-unix socket=" + ownServer + "/native auth-anonymous=1",
                      "--load=module-null-sink sink_name=nullsink", "--load=module-always-sink"});
        if (!daemon.waitForFinished(15000))
            return false;
        if (!waitFor([&] { return QFileInfo::exists(ownServer + "/pid") && QFileInfo::exists(ownServer + "/native"); },
                     10000))
            return false;
        QFile pidFile(ownServer + "/pid");
        if (!pidFile.open(QIODevice::ReadOnly))
            return false;
        serverPid = pidFile.readAll().trimmed().toLongLong();
        QProcessEnvironment client = env;
        client.insert("PULSE_SERVER", "unix:" + ownServer + "/native");
        run("pactl", {"set-default-source", "nullsink.monitor"}, client);
        return serverPid > 0;
    }
    void killOwnSoundServer()
    {
        if (serverPid > 0)
            ::kill(pid_t(serverPid), SIGKILL);
        waitFor([&] { return serverPid <= 0 || ::kill(pid_t(serverPid), 0) != 0; }, 5000);
        serverPid = 0;
    }
    void stopOwnSoundServer()
    {
        if (serverPid > 0)
            killOwnSoundServer();
    }

    QTemporaryDir scratch;
    LimitedProcess program;
    QString ownServer;
    QProcessEnvironment serverEnvironment;
    qint64 serverPid = 0;
};

TEST_F(RecordingSafetyTest, ATakeKilledMidwayIsAWavAndIsOfferedAtTheNextStart)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    start({"/record"});
    ASSERT_TRUE(waitForTake(1.5, 30000)) << log().toStdString();
    const QString take = recordingFile();
    // Audio keeps arriving; the kill comes at a moment of its own.
    QThread::msleep(300);
    program.kill();
    ASSERT_TRUE(program.waitForFinished(5000));

    const WavOnDisk wav = readWav(take);
    ASSERT_TRUE(wav.opens) << take.toStdString();
    EXPECT_EQ(wav.rate, 44100);
    EXPECT_EQ(wav.channels, 1);
    const sf_count_t written = (wav.bytes - 44) / 2;
    EXPECT_EQ(framesInHeader(take, 2), wav.frames) << "the header's own sizes are up to date";
    EXPECT_GE(wav.frames, written - 44100) << "the header lags the audio by more than a second";
    EXPECT_GE(wav.frames, 44100) << "the audio up to the last second opens";
    EXPECT_EQ(QFileInfo(QFileInfo(take).absolutePath()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup),
              QFileDevice::Permissions()) << "the take's folder is private";

    // The next start asks about it, and touches nothing while it asks.
    start({});
    ASSERT_TRUE(waitFor([] { return windowsNamed("Recover recording") == 1; }, 30000)) << log().toStdString();
    EXPECT_TRUE(log().contains("Offering the recording left behind: " + take)) << log().toStdString();
    program.kill();
    ASSERT_TRUE(program.waitForFinished(5000));
    EXPECT_EQ(readWav(take).frames, wav.frames) << "an unanswered question keeps the take";
}

TEST_F(RecordingSafetyTest, ALostSoundServerEndsTheTakeOnceAndKeepsIt)
{
    if (!startOwnSoundServer())
        SONVELA_MISSING_PREREQUISITE("a PulseAudio of the test's own did not start");
    start({"/record"});
    ASSERT_TRUE(waitForTake(1.0, 30000)) << log().toStdString();
    const QString take = recordingFile();
    QElapsedTimer sinceKill;
    killOwnSoundServer();
    sinceKill.start();

    const QString stopped = "Recording stopped: the input device or the sound server went away";
    ASSERT_TRUE(waitForLog(stopped, 15000)) << log().toStdString();
    ASSERT_TRUE(waitFor([] { return windowsNamed("Audio stopped") == 1; }, 10000)) << log().toStdString();
    // Time for a runaway stream to show itself.
    QThread::msleep(1000);
    const QString text = log();
    EXPECT_EQ(text.count(stopped), 1) << text.toStdString();
    EXPECT_LE(text.count("Recording input overflowed"), 1) << "the log is not flooded";
    EXPECT_EQ(windowsNamed("Audio stopped"), 1) << "the user is told once";

    const WavOnDisk wav = readWav(take);
    ASSERT_TRUE(wav.opens);
    EXPECT_GE(wav.frames, 44100) << "what was recorded before the loss is kept";
    // Bounded: no more than the time the take ran, with some slack.
    const double ranSeconds = sinceKill.elapsed() / 1000.0 + 30.0;
    EXPECT_LT(wav.bytes, qint64(ranSeconds * 44100 * 2)) << "the take ran away";
    EXPECT_LT(wav.frames, 44100 * 40);
    EXPECT_EQ(wav.frames, (wav.bytes - 44) / 2) << "the header counts the whole take";
    EXPECT_EQ(framesInHeader(take, 2), wav.frames);
}

TEST_F(RecordingSafetyTest, AFullDiskEndsTheTakeWithAValidWavAndAMessage)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    const rlim_t limit = 300000;
    // The sound server's shared-memory files would meet the limit too.
    QFile clientConfig(scratch.path() + "/pulse-client.conf");
    ASSERT_TRUE(clientConfig.open(QIODevice::WriteOnly));
    clientConfig.write("enable-shm = no\nenable-memfd = no\n");
    clientConfig.close();
    QProcessEnvironment env = environment();
    env.insert("PULSE_CLIENTCONFIG", clientConfig.fileName());
    start({"/record"}, limit, env);
    const QString failed = "Recording stopped: the recorded audio could not be written";
    ASSERT_TRUE(waitForLog(failed, 40000)) << log().toStdString();
    ASSERT_TRUE(waitFor([] { return windowsNamed("Audio stopped") == 1; }, 10000)) << log().toStdString();
    const QString take = recordingFile();
    const WavOnDisk wav = readWav(take);
    ASSERT_TRUE(wav.opens) << take.toStdString();
    EXPECT_LE(wav.bytes, qint64(limit));
    EXPECT_GE(wav.frames, 44100) << "what fitted is kept";
    EXPECT_EQ(wav.frames, (wav.bytes - 44) / 2) << "the header counts what was written";
    EXPECT_EQ(framesInHeader(take, 2), wav.frames);
    EXPECT_EQ(log().count(failed), 1);
}

TEST_F(RecordingSafetyTest, WithoutAPlaybackDeviceStartUpFinishesAndSaysSoOnce)
{
    // A sound server address where none answers: no input, no output.
    QProcessEnvironment env = environment();
    env.insert("PULSE_SERVER", "unix:" + scratch.path() + "/no-server/native");
    start({}, 0, env);
    ASSERT_TRUE(waitForLog("post-start-up sequence finished", 60000)) << "start-up hangs\n" << log().toStdString();
    ASSERT_TRUE(waitFor([] { return windowsNamed("Audio stopped") >= 1; }, 10000)) << log().toStdString();
    QThread::msleep(500);
    EXPECT_EQ(windowsNamed("Audio stopped"), 1) << "said once";
    EXPECT_EQ(log().count("No playback device: playback, the piano and MIDI sound are unavailable"), 1)
        << log().toStdString();
}
} // namespace

int main(int argc, char** argv)
{
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

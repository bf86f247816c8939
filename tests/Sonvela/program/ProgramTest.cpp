// The sonvela program as the shell and package scripts see it: exit
// statuses, what it prints, what it leaves in its data folder and log.
#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include "support/ContinuousIntegration.h"

#include <RtMidi.h>
#include <jack/jack.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

namespace
{

struct ProgramRun
{
    int exitCode = -1;
    bool crashed = false;
    QString out;
    QString err;
};

class ProgramTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(scratch.isValid());
        QDir(scratch.path()).mkpath("home");
        QDir(scratch.path()).mkpath("runtime");
        QFile::setPermissions(scratch.path() + "/runtime",
                              QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        // Not the first start after an installation: no welcome dialog
        // waits for an answer.
        QDir(scratch.path()).mkpath("config/Talvik Software");
        QFile store(storePath());
        ASSERT_TRUE(store.open(QIODevice::WriteOnly));
        store.write(notFirstStart);
    }

    static constexpr const char* notFirstStart = "[Settings]\nInstall=0\n";
    QString storePath() const { return scratch.path() + "/config/Talvik Software/Sonvela.conf"; }

    QProcessEnvironment environment(bool withDisplay = true) const
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("HOME", scratch.path() + "/home");
        env.insert("XDG_DATA_HOME", scratch.path() + "/data");
        env.insert("XDG_CONFIG_HOME", scratch.path() + "/config");
        env.insert("XDG_CACHE_HOME", scratch.path() + "/cache");
        env.insert("XDG_RUNTIME_DIR", scratch.path() + "/runtime");
        for (const QString& pair : extraEnvironment)
            env.insert(pair.section('=', 0, 0), pair.section('=', 1));
        if (withDisplay) {
            env.insert("QT_QPA_PLATFORM", "offscreen");
        } else {
            env.remove("QT_QPA_PLATFORM");
            env.remove("DISPLAY");
            env.remove("WAYLAND_DISPLAY");
        }
        return env;
    }

    // A run that shows the main window is closed by SIGTERM once its
    // post-start-up sequence finished, as a desktop session would end it.
    ProgramRun run(const QStringList& arguments, bool withDisplay = true,
                   const QString& workingDirectory = QString()) const
    {
        // The last run's log must not be taken for this one's.
        const bool endsByItself = std::any_of(arguments.begin(), arguments.end(), [](const QString& word) {
            return word == "/verify" || word == "/install" || word == "--help" || word.startsWith("--crash");
        });
        if (!endsByItself)
            QFile::remove(dataFolder() + "Sonvela.log");
        QProcess process;
        process.setProcessEnvironment(environment(withDisplay));
        if (!workingDirectory.isEmpty())
            process.setWorkingDirectory(workingDirectory);
        process.start(QStringLiteral(SONVELA_PROGRAM), arguments);
        ProgramRun result;
        QElapsedTimer clock;
        clock.start();
        bool terminated = false;
        while (!process.waitForFinished(50) && clock.elapsed() < 120000) {
            if (!terminated && log().contains("post-start-up sequence finished")) {
                process.terminate();
                terminated = true;
            }
        }
        if (process.state() != QProcess::NotRunning) {
            process.kill();
            process.waitForFinished();
            result.crashed = true;
            return result;
        }
        result.crashed = process.exitStatus() != QProcess::NormalExit;
        result.exitCode = process.exitCode();
        result.out = QString::fromLocal8Bit(process.readAllStandardOutput());
        result.err = QString::fromLocal8Bit(process.readAllStandardError());
        return result;
    }

    QString dataFolder() const { return scratch.path() + "/data/Talvik Software/Sonvela/"; }
    QString log() const
    {
        QFile file(dataFolder() + "Sonvela.log");
        return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
    }

    // A 0.1 s mono 16-bit WAV of a square wave.
    static bool writeWav(const QString& path)
    {
        const quint32 rate = 8000, frames = 800, dataBytes = frames * 2;
        QByteArray bytes;
        auto put32 = [&](quint32 value) {
            for (int i = 0; i < 4; ++i)
                bytes.append(char((value >> (8 * i)) & 0xff));
        };
        auto put16 = [&](quint16 value) {
            bytes.append(char(value & 0xff));
            bytes.append(char(value >> 8));
        };
        bytes.append("RIFF");
        put32(36 + dataBytes);
        bytes.append("WAVEfmt ");
        put32(16);
        put16(1);
        put16(1);
        put32(rate);
        put32(rate * 2);
        put16(2);
        put16(16);
        bytes.append("data");
        put32(dataBytes);
        for (quint32 i = 0; i < frames; ++i)
            put16(quint16(i % 40 < 20 ? 6000 : -6000));
        QFile file(path);
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
    }

    QTemporaryDir scratch;
    QStringList extraEnvironment; // "NAME=value" for the program's runs
};

TEST_F(ProgramTest, HelpListsTheVisibleOptionsOnly)
{
    const ProgramRun help = run({"--help"});
    ASSERT_FALSE(help.crashed);
    EXPECT_EQ(help.exitCode, 0);
    for (const char* shown : {"Sonvela 5.4.2.5435", "Displays this help.", "--safemode", "Start in safe mode.",
                              "--record", "--loop <seconds>", "file(s)"})
        EXPECT_TRUE(help.out.contains(shown)) << shown << "\n" << help.out.toStdString();
    for (const char* hidden : {"--crash", "--init", "forceUpdate", "Generate sample files."})
        EXPECT_FALSE(help.out.contains(hidden)) << hidden;
    // The help ends the process before the settings are touched.
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "UserSettings.sv"));

    // Asked together with the crash report, the help wins.
    const ProgramRun both = run({"--crash", "--help"});
    ASSERT_FALSE(both.crashed);
    EXPECT_EQ(both.exitCode, 0);
    EXPECT_TRUE(both.out.contains("Displays this help."));
}

TEST_F(ProgramTest, BadOptionsEndWithTheParsersMessage)
{
    const struct
    {
        QStringList arguments;
        const char* message;
    } cases[] = {
        {{"--nonsense"}, "Unknown option 'nonsense'"},
        {{"--loop"}, "Missing value after '--loop'"},
        {{"-x", "--help"}, "Unknown option 'x'"},
    };
    for (const auto& entry : cases) {
        const ProgramRun bad = run(entry.arguments);
        ASSERT_FALSE(bad.crashed) << entry.message;
        EXPECT_NE(bad.exitCode, 0) << entry.message;
        EXPECT_TRUE(bad.err.contains(entry.message)) << bad.err.toStdString();
    }
}

TEST_F(ProgramTest, NeedsNoDisplayForHelpAndInstallation)
{
    const ProgramRun help = run({"--help"}, false);
    ASSERT_FALSE(help.crashed) << help.err.toStdString();
    EXPECT_EQ(help.exitCode, 0) << help.err.toStdString();
    EXPECT_TRUE(help.out.contains("Displays this help."));

    const ProgramRun install = run({"/install"}, false);
    ASSERT_FALSE(install.crashed) << install.err.toStdString();
    EXPECT_EQ(install.exitCode, 0) << install.err.toStdString();
}

TEST_F(ProgramTest, InstallWritesTheSampleFilesAndSucceeds)
{
    const ProgramRun install = run({"/install", "/safemode"});
    ASSERT_FALSE(install.crashed);
    EXPECT_EQ(install.exitCode, 0) << install.err.toStdString();
    const QStringList samples = QDir(dataFolder() + "Sample_Files").entryList(QDir::Files);
    EXPECT_EQ(samples.size(), 3) << samples.join(", ").toStdString();
    EXPECT_TRUE(log().contains("exit 5 231158"));
    // Safe mode is not looked at, and no engine is made.
    EXPECT_FALSE(log().contains("Starting in Safe Mode."));
    EXPECT_FALSE(log().contains("AppEngine created"));

    // A sample folder that cannot be made: the installation fails.
    QDir(dataFolder() + "Sample_Files").removeRecursively();
    QFile blocker(dataFolder() + "Sample_Files");
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const ProgramRun blocked = run({"/install"});
    ASSERT_FALSE(blocked.crashed);
    EXPECT_NE(blocked.exitCode, 0);
}

TEST_F(ProgramTest, VerifyEndsWithoutAnEngine)
{
    const ProgramRun verify = run({"/verify"});
    ASSERT_FALSE(verify.crashed) << verify.err.toStdString();
    EXPECT_EQ(verify.exitCode, 0);
    EXPECT_FALSE(log().contains("AppEngine created"));
    EXPECT_FALSE(QFileInfo::exists(dataFolder() + "UserSettings.sv"));
}

TEST_F(ProgramTest, LogHeaderNamesTheVersionAndEveryArgument)
{
    const ProgramRun verify = run({"/verify", "some file.wav"});
    ASSERT_FALSE(verify.crashed);
    const QString text = log();
    for (const QString& line : {QString("(Message) Program started"), QString("(Message) running Sonvela 5.4.2.5435"),
                                QString("(Message) ### Command Line Arguments: ###"), QString("(Message) argc: 3"),
                                QString("(Message) 0: ") + QStringLiteral(SONVELA_PROGRAM),
                                QString("(Message) 1: /verify"), QString("(Message) 2: some file.wav")})
        EXPECT_TRUE(text.contains(line)) << line.toStdString() << "\n" << text.left(600).toStdString();
}

TEST_F(ProgramTest, CrashContinuesTheLogAndEndsAfterTheOffer)
{
    ASSERT_FALSE(run({"/verify"}).crashed);
    const int firstStarts = log().count("Program started");
    ASSERT_EQ(firstStarts, 1);

    const ProgramRun crash = run({"--crash"});
    ASSERT_FALSE(crash.crashed);
    EXPECT_EQ(crash.exitCode, 0);
    EXPECT_EQ(log().count("Program started"), 2);
    EXPECT_FALSE(log().contains("AppEngine created"));

    // A restart after a crash that finds no report ends with 0 as well.
    const ProgramRun restarted = run({"--crash", "--crash-signal=011"});
    ASSERT_FALSE(restarted.crashed);
    EXPECT_EQ(restarted.exitCode, 0);
    EXPECT_EQ(log().count("Program started"), 3);

    // Without it the log starts anew; the previous one is kept beside it.
    ASSERT_FALSE(run({"/verify"}).crashed);
    EXPECT_EQ(log().count("Program started"), 1);
    QFile previous(dataFolder() + "Sonvela.1.log");
    ASSERT_TRUE(previous.open(QIODevice::ReadOnly));
    EXPECT_EQ(QString::fromUtf8(previous.readAll()).count("Program started"), 3);
}

TEST_F(ProgramTest, NormalStartInitialisesAndShutsDownInOrder)
{
    const ProgramRun start = run({});
    ASSERT_FALSE(start.crashed) << start.err.toStdString();
    EXPECT_EQ(start.exitCode, 0) << start.err.toStdString();
    const QString text = log();
    int position = 0;
    for (const char* step : {"argc: 1", "AppEngine created", "System Info:", "libsndfile version: ",
                             "Using local soundfont path", "initialized AppEngine", "completed initialization",
                             "AppEngine: begin shutdown", "AppEngine: finished shutdown"}) {
        const int found = text.indexOf(step, position);
        EXPECT_GE(found, 0) << step << "\n" << text.toStdString();
        if (found >= 0)
            position = found;
    }
    // The first exit creates the user settings file.
    EXPECT_TRUE(QFileInfo(dataFolder() + "UserSettings.sv").isFile());
    // Crash catching is on: its private report folder stands.
    const QFileInfo reports(dataFolder() + "CrashReports");
    EXPECT_TRUE(reports.isDir());
    EXPECT_EQ(reports.permissions() & (QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup |
                                       QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther),
              QFileDevice::Permissions());
}

TEST_F(ProgramTest, SafeModeSkipsTheSystemReport)
{
    // A stored German choice: a normal start installs its catalogue, safe
    // mode starts in the system's language.
    QFile store(storePath());
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(notFirstStart) + "[application]\nlanguage=2\n");
    store.close();
    const ProgramRun german = run({});
    ASSERT_FALSE(german.crashed);
    EXPECT_TRUE(log().contains("Installing translation")) << log().toStdString();

    for (const char* word : {"--safemode", "/safemode"}) {
        const ProgramRun safe = run({word});
        ASSERT_FALSE(safe.crashed) << word;
        EXPECT_EQ(safe.exitCode, 0) << word << safe.err.toStdString();
        EXPECT_TRUE(safe.out.contains("Starting in Safe Mode.")) << word;
        EXPECT_TRUE(log().contains("skipping log sysinfo")) << word;
        EXPECT_FALSE(log().contains("System Info:")) << word;
        EXPECT_FALSE(log().contains("Installing translation")) << word;
    }
    // The short form passes the parser and changes nothing.
    const ProgramRun shortForm = run({"-s"});
    ASSERT_FALSE(shortForm.crashed);
    EXPECT_EQ(shortForm.exitCode, 0);
    EXPECT_FALSE(shortForm.out.contains("Starting in Safe Mode."));
    EXPECT_TRUE(log().contains("System Info:"));
}

// A file named on the command line opens from the folder the program was
// started in, and the stored session is neither opened nor read.
TEST_F(ProgramTest, CommandLineFileOpensFromTheStartFolder)
{
    const QString folder = scratch.path() + "/takes";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(writeWav(folder + "/take.wav"));
    ASSERT_TRUE(writeWav(scratch.path() + "/last.wav"));
    QFile store(storePath());
    ASSERT_TRUE(store.open(QIODevice::WriteOnly));
    store.write(QByteArray(notFirstStart) + "[mainwindow]\nsessionFiles=" + QFile::encodeName(scratch.path()) +
                "/last.wav\n");
    store.close();

    const ProgramRun started = run({"take.wav"}, true, folder);
    ASSERT_FALSE(started.crashed) << started.err.toStdString();
    EXPECT_EQ(started.exitCode, 0);
    const QString text = log();
    EXPECT_TRUE(text.contains("Closing file take.wav")) << text.toStdString();
    EXPECT_FALSE(text.contains("last.wav")) << text.toStdString();
    EXPECT_FALSE(text.contains("reopenSessionFiles")) << text.toStdString();
}

// A MIDI system the program's RtMidi clients can reach: the ALSA sequencer
// where the machine has one, else a private JACK server on its dummy back end
// (no sound card needed). Its name is private, so parallel runs never meet.
class MidiSystem
{
public:
    ~MidiSystem()
    {
        outputs.clear();
        inputs.clear();
        if (jack.state() != QProcess::NotRunning) {
            jack.terminate();
            if (!jack.waitForFinished(5000)) {
                jack.kill();
                jack.waitForFinished(5000);
            }
        }
    }

    // Empty when ready, else what the machine lacks.
    QString start(const QString& serverName)
    {
        if (QFileInfo::exists("/dev/snd/seq")) {
            api = RtMidi::LINUX_ALSA;
            return QString();
        }
        api = RtMidi::UNIX_JACK;
        qputenv("JACK_DEFAULT_SERVER", serverName.toUtf8());
        jack.setProcessChannelMode(QProcess::MergedChannels);
        jack.start("jackd", {"--no-realtime", "-d", "dummy", "-r", "48000", "-p", "256"});
        if (!jack.waitForStarted(5000))
            return "no ALSA sequencer (/dev/snd/seq) and no JACK server (jackd) to start";
        // The server answers clients within a second; it is asked every 20 ms.
        QElapsedTimer clock;
        clock.start();
        while (clock.elapsed() < 10000 && jack.state() == QProcess::Running) {
            if (jack_client_t* probe = jack_client_open("sonvela-probe", JackNoStartServer, nullptr)) {
                jack_client_close(probe);
                return QString();
            }
            jack.waitForFinished(20);
        }
        return "the JACK dummy server did not start: " + QString::fromLocal8Bit(jack.readAll());
    }

    // A port other programs send to (listed as a MIDI output of the program)
    // or receive from (listed as a MIDI input).
    void addPorts(const std::string& synthesizer, const std::string& keyboard)
    {
        auto in = std::make_unique<RtMidiIn>(api, "Sonvela Test Synth");
        in->openVirtualPort(synthesizer);
        auto out = std::make_unique<RtMidiOut>(api, "Sonvela Test Keyboard");
        out->openVirtualPort(keyboard);
        inputs.push_back(std::move(in));
        outputs.push_back(std::move(out));
    }

private:
    RtMidi::Api api = RtMidi::UNSPECIFIED;
    QProcess jack;
    std::vector<std::unique_ptr<RtMidiIn>> inputs;
    std::vector<std::unique_ptr<RtMidiOut>> outputs;
};

// The log's device report of the last run, one list per heading.
QStringList reportList(const QString& log, const QString& heading, const QString& next)
{
    const int start = log.indexOf(heading + ":\n");
    if (start < 0)
        return {};
    const int from = start + heading.size() + 2;
    const int end = log.indexOf(next + ":\n", from);
    return log.mid(from, end < 0 ? -1 : end - from).split('\n', Qt::SkipEmptyParts);
}

// The program's MIDI lists (the options sheet's MIDI output and keyboard
// input choices) hold the ports of the running MIDI system.
TEST_F(ProgramTest, MidiPortsOfTheSystemAreListed)
{
    MidiSystem midi;
    const QString serverName = QStringLiteral("sonvela-test-%1").arg(QCoreApplication::applicationPid());
    const QString lacking = midi.start(serverName);
    if (!lacking.isEmpty())
        SONVELA_MISSING_PREREQUISITE(lacking.toStdString());
    extraEnvironment << "JACK_DEFAULT_SERVER=" + serverName;
    midi.addPorts("test synth in", "test keys out");

    const ProgramRun started = run({});
    ASSERT_FALSE(started.crashed) << started.err.toStdString();
    EXPECT_EQ(started.exitCode, 0) << started.err.toStdString();
    const QString text = log();
    const QStringList outputs = reportList(text, "Midiout Devices", "Midiin Devices");
    const QStringList inputs = reportList(text, "Midiin Devices", "\nDevices for RtAudio");
    auto holds = [](const QStringList& list, const QString& port) {
        return std::any_of(list.begin(), list.end(), [&](const QString& entry) { return entry.contains(port); });
    };
    EXPECT_TRUE(holds(outputs, "test synth in")) << outputs.join(" | ").toStdString();
    EXPECT_TRUE(holds(inputs, "test keys out")) << inputs.join(" | ").toStdString();
    // The program's own clients list no port of their own.
    EXPECT_FALSE(holds(outputs, "test keys out")) << outputs.join(" | ").toStdString();
}

// The "Tone Generator" input, chosen in the stored settings, gets its
// recorder: the level meter and Record follow the generator's output.
TEST_F(ProgramTest, ToneGeneratorInputHasItsRecorder)
{
    ASSERT_TRUE(QDir().mkpath(dataFolder()));
    QFile settings(dataFolder() + "UserSettings.sv");
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Sonvela releaseVersion=\"7\">"
                   "<DeviceOptions inputDevice=\"Tone Generator\" inputSamplingRate2=\"44100\" "
                   "waveGeneratorSamplingRate2=\"44100\"/></Sonvela>\n");
    settings.close();
    const ProgramRun started = run({});
    ASSERT_FALSE(started.crashed) << started.err.toStdString();
    const QString text = log();
    EXPECT_TRUE(text.contains("Creating ToneGeneratorRecorder")) << text.toStdString();
    EXPECT_FALSE(text.contains("No tone generator recorder is available")) << text.toStdString();
}

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

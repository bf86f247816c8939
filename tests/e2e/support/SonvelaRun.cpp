/*
 * Runs the program under test as a child process in scratch folders of its own and watches it from
 * outside. launch() sets up the environment and starts the process, start() adds the waits for the
 * window and the log, and the window and picture functions then ask xdotool and xwininfo what the
 * display shows. Most of them go through windowId(), which remembers the main window's id between
 * calls. Settings are seeded before the run that should read them. The functions at the end write
 * WAV files for the tests to use as sound.
 */
#include "e2e/support/SonvelaRun.h"

#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"

#include <QDataStream>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QRegularExpression>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>

#include <algorithm>
#include <cmath>

namespace e2e
{

// The folder is held by a shared pointer, so a second instance made from this run can use it too,
// and it is removed when the last of them is gone.
SonvelaRun::SonvelaRun() : scratch(std::make_shared<QTemporaryDir>(Desktop::scratchPath() + "/run.XXXXXX"))
{
    for (const char* folder : {"home", "runtime", "config/Talvik Software", "data", "cache"})
        QDir(scratch->path()).mkpath(folder);
    // The XDG specification wants the runtime folder open to its owner alone.
    QFile::setPermissions(scratch->path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    // Not the first start: no welcome dialog over the window.
    seedStore("Settings/Install", 0);
}

// A second instance over the same home, settings and data. Nothing is seeded again, so it sees
// what the first one left, and a log name of its own keeps the two logs apart.
SonvelaRun::SonvelaRun(const SonvelaRun& first, int instance)
    : scratch(first.scratch), logName(QStringLiteral("Sonvela-%1.log").arg(instance))
{
}

// Asks politely first and kills after 5 seconds. The body runs before the members are destroyed,
// so the program gets its chance to end before its scratch folder goes.
SonvelaRun::~SonvelaRun()
{
    if (program.state() != QProcess::NotRunning)
    {
        program.terminate();
        if (!program.waitForFinished(5000))
        {
            program.kill();
            program.waitForFinished(3000);
        }
    }
}

QString SonvelaRun::home() const
{
    return scratch->path() + "/home";
}

// Ends in a slash, so callers append a file name directly.
QString SonvelaRun::dataFolder() const
{
    return scratch->path() + "/data/Talvik Software/Sonvela/";
}

QString SonvelaRun::settingsStorePath() const
{
    return scratch->path() + "/config/Talvik Software/Sonvela.conf";
}

QString SonvelaRun::userSettingsPath() const
{
    return dataFolder() + "UserSettings.sv";
}

// The part of the key before the slash becomes the section of the INI file. sync() puts the value
// on disk at once, for a program started afterwards to read.
void SonvelaRun::seedStore(const QString& key, const QVariant& value)
{
    QSettings store(settingsStorePath(), QSettings::IniFormat);
    store.setValue(key, value);
    store.sync();
}

// Only starts the process; true says nothing about a window yet, which is what start() waits for.
// Use it alone where no main window is expected.
bool SonvelaRun::launch(const QStringList& arguments, QString* why)
{
    QProcessEnvironment env = Desktop::environment();
    // Home and the XDG folders all point into the scratch folder, so the run neither reads nor
    // changes the settings of the user who runs the tests.
    env.insert("HOME", home());
    env.insert("XDG_DATA_HOME", scratch->path() + "/data");
    env.insert("XDG_CONFIG_HOME", scratch->path() + "/config");
    env.insert("XDG_CACHE_HOME", scratch->path() + "/cache");
    env.insert("XDG_RUNTIME_DIR", scratch->path() + "/runtime");
    env.insert("QT_QPA_PLATFORM", "xcb");
    // Inserted last, so a test's own values win over the ones above.
    for (const QString& key : extraEnvironment.keys())
        env.insert(key, extraEnvironment.value(key));
    // A second run must not take the first run's log for its own.
    QFile::remove(dataFolder() + logName);
    program.setProcessEnvironment(env);
    program.setWorkingDirectory(home());
    // Error output appears among the test's own messages, while standard output goes to a file in
    // the scratch folder.
    program.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    program.setStandardOutputFile(scratch->path() + "/stdout.txt");
    // SONVELA_E2E_PROGRAM runs the suite against another build of the
    // program (an older one, to see a test fail without its mend).
    program.start(qEnvironmentVariable("SONVELA_E2E_PROGRAM", QStringLiteral(SONVELA_PROGRAM)), arguments);
    if (!program.waitForStarted(10000))
    {
        if (why)
            *why = "the program did not start";
        return false;
    }
    return true;
}

// The state is asked first because waitForFinished() answers false for a process that has already
// ended.
bool SonvelaRun::waitForExit(int limitMs)
{
    return program.state() == QProcess::NotRunning || program.waitForFinished(limitMs);
}

// The limit applies to the window and to the log line separately, so a slow start may take about
// twice limitMs before it is given up.
bool SonvelaRun::start(const QStringList& arguments, QString* why, int limitMs)
{
    if (!launch(arguments, why))
        return false;
    // An id remembered from an earlier launch must not pass for this one's window.
    mainWindow.clear();
    // The wait also ends when the program exits, so that a crash is reported at once and not after
    // the whole limit; the checks behind it tell the two outcomes apart.
    if (!waitFor([&] { return !windowId().isEmpty() || program.state() == QProcess::NotRunning; }, limitMs)
        || mainWindow.isEmpty() || program.state() == QProcess::NotRunning)
    {
        if (why) {
            *why = "no main window appeared";
            if (program.state() == QProcess::NotRunning)
                *why += program.exitStatus() == QProcess::CrashExit
                            ? QStringLiteral(": the program crashed (%1)").arg(program.errorString())
                            : QStringLiteral(": the program ended with exit code %1").arg(program.exitCode());
            *why += "\n" + log();
        }
        return false;
    }
    // launch() removed the old log, so this line can only come from the present run.
    if (!waitForLog("post-start-up sequence finished", limitMs))
    {
        if (why)
            *why = "the start-up did not finish\n" + log();
        return false;
    }
    // The window connects its actions in an event queued at the end of the
    // start-up; a user's first key comes later than that, and so do ours.
    const QElapsedTimer started = [] { QElapsedTimer t; t.start(); return t; }();
    // Waiting through waitFor() and not with a plain sleep lets the test's own events run
    // meanwhile; 2000 is just an upper bound.
    waitFor([&] { return started.elapsed() > 700; }, 2000);
    return true;
}

// Lets the program write its own settings file in a first run, ends it and edits the text, so the
// tests need not know the whole format. On success the program is stopped, and the caller starts
// it again to use the new values.
bool SonvelaRun::seedUserSettings(const std::vector<std::pair<QString, QString>>& replacements, QString* why)
{
    if (!start({}, why))
        return false;
    if (!terminate())
    {
        if (why)
            *why = "the first run did not end on SIGTERM";
        return false;
    }
    QFile file(userSettingsPath());
    if (!file.open(QIODevice::ReadOnly))
    {
        if (why)
            *why = "no " + userSettingsPath() + " after the first run";
        return false;
    }
    // The settings file is UTF-16 with a byte-order mark, or UTF-8.
    const QByteArray bytes = file.readAll();
    file.close();
    const bool wide = bytes.startsWith("\xff\xfe");
    // The two bytes of the mark are skipped and the rest is counted in 16-bit units: a file of 10
    // bytes holds (10 - 2) / 2 = 4.
    QString text = wide ? QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2)
                        : QString::fromUtf8(bytes);
    for (const auto& [from, to] : replacements)
    {
        // A text that is not found is an error, as the test would otherwise run with unchanged
        // settings. Nothing has been written by then, so the file stays as it was.
        if (!text.contains(from))
        {
            if (why)
                *why = "the stored settings hold no " + from;
            return false;
        }
        // Replaces each occurrence, and later pairs work on the result of the earlier ones, so
        // their order can matter.
        text.replace(from, to);
    }
    QByteArray written;
    if (wide)
    {
        // The mark was cut off when reading and has to be put back, so that the file keeps the
        // encoding it had.
        written = QByteArray("\xff\xfe", 2);
        written.append(reinterpret_cast<const char*>(text.utf16()), text.size() * 2);
    }
    else
    {
        written = text.toUtf8();
    }
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(written) != written.size())
    {
        if (why)
            *why = "cannot write " + userSettingsPath();
        return false;
    }
    return true;
}

bool SonvelaRun::isRunning() const
{
    return program.state() == QProcess::Running;
}

// False when the program is still running after the limit, which leaves it running, and also when
// it had ended before the call.
bool SonvelaRun::terminate(int limitMs)
{
    program.terminate();
    return program.waitForFinished(limitMs);
}

// The program cannot catch this, so it saves and cleans up nothing, as in a crash.
void SonvelaRun::kill()
{
    program.kill();
    program.waitForFinished(5000);
}

int SonvelaRun::exitCode() const
{
    return program.exitCode();
}

QString SonvelaRun::log() const
{
    // A file that is not there yet reads as an empty text, so waitForLog() can poll from the
    // moment of the launch.
    QFile file(dataFolder() + logName);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

bool SonvelaRun::waitForLog(const QString& line, int limitMs) const
{
    return waitFor([&] { return log().contains(line); }, limitMs);
}

// Asks the display anew on each call and so costs one or two xdotool runs. Empty while no main
// window is shown.
QString SonvelaRun::windowId() const
{
    const QString pid = QString::number(program.processId());
    // The program's visible top-level window whose name ends in " - Sonvela"
    // (" – Sonvela" in German: one to three bytes that are no letters
    // between the blanks, as xdotool may match bytes), or the one found so
    // before while it is still shown.
    const QStringList ids =
        Desktop::run("xdotool", {"search", "--onlyvisible", "--pid", pid, "--name", " [^ a-zA-Z0-9]{1,3} Sonvela$"})
            .split('\n', Qt::SkipEmptyParts);
    if (!ids.isEmpty()) {
        // Remembered for the fallback below and for start(), which checks it after its wait.
        mainWindow = ids.first().trimmed();
        return mainWindow;
    }
    if (mainWindow.isEmpty())
        return QString();
    // The title may be the bare program name for a while, but the analysis surface has that name
    // too. So a window found this way counts only if its id was recognised before by the full
    // title.
    const QStringList shown =
        Desktop::run("xdotool", {"search", "--onlyvisible", "--pid", pid, "--name", "^Sonvela$"})
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& id : shown)
        if (id.trimmed() == mainWindow)
            return mainWindow;
    return QString();
}

QString SonvelaRun::windowTitle() const
{
    const QString id = windowId();
    return id.isEmpty() ? QString() : Desktop::run("xdotool", {"getwindowname", id}).trimmed();
}

namespace
{
// Reads the KEY=value lines of xdotool's shell output and passes over keys it does not know. X=10,
// Y=20, WIDTH=800, HEIGHT=600 give QRect(10, 20, 800, 600). If the tool fails, the text is empty,
// the size stays 0 and the answer is a null rectangle.
QRect geometryOf(const QString& id)
{
    const QString text = Desktop::run("xdotool", {"getwindowgeometry", "--shell", id});
    QRect rect;
    int x = 0, y = 0, w = 0, h = 0;
    for (const QString& line : text.split('\n', Qt::SkipEmptyParts))
    {
        const QStringList pair = line.split('=');
        if (pair.size() != 2)
            continue;
        const int value = pair[1].toInt();
        if (pair[0] == "X")
            x = value;
        else if (pair[0] == "Y")
            y = value;
        else if (pair[0] == "WIDTH")
            w = value;
        else if (pair[0] == "HEIGHT")
            h = value;
    }
    return w > 0 && h > 0 ? QRect(x, y, w, h) : QRect();
}
} // namespace

QRect SonvelaRun::windowRect() const
{
    const QString id = windowId();
    return id.isEmpty() ? QRect() : geometryOf(id);
}

QRect SonvelaRun::analysisRect() const
{
    const QString id = windowId();
    if (id.isEmpty())
        return QRect();
    // xwininfo's tree lines end in "WxH+x+y  +absx+absy"; the analysis
    // surface is the largest mapped child window.
    const QString tree = Desktop::run("xwininfo", {"-id", id, "-tree"});
    // Groups 1 and 2 are the size, 3 and 4 the place within the parent, 5 and 6 the place on the
    // screen. A line ending in "800x600+0+40  +100+140" becomes QRect(100, 140, 800, 600).
    const QRegularExpression line(R"((\d+)x(\d+)\+(-?\d+)\+(-?\d+)\s+\+(-?\d+)\+(-?\d+)\s*$)",
                                  QRegularExpression::MultilineOption);
    QRect best;
    const QRect window = windowRect();
    auto it = line.globalMatch(tree);
    while (it.hasNext())
    {
        const auto m = it.next();
        const QRect r(m.captured(5).toInt(), m.captured(6).toInt(), m.captured(1).toInt(), m.captured(2).toInt());
        // Leaves out the window itself and whatever has its area or more, so that only a smaller
        // child can be chosen.
        if (r == window || r.width() * r.height() >= window.width() * window.height())
            continue;
        if (r.width() * r.height() > best.width() * best.height())
            best = r;
    }
    // Cut to the size of the test screen, so that a window reaching over its edge gives only the
    // part that can be grabbed.
    return best.intersected(QRect(0, 0, 1920, 1080));
}

// The title must match in full. When the time runs out the result has an empty id, which callers
// have to check; if several windows share the title, the last one listed is taken.
SonvelaRun::TopWindow SonvelaRun::waitForWindow(const QString& title, int limitMs) const
{
    TopWindow found;
    waitFor(
        [&] {
            for (const auto& w : otherWindows())
                if (w.title == title)
                    found = w;
            return !found.id.isEmpty();
        },
        limitMs);
    return found;
}

// Looks at the visible windows of this process except the main one. Each one found costs two more
// xdotool runs, for its title and its geometry.
std::vector<SonvelaRun::TopWindow> SonvelaRun::otherWindows() const
{
    std::vector<TopWindow> found;
    const QString main = windowId();
    const QStringList ids =
        Desktop::run("xdotool", {"search", "--onlyvisible", "--pid", QString::number(program.processId()), "--name", ""})
            .split('\n', Qt::SkipEmptyParts);
    for (const QString& raw : ids)
    {
        const QString id = raw.trimmed();
        if (id == main)
            continue;
        TopWindow w{id, Desktop::run("xdotool", {"getwindowname", id}).trimmed(), geometryOf(id)};
        // The analysis surface is a native child window named "Sonvela";
        // Qt's helper windows are tiny.
        if (w.rect.width() > 20 && w.rect.height() > 20 && !w.title.isEmpty() && w.title != "Sonvela")
            found.push_back(w);
    }
    return found;
}

// A null picture when the surface is not found, which settledAnalysis() counts as not settled.
QImage SonvelaRun::grabAnalysis() const
{
    const QRect area = analysisRect();
    return area.isEmpty() ? QImage() : Desktop::grab(area);
}

QImage SonvelaRun::settledAnalysis(int limitMs) const
{
    // Settled: unchanged over three looks 300 ms apart; the analysis
    // delivers its columns in steps, and one quiet moment between two steps
    // on a loaded machine is not the end.
    QImage picture = grabAnalysis();
    int alike = 0;
    waitFor(
        [&] {
            QThread::msleep(300);
            const QImage next = grabAnalysis();
            // The comparison uses the default tolerance and grid of changedPixels(): a channel
            // going from 100 to 124 still counts as the same, 125 does not. A missing picture or a
            // new size starts the count again.
            const bool same = !next.isNull() && next.size() == picture.size() && changedPixels(picture, next) == 0;
            alike = same ? alike + 1 : 0;
            // Each look is compared with the one just before it, not with the first, so slow
            // drawing can settle once it stops.
            picture = next;
            return alike >= 3;
        },
        limitMs);
    // When the limit runs out first, this is the last picture taken, settled or not.
    return picture;
}

// With --sync xdotool waits until the window has the focus, so keys sent afterwards go there.
void SonvelaRun::focusWindow(const QString& id)
{
    Desktop::run("xdotool", {"windowfocus", "--sync", id});
}

void SonvelaRun::focusMainWindow() const
{
    const QRect window = windowRect();
    if (window.isEmpty())
        return;
    // The window's bottom-left corner is the status bar: a click there
    // changes nothing; the keyboard goes to the window itself, not to the
    // analysis surface (a native child that keys would not reach the
    // window's shortcuts through).
    Desktop::click(QPoint(window.left() + 8, window.bottom() - 4));
    // Has to follow the click, since the click may itself move the focus.
    focusWindow(windowId());
    QThread::msleep(100);
}

namespace
{
// Takes samples from -1 to 1 and writes 16-bit mono PCM, two bytes a sample, little-endian as WAV
// demands whatever the host's byte order.
bool writeWav(const QString& path, const std::vector<double>& samples, int sampleRate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    const quint32 dataBytes = quint32(samples.size() * 2);
    out.writeRawData("RIFF", 4);
    out << quint32(36 + dataBytes);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(sampleRate) << quint32(sampleRate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << dataBytes;
    // Values out of range are clipped, as they would wrap round in 16 bits: 1.2 would become 39320
    // and be stored as -26216, a loud crack in the sound.
    for (double s : samples)
        out << qint16(std::lrint(std::max(-1.0, std::min(1.0, s)) * 32767.0));
    return out.status() == QDataStream::Ok && file.error() == QFile::NoError;
}
} // namespace

bool writeSungTone(const QString& path, double seconds, double f0, double vibratoCents, double vibratoRate,
                   int sampleRate)
{
    const std::size_t count = std::size_t(seconds * sampleRate);
    std::vector<double> samples(count);
    double phase = 0.0;
    const double twoPi = 2.0 * M_PI;
    for (std::size_t i = 0; i < count; ++i)
    {
        const double t = double(i) / sampleRate;
        // Cents are hundredths of a semitone, so 100 cents swing the pitch by a factor of
        // 2^(1/12), about 1.059: an f0 of 440 moves between about 415 and 466 Hz.
        const double f = f0 * std::pow(2.0, vibratoCents / 1200.0 * std::sin(twoPi * vibratoRate * t));
        // The phase is summed up step by step because the frequency changes; sin(2 pi f t) with a
        // varying f would add jumps in pitch that grow with t.
        phase += twoPi * f / sampleRate;
        double v = 0.0;
        // Harmonics from half the sample rate upwards are left out, as they would fold back to
        // false lower tones. At 44100 and f = 5000 the loop ends after h = 4, which is 20000 Hz.
        for (int h = 1; h <= 12 && h * f < sampleRate / 2.0; ++h)
            v += std::sin(phase * h) / h;
        // A short fade in and out keeps the ends free of clicks.
        const double edge = std::min({1.0, t / 0.02, (seconds - t) / 0.02});
        // The sum of these sines stays under 1.86, so the peak is about 0.65 and the clipping in
        // writeWav() does not touch the tone.
        samples[i] = 0.35 * v * edge;
    }
    return writeWav(path, samples, sampleRate);
}

// Half of full scale and no fade at the ends, so the level is the same from the first period to
// the last.
bool writeSine(const QString& path, double seconds, double frequency, int sampleRate)
{
    const std::size_t count = std::size_t(seconds * sampleRate);
    std::vector<double> samples(count);
    for (std::size_t i = 0; i < count; ++i)
        samples[i] = 0.5 * std::sin(2.0 * M_PI * frequency * double(i) / sampleRate);
    return writeWav(path, samples, sampleRate);
}

// For signals a test builds itself; samples beyond -1 and 1 are clipped by writeWav().
bool writeSamples(const QString& path, const std::vector<double>& samples, int sampleRate)
{
    return writeWav(path, samples, sampleRate);
}

} // namespace e2e

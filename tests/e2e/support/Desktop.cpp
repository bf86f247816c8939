/*
 * Gives the end-to-end tests a desktop of their own: an Xvfb display and a PulseAudio server with
 * a null sink, its files kept in one scratch folder. Desktop::start() brings these up and must
 * succeed before the rest is used, because the sound paths, and with them the environment of each
 * helper program, are built from that folder. Mouse and keyboard input goes out through xdotool,
 * sound through paplay and pactl, while pictures are taken over Qt's own connection to the
 * display. A single State object is shared by all of it, and Desktop::stop() takes it down again.
 */
#include "e2e/support/Desktop.h"
#include "support/SpinUntil.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPixmap>
#include <QProcess>
#include <QScreen>
#include <QTemporaryDir>
#include <QThread>

#include <csignal>
#include <cstdlib>
#include <memory>

#include <sys/types.h>
#include <unistd.h>

namespace e2e
{
namespace
{

struct State
{
    std::unique_ptr<QTemporaryDir> scratch;
    std::unique_ptr<QProcess> xserver;
    QString display;
    // Zero means no known server. The daemon detaches itself, so it is followed by process number
    // and not by a QProcess.
    qint64 pulsePid = 0;
};

State& state()
{
    static State s;
    return s;
}

QString pulseRuntime()
{
    // Dereferences the scratch folder, so it may only be called between start() and stop().
    return state().scratch->path() + "/pulse";
}

QString pulseSocket()
{
    return pulseRuntime() + "/native";
}

bool startPulse(QString* why)
{
    State& s = state();
    QDir().mkpath(pulseRuntime());
    QDir().mkpath(s.scratch->path() + "/pulse-home");
    QProcess pulse;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("HOME", s.scratch->path() + "/pulse-home");
    env.insert("PULSE_RUNTIME_PATH", pulseRuntime());
    // On a restart this process already carries the PULSE_SERVER set by start(); the daemon must
    // not inherit a client's setting.
    env.remove("PULSE_SERVER");
    pulse.setProcessEnvironment(env);
    pulse.setProcessChannelMode(QProcess::MergedChannels);
    // With -D the launched process exits once the daemon is up, so finishing with code 0 means a
    // successful start. -n skips the default script: only the modules listed here are loaded.
    pulse.start("pulseaudio", {"-D", "--exit-idle-time=-1", "-n", "--disallow-exit",
                               "--log-target=file:" + s.scratch->path() + "/pulse.log",
                               "--load=module-native-protocol-unix socket=" + pulseSocket() + " auth-anonymous=1",
                               "--load=module-null-sink sink_name=nullsink", "--load=module-always-sink"});
    if (!pulse.waitForFinished(15000) || pulse.exitCode() != 0)
    {
        if (why)
            *why = "pulseaudio did not start: " + QString::fromLocal8Bit(pulse.readAll());
        return false;
    }
    // Both files are needed: clients connect through the socket, and the pid file is read below.
    const bool up = waitFor([] { return QFileInfo::exists(pulseSocket()) && QFileInfo::exists(pulseRuntime() + "/pid"); },
                            10000);
    if (!up)
    {
        if (why)
            *why = "pulseaudio started but its socket did not appear";
        return false;
    }
    QFile pidFile(pulseRuntime() + "/pid");
    if (pidFile.open(QIODevice::ReadOnly))
        s.pulsePid = pidFile.readAll().trimmed().toLongLong();
    // Recording from the null sink's monitor lets a program hear whatever is played into that
    // sink.
    Desktop::run("pactl", {"set-default-source", "nullsink.monitor"});
    Desktop::run("pactl", {"set-default-sink", "nullsink"});
    return true;
}

void stopPulse()
{
    State& s = state();
    if (s.pulsePid <= 0)
        return;
    ::kill(pid_t(s.pulsePid), SIGTERM);
    // Signal 0 only asks whether the process exists. It gets 40 x 50 ms, about 2 s, to end by
    // itself before SIGKILL.
    for (int i = 0; i < 40 && ::kill(pid_t(s.pulsePid), 0) == 0; ++i)
        QThread::msleep(50);
    ::kill(pid_t(s.pulsePid), SIGKILL);
    s.pulsePid = 0;
}

QString xdotool(const QStringList& arguments)
{
    return Desktop::run("xdotool", arguments);
}

QString pointArgument(int value)
{
    return QString::number(value);
}

} // namespace

bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    return pollUntil(condition, limitMs, 30);
}

bool Desktop::start(QString* why)
{
    State& s = state();
    s.scratch = std::make_unique<QTemporaryDir>(QDir::tempPath() + "/sonvela-e2e.XXXXXX");
    if (!s.scratch->isValid())
    {
        if (why)
            *why = "no scratch folder";
        return false;
    }
    // Xvfb picks a free display itself and writes its number to the given
    // descriptor: parallel test programs never collide.
    s.xserver = std::make_unique<QProcess>();
    // The display number arrives on standard output; messages on standard error must not mix with
    // it.
    s.xserver->setProcessChannelMode(QProcess::SeparateChannels);
    s.xserver->start("Xvfb", {"-displayfd", "1", "-screen", "0", "1920x1080x24", "-dpi", "96", "+extension", "GLX",
                              "-nolisten", "tcp", "-noreset"});
    if (!s.xserver->waitForStarted(10000))
    {
        if (why)
            *why = "Xvfb is not installed or did not start";
        return false;
    }
    // No event loop runs yet: read with QProcess's own waits.
    QByteArray number;
    QElapsedTimer clock;
    clock.start();
    // The newline marks the number as complete: without it, a "1" could be the first half of "12".
    // The loop also ends when Xvfb exits or after 15 s.
    while (!number.contains('\n') && s.xserver->state() == QProcess::Running && clock.elapsed() < 15000)
    {
        s.xserver->waitForReadyRead(200);
        number += s.xserver->readAllStandardOutput();
    }
    const bool told = number.contains('\n');
    if (!told || number.trimmed().isEmpty())
    {
        if (why)
            *why = "Xvfb gave no display number: " + QString::fromLocal8Bit(s.xserver->readAllStandardError());
        return false;
    }
    s.display = ":" + QString::fromLatin1(number.trimmed());
    // Set before the QGuiApplication is created, since Qt reads both when it connects to the
    // display.
    qputenv("DISPLAY", s.display.toLatin1());
    qputenv("QT_QPA_PLATFORM", "xcb");
    if (!startPulse(why))
        return false;
    qputenv("PULSE_SERVER", ("unix:" + pulseSocket()).toLocal8Bit());
    qputenv("PULSE_RUNTIME_PATH", pulseRuntime().toLocal8Bit());
    return true;
}

// Also works after a start() that failed early, when there may be no X server or no sound server
// pid. The scratch folder goes last because the sound server keeps its socket and log in it.
void Desktop::stop()
{
    State& s = state();
    stopPulse();
    if (s.xserver)
    {
        s.xserver->terminate();
        if (!s.xserver->waitForFinished(5000))
            s.xserver->kill();
        s.xserver->waitForFinished(2000);
        s.xserver.reset();
    }
    s.scratch.reset();
}

bool Desktop::isRunning()
{
    return state().xserver && state().xserver->state() == QProcess::Running;
}

QString Desktop::displayName()
{
    return state().display;
}

QString Desktop::scratchPath()
{
    return state().scratch ? state().scratch->path() : QDir::tempPath();
}

QProcessEnvironment Desktop::environment()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Set explicitly, because startPulse() already runs pactl before start() has put the sound
    // variables into this process's environment.
    env.insert("DISPLAY", state().display);
    env.insert("PULSE_SERVER", "unix:" + pulseSocket());
    env.insert("PULSE_RUNTIME_PATH", pulseRuntime());
    return env;
}

// Returns standard output only, and an empty string when the program does not start or overruns
// the limit. In those cases exitCode is left untouched, which is why callers preset it to -1.
QString Desktop::run(const QString& program, const QStringList& arguments, int* exitCode, int limitMs)
{
    QProcess process;
    process.setProcessEnvironment(environment());
    process.start(program, arguments);
    if (!process.waitForStarted(5000))
        return QString();
    if (!process.waitForFinished(limitMs))
    {
        process.kill();
        process.waitForFinished(2000);
        return QString();
    }
    if (exitCode)
        *exitCode = process.exitCode();
    return QString::fromLocal8Bit(process.readAllStandardOutput());
}

QImage Desktop::grab()
{
    QScreen* screen = QGuiApplication::primaryScreen();
    return screen ? screen->grabWindow(0).toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

QImage Desktop::grab(const QRect& area)
{
    // A null rectangle copies the whole screen, as QImage::copy() defines it.
    return grab().copy(area);
}

void Desktop::moveTo(const QPoint& point)
{
    // --sync waits until the pointer has moved, so that a following click lands at the new place.
    xdotool({"mousemove", "--sync", pointArgument(point.x()), pointArgument(point.y())});
}

void Desktop::click(const QPoint& point, int button, const QString& heldKey)
{
    moveTo(point);
    if (!heldKey.isEmpty())
        xdotool({"keydown", heldKey});
    xdotool({"click", QString::number(button)});
    if (!heldKey.isEmpty())
        xdotool({"keyup", heldKey});
}

void Desktop::doubleClick(const QPoint& point)
{
    moveTo(point);
    xdotool({"click", "--repeat", "2", "--delay", "80", "1"});
}

void Desktop::wheel(const QPoint& point, int steps, const QString& heldKey)
{
    moveTo(point);
    if (!heldKey.isEmpty())
        xdotool({"keydown", heldKey});
    // X reports wheel turns as buttons 4 (up) and 5 (down): steps = -3 gives three clicks of
    // button 5, and 0 gives none.
    const QString button = steps > 0 ? "4" : "5";
    for (int i = 0; i < std::abs(steps); ++i)
    {
        xdotool({"click", button});
        QThread::msleep(30);
    }
    if (!heldKey.isEmpty())
        xdotool({"keyup", heldKey});
}

void Desktop::drag(const QPoint& from, const QPoint& to, int button)
{
    moveTo(from);
    xdotool({"mousedown", QString::number(button)});
    // In steps, as a hand moves: the program sees intermediate moves.
    for (int i = 1; i <= 10; ++i)
    {
        // From (0, 0) to (100, 50), step 3 is (30, 15) and step 10 is exactly the end point.
        const QPoint step = from + (to - from) * i / 10;
        moveTo(step);
        QThread::msleep(15);
    }
    xdotool({"mouseup", QString::number(button)});
}

void Desktop::key(const QString& keys)
{
    xdotool({"key", "--clearmodifiers", keys});
}

void Desktop::type(const QString& text)
{
    xdotool({"type", "--delay", "20", text});
}

bool Desktop::play(const QString& wavPath)
{
    int code = -1;
    run("paplay", {"--device=nullsink", wavPath}, &code, 60000);
    return code == 0;
}

void Desktop::playInBackground(const QString& wavPath)
{
    QProcess player;
    player.setProcessEnvironment(environment());
    player.setProgram("paplay");
    player.setArguments({"--device=nullsink", wavPath});
    // Detached, since a QProcess kills a child still running when it is destroyed at the end of
    // this function.
    player.startDetached();
}

int Desktop::loadSine(int frequency)
{
    int code = -1;
    const QString index =
        run("pactl", {"load-module", "module-sine", "sink=nullsink", "frequency=" + QString::number(frequency)}, &code)
            .trimmed();
    bool ok = false;
    const int module = index.toInt(&ok);
    // pactl prints the new module's index, so "23" becomes 23. Failure gives -1, which
    // unloadModule() ignores.
    return code == 0 && ok ? module : -1;
}

void Desktop::unloadModule(int module)
{
    if (module >= 0)
        run("pactl", {"unload-module", QString::number(module)});
}

void Desktop::killSoundServer()
{
    State& s = state();
    if (s.pulsePid > 0)
    {
        ::kill(pid_t(s.pulsePid), SIGKILL);
        for (int i = 0; i < 40 && ::kill(pid_t(s.pulsePid), 0) == 0; ++i)
            QThread::msleep(50);
        s.pulsePid = 0;
    }
    // A killed daemon cannot tidy up. Left in place, these two files would make startPulse() take
    // the next server as ready too early.
    QFile::remove(pulseSocket());
    QFile::remove(pulseRuntime() + "/pid");
}

bool Desktop::restartSoundServer(QString* why)
{
    killSoundServer();
    // The socket path is the same as before, so environments handed out earlier still lead to the
    // new server.
    return startPulse(why);
}

} // namespace e2e

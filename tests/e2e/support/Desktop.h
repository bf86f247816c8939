#pragma once
// The desktop an end-to-end test program runs the real sonvela on: a private
// X server (Xvfb, 1920x1080, Mesa's GLX) and a private PulseAudio whose null
// sink's monitor is the default input, both started once per test program
// before its QGuiApplication exists, so that the test's own Qt connects to
// the same display and reads what the X server shows. Several end-to-end
// programs can run at once without seeing each other's windows or sounds.
//
// Driving is done as a user does it, from outside: keys, typing, clicks,
// the wheel and drags through xdotool (the XTest extension), sound played
// into the server with paplay, pictures taken with QScreen::grabWindow.
#include <QImage>
#include <QProcessEnvironment>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>

namespace e2e
{

class Desktop
{
public:
    // Starts the X server and the sound server and points DISPLAY and
    // PULSE_SERVER of this process at them. False (with the reason) when
    // either does not start.
    static bool start(QString* why);
    // Stops both (by their own pids) and removes the scratch folder.
    static void stop();
    static bool isRunning();

    // The environment the program and the helper tools get: this desktop's
    // display and sound server.
    static QProcessEnvironment environment();
    static QString displayName();

    // Runs a helper program to its end (at most limitMs); its standard
    // output, or an empty text when it failed to run or timed out.
    static QString run(const QString& program, const QStringList& arguments, int* exitCode = nullptr,
                       int limitMs = 10000);

    // The whole screen as the X server shows it.
    static QImage grab();
    static QImage grab(const QRect& area);

    // Input through the XTest extension, at screen pixels.
    static void moveTo(const QPoint& point);
    // heldKey ("alt", "shift") is held down during the click.
    static void click(const QPoint& point, int button = 1, const QString& heldKey = {});
    static void doubleClick(const QPoint& point);
    // Positive steps turn the wheel away from the user (up), negative towards;
    // heldKey ("shift", "ctrl") is held down meanwhile.
    static void wheel(const QPoint& point, int steps, const QString& heldKey = {});
    static void drag(const QPoint& from, const QPoint& to, int button = 1);
    // xdotool key names, e.g. "ctrl+o", "Escape", "space".
    static void key(const QString& keys);
    static void type(const QString& text);

    // Plays a WAV file into the null sink; the program records it. The
    // background form returns at once (the player ends by itself).
    static bool play(const QString& wavPath);
    static void playInBackground(const QString& wavPath);
    // Loads a steady sine into the null sink until unloaded; the module id
    // or -1.
    static int loadSine(int frequency);
    static void unloadModule(int module);
    // Stops the sound server as a crash or logout would; restart() brings
    // a fresh one at the same address.
    static void killSoundServer();
    static bool restartSoundServer(QString* why);

    // A folder that lives as long as the desktop.
    static QString scratchPath();
};

// Why the desktop did not start (empty when it runs).
const QString& desktopStartProblem();

// Polls every 50 ms for at most limitMs while the test's own events run.
bool waitFor(const std::function<bool()>& condition, int limitMs);

} // namespace e2e

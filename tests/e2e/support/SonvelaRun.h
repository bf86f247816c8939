#pragma once
// One run of the real sonvela executable of the build on the test desktop,
// as a new user starts it: a home, data, config, cache and runtime folder of
// its own (the settings store seeded so that no first-start welcome waits),
// the working directory in that home. Ended by SIGTERM, then killed, when the
// run object goes.
//
// Where things are on screen is read from the X server: the main window by
// its title ("<document> - Sonvela"), the OpenGL analysis surface as the
// largest native child window inside it.
#include <QImage>
#include <QProcess>
#include <QRect>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <utility>
#include <vector>

class QTemporaryDir;

namespace e2e
{

class SonvelaRun
{
public:
    SonvelaRun();
    // Another instance of the same user: the home, data, config, cache and
    // runtime folders of `first`. The instance-th one started while those
    // before it run writes the log "Sonvela-<instance>.log" (2 and up), and
    // leaves the others' logs alone.
    SonvelaRun(const SonvelaRun& first, int instance);
    ~SonvelaRun();

    // Paths inside the run's own home.
    QString home() const;
    QString dataFolder() const; // .../Talvik Software/Sonvela/
    QString settingsStorePath() const;
    QString userSettingsPath() const;
    // Writes a value into the platform settings store before start.
    void seedStore(const QString& key, const QVariant& value);
    // Sets an environment variable of the program's later starts (LC_ALL,
    // LANG for a system language).
    void setEnvironment(const QString& key, const QString& value) { extraEnvironment.insert(key, value); }

    // Changes stored user settings before a start: runs the program once
    // (which writes "UserSettings.sv" at its end), then applies each
    // attribute replacement (old text, new text) to that file. False when
    // the file was not written or a text was not found.
    bool seedUserSettings(const std::vector<std::pair<QString, QString>>& replacements, QString* why);

    // Starts the program; true once its main window is shown and the
    // post-start-up sequence finished (within limitMs).
    bool start(const QStringList& arguments, QString* why, int limitMs = 30000);
    // Starts the program without waiting for a main window (a run that shows
    // only a dialog, as the crash hand-off does); false when it did not start.
    bool launch(const QStringList& arguments, QString* why);
    // Waits for the program to end; true when it has ended.
    bool waitForExit(int limitMs);
    bool isRunning() const;
    // The program's process id while it runs (0 otherwise).
    qint64 processId() const { return program.processId(); }
    // SIGTERM and wait; false when it did not end within limitMs.
    bool terminate(int limitMs = 20000);
    void kill();
    int exitCode() const;

    QString log() const;
    bool waitForLog(const QString& line, int limitMs) const;
    // Log text written after the mark (a position taken before an action).
    int logMark() const { return log().size(); }
    QString logSince(int mark) const { return log().mid(mark); }

    // The main window: its X id, title and screen rectangle.
    QString windowId() const;
    QString windowTitle() const;
    QRect windowRect() const;
    // The OpenGL surface of the analysis panes on the screen.
    QRect analysisRect() const;
    // The top-level windows of the program other than the main window
    // (dialogs, menus), with their titles.
    struct TopWindow
    {
        QString id;
        QString title;
        QRect rect;
    };
    std::vector<TopWindow> otherWindows() const;
    // The last of those windows with exactly this title, once one shows
    // (within limitMs); an empty one (no id) when none did.
    TopWindow waitForWindow(const QString& title, int limitMs) const;

    // The picture of the analysis surface, and of the whole screen.
    QImage grabAnalysis() const;
    // The analysis surface once it has settled: unchanged for about a
    // second, as when the analysis has filled what is on screen (the last
    // picture after limitMs).
    QImage settledAnalysis(int limitMs = 20000) const;

    // Gives a window the keyboard (no window manager does it here).
    static void focusWindow(const QString& id);
    // Gives the main window the keyboard (no window manager here: a click
    // on a neutral spot, the status bar).
    void focusMainWindow() const;

private:
    std::shared_ptr<QTemporaryDir> scratch;
    QString logName = QStringLiteral("Sonvela.log");
    QProcess program;
    QProcessEnvironment extraEnvironment;
    // The main window once found: its title is "Sonvela" alone while no
    // document is active (for a moment while one replaces another).
    mutable QString mainWindow;
};

// A 16-bit mono WAV of a sung tone: f0 with harmonics falling 6 dB per
// octave, vibrato of depth cents at rate Hz; written to path.
bool writeSungTone(const QString& path, double seconds, double f0, double vibratoCents, double vibratoRate,
                   int sampleRate = 44100);
// A steady sine.
bool writeSine(const QString& path, double seconds, double frequency, int sampleRate = 44100);
// Any mono signal (values within -1..1) as a 16-bit WAV.
bool writeSamples(const QString& path, const std::vector<double>& samples, int sampleRate = 44100);

} // namespace e2e

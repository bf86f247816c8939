#pragma once
// Makes sure at start-up that piano playback has a soundfont. The program's
// own copy lives at a fixed path in the data folder; without one the
// synthesizer uses the General MIDI soundfont of a Debian package, and then
// nothing is shown. Only when neither exists and the build names a download
// source (an HTTPS address with the file's byte size and SHA-256) is the user
// asked, once, before anything is fetched; the file then lands at the path
// only when verified, MIDI output is reopened, and a failure offers Retry or
// Cancel. Without a source the user gets a status-bar note and the log a line
// naming the package to install. GUI thread only.
#include <QString>
#include <QStringList>
#include <QUrl>

#include <functional>

class QDialog;
class QMainWindow;
class UserPrompter;

struct SoundfontSource
{
    QUrl url;
    qint64 size = -1;
    QString sha256; // 64 hexadecimal digits

    // From the build configuration (none by default).
    static SoundfontSource fromBuild();
    // An https address, a positive size and a well-formed digest.
    bool isUsable() const;
};

class SoundfontCheck
{
public:
    // Everything the check shows or changes; the window supplies dialogs,
    // tests supply answers.
    class Services
    {
    public:
        virtual ~Services();
        // Asked once, before the first download.
        virtual bool askToDownload() = 0;
        // Runs the download progress dialog to its end; the file lands at
        // `path` only when its size and digest match.
        virtual void download(const SoundfontSource& source, const QString& path) = 0;
        // The failure box; true for Retry.
        virtual bool askRetry() = 0;
        virtual void reopenMidi() = 0;
        virtual void showStatusNote(const QString& text) = 0;
    };

    enum class Outcome
    {
        OwnCopyPresent,
        SystemSoundfont,
        NoSource,
        Declined,
        Downloaded,
        GaveUp
    };

    // The soundfonts Debian packages install (fluid-soundfont-gm and others).
    static QStringList systemSoundfonts();
    // True when `path` holds exactly the source's file.
    static bool isValid(const QString& path, const SoundfontSource& source);
    static QString statusNoteText();

    static Outcome run(const QString& ownPath, const QStringList& systemCandidates, const SoundfontSource& source,
                       Services& services);
};

// Where the check looks and what it may fetch: the program's own copy (the
// path the synthesizer reads), the system's soundfonts and the build's
// source.
struct SoundfontPlaces
{
    QString ownPath;
    QStringList systemSoundfonts;
    SoundfontSource source;

    // The data folder's copy, Debian's soundfonts and the build's source; an
    // empty own path without a running application.
    static SoundfontPlaces fromBuild();
};

// The services of the main window: its prompter's questions, the download
// progress dialog over it (run by the window's dialog runner), its status
// bar and the engine's MIDI output.
class WindowSoundfontServices : public SoundfontCheck::Services
{
public:
    using DialogRunner = std::function<int(QDialog& dialog)>;
    WindowSoundfontServices(QMainWindow* window, UserPrompter& prompter, DialogRunner runDialog)
        : window(window), prompter(prompter), runDialog(std::move(runDialog))
    {
    }
    bool askToDownload() override;
    void download(const SoundfontSource& source, const QString& path) override;
    bool askRetry() override;
    void reopenMidi() override;
    void showStatusNote(const QString& text) override;

private:
    QMainWindow* window;
    UserPrompter& prompter;
    DialogRunner runDialog;
};

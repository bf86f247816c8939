/*
 * Looks for a soundfont in a fixed order and fetches one only as the last resort. run() first
 * judges the program's own copy, then looks for a system file, and only then turns to the download
 * source, the user's answer and a retry loop. It reaches dialogs, MIDI output and the status bar
 * through Services, which WindowSoundfontServices implements for the main window.
 * SoundfontPlaces::fromBuild() gathers the paths and the source that run() takes.
 */
#include "download/SoundfontCheck.h"

#include "download/DownloadProgressDialog.h"
#include "startup/CVarnikGraphApp.h"
#include "devices/FSMidiOutDevice.h"
#include "engine/AppEngine.h"
#include "foundation/Log.h"
#include "widgets/UserPrompter.h"

#include "SonvelaDownloadSources.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QFile>
#include <QFileInfo>
#include <QMainWindow>
#include <QRegularExpression>
#include <QStatusBar>

namespace
{
constexpr int statusNoteMs = 15000;
} // namespace

SoundfontSource SoundfontSource::fromBuild()
{
    SoundfontSource source;
    source.url = QUrl(QStringLiteral(SONVELA_SOUNDFONT_URL));
    bool ok = false;
    const qint64 size = QStringLiteral(SONVELA_SOUNDFONT_SIZE).toLongLong(&ok);
    // A size that does not parse becomes -1, which isUsable() refuses, so the whole source counts
    // as absent.
    source.size = ok ? size : -1;
    source.sha256 = QStringLiteral(SONVELA_SOUNDFONT_SHA256).toLower();
    return source;
}

bool SoundfontSource::isUsable() const
{
    static const QRegularExpression digest(QStringLiteral("^[0-9a-fA-F]{64}$"));
    return url.isValid() && url.scheme() == QLatin1String("https") && !url.host().isEmpty() && size > 0 &&
           digest.match(sha256).hasMatch();
}

SoundfontCheck::Services::~Services() = default;

QStringList SoundfontCheck::systemSoundfonts()
{
    return {QStringLiteral("/usr/share/sounds/sf2/default-GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/FluidR3_GM.sf2"),
            QStringLiteral("/usr/share/sounds/sf2/TimGM6mb.sf2")};
}

bool SoundfontCheck::isValid(const QString& path, const SoundfontSource& source)
{
    QFile file(path);
    // A missing file has size 0 and fails here, since a usable source has a positive size.
    // Comparing sizes first also refuses a file of the wrong length without reading it.
    if (!source.isUsable() || file.size() != source.size || !file.open(QIODevice::ReadOnly))
        return false;
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file))
        return false;
    // toHex() gives lower-case digits while isUsable() also accepts upper-case ones, so the
    // expected digest is lowered before comparing.
    return QString::fromLatin1(hash.result().toHex()) == source.sha256.toLower();
}

QString SoundfontCheck::statusNoteText()
{
    return QCoreApplication::translate("MainWindow",
                                       "No soundfont for piano playback: install the package fluid-soundfont-gm.");
}

SoundfontCheck::Outcome SoundfontCheck::run(const QString& ownPath, const QStringList& systemCandidates,
                                            const SoundfontSource& source, Services& services)
{
    // Without a source there is nothing to check an own copy against: it is
    // kept as the user (or an earlier download) put it there.
    if (QFileInfo(ownPath).isFile())
    {
        if (!source.isUsable() || isValid(ownPath, source))
            return Outcome::OwnCopyPresent;
        // Once the damaged copy is gone the search goes on, so a system soundfont can still take
        // its place before a download is offered.
        Logger::logMessage(QStringLiteral("Removing damaged soundfont '%1'").arg(ownPath));
        QFile::remove(ownPath);
        // A file that cannot be removed is left to the synthesizer.
        if (QFileInfo(ownPath).isFile())
            return Outcome::OwnCopyPresent;
    }
    // Only the presence of a file is tested, not its content, and the outcome does not tell which
    // candidate was found.
    for (const QString& candidate : systemCandidates)
        if (QFileInfo(candidate).isFile())
            return Outcome::SystemSoundfont;

    if (!source.isUsable())
    {
        Logger::logMessage(QStringLiteral(
            "No soundfont for piano playback; install the Debian package fluid-soundfont-gm"));
        services.showStatusNote(statusNoteText());
        return Outcome::NoSource;
    }
    if (!services.askToDownload())
        return Outcome::Declined;
    for (;;)
    {
        // download() returns nothing: the file on disk decides, so a cancel, a network failure and
        // a wrong file all fail isValid() and lead to the same retry question.
        services.download(source, ownPath);
        if (isValid(ownPath, source))
        {
            services.reopenMidi();
            return Outcome::Downloaded;
        }
        const bool retry = services.askRetry();
        Logger::logMessage(QStringLiteral("messagebox returned %1").arg(retry ? "Retry" : "Cancel"));
        if (!retry)
            return Outcome::GaveUp;
        if (QFileInfo(ownPath).isFile())
            QFile::remove(ownPath);
    }
}

SoundfontPlaces SoundfontPlaces::fromBuild()
{
    SoundfontPlaces places;
    // The parts are joined without adding a separator, so the data folder must already end in one.
    if (const CVarnikGraphApp* app = CVarnikGraphApp::instance())
        places.ownPath = app->getDataFolder() + "SoundFont/" + FSMidiOutDevice::soundFontFileName();
    places.systemSoundfonts = SoundfontCheck::systemSoundfonts();
    places.source = SoundfontSource::fromBuild();
    return places;
}

bool WindowSoundfontServices::askToDownload()
{
    return prompter.askYesNo(window, QStringLiteral("Sonvela"),
                             QCoreApplication::translate("MainWindow",
                                                         "Piano playback needs a soundfont, which is not "
                                                         "installed.<br/>Download it now?"));
}

void WindowSoundfontServices::download(const SoundfontSource& source, const QString& path)
{
    const QString label = QCoreApplication::translate("MainWindow", "Downloading soundfont for piano playback...");
    DownloadProgressDialog dialog(window, source.url.toString(), path, label, source.size, source.sha256);
    // Without a runner the dialog is destroyed before its queued start can fire, so nothing is
    // fetched and run() goes on to the retry question.
    if (runDialog)
        runDialog(dialog);
}

bool WindowSoundfontServices::askRetry()
{
    const QString text = QCoreApplication::translate(
        "MainWindow", "The soundfont could not be downloaded, and therefore, piano playback will be disabled.<br/>"
                      "Please ensure that your computer is connected to the internet and try again.");
    return prompter.askRetryCancel(window, QStringLiteral("Sonvela"), text);
}

void WindowSoundfontServices::reopenMidi()
{
    if (AppEngine* engine = AppEngine::instance())
        engine->openMidi(true);
}

void WindowSoundfontServices::showStatusNote(const QString& text)
{
    // Only a status bar the window shows: asking QMainWindow for one would
    // make one that the user switched off.
    QStatusBar* bar = window ? window->findChild<QStatusBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    // isHidden() tells the bar's own state, not its window's, so a bar that is out of sight only
    // because its window is still takes the note.
    if (bar && !bar->isHidden())
        bar->showMessage(text, statusNoteMs);
}

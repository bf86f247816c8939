// The main window's downloads: the start-up soundfont check, "Check for
// Updates" and the start-up's automatic check, and the installation of an
// accepted release.
//
// Every question goes through the window's prompter and every dialog (the
// update notice, the download progress) through its dialog runner, so tests
// answer and nothing they drive runs modally. GUI thread only.
#include "MainWindow/MainWindow.h"

#include "SonvelaVersion.h"
#include "startup/UpdateOverride.h"
#include "download/DownloadProgressDialog.h"
#include "update/NewVersionChecker.h"
#include "update/NewVersionDialog.h"
#include "update/UpdateCheck.h"
#include "update/UpdateInstaller.h"
#include "widgets/UserPrompter.h"

#include "engine/AppEngine.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QDialog>

#include <memory>

namespace
{
// What the installer shows and changes, through the window.
class WindowUpdateServices : public UpdateInstaller::Services
{
public:
    explicit WindowUpdateServices(MainWindow& window) : window(window) {}

    bool closeAllFiles() override { return window.closeAllFilesForUpdate(); }

    bool download(const QUrl& url, const QString& path, qint64 size, const QString& sha256) override
    {
        DownloadProgressDialog dialog(&window, url.toString(), path,
                                      QCoreApplication::translate("MainWindow", "Downloading update..."), size,
                                      sha256);
        return window.runDialog(dialog) == QDialog::Accepted;
    }

    void revealInFileManager(const QString& path) override { revealInFinder(path); }

    void tell(const QString& text) override { window.prompter().inform(&window, QStringLiteral("Sonvela"), text); }

    void closeWindow() override { window.close(); }

private:
    MainWindow& window;
};
} // namespace

struct UpdateFlow
{
    UpdateFlow(MainWindow& window, ProcessStarter* customStarter, const QString& helperPath)
        : services(window), starter(customStarter ? customStarter : &ownStarter),
          installer(services, *starter, helperPath)
    {
    }

    WindowUpdateServices services;
    QProcessStarter ownStarter;
    ProcessStarter* starter;
    UpdateInstaller installer;
};

// --- soundfont -----------------------------------------------------------------

void MainWindow::checkSoundfont()
{
    const SoundfontPlaces places = customSoundfontPlaces ? *customSoundfontPlaces : SoundfontPlaces::fromBuild();
    if (places.ownPath.isEmpty())
        return;
    WindowSoundfontServices services(this, prompter(), [this](QDialog& dialog) { return runDialog(dialog); });
    SoundfontCheck::run(places.ownPath, places.systemSoundfonts, places.source, services);
}

// --- updates -------------------------------------------------------------------

void MainWindow::OnHelpCheckfornewversion()
{
    if (!updateSource.isConfigured() || isInstallingUpdate())
        return;
    // The command line's forced update offers the signed release whatever
    // its version.
    const QString installedVersion = UpdateOverride::forceUpdate ? QString() : QStringLiteral(SONVELA_VERSION_STRING);
    NewVersionDialog dialog(this);
    updateCheckDialog = &dialog;
    std::optional<UpdateOffer> accepted;
    {
        // Made after the dialog, so that it is gone (and its fetch
        // cancelled) before the dialog is.
        UpdateCheck check(updateSource, UpdateOverride::forcedInstallerUrl, installedVersion);
        connect(&check, &UpdateCheck::finished, &dialog, [&](int result) {
            if (result == NewVersionChecker::OfferedIsNewer && dialog.isVisible())
            {
                // The notice makes way for the download.
                accepted = check.offer();
                dialog.accept();
                return;
            }
            dialog.showResult(result);
        });
        if (!check.start())
            QMetaObject::invokeMethod(
                &dialog, [&dialog] { dialog.showResult(NewVersionChecker::ReplyUnusable); }, Qt::QueuedConnection);
        runDialog(dialog);
    }
    if (accepted)
        downloadAndInstallUpdate(*accepted);
}

void MainWindow::startAutomaticUpdateCheck()
{
    AppEngine* engine = AppEngine::instance();
    if (!updateSource.isConfigured() || automaticUpdateCheck || !engine || !engine->hasImplementation() ||
        !engine->getOptions().autoCheckUpdates)
        return;
    auto* check = new UpdateCheck(updateSource, UpdateOverride::forcedInstallerUrl,
                                  UpdateOverride::forceUpdate ? QString() : QStringLiteral(SONVELA_VERSION_STRING),
                                  this);
    automaticUpdateCheck = check;
    // Quiet unless a release is on offer: nobody asked, so a failed or
    // needless check is only logged.
    connect(check, &UpdateCheck::finished, this, [this, check](int result) {
        automaticUpdateCheck = nullptr;
        check->deleteLater();
        if (result != NewVersionChecker::OfferedIsNewer || isInstallingUpdate())
            return;
        const UpdateOffer offer = *check->offer();
        const QString version = QString::fromStdString(offer.release.version);
        if (prompter().askYesNo(this, QStringLiteral("Sonvela"),
                                tr("Sonvela %1 is available.<br/>Download and install it now?").arg(version)))
            downloadAndInstallUpdate(offer);
    });
    if (!check->start())
    {
        automaticUpdateCheck = nullptr;
        check->deleteLater();
    }
}

bool MainWindow::closeAllFilesForUpdate() { return closeSessionsNewestFirst(true); }

void MainWindow::downloadAndInstallUpdate(const UpdateOffer& offer)
{
    if (!updateFlow)
        updateFlow = std::make_shared<UpdateFlow>(*this, customProcessStarter,
                                                  updateHelperPath.isEmpty() ? UpdateHelperCheck::fixedPath()
                                                                             : updateHelperPath);
    updateFlow->installer.downloadAndInstallUpdate(offer);
}

bool MainWindow::isInstallingUpdate() const { return updateFlow && updateFlow->installer.isInstalling(); }

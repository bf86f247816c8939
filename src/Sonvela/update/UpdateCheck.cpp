/*
 * Fetches the release description into a temporary folder and turns it into an offer or a reason
 * for having none. start() clears the last outcome and begins the download; the downloader's
 * finished signal leads to onFetched(), which parses the file, has the offer checked, and emits
 * the result code. offer() and why() are filled before that signal, so a receiver can read them at
 * once.
 */
#include "update/UpdateCheck.h"

#include "foundation/Log.h"
#include "update/NewVersionChecker.h"

#include <QFile>
#include <QTemporaryDir>

UpdateCheck::UpdateCheck(const UpdateSource& source, const QString& forcedInstallerUrl, const QString& installedVersion,
                         QObject* parent)
    : QObject(parent), source(source), forcedInstallerUrl(forcedInstallerUrl), installedVersion(installedVersion)
{
    downloader.setMaximumSize(UpdateOffers::largestDescription);
    connect(&downloader, &FileDownloader::finished, this, &UpdateCheck::onFetched);
}

UpdateCheck::~UpdateCheck()
{
    // The connection goes first, so a finished signal raised by the cancel cannot reach
    // onFetched() during destruction. The downloader is declared after the folder and is therefore
    // destroyed before it.
    disconnect(&downloader, nullptr, this, nullptr);
    downloader.cancelDownload();
}

bool UpdateCheck::start()
{
    offered.reset();
    reason.clear();
    if (!source.isConfigured())
    {
        reason = QStringLiteral("no update source is configured");
        return false;
    }
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid() || !downloader.startDownload(source.descriptionUrl, folder->filePath("release.json")))
    {
        reason = QStringLiteral("the release description could not be requested");
        Logger::logError(QStringLiteral("Update check: %1").arg(reason));
        return false;
    }
    return true;
}

void UpdateCheck::onFetched()
{
    int result = NewVersionChecker::ReplyUnusable;
    if (downloader.result() != FileDownloader::Result::Succeeded)
    {
        reason = QStringLiteral("the release description could not be fetched: %1").arg(downloader.errorText());
    }
    else
    {
        QFile file(folder->filePath("release.json"));
        // One byte more than allowed is read, so an oversized file is reported as too large and
        // not parsed as a cut-off text. A file that cannot be opened gives an empty reply, which
        // fails as JSON.
        const QByteArray reply =
            file.open(QIODevice::ReadOnly) ? file.read(UpdateOffers::largestDescription + 1) : QByteArray();
        const QVariantMap description = UpdateOffers::parseDescription(reply, reason);
        if (!description.isEmpty())
        {
            // Separates a verified release that is not newer from the other refusals, which leave
            // the result at ReplyUnusable.
            bool notNewer = false;
            offered = UpdateOffers::fromDescription(description, forcedInstallerUrl, source.publicKey,
                                                    installedVersion, reason, &notNewer);
            if (offered)
                result = NewVersionChecker::OfferedIsNewer;
            else if (notNewer)
                result = NewVersionChecker::InstalledIsLatest;
        }
    }
    // The reply is in memory and the file object is gone, so the folder can be deleted before
    // receivers run.
    folder.reset();
    if (result == NewVersionChecker::OfferedIsNewer)
        Logger::logMessage(QStringLiteral("Update check: release %1 offered")
                               .arg(QString::fromStdString(offered->release.version)));
    else
        Logger::logMessage(QStringLiteral("Update check: no update (%1)").arg(reason));
    emit finished(result);
}

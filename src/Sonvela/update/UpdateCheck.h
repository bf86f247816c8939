#pragma once
// Asks the build's update source whether a newer release exists: the release
// description is fetched over HTTPS with certificate checks into a private
// temporary folder (at most UpdateOffers::largestDescription bytes) and read
// into an offer (signature, plain file name, newer build; see UpdateOffer.h).
//
// The answer comes once through `finished` with the codes of
// NewVersionChecker: InstalledIsLatest when the signed release is not newer,
// ReplyUnusable when the source did not answer or its answer is malformed or
// does not verify (why() says which), OfferedIsNewer with offer() set.
// GUI thread only; destroying a running check cancels it without a signal.
#include "network/FileDownloader.h"
#include "update/UpdateOffer.h"

#include <QObject>
#include <QString>

#include <memory>
#include <optional>

class QTemporaryDir;

class UpdateCheck : public QObject
{
    Q_OBJECT
public:
    // An empty `installedVersion` offers any signed release (the command
    // line's forced update).
    UpdateCheck(const UpdateSource& source, const QString& forcedInstallerUrl, const QString& installedVersion,
                QObject* parent = nullptr);
    ~UpdateCheck() override;

    // Starts the fetch; false, and no signal, when the source is not
    // configured or the fetch cannot start.
    bool start();

    const std::optional<UpdateOffer>& offer() const { return offered; }
    const QString& why() const { return reason; }

signals:
    void finished(int result);

private:
    void onFetched();

    UpdateSource source;
    QString forcedInstallerUrl;
    QString installedVersion;
    std::unique_ptr<QTemporaryDir> folder;
    FileDownloader downloader;
    std::optional<UpdateOffer> offered;
    QString reason;
};

#pragma once
// Reads the release description the update source answers with and turns it
// into an offer that may be downloaded: a bounded JSON object whose
// "latestVersion" holds "version", "filename", "directURL", "size", "sha256"
// and "signature". An offer exists only when its Ed25519 signature verifies
// under the built-in key, its file name is a plain name and its build number
// is higher than the installed one. A forced installer URL (command line)
// replaces the address and gives the local file name; size, digest and
// signature stay those of the signed release. "Newer" is the four-piece
// version order of NewVersionChecker::compareVersions, so a release of an
// older line is never offered for its higher build number.
#include "UpdateVerification.h"

#include <QByteArray>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <optional>

struct UpdateOffer
{
    UpdateVerification::SignedRelease release;
    QUrl downloadUrl;
    QString localFileName; // a plain name
};

// The update source of this build: the address of the release description
// and the release key (none by default: no update is offered, "Check for
// Updates" is hidden).
struct UpdateSource
{
    QUrl descriptionUrl;
    UpdateVerification::PublicKey publicKey{};
    bool hasKey = false;

    static UpdateSource fromBuild();
    bool isConfigured() const;
};

namespace UpdateOffers
{
constexpr qint64 largestDescription = 64 * 1024;

// The JSON object of a reply; empty with `why` set when the reply is too
// large or not a JSON object.
QVariantMap parseDescription(const QByteArray& reply, QString& why);
// The offer in `description`, or none with `why` saying what is missing or
// wrong; `notNewer` (when given) tells whether the one fault is a signed
// release that is not newer than `installedVersion` ("a.b.c.d"; empty offers
// any signed release).
std::optional<UpdateOffer> fromDescription(const QVariantMap& description, const QString& forcedInstallerUrl,
                                           const UpdateVerification::PublicKey& key, const QString& installedVersion,
                                           QString& why, bool* notNewer = nullptr);
// The fourth piece of "a.b.c.d", or -1.
int buildNumberOf(const QString& version);
} // namespace UpdateOffers

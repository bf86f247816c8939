/*
 * Supplies the update source set by the build and turns a fetched description into a checked
 * offer. parseDescription() bounds the size and accepts a JSON object; fromDescription() then
 * verifies the signature, compares versions and settles the download address, in that order. The
 * first failing step ends it with a reason in `why`. Nothing is stored here, so an offer carries
 * everything the installer needs.
 */
#include "update/UpdateOffer.h"

#include "SonvelaUpdateKey.h"
#include "update/NewVersionChecker.h"

#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QStringList>

UpdateSource UpdateSource::fromBuild()
{
    UpdateSource source;
    source.descriptionUrl = QUrl(QStringLiteral(SONVELA_UPDATE_URL));
    // A key that does not parse leaves hasKey false; isConfigured() then fails and
    // UpdateCheck::start() requests nothing.
    source.hasKey = UpdateVerification::parsePublicKey(SONVELA_UPDATE_PUBLIC_KEY, source.publicKey);
    return source;
}

bool UpdateSource::isConfigured() const
{
    // QUrl puts the scheme in lower case, so an upper-case "HTTPS" in the build setting also
    // passes.
    return hasKey && descriptionUrl.isValid() && descriptionUrl.scheme() == QLatin1String("https") &&
           !descriptionUrl.host().isEmpty();
}

namespace UpdateOffers
{
QVariantMap parseDescription(const QByteArray& reply, QString& why)
{
    if (reply.size() > largestDescription)
    {
        why = QStringLiteral("the release description is too large");
        return {};
    }
    QJsonParseError error{};
    const QJsonDocument document = QJsonDocument::fromJson(reply, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
    {
        why = QStringLiteral("the release description is not a JSON object");
        return {};
    }
    return document.object().toVariantMap();
}

// Gives the last of exactly four pieces, or -1: "5.4.2.5435" gives 5435, while "5.4.2", a negative
// number or one too large for int gives -1. split() keeps empty pieces, so "5..4.2.1" counts five
// here, unlike in NewVersionChecker.
int buildNumberOf(const QString& version)
{
    const QStringList pieces = version.split('.');
    if (pieces.size() != 4)
        return -1;
    bool ok = false;
    const int build = pieces.back().toInt(&ok);
    return ok && build >= 0 ? build : -1;
}

std::optional<UpdateOffer> fromDescription(const QVariantMap& description, const QString& forcedInstallerUrl,
                                           const UpdateVerification::PublicKey& key, const QString& installedVersion,
                                           QString& why, bool* notNewer)
{
    if (notNewer)
        *notNewer = false;
    const QVariant latestValue = description.value(QStringLiteral("latestVersion"));
    if (latestValue.type() != QVariant::Map)
    {
        why = QStringLiteral("the release description has no \"latestVersion\"");
        return std::nullopt;
    }
    const QVariantMap latest = latestValue.toMap();
    UpdateOffer offer;
    UpdateVerification::SignedRelease& release = offer.release;
    release.version = latest.value(QStringLiteral("version")).toString().toStdString();
    release.fileName = latest.value(QStringLiteral("filename")).toString().toStdString();
    bool sizeOk = false;
    const QVariant size = latest.value(QStringLiteral("size"));
    const double sizeValue = size.toDouble(&sizeOk);
    // JSON numbers arrive as doubles, so the value is compared with its whole part: 1000 stays
    // 1000, while 1000.5, a missing size or a text that is no number becomes -1.
    release.size = sizeOk && sizeValue == static_cast<double>(static_cast<long long>(sizeValue))
                       ? static_cast<long long>(sizeValue)
                       : -1;
    // Lower case is needed because UpdateInstaller later compares the digest as text.
    release.sha256 = latest.value(QStringLiteral("sha256")).toString().toLower().toStdString();
    release.signature = latest.value(QStringLiteral("signature")).toString().toStdString();

    std::string reason;
    // Comes before the version comparison, so an unverified version can never produce the "not
    // newer" answer.
    if (!UpdateVerification::verify(release, key, reason))
    {
        why = QString::fromStdString(reason);
        return std::nullopt;
    }
    // With 5.4.2.5435 installed, an offered 5.4.2.5435 ends here with notNewer true, and
    // UpdateCheck reports it as up to date. An empty installed version skips the comparison, not
    // the signature.
    if (!installedVersion.isEmpty()
        && NewVersionChecker::compareVersions(installedVersion.toStdString(), release.version)
               != NewVersionChecker::OfferedIsNewer)
    {
        why = QStringLiteral("the offered release is not newer than this one");
        if (notNewer)
            *notNewer = true;
        return std::nullopt;
    }
    // The address is not among the fields handed to verify(); what it delivers is compared with
    // the signed size and digest after the download.
    offer.downloadUrl = QUrl(latest.value(QStringLiteral("directURL")).toString());
    offer.localFileName = QString::fromStdString(release.fileName);

    // The forced address counts only with a last "/" past its first
    // character; its last part then names the local file.
    const int slash = forcedInstallerUrl.lastIndexOf('/');
    if (!forcedInstallerUrl.isEmpty() && slash > 0)
    {
        const QString forcedName = forcedInstallerUrl.mid(slash + 1);
        if (!UpdateVerification::isPlainFileName(forcedName.toStdString()))
        {
            why = QStringLiteral("the forced installer address does not end in a plain file name");
            return std::nullopt;
        }
        // The address and local name change, but offer.release keeps the signed values.
        offer.downloadUrl = QUrl(forcedInstallerUrl);
        offer.localFileName = forcedName;
    }
    // Tested last, so it covers the address from the description and a forced one alike.
    if (!offer.downloadUrl.isValid() || offer.downloadUrl.scheme() != QLatin1String("https"))
    {
        why = QStringLiteral("the installer address is not an https address");
        return std::nullopt;
    }
    return offer;
}
} // namespace UpdateOffers

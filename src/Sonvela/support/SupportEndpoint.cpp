/*
 * Turns support values fixed at compile time into addresses the program can use. Both address
 * checks let only https with a host through and answer anything else with an empty result.
 */
#include "SupportEndpoint.h"

#include "SonvelaSupportEndpoint.h"

#include <QUrl>

SupportEndpoint SupportEndpoint::fromBuild()
{
    SupportEndpoint endpoint;
    endpoint.host = QStringLiteral(SONVELA_SUPPORT_HOST);
    endpoint.accessValue = QStringLiteral(SONVELA_SUPPORT_ACCESS);
    endpoint.supportAddress = QStringLiteral(SONVELA_SUPPORT_ADDRESS);
    return endpoint;
}

QString SupportEndpoint::uploadAddress() const
{
    // Checked on the raw text, because inside the joined address these characters would shift its
    // parts: "a@b" would make b the host. "name:8443" passes with its port.
    if (host.isEmpty() || host.contains('/') || host.contains('@') || host.contains('?') || host.contains('#') ||
        host.contains(' '))
        return QString();
    const QUrl url(QStringLiteral("https://") + host + QStringLiteral("/sendsupportrequest.php"), QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty())
        return QString();
    return url.toString();
}

QUrl SupportEndpoint::webPage()
{
    return httpsOnly(QStringLiteral(SONVELA_SUPPORT_WEB_URL));
}

QUrl SupportEndpoint::httpsOnly(const QString& address)
{
    const QUrl url(address, QUrl::StrictMode);
    if (!url.isValid() || url.scheme() != QLatin1String("https") || url.host().isEmpty() || !url.userInfo().isEmpty())
        return QUrl();
    return url;
}

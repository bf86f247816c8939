#pragma once
// Where support requests and crash reports go. The build's values come from
// the CMake cache (SONVELA_SUPPORT_HOST, SONVELA_SUPPORT_ACCESS,
// SONVELA_SUPPORT_ADDRESS, all empty by default) through a header generated
// in the build tree; they are never committed. Tests give their own.
#include <QList>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

struct SupportEndpoint
{
    QString host;          // "name" or "name:port"; empty: no support server
    QString accessValue;   // sent as "password"; never logged, shown or stored
    QString supportAddress; // shown in the failure message
    QList<QSslCertificate> caCertificates; // empty: the system's
    int timeoutMs = 60000;

    static SupportEndpoint fromBuild();
    // "https://<host>/sendsupportrequest.php", or empty when the host is not
    // a bare host name with an optional port.
    QString uploadAddress() const;

    // The support web page the help menu opens: the build's
    // SONVELA_SUPPORT_WEB_URL (never a translatable text, so no catalogue can
    // send the browser elsewhere), and only an https address; empty: none.
    static QUrl webPage();
    static QUrl httpsOnly(const QString& address);
};

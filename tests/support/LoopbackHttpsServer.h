#pragma once
// Test helper: an HTTPS server on 127.0.0.1 (a free port) that answers
// requests from a table of paths, for the network tests; a request's body
// (Content-Length) is read whole and kept with its head. Runs in the
// test's own thread and event loop; every connection is closed after one
// answer. A path may also hang (read the request, answer nothing) or send
// its headers and half of the body (in two parts 200 ms apart) and then
// hang, so that a test can cancel in the middle.
#include <QByteArray>
#include <QHash>
#include <QList>
#include <QPointer>
#include <QSslCertificate>
#include <QSslKey>
#include <QSslSocket>
#include <QString>
#include <QTcpServer>

class LoopbackHttpsServer : public QTcpServer
{
public:
    enum class Mode
    {
        Answer,
        Hang,
        HalfBodyThenHang
    };
    struct Route
    {
        int status = 200;
        QByteArray body;
        QByteArray location;
        Mode mode = Mode::Answer;
    };

    struct Request
    {
        QByteArray method;
        QString path;
        QByteArray head; // request line and headers
        QByteArray body;
    };

    LoopbackHttpsServer(const char* certificatePem, const char* privateKeyPem);
    ~LoopbackHttpsServer() override;

    quint16 port() const { return serverPort(); }
    QString url(const QString& path) const;
    void addRoute(const QString& path, const Route& route) { routes.insert(path, route); }
    int requestCount(const QString& path) const { return requests.value(path); }
    // Every request seen, whole, in arrival order.
    const QList<Request>& received() const { return receivedRequests; }

protected:
    void incomingConnection(qintptr socketDescriptor) override;

private:
    void onReadyRead(QSslSocket* socket);

    QSslCertificate certificate;
    QSslKey privateKey;
    QHash<QString, Route> routes;
    QHash<QString, int> requests;
    QList<Request> receivedRequests;
    QHash<QSslSocket*, QByteArray> pending;
    QList<QPointer<QSslSocket>> sockets;
};

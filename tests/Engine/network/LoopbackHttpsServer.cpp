/*
 * Answers HTTPS requests on the loopback address from a table of prepared routes, so that a client
 * can be tested without an outside network. An accepted connection becomes an encrypted socket,
 * its bytes gather in pending until the request head is complete, and the path in the request line
 * then picks the route. The route's mode decides whether the reply is sent in full, in part or not
 * at all, while requests counts the calls per path.
 */
#include "LoopbackHttpsServer.h"

#include <QHostAddress>
#include <QTimer>

LoopbackHttpsServer::LoopbackHttpsServer(const char* certificatePem, const char* privateKeyPem)
    : certificate(QByteArray(certificatePem), QSsl::Pem),
      privateKey(QByteArray(privateKeyPem), QSsl::Rsa, QSsl::Pem)
{
    // Port 0 lets the system pick a free port, which url() then reads from port().
    listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
    // A closed socket deletes itself through deleteLater, which leaves its QPointer null.
    for (const QPointer<QSslSocket>& socket : sockets)
        if (socket)
            socket->abort();
}

QString LoopbackHttpsServer::url(const QString& path) const
{
    return QStringLiteral("https://127.0.0.1:%1%2").arg(port()).arg(path);
}

void LoopbackHttpsServer::incomingConnection(qintptr socketDescriptor)
{
    auto* socket = new QSslSocket(this);
    if (!socket->setSocketDescriptor(socketDescriptor))
    {
        delete socket;
        return;
    }
    sockets.append(socket);
    socket->setLocalCertificate(certificate);
    socket->setPrivateKey(privateKey);
    socket->setProtocol(QSsl::TlsV1_2OrLater);
    connect(socket, &QSslSocket::readyRead, this, [this, socket] { onReadyRead(socket); });
    connect(socket, &QSslSocket::disconnected, socket, &QObject::deleteLater);
    socket->startServerEncryption();
}

void LoopbackHttpsServer::onReadyRead(QSslSocket* socket)
{
    QByteArray& request = pending[socket];
    request += socket->readAll();
    if (!request.contains("\r\n\r\n"))
        return;
    // Split before the entry is removed, because request refers into pending. "GET /a HTTP/1.1"
    // gives the path "/a".
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    pending.remove(socket);
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    ++requests[path];

    const auto found = routes.constFind(path);
    Route route;
    if (found == routes.constEnd())
        route.status = 404;
    else
        route = *found;
    if (route.mode == Mode::Hang)
        return;

    QByteArray head = "HTTP/1.1 " + QByteArray::number(route.status) +
                      (route.status == 200 ? " OK" : " Status") + "\r\nContent-Length: " +
                      QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n";
    if (!route.location.isEmpty())
        head += "Location: " + route.location + "\r\n";
    head += "\r\n";
    if (route.mode == Mode::HalfBodyThenHang)
    {
        // The client reports progress at most every 100 ms: the second
        // quarter comes later so that a test sees bytes before it cancels.
        const int quarter = route.body.size() / 4;
        // Content-Length names the whole body, so of 1000 bytes the client gets 250, later 250
        // more, and then waits for the rest.
        socket->write(head + route.body.left(quarter));
        const QByteArray second = route.body.mid(quarter, quarter);
        QTimer::singleShot(200, socket, [socket, second] { socket->write(second); });
        return;
    }
    socket->write(head + route.body);
    socket->disconnectFromHost();
}

#include "support/LoopbackHttpsServer.h"

#include <QHostAddress>
#include <QTimer>

LoopbackHttpsServer::LoopbackHttpsServer(const char* certificatePem, const char* privateKeyPem)
    : certificate(QByteArray(certificatePem), QSsl::Pem),
      privateKey(QByteArray(privateKeyPem), QSsl::Rsa, QSsl::Pem)
{
    listen(QHostAddress::LocalHost, 0);
}

LoopbackHttpsServer::~LoopbackHttpsServer()
{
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
    const int headEnd = request.indexOf("\r\n\r\n");
    if (headEnd < 0)
        return;
    const QByteArray head = request.left(headEnd);
    qsizetype bodyLength = 0;
    for (const QByteArray& line : head.split('\n'))
        if (line.toLower().startsWith("content-length:"))
            bodyLength = line.mid(15).trimmed().toLongLong();
    if (request.size() < headEnd + 4 + bodyLength)
        return;
    const QList<QByteArray> requestLine = request.left(request.indexOf("\r\n")).split(' ');
    const QString path = requestLine.size() >= 2 ? QString::fromLatin1(requestLine[1]) : QString();
    receivedRequests.append({requestLine.value(0), path, head, request.mid(headEnd + 4, bodyLength)});
    pending.remove(socket);
    ++requests[path];

    const auto found = routes.constFind(path);
    Route route;
    if (found == routes.constEnd())
        route.status = 404;
    else
        route = *found;
    if (route.mode == Mode::Hang)
        return;

    QByteArray answer = "HTTP/1.1 " + QByteArray::number(route.status) +
                      (route.status == 200 ? " OK" : " Status") + "\r\nContent-Length: " +
                      QByteArray::number(route.body.size()) + "\r\nConnection: close\r\n";
    if (!route.location.isEmpty())
        answer += "Location: " + route.location + "\r\n";
    answer += "\r\n";
    if (route.mode == Mode::HalfBodyThenHang)
    {
        // The client reports progress at most every 100 ms: the second
        // quarter comes later so that a test sees bytes before it cancels.
        const int quarter = route.body.size() / 4;
        socket->write(answer + route.body.left(quarter));
        const QByteArray second = route.body.mid(quarter, quarter);
        QTimer::singleShot(200, socket, [socket, second] { socket->write(second); });
        return;
    }
    socket->write(answer + route.body);
    socket->disconnectFromHost();
}

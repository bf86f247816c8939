/*
 * Runs one download at a time as a chain of slots around a single reply. startDownload checks its
 * arguments, opens the temporary file and sends the request; onReadyRead then writes and hashes
 * each chunk, and onReply does the final checks, commits the file and emits finished. lastResult
 * ties the slots together: while it is None the download is still good, and the first failure to
 * set it decides the outcome and makes the later slots leave it alone. Everything that ends a
 * download goes through discardFile, which may be called repeatedly.
 */
#include "network/FileDownloader.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDebug>
#include <QMetaEnum>
#include <QNetworkAccessManager>
#include <QNetworkRequest>
#include <QRegularExpression>
#include <QSaveFile>
#include <QSslConfiguration>

namespace
{
// Enough for a download host that moves its files once or twice; a longer
// chain is a loop or a misconfigured server.
constexpr int maximumRedirects = 10;

QString networkErrorName(QNetworkReply::NetworkError code)
{
    // valueToKey gives null for a code the enum does not list, which then appears as its number;
    // code 3 gives "HostNotFoundError".
    const char* key = QMetaEnum::fromType<QNetworkReply::NetworkError>().valueToKey(code);
    return key ? QString::fromLatin1(key) : QString::number(int(code));
}
} // namespace

FileDownloader::FileDownloader(QObject* parent) : QObject(parent), manager(sharedManager())
{
    // The manager is shared, so this slot also hears the replies of other downloaders; onReply
    // filters them out.
    connect(manager, &QNetworkAccessManager::finished, this, &FileDownloader::onReply);
}

FileDownloader::~FileDownloader()
{
    // Nothing of a download that outlives its downloader may reach it.
    if (manager)
        disconnect(manager, nullptr, this, nullptr);
    if (reply)
    {
        QNetworkReply* running = reply;
        // Disconnected before the abort, because abort emits signals that would otherwise run
        // slots of a half-destroyed object.
        disconnect(running, nullptr, this, nullptr);
        running->abort();
        running->deleteLater();
    }
    discardFile();
}

QNetworkAccessManager* FileDownloader::sharedManager()
{
    // A child of the application object, so that it goes before the event
    // loop and the network threads do; made again should it ever be gone.
    static QPointer<QNetworkAccessManager> shared;
    if (!shared)
        shared = new QNetworkAccessManager(QCoreApplication::instance());
    return shared;
}

void FileDownloader::setCaCertificates(const QList<QSslCertificate>& certificates)
{
    caCertificates = certificates;
}

bool FileDownloader::startDownload(const QUrl& url, const QString& filePath)
{
    // A size of -1 and an empty digest switch off both checks; the maximum size still applies.
    return startDownload(url, filePath, -1, QString());
}

bool FileDownloader::startDownload(const QUrl& url, const QString& filePath, qint64 expectedSize,
                                   const QString& expectedSha256Hex)
{
    if (filePath.isEmpty() || url.isEmpty())
        return false;
    if (!url.isValid() || url.scheme().compare(QLatin1String("https"), Qt::CaseInsensitive) != 0)
    {
        Logger::logError(QStringLiteral("Downloader: refused URL '%1' (only https is fetched)")
                             .arg(url.toDisplayString()));
        return false;
    }
    // The digest is decoded before a running download is touched, so a refusal for a bad URL,
    // digest or folder leaves that download going.
    QByteArray wantedDigest;
    if (!expectedSha256Hex.isEmpty())
    {
        static const QRegularExpression hexDigest(QStringLiteral("^[0-9A-Fa-f]{64}$"));
        if (!hexDigest.match(expectedSha256Hex).hasMatch())
        {
            Logger::logError(QStringLiteral("Downloader: malformed SHA-256 digest '%1'")
                                 .arg(expectedSha256Hex.left(80)));
            return false;
        }
        wantedDigest = QByteArray::fromHex(expectedSha256Hex.toLatin1());
    }
    if (!createDirectoryForFile(filePath))
        return false;

    // One download at a time: a previous one is dropped silently, so that its
    // data can never reach the new file.
    if (reply)
    {
        QNetworkReply* previous = reply;
        // Cleared before the abort: the manager still announces the aborted reply to onReply,
        // which ignores it because it no longer equals reply.
        reply = nullptr;
        disconnect(previous, nullptr, this, nullptr);
        previous->abort();
        previous->deleteLater();
    }
    discardFile();

    auto* target = new QSaveFile(filePath, this);
    if (!target->open(QIODevice::WriteOnly))
    {
        delete target;
        return false;
    }
    file = target;
    // The per-download state is reset before the request is sent. A lastResult left over from the
    // previous download would make onReadyRead ignore all data.
    digest = std::make_unique<QCryptographicHash>(QCryptographicHash::Sha256);
    bytesWritten = 0;
    expectedBytes = expectedSize;
    expectedDigest = wantedDigest;
    lastResult = Result::None;
    lastErrorText.clear();

    QNetworkRequest request(url);
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute,
                         QNetworkRequest::NoLessSafeRedirectPolicy);
    request.setMaximumRedirectsAllowed(maximumRedirects);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    // Set explicitly, so that a default configuration changed elsewhere in the program cannot turn
    // certificate checking off.
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    if (!caCertificates.isEmpty())
        tls.setCaCertificates(caCertificates);
    request.setSslConfiguration(tls);

    // The reply reports through the event loop, so signals connected right after get miss nothing.
    reply = manager->get(request);
    connect(reply, &QNetworkReply::readyRead, this, &FileDownloader::onReadyRead);
    connect(reply, &QNetworkReply::downloadProgress, this, &FileDownloader::updateDownloadProgress);
    connect(reply, &QNetworkReply::errorOccurred, this, &FileDownloader::onNetworkError);
    return true;
}

qint64 FileDownloader::sizeLimit() const
{
    // An expected size of 0 is a real limit that allows no byte at all; only a negative one falls
    // back to the maximum.
    return expectedBytes >= 0 ? expectedBytes : maximumBytes;
}

void FileDownloader::onReadyRead()
{
    // After a failure lastResult is set and the file is gone, so data that still arrives is left
    // unread.
    if (!reply || !file || lastResult != Result::None)
        return;
    const QByteArray chunk = reply->readAll();
    if (chunk.isEmpty())
        return;
    // Tested before writing, so the temporary file never grows past the limit. With 1000 bytes
    // expected and 900 written, a chunk of 100 is accepted and one of 150 fails.
    if (bytesWritten + chunk.size() > sizeLimit())
    {
        fail(Result::TooLarge,
             QStringLiteral("the file is larger than %1 bytes").arg(sizeLimit()));
        return;
    }
    if (file->write(chunk) != chunk.size())
    {
        fail(Result::WriteFailed, QStringLiteral("cannot write '%1': %2")
                                      .arg(file->fileName(), file->errorString()));
        return;
    }
    // Hashed and counted only after a complete write, so digest, bytesWritten and the file cover
    // the same bytes.
    digest->addData(chunk);
    bytesWritten += chunk.size();
}

void FileDownloader::fail(Result why, const QString& text)
{
    // Must be set before the abort below: onNetworkError runs during the abort and tells a local
    // failure from a user's cancel by this value. The abort also leads to onReply, which emits
    // finished.
    lastResult = why;
    lastErrorText = text;
    Logger::logError(QStringLiteral("Downloader: %1").arg(text));
    discardFile();
    // The abort's cancellation error is our own doing and is not reported as
    // a network error (see onNetworkError).
    if (reply)
        reply->abort();
}

void FileDownloader::onReply(QNetworkReply* finishedReply)
{
    if (!finishedReply || finishedReply != reply)
        return;
    qDebug() << "onReply";

    if (finishedReply->error() == QNetworkReply::NoError && lastResult == Result::None)
    {
        onReadyRead(); // anything still buffered
        // A reply without a status attribute yields 0 and is therefore rejected as well.
        const int status =
            finishedReply->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
        if (lastResult != Result::None)
        {
            // onReadyRead failed; already reported.
        }
        else if (status < 200 || status > 299)
        {
            lastResult = Result::NetworkFailed;
            lastErrorText = QStringLiteral("unexpected HTTP status %1").arg(status);
            Logger::logError(QStringLiteral("Downloader: %1").arg(lastErrorText));
        }
        else if (expectedBytes >= 0 && bytesWritten != expectedBytes)
        {
            lastResult = Result::VerificationFailed;
            lastErrorText = QStringLiteral("received %1 bytes, expected %2")
                                .arg(bytesWritten)
                                .arg(expectedBytes);
            Logger::logError(QStringLiteral("Downloader: %1").arg(lastErrorText));
        }
        else if (!expectedDigest.isEmpty() && digest->result() != expectedDigest)
        {
            lastResult = Result::VerificationFailed;
            lastErrorText = QStringLiteral("SHA-256 %1 differs from the expected %2")
                                .arg(QString::fromLatin1(digest->result().toHex()),
                                     QString::fromLatin1(expectedDigest.toHex()));
            Logger::logError(QStringLiteral("Downloader: %1").arg(lastErrorText));
        }
        else if (!file || !file->commit())
        {
            lastResult = Result::WriteFailed;
            lastErrorText = QStringLiteral("cannot save '%1': %2")
                                .arg(file ? file->fileName() : QString(),
                                     file ? file->errorString() : QString());
            Logger::logError(QStringLiteral("Downloader: %1").arg(lastErrorText));
        }
        else
        {
            lastResult = Result::Succeeded;
        }
    }
    else if (lastResult == Result::None)
    {
        lastResult = Result::NetworkFailed;
        lastErrorText = finishedReply->errorString();
    }
    // After a successful commit the file is already closed, so this merely deletes the object and
    // the target stays.
    discardFile();

    // Cleared before finished is emitted, so that a slot connected to it sees isRunning() as false
    // and can start the next download. deleteLater is needed because signals of this reply may
    // still be on the call stack.
    reply = nullptr;
    finishedReply->deleteLater();
    emit finished();
}

void FileDownloader::onNetworkError(QNetworkReply::NetworkError code)
{
    // The reply is still set here; onReply releases it afterwards and emits finished.
    discardFile();
    if (lastResult != Result::None)
        return; // our own abort after a local failure

    const QString text = networkErrorName(code);
    Logger::logError(QStringLiteral("Downloader Network Error: %1").arg(text));
    qDebug() << "onNetworkError" << code;
    // fail sets lastResult before it aborts, so a cancellation that gets this far came from
    // cancelDownload.
    lastResult = code == QNetworkReply::OperationCanceledError ? Result::Cancelled
                                                               : Result::NetworkFailed;
    // errorText() gets the reply's readable message, while the signal carries the name of the enum
    // value.
    lastErrorText = reply ? reply->errorString() : text;
    emit networkError(code, text);
}

void FileDownloader::cancelDownload()
{
    // The abort reports through onNetworkError and onReply, which set the result and emit the
    // signals. Without a running download nothing is emitted.
    if (reply)
        reply->abort();
    discardFile();
}

void FileDownloader::discardFile()
{
    // A QSaveFile that is never committed removes its temporary file; the
    // target, if any, is left as it was.
    if (file)
    {
        file->cancelWriting();
        delete file.data();
    }
    file = nullptr;
}

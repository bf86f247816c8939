#pragma once
// Fetches one HTTPS URL into one local file, reports progress, can be
// cancelled and reports network errors.
//
// Used by the download progress dialog (soundfont, update installer), which
// makes one downloader, starts it, shows `updateDownloadProgress` and offers
// `cancelDownload`. GUI thread only: the replies are delivered by the event
// loop of the thread that owns the process-wide network access manager (made
// on first use as a child of the application object).
//
// Safety: only "https" URLs are accepted; certificate errors are never
// ignored; redirects are followed but never to a less safe scheme (an
// https -> http redirect ends in InsecureRedirectError). The data is written
// into a temporary file beside the target (QSaveFile); the target appears, or
// an existing one is replaced, only once the reply ended without error, the
// byte count and SHA-256 match what the caller expects (when given), and the
// rename succeeded. Any failure or a cancel removes the temporary file and
// leaves an existing target as it was. The body is bounded: more bytes than
// the expected size (or than `maximumSize` without one) end the download.
//
// Signals: a network failure or a cancel emits `networkError` and then
// `finished`; every started download emits `finished` exactly once. A local
// failure (write, size or digest mismatch, rename) emits only `finished`;
// `result()` and `errorText()` tell the caller what happened.
#include <QByteArray>
#include <QList>
#include <QNetworkReply>
#include <QObject>
#include <QPointer>
#include <QSslCertificate>
#include <QString>
#include <QUrl>

#include <memory>

class QCryptographicHash;
class QNetworkAccessManager;
class QSaveFile;

class FileDownloader : public QObject
{
    Q_OBJECT

public:
    enum class Result
    {
        None,               // nothing finished yet
        Succeeded,          // the target holds the downloaded file
        NetworkFailed,      // an HTTP, TLS or connection error
        Cancelled,          // cancelDownload
        WriteFailed,        // the temporary file could not be written or renamed
        TooLarge,           // the body exceeded the expected or maximum size
        VerificationFailed  // size or SHA-256 differ from the expected ones
    };

    explicit FileDownloader(QObject* parent = nullptr);
    ~FileDownloader() override;

    // Starts fetching `url` into `filePath`; false (nothing sent, no signal)
    // when either is empty, the URL is not https, the folder for the file
    // cannot be created or the temporary file cannot be opened.
    bool startDownload(const QUrl& url, const QString& filePath);
    // As above, and the file is kept only when it has exactly expectedSize
    // bytes (when >= 0) and its SHA-256 equals expectedSha256Hex (64
    // hexadecimal digits, any case; empty: not checked). A malformed digest
    // refuses the start.
    bool startDownload(const QUrl& url, const QString& filePath, qint64 expectedSize,
                       const QString& expectedSha256Hex);

    // The certificate authorities trusted for the following downloads, in
    // place of the system's (empty list: the system's again).
    void setCaCertificates(const QList<QSslCertificate>& certificates);
    // The largest body accepted when no expected size is given.
    void setMaximumSize(qint64 bytes) { maximumBytes = bytes; }
    qint64 maximumSize() const { return maximumBytes; }

    bool isRunning() const { return !reply.isNull(); }
    Result result() const { return lastResult; }
    // Why the last download failed, for the log and the user; empty on success.
    QString errorText() const { return lastErrorText; }

    static constexpr qint64 defaultMaximumSize = qint64(4) << 30;

signals:
    void updateDownloadProgress(qint64 bytesReceived, qint64 bytesTotal);
    void finished();
    void networkError(QNetworkReply::NetworkError errorCode, QString errorString);

public slots:
    // Aborts a running download and removes the partial file; the caller
    // sees networkError(OperationCanceledError) and finished.
    void cancelDownload();

private slots:
    void onReadyRead();
    void onReply(QNetworkReply* finishedReply);
    void onNetworkError(QNetworkReply::NetworkError code);

private:
    static QNetworkAccessManager* sharedManager();
    void discardFile();
    void fail(Result why, const QString& text);
    qint64 sizeLimit() const;

    QPointer<QNetworkReply> reply;
    QPointer<QSaveFile> file;
    QNetworkAccessManager* manager = nullptr;
    std::unique_ptr<QCryptographicHash> digest;
    QList<QSslCertificate> caCertificates;
    qint64 bytesWritten = 0;
    qint64 expectedBytes = -1;
    QByteArray expectedDigest; // raw 32 bytes, empty when not checked
    qint64 maximumBytes = defaultMaximumSize;
    Result lastResult = Result::None;
    QString lastErrorText;
};

#pragma once
// Fetches one file into a target path through the verified FileDownloader
// (temporary file beside the target, expected size and SHA-256 checked when
// given) and shows how far it has come. The dialog ends Accepted only when
// the downloader succeeded; a cancel, a failure or a refused start ends it
// Rejected, and an older file at the target is left as it was. GUI thread
// only; built on the caller's stack and run modally.
#include "network/FileDownloader.h"

#include <QDialog>

class QDialogButtonBox;
class QLabel;
class QProgressBar;
class QVBoxLayout;

class Ui_DownloadProgressDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* m_titleLabel = nullptr;
    QProgressBar* downloadProgressBar = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
namespace Ui
{
class DownloadProgressDialog : public Ui_DownloadProgressDialog
{
};
} // namespace Ui

class DownloadProgressDialog : public QDialog
{
    Q_OBJECT
public:
    // `expectedSize` < 0 and an empty `expectedSha256Hex`: not checked.
    DownloadProgressDialog(QWidget* parent, const QString& url, const QString& targetPath, const QString& labelText,
                           qint64 expectedSize = -1, const QString& expectedSha256Hex = QString());
    ~DownloadProgressDialog() override;

    FileDownloader& downloader() { return fileDownloader; }

private slots:
    void onStartDownload();
    void onUpdateProgress(qlonglong bytesReceived, qlonglong bytesTotal);
    void onDownloadFinished();
    void on_buttonBox_rejected();
    void on_DownloadProgressDialog_rejected();
    void onNetworkError(QNetworkReply::NetworkError errorCode, QString errorString);

private:
    QString downloadUrl;
    QString targetPath;
    qint64 expectedSize = -1;
    QString expectedSha256;
    Ui::DownloadProgressDialog* form = nullptr;
    FileDownloader fileDownloader;
};

/*
 * Runs one download behind a small dialog and turns its outcome into the dialog's result. The
 * constructor builds the widgets, connects the downloader's signals and queues the start, so the
 * transfer begins only once an event loop runs. Progress signals then move the bar, and the
 * finished signal accepts or rejects the dialog. Rejecting the dialog cancels the download, and
 * the destructor cancels once more after cutting the signals.
 */
#include "DownloadProgressDialog.h"

#include <QDialogButtonBox>
#include <QLabel>
#include <QProgressBar>
#include <QTimer>
#include <QUrl>
#include <QVBoxLayout>

#include <climits>

void Ui_DownloadProgressDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("DownloadProgressDialog"));
    dialog->resize(295, 104);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_titleLabel = new QLabel(dialog);
    m_titleLabel->setObjectName(QStringLiteral("m_titleLabel"));
    verticalLayout->addWidget(m_titleLabel);
    downloadProgressBar = new QProgressBar(dialog);
    downloadProgressBar->setObjectName(QStringLiteral("downloadProgressBar"));
    downloadProgressBar->setValue(0);
    verticalLayout->addWidget(downloadProgressBar);
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::accepted, dialog, &QDialog::accept);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
    // Finds on_buttonBox_rejected and on_DownloadProgressDialog_rejected through the object names,
    // so the names must be set before this call, and renaming an object loses its slot.
    QMetaObject::connectSlotsByName(dialog);
}

void Ui_DownloadProgressDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(DownloadProgressDialog::tr("Dialog"));
    m_titleLabel->setText(DownloadProgressDialog::tr("Downloading soundfont for piano playback..."));
}

DownloadProgressDialog::DownloadProgressDialog(QWidget* parent, const QString& url, const QString& target,
                                               const QString& labelText, qint64 size, const QString& sha256)
    : QDialog(parent), downloadUrl(url), targetPath(target), expectedSize(size), expectedSha256(sha256),
      form(new Ui::DownloadProgressDialog)
{
    form->setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    setWindowTitle(QStringLiteral("Sonvela"));
    form->m_titleLabel->setText(labelText);
    connect(&fileDownloader, &FileDownloader::updateDownloadProgress, this, &DownloadProgressDialog::onUpdateProgress);
    connect(&fileDownloader, &FileDownloader::finished, this, &DownloadProgressDialog::onDownloadFinished);
    // Starting from the event loop lets a refused start reject a dialog that is already running; a
    // reject() inside the constructor would be lost when exec() begins.
    QTimer::singleShot(0, this, &DownloadProgressDialog::onStartDownload);
}

DownloadProgressDialog::~DownloadProgressDialog()
{
    // The signals are cut first, or a finished signal sent by the cancel could reach a slot of a
    // dialog that is being destroyed.
    fileDownloader.disconnect(this);
    fileDownloader.cancelDownload();
    delete form;
}

void DownloadProgressDialog::onStartDownload()
{
    if (!fileDownloader.startDownload(QUrl(downloadUrl, QUrl::TolerantMode), targetPath, expectedSize,
                                      expectedSha256))
        reject();
}

void DownloadProgressDialog::onUpdateProgress(qlonglong bytesReceived, qlonglong bytesTotal)
{
    QProgressBar* bar = form->downloadProgressBar;
    if (bytesTotal <= 0) {
        // The server gave no length: a busy bar.
        bar->setRange(0, 0);
        return;
    }
    // The bar counts in int: a total beyond it is shown in larger units.
    int shift = 0;
    // A total of 3,000,000,000 bytes exceeds INT_MAX (2,147,483,647), so shift becomes 1 and the
    // bar runs to 1,500,000,000; the received count is shifted alike, which keeps the proportion.
    while ((bytesTotal >> shift) > INT_MAX)
        ++shift;
    bar->setRange(0, static_cast<int>(bytesTotal >> shift));
    bar->setValue(static_cast<int>(qBound<qlonglong>(0, bytesReceived, bytesTotal) >> shift));
}

void DownloadProgressDialog::onDownloadFinished()
{
    // finished also follows a cancel or a failure: only a verified file
    // counts as done.
    if (fileDownloader.result() == FileDownloader::Result::Succeeded)
        accept();
    else
        reject();
}

void DownloadProgressDialog::on_buttonBox_rejected()
{
    fileDownloader.cancelDownload();
    // A busy bar has the range 0 to 0, so a normal range comes before the value.
    form->downloadProgressBar->setRange(0, 100);
    form->downloadProgressBar->setValue(0);
    reject();
}

// Escape and the window's close button reject the dialog without touching the button box, so the
// download is stopped here for them too.
void DownloadProgressDialog::on_DownloadProgressDialog_rejected()
{
    fileDownloader.cancelDownload();
}

void DownloadProgressDialog::onNetworkError(QNetworkReply::NetworkError, QString)
{
    reject();
}

#pragma once
// Sends a message to the maker's support service with the log file, the user
// settings file and, after a crash, the crash report: one HTTPS POST of a
// multipart form to the build's support endpoint, certificates checked, no
// redirects followed, a time-out, and a Cancel (click or Esc) that aborts it
// at any time. Before anything goes out the user sees what is sent and
// confirms; the home folder and the user name are masked in the bytes sent,
// except inside the e-mail address the user gave. Attachments send at most
// their newest 8 MiB. Success is a 2xx reply of at most 64 KiB whose JSON (if
// any) carries no "errMsg". The access value is never logged, shown or
// stored. GUI thread only; run modally by its opener.
#include "SupportEndpoint.h"

#include <QByteArrayList>
#include <QDialog>
#include <QJsonObject>
#include <QMap>
#include <QPointer>

#include <memory>

class QDialogButtonBox;
class QHttpMultiPart;
class QIODevice;
class QLabel;
class QLineEdit;
class QNetworkReply;
class QPlainTextEdit;
class QTextEdit;
class QVBoxLayout;
class QGridLayout;
class ScopedWaitCursor;
class UserPrompter;

class Ui_SendSupportRequestDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QLabel* textLabel = nullptr;
    QGridLayout* gridLayout = nullptr;
    QLabel* label_2 = nullptr;
    QLineEdit* nameEdit = nullptr;
    QLabel* label_4 = nullptr;
    QLineEdit* emailEdit = nullptr;
    QLabel* label_3 = nullptr;
    QPlainTextEdit* messageEdit = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
    // Crash mode only: links to what the report sends.
    QLabel* crashFilesLabel = nullptr;
    // What this build does with a report: where it is stored, whether it
    // can be sent from here.
    QLabel* statementLabel = nullptr;
    // Beside the name and e-mail fields: they are kept for the next report.
    QLabel* keptLabel = nullptr;

    void setupUi(QDialog* dialog);
    void retranslateUi(QDialog* dialog);
};
namespace Ui
{
class SendSupportRequestDialog : public Ui_SendSupportRequestDialog
{
};
} // namespace Ui

class SendSupportRequestDialog : public QDialog, private Ui::SendSupportRequestDialog
{
    Q_OBJECT
public:
    // `logFilePath` empty: the application object's log file.
    SendSupportRequestDialog(QWidget* parent, bool crashMode, const QString& crashReportPath,
                             const QString& logFilePath = QString());
    ~SendSupportRequestDialog() override;

    // For tests and the build's wiring; the defaults are the build's
    // endpoint and the application's prompter.
    // Also updates what the dialog says this build does with a report.
    void setEndpoint(const SupportEndpoint& value);
    void setPrompter(UserPrompter* value) { prompterOverride = value; }
    void setUserSettingsPath(const QString& path) { userSettingsPath = path; }
    bool isSending() const { return !reply.isNull(); }

    // The text shown before sending: every text field but the access value,
    // every attachment with name and size.
    QString describeOutgoing(const QMap<QString, QString>& texts, const QMap<QString, QString>& files) const;
    // `bytes` with the home folder and the user name replaced, except inside
    // the texts of `keep` (the e-mail address the user gave).
    static QByteArray maskPersonal(const QByteArray& bytes, const QByteArrayList& keep = QByteArrayList());
    // What an attachment sends: a file of at most `limit` bytes whole, of a
    // larger one its newest `limit` bytes from the first line that starts
    // within them (a log's latest lines are the ones that matter).
    static QByteArray attachmentBytes(QIODevice& file, qint64 limit);
    static constexpr qint64 maximumAttachmentBytes = 8 * 1024 * 1024;
    // A reply larger than this is no answer of the support service: the
    // transfer is aborted and counts as failed.
    static constexpr qint64 maximumReplyBytes = 64 * 1024;

protected slots:
    void sendEmail();
    void sendFinished();
    void sendError(const QString& text);
    void readSettings();
    void writeSettings();
    void onClickTextLink(const QString& link);

protected:
    void paintEvent(QPaintEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void reject() override;

private:
    void sendRequest(const QString& name, const QString& email, const QString& message);
    QHttpMultiPart* buildMultiPart(const QMap<QString, QString>& texts, const QMap<QString, QString>& files);
    bool postMultiPartAndWait(const QString& address, QHttpMultiPart* body, QJsonObject& result,
                              QByteArray* replyBytes = nullptr);
    UserPrompter& prompter() const;
    void showWhatThisBuildDoes();
    void setBusy(bool busy);

    bool crashMode = false;
    bool firstPaintDone = false;
    bool cancelled = false;
    QString userSettingsPath;
    QString logFilePath;
    QString crashReportPath;
    std::unique_ptr<ScopedWaitCursor> waitCursor;
    SupportEndpoint endpoint;
    UserPrompter* prompterOverride = nullptr;
    QPointer<QNetworkReply> reply;
    QPointer<QHttpMultiPart> multiPart;
};

// A small read-only viewer of a text file, shown as plain text.
class TextViewer : public QDialog
{
    Q_OBJECT
public:
    explicit TextViewer(QWidget* parent);
    ~TextViewer() override;
    void loadFile(const QString& path);
    QTextEdit* textEdit() const { return edit; }

private:
    QTextEdit* edit = nullptr;
};

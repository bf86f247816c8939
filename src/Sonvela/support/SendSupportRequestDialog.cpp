/*
 * Lets the user send a support request or crash report by HTTPS, and shows beforehand which texts
 * and files go out. sendEmail checks the input and hands it to sendRequest, which gathers fields
 * and files, asks for consent, builds the multipart body and waits in postMultiPartAndWait until
 * the transfer ends. That wait runs a nested event loop, so the dialog stays alive and reject()
 * can abort the upload through the shared reply pointer. Preview and body use the same cutting and
 * masking helpers. The endpoint decides whether sending is offered at all, and a small read-only
 * viewer shows the files behind the links.
 */
#include "SendSupportRequestDialog.h"

#include "startup/CVarnikGraphApp.h"
#include "widgets/UserPrompter.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/PathTexts.h"
#include "foundation/TextFiles.h"
#include "foundation/UserReason.h"
#include "input/ScopedWaitCursor.h"

#include <QDialogButtonBox>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHttpMultiPart>
#include <QJsonDocument>
#include <QLabel>
#include <QLineEdit>
#include <QNetworkAccessManager>
#include <QNetworkReply>
#include <QNetworkRequest>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QSettings>
#include <QSpacerItem>
#include <QSslConfiguration>
#include <QTextEdit>
#include <QVBoxLayout>
#include <QWidget>

#include <cstdlib>

namespace
{
// Fills the %1 places of the dialog's texts and is sent as the "product" field.
constexpr const char* productName = "Sonvela";
constexpr const char* versionText = "5.4.2.5435";
// The reply is read in pieces of this size, so that the network layer never
// holds more than that of it.
constexpr qint64 replyPieceBytes = 16 * 1024;

// Never masked: the address the user typed, so that the answer reaches them.
QByteArrayList keptTexts(const QMap<QString, QString>& texts)
{
    // Works on UTF-8 bytes because maskPersonal compares bytes. Without a sender the list stays
    // empty and masking applies to the whole text.
    QByteArrayList keep;
    const QByteArray sender = texts.value(QStringLiteral("sender")).toUtf8();
    if (!sender.isEmpty())
        keep << sender;
    return keep;
}

// Cuts a text at its first zero character: "ab", zero, "cd" becomes the two bytes "ab". The
// preview and the request body both go through here, so the user is shown the same cut that is
// sent.
QByteArray utf8UpToZero(const QString& text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

// The stored name and e-mail, by explicit names: never by switching the
// process-wide application name.
std::unique_ptr<QSettings> openSupportSettings()
{
    // The group stays open on the returned object, so callers use plain keys: "name" is stored as
    // SendSupportRequest/name. Pending writes reach the store at the latest when the caller's
    // pointer destroys the object.
    auto settings = std::make_unique<QSettings>(QStringLiteral("Talvik Software"), QStringLiteral("Sonvela"));
    settings->beginGroup(QStringLiteral("SendSupportRequest"));
    return settings;
}
} // namespace

// Builds the widgets shared by both modes. The dialog becomes the parent of them all, so none is
// deleted by hand. Only Cancel is connected here; the constructor connects Send, because that
// button must validate before anything closes.
void Ui_SendSupportRequestDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("SendSupportRequestDialog"));
    dialog->resize(491, 426);
    dialog->setSizeGripEnabled(false);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    textLabel = new QLabel(dialog);
    textLabel->setObjectName(QStringLiteral("textLabel"));
    textLabel->setWordWrap(false);
    textLabel->setTextFormat(Qt::RichText);
    // With external opening off, a click on "#settings" or "#logfile" arrives as linkActivated,
    // which onClickTextLink handles, instead of going to the desktop's browser.
    textLabel->setOpenExternalLinks(false);
    textLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
    verticalLayout->addWidget(textLabel);
    verticalLayout->addItem(new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    label_2 = new QLabel(dialog);
    label_2->setObjectName(QStringLiteral("label_2"));
    label_2->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout->addWidget(label_2, 0, 0);
    nameEdit = new QLineEdit(dialog);
    nameEdit->setObjectName(QStringLiteral("nameEdit"));
    nameEdit->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    nameEdit->setMinimumWidth(200);
    gridLayout->addWidget(nameEdit, 0, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 2);
    label_4 = new QLabel(dialog);
    label_4->setObjectName(QStringLiteral("label_4"));
    label_4->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    gridLayout->addWidget(label_4, 1, 0);
    emailEdit = new QLineEdit(dialog);
    emailEdit->setObjectName(QStringLiteral("emailEdit"));
    gridLayout->addWidget(emailEdit, 1, 1);
    gridLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    label_3 = new QLabel(dialog);
    label_3->setObjectName(QStringLiteral("label_3"));
    verticalLayout->addWidget(label_3);
    messageEdit = new QPlainTextEdit(dialog);
    messageEdit->setObjectName(QStringLiteral("messageEdit"));
    messageEdit->setSizePolicy(QSizePolicy::MinimumExpanding, QSizePolicy::Expanding);
    messageEdit->setMinimumWidth(420);
    verticalLayout->addWidget(messageEdit);
    verticalLayout->addItem(new QSpacerItem(20, 15, QSizePolicy::Minimum, QSizePolicy::Fixed));
    buttonBox = new QDialogButtonBox(dialog);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setOrientation(Qt::Horizontal);
    buttonBox->setStandardButtons(QDialogButtonBox::Ok | QDialogButtonBox::Cancel);
    verticalLayout->addWidget(buttonBox);
    // Runs after the last widget is created, since it sets texts through the member pointers.
    retranslateUi(dialog);
    QObject::connect(buttonBox, &QDialogButtonBox::rejected, dialog, &QDialog::reject);
}

void Ui_SendSupportRequestDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(SendSupportRequestDialog::tr("Send Support Request"));
    // The %1 stays in the label after this call; the constructor replaces it with the product
    // name. Calling retranslateUi again later would bring the bare placeholder back.
    textLabel->setText(SendSupportRequestDialog::tr(
        "<html><head/><body><p>Send a message to <span style=\" font-weight:600;\">Talvik Software</span> along with "
        "your current <a href=\"#settings\"><span style=\" text-decoration: underline; "
        "color:#0000ff;\">settings<br/></span></a>and <a href=\"#logfile\"><span style=\" text-decoration: "
        "underline; color:#0000ff;\">log file</span></a> of %1 to provide diagnostic information.</p><p>Please "
        "enter your name and contact email address, and a description<br/>of your problem, suggestion, or "
        "question.</p></body></html>"));
    label_2->setText(SendSupportRequestDialog::tr("Name:"));
    label_4->setText(SendSupportRequestDialog::tr("Email:"));
    label_3->setText(
        SendSupportRequestDialog::tr("<html><head/><body><p>Your message (Optional):</p></body></html>"));
}

// The order matters here: setupUi creates the widgets, the crash texts replace the normal ones,
// then the extra labels are inserted and showWhatThisBuildDoes fills them. The stored name and
// e-mail come last, when the fields exist.
SendSupportRequestDialog::SendSupportRequestDialog(QWidget* parent, bool crash, const QString& reportPath,
                                                   const QString& logPath)
    : QDialog(parent), crashMode(crash), crashReportPath(reportPath), endpoint(SupportEndpoint::fromBuild())
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    buttonBox->button(QDialogButtonBox::Ok)->setText(tr("Send"));
    if (crashMode) {
        setWindowTitle(tr("Send crash report"));
        textLabel->setText(tr("<html><head/><body><h3>%1 quit unexpectedly</h3><p>Please send a report to <span "
                              "style=\" font-weight:600;\">Talvik Software</span> to help us fix this "
                              "problem.</p></body></html>"));
    }
    // Both the normal and the crash text carry one %1, so a single replacement after the choice
    // serves either mode.
    textLabel->setText(textLabel->text().arg(QString::fromLatin1(productName)));
    if (crashMode) {
        // The crash heading has no links; the user still sees what is sent.
        crashFilesLabel = new QLabel(this);
        crashFilesLabel->setObjectName(QStringLiteral("crashFilesLabel"));
        crashFilesLabel->setTextFormat(Qt::RichText);
        crashFilesLabel->setTextInteractionFlags(Qt::LinksAccessibleByMouse | Qt::LinksAccessibleByKeyboard);
        crashFilesLabel->setText(
            tr("<html><head/><body><p>The report sends the <a href=\"#crashreport\">crash report</a>, the <a "
               "href=\"#logfile\">log file</a> and your <a href=\"#settings\">settings</a>.</p></body></html>"));
        // Position 1 is directly below the heading, before the fixed spacer that setupUi put
        // there.
        verticalLayout->insertWidget(1, crashFilesLabel);
        connect(crashFilesLabel, &QLabel::linkActivated, this, &SendSupportRequestDialog::onClickTextLink);
    }
    statementLabel = new QLabel(this);
    statementLabel->setObjectName(QStringLiteral("statementLabel"));
    statementLabel->setTextFormat(Qt::PlainText);
    // Lines of their own (no word wrap, which would upset the dialog's
    // first, minimal size).
    statementLabel->setWordWrap(false);
    statementLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // Follows the label inserted above: position 2 in crash mode, where the links label already
    // took 1, otherwise position 1 right under the heading.
    verticalLayout->insertWidget(crashFilesLabel ? 2 : 1, statementLabel);
    keptLabel = new QLabel(this);
    keptLabel->setObjectName(QStringLiteral("keptLabel"));
    keptLabel->setWordWrap(false);
    // Row 2, column 1 of the grid, directly under the e-mail field it speaks about.
    gridLayout->addWidget(keptLabel, 2, 1);
    showWhatThisBuildDoes();
    // Keeps the message box two input lines high for the first, minimal layout. resizeEvent lifts
    // this limit once the dialog has been painted.
    messageEdit->setFixedHeight(2 * nameEdit->sizeHint().height());
    // Send validates first; the dialog closes only after a sent request.
    disconnect(buttonBox, &QDialogButtonBox::accepted, nullptr, nullptr);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SendSupportRequestDialog::sendEmail);
    connect(textLabel, &QLabel::linkActivated, this, &SendSupportRequestDialog::onClickTextLink);
    // Without an application object both paths keep their initial values, and the log path can
    // then come only from the constructor's argument.
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance()) {
        userSettingsPath = application->getUserSettingsPath();
        logFilePath = application->getLogFilePath();
    }
    // A log path given by the caller wins over the application's current one, so it has to be
    // applied after it.
    if (!logPath.isEmpty())
        logFilePath = logPath;
    resize(minimumSize());
    readSettings();
}

// Button states and statement depend on the endpoint, so they are worked out again here; assigning
// the member alone would leave the old ones on screen.
void SendSupportRequestDialog::setEndpoint(const SupportEndpoint& value)
{
    endpoint = value;
    showWhatThisBuildDoes();
}

void SendSupportRequestDialog::showWhatThisBuildDoes()
{
    // Plainly what this build does with the report, before the user types
    // anything: where the report lies and whether Send can reach anyone.
    const bool canSend = !endpoint.host.isEmpty();
    QString statement;
    // The statement is put together from up to two parts. In crash mode with a report path, its
    // location comes first, then a blank line, then the sentence about sending; otherwise that
    // sentence stands alone.
    if (crashMode && !crashReportPath.isEmpty())
        statement = tr("The crash report is stored on this computer at:\n%1")
                        .arg(UserReason::shortPath(QDir::toNativeSeparators(crashReportPath)));
    if (!statement.isEmpty())
        statement += QStringLiteral("\n\n");
    // An endpoint without a host cannot send. The text offers sending the files by hand only when
    // there is a support address to name.
    if (!canSend)
        statement += endpoint.supportAddress.isEmpty()
                         ? tr("This build of %1 cannot send reports: it has no support server.\nNothing leaves "
                              "this computer.")
                               .arg(QString::fromLatin1(productName))
                         : tr("This build of %1 cannot send reports: it has no support server.\nNothing leaves "
                              "this computer; you may send the files yourself to %2.")
                               .arg(QString::fromLatin1(productName), endpoint.supportAddress);
    else
        statement += tr("Nothing is sent until you press Send.");
    statementLabel->setText(statement);
    // No button that promises what the build cannot do.
    QPushButton* send = buttonBox->button(QDialogButtonBox::Ok);
    send->setEnabled(canSend);
    send->setVisible(canSend);
    // Without a host there is nothing to cancel, so the remaining button is called Close. It still
    // ends in reject().
    buttonBox->button(QDialogButtonBox::Cancel)->setText(canSend ? tr("Cancel") : tr("Close"));
    nameEdit->setEnabled(canSend);
    emailEdit->setEnabled(canSend);
    messageEdit->setEnabled(canSend);
    keptLabel->setText(tr("When you send, your name and e-mail address are kept\nin this program's settings "
                          "for the next report."));
    keptLabel->setVisible(canSend);
}

SendSupportRequestDialog::~SendSupportRequestDialog()
{
    if (reply)
        reply->abort();
}

// Picks who shows the messages: the override if one is set, then the application's prompter, then
// the standard one. Callers get a reference and own nothing.
UserPrompter& SendSupportRequestDialog::prompter() const
{
    if (prompterOverride)
        return *prompterOverride;
    if (CVarnikGraphApp* application = CVarnikGraphApp::instance())
        return application->prompter();
    return UserPrompter::standard();
}

void SendSupportRequestDialog::paintEvent(QPaintEvent* event)
{
    QDialog::paintEvent(event);
    // Marks the end of the initial layout. Resizes before this point come from setting the dialog
    // up and must not release the message box's fixed height.
    firstPaintDone = true;
}

void SendSupportRequestDialog::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    // From the first resize after painting, the message box may grow and shrink with the dialog.
    // This drops the fixed height from the constructor and also the minimum width of 420 from
    // setupUi.
    if (firstPaintDone) {
        messageEdit->setMinimumSize(0, 0);
        messageEdit->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    }
}

// Cancel, Esc and the window's close button arrive here. While an upload runs, sendRequest is
// still on the call stack waiting in its nested loop, so closing is left to it.
void SendSupportRequestDialog::reject()
{
    if (reply) {
        // Cancel during an upload aborts it; the dialog closes once the
        // transfer has ended.
        cancelled = true;
        // The flag has to be set before this call: abort() makes the reply finish, and sendRequest
        // then tells a cancel from a network failure by the flag.
        reply->abort();
        return;
    }
    QDialog::reject();
}

void SendSupportRequestDialog::readSettings()
{
    const auto settings = openSupportSettings();
    nameEdit->setText(settings->value(QStringLiteral("name")).toString());
    emailEdit->setText(settings->value(QStringLiteral("email")).toString());
}

void SendSupportRequestDialog::writeSettings()
{
    const auto settings = openSupportSettings();
    // Trimmed like the values sendEmail validates, so the next dialog opens with the same text
    // that was accepted.
    settings->setValue(QStringLiteral("name"), nameEdit->text().trimmed());
    settings->setValue(QStringLiteral("email"), emailEdit->text().trimmed());
}

void SendSupportRequestDialog::setBusy(bool busy)
{
    // Everything but Cancel, which must reach a running upload.
    for (QWidget* widget : {static_cast<QWidget*>(textLabel), static_cast<QWidget*>(nameEdit),
                            static_cast<QWidget*>(emailEdit), static_cast<QWidget*>(messageEdit),
                            static_cast<QWidget*>(crashFilesLabel)})
        if (widget)
            widget->setEnabled(!busy);
    // Re-enabling happens without looking at the endpoint, which fits because sendRequest calls
    // setBusy only after it has found a usable address.
    buttonBox->button(QDialogButtonBox::Ok)->setEnabled(!busy);
    // The cursor object lives exactly as long as the busy state; resetting the pointer destroys
    // it.
    if (busy)
        waitCursor = std::make_unique<ScopedWaitCursor>();
    else
        waitCursor.reset();
}

// Checks one thing after another and stops at the first problem, with a message and the dialog
// still open for correction. The log file is tested first, since no typing in the fields can make
// up for a missing one.
void SendSupportRequestDialog::sendEmail()
{
    const QString product = QString::fromLatin1(productName);
    if (!fileExists(logFilePath)) {
        prompter().warn(this, tr("Error"),
                        tr("The %1 log file could not be found. Please run %2 again and try to reproduce the "
                           "problem that you want to report to support. Then run this tool again.")
                            .arg(product, product));
        return;
    }
    // Trimming comes before the empty test, so a name made of spaces counts as empty.
    const QString name = nameEdit->text().trimmed();
    const QString email = emailEdit->text().trimmed();
    if (name.isEmpty()) {
        prompter().warn(this, tr("Invalid Input"),
                        tr("The %1 field is empty. Please enter your %2.").arg(tr("name"), tr("name")));
        return;
    }
    if (email.isEmpty()) {
        prompter().warn(this, tr("Invalid Input"),
                        tr("The %1 field is empty. Please enter your %2.").arg(tr("email"), tr("email address")));
        return;
    }
    static const QRegularExpression pattern(QStringLiteral("^[A-Z0-9._%+-]+@[A-Z0-9.-]+\\.[A-Z]{2,}$"),
                                            QRegularExpression::CaseInsensitiveOption);
    if (!pattern.match(email).hasMatch()) {
        prompter().warn(this, tr("Invalid Input"),
                        tr("The email address you entered is invalid. Please enter a valid email address."));
        return;
    }
    writeSettings();
    sendRequest(name, email, messageEdit->toPlainText());
}

// Replaces the home folder by "~" and the login name by "<user>", but leaves the kept texts as
// they are. With login name "guest" and kept text "guest@host", the bytes "guest wrote guest@host"
// become "<user> wrote guest@host".
QByteArray SendSupportRequestDialog::maskPersonal(const QByteArray& bytes, const QByteArrayList& keep)
{
    // The kept texts (the address the user typed, so that the answer reaches
    // them) are cut out first, the pieces between them masked, and the whole
    // put together again.
    for (const QByteArray& kept : keep) {
        if (kept.isEmpty() || !bytes.contains(kept))
            continue;
        QByteArray result;
        int from = 0;
        for (int at = bytes.indexOf(kept); at >= 0; at = bytes.indexOf(kept, from)) {
            // The piece before the match no longer holds this kept text, so the recursive call
            // goes on to the next one or to the masking itself, and the recursion ends.
            result += maskPersonal(bytes.mid(from, at - from), keep);
            result += kept;
            from = at + kept.size();
        }
        // The rest after the last match, possibly empty, is masked the same way.
        result += maskPersonal(bytes.mid(from), keep);
        return result;
    }
    QByteArray masked = bytes;
    // The home folder goes first: it usually contains the login name, and replacing that name
    // earlier would leave a path that no longer matches. The length test below keeps a home of "/"
    // from turning every slash into "~".
    const QByteArray home = QFile::encodeName(QDir::homePath());
    if (home.size() > 1)
        masked.replace(home, "~");
    // LOGNAME is used when USER is unset or empty. With neither, the name has length 0 and nothing
    // is replaced.
    const QByteArray user = qgetenv("USER").isEmpty() ? qgetenv("LOGNAME") : qgetenv("USER");
    // A name of one or two letters would mask half of every text.
    if (user.size() >= 3)
        masked.replace(user, "<user>");
    return masked;
}

// Returns the whole file if it fits the limit, otherwise its end, where a log has its newest
// lines. With 1000 bytes and a limit of 300 it reads from offset 700; if the first line break in
// that part is at index 20, 21 bytes are dropped and 279 remain.
QByteArray SendSupportRequestDialog::attachmentBytes(QIODevice& file, qint64 limit)
{
    const qint64 size = file.size();
    if (size <= limit)
        return file.read(limit);
    // When the file cannot be positioned, the attachment is empty rather than a wrong part of the
    // file.
    if (!file.seek(size - limit))
        return QByteArray();
    QByteArray bytes = file.read(limit);
    // The cut mostly falls inside a line, so the broken first line is removed. If no line break
    // comes within the first 4096 bytes, everything is kept, because a file of very long lines
    // would otherwise lose much of its content.
    const int lineStart = bytes.indexOf('\n');
    if (lineStart >= 0 && lineStart < 4096)
        bytes.remove(0, lineStart + 1);
    return bytes;
}

// Writes the text of the consent question from the same two maps that buildMultiPart turns into
// the body. A field or file added to the maps therefore shows up in both, in key order.
QString SendSupportRequestDialog::describeOutgoing(const QMap<QString, QString>& texts,
                                                   const QMap<QString, QString>& files) const
{
    QString text = tr("These fields and files will be sent to the support service of Talvik Software:") + "\n\n";
    for (auto field = texts.constBegin(); field != texts.constEnd(); ++field) {
        // Left out so that the access value does not appear on the screen.
        if (field.key() == QLatin1String("password"))
            continue;
        QString value = QString::fromUtf8(maskPersonal(utf8UpToZero(field.value()), keptTexts(texts)));
        // Shortens the preview only; the body carries the full value. A message of 250 characters
        // shows its first 200 and "...".
        if (value.size() > 200)
            value = value.left(200) + QStringLiteral("...");
        text += QStringLiteral("%1: %2\n").arg(field.key(), value);
    }
    for (auto file = files.constBegin(); file != files.constEnd(); ++file) {
        // The same test as in buildMultiPart, so a path without a file is neither announced nor
        // attached.
        if (!fileExists(file.value()))
            continue;
        // The size is counted before masking and before the broken first line is dropped, so the
        // bytes sent can differ a little from the number shown.
        text += tr("%1: the file %2 (%3 bytes)\n")
                    .arg(file.key(), getFileName(file.value()))
                    .arg(qMin(QFileInfo(file.value()).size(), maximumAttachmentBytes));
    }
    text += "\n" + tr("Your home folder and user name are replaced in what is sent. Send now?");
    return text;
}

// Expects the name and e-mail already checked by sendEmail. It returns after the transfer has
// ended, with the dialog closed on success or cancel and open after an error.
void SendSupportRequestDialog::sendRequest(const QString& name, const QString& email, const QString& message)
{
    const QString address = endpoint.uploadAddress();
    // A missing host and an unusable address are told apart: the first is a property of the build,
    // the second is reported as a send error.
    if (endpoint.host.isEmpty()) {
        prompter().warn(this, tr("Send Error"),
                        tr("No support server is configured in this build; nothing was sent."));
        return;
    }
    if (address.isEmpty()) {
        sendError(tr("the support server address is no valid HTTPS host"));
        return;
    }
    QMap<QString, QString> texts;
    texts.insert(QStringLiteral("name"), name);
    texts.insert(QStringLiteral("sender"), email);
    texts.insert(QStringLiteral("message"), message);
    texts.insert(QStringLiteral("product"), QString::fromLatin1(productName));
    texts.insert(QStringLiteral("version"), QString::fromLatin1(versionText));
    texts.insert(QStringLiteral("password"), endpoint.accessValue);
    texts.insert(QStringLiteral("type"), crashMode ? QStringLiteral("crash") : QStringLiteral("feedback"));
    QMap<QString, QString> files;
    files.insert(QStringLiteral("logfile"), logFilePath);
    files.insert(QStringLiteral("usersettings"), userSettingsPath);
    // In an ordinary request no crash report need exist; files that do not exist are skipped
    // later, so the entry can be made in both modes.
    files.insert(QStringLiteral("crashreport"), crashReportPath);

    // Asked before setBusy, so a No leaves the dialog as it was with nothing to undo.
    if (!prompter().askYesNo(this, windowTitle(), describeOutgoing(texts, files)))
        return;

    setBusy(true);
    // Clears what an earlier attempt may have left, or this one would end as cancelled.
    cancelled = false;
    if (multiPart)
        delete multiPart.data();
    multiPart = buildMultiPart(texts, files);
    QJsonObject result;
    const bool sent = postMultiPartAndWait(address, multiPart, result);
    // Posting does not hand over ownership of the body, which must outlive the reply reading from
    // it. postMultiPartAndWait has already destroyed the reply when it returns, so the body can go
    // now.
    delete multiPart.data();
    // Tested before the result, because an aborted transfer also comes back as failed and would
    // show an error for the user's own cancel. The base class's reject() is called since this is
    // the point where closing was postponed to.
    if (cancelled) {
        setBusy(false);
        QDialog::reject();
        return;
    }
    if (sent)
        sendFinished();
    else
        sendError(result.value(QStringLiteral("errMsg")).toString());
}

// The returned body has the dialog as parent, and sendRequest deletes it after the transfer. Files
// come first, then the text fields, each group in key order.
QHttpMultiPart* SendSupportRequestDialog::buildMultiPart(const QMap<QString, QString>& texts,
                                                         const QMap<QString, QString>& files)
{
    auto* body = new QHttpMultiPart(QHttpMultiPart::FormDataType, this);
    for (auto file = files.constBegin(); file != files.constEnd(); ++file) {
        if (!fileExists(file.value()))
            continue;
        QFile source(file.value());
        // A file that exists but cannot be opened is left out, and the rest of the request still
        // goes.
        if (!source.open(QIODevice::ReadOnly))
            continue;
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentTypeHeader, QStringLiteral("application/octet-stream"));
        // Sends the file's name without its folder, which could reveal the user's home path.
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"; filename=\"%2\"")
                           .arg(file.key(), getFileName(file.value())));
        // Cutting comes before masking, so the limit counts bytes of the file, not of the masked
        // result.
        part.setBody(maskPersonal(attachmentBytes(source, maximumAttachmentBytes), keptTexts(texts)));
        body->append(part);
    }
    for (auto field = texts.constBegin(); field != texts.constEnd(); ++field) {
        QHttpPart part;
        part.setHeader(QNetworkRequest::ContentDispositionHeader,
                       QStringLiteral("form-data; name=\"%1\"").arg(field.key()));
        const QByteArray value = utf8UpToZero(field.value());
        // The access value must arrive unchanged; masking would alter it if it happened to contain
        // the login name. The other fields are masked as in the preview.
        part.setBody(field.key() == QLatin1String("password") ? value : maskPersonal(value, keptTexts(texts)));
        body->append(part);
    }
    return body;
}

// Turns Qt's asynchronous upload into a call that returns when the transfer is over. True means a
// 2xx answer without an "errMsg" entry; on false, result holds the reason under "errMsg".
bool SendSupportRequestDialog::postMultiPartAndWait(const QString& address, QHttpMultiPart* body,
                                                    QJsonObject& result, QByteArray* replyBytes)
{
    QNetworkRequest request{QUrl(address, QUrl::StrictMode)};
    // Redirects are not followed, so the report goes to the configured host and nowhere else. An
    // answer such as 302 then fails the status test below.
    request.setAttribute(QNetworkRequest::RedirectPolicyAttribute, QNetworkRequest::ManualRedirectPolicy);
    request.setTransferTimeout(endpoint.timeoutMs);
    QSslConfiguration tls = QSslConfiguration::defaultConfiguration();
    tls.setPeerVerifyMode(QSslSocket::VerifyPeer);
    // Certificates given by the endpoint replace the default set instead of adding to it.
    if (!endpoint.caCertificates.isEmpty())
        tls.setCaCertificates(endpoint.caCertificates);
    request.setSslConfiguration(tls);

    QNetworkAccessManager manager;
    QEventLoop loop;
    bool finished = false;
    bool tooLarge = false;
    QByteArray bytes;
    // Kept in the member so that reject() can reach the running transfer; the local pointer below
    // stays valid for the rest of this method.
    reply = manager.post(request, body);
    QNetworkReply* const current = reply.data();
    // The network layer buffers no more than one piece; what comes past the
    // limit ends the transfer instead of filling memory.
    current->setReadBufferSize(replyPieceBytes);
    connect(current, &QNetworkReply::readyRead, this, [&] {
        while (current->bytesAvailable() > 0 && !tooLarge) {
            const QByteArray piece = current->read(replyPieceBytes);
            // Tested before appending, so the collected bytes stay within the limit here. With a
            // limit of 20000, a first piece of 16384 is kept, and a second of the same size would
            // make 32768, so the transfer is aborted.
            if (bytes.size() + piece.size() > maximumReplyBytes) {
                tooLarge = true;
                bytes.clear();
                Logger::logError(QStringLiteral("Support server reply larger than %1 bytes refused")
                                     .arg(maximumReplyBytes));
                current->abort();
                return;
            }
            bytes += piece;
        }
    }, Qt::DirectConnection);
    // Ends the nested loop. A quit() before the loop runs has no effect, which is why the loop is
    // entered only if the reply is not finished yet; otherwise it would wait for a signal already
    // gone.
    connect(current, &QNetworkReply::finished, this, [&] {
        finished = true;
        loop.quit();
        Logger::logMessage("Received finished signal");
    }, Qt::DirectConnection);
    connect(current, &QNetworkReply::errorOccurred, this, [](QNetworkReply::NetworkError code) {
        Logger::logError(QStringLiteral("Network error: %1").arg(static_cast<int>(code)));
    }, Qt::DirectConnection);
    connect(current, &QNetworkReply::sslErrors, this, [](const QList<QSslError>& errors) {
        // Reported, never ignored: the connection fails.
        for (const QSslError& error : errors)
            Logger::logError(QStringLiteral("SSL error: %1").arg(error.errorString()));
    }, Qt::DirectConnection);
    // User input runs too: Cancel (a click or Esc) must reach the upload at
    // any time. Everything else of the dialog is disabled meanwhile.
    if (!current->isFinished())
        loop.exec();

    // Declared after the manager and the variables the handlers capture, so the reply is destroyed
    // before them on every return path.
    const std::unique_ptr<QNetworkReply> owned(current);
    // From here on reject() finds no transfer and closes the dialog directly.
    reply = nullptr;
    const int status = current->attribute(QNetworkRequest::HttpStatusCodeAttribute).toInt();
    QString errorText;
    // The size limit is looked at first, because its abort() also sets a network error that would
    // hide the real cause. The status counts only when the transfer itself had no error.
    if (tooLarge)
        errorText = tr("the server's answer is larger than %1 KiB").arg(maximumReplyBytes / 1024);
    else if (current->error() != QNetworkReply::NoError)
        errorText = current->errorString();
    else if (status < 200 || status > 299)
        errorText = tr("the server answered with status %1").arg(status);
    if (!errorText.isEmpty()) {
        result.insert(QStringLiteral("errMsg"), errorText);
        Logger::logError(QStringLiteral("Network Error: %1").arg(errorText));
        return false;
    }
    // What the last readyRead left behind.
    while (current->bytesAvailable() > 0 && bytes.size() <= maximumReplyBytes)
        bytes += current->read(replyPieceBytes);
    // The loop above stops after the piece that crosses the limit, so the total has to be tested
    // once more.
    if (bytes.size() > maximumReplyBytes) {
        result.insert(QStringLiteral("errMsg"), tr("the server's answer is larger than %1 KiB").arg(maximumReplyBytes / 1024));
        return false;
    }
    if (replyBytes)
        *replyBytes = bytes;
    // An answer that is no JSON object leaves result empty and still counts as sent; the 2xx
    // status has decided that already.
    const QJsonDocument document = QJsonDocument::fromJson(bytes);
    result = document.isObject() ? document.object() : QJsonObject();
    if (result.contains(QStringLiteral("errMsg"))) {
        // The detour through QVariant also turns a number into text: 42 becomes "42", where
        // QJsonValue::toString() would give an empty string.
        const QString serverError = result.value(QStringLiteral("errMsg")).toVariant().toString();
        // Limited to 200 characters because the server's text goes into the log and the message
        // box.
        result.insert(QStringLiteral("errMsg"), serverError.left(200));
        Logger::logError(QStringLiteral("Support server error: %1").arg(serverError.left(200)));
        return false;
    }
    return finished;
}

void SendSupportRequestDialog::sendFinished()
{
    // Ends the busy state before the message box opens, so that the wait cursor does not lie over
    // it.
    setBusy(false);
    prompter().inform(this, tr("Success"), tr("Your support request was successfully sent, thank you."));
    accept();
}

// The dialog stays open with the typed text, so the user can try again.
void SendSupportRequestDialog::sendError(const QString& text)
{
    setBusy(false);
    const QString address = endpoint.supportAddress.toHtmlEscaped();
    // The message is rich text, so the address and the error text are escaped; a "<" in a server's
    // answer would otherwise be read as markup.
    prompter().warn(this, tr("Send Error"),
                    tr("<qt>There was an error sending the support request. Please check that you are connected "
                       "to the internet and try again. If this error persists please email ") +
                        QStringLiteral("<a href=\"mailto:%1\">%1</a>").arg(address) +
                        tr(".<br/><br/><i>Error msg (%1).</i></qt>").arg(text.toHtmlEscaped()));
}

// Shows the files as they lie on disk, without the masking used for sending. A link other than the
// two named ones opens the log file.
void SendSupportRequestDialog::onClickTextLink(const QString& link)
{
    TextViewer viewer(this);
    if (link == QLatin1String("#settings"))
        viewer.loadFile(userSettingsPath);
    else if (link == QLatin1String("#crashreport"))
        viewer.loadFile(crashReportPath);
    else
        viewer.loadFile(logFilePath);
    viewer.exec();
}

TextViewer::TextViewer(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("TextViewer"));
    resize(522, 450);
    setSizeGripEnabled(true);
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    layout->setObjectName(QStringLiteral("verticalLayout"));
    layout->setSpacing(0);
    layout->setContentsMargins(5, 5, 5, 5);
    edit = new QTextEdit(this);
    edit->setObjectName(QStringLiteral("textEdit"));
    // For looking only; nothing can be changed in the files through this window.
    edit->setReadOnly(true);
    layout->addWidget(edit);
    setWindowTitle(tr("Text Viewer"));
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint) | Qt::WindowCloseButtonHint |
                   Qt::WindowMaximizeButtonHint | Qt::CustomizeWindowHint);
}

TextViewer::~TextViewer() = default;

void TextViewer::loadFile(const QString& path)
{
    QString text;
    // An unreadable file leaves the viewer empty under its general title "Text Viewer".
    if (!readTextFile(path, text))
        return;
    setWindowTitle(path);
    setWindowFilePath(path);
    // Plain text: a log line that looks like HTML must not be rendered.
    edit->setPlainText(text);
}

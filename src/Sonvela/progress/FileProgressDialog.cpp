/*
 * Builds the progress window, starts its worker and turns the worker's signals into label text,
 * bar position and the dialog's result. The constructor connects the signals and, except for Edit,
 * queues doWork, so the operation starts once the caller's event loop runs. During the work
 * setActionText stores the text of a step, updateProgressStatus shows it, and complete ends the
 * dialog. For a save, cancelling goes through requestSaveCancel, which leaves the window open
 * until complete arrives.
 */
#include "progress/FileProgressDialog.h"

#include "progress/FileProgressWorker.h"
#include "foundation/StringTable.h"

#include <QFileInfo>
#include <QFontMetrics>
#include <QLabel>
#include <QTimer>

namespace
{
QString captionOf(FileProgressDialog::Operation operation)
{
    // Edit keeps -1 and gets an empty caption, as does any operation when there is no string
    // table.
    int id = -1;
    if (operation == FileProgressDialog::Open)
        id = 558;
    else if (operation == FileProgressDialog::Save)
        id = 557;
    StringTable* table = StringTable::getInstance();
    if (id < 0 || !table)
        return QString();
    return table->getString(static_cast<StringTable::StringID>(id));
}
} // namespace

FileProgressDialog::FileProgressDialog(FileSession* session, const QString& fileName, Operation operation,
                                       QWidget* parent, bool allowCancel)
    : QProgressDialog(parent), m_operation(operation), m_allowCancel(allowCancel)
{
    setRange(0, 100);
    setValue(0);
    // The waiting is done with the opacity below, so QProgressDialog's own delay before showing is
    // switched off.
    setMinimumDuration(0);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Reaching 100 percent does not mean success, so the window waits for complete.
    setAutoClose(false);
    // A value of 100 must not reset the dialog: that would forget a cancel.
    setAutoReset(false);

    if (operation == Save && !allowCancel) {
        setCancelButton(nullptr);
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
    }
    if (operation == Edit) {
        setWindowFlags(windowFlags() & ~Qt::WindowCloseButtonHint);
        // Whoever keeps a pointer to an Edit dialog needs a guarded one, as FileProgressEditScope
        // has.
        setAttribute(Qt::WA_DeleteOnClose);
    }
    setWindowTitle(QStringLiteral("Sonvela"));

    // An edit's title is not a path: QFileInfo would cut "Left/Right" down to "Right".
    const QString name = operation == Edit ? fileName : QFileInfo(fileName).fileName();
    // The label shows rich text, so a "<" or "&" in a file name has to be escaped or it would be
    // read as markup.
    m_baseText = captionOf(operation) + QStringLiteral(" <b>%1</b><br/>").arg(name.toHtmlEscaped());

    setWindowModality(Qt::WindowModal);
    // The dialog is already shown and modal while transparent; updateProgressStatus makes it
    // visible.
    setWindowOpacity(0.0);

    auto* label = new QLabel(this);
    label->setTextFormat(Qt::RichText);
    setLabel(label);
    m_label = label;
    m_label->setText(m_baseText);
    widenFor(m_baseText);

    m_worker = new FileProgressWorker(session, fileName, operation, this);
    connect(m_worker, &FileProgressWorker::progressChanged, this, &FileProgressDialog::updateProgressStatus);
    connect(m_worker, &FileProgressWorker::operationCompleted, this, &FileProgressDialog::complete);
    connect(m_worker, &FileProgressWorker::actionTextChanged, this, &FileProgressDialog::setActionText);
    if (operation == Save) {
        // QProgressDialog hides itself on cancel, which would end exec()
        // while the writing thread still runs: a save's window goes only
        // when its writing has ended.
        disconnect(this, SIGNAL(canceled()), this, SLOT(cancel()));
        connect(this, &QProgressDialog::canceled, this, &FileProgressDialog::requestSaveCancel);
    } else {
        connect(this, &QProgressDialog::canceled, m_worker, &FileProgressWorker::onCancel);
    }

    // The zero timer fires in the event loop, after the constructor has returned and the caller
    // can have entered exec().
    if (operation != Edit)
        QTimer::singleShot(0, m_worker, &FileProgressWorker::doWork);
}

FileProgressDialog::~FileProgressDialog()
{
    // The worker's last report must not reach a dialog being taken apart.
    m_worker->disconnect(this);
}

QString FileProgressDialog::timeText(int seconds)
{
    // 59 gives "59 seconds" and 60 gives "1:00 minutes"; the seconds are padded to two digits.
    if (seconds >= 60)
        return tr("%1:%2 minutes").arg(seconds / 60).arg(seconds % 60, 2, 10, QLatin1Char('0'));
    return tr("%1 seconds").arg(seconds);
}

QString FileProgressDialog::labelText() const
{
    return m_label ? m_label->text() : QString();
}

void FileProgressDialog::widenFor(const QString& text)
{
    if (!m_label)
        return;
    // Measures the string as a single line, tags included, and never makes the window narrower.
    const int wanted = QFontMetrics(m_label->font()).horizontalAdvance(text) + 50;
    if (width() < wanted)
        resize(wanted, height());
}

void FileProgressDialog::setActionText(const QString& text)
{
    // Not shown yet: the text appears with the next progress report, so a quick step leaves the
    // window as it is.
    m_actionText = text;
}

void FileProgressDialog::updateProgressStatus(int percent, int secondsLeft)
{
    if (!m_shown) {
        setWindowOpacity(1.0);
        m_shown = true;
    }
    QString status = m_actionText;
    if (secondsLeft != -1)
        status += tr(" (%1 left)").arg(timeText(secondsLeft));
    if (m_baseText.size() < status.size())
        widenFor(status);
    if (m_label)
        m_label->setText(m_baseText + status);
    // On a modal dialog setValue also processes pending events, which lets a Cancel click through
    // while an open or an edit occupies the GUI thread.
    setValue(percent);
}

void FileProgressDialog::cancelForQuit()
{
    if (m_operation == Save || wasCanceled())
        return;
    // Takes the same path as the button: the worker's flag is set and QProgressDialog marks itself
    // canceled.
    emit canceled();
}

void FileProgressDialog::requestSaveCancel()
{
    if (!m_allowCancel || m_cancelRequested)
        return;
    // Remembered here because a save's canceled signal no longer reaches QProgressDialog::cancel,
    // so wasCanceled stays false until complete sets it.
    m_cancelRequested = true;
    m_worker->onCancel();
}

void FileProgressDialog::reject()
{
    // Until the save has ended (also before its writing has started).
    if (m_operation == Save && !m_worker->hasCompleted()) {
        requestSaveCancel();
        // Returning without hiding keeps exec() running.
        return;
    }
    QProgressDialog::reject();
}

void FileProgressDialog::complete(bool success)
{
    // Success is tested first: a save that finished before the cancel took effect ends as
    // accepted.
    if (success) {
        accept();
    } else if (m_operation == Save && m_cancelRequested) {
        // Marks the dialog canceled (wasCanceled) and ends it.
        QProgressDialog::cancel();
        done(QDialog::Rejected);
    } else {
        // The worker sets its completed flag before it emits, so for a failed save reject no
        // longer holds the window open.
        reject();
    }
}

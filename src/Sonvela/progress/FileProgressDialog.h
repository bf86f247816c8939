#pragma once
// The progress window of one long file operation: opening or saving a file
// (the dialog's worker runs the operation at the first turn of the event
// loop that exec() starts) or a long edit command (the caller hands the
// worker's listener to the command; FileProgressEditScope does that).
//
// The window stays fully transparent until the first report that is shown
// (a step that asks to be shown at once, or the first progress report one
// second or more into a step), so quick operations never flash a window. It
// shows the file name, the current step and the time left, and a Cancel
// button (for Save only when the caller allows it). The dialog ends with
// Accepted exactly when the operation succeeded; a user's cancel is told
// from a failure by wasCanceled(). It shows no error of its own. An Edit
// dialog deletes itself when closed. GUI thread only.
//
// A save writes on a thread of its own while the dialog's event loop runs,
// so the window repaints and its bar moves meanwhile. Its Cancel (or
// closing the window, or Escape, when Cancel is offered) asks the writing
// to stop and the window stays until the writing has ended: the dialog
// never ends before its save, and ends canceled only when the save did not
// complete. Without Cancel nothing ends it early.
#include <QPointer>
#include <QProgressDialog>
#include <QString>

class FileProgressWorker;
class FileSession;
class QLabel;

class FileProgressDialog : public QProgressDialog
{
    Q_OBJECT

public:
    enum Operation
    {
        Open = 0,
        Save = 1,
        Edit = 4
    };

    // fileName: the path (native separators) or, for Edit, the command's
    // title. allowCancel matters only for Save.
    FileProgressDialog(FileSession* session, const QString& fileName, Operation operation, QWidget* parent,
                       bool allowCancel);
    ~FileProgressDialog() override;

    FileProgressWorker* worker() const { return m_worker; }
    // "40 seconds" below a minute, else "2:05 minutes".
    static QString timeText(int seconds);
    QString labelText() const;
    // The program is asked to end (a termination signal): an open or an
    // edit is cancelled as its Cancel button would, so that the program
    // need not wait for it; a save goes on to its end (its file would
    // otherwise be left unsaved).
    void cancelForQuit();

public slots:
    void setActionText(const QString& text);
    void updateProgressStatus(int percent, int secondsLeft);
    void complete(bool success);
    void reject() override;

private:
    void widenFor(const QString& text);
    // A save's cancel: passed to the writing when the caller allows it.
    void requestSaveCancel();

    QPointer<QLabel> m_label;
    QString m_baseText;
    QString m_actionText;
    bool m_shown = false;
    Operation m_operation;
    bool m_allowCancel;
    bool m_cancelRequested = false;
    FileProgressWorker* m_worker;
};

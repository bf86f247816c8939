#pragma once
// Asks for a duration and inserts that much silence into the session's file
// at its cursor, as one undoable edit; the duration last used is kept in the
// option "insertSilenceLength".
//
// The duration is edited as a time of day (00h00m00s.000 to
// 23h59m59s.999) counted from a UTC midnight, so that a day on which the
// clocks change adds or drops no hour. A duration whose frames, together
// with the file, would pass the 32-bit frame range of the file is refused
// with a warning (the dialog stays open) rather than cut short. Cancel
// changes nothing. The session and the prompter are not owned. GUI thread
// only.
#include "editdialogs/DurationClock.h"

#include <QDialog>

class FileSession;
class QDateTimeEdit;
class QDialogButtonBox;
class UserPrompter;

class InsertSilenceDialog : public QDialog
{
    Q_OBJECT

public:
    InsertSilenceDialog(FileSession* session, QWidget* parent, UserPrompter* prompter = nullptr);

    // The analysis view's command: runs the dialog modally over the session.
    static void insertSilence(FileSession* session, QWidget* parent);

    QDateTimeEdit* durationEdit() const { return m_durationCtrl; }
    QDialogButtonBox* buttons() const { return m_buttonBox; }
    // The edited duration in seconds.
    double durationSeconds() const;

public slots:
    virtual void OnOK();

protected:
    virtual void OnInitDialog();

private:
    FileSession* m_session;
    UserPrompter& m_prompter;
    DurationClock m_zeroReference;
    QDateTimeEdit* m_durationCtrl;
    QDialogButtonBox* m_buttonBox;
};

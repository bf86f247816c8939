#pragma once
// Shows the time range that will be normalized (the selection, else the
// whole file) and its current maximum amplitude in dB, and lets the user pick
// the new maximum; the choice is kept in the option "normalizeToDB". The
// current maximum is the largest magnitude in the range, as the session's
// normalize measures it, so a louder negative peak is what is shown.
//
// The dialog only chooses: the caller runs it and, on Accepted, asks the
// session to normalize to target(). Cancel stores nothing. The session is
// not owned. GUI thread only.
#include "audio/FrameRange.h"

#include <QDialog>

class FileSession;
class QComboBox;
class QDialogButtonBox;
class QLabel;
class QLineEdit;

class NormalizeDialog : public QDialog
{
    Q_OBJECT

public:
    NormalizeDialog(FileSession* session, QWidget* parent);

    // The analysis view's command: nothing for an empty range; else the
    // dialog, and on Accepted the session's normalize. True when it ran.
    static bool normalize(FileSession* session, QWidget* parent);

    double target() const { return m_target; }
    FrameRange range() const { return m_range; }
    // "%.1f dB".
    static QString decibelText(double dB);

    QLabel* timeRangeLabel() const { return m_timeRangeLabel; }
    QLineEdit* currentAmplitude() const { return m_currentAmplitudeCtrl; }
    QComboBox* newAmplitude() const { return m_newAmplitudeCtrl; }
    QDialogButtonBox* buttons() const { return m_buttonBox; }

public slots:
    virtual void OnOK();

protected:
    virtual void OnInitDialog();

private:
    FileSession* m_session;
    FrameRange m_range;
    double m_target;
    QLabel* m_timeRangeLabel;
    QLineEdit* m_currentAmplitudeCtrl;
    QComboBox* m_newAmplitudeCtrl;
    QDialogButtonBox* m_buttonBox;
};

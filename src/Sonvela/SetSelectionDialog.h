#pragma once
// A small modeless tool window in which the user types the exact start, end
// and length of the active file's selection. Every change is applied at
// once; the engine's own rules then apply (a range shorter than 100 frames
// is widened, the range is clipped to the file), and the other two edits
// and the period display show the range the engine set, while the edit
// being typed keeps its text (but for a time past the file's end, which
// shows the end). Times can be typed as a whole ("12:20", "3.5"). Selection
// changes made elsewhere, by an edit of the file, and a change of the active
// file show at once; no bound shown lies past the file's end. When the
// selection lasts one second or less, the frequency whose period it is is
// shown as well. OK puts the cursor at the start of the selection and
// closes; Close and Escape close.
//
// Times are offsets from a UTC midnight, so that no day on which the clocks
// change adds or drops an hour. The window deletes itself when closed and
// keeps its position in the settings store (group "SetSelectionDialog", key
// "geometry"). It finds the engine through AppEngine::instance(). GUI thread
// only.
#include "DurationClock.h"
#include "engine/AppEngineListener.h"

#include <QDialog>
#include <QPointer>

class QDateTimeEdit;
class QDateTimeEdit2;
class QLabel;

class SetSelectionDialog : public QDialog, public AppEngineListener
{
    Q_OBJECT

public:
    explicit SetSelectionDialog(QWidget* parent);
    ~SetSelectionDialog() override;

    // The main window's command: activates the open dialog, or creates one
    // (parent: the main window) and shows it.
    static SetSelectionDialog* showFor(QPointer<SetSelectionDialog>& current, QWidget* mainWindow);

    // AppEngineListener
    void activeFileSessionChanged(FileSession* session) override;
    void selectionChanged(FileSession* session) override;

    QDateTimeEdit* startEdit() const;
    QDateTimeEdit* endEdit() const;
    QDateTimeEdit* lengthEdit() const;
    QLabel* lengthLabel() const { return m_lengthLabel; }
    QLabel* frequencyLabel() const { return m_frequencyLabel; }
    QLabel* frequency() const { return m_frequency; }

public slots:
    void OnInitDialog();
    void OnChangeSelStart();
    void OnChangeSelEnd();
    void OnChangeSelLength();
    virtual void OnOK();
    virtual void OnCancel();

protected:
    void closeEvent(QCloseEvent* event) override;
    void reject() override;
    void enterEvent(QEvent* event) override;

private:
    void refresh();
    void storePlace();
    void startOrEndChanged(QDateTimeEdit* typing);
    void apply(double start, double end, bool moveCursor, QDateTimeEdit* typing);
    void updateLengthLabel();
    void showTime(QDateTimeEdit* edit, double seconds);
    double read(const QDateTimeEdit* edit) const;

    DurationClock m_zeroReference;
    bool m_updating = false;
    int m_savedStart = 0;
    int m_savedEnd = 0;
    double m_length = 0.0;
    QDateTimeEdit2* m_selStartCtrl;
    QDateTimeEdit2* m_selEndCtrl;
    QDateTimeEdit2* m_selLengthCtrl;
    QLabel* m_lengthLabel;
    QLabel* m_frequencyLabel;
    QLabel* m_frequency;
};

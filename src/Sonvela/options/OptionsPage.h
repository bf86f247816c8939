#pragma once
// The base of every settings page of the options sheet: a page applies its
// own edits 500 ms after the last one (one apply per pause in editing) and
// once more when the sheet closes, so the sheet needs no OK or Apply button.
//
// Contract for a page: build and load its controls while change tracking is
// off (loading is no edit), report every user edit through SetModified,
// write its controls in OnOK (called by the timer and by the closing sheet,
// modified or not) and end it with clearModified; override OnKillActive only
// to refuse being left. A page hosting other pages passes setTrackChanges on.
// Deleting a page drops a pending apply. GUI thread only.
#include <QTimer>
#include <QWidget>

class QLabel;

class OptionsPage : public QWidget
{
    Q_OBJECT
public:
    static constexpr int applyDelayMs = 500;

    explicit OptionsPage(QWidget* parent = nullptr);
    ~OptionsPage() override;

    virtual void setTrackChanges(bool track) { trackChanges = track; }
    bool isTrackingChanges() const { return trackChanges; }
    virtual bool isModified() const { return modifiedFlag; }

    void clearModified() { modifiedFlag = false; }
    bool isApplyPending() const { return applyTimer.isActive(); }
    // The label's text followed by two blanks.
    static void padLabel(QLabel* label);

signals:
    void modified();
    void languageChanged();

public slots:
    virtual void OnOK() = 0;
    virtual bool OnKillActive() { return true; }
    virtual void OnApplyTimer() { OnOK(); }

protected slots:
    void SetModified();

protected:
    void changeEvent(QEvent* event) override;
    // Pages with a scheme side panel named "profilePanel" give it this
    // fraction of their width on every resize.
    void resizeEvent(QResizeEvent* event) override;

    double sidePanelWidthRatio = 0.2;

private:
    bool trackChanges = false;
    bool modifiedFlag = false;
    QTimer applyTimer;
};

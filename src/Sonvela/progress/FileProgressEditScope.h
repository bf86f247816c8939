#pragma once
// The progress window around one long edit command: creates an Edit
// FileProgressDialog on the heap (parent: the main window) whose listener
// the command reports to, and makes sure the window goes when the command is
// done: when the scope ends without a final report (the command failed
// early, threw, or never reported its end) it completes the dialog with a
// failure, so no invisible modal window is left behind. GUI thread only.
#include "progress/FileProgressDialog.h"

#include <QPointer>
#include <QString>

class QWidget;
class WaveViewLoadListener;

class FileProgressEditScope
{
public:
    // An empty title shows the translated "Edit file".
    FileProgressEditScope(QWidget* mainWindow, const QString& title);
    ~FileProgressEditScope();
    FileProgressEditScope(const FileProgressEditScope&) = delete;
    FileProgressEditScope& operator=(const FileProgressEditScope&) = delete;

    // What the command reports to; null once the dialog is gone.
    WaveViewLoadListener* listener() const;
    FileProgressDialog* dialog() const { return m_dialog; }

private:
    QPointer<FileProgressDialog> m_dialog;
};

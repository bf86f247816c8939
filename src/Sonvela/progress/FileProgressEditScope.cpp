/*
 * Opens an Edit dialog without a session, since the command does the work itself, and reports a
 * failure at the end if the command gave no final report.
 */
#include "progress/FileProgressEditScope.h"

#include "progress/FileProgressDialog.h"
#include "progress/FileProgressWorker.h"

#include <QCoreApplication>

FileProgressEditScope::FileProgressEditScope(QWidget* mainWindow, const QString& title)
{
    const QString name = title.isEmpty() ? QCoreApplication::translate("FileProgressDialog", "Edit file") : title;
    m_dialog = new FileProgressDialog(nullptr, name, FileProgressDialog::Edit, mainWindow, true);
    // Covers the worker being destroyed before a final report.
    m_dialog->worker()->setFinishOnDestroy(true);
}

FileProgressEditScope::~FileProgressEditScope()
{
    if (m_dialog && !m_dialog->worker()->hasCompleted())
        m_dialog->worker()->completed(false);
}

WaveViewLoadListener* FileProgressEditScope::listener() const
{
    return m_dialog ? m_dialog->worker() : nullptr;
}

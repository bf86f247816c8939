#pragma once
// The file-session operations of the main window: refreshing each analysis
// window's title (shown on its tab and in the window title), asking whether
// a session has unsaved changes, and filling the Window menu's list. The
// title lives on the analysis window itself. GUI thread only.
#include "engine/FileSessionOperation.h"
#include "engine/FileSessionQueryOperation.h"

#include <QString>
#include <QVector>

class QAction;
class VuvidizeZidavEzez;

// The title shown for the analysis window (empty until one was stored).
QString analysisWindowTitle(const VuvidizeZidavEzez* window);
void setAnalysisWindowTitle(VuvidizeZidavEzez* window, const QString& title);

namespace FileSessionOperations
{
// For a session shown in an analysis window: the file's title when the file
// has a path, else its display name, followed by " * " while it has unsaved
// changes; stored as the window's title.
class UpdateWindowTitle : public FileSessionOperation
{
public:
    void apply(FileSession& session) override;
};

// True for a session shown in an analysis window with unsaved changes.
class IsModified : public FileSessionQueryOperation
{
public:
    bool query(FileSession& session) override;
};

// Fills the window-list actions in session order ("&1 <path>", the
// session's id as data, visible) and counts every session.
class WindowActionsUpdater : public FileSessionOperation
{
public:
    explicit WindowActionsUpdater(const QVector<QAction*>& actions) : actions(actions) {}
    void apply(FileSession& session) override;
    int count() const { return counter; }

private:
    const QVector<QAction*>& actions;
    int counter = 0;
};
} // namespace FileSessionOperations

/*
 * Works on one session at a time, reaching its analysis window through the session's main view.
 * The title is kept as a dynamic property of that window, so it goes away with the window and
 * needs no table here. The window-list filler alone uses no window and also takes sessions shown
 * elsewhere.
 */
#include "MainWindow/WindowFileOperations.h"

#include "analysiswindow/VuvidizeZidavEzez.h"

#include "engine/FileSession.h"

#include <QAction>
#include <QCoreApplication>
#include <QVariant>

namespace
{
const char* const titleProperty = "sonvelaWindowTitle";

// Null when the session has no main view or one of another type; callers must test for it.
VuvidizeZidavEzez* windowOf(FileSession& session)
{
    return dynamic_cast<VuvidizeZidavEzez*>(session.getMainView());
}
} // namespace

QString analysisWindowTitle(const VuvidizeZidavEzez* window)
{
    return window ? window->property(titleProperty).toString() : QString();
}

void setAnalysisWindowTitle(VuvidizeZidavEzez* window, const QString& title)
{
    if (window)
        window->setProperty(titleProperty, title);
}

namespace FileSessionOperations
{
void UpdateWindowTitle::apply(FileSession& session)
{
    VuvidizeZidavEzez* window = windowOf(session);
    if (!window)
        return;
    QString name = !session.getPathText().isEmpty() ? session.getTitle()
                                                     : QString::fromStdString(session.getDisplayName());
    if (!name.isEmpty() && window->isModified())
        name += QCoreApplication::translate("QObject", " * ");
    setAnalysisWindowTitle(window, name);
}

bool IsModified::query(FileSession& session)
{
    VuvidizeZidavEzez* window = windowOf(session);
    return window && window->isModified();
}

void WindowActionsUpdater::apply(FileSession& session)
{
    if (counter < actions.size()) {
        QAction* action = actions[counter];
        // The path is put in last, so a "%1" inside a file name is not taken for a placeholder.
        action->setText(QCoreApplication::translate("MainWindow", "&%1 %2").arg(counter + 1).arg(session.getPathText()));
        action->setData(QVariant::fromValue<qint64>(session.getId()));
        action->setVisible(true);
    }
    // Counted past the last action too: with 9 actions and 11 sessions count() gives 11.
    ++counter;
}
} // namespace FileSessionOperations

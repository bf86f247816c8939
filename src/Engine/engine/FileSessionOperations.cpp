/*
 * Carries an engine-wide change or question into one session by forwarding it to that session's
 * own file model, slider data, view data, window or update threads. No operation keeps a pointer
 * to the session, so one object serves the whole walk over the sessions. Where the file model,
 * slider data or window is fetched as a pointer, null skips that step. For the two queries, true
 * ends the walk at that session.
 */
#include "engine/FileSessionOperations.h"

#include "devices/RecordingDestination.h"
#include "audio/BlockList.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/MainView.h"
#include "edit/AudioFileEditCommands.h"
#include "foundation/PathTexts.h"
#include "sliders/SliderData.h"

#include <QMutexLocker>

namespace FileSessionOperations
{
void InitializeAnalyzer::apply(FileSession& session)
{
    session.initAnalyzers();
}

void CommitChangesAndUpdateViews::apply(FileSession& session)
{
    session.tick(false);
}

void SetPlaySelectedFrequencies::apply(FileSession& session)
{
    if (SliderData* sliders = session.getSliderData())
        sliders->setSelectedLinesPlaying(on);
}

void CloseAllFiles::apply(FileSession& session)
{
    RecordingDestination* file = session.getRecordingDestination();
    if (!file)
        return;
    // Raised before the mutex is taken, so readers on other threads give up
    // early instead of holding the close up.
    if (BlockList* blocks = file->getBlockList())
        blocks->closing = true;
    QMutexLocker lock(file->getMutex());
    file->close();
}

void ResetCopyCommand::apply(FileSession& session)
{
    session.getImplementation()->copyCommand.reset();
}

void SetUseHoverCursor::apply(FileSession& session)
{
    session.getViewData().useHoverCursor = true;
}

void ResetUseHoverCursor::apply(FileSession& session)
{
    session.getViewData().useHoverCursor = false;
}

void StopAllThreads::apply(FileSession& session)
{
    session.stopUpdateThreads();
}

void InvalidateViewLayout::apply(FileSession& session)
{
    // From (0, 0) to (-1, -1) QRect counts a width and height of 0, which no real pane has.
    session.getViewData().paneRect = QRect(QPoint(0, 0), QPoint(-1, -1));
    if (MainView* view = session.getMainView())
        view->invalidateLayout();
}

void CommitTransparencyChange::apply(FileSession& session)
{
    if (MainView* view = session.getMainView())
        view->transparencyChanged(&session);
}

void UpdatePlaybackStatus::apply(FileSession& session)
{
    if (MainView* view = session.getMainView())
        view->updatePlaybackStatus(value, &session);
}

void UpdateToolbarCommand::apply(FileSession& session)
{
    if (MainView* view = session.getMainView())
        view->updateToolbar(&session);
}

bool SaveModifiedOrAbortClosing::query(FileSession& session)
{
    MainView* view = session.getMainView();
    // True also spares the sessions after this one the question, since the walk ends here.
    return view ? view->askSaveChanges() : false;
}

MatchesFileName::MatchesFileName(const std::string& path) : absolutePath(absoluteFilePath(path))
{
}

bool MatchesFileName::query(FileSession& session)
{
    RecordingDestination* file = session.getRecordingDestination();
    // A file without a path, such as one not saved yet, must not match any name.
    if (!file || file->getFilePath().empty() || file->isOtherFile(absolutePath))
        return false;
    // Stays 0 until a session matches, so getResult means something only after a query returned
    // true.
    result = session.getId();
    return true;
}
} // namespace FileSessionOperations

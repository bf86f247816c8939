#pragma once
// The per-view models of one FileSession: the time state of the view (cursor,
// hover frame, selection, visible frame range, file length), the update-
// manager switches (enabled, live), the animation target, the view's cursor
// listeners, its id and number, its pane placement and its status record.
//
// Owned by its FileSession; GUI thread. The time state here is the small
// part the engine states need; the time-range and waveform view models and
// the update manager with its threads join it as they are built, behind the
// same FileSession accessors.
#include "audio/FrameRange.h"
#include "engine/UICursorListener.h"

#include <QRect>
#include <QString>

#include <array>

class FileSession;
class MainView;

class FileSessionViewData
{
public:
    // Takes the next id of the process-wide view counter.
    explicit FileSessionViewData(FileSession* owner);
    FileSessionViewData(const FileSessionViewData&) = delete;
    FileSessionViewData& operator=(const FileSessionViewData&) = delete;

    int getId() const { return id; }
    // The id the next view data will take.
    static int peekNextId();

    struct StatusInfo
    {
        double time = -1.0;
        double frequency = -1.0;
        std::array<QString, 5> texts;
    };

    FileSession* owner;
    MainView* mainView = nullptr;
    bool deactivated = false;

    // Time state of the view (frames).
    int cursorFrame = 0;
    // The cursor as last drawn; the recording and playback ticks compare with it.
    int drawnCursorFrame = 0;
    int hoverFrame = -1;
    bool useHoverCursor = false;
    FrameRange selection{0, 0};
    FrameRange visibleRange{0, 0};
    int fileLength = 0;
    // The frequency view follows the cursor (false: its range is frozen).
    bool followsCursor = true;

    // Update-manager switches: disabled until the first initViews; live while
    // recording writes into the file.
    bool updatesEnabled = false;
    bool liveMode = false;
    // The scroll or zoom animation's target frame; -1: none runs.
    int animationTarget = -1;

    UICursorListener::Registry cursorListeners;

    int viewNumber = 0;
    QRect paneRect{QPoint(0, 0), QPoint(-1, -1)};
    bool currentInPane = true;
    bool paneFlag = true;
    int paneKind = 0;
    StatusInfo status;

private:
    int id;
};

#pragma once
// The per-view models of one FileSession: the time state of the view (cursor,
// hover frame, selection, visible frame range, file length), the update-
// manager switches (enabled, live), the animation target, the view's cursor
// listeners, its id and number, its pane placement and its status record.
//
// Owned by its FileSession; GUI thread. The engine states read and write the
// plain time state here; FileSession keeps the time-range models (ViewRange,
// TimeRulerModel, WaveViewModel, WaveViewModelOutput over the file's
// waveform overview) in step with it. The update manager with its analysis
// threads joins them once the view owns spectrogram and spectrum models.
#include "analysis/FreqViewModelInput.h"
#include "audio/FrameRange.h"
#include "engine/TimeRulerModel.h"
#include "engine/UICursorListener.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "engine/WaveViewModelOutput.h"
#include "engine/Animation.h"
#include "engine/ViewAnalysis.h"
#include "settings/StatusbarInfo.h"
#include "analysis/LinLogConverter.h"
#include "sliders/FilterStrengthSliderGeometry.h"

#include <QRect>
#include <QString>

#include <array>
#include <memory>

class FileSession;
class MainView;
class PeakData;

class FileSessionViewData
{
public:
    // Takes the next id of the process-wide view counter.
    // peaks: the file's waveform overview (outlives the view data).
    FileSessionViewData(FileSession* owner, PeakData* peaks);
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
    StatusbarInfo statusInfo;
    // How transparent the view draws its sliders: 0.5 for temporal
    // sliders, 0 for fixed ones (FileSession::setSlidersFixed).
    float sliderTransparency = 0.0f;
    // The file's sample rate when the view's analyzers were last built (-1
    // never): the update pass builds them again when the file's rate moved.
    int analyzerRate = -1;
    // Per frequency view (0 the spectrogram or primary view, 1 the secondary
    // spectrum): its frequency axis and its filter-strength slider.
    struct ViewSlot
    {
        FilterStrengthSliderGeometry filterStrength;
    };
    LinLogConverter frequencyScales[2];
    ViewSlot viewSlots[2];

    // The time-range models of the view (declaration order matters: the
    // time ruler binds the input and the view-wide range).
    ViewRange viewRange;
    WaveViewModelOutput waveOutput;
    FreqViewModelInput frequencyInput;
    TimeRulerModel timeRuler;
    WaveViewModel waveView;
    // The view's scroll and zoom animation (its target cursor is
    // animationTarget above) and, made on first use, its analysis models
    // with the update manager.
    Animation animation{owner};
    std::unique_ptr<ViewAnalysis> analysis;

    int viewNumber = 0;
    QRect paneRect{QPoint(0, 0), QPoint(-1, -1)};
    bool currentInPane = true;
    bool paneFlag = true;
    int paneKind = 0;
    StatusInfo status;

private:
    int id;
};

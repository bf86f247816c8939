#pragma once
// The request record of one frequency view: which stretch of the file the
// spectrogram shows and how it is cut into columns, the view width, the
// cursor, the analysis parameters and how much must be recomputed (the
// update level, lower = more work: 0 everything, 1 re-render all columns,
// 2 column range or file length, 3 selection or recording growth, 4 spectrum
// only, 5 cursor only, 6 long-term spectrum ready, 7 served). Setters only
// ever lower the level; markServed raises it to 7.
//
// Owned by the view's data and used on the GUI thread only. The spectrogram
// update thread takes a merged copy (mergeFrom) under its own mutex, so no
// field is shared between threads. Two stateless strategies steer it: the
// display mode (AnalyzerDisplayMode), which decides how columns follow from
// a time range, and the reticule state, which decides whether the view
// follows the cursor and the playback position.
//
// Arithmetic is guarded: a frames-per-column below 1, a zero width or a zero
// seconds-per-frame never divide by zero; such operations leave the layout
// as it was. Frames, pixels and columns computed from doubles are rounded
// with lrint(x + 1e-11) and clamped to the 32-bit range.
#include "analysis/FreqViewModelBase.h"
#include "audio/FrameRange.h"
#include "display/RangeMapping.h"

#include <cstdint>
#include <utility>

struct FreqViewModelInput : public FreqViewModelBase
{
    // Whether the view follows the cursor and the playback position
    // (ReticuleSyncStates holds the two shared instances).
    class ReticuleSyncState
    {
    public:
        virtual ~ReticuleSyncState();
        virtual bool isFramePlaced(const FreqViewModelInput& request, int frame) const = 0;
        virtual void followCursor(FreqViewModelInput& request, int frame) const = 0;
        virtual void followPlayback(FreqViewModelInput& request, int frame) const = 0;
        virtual bool isSynchronized() const = 0;
    };

    // What previewRecordingLength reads: the length a recording has grown to.
    class RecordingSource
    {
    public:
        virtual ~RecordingSource();
        virtual int32_t recordingLengthFrames() const = 0;
    };

    FreqViewModelInput();

    FrameRange fileColumns;
    FrameRange recordingColumns;
    FrameRange servedColumns;
    int32_t servedFramesPerColumn = 512;
    int32_t fileLength = 0;
    float subColumnOffset = 0.0f;
    double timeStart = 0.0;
    double timeEnd = 0.0;
    double secondsPerFrame = 1.0 / 44100.0;
    FrameRange requestedColumns;
    double requestedTimeStart = 0.0;
    double requestedTimeEnd = 0.0;
    int32_t cursorPixel = -1;
    int32_t cursorFrame = -1;
    bool useHoverCursor = true;
    // 1 normal, 4 while a view drags a selection.
    int32_t interactionMode = 1;
    bool parametersChanged = true;
    int32_t updateLevel = 0;
    bool fullRecompute = true;
    int32_t spectrumUpdateAllowed = 1;
    const ReticuleSyncState* reticuleState = nullptr;
    bool continuousScroll = true;
    bool pageScrollingOff = true;
    int32_t followState = 0; // 0 not following, 1 locked on, 2 scrolled there by ensureVisible
    int32_t lastFollowFrame = 0;
    FrameRange selection;
    const RecordingSource* recordingSource = nullptr;
    RangeMapping pixelMapping;
    double intensityTop = 0.0;
    double intensityRange = 100.0;
    float averagingTime = 0.0f;
    int32_t averagingColumns = 1;
    // Samples of the spectrogram's pitch window (0 without pitch analysis).
    int32_t pitchWindow = 0;

    // Level, copying.
    void invalidate(int level);
    void markServed();
    void reset();
    // Every field but pixelMapping from source; parametersChanged and
    // fullRecompute stay set once set, the level keeps the lower value.
    void mergeFrom(const FreqViewModelInput& source);

    // Analysis parameters.
    void setWindow(int framesPerUpdate, int bins);
    void setIntensityRange(double top, double range);
    void setAveragingTime(float seconds);
    void setPageScrolling(bool pages);
    void setWidth(int pixels);
    void setFileLength(int frames);
    // True when the mode changed (not only re-laid out).
    bool setDisplayMode(int mode, int frame);
    void setReticuleSync(int sync);
    void synchronizeReticule();
    void freezeRange();

    // Cursor and mapping.
    void setCursorPixel(int pixel);
    void setCursorFrame(int frame);
    int pixelToFrame(int pixel) const;
    int frameToPixel(int frame) const;
    int roundToColumn(int frame) const;
    int lastFrame() const;
    bool columnsChanged() const { return requestedColumns != servedColumns; }
    // {offset of the frame's column from the first requested column, width / 2}.
    std::pair<int, int> cursorColumnOffset(int frame);

    // Time range and columns.
    void scrollToFrames(FrameRange frames);
    bool setColumnRange(FrameRange columns);
    void setFrameRangeAndColumns(FrameRange frames);
    void updateTimeRange(FrameRange frames);
    void setRequestedTimeRange(FrameRange frames);
    int setVisibleFrameRange(FrameRange frames);
    void setFramesPerColumn(int frames);
    void resetColumns();
    FrameRange commitLayout();
    // Pages of the served length; a view without served columns pages by one column.
    void pageAround(int frame, FrameRange& page, FrameRange& nextPage) const;
    void scrollByFraction(double fraction);
    void zoomInAround(int frame);
    void zoomOutAround(int frame);
    void recentreAround(int frame);
    void zoomToFramesAround(int frame, int frames);
    int previewRecordingLength(const RecordingSource* source);
    void followCursor(int frame);
    void followPlayback(int frame);

    // Helpers the display modes share.
    int totalColumns() const;
    FrameRange clampColumns(FrameRange columns) const;
    void setTimeRangeFromFrames(FrameRange frames);
    // Rounded frames of a time; 0 while secondsPerFrame is not positive.
    int framesOf(double seconds) const;
    int visibleServedFrames() const;
    static int roundToInt(double value);
};

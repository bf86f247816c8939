#pragma once
// One frame range shown over a pixel extent, with the mapping between frames
// and pixels and the update level that says how much of it must be worked
// out again. The time-ruler model, the view-wide range of a view and the
// waveform models each keep one.
//
// Levels (lower = more work): 0 everything (pixel width, display width or
// margins changed, or a reset), 1 the frame range changed, 2 the frequency
// view's column layout changed, 3 only the cursor moved, 4 clean. Every
// setter only stores and lowers the level; only the view's update manager
// (TimeRulerEventManager) computes and raises it again (markClean,
// setRangeAndWidth, setWidthAndLevel).
//
// The mapping holds frame span, frame centre, pixels per frame, frames per
// pixel (in RangeMapping::inverseScale) and pixel centre. pixelToFrame never
// answers a negative frame and never overflows. A plain value used on the GUI
// thread only.
#include "audio/FrameRange.h"
#include "display/RangeMapping.h"

#include <cstdint>

class ViewRange
{
public:
    enum Level
    {
        LevelAll = 0,
        LevelRange = 1,
        LevelColumns = 2,
        LevelCursor = 3,
        LevelClean = 4
    };

    ViewRange() = default;

    // Keeps the smaller of the stored and the given level.
    void invalidate(int level);
    void markClean() { updateLevel = LevelClean; }
    // False when equal; else stores it and lowers the level to 1.
    bool setFrameRange(const FrameRange& frames);
    // Stores both and marks clean.
    void setRangeAndWidth(const FrameRange& frames, int width);
    // Stores it and lowers the level to 0, also when it is unchanged.
    void setPixelWidth(int pixels);
    // d = min(width, pixel width), less the waveform margins when `withMargins`
    // (never below 0); nothing happens when d and both flags are unchanged,
    // else they are stored and the level drops to 0.
    void setDisplayWidth(int width, bool withMargins, bool whole);
    // A recording range was attached: level 1 at most.
    void attachRecordingRange() { invalidate(LevelRange); }
    // Stores both as they are (the time-ruler view's own pass).
    void setWidthAndLevel(int width, int level);
    // lrint((pixel - pixel centre) x frames per pixel + frame centre + 1e-11),
    // 0 when that is negative.
    int pixelToFrame(int pixel) const;

    void setSpectrogramDisplay(bool on) { spectrogramDisplay = on; }
    void setMapping(const RangeMapping& newMapping) { mapping = newMapping; }

    const FrameRange& getFrameRange() const { return range; }
    int getPixelWidth() const { return pixelWidth; }
    int getDisplayWidth() const { return displayWidth; }
    bool hasMargins() const { return margins; }
    bool usesWholeFrames() const { return wholeFrames; }
    bool isSpectrogramDisplay() const { return spectrogramDisplay; }
    int getLevel() const { return updateLevel; }
    bool isClean() const { return updateLevel >= LevelClean; }
    const RangeMapping& getMapping() const { return mapping; }
    double getFramesPerPixel() const { return mapping.inverseScale; }

    // The waveform view's left and right margins in display pixels, as the
    // analysis window layout publishes them (GUI thread); until it does,
    // 12 and 2 pixels scaled for the display.
    static void publishWaveMargins(int left, int right);
    static int leftWaveMargin();
    static int rightWaveMargin();

private:
    FrameRange range;
    int32_t pixelWidth = 0;
    int32_t displayWidth = 0;
    bool margins = false;
    bool wholeFrames = true;
    bool spectrogramDisplay = true;
    int32_t updateLevel = LevelAll;
    RangeMapping mapping; // 1, 0.5, 1, 1, 0.5
};

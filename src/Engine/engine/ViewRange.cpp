/*
 * Stores a frame range with its pixel widths and tracks how much must be worked out again. Most
 * setters lower the level through a minimum, so after several changes the one needing the most
 * work wins; the setters that also store a finished width assign the level directly. The waveform
 * margins are shared by all ranges.
 */
#include "engine/ViewRange.h"

#include "analysis/FreqViewModelInput.h"
#include "display/CDPI.h"

#include <algorithm>

namespace
{
// -1 means not published; a published margin of 0 is therefore kept and not replaced by the
// default.
int publishedLeftMargin = -1;
int publishedRightMargin = -1;
} // namespace

void ViewRange::invalidate(int level)
{
    updateLevel = std::min(updateLevel, int32_t(level));
}

bool ViewRange::setFrameRange(const FrameRange& frames)
{
    if (frames == range)
        return false;
    range = frames;
    invalidate(LevelRange);
    return true;
}

void ViewRange::setRangeAndWidth(const FrameRange& frames, int width)
{
    range = frames;
    displayWidth = width;
    markClean();
}

void ViewRange::setPixelWidth(int pixels)
{
    pixelWidth = std::max(0, pixels);
    invalidate(LevelAll);
}

void ViewRange::setDisplayWidth(int width, bool withMargins, bool whole)
{
    // Width 800 against pixel width 600 with margins 12 and 2 gives 600 - 14 = 586.
    int d = std::min(width, int(pixelWidth));
    if (withMargins)
        d -= leftWaveMargin() + rightWaveMargin();
    d = std::max(0, d);
    if (d == displayWidth && withMargins == margins && whole == wholeFrames)
        return;
    displayWidth = d;
    margins = withMargins;
    wholeFrames = whole;
    invalidate(LevelAll);
}

void ViewRange::setWidthAndLevel(int width, int level)
{
    displayWidth = width;
    updateLevel = level;
}

int ViewRange::pixelToFrame(int pixel) const
{
    // With 50 frames per pixel and frame centre 200, ten pixels right of the centre give 700; ten
    // pixels left give -300, which becomes 0.
    const double frame = (pixel - mapping.targetCentre) * mapping.inverseScale + mapping.sourceCentre;
    return std::max(0, FreqViewModelInput::roundToInt(frame));
}

void ViewRange::publishWaveMargins(int left, int right)
{
    publishedLeftMargin = std::max(0, left);
    publishedRightMargin = std::max(0, right);
}

int ViewRange::leftWaveMargin()
{
    return publishedLeftMargin >= 0 ? publishedLeftMargin : CDPI::getInstance().scaleX(12);
}

int ViewRange::rightWaveMargin()
{
    return publishedRightMargin >= 0 ? publishedRightMargin : CDPI::getInstance().scaleX(2);
}

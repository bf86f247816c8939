/*
 * Translates between the frequency view's columns and the time ruler's frames. Range changes go to
 * the shared input, and the getters convert whatever columns it then holds, so the marker keeps no
 * range of its own. Without an input the setters do nothing and the answers are 0 or a default
 * range.
 */
#include "engine/TimeRulerMarkers.h"

#include "analysis/FreqViewModelInput.h"

#include <cstdint>
#include <limits>

namespace
{
int32_t columnsToFrames(int32_t column, int32_t framesPerColumn)
{
    // Widened before multiplying: column 3000000 at 1000 frames each gives 3000000000, which is
    // then held at 2147483647.
    const int64_t frames = int64_t(column) * framesPerColumn;
    if (frames > std::numeric_limits<int32_t>::max())
        return std::numeric_limits<int32_t>::max();
    if (frames < std::numeric_limits<int32_t>::min())
        return std::numeric_limits<int32_t>::min();
    return int32_t(frames);
}
} // namespace

namespace TimeRulerMarkers
{
FreqViewMarker::FreqViewMarker(FreqViewModelInput* frequencyInput) : input(frequencyInput) {}

int FreqViewMarker::setRange(const FrameRange& range, bool adjust)
{
    if (!input)
        return 0;
    if (adjust) {
        FrameRange ordered = range;
        ordered.normalize();
        return input->setVisibleFrameRange(ordered);
    }
    // The start is read back after the scroll, because the input holds whole columns and may
    // differ from the frames asked for.
    input->scrollToFrames(range);
    return columnsToFrames(input->requestedColumns.start, input->framesPerColumn);
}

void FreqViewMarker::invalidate()
{
    if (input)
        input->invalidate(2);
}

FrameRange FreqViewMarker::getRange() const
{
    if (!input)
        return FrameRange{};
    return FrameRange{columnsToFrames(input->servedColumns.start, input->framesPerColumn),
                      columnsToFrames(input->servedColumns.end, input->framesPerColumn)};
}

FrameRange FreqViewMarker::getRequestedRange() const
{
    if (!input)
        return FrameRange{};
    return FrameRange{columnsToFrames(input->requestedColumns.start, input->framesPerColumn),
                      columnsToFrames(input->requestedColumns.end, input->framesPerColumn)};
}

void FreqViewMarker::zoomAround(int centre, int halfSpan)
{
    if (input)
        input->zoomToFramesAround(centre, halfSpan);
}
} // namespace TimeRulerMarkers

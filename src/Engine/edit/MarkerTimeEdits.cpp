/*
 * Shifts marker records in place when frames are cut from or added to an edit, passing over
 * description markers. Neither edit reorders the records; sorting is a separate step that goes
 * through a temporary marker list.
 */
#include "edit/MarkerTimeEdits.h"

#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace FileManagerCommands
{

namespace
{
bool markerFollowsTime(const FileMarkerRecord& marker)
{
    return FileMarker::decodeColor(marker.colorWord, marker.range.start == marker.range.end).kind
        != FileMarker::DescriptionMarker;
}

// Callers add and subtract in 64 bits, so a result outside the range ends at 0 or the int32_t
// maximum instead of overflowing.
int32_t clampedMarkerFrame(int64_t frame)
{
    return static_cast<int32_t>(
        std::clamp<int64_t>(frame, 0, std::numeric_limits<int32_t>::max()));
}
} // namespace

void removeTimeFromMarkers(std::vector<FileMarkerRecord>& markers, const FrameRange& r)
{
    if (!(r.start < r.end))
        return;
    const int64_t length = int64_t(r.end) - r.start;
    // For a cut of {100, 200}, frame 100 stays, 150 and 200 both become 100, and 250 becomes 150.
    const auto moved = [&](int32_t frame) -> int32_t {
        if (frame <= r.start)
            return frame;
        if (frame >= r.end)
            return clampedMarkerFrame(frame - length);
        return r.start;
    };
    for (FileMarkerRecord& marker : markers)
        if (markerFollowsTime(marker))
            marker.range = FrameRange{moved(marker.range.start), moved(marker.range.end)};
}

void insertTimeIntoMarkers(std::vector<FileMarkerRecord>& markers, const FrameRange& r)
{
    if (!(r.start < r.end))
        return;
    const int64_t length = int64_t(r.end) - r.start;
    for (FileMarkerRecord& marker : markers) {
        if (!markerFollowsTime(marker))
            continue;
        FrameRange& range = marker.range;
        const bool startMoves = range.start >= r.start;
        // Both decisions use the old values, before either end is changed. Inserting {100, 150}
        // leaves a range {50, 100} alone, widens {50, 120} to {50, 170} and moves a point at 100
        // to 150.
        const bool endMoves = startMoves || range.end > r.start;
        if (endMoves)
            range.end = clampedMarkerFrame(range.end + length);
        if (startMoves)
            range.start = clampedMarkerFrame(range.start + length);
    }
}

void sortMarkerRecords(std::vector<FileMarkerRecord>& markers)
{
    // The first record keeps its place, so fewer than three cannot change order.
    if (markers.size() < 3)
        return;
    // The list's own order, through a list that holds them for a moment.
    FileMarkerData list;
    list.assignRecords(markers, nullptr);
    std::vector<FileMarker>& built = list.getMarkers();
    // Owners are matched by index, so this must come before the sort changes the order.
    for (std::size_t i = 0; i < built.size(); ++i)
        built[i].owner = markers[i].owner;
    list.sortMarkers();
    list.toRecords(markers);
}

} // namespace FileManagerCommands

/*
 * Moves, trims, splits or erases overtone sliders so that they stay with their audio when time is
 * cut or inserted. Both edits pick the temporal list, compare begin and end as whole frames and
 * write changed times back as seconds. With an empty range or no positive frame duration they
 * return before touching or refreshing anything.
 */
#include "edit/SliderTimeEdits.h"

#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include <cmath>

namespace FileManagerCommands
{

namespace
{
int32_t toFrames(double seconds, double secondsPerFrame)
{
    return static_cast<int32_t>(std::lrint(seconds / secondsPerFrame + 1e-11));
}

float toSeconds(int32_t frames, double secondsPerFrame)
{
    return static_cast<float>(frames * secondsPerFrame);
}

// Resorts only when the temporal list is the active one; otherwise the edited list is the inactive
// one.
void refresh(SliderData& data)
{
    if (data.temporal)
        data.resort();
}
} // namespace

std::vector<OvertoneSlider>& temporalSliders(SliderData& data)
{
    return data.temporal ? data.activeList() : data.inactiveList();
}

void removeTimeFromSliders(SliderData& data, const FrameRange& r, double secondsPerFrame)
{
    // Written as a negated comparison so that a NaN duration is turned away as well.
    if (!(secondsPerFrame > 0.0) || r.isEmpty())
        return;
    std::vector<OvertoneSlider>& list = temporalSliders(data);
    const int32_t d = r.length();
    for (std::size_t i = 0; i < list.size();) {
        OvertoneSlider& slider = list[i];
        const int32_t b = toFrames(slider.begin, secondsPerFrame);
        const int32_t e = toFrames(slider.end, secondsPerFrame);
        if (e <= r.start) {
            // before the cut
        } else if (r.contains(FrameRange{b, e})) {
            // The next slider slides into index i, so the loop goes on without advancing it.
            list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
            continue;
        } else if (b >= r.end) {
            slider.begin = toSeconds(b - d, secondsPerFrame);
            slider.end = toSeconds(e - d, secondsPerFrame);
        } else if (b >= r.start) {
            // Begins inside the cut and ends after it, so the rest starts at the cut: cutting
            // {100, 200} turns {150, 250} into {100, 150}.
            slider.begin = toSeconds(r.start, secondsPerFrame);
            slider.end = toSeconds(e - d, secondsPerFrame);
        } else {
            // Begins before the cut and loses only the shared frames: cutting {100, 200} turns
            // {50, 150} into {50, 100} and {50, 250} into {50, 150}.
            const int32_t overlap = std::min(e, r.end) - std::max(b, r.start);
            slider.end = toSeconds(e - overlap, secondsPerFrame);
        }
        ++i;
    }
    refresh(data);
}

void insertTimeIntoSliders(SliderData& data, const FrameRange& r, double secondsPerFrame, std::size_t first)
{
    if (!(secondsPerFrame > 0.0) || r.isEmpty())
        return;
    std::vector<OvertoneSlider>& list = temporalSliders(data);
    const int32_t d = r.length();
    for (std::size_t i = first; i < list.size(); ++i) {
        OvertoneSlider& slider = list[i];
        const int32_t b = toFrames(slider.begin, secondsPerFrame);
        const int32_t e = toFrames(slider.end, secondsPerFrame);
        // A slider with some length that ends at r.start stays, but one of zero length lying
        // exactly there moves.
        if ((b < e && e <= r.start) || (b == e && e < r.start))
            continue;
        if (b < r.start) {
            // Inserting {100, 150} splits {50, 120} into {50, 100} and {150, 170}. Both parts are
            // finished before list.insert, which can reallocate and leave the slider reference
            // dangling.
            OvertoneSlider second = slider;
            slider.end = toSeconds(r.start, secondsPerFrame);
            second.begin = toSeconds(r.end, secondsPerFrame);
            second.end = toSeconds(e + d, secondsPerFrame);
            list.insert(list.begin() + static_cast<std::ptrdiff_t>(i) + 1, second);
            // Steps over the new second part, which is already in place and would otherwise be
            // shifted again.
            ++i;
        } else {
            slider.begin = toSeconds(b + d, secondsPerFrame);
            slider.end = toSeconds(e + d, secondsPerFrame);
        }
    }
    refresh(data);
}

} // namespace FileManagerCommands

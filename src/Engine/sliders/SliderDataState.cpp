// SliderData's undo snapshots (SliderState).
#include "sliders/SliderData.h"
#include "sliders/SliderState.h"

#include <algorithm>

// Captures the active list, including entries past numSliders; the inactive list is not part of
// the snapshot.
void SliderData::saveState(SliderState& state) const
{
    state.clear();
    state.numSliders = numSliders;
    state.temporal = temporal;
    state.focusedSlider = focusedSlider;
    state.focusedLine = focusedLine;
    state.records.reserve(active.size());
    for (std::size_t i = 0; i < active.size(); ++i) {
        state.records.push_back(SliderRecord::capture(active[i]));
        if (active[i].selected)
            state.selectedSliders.push_back(static_cast<int>(i));
    }
    if (!temporal) {
        // The source times at the two ends of the view, which restoreState passes back to
        // setRanges.
        state.viewStart = timeMapping.toSource(0.0);
        state.viewEnd = timeMapping.toSource(1.0);
    }
}

void SliderData::restoreState(const SliderState& state)
{
    // Has to happen before the list is overwritten, so the current mode's sliders are kept as the
    // inactive list.
    if (state.temporal != temporal)
        active.swap(inactive);
    temporal = state.temporal;
    focusedSlider = state.focusedSlider;
    focusedLine = state.focusedLine;
    // The list is rebuilt, so a hovered slider would point at another one.
    hoveredSlider = nullptr;
    hoveredHandle = 0;

    active.resize(state.records.size());
    for (std::size_t i = 0; i < state.records.size(); ++i) {
        state.records[i].restoreInto(active[i]);
        rebuildLines(active[i]);
    }
    // Selection is set by index once all records are in place; updateSelection below then gathers
    // it from the flags.
    for (int index : state.selectedSliders)
        if (index >= 0 && static_cast<std::size_t>(index) < active.size())
            active[static_cast<std::size_t>(index)].selected = true;
    numSliders = std::max(0, std::min(state.numSliders, static_cast<int>(active.size())));
    // The limit is only ever raised here, so a restored count always fits it.
    if (!temporal)
        maximumSliders = std::max(maximumSliders, numSliders);
    updateSelection();

    // Temporal mode keeps the present visible range, while the other mode returns to the stored
    // one. There setRanges must precede updateSpans, which works from the mapping.
    if (temporal) {
        setVisibleTimeRange(visibleStart, visibleEnd, nullptr, false);
    } else {
        firstVisible = 0;
        endVisible = numSliders;
        timeMapping.setRanges(state.viewStart, state.viewEnd, 0.0, 1.0);
        updateSpans();
        updateMatchingLines();
    }
    // Restored lines carry no focus flag yet; the focus itself is part of the state.
    setFocusFlag();
    markAllChanged();
}

// SliderData's editing and interaction operations over all its sliders:
// drags, list edits, selection, focus, hit testing and hover.
#include "sliders/SliderData.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "sliders/SliderAnimationTarget.h"
#include "sliders/SliderMetrics.h"

#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <numeric>

namespace
{
// Handing out a reference lets SnapGuard both test and set the one flag that all snapping searches
// share.
bool& snapSearchBusy()
{
    static bool busy = false;
    return busy;
}

// The edge list is kept between calls, so a drag that searches on each mouse move can reuse its
// capacity. Its contents count only while a SnapGuard has been entered.
std::vector<float>& snapScratch()
{
    static std::vector<float> scratch;
    return scratch;
}

// Holds the re-entry flag of the snapping searches for one call.
class SnapGuard
{
public:
    // Takes the flag only if it was free. A nested guard stays un-entered, so its destructor
    // neither empties the list nor releases the flag that the outer search still relies on.
    SnapGuard() : m_entered(!snapSearchBusy())
    {
        if (m_entered)
            snapSearchBusy() = true;
    }
    ~SnapGuard()
    {
        if (m_entered) {
            snapScratch().clear();
            snapSearchBusy() = false;
        }
    }
    bool entered() const { return m_entered; }

private:
    bool m_entered;
};

// A NaN fails the comparison as well, so it comes out as 1 Hz.
float atLeastOneHz(float f)
{
    return f >= 1.0f ? f : 1.0f;
}

// Sliders spread their time span across the frequency axis, so a vertical frequency axis makes the
// width the relevant size.
int extentAcross(const OvertoneSlider::HitContext& dc)
{
    return dc.verticalFrequencyAxis ? dc.width : dc.height;
}

// lrint rounds exact halves to the even neighbour by default. The tiny addition tips them upwards,
// so 2.5 pixels becomes 3 and not 2.
long toPixels(const OvertoneSlider::HitContext& dc, double distance)
{
    return std::lrint(extentAcross(dc) * distance + 1e-11);
}

// The edge in a sorted list nearest to x: (edge, distance), (−1, 1000) when none.
std::pair<float, double> nearestEdge(const std::vector<float>& edges, float x)
{
    // With no edges the distance of 1000 is kept. On an 800 pixel extent that is 800000 pixels,
    // far beyond the snap tolerance.
    std::pair<float, double> best(-1.0f, 1000.0);
    for (float edge : edges) {
        const double distance = std::fabs(static_cast<double>(edge) - x);
        // The strict comparison keeps the first of two equally near edges, which is the lower one
        // in a sorted list.
        if (distance < best.second)
            best = {edge, distance};
    }
    return best;
}
}

// ---- drags -----------------------------------------------------------------

void SliderData::setLineFrequency(const SliderLineRef& ref, bool snap, double f)
{
    OvertoneSlider* slider = ref.slider;
    if (!slider)
        return;
    // Written as a negated test so that NaN is replaced by 1 Hz too.
    if (!(f >= 1.0))
        f = 1.0;
    // The group moves together only when each selected slider has a stored ratio; otherwise the
    // dragged slider moves alone.
    const bool together = slider->selected && selectedSliders.size() >= 2 &&
                          frequencyRatios.size() == selectedSliders.size();
    if (together) {
        // Only the dragged line is put on a note. The others follow by ratio, which keeps the
        // intervals within the group.
        if (snap)
            f = frequencyConverter().nearestNoteFrequency(f);
        // Must be read before the loop, because the dragged slider's own fundamental is rewritten
        // there.
        const double current = ref.lineFrequency();
        const int firstIndex = selectedSliders.front();
        if (current > 0.0 && firstIndex >= 0 && static_cast<std::size_t>(firstIndex) < active.size()) {
            // Read once: the first selected slider changes inside the loop.
            const double firstF0 = active[static_cast<std::size_t>(firstIndex)].fundamental;
            for (std::size_t k = 0; k < selectedSliders.size(); ++k) {
                const int index = selectedSliders[k];
                if (index < 0 || static_cast<std::size_t>(index) >= active.size())
                    continue;
                OvertoneSlider& target = active[static_cast<std::size_t>(index)];
                // Scales the group by f / current. With ratios 1 and 1.5, a first fundamental of
                // 200 and a dragged line going from 600 to 660, the factor is 1.1 and the
                // fundamentals become 220 and 330.
                target.fundamental = atLeastOneHz(static_cast<float>(frequencyRatios[k] * firstF0 * f / current));
                rebuildLines(target);
                target.changed = true;
            }
        }
    } else {
        // The copy is needed because ref is const. It still points at the same slider, so the
        // change reaches the list.
        SliderLineRef target = ref;
        target.setLineFrequency(snap, f);
        rebuildLines(*slider);
        slider->changed = true;
    }
    dirty = true;
    updateMatchingLines();
}

// Tries to put either end of the slider on a visible neighbour's edge and returns whether it
// moved. It changes the span only, so the caller must derive the times afterwards.
bool SliderData::snapToNeighbourEdges(OvertoneSlider& slider, const OvertoneSlider::HitContext& dc)
{
    const SnapGuard guard;
    if (!guard.entered())
        return false;
    std::vector<float>& edges = snapScratch();
    edges.clear();
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i) {
        const OvertoneSlider& other = active[static_cast<std::size_t>(i)];
        // The slider's own edges would always be nearest, at distance 0, and would block any real
        // snap.
        if (&other == &slider || other.selected)
            continue;
        edges.push_back(other.left);
        edges.push_back(other.right);
    }
    std::sort(edges.begin(), edges.end());
    const std::pair<float, double> toLeft = nearestEdge(edges, slider.left);
    const std::pair<float, double> toRight = nearestEdge(edges, slider.right);
    const long leftPx = toPixels(dc, toLeft.second);
    const long rightPx = toPixels(dc, toRight.second);
    const double tolerance = SliderMetrics::instance().hitTolerance;
    // The right edge wins only when strictly nearer; a tie goes to the left edge.
    if (rightPx < leftPx && rightPx <= tolerance) {
        // Subtracting the width gives the start that puts the right end on the edge. A span of
        // 0.30 to 0.50 with an edge at 0.503 gets the start 0.303.
        slider.moveStartTo(toRight.first - (slider.right - slider.left));
        return true;
    }
    if (leftPx <= tolerance) {
        slider.moveStartTo(toLeft.first);
        return true;
    }
    return false;
}

// Returns the nearest visible edge within the tolerance, or x unchanged when there is none or
// another search is running.
float SliderData::snapEdge(const OvertoneSlider::HitContext& dc, float x)
{
    const SnapGuard guard;
    if (!guard.entered())
        return x;
    std::vector<float>& edges = snapScratch();
    edges.clear();
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i) {
        const OvertoneSlider& other = active[static_cast<std::size_t>(i)];
        // Edges under drag are left out, since they sit near the pointer and would hold it in
        // place.
        if (other.edgeDragState != 0)
            continue;
        edges.push_back(other.left);
        edges.push_back(other.right);
    }
    std::sort(edges.begin(), edges.end());
    const std::pair<float, double> nearest = nearestEdge(edges, x);
    if (toPixels(dc, nearest.second) <= SliderMetrics::instance().hitTolerance)
        return nearest.first;
    return x;
}

// A selected group is shifted in source time and its spans are derived from that. A single slider
// is placed by its span, and its times follow. Edge snapping applies only to the single slider.
void SliderData::moveSlider(const SliderLineRef& ref, bool snapToEdges, const OvertoneSlider::HitContext& dc, float x)
{
    OvertoneSlider* slider = ref.slider;
    if (!slider)
        return;
    if (slider->selected && selectedSliders.size() >= 2) {
        const double centre = (static_cast<double>(slider->left) + slider->right) / 2.0;
        // The shift is positive towards earlier times. With the centre at 0.40, x at 0.45 and an
        // inverse scale of 10 it is -0.5, so subtracting it moves each slider 0.5 later.
        const double shift = (centre - x) * timeMapping.inverseScale;
        for (int index : selectedSliders) {
            if (index < 0 || static_cast<std::size_t>(index) >= active.size())
                continue;
            OvertoneSlider& target = active[static_cast<std::size_t>(index)];
            target.begin = static_cast<float>(target.begin - shift);
            target.end = static_cast<float>(target.end - shift);
            target.spanFromTime(timeMapping);
            target.changed = true;
        }
    } else {
        slider->setCentre(x);
        if (snapToEdges)
            snapToNeighbourEdges(*slider, dc);
        // Has to come after the snap, or begin and end would keep the position from before it.
        slider->timeFromSpan(timeMapping);
    }
    dirty = true;
    updateMatchingLines();
}

void SliderData::dragEdges(bool snap, const OvertoneSlider::HitContext& dc, float x)
{
    // Snapped once before the loop, so all sliders are given the same x and a shared edge is not
    // split.
    if (snap)
        x = snapEdge(dc, x);
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i)
        active[static_cast<std::size_t>(i)].dragEdge(x, timeMapping);
    dirty = true;
    updateMatchingLines();
}

// This and the four setters below share one order: change the slider, rebuild its lines from the
// new values, flag the change, and match lines last, when the new frequencies are in place. A null
// slider changes nothing, not even the dirty flag.
void SliderData::setFundamentalOf(OvertoneSlider* slider, bool snap, float f)
{
    if (!slider)
        return;
    slider->setFundamental(snap, atLeastOneHz(f));
    rebuildLines(*slider);
    slider->changed = true;
    dirty = true;
    updateMatchingLines();
}

void SliderData::setTopOvertoneFrequencyOf(OvertoneSlider* slider, float f)
{
    if (!slider)
        return;
    slider->setTopOvertoneFrequency(atLeastOneHz(f));
    rebuildLines(*slider);
    slider->changed = true;
    dirty = true;
    updateMatchingLines();
}

void SliderData::setLowestUndertoneFrequencyOf(OvertoneSlider* slider, float f)
{
    if (!slider)
        return;
    slider->setLowestUndertoneFrequency(atLeastOneHz(f));
    rebuildLines(*slider);
    slider->changed = true;
    dirty = true;
    updateMatchingLines();
}

void SliderData::clearOvertonesOf(OvertoneSlider* slider)
{
    if (!slider)
        return;
    slider->clearOvertones();
    rebuildLines(*slider);
    slider->changed = true;
    dirty = true;
    updateMatchingLines();
}

void SliderData::clearUndertonesOf(OvertoneSlider* slider)
{
    if (!slider)
        return;
    slider->clearUndertones();
    rebuildLines(*slider);
    slider->changed = true;
    dirty = true;
    updateMatchingLines();
}

// ---- list edits ------------------------------------------------------------

void SliderData::finishEdit()
{
    // Sorting moves sliders, so a hovered pointer would name another one.
    hoveredSlider = nullptr;
    // Sliders with equal begin keep their relative order. Hit testing stops at the first slider
    // that starts beyond the pointer, so it depends on this sort.
    std::stable_sort(active.begin(), active.end(),
                     [](const OvertoneSlider& a, const OvertoneSlider& b) { return a.begin < b.begin; });
    // Selected sliders are held as list indices, which the sort may have made stale, so they are
    // gathered again before anything uses them.
    updateSelection();
    setVisibleTimeRange(visibleStart, visibleEnd, nullptr, false);
    markAllChanged();
    updateMatchingLines();
}

// Adds a slider unless the list is full. In temporal mode start and end are taken as its times;
// otherwise they are turned into a span within the visible range, and the times come from that.
void SliderData::insertSliderAt(int numOvertones, double start, double end, float f)
{
    if (active.size() >= static_cast<std::size_t>(maxListSliders))
        return;
    OvertoneSlider slider;
    // Zero, a negative value or NaN leaves the slider's default fundamental.
    if (f > 0.0f)
        slider.fundamental = f;
    if (numOvertones != 0)
        slider.setNumOvertones(numOvertones);
    if (temporal) {
        slider.begin = static_cast<float>(start);
        slider.end = static_cast<float>(end);
        slider.spanFromTime(timeMapping);
    } else {
        ++maximumSliders;
        const double centre = (visibleStart + visibleEnd) / 2.0;
        const double width = visibleEnd - visibleStart;
        double a = 0.0;
        double b = 1.0;
        if (width > 0.0) {
            // Maps the times to fractions of the view. For a view from 10 to 20 the centre is 15
            // and the width 10, so 12 to 14 becomes 0.2 to 0.4. An empty view leaves the full span
            // from 0 to 1.
            a = (start - centre) / width + 0.5;
            b = (end - centre) / width + 0.5;
        }
        slider.left = static_cast<float>(a > 0.0 ? a : 0.0);
        slider.right = static_cast<float>(b < 1.0 ? b : 1.0);
        slider.timeFromSpan(timeMapping);
    }
    rebuildLines(slider);
    slider.changed = true;
    // The new slider goes right after the ones in use. Outside temporal mode the list may hold
    // spare entries past numSliders, and the first of them is overwritten instead of the list
    // growing.
    const int before = std::max(0, numSliders);
    ++numSliders;
    if (temporal || active.size() <= static_cast<std::size_t>(before))
        active.push_back(std::move(slider));
    else
        active[static_cast<std::size_t>(before)] = std::move(slider);
    numSliders = std::min(static_cast<int>(active.size()), numSliders);
    firstVisible = 0;
    endVisible = numSliders;
    finishEdit();
}

void SliderData::deleteSelected()
{
    const std::size_t before = active.size();
    active.erase(std::remove_if(active.begin(), active.end(), [](const OvertoneSlider& s) { return s.selected; }),
                 active.end());
    const int removed = static_cast<int>(before - active.size());
    // Leaving here keeps an empty selection from triggering a full resort and redraw.
    if (removed == 0)
        return;
    // The stored indices refer to the list before the erase, and the ratios are paired with them,
    // so both are dropped together.
    selectedSliders.clear();
    frequencyRatios.clear();
    numSliders = std::max(0, std::min(static_cast<int>(active.size()), numSliders - removed));
    firstVisible = 0;
    endVisible = numSliders;
    finishEdit();
}

void SliderData::deleteSlider(OvertoneSlider* slider)
{
    // Accepts only a pointer into the active list, because the index is computed from its distance
    // to the first element. After the erase the caller's pointer no longer names the deleted
    // slider.
    if (!slider || active.empty() || slider < &active.front() || slider > &active.back())
        return;
    active.erase(active.begin() + (slider - &active.front()));
    numSliders = std::max(0, std::min(static_cast<int>(active.size()), numSliders - 1));
    firstVisible = 0;
    endVisible = numSliders;
    finishEdit();
}

// Cuts the selection range into equal slots and hands them out in list order. A range from 2 to 8
// with three sliders gives 2 to 4, 4 to 6 and 6 to 8.
void SliderData::spaceEvenly()
{
    updateSelection();
    // Also protects the division by the number of selected sliders below.
    if (selectedSliders.empty())
        return;
    const float step = static_cast<float>((selectionEnd - selectionStart) / selectedSliders.size());
    float position = static_cast<float>(selectionStart);
    for (int index : selectedSliders) {
        OvertoneSlider& slider = active[static_cast<std::size_t>(index)];
        slider.begin = position;
        slider.end = position + step;
        position += step;
        slider.changed = true;
    }
    if (!temporal)
        updateSpans();
    finishEdit();
}

// Gives the selected sliders' existing places to the same sliders in order of lowest frequency, so
// the lowest pitch gets the first place. Unselected sliders stay put. With a target the move is
// first animated for two seconds, and the call blocks meanwhile.
void SliderData::sortByPitch(SliderAnimationTarget* target)
{
    updateSelection();
    if (selectedSliders.empty())
        return;
    // The places are read from this snapshot, since active is overwritten while they are handed
    // out.
    const std::vector<OvertoneSlider> copy = active;
    const std::vector<int>& byIndex = selectedSliders;
    std::vector<int> byPitch = selectedSliders;
    std::stable_sort(byPitch.begin(), byPitch.end(), [&copy](int a, int b) {
        return copy[static_cast<std::size_t>(a)].lowestFrequency() < copy[static_cast<std::size_t>(b)].lowestFrequency();
    });
    const std::size_t n = byPitch.size();
    if (target) {
        std::vector<float> offsets(n);
        // The distance each slider still has to travel, from its present left edge to its new
        // place.
        for (std::size_t i = 0; i < n; ++i)
            offsets[i] = copy[static_cast<std::size_t>(byIndex[i])].left - active[static_cast<std::size_t>(byPitch[i])].left;
        QElapsedTimer timer;
        timer.start();
        for (;;) {
            const double elapsed = timer.nsecsElapsed() * 1e-9;
            if (elapsed >= 2.0)
                break;
            // Falls from 1 to 0 over two seconds. At 1 a slider stands at its old left edge, at
            // 0.5 halfway, and near 0 at its new place.
            const float g = static_cast<float>((2.0 - elapsed) / 2.0);
            double first = 0.0;
            double second = 0.0;
            for (std::size_t i = 0; i < n; ++i) {
                OvertoneSlider& slider = active[static_cast<std::size_t>(byPitch[i])];
                slider.moveStartTo(copy[static_cast<std::size_t>(byIndex[i])].left - offsets[i] * g);
                first = slider.left;
                second = slider.right;
            }
            target->repaintAnimation(first, second);
            QThread::msleep(1);
        }
    }
    // Sets the exact end state, which the animation only approaches, and also hands over the times
    // and the right edge. It runs without a target too.
    for (std::size_t i = 0; i < n; ++i) {
        OvertoneSlider& slider = active[static_cast<std::size_t>(byPitch[i])];
        const OvertoneSlider& place = copy[static_cast<std::size_t>(byIndex[i])];
        slider.left = place.left;
        slider.right = place.right;
        slider.begin = place.begin;
        slider.end = place.end;
        slider.changed = true;
    }
    finishEdit();
}

// A null slider means all selected ones. If none is selected the list is left alone and no edit is
// finished.
void SliderData::swapUndertones(OvertoneSlider* slider)
{
    if (slider) {
        slider->swapUndertoneWithFundamental();
        rebuildLines(*slider);
    } else {
        bool any = false;
        for (OvertoneSlider& s : active) {
            if (!s.selected)
                continue;
            s.swapUndertoneWithFundamental();
            rebuildLines(s);
            any = true;
        }
        if (!any)
            return;
    }
    finishEdit();
}

void SliderData::setFrequencies(const std::vector<float>& frequencies)
{
    if (temporal)
        setTemporal(false);
    const int m = static_cast<int>(std::min<std::size_t>(frequencies.size(), maximumFrequencySliders));
    setNumSliders(m, false);
    // Bounds the writes by the real list length, whatever length setNumSliders has produced.
    const int shown = std::min(m, static_cast<int>(active.size()));
    firstVisible = 0;
    endVisible = shown;
    // Equal shares of the view: four frequencies give 0 to 0.25, 0.25 to 0.5 and so on. An empty
    // input skips the division.
    const float width = m > 0 ? 1.0f / static_cast<float>(m) : 0.0f;
    float position = 0.0f;
    for (int i = 0; i < shown; ++i) {
        OvertoneSlider& slider = active[static_cast<std::size_t>(i)];
        const float f = frequencies[static_cast<std::size_t>(i)];
        // Analysis can hand over silence or a failed estimate; keep lines finite.
        slider.fundamental = std::isfinite(f) ? atLeastOneHz(f) : 1.0f;
        slider.left = position;
        position += width;
        // The same running value becomes the next left edge, so neighbours meet exactly despite
        // rounding.
        slider.right = position;
        slider.timeFromSpan(timeMapping);
        rebuildLines(slider);
        slider.changed = true;
    }
    finishEdit();
}

// ---- selection and focus ---------------------------------------------------

void SliderData::selectInRange(int a, int b, double s, double t)
{
    // Outside temporal mode the passed times are replaced by ones derived from the pixels. With a
    // view size of 800, a at 200 is the fraction 0.25, which is then mapped to source time.
    if (!temporal && viewSize > 0) {
        s = timeMapping.toSource(static_cast<double>(a) / viewSize);
        t = timeMapping.toSource(static_cast<double>(b) / viewSize);
    }
    selectionStart = s;
    selectionEnd = t;
    const std::size_t count =
        temporal ? active.size() : std::min(active.size(), static_cast<std::size_t>(std::max(0, numSliders)));
    for (std::size_t i = 0; i < active.size(); ++i) {
        OvertoneSlider& slider = active[i];
        bool on = false;
        // A slider must at least touch the range. It is then selected if it lies wholly inside or
        // if its grip does. For the range 2 to 5, a slider from 3 to 4 qualifies, while one from 4
        // to 7 needs its grip inside.
        if (i < count && !(t < slider.begin) && !(s > slider.end)) {
            const bool inside = s <= slider.begin && t >= slider.end;
            bool gripInside = false;
            // An extent on either axis is enough, but an empty one, whose end is not above its
            // start, does not count.
            for (int axis = 0; axis < 2 && !gripInside; ++axis)
                gripInside = slider.gripExtent[axis][1] > slider.gripExtent[axis][0] &&
                             slider.gripExtent[axis][0] >= a && slider.gripExtent[axis][1] <= b;
            on = inside || gripInside;
        }
        // Written for each slider, so an earlier selection is replaced and not extended.
        slider.selected = on;
    }
    updateSelection();
    dirty = true;
}

void SliderData::clearAllSelections()
{
    for (OvertoneSlider& slider : active)
        slider.clearSelection();
    dirty = true;
}

// Finds the line through the current focus numbers, so it must run before they change;
// setFocusFlag must run after.
void SliderData::clearFocusFlag()
{
    OvertoneSlider* slider = focusedSliderObject();
    if (!slider)
        return;
    if (Line* line = slider->findLine(focusedLine))
        line->focused = false;
}

void SliderData::setFocusFlag()
{
    OvertoneSlider* slider = focusedSliderObject();
    if (!slider)
        return;
    if (Line* line = slider->findLine(focusedLine))
        line->focused = true;
}

void SliderData::setFocus(const SliderLineRef& ref)
{
    clearFocusFlag();
    focusedSlider = ref.sliderIndex;
    focusedLine = ref.number;
    setFocusFlag();
    dirty = true;
}

OvertoneSlider* SliderData::focusedSliderObject()
{
    return sliderAt(focusedSlider);
}

// Steps through the sliders in use and wraps at both ends. Without a valid focus it starts at the
// first slider going forward, or at the last going back.
void SliderData::focusNextSlider(bool forward)
{
    clearFocusFlag();
    const int count = std::min(numSliders, static_cast<int>(active.size()));
    if (count <= 0)
        return;
    int index = focusedSlider;
    if (index < 0 || index >= count)
        index = forward ? 0 : count - 1;
    else
        index = forward ? (index + 1 == count ? 0 : index + 1) : (index == 0 ? count - 1 : index - 1);
    const OvertoneSlider& slider = active[static_cast<std::size_t>(index)];
    int number = focusedLine;
    // An overtone focus moves to the new slider's top overtone, and the fundamental stays the
    // fundamental. An undertone keeps its number if the slider has it: line -3 on a slider with
    // two undertones becomes the top overtone.
    if (number > 0)
        number = slider.numOvertones;
    else if (number < 0 && slider.numUndertones < -number)
        number = slider.numOvertones;
    focusedSlider = index;
    focusedLine = number;
    setFocusFlag();
    dirty = true;
}

void SliderData::focusNextLine(bool up)
{
    clearFocusFlag();
    OvertoneSlider* slider = focusedSliderObject();
    if (!slider)
        return;
    int number = focusedLine + (up ? 1 : -1);
    // Line numbers run from the lowest undertone through 0 to the top overtone. With two
    // undertones and four overtones, going up from 4 leads to -2, and going down from -2 leads to
    // 4.
    if (number < -slider->numUndertones)
        number = slider->numOvertones;
    else if (number > slider->numOvertones)
        number = -slider->numUndertones;
    focusedLine = number;
    setFocusFlag();
    dirty = true;
}

// The flag is kept twice: here for collecting tones and in SliderMetrics for the line colours.
// Change it through this setter so the two agree, and likewise for the selected lines.
void SliderData::setFocusedLinePlaying(bool on)
{
    focusedLinePlaying = on;
    SliderMetrics::instance().focusedLinePlaying = on;
}

void SliderData::setSelectedLinesPlaying(bool on)
{
    selectedLinesPlaying = on;
    SliderMetrics::instance().selectedLinesPlaying = on;
}

// Counter and stamps are reset together, so no stamp from the earlier count outlives the restart.
void SliderData::clearPlayingStamps()
{
    SliderMetrics::instance().playingCounter = 1;
    for (OvertoneSlider& slider : active)
        slider.clearPlayingStamps();
}

// Picks the slider to align with and stores its index. Of two sliders it is the other one.
// Otherwise it is the previous one if previousOnly asks for it and one exists, then a different
// focused slider, then a neighbour. Returns null and index -1 when there is no partner or the
// slider is not in the list.
OvertoneSlider* SliderData::alignmentSlider(const OvertoneSlider* slider, int& index, bool previousOnly)
{
    index = -1;
    const int count = static_cast<int>(active.size());
    if (count < 2 || !slider || slider < &active.front() || slider > &active.back())
        return nullptr;
    const int own = static_cast<int>(slider - &active.front());
    if (count == 2)
        index = 1 - own;
    else if (own > 0 && previousOnly)
        index = own - 1;
    else if (focusedSliderObject() && focusedSliderObject() != slider)
        index = focusedSlider;
    else
        index = own == 0 ? 1 : own - 1;
    return &active[static_cast<std::size_t>(index)];
}

// ---- hit testing and hover -------------------------------------------------

double SliderData::pointToFraction(const OvertoneSlider::HitContext& dc, int x, int y)
{
    // The fraction runs along the time direction, and only the vertical case can be reversed: y
    // 100 of 400 is 0.25, or 0.75 when reversed. A size of zero counts as fraction 0 before any
    // reversal.
    if (dc.verticalFrequencyAxis)
        return dc.width > 0 ? static_cast<double>(x) / dc.width : 0.0;
    const double fraction = dc.height > 0 ? static_cast<double>(y) / dc.height : 0.0;
    return dc.reversed ? 1.0 - fraction : fraction;
}

void SliderData::pointToFractionAndValue(const OvertoneSlider::HitContext& dc, const LinLogConverter& axis, int x,
                                         int y, double& fraction, double& value)
{
    fraction = pointToFraction(dc, x, y);
    value = axis.pixelToValue(dc.verticalFrequencyAxis ? y : x);
}

// Returns the nearest line hit among the visible sliders, but a label, grip or handle wins at once
// over any line. Without a hit the result has no slider and the distance 10000.
SliderLineRef SliderData::hitTest(int x, int y, const OvertoneSlider::HitContext& dc)
{
    const double fraction = pointToFraction(dc, x, y);
    const int along = dc.verticalFrequencyAxis ? y : x;
    const int across = dc.verticalFrequencyAxis ? x : y;
    SliderLineRef best;
    best.distance = 10000;
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i) {
        OvertoneSlider& slider = active[static_cast<std::size_t>(i)];
        // Relies on the sliders being ordered by start: once one begins beyond the pointer, the
        // later ones do too.
        if (slider.left > fraction)
            break;
        const SliderLineRef result = slider.hitTest(dc, fraction, x, y, along, across, i);
        if (!result.slider)
            continue;
        const int part = result.part;
        if (part == OvertoneSlider::HitLabel || part == OvertoneSlider::HitGrip ||
            part == OvertoneSlider::HitTopHandle || part == OvertoneSlider::HitBottomHandle)
            return result;
        // A slider the pointer lies outside of is no candidate, whatever its distance says.
        if (part == OvertoneSlider::HitOutside)
            continue;
        if (result.distance < best.distance)
            best = result;
    }
    return best;
}

// Both ends count as inside, so a point on a shared edge goes to the slider with the lower index.
// Returns -1 when no slider covers x.
int SliderData::sliderAtFraction(double x) const
{
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i) {
        const OvertoneSlider& slider = active[static_cast<std::size_t>(i)];
        if (slider.left <= x && x <= slider.right)
            return i;
    }
    return -1;
}

void SliderData::hoverEdges(int x, int y, const OvertoneSlider::HitContext& dc)
{
    const int across = dc.verticalFrequencyAxis ? x : y;
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i)
        active[static_cast<std::size_t>(i)].hoverEdge(dc, across);
}

// The pointer is borrowed from the list, so finishEdit and restoreState reset it before they
// reorder or rebuild. Without a slider the handle is forced to 0.
void SliderData::setHover(OvertoneSlider* slider, int handle)
{
    hoveredSlider = slider;
    hoveredHandle = slider ? handle : 0;
}

void SliderData::setTopHandleHover(OvertoneSlider* slider, bool on)
{
    if (!slider)
        return;
    // Top and bottom handle hover use separate bits, and the masks leave the rest of the state as
    // it was.
    slider->handleState = on ? (slider->handleState | 0x08) : (slider->handleState & ~0x08);
}

void SliderData::setBottomHandleHover(OvertoneSlider* slider, bool on)
{
    if (!slider)
        return;
    slider->handleState = on ? (slider->handleState | 0x10) : (slider->handleState & ~0x10);
}

// Covers the whole list, since a slider may have left the visible range during a drag. The handle
// hover bits are kept.
void SliderData::clearEdgeStates()
{
    for (OvertoneSlider& slider : active) {
        slider.edgeDragState = 0;
        slider.handleState &= ~0x20;
    }
}

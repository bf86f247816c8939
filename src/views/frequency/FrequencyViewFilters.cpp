// The frequency view's share in the file's frequency filters (hit test,
// strength-slider layout, re-applying after an edit) and its role as a tone
// source of the file.
#include "frequency/FrequencyView.h"

#include "analysis/LinLogConverter.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/FileSessionViewData.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/FrequencyFilterDrawing.h"
#include "sliders/SliderData.h"

#include <QThread>

// Null when the view has no slider data, so callers test the result before use.
FrequencyFilterData* FrequencyView::frequencyFilters() const
{
    SliderData* data = sliders();
    return data ? &data->frequencyFilters : nullptr;
}

FilterStrengthSliderGeometry* FrequencyView::filterStrengthGeometry() const
{
    FileSession* session = getSession();
    return session ? &session->getViewSlot(drawContext.viewSlot).filterStrength : nullptr;
}

// Works on a copy of the session's axis, so the direction and pixel length set here stay local to
// the caller. Without a session it is a default converter with this view's length.
LinLogConverter FrequencyView::viewFrequencyAxis() const
{
    LinLogConverter axis;
    if (FileSession* session = getSession())
        axis = session->getFrequencyScale(axisIndex);
    // Callers count pixels from the low end (frequencyPixelFromLow), so the axis must not run
    // backwards.
    axis.setReversed(false);
    axis.setPixelSize(frequencyAxisLength());
    return axis;
}

// On a vertical axis y grows downwards while frequency grows upwards: at height 400, y = 100 gives
// 300.
int FrequencyView::frequencyPixelFromLow(const QPoint& point) const
{
    return frequencyVertical ? height - point.y() : point.x();
}

// The out parameter is cleared first, so each early return leaves it null together with None.
int FrequencyView::filterHitTest(const QPoint& point, FrequencyFilter*& filter) const
{
    filter = nullptr;
    const FrequencyFilterData* filters = frequencyFilters();
    const FilterStrengthSliderGeometry* strength = filterStrengthGeometry();
    if (!filters || filters->empty() || !strength || width <= 0 || height <= 0)
        return FrequencyFilterData::None;
    const LinLogConverter axis = viewFrequencyAxis();
    // sliders() needs no test of its own here: filters points into the same object, so it was
    // non-null above.
    return filters->hitTest(frequencyPixelFromLow(point), timeCoordinate(point), axis, timeAxisLength(),
                            frequencyVertical, *strength, sliders()->hitTolerancePx, filter);
}

bool FrequencyView::hasFilterShapes() const
{
    const FrequencyFilterData* filters = frequencyFilters();
    return filters && !filters->empty() && width > 0 && height > 0;
}

void FrequencyView::addFilterShapes(FilterDrawContext& context)
{
    const FrequencyFilterData* filters = frequencyFilters();
    if (!filters)
        return;
    FrequencyFilterDrawing::Layout layout;
    layout.axis = viewFrequencyAxis();
    layout.length = frequencyAxisLength();
    layout.size = timeAxisLength();
    layout.verticalFrequencyAxis = frequencyVertical;
    layout.slider = filterStrengthGeometry();
    // The controls show with the edit handles, but also while a filter part is selected or
    // pressed, so they stay visible during an edit.
    const bool controls = showsEditHandles() || filters->selectedPart != FrequencyFilterData::None || filters->pressed;
    FrequencyFilterDrawing::draw(*filters, context, layout, controls);
}

void FrequencyView::frequencyFiltersEdited()
{
    update();
    if (FileSession* session = getSession())
        session->updateFrequencyFilters();
}

// Answers a tone request by refilling the owner's list of group 1 from the sliders. Another group,
// a foreign or null owner, or a call from another thread gets false and leaves the list untouched.
bool FrequencyView::takeTones(int group, const ToneList&, ToneSelectionOwner* owner)
{
    // The slider data belongs to the GUI thread.
    if (group != 1 || !owner || owner != toneOwner() || QThread::currentThread() != thread())
        return false;
    SliderData* data = sliders();
    if (!data)
        return false;
    ToneList& tones = owner->group(1);
    // Cleared before collecting, so tones of sliders that are gone do not stay in the list.
    tones.clear();
    data->collectTones(1, tones);
    return true;
}

// The queued connection runs the update later on the view's own thread, whichever thread calls. Qt
// drops the pending call if the view is destroyed first.
void FrequencyView::tonesChanged(ToneSelectionOwner* owner, int group)
{
    // The owner is only compared, never followed, on the GUI thread.
    QMetaObject::invokeMethod(
        this, [this, owner, group] { doUpdateToneStatus(owner, group); }, Qt::QueuedConnection);
}

void FrequencyView::doUpdateToneStatus(ToneSelectionOwner* owner, int group)
{
    // Tested when the queued call runs, since the view's tone owner may have changed after it was
    // posted.
    if (owner != toneOwner() || (group != 1 && group != MidiInputSource::allGroups))
        return;
    ++toneStatusUpdates;
    requestRepaint();
}

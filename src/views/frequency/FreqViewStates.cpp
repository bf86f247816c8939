/*
 * Turns mouse, wheel and key input on a frequency view into edits of sliders, frequency filters,
 * the time selection and played tones, through a table of states held by the controller. The wait
 * state keeps the view's hover hit current as the pointer moves, and a press chooses the next
 * state from that hit. Slider states find their target in the view's context slider line, filter
 * states in the selected filter, so either must be set before the state is changed. Slider drags
 * sync the session's layout on entry, edit live during moves and issue a numbered slider command
 * on leaving.
 */
#include "frequency/FreqViewStates.h"

#include "analysis/AnalyzerDisplayMode.h"
#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/MainView.h"
#include "engine/ToneDispatcher.h"
#include "frequency/FrequencyView.h"
#include "input/CursorManager.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/Line.h"
#include "sliders/SliderData.h"

#include <QKeyEvent>
#include <QWheelEvent>

#include <cmath>
#include <memory>

namespace FreqViewStates
{
namespace
{
// Can be null: each caller tests the result and falls back to plain behaviour, such as snap mode
// 0.
const Options::VarnikGraphOptions* options()
{
    return SelectionDrag::options();
}

// Gives the snap mode in force for one event, so pressing or releasing Alt in the middle of a drag
// takes effect at the next move. Of the results, moveLineTo acts on 1 (snap to a note) and 2 (snap
// to a spectrum peak); 0 and 3 leave the pointer's frequency as it is. A stored mode outside 0 to
// 3 passes through unchanged.
int snapMode(Qt::KeyboardModifiers modifiers)
{
    const Options::VarnikGraphOptions* o = options();
    int mode = o ? o->snapMode : 0;
    // Option gives the other mode: 0 <-> 2, 1 <-> 3.
    if ((modifiers & Qt::AltModifier) && mode >= 0 && mode <= 3)
        mode = (mode + 2) % 4;
    // Example: mode 1 with Alt gives (1 + 2) % 4 = 3, which switches note snapping off for the
    // drag; mode 3 with Alt gives 5 % 4 = 1, which switches it on.
    return mode;
}

void repaint(FrequencyView& view)
{
    view.update();
}

// Raw widget pixel, so its direction depends on the layout: on a vertical axis larger values mean
// lower frequencies, on a horizontal one higher. Use it for distances and for calls that expect
// view pixels.
int alongFrequency(const FrequencyView& view, const QPoint& point)
{
    return view.isFrequencyAxisVertical() ? point.y() : point.x();
}
} // namespace

// --- FreqViewState ------------------------------------------------------------

FreqViewState::FreqViewState(FrequencyView* view, GuiControllerQt* controller)
    : GuiState(controller), frequencyView(view)
{
}

RangedViewBase* FreqViewState::rangedView() const
{
    return frequencyView;
}

int FreqViewState::timeCoordinate(const QPoint& point) const
{
    return frequencyView->timeCoordinate(point);
}

void FreqViewState::enterTranscribeTool()
{
    controller->setState(TranscribeTool);
}

// Default end of a drag. The hover test comes after the return to Wait, because the next press
// reads the stored hit instead of testing its own point; without it a press with no move in
// between would act on what lay under the pointer before the drag.
bool FreqViewState::leftButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    controller->setState(Wait);
    frequencyView->hoverTest(modifiers, point);
    return true;
}

// Runs its own hit test, unlike the single press, and treats hidden sliders as no hit at all. On a
// label or line it starts the same states as a press, on a limit handle it clears that side's
// tones, and on empty ground it retunes the slider found at that time.
bool FreqViewState::leftButtonDoubleClick(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    SliderData* data = view.sliders();
    if (!data)
        return true;
    const double frequency = view.frequencyAtPoint(point);
    const double fraction = view.timeFraction(point);
    SliderLineRef hit = view.showsSliders() ? data->hitTest(point.x(), point.y(), view.hitContext()) : SliderLineRef();
    const int kind = hit.slider ? hit.part : 0;
    switch (kind)
    {
    case OvertoneSlider::HitLabel:
        view.contextSliderLine() = hit;
        if (modifiers & Qt::ControlModifier)
        {
            // The new selection value is taken from the line before toggleSelected flips it. With
            // the two calls swapped, the dispatcher would be told the opposite of what the line
            // shows.
            if (ToneDispatcher* tones = view.toneSelection())
                tones->selectTone(nullptr, 1, hit.toTone(), !hit.isSelected(), false);
            hit.toggleSelected();
            return true;
        }
        controller->setState(PlayFocus);
        return true;
    case OvertoneSlider::HitLine:
        view.contextSliderLine() = hit;
        controller->setState(Move);
        return true;
    case OvertoneSlider::HitTopHandle:
        data->clearOvertonesOf(hit.slider);
        repaint(view);
        return true;
    case OvertoneSlider::HitBottomHandle:
        data->clearUndertonesOf(hit.slider);
        repaint(view);
        return true;
    default:
        break;
    }
    // Slider parts without a case above, such as the grip or the side edges, end here, as does a
    // Ctrl double click on empty ground.
    if (kind != 0 || (modifiers & Qt::ControlModifier))
        return true;
    // A negative index means that no slider covers this time. Sliders that are not temporal are
    // left alone too, as the click's time could not choose among them.
    const int index = data->sliderAtFraction(fraction);
    if (!data->temporal || index < 0)
        return true;
    const Options::VarnikGraphOptions* o = options();
    // The option is read directly and not through snapMode(), so Alt does not swap the mode here
    // as it does in a line drag. Frequencies below 1 Hz are raised to 1 Hz.
    data->setFundamentalOf(data->sliderAt(index), o && o->snapMode == 1, float(std::max(1.0, frequency)));
    repaint(view);
    return true;
}

bool FreqViewState::timer(int timerId)
{
    return frequencyView->viewTimer(timerId);
}

// --- wait state -------------------------------------------------------------------

void FreqViewWaitState::enter()
{
    // Forgets the target of the finished drag. The hover marks of both limit handles must go
    // first, since the context line is what still names their slider; it is emptied last.
    SliderLineRef& context = frequencyView->contextSliderLine();
    if (context.slider && frequencyView->sliders())
    {
        frequencyView->sliders()->setTopHandleHover(context.slider, false);
        frequencyView->sliders()->setBottomHandleHover(context.slider, false);
    }
    context = SliderLineRef();
}

void FreqViewWaitState::leave(int)
{
    frequencyView->hideEditHandles();
}

// Refreshes the hit that a later press relies on, then updates the highlights from it. A filter
// hit (kind 10) and a label hit return early, so whatever must happen for them too has to stand
// above those returns.
bool FreqViewWaitState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    if (AppEngine* engine = SelectionDrag::engine())
        engine->setMouseFrame(-1);
    const int kind = view.hoverTest(modifiers, point);
    const bool element = kind >= 2 && kind <= 8;
    view.setEditHandles(true, !element);
    view.setHovered(true);
    SliderData* data = view.sliders();
    // Cleared on each move and set again further down if the pointer is on a handle, so a handle
    // the pointer has left loses its highlight without being remembered here.
    if (data)
        data->setHover(nullptr, 0);
    if (FrequencyFilterData* filters = view.frequencyFilters())
    {
        if (kind == 10)
        {
            filters->select(view.hitFilter(), view.hitFilterPart(), false);
            repaint(view);
            return true;
        }
        // The selected filter keeps its controls; only the hover goes.
        if (filters->selectedPart != FrequencyFilterData::None)
        {
            filters->selectedPart = FrequencyFilterData::None;
            repaint(view);
        }
    }
    // Stands before the label's early return, so that going straight from a side edge (kinds 4 and
    // 5) onto a label still clears the edge marks.
    if (data && !(kind == 4 || kind == 5) && edgeHover)
        data->clearEdgeStates();
    if (kind == OvertoneSlider::HitLabel)
    {
        repaint(view);
        return true;
    }
    if (data && (kind == 4 || kind == 5))
    {
        data->hoverEdges(point.x(), point.y(), view.hitContext());
        edgeHover = true;
    }
    if (data)
    {
        // The second argument of setHover names the part: 0 the top handle, 1 the bottom handle, 2
        // the grip. The reset above passes 0 as well, so it is the null slider that means no
        // hover.
        OvertoneSlider* slider = view.hit().slider;
        if (slider && kind == OvertoneSlider::HitGrip)
            data->setHover(slider, 2);
        else if (slider && kind == OvertoneSlider::HitBottomHandle)
            data->setHover(slider, 1);
        else if (slider && kind == OvertoneSlider::HitTopHandle)
            data->setHover(slider, 0);
    }
    repaint(view);
    const Options::VarnikGraphOptions* o = options();
    // In a view that takes no selection the cursor follows the pointer whatever the option says;
    // elsewhere only with the option on, and not at all when the options are missing.
    if ((o && o->enableHoverCursor) || !view.allowsSelection())
    {
        const bool lines = kind == 0 || kind == 1;
        view.cursorMoved(point, lines, lines, true);
    }
    return true;
}

// Acts on the hit stored by the last hover test, not on a fresh one. The order decides who wins
// where things overlap: a slider first, then a filter, then the time selection, and tracing only
// in views that allow no selection.
bool FreqViewWaitState::leftButtonDown(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    SliderLineRef hit = view.hit();
    const int kind = view.hitKind();
    if (hit.slider)
    {
        // Must be set before any setState below: the entered state reads its slider and line from
        // here, and a missing slider turns most of its work into nothing.
        view.contextSliderLine() = hit;
        switch (kind)
        {
        case OvertoneSlider::HitLabel:
            if (modifiers & Qt::ControlModifier)
            {
                if (ToneDispatcher* tones = view.toneSelection())
                    tones->selectTone(nullptr, 1, hit.toTone(), !hit.isSelected(), false);
                hit.toggleSelected();
                repaint(view);
                return true;
            }
            controller->setState(PlayFocus);
            return true;
        case OvertoneSlider::HitLine: controller->setState(Move); return true;
        case OvertoneSlider::HitLeftEdge:
        case OvertoneSlider::HitRightEdge: controller->setState(ResizeSlider); return true;
        case OvertoneSlider::HitGrip: controller->setState(RepositionSlider); return true;
        case OvertoneSlider::HitTopHandle: controller->setState(MoveOvertoneLimit); return true;
        case OvertoneSlider::HitBottomHandle: controller->setState(MoveUndertoneLimit); return true;
        default: return true;
        }
    }
    if (kind == 10)
        return pressOnFilter(point);
    if (view.allowsSelection())
    {
        // Alt stretches the selection from the cursor to the press and lets the drag carry on from
        // there. Start and end are put in order first: with the cursor at frame 500 and a press at
        // frame 300 the range is 300 to 500. Alt is tested before Ctrl and so wins when both are
        // held.
        if (modifiers & Qt::AltModifier)
        {
            FileSession* session = view.getSession();
            AppEngine* engine = SelectionDrag::engine();
            if (session && engine)
            {
                const int from = session->getCursorFrame();
                const int to = view.pixelToFrameRounded(view.timeCoordinate(point));
                engine->selectTimeRange(FrameRange{std::min(from, to), std::max(from, to)}, 0, 0, true);
            }
            controller->setState(ModifyDragSelect);
            return true;
        }
        // A press on kind 9 goes on changing the present selection. Ctrl skips this branch and,
        // through the condition below, leads to EnterDragSelect even while the selection is
        // locked.
        if (!(modifiers & Qt::ControlModifier) && kind == 9)
        {
            controller->setState(ModifyDragSelect);
            return true;
        }
        const bool lock = SelectionDrag::lockSelection();
        controller->setState(lock && !(modifiers & Qt::ControlModifier) ? MoveCursor : EnterDragSelect);
        return true;
    }
    if (view.getTraceFlag())
        controller->setState(TraceSpectrum);
    return true;
}

// Splits the filter's parts into two groups: edges, handles and the strength slider start a drag
// state, which reports its own edits, while the buttons act at once and fall through to the report
// below the switch.
bool FreqViewWaitState::pressOnFilter(const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    FrequencyFilterData* filters = view.frequencyFilters();
    FrequencyFilter* filter = view.hitFilter();
    const int part = view.hitFilterPart();
    if (!filters || !filter)
        return true;
    // Selecting comes before the state change because the filter drag states look up their target
    // through the selected filter and part, not through the view's hit.
    filters->select(filter, part, false);
    switch (part)
    {
    case FrequencyFilterData::UpperEdge:
    case FrequencyFilterData::LowerEdge:
    case FrequencyFilterData::UpperHandle:
    case FrequencyFilterData::LowerHandle:
    case FrequencyFilterData::MiddleHandle: controller->setState(ModifyFrequencyFilter); return true;
    case FrequencyFilterData::StrengthSlider: controller->setState(FilterStrengthSlider); return true;
    case FrequencyFilterData::CrossButton: filters->deleteSelected(); break;
    case FrequencyFilterData::PlusButton: filters->setInclusive(true); break;
    case FrequencyFilterData::MinusButton: filters->setInclusive(false); break;
    case FrequencyFilterData::CheckButton: filter->enabled = !filter->enabled; break;
    default: return true;
    }
    view.frequencyFiltersEdited();
    // The hit may name a filter that is gone.
    view.hoverTest(Qt::NoModifier, point);
    return true;
}

// Shift scrolls time, the wheel over a slider line in a spectrogram zooms the frequency axis, and
// everything else goes to the view's general wheel handling. Shift is tested first and so scrolls
// over a slider line as well.
bool FreqViewWaitState::mouseWheel(Qt::KeyboardModifiers modifiers, int delta, const QPoint& point)
{
    if (modifiers & Qt::ShiftModifier)
    {
        if (AppEngine* engine = SelectionDrag::engine())
            engine->scrollTimeByWheel(delta);
        return true;
    }
    // Over a slider's frequency grip the wheel zooms the frequency axis
    // around that slider.
    FrequencyView& view = *frequencyView;
    if (view.isSpectrogramView() && view.hitKind() == OvertoneSlider::HitLine && view.hit().slider)
    {
        // The zoom state takes its fixed pixel from this slider when it is entered, so the context
        // line has to be filled before setState.
        view.contextSliderLine() = view.hit();
        controller->setState(ZoomFrequencyRange);
        // Passes the same wheel step on, so that the first notch already zooms instead of only
        // changing the state. The comparison with this prevents endless recursion should the wait
        // state still be the current one.
        if (GuiState* now = controller->current(); now && now != this)
            return now->mouseWheel(modifiers, delta, point);
        return true;
    }
    return frequencyView->wheelAt(modifiers, delta, point);
}

bool FreqViewWaitState::key(int keyCode, int, Qt::KeyboardModifiers)
{
    // The controller passes releases too; acting on them would step twice
    // per stroke.
    QEvent* event = controller->currentEvent();
    if (event && event->type() != QEvent::KeyPress)
        return false;
    SliderData* data = frequencyView->sliders();
    if (!data)
        return false;
    // The arrows along the frequency axis step through the lines of a slider, those across it step
    // through the sliders. On a vertical axis Up goes to the next line and Right to the next
    // slider; on a horizontal axis the two swap. Right and Up pass true, Left and Down false.
    const bool vertical = frequencyView->isFrequencyAxisVertical();
    switch (keyCode)
    {
    case Qt::Key_Left:
        if (vertical)
            data->focusNextSlider(false);
        else
            data->focusNextLine(false);
        break;
    case Qt::Key_Right:
        if (vertical)
            data->focusNextSlider(true);
        else
            data->focusNextLine(true);
        break;
    case Qt::Key_Up:
        if (vertical)
            data->focusNextLine(true);
        else
            data->focusNextSlider(true);
        break;
    case Qt::Key_Down:
        if (vertical)
            data->focusNextLine(false);
        else
            data->focusNextSlider(false);
        break;
    // Other keys are reported as not handled, and the flash and the change notice below are
    // skipped.
    default: return false;
    }
    frequencyView->flashSelectedLine();
    frequencyView->slidersChanged(true);
    return true;
}

bool FreqViewWaitState::mouseLeave()
{
    frequencyView->clearHover();
    frequencyView->setEditHandles(false, true);
    return true;
}

// --- moving a line --------------------------------------------------------------------

void FreqViewMoveState::enter()
{
    // The layout is synced here, before the first move can change a frequency; leave then closes
    // the drag with the matching slider command.
    startFrequency = frequencyView->contextSliderLine().lineFrequency();
    if (FileSession* session = frequencyView->getSession())
        session->syncSliderLayout();
}

void FreqViewMoveState::leave(int)
{
    // Command 3 stands for a change of frequency. The other drags in this file use 4 for a move in
    // time, 5 for the side edges, 7 for the overtone limit and 8 for the undertone limit.
    if (FileSession* session = frequencyView->getSession())
        session->executeSliderCommand(3);
}

// Finds the target frequency in steps, each falling back to the pointer's own frequency: with Ctrl
// the nearest line of a neighbouring slider, otherwise a spectrum peak in mode 2. Note snapping in
// mode 1 is not worked out here but handed to setLineFrequency as a flag. RepositionSliderState
// calls this too, with a shifted point.
void FreqViewMoveState::moveLineTo(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    SliderData* data = view.sliders();
    SliderLineRef& line = view.contextSliderLine();
    if (!data || !line.slider)
        return;
    double f = view.frequencyAtPoint(point);
    bool snapToNote = false;
    if (modifiers & Qt::ControlModifier)
    {
        // With Ctrl held, Alt no longer swaps the snap mode; it goes into the choice of the
        // neighbour instead. No neighbour, or no line near the pointer, leaves f at the pointer's
        // frequency.
        int index = -1;
        OvertoneSlider* neighbour = data->alignmentSlider(line.slider, index, (modifiers & Qt::AltModifier) != 0);
        if (neighbour)
        {
            const std::pair<Line*, int> near =
                neighbour->nearestLine(view.isFrequencyAxisVertical() ? 0 : 1, alongFrequency(view, point));
            if (near.first)
                f = near.first->frequency;
        }
    }
    else
    {
        const int mode = snapMode(modifiers);
        snapToNote = mode == 1;
        if (mode == 2)
        {
            int pixel = alongFrequency(view, point);
            FileSession* session = view.getSession();
            if (session && session->getSpectrumModel())
            {
                // Looks for the peak at the pointer's place in time. A result under 1 Hz counts as
                // no peak found and is ignored.
                const double peak =
                    view.displayMode().peakNear(session->getSpectrumModel(), view.timeCoordinate(point), pixel, f);
                if (peak >= 1.0)
                    f = peak;
            }
        }
    }
    // A frequency that equals the line's to within 1e-6 Hz is not applied, which spares announcing
    // the tones again and repainting for a move that changes nothing.
    if (std::fabs(f - line.lineFrequency()) >= 1e-6)
    {
        data->setLineFrequency(line, snapToNote, f);
        view.reannounceSliderTones();
        repaint(view);
    }
    if (AppEngine* engine = SelectionDrag::engine())
        engine->notifyOptionsChanged();
}

bool FreqViewMoveState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    moveLineTo(modifiers, point);
    return true;
}

// --- limits -----------------------------------------------------------------------

MoveLimitState::MoveLimitState(bool overtone, FrequencyView* view, GuiControllerQt* controller)
    : FreqViewState(view, controller), overtone(overtone)
{
}

// Marks the dragged handle and takes the slider's present limit as the starting value. One class
// serves both limits; the overtone flag picks the side here, in the moves and in the command on
// leaving.
void MoveLimitState::enter()
{
    FrequencyView& view = *frequencyView;
    view.setCursorShape(view.isFrequencyAxisVertical() ? CursorManager::SizeVertical : CursorManager::SizeHorizontal);
    if (FileSession* session = view.getSession())
        session->syncSliderLayout();
    OvertoneSlider* slider = view.contextSliderLine().slider;
    SliderData* data = view.sliders();
    if (slider && data)
    {
        limit = overtone ? slider->topOvertoneFrequency() : slider->lowestUndertoneFrequency();
        if (overtone)
            data->setTopHandleHover(slider, true);
        else
            data->setBottomHandleHover(slider, true);
    }
    repaint(view);
}

void MoveLimitState::leave(int)
{
    FrequencyView& view = *frequencyView;
    view.setCursorShape(CursorManager::None);
    // The slider is still known at this point because the context line is emptied only when the
    // wait state is entered.
    OvertoneSlider* slider = view.contextSliderLine().slider;
    if (SliderData* data = view.sliders(); data && slider)
    {
        if (overtone)
            data->setTopHandleHover(slider, false);
        else
            data->setBottomHandleHover(slider, false);
    }
    if (FileSession* session = view.getSession())
        session->executeSliderCommand(overtone ? 7 : 8);
}

bool MoveLimitState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    OvertoneSlider* slider = view.contextSliderLine().slider;
    SliderData* data = view.sliders();
    if (!slider || !data)
        return true;
    // The grip sits the offset beyond the limit line: towards higher
    // frequencies for the overtone limit, lower for the undertone limit.
    const int offset = int(std::lrint(CDPI::getInstance().scaleY(15.0) + 1e-11));
    // Takes the grip's distance off again, so the limit lands on its line and not under the
    // pointer. With an offset of 15 on a vertical axis, a pointer at y = 100 gives the overtone
    // limit at y = 115 and the undertone limit at y = 85; on a horizontal axis x = 100 gives 85
    // and 115.
    const int towardsLower = view.isFrequencyAxisVertical() ? offset : -offset;
    QPoint moved = point;
    if (view.isFrequencyAxisVertical())
        moved.ry() += overtone ? towardsLower : -towardsLower;
    else
        moved.rx() += overtone ? towardsLower : -towardsLower;
    float f = float(view.frequencyAtPoint(moved));
    // Neither limit can cross the fundamental: with a fundamental of 220 Hz, dragging the overtone
    // limit to 180 Hz stops at 220. The floor of 1 Hz is applied afterwards and so holds for both
    // sides.
    if (overtone)
        f = std::max(f, slider->fundamental);
    else
        f = std::min(f, slider->fundamental);
    limit = std::max(1.0f, f);
    if (overtone)
        data->setTopOvertoneFrequencyOf(slider, limit);
    else
        data->setLowestUndertoneFrequencyOf(slider, limit);
    view.labelsInvalidated(false);
    repaint(view);
    return true;
}

// --- playing a line ------------------------------------------------------------------

void PlayFocusFrequency::enter()
{
    // The held entries are emptied before play, which would otherwise try to release tones left
    // from an earlier run.
    FrequencyView& view = *frequencyView;
    held[0] = ToneEntry();
    held[1] = ToneEntry();
    current = view.contextSliderLine();
    if (SliderData* data = view.sliders())
    {
        data->setFocus(current);
        data->setFocusedLinePlaying(true);
        data->setFlashMatchingLines(true);
    }
    play(current);
    view.slidersChanged(true);
}

// Brings the sounding tones in line with the given line by comparing two slots, held against
// wanted. An entry whose frequency is not above 0 means silence in that slot and is neither added
// nor removed.
void PlayFocusFrequency::play(const SliderLineRef& line)
{
    ToneDispatcher* tones = frequencyView->toneSelection();
    const SliderData* data = frequencyView->sliders();
    // With top labels played, the line sounds in group 0 and an overtone's
    // partner (its fundamental) in group 1; otherwise the line alone in
    // group 1.
    const bool topLabels = data && data->playTopLabels;
    const ToneEntry wanted[2] = {line.toTone(), topLabels ? line.partnerLine().toTone() : ToneEntry()};
    const int groups[2] = {topLabels ? 0 : 1, 1};
    for (int i = 0; i < 2; ++i)
    {
        // The group is compared and remembered along with the tone, because slot 0 changes its
        // group with playTopLabels. If that setting switches while a line sounds, the tone is
        // still removed from the group it was added to.
        const bool same = held[i] == wanted[i] && heldGroup[i] == groups[i];
        if (tones && !same && held[i].frequency > 0.0f)
            tones->removeTone(nullptr, heldGroup[i], held[i], false);
        if (tones && wanted[i].frequency > 0.0f)
            tones->addTone(nullptr, groups[i], wanted[i], false);
        held[i] = wanted[i];
        heldGroup[i] = groups[i];
    }
    // Sent once after both slots are settled, not after each single tone.
    if (tones)
        tones->notifyGroupsChanged(nullptr);
}

// Glides from label to label with the button held. Off the labels the last line keeps sounding,
// and staying on the same label returns early so that its tone is not started again.
bool PlayFocusFrequency::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    SliderData* data = view.sliders();
    if (!data)
        return true;
    SliderLineRef hit = data->hitTest(point.x(), point.y(), view.hitContext());
    if (!hit.slider || hit.part != OvertoneSlider::HitLabel)
        return true;
    if (current.slider && hit.slider == current.slider && hit.number == current.number)
        return true;
    current = hit;
    data->setFocus(hit);
    view.contextSliderLine() = hit;
    view.slidersChanged(false);
    play(hit);
    return true;
}

void PlayFocusFrequency::leave(int)
{
    FrequencyView& view = *frequencyView;
    if (SliderData* data = view.sliders())
    {
        data->setFocusedLinePlaying(false);
        data->setFlashMatchingLines(false);
    }
    // Releases exactly what play recorded, from the recorded groups. The entries are emptied only
    // afterwards, since they are the sole record here of what sounds.
    if (ToneDispatcher* tones = view.toneSelection())
    {
        for (int i = 0; i < 2; ++i)
            if (held[i].frequency > 0.0f)
                tones->removeTone(nullptr, heldGroup[i], held[i], false);
        tones->notifyGroupsChanged(nullptr);
    }
    held[0] = ToneEntry();
    held[1] = ToneEntry();
    view.slidersChanged(true);
}

// --- resizing and repositioning --------------------------------------------------------

void ResizeSliderState::enter()
{
    if (FileSession* session = frequencyView->getSession())
        session->syncSliderLayout();
}

bool ResizeSliderState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    if (SliderData* data = view.sliders())
        data->dragEdges(false, view.hitContext(), float(view.timeFraction(point)));
    repaint(view);
    return true;
}

// Closes the edge drag with command 5 and then removes the edge marks that hovering or dragging
// left behind.
void ResizeSliderState::leave(int)
{
    if (FileSession* session = frequencyView->getSession())
        session->executeSliderCommand(5);
    if (SliderData* data = frequencyView->sliders())
        data->clearEdgeStates();
}

void RepositionSliderState::enter()
{
    FrequencyView& view = *frequencyView;
    // 0 means not decided yet, 1 a move along time, 2 a move along frequency. Both this and the
    // move counter start anew with each drag, so every grab of the grip chooses its axis afresh.
    axisMode = 0;
    moveCount = 0;
    OvertoneSlider* slider = view.contextSliderLine().slider;
    startFundamental = slider ? slider->fundamental : 0.0f;
    startCentre = slider ? (double(slider->begin) + slider->end) / 2.0 : 0.0;
    startFrequency = view.contextSliderLine().lineFrequency();
    if (FileSession* session = view.getSession())
        session->syncSliderLayout();
    if (slider)
        slider->handleState |= 0x20;
    repaint(view);
}

// Locks the drag to one axis. Nothing moves until the choice is made from the distances to the
// press point; after that it holds until the state is left, however the pointer wanders.
bool RepositionSliderState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    SliderData* data = view.sliders();
    SliderLineRef& line = view.contextSliderLine();
    if (!data || !line.slider)
        return true;
    const double fraction = view.timeFraction(point);
    const QPoint press = controller->anchor();
    const int F = std::abs(alongFrequency(view, point) - alongFrequency(view, press));
    const int T = std::abs(view.timeCoordinate(point) - view.timeCoordinate(press));
    if (axisMode == 0)
    {
        // The first six moves are ignored, so the tremble of a press decides nothing. From the
        // seventh on, one distance must be at least three times the other: 10 against 4 pixels
        // stays open (10 < 12), 12 against 4 decides. Equal distances settle on time.
        if (++moveCount < 7)
            return true;
        const int larger = std::max(F, T);
        const int smaller = std::min(F, T);
        if (larger != smaller && larger < 3 * smaller)
            return true;
        axisMode = F > T ? 2 : 1;
    }
    if (axisMode == 1)
    {
        data->moveSlider(line, true, view.hitContext(), float(fraction));
        view.reannounceSliderTones();
        repaint(view);
        return true;
    }
    // The grip lies this far from the line on the low-frequency side, so the point is moved back
    // towards higher frequencies before the line follows it. With an offset of 38 on a vertical
    // axis, a pointer at y = 200 puts the line at y = 162.
    const int offset = int(std::lrint(CDPI::getInstance().scaleY(38.0) + 1e-11));
    QPoint moved = point;
    if (view.isFrequencyAxisVertical())
        moved.ry() -= offset;
    else
        moved.rx() += offset;
    moveLineTo(modifiers, moved);
    return true;
}

void RepositionSliderState::leave(int)
{
    FrequencyView& view = *frequencyView;
    if (SliderData* data = view.sliders())
        data->clearEdgeStates();
    // Only a drag that settled on time sends command 4; a frequency move, and a release before an
    // axis was chosen, send 3.
    if (FileSession* session = view.getSession())
        session->executeSliderCommand(axisMode == 1 ? 4 : 3);
    repaint(view);
}

// --- zooming the frequency axis around a slider ---------------------------------------

void ZoomFrequencyRangeState::enter()
{
    // The pixel of the fundamental is taken once on entry and kept for all wheel steps, so the
    // zoom stays centred on the same spot. -1 means that there is no slider or session, and
    // mouseWheel then does nothing.
    anchorPixel = -1;
    FileSession* session = frequencyView->getSession();
    OvertoneSlider* slider = frequencyView->contextSliderLine().slider;
    if (session && slider)
        anchorPixel = session->getFrequencyScale(0).valueToPixel(slider->fundamental);
}

bool ZoomFrequencyRangeState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    // The state lasts only while the pointer stays on a slider line. On leaving it, the same move
    // is handed to the wait state, so highlights and cursor are right at once and not one move
    // late.
    if (frequencyView->hoverTest(modifiers, point) == OvertoneSlider::HitLine)
        return true;
    controller->setState(Wait);
    if (GuiState* now = controller->current())
        return now->mouseMove(modifiers, point);
    return true;
}

bool ZoomFrequencyRangeState::mouseWheel(Qt::KeyboardModifiers, int delta, const QPoint&)
{
    FileSession* session = frequencyView->getSession();
    if (!session || anchorPixel < 0)
        return true;
    // Works on a copy, so a zoom that zoomAtPixel refuses leaves the session's axis untouched. A
    // delta of 120 gives the factor 1.1, -120 gives 0.9 and 240 gives 1.2.
    LinLogConverter axis = session->getFrequencyScale(0);
    if (!axis.zoomAtPixel(anchorPixel, true, 0.0, 1.0 + delta * 0.1 / 120.0))
        return true;
    // The view reads its own axis at once; the engine's axis and every
    // session's analysis follow.
    session->getFrequencyScale(0).assignKeepingPixels(axis);
    // With a running engine the new range goes through it; otherwise only this view's session
    // receives it.
    AppEngine* engine = SelectionDrag::engine();
    if (engine && engine->hasImplementation())
        engine->setFrequencyRange(axis);
    else
        session->setFrequencyScale(axis);
    repaint(*frequencyView);
    return true;
}

// --- frequency filters ---------------------------------------------------------------

namespace
{
// Returns null when there is no filter data or nothing is selected. The part is written only on
// success, so callers have to give it a starting value.
FrequencyFilter* selectedFilter(FrequencyView& view, int* part = nullptr)
{
    FrequencyFilterData* filters = view.frequencyFilters();
    if (!filters || !filters->selectedFilter)
        return nullptr;
    if (part)
        *part = filters->selectedPart;
    return filters->selectedFilter;
}

void setPressed(FrequencyView& view, bool on)
{
    // Stays false without a selected filter, so a pressed look cannot appear with nothing to
    // press.
    if (FrequencyFilterData* filters = view.frequencyFilters())
        filters->pressed = on && filters->selectedFilter;
    repaint(view);
}

// Both edges of a band from pixels of the view's axis: never below 0 Hz,
// lower <= upper.
void setEdges(FrequencyFilter& filter, const LinLogConverter& axis, double lowerPixel, double upperPixel)
{
    filter.lowerFrequency = float(std::max(0.0, axis.pixelToValue(lowerPixel)));
    filter.upperFrequency = float(std::max(0.0, axis.pixelToValue(upperPixel)));
    filter.normalize();
}
} // namespace

void ModifyFrequencyFilterState::enter()
{
    FrequencyView& view = *frequencyView;
    lastPixel = view.frequencyPixelFromLow(controller->anchor());
    // Takes the band's place at the press in axis pixels. Edge and handle drags start from these
    // values and not from the last result, so rounding does not add up over many moves. Since the
    // width is held in pixels, a dragged band keeps its size on screen, not its width in Hz.
    if (FrequencyFilter* filter = selectedFilter(view))
    {
        const LinLogConverter axis = view.viewFrequencyAxis();
        upperPixel = axis.valueToPixelExact(filter->upperFrequency);
        lowerPixel = axis.valueToPixelExact(filter->lowerFrequency);
        widthPixels = upperPixel - lowerPixel;
        centrePixel = (upperPixel + lowerPixel) / 2.0;
    }
    setPressed(view, true);
}

void ModifyFrequencyFilterState::leave(int)
{
    setPressed(*frequencyView, false);
}

bool ModifyFrequencyFilterState::mouseMove(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    int part = 0;
    FrequencyFilter* filter = selectedFilter(view, &part);
    // Ends the drag if the filter has gone or another part was selected. The range test relies on
    // the draggable parts forming one unbroken run from UpperEdge to MiddleHandle in the
    // enumeration.
    if (!filter || part < FrequencyFilterData::UpperEdge || part > FrequencyFilterData::MiddleHandle)
    {
        controller->setState(Wait);
        return true;
    }
    const LinLogConverter axis = view.viewFrequencyAxis();
    // Counted from the low end of the axis, so a larger p is a higher frequency in both
    // orientations and the cases below need not ask for the direction.
    const double p = view.frequencyPixelFromLow(point);
    const bool symmetric = (modifiers & (Qt::ShiftModifier | Qt::ControlModifier)) != 0;
    const double distance = std::fabs(p - centrePixel);
    switch (part)
    {
    // Dragging an edge carries the whole band along: with a width of 40 pixels and the upper edge
    // at 300, the lower one follows to 260.
    case FrequencyFilterData::UpperEdge: setEdges(*filter, axis, p - widthPixels, p); break;
    case FrequencyFilterData::LowerEdge: setEdges(*filter, axis, p, p + widthPixels); break;
    case FrequencyFilterData::UpperHandle:
    case FrequencyFilterData::LowerHandle:
        // Shift or Ctrl opens the band evenly about the centre it had at the press: centre 200 and
        // pointer 230 give 170 to 230. Otherwise the opposite edge stays put, and a handle pulled
        // past it turns the band over: a lower edge at 300 and the upper handle at 250 give 250 to
        // 300.
        if (symmetric)
            setEdges(*filter, axis, centrePixel - distance, centrePixel + distance);
        else if (part == FrequencyFilterData::UpperHandle)
            setEdges(*filter, axis, lowerPixel, p);
        else
            setEdges(*filter, axis, p, upperPixel);
        break;
    default:
    {
        // The middle handle shifts every filter, not just the selected one. The shift is the step
        // since the last move, added to each band's present place, which is why lastPixel must be
        // brought up to date after each move.
        const double shift = p - lastPixel;
        for (FrequencyFilter& band : view.frequencyFilters()->filters)
            setEdges(band, axis, axis.valueToPixelExact(band.lowerFrequency) + shift,
                     axis.valueToPixelExact(band.upperFrequency) + shift);
        break;
    }
    }
    lastPixel = int(p);
    // The list stays ordered; the selection follows its filter.
    view.frequencyFilters()->sort();
    view.frequencyFiltersEdited();
    return true;
}

void FilterStrengthSliderState::enter()
{
    // The press itself already sets the strength at its point, so a click on the track works
    // without a drag.
    setPressed(*frequencyView, true);
    setStrengthAt(controller->anchor());
}

void FilterStrengthSliderState::leave(int)
{
    setPressed(*frequencyView, false);
}

bool FilterStrengthSliderState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    setStrengthAt(point);
    return true;
}

void FilterStrengthSliderState::setStrengthAt(const QPoint& point)
{
    FrequencyView& view = *frequencyView;
    FrequencyFilter* filter = selectedFilter(view);
    const FilterStrengthSliderGeometry* slider = view.filterStrengthGeometry();
    if (!filter || !slider || !slider->hasTrack())
        return;
    // The track runs along the time axis of the view. A pointer beyond either end is held at that
    // end, so the drag may overshoot.
    int t = std::max(slider->sliderStart, std::min(slider->sliderEnd, view.timeCoordinate(point)));
    // Strength 1.0 (unity) catches the pointer.
    if (std::abs(t - slider->unityPixel) < CDPI::getInstance().scaleY(3.5))
        t = slider->unityPixel;
    const double strength = slider->pixelToStrength(t);
    // Limited once more after the conversion, so the stored strength stays between 0 and the
    // maximum whatever the geometry yields.
    filter->strength = float(std::max(0.0, std::min(FilterStrengthSliderGeometry::maximumStrength, strength)));
    view.frequencyFiltersEdited();
}

// --- transcribe tool -------------------------------------------------------------------

void EnterTranscribeToolState::enter()
{
    // This state only shows the tool's cursor and waits: the first press starts the first note, a
    // double click or a right click gives the tool up.
    frequencyView->setCursorShape(CursorManager::Transcribe);
}

bool EnterTranscribeToolState::mouseMove(Qt::KeyboardModifiers, const QPoint&)
{
    frequencyView->setCursorShape(CursorManager::Transcribe);
    return true;
}

bool EnterTranscribeToolState::leftButtonDown(Qt::KeyboardModifiers, const QPoint&)
{
    controller->setState(TranscribeTool);
    return true;
}

bool EnterTranscribeToolState::leftButtonDoubleClick(Qt::KeyboardModifiers, const QPoint&)
{
    controller->setState(Wait);
    frequencyView->setCursorShape(CursorManager::None);
    return true;
}

bool EnterTranscribeToolState::rightButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    return leftButtonDoubleClick(modifiers, point);
}

TranscribeToolState::TranscribeToolState(FrequencyView* view, GuiControllerQt* controller)
    : DragSelectTempl<FreqViewState>(true, false, false, view, controller)
{
}

// Opens a note at the last pointer position, both on entering the tool and after each finished
// note. Sliders that are not temporal are switched over first. The anchor frame is kept as the
// note's start and gives leave one end of its range.
void TranscribeToolState::startNote()
{
    FrequencyView& view = *frequencyView;
    beginDrag();
    SliderData* data = view.sliders();
    if (data && !data->temporal)
        if (FileSession* session = view.getSession())
            session->setSlidersFixed(false, false);
    anchor = view.pixelToFrameRounded(view.timeCoordinate(controller->lastPoint()));
    RangedViewBase::setEngineCursor(anchor, true);
}

void TranscribeToolState::enter()
{
    startNote();
}

bool TranscribeToolState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    frequencyView->setCursorShape(CursorManager::Transcribe);
    dragTo(point);
    return true;
}

// One press closes the running note and opens the next. The slider must be inserted before
// startNote, because it is made from the selection that the drag has built up and startNote begins
// a new drag.
bool TranscribeToolState::leftButtonDown(Qt::KeyboardModifiers, const QPoint&)
{
    FrequencyView& view = *frequencyView;
    FileSession* session = view.getSession();
    if (!session)
        return true;
    if (SliderData* data = view.sliders(); data && !data->temporal)
        session->setSlidersFixed(false, false);
    session->insertSliderAtSelection();
    RangedViewBase::setEngineCursor(view.pixelToFrameRounded(view.timeCoordinate(controller->lastPoint())), true);
    startNote();
    return true;
}

bool TranscribeToolState::leftButtonDoubleClick(Qt::KeyboardModifiers, const QPoint&)
{
    controller->setState(Wait);
    frequencyView->setCursorShape(CursorManager::None);
    return true;
}

bool TranscribeToolState::rightButtonUp(Qt::KeyboardModifiers modifiers, const QPoint& point)
{
    return leftButtonDoubleClick(modifiers, point);
}

void TranscribeToolState::leave(int newState)
{
    DragSelectTempl<FreqViewState>::leave(newState);
    FrequencyView& view = *frequencyView;
    const int last = view.pixelToFrameRounded(view.timeCoordinate(controller->lastPoint()));
    // The pointer may end to the left of the anchor, so the ends are swapped if needed: anchor 800
    // and last frame 650 give 650 to 800. The cursor then goes to the earlier end.
    FrameRange range{anchor, last};
    if (range.start > range.end)
        std::swap(range.start, range.end);
    if (AppEngine* engine = SelectionDrag::engine())
    {
        engine->selectTimeRange(range, 0, 0, true);
        RangedViewBase::setEngineCursor(range.start, false);
    }
    FileSession* session = view.getSession();
    if (session && session->getMainView())
        session->getMainView()->updateToolbar(session);
}

bool TraceSpectrumState::mouseMove(Qt::KeyboardModifiers, const QPoint& point)
{
    frequencyView->traceCursor(point, true, true);
    return true;
}

// --- the table --------------------------------------------------------------------

void createStates(FrequencyView* view, GuiControllerQt& controller)
{
    // Fills the controller's table; every state used in this file has to be registered before
    // setState(Wait) makes the first one current. The limit and drag selection classes serve
    // twice, told apart by their constructor flags.
    GuiControllerQt* c = &controller;
    controller.addState(Wait, new FreqViewWaitState(view, c));
    controller.addState(Move, new FreqViewMoveState(view, c));
    controller.addState(MoveOvertoneLimit, new MoveLimitState(true, view, c));
    controller.addState(MoveUndertoneLimit, new MoveLimitState(false, view, c));
    controller.addState(PlayFocus, new PlayFocusFrequency(view, c));
    controller.addState(EnterDragSelect, new EnterDragSelectState(DragSelect, view, c));
    controller.addState(DragSelect, new DragSelectState(true, false, true, view, c));
    controller.addState(ModifyDragSelect, new DragSelectState(true, true, true, view, c));
    controller.addState(ResizeSlider, new ResizeSliderState(view, c));
    controller.addState(RepositionSlider, new RepositionSliderState(view, c));
    controller.addState(ZoomFrequencyRange, new ZoomFrequencyRangeState(view, c));
    controller.addState(ModifyFrequencyFilter, new ModifyFrequencyFilterState(view, c));
    controller.addState(FilterStrengthSlider, new FilterStrengthSliderState(view, c));
    controller.addState(EnterTranscribeTool, new EnterTranscribeToolState(view, c));
    controller.addState(TranscribeTool, new TranscribeToolState(view, c));
    controller.addState(TraceSpectrum, new TraceSpectrumState(view, c));
    controller.addState(MoveCursor, new MoveCursorState(view, c));
    controller.setState(Wait);
}
} // namespace FreqViewStates

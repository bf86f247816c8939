/*
 * Draws the visible sliders of the active list in two passes. The first, draw, rebuilds changed
 * sliders, works out the pixels of their lines and draws lines and labels; drawFrames then adds
 * handles, grips, separators and filters, and relies on the label sizes the first pass left in
 * each slider. Positions and rectangles are written back into sliders and lines under the index of
 * the current axis orientation, so the two orientations keep separate results. The time bars stand
 * apart from this and only read the sliders.
 */
#include "sliders/SliderDrawing.h"

#include "sliders/Line.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDrawTarget.h"
#include "sliders/SliderMetrics.h"
#include "widgets/FilterDrawContext.h"

#include <QColor>
#include <QPainter>

#include <algorithm>
#include <cmath>
#include <vector>

namespace SliderDrawing
{
namespace
{

constexpr int activeHandleFill = 41;
constexpr int sizerHandleFill = 40;
constexpr int sizerHandleFrame = 42;
constexpr int selectedEntry = 1;
constexpr int noteBoundary = 43;
constexpr int highlightedNoteBoundary = 44;
constexpr std::uint32_t dottedStyle = 0x80000000u;

// A label in along/across pixels (along0 < along1, across0 < across1).
struct Placed
{
    int along0 = 0;
    int along1 = 0;
    int across0 = 0;
    int across1 = 0;
    // The comparisons are strict, so spans that merely touch, such as 10 to 20 and 20 to 30, do
    // not overlap. Stacking relies on this, as it moves a label until it just touches the earlier
    // one.
    bool alongOverlaps(const Placed& o) const { return along0 < o.along1 && o.along0 < along1; }
    bool acrossOverlaps(const Placed& o) const { return across0 < o.across1 && o.across0 < across1; }
};

// The size holds width, then height, as measureLabels stores it; the height is what lies along a
// vertical axis.
int alongSizeOf(const int size[2], bool vertical)
{
    return vertical ? size[1] : size[0];
}

int acrossSizeOf(const int size[2], bool vertical)
{
    return vertical ? size[0] : size[1];
}

// Answers a half-open index range clamped to the list: with 3 sliders, firstVisible = -1 and
// endVisible = 5 give 0 to 3. If the first index is not below the second, the callers' loops do
// not run.
std::pair<int, int> visibleSliders(const SliderData& data)
{
    const int count = static_cast<int>(data.activeList().size());
    return {std::clamp(data.firstVisible, 0, count), std::clamp(data.endVisible, 0, count)};
}

// The small addition tips exact halves upward, so 4.5 becomes 5 and not the even 4.
int metric(double value)
{
    return static_cast<int>(std::lrint(value + 1e-11));
}

} // namespace

// Measures one probe text for full labels and one for reduced labels, so the lines of a slider
// share two sizes instead of being measured one by one. The full text is measured in bold, the
// face drawLines uses for line number 0.
void measureLabels(OvertoneSlider& slider, SliderDrawTarget& target, bool showNote, bool showFreq)
{
    // With undertones the probe is the larger of the two counts, made negative: 12 overtones and 5
    // undertones give -12, while 12 overtones alone give 12.
    const int probe =
        slider.numUndertones > 0 ? -std::max(slider.numOvertones, slider.numUndertones) : slider.numOvertones;
    char buffer[Line::labelBufferSize];
    Line::formatLabel(true, showNote, showFreq, probe, buffer, true, slider.topOvertoneFrequency(), 0.0f, -1);
    const QSize full = target.textExtent(QString::fromUtf8(buffer), true);
    Line::formatLabel(true, false, false, probe, buffer, true, slider.topOvertoneFrequency(), 0.0f, -1);
    const QSize reduced = target.textExtent(QString::fromUtf8(buffer), false);
    slider.fullLabelSize[0] = full.width();
    slider.fullLabelSize[1] = full.height();
    slider.reducedLabelSize[0] = reduced.width();
    slider.reducedLabelSize[1] = reduced.height();
}

// Runs for changed and unchanged sliders alike, because the pixel of a frequency depends on the
// view as well as on the slider. drawLines reads these positions, so this has to come first.
void layoutLines(OvertoneSlider& slider, SliderDrawTarget& target)
{
    const int axis = target.axis();
    for (Line& line : slider.overtoneLines)
        line.positions[axis] = target.frequencyPixel(line.frequency);
    for (Line& line : slider.undertoneLines)
        line.positions[axis] = target.frequencyPixel(line.frequency);
}

// Gives each labelled line a free place for its label, stores that place and draws the line as two
// pieces, one on either side of the label. A line with an empty label is skipped altogether.
void drawLines(OvertoneSlider& slider, SliderDrawTarget& target)
{
    if (slider.overtoneLines.empty())
        return;
    const bool vertical = target.verticalFrequencyAxis();
    const int axis = target.axis();
    const int a = target.fractionPixel(slider.left);
    const int b = target.fractionPixel(slider.right);
    // In a mirrored layout the left fraction has the larger pixel, so the two are sorted before
    // use.
    const int low = std::min(a, b);
    const int high = std::max(a, b);
    const int margin = metric(SliderMetrics::instance().labelMargin);
    const int firstColumn = low + margin;
    // The room between the margins: low = 100, high = 180 and margin = 4 give 72. A band narrower
    // than its two margins gives 0, not a negative size.
    const int widest = std::max(0, high - 2 * margin - low);

    // Overtones come first, so undertone labels give way to them. The pointers stay valid because
    // neither vector is resized while they are in use.
    std::vector<Line*> order;
    for (Line& line : slider.overtoneLines)
        order.push_back(&line);
    for (Line& line : slider.undertoneLines)
        order.push_back(&line);

    std::vector<Placed> placed;
    Line* lastFocused = nullptr;
    Placed focusedRect;
    for (Line* line : order) {
        if (line->label.isEmpty())
            continue;
        const bool bold = line->number == 0;
        const int* size = line->fullLabel ? slider.fullLabelSize : slider.reducedLabelSize;
        int acrossSize = acrossSizeOf(size, vertical);
        int alongSize = alongSizeOf(size, vertical);
        // The text of a matching line may be wider than the probe, so its own width is measured;
        // it can enlarge the shared size but not reduce it.
        if (line->matching) {
            const QSize whole = target.textExtent(line->label, bold);
            if (vertical)
                acrossSize = std::max(acrossSize, whole.width());
            else
                alongSize = std::max(alongSize, whole.width());
        }
        if (line->fullLabel || line->matching)
            acrossSize = std::min(acrossSize, widest);

        Placed rect;
        rect.along0 = line->positions[axis] - alongSize / 2;
        rect.along1 = rect.along0 + alongSize;
        rect.across0 = firstColumn;
        // Looks only at the label placed just before. If the two collide along the axis, this one
        // tries the next column: with the previous label ending at 40, a size of 30 and a limit of
        // 96, it starts at 41 and ends at 71. If it does not fit, it stays in the first column and
        // is left to the stacking below.
        if (!placed.empty() && rect.alongOverlaps(placed.back())) {
            const int next = placed.back().across1 + 1;
            if (next + acrossSize < high - margin)
                rect.across0 = next;
        }
        rect.across1 = rect.across0 + acrossSize;
        if (!(slider.labelOverrideMask & noStackingBit)) {
            // Goes from the newest label back to the oldest and tests the rectangle as moved so
            // far, so one move can cause another. On a vertical axis a label at 95 to 107 that
            // meets one at 100 to 112 moves to 88 to 100.
            for (auto earlier = placed.rbegin(); earlier != placed.rend(); ++earlier) {
                if (!earlier->acrossOverlaps(rect) || !earlier->alongOverlaps(rect))
                    continue;
                // Move this label clear of the earlier one, toward higher
                // frequencies.
                if (target.higherDirection() < 0) {
                    rect.along1 = earlier->along0;
                    rect.along0 = rect.along1 - alongSize;
                } else {
                    rect.along0 = earlier->along1;
                    rect.along1 = rect.along0 + alongSize;
                }
            }
        }
        // Recorded before the test for focus, so later labels also keep clear of a label that is
        // not drawn yet.
        placed.push_back(rect);
        line->labelRects[axis] = target.rectOf(rect.along0, rect.along1, rect.across0, rect.across1);
        line->labelPosition[axis] = rect.across0;
        if (line->focused) {
            lastFocused = line;
            focusedRect = rect;
            continue;
        }
        target.drawLabel(line->labelRects[axis], line->label, line->labelColour(), bold, false);
        // The pieces stay at the pixel of the line's frequency even when stacking has moved the
        // label away from it.
        target.drawLinePiece(line->positions[axis], low, rect.across0, line->lineColour());
        target.drawLinePiece(line->positions[axis], rect.across1, high, line->lineColour());
    }
    if (lastFocused) {
        // The focused line is drawn after the others so that they cannot cover it, and its label
        // comes after its pieces for the same reason.
        target.drawLinePiece(lastFocused->positions[axis], low, focusedRect.across0, lastFocused->lineColour());
        target.drawLinePiece(lastFocused->positions[axis], focusedRect.across1, high, lastFocused->lineColour());
        target.drawLabel(lastFocused->labelRects[axis], lastFocused->label, lastFocused->labelColour(),
                         lastFocused->number == 0, true);
    }
    slider.drawnSelection = slider.selectedLines;
    target.clearClip();
}

// Sets each handle outside the outermost line by half a full label plus the handle offset, and the
// grip still further out than the bottom handle. Multiplying by the direction makes this work both
// ways: on a vertical axis, with offset 15, a top line at 100 puts its handle at 85 and a lowest
// line at 300 puts its handle at 315.
void drawHandles(OvertoneSlider& slider, SliderDrawTarget& target)
{
    const bool vertical = target.verticalFrequencyAxis();
    const int axis = target.axis();
    const SliderMetrics& metrics = SliderMetrics::instance();
    const int centre = target.fractionPixel(slider.left + (slider.right - slider.left) / 2.0f);
    const int offset = alongSizeOf(slider.fullLabelSize, vertical) / 2 + metric(metrics.handleOffset);
    const int up = target.higherDirection();
    // Bits 0x08 and 0x10 give the top and bottom handle the active fill and style 2, while 0x01
    // and 0x02 change the style alone. For the grip, 0x20 does both and 0x04 changes only the
    // style.
    const int state = slider.handleState;
    const bool edgeDragged = (state & 0x20) != 0;

    const int top = target.frequencyPixel(slider.topOvertoneFrequency()) + up * offset;
    slider.topHandle[axis] = target.drawHandle(centre, top, (state & 0x08) ? activeHandleFill : sizerHandleFill,
                                               sizerHandleFrame, (state & (0x01 | 0x08)) ? 2 : 1);
    const int bottomFrequency = target.frequencyPixel(slider.lowestFrequency());
    const int bottom = bottomFrequency - up * offset;
    slider.bottomHandle[axis] = target.drawHandle(centre, bottom, (state & 0x10) ? activeHandleFill : sizerHandleFill,
                                                  sizerHandleFrame, (state & (0x02 | 0x10)) ? 2 : 1);
    // The active fill wins over the selection colour when both apply.
    const int gripFill = edgeDragged ? activeHandleFill : slider.selected ? selectedEntry : sizerHandleFill;
    const int gripAt = bottom - up * metric(metrics.gripOffset);
    slider.grip[axis] = target.drawGrip(centre, gripAt, gripFill, ((state & 0x04) || edgeDragged) ? 2 : 1);
    const Line::Rect& g = slider.grip[axis];
    // Keeps the grip's span across the frequency axis: x on a vertical axis, y on a horizontal
    // one.
    slider.gripExtent[axis][0] = vertical ? g.left : g.top;
    slider.gripExtent[axis][1] = vertical ? g.right : g.bottom;
}

void drawTimeBars(const OvertoneSlider& slider, QPainter& painter, const TimePixel& timePixel,
                  const FrequencyPixel& frequencyPixel, bool selected)
{
    const QColor pen = selected ? QColor(250, 250, 255, 250) : QColor(210, 200, 200, 160);
    const QColor brush = selected ? QColor(250, 250, 255, 160) : QColor(210, 200, 200, 128);
    // Saving and restoring gives the caller back its own pen and brush.
    painter.save();
    painter.setPen(pen);
    painter.setBrush(brush);
    const int from = timePixel(slider.begin);
    const int to = timePixel(slider.end);
    // The two times may map to pixels in either order, so the bar starts at the smaller one and
    // its width is the distance between them.
    const int x = std::min(from, to);
    const int w = std::abs(to - from);
    painter.drawRect(QRect(x, frequencyPixel(slider.fundamental) - 2, w, 4));
    if (slider.overtoneLines.size() > 1)
        painter.drawRect(QRect(x, frequencyPixel(slider.topOvertoneFrequency()) - 2, w, 4));
    painter.restore();
}

// Lays out all visible sliders before the target prepares its labels, and draws the first line
// only after that.
void draw(SliderData& data, SliderDrawTarget& target, bool flag)
{
    if (!data.showSliders)
        return;
    data.viewSize = std::max(1, target.acrossExtent());
    const auto range = visibleSliders(data);
    std::vector<OvertoneSlider>& sliders = data.activeList();
    for (int i = range.first; i < range.second; ++i) {
        OvertoneSlider& slider = sliders[static_cast<std::size_t>(i)];
        // An unchanged slider keeps its lines and label sizes from an earlier rebuild; only its
        // pixel positions are worked out anew.
        if (slider.changed) {
            slider.rebuildLines(data.showLabels, data.showNoteName, data.showFrequency, data.hideMiddleLabels,
                                data.showLineNumbers, data.drawOnlyUndertoneOctaves);
            measureLabels(slider, target, data.showNoteName, data.showFrequency);
        }
        layoutLines(slider, target);
    }
    target.prepareLabels(flag);
    // The metrics are one shared instance, so the playing flags are set for this data before its
    // lines are drawn; for inactive data both are false.
    SliderMetrics& metrics = SliderMetrics::instance();
    metrics.selectedLinesPlaying = data.isActive && data.selectedLinesPlaying;
    metrics.focusedLinePlaying = data.isActive && data.focusedLinePlaying;
    for (int i = range.first; i < range.second; ++i)
        drawLines(sliders[static_cast<std::size_t>(i)], target);
}

void drawFrames(SliderData& data, SliderDrawTarget& target)
{
    if (data.showSliders) {
        const int colour = data.highlightNoteBoundaries ? highlightedNoteBoundary : noteBoundary;
        const auto range = visibleSliders(data);
        std::vector<OvertoneSlider>& sliders = data.activeList();
        for (int i = range.first; i < range.second; ++i) {
            OvertoneSlider& slider = sliders[static_cast<std::size_t>(i)];
            drawHandles(slider, target);
            // An edge at fraction 0 or 1 lies on the border of the view and needs no separator.
            if (slider.left > 0.0f && slider.left < 1.0f)
                target.drawSeparator(target.fractionPixel(slider.left), colour, dottedStyle);
            // If the next slider starts within 1e-6 of this right edge, its own left separator
            // marks the place, and a second one here would double it. Testing for the last slider
            // first also keeps the index i + 1 inside the list.
            const bool last = i + 1 == range.second;
            if (slider.right > 0.0f && slider.right < 1.0f
                && (last || std::fabs(sliders[static_cast<std::size_t>(i) + 1].left - slider.right) > 1e-6f))
                target.drawSeparator(target.fractionPixel(slider.right), colour, dottedStyle);
        }
    }
    // Stands outside the test for showSliders, so filters appear even while the sliders are
    // hidden.
    if (!data.frequencyFilters.filters.empty())
        target.drawFilters(data.frequencyFilters);
}

// Goes through the whole active list, not just the visible range, and gives each slider the
// selected look.
void drawTimeBars(const SliderData& data, QPainter& painter, const TimePixel& timePixel,
                  const FrequencyPixel& frequencyPixel)
{
    if (!data.temporal)
        return;
    for (const OvertoneSlider& slider : data.activeList())
        drawTimeBars(slider, painter, timePixel, frequencyPixel, true);
}

void drawTimeBars(const SliderData& data, FilterDrawContext& target, const TimePixel& timePixel,
                  const FrequencyPixel& frequencyPixel)
{
    if (!data.temporal)
        return;
    // The selected look of the painter form.
    target.setPenColor(250, 250, 255, 250);
    // One pen, brush and width serve all bars, and they stay set on the target afterwards, unlike
    // in the painter form.
    target.setBrushColor(250, 250, 255, 160);
    target.setLineWidth(1.0f);
    for (const OvertoneSlider& slider : data.activeList()) {
        const int from = timePixel(slider.begin);
        const int to = timePixel(slider.end);
        const float x1 = float(std::min(from, to));
        const float x2 = float(std::max(from, to));
        const float y = float(frequencyPixel(slider.fundamental));
        // Takes two corners instead of a position and a size: a fundamental at pixel 50 gives a
        // bar from 48 to 52.
        target.drawRect(x1, y - 2.0f, x2, y + 2.0f);
        if (slider.overtoneLines.size() > 1) {
            const float top = float(frequencyPixel(slider.topOvertoneFrequency()));
            target.drawRect(x1, top - 2.0f, x2, top + 2.0f);
        }
    }
}

} // namespace SliderDrawing

/*
 * Paints frequency bands as rectangles and, on request, the editing controls of the selected band.
 * One rectangle is drawn for each filter, then the selected filter goes to drawControls, so its
 * controls lie over the bands. Positions are worked out as a pixel along the frequency axis and a
 * pixel across it; Shapes turns such pairs into x and y just before drawing, which lets the same
 * code serve both orientations. Pen, brush and line width stay set in the context from one shape
 * to the next, so the order of these calls matters.
 */
#include "sliders/FrequencyFilterDrawing.h"

#include "settings/ColorTable.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterData.h"
#include "sliders/FrequencyFilterMetrics.h"
#include "widgets/FilterDrawContext.h"

#include <algorithm>
#include <utility>

namespace FrequencyFilterDrawing
{
namespace
{
struct Rgb
{
    int r, g, b;
};

Rgb entryColour(int entry)
{
    const int c = ColorTable::getColor(entry);
    // The colour word holds red in its lowest byte, then green, then blue: 0x00643219 gives r =
    // 25, g = 50, b = 100.
    return {c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF};
}

// Shapes in (frequency pixel from the low end, pixel across the axis).
class Shapes
{
public:
    Shapes(FilterDrawContext& context, const Layout& layout) : context(context), layout(layout) {}

    void pen(Rgb c, int alpha) { context.setPenColor(c.r, c.g, c.b, alpha); }
    void brush(Rgb c, int alpha) { context.setBrushColor(c.r, c.g, c.b, alpha); }
    void width(double w) { context.setLineWidth(float(w)); }

    // The corners may come in any order. On a vertical axis the lower frequency gets the larger y,
    // so min and max sort the corners again before the context sees them.
    void rect(double f1, double w1, double f2, double w2)
    {
        float x1, y1, x2, y2;
        toView(f1, w1, x1, y1);
        toView(f2, w2, x2, y2);
        context.drawRect(std::min(x1, x2), std::min(y1, y2), std::max(x1, x2), std::max(y1, y2));
    }
    void square(double f, double w, double half) { rect(f - half, w - half, f + half, w + half); }
    void line(double f1, double w1, double f2, double w2)
    {
        float x1, y1, x2, y2;
        toView(f1, w1, x1, y1);
        toView(f2, w2, x2, y2);
        context.drawLine(x1, y1, x2, y2);
    }

private:
    // The low end of a vertical axis lies at y = length, so f is counted back from there: with
    // length 400, f = 100 gives y = 300. On a horizontal axis f is x unchanged.
    void toView(double f, double w, float& x, float& y) const
    {
        if (layout.verticalFrequencyAxis)
        {
            x = float(w);
            y = float(layout.length - f);
        }
        else
        {
            x = float(f);
            y = float(w);
        }
    }

    // Both members are references, so a Shapes must not outlive the context and the layout it was
    // built from.
    FilterDrawContext& context;
    const Layout& layout;
};

enum class Symbol
{
    Plus,
    Minus,
    Check,
    Cross
};

// Draws the frame first and the symbol over it. The strokes reach at most 0.6 of the half size
// from the centre, which keeps them inside the frame.
void drawButton(Shapes& s, double f, double w, Symbol symbol, bool hovered)
{
    const FrequencyFilterMetrics& m = FrequencyFilterMetrics::instance();
    const double h = m.buttonHalfSize;
    s.width(m.thinLine);
    // Alpha 0 leaves the inside unfilled, so the band beneath the button stays visible.
    s.brush({0, 0, 0}, 0);
    if (hovered)
        s.pen(entryColour(ColorTable::SizerHandleFrame), 255);
    else
        s.pen({112, 112, 112}, 200);
    s.square(f, w, h);
    const double a = h * 0.6;
    s.width(m.symbolLine);
    switch (symbol)
    {
    case Symbol::Plus:
        s.pen({134, 172, 98}, 255);
        s.line(f, w - a, f, w + a);
        s.line(f - a, w, f + a, w);
        break;
    case Symbol::Minus:
        s.pen({210, 26, 26}, 255);
        s.line(f, w - a, f, w + a);
        break;
    case Symbol::Check:
        s.pen({69, 131, 55}, 255);
        // On a vertical axis w runs to the right and f upward, so the first stroke falls from the
        // left to the low corner and the second rises to the upper right.
        s.line(f, w - a, f - a, w - a / 3.0);
        s.line(f - a, w - a / 3.0, f + a, w + a);
        break;
    case Symbol::Cross:
        if (hovered)
            s.pen({210, 26, 26}, 255);
        else
            s.pen({124, 20, 20}, 255);
        s.line(f - a, w - a, f + a, w + a);
        s.line(f + a, w - a, f - a, w + a);
        break;
    }
}

// Draws as much as the geometry allows: without layout.slider only the two edge handles, without a
// track everything but the strength slider.
void drawControls(const FrequencyFilterData& data, const FrequencyFilter& filter, Shapes& s, const Layout& layout)
{
    const FrequencyFilterMetrics& m = FrequencyFilterMetrics::instance();
    const int part = data.selectedPart;
    const double upper = layout.axis.valueToPixelExact(filter.upperFrequency);
    const double lower = layout.axis.valueToPixelExact(filter.lowerFrequency);
    const double centre = layout.size / 2.0;
    const Rgb frame = entryColour(ColorTable::SizerHandleFrame);
    // Sets width, pen and brush on each call, so a handle does not depend on what was drawn before
    // it.
    const auto handle = [&](double f, double w, bool hovered) {
        s.width(m.knobLine);
        s.pen(frame, 255);
        s.brush(entryColour(hovered ? ColorTable::ActiveHandleFill : ColorTable::SizerHandleFill), 255);
        s.square(f, w, m.buttonHalfSize);
    };
    handle(upper, centre, part == FrequencyFilterData::UpperHandle);
    handle(lower, centre, part == FrequencyFilterData::LowerHandle);
    if (!layout.slider)
        return;
    const FilterStrengthSliderGeometry& g = *layout.slider;
    if (data.filters.size() >= 2)
        handle(upper, (g.p[5] + g.p[6]) / 2.0, part == FrequencyFilterData::MiddleHandle);

    // Button centres at one and three quarters of a span: from 10 to 50 they are 20 and 40.
    const auto firstHalf = [](double a, double b) { return a + (b - a) / 4.0; };
    const auto secondHalf = [](double a, double b) { return a + (b - a) * 3.0 / 4.0; };
    // One of the two is lit by the mode alone; both are lit while the selected part is the button
    // of the other mode.
    const bool plusLit = part == FrequencyFilterData::PlusButton || data.inclusive;
    const bool minusLit = part == FrequencyFilterData::MinusButton || !data.inclusive;
    const bool checkLit = part == FrequencyFilterData::CheckButton;
    const bool crossLit = part == FrequencyFilterData::CrossButton;
    // The same places as the hit test's.
    if (layout.verticalFrequencyAxis)
    {
        // All four buttons lie on the upper edge here: plus and minus between p[1] and p[4], check
        // and cross between p[8] and p[11].
        drawButton(s, upper, firstHalf(g.p[1], g.p[4]), Symbol::Plus, plusLit);
        drawButton(s, upper, secondHalf(g.p[1], g.p[4]), Symbol::Minus, minusLit);
        // A disabled filter has no check button; the cross keeps its place all the same.
        if (filter.enabled)
            drawButton(s, upper, firstHalf(g.p[8], g.p[11]), Symbol::Check, checkLit);
        drawButton(s, upper, secondHalf(g.p[8], g.p[11]), Symbol::Cross, crossLit);
    }
    else
    {
        // Here the buttons share the span from p[1] to p[4] and are divided between the edges:
        // cross and check on the upper one, plus and minus on the lower one.
        drawButton(s, upper, firstHalf(g.p[1], g.p[4]), Symbol::Cross, crossLit);
        if (filter.enabled)
            drawButton(s, upper, secondHalf(g.p[1], g.p[4]), Symbol::Check, checkLit);
        drawButton(s, lower, firstHalf(g.p[1], g.p[4]), Symbol::Plus, plusLit);
        drawButton(s, lower, secondHalf(g.p[1], g.p[4]), Symbol::Minus, minusLit);
    }

    if (!g.hasTrack())
        return;
    // The track runs across the axis on one edge of the band. Its end ticks reach two gaps to
    // either side, the unity mark half as far.
    const double edge = layout.verticalFrequencyAxis ? upper : lower;
    const double tick = m.gap * 2.0;
    s.width(m.line);
    s.pen({0, 0, 0}, 128);
    s.line(edge, g.sliderStart, edge, g.sliderEnd);
    s.line(edge - tick, g.sliderStart, edge + tick, g.sliderStart);
    s.line(edge - tick, g.sliderEnd, edge + tick, g.sliderEnd);
    const double unity = g.unityPixel + m.gap / 4.0;
    s.line(edge - tick / 2.0, unity, edge + tick / 2.0, unity);
    const Rgb colour = entryColour(filter.enabled ? ColorTable::FrequencyFilter : ColorTable::DisabledFrequencyFilter);
    s.width(m.knobLine);
    s.pen(colour, 255);
    if (part == FrequencyFilterData::StrengthSlider)
        s.brush(frame, 255);
    else
        s.brush(colour, 220);
    s.square(edge, g.strengthToPixel(filter.strength), m.buttonHalfSize);
}
} // namespace

void draw(const FrequencyFilterData& filters, FilterDrawContext& context, const Layout& layout, bool controls)
{
    // Returns before the first call on the context, so its pen, brush and width are left as they
    // were.
    if (filters.empty() || layout.length <= 0 || layout.size <= 0)
        return;
    const FrequencyFilterMetrics& m = FrequencyFilterMetrics::instance();
    Shapes s(context, layout);
    s.width(m.thinLine);
    for (const FrequencyFilter& filter : filters.filters)
    {
        const Rgb colour = entryColour(filter.enabled ? ColorTable::FrequencyFilter : ColorTable::DisabledFrequencyFilter);
        s.pen(colour, 220);
        s.brush(colour, 220);
        s.rect(layout.axis.valueToPixelExact(filter.lowerFrequency), m.frameInset,
               layout.axis.valueToPixelExact(filter.upperFrequency), layout.size - m.frameInset);
    }
    if (controls && filters.selectedFilter)
        drawControls(filters, *filters.selectedFilter, s, layout);
}
} // namespace FrequencyFilterDrawing

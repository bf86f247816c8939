/*
 * Cuts an analysis window's pane into the numbered cells in which its views, scales and grips
 * stand. fill() publishes the DPI-scaled sizes, works out the effective visibility bits and resets
 * the layout; then common() separates the time ruler from the rest, and vertical(), horizontal()
 * or sideSpectrum() divides that rest. Each cut names an earlier one as its anchor, and some sizes
 * are read back from cells already cut, so the order of the cuts matters. finish() comes last,
 * because it hands the scales axis positions taken from the finished cells.
 */
#include "analysiswindow/AnalysisWindowLayout.h"

#include "ambitus/AmbitusViewBase.h"
#include "display/CDPI.h"
#include "layout/PaneLayout.h"
#include "scales/ScaleWindowBase.h"
#include "settings/WindowLayout.h"

#include <algorithm>
#include <cmath>

namespace
{
// The orientation is that of the dividing line: H gives an upper and a lower half, V a left and a
// right one.
constexpr int H = PaneLayout::HorizontalLine;
constexpr int V = PaneLayout::VerticalLine;
// An offset past any pane: the first half takes everything.
constexpr int everything = 1 << 28;
constexpr int noSplitter = -1;
constexpr int noCell = -1;
constexpr int noAnchor = -1000;
// The halves of an anchor cut: A is the upper or left one, B the lower or right one.
constexpr int A = 0;
constexpr int B = 1;

// These starting values are unscaled and stand until the first fill() replaces them with
// DPI-scaled ones.
int publishedKeyboardWidth = 70;
int publishedLeftMargin = 12;
int publishedRightMargin = 2;
int publishedRowGap = 3;

int labelSize(ScaleWindowBase* calculator, bool compact)
{
    return calculator ? calculator->getRequiredLabelSize(compact) : 0;
}

int ambitusSize(AmbitusViewBase* calculator)
{
    return calculator ? calculator->getRequiredSize() : 0;
}

// Working state of a single fill. It keeps references to the caller's objects, so it must not
// outlive the call; the mask is a copy, so changed bits reach the caller only as the return value.
struct Fill
{
    Fill(const AnalysisWindowLayout::Input& input, const AnalysisWindowLayout::Calculators& sizes,
         Options::WindowLayout& values, PaneLayout& layout)
        : input(input), sizes(sizes), values(values), layout(layout)
    {
    }

    // Bits used here: 0 keyboard, 1 vocal range, 2 time scale, 3 time ruler, 4 waveform's time
    // scale, 5 intensity scale, 6 frequency scales, 7 waveform, 19 amplitude scale, 20 ruler's
    // time scale, 21 and 22 the spectrum's keyboard and vocal range.
    bool bit(int n) const { return (mask >> n) & 1u; }
    void setBit(int n, bool on)
    {
        if (on)
            mask |= 1u << n;
        else
            mask &= ~(1u << n);
    }
    // Divides half "half" of the cut "anchor" and stores the result under "key" for later cuts to
    // anchor on. A positive offset sizes the first half, a negative one the second; "first" and
    // "second" are the cells that receive the halves, or noCell.
    void cut(int key, int orientation, int offset, int splitter, int anchor, int half, int first, int second,
             int hit)
    {
        layout.split(key, orientation, offset, splitter, anchor, half, first, second, hit);
    }
    void cutFraction(int key, int orientation, double fraction, int splitter, int anchor, int half, int first,
                     int second, int hit)
    {
        layout.splitFraction(key, orientation, splitter, anchor, half, fraction, first, second, hit);
    }
    int width(int cell) const { return AnalysisWindowLayout::widthOf(layout, cell); }
    int height(int cell) const { return AnalysisWindowLayout::heightOf(layout, cell); }
    void setOrientation(int cell, bool horizontal)
    {
        layout.cell(cell).flags = AnalysisWindowLayout::orientationGiven
                                  | (horizontal ? AnalysisWindowLayout::orientationHorizontal : 0);
    }
    // Height of the lower or right half of a cut, 0 if the layout has no such cut.
    int secondHalfHeight(int key) const
    {
        QRect nearRect, farRect;
        if (!layout.getSplitRects(key, nearRect, farRect))
            return 0;
        return farRect.bottom() - farRect.top();
    }

    void common();
    void vertical(int anchor, bool spectrumOnly, bool withSecondary);
    void horizontal();
    void sideSpectrum();
    void waveRows(int anchor, int leftWidth);
    void finish();
    int frequencyColumnWidth() const;

    const AnalysisWindowLayout::Input& input;
    const AnalysisWindowLayout::Calculators& sizes;
    Options::WindowLayout& values;
    PaneLayout& layout;
    std::uint32_t mask = 0;
    bool hasSecondary = false;
    bool rulerOnTop = false;
    bool kbdShown = false;
    bool ambShown = false;
    int D = 5;
    int tsH = 0;
    int kbdWidth = 70;
};

// Sets the ruler area (cell 41) with its grip (23) above or below the rest. The rest becomes half
// A of cut 6, on which the view cuts anchor.
void Fill::common()
{
    const int S = bit(20) ? tsH : 0;
    const double rulerShare = values.timeRulerHeight2;
    if (rulerOnTop)
    {
        cutFraction(17, H, bit(3) ? rulerShare : 0.0, noSplitter, noAnchor, A, noCell, 14, 0);
        cut(25, H, -D, AnalysisWindowLayout::TimeRulerHeightSplitter, 17, A, 41, 23, PaneLayout::GrabFarRect);
        cut(35, H, 0, noSplitter, 25, A, 34, noCell, 0);
    }
    else
    {
        cutFraction(17, H, bit(3) ? -rulerShare : 1.0, noSplitter, noAnchor, A, 14, noCell, 0);
        cut(25, H, D, AnalysisWindowLayout::TimeRulerHeightSplitter, 17, B, 23, 41, PaneLayout::GrabNearRect);
        cut(35, H, 0, noSplitter, 25, B, 34, noCell, 0);
    }
    cut(21, V, everything, noSplitter, 35, B, noCell, 22, 0);
    // The ruler gets a scale only if at least twice the scale's height is left for the ruler
    // itself. With S = 20, a height of 60 gives 40 to cell 4 and 20 to cell 30; at 59 cell 4 takes
    // it all. Cut 25 must come first, since it sets cell 41.
    const bool rulerScale = S > 0 && bit(20) && height(41) >= 3 * S;
    cut(31, H, rulerScale ? -S : everything, noSplitter, 21, A, 4, 30, 0);
    cut(6, V, everything, noSplitter, 17, rulerOnTop ? B : A, 27, noCell, 0);
}

// Width of the scale column left of the views. With the waveform on it also fits the amplitude
// labels, so that waveform and spectrogram start at the same x.
int Fill::frequencyColumnWidth() const
{
    if (!bit(6))
        return 0;
    int width = labelSize(sizes.frequency0, false);
    if (bit(19))
        width = std::max(width, labelSize(sizes.amplitude, false));
    return width;
}

// Layout with a vertical frequency axis: the waveform row on top, below it the columns vocal
// range, keyboard, frequency scale and cell 0, then cell 1 if withSecondary. One strip of height
// tsH at the bottom serves both the time and the intensity scale.
void Fill::vertical(int anchor, bool spectrumOnly, bool withSecondary)
{
    setOrientation(7, false);
    for (int cell : {6, 5, 46, 30})
        setOrientation(cell, true);
    const int fsW = frequencyColumnWidth();
    const int ambW = ambShown ? ambitusSize(sizes.ambitus0) : 0;
    const int kbdW = kbdShown ? kbdWidth : 0;
    const bool intensityOn = (spectrumOnly || withSecondary) && bit(5);

    cutFraction(20, H, bit(7) ? values.waveViewHeight2 : 0.0, noSplitter, anchor, A, noCell, noCell, 0);
    cut(29, H, -D, AnalysisWindowLayout::WaveViewHeightSplitter, 20, A, noCell, 29, PaneLayout::GrabFarRect);
    cut(3, H, bit(2) || intensityOn ? -tsH : everything, noSplitter, 20, B, noCell, noCell, 0);
    cut(27, H, 0, noSplitter, 3, A, noCell, noCell, 0);
    cut(1, V, ambW, AnalysisWindowLayout::AmbitusWidthSplitter, 27, B, 3, noCell, 0);
    cut(11, V, kbdW, noSplitter, 1, B, 2, noCell, 0);
    cut(8, V, fsW, noSplitter, 11, B, 7, 13, 0);
    if (withSecondary)
        cutFraction(13, V, values.secondarySpectrumWidth, noSplitter, 8, B, 0, noCell, 0);
    else
        cut(13, V, everything, noSplitter, 8, B, 0, noCell, 0);
    cut(14, V, withSecondary ? D : everything, AnalysisWindowLayout::SecondaryWidthSplitter, 13, B,
        withSecondary ? 26 : noCell, withSecondary ? 1 : noCell, PaneLayout::GrabNearRect);
    // Can be read only after cut 14 has sized cell 1. Taking the same width off the waveform row
    // and the time scale makes both end where cell 0 ends; 295 + 5 = 300 in the example above.
    const int secW = withSecondary ? width(1) + D : 0;
    cut(12, V, withSecondary ? -secW : everything, noSplitter, 29, A, noCell, 10, 0);
    cut(10, V, kbdW + ambW, noSplitter, 12, A, 9, noCell, 0);
    waveRows(10, fsW);
    cut(9, V, withSecondary ? -secW : (intensityOn ? 0 : everything), noSplitter, 3, B, 5, noCell, 0);
    cut(34, V, withSecondary ? D : 0, AnalysisWindowLayout::SecondaryWidthSplitter, 9, B, 32,
        intensityOn ? 6 : noCell, PaneLayout::GrabNearRect);
    if (withSecondary)
        layout.grabZoneCell(AnalysisWindowLayout::SecondaryWidthSplitter, 33, 0, CDPI::getInstance().scaleY(1));
}

// Layout with a horizontal frequency axis: time runs vertically, so the time and intensity scales
// stand in a left column, while frequency scale, keyboard and vocal range are rows below the
// views. With both views, cell 1 lies above cell 0.
void Fill::horizontal()
{
    int leftW = 0;
    // With both views the two scales share the left column, so either bit switches both on. With a
    // spectrogram alone the intensity bit is cleared.
    if (bit(2) || (bit(5) && hasSecondary))
    {
        setBit(2, true);
        setBit(5, hasSecondary);
        const int amplitude = labelSize(sizes.amplitude, false);
        leftW = bit(19) && amplitude > 0 ? amplitude : 0;
    }
    // The column takes the widest label: amplitude 30, time 42 and intensity 36 give 42.
    if (bit(2))
        leftW = std::max(leftW, labelSize(sizes.time, false));
    if (bit(5))
        leftW = std::max(leftW, labelSize(sizes.intensity, false));

    cutFraction(20, H, bit(7) ? values.waveViewHeight2 : 0.0, noSplitter, 6, A, noCell, noCell, 0);
    cut(29, H, -D, AnalysisWindowLayout::WaveViewHeightSplitter, 20, A, noCell, 29, PaneLayout::GrabFarRect);
    cut(10, V, 0, noSplitter, 29, A, noCell, noCell, 0);
    waveRows(10, leftW);
    cut(3, V, leftW, noSplitter, 20, B, noCell, noCell, 0);
    cut(1, H, ambShown ? -ambitusSize(sizes.ambitus0) : everything, AnalysisWindowLayout::AmbitusHeightSplitter, 3,
        B, noCell, 3, 0);
    cut(11, H, kbdShown ? -kbdWidth : everything, noSplitter, 1, A, noCell, 2, 0);
    cut(8, H, bit(6) ? -labelSize(sizes.frequency0, true) : everything, noSplitter, 11, A, 13, 7, 0);
    if (hasSecondary)
        cutFraction(13, H, -values.secondarySpectrumWidth, noSplitter, 8, A, noCell, 0, 0);
    else
        cut(13, H, 0, noSplitter, 8, A, noCell, 0, 0);
    cut(38, H, -D, AnalysisWindowLayout::SecondaryHeightSplitter, 13, A, 1, 26, PaneLayout::GrabFarRect);
    // With both views, the column is cut at the height of cell 1 plus grip, so the intensity scale
    // stands beside the spectrum and the time scale beside the spectrogram. Cut 38 must already
    // have sized cell 1.
    cut(26, H, hasSecondary ? height(1) + D : (bit(5) ? everything : 0), noSplitter, 3, A, noCell, 5, 0);
    cut(28, H, hasSecondary ? -D : everything, AnalysisWindowLayout::SecondaryHeightSplitter, 26, A, 6, 31,
        PaneLayout::GrabFarRect);
    setOrientation(5, false);
    setOrientation(7, true);
    setOrientation(6, false);
    layout.cell(5).userData[2] = height(0);
    if (hasSecondary)
        layout.grabZoneCell(AnalysisWindowLayout::SecondaryHeightSplitter, 33, 0, 0);
}

// Spectrogram with a vertical axis on the left, spectrum with a horizontal one on the right, each
// with its own keyboard, vocal range and frequency scale.
void Fill::sideSpectrum()
{
    const int left = (ambShown ? ambitusSize(sizes.ambitus0) : 0) + (kbdShown ? kbdWidth : 0) + frequencyColumnWidth();
    // The share applies to what the fixed columns leave, so cell 0 ends up d wide. The tiny addend
    // makes exact halves round up, where lrint would otherwise go to the even number: 885 * 0.5 =
    // 442.5 gives 443, not 442.
    const int d = int(std::lrint((width(27) - left) * values.secondarySpectrumWidth + 1e-11));
    cut(37, V, left + d, noSplitter, 6, A, noCell, noCell, 0);
    cut(38, V, D, AnalysisWindowLayout::SideSpectrumWidthSplitter, 37, B, 33, noCell, PaneLayout::GrabNearRect);
    vertical(37, false, false);
    // Must follow vertical(), which has just marked cell 6 as horizontal; here the intensity scale
    // stands upright beside the spectrum.
    setOrientation(6, false);
    setOrientation(8, true);
    cut(39, V, bit(5) ? labelSize(sizes.intensity, false) : 0, noSplitter, 38, B, 6, noCell, 0);
    cut(41, H, bit(22) ? -ambitusSize(sizes.ambitus1) : everything, noSplitter, 39, B, noCell, 38, 0);
    cut(42, H, bit(21) ? -kbdWidth : everything, noSplitter, 41, A, noCell, 37, 0);
    int scaleHeight = everything;
    if (bit(6))
        scaleHeight = sizes.frequency1 ? -labelSize(sizes.frequency1, true) : 0;
    cut(40, H, scaleHeight, noSplitter, 42, A, 1, 8, 0);
}

// Fills half B of the anchor cut with the amplitude scale (44), the waveform (45) and its time
// scale (46). leftWidth is the scale column of the views below, which keeps the time axes aligned.
void Fill::waveRows(int anchor, int leftWidth)
{
    if (!bit(7))
        return;
    const int s = bit(4) ? tsH : 0;
    // Amounts to the larger of the row's height and s: 100 with s = 20 stays 100, but 10 becomes
    // 20.
    cut(46, H, std::max(secondHalfHeight(anchor) - s, 0) + s, noSplitter, anchor, B, noCell, noCell, 0);
    cut(44, H, 0, noSplitter, 46, A, 43, noCell, 0);
    cut(45, V, leftWidth, noSplitter, 44, B, 44, noCell, 0);
    cut(47, H, bit(4) ? -tsH : everything, noSplitter, 45, B, 45, 46, 0);
    // The amplitude axis ends at the waveform's lower edge, not at that of the time scale under
    // it, so this has to follow cut 47.
    layout.cell(44).userData[2] = height(45);
    setOrientation(44, false);
}

void Fill::finish()
{
    PaneLayout::Cell& timeScale = layout.cell(5);
    // The time scale starts at the pane's edge, its axis at cell 0: a pane at 200 and cell 0 at
    // 330 give 130.
    timeScale.userData[0] = layout.cell(0).rect.left() - input.pane.left();
    timeScale.userData[2] = height(0);
    PaneLayout::Cell& intensity = layout.cell(6);
    // With both views the intensity axis measures the spectrum in cell 1, otherwise it shares the
    // extent of cell 0.
    if (hasSecondary)
    {
        intensity.userData[0] = 0;
        intensity.userData[2] = height(1);
    }
    else
    {
        intensity.userData[0] = timeScale.userData[0];
        intensity.userData[2] = timeScale.userData[2];
    }
    PaneLayout::Cell& rulerScale = layout.cell(30);
    rulerScale.userData[0] = publishedLeftMargin;
    rulerScale.userData[1] = publishedRightMargin;
}
} // namespace

int AnalysisWindowLayout::keyboardColumnWidth() { return publishedKeyboardWidth; }
int AnalysisWindowLayout::timeAxisLeftMargin() { return publishedLeftMargin; }
int AnalysisWindowLayout::timeAxisRightMargin() { return publishedRightMargin; }
int AnalysisWindowLayout::waveRowGap() { return publishedRowGap; }
int AnalysisWindowLayout::splitGap() { return CDPI::getInstance().scaleY(5); }

int AnalysisWindowLayout::widthOf(const PaneLayout& layout, int cell)
{
    const QRect& r = layout.cell(cell).rect;
    return r.right() - r.left();
}

int AnalysisWindowLayout::heightOf(const PaneLayout& layout, int cell)
{
    const QRect& r = layout.cell(cell).rect;
    return r.bottom() - r.top();
}

std::uint32_t AnalysisWindowLayout::fill(const Input& input, const Calculators& calculators,
                                         Options::WindowLayout& values, PaneLayout& layout)
{
    const CDPI& dpi = CDPI::getInstance();
    publishedKeyboardWidth = dpi.scaleX(70);
    publishedLeftMargin = dpi.scaleX(12);
    publishedRightMargin = dpi.scaleX(2);
    const int gap = dpi.scaleY(5);
    publishedRowGap = int(std::lrint(gap * 0.618 + 1e-11));

    Fill fill(input, calculators, values, layout);
    fill.D = gap;
    fill.kbdWidth = publishedKeyboardWidth;
    fill.tsH = labelSize(calculators.time, true);
    fill.mask = values.windowVisibility.bits();
    const bool spectrumOnly = input.displayMode == 1;
    fill.hasSecondary = input.displayMode == 3;
    const bool hasSpectrum = spectrumOnly || fill.hasSecondary;
    if (spectrumOnly)
        fill.setBit(2, false); // no time axis under a spectrum
    // The amplitude scale follows the waveform and the intensity scale of a lone spectrogram
    // follows its time scale, whatever bits were stored.
    fill.setBit(19, fill.bit(7));
    if (!hasSpectrum)
        fill.setBit(5, fill.bit(2));
    fill.kbdShown = fill.bit(0);
    fill.ambShown = fill.bit(1);
    fill.rulerOnTop = input.rulerPlacement == 1   ? true
                      : input.rulerPlacement == 2 ? false
                                                  : values.timeRulerOnTop;
    // Has to precede common() and the view cuts, which read these heights as shares.
    values.clampPaneHeights();

    const QRect& p = input.pane;
    // The pane's inclusive corners become exclusive edges: a pane 800 wide at 0 has right() 799
    // and gets the edge 800.
    layout.reset(PaneLayout::rectFromEdges(p.left(), p.top(), p.right() + 1, p.bottom() + 1), cellCount);
    fill.common();

    if (spectrumOnly)
    {
        // A lone spectrum is shown in cell 0, so the spectrum's own keyboard and vocal-range bits
        // replace those of the spectrogram.
        fill.kbdShown = fill.bit(21);
        fill.ambShown = fill.bit(22);
        if (values.spectrumFrequencyVertical)
            fill.vertical(6, true, false);
        else
            fill.horizontal();
    }
    else
    {
        // With equal orientations both scales share one strip or column, so they are shown or
        // hidden together.
        if (fill.hasSecondary && values.spectrogramFrequencyVertical == values.spectrumFrequencyVertical)
            fill.setBit(5, fill.bit(2));
        // A horizontal spectrogram axis decides alone; the spectrum's orientation matters only
        // when the spectrogram's is vertical.
        if (!values.spectrogramFrequencyVertical)
            fill.horizontal();
        else if (values.spectrumFrequencyVertical)
            fill.vertical(6, false, fill.hasSecondary);
        else if (fill.hasSecondary)
            fill.sideSpectrum();
        else
            fill.vertical(6, false, false);
    }
    fill.finish();
    return fill.mask;
}

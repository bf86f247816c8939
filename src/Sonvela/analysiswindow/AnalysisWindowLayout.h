#pragma once
// The fill of an analysis window's PaneLayout: a fixed sequence of cuts of
// the pane into numbered cells (the child views' ids), chosen by the display
// mode (spectrum, spectrogram or both), the orientations of the two
// frequency axes, the window-visibility bits and the stored sizes. Scale and
// vocal-range sizes come from the size calculators, so a scale gets exactly
// the room its labels need. Cuts that carry a splitter id are the grips the
// user drags.
//
// Cells hold (left, top, right, bottom) with right and bottom exclusive
// (width = x2 - x1); a scale cell's userData is (axisStart, axisEndMargin,
// axisBottom) and its flags say whether an orientation is given (bit 0) and
// whether it is horizontal (bit 1). A missing calculator counts as 0. The
// fill raises "waveViewHeight2" and "timeRulerHeight2" of the values to 0.1
// at least and returns the effective visibility mask. GUI thread only.
#include <QRect>

#include <cstdint>

class AmbitusViewBase;
class PaneLayout;
class ScaleWindowBase;

namespace Options
{
class WindowLayout;
}

class AnalysisWindowLayout
{
public:
    static constexpr int cellCount = 65;
    static constexpr int orientationGiven = 1;
    static constexpr int orientationHorizontal = 2;

    // Splitter ids the cuts carry.
    enum Splitter
    {
        AmbitusHeightSplitter = 4,
        AmbitusWidthSplitter = 5,
        WaveViewHeightSplitter = 6,
        TimeRulerHeightSplitter = 8,
        SecondaryWidthSplitter = 9,
        SideSpectrumWidthSplitter = 10,
        SecondaryHeightSplitter = 11
    };

    // What the fill measures with; null entries count as 0.
    struct Calculators
    {
        ScaleWindowBase* time = nullptr;
        ScaleWindowBase* intensity = nullptr;
        ScaleWindowBase* frequency0 = nullptr;
        ScaleWindowBase* frequency1 = nullptr;
        ScaleWindowBase* amplitude = nullptr;
        AmbitusViewBase* ambitus0 = nullptr;
        AmbitusViewBase* ambitus1 = nullptr;
    };

    struct Input
    {
        QRect pane;            // inclusive corners, main-window coordinates
        int displayMode = 2;   // 1 spectrum, 2 spectrogram, 3 both
        int rulerPlacement = 0; // 1 top, 2 bottom, else "timeRulerOnTop"
    };

    // Process-wide sizes, republished by every fill.
    static int keyboardColumnWidth();
    static int timeAxisLeftMargin();
    static int timeAxisRightMargin();
    static int waveRowGap();
    // The thickness of a grip strip.
    static int splitGap();

    static std::uint32_t fill(const Input& input, const Calculators& calculators, Options::WindowLayout& values,
                              PaneLayout& layout);

    // Cell geometry, right and bottom exclusive.
    static int widthOf(const PaneLayout& layout, int cell);
    static int heightOf(const PaneLayout& layout, int cell);
};

/*
 * Checks the layout arithmetic of the analysis window without a window: fill() takes a pane, a
 * display mode, the visibility mask and the stored settings, and writes rectangles into numbered
 * cells. Doubles with fixed sizes stand behind the scale and ambitus calculators, so the expected
 * edges can be worked out by hand. Right and bottom edges are exclusive, which makes neighbouring
 * cells share a coordinate. The settings and the layout belong to the fixture and carry over from
 * one fill to the next within a test, and fill() may write raised values back into the settings.
 */
#include "analysiswindow/AnalysisWindowLayout.h"

#include "ambitus/AmbitusViewBase.h"
#include "display/CDPI.h"
#include "layout/PaneLayout.h"
#include "scales/ScaleWindowBase.h"
#include "settings/WindowLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <initializer_list>
#include <string>

namespace
{
// A scale whose sizes are fixed: compact answers `strip`, upright `column`.
class FixedScale : public ScaleWindowBase
{
public:
    FixedScale(int strip, int column) : strip(strip), column(column) {}
    void setHorizontal(bool) override {}
    // compact asks for the short extent of a lying scale, its strip height; otherwise the width of
    // an upright column is meant.
    int getRequiredSize(bool compact) override { return compact ? strip : column; }
    int getRequiredLabelSize(bool compact) override { return compact ? strip : column; }
    int strip;
    int column;
};

// Answers one fixed extent, which serves as the width of an upright ambitus and as the height of a
// lying one.
class FixedAmbitus : public AmbitusViewBase
{
public:
    explicit FixedAmbitus(int size) : size(size) {}
    int getRequiredSize() override { return size; }
    int size;
};

// Positions in the window visibility mask. The spectrum has its own piano and ambitus bits, 21 and
// 22, beside the spectrogram's 0 and 1.
enum Bits : std::uint32_t
{
    Piano = 1u << 0,
    Ambitus = 1u << 1,
    FreqViewTimeScale = 1u << 2,
    TimeRuler = 1u << 3,
    WaveTimeScale = 1u << 4,
    IntensityScale = 1u << 5,
    FrequencyScale = 1u << 6,
    Waveform = 1u << 7,
    RulerTimeScale = 1u << 20,
    SpectrumPiano = 1u << 21,
    SpectrumAmbitus = 1u << 22,
};

class AnalysisWindowLayoutTest : public ::testing::Test
{
protected:
    AnalysisWindowLayoutTest()
    {
        sizes.time = &time;
        sizes.intensity = &intensity;
        sizes.frequency0 = &frequency;
        sizes.frequency1 = &frequency;
        sizes.amplitude = &amplitude;
        sizes.ambitus0 = &ambitus;
        sizes.ambitus1 = &ambitus;
    }

    // Stores the mask, runs one layout on a pane at (10, 20) and returns the mask as the layout
    // adjusted it. The offset makes a cell computed from 0 stand out; the default size gives
    // exclusive edges at 810 and 620.
    std::uint32_t fill(int mode, std::uint32_t mask, int width = 800, int height = 600, int placement = 2)
    {
        values.windowVisibility.setBits(mask);
        AnalysisWindowLayout::Input input;
        input.pane = QRect(10, 20, width, height);
        input.displayMode = mode;
        input.rulerPlacement = placement;
        return AnalysisWindowLayout::fill(input, sizes, values, layout);
    }
    bool nonEmpty(int cell) const { return PaneLayout::isNonEmpty(layout.cell(cell).rect); }
    int w(int cell) const { return AnalysisWindowLayout::widthOf(layout, cell); }
    int h(int cell) const { return AnalysisWindowLayout::heightOf(layout, cell); }
    const QRect& r(int cell) const { return layout.cell(cell).rect; }
    int D() const { return CDPI::getInstance().scaleY(5); }

    FixedScale time{20, 40};
    FixedScale intensity{20, 45};
    FixedScale frequency{20, 50};
    FixedScale amplitude{20, 42};
    FixedAmbitus ambitus{60};
    AnalysisWindowLayout::Calculators sizes;
    Options::WindowLayout values;
    PaneLayout layout{AnalysisWindowLayout::cellCount};
};

TEST_F(AnalysisWindowLayoutTest, CellsByModeOrientationAndMask)
{
    struct Case
    {
        const char* name;
        int mode;
        bool spectrogramVertical, spectrumVertical;
        std::uint32_t mask;
        std::initializer_list<int> filled, empty;
    } cases[] = {
        {"spectrogram, everything on", 2, true, true,
         Piano | Ambitus | FreqViewTimeScale | TimeRuler | WaveTimeScale | FrequencyScale | Waveform,
         {0, 2, 3, 4, 5, 7, 9, 23, 29, 44, 45, 46},
         {1, 6, 8, 10, 26, 33, 37, 38}},
        {"spectrogram, views only", 2, true, true, 0, {0}, {2, 3, 4, 5, 7, 9, 23, 29, 44, 45, 46, 30}},
        {"both, vertical", 3, true, true, FrequencyScale | FreqViewTimeScale | IntensityScale,
         {0, 1, 5, 6, 7, 26, 33},
         {8, 37, 38}},
        {"both, horizontal", 3, false, false, FrequencyScale | FreqViewTimeScale | Piano | Ambitus,
         {0, 1, 2, 3, 5, 7, 33},
         {37, 38}},
        {"side spectrum", 3, true, false, FrequencyScale | IntensityScale | SpectrumPiano | SpectrumAmbitus,
         {0, 1, 6, 7, 8, 33, 37, 38},
         {26}},
        {"spectrum only follows the spectrum's piano and range bits", 1, true, true,
         SpectrumPiano | SpectrumAmbitus | FreqViewTimeScale, {0, 2, 3}, {1, 5}},
        {"spectrum only ignores the spectrogram's bits", 1, true, true, Piano | Ambitus, {0}, {2, 3}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Both orientations are set for each case, since the values of the case before would
        // otherwise stay in force.
        values.setSpectrogramFrequencyVertical(c.spectrogramVertical);
        values.spectrumFrequencyVertical = c.spectrumVertical;
        fill(c.mode, c.mask);
        for (int cell : c.filled)
            EXPECT_TRUE(nonEmpty(cell)) << "cell " << cell;
        for (int cell : c.empty)
            EXPECT_FALSE(nonEmpty(cell)) << "cell " << cell;
        // Cells that stay empty in all of the cases above, whatever mode or mask they use.
        for (int cell : {12, 15, 16, 18, 19, 20, 21, 22, 24, 25, 34, 35, 36, 39, 40, 42, 47, 64})
            EXPECT_FALSE(nonEmpty(cell)) << "cell " << cell;
        // No cell leaves the pane.
        for (int cell = 0; cell < AnalysisWindowLayout::cellCount; ++cell)
        {
            if (nonEmpty(cell)) {
                // One more than 800 by 600, because QRect::contains takes the corners as
                // inclusive: this rectangle ends at 810 and 620, the exclusive edges of the pane.
                EXPECT_TRUE(QRect(10, 20, 801, 601).contains(r(cell))) << "cell " << cell;
            }
        }
    }
}

TEST_F(AnalysisWindowLayoutTest, VerticalColumnsLineUp)
{
    fill(2, Piano | Ambitus | FrequencyScale | FreqViewTimeScale | Waveform);
    EXPECT_EQ(r(3).left(), 10);
    EXPECT_EQ(w(3), 60);
    EXPECT_EQ(w(2), AnalysisWindowLayout::keyboardColumnWidth());
    EXPECT_EQ(w(7), 50); // upright frequency labels; the amplitude column is narrower
    EXPECT_EQ(r(0).left(), r(7).right());
    EXPECT_EQ(r(0).right(), 810);
    EXPECT_EQ(h(5), 20);
    EXPECT_EQ(r(5).top(), r(0).bottom());
    // The waveform row: amplitude scale as wide as the frequency column, the
    // waveform over the frequency view; the filler under piano and range.
    EXPECT_EQ(w(9), 60 + AnalysisWindowLayout::keyboardColumnWidth());
    EXPECT_EQ(w(44), 50);
    EXPECT_EQ(r(45).left(), r(0).left());
    EXPECT_EQ(r(45).right(), r(0).right());
    EXPECT_EQ(layout.cell(44).userData[2], h(45));
    EXPECT_EQ(h(29), D());
    // The frequency-view time scale starts under the view.
    EXPECT_EQ(layout.cell(5).userData[0], r(0).left() - 10);
    EXPECT_EQ(layout.cell(5).userData[2], h(0));
    EXPECT_EQ(layout.cell(7).flags, AnalysisWindowLayout::orientationGiven);
    EXPECT_EQ(layout.cell(5).flags, AnalysisWindowLayout::orientationGiven | AnalysisWindowLayout::orientationHorizontal);
}

TEST_F(AnalysisWindowLayoutTest, NoFrequencyScaleMeansNoScaleColumnEvenForTheAmplitude)
{
    fill(2, Waveform);
    EXPECT_FALSE(nonEmpty(7));
    EXPECT_FALSE(nonEmpty(44)) << "the amplitude scale widens only an existing frequency column";
    EXPECT_EQ(r(45).left(), r(0).left());
}

TEST_F(AnalysisWindowLayoutTest, SecondarySpectrumTakesItsShareAndAGripColumn)
{
    values.secondarySpectrumWidth = 0.6;
    fill(3, FrequencyScale);
    const int area = 800 - 50;
    // 0.6 of 750 is 450. The tiny addend lifts a product that falls just short of a half, or
    // exactly on it, so that lrint does not round it down to the even neighbour.
    EXPECT_EQ(w(0), int(std::lrint(0.6 * area + 1e-11)));
    EXPECT_EQ(w(26), D());
    EXPECT_EQ(r(1).left(), r(26).right());
    EXPECT_EQ(r(1).right(), 810);
    EXPECT_EQ(r(33).left(), r(26).left());
    EXPECT_EQ(r(33).right(), r(26).right());
}

TEST_F(AnalysisWindowLayoutTest, TimeRulerStripByPlacement)
{
    values.timeRulerHeight2 = 0.2;
    fill(2, TimeRuler, 800, 500, 2);
    // A fifth of 500 is 100: the strip takes 420 to 520, with the grip at its top and the ruler
    // below it.
    EXPECT_EQ(r(23).top(), 20 + 400);
    EXPECT_EQ(h(23), D());
    EXPECT_EQ(r(4).top(), r(23).bottom());
    EXPECT_EQ(r(4).bottom(), 520);
    EXPECT_EQ(r(0).bottom(), 420);

    fill(2, TimeRuler, 800, 500, 1);
    // Placement 1 turns the order round: ruler from 20, grip ending at 120, and the view beginning
    // there.
    EXPECT_EQ(r(4).top(), 20);
    EXPECT_EQ(r(23).bottom(), 20 + 100);
    EXPECT_EQ(h(23), D());
    EXPECT_EQ(r(0).top(), 120);

    // Ruler room below three time-scale heights: no time scale.
    values.timeRulerHeight2 = 0.1;
    // 0.1 * 500 leaves 50, short of 3 * 20 = 60; with 0.3 the strip has 150 and the time scale
    // gets its 20.
    fill(2, TimeRuler | RulerTimeScale, 800, 500, 2);
    EXPECT_FALSE(nonEmpty(30));
    values.timeRulerHeight2 = 0.3;
    fill(2, TimeRuler | RulerTimeScale, 800, 500, 2);
    EXPECT_TRUE(nonEmpty(30));
    EXPECT_EQ(h(30), 20);
    EXPECT_EQ(layout.cell(30).userData[0], AnalysisWindowLayout::timeAxisLeftMargin());
}

TEST_F(AnalysisWindowLayoutTest, StoredHeightsAreRaisedAndMaskBitsDerived)
{
    values.waveViewHeight2 = 0.05;
    values.timeRulerHeight2 = 0.01;
    const std::uint32_t mask = fill(2, Waveform | FreqViewTimeScale);
    // The minimum of 0.1 is written back into the settings, not just used for this pass; the
    // ruler's height is raised even though the ruler is hidden.
    EXPECT_DOUBLE_EQ(values.waveViewHeight2, 0.1);
    EXPECT_DOUBLE_EQ(values.timeRulerHeight2, 0.1);
    EXPECT_TRUE(mask & (1u << 19)) << "amplitude column follows the waveform";
    EXPECT_TRUE(mask & IntensityScale) << "without a spectrum the intensity bit follows the time scale";
    EXPECT_FALSE(fill(1, FreqViewTimeScale) & FreqViewTimeScale) << "a spectrum has no time scale";
}

TEST_F(AnalysisWindowLayoutTest, HorizontalVariantStacksScalesUnderTheView)
{
    values.setSpectrogramFrequencyVertical(false);
    fill(2, FrequencyScale | Piano | Ambitus | FreqViewTimeScale);
    // Under the view come the frequency strip, the piano and the ambitus in that order, 20 high
    // for the compact scale and 60 for the ambitus.
    EXPECT_EQ(r(7).top(), r(0).bottom());
    EXPECT_EQ(h(7), 20);
    EXPECT_EQ(r(2).top(), r(7).bottom());
    EXPECT_EQ(r(3).top(), r(2).bottom());
    EXPECT_EQ(h(3), 60);
    // The time scale now stands upright at the left of the view and takes its column width of 40.
    EXPECT_EQ(r(5).right(), r(0).left());
    EXPECT_EQ(w(5), 40);
    EXPECT_EQ(layout.cell(7).flags, AnalysisWindowLayout::orientationGiven | AnalysisWindowLayout::orientationHorizontal);
    EXPECT_EQ(layout.cell(5).flags, AnalysisWindowLayout::orientationGiven);
}
} // namespace

/*
 * Drives the analysis window through whole layout passes and checks which child windows end up in
 * which cells. A test sets the visibility mask and the display mode, places the window or asks for
 * a relayout, and then reads the children back by cell number, which is also their id in the pane.
 * Cell rectangles carry an exclusive right and bottom edge, while a child's own rectangle ends one
 * pixel earlier, so several expected values differ by one. Child factories are registered per cell
 * for the whole process; the fixtures that register them destroy the window first and then
 * unregister.
 */
#include "WindowFixture.h"

#include "MainWindow/BoundingRectWidget.h"
#include "analysiswindow/AnalysisViewKinds.h"
#include "scales/AmplitudeScale.h"
#include "scales/FreqViewFrequencyScale.h"
#include "scales/FreqViewIntensityScale.h"
#include "scales/TimeScales.h"
#include "scales/TimeScaleSizes.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "display/CDPI.h"
#include "frequency/FrequencyView.h"
#include "host/FillerPanel.h"
#include "host/MultiOpenGLWindow.h"
#include "host/RangedViewBase.h"
#include "wave/TimeRulerView.h"
#include "wave/WaveView.h"

namespace window_test
{
namespace
{
TEST_F(WindowTest, FirstPassPutsTheChildrenIntoTheRealPane)
{
    EXPECT_EQ(window->getPaneContainer(), nullptr);
    setMask(Piano | TimeRuler | Waveform | FrequencyScale);
    place(QRect(0, 0, 800, 600));
    MultiOpenGLWindow* pane = window->getPaneContainer();
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->paneRect(), QRect(0, 0, 800, 600));
    ASSERT_NE(window->getPrimaryView(), nullptr);
    EXPECT_TRUE(window->getPrimaryView()->isSpectrogramView());
    EXPECT_EQ(pane->childById(0), window->getPrimaryView()->asChild());
    // Children get inclusive corners of their cells.
    const QRect c0 = window->getPaneLayout().cell(0).rect;
    EXPECT_EQ(window->getPrimaryView()->asChild()->logicalRect(),
              QRect(c0.topLeft(), QPoint(c0.right() - 1, c0.bottom() - 1)));
    // Fillers: 9 lies under the piano column, 23 and 29 are the grips of the time ruler and the
    // waveform row.
    for (int cell : {9, 23, 29})
        EXPECT_NE(dynamic_cast<FillerPanel*>(pane->childById(cell)), nullptr) << cell;
    EXPECT_EQ(pane->childById(15), nullptr);
    EXPECT_EQ(pane->childById(33), nullptr);
    EXPECT_FALSE(window->getGripH().isNull());
    EXPECT_EQ(window->getGripH().size(), QSize(26, 7));
    // The analysis runs at the view's size (vertical axis: frequency = height).
    EXPECT_EQ(session->getFrequencyScale(0).getPixelSize(), c0.bottom() - c0.top());
    EXPECT_TRUE(session->getFrequencyScale(0).isReversed());
}

TEST_F(WindowTest, ChildrenFollowTheMaskAndTheMode)
{
    setMask(TimeRuler | Waveform);
    place(QRect(0, 0, 800, 600));
    MultiOpenGLWindow* pane = window->getPaneContainer();
    ASSERT_NE(pane->childById(23), nullptr);
    // A QPointer turns null when its object is deleted, so a grip rebuilt in the same cell would
    // not pass for the one kept.
    QPointer<OpenGLChildWindow> grip29 = pane->childById(29);

    setMask(Waveform);
    relayout();
    EXPECT_EQ(pane->childById(23), nullptr) << "hiding the ruler removes its grip";
    EXPECT_EQ(pane->childById(29), grip29.data()) << "a child whose cell stays is kept";

    setMode(3);
    relayout();
    ASSERT_NE(window->getSecondaryView(), nullptr);
    FrequencyViewBase* spectrogram = window->getPrimaryView();
    EXPECT_TRUE(window->getSecondaryView()->isSpectrumView());
    EXPECT_NE(pane->childById(33), nullptr);
    // Mode 3 links the two views: the spectrogram holds a pointer to the spectrum shown beside it.
    EXPECT_EQ(static_cast<FrequencyView*>(spectrogram)->getSecondarySpectrum(), window->getSecondaryView());

    setMode(2);
    relayout();
    EXPECT_EQ(window->getSecondaryView(), nullptr);
    EXPECT_EQ(window->getPrimaryView(), spectrogram) << "the spectrogram survives the mode change";
    EXPECT_EQ(pane->childById(33), nullptr);

    setMode(1);
    relayout();
    ASSERT_NE(window->getPrimaryView(), nullptr);
    EXPECT_TRUE(window->getPrimaryView()->isSpectrumView());
}

// Counts passes: an unforced call on an unchanged size reports false and adds none, until
// invalidateLayout makes the next unforced call run again.
TEST_F(WindowTest, SameSizeWithoutForceRunsOnePass)
{
    place(QRect(0, 0, 640, 480));
    const int passes = window->getLayoutPasses();
    EXPECT_FALSE(window->layoutViews(false));
    EXPECT_EQ(window->getLayoutPasses(), passes);
    window->invalidateLayout();
    EXPECT_TRUE(window->layoutViews(false));
    // Width -5 makes the pane inverted; even a forced pass has to refuse it.
    session->setPanePlacement(QRect(0, 0, -5, 10), false, false, 2);
    EXPECT_FALSE(window->layoutViews(true)) << "an inverted pane changes nothing";
}

TEST_F(WindowTest, PlacementEnforcesTheMinimumAndSkipsEmptyCells)
{
    place(QRect(0, 0, 400, 300));
    OpenGLChildWindow* child = window->getPrimaryView()->asChild();
    const QRect before = child->logicalRect();
    // Left and right are both 5, which is zero width with exclusive edges.
    window->placeChild(child, 0, QRect(QPoint(5, 5), QPoint(5, 40)), false, false, true);
    EXPECT_EQ(child->logicalRect(), before) << "an empty cell leaves the child where it was";
    // Three pixels wide, below the minimum m, so the right edge is pushed out to 5 + m; where
    // scaleY(10) is 10, that is 15. The height of 40 is kept, and its exclusive bottom edge 45
    // becomes the inclusive 44.
    window->placeChild(child, 0, QRect(QPoint(5, 5), QPoint(8, 45)), false, false, true);
    const int m = CDPI::getInstance().scaleY(10);
    EXPECT_EQ(child->logicalRect(), QRect(QPoint(5, 5), QPoint(5 + m, 44)));
}

TEST_F(WindowTest, KeyboardColumnAndBoundingRect)
{
    setMask(Piano | Ambitus);
    EXPECT_EQ(window->getKeyboardColumnWidth(true),
              layoutOptions().maxStaffWidth + AnalysisWindowLayout::keyboardColumnWidth());
    layoutOptions().setSpectrogramFrequencyVertical(false);
    // With frequency running sideways no keyboard column stands at the left, so the width is 0
    // although both mask bits are still set.
    EXPECT_EQ(window->getKeyboardColumnWidth(true), 0);
    layoutOptions().setSpectrogramFrequencyVertical(true);

    place(QRect(10, 10, 400, 300));
    QRect screen, local;
    // Bit 5 is the intensity scale, which the mask leaves out: nothing to unite gives the
    // one-pixel fallback rectangle.
    window->getViewsBoundingRect(1 << 5, screen, &local);
    EXPECT_EQ(local, QRect(QPoint(0, 0), QPoint(1, 1)));
    // Bit 24 asks for the primary view itself, and the answer carries the cell's exclusive edges.
    window->getViewsBoundingRect(1 << 24, screen, &local);
    const QRect c0 = window->getPaneLayout().cell(0).rect;
    EXPECT_EQ(local, c0);

    window->drawBoundingRect(QRect(QPoint(10, 20), QPoint(110, 70)));
    EXPECT_TRUE(window->getBoundingRectMarker()->isVisible());
    EXPECT_EQ(window->getBoundingRectMarker()->geometry(), QRect(QPoint(10, 20), QPoint(109, 69)));
    window->hideBoundingRect();
    EXPECT_FALSE(window->getBoundingRectMarker()->isVisible());
}

// The image export's pane capture asks the window where the chosen panes
// lie on the screen: the children's union, with Qt's own right and bottom.
TEST_F(WindowTest, ThePanesScreenRectIsTheChildrensUnionOnTheScreen)
{
    setMask(Piano | Ambitus);
    place(QRect(10, 10, 400, 300));
    MainView& view = *window;
    EXPECT_TRUE(view.getPanesScreenRect(1u << 5).isEmpty()) << "no intensity scale is shown";
    for (const std::uint32_t bits : {1u << 24, (1u << 24) | 3u}) {
        QRect screen, local;
        window->getViewsBoundingRect(static_cast<int>(bits), screen, &local);
        // QRect counts its corners as inclusive, so the width of a rectangle with exclusive
        // corners comes out one too large: corners 10 and 20 mean ten pixels, but width() says 11.
        const QRect expected(screen.topLeft(), QSize(screen.width() - 1, screen.height() - 1));
        ASSERT_FALSE(expected.isEmpty()) << bits;
        EXPECT_EQ(view.getPanesScreenRect(bits), expected) << bits;
    }
}
} // namespace
} // namespace window_test

#include "scales/ScaleWindow.h"

namespace window_test
{
namespace
{
// Scales stand in for the view kinds that register their factories.
class ScaleFactoryTest : public WindowTest
{
protected:
    // Registered before the first placement, so the first layout pass already builds its children
    // for cells 5 and 7 here.
    ScaleFactoryTest()
    {
        for (int cell : {5, 7})
            VuvidizeZidavEzez::registerChildFactory(cell, [](VuvidizeZidavEzez& w, MultiOpenGLWindow* pane, int id) {
                return new ScaleWindow(w.getSession(), nullptr, nullptr, 0, pane, id);
            });
    }
    ~ScaleFactoryTest() override
    {
        // The window goes first, so that no layout pass can run between the unregistering of its
        // factories and its end.
        window.reset();
        for (int cell : {5, 7})
            VuvidizeZidavEzez::unregisterChildFactory(cell);
    }
    ScaleWindow* scaleIn(int cell) { return dynamic_cast<ScaleWindow*>(window->childInCell(cell)); }
};

TEST_F(ScaleFactoryTest, RegisteredKindsLiveInTheirCellsWithTheCellsAxisPlacement)
{
    setMask(FrequencyScale | FreqViewTimeScale);
    place(QRect(0, 0, 800, 600));
    ScaleWindow* frequency = scaleIn(7);
    ScaleWindow* time = scaleIn(5);
    ASSERT_NE(frequency, nullptr);
    ASSERT_NE(time, nullptr);
    EXPECT_FALSE(frequency->isHorizontal()) << "flag word 1: vertical";
    EXPECT_TRUE(time->isHorizontal()) << "flag word 3: horizontal";
    const PaneLayout::Cell& cell5 = window->getPaneLayout().cell(5);
    EXPECT_EQ(time->axisStart, cell5.userData[0]);
    EXPECT_EQ(time->axisBottom, cell5.userData[2]);
    // The axis start is an offset from the pane's left edge. The pane begins at 0 here, so it
    // equals the left edge of the view's cell.
    EXPECT_EQ(cell5.userData[0], window->getPaneLayout().cell(0).rect.left());

    setMask(FreqViewTimeScale);
    relayout();
    EXPECT_EQ(scaleIn(7), nullptr) << "hidden: deleted";
    EXPECT_EQ(scaleIn(5), time) << "still shown: kept";
}

TEST_F(ScaleFactoryTest, BoundingRectOfTheTimeScaleStartsAtItsAxis)
{
    setMask(FrequencyScale | FreqViewTimeScale);
    place(QRect(0, 0, 800, 600));
    ScaleWindow* time = scaleIn(5);
    ASSERT_NE(time, nullptr);
    QRect screen, local;
    window->getViewsBoundingRect(1 << 2, screen, &local);
    const QRect placed = time->logicalRect();
    // The scale's child may begin left of the view; the reported rectangle starts where its axis
    // does, which is axisStart further right.
    EXPECT_EQ(local.left(), placed.left() + time->axisStart);
    EXPECT_EQ(local.left(), window->getPaneLayout().cell(0).rect.left()) << "lines up with the spectrogram";
    EXPECT_EQ(local.right(), placed.right() + 1);
}

TEST_F(ScaleFactoryTest, ChildOfTheWrongKindIsReplaced)
{
    bool keepExisting = true;
    // Replaces the fixture's factory for cell 5. The extra predicate is asked during a pass
    // whether the child already there may stay; it reads a local flag by reference so that the
    // test can change the answer later.
    VuvidizeZidavEzez::registerChildFactory(
        5,
        [](VuvidizeZidavEzez& w, MultiOpenGLWindow* pane, int id) {
            return new ScaleWindow(w.getSession(), nullptr, nullptr, 0, pane, id);
        },
        [&keepExisting](OpenGLChildWindow*) { return keepExisting; });
    setMask(FreqViewTimeScale);
    place(QRect(0, 0, 800, 600));
    QPointer<ScaleWindow> first = scaleIn(5);
    ASSERT_FALSE(first.isNull());
    relayout();
    EXPECT_EQ(scaleIn(5), first.data());
    keepExisting = false;
    relayout();
    EXPECT_TRUE(first.isNull()) << "the refused child is deleted";
    EXPECT_NE(scaleIn(5), nullptr) << "and a new one takes the cell";
}
} // namespace
} // namespace window_test

namespace window_test
{
namespace
{
// Runs with the program's own view kinds in place of test doubles. The registry outlives a test,
// so the destructor unregisters the cells listed there, after the window is gone.
class ProgramViewKindsTest : public WindowTest
{
protected:
    ProgramViewKindsTest() { registerAnalysisViewKinds(); }
    ~ProgramViewKindsTest() override
    {
        window.reset();
        for (int cell : {4, 5, 6, 7, 8, 30, 44, 45, 46})
            VuvidizeZidavEzez::unregisterChildFactory(cell);
    }
};

TEST_F(ProgramViewKindsTest, WaveformAndTimeRulerLiveInTheirCellsAsTheTimeScalesTargets)
{
    setMode(2);
    // Bits 4 and 20 add the time scales of the waveform and the time ruler, which land in cells 46
    // and 30.
    setMask(TimeRuler | Waveform | (1u << 4) | (1u << 20));
    place(QRect(0, 0, 800, 600));
    auto* waveform = dynamic_cast<WaveView*>(window->childInCell(45));
    auto* timeRuler = dynamic_cast<TimeRulerView*>(window->childInCell(4));
    ASSERT_NE(waveform, nullptr);
    ASSERT_NE(timeRuler, nullptr);
    EXPECT_EQ(waveform->viewKind(), 10);
    EXPECT_EQ(timeRuler->viewKind(), 11);
    auto* rulerScale = dynamic_cast<TimeRulerTimeScale*>(window->childInCell(30));
    auto* waveScale = dynamic_cast<WaveViewTimeScale*>(window->childInCell(46));
    ASSERT_NE(rulerScale, nullptr);
    ASSERT_NE(waveScale, nullptr);
    EXPECT_EQ(rulerScale->getTarget(), timeRuler);
    EXPECT_EQ(waveScale->getTarget(), waveform);
    // Both took their cells' rectangles.
    EXPECT_GT(waveform->getPixelWidth(), 0);
    EXPECT_GT(timeRuler->getPixelWidth(), 0);
}

TEST_F(ProgramViewKindsTest, ScalesOfTheWaveformAndTheSpectrumLiveInTheirCells)
{
    engine.getOptions().getAnalyzerDisplayType().setNormalizeSpectrum(false);
    // With normalizing off the intensity scale takes its range from the colour map: the top is the
    // maximum, and top minus range the minimum, so -20 and 60 span -80 to -20.
    engine.getOptions().getAnalyzerData().colorMapTop = -20.0;
    engine.getOptions().getAnalyzerData().colorMapRange = 60.0;
    setMode(1);
    setMask(Waveform | FrequencyScale | (1u << 5));
    place(QRect(0, 0, 800, 600));
    auto* amplitude = dynamic_cast<AmplitudeScale*>(window->childInCell(44));
    auto* intensity = dynamic_cast<FreqViewIntensityScale*>(window->childInCell(6));
    ASSERT_NE(amplitude, nullptr);
    ASSERT_NE(intensity, nullptr);
    EXPECT_FALSE(amplitude->isHorizontal());
    EXPECT_EQ(intensity->maxValue, -20.0);
    auto* frequency = dynamic_cast<FreqViewFrequencyScale*>(window->childInCell(7));
    ASSERT_NE(frequency, nullptr);
    EXPECT_EQ(frequency->getRulerAxisIndex(), 0);
    // Compares addresses: the scale must work on the session's own axis, not on a copy of it.
    EXPECT_EQ(frequency->getFrequencyAxis(), &session->getFrequencyScale(0));

    // An edit of the colour map reaches the intensity scale through the
    // window's output-zoom notice.
    engine.getOptions().getAnalyzerData().colorMapTop = -10.0;
    engine.getOptions().notifyOutputZoomChanged();
    // The test asks for no new layout; the notice alone moves the maximum to -10 and the minimum
    // to -10 - 60 = -70.
    EXPECT_EQ(intensity->maxValue, -10.0);
    EXPECT_EQ(intensity->minValue, -70.0);
}

// Stands in for the time ruler and the waveform view, the time scales' targets.
class StandInView : public RangedViewBase
{
public:
    using RangedViewBase::RangedViewBase;
    bool handleInput(QEvent*) override { return false; }
    void renderGL() override {}
};

TEST_F(ProgramViewKindsTest, TimeScalesLiveInTheirCellsWithTheirTargets)
{
    // Overrides the two program kinds registered by the fixture; it has to precede place(), which
    // builds the children.
    for (int cell : {4, 45})
        VuvidizeZidavEzez::registerChildFactory(cell, [](VuvidizeZidavEzez& w, MultiOpenGLWindow* pane, int id) {
            return new StandInView(w.getSession(), pane, id);
        });
    setMode(2);
    setMask(FreqViewTimeScale | TimeRuler | Waveform | (1u << 4) | (1u << 20));
    place(QRect(0, 0, 800, 600));
    // The leading :: picks the scale class; inside the fixture the bare name is the mask bit.
    EXPECT_NE(dynamic_cast<::FreqViewTimeScale*>(window->childInCell(5)), nullptr);
    auto* ruler = dynamic_cast<TimeRulerTimeScale*>(window->childInCell(30));
    auto* wave = dynamic_cast<WaveViewTimeScale*>(window->childInCell(46));
    ASSERT_NE(ruler, nullptr);
    ASSERT_NE(wave, nullptr);
    EXPECT_EQ(ruler->getTarget(), window->childInCell(4));
    EXPECT_EQ(wave->getTarget(), window->childInCell(45));
    window.reset();
    for (int cell : {4, 45})
        VuvidizeZidavEzez::unregisterChildFactory(cell);
    // The window scaled the process-wide sizes when it was built.
    EXPECT_GT(TimeScaleSizes::smallestSliderWidth(), TimeScaleSizes::narrowSliderHalfWidth());
    EXPECT_GT(TimeScaleSizes::narrowSliderHalfWidth(), 0);
    EXPECT_EQ(TimeScaleSizes::selectionEdgeTolerance(), RangedViewBase::selectionEdgeTolerance());
}
} // namespace
} // namespace window_test

// The amplitude scale beside the waveform and the spectrum's intensity scale:
// what their drags, wheel steps, rulers and cursor notices write into the
// options, and the status texts they give.
#include "scales/AmplitudeScale.h"
#include "scales/FreqViewIntensityScale.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "host/MultiOpenGLWindow.h"
#include "input/GuiControllerQt.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/StatusbarInfo.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "sliders/Line.h"
#include "sliders/RulerData.h"
#include "sliders/SliderData.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The pane wants a parent view to talk to; this one reports each event as unhandled and takes no
// deferred input, so the tests act on the scale alone.
class ScaleEditingNoParentView : public MultiOpenGLWindow::MultiOpenGLParentView
{
public:
    bool handleEvent(QEvent*) override { return false; }
    void deferInputToChild(OpenGLChildWindow*) override {}
};

// A vertical scale 40 x 220 with its axis over the top 200 pixels.
template <class Scale>
class ScaleFixture : public ::testing::Test
{
protected:
    // The pane and the scale both receive the raw session pointer, and the session receives the
    // engine's address, so they are built in that order. The scale is left to makeScale(), because
    // the tests first write the options it starts from.
    ScaleFixture() : engine(false)
    {
        engine.create(false);
        session = std::make_unique<FileSession>(&engine, nullptr);
        options = session->getOptions();
        pane = std::make_unique<MultiOpenGLWindow>(nullptr, &parentView, session.get());
    }
    // The pane goes before the session whose pointer it was given. The engine, declared first, is
    // destroyed last.
    ~ScaleFixture() override
    {
        pane.reset();
        session.reset();
    }
    // Call this once the options of a test are set: several tests read minValue and maxValue
    // straight afterwards, with no notice in between. The fixture never deletes the scale itself.
    void makeScale()
    {
        scale = new Scale(session.get(), pane.get(), 44);
        scale->setHorizontal(false);
        scale->setGeometry(QRect(0, 0, 40, 220));
        // The 20 pixels below the axis still belong to the window, so y 210 is off the axis yet
        // inside the scale. Decibels per pixel come from the 200 axis pixels, while the linear
        // amplitude drag counts over the full 220.
        scale->axisBottom = 200;
    }
    // Sends one event at the middle column of the scale. As in Qt's own events, a move names no
    // button of its own and only the held buttons tell a drag from a hover. sendEvent returns
    // after the handling, so results can be checked at once.
    void mouse(QEvent::Type type, int y, Qt::MouseButtons buttons = Qt::LeftButton)
    {
        const QPointF at(20, y);
        QMouseEvent event(type, at, at, at, type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, buttons,
                          Qt::NoModifier);
        QCoreApplication::sendEvent(scale, &event);
    }
    // Makes the whole drag with a single move, so the result depends on the distance between from
    // and to and not on intermediate steps.
    void drag(int from, int to)
    {
        mouse(QEvent::MouseButtonPress, from);
        mouse(QEvent::MouseMove, to);
        mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
    }
    // A hover move to y comes first, so that the scale has seen the pointer there before the wheel
    // turns. A delta of 120 is one notch in Qt's units.
    void wheel(int y, int delta)
    {
        mouse(QEvent::MouseMove, y, Qt::NoButton);
        const QPointF at(20, y);
        QWheelEvent event(at, at, QPoint(), QPoint(0, delta), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase,
                          false);
        QCoreApplication::sendEvent(scale, &event);
    }

    AppEngine engine;
    std::unique_ptr<FileSession> session;
    // Borrowed from the session and valid only as long as it lives.
    Options::VarnikGraphOptions* options = nullptr;
    ScaleEditingNoParentView parentView;
    std::unique_ptr<MultiOpenGLWindow> pane;
    // Null until makeScale() has run; mouse(), drag() and wheel() need it.
    Scale* scale = nullptr;
};

using AmplitudeScaleTest = ScaleFixture<AmplitudeScale>;
using IntensityScaleTest = ScaleFixture<FreqViewIntensityScale>;

// Changes the layout flags under an existing scale and expects each notice to bring range, half
// height and axis kind in line before it returns.
TEST_F(AmplitudeScaleTest, RangeAndTitleFollowTheLayoutOptions)
{
    options->maxAmplitude = 0.8;
    // The decibel maximum is derived: floor -70 plus range 50 gives the -20 expected below.
    options->dbFloor = -70.0;
    options->dbRange = 50.0;
    makeScale();
    struct Case
    {
        bool useDB, symmetric;
        double min, max;
        bool halfHeight;
        int kind;
    };
    // The last case repeats the first, so leaving the symmetric decibel layout has to undo both
    // halfHeight and the Intensity kind.
    const Case cases[] = {
        {false, false, 0.0, 0.8, false, AxisPainter::Amplitude},
        {false, true, -0.8, 0.8, false, AxisPainter::Amplitude},
        {true, false, -70.0, -20.0, false, AxisPainter::Intensity},
        {true, true, -70.0, -20.0, true, AxisPainter::Intensity},
        {false, false, 0.0, 0.8, false, AxisPainter::Amplitude},
    };
    for (const Case& c : cases)
    {
        options->getWindowLayout().waveformUseDB = c.useDB;
        options->getWindowLayout().symmetricWaveform = c.symmetric;
        options->notifyAmplitudeChanged();
        EXPECT_EQ(scale->minValue, c.min) << c.useDB << c.symmetric;
        EXPECT_EQ(scale->maxValue, c.max) << c.useDB << c.symmetric;
        EXPECT_EQ(scale->halfHeight, c.halfHeight) << c.useDB << c.symmetric;
        EXPECT_EQ(scale->getPainter().kind, c.kind) << c.useDB << c.symmetric;
    }
}

// A drag multiplies the starting maximum by 1 + offset / 220 and then limits it to 0.00005..1.1.
TEST_F(AmplitudeScaleTest, LinearDragKeepsTheMaximumAmplitudeInItsLimits)
{
    options->getWindowLayout().waveformUseDB = false;
    makeScale();
    struct Case
    {
        double start;
        int to; // pressed at 100; the offset counts downward, over 220 pixels
        double expected;
    };
    // 44 pixels down give 0.5 * 1.2 = 0.6. From 1.0, 84 pixels would give about 1.38 and stop at
    // 1.1; from 0.00006, 84 pixels up would give about 0.000037 and stop at 0.00005. A press
    // without movement leaves 0.5 as it was.
    const Case cases[] = {
        {0.5, 144, 0.5 * (1.0 + 44.0 / 220.0)},
        {1.0, 184, 1.1},
        {0.00006, 16, 0.00005},
        {0.5, 100, 0.5},
    };
    for (const Case& c : cases)
    {
        options->maxAmplitude = c.start;
        // The option was written directly, so the scale has to be told before the press takes its
        // starting value.
        options->notifyAmplitudeChanged();
        drag(100, c.to);
        EXPECT_DOUBLE_EQ(options->maxAmplitude, c.expected) << c.start << " " << c.to;
        // No notice is sent by the test here: the drag itself must leave the scale's range equal
        // to the option.
        EXPECT_EQ(scale->maxValue, options->maxAmplitude);
    }
}

// Calls applyValue() directly, without pixels, to check the order of the limits: first the range,
// then the floor, so that floor + range stays at or below 0 dB.
TEST_F(AmplitudeScaleTest, DecibelFloorLimits)
{
    options->getWindowLayout().waveformUseDB = true;
    makeScale();
    struct Case
    {
        double range, value;
        double floor, storedRange;
    };
    // With range 60 a floor of -20 would put the top at +40, so the floor becomes -60. Range 300
    // is cut to 150 first, and only -150 then keeps the top at 0. Range 0.5 grows to 1, which
    // moves the floor from -0.5 to -1.
    const Case cases[] = {
        {60.0, -20.0, -60.0, 60.0},    // the top would rise above 0 dB
        {60.0, -90.0, -90.0, 60.0},
        {60.0, -200.0, -150.0, 60.0},  // lowest floor
        {300.0, -100.0, -150.0, 150.0}, // the range is kept in 1..150 first
        {0.5, -0.5, -1.0, 1.0},
    };
    for (const Case& c : cases)
    {
        // No case expects -75, so a floor that was never written cannot pass by chance.
        options->dbFloor = -75.0;
        options->dbRange = c.range;
        scale->applyValue(c.value);
        EXPECT_EQ(options->dbFloor, c.floor) << c.range << " " << c.value;
        EXPECT_EQ(options->dbRange, c.storedRange) << c.range << " " << c.value;
    }
}

TEST_F(AmplitudeScaleTest, DecibelWheelZoomsTheRangeAndRefusesLessThanOneDecibel)
{
    options->getWindowLayout().waveformUseDB = true;
    // The symmetric decibel layout sets halfHeight; with it off, y 100 is the middle of the axis.
    options->getWindowLayout().symmetricWaveform = false;
    options->dbFloor = -100.0;
    options->dbRange = 60.0;
    makeScale();
    // At the middle of the axis: the value there (-70) stays in place.
    wheel(100, 120);
    // One notch in scales the distances to the pointer's value by 0.9: -100..-40 around -70
    // becomes -97..-43, a range of 54.
    EXPECT_NEAR(options->dbRange, 54.0, 1e-9);
    EXPECT_NEAR(options->dbFloor, -70.0 - 30.0 * 0.9, 1e-9);
    EXPECT_NEAR(scale->maxValue - scale->minValue, 54.0, 1e-9);

    options->dbFloor = -100.0;
    // Another notch would give 1.05 * 0.9 = 0.945, less than 1 dB. The step is then dropped as a
    // whole, so range and floor both keep their exact values.
    options->dbRange = 1.05;
    options->notifyAmplitudeChanged();
    wheel(100, 120);
    EXPECT_EQ(options->dbRange, 1.05);
    EXPECT_EQ(options->dbFloor, -100.0);
}

TEST_F(AmplitudeScaleTest, StatusLevelIsTheTrueLevelInEveryLayout)
{
    makeScale();
    struct Case
    {
        bool useDB;
        double value;
        const char* text;
    };
    // On the linear axis the text is 20 * log10 of the absolute value: 0.5 gives -6.02 and -0.25
    // gives -12.04. Zero has no finite level and gives an empty text. On the decibel axis the
    // value is shown as it is, and -0.04 keeps its sign when rounded.
    const Case cases[] = {
        {false, 0.5, "-6.0 dB"},  {false, -0.25, "-12.0 dB"}, {false, 1.0, "0.0 dB"},
        {false, 0.0, ""},         {true, -30.0, "-30.0 dB"},  {true, -0.04, "-0.0 dB"},
    };
    for (const Case& c : cases)
    {
        options->getWindowLayout().waveformUseDB = c.useDB;
        options->notifyAmplitudeChanged();
        scale->uiCursorMoved(16, 0, 0.0, c.value);
        StatusbarInfo info;
        // Filled beforehand so that the zero case shows the text being cleared and not merely left
        // alone.
        info.levelText = "stale";
        scale->fillStatusbarInfo(info);
        EXPECT_EQ(info.levelText, QString(c.text)) << c.useDB << " " << c.value;
    }
}

// A press on a ruler must start a ruler drag instead of a drag of the range; where the pointer is
// at the end decides between moving and deleting.
TEST_F(AmplitudeScaleTest, RulerDraggedOnTheScaleMovesAndOffItIsDeleted)
{
    options->getWindowLayout().waveformUseDB = false;
    options->maxAmplitude = 1.0;
    makeScale();
    RulerData& rulers = session->getSliderData()->amplitudeRulers;
    rulers.clear();
    rulers.addRuler(0.25);
    rulers.addRuler(0.75);
    // Positions and values are written by hand, so each index holds a known pair whatever order
    // addRuler() produced. On the 200 pixel axis y is 200 * (1 - value).
    rulers.rulers[0].positions[0] = 50;  // 0.75 at y 50
    rulers.rulers[1].positions[0] = 150; // 0.25 at y 150
    rulers.rulers[0].frequency = 0.75f;
    rulers.rulers[1].frequency = 0.25f;

    // The 0.75 ruler dragged down to y 120: 80 / 200 of the axis.
    mouse(QEvent::MouseButtonPress, 50);
    EXPECT_EQ(scale->getController()->currentIndex(), AmplitudeScale::moveRulerStateIndex);
    mouse(QEvent::MouseMove, 120, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 120, Qt::NoButton);
    EXPECT_EQ(scale->getController()->currentIndex(), AmplitudeScale::waitStateIndex);
    ASSERT_EQ(rulers.rulers.size(), 2u);
    // The moved ruler started at index 0 and is now at index 1: the list is in ascending order
    // again after the move, so an index taken before a drag may name another ruler afterwards.
    EXPECT_FLOAT_EQ(rulers.rulers[0].frequency, 0.25f);
    EXPECT_FLOAT_EQ(rulers.rulers[1].frequency, 0.4f);
    EXPECT_EQ(rulers.rulers[1].positions[0], 120);
    // The deleting drag that follows must leave the range of the scale alone.
    const double untouched = options->maxAmplitude;

    // The 0.25 ruler dragged below the axis end: gone.
    mouse(QEvent::MouseButtonPress, 150);
    // y 210 is past the axis end at 200 but still inside the 220 pixel window, so leaving the axis
    // is enough to delete.
    mouse(QEvent::MouseMove, 210, Qt::LeftButton);
    mouse(QEvent::MouseButtonRelease, 210, Qt::NoButton);
    ASSERT_EQ(rulers.rulers.size(), 1u);
    EXPECT_FLOAT_EQ(rulers.rulers[0].frequency, 0.4f);
    EXPECT_EQ(options->maxAmplitude, untouched);
}

// On the regular type the top is the edited value and the bottom follows as top minus range; the
// upper limit of the top is 0 dB.
TEST_F(IntensityScaleTest, RegularTypeDragAndAutoScrollMoveTheTopWithinItsLimit)
{
    options->getAnalyzerDisplayType().setNormalizeSpectrum(false);
    options->getAnalyzerData().colorMapTop = -20.0;
    options->getAnalyzerData().colorMapRange = 60.0;
    makeScale();
    EXPECT_FALSE(scale->isNormalizedType());
    EXPECT_EQ(scale->minValue, -80.0);
    EXPECT_EQ(scale->maxValue, -20.0);

    // 0.3 dB per pixel: 20 pixels down carry the values 6 dB up.
    drag(100, 120);
    EXPECT_NEAR(options->getAnalyzerData().colorMapTop, -14.0, 1e-9);
    EXPECT_EQ(options->getAnalyzerData().colorMapRange, 60.0);
    // Has the scale read type and range from the options again, so that the next drag starts from
    // -80 + 6 = -74 to -14.
    scale->updateSpectrumType();
    // Far down: the top stops at 0 dB, the range stays.
    drag(100, 184);
    // 84 pixels at 0.3 dB would carry the top from -14 to +11.2.
    EXPECT_EQ(options->getAnalyzerData().colorMapTop, 0.0);
    EXPECT_EQ(options->getAnalyzerData().colorMapRange, 60.0);

    // Past the end of a vertical axis the auto-scroll raises the top.
    options->getAnalyzerData().colorMapTop = -30.0;
    scale->updateSpectrumType();
    // Negative distances belong to the far end of the axis. 20 pixels at 0.3 dB are 6 dB, so the
    // top goes from -30 to -24.
    scale->autoScroll(-20);
    EXPECT_EQ(options->getAnalyzerData().colorMapTop, -24.0);
}

TEST_F(IntensityScaleTest, RegularWheelTakesTheRangeFromTheClampedTop)
{
    options->getAnalyzerDisplayType().setNormalizeSpectrum(false);
    options->getAnalyzerData().colorMapTop = -2.0;
    options->getAnalyzerData().colorMapRange = 60.0;
    makeScale();
    // Zoom out one notch just above the bottom: the new top (about +4 dB) is
    // stopped at 0 dB and the bottom stays where the zoom puts it.
    wheel(199, -120);
    // y 199 is one pixel above the axis end, 0.3 dB over the bottom: v = -61.7. Zooming out by 1.1
    // gives a bottom of -62.03 and a top of about +3.97 before the limit.
    const double v = -62.0 + 60.0 / 200.0;
    const double bottom = v - (v + 62.0) * 1.1;
    EXPECT_EQ(options->getAnalyzerData().colorMapTop, 0.0);
    // The stored range is therefore 0 - (-62.03) = 62.03 and not the 66 of the unlimited zoom;
    // keeping 66 would push the bottom down to -66.
    EXPECT_NEAR(options->getAnalyzerData().colorMapTop - options->getAnalyzerData().colorMapRange, bottom, 1e-9);
}

// The normalized axis is pinned to 0 dB at the top, so drag and wheel can only change how far it
// reaches down, and they write to normalizedSpectrumRange.
TEST_F(IntensityScaleTest, NormalizedTypeEditsOnlyTheRangeBelowZero)
{
    options->getAnalyzerDisplayType().setNormalizeSpectrum(true);
    // Kept different from 0 so that a normalized edit reaching the regular top would show up.
    options->getAnalyzerData().colorMapTop = -20.0;
    options->getAnalyzerData().normalizedSpectrumRange = 40.0;
    makeScale();
    EXPECT_TRUE(scale->isNormalizedType());
    EXPECT_EQ(scale->minValue, -40.0);
    EXPECT_EQ(scale->maxValue, 0.0);

    // 0.2 dB per pixel: 20 pixels down shrink the range by 4 dB.
    drag(100, 120);
    EXPECT_NEAR(options->getAnalyzerData().normalizedSpectrumRange, 36.0, 1e-9);
    EXPECT_EQ(options->getAnalyzerData().colorMapTop, -20.0);
    scale->updateSpectrumType();
    EXPECT_EQ(scale->maxValue, 0.0);
    EXPECT_NEAR(scale->minValue, -36.0, 1e-9);

    wheel(100, 120);
    // The notch scales the range left by the drag: 36 * 0.9 = 32.4.
    EXPECT_NEAR(options->getAnalyzerData().normalizedSpectrumRange, 36.0 * 0.9, 1e-9);

    // Back to the regular type at the next choice.
    options->getAnalyzerDisplayType().setNormalizeSpectrum(false);
    // Changing the option is followed by this call, which switches the scale over. The regular top
    // is still -20, untouched by the edits made in between.
    scale->updateSpectrumType();
    EXPECT_FALSE(scale->isNormalizedType());
    EXPECT_EQ(scale->maxValue, -20.0);
}

TEST_F(IntensityScaleTest, CursorNoticesAndStatusLevel)
{
    options->getAnalyzerDisplayType().setNormalizeSpectrum(false);
    options->getAnalyzerData().colorMapTop = -20.0;
    options->getAnalyzerData().colorMapRange = 60.0;
    makeScale();
    // Notice 16 carries the level in its last argument. On the axis from -80 to -20 a level of -50
    // is the middle, hence pixel 100.
    scale->uiCursorMoved(16, 0, 0.0, -50.0);
    EXPECT_EQ(scale->getCurrentLevel(), -50.0);
    EXPECT_EQ(scale->getCursorPixel(), 100);
    // A frequency notice leaves the level line alone.
    scale->uiCursorMoved(4, 30, 440.0, -10.0);
    EXPECT_EQ(scale->getCurrentLevel(), -50.0);
    EXPECT_EQ(scale->getCursorPixel(), 100);
    StatusbarInfo info;
    scale->fillStatusbarInfo(info);
    EXPECT_EQ(info.levelText, QString("-50.0 dB"));
    // The pointer a quarter up the axis reads -65 dB.
    scale->trackValueAt(QPoint(20, 150));
    EXPECT_NEAR(scale->getCurrentLevel(), -65.0, 1e-9);
    // A notice 2 with pixel -1 takes the line away; the check accepts any position of 0 or less.
    scale->uiCursorMoved(2, -1, 0.0, 0.0);
    EXPECT_LE(scale->getCursorPixel(), 0);
}
} // namespace

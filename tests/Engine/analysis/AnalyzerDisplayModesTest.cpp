// The analyzer display modes: the lookup by mode value and from the
// options, the flag table, the pane bits, and the following rules of the
// spectrogram and spectrum-only layouts.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/AnalyzerDisplayModes.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyAnalyzer.h"
#include "display/RangeMapping.h"
#include "foundation/NumericHelpers.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
using namespace AnalyzerDisplayModes;

// One second of a 2000 Hz tone at 44100 frames per second, so the tracing test knows where the
// peak has to be.
class ToneSource : public AnalysisSampleSource
{
public:
    ToneSource() : data(44100)
    {
        generateTestTone(data.data(), int(data.size()), 44100.0, 2000.0f, 0.5f);
    }
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Added in 64 bits so that a start near the int32 limit cannot overflow; frames
            // outside the data read as silence.
            const int64_t f = int64_t(start) + i;
            out[i] = (f >= 0 && f < int64_t(data.size())) ? data[size_t(f)] : 0.0f;
        }
    }
    std::vector<float> data;
};

// A spectrogram request that already shows the columns in `served`. With 100 columns of 100 frames
// the view spans 10000 frames and its middle lies 50 columns from the left edge, so the follow
// tests can turn frames into columns by dividing by 100.
FreqViewModelInput followRequest(int fileLength, FrameRange served)
{
    FreqViewModelInput r;
    r.setWindow(512, 512);
    r.setDisplayMode(2, 0);
    r.setWidth(100);
    r.columnCount = 100;
    r.setFramesPerColumn(100);
    r.setFileLength(fileLength);
    r.setColumnRange(served);
    r.commitLayout();
    // Marks the layout as served last, once window, width, file length and columns are all in
    // place, so that following starts from a view already on show.
    r.markServed();
    return r;
}
} // namespace

TEST(AnalyzerDisplayModes, LookupByValueAndFromTheOptions)
{
    // Comparing addresses shows that 0 and the values outside 1 to 3 tried here share one
    // instance, not merely an equal mode.
    EXPECT_EQ(&getDisplayMode(0), &DisplayNoAnalyzer::instance());
    EXPECT_EQ(&getDisplayMode(7), &DisplayNoAnalyzer::instance());
    EXPECT_EQ(&getDisplayMode(-1), &DisplayNoAnalyzer::instance());
    for (int mode = 1; mode <= 3; ++mode)
        EXPECT_EQ(getDisplayMode(mode).getMode(), mode);
    EXPECT_NE(dynamic_cast<const DisplaySpectrogram*>(&getDisplayMode(3)), nullptr);

    Options::VarnikGraphOptions options;
    for (unsigned int bits : {1u, 2u, 3u}) {
        options.setAnalyzerDisplayMode(bits);
        // The expected value is read back from the options, so the lookup is checked against what
        // they hold after the setter.
        EXPECT_EQ(getAnalyzerDisplayMode(options).getMode(), int(options.getAnalyzerDisplayModeBits()));
    }
}

TEST(AnalyzerDisplayModes, FlagTable)
{
    // One flag as a member pointer, with the answer expected from each of the four modes.
    struct Row
    {
        const char* name;
        bool (AnalyzerDisplayMode::*flag)() const;
        bool spectrum, spectrogram, both, none;
    };
    const std::vector<Row> rows = {
        {"hasSpectrogram", &AnalyzerDisplayMode::hasSpectrogram, false, true, true, false},
        {"hasAnalyzer", &AnalyzerDisplayMode::hasAnalyzer, true, true, true, false},
        {"waveViewFollowsSpectrogram", &AnalyzerDisplayMode::waveViewFollowsSpectrogram, false, true, true, false},
        {"isNoAnalyzer", &AnalyzerDisplayMode::isNoAnalyzer, false, false, false, true},
        {"usesTimeRange", &AnalyzerDisplayMode::usesTimeRange, false, true, true, true},
        {"cursorIsNotTime", &AnalyzerDisplayMode::cursorIsNotTime, true, false, false, false},
        {"isNotSpectrumOnly", &AnalyzerDisplayMode::isNotSpectrumOnly, false, true, true, true},
        {"isSpectrumOnly", &AnalyzerDisplayMode::isSpectrumOnly, true, false, false, false},
        {"hasTimeAxis", &AnalyzerDisplayMode::hasTimeAxis, false, true, true, true},
        {"keepsFrequencyViewScale", &AnalyzerDisplayMode::keepsFrequencyViewScale, false, true, true, true},
        {"keepsIntensityScale", &AnalyzerDisplayMode::keepsIntensityScale, true, false, true, false},
        {"layoutSplitsPanes", &AnalyzerDisplayMode::layoutSplitsPanes, false, false, true, false},
        {"viewShowsTimeRuler", &AnalyzerDisplayMode::viewShowsTimeRuler, false, true, true, true},
        {"layoutShowsSpectrogram", &AnalyzerDisplayMode::layoutShowsSpectrogram, false, true, true, false},
    };
    // The order has to match the expected columns of Row: spectrum (1), spectrogram (2), both (3),
    // none (0).
    const AnalyzerDisplayMode* modes[] = {&getDisplayMode(1), &getDisplayMode(2), &getDisplayMode(3),
                                          &getDisplayMode(0)};
    for (const Row& row : rows) {
        const bool expected[] = {row.spectrum, row.spectrogram, row.both, row.none};
        for (int m = 0; m < 4; ++m)
            EXPECT_EQ((modes[m]->*row.flag)(), expected[m]) << row.name << " in mode " << modes[m]->getMode();
    }

    FreqViewModelInput r;
    r.setWidth(300);
    r.setFramesPerColumn(4);
    // The spectrum shows a single column, 4 frames, whatever the width. The spectrogram shows one
    // column per pixel: 300 * 4 = 1200 frames.
    EXPECT_EQ(getDisplayMode(1).visibleFrames(r), 4);
    EXPECT_EQ(getDisplayMode(2).visibleFrames(r), 1200);
    r.spectrumUpdateAllowed = 0;
    // Blocking spectrum updates suppresses the spectrum-only mode but not the combined one.
    EXPECT_TRUE(getDisplayMode(1).suppressesSpectrum(r));
    EXPECT_FALSE(getDisplayMode(3).suppressesSpectrum(r));
}

// Temporal sliders need a time axis; the layout without an analyzer shows
// what the file holds.
TEST(AnalyzerDisplayModes, TemporalSlidersShowWhereTimeRuns)
{
    for (bool temporal : {false, true}) {
        // Modes 1 to 3 give the same answer for both arguments; only mode 0 hands the argument
        // back.
        EXPECT_FALSE(getDisplayMode(1).showsTemporalSliders(temporal));
        EXPECT_TRUE(getDisplayMode(2).showsTemporalSliders(temporal));
        EXPECT_TRUE(getDisplayMode(3).showsTemporalSliders(temporal));
        EXPECT_EQ(getDisplayMode(0).showsTemporalSliders(temporal), temporal);
    }
}

TEST(AnalyzerDisplayModes, PaneBitsFollowTheLayoutAndTheOrientationFlags)
{
    Options::WindowLayout layout;
    // All bits are cleared first, so bits 0 and 22 are the only ones set. Bits 0 and 1 are panels
    // A and B of the spectrogram pair, 21 and 22 those of the spectrum pair.
    layout.windowVisibility.setBits(0);
    layout.windowVisibility.set(0, true);  // spectrogram pair A
    layout.windowVisibility.set(22, true); // spectrum pair B
    const AnalyzerDisplayMode& spectrum = getDisplayMode(1);
    const AnalyzerDisplayMode& spectrogram = getDisplayMode(2);
    const AnalyzerDisplayMode& both = getDisplayMode(3);
    const AnalyzerDisplayMode& none = getDisplayMode(0);

    EXPECT_FALSE(spectrum.primaryPanelA(layout));
    EXPECT_TRUE(spectrum.primaryPanelB(layout));
    EXPECT_TRUE(spectrogram.primaryPanelA(layout));
    EXPECT_TRUE(spectrogram.secondaryPanelA(layout));
    EXPECT_FALSE(spectrogram.secondaryPanelB(layout));
    // Without an analyzer the secondary panels read the spectrum pair: bit 21 is clear, bit 22 is
    // set.
    EXPECT_FALSE(none.secondaryPanelA(layout));
    EXPECT_TRUE(none.secondaryPanelB(layout));

    layout.spectrogramFrequencyVertical = true;
    layout.spectrumFrequencyVertical = true;
    EXPECT_TRUE(both.secondaryPanelA(layout)); // same orientation: the spectrogram pair
    layout.spectrumFrequencyVertical = false;
    EXPECT_FALSE(both.secondaryPanelA(layout)); // exactly one: the spectrum pair
    EXPECT_TRUE(both.secondaryPanelB(layout));

    // The orientations still differ here, so the toggle acts on the spectrum pair and sets bit 21.
    // Once they agree again, the same call acts on the spectrogram pair and clears bit 0.
    both.toggleSecondaryPanelA(layout);
    EXPECT_TRUE(layout.windowVisibility.isSet(21));
    layout.spectrumFrequencyVertical = true;
    both.toggleSecondaryPanelA(layout);
    EXPECT_FALSE(layout.windowVisibility.isSet(0));
    spectrum.togglePrimaryPanelB(layout);
    EXPECT_FALSE(layout.windowVisibility.isSet(22));
    spectrogram.toggleSecondaryPanelB(layout);
    EXPECT_TRUE(layout.windowVisibility.isSet(1));
}

TEST(AnalyzerDisplayModes, FollowCentresOnAJumpLeftAndLocksWhenThePositionPassesTheMiddle)
{
    FreqViewModelInput r = followRequest(1000000, FrameRange{500, 600});
    r.lastFollowFrame = 55000;
    // The position jumps back from frame 55000 to 10000, which is column 100. The view is centred
    // on it, 100 - 50 = 50, and the follow state becomes 1, locked to the middle.
    r.followPlayback(10000);
    EXPECT_EQ(r.requestedColumns, (FrameRange{50, 150}));
    EXPECT_EQ(r.followState, 1);
    EXPECT_EQ(r.updateLevel, 2);
    EXPECT_EQ(r.lastFollowFrame, 10000);

    FreqViewModelInput passing = followRequest(1000000, FrameRange{0, 100});
    passing.lastFollowFrame = 4900; // column 49, before the middle (50)
    // Frame 5150 is column 51.5, past the middle at 50. The view starts at 51 - 50 = 1, and the 50
    // frames left over are half a column, kept as the offset 0.5.
    passing.followPlayback(5150);
    EXPECT_EQ(passing.requestedColumns, (FrameRange{1, 101}));
    EXPECT_EQ(passing.followState, 1);
    EXPECT_FLOAT_EQ(passing.subColumnOffset, 0.5f);

    // Right of the middle without having passed it: step by step catch-up.
    FreqViewModelInput right = followRequest(1000000, FrameRange{0, 100});
    right.lastFollowFrame = 6000;
    // The position moves one column, from 60 to 61, while the view moves two. Its distance from
    // the middle shrinks from 10 columns to 9, and the lock stays off until the middle is reached.
    right.followPlayback(6100);
    EXPECT_EQ(right.requestedColumns, (FrameRange{2, 102}));
    EXPECT_EQ(right.followState, 0);

    // Left of the middle inside the view: nothing moves.
    FreqViewModelInput left = followRequest(1000000, FrameRange{0, 100});
    // Frame 3000 is column 30, so the columns stay as they were served.
    left.followPlayback(3000);
    EXPECT_EQ(left.requestedColumns, (FrameRange{0, 100}));
    EXPECT_EQ(left.updateLevel, 7);
}

TEST(AnalyzerDisplayModes, FollowStopsAtTheSelectionAndTheFileEnd)
{
    FreqViewModelInput r = followRequest(1000000, FrameRange{200, 300});
    r.selection = FrameRange{0, 30000};
    r.followState = 1;
    r.lastFollowFrame = 28900;
    // The selection ends at frame 30000, column 300, which is already the right edge of the view.
    // Centring on column 290 would show 240 to 340, past that end, so the view stays and the lock
    // is released.
    r.followPlayback(29000);
    EXPECT_EQ(r.requestedColumns, (FrameRange{200, 300}));
    EXPECT_EQ(r.followState, 0);

    // (L + F + W/2 - W) / F = 1000 columns.
    FreqViewModelInput end = followRequest(100156, FrameRange{850, 950});
    ASSERT_EQ(end.fileColumns.end, 1000);
    end.followState = 1;
    end.lastFollowFrame = 98900;
    // Frame 99000 is column 990. Centred, the view would run from 940 to 1040, so it is held at
    // the last full view, 900 to 1000, and the lock is released.
    end.followPlayback(99000);
    EXPECT_EQ(end.requestedColumns, (FrameRange{900, 1000}));
    EXPECT_EQ(end.followState, 0);
}

TEST(AnalyzerDisplayModes, PageModeFollowTurnsWholePages)
{
    FreqViewModelInput r = followRequest(1000000, FrameRange{0, 100});
    r.continuousScroll = false;
    // Column 50 is on the page shown, so nothing turns. Frame 25000 is column 250 and lies on the
    // page from 200 to 300, whose left edge is frame 200 * 100 = 20000.
    r.followPlayback(5000);
    EXPECT_EQ(r.requestedColumns, (FrameRange{0, 100}));
    r.followPlayback(25000);
    EXPECT_EQ(r.requestedColumns, (FrameRange{200, 300}));
    EXPECT_EQ(r.followState, 0);
    EXPECT_DOUBLE_EQ(r.timeStart, 20000 * r.secondsPerFrame);
}

TEST(AnalyzerDisplayModes, SpectrumOnlyEnsureVisibleTakesTheColumnBeforeAndFollowTheColumnItself)
{
    FreqViewModelInput r;
    r.setWindow(512, 512);
    r.setFileLength(100000);
    r.setDisplayMode(3, 0);
    r.setDisplayMode(1, 0);
    r.commitLayout();
    ASSERT_EQ(r.framesPerColumn, 512);
    ASSERT_EQ(r.servedColumns.length(), 1);

    // With 512 frames per column, column 3 covers frames 1536 to 2047. Following the cursor asks
    // for column 2, the one before, while following playback asks for column 3 itself.
    r.followCursor(2000); // column 3 holds it
    EXPECT_EQ(r.requestedColumns, (FrameRange{2, 3}));
    r.followPlayback(2000);
    EXPECT_EQ(r.requestedColumns, (FrameRange{3, 4}));

    int span = 0;
    int frames = 0;
    // The 99999 frames asked for make no difference: this layout still reports a single 512-frame
    // column.
    getDisplayMode(1).layoutForFrames(r, 99999, span, frames);
    EXPECT_EQ(span, 512);
    EXPECT_EQ(frames, 512);
}

TEST(AnalyzerDisplayModes, NoAnalyzerTraceClearsTheTrace)
{
    AnalyzerDisplayMode::SpectrumTrace trace;
    // All three flags start out true, so the checks below can pass only if the call clears them.
    trace.started = trace.spectrumSeen = trace.dataSeen = true;
    getDisplayMode(0).traceSpectrum(trace);
    EXPECT_FALSE(trace.started);
    EXPECT_FALSE(trace.spectrumSeen);
    EXPECT_FALSE(trace.dataSeen);
    // Without data nothing is traced and nothing crashes.
    EXPECT_EQ(getDisplayMode(2).traceSpectrum(trace), 0.0);
    EXPECT_FALSE(getDisplayMode(1).retraceSpectrum(trace));
}

TEST(AnalyzerDisplayModes, SpectrumTracingFindsThePeakUnderTheMouse)
{
    ToneSource source;
    FrequencyAnalyzer analyzer;
    analyzer.init(1024, 1024, 6, 44100.0, 0.0);
    FreqViewSpectrumData data;
    data.init(&source, &analyzer, nullptr, false, 0.1, 0.5);
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    // 10000 Hz over 200 pixels makes 50 Hz per pixel.
    axis.setRange(false, 0.0, 10000.0);
    axis.setPixelSize(200);
    data.setupDisplay(200, axis, 0);

    RangeMapping levels;
    ASSERT_TRUE(levels.setRanges(-100.0, 0.0, 100.0, 0.0));
    int x = 41; // about 2050 Hz
    int y = 0;
    double frequency = 2050.0;
    float value = 0.0f;
    AnalyzerDisplayMode::SpectrumTrace trace;
    // The trace keeps pointers to the locals above, so tracing moves x, y, frequency and value in
    // place. They have to outlive each call that uses the trace.
    trace.data = &data;
    trace.analyzer = &analyzer;
    trace.axis = &axis;
    trace.levelToPixel = &levels;
    trace.climb = true;
    trace.x = &x;
    trace.y = &y;
    trace.frequency = &frequency;
    trace.value = &value;

    // No spectrum yet: the spectrum-only trace waits for one.
    EXPECT_EQ(getDisplayMode(1).traceSpectrum(trace), 0.0);
    EXPECT_EQ(trace.state, 2);
    EXPECT_FALSE(trace.spectrumSeen);

    // Frame 22050 is halfway through the tone. The result has to be published and then acquired
    // before the trace can see it, which is why the call above still found no spectrum.
    data.compute(22050, int(source.data.size()), false);
    data.publish();
    data.acquireLatest();
    const double moved = getDisplayMode(1).traceSpectrum(trace);
    EXPECT_TRUE(trace.spectrumSeen);
    EXPECT_TRUE(trace.dataSeen);
    // The start at 2050 Hz is beside the tone; the trace has to climb to within 44100 / 1024,
    // about 43 Hz, of 2000.
    EXPECT_NEAR(frequency, 2000.0, 44100.0 / 1024.0);
    // The expected y is worked out again from the traced level through the mapping's centres and
    // scale, with the rounding helper of the model input.
    EXPECT_EQ(y, FreqViewModelInput::roundToInt((value - levels.sourceCentre) * levels.scale + levels.targetCentre));
    EXPECT_GT(moved, 0.0);
    EXPECT_TRUE(getDisplayMode(1).retraceSpectrum(trace));

    int pixel = 45;
    EXPECT_NEAR(getDisplayMode(3).findSpectrumPeak(data, &analyzer, &axis, pixel, 2100.0), 2000.0, 44100.0 / 1024.0);
    // The mode without an analyzer looks for nothing and returns the frequency it was given.
    EXPECT_EQ(getDisplayMode(0).findSpectrumPeak(data, &analyzer, &axis, pixel, 2100.0), 2100.0);

    // The cursor tracker of the spectrum mode: the level at the cursor's
    // frequency, with snap the cursor first moves onto the peak; the time
    // layouts leave the cursor alone.
    EXPECT_NEAR(getDisplayMode(1).peakNear(&data, 0, 45, 2100.0), 2000.0, 44100.0 / 1024.0);
    // A time layout and a missing spectrum both give a result below 1 Hz, which stands for no
    // peak.
    EXPECT_LT(getDisplayMode(2).peakNear(&data, 0, 45, 2100.0), 1.0);
    EXPECT_LT(getDisplayMode(1).peakNear(nullptr, 0, 45, 2100.0), 1.0);
    for (const bool snap : {false, true})
    {
        // A fresh cursor in each pass, so the snapped frequency of one pass cannot leak into the
        // other.
        AnalyzerDisplayMode::CursorRecord cursor;
        cursor.frequency = 2100.0;
        AnalyzerDisplayMode::CursorRequest request;
        request.spectrum = &data;
        request.intensity = &levels;
        request.snap = snap;
        request.cursor = &cursor;
        // The spectrogram mode goes first on the same cursor, so the checks after it show that a
        // refused request leaves the record as it was.
        EXPECT_FALSE(getDisplayMode(2).trackCursor(request));
        EXPECT_FALSE(cursor.levelValid);
        EXPECT_EQ(cursor.frequency, 2100.0);
        ASSERT_TRUE(getDisplayMode(1).trackCursor(request)) << snap;
        EXPECT_TRUE(cursor.levelValid);
        EXPECT_EQ(cursor.trace, 2);
        if (snap)
        {
            EXPECT_NEAR(cursor.frequency, 2000.0, 44100.0 / 1024.0);
            // `value` comes from the mouse trace above, so tracking with snap has to arrive at the
            // same peak level as tracing does.
            EXPECT_NEAR(cursor.level, value, 1e-3f) << "the peak's level";
        }
        else
        {
            EXPECT_EQ(cursor.frequency, 2100.0);
            // Without snap the level is read at 2100 Hz, 100 Hz away from the tone, and so has to
            // be lower than the peak's.
            EXPECT_LT(cursor.level, value) << "beside the peak";
        }
        EXPECT_TRUE(getDisplayMode(1).continueTrace(request));
    }
}

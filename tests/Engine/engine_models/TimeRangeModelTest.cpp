// The time-range models: the update levels of a view range, the frames per
// pixel and peak mode of the waveform output (also for ranges without
// pixels), the time-ruler model's ranges, cursor, selection and recording
// growth, and the markers the time ruler drags.
#include "analysis/FreqViewModelInput.h"
#include "audio/FileMarker.h"
#include "audio/PeakData.h"
#include "devices/WaveViewModelDataSource.h"
#include "engine/FreqViewUpdateLevels.h"
#include "engine/TimeRulerMarkers.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "engine/WaveViewModelOutput.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <vector>

namespace
{
ViewRange cleanRange(FrameRange frames, int pixels, int display, bool whole)
{
    ViewRange range;
    range.setPixelWidth(pixels);
    range.setDisplayWidth(display, false, whole);
    range.setRangeAndWidth(frames, display);
    return range;
}

class RampSource : public WaveViewModelDataSource
{
public:
    explicit RampSource(int frames) : count(frames) {}
    int getFrameCount() override { return count; }
    // A slow triangle: every 4096-frame stretch has its own extremes.
    static float valueAt(int64_t frame) { return float(std::fabs(double((frame % 8192) - 4096)) / 4096.0) - 0.5f; }
    void readFloatFrames(float* buffer, int start, int n, bool, bool) override
    {
        for (int i = 0; i < n; ++i) {
            const int64_t f = int64_t(start) + i;
            buffer[i] = (f >= 0 && f < count) ? valueAt(f) : 0.0f;
        }
    }
    int count;
};
} // namespace

TEST(ViewRangeTest, SettersOnlyLowerTheLevel)
{
    struct Case
    {
        const char* name;
        std::function<void(ViewRange&)> change;
        int level;
    };
    const std::vector<Case> cases = {
        {"same pixel width still recomputes everything", [](ViewRange& r) { r.setPixelWidth(100); }, 0},
        {"same frame range", [](ViewRange& r) { EXPECT_FALSE(r.setFrameRange(FrameRange{0, 1000})); }, 4},
        {"new frame range", [](ViewRange& r) { EXPECT_TRUE(r.setFrameRange(FrameRange{10, 1000})); }, 1},
        {"same display width and flags", [](ViewRange& r) { r.setDisplayWidth(100, false, true); }, 4},
        {"display width above the pixel width is cut", [](ViewRange& r) { r.setDisplayWidth(300, false, true); }, 4},
        {"display width changed", [](ViewRange& r) { r.setDisplayWidth(90, false, true); }, 0},
        {"whole-frames flag changed", [](ViewRange& r) { r.setDisplayWidth(100, false, false); }, 0},
        {"recording attached", [](ViewRange& r) { r.attachRecordingRange(); }, 1},
        {"a higher level never raises it", [](ViewRange& r) { r.invalidate(2); r.invalidate(3); }, 2},
        {"the lowest of several wins", [](ViewRange& r) { r.invalidate(3); r.invalidate(1); r.invalidate(2); }, 1},
    };
    for (const Case& c : cases) {
        ViewRange range = cleanRange(FrameRange{0, 1000}, 100, 100, true);
        ASSERT_TRUE(range.isClean());
        c.change(range);
        EXPECT_EQ(range.getLevel(), c.level) << c.name;
    }
}

TEST(ViewRangeTest, DisplayWidthLessTheWaveMargins)
{
    ViewRange::publishWaveMargins(12, 2);
    ViewRange range;
    range.setPixelWidth(200);
    range.setDisplayWidth(250, true, false);
    EXPECT_EQ(range.getDisplayWidth(), 186);
    EXPECT_TRUE(range.hasMargins());
    range.markClean();
    range.setDisplayWidth(250, true, false);
    EXPECT_TRUE(range.isClean());
    // Margins wider than the view leave no pixels rather than a negative width.
    range.setPixelWidth(10);
    range.setDisplayWidth(10, true, false);
    EXPECT_EQ(range.getDisplayWidth(), 0);
}

TEST(ViewRangeTest, PixelToFrameNeverAnswersANegativeFrame)
{
    ViewRange range;
    RangeMapping m;
    m.sourceWidth = 1000;
    m.sourceCentre = 600;
    m.scale = 0.1;
    m.inverseScale = 10;
    m.targetCentre = 50;
    range.setMapping(m);
    EXPECT_EQ(range.pixelToFrame(50), 600);
    EXPECT_EQ(range.pixelToFrame(0), 100);
    EXPECT_EQ(range.pixelToFrame(-20), 0);
    EXPECT_EQ(range.pixelToFrame(-1000000), 0);
    m.inverseScale = 1e12; // a far zoom out saturates instead of wrapping
    range.setMapping(m);
    EXPECT_EQ(range.pixelToFrame(1000), 2147483647);
}

TEST(WaveViewModelOutputTest, FramesPerPixelAndPeakMode)
{
    struct Case
    {
        int frames;
        bool whole;
        double framesPerPixel;
        bool peakMode;
    };
    const Case cases[] = {
        {1000, true, 10.0, false}, {1200, true, 12.0, false}, {1250, true, 13.0, true},
        {1150, false, 11.5, false}, {1150, true, 12.0, false}, {1250, false, 13.0, true},
    };
    for (const Case& c : cases) {
        WaveViewModelOutput output;
        output.update(cleanRange(FrameRange{0, c.frames}, 100, 100, c.whole), nullptr);
        EXPECT_DOUBLE_EQ(output.getFramesPerPixel(), c.framesPerPixel) << c.frames << " whole " << c.whole;
        EXPECT_EQ(output.isPeakMode(), c.peakMode) << c.frames << " whole " << c.whole;
    }
}

TEST(WaveViewModelOutputTest, PixelRangeAndMapping)
{
    WaveViewModelOutput output;
    output.update(cleanRange(FrameRange{5000, 6000}, 100, 100, true), nullptr);
    EXPECT_EQ(output.getFirstPixel(), 500);
    EXPECT_EQ(output.getLastPixel(), 600);
    EXPECT_EQ(output.shownFrames(), (FrameRange{5000, 6000}));
    const RangeMapping& m = output.getMapping();
    EXPECT_DOUBLE_EQ(m.sourceWidth, 1000.0);
    EXPECT_DOUBLE_EQ(m.sourceCentre, 5500.0);
    EXPECT_DOUBLE_EQ(m.targetCentre, 50.0);
    EXPECT_DOUBLE_EQ(m.scale, 0.1);
    EXPECT_DOUBLE_EQ(m.inverseScale, 10.0);
}

// A zero-width view or an empty range shows nothing: no pixels, no division
// by zero, the last mapping kept, and nothing read.
TEST(WaveViewModelOutputTest, RangesWithoutPixelsShowNothing)
{
    RampSource source(100000);
    PeakData peaks(&source);
    ASSERT_TRUE(peaks.computeFromSource());
    const ViewRange cases[] = {
        cleanRange(FrameRange{0, 50000}, 0, 0, true),
        cleanRange(FrameRange{0, 50000}, 100, 0, false),
        cleanRange(FrameRange{2000, 2000}, 100, 100, true),
        cleanRange(FrameRange{3000, 1000}, 100, 100, true),
        cleanRange(FrameRange{0, 10}, 100, 100, true), // whole frames: 1 per pixel, 10 pixels
    };
    for (std::size_t i = 0; i < 4; ++i) {
        WaveViewModelOutput output(&peaks);
        output.update(cleanRange(FrameRange{0, 1000}, 100, 100, true), nullptr);
        const RangeMapping before = output.getMapping();
        output.update(cases[i], nullptr);
        EXPECT_EQ(output.getFirstPixel(), 0) << i;
        EXPECT_EQ(output.getLastPixel(), 0) << i;
        EXPECT_TRUE(output.validRange.isEmpty()) << i;
        EXPECT_TRUE(std::isfinite(output.getFramesPerPixel())) << i;
        EXPECT_DOUBLE_EQ(output.getMapping().inverseScale, before.inverseScale) << i;
        output.updateVisiblePeaks();
        EXPECT_TRUE(output.getSamples().empty()) << i;
    }
    WaveViewModelOutput fine(&peaks);
    fine.update(cases[4], nullptr);
    EXPECT_EQ(fine.getLastPixel() - fine.getFirstPixel(), 10);
}

// Peak mode reads the pixels from the overview; a scroll reads only the
// pixels that came into view, and the ring then holds what a fresh read
// gives: also when the scroll goes past the file's end, where the pixels
// that came into view show nothing (not the peaks of those that left).
TEST(WaveViewModelOutputTest, ScrollReadsOnlyTheNewPixels)
{
    RampSource source(200000);
    PeakData peaks(&source);
    ASSERT_TRUE(peaks.computeFromSource());
    auto rangeAt = [](int start) { return cleanRange(FrameRange{start, start + 25600}, 100, 100, true); };

    // From where to where (frames); 256 frames per pixel, so that the file
    // ends after pixel 781.
    const std::pair<int, int> scrolls[] = {{25600, 25600 + 10 * 256}, {681 * 256, 691 * 256}};
    for (const auto& [from, to] : scrolls) {
        SCOPED_TRACE(testing::Message() << "from " << from << " to " << to);
        WaveViewModelOutput output(&peaks);
        output.update(rangeAt(from), nullptr);
        ASSERT_TRUE(output.isPeakMode());
        ASSERT_DOUBLE_EQ(output.getFramesPerPixel(), 256.0);
        output.updateVisiblePeaks();
        EXPECT_TRUE(output.getPendingPixels().empty());
        EXPECT_EQ(output.peakAt(0).startFrame, from);

        output.RangeModel::reset();
        output.update(rangeAt(to), nullptr);
        if (to + 25600 <= 200000) {
            // Within the file: just the ten new pixels are read.
            ASSERT_EQ(output.getPendingPixels().size(), 1u);
            EXPECT_EQ(output.getPendingPixels()[0], (FrameRange{from / 256 + 100, from / 256 + 110}));
        }
        output.updateVisiblePeaks();

        WaveViewModelOutput fresh(&peaks);
        fresh.update(rangeAt(to), nullptr);
        fresh.updateVisiblePeaks();
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(output.peakAt(i).startFrame, fresh.peakAt(i).startFrame) << i;
            EXPECT_FLOAT_EQ(output.peakAt(i).max, fresh.peakAt(i).max) << i;
            EXPECT_FLOAT_EQ(output.peakAt(i).min, fresh.peakAt(i).min) << i;
        }
        output.clearPeaks();
        EXPECT_EQ(output.getPeaks()[0].startFrame, -1);
        EXPECT_EQ(output.getPeaks()[0].max, 0.0f);
    }
}

// Everything deleted: the range stays on screen, but neither the peaks nor
// the samples of the audio that was there stay in it.
TEST(WaveViewModelOutputTest, AFileEmptiedByAnEditShowsNoOldAudio)
{
    const FrameRange ranges[] = {FrameRange{0, 25600}, FrameRange{1000, 1500}};
    for (const FrameRange& shown : ranges) {
        SCOPED_TRACE(shown.start);
        RampSource source(30000);
        PeakData peaks(&source);
        ASSERT_TRUE(peaks.computeFromSource());
        WaveViewModelOutput output(&peaks);
        output.update(cleanRange(shown, 100, 100, true), nullptr);
        output.updateVisiblePeaks();
        const bool peakMode = output.isPeakMode();
        if (peakMode)
            ASSERT_GT(output.peakAt(0).max, 0.0f);
        else
            ASSERT_FALSE(output.getSamples().empty());

        source.count = 0;
        peaks.computeFromSource();
        ASSERT_EQ(peaks.getFrames(), 0);
        output.invalidatePeaks();
        output.update(cleanRange(shown, 100, 100, true), nullptr);
        output.updateVisiblePeaks();
        EXPECT_TRUE(output.getSamples().empty());
        for (int i = 0; i < 100; ++i) {
            EXPECT_EQ(output.peakAt(i).startFrame, -1) << i;
            EXPECT_EQ(output.peakAt(i).max, 0.0f) << i;
            EXPECT_EQ(output.peakAt(i).min, 0.0f) << i;
        }
    }
}

TEST(WaveViewModelOutputTest, FewFramesPerPixelReadTheSamples)
{
    RampSource source(10000);
    PeakData peaks(&source);
    ASSERT_TRUE(peaks.computeFromSource());
    WaveViewModelOutput output(&peaks);
    output.update(cleanRange(FrameRange{1000, 1500}, 100, 100, true), nullptr);
    ASSERT_FALSE(output.isPeakMode());
    output.updateVisiblePeaks();
    ASSERT_EQ(output.getSamples().size(), 500u);
    EXPECT_FLOAT_EQ(output.getSamples()[7], RampSource::valueAt(1007));
}

namespace
{
class TimeRulerModelTest : public ::testing::Test
{
protected:
    FreqViewModelInput input;
    ViewRange viewRange;
    TimeRulerModel tm{&input, &viewRange};
    void markAllClean()
    {
        tm.commitRange(tm.getVisibleRange(), tm.getRange().getDisplayWidth(), true);
        input.markServed();
        viewRange.markClean();
    }
};
} // namespace

TEST(TimeRulerModelNewTest, ANewModelShowsTheFirst10000Frames)
{
    FreqViewModelInput spectrogramInput;
    spectrogramInput.setDisplayMode(2, 0);
    spectrogramInput.setWidth(20);
    ViewRange wide;
    TimeRulerModel fresh(&spectrogramInput, &wide);
    EXPECT_EQ(fresh.getFreqViewMarker().getRequestedRange(), (FrameRange{0, 10000}));
    EXPECT_DOUBLE_EQ(spectrogramInput.timeEnd, 10000 * spectrogramInput.secondsPerFrame);
    EXPECT_DOUBLE_EQ(fresh.getSecondsPerFrame(), 0.1);
    EXPECT_EQ(fresh.getCursor(), -1);
}

TEST_F(TimeRulerModelTest, VisibleRangeStartsAtZeroAndFollowsAFixedLength)
{
    tm.setVisibleRange(FrameRange{-200, 800});
    EXPECT_EQ(tm.getVisibleRange(), (FrameRange{0, 1000}));
    EXPECT_EQ(tm.getRange().getLevel(), 0); // a new view range is not yet computed

    tm.setSampleRate(48000);
    EXPECT_DOUBLE_EQ(input.secondsPerFrame, 1.0 / 48000);
    tm.setSampleRate(0); // refused: no division by zero
    EXPECT_DOUBLE_EQ(tm.getSecondsPerFrame(), 1.0 / 48000);
    tm.setFixedDisplaySeconds(10);
    for (const FrameRange asked : {FrameRange{0, 10}, FrameRange{-5000, 5000}, FrameRange{100000, 9000000}}) {
        tm.setVisibleRange(asked);
        EXPECT_EQ(tm.getVisibleRange(), (FrameRange{0, 480000}));
        tm.fitVisibleRange();
        EXPECT_EQ(tm.getVisibleRange(), (FrameRange{0, 480000}));
    }
}

TEST_F(TimeRulerModelTest, FitKeepsTheRulerAroundTheRequestedColumns)
{
    struct Case
    {
        FrameRange ruler;
        FrameRange requestedColumns; // 100 frames per column
        FrameRange expected;
    };
    const Case cases[] = {
        {{1000, 2000}, {5, 25}, {500, 2500}},    // wider request: taken as it is
        {{1000, 2000}, {5, 10}, {500, 1500}},    // starts before: same width from its start
        {{1000, 2000}, {15, 25}, {1500, 2500}},  // ends after: same width up to its end
        {{1000, 5000}, {0, 2}, {0, 4000}},       // starts before the ruler at 0
        {{1000, 2000}, {12, 18}, {1000, 2000}},  // inside: kept
    };
    input.framesPerColumn = 100;
    for (const Case& c : cases) {
        tm.setVisibleRange(c.ruler);
        markAllClean();
        input.requestedColumns = c.requestedColumns;
        const bool changed = tm.fitVisibleRange();
        EXPECT_EQ(tm.getVisibleRange(), c.expected) << c.ruler.toString() << " " << c.requestedColumns.toString();
        EXPECT_EQ(changed, c.expected != c.ruler);
    }
    // A pending column change counts as a change.
    tm.getRange().invalidate(1);
    EXPECT_TRUE(tm.fitVisibleRange());
}

TEST_F(TimeRulerModelTest, CursorAndSelectionLowerTheirLevels)
{
    markAllClean();
    tm.setCursor(-1); // unchanged
    EXPECT_TRUE(tm.getRange().isClean());
    tm.setCursor(500);
    EXPECT_EQ(tm.getRange().getLevel(), ViewRange::LevelCursor);
    EXPECT_EQ(viewRange.getLevel(), ViewRange::LevelCursor);
    EXPECT_EQ(input.updateLevel, FreqViewUpdateLevels::TimeRulerCursor);

    markAllClean();
    EXPECT_EQ(tm.getDrawnCursor(), 500);
    tm.setSelection(FrameRange{100, 400}, 0, 0);
    EXPECT_EQ(tm.getRange().getLevel(), ViewRange::LevelRange);
    EXPECT_EQ(viewRange.getLevel(), ViewRange::LevelRange);
    EXPECT_EQ(input.updateLevel, FreqViewUpdateLevels::SelectionChanged);
    EXPECT_EQ(input.selection, (FrameRange{100, 400}));

    TimeRulerModel::ChangedSelection changed = tm.getChangedSelection();
    EXPECT_EQ(changed.first, (FrameRange{100, 400}));
    EXPECT_TRUE(changed.second.isEmpty());
    markAllClean();
    EXPECT_TRUE(tm.getChangedSelection().isEmpty());
    tm.setSelection(FrameRange{200, 600}, 0, 0);
    changed = tm.getChangedSelection();
    EXPECT_EQ(changed.first, (FrameRange{100, 200}));
    EXPECT_EQ(changed.second, (FrameRange{400, 600}));
    // The same selection again: nothing happens.
    markAllClean();
    tm.setSelection(FrameRange{200, 600}, 0, 0);
    EXPECT_TRUE(tm.getRange().isClean());
    EXPECT_EQ(input.updateLevel, FreqViewUpdateLevels::Clean);
}

TEST_F(TimeRulerModelTest, RecordingGrowsTheRangeAndMovesTheFollowedCursor)
{
    tm.setSampleRate(44100);
    tm.setVisibleRange(FrameRange{0, 100000});
    markAllClean();
    tm.growDuringRecording(100000, true);
    EXPECT_EQ(tm.getVisibleRange().start, 0);
    EXPECT_GE(tm.getVisibleRange().end, 120000);
    EXPECT_EQ(tm.getCursor(), input.lastFrame() + 1);
    EXPECT_EQ(tm.getRange().getLevel(), ViewRange::LevelRange);
    EXPECT_EQ(viewRange.getLevel(), ViewRange::LevelRange);

    // Well inside the range: no growth.
    const FrameRange grown = tm.getVisibleRange();
    input.requestedColumns = FrameRange{0, 1};
    tm.growDuringRecording(1000, false);
    EXPECT_EQ(tm.getVisibleRange(), grown);
}

TEST_F(TimeRulerModelTest, MarkersOfTheTimeRuler)
{
    TimeRulerMarkers::FreqViewMarker marker(&input);
    input.setDisplayMode(2, 0);
    input.setWidth(10);
    input.setFileLength(100000);
    marker.setRange(FrameRange{3000, 2000}, true); // reversed: put in order, a zoom
    EXPECT_EQ(marker.getRequestedRange(), (FrameRange{2000, 3000}));
    input.commitLayout();
    EXPECT_EQ(marker.getRange(), marker.getRequestedRange());
    input.markServed();
    marker.invalidate();
    EXPECT_EQ(input.updateLevel, FreqViewUpdateLevels::ColumnRange);

    FileMarker fileMarker(FrameRange{10, 20});
    TimeRulerMarker& asMarker = fileMarker;
    EXPECT_EQ(asMarker.setRange(FrameRange{90, 40}, true), 40);
    EXPECT_EQ(fileMarker.getPosition(), (FrameRange{40, 90}));
    asMarker.setRange(FrameRange{5, 1}, false);
    EXPECT_EQ(asMarker.getRange(), (FrameRange{5, 1}));
    EXPECT_EQ(asMarker.getRequestedRange(), fileMarker.getPosition());
    EXPECT_EQ(asMarker.dragOwner, nullptr);
}

// A selection with a scroll mode moves the frequency view so that the
// selection stays in sight; the view keeps its width.
TEST(TimeRulerModelScrollTest, SelectionScrollModes)
{
    struct Case
    {
        int mode;
        int offset;
        FrameRange expectedFrames;
    };
    // 20 columns of 100 frames, showing 10000..12000 before each selection of
    // 15000..15500.
    const Case cases[] = {
        {1, 300, {13800, 15800}},  // ends at selection end + offset
        {2, 300, {10000, 12000}},  // ends no later than it does now
        {-1, 300, {13300, 15300}}, // starts at offset + selection start - width
        {-2, 300, {14700, 16700}}, // starts at selection start - offset
        {0, 300, {10000, 12000}},  // only selects
    };
    for (const Case& c : cases) {
        FreqViewModelInput input;
        input.setDisplayMode(2, 0);
        input.setWidth(20);
        input.setFileLength(1000000);
        ViewRange wide;
        TimeRulerModel tm(&input, &wide);
        input.setVisibleFrameRange(FrameRange{10000, 12000});
        ASSERT_EQ(tm.getFreqViewMarker().getRequestedRange(), (FrameRange{10000, 12000}));
        tm.setSelection(FrameRange{15000, 15500}, c.mode, c.offset);
        EXPECT_EQ(tm.getFreqViewMarker().getRequestedRange(), c.expectedFrames) << "mode " << c.mode;
    }
}

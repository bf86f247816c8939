// The range model's valid and invalid column ranges and ring rotation, and
// the spectrogram model's column placement: each column in the slot is the
// analysis of its own window, and only invalid columns are analysed.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/ColumnSlot.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/RangeModel.h"
#include "foundation/NumericHelpers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
// The tone, the analyzer, the exchange geometry and the request's seconds per frame are built from
// this one rate. They must agree, or the expected columns and the computed ones would be analysed
// on different scales.
constexpr double rate = 44100.0;

class SpectrogramModelToneSource : public AnalysisSampleSource
{
public:
    // The phase grows with i squared, so the momentary frequency is 300 + 0.1 * i Hz: 300 Hz at
    // the start, about 1324 Hz at frame 10240, where the first 20 columns end, and about 4710 Hz
    // at the end of the second. A column stored at its neighbour's place therefore shows up as a
    // mismatch.
    explicit SpectrogramModelToneSource(int frames) : data(size_t(frames), 0.0f)
    {
        // A rising tone, so that every window differs from its neighbours.
        for (int i = 0; i < frames; ++i)
            data[size_t(i)] = float(0.5 * std::sin(2.0 * M_PI * (300.0 + 0.05 * i) * i / rate));
    }
    // Frames outside the data read as 0 and are not an error. Column 0 needs this, because its
    // window starts at frame -512.
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            // The sum is formed in 64 bits, so a start near the end of the int32_t range cannot
            // overflow before the bounds check.
            const int64_t f = int64_t(start) + i;
            out[i] = (f >= 0 && f < int64_t(data.size())) ? data[size_t(f)] : 0.0f;
        }
    }
    std::vector<float> data;
};

LinLogConverter spectrogramModelLinearAxis(int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 10000.0);
    axis.setPixelSize(pixels);
    return axis;
}

// Sets up the state just before update(): target and fileColumns hold the new ranges, while the
// old ones are passed to update() by the test. The ring offset keeps its initial value unless the
// test sets it.
RangeModel rangeModel(FrameRange target, FrameRange file, int ring)
{
    RangeModel m;
    m.target = target;
    m.fileColumns = file;
    m.availableColumns = file;
    m.ringSize = ring;
    return m;
}

// Runs the model on 20 visible columns of 512 frames with a 1024-frame window, so neighbouring
// windows overlap by half. The exchange gets as many places as there are visible columns, so a
// scrolled-in column has to take the place of one that left.
class SpectrogramModelTest : public ::testing::Test
{
protected:
    static constexpr int width = 20;
    static constexpr int F = 512;

    void SetUp() override
    {
        // This comes first because binCount, read below for both the geometry and the request, is
        // taken from the initialised analyzer.
        analyzer.init(1024, 1024, 6, rate, 0.0);
        model.setSampleSource(&source);
        model.setAnalyzer(&analyzer);
        SpectrogramColumnExchange::Geometry g;
        g.columnPlaces = width;
        g.axisPixels = 64;
        g.binCount = analyzer.binCount;
        g.sampleRate = int(rate);
        model.setupDisplay(g, spectrogramModelLinearAxis(64), 0);
        model.setColumnOptions(true, true, false);

        request.setWindow(1024, analyzer.binCount);
        request.secondsPerFrame = 1.0 / rate;
        request.setDisplayMode(2, 0);
        request.setWidth(width);
        request.columnCount = width;
        request.setFramesPerColumn(F);
        // 44100 frames are about 86 columns of 512, so the visible range and the small scrolls in
        // the tests stay well inside the file.
        request.setFileLength(int(source.data.size()));
        request.setColumnRange(FrameRange{0, width});
    }

    // One round as the tests need it: update under the analyzer's mutex, then commit the layout as
    // the one the next change is compared with, and mark the request served. Tests that read
    // updateLevel after a single change rely on the previous round having been closed this way.
    void pass()
    {
        QMutexLocker lock(&analyzer.getMutex());
        model.update(request, true);
        request.commitLayout();
        request.markServed();
    }

    // Every column of the slot within `columns` equals the analysis of its window.
    void expectColumnsMatchTheirWindows(FrameRange columns)
    {
        ColumnSlot& slot = model.getExchange().getWriteSlot();
        const int outputs = slot.binMap.getOutputCount();
        // Without outputs the comparison loop below would pass without checking anything.
        ASSERT_GT(outputs, 0);
        std::vector<float> window(1024);
        std::vector<float> expected(static_cast<size_t>(outputs));
        for (int c = columns.start; c < columns.end; ++c) {
            // The place is asked from the exchange and not computed from c, since after a scroll
            // the ring offset moves column c away from index c.
            const float* column = model.getExchange().columnAddress(slot, c);
            ASSERT_NE(column, nullptr) << "column " << c;
            // The window is centred on the column's first frame: column 3 starts at frame 1536 and
            // is analysed from 1024 to 2048.
            source.readMonoFrames(window.data(), c * F - 512, 1024);
            analyzer.analyze(window.data(), expected.data(), slot.binMap);
            for (int k = 0; k < outputs; ++k)
                ASSERT_FLOAT_EQ(column[k], expected[size_t(k)]) << "column " << c << " output " << k;
        }
    }

    // The source and the analyzer are declared before the model, which keeps pointers to both, so
    // they are destroyed after it.
    SpectrogramModelToneSource source{44100};
    FrequencyAndPitchAnalyzer analyzer;
    FreqViewModelSpectrogram model;
    FreqViewModelInput request;
};
} // namespace

TEST(RangeModel, ScrollingRightKeepsTheOverlapAndRotatesTheRing)
{
    RangeModel m = rangeModel(FrameRange{3, 103}, FrameRange{0, 1000}, 100);
    m.ringOffset = 98;
    // The arguments are the previous target and the previous available columns; true as the last
    // one discards everything. Going from 0..100 to 3..103 keeps 3..100, which moves three places
    // to the left, hence the shift of -3.
    m.update(FrameRange{0, 100}, FrameRange{0, 1000}, false);
    EXPECT_EQ(m.validRange, (FrameRange{3, 100}));
    EXPECT_EQ(m.shift, -3);
    EXPECT_EQ(m.invalidRanges[0], (FrameRange{100, 103}));
    EXPECT_TRUE(m.invalidRanges[1].isEmpty());
    EXPECT_EQ(m.ringOffset, 1); // 98 + 3 wrapped at 100

    RangeModel left = rangeModel(FrameRange{0, 100}, FrameRange{0, 1000}, 100);
    // The other direction: five columns enter in front, so the offset goes back from 0 by 5 and
    // wraps to 95.
    left.update(FrameRange{5, 105}, FrameRange{0, 1000}, false);
    EXPECT_EQ(left.invalidRanges[0], (FrameRange{0, 5}));
    EXPECT_EQ(left.ringOffset, 95);
}

TEST(RangeModel, AJumpBeyondTheWidthInvalidatesEverythingAndLeavesTheRing)
{
    RangeModel m = rangeModel(FrameRange{300, 400}, FrameRange{0, 1000}, 100);
    m.ringOffset = 7;
    // 300..400 and 0..100 share no column, so there is nothing whose place must be kept and the
    // offset stays at 7.
    m.update(FrameRange{0, 100}, FrameRange{0, 1000}, false);
    EXPECT_TRUE(m.validRange.isEmpty());
    EXPECT_EQ(m.invalidRanges[0], (FrameRange{300, 400}));
    EXPECT_EQ(m.ringOffset, 7);

    // The target equals the previous one, so it is the last argument alone that invalidates the
    // columns and puts the ring back to 0.
    m.update(FrameRange{300, 400}, FrameRange{0, 1000}, true);
    EXPECT_EQ(m.invalidRanges[0], (FrameRange{300, 400}));
    EXPECT_EQ(m.ringOffset, 0);
}

TEST(RangeModel, GrowingAndShrinkingAvailableColumns)
{
    // Growth: only the new end.
    RangeModel grow = rangeModel(FrameRange{0, 100}, FrameRange{0, 60}, 100);
    grow.update(FrameRange{0, 100}, FrameRange{0, 50}, false);
    EXPECT_EQ(grow.invalidRanges[0], (FrameRange{50, 60}));
    EXPECT_TRUE(grow.invalidRanges[1].isEmpty());

    // Growth while scrolling: both the scrolled-in and the grown columns.
    RangeModel both = rangeModel(FrameRange{2, 102}, FrameRange{0, 70}, 100);
    // Columns 100 and 101 scroll in but lie past the file's end at 70, so a single range from the
    // old end 50 to 70 remains.
    both.update(FrameRange{0, 100}, FrameRange{0, 50}, false);
    EXPECT_EQ(both.invalidRanges[0], (FrameRange{50, 70}));

    // Shrinking: the available part is recomputed, and what lies past the
    // old available end up to the file end.
    RangeModel shrink = rangeModel(FrameRange{0, 100}, FrameRange{0, 80}, 100);
    shrink.availableColumns = FrameRange{0, 40};
    shrink.update(FrameRange{0, 100}, FrameRange{0, 60}, false);
    EXPECT_EQ(shrink.invalidRanges[0], (FrameRange{0, 40}));
    EXPECT_EQ(shrink.invalidRanges[1], (FrameRange{60, 80}));

    RangeModel sel = rangeModel(FrameRange{10, 110}, FrameRange{0, 1000}, 100);
    // The result counts from the first target column. Frame 1000 at 100 frames per column is
    // column 10, which gives 0; frame 2050 is 20.5, rounded to 21, which gives 11.
    sel.setSelectionColumns(true, FrameRange{1000, 2050}, 100.0);
    EXPECT_EQ(sel.selectionColumns[0], 0);
    EXPECT_EQ(sel.selectionColumns[1], 11); // 20.5 rounds up
    sel.setSelectionColumns(true, FrameRange{}, 100.0);
    EXPECT_EQ(sel.selectionColumns[1], 0);
    // A value that no calculation here would give, so that the next call can be seen to leave it
    // alone.
    sel.selectionColumns[1] = 5;
    sel.setSelectionColumns(true, FrameRange{0, 100}, 0.0); // no zoom: left alone
    EXPECT_EQ(sel.selectionColumns[1], 5);
}

TEST_F(SpectrogramModelTest, FirstPassComputesEveryVisibleColumnAtItsPlace)
{
    request.markServed();
    // Level 2 is what a scroll asks for and would normally keep old columns. Nothing has been
    // computed yet, so all 20 still have to come.
    request.invalidate(2); // the first pass is full anyway
    pass();
    EXPECT_EQ(model.getLastPassColumns(), width);
    EXPECT_FALSE(model.dirty);
    expectColumnsMatchTheirWindows(FrameRange{0, width});
    ColumnSlot& slot = model.getExchange().getWriteSlot();
    EXPECT_TRUE(slot.updated);
    EXPECT_TRUE(slot.fullRefresh);
    EXPECT_EQ(slot.visibleColumns, (FrameRange{0, width}));
    EXPECT_EQ(slot.framesPerColumn, F);
}

TEST_F(SpectrogramModelTest, ScrollingComputesOnlyTheNewColumns)
{
    pass();
    // The range is given in frames: 1536 to 11776, which is columns 3 to 23. Columns 3 to 20 are
    // kept and three are new.
    request.scrollToFrames(FrameRange{3 * F, (3 + width) * F});
    ASSERT_EQ(request.updateLevel, 2);
    pass();
    EXPECT_EQ(model.getLastPassColumns(), 3);
    EXPECT_EQ(model.ringOffset, 3);
    expectColumnsMatchTheirWindows(FrameRange{3, 3 + width});

    // Scrolling back left places columns in front of the kept ones.
    request.scrollToFrames(FrameRange{1 * F, (1 + width) * F});
    pass();
    EXPECT_EQ(model.getLastPassColumns(), 2);
    EXPECT_EQ(model.ringOffset, 1);
    expectColumnsMatchTheirWindows(FrameRange{1, 1 + width});

    // Only the selection changed: nothing is analysed.
    request.selection = FrameRange{2 * F, 4 * F};
    request.invalidate(3);
    pass();
    EXPECT_EQ(model.getLastPassColumns(), 0);
    ColumnSlot& slot = model.getExchange().getWriteSlot();
    EXPECT_EQ(slot.selectionColumns[0], 1);
    EXPECT_EQ(slot.selectionColumns[1], 3);
}

TEST_F(SpectrogramModelTest, NewIntensityRangeRecomputesEveryColumn)
{
    pass();
    // The column range stays the same, but level 1 keeps no column, unlike the level 2 of a
    // scroll.
    request.setIntensityRange(-20.0, 60.0);
    ASSERT_EQ(request.updateLevel, 1);
    pass();
    EXPECT_EQ(model.getLastPassColumns(), width);
    expectColumnsMatchTheirWindows(FrameRange{0, width});
}

TEST_F(SpectrogramModelTest, AGrowingFileComputesOnlyTheNewEnd)
{
    // Only the length told to the request changes; the source holds its 44100 frames throughout.
    // Columns computed before the growth therefore stay correct and can be checked together with
    // the new ones at the end.
    request.setFileLength(10 * F);
    // The column count is read back, so the test does not depend on how the request rounds the
    // file length.
    const int before = request.fileColumns.end;
    pass();
    EXPECT_EQ(model.getLastPassColumns(), before);
    request.setFileLength(14 * F);
    const int after = request.fileColumns.end;
    ASSERT_GT(after, before);
    pass();
    EXPECT_EQ(model.getLastPassColumns(), after - before);
    expectColumnsMatchTheirWindows(FrameRange{0, after});
}

TEST_F(SpectrogramModelTest, SparseColumnsAreReadAsSeparateWindows)
{
    // 2048 frames per column with a 1024-frame window: one window per column.
    request.setFramesPerColumn(2048);
    request.setColumnRange(FrameRange{0, width});
    pass();
    ColumnSlot& slot = model.getExchange().getWriteSlot();
    std::vector<float> window(1024);
    std::vector<float> expected(size_t(slot.binMap.getOutputCount()));
    for (int c = 0; c < std::min(width, request.fileColumns.end); ++c) {
        source.readMonoFrames(window.data(), c * 2048 - 512, 1024);
        analyzer.analyze(window.data(), expected.data(), slot.binMap);
        const float* column = model.getExchange().columnAddress(slot, c);
        ASSERT_NE(column, nullptr);
        EXPECT_FLOAT_EQ(column[10], expected[10]) << c;
    }
}

TEST_F(SpectrogramModelTest, ALongerAnalyzerWindowThanTheRequestComputesNothing)
{
    // The request promises 512 frames per window, fewer than the analyzer would read, so the model
    // has to refuse the pass.
    request.setWindow(512, analyzer.binCount); // the analyzer still wants 1024 frames
    pass();
    EXPECT_EQ(model.getLastPassColumns(), 0);
    model.setAnalyzer(nullptr);
    // A full update is requested, so the count of 0 comes from the missing analyzer and not from
    // having nothing to do.
    request.invalidate(0);
    pass();
    EXPECT_EQ(model.getLastPassColumns(), 0);
}

TEST_F(SpectrogramModelTest, ABinMapBuiltForAnotherTransformSizeComputesNothing)
{
    // The analyzer moves to 2048 points (1024 bins) while the exchange's
    // maps still belong to 512 bins: reading through them would leave half
    // the spectrum unread, or past its end the other way round.
    for (int points : {2048, 512}) {
        // The window is capped at 1024 frames, so it never exceeds the one in the request. That
        // rules out the refusal for a too long window and leaves the bin count as the cause.
        analyzer.init(points, std::min(points, 1024), 6, rate, 0.0);
        request.setWindow(1024, analyzer.binCount);
        pass();
        EXPECT_EQ(model.getLastPassColumns(), 0) << points;
    }
    // Rebuilt for the analyzer's bins, the columns come again.
    SpectrogramColumnExchange::Geometry g = model.getExchange().getGeometry();
    // The loop leaves the analyzer at 512 points, so the maps are rebuilt for 256 bins.
    g.binCount = analyzer.binCount;
    model.setupDisplay(g, spectrogramModelLinearAxis(64), 0);
    request.invalidate(0);
    pass();
    EXPECT_EQ(model.getLastPassColumns(), width);
}

// The frequency-view request: update levels and the merging copy, cursor
// and pixel mapping, scrolling and clamping of the column range, zoom and
// page scrolling, display-mode switches and the recording preview.
#include "analysis/AnalyzerDisplayModes.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/ReticuleSyncStates.h"

#include <gtest/gtest.h>

namespace
{
// A spectrogram request of `width` columns over a file, committed once.
FreqViewModelInput spectrogramRequest(int width, int framesPerColumn, int fileLength)
{
    FreqViewModelInput r;
    r.setWindow(512, 512);
    r.setDisplayMode(2, 0);
    r.setWidth(width);
    r.columnCount = width;
    r.setFramesPerColumn(framesPerColumn);
    r.setFileLength(fileLength);
    r.setColumnRange(FrameRange{0, width});
    // Committing and then marking as served leaves level 7 with both flags clear, so a test sees
    // only what its own calls change.
    r.commitLayout();
    r.markServed();
    return r;
}

// A recording whose length is whatever the test writes into the field, so growth can be simulated
// without any audio.
class CountingSource : public FreqViewModelInput::RecordingSource
{
public:
    int32_t recordingLengthFrames() const override { return length; }
    int32_t length = 0;
};
} // namespace

TEST(FreqViewModelInput, StartsWithTheDocumentedValues)
{
    FreqViewModelInput r;
    EXPECT_EQ(r.columnCount, 500);
    EXPECT_EQ(r.windowLength, 512);
    EXPECT_EQ(r.framesPerColumn, 512);
    EXPECT_EQ(r.displayMode->getMode(), 1);
    EXPECT_EQ(r.reticuleState, &ReticuleSyncStates::SynchronizeReticule::instance());
    EXPECT_EQ(r.cursorFrame, -1);
    EXPECT_EQ(r.cursorPixel, -1);
    // A new request starts at level 0 with both flags set, so nothing counts as served before the
    // first pass.
    EXPECT_EQ(r.updateLevel, 0);
    EXPECT_TRUE(r.fullRecompute);
    EXPECT_TRUE(r.parametersChanged);
    EXPECT_EQ(r.averagingColumns, 1);
}

// The level is a running minimum: each change can pull it down to its own value, and of the calls
// here only marking as served brings it back to 7. The cursor asks for 5, the file length for 2,
// the intensity range for 1 and the frames per column for 0.
TEST(FreqViewModelInput, SettersOnlyLowerTheLevelAndMarkServedRaisesIt)
{
    FreqViewModelInput r = spectrogramRequest(100, 512, 100000);
    ASSERT_EQ(r.updateLevel, 7);
    EXPECT_FALSE(r.fullRecompute);
    EXPECT_FALSE(r.parametersChanged);
    r.setCursorFrame(10);
    EXPECT_EQ(r.updateLevel, 5);
    r.setFileLength(200000);
    EXPECT_EQ(r.updateLevel, 2);
    // The cursor alone would ask for 5, but the pending 2 from the file length must survive, or
    // that work would be lost.
    r.setCursorFrame(20);
    EXPECT_EQ(r.updateLevel, 2);
    r.invalidate(6);
    EXPECT_EQ(r.updateLevel, 2);
    r.markServed();
    EXPECT_EQ(r.updateLevel, 7);

    // The same frames per column changes nothing, not even the level.
    r.setFramesPerColumn(512);
    EXPECT_EQ(r.updateLevel, 7);
    r.setFramesPerColumn(256);
    EXPECT_EQ(r.updateLevel, 0);
    EXPECT_TRUE(r.parametersChanged);

    r.markServed();
    // Setting the values already in place is recognised as no change and leaves the level at 7.
    r.setIntensityRange(r.intensityTop, r.intensityRange);
    EXPECT_EQ(r.updateLevel, 7);
    r.setIntensityRange(-10.0, 80.0);
    EXPECT_EQ(r.updateLevel, 1);
}

TEST(FreqViewModelInput, MergeKeepsSetFlagsTheLowerLevelAndTheOwnMapping)
{
    FreqViewModelInput destination;
    destination.markServed();
    destination.parametersChanged = true;
    destination.updateLevel = 2;
    destination.pixelMapping.scale = 3.0;

    FreqViewModelInput source = spectrogramRequest(100, 512, 100000);
    source.setCursorFrame(1234);
    source.selection = FrameRange{5, 50};
    source.pixelMapping.scale = 9.0;
    ASSERT_EQ(source.updateLevel, 5);

    // The levels 2 and 5 merge to the smaller 2, and a flag set on either side stays set. The
    // scale of 3.0 survives because the pixel mapping belongs to the destination, while cursor,
    // selection, columns and mode come from the source.
    destination.mergeFrom(source);
    EXPECT_EQ(destination.updateLevel, 2);
    EXPECT_TRUE(destination.parametersChanged);
    EXPECT_FALSE(destination.fullRecompute);
    EXPECT_EQ(destination.pixelMapping.scale, 3.0);
    EXPECT_EQ(destination.cursorFrame, 1234);
    EXPECT_EQ(destination.selection, (FrameRange{5, 50}));
    EXPECT_EQ(destination.requestedColumns, source.requestedColumns);
    EXPECT_EQ(destination.displayMode, source.displayMode);

    // A lower level in the source wins; a served source does not raise it.
    source.invalidate(0);
    destination.mergeFrom(source);
    EXPECT_EQ(destination.updateLevel, 0);
    source.markServed();
    destination.mergeFrom(source);
    EXPECT_EQ(destination.updateLevel, 0);

    const FreqViewModelInput before = destination;
    // Merging a request into itself must leave it as it was.
    destination.mergeFrom(destination);
    EXPECT_EQ(destination.updateLevel, before.updateLevel);
    EXPECT_EQ(destination.cursorFrame, before.cursorFrame);
}

TEST(FreqViewModelInput, CursorConversionsClampToTheViewAndTheFile)
{
    // 100 pixels over 100 columns of 10 frames: 0.1 pixels per frame.
    FreqViewModelInput r = spectrogramRequest(100, 10, 5000);
    EXPECT_DOUBLE_EQ(r.pixelMapping.scale, 0.1);
    EXPECT_DOUBLE_EQ(r.pixelMapping.sourceCentre, 500.0);

    r.setCursorFrame(-1);
    EXPECT_EQ(r.cursorPixel, -1);
    r.setCursorFrame(250);
    EXPECT_EQ(r.cursorPixel, 25);
    // Frame 4000 is inside the file but would fall on pixel 400, so the cursor is held at the
    // right edge, 100.
    r.setCursorFrame(4000);
    EXPECT_EQ(r.cursorPixel, 100);
    EXPECT_EQ(r.updateLevel, 5);

    r.setCursorPixel(30);
    EXPECT_EQ(r.cursorFrame, 300);
    // In this direction the limit is the file length of 5000 and not the end of the view, which is
    // frame 1000. Negative pixels give -1, the value for no cursor.
    r.setCursorPixel(1000000);
    EXPECT_EQ(r.cursorFrame, 5000);
    r.setCursorPixel(-3);
    EXPECT_EQ(r.cursorFrame, -1);
    // An exact half rounds up.
    EXPECT_EQ(r.roundToColumn(15), 20);
}

TEST(FreqViewModelInput, ScrollingClampsTheColumnsKeepingTheirCount)
{
    FreqViewModelInput r = spectrogramRequest(100, 100, 50000);

    // The range asks for columns -20 to 80; it is shifted to start at 0 instead of being cut, so
    // all 100 columns remain.
    r.scrollToFrames(FrameRange{-2000, 8000});
    EXPECT_EQ(r.requestedColumns, (FrameRange{0, 100}));

    // Column 800 is past the file, and the start stops at 50000 / 100 = 500. The count is kept
    // here too, which lets the view reach beyond the end of the file.
    r.scrollToFrames(FrameRange{80000, 90000});
    EXPECT_EQ(r.requestedColumns, (FrameRange{500, 600}));
    EXPECT_EQ(r.updateLevel, 2);

    // Same columns as served and requested: nothing more happens.
    FreqViewModelInput s = spectrogramRequest(100, 100, 50000);
    s.scrollToFrames(FrameRange{0, 10000});
    EXPECT_EQ(s.updateLevel, 7);
}

TEST(FreqViewModelInput, ScrollByFractionStepsATenthOfTheView)
{
    struct Case
    {
        int columns;
        double fraction;
        int expectedStart;
    };
    // A fraction of 1 means a tenth of the view: with 100 columns, 0.3 moves 3 columns and 2.0
    // moves 20. With 5 columns the step of 0.15 comes to nothing, and -1.0 would lead to column
    // -10 and is held at 0.
    for (const Case& c : {Case{100, 0.3, 3}, Case{5, 0.3, 0}, Case{100, -1.0, 0}, Case{100, 2.0, 20}}) {
        FreqViewModelInput r = spectrogramRequest(c.columns, 100, 1000000);
        r.scrollByFraction(c.fraction);
        EXPECT_EQ(r.servedColumns.start, c.expectedStart) << c.columns << " " << c.fraction;
        EXPECT_EQ(r.servedColumns.length(), c.columns);
    }
}

TEST(FreqViewModelInput, PageScrollingNeedsAtLeastTwelveWindowsAcross)
{
    // Ten columns of 512 frames span ten windows of 512, too few for paging, so scrolling stays
    // continuous although paging was asked for. A hundred columns span a hundred windows and get
    // it.
    FreqViewModelInput narrow = spectrogramRequest(10, 512, 100000);
    narrow.setPageScrolling(true);
    EXPECT_TRUE(narrow.continuousScroll);
    EXPECT_FALSE(narrow.pageScrollingOff);

    FreqViewModelInput wide = spectrogramRequest(100, 512, 100000);
    wide.setPageScrolling(true);
    EXPECT_FALSE(wide.continuousScroll);
    wide.setPageScrolling(false);
    EXPECT_TRUE(wide.continuousScroll);
}

TEST(FreqViewModelInput, TotalColumnsAndTheLastFrame)
{
    FreqViewModelInput r;
    r.setWindow(1024, 512);
    r.setFramesPerColumn(256); // overlapping windows
    r.setFileLength(10000);
    // With overlapping windows the last frame is 10000 + 256 + 512 - 1024 = 9744, which makes 38
    // whole columns; the 512 is half the window.
    EXPECT_EQ(r.fileColumns, (FrameRange{0, (10000 + 256 + 512 - 1024) / 256}));
    EXPECT_EQ(r.lastFrame(), 256 + 512 + 10000 - 1024);
    r.setFramesPerColumn(2048); // windows apart
    // Once the columns are wider than the window, only half a window is added to the length: 10512
    // / 2048 gives 5 columns.
    EXPECT_EQ(r.fileColumns.end, (10000 + 512) / 2048);
    EXPECT_EQ(r.lastFrame(), 10000 + 512);

    // Nonsense geometry never divides by zero.
    r.setFramesPerColumn(0);
    EXPECT_EQ(r.framesPerColumn, 1);
    r.setWindow(0, 0);
    EXPECT_EQ(r.windowLength, 1);
    FreqViewModelInput noRate;
    noRate.secondsPerFrame = 0.0;
    noRate.setAveragingTime(1.0f);
    EXPECT_EQ(noRate.averagingColumns, 0);
}

TEST(FreqViewModelInput, AveragingColumnsAreWholeColumnsOfTheAveragingTime)
{
    FreqViewModelInput r = spectrogramRequest(100, 441, 100000);
    r.setAveragingTime(0.5f); // 22050 frames
    EXPECT_EQ(r.averagingColumns, 50);
    const auto qr = r.displayMode->computeAveragingColumns(r);
    // The 22050 frames divide by 441 into exactly 50 columns, so nothing is left over for the
    // second value.
    EXPECT_EQ(qr.first, 50);
    EXPECT_EQ(qr.second, 0);
}

TEST(FreqViewModelInput, ZoomOutOnAShortFileDoesNothingAndZoomInHalvesTheFrames)
{
    FreqViewModelInput r = spectrogramRequest(100, 100, 5000); // shows 10000 frames
    const FreqViewModelInput before = r;
    // The view of 10000 frames already covers the whole file of 5000, so zooming out must not even
    // lower the level.
    r.zoomOutAround(2500);
    EXPECT_EQ(r.framesPerColumn, before.framesPerColumn);
    EXPECT_EQ(r.requestedColumns, before.requestedColumns);
    EXPECT_EQ(r.updateLevel, 7);

    FreqViewModelInput z = spectrogramRequest(100, 100, 1000000);
    z.zoomInAround(50000);
    EXPECT_EQ(z.framesPerColumn, 50);
    // At 50 frames per column frame 50000 falls on column 1000, and half of the 100 columns goes
    // to each side.
    EXPECT_EQ(z.requestedColumns, (FrameRange{950, 1050})); // centred on the frame
    EXPECT_EQ(z.updateLevel, 0);
}

TEST(FreqViewModelInput, LayoutColumnsCoversTheTimeRange)
{
    FreqViewModelInput r;
    r.setWindow(512, 512);
    r.secondsPerFrame = 1.0 / 1000.0;
    r.setDisplayMode(2, 0);
    r.setWidth(300);
    r.setFileLength(100000);
    r.updateTimeRange(FrameRange{0, 1000});
    // 1000 frames over 300 pixels would need 3.33 frames per column; it is rounded up, since 3
    // would cover only 900 frames.
    EXPECT_EQ(r.framesPerColumn, 4);
    EXPECT_EQ(r.requestedColumns, (FrameRange{0, 300}));

    // A start inside a column: the columns begin at that column and still reach the end.
    r.updateTimeRange(FrameRange{1003, 2003});
    // If the columns stay 4 frames wide, frame 1003 lies in column 250, which starts at frame
    // 1000, and the end must be at least column 501 to reach frame 2003.
    EXPECT_GE(int64_t(r.framesPerColumn) * r.requestedColumns.end, 2003);
    EXPECT_LE(int64_t(r.framesPerColumn) * r.requestedColumns.start, 1003);
}

TEST(FreqViewModelInput, SwitchingToTheCurrentModeOnlyLaysOutAgain)
{
    FreqViewModelInput r = spectrogramRequest(100, 100, 1000000);
    r.setRequestedTimeRange(FrameRange{0, 10000});
    r.markServed();
    // The return value tells whether the mode changed, not whether anything was done: the level
    // may still drop, but stays above 1.
    EXPECT_FALSE(r.setDisplayMode(2, 0));
    EXPECT_EQ(r.displayMode->getMode(), 2);
    EXPECT_GT(r.updateLevel, 1);

    EXPECT_TRUE(r.setDisplayMode(1, 5000));
    EXPECT_EQ(r.displayMode->getMode(), 1);
    EXPECT_EQ(r.columnCount, 1);
    EXPECT_EQ(r.framesPerColumn, r.windowLength);
    // Mode 1 shows a single column as wide as the window, the one that contains the given frame:
    // 5000 / 512 is column 9, so the range is 9 to 10.
    EXPECT_EQ(r.requestedColumns, (FrameRange{5000 / 512, 5000 / 512 + 1}));
    EXPECT_EQ(r.servedColumns, r.requestedColumns);
    EXPECT_LE(r.updateLevel, 1);
    EXPECT_TRUE(r.fullRecompute);

    // Back to the spectrogram: the remembered time range returns.
    r.setWidth(100);
    EXPECT_TRUE(r.setDisplayMode(2, 5000));
    EXPECT_EQ(r.columnCount, 100);
    // The 10000 frames set as the time range before the switch are spread over 100 pixels again,
    // which gives 100 frames per column.
    EXPECT_EQ(r.framesPerColumn, 100);
    EXPECT_EQ(r.requestedColumns, (FrameRange{0, 100}));
}

TEST(FreqViewModelInput, RecordingPreviewFollowsTheGrowthWithoutCommittingTheLength)
{
    FreqViewModelInput r = spectrogramRequest(100, 100, 5000);
    CountingSource source;
    source.length = 20000;
    const int end = r.previewRecordingLength(&source);
    // This comes to 19845, one more than the 19844 frames that are divided into recording columns
    // below.
    EXPECT_EQ(end, 20000 + 512 / 2 + 1 - 512 + 100); // overlapping windows: F < W
    EXPECT_EQ(r.fileLength, 5000);
    // The committed length still gives 48 columns while the recording already has 198; the two
    // ranges stay apart during the preview.
    EXPECT_EQ(r.fileColumns.end, (5000 + 100 + 256 - 512) / 100);
    EXPECT_EQ(r.recordingColumns.end, (20000 + 100 + 256 - 512) / 100);
    EXPECT_EQ(r.recordingSource, &source);
    EXPECT_LE(r.updateLevel, 2);
    // The synchronised cursor follow scrolled so the end is in view.
    EXPECT_GE(int64_t(r.framesPerColumn) * r.requestedColumns.end, end);
    // Committing ends the preview and drops the pointer to the source, which the request does not
    // own here.
    r.commitLayout();
    EXPECT_EQ(r.recordingSource, nullptr);

    FreqViewModelInput frozen = spectrogramRequest(100, 100, 5000);
    frozen.freezeRange();
    frozen.previewRecordingLength(&source);
    // A frozen range does not follow the growing end, yet the new length still has to lower the
    // level.
    EXPECT_EQ(frozen.requestedColumns, (FrameRange{0, 100}));
    EXPECT_EQ(frozen.updateLevel, 2); // the length changed
}

TEST(FreqViewModelInput, ReticuleStates)
{
    FreqViewModelInput r = spectrogramRequest(100, 100, 1000000);
    const auto& frozen = ReticuleSyncStates::FreqViewRangeFrozen::instance();
    const auto& sync = ReticuleSyncStates::SynchronizeReticule::instance();
    EXPECT_TRUE(sync.isSynchronized());
    EXPECT_FALSE(frozen.isSynchronized());
    EXPECT_TRUE(sync.isFramePlaced(r, 99999999));
    // The view covers frames 0 to 9999 with its end excluded, so 10000 is already outside; the
    // synchronised state accepts even a frame far beyond the view.
    EXPECT_TRUE(frozen.isFramePlaced(r, 9999));
    EXPECT_FALSE(frozen.isFramePlaced(r, 10000));
    r.setReticuleSync(1);
    EXPECT_EQ(r.reticuleState, &frozen);
    r.followState = 1;
    // In the frozen state following only resets the follow state and leaves the columns where they
    // are.
    r.followCursor(500000);
    EXPECT_EQ(r.followState, 0);
    EXPECT_EQ(r.requestedColumns, (FrameRange{0, 100}));
    r.setReticuleSync(7); // undefined values change nothing
    EXPECT_EQ(r.reticuleState, &frozen);
    r.setReticuleSync(0);
    r.followCursor(500000);
    EXPECT_EQ(r.followState, 2);
    // Frame 500000 is the start of column 5000, and the view is moved so that it ends there.
    EXPECT_EQ(r.requestedColumns, (FrameRange{4900, 5000}));
}

TEST(FreqViewModelInput, PageModeCursorFollowAndTheCursorColumnOffset)
{
    FreqViewModelInput r = spectrogramRequest(100, 100, 1000000);
    r.continuousScroll = false;
    r.followCursor(5000); // visible: nothing
    EXPECT_EQ(r.requestedColumns, (FrameRange{0, 100}));
    EXPECT_EQ(r.followState, 0);
    // Frame 25000 is in column 250, outside the 100 visible ones, so the view jumps in one step
    // and keeps its width.
    r.followCursor(25000);
    EXPECT_EQ(r.requestedColumns, (FrameRange{200, 300}));
    EXPECT_EQ(r.followState, 2);

    FreqViewModelInput c = spectrogramRequest(100, 100, 1000000);
    c.followState = 1;
    // Frame 5000 falls on column 50, the middle of the view, so the follow state of 1 is kept.
    const auto centred = c.cursorColumnOffset(5000);
    EXPECT_EQ(centred.first, 50);
    EXPECT_EQ(centred.second, 50);
    EXPECT_EQ(c.followState, 1);
    // Column 70 is away from the middle, so the follow state is reset and the frame is remembered
    // as given, not as rounded.
    const auto off = c.cursorColumnOffset(7049); // even width: rounded to column 70
    EXPECT_EQ(off.first, 70);
    EXPECT_EQ(c.followState, 0);
    EXPECT_EQ(c.lastFollowFrame, 7049);
}

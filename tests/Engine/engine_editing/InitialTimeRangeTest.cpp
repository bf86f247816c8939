// The first seconds on screen: a new document, an opened file and a file
// opened into a view that is already laid out show the option
// "initialTimeRangeSeconds" (the whole file when it is shorter), not the few
// milliseconds the spectrogram's columns covered before; a new size keeps it.
#include "SessionFixture.h"

using editing_test::fileFrames;
using editing_test::fileRate;
using editing_test::SessionTest;
using editing_test::viewColumns;
using editing_test::writeToneFile;

namespace
{
// The frames the spectrogram's columns cover.
FrameRange shownFrames(const FreqViewModelInput& input)
{
    return FrameRange{input.requestedColumns.start * input.framesPerColumn,
                      input.requestedColumns.end * input.framesPerColumn};
}

// Covers the wanted stretch up to the rounding to whole columns.
void expectShows(const FreqViewModelInput& input, int frames, const char* what)
{
    const FrameRange shown = shownFrames(input);
    EXPECT_EQ(shown.start, 0) << what;
    EXPECT_GE(shown.end, frames) << what;
    EXPECT_LE(shown.end, frames + input.framesPerColumn * 2) << what;
}
} // namespace

TEST_F(SessionTest, TheSpectrogramOpensOnTheInitialTimeRange)
{
    const int initial = options().initialTimeRangeSeconds * fileRate;
    ASSERT_GT(initial, fileFrames) << "the fixture file must be shorter than the initial range";
    // The fixture: opened before the first layout, shorter than the range.
    expectShows(input(), fileFrames, "a short file opened before the first layout");

    // A long file opened into the laid-out view: the first seconds.
    const std::string longPath = h->folder.filePath("long.wav").toStdString();
    ASSERT_TRUE(writeToneFile(longPath, 30 * fileRate));
    ASSERT_TRUE(session->openFile(longPath, nullptr));
    h->engine.updateViews();
    expectShows(input(), initial, "a 30 s file opened into a laid-out view");

    // A new size keeps what the view shows.
    session->initViews(1, viewColumns * 3, 64, 1, 1.0, 64, 64);
    h->engine.updateViews();
    expectShows(input(), initial, "after a new size");

    // A new, empty document (a recording's start): the initial range, so
    // that the take scrolls through that many seconds.
    session->reinitialize();
    h->engine.updateViews();
    expectShows(input(), initial, "a new document");
}

// A recording started with the program (/record) may take the recorder's
// first blocks in before the analysis window lays the new document out: the
// live take follows its cursor with every block, and that must not replace
// the initial range that waits for the layout with the take's first few
// milliseconds (the spectrogram then scrolled through 27 ms at one frame a
// column, and the analysis computed a whole screen of columns a frame).
TEST_F(SessionTest, ALiveTakeThatGrowsBeforeTheFirstLayoutShowsTheInitialTimeRange)
{
    const int initial = options().initialTimeRangeSeconds * fileRate;
    for (const int blocks : {1, 2, 8}) {
        const std::string what = std::to_string(blocks) + " blocks of 512 frames before the layout";
        FileSession* take = h->engine.createFileSession(false, nullptr);
        ASSERT_NE(take, nullptr);
        take->getTimeRulerEventManager()->setSynchronous(true);
        take->reinitialize();
        take->setLiveMode(true);
        for (int block = 1; block <= blocks; ++block) {
            take->growDuringRecording(512 * block);
            take->tick(true);
        }
        h->engine.updateViews();
        take->initViews(1, viewColumns, 64, 1, 1.0, 64, 64);
        take->tick(true);
        h->engine.updateViews();
        const FreqViewModelInput& in = *take->getFreqViewModelInput();
        EXPECT_EQ(in.framesPerColumn, FreqViewModelInput::roundToInt(double(initial) / viewColumns)) << what;
        expectShows(in, initial, what.c_str());
        take->setLiveMode(false);
        take->stopUpdateThreads();
    }
}

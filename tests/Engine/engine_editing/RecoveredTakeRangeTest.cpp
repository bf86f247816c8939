// A take brought back after a crash opens like any recording: the
// spectrogram shows the first "initialTimeRangeSeconds" (a shorter take at
// its left, as a recording's document shows it), not the few milliseconds
// its columns covered while the new document was empty, whether the window
// lays the document out before or after the take comes in.
#include "SessionFixture.h"

using editing_test::fileRate;
using editing_test::SessionTest;
using editing_test::viewColumns;
using editing_test::writeToneFile;

namespace
{
FrameRange recoveredTakeColumns(const FreqViewModelInput& input)
{
    return FrameRange{input.requestedColumns.start * input.framesPerColumn,
                      input.requestedColumns.end * input.framesPerColumn};
}
} // namespace

TEST_F(SessionTest, ARecoveredTakeShowsTheInitialTimeRange)
{
    const int initial = options().initialTimeRangeSeconds * fileRate;
    struct Case
    {
        const char* what;
        int frames;
        int shown;
    };
    const Case cases[] = {
        {"a take longer than the initial range", initial * 3, initial},
        {"a take shorter than the initial range", initial / 4, initial},
    };
    for (const bool laidOutFirst : {false, true}) {
        for (const Case& c : cases) {
            const std::string what = std::string(c.what) + (laidOutFirst ? ", laid out before" : ", laid out after");
            const std::string take =
                h->folder.filePath(QStringLiteral("left_%1.wav").arg(c.frames)).toStdString();
            ASSERT_TRUE(writeToneFile(take, c.frames)) << what;
            // The start-up makes an empty document, takes the recording in,
            // and the analysis window lays it out when it first paints; a
            // document laid out already takes it in as well.
            FileSession* empty = h->engine.createFileSession(laidOutFirst, nullptr);
            ASSERT_NE(empty, nullptr);
            empty->getTimeRulerEventManager()->setSynchronous(true);
            if (laidOutFirst) {
                empty->initViews(1, viewColumns, 64, 1, 1.0, 64, 64);
                h->engine.updateViews();
            }
            ASSERT_TRUE(empty->recoverRecording(take)) << what;
            h->engine.updateViews();
            if (!laidOutFirst)
                empty->initViews(1, viewColumns, 64, 1, 1.0, 64, 64);
            h->engine.updateViews();
            const FreqViewModelInput& in = *empty->getFreqViewModelInput();
            const FrameRange shown = recoveredTakeColumns(in);
            EXPECT_EQ(shown.start, 0) << what;
            EXPECT_GE(shown.end, c.shown) << what;
            EXPECT_LE(shown.end, c.shown + in.framesPerColumn * 2) << what;
            empty->stopUpdateThreads();
        }
    }
}

// A take brought back after a crash opens like any recording: the
// spectrogram shows the first "initialTimeRangeSeconds" of it (the whole take
// when it is shorter), not the few milliseconds its columns covered while the
// new document was empty.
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
        {"a take shorter than the initial range", initial / 4, initial / 4},
    };
    for (const Case& c : cases) {
        const std::string take = h->folder.filePath(QStringLiteral("left_%1.wav").arg(c.frames)).toStdString();
        ASSERT_TRUE(writeToneFile(take, c.frames)) << c.what;
        // The start-up makes an empty document, lays it out, and only then
        // takes the recording in.
        FileSession* empty = h->engine.createFileSession(true, nullptr);
        ASSERT_NE(empty, nullptr);
        empty->initViews(1, viewColumns, 64, 1, 1.0, 64, 64);
        empty->getTimeRulerEventManager()->setSynchronous(true);
        h->engine.updateViews();
        ASSERT_TRUE(empty->recoverRecording(take)) << c.what;
        h->engine.updateViews();
        const FreqViewModelInput& in = *empty->getFreqViewModelInput();
        const FrameRange shown = recoveredTakeColumns(in);
        EXPECT_EQ(shown.start, 0) << c.what;
        EXPECT_GE(shown.end, c.shown) << c.what;
        EXPECT_LE(shown.end, c.shown + in.framesPerColumn * 2) << c.what;
        empty->stopUpdateThreads();
    }
}

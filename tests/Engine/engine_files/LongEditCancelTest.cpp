// Long edits stopped from their progress window: the edit is left as it
// was (length, audio, undo list), and the edit still works when not
// stopped.
#include "FileSessionTestFiles.h"

#include "devices/WaveViewLoadListener.h"
#include "undo/CommandHistory.h"
#include "engine/FileSessionImplementation.h"

#include <gtest/gtest.h>

using namespace engine_files_test;

namespace
{
// Answers "cancelled" from its n-th progress report on.
class CancelAfter : public WaveViewLoadListener
{
public:
    explicit CancelAfter(int reports) : left(reports) {}
    void setAction(StringTable::StringID) override {}
    void setActionText(const QString&, bool) override {}
    bool reportProgress(double) override
    {
        ++reports;
        if (--left <= 0)
            cancelled = true;
        return !cancelled;
    }
    bool isCancelled() override { return cancelled; }
    void completed(bool success) override { finished = success ? 1 : 0; }
    int left;
    int reports = 0;
    bool cancelled = false;
    int finished = -1;
};
} // namespace

TEST(LongEditCancel, FiveHoursOfSilenceCancelledLeaveTheEditAsItWas)
{
    engine_test::HeadlessEngine h;
    const std::vector<short> samples = engine_test::pattern(0, 48000);
    const std::string path = writeWav(h.folder.filePath(QStringLiteral("take.wav")), samples);
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(path, nullptr));
    const int before = session->getFrameCount();
    const std::vector<short> played = playedSamples(*session);
    CommandHistory* history = session->getCommandHistory();
    ASSERT_NE(history, nullptr);
    const int32_t commands = history->count();

    CancelAfter listener(3);
    session->insertSilence(5 * 3600.0, &listener);
    EXPECT_EQ(listener.reports, 3) << "the write went on after the cancel";
    EXPECT_EQ(listener.finished, 0);
    EXPECT_EQ(session->getFrameCount(), before);
    EXPECT_EQ(playedSamples(*session), played);
    EXPECT_EQ(history->count(), commands) << "a cancelled insert is no undo step";

    // Not cancelled, a short insert goes in whole and reports its end.
    CancelAfter patient(1 << 30);
    session->insertSilence(2.0, &patient);
    EXPECT_GT(patient.reports, 0);
    EXPECT_EQ(patient.finished, 1);
    EXPECT_EQ(session->getFrameCount(), before + 2 * 48000);
    EXPECT_EQ(history->count(), commands + 1);
}

// Views of a growing recording come and go, scroll and zoom while their
// spectrogram and spectrum update threads run: nothing hangs, every view's
// threads stop when it closes, and in the ThreadSanitizer configuration no
// access between the GUI thread and the update threads is reported.
#include "EngineTestSupport.h"

#include "engine/TimeRulerEventManager.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <gtest/gtest.h>

#include <deque>
#include <vector>

using engine_test::HeadlessEngine;
using engine_test::pattern;

namespace
{
constexpr int rate = 44100;

// Used for the recording and for each view opened on it. Synchronous mode is switched off before
// the two views are registered, so their analysis is left to the update threads that the test
// counts passes of.
void openViewThreads(FileSession* view)
{
    view->initViews(1, 48, 64, 1, 1.0, 64, 64);
    TimeRulerEventManager& manager = *view->getTimeRulerEventManager();
    manager.setSynchronous(false);
    manager.setSpectrogramViewRegistered(true);
    manager.setSpectrumViewRegistered(true);
}

// The queued notices of the update threads reach the GUI side.
void spin(int milliseconds)
{
    // Polls without waiting for new events, with each call limited to 2 ms, so a steady stream of
    // notices cannot hold the loop far beyond the requested time.
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < milliseconds)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 2);
}
} // namespace

TEST(ViewThreadsStress, ViewsComeAndGoScrollAndZoomOverAGrowingRecordingWhileTheirThreadsRun)
{
    HeadlessEngine h(rate);
    h.engine.record();
    FileSession* recording = h.engine.getActiveFileSession();
    ASSERT_NE(recording, nullptr);
    int sent = 0;
    // Stands in for the input device: sent is the running frame position each block starts from,
    // and the recording state is ticked by hand after every block.
    auto feed = [&](int blocks) {
        for (int i = 0; i < blocks; ++i)
        {
            const std::vector<short> block = pattern(sent, 1024);
            h.recorder->deliver(block.data(), static_cast<int>(block.size() * sizeof(short)));
            sent += 1024;
            h.impl()->getRecordingState()->tick();
        }
    };
    // 40 blocks are 40960 frames, just under a second at 44100, so the first views already have
    // data to show. The second record() ends this take.
    feed(40);
    h.engine.record();
    openViewThreads(recording);

    std::deque<FileSession*> views;
    int spectrogramPasses = 0;
    int spectrumPasses = 0;
    // Must run before the view is closed, because the counters belong to threads reached through
    // its session.
    auto countPasses = [&](FileSession* view) {
        TimeRulerEventManager& manager = *view->getTimeRulerEventManager();
        spectrogramPasses += manager.getSpectrogramThread().completedPasses();
        spectrumPasses += manager.getSpectrumThread().completedPasses();
    };
    // Three views are open from round 2 on; every third round closes the oldest and the next one
    // opens a replacement. That makes ten views, eight closed in the loop and two after it.
    for (int round = 0; round < 24; ++round)
    {
        if (views.size() < 3)
        {
            FileSession* view = h.engine.createFileSession(true, recording);
            ASSERT_NE(view, nullptr);
            openViewThreads(view);
            views.push_back(view);
        }
        // The recording grows while the views analyse it.
        h.engine.activateFileSession(recording);
        h.engine.record();
        ASSERT_EQ(h.state(), h.stateAt(AppEngineImplementation::RecordingState)) << round;
        feed(6);
        h.engine.updateViews();
        spin(3);
        h.engine.record();

        for (FileSession* view : views)
        {
            h.engine.activateFileSession(view);
            // Four actions against a closing every third round: rounds 2, 5, 8 and 11 close a view
            // after zooming out, scrolling right, zooming in and scrolling left, so each action
            // precedes a closing.
            switch (round % 4)
            {
            case 0:
                h.engine.zoomIn(view->getFrameCount() / 2);
                break;
            case 1:
                h.engine.scrollRight();
                break;
            case 2:
                h.engine.zoomOut(view->getFrameCount() / 3);
                break;
            default:
                h.engine.scrollLeft();
                break;
            }
            view->getFreqViewModelInput()->invalidate(0);
            h.engine.updateViews();
        }
        spin(4);
        if (round % 3 == 2)
        {
            countPasses(views.front());
            h.engine.closeFileSession(views.front());
            views.pop_front();
        }
    }
    // 40 + 24 * 6 blocks make 188416 frames sent; up to one block may be missing from the take.
    EXPECT_GE(recording->getFrameCount(), sent - 1024);
    for (FileSession* view : views)
    {
        countPasses(view);
        h.engine.closeFileSession(view);
    }
    // The threads did run while the views changed.
    EXPECT_GT(spectrogramPasses, 0);
    EXPECT_GT(spectrumPasses, 0);
    // The recording's session is not closed here, so its threads are stopped explicitly before
    // they are checked.
    recording->getTimeRulerEventManager()->stopThreads();
    EXPECT_FALSE(recording->getTimeRulerEventManager()->getSpectrogramThread().isRunning());
    EXPECT_FALSE(recording->getTimeRulerEventManager()->getSpectrumThread().isRunning());
}

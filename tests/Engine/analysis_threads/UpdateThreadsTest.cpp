// The spectrogram and spectrum update threads over a generated signal:
// columns and spectra reach the GUI thread by queued signal, requests merge
// while the worker is busy, the spectrogram worker's bounded polling and
// its later hand-off, synchronous mode, stopping while busy, restarting,
// the spectrum worker ending without axis pixels, and destruction of
// waiting threads without a hang.
#include "support/SpinUntil.h"
#include "analysis/AnalysisSampleSource.h"
#include "analysis/ColumnSlot.h"
#include "analysis/EggHistoryUpdateThread.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FreqViewSpectrogramUpdateThread.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FreqViewSpectrumUpdateThread.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace
{
constexpr double rate = 44100.0;
constexpr int width = 20;
// Frames from one column to the next, as the expected ranges count them: columns 0 to 20 are
// frames 0 to 10240.
constexpr int F = 512;

class ToneSource : public AnalysisSampleSource
{
public:
    explicit ToneSource(int frames, double frequency = 1000.0) : data(size_t(frames))
    {
        for (int i = 0; i < frames; ++i)
            data[size_t(i)] = float(0.5 * std::sin(2.0 * M_PI * frequency * i / rate));
    }
    // Frames before the start or past the end read as 0, so an analysis window may overhang the
    // signal.
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Added in 64 bits, so a start near the 32-bit limit cannot overflow.
            const int64_t f = int64_t(start) + i;
            out[i] = (f >= 0 && f < int64_t(data.size())) ? data[size_t(f)] : 0.0f;
        }
    }
    std::vector<float> data;
};

// Pixels rise evenly from 0 to 10000 Hz, so with 64 pixels a tone of 1000 Hz falls at 6.4.
LinLogConverter linearAxis(int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 10000.0);
    axis.setPixelSize(pixels);
    return axis;
}

// Runs the event loop until the condition holds or the time is up.
// Records the notices; can hold the worker inside a notice.
class RecordingOwner : public FreqViewSpectrogramUpdateThread::Owner, public FreqViewSpectrumUpdateThread::Owner
{
public:
    void spectrogramUpdated(FrameRange frames) override
    {
        // The lock ends with this block because notice() takes the same mutex, which is not
        // recursive. The callback is tested before locking, so a test has to set it before the
        // first request, and it must not lock the mutex itself.
        if (passColumns) {
            std::lock_guard<std::mutex> lock(mutex);
            columnsPerNotice.push_back(passColumns());
        }
        notice(frames, spectrogramNotices);
    }
    void eggHistoryUpdated(FrameRange frames) override { notice(frames, eggNotices); }
    void spectrumUpdated() override { notice(FrameRange{}, spectrumNotices); }

    // Takes effect at the next notice: the worker then stays inside it until release(), or for
    // five seconds at most.
    void hold()
    {
        std::lock_guard<std::mutex> lock(mutex);
        holding = true;
    }
    void release()
    {
        std::lock_guard<std::mutex> lock(mutex);
        holding = false;
        changed.notify_all();
    }
    // The condition is evaluated with the mutex held, so it may read the counters directly but
    // must not call anything that locks the mutex. False means the condition still did not hold
    // when the time was up. The event loop does not run meanwhile, so queued signals are not
    // delivered here.
    bool waitUntil(const std::function<bool()>& condition, int milliseconds = 5000)
    {
        std::unique_lock<std::mutex> lock(mutex);
        return changed.wait_for(lock, std::chrono::milliseconds(milliseconds), condition);
    }

    std::mutex mutex;
    std::condition_variable changed;
    bool holding = false;
    // True while a worker is parked inside a notice; holding is the wish, this is the confirmation
    // that tests wait for.
    bool held = false;
    int spectrogramNotices = 0;
    int eggNotices = 0;
    int spectrumNotices = 0;
    FrameRange lastFrames;
    std::thread::id lastThread;
    // Asked on the worker thread at every spectrogram notice: the columns the
    // pass just computed (a later idle pass may compute none).
    std::function<int()> passColumns;
    std::vector<int> columnsPerNotice;

private:
    // Shared by the three notices; the counter is a reference to one of the members above, so it
    // is raised under the lock.
    void notice(FrameRange frames, int& counter)
    {
        std::unique_lock<std::mutex> lock(mutex);
        ++counter;
        lastFrames = frames;
        lastThread = std::this_thread::get_id();
        changed.notify_all();
        if (holding) {
            held = true;
            // A second wake-up, because a test may be waiting for held and not for the counter.
            changed.notify_all();
            // Waiting gives up the mutex, so the test can go on sending requests and reading
            // counters. The limit lets the worker finish even if a failed assertion skips
            // release().
            changed.wait_for(lock, std::chrono::seconds(5), [this] { return !holding; });
            held = false;
        }
    }
};

class SpectrogramThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Has to come first: the bin count is read from the analyzer for both the display geometry
        // and the request.
        analyzer.init(1024, 1024, 6, rate, 0.0);
        model.setSampleSource(&source);
        model.setAnalyzer(&analyzer);
        SpectrogramColumnExchange::Geometry g;
        g.columnPlaces = width;
        g.axisPixels = 64;
        g.binCount = analyzer.binCount;
        g.sampleRate = int(rate);
        model.setupDisplay(g, linearAxis(64), 0);
        model.setColumnOptions(true, false, false);

        request.setWindow(1024, analyzer.binCount);
        request.secondsPerFrame = 1.0 / rate;
        request.setDisplayMode(2, 0);
        request.setWidth(width);
        request.columnCount = width;
        request.setFileLength(int(source.data.size()));
        request.setColumnRange(FrameRange{0, width});
        request.commitLayout();
    }
    // What the update manager does each tick.
    void tick(FreqViewSpectrogramUpdateThread& thread)
    {
        // The layout is committed before the request is handed over, and the request is marked as
        // served only after that. Tests change the request and then call tick(), so these steps
        // stay in one order.
        request.commitLayout();
        thread.requestUpdate(request);
        request.markServed();
    }
    // For reading outside waitUntil(); called from one of its conditions it would lock the mutex
    // twice.
    int notices()
    {
        std::lock_guard<std::mutex> lock(owner.mutex);
        return owner.spectrogramNotices;
    }

    // The model and the threads get pointers to these members. The threads are locals of the test
    // bodies, so they are destroyed before the members they use.
    ToneSource source{44100};
    FrequencyAndPitchAnalyzer analyzer;
    FreqViewModelSpectrogram model;
    FreqViewModelInput request;
    RecordingOwner owner;
};
} // namespace

TEST_F(SpectrogramThreadTest, ColumnsReachTheGuiThreadByQueuedSignal)
{
    FreqViewSpectrogramUpdateThread thread(&owner, &model);
    std::vector<FrameRange> received;
    bool onGuiThread = false;
    QObject receiver;
    // The receiver lives on the GUI thread while the signal comes from the worker, so Qt queues
    // the call. It runs once the event loop turns, which is why spinUntil() does the waiting, and
    // the captured variables need no lock.
    QObject::connect(&thread, &FreqViewSpectrogramUpdateThread::columnsReady, &receiver, [&](FrameRange frames) {
        received.push_back(frames);
        onGuiThread = QThread::currentThread() == QCoreApplication::instance()->thread();
    });

    tick(thread);
    ASSERT_TRUE(spinUntil([&] { return !received.empty(); }));
    EXPECT_TRUE(onGuiThread);
    EXPECT_EQ(received.front(), (FrameRange{0, width * F}));
    EXPECT_NE(owner.lastThread, std::this_thread::get_id()); // the owner hears it on the worker

    // The columns are the analysis of the generated tone: the loudest output
    // is the tone's pixel in every column away from the file start.
    ColumnSlot& slot = model.getExchange().acquireRead();
    ASSERT_TRUE(slot.hasData());
    EXPECT_EQ(slot.visibleColumns, (FrameRange{0, width}));
    const int outputs = slot.binMap.getOutputCount();
    // 1000 / 10000 * 64 = 6.4 rounds to pixel 6; the check below allows one pixel to either side.
    const int tonePixel = int(std::lrint(1000.0 / 10000.0 * 64));
    for (int c = 2; c < width; ++c) {
        const float* column = model.getExchange().columnAddress(slot, c);
        ASSERT_NE(column, nullptr);
        const int loudest = int(std::max_element(column, column + outputs) - column);
        EXPECT_NEAR(loudest, tonePixel, 1) << "column " << c;
    }
    // Ends the read begun by acquireRead(); the slot is not touched after this.
    model.getExchange().releaseRead();
    EXPECT_TRUE(thread.stop());
}

TEST_F(SpectrogramThreadTest, ARequestWhileBusyIsMergedIntoOneMorePass)
{
    FreqViewSpectrogramUpdateThread thread(&owner, &model);
    owner.passColumns = [this] { return model.getLastPassColumns(); };
    // Set before the first request, so the first pass is certain to park in its notice. Both later
    // requests then arrive while the worker cannot start another pass.
    owner.hold();
    tick(thread);
    ASSERT_TRUE(owner.waitUntil([&] { return owner.held; }));

    // Level 2 (scroll by 3) then level 5 (cursor) while the worker is busy.
    request.scrollToFrames(FrameRange{3 * F, (3 + width) * F});
    tick(thread);
    request.setCursorFrame(5000);
    tick(thread);
    owner.release();

    // Also waits for held to clear, so the worker has left the notice it was parked in.
    ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrogramNotices >= 2 && !owner.held; }));
    // The scroll's range, frames 1536 to 11776, has to survive the cursor request that came after
    // it; merging must not let the later, lesser change replace the earlier one.
    EXPECT_EQ(owner.lastFrames, (FrameRange{3 * F, (3 + width) * F}));
    // Once the worker is joined nothing writes to the owner any more, so the lists below are read
    // without the lock.
    ASSERT_TRUE(thread.stop());
    // The merged pass computed the three scrolled-in columns, no more.
    ASSERT_GE(owner.columnsPerNotice.size(), 2u);
    // Columns 20, 21 and 22 are new; the other 17 of the visible range were already there from the
    // first pass.
    EXPECT_EQ(owner.columnsPerNotice[1], 3);
    EXPECT_EQ(owner.spectrogramNotices, thread.completedPasses());
}

TEST_F(SpectrogramThreadTest, PollsAtMost101TimesThenWaitsAndLaterHandsOverTheBatch)
{
    FreqViewSpectrogramUpdateThread thread(&owner, &model);
    // Short, so that the wait further down covers several retries.
    thread.setIdleRetryInterval(30);
    tick(thread);
    ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrogramNotices >= 1; }));
    // The GUI does not take the first batch, so the second one waits.
    request.scrollToFrames(FrameRange{3 * F, (3 + width) * F});
    tick(thread);

    QElapsedTimer timer;
    timer.start();
    // The time limit keeps a worker that stops polling early from hanging the test; the assertion
    // after the loop then reports the count it reached.
    while (thread.pollSleeps() < FreqViewSpectrogramUpdateThread::maximumPollPasses && timer.elapsed() < 5000)
        QThread::msleep(2);
    ASSERT_EQ(thread.pollSleeps(), FreqViewSpectrogramUpdateThread::maximumPollPasses);
    QThread::msleep(100); // several retry intervals: no further polling
    EXPECT_EQ(thread.pollSleeps(), FreqViewSpectrogramUpdateThread::maximumPollPasses);

    // The GUI takes the first batch; the waiting one follows without a request.
    SpectrogramColumnExchange& exchange = model.getExchange();
    // The first batch is still the one on offer, although a second has been computed: untaken
    // columns are not overwritten.
    EXPECT_EQ(exchange.acquireRead().visibleColumns, (FrameRange{0, width}));
    exchange.releaseRead();
    bool second = false;
    timer.restart();
    // No tick() is made here, so the batch for columns 3 to 23 can arrive only by the worker's own
    // retry.
    while (!second && timer.elapsed() < 5000) {
        ColumnSlot& slot = exchange.acquireRead();
        second = slot.hasData() && slot.visibleColumns == FrameRange{3, 3 + width};
        if (!second)
            QThread::msleep(2);
    }
    EXPECT_TRUE(second);
    EXPECT_TRUE(thread.stop());
}

TEST_F(SpectrogramThreadTest, SynchronousModeComputesBeforeTheRequestReturns)
{
    FreqViewSpectrogramUpdateThread thread(&owner, &model);
    thread.setSynchronous(true);
    tick(thread);
    // No waiting is needed: the notice was given before requestUpdate() returned, on the calling
    // thread, and no worker was started.
    EXPECT_EQ(notices(), 1);
    EXPECT_EQ(owner.lastThread, std::this_thread::get_id());
    EXPECT_FALSE(thread.isRunning());
    EXPECT_EQ(model.getLastPassColumns(), width);
}

TEST_F(SpectrogramThreadTest, StopJoinsABusyOrWaitingWorkerAndARequestRestartsIt)
{
    FreqViewSpectrogramUpdateThread never(&owner, &model);
    QElapsedTimer timer;
    timer.start();
    // A thread that was never started has nothing to join, so stop succeeds at once.
    EXPECT_TRUE(never.stop());
    EXPECT_LT(timer.elapsed(), 100);

    FreqViewSpectrogramUpdateThread thread(&owner, &model);
    owner.hold();
    tick(thread);
    ASSERT_TRUE(owner.waitUntil([&] { return owner.held; }));
    // Busy: a short limit is reported, not waited out.
    timer.restart();
    // The worker is parked in its notice and cannot end within 50 ms. The false result means it is
    // still running, so the thread has to be stopped again.
    EXPECT_FALSE(thread.stop(50));
    EXPECT_LT(timer.elapsed(), 1000);
    // The release has to come from another thread, since stop() blocks this one. The delay makes
    // it likely that stop() is already waiting when the worker is let go.
    std::thread releaser([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        owner.release();
    });
    EXPECT_TRUE(thread.stop());
    releaser.join();
    EXPECT_FALSE(thread.isRunning());

    // A stopped thread starts again on the next request.
    const int before = thread.completedPasses();
    request.invalidate(1);
    tick(thread);
    // The first notice came from the held pass, so a count of two shows that the restarted worker
    // has reported.
    ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrogramNotices >= 2; }));
    EXPECT_GT(thread.completedPasses(), before);
    // Waiting now; stop wakes and joins it quickly.
    QThread::msleep(20);
    timer.restart();
    EXPECT_TRUE(thread.stop());
    EXPECT_LT(timer.elapsed(), 1000);
}

TEST_F(SpectrogramThreadTest, DestroyingWaitingThreadsDoesNotHang)
{
    QElapsedTimer timer;
    {
        auto thread = std::make_unique<FreqViewSpectrogramUpdateThread>(&owner, &model);
        auto egg = std::make_unique<EggHistoryUpdateThread>(&owner, &model);
        tick(*thread);
        ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrogramNotices >= 1; }));
        request.invalidate(1);
        tick(*egg);
        ASSERT_TRUE(owner.waitUntil([&] { return owner.eggNotices >= 1; }));
        // The egg history pass is reported through its own notice and does not raise the
        // spectrogram count.
        EXPECT_EQ(owner.spectrogramNotices, 1);
        QThread::msleep(20);
        // Started just before the destructors, so the limit measures only how long ending the two
        // idle workers takes.
        timer.start();
        thread.reset();
        egg.reset();
    }
    EXPECT_LT(timer.elapsed(), 1000);
}

namespace
{
// SetUp leaves out setupDisplay() because one test needs the state without axis pixels; the others
// call it themselves before the first request.
class SpectrumThreadTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        analyzer.init(1024, 1024, 6, rate, 0.0);
        data.init(&source, &analyzer, nullptr, false, 0.1, 0.5);
    }
    ToneSource source{44100, 2000.0};
    FrequencyAnalyzer analyzer;
    FreqViewSpectrumData data;
    RecordingOwner owner;
};
} // namespace

TEST_F(SpectrumThreadTest, SpectrumReachesTheGuiThreadAndStopClearsTheFrame)
{
    data.setupDisplay(64, linearAxis(64), 0);
    FreqViewSpectrumUpdateThread thread(&owner, &data);
    int readySignals = 0;
    QObject receiver;
    QObject::connect(&thread, &FreqViewSpectrumUpdateThread::spectrumReady, &receiver, [&] { ++readySignals; });

    // Asks for the spectrum in the middle of the one-second signal, where the window lies fully
    // inside the tone.
    thread.requestUpdate(22050, int(source.data.size()), false);
    ASSERT_TRUE(spinUntil([&] { return readySignals >= 1; }));
    const SpectrumResult& result = data.acquireLatest();
    ASSERT_EQ(int(result.values.size()), analyzer.binCount);
    const int loudest = int(std::max_element(result.values.begin(), result.values.end()) - result.values.begin());
    // A bin is 44100 / 1024, about 43.07 Hz, wide. The tone falls at bin 46.4, so the loudest one,
    // 46, stands for about 1981 Hz; one bin of tolerance covers that rounding.
    EXPECT_NEAR(loudest * rate / 1024.0, 2000.0, rate / 1024.0);

    // Requests while waiting each cost one pass, for the latest frame.
    thread.requestUpdate(30000, int(source.data.size()), true);
    ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrumNotices >= 2; }));
    // The frame stays readable after its pass is done. Stopping sets it back to -1, the value a
    // thread that has had no request also shows.
    EXPECT_EQ(thread.getRequestedFrame(), 30000);
    QElapsedTimer timer;
    timer.start();
    EXPECT_TRUE(thread.stop());
    EXPECT_LT(timer.elapsed(), 1000);
    EXPECT_EQ(thread.getRequestedFrame(), -1);

    FreqViewSpectrumUpdateThread never(&owner, &data);
    EXPECT_TRUE(never.stop());
    EXPECT_EQ(never.getRequestedFrame(), -1);
}

TEST_F(SpectrumThreadTest, EndsByItselfWithoutAxisPixelsAndRestartsOnRequest)
{
    FreqViewSpectrumUpdateThread thread(&owner, &data);
    thread.requestUpdate(22050, int(source.data.size()), false);
    // With no axis pixels the worker leaves its loop instead of waiting for more requests, so it
    // finishes without a stop and without completing a pass.
    ASSERT_TRUE(spinUntil([&] { return thread.isFinished(); }));
    EXPECT_EQ(thread.completedPasses(), 0);

    data.setupDisplay(64, linearAxis(64), 0);
    // The same thread object starts again on this request; the pass count of 1 shows that the
    // earlier request added nothing.
    thread.requestUpdate(22050, int(source.data.size()), false);
    ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrumNotices >= 1; }));
    EXPECT_EQ(thread.completedPasses(), 1);
}

TEST_F(SpectrumThreadTest, DestroyingAWaitingThreadDoesNotHang)
{
    data.setupDisplay(64, linearAxis(64), 0);
    auto thread = std::make_unique<FreqViewSpectrumUpdateThread>(&owner, &data);
    thread->requestUpdate(1000, int(source.data.size()), false);
    ASSERT_TRUE(owner.waitUntil([&] { return owner.spectrumNotices >= 1; }));
    // Lets the worker settle into its wait, so the destructor has to wake it and join it.
    QThread::msleep(20);
    QElapsedTimer timer;
    timer.start();
    thread.reset();
    EXPECT_LT(timer.elapsed(), 1000);
}

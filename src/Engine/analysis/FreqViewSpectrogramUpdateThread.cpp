/*
 * Computes spectrogram columns on a worker thread, or on the caller's thread in synchronous mode.
 * requestUpdate merges a request into the shared copy and then computes it, wakes the active
 * worker or starts a new one; run merges the shared copy into its own and passes that to
 * computeOnce. The flags pending, stopRequested and workerActive change only under the mutex.
 * workerActive, not isRunning, decides between waking and starting, because the worker clears it
 * in its last locked section.
 */
#include "analysis/FreqViewSpectrogramUpdateThread.h"

#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "audio/InputLatencyTrace.h"
#include "foundation/Log.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

#include <algorithm>
#include <cstdint>

namespace
{
// A waiting worker re-checks its flags at least this often, so that no wait
// depends on a single wake arriving.
constexpr int waitSliceMs = 100;
} // namespace

FreqViewSpectrogramUpdateThread::Owner::~Owner() = default;

FreqViewSpectrogramUpdateThread::FreqViewSpectrogramUpdateThread(Owner* threadOwner, FreqViewModelSpectrogram* viewModel,
                                                                 QObject* parent)
    : QThread(parent), owner(threadOwner), model(viewModel)
{
    // columnsReady reaches the GUI thread through a queued connection, and Qt can store a
    // FrameRange for that only once the type is registered.
    FrameRange::registerMetaType();
}

FreqViewSpectrogramUpdateThread::~FreqViewSpectrogramUpdateThread()
{
    if (!stop()) {
        // The worker reads this object; it must end before the memory goes.
        Logger::logError("spectrogram update thread did not stop in time; waiting for it");
        wait();
    }
}

void FreqViewSpectrogramUpdateThread::setSynchronous(bool on)
{
    QMutexLocker lock(&mutex);
    synchronous = on;
}

bool FreqViewSpectrogramUpdateThread::isSynchronous() const
{
    QMutexLocker lock(&mutex);
    return synchronous;
}

void FreqViewSpectrogramUpdateThread::setIdleRetryInterval(int milliseconds)
{
    QMutexLocker lock(&mutex);
    // Kept at 1 or more, since -1 would make the retry deadline in run endless. A worker already
    // in its idle wait keeps the interval it read on entry.
    idleRetryMs = milliseconds > 0 ? milliseconds : 1;
}

void FreqViewSpectrogramUpdateThread::requestUpdate(const FreqViewModelInput& input)
{
    QMutexLocker lock(&mutex);
    request.mergeFrom(input);
    if (synchronous) {
        computeOnce(request);
        return;
    }
    // A worker that is no longer active has left its last locked section, so the wait below can
    // keep the mutex without blocking it.
    if (workerActive) {
        pending = true;
        wakeCondition.wakeOne();
        return;
    }
    // A worker that has decided to end may still be returning from run;
    // start() would do nothing while it is.
    if (isRunning() && !wait(QDeadlineTimer(defaultStopTimeoutMs))) {
        Logger::logError("spectrogram update thread did not end; request kept for the next start");
        return;
    }
    stopRequested = false;
    pending = false;
    workerActive = true;
    start(QThread::NormalPriority);
}

bool FreqViewSpectrogramUpdateThread::stop(int timeoutMs)
{
    if (!isRunning())
        return true;
    {
        QMutexLocker lock(&mutex);
        stopRequested = true;
        wakeCondition.wakeAll();
    }
    // Negative limits become 0, because a QDeadlineTimer of -1 would wait forever.
    if (wait(QDeadlineTimer(timeoutMs > 0 ? timeoutMs : 0)))
        return true;
    Logger::logWarning("spectrogram update thread did not stop within its time limit");
    return false;
}

bool FreqViewSpectrogramUpdateThread::computeOnce(FreqViewModelInput& input)
{
    if (!model)
        return false;
    FrequencyAndPitchAnalyzer* analyzer = model->getAnalyzer();
    if (analyzer) {
        QMutexLocker analyzerLock(&analyzer->getMutex());
        model->update(input, true);
    } else {
        model->update(input, true);
    }
    model->RangeModel::reset();
    input.markServed();
    const bool more = model->getExchange().post();
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    if (trace.enabled() && model->getNewestWindowEnd() >= 0)
        trace.columnsComputed(model->getNewestWindowEnd(), model->getNewestWindowLength(), InputLatencyTrace::nowNs());
    // Column indices times frames per column give frames: at 256 frames per column, columns 10 to
    // 30 become frames 2560 to 7680.
    const int64_t F = input.framesPerColumn;
    const FrameRange frames{static_cast<int32_t>(F * input.servedColumns.start),
                            static_cast<int32_t>(F * input.servedColumns.end)};
    ++passes;
    notifyOwner(frames);
    return more;
}

void FreqViewSpectrogramUpdateThread::notifyOwner(FrameRange frames)
{
    if (owner)
        owner->spectrogramUpdated(frames);
    emit columnsReady(frames);
}

void FreqViewSpectrogramUpdateThread::run()
{
    FreqViewModelInput local;
    {
        QMutexLocker lock(&mutex);
        if (stopRequested) {
            workerActive = false;
            return;
        }
    }
    int i = 0;
    for (;;) {
        bool stopNow = false;
        {
            QMutexLocker lock(&mutex);
            // Merging the shared request and marking it served happen under one lock, so a request
            // that arrives later stays there for the next pass.
            local.mergeFrom(request);
            request.markServed();
            stopNow = stopRequested;
            if (stopNow)
                workerActive = false;
        }
        if (stopNow)
            return;

        const bool more = computeOnce(local);

        QMutexLocker lock(&mutex);
        if (stopRequested) {
            workerActive = false;
            return;
        }
        // While columns keep waiting, i runs from 0 to 100, which gives 101 sleeps of 1 ms before
        // the idle wait. A pending request takes this branch whatever the count.
        if ((more && i < maximumPollPasses) || pending) {
            // Sleep without the mutex so that the GUI thread never waits
            // for the poll; a request during the sleep is merged next pass.
            lock.unlock();
            QThread::msleep(1);
            ++sleeps;
            lock.relock();
            ++i;
        } else {
            const int retry = idleRetryMs;
            // A deadline of -1 never expires and is used when no columns wait. With columns
            // waiting and a retry of 200 ms, the loop below waits about 100 ms twice, then leaves
            // to try the hand-off again.
            QDeadlineTimer retryAt(more ? retry : -1);
            bool retryHandOff = false;
            while (!pending && !stopRequested) {
                const int slice = more ? static_cast<int>(std::min<qint64>(waitSliceMs, std::max<qint64>(1, retryAt.remainingTime())))
                                       : waitSliceMs;
                wakeCondition.wait(&mutex, QDeadlineTimer(slice));
                if (more && retryAt.hasExpired()) {
                    retryHandOff = true;
                    break;
                }
            }
            // Only a request starts a new run of polls; a retry of the
            // hand-off keeps the count where it was.
            if (!retryHandOff)
                i = 0;
        }
        // Clearing the flag loses nothing: the request itself lies in the shared copy and is
        // merged at the top of the loop.
        pending = false;
        if (stopRequested) {
            workerActive = false;
            return;
        }
    }
}

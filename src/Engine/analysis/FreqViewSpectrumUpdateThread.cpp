/*
 * Computes spectra on a worker thread, keeping only the newest request. requestUpdate overwrites
 * the stored frame, length and averaging flag under the mutex, then wakes the active worker or
 * starts one; run copies the three values, computes and publishes through the data object,
 * notifies, and waits. The worker clears workerActive in its last locked section, so a request
 * finds either a worker that will still read it or one that has to be started again.
 */
#include "analysis/FreqViewSpectrumUpdateThread.h"

#include "analysis/FreqViewSpectrumData.h"
#include "foundation/Log.h"

#include <QDeadlineTimer>
#include <QMutexLocker>

namespace
{
constexpr int spectrumWaitSliceMs = 100;
} // namespace

FreqViewSpectrumUpdateThread::Owner::~Owner() = default;

FreqViewSpectrumUpdateThread::FreqViewSpectrumUpdateThread(Owner* threadOwner, FreqViewSpectrumData* spectrumData,
                                                           QObject* parent)
    : QThread(parent), owner(threadOwner), data(spectrumData)
{
}

FreqViewSpectrumUpdateThread::~FreqViewSpectrumUpdateThread()
{
    if (!stop()) {
        Logger::logError("spectrum update thread did not stop in time; waiting for it");
        wait();
    }
}

int32_t FreqViewSpectrumUpdateThread::getRequestedFrame() const
{
    QMutexLocker lock(&mutex);
    return requestedFrame;
}

void FreqViewSpectrumUpdateThread::requestUpdate(int frame, int length, bool average)
{
    QMutexLocker lock(&mutex);
    requestedFrame = frame;
    fileLength = length;
    averaged = average;
    if (workerActive) {
        pending = true;
        wakeCondition.wakeOne();
        return;
    }
    // A worker that ended by itself may still be returning from run.
    if (isRunning() && !wait(QDeadlineTimer(defaultStopTimeoutMs))) {
        Logger::logError("spectrum update thread did not end; request kept for the next start");
        return;
    }
    stopRequested = false;
    // The first pass reads the stored request anyway; a flag left set would only make the worker
    // compute it twice.
    pending = false;
    workerActive = true;
    start(QThread::NormalPriority);
}

bool FreqViewSpectrumUpdateThread::stop(int timeoutMs)
{
    bool finished = true;
    if (isRunning()) {
        {
            QMutexLocker lock(&mutex);
            stopRequested = true;
            wakeCondition.wakeAll();
        }
        // A limit of 0 or less only tests whether the worker has already ended.
        finished = wait(QDeadlineTimer(timeoutMs > 0 ? timeoutMs : 0));
        if (!finished)
            Logger::logWarning("spectrum update thread did not stop within its time limit");
    }
    QMutexLocker lock(&mutex);
    requestedFrame = -1;
    return finished;
}

void FreqViewSpectrumUpdateThread::run()
{
    {
        QMutexLocker lock(&mutex);
        if (stopRequested) {
            workerActive = false;
            return;
        }
    }
    for (;;) {
        int32_t frame = -1;
        int32_t length = 0;
        bool average = false;
        {
            QMutexLocker lock(&mutex);
            frame = requestedFrame;
            length = fileLength;
            average = averaged;
            // stop sets this flag before it stores -1 as the frame, so the test keeps that -1 from
            // being computed.
            if (stopRequested) {
                workerActive = false;
                return;
            }
        }
        if (!data || data->getBinMap().getPixelCount() <= 0) {
            // Nothing to draw on; end unless a request came in meanwhile,
            // which would otherwise be lost with the ending worker.
            QMutexLocker lock(&mutex);
            if (!pending || stopRequested) {
                workerActive = false;
                return;
            }
            // The next round reads the newer request; if there are still no pixels and nothing
            // more is pending, it ends the worker.
            pending = false;
            continue;
        }
        data->compute(frame, length, average);
        data->publish();
        ++passes;
        if (owner)
            owner->spectrumUpdated();
        emit spectrumReady();

        QMutexLocker lock(&mutex);
        // A request that arrived during the pass has already set pending, so the wait is skipped
        // and the next round takes its values.
        while (!pending && !stopRequested)
            wakeCondition.wait(&mutex, QDeadlineTimer(spectrumWaitSliceMs));
        pending = false;
        if (stopRequested) {
            workerActive = false;
            return;
        }
    }
}

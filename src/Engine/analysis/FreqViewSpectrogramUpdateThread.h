#pragma once
// The worker that computes a frequency view's spectrogram columns off the
// GUI thread. The view's update manager (the owner) hands it the view's
// request once per tick; the worker merges it into its own copy under the
// thread mutex, runs FreqViewModelSpectrogram::update under the analyzer's
// mutex, posts the model's write slot to the column exchange and tells the
// owner (on the worker thread) and the columnsReady signal (queued to
// receivers on the GUI thread) the frame range of the visible columns.
//
// While finished columns still wait for the GUI thread the worker polls
// every millisecond, at most 101 passes in a row, then waits on its
// condition until a request arrives; a waiting worker also retries the
// hand-off once per idle interval, so columns held back by a slow GUI
// still reach it. A new request while the worker computes sets `pending`
// and costs one further pass; requests merge, the lowest update level wins.
//
// Threads: requestUpdate, stop and setSynchronous on the GUI thread only.
// In synchronous mode a request is computed before requestUpdate returns,
// on the caller's thread, with the thread mutex held (then the analyzer's,
// then the exchange's). The worker path never holds the thread mutex while
// it takes the analyzer's. Every wait is bounded: condition waits run in
// slices, the 1 ms polls release the mutex, stop waits at most its time
// limit and reports a worker that did not finish. The destructor stops and
// joins the worker; it never throws.
#include "analysis/FreqViewModelInput.h"
#include "audio/FrameRange.h"

#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>

class FreqViewModelSpectrogram;

class FreqViewSpectrogramUpdateThread : public QThread
{
    Q_OBJECT

public:
    class Owner
    {
    public:
        virtual ~Owner();
        // Columns are ready; the frame range of the visible columns.
        virtual void spectrogramUpdated(FrameRange frames) = 0;
        virtual void eggHistoryUpdated(FrameRange frames) = 0;
    };

    static constexpr int maximumPollPasses = 101;
    static constexpr int defaultStopTimeoutMs = 10000;

    FreqViewSpectrogramUpdateThread(Owner* owner, FreqViewModelSpectrogram* model, QObject* parent = nullptr);
    ~FreqViewSpectrogramUpdateThread() override;

    void requestUpdate(const FreqViewModelInput& input);
    // Ends the worker and joins it; false when it did not finish within the
    // limit (it has been told to stop and ends after its current pass).
    bool stop(int timeoutMs = defaultStopTimeoutMs);
    void setSynchronous(bool on);
    bool isSynchronous() const;
    // The interval at which a waiting worker retries handing over columns
    // that still wait for the GUI thread.
    void setIdleRetryInterval(int milliseconds);

    // Diagnostics (any thread).
    int completedPasses() const { return passes.load(); }
    int pollSleeps() const { return sleeps.load(); }

signals:
    void columnsReady(FrameRange frames);

protected:
    void run() override;
    virtual void notifyOwner(FrameRange frames);
    Owner* getOwner() const { return owner; }

private:
    // One computation on the request; true when finished columns still
    // wait in the write slot.
    bool computeOnce(FreqViewModelInput& input);

    Owner* owner = nullptr;
    bool synchronous = false;
    mutable QMutex mutex;
    QWaitCondition wakeCondition;
    bool pending = false;
    bool stopRequested = false;
    // The worker has been started and has not yet decided to end (under mutex).
    bool workerActive = false;
    FreqViewModelInput request;
    FreqViewModelSpectrogram* model = nullptr;
    int idleRetryMs = 200;
    std::atomic<int> passes{0};
    std::atomic<int> sleeps{0};
};

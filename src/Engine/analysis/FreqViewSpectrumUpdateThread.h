#pragma once
// The worker that computes a frequency view's spectrum at one frame off the
// GUI thread: once per wake it takes the latest stored request (frame, file
// length, averaged), runs FreqViewSpectrumData::compute and publish (which
// take the analyzer's and the data's own locks, never the thread mutex),
// then tells the owner (on the worker thread) and the spectrumReady signal
// (queued to receivers on the GUI thread). Requests arriving during a
// computation collapse into one further pass. The worker ends by itself
// while the spectrum's frequency axis has no pixels; a later request starts
// it again.
//
// Threads: requestUpdate and stop on the GUI thread only. Waits are bounded
// as for the spectrogram thread: the condition is waited on in slices and
// stop waits at most its time limit. The destructor stops and joins the
// worker and never throws.
#include <QMutex>
#include <QThread>
#include <QWaitCondition>

#include <atomic>
#include <cstdint>

class FreqViewSpectrumData;

class FreqViewSpectrumUpdateThread : public QThread
{
    Q_OBJECT

public:
    class Owner
    {
    public:
        virtual ~Owner();
        // A new spectrum result has been published.
        virtual void spectrumUpdated() = 0;
    };

    static constexpr int defaultStopTimeoutMs = 10000;

    FreqViewSpectrumUpdateThread(Owner* owner, FreqViewSpectrumData* data, QObject* parent = nullptr);
    ~FreqViewSpectrumUpdateThread() override;

    void requestUpdate(int frame, int fileLength, bool averaged);
    // Ends and joins the worker (false when it did not finish within the
    // limit); the requested frame is -1 afterwards in every case.
    bool stop(int timeoutMs = defaultStopTimeoutMs);

    int32_t getRequestedFrame() const;
    // Diagnostics (any thread).
    int completedPasses() const { return passes.load(); }

signals:
    void spectrumReady();

protected:
    void run() override;

private:
    mutable QMutex mutex;
    QWaitCondition wakeCondition;
    bool pending = false;
    bool stopRequested = false;
    bool workerActive = false;
    Owner* owner = nullptr;
    int32_t requestedFrame = -1;
    int32_t fileLength = 0;
    bool averaged = false;
    FreqViewSpectrumData* data = nullptr;
    std::atomic<int> passes{0};
};

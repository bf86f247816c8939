#include "engine/FileSaveThread.h"

#include "devices/WaveViewLoadListener.h"
#include "engine/FileSaveJob.h"
#include "engine/FileSession.h"
#include "foundation/Log.h"

#include <QDeadlineTimer>
#include <QThread>

// Passes the writer's reports on and adds this save's own cancel.
class FileSaveThread::Relay : public WaveViewLoadListener
{
public:
    explicit Relay(WaveViewLoadListener* target) : target(target) {}

    void setAction(StringTable::StringID id) override
    {
        if (target)
            target->setAction(id);
    }
    void setActionText(const QString& text, bool indeterminate) override
    {
        if (target)
            target->setActionText(text, indeterminate);
    }
    bool reportProgress(double percent) override
    {
        const bool goOn = target ? target->reportProgress(percent) : true;
        return goOn && !cancelled.load();
    }
    bool isCancelled() override { return cancelled.load() || (target && target->isCancelled()); }
    // The save's end is told through `done`, on the GUI thread.
    void completed(bool) override {}

    std::atomic<bool> cancelled{false};

private:
    WaveViewLoadListener* target;
};

namespace
{
// A thread class of our own rather than QThread::create: its end and its
// destruction stay in code the thread checks of the tests can follow.
class WritingThread : public QThread
{
public:
    WritingThread(FileSaveJob* job, WaveViewLoadListener* listener) : job(job), listener(listener) {}

protected:
    void run() override { job->write(listener); }

private:
    FileSaveJob* job;
    WaveViewLoadListener* listener;
};
} // namespace

FileSaveThread::FileSaveThread(FileSession* session, const std::string& path, WaveViewLoadListener* listener,
                               QObject* parent)
    : QObject(parent), session(session), path(path), relay(std::make_unique<Relay>(listener))
{
}

FileSaveThread::~FileSaveThread()
{
    if (thread)
        endThread(true);
}

void FileSaveThread::start(Done whenDone)
{
    if (job || !session)
        return;
    done = std::move(whenDone);
    job = session->prepareSave(path);
    thread = std::make_unique<WritingThread>(job.get(), relay.get());
    thread->setObjectName(QStringLiteral("file save"));
    // Queued: the end is taken on the GUI thread, from its event loop.
    connect(thread.get(), &QThread::finished, this, &FileSaveThread::onThreadFinished, Qt::QueuedConnection);
    running = true;
    thread->start();
}

void FileSaveThread::cancel()
{
    relay->cancelled.store(true);
}

void FileSaveThread::onThreadFinished()
{
    if (!thread)
        return;
    const bool saved = endThread(false);
    running = false;
    if (done) {
        const Done tell = std::move(done);
        done = nullptr;
        tell(saved);
    }
}

bool FileSaveThread::endThread(bool cancelFirst)
{
    if (cancelFirst)
        cancel();
    if (!thread->wait(QDeadlineTimer(stopLimitMs))) {
        Logger::logError("The file save's writing thread did not stop in time; waiting for it");
        thread->wait();
    }
    thread.reset();
    const bool saved = session->finishSave(*job);
    job.reset();
    return saved;
}

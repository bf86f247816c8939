#include "audio/OffGuiThread.h"

#include "devices/WaveViewLoadListener.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QObject>
#include <QThread>
#include <QTimer>

#include <atomic>
#include <thread>

namespace
{
class Relay : public WaveViewLoadListener
{
public:
    Relay(WaveViewLoadListener* inner, QObject* context) : inner(inner), context(context) {}

    void setAction(StringTable::StringID id) override
    {
        post([this, id] { inner->setAction(id); });
    }
    void setActionText(const QString& text, bool indeterminate) override
    {
        post([this, text, indeterminate] { inner->setActionText(text, indeterminate); });
    }
    bool reportProgress(double percent) override
    {
        post([this, percent] {
            if (!inner->reportProgress(percent))
                cancelled.store(true);
        });
        return !cancelled.load();
    }
    bool isCancelled() override { return cancelled.load(); }
    void completed(bool success) override
    {
        post([this, success] { inner->completed(success); });
    }

    std::atomic<bool> cancelled{false};

private:
    template <typename Call>
    void post(Call call)
    {
        if (inner)
            QMetaObject::invokeMethod(context, std::move(call), Qt::QueuedConnection);
    }

    WaveViewLoadListener* inner;
    QObject* context;
};
} // namespace

bool OffGuiThread::run(WaveViewLoadListener* listener, const std::function<void(WaveViewLoadListener*)>& work)
{
    QCoreApplication* application = QCoreApplication::instance();
    if (!application || QThread::currentThread() != application->thread()) {
        work(listener);
        return !(listener && listener->isCancelled());
    }
    QObject context;
    Relay relay(listener, &context);
    QEventLoop loop;
    std::atomic<bool> done{false};
    std::thread worker([&] {
        work(&relay);
        done.store(true);
        // By name, not by a functor: the functor's slot object would be freed
        // on whichever thread drops it last, inside Qt, where the thread
        // checker cannot see the hand-over.
        QMetaObject::invokeMethod(&loop, "quit", Qt::QueuedConnection);
    });
    QTimer poll;
    poll.setInterval(15);
    QObject::connect(&poll, &QTimer::timeout, &context, [&] {
        if (listener && listener->isCancelled())
            relay.cancelled.store(true);
    });
    poll.start();
    while (!done.load()) {
        loop.exec();
        if (!done.load()) {
            // The event loops were told to end (the program is quitting):
            // the work stops at its next check, and is waited for.
            relay.cancelled.store(true);
            break;
        }
    }
    worker.join();
    poll.stop();
    // What the work reported last still reaches the caller's listener.
    QCoreApplication::sendPostedEvents(&context);
    return !relay.cancelled.load();
}

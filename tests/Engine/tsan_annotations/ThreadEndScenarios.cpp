#include "ThreadEndScenarios.h"

#include <QObject>
#include <QThread>

#include <atomic>
#include <cstring>
#include <thread>

namespace
{
// Written by a plain thread and then by the scenario's code inside ~QThread,
// with nothing to order the two: a race ThreadSanitizer must see. The flag
// is read relaxed, which orders nothing for it.
int shared = 0;
std::atomic<bool> written{false};

__attribute__((noinline)) void racingWrite(int value)
{
    shared = value;
}

class QuickThread : public QThread
{
protected:
    void run() override {}
};

class RacingChild : public QObject
{
public:
    using QObject::QObject;
    ~RacingChild() override { racingWrite(2); }
};

// The QThread started, ended and waited for, with the other thread's write
// done (but not ordered) before it is deleted.
void endThread(QThread* thread)
{
    thread->start();
    thread->wait();
    std::thread writer([] {
        racingWrite(1);
        written.store(true, std::memory_order_relaxed);
    });
    while (!written.load(std::memory_order_relaxed))
        std::this_thread::yield();
    delete thread;
    writer.join();
}
} // namespace

int runThreadEndScenario(const char* name)
{
    if (std::strcmp(name, "plain-end") == 0) {
        // Polled rather than waited for: once it answers finished, Qt has
        // woken the thread's waiters, and nothing that ThreadSanitizer sees
        // orders that wake before the destruction (a wait that blocks would).
        QuickThread* thread = new QuickThread;
        thread->start();
        while (!thread->isFinished())
            std::this_thread::yield();
        delete thread;
        return 0;
    }
    if (std::strcmp(name, "nested-end") == 0) {
        QuickThread* outer = new QuickThread;
        QuickThread* inner = new QuickThread;
        inner->setParent(outer);
        inner->start();
        outer->start();
        inner->wait();
        outer->wait();
        delete outer;
        return 0;
    }
    if (std::strcmp(name, "racing-destroyed-slot") == 0) {
        QuickThread* thread = new QuickThread;
        QObject::connect(thread, &QObject::destroyed, [] { racingWrite(2); });
        endThread(thread);
        return 0;
    }
    if (std::strcmp(name, "racing-child-destructor") == 0) {
        QuickThread* thread = new QuickThread;
        new RacingChild(thread);
        endThread(thread);
        return 0;
    }
    return 2;
}

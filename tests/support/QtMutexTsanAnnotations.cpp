// Linked into every test program of the ThreadSanitizer configuration
// (SONVELA_TSAN) only. Qt's QMutex locks and unlocks inside libQt5Core,
// which is not instrumented, so ThreadSanitizer would see no ordering
// between two threads that share data under a QMutex and report every such
// access as a race. These definitions take the place of Qt's own for the
// program: each tells ThreadSanitizer about the lock operation and then
// calls Qt's function. QWaitCondition::wait gives the mutex up and takes it
// again inside Qt, so it is announced the same way.
//
// A QThread reports its end (isFinished, isRunning, wait) under a mutex
// inside Qt as well. So that everything a thread's run() did is ordered
// before an answer "this thread has ended", the thread releases a sync
// object of its own (its QThread's address) when it emits finished, on the
// thread itself, right after run() has returned; the answer acquires that
// object. Only the thread that ended is ordered, nothing else.
//
// After finished, Qt's own end of the thread wakes its waiters on a wait
// condition inside the QThread's private data, which ~QThread destroys; the
// order of the two is kept by that invisible mutex. The base destructor of
// QThread (Qt's code only: our classes destroy their own members before it)
// therefore runs with memory accesses ignored.
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdio>
#include <cstdlib>

// In the runtime, not in its header: memory accesses of this thread ignored
// (synchronisation still seen) until the matching end.
extern "C" void __tsan_ignore_thread_begin();
extern "C" void __tsan_ignore_thread_end();

namespace
{
template <typename Function>
Function qtFunction(const char* mangledName)
{
    void* found = dlsym(RTLD_NEXT, mangledName);
    if (!found)
    {
        std::fprintf(stderr, "QtMutexTsanAnnotations: %s not found in Qt\n", mangledName);
        std::abort();
    }
    return reinterpret_cast<Function>(found);
}

unsigned creationFlags(const QMutex* mutex)
{
    return mutex->isRecursive() ? __tsan_mutex_write_reentrant : 0u;
}

const char* const endAnnouncedProperty = "sonvelaTsanEndAnnounced";

// The sync object a thread releases as it ends.
void acquireThreadEnd(const QThread* thread)
{
    __tsan_acquire(const_cast<QThread*>(thread));
}

void announceLocked(QMutex* mutex)
{
    const unsigned flags = creationFlags(mutex);
    __tsan_mutex_pre_lock(mutex, flags);
    __tsan_mutex_post_lock(mutex, flags, 0);
}

void announceUnlocked(QMutex* mutex)
{
    __tsan_mutex_pre_unlock(mutex, 0);
    __tsan_mutex_post_unlock(mutex, 0);
}
} // namespace

QMutex::~QMutex()
{
    static const auto destroy = qtFunction<void (*)(QMutex*)>("_ZN6QMutexD2Ev");
    __tsan_mutex_destroy(this, 0);
    destroy(this);
}

void QMutex::lock() QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qtLock = qtFunction<void (*)(QMutex*)>("_ZN6QMutex4lockEv");
    const unsigned flags = creationFlags(this);
    __tsan_mutex_pre_lock(this, flags);
    qtLock(this);
    __tsan_mutex_post_lock(this, flags, 0);
}

bool QMutex::tryLock(int timeout) QT_MUTEX_LOCK_NOEXCEPT
{
    static const auto qtTryLock = qtFunction<bool (*)(QMutex*, int)>("_ZN6QMutex7tryLockEi");
    const unsigned flags = creationFlags(this) | __tsan_mutex_try_lock;
    __tsan_mutex_pre_lock(this, flags);
    const bool locked = qtTryLock(this, timeout);
    __tsan_mutex_post_lock(this, locked ? flags : flags | __tsan_mutex_try_lock_failed, 0);
    return locked;
}

void QMutex::unlock() noexcept
{
    static const auto qtUnlock = qtFunction<void (*)(QMutex*)>("_ZN6QMutex6unlockEv");
    __tsan_mutex_pre_unlock(this, 0);
    qtUnlock(this);
    __tsan_mutex_post_unlock(this, 0);
}

bool QWaitCondition::wait(QMutex* lockedMutex, QDeadlineTimer deadline)
{
    static const auto qtWait =
        qtFunction<bool (*)(QWaitCondition*, QMutex*, QDeadlineTimer)>("_ZN14QWaitCondition4waitEP6QMutex14QDeadlineTimer");
    announceUnlocked(lockedMutex);
    const bool woken = qtWait(this, lockedMutex, deadline);
    announceLocked(lockedMutex);
    return woken;
}

bool QWaitCondition::wait(QMutex* lockedMutex, unsigned long time)
{
    static const auto qtWait =
        qtFunction<bool (*)(QWaitCondition*, QMutex*, unsigned long)>("_ZN14QWaitCondition4waitEP6QMutexm");
    announceUnlocked(lockedMutex);
    const bool woken = qtWait(this, lockedMutex, time);
    announceLocked(lockedMutex);
    return woken;
}

bool QThread::isFinished() const
{
    static const auto qtIsFinished = qtFunction<bool (*)(const QThread*)>("_ZNK7QThread10isFinishedEv");
    const bool finished = qtIsFinished(this);
    if (finished)
        acquireThreadEnd(this);
    return finished;
}

bool QThread::isRunning() const
{
    static const auto qtIsRunning = qtFunction<bool (*)(const QThread*)>("_ZNK7QThread9isRunningEv");
    const bool running = qtIsRunning(this);
    if (!running)
        acquireThreadEnd(this);
    return running;
}

bool QThread::wait(QDeadlineTimer deadline)
{
    static const auto qtWait = qtFunction<bool (*)(QThread*, QDeadlineTimer)>("_ZN7QThread4waitE14QDeadlineTimer");
    const bool ended = qtWait(this, deadline);
    if (ended)
        acquireThreadEnd(this);
    return ended;
}

bool QThread::wait(unsigned long time)
{
    static const auto qtWait = qtFunction<bool (*)(QThread*, unsigned long)>("_ZN7QThread4waitEm");
    const bool ended = qtWait(this, time);
    if (ended)
        acquireThreadEnd(this);
    return ended;
}

void QThread::start(Priority priority)
{
    static const auto qtStart = qtFunction<void (*)(QThread*, Priority)>("_ZN7QThread5startENS_8PriorityE");
    if (!property(endAnnouncedProperty).toBool())
    {
        setProperty(endAnnouncedProperty, true);
        // Runs on the thread itself, after run() has returned.
        QObject::connect(
            this, &QThread::finished, this, [this] { __tsan_release(this); }, Qt::DirectConnection);
    }
    qtStart(this, priority);
}

// QThread's destructor, base-object and complete-object forms, under their
// own symbol names: a C++ definition of ~QThread here would destroy the
// QObject base a second time after Qt's destructor has.
void qthreadBaseDestructor(QThread* thread) __asm__("_ZN7QThreadD2Ev");
void qthreadCompleteDestructor(QThread* thread) __asm__("_ZN7QThreadD1Ev");

namespace
{
using QThreadDestructor = void (*)(QThread*);

void destroyIgnoringAccesses(QThread* thread, QThreadDestructor destroy)
{
    __tsan_ignore_thread_begin();
    destroy(thread);
    __tsan_ignore_thread_end();
}
} // namespace

void qthreadBaseDestructor(QThread* thread)
{
    static const auto destroy = qtFunction<QThreadDestructor>("_ZN7QThreadD2Ev");
    destroyIgnoringAccesses(thread, destroy);
}

void qthreadCompleteDestructor(QThread* thread)
{
    static const auto destroy = qtFunction<QThreadDestructor>("_ZN7QThreadD1Ev");
    destroyIgnoringAccesses(thread, destroy);
}

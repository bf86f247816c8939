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
// condition inside the QThread's private data (QWaitCondition::wakeAll), and
// ~QThread destroys that wait condition with the private data; the order of
// the two is kept by a mutex inside Qt that ThreadSanitizer cannot see. That
// destruction alone runs with memory accesses ignored: from Qt's hook for a
// removed QObject (qtHookData, called by ~QObject of the QThread after its
// destroyed() signal, its connections and its child objects are gone, right
// before its private data is freed) to the end of the destructor. The
// destroyed() slots and the destructors of child objects, which may be our
// code, are checked as everywhere else.
#include <QDeadlineTimer>
#include <QMutex>
#include <QThread>
#include <QVariant>
#include <QWaitCondition>

#include <sanitizer/tsan_interface.h>

#include <dlfcn.h>

#include <cstdint>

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

// Qt's table of hooks (its private qhooks_p.h): entry 4 is called with
// every QObject in ~QObject after the children are deleted.
extern quintptr qtHookData[];

namespace
{
using QThreadDestructor = void (*)(QThread*);
using RemovedObjectHook = void (*)(QObject*);
constexpr int removeObjectHookIndex = 4;

// The QThread whose destructor runs on this thread, and whether the part
// that frees its private data has begun.
thread_local const QObject* destroyedThread = nullptr;
thread_local bool ignoringThreadEnd = false;
RemovedObjectHook previousRemovedObjectHook = nullptr;

void onObjectRemoved(QObject* object)
{
    if (previousRemovedObjectHook)
        previousRemovedObjectHook(object);
    if (object == destroyedThread && !ignoringThreadEnd) {
        ignoringThreadEnd = true;
        __tsan_ignore_thread_begin();
    }
}

// Installed as the program starts, before any thread of its own: every
// thread calls the hook, and none may see it being set.
const bool removedObjectHookInstalled = [] {
    previousRemovedObjectHook = reinterpret_cast<RemovedObjectHook>(qtHookData[removeObjectHookIndex]);
    qtHookData[removeObjectHookIndex] = reinterpret_cast<quintptr>(&onObjectRemoved);
    return true;
}();

void destroyIgnoringThreadEnd(QThread* thread, QThreadDestructor destroy)
{
    // A child object may be a QThread of its own, destroyed inside this one.
    const QObject* outerThread = destroyedThread;
    const bool outerIgnoring = ignoringThreadEnd;
    destroyedThread = thread;
    ignoringThreadEnd = false;
    destroy(thread);
    if (ignoringThreadEnd)
        __tsan_ignore_thread_end();
    destroyedThread = outerThread;
    ignoringThreadEnd = outerIgnoring;
}
} // namespace

void qthreadBaseDestructor(QThread* thread)
{
    static const auto destroy = qtFunction<QThreadDestructor>("_ZN7QThreadD2Ev");
    destroyIgnoringThreadEnd(thread, destroy);
}

void qthreadCompleteDestructor(QThread* thread)
{
    static const auto destroy = qtFunction<QThreadDestructor>("_ZN7QThreadD1Ev");
    destroyIgnoringThreadEnd(thread, destroy);
}

#include "CrashCatcher.h"

#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <new>
#include <dlfcn.h>
#include <execinfo.h>
#include <fcntl.h>
#include <pthread.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

// Sanitizer builds keep their own thread-start interceptor, which must see
// every thread start: there the program starts threads as they are.
#if defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer) || __has_feature(memory_sanitizer)
#define SONVELA_NO_THREAD_START_HOOK 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
#define SONVELA_NO_THREAD_START_HOOK 1
#endif

namespace CrashCatcher
{
const char reportHeader[] = "Sonvela crash report\n";

namespace
{
constexpr int crashSignals[] = {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT};
constexpr const char signalPrefix[] = "--crash-signal=";
constexpr int maximumFrames = 128;

// Set up before the handlers are installed and only read by them.
char* reportPathCopy = nullptr;
std::vector<char*> restartVector; // null-terminated; empty: no restart
char* signalSlot = nullptr;       // the three digits of "--crash-signal=NNN"
void* frames[maximumFrames];
volatile sig_atomic_t handling = 0;
std::vector<char> alternateStack;

size_t signalStackBytes()
{
    return static_cast<size_t>(SIGSTKSZ) * 4 + 65536;
}

// Every thread needs a signal stack of its own: without one, a stack
// overflow there cannot run the handler and the kernel ends the process
// with no report.
std::atomic<bool> threadStacksWanted{false};

#ifndef SONVELA_NO_THREAD_START_HOOK

// Owns the calling thread's signal stack from its start to its end.
class ThreadSignalStack
{
public:
    ThreadSignalStack()
    {
        void* memory = ::mmap(nullptr, signalStackBytes(), PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
        if (memory == MAP_FAILED)
            return;
        stack_t stack{};
        stack.ss_sp = memory;
        stack.ss_size = signalStackBytes();
        if (::sigaltstack(&stack, nullptr) != 0) {
            ::munmap(memory, signalStackBytes());
            return;
        }
        base = memory;
    }
    ~ThreadSignalStack()
    {
        if (!base)
            return;
        stack_t off{};
        off.ss_flags = SS_DISABLE;
        ::sigaltstack(&off, nullptr);
        ::munmap(base, signalStackBytes());
    }
    ThreadSignalStack(const ThreadSignalStack&) = delete;
    ThreadSignalStack& operator=(const ThreadSignalStack&) = delete;

private:
    void* base = nullptr;
};

struct ThreadStart
{
    void* (*routine)(void*);
    void* argument;
};

void* startWithSignalStack(void* raw)
{
    const ThreadStart start = *static_cast<ThreadStart*>(raw);
    delete static_cast<ThreadStart*>(raw);
    // thread_local: released at the thread's end also after pthread_exit.
    thread_local ThreadSignalStack stack;
    return start.routine(start.argument);
}
#endif

char* copyOf(const std::string& text)
{
    char* copy = new char[text.size() + 1];
    std::memcpy(copy, text.c_str(), text.size() + 1);
    return copy;
}

void writeAll(int fd, const char* text, size_t length)
{
    while (length > 0) {
        const ssize_t written = ::write(fd, text, length);
        if (written < 0 && errno == EINTR)
            continue;
        if (written <= 0)
            return;
        text += written;
        length -= static_cast<size_t>(written);
    }
}

void writeText(int fd, const char* text)
{
    writeAll(fd, text, std::strlen(text));
}

// Three decimal digits, no allocation.
void putDigits(char* slot, int value)
{
    slot[0] = static_cast<char>('0' + (value / 100) % 10);
    slot[1] = static_cast<char>('0' + (value / 10) % 10);
    slot[2] = static_cast<char>('0' + value % 10);
}

void onCrash(int signalNumber, siginfo_t*, void*)
{
    if (handling) // a fault inside the handler: give up at once
        ::_exit(128 + signalNumber);
    handling = 1;

    const int fd = ::open(reportPathCopy, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
    if (fd >= 0) {
        char digits[4] = {0, 0, 0, '\n'};
        putDigits(digits, signalNumber);
        writeText(fd, reportHeader);
        writeText(fd, "signal: ");
        writeAll(fd, digits, sizeof digits);
        writeText(fd, "backtrace:\n");
        const int count = ::backtrace(frames, maximumFrames);
        ::backtrace_symbols_fd(frames, count, fd);
        ::fsync(fd);
        ::close(fd);
    }
    if (!restartVector.empty()) {
        putDigits(signalSlot, signalNumber);
        ::execv(restartVector[0], restartVector.data());
    }
    ::_exit(128 + signalNumber);
}
} // namespace

bool preparePrivateFolder(const std::string& folder, std::string& why)
{
    if (::mkdir(folder.c_str(), 0700) != 0 && errno != EEXIST) {
        why = "cannot create " + folder + ": " + std::strerror(errno);
        return false;
    }
    struct stat status;
    if (::lstat(folder.c_str(), &status) != 0) {
        why = "cannot inspect " + folder + ": " + std::strerror(errno);
        return false;
    }
    if (!S_ISDIR(status.st_mode)) {
        why = folder + " is not a folder";
        return false;
    }
    if (status.st_uid != ::geteuid()) {
        why = folder + " belongs to another user";
        return false;
    }
    if ((status.st_mode & 077) != 0 && ::chmod(folder.c_str(), 0700) != 0) {
        why = "cannot make " + folder + " private: " + std::strerror(errno);
        return false;
    }
    return true;
}

bool install(const std::string& reportPath, const std::vector<std::string>& restart, std::string& why)
{
    // backtrace loads its unwinder on first use, which allocates: never in
    // the handler.
    void* warmUp[2];
    ::backtrace(warmUp, 2);

    threadStacksWanted = true;
    if (alternateStack.empty()) {
        alternateStack.resize(signalStackBytes());
        stack_t stack{};
        stack.ss_sp = alternateStack.data();
        stack.ss_size = alternateStack.size();
        if (::sigaltstack(&stack, nullptr) != 0) {
            why = std::string("sigaltstack: ") + std::strerror(errno);
            alternateStack.clear();
            return false;
        }
    }

    // Replaced while no handler can run: the old strings are kept (a few
    // bytes) rather than freed under a handler that may be starting.
    sigset_t all, previous;
    sigemptyset(&all);
    for (int signalNumber : crashSignals)
        sigaddset(&all, signalNumber);
    ::sigprocmask(SIG_BLOCK, &all, &previous);
    reportPathCopy = copyOf(reportPath);
    std::vector<char*> vector;
    signalSlot = nullptr;
    if (!restart.empty()) {
        for (const std::string& word : restart)
            vector.push_back(copyOf(word));
        vector.push_back(copyOf("--crash"));
        char* slotWord = copyOf(std::string(signalPrefix) + "000");
        signalSlot = slotWord + sizeof signalPrefix - 1;
        vector.push_back(slotWord);
        vector.push_back(nullptr);
    }
    restartVector.swap(vector);
    ::sigprocmask(SIG_SETMASK, &previous, nullptr);

    struct sigaction action{};
    action.sa_sigaction = onCrash;
    action.sa_flags = SA_SIGINFO | SA_ONSTACK;
    sigemptyset(&action.sa_mask);
    for (int signalNumber : crashSignals)
        sigaddset(&action.sa_mask, signalNumber);
    for (int signalNumber : crashSignals) {
        if (::sigaction(signalNumber, &action, nullptr) != 0) {
            why = std::string("sigaction: ") + std::strerror(errno);
            return false;
        }
    }
    return true;
}

void unblockCrashSignals()
{
    sigset_t crash;
    sigemptyset(&crash);
    for (int signalNumber : crashSignals)
        sigaddset(&crash, signalNumber);
    ::sigprocmask(SIG_UNBLOCK, &crash, nullptr);
}

int signalOfArgument(const char* argument)
{
    const size_t prefixLength = sizeof signalPrefix - 1;
    if (!argument || std::strncmp(argument, signalPrefix, prefixLength) != 0)
        return 0;
    const char* digits = argument + prefixLength;
    if (std::strlen(digits) != 3)
        return 0;
    int value = 0;
    for (int index = 0; index < 3; ++index) {
        if (digits[index] < '0' || digits[index] > '9')
            return 0;
        value = value * 10 + (digits[index] - '0');
    }
    return value >= 1 && value <= 64 ? value : 0;
}
} // namespace CrashCatcher

#ifndef SONVELA_NO_THREAD_START_HOOK
// Every thread of the process, the program's own and those of the libraries
// it uses, is started through here: the executable's definition comes before
// the C library's. With crash catching enabled a new thread gets its signal
// stack before it runs anything.
extern "C" int pthread_create(pthread_t* thread, const pthread_attr_t* attributes, void* (*routine)(void*),
                              void* argument)
{
    using Create = int (*)(pthread_t*, const pthread_attr_t*, void* (*)(void*), void*);
    static const Create create = reinterpret_cast<Create>(::dlsym(RTLD_NEXT, "pthread_create"));
    if (!create)
        return EAGAIN;
    if (!CrashCatcher::threadStacksWanted.load(std::memory_order_relaxed))
        return create(thread, attributes, routine, argument);
    auto* start = new (std::nothrow) CrashCatcher::ThreadStart{routine, argument};
    if (!start)
        return create(thread, attributes, routine, argument);
    const int result = create(thread, attributes, CrashCatcher::startWithSignalStack, start);
    if (result != 0)
        delete start;
    return result;
}
#endif

// Started by the crash tests. A first run enables crash catching over the
// folder in CRASH_HELPER_FOLDER and then crashes as CRASH_HELPER_KIND says
// ("thread-overflow": a stack overflow in a thread started afterwards).
// The run its handler restarts ("--crash ...") writes its arguments and its
// blocked signal mask to CRASH_HELPER_OUT and ends as the program does:
// with 128 + the crashed run's signal.
#include "crash/CrashCatcher.h"
#include "crash/CrashReporter.h"

#include <QFile>
#include <QString>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace
{
volatile bool keepGoing = true;

int recurse(int depth)
{
    if (!keepGoing)
        return depth;
    volatile char ballast[4096];
    ballast[0] = static_cast<char>(depth);
    return recurse(depth + 1) + ballast[0];
}

QByteArray blockedMask()
{
    QFile status("/proc/self/status");
    if (!status.open(QIODevice::ReadOnly))
        return QByteArray();
    for (const QByteArray& line : status.readAll().split('\n'))
        if (line.startsWith("SigBlk:"))
            return line.mid(7).trimmed();
    return QByteArray();
}
} // namespace

int main(int argc, char** argv)
{
    if (argc > 1 && std::strcmp(argv[1], "--crash") == 0) {
        CrashCatcher::unblockCrashSignals();
        QFile out(QString::fromLocal8Bit(qgetenv("CRASH_HELPER_OUT")));
        if (!out.open(QIODevice::WriteOnly))
            return 2;
        for (int index = 0; index < argc; ++index)
            out.write(QByteArray(argv[index]) + "\n");
        out.write("SigBlk: " + blockedMask() + "\n");
        out.close();
        const int signalNumber = argc > 2 ? CrashCatcher::signalOfArgument(argv[2]) : 0;
        return signalNumber ? 128 + signalNumber : 0;
    }

    char self[4096] = {0};
    const ssize_t length = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0)
        return 2;
    CrashReporter reporter(QString::fromLocal8Bit(qgetenv("CRASH_HELPER_FOLDER")));
    QString error;
    if (!reporter.enable({QString::fromLocal8Bit(self)}, error)) {
        std::fprintf(stderr, "%s\n", error.toLocal8Bit().constData());
        return 3;
    }
    const QByteArray kind = qgetenv("CRASH_HELPER_KIND");
    if (kind == "segv") {
        volatile int* nowhere = nullptr;
        *nowhere = 1;
    } else if (kind == "abort") {
        std::abort();
    } else if (kind == "overflow") {
        return recurse(0);
    } else if (kind == "thread-overflow") {
        int depth = 0;
        std::thread worker([&depth] { depth = recurse(0); });
        worker.join();
        return depth;
    } else if (kind == "fpe") {
        std::raise(SIGFPE);
    } else if (kind == "bus") {
        std::raise(SIGBUS);
    } else if (kind == "ill") {
        std::raise(SIGILL);
    }
    return 4;
}

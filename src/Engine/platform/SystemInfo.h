#pragma once
// The two reports that record in the log on which machine, operating system,
// screens and graphics driver the program runs.
//
// logSystemInfo: called once per run by application start-up after the
// settings files have loaded. logOpenGLInfo: called once per process by the
// first frequency-view painter that has set up its OpenGL resources, with its
// context current; without a current context it logs one error line and
// nothing else. Each report is one multi-line text handed to the log as a
// single message at level Message, so a threshold below Message suppresses it
// whole.
//
// The machine description (the part a system profiler gives elsewhere) is
// read directly from /etc/os-release, uname, /proc/cpuinfo and /proc/meminfo,
// each read bounded; no child process is started. What cannot be read is left
// out. The write* functions build report pieces from explicit inputs so that
// they can be checked without a particular machine.
//
// Threads: GUI thread (screens, OpenGL context). The hardware-address cache
// of getMacAddress is written without a lock; its users run on the GUI thread.
#include <QByteArray>
#include <QNetworkInterface>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <QRect>
#include <QSize>
#include <QSurfaceFormat>

#include <functional>
#include <vector>

class QTextStream;
class QHostAddress;

class SystemInfo
{
public:
    // What the screen block says about one screen.
    struct ScreenDescription
    {
        QString name;
        double devicePixelRatio = 1.0;
        double logicalDpiX = 0.0;
        double logicalDpiY = 0.0;
        double physicalDpiX = 0.0;
        double physicalDpiY = 0.0;
        QSizeF physicalSizeMm;
        QSize virtualSize;
        QSize availableSize;
        QSize size;
        double refreshRate = 0.0;
        QRect geometry;
    };

    // The machine facts that stand in for a system profiler's output.
    struct MachineSources
    {
        QByteArray osRelease;
        QString kernelName;
        QString kernelRelease;
        QString kernelVersion;
        QString machine;
        QByteArray cpuInfo;
        QByteArray memInfo;
    };

    static SystemInfo& getInstance();

    // Builds and logs the system report.
    void logSystemInfo();
    // Builds and logs the OpenGL report of the current context.
    static void logOpenGLInfo();

    // The report texts, as they are logged.
    static QString systemReport();
    // False (text untouched) when no OpenGL context is current.
    static bool openGLReport(QString& text);

    // The machine description of this machine (see MachineSources).
    static void writeSystemProfile(QTextStream& stream);
    // The same from given sources; nothing is written for empty sources.
    static void writeMachineDescription(QTextStream& stream, const MachineSources& sources);
    // The DPI line and one block per screen of the running application (no
    // screens without a QGuiApplication).
    static void writeScreenInfo(QTextStream& stream);
    static void writeScreenInfo(QTextStream& stream, int dpiX, int dpiY,
                                const std::vector<ScreenDescription>& screens);
    static void writeSurfaceFormat(QTextStream& stream, const QSurfaceFormat& format);

    static MachineSources readMachineSources();
    static std::vector<ScreenDescription> describeScreens();

    // Upper bounds on what is read of each machine file.
    static constexpr qint64 maxProcFileBytes = 1024 * 1024;

private:
    SystemInfo() = default;
};

// Runs the program with the arguments (no shell), waits up to 5 s for it to
// start and 5 s to finish, and on success puts its standard output (UTF-8, up
// to the first NUL byte, at most 4 MiB) into output and answers true whatever
// its exit code; otherwise false with output empty. A child still running is
// killed. Blocks the calling thread.
bool runProcess(const QString& program, const QStringList& arguments, QString& output);

// The hardware address of the first up interface of type Wi-Fi, else
// Ethernet, else any; "no-mac-addr" when none has one. A found address is
// cached for the run; a failed lookup is tried again next time.
QString getMacAddress();
// The lookup behind getMacAddress over an explicit cache: when the cache is
// empty, asks hardwareAddressOfType for types 8 (Wi-Fi), 3 (Ethernet) and 0
// (any) in turn, the answer being the hardware address of the first suitable
// interface of that type or empty when there is none; keeps the first
// non-empty answer in the cache.
QString lookUpMacAddress(QString& cache, const std::function<QString(int type)>& hardwareAddressOfType);
// The first valid, up interface of the type (0 = any), or an invalid one.
QNetworkInterface findNetworkInterface(int type);
// The hardware address of the interface holding the address, or empty.
QString macAddressOf(const QHostAddress& address);

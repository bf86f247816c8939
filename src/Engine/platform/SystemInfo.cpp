/*
 * Builds the system report and the OpenGL report as complete strings and hands each to the log in
 * one call. The system report gathers its machine facts into a plain struct first and formats them
 * afterwards, so reading and writing stay separate; screens are handled the same way. Empty facts
 * drop their lines from the machine description. The rest runs child processes with time limits
 * and looks up network hardware addresses, where a found address is kept in a static cache that
 * the system report also uses.
 */
#include "platform/SystemInfo.h"

#include "display/CDPI.h"
#include "foundation/Log.h"
#include "platform/OperatingSystemInfo.h"

#include <QFile>
#include <QGuiApplication>
#include <QHostAddress>
#include <QOpenGLContext>
#include <QOpenGLFunctions>
#include <QProcess>
#include <QScreen>
#include <QSysInfo>
#include <QTextStream>

#include <sndfile.h>
#include <sys/utsname.h>

#include <cmath>

namespace
{
constexpr int processWaitMs = 5000;
constexpr qint64 maxProcessOutputBytes = 4 * 1024 * 1024;
constexpr int libraryVersionBufferSize = 128;

QByteArray readBounded(const QString& path, qint64 limit)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    // /proc files report size 0, so read until the end or the limit.
    QByteArray content;
    while (content.size() < limit) {
        // A chunk is never larger than the room left, so the content cannot pass the limit. A read
        // error looks like the end of the file and keeps what was read so far.
        const QByteArray chunk = file.read(std::min<qint64>(64 * 1024, limit - content.size()));
        if (chunk.isEmpty())
            break;
        content.append(chunk);
    }
    return content;
}

// The value after the first "key<blanks>:" line of a /proc file, trimmed.
QString procValue(const QByteArray& content, const QByteArray& key)
{
    // The first match wins. In /proc/cpuinfo, which repeats its block for each logical processor,
    // this gives the model of the first one.
    for (const QByteArray& line : content.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            return QString::fromUtf8(line.mid(colon + 1).trimmed()).simplified().left(256);
    }
    return QString();
}

// Counts the lines with exactly this key, whatever their value: "processor : 0" and "processor :
// 1" give 2.
int countProcKey(const QByteArray& content, const QByteArray& key)
{
    int count = 0;
    for (const QByteArray& line : content.split('\n')) {
        const int colon = line.indexOf(':');
        if (colon > 0 && line.left(colon).trimmed() == key)
            ++count;
    }
    return count;
}

QString shownText(const QString& text)
{
    return text.simplified().left(256);
}

const char* profileName(QSurfaceFormat::OpenGLContextProfile profile)
{
    switch (profile) {
    case QSurfaceFormat::NoProfile:
        return "none";
    case QSurfaceFormat::CoreProfile:
        return "core";
    case QSurfaceFormat::CompatibilityProfile:
        return "compatibility";
    }
    // Reached only for a value that is none of the enumerators; the caller then leaves out the
    // profile line.
    return nullptr;
}

const char* renderableTypeName(QSurfaceFormat::RenderableType type)
{
    switch (type) {
    case QSurfaceFormat::DefaultRenderableType:
        return "default";
    case QSurfaceFormat::OpenGL:
        return "OpenGL";
    case QSurfaceFormat::OpenGLES:
        return "OpenGL ES";
    default:
        return nullptr;
    }
}

QString glString(QOpenGLFunctions& gl, GLenum name)
{
    // glGetString returns null on an error, for example a name the context does not know, and that
    // becomes an empty text.
    const GLubyte* text = gl.glGetString(name);
    return text ? QString::fromLatin1(reinterpret_cast<const char*>(text)) : QString();
}

void logReport(const QString& text)
{
    // The byte array needs a name here so that the pointer taken from it stays valid during the
    // call.
    const QByteArray utf8 = text.toUtf8();
    Logger::logMessage(utf8.constData());
}
} // namespace

SystemInfo& SystemInfo::getInstance()
{
    // Constructed on the first call; the language makes that initialisation happen once even with
    // several threads.
    static SystemInfo instance;
    return instance;
}

void SystemInfo::logSystemInfo()
{
    logReport(systemReport());
}

QString SystemInfo::systemReport()
{
    QString text;
    QTextStream stream(&text);
    stream << "System Info:" << Qt::endl;
    stream << "Running on " << QSysInfo::prettyProductName() << Qt::endl;
    stream << "Version: " << QSysInfo::productVersion() << Qt::endl;
    stream << "test:" << operatingSystemVersionText() << Qt::endl;
    writeSystemProfile(stream);
    stream << "Kernel type: " << QSysInfo::kernelType() << ' ' << QSysInfo::kernelVersion() << Qt::endl;
    stream << "CPU (build / current): " << QSysInfo::buildCpuArchitecture() << " / "
           << QSysInfo::currentCpuArchitecture() << Qt::endl;
    stream << "buildAbi: " << QSysInfo::buildAbi() << Qt::endl;
    stream << Qt::endl;
    char version[libraryVersionBufferSize] = {};
    // This command needs no open sound file, hence the null handle. The zeroed buffer reads as an
    // empty version if nothing is written, and the next line guarantees a terminator even when the
    // buffer is filled completely.
    sf_command(nullptr, SFC_GET_LIB_VERSION, version, sizeof version);
    version[sizeof version - 1] = '\0';
    stream << "libsndfile version: " << QString::fromUtf8(version) << Qt::endl;
    stream << "M1: " << getMacAddress() << Qt::endl;
    stream << "User: " << QString::fromLocal8Bit(qgetenv("USER")) << Qt::endl;
    writeScreenInfo(stream);
    stream.flush();
    return text;
}

void SystemInfo::logOpenGLInfo()
{
    QString text;
    if (!openGLReport(text)) {
        Logger::logError("no valid GL context available for SystemInfo::logOpenGLInfo");
        return;
    }
    logReport(text);
}

bool SystemInfo::openGLReport(QString& text)
{
    // A context is current per thread, so one that is current on another thread is not found here.
    QOpenGLContext* context = QOpenGLContext::currentContext();
    if (!context)
        return false;
    QOpenGLFunctions* gl = context->functions();
    // Starts at 0 so that the report shows a defined number if the query sets nothing.
    GLint maxTextureSize = 0;
    gl->glGetIntegerv(GL_MAX_TEXTURE_SIZE, &maxTextureSize);

    // The report grows in a local string and is assigned to the caller's text only at the end.
    QString report;
    QTextStream stream(&report);
    stream << "*** Context information ***" << Qt::endl;
    stream << "Vendor: " << glString(*gl, GL_VENDOR) << Qt::endl;
    stream << "Renderer: " << glString(*gl, GL_RENDERER) << Qt::endl;
    stream << "OpenGL version: " << glString(*gl, GL_VERSION) << Qt::endl;
    stream << "GLSL version: " << glString(*gl, GL_SHADING_LANGUAGE_VERSION) << Qt::endl;
    stream << "Max Texture Size: " << maxTextureSize << Qt::endl;
    stream << "\n*** QSurfaceFormat from context ***" << Qt::endl;
    writeSurfaceFormat(stream, context->format());
    stream << "\n*** Qt build information ***" << Qt::endl;
    const char* moduleType = "Desktop";
    switch (QOpenGLContext::openGLModuleType()) {
    case QOpenGLContext::LibGL:
        moduleType = "Desktop";
        break;
    case QOpenGLContext::LibGLES:
        moduleType = "GLES 2";
        break;
    }
    stream << "Qt OpenGL configuration: " << moduleType << Qt::endl;
    stream.flush();
    text = report;
    return true;
}

void SystemInfo::writeSystemProfile(QTextStream& stream)
{
    writeMachineDescription(stream, readMachineSources());
}

SystemInfo::MachineSources SystemInfo::readMachineSources()
{
    MachineSources sources;
    sources.osRelease = readOsReleaseFile();
    struct utsname system;
    // If uname fails, the four kernel fields stay empty and the kernel line is left out of the
    // description.
    if (uname(&system) == 0) {
        sources.kernelName = QString::fromUtf8(system.sysname);
        sources.kernelRelease = QString::fromUtf8(system.release);
        sources.kernelVersion = QString::fromUtf8(system.version);
        sources.machine = QString::fromUtf8(system.machine);
    }
    sources.cpuInfo = readBounded(QStringLiteral("/proc/cpuinfo"), maxProcFileBytes);
    sources.memInfo = readBounded(QStringLiteral("/proc/meminfo"), maxProcFileBytes);
    return sources;
}

void SystemInfo::writeMachineDescription(QTextStream& stream, const MachineSources& sources)
{
    const QString distribution = osReleaseDescription(sources.osRelease);
    if (!distribution.isEmpty())
        stream << "Operating system: " << distribution << Qt::endl;
    // Joining four empty fields still gives three blanks. The simplifying in shownText reduces
    // them to nothing, which the emptiness test below relies on; it also closes the gap left by a
    // single missing field.
    const QString kernel = shownText(QStringList({sources.kernelName, sources.kernelRelease,
                                                  sources.kernelVersion, sources.machine})
                                         .join(QLatin1Char(' ')));
    if (!kernel.isEmpty())
        stream << "Kernel: " << kernel << Qt::endl;

    const QString model = procValue(sources.cpuInfo, "model name");
    const int processors = countProcKey(sources.cpuInfo, "processor");
    // Either fact is enough for the line. Four processor entries without a model name give
    // "Processor: unknown (4 logical processors)", and a model without entries is written without
    // the count.
    if (!model.isEmpty() || processors > 0) {
        stream << "Processor: " << (model.isEmpty() ? QStringLiteral("unknown") : model);
        if (processors > 0)
            stream << " (" << processors << " logical processors)";
        stream << Qt::endl;
    }
    // The value is copied with its unit, as in "16318412 kB"; a key that is absent gives no line.
    for (const char* key : {"MemTotal", "MemAvailable", "SwapTotal"}) {
        const QString value = procValue(sources.memInfo, key);
        if (!value.isEmpty())
            stream << "Memory " << key << ": " << value << Qt::endl;
    }
}

std::vector<SystemInfo::ScreenDescription> SystemInfo::describeScreens()
{
    std::vector<ScreenDescription> screens;
    // The cast gives null both when there is no application object and when it is a console
    // application, so screens are asked for only when a GUI application exists.
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return screens;
    for (QScreen* screen : QGuiApplication::screens()) {
        if (!screen)
            continue;
        ScreenDescription d;
        d.name = screen->name();
        d.devicePixelRatio = screen->devicePixelRatio();
        d.logicalDpiX = screen->logicalDotsPerInchX();
        d.logicalDpiY = screen->logicalDotsPerInchY();
        d.physicalDpiX = screen->physicalDotsPerInchX();
        d.physicalDpiY = screen->physicalDotsPerInchY();
        d.physicalSizeMm = screen->physicalSize();
        d.virtualSize = screen->virtualSize();
        d.availableSize = screen->availableSize();
        d.size = screen->size();
        d.refreshRate = screen->refreshRate();
        d.geometry = screen->geometry();
        screens.push_back(d);
    }
    return screens;
}

void SystemInfo::writeScreenInfo(QTextStream& stream)
{
    const CDPI& dpi = CDPI::getInstance();
    // Only this overload touches the running application; the formatting happens in the other one,
    // from plain values.
    writeScreenInfo(stream, dpi.getDpiX(), dpi.getDpiY(), describeScreens());
}

void SystemInfo::writeScreenInfo(QTextStream& stream, int dpiX, int dpiY,
                                 const std::vector<ScreenDescription>& screens)
{
    stream << "DpiX: " << dpiX << "   DpiY: " << dpiY << Qt::endl;
    stream << Qt::endl << "Enumerating Screens:" << Qt::endl;
    int number = 1;
    for (const ScreenDescription& s : screens) {
        const double widthMm = s.physicalSizeMm.width();
        const double heightMm = s.physicalSizeMm.height();
        // Pythagoras in millimetres, then 25.4 mm to the inch: a screen of 400 by 300 mm has a
        // diagonal of 500 mm, written as 19.685in.
        const double diagonal = std::sqrt(widthMm * widthMm + heightMm * heightMm) / 25.4;
        stream << "Screen " << number++ << ": " << s.name << Qt::endl;
        stream << "devicePixelRatio  :  " << s.devicePixelRatio << Qt::endl;
        stream << "logicalDotsPerInch:  " << s.logicalDpiX << "*" << s.logicalDpiY << Qt::endl;
        stream << "physicalDotsPerInch: " << s.physicalDpiX << "*" << s.physicalDpiY << Qt::endl;
        stream << "physicalSize:        " << widthMm << "*" << heightMm << "mm  Diagonal: " << diagonal
               << "in" << Qt::endl;
        // The figure labelled logicalSize is the size of the virtual desktop the screen belongs
        // to, so with several screens it can be larger than the screen's own size two lines
        // further down.
        stream << "logicalSize:         " << s.virtualSize.width() << "*" << s.virtualSize.height()
               << Qt::endl;
        stream << "availableSize:       " << s.availableSize.width() << "*" << s.availableSize.height()
               << Qt::endl;
        stream << "logical resolution:  " << s.size.width() << "*" << s.size.height() << Qt::endl;
        // Derived from size and density, not read from the screen: 508 mm is 20 inches, and at 96
        // dots per inch that gives 1920. Rounded input can make the result fractional.
        stream << "physical resolution: " << widthMm / 25.4 * s.physicalDpiX << "*"
               << heightMm / 25.4 * s.physicalDpiY << Qt::endl;
        stream << "refresh rate:        " << s.refreshRate << Qt::endl;
        stream << "geometry:            " << s.geometry.x() << "," << s.geometry.y() << ","
               << s.geometry.width() << "," << s.geometry.height() << Qt::endl;
        stream << Qt::endl;
    }
    stream << Qt::endl;
}

void SystemInfo::writeSurfaceFormat(QTextStream& stream, const QSurfaceFormat& format)
{
    stream << "OpenGL version: " << format.majorVersion() << "." << format.minorVersion() << Qt::endl;
    if (const char* profile = profileName(format.profile()))
        stream << "Profile: " << profile << Qt::endl;
    // The label is written even when no option is set, so the line may end right after it.
    stream << "Options: ";
    if (format.testOption(QSurfaceFormat::DeprecatedFunctions))
        stream << "deprecated functions (not forward compatible) ";
    if (format.testOption(QSurfaceFormat::DebugContext))
        stream << "debug context ";
    if (format.testOption(QSurfaceFormat::StereoBuffers))
        stream << "stereo buffers ";
    // "force version 110 shaders" has no option bit and is never set.
    stream << Qt::endl;
    if (const char* type = renderableTypeName(format.renderableType()))
        stream << "Renderable type: " << type << Qt::endl;
    stream << "Depth buffer size:   " << format.depthBufferSize() << Qt::endl;
    stream << "Stencil buffer size: " << format.stencilBufferSize() << Qt::endl;
    stream << "Samples:             " << format.samples() << Qt::endl;
    stream << "Red buffer size:     " << format.redBufferSize() << Qt::endl;
    stream << "Green buffer size:   " << format.greenBufferSize() << Qt::endl;
    stream << "Blue buffer size:    " << format.blueBufferSize() << Qt::endl;
    stream << "Alpha buffer size:   " << format.alphaBufferSize() << Qt::endl;
    stream << "Swap interval:       " << format.swapInterval() << Qt::endl;
}

bool runProcess(const QString& program, const QStringList& arguments, QString& output)
{
    // Cleared before anything can fail, so that a failed run never leaves an earlier result in the
    // caller's string.
    output.clear();
    QProcess process;
    process.start(program, arguments, QIODevice::ReadWrite);
    // The two waits run one after the other, each with its own limit. A program that cannot be
    // started fails in the first wait, and one that runs too long fails in the second.
    if (!process.waitForStarted(processWaitMs) || !process.waitForFinished(processWaitMs)) {
        process.kill();
        // Waiting after the kill lets the child end before the process object is destroyed. This
        // adds up to 5 s, so a call can block for about 15 s in the worst case.
        process.waitForFinished(processWaitMs);
        return false;
    }
    // Reads standard output only, as the channels are not merged; error output does not reach the
    // result.
    QByteArray bytes = process.read(maxProcessOutputBytes);
    // Everything from the first NUL byte on is cut: the bytes "ab", NUL, "cd" give "ab".
    const int nul = bytes.indexOf('\0');
    if (nul >= 0)
        bytes.truncate(nul);
    output = QString::fromUtf8(bytes);
    return true;
}

QString lookUpMacAddress(QString& cache, const std::function<QString(int type)>& hardwareAddressOfType)
{
    if (!cache.isEmpty())
        return cache;
    // The order is the preference, and the loop stops at the first hit, so a Wi-Fi address wins
    // over an Ethernet one. The final 0 accepts whatever type is left.
    for (const int type : {int(QNetworkInterface::Wifi), int(QNetworkInterface::Ethernet), 0}) {
        const QString address = hardwareAddressOfType(type);
        if (!address.isEmpty()) {
            cache = address;
            break;
        }
    }
    // The placeholder is returned but not stored. Storing it would make the cache non-empty and
    // end all later attempts.
    return cache.isEmpty() ? QStringLiteral("no-mac-addr") : cache;
}

QString getMacAddress()
{
    static QString cache;
    return lookUpMacAddress(cache, [](int type) {
        // Only one interface is examined per type. If it has no hardware address, the empty answer
        // moves the lookup on to the next type, not to the next interface of the same type.
        const QNetworkInterface found = findNetworkInterface(type);
        return found.isValid() ? found.hardwareAddress() : QString();
    });
}

QNetworkInterface findNetworkInterface(int type)
{
    // The result depends on the order in which Qt lists the interfaces, because the first match is
    // returned.
    for (const QNetworkInterface& candidate : QNetworkInterface::allInterfaces()) {
        if (candidate.isValid() && candidate.flags().testFlag(QNetworkInterface::IsUp)
            && (type == 0 || int(candidate.type()) == type))
            return candidate;
    }
    return QNetworkInterface();
}

QString macAddressOf(const QHostAddress& address)
{
    for (const QNetworkInterface& candidate : QNetworkInterface::allInterfaces()) {
        if (!candidate.isValid())
            continue;
        // An interface can hold several addresses, IPv4 and IPv6 among them, so each entry is
        // compared. Unlike findNetworkInterface, this does not require the interface to be up.
        for (const QNetworkAddressEntry& entry : candidate.addressEntries()) {
            if (entry.ip() == address)
                return candidate.hardwareAddress();
        }
    }
    return QString();
}

// The system report: its lines in order, the machine description read from
// given os-release, uname, cpuinfo and meminfo contents, the screen block
// (no screens, a zero physical size), the surface-format lines, the
// hardware-address cache, the child-process runner, and that each report
// reaches the log as one message.
#include "platform/SystemInfo.h"

#include "foundation/Log.h"

#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <gtest/gtest.h>

namespace
{
// Gives a report writer a stream over a string and returns what it wrote, so the tests can compare
// whole texts. The flush comes before the return because the stream itself lives until after the
// result is formed.
template <typename Writer>
QString written(Writer writer)
{
    QString text;
    QTextStream stream(&text);
    writer(stream);
    stream.flush();
    return text;
}

QString readLog(const QString& path)
{
    QFile file(path);
    // ASSERT cannot be used in a function that returns a value, so a file that does not open is
    // recorded as a failure and reads as empty text.
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// Opens the log into a fresh file for one test and closes it afterwards.
class ScopedTestLog
{
public:
    // The log is one object for the whole process, so two of these must not be alive at once; the
    // tests give each its own block.
    explicit ScopedTestLog(int level)
    {
        path = dir.filePath("test.log");
        Logger::Log::getInstance().open(path.toUtf8().constData(), level, true);
    }
    // The destructor's body runs before dir is destroyed, so the log is switched away from the
    // file before its folder is deleted.
    ~ScopedTestLog() { Logger::Log::getInstance().open("", 0, false); }
    QString text() const { return readLog(path); }

private:
    QTemporaryDir dir;
    QString path;
};
} // namespace

TEST(SystemInfoTest, ReportLinesInOrder)
{
    const QStringList lines = SystemInfo::systemReport().split('\n');
    ASSERT_GE(lines.size(), 12);
    EXPECT_EQ(lines[0], "System Info:");
    EXPECT_TRUE(lines[1].startsWith("Running on "));
    EXPECT_TRUE(lines[2].startsWith("Version: "));
    EXPECT_TRUE(lines[3].startsWith("test:") && !lines[3].startsWith("test: ")) << lines[3].toStdString();
    // The machine description above this line has a length that depends on the machine, so the
    // line is searched for and the following ones are counted from it. indexOf gives -1 when
    // nothing matches, which the next check refuses as well.
    const int kernelLine = lines.indexOf(QRegExp("Kernel type: .*"));
    ASSERT_GT(kernelLine, 3);
    EXPECT_TRUE(lines[kernelLine + 1].startsWith("CPU (build / current): "));
    EXPECT_TRUE(lines[kernelLine + 2].startsWith("buildAbi: "));
    EXPECT_EQ(lines[kernelLine + 3], "");
    EXPECT_TRUE(lines[kernelLine + 4].startsWith("libsndfile version: libsndfile-"))
        << lines[kernelLine + 4].toStdString();
    EXPECT_TRUE(lines[kernelLine + 5].startsWith("M1: "));
    EXPECT_EQ(lines[kernelLine + 6], "User: " + QString::fromLocal8Bit(qgetenv("USER")));
    // No QGuiApplication in this program: the block has no screens.
    EXPECT_EQ(lines[kernelLine + 7], "DpiX: 96   DpiY: 96");
    EXPECT_TRUE(lines.contains("Enumerating Screens:"));
    // The machine description of this machine sits between "test:" and the kernel line.
    EXPECT_TRUE(lines.mid(4, kernelLine - 4).join('\n').contains("Kernel: Linux"));
}

TEST(SystemInfoTest, MachineDescriptionFromSources)
{
    SystemInfo::MachineSources sources;
    sources.osRelease = "NAME=Debian\nPRETTY_NAME=\"Debian GNU/Linux 12 (bookworm)\"\n";
    sources.kernelName = "Linux";
    sources.kernelRelease = "6.1.0-18-amd64";
    // The line break has to become a space, as the kernel takes one line of the report.
    sources.kernelVersion = "#1 SMP\nPREEMPT";
    sources.machine = "x86_64";
    // Two processor entries with the same model make one line with a count of 2, not two lines.
    sources.cpuInfo = "processor\t: 0\nmodel name\t: Example CPU @ 3.0GHz\n\n"
                      "processor\t: 1\nmodel name\t: Example CPU @ 3.0GHz\n";
    // MemFree is there to show that it is left out; the run of blanks before a figure shrinks to
    // one.
    sources.memInfo = "MemTotal:       24576000 kB\nMemFree:  1 kB\nMemAvailable:   20000000 kB\n";
    const QString text
        = written([&](QTextStream& s) { SystemInfo::writeMachineDescription(s, sources); });
    EXPECT_EQ(text, "Operating system: Debian GNU/Linux 12 (bookworm)\n"
                    "Kernel: Linux 6.1.0-18-amd64 #1 SMP PREEMPT x86_64\n"
                    "Processor: Example CPU @ 3.0GHz (2 logical processors)\n"
                    "Memory MemTotal: 24576000 kB\n"
                    "Memory MemAvailable: 20000000 kB\n");

    // Nothing readable: nothing written.
    EXPECT_EQ(written([&](QTextStream& s) { SystemInfo::writeMachineDescription(s, {}); }), "");
}

TEST(SystemInfoTest, ScreenBlock)
{
    EXPECT_EQ(written([](QTextStream& s) { SystemInfo::writeScreenInfo(s, 96, 97, {}); }),
              "DpiX: 96   DpiY: 97\n\nEnumerating Screens:\n\n");

    // The sizes differ from field to field, so that two swapped fields show up in the text.
    SystemInfo::ScreenDescription zeroSize;
    zeroSize.name = "VIRTUAL1";
    zeroSize.devicePixelRatio = 1.5;
    zeroSize.logicalDpiX = zeroSize.logicalDpiY = 96;
    zeroSize.physicalDpiX = 101.6;
    zeroSize.physicalDpiY = 101.6;
    // A zero physical size must give a diagonal and a physical resolution of 0.
    zeroSize.physicalSizeMm = QSizeF(0, 0);
    zeroSize.virtualSize = QSize(3840, 1080);
    zeroSize.availableSize = QSize(1920, 1050);
    zeroSize.size = QSize(1920, 1080);
    zeroSize.refreshRate = 59.94;
    zeroSize.geometry = QRect(1920, 0, 1920, 1080);
    SystemInfo::ScreenDescription measured = zeroSize;
    measured.name = "HDMI-1";
    // The diagonal of 300 by 400 mm is 500 mm, and 500 / 25.4 gives 19.685 inches. 101.6 dots per
    // inch are 4 dots per mm, so the physical resolution is 1200 by 1600.
    measured.physicalSizeMm = QSizeF(300, 400);
    const QString text
        = written([&](QTextStream& s) { SystemInfo::writeScreenInfo(s, 96, 96, {zeroSize, measured}); });
    EXPECT_EQ(text, "DpiX: 96   DpiY: 96\n\nEnumerating Screens:\n"
                    "Screen 1: VIRTUAL1\n"
                    "devicePixelRatio  :  1.5\n"
                    "logicalDotsPerInch:  96*96\n"
                    "physicalDotsPerInch: 101.6*101.6\n"
                    "physicalSize:        0*0mm  Diagonal: 0in\n"
                    "logicalSize:         3840*1080\n"
                    "availableSize:       1920*1050\n"
                    "logical resolution:  1920*1080\n"
                    "physical resolution: 0*0\n"
                    "refresh rate:        59.94\n"
                    "geometry:            1920,0,1920,1080\n"
                    "\n"
                    "Screen 2: HDMI-1\n"
                    "devicePixelRatio  :  1.5\n"
                    "logicalDotsPerInch:  96*96\n"
                    "physicalDotsPerInch: 101.6*101.6\n"
                    "physicalSize:        300*400mm  Diagonal: 19.685in\n"
                    "logicalSize:         3840*1080\n"
                    "availableSize:       1920*1050\n"
                    "logical resolution:  1920*1080\n"
                    "physical resolution: 1200*1600\n"
                    "refresh rate:        59.94\n"
                    "geometry:            1920,0,1920,1080\n"
                    "\n\n");
}

TEST(SystemInfoTest, SurfaceFormatLines)
{
    QSurfaceFormat format;
    format.setVersion(3, 3);
    format.setProfile(QSurfaceFormat::CoreProfile);
    format.setOption(QSurfaceFormat::DebugContext);
    format.setRenderableType(QSurfaceFormat::OpenVG);
    format.setDepthBufferSize(24);
    format.setStencilBufferSize(8);
    format.setSamples(4);
    format.setRedBufferSize(8);
    format.setGreenBufferSize(8);
    format.setBlueBufferSize(8);
    format.setAlphaBufferSize(0);
    format.setSwapInterval(1);
    EXPECT_EQ(written([&](QTextStream& s) { SystemInfo::writeSurfaceFormat(s, format); }),
              "OpenGL version: 3.3\n"
              "Profile: core\n"
              "Options: debug context \n"
              "Depth buffer size:   24\n"
              "Stencil buffer size: 8\n"
              "Samples:             4\n"
              "Red buffer size:     8\n"
              "Green buffer size:   8\n"
              "Blue buffer size:    8\n"
              "Alpha buffer size:   0\n"
              "Swap interval:       1\n")
        << "an OpenVG renderable type has no line of its own";

    // A format whose profile was not set reports "none". Single lines are searched for here,
    // because the buffer sizes are left at Qt's defaults.
    QSurfaceFormat plain;
    plain.setRenderableType(QSurfaceFormat::OpenGLES);
    // Each option is followed by a blank, so the two stand on one line with a blank before the
    // line break.
    plain.setOptions(QSurfaceFormat::DeprecatedFunctions | QSurfaceFormat::StereoBuffers);
    const QString text = written([&](QTextStream& s) { SystemInfo::writeSurfaceFormat(s, plain); });
    EXPECT_TRUE(text.contains("Profile: none\n"));
    EXPECT_TRUE(text.contains("Options: deprecated functions (not forward compatible) stereo buffers \n"));
    EXPECT_TRUE(text.contains("Renderable type: OpenGL ES\n"));
}

TEST(SystemInfoTest, HardwareAddressIsCachedOnlyWhenFound)
{
    QString cache;
    QStringList asked;
    QString answer;
    // Stands in for the system's query: it notes the type asked for and has an answer for type 0
    // alone, the last of the three tried.
    const auto lookUp = [&](int type) {
        asked << QString::number(type);
        return type == 0 ? answer : QString();
    };
    // With no address found a fixed text is returned, but the cache stays empty, so the next call
    // asks again.
    EXPECT_EQ(lookUpMacAddress(cache, lookUp), "no-mac-addr");
    EXPECT_EQ(asked, QStringList({"8", "3", "0"}));
    EXPECT_TRUE(cache.isEmpty());

    answer = "AA:BB:CC:00:11:22";
    asked.clear();
    EXPECT_EQ(lookUpMacAddress(cache, lookUp), answer);
    EXPECT_EQ(asked.size(), 3) << "an empty answer must be looked up again";
    // A different answer shows where the result comes from: with a filled cache lookUp is not
    // called at all.
    answer = "changed";
    asked.clear();
    EXPECT_EQ(lookUpMacAddress(cache, lookUp), "AA:BB:CC:00:11:22");
    EXPECT_TRUE(asked.isEmpty()) << "a found address is kept for the run";
}

TEST(SystemInfoTest, RunProcessCapturesOutputOrFails)
{
    const QString echo = QStandardPaths::findExecutable("echo");
    ASSERT_FALSE(echo.isEmpty());
    QString output = "old";
    // A shell would end the echo command at the semicolon and start a second one; passed as a
    // list, the argument is printed as text.
    EXPECT_TRUE(runProcess(echo, {"one two", "; rm -rf /"}, output));
    EXPECT_EQ(output, "one two ; rm -rf /\n") << "arguments must reach the program unchanged, no shell";

    const QString falseProgram = QStandardPaths::findExecutable("false");
    ASSERT_FALSE(falseProgram.isEmpty());
    // The result tells whether the program ran, not how it ended: false exits with 1 and still
    // gives true, and its missing output empties the string.
    EXPECT_TRUE(runProcess(falseProgram, {}, output)) << "the exit code does not matter";
    EXPECT_TRUE(output.isEmpty());

    output = "old";
    // A program that cannot be started gives false, and the old text is cleared then too.
    EXPECT_FALSE(runProcess("/nonexistent/program", {}, output));
    EXPECT_TRUE(output.isEmpty());
}

TEST(SystemInfoTest, ReportReachesTheLogAsOneMessage)
{
    {
        ScopedTestLog log(Logger::Message);
        SystemInfo::getInstance().logSystemInfo();
        const QString text = log.text();
        // The report has many lines but a single tag. The total of two leaves one tagged line
        // besides it.
        EXPECT_EQ(text.count("(Message) System Info:"), 1);
        // Continuation lines are part of the one message, not lines of their own.
        EXPECT_EQ(text.count("(Message) "), 2) << text.toStdString();
        // The heading follows a line break directly, so a continuation line has no stamp or tag
        // before it.
        EXPECT_TRUE(text.contains("\nEnumerating Screens:\n"));
    }
    {
        ScopedTestLog log(Logger::Warning);
        SystemInfo::getInstance().logSystemInfo();
        // Below Message nothing of the report is written.
        EXPECT_FALSE(log.text().contains("System Info")) << log.text().toStdString();
    }
    {
        // Without a current context only the error line is written.
        ScopedTestLog log(Logger::Message);
        SystemInfo::logOpenGLInfo();
        const QString text = log.text();
        EXPECT_TRUE(text.contains("(Error)   no valid GL context available for SystemInfo::logOpenGLInfo\n"))
            << text.toStdString();
        EXPECT_FALSE(text.contains("Context information"));
    }
}

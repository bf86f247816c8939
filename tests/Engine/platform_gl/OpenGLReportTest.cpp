// The OpenGL report of a current 3.3 core context: its headings and lines in
// order, the driver's strings, the context's surface format, the module type,
// that it reaches the log as one message, and the error line once no context
// is current.
#include "platform/SystemInfo.h"

#include "foundation/Log.h"

#include <QFile>
#include <QOffscreenSurface>
#include <QOpenGLContext>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Gives each test a current context and a log file in its own temporary folder. The log is read
// back as a whole, so counts in it cover everything since SetUp.
class OpenGLReportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        QSurfaceFormat format;
        format.setVersion(3, 3);
        format.setProfile(QSurfaceFormat::CoreProfile);
        surface = std::make_unique<QOffscreenSurface>();
        // The format has to be set before create(), which is when Qt applies it.
        surface->setFormat(format);
        surface->create();
        context = std::make_unique<QOpenGLContext>();
        context->setFormat(format);
        // A failed assertion here leaves SetUp and skips the test body, but TearDown still runs,
        // which is why it checks the context pointer.
        ASSERT_TRUE(context->create()) << "no OpenGL context";
        ASSERT_TRUE(context->makeCurrent(surface.get()));
        logPath = logDir.filePath("gl.log");
        Logger::Log::getInstance().open(logPath.toUtf8().constData(), Logger::Message, true);
    }

    void TearDown() override
    {
        Logger::Log::getInstance().open("", 0, false);
        if (context)
            context->doneCurrent();
        // The context goes before the surface it was made current on.
        context.reset();
        surface.reset();
    }

    QString logText() const
    {
        QFile file(logPath);
        // EXPECT, since the ASSERT macros need a function that returns void.
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return QString::fromUtf8(file.readAll());
    }

    std::unique_ptr<QOffscreenSurface> surface;
    std::unique_ptr<QOpenGLContext> context;
    QTemporaryDir logDir;
    QString logPath;
};
} // namespace

TEST_F(OpenGLReportTest, ReportOfTheCurrentContext)
{
    QString text;
    ASSERT_TRUE(SystemInfo::openGLReport(text));
    const QStringList lines = text.split('\n');
    ASSERT_GE(lines.size(), 22) << text.toStdString();
    EXPECT_EQ(lines[0], "*** Context information ***");
    // The prefix has 8 characters, so a longer line proves that the driver's string is not empty.
    EXPECT_TRUE(lines[1].startsWith("Vendor: ") && lines[1].size() > 8) << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith("Renderer: ") && lines[2].size() > 10) << lines[2].toStdString();
    EXPECT_TRUE(lines[3].startsWith("OpenGL version: ")) << lines[3].toStdString();
    // Index 16 is the first character after "OpenGL version: ".
    EXPECT_TRUE(lines[3].contains("Core Profile") || lines[3].at(16).isDigit()) << lines[3].toStdString();
    EXPECT_TRUE(lines[4].startsWith("GLSL version: ") && lines[4].size() > 14);
    ASSERT_TRUE(lines[5].startsWith("Max Texture Size: "));
    // The number starts after the 18 characters of the prefix; text that is not a number gives 0
    // and fails.
    EXPECT_GE(lines[5].mid(18).toInt(), 1024) << lines[5].toStdString();
    EXPECT_EQ(lines[6], "");
    EXPECT_EQ(lines[7], "*** QSurfaceFormat from context ***");

    // After create() this is the format actually obtained, not the requested one. A driver may
    // return a newer version, for example 4.6, which gives 46 below and still passes.
    const QSurfaceFormat actual = context->format();
    EXPECT_EQ(lines[8], QString("OpenGL version: %1.%2").arg(actual.majorVersion()).arg(actual.minorVersion()));
    EXPECT_GE(actual.majorVersion() * 10 + actual.minorVersion(), 33);
    EXPECT_EQ(lines[9], "Profile: core");
    EXPECT_TRUE(lines[10].startsWith("Options: "));
    EXPECT_EQ(lines[11], "Renderable type: OpenGL");
    EXPECT_EQ(lines[12], QString("Depth buffer size:   %1").arg(actual.depthBufferSize()));
    EXPECT_EQ(lines[19], QString("Swap interval:       %1").arg(actual.swapInterval()));
    EXPECT_EQ(lines[20], "");
    EXPECT_EQ(lines[21], "*** Qt build information ***");
    EXPECT_EQ(lines[22], "Qt OpenGL configuration: Desktop");
}

TEST_F(OpenGLReportTest, LoggedAsOneMessageThenErrorWithoutContext)
{
    SystemInfo::logOpenGLInfo();
    QString text = logText();
    EXPECT_EQ(text.count("(Message) *** Context information ***\n"), 1) << text.toStdString();
    // The prefix appears once per message, so a report logged line by line would raise this count.
    EXPECT_EQ(text.count("(Message) "), 2) << "\"Program started\" and the one report";
    EXPECT_TRUE(text.contains("\nQt OpenGL configuration: Desktop\n"));

    context->doneCurrent();
    ASSERT_EQ(QOpenGLContext::currentContext(), nullptr);
    SystemInfo::logOpenGLInfo();
    // The file still holds the first report, so a count of 1 below means that the second call
    // added none.
    text = logText();
    EXPECT_TRUE(text.contains("(Error)   no valid GL context available for SystemInfo::logOpenGLInfo\n"));
    EXPECT_EQ(text.count("Context information"), 1) << "no second report without a context";
}

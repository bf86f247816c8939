// Shader store lookups, the programme build's failure messages and the GL
// function tables.
#include "GLTestContext.h"

#include "foundation/Log.h"
#include "gl/GLFunctions.h"
#include "gl/ShaderStore.h"

#include <QDir>
#include <QFile>
#include <QOpenGLShaderProgram>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace
{
// Checks that a shader number or name number leads to the right text, and that a bad one gives an
// empty text instead of a failure. The lookups are tested first through the free functions, then
// through a store built over a temporary folder with good and bad entries. The last two tests run
// on the GL fixture: one builds programmes from known and unknown numbers and reads the messages
// back from a log file, the other switches the function tables on and off in a fixed order.
void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // A failed ASSERT here leaves only this helper; the calling test runs on with the failure
    // recorded.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

QByteArray readAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(ShaderStore, EveryNumberTheSinksUseHasAVersion330Text)
{
    for (int number : {1, 5, 6, 8, 10, 11, 12, 15, 16, 20, 24, 29, 30, 57, 65, 67, 68, 70, 74})
    {
        const QString text = shaderSource(number);
        EXPECT_TRUE(text.startsWith("#version 330 core\n")) << "programme " << number;
    }
}

TEST(ShaderStore, NamesAreTheIdentifiersTheProgrammesDeclare)
{
    // A name that the programmes do not declare would leave a location at -1.
    const struct
    {
        int nameNumber;
        int programme;
    } cases[] = {{59, 1}, {52, 1}, {64, 68}, {55, 30}, {44, 30}, {28, 30}, {50, 30}, {49, 57},
                 {22, 57}, {4, 57}, {75, 57}, {7, 67}, {38, 20}, {9, 24}, {42, 20}, {3, 29}, {69, 8},
                 {13, 57}, {14, 5}, {14, 10}, {14, 12}, {7, 5}, {38, 10}, {9, 12}, {42, 10}};
    for (const auto& c : cases)
    {
        const QString name = shaderName(c.nameNumber);
        // Stops the test, since an empty name would turn the search below into one for " ;".
        ASSERT_FALSE(name.isEmpty()) << "name " << c.nameNumber;
        // The space and the semicolon keep a longer identifier that merely contains the name from
        // matching; {14, 5} looks up name 14 and searches programme 5 for it.
        EXPECT_TRUE(shaderSource(c.programme).contains(" " + name + ";"))
            << "name " << c.nameNumber << " in programme " << c.programme;
    }
}

TEST(ShaderStore, UnknownAndOutOfRangeNumbersGiveEmptyTexts)
{
    EXPECT_TRUE(shaderSource(2).isEmpty());
    EXPECT_TRUE(shaderSource(-1).isEmpty());
    EXPECT_TRUE(shaderSource(77).isEmpty());
    EXPECT_TRUE(shaderName(0).isEmpty());
    EXPECT_TRUE(shaderName(1000).isEmpty());
}

TEST(ShaderStore, StoreOverAFolderReadsTextsVerbatimAndBoundsInput)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    ASSERT_TRUE(QDir(dir.path()).mkpath("programs"));
    writeFile(dir.filePath("programs/5"), "one\ntwo@three\n");
    writeFile(dir.filePath("programs/80"), "beyond the public numbers");
    // 2 << 20 is 2,097,152 bytes. Number 6 is otherwise a usable one, so only the size can make
    // its text empty.
    writeFile(dir.filePath("programs/6"), QByteArray(2 << 20, 'x')); // far too large
    // One good entry among a number too high, a value of the wrong type and a key that is no
    // number: the bad ones must not spoil "3".
    writeFile(dir.filePath("names.json"), R"({"3": "texCoord", "90": "far", "4": 7, "x": "y"})");

    const ShaderStore store(dir.path());
    EXPECT_EQ(store.source(5), QString("one\ntwo@three\n"));
    EXPECT_TRUE(store.source(80).isEmpty());
    EXPECT_TRUE(store.source(6).isEmpty());
    EXPECT_EQ(store.name(3), QString("texCoord"));
    EXPECT_TRUE(store.name(90).isEmpty());
    EXPECT_TRUE(store.name(4).isEmpty()); // not a string

    // The folder is never created. Numbers 1 and 59 have texts in the default lookups, so empty
    // results also show that nothing falls back to those.
    const ShaderStore broken(dir.filePath("missing"));
    EXPECT_TRUE(broken.source(1).isEmpty());
    EXPECT_TRUE(broken.name(59).isEmpty());
}

class ShaderBuildTest : public GLTest
{
};

TEST_F(ShaderBuildTest, AnUnknownNumberFailsTheBuildWithBothMessages)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString logPath = dir.filePath("log.txt");
    Logger::Log::getInstance().open(logPath.toUtf8().constData(), Logger::Error, true);

    // Qt prints the compiler's complaint about the empty texts; keep the
    // test output clean.
    const QtMessageHandler previous = qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    QOpenGLShaderProgram program;
    // Only the vertex number is unknown here, and only the fragment number in the second build, so
    // each stage's message has its own cause.
    EXPECT_FALSE(buildSinkProgram(program, 2, 74));
    QOpenGLShaderProgram second;
    EXPECT_FALSE(buildSinkProgram(second, 1, 3));
    // Only EXPECT checks stand between installing the handler and this line, so no early return
    // can leave Qt's messages silenced.
    qInstallMessageHandler(previous);
    Logger::Log::getInstance().flush();
    const QByteArray log = readAll(logPath);
    // The log is shared by the whole process; without this, later tests would still log to a file
    // in a folder that is removed when this test ends.
    Logger::Log::getInstance().setThreshold(Logger::NoLogging);

    EXPECT_TRUE(log.contains("failed to compile vertex shader 2")) << log.constData();
    EXPECT_TRUE(log.contains("error init line vshader: ")) << log.constData();
    EXPECT_TRUE(log.contains("failed to compile fragment shader 3")) << log.constData();
    EXPECT_TRUE(log.contains("error init line fshader: ")) << log.constData();

    // Joins the valid halves of the two failed pairs, which shows that numbers 2 and 3 caused the
    // failures.
    QOpenGLShaderProgram good;
    EXPECT_TRUE(buildSinkProgram(good, 1, 74));
}

TEST_F(ShaderBuildTest, FunctionTablesFollowInitAndRelease)
{
    EXPECT_TRUE(useOpenGLCoreProfile());
    ASSERT_TRUE(initOpenGLFunctions(true));
    EXPECT_NE(glFunctions(), nullptr);
    EXPECT_NE(glCoreFunctions(), nullptr);
    // Called without a release in between: the core table from the first call must be gone, not
    // left over.
    ASSERT_TRUE(initOpenGLFunctions(false));
    EXPECT_NE(glFunctions(), nullptr);
    EXPECT_EQ(glCoreFunctions(), nullptr);
    releaseOpenGLFunctions();
    EXPECT_EQ(glFunctions(), nullptr);
    EXPECT_NE(currentCoreFunctions(), nullptr);
    checkGLError();
}

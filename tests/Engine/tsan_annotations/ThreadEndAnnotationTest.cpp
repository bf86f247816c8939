// The end of a QThread under ThreadSanitizer: Qt's own destruction of the
// thread's private data (whose wait condition the ended thread woke last,
// ordered by a mutex inside Qt) is not reported, whereas a race in a
// destroyed() slot of the QThread or in the destructor of one of its child
// objects is. Each case runs in a child process of this program, because a
// report ends the process that makes it (halt_on_error).
#include "ThreadEndScenarios.h"

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStringList>

#include <string>

namespace
{
struct Case
{
    const char* scenario;
    bool reportExpected;
    const char* why;
};

const Case cases[] = {
    {"plain-end", false, "the wait condition Qt destroys with the ended thread's private data"},
    {"nested-end", false, "the same for a QThread that is a child object of another"},
    {"racing-destroyed-slot", true, "a destroyed() slot of the QThread is our code, checked as any"},
    {"racing-child-destructor", true, "so is the destructor of a child object of the QThread"},
};

class ThreadEnd : public ::testing::TestWithParam<Case>
{
};

TEST_P(ThreadEnd, IsReportedExactlyWhereOurCodeRaces)
{
    const Case& c = GetParam();
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(threadEndScenarioVariable), QString::fromLatin1(c.scenario));
    child.setProcessEnvironment(environment);
    child.setProcessChannelMode(QProcess::MergedChannels);
    child.start(QCoreApplication::applicationFilePath(), QStringList());
    ASSERT_TRUE(child.waitForFinished(120000)) << c.scenario;
    const QByteArray output = child.readAll();
    ASSERT_EQ(child.exitStatus(), QProcess::NormalExit) << output.constData();
    // The test's environment makes a report end the process with 66.
    if (c.reportExpected) {
        EXPECT_EQ(child.exitCode(), 66) << c.why << "\n" << output.constData();
        EXPECT_TRUE(output.contains("ThreadSanitizer: data race")) << output.constData();
        EXPECT_TRUE(output.contains("racingWrite")) << output.constData();
    } else {
        EXPECT_EQ(child.exitCode(), 0) << c.why << "\n" << output.constData();
        EXPECT_FALSE(output.contains("ThreadSanitizer")) << output.constData();
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, ThreadEnd, ::testing::ValuesIn(cases),
                         [](const ::testing::TestParamInfo<Case>& info) {
                             std::string name = info.param.scenario;
                             for (char& ch : name)
                                 if (ch == '-')
                                     ch = '_';
                             return name;
                         });
} // namespace

// Crash catching end to end: a helper crashes for real, its handler writes
// the report and restarts it; and the hand-off of a pending report at start.
#include "crash/CrashCatcher.h"
#include "crash/CrashReporter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <sys/stat.h>
#include <unistd.h>

namespace
{

struct HelperRun
{
    bool started = false;
    QProcess::ExitStatus exitStatus = QProcess::CrashExit;
    int exitCode = -1;
    QStringList restartedWith; // the restarted run's lines
    QString error;
};

class CrashReporterTest : public ::testing::Test
{
protected:
    // A fatal failure in SetUp makes gtest skip the test body, so no test works on paths under an
    // invalid folder.
    void SetUp() override { ASSERT_TRUE(scratch.isValid()); }

    QString folder() const { return scratch.path() + "/CrashReports"; }
    QString outPath() const { return scratch.path() + "/restarted.txt"; }

    // Runs the helper as a separate process, because the crash must be real and must not take the
    // test down. The environment carries the folder, the output path and the crash kind. A process
    // killed by its signal would show up as CrashExit, so a normal exit with 128 + signal tells
    // that the restarted run was the one that ended.
    HelperRun runHelper(const QString& kind) const
    {
        QProcess process;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert("CRASH_HELPER_FOLDER", folder());
        env.insert("CRASH_HELPER_OUT", outPath());
        env.insert("CRASH_HELPER_KIND", kind);
        process.setProcessEnvironment(env);
        process.start(CRASH_HELPER, QStringList());
        HelperRun run;
        run.started = process.waitForStarted(10000);
        process.waitForFinished(30000);
        run.exitStatus = process.exitStatus();
        run.exitCode = process.exitCode();
        run.error = QString::fromLocal8Bit(process.readAllStandardError());
        // If no restart happened the file is absent and the list stays empty. Skipping empty parts
        // drops the piece after the last newline, so the list size equals the number of lines
        // written.
        QFile out(outPath());
        if (out.open(QIODevice::ReadOnly))
            run.restartedWith = QString::fromLocal8Bit(out.readAll()).split('\n', Qt::SkipEmptyParts);
        return run;
    }

    // Reads the report through the path that CrashReporter itself names, so the tests don't repeat
    // the file name. A missing file gives empty bytes, the same as an empty one.
    QByteArray pendingReport() const
    {
        QFile file(CrashReporter(folder()).pendingReportPath());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir scratch;
};

struct CrashCase
{
    const char* kind;
    int signalNumber;
};

class CrashKindTest : public CrashReporterTest, public ::testing::WithParamInterface<CrashCase>
{
};

// The whole path of a crash: report in a private folder, restart with the
// prebuilt vector, crash signals unblocked there, 128 + signal at the end.
TEST_P(CrashKindTest, WritesTheReportAndRestartsWithTheSignal)
{
    const CrashCase crash = GetParam();
    const HelperRun run = runHelper(crash.kind);
    ASSERT_TRUE(run.started);
    ASSERT_EQ(run.exitStatus, QProcess::NormalExit) << run.error.toStdString();
    EXPECT_EQ(run.exitCode, 128 + crash.signalNumber) << run.error.toStdString();

    struct stat status;
    // lstat() looks at the entry itself, so a link standing in for the folder would fail the
    // directory check instead of being followed.
    ASSERT_EQ(::lstat(QFile::encodeName(folder()).constData(), &status), 0);
    EXPECT_TRUE(S_ISDIR(status.st_mode));
    // The mask keeps the permission bits and drops the file type bits that st_mode also holds.
    EXPECT_EQ(status.st_mode & 0777, 0700u);
    ASSERT_EQ(::lstat(QFile::encodeName(CrashReporter(folder()).pendingReportPath()).constData(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0600u);

    const QByteArray report = pendingReport();
    EXPECT_TRUE(CrashReporter::isValidReport(report));
    // The signal number is padded to three digits, so signal 11 is looked for as "signal: 011".
    EXPECT_TRUE(report.contains(QByteArray("signal: ") + QByteArray::number(crash.signalNumber).rightJustified(3, '0')))
        << report.constData();
    const int backtraceAt = report.indexOf("backtrace:\n");
    ASSERT_GE(backtraceAt, 0);
    // The slice starts at the heading, whose own newline is the first one counted. Three newlines
    // therefore mean at least two lines below the heading.
    EXPECT_GE(report.mid(backtraceAt).count('\n'), 3) << "no frames in the report";

    // The helper writes one line per argument and then its mask: program path, "--crash", the
    // signal argument and "SigBlk: ...". The fixed indexes below rely on this order.
    ASSERT_GE(run.restartedWith.size(), 4);
    // The helper restarts itself by the path read from /proc/self/exe, which may be spelled
    // differently from CRASH_HELPER, so both are made canonical before they are compared.
    EXPECT_EQ(QFileInfo(run.restartedWith[0]).canonicalFilePath(), QFileInfo(CRASH_HELPER).canonicalFilePath());
    EXPECT_EQ(run.restartedWith[1], "--crash");
    EXPECT_EQ(run.restartedWith[2], QString::asprintf("--crash-signal=%03d", crash.signalNumber));
    ASSERT_TRUE(run.restartedWith[3].startsWith("SigBlk: "));
    bool parsed = false;
    // Skips the eight characters of "SigBlk: " and reads the rest as hexadecimal, the form the
    // kernel uses for this mask.
    const qulonglong blocked = run.restartedWith[3].mid(8).toULongLong(&parsed, 16);
    ASSERT_TRUE(parsed);
    // Signal n is bit n - 1 of the mask: for signal 11 the test looks at 1 << 10, which is 0x400.
    for (int signalNumber : {SIGSEGV, SIGBUS, SIGILL, SIGFPE, SIGABRT})
        EXPECT_EQ(blocked & (1ull << (signalNumber - 1)), 0u) << "signal " << signalNumber << " still blocked";
}

// Both overflow kinds expect SIGSEGV, since running off the end of a stack is an invalid memory
// access. The thread variant is a case of its own because that thread is started after catching
// was enabled and has its own stack.
INSTANTIATE_TEST_SUITE_P(Signals, CrashKindTest,
                         ::testing::Values(CrashCase{"segv", SIGSEGV}, CrashCase{"abort", SIGABRT},
                                           CrashCase{"overflow", SIGSEGV}, CrashCase{"thread-overflow", SIGSEGV},
                                           CrashCase{"fpe", SIGFPE},
                                           CrashCase{"bus", SIGBUS}, CrashCase{"ill", SIGILL}),
                         [](const ::testing::TestParamInfo<CrashCase>& info) {
                             // gtest accepts only letters, digits and underscores in these names,
                             // so "thread-overflow" becomes "thread_overflow".
                             std::string name = info.param.kind;
                             for (char& c : name)
                                 if (c == '-')
                                     c = '_';
                             return name;
                         });

// A link at the report path never leads the report elsewhere: what it points
// to keeps its bytes, and the restart still happens.
TEST_F(CrashReporterTest, AnExistingReportFileIsNeverReplaced)
{
    // The folder has to exist before the helper runs, so that the link can be put at the report
    // path ahead of the crash.
    std::string why;
    ASSERT_TRUE(CrashCatcher::preparePrivateFolder(QFile::encodeName(folder()).toStdString(), why));
    const QString victim = scratch.path() + "/victim.txt";
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep me");
    }
    ASSERT_TRUE(QFile::link(victim, CrashReporter(folder()).pendingReportPath()));
    const HelperRun run = runHelper("segv");
    EXPECT_EQ(run.exitCode, 128 + SIGSEGV);
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep me"));
}

TEST_F(CrashReporterTest, TheReportFolderMustBePrivateAndOurs)
{
    const std::string path = QFile::encodeName(folder()).toStdString();
    std::string why;

    // Too open: made private.
    ASSERT_EQ(::mkdir(path.c_str(), 0755), 0);
    ::chmod(path.c_str(), 0755);
    // The chmod above sets 0755 whatever the umask made of mkdir's mode, so the call really has
    // permissions to tighten.
    EXPECT_TRUE(CrashCatcher::preparePrivateFolder(path, why)) << why;
    struct stat status;
    ASSERT_EQ(::lstat(path.c_str(), &status), 0);
    EXPECT_EQ(status.st_mode & 0777, 0700u);

    ::rmdir(path.c_str());

    // A link to a folder: refused, and enabling fails with the reason.
    QDir(scratch.path()).mkpath("elsewhere");
    // The link's target is a real folder, so following the link would succeed; the refusal has to
    // come from looking at the link itself.
    ASSERT_TRUE(QFile::link(scratch.path() + "/elsewhere", folder()));
    CrashReporter reporter(folder());
    QString error;
    EXPECT_FALSE(reporter.enable({"/bin/true"}, error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(CrashReporterTest, AnotherUsersFolderIsRefused)
{
    // Giving a folder away needs root; as any other user the case cannot be
    // made here.
    if (::geteuid() != 0)
        GTEST_SKIP() << "giving the folder to another user (chown) needs root; this test runs as uid " << ::geteuid();
    // The folder is created with 0700 already, which leaves its owner as the only ground for
    // refusing it.
    const std::string path = QFile::encodeName(folder()).toStdString();
    ASSERT_EQ(::mkdir(path.c_str(), 0700), 0);
    ASSERT_EQ(::chown(path.c_str(), 65534, 65534), 0);
    std::string why;
    EXPECT_FALSE(CrashCatcher::preparePrivateFolder(path, why));
    EXPECT_NE(why.find("another user"), std::string::npos) << why;
}

TEST(CrashSignalArgument, OnlyThePrebuiltFormCounts)
{
    // Zero means "no signal". The number must have exactly three decimal digits: "011" is 11 and
    // not octal 9, "11" is too short, and "0x1" has the right length but is not all digits. "999"
    // is well formed but still gives zero, as does a null pointer.
    const struct
    {
        const char* argument;
        int signalNumber;
    } cases[] = {{"--crash-signal=011", 11}, {"--crash-signal=006", 6}, {"--crash-signal=000", 0},
                 {"--crash-signal=11", 0},   {"--crash-signal=0x1", 0}, {"--crash-signal=999", 0},
                 {"--crash", 0},             {"", 0},                   {nullptr, 0}};
    for (const auto& c : cases)
        EXPECT_EQ(CrashCatcher::signalOfArgument(c.argument), c.signalNumber) << (c.argument ? c.argument : "null");
}

class HandOffTest : public CrashReporterTest
{
protected:
    // The base SetUp runs first because the folder is created inside its scratch directory.
    void SetUp() override
    {
        CrashReporterTest::SetUp();
        std::string why;
        ASSERT_TRUE(CrashCatcher::preparePrivateFolder(QFile::encodeName(folder()).toStdString(), why));
    }
    // The ASSERT returns only from this helper; the calling test goes on after a failed open.
    void writePending(const QByteArray& bytes)
    {
        QFile file(CrashReporter(folder()).pendingReportPath());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
};

TEST_F(HandOffTest, AReportIsSavedOfferedOnceAndRemovedAfterwards)
{
    // Starting with the reporter's own header is what makes these bytes count as a report; compare
    // the foreign file in a later test.
    const QByteArray report = QByteArray(CrashCatcher::reportHeader) + "signal: 011\nbacktrace:\nframe\n";
    writePending(report);
    CrashReporter reporter(folder());
    // A fixed time makes the saved file's name predictable.
    const QDateTime when(QDate(2026, 3, 9), QTime(7, 5, 3));
    QStringList shown;
    QByteArray seen;
    // The callback reads the file itself, because the saved report is gone once the hand-off
    // returns.
    EXPECT_TRUE(handOffPendingCrashReport(
        reporter,
        [&](const QString& path) {
            shown << path;
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                seen = file.readAll();
        },
        when));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0], folder() + "/sv2026-03-09_07-05-03.crash");
    EXPECT_EQ(seen, report);
    EXPECT_FALSE(reporter.hasPendingReport());
    EXPECT_FALSE(QFileInfo::exists(shown[0])) << "the saved report stays after it was sent or declined";

    // The next start finds nothing.
    EXPECT_FALSE(handOffPendingCrashReport(reporter, [&](const QString& path) { shown << path; }));
    EXPECT_EQ(shown.size(), 1);
}

// A link at the pending report's path (left by anyone) would keep every
// later report out: the next start removes the link itself, never what it
// points to, and the next crash writes its report again.
TEST_F(HandOffTest, ALinkAtTheReportPathIsRemovedAndReportsComeAgain)
{
    // The victim holds what looks like a genuine report, so its content gives no reason to turn it
    // down; only the link does.
    const QString victim = scratch.path() + "/victim.txt";
    {
        QFile file(victim);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(CrashCatcher::reportHeader) + "signal: 011\n");
    }
    const struct
    {
        const char* what;
        QString target;
    } cases[] = {{"to a report-like file", victim}, {"dangling", scratch.path() + "/nowhere"}};
    // Both cases use the same report path, so each round must end with that path free or the next
    // link could not be made.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        CrashReporter reporter(folder());
        ASSERT_TRUE(QFile::link(c.target, reporter.pendingReportPath()));
        bool shown = false;
        EXPECT_FALSE(handOffPendingCrashReport(reporter, [&](const QString&) { shown = true; }));
        EXPECT_FALSE(shown) << "nothing behind a link is offered";
        struct stat status;
        // lstat() fails only if the link itself is gone. An exists() check that follows links
        // would also miss a dangling link that is still there.
        EXPECT_NE(::lstat(QFile::encodeName(reporter.pendingReportPath()).constData(), &status), 0);
        EXPECT_TRUE(QFileInfo(victim).isFile());

        const HelperRun run = runHelper("segv");
        EXPECT_EQ(run.exitCode, 128 + SIGSEGV);
        EXPECT_TRUE(CrashReporter::isValidReport(pendingReport()));
        // Clears the report that the helper has just written, which frees the path for the next
        // case.
        EXPECT_TRUE(reporter.purgePendingReport());
    }
    QFile file(victim);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(CrashCatcher::reportHeader) + "signal: 011\n");
}

TEST_F(HandOffTest, AForeignFileIsPurgedWithoutAnOffer)
{
    writePending("not a report of ours");
    CrashReporter reporter(folder());
    bool shown = false;
    EXPECT_FALSE(handOffPendingCrashReport(reporter, [&](const QString&) { shown = true; }));
    EXPECT_FALSE(shown);
    EXPECT_FALSE(reporter.hasPendingReport());
}

// The pending report is the only copy until the saved one is committed.
TEST_F(HandOffTest, AFailedSaveKeepsThePendingReport)
{
    writePending(QByteArray(CrashCatcher::reportHeader) + "signal: 006\n");
    const QDateTime when(QDate(2026, 3, 9), QTime(7, 5, 3));
    // A non-empty directory now occupies the exact name that `when` leads to, so the saved report
    // cannot be put there.
    ASSERT_TRUE(QDir(folder()).mkpath("sv2026-03-09_07-05-03.crash/blocker"));
    CrashReporter reporter(folder());
    bool shown = false;
    EXPECT_FALSE(handOffPendingCrashReport(reporter, [&](const QString&) { shown = true; }, when));
    EXPECT_FALSE(shown);
    EXPECT_TRUE(reporter.hasPendingReport());
}

} // namespace

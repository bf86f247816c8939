// The interface language in the modes that show a window before (or
// without) the main window: the crash hand-off ("--crash"), the first start
// with its welcome, and safe mode. Each installs the program's catalogue and
// Qt's own (standard buttons) before its first window.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QSettings>

#include <gtest/gtest.h>

namespace
{
using namespace e2e;

// Starts the program in the crash, first-start and safe modes and reads from its log whether both
// translation catalogues were installed early enough. Each case builds a fresh SonvelaRun,
// prepares its settings, files or environment, and only then launches it, since the language is
// looked for at start-up. Both tests hand the log to expectCataloguesBefore, which compares the
// positions of log lines. The crash test also needs the translated window title and the exit code.
class InterfaceLanguageTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
        const QString qtFolder = QLibraryInfo::location(QLibraryInfo::TranslationsPath);
        // Each test has a German and a Polish case, so both files are looked for up front.
        if (!QFile::exists(qtFolder + "/qt_de.qm") || !QFile::exists(qtFolder + "/qt_pl.qm"))
            SONVELA_MISSING_PREREQUISITE("Qt's translations (qttranslations5-l10n) are not in "
                                         << qtFolder.toStdString());
    }

    // The id of the visible window titled exactly title (the desktop is
    // this test's own), waited for at most limitMs.
    static QString waitForWindowTitled(const SonvelaRun& run, const QString& title, int limitMs)
    {
        QString id;
        waitFor(
            [&] {
                // xdotool reads the name as a regular expression: the anchors demand the whole
                // title, and a title with special characters would need escaping. With no match,
                // value(0) gives an empty string instead of reading past the list.
                id = Desktop::run("xdotool", {"search", "--onlyvisible", "--name", "^" + title + "$"})
                         .split('\n', Qt::SkipEmptyParts)
                         .value(0)
                         .trimmed();
                // An ended program also stops the wait, so a failed start does not use up limitMs;
                // the caller then gets an empty id and must check for it.
                return !id.isEmpty() || !run.isRunning();
            },
            limitMs);
        return id;
    }

    // Both catalogues of the language were installed before the line that
    // follows them in the log.
    static void expectCataloguesBefore(const QString& log, const QString& code, const QString& before)
    {
        const int qt = log.indexOf(QStringLiteral("Installing Qt translation"));
        const int own = log.indexOf(QStringLiteral("Installing translation :/translations/sonvela_%1.qm").arg(code));
        // Without a marker the end of the log stands in, so it is enough that both lines are
        // present.
        const int later = before.isEmpty() ? log.size() : log.indexOf(before);
        // A missing line gives -1, which would pass the less-than checks below, so presence is
        // tested separately.
        EXPECT_GE(qt, 0) << log.toStdString();
        EXPECT_TRUE(log.contains(QStringLiteral("qt_%1.qm").arg(code))) << log.toStdString();
        EXPECT_GE(own, 0) << log.toStdString();
        EXPECT_GE(later, 0) << log.toStdString();
        EXPECT_LT(qt, later);
        EXPECT_LT(own, later);
    }
};

TEST_F(InterfaceLanguageTest, TheCrashReportDialogSpeaksTheChosenLanguage)
{
    const struct
    {
        int index;
        const char* code;
        const char* title; // "Send crash report"
    } cases[] = {{2, "de", "Absturzbericht senden"}, {3, "pl", "Wyślij raport o awarii"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.code);
        SonvelaRun run;
        run.seedStore("application/language", c.index);
        // The report a crashed run leaves for the restarted one.
        const QString folder = run.dataFolder() + "CrashReports";
        ASSERT_TRUE(QDir().mkpath(folder));
        QFile::setPermissions(folder, QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
        QFile pending(folder + "/pending.crash");
        ASSERT_TRUE(pending.open(QIODevice::WriteOnly));
        pending.write("Sonvela crash report\nsignal: 011\nbacktrace:\nframe\n");
        pending.close();

        QString why;
        ASSERT_TRUE(run.launch({"--crash", "--crash-signal=011"}, &why)) << why.toStdString();
        // The Polish title holds a non-ASCII letter, so the bytes must be decoded as UTF-8 to
        // match.
        const QString dialog = waitForWindowTitled(run, QString::fromUtf8(c.title), 30000);
        ASSERT_FALSE(dialog.isEmpty()) << "no dialog titled " << c.title << "\n" << run.log().toStdString();
        keep(Desktop::grab(), QStringLiteral("crash-dialog-%1").arg(c.code));
        expectCataloguesBefore(run.log(), QString::fromLatin1(c.code), QString());

        SonvelaRun::focusWindow(dialog);
        Desktop::key("Escape");
        EXPECT_TRUE(run.waitForExit(20000)) << "the dialog did not close on Escape";
        // A shell reports death by signal n as 128 + n, here 139; "011" counts as decimal 11, not
        // octal 9.
        EXPECT_EQ(run.exitCode(), 128 + 11) << "the restarted run ends as the crashed one";
    }
}

TEST_F(InterfaceLanguageTest, FirstStartAndSafeModeInstallTheSystemLanguageBeforeTheirWindow)
{
    const struct
    {
        const char* what;
        const char* system; // LC_ALL and LANG
        const char* code;
        bool firstStart;
        QStringList arguments;
    } cases[] = {{"first start", "de_DE.UTF-8", "de", true, {}},
                 {"safe mode", "pl_PL.UTF-8", "pl", false, {"--safemode"}}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        SonvelaRun run;
        run.setEnvironment("LC_ALL", c.system);
        run.setEnvironment("LANG", c.system);
        if (c.firstStart) {
            // The store lives only in this block: its destructor writes the removal to disk before
            // the launch reads the file.
            QSettings store(run.settingsStorePath(), QSettings::IniFormat);
            store.remove("Settings/Install");
        }
        QString why;
        ASSERT_TRUE(run.launch(c.arguments, &why)) << why.toStdString();
        ASSERT_TRUE(run.waitForLog("completed initialization", 30000)) << run.log().toStdString();
        expectCataloguesBefore(run.log(), QString::fromLatin1(c.code), QStringLiteral("completed initialization"));
        EXPECT_TRUE(waitFor([&] { return !run.windowId().isEmpty() || !run.isRunning(); }, 30000));
        // The condition never holds, so this is a plain pause of 1.5 s before the picture is
        // taken.
        waitFor([] { return false; }, 1500);
        keep(Desktop::grab(), QStringLiteral("%1-%2").arg(c.firstStart ? "first-start" : "safe-mode", c.code));
    }
}

} // namespace

// A recording base folder that is not the user's own is refused, and the user
// is told so when pressing Record: one planted as a link to another folder,
// and one that another user made first. Nothing is written through the link
// or into the other user's folder, and no take starts.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <unistd.h>

namespace
{
using namespace e2e;

class RecordingFolderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!desktopStartProblem().isEmpty())
            SONVELA_MISSING_PREREQUISITE(desktopStartProblem().toStdString());
    }
};

TEST_F(RecordingFolderTest, RecordSaysWhyAFolderNotTheUsersOwnIsRefused)
{
    struct Case
    {
        const char* what;
        bool link;
    };
    std::vector<Case> cases = {{"a planted link", true}};
    // Another user's folder needs root to make (chown); as another user the
    // link stands for both.
    if (::geteuid() == 0)
        cases.push_back({"another user's folder", false});
    for (const Case& c : cases) {
        SonvelaRun run;
        const QString base = QDir::cleanPath(run.home() + "/../cache/Talvik Software/Sonvela/talvik-svl-Temp");
        const QString elsewhere = run.home() + "/elsewhere";
        ASSERT_TRUE(QDir().mkpath(elsewhere));
        ASSERT_TRUE(QDir().mkpath(QFileInfo(base).path()));
        if (c.link) {
            ASSERT_TRUE(QFile::link(elsewhere, base)) << c.what;
        } else {
            ASSERT_TRUE(QDir().mkpath(base));
            ASSERT_EQ(::chown(base.toLocal8Bit().constData(), 65534, 65534), 0);
            ASSERT_EQ(::chmod(base.toLocal8Bit().constData(), 0755), 0);
        }
        QString why;
        ASSERT_TRUE(run.start({}, &why)) << why.toStdString();
        const int mark = run.logMark();
        run.focusMainWindow();
        Desktop::key("r");
        SonvelaRun::TopWindow box;
        const bool told = waitFor(
            [&] {
                for (const SonvelaRun::TopWindow& w : run.otherWindows())
                    if (w.title == "Application message") {
                        box = w;
                        return true;
                    }
                return false;
            },
            15000);
        const QString shot = keep(Desktop::grab(), QStringLiteral("recording-folder-%1").arg(c.link ? "link" : "owner"));
        EXPECT_TRUE(told) << c.what << ": no message at Record; see " << shot.toStdString() << "\n"
                          << run.logSince(mark).toStdString();
        EXPECT_TRUE(run.logSince(mark).contains("Could not create baseTempFolder")) << run.logSince(mark).toStdString();
        // The input level meter restarts its own input stream once the engine
        // waits again, so the recorder's start line alone proves nothing: the
        // take is refused where its temporary file would be made.
        EXPECT_TRUE(run.logSince(mark).contains("Failed to open recording temp file")) << c.what << ": a take started";
        EXPECT_TRUE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
            << c.what << ": something was written through the link";
        if (!c.link) {
            EXPECT_TRUE(QDir(base).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
                << "something was written into the other user's folder";
        }
        if (told) {
            SonvelaRun::focusWindow(box.id);
            Desktop::key("Return");
        }
        EXPECT_TRUE(run.terminate()) << c.what;
    }
}
} // namespace

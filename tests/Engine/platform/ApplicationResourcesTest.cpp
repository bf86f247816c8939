/*
 * Runs the resource lookup on a temporary program tree and checks which path it picks. The first
 * file found wins, in the order beside the program, in ../Resources, in the installed folder; with
 * no file in any of them the ../Resources path comes back all the same. The fixture makes the
 * folders afresh for each test and put() fills them with empty files, while the last two tests ask
 * the real process for its folders.
 */
#include "platform/ApplicationResources.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTemporaryFile>

#include <gtest/gtest.h>

namespace
{
// A program tree: <root>/bin/ holds the program, <root>/Resources/ the build
// tree's resources and <root>/share/sonvela/ the installed ones.
class ResourceTree : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(root.isValid());
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("bin")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("Resources")));
        ASSERT_TRUE(QDir(root.path()).mkpath(QStringLiteral("share/sonvela")));
        programFolder = root.path() + QStringLiteral("/bin/");
        installedFolder = root.path() + QStringLiteral("/share/sonvela/");
    }

    // Creates an empty file, and its parent folders where they are missing. A failed ASSERT leaves
    // just this method, so the calling test goes on with the failure recorded.
    void put(const QString& relativePath)
    {
        const QString path = root.path() + QLatin1Char('/') + relativePath;
        ASSERT_TRUE(QDir().mkpath(QFileInfo(path).absolutePath()));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << path.toStdString();
    }

    QString find(const QString& name) const
    {
        return findApplicationResourceIn(programFolder, installedFolder, name);
    }

    QTemporaryDir root;
    QString programFolder;
    QString installedFolder;
};
} // namespace

TEST_F(ResourceTree, FirstExistingCandidateWins)
{
    struct Case
    {
        const char* name;
        bool besideProgram, inResources, installed;
        const char* expectedUnderRoot;
    };
    // The expected paths keep their "..", since the result is compared as text and not resolved
    // first.
    const Case cases[] = {
        {"all.sv", true, true, true, "/bin/all.sv"},
        {"beside.sv", true, false, true, "/bin/beside.sv"},
        {"resources.sv", false, true, true, "/bin/../Resources/resources.sv"},
        {"installed.sv", false, false, true, "/share/sonvela/installed.sv"},
        {"nowhere.sv", false, false, false, "/bin/../Resources/nowhere.sv"},
    };
    // The cases share one tree, so each uses a name of its own; a file left by one case cannot
    // answer for another.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString name = QString::fromLatin1(c.name);
        if (c.besideProgram)
            put(QStringLiteral("bin/") + name);
        if (c.inResources)
            put(QStringLiteral("Resources/") + name);
        if (c.installed)
            put(QStringLiteral("share/sonvela/") + name);
        EXPECT_EQ(find(name), root.path() + QString::fromLatin1(c.expectedUnderRoot));
    }
}

TEST_F(ResourceTree, NamesWithSubFoldersAndNonAsciiCharacters)
{
    put(QStringLiteral("share/sonvela/help/main_profile-manager.html"));
    EXPECT_EQ(find(QStringLiteral("help/main_profile-manager.html")),
              installedFolder + QStringLiteral("help/main_profile-manager.html"));

    const QString name = QStringLiteral("Klänge/Übung ä.wav");
    put(QStringLiteral("Resources/") + name);
    EXPECT_EQ(find(name), programFolder + QStringLiteral("../Resources/") + name);
}

TEST_F(ResourceTree, AFolderOfThatNameIsNoFile)
{
    // A folder stands where the first candidate would be, so a lookup that asked for mere
    // existence would stop at bin/Sounds.
    ASSERT_TRUE(QDir(programFolder).mkpath(QStringLiteral("Sounds")));
    put(QStringLiteral("share/sonvela/Sounds"));
    EXPECT_EQ(find(QStringLiteral("Sounds")), installedFolder + QStringLiteral("Sounds"));
}

TEST_F(ResourceTree, FoldersWithoutTrailingSlashAreAccepted)
{
    put(QStringLiteral("share/sonvela/x.sv"));
    EXPECT_EQ(findApplicationResourceIn(root.path() + QStringLiteral("/bin"),
                                        root.path() + QStringLiteral("/share/sonvela"),
                                        QStringLiteral("x.sv")),
              installedFolder + QStringLiteral("x.sv"));
    // y.sv exists nowhere, so the fallback path shows that the slash is added there too.
    EXPECT_EQ(findApplicationResourceIn(root.path() + QStringLiteral("/bin"),
                                        root.path() + QStringLiteral("/share/sonvela"),
                                        QStringLiteral("y.sv")),
              programFolder + QStringLiteral("../Resources/y.sv"));
}

TEST(ApplicationResources, ProgramFolderIsAbsoluteWithTrailingSlash)
{
    // No application object here: the folder comes from the process itself.
    const QString folder = applicationExecutableFolder();
    EXPECT_TRUE(QDir::isAbsolutePath(folder));
    EXPECT_TRUE(folder.endsWith(QStringLiteral("/tests/Engine/platform/"))) << folder.toStdString();
    // The test program has to find itself in the folder reported.
    EXPECT_TRUE(QFileInfo(folder + QStringLiteral("test_engine_platform")).isFile());

    const QString installed = installedDataFolder();
    EXPECT_TRUE(QDir::isAbsolutePath(installed));
    EXPECT_TRUE(installed.endsWith(QStringLiteral("/share/sonvela/"))) << installed.toStdString();
}

TEST(ApplicationResources, RealLookupFindsAFileBesideTheProgram)
{
    // Qt replaces XXXXXX to make a name that is unique in this folder, so another candidate folder
    // is unlikely to hold it.
    QTemporaryFile beside(applicationExecutableFolder() + QStringLiteral("resource-XXXXXX.sv"));
    ASSERT_TRUE(beside.open());
    const QString name = QFileInfo(beside.fileName()).fileName();
    EXPECT_EQ(findApplicationResource(name), applicationExecutableFolder() + name);
    beside.close();
    // With the file gone, the same name falls through to the ../Resources path.
    beside.remove();
    EXPECT_EQ(findApplicationResource(name),
              applicationExecutableFolder() + QStringLiteral("../Resources/") + name);
}

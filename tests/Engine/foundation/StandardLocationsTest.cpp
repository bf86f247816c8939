/*
 * Checks where the program looks for the user's standard folders, its own resources and the start
 * folder of file dialogs. The folder tests run in a fixture that redirects HOME and
 * XDG_CONFIG_HOME to a temporary directory, so the real user's settings neither affect them nor
 * are touched. A test writes user-dirs.dirs there first and then asks for a folder, since the
 * answer depends on that file at the time of the call. The resource path test needs no such
 * set-up, because it builds on the folder of the executable.
 */
#include "foundation/StandardLocations.h"

#include "platform/ApplicationResources.h"

#include <QByteArray>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace
{
// Points HOME and XDG_CONFIG_HOME at a private folder whose user-dirs.dirs
// names the standard folders, and puts both back afterwards.
class PrivateUserFolders : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(home.isValid());
        // Both old values must be saved before the first qputenv, or the restore would put back
        // the temporary folder.
        remember("HOME", savedHome, hadHome);
        remember("XDG_CONFIG_HOME", savedConfig, hadConfig);
        qputenv("HOME", QFile::encodeName(home.path()));
        qputenv("XDG_CONFIG_HOME", QFile::encodeName(home.path() + QStringLiteral("/config")));
    }

    void TearDown() override
    {
        restore("HOME", savedHome, hadHome);
        restore("XDG_CONFIG_HOME", savedConfig, hadConfig);
    }

    // Replaces the whole file on each call. The QFile closes when the helper returns, so the
    // content is on disk before the caller asks for a folder. The return type has to stay void for
    // ASSERT_TRUE to compile.
    void writeUserDirs(const QByteArray& content)
    {
        ASSERT_TRUE(QDir().mkpath(home.path() + QStringLiteral("/config")));
        QFile file(home.path() + QStringLiteral("/config/user-dirs.dirs"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
    }

    std::string homeUtf8() const { return home.path().toStdString(); }

    // Every test gets its own fixture object and so an empty folder of its own, deleted with the
    // object after TearDown.
    QTemporaryDir home;

private:
    static void remember(const char* name, QByteArray& value, bool& had)
    {
        // qgetenv returns an empty array for an unset variable as well as for an empty one, so the
        // flag is needed to restore the right one of the two.
        had = qEnvironmentVariableIsSet(name);
        value = qgetenv(name);
    }
    static void restore(const char* name, const QByteArray& value, bool had)
    {
        if (had)
            qputenv(name, value);
        else
            qunsetenv(name);
    }

    QByteArray savedHome, savedConfig;
    bool hadHome = false, hadConfig = false;
};
} // namespace

TEST_F(PrivateUserFolders, StandardFoldersAreThePlatformsAnswerUnchanged)
{
    // Covers three things at once: $HOME is expanded, a non-ASCII name with a space survives, and
    // the closing slash of the videos entry is gone from the result.
    writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Dokumente Ä\"\n"
                  "XDG_PICTURES_DIR=\"$HOME/Bilder\"\n"
                  "XDG_VIDEOS_DIR=\"$HOME/Videos/\"\n");
    EXPECT_EQ(getDocumentsFolder(), homeUtf8() + "/Dokumente Ä");
    EXPECT_EQ(getPicturesFolder(), homeUtf8() + "/Bilder");
    EXPECT_EQ(getMoviesFolder(), home.path() + QStringLiteral("/Videos"));
    // Nothing is created for the caller.
    EXPECT_FALSE(QFileInfo::exists(home.path() + QStringLiteral("/Dokumente Ä")));
}

TEST_F(PrivateUserFolders, EveryCallAsksAgain)
{
    writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/First\"\n");
    EXPECT_EQ(getDocumentsFolder(), homeUtf8() + "/First");
    // A folder remembered from the first call would still be "First" here.
    writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Second\"\n");
    EXPECT_EQ(getDocumentsFolder(), homeUtf8() + "/Second");
}

TEST(StandardLocations, ResourcePathIsNeverEmptyAndKeepsUtf8)
{
    const std::string name = "Klänge/Übung.wav";
    // "../Resources/" is joined on directly, so the executable folder has to end in a slash. The
    // ".." stays in the result as written.
    const std::string path = getResourcePath(name);
    EXPECT_EQ(path, (applicationExecutableFolder() + QStringLiteral("../Resources/")).toStdString()
                        + name);
    // An empty name gives the resource folder itself, closing slash included.
    EXPECT_EQ(getResourcePath(""), (applicationExecutableFolder()
                                    + QStringLiteral("../Resources/")).toStdString());
}

TEST_F(PrivateUserFolders, FileDialogsStartWhereTheUserWorksNeverInTheProgramsFolder)
{
    writeUserDirs("XDG_DOCUMENTS_DIR=\"$HOME/Documents\"\n");
    const QString recordings = home.path() + QStringLiteral("/Takes");
    const QString last = home.path() + QStringLiteral("/Last used");
    const QString documents = home.path() + QStringLiteral("/Documents");
    // Deliberately not created, to stand for a folder that was remembered but has since been
    // deleted.
    const QString gone = home.path() + QStringLiteral("/gone");
    ASSERT_TRUE(QDir().mkpath(recordings));
    ASSERT_TRUE(QDir().mkpath(last));
    // Each row takes away one more choice, in the order recording folder, last folder, documents,
    // home. homePath() is evaluated after SetUp, so it means the temporary home.
    const struct
    {
        QString recording, last;
        bool documentsExist;
        QString expected;
        const char* fault;
    } cases[] = {
        {recordings, last, true, recordings, "the recording folder comes first"},
        {gone, last, true, last, "a recording folder that went falls back to the last folder"},
        {QString(), last, true, last, "no recording folder: the last folder"},
        {gone, gone, true, documents, "neither exists: the documents folder"},
        {QString(), QString(), false, QDir::homePath(), "no documents folder either: home"},
    };
    for (const auto& c : cases)
    {
        // The documents folder is set up anew for each row. mkpath also succeeds when the folder
        // already exists, so the rows do not depend on each other.
        if (c.documentsExist)
            ASSERT_TRUE(QDir().mkpath(documents));
        else
            ASSERT_TRUE(QDir(documents).removeRecursively());
        const QString folder = getUserWorkFolder(c.recording, c.last);
        EXPECT_EQ(folder, c.expected) << c.fault;
        // Compared as QDir objects, so a different spelling of the program's folder would still be
        // recognised.
        EXPECT_NE(QDir(folder), QDir(QCoreApplication::applicationDirPath())) << c.fault;
    }
}

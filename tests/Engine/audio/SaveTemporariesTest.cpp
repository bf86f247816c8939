// Hidden save files left beside their targets by programs killed during a
// save are removed at the next start, and only those: a file of a writer
// that still runs stays, and so do files a list of an ended writer names but
// that are no save temporaries of this user (a visible name, a link).
#include "audio/SaveTemporaries.h"

#include "audio/EditFileWriter.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

namespace
{
class SaveTemporariesTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        SaveTemporaries::setRegistryFolder(dir.filePath("registry").toStdString());
        ASSERT_TRUE(QDir().mkpath(dir.filePath("music")));
    }
    void TearDown() override { SaveTemporaries::setRegistryFolder(std::string()); }

    // A child that starts a save of `target` (its hidden file made and
    // noted) and then dies at once, or waits until it is killed; the child's
    // pid, the file's name in *made.
    pid_t startSave(const QString& target, bool staysAlive, std::string* made)
    {
        int pipeEnds[2];
        if (::pipe(pipeEnds) != 0)
            return -1;
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(pipeEnds[0]);
            // The hidden name a save makes beside its target.
            const std::string name = SaveTemporaries::create(EditFileWriter::partialTemplate(target.toStdString()));
            const std::string line = name + "\n";
            (void)!::write(pipeEnds[1], line.data(), line.size());
            if (staysAlive)
                for (;;)
                    ::pause();
            ::_exit(0); // killed in the middle of the save
        }
        ::close(pipeEnds[1]);
        std::string text;
        char c = 0;
        while (::read(pipeEnds[0], &c, 1) == 1 && c != '\n')
            text += c;
        ::close(pipeEnds[0]);
        *made = text;
        return child;
    }

    QTemporaryDir dir;
};
} // namespace

TEST_F(SaveTemporariesTest, OnlyTheFilesOfEndedWritersAreRemoved)
{
    std::string deadFile;
    std::string liveFile;
    const pid_t dead = startSave(dir.filePath("music/take.wav"), false, &deadFile);
    ASSERT_GT(dead, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(dead, &status, 0), dead);
    const pid_t live = startSave(dir.filePath("music/song.wav"), true, &liveFile);
    ASSERT_GT(live, 0);
    ASSERT_FALSE(deadFile.empty());
    ASSERT_FALSE(liveFile.empty());
    ASSERT_TRUE(QFile::exists(QString::fromStdString(deadFile)));
    ASSERT_TRUE(QFile::exists(QString::fromStdString(liveFile)));
    EXPECT_TRUE(QFileInfo(QString::fromStdString(deadFile)).fileName().startsWith(".take.wav."));

    EXPECT_EQ(SaveTemporaries::removeStale(), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(deadFile))) << "the dead writer's file";
    EXPECT_TRUE(QFile::exists(QString::fromStdString(liveFile))) << "a running save keeps its file";

    ::kill(live, SIGKILL);
    ASSERT_EQ(::waitpid(live, &status, 0), live);
    EXPECT_EQ(SaveTemporaries::removeStale(), 1);
    EXPECT_FALSE(QFile::exists(QString::fromStdString(liveFile))) << "once its writer is gone";
    EXPECT_TRUE(QDir(dir.filePath("registry")).entryList(QDir::Files | QDir::Hidden).isEmpty())
        << "the ended writers' lists go too";
}

TEST_F(SaveTemporariesTest, WhatIsNoSaveTemporaryOfThisUserStays)
{
    // A list of an ended writer that names files which are not its hidden
    // save files: the target itself, a link in such a name, a relative name.
    const QString target = dir.filePath("music/take.wav");
    const QString linkTarget = dir.filePath("music/keep.wav");
    const QString link = dir.filePath("music/.take.wav.AbC123");
    for (const QString& name : {target, linkTarget}) {
        QFile f(name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    ASSERT_TRUE(QFile::link(linkTarget, link));
    ASSERT_TRUE(QDir().mkpath(dir.filePath("registry")));
    QFile list(dir.filePath("registry/4242-QwErTy.list"));
    ASSERT_TRUE(list.open(QIODevice::WriteOnly));
    list.write((target + "\n" + link + "\n.take.wav.XyZ789\n").toUtf8());
    list.close();

    EXPECT_EQ(SaveTemporaries::removeStale(), 0);
    EXPECT_TRUE(QFile::exists(target));
    EXPECT_TRUE(QFileInfo(link).isSymLink());
    EXPECT_TRUE(QFile::exists(linkTarget));

    struct Case
    {
        const char* name;
        bool temporary;
    };
    const Case cases[] = {{".take.wav.AbC123", true}, {"take.wav.AbC123", false}, {".take.wav", false},
                          {".take.wav.AbC12", false},  {".take.wav.AbC12-", false}};
    for (const Case& c : cases)
        EXPECT_EQ(SaveTemporaries::isTemporaryName(c.name), c.temporary) << c.name;
}

// Beside a target whose name is longer than 247 bytes the save's hidden
// name holds only the start of the target's name ("." and ".XXXXXX" around
// it within the 255 bytes a name may have); a writer that died leaves such a
// file too, and it is removed like the others.
TEST_F(SaveTemporariesTest, TheShortenedHiddenNameBesideALongNameIsRemovedToo)
{
    const QString twoBytes = QString(125, QChar(0x017C)); // "ż", 250 bytes
    // A name cut between the halves of a 4-byte character would be no name.
    const QString fourBytes = QString(122, QChar(0x0105)) + QString::fromUtf8("\xF0\x9F\x8E\xB5"); // bytes 244..247
    const struct
    {
        const char* what;
        QString name;
    } cases[] = {{"248 bytes", QString(244, QLatin1Char('t')) + ".wav"},
                 {"255 bytes", QString(251, QLatin1Char('t')) + ".wav"},
                 {"two-byte letters", twoBytes + ".wav"},
                 {"a four-byte character at the cut", fourBytes + ".wav"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_LE(c.name.toUtf8().size(), 255);
        ASSERT_GT(c.name.toUtf8().size(), 247);
        const QString target = dir.filePath("music/" + c.name);
        {
            QFile file(target);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly)) << "the system takes no name of this length";
            file.write("the user's take");
        }
        std::string made;
        const pid_t dead = startSave(target, false, &made);
        ASSERT_GT(dead, 0);
        int status = 0;
        ASSERT_EQ(::waitpid(dead, &status, 0), dead);
        ASSERT_FALSE(made.empty()) << "no hidden file could be made beside the long name";
        const QString hidden = QFileInfo(QString::fromStdString(made)).fileName();
        EXPECT_LE(hidden.toUtf8().size(), 255);
        EXPECT_TRUE(c.name.startsWith(hidden.mid(1, hidden.size() - 8))) << made;
        EXPECT_TRUE(SaveTemporaries::isTemporaryName(hidden.toStdString())) << made;

        EXPECT_EQ(SaveTemporaries::removeStale(), 1);
        EXPECT_FALSE(QFile::exists(QString::fromStdString(made))) << "the dead writer's file stays";
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), QByteArray("the user's take"));
    }
}

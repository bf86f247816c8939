// The recording base folder is the user's own: made 0700 when missing,
// narrowed to 0700 when the user's own is wider, and refused (with a reason
// for the user, and no folder of a file model made there) when it is a link,
// no folder, or another user's. A file model given a refused base keeps no
// temporary folder, so nothing of it is written where another user could
// read or replace it.
#include "audio/FileManager.h"
#include "audio/RecordingFolder.h"
#include "FileModelFixtures.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

namespace
{
unsigned modeOf(const QString& path)
{
    struct stat status
    {
    };
    return ::lstat(path.toLocal8Bit().constData(), &status) == 0 ? (status.st_mode & 07777) : 0xffff;
}

class RecordingFolderTest : public ::testing::Test
{
protected:
    QTemporaryDir dir;
    QString path(const char* name) const { return dir.path() + "/" + name; }
};
} // namespace

TEST_F(RecordingFolderTest, AMissingFolderIsMadePrivateAndAWideOneNarrowed)
{
    const QString made = path("cache/Sonvela/talvik-svl-Temp");
    ASSERT_EQ(RecordingFolder::prepare(made.toStdString() + "/"), RecordingFolder::Usable);
    EXPECT_TRUE(QFileInfo(made).isDir());
    EXPECT_EQ(modeOf(made), 0700u);

    const QString wide = path("wide");
    ASSERT_TRUE(QDir().mkpath(wide));
    ASSERT_EQ(::chmod(wide.toLocal8Bit().constData(), 0777), 0);
    EXPECT_EQ(RecordingFolder::prepare(wide.toStdString()), RecordingFolder::Usable);
    EXPECT_EQ(modeOf(wide), 0700u);
}

TEST_F(RecordingFolderTest, ALinkAFileAndAnotherUsersFolderAreRefused)
{
    const QString elsewhere = path("elsewhere");
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    const QString link = path("link");
    ASSERT_TRUE(QFile::link(elsewhere, link));
    const QString file = path("file");
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // Another user's folder: one given to nobody (as root), else one that
    // root owns.
    QString foreign = path("foreign");
    ASSERT_TRUE(QDir().mkpath(foreign));
    if (::geteuid() == 0)
        ASSERT_EQ(::chown(foreign.toLocal8Bit().constData(), 65534, 65534), 0);
    else
        foreign = "/";

    struct Case
    {
        QString folder;
        RecordingFolder::Problem problem;
    };
    const Case cases[] = {
        {link, RecordingFolder::SymbolicLink},
        {link + "/", RecordingFolder::SymbolicLink},
        {file, RecordingFolder::NotAFolder},
        {foreign, RecordingFolder::OtherOwner},
        {foreign + "/", RecordingFolder::OtherOwner},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RecordingFolder::prepare(c.folder.toStdString()), c.problem) << c.folder.toStdString();
        const QString text = RecordingFolder::problemText(c.problem, c.folder.toStdString());
        EXPECT_TRUE(text.contains(c.folder)) << text.toStdString();
        EXPECT_TRUE(text.contains("recording settings")) << "the user learns what to do: " << text.toStdString();

        // A file model given that base makes nothing there.
        filemodel_test::FakeDeviceOptions device;
        device.sampleRate = 44100;
        FileManager model(&device, nullptr);
        model.setTempFolder(c.folder.toStdString());
        EXPECT_TRUE(model.getTempFolder().empty()) << c.folder.toStdString();
        EXPECT_EQ(model.getTempFolderProblem(), c.problem) << c.folder.toStdString();
        EXPECT_TRUE(QString::fromStdString(model.getRefusedTempBase()).startsWith(c.folder))
            << "the message names the folder: " << model.getRefusedTempBase();
        EXPECT_FALSE(model.openRecordingFile()) << c.folder.toStdString();
    }
    EXPECT_TRUE(QDir(elsewhere).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty())
        << "nothing was made through the link";
    EXPECT_TRUE(QFileInfo(link).isSymLink());
}

TEST_F(RecordingFolderTest, AChangedBaseTakesTheModelsNextFiles)
{
    filemodel_test::FakeDeviceOptions device;
        device.sampleRate = 44100;
    FileManager model(&device, nullptr);
    const std::string first = path("first/talvik-svl-Temp/").toStdString();
    const std::string second = path("second/talvik-svl-Temp/").toStdString();
    model.setTempFolder(first);
    const std::string before = model.getTempFolder();
    ASSERT_EQ(before.rfind(first, 0), 0u) << before;
    model.setTempFolder(first);
    EXPECT_EQ(model.getTempFolder(), before) << "the same base keeps the folder";
    model.setTempFolder(second);
    const std::string moved = model.getTempFolder();
    EXPECT_EQ(moved.rfind(second, 0), 0u) << moved;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(before))) << "the unused folder of the old base went";

    // A refused base keeps the folder in use but says so, until a usable
    // base is given again.
    const QString link = path("link");
    ASSERT_TRUE(QFile::link(path("first"), link));
    model.setTempFolder(link.toStdString());
    EXPECT_EQ(model.getTempFolderProblem(), RecordingFolder::SymbolicLink);
    EXPECT_EQ(model.getTempFolder(), moved);
    model.setTempFolder(second);
    EXPECT_EQ(model.getTempFolderProblem(), RecordingFolder::Usable);
    EXPECT_EQ(model.getTempFolder(), moved);
    ASSERT_TRUE(model.openRecordingFile());
}

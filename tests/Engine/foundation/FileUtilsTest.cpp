// Files and folders: copying and moving that never lose the old target,
// removal that never follows links out of the folder, exclusive temporary
// names, numbered names, ids, digests and child programs.
#include "FileSizeLimit.h"
#include "foundation/DateTimeTexts.h"
#include "foundation/FileUtils.h"
#include "support/TestFiles.h"

#include <QDataStream>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QStorageInfo>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <set>
#include <string>

namespace
{
// Gives each test a fresh temporary folder and short helpers that write, read and list files below
// it. A test builds a small tree, calls the file functions on it, then checks both the returned
// value and what is really on disk. Listing a whole folder afterwards also catches leftovers such
// as temporary files. Tests that reach outside the folder, through links or a second file system,
// make a further temporary folder of their own.
class FileUtils : public ::testing::Test
{
protected:
    // A fatal failure in SetUp keeps the test body from running without a folder.
    void SetUp() override { ASSERT_TRUE(dir.isValid()); }

    QString path(const QString& name) const { return dir.filePath(name); }
    std::string spath(const QString& name) const { return path(name).toStdString(); }

    // Missing parent folders are made first, so one call such as write("src/sub/deep/c.txt", "c")
    // builds the whole branch.
    void write(const QString& name, const QByteArray& bytes) const
    {
        QDir().mkpath(QFileInfo(path(name)).absolutePath());
        writeFileBytes(path(name), bytes);
    }

    QByteArray read(const QString& name) const { return readFileBytes(path(name)); }

    // Hidden and System are needed to list dot files and dangling links, which QDir leaves out
    // otherwise. Sorting by name lets the result be compared with a fixed list; an empty argument
    // lists the test folder itself.
    QStringList entries(const QString& folder = QString()) const
    {
        return QDir(path(folder)).entryList(QDir::AllEntries | QDir::Hidden | QDir::System
                                                | QDir::NoDotAndDotDot,
                                            QDir::Name);
    }

    QTemporaryDir dir;
};
}

TEST_F(FileUtils, ExistenceAndRemoval)
{
    write("a.txt", "x");
    EXPECT_TRUE(fileExists(spath("a.txt")));
    EXPECT_TRUE(fileExists(spath("a.txt").c_str()));
    EXPECT_TRUE(fileExists(dir.path()));
    // The cast picks the const char* overload; null counts as a file that does not exist.
    EXPECT_FALSE(fileExists(static_cast<const char*>(nullptr)));
    EXPECT_TRUE(removeFile(path("a.txt")));
    EXPECT_FALSE(removeFile(path("a.txt"))) << "a missing file fails";
    EXPECT_FALSE(fileExists(path("a.txt")));
}

TEST_F(FileUtils, CopyFileWithoutOverwriteKeepsAnExistingTarget)
{
    write("source", "new");
    write("target", "old");
    EXPECT_FALSE(copyFile(spath("source"), spath("target"), false));
    EXPECT_EQ("old", read("target"));
    EXPECT_TRUE(copyFile(spath("source"), spath("fresh"), false));
    EXPECT_EQ("new", read("fresh"));
}

TEST_F(FileUtils, CopyFileWithOverwriteReplacesOrKeepsTheOldTarget)
{
    write("source", "new content");
    write("target", "old");
    // The execute bit is set on the source alone, so finding it on the target shows that
    // permissions were copied along with the content.
    QFile::setPermissions(path("source"), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    ASSERT_TRUE(copyFile(spath("source"), spath("target"), true));
    EXPECT_EQ("new content", read("target"));
    EXPECT_TRUE(QFileInfo(path("target")).permissions() & QFile::ExeOwner)
        << "the copy carries the source's permissions";

    // A failed copy (no source) must leave the old target as it was.
    EXPECT_FALSE(copyFile(spath("missing"), spath("target"), true));
    EXPECT_EQ("new content", read("target"));
    // Copying a file over itself keeps its content.
    EXPECT_TRUE(copyFile(spath("target"), spath("target"), true));
    EXPECT_EQ("new content", read("target"));
    // A folder at the target is not replaced by a file.
    QDir().mkpath(path("folder"));
    EXPECT_FALSE(copyFile(spath("source"), spath("folder"), true));
    EXPECT_TRUE(QFileInfo(path("folder")).isDir());

    // The listing includes hidden names, so a temporary file with a leading dot would show up as
    // well.
    EXPECT_EQ((QStringList{"folder", "source", "target"}), entries()) << "no temporary is left";
}

TEST_F(FileUtils, CopyThatFailsHalfwayKeepsTheOldTarget)
{
    write("source", QByteArray(8192, 's'));
    write("target", "old");
    write("folder/target", "old");
    // Has the same name as folder/target, so that copyFolder must replace a file and not just add
    // one.
    write("from/target", QByteArray(8192, 's'));
    {
        // The 8192-byte sources are written before the limit takes hold, since they would fail
        // under it too. Each copy can write at most 1024 bytes before an error. The inner block
        // lifts the limit before the results are checked.
        FileSizeLimit limit(1024);
        ASSERT_TRUE(limit.active());
        EXPECT_FALSE(copyFile(spath("source"), spath("target"), true));
        EXPECT_FALSE(copyFolder(path("from"), path("folder"), true));
    }
    EXPECT_EQ("old", read("target"));
    EXPECT_EQ("old", read("folder/target"));
    EXPECT_EQ((QStringList{"target"}), entries("folder")) << "no temporary is left";
}

TEST_F(FileUtils, CopyOverALinkReplacesTheLinkNotItsTarget)
{
    // The link's target lies in a second folder, so writing through the link would change a file
    // outside the test folder.
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString outsideFile = outside.filePath("precious");
    {
        QFile file(outsideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("precious");
    }
    ASSERT_TRUE(QFile::link(outsideFile, path("link")));
    write("source", "new");
    ASSERT_TRUE(copyFile(spath("source"), spath("link"), true));
    // The path has to be an ordinary file now. Its content alone would not tell, because reading
    // through a surviving link would also give "new".
    EXPECT_FALSE(QFileInfo(path("link")).isSymLink());
    EXPECT_EQ("new", read("link"));
    QFile file(outsideFile);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ("precious", file.readAll());
}

TEST_F(FileUtils, MoveFileNeverRemovesTheTargetBeforeTheNewOneIsInPlace)
{
    write("target", "old");
    EXPECT_FALSE(moveFile(spath("missing"), spath("target"), true));
    EXPECT_EQ("old", read("target")) << "a failed move must not cost the old target";

    write("source", "new");
    // A refused move leaves both sides untouched: the target keeps "old" and the source is still
    // there for the next step.
    EXPECT_FALSE(moveFile(spath("source"), spath("target"), false));
    EXPECT_EQ("old", read("target"));
    EXPECT_EQ("new", read("source"));

    EXPECT_TRUE(moveFile(spath("source"), spath("target"), true));
    EXPECT_EQ("new", read("target"));
    EXPECT_FALSE(fileExists(path("source")));

    // Without overwrite a move still succeeds when the new name is free.
    EXPECT_TRUE(moveFile(spath("target"), spath("renamed"), false));
    EXPECT_EQ("new", read("renamed"));
}

TEST_F(FileUtils, MoveFileAcrossFileSystemsReplacesTheTarget)
{
    // /dev/shm is a memory file system, apart from the temporary folder's.
    QTemporaryDir otherVolume(QStringLiteral("/dev/shm/sonvela-test-XXXXXX"));
    // Both folders could lie on the same device, and a plain rename would then do. The test counts
    // only when the devices differ, because rename cannot cross file systems and the content has
    // to be copied.
    if (!otherVolume.isValid()
        || QStorageInfo(otherVolume.path()).device() == QStorageInfo(dir.path()).device())
        GTEST_SKIP() << "no second file system to move across";
    const QString source = otherVolume.filePath(QStringLiteral("take.wav"));
    {
        QFile file(source);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("moved");
    }
    write("target", "old");
    EXPECT_TRUE(moveFile(source.toStdString(), spath("target"), true));
    EXPECT_EQ("moved", read("target"));
    // After the copy the source has to be gone as well, or the move would have been only a copy.
    EXPECT_FALSE(QFileInfo::exists(source));
    EXPECT_EQ((QStringList{"target"}), entries());
}

TEST_F(FileUtils, CopyFolderCopiesTreesAndHonoursOverwrite)
{
    write("src/a.txt", "a-new");
    write("src/b.txt", "b");
    write("src/.hidden", "h");
    write("src/sub/deep/c.txt", "c");
    QDir().mkpath(path("src/.hiddenFolder"));
    // A link back to the source's parent would never end if it were followed.
    ASSERT_TRUE(QFile::link(dir.path(), path("src/loop")));
    // The target already holds one of the source's names, which separates the two modes: this file
    // stays "a-old" without overwrite and becomes "a-new" with it.
    write("dst/a.txt", "a-old");

    // Returns true although a.txt was left alone: a file kept because of the overwrite setting is
    // no failure.
    EXPECT_TRUE(copyFolder(path("src"), path("dst"), false));
    EXPECT_EQ("a-old", read("dst/a.txt")) << "without overwrite existing files stay";
    EXPECT_EQ("b", read("dst/b.txt"));
    EXPECT_EQ("c", read("dst/sub/deep/c.txt"));
    EXPECT_EQ((QStringList{"a.txt", "b.txt", "sub"}), entries("dst"))
        << "hidden entries and linked folders are not copied";

    // Trailing slashes on either path must not change which folders are meant.
    EXPECT_TRUE(copyFolder(path("src/"), path("dst/"), true));
    EXPECT_EQ("a-new", read("dst/a.txt"));

    EXPECT_FALSE(copyFolder(path("src"), path("no-such-target"), false))
        << "the target folder itself must exist";
}

TEST_F(FileUtils, RemoveFolderNeverFollowsLinksOutOfTheFolder)
{
    QTemporaryDir outside;
    ASSERT_TRUE(outside.isValid());
    const QString outsideFile = outside.filePath("keep.txt");
    {
        QFile file(outsideFile);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    write("tree/a.txt", "a");
    write("tree/sub/.hidden", "h");
    ASSERT_TRUE(QFile::link(outside.path(), path("tree/sub/linkToFolder")));
    ASSERT_TRUE(QFile::link(outsideFile, path("tree/linkToFile")));
    // QFileInfo::exists() follows links and gives false for a dangling one. A removal that relied
    // on it would leave the link behind, and the folder would not be empty when its turn came.
    ASSERT_TRUE(QFile::link(path("nowhere"), path("tree/dangling")));

    EXPECT_TRUE(removeFolder(spath("tree")));
    EXPECT_FALSE(QFileInfo(path("tree")).exists());
    EXPECT_TRUE(QFileInfo::exists(outsideFile)) << "nothing outside the folder may be removed";

    // A link given as the folder itself is not followed either.
    ASSERT_TRUE(QFile::link(outside.path(), path("linkAsFolder")));
    EXPECT_FALSE(removeFolder(spath("linkAsFolder")));
    // The system resolves "link/" to the folder behind the link, so the slash has to be taken off
    // before the test for a link.
    EXPECT_FALSE(removeFolder(spath("linkAsFolder") + "/")) << "a trailing '/' must not resolve it";
    EXPECT_TRUE(QFileInfo::exists(outsideFile));
    EXPECT_TRUE(QFileInfo(path("linkAsFolder")).isSymLink());

    write("slashed/a.txt", "a");
    // On a real folder extra slashes do no harm.
    EXPECT_TRUE(removeFolder(spath("slashed") + "//"));
    EXPECT_FALSE(QFileInfo::exists(path("slashed")));

    // A folder that is already absent counts as removed, unlike removeFile, which fails on a
    // missing file.
    EXPECT_TRUE(removeFolder(spath("never-there")));
    EXPECT_FALSE(removeFolder("")) << "an empty text would name the current folder";
    write("plain.txt", "x");
    // A plain file is refused and keeps its content.
    EXPECT_FALSE(removeFolder(spath("plain.txt")));
    EXPECT_EQ("x", read("plain.txt"));
}

TEST_F(FileUtils, CreateDirectoryForFile)
{
    EXPECT_TRUE(createDirectoryForFile(path("a/b/c.txt")));
    EXPECT_TRUE(QFileInfo(path("a/b")).isDir());
    // Only the folders are made, never the file named at the end of the path.
    EXPECT_FALSE(QFileInfo::exists(path("a/b/c.txt")));
    EXPECT_TRUE(createDirectoryForFile(spath("x/y/").c_str())) << "a trailing '/' names the folder";
    EXPECT_TRUE(QFileInfo(path("x/y")).isDir());
    write("file", "x");
    // "file" is a regular file, so no folder can be created below it.
    EXPECT_FALSE(createDirectoryForFile(path("file/sub/c.txt")));
}

TEST_F(FileUtils, TemporaryFilesAreCreatedExclusivelyAndKept)
{
    const std::string folder = getTempFolder();
    ASSERT_FALSE(folder.empty());
    // The closing slash lets callers append a name directly.
    EXPECT_EQ('/', folder.back());

    std::set<std::string> names;
    for (int i = 0; i < 20; ++i) {
        // The six X's are the part to be replaced, and the ".wav" after them stays as a suffix.
        const std::string name = createTempFile((spath("rec-") + "XXXXXX.wav").c_str());
        ASSERT_FALSE(name.empty());
        EXPECT_TRUE(QFileInfo(QString::fromStdString(name)).isFile()) << "the name stays reserved";
        // The mask picks read and write for the owner and read for group and others. The result
        // must equal the owner's two bits, so neither group nor others may read the file.
        EXPECT_EQ(QFile::ReadOwner | QFile::WriteOwner,
                  QFileInfo(QString::fromStdString(name)).permissions()
                      & (QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup
                         | QFile::ReadOther));
        names.insert(name);
    }
    // A set drops duplicates, so a size of 20 means that no name was given out twice.
    EXPECT_EQ(20u, names.size());
    // find() returning 0 means that the name begins with the given prefix.
    EXPECT_EQ(0u, names.begin()->find(spath("rec-")));

    const std::string plain = createTempFile((spath("folder/")).c_str());
    EXPECT_TRUE(plain.empty()) << "a folder that does not exist gives no name";

    const std::string inTemp = createTempFile();
    ASSERT_FALSE(inTemp.empty());
    // With no template the file is placed directly in the folder that getTempFolder returns.
    EXPECT_EQ(0u, inTemp.find(folder));
    EXPECT_TRUE(removeFile(inTemp.c_str()));
}

TEST_F(FileUtils, UniqueFoldersAreNewAndReportFailure)
{
    const QRegularExpression name(QStringLiteral("^[A-Za-z0-9]{10}/$"));
    // Neither "parent" nor "missing" exists yet, so the first call has to create the whole chain.
    const std::string parent = spath("parent/missing");
    const std::string first = createUniqueFolder(parent.c_str());
    // The parent is given with a closing slash this time; the prefix check below shows that it is
    // not doubled.
    const std::string second = createUniqueFolder((parent + "/").c_str());
    ASSERT_FALSE(first.empty());
    ASSERT_NE(first, second);
    for (const std::string& folder : {first, second}) {
        ASSERT_EQ(0u, folder.find(parent + "/"));
        // Skipping the parent and one slash leaves ten letters or digits and the closing slash.
        EXPECT_TRUE(name.match(QString::fromStdString(folder.substr(parent.size() + 1))).hasMatch())
            << folder;
        EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
    }

    write("file", "x");
    // A regular file cannot be a parent folder, and an empty text reports that.
    EXPECT_EQ("", createUniqueFolder(spath("file").c_str())) << "failure is reported, not hidden";
}

TEST_F(FileUtils, NextNumberedFileName)
{
    struct Case
    {
        QString existing;
        QString expected;
    };
    // Digits at the end of the base name are a counter, with or without '_': "take3" goes on to 4,
    // and "take_09" to 10. Digits after '-' or '.' belong to the name, so a date gets "_1" added.
    // In the "take99999999999" case the digits are dropped and numbering starts at 1.
    const Case cases[] = {
        {"take.wav", "take_1.wav"},
        {"take3.wav", "take_4.wav"},
        {"take_09.wav", "take_10.wav"},
        {"Recording 2024-01-31.wav", "Recording 2024-01-31_1.wav"},
        {"Recording 2024-01-31_2.wav", "Recording 2024-01-31_3.wav"},
        {"song.mp3.wav", "song.mp3_1.wav"},   // the inner ".mp3" is no counter
        {"v1.2.wav", "v1.2_1.wav"},
        {"x_.wav", "x__1.wav"},
        {"take99999999999.wav", "take_1.wav"}, // too large for an int
        {"README", "README"},                  // no extension: unchanged
    };
    // All files are created before the first query, so each expected name must be free among all
    // the others and not just next to its own case.
    for (const Case& c : cases)
        write(c.existing, "x");
    const auto next = [this](const char* name) {
        return nextNumberedFileName(path(QString::fromUtf8(name))).toStdString();
    };
    for (const Case& c : cases)
        EXPECT_EQ(spath(c.expected), next(c.existing.toUtf8().constData())) << c.existing.toStdString();

    // A name that is not taken comes back unchanged.
    EXPECT_EQ(spath("free.wav"), next("free.wav"));

    // Each result is the first free candidate, and numbering goes on from it.
    write("take_1.wav", "x");
    // With take_1 and take_2 both present, the search from take.wav passes over them and ends at
    // take_3.
    write("take_2.wav", "x");
    EXPECT_EQ(spath("take_3.wav"), next("take.wav"));
    write("song.mp3_1.wav", "x");
    EXPECT_EQ(spath("song.mp3_2.wav"), next("song.mp3.wav"));
    EXPECT_EQ(spath("song.mp3_2.wav"), next("song.mp3_1.wav"));
    EXPECT_EQ(spath("take_3.wav"), nextNumberedFileName(spath("take.wav")));
}

TEST(FileUtilsIds, UuidTextsAndBytesFollowQtForms)
{
    const std::string id = createUniqueId();
    // 32 digits, 4 hyphens and 2 braces make 38.
    EXPECT_EQ(38u, id.size());
    EXPECT_TRUE(QRegularExpression(QStringLiteral(
                                       "^\\{[0-9a-f]{8}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{4}-[0-9a-f]{12}\\}$"))
                    .match(QString::fromStdString(id))
                    .hasMatch())
        << id;
    EXPECT_NE(id, createUniqueId());

    // The byte order is QDataStream's.
    const QUuid known(QStringLiteral("{01234567-89ab-cdef-0123-456789abcdef}"));
    QByteArray streamed;
    {
        QDataStream stream(&streamed, QIODevice::WriteOnly);
        stream << known;
    }
    ASSERT_EQ(16, streamed.size());
    EXPECT_EQ("{01234567-89ab-cdef-0123-456789abcdef}",
              uuidBytesToString(reinterpret_cast<const unsigned char*>(streamed.constData())));

    unsigned char bytes[16];
    newUuidBytes(bytes);
    const std::string text = uuidBytesToString(bytes);
    // Reads the bytes back through Qt, so newUuidBytes and uuidBytesToString are checked against
    // QDataStream and not just against each other.
    QDataStream stream(QByteArray(reinterpret_cast<const char*>(bytes), 16));
    QUuid readBack;
    stream >> readBack;
    EXPECT_EQ(text, readBack.toString().toStdString());
    EXPECT_EQ(4, readBack.version()) << "a random UUID";

    // One second of tolerance covers the time between the two clock readings.
    EXPECT_NEAR(QDateTime::currentMSecsSinceEpoch(), currentTimeMs(), 1000);
    EXPECT_EQ(dateText(QDate(2024, 2, 29)), formatDate(2024, 2, 29));
}

TEST_F(FileUtils, DigestsAreLowerCaseAndCompareExactly)
{
    write("abc", "abc");
    const QString abcDigest =
        QStringLiteral("ba7816bf8f01cfea414140de5dae2223b00361a396177a9cb410ff61f20015ad");
    EXPECT_EQ(abcDigest, fileDigest(path("abc")));
    EXPECT_EQ(QString(), fileDigest(path("missing")));

    const QByteArray expected = abcDigest.toLatin1();
    EXPECT_TRUE(fileMatchesDigest(path("abc"), 3, expected.constData()));
    // The content and digest are right and only the size differs by one, so the size alone must
    // reject the file.
    EXPECT_FALSE(fileMatchesDigest(path("abc"), 4, expected.constData()));
    EXPECT_FALSE(fileMatchesDigest(path("abc"), 3, expected.toUpper().constData()))
        << "upper-case hexadecimal never matches";
    // fileDigest gives an empty text for a missing file, which would equal the empty digest here;
    // absence must still not count as a match.
    EXPECT_FALSE(fileMatchesDigest(path("missing"), 0, ""));
    EXPECT_FALSE(fileMatchesDigest(path("abc"), 3, nullptr));
}

TEST_F(FileUtils, FreeDiskSpace)
{
    // A value other than zero, so that the zero after the failing call shows the output was set.
    quint64 bytes = 12345;
    EXPECT_TRUE(getFreeDiskSpace(spath("").c_str(), bytes));
    EXPECT_GT(bytes, 0u);
    EXPECT_FALSE(getFreeDiskSpace("/no/such/volume/anywhere", bytes));
    EXPECT_EQ(0u, bytes);
}

TEST_F(FileUtils, RunCommandPassesArgumentsWithoutAShell)
{
    // Shell syntax in an argument is only a file name here.
    const QString name = QStringLiteral("a b; touch injected $(id)");
    // A shell would end the command at ';' and create a file called "injected". With the argument
    // passed whole, touch makes one file that carries the full text as its name.
    EXPECT_EQ(0, runCommand(QStringLiteral("touch"), {path(name)}, true));
    EXPECT_EQ((QStringList{name}), entries());

    // When told to wait, the call returns the program's own exit code.
    EXPECT_EQ(3, runCommand(QStringLiteral("sh"), {"-c", "exit 3"}, true));
    // -2 marks a program that could not be started, which keeps it apart from an exit code.
    EXPECT_EQ(-2, runCommand(QStringLiteral("/no/such/program"), {}, true));
    // Without waiting there is no exit code yet: 1 means started and 0 not started, so 0 has the
    // opposite meaning to a waited call.
    EXPECT_EQ(1, runCommand(QStringLiteral("true"), {}, false));
    EXPECT_EQ(0, runCommand(QStringLiteral("/no/such/program"), {}, false));
}

TEST_F(FileUtils, RevealDoesNothingWhenNothingIsThere)
{
    EXPECT_FALSE(revealInFinder(path("missing")));
    // The cast selects the const char* overload, which accepts null and returns false.
    EXPECT_FALSE(revealInFinder(static_cast<const char*>(nullptr)));
}

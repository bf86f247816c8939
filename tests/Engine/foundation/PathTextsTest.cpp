// Path texts: the exact forms that callers build file names from.
#include "foundation/PathTexts.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// The two overloads follow different rules for empty texts and backslashes, so changing a caller
// from std::string to QString can change the paths it builds.
TEST(PathTexts, TrailingSlashFormsDifferAsDocumented)
{
    struct Case
    {
        std::string text;
        std::string expected;
    };
    // The std::string form appends to anything not ending in '/'.
    for (const Case& c : {Case{"", "/"}, Case{"a", "a/"}, Case{"a/", "a/"}, Case{"a\\", "a\\/"}})
        EXPECT_EQ(c.expected, withTrailingSlash(c.text)) << c.text;
    // The QString form leaves empty texts and trailing backslashes alone.
    EXPECT_EQ(QString(), withTrailingSlash(QString()));
    EXPECT_EQ(QStringLiteral("a\\"), withTrailingSlash(QStringLiteral("a\\")));
    EXPECT_EQ(QStringLiteral("a/"), withTrailingSlash(QStringLiteral("a")));
    EXPECT_EQ(QStringLiteral("a/"), withTrailingSlash(QStringLiteral("a/")));

    EXPECT_EQ("a", withoutTrailingSlash("a/"));
    // Just one slash is taken off per call, so a doubled slash leaves one behind.
    EXPECT_EQ("a/", withoutTrailingSlash("a//"));
    EXPECT_EQ("a", withoutTrailingSlash("a"));
    EXPECT_EQ("", withoutTrailingSlash(""));
}

TEST(PathTexts, NamesExtensionsAndFolders)
{
    // The extension is what follows the last dot, without the dot itself; a name with no dot has
    // an empty one.
    EXPECT_EQ("gz", getFileExtension("/music/b.tar.gz"));
    EXPECT_EQ("", getFileExtension("/music/README"));
    EXPECT_EQ("b.tar.gz", getFileName("/music/b.tar.gz", true));
    // With false only the last suffix is dropped, so "b.tar.gz" keeps its ".tar".
    EXPECT_EQ("b.tar", getFileName("/music/b.tar.gz", false));
    EXPECT_EQ(QStringLiteral("b.tar.gz"), getFileName(QStringLiteral("/music/b.tar.gz")));

    // drive starts non-empty to show that a path without a drive clears it and does not leave the
    // old text.
    std::string drive = "x", folder, name, extension;
    // The folder keeps its closing slash and the extension has no dot, so drive + folder + name +
    // "." + extension gives the path back.
    splitPath("/music/takes/song.mp3.wav", drive, folder, name, extension);
    EXPECT_EQ("", drive);
    EXPECT_EQ("/music/takes/", folder);
    EXPECT_EQ("song.mp3", name);
    EXPECT_EQ("wav", extension);
    splitPath("/x.wav", drive, folder, name, extension);
    EXPECT_EQ("/", folder) << "the root folder must not get a second slash";

    std::string onlyFolder;
    // Unlike splitPath, this form returns the folder without a closing slash, and the name
    // argument may be omitted.
    splitFolderAndName("/music/takes/song.wav", onlyFolder);
    EXPECT_EQ("/music/takes", onlyFolder);
    // A relative path is resolved against the current directory first, which is why the folder is
    // not empty. The name comes back without its suffix.
    splitFolderAndName("relative.wav", onlyFolder, &name);
    EXPECT_EQ(QDir::currentPath().toStdString(), onlyFolder);
    EXPECT_EQ("relative", name);

    EXPECT_EQ("/music/takes", getFolderOfFile("/music/takes/song.wav"));
    // Appending "/" and the file name still gives "/song.wav", which a folder of "/" would turn
    // into "//song.wav".
    EXPECT_EQ("", getFolderOfFile("/song.wav")) << "a file in the root folder has an empty folder";
}

TEST(PathTexts, ReplaceExtension)
{
    // Plain C strings let one table feed both the std::string and the QString overload, which must
    // agree in each row.
    struct Case
    {
        const char* path;
        const char* suffix;
        const char* expected;
    };
    const Case cases[] = {
        {"take.wav", "mp3", "take.mp3"},          // bare name: folder part "." not written
        {"a.b.c", "x", "a.b.x"},                  // only the last suffix goes
        {"dir/a.wav", "", "dir/a."},              // empty suffix leaves the dot
        {"/music/a.wav", "svl", "/music/a.svl"},  // folder as written
        {"/a.wav", "x", "/a.x"},                  // root folder: no "//"
        {"./a.wav", "x", "a.x"},                  // "." is dropped
        {"C:\\dir\\a.wav", "x", "C:/dir/a.x"},    // backslashes become '/'
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, replaceExtension(c.path, c.suffix)) << c.path;
        EXPECT_EQ(QString::fromUtf8(c.expected),
                  replaceExtension(QString::fromUtf8(c.path), QString::fromUtf8(c.suffix)));
    }
    EXPECT_EQ(QStringLiteral("a/b/c"), toForwardSlashes(QStringLiteral("a\\b/c")));
}

TEST(PathTexts, AbsoluteRelativeAndCanonicalForms)
{
    // Read at run time, so the expectations hold whatever directory the tests are started from.
    const std::string cwd = QDir::currentPath().toStdString();
    EXPECT_EQ(cwd + "/x.wav", absoluteFilePath(std::string("x.wav")));
    EXPECT_EQ(QStringLiteral("/a/b"), absoluteFilePath(QStringLiteral("/a/b")));

    // pathsEqual normalises its arguments in place, so they must be variables, and a caller that
    // needs the original spelling has to keep a copy.
    std::string first = "/tmp/x/";
    std::string second = "/tmp/y";
    EXPECT_FALSE(pathsEqual(first, second));
    EXPECT_EQ("/tmp/x", first) << "both arguments change even when the result is false";
    EXPECT_EQ("/tmp/y", second);

    // Both sides reduce to "/tmp/b": one loses its ".." step, the other its closing slash.
    first = "/tmp/a/../b";
    second = "/tmp/b/";
    EXPECT_TRUE(pathsEqual(first, second));
    first = "/tmp/B";
    second = "/tmp/b";
    EXPECT_FALSE(pathsEqual(first, second)) << "comparison is case-sensitive";
    // A relative path is made absolute against the current directory before the comparison.
    first = "rel";
    second = cwd + "/rel";
    EXPECT_TRUE(pathsEqual(first, second));

    // The first argument is a file, and the result starts from its folder: from /a/b one step up,
    // then into c. Counting the file as a folder would add a second "..".
    EXPECT_EQ("../c/d.txt", relativePath("/a/b/file.txt", "/a/c/d.txt"));
    EXPECT_EQ("d.txt", relativePath("/a/b/file.txt", "/a/b/d.txt"));

    // Resolving links needs real files on disk. The folder and its contents are removed when dir
    // goes out of scope.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString target = dir.filePath(QStringLiteral("target.txt"));
    QFile file(target);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    ASSERT_TRUE(QFile::link(target, dir.filePath(QStringLiteral("link.txt"))));
    // The expected path is made canonical as well, since the temporary folder may itself be
    // reached through a link.
    const std::string canonicalTarget = QFileInfo(target).canonicalFilePath().toStdString();
    EXPECT_EQ(canonicalTarget, canonicalPath(dir.filePath(QStringLiteral("link.txt")).toStdString()));
    // A path that does not exist has no canonical form and gives an empty text, so callers must
    // check for that before using the result.
    EXPECT_EQ("", canonicalPath(dir.filePath(QStringLiteral("missing")).toStdString()));

    EXPECT_TRUE(isRelativePath("a/b"));
    EXPECT_FALSE(isRelativePath("/a/b"));
    // Only a leading dot counts. Empty and null names must give false, so both have to be ruled
    // out before the first character is read.
    EXPECT_TRUE(isDotName(".hidden"));
    EXPECT_FALSE(isDotName("a.b"));
    EXPECT_FALSE(isDotName(""));
    EXPECT_FALSE(isDotName(nullptr));
}

/*
 * Takes file paths apart, rebuilds and compares them, leaving the parsing to QFileInfo and QDir.
 * The UTF-8 variants convert on the way in and out through two small helpers. Relative paths are
 * made absolute against the current working directory. Most of this is work on the text alone, but
 * canonicalPath() asks the file system.
 */
#include "foundation/PathTexts.h"

#include <QDir>
#include <QFileInfo>

namespace
{
QString pathFromUtf8(const char* text)
{
    return text ? QString::fromUtf8(text) : QString();
}

std::string pathToUtf8(const QString& text)
{
    return text.toUtf8().toStdString();
}

QString nativeFolderOf(const QString& path)
{
    return QDir::toNativeSeparators(QFileInfo(path).absolutePath());
}
}

// The extension is what follows the last dot, without the dot: "a.tar.gz" gives "gz", and its base
// name elsewhere here is "a.tar".
std::string getFileExtension(const char* path)
{
    return pathToUtf8(QFileInfo(pathFromUtf8(path)).suffix());
}

std::string getFileName(const char* path, bool withExtension)
{
    const QFileInfo info(pathFromUtf8(path));
    return pathToUtf8(withExtension ? info.fileName() : info.completeBaseName());
}

QString getFileName(const QString& path)
{
    return QFileInfo(path).fileName();
}

// The drive is always emptied. "/a/b.tar.gz" gives the folder "/a/", the name "b.tar" and the
// extension "gz"; the root folder keeps its single slash.
void splitPath(const char* path, std::string& drive, std::string& folder, std::string& name,
               std::string& extension)
{
    const QString qpath = pathFromUtf8(path);
    const QFileInfo info(qpath);
    drive.clear();
    QString nativeFolder = nativeFolderOf(qpath);
    if (!nativeFolder.endsWith(QLatin1Char('/')))
        nativeFolder += QLatin1Char('/');
    folder = pathToUtf8(nativeFolder);
    name = pathToUtf8(info.completeBaseName());
    extension = pathToUtf8(info.suffix());
}

// Unlike splitPath(), adds no slash to the folder. A caller that wants only the folder passes null
// for the name.
void splitFolderAndName(const char* path, std::string& folder, std::string* name)
{
    const QString qpath = pathFromUtf8(path);
    folder = pathToUtf8(nativeFolderOf(qpath));
    if (name)
        *name = pathToUtf8(QFileInfo(qpath).completeBaseName());
}

std::string getFolderOfFile(const std::string& path)
{
    std::string folder;
    splitFolderAndName(path.c_str(), folder);
    return withoutTrailingSlash(folder);
}

QString replaceExtension(const QString& path, const QString& suffix)
{
    const QFileInfo info(path);
    QString result;
    const QString folderPart = info.path();
    // QFileInfo reports "." for a bare file name; dropping it turns "song.txt" into "song.xml"
    // instead of "./song.xml". The suffix is passed without its dot.
    if (!folderPart.isEmpty() && folderPart != QLatin1String(".")) {
        result = folderPart;
        // The root folder already ends with '/': "//name" is not what anyone wrote.
        if (!result.endsWith(QLatin1Char('/')))
            result += QLatin1Char('/');
    }
    result += info.completeBaseName();
    result += QLatin1Char('.');
    result += suffix;
    return toForwardSlashes(result);
}

std::string replaceExtension(const char* path, const char* suffix)
{
    return pathToUtf8(replaceExtension(pathFromUtf8(path), pathFromUtf8(suffix)));
}

// Replaces backslashes on every platform, whereas QDir::fromNativeSeparators leaves them alone on
// Unix.
QString toForwardSlashes(const QString& path)
{
    QString result = path;
    result.replace(QLatin1Char('\\'), QLatin1Char('/'));
    return result;
}

// An empty text becomes "/" here, while the QString variant below keeps it empty and also accepts
// a closing backslash.
std::string withTrailingSlash(const std::string& text)
{
    if (text.empty() || text.back() != '/')
        return text + '/';
    return text;
}

QString withTrailingSlash(const QString& text)
{
    if (text.isEmpty() || text.endsWith(QLatin1Char('/')) || text.endsWith(QLatin1Char('\\')))
        return text;
    return text + QLatin1Char('/');
}

// Removes one slash at most: "/a//" gives "/a/", and "/" gives an empty text.
std::string withoutTrailingSlash(const std::string& text)
{
    if (!text.empty() && text.back() == '/')
        return text.substr(0, text.size() - 1);
    return text;
}

QString absoluteFilePath(const QString& path)
{
    return QDir::fromNativeSeparators(QFileInfo(path).absoluteFilePath());
}

std::string absoluteFilePath(const std::string& path)
{
    return pathToUtf8(absoluteFilePath(QString::fromStdString(path)));
}

// Both arguments are overwritten with their absolute forms, so pass copies if the originals are
// still needed. Only the texts are compared: a symbolic link and its target count as different.
bool pathsEqual(std::string& first, std::string& second)
{
    first = withoutTrailingSlash(absoluteFilePath(first));
    second = withoutTrailingSlash(absoluteFilePath(second));
    return first == second;
}

// Relative to the folder that holds filePath, not to filePath itself: from "/p/song.x", the target
// "/q/a.wav" gives "../q/a.wav".
std::string relativePath(const char* filePath, const char* targetPath)
{
    const QDir folder(QFileInfo(pathFromUtf8(filePath)).absolutePath());
    return pathToUtf8(QDir::toNativeSeparators(folder.relativeFilePath(pathFromUtf8(targetPath))));
}

// Resolves symbolic links, and gives an empty text when the file does not exist.
std::string canonicalPath(const std::string& path)
{
    return pathToUtf8(
        QDir::toNativeSeparators(QFileInfo(QString::fromStdString(path)).canonicalFilePath()));
}

bool isRelativePath(const std::string& path)
{
    return QFileInfo(QString::fromStdString(path)).isRelative();
}

// True for ".", ".." and hidden names alike; null and empty names give false.
bool isDotName(const char* name)
{
    return name && name[0] == '.';
}

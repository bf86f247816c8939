#pragma once
// Path texts: names, extensions, folders, separators and comparisons of file
// paths. Pure text work over QFileInfo/QDir; only `canonicalPath` and the
// absolute forms look at the file system (the current folder, links).
// std::string and C-string paths are UTF-8. On this platform native
// separators are forward slashes, so "native" and "forward" forms agree; a
// backslash is an ordinary file-name character except where a function says
// it turns backslashes into '/'.
// Reentrant, no shared state; any thread.
#include <QString>

#include <string>

// The suffix after the last '.' of the file name; empty when there is none.
std::string getFileExtension(const char* path);

// The file name, or without extension the name up to its last '.'.
std::string getFileName(const char* path, bool withExtension);
QString getFileName(const QString& path);

// drive: always empty; folder: absolute, native separators, trailing '/';
// name: the complete base name; extension: the suffix.
void splitPath(const char* path, std::string& drive, std::string& folder, std::string& name,
               std::string& extension);

// folder: absolute, native separators, no trailing '/' (except the root
// folder itself, "/"); name, when given: the complete base name.
void splitFolderAndName(const char* path, std::string& folder, std::string* name = nullptr);

// The folder of `splitFolderAndName` with one trailing '/' removed: a file in
// the root folder gives an empty text.
std::string getFolderOfFile(const std::string& path);

// The path's folder part as written, '/', the complete base name, '.', the new
// suffix; no folder part is written for "" or ".", and no second '/' after a
// folder part that already ends with one. Backslashes become '/'.
QString replaceExtension(const QString& path, const QString& suffix);
std::string replaceExtension(const char* path, const char* suffix);

QString toForwardSlashes(const QString& path);

// std::string form: appends '/' unless the text already ends with '/'
// (an empty text becomes "/"; a trailing backslash still gets a '/').
std::string withTrailingSlash(const std::string& text);
// QString form: appends '/' unless the text is empty or ends with '/' or '\'.
QString withTrailingSlash(const QString& text);
// Drops the last character when it is '/'.
std::string withoutTrailingSlash(const std::string& text);

// The absolute path (QFileInfo::absoluteFilePath) with forward slashes.
QString absoluteFilePath(const QString& path);
std::string absoluteFilePath(const std::string& path);

// Replaces both arguments by their absolute form with forward slashes and no
// trailing '/', then compares byte for byte (case-sensitive). The arguments
// are changed whatever the result.
bool pathsEqual(std::string& first, std::string& second);

// The target relative to the folder that holds `filePath`, native separators.
std::string relativePath(const char* filePath, const char* targetPath);

// Links resolved; empty when nothing exists at the path.
std::string canonicalPath(const std::string& path);

bool isRelativePath(const std::string& path);

// True when the name begins with '.' (a null pointer is not a dot name).
bool isDotName(const char* name);

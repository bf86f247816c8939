/*
 * Wraps Qt's writable locations in one helper that the three folder getters and the work-folder
 * search share; shipped files go through findApplicationResource instead.
 */
#include "foundation/StandardLocations.h"

#include "foundation/PathTexts.h"
#include "platform/ApplicationResources.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{
QString standardFolder(QStandardPaths::StandardLocation location)
{
    const QString folder = QStandardPaths::writableLocation(location);
    if (folder.isEmpty())
        return QString();
    return toForwardSlashes(folder);
}
} // namespace

std::string getDocumentsFolder()
{
    return standardFolder(QStandardPaths::DocumentsLocation).toStdString();
}

std::string getPicturesFolder()
{
    return standardFolder(QStandardPaths::PicturesLocation).toStdString();
}

QString getMoviesFolder()
{
    return standardFolder(QStandardPaths::MoviesLocation);
}

QString getUserWorkFolder(const QString& recordingFolder, const QString& lastFolder)
{
    // The list order is the order of preference: a remembered folder that has been deleted, or
    // that names a file, fails isDir() and the next one is tried. The whole list is built before
    // the loop starts, so the documents folder is looked up even when the recording folder wins.
    for (const QString& folder : {recordingFolder, lastFolder, standardFolder(QStandardPaths::DocumentsLocation)})
        if (!folder.isEmpty() && QFileInfo(folder).isDir())
            return toForwardSlashes(QFileInfo(folder).absoluteFilePath());
    return toForwardSlashes(QDir::homePath());
}

std::string getResourcePath(const std::string& fileName)
{
    return findApplicationResource(QString::fromStdString(fileName)).toStdString();
}

/*
 * Builds candidate paths from the executable's folder and the installed data folder and returns
 * the first that names an existing file. The public lookup only supplies the two folders to
 * findApplicationResourceIn, which does the search.
 */
#include "platform/ApplicationResources.h"

#include "SonvelaInstallPaths.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>

namespace
{
QString withSlash(const QString& folder)
{
    // An empty folder becomes "/", the root.
    return folder.endsWith(QLatin1Char('/')) ? folder : folder + QLatin1Char('/');
}

bool isExistingFile(const QString& path)
{
    // A folder with the requested name does not count; a symbolic link to a file does.
    return QFileInfo(path).isFile();
}
} // namespace

QString applicationExecutableFolder()
{
    QString folder;
    if (QCoreApplication::instance() != nullptr)
        folder = QCoreApplication::applicationDirPath();
    if (folder.isEmpty()) {
        // Before the application object exists (early start-up, tools).
        const QFileInfo self(QStringLiteral("/proc/self/exe"));
        folder = QFileInfo(self.symLinkTarget()).absolutePath();
    }
    if (folder.isEmpty())
        folder = QDir::currentPath();
    return withSlash(QDir::toNativeSeparators(QFileInfo(folder).absoluteFilePath()));
}

QString installedDataFolder()
{
    return withSlash(QDir::toNativeSeparators(QString::fromUtf8(SONVELA_INSTALL_DATA_DIR)));
}

QString findApplicationResourceIn(const QString& executableFolder,
                                  const QString& installedData, const QString& name)
{
    // With "/opt/app/bin" and "help/a.html" the first two candidates are
    // "/opt/app/bin/help/a.html" and "/opt/app/bin/../Resources/help/a.html"; the ".." is kept as
    // it is.
    const QString folder = withSlash(executableFolder);
    const QString besideProgram = folder + name;
    const QString inResources = folder + QStringLiteral("../Resources/") + name;
    const QString installed = withSlash(installedData) + name;
    for (const QString& candidate : {besideProgram, inResources, installed}) {
        if (isExistingFile(candidate))
            return candidate;
    }
    return inResources;
}

QString findApplicationResource(const QString& name)
{
    return findApplicationResourceIn(applicationExecutableFolder(), installedDataFolder(), name);
}

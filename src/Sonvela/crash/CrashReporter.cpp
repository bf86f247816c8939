/*
 * Takes a crash report from the fixed pending path, where the signal handler left it, to the
 * support dialog, and then arms the handler for the next crash. At start-up setUpCrashReporter
 * runs the hand-off first: a valid pending report is copied to a dated file, purged, shown and
 * removed. Only a normal start goes on to enable(). Both halves share the pending path, which must
 * be free before a crash because the handler never overwrites an entry there.
 */
#include "CrashReporter.h"

#include "CrashCatcher.h"
#include "startup/CVarnikGraphApp.h"
#include "support/SendSupportRequestDialog.h"

#include "foundation/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include <cerrno>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace
{
// A longer report is cut to its first 4194304 bytes. It still counts as valid, since the header
// stands at the start.
constexpr qint64 maximumReportBytes = 4 * 1024 * 1024;
}

// cleanPath drops a trailing slash, so "/data/CrashReports/" gives the pending path
// "/data/CrashReports/pending.crash".
CrashReporter::CrashReporter(const QString& folder) : reportFolder(QDir::cleanPath(folder)) {}

QString CrashReporter::pendingReportPath() const
{
    return reportFolder + QStringLiteral("/pending") + reportExtension();
}

bool CrashReporter::hasPendingReport() const
{
    // isFile() follows links and is true for a link to a file, so links need the second test.
    const QFileInfo info(pendingReportPath());
    return info.isFile() && !info.isSymLink();
}

QByteArray CrashReporter::loadPendingReportData() const
{
    if (!hasPendingReport())
        return QByteArray();
    QFile file(pendingReportPath());
    if (!file.open(QIODevice::ReadOnly))
        return QByteArray();
    return file.read(maximumReportBytes);
}

bool CrashReporter::isValidReport(const QByteArray& bytes)
{
    return bytes.startsWith(CrashCatcher::reportHeader);
}

bool CrashReporter::purgePendingReport()
{
    // unlink: a link at the path goes itself, never what it points to, and
    // a dangling one too (which QFileInfo::exists would not see).
    const QByteArray path = QFile::encodeName(pendingReportPath());
    // A missing file counts as success, because the path is free either way.
    return ::unlink(path.constData()) == 0 || errno == ENOENT;
}

bool CrashReporter::clearForeignEntry()
{
    const QByteArray path = QFile::encodeName(pendingReportPath());
    struct stat status;
    if (::lstat(path.constData(), &status) != 0 || S_ISREG(status.st_mode))
        return false;
    // The handler writes its report only where nothing stands (O_EXCL), so
    // whatever is here would block every later report.
    const bool removed = S_ISDIR(status.st_mode) ? ::rmdir(path.constData()) == 0 : ::unlink(path.constData()) == 0;
    // rmdir takes only an empty folder; one with contents stays and is logged as left. The answer
    // is true even then: it tells that an entry stood here, not that it is gone.
    Logger::logError(QStringLiteral("%1 at the crash report path %2: %3")
                         .arg(S_ISLNK(status.st_mode) ? QStringLiteral("A link") : QStringLiteral("No file"),
                              pendingReportPath(), removed ? QStringLiteral("removed") : QStringLiteral("left")));
    return true;
}

QString CrashReporter::saveReport(const QByteArray& bytes, const QDateTime& when) const
{
    const QString path = reportFolder + QStringLiteral("/sv") + when.toString(QStringLiteral("yyyy-MM-dd_hh-mm-ss")) +
                         reportExtension();
    // QSaveFile writes to a temporary file and renames it in commit(), so a failed save leaves no
    // partial report under the final name.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return QString();
    if (file.write(bytes) != bytes.size()) {
        // After cancelWriting(), commit() discards the temporary file and returns false.
        file.cancelWriting();
        file.commit();
        return QString();
    }
    return file.commit() ? path : QString();
}

bool CrashReporter::enable(const QStringList& restart, QString& error)
{
    std::string why;
    if (!CrashCatcher::preparePrivateFolder(QFile::encodeName(reportFolder).toStdString(), why)) {
        error = QString::fromStdString(why);
        return false;
    }
    // Runs once the folder is private, so other ordinary users can no longer put a new entry in
    // the way.
    clearForeignEntry();
    std::vector<std::string> words;
    for (const QString& word : restart)
        words.push_back(QFile::encodeName(word).toStdString());
    if (!CrashCatcher::install(QFile::encodeName(pendingReportPath()).toStdString(), words, why)) {
        error = QString::fromStdString(why);
        return false;
    }
    return true;
}

QString crashReportFolderIn(const QString& dataFolder)
{
    return QDir(dataFolder).filePath(QStringLiteral("CrashReports"));
}

bool handOffPendingCrashReport(CrashReporter& reporter, const std::function<void(const QString&)>& show,
                               const QDateTime& when)
{
    if (reporter.clearForeignEntry() || !reporter.hasPendingReport())
        return false;
    const QByteArray bytes = reporter.loadPendingReportData();
    if (!CrashReporter::isValidReport(bytes)) {
        // Not ours or cut short: nothing to offer, and nothing to keep.
        reporter.purgePendingReport();
        return false;
    }
    const QString saved = reporter.saveReport(bytes, when.isValid() ? when : QDateTime::currentDateTime());
    if (saved.isEmpty()) {
        // The pending report stays for the next start.
        Logger::logError(QStringLiteral("Could not save the crash report in %1").arg(reporter.folder()));
        return false;
    }
    qDebug() << "Saved crash report to" << saved;
    // Purged before `show`, which blocks while the dialog is open: if this run ends there, the
    // next start does not offer the same report again.
    reporter.purgePendingReport();
    show(saved);
    QFile::remove(saved);
    return true;
}

bool setUpCrashReporter(bool pendingReportOnly, bool* reportFound)
{
    CrashCatcher::unblockCrashSignals();
    if (reportFound)
        *reportFound = false;
    CVarnikGraphApp* application = CVarnikGraphApp::instance();
    if (!application || application->getDataFolder().isEmpty())
        return false;

    CrashReporter reporter(crashReportFolderIn(application->getDataFolder()));
    // At a normal start the crashed run's log is the rotated one.
    const QString logPath = pendingReportOnly ? application->getLogFilePath() : application->getPreviousLogFilePath();
    const bool offered = handOffPendingCrashReport(reporter, [&](const QString& savedPath) {
        // Both hand-offs come before InitInstance has installed the language.
        application->installInterfaceLanguage();
        SendSupportRequestDialog dialog(nullptr, true, savedPath, logPath);
        dialog.exec();
    });
    if (reportFound)
        *reportFound = offered;
    // The restarted run never installs the handlers, so a crash in it cannot cause another
    // restart. Callers learn of an offered report only through `reportFound`.
    if (pendingReportOnly)
        return false;

    QString error;
    // Only the program path is passed on; the arguments of the current run are not repeated after
    // a crash.
    if (!reporter.enable({QCoreApplication::applicationFilePath()}, error)) {
        Logger::logError(QStringLiteral("Warning: Could not enable crash reporter: %1").arg(error));
        return false;
    }
    return true;
}

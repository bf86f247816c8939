/*
 * Takes an accepted offer from download to installation. downloadAndInstallUpdate() closes the
 * files, downloads into a temporary folder, compares the file with the signed values, writes the
 * description beside it and checks the helper's path before pkexec starts it. The rest happens
 * later, in the callback that the ProcessStarter runs when the child ends. Once the temporary
 * folder has been requested, the exits go through end(), which tidies the folder and emits
 * finished; the flag installing covers the time the helper runs.
 */
#include "update/UpdateInstaller.h"

#include "foundation/Log.h"

#include "SonvelaUpdateKey.h"

#include <QDebug>
#include <QDir>
#include <QFileInfo>
#include <QPointer>
#include <QProcess>
#include <QSaveFile>
#include <QTemporaryDir>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace
{
// An absolute path, so the search path in the environment has no say in which program is started.
const char* const pkexecPath = "/usr/bin/pkexec";

// Checks one entry for kind, owner and write bits, in that order, and reports the first that
// fails. The result is read from `why`, so `why` has to be empty on entry; isTrusted() clears it
// once and stops at the first failure.
bool isClosedRootEntry(const QString& path, bool folder, QString& why)
{
    struct stat info{};
    // lstat() does not follow links, so a link is seen as a link and fails the kind test below,
    // even when its target would pass.
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0)
    {
        why = QStringLiteral("%1 does not exist").arg(path);
        return false;
    }
    const bool rightKind = folder ? S_ISDIR(info.st_mode) : (S_ISREG(info.st_mode) && (info.st_mode & S_IXUSR));
    if (!rightKind)
        why = QStringLiteral("%1 is not a plain %2").arg(path, folder ? "folder" : "executable file");
    else if (info.st_uid != 0)
        why = QStringLiteral("%1 is not owned by root").arg(path);
    else if (info.st_mode & (S_IWGRP | S_IWOTH))
        why = QStringLiteral("%1 is writable by others").arg(path);
    return why.isEmpty();
}

// The file's size and SHA-256 against the signed ones, read once more after
// the download.
bool matchesRelease(const QString& path, const UpdateVerification::SignedRelease& release)
{
    // O_NOFOLLOW makes the open fail when the last part of the path is a link; O_CLOEXEC keeps the
    // descriptor out of child programs.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC);
    if (fd < 0)
        return false;
    long long size = 0;
    std::string sha256;
    const bool read = UpdateVerification::digestOf(fd, size, sha256);
    ::close(fd);
    // The digest comparison is case-sensitive; UpdateOffers::fromDescription() has put the signed
    // digest in lower case.
    return read && size == release.size && sha256 == release.sha256;
}
} // namespace

ProcessStarter::~ProcessStarter() = default;

void QProcessStarter::start(const QString& program, const QStringList& arguments,
                            std::function<void(bool started, int exitCode)> done)
{
    // The process has no parent, so each of the two handlers below has to release it. They use
    // deleteLater() because they run inside the object's own signal. Both are connected before the
    // start, so an immediate failure is not missed.
    auto* process = new QProcess;
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    QObject::connect(process, &QProcess::errorOccurred, process, [process, done](QProcess::ProcessError error) {
        // Only a failed start ends without finished().
        if (error != QProcess::FailedToStart)
            return;
        // A crash raises errorOccurred too, but finished follows it; reporting it here as well
        // would run `done` twice.
        done(false, -1);
        process->deleteLater();
    });
    QObject::connect(process, QOverload<int, QProcess::ExitStatus>::of(&QProcess::finished), process,
                     [process, done](int exitCode, QProcess::ExitStatus status) {
                         // The exit code means nothing after a crash, so -1 is passed and cannot
                         // be mistaken for success.
                         done(true, status == QProcess::NormalExit ? exitCode : -1);
                         process->deleteLater();
                     });
    process->start(program, arguments);
}

namespace UpdateHelperCheck
{
QString fixedPath()
{
    return QStringLiteral(SONVELA_UPDATE_HELPER_PATH);
}

bool isTrusted(const QString& path, QString& why)
{
    why.clear();
    // Dot segments, doubled slashes and a trailing slash are refused, so that removing one name at
    // a time below visits exactly the folders on the path.
    if (!QDir::isAbsolutePath(path) || QDir::cleanPath(path) != path)
    {
        why = QStringLiteral("the helper path is not a clean absolute path");
        return false;
    }
    if (!isClosedRootEntry(path, false, why))
        return false;
    // For /usr/lib/x/helper this checks /usr/lib/x, /usr/lib, /usr and then /, which is itself
    // checked before the loop ends. One writable folder is enough to refuse, since its entries
    // could be replaced.
    for (QString folder = QFileInfo(path).path();; folder = QFileInfo(folder).path())
    {
        if (!isClosedRootEntry(folder, true, why))
            return false;
        if (folder == QLatin1String("/"))
            return true;
    }
}
} // namespace UpdateHelperCheck

void runUpdateInstallerPrivileged(const QString& installerPath, const QString& helperPath, ProcessStarter& starter,
                                  std::function<void(bool installed, const QString& why)> done)
{
    // pkexec itself ends with 126 when the dialog is dismissed and 127 when authorisation fails.
    // Other codes come from the helper: 3 gives "exit code 3". A helper that ended with 126 or 127
    // would be reported as a refusal.
    starter.start(QString::fromLatin1(pkexecPath), {helperPath, installerPath, QStringLiteral("Sonvela")},
                  [done](bool started, int exitCode) {
                      if (!started)
                          done(false, UpdateInstaller::tr("pkexec could not be started"));
                      else if (exitCode == 0)
                          done(true, QString());
                      else if (exitCode == 126 || exitCode == 127)
                          done(false, UpdateInstaller::tr("the administrator's permission was not given"));
                      else
                          done(false, UpdateInstaller::tr("the installation failed (exit code %1)").arg(exitCode));
                  });
}

UpdateInstaller::Services::~Services() = default;

UpdateInstaller::UpdateInstaller(Services& services, ProcessStarter& starter, QString helperPath, QObject* parent)
    : QObject(parent), services(services), starter(starter), helperPath(std::move(helperPath))
{
}

UpdateInstaller::~UpdateInstaller() = default;

void UpdateInstaller::downloadAndInstallUpdate(const UpdateOffer& offer)
{
    // The running installation is tested first, so the user is not asked to close files for a
    // second one. This exit emits no finished signal.
    if (installing || !services.closeAllFiles())
        return;
    folder = std::make_unique<QTemporaryDir>();
    if (!folder->isValid())
    {
        services.tell(tr("The update could not be downloaded: no temporary folder."));
        end(false);
        return;
    }
    const QString path = folder->filePath(offer.localFileName);
    const QString sha256 = QString::fromStdString(offer.release.sha256);
    // The size and digest come from the signed release even when the address was forced, so
    // another address has to deliver the same bytes.
    if (!services.download(offer.downloadUrl, path, offer.release.size, sha256) ||
        !matchesRelease(path, offer.release))
    {
        // The progress dialog has said why; nothing unverified is kept.
        end(false);
        return;
    }
    // QSaveFile puts the file in place on commit(), so a failed or short write leaves no partial
    // description beside the installer.
    QSaveFile offerFile(path + ".offer");
    const QByteArray offerText = QByteArray::fromStdString(UpdateVerification::toOfferText(offer.release));
    if (!offerFile.open(QIODevice::WriteOnly) || offerFile.write(offerText) != offerText.size() ||
        !offerFile.commit())
    {
        services.tell(tr("The update could not be prepared for installation."));
        end(false);
        return;
    }

    QString why;
    if (!UpdateHelperCheck::isTrusted(helperPath, why))
    {
        // Nothing runs as root without the installed helper: the user gets
        // the verified package to install by other means.
        Logger::logMessage(QStringLiteral("No update helper (%1); showing the installer instead").arg(why));
        // Keeps the folder on disk after this object is gone; end() reads the same flag and leaves
        // the folder alone.
        folder->setAutoRemove(false);
        services.revealInFileManager(path);
        services.tell(tr("The update was downloaded and verified, but cannot be installed from here.<br/>"
                         "Please install %1 with your package manager.")
                          .arg(path.toHtmlEscaped()));
        end(false);
        return;
    }
    // Set before the start because the callback may run before start() returns; set afterwards,
    // the flag would stay true and block later updates.
    installing = true;
    qDebug() << "installing update";
    // The helper may outlive this object; the pointer then reads as null and the callback returns
    // without touching members.
    QPointer<UpdateInstaller> self(this);
    runUpdateInstallerPrivileged(path, helperPath, starter, [self](bool installed, const QString& reason) {
        if (!self)
            return;
        // Cleared before end(), so receivers of finished already see isInstalling() as false.
        self->installing = false;
        if (installed)
        {
            // The folder is removed and finished is emitted before the window is asked to close.
            self->end(true);
            self->services.closeWindow();
            return;
        }
        Logger::logMessage(QStringLiteral("update not installed: %1").arg(reason));
        self->services.tell(
            tr("The update was not installed: %1.<br/>Sonvela keeps running.").arg(reason.toHtmlEscaped()));
        self->end(false);
    });
}

void UpdateInstaller::end(bool installed)
{
    // The helper has its own copy; ours goes unless it is the user's to install.
    if (folder && folder->autoRemove())
        folder.reset();
    emit finished(installed);
}

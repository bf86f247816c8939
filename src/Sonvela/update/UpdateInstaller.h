#pragma once
// Downloads an accepted update offer and hands it to the root helper.
//
// Order: every file is closed first (a refusal ends it); the installer lands
// in a new temporary folder only with its signed size and digest; the signed
// description goes beside it ("<installer>.offer") for the helper, which
// copies the installer into a root-only folder, checks it again and installs
// it. The helper runs through pkexec as an asynchronous child (the window
// keeps painting), and only when it is installed root-owned at its fixed path
// with no folder on the way open to others. The window closes only when the
// helper reports success; a refused password or a failed installation leaves
// the program running with a message. Without the helper nothing runs as
// root: the verified installer is shown in the file manager.
#include "update/UpdateOffer.h"

#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>

class QTemporaryDir;
class QWidget;

// Starts a child program without a shell and reports its end.
class ProcessStarter
{
public:
    virtual ~ProcessStarter();
    // `done` runs once on the GUI thread: started false when the program
    // could not be run, else its exit code (a crash counts as not 0).
    virtual void start(const QString& program, const QStringList& arguments,
                       std::function<void(bool started, int exitCode)> done) = 0;
};

// The real starter: an asynchronous QProcess that deletes itself.
class QProcessStarter : public ProcessStarter
{
public:
    void start(const QString& program, const QStringList& arguments,
               std::function<void(bool started, int exitCode)> done) override;
};

namespace UpdateHelperCheck
{
// The place the build installs the root helper at.
QString fixedPath();
// True when `path` is an absolute path without links to a regular,
// executable file owned by root and not writable by group or others, in
// folders that are all owned by root and not writable by group or others.
bool isTrusted(const QString& path, QString& why);
} // namespace UpdateHelperCheck

// Runs pkexec with [helper, installer path, "Sonvela"]; `done` gets true only
// for exit code 0 of a started process, with a reason otherwise.
void runUpdateInstallerPrivileged(const QString& installerPath, const QString& helperPath, ProcessStarter& starter,
                                  std::function<void(bool installed, const QString& why)> done);

class UpdateInstaller : public QObject
{
    Q_OBJECT
public:
    // Everything the installation shows or changes; the window supplies it.
    class Services
    {
    public:
        virtual ~Services();
        // AppEngine::confirmCloseFileSessions with its flag set.
        virtual bool closeAllFiles() = 0;
        // The download progress dialog; true when the verified file landed.
        virtual bool download(const QUrl& url, const QString& path, qint64 size, const QString& sha256) = 0;
        virtual void revealInFileManager(const QString& path) = 0;
        virtual void tell(const QString& text) = 0;
        virtual void closeWindow() = 0;
    };

    UpdateInstaller(Services& services, ProcessStarter& starter, QString helperPath, QObject* parent = nullptr);
    ~UpdateInstaller() override;

    void downloadAndInstallUpdate(const UpdateOffer& offer);
    bool isInstalling() const { return installing; }

signals:
    void finished(bool installed);

private:
    void end(bool installed);

    Services& services;
    ProcessStarter& starter;
    QString helperPath;
    std::unique_ptr<QTemporaryDir> folder;
    bool installing = false;
};

#include "MainWindow/CloseOnSignal.h"

#include "progress/FileProgressDialog.h"
#include "foundation/Log.h"

#include <QApplication>
#include <QDialog>
#include <QProgressDialog>
#include <QSocketNotifier>
#include <QThread>
#include <QWidget>

#include <cerrno>
#include <csignal>
#include <fcntl.h>
#include <sys/socket.h>
#include <unistd.h>

namespace
{
int pipeEnds[2] = {-1, -1};
struct sigaction previousTerm;
struct sigaction previousInt;

void onSignal(int)
{
    const int saved = errno;
    const char byte = 1;
    // Nothing to do when the pipe is full: a close is pending already.
    [[maybe_unused]] const ssize_t written = ::write(pipeEnds[0], &byte, 1);
    errno = saved;
}
} // namespace

CloseOnSignal::CloseOnSignal(QWidget* target)
    : window(target), windowLoopLevel(QThread::currentThread()->loopLevel() + 1)
{
    // Not at once: a loop told to end returns only after the current event.
    settleTimer.setSingleShot(true);
    settleTimer.setInterval(10);
    connect(&settleTimer, &QTimer::timeout, this, &CloseOnSignal::settle);
    if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, pipeEnds) != 0) {
        Logger::logWarning("CloseOnSignal: no socket pair; SIGTERM and SIGINT end the program at once");
        return;
    }
    notifier = new QSocketNotifier(pipeEnds[1], QSocketNotifier::Read, this);
    connect(notifier, &QSocketNotifier::activated, this, &CloseOnSignal::onSignalled);
    struct sigaction action = {};
    action.sa_handler = onSignal;
    sigemptyset(&action.sa_mask);
    action.sa_flags = SA_RESTART;
    ::sigaction(SIGTERM, &action, &previousTerm);
    ::sigaction(SIGINT, &action, &previousInt);
    installed = true;
}

CloseOnSignal::~CloseOnSignal()
{
    if (!installed)
        return;
    ::sigaction(SIGTERM, &previousTerm, nullptr);
    ::sigaction(SIGINT, &previousInt, nullptr);
    delete notifier;
    ::close(pipeEnds[0]);
    ::close(pipeEnds[1]);
    pipeEnds[0] = pipeEnds[1] = -1;
}

void CloseOnSignal::onSignalled()
{
    char bytes[16];
    while (::read(pipeEnds[1], bytes, sizeof bytes) > 0) {
    }
    if (closing || requested)
        return;
    Logger::logMessage("termination signal: closing the main window");
    requested = true;
    sinceRequest.start();
    settle();
}

void CloseOnSignal::settle()
{
    if (!window) {
        requested = false;
        return;
    }
    bool unwinding = true;
    if (QWidget* popup = QApplication::activePopupWidget()) {
        popup->close();
    } else if (QWidget* modal = QApplication::activeModalWidget()) {
        // A progress window goes by itself when its work is done; ending it
        // early would tell a load or an edit that it failed.
        if (auto* progress = qobject_cast<FileProgressDialog*>(modal)) {
            // An open or an edit stops at once (as its Cancel would) and
            // leaves the document as it was.
            progress->cancelForQuit();
        } else if (qobject_cast<QProgressDialog*>(modal)) {
        } else if (auto* dialog = qobject_cast<QDialog*>(modal)) {
            // A message box without an escape button refuses a plain close.
            dialog->done(QDialog::Rejected);
        } else if (!modal->close()) {
            modal->hide();
        }
    } else {
        unwinding = QThread::currentThread()->loopLevel() > windowLoopLevel;
    }
    if (unwinding) {
        if (sinceRequest.elapsed() < unwindLimitMs) {
            settleTimer.start();
            return;
        }
        Logger::logWarning(QStringLiteral("termination signal: nested event loops still run after %1 ms; "
                                          "closing the main window inside them")
                               .arg(unwindLimitMs)
                               .toStdString());
    }
    requested = false;
    closing = true;
    window->close();
    closing = false;
}

#pragma once
// SIGTERM and SIGINT close the main window as E&xit does, so that a session
// ended from the shell or by the desktop still saves the window state and
// asks its save questions. The handler only writes one byte into a socket
// pair (async-signal-safe); the read end wakes the event loop.
//
// A modal dialog, message box or popup menu open at that moment runs an
// event loop of its own, and the code that opened it still holds what it
// works on: closing the window from inside that loop would take the files
// and views away under it and leave the loop running. So the open dialogs
// are rejected (done(Rejected), as Escape would) and popups closed, innermost
// first, a progress window is left to end with its work, and the window is
// closed only once the event loop that runs it is the innermost again; a nested loop that nothing ends holds the close for at
// most the unwind limit. A signal while the close runs (its save questions
// are up) is folded into it; a refused close ends the request.
//
// Install once on the GUI thread, just before the event loop that runs the
// window starts; the destructor restores the previous handlers.
#include <QElapsedTimer>
#include <QObject>
#include <QPointer>
#include <QTimer>

class QSocketNotifier;
class QWidget;

class CloseOnSignal : public QObject
{
    Q_OBJECT

public:
    explicit CloseOnSignal(QWidget* window);
    ~CloseOnSignal() override;
    CloseOnSignal(const CloseOnSignal&) = delete;
    CloseOnSignal& operator=(const CloseOnSignal&) = delete;

    bool isInstalled() const { return installed; }
    // The longest the close waits for nested event loops to end.
    void setUnwindLimit(int milliseconds) { unwindLimitMs = milliseconds; }

private:
    void onSignalled();
    // One step towards the close: ends the innermost dialog or popup, or
    // closes the window once no nested loop is left.
    void settle();

    QPointer<QWidget> window;
    QSocketNotifier* notifier = nullptr;
    bool installed = false;
    // The loop level at which the window's event loop runs.
    int windowLoopLevel = 1;
    bool requested = false;
    bool closing = false;
    int unwindLimitMs = 3000;
    QElapsedTimer sinceRequest;
    QTimer settleTimer;
};

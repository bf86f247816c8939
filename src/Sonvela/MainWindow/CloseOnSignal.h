#pragma once
// SIGTERM and SIGINT close the main window as E&xit does, so that a session
// ended from the shell or by the desktop still saves the window state and
// asks its save questions. The handler only writes one byte into a pipe
// (async-signal-safe); the read end wakes the event loop, which closes the
// window. A second signal while the close runs is folded into the first.
// Install once on the GUI thread; the destructor restores the previous
// handlers.
#include <QObject>
#include <QPointer>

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

private:
    void onSignalled();

    QPointer<QWidget> window;
    QSocketNotifier* notifier = nullptr;
    bool installed = false;
};

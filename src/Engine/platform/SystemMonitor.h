#pragma once
// Notices when a sound card (a USB microphone, an audio interface) is
// plugged in or removed, so that the program can rescan its devices, and
// tells the one registered SystemMonitor::Client.
//
// The main window makes the watcher, registers itself as the client and
// calls start during its initialisation. On start the watcher writes one
// debug line per capture device it can see ("AvDevice: <name>") and then
// listens to libudev's "sound" events (the udev daemon's, or the kernel's
// where no daemon runs) through a QSocketNotifier in the thread that called
// start (the GUI thread), so the client is called there, once per card added
// ("device connected") or removed ("device removed").
// The watcher does not look at which device changed. Without udev (no
// netlink socket, a container) start logs a warning and nothing is ever
// reported; nothing fails. Destroying the watcher stops the notifications
// before its state is freed; a client clears the registration (setClient
// null) before it is destroyed.
#include <QString>

#include <memory>

class SystemMonitor
{
public:
    class Client
    {
    public:
        virtual ~Client() = default;
        virtual void devicesChanged() = 0;
    };

    // The process-wide client; null until the main window registers. Any
    // thread may read it.
    static void setClient(Client* client);
    static Client* client();

    SystemMonitor();
    ~SystemMonitor();

    // Starts observing; a second start replaces the earlier observer.
    void start();
    // True while a udev monitor delivers events.
    bool isObserving() const;

    // What a udev "sound" event means for the client.
    enum class Change
    {
        None,
        Connected,
        Removed
    };
    static Change classifyEvent(const char* action, const char* sysname);
    // Writes the debug line of the change and tells the client; what the
    // udev monitor calls for each event (also the way tests feed events).
    void deviceEvent(const char* action, const char* sysname);

    SystemMonitor(const SystemMonitor&) = delete;
    SystemMonitor& operator=(const SystemMonitor&) = delete;

private:
    struct ObserverState;
    std::unique_ptr<ObserverState> state;
};

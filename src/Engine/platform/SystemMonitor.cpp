/*
 * Reports sound cards that come and go, using libudev, to one process-wide client that is not
 * owned here. start builds a new observer (context, monitor, socket notifier) on the side and puts
 * it in place at the end. When the notifier fires, its slot receives one device and passes the
 * action and name to deviceEvent, which lets classifyEvent decide whether the client is called.
 * The notifier needs a QCoreApplication, so start has to come after that is created.
 */
#include "platform/SystemMonitor.h"

#include "foundation/Log.h"

#include <QCoreApplication>
#include <QDebug>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSocketNotifier>

#include <libudev.h>

#include <atomic>

namespace
{
std::atomic<SystemMonitor::Client*> registeredClient{nullptr};

// One card is one device to the user; its control, PCM and MIDI nodes
// arrive as events of their own and would call the client many times.
bool isCardName(const char* sysname)
{
    static const QRegularExpression cardPattern(QStringLiteral("^card[0-9]+$"));
    return sysname && cardPattern.match(QString::fromLatin1(sysname)).hasMatch();
}

// The parent is borrowed from pcm and goes away with it, so it is not released here. Node pcmC1D0c
// on a card with the id Device gives "Device (pcmC1D0c)"; without a card or an id the node name
// stands alone.
QString captureDeviceName(udev_device* pcm)
{
    udev_device* card = udev_device_get_parent(pcm);
    const char* id = card ? udev_device_get_sysattr_value(card, "id") : nullptr;
    const QString node = QString::fromLatin1(udev_device_get_sysname(pcm));
    return id ? QStringLiteral("%1 (%2)").arg(QString::fromUtf8(id), node) : node;
}

void listCaptureDevices(udev* context)
{
    udev_enumerate* enumerate = udev_enumerate_new(context);
    if (!enumerate)
        return;
    udev_enumerate_add_match_subsystem(enumerate, "sound");
    udev_enumerate_scan_devices(enumerate);
    // The last letter is the direction: pcmC0D0c captures and matches, pcmC0D0p plays back and
    // does not.
    static const QRegularExpression capturePcm(QStringLiteral("^pcmC[0-9]+D[0-9]+c$"));
    udev_list_entry* entry = nullptr;
    udev_list_entry_foreach(entry, udev_enumerate_get_list_entry(enumerate))
    {
        udev_device* device = udev_device_new_from_syspath(context, udev_list_entry_get_name(entry));
        // A device can vanish between the scan and this lookup; it is then passed over.
        if (!device)
            continue;
        if (capturePcm.match(QString::fromLatin1(udev_device_get_sysname(device))).hasMatch())
            qDebug().noquote() << "AvDevice: " + captureDeviceName(device);
        udev_device_unref(device);
    }
    udev_enumerate_unref(enumerate);
}
} // namespace

struct SystemMonitor::ObserverState
{
    ~ObserverState()
    {
        // The notifier goes first, so no event reaches a freed monitor.
        notifier.reset();
        if (monitor)
            udev_monitor_unref(monitor);
        if (context)
            udev_unref(context);
    }

    udev* context = nullptr;
    udev_monitor* monitor = nullptr;
    std::unique_ptr<QSocketNotifier> notifier;
};

void SystemMonitor::setClient(Client* client)
{
    registeredClient.store(client);
}

SystemMonitor::Client* SystemMonitor::client()
{
    return registeredClient.load();
}

SystemMonitor::SystemMonitor() = default;

SystemMonitor::~SystemMonitor() = default;

bool SystemMonitor::isObserving() const
{
    return state && state->notifier;
}

void SystemMonitor::start()
{
    auto fresh = std::make_unique<ObserverState>();
    fresh->context = udev_new();
    if (fresh->context)
    {
        listCaptureDevices(fresh->context);
        // Without the udev daemon (a container) its processed events never
        // come; the kernel's own events still tell of a card.
        const bool daemonRuns = QFileInfo::exists(QStringLiteral("/run/udev/control"));
        fresh->monitor = udev_monitor_new_from_netlink(fresh->context, daemonRuns ? "udev" : "kernel");
    }
    // The filter is set before receiving starts, so events of other subsystems are not queued. If
    // either call fails the monitor is dropped, which makes fd -1 below and leads to the warning.
    if (fresh->monitor &&
        (udev_monitor_filter_add_match_subsystem_devtype(fresh->monitor, "sound", nullptr) < 0 ||
         udev_monitor_enable_receiving(fresh->monitor) < 0))
    {
        udev_monitor_unref(fresh->monitor);
        fresh->monitor = nullptr;
    }
    const int fd = fresh->monitor ? udev_monitor_get_fd(fresh->monitor) : -1;
    if (fd >= 0 && QCoreApplication::instance())
    {
        fresh->notifier = std::make_unique<QSocketNotifier>(fd, QSocketNotifier::Read);
        udev_monitor* monitor = fresh->monitor;
        // The captured monitor outlives the connection: the connection ends with the notifier,
        // which ObserverState destroys first. Moving fresh into state leaves the monitor's address
        // as it is.
        QObject::connect(fresh->notifier.get(), &QSocketNotifier::activated,
                         [this, monitor](QSocketDescriptor, QSocketNotifier::Type) {
                             // One event per receive; the notifier fires again
                             // while more are queued.
                             udev_device* device = udev_monitor_receive_device(monitor);
                             if (!device)
                                 return;
                             // Both strings belong to device, so it is released after deviceEvent
                             // has returned.
                             deviceEvent(udev_device_get_action(device),
                                         udev_device_get_sysname(device));
                             udev_device_unref(device);
                         });
    }
    else
    {
        Logger::logWarning("SystemMonitor: no udev device notifications; "
                           "plugged-in sound devices are found at the next rescan");
    }
    // An earlier observer is destroyed here. The state is stored even without a notifier;
    // isObserving then answers false.
    state = std::move(fresh);
}

// "add" with card1 gives Connected; "change" with card1 and "add" with pcmC1D0c give None.
SystemMonitor::Change SystemMonitor::classifyEvent(const char* action, const char* sysname)
{
    if (!action || !isCardName(sysname))
        return Change::None;
    if (qstrcmp(action, "add") == 0)
        return Change::Connected;
    if (qstrcmp(action, "remove") == 0)
        return Change::Removed;
    return Change::None;
}

void SystemMonitor::deviceEvent(const char* action, const char* sysname)
{
    const Change change = classifyEvent(action, sysname);
    if (change == Change::None)
        return;
    qDebug() << (change == Change::Connected ? "device connected" : "device removed");
    // Loaded once, so the null test and the call see the same pointer even if the registration
    // changes in between.
    if (Client* current = client())
        current->devicesChanged();
}

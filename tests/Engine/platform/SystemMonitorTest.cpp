/*
 * Turns sound-card events into client calls and log lines and checks both. One test covers the
 * pure classification of an action and a name, one feeds events by hand into a monitor, and one
 * starts the real observer. The client is registered statically on SystemMonitor and the debug
 * text passes through the process-wide Qt message handler, so the tests share global state. Scoped
 * helpers set that state and clear it again, and the client is declared before its registration so
 * that it outlives it.
 */
#include "platform/SystemMonitor.h"

#include <QCoreApplication>
#include <QStringList>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A Qt message handler is a bare function without user data, so it finds the live capture's list
// through this pointer.
QStringList* debugLines = nullptr;

void collectDebug(QtMsgType type, const QMessageLogContext&, const QString& text)
{
    // Other message types are dropped, not passed on to the previous handler.
    if (debugLines && type == QtDebugMsg)
        *debugLines << text;
}

// Catches the debug output while it lives.
struct DebugCapture
{
    DebugCapture()
    {
        // One capture at a time: the destructor of a nested one would null this pointer and the
        // outer one would stop collecting.
        debugLines = &lines;
        previous = qInstallMessageHandler(collectDebug);
    }
    ~DebugCapture()
    {
        qInstallMessageHandler(previous);
        debugLines = nullptr;
    }
    QStringList lines;
    QtMessageHandler previous = nullptr;
};

struct CountingClient : SystemMonitor::Client
{
    void devicesChanged() override { ++changes; }
    int changes = 0;
};

struct ClientRegistration
{
    explicit ClientRegistration(SystemMonitor::Client* client) { SystemMonitor::setClient(client); }
    // Clears the client instead of restoring an earlier one, so registrations must not nest.
    ~ClientRegistration() { SystemMonitor::setClient(nullptr); }
};
} // namespace

TEST(SystemMonitor, OnlyCardsAddedOrRemovedAreChanges)
{
    using Change = SystemMonitor::Change;
    struct Case
    {
        const char* action;
        const char* sysname;
        Change change;
        const char* fault;
    };
    // A card is "card" followed by digits alone: "card12" counts, "card1a" and "cardx" do not.
    const Case cases[] = {
        {"add", "card1", Change::Connected, "a plugged-in card is missed"},
        {"remove", "card12", Change::Removed, "an unplugged card is missed"},
        {"add", "pcmC1D0c", Change::None, "every node of a card calls the client again"},
        {"add", "controlC1", Change::None, "the control node counts as a device"},
        {"change", "card1", Change::None, "a state change counts as a plug"},
        {"add", "cardx", Change::None, "a name that only starts like a card counts"},
        {"add", "card1a", Change::None, "a name that only starts like a card counts"},
        {nullptr, "card1", Change::None, "an event without action crashes or counts"},
        {"add", nullptr, Change::None, "an event without name crashes or counts"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.fault);
        EXPECT_EQ(SystemMonitor::classifyEvent(c.action, c.sysname), c.change);
    }
}

TEST(SystemMonitor, TellsTheClientOncePerPlugAndOnlyLogsWithoutOne)
{
    SystemMonitor monitor;
    CountingClient client;
    {
        DebugCapture debug;
        ClientRegistration registration(&client);
        EXPECT_EQ(SystemMonitor::client(), &client);
        // A USB microphone arrives as its card and the card's nodes.
        for (const char* node : {"card2", "controlC2", "pcmC2D0c", "pcmC2D0p"})
            monitor.deviceEvent("add", node);
        // Of the four nodes just "card2" classifies as Connected, so four events give one call.
        EXPECT_EQ(client.changes, 1);
        for (const char* node : {"pcmC2D0c", "pcmC2D0p", "controlC2", "card2"})
            monitor.deviceEvent("remove", node);
        EXPECT_EQ(client.changes, 2);
        EXPECT_EQ(debug.lines, (QStringList{"device connected", "device removed"}));
    }
    // The registration ended with the block above; the next event is logged but leaves the count
    // at 2.
    EXPECT_EQ(SystemMonitor::client(), nullptr);
    DebugCapture debug;
    monitor.deviceEvent("add", "card3");
    EXPECT_EQ(client.changes, 2);
    EXPECT_EQ(debug.lines, QStringList{"device connected"});
}

TEST(SystemMonitor, StartsWithOrWithoutUdevAndCanStartAgain)
{
    // QCoreApplication keeps references to argc and argv, so they must outlive it.
    static int argc = 1;
    static char name[] = "test";
    static char* argv[] = {name, nullptr};
    std::unique_ptr<QCoreApplication> application;
    if (!QCoreApplication::instance())
        application = std::make_unique<QCoreApplication>(argc, argv);

    CountingClient client;
    ClientRegistration registration(&client);
    DebugCapture debug;
    {
        SystemMonitor monitor;
        EXPECT_FALSE(monitor.isObserving());
        monitor.start();
        // Whether udev can be observed depends on the machine, so the test just requires the same
        // answer after a restart.
        const bool observing = monitor.isObserving();
        monitor.start(); // replaces the first observer
        EXPECT_EQ(monitor.isObserving(), observing);
        QCoreApplication::processEvents();
    }
    QCoreApplication::processEvents();
    // Only the capture-device list can have been written; nothing was plugged.
    for (const QString& line : debug.lines)
        EXPECT_TRUE(line.startsWith("AvDevice: ")) << line.toStdString();
    EXPECT_EQ(client.changes, 0);
}

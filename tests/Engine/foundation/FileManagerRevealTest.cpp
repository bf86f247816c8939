// Revealing a file: the D-Bus request's exact form, and graceful failure when
// there is no session bus (these tests never reach a real desktop).
#include "foundation/FileUtils.h"
#include "platform/FileManagerReveal.h"

#include <QDBusError>
#include <QFile>
#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QVariant>

#include <gtest/gtest.h>

// Checks the request for revealing a file at three levels: the file URL and message as plain
// values, the calls on a connection that never opened, and the calls on a private bus daemon. The
// last test first asks with no owner of the file manager's name, then registers that name on a
// second connection and asks again. PrivateBus supplies the daemon and has to outlive both
// connections.
TEST(FileManagerReveal, FileUrlsArePercentEncoded)
{
    struct Case
    {
        const char* path;
        const char* url;
    };
    // A bare '#' or '?' would begin a fragment or query and a bare '%' an escape, so each is
    // encoded. The letter é is two bytes in UTF-8, C3 A9, and each byte gets its own escape.
    const Case cases[] = {
        {"/home/u/take.wav", "file:///home/u/take.wav"},
        {"/home/u/my take.wav", "file:///home/u/my%20take.wav"},
        {"/home/u/a#b?c%d.wav", "file:///home/u/a%23b%3Fc%25d.wav"},
        {"/home/u/\xC3\xA9t\xC3\xA9.wav", "file:///home/u/%C3%A9t%C3%A9.wav"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(QString::fromLatin1(c.url), FileManagerReveal::fileUrl(QString::fromUtf8(c.path)))
            << c.path;
}

TEST(FileManagerReveal, ShowItemsMessageHasTheFreedesktopForm)
{
    // The message is only built, never sent, so this test needs no bus.
    const QDBusMessage message =
        FileManagerReveal::showItemsMessage(QStringLiteral("/home/u/my take.wav"));
    EXPECT_EQ(QDBusMessage::MethodCallMessage, message.type());
    EXPECT_EQ(QStringLiteral("org.freedesktop.FileManager1"), message.service());
    EXPECT_EQ(QStringLiteral("/org/freedesktop/FileManager1"), message.path());
    EXPECT_EQ(QStringLiteral("org.freedesktop.FileManager1"), message.interface());
    EXPECT_EQ(QStringLiteral("ShowItems"), message.member());

    const QList<QVariant> arguments = message.arguments();
    // Fatal on a wrong count, because the next lines index both arguments.
    ASSERT_EQ(2, arguments.size());
    EXPECT_EQ(QMetaType::QStringList, arguments[0].userType()) << "uris are a string array (as)";
    EXPECT_EQ(QStringList{QStringLiteral("file:///home/u/my%20take.wav")}, arguments[0].toStringList());
    EXPECT_EQ(QMetaType::QString, arguments[1].userType());
    EXPECT_EQ(QString(), arguments[1].toString()) << "empty startup id";
}

TEST(FileManagerReveal, FailsQuietlyWithoutASessionBus)
{
    // Point the session bus at nothing before anything in this process opens it.
    qputenv("DBUS_SESSION_BUS_ADDRESS", "unix:path=/nonexistent/sonvela-test-bus");
    // This connection is given its address directly, while reveal and revealInFinder below take no
    // connection and depend on the environment set above.
    const QDBusConnection noBus = QDBusConnection::connectToBus(
        QStringLiteral("unix:path=/nonexistent/sonvela-test-bus"), QStringLiteral("sonvela-no-bus"));
    EXPECT_FALSE(noBus.isConnected());
    EXPECT_FALSE(FileManagerReveal::fileManagerAvailable(noBus));
    EXPECT_FALSE(FileManagerReveal::showItems(noBus, QStringLiteral("/tmp")));
    // Qt keeps named connections in a process-wide table until they are removed by name.
    QDBusConnection::disconnectFromBus(QStringLiteral("sonvela-no-bus"));

    // No bus and no GUI application: both ways fail, and nothing crashes.
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString file = dir.filePath(QStringLiteral("take.wav"));
    // The file has to exist, so that the failures below come from the lack of a way to show it and
    // not from a missing path.
    QFile(file).open(QIODevice::WriteOnly);
    EXPECT_FALSE(FileManagerReveal::reveal(file));
    EXPECT_FALSE(revealInFinder(file));
}

namespace
{
// A bus daemon of the test's own, with a configuration that can start no
// services, so that no real file manager is ever reached. Stopped by its pid.
class PrivateBus
{
public:
    // Each step that fails returns early and leaves address empty, which the test takes as the
    // sign to skip.
    PrivateBus()
    {
        if (!socketDir.isValid())
            return;
        const QString config = socketDir.filePath(QStringLiteral("bus.conf"));
        QFile file(config);
        if (!file.open(QIODevice::WriteOnly))
            return;
        // The policy of the standard session bus, without its service folders.
        file.write("<!DOCTYPE busconfig PUBLIC \"-//freedesktop//DTD D-Bus Bus Configuration "
                   "1.0//EN\" \"http://www.freedesktop.org/standards/dbus/1.0/busconfig.dtd\">\n"
                   "<busconfig><type>session</type><listen>unix:dir=");
        // The folder name goes between two fixed fragments. With unix:dir= the daemon picks the
        // socket's name in that folder itself, so the address is known only once it has been
        // printed.
        file.write(QFile::encodeName(socketDir.path()));
        file.write("</listen><auth>EXTERNAL</auth><policy context=\"default\">"
                   "<allow send_destination=\"*\" eavesdrop=\"true\"/>"
                   "<allow eavesdrop=\"true\"/><allow own=\"*\"/></policy></busconfig>");
        // Closing flushes the text to disk before the daemon reads it.
        file.close();
        // Without --nofork the daemon would detach and this QProcess would lose hold of it.
        // --print-address=1 sends the address to standard output, where it is read below.
        daemon.start(QStringLiteral("dbus-daemon"),
                     {QStringLiteral("--nofork"), QStringLiteral("--print-address=1"),
                      QStringLiteral("--config-file=") + config});
        // Waits up to five seconds for the start and up to five more for the first output.
        if (!daemon.waitForStarted(5000) || !daemon.waitForReadyRead(5000))
            return;
        // The printed line ends in a line feed, which is not part of the address.
        address = QString::fromUtf8(daemon.readLine().trimmed());
    }
    // Asks the daemon to end, and kills it if it is still running after five seconds. The last
    // wait collects the killed process before the QProcess member is destroyed; after a normal
    // exit it has nothing to wait for.
    ~PrivateBus()
    {
        if (daemon.state() != QProcess::NotRunning) {
            daemon.terminate();
            if (!daemon.waitForFinished(5000))
                daemon.kill();
            daemon.waitForFinished(5000);
        }
    }
    // Declared first and so destroyed last: the folder with the socket and configuration outlives
    // the daemon.
    QTemporaryDir socketDir;
    QProcess daemon;
    QString address;
};
}

TEST(FileManagerReveal, AsksOnlyAFileManagerThatOwnsTheName)
{
    // Declared before the connections so that the daemon stops after they are gone.
    PrivateBus bus;
    if (bus.address.isEmpty())
        GTEST_SKIP() << "dbus-daemon is not available";
    const QString callerName = QStringLiteral("sonvela-test-caller");
    const QString fileManagerName = QStringLiteral("sonvela-test-file-manager");
    {
        // Qt closes a connection only when its name is removed and the last QDBusConnection
        // referring to it is gone. The inner block drops these objects before the
        // disconnectFromBus calls below.
        const QDBusConnection caller = QDBusConnection::connectToBus(bus.address, callerName);
        ASSERT_TRUE(caller.isConnected()) << caller.lastError().message().toStdString();
        // Asked before anyone owns the name, so a mere connection to a bus is not enough.
        EXPECT_FALSE(FileManagerReveal::fileManagerAvailable(caller));
        EXPECT_FALSE(FileManagerReveal::showItems(caller, QStringLiteral("/tmp")))
            << "without a file manager the caller falls back";

        QDBusConnection fileManager = QDBusConnection::connectToBus(bus.address, fileManagerName);
        ASSERT_TRUE(fileManager.isConnected());
        // Owning the name is all this side does; no object is registered to handle ShowItems, and
        // showItems is still expected to return true.
        ASSERT_TRUE(fileManager.registerService(QStringLiteral("org.freedesktop.FileManager1")));
        EXPECT_TRUE(FileManagerReveal::fileManagerAvailable(caller));
        EXPECT_TRUE(FileManagerReveal::showItems(caller, QStringLiteral("/tmp")));
    }
    // The connections close before the daemon stops.
    QDBusConnection::disconnectFromBus(fileManagerName);
    QDBusConnection::disconnectFromBus(callerName);
}

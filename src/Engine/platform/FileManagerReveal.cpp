/*
 * Shows a file in the desktop's file manager, with opening its folder as the second choice. The
 * main path first asks the bus daemon whether anyone can serve the file manager name, then sends
 * the ShowItems call without waiting for an answer. A true result therefore means that the message
 * was sent, not that a window appeared. The folder is opened only when that first path answers
 * false.
 */
#include "platform/FileManagerReveal.h"

#include <QDesktopServices>
#include <QFileInfo>
#include <QStringList>
#include <QUrl>
#include <QVariant>

namespace
{
constexpr int kBusDaemonTimeoutMs = 1000;

QDBusMessage askBusDaemon(const QDBusConnection& bus, const char* method,
                          const QList<QVariant>& arguments)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QStringLiteral("org.freedesktop.DBus"), QStringLiteral("/org/freedesktop/DBus"),
        QStringLiteral("org.freedesktop.DBus"), QString::fromLatin1(method));
    call.setArguments(arguments);
    return bus.call(call, QDBus::Block, kBusDaemonTimeoutMs);
}
}

namespace FileManagerReveal
{
const char* const serviceName = "org.freedesktop.FileManager1";
const char* const objectPath = "/org/freedesktop/FileManager1";
const char* const interfaceName = "org.freedesktop.FileManager1";

QString fileUrl(const QString& absolutePath)
{
    return QUrl::fromLocalFile(absolutePath).toString(QUrl::FullyEncoded);
}

QDBusMessage showItemsMessage(const QString& absolutePath)
{
    QDBusMessage call = QDBusMessage::createMethodCall(
        QString::fromLatin1(serviceName), QString::fromLatin1(objectPath),
        QString::fromLatin1(interfaceName), QStringLiteral("ShowItems"));
    call.setArguments({QStringList{fileUrl(absolutePath)}, QString()});
    return call;
}

bool fileManagerAvailable(const QDBusConnection& bus)
{
    if (!bus.isConnected())
        return false;
    const QString name = QString::fromLatin1(serviceName);
    const QDBusMessage owner = askBusDaemon(bus, "NameHasOwner", {name});
    // An error or a timeout comes back as a message of another type, so it counts as "not owned"
    // and leads to the second question.
    if (owner.type() == QDBusMessage::ReplyMessage && !owner.arguments().isEmpty()
        && owner.arguments().constFirst().toBool())
        return true;
    // Each question has its own timeout, so a silent daemon can hold the caller for about two
    // seconds.
    const QDBusMessage startable = askBusDaemon(bus, "ListActivatableNames", {});
    return startable.type() == QDBusMessage::ReplyMessage && !startable.arguments().isEmpty()
           && startable.arguments().constFirst().toStringList().contains(name);
}

bool showItems(const QDBusConnection& bus, const QString& absolutePath)
{
    // No reply is awaited: a file manager that the bus has to start may take
    // longer than the GUI thread should stand still.
    return fileManagerAvailable(bus) && bus.send(showItemsMessage(absolutePath));
}

bool openContainingFolder(const QString& absolutePath)
{
    // Taking the path of the file info drops the last component: "/music/a.wav" opens "/music".
    return QDesktopServices::openUrl(QUrl::fromLocalFile(QFileInfo(absolutePath).absolutePath()));
}

bool reveal(const QString& absolutePath)
{
    return showItems(QDBusConnection::sessionBus(), absolutePath)
           || openContainingFolder(absolutePath);
}
}

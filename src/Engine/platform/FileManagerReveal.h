#pragma once
// Shows a file selected in the desktop's file manager. The freedesktop.org
// interface org.freedesktop.FileManager1 (method ShowItems, file:// URLs, an
// empty startup id) is asked over the session bus when a file manager owns
// that name or the bus can start one; otherwise the folder that holds the
// file is opened with QDesktopServices (which needs a QGuiApplication and
// fails quietly without one).
// Called on the GUI thread by revealInFinder (foundation/FileUtils.h). The
// bus daemon is asked with a one-second limit; the file manager itself is
// never waited for. Failure is reported through the result only.
#include <QDBusConnection>
#include <QDBusMessage>
#include <QString>

namespace FileManagerReveal
{
extern const char* const serviceName;   // "org.freedesktop.FileManager1"
extern const char* const objectPath;    // "/org/freedesktop/FileManager1"
extern const char* const interfaceName; // "org.freedesktop.FileManager1"

// The file:// URL of an absolute path, percent-encoded (blanks, '#', '?',
// '%', non-ASCII characters).
QString fileUrl(const QString& absolutePath);

// The ShowItems call for one path: arguments (as, s) = ([url], "").
QDBusMessage showItemsMessage(const QString& absolutePath);

// Whether a file manager owns the service name or the bus can start one.
// False when the bus is not connected or does not answer in time.
bool fileManagerAvailable(const QDBusConnection& bus);

// Sends ShowItems over `bus` when a file manager is available there. True
// when the request was sent.
bool showItems(const QDBusConnection& bus, const QString& absolutePath);

// Opens the folder that holds the path with the desktop's URL handler.
bool openContainingFolder(const QString& absolutePath);

// showItems on the session bus, else openContainingFolder.
bool reveal(const QString& absolutePath);
}

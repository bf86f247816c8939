#pragma once
// The operating system's own description of itself, for the system report in
// the log and the support request: the distribution's name and version from
// os-release (PRETTY_NAME, else NAME and VERSION) and the kernel's name and
// release from uname, e.g. "Debian GNU/Linux 12 (bookworm), Linux 6.1.0-18-amd64".
// Read directly from the file and the kernel, no child process. The text is
// one line of printable characters, bounded in length. Never fails: what
// cannot be read is left out, and with nothing at all the text says so.
// Stateless; any thread.
#include <QByteArray>
#include <QString>
#include <QStringList>

QString operatingSystemVersionText();

// The same text (the name the log's system report uses).
QString osVersionString();

// The platform test for two old macOS releases that needed no microphone
// permission; never true here.
bool isOsVersion1012Or1013();

// The distribution text of os-release content: PRETTY_NAME, else NAME and
// VERSION joined by a blank, else NAME alone; empty when there is none.
// Quotes and backslash escapes are undone as a shell would, control
// characters dropped. At most maxOsReleaseBytes of the content are looked at.
QString osReleaseDescription(const QByteArray& osReleaseContent);

// "<description>, <kernel name> <kernel release>", leaving out empty parts;
// "unknown operating system" when all are empty.
QString composeOperatingSystemVersionText(const QString& description, const QString& kernelName,
                                          const QString& kernelRelease);

// Reads the first of /etc/os-release and /usr/lib/os-release that can be
// opened, at most maxOsReleaseBytes; empty when neither can be read.
QByteArray readOsReleaseFile();
// The same over the given candidate paths, in order.
QByteArray readOsReleaseFile(const QStringList& candidatePaths);

constexpr int maxOsReleaseBytes = 64 * 1024;

/*
 * Turns os-release content and the kernel's uname fields into one line of text. The file is read
 * up to a fixed size, split into lines, and each wanted value is unquoted before it is cleaned.
 * The composing step cleans its parts again, because it can be called with text that never went
 * through the parser. Nothing is kept between calls, and a source that cannot be read simply
 * yields an empty part.
 */
#include "platform/OperatingSystemInfo.h"

#include <QFile>
#include <QList>

#include <sys/utsname.h>

namespace
{
// Longer values are cut: the text is one line of a log report.
constexpr int maxValueCharacters = 256;

// One shell-style value: "double quoted" (backslash escapes \" \\ \$ \`),
// 'single quoted' (taken as written) or bare (a backslash escapes the next
// character); a '#' outside quotes after blank space ends the value.
QByteArray unquotedValue(const QByteArray& raw)
{
    QByteArray value;
    char quote = 0;
    for (int i = 0; i < raw.size(); ++i) {
        const char c = raw.at(i);
        if (quote == '\'') {
            if (c == '\'')
                quote = 0;
            else
                value.append(c);
        } else if (quote == '"') {
            if (c == '"') {
                quote = 0;
            } else if (c == '\\' && i + 1 < raw.size()
                       && QByteArray("\"\\$`").contains(raw.at(i + 1))) {
                // Stepping over the backslash takes the next character literally, so an escaped
                // quote does not end the value. Before other characters the backslash stays:
                // "a\$b" gives a$b, but "a\nb" keeps its backslash.
                value.append(raw.at(++i));
            } else {
                value.append(c);
            }
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '\\' && i + 1 < raw.size()) {
            value.append(raw.at(++i));
        } else if (c == '#' && (i == 0 || raw.at(i - 1) == ' ' || raw.at(i - 1) == '\t')) {
            break;
        } else {
            value.append(c);
        }
    }
    return value;
}

QString cleanText(const QByteArray& bytes)
{
    QString text = QString::fromUtf8(bytes);
    QString printable;
    printable.reserve(text.size());
    for (const QChar c : text) {
        // Tabs and line breaks are not printable but count as space, so they become blanks instead
        // of joining two words. Surrogate halves are not printable either, so characters beyond
        // the basic plane are dropped and the later cut cannot split a pair.
        if (c.isPrint())
            printable.append(c);
        else if (c.isSpace())
            printable.append(QLatin1Char(' '));
    }
    printable = printable.simplified();
    if (printable.size() > maxValueCharacters)
        printable.truncate(maxValueCharacters);
    return printable;
}
} // namespace

QString osReleaseDescription(const QByteArray& osReleaseContent)
{
    const QByteArray content = osReleaseContent.left(maxOsReleaseBytes);
    QString prettyName, name, version;
    for (const QByteArray& rawLine : content.split('\n')) {
        const QByteArray line = rawLine.trimmed();
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        const int equals = line.indexOf('=');
        // A line without '=' gives -1 and one that starts with it gives 0; neither has a key.
        if (equals <= 0)
            continue;
        const QByteArray key = line.left(equals).trimmed();
        QString* target = nullptr;
        if (key == "PRETTY_NAME")
            target = &prettyName;
        else if (key == "NAME")
            target = &name;
        else if (key == "VERSION")
            target = &version;
        // A repeated key overwrites the earlier value, even with an empty one.
        if (target != nullptr)
            *target = cleanText(unquotedValue(line.mid(equals + 1).trimmed()));
    }
    if (!prettyName.isEmpty())
        return prettyName;
    if (!name.isEmpty() && !version.isEmpty())
        return name + QLatin1Char(' ') + version;
    // A version without a name ends here too, giving an empty result.
    return name;
}

QString composeOperatingSystemVersionText(const QString& description, const QString& kernelName,
                                          const QString& kernelRelease)
{
    // Trimming removes the joining blank when one part, or both, is empty.
    const QString kernel
        = (cleanText(kernelName.toUtf8()) + QLatin1Char(' ') + cleanText(kernelRelease.toUtf8()))
              .trimmed();
    const QString distribution = cleanText(description.toUtf8());
    if (!distribution.isEmpty() && !kernel.isEmpty())
        return distribution + QStringLiteral(", ") + kernel;
    if (!distribution.isEmpty())
        return distribution;
    if (!kernel.isEmpty())
        return kernel;
    return QStringLiteral("unknown operating system");
}

QByteArray readOsReleaseFile(const QStringList& candidatePaths)
{
    for (const QString& path : candidatePaths) {
        QFile file(path);
        // The first file that opens decides, even if it is empty; later candidates are then not
        // tried.
        if (file.open(QIODevice::ReadOnly))
            return file.read(maxOsReleaseBytes);
    }
    return QByteArray();
}

QByteArray readOsReleaseFile()
{
    return readOsReleaseFile(
        {QStringLiteral("/etc/os-release"), QStringLiteral("/usr/lib/os-release")});
}

QString operatingSystemVersionText()
{
    QString kernelName, kernelRelease;
    struct utsname system;
    if (uname(&system) == 0) {
        kernelName = QString::fromUtf8(system.sysname);
        kernelRelease = QString::fromUtf8(system.release);
    }
    return composeOperatingSystemVersionText(osReleaseDescription(readOsReleaseFile()), kernelName,
                                             kernelRelease);
}

QString osVersionString()
{
    return operatingSystemVersionText();
}

bool isOsVersion1012Or1013()
{
    return false;
}

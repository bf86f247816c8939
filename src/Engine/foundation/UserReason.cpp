/*
 * Holds a message either as a plain text or as a pattern with nested arguments, and renders it on
 * demand. english() and shown() both call text(), whose flag selects the language and travels down
 * through the arguments, so that one message does not mix the two. A null pattern is what marks
 * the plain form.
 */
#include "foundation/UserReason.h"

#include <QCoreApplication>

#include <algorithm>

UserReason::UserReason(const char* context, const char* pattern, std::vector<UserReason> arguments)
    : context(context), pattern(pattern), arguments(std::move(arguments))
{
}

UserReason::UserReason(const std::string& text) : plain(QString::fromStdString(text)) {}

UserReason::UserReason(const QString& text) : plain(text) {}

UserReason UserReason::path(const std::string& path)
{
    UserReason reason(path);
    reason.isPath = true;
    return reason;
}

UserReason UserReason::path(const QString& path)
{
    UserReason reason(path);
    reason.isPath = true;
    return reason;
}

QString UserReason::shortPath(const QString& path, int limit)
{
    // The lower bound leaves room for a few characters on both sides of the ellipsis.
    limit = std::max(limit, 12);
    if (path.size() <= limit)
        return path;
    // The file name tells the user which file; the start where it lies. The
    // middle gives way first, then the name's own middle.
    const QChar ellipsis(0x2026);
    const int slash = path.lastIndexOf(QLatin1Char('/'));
    const QString name = slash >= 0 ? path.mid(slash) : path;
    // With limit 72 a name may take 48 characters, its slash included. A name of 20 leaves 72 - 20
    // - 1 = 51 for the start of the path.
    const int nameRoom = limit * 2 / 3;
    if (name.size() <= nameRoom) {
        const int head = limit - name.size() - 1;
        return path.left(head) + ellipsis + name;
    }
    // The name is too long to keep whole: with limit 72 the first 18 and last 53 characters
    // remain, 72 with the ellipsis.
    const int head = limit / 4;
    const int tail = limit - head - 1;
    return path.left(head) + ellipsis + path.right(tail);
}

std::string UserReason::english() const
{
    return text(false).toStdString();
}

QString UserReason::shown() const
{
    return text(true);
}

QString UserReason::text(bool translated) const
{
    // Shortening applies to the shown form alone; the English form keeps the full path.
    if (!pattern)
        return translated && isPath ? shortPath(plain) : plain;
    QString result = translated ? QCoreApplication::translate(context, pattern) : QString::fromUtf8(pattern);
    // All arguments in one pass, so that a file name holding "%2" stays as
    // it is.
    QStringList texts;
    // An argument that is itself a reason is rendered here by recursion, before it is put into the
    // pattern.
    for (const UserReason& argument : arguments)
        texts.append(argument.text(translated));
    // QString's one-pass arg takes its texts as separate parameters, so each count needs its own
    // call.
    switch (texts.size()) {
    case 0: return result;
    case 1: return result.arg(texts[0]);
    case 2: return result.arg(texts[0], texts[1]);
    case 3: return result.arg(texts[0], texts[1], texts[2]);
    case 4: return result.arg(texts[0], texts[1], texts[2], texts[3]);
    default: return result.arg(texts[0], texts[1], texts[2], texts[3], texts[4]);  // no pattern has more
    }
}

#include "foundation/UserReason.h"

#include <QCoreApplication>

UserReason::UserReason(const char* context, const char* pattern, std::vector<UserReason> arguments)
    : context(context), pattern(pattern), arguments(std::move(arguments))
{
}

UserReason::UserReason(const std::string& text) : plain(QString::fromStdString(text)) {}

UserReason::UserReason(const QString& text) : plain(text) {}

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
    if (!pattern)
        return plain;
    QString result = translated ? QCoreApplication::translate(context, pattern) : QString::fromUtf8(pattern);
    // All arguments in one pass, so that a file name holding "%2" stays as
    // it is.
    QStringList texts;
    for (const UserReason& argument : arguments)
        texts.append(argument.text(translated));
    switch (texts.size()) {
    case 0: return result;
    case 1: return result.arg(texts[0]);
    case 2: return result.arg(texts[0], texts[1]);
    case 3: return result.arg(texts[0], texts[1], texts[2]);
    case 4: return result.arg(texts[0], texts[1], texts[2], texts[3]);
    default: return result.arg(texts[0], texts[1], texts[2], texts[3], texts[4]);  // no pattern has more
    }
}

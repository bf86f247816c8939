#include "foundation/NMException.h"

#include <QString>

#include <algorithm>

NMException::NMException(const std::string& message)
    : std::runtime_error(message), message(message), reason(message)
{
}

NMException::NMException(const UserReason& reason)
    : std::runtime_error(reason.english()), message(reason.english()), reason(reason)
{
}

NMException::NMException()
    : std::runtime_error(std::string())
{
}

const char* NMException::what() const noexcept
{
    try {
        whatBuffer = message;
        return whatBuffer.c_str();
    } catch (...) {
        // Copying can only fail for want of memory; the message itself is
        // still intact and lives as long as the exception.
        return message.c_str();
    }
}

void NMException::setReason(const UserReason& newReason)
{
    reason = newReason;
    message = reason.english();
}

QString NMException::shownText(const std::exception& error)
{
    if (const auto* own = dynamic_cast<const NMException*>(&error))
        return own->shown();
    return QString::fromUtf8(error.what());
}

void NMException::addFileContext(const std::string& filePath, const std::string& parsedText)
{
    setReason(UserReason("NMException",
                         QT_TRANSLATE_NOOP("NMException", "Error in file '%1' at line %2, position %3:\n%4\n%5"),
                         {UserReason(filePath), UserReason(std::to_string(line)), UserReason(std::to_string(column)),
                          UserReason(lineOfText(parsedText, offset, column)), reason}));
}

std::string NMException::lineOfText(const std::string& text, int offset, int column)
{
    // The position comes from a parse of this very text, but a caller may hand
    // a different text; never read outside it.
    const long long start = static_cast<long long>(offset) - column;
    if (start < 0 || start > static_cast<long long>(text.size()))
        return std::string();
    const std::size_t from = static_cast<std::size_t>(start);
    std::size_t to = text.find('\n', from);
    if (to == std::string::npos)
        to = text.size();
    // A settings file may hold one line of megabytes, or binary bytes; the
    // message goes into a box and the log, so only a short, printable
    // beginning is quoted: counted in characters, never cutting one apart,
    // with each byte that is no printable character (a control byte, broken
    // UTF-8) shown as "?".
    const std::size_t window = std::min<std::size_t>(to - from, quotedLineCharacters * 4 + 4);
    const QString line = QString::fromUtf8(text.data() + from, static_cast<int>(window));
    QString quoted;
    std::size_t characters = 0;
    int at = 0;
    while (at < line.size() && characters < quotedLineCharacters) {
        const uint code = line.at(at).isHighSurrogate() && at + 1 < line.size()
                              ? QChar::surrogateToUcs4(line.at(at), line.at(at + 1))
                              : line.at(at).unicode();
        const int width = code > 0xFFFF ? 2 : 1;
        if (code == '\t')
            quoted += QLatin1Char(' ');
        else if (code == '\r')
            quoted += QLatin1Char('\r'); // the line's own end, kept as it is
        else if (code == 0xFFFD || !QChar::isPrint(code))
            quoted += QLatin1Char('?');
        else
            quoted += line.mid(at, width);
        at += width;
        ++characters;
    }
    std::string result = quoted.toStdString();
    if (at < line.size() || window < to - from)
        result += "...";
    return result;
}

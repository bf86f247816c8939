#include "foundation/NMException.h"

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
    // A settings file may hold one line of megabytes; the message goes into a
    // box and the log, so only its beginning is quoted. Counted in UTF-8
    // characters, never cutting one apart.
    std::size_t end = from;
    std::size_t characters = 0;
    while (end < to && characters < quotedLineCharacters) {
        ++end;
        // At most three continuation bytes: broken UTF-8 still counts.
        for (int more = 0; more < 3 && end < to && (static_cast<unsigned char>(text[end]) & 0xC0) == 0x80; ++more)
            ++end;
        ++characters;
    }
    std::string quoted = text.substr(from, end - from);
    if (end < to)
        quoted += "...";
    return quoted;
}

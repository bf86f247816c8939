#pragma once
// Root of the exception family of the XML and settings layer.
//
// Thrown by value and caught by reference around load and save operations.
// The message is a UserReason: what() and getMessage() are its English text,
// for the log; shown() is the same text in the interface language, for the
// user (shownText does that for any std::exception). The message may be
// rewritten once after construction (addFileContext) by the settings loader
// before it throws the exception on, and what() always shows the current
// message. what() is not meant to be called from two threads on the same
// object at once.
#include "foundation/UserReason.h"

#include <QString>

#include <cstddef>
#include <exception>
#include <stdexcept>
#include <string>

class NMException : public std::runtime_error
{
public:
    // A text without translation (a library's own message).
    explicit NMException(const std::string& message);
    explicit NMException(const UserReason& reason);
    ~NMException() override = default;

    // The current message. The pointer stays valid until the next call of
    // what() on this object or the end of the exception.
    const char* what() const noexcept override;

    const std::string& getMessage() const { return message; }
    const UserReason& getReason() const { return reason; }
    // The message in the interface language of the moment.
    QString shown() const { return reason.shown(); }

    // What a caught exception says to the user: an NMException's shown(),
    // any other's what() as it is.
    static QString shownText(const std::exception& error);

    // Prefixes the message with the file, the line and position of the
    // element the exception is about, and that line of the parsed text.
    void addFileContext(const std::string& filePath, const std::string& parsedText);

    // Source position of the element the message is about (0 when none).
    int getLine() const { return line; }
    int getColumn() const { return column; }
    int getOffset() const { return offset; }

    // The line of text that holds the byte at (offset - column), without its
    // line feed; empty when the start lies outside the text. A longer line is
    // quoted by its first quotedLineCharacters characters and "..."; what is
    // no printable character (control bytes, broken UTF-8) reads "?".
    static std::string lineOfText(const std::string& text, int offset, int column);
    static constexpr std::size_t quotedLineCharacters = 80;

protected:
    // For subclasses that build their message themselves (setReason).
    NMException();
    void setReason(const UserReason& newReason);

    // The English text of `reason`.
    std::string message;
    UserReason reason;
    int line = 0;
    int column = 0;
    int offset = 0;

private:
    mutable std::string whatBuffer;
};

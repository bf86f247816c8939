/*
 * Builds the exceptions for files that cannot be opened or written, each factory wrapping the path
 * in a UserReason that goes to NMException.
 */
#include "foundation/IOException.h"

IOException::IOException(const std::string& message)
    : NMException(message)
{
}

IOException::IOException(const UserReason& reason)
    : NMException(reason)
{
}

IOException IOException::cannotOpenForReading(const std::string& path)
{
    // QT_TRANSLATE_NOOP only marks the text for translation and returns it unchanged. Its context
    // must stay equal to the first argument, or a lookup by that context finds nothing.
    return IOException(UserReason("IOException",
                                  QT_TRANSLATE_NOOP("IOException", "ERROR: Could not open file: %1 for reading."),
                                  {UserReason::path(path)}));
}

IOException IOException::cannotOpenForWriting(const std::string& path)
{
    return IOException(UserReason("IOException",
                                  QT_TRANSLATE_NOOP("IOException", "ERROR: Could not open file: %1 for writing."),
                                  {UserReason::path(path)}));
}

IOException IOException::cannotWrite(const std::string& path)
{
    return IOException(
        UserReason("IOException", QT_TRANSLATE_NOOP("IOException", "ERROR: Could not write file: %1."), {UserReason::path(path)}));
}

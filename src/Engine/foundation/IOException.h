#pragma once
// Thrown by the text-file reader and writers when a file cannot be opened.
// The messages come from the factories below, e.g.
// "ERROR: Could not open file: <path> for reading." (translated when shown).
#include "foundation/NMException.h"

#include <string>

class IOException : public NMException
{
public:
    explicit IOException(const std::string& message);
    explicit IOException(const UserReason& reason);

    // The messages of the file readers and writers.
    static IOException cannotOpenForReading(const std::string& path);
    static IOException cannotOpenForWriting(const std::string& path);
    static IOException cannotWrite(const std::string& path);
};

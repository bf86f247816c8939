#pragma once
// Thrown by the text-file reader and writers when a file cannot be opened.
// The message is given complete by the thrower, e.g.
// "ERROR: Could not open file: <path> for reading."
#include "foundation/NMException.h"

#include <string>

class IOException : public NMException
{
public:
    explicit IOException(const std::string& message);
};

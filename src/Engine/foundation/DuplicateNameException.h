#pragma once
// Thrown when a name (for example a file-session id) is inserted into a map
// that already holds it and the caller asked for an error.
#include "foundation/NMException.h"

#include <string>

class DuplicateNameException : public NMException
{
public:
    // Message: "<typeName> with the name '<name>' already exists."
    DuplicateNameException(const std::string& typeName, const std::string& name);
};

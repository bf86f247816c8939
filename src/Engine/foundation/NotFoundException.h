#pragma once
// Thrown when a name (for example a file-session id) that must be present in
// a map is not; the name is kept for the catcher.
#include "foundation/NMException.h"

#include <string>

class NotFoundException : public NMException
{
public:
    // Message: "<typeName> with the name '<name>' could not be found."
    NotFoundException(const std::string& typeName, const std::string& name);
    ~NotFoundException() override;

    const std::string& getName() const { return name; }

private:
    std::string name;
};

#include "foundation/NotFoundException.h"

NotFoundException::NotFoundException(const std::string& typeName, const std::string& name)
    : NMException(typeName + " with the name '" + name + "' could not be found."), name(name)
{
}

NotFoundException::~NotFoundException() = default;

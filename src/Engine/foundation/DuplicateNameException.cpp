#include "foundation/DuplicateNameException.h"

DuplicateNameException::DuplicateNameException(const std::string& typeName, const std::string& name)
    : NMException(typeName + " with the name '" + name + "' already exists.")
{
}

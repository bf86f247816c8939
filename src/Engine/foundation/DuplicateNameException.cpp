/*
 * Builds the whole message in the constructor, from a translatable template with the type name and
 * name as arguments.
 */
#include "foundation/DuplicateNameException.h"

DuplicateNameException::DuplicateNameException(const std::string& typeName, const std::string& name)
    : NMException(UserReason("DuplicateNameException",
                             QT_TRANSLATE_NOOP("DuplicateNameException", "%1 with the name '%2' already exists."),
                             {UserReason(typeName), UserReason(name)}))
{
}

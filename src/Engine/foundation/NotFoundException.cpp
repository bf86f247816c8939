/*
 * Fills a translatable message with the type name and the missing name, and keeps the latter for
 * getName().
 */
#include "foundation/NotFoundException.h"

// Within the initialisers `name` means the parameter; the member is not yet built when the base
// takes its message.
NotFoundException::NotFoundException(const std::string& typeName, const std::string& name)
    : NMException(UserReason("NotFoundException",
                             QT_TRANSLATE_NOOP("NotFoundException", "%1 with the name '%2' could not be found."),
                             {UserReason(typeName), UserReason(name)})),
      name(name)
{
}

NotFoundException::~NotFoundException() = default;

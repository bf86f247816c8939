/*
 * Supplies the defaults for commands: running means apply and success, and the log text falls back
 * on the description.
 */
#include "undo/Command.h"

Command::~Command() = default;

bool Command::execute()
{
    apply();
    return true;
}

std::string Command::description() const
{
    return std::string();
}

std::string Command::parameterText() const
{
    return description();
}

void Command::updateMarkerReferences(const MarkerIdMap& /*idMap*/, void* /*owner*/)
{
}

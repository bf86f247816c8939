/*
 * Keeps two full copies of the marker list, so apply and undo each hand over a whole list,
 * whatever kind of edit it was.
 */
#include "edit/MarkerEditCommand.h"

#include <utility>

namespace FileManagerCommands
{
MarkerEditCommand::MarkerEditCommand(Restore restore, const FileMarkerData& before, const FileMarkerData& after,
                                     std::string description)
    : m_restore(std::move(restore)), m_before(before), m_after(after), m_description(std::move(description))
{
}

MarkerEditCommand::~MarkerEditCommand() = default;

void MarkerEditCommand::apply()
{
    // Calling an empty std::function would throw, so without one nothing happens.
    if (m_restore)
        m_restore(m_after);
}

void MarkerEditCommand::undo()
{
    if (m_restore)
        m_restore(m_before);
}

std::string MarkerEditCommand::description() const
{
    return m_description;
}
} // namespace FileManagerCommands

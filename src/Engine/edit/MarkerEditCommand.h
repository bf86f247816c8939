#pragma once
// The undo step of one marker edit (add, delete, move, rename, thumb up or
// down). The file session changes its marker list and then hands this command
// to its CommandHistory as already done, with the list as it was before and
// as it is after. apply puts the after list back, undo the before list; both
// go through the session's restore function, which also marks the file
// changed and tells the marker listeners. Owned by the history; GUI thread
// only; nothing fails.
#include "audio/FileMarkerData.h"
#include "undo/Command.h"

#include <functional>
#include <string>

namespace FileManagerCommands
{
class MarkerEditCommand : public Command
{
public:
    using Restore = std::function<void(const FileMarkerData&)>;

    MarkerEditCommand(Restore restore, const FileMarkerData& before, const FileMarkerData& after,
                      std::string description);
    ~MarkerEditCommand() override;

    void apply() override;
    void undo() override;
    std::string description() const override;

    const FileMarkerData& before() const { return m_before; }
    const FileMarkerData& after() const { return m_after; }

private:
    Restore m_restore;
    FileMarkerData m_before;
    FileMarkerData m_after;
    std::string m_description;
};
} // namespace FileManagerCommands

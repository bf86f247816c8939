// The file session's overtone-slider edits: gesture snapshots, their undo
// steps, the temporal/fixed switch and the insert over the selection.
#include "engine/FileSession.h"

#include "engine/FileSessionImplementation.h"
#include "sliders/InsertSliderAtSelectionCommand.h"
#include "sliders/SliderCommand.h"
#include "sliders/SliderData.h"

#include <memory>

SliderData& FileSession::sliderData()
{
    return file->sliderData;
}

void FileSession::selectionFrames(std::int32_t& start, std::int32_t& end) const
{
    const FrameRange range = viewData->selection;
    if (range.start < range.end)
    {
        start = range.start;
        end = range.end;
        return;
    }
    start = 0;
    end = 0;
}

void FileSession::syncSliderLayout()
{
    file->sliderData.saveState(file->sliderStateBefore);
}

bool FileSession::executeSliderCommand(int kind)
{
    SliderData& sliders = file->sliderData;
    sliders.finishEdit();
    auto command = std::make_unique<FileManagerCommands::SliderCommand>(*this, file->sliderStateBefore, kind);
    // A click that moved nothing would fill the undo list with steps that
    // undo nothing.
    if (command->after() == command->before())
        return false;
    file->commandHistory.execute(std::move(command), true);
    // The snapshot is spent: a later executeSliderCommand without a new
    // syncSliderLayout records against the state now in effect.
    sliders.saveState(file->sliderStateBefore);
    markChanged();
    refreshView();
    afterEdit(nullptr, false);
    return true;
}

void FileSession::setSlidersFixed(bool toggle, bool fixed)
{
    SliderData& sliders = file->sliderData;
    const bool temporal = toggle ? !sliders.temporal : !fixed;
    sliders.setTemporal(temporal);
    viewData->sliderTransparency = temporal ? 0.5f : 0.0f;
    sliders.markAllChanged();
    refreshView();
}

bool FileSession::insertSliderAtSelection()
{
    std::unique_ptr<FileManagerCommands::InsertSliderAtSelectionCommand> command =
        FileManagerCommands::InsertSliderAtSelectionCommand::create(*this);
    if (!command)
        return false;
    return file->commandHistory.execute(std::move(command), false);
}

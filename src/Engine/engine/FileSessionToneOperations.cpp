// The session operations of the engine's tone handling.
#include "engine/FileSession.h"
#include "engine/FileSessionOperations.h"
#include "sliders/SliderData.h"

namespace FileSessionOperations
{
void DeselectAllTones::apply(FileSession& session)
{
    if (SliderData* sliders = session.getSliderData())
    {
        sliders->clearAllSelections();
        sliders->setFocusedLinePlaying(false);
    }
}
} // namespace FileSessionOperations

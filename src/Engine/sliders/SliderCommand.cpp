/*
 * Switches a session's slider data between two stored states. The constructor reads the after
 * state from the live data, so the edit has to be complete by then. apply and undo differ only in
 * the state they hand to restore.
 */
#include "sliders/SliderCommand.h"

#include "sliders/SliderCommandSession.h"
#include "sliders/SliderData.h"

namespace FileManagerCommands
{
SliderCommand::SliderCommand(SliderCommandSession& session, const SliderState& before, int kind)
    : m_session(session), m_before(before), m_kind(kind)
{
    m_session.sliderData().saveState(m_after);
}

SliderCommand::~SliderCommand() = default;

// The data is put back first, so that the views refreshed at the end show the restored sliders.
void SliderCommand::restore(const SliderState& state)
{
    m_session.sliderData().restoreState(state);
    m_session.clearModifiedFlags();
    m_session.refreshView();
}

void SliderCommand::apply()
{
    restore(m_after);
}

void SliderCommand::undo()
{
    restore(m_before);
}

std::string SliderCommand::description() const
{
    return kindText(m_kind);
}

std::string SliderCommand::kindText(int kind)
{
    // Indexed by Kind, so the order must match the enum: MoveSlider is 4 and finds the fifth text.
    // The bound below follows the table's size.
    static const char* const texts[] = {"Insert overtone slider",
                                        "Delete overtone slider",
                                        "Delete selected overtone sliders",
                                        "Change overtone slider pitch",
                                        "Move overtone slider",
                                        "Resize overtone slider",
                                        "Space overtone sliders evenly",
                                        "Change number of overtones",
                                        "Change number of undertones",
                                        "Create Sliders from Analysis",
                                        "Swap undertone and fundamental",
                                        "Create overtone sliders from frequencies"};
    if (kind < 0 || kind >= static_cast<int>(sizeof(texts) / sizeof(texts[0])))
        return "Change overtone sliders";
    return texts[kind];
}
}

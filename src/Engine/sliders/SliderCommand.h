#pragma once
// The undo step of one slider gesture or list edit. The file session takes a
// SliderState before the gesture, lets SliderData do the edit, calls
// SliderData::finishEdit and then creates this command, which takes the after
// snapshot at once; it is handed to the CommandHistory as already done.
// apply restores the after snapshot, undo the before one; each then clears the
// session's modified flags and refreshes its views. Owned by the history;
// GUI thread only; nothing fails.
#include "undo/Command.h"
#include "sliders/SliderState.h"

#include <string>

class SliderCommandSession;

namespace FileManagerCommands
{
class SliderCommand : public Command
{
public:
    // The gesture kinds; their texts are the undo and redo menu entries.
    enum Kind
    {
        InsertSlider = 0,
        DeleteSlider = 1,
        DeleteSelected = 2,
        ChangePitch = 3,
        MoveSlider = 4,
        ResizeSlider = 5,
        SpaceEvenly = 6,
        ChangeOvertones = 7,
        ChangeUndertones = 8,
        SortByPitch = 9,
        SwapUndertones = 10,
        SetFrequencies = 11
    };

    SliderCommand(SliderCommandSession& session, const SliderState& before, int kind);
    ~SliderCommand() override;

    void apply() override;
    void undo() override;
    std::string description() const override;

    // The menu text of a kind; an unknown kind gets a general text.
    static std::string kindText(int kind);

    int kind() const { return m_kind; }
    const SliderState& before() const { return m_before; }
    const SliderState& after() const { return m_after; }

private:
    void restore(const SliderState& state);

    SliderCommandSession& m_session;
    SliderState m_before;
    SliderState m_after;
    int m_kind;
};
}

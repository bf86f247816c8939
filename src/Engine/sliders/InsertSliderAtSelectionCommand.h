#pragma once
// The undoable insert of one overtone slider over the time ruler's selection.
// Made with create (null when the selection is empty) and handed to the
// CommandHistory to be executed. apply: with temporal sliders active, the
// notes are cut out of the selection (notes inside it go, notes overlapping it
// lose the overlapping part, a note spanning it is split in two; all other
// notes keep their times exactly), then the new slider is inserted over the
// selection. undo restores the snapshot taken at construction. A redo gives
// the same result as the first apply. Each ends by clearing the session's
// modified flags and refreshing its views. GUI thread only; nothing fails.
#include "undo/Command.h"
#include "sliders/SliderState.h"

#include <cstdint>
#include <memory>
#include <string>

class SliderCommandSession;

namespace FileManagerCommands
{
class InsertSliderAtSelectionCommand : public Command
{
public:
    static constexpr float defaultFundamental = 200.0f;

    // Null when the session's selection is empty (start seconds ≥ end seconds).
    static std::unique_ptr<InsertSliderAtSelectionCommand>
    create(SliderCommandSession& session, int numOvertones = 0, float fundamental = defaultFundamental);

    InsertSliderAtSelectionCommand(SliderCommandSession& session, int numOvertones, float fundamental);
    ~InsertSliderAtSelectionCommand() override;

    void apply() override;
    void undo() override;
    std::string description() const override;

    double startSeconds() const { return m_startSeconds; }
    double endSeconds() const { return m_endSeconds; }

private:
    void cutSelectionFromNotes();

    SliderCommandSession& m_session;
    std::int32_t m_startFrame = 0;
    std::int32_t m_endFrame = 0;
    double m_startSeconds = 0.0;
    double m_endSeconds = 0.0;
    double m_secondsPerFrame = 0.0;
    float m_fundamental;
    int m_numOvertones;
    SliderState m_before;
};
}

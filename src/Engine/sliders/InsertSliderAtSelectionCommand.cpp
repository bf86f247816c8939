/*
 * Takes the selection's bounds and a snapshot of the slider data at construction and works from
 * these stored values afterwards, so that moving the selection later does not alter a redo. create
 * builds the command and drops it again when the range is empty. apply expects the data to be in
 * the state of the snapshot, which undo brings back before a redo.
 */
#include "sliders/InsertSliderAtSelectionCommand.h"

#include "sliders/SliderCommand.h"
#include "sliders/SliderCommandSession.h"
#include "sliders/SliderData.h"

#include <vector>

namespace FileManagerCommands
{
std::unique_ptr<InsertSliderAtSelectionCommand>
InsertSliderAtSelectionCommand::create(SliderCommandSession& session, int numOvertones, float fundamental)
{
    std::unique_ptr<InsertSliderAtSelectionCommand> command(
        new InsertSliderAtSelectionCommand(session, numOvertones, fundamental));
    // The negated test also turns away a NaN time, for which the comparison is false.
    if (!(command->m_startSeconds < command->m_endSeconds))
        return nullptr;
    return command;
}

InsertSliderAtSelectionCommand::InsertSliderAtSelectionCommand(SliderCommandSession& session, int numOvertones,
                                                               float fundamental)
    : m_session(session), m_fundamental(fundamental), m_numOvertones(numOvertones)
{
    m_session.selectionFrames(m_startFrame, m_endFrame);
    m_secondsPerFrame = m_session.secondsPerFrame();
    m_startSeconds = m_startFrame * m_secondsPerFrame;
    m_endSeconds = m_endFrame * m_secondsPerFrame;
    m_session.sliderData().saveState(m_before);
}

InsertSliderAtSelectionCommand::~InsertSliderAtSelectionCommand() = default;

void InsertSliderAtSelectionCommand::cutSelectionFromNotes()
{
    SliderData& data = m_session.sliderData();
    std::vector<OvertoneSlider>& notes = data.activeList();
    const float s = static_cast<float>(m_startSeconds);
    const float e = static_cast<float>(m_endSeconds);
    std::vector<OvertoneSlider> kept;
    kept.reserve(notes.size() + 1);
    // Cut in seconds rather than through frames and back, so that notes
    // outside the selection keep their times to the last bit.
    for (OvertoneSlider& note : notes) {
        // Touching is not overlapping: a note that ends at s or begins at e stays whole.
        if (note.end <= s || note.begin >= e) {
            kept.push_back(std::move(note));
            continue;
        }
        if (note.begin < s) {
            // A copy, because the same note may still supply the tail: a note from 0 to 10 s with
            // 4 to 6 s selected leaves 0 to 4 and 6 to 10.
            OvertoneSlider head = note;
            head.end = s;
            head.changed = true;
            kept.push_back(std::move(head));
        }
        if (note.end > e) {
            note.begin = e;
            note.changed = true;
            kept.push_back(std::move(note));
        }
    }
    notes.swap(kept);
    data.resort();
}

void InsertSliderAtSelectionCommand::apply()
{
    SliderData& data = m_session.sliderData();
    if (data.temporal)
        cutSelectionFromNotes();
    // Follows the cut, which works on whatever the active list holds and would take the new slider
    // out of its own range as well.
    data.insertSliderAt(m_numOvertones, m_startSeconds, m_endSeconds, m_fundamental);
    m_session.clearModifiedFlags();
    m_session.refreshView();
}

void InsertSliderAtSelectionCommand::undo()
{
    m_session.sliderData().restoreState(m_before);
    m_session.clearModifiedFlags();
    m_session.refreshView();
}

std::string InsertSliderAtSelectionCommand::description() const
{
    return SliderCommand::kindText(SliderCommand::InsertSlider);
}
}

// The overtone sliders' part of the tone selection.
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"
#include "sliders/SliderLineRef.h"

#include <algorithm>

ToneEntry SliderLineRef::toTone() const
{
    if (!slider || !line)
        return ToneEntry();
    return ToneEntry(toneId(), line->noteIndex, slider->toneSide(), line->frequency, line->cents);
}

// Appends the slider's selected lines in rising number order, and so in rising tone id, without
// touching the stored order. Duplicates are dropped, as are numbers that have no line.
void OvertoneSlider::collectSelectedTones(int sliderIndex, std::vector<ToneEntry>& out)
{
    std::vector<int> numbers = selectedLines;
    std::sort(numbers.begin(), numbers.end());
    numbers.erase(std::unique(numbers.begin(), numbers.end()), numbers.end());
    for (int number : numbers) {
        const SliderLineRef ref(sliderIndex, this, number);
        if (ref.line)
            out.push_back(ref.toTone());
    }
}

void SliderData::collectAllSelectedTones(std::vector<ToneEntry>& out)
{
    out.clear();
    const int count = std::min(numSliders, static_cast<int>(active.size()));
    for (int i = 0; i < count; ++i)
        active[static_cast<std::size_t>(i)].collectSelectedTones(i, out);
}

// Handles group 1 only; for any other it returns false and leaves out untouched. A handled group
// returns true even if it ends up empty.
bool SliderData::collectTones(int group, std::vector<ToneEntry>& out)
{
    if (group != 1)
        return false;
    out.clear();
    const int count = std::min(numSliders, static_cast<int>(active.size()));
    // Going by slider index and then line number keeps the ids rising, which the sorted insert
    // below needs.
    if (selectedLinesPlaying) {
        for (int i = 0; i < count; ++i)
            active[static_cast<std::size_t>(i)].collectSelectedTones(i, out);
    }
    if (focusedLinePlaying && focusedSlider >= 0 && focusedSlider < static_cast<int>(active.size())) {
        OvertoneSlider& slider = active[static_cast<std::size_t>(focusedSlider)];
        const Line* line = slider.findLine(focusedLine);
        if (line && line->focused) {
            // The focused line's id lies in the block after all sliders, so
            // it never collides with the same line selected.
            ToneEntry tone(focusedLine + 1000 * numSliders + 1000, line->noteIndex, slider.toneSide(), line->frequency,
                           line->cents);
            // Keep the group sorted by id.
            out.insert(ToneLists::lowerBound(out, tone.id), tone);
        }
    }
    return true;
}

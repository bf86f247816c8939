#pragma once
// A reference to one line of one overtone slider, as the views, the tone
// selection and the playback tracker pass it around. A plain value; the
// pointers are borrowed and valid only while the slider list is unchanged.
// Operations on a reference without a slider or line do nothing.
#include "devices/ToneEntry.h"

#include <utility>

class Line;
class OvertoneSlider;

class SliderLineRef
{
public:
    SliderLineRef() = default;
    // Looks the line up by number when a slider is given and line is null.
    SliderLineRef(int sliderIndex, OvertoneSlider* slider, int number, Line* line = nullptr);
    static SliderLineRef topOvertone(int sliderIndex, OvertoneSlider* slider);

    // The line's frequency from the slider's f0 (0 without a slider).
    double lineFrequency() const;
    // Sets f0 so that this line lands on f (at least 1 Hz; optionally on the
    // nearest tempered note).
    void setLineFrequency(bool snap, double f);
    void setSelected(bool on);
    void toggleSelected();
    bool isSelected() const;
    // The tone id of the line in the tone selection.
    int toneId() const { return number + 1000 * sliderIndex + 1000; }
    // The line as a selected tone (id toneId(), the line's note, cents and
    // frequency, side 1 for a band centred left of the middle, else 2); an
    // empty tone without a slider or line.
    ToneEntry toTone() const;
    // The line played beside this one when top labels are played: for an
    // overtone of a slider (a positive line number) the slider's fundamental;
    // none (no slider) for the fundamental, an undertone or no line.
    SliderLineRef partnerLine() const;

    int sliderIndex = 0;
    OvertoneSlider* slider = nullptr;
    Line* line = nullptr;
    int number = 0;
    int part = 0;
    int distance = 0;
};

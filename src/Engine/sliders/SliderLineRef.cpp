#include "sliders/SliderLineRef.h"

#include "analysis/FrequencyConverter.h"
#include "sliders/OvertoneSlider.h"

#include <algorithm>
#include <cmath>

SliderLineRef::SliderLineRef(int sliderIndex_, OvertoneSlider* slider_, int number_, Line* line_)
    : sliderIndex(sliderIndex_), slider(slider_), line(line_), number(number_)
{
    if (slider && !line)
        line = slider->findLine(number);
}

SliderLineRef SliderLineRef::topOvertone(int sliderIndex, OvertoneSlider* slider)
{
    return SliderLineRef(sliderIndex, slider, slider ? slider->numOvertones : 0);
}

SliderLineRef SliderLineRef::partnerLine() const
{
    if (!slider || !line || number <= 0)
        return SliderLineRef();
    return SliderLineRef(sliderIndex, slider, 0);
}

double SliderLineRef::lineFrequency() const
{
    if (!slider)
        return 0.0;
    const double f0 = slider->fundamental;
    if (number < 0)
        return f0 / (1 - number);
    if (number > 0)
        return (number + 1) * f0;
    return f0;
}

void SliderLineRef::setLineFrequency(bool snap, double f)
{
    if (!slider)
        return;
    if (!(f >= 1.0))
        f = 1.0;
    if (snap)
        f = frequencyConverter().nearestNoteFrequency(f);
    double f0 = f;
    if (number < 0)
        f0 = (1 - number) * f;
    else if (number > 0)
        f0 = f / (number + 1);
    // Snapping is off because the line itself was already snapped; snapping the fundamental too
    // could move it off its note.
    slider->setFundamental(false, static_cast<float>(f0));
}

void SliderLineRef::setSelected(bool on)
{
    if (!slider || !line)
        return;
    slider->selectLine(number, on);
}

void SliderLineRef::toggleSelected()
{
    if (!slider || !line)
        return;
    setSelected(!line->selected);
}

bool SliderLineRef::isSelected() const
{
    return slider && line && line->selected;
}

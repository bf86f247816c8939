#pragma once
// What SliderData::sortByPitch repaints through while its sliders glide to
// their new places: a view implements it. Called on the GUI thread, about
// once a millisecond for two seconds, with the last band values computed
// (or 0 and the remaining time when nothing is selected).
class SliderAnimationTarget
{
public:
    virtual ~SliderAnimationTarget() = default;
    virtual void repaintAnimation(double first, double second) = 0;
};

#pragma once
// What the analysis-window layout asks of a scale, shown or not: its
// orientation and how wide (vertical) or high (horizontal) it must be. The
// scale windows answer it, and so do the size calculators, which the layout
// keeps for every axis kind so that it can size cells before (and without)
// making the windows. GUI thread only.
class ScaleWindowBase
{
public:
    virtual ~ScaleWindowBase() = default;
    virtual void setHorizontal(bool horizontal) = 0;
    // compact: the size of a horizontal strip (the text band only).
    virtual int getRequiredSize(bool compact) = 0;
    virtual int getRequiredLabelSize(bool compact) = 0;
};

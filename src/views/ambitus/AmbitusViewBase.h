#pragma once
// What the analysis-window layout asks of a vocal-range view, shown or not:
// its width beside a vertical frequency axis, its height along a horizontal
// one. GUI thread only.
class AmbitusViewBase
{
public:
    virtual ~AmbitusViewBase() = default;
    virtual int getRequiredSize() = 0;
};

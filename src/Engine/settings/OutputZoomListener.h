#pragma once
// Told when the display of the analysis output changes: contrast and
// brightness, the frequency scale range, or the intensity scale.
//
// Registered with Options::VarnikGraphOptions, which keeps a non-owning
// pointer: a listener removes itself before it is destroyed. Called
// synchronously on the thread that calls the notification (the GUI thread).

namespace Options
{

class OutputZoomListener
{
public:
    virtual ~OutputZoomListener() = default;
    virtual void outputZoomChanged() = 0;
    virtual void frequencyScaleChanged() = 0;
    virtual void intensityScaleChanged() = 0;
};

} // namespace Options

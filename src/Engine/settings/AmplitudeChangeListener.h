#pragma once
// Told when the amplitude settings of the options record have changed.
//
// Registered with Options::VarnikGraphOptions, which keeps a non-owning
// pointer: a listener removes itself before it is destroyed. Called
// synchronously on the thread that calls the notification (the GUI thread).

namespace Options
{

class AmplitudeChangeListener
{
public:
    virtual ~AmplitudeChangeListener() = default;
    virtual void amplitudeChanged() = 0;
};

} // namespace Options

#pragma once
// Told after a change of the options record has been committed: the engine
// calls the notification when it commits a requested update, and so do the
// playback settings page, the profile manager and the save-profile dialog.
//
// Registered with Options::VarnikGraphOptions, which keeps a non-owning
// pointer: a listener removes itself before it is destroyed. Called
// synchronously on the thread that calls the notification (the GUI thread).

namespace Options
{

class OptionsChangeListener
{
public:
    virtual ~OptionsChangeListener() = default;
    virtual void optionsChanged() = 0;
};

} // namespace Options

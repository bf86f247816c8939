#pragma once
// What shows the status bar (the main window): a view with new values asks it
// to update and passes itself as the source; the host then clears the
// source's record without the time, lets the source fill it and shows the
// time, frequency, note and level texts. The views reach the one host through
// a process-wide pointer that is null until the main window registers itself
// (and again after it unregistered); with none, nothing is shown. GUI thread
// only.
class StatusbarSource;

class StatusbarHost
{
public:
    virtual ~StatusbarHost() = default;
    virtual void updateStatusbar(StatusbarSource& source) = 0;
    // Clears the shown fields, the first (a name) only with all.
    virtual void clearStatus(bool all) { (void)all; }

    // A null source shows nothing new.
    void updateStatus(StatusbarSource* source)
    {
        if (source)
            updateStatusbar(*source);
    }

    static StatusbarHost* instance();
    // The main window registers itself, and null before it goes.
    static void setInstance(StatusbarHost* host);
};

#pragma once
// What shows the status bar (the main window): a view with new values asks it
// to update and passes itself as the source; the host then clears the
// source's record without the time, lets the source fill it and shows the
// time, frequency, note and level texts. GUI thread only.
class StatusbarSource;

class StatusbarHost
{
public:
    virtual ~StatusbarHost() = default;
    virtual void updateStatusbar(StatusbarSource& source) = 0;
};

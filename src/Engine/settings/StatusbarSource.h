#pragma once
// A view that can fill the status bar: it gives the record of its file
// session and fills it when the host asks. The host (the main window) clears
// the record without the time, calls fillStatusbarInfo, then shows the four
// texts. GUI thread only.
struct StatusbarInfo;

class StatusbarSource
{
public:
    virtual ~StatusbarSource() = default;
    // The record this view fills; owned by the view's file session.
    virtual StatusbarInfo& getStatusbarInfo() = 0;
    virtual void fillStatusbarInfo(StatusbarInfo& info) = 0;
};

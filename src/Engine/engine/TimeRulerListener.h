#pragma once
// The time-ruler views hear of their range and cursor (GUI thread).
// Registered with the view's TimeRulerEventManager, which never owns it;
// not deleted through this interface.
class TimeRulerListener
{
public:
    virtual void rangeChanged() = 0;
    virtual void refresh() = 0;
    // A negative frame hides the cursor.
    virtual void cursorMoved(int pixel, int frame) = 0;

protected:
    ~TimeRulerListener() = default;
};

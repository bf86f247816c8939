#pragma once
// Told where the mouse is in another view of the same file session (view
// pixel, time in seconds, frequency in Hz).
//
// Registers for its lifetime with the listener list of one session's view
// data, which the session passes in and which must outlive the listener (a
// null list: never registered). GUI thread.
#include "engine/ListenerRegistry.h"

class UICursorListener
{
public:
    using Registry = ListenerRegistry<UICursorListener>;

    explicit UICursorListener(Registry* sessionListeners);
    UICursorListener(const UICursorListener& other);
    UICursorListener& operator=(const UICursorListener&) { return *this; }
    virtual ~UICursorListener();

    virtual void uiCursorMoved(int x, int y, double time, double frequency) = 0;

private:
    Registry* registry = nullptr;
};

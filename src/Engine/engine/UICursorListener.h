#pragma once
// Told where the pointer is in another view of the same file session. The
// flags say what the notice carries: FrequencyLeft (hide the frequency line),
// PositionLeft (hide the position line; also: the pointer left a view),
// HasFrequency, HasPixel, HasLevel (a level or amplitude), HasTime. pixel is a
// pixel or row of the sender's axis, value a frequency in Hz or a time in
// seconds, level a level in dB or an amplitude.
//
// Registers for its lifetime with the listener list of one session's view
// data, which the session passes in and which must outlive the listener (a
// null list: never registered). GUI thread.
#include "foundation/ListenerRegistry.h"

class UICursorListener
{
public:
    using Registry = ListenerRegistry<UICursorListener>;

    explicit UICursorListener(Registry* sessionListeners);
    UICursorListener(const UICursorListener& other);
    UICursorListener& operator=(const UICursorListener&) { return *this; }
    virtual ~UICursorListener();

    enum Flag
    {
        FrequencyLeft = 1,
        PositionLeft = 2,
        HasFrequency = 4,
        HasPixel = 8,
        HasLevel = 16,
        HasTime = 32
    };

    virtual void uiCursorMoved(int flags, int pixel, double value, double level) = 0;

private:
    Registry* registry = nullptr;
};

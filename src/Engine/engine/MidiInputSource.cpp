/*
 * Ties registration with the dispatcher to the object's lifetime; a null dispatcher skips both
 * steps. By default a source declines offered tones.
 */
#include "engine/MidiInputSource.h"

#include "engine/ToneDispatcher.h"

MidiInputSource::MidiInputSource(ToneDispatcher* d, ToneSelectionOwner* o) : dispatcher(d), owner(o)
{
    if (dispatcher)
        dispatcher->registerSource(this);
}

MidiInputSource::~MidiInputSource()
{
    if (dispatcher)
        dispatcher->unregisterSource(this);
}

bool MidiInputSource::takeTones(int, const ToneList&, ToneSelectionOwner*)
{
    return false;
}

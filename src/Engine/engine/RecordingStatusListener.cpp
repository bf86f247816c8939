/*
 * Ties registration in the listener registry to object lifetime; a copy registers itself as a
 * listener too.
 */
#include "engine/RecordingStatusListener.h"

RecordingStatusListener::RecordingStatusListener()
{
    Registry::registerListener(this);
}

RecordingStatusListener::RecordingStatusListener(const RecordingStatusListener&)
{
    Registry::registerListener(this);
}

RecordingStatusListener::~RecordingStatusListener()
{
    Registry::unregisterListener(this);
}

/*
 * Ties an object's entry in the published registry to its lifetime.
 */
#include "engine/CustomUIListener.h"

#include "foundation/ListenerRegistry.h"

CustomUIListener::CustomUIListener()
{
    PublishedListenerRegistry<CustomUIListener>::registerListener(this);
}

// An implicit copy constructor would leave the new object unregistered.
CustomUIListener::CustomUIListener(const CustomUIListener&)
{
    PublishedListenerRegistry<CustomUIListener>::registerListener(this);
}

CustomUIListener::~CustomUIListener()
{
    PublishedListenerRegistry<CustomUIListener>::unregisterListener(this);
}

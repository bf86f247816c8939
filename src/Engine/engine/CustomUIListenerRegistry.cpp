#include "engine/CustomUIListenerRegistry.h"

CustomUIListenerRegistry* CustomUIListenerRegistry::instance()
{
    // Only CustomUIListenerRegistry objects are published for this listener type.
    return static_cast<CustomUIListenerRegistry*>(PublishedListenerRegistry<CustomUIListener>::current());
}

void CustomUIListenerRegistry::notifyAll() const
{
    notify([](CustomUIListener* listener) { listener->customUIChanged(); });
}

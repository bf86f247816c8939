#pragma once
// The list of CustomUIListener objects, a member of the engine
// implementation. While it exists it is the published registry the listeners
// register with. GUI thread.
#include "engine/CustomUIListener.h"
#include "foundation/ListenerRegistry.h"

class CustomUIListenerRegistry : public PublishedListenerRegistry<CustomUIListener>
{
public:
    // The registry the listeners see, or null.
    static CustomUIListenerRegistry* instance();
    // customUIChanged on every listener in registration order.
    void notifyAll() const;
};

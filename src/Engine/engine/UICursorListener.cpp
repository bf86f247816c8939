/*
 * Ties a listener's registration to its lifetime; a copy registers itself in the same list as its
 * source.
 */
#include "engine/UICursorListener.h"

UICursorListener::UICursorListener(Registry* sessionListeners)
    : registry(sessionListeners)
{
    if (registry)
        registry->add(this);
}

UICursorListener::UICursorListener(const UICursorListener& other)
    : UICursorListener(other.registry)
{
}

UICursorListener::~UICursorListener()
{
    if (registry)
        registry->remove(this);
}

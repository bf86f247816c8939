/*
 * Every construction, copying included, registers the new object's own address, and destruction
 * withdraws it.
 */
#include "engine/AppEngineListener.h"

AppEngineListener::AppEngineListener()
{
    Registry::registerListener(this);
}

AppEngineListener::AppEngineListener(const AppEngineListener&)
{
    Registry::registerListener(this);
}

AppEngineListener::~AppEngineListener()
{
    Registry::unregisterListener(this);
}

/*
 * Forwards each call to the engine, looked up afresh every time through one shared check, so no
 * pointer is kept that could go stale between calls.
 */
#include "host/HostEngineLink.h"

#include "engine/AppEngine.h"

namespace
{
AppEngine* usableEngine()
{
    AppEngine* engine = AppEngine::instance();
    return engine && engine->hasImplementation() ? engine : nullptr;
}
} // namespace

int AppEngineHostLink::sessionCount() const
{
    AppEngine* engine = usableEngine();
    return engine ? engine->getFileSessionCount() : 0;
}

FileSession* AppEngineHostLink::activeSession() const
{
    AppEngine* engine = usableEngine();
    return engine && engine->hasActiveFileSession() ? engine->getActiveFileSession() : nullptr;
}

bool AppEngineHostLink::activateSessionById(int id)
{
    AppEngine* engine = usableEngine();
    // False can also mean that there was no usable engine to ask.
    return engine && engine->activateFileSessionById(id);
}

void AppEngineHostLink::frameSwapped()
{
    if (AppEngine* engine = usableEngine())
        engine->onFrameSwapped();
}

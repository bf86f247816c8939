#include "engine/AppEngineState.h"

#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"

void AppEngineState::updateViews()
{
    if (engine->isBusy())
        return;
    updateAllSessions();
}

bool AppEngineState::updateAllSessions()
{
    for (;;)
    {
        bool changed = false;
        const std::vector<FileSession*> sessions = engine->sessionsByRecency();
        for (FileSession* session : sessions)
        {
            if (engine->isBusy())
                return false;
            changed = session->tick(false) || changed;
        }
        if (!changed)
            return true;
    }
}

void AppEngineState::gotoEnd()
{
    if (FileSession* session = engine->getActiveSession())
        session->setCursorFrame(session->getFrameCount());
}

void AppEngineState::selectionFinished()
{
    if (AppEngineState* current = engine->getCurrentState())
        current->updateViews();
}

void AppEngineState::devicesChanged()
{
    engine->pendingRescan = true;
}

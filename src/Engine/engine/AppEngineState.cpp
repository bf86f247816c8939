/*
 * The default behaviour of an engine mode: refreshing repeats over the sessions until their models
 * settle, and the other defaults pass the request to the facade, the current state or a flag on
 * the engine.
 */
#include "engine/AppEngineState.h"

#include "engine/AppEngine.h"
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
            // Asked again before each session, so a pass stops midway once the engine turns busy.
            if (engine->isBusy())
                return false;
            // The update manager itself: a running animation would keep a
            // tick answering true for its whole length.
            changed = session->updateModels(false) || changed;
        }
        if (!changed)
            return true;
    }
}

void AppEngineState::gotoEnd()
{
    engine->facade->goToFileEnd(false);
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

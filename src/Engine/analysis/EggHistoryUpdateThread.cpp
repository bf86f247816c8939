#include "analysis/EggHistoryUpdateThread.h"

#include "foundation/Log.h"

EggHistoryUpdateThread::~EggHistoryUpdateThread()
{
    // Joined here, not only in the base destructor: the worker calls this
    // class's notifyOwner, which must not run while this part is destroyed.
    if (!stop()) {
        Logger::logError("EGG history update thread did not stop in time; waiting for it");
        wait();
    }
}

void EggHistoryUpdateThread::notifyOwner(FrameRange frames)
{
    if (Owner* target = getOwner())
        target->eggHistoryUpdated(frames);
    emit columnsReady(frames);
}

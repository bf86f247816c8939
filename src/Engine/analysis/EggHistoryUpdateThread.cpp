#include "analysis/EggHistoryUpdateThread.h"

EggHistoryUpdateThread::~EggHistoryUpdateThread() = default;

void EggHistoryUpdateThread::notifyOwner(FrameRange frames)
{
    if (Owner* target = getOwner())
        target->eggHistoryUpdated(frames);
    emit columnsReady(frames);
}

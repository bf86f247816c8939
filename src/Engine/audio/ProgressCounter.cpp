#include "audio/ProgressCounter.h"

#include "devices/WaveViewLoadListener.h"

#include <algorithm>

ProgressCounter::ProgressCounter(WaveViewLoadListener* progressListener, int32_t totalFrames)
    : listener(progressListener), total(totalFrames)
{
}

void ProgressCounter::start()
{
    if (listener)
        listener->setAction(static_cast<StringTable::StringID>(writingTextId));
}

void ProgressCounter::add(int32_t frames)
{
    count += frames;
    // An empty total has no percentage; the copies of a save never exceed
    // their dry run, but a rounding of the listener must not see more than 100.
    if (!listener || total <= 0)
        return;
    listener->reportProgress(std::min(100.0, count * 100.0 / total));
}

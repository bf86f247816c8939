/*
 * Gives each new view data the next id of one atomic counter from 0, which peekNextId reads
 * without advancing.
 */
#include "engine/FileSessionViewData.h"

#include <atomic>

namespace
{
std::atomic<int> nextViewId{0};
}

FileSessionViewData::FileSessionViewData(FileSession* ownerSession, PeakData* peaks)
    : owner(ownerSession), waveOutput(peaks), timeRuler(&frequencyInput, &viewRange), waveView(peaks),
      id(nextViewId++)
{
}

int FileSessionViewData::peekNextId()
{
    return nextViewId.load();
}

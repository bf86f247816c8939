/*
 * Touches the FFT plan cache and its planner mutex once per process.
 */
#include "analysis/SignalLibrary.h"

#include "dsp/FftPlanCache.h"

#include <mutex>

void initSignalLibrary()
{
    static std::once_flag once;
    std::call_once(once, [] {
        dsp::FftPlanCache::instance();
        dsp::FftPlanCache::plannerMutex();
    });
}

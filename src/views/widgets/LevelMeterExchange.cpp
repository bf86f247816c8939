/*
 * Passes the latest values through atomics, with no queue: a newer report overwrites an older one.
 * The two values are separate, so a reader may see a new level beside an old peak.
 */
#include "widgets/LevelMeterExchange.h"

#include <chrono>

static_assert(std::atomic<float>::is_always_lock_free, "level hand-over must be lock-free");
static_assert(std::atomic<std::int64_t>::is_always_lock_free, "repaint timer must be lock-free");

bool LevelMeterExchange::publish(float level, float peak, std::int64_t nowMs, int intervalMs)
{
    // Storing the values before the pending mark ensures that whoever takes the mark sees values
    // at least this new.
    levelValue.store(level, std::memory_order_release);
    peakValue.store(peak, std::memory_order_release);
    std::int64_t last = lastRepaintMs.load(std::memory_order_acquire);
    // With an interval of 100 and a last repaint at 1000, time 1099 is refused and 1100 is due.
    if (last >= 0 && nowMs - last < intervalMs)
        return false;
    // Two reporters racing for the same slot: only one wins the repaint.
    if (!lastRepaintMs.compare_exchange_strong(last, nowMs, std::memory_order_acq_rel))
        return false;
    repaintPending.store(true, std::memory_order_release);
    return true;
}

bool LevelMeterExchange::takeRepaintRequest()
{
    // Reading and clearing are one step, so a mark set meanwhile is not lost.
    return repaintPending.exchange(false, std::memory_order_acq_rel);
}

std::int64_t LevelMeterExchange::monotonicMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

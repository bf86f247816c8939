#pragma once
// One plan of FftPlanCache: executing code reads plan() at every transform,
// so that a measured plan may replace the estimated one while it is in use
// (the cache keeps the old one alive). Read from any thread; written only by
// the cache.
#include <atomic>

namespace dsp
{

class FftPlanSlot
{
public:
    void* plan() const { return current.load(std::memory_order_acquire); }
    bool isMeasured() const { return measured.load(std::memory_order_acquire); }

private:
    friend class FftPlanCache;
    std::atomic<void*> current{nullptr};
    std::atomic<bool> measured{false};
};

} // namespace dsp

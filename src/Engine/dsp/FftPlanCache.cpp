/*
 * Hands out one slot per transform kind and size, planning it on first request and, with
 * EstimateThenMeasure, exchanging its plan later from a detached thread. slot checks the table,
 * plans under the planner mutex and may queue the key, which measureLoop takes up after the quiet
 * period. Separate mutexes guard the FFTW planner, the table and the queue. Where the planner
 * mutex is held together with another, it is taken first, and planning runs with neither of the
 * others held. Slots are not removed from the table, so callers may keep pointers to them.
 */
#include "dsp/FftPlanCache.h"

#include "dsp/AlignedMemory.h"
#include "foundation/Log.h"

#include <cstddef>
#include <cstdlib>
#include <thread>

namespace dsp
{

namespace
{

using Kind = FftPlanCache::Kind;

bool isComplex(Kind kind)
{
    return kind == Kind::ComplexForwardFloat || kind == Kind::ComplexBackwardFloat
           || kind == Kind::ComplexForwardDouble || kind == Kind::ComplexBackwardDouble;
}

bool isDouble(Kind kind)
{
    return kind == Kind::RealForwardDouble || kind == Kind::RealInverseDouble || kind == Kind::ComplexForwardDouble
           || kind == Kind::ComplexBackwardDouble;
}

const char* kindName(Kind kind)
{
    switch (kind) {
    case Kind::RealForwardFloat:
        return "real forward, float";
    case Kind::RealInverseFloat:
        return "real inverse, float";
    case Kind::ComplexForwardFloat:
        return "complex forward, float";
    case Kind::ComplexBackwardFloat:
        return "complex backward, float";
    case Kind::RealForwardDouble:
        return "real forward, double";
    case Kind::RealInverseDouble:
        return "real inverse, double";
    case Kind::ComplexForwardDouble:
        return "complex forward, double";
    case Kind::ComplexBackwardDouble:
        return "complex backward, double";
    }
    return "";
}

// A measured plan costs a noticeable time; the log says where it went.
void logMeasured(Kind kind, int n, std::chrono::steady_clock::time_point start, const char* where)
{
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    Logger::logf(Logger::Message, "FFT plan (%s, %d points) measured in %.0f ms %s", kindName(kind), n, ms, where);
}

// Reals per transform, what the planning effort is judged by.
long realsPerTransform(Kind kind, int n)
{
    return isComplex(kind) ? 2L * n : n;
}

bool isMeasurable(Kind kind, int n)
{
    // A complex transform of 32768 points counts 65536 reals and may be measured; one of 65536
    // points counts 131072 and is estimated.
    return realsPerTransform(kind, n) <= FftPlanCache::largestMeasuredSize;
}

// first: the real side (or the complex input), second: the complex side
// (or the complex output); both hold the alignment of every buffer the plan
// will later run on.
void* makeOn(Kind kind, int n, unsigned rigour, void* first, void* second)
{
    // A 1-D c2r may keep its input only with slower algorithms; our callers
    // hand the inverse transforms scratch they do not read again.
    const unsigned keep = rigour | FFTW_PRESERVE_INPUT;
    const unsigned destroy = rigour | FFTW_DESTROY_INPUT;
    // Both precisions view the same two buffers; only the pair that matches the kind is used
    // below.
    auto* f = static_cast<float*>(first);
    auto* fc = static_cast<fftwf_complex*>(second);
    auto* d = static_cast<double*>(first);
    auto* dc = static_cast<fftw_complex*>(second);
    switch (kind) {
    case Kind::RealForwardFloat:
        return fftwf_plan_dft_r2c_1d(n, f, fc, keep);
    case Kind::RealInverseFloat:
        // The inverse reads the second buffer and writes the first, as the complex side is the
        // second one for both real kinds.
        return fftwf_plan_dft_c2r_1d(n, fc, f, destroy);
    case Kind::ComplexForwardFloat:
        return fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(f), fc, FFTW_FORWARD, keep);
    case Kind::ComplexBackwardFloat:
        return fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(f), fc, FFTW_BACKWARD, destroy);
    case Kind::RealForwardDouble:
        return fftw_plan_dft_r2c_1d(n, d, dc, keep);
    case Kind::RealInverseDouble:
        return fftw_plan_dft_c2r_1d(n, dc, d, destroy);
    case Kind::ComplexForwardDouble:
        return fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(d), dc, FFTW_FORWARD, keep);
    case Kind::ComplexBackwardDouble:
        return fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(d), dc, FFTW_BACKWARD, destroy);
    }
    return nullptr;
}

// The caller holds the planner mutex.
void* makePlan(Kind kind, int n, unsigned rigour)
{
    const std::size_t realSize = isDouble(kind) ? sizeof(double) : sizeof(float);
    const std::size_t firstCount = isComplex(kind) ? 2 * static_cast<std::size_t>(n) : static_cast<std::size_t>(n);
    // For n = 1024 a real kind needs 1024 reals and 2 * 513 = 1026 numbers for its half spectrum;
    // a complex kind needs 2048 numbers on each side.
    const std::size_t secondCount =
        isComplex(kind) ? 2 * static_cast<std::size_t>(n) : 2 * static_cast<std::size_t>(n / 2 + 1);
    void* first = alignedAllocate(realSize * firstCount);
    void* second = alignedAllocate(realSize * secondCount);
    void* plan = nullptr;
    if (first != nullptr && second != nullptr)
        plan = makeOn(kind, n, rigour, first, second);
    // The buffers are needed only while planning, since the plan runs later on the callers' own.
    // Freeing null is allowed, which covers the case where just one allocation failed.
    alignedFree(first);
    alignedFree(second);
    return plan;
}

} // namespace

FftPlanCache& FftPlanCache::instance()
{
    static FftPlanCache* cache = new FftPlanCache;
    return *cache;
}

std::mutex& FftPlanCache::plannerMutex()
{
    // Kept for the whole process like the store, so that the detached thread still finds a live
    // mutex during exit.
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

bool FftPlanCache::isPlannableSize(int n)
{
    // n & (n - 1) clears the lowest set bit, so only a power of two gives zero: 8 & 7 is 0, 12 &
    // 11 is 8.
    return n >= 2 && n <= largestSize && (n & (n - 1)) == 0;
}

void FftPlanCache::setPlanningEffort(Effort wanted)
{
    effort.store(wanted);
}

FftPlanCache::Effort FftPlanCache::planningEffort() const
{
    return effort.load();
}

const FftPlanCache::Slot* FftPlanCache::slot(Kind kind, int n)
{
    // A complex transform holds 2n reals, so its limit is 2^25 points, half that of the real
    // kinds.
    if (!isPlannableSize(n) || (isComplex(kind) && n > largestSize / 2))
        return nullptr;
    const Key key{static_cast<int>(kind), n};
    {
        std::lock_guard<std::mutex> lock(tableMutex);
        auto found = planSlots.find(key);
        if (found != planSlots.end())
            return found->second.get();
    }
    // Held until the function returns, so no other thread can plan the same key between the second
    // lookup and the insertion. Taking the table mutex first and this one inside it would invite a
    // deadlock.
    std::lock_guard<std::mutex> planning(plannerMutex());
    {
        // Another thread may have planned it while this one waited.
        std::lock_guard<std::mutex> lock(tableMutex);
        auto found = planSlots.find(key);
        if (found != planSlots.end())
            return found->second.get();
    }
    // Read once, so that a concurrent setPlanningEffort cannot change the choice between the steps
    // below.
    const Effort now = effort.load();
    const bool measureHere = now == Effort::Measure && isMeasurable(kind, n);
    const auto start = Clock::now();
    void* plan = nullptr;
    bool measured = measureHere;
    // What an earlier run measured costs no time now.
    if (now == Effort::EstimateThenMeasure && isMeasurable(kind, n)) {
        // With FFTW_WISDOM_ONLY the planner returns null when its wisdom does not cover the size,
        // and the estimate below takes over.
        plan = makePlan(kind, n, FFTW_MEASURE | FFTW_WISDOM_ONLY);
        measured = plan != nullptr;
    }
    if (plan == nullptr)
        plan = makePlan(kind, n, measureHere ? FFTW_MEASURE : FFTW_ESTIMATE);
    if (plan == nullptr)
        return nullptr;
    if (measureHere)
        logMeasured(kind, n, start, "on the asking thread");
    // The slot is filled before it enters the table, so a lookup cannot find one without a plan.
    auto made = std::make_unique<Slot>();
    made->current.store(plan, std::memory_order_release);
    made->measured.store(measured, std::memory_order_release);
    if (measureHere)
        ++askerMeasured;
    // Taken before the move below empties the owner; the slot itself stays at the same address.
    Slot* result = made.get();
    {
        std::lock_guard<std::mutex> lock(tableMutex);
        planSlots.emplace(key, std::move(made));
    }
    // A real transform of 4096 points unknown to wisdom is queued here, while one of 131072 points
    // keeps its estimated plan.
    if (now == Effort::EstimateThenMeasure && isMeasurable(kind, n) && !measured)
        queueMeasurement(key);
    return result;
}

void FftPlanCache::queueMeasurement(Key key)
{
    std::lock_guard<std::mutex> lock(queueMutex);
    queue.push_back(key);
    // Each request restarts the quiet period: with requests at 0 and 150 ms, measuring starts no
    // earlier than 350 ms unless someone is waiting.
    lastRequest = Clock::now();
    if (!threadStarted) {
        threadStarted = true;
        // Detached: it touches only this never-destroyed store and FFTW, so
        // that process exit may find it anywhere.
        std::thread([this] { measureLoop(); }).detach();
    }
    queueChanged.notify_all();
}

void FftPlanCache::measureLoop()
{
    // The queue mutex is held at the top of each pass and released while FFTW works, so that new
    // requests and waiters are not blocked by a measurement.
    std::unique_lock<std::mutex> lock(queueMutex);
    for (;;) {
        if (held || queue.empty()) {
            // The wait has no condition of its own; after any wake-up, spurious ones included, the
            // pass starts again and tests everything afresh.
            queueChanged.wait(lock);
            continue;
        }
        if (waiters == 0) {
            const auto due = lastRequest + quietPeriod;
            if (Clock::now() < due) {
                // A request, a hold or a waiter can end this sleep early, and the next pass
                // computes the due time from the latest request.
                queueChanged.wait_until(lock, due);
                continue;
            }
        }
        const Key key = queue.front();
        queue.pop_front();
        // Raised under the same lock that removed the key, so the job is counted as pending
        // without a gap.
        ++measuring;
        lock.unlock();
        Slot* target = nullptr;
        {
            std::lock_guard<std::mutex> table(tableMutex);
            auto found = planSlots.find(key);
            // The slot pointer stays good after the table lock is dropped, as the map owns slots
            // on the heap and growing it does not move them.
            if (found != planSlots.end())
                target = found->second.get();
        }
        void* plan = nullptr;
        if (target != nullptr) {
            const auto start = Clock::now();
            {
                std::lock_guard<std::mutex> planning(plannerMutex());
                plan = makePlan(static_cast<Kind>(key.first), key.second, FFTW_MEASURE);
            }
            if (plan != nullptr)
                logMeasured(static_cast<Kind>(key.first), key.second, start, "in the background");
        }
        lock.lock();
        // After a failed measurement the slot keeps its estimated plan, and the key is not queued
        // again.
        if (plan != nullptr) {
            // The exchange publishes the new plan and returns the old one in one step; a thread
            // that has already fetched the old pointer can go on using it.
            retired.push_back(target->current.exchange(plan, std::memory_order_acq_rel));
            target->measured.store(true, std::memory_order_release);
            ++backgroundMeasured;
        }
        // Lowered after a failure too, since waiters would otherwise sit out their whole limit.
        --measuring;
        queueChanged.notify_all();
    }
}

int FftPlanCache::pendingMeasurements() const
{
    std::lock_guard<std::mutex> lock(queueMutex);
    return static_cast<int>(queue.size()) + measuring;
}

bool FftPlanCache::waitForMeasurements(std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(queueMutex);
    // The loop may be asleep in its quiet period, so the count is raised first and the loop then
    // woken to see it.
    ++waiters;
    queueChanged.notify_all();
    // The wait releases the queue mutex, which lets the loop finish its work. While measuring is
    // held and keys are queued, this ends at the limit with false.
    const bool done = queueChanged.wait_for(lock, limit, [this] { return queue.empty() && measuring == 0; });
    --waiters;
    return done;
}

void FftPlanCache::holdMeasuring(bool hold)
{
    std::lock_guard<std::mutex> lock(queueMutex);
    held = hold;
    // Ending a hold must wake the loop, which sleeps without a time limit while held. A
    // measurement already running is not interrupted by a new hold.
    queueChanged.notify_all();
}

std::string FftPlanCache::exportWisdom(bool doublePrecision)
{
    // Wisdom is planner state, so export and import may have to wait for a running measurement.
    // Each precision has its own FFTW library and its own wisdom.
    std::lock_guard<std::mutex> planning(plannerMutex());
    char* text = doublePrecision ? fftw_export_wisdom_to_string() : fftwf_export_wisdom_to_string();
    if (text == nullptr)
        return {};
    std::string result(text);
    // FFTW hands out the string from malloc.
    std::free(text);
    return result;
}

bool FftPlanCache::importWisdom(bool doublePrecision, const std::string& text)
{
    std::lock_guard<std::mutex> planning(plannerMutex());
    return (doublePrecision ? fftw_import_wisdom_from_string(text.c_str())
                            : fftwf_import_wisdom_from_string(text.c_str()))
           != 0;
}

namespace
{
// The plan a slot holds now, as FFTW's type for its precision.
template <typename Plan>
Plan currentPlan(const FftPlanSlot* found)
{
    // The result is a snapshot: a caller that stores it stays on that plan after a swap, whereas
    // one that keeps the slot gets the measured plan. The stored plan remains usable because
    // replaced plans are kept.
    return found != nullptr ? static_cast<Plan>(found->plan()) : nullptr;
}
} // namespace

fftwf_plan FftPlanCache::forwardFloat(int n)
{
    return currentPlan<fftwf_plan>(slot(Kind::RealForwardFloat, n));
}

fftwf_plan FftPlanCache::inverseFloat(int n)
{
    return currentPlan<fftwf_plan>(slot(Kind::RealInverseFloat, n));
}

fftwf_plan FftPlanCache::forwardComplexFloat(int n)
{
    return currentPlan<fftwf_plan>(slot(Kind::ComplexForwardFloat, n));
}

fftwf_plan FftPlanCache::complexBackwardFloat(int n)
{
    return currentPlan<fftwf_plan>(slot(Kind::ComplexBackwardFloat, n));
}

fftw_plan FftPlanCache::forwardDouble(int n)
{
    return currentPlan<fftw_plan>(slot(Kind::RealForwardDouble, n));
}

fftw_plan FftPlanCache::inverseDouble(int n)
{
    return currentPlan<fftw_plan>(slot(Kind::RealInverseDouble, n));
}

// Null above 2^25 points, as for the other complex kinds, while the real kinds go up to 2^26.
fftw_plan FftPlanCache::complexForwardDouble(int n)
{
    return currentPlan<fftw_plan>(slot(Kind::ComplexForwardDouble, n));
}

fftw_plan FftPlanCache::complexBackwardDouble(int n)
{
    return currentPlan<fftw_plan>(slot(Kind::ComplexBackwardDouble, n));
}

} // namespace dsp

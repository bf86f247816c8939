#pragma once
// The process-wide store of FFTW plans: for real transforms one forward
// (r2c) and one inverse (c2r) plan per size and precision, for complex ones
// (interleaved, out of place) a forward and a backward plan per size and
// precision; each made on first request and kept until the process ends, so
// that re-initialising an analyzer or a pitch detector with a size seen
// before plans nothing.
//
// Plans are made on scratch buffers from alignedAllocate, out of place, so
// that no caller's data is touched by measuring; they are executed later on
// other buffers of the same alignment through FFTW's new-array interface,
// which is safe from any number of threads at once.
//
// How hard the planner works is one process-wide choice (planningEffort):
// - Measure (the default): FFTW_MEASURE on the asking thread, which costs
//   0.05 to 0.3 s per new size and so must not happen on the GUI thread.
// - Estimate: FFTW_ESTIMATE only. The plans then depend on nothing but the
//   sizes and the processor, so that results and instruction counts repeat
//   from run to run (benchmarks, comparisons).
// - EstimateThenMeasure (the program): a new size gets an estimated plan at
//   once, and one background thread measures a better one once requests have
//   been quiet for a moment; the slot then hands out the measured plan (the
//   estimated plans cost up to a third more per transform meanwhile). A
//   transform running at the swap finishes on the old plan (old plans are
//   never destroyed). The two plans compute the same transform and differ
//   only in the rounding of the last bits.
// Sizes above largestMeasuredSize are always estimated.
//
// Threads: the FFTW planner is not thread-safe, so every planning call in
// the program goes through plannerMutex(). Lookups are meant for set-up,
// not for the real-time path; a lookup of a size already planned takes only
// the table's own mutex, never the planner's. A size FFTW cannot plan (or
// one that is not a power of two from 2 to 2^26) gives null, and the caller
// logs it.
#include "dsp/FftPlanSlot.h"

#include <fftw3.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>
#include <vector>

namespace dsp
{

class FftPlanCache
{
public:
    // Measured plans up to this many reals per transform (a complex
    // transform of n values counts 2n), estimated ones above, so that huge
    // pitch windows do not stall initialisation.
    static constexpr int largestMeasuredSize = 1 << 16;
    static constexpr int largestSize = 1 << 26;
    // How long requests must have been quiet before the background thread
    // measures: a file's analyzers ask for their sizes in one burst while
    // its window is laid out, which takes a few milliseconds; the measured
    // plans should replace the slower estimated ones soon after.
    static constexpr std::chrono::milliseconds quietPeriod{200};

    enum class Effort
    {
        Measure,
        Estimate,
        EstimateThenMeasure
    };

    enum class Kind
    {
        RealForwardFloat,
        RealInverseFloat,
        ComplexForwardFloat,
        ComplexBackwardFloat,
        RealForwardDouble,
        RealInverseDouble,
        ComplexForwardDouble,
        ComplexBackwardDouble
    };

    using Slot = FftPlanSlot;

    // The one store; never destroyed, so that analyzers destroyed during
    // process exit may still hold its plans.
    static FftPlanCache& instance();

    // The mutex every FFTW planner call must hold.
    static std::mutex& plannerMutex();

    // Applies to sizes planned from now on (set it before the first one).
    void setPlanningEffort(Effort effort);
    Effort planningEffort() const;

    // The slot of a kind and size, planned on first request; null when the
    // size is not plannable or FFTW fails (a failure is not kept, so that a
    // later set-up may try again).
    const Slot* slot(Kind kind, int n);

    // The current plans of the planSlots above (for callers that keep no slot).
    // r2c of n reals into n/2 + 1 interleaved complex values (input kept).
    fftwf_plan forwardFloat(int n);
    // c2r of n/2 + 1 complex values into n reals (input destroyed).
    fftwf_plan inverseFloat(int n);
    // Complex transforms of n interleaved values (2n numbers): forward
    // (sign -1) keeps its input, backward (sign +1) may destroy it.
    fftwf_plan forwardComplexFloat(int n);
    fftwf_plan complexBackwardFloat(int n);
    fftw_plan forwardDouble(int n);
    fftw_plan inverseDouble(int n);
    fftw_plan complexForwardDouble(int n);
    fftw_plan complexBackwardDouble(int n);

    // The background measuring: how many planSlots still wait for (or are in)
    // a measurement; a wait of at most `limit` for none to be left (true
    // when none is); and a hold that keeps the thread from starting another
    // measurement (the quiet period is skipped while nothing holds it and a
    // waiter waits). For tests and tools.
    int pendingMeasurements() const;
    bool waitForMeasurements(std::chrono::milliseconds limit);
    void holdMeasuring(bool hold);

    // FFTW's wisdom (what its measurements found) of one precision as text,
    // and taken back from such text (false, with nothing taken, when FFTW
    // cannot read it). With wisdom that knows a size, EstimateThenMeasure
    // hands out the measured plan at once and measures nothing.
    std::string exportWisdom(bool doublePrecision);
    bool importWisdom(bool doublePrecision, const std::string& text);

    // How many plans the asking threads made with FFTW_MEASURE, and how many
    // the background thread did, since the start of the process.
    int measuredOnAskingThreads() const { return askerMeasured.load(); }
    int measuredInBackground() const { return backgroundMeasured.load(); }

    static bool isPlannableSize(int n);

    FftPlanCache(const FftPlanCache&) = delete;
    FftPlanCache& operator=(const FftPlanCache&) = delete;

private:
    using Key = std::pair<int, int>; // kind, size
    using Clock = std::chrono::steady_clock;

    FftPlanCache() = default;
    ~FftPlanCache() = default;

    void queueMeasurement(Key key);
    void measureLoop();

    mutable std::mutex tableMutex;
    std::map<Key, std::unique_ptr<Slot>> planSlots;
    std::atomic<Effort> effort{Effort::Measure};
    std::atomic<int> askerMeasured{0};
    std::atomic<int> backgroundMeasured{0};

    // The background thread's queue, under its own mutex (never held while
    // planning).
    mutable std::mutex queueMutex;
    std::condition_variable queueChanged;
    std::deque<Key> queue;
    int measuring = 0;
    int waiters = 0;
    bool held = false;
    bool threadStarted = false;
    Clock::time_point lastRequest{};
    // Plans a measured one replaced; kept, as a transform may still run on one.
    std::vector<void*> retired;
};

} // namespace dsp

#pragma once
// The process-wide store of FFTW plans: for real transforms one forward
// (r2c) and one inverse (c2r) plan per size and precision, for complex ones
// (interleaved, out of place) a forward float plan per size (the analyzers'
// levels, the pitch detectors' autocorrelation) and a backward float plan
// and both double plans; each made on first request and kept until the
// process ends, so that re-initialising an analyzer or a pitch detector
// with a size seen before plans nothing.
//
// Plans are made on scratch buffers from alignedAllocate, out of place, so
// that no caller's data is touched by measuring; they are executed later on
// other buffers of the same alignment through FFTW's new-array interface,
// which is safe from any number of threads at once.
//
// Threads: the FFTW planner is not thread-safe, so every planning call in
// the program goes through plannerMutex(). Lookups are meant for set-up,
// not for the real-time path (they lock that mutex). A size FFTW cannot plan
// (or one that is not a power of two from 2 to 2^26) gives null, and the
// caller logs it.
#include <fftw3.h>

#include <map>
#include <mutex>

namespace dsp
{

class FftPlanCache
{
public:
    // Measured plans (FFTW_MEASURE) up to this size, estimated ones above, so
    // that huge pitch windows do not stall initialisation.
    static constexpr int largestMeasuredSize = 1 << 16;
    static constexpr int largestSize = 1 << 26;

    // The one store; never destroyed, so that analyzers destroyed during
    // process exit may still hold its plans.
    static FftPlanCache& instance();

    // The mutex every FFTW planner call must hold.
    static std::mutex& plannerMutex();

    // r2c of n reals into n/2 + 1 interleaved complex values (input kept).
    fftwf_plan forwardFloat(int n);
    // c2r of n/2 + 1 complex values into n reals (input destroyed).
    fftwf_plan inverseFloat(int n);
    // Forward complex DFT of n interleaved complex values (input kept).
    fftwf_plan forwardComplexFloat(int n);
    fftw_plan forwardDouble(int n);
    fftw_plan inverseDouble(int n);
    // Complex transforms of n interleaved values (2n numbers): forward
    // (sign -1) keeps its input, backward (sign +1) may destroy it.
    fftwf_plan complexBackwardFloat(int n);
    fftw_plan complexForwardDouble(int n);
    fftw_plan complexBackwardDouble(int n);

    static bool isPlannableSize(int n);

    FftPlanCache(const FftPlanCache&) = delete;
    FftPlanCache& operator=(const FftPlanCache&) = delete;

private:
    FftPlanCache() = default;
    ~FftPlanCache() = default;

    std::map<int, fftwf_plan> floatForward;
    std::map<int, fftwf_plan> floatInverse;
    std::map<int, fftwf_plan> floatComplexForward;
    std::map<int, fftw_plan> doubleForward;
    std::map<int, fftw_plan> doubleInverse;
    std::map<int, fftwf_plan> floatComplexBackward;
    std::map<int, fftw_plan> doubleComplexForward;
    std::map<int, fftw_plan> doubleComplexBackward;
};

} // namespace dsp

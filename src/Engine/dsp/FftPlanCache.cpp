#include "dsp/FftPlanCache.h"

#include "dsp/AlignedMemory.h"

#include <cstddef>

namespace dsp
{

namespace
{

unsigned planFlags(int n, bool inverse)
{
    unsigned flags = n <= FftPlanCache::largestMeasuredSize ? FFTW_MEASURE : FFTW_ESTIMATE;
    // A 1-D c2r may keep its input only with slower algorithms; our callers
    // hand it scratch spectra they do not read again.
    flags |= inverse ? FFTW_DESTROY_INPUT : FFTW_PRESERVE_INPUT;
    return flags;
}

// complex: both scratch blocks hold n interleaved complex values; else the
// first holds n reals and the second n/2 + 1 complex values.
template <typename Plan, typename Real, typename Make>
Plan lookUp(std::map<int, Plan>& plans, int n, Make make, bool complex = false)
{
    if (!FftPlanCache::isPlannableSize(n))
        return nullptr;
    std::lock_guard<std::mutex> lock(FftPlanCache::plannerMutex());
    auto found = plans.find(n);
    if (found != plans.end())
        return found->second;
    // n reals and n/2 + 1 complex values; both scratch blocks have the
    // alignment of every buffer the plan will later run on.
    const std::size_t first = complex ? 2 * static_cast<std::size_t>(n) : static_cast<std::size_t>(n);
    const std::size_t second = complex ? 2 * static_cast<std::size_t>(n) : 2 * static_cast<std::size_t>(n / 2 + 1);
    void* real = alignedAllocate(sizeof(Real) * first);
    void* complexBlock = alignedAllocate(sizeof(Real) * second);
    Plan plan = nullptr;
    if (real != nullptr && complexBlock != nullptr)
        plan = make(static_cast<Real*>(real), static_cast<Real*>(complexBlock));
    alignedFree(real);
    alignedFree(complexBlock);
    // A failure is not stored, so that a later set-up may try again.
    if (plan != nullptr)
        plans.emplace(n, plan);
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
    static std::mutex* mutex = new std::mutex;
    return *mutex;
}

bool FftPlanCache::isPlannableSize(int n)
{
    return n >= 2 && n <= largestSize && (n & (n - 1)) == 0;
}

fftwf_plan FftPlanCache::forwardFloat(int n)
{
    return lookUp<fftwf_plan, float>(floatForward, n, [n](float* real, float* complex) {
        return fftwf_plan_dft_r2c_1d(n, real, reinterpret_cast<fftwf_complex*>(complex),
                                     planFlags(n, false));
    });
}

fftwf_plan FftPlanCache::inverseFloat(int n)
{
    return lookUp<fftwf_plan, float>(floatInverse, n, [n](float* real, float* complex) {
        return fftwf_plan_dft_c2r_1d(n, reinterpret_cast<fftwf_complex*>(complex), real,
                                     planFlags(n, true));
    });
}

fftwf_plan FftPlanCache::forwardComplexFloat(int n)
{
    // Stored under its length in floats, 2n, so that lookUp's scratch
    // blocks (2n and 2n + 2 floats) hold the input and the output, and the
    // planning effort is that of a real transform of 2n points.
    if (n > largestSize / 2)
        return nullptr;
    return lookUp<fftwf_plan, float>(floatComplexForward, 2 * n, [n](float* input, float* output) {
        return fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(input), reinterpret_cast<fftwf_complex*>(output),
                                 FFTW_FORWARD, planFlags(2 * n, false));
    });
}

fftw_plan FftPlanCache::forwardDouble(int n)
{
    return lookUp<fftw_plan, double>(doubleForward, n, [n](double* real, double* complex) {
        return fftw_plan_dft_r2c_1d(n, real, reinterpret_cast<fftw_complex*>(complex),
                                    planFlags(n, false));
    });
}

fftw_plan FftPlanCache::inverseDouble(int n)
{
    return lookUp<fftw_plan, double>(doubleInverse, n, [n](double* real, double* complex) {
        return fftw_plan_dft_c2r_1d(n, reinterpret_cast<fftw_complex*>(complex), real,
                                    planFlags(n, true));
    });
}

fftwf_plan FftPlanCache::complexBackwardFloat(int n)
{
    return lookUp<fftwf_plan, float>(
        floatComplexBackward, n,
        [n](float* in, float* out) {
            return fftwf_plan_dft_1d(n, reinterpret_cast<fftwf_complex*>(in), reinterpret_cast<fftwf_complex*>(out),
                                     FFTW_BACKWARD, planFlags(n, true));
        },
        true);
}

fftw_plan FftPlanCache::complexForwardDouble(int n)
{
    return lookUp<fftw_plan, double>(
        doubleComplexForward, n,
        [n](double* in, double* out) {
            return fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(in), reinterpret_cast<fftw_complex*>(out),
                                    FFTW_FORWARD, planFlags(n, false));
        },
        true);
}

fftw_plan FftPlanCache::complexBackwardDouble(int n)
{
    return lookUp<fftw_plan, double>(
        doubleComplexBackward, n,
        [n](double* in, double* out) {
            return fftw_plan_dft_1d(n, reinterpret_cast<fftw_complex*>(in), reinterpret_cast<fftw_complex*>(out),
                                    FFTW_BACKWARD, planFlags(n, true));
        },
        true);
}

} // namespace dsp

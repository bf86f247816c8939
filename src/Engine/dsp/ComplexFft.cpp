/*
 * Binds a transform object to two shared plan slots and runs them on the caller's buffers. init
 * looks up both slots for the element type, and each transform asks its slot for the plan at the
 * moment of the call, so a plan swapped in later is used without a new init. forward and backward
 * dereference the slots, so a successful init must come first.
 */
#include "dsp/ComplexFft.h"

#include "dsp/FftPlanCache.h"

#include <fftw3.h>

namespace dsp
{

namespace
{

using Kind = FftPlanCache::Kind;
// The unnamed pointer only selects the overload, which lets the template choose the precision by a
// typed null.
const FftPlanSlot* forwardPlanFor(int n, float*) { return FftPlanCache::instance().slot(Kind::ComplexForwardFloat, n); }
const FftPlanSlot* backwardPlanFor(int n, float*) { return FftPlanCache::instance().slot(Kind::ComplexBackwardFloat, n); }
const FftPlanSlot* forwardPlanFor(int n, double*) { return FftPlanCache::instance().slot(Kind::ComplexForwardDouble, n); }
const FftPlanSlot* backwardPlanFor(int n, double*) { return FftPlanCache::instance().slot(Kind::ComplexBackwardDouble, n); }

// The forward plans are made with FFTW_PRESERVE_INPUT; the interface just
// lacks the const.
void run(void* plan, const float* input, float* output)
{
    fftwf_execute_dft(static_cast<fftwf_plan>(plan), reinterpret_cast<fftwf_complex*>(const_cast<float*>(input)),
                      reinterpret_cast<fftwf_complex*>(output));
}

void run(void* plan, const double* input, double* output)
{
    fftw_execute_dft(static_cast<fftw_plan>(plan), reinterpret_cast<fftw_complex*>(const_cast<double*>(input)),
                     reinterpret_cast<fftw_complex*>(output));
}

} // namespace

template <typename Real>
bool ComplexFft<Real>::init(int n)
{
    // Releasing first means that a failed init leaves the object invalid, not on its former size.
    release();
    const FftPlanSlot* forwardFound = forwardPlanFor(n, static_cast<Real*>(nullptr));
    const FftPlanSlot* backwardFound = backwardPlanFor(n, static_cast<Real*>(nullptr));
    // No field is set until both slots exist, so isValid can test the forward one alone.
    if (forwardFound == nullptr || backwardFound == nullptr)
        return false;
    points = n;
    forwardPlan = forwardFound;
    backwardPlan = backwardFound;
    return true;
}

template <typename Real>
void ComplexFft<Real>::release()
{
    // The plans belong to the cache and stay there.
    points = 0;
    forwardPlan = nullptr;
    backwardPlan = nullptr;
}

template <typename Real>
void ComplexFft<Real>::forward(const Real* input, Real* output) const
{
    run(forwardPlan->plan(), input, output);
}

template <typename Real>
void ComplexFft<Real>::backward(Real* input, Real* output) const
{
    run(backwardPlan->plan(), input, output);
}

template class ComplexFft<float>;
template class ComplexFft<double>;

} // namespace dsp

/*
 * Ties one transform size to plan slots held by the shared cache and runs FFTW through them. init
 * looks the slots up by precision and direction; forward and inverse then load the slot's current
 * plan at each call, so a replaced plan takes effect without another init. Overloads on the
 * element type pick the fftwf_ or fftw_ functions.
 */
#include "dsp/RealFft.h"

#include "dsp/FftPlanCache.h"

#include <fftw3.h>

namespace dsp
{

namespace
{

// Overloads by precision, so that the template body below is one text.
using Kind = FftPlanCache::Kind;
// The pointer is never read; its type alone selects the precision, so callers pass a typed null.
const FftPlanSlot* realForwardPlanFor(int n, float*) { return FftPlanCache::instance().slot(Kind::RealForwardFloat, n); }
const FftPlanSlot* inversePlanFor(int n, float*) { return FftPlanCache::instance().slot(Kind::RealInverseFloat, n); }
const FftPlanSlot* realForwardPlanFor(int n, double*) { return FftPlanCache::instance().slot(Kind::RealForwardDouble, n); }
const FftPlanSlot* inversePlanFor(int n, double*) { return FftPlanCache::instance().slot(Kind::RealInverseDouble, n); }

// FFTW's r2c does not write its input when planned with FFTW_PRESERVE_INPUT;
// its interface just lacks the const.
void runForward(void* plan, const float* input, float* spectrum)
{
    fftwf_execute_dft_r2c(static_cast<fftwf_plan>(plan), const_cast<float*>(input),
                          reinterpret_cast<fftwf_complex*>(spectrum));
}

void runInverse(void* plan, float* spectrum, float* output)
{
    fftwf_execute_dft_c2r(static_cast<fftwf_plan>(plan), reinterpret_cast<fftwf_complex*>(spectrum),
                          output);
}

void runForward(void* plan, const double* input, double* spectrum)
{
    fftw_execute_dft_r2c(static_cast<fftw_plan>(plan), const_cast<double*>(input),
                         reinterpret_cast<fftw_complex*>(spectrum));
}

void runInverse(void* plan, double* spectrum, double* output)
{
    fftw_execute_dft_c2r(static_cast<fftw_plan>(plan), reinterpret_cast<fftw_complex*>(spectrum),
                         output);
}

} // namespace

template <typename Real>
bool RealFft<Real>::init(int n, bool withInverse)
{
    // Clearing first means a failed init leaves the object invalid, not still set to its previous
    // size.
    release();
    const FftPlanSlot* forwardFound = realForwardPlanFor(n, static_cast<Real*>(nullptr));
    const FftPlanSlot* inverseFound = withInverse ? inversePlanFor(n, static_cast<Real*>(nullptr)) : nullptr;
    // Nothing is stored until each requested slot is found, so a missing inverse leaves the
    // forward slot unset too.
    if (forwardFound == nullptr || (withInverse && inverseFound == nullptr))
        return false;
    points = n;
    forwardPlan = forwardFound;
    inversePlan = inverseFound;
    return true;
}

template <typename Real>
void RealFft<Real>::release()
{
    // The plans belong to the cache and stay there.
    points = 0;
    forwardPlan = nullptr;
    inversePlan = nullptr;
}

template <typename Real>
void RealFft<Real>::forward(const Real* input, Real* spectrum) const
{
    // Needs a successful init, as the slot pointer is dereferenced unchecked.
    runForward(forwardPlan->plan(), input, spectrum);
}

template <typename Real>
void RealFft<Real>::inverse(Real* spectrum, Real* output) const
{
    runInverse(inversePlan->plan(), spectrum, output);
}

// The member bodies are defined only here, so these instantiations supply what the header's extern
// declarations promise.
template class RealFft<float>;
template class RealFft<double>;

} // namespace dsp

#pragma once
// An unscaled real FFT of one power-of-two size N in float or double
// precision, on FFTW plans from FftPlanCache.
//
// forward: N reals -> N/2 + 1 complex bins interleaved (re, im), N + 2
// numbers, bins 0 and N/2 with zero imaginary parts (the conjugate-symmetric
// layout). inverse: the same layout back to N reals, scaled by N (no
// normalisation in either direction).
//
// Buffers passed to forward/inverse must come from AlignedBuffer /
// alignedAllocate and must not overlap (the plans are out of place). The
// inverse destroys its input. forward and inverse allocate nothing and lock
// nothing; one object may run on several threads at once on distinct
// buffers; inverse needs an init with the inverse. init is set-up work: it may plan (under the planner mutex).
#include "dsp/FftPlanSlot.h"

namespace dsp
{

template <typename Real>
class RealFft
{
public:
    RealFft() = default;

    // Takes the plans for size n (the inverse one only when asked for, as
    // planning costs time). False (and the object unusable) when n is not a
    // power of two from 2 to 2^26 or FFTW cannot plan it.
    bool init(int n, bool withInverse = true);
    void release();

    bool isValid() const { return forwardPlan != nullptr; }
    bool hasInverse() const { return inversePlan != nullptr; }
    int size() const { return points; }

    void forward(const Real* input, Real* spectrum) const;
    void inverse(Real* spectrum, Real* output) const;

private:
    int points = 0;
    const FftPlanSlot* forwardPlan = nullptr;
    const FftPlanSlot* inversePlan = nullptr;
};

extern template class RealFft<float>;
extern template class RealFft<double>;

} // namespace dsp

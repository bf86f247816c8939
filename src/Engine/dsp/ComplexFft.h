#pragma once
// An unscaled complex FFT of one power-of-two size n in float or double
// precision on FFTW plans from FftPlanCache: n complex values interleaved
// (re, im), 2n numbers, in and out. forward uses the sign -1 and keeps its
// input; backward uses +1 and may destroy its input. Neither normalises.
//
// Buffers must come from AlignedBuffer / alignedAllocate and must not
// overlap (the plans are out of place). forward and backward allocate
// nothing and lock nothing; one object may run on several threads at once
// on distinct buffers. init is set-up work: it may plan (under the planner
// mutex).
#include "dsp/FftPlanSlot.h"

namespace dsp
{

template <typename Real>
class ComplexFft
{
public:
    ComplexFft() = default;

    // Takes both plans for size n. False (and the object unusable) when n is
    // not a power of two from 2 to 2^26 or FFTW cannot plan it.
    bool init(int n);
    void release();

    bool isValid() const { return forwardPlan != nullptr; }
    int size() const { return points; }

    void forward(const Real* input, Real* output) const;
    void backward(Real* input, Real* output) const;

private:
    int points = 0;
    const FftPlanSlot* forwardPlan = nullptr;
    const FftPlanSlot* backwardPlan = nullptr;
};

extern template class ComplexFft<float>;
extern template class ComplexFft<double>;

} // namespace dsp

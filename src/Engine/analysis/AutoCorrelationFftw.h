#pragma once
// The autocorrelation stage on FFTW: one forward and one inverse real FFT of
// size 2N (unscaled), the power spectrum in between, in double
// (AutoCorrelationFftw) or single precision (AutoCorrelationFftwFloat).
// Each owns three aligned buffers, sized in init: the input keeps its zero
// padding from init on (the inverse writes into the third), so a block
// costs a copy of N samples, the two transforms and one pass over the
// spectrum. The plans belong to the process-wide plan cache. Not
// reentrant: one block at a time.
#include "analysis/AutoCorrelation.h"
#include "dsp/AlignedBuffer.h"
#include "dsp/RealFft.h"

template <typename Real>
class AutoCorrelationFftwStage : public AutoCorrelation
{
public:
    AutoCorrelationFftwStage();
    ~AutoCorrelationFftwStage() override;

    bool init(int order) override;
    double compute(const double* samples, double* out) override;
    double compute(const float* samples, double* out) override;
    int blockSize() const override { return halfSize; }

private:
    // The block into the input buffer (converted to Real), then the transforms.
    template <typename Sample>
    double computeFrom(const Sample* samples, double* out);
    double transformBlock(double* out);

    int halfSize = 0; // N
    int size = 0;     // 2N
    dsp::RealFft<Real> transform;
    dsp::AlignedBuffer<Real> input;    // 2N: the block, then N zeros
    dsp::AlignedBuffer<Real> spectrum; // 2N + 2
    dsp::AlignedBuffer<Real> output;   // 2N
};

extern template class AutoCorrelationFftwStage<double>;
extern template class AutoCorrelationFftwStage<float>;
using AutoCorrelationFftw = AutoCorrelationFftwStage<double>;
using AutoCorrelationFftwFloat = AutoCorrelationFftwStage<float>;

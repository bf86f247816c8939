#pragma once
// The autocorrelation stage on FFTW, in double (AutoCorrelationFftw) or
// single precision (AutoCorrelationFftwFloat). The real transforms of size
// 2N run as complex transforms of size N (the even and odd samples as real
// and imaginary parts), which FFTW's vector code does at about half the
// cost of its real ones: forward, then one pass that unfolds the real
// spectrum, squares it and folds the power back into the half-size form of
// the inverse, then backward.
//
// Each owns three aligned buffers and the twiddle table, sized in init: the
// input keeps its zero padding from init on (the backward transform writes
// into the third), so a block costs a copy of N samples, the two transforms
// and one pass over the spectrum. The plans belong to the process-wide plan
// cache. Not reentrant: one block at a time.
#include "analysis/AutoCorrelation.h"
#include "dsp/AlignedBuffer.h"
#include "dsp/ComplexFft.h"

template <typename Real>
class AutoCorrelationFftwStage : public AutoCorrelation
{
public:
    AutoCorrelationFftwStage();
    ~AutoCorrelationFftwStage() override;

    // Orders 2 to 26 (blocks of 2 to 2^25 samples).
    bool init(int order) override;
    using AutoCorrelation::compute;
    double compute(const double* samples, double* out, int lags) override;
    double compute(const float* samples, double* out, int lags) override;
    int blockSize() const override { return halfSize; }

private:
    // The block into the input buffer (converted to Real), then the transforms.
    template <typename Sample>
    double computeFrom(const Sample* samples, double* out, int lags);
    double transformBlock(double* out, int lags);

    int halfSize = 0; // N, also the complex transform's size
    int size = 0;     // 2N
    dsp::ComplexFft<Real> transform;
    dsp::AlignedBuffer<Real> input;    // 2N: the block, then N zeros
    dsp::AlignedBuffer<Real> spectrum; // 2N: N complex values
    dsp::AlignedBuffer<Real> output;   // 2N
    // cos and sin of pi k / N for k = 0 .. N/2.
    dsp::AlignedBuffer<Real> cosines;
    dsp::AlignedBuffer<Real> sines;
};

extern template class AutoCorrelationFftwStage<double>;
extern template class AutoCorrelationFftwStage<float>;
using AutoCorrelationFftw = AutoCorrelationFftwStage<double>;
using AutoCorrelationFftwFloat = AutoCorrelationFftwStage<float>;

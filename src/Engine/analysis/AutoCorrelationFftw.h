#pragma once
// The autocorrelation stage on FFTW: one forward and one inverse real FFT of
// size 2N (unscaled), the power spectrum in between, in double
// (AutoCorrelationFftw) or single precision (AutoCorrelationFftwFloat).
// Each owns its aligned buffers, sized in init; the plans belong to the
// process-wide plan cache. Not reentrant: one block at a time.
#include "analysis/AutoCorrelation.h"
#include "dsp/AlignedBuffer.h"
#include "dsp/RealFft.h"

class AutoCorrelationFftw : public AutoCorrelation
{
public:
    AutoCorrelationFftw();
    ~AutoCorrelationFftw() override;

    bool init(int order) override;
    double compute(const double* samples, double* out) override;
    double compute(const float* samples, double* out) override;
    int blockSize() const override { return halfSize; }

private:
    double transformBlock(double* out);

    int halfSize = 0; // N
    int size = 0;     // 2N
    dsp::RealFft<double> transform;
    dsp::AlignedBuffer<double> bufferA;
    dsp::AlignedBuffer<double> bufferB;
};

// The single-precision stage keeps the zero padding of its input buffer
// from init on (the inverse writes into a third buffer), so a block costs a
// copy of N samples, the two transforms and one pass over the spectrum.
class AutoCorrelationFftwFloat : public AutoCorrelation
{
public:
    AutoCorrelationFftwFloat();
    ~AutoCorrelationFftwFloat() override;

    bool init(int order) override;
    double compute(const double* samples, double* out) override;
    double compute(const float* samples, double* out) override;
    int blockSize() const override { return halfSize; }

private:
    double transformBlock(double* out);

    int halfSize = 0; // N
    int size = 0;     // 2N
    dsp::RealFft<float> transform;
    dsp::AlignedBuffer<float> input;    // 2N: the block, then N zeros
    dsp::AlignedBuffer<float> spectrum; // 2N + 2
    dsp::AlignedBuffer<float> output;   // 2N
};

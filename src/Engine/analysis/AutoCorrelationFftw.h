#pragma once
// The autocorrelation stage on FFTW: one forward and one inverse real FFT of
// size 2N in double precision (unscaled), the power spectrum in between.
// Owns its two aligned buffers A and B of 2N + 2 doubles; the plans belong
// to the process-wide plan cache. Not reentrant: one block at a time.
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
    int blockSize() const override { return halfSize; }

private:
    int halfSize = 0; // N
    int size = 0;     // 2N
    dsp::RealFft<double> transform;
    dsp::AlignedBuffer<double> bufferA;
    dsp::AlignedBuffer<double> bufferB;
};

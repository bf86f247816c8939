#pragma once
// The autocorrelation stage of the pitch detectors: r(tau) = sum_j x_j x_{j+tau}
// of one block of N samples, computed through an FFT of size 2N (zero
// padded, so there is no circular wrap).
//
// The detector owns one, made by create, initialised for its block size and
// then called once per block from the detector's thread (under its
// analyzer's mutex). compute allocates nothing.
#include <memory>

class AutoCorrelation
{
public:
    virtual ~AutoCorrelation() = 0;

    // Prepares transforms of size 2^order for blocks of 2^(order - 1)
    // samples. False (the object then computes zeros) when the size cannot
    // be set up.
    virtual bool init(int order) = 0;

    // samples: N values. out: N doubles, out[i] = r(i + 1) for i < N - 1 and
    // out[N - 1] = r(N) = 0. Returns r(0), the block's energy. Either
    // precision of input goes into the stage's own.
    double compute(const double* samples, double* out) { return compute(samples, out, blockSize()); }
    double compute(const float* samples, double* out) { return compute(samples, out, blockSize()); }
    // The same for the first `lags` entries of out only (clamped to 0 .. N):
    // a caller that reads no further leaves the rest of out as it was.
    virtual double compute(const double* samples, double* out, int lags) = 0;
    virtual double compute(const float* samples, double* out, int lags) = 0;

    // The block size N the stage was initialised for (0 before).
    virtual int blockSize() const = 0;

    // A new stage of the given kind: 0 the FFTW stage in double precision,
    // 1 the FFTW stage in single precision (about 1e-6 of r(0) off, at well
    // under half the cost), any other kind null.
    static std::unique_ptr<AutoCorrelation> create(int kind);
};

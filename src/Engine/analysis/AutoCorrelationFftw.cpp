#include "analysis/AutoCorrelationFftw.h"
#include "analysis/VectorClones.h"

#include "foundation/Log.h"

#include <algorithm>

namespace
{
// The spectrum's power in place (re = re^2 + im^2, im = 0) over bins + 1
// bins, and the scaled round trip into doubles; cloned for AVX2 and the
// baseline, the file built with the vectoriser's cheap cost model.
template <typename Real>
SONVELA_VECTOR_CLONES void powerInPlace(Real* __restrict b, int bins)
{
    for (int k = 0; k <= bins; ++k) {
        const Real re = b[2 * k];
        const Real im = b[2 * k + 1];
        b[2 * k] = re * re + im * im;
        b[2 * k + 1] = Real(0);
    }
}

template <typename Real>
SONVELA_VECTOR_CLONES void scaledLags(const Real* __restrict a, double* __restrict out,
                                                                    int count, double scale)
{
    for (int i = 0; i < count; ++i)
        out[i] = a[i + 1] * scale;
}
} // namespace

template <typename Real>
AutoCorrelationFftwStage<Real>::AutoCorrelationFftwStage() = default;
template <typename Real>
AutoCorrelationFftwStage<Real>::~AutoCorrelationFftwStage() = default;

template <typename Real>
bool AutoCorrelationFftwStage<Real>::init(int order)
{
    halfSize = 0;
    size = 0;
    input.release();
    spectrum.release();
    output.release();
    if (order < 1 || order > 26 || !transform.init(1 << order)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -1);
        transform.release();
        return false;
    }
    size = 1 << order;
    if (!input.resize(size) || !spectrum.resize(size + 2) || !output.resize(size)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -2);
        transform.release();
        input.release();
        spectrum.release();
        output.release();
        size = 0;
        return false;
    }
    std::fill(input.data(), input.data() + size, Real(0));
    halfSize = size / 2;
    return true;
}

template <typename Real>
double AutoCorrelationFftwStage<Real>::compute(const double* samples, double* out)
{
    return computeFrom(samples, out);
}

template <typename Real>
double AutoCorrelationFftwStage<Real>::compute(const float* samples, double* out)
{
    return computeFrom(samples, out);
}

template <typename Real>
template <typename Sample>
double AutoCorrelationFftwStage<Real>::computeFrom(const Sample* samples, double* out)
{
    if (halfSize == 0)
        return 0.0;
    std::copy(samples, samples + halfSize, input.data());
    return transformBlock(out);
}

template <typename Real>
double AutoCorrelationFftwStage<Real>::transformBlock(double* out)
{
    const int n = halfSize;
    Real* b = spectrum.data();
    transform.forward(input.data(), b);
    powerInPlace(b, n);
    Real* a = output.data();
    transform.inverse(b, a);
    // The unscaled round trip leaves 2N times the autocorrelation.
    const double scale = 1.0 / size;
    scaledLags(a, out, n - 1, scale);
    // Lag N lies wholly in the zero padding: exactly 0, not rounding noise.
    out[n - 1] = 0.0;
    return a[0] * scale;
}

template class AutoCorrelationFftwStage<double>;
template class AutoCorrelationFftwStage<float>;

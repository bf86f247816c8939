#include "analysis/AutoCorrelationFftw.h"

#include "foundation/Log.h"

#include <algorithm>
#include <cstring>

AutoCorrelationFftw::AutoCorrelationFftw() = default;
AutoCorrelationFftw::~AutoCorrelationFftw() = default;

bool AutoCorrelationFftw::init(int order)
{
    halfSize = 0;
    size = 0;
    bufferA.release();
    bufferB.release();
    if (order < 1 || order > 26 || !transform.init(1 << order)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -1);
        transform.release();
        return false;
    }
    size = 1 << order;
    if (!bufferA.resize(size + 2) || !bufferB.resize(size + 2)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -2);
        transform.release();
        bufferA.release();
        bufferB.release();
        size = 0;
        return false;
    }
    halfSize = size / 2;
    return true;
}

double AutoCorrelationFftw::compute(const double* samples, double* out)
{
    if (halfSize == 0)
        return 0.0;
    std::memcpy(bufferA.data(), samples, sizeof(double) * static_cast<unsigned>(halfSize));
    return transformBlock(out);
}

double AutoCorrelationFftw::compute(const float* samples, double* out)
{
    if (halfSize == 0)
        return 0.0;
    std::copy(samples, samples + halfSize, bufferA.data());
    return transformBlock(out);
}

double AutoCorrelationFftw::transformBlock(double* out)
{
    const int n = halfSize;
    double* a = bufferA.data();
    double* b = bufferB.data();
    std::memset(a + n, 0, sizeof(double) * static_cast<unsigned>(n));
    transform.forward(a, b);
    for (int k = 0; k <= n; ++k) {
        const double re = b[2 * k];
        const double im = b[2 * k + 1];
        b[2 * k] = re * re + im * im;
        b[2 * k + 1] = 0.0;
    }
    transform.inverse(b, a);
    // The unscaled round trip leaves 2N times the autocorrelation.
    const double scale = 1.0 / size;
    for (int i = 0; i < n - 1; ++i)
        out[i] = a[i + 1] * scale;
    // Lag N lies wholly in the zero padding: exactly 0, not rounding noise.
    out[n - 1] = 0.0;
    return a[0] * scale;
}

namespace
{
// The spectrum's power in place (re = re^2 + im^2, im = 0) over bins + 1
// bins, and the scaled round trip into doubles; cloned for AVX2 and the
// baseline, the file built with the vectoriser's cheap cost model.
__attribute__((target_clones("avx2", "default"))) void powerInPlace(float* __restrict b, int bins)
{
    for (int k = 0; k <= bins; ++k) {
        const float re = b[2 * k];
        const float im = b[2 * k + 1];
        b[2 * k] = re * re + im * im;
        b[2 * k + 1] = 0.0f;
    }
}

__attribute__((target_clones("avx2", "default"))) void scaledLags(const float* __restrict a, double* __restrict out,
                                                                    int count, double scale)
{
    for (int i = 0; i < count; ++i)
        out[i] = a[i + 1] * scale;
}
} // namespace

AutoCorrelationFftwFloat::AutoCorrelationFftwFloat() = default;
AutoCorrelationFftwFloat::~AutoCorrelationFftwFloat() = default;

bool AutoCorrelationFftwFloat::init(int order)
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
    std::fill(input.data(), input.data() + size, 0.0f);
    halfSize = size / 2;
    return true;
}

double AutoCorrelationFftwFloat::compute(const double* samples, double* out)
{
    if (halfSize == 0)
        return 0.0;
    std::copy(samples, samples + halfSize, input.data());
    return transformBlock(out);
}

double AutoCorrelationFftwFloat::compute(const float* samples, double* out)
{
    if (halfSize == 0)
        return 0.0;
    std::memcpy(input.data(), samples, sizeof(float) * static_cast<unsigned>(halfSize));
    return transformBlock(out);
}

double AutoCorrelationFftwFloat::transformBlock(double* out)
{
    const int n = halfSize;
    float* b = spectrum.data();
    transform.forward(input.data(), b);
    powerInPlace(b, n);
    float* a = output.data();
    transform.inverse(b, a);
    const double scale = 1.0 / size;
    scaledLags(a, out, n - 1, scale);
    out[n - 1] = 0.0;
    return a[0] * scale;
}

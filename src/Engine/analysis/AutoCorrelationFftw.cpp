#include "analysis/AutoCorrelationFftw.h"

#include "foundation/Log.h"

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
    const int n = halfSize;
    if (n == 0)
        return 0.0;
    double* a = bufferA.data();
    double* b = bufferB.data();
    std::memcpy(a, samples, sizeof(double) * static_cast<unsigned>(n));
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

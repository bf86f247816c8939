#include "analysis/AutoCorrelationFftw.h"
#include "analysis/VectorClones.h"

#include "foundation/Log.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace
{

// The pass between the two half-size transforms, in place over the n
// complex values z (interleaved) of the forward transform of the block
// x(2j) + i x(2j + 1), for the real transform X of length 2n:
//   E(k) = z(k) + conj z(n - k), O(k) = -i (z(k) - conj z(n - k)),
//   T(k) = e^(-i pi k / n) O(k), 2 X(k) = E(k) + T(k),
//   2 conj X(n - k) = E(k) - T(k),
// so with S = |2 X(k)|^2 + |2 X(n - k)|^2 = 2 (|E|^2 + |O|^2) and
// D = |2 X(k)|^2 - |2 X(n - k)|^2 = 4 Re(E conj T), the half-size form of
// the inverse transform of the power 4 |X|^2 is
//   y(k) = S + i e^(i pi k / n) D, y(n - k) = S + i e^(-i pi k / n) D.
// k and n - k are handled together; k = 0 (whose partner is z(0) itself,
// which stands for X(n)) writes only y(0).
template <typename Real>
inline void foldPair(Real* z, int n, int k, Real c, Real s)
{
    const int m = k == 0 ? 0 : n - k;
    const Real a = z[2 * k];
    const Real b = z[2 * k + 1];
    const Real e = z[2 * m];
    const Real f = z[2 * m + 1];
    const Real er = a + e;
    const Real ei = b - f;
    const Real orr = b + f;
    const Real oi = e - a;
    const Real tr = orr * c + oi * s;
    const Real ti = oi * c - orr * s;
    const Real sum = Real(2) * (er * er + ei * ei + orr * orr + oi * oi);
    const Real difference = Real(4) * (er * tr + ei * ti);
    z[2 * k] = sum - difference * s;
    z[2 * k + 1] = difference * c;
    if (k != 0) {
        z[2 * m] = sum + difference * s;
        z[2 * m + 1] = difference * c;
    }
}

template <typename Real>
void foldSpectrum(Real* __restrict z, int n, const Real* __restrict c, const Real* __restrict s)
{
    for (int k = 0; k <= n / 2; ++k)
        foldPair(z, n, k, c[k], s[k]);
}

// The same for single precision, four k (and their four partners) at a
// time, in 128-bit vectors: every shuffle then stays within a vector's
// halves, which processors that split 256-bit operations in two (Zen 1) do
// in one step, where the 8-lane form's crossing shuffles took several.
// Cloned for AVX2 and the baseline.
SONVELA_VECTOR_CLONES void foldSpectrumFloat(float* __restrict z, int n, const float* __restrict c,
                                             const float* __restrict s)
{
    typedef float Lanes __attribute__((vector_size(16)));
    foldPair(z, n, 0, c[0], s[0]);
    const int half = n / 2;
    int k = 1;
    for (; k + 3 <= half; k += 4) {
        // Low: z(k .. k + 3); high: z(n - k - 3 .. n - k), taken in reverse
        // so that lane j holds z(n - k - j).
        float* low = z + 2 * k;
        float* high = z + 2 * (n - k - 3);
        Lanes l0, l1, h0, h1, cs, sn;
        std::memcpy(&l0, low, sizeof l0);
        std::memcpy(&l1, low + 4, sizeof l1);
        std::memcpy(&h0, high, sizeof h0);
        std::memcpy(&h1, high + 4, sizeof h1);
        std::memcpy(&cs, c + k, sizeof cs);
        std::memcpy(&sn, s + k, sizeof sn);
        const Lanes a = __builtin_shufflevector(l0, l1, 0, 2, 4, 6);
        const Lanes b = __builtin_shufflevector(l0, l1, 1, 3, 5, 7);
        const Lanes e = __builtin_shufflevector(h1, h0, 2, 0, 6, 4);
        const Lanes f = __builtin_shufflevector(h1, h0, 3, 1, 7, 5);
        const Lanes er = a + e;
        const Lanes ei = b - f;
        const Lanes orr = b + f;
        const Lanes oi = e - a;
        const Lanes tr = orr * cs + oi * sn;
        const Lanes ti = oi * cs - orr * sn;
        const Lanes sum = 2.0f * (er * er + ei * ei + orr * orr + oi * oi);
        const Lanes difference = 4.0f * (er * tr + ei * ti);
        const Lanes lowRe = sum - difference * sn;
        const Lanes highRe = sum + difference * sn;
        const Lanes im = difference * cs;
        l0 = __builtin_shufflevector(lowRe, im, 0, 4, 1, 5);
        l1 = __builtin_shufflevector(lowRe, im, 2, 6, 3, 7);
        h1 = __builtin_shufflevector(highRe, im, 1, 5, 0, 4);
        h0 = __builtin_shufflevector(highRe, im, 3, 7, 2, 6);
        std::memcpy(low, &l0, sizeof l0);
        std::memcpy(low + 4, &l1, sizeof l1);
        std::memcpy(high, &h0, sizeof h0);
        std::memcpy(high + 4, &h1, sizeof h1);
    }
    for (; k <= half; ++k)
        foldPair(z, n, k, c[k], s[k]);
}

void fold(float* z, int n, const float* c, const float* s)
{
    foldSpectrumFloat(z, n, c, s);
}

void fold(double* z, int n, const double* c, const double* s)
{
    foldSpectrum(z, n, c, s);
}

// out[i] = a[i + 1] * scale; overloads rather than a template, as clones
// cannot be templates for every compiler.
SONVELA_VECTOR_CLONES void scaledLags(const float* __restrict a, double* __restrict out, int count, double scale)
{
    for (int i = 0; i < count; ++i)
        out[i] = a[i + 1] * scale;
}

SONVELA_VECTOR_CLONES void scaledLags(const double* __restrict a, double* __restrict out, int count, double scale)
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
    cosines.release();
    sines.release();
    if (order < 2 || order > 26 || !transform.init(1 << (order - 1))) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -1);
        transform.release();
        return false;
    }
    const int n = 1 << (order - 1);
    if (!input.resize(2 * n) || !spectrum.resize(2 * n) || !output.resize(2 * n) || !cosines.resize(n / 2 + 1)
        || !sines.resize(n / 2 + 1)) {
        Logger::logf(Logger::Error, "Init fft for order %i failed. Status code: %i", order, -2);
        transform.release();
        input.release();
        spectrum.release();
        output.release();
        cosines.release();
        sines.release();
        return false;
    }
    for (int k = 0; k <= n / 2; ++k) {
        const double angle = M_PI * k / n;
        cosines.data()[k] = static_cast<Real>(std::cos(angle));
        sines.data()[k] = static_cast<Real>(std::sin(angle));
    }
    std::fill(input.data(), input.data() + 2 * n, Real(0));
    halfSize = n;
    size = 2 * n;
    return true;
}

template <typename Real>
double AutoCorrelationFftwStage<Real>::compute(const double* samples, double* out, int lags)
{
    return computeFrom(samples, out, lags);
}

template <typename Real>
double AutoCorrelationFftwStage<Real>::compute(const float* samples, double* out, int lags)
{
    return computeFrom(samples, out, lags);
}

template <typename Real>
template <typename Sample>
double AutoCorrelationFftwStage<Real>::computeFrom(const Sample* samples, double* out, int lags)
{
    if (halfSize == 0)
        return 0.0;
    std::copy(samples, samples + halfSize, input.data());
    return transformBlock(out, std::clamp(lags, 0, halfSize));
}

template <typename Real>
double AutoCorrelationFftwStage<Real>::transformBlock(double* out, int lags)
{
    const int n = halfSize;
    Real* b = spectrum.data();
    transform.forward(input.data(), b);
    fold(b, n, cosines.data(), sines.data());
    Real* a = output.data();
    transform.backward(b, a);
    // Read as reals, the backward transform's output is the unscaled
    // inverse of the power 4 |X|^2 over 2N points: 8N times the
    // autocorrelation.
    const double scale = 1.0 / (4.0 * size);
    scaledLags(a, out, std::min(lags, n - 1), scale);
    // Lag N lies wholly in the zero padding: exactly 0, not rounding noise.
    if (lags == n)
        out[n - 1] = 0.0;
    return a[0] * scale;
}

template class AutoCorrelationFftwStage<double>;
template class AutoCorrelationFftwStage<float>;

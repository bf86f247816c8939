#include "dsp/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dsp
{

namespace
{

// The kernels are written once over a vector type of the GCC/Clang vector
// extension and compiled twice: 8 lanes in functions built for AVX2, 4 lanes
// (SSE2, part of every x86-64) otherwise; the choice is made once per
// process from the processor's features. The helpers are always inlined into
// those callers, so the vector argument-passing ABI that -Wpsabi warns about
// never applies.
#pragma GCC diagnostic ignored "-Wpsabi"

typedef float Floats8 __attribute__((vector_size(32)));
typedef int Ints8 __attribute__((vector_size(32)));
typedef float Floats4 __attribute__((vector_size(16)));
typedef int Ints4 __attribute__((vector_size(16)));

#define SONVELA_LANES inline __attribute__((always_inline))

// The 8-lane kernels use FMA too (every AVX2 processor but a few early
// VIA ones has it); without both, the 4-lane kernels run.
bool processorHasAvx2()
{
    static const bool available = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return available;
}

template <typename V>
constexpr int laneCount()
{
    return static_cast<int>(sizeof(V) / sizeof(float));
}

template <typename V>
SONVELA_LANES V load(const float* p)
{
    V v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

template <typename V>
SONVELA_LANES void store(float* p, const V& v)
{
    std::memcpy(p, &v, sizeof v);
}

template <typename V>
SONVELA_LANES V broadcast(float value)
{
    V v;
    for (int i = 0; i < laneCount<V>(); ++i)
        v[i] = value;
    return v;
}

// Natural logarithm of positive normal floats: x = m * 2^e with m in
// [sqrt(1/2), sqrt(2)), ln x = e ln 2 + ln m, and ln(1 + t) for t = m - 1
// from the minimax polynomial of Cephes' logf (relative error about 1e-7,
// far within 0.01 dB). No division: the whole kernel is multiplies and adds.
// ln 2 is split in two parts (as in Cephes) so that e ln 2 adds no rounding
// of its own.
template <typename V, typename I>
SONVELA_LANES V logLanes(const V& x)
{
    const I bits = (I)x;
    I exponent = ((bits >> 23) & 0xff) - 126;
    const I mantissaBits = (bits & int(0x807fffff)) | 0x3f000000;
    const V mantissa = (V)mantissaBits; // [0.5, 1)
    const I below = mantissa < 0.707106781186547524f;
    exponent += below; // "below" is -1 where true
    const I doubledBits = (I)mantissa & below;
    // m - 1 is exact here; below sqrt(1/2) m is doubled (2m - 1).
    const V t = mantissa - 1.0f + (V)doubledBits;
    const V z = t * t;
    V p = 7.0376836292e-2f * t + -1.1514610310e-1f;
    p = p * t + 1.1676998740e-1f;
    p = p * t + -1.2420140846e-1f;
    p = p * t + 1.4249322787e-1f;
    p = p * t + -1.6668057665e-1f;
    p = p * t + 2.0000714765e-1f;
    p = p * t + -2.4999993993e-1f;
    p = p * t + 3.3333331174e-1f;
    const V e = __builtin_convertvector(exponent, V);
    const V y = t * z * p + e * -2.12194440e-4f - 0.5f * z;
    return (t + y) + e * 0.693359375f;
}

// log2 of positive normal floats for levels in decibels: the exponent plus
// a degree-4 minimax polynomial of the mantissa's fraction f in [0, 1)
// (absolute error below 9e-5, that is below 0.0003 dB), about half the work
// of logLanes.
template <typename V, typename I>
SONVELA_LANES V fastLog2Lanes(const V& x)
{
    const I bits = (I)x;
    const I exponent = ((bits >> 23) & 0xff) - 127;
    const V f = (V)((bits & 0x007fffff) | 0x3f800000) - 1.0f;
    V p = -8.161315544e-02f * f + 3.186739273e-01f;
    p = p * f + -6.749397313e-01f;
    p = p * f + 1.437703782e+00f;
    p = p * f + 8.760934186e-05f;
    return __builtin_convertvector(exponent, V) + p;
}

template <typename V>
SONVELA_LANES V powerLanes(const float* spectrum)
{
    const V lo = load<V>(spectrum);
    const V hi = load<V>(spectrum + laneCount<V>());
    V re, im;
    if constexpr (laneCount<V>() == 8) {
        re = __builtin_shufflevector(lo, hi, 0, 2, 4, 6, 8, 10, 12, 14);
        im = __builtin_shufflevector(lo, hi, 1, 3, 5, 7, 9, 11, 13, 15);
    } else {
        re = __builtin_shufflevector(lo, hi, 0, 2, 4, 6);
        im = __builtin_shufflevector(lo, hi, 1, 3, 5, 7);
    }
    return re * re + im * im;
}

template <typename V>
SONVELA_LANES void multiplyKernel(const float* a, const float* b, float* out, int n)
{
    constexpr int w = laneCount<V>();
    int i = 0;
    for (; i + w <= n; i += w)
        store(out + i, load<V>(a + i) * load<V>(b + i));
    for (; i < n; ++i)
        out[i] = a[i] * b[i];
}

// A group of bins is read (2w floats) before its w results are written,
// which keeps the in-place case correct: result k never lies past input 2k.
template <typename V>
SONVELA_LANES void powerKernel(const float* spectrum, float* power, int bins)
{
    constexpr int w = laneCount<V>();
    int k = 0;
    for (; k + w <= bins; k += w)
        store(power + k, powerLanes<V>(spectrum + 2 * k));
    for (; k < bins; ++k) {
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        power[k] = re * re + im * im;
    }
}

// With `fast`, the logarithm of fastLog2Lanes (levels); else logLanes.
template <typename V, typename I, bool fast = false>
SONVELA_LANES V logScaledLanes(const V& v, const V& floor, float scale, float offset)
{
    const V floored = v < floor ? floor : v;
    if constexpr (fast)
        return fastLog2Lanes<V, I>(floored) * (scale * 0.693147180559945f) + offset;
    else
        return logLanes<V, I>(floored) * scale + offset;
}

template <typename V, typename I, bool fast = false>
SONVELA_LANES void logScaledKernel(const float* in, float* out, int n, float lowest, float scale,
                                   float offset)
{
    constexpr int w = laneCount<V>();
    const V floor = broadcast<V>(lowest);
    int i = 0;
    for (; i + w <= n; i += w)
        store(out + i, logScaledLanes<V, I, fast>(load<V>(in + i), floor, scale, offset));
    if (i < n) {
        const int rest = n - i;
        float lanes[w];
        for (float& lane : lanes)
            lane = 1.0f;
        std::memcpy(lanes, in + i, sizeof(float) * static_cast<unsigned>(rest));
        store(lanes, logScaledLanes<V, I, fast>(load<V>(lanes), floor, scale, offset));
        std::memcpy(out + i, lanes, sizeof(float) * static_cast<unsigned>(rest));
    }
}

template <typename V, typename I>
SONVELA_LANES void powerLogScaledKernel(const float* spectrum, float* out, int bins, float lowest,
                                        float scale, float offset)
{
    constexpr int w = laneCount<V>();
    const V floor = broadcast<V>(lowest);
    int k = 0;
    for (; k + w <= bins; k += w)
        store(out + k, logScaledLanes<V, I>(powerLanes<V>(spectrum + 2 * k), floor, scale, offset));
    if (k < bins) {
        powerKernel<V>(spectrum + 2 * k, out + k, bins - k);
        logScaledKernel<V, I>(out + k, out + k, bins - k, lowest, scale, offset);
    }
}

// Group k is read (2w floats from 2k) before power k .. k + w - 1 is stored;
// the stores never reach a group not yet read.
// Group k is read (2w floats from 2k) before power k .. k + w - 1 is stored;
// the stores never reach a group not yet read.
template <typename V, typename I>
SONVELA_LANES void powerInPlaceLogScaledKernel(float* spectrum, float* out, int bins, float lowest,
                                               float scale, float offset)
{
    constexpr int w = laneCount<V>();
    const V floor = broadcast<V>(lowest);
    int k = 0;
    for (; k + w <= bins; k += w) {
        V power = powerLanes<V>(spectrum + 2 * k);
        power = power < floor ? floor : power;
        store(spectrum + k, power);
        store(out + k, logScaledLanes<V, I, true>(power, floor, scale, offset));
    }
    const int tail = k;
    for (; k < bins; ++k) {
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        spectrum[k] = std::max(re * re + im * im, lowest);
    }
    if (tail < bins)
        logScaledKernel<V, I, true>(spectrum + tail, out + tail, bins - tail, lowest, scale, offset);
}

__attribute__((target("avx2,fma"))) void fastLogScaledAvx2(const float* in, float* out, int n, float lowest,
                                                           float scale, float offset)
{
    logScaledKernel<Floats8, Ints8, true>(in, out, n, lowest, scale, offset);
}

__attribute__((target("avx2,fma"))) void powerInPlaceLogScaledAvx2(float* spectrum, float* out, int bins,
                                                               float lowest, float scale, float offset)
{
    powerInPlaceLogScaledKernel<Floats8, Ints8>(spectrum, out, bins, lowest, scale, offset);
}

__attribute__((target("avx2,fma"))) void multiplyAvx2(const float* a, const float* b, float* out, int n)
{
    multiplyKernel<Floats8>(a, b, out, n);
}

__attribute__((target("avx2,fma"))) void powerAvx2(const float* spectrum, float* power, int bins)
{
    powerKernel<Floats8>(spectrum, power, bins);
}

__attribute__((target("avx2,fma"))) void logScaledAvx2(const float* in, float* out, int n, float lowest,
                                                   float scale, float offset)
{
    logScaledKernel<Floats8, Ints8>(in, out, n, lowest, scale, offset);
}

__attribute__((target("avx2,fma"))) void powerLogScaledAvx2(const float* spectrum, float* out, int bins,
                                                        float lowest, float scale, float offset)
{
    powerLogScaledKernel<Floats8, Ints8>(spectrum, out, bins, lowest, scale, offset);
}

} // namespace

void multiply(const float* a, const float* b, float* out, int n)
{
    if (processorHasAvx2())
        multiplyAvx2(a, b, out, n);
    else
        multiplyKernel<Floats4>(a, b, out, n);
}

void zero(float* values, int n)
{
    if (n > 0)
        std::memset(values, 0, sizeof(float) * static_cast<unsigned>(n));
}

void zero(double* values, int n)
{
    if (n > 0)
        std::memset(values, 0, sizeof(double) * static_cast<unsigned>(n));
}

void powerSpectrum(const float* spectrum, float* power, int bins)
{
    if (processorHasAvx2())
        powerAvx2(spectrum, power, bins);
    else
        powerKernel<Floats4>(spectrum, power, bins);
}

void powerLogScaled(const float* spectrum, float* out, int bins, float lowest, float scale,
                    float offset)
{
    if (processorHasAvx2())
        powerLogScaledAvx2(spectrum, out, bins, lowest, scale, offset);
    else
        powerLogScaledKernel<Floats4, Ints4>(spectrum, out, bins, lowest, scale, offset);
}

void powerInPlaceLogScaled(float* spectrum, float* out, int bins, float lowest, float scale, float offset)
{
    if (processorHasAvx2())
        powerInPlaceLogScaledAvx2(spectrum, out, bins, lowest, scale, offset);
    else
        powerInPlaceLogScaledKernel<Floats4, Ints4>(spectrum, out, bins, lowest, scale, offset);
}

void magnitudes(const float* spectrum, float* out, int bins)
{
    powerSpectrum(spectrum, out, bins);
    for (int k = 0; k < bins; ++k)
        out[k] = std::sqrt(out[k]);
}

void threshold(float* values, int n, float lowest)
{
    for (int i = 0; i < n; ++i)
        values[i] = std::max(values[i], lowest);
}

float naturalLog(float x)
{
    // Through the kernel the vectors use, so that both agree to the bit.
    float value = x;
    naturalLog(&value, &value, 1);
    return value;
}

void naturalLog(const float* in, float* out, int n)
{
    logScaled(in, out, n, -HUGE_VALF, 1.0f, 0.0f);
}

void scaleAndOffset(float* values, int n, float scale, float offset)
{
    for (int i = 0; i < n; ++i)
        values[i] = values[i] * scale + offset;
}

void fastLogScaled(const float* in, float* out, int n, float lowest, float scale, float offset)
{
    if (processorHasAvx2())
        fastLogScaledAvx2(in, out, n, lowest, scale, offset);
    else
        logScaledKernel<Floats4, Ints4, true>(in, out, n, lowest, scale, offset);
}

void logScaled(const float* in, float* out, int n, float lowest, float scale, float offset)
{
    if (processorHasAvx2())
        logScaledAvx2(in, out, n, lowest, scale, offset);
    else
        logScaledKernel<Floats4, Ints4>(in, out, n, lowest, scale, offset);
}

float maximum(const float* values, int n)
{
    float best = values[0];
    for (int i = 1; i < n; ++i)
        best = std::max(best, values[i]);
    return best;
}

} // namespace dsp

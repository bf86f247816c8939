#include "dsp/VectorOps.h"

#include <algorithm>
#include <cmath>
#include <cstring>

namespace dsp
{

namespace
{

// The 8-wide helpers below are always inlined into their callers, so the
// vector argument-passing ABI that -Wpsabi warns about never applies.
#pragma GCC diagnostic ignored "-Wpsabi"

typedef float Floats8 __attribute__((vector_size(32)));
typedef int Ints8 __attribute__((vector_size(32)));

// The logarithm of Cephes' logf: x = m * 2^e with m in [sqrt(1/2), sqrt(2)),
// ln x = e ln 2 + ln m with ln m from a degree-9 polynomial. Written on
// 8-wide vectors so that the same text compiles to AVX2 or to pairs of SSE
// operations; the scalar path uses the same code with one lane used.
inline __attribute__((always_inline)) Floats8 logLanes(Floats8 x)
{
    const Ints8 bits = (Ints8)x;
    Ints8 exponent = ((bits >> 23) & 0xff) - 126;
    const Ints8 mantissaBits = (bits & int(0x807fffff)) | 0x3f000000;
    const Floats8 mantissa = (Floats8)mantissaBits;
    const Ints8 below = mantissa < 0.707106781186547524f;
    exponent += below; // "below" is -1 where true
    const Ints8 doubledBits = (Ints8)mantissa & below;
    const Floats8 y0 = mantissa - 1.0f + (Floats8)doubledBits;
    const Floats8 z = y0 * y0;
    Floats8 p = 7.0376836292E-2f * y0 - 1.1514610310E-1f;
    p = p * y0 + 1.1676998740E-1f;
    p = p * y0 - 1.2420140846E-1f;
    p = p * y0 + 1.4249322787E-1f;
    p = p * y0 - 1.6668057665E-1f;
    p = p * y0 + 2.0000714765E-1f;
    p = p * y0 - 2.4999993993E-1f;
    p = p * y0 + 3.3333331174E-1f;
    p = p * y0 * z;
    const Floats8 e = __builtin_convertvector(exponent, Floats8);
    p += -2.12194440e-4f * e;
    p += -0.5f * z;
    return y0 + p + 0.693359375f * e;
}

inline __attribute__((always_inline)) Floats8 load8(const float* p)
{
    Floats8 v;
    std::memcpy(&v, p, sizeof v);
    return v;
}

inline __attribute__((always_inline)) void store8(float* p, Floats8 v)
{
    std::memcpy(p, &v, sizeof v);
}

} // namespace

void multiply(const float* a, const float* b, float* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = a[i] * b[i];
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

__attribute__((target_clones("avx2", "default"))) void powerSpectrum(const float* spectrum,
                                                                    float* power, int bins)
{
    int k = 0;
    // Eight bins are read (16 floats) before their eight results are written,
    // which keeps the in-place case correct: result k never lies past input 2k.
    for (; k + 8 <= bins; k += 8) {
        const Floats8 lo = load8(spectrum + 2 * k);
        const Floats8 hi = load8(spectrum + 2 * k + 8);
        const Floats8 re = __builtin_shufflevector(lo, hi, 0, 2, 4, 6, 8, 10, 12, 14);
        const Floats8 im = __builtin_shufflevector(lo, hi, 1, 3, 5, 7, 9, 11, 13, 15);
        store8(power + k, re * re + im * im);
    }
    for (; k < bins; ++k) {
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        power[k] = re * re + im * im;
    }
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
    Floats8 v = {x, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
    return logLanes(v)[0];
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

__attribute__((target_clones("avx2", "default"))) void logScaled(const float* in, float* out,
                                                                int n, float lowest, float scale,
                                                                float offset)
{
    const Floats8 floor = {lowest, lowest, lowest, lowest, lowest, lowest, lowest, lowest};
    int i = 0;
    for (; i + 8 <= n; i += 8) {
        Floats8 v = load8(in + i);
        v = v < floor ? floor : v;
        store8(out + i, logLanes(v) * scale + offset);
    }
    if (i < n) {
        const int rest = n - i;
        float lanes[8] = {1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f, 1.0f};
        std::memcpy(lanes, in + i, sizeof(float) * static_cast<unsigned>(rest));
        Floats8 v = load8(lanes);
        v = v < floor ? floor : v;
        store8(lanes, logLanes(v) * scale + offset);
        std::memcpy(out + i, lanes, sizeof(float) * static_cast<unsigned>(rest));
    }
}

float maximum(const float* values, int n)
{
    float best = values[0];
    for (int i = 1; i < n; ++i)
        best = std::max(best, values[i]);
    return best;
}

} // namespace dsp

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

// Natural logarithm of positive normal floats: x = m * 2^e with m in
// [sqrt(1/2), sqrt(2)), ln x = e ln 2 + ln m, and ln m = 2 atanh(s) with
// s = (m - 1)/(m + 1), |s| < 0.172, from its series up to s^9 (truncation
// below 1e-9). ln 2 is split in two parts (as in Cephes) so that e ln 2 adds
// no rounding of its own. Written on 8-wide vectors so that the same text
// compiles to AVX2 or to pairs of SSE operations; the scalar path uses the
// same code with one lane used.
inline __attribute__((always_inline)) Floats8 logLanes(Floats8 x)
{
    const Ints8 bits = (Ints8)x;
    Ints8 exponent = ((bits >> 23) & 0xff) - 126;
    const Ints8 mantissaBits = (bits & int(0x807fffff)) | 0x3f000000;
    const Floats8 mantissa = (Floats8)mantissaBits; // [0.5, 1)
    const Ints8 below = mantissa < 0.707106781186547524f;
    exponent += below; // "below" is -1 where true
    const Ints8 doubledBits = (Ints8)mantissa & below;
    // m - 1 is exact here; below sqrt(1/2) m is doubled (2m - 1).
    const Floats8 numerator = mantissa - 1.0f + (Floats8)doubledBits;
    const Floats8 s = numerator / (numerator + 2.0f);
    const Floats8 z = s * s;
    const Floats8 series = z * (0.33333333333f + z * (0.2f + z * (0.14285714286f + z * 0.11111111111f)));
    const Floats8 twiceS = s + s;
    const Floats8 e = __builtin_convertvector(exponent, Floats8);
    return (twiceS + (twiceS * series + e * -2.12194440e-4f)) + e * 0.693359375f;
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

__attribute__((target_clones("avx2", "default"))) void multiply(const float* a, const float* b,
                                                               float* out, int n)
{
    int i = 0;
    for (; i + 8 <= n; i += 8)
        store8(out + i, load8(a + i) * load8(b + i));
    for (; i < n; ++i)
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

__attribute__((target_clones("avx2", "default"))) void powerLogScaled(const float* spectrum,
                                                                     float* out, int bins,
                                                                     float lowest, float scale,
                                                                     float offset)
{
    const Floats8 floor = {lowest, lowest, lowest, lowest, lowest, lowest, lowest, lowest};
    int k = 0;
    for (; k + 8 <= bins; k += 8) {
        const Floats8 lo = load8(spectrum + 2 * k);
        const Floats8 hi = load8(spectrum + 2 * k + 8);
        const Floats8 re = __builtin_shufflevector(lo, hi, 0, 2, 4, 6, 8, 10, 12, 14);
        const Floats8 im = __builtin_shufflevector(lo, hi, 1, 3, 5, 7, 9, 11, 13, 15);
        Floats8 power = re * re + im * im;
        power = power < floor ? floor : power;
        store8(out + k, logLanes(power) * scale + offset);
    }
    if (k < bins) {
        powerSpectrum(spectrum + 2 * k, out + k, bins - k);
        logScaled(out + k, out + k, bins - k, lowest, scale, offset);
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

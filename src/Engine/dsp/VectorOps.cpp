#include "dsp/VectorOps.h"

#include <algorithm>
#include <cfloat>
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

// Levels in decibels: scale log2 x + offset for x >= FLT_MIN, the floor
// applied first. log2 x is the exponent field e minus 127 plus a degree-4
// minimax polynomial of the mantissa m in [1, 2) (absolute error below
// 9e-5, that is below 0.0003 dB), about half the work of logLanes. The
// polynomial's constant term and the exponent bias are folded into the
// offset once per call: level = (e + m q(m)) * scale + offset.
struct LevelScale
{
    float floor;  // at least FLT_MIN, so the sign bit is clear
    float scale;  // per unit of log2
    float offset; // with the bias and the constant term
};

constexpr float levelPolynomial4 = -8.161315544e-02f;
constexpr float levelPolynomial3 = 6.4512654906e-01f;
constexpr float levelPolynomial2 = -2.12064044584e+00f;
constexpr float levelPolynomial1 = 4.07005764826e+00f;
constexpr double levelPolynomial0 = -2.5128429866981397;

LevelScale levelScaleFor(float lowest, float scale, float offset)
{
    LevelScale level;
    level.floor = lowest > FLT_MIN ? lowest : FLT_MIN;
    const double perOctave = static_cast<double>(scale) * 0.6931471805599453;
    level.scale = static_cast<float>(perOctave);
    level.offset = static_cast<float>(static_cast<double>(offset) + (levelPolynomial0 - 127.0) * perOctave);
    return level;
}

// The floor is taken with the comparison the right way round for NaN, which
// thus reads as the floor; +infinity reads as +infinity.
template <typename V>
SONVELA_LANES V flooredLanes(const V& x, const V& floor)
{
    return x > floor ? x : floor;
}

template <typename V, typename I>
SONVELA_LANES V levelLanes(const V& floored, const V& scale, const V& offset)
{
    const I bits = (I)floored;
    const V exponent = __builtin_convertvector(bits >> 23, V);
    const V m = (V)((bits & 0x007fffff) | 0x3f800000);
    V p = levelPolynomial4 * m + levelPolynomial3;
    p = p * m + levelPolynomial2;
    p = p * m + levelPolynomial1;
    const V level = (p * m + exponent) * scale + offset;
    return floored == HUGE_VALF ? floored : level;
}

template <typename V>
SONVELA_LANES V powerLanes(const float* spectrum)
{
    const V lo = load<V>(spectrum);
    const V hi = load<V>(spectrum + laneCount<V>());
    if constexpr (laneCount<V>() == 8) {
        // Within 128-bit halves only (bins 0 1 4 5 2 3 6 7), which is one
        // shuffle each; a single cross-half permute puts the power in order.
        const V re = __builtin_shufflevector(lo, hi, 0, 2, 8, 10, 4, 6, 12, 14);
        const V im = __builtin_shufflevector(lo, hi, 1, 3, 9, 11, 5, 7, 13, 15);
        const V power = re * re + im * im;
        return __builtin_shufflevector(power, power, 0, 1, 4, 5, 2, 3, 6, 7);
    } else {
        const V re = __builtin_shufflevector(lo, hi, 0, 2, 4, 6);
        const V im = __builtin_shufflevector(lo, hi, 1, 3, 5, 7);
        return re * re + im * im;
    }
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

template <typename V, typename I>
SONVELA_LANES V logScaledLanes(const V& v, const V& floor, float scale, float offset)
{
    const V floored = v < floor ? floor : v;
    return logLanes<V, I>(floored) * scale + offset;
}

template <typename V, typename I>
SONVELA_LANES void logScaledKernel(const float* in, float* out, int n, float lowest, float scale,
                                   float offset)
{
    constexpr int w = laneCount<V>();
    const V floor = broadcast<V>(lowest);
    int i = 0;
    for (; i + w <= n; i += w)
        store(out + i, logScaledLanes<V, I>(load<V>(in + i), floor, scale, offset));
    if (i < n) {
        const int rest = n - i;
        float lanes[w];
        for (float& lane : lanes)
            lane = 1.0f;
        std::memcpy(lanes, in + i, sizeof(float) * static_cast<unsigned>(rest));
        store(lanes, logScaledLanes<V, I>(load<V>(lanes), floor, scale, offset));
        std::memcpy(out + i, lanes, sizeof(float) * static_cast<unsigned>(rest));
    }
}

template <typename V, typename I>
SONVELA_LANES void levelKernel(const float* in, float* out, int n, const LevelScale& level)
{
    constexpr int w = laneCount<V>();
    const V floor = broadcast<V>(level.floor);
    const V scale = broadcast<V>(level.scale);
    const V offset = broadcast<V>(level.offset);
    int i = 0;
    for (; i + w <= n; i += w)
        store(out + i, levelLanes<V, I>(flooredLanes(load<V>(in + i), floor), scale, offset));
    if (i < n) {
        const int rest = n - i;
        float lanes[w];
        for (float& lane : lanes)
            lane = 1.0f;
        std::memcpy(lanes, in + i, sizeof(float) * static_cast<unsigned>(rest));
        store(lanes, levelLanes<V, I>(flooredLanes(load<V>(lanes), floor), scale, offset));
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
template <typename V, typename I>
SONVELA_LANES void powerInPlaceLevelKernel(float* spectrum, float* out, int bins, const LevelScale& level)
{
    constexpr int w = laneCount<V>();
    const V floor = broadcast<V>(level.floor);
    const V scale = broadcast<V>(level.scale);
    const V offset = broadcast<V>(level.offset);
    int k = 0;
    for (; k + w <= bins; k += w) {
        const V power = flooredLanes(powerLanes<V>(spectrum + 2 * k), floor);
        store(spectrum + k, power);
        store(out + k, levelLanes<V, I>(power, scale, offset));
    }
    const int tail = k;
    for (; k < bins; ++k) {
        const float re = spectrum[2 * k];
        const float im = spectrum[2 * k + 1];
        const float power = re * re + im * im;
        spectrum[k] = power > level.floor ? power : level.floor;
    }
    if (tail < bins)
        levelKernel<V, I>(spectrum + tail, out + tail, bins - tail, level);
}

__attribute__((target("avx2,fma"))) void levelsAvx2(const float* in, float* out, int n, const LevelScale& level)
{
    levelKernel<Floats8, Ints8>(in, out, n, level);
}

__attribute__((target("avx2,fma"))) void powerInPlaceLevelsAvx2(float* spectrum, float* out, int bins,
                                                            const LevelScale& level)
{
    powerInPlaceLevelKernel<Floats8, Ints8>(spectrum, out, bins, level);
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

// The real transform from the half-length complex one. With Z the DFT of
// z[n] = x[2n] + i x[2n + 1] (M = N/2 points) and W = exp(-2 pi i / N):
//   E = (Z[k] + conj Z[M - k]) / 2,  O = -i (Z[k] - conj Z[M - k]) / 2,
//   X[k] = E + W^k O,  X[M - k] = conj(E - W^k O),
// so each pair k, M - k (1 <= k < M/2) is worked out from the same two
// values and one twiddle. The blocks take eight pairs at once; the twiddles
// of a block are stored in the lane order the half-lane deinterleave gives
// (k0 + 0 1 4 5 2 3 6 7), first the real parts, then the imaginary ones,
// so that only the two power vectors need putting in order. The pairs after
// the last whole block (and k = M/2) follow as (re, im) in natural order.
constexpr int splitBlock = 8;

int splitBlocks(int points)
{
    // Pairs k = 1 .. M/2 - 1; a block's last k must stay below M/2.
    return points >= 4 ? (points / 4 - 1) / splitBlock : 0;
}

constexpr int splitLaneOrder[splitBlock] = {0, 1, 4, 5, 2, 3, 6, 7};

// Both power values of a pair, floored, |X|^2 from 2X (hence the quarter).
struct PairPower
{
    float atK;
    float atMirror;
};

PairPower pairPower(const float* half, int points, int k, float twiddleRe, float twiddleIm, float floor)
{
    const int m = points / 2;
    const float a = half[2 * k], b = half[2 * k + 1];
    const float c = half[2 * (m - k)], d = half[2 * (m - k) + 1];
    const float sumRe = a + c, sumIm = b - d, diffRe = a - c, diffIm = b + d;
    const float turnedRe = twiddleRe * diffIm + twiddleIm * diffRe;
    const float turnedIm = twiddleIm * diffIm - twiddleRe * diffRe;
    const float upRe = sumRe + turnedRe, upIm = sumIm + turnedIm;
    const float downRe = sumRe - turnedRe, downIm = sumIm - turnedIm;
    const float up = (upRe * upRe + upIm * upIm) * 0.25f;
    const float down = (downRe * downRe + downIm * downIm) * 0.25f;
    return {up > floor ? up : floor, down > floor ? down : floor};
}

// Written for eight lanes (the shuffles' indices); a template like the other
// kernels, so that it is inlined into its AVX2 caller only. Without
// `withLevels` only the power is written (out is not touched).
template <typename V, typename I, bool withLevels>
SONVELA_LANES void splitPowerLevelsKernel(const float* half, float* power, float* out, int points,
                                          const float* twiddles, const LevelScale& level)
{
    static_assert(laneCount<V>() == splitBlock, "one lane per pair of a block");
    const int m = points / 2;
    const int blocks = splitBlocks(points);
    const V floor = broadcast<V>(level.floor);
    const V scale = broadcast<V>(level.scale);
    const V offset = broadcast<V>(level.offset);
    const V quarter = broadcast<V>(0.25f);
    for (int block = 0; block < blocks; ++block) {
        const int k0 = 1 + splitBlock * block;
        const float* twiddle = twiddles + 2 * splitBlock * block;
        const V lo = load<V>(half + 2 * k0);
        const V hi = load<V>(half + 2 * k0 + 8);
        const V a = __builtin_shufflevector(lo, hi, 0, 2, 8, 10, 4, 6, 12, 14);
        const V b = __builtin_shufflevector(lo, hi, 1, 3, 9, 11, 5, 7, 13, 15);
        // Z[M - k0 - j] for lane j: the two groups with their pairs reversed.
        const V far = load<V>(half + 2 * (m - k0 - 7));
        const V near = load<V>(half + 2 * (m - k0 - 3));
        const V nearReversed = __builtin_shufflevector(near, near, 6, 7, 4, 5, 2, 3, 0, 1);
        const V farReversed = __builtin_shufflevector(far, far, 6, 7, 4, 5, 2, 3, 0, 1);
        const V c = __builtin_shufflevector(nearReversed, farReversed, 0, 2, 8, 10, 4, 6, 12, 14);
        const V d = __builtin_shufflevector(nearReversed, farReversed, 1, 3, 9, 11, 5, 7, 13, 15);
        const V twiddleRe = load<V>(twiddle);
        const V twiddleIm = load<V>(twiddle + splitBlock);
        const V sumRe = a + c, sumIm = b - d, diffRe = a - c, diffIm = b + d;
        const V turnedRe = twiddleRe * diffIm + twiddleIm * diffRe;
        const V turnedIm = twiddleIm * diffIm - twiddleRe * diffRe;
        const V upRe = sumRe + turnedRe, upIm = sumIm + turnedIm;
        const V downRe = sumRe - turnedRe, downIm = sumIm - turnedIm;
        V up = flooredLanes((upRe * upRe + upIm * upIm) * quarter, floor);
        V down = flooredLanes((downRe * downRe + downIm * downIm) * quarter, floor);
        up = __builtin_shufflevector(up, up, 0, 1, 4, 5, 2, 3, 6, 7);
        down = __builtin_shufflevector(down, down, 7, 6, 3, 2, 5, 4, 1, 0);
        store(power + k0, up);
        store(power + m - k0 - 7, down);
        if (withLevels) {
            store(out + k0, levelLanes<V, I>(up, scale, offset));
            store(out + m - k0 - 7, levelLanes<V, I>(down, scale, offset));
        }
    }
    // Bin 0 is real (the Nyquist bin, Z0.re - Z0.im, is never used); then
    // the pairs after the blocks, k = M/2 with itself.
    const float dc = half[0] + half[1];
    power[0] = flooredLanes(dc * dc, level.floor);
    if (withLevels)
        levelKernel<V, I>(power, out, 1, level);
    const float* rest = twiddles + 2 * splitBlock * blocks;
    const int first = 1 + splitBlock * blocks;
    for (int k = first; k <= m / 2; ++k, rest += 2) {
        const PairPower pair = pairPower(half, points, k, rest[0], rest[1], level.floor);
        power[k] = pair.atK;
        power[m - k] = pair.atMirror;
    }
    if (withLevels && first < m - first + 1)
        levelKernel<V, I>(power + first, out + first, m - 2 * first + 1, level);
}

__attribute__((target("avx2,fma"))) void splitPowerLevelsAvx2(const float* half, float* power, float* out,
                                                              int points, const float* twiddles,
                                                              const LevelScale& level)
{
    splitPowerLevelsKernel<Floats8, Ints8, true>(half, power, out, points, twiddles, level);
}

__attribute__((target("avx2,fma"))) void splitPowerAvx2(const float* half, float* power, int points,
                                                        const float* twiddles, const LevelScale& level)
{
    splitPowerLevelsKernel<Floats8, Ints8, false>(half, power, nullptr, points, twiddles, level);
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
    const LevelScale level = levelScaleFor(lowest, scale, offset);
    if (processorHasAvx2())
        powerInPlaceLevelsAvx2(spectrum, out, bins, level);
    else
        powerInPlaceLevelKernel<Floats4, Ints4>(spectrum, out, bins, level);
}

bool hasSplitKernel()
{
    return processorHasAvx2();
}

int splitTwiddleCount(int points)
{
    const int blocks = splitBlocks(points);
    return 2 * splitBlock * blocks + 2 * std::max(points / 4 - splitBlock * blocks, 0);
}

void makeSplitTwiddles(float* twiddles, int points)
{
    const int blocks = splitBlocks(points);
    const double step = -2.0 * 3.14159265358979323846 / points;
    for (int block = 0; block < blocks; ++block)
        for (int lane = 0; lane < splitBlock; ++lane) {
            const int k = 1 + splitBlock * block + splitLaneOrder[lane];
            twiddles[2 * splitBlock * block + lane] = static_cast<float>(std::cos(step * k));
            twiddles[2 * splitBlock * block + splitBlock + lane] = static_cast<float>(std::sin(step * k));
        }
    float* rest = twiddles + 2 * splitBlock * blocks;
    for (int k = 1 + splitBlock * blocks; k <= points / 4; ++k, rest += 2) {
        rest[0] = static_cast<float>(std::cos(step * k));
        rest[1] = static_cast<float>(std::sin(step * k));
    }
}

void splitPowerLevels(const float* half, float* power, float* out, int points, const float* twiddles, float lowest,
                      float scale, float offset)
{
    splitPowerLevelsAvx2(half, power, out, points, twiddles, levelScaleFor(lowest, scale, offset));
}

void splitPower(const float* half, float* power, int points, const float* twiddles, float lowest)
{
    LevelScale level{};
    // Only the floor is used; a floor of 0 leaves zero power as it is and
    // turns NaN into 0.
    level.floor = lowest > 0.0f ? lowest : 0.0f;
    splitPowerAvx2(half, power, points, twiddles, level);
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
    const LevelScale level = levelScaleFor(lowest, scale, offset);
    if (processorHasAvx2())
        levelsAvx2(in, out, n, level);
    else
        levelKernel<Floats4, Ints4>(in, out, n, level);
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

/*
 * Fast array arithmetic on doubles: sines, harmonic series, cent-to-factor conversion and simple
 * sums and products. The functions built on sine or exponential kernels choose at run time between
 * an AVX2/FMA wrapper and a baseline loop, both made from the same template; fastSine uses the
 * baseline kernel directly. runningSum turns phase increments into phases, which the sine
 * functions then multiply by a harmonic's ratio. The kernels select values instead of branching,
 * so that their loops can be vectorised, and results may differ in the last bits between the two
 * builds.
 */
#include "generator/GeneratorVectorOps.h"

// These loops are the generator's whole per-sample cost: have them vectorised
// whatever optimisation level the library is built at.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "tree-loop-if-convert", "vect-cost-model=dynamic")
#endif

#include <cmath>
#include <cstring>

namespace GeneratorVectorOps
{
namespace
{
// The double nearest to 2 pi and the small remainder it misses. Subtracting multiples of both in
// turn keeps digits that a single constant would lose.
constexpr double twoPiHigh = 6.28318530717958623200;
constexpr double twoPiLow = 2.44929359829470635e-16;
constexpr double inverseTwoPi = 0.15915494309189533577;
constexpr double pi = 3.14159265358979323846;
// Adding and subtracting it rounds a double below 2^51 to the nearest integer.
constexpr double roundingShift = 6755399441055744.0;

// Inlining is forced because a kernel has to be compiled inside its caller to use that caller's
// instruction set; a separate copy would be baseline code called once per sample.
#define SONVELA_KERNEL inline __attribute__((always_inline))
// Enables the instructions for single functions, so that the rest of the library still runs on
// processors without them.
#define SONVELA_AVX2_FMA __attribute__((target("avx2,fma")))

// a * b + c, fused where the processor has FMA (the AVX2 build).
template <bool fused>
SONVELA_KERNEL double mulAdd(double a, double b, double c)
{
    // The flag is a template constant, so no test remains in the loop. Without FMA hardware the
    // builtin would turn into a slow library call, hence the plain form.
    if (fused)
        return __builtin_fma(a, b, c);
    return a * b + c;
}

template <bool fused>
SONVELA_KERNEL double sineKernel(double x)
{
    // The nearest whole number of turns: x = 7 gives 1.114, rounded to 1, and leaves r = 0.7168.
    // This needs round-to-nearest mode and a compiler that may not reorder sums, since cancelling
    // the two shifts would remove the rounding.
    double turns = x * inverseTwoPi + roundingShift;
    turns -= roundingShift;
    double r = (x - turns * twoPiHigh) - turns * twoPiLow; // [-pi, pi]
    const double a = std::fabs(r);
    const double mirrored = pi - a;
    // Uses sin(pi - a) = sin(a): for a = 2.5 the mirrored 0.6416 is smaller and has the same sine.
    // The shorter range keeps the series accurate with few terms.
    const double folded = mirrored < a ? mirrored : a; // [0, pi/2], same sine
    // Sine is odd, so the series works on the magnitude and the sign returns at the end.
    const double sign = std::copysign(1.0, r);
    const double s = folded * folded;
    // Taylor series to x^17: error below 1e-13 on [0, pi/2].
    double p = 1.0 / 355687428096000.0;
    // Horner's scheme in s, from 1/17! down to -1/3!, with alternating signs.
    p = mulAdd<fused>(p, s, -1.0 / 1307674368000.0);
    p = mulAdd<fused>(p, s, 1.0 / 6227020800.0);
    p = mulAdd<fused>(p, s, -1.0 / 39916800.0);
    p = mulAdd<fused>(p, s, 1.0 / 362880.0);
    p = mulAdd<fused>(p, s, -1.0 / 5040.0);
    p = mulAdd<fused>(p, s, 1.0 / 120.0);
    p = mulAdd<fused>(p, s, -1.0 / 6.0);
    p = p * s;
    // The leading term is added last, as folded + folded * p, so small angles keep their full
    // precision.
    return sign * mulAdd<fused>(folded, p, folded);
}

// sin(x) and cos(x) with one range reduction: cos r = sin(pi/2 - |r|) on
// [-pi, pi].
template <bool fused>
SONVELA_KERNEL void sineCosineKernel(double x, double& sine, double& cosine)
{
    double turns = x * inverseTwoPi + roundingShift;
    turns -= roundingShift;
    const double r = (x - turns * twoPiHigh) - turns * twoPiLow;
    sine = sineKernel<fused>(r);
    // The argument lies within [-pi/2, pi/2]; for r = pi it is -pi/2, which gives the -1 expected
    // of the cosine.
    cosine = sineKernel<fused>(0.5 * pi - std::fabs(r));
}

template <bool fused>
SONVELA_KERNEL void sineCosineLoop(const double* __restrict sums, double ratio, double* __restrict sines,
                                   double* __restrict cosines, int n)
{
    for (int i = 0; i < n; ++i)
        sineCosineKernel<fused>(ratio * sums[i], sines[i], cosines[i]);
}

// Four doubles as one value. Where the target has narrower registers the compiler splits the
// operations, so both builds share this code.
typedef double Lanes __attribute__((vector_size(32)));

// By reference: a returned vector would change the ABI between the builds.
SONVELA_KERNEL void loadLanes(const double* values, Lanes& v)
{
    // memcpy makes no demand on alignment, which matters for output pointers handed in by callers.
    std::memcpy(&v, values, sizeof v);
}

// The series over `samples` (a multiple of 4) samples whose first
// harmonic's e^(i theta) is (firstCos, firstSin) and whose step from one
// harmonic to the next is (stepCos, stepSin). Four chains of harmonics
// k = j mod 4 run side by side, each advanced by the fourth power of the
// step, so that the dependent multiplications of one chain overlap with
// the others'.
template <bool fused>
SONVELA_KERNEL void harmonicSeriesLoop(const double* __restrict firstCos, const double* __restrict firstSin,
                                       const double* __restrict stepCos, const double* __restrict stepSin,
                                       const double* __restrict sineWeights, const double* __restrict cosineWeights,
                                       int count, double* __restrict out, int samples)
{
    for (int i = 0; i + 4 <= samples; i += 4) {
        Lanes wr, wi;
        loadLanes(stepCos + i, wr);
        loadLanes(stepSin + i, wi);
        // Squaring the complex step doubles its angle: w2 moves two harmonics on, and w4, squared
        // again, moves four.
        const Lanes w2r = wr * wr - wi * wi;
        const Lanes w2i = 2.0 * wr * wi;
        const Lanes w4r = w2r * w2r - w2i * w2i;
        const Lanes w4i = 2.0 * w2r * w2i;
        Lanes zr[4];
        Lanes zi[4];
        loadLanes(firstCos + i, zr[0]);
        loadLanes(firstSin + i, zi[0]);
        // Fills the chains with harmonics 0 to 3: chain 1 is the first times w, chains 2 and 3 are
        // chains 0 and 1 times w2.
        zr[1] = zr[0] * wr - zi[0] * wi;
        zi[1] = zr[0] * wi + zi[0] * wr;
        zr[2] = zr[0] * w2r - zi[0] * w2i;
        zi[2] = zr[0] * w2i + zi[0] * w2r;
        zr[3] = zr[1] * w2r - zi[1] * w2i;
        zi[3] = zr[1] * w2i + zi[1] * w2r;
        Lanes sineSum;
        // Starts from what the output already holds, so the series is added to it, not stored over
        // it.
        loadLanes(out + i, sineSum);
        Lanes cosineSum = {};
        int k = 0;
        for (; k + 4 <= count; k += 4) {
            for (int j = 0; j < 4; ++j) {
                // The sums take a chain's present harmonic before it is advanced by four; swapping
                // these steps would pair the weights with the wrong harmonics.
                sineSum += sineWeights[k + j] * zi[j];
                cosineSum += cosineWeights[k + j] * zr[j];
                // The new real part waits in a temporary, because the imaginary part still needs
                // the old one.
                const Lanes r = zr[j] * w4r - zi[j] * w4i;
                zi[j] = zr[j] * w4i + zi[j] * w4r;
                zr[j] = r;
            }
        }
        // Up to three harmonics remain, and the chains already stand on them: with count 10 the
        // main loop covers 0 to 7, then chains 0 and 1 hold harmonics 8 and 9.
        for (int j = 0; k + j < count; ++j) {
            sineSum += sineWeights[k + j] * zi[j];
            cosineSum += cosineWeights[k + j] * zr[j];
        }
        const Lanes sum = sineSum + cosineSum;
        std::memcpy(out + i, &sum, sizeof sum);
    }
}

// Samples are taken in pieces whose e^(i theta) of the first harmonic and of
// the step fit on the stack (four arrays of this many doubles).
constexpr int seriesPiece = 256;

template <bool fused>
SONVELA_KERNEL void addHarmonicSeriesLoop(const double* __restrict sums, double firstRatio, double ratioStep,
                                          const double* __restrict sineWeights,
                                          const double* __restrict cosineWeights, int count, double* __restrict out,
                                          int n)
{
    // Four arrays of 256 doubles take 8192 bytes of stack, whatever the length of the block.
    alignas(32) double firstSin[seriesPiece];
    alignas(32) double firstCos[seriesPiece];
    alignas(32) double stepSin[seriesPiece];
    alignas(32) double stepCos[seriesPiece];
    // With n = 600 the pieces are 256, 256 and 88 samples long.
    for (int begin = 0; begin < n; begin += seriesPiece) {
        const int length = n - begin < seriesPiece ? n - begin : seriesPiece;
        // Sine and cosine are evaluated for two angles per sample, the first harmonic's and the
        // step's. The higher harmonics follow by complex multiplication, so their cost does not
        // include a sine each.
        sineCosineLoop<fused>(sums + begin, firstRatio, firstSin, firstCos, length);
        sineCosineLoop<fused>(sums + begin, ratioStep, stepSin, stepCos, length);
        // Rounds down to a multiple of 4, as harmonicSeriesLoop requires: a piece of 90 gives 88
        // and leaves two samples to the loop below.
        const int whole = length & ~3;
        harmonicSeriesLoop<fused>(firstCos, firstSin, stepCos, stepSin, sineWeights, cosineWeights, count,
                                  out + begin, whole);
        for (int i = whole; i < length; ++i) {
            // The last few samples one by one, the same recurrence.
            double zr = firstCos[i];
            double zi = firstSin[i];
            double sum = out[begin + i];
            for (int k = 0; k < count; ++k) {
                // The weights apply to the harmonic before the rotation that follows, in the same
                // order as in the four-lane loop.
                sum += sineWeights[k] * zi + cosineWeights[k] * zr;
                const double r = zr * stepCos[i] - zi * stepSin[i];
                zi = zr * stepSin[i] + zi * stepCos[i];
                zr = r;
            }
            out[begin + i] = sum;
        }
    }
}

// e^x for |x| below about 700 (larger arguments are clamped there): 2^k
// times e^r, r = x - k ln 2 in [-ln2/2, ln2/2], by its Taylor series to r^13
// (relative error below 2e-16); 2^k is built in the exponent bits.
template <bool fused>
SONVELA_KERNEL double expKernel(double x)
{
    constexpr double log2e = 1.4426950408889634;
    constexpr double ln2High = 0.693147180369123816490;
    constexpr double ln2Low = 1.90821492927058770002e-10;
    // The clamp keeps k within -1010 to 1010, so k + 1023 lies between 13 and 2033 and fits the
    // exponent field of a normal double.
    x = x < -700.0 ? -700.0 : (x > 700.0 ? 700.0 : x);
    // For x = 1 this rounds 1.4427 to k = 1; r is then 0.3069, its exponential 1.3591, and
    // doubling gives 2.7183.
    const double shifted = x * log2e + roundingShift;
    const double k = shifted - roundingShift;
    // ln 2 is split so that k * ln2High is exact; the second product supplies the digits missing
    // from the first.
    const double r = (x - k * ln2High) - k * ln2Low;
    double p = 1.0 / 6227020800.0;
    p = mulAdd<fused>(p, r, 1.0 / 479001600.0);
    p = mulAdd<fused>(p, r, 1.0 / 39916800.0);
    p = mulAdd<fused>(p, r, 1.0 / 3628800.0);
    p = mulAdd<fused>(p, r, 1.0 / 362880.0);
    p = mulAdd<fused>(p, r, 1.0 / 40320.0);
    p = mulAdd<fused>(p, r, 1.0 / 5040.0);
    p = mulAdd<fused>(p, r, 1.0 / 720.0);
    p = mulAdd<fused>(p, r, 1.0 / 120.0);
    p = mulAdd<fused>(p, r, 1.0 / 24.0);
    p = mulAdd<fused>(p, r, 1.0 / 6.0);
    p = mulAdd<fused>(p, r, 0.5);
    p = mulAdd<fused>(p, r, 1.0);
    p = mulAdd<fused>(p, r, 1.0);
    // The low bits of `shifted` hold k; k + 1023 in the exponent field is 2^k.
    unsigned long long bits;
    std::memcpy(&bits, &shifted, sizeof bits);
    // The constant is the bit pattern of roundingShift. Neighbouring doubles there are 1 apart, so
    // the difference of the patterns is k. Unsigned wrap-around handles negative k: -1 gives 1022,
    // which is the exponent of 0.5.
    const unsigned long long exponent = (bits - 0x4338000000000000ULL + 1023ULL) << 52;
    double scale;
    std::memcpy(&scale, &exponent, sizeof scale);
    return p * scale;
}

constexpr double centsToLog = 0.0005776226504666107; // ln 2 / 1200

template <bool fused>
SONVELA_KERNEL void multiplyByCentsLoop(double* __restrict values, const double* __restrict cents, int n)
{
    // Each value is multiplied by 2^(cents/1200): 1200 cents double it, 100 cents raise it by a
    // factor of about 1.0595.
    for (int i = 0; i < n; ++i)
        values[i] *= expKernel<fused>(cents[i] * centsToLog);
}

template <bool fused>
SONVELA_KERNEL void centsToFactorsLoop(double* values, double factor, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] = factor * expKernel<fused>(values[i] * centsToLog);
}

template <bool fused>
SONVELA_KERNEL void cosineOfRampLoop(double step, double phase, double amplitude, double* __restrict out, int n)
{
    for (int i = 0; i < n; ++i) {
        double sine, cosine;
        // The phase comes from the index, not from repeated addition, so iterations do not depend
        // on one another and rounding does not pile up.
        sineCosineKernel<fused>(step * i + phase, sine, cosine);
        out[i] = amplitude * cosine;
    }
}

template <bool fused>
SONVELA_KERNEL void sineLoop(double* values, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] = sineKernel<fused>(values[i]);
}

template <bool fused>
SONVELA_KERNEL void addScaledSineLoop(const double* __restrict phases, double factor, double* __restrict out, int n)
{
    // Adds to the output, so successive calls can mix several sines into one buffer.
    for (int i = 0; i < n; ++i)
        out[i] = mulAdd<fused>(factor, sineKernel<fused>(phases[i]), out[i]);
}

template <bool fused>
SONVELA_KERNEL void addScaledSineOfScaledPhaseLoop(const double* __restrict sums, double offset, double ratio,
                                                   double factor, double* __restrict out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] = mulAdd<fused>(factor, sineKernel<fused>(mulAdd<fused>(ratio, sums[i], offset)), out[i]);
}

template <bool fused>
SONVELA_KERNEL void sineBelowNyquistLoop(const double* __restrict sums, const double* __restrict increments,
                                         double offset, double ratio, double* __restrict out, int n)
{
    for (int i = 0; i < n; ++i) {
        const double value = sineKernel<fused>(mulAdd<fused>(ratio, sums[i], offset));
        // ratio * increment is the harmonic's phase advance per sample, and pi is half the sample
        // rate. With an increment of 0.1, ratio 31 passes (3.1) and ratio 32 gives 0. The sine is
        // computed either way, which keeps the loop free of branches.
        out[i] = ratio * increments[i] < pi ? value : 0.0;
    }
}

// The wrappers with this attribute exist to compile the shared loops for AVX2 and FMA. Calling one
// on a processor without those instructions would stop the program, so the callers ask
// processorHasAvx2Fma first.
SONVELA_AVX2_FMA void sineAvx2(double* values, int n)
{
    sineLoop<true>(values, n);
}

SONVELA_AVX2_FMA void addScaledSineAvx2(const double* phases, double factor, double* out, int n)
{
    addScaledSineLoop<true>(phases, factor, out, n);
}

SONVELA_AVX2_FMA void addScaledSineOfScaledPhaseAvx2(const double* sums, double offset, double ratio, double factor,
                                                     double* out, int n)
{
    addScaledSineOfScaledPhaseLoop<true>(sums, offset, ratio, factor, out, n);
}

SONVELA_AVX2_FMA void addHarmonicSeriesAvx2(const double* sums, double firstRatio, double ratioStep,
                                            const double* sineWeights, const double* cosineWeights, int count,
                                            double* out, int n)
{
    addHarmonicSeriesLoop<true>(sums, firstRatio, ratioStep, sineWeights, cosineWeights, count, out, n);
}

SONVELA_AVX2_FMA void multiplyByCentsAvx2(double* values, const double* cents, int n)
{
    multiplyByCentsLoop<true>(values, cents, n);
}

SONVELA_AVX2_FMA void centsToFactorsAvx2(double* values, double factor, int n)
{
    centsToFactorsLoop<true>(values, factor, n);
}

SONVELA_AVX2_FMA void cosineOfRampAvx2(double step, double phase, double amplitude, double* out, int n)
{
    cosineOfRampLoop<true>(step, phase, amplitude, out, n);
}

SONVELA_AVX2_FMA void sineBelowNyquistAvx2(const double* sums, const double* increments, double offset,
                                           double ratio, double* out, int n)
{
    sineBelowNyquistLoop<true>(sums, increments, offset, ratio, out, n);
}

// Every AVX2 processor but a few early VIA ones has FMA too; without both
// the baseline loops run.
bool processorHasAvx2Fma()
{
    // Asked once and remembered; initialisation of a local static is thread-safe.
    static const bool available = __builtin_cpu_supports("avx2") && __builtin_cpu_supports("fma");
    return available;
}
} // namespace

// Uses the baseline kernel even where FMA is available, so a result may differ from sine() in its
// last bits.
double fastSine(double x)
{
    return sineKernel<false>(x);
}

void sine(double* values, int n)
{
    if (processorHasAvx2Fma())
        sineAvx2(values, n);
    else
        sineLoop<false>(values, n);
}

void addScaledSine(const double* phases, double factor, double* out, int n)
{
    if (processorHasAvx2Fma())
        addScaledSineAvx2(phases, factor, out, n);
    else
        addScaledSineLoop<false>(phases, factor, out, n);
}

void addScaledSineOfScaledPhase(const double* sums, double offset, double ratio, double factor, double* out, int n)
{
    if (processorHasAvx2Fma())
        addScaledSineOfScaledPhaseAvx2(sums, offset, ratio, factor, out, n);
    else
        addScaledSineOfScaledPhaseLoop<false>(sums, offset, ratio, factor, out, n);
}

// Adds, for k from 0 to count - 1, a sine and a cosine of sums[i] * (firstRatio + k * ratioStep)
// with the k-th weights. firstRatio 1 and ratioStep 2 give the odd harmonics 1, 3, 5. The output
// must not overlap the inputs, as the loops declare them __restrict.
void addHarmonicSeries(const double* sums, double firstRatio, double ratioStep, const double* sineWeights,
                       const double* cosineWeights, int count, double* out, int n)
{
    if (n <= 0 || count <= 0)
        return;
    if (processorHasAvx2Fma())
        addHarmonicSeriesAvx2(sums, firstRatio, ratioStep, sineWeights, cosineWeights, count, out, n);
    else
        addHarmonicSeriesLoop<false>(sums, firstRatio, ratioStep, sineWeights, cosineWeights, count, out, n);
}

// Stores its result, unlike the addScaled functions, so earlier contents of `out` are lost.
void sineBelowNyquist(const double* sums, const double* increments, double offset, double ratio, double* out, int n)
{
    if (processorHasAvx2Fma())
        sineBelowNyquistAvx2(sums, increments, offset, ratio, out, n);
    else
        sineBelowNyquistLoop<false>(sums, increments, offset, ratio, out, n);
}

// Writes n + 1 values: increments 0.1, 0.2, 0.3 give 0, 0.1, 0.3, 0.6. `sums` needs room for the
// extra one, and with n = 0 its first element is still set.
void runningSum(const double* increments, double* sums, int n)
{
    if (n < 0)
        return;
    // Serial on purpose: every harmonic's phase is a multiple of this sum.
    double sum = 0.0;
    sums[0] = 0.0;
    for (int i = 0; i < n; ++i) {
        sum += increments[i];
        sums[i + 1] = sum;
    }
}

// With no values the outputs keep what the caller had put in them.
void range(const double* values, int n, double& lowest, double& highest)
{
    if (n <= 0)
        return;
    double low = values[0];
    double high = values[0];
    for (int i = 1; i < n; ++i) {
        low = values[i] < low ? values[i] : low;
        high = values[i] > high ? values[i] : high;
    }
    lowest = low;
    highest = high;
}

// `values` and `cents` must be separate arrays, because the loop is compiled on the promise that
// they do not overlap.
void multiplyByCents(double* values, const double* cents, int n)
{
    if (processorHasAvx2Fma())
        multiplyByCentsAvx2(values, cents, n);
    else
        multiplyByCentsLoop<false>(values, cents, n);
}

// Works in place, cents in and factors out: with factor 440, an entry of 1200 becomes 880 and one
// of -1200 becomes 220.
void centsToFactors(double* values, double factor, int n)
{
    if (processorHasAvx2Fma())
        centsToFactorsAvx2(values, factor, n);
    else
        centsToFactorsLoop<false>(values, factor, n);
}

void cosineOfRamp(double step, double phase, double amplitude, double* out, int n)
{
    if (processorHasAvx2Fma())
        cosineOfRampAvx2(step, phase, amplitude, out, n);
    else
        cosineOfRampLoop<false>(step, phase, amplitude, out, n);
}

void set(double* values, double value, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] = value;
}

void add(double* values, const double* other, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] += other[i];
}

void multiply(double* values, const double* other, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] *= other[i];
}

void scale(double* values, double factor, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] *= factor;
}

// Takes magnitudes, so -0.8 and 0.5 give 0.8; an empty array gives 0.
double peak(const double* values, int n)
{
    double largest = 0.0;
    for (int i = 0; i < n; ++i)
    {
        const double magnitude = std::fabs(values[i]);
        largest = magnitude > largest ? magnitude : largest;
    }
    return largest;
}

} // namespace GeneratorVectorOps

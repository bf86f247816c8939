#pragma once
// The per-sample loops of the sound generator, written so that the compiler
// vectorises them. The sine loops are built twice, for AVX2 with FMA and for
// the SSE2 baseline, and the processor's features pick one once per process.
// Plain functions on caller-owned arrays of n values (n <= 0 does nothing);
// none allocates, locks or throws.
namespace GeneratorVectorOps
{

// sin(x) for |x| < 2^50, within 1e-11 of std::sin for |x| up to 1e7.
double fastSine(double x);
// values[i] = sin(values[i]).
void sine(double* values, int n);
// out[i] += factor * sin(phases[i]).
void addScaledSine(const double* phases, double factor, double* out, int n);
// out[i] += factor * sin(offset + ratio * sums[i]): one harmonic of a
// fundamental whose phase runs through sums.
void addScaledSineOfScaledPhase(const double* sums, double offset, double ratio, double factor, double* out,
                                int n);
// out[i] += the sum over k < count of sineWeights[k] * sin(theta) +
// cosineWeights[k] * cos(theta), theta = (firstRatio + k * ratioStep) *
// sums[i]: evenly spaced harmonics of a fundamental whose phase runs through
// sums, harmonic k of amplitude a and start phase p given as a cos p and
// a sin p. Per sample, each harmonic follows from the one before by one
// complex multiplication (no sine per harmonic); the phases agree with
// addScaledSineOfScaledPhase's to about count * 1e-16 of a turn per turn of
// the fundamental.
void addHarmonicSeries(const double* sums, double firstRatio, double ratioStep, const double* sineWeights,
                       const double* cosineWeights, int count, double* out, int n);
// out[i] = sin(offset + ratio * sums[i]) where ratio * increments[i] < pi
// (below the Nyquist limit), 0 elsewhere.
void sineBelowNyquist(const double* sums, const double* increments, double offset, double ratio, double* out,
                      int n);
// sums[0] = 0, sums[i + 1] = sums[i] + increments[i]: n + 1 values.
void runningSum(const double* increments, double* sums, int n);
// The smallest and largest value; unchanged for n <= 0.
void range(const double* values, int n, double& lowest, double& highest);
// values[i] *= 2^(cents[i] / 1200), within 1e-15 of std::exp's factor for
// |cents| below 1e6.
void multiplyByCents(double* values, const double* cents, int n);
// values[i] = factor * 2^(values[i] / 1200), as multiplyByCents.
void centsToFactors(double* values, double factor, int n);
// out[i] = amplitude * cos(step * i + phase), within 1e-11 of std::cos for
// |step * n + phase| up to 1e7.
void cosineOfRamp(double step, double phase, double amplitude, double* out, int n);
void set(double* values, double value, int n);
void add(double* values, const double* other, int n);
void multiply(double* values, const double* other, int n);
void scale(double* values, double factor, int n);
// The largest absolute value, 0 for n <= 0.
double peak(const double* values, int n);

} // namespace GeneratorVectorOps

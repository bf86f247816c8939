#pragma once
// The per-sample loops of the sound generator, written so that the compiler
// vectorises them. Plain functions on caller-owned arrays of n values
// (n <= 0 does nothing); none allocates, locks or throws.
namespace GeneratorVectorOps
{

// sin(x) for |x| < 2^50, within 1e-11 of std::sin for |x| up to 1e7.
double fastSine(double x);
// values[i] = sin(values[i]).
void sine(double* values, int n);
// out[i] += factor * sin(phases[i]).
void addScaledSine(const double* phases, double factor, double* out, int n);
// values[i] *= 2^(cents[i] / 1200).
void multiplyByCents(double* values, const double* cents, int n);
void set(double* values, double value, int n);
void add(double* values, const double* other, int n);
void multiply(double* values, const double* other, int n);
void scale(double* values, double factor, int n);
// The largest absolute value, 0 for n <= 0.
double peak(const double* values, int n);

} // namespace GeneratorVectorOps

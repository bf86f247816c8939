#include "generator/GeneratorVectorOps.h"

// These loops are the generator's whole per-sample cost: have them vectorised
// whatever optimisation level the library is built at.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC optimize("tree-vectorize", "tree-loop-if-convert", "vect-cost-model=dynamic")
#endif

#include <cmath>

namespace GeneratorVectorOps
{
namespace
{
constexpr double twoPiHigh = 6.28318530717958623200;
constexpr double twoPiLow = 2.44929359829470635e-16;
constexpr double inverseTwoPi = 0.15915494309189533577;
constexpr double pi = 3.14159265358979323846;
// Adding and subtracting it rounds a double below 2^51 to the nearest integer.
constexpr double roundingShift = 6755399441055744.0;

inline double sineKernel(double x)
{
    double turns = x * inverseTwoPi + roundingShift;
    turns -= roundingShift;
    double r = (x - turns * twoPiHigh) - turns * twoPiLow; // [-pi, pi]
    const double a = std::fabs(r);
    const double mirrored = pi - a;
    const double folded = mirrored < a ? mirrored : a; // [0, pi/2], same sine
    const double sign = std::copysign(1.0, r);
    const double s = folded * folded;
    // Taylor series to x^17: error below 1e-13 on [0, pi/2].
    double p = 1.0 / 355687428096000.0;
    p = p * s - 1.0 / 1307674368000.0;
    p = p * s + 1.0 / 6227020800.0;
    p = p * s - 1.0 / 39916800.0;
    p = p * s + 1.0 / 362880.0;
    p = p * s - 1.0 / 5040.0;
    p = p * s + 1.0 / 120.0;
    p = p * s - 1.0 / 6.0;
    p = p * s;
    return sign * (folded + folded * p);
}
} // namespace

double fastSine(double x)
{
    return sineKernel(x);
}

void sine(double* values, int n)
{
    for (int i = 0; i < n; ++i)
        values[i] = sineKernel(values[i]);
}

void addScaledSine(const double* phases, double factor, double* out, int n)
{
    for (int i = 0; i < n; ++i)
        out[i] += factor * sineKernel(phases[i]);
}

void multiplyByCents(double* values, const double* cents, int n)
{
    constexpr double centsToLog = 0.0005776226504666107;
    for (int i = 0; i < n; ++i)
        values[i] *= std::exp(cents[i] * centsToLog);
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

/*
 * Maps arrays linearly onto a fixed range in two passes. extremesOf finds the lowest and highest
 * value, then toRange shifts by the lowest and scales by the span, and the public unit and signed
 * forms differ only in the scale and offset they pass and in which extremes they hand back.
 * normalizeToPeak uses the extremes alone and multiplies about zero, so signs and zeros stay where
 * they are.
 */
#include "analysis/VectorNormalization.h"

#include <algorithm>
#include <cmath>

namespace
{
template <typename T>
struct Extremes
{
    T minimum = T(0);
    T maximum = T(0);
    // Stays -1 when there are no values, so a caller can tell an empty array from a minimum at
    // position 0.
    int minimumIndex = -1;
    int maximumIndex = -1;
};

// Strict comparisons keep the first of equal extremes: for 3, 1, 1 the minimum index is 1.
template <typename T>
Extremes<T> extremesOf(const T* values, int n)
{
    Extremes<T> e;
    if (n <= 0)
        return e;
    e.minimum = e.maximum = values[0];
    e.minimumIndex = e.maximumIndex = 0;
    for (int i = 1; i < n; ++i) {
        if (values[i] < e.minimum) {
            e.minimum = values[i];
            e.minimumIndex = i;
        }
        if (values[i] > e.maximum) {
            e.maximum = values[i];
            e.maximumIndex = i;
        }
    }
    return e;
}

// (x - min) * scale + offset, the scaling skipped for a flat source.
template <typename T>
Extremes<T> toRange(const T* source, T* destination, int n, T scale, T offset)
{
    // The scan ends before the first write, and each element is then read before its own slot is
    // written, which is what lets source and destination be the same array.
    const Extremes<T> e = extremesOf(source, n);
    const T span = e.maximum - e.minimum;
    const bool scaled = span > T(0);
    // For the values 2, 4, 6 with scale 2 and offset -1 the span is 4 and the factor 0.5, so they
    // become -1, 0, 1.
    const T factor = scaled ? scale / span : T(1);
    for (int i = 0; i < n; ++i) {
        const T shifted = source[i] - e.minimum;
        destination[i] = (scaled ? shifted * factor : shifted) + offset;
    }
    return e;
}
} // namespace

void normalizeToUnitRange(float* values, int n)
{
    toRange(values, values, n, 1.0f, 0.0f);
}

void normalizeToUnitRangeDouble(double* values, int n)
{
    toRange(values, values, n, 1.0, 0.0);
}

void normalizeToUnitRangeIndexed(float* values, int n, int* minimumIndex, int* maximumIndex)
{
    const Extremes<float> e = toRange(values, values, n, 1.0f, 0.0f);
    if (minimumIndex)
        *minimumIndex = e.minimumIndex;
    if (maximumIndex)
        *maximumIndex = e.maximumIndex;
}

void normalizeCopyToUnitRange(const float* source, float* destination, int n)
{
    toRange(source, destination, n, 1.0f, 0.0f);
}

void normalizeCopyToUnitRangeDouble(const double* source, double* destination, int n)
{
    toRange(source, destination, n, 1.0, 0.0);
}

void normalizeCopyToUnitRangeStats(const float* source, float* destination, int n, float* minimum, float* span)
{
    const Extremes<float> e = toRange(source, destination, n, 1.0f, 0.0f);
    if (minimum)
        *minimum = e.minimum;
    if (span)
        *span = e.maximum - e.minimum;
}

void normalizeCopyToUnitRangeStatsDouble(const double* source, double* destination, int n, double* minimum,
                                         double* maximum)
{
    const Extremes<double> e = toRange(source, destination, n, 1.0, 0.0);
    if (minimum)
        *minimum = e.minimum;
    if (maximum)
        *maximum = e.maximum;
}

void normalizeCopyToSignedRange(const float* source, float* destination, int n)
{
    toRange(source, destination, n, 2.0f, -1.0f);
}

void normalizeCopyToSignedRangeDouble(const double* source, double* destination, int n)
{
    toRange(source, destination, n, 2.0, -1.0);
}

void normalizeToPeak(double* values, int n, double peak)
{
    const Extremes<double> e = extremesOf(values, n);
    const double largest = std::max(std::fabs(e.minimum), std::fabs(e.maximum));
    // Also ends the call for n <= 0, where both extremes are still 0. For -4, 2 and a peak of 1
    // the factor is 0.25, giving -1, 0.5.
    if (!(largest > 0.0))
        return;
    const double factor = peak / largest;
    for (int i = 0; i < n; ++i)
        values[i] *= factor;
}

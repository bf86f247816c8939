#pragma once
// Normalisation of sample and value arrays: onto [0, 1] ((x - min) /
// (max - min)), onto [-1, 1], or to a given peak. The tone generator scales
// its buffers with them; the analysis displays use the unit-range forms.
//
// Plain functions on caller-owned arrays of n values (n <= 0 does nothing,
// and the statistics outputs are then 0 / -1); none allocates, locks or
// throws, so any thread may call them. Source and destination may be the
// same array.
//
// Flat input: the values are first shifted by -min; when max - min <= 0 the
// scaling is skipped, so a constant vector becomes all 0 (the signed forms
// give all -1). normalizeToPeak leaves an all-zero vector unchanged instead
// of dividing by zero. Statistics outputs may be null.
void normalizeToUnitRange(float* values, int n);
void normalizeToUnitRangeDouble(double* values, int n);
// Also the positions of the (first) minimum and maximum.
void normalizeToUnitRangeIndexed(float* values, int n, int* minimumIndex, int* maximumIndex);
void normalizeCopyToUnitRange(const float* source, float* destination, int n);
void normalizeCopyToUnitRangeDouble(const double* source, double* destination, int n);
// Also the minimum and the span max - min of the source.
void normalizeCopyToUnitRangeStats(const float* source, float* destination, int n, float* minimum, float* span);
// Also the minimum and the maximum of the source.
void normalizeCopyToUnitRangeStatsDouble(const double* source, double* destination, int n, double* minimum,
                                         double* maximum);
// 2 (x - min) / (max - min) - 1.
void normalizeCopyToSignedRange(const float* source, float* destination, int n);
void normalizeCopyToSignedRangeDouble(const double* source, double* destination, int n);
// x * peak / max(|min|, |max|).
void normalizeToPeak(double* values, int n, double peak);

#pragma once
// Small numeric services: the sinebow colours of the colour maps, the
// analyzer's calibration tone, a calendar comparison, polynomial expansion
// and segment intersection. Stateless and reentrant; none throws.
#include <complex>
#include <vector>

#include <QColor>

// The sinebow colour of t (one period over [0, 1)): with h = t + 0.5,
// red = sin^2(pi h), green = sin^2(pi (1/3 - h)), blue = sin^2(pi (2/3 - h)).
QColor sinebowColor(double t);

// The colour of a frequency above 0 Hz, transposed by octaves into the band
// of visible light (from 3.8e14 Hz): the sinebow of
// (f - 3.8e14) / 4e14 + 0.5. Octaves of one tone get the same colour.
QColor frequencyColor(double frequency);

// Fills samples[0..count) with magnitude * cos(2 pi n frequency / sampleRate),
// starting at phase 0. Nothing is written for a null buffer or count <= 0.
void generateTestTone(float* samples, int count, double sampleRate, float frequency,
                      float magnitude);

// -1 when the first date is earlier, 1 when later, 0 when equal. Days and
// months out of range roll over into the next month or year, as mktime does.
int compareDates(int year1, int month1, int day1, int year2, int month2, int day2);

// The coefficients, highest power first, of the product of (x - r) over the
// roots: n roots give n + 1 coefficients, no roots give the single 1.
void polynomialFromRoots(const std::vector<std::complex<double>>& roots,
                         std::vector<std::complex<double>>& coefficients);

// Intersection of the segments (x1,y1)-(x2,y2) and (x3,y3)-(x4,y4). For
// parallel or degenerate segments returns false and leaves x and y as they
// were. Otherwise writes the point where the two lines meet to x and y and
// returns true when that point lies on both segments (ends included).
bool segmentIntersection(double x1, double y1, double x2, double y2,
                         double x3, double y3, double x4, double y4,
                         double& x, double& y);

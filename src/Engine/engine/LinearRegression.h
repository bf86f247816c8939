#pragma once
// A running least-squares line y = intercept + slope·x: the playback state
// adds (elapsed time, reported play position) pairs and reads the position
// off the line between the device's reports.
//
// A value owned by its user; one thread at a time; nothing allocates or
// fails. The fit is recomputed from the third sample on; before that, and
// whenever the x values do not spread (all equal), slope and intercept are 0.
#include <cstdint>

class LinearRegression
{
public:
    LinearRegression() = default;
    // The accumulator over n pairs, the fit recomputed after each from the
    // third on.
    LinearRegression(const double* x, const double* y, int n);

    void reset();
    void add(double x, double y);
    // Recomputes the fit from the sums when more than two samples are held.
    void recompute();

    double intercept() const { return fitIntercept; }
    double slope() const { return fitSlope; }
    int64_t count() const { return sampleCount; }

private:
    void fit();

    int64_t sampleCount = 0;
    double sumX = 0.0;
    double sumY = 0.0;
    double sumXX = 0.0;
    double sumYY = 0.0;
    double sumXY = 0.0;
    double fitIntercept = 0.0;
    double fitSlope = 0.0;
};

/*
 * Folds each pair into running sums, so no sample is stored and a refit costs the same however
 * many pairs came before.
 */
#include "engine/LinearRegression.h"

#include <cmath>
#include <limits>

LinearRegression::LinearRegression(const double* x, const double* y, int n)
{
    if (!x || !y)
        return;
    for (int k = 0; k < n; ++k)
        add(x[k], y[k]);
}

void LinearRegression::reset()
{
    *this = LinearRegression();
}

void LinearRegression::add(double x, double y)
{
    ++sampleCount;
    sumX += x;
    sumY += y;
    sumXX += x * x;
    sumYY += y * y;
    sumXY += x * y;
    if (sampleCount >= 3)
        fit();
}

void LinearRegression::recompute()
{
    if (sampleCount > 2)
        fit();
}

void LinearRegression::fit()
{
    const double n = static_cast<double>(sampleCount);
    // For the pairs (0,1), (1,3), (2,5), d is 3*5 - 3*3 = 6, the slope (3*13 - 3*9) / 6 = 2 and
    // the intercept (9 - 2*3) / 3 = 1.
    const double d = n * sumXX - sumX * sumX;
    // Equal x values leave no slope to find; a near-zero divisor would only
    // turn rounding into an arbitrary line.
    if (std::fabs(d) > std::numeric_limits<double>::epsilon())
    {
        fitSlope = (n * sumXY - sumX * sumY) / d;
        fitIntercept = (sumY - fitSlope * sumX) / n;
    }
    else
    {
        fitSlope = 0.0;
        fitIntercept = 0.0;
    }
}

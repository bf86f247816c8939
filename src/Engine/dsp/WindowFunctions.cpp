/*
 * Evaluates cosine and triangular windows sample by sample in double and rounds to float when
 * storing. The cosine windows share one helper for the angle step and compute each angle as step
 * times index, so rounding errors do not add up along the window.
 */
#include "dsp/WindowFunctions.h"

#include <cmath>

namespace dsp
{

namespace
{

constexpr double twoPi = 6.283185307179586476925286766559;

// Divides by n - 1, so callers rule out n < 2 first. The last sample lands on 2 pi: n = 5 gives
// steps of pi/2.
double step(int n)
{
    return twoPi / (n - 1);
}

void fillFourTerm(float* window, int n, double a0, double a1, double a2, double a3)
{
    if (n < 2)
        return;
    const double dx = step(n);
    for (int i = 0; i < n; ++i) {
        const double x = dx * i;
        window[i] = static_cast<float>(a0 - a1 * std::cos(x) + a2 * std::cos(2.0 * x)
                                       - a3 * std::cos(3.0 * x));
    }
}

} // namespace

void multiplyHamming(float* window, int n)
{
    if (n < 3)
        return;
    const double dx = step(n);
    for (int i = 0; i < n; ++i)
        window[i] = static_cast<float>(window[i] * (0.54 - 0.46 * std::cos(dx * i)));
}

void multiplyHann(float* window, int n)
{
    if (n < 3)
        return;
    const double dx = step(n);
    for (int i = 0; i < n; ++i)
        window[i] = static_cast<float>(window[i] * (0.5 - 0.5 * std::cos(dx * i)));
}

void multiplyBlackman(float* window, int n, float alpha)
{
    if (n < 4)
        return;
    const double dx = step(n);
    const double a = alpha;
    for (int i = 0; i < n; ++i) {
        const double x = dx * i;
        window[i] = static_cast<float>(
            window[i] * ((1.0 + a) * 0.5 - 0.5 * std::cos(x) - a * 0.5 * std::cos(2.0 * x)));
    }
}

// Nears -0.25 as n grows; n = 4 gives c = 1 and so -1.
float optimalBlackmanAlpha(int n)
{
    if (n < 3)
        return -0.25f;
    const double c = 0.5 / std::cos(3.14159265358979323846 / (n - 1));
    return static_cast<float>(-(c * c));
}

void multiplyBartlett(float* window, int n)
{
    if (n < 3)
        return;
    // 2.0 makes the division a floating-point one: n = 5 gives 0, 0.5, 1, 0.5, 0.
    for (int i = 0; i < n; ++i)
        window[i] = static_cast<float>(window[i] * (1.0 - std::fabs(2.0 * i / (n - 1) - 1.0)));
}

void fillNuttall(float* window, int n)
{
    fillFourTerm(window, n, 0.355768, 0.487396, 0.144232, 0.012604);
}

void fillBlackmanNuttall(float* window, int n)
{
    fillFourTerm(window, n, 0.3635819, 0.4891775, 0.1365995, 0.0106411);
}

} // namespace dsp

#pragma once
// The amplitude of one frequency in a stretch of samples, by a plain DFT:
// how the generator's tests read the levels of a rendered sound.
#include <cmath>
#include <complex>
#include <vector>

// Magnitude of a plain DFT at one frequency over [begin, begin + count).
inline double dftMagnitude(const std::vector<float>& samples, int begin, int count, double frequency, double rate)
{
    std::complex<double> sum;
    for (int k = 0; k < count; ++k) {
        const double angle = -2.0 * M_PI * frequency * k / rate;
        sum += static_cast<double>(samples[begin + k]) * std::complex<double>(std::cos(angle), std::sin(angle));
    }
    return 2.0 * std::abs(sum) / count;
}

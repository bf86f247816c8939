/*
 * Produces a repeatable smooth random curve as a function of the sample index. setup turns the
 * parameters into an octave count, per-octave rates and normalised weights, then shuffles the
 * lattice table; it has to run before valueAt gives anything but 0. valueAt adds up simplex1 over
 * the octaves, and simplex1 takes its slopes from the shuffled table.
 */
#include "generator/CoherentNoiseSource.h"

#include "foundation/RandomNumbers.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <utility>

namespace
{
// Scales the simplex curve's largest value to about 1.
constexpr double peakCorrection = 0.947553;
constexpr double simplexScale = 0.3950617283950617;

// The low three bits give a slope of 1 to 8 and the next bit its sign: 0x0B has low bits 3 and the
// sign bit set, so -4. Zero cannot occur.
double gradient(std::uint8_t hash)
{
    const double value = (hash & 7) + 1;
    return (hash & 8) ? -value : value;
}

// Unbiased integer in 0 .. bound-1 by rejection of the incomplete top range.
std::uint32_t uniformBelow(std::mt19937& twister, std::uint32_t bound)
{
    const std::uint64_t range = std::uint64_t(1) << 32;
    // For bound 3, 2^32 leaves remainder 1, so only the topmost draw is rejected. The bound must
    // not be 0, and 2^32 itself needs the 64-bit type.
    const std::uint64_t limit = range - range % bound;
    std::uint64_t draw = twister();
    while (draw >= limit)
        draw = twister();
    return static_cast<std::uint32_t>(draw % bound);
}
} // namespace

void CoherentNoiseSource::setup(const Options::NoiseParam& parameter, std::uint32_t seed, double sampleRate)
{
    m_frequency = parameter.frequency;
    // Two lattice units per period: a frequency of 1 advances by 2 in one second. Without a valid
    // rate the step is 0 and the curve stays at lattice point 0, where it is 0.
    m_step = sampleRate > 0.0 ? 2.0 / sampleRate : 0.0;
    m_amplitude = parameter.amplitude / peakCorrection;
    m_lacunarity = parameter.lacunarity;
    // Decibels per octave as an amplitude factor: -6 gives about 0.501.
    m_gain = std::pow(10.0, parameter.dbDelta / 20.0);

    const double nyquist = sampleRate / 2.0;
    int count = 1;
    if (m_frequency > 0.0 && m_lacunarity > 1.0 && std::isfinite(m_lacunarity)) {
        const int wanted = std::min(std::max(parameter.numOvertones, 1), maximumOctaves);
        double octaveFrequency = m_frequency * m_lacunarity;
        // From 1000 Hz with lacunarity 2 at 44100 Hz, the overtones 2000, 4000, 8000 and 16000
        // pass and 32000 does not, so at most 5 octaves. The base octave counts whatever its
        // frequency.
        while (count < wanted && octaveFrequency < nyquist) {
            ++count;
            octaveFrequency *= m_lacunarity;
        }
    }
    m_octaves = count;

    m_octaveRates.assign(m_octaves, 0.0);
    m_octaveWeights.assign(m_octaves, 0.0);
    double weightSum = 0.0;
    double weight = 1.0;
    double factor = 1.0;
    for (int k = 0; k < m_octaves; ++k) {
        m_octaveRates[k] = m_frequency * factor * m_step;
        m_octaveWeights[k] = weight;
        weightSum += weight;
        weight *= m_gain;
        factor *= m_lacunarity;
    }
    // Weights 1, 0.5, 0.25 become about 0.571, 0.286, 0.143. If the sum is not finite the weights
    // are 0, giving silence instead of NaN.
    for (double& w : m_octaveWeights)
        w = weightSum > 0.0 && std::isfinite(weightSum) ? w / weightSum : (m_octaves == 1 ? 1.0 : 0.0);

    seedPermutation(seed != 0 ? seed : randomDeviceValue());
}

void CoherentNoiseSource::seedPermutation(std::uint32_t seed)
{
    m_permutation.resize(tableSize);
    // Before the shuffle each byte value occurs 256 times; swapping keeps that balance.
    for (int i = 0; i < tableSize; ++i)
        m_permutation[i] = static_cast<std::uint8_t>(i & 0xff);
    std::mt19937 twister(seed);
    for (int i = 0; i < tableSize - 1; ++i) {
        // A Fisher-Yates shuffle: position i swaps with one of the positions from i to the end, so
        // the candidates shrink by one each step.
        const std::uint32_t j = uniformBelow(twister, static_cast<std::uint32_t>(tableSize - i));
        if (j != 0)
            std::swap(m_permutation[i], m_permutation[i + j]);
    }
}

double CoherentNoiseSource::simplex1(double x) const
{
    // floor, not truncation, keeps t in [0, 1) for negative x too.
    const double cell = std::floor(x);
    const double t = x - cell;
    const auto index = static_cast<std::int64_t>(cell);
    // Masking wraps the index, so -1 reads entry 65535 and the curve repeats after 65536 units.
    const std::uint8_t h0 = m_permutation[static_cast<std::size_t>(index & (tableSize - 1))];
    const std::uint8_t h1 = m_permutation[static_cast<std::size_t>((index + 1) & (tableSize - 1))];
    // Each neighbour's slope fades as (1 - distance^2)^4, reached by squaring twice. At t = 0 the
    // first term has factor t and the second has b = 0, hence 0 at lattice points.
    double a = 1.0 - t * t;
    double b = 1.0 - (t - 1.0) * (t - 1.0);
    a *= a;
    b *= b;
    return simplexScale * (a * a * t * gradient(h0) + b * b * (t - 1.0) * gradient(h1));
}

double CoherentNoiseSource::valueAt(std::int64_t sampleIndex) const
{
    if (m_permutation.empty())
        return 0.0;
    // The position is computed from the index, not accumulated, so no rounding drift builds up
    // over a long sound.
    const double n = static_cast<double>(sampleIndex);
    if (m_octaves == 1)
        return m_amplitude * simplex1(m_frequency * n * m_step);
    double sum = 0.0;
    for (int k = 0; k < m_octaves; ++k)
        sum += m_octaveWeights[k] * simplex1(m_octaveRates[k] * n);
    return m_amplitude * sum;
}

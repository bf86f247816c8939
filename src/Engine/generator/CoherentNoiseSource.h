#pragma once
// The smooth random curve behind every "Irregularity" modifier: one-
// dimensional gradient (simplex) noise over a shuffled lattice table of
// 65,536 bytes, summed over octaves. valueAt depends on the sample index
// only, so the same source gives the same curve however the sound is cut
// into blocks, and equal seeds give equal curves.
//
// Set up once by the sound generator (on its thread); valueAt is then a pure
// read and allocates nothing. Parameters out of range never hang or give
// NaN: at least one octave is summed, and higher octaves are counted only
// while they rise (lacunarity > 1) and stay below half the sample rate, never
// beyond numOvertones.
#include "generator/NoiseParam.h"

#include <cstdint>
#include <vector>

class CoherentNoiseSource
{
public:
    static constexpr int tableSize = 65536;
    // Octaves beyond this lie far above any sample rate for any useful lacunarity.
    static constexpr int maximumOctaves = 64;

    CoherentNoiseSource() = default;

    // A seed of 0 is replaced by randomDeviceValue().
    void setup(const Options::NoiseParam& parameter, std::uint32_t seed, double sampleRate);
    void seedPermutation(std::uint32_t seed);

    double valueAt(std::int64_t sampleIndex) const;

    int octaves() const { return m_octaves; }
    const std::vector<std::uint8_t>& permutation() const { return m_permutation; }

    // Noise at a lattice coordinate; 0 at every lattice point.
    double simplex1(double x) const;

private:
    double m_frequency = 0.0;
    double m_step = 0.0;
    double m_amplitude = 0.0;
    double m_lacunarity = 2.0;
    double m_gain = 1.0;
    int m_octaves = 1;
    // Per octave: lattice units per sample, and weight over the sum of weights.
    std::vector<double> m_octaveRates;
    std::vector<double> m_octaveWeights;
    std::vector<std::uint8_t> m_permutation;
};

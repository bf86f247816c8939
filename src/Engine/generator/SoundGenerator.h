#pragma once
// Renders the sound that an Options::ToneGeneratorOptions describes: a sum of
// sine-wave harmonics over a common fundamental that stays, steps or sweeps,
// or Gaussian white noise; shaped by the modulation modifiers, mixed with
// breath noise, faded in and out and normalised.
//
// Protocol: construct; setupForFile; then either generate(sink, reporter),
// or renderBlock until it returns 0 and read sound(). Blocks are at most
// 60 s. Every curve runs over the whole sound (a gradient does not restart in
// a new block), the fade-out covers the last fadeTime of the sound whatever
// the block boundaries (shortened to half a sound that is too short for two
// ramps), and normalisation measures the whole sound (or each
// normalizationInterval piece of it with compressDynamicRange), so the
// samples are final only once the last block is rendered; a silent piece is
// left as it is. A cancelled generation delivers nothing.
//
// The generator works on a private copy of the set. Outside input is bounded:
// durations are clamped to 0..maximumDuration and maximumSamples, sample
// rates outside
// 1..maximumSampleRate give an empty sound. All buffers are sized by
// setupForFile, so rendering blocks allocates nothing. One thread at a time
// (the thread of the file-insert command); no locks.
#include "generator/CoherentNoiseSource.h"
#include "generator/FadeWindow.h"
#include "generator/ScratchBufferPool.h"
#include "generator/SoundGeneratorPolicies.h"
#include "generator/ToneGeneratorOptions.h"

#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

class GeneratedSoundSink;
class GenerationProgressReporter;

class SoundGenerator
{
public:
    static constexpr double maximumDuration = 3600.0;
    static constexpr double maximumSampleRate = 768000.0;
    // 2^28 samples (1 GiB of sound): over 90 minutes at 48 kHz.
    static constexpr int maximumSamples = 1 << 28;

    SoundGenerator();
    ~SoundGenerator();
    SoundGenerator(const SoundGenerator&) = delete;
    SoundGenerator& operator=(const SoundGenerator&) = delete;

    // A seed of 0 takes one value of the random device for the whole sound.
    void setupForFile(const Options::ToneGeneratorOptions& set, std::uint32_t seed, double sampleRate);

    // Renders the next block into output() and the sound; its length, or 0
    // when the sound is complete or the reporter declined (then cancelled()).
    int renderBlock(GenerationProgressReporter* reporter = nullptr);

    // Renders the rest of the sound and, when it is complete, hands it to
    // the sink in blocks of at most blockLength samples. False (the sink got
    // nothing) when the reporter declined.
    bool generate(GeneratedSoundSink& sink, GenerationProgressReporter* reporter = nullptr);

    // Drops the chain, the buffers and the counters; keeps the phases, the
    // amplitude table and the white-noise generator.
    void clearChain();

    bool complete() const { return m_totalSamples > 0 && m_remainingSamples == 0 && !m_cancelled; }
    bool cancelled() const { return m_cancelled; }
    int blockLength() const { return m_blockLength; }
    int totalSamples() const { return m_totalSamples; }
    int lastBlockLength() const { return m_lastBlockLength; }
    int harmonicCount() const { return m_harmonicCount - m_firstHarmonic; }
    double highestHarmonicFrequency() const { return m_highestHarmonicFrequency; }
    const std::vector<double>& harmonicAmplitudes() const { return m_harmonicAmplitudes; }
    // The last rendered block before normalisation.
    const std::vector<double>& output() const { return m_output; }
    // The whole sound; normalised once complete().
    const std::vector<float>& sound() const { return m_sound; }

    bool fadeEnabled = true;

private:
    using RendererPointer = SoundGeneratorPolicies::RendererPointer;

    void prepare(double duration);
    void buildAmplitudeTable();
    void buildPitchChain();
    void buildAmplitudeChain();
    RendererPointer gradientRenderer(int row);
    RendererPointer sineModifier(int sineRow);
    RendererPointer collectGroup(int groupRow, RendererPointer& linearGradient);
    RendererPointer noiseRenderer(int targetKey);

    struct HarmonicTerm
    {
        double phase;
        double ratio;
        double amplitude;
    };

    int renderHarmonics(GenerationProgressReporter* reporter);
    int renderWhiteNoise();
    void renderHarmonicGroup(int n);
    // Evenly spaced harmonics wholly below the Nyquist limit, collected in a
    // run of consecutive harmonic numbers and summed as one series.
    void addToSeries(int harmonic, const HarmonicTerm& term, int n);
    void renderHarmonicSeries(int n);
    // A harmonic that crosses the limit in the block joins the run as its
    // extension: in every chunk where it is wholly below the limit without
    // a ramp, and so are the extension's harmonics before it, the series
    // sums it there; the rest of it is rendered as before. -1 when it is
    // not in the run.
    int extendSeries(int harmonic, const HarmonicTerm& term);
    void renderAcrossNyquist(const HarmonicTerm& term, int n, int extensionIndex);
    void findNyquistCrossings(double ratio, int n);
    double normalDeviate();
    void measurePeaks(int n);
    void applySoundFades(int n);
    void normaliseSound();

    Options::ToneGeneratorOptions m_options;
    double m_sampleRate = 0.0;
    double m_radiansPerHz = 0.0;
    double m_highestHarmonicFrequency = 0.0;
    int m_blockLength = 0;
    int m_totalSamples = 0;
    int m_remainingSamples = 0;
    int m_lastBlockLength = 0;
    int m_position = 0;
    int m_blockCount = 0;
    int m_harmonicCount = 0;
    int m_firstHarmonic = 0;
    double m_peakGain = 1.0;
    std::uint32_t m_seed = 0;
    bool m_cancelled = false;
    int m_pieceLength = 0;

    ScratchBufferPool m_pool;
    RendererPointer m_pitchBase;
    RendererPointer m_pitchModifier;
    RendererPointer m_amplitudeModifier;
    std::unique_ptr<SoundGeneratorPolicies::SpacingPolicy> m_spacingPolicy;
    std::array<std::unique_ptr<CoherentNoiseSource>, Options::recordKeyCount> m_noiseSources;

    std::vector<double> m_output;
    // The fundamental's phase increments of the block and their running sum
    // (one more value): harmonic h's phase is its start plus ratio(h) times
    // the sum. Not value-initialised: each block writes them first.
    std::unique_ptr<double[]> m_increments;
    std::unique_ptr<double[]> m_phaseSums;
    int m_incrementCapacity = 0;
    // The smallest and largest increment of each chunk of the block.
    std::vector<double> m_chunkLowest;
    std::vector<double> m_chunkHighest;
    std::vector<double> m_chunkSignal;
    std::vector<HarmonicTerm> m_group;
    bool m_evenlySpaced = false;
    double m_ratioStep = 0.0;
    // The run: its first harmonic's ratio, the harmonic number it expects
    // next, and per harmonic amplitude times the cosine and the sine of its
    // start phase (reserved for every harmonic at set-up).
    double m_seriesFirstRatio = 0.0;
    int m_seriesNextHarmonic = 0;
    std::vector<double> m_seriesSineWeights;
    std::vector<double> m_seriesCosineWeights;
    // Harmonics of the run wholly below the limit; those after them are the
    // extension, of which each chunk sums its first m_chunkExtension[chunk].
    int m_seriesWholeCount = 0;
    std::vector<int> m_chunkExtension;
    std::vector<double> m_harmonicPhases;
    std::vector<double> m_harmonicAmplitudes;
    std::vector<int> m_aboveNyquistStarts;
    std::vector<int> m_belowNyquistStarts;
    std::vector<double> m_piecePeaks;
    std::vector<float> m_sound;
    FadeWindow m_nyquistRamp;
    FadeWindow m_soundFade;

    std::unique_ptr<std::mt19937> m_whiteNoiseGenerator;
    double m_spareDeviate = 0.0;
    bool m_hasSpareDeviate = false;
};

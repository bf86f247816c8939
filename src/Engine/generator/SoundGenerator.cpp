/*
 * Synthesises a tone or white noise in blocks of up to 60 seconds, keeps it whole in m_sound and
 * hands it on once it is finished. setupForFile must come first: it turns the options into
 * renderer chains for pitch and volume, an amplitude table and working buffers. renderBlock then
 * sums the harmonics over the pitch chain's phase sums, applies volume, breath noise and fades,
 * and records peaks. The last block triggers the scaling to the wanted level, so generate feeds
 * the sink only after that. m_position, m_remainingSamples and m_harmonicPhases carry the state
 * from block to block.
 */
#include "generator/SoundGenerator.h"

#include "foundation/RandomNumbers.h"
#include "generator/GeneratedSoundSink.h"
#include "generator/GenerationProgressReporter.h"
#include "generator/GeneratorVectorOps.h"

#include <algorithm>
#include <cmath>
#include <utility>

using namespace SoundGeneratorPolicies;
using namespace Options;
namespace ops = GeneratorVectorOps;

namespace
{
constexpr double generatorTwoPi = 2.0 * M_PI;
constexpr double simpleSinePhase = 4.71238898038469; // 3 pi / 2: the cosine becomes a sine
constexpr double blockSeconds = 60.0;
// The harmonics of a block are summed chunk by chunk, so that the phase sums
// and the output stay in the processor's cache while every harmonic of a
// group adds to them; chunks are also the unit in which the Nyquist limit is
// checked.
constexpr int chunkLength = 1024;
constexpr int groupSize = 16;
// Irregularity of an amplitude is entered in percent and rendered in cents
// of amplitude; cent targets (pitch, sine frequencies) take it as entered.
constexpr double noiseAmplitudeScale = 12.0;

// Collects cent offsets; becomes a SumCents as soon as a second term comes.
class CentSum
{
public:
    explicit CentSum(ScratchBufferPool* pool)
        : m_pool(pool)
    {
    }
    void add(RendererPointer term)
    {
        // A switched-off part arrives as null and is dropped here, so callers can add the result
        // of noiseRenderer unchecked.
        if (!term)
            return;
        if (!m_single && !m_sum) {
            m_single = std::move(term);
        } else {
            if (!m_sum) {
                m_sum = std::make_unique<SumCents>(m_pool, std::move(m_single));
            }
            m_sum->add(std::move(term));
        }
    }
    RendererPointer take()
    {
        // Ownership passes to the caller. Null means that nothing was added, and the chain
        // builders then leave out the AddCentsToValue stage.
        if (m_sum)
            return std::move(m_sum);
        return std::move(m_single);
    }

private:
    ScratchBufferPool* m_pool;
    RendererPointer m_single;
    std::unique_ptr<SumCents> m_sum;
};

// Either side may be null, and the other is then passed through without a wrapper; the result is
// null only when both are.
RendererPointer combine(ScratchBufferPool* pool, RendererPointer first, RendererPointer second)
{
    if (!first)
        return second;
    if (!second)
        return first;
    return std::make_unique<CompoundModifier>(pool, std::move(first), std::move(second));
}
} // namespace

SoundGenerator::SoundGenerator()
{
    clearChain();
}

SoundGenerator::~SoundGenerator() = default;

// Drops the state of the previous sound. With no remaining samples and no rate, renderBlock
// answers 0 until the next setup. m_increments and m_phaseSums stay allocated, because prepare
// reuses them when they are long enough.
void SoundGenerator::clearChain()
{
    m_sampleRate = 0.0;
    m_radiansPerHz = 0.0;
    m_blockLength = 0;
    m_totalSamples = 0;
    m_remainingSamples = 0;
    m_lastBlockLength = 0;
    m_position = 0;
    m_blockCount = 0;
    m_cancelled = false;
    m_pool.clear();
    m_pitchBase.reset();
    m_pitchModifier.reset();
    m_amplitudeModifier.reset();
    m_spacingPolicy.reset();
    for (auto& source : m_noiseSources)
        source.reset();
    m_output.clear();
    m_aboveNyquistStarts.clear();
    m_belowNyquistStarts.clear();
    m_piecePeaks.clear();
    m_sound.clear();
}

void SoundGenerator::setupForFile(const ToneGeneratorOptions& set, std::uint32_t seed, double sampleRate)
{
    clearChain();
    m_options = set;
    // A rate outside 1 to maximumSampleRate, or NaN, becomes 0; prepare then returns at once and
    // renderBlock renders nothing.
    m_sampleRate = sampleRate >= 1.0 && sampleRate <= maximumSampleRate ? sampleRate : 0.0;
    m_seed = seed != 0 ? seed : randomDeviceValue();
    fadeEnabled = true;
    prepare(m_options.duration);
}

// Sizes the buffers and builds the chains. The order matters: the lengths come first because the
// gradients are built with m_totalSamples, the noise sources come before the chains that point to
// them, and the empty block comes after both chains.
void SoundGenerator::prepare(double duration)
{
    if (m_sampleRate <= 0.0)
        return;
    m_radiansPerHz = generatorTwoPi / m_sampleRate;
    m_blockLength = static_cast<int>(std::lrint(m_sampleRate * blockSeconds + 1e-11));
    const double seconds = std::isfinite(duration) ? std::min(std::max(duration, 0.0), maximumDuration) : 0.0;
    // Rounded up, so that a fraction of a sample still counts: 0.0001 seconds at 44100 Hz is 4.41
    // and gives 5 samples. Negative and non-finite durations give 0.
    m_totalSamples = static_cast<int>(
        std::min(std::lrint(std::ceil(seconds * m_sampleRate) + 1e-11), static_cast<long>(maximumSamples)));
    m_remainingSamples = m_totalSamples;
    m_position = 0;
    m_blockCount = 0;

    const int blockSize = std::min(m_blockLength, std::max(m_totalSamples, 1));
    m_output.resize(blockSize);
    if (m_incrementCapacity < blockSize) {
        m_increments.reset(new double[static_cast<std::size_t>(blockSize)]);
        // One longer than the block, because renderHarmonics reads m_phaseSums[n], the phase
        // travelled over the whole block, to move each harmonic on.
        m_phaseSums.reset(new double[static_cast<std::size_t>(blockSize) + 1]);
        m_incrementCapacity = blockSize;
    }
    const int chunkCount = (blockSize + chunkLength - 1) / chunkLength;
    m_chunkLowest.resize(chunkCount);
    m_chunkHighest.resize(chunkCount);
    m_chunkSignal.resize(chunkLength);
    m_chunkExtension.assign(chunkCount, 0);
    m_group.reserve(groupSize);
    // Crossings alternate, so a block holds at most half as many of each.
    m_aboveNyquistStarts.reserve(blockSize / 2 + 1);
    m_belowNyquistStarts.reserve(blockSize / 2 + 1);
    m_sound.assign(m_totalSamples, 0.0f);

    double highest = 0.0;
    m_harmonicCount = m_options.computeNumHarmonics(static_cast<int>(m_sampleRate), highest);
    m_highestHarmonicFrequency = highest;
    m_firstHarmonic = 0;
    // May lower m_harmonicCount, so the phases and the series weights are sized after it.
    buildAmplitudeTable();
    m_harmonicPhases.resize(m_harmonicCount, 0.0);
    m_seriesSineWeights.clear();
    m_seriesCosineWeights.clear();
    m_seriesSineWeights.reserve(static_cast<std::size_t>(std::max(m_harmonicCount, 0)));
    m_seriesCosineWeights.reserve(static_cast<std::size_t>(std::max(m_harmonicCount, 0)));

    m_peakGain = std::pow(10.0, m_options.fromMagnitude / 20.0);
    const int fadeLength = std::max(0, static_cast<int>(m_sampleRate * m_options.fadeTime));
    m_nyquistRamp.setLength(fadeLength);
    // Half the sound at most, so that fade-in and fade-out do not share a sample: a fade of 441
    // samples in a sound of 600 becomes 300.
    m_soundFade.setLength(std::min(fadeLength, m_totalSamples / 2));

    // Pieces are the stretches that get a gain of their own. Without compression, or when the
    // interval rounds to no sample or covers the whole sound, one piece spans everything. Its
    // length is at least 1 because it serves as a divisor.
    const bool compress = m_options.compressDynamicRange && m_options.normalizationInterval != 0.0;
    const long pieceLength = compress ? std::lrint(std::fabs(m_options.normalizationInterval) * m_sampleRate) : 0;
    m_pieceLength = pieceLength >= 1 && pieceLength < m_totalSamples ? static_cast<int>(pieceLength)
                                                                     : std::max(m_totalSamples, 1);
    // 100000 samples in pieces of 44100 need 3 peaks, the last for the remaining 11800 samples.
    m_piecePeaks.assign(m_totalSamples / m_pieceLength + 1, 0.0);

    for (int key = 0; key < recordKeyCount; ++key) {
        auto found = m_options.noiseParams.find(key);
        if (found == m_options.noiseParams.end() || !found->second.enabled)
            continue;
        NoiseParam scaled = found->second;
        // Ten percent becomes 120 cents. The scaling works on a copy, so m_options keeps the value
        // as entered.
        if (!Options::isFrequencyTarget(key))
            scaled.amplitude *= noiseAmplitudeScale;
        auto source = std::make_unique<CoherentNoiseSource>();
        source->setup(scaled, m_seed, m_sampleRate);
        m_noiseSources[key] = std::move(source);
    }

    buildPitchChain();
    buildAmplitudeChain();
    // Keep these cases in step with the ratio lambda in buildAmplitudeTable, which repeats them to
    // weight the harmonics by their frequency.
    switch (m_options.overtoneSpacingType) {
    case 1:
        m_spacingPolicy = std::make_unique<SpacingPolicyLacunarity>(2.0);
        break;
    case 2:
        m_spacingPolicy = std::make_unique<SpacingPolicyLacunarity>(m_options.lacunarity);
        break;
    case 3:
        m_spacingPolicy = std::make_unique<SpacingPolicyDelta>(m_options.addFactor);
        break;
    default:
        m_spacingPolicy = std::make_unique<SpacingPolicyDelta>(1.0);
        break;
    }

    // An empty block takes every lease of the chains once, so that the pool
    // holds all its buffers before the first block: rendering allocates
    // nothing from the first block on.
    m_pool.reserve(blockSize);
    m_pitchBase->render(m_increments.get(), 0);
    if (m_pitchModifier)
        m_pitchModifier->apply(m_increments.get(), 0);
    if (m_amplitudeModifier)
        m_amplitudeModifier->apply(m_output.data(), 0);
    if (!m_whiteNoiseGenerator && (m_options.waveformType == 1 || m_options.breathiness > 0.0))
        m_whiteNoiseGenerator = std::make_unique<std::mt19937>(m_seed);
}

void SoundGenerator::buildAmplitudeTable()
{
    const int count = m_harmonicCount;
    std::vector<double>& amplitudes = m_harmonicAmplitudes;
    amplitudes.assign(count, 1.0);
    const double delta = m_options.harmonicAmplitudeDelta;
    auto ratio = [this](int j) {
        switch (m_options.overtoneSpacingType) {
        case 1:
            return std::pow(2.0, j);
        case 2:
            return std::pow(m_options.lacunarity, j);
        case 3:
            return 1.0 + j * std::fabs(m_options.addFactor);
        default:
            return 1.0 + j;
        }
    };
    switch (m_options.overtoneAmplitudeType) {
    case 0:
        // Decibels per octave: with a delta of -6 the ratio 4 lies two octaves up and gets -12 dB,
        // a factor of about 0.25.
        for (int j = 0; j < count; ++j)
            amplitudes[j] = std::pow(10.0, std::log2(ratio(j)) * delta / 20.0);
        break;
    case 2:
        for (int j = 0; j < count; ++j)
            amplitudes[j] = 1.0 / ratio(j);
        break;
    default: {
        if (delta == 0.0 || !std::isfinite(delta))
            break;
        // A range of 144 dB: quieter harmonics are left out.
        const int audible = static_cast<int>(std::min<long>(std::lrint(144.0 / std::fabs(delta)), count));
        // At -6 dB per harmonic, 144 / 6 = 24 harmonics are kept, or fewer if the tone has fewer.
        // A delta so steep that the quotient rounds to 0 still keeps one.
        const int rendered = std::max(audible, 1);
        if (delta < 0.0) {
            m_harmonicCount = rendered;
            amplitudes.resize(rendered);
            for (int j = 0; j < rendered; ++j)
                amplitudes[j] = std::pow(10.0, -j * std::fabs(delta) / 20.0);
        } else {
            // A rising series is loudest at its last entry, so the cut falls on the front of the
            // table: with 100 harmonics and a delta of 6, m_firstHarmonic becomes 76, entry 99
            // gets 1 and entry 98 about 0.5.
            m_firstHarmonic = count - rendered;
            for (int k = 0; k < rendered; ++k)
                amplitudes[count - 1 - k] = std::pow(10.0, -k * delta / 20.0);
        }
        break;
    }
    }
}

RendererPointer SoundGenerator::noiseRenderer(int targetKey)
{
    // Null for a key without enabled irregularity. The renderer gets a plain pointer, so the
    // source must outlive the chain.
    if (targetKey < 0 || targetKey >= recordKeyCount || !m_noiseSources[targetKey])
        return nullptr;
    return std::make_unique<GenerateNoise>(&m_pool, m_noiseSources[targetKey].get());
}

RendererPointer SoundGenerator::gradientRenderer(int row)
{
    const GradientParam gradient(m_options, row, m_sampleRate);
    // Counting renderers, so that a gradient runs over the whole sound and
    // not again in every block.
    if (gradient.type == 1)
        return std::make_unique<ModifierBellCurve>(&m_pool, gradient.from, gradient.to, m_totalSamples,
                                                   gradient.returnToStart);
    if (gradient.returnToStart)
        return std::make_unique<ModifierLinearGradientReturn>(&m_pool, gradient.from, gradient.to, m_totalSamples);
    return std::make_unique<ModifierLinearGradient>(&m_pool, gradient.from, gradient.to, m_totalSamples);
}

// Gathers the enabled modifiers directly under groupRow, whose rows must follow it without a gap
// because the scan stops at the first other parent. Terms in cents are summed and returned, or
// null if there are none. A linear gradient does not add to cents, so it goes out through
// linearGradient, which otherwise stays untouched.
RendererPointer SoundGenerator::collectGroup(int groupRow, RendererPointer& linearGradient)
{
    CentSum sum(&m_pool);
    for (int row = groupRow + 1; row < modifierTargetCount && modifierTargets[row].parent == groupRow; ++row) {
        const int key = modifierTargets[row].targetKey;
        switch (modifierTargets[row].kind) {
        case kindGradient: {
            GradientParam& gradient = *static_cast<GradientParam*>(m_options.modifierParam(row));
            if (!gradient.enabled)
                break;
            if (gradient.isLog)
                sum.add(gradientRenderer(row));
            else
                linearGradient = gradientRenderer(row);
            break;
        }
        case kindSecondLevelSineWave: {
            auto found = m_options.sineWaveParams.find(key);
            if (found != m_options.sineWaveParams.end() && found->second.enabled)
                sum.add(std::make_unique<GenerateSimpleSineWave>(&m_pool, simpleSinePhase,
                                                                 found->second.frequency / m_sampleRate,
                                                                 found->second.amplitude));
            break;
        }
        case kindIrregularity:
            sum.add(noiseRenderer(key));
            break;
        default:
            break;
        }
    }
    return sum.take();
}

// Builds the renderer of a sine whose own frequency or amplitude may be modulated. A modulated
// frequency needs GenerateSineWave; in the other cases a simple sine is enough, followed by the
// amplitude modifier if there is one.
RendererPointer SoundGenerator::sineModifier(int sineRow)
{
    const SineWaveParam parameter = *static_cast<SineWaveParam*>(m_options.modifierParam(sineRow));
    const bool frequencyModified = m_options.hasEnabledSineFrequencyModifiers(sineRow);
    const bool amplitudeModified = m_options.hasEnabledSineAmplitudeModifiers(sineRow);
    auto simpleSine = [&]() {
        // The frequency goes in as cycles per sample, about 0.000113 for 5 Hz at 44100 Hz, whereas
        // GenerateSineWave below gets radians per sample.
        return std::make_unique<GenerateSimpleSineWave>(&m_pool, simpleSinePhase,
                                                        parameter.frequency / m_sampleRate, parameter.amplitude);
    };
    if (!frequencyModified && !amplitudeModified)
        return simpleSine();

    RendererPointer frequencyRenderer;
    bool centsMode = false;
    if (frequencyModified) {
        RendererPointer gradient;
        // The frequency group is headed by sineRow + 1 and the amplitude group by sineRow + 5, so
        // both offsets depend on the row layout of modifierTargets.
        RendererPointer cents = collectGroup(sineRow + 1, gradient);
        if (gradient) {
            // With a linear gradient the cents turn into a factor on that curve. Without one they
            // are passed on alone, and centsMode tells GenerateSineWave which of the two it
            // receives.
            RendererPointer factor = cents ? std::make_unique<AddCentsToValue>(&m_pool, std::move(cents)) : nullptr;
            frequencyRenderer = combine(&m_pool, std::move(gradient), std::move(factor));
        } else {
            frequencyRenderer = std::move(cents);
            centsMode = true;
        }
    }
    RendererPointer amplitudeModifier;
    if (amplitudeModified) {
        RendererPointer gradient;
        RendererPointer cents = collectGroup(sineRow + 5, gradient);
        if (cents)
            amplitudeModifier = std::make_unique<AddCentsToValue>(&m_pool, std::move(cents));
        if (gradient)
            amplitudeModifier = combine(&m_pool, std::move(amplitudeModifier),
                                        std::make_unique<MultiplyVector>(&m_pool, std::move(gradient)));
    }
    if (frequencyRenderer) {
        return std::make_unique<GenerateSineWave>(&m_pool, parameter.frequency * m_radiansPerHz, 0.0, centsMode,
                                                  std::move(frequencyRenderer), std::move(amplitudeModifier),
                                                  std::make_unique<MultiplyConstant>(&m_pool, parameter.amplitude));
    }
    return combine(&m_pool, simpleSine(), std::move(amplitudeModifier));
}

// m_pitchBase yields the fundamental's phase step per sample in radians, and m_pitchModifier bends
// it by a sum of cents. Type 6 glides linearly in frequency, so the base itself moves; the other
// types hold the base at the start frequency and put the course into the cents.
void SoundGenerator::buildPitchChain()
{
    const double from = m_options.fundamentalFrom;
    const double to = m_options.fundamentalTo;
    const double base = from * m_radiansPerHz;
    const int type = m_options.fundamentalType;
    if (type == 6) {
        const double end = to * m_radiansPerHz;
        if (m_options.returnToStart)
            m_pitchBase = std::make_unique<ModifierLinearGradientReturn>(&m_pool, base, end, m_totalSamples);
        else
            m_pitchBase = std::make_unique<ModifierLinearGradient>(&m_pool, base, end, m_totalSamples);
    } else {
        m_pitchBase = std::make_unique<GenerateConstant>(&m_pool, base);
    }

    CentSum sum(&m_pool);
    if (type != 6) {
        // The interval in cents: 440 to 880 Hz gives 1200, the way back -1200. Frequencies of zero
        // or below have no logarithm and count as no distance.
        double distance = from > 0.0 && to > 0.0 ? 1200.0 * std::log2(to / from) : 0.0;
        if (!std::isfinite(distance))
            distance = 0.0;
        // Type 7 glides evenly in cents: from 220 to 880 Hz without return it passes 440 halfway,
        // where type 6 would be at 550.
        if (type == 7) {
            if (m_options.returnToStart)
                sum.add(std::make_unique<ModifierLinearGradientReturn>(&m_pool, 0.0, distance, m_totalSamples));
            else
                sum.add(std::make_unique<ModifierLinearGradient>(&m_pool, 0.0, distance, m_totalSamples));
        } else if (type == 0 || std::fabs(distance) <= 0.001) {
            sum.add(std::make_unique<ModifierStep>(&m_pool));
        } else {
            sum.add(std::make_unique<ModifierStep>(&m_pool, m_remainingSamples, m_options.returnToStart, type, from,
                                                   to, m_options.transitionFraction));
        }
    }
    sum.add(noiseRenderer(targetPitch));
    if (m_options.isModifierEnabled(pitchSineRow))
        sum.add(sineModifier(pitchSineRow));
    RendererPointer cents = sum.take();
    // Only type 6 can arrive here without cents, since the other types have added a term; users of
    // m_pitchModifier therefore check it for null.
    if (cents)
        m_pitchModifier = std::make_unique<AddCentsToValue>(&m_pool, std::move(cents));
}

// Irregularity, sine and logarithmic gradient are summed in cents and become one factor; a linear
// gradient multiplies the signal in a stage of its own. With nothing enabled m_amplitudeModifier
// stays null and renderBlock skips it.
void SoundGenerator::buildAmplitudeChain()
{
    CentSum sum(&m_pool);
    sum.add(noiseRenderer(targetVolume));
    if (m_options.isModifierEnabled(volumeSineRow))
        sum.add(sineModifier(volumeSineRow));
    constexpr int volumeGradientRow = 12;
    const GradientParam* gradient = m_options.findGradientParam(targetVolume);
    const bool gradientEnabled = m_options.gradientParams.count(targetVolume) && gradient->enabled;
    if (gradientEnabled && gradient->isLog)
        sum.add(gradientRenderer(volumeGradientRow));
    RendererPointer cents = sum.take();
    if (cents)
        m_amplitudeModifier = std::make_unique<AddCentsToValue>(&m_pool, std::move(cents));
    if (gradientEnabled && !gradient->isLog)
        m_amplitudeModifier = combine(&m_pool, std::move(m_amplitudeModifier),
                                      std::make_unique<MultiplyVector>(&m_pool, gradientRenderer(volumeGradientRow)));
}

// Renders the next block through all stages and returns its sample count, or 0 when the sound is
// finished, cancelled or not set up. Each call goes on where the last one ended.
int SoundGenerator::renderBlock(GenerationProgressReporter* reporter)
{
    if (m_cancelled || m_remainingSamples <= 0 || m_sampleRate <= 0.0)
        return 0;
    const int n = m_options.waveformType == 1 ? renderWhiteNoise() : renderHarmonics(reporter);
    if (n == 0)
        return 0;
    double* output = m_output.data();
    if (m_amplitudeModifier)
        m_amplitudeModifier->apply(output, n);
    const double breath = m_options.breathiness;
    // The breath noise follows the volume chain, so volume modulation does not shape it. A
    // breathiness of 25 mixes 0.75 of the tone with 0.25 of a normal deviate; values above 100
    // count as 100 and leave only noise.
    if (m_options.waveformType != 1 && breath > 0.0) {
        const double share = std::min(breath, 100.0) / 100.0;
        for (int k = 0; k < n; ++k)
            output[k] = (1.0 - share) * output[k] + share * normalDeviate();
    }
    // Rendering has already moved m_position past the block, so its first sample lies n back.
    const int start = m_position - n;
    // Magnitude type 1 takes the peaks before the fades, so a peak inside a fade still sets the
    // gain; type 0 takes them from the faded signal.
    if (m_options.magnitudeType == 1)
        measurePeaks(n);
    applySoundFades(n);
    if (m_options.magnitudeType == 0)
        measurePeaks(n);
    ++m_blockCount;
    float* sound = m_sound.data() + start;
    for (int k = 0; k < n; ++k)
        sound[k] = static_cast<float>(output[k]);
    // Only now are all peaks known, so the scaling waits for the last block and then covers the
    // whole of m_sound.
    if (m_remainingSamples == 0)
        normaliseSound();
    return n;
}

// The sink gets nothing before the last block is done, because normaliseSound still changes the
// samples of earlier blocks. At 44100 Hz, 90 seconds arrive as 2646000 and 1323000 samples.
bool SoundGenerator::generate(GeneratedSoundSink& sink, GenerationProgressReporter* reporter)
{
    while (renderBlock(reporter) > 0) {
    }
    if (!complete())
        return false;
    for (int start = 0; start < m_totalSamples; start += m_blockLength)
        sink.consumeBlock(m_sound.data() + start, std::min(m_blockLength, m_totalSamples - start));
    return true;
}

// Turns the pitch chain into phases and adds up the harmonics. An increment is the fundamental's
// phase step at one sample, so ratio times increment is a harmonic's step, and pi marks the
// Nyquist limit: for 1000 Hz at 44100 Hz, ratio 22 gives 3.13 and sounds, while 23 gives 3.28 and
// is silent.
int SoundGenerator::renderHarmonics(GenerationProgressReporter* reporter)
{
    const int n = std::min(m_blockLength, m_remainingSamples);
    if (n <= 0)
        return 0;
    double* output = m_output.data();
    ops::set(output, 0.0, n);
    double* increments = m_increments.get();
    m_pitchBase->render(increments, n);
    if (m_pitchModifier)
        m_pitchModifier->apply(increments, n);
    ops::runningSum(increments, m_phaseSums.get(), n);
    const int chunkCount = (n + chunkLength - 1) / chunkLength;
    double lowest = increments[0];
    double highest = increments[0];
    for (int chunk = 0; chunk < chunkCount; ++chunk) {
        const int begin = chunk * chunkLength;
        ops::range(increments + begin, std::min(chunkLength, n - begin), m_chunkLowest[chunk], m_chunkHighest[chunk]);
        lowest = std::min(lowest, m_chunkLowest[chunk]);
        highest = std::max(highest, m_chunkHighest[chunk]);
    }

    m_evenlySpaced = m_spacingPolicy->evenStep(m_ratioStep);
    m_seriesSineWeights.clear();
    m_seriesCosineWeights.clear();
    m_seriesWholeCount = 0;
    const int rendered = m_harmonicCount - m_firstHarmonic;
    const double totalWork = static_cast<double>(m_totalSamples) * rendered;
    m_group.clear();
    for (int entry = m_firstHarmonic, harmonic = 1; entry < m_harmonicCount; ++entry, ++harmonic) {
        if (reporter) {
            // Work is counted in samples times harmonics: with 1000 samples in one block and 10
            // harmonics, 7000 of 10000 units remain before the fourth harmonic, which reports 30
            // percent.
            const double remaining = static_cast<double>(m_remainingSamples) * rendered
                                     - static_cast<double>(harmonic - 1) * n;
            const double percent = totalWork > 0.0 ? (totalWork - remaining) * 100.0 / totalWork : 100.0;
            if (!reporter->reportProgress(percent, totalWork, remaining)) {
                // The block is given up with some phases already moved on but m_position not, so
                // m_cancelled keeps renderBlock from resuming; a new setup clears it.
                m_cancelled = true;
                return 0;
            }
        }
        const HarmonicTerm term{m_harmonicPhases[entry], m_spacingPolicy->ratio(harmonic),
                                m_harmonicAmplitudes[entry]};
        // ratio * increment is monotonic in the increment, so the block's
        // extremes tell whether every sample lies on one side of the limit.
        const double top = term.ratio >= 0.0 ? term.ratio * highest : term.ratio * lowest;
        const double bottom = term.ratio >= 0.0 ? term.ratio * lowest : term.ratio * highest;
        if (top < M_PI && m_evenlySpaced) {
            addToSeries(harmonic, term, n);
        } else if (top < M_PI) {
            m_group.push_back(term);
            if (static_cast<int>(m_group.size()) == groupSize)
                renderHarmonicGroup(n);
        } else if (!(bottom >= M_PI)) {
            // The crossing harmonic is also offered to the pending series, so that chunks it
            // spends wholly below the limit can be left to the series call.
            renderAcrossNyquist(term, n, extendSeries(harmonic, term));
        }
        // Wholly above the limit the harmonic would alias: silent, and not
        // computed; its phase runs on all the same.
        m_harmonicPhases[entry] = std::fmod(term.phase + term.ratio * m_phaseSums[n], generatorTwoPi);
    }
    // The last group is seldom full and the series is still pending, so both are written out
    // before the block counts as rendered.
    renderHarmonicGroup(n);
    renderHarmonicSeries(n);
    m_position += n;
    m_remainingSamples -= n;
    m_lastBlockLength = n;
    return n;
}

void SoundGenerator::renderHarmonicGroup(int n)
{
    double* output = m_output.data();
    const double* sums = m_phaseSums.get();
    for (int begin = 0; begin < n; begin += chunkLength) {
        const int count = std::min(chunkLength, n - begin);
        for (const HarmonicTerm& term : m_group)
            ops::addScaledSineOfScaledPhase(sums + begin, term.phase, term.ratio, term.amplitude, output + begin,
                                            count);
    }
    m_group.clear();
}

// Adds a harmonic that stays below the limit for the whole block to the pending series. It is
// stored as two weights, since a * sin(p + x) equals a * cos(p) * sin(x) + a * sin(p) * cos(x); a
// phase of pi / 2 gives about 0 and a.
void SoundGenerator::addToSeries(int harmonic, const HarmonicTerm& term, int n)
{
    const int count = static_cast<int>(m_seriesSineWeights.size());
    // The pending series is written out first if the new harmonic would leave a gap, because the
    // series is described by its first ratio and a fixed step, or if crossing harmonics already
    // trail it, because the whole terms must form the front part.
    if (count > 0 && (harmonic != m_seriesNextHarmonic || count > m_seriesWholeCount))
        renderHarmonicSeries(n);
    if (m_seriesSineWeights.empty())
        m_seriesFirstRatio = term.ratio;
    m_seriesSineWeights.push_back(term.amplitude * std::cos(term.phase));
    m_seriesCosineWeights.push_back(term.amplitude * std::sin(term.phase));
    m_seriesNextHarmonic = harmonic + 1;
    m_seriesWholeCount = static_cast<int>(m_seriesSineWeights.size());
}

// Appends a crossing harmonic behind the whole ones and returns its place among these extensions,
// 0 for the first. With -1 it cannot join, because the spacing is uneven, no series is pending or
// a number was skipped; renderAcrossNyquist then renders it without the series.
int SoundGenerator::extendSeries(int harmonic, const HarmonicTerm& term)
{
    if (!m_evenlySpaced || m_seriesSineWeights.empty() || harmonic != m_seriesNextHarmonic)
        return -1;
    const int index = static_cast<int>(m_seriesSineWeights.size()) - m_seriesWholeCount;
    m_seriesSineWeights.push_back(term.amplitude * std::cos(term.phase));
    m_seriesCosineWeights.push_back(term.amplitude * std::sin(term.phase));
    m_seriesNextHarmonic = harmonic + 1;
    return index;
}

// Adds the pending series to the output and empties it. Each chunk takes the whole terms plus the
// extensions renderAcrossNyquist granted it: 20 whole terms and an extension of 2 make 22 there,
// while the next chunk may stop at 20.
void SoundGenerator::renderHarmonicSeries(int n)
{
    const int count = static_cast<int>(m_seriesSineWeights.size());
    if (count == 0)
        return;
    double* output = m_output.data();
    const double* sums = m_phaseSums.get();
    for (int chunk = 0, begin = 0; begin < n; ++chunk, begin += chunkLength) {
        ops::addHarmonicSeries(sums + begin, m_seriesFirstRatio, m_ratioStep, m_seriesSineWeights.data(),
                               m_seriesCosineWeights.data(), m_seriesWholeCount + m_chunkExtension[chunk],
                               output + begin, std::min(chunkLength, n - begin));
        m_chunkExtension[chunk] = 0;
    }
    m_seriesSineWeights.clear();
    m_seriesCosineWeights.clear();
    m_seriesWholeCount = 0;
}

// Lists the samples where ratio * increment reaches pi or drops below it again: for 3.0, 3.1, 3.2,
// 3.1 silence starts at 2 and ends at 3. The chunk extremes settle whole chunks without a look at
// their samples. Both lists ascend, which renderAcrossNyquist relies on.
void SoundGenerator::findNyquistCrossings(double ratio, int n)
{
    // A crossing up starts silence, one down ends it; the block starts as if
    // below the limit.
    m_aboveNyquistStarts.clear();
    m_belowNyquistStarts.clear();
    const double* increments = m_increments.get();
    bool above = false;
    for (int chunk = 0, begin = 0; begin < n; ++chunk, begin += chunkLength) {
        // A negative ratio reverses the order, so its lowest product comes from the highest
        // increment.
        const double low = ratio >= 0.0 ? ratio * m_chunkLowest[chunk] : ratio * m_chunkHighest[chunk];
        const double high = ratio >= 0.0 ? ratio * m_chunkHighest[chunk] : ratio * m_chunkLowest[chunk];
        if (high < M_PI) {
            if (above)
                m_belowNyquistStarts.push_back(begin);
            above = false;
        } else if (low >= M_PI) {
            if (!above)
                m_aboveNyquistStarts.push_back(begin);
            above = true;
        } else {
            const int end = std::min(begin + chunkLength, n);
            for (int k = begin; k < end; ++k) {
                const bool below = ratio * increments[k] < M_PI;
                if (below && above)
                    m_belowNyquistStarts.push_back(k);
                else if (!below && !above)
                    m_aboveNyquistStarts.push_back(k);
                above = !below;
            }
        }
    }
}

// Renders one harmonic that is above the limit for part of the block. Silent chunks are skipped,
// chunks below the limit and clear of ramps go to the series or straight to the output, and the
// others are worked out in m_chunkSignal.
void SoundGenerator::renderAcrossNyquist(const HarmonicTerm& term, int n, int extensionIndex)
{
    findNyquistCrossings(term.ratio, n);
    double* output = m_output.data();
    const double* sums = m_phaseSums.get();
    const double* increments = m_increments.get();
    double* signal = m_chunkSignal.data();
    const int length = m_nyquistRamp.length();
    const std::vector<int>& falls = m_aboveNyquistStarts;
    const std::vector<int>& rises = m_belowNyquistStarts;
    std::size_t firstFall = 0;
    std::size_t firstRise = 0;
    for (int chunk = 0, begin = 0; begin < n; ++chunk, begin += chunkLength) {
        const int end = std::min(begin + chunkLength, n);
        const double low = term.ratio >= 0.0 ? term.ratio * m_chunkLowest[chunk] : term.ratio * m_chunkHighest[chunk];
        const double high
            = term.ratio >= 0.0 ? term.ratio * m_chunkHighest[chunk] : term.ratio * m_chunkLowest[chunk];
        if (low >= M_PI)
            continue;
        // A ramp fades the harmonic out over the length before silence
        // starts at f, and in over the length after it ends at g; near the
        // block's edges only the part inside the block is used.
        while (firstFall < falls.size() && falls[firstFall] <= begin)
            ++firstFall;
        // A fade-in runs on for length samples after its crossing, so a rise is passed over only
        // when that stretch is behind the chunk; a fall is finished at the crossing itself. As the
        // lists ascend, both indexes only move forward.
        while (firstRise < rises.size() && rises[firstRise] + length <= begin)
            ++firstRise;
        // A chunk wholly below the limit may still hold part of a ramp: with a length of 441 and
        // silence from 4200, the fade covers 3759 to 4199 and begins in the chunk 3072 to 4095.
        const bool fallsHere = length > 0 && firstFall < falls.size() && falls[firstFall] - length < end;
        const bool risesHere = length > 0 && firstRise < rises.size() && rises[firstRise] < end;
        if (high < M_PI && !fallsHere && !risesHere) {
            // A chunk can take this extension only if it took all earlier ones, because the series
            // call uses an unbroken run of terms. A chunk that missed extension 0 still holds 0,
            // so a harmonic with index 1 is added directly.
            if (extensionIndex >= 0 && m_chunkExtension[chunk] == extensionIndex)
                ++m_chunkExtension[chunk];
            else
                ops::addScaledSineOfScaledPhase(sums + begin, term.phase, term.ratio, term.amplitude,
                                                output + begin, end - begin);
            continue;
        }
        const int count = end - begin;
        // Written to m_chunkSignal and not to the output, which already holds other harmonics that
        // the ramps must not scale.
        ops::sineBelowNyquist(sums + begin, increments + begin, term.phase, term.ratio, signal, count);
        if (length > 0) {
            for (std::size_t i = firstFall; i < falls.size() && falls[i] - length < end; ++i) {
                const int f = falls[i];
                // A ramp cut off by the block's start begins partway: with f = 100 and a length of
                // 441, sample 0 is multiplied by falling(341).
                for (int k = std::max(f - length, begin); k < std::min(f, end); ++k)
                    signal[k - begin] *= m_nyquistRamp.falling(k - (f - length));
            }
            for (std::size_t i = firstRise; i < rises.size() && rises[i] < end; ++i) {
                const int g = rises[i];
                for (int k = std::max(g, begin); k < std::min(g + length, end); ++k)
                    signal[k - begin] *= m_nyquistRamp.rising(k - g);
            }
        }
        for (int k = 0; k < count; ++k)
            output[begin + k] += term.amplitude * signal[k];
    }
}

// Draws a normal deviate by the polar method: a random point inside the unit circle yields two, of
// which one is returned and the other kept for the next call.
double SoundGenerator::normalDeviate()
{
    if (!m_whiteNoiseGenerator)
        m_whiteNoiseGenerator = std::make_unique<std::mt19937>(m_seed);
    if (m_hasSpareDeviate) {
        m_hasSpareDeviate = false;
        return m_spareDeviate;
    }
    std::mt19937& twister = *m_whiteNoiseGenerator;
    auto uniform = [&twister]() {
        // 53 random bits from two draws, in [-1, 1).
        const double high = static_cast<double>(twister() >> 5);
        const double low = static_cast<double>(twister() >> 6);
        return (high * 67108864.0 + low) / 4503599627370496.0 - 1.0;
    };
    double u = 0.0;
    double v = 0.0;
    double s = 0.0;
    // Points outside the circle are drawn again, and so is the centre, where the logarithm below
    // has no finite value.
    do {
        u = uniform();
        v = uniform();
        s = u * u + v * v;
    } while (s >= 1.0 || s == 0.0);
    const double factor = std::sqrt(-2.0 * std::log(s) / s);
    m_spareDeviate = v * factor;
    m_hasSpareDeviate = true;
    return u * factor;
}

int SoundGenerator::renderWhiteNoise()
{
    const int n = std::min(m_blockLength, m_remainingSamples);
    if (n <= 0)
        return 0;
    double* output = m_output.data();
    for (int k = 0; k < n; ++k)
        output[k] = 0.1 * normalDeviate();
    // The second half of an unfinished pair is thrown away, so the next block starts with fresh
    // draws.
    m_hasSpareDeviate = false;
    m_position += n;
    m_remainingSamples -= n;
    m_lastBlockLength = n;
    return n;
}

// Raises the peaks of the pieces this block touches. Pieces count from the start of the sound and
// may span several blocks, so the maximum is kept across calls: with pieces of 1000000 samples, a
// block starting at 2646000 first gives 354000 samples to piece 2.
void SoundGenerator::measurePeaks(int n)
{
    if (m_options.magnitudeType != 0 && m_options.magnitudeType != 1)
        return;
    const double* output = m_output.data();
    int offset = 0;
    int position = m_position - n;
    while (offset < n) {
        const int piece = position / m_pieceLength;
        const int pieceEnd = (piece + 1) * m_pieceLength;
        const int count = std::min(n - offset, pieceEnd - position);
        double& peak = m_piecePeaks[piece];
        peak = std::max(peak, ops::peak(output + offset, count));
        offset += count;
        position += count;
    }
}

// k counts samples of the whole sound, so a fade may run across a block boundary. With 44100
// samples and a length of 441, the fade-in covers 0 to 440 and the fade-out 43659 to 44099.
void SoundGenerator::applySoundFades(int n)
{
    const int length = m_soundFade.length();
    if (!fadeEnabled || length <= 0)
        return;
    double* output = m_output.data();
    const int start = m_position - n;
    for (int k = start; k < std::min(length, m_position); ++k)
        output[k - start] *= m_soundFade.rising(k);
    const int fadeOutStart = m_totalSamples - length;
    for (int k = std::max(fadeOutStart, start); k < m_position; ++k)
        output[k - start] *= m_soundFade.falling(k - fadeOutStart);
}

void SoundGenerator::normaliseSound()
{
    if (m_options.magnitudeType != 0 && m_options.magnitudeType != 1)
        return;
    for (int piece = 0; piece * m_pieceLength < m_totalSamples; ++piece) {
        const double peak = m_piecePeaks[piece];
        // A silent piece has nothing to scale (and no factor to scale it by).
        if (!(peak > 0.0) || !std::isfinite(peak))
            continue;
        const float factor = static_cast<float>(m_peakGain / peak);
        const int begin = piece * m_pieceLength;
        const int end = std::min(begin + m_pieceLength, m_totalSamples);
        for (int k = begin; k < end; ++k)
            m_sound[k] *= factor;
    }
}

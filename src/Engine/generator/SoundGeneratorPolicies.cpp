/*
 * Runs the sample loops of the renderer tree. A curve's render overwrites the block, while a
 * modifier's apply works on what the block already holds, so a block is filled first and then
 * passed through its modifiers. Composites let an inner curve write into leased scratch memory and
 * then combine it with the block. A reset travels down the tree to the position counters and the
 * step cursor but leaves the sine phases alone.
 */
#include "generator/SoundGeneratorPolicies.h"

#include "generator/CoherentNoiseSource.h"
#include "generator/GeneratorVectorOps.h"

#include <cmath>
#include <utility>

namespace SoundGeneratorPolicies
{
namespace ops = GeneratorVectorOps;

namespace
{
constexpr double twoPi = 2.0 * M_PI;
} // namespace

SoundRenderer::~SoundRenderer() = default;
void SoundRenderer::reset() {}
// The empty defaults let a renderer implement just its own role: a pure modifier used through
// render, or a generator used through apply, leaves the block as it found it.
void SoundRenderer::render(double*, int) {}
void SoundRenderer::apply(double*, int) {}

GenerateConstant::GenerateConstant(ScratchBufferPool* pool, double value)
    : SoundRenderer(pool)
    , m_value(value)
{
}

void GenerateConstant::render(double* block, int n)
{
    ops::set(block, m_value, n);
}

// The divisor is the sample count, not the count less one, so the last sample stays one step short
// of the target: 0 to 100 over 4 samples gives 0, 25, 50, 75.
ModifierLinearGradient::ModifierLinearGradient(ScratchBufferPool* pool, double from, double to, int totalSamples)
    : SoundRenderer(pool)
    , m_start(from)
    , m_slope(totalSamples > 0 ? (to - from) / totalSamples : 0.0)
{
}

void ModifierLinearGradient::reset()
{
    m_counter = 0;
}

void ModifierLinearGradient::render(double* block, int n)
{
    for (int k = 0; k < n; ++k)
        block[k] = m_start + static_cast<double>(m_counter + k) * m_slope;
    // A negative n runs no loop, and it must not move the unsigned counter either, which would
    // wrap around.
    m_counter += n > 0 ? n : 0;
}

ModifierLinearGradientReturn::ModifierLinearGradientReturn(ScratchBufferPool* pool, double from, double to,
                                                           int totalSamples)
    : SoundRenderer(pool)
    , m_start(from)
    , m_half(totalSamples / 2)
{
    // The half is an integer division: 5 samples from 0 to 10 give m_half 2, slope 5 and the
    // values 0, 5, 10, 5, 0, while 4 samples end at 5. A single sample has no half and stays at
    // the start value.
    m_slope = m_half > 0 ? (to - from) / static_cast<double>(m_half) : 0.0;
    m_peak = from + m_slope * static_cast<double>(m_half);
}

void ModifierLinearGradientReturn::reset()
{
    m_counter = 0;
}

void ModifierLinearGradientReturn::render(double* block, int n)
{
    for (int k = 0; k < n; ++k) {
        const std::int64_t j = m_counter + k;
        block[k] = j < m_half ? m_start + static_cast<double>(j) * m_slope
                              : m_peak - static_cast<double>(j - m_half) * m_slope;
    }
    m_counter += n > 0 ? n : 0;
}

ModifierBellCurve::ModifierBellCurve(ScratchBufferPool* pool, double from, double to, int totalSamples,
                                     bool returnToStart)
    : SoundRenderer(pool)
    , m_from(from)
    , m_halfRange((to - from) / 2.0)
{
    // The last sample has index totalSamples - 1. In a full bell its angle is 2 pi, back at the
    // start value: 5 samples step by pi / 2 and scale m_halfRange by 0, 1, 2, 1, 0. In a half bell
    // its angle is just below pi, so the curve ends close to its target.
    const double divisor = returnToStart ? totalSamples - 1.0 : 2.0 * totalSamples - 1.0;
    m_angularStep = divisor > 0.0 ? twoPi / divisor : 0.0;
}

void ModifierBellCurve::reset()
{
    m_counter = 0;
}

void ModifierBellCurve::render(double* block, int n)
{
    for (int k = 0; k < n; ++k)
        block[k] = m_from + m_halfRange * (1.0 - std::cos(static_cast<double>(m_counter + k) * m_angularStep));
    m_counter += n > 0 ? n : 0;
}

ModifierStep::ModifierStep(ScratchBufferPool* pool)
    : SoundRenderer(pool)
    , m_isConstant(true)
{
}

ModifierStep::ModifierStep(ScratchBufferPool* pool, int totalSamples, bool returnToStart, int fundamentalType,
                           double fromHz, double toHz, double transitionFraction)
    : SoundRenderer(pool)
    , m_isConstant(false)
{
    m_table.build(totalSamples, returnToStart, fundamentalType, fromHz, toHz, transitionFraction);
    // The cursor walks the table, so it is set after the table is built; from then on the cursor
    // alone keeps the place between blocks.
    m_cursor.reset(m_table);
}

void ModifierStep::reset()
{
    m_cursor.reset(m_table);
}

void ModifierStep::render(double* block, int n)
{
    if (m_isConstant) {
        ops::set(block, 0.0, n);
        return;
    }
    for (int k = 0; k < n; ++k)
        block[k] = m_cursor.next();
}

SumCents::SumCents(ScratchBufferPool* pool, RendererPointer first)
    : SoundRenderer(pool)
    , m_first(std::move(first))
{
}

void SumCents::add(RendererPointer further)
{
    m_further.push_back(std::move(further));
}

void SumCents::reset()
{
    m_first->reset();
    for (auto& further : m_further)
        further->reset();
}

void SumCents::render(double* block, int n)
{
    m_first->render(block, n);
    for (auto& further : m_further) {
        // A further curve's render would overwrite the sum so far, so it writes into scratch
        // memory that is leased for one pass of the loop.
        ScratchBufferPool::Lease scratch(*m_pool, n);
        further->render(scratch.data(), n);
        ops::add(block, scratch.data(), n);
    }
}

GenerateNoise::GenerateNoise(ScratchBufferPool* pool, const CoherentNoiseSource* source)
    : SoundRenderer(pool)
    , m_source(source)
{
}

void GenerateNoise::reset()
{
    m_counter = 0;
}

void GenerateNoise::render(double* block, int n)
{
    // Without a source the noise is 0 throughout, and the position still advances.
    for (int k = 0; k < n; ++k)
        block[k] = m_source ? m_source->valueAt(m_counter + k) : 0.0;
    m_counter += n > 0 ? n : 0;
}

AddCentsToValue::AddCentsToValue(ScratchBufferPool* pool, RendererPointer inner)
    : SoundRenderer(pool)
    , m_inner(std::move(inner))
{
}

void AddCentsToValue::reset()
{
    m_inner->reset();
}

void AddCentsToValue::render(double* block, int n)
{
    // Scales the values already in the block instead of filling it, so the caller must have
    // written them first.
    apply(block, n);
}

void AddCentsToValue::apply(double* block, int n)
{
    ScratchBufferPool::Lease scratch(*m_pool, n);
    m_inner->render(scratch.data(), n);
    ops::multiplyByCents(block, scratch.data(), n);
}

GenerateSimpleSineWave::GenerateSimpleSineWave(ScratchBufferPool* pool, double phase, double cyclesPerSample,
                                               double amplitude)
    : SoundRenderer(pool)
    , m_phase(phase)
    , m_frequency(cyclesPerSample)
    , m_amplitude(amplitude)
{
}

void GenerateSimpleSineWave::render(double* block, int n)
{
    const double step = twoPi * m_frequency;
    ops::cosineOfRamp(step, m_phase, m_amplitude, block, n);
    // Folding the phase into one turn keeps its precision over a long sound: from phase 0 at 0.25
    // cycles per sample, 6 samples add 3 pi and leave pi.
    if (n > 0)
        m_phase = std::fmod(m_phase + step * n, twoPi);
}

MultiplyConstant::MultiplyConstant(ScratchBufferPool* pool, double factor)
    : SoundRenderer(pool)
    , m_factor(factor)
{
}

void MultiplyConstant::apply(double* block, int n)
{
    ops::scale(block, m_factor, n);
}

GenerateSineWave::GenerateSineWave(ScratchBufferPool* pool, double increment, double phase, bool centsMode,
                                   RendererPointer frequency, RendererPointer amplitudeModifier,
                                   RendererPointer amplitudeMultiplier)
    : SoundRenderer(pool)
    , m_increment(increment)
    , m_phase(phase)
    , m_centsMode(centsMode)
    , m_frequency(std::move(frequency))
    , m_amplitudeModifier(std::move(amplitudeModifier))
    , m_amplitudeMultiplier(std::move(amplitudeMultiplier))
{
}

void GenerateSineWave::reset()
{
    if (m_frequency)
        m_frequency->reset();
    if (m_amplitudeModifier)
        m_amplitudeModifier->reset();
    if (m_amplitudeMultiplier)
        m_amplitudeMultiplier->reset();
}

void GenerateSineWave::render(double* block, int n)
{
    if (m_frequency)
        m_frequency->render(block, n);
    else
        ops::set(block, m_centsMode ? 0.0 : m_increment, n);
    if (m_centsMode) {
        ops::centsToFactors(block, m_increment, n);
    }
    double phase = m_phase;
    for (int k = 0; k < n; ++k) {
        // The block is input and output at once, so each increment is read before the phase
        // replaces it. Sample k gets the phase before its own increment: 0.1, 0.2, 0.3 from phase
        // 0 give 0, 0.1, 0.3 and carry 0.6 into the next block.
        const double increment = block[k];
        block[k] = phase;
        phase += increment;
    }
    m_phase = std::fmod(phase, twoPi);
    ops::sine(block, n);
    if (m_amplitudeModifier)
        m_amplitudeModifier->apply(block, n);
    if (m_amplitudeMultiplier)
        m_amplitudeMultiplier->apply(block, n);
}

CompoundModifier::CompoundModifier(ScratchBufferPool* pool, RendererPointer first, RendererPointer second)
    : SoundRenderer(pool)
    , m_first(std::move(first))
    , m_second(std::move(second))
{
}

void CompoundModifier::reset()
{
    m_first->reset();
    m_second->reset();
}

void CompoundModifier::render(double* block, int n)
{
    // The first part has to be one that writes the block, because the second only changes what it
    // finds there.
    m_first->render(block, n);
    m_second->apply(block, n);
}

void CompoundModifier::apply(double* block, int n)
{
    m_first->apply(block, n);
    m_second->apply(block, n);
}

MultiplyVector::MultiplyVector(ScratchBufferPool* pool, RendererPointer inner)
    : SoundRenderer(pool)
    , m_inner(std::move(inner))
{
}

void MultiplyVector::reset()
{
    m_inner->reset();
}

void MultiplyVector::apply(double* block, int n)
{
    ScratchBufferPool::Lease scratch(*m_pool, n);
    m_inner->render(scratch.data(), n);
    ops::multiply(block, scratch.data(), n);
}

SpacingPolicy::~SpacingPolicy() = default;

// Leaves step untouched, so a caller has to look at the answer before using it.
bool SpacingPolicy::evenStep(double&) const
{
    return false;
}

SpacingPolicyDelta::SpacingPolicyDelta(double delta)
    : m_delta(delta)
{
}

double SpacingPolicyDelta::ratio(int harmonicNumber) const
{
    return 1.0 + (harmonicNumber - 1) * m_delta;
}

bool SpacingPolicyDelta::evenStep(double& step) const
{
    // The step is written even when the answer is false, which is the case for an infinite or
    // undefined delta.
    step = m_delta;
    return std::isfinite(m_delta);
}

SpacingPolicyLacunarity::SpacingPolicyLacunarity(double factor)
    : m_factor(factor)
{
}

double SpacingPolicyLacunarity::ratio(int harmonicNumber) const
{
    // A factor of 2 gives 1, 2, 4, 8: the gaps grow, so this policy keeps the inherited evenStep
    // answer.
    return std::pow(m_factor, harmonicNumber - 1);
}

} // namespace SoundGeneratorPolicies

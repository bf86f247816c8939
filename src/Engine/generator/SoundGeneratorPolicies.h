#pragma once
// The renderer tree of the sound generator: generators that write a curve
// into a block of doubles (constant, gradients, step curve, coherent noise,
// sine waves) and modifiers that change a block in place (multiply by a
// constant or another curve, turn summed cent offsets into a factor), plus
// the two spacing policies that give each overtone's frequency as a multiple
// of the fundamental's.
//
// Curves are evaluated sample by sample; every curve that depends on the
// position in the sound keeps a counter, so a curve rendered in several
// blocks continues where the previous block stopped (reset starts it again).
// Sine phases are carried from block to block and not reset.
//
// Composite renderers own their children. Temporaries come from the
// generator's ScratchBufferPool, so rendering allocates nothing once the
// pool has seen the largest block. One generator thread; no locks.
#include "generator/PitchStepTable.h"
#include "generator/ScratchBufferPool.h"

#include <cstdint>
#include <memory>
#include <vector>

class CoherentNoiseSource;

namespace SoundGeneratorPolicies
{

class SoundRenderer
{
public:
    explicit SoundRenderer(ScratchBufferPool* pool)
        : m_pool(pool)
    {
    }
    virtual ~SoundRenderer();
    SoundRenderer(const SoundRenderer&) = delete;
    SoundRenderer& operator=(const SoundRenderer&) = delete;

    virtual void reset();
    // Writes n values.
    virtual void render(double* block, int n);
    // Changes n values in place.
    virtual void apply(double* block, int n);

protected:
    ScratchBufferPool* m_pool;
};

using RendererPointer = std::unique_ptr<SoundRenderer>;

class GenerateConstant : public SoundRenderer
{
public:
    GenerateConstant(ScratchBufferPool* pool, double value);
    void render(double* block, int n) override;

private:
    double m_value;
};

// start + j * slope for the sample index j of the sound.
class ModifierLinearGradient : public SoundRenderer
{
public:
    // Over totalSamples from `from` to `to`.
    ModifierLinearGradient(ScratchBufferPool* pool, double from, double to, int totalSamples);
    void reset() override;
    void render(double* block, int n) override;

private:
    double m_start;
    double m_slope;
    std::uint64_t m_counter = 0;
};

// Up from `from` to `to` over the first half of the sound and back down.
class ModifierLinearGradientReturn : public SoundRenderer
{
public:
    ModifierLinearGradientReturn(ScratchBufferPool* pool, double from, double to, int totalSamples);
    void reset() override;
    void render(double* block, int n) override;

private:
    double m_start;
    double m_slope;
    double m_peak;
    std::int64_t m_half;
    std::int64_t m_counter = 0;
};

// from + halfRange * (1 - cos(j * angularStep)): a raised-cosine bell that
// reaches `to` in the middle and returns (returnToStart), or a half bell
// that ends at `to`.
class ModifierBellCurve : public SoundRenderer
{
public:
    ModifierBellCurve(ScratchBufferPool* pool, double from, double to, int totalSamples, bool returnToStart);
    void reset() override;
    void render(double* block, int n) override;

private:
    double m_from;
    double m_halfRange;
    double m_angularStep;
    std::uint64_t m_counter = 0;
};

// The stepped fundamental's cent offsets (all 0 when constant).
class ModifierStep : public SoundRenderer
{
public:
    explicit ModifierStep(ScratchBufferPool* pool); // constant
    ModifierStep(ScratchBufferPool* pool, int totalSamples, bool returnToStart, int fundamentalType, double fromHz,
                 double toHz, double transitionFraction);
    void reset() override;
    void render(double* block, int n) override;
    const PitchStepTable& table() const { return m_table; }

private:
    bool m_isConstant;
    PitchStepTable m_table;
    PitchStepTable::Cursor m_cursor;
};

class SumCents : public SoundRenderer
{
public:
    SumCents(ScratchBufferPool* pool, RendererPointer first);
    void add(RendererPointer further);
    void reset() override;
    void render(double* block, int n) override;

private:
    RendererPointer m_first;
    std::vector<RendererPointer> m_further;
};

class GenerateNoise : public SoundRenderer
{
public:
    GenerateNoise(ScratchBufferPool* pool, const CoherentNoiseSource* source);
    void reset() override;
    void render(double* block, int n) override;

private:
    const CoherentNoiseSource* m_source; // not owned
    std::int64_t m_counter = 0;
};

// Multiplies a block by 2^(c/1200) for the cents c its inner renderer gives.
class AddCentsToValue : public SoundRenderer
{
public:
    AddCentsToValue(ScratchBufferPool* pool, RendererPointer inner);
    void reset() override;
    void render(double* block, int n) override;
    void apply(double* block, int n) override;

private:
    RendererPointer m_inner;
};

// amplitude * cos(2 pi f k + phase); phase 3 pi / 2 makes it a sine.
class GenerateSimpleSineWave : public SoundRenderer
{
public:
    GenerateSimpleSineWave(ScratchBufferPool* pool, double phase, double cyclesPerSample, double amplitude);
    void render(double* block, int n) override;

private:
    double m_phase;
    double m_frequency;
    double m_amplitude;
};

class MultiplyConstant : public SoundRenderer
{
public:
    MultiplyConstant(ScratchBufferPool* pool, double factor);
    void apply(double* block, int n) override;

private:
    double m_factor;
};

// A sine wave whose frequency follows a renderer: in cents around its own
// increment (centsMode) or directly in radians per sample.
class GenerateSineWave : public SoundRenderer
{
public:
    GenerateSineWave(ScratchBufferPool* pool, double increment, double phase, bool centsMode,
                     RendererPointer frequency, RendererPointer amplitudeModifier,
                     RendererPointer amplitudeMultiplier);
    void reset() override;
    void render(double* block, int n) override;

private:
    double m_increment;
    double m_phase;
    bool m_centsMode;
    RendererPointer m_frequency;
    RendererPointer m_amplitudeModifier;
    RendererPointer m_amplitudeMultiplier;
};

// First renders (or applies), then second applies.
class CompoundModifier : public SoundRenderer
{
public:
    CompoundModifier(ScratchBufferPool* pool, RendererPointer first, RendererPointer second);
    void reset() override;
    void render(double* block, int n) override;
    void apply(double* block, int n) override;

private:
    RendererPointer m_first;
    RendererPointer m_second;
};

class MultiplyVector : public SoundRenderer
{
public:
    MultiplyVector(ScratchBufferPool* pool, RendererPointer inner);
    void reset() override;
    void apply(double* block, int n) override;

private:
    RendererPointer m_inner;
};

// The ratio of harmonic h's frequency to the fundamental's (harmonic 1).
class SpacingPolicy
{
public:
    virtual ~SpacingPolicy();
    virtual double ratio(int harmonicNumber) const = 0;
    // Whether the ratios of consecutive harmonics differ by one constant
    // step (then given), so that the harmonics can be summed as a series.
    virtual bool evenStep(double& step) const;
};

// Harmonic h at 1 + (h - 1) * delta times the fundamental.
class SpacingPolicyDelta : public SpacingPolicy
{
public:
    explicit SpacingPolicyDelta(double delta);
    double ratio(int harmonicNumber) const override;
    bool evenStep(double& step) const override;

private:
    double m_delta;
};

// Harmonic h at factor^(h - 1) times the fundamental.
class SpacingPolicyLacunarity : public SpacingPolicy
{
public:
    explicit SpacingPolicyLacunarity(double factor);
    double ratio(int harmonicNumber) const override;

private:
    double m_factor;
};

} // namespace SoundGeneratorPolicies

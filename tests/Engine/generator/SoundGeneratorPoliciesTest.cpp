// The renderer policies: gradients over several blocks, cent sums and their
// factors, nested scratch buffers, sine phases and the spacing policies.
#include "generator/SoundGeneratorPolicies.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

using namespace SoundGeneratorPolicies;

// Checks the renderer's building blocks on small buffers against closed formulas. Stateful
// renderers are called twice with uneven lengths into neighbouring parts of one buffer, so a
// position or phase lost between calls shows as a jump at the seam. Value sources are nested
// inside modifiers that own them, while the pool they borrow scratch memory from is declared first
// and so outlives them.
TEST(SoundGeneratorPolicies, GradientsContinueAcrossBlocks)
{
    ScratchBufferPool pool;
    // Ten samples cover the way up and back: five steps of 0.2 reach 1.0 at index 5, then fall.
    // The split at 4 puts the turning point inside the second call.
    ModifierLinearGradientReturn ramp(&pool, 0.0, 1.0, 10);
    std::vector<double> values(10);
    ramp.render(values.data(), 4);
    ramp.render(values.data() + 4, 6);
    const double expected[] = {0, 0.2, 0.4, 0.6, 0.8, 1.0, 0.8, 0.6, 0.4, 0.2};
    for (int k = 0; k < 10; ++k)
        EXPECT_NEAR(values[k], expected[k], 1e-12) << k;

    ModifierLinearGradient line(&pool, 1.0, 2.0, 100);
    line.render(values.data(), 5);
    line.render(values.data() + 5, 5);
    EXPECT_NEAR(values[5], 1.05, 1e-12) << "the second block continues where the first stopped";
    line.reset();
    line.render(values.data(), 1);
    EXPECT_EQ(values[0], 1.0);

    // With 11 samples the centre is index 5, the last sample of the first call.
    ModifierBellCurve bell(&pool, 0.0, 1.0, 11, true);
    std::vector<double> curve(11);
    bell.render(curve.data(), 6);
    bell.render(curve.data() + 6, 5);
    EXPECT_NEAR(curve[0], 0.0, 1e-12);
    EXPECT_NEAR(curve[5], 1.0, 0.03);
    EXPECT_NEAR(curve[10], 0.0, 1e-12);
    ModifierBellCurve single(&pool, 0.0, 1.0, 1, true);
    single.render(curve.data(), 1);
    EXPECT_TRUE(std::isfinite(curve[0])) << "a one-sample bell has no 0/0";
}

TEST(SoundGeneratorPolicies, CentsBecomeFactorsThroughNestedSums)
{
    ScratchBufferPool pool;
    auto sum = std::make_unique<SumCents>(&pool, std::make_unique<GenerateConstant>(&pool, 600.0));
    sum->add(std::make_unique<GenerateConstant>(&pool, 600.0));
    // The sum moves into the modifier, so the local pointer is null from here on.
    auto inner = std::make_unique<AddCentsToValue>(&pool, std::move(sum));
    // 3.0 is multiplied by 2^((600 + 600) / 1200) = 2, which gives 6.
    CompoundModifier chain(&pool, std::make_unique<GenerateConstant>(&pool, 3.0), std::move(inner));
    std::vector<double> block(64);
    chain.render(block.data(), 64);
    for (double value : block)
        EXPECT_NEAR(value, 6.0, 1e-12) << "600 + 600 cents double the block";
    EXPECT_EQ(pool.depth(), 1) << "every lease was given back";
    EXPECT_EQ(pool.bufferCount(), 2) << "one scratch buffer per nesting depth";

    AddCentsToValue halve(&pool, std::make_unique<GenerateConstant>(&pool, -1200.0));
    // Works in place on the 6.0 values left by the chain: 2^(-1200 / 1200) halves them.
    halve.apply(block.data(), 64);
    EXPECT_NEAR(block[0], 3.0, 1e-12);
}

TEST(SoundGeneratorPolicies, SineWavesKeepTheirPhase)
{
    ScratchBufferPool pool;
    // Here the frequency is in cycles per sample: 0.01 makes a period of 100 samples, and the
    // break at 70 falls inside it.
    GenerateSimpleSineWave sine(&pool, 4.71238898038469, 0.01, 2.0);
    std::vector<double> values(200);
    sine.render(values.data(), 70);
    sine.render(values.data() + 70, 130);
    EXPECT_NEAR(values[0], 0.0, 1e-12) << "phase 3 pi / 2 starts a sine at 0";
    EXPECT_GT(values[1], 0.0);
    for (int k = 0; k < 200; ++k)
        EXPECT_NEAR(values[k], 2.0 * std::sin(2.0 * M_PI * 0.01 * k), 1e-9) << k;

    // This class takes radians per sample instead, and its start phase of 0 already gives a sine
    // from 0.
    GenerateSineWave modulated(&pool, 2.0 * M_PI * 0.01, 0.0, true,
                               std::make_unique<GenerateConstant>(&pool, 1200.0), nullptr,
                               std::make_unique<MultiplyConstant>(&pool, 0.5));
    modulated.render(values.data(), 100);
    modulated.render(values.data() + 100, 100);
    for (int k = 0; k < 200; ++k)
        EXPECT_NEAR(values[k], 0.5 * std::sin(2.0 * M_PI * 0.02 * k), 1e-8) << "+1200 cents doubles the frequency";
}

TEST(SoundGeneratorPolicies, SpacingPolicies)
{
    // Harmonic n lies at 1 + (n - 1) * delta, so the third is at 2.0.
    const SpacingPolicyDelta delta(0.5);
    EXPECT_DOUBLE_EQ(delta.ratio(1), 1.0) << "the fundamental";
    EXPECT_DOUBLE_EQ(delta.ratio(3), 1.0 + 2 * 0.5) << "harmonic 3 at 1 + 2 delta";
    // Here the ratio is lacunarity^(n - 1), 2^2 = 4 for the third.
    const SpacingPolicyLacunarity octaves(2.0);
    EXPECT_DOUBLE_EQ(octaves.ratio(1), 1.0);
    EXPECT_DOUBLE_EQ(octaves.ratio(3), 4.0);
}

// MT19937 with the 69069 seeding, random texts and the OS random source.
#include "foundation/MersenneTwister.h"
#include "foundation/RandomDeviceSource.h"
#include "foundation/RandomNumbers.h"

#include <gtest/gtest.h>

#include <cmath>
#include <set>
#include <sstream>

namespace
{
// Advances the generator it is given, so a second call continues the sequence. Two generators
// compare equal only if both stood at the same position before.
std::vector<std::uint32_t> draw(MersenneTwister& generator, int count)
{
    std::vector<std::uint32_t> values;
    for (int i = 0; i < count; ++i)
        values.push_back(generator.nextInt());
    return values;
}

// The classic generator written out plainly, as the reference for the
// optimised one: 69069 seeding, then the published twist and tempering.
class ReferenceTwister
{
public:
    // Each word takes its high half from s and its low half from the high half of 69069 * s; then
    // s moves on two steps, wrapping modulo 2^32. Seed 1 gives a first word of 69069 >> 16 = 1.
    // Seed 0 gives 0, but s then becomes 69070, so the state does not stay zero.
    explicit ReferenceTwister(std::uint32_t s)
    {
        for (int i = 0; i < 624; ++i) {
            mt[i] = (s & 0xFFFF0000u) | ((69069u * s) >> 16);
            s = 69069u * (69069u * s + 1u) + 1u;
        }
        // Twisting at once means the first value drawn comes from a renewed block and not from the
        // raw seed words.
        twist();
    }
    std::uint32_t next()
    {
        // An index of 624 means that the block is used up; it must be renewed before the read
        // below, which would otherwise run past the array.
        if (index == 624)
            twist();
        // Tempering works on a copy. Writing the result back would change later twists and with
        // them the whole sequence.
        std::uint32_t y = mt[index++];
        y ^= y >> 11;
        y ^= (y << 7) & 0x9D2C5680u;
        y ^= (y << 15) & 0xEFC60000u;
        y ^= y >> 18;
        return y;
    }

private:
    void twist()
    {
        // Works in place and must run upwards: from k = 227 on, (k + 397) % 624 wraps to words
        // already renewed in this pass, and k = 623 combines with the new mt[0].
        for (int k = 0; k < 624; ++k) {
            // Joins the top bit of this word to the low 31 bits of the next one.
            const std::uint32_t y = (mt[k] & 0x80000000u) | (mt[(k + 1) % 624] & 0x7FFFFFFFu);
            mt[k] = mt[(k + 397) % 624] ^ (y >> 1) ^ ((y & 1u) ? 0x9908B0DFu : 0u);
        }
        index = 0;
    }
    std::uint32_t mt[624];
    int index = 0;
};
}

TEST(MersenneTwister, MatchesThePlainReferenceAcrossSeveralTwists)
{
    for (std::uint32_t seed : {0u, 1u, 4357u, 0xFFFFFFFFu}) {
        MersenneTwister generator(seed);
        ReferenceTwister reference(seed);
        // 2000 values use up three full blocks of 624, or 1872, and reach into a fourth, so
        // reloading is compared as well as seeding.
        for (int i = 0; i < 2000; ++i)
            ASSERT_EQ(reference.next(), generator.nextInt()) << "seed " << seed << " value " << i;
    }
}

TEST(MersenneTwister, SeedingRepeatsAndTimeSeedsDiffer)
{
    MersenneTwister a(12345u);
    MersenneTwister b(12345u);
    // 700 is more than the 624 words of one block, so the comparison crosses a reload.
    EXPECT_EQ(draw(a, 700), draw(b, 700));

    a.nextNormal(); // leaves a cached value behind
    a.seed(12345u);
    MersenneTwister fresh(12345u);
    EXPECT_EQ(fresh.nextNormal(), a.nextNormal()) << "seeding again must drop the cached normal";

    EXPECT_NE(MersenneTwister::timeSeed(), MersenneTwister::timeSeed())
        << "the seed counter makes two seeds in the same second differ";
    MersenneTwister t1;
    MersenneTwister t2;
    EXPECT_NE(draw(t1, 4), draw(t2, 4));
}

TEST(MersenneTwister, CopyAndTextFormCarryTheWholeState)
{
    MersenneTwister original(99u);
    // Moves the position into the middle of a block. A copy that took the words but not the
    // position would otherwise pass unnoticed.
    draw(original, 100);
    MersenneTwister copy = original;

    std::stringstream text;
    text << original;
    // Seeded differently on purpose, so a match below can only come from the text that was read.
    MersenneTwister restored(1u);
    text >> restored;
    ASSERT_FALSE(text.fail());

    // The original is drawn first; a copy that shared its state would by then have moved on by
    // 1000 values.
    const std::vector<std::uint32_t> expected = draw(original, 1000);
    EXPECT_EQ(expected, draw(copy, 1000));
    EXPECT_EQ(expected, draw(restored, 1000)) << "position = 624 - left count";
}

TEST(MersenneTwister, BadStateTextLeavesTheGeneratorAsItWas)
{
    MersenneTwister good(7u);
    std::ostringstream full;
    full << good;
    // The text holds the state words separated by tabs, with the left count after the last tab.
    // The bad variants below are cut from it at those tabs.
    const std::string valid = full.str();
    const std::string badTexts[] = {
        valid.substr(0, valid.size() / 2),                       // truncated
        valid.substr(0, valid.rfind('\t') + 1) + "625",          // left count beyond the state
        valid.substr(0, valid.rfind('\t') + 1) + "-1",
        "4294967296\t" + valid.substr(valid.find('\t') + 1),     // word beyond 32 bits
        "garbage",
    };
    for (const std::string& bad : badTexts) {
        MersenneTwister generator(5u);
        // A twin with the same seed shows what the generator should still produce. Reading must
        // therefore check the whole text before it changes any state.
        MersenneTwister untouched(5u);
        std::istringstream stream(bad);
        stream >> generator;
        EXPECT_TRUE(stream.fail());
        EXPECT_EQ(draw(untouched, 700), draw(generator, 700));
    }
}

TEST(MersenneTwister, StateConstructorTakesLowWordsAndTwists)
{
    MersenneTwister::State state{};
    // The product wraps in 32 bits before it is widened, so it fills only the low half; 0xABCD
    // sits entirely above it.
    for (int i = 0; i < MersenneTwister::stateSize; ++i)
        state[i] = (0xABCDull << 32) | static_cast<std::uint64_t>(i * 2654435761u);
    // The same words without their upper halves. Equal output proves that those bits are ignored;
    // if they were kept, a right shift could carry them into the results.
    MersenneTwister::State low = state;
    for (auto& word : low)
        word &= 0xFFFFFFFFull;
    MersenneTwister fromWide(state);
    MersenneTwister fromLow(low);
    EXPECT_EQ(draw(fromLow, 700), draw(fromWide, 700));
}

TEST(MersenneTwister, RealsAndNormals)
{
    MersenneTwister generator(2024u);
    double sum = 0.0;
    double sumSquares = 0.0;
    const int count = 200000;
    for (int i = 0; i < count; ++i) {
        const double r = generator.nextReal();
        ASSERT_GE(r, 0.0);
        // The range is closed, so 1.0 itself may occur. Code that scales the value to an index has
        // to allow for that.
        ASSERT_LE(r, 1.0);
        const double n = generator.nextNormal();
        sum += n;
        sumSquares += n * n;
    }
    // The mean of 200000 normals has a standard error of about 0.0022, so 0.01 leaves over four of
    // them. The fixed seed makes the outcome repeatable.
    EXPECT_NEAR(0.0, sum / count, 0.01);
    // With a mean near zero, the mean of the squares stands for the variance.
    EXPECT_NEAR(1.0, sumSquares / count, 0.02);
}

TEST(RandomNumbers, RandomStringUsesTheAlphabetEvenly)
{
    EXPECT_EQ("", randomString(0));
    EXPECT_EQ("", randomString(-3));

    // The alphabet has 26 + 26 + 10 = 62 characters, so this length gives an average of 2000 each.
    const std::string text = randomString(62 * 2000);
    ASSERT_EQ(62u * 2000u, text.size());
    std::map<char, int> counts;
    for (char c : text) {
        ASSERT_TRUE((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9')) << c;
        ++counts[c];
    }
    EXPECT_EQ(62u, counts.size());
    // Each is expected 2000 times (sd about 44); folding 62 and 63 onto two
    // characters would give those about 3000.
    for (const auto& entry : counts) {
        // The limits lie 250 from the mean, more than five standard deviations, so chance alone
        // hardly ever fails this.
        EXPECT_GT(entry.second, 1750) << entry.first;
        EXPECT_LT(entry.second, 2250) << entry.first;
    }
    EXPECT_NE(randomString(10), randomString(10));
}

TEST(RandomNumbers, DeviceSourceSurvivesAMissingDevice)
{
    std::set<std::uint32_t> values;
    // The set drops duplicates, so a source stuck on one value would end with a size of 1.
    for (int i = 0; i < 8; ++i)
        values.insert(randomDeviceValue());
    EXPECT_GT(values.size(), 1u);

    RandomDeviceSource missing("/nonexistent/random-device");
    EXPECT_TRUE(missing.hasDevice()) << "an unknown token falls back to the default device";
    std::set<std::uint32_t> fallbackValues;
    for (int i = 0; i < 8; ++i)
        fallbackValues.insert(missing.next());
    EXPECT_GT(fallbackValues.size(), 1u) << "a missing device must fall back, not crash or repeat";
}

// The sine voices sample by sample at a rate of 1000 Hz, where the attack is
// 200 samples, the decay 100 and the release table 500: the envelope's
// shape, release to silence and removal, releases at the peak and before the
// first sample, retriggers while releasing, the tone-list merge, retuning
// with and without a glide, and the mono and stereo mix.
#include "generator/SineVoiceBank.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr double sineVoiceBankTwoPi = 6.283185307179586476925286766559;
// At 1000 Hz one sample is one millisecond, so envelope times can be read directly as sample
// counts.
constexpr float rate = 1000.0f;
constexpr float toneHz = 50.0f;
constexpr double tolerance = 2e-5;

SineTone tone(int id, float hz, int kind = 1)
{
    return SineTone{id, hz, kind};
}

// The envelope of a fresh voice at sample i (attack, decay, sustain).
double freshEnvelope(long i)
{
    // The attack climbs from 0 to 1 in 200 samples, 0.005 each. The decay then drops 0.4 in 100
    // samples, 0.004 each, so sample 250 is at 0.8 and from 300 on the level stays at 0.6.
    if (i < 200)
        return 0.005 * i;
    if (i < 300)
        return 1.0 - 0.004 * (i - 200);
    return 0.6;
}

// The release table always runs from full level to zero; a voice enters it where it matches its
// present level. From the sustain of 0.6 that is index 200, since 1 - 0.002 * 200 = 0.6.
double releaseEnvelope(long index)
{
    return index < 500 ? 1.0 - 0.002 * index : 0.0;
}

// count and piece are numbers of floats, not frames, so a stereo bank needs even values. The 99 in
// the buffer makes every sample that render leaves unwritten fail the comparisons.
std::vector<float> renderInPieces(SineVoiceBank& bank, int count, int piece)
{
    std::vector<float> out(static_cast<std::size_t>(count), 99.0f);
    for (int done = 0; done < count; done += piece)
        bank.render(out.data() + done, std::min(piece, count - done));
    return out;
}

// Phase counted from a voice's first sample. Tests go on counting after a release or retrigger,
// for instance with 450 + i, because the phase must not restart there.
double sineAt(long sample, double hz = toneHz)
{
    return std::sin(sineVoiceBankTwoPi * hz / rate * sample);
}
} // namespace

TEST(SineVoiceBank, EnvelopeTablesFollowTheFixedTimes)
{
    SineVoiceBank bank(rate, false, 1.0f);
    EXPECT_EQ(bank.getAttackDecayLength(), 300);
    EXPECT_EQ(bank.getReleaseLength(), 500);
    EXPECT_FLOAT_EQ(bank.getSustain(), 0.6f);
    SineVoiceBank cd(44100.0f, false, 1.0f);
    // The times are fixed in seconds: 0.2 s and 0.1 s at 44100 Hz are 8820 and 4410 samples, and
    // the release of 0.5 s is 22050.
    EXPECT_EQ(cd.getAttackDecayLength(), 8820 + 4410);
    EXPECT_EQ(cd.getReleaseLength(), 22050);
}

TEST(SineVoiceBank, AttackDecaySustainThenReleaseToSilenceAndRemoval)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.addOrRetrigger(tone(1, toneHz));
    // Pieces of odd sizes prove the phase and envelope carry across blocks.
    const std::vector<float> held = renderInPieces(bank, 450, 37);
    for (long i = 0; i < 450; ++i)
        ASSERT_NEAR(held[i], sineAt(i) * freshEnvelope(i), tolerance) << "sample " << i;

    // After 450 samples the voice has long passed the 300 of attack and decay, so it is released
    // from the steady sustain level.
    bank.releaseAll();
    const SineVoice* voice = bank.findVoice(1);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->released);
    EXPECT_EQ(voice->envelopePosition, 200); // where the release table holds the sustain level
    // 300 samples of release remain; the block runs 50 beyond the table.
    const std::vector<float> tail = renderInPieces(bank, 350, 350);
    for (long i = 0; i < 350; ++i)
        ASSERT_NEAR(tail[i], sineAt(450 + i) * releaseEnvelope(200 + i), tolerance) << "release sample " << i;
    // The voice is removed by the render that runs past the end of its release table; nothing else
    // has to be called.
    EXPECT_EQ(bank.voiceCount(), 0);
    EXPECT_EQ(bank.findVoice(1), nullptr);
    for (float value : renderInPieces(bank, 64, 64))
        EXPECT_EQ(value, 0.0f);
}

TEST(SineVoiceBank, ReleaseAtThePeakDecaysAndNeverRestartsTheAttack)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.mergeTones({tone(1, toneHz)});
    renderInPieces(bank, 200, 200); // exactly at the peak
    ASSERT_FLOAT_EQ(bank.levelOf(*bank.findVoice(1)), 1.0f);
    // An empty tone list releases the voice. At level 1 the matching release index is 0, so the
    // whole table of 500 samples is played and the 520 rendered here run 20 past it.
    bank.mergeTones({});
    const SineVoice* voice = bank.findVoice(1);
    ASSERT_NE(voice, nullptr);
    EXPECT_TRUE(voice->released);
    EXPECT_EQ(voice->envelopePosition, 0);
    const std::vector<float> out = renderInPieces(bank, 520, 128);
    for (long i = 0; i < 520; ++i)
        ASSERT_NEAR(out[i], sineAt(200 + i) * releaseEnvelope(i), tolerance) << "sample " << i;
    EXPECT_EQ(bank.voiceCount(), 0);
}

TEST(SineVoiceBank, ReleaseBeforeTheFirstSampleFadesFromSustain)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.mergeTones({tone(1, toneHz)});
    // No sample was rendered between the two merges, so the envelope is still at 0. The release
    // starts at index 200 all the same, the sustain level, and the tone is heard for the remaining
    // 300 samples. The phase starts at 0, hence sineAt(i).
    bank.mergeTones({});
    ASSERT_NE(bank.findVoice(1), nullptr);
    EXPECT_EQ(bank.findVoice(1)->envelopePosition, 200);
    const std::vector<float> out = renderInPieces(bank, 300, 300);
    for (long i = 0; i < 300; ++i)
        ASSERT_NEAR(out[i], sineAt(i) * releaseEnvelope(200 + i), tolerance);
    EXPECT_EQ(bank.voiceCount(), 0);
}

TEST(SineVoiceBank, RetriggerWhileReleasingAttacksOnFromTheReleaseLevel)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.addOrRetrigger(tone(1, toneHz));
    renderInPieces(bank, 400, 400);
    bank.releaseAll();
    // The release began at index 200, and 100 samples later stands at 300: 1 - 0.002 * 300 = 0.4.
    renderInPieces(bank, 100, 100); // release index 300: level 0.4
    EXPECT_NEAR(bank.levelOf(*bank.findVoice(1)), 0.4f, 1e-6);
    bank.addOrRetrigger(tone(1, toneHz));
    const SineVoice* voice = bank.findVoice(1);
    EXPECT_FALSE(voice->released);
    // The attack is entered where it has the level of the release, 0.4 / 0.005 = 80, so there is
    // no jump. It reaches the peak 120 samples later.
    EXPECT_EQ(voice->envelopePosition, 80);
    const std::vector<float> out = renderInPieces(bank, 300, 300);
    // The sine goes on from sample 500, as 400 held and 100 released samples have been played;
    // only the envelope was set back.
    for (long i = 0; i < 300; ++i)
        ASSERT_NEAR(out[i], sineAt(500 + i) * freshEnvelope(80 + i), tolerance) << "sample " << i;
    EXPECT_EQ(bank.voiceCount(), 1);
}

TEST(SineVoiceBank, MergeAddsNewTonesReleasesMissingOnesAndLeavesSteadyTonesAlone)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.mergeTones({tone(1, toneHz)});
    // 400 samples carry the voice past attack and decay. Its position then rests at the end of
    // that table, which is how the checks below recognise the sustain.
    renderInPieces(bank, 400, 400);
    // A second tone joins: the first keeps its sustain.
    bank.mergeTones({tone(1, toneHz), tone(2, 80.0f), tone(3, 600.0f)});
    EXPECT_EQ(bank.findVoice(1)->envelopePosition, bank.getAttackDecayLength());
    EXPECT_FALSE(bank.findVoice(1)->released);
    EXPECT_EQ(bank.findVoice(2)->envelopePosition, 0);
    EXPECT_EQ(bank.findVoice(3), nullptr) << "above half the rate: no voice";
    // The tone of 600 Hz stays in the list although it gets no voice, so the list and the voices
    // can differ in number.
    EXPECT_EQ(bank.getTones().size(), 3u);
    // The first tone leaves: released, the second goes on.
    bank.mergeTones({tone(2, 80.0f)});
    EXPECT_TRUE(bank.findVoice(1)->released);
    EXPECT_FALSE(bank.findVoice(2)->released);
    ASSERT_EQ(bank.getTones().size(), 1u);
    EXPECT_EQ(bank.getTones()[0].id, 2);
}

TEST(SineVoiceBank, SameShapeListRetunesInPlaceWithoutGlideByReattack)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.mergeTones({tone(1, toneHz)});
    renderInPieces(bank, 400, 400);
    bank.mergeTones({tone(7, 100.0f)}); // same length and kinds: a retune
    // The sounding voice keeps its id 1 and takes over the new frequency; the id 7 of the incoming
    // tone is dropped.
    ASSERT_EQ(bank.voiceCount(), 1);
    const SineVoice* voice = bank.findVoice(1);
    ASSERT_NE(voice, nullptr);
    // 0.6 / 0.005 = 120, so the new attack starts at the level already sounding. The relative
    // frequency is 100 Hz / 1000 Hz = 0.1.
    EXPECT_EQ(voice->envelopePosition, 120); // the attack at the sustain level
    EXPECT_NEAR(voice->relativeFrequency, 0.1, 1e-7);
    EXPECT_EQ(bank.getTones()[0].id, 1);
    EXPECT_EQ(bank.getTones()[0].frequency, 100.0f);
}

TEST(SineVoiceBank, DragRetuneGlidesAtSustainOverATenthOfASecond)
{
    SineVoiceBank bank(rate, false, 1.0f);
    bank.mergeTones({tone(1, toneHz)});
    renderInPieces(bank, 400, 400);
    const double startPhase = bank.findVoice(1)->phase;
    // toneDragGlide is a flag outside the bank that makes a retune glide during mergeTones. It is
    // cleared directly after the merge, since it would otherwise still be set for the tests that
    // follow.
    toneDragGlide = true;
    bank.mergeTones({tone(1, 150.0f)});
    toneDragGlide = false;
    const SineVoice* voice = bank.findVoice(1);
    EXPECT_EQ(voice->glideRemaining, 100);
    // A gliding retune leaves the envelope at the sustain, where a plain retune goes back into the
    // attack.
    EXPECT_EQ(voice->envelopePosition, bank.getAttackDecayLength());
    EXPECT_NEAR(voice->glideSlope, 1.0, 1e-12); // 100 Hz over 100 samples

    const std::vector<float> out = renderInPieces(bank, 160, 33);
    // Keeps the phase as a running sum of hertz, so each sample simply adds its frequency: 50 Hz
    // adds 50, which is 2 pi * 50 / 1000 radians when converted back.
    double phase = rate * startPhase / sineVoiceBankTwoPi;
    double hz = toneHz;
    for (long i = 0; i < 100; ++i)
    {
        ASSERT_NEAR(out[i], 0.6 * std::sin(phase * sineVoiceBankTwoPi / rate), 1e-4) << "glide sample " << i;
        // The phase moves on before the frequency does, so the 100 steps use 50 to 149 Hz and the
        // steady 150 Hz starts with the sample after the glide. Swapping the two lines would shift
        // the whole expected curve.
        phase += hz;
        hz += 1.0;
    }
    EXPECT_EQ(voice->glideRemaining, 0);
    double steady = phase * sineVoiceBankTwoPi / rate;
    for (long i = 100; i < 160; ++i)
    {
        ASSERT_NEAR(out[i], 0.6 * std::sin(steady), 1e-4) << "after glide " << i;
        steady += sineVoiceBankTwoPi * 150.0 / rate;
    }
}

TEST(SineVoiceBank, MonoMixScalesByTheVoiceCount)
{
    SineVoiceBank one(rate, false, 1.0f);
    SineVoiceBank two(rate, false, 1.0f);
    one.mergeTones({tone(1, toneHz)});
    two.mergeTones({tone(1, toneHz), tone(2, 70.0f)});
    const std::vector<float> a = renderInPieces(one, 400, 400);
    const std::vector<float> b = renderInPieces(two, 400, 400);
    for (long i = 0; i < 400; ++i)
    {
        ASSERT_NEAR(a[i], sineAt(i) * freshEnvelope(i), tolerance);
        // With two voices each gets half the scale, so the sum cannot exceed 1. Both started
        // together and share one envelope.
        ASSERT_NEAR(b[i], 0.5 * (sineAt(i) + sineAt(i, 70.0)) * freshEnvelope(i), tolerance);
    }
}

TEST(SineVoiceBank, StereoPutsKindOneLeftOthersRightEachChannelScaledByItsVoices)
{
    struct Case
    {
        std::vector<SineTone> tones;
        double leftScale;
        double rightScale;
        bool rightHasSecondTone;
    };
    // A channel is divided by the number of its own voices. In the last case the single left voice
    // keeps its full level while the two on the right get 0.5 each.
    const Case cases[] = {
        {{tone(1, toneHz, 1)}, 1.0, 0.0, false},
        {{tone(1, toneHz, 2)}, 0.0, 1.0, false},
        {{tone(1, toneHz, 1), tone(2, toneHz, 2), tone(3, 70.0f, 2)}, 1.0, 0.5, true},
    };
    for (const Case& c : cases)
    {
        SineVoiceBank bank(rate, true, 1.0f);
        bank.mergeTones(c.tones);
        const std::vector<float> out = renderInPieces(bank, 2 * 350, 2 * 350);
        for (long i = 0; i < 350; ++i)
        {
            const double env = freshEnvelope(i);
            ASSERT_NEAR(out[2 * i], c.leftScale * sineAt(i) * env, tolerance);
            // When the right scale is 0 the sine chosen here has no effect and the channel is
            // expected to be silent.
            const double right = c.rightHasSecondTone ? sineAt(i) + sineAt(i, 70.0) : sineAt(i);
            ASSERT_NEAR(out[2 * i + 1], c.rightScale * right * env, tolerance);
        }
    }
}

TEST(SineVoiceBank, MoreTonesThanVoicesStaySilentAndDropAllSilencesAtOnce)
{
    SineVoiceBank bank(rate, false, 1.0f, 2);
    // The fourth constructor argument limits the bank to two voices. All three tones are kept in
    // the list, but the third gets no voice.
    bank.mergeTones({tone(1, 40.0f), tone(2, 50.0f), tone(3, 60.0f)});
    EXPECT_EQ(bank.voiceCount(), 2);
    EXPECT_EQ(bank.getTones().size(), 3u);
    // Unlike releaseAll, which lets the voices fade, this removes voices and tones at once, so the
    // very next sample is zero.
    bank.dropAll();
    EXPECT_EQ(bank.voiceCount(), 0);
    EXPECT_TRUE(bank.getTones().empty());
    for (float value : renderInPieces(bank, 10, 10))
        EXPECT_EQ(value, 0.0f);
}

TEST(SineVoiceBank, BlocksLongerThanTheWorkBuffersAreRenderedInPieces)
{
    SineVoiceBank whole(rate, true, 1.0f);
    SineVoiceBank pieces(rate, true, 1.0f);
    const std::vector<SineTone> tones{tone(1, toneHz, 1), tone(2, 70.0f, 1), tone(3, 90.0f, 2)};
    whole.mergeTones(tones);
    pieces.mergeTones(tones);
    // The length is in floats, two per frame, and exceeds two full work blocks by 123 frames. One
    // bank gets it in a single call, the other in calls of 256 floats, or 128 frames; equal output
    // shows that phase and envelope carry over the splits inside render.
    const int samples = 2 * (SineVoiceBank::maxBlockFrames * 2 + 123);
    const std::vector<float> a = renderInPieces(whole, samples, samples);
    const std::vector<float> b = renderInPieces(pieces, samples, 256);
    for (int i = 0; i < samples; ++i)
        ASSERT_NEAR(a[i], b[i], 1e-6) << i;
}

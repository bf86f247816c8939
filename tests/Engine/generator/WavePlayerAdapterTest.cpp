// The sine-tone player on an output player: it becomes the player's source,
// starts the player when a voice sounds, scales by the volume, stops on an
// immediate stopAll and on format changes, and releases on a plain stopAll.
#include "generator/WavePlayerAdapter.h"

#include "GeneratorTestPlayer.h"

#include <QMutex>

#include <gtest/gtest.h>

#include <cmath>

namespace
{
// The kind defaults to 1; the stereo test passes 2, which sounds on the right channel only.
SineTone wavePlayerAdapterTone(int id, float hz, int kind = 1)
{
    return SineTone{id, hz, kind};
}
} // namespace

// The inner block ends the adapter's life while the player lives on. The destructor has to take
// the adapter out of the player, which would otherwise keep a pointer to a dead source.
TEST(WavePlayerAdapter, IsThePlayersSourceForItsLifeWithTheStartFormat)
{
    QMutex mutex;
    GeneratorTestPlayer player(&mutex);
    {
        WavePlayerAdapter adapter(&player, &mutex, 48000);
        EXPECT_EQ(player.getSource(), &adapter);
        EXPECT_EQ(*adapter.format(), WaveFormat(1, 48000, 32));
        EXPECT_EQ(adapter.latencyMs(), 250);
        EXPECT_EQ(adapter.framesPerBuffer(0.25), 0);
        EXPECT_EQ(player.stops, 0);
    }
    EXPECT_EQ(player.getSource(), nullptr);
}

TEST(WavePlayerAdapter, PlaysSilenceWithoutVoicesAndStartsTheOutputOnlyForAVoice)
{
    GeneratorTestPlayer player;
    WavePlayerAdapter adapter(&player, nullptr, 1000);
    for (float value : player.renderBlock(64, 1))
        EXPECT_EQ(value, 0.0f);
    // A block without voices still counts as answered, although it holds only zeros.
    EXPECT_TRUE(player.lastAnswer);

    // An empty tone list must not start the output.
    adapter.playTones({});
    EXPECT_EQ(player.starts, 0);
    adapter.playTones({wavePlayerAdapterTone(1, 50.0f)});
    EXPECT_EQ(player.starts, 1);
    EXPECT_EQ(adapter.getVoices().voiceCount(), 1);
}

// Both adapters get the same tone from a fresh state, so their blocks run in step and can be
// compared sample by sample.
TEST(WavePlayerAdapter, VolumeScalesTheBlock)
{
    GeneratorTestPlayer fullPlayer;
    GeneratorTestPlayer halfPlayer;
    WavePlayerAdapter full(&fullPlayer, nullptr, 1000);
    WavePlayerAdapter half(&halfPlayer, nullptr, 1000);
    half.setVolume(0.5f);
    full.playTones({wavePlayerAdapterTone(1, 50.0f)});
    half.playTones({wavePlayerAdapterTone(1, 50.0f)});
    const std::vector<float> a = fullPlayer.renderBlock(300, 1);
    const std::vector<float> b = halfPlayer.renderBlock(300, 1);
    for (int i = 0; i < 300; ++i)
        ASSERT_FLOAT_EQ(b[i], 0.5f * a[i]);
    // A volume above the range is limited, so 7.0 reads back as 1.0.
    half.setVolume(7.0f);
    EXPECT_EQ(half.getVolume(), 1.0f);
}

// A plain stop only marks the voices as released and leaves the player running, since the fade
// needs further blocks. An immediate stop empties voices and tones at once and aborts the player.
TEST(WavePlayerAdapter, StopAllReleasesOrSilencesAtOnce)
{
    GeneratorTestPlayer player;
    WavePlayerAdapter adapter(&player, nullptr, 1000);
    adapter.playTones({wavePlayerAdapterTone(1, 50.0f), wavePlayerAdapterTone(2, 60.0f)});
    adapter.stopAll(false);
    EXPECT_EQ(adapter.getVoices().voiceCount(), 2);
    EXPECT_TRUE(adapter.getVoices().findVoice(1)->released);
    EXPECT_EQ(player.stops, 0);
    // 600 frames at 1000 Hz are 0.6 seconds. The voices disappear through rendering, not through
    // the stop call itself.
    player.renderBlock(600, 1); // past the release: the voices are gone
    EXPECT_EQ(adapter.getVoices().voiceCount(), 0);

    adapter.playTones({wavePlayerAdapterTone(3, 50.0f)});
    adapter.stopAll(true);
    EXPECT_EQ(adapter.getVoices().voiceCount(), 0);
    EXPECT_TRUE(adapter.getVoices().getTones().empty());
    EXPECT_EQ(player.stops, 1);
    EXPECT_TRUE(player.lastStopAborted);
}

TEST(WavePlayerAdapter, FormatChangesRebuildOrStopOnlyWhenNeeded)
{
    struct Case
    {
        int rate;
        int latency;
        int channels;
        bool stops;
        bool keepsVoices;
    };
    // The adapter starts with 1000 Hz, 250 ms and one channel, and each later row changes one of
    // these. A new latency stops the player but keeps the voices; a new rate or channel count
    // drops them too.
    const Case cases[] = {
        {1000, 250, 1, false, true}, // nothing changes
        {1000, 80, 1, true, true},   // latency only
        {1000, 250, 2, true, false}, // stereo
        {2000, 250, 1, true, false}, // rate
    };
    for (const Case& c : cases)
    {
        GeneratorTestPlayer player;
        WavePlayerAdapter adapter(&player, nullptr, 1000);
        adapter.playTones({wavePlayerAdapterTone(1, 50.0f)});
        adapter.setFormat(c.rate, c.latency, c.channels);
        EXPECT_EQ(player.stops, c.stops ? 1 : 0) << c.rate << " " << c.latency << " " << c.channels;
        EXPECT_EQ(adapter.getVoices().voiceCount(), c.keepsVoices ? 1 : 0);
        EXPECT_EQ(*adapter.format(), WaveFormat(c.channels, c.rate, 32));
        EXPECT_EQ(adapter.latencyMs(), c.latency);
        EXPECT_EQ(adapter.getVoices().isStereo(), c.channels == 2);
    }
}

TEST(WavePlayerAdapter, StereoOutputFollowsTheToneKinds)
{
    GeneratorTestPlayer player;
    WavePlayerAdapter adapter(&player, nullptr, 1000);
    // The format comes before the tones, because a changed channel count would drop voices already
    // playing.
    adapter.setFormat(1000, 250, 2);
    adapter.playTones({wavePlayerAdapterTone(1, 50.0f, 2)});
    const std::vector<float> out = player.renderBlock(300, 2);
    // Samples alternate left and right. The left sum must be exactly zero; a right sum above 10
    // over 300 frames means an average level above 0.033, so a real tone.
    double left = 0.0;
    double right = 0.0;
    for (int i = 0; i < 300; ++i)
    {
        left += std::fabs(out[2 * i]);
        right += std::fabs(out[2 * i + 1]);
    }
    EXPECT_EQ(left, 0.0);
    EXPECT_GT(right, 10.0);
    adapter.retrigger(wavePlayerAdapterTone(1, 50.0f, 2));
    // Nothing is rendered after the retrigger, so this is the position the retrigger itself has
    // set.
    EXPECT_EQ(adapter.getVoices().findVoice(1)->envelopePosition, 120); // from sustain
}

// What renders on the audio thread must neither allocate nor free: the sine
// voices (attack, glide, release to removal, mono and stereo), the sine-tone
// player's fill and the recorder's hand-over. The sound generator sizes all
// its buffers at set-up, so its blocks, the first included, use no heap. This program's operator new and
// delete count the calls made on the calling thread while a test watches.
#include "generator/SineVoiceBank.h"
#include "generator/SoundGenerator.h"
#include "generator/ToneGeneratorRecorder.h"
#include "generator/WavePlayerAdapter.h"

#include "GeneratorTestPlayer.h"

#include "audio/AudioFormat.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/RecorderClient.h"
#include "support/CountingOperatorNew.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <new>
#include <vector>


namespace
{
using HeapCounting::HeapWatch;

class SilentClient : public RecorderClient
{
public:
    void audioData(const void*, int byteCount) override { bytes += byteCount; }
    AudioFormat recordingFormat() override
    {
        AudioFormat format;
        format.set(44100, AudioFormat::Bits16, 1, AudioFormat::Mono);
        return format;
    }
    long bytes = 0;
};

std::vector<SineTone> chord(int count, int firstId)
{
    std::vector<SineTone> tones;
    for (int i = 0; i < count; ++i)
        tones.push_back(SineTone{firstId + i, 110.0f * (i + 1), i % 2 + 1});
    return tones;
}
} // namespace

TEST(GeneratorNoAllocation, SineVoicesRenderWithoutTheHeapThroughTheirWholeLife)
{
    for (bool stereo : {false, true})
    {
        SCOPED_TRACE(stereo);
        SineVoiceBank bank(44100.0f, stereo, 1.0f);
        std::vector<float> block(stereo ? 1024 : 512);
        bank.mergeTones(chord(12, 1));
        bank.render(block.data(), static_cast<int>(block.size())); // warm-up
        int calls = 0;
        {
            HeapWatch watch;
            for (int i = 0; i < 40; ++i) // attack, decay and sustain
                bank.render(block.data(), static_cast<int>(block.size()));
            calls += watch.calls();
        }
        toneDragGlide = true;
        std::vector<SineTone> moved = chord(12, 1);
        for (SineTone& tone : moved)
            tone.frequency *= 1.1f;
        bank.mergeTones(moved);
        toneDragGlide = false;
        bank.mergeTones(chord(4, 1)); // eight voices into their release
        {
            HeapWatch watch;
            for (int i = 0; i < 60; ++i) // the glide, the releases and their removal
                bank.render(block.data(), static_cast<int>(block.size()));
            calls += watch.calls();
        }
        EXPECT_EQ(bank.voiceCount(), 4);
        std::vector<float> longBlock(4 * SineVoiceBank::maxBlockFrames);
        {
            HeapWatch watch;
            bank.render(longBlock.data(), static_cast<int>(longBlock.size())); // several pieces
            calls += watch.calls();
        }
        EXPECT_EQ(calls, 0);
    }
}

TEST(GeneratorNoAllocation, PlayerFillAndRecorderHandOverUseNoHeap)
{
    GeneratorTestPlayer player;
    WavePlayerAdapter adapter(&player, nullptr, 48000);
    adapter.setFormat(48000, 80, 2);
    adapter.setVolume(0.7f);
    adapter.playTones(chord(6, 10));

    DeviceOptionsManager options(false);
    ToneGeneratorRecorder recorder(&options);
    recorder.setSilent(true);
    SilentClient client;
    recorder.setClient(&client);
    recorder.setRecordedPlayer(&player);
    ASSERT_TRUE(recorder.startRecording());

    std::vector<float> block(2 * 256);
    adapter.render(block.data(), 512, 256);
    int calls = 0;
    {
        HeapWatch watch;
        for (int i = 0; i < 100; ++i)
        {
            adapter.render(block.data(), 512, 256);
            recorder.playerOutput(&player, block.data(), 512, 256);
        }
        calls = watch.calls();
    }
    EXPECT_EQ(calls, 0);
    // Floats: the file model records the pseudo input through its float policy.
    EXPECT_EQ(client.bytes, 100L * 256 * static_cast<long>(sizeof(float)));
}

TEST(GeneratorNoAllocation, SoundGeneratorBlocksUseNoHeapFromTheFirstOn)
{
    // Pitch and volume modulation with a sine on the vibrato's frequency:
    // the deepest chain of temporaries; breath noise; white noise.
    Options::ToneGeneratorOptions modulated;
    modulated.duration = 130.0; // three blocks at 400 Hz
    modulated.numHarmonics = 30;
    modulated.fundamentalFrom = 6.0;
    modulated.fundamentalTo = 12.0;
    modulated.fundamentalType = 1;
    modulated.breathiness = 5.0;
    modulated.setModifierEnabled(Options::pitchSineRow, true);
    modulated.noiseParams[Options::targetPitch].enabled = true;
    modulated.setModifierEnabled(Options::volumeSineRow, true);
    modulated.setModifierEnabled(12, true);
    modulated.setModifierEnabled(6, true);
    Options::ToneGeneratorOptions noise;
    noise.duration = 1.0;
    noise.waveformType = 1;
    for (const Options::ToneGeneratorOptions* set : {&modulated, &noise})
    {
        SoundGenerator generator;
        generator.setupForFile(*set, 3, 400.0);
        HeapWatch watch;
        int blocks = 0;
        while (generator.renderBlock() > 0)
            ++blocks;
        EXPECT_EQ(watch.calls(), 0) << "over " << blocks << " blocks";
        EXPECT_TRUE(generator.complete());
    }
}

// The small pieces between the dispatcher and the outputs: the sine-voice
// face of a tone group, the piano transposition, the RtMidi input port on a
// machine that may have no MIDI system, and the soundfont synthesizer as the
// engine's MIDI output.
#include "EngineMidiTestSupport.h"

#include "devices/FSMidiOutDevice.h"
#include "devices/RtMidiClients.h"
#include "engine/RtMidiInputPort.h"
#include "engine/SineTonePlayer.h"
#include "engine/TransposingTonePlayer.h"
#include "generator/WavePlayerAdapter.h"

#include "support/ContinuousIntegration.h"

#include <QFileInfo>

#include <RtMidi.h>

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace engine_midi_test;

namespace
{
class LoggingPlayer : public TonePlayer
{
public:
    void playTones(const ToneGroup& group) override
    {
        std::string text = "play";
        for (const ToneEntry& tone : group)
            text += " " + std::to_string(tone.noteIndex);
        log.push_back(text);
    }
    void stopAll(bool) override { log.push_back("stop"); }
    void updateTone(const ToneEntry& tone) override { log.push_back("update " + std::to_string(tone.noteIndex)); }
    std::vector<std::string> log;
};

const char* testSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";
} // namespace

TEST(ToneAdapters, SineTonesKeepIdFrequencyAndSide)
{
    ToneEntry tone(7, 440.0f);
    tone.value = 2;
    const SineTone sine = SineTonePlayer::sineToneOf(tone);
    EXPECT_EQ(sine.id, 7);
    EXPECT_FLOAT_EQ(sine.frequency, 440.0f);
    EXPECT_EQ(sine.kind, 2);

    QMutex mutex;
    CountingPlayer output(&mutex, 1);
    WavePlayerAdapter adapter(&output, &mutex, 44100);
    SineTonePlayer player(&adapter);
    player.playTones({ToneEntry(1, 220.0f), ToneEntry(2, 330.0f)});
    EXPECT_EQ(adapter.getVoices().voiceCount(), 2);
    EXPECT_GE(output.starts.load(), 1);
    player.stopAll(true);
    EXPECT_EQ(adapter.getVoices().voiceCount(), 0);
    EXPECT_FALSE(output.playing.load());
    // Detached, it does nothing.
    player.setAdapter(nullptr);
    player.playTones({ToneEntry(1, 220.0f)});
    EXPECT_EQ(adapter.getVoices().voiceCount(), 0);
}

TEST(ToneAdapters, TranspositionMovesNotesAndEndsTheOldOnes)
{
    LoggingPlayer inner;
    TransposingTonePlayer player(inner);
    player.playTones({ToneEntry(57, 57)});
    player.setSemitones(-2);
    player.playTones({ToneEntry(1, 1), ToneEntry(57, 57)});
    player.updateTone(ToneEntry(60, 60));
    player.setSemitones(-2);
    const std::vector<std::string> expected = {"play 57", "stop", "play 0 55", "update 58"};
    EXPECT_EQ(inner.log, expected);
}

TEST(RealMidiPorts, InputPortFailsCleanlyWithoutAPort)
{
    RtMidiInputPort port;
    bool called = false;
    auto callback = [](const unsigned char*, std::size_t, void* data) { *static_cast<bool*>(data) = true; };
    // Whether the machine has a MIDI system is the sequencer device's
    // question, not the client's: a client that misses a sequencer that is
    // there is a failure.
    if (!QFileInfo::exists(QStringLiteral("/dev/snd/seq")))
    {
        // No sequencer: RtMidi has no client, or one that reaches no MIDI
        // system (JACK without a server); opening must say so.
        if (!RtMidiClients::inputClient())
        {
            EXPECT_FALSE(port.open(0, "RtMidi Input", callback, &called));
            EXPECT_FALSE(port.isOpen());
            port.close();
        }
        GTEST_SKIP() << "no ALSA sequencer device (/dev/snd/seq) on this machine";
    }
    ASSERT_NE(RtMidiClients::inputClient(), nullptr) << "no MIDI input client although the sequencer is there";
    ASSERT_EQ(RtMidiClients::inputClient()->getCurrentApi(), RtMidi::LINUX_ALSA)
        << "the MIDI input client is " << RtMidi::getApiName(RtMidiClients::inputClient()->getCurrentApi())
        << " although the ALSA sequencer is there";
    // With the sequencer a port of our own can be made: the list then holds
    // at least that one, and opening it must work.
    RtMidiOut source(RtMidi::LINUX_ALSA, "Sonvela test source");
    source.openVirtualPort("test source");
    const std::vector<std::string> names = RtMidiClients::inputPortNames();
    ASSERT_FALSE(names.empty()) << "the list misses the port this test made";
    EXPECT_FALSE(port.open(static_cast<unsigned>(names.size()) + 5, "RtMidi Input", callback, &called));
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.open(0, "RtMidi Input", callback, &called));
    port.close();
    EXPECT_FALSE(port.isOpen());
    EXPECT_FALSE(called);
}

TEST(RealMidiPorts, SoundfontSynthesizerIsTheOutputAndItsStreamTheTap)
{
    if (!QFileInfo(testSoundFont).isFile())
        SONVELA_MISSING_PREREQUISITE("no test soundfont at " << testSoundFont << " (timgm6mb-soundfont)");
    const QString savedPath = FSMidiOutDevice::soundFontPath();
    FSMidiOutDevice::setSoundFontPath(testSoundFont);
    {
        MidiEngine h;
        h.devices().setMidiDeviceMaker([](bool synthesizer) -> MidiOutDevice* {
            if (!synthesizer)
                return nullptr;
            return new FSMidiOutDevice(80, [](QMutex* mutex) { return new CountingPlayer(mutex, 0); });
        });
        h.options().midiOutDeviceIndex = 1;
        h.options().midiOutInstrument = 0;
        h.options().tonePlayerInstrument = 92;
        h.devices().openMidi(false);
        auto* synthesizer = dynamic_cast<FSMidiOutDevice*>(h.devices().getMidiOutDevice());
        ASSERT_NE(synthesizer, nullptr);
        EXPECT_TRUE(synthesizer->isSoundFontLoaded());
        EXPECT_TRUE(synthesizer->isOpen());
        EXPECT_EQ(h.devices().getTap(0), synthesizer->getPlayer());
        EXPECT_EQ(h.devices().getTap(1), synthesizer->getPlayer());
        EXPECT_EQ(synthesizer->getDefaultVelocity(), 127);
        h.dispatcher().addTone(nullptr, 0, ToneEntry(48, 48), true);
        h.dispatcher().clear(true);
        h.devices().shutdown();
        EXPECT_EQ(h.devices().getMidiOutDevice(), nullptr);
    }
    FSMidiOutDevice::setSoundFontPath(savedPath);
}

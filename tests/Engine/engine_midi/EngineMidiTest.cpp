// The engine's MIDI and tone outputs against fake devices: which player
// sounds which tone group for each pair of instrument options, how the MIDI
// output device is kept, replaced and opened, the detune to the concert
// pitch, the default velocity, and the MIDI input from its own thread.
#include "EngineMidiTestSupport.h"

#include "analysis/FrequencyConverter.h"
#include "devices/MidiTonePlayer2.h"
#include "devices/PianoMidiPlayer.h"
#include "engine/SineTonePlayer.h"
#include "engine/TransposingTonePlayer.h"
#include "generator/ToneGeneratorRecorder.h"
#include "generator/WavePlayerAdapter.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <thread>

using namespace engine_midi_test;

namespace
{
// Matches the whole string, so "on 0 6" does not match "on 0 60 -1". It searches a copy already
// taken from the device; saw() searches the live log and leaves it in place.
bool contains(const std::vector<std::string>& calls, const std::string& call)
{
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

// Restores the user's concert pitch after a test changes it.
struct ConcertPitchScope
{
    // The old pitch is read in the initializer list, before the body overwrites it.
    explicit ConcertPitchScope(double hz) : saved(frequencyConverter().getA1Freq())
    {
        frequencyConverter().setA1Freq(hz);
        frequencyConverter().rebuildTables();
    }
    // Also runs when an ASSERT leaves the test early, so a changed pitch cannot leak into later
    // tests through the shared converter.
    ~ConcertPitchScope()
    {
        frequencyConverter().setA1Freq(saved);
        frequencyConverter().rebuildTables();
    }
    double saved;
};
} // namespace

TEST(EngineMidi, InstrumentOptionsChooseThePlayerOfEachGroup)
{
    struct Case
    {
        int piano;
        int multi;
        // 0 is no device, 1 the synthesizer, and from 2 on a MIDI port, so 2 opens port 0.
        int midiOut;
        // 'p' piano, 'm' multi-channel, '1' sine player 1, '2' sine player 2
        char group0;
        char group1;
        // 'o' tone output 1, 't' tone output 2, 's' synthesizer stream, '-' none
        char tap0;
        char tap1;
        bool secondOutput;
    };
    // An instrument of -1 hands that group to a sine player. With both at -1, sine player 2 takes
    // group 0 and sine player 1 takes group 1, the only rows with a second output. With one at -1,
    // sine player 1 serves that group alone: {-1, 92} puts it on group 0, {5, -1} on group 1. With
    // neither, no group has a tone output as its tap.
    const Case cases[] = {
        {-1, -1, 0, '2', '1', 't', 'o', true},
        {-1, -1, 2, '2', '1', 't', 'o', true},
        {0, 92, 2, 'p', 'm', '-', '-', false},
        {-1, 92, 2, '1', 'm', 'o', '-', false},
        {5, -1, 2, 'p', '1', '-', 'o', false},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << "piano " << c.piano << " multi " << c.multi << " out " << c.midiOut);
        MidiEngine h;
        h.options().midiOutInstrument = c.piano;
        h.options().tonePlayerInstrument = c.multi;
        h.options().midiOutDeviceIndex = c.midiOut;
        h.devices().openMidi(true);
        AppEngineDevices& d = h.devices();
        // Looks the player up after openMidi, so the checks below compare addresses: the
        // dispatcher must hold the very object that the devices own, not an equal one.
        auto playerOf = [&](char code) -> TonePlayer* {
            switch (code)
            {
            case 'p': return d.getPianoGroupPlayer();
            case 'm': return &d.getMultiChannelPlayer();
            case '1': return &d.getFirstSineTones();
            case '2': return &d.getSecondSineTones();
            }
            return nullptr;
        };
        auto tapOf = [&](char code) -> PlayerBase* {
            switch (code)
            {
            case 'o': return d.getToneOutputPlayer();
            case 't': return d.getSecondToneOutputPlayer();
            }
            return nullptr;
        };
        EXPECT_EQ(h.dispatcher().groupPlayer(0), playerOf(c.group0));
        EXPECT_EQ(h.dispatcher().groupPlayer(1), playerOf(c.group1));
        EXPECT_EQ(d.getTap(0), tapOf(c.tap0));
        EXPECT_EQ(d.getTap(1), tapOf(c.tap1));
        EXPECT_EQ(d.getSecondToneOutputPlayer() != nullptr, c.secondOutput);
        EXPECT_EQ(d.getSecondSineWavePlayer() != nullptr, c.secondOutput);
        ASSERT_NE(d.getToneOutputPlayer(), nullptr);
        // Each tone output has to carry its own mutex; the second one is checked against a
        // different member below.
        EXPECT_EQ(d.getToneOutputPlayer()->getPlayerMutex(), &h.impl()->toneOutputMutex);
        if (c.secondOutput)
        {
            EXPECT_EQ(d.getSecondToneOutputPlayer()->getPlayerMutex(), &h.impl()->secondToneOutputMutex);
        }
        // The device is tested as well because an output index of 0 leaves none to ask.
        if (c.piano >= 0 && h.device())
        {
            EXPECT_TRUE(h.device()->saw("program 0 " + std::to_string(c.piano)));
        }
        if (c.multi >= 0 && h.device())
        {
            // The multi-channel instrument is set on channels above 0, sampled here at 1 and 15;
            // channel 0 has the piano's program.
            EXPECT_TRUE(h.device()->saw("program 1 " + std::to_string(c.multi)));
            EXPECT_TRUE(h.device()->saw("program 15 " + std::to_string(c.multi)));
        }
    }
}

TEST(EngineMidi, SinePlayersTakeTheGeneratorFormat)
{
    MidiEngine h;
    h.options().generatorSampleRate = 48000;
    h.options().generatorLatencyMs = 60;
    h.options().midiOutInstrument = -1;
    h.options().tonePlayerInstrument = -1;
    h.impl()->options.playSlidersInStereo = true;
    h.devices().openMidi(true);
    // Stereo applies to sine player 1 while it plays the slider tones of group 1. Sine player 2
    // plays the piano group and stays mono under the same option.
    EXPECT_EQ(h.devices().getSineWavePlayer()->format()->channels, 2);
    EXPECT_EQ(h.devices().getSineWavePlayer()->latencyMs(), 60);
    EXPECT_EQ(h.devices().getSecondSineWavePlayer()->format()->channels, 1);

    // When sine player 1 also plays the piano group it is mono.
    h.options().tonePlayerInstrument = 92;
    // Changed options take effect at the next openMidi, and a call without reset must be enough to
    // change the format.
    h.devices().openMidi(false);
    EXPECT_EQ(h.devices().getSineWavePlayer()->format()->channels, 1);
}

TEST(EngineMidi, OutputDeviceIsKeptForItsKindAndOpenedOnItsPort)
{
    MidiEngine h;
    h.options().midiOutDeviceIndex = 2;
    h.devices().openMidi(false);
    ASSERT_NE(h.device(), nullptr);
    EXPECT_EQ(h.devicesMade, 1);
    EXPECT_FALSE(h.device()->synthesizer);
    // take() also empties the log, so an "open" found further down must come from a later
    // openMidi.
    EXPECT_TRUE(contains(h.device()->take(), "open 0"));
    EXPECT_EQ(h.devices().getPianoPlayer().getDevice(), h.device());
    EXPECT_EQ(h.devices().getMultiChannelPlayer().getDevice(), h.device());

    // Another port of the same kind: the device stays and opens there.
    RecordingDevice* first = h.device();
    h.options().midiOutDeviceIndex = 3;
    h.devices().openMidi(false);
    EXPECT_EQ(h.device(), first);
    EXPECT_EQ(h.devicesMade, 1);
    EXPECT_TRUE(contains(h.device()->take(), "open 1"));

    // With reset a new device is made even of the same kind.
    h.devices().openMidi(true);
    // Counted rather than compared by address, because a new device may be allocated where the old
    // one was.
    EXPECT_EQ(h.devicesMade, 2);

    // The synthesizer: a new device, opened with port 1.
    h.options().midiOutDeviceIndex = 1;
    h.devices().openMidi(false);
    EXPECT_EQ(h.devicesMade, 3);
    EXPECT_TRUE(h.device()->synthesizer);
    EXPECT_TRUE(h.devices().isMidiDeviceSynthesizer());
    EXPECT_TRUE(contains(h.device()->take(), "open 1"));

    // None: the device goes and the players hold none.
    h.options().midiOutDeviceIndex = 0;
    h.devices().openMidi(false);
    // The players hold plain pointers to the device, so they have to be cleared together with it.
    EXPECT_EQ(h.devices().getMidiOutDevice(), nullptr);
    EXPECT_EQ(h.devices().getPianoPlayer().getDevice(), nullptr);
    EXPECT_EQ(h.devices().getMultiChannelPlayer().getDevice(), nullptr);
}

TEST(EngineMidi, DeviceWithoutPortsIsKeptButNotOpened)
{
    MidiEngine h;
    // Must be set before openMidi, since the maker reads it at the moment it creates the device.
    h.availablePorts = 0;
    h.options().midiOutDeviceIndex = 2;
    h.devices().openMidi(false);
    ASSERT_NE(h.device(), nullptr);
    EXPECT_FALSE(h.device()->isOpen());
    EXPECT_EQ(h.devices().getPianoPlayer().getDevice(), h.device());
}

TEST(EngineMidi, ConcertPitchDetunesChannelZeroAndTransposesThePiano)
{
    struct Case
    {
        double concert;
        int semitones;
        double cents;
        // The MIDI note the piano sends for a1 (note index 57).
        int a1Note;
    };
    // The distance is 1200 * log2(concert / 440) cents, cut toward zero to whole semitones, and
    // the rest keeps its sign. For 415 Hz that is -101.27 cents, giving -1 and -1.27. For 330 Hz
    // it is -498.04, giving -4 and -98.04 rather than the nearer -5 and +1.96.
    const Case cases[] = {
        {440.0, 0, 0.0, 69},
        {452.0, 0, 46.58, 69},
        {415.0, -1, -1.27, 68},
        {330.0, -4, -98.04, 65},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.concert);
        // Starting values that no row expects, so an output that splitDetune leaves unset fails
        // the checks.
        int semitones = 99;
        double cents = 99.0;
        AppEngineDevices::splitDetune(c.concert, 440.0, semitones, cents);
        EXPECT_EQ(semitones, c.semitones);
        EXPECT_NEAR(cents, c.cents, 0.01);

        // Has to be in force before openMidi, which derives the transposition and the bend from
        // the converter's current pitch.
        ConcertPitchScope pitch(c.concert);
        MidiEngine h;
        h.options().midiOutDeviceIndex = 2;
        h.options().midiOutInstrument = 0;
        h.devices().openMidi(false);
        EXPECT_EQ(h.devices().getTransposition(), c.semitones);
        const std::vector<std::string> calls = h.device()->take();
        // Computed from the cents that splitDetune returned, so this checks that the bend reaches
        // channel 0, not the conversion itself.
        const int bend = MidiOutDevice::pitchBendValueOfCents(cents);
        EXPECT_TRUE(contains(calls, "bend 0 " + std::to_string(bend)));

        // Note index 57 is MIDI note 57 + 12 = 69, and the transposition is added to that: at 330
        // Hz, 69 - 4 = 65.
        h.dispatcher().addTone(nullptr, 0, ToneEntry(57, 57), true);
        EXPECT_TRUE(contains(h.device()->take(), "on 0 " + std::to_string(c.a1Note) + " -1"));
        // The slider tones carry their own bend and are not moved.
        h.dispatcher().addTone(nullptr, 1, ToneEntry(1, 440.0f), true);
        const std::vector<std::string> sliderCalls = h.device()->take();
        // 440 Hz stays note 69 in every row, even at a concert pitch of 330 Hz where the piano
        // moves by four semitones.
        EXPECT_TRUE(contains(sliderCalls, "on 1 69 -1"));
    }
}

// A concert pitch changed while the program runs reaches the MIDI output
// when the options are applied again.
TEST(EngineMidi, ReappliedOptionsRetuneTheMidiOutput)
{
    MidiEngine h;
    h.options().midiOutDeviceIndex = 2;
    h.options().midiOutInstrument = 0;
    h.devices().openMidi(false);
    EXPECT_EQ(h.devices().getTransposition(), 0);
    // Drops the calls of the first opening, so that the bend found at the end can only come from
    // reapplyOptions.
    h.device()->take();
    // Comes after the first openMidi on purpose: the engine must start at transposition 0 and
    // learn of the new pitch later.
    ConcertPitchScope pitch(415.0);
    h.impl()->reapplyOptions(false);
    EXPECT_EQ(h.devices().getTransposition(), -1);
    EXPECT_TRUE(contains(h.device()->take(), "bend 0 " + std::to_string(MidiOutDevice::pitchBendValueOfCents(-1.27))));
}

TEST(EngineMidi, VolumeSetsSineLevelAndDefaultVelocity)
{
    struct Case
    {
        int midiVelocity;
        float volume;
        int velocity;
    };
    // The expected velocity is midiVelocity * volume * 4, capped at 127. So 100 * 1.0 * 4 = 400
    // becomes 127, 100 * 0.25 * 4 gives 100, and 40 * 0.5 * 4 gives 80. A volume of 0.25 therefore
    // leaves the velocity as set.
    const Case cases[] = {{100, 1.0f, 127}, {100, 0.25f, 100}, {127, 0.0f, 0}, {40, 0.5f, 80}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(testing::Message() << c.midiVelocity << " " << c.volume);
        MidiEngine h;
        h.options().midiOutDeviceIndex = 2;
        h.options().midiVelocity = c.midiVelocity;
        h.options().midiOutInstrument = -1;
        h.options().tonePlayerInstrument = -1;
        // Set while there is no MIDI device yet, so the volume has to be stored and applied to the
        // device that openMidi creates.
        h.devices().setMasterVolume(c.volume);
        h.devices().openMidi(false);
        EXPECT_EQ(h.device()->getDefaultVelocity(), c.velocity);
        // The sine level has no factor of 4: for 100 and 0.25 it is about 0.197, while the MIDI
        // velocity stays at 100.
        const float v = c.midiVelocity / 127.0f * c.volume;
        EXPECT_FLOAT_EQ(h.devices().getSineWavePlayer()->getVolume(), std::min(1.0f, v));
        EXPECT_FLOAT_EQ(h.devices().getSecondSineWavePlayer()->getVolume(), std::min(1.0f, v));
        EXPECT_FLOAT_EQ(h.options().playbackVolume, c.volume);
    }
}

TEST(EngineMidi, InputNotesReachGroupZeroAndThePiano)
{
    MidiEngine h;
    h.options().midiOutDeviceIndex = 2;
    h.options().midiOutInstrument = 0;
    // Input indices have no synthesizer entry: 0 is none and 1 is port 0, so 2 opens port 1. For
    // the output, 2 means port 0.
    h.options().midiInDeviceIndex = 2;
    h.devices().openMidi(false);
    ASSERT_NE(h.input, nullptr);
    EXPECT_TRUE(h.input->isOpen());
    EXPECT_EQ(h.input->openedIndex, 1u);
    EXPECT_EQ(h.input->portName, "RtMidi Input");
    // Discards the calls made while opening; the log read at the end then holds just what the
    // input notes caused.
    h.device()->take();

    struct Step
    {
        std::vector<unsigned char> message;
        // The ids selected after this message, building on the steps before it, so the rows depend
        // on their order.
        std::vector<int> group0;
    };
    // The high half of the first byte is the kind (0x90 note-on, 0x80 note-off) and the low half
    // the channel, counted from 0. The note index is the MIDI note less 12, held at 0 or above: 64
    // gives 52, while 5 would give -7 and becomes 0.
    const Step steps[] = {
        {{0x90, 60, 100}, {48}},     // middle C is note index 48
        {{0x90, 64, 90}, {48, 52}},
        {{0x90, 60, 0}, {52}},        // velocity 0 ends the note
        {{0x91, 67, 100}, {52}},      // channel 2 is ignored
        {{0x80, 64, 0}, {}},          // note-off
        {{0x90, 5, 100}, {0}},        // below C0: note index 0
        {{0x90, 61}, {0}},            // too short
        {{0xB0, 120, 0}, {0}},        // a controller
    };
    // deliver must return true even for messages that are ignored: it reports that the callback
    // ran, not that a tone changed.
    for (const Step& step : steps)
    {
        // The MIDI library's thread.
        std::thread midi([&] { EXPECT_TRUE(h.input->deliver(step.message)); });
        // Joining before the selection is read makes the steps strictly sequential; the
        // overlapping case has its own test below.
        midi.join();
        std::vector<int> ids;
        for (const ToneEntry& tone : h.dispatcher().tones(nullptr, 0))
            ids.push_back(tone.id);
        EXPECT_EQ(ids, step.group0);
    }
    const std::vector<std::string> calls = h.device()->take();
    // The index goes back up by 12 on its way out, so middle C arrives as 60 and leaves as 60 on
    // channel 0.
    EXPECT_TRUE(contains(calls, "on 0 60 -1"));
    EXPECT_TRUE(contains(calls, "off 0 60"));
    EXPECT_FALSE(contains(calls, "on 0 79 -1"));
}

TEST(EngineMidi, NoMidiInputClosesThePortAndStopsTheCallback)
{
    MidiEngine h;
    h.options().midiInDeviceIndex = 1;
    h.devices().openMidi(false);
    ASSERT_TRUE(h.input && h.input->isOpen());
    EXPECT_TRUE(h.devices().isMidiInputOpen());

    h.options().midiInDeviceIndex = 0;
    h.devices().openMidi(false);
    // The engine closes the port but keeps the object, which is why h.input may still be read
    // here.
    EXPECT_FALSE(h.input->isOpen());
    EXPECT_EQ(h.input->callback, nullptr);
    // The fake counts a close only when the port was open, so this shows a real closing.
    EXPECT_GE(h.input->closes, 1);
    EXPECT_FALSE(h.devices().isMidiInputOpen());
    // A message the library would still have delivered goes nowhere.
    EXPECT_FALSE(h.input->deliver({0x90, 60, 100}));
    EXPECT_TRUE(h.dispatcher().tones(nullptr, 0).empty());
}

TEST(EngineMidi, MidiThreadAndGuiThreadKeepPlayerAndSelectionInStep)
{
    MidiEngine h;
    h.options().midiOutDeviceIndex = 2;
    h.options().midiOutInstrument = 0;
    h.options().midiInDeviceIndex = 1;
    h.devices().openMidi(false);

    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    // Use no ASSERT between here and the join: it would return from the test, and destroying a
    // thread that is still joinable terminates the program.
    std::thread midi([&] {
        unsigned char note = 40;
        while (!stop.load())
        {
            int n = h.input->deliver({0x90, note, 100}) ? 1 : 0;
            // This second note gets no note-off in the same turn. Note 47, started along with 40,
            // is released when the loop itself reaches 47, so several tones overlap while the
            // other thread works.
            n += h.input->deliver({0x90, static_cast<unsigned char>(note + 7), 100}) ? 1 : 0;
            n += h.input->deliver({0x80, note, 0}) ? 1 : 0;
            delivered += n;
            // Steps through 40 to 79 and starts over: 40 gives 40 + 41 % 40 = 41, and 79 gives 40
            // + 80 % 40 = 40.
            note = static_cast<unsigned char>(40 + (note + 1) % 40);
        }
    });
    // Until both threads have had plenty of turns.
    for (int i = 0; i < 200 || delivered.load() < 3000; ++i)
    {
        switch (i % 4)
        {
        case 0: h.devices().openMidi(false); break;
        case 1: h.devices().stopPlayingSelectedFrequencies(true); break;
        case 2: h.devices().replaySelectedFrequencies(); break;
        case 3: h.devices().deselectAllTones(); break;
        }
    }
    // Must precede the join, since the thread leaves its loop only on this flag.
    stop.store(true);
    midi.join();

    // What the piano believes sounds is exactly the dispatcher's group 0.
    const ToneList selected = h.dispatcher().tones(nullptr, 0);
    const TonePlayer::ToneGroup sounding = h.devices().getPianoPlayer().soundingTones();
    // Fatal on a mismatch, because the loop below indexes both lists with the same i.
    ASSERT_EQ(selected.size(), sounding.size());
    for (std::size_t i = 0; i < selected.size(); ++i)
        EXPECT_EQ(selected[i].id, sounding[i].id);
}

TEST(EngineMidi, ObserverPointsTheGeneratorRecorderAtTheGroupsOutput)
{
    MidiEngine h;
    auto* recorder = new ToneGeneratorRecorder(&h.options());
    // Handed over directly instead of through the maker, so it does not count in recordersMade.
    h.impl()->installAudioDevices(nullptr, recorder);
    h.options().midiOutInstrument = -1;
    h.options().tonePlayerInstrument = -1;
    h.devices().openMidi(false);

    h.dispatcher().addTone(nullptr, 0, ToneEntry(57, 57), true);
    // With both instruments at -1, group 0 sounds through the second tone output, so the recorder
    // must follow it there.
    EXPECT_EQ(recorder->getRecordedPlayer(), h.devices().getSecondToneOutputPlayer());
    h.dispatcher().addTone(nullptr, 1, ToneEntry(3, 330.0f), true);
    EXPECT_EQ(recorder->getRecordedPlayer(), h.devices().getToneOutputPlayer());
    // Group 2 has no output.
    h.dispatcher().addTone(nullptr, 2, ToneEntry(4, 220.0f), true);
    // The recorder stays with the output of the tone before, instead of being set to none.
    EXPECT_EQ(recorder->getRecordedPlayer(), h.devices().getToneOutputPlayer());

    // Every tone output records into it.
    EXPECT_EQ(h.devices().getSecondToneOutputPlayer()->getListener(), static_cast<PlayerListener*>(recorder));

    // Another recorder: the old one is no longer followed.
    h.devices().rebuildRecorder();
    // The maker returns a CountingRecorder, which does not listen to players, hence the null
    // listener below. The local recorder pointer is not read again from here on.
    EXPECT_EQ(h.recordersMade, 1);
    EXPECT_EQ(h.devices().getToneOutputPlayer()->getListener(), nullptr);
    // Has no check of its own: the tone is added to run the observer once more after the recorder
    // was replaced.
    h.dispatcher().addTone(nullptr, 0, ToneEntry(58, 58), true);
}

TEST(EngineMidi, SineGroupsSoundThroughTheirOutputs)
{
    MidiEngine h;
    h.options().midiOutInstrument = -1;
    h.options().tonePlayerInstrument = -1;
    h.devices().openMidi(false);
    h.dispatcher().addTone(nullptr, 0, ToneEntry(57, 57), true);
    // The cast holds because the player maker in MidiEngine creates nothing but CountingPlayer
    // objects.
    auto* second = static_cast<CountingPlayer*>(h.devices().getSecondToneOutputPlayer());
    auto* first = static_cast<CountingPlayer*>(h.devices().getToneOutputPlayer());
    EXPECT_GE(second->starts.load(), 1);
    // A tone in group 0 must not start the output that belongs to group 1.
    EXPECT_EQ(first->starts.load(), 0);
    EXPECT_EQ(h.devices().getSecondSineWavePlayer()->getVoices().voiceCount(), 1);
    h.dispatcher().addTone(nullptr, 1, ToneEntry(2, 660.0f), true);
    EXPECT_GE(first->starts.load(), 1);
}

TEST(EngineMidi, RecorderReplacedWhileTheMidiThreadMovesItsTap)
{
    MidiEngine h;
    // The default fake recorder has no tap to move, so the maker is replaced before
    // rebuildRecorder creates the one used here.
    h.devices().setRecorderMaker([&h]() -> RecorderBase* { return new ToneGeneratorRecorder(&h.options()); });
    h.options().midiOutInstrument = -1;
    h.options().tonePlayerInstrument = -1;
    h.options().midiInDeviceIndex = 1;
    h.devices().rebuildRecorder();
    h.devices().openMidi(false);

    std::atomic<bool> stop{false};
    std::atomic<int> delivered{0};
    std::thread midi([&] {
        while (!stop.load())
        {
            // Only the note-ons are counted, as they are what adds a tone and moves the recorder's
            // tap.
            if (h.input->deliver({0x90, 60, 100}))
                ++delivered;
            h.input->deliver({0x80, 60, 0});
        }
    });
    for (int i = 0; i < 100 || delivered.load() < 500; ++i)
    {
        // Alternates between replacing the recorder and reopening the devices, so both can overlap
        // with a note-on from the other thread.
        if (i % 2)
            h.devices().rebuildRecorder();
        else
            h.devices().openMidi(false);
    }
    stop.store(true);
    midi.join();
    // Fetched after the join and not earlier, because each rebuildRecorder puts another object in
    // its place.
    auto* recorder = dynamic_cast<ToneGeneratorRecorder*>(h.impl()->inputRecorder.get());
    ASSERT_NE(recorder, nullptr);
    h.dispatcher().addTone(nullptr, 0, ToneEntry(57, 57), true);
    EXPECT_EQ(recorder->getRecordedPlayer(), h.devices().getSecondToneOutputPlayer());
}

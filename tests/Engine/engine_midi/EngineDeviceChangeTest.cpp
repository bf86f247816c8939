// The engine's answers to device changes: a change of input device, the
// rescan after a change of the system's devices or of the audio interface,
// the MIDI reset, and the stop, deselect and replay of the selected tones.
#include "EngineMidiTestSupport.h"

#include "../devices/FakeAudioDeviceHost.h"

#include "devices/DeviceInfo.h"
#include "devices/MidiTonePlayer2.h"
#include "devices/PortAudioSession.h"
#include "devices/PianoMidiPlayer.h"
#include "engine/AppEngineStates.h"
#include "devices/DeviceChangeListener.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/MidiInputSource.h"
#include "engine/SineTonePlayer.h"
#include "generator/ToneGeneratorRecorder.h"

#include <gtest/gtest.h>

#include <vector>

using namespace engine_midi_test;

namespace
{
class DeviceLog : public DeviceChangeListener
{
public:
    void devicesChanged(bool changed, int kind) override
    {
        EXPECT_TRUE(changed);
        EXPECT_EQ(kind, 0);
        ++count;
    }
    int count = 0;
};

class ToneLog : public MidiInputSource
{
public:
    explicit ToneLog(ToneDispatcher* dispatcher) : MidiInputSource(dispatcher, nullptr) {}
    void tonesChanged(ToneSelectionOwner*, int group) override { groups.push_back(group); }
    std::vector<int> groups;
};

// Two microphones and the tone-generator pseudo input.
void addInputs(DeviceOptionsManager& options)
{
    options.inputDevices.push_back(new DeviceInfo("Mic A", 8, 1));
    options.inputDevices.push_back(new DeviceInfo("Mic B", 8, 2));
    options.inputDevices.push_back(new DeviceInfo("Tone generator", 0, 0));
    options.setInputDeviceIndex(0);
}
} // namespace

TEST(EngineDevices, ChangingTheInputDeviceRebuildsOnlyWhenThePseudoInputFlips)
{
    MidiEngine h;
    addInputs(h.options());
    h.options().midiOutDeviceIndex = 2;
    h.devices().openMidi(false);
    DeviceLog log;
    const int devicesBefore = h.devicesMade;

    // The current index: nothing at all.
    EXPECT_EQ(h.devices().changeInputDevice(0), 0);
    EXPECT_EQ(log.count, 0);

    // Microphone to microphone: listeners told, recorder and MIDI kept.
    EXPECT_EQ(h.devices().changeInputDevice(1), 1);
    EXPECT_EQ(h.options().inputDeviceName, QString("Mic B"));
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(h.recordersMade, 0);
    EXPECT_EQ(h.devicesMade, devicesBefore);

    // To the pseudo input: new recorder, MIDI device made again.
    EXPECT_EQ(h.devices().changeInputDevice(2), 2);
    EXPECT_TRUE(h.options().isGeneratorInputSelected());
    EXPECT_EQ(log.count, 2);
    EXPECT_EQ(h.recordersMade, 1);
    EXPECT_EQ(h.devicesMade, devicesBefore + 1);
    EXPECT_EQ(h.devices().getPianoPlayer().getDevice(), h.device());
    // The states use the new recorder.
    auto* recorder = static_cast<CountingRecorder*>(h.impl()->inputRecorder.get());
    EXPECT_EQ(recorder->client, static_cast<RecorderClient*>(h.impl()->getWaitingState()));

    // And back to a microphone: flips again.
    EXPECT_EQ(h.devices().changeInputDevice(0), 0);
    EXPECT_EQ(h.recordersMade, 2);
    EXPECT_EQ(h.devicesMade, devicesBefore + 2);
}

TEST(EngineDevices, RescanRebuildsPlayersAndRecorderWhenTheInterfaceChanged)
{
    FakeAudioDeviceHost host;
    host.addPortAudio("pulse", 8, 2, 2);
    host.addPortAudio("default", 8, 2, 2);
    MidiEngine h;
    h.options().setAudioApi(DeviceOptionsManager::PortAudioApi);
    h.impl()->audioInterfaceInUse = DeviceOptionsManager::PortAudioApi;
    h.devices().openMidi(false);
    DeviceLog log;
    ToneLog tones(&h.dispatcher());
    h.dispatcher().addTone(nullptr, 0, ToneEntry(57, 57), true);
    PlayerBase* toneOutput = h.devices().getToneOutputPlayer();
    const int playersBefore = h.playersMade;

    // Same interface: devices listed again, players kept, tones stopped.
    h.engine.onDeviceListChanged();
    EXPECT_EQ(log.count, 1);
    EXPECT_EQ(h.devices().getToneOutputPlayer(), toneOutput);
    EXPECT_EQ(h.playersMade, playersBefore);
    EXPECT_EQ(h.recordersMade, 0);
    EXPECT_TRUE(h.dispatcher().tones(nullptr, 0).empty());
    EXPECT_FALSE(h.impl()->pendingRescan);
    EXPECT_FALSE(h.options().getInputDevices().empty());

    // Another interface: a new tone output, file player and recorder.
    h.options().setAudioApi(DeviceOptionsManager::RtAudioApi);
    h.engine.onDeviceListChanged();
    EXPECT_EQ(h.impl()->audioInterfaceInUse, DeviceOptionsManager::RtAudioApi);
    EXPECT_EQ(h.playersMade, playersBefore + 2);
    EXPECT_EQ(h.recordersMade, 1);
    EXPECT_EQ(h.devices().getToneOutputPlayer()->getOutputSelector(), 1);
    EXPECT_EQ(h.impl()->filePlayer->getOutputSelector(), 0);
    EXPECT_EQ(h.impl()->filePlayer->getPlayerMutex(), &h.impl()->filePlaybackMutex);
    EXPECT_EQ(h.dispatcher().groupPlayer(1), &h.devices().getFirstSineTones());
    EXPECT_EQ(log.count, 2);
}

// A forced rescan ends PortAudio and starts it again. MIDI input pauses
// meanwhile (no note from its thread may open a tone output whose stream is
// going away): the port is closed before PortAudio ends and opened again,
// on the same port, once the devices are listed anew; a note then plays.
TEST(EngineDevices, MidiInputPausesDuringTheRescanAndComesBackOnItsPort)
{
    struct WatchingHost : FakeAudioDeviceHost
    {
        int terminatePortAudio() override
        {
            inputOpenAtEnd.push_back(input && input->isOpen());
            return FakeAudioDeviceHost::terminatePortAudio();
        }
        FakeMidiInput* input = nullptr;
        std::vector<bool> inputOpenAtEnd;
    } host;
    host.addPortAudio("default", 8, 2, 2);
    host.midiIn = {"Keyboard A", "Keyboard B"};
    MidiEngine h;
    h.options().setAudioApi(DeviceOptionsManager::PortAudioApi);
    h.impl()->audioInterfaceInUse = DeviceOptionsManager::PortAudioApi;
    // Lists the devices (and starts the PortAudio session a forced rescan ends).
    h.options().rescanDevices(false);
    ASSERT_TRUE(PortAudioSession::isInitialized());
    ASSERT_EQ(h.options().getMidiInDevices().size(), 3u) << "no port, then the two keyboards";
    h.options().selectMidiInDevice(2);
    h.devices().openMidi(false);
    ASSERT_NE(h.input, nullptr);
    ASSERT_TRUE(h.input->isOpen());
    host.input = h.input;
    const int opens = h.input->opens;
    const int closes = h.input->closes;
    host.inputOpenAtEnd.clear();

    h.engine.onDeviceListChanged();
    ASSERT_EQ(host.inputOpenAtEnd.size(), 1u) << "a forced rescan ends PortAudio once";
    EXPECT_FALSE(host.inputOpenAtEnd[0]) << "MIDI input still open while PortAudio ended";
    EXPECT_EQ(h.input->closes, closes + 1);
    EXPECT_EQ(h.input->opens, opens + 1);
    EXPECT_TRUE(h.input->isOpen());
    EXPECT_EQ(h.input->openedIndex, 1u);
    EXPECT_EQ(h.input->portName, AppEngineDevices::midiInputPortName);
    EXPECT_TRUE(h.input->deliver({0x90, 60, 100}));
    EXPECT_FALSE(h.dispatcher().tones(nullptr, 0).empty()) << "a note after the rescan reaches the tones";

    // Closed before the rescan, it stays closed.
    h.devices().closeMidiInput();
    h.engine.onDeviceListChanged();
    EXPECT_FALSE(h.input->isOpen());
}

TEST(EngineDevices, ResetMidiStartsAgainFromNothing)
{
    MidiEngine h;
    h.options().midiOutDeviceIndex = 2;
    h.options().midiInDeviceIndex = 1;
    h.devices().openMidi(false);
    FileSession* session = h.impl()->createFileSession(true, nullptr);
    ASSERT_NE(session, nullptr);
    ToneSelectionOwner* owner = session->getImplementation();
    h.dispatcher().selectTone(nullptr, 0, ToneEntry(50, 50), true, false);
    ASSERT_FALSE(owner->group(0).empty());
    DeviceLog log;
    const int made = h.devicesMade;

    h.engine.resetMidi();
    EXPECT_TRUE(owner->group(0).empty());
    EXPECT_TRUE(h.dispatcher().tones(nullptr, 0).empty());
    EXPECT_EQ(h.devicesMade, made + 1);
    EXPECT_EQ(log.count, 1);
    EXPECT_TRUE(h.input->isOpen());
    EXPECT_EQ(h.devices().getPianoPlayer().getDevice(), h.device());
}

TEST(EngineDevices, StopDeselectAndReplaySelectedTones)
{
    MidiEngine h;
    h.options().midiOutDeviceIndex = 2;
    h.devices().openMidi(false);
    FileSession* session = h.impl()->createFileSession(true, nullptr);
    ToneSelectionOwner* owner = session->getImplementation();
    ToneLog tones(&h.dispatcher());

    h.dispatcher().addTone(nullptr, 0, ToneEntry(48, 48), true);
    EXPECT_EQ(h.devices().getPianoPlayer().soundingTones().size(), 1u);
    tones.groups.clear();
    h.engine.stopPlayingSelectedFrequencies(true);
    EXPECT_TRUE(h.dispatcher().tones(nullptr, 0).empty());
    EXPECT_TRUE(h.devices().getPianoPlayer().soundingTones().empty());
    EXPECT_FALSE(tones.groups.empty());

    h.dispatcher().selectTone(nullptr, 0, ToneEntry(50, 50), true, false);
    h.dispatcher().selectTone(nullptr, 1, ToneEntry(7, 300.0f), true, false);
    tones.groups.clear();
    h.engine.deselectAllTones();
    for (int g = 0; g < 3; ++g)
        EXPECT_TRUE(owner->group(g).empty());
    ASSERT_FALSE(tones.groups.empty());
    EXPECT_EQ(tones.groups.back(), MidiInputSource::allGroups);

    // Replay: the dispatcher plays what the sliders hold now (none here).
    h.dispatcher().addTone(nullptr, 0, ToneEntry(60, 60), true);
    h.engine.replaySelectedFrequencies();
    EXPECT_TRUE(h.dispatcher().tones(nullptr, 0).empty());
    EXPECT_TRUE(h.devices().getMultiChannelPlayer().soundingTones().empty());
}

TEST(EngineDevices, ReplayLetsTheGeneratorRecorderFollowTheSliderOutput)
{
    MidiEngine h;
    auto* recorder = new ToneGeneratorRecorder(&h.options());
    h.impl()->installAudioDevices(nullptr, recorder);
    h.options().midiOutInstrument = -1;
    h.options().tonePlayerInstrument = -1;
    h.devices().openMidi(false);

    // No session: the slider output (tap 1).
    h.engine.replaySelectedFrequencies();
    EXPECT_EQ(recorder->getRecordedPlayer(), h.devices().getToneOutputPlayer());

    // A session without slider tones: the piano output (tap 0).
    h.impl()->createFileSession(true, nullptr);
    h.engine.replaySelectedFrequencies();
    EXPECT_EQ(recorder->getRecordedPlayer(), h.devices().getSecondToneOutputPlayer());
}

TEST(EngineDevices, ToggleRecordingSwitchesToThePseudoInputAndRemembersTheOldOne)
{
    MidiEngine h;
    addInputs(h.options());
    h.options().setInputDeviceIndex(1);
    h.devices().toggleRecording();
    EXPECT_TRUE(h.options().isGeneratorInputSelected());
    ASSERT_NE(h.impl()->getRecordingState(), nullptr);
    EXPECT_EQ(h.impl()->getRecordingState()->previousInputIndex, 1);

    // Without a pseudo input nothing happens.
    MidiEngine plain;
    plain.options().inputDevices.push_back(new DeviceInfo("Mic A", 8, 1));
    plain.devices().toggleRecording();
    EXPECT_EQ(plain.options().selectedInputIndex(), 0);
    EXPECT_EQ(plain.recordersMade, 0);
}

TEST(EngineDevices, InputFormatComesFromTheDeviceOptionsWithoutAFile)
{
    MidiEngine h;
    h.options().setInputFormat(22050, 1, 0);
    const AudioFormat format = h.engine.getInputFormat(false);
    EXPECT_EQ(format.sampleRate, 22050);
    EXPECT_EQ(format.getDeviceChannelCount(), 2);

    // The settings page's record: rate and channels taken over.
    DeviceOptionsManager record(false);
    record.setInputFormat(48000, 0, 2);
    h.engine.applyInputSettings(record);
    EXPECT_EQ(h.options().inputSampleRateHz, 48000);
    EXPECT_EQ(h.options().inputChannelFormatValue, 0);
    EXPECT_EQ(h.options().inputBitDepth, 2);
}

namespace
{
// Accepts only 44.1 kHz mono.
class Mono44Recorder : public CountingRecorder
{
public:
    bool isFormatSupported(const InputFormatRequest& request) override
    {
        return request.sampleRate == 44100 && request.channelFormat == 0;
    }
};
} // namespace

TEST(EngineDevices, AnInPlaceEditOfTheDeviceOptionsIsNegotiatedWithTheRecorder)
{
    MidiEngine h;
    h.impl()->installAudioDevices(nullptr, new Mono44Recorder);
    h.options().setInputFormat(44100, 0, 0);
    h.engine.applyInputSettings(h.options());
    ASSERT_EQ(h.options().inputSampleRateHz, 44100);

    // The settings pages write into the engine's own record: the recorder
    // does not take 96 kHz stereo, so a format it takes is chosen.
    h.options().setInputFormat(96000, 1, 0);
    h.engine.applyInputSettings(h.options());
    EXPECT_EQ(h.options().inputSampleRateHz, 44100);
    EXPECT_EQ(h.options().inputChannelFormatValue, 0);

    // Unchanged settings are stored without asking again.
    h.engine.applyInputSettings(h.options());
    EXPECT_EQ(h.options().inputSampleRateHz, 44100);
}

#pragma once
// The engine's sound outputs besides file playback, and its answers to device
// changes: two tone output streams with a sine player each, the piano and
// multi-channel MIDI tone players, the MIDI output device (soundfont
// synthesizer or an RtMidi port), the MIDI input, the transposition that
// keeps MIDI in tune with the concert pitch, the taps of the tone-generator
// recorder and the input volume control. It wires the tone dispatcher's
// groups to the players the device options ask for, rebuilds players and
// recorder when the audio interface or the input device changes, and runs
// the device rescan.
//
// Owned by AppEngineImplementation (a member built after the tone dispatcher
// and destroyed before it). Everything runs on the GUI thread except:
// - the MIDI input callback (MIDI library thread), which only calls
//   ToneDispatcher::handleMidiMessage: the dispatcher's one mutex serialises
//   it with the GUI thread, and through it every call into a tone player;
// - toneOutputInUse (the dispatcher's observer, called under the
//   dispatcher's mutex on either thread), which reads the taps and the
//   tapping recorder under tapMutex; the GUI thread changes them only under
//   that mutex.
// Before the GUI thread deletes a player or a device it detaches it from the
// dispatcher (setGroupPlayer, under the dispatcher's mutex) or from the tone
// players (setDevice, under their mutexes), so no other thread can be inside
// it. Failures of devices are logged; the engine keeps running without MIDI.
#include "audio/AudioFormat.h"
#include "engine/ToneDispatcher.h"
#include "platform/InputMixer.h"

#include <functional>
#include <memory>
#include <mutex>

class AppEngineImplementation;
class DeviceOptionsManager;
class MidiInputPort;
class MidiOutDevice;
class MidiTonePlayer2;
class PianoMidiPlayer;
class PlayerBase;
class PlayerListener;
class PortMixerVolumeControl;
class QMutex;
class RecorderBase;
class SineTonePlayer;
class ToneGeneratorRecorder;
class TonePlayer;
class TransposingTonePlayer;
class VolumeControlListener;
class WavePlayerAdapter;

class AppEngineDevices final : public ToneDispatcher::Observer
{
public:
    // Makers of the outside objects; the defaults reach the real devices
    // (createPlayer, FSMidiOutDevice / RtMidiOutDevice, RtMidiInputPort,
    // createRecorder). Headless drivers and tests hand in their own. The
    // caller of a maker owns the result.
    using PlayerMaker = std::function<PlayerBase*(QMutex* playerMutex, int outputSelector)>;
    using MidiDeviceMaker = std::function<MidiOutDevice*(bool synthesizer)>;
    using MidiInputMaker = std::function<MidiInputPort*()>;
    using RecorderMaker = std::function<RecorderBase*()>;

    static constexpr const char* midiInputPortName = "RtMidi Input";
    static constexpr int sineRate = 44100;

    explicit AppEngineDevices(AppEngineImplementation* engine);
    ~AppEngineDevices() override;
    AppEngineDevices(const AppEngineDevices&) = delete;
    AppEngineDevices& operator=(const AppEngineDevices&) = delete;

    void setPlayerMaker(PlayerMaker maker) { playerMaker = std::move(maker); }
    void setMidiDeviceMaker(MidiDeviceMaker maker) { midiDeviceMaker = std::move(maker); }
    void setMidiInputMaker(MidiInputMaker maker) { midiInputMaker = std::move(maker); }
    void setRecorderMaker(RecorderMaker maker) { recorderMaker = std::move(maker); }

    // --- MIDI -----------------------------------------------------------------------
    // Builds or keeps the MIDI output device for midiOutDevice3, configures
    // the sine players, connects the dispatcher's groups 0 and 1, detunes to
    // the concert pitch, sets listener and velocity, and opens the MIDI
    // input. A std::exception is logged as "openMidi: %s" and ends it.
    void openMidi(bool reset);
    // Stops audio and tones, resets the tone selection, drops the MIDI
    // device, tells the device listeners and opens MIDI again.
    void resetMidi();
    // Cancels the input callback and closes the port; nothing when closed.
    void closeMidiInput();
    // The tone players lose the device first, then it is deleted.
    void deleteMidiDevice();
    // Recomputes the transposition from the concert pitch and detunes the
    // MIDI device on channel 0 by the cents below a semitone.
    void applyTransposition();
    // Sine volume and MIDI default velocity from the device options' master
    // volume.
    void applyVolume();
    void setMasterVolume(float volume);

    // cents = ln(concert / 440) × 1731.2340490667873: whole semitones toward
    // zero and the remaining cents (same sign).
    static void splitDetune(double concertPitch, double standardPitch, int& semitones, double& cents);
    // min(127, lrint(velocityFactor × volume × 4 × 127 + 1e-11)).
    static int defaultVelocityOf(float velocityFactor, float volume);

    // --- players and recorder ------------------------------------------------------
    // After an audio-interface change: new file player, tone output 1 and
    // sine player 1; the dispatcher's slots and observer set again.
    void rebuildPlayers();
    // A new input recorder for the device options (the kind follows the
    // input: the tone-generator pseudo input gets the tone-generator
    // recorder), its format negotiated, every output tapped by it.
    void rebuildRecorder();
    // Every tone output, the MIDI device and the file player get the
    // recorder's PlayerListener part, or none.
    void connectRecorderListener();
    PlayerListener* recorderListener() const;

    // --- device changes -------------------------------------------------------------
    // The rescan: stops audio and tones, closes the mixer, rebuilds when the
    // audio interface changed, rescans and probes, reopens the mixer, tells
    // the listeners.
    void rescanDevices();
    void onDeviceListChanged();
    // Returns the index now selected (unchanged when it equals the current).
    int changeInputDevice(int index);
    void toggleRecording();
    // Stores the record's input format in the device options; when its rate
    // or channel count differs from the format applied last, a format the
    // recorder accepts is negotiated first (which may change the record).
    // The record may be the device options themselves.
    void applyInputSettings(DeviceOptionsManager& record);
    AudioFormat getInputFormat(bool forRecording);

    // --- selected tones -------------------------------------------------------------
    // Every session stops playing its selected frequencies and the dispatcher
    // is cleared; notify is the dispatcher's stop flag (true also stops the
    // output streams; the sources are told either way).
    void stopPlayingSelectedFrequencies(bool notify);
    // The sessions deselect their tones, playing stops without stopping the
    // streams, then the dispatcher deselects the owner's groups and tells
    // every source.
    void deselectAllTones();
    // Stops and restarts the playing of selected frequencies; the
    // tone-generator recorder follows the slider output when the active file
    // has slider tones (or no file is active), else the piano output; the
    // active file's slider tones go to the dispatcher again.
    void replaySelectedFrequencies();

    // --- input volume control -------------------------------------------------------
    // Replaces the control by a new one on the device options and opens it.
    void openInputVolumeControl(VolumeControlListener* listener, InputMixer::Opener opener = {});
    PortMixerVolumeControl* getInputVolumeControl() const { return inputVolumeControl.get(); }

    // --- shut-down ------------------------------------------------------------------
    // Stops both tone outputs, closes the MIDI input and drops the MIDI
    // device; the tone players keep no device.
    void shutdown();

    // ToneDispatcher::Observer (GUI or MIDI input thread).
    void toneOutputInUse(int group) override;

    // --- accessors ------------------------------------------------------------------
    MidiOutDevice* getMidiOutDevice() const { return midiDevice.get(); }
    bool isMidiDeviceSynthesizer() const { return midiDevice && midiDeviceIsSynthesizer; }
    bool isMidiInputOpen() const;
    WavePlayerAdapter* getSineWavePlayer() const { return sinePlayer1.get(); }
    WavePlayerAdapter* getSecondSineWavePlayer() const { return sinePlayer2.get(); }
    PlayerBase* getToneOutputPlayer() const { return toneOutput1.get(); }
    PlayerBase* getSecondToneOutputPlayer() const { return toneOutput2.get(); }
    PianoMidiPlayer& getPianoPlayer() const { return *pianoPlayer; }
    MidiTonePlayer2& getMultiChannelPlayer() const { return *multiChannelPlayer; }
    // The player the dispatcher hands group 0 to when the piano plays it.
    TonePlayer* getPianoGroupPlayer() const;
    SineTonePlayer& getFirstSineTones() const { return *sineTones1; }
    SineTonePlayer& getSecondSineTones() const { return *sineTones2; }
    int getTransposition() const { return transposition; }
    // The output the tone-generator recorder records for group 0 or 1.
    PlayerBase* getTap(int group) const;

private:
    static void onMidiMessage(const unsigned char* bytes, std::size_t length, void* userData);

    void openMidiOutput();
    void openMidiInput();
    void ensureFirstToneOutput();
    void deleteFirstToneOutput();
    void deleteSecondToneOutput();
    void setTaps(PlayerBase* tap0, PlayerBase* tap1);
    void updateTappingRecorder();
    PlayerBase* makePlayer(QMutex* mutex, int outputSelector);
    ToneGeneratorRecorder* generatorRecorder() const;

    AppEngineImplementation* engine;
    PlayerMaker playerMaker;
    MidiDeviceMaker midiDeviceMaker;
    MidiInputMaker midiInputMaker;
    RecorderMaker recorderMaker;

    std::unique_ptr<PianoMidiPlayer> pianoPlayer;
    std::unique_ptr<TransposingTonePlayer> transposedPiano;
    std::unique_ptr<MidiTonePlayer2> multiChannelPlayer;
    std::unique_ptr<SineTonePlayer> sineTones1;
    std::unique_ptr<SineTonePlayer> sineTones2;

    std::unique_ptr<PlayerBase> toneOutput1;
    std::unique_ptr<WavePlayerAdapter> sinePlayer1;
    std::unique_ptr<PlayerBase> toneOutput2;
    std::unique_ptr<WavePlayerAdapter> sinePlayer2;

    std::unique_ptr<MidiOutDevice> midiDevice;
    bool midiDeviceIsSynthesizer = false;
    std::unique_ptr<MidiInputPort> midiInput;
    int transposition = 0;

    mutable std::mutex tapMutex;
    PlayerBase* taps[2] = {nullptr, nullptr};
    ToneGeneratorRecorder* tappingRecorder = nullptr;

    std::unique_ptr<PortMixerVolumeControl> inputVolumeControl;

    // The input rate and channel count last negotiated with the recorder or
    // committed; 0 before the first. The settings pages edit the engine's
    // own record, so a change shows only against these.
    int appliedInputRate = 0;
    int appliedInputChannels = 0;
};

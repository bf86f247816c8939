#pragma once
// FSMidiOutDevice: the built-in General MIDI soundfont synthesizer as a MIDI
// output. FluidSynth renders through FluidSynthPortAudioDriver, the source of
// an ordinary output player on the main output device.
//
// Owned by the engine; opened once after creation (the port is not used),
// closed on shut-down and by the destructor. A missing or unloadable sound
// font is logged at level Error and leaves the device closed; every note,
// program and bend call then does nothing. Note calls come from the GUI and
// the MIDI input thread and may meet open or close on the GUI thread: one
// mutex guards the synthesizer record, so no call reaches a deleted
// synthesizer. Rendering runs on the audio thread under the driver's mutex.
#include "devices/FluidSynthPortAudioDriver.h"
#include "devices/MidiOutDevice.h"

#include <QString>

#include <fluidsynth/types.h>

#include <functional>
#include <memory>
#include <mutex>

class DeviceOptionsManager;
class PlayerBase;
class QMutex;

class FSMidiOutDevice : public MidiOutDevice
{
public:
    // Makes the output player that renders the driver, given the driver's
    // mutex as the player mutex. The device owns the result.
    using PlayerMaker = std::function<PlayerBase*(QMutex* playerMutex)>;

    // The player is made with createPlayer on the main output (selector 0);
    // the output latency is the generator latency of the options.
    explicit FSMidiOutDevice(DeviceOptionsManager* deviceOptions);
    FSMidiOutDevice(int latencyMs, PlayerMaker makePlayer);
    ~FSMidiOutDevice() override;

    unsigned isAvailable() override { return 1; }
    void open(unsigned port) override;
    // Releases whatever an open made (synthesizer, settings, running player);
    // nothing when nothing was made.
    void close() override;
    void setPlayerListener(PlayerListener* listener) override;
    void programChange(int channel, int program) override;
    void noteOn(int channel, int note, int velocity) override;
    void noteOff(int channel, int note) override;
    void allNotesOff(int channel) override;
    void pitchBend(int channel, int value) override;

    bool isSoundFontLoaded() const;
    FluidSynthPortAudioDriver& getDriver() { return driver; }
    // The synthesizer's output stream (the tone-generator recorder taps it).
    PlayerBase* getPlayer() { return player.get(); }
    PlayerBase* getOutputStream() override { return player.get(); }

    // Class-wide: the sound-font file the next open loads.
    static void setSoundFontPath(const QString& path);
    static QString soundFontPath();
    // Sets the path to <dataFolder>/SoundFont/<file name> and logs it.
    static void useSoundFontInDataFolder(const QString& dataFolder);
    static QString soundFontFileName();
    // SHA-256 of the sound-font file a download must match, 64 lower-case hex
    // digits; empty while no verified copy is known.
    static QString soundFontDigest();

private:
    // Withdraws the synthesizer, stops the player and frees what open made;
    // the caller holds synthMutex.
    void releaseSynthesizer();

    struct SynthRecord
    {
        int soundFontId = -1;
        fluid_settings_t* settings = nullptr;
        fluid_synth_t* synth = nullptr;
        int resetOnClose = 0;
    };

    mutable std::mutex synthMutex;
    SynthRecord record;
    FluidSynthPortAudioDriver driver;
    std::unique_ptr<PlayerBase> player;
};

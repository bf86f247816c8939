/*
 * Runs the tone outputs, the MIDI devices and the replacement of players and recorder for the
 * engine. openMidi gives the two groups of the ToneDispatcher their players, according to the
 * instruments chosen in the device options, and records in taps which output stream belongs to
 * which group. When a group starts to use its output, toneOutputInUse hands that stream to the
 * generator recorder; tapMutex guards the taps and the recorder pointer for this. Before anything
 * is deleted it is first detached from the dispatcher, the taps and its listeners. A device rescan
 * closes the streams first, then renews the device lists, and replaces players or recorder where
 * the selection needs it.
 */
#include "engine/AppEngineDevices.h"

#include "analysis/FrequencyConverter.h"
#include "devices/AudioStreamFactories.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/FSMidiOutDevice.h"
#include "devices/MidiTonePlayer2.h"
#include "devices/PianoMidiPlayer.h"
#include "devices/PlayerBase.h"
#include "devices/PlayerListener.h"
#include "devices/RecorderBase.h"
#include "devices/RecordingDestination.h"
#include "devices/RtMidiOutDevice.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineState.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/FileSessionOperations.h"
#include "engine/MidiInputPort.h"
#include "engine/RtMidiInputPort.h"
#include "engine/SineTonePlayer.h"
#include "engine/TransposingTonePlayer.h"
#include "foundation/Log.h"
#include "generator/ToneGeneratorRecorder.h"
#include "generator/WavePlayerAdapter.h"
#include "devices/PortMixerInputVolumeControl.h"
#include "sliders/SliderData.h"

#include <QMutex>

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{

// Stops a player and takes its source and listener away before it goes.
void retirePlayer(std::unique_ptr<PlayerBase>& player)
{
    if (!player)
        return;
    // The reason comes before the stop, because the listener is still attached while stopPlayback
    // runs. Only then is the listener removed and the player deleted.
    player->setStopReason(PlayerBase::silentStopReason);
    player->stopPlayback(true);
    player->setListener(nullptr);
    player.reset();
}
} // namespace

AppEngineDevices::AppEngineDevices(AppEngineImplementation* owner)
    : engine(owner),
      pianoPlayer(std::make_unique<PianoMidiPlayer>(nullptr)),
      multiChannelPlayer(std::make_unique<MidiTonePlayer2>(nullptr)),
      sineTones1(std::make_unique<SineTonePlayer>()),
      sineTones2(std::make_unique<SineTonePlayer>())
{
    // Built on the piano player itself, so pianoPlayer has to exist first and must stay the same
    // object while this wrapper is in use. Instruments and devices are set on pianoPlayer, while
    // the dispatcher is given the wrapper.
    transposedPiano = std::make_unique<TransposingTonePlayer>(*pianoPlayer);
    // From here on the dispatcher can call toneOutputInUse; the destructor takes the observer away
    // again.
    engine->toneDispatcher.setObserver(this);
}

AppEngineDevices::~AppEngineDevices()
{
    // MIDI input goes first, because its callback calls into the dispatcher. The dispatcher then
    // drops its pointers to this object and to the players, and only after that are the outputs
    // deleted.
    closeMidiInput();
    ToneDispatcher& dispatcher = engine->toneDispatcher;
    dispatcher.setObserver(nullptr);
    dispatcher.clearGroupPlayers();
    {
        // The taps point into the outputs deleted below, so they are cleared while the outputs
        // still exist.
        std::lock_guard<std::mutex> lock(tapMutex);
        taps[0] = taps[1] = nullptr;
        tappingRecorder = nullptr;
    }
    inputVolumeControl.reset();
    deleteMidiDevice();
    deleteSecondToneOutput();
    deleteFirstToneOutput();
}

// --- small helpers ----------------------------------------------------------------------

PlayerBase* AppEngineDevices::makePlayer(QMutex* mutex, int outputSelector)
{
    // A maker that has been set replaces the normal factory. Either way the caller owns the
    // returned pointer. The calls here pass selector 1 for tone outputs and 0 for the file player.
    if (playerMaker)
        return playerMaker(mutex, outputSelector);
    return createPlayer(&engine->deviceOptions, mutex, outputSelector);
}

ToneGeneratorRecorder* AppEngineDevices::generatorRecorder() const
{
    // Null when there is no recorder or when it is of another kind, so the result also serves as
    // the test for which kind of recorder is installed.
    return dynamic_cast<ToneGeneratorRecorder*>(engine->inputRecorder.get());
}

PlayerListener* AppEngineDevices::recorderListener() const
{
    // Null if the recorder is missing or does not listen to players. Passing that null to
    // setListener leaves the player without a listener, so callers need no separate case.
    return dynamic_cast<PlayerListener*>(engine->inputRecorder.get());
}

void AppEngineDevices::setTaps(PlayerBase* tap0, PlayerBase* tap1)
{
    // Both entries change under one lock, so a reader never sees the new tap of one group beside
    // the old tap of the other.
    std::lock_guard<std::mutex> lock(tapMutex);
    taps[0] = tap0;
    taps[1] = tap1;
}

void AppEngineDevices::updateTappingRecorder()
{
    // The lookup is done before the lock is taken; the lock covers only the pointer that
    // toneOutputInUse reads.
    ToneGeneratorRecorder* recorder = generatorRecorder();
    std::lock_guard<std::mutex> lock(tapMutex);
    tappingRecorder = recorder;
}

PlayerBase* AppEngineDevices::getTap(int group) const
{
    if (group < 0 || group > 1)
        return nullptr;
    std::lock_guard<std::mutex> lock(tapMutex);
    return taps[group];
}

TonePlayer* AppEngineDevices::getPianoGroupPlayer() const
{
    return transposedPiano.get();
}

bool AppEngineDevices::isMidiInputOpen() const
{
    return midiInput && midiInput->isOpen();
}

void AppEngineDevices::ensureFirstToneOutput()
{
    // Creates only what is missing, so repeated calls are harmless. The stream and its adapter
    // share one mutex, and the adapter keeps using the stream, which therefore has to be made
    // first.
    if (!toneOutput1)
        toneOutput1.reset(makePlayer(&engine->toneOutputMutex, 1));
    if (!sinePlayer1)
    {
        sinePlayer1 = std::make_unique<WavePlayerAdapter>(toneOutput1.get(), &engine->toneOutputMutex, sineRate);
        sineTones1->setAdapter(sinePlayer1.get());
    }
}

void AppEngineDevices::deleteFirstToneOutput()
{
    // Undone in the reverse order of building: the tone player lets go of the adapter, the adapter
    // goes, and the stream it wrote to goes last.
    sineTones1->setAdapter(nullptr);
    sinePlayer1.reset();
    retirePlayer(toneOutput1);
}

void AppEngineDevices::deleteSecondToneOutput()
{
    // The dispatcher must no longer use sineTones2 when this runs, or a tone could start on a
    // player without an adapter.
    sineTones2->setAdapter(nullptr);
    sinePlayer2.reset();
    retirePlayer(toneOutput2);
}

// --- MIDI -------------------------------------------------------------------------------

void AppEngineDevices::deleteMidiDevice()
{
    // The players' mutexes make a call in flight on the MIDI thread finish
    // before the device goes.
    pianoPlayer->setDevice(nullptr);
    multiChannelPlayer->setDevice(nullptr);
    // The device is cut off from the recorder before it is deleted, so it cannot report to the
    // recorder while it goes.
    if (midiDevice)
        midiDevice->setPlayerListener(nullptr);
    midiDevice.reset();
    midiDeviceIsSynthesizer = false;
}

void AppEngineDevices::openMidiOutput()
{
    // Below 1 means no MIDI output, 1 is the built-in synthesizer, and from 2 on the value is a
    // port number plus 2. A value of 4 therefore opens port 2.
    const int index = engine->deviceOptions.midiOutDeviceIndex;
    if (index < 1)
    {
        deleteMidiDevice();
        return;
    }
    const bool synthesizer = index == 1;
    // The device object is kept as long as its kind fits. Going from 2 to 3 only opens another
    // port on the same object, whereas going from 1 to 3 deletes the synthesizer and makes a port
    // device.
    if (!midiDevice || midiDeviceIsSynthesizer != synthesizer)
    {
        deleteMidiDevice();
        MidiOutDevice* made = nullptr;
        if (midiDeviceMaker)
            made = midiDeviceMaker(synthesizer);
        else if (synthesizer)
            made = new FSMidiOutDevice(&engine->deviceOptions);
        else
            made = new RtMidiOutDevice();
        midiDevice.reset(made);
        // Stays false when the maker returned null, so the flag never claims a synthesizer that
        // does not exist.
        midiDeviceIsSynthesizer = synthesizer && midiDevice;
    }
    // Done on every call, also when the device was kept, and before it is opened. A null device is
    // passed on as well, as in deleteMidiDevice.
    pianoPlayer->setDevice(midiDevice.get());
    multiChannelPlayer->setDevice(midiDevice.get());
    if (midiDevice && midiDevice->isAvailable() > 0)
    {
        midiDevice->open(synthesizer ? 1u : static_cast<unsigned>(index - 2));
        Logger::logMessage("Opened midiOutDevice");
    }
}

// Rebuilds the whole tone wiring from the current options. With reset the MIDI device is made anew
// even if its kind has not changed; without it openMidiOutput may keep the object. An exception is
// logged here and does not reach the caller.
void AppEngineDevices::openMidi(bool reset)
{
    try
    {
        // No message arrives while the groups are wired anew.
        closeMidiInput();
        if (reset)
            deleteMidiDevice();
        ToneDispatcher& dispatcher = engine->toneDispatcher;
        // Sounding tones end and the taps are emptied before any output changes, so the recorder
        // is not pointed at a stream that is about to be replaced.
        dispatcher.clear(true);
        setTaps(nullptr, nullptr);
        updateTappingRecorder();

        openMidiOutput();

        DeviceOptionsManager& devices = engine->deviceOptions;
        ensureFirstToneOutput();
        const int rate = devices.generatorSampleRate;
        const int latency = devices.generatorLatencyMs;
        // Two channels are possible only while the first sine output serves group 1. If it has to
        // serve group 0 it is set back to one channel below.
        sinePlayer1->setFormat(rate, latency, engine->options.playSlidersInStereo ? 2 : 1);

        // A negative instrument means that the group plays sine tones. With midiOutInstrument 0
        // and tonePlayerInstrument -1, group 0 gets the piano and group 1 the first sine output.
        // With both negative two sine outputs are needed, and with both at 0 or above neither
        // group uses one.
        const bool pianoWanted = devices.midiOutInstrument >= 0;
        const bool multiWanted = devices.tonePlayerInstrument >= 0;
        if (!pianoWanted && !multiWanted)
        {
            // The second output exists only while both groups play sines, and is kept when
            // openMidi runs again in that case. A new one gets its listener here, since
            // connectRecorderListener may have run before it existed.
            if (!sinePlayer2)
            {
                retirePlayer(toneOutput2);
                toneOutput2.reset(makePlayer(&engine->secondToneOutputMutex, 1));
                sinePlayer2 =
                    std::make_unique<WavePlayerAdapter>(toneOutput2.get(), &engine->secondToneOutputMutex, sineRate);
                sineTones2->setAdapter(sinePlayer2.get());
                if (toneOutput2)
                    toneOutput2->setListener(recorderListener());
            }
            sinePlayer2->setFormat(rate, latency, 1);
            dispatcher.setGroupPlayer(0, sineTones2.get());
            dispatcher.setGroupPlayer(1, sineTones1.get());
            // The order follows the groups and not the names: group 0 plays on the second output,
            // group 1 on the first.
            setTaps(toneOutput2.get(), toneOutput1.get());
        }
        else
        {
            // Only the synthesizer has an audio stream that can be recorded. With a port device
            // this stays null, and a group played through it has no tap.
            PlayerBase* synthesizerStream = nullptr;
            if (auto* synthesizer = dynamic_cast<FSMidiOutDevice*>(midiDevice.get()))
                synthesizerStream = synthesizer->getPlayer();
            PlayerBase* tap0 = nullptr;
            PlayerBase* tap1 = nullptr;
            if (!pianoWanted)
            {
                // Replaces the channel count set above, which may have been two.
                sinePlayer1->setFormat(rate, latency, 1);
                dispatcher.setGroupPlayer(0, sineTones1.get());
                tap0 = toneOutput1.get();
            }
            else
            {
                pianoPlayer->setInstrument(devices.midiOutInstrument);
                dispatcher.setGroupPlayer(0, transposedPiano.get());
                tap0 = synthesizerStream;
            }
            if (!multiWanted)
            {
                dispatcher.setGroupPlayer(1, sineTones1.get());
                tap1 = toneOutput1.get();
            }
            else
            {
                multiChannelPlayer->setInstrument(devices.tonePlayerInstrument);
                dispatcher.setGroupPlayer(1, multiChannelPlayer.get());
                tap1 = synthesizerStream;
            }
            // Has to come before the deletion below, because the taps may have been read since and
            // must not name the second output any more.
            setTaps(tap0, tap1);
            // Detached from the dispatcher above, so no thread is inside it.
            deleteSecondToneOutput();
        }

        // Pitch bend and default velocity are sent to the device, so both wait until
        // openMidiOutput has run. MIDI input opens last, when groups, taps and volume are all in
        // place for the first message.
        applyTransposition();
        if (midiDevice)
            midiDevice->setPlayerListener(recorderListener());
        applyVolume();
        openMidiInput();
    }
    catch (const std::exception& error)
    {
        Logger::logErrorf("openMidi: %s", error.what());
    }
}

void AppEngineDevices::openMidiInput()
{
    closeMidiInput();
    // Zero or less means no MIDI input; above that the value is the port number plus 1, so 1 opens
    // port 0.
    const int index = engine->deviceOptions.midiInDeviceIndex;
    if (index <= 0)
        return;
    if (!midiInput)
        midiInput.reset(midiInputMaker ? midiInputMaker() : new RtMidiInputPort);
    // The callback is given the dispatcher and not this object. The dispatcher therefore has to
    // exist for as long as the port is open.
    if (midiInput)
        midiInput->open(static_cast<unsigned>(index - 1), midiInputPortName, &AppEngineDevices::onMidiMessage,
                        &engine->toneDispatcher);
}

void AppEngineDevices::closeMidiInput()
{
    if (midiInput)
        midiInput->close();
}

void AppEngineDevices::onMidiMessage(const unsigned char* bytes, std::size_t length, void* userData)
{
    // The dispatcher serialises this with the GUI thread under its mutex.
    if (userData)
        static_cast<ToneDispatcher*>(userData)->handleMidiMessage(bytes, length);
}

void AppEngineDevices::splitDetune(double concertPitch, double standardPitch, int& semitones, double& cents)
{
    // Divides the distance between the two pitches into whole semitones and a rest in cents,
    // because the two parts are applied in different places: the semitones by the transposing
    // player, the rest by the pitch bend of the device.
    const AppEngineImplementation::Transposition split =
        AppEngineImplementation::transpositionFor(concertPitch, standardPitch);
    semitones = split.semitones;
    cents = split.bendCents;
}

void AppEngineDevices::applyTransposition()
{
    double cents = 0.0;
    // The converter in use is compared with the standard one. The semitones are kept in the
    // member, while the cents are only needed for the bend below.
    splitDetune(frequencyConverter().getA1Freq(), standardFrequencyConverter().getA1Freq(), transposition, cents);
    transposedPiano->setSemitones(transposition);
    if (midiDevice)
        midiDevice->pitchBendCents(0, static_cast<float>(cents));
}

int AppEngineDevices::defaultVelocityOf(float velocityFactor, float volume)
{
    // A product of 0.25 already gives full velocity, 0.25 * 4 * 127 = 127, and larger ones are cut
    // to 127. A factor of 0.2 at volume 0.5 gives 50.8 and so 51.
    const double v = static_cast<double>(velocityFactor) * static_cast<double>(volume);
    // lrint takes a tie to the even number in the default rounding mode, so 62.5 would become 62.
    // The small addend lifts it just over the tie and the result is 63.
    const long velocity = std::lrint(v * 4.0 * 127.0 + 1e-11);
    return static_cast<int>(std::clamp(velocity, 0L, 127L));
}

void AppEngineDevices::applyVolume()
{
    DeviceOptionsManager& devices = engine->deviceOptions;
    // Sine players take this product as their volume. The MIDI device gets a velocity made from
    // the same two factors, so both kinds of tone follow one setting.
    const float v = devices.midiVelocityFactor() * devices.playbackVolume;
    if (sinePlayer1)
        sinePlayer1->setVolume(v);
    if (sinePlayer2)
        sinePlayer2->setVolume(v);
    if (midiDevice)
        midiDevice->setDefaultVelocity(defaultVelocityOf(devices.midiVelocityFactor(), devices.playbackVolume));
}

void AppEngineDevices::setMasterVolume(float volume)
{
    // Stored first, because applyVolume reads the value from the device options and not from an
    // argument.
    engine->deviceOptions.playbackVolume = volume;
    if (AppEngineState* state = engine->getCurrentState())
        state->volumeChanged(volume);
    applyVolume();
}

// Silences everything, deletes the MIDI device and builds the wiring again. The listeners are told
// between the two steps, at a time when no MIDI device exists.
void AppEngineDevices::resetMidi()
{
    engine->stopAudio(true, true);
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    engine->applyToFileSessions(stopSelected);
    ToneDispatcher& dispatcher = engine->toneDispatcher;
    dispatcher.clear(true);
    // The owner of the selected tones drops its groups too, so the tones that were just stopped
    // are not left selected there. There may be no owner.
    if (ToneSelectionOwner* owner = dispatcher.getOwner())
        owner->clearAllGroups();
    deleteMidiDevice();
    engine->deviceChangeListeners.notify([](DeviceChangeListener* listener) { listener->devicesChanged(true, 0); });
    // False is enough to get a new device, since the old one was deleted above.
    openMidi(false);
}

// --- players and recorder ---------------------------------------------------------------

void AppEngineDevices::rebuildPlayers()
{
    ToneDispatcher& dispatcher = engine->toneDispatcher;
    // Out of the dispatcher before anything it calls is deleted.
    dispatcher.clearGroupPlayers();
    // The first tone output is deleted on the next line, so no tap may name it any longer.
    setTaps(nullptr, nullptr);
    deleteFirstToneOutput();
    toneOutput1.reset(makePlayer(&engine->toneOutputMutex, 1));
    dispatcher.setGroupPlayer(0, transposedPiano.get());
    // The adapter is made for the new stream; the old adapter went with the old stream and could
    // not be used again. It starts at sineRate until openMidi sets the rate from the options.
    sinePlayer1 = std::make_unique<WavePlayerAdapter>(toneOutput1.get(), &engine->toneOutputMutex, sineRate);
    sineTones1->setAdapter(sinePlayer1.get());
    dispatcher.setGroupPlayer(1, sineTones1.get());
    dispatcher.setObserver(this);
    // Only a file player is handed over here. The recorder is left to rebuildRecorder, which makes
    // the same call with the other argument.
    engine->installAudioDevices(makePlayer(&engine->filePlaybackMutex, 0), nullptr);
}

// Points the sources that report to the recorder at the one now installed. With no recorder, or
// one that does not listen, they are all set to null, so none keeps the address of a deleted
// recorder.
void AppEngineDevices::connectRecorderListener()
{
    PlayerListener* listener = recorderListener();
    if (toneOutput1)
        toneOutput1->setListener(listener);
    if (toneOutput2)
        toneOutput2->setListener(listener);
    if (midiDevice)
        midiDevice->setPlayerListener(listener);
    if (engine->filePlayer)
        engine->filePlayer->setListener(listener);
}

void AppEngineDevices::rebuildRecorder()
{
    // Nothing may hand output to a recorder that is about to go.
    {
        std::lock_guard<std::mutex> lock(tapMutex);
        tappingRecorder = nullptr;
    }
    if (toneOutput1)
        toneOutput1->setListener(nullptr);
    if (toneOutput2)
        toneOutput2->setListener(nullptr);
    if (midiDevice)
        midiDevice->setPlayerListener(nullptr);
    if (engine->filePlayer)
        engine->filePlayer->setListener(nullptr);
    // Recording is switched off before the recorder is destroyed, and the old one is gone before
    // the next is made, so the two never exist side by side.
    if (engine->inputRecorder)
        engine->inputRecorder->setRecording(false);
    engine->inputRecorder.reset();
    RecorderBase* recorder =
        recorderMaker ? recorderMaker() : createRecorder(&engine->deviceOptions, nullptr);
    if (recorder)
    {
        // The format is settled before the engine receives the recorder. The rate and channel
        // count that result are remembered, so that applyInputSettings can tell whether a later
        // request changes them.
        engine->deviceOptions.negotiateInputFormat(recorder);
        appliedInputRate = engine->deviceOptions.inputSampleRateHz;
        appliedInputChannels = engine->deviceOptions.inputChannelCount();
        engine->installAudioDevices(nullptr, recorder);
    }
    // Runs even if no recorder was made: the tap pointer and the listeners are then null and the
    // engine goes on without input.
    updateTappingRecorder();
    connectRecorderListener();
}

// --- device changes ---------------------------------------------------------------------

void AppEngineDevices::rescanDevices()
{
    Logger::logMessage("rescannning devices");
    engine->pendingRescan = false;
    engine->stopAudio(false, false);
    // stopAudio may have run a pending rescan itself; this one goes on.
    engine->pendingRescan = false;
    // The sessions are told to stop playing their selected tones before the dispatcher is cleared,
    // so they do not regard those tones as still sounding.
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    engine->applyToFileSessions(stopSelected);
    engine->toneDispatcher.clear(true);
    // Closed before the device lists are renewed and initialised again afterwards, so that the
    // control refers to the device then selected.
    if (inputVolumeControl)
        inputVolumeControl->closeMixer();
    // PortAudio ends and starts again below, and it frees every stream as it
    // ends: each one is closed first. MIDI input pauses, so that no note
    // from its thread opens a tone output meanwhile; the synthesizer's
    // output closes and comes back afterwards.
    const bool midiInputWasOpen = isMidiInputOpen();
    closeMidiInput();
    // Remembered before the loop stops it, since afterwards it could not be told whether the
    // synthesizer had been playing.
    PlayerBase* synthesizerOutput = midiDevice ? midiDevice->getOutputStream() : nullptr;
    const bool synthesizerWasPlaying = synthesizerOutput && synthesizerOutput->isPlaying(true);
    for (PlayerBase* output : {toneOutput1.get(), toneOutput2.get(), synthesizerOutput, engine->filePlayer.get()})
    {
        if (!output)
            continue;
        output->setStopReason(PlayerBase::silentStopReason);
        output->stopPlayback(true);
    }
    if (engine->inputRecorder)
        engine->inputRecorder->setRecording(false);
    DeviceOptionsManager& devices = engine->deviceOptions;
    // A change of audio interface needs other player and recorder objects, not just reopened
    // streams. This is done only now, when the old streams have been stopped.
    if (devices.getAudioApi() != engine->audioInterfaceInUse)
    {
        engine->audioInterfaceInUse = devices.getAudioApi();
        rebuildPlayers();
        rebuildRecorder();
    }
    // Cleared so that a missing input device can be reported again for the new device lists.
    noInputDeviceReported.store(false);
    devices.rescanDevices(true);
    // The selection may have moved between a device and the pseudo input
    // (a device came back or went): the recorder is of the kind it needs.
    if (engine->inputRecorder && devices.isGeneratorInputSelected() != (generatorRecorder() != nullptr))
        rebuildRecorder();
    // Comes after the rescan and after a possible change of recorder, so that the formats are
    // asked of the recorder and the device now in use.
    if (engine->inputRecorder)
        devices.probeInputFormats(engine->inputRecorder.get());
    if (inputVolumeControl)
        inputVolumeControl->MixerInit();
    // Only the synthesizer's output is reopened here: the tone outputs, the
    // file player and the recorder open their streams again when they next
    // start.
    if (synthesizerWasPlaying && midiDevice && midiDevice->getOutputStream() == synthesizerOutput)
    {
        // The loop above left the silent stop reason in place; it is set back to 0 before the
        // stream starts. The test above makes sure the device still has the same stream, so the
        // old pointer is not used for another one.
        synthesizerOutput->setStopReason(0);
        synthesizerOutput->startPlayback();
    }
    if (midiInputWasOpen)
        openMidiInput();
    engine->deviceChangeListeners.notify([](DeviceChangeListener* listener) { listener->devicesChanged(true, 0); });
    // The level meter's stream was closed above: it opens on the new lists.
    if (engine->getCurrentState() == engine->getWaitingState())
        engine->getWaitingState()->resumeInputMonitoring();
}

void AppEngineDevices::onDeviceListChanged()
{
    Logger::logf(Logger::Message, "Device Change: Number of audio devices has changed. ScanPaDeviceList returned %d",
                 -2);
    rescanDevices();
}

int AppEngineDevices::changeInputDevice(int index)
{
    DeviceOptionsManager& devices = engine->deviceOptions;
    // Choosing the selected input again returns at once, without stopping audio or telling
    // listeners.
    if (index == devices.selectedInputIndex())
        return index;
    // Read before stopAudio, which may make another state current. Its activity is started again
    // at the end, on the new device.
    AppEngineState* remembered = engine->getCurrentState();
    engine->stopAudio(false, true);
    const bool wasGenerator = devices.isGeneratorInputSelected();
    const QString oldName = devices.selectedInputName();
    devices.setInputDeviceIndex(index);
    const QString newName = devices.selectedInputName();
    const bool isGenerator = devices.isGeneratorInputSelected();
    Logger::logf(Logger::Message, "Changing input device from '%s' to '%s'", oldName.toUtf8().constData(),
                 newName.toUtf8().constData());
    // The generator input and real devices need different kinds of recorder. Only a change between
    // the two rebuilds the recorder and the MIDI wiring; going from one real device to another
    // keeps the recorder object.
    const bool flipped = wasGenerator != isGenerator;
    if (flipped)
    {
        // Deleted ahead of the recorder it reports to, and made again by openMidi below once the
        // listeners have been told.
        deleteMidiDevice();
        rebuildRecorder();
    }
    if (engine->inputRecorder)
    {
        // Probing comes first, so that the format is negotiated with what the new device was found
        // to support.
        devices.probeInputFormats(engine->inputRecorder.get());
        devices.negotiateInputFormat(engine->inputRecorder.get());
    }
    if (inputVolumeControl)
    {
        // The mixer belongs to the former input, so it is closed and then initialised for the one
        // selected now.
        inputVolumeControl->closeMixer();
        inputVolumeControl->MixerInit();
    }
    engine->deviceChangeListeners.notify([](DeviceChangeListener* listener) { listener->devicesChanged(true, 0); });
    if (flipped)
        openMidi(false);
    if (remembered)
        remembered->restartActivity();
    // Read back from the options and not taken from the argument, so the caller learns which input
    // is really selected.
    return devices.selectedInputIndex();
}

void AppEngineDevices::toggleRecording()
{
    // While input is active the call only stops it. Otherwise it switches to the generator input
    // and starts to record from it.
    AppEngineState* state = engine->getCurrentState();
    if (state && state->inputActive())
    {
        engine->stopAudio(true, true);
        return;
    }
    DeviceOptionsManager& devices = engine->deviceOptions;
    // Negative when the list has no generator input; in that case neither the selected device nor
    // the state changes.
    const int generator = devices.generatorInputIndex();
    if (generator < 0)
        return;
    // Read before the switch and stored in the recording state after the start, so that this state
    // knows which input was selected before. If the generator was already selected, both indexes
    // are the same.
    const int previous = devices.selectedInputIndex();
    changeInputDevice(generator);
    engine->startRecording();
    if (AppEngineStates::Recording* recording = engine->getRecordingState())
        recording->previousInputIndex = previous;
}

// Takes over the input format from an edited set of options. Negotiation may change that set in
// place, which is why it comes before the values are copied and why the caller sees the result in
// its own object.
void AppEngineDevices::applyInputSettings(DeviceOptionsManager& record)
{
    DeviceOptionsManager& devices = engine->deviceOptions;
    // Only a new rate or channel count is negotiated. With 44100 Hz and 2 channels applied, a
    // request for 48000 Hz goes to the recorder, while one that changes only the bit depth is
    // copied as it is.
    if ((record.inputSampleRateHz != appliedInputRate || record.inputChannelCount() != appliedInputChannels) &&
        engine->inputRecorder)
        record.negotiateInputFormat(engine->inputRecorder.get());
    devices.setInputFormat(record.inputSampleRateHz, record.inputChannelFormatValue, record.inputBitDepth);
    appliedInputRate = devices.inputSampleRateHz;
    appliedInputChannels = devices.inputChannelCount();
}

AudioFormat AppEngineDevices::getInputFormat(bool forRecording)
{
    // For recording, the session that a take would go into counts, which need not be the active
    // one. A session that holds no frames yet sets no format, and the engine's current input
    // format is used.
    FileSession* session = forRecording ? engine->findRecordingCandidate() : engine->getActiveSession();
    if (session && session->getFrameCount() > 0)
    {
        if (RecordingDestination* file = session->getRecordingDestination())
        {
            // The file's own format, with the channel view the user chose for
            // it (left only, right only, ...), not one rebuilt from its rate
            // and channel count.
            if (const AudioFormat* own = file->getAudioFormat())
                return *own;
            int rate = 0;
            int channels = 0;
            int bitDepth = 0;
            if (file->getFormatType(rate, channels, bitDepth))
            {
                AudioFormat format;
                // Used only when the file gives bare numbers and no format object. The channel
                // view is then 0 for one channel and 1 for more.
                format.set(rate, bitDepth, channels, channels == 1 ? 0 : 1);
                return format;
            }
        }
    }
    return engine->currentInputFormat();
}

// --- selected tones ---------------------------------------------------------------------

void AppEngineDevices::stopPlayingSelectedFrequencies(bool notify)
{
    // The sessions are switched off before the dispatcher is cleared. The flag affects only the
    // dispatcher's notice, not the sessions.
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    engine->applyToFileSessions(stopSelected);
    engine->toneDispatcher.clear(notify);
}

void AppEngineDevices::deselectAllTones()
{
    FileSessionOperations::DeselectAllTones deselect;
    engine->applyToFileSessions(deselect);
    // Stops without a notice; the call below then removes the selection from the dispatcher
    // itself.
    stopPlayingSelectedFrequencies(false);
    engine->toneDispatcher.deselectAllTones(true);
}

void AppEngineDevices::replaySelectedFrequencies()
{
    // Switches the selected tones off everywhere, clears the dispatcher and switches them on
    // again, so that they start afresh from the present selection and do not mix with tones still
    // sounding.
    FileSessionOperations::SetPlaySelectedFrequencies stopSelected(false);
    engine->applyToFileSessions(stopSelected);
    ToneDispatcher& dispatcher = engine->toneDispatcher;
    dispatcher.clear(false);
    FileSessionOperations::SetPlaySelectedFrequencies startSelected(true);
    engine->applyToFileSessions(startSelected);

    FileSession* active = engine->getActiveSession();
    FileSessionImplementation* owner = active ? active->getImplementation() : nullptr;
    if (owner)
    {
        // The sliders' tones as they are now, taken over by the dispatcher.
        ToneList& sliderTones = owner->group(1);
        // Emptied before collecting, so tones from an earlier selection cannot remain. Without
        // slider data the list stays empty, and the recorder choice below sees that.
        sliderTones.clear();
        if (SliderData* sliders = active->getSliderData())
            sliders->collectTones(1, sliderTones);
    }
    if (ToneGeneratorRecorder* recorder = generatorRecorder())
    {
        // Decides which stream the generator recorder takes: group 1 when the sliders have tones,
        // else group 0. With no active session it falls to group 1.
        const bool sliderTonesPlay = !owner || !owner->group(1).empty();
        recorder->setRecordedPlayer(getTap(sliderTonesPlay ? 1 : 0));
    }
    // Only when the active session owns the dispatcher's tones. Otherwise the groups belong to
    // another owner, whose tones must not be replaced.
    if (owner && dispatcher.getOwner() == owner)
        dispatcher.setGroupTones(nullptr, 1, owner);
    dispatcher.notifyGroupsChanged(nullptr);
}

// --- input volume control ---------------------------------------------------------------

void AppEngineDevices::openInputVolumeControl(VolumeControlListener* listener, InputMixer::Opener opener)
{
    // The former control is destroyed before the next is created, so the two never hold the mixer
    // together. create may return null, and the engine then has no volume control.
    inputVolumeControl.reset();
    inputVolumeControl = PortMixerInputVolumeControl::create(&engine->deviceOptions, true, listener, std::move(opener));
    if (inputVolumeControl)
        inputVolumeControl->MixerInit();
}

// --- shut-down --------------------------------------------------------------------------

void AppEngineDevices::shutdown()
{
    // MIDI input is closed first, so no note can start an output that is being stopped. The tone
    // outputs are only stopped here; the destructor deletes them.
    closeMidiInput();
    if (toneOutput1)
        toneOutput1->stopPlayback(true);
    if (toneOutput2)
        toneOutput2->stopPlayback(true);
    deleteMidiDevice();
}

// --- observer ---------------------------------------------------------------------------

void AppEngineDevices::toneOutputInUse(int group)
{
    if (group < 0 || group > 1)
        return;
    // The lock is held through the call to the recorder. rebuildRecorder clears tappingRecorder
    // under the same mutex before it deletes the recorder, so the recorder cannot go while it is
    // being used here. An empty tap is passed on as null.
    std::lock_guard<std::mutex> lock(tapMutex);
    if (tappingRecorder)
        tappingRecorder->setRecordedPlayer(taps[group]);
}

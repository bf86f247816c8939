#include "devices/FSMidiOutDevice.h"

#include "devices/AudioStreamFactories.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerBase.h"
#include "foundation/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QMutexLocker>

#include <fluidsynth.h>

namespace
{
QString& soundFontPathStore()
{
    static QString path;
    return path;
}

std::mutex& soundFontPathMutex()
{
    static std::mutex mutex;
    return mutex;
}

// FluidSynth's own messages go to the log instead of standard error: its
// errors and warnings as warnings (the device logs the failure itself), its
// information and debugging at the debug level.
void logFluidMessage(int level, const char* message, void*)
{
    const int ours = level <= FLUID_WARN ? Logger::Warning : Logger::Debug;
    Logger::logf(ours, "FluidSynth: %s", message ? message : "");
}

void routeFluidLog()
{
    static std::once_flag once;
    std::call_once(once, [] {
        for (int level : {FLUID_PANIC, FLUID_ERR, FLUID_WARN, FLUID_INFO, FLUID_DBG})
            fluid_set_log_function(level, &logFluidMessage, nullptr);
    });
}

int latencyOf(const DeviceOptionsManager* options)
{
    return options ? options->generatorLatencyMs : 80;
}
}

FSMidiOutDevice::FSMidiOutDevice(DeviceOptionsManager* deviceOptions)
    : FSMidiOutDevice(latencyOf(deviceOptions),
                      [deviceOptions](QMutex* mutex) { return createPlayer(deviceOptions, mutex, 0); })
{
}

FSMidiOutDevice::FSMidiOutDevice(int latencyMs, PlayerMaker makePlayer) : driver(latencyMs)
{
    routeFluidLog();
    if (makePlayer)
        player.reset(makePlayer(driver.getMutex()));
    if (player)
        player->setSource(&driver);
}

FSMidiOutDevice::~FSMidiOutDevice()
{
    close();
    player.reset();
}

void FSMidiOutDevice::open(unsigned)
{
    const QString path = soundFontPath();
    if (path.isEmpty() || !QFileInfo(path).isFile()) {
        Logger::logErrorf("Cannot open sound font file '%s'. MIDI and piano playback unavailable.",
                          path.toUtf8().constData());
        return;
    }
    if (player && !player->hasOutputDevice()) {
        // Said once to the user by the engine's start-up; the synthesizer
        // would only render into nothing.
        Logger::logError("There is no playback device. MIDI and piano playback unavailable.");
        return;
    }
    Logger::logMessage(QStringLiteral("Opening sound font '%1'").arg(path));

    {
        std::lock_guard<std::mutex> lock(synthMutex);
        if (openFlag || record.synth)
            return;

        record.settings = new_fluid_settings();
        record.synth = record.settings ? new_fluid_synth(record.settings) : nullptr;
        if (!record.synth) {
            Logger::logError("new_fluid_synth returned no synthesizer. MIDI and piano playback unavailable.");
            releaseSynthesizer();
            return;
        }
        // The output stream pulls samples through the driver, so FluidSynth's
        // own audio driver is never started; the name only has to be a valid one.
        fluid_settings_setstr(record.settings, "audio.driver", "alsa");
        driver.setSynth(record.synth);
        fluid_settings_setstr(record.settings, "audio.sample-format", "float");
        driver.configure(record.settings);

        const QByteArray encodedPath = QFile::encodeName(path);
        record.soundFontId = fluid_synth_sfload(record.synth, encodedPath.constData(), 1);
        if (record.soundFontId == FLUID_FAILED) {
            record.soundFontId = -1;
            Logger::logErrorf("Cannot open sound font file %s. MIDI and piano playback unavailable.",
                              path.toUtf8().constData());
            // Nothing would ever be heard: free the synthesizer.
            releaseSynthesizer();
            return;
        }
        MidiOutDevice::open(0);
    }
    // The stream starts outside the synthesizer's lock: a start may report a
    // failure to the user, and whatever runs meanwhile (a queued event, a
    // note sent from another thread) must find the lock free.
    if (player)
        player->startPlayback();
    if (player && player->lastStartFailed())
        Logger::logError("The piano's output stream did not start. MIDI and piano playback unavailable.");
}

void FSMidiOutDevice::close()
{
    std::lock_guard<std::mutex> lock(synthMutex);
    if (!record.synth && !record.settings)
        return;
    MidiOutDevice::close();
    releaseSynthesizer();
}

void FSMidiOutDevice::releaseSynthesizer()
{
    // The audio thread must never render a synthesizer that is going away.
    driver.setSynth(nullptr);
    if (player)
        player->stopPlayback(true);
    if (record.synth) {
        if (record.soundFontId >= 0)
            fluid_synth_sfunload(record.synth, record.soundFontId, 0);
        delete_fluid_synth(record.synth);
    }
    if (record.settings)
        delete_fluid_settings(record.settings);
    record = SynthRecord();
}

void FSMidiOutDevice::setPlayerListener(PlayerListener* listener)
{
    if (player)
        player->setListener(listener);
}

void FSMidiOutDevice::programChange(int channel, int program)
{
    const int value = ((program % 256) + 256) % 256;
    if (value > 127)
        return;
    std::lock_guard<std::mutex> lock(synthMutex);
    if (record.soundFontId >= 0)
        fluid_synth_program_change(record.synth, channel & 0x0F, value);
}

void FSMidiOutDevice::noteOn(int channel, int note, int velocity)
{
    if (note < 0 || note >= 128)
        return;
    {
        std::lock_guard<std::mutex> lock(synthMutex);
        if (record.soundFontId < 0)
            return;
        fluid_synth_noteon(record.synth, channel & 0x0F, note, effectiveVelocity(velocity));
    }
    MidiOutDevice::noteOn(channel, note, velocity);
}

void FSMidiOutDevice::noteOff(int channel, int note)
{
    if (note < 0 || note >= 128)
        return;
    {
        std::lock_guard<std::mutex> lock(synthMutex);
        if (record.soundFontId < 0)
            return;
        fluid_synth_noteoff(record.synth, channel & 0x0F, note);
    }
    MidiOutDevice::noteOff(channel, note);
}

void FSMidiOutDevice::allNotesOff(int channel)
{
    {
        std::lock_guard<std::mutex> lock(synthMutex);
        if (record.soundFontId < 0)
            return;
        // All Sound Off: the notes end at once, without their release.
        fluid_synth_cc(record.synth, channel & 0x0F, 120, 0);
    }
    MidiOutDevice::allNotesOff(channel);
}

void FSMidiOutDevice::pitchBend(int channel, int value)
{
    std::lock_guard<std::mutex> lock(synthMutex);
    if (record.soundFontId < 0)
        return;
    MidiOutDevice::pitchBend(channel, value);
    const int clamped = value < -8192 ? -8192 : (value > 8191 ? 8191 : value);
    fluid_synth_pitch_bend(record.synth, channel & 0x0F, clamped + 8192);
}

bool FSMidiOutDevice::isSoundFontLoaded() const
{
    std::lock_guard<std::mutex> lock(synthMutex);
    return record.soundFontId >= 0;
}

void FSMidiOutDevice::setSoundFontPath(const QString& path)
{
    std::lock_guard<std::mutex> lock(soundFontPathMutex());
    soundFontPathStore() = path;
}

QString FSMidiOutDevice::soundFontPath()
{
    std::lock_guard<std::mutex> lock(soundFontPathMutex());
    return soundFontPathStore();
}

void FSMidiOutDevice::useSoundFontInDataFolder(const QString& dataFolder)
{
    const QString path = dataFolder + QStringLiteral("/SoundFont/") + soundFontFileName();
    setSoundFontPath(path);
    Logger::logMessage(QStringLiteral("Using local soundfont path '%1'").arg(path));
}

QString FSMidiOutDevice::soundFontFileName()
{
    return QStringLiteral("FluidR3_GM2-2.SF2");
}

QString FSMidiOutDevice::soundFontDigest()
{
    return QString();
}

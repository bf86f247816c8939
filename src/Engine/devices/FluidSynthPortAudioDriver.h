#pragma once
// FluidSynthPortAudioDriver: the PlayerSource through which the soundfont
// synthesizer is heard. An output player pulls every block from it and it
// asks FluidSynth to render that many frames straight into the stream's
// buffer as interleaved stereo float; FluidSynth's own audio driver is never
// used.
//
// Owned by FSMidiOutDevice, which also hands the driver's mutex to its player
// as the player mutex, so every render runs under it. setSynth takes the same
// mutex, so a synthesizer is never rendered after it has been withdrawn. The
// synthesizer is not owned. render neither allocates nor blocks.
#include "audio/WaveFormat.h"
#include "devices/PlayerSource.h"

#include <QMutex>

#include <fluidsynth/types.h>

class FluidSynthPortAudioDriver : public PlayerSource
{
public:
    explicit FluidSynthPortAudioDriver(int latencyMs);
    FluidSynthPortAudioDriver(const FluidSynthPortAudioDriver&) = delete;
    FluidSynthPortAudioDriver& operator=(const FluidSynthPortAudioDriver&) = delete;
    ~FluidSynthPortAudioDriver() = default;

    // Stored under the mutex; null withdraws the synthesizer.
    void setSynth(fluid_synth_t* synth);
    // Reads "synth.sample-rate" and "audio.period-size": stereo, 32-bit
    // float at that rate, the period size as frames per buffer.
    void configure(fluid_settings_t* settings);

    // PlayerSource: no simple fill; render answers false (the stream ends)
    // while no synthesizer is attached, else true.
    bool fill(float* buffer, int sampleCount) override;
    bool render(float* buffer, int sampleCount, int frameCount) override;
    void playbackFinished(int reason) override;
    const WaveFormat* format() override { return &outputFormat; }
    int latencyMs() override { return latency; }
    int framesPerBuffer(double latencySeconds) override;

    QMutex* getMutex() { return &mutex; }

private:
    WaveFormat outputFormat;
    int latency;
    int configuredFramesPerBuffer = 0;
    QMutex mutex;
    fluid_synth_t* synth = nullptr;
};

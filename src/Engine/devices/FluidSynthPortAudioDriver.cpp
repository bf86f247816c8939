/*
 * Connects a FluidSynth synthesizer to a player that pulls blocks. configure sets the format and
 * buffer size the player is told, and setSynth decides whether render has anything to play.
 */
#include "devices/FluidSynthPortAudioDriver.h"

#include <fluidsynth.h>

#include <cmath>

FluidSynthPortAudioDriver::FluidSynthPortAudioDriver(int latencyMs) : latency(latencyMs) {}

void FluidSynthPortAudioDriver::setSynth(fluid_synth_t* newSynth)
{
    QMutexLocker locker(&mutex);
    synth = newSynth;
}

void FluidSynthPortAudioDriver::configure(fluid_settings_t* settings)
{
    double rate = 0.0;
    int periodSize = 0;
    if (settings) {
        fluid_settings_getnum(settings, "synth.sample-rate", &rate);
        fluid_settings_getint(settings, "audio.period-size", &periodSize);
    }
    configuredFramesPerBuffer = periodSize > 0 ? periodSize : 0;
    // By default lrint takes an exact half to the even neighbour; the tiny addition tips it
    // upwards, so 44100.5 becomes 44101. Without settings the rate is 0.
    outputFormat = WaveFormat(2, static_cast<int64_t>(std::lrint(rate + 1e-11)), 32);
}

bool FluidSynthPortAudioDriver::fill(float*, int)
{
    return false;
}

bool FluidSynthPortAudioDriver::render(float* buffer, int sampleCount, int frameCount)
{
    // The player holds the mutex around this call.
    if (!synth || !buffer)
        return false;
    // The stream is stereo; never write past what the caller gave.
    const int frames = frameCount * 2 <= sampleCount ? frameCount : sampleCount / 2;
    // Left starts at index 0 and right at index 1, both advancing by 2. A request for 300 frames
    // with room for 512 samples renders 256.
    if (frames > 0)
        fluid_synth_write_float(synth, frames, buffer, 0, 2, buffer, 1, 2);
    return true;
}

void FluidSynthPortAudioDriver::playbackFinished(int) {}

int FluidSynthPortAudioDriver::framesPerBuffer(double)
{
    return configuredFramesPerBuffer;
}

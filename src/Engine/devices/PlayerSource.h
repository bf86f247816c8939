#pragma once
// What an output player plays: a producer of interleaved 32-bit float samples
// in the format it announces.
//
// Sources are owned by whoever made them (no virtual destructor: nothing
// deletes a source through this interface). format, latencyMs and
// framesPerBuffer are asked on the thread that starts playback; render runs
// on the audio output thread, under the player's mutex when the player has
// one, and must neither allocate nor block; playbackFinished comes where the
// output library reports the end of the stream (its audio thread or the
// thread that stops it).
struct WaveFormat;

class PlayerSource
{
public:
    // Simple sources fill a buffer with sampleCount samples; true while more
    // data follows. Sources that do not fill answer false.
    virtual bool fill(float* buffer, int sampleCount);
    // sampleCount = frameCount × channels; every sample must be written.
    // True while playback continues. The default passes the first two
    // arguments to fill.
    virtual bool render(float* buffer, int sampleCount, int frameCount);
    // The stream has finished; reason is the player's stop reason (0 normal
    // end, 1 the engine switched the source). Default: nothing.
    virtual void playbackFinished(int reason);
    // The format to open the stream with, or null when the source cannot
    // play now. Bits per sample only choose the stream's sample format.
    virtual const WaveFormat* format() = 0;
    // Suggested output latency.
    virtual int latencyMs() = 0;
    // Frames per callback for that latency; 0 lets the library choose.
    virtual int framesPerBuffer(double latencySeconds);

protected:
    PlayerSource() = default;
    PlayerSource(const PlayerSource&) = default;
    PlayerSource& operator=(const PlayerSource&) = default;
    ~PlayerSource() = default;
};

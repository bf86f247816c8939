#pragma once
// A WaveViewModelDataSource that the fade controller plays: interleaved float
// playback samples from a position, and fades applied in the source's own
// channel layout.
//
// fillPlaybackBuffer and applyFade run on the audio output thread; an
// implementation must not block there for long (the file model reads through
// handles of its own and takes no lock).
#include "devices/WaveViewModelDataSource.h"

class FadeRamp;

class PlaybackDataSource : public WaveViewModelDataSource
{
public:
    // Reads the next sampleCount interleaved samples (frames × playback
    // channels) from `position` into `buffer` and advances `position` by the
    // frames read. True while `position` stays below the length. The last
    // argument is kept for sources that need a stream id; the file model
    // ignores it.
    virtual bool fillPlaybackBuffer(float* buffer, int sampleCount, int& position, int streamId) = 0;
    // Multiplies frame k of `buffer` (frameCount frames) by ramp entry
    // start + k on every channel.
    virtual void applyFade(float* buffer, int frameCount, int start, const FadeRamp& ramp) = 0;
    // True for sources that synthesise their samples rather than read a file.
    virtual bool isSynthesized() { return false; }
};

#pragma once
// The pre-rendered tail of a stopped file playback: the file playback state
// renders the fade controller's remaining fade-out into it and swaps it in as
// the player's source, which plays it to its end.
//
// reserve and resize run on the owner's thread; resize allocates only when
// the tail is longer than what was reserved, so reserving the longest tail
// when the fade length is set keeps the stop (under the player mutex) free of
// allocation. render runs on the audio output thread and never allocates. The
// listener is not owned and may be null.
#include "devices/PlayerSource.h"

#include <vector>

class PlaybackControllerListener;

class WavePlaybackFadeBuffer : public PlayerSource
{
public:
    explicit WavePlaybackFadeBuffer(PlaybackControllerListener* listener);

    // Room for `samples` samples without a later allocation.
    void reserve(int samples);
    // A tail of `samples` samples (negative counts as 0) to be filled by the
    // caller; reading starts at its first sample.
    float* resize(int samples);

    // Copies what is left, pads the block with zeros; false once the last
    // sample has been delivered.
    bool render(float* buffer, int sampleCount, int frameCount) override;
    void playbackFinished(int reason) override;
    // Only ever swapped into a running stream: no format of its own.
    const WaveFormat* format() override { return nullptr; }
    int latencyMs() override { return 0; }
    int framesPerBuffer(double) override { return 0; }

    int remainingSamples() const { return remaining; }
    bool endsWhenEmpty() const { return endWhenEmpty; }

private:
    PlaybackControllerListener* listener = nullptr;
    std::vector<float> samples;
    int readOffset = 0;
    int remaining = 0;
    bool endWhenEmpty = true;
};

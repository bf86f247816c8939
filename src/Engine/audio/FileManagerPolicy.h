#pragma once
// One sample type and one channel layout: every conversion between the input
// device's bytes, the stored samples of the file model's files and the float
// samples of analysis and playback goes through one of these.
//
// The file model owns twelve (FileManagerPolicies.h, index order 0 to 11) and
// sets their owner after construction; a policy owns nothing and keeps no
// state between calls. Scratch buffers belong to the caller and are resized,
// not reallocated per call beyond their growth. Readers follow the edit
// through the block sequence; what a file does not hold (a missing file
// number, frames beyond a file's end, a file whose channel count is not the
// layout's) reads as silence, so that an output is always filled as far as
// the edit reaches and never written past what was asked.
//
// Threads: readStoredFrames runs on the audio output thread (playback
// handles only), bytesToFrames and convertToFloat on the audio input thread;
// the rest on the threads that hold the file model's mutex.
#include <sndfile.h>

#include <cstdint>
#include <vector>

class CopyProgress;
class FileManagerPolicyOwner;
class SoundFile;
struct BlockSequence;

class FileManagerPolicy
{
public:
    using Scratch = std::vector<unsigned char>;
    // The frames of one copy chunk.
    static constexpr int copyChunkFrames = 80000;

    virtual ~FileManagerPolicy();

    void setOwner(FileManagerPolicyOwner* fileManager) { owner = fileManager; }
    FileManagerPolicyOwner* getOwner() const { return owner; }

    virtual int getBitsPerSample() const = 0;
    // The WAV format code of the stored samples.
    virtual int getSoundFileFormat() const = 0;
    // Channels delivered by the readers and stored by the writers.
    virtual int getChannelCount() const = 0;
    // Playback: `count` frames from timeline frame `start` in the stored
    // sample type (float for the float policies) through the playback
    // handles. Returns count.
    virtual int readStoredFrames(void* output, int count, int start, Scratch& scratch) = 0;
    // Analysis and import (float policies only; the others do nothing and
    // answer 0): float frames through the main handles and `blocks` (null:
    // the owner's current sequence); with `mix` a two-channel policy delivers
    // the mean of both channels. Returns the index after the last block read.
    virtual int readFloatFrames(float* output, int start, int count, bool mix, Scratch& scratch,
                                const BlockSequence* blocks) = 0;
    // Multiplies the float buffer by a fade ramp: one-channel layouts by
    // `oneChannel` from index start, two-channel ones 2 x count samples by
    // `twoChannel` (interleaved) from index 2 x start.
    virtual void applyRamp(float* buffer, int count, int start, const float* oneChannel,
                           const float* twoChannel) const = 0;
    // Appends device frames to the owner's recording file (one-channel
    // layouts of a stereo device keep their channel). Returns what the
    // library's write answers (0 when there is no fitting recording file).
    virtual sf_count_t writeFrames(const void* deviceBytes, int byteCount, Scratch& scratch) = 0;
    // Device samples to one float channel (level meter). True.
    virtual bool convertToFloat(const void* deviceSamples, int unused, float* output, int frames) const = 0;
    virtual int bytesToFrames(int byteCount) const = 0;
    // Copies count frames from the source's read position to the target's
    // write position in chunks of copyChunkFrames, telling the progress of
    // each chunk. False when a file does not fit the layout or the library
    // read or wrote fewer frames than asked.
    virtual bool copyFrames(SoundFile& source, SoundFile& target, int count, CopyProgress* progress,
                            Scratch& scratch) const = 0;

protected:
    FileManagerPolicyOwner* owner = nullptr;
};

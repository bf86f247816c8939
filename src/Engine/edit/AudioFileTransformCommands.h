#pragma once
// The commands that change the audio of a selection without changing its
// length: replace with silence, normalize, fade in or out. Each writes the
// transformed frames of its range into a temporary file of its own (made at
// construction) and replaces the range's blocks by one block of that file;
// undo puts the old blocks back, redo writes the file afresh.
//
// The file session builds them for a non-empty range and runs them through
// the file's CommandHistory. GUI thread; each chunk is read and written under
// the file model's mutex, which is let go between chunks (so a progress
// window can run its events), and the block swap runs under it. Construction
// throws std::bad_cast when the file model is not a FileManager.
//
// Progress: the first execute reports to the listener given by setProgress
// (percent of the range written) and ends it with completed; a cancel there
// stops the writing. Redo runs without a window.
//
// Failure: execute answers false and leaves the edit as it was when the own
// file could not be made or fully written, the user cancelled, the range is
// empty, or (for the normalize) the current peak is not a positive number;
// the history then drops the command (no undo step), and its file is
// released when it is destroyed.
#include "edit/AudioFileCommandBase.h"
#include "edit/DataEditCommands.h"

#include <functional>
#include <string>

class WaveViewLoadListener;

namespace FileManagerCommands
{

class AudioFileTransformCommand : public DataTransformCommand, public AudioFileCommandBase
{
public:
    static constexpr int chunkFrames = 16384;

    AudioFileTransformCommand(EditSession& session, int32_t start, int32_t end, int32_t kind);

    bool execute() override;
    // A redo that fails leaves the edit as it was (execute reports it).
    void apply() override;
    void undo() override;
    std::string description() const override;

    // The progress window of the first execute (or none); not owned.
    void setProgress(WaveViewLoadListener* listener) { progress = listener; }

    // Writes the transformed frames of `range` into `ownFile` from file frame
    // 0 on, emptying it first; false when not every frame was written.
    virtual bool writeTransformed() = 0;

protected:
    // Empties the own file, then streams `range` through it chunk by chunk.
    // With `transform`, each chunk is read from the edit as float (all stored
    // channels interleaved), handed to it with its offset in the range and
    // written as float; without, zeros are written as 16-bit samples.
    using ChunkTransform = std::function<void(float* samples, int32_t offset, int frames, int channels)>;
    bool streamRange(const ChunkTransform& transform);

private:
    WaveViewLoadListener* progress = nullptr;
};

class AudioFileReplaceWithSilenceCommand : public AudioFileTransformCommand
{
public:
    AudioFileReplaceWithSilenceCommand(EditSession& session, int32_t start, int32_t end);
    bool writeTransformed() override;
};

// Multiplies the range by targetPeak / currentPeak (linear amplitudes).
class AudioFileNormalizeCommand : public AudioFileTransformCommand
{
public:
    AudioFileNormalizeCommand(EditSession& session, int32_t start, int32_t end, float currentPeak, float targetPeak);
    bool execute() override;
    bool writeTransformed() override;

    const float currentPeak;
    const float targetPeak;
};

// Fades the range with the raised-cosine FadeRamp of the range's length: the
// fade in uses its rising half, the fade out its falling half. Mono and
// stereo only; other channel counts are written unchanged.
class AudioFileFadeInOutCommand : public AudioFileTransformCommand
{
public:
    AudioFileFadeInOutCommand(EditSession& session, int32_t start, int32_t end, bool fadeIn);
    bool writeTransformed() override;

    const bool fadeIn;
};

} // namespace FileManagerCommands

#pragma once
// What a sample-format policy reaches of the file model that owns it: the
// current block sequence, the table of files (main and playback handles by
// file number) and the recording file. The file model implements it; tests
// implement it over a few sound files.
//
// The policies call it on the thread they run on (the playback reader on the
// audio thread asks only for playback handles); it must not lock.
#include <cstdint>

class SoundFile;
struct BlockSequence;

class FileManagerPolicyOwner
{
public:
    virtual ~FileManagerPolicyOwner() = default;

    virtual const BlockSequence& getCurrentBlocks() const = 0;
    // The GUI thread's handle of file n; null when n is not in the table.
    virtual SoundFile* getMainSoundFile(int32_t filen) = 0;
    // The audio thread's read-only handle of file n; null when n is not in
    // the table.
    virtual SoundFile* getPlaybackSoundFile(int32_t filen) = 0;
    // The main handle of the recording file; null when there is none.
    virtual SoundFile* getRecordingSoundFile() = 0;
};

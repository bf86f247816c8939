#pragma once
// The face of the file model that the block list, the edit commands, the
// release and compaction of temporary files, saving and progress counting
// hold: a table of numbered sound files that can be created, copied between,
// shortened, compacted and listed, without knowledge of formats, policies or
// playback.
//
// Implemented by the file model over its real sound files and by the save's
// counting model over file lengths alone. Takes no lock: callers hold the
// file model's mutex where the block list changes and run on the GUI thread
// with audio stopped. Failures of the sound-file library are answered as
// false (the interface throws nothing).
#include "audio/FrameRange.h"

#include <cstdint>
#include <functional>
#include <map>

class BlockList;
class CopyProgress;

class FileManagerBase
{
public:
    virtual ~FileManagerBase();

    // Cuts the (normalised) ranges out of the file; the frames after each
    // range move forward and the length shrinks by their sum.
    virtual bool removeRanges(int32_t file, const FrameRange::List& ranges) = 0;
    // A new, empty temporary file; numbers are handed out in increasing order.
    virtual int32_t addTempFile() = 0;
    // -1: no recording file.
    virtual int32_t getRecordingFileNumber() const;
    // Copies count frames from the source (from sourceStart) into the target
    // (from targetStart); the progress (or none) hears of every chunk.
    virtual bool copyFrames(int32_t source, int32_t sourceStart, int32_t target, int32_t targetStart, int32_t count,
                            CopyProgress* progress) = 0;
    // Marks a file that compaction must not change (the file model ignores
    // the flag and always marks).
    virtual void setFileReadOnly(int32_t file, bool readOnly) = 0;
    // False for a number that is not in the table.
    virtual bool isFileReadOnly(int32_t file) const = 0;
    // 0 for a number that is not in the table.
    virtual int32_t getFileFrameCount(int32_t file) const = 0;
    // Cuts the file to the count and sets its length to it.
    virtual bool setFileLength(int32_t file, int32_t count) = 0;
    // Fills `lengths` with every file's length, writes the number the next
    // addTempFile will return into `nextNumber` and returns it.
    virtual int32_t getFileLengths(std::map<int32_t, int32_t>& lengths, int32_t& nextNumber) const = 0;
    // The block list that edits this table, or none.
    virtual BlockList* getBlockList() = 0;

    // Compaction of temporary files (the block list's trimFile). The file
    // becomes the concatenation of `kept` (ascending, disjoint ranges of its
    // present frames); `commit` (when given) then runs, under whatever lock
    // guards the file's readers, to move the blocks onto the new positions.
    // False when the file was not changed; commit has not run then. The
    // default cuts the gaps out in place with removeRanges and setFileLength
    // and commits first (the counting model has no audio to lose).
    virtual bool keepRanges(int32_t file, const FrameRange::List& kept, const std::function<void()>& commit);
    // A temporary file that no block uses any more: the default cuts it to
    // length 0; the number stays in the table either way.
    virtual void releaseFile(int32_t file);
};

#pragma once
// The edit of one open file: the current block sequence over the file
// model's numbered sound files, and for every live edit command the blocks it
// took out or holds for putting in, so that undo and redo are block
// operations too.
//
// One per file model (a member of it); `manager` is the model's file-table
// face (not owned). Commands register themselves when they are made and
// unregister when they are destroyed; `commands` does not own them. The
// operations take no lock: the edit commands and the recording path hold the
// file model's recursive mutex around them; the playback reader reads
// `current` without it because the engine stops playback before any edit.
// Arguments are not checked (see BlockSequence).
#include "audio/BlockSequence.h"
#include "audio/FrameRange.h"

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

class Command;
class FileManagerBase;

namespace AdvXMLParser
{
class Element;
}

class BlockList
{
public:
    explicit BlockList(FileManagerBase* manager = nullptr);
    // Copies current, saved, holes, nextCommandId and closing (a planning
    // copy for saving); commands are not copied, the manager stays the
    // target's own (the copy constructor takes the source's).
    BlockList(const BlockList& other);
    BlockList& operator=(const BlockList& other);

    // Empties current, saved and holes; nextCommandId 0, closing false;
    // commands stay (the history that owns them is cleared first).
    void clear();
    // After opening file n with `length` frames: one block over all of it.
    void resetToFile(int32_t filen, int32_t length);
    // After k frames were appended to the end of file n (whose length, asked
    // from the manager, already includes them): extends the last block when
    // it continues the same stretch of n, else appends a block.
    void appendRecorded(int32_t filen, int32_t frames);
    // Frame 0 of file n in place of r; `replaced` (when given) receives the
    // blocks it replaced.
    void replaceWithFile(const FrameRange& r, int32_t filen, std::vector<Block>* replaced);

    // Gives the command the next id, creates its saved sequence (endFrame =
    // `end`) and records the command. Returns the id.
    int32_t registerCommand(Command* command, int32_t end);
    // Forgets the command and its saved sequence.
    void unregisterCommand(int32_t id);
    // The saved sequence of a registered command (made when missing).
    BlockSequence& savedSequence(int32_t id) { return saved[id]; }

    // Diagnostics: "Main" with current, "Commands" with one "Command" per
    // saved sequence ("ptr" = className of the live command when one is
    // registered and a namer is given), "Files" with one line
    // "File: %i  size: %i\n" per file of the manager.
    void dumpXML(AdvXMLParser::Element& element,
                 const std::function<std::string(const Command&)>& className = {}) const;

    // --- release and compaction of temporary files (BlockListCompaction.cpp) ---
    // Called on the GUI thread when a command dies and by saving, with audio
    // stopped; the manager's keepRanges guards the readers during the swap.

    // One block that reads a file, with its file range {start + offst,
    // end + offst} (64-bit so that corrupt offsets cannot wrap).
    struct FileUse
    {
        BlockSequence* sequence = nullptr;
        std::size_t index = 0;
        int64_t fileStart = 0;
        int64_t fileEnd = 0;
    };
    // Nothing for a read-only file; else compacts the file to the frames
    // that a block of the current or of any saved sequence reads, and
    // releases it when none does. False when the file could not be changed
    // (every file and block then stays as it was).
    bool trimFile(int32_t filen);
    // The non-empty uses of the file (current unless withoutCurrent, then the
    // saved sequences in ascending id), sorted by file start, then end.
    void usesOfFile(int32_t filen, std::vector<FileUse>& uses, bool withoutCurrent);
    // Cuts the unused gaps and tail out of the file, moves the uses onto
    // their new positions and records the holes; see trimFile. Uses with
    // negative or out-of-range file positions leave the file untouched.
    bool compactFile(int32_t filen, const std::vector<FileUse>& uses);
    // After file f was written afresh with `length` frames: moves every block
    // that reads a compacted earlier version onto the full file.
    void reexpandFile(int32_t filen, int32_t length);
    // Adds shifts[k] to the offset of every block piece of f in segment k,
    // splitting blocks that cross segment boundaries.
    void remapSequence(int32_t filen, BlockSequence& sequence, const FrameRange::List& segments,
                       const std::vector<int32_t>& shifts);

    FileManagerBase* manager = nullptr;
    BlockSequence current;
    std::map<int32_t, BlockSequence> saved;
    std::map<int32_t, Command*> commands;
    std::map<int32_t, FrameRange::List> holes;
    int32_t nextCommandId = 0;
    bool closing = false;
};

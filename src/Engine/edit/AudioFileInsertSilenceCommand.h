#pragma once
// Inserts L frames of silence at frame p of the edit. The silence lives in a
// temporary file of the command's own, written afresh on every run (first
// execute and redo) in chunks of at most 10000 16-bit frames.
//
// Built by the file session and executed through the file's history on the
// GUI thread. The file model's mutex is held around the block change only;
// the own file is written outside it. Unlike a plain insert, execute answers
// false (and inserts nothing) when the own file could not be made or did not
// take all L frames, so the edit never reads frames that are missing. The own
// file is released when the command dies (see DataCommand). With temporal
// overtone sliders on, the inserted time splits or moves them; a failed
// execute puts them back as they were.
#include "edit/AudioFileCommandBase.h"
#include "edit/DataEditCommands.h"

#include <cstdint>
#include <string>

class WaveViewLoadListener;

namespace FileManagerCommands
{

class AudioFileInsertSilenceCommand : public DataInsertCommand, public AudioFileModifyFileLengthCommand
{
public:
    static constexpr int32_t chunkFrames = 10000;

    AudioFileInsertSilenceCommand(EditSession& session, int32_t length, int32_t position,
                                  bool select);

    bool execute() override;
    void apply() override { execute(); }
    void undo() override;
    std::string description() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;

    bool selectsInsertedRange() const { return select; }
    // The progress window of the first execute (or none; not owned): hours
    // of silence take a while to write. Its Cancel stops the write and the
    // execute inserts nothing.
    void setProgress(WaveViewLoadListener* listener) { progress = listener; }
    // Number of chunks written by the last run (for the chunking rule).
    int chunksWritten() const { return chunks; }

private:
    // The own file holds exactly L zero frames afterwards, or false.
    bool writeSilence();

    bool select = false;
    int chunks = 0;
    WaveViewLoadListener* progress = nullptr;
};

} // namespace FileManagerCommands

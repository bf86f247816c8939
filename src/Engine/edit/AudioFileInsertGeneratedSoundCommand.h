#pragma once
// Inserts the sound of the tone generator at frame p of the edit. The sound
// is rendered by a SoundGenerator that the file session has set up for the
// file (tone-generator options and the file's sample rate) and reaches the
// command's own temporary file through GeneratedSoundSink, as float samples
// (copied into every channel of the file).
//
// The only edit command whose execute can fail: a cancel in the progress
// listener (the generator then delivers nothing), an own file that could not
// be made, or a write that did not take every frame answer false, the own
// file is emptied, the edit and the temporal sliders are unchanged (the
// history then drops the command). The generator is used by the first execute only and need not
// outlive it; a redo inserts the sound already in the own file. GUI thread;
// the file model's mutex is held around the block change only. With
// temporal overtone sliders on, the inserted time splits or moves them.
#include "audio/FileMarkerRecord.h"
#include "edit/AudioFileCommandBase.h"
#include "edit/DataEditCommands.h"
#include "generator/GeneratedSoundSink.h"

#include <cstdint>
#include <string>
#include <vector>

class SoundGenerator;
class WaveViewLoadListener;

namespace FileManagerCommands
{

class AudioFileInsertGeneratedSoundCommand : public DataInsertCommand,
                                             public AudioFileModifyFileLengthCommand,
                                             private GeneratedSoundSink
{
public:
    // String-table id of the progress text "Insert generated sound".
    static constexpr int progressTextId = 32;

    // The length is the generator's totalSamples(); `progress` (or none) is
    // the main window's progress task.
    AudioFileInsertGeneratedSoundCommand(EditSession& session, SoundGenerator& generator,
                                         int32_t position, int32_t soundNumber, bool select,
                                         WaveViewLoadListener* progress = nullptr);

    bool execute() override;
    void apply() override { execute(); }
    void undo() override;
    std::string description() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;

    int32_t getSoundNumber() const { return soundNumber; }
    FileMarkerRecord& getMarker() { return marker; }

private:
    void consumeBlock(const float* samples, int count) override;
    bool generateIntoOwnFile();
    void insertIntoEdit();

    SoundGenerator* generator = nullptr;
    WaveViewLoadListener* progress = nullptr;
    int32_t soundNumber = 0;
    bool select = false;
    bool generated = false;
    bool writeFailed = false;
    int32_t written = 0;
    std::vector<float> interleaved;
    FileMarkerRecord marker;
};

} // namespace FileManagerCommands

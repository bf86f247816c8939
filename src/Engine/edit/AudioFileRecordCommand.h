#pragma once
// Makes a finished take undoable: the frames b to c of the recording file,
// which reached the edit at frame d while they were recorded, as one command
// of the file's history.
//
// Built by the file session when recording stops and executed with
// `alreadyInPlace` set: that first run changes no block (the take is in the
// edit already). Undo takes the take out into the saved sequence; every
// later apply (redo) puts it back and selects it. GUI thread; the file
// model's mutex is held around the block changes only. The recording file
// is trimmed when the command dies (see DataCommand).
#include "audio/FileMarkerRecord.h"
#include "edit/AudioFileCommandBase.h"
#include "edit/DataEditCommands.h"

#include <cstdint>
#include <string>

namespace FileManagerCommands
{

class AudioFileRecordCommand : public DataInsertCommand, public AudioFileCommandBase
{
public:
    AudioFileRecordCommand(EditSession& session, int32_t recordingFile, int32_t takeStart,
                           int32_t takeEnd, int32_t position, int32_t takeNumber, bool alreadyInPlace);

    void apply() override;
    void undo() override;
    std::string description() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;

    int32_t getTakeNumber() const { return takeNumber; }
    bool isAlreadyInPlace() const { return alreadyInPlace; }
    FileMarkerRecord& getMarker() { return marker; }

private:
    int32_t takeNumber = 0;
    bool alreadyInPlace = false;
    FileMarkerRecord marker;
};

} // namespace FileManagerCommands

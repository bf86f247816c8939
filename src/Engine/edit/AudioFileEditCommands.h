#pragma once
// The commands that change the length of a file's edit by moving existing
// audio, and the copy that feeds the pastes: delete, cut, crop to a range,
// copy, paste into and paste over. Each pairs its data layer (block moves,
// DataEditCommands.h) with the audio-file layer: under the file model's
// mutex only around the block change, then the waveform overview is patched
// and the session told (EditSession::afterEdit).
//
// The file session builds them from the selection and runs them through the
// file's CommandHistory (the copy command it keeps as its copy source and
// runs directly). GUI thread; playback and recording are stopped first.
// Construction throws std::bad_cast when the file model is not a
// FileManager. Block operations cannot fail, so these always succeed; the
// removed audio stays in the command's saved sequence until it is deleted.
#include "edit/AudioFileCommandBase.h"
#include "edit/DataEditCommands.h"

#include <memory>
#include <string>

class ClipboardManager;

namespace FileManagerCommands
{

class AudioFileCopyCommand;

// Shared by the pastes.
class AudioFilePasteMarkersCommand : public AudioFileModifyFileLengthCommand
{
public:
    using AudioFileModifyFileLengthCommand::AudioFileModifyFileLengthCommand;
};

class AudioFileDeleteCommand : public DataDeleteCommand, public AudioFileModifyFileLengthCommand
{
public:
    AudioFileDeleteCommand(EditSession& session, int32_t start, int32_t end);
    void apply() override;
    void undo() override;
    std::string description() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;

protected:
    AudioFileDeleteCommand(EditSession& session, int32_t start, int32_t end, int32_t kind);
};

// A delete with its own description; the file session copies to the
// clipboard first.
class AudioFileCutCommand : public AudioFileDeleteCommand
{
public:
    AudioFileCutCommand(EditSession& session, int32_t start, int32_t end);
};

// Keeps {s, e}: the head {0, s} and the tail {s, end of edit} go into two
// inner deletes.
class AudioFileCropToRangeCommand : public Command, public AudioFileModifyFileLengthCommand
{
public:
    AudioFileCropToRangeCommand(EditSession& session, int32_t start, int32_t end);
    void apply() override;
    void undo() override;
    std::string description() const override;
    std::string parameterText() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;

    const FrameRange range;

private:
    std::unique_ptr<DataDeleteCommand> tail;
    std::unique_ptr<DataDeleteCommand> head;
};

// Apply copies the blocks of {s, e} into `saved` and exports the frames to
// the system clipboard unless the clipboard still holds this copy. Undo does
// nothing. A copy made from the clipboard's audio (fromClipboard) holds one
// block over a temporary file of its own and never re-copies.
class AudioFileCopyCommand : public DataCopyCommand, public AudioFileCommandBase
{
public:
    // `from` (when given): its sliders and settingsXml are taken over.
    AudioFileCopyCommand(EditSession& session, int32_t start, int32_t end, const AudioFileCopyCommand* from = nullptr);
    // The clip's frames are written into a new temporary file of the model,
    // which the command owns. Null (the model unchanged, the file released)
    // when the file cannot be made, the clip's channel count differs from the
    // file's, or the clip could not be copied completely.
    static std::unique_ptr<AudioFileCopyCommand> fromClipboard(EditSession& session, ClipboardManager& clip);
    // The audio another file's copy holds, written into a new temporary file
    // of this session's model (which the command owns), with the copy's
    // sliders, settings text and clip id. Null (nothing changed) when the
    // copy holds no audio, the channel counts differ or a read or write
    // fails. Both models' mutexes are taken; playback must be stopped.
    static std::unique_ptr<AudioFileCopyCommand> fromOtherFile(EditSession& session, EditSession& sourceSession,
                                                               const AudioFileCopyCommand& copy);

    void apply() override;
    void undo() override;
    std::string description() const override;

    uint64_t clipboardId = 0;
    // The temporal sliders of the copied range, starting at 0 (taken when
    // the copy is exported); the pastes bring them in with the audio.
    SliderState sliders;
    std::string settingsXml;

private:
    struct Imported {};
    AudioFileCopyCommand(EditSession& session, int32_t file, int32_t frames, Imported);
    bool imported = false;
};

class AudioFilePasteIntoCommand : public DataPasteIntoCommand, public AudioFilePasteMarkersCommand
{
public:
    // `source` must have been applied (its saved sequence holds the piece).
    AudioFilePasteIntoCommand(EditSession& session, int32_t position, const AudioFileCopyCommand& source);
    void apply() override;
    void undo() override;
    std::string description() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;
};

class AudioFilePasteOverCommand : public DataPasteOverCommand, public AudioFilePasteMarkersCommand
{
public:
    AudioFilePasteOverCommand(EditSession& session, int32_t start, int32_t end, const AudioFileCopyCommand& source);
    void apply() override;
    void undo() override;
    std::string description() const override;
    void updateMarkerReferences(const MarkerIdMap& idMap, void* owner) override;
};

} // namespace FileManagerCommands

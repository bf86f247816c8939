#pragma once
// The audio-file layer of the edit commands: the session whose file model,
// overview and views a command keeps in step with its block edit, and the
// string id (`kind`) of its description. AudioFileModifyFileLengthCommand
// adds what the commands share that change the edit's length.
//
// Construction fails with std::bad_cast when the session's file model is not
// a FileManager (fileManagerOf). GUI thread only.
#include "audio/FileMarkerRecord.h"
#include "audio/FrameRange.h"
#include "undo/Command.h"
#include "sliders/SliderState.h"

#include <cstdint>
#include <string>
#include <vector>

class BlockList;
class FileManager;
class QMutex;
class SliderData;

namespace FileManagerCommands
{

class EditSession;

// The session's file model as a FileManager; throws std::bad_cast otherwise.
FileManager& fileManagerOf(EditSession& session);
// The block list of that file model.
BlockList& blockListOf(EditSession& session);

class AudioFileCommandBase
{
public:
    // Description ids.
    enum Kind : int32_t {
        DeleteKind = 17,
        CropKind = 18,
        CutKind = 19,
        CopyKind = 20,
        PasteIntoKind = 21,
        PasteOverKind = 22,
        RecordKind = 23,
        SilenceKind = 25,
        NormalizeKind = 26,
        FadeInKind = 28,
        FadeOutKind = 29,
        InsertSilenceKind = 30,
        InsertGeneratedKind = 31,
    };

    AudioFileCommandBase(EditSession& session, int32_t kind);

    // The text of a description id ("Delete %s - %s" for 17); empty for an
    // unknown id.
    static const char* kindText(int32_t kind);
    // The description text of `kind` with range.start and range.end (the
    // texts with one %s take the start only) written as times of the file.
    std::string describe(const FrameRange& range) const;

    EditSession* session = nullptr;
    int32_t kind = 0;
    FileManager* fileModel = nullptr;

protected:
    QMutex* mutex() const;
};

// Takes `slidersBefore` of the session's slider data when made; the concrete
// command then moves the temporal sliders with its edit and calls
// takeSlidersAfter. apply restores `slidersAfter`, undo `slidersBefore`,
// each only when that snapshot has temporal sliders on.
//
// The file's markers alike: `markersBefore` is the session's marker list
// when the command is made and `markersAfter` starts as its copy; the
// concrete command moves those (MarkerTimeEdits.h) as its edit moves the
// audio and calls takeMarkersAfter. The session's list itself changes only
// when apply puts `markersAfter` in place and undo `markersBefore` (ids,
// texts, colours and flags as they were), and only when the edit moved a
// marker; the session then hears of it (EditSession::markersMoved).
class AudioFileModifyFileLengthCommand : public AudioFileCommandBase
{
public:
    AudioFileModifyFileLengthCommand(EditSession& session, int32_t kind);
    virtual ~AudioFileModifyFileLengthCommand() = default;
    // The concrete command's updateMarkerReferences forwards here: both
    // marker lists take the owner and the final ids of provisional ones.
    virtual void updateFileMarkerReferences(const Command::MarkerIdMap& idMap, void* owner);

    SliderState slidersBefore;
    SliderState slidersAfter;
    std::vector<FileMarkerRecord> markersBefore;
    std::vector<FileMarkerRecord> markersAfter;

protected:
    // The session's slider data when temporal sliders are on, else null.
    SliderData* temporalSliderData() const;
    double secondsPerFrame() const;
    void takeSlidersAfter();
    void restoreSlidersAfter();
    void restoreSlidersBefore();
    // Sorts `markersAfter` as the list sorts its markers and notes whether
    // the edit moved any.
    void takeMarkersAfter();
    void restoreMarkersAfter();
    void restoreMarkersBefore();

private:
    void restoreMarkers(const std::vector<FileMarkerRecord>& records);
    bool markersMove = false;
};

} // namespace FileManagerCommands

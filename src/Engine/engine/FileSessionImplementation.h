#pragma once
// One open audio file, shared by all its views (FileSession objects): the
// file model with its undo history, the waveform overview, the overtone
// sliders, the flags saved / synced for playback / no save question, the
// take counter and the copy command that holds the audio last copied here.
//
// Created by the first FileSession of a file and deleted with the last one
// (the sessions of a file form a ring and count the views in `views`). It is
// the edit session of the file's commands. GUI thread; the file model guards
// itself with its own mutex against the analysis and audio threads.
#include "audio/FileMarkerData.h"
#include "audio/PeakData.h"
#include "display/FrameNumberFormatter.h"
#include "undo/CommandHistory.h"
#include "edit/EditSession.h"
#include "engine/ToneSelectionOwner.h"
#include "sliders/SliderData.h"
#include "sliders/SliderState.h"

#include <QString>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

class AppEngine;
class DeviceOptionsManager;
class FileManager;
class FileSession;
class RecordingDestination;

namespace FileManagerCommands
{
class AudioFileCopyCommand;
}

namespace Options
{
class VarnikGraphOptions;
}

class FileSessionImplementation : public ToneSelectionOwner, public FileManagerCommands::EditSession
{
public:
    explicit FileSessionImplementation(AppEngine* engine);
    ~FileSessionImplementation() override;
    FileSessionImplementation(const FileSessionImplementation&) = delete;
    FileSessionImplementation& operator=(const FileSessionImplementation&) = delete;

    // Fills tone group 1 with the sliders' tones and becomes the
    // dispatcher's owner; true when group 1 is not empty.
    bool activateTones(ToneDispatcher& dispatcher) override;

    // The title of one view of the file.
    virtual QString makeTitle(const FileSession* view) const;
    virtual QString makePathText() const;

    // EditSession
    FileManagerBase* getFileModel() override;
    PeakData* getPeakData() override { return &peakData; }
    SliderData* getSliderData() override { return &sliderData; }
    FileMarkerData* getMarkerData() override { return &markerData; }
    void markersMoved() override;
    void afterEdit(const FrameRange* selection, bool resetTimeRange) override;
    // Writes or removes the note of the unsaved edit (FileManager::
    // keepUnsavedEditNote) for the saved flag as it is now.
    void noteUnsavedEdit();
    // The document's name in that note: the file's name, else the display name.
    std::string noteName() const;
    void setVisibleRange(const FrameRange& frames) override;

    RecordingDestination* getRecordingDestination() { return fileModel.get(); }
    // The file model as a FileManager (null when another destination was
    // installed).
    FileManager* getFileManager();

    // Number of the next load (process-wide counter).
    static int64_t nextLoadSerial();

    AppEngine* engine;
    Options::VarnikGraphOptions* options;
    DeviceOptionsManager* deviceOptions;
    CommandHistory commandHistory;
    std::unique_ptr<RecordingDestination> fileModel;
    std::string displayName;
    PeakData peakData;
    SliderData sliderData;
    // The sliders before the gesture that runs (FileSession::syncSliderLayout).
    SliderState sliderStateBefore;
    // The markers the opened file's comment carried; saving writes them back
    // beside the sliders, so a save never drops them.
    FileMarkerData markerData;
    int64_t loadSerial = 0;
    std::vector<FileSession*> views;
    FileSession* lastActiveView = nullptr;
    bool viewsInitialised = false;
    bool syncedForPlayback = false;
    bool saved = true;
    // The file on disk as this session last read or wrote it (size -1: no
    // file yet), to tell whether someone else wrote it since.
    int64_t diskSize = -1;
    int64_t diskModifiedNs = 0;
    std::string diskPath;
    // The stamp (size, time) of the last change of that file the user was
    // told of; a change is told once.
    std::pair<int64_t, int64_t> toldDiskStamp{-1, 0};
    bool noSaveQuestion = false;
    int takeCounter = 0;
    int generatedSoundCounter = 0;
    int sampleRate = 0;
    double secondsPerFrame = 0.0;
    // The file's time labels; FileSession::getFrameFormatter fits its type
    // to the file's duration.
    FrameNumberFormatter frameFormatter{true, false, 0.0};
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> copyCommand;
};

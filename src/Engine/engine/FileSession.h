#pragma once
// One view (window or tab) of an open file: the handle the pane model and the
// engine hold, the per-view models (FileSessionViewData) and the shared file
// (FileSessionImplementation), which all views of the file hold through a
// ring and the last view deletes.
//
// Created, activated and closed by the engine (AppEngine::createFileSession,
// closeFileSession); GUI thread only. File operations answer false and log
// on failure; loadLayoutFile throws (the slider data's exceptions) and then
// changes nothing.
#include "audio/FrameRange.h"
#include "engine/FileSessionHandle.h"
#include "engine/FileSessionViewData.h"
#include "sliders/SliderCommandSession.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

class AppEngine;
class CommandHistory;
class FileSessionImplementation;
class FileManager;
class FileMarkerData;
class FileSaveJob;
class FrameNumberFormatter;
class QString;
class PeakData;
class RecordingDestination;
class SliderData;
class OvertoneSlider;
class WaveViewLoadListener;
struct UnsavedEdit;
class Animation;
class ClipboardManager;
class FreqViewModelSpectrogram;
class FreqViewSpectrumData;
class LinLogConverter;
class SoundGenerator;
class TimeRulerEventManager;
class ViewAnalysis;
struct StatusbarInfo;

namespace Options
{
class VarnikGraphOptions;
}

class FileSession : public FileSessionHandle, public SliderCommandSession
{
public:
    // Without a source: a new, empty file. With one: a new view of its file
    // showing the source's selection (else its visible range) and cursor.
    FileSession(AppEngine* engine, FileSession* source);
    ~FileSession() override;
    FileSession(const FileSession&) = delete;
    FileSession& operator=(const FileSession&) = delete;

    // FileSessionHandle
    int getId() const override { return viewData->getId(); }
    QString getTitle() const override;
    QString getPathText() const override;
    QRect getPaneRect() const override { return viewData->paneRect; }
    MainView* getMainView() const override { return viewData->mainView; }
    bool isCurrentInPane() const override { return viewData->currentInPane; }
    void setPanePlacement(const QRect& rect, bool current, bool flag, int kind) override;
    FileSession* activate() override;

    // Accessors (never null).
    FileSessionViewData& getViewData() { return *viewData; }
    const FileSessionViewData& getViewData() const { return *viewData; }
    FileSessionImplementation* getImplementation() const { return file.get(); }
    TimeRulerModel* getTimeRulerModel() const { return &viewData->timeRuler; }
    FreqViewModelInput* getFreqViewModelInput() const { return &viewData->frequencyInput; }
    WaveViewModel* getWaveViewModel() const { return &viewData->waveView; }
    WaveViewModelOutput* getWaveViewModelOutput() const { return &viewData->waveOutput; }
    // The view-wide update level.
    ViewRange* getUpdateLevel() const { return &viewData->viewRange; }
    RecordingDestination* getRecordingDestination() const;
    // The file model as a FileManager, or null.
    FileManager* getFileManager() const;
    CommandHistory* getCommandHistory() const;
    PeakData* getPeakData() const;
    SliderData* getSliderData() const;
    // The markers of the session's file.
    const FileMarkerData& getMarkers() const;
    // Marker edits of the file, in frames: a new marker (or the id of the
    // one already over the same frames; colour requests as
    // FileMarkerData::addMarkerAtTime, or a special colour word such as
    // FileMarker::thumbUpWord; 0 without a file's frame duration), removal,
    // a new range, a new text and a new colour word (the marker added, named
    // or recoloured becomes the list's current marker). The first marker of a
    // file is its description marker: a file without markers gets one in
    // front of the first marker added. Each change is one undo step of the
    // file, marks the file changed (so that closing asks and saving writes
    // the markers into the file's comment) and tells the engine's marker
    // listeners; a request that changes nothing does none of this.
    int64_t addMarker(const FrameRange& range, const std::string& text, int32_t colorRequest);
    bool deleteMarker(int64_t id);
    bool moveMarker(int64_t id, const FrameRange& range);
    bool setMarkerText(int64_t id, const std::string& text);
    bool setMarkerColor(int64_t id, int32_t colorWord);
    // The marker a marker command at the cursor acts on: the selected
    // marker, else the one whose range is the selection, else the one whose
    // point or edge lies within `toleranceFrames` of the cursor (the
    // nearest), else (with orHolding) one whose range holds the cursor; 0
    // for none. The description marker is never found.
    int64_t markerAtCursor(int toleranceFrames, bool orHolding = true) const;
    Options::VarnikGraphOptions* getOptions() const;
    AppEngine* getAppEngine() const;
    int64_t getLoadSerial() const;
    int getViewLayoutKind() const { return viewData->paneKind; }
    int getViewCount() const;
    const std::vector<FileSession*>& getViews() const;
    double getSecondsPerFrame() const;
    int getSampleRate() const;

    // Names and state
    std::string getFileName() const;
    std::string getDisplayName() const;
    // The path of the session's audio file; empty without a file.
    std::string getFilePath() const;
    void setDisplayName(const std::string& name);
    // Saved, or no save question asked for this file.
    bool isSaved() const;
    // True when the file at `path` is the one this session opened or last
    // saved and it has changed on disk since (its modification time or size
    // differ): another program or another instance wrote it. False for a
    // file this session never read or wrote, and for one that is gone.
    bool changedOnDisk(const std::string& path) const;
    // Notes the file at `path` as the one read or written now (open and
    // save call it).
    void rememberDiskFile(const std::string& path);
    // What another program did to the file the edit reads its audio from
    // (the opened or last saved file itself, not a converted copy) since it
    // was opened or saved here, by its size and modification time.
    enum class SourceChange
    {
        None,
        Changed,   // rewritten or touched: its sound may differ
        Shortened, // audio the edit reads is no longer there
        Removed    // gone or replaced by another file of its name
    };
    SourceChange sourceFileChange() const;
    // The plain-words notice of a change of that file the user was not told
    // of yet (empty when there is none or it was told); remembers it as told.
    QString takeSourceChangeNotice();
    // Why a save cannot write the edit (empty when it can): the file the
    // audio is read from was shortened, so a save would write silence where
    // the user's sound was.
    QString sourceSaveRefusal() const;
    void markChanged();
    void markSaved();
    void setNoSaveQuestion(bool on);
    double getPeakLevelDb() const;
    // Shows the file's channels as `view` (AudioFormat channel views); false
    // when the file already shows them so or refuses the view. The file's
    // stored format data follows. Callers rebuild the waveform overview with
    // attachPeakFile afterwards.
    bool setChannelType(int view);
    // Rebuilds the waveform overview of the file from its audio as now
    // displayed (progress and cancel through `source`, may be null) and,
    // when that finished, marks the wave view of every view of the file for
    // redrawing.
    bool attachPeakFile(WaveViewLoadListener* source);

    // Views
    void setMainView(MainView* view) { viewData->mainView = view; }
    void refreshView() override;
    void notifyActivated();
    void deactivate() { viewData->deactivated = true; }
    void renumberViews();
    // Lays the view out for its frequency views' sizes (time and frequency
    // pixels of each; the analysis runs at view 0's) and orientations;
    // answers the time of the last overtone slider (fallback when view 0's
    // size is not usable).
    double initViews(int orientation, int spectrogramWidth, int spectrogramHeight, int spectrumOrientation,
                     double fallback, int spectrumWidth, int spectrumHeight);
    void resetViews();
    // Back to a new, empty document.
    void reinitialize();
    void initAnalyzers();
    // Runs the view's animation when one runs, else its update manager;
    // true when something changed.
    bool tick(bool live);
    void stopUpdateThreads();
    void stopAnimation() { viewData->animationTarget = -1; }
    bool hasAnimation() const { return viewData->animationTarget >= 0; }
    // The view's update manager switches (live while recording).
    void setLiveMode(bool live) { viewData->liveMode = live; }
    bool isLiveMode() const { return viewData->liveMode; }
    // The selection when not empty, else 0 to the file length.
    FrameRange getSelectionOrAll() const;
    // The recording tick: the file has grown to length frames; the cursor
    // follows to the end.
    void growDuringRecording(int length);
    // Syncs the recording for playback once per change, refreshes the
    // format; answers the cursor.
    int prepareForPlayback();

    // Cursor, selection and range of the view.
    int getCursorFrame() const { return viewData->cursorFrame; }
    void setCursorFrame(int frame);
    FrameRange getSelection() const { return viewData->selection; }
    void setSelection(const FrameRange& range);
    int getFrameCount() const;

    void addUICursorListener(UICursorListener* listener) { viewData->cursorListeners.add(listener); }
    void removeUICursorListener(UICursorListener* listener) { viewData->cursorListeners.remove(listener); }
    // uiCursorMoved on every cursor listener of this view but the sender
    // (flags as in UICursorListener).
    void notifyUICursorListeners(UICursorListener* sender, int flags, int pixel, double value, double level);
    // The status-bar record every child view of this view fills.
    StatusbarInfo& getStatusInfo() { return viewData->statusInfo; }
    // The frequency axis of view 0 (spectrogram or primary) or 1 (secondary
    // spectrum); other indices give view 0's.
    LinLogConverter& getFrequencyScale(int index) { return viewData->frequencyScales[index == 1 ? 1 : 0]; }
    FileSessionViewData::ViewSlot& getViewSlot(int index) { return viewData->viewSlots[index == 1 ? 1 : 0]; }
    // A vertical axis counts its pixels from the far end (frequency upward).
    void setFrequencyAxisFlags(bool primaryVertical, bool spectrumVertical);

    // File input and output
    bool openFile(const std::string& path, WaveViewLoadListener* progress);
    // Writes whenever the file has unsaved changes or the path names another
    // file; false when the write fails (saved flag unchanged).
    bool saveFile(const std::string& path, WaveViewLoadListener* progress);
    // The same save in three steps, for a caller whose writing runs on a
    // thread of its own (FileSaveThread): prepareSave stops the audio and
    // takes what the write needs (the settings profile for the comment, the
    // files to write); the job's write runs on any one thread; finishSave
    // makes the written file the document's and marks it saved, or logs the
    // failure and leaves the saved flag unchanged. Both on the GUI thread;
    // the document is not edited between them (the caller's progress window
    // is modal).
    std::unique_ptr<FileSaveJob> prepareSave(const std::string& path);
    bool finishSave(FileSaveJob& job);
    void loadLayoutFile(const std::string& path);
    void saveLayoutFile(const std::string& path);
    // The overtone sliders as a MIDI file, with the options
    // "midiExportRoundToPianoNotes" and "midiExport" (1: with overtones);
    // false (logged, the reason in errorText) when it cannot be written.
    bool exportMidiFile(const std::string& path, QString* errorText = nullptr) const;
    // The file's time formatter, its type (seconds, minutes, hours) chosen
    // for the file's current duration (never null).
    FrameNumberFormatter* getFrameFormatter() const;

    // The recording path and the edits the engine states need.
    bool openRecordingTempFile();
    // Makes the frames recorded since startFrame one undoable record command,
    // after appending the "insertSilenceAfterTake" pause (the cursor stays at
    // the end of the take).
    void commitRecording(int startFrame);
    // Takes a recording left behind by a program that ended without closing
    // it (a WAV file) into this empty, unsaved document as one recorded
    // take, undoable and unsaved; the file itself is left as it is. False
    // (with a log line) when the document holds audio or the file cannot be
    // read.
    bool recoverRecording(const std::string& path);
    // Puts an unsaved edit left behind by a program that ended without
    // closing it into this document (FileManager::adoptUnsavedEdit): an
    // empty document for a new document's edit, this document holding the
    // edit's file, unchanged, for a file's. The document is then unsaved,
    // without undo steps, and shows the edit from its start. False (the
    // reason in *why) leaves the document and the files as they were.
    bool recoverUnsavedEdit(const UnsavedEdit& edit, const std::vector<std::string>& folders, std::string* why);
    void appendSilenceAfterTake();
    void discardRedo();
    void deleteSelection();
    void undo();
    void redo();

    // --- analysis, update manager and animation of the view ---
    // The view's update manager (made on first use, never null).
    TimeRulerEventManager* getTimeRulerEventManager();
    FreqViewModelSpectrogram* getSpectrogramModel();
    FreqViewSpectrumData* getSpectrumModel();
    ViewAnalysis& getViewAnalysis();
    Animation& getAnimation() { return viewData->animation; }
    // Lays the view's analysis out for a spectrogram of `columns` time
    // pixels and `axisPixels` frequency pixels, with the engine's axis.
    void setUpAnalysis(int columns, int axisPixels);
    // One pass of the view's update manager (what updateAllSessions runs).
    bool updateModels(bool live);
    // Both frequency axes take the converter's value range; the input is
    // invalidated to 0.
    void setFrequencyScale(const LinLogConverter& axis);

    // --- editing (each stops audio first unless noted) ---
    void cropToSelection();
    void cut();
    // Does not stop audio.
    void copy();
    void paste();
    // These three rewrite the audio of their range; `progress` (or none)
    // hears how far the writing got and can cancel it, which leaves the
    // audio as it was and adds no undo step.
    void fadeInOut(bool fadeIn, WaveViewLoadListener* progress = nullptr);
    void replaceWithSilence(WaveViewLoadListener* progress = nullptr);
    void normalize(double targetDb, WaveViewLoadListener* progress = nullptr);
    // progress (may be null): the window of a long insert; its Cancel
    // leaves the edit as it was.
    void insertSilence(double seconds, WaveViewLoadListener* progress = nullptr);
    // Frames from the tone generator's duration option; `generator` (or the
    // default one when null) renders them; `progress` (or none) hears of the
    // rendering and can cancel it.
    void insertGeneratedSound(SoundGenerator* generator = nullptr, WaveViewLoadListener* progress = nullptr);
    void findLastRecording();
    bool pasteFromClipboard();
    // Takes over the audio last copied in another file, so that paste can
    // insert it here.
    bool adoptCopyFrom(FileSession* source);
    // Under the engine's clipboard manager when given, else the process one.
    bool pasteFromClipboard(ClipboardManager& clipboard);
    void afterEdit(const FrameRange* range, bool widenView);
    void beforeEdit() {}
    // Loop recording's restart: deletes the selection with the history
    // capped at 5 commands for that one delete, then the limit is restored.
    void deleteSelectionForLoopRestart();

    // --- overtone slider edits (one undo step each) ---
    // SliderCommandSession: the file's sliders, this view's selection.
    SliderData& sliderData() override;
    void selectionFrames(std::int32_t& start, std::int32_t& end) const override;
    double secondsPerFrame() const override { return getSecondsPerFrame(); }
    // The file is no longer saved or synced for playback.
    void clearModifiedFlags() override { markChanged(); }
    // Takes the slider state before a gesture (the undo step's before).
    void syncSliderLayout();
    // Records the slider edit since syncSliderLayout as one undoable
    // command of the kind (3 move in frequency, 4 move in time, 5 resize,
    // 7 overtone limit, 8 undertone limit, or any SliderCommand kind). A
    // gesture that changed nothing records no step. False when nothing was
    // recorded.
    bool executeSliderCommand(int kind);
    // toggle: flip between temporal and fixed sliders; else temporal =
    // !fixed. The view's slider transparency follows (0.5 temporal, else
    // 0) and the main view is refreshed.
    void setSlidersFixed(bool toggle, bool fixed);
    // A slider (200 Hz) over the selection as an undoable insert; nothing
    // for an empty selection (false).
    bool insertSliderAtSelection();
    // The analysis window's slider commands, each one undo step (false when
    // nothing changed): delete the selected sliders, delete one slider
    // (null: nothing), space the selected sliders evenly over the selected
    // time range, sort by pitch, make the lowest undertone the fundamental
    // of the slider (null: of each selected one).
    bool deleteSelectedSliders();
    bool deleteSlider(OvertoneSlider* slider);
    bool sliderCommandKind6();
    bool sliderCommandKind9();
    bool sliderCommandKind10(OvertoneSlider* slider);

    // --- frequency filters ---
    // A filter band around the frequency (0: 200 Hz) on view 0's axis, or
    // after the last band when it lies off the visible range.
    void addFrequencyFilter(double frequency);
    // The views and the analysis take up the filters as they now are (an
    // edit of the file: it is no longer saved).
    void updateFrequencyFilters();
    // The spectrum analysis filters its spectra while the file's filters
    // are active and hold a band (the unfiltered spectrum travels along),
    // else it shows them unfiltered; a running playback of the file plays
    // through them the same way. No edit of the file.
    void applyFrequencyFiltersToAnalysis();
    // The amplitude factor per frequency (Hz) of the file's filters, on a
    // copy of the bands; empty while filtering is off or there is no band.
    std::function<double(double)> frequencyFilterResponse() const;

    // --- slider layout files and MIDI (the window's file commands) ---
    // Reads the sliders and view 0's frequency axis from a layout file;
    // stops the selected frequencies playing and applies both. A document
    // without slider data throws NMException "Unrecognized file type", and
    // file and XML errors throw one of the NMException family. Nothing
    // changes on a throw.
    void loadSliderLayout(const std::string& path);
    // Writes the sliders and view 0's frequency axis; NMException on failure.
    void saveSliderLayout(const std::string& path);
    // exportMidiFile, with a failure thrown as NMException (its reason).
    void exportSlidersAsMidi(const std::string& path);

private:
    // Records the change from `before` to the markers now in effect as one
    // undo step, marks the file changed and tells the listeners.
    void commitMarkerEdit(const FileMarkerData& before, const std::string& description);
    // A recovered recording or edit of `frames`: cursor at the start, the
    // first initialTimeRangeSeconds on screen.
    void showRecoveredAudio(int frames);
    std::shared_ptr<FileSessionImplementation> file;
    std::unique_ptr<FileSessionViewData> viewData;
};

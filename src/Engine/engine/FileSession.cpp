/*
 * Ties one view of a sound document to the state it shares with the document's other views. The
 * file model, peaks, sliders, markers, command history and saved flag live in a shared
 * FileSessionImplementation, while selection, cursor, visible range and analysis live in the
 * view's own data. Opening, recording and recovering fill the shared part first, then take the
 * rate from the model (initAnalyzers) and lay the ranges out from it. Marker edits and takes go
 * through the shared history, so undo belongs to the document and not to one view. Disk stamps
 * kept at opening let later calls notice that another program touched the file.
 */
#include "engine/FileSession.h"

#include "audio/AudioFormat.h"
#include "audio/FileManager.h"
#include "audio/RecordingFolder.h"
#include "audio/UnsavedEdit.h"
#include "audio/SoundFileEntry.h"
#include "edit/AudioFileEditCommands.h"
#include "edit/AudioFileRecordCommand.h"
#include "edit/MarkerEditCommand.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSessionImplementation.h"
#include "engine/MainView.h"
#include "foundation/Log.h"
#include "foundation/FileUtils.h"
#include "foundation/LogAppBase.h"
#include "foundation/PathTexts.h"
#include "settings/Profile.h"
#include "settings/VarnikGraphOptions.h"


#include <QCoreApplication>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <sys/stat.h>
#include <utility>
#include <cmath>
#include <vector>

// Without a source the view starts a document of its own; with one it joins the source's document
// and copies what the source shows. The view enters the shared list before renumberViews, which
// numbers only the views listed there.
FileSession::FileSession(AppEngine* engine, FileSession* source)
    : file(source ? source->file : std::make_shared<FileSessionImplementation>(engine)),
      viewData(std::make_unique<FileSessionViewData>(this, &file->peakData))
{
    file->views.push_back(this);
    renumberViews();
    if (source)
    {
        // Zeroes the cursor and lays out the default range, so it has to run before the source's
        // values are copied in.
        resetViews();
        const FileSessionViewData& from = source->getViewData();
        // A real selection in the source becomes the new view's whole range: with 400 to 900
        // selected, the new view covers and selects 400 to 900. An empty selection (start equal to
        // end) falls back to the range the source shows.
        const FrameRange range = from.selection.start < from.selection.end ? from.selection : from.visibleRange;
        viewData->visibleRange = range;
        setSelection(range);
        setCursorFrame(from.cursorFrame);
    }
}

// The view leaves the shared list first, because renumberViews writes into the view data of each
// listed view and this one is about to lose its own.
FileSession::~FileSession()
{
    auto& views = file->views;
    views.erase(std::remove(views.begin(), views.end(), this), views.end());
    if (file->lastActiveView == this)
        file->lastActiveView = nullptr;
    renumberViews();
    // The view data was built with a pointer to the document's peaks, so it must go before this
    // view lets go of the document.
    viewData.reset();
    // The file goes with its last view (the shared pointer's last owner).
    file.reset();
}

QString FileSession::getTitle() const
{
    return file->makeTitle(this);
}

QString FileSession::getPathText() const
{
    return file->makePathText();
}

void FileSession::setPanePlacement(const QRect& rect, bool current, bool flag, int kind)
{
    // Compared before the fields are overwritten; a repeated call with the same placement then
    // causes no new layout. A pane that is not current stores its placement and is not laid out
    // here.
    const bool changed = rect != viewData->paneRect || current != viewData->currentInPane ||
                         flag != viewData->paneFlag || kind != viewData->paneKind;
    viewData->paneRect = rect;
    viewData->currentInPane = current;
    viewData->paneFlag = flag;
    viewData->paneKind = kind;
    if (changed && current && viewData->mainView)
        viewData->mainView->layout(true);
}

FileSession* FileSession::activate()
{
    // Remembered for the whole document; the destructor clears it again if this view goes, so it
    // does not dangle.
    file->lastActiveView = this;
    viewData->deactivated = false;
    file->sliderData.markAllChanged();
    return this;
}

RecordingDestination* FileSession::getRecordingDestination() const
{
    return file->fileModel.get();
}

FileManager* FileSession::getFileManager() const
{
    return file->getFileManager();
}

CommandHistory* FileSession::getCommandHistory() const
{
    return &file->commandHistory;
}

PeakData* FileSession::getPeakData() const
{
    return &file->peakData;
}

SliderData* FileSession::getSliderData() const
{
    return &file->sliderData;
}

Options::VarnikGraphOptions* FileSession::getOptions() const
{
    return file->options;
}

AppEngine* FileSession::getAppEngine() const
{
    return file->engine;
}

int64_t FileSession::getLoadSerial() const
{
    return file->loadSerial;
}

int FileSession::getViewCount() const
{
    return static_cast<int>(file->views.size());
}

const std::vector<FileSession*>& FileSession::getViews() const
{
    return file->views;
}

const FileMarkerData& FileSession::getMarkers() const
{
    return file->markerData;
}

namespace
{
// After the markers of a file changed: the file is unsaved, the analysis
// windows of its views show that (title, Save), and the engine's marker
// listeners hear of it.
void markersEdited(FileSessionImplementation& file)
{
    file.saved = false;
    for (FileSession* view : file.views)
        if (MainView* window = view->getViewData().mainView)
            window->fileEdited();
    if (file.engine)
        file.engine->notifyFileMarkersChanged(&file.markerData);
}
} // namespace

// Called after the edit has been made: before holds the old list and the document's markerData the
// new one. Both are handed to the command as whole lists, so undo does not depend on what kind of
// edit it was.
void FileSession::commitMarkerEdit(const FileMarkerData& before, const std::string& description)
{
    FileSessionImplementation* shared = file.get();
    // The history belongs to the file, so the command never outlives it.
    auto restore = [shared](const FileMarkerData& state) {
        shared->markerData = state;
        markersEdited(*shared);
    };
    // The true asks the history to record the command without running it, since the edit is in
    // place already. That is why markersEdited is called separately below.
    file->commandHistory.execute(
        std::make_unique<FileManagerCommands::MarkerEditCommand>(restore, before, file->markerData, description), true);
    markersEdited(*file);
}

// Returns the id that the marker list gave. The list works in seconds, so frames are converted
// first: at 44100 Hz, frame 4410 becomes 0.1 s.
int64_t FileSession::addMarker(const FrameRange& range, const std::string& text, int32_t colorRequest)
{
    const double spf = file->secondsPerFrame;
    // Written as a negation so that NaN is refused as well as zero; without a known rate a frame
    // has no time.
    if (!(spf > 0))
        return 0;
    FileMarkerData& markers = file->markerData;
    // Copied before the description marker may be put in, so that undoing the first marker also
    // takes the description away.
    const FileMarkerData before = markers;
    // The list's first place is the file's description: without one, the
    // first marker the user adds would take it and then be skipped by every
    // search of the list.
    if (markers.getMarkers().empty())
        markers.addMarkerAtTime(0.0, 0.0, spf, std::string(), FileMarker::descriptionWord, file.get());
    // Counted after the description marker has gone in, so the comparison below sees only whether
    // the requested marker made the list longer.
    const std::size_t count = markers.getMarkers().size();
    const int64_t id = markers.addMarkerAtTime(double(range.start) * spf, double(range.end) * spf, spf, text,
                                               colorRequest, file.get());
    if (markers.getMarkers().size() == count)
    {
        // The list did not grow, so the old list comes back, including the removal of a
        // description marker added just above. No history step is made and the document's saved
        // flag stays as it was.
        markers = before;
        return id;
    }
    FileMarker* added = markers.findMarker(id);
    // The kind is read back from the marker in the list, not from the requested colour, and only
    // picks the wording of the undo step.
    const int kind = added ? added->kind() : FileMarker::PointMarker;
    commitMarkerEdit(before, kind == FileMarker::ThumbUpMarker     ? "Add thumb up marker"
                             : kind == FileMarker::ThumbDownMarker ? "Add thumb down marker"
                                                                   : "Add marker");
    return id;
}

bool FileSession::deleteMarker(int64_t id)
{
    // Taken before the deletion is tried, since afterwards the marker would be missing from it.
    // For an unknown id the copy is simply dropped and the history stays untouched.
    const FileMarkerData before = file->markerData;
    if (!file->markerData.deleteMarker(id))
        return false;
    commitMarkerEdit(before, "Delete marker");
    return true;
}

bool FileSession::moveMarker(int64_t id, const FrameRange& range)
{
    const FileMarker* marker = file->markerData.findMarker(id);
    if (!marker)
        return false;
    // A range dragged backwards is turned round: 900 to 400 becomes 400 to 900. The comparison
    // below needs this too, or the same place given backwards would look like a move.
    const FrameRange ordered = range.start <= range.end ? range : FrameRange(range.end, range.start);
    // Already there counts as success but leaves no undo step and does not make the document
    // unsaved.
    if (marker->getPosition() == ordered)
        return true;
    const FileMarkerData before = file->markerData;
    file->markerData.moveMarker(id, ordered);
    commitMarkerEdit(before, "Move marker");
    return true;
}

bool FileSession::setMarkerText(int64_t id, const std::string& text)
{
    const FileMarker* marker = file->markerData.findMarker(id);
    if (!marker)
        return false;
    if (marker->getText() == text)
        return true;
    const FileMarkerData before = file->markerData;
    // Looked up again because the pointer above is const and serves only for the checks.
    file->markerData.findMarker(id)->setText(text);
    // The text is set on the marker itself and not through the list, so the list's clean flag and
    // current id are updated by hand.
    file->markerData.setClean(false);
    file->markerData.setCurrentId(id);
    commitMarkerEdit(before, "Edit marker");
    return true;
}

bool FileSession::setMarkerColor(int64_t id, int32_t colorWord)
{
    const FileMarker* marker = file->markerData.findMarker(id);
    if (!marker)
        return false;
    // Compares the stored colour words, and an unchanged one leaves no undo step. The thumb
    // markers are told apart by such words too, which is how the step gets its name below.
    if (marker->colorWord == colorWord)
        return true;
    const FileMarkerData before = file->markerData;
    file->markerData.findMarker(id)->setColorValue(colorWord);
    file->markerData.setClean(false);
    file->markerData.setCurrentId(id);
    commitMarkerEdit(before, colorWord == FileMarker::thumbUpWord     ? "Thumb up"
                             : colorWord == FileMarker::thumbDownWord ? "Thumb down"
                                                                      : "Change marker colour");
    return true;
}

// Finds the marker a command should act on, or 0 for none. The order is: a marker flagged as
// selected, one whose range equals the selection, the one with an edge nearest the cursor within
// the tolerance, and last, if orHolding is set, one whose range contains the cursor. The
// description marker is never returned.
int64_t FileSession::markerAtCursor(int toleranceFrames, bool orHolding) const
{
    const std::vector<FileMarker>& markers = file->markerData.getMarkers();
    const auto usable = [](const FileMarker& m) { return m.kind() != FileMarker::DescriptionMarker; };
    for (const FileMarker& m : markers)
        if (usable(m) && m.selected)
            return m.id;
    const FrameRange selection = viewData->selection;
    if (selection.start < selection.end)
        for (const FileMarker& m : markers)
            if (usable(m) && m.getPosition() == selection)
                return m.id;
    const int64_t cursor = viewData->cursorFrame;
    int64_t best = 0;
    // One more than the tolerance, because the test below is strict: with a tolerance of 5 the
    // start value is 6, so an edge 5 frames away is taken and one 6 away is not. A negative
    // tolerance counts as 0, which needs an exact hit.
    int64_t bestDistance = int64_t(std::max(0, toleranceFrames)) + 1;
    int64_t holding = 0;
    for (const FileMarker& m : markers)
    {
        if (!usable(m))
            continue;
        const FrameRange r = m.getPosition();
        // The nearer of the two edges counts. The distances are 64-bit, and on a tie the marker
        // that comes first in the list wins.
        const int64_t distance = std::min(std::llabs(int64_t(r.start) - cursor), std::llabs(int64_t(r.end) - cursor));
        if (distance < bestDistance)
        {
            bestDistance = distance;
            best = m.id;
        }
        // Keeps the first holder in list order. The end is exclusive, so a point marker, whose
        // start equals its end, holds nothing.
        if (orHolding && !holding && r.start <= cursor && cursor < r.end)
            holding = m.id;
    }
    // A near edge goes before a range that merely surrounds the cursor.
    return best ? best : holding;
}

double FileSession::getSecondsPerFrame() const
{
    return file->secondsPerFrame;
}

int FileSession::getSampleRate() const
{
    return file->sampleRate;
}

std::string FileSession::getFileName() const
{
    RecordingDestination* model = file->fileModel.get();
    // The scope operator picks the free function; a plain call would find this method instead. A
    // document without a path, such as a new recording, uses its display name.
    if (model && !model->getFilePath().empty())
        return ::getFileName(model->getFilePath().c_str(), true);
    return file->displayName;
}

std::string FileSession::getFilePath() const
{
    RecordingDestination* model = file->fileModel.get();
    return model ? model->getFilePath() : std::string();
}

std::string FileSession::getDisplayName() const
{
    // The opposite preference to getFileName: a name that was set wins over the path's.
    return file->displayName.empty() ? getFileName() : file->displayName;
}

void FileSession::setDisplayName(const std::string& name)
{
    file->displayName = name;
}

bool FileSession::isSaved() const
{
    // With the question switched off the document reports itself as saved even after edits; the
    // saved flag underneath keeps its real value.
    return file->saved || file->noSaveQuestion;
}

namespace
{
// Size and modification time (ns) of the file at path; size -1 when there
// is none.
std::pair<int64_t, int64_t> diskStamp(const std::string& path)
{
    struct stat status
    {
    };
    // An empty path, a failed stat and anything but a regular file, such as a folder, all count as
    // no file.
    if (path.empty() || ::stat(path.c_str(), &status) != 0 || !S_ISREG(status.st_mode))
        return {-1, 0};
    // Seconds and nanoseconds are joined into one number: 5 s and 250 ns give 5000000250. Two
    // writes within the same second can then still be told apart.
    return {static_cast<int64_t>(status.st_size),
            static_cast<int64_t>(status.st_mtim.tv_sec) * 1000000000LL + status.st_mtim.tv_nsec};
}
} // namespace

// Takes the stamp that changedOnDisk and sourceFileChange compare against later. If there is no
// file, the remembered path is emptied, which makes both report no change.
void FileSession::rememberDiskFile(const std::string& path)
{
    const std::pair<int64_t, int64_t> stamp = diskStamp(path);
    file->diskSize = stamp.first;
    file->diskModifiedNs = stamp.second;
    file->diskPath = stamp.first < 0 ? std::string() : path;
}

// Answers for one path only: false unless it is the remembered file. A file that has since
// disappeared also gives false; sourceFileChange reports that case.
bool FileSession::changedOnDisk(const std::string& path) const
{
    std::string asked = path;
    std::string known = file->diskPath;
    if (known.empty() || file->diskSize < 0 || !pathsEqual(asked, known))
        return false;
    const std::pair<int64_t, int64_t> now = diskStamp(path);
    return now.first >= 0 && (now.first != file->diskSize || now.second != file->diskModifiedNs);
}

// Compares the disk with the stamp from rememberDiskFile, but only when the model's main entry
// still reads that very file.
FileSession::SourceChange FileSession::sourceFileChange() const
{
    if (file->diskPath.empty() || file->diskSize < 0)
        return SourceChange::None;
    // A converted copy is what the edit reads: the original may change.
    FileManager* model = file->getFileManager();
    const SoundFileEntry* main = model ? model->findEntry(model->getMainFileNumber()) : nullptr;
    if (!main || main->converted || main->path.empty())
        return SourceChange::None;
    std::string known = file->diskPath;
    std::string reading = main->path;
    if (!pathsEqual(known, reading))
        return SourceChange::None;
    const std::pair<int64_t, int64_t> now = diskStamp(file->diskPath);
    // Must be tested first: the size of a missing file is -1, which the next test would take for a
    // shortened one.
    if (now.first < 0)
        return SourceChange::Removed;
    // With 1000 bytes remembered, 800 now is Shortened, while 1200, or 1000 with another time, is
    // Changed. Shortened is kept apart because sourceSaveRefusal stops a save for it alone.
    if (now.first < file->diskSize)
        return SourceChange::Shortened;
    if (now.first != file->diskSize || now.second != file->diskModifiedNs)
        return SourceChange::Changed;
    return SourceChange::None;
}

// Gives the message for the user once for each new state of the file, and an empty string
// otherwise, so it can be asked repeatedly.
QString FileSession::takeSourceChangeNotice()
{
    const SourceChange change = sourceFileChange();
    if (change == SourceChange::None)
        return QString();
    const std::pair<int64_t, int64_t> now = diskStamp(file->diskPath);
    // The stamp itself is the memory of what was told. A removed file has the stamp -1 and 0, so
    // its removal is told once, while a further rewrite gives a new stamp and a new message.
    if (now == file->toldDiskStamp)
        return QString();
    file->toldDiskStamp = now;
    const QString name = QString::fromStdString(file->diskPath);
    Logger::logf(Logger::Warning, "The opened file %s was changed by another program (%s)", file->diskPath.c_str(),
                 change == SourceChange::Removed     ? "removed"
                 : change == SourceChange::Shortened ? "shortened"
                                                     : "rewritten");
    switch (change) {
    case SourceChange::Removed:
        return QCoreApplication::translate(
                   "FileSession", "%1 was deleted or moved by another program after Sonvela opened it.\n\nIts sound "
                                  "is still open here until you close it: save it under a name of your choice to "
                                  "keep it.")
            .arg(name);
    case SourceChange::Shortened:
        return QCoreApplication::translate(
                   "FileSession", "%1 was shortened by another program after Sonvela opened it: part of its sound "
                                  "is no longer there.\n\nSonvela cannot play that part, and it saves nothing "
                                  "in its place. Open the file again to work on what it holds now.")
            .arg(name);
    // Only Changed arrives here, since None has returned above.
    default:
        return QCoreApplication::translate(
                   "FileSession", "%1 was changed by another program after Sonvela opened it.\n\nThe views show "
                                  "the sound as it was opened, but playing and saving now read what the file holds. "
                                  "Open the file again to work on the new version.")
            .arg(name);
    }
}

// An empty string means the save may go ahead. Unlike the notice it keeps no memory, so a
// shortened source gives the refusal each time.
QString FileSession::sourceSaveRefusal() const
{
    if (sourceFileChange() != SourceChange::Shortened)
        return QString();
    return QCoreApplication::translate(
               "FileSession", "%1 was shortened by another program after Sonvela opened it, and the sound this "
                              "file needs from it is no longer there. Nothing was saved, so that no silence takes "
                              "the place of your sound.")
        .arg(QString::fromStdString(file->diskPath));
}

void FileSession::markChanged()
{
    file->saved = false;
    // Makes the next prepareForPlayback sync the playback files again; without it playback would
    // go on with files synced before the edit.
    file->syncedForPlayback = false;
}

void FileSession::markSaved()
{
    file->saved = true;
}

void FileSession::setNoSaveQuestion(bool on)
{
    file->noSaveQuestion = on;
}

// Returns false when there is no model or the view is set already, otherwise the model's own
// result.
bool FileSession::setChannelType(int view)
{
    RecordingDestination* model = file->fileModel.get();
    if (!model)
        return false;
    const AudioFormat* format = model->getAudioFormat();
    if (format && format->channelView == view)
        return false;
    // The slider data carries its own copy of the channel type, so it is set together with the
    // model's.
    file->sliderData.fileFormat.setChannelType(view);
    return model->setChannelView(view);
}

bool FileSession::attachPeakFile(WaveViewLoadListener* source)
{
    if (!file->peakData.computeFromSource(source))
        return false;
    // The peaks are shared, so each view of the document has to redraw, not just this one.
    for (FileSession* view : getViews())
        view->getWaveViewModel()->invalidate(1);
    return true;
}

double FileSession::getPeakLevelDb() const
{
    const float peak = file->peakData.getPeak();
    // Full scale is 0 dB and a peak of 0.5 gives about -6.02 dB. Silence gives minus infinity
    // without taking a logarithm of zero.
    return peak > 0.0f ? 20.0 * std::log10(peak) : -HUGE_VAL;
}

void FileSession::refreshView()
{
    if (viewData->mainView)
        viewData->mainView->refresh();
}

void FileSession::notifyActivated()
{
    if (viewData->mainView)
        viewData->mainView->activated();
}

void FileSession::renumberViews()
{
    // Sorts a copy, so the shared list keeps the order in which the views were added.
    std::vector<FileSession*> views = file->views;
    // Reached when the last view is being destroyed; front() below needs at least one entry.
    if (views.empty())
        return;
    if (views.size() == 1)
    {
        // A lone view has number 0. Several are numbered from 1 by ascending id: ids 3, 7 and 9
        // become 1, 2 and 3, and closing 3 and 7 turns 9 back into 0.
        views.front()->viewData->viewNumber = 0;
        return;
    }
    std::sort(views.begin(), views.end(), [](FileSession* a, FileSession* b) { return a->getId() < b->getId(); });
    for (std::size_t i = 0; i < views.size(); ++i)
        views[i]->viewData->viewNumber = static_cast<int>(i) + 1;
}

// Called with the pane sizes. Without a usable spectrogram size nothing is touched and the
// caller's fallback comes back; otherwise the result is the last temporal end from the slider
// data.
double FileSession::initViews(int orientation, int spectrogramWidth, int spectrogramHeight, int spectrumOrientation,
                              double fallback, int spectrumWidth, int spectrumHeight)
{
    if (spectrogramWidth < 1 || spectrogramHeight < 1)
        return fallback;
    LinLogConverter* scales = viewData->frequencyScales;
    if (AppEngine* engine = getAppEngine(); engine && engine->hasImplementation())
        for (int i = 0; i < 2; ++i)
            scales[i].assignKeepingPixels(engine->getFrequencyAxis());
    setFrequencyAxisFlags(orientation != 0, spectrumOrientation != 0);
    scales[0].setPixelSize(spectrogramHeight);
    // A spectrum without a height of its own borrows the spectrogram's.
    scales[1].setPixelSize(spectrumHeight >= 1 ? spectrumHeight : spectrogramHeight);
    (void)spectrumWidth;
    stopUpdateThreads();
    // The flag belongs to the document, so a later layout keeps the range the user has reached. A
    // view made from another one has already reset itself in the constructor.
    if (!file->viewsInitialised)
    {
        resetViews();
        file->viewsInitialised = true;
    }
    viewData->fileLength = getFrameCount();
    viewData->updatesEnabled = true;
    setUpAnalysis(spectrogramWidth, spectrogramHeight);
    return file->sliderData.lastTemporalEnd();
}

void FileSession::setFrequencyAxisFlags(bool primaryVertical, bool spectrumVertical)
{
    viewData->frequencyScales[0].setReversed(primaryVertical);
    viewData->frequencyScales[1].setReversed(spectrumVertical);
}

void FileSession::resetViews()
{
    // Comes first because it sets secondsPerFrame, from which the width below is computed.
    initAnalyzers();
    viewData->hoverFrame = 0;
    viewData->cursorFrame = 0;
    const double seconds = file->options ? file->options->initialTimeRangeSeconds : 0.0;
    // At 44100 Hz, 10 seconds give 441000 frames, and an unknown rate gives 0. The small addition
    // makes an exact half such as 2.5 round up to 3, where lrint would normally choose the even 2.
    const int width = file->secondsPerFrame > 0.0 ? static_cast<int>(std::lrint(seconds / file->secondsPerFrame + 1e-11)) : 0;
    RecordingDestination* model = file->fileModel.get();
    const int frames = getFrameCount();
    const bool hasSource = model && model->hasOpenedFile();
    const int length = hasSource ? frames : width;
    // With an initial range of 10 s, a 30 s file has a visible range of 30 s and a spectrogram
    // showing 10 s; a 4 s file gives 4 s for both. A document without an opened file gets 10 s for
    // both, ready for a take.
    const int shown = hasSource ? std::min(width, frames) : width;
    viewData->visibleRange = {0, length};
    viewData->fileLength = frames;
    // The spectrogram opens on the first initialTimeRangeSeconds (or the
    // whole of a shorter file), not on whatever its columns happened to
    // cover; a recording then scrolls through that many seconds.
    FreqViewModelInput& input = viewData->frequencyInput;
    if (shown > 0)
    {
        const FrameRange first{0, shown};
        const FrameRange columnsBefore = input.requestedColumns;
        const int framesPerColumnBefore = input.framesPerColumn;
        input.setRequestedTimeRange(first);
        // Without a width yet (before the first layout) the range waits in
        // the input; setting the width lays the columns out from it.
        input.updateTimeRange(first);
        // Invalidated only when the column layout really differs, so a reset to the same range
        // does not throw the columns away.
        if (input.requestedColumns != columnsBefore || input.framesPerColumn != framesPerColumnBefore)
            input.invalidate(2);
    }
    viewData->viewRange.invalidate(0);
}

// Turns the session back into an empty document. It needs both an engine and options, as the new
// sliders come from them.
void FileSession::reinitialize()
{
    file->copyCommand.reset();
    file->markerData.clear();
    // Closed before resetViews, which asks the model for its frame count and whether it has an
    // opened file.
    if (RecordingDestination* model = file->fileModel.get())
        model->close();
    file->peakData.reset();
    viewData->selection = {0, 0};
    viewData->cursorFrame = 0;
    if (file->viewsInitialised)
        resetViews();
    file->saved = true;
    file->sliderData = file->engine->getSliderData();
    file->sliderData.setNumSliders(file->options->initialNumSliders, false);
    file->sliderData.markAllChanged();
    // A fresh serial tells this content from what was loaded before, as in openFile.
    file->loadSerial = FileSessionImplementation::nextLoadSerial();
}

void FileSession::initAnalyzers()
{
    // The threads stop before the rate and the analysis they work with are changed.
    stopUpdateThreads();
    RecordingDestination* model = file->fileModel.get();
    if (!model)
        return;
    model->updateAudioFormat();
    const int rate = model->getSampleRate();
    file->sampleRate = rate;
    // An unknown rate gives 0, which addMarker and the range computations take as a sign that
    // frames cannot be turned into time.
    file->secondsPerFrame = rate > 0 ? 1.0 / rate : 0.0;
    viewData->timeRuler.setSampleRate(rate);
    viewData->analyzerRate = rate;
    if (viewData->analysis)
        viewData->analysis->reinitialize();
    if (viewData->mainView)
        viewData->mainView->analyzersReinitialized();
}

bool FileSession::tick(bool live)
{
    // A running animation takes the whole tick; the models are updated again once it has ended.
    if (viewData->animation.isRunning())
        return viewData->animation.tick();
    return updateModels(live);
}

void FileSession::stopUpdateThreads()
{
    if (viewData->analysis)
        viewData->analysis->getManager().stopThreads();
}

// Lets a command work on the whole sound when nothing is selected. An empty document gives 0 to 0.
FrameRange FileSession::getSelectionOrAll() const
{
    if (viewData->selection.start < viewData->selection.end)
        return viewData->selection;
    return {0, getFrameCount()};
}

// Returns the frame to start from, which is the cursor, and moves the hover position there too.
int FileSession::prepareForPlayback()
{
    RecordingDestination* model = file->fileModel.get();
    if (model)
    {
        // The sync runs once and is then skipped until markChanged or openFile clears the flag.
        if (!file->syncedForPlayback)
        {
            model->syncPlaybackFiles(true);
            file->syncedForPlayback = true;
        }
        model->updateAudioFormat();
    }
    viewData->hoverFrame = viewData->cursorFrame;
    return viewData->cursorFrame;
}

void FileSession::setCursorFrame(int frame)
{
    // The end itself is allowed, so the cursor can stand behind the last frame: in 1000 frames,
    // 1500 becomes 1000 and -5 becomes 0.
    viewData->cursorFrame = std::max(0, std::min(frame, getFrameCount()));
    viewData->timeRuler.setCursor(viewData->cursorFrame);
}

void FileSession::growDuringRecording(int length)
{
    viewData->fileLength = length;
    // Only ever grows: a take of 5000 frames leaves an initial range of 441000 as it is, and the
    // end moves once the take passes it.
    viewData->visibleRange.end = std::max(viewData->visibleRange.end, length);
    viewData->cursorFrame = length;
    viewData->drawnCursorFrame = length;
    // Before the views' first layout the columns are still the empty
    // document's: following the cursor with them would replace the initial
    // range that waits for the layout with the take's first milliseconds
    // (the take then scrolled through them at one frame a column). The first
    // layout shows the initial range; the take's next block follows.
    viewData->timeRuler.growDuringRecording(length, file->viewsInitialised);
}

void FileSession::setSelection(const FrameRange& range)
{
    // A backwards range is swapped, so readers of the selection can rely on start not being after
    // end. It is not limited to the document's length here.
    FrameRange normalised = range;
    if (normalised.end < normalised.start)
        std::swap(normalised.start, normalised.end);
    viewData->selection = normalised;
    viewData->timeRuler.setSelection(normalised, 0, 0);
}

int FileSession::getFrameCount() const
{
    RecordingDestination* model = file->fileModel.get();
    return model ? model->getFrameCount() : 0;
}

void FileSession::notifyUICursorListeners(UICursorListener* sender, int flags, int pixel, double value,
                                          double level)
{
    viewData->cursorListeners.notify(
        [&](UICursorListener* listener) { listener->uiCursorMoved(flags, pixel, value, level); }, sender);
}

// Opens path into this document and its views. The sliders and markers stay as they were when the
// model cannot open the file, but the old peaks are cleared before that is known.
bool FileSession::openFile(const std::string& path, WaveViewLoadListener* progress)
{
    file->syncedForPlayback = false;
    file->saved = true;
    file->peakData.reset();
    RecordingDestination* model = file->fileModel.get();
    if (!model)
        return false;
    // The settings stored with the sound are read into these locals through the profile and copied
    // over only after the model has opened the file.
    SliderData loaded;
    FileMarkerData loadedMarkers;
    Profile profile;
    profile.addPart(&loaded);
    profile.addPart(&loadedMarkers);
    AppEngineImplementation* engine = file->engine->getImplementation();
    if (!model->open(path, true, engine ? &engine->converterCache : nullptr, progress, &profile))
        return false;
    // The readouts of what was shown before (the time above all, which the
    // views keep between their fills) belong to the old content.
    for (FileSession* view : file->views)
        view->viewData->statusInfo.clear(true);
    file->sliderData = loaded;
    // A read marker carries no id: each takes a new one from the list, so
    // that the marker commands can name it, and the file as its owner.
    file->markerData.clear();
    file->markerData.appendMarkers(loadedMarkers, false);
    for (FileMarker& marker : file->markerData.getMarkers())
        marker.owner = file.get();
    // Set after the list has been filled and the owners assigned, so that markers just read do not
    // count as edited.
    file->markerData.setClean(true);
    file->loadSerial = FileSessionImplementation::nextLoadSerial();
    // With an engine implementation the overview comes through it; otherwise the peaks are
    // computed directly from the source. A failure here returns false although the new sliders and
    // markers are in place already.
    if (!(engine ? engine->loadWaveformOverview(path, file->peakData, progress)
                 : file->peakData.computeFromSource(progress)))
        return false;
    file->sliderData.markAllChanged();
    if (file->viewsInitialised)
        resetViews();
    const int frames = getFrameCount();
    viewData->visibleRange = {0, frames};
    viewData->fileLength = frames;
    viewData->cursorFrame = 0;
    viewData->hoverFrame = 0;
    // Before the first layout resetViews is skipped, so this is the call that takes the new file's
    // rate from the model.
    initAnalyzers();
    if (file->viewsInitialised)
        file->saved = true;
    // Taken only after the whole opening has succeeded; later checks compare the disk with this
    // moment.
    rememberDiskFile(path);
    return true;
}

// FileSession::saveFile is in FileSessionSaving.cpp.

void FileSession::loadLayoutFile(const std::string& path)
{
    // The slider data reads under the settings layer's C numeric guard of
    // the calling thread; the process locale is never changed.
    file->sliderData.loadLayoutFile(path);
    file->sliderData.markAllChanged();
    Logger::logf(Logger::Message, "Loaded the layout file %s", path.c_str());
}

void FileSession::saveLayoutFile(const std::string& path)
{
    file->sliderData.saveLayoutFile(path);
}

// Prepares the model for a take and returns whether a recording file is really there. An existing
// recording file keeps its folder, since the folder is changed only while there is none.
bool FileSession::openRecordingTempFile()
{
    RecordingDestination* model = file->fileModel.get();
    if (!model)
        return false;
    model->updateAudioFormat();
    // A recording folder changed since the document was made applies to its
    // next take at once.
    if (file->deviceOptions && !model->hasRecordingFile())
        model->setTempFolder(file->deviceOptions->recordingTempSubfolder());
    const FileManager* manager = getFileManager();
    // A refused folder is never swapped silently for the one of before.
    const bool refused = manager && manager->getTempFolderProblem() != RecordingFolder::Usable;
    // The refusal is tested first, so no file is opened in a folder the user did not choose.
    if (!refused && model->openRecordingFile() && model->hasRecordingFile())
    {
        initAnalyzers();
        return true;
    }
    Logger::logError("Cannot create temp file for recording.");
    // The user hears why nothing records: a base folder that is not the
    // user's own is refused, and the log alone would leave Record silent.
    if (refused)
        if (Logger::AppBase* app = Logger::getAppBase())
            app->showMessageLater(
                RecordingFolder::problemText(static_cast<RecordingFolder::Problem>(manager->getTempFolderProblem()),
                                             manager->getRefusedTempBase())
                    .toUtf8()
                    .constData());
    return false;
}

// Makes the finished take one undoable step. startFrame is the document's length before the take.
void FileSession::commitRecording(int startFrame)
{
    RecordingDestination* model = file->fileModel.get();
    if (!model)
        return;
    // Runs before the lengths are read, so the silence counts as part of the take and is undone
    // with it.
    appendSilenceAfterTake();
    const int32_t recordingFile = model->getRecordingFileNumber();
    const int32_t mark = model->getFileFrameCount(recordingFile);
    const int32_t now = model->getFrameCount();
    // Nothing was recorded, so no empty step enters the history.
    if (now <= startFrame)
        return;
    // Finds where the take begins inside the recording file, which may hold earlier takes. If the
    // document had 3000 frames, now has 3500 and the file has 1500, the take starts at 3000 + 1500
    // - 3500 = 1000 and runs to 1500 in the file.
    const int32_t takeStart = startFrame + mark - now;
    ++file->takeCounter;
    // Run through the history (not only recorded there): the first run
    // clears the command's in-place flag, so that a redo after an undo puts
    // the take back.
    file->commandHistory.execute(std::make_unique<FileManagerCommands::AudioFileRecordCommand>(
                                     *file, recordingFile, takeStart, mark, startFrame, file->takeCounter, true),
                                 false);
    markChanged();
}

// Takes a leftover recording over as this document's first take. It works only on an empty
// document, because the step below places the sound at frame 0.
bool FileSession::recoverRecording(const std::string& path)
{
    FileManager* model = getFileManager();
    if (!model || getFrameCount() > 0)
        return false;
    file->engine->stopAudio(true, true);
    const int32_t frames = model->takeOverRecording(path);
    if (frames <= 0)
        return false;
    // Sets the rate that showRecoveredAudio needs to turn the initial seconds into frames.
    initAnalyzers();
    file->peakData.reset();
    file->peakData.computeFromSource(nullptr);
    // Not grown as a live take: that would leave the view following the
    // take's end, one column wide, until the first layout.
    viewData->fileLength = frames;
    ++file->takeCounter;
    file->commandHistory.execute(std::make_unique<FileManagerCommands::AudioFileRecordCommand>(
                                     *file, model->getRecordingFileNumber(), 0, frames, 0, file->takeCounter, true),
                                 false);
    showRecoveredAudio(frames);
    markChanged();
    Logger::logMessage("Recovered the recording " + path);
    return true;
}

// Restores an edited document from the note of an unsaved edit. When the model cannot adopt it,
// the history, peaks and views stay as they are. The folder strings are joined to the note's name
// as they stand, with no separator added.
bool FileSession::recoverUnsavedEdit(const UnsavedEdit& edit, const std::vector<std::string>& folders,
                                     std::string* why)
{
    FileManager* model = getFileManager();
    if (!model)
        return false;
    file->engine->stopAudio(true, true);
    if (!model->adoptUnsavedEdit(edit, folders, why))
        return false;
    // The edit starts a new history: the steps that led to it died with the
    // program that made them.
    file->commandHistory.clear();
    initAnalyzers();
    file->peakData.reset();
    file->peakData.computeFromSource(nullptr);
    // Only an edit without a source file needs its name restored; for others the display name is
    // left alone.
    if (edit.source.empty() && !edit.name.empty())
        file->displayName = edit.name;
    const int frames = getFrameCount();
    // All views are refreshed, because an older selection or set of columns would refer to sound
    // that has been replaced.
    for (FileSession* view : file->views)
    {
        view->stopUpdateThreads();
        view->viewData->selection = {0, 0};
        view->viewData->frequencyInput.invalidate(0);
        view->showRecoveredAudio(frames);
    }
    // The recovered edit exists only in working files so far, so the document counts as unsaved.
    file->saved = false;
    file->syncedForPlayback = false;
    for (FileSession* view : file->views)
        if (MainView* window = view->viewData->mainView)
            window->fileEdited();
    // Done before the old notes are removed: a crash in between then leaves one note too many and
    // not none.
    file->noteUnsavedEdit();
    // The document's own note now describes the edit; the old one would
    // offer the same audio twice after another crash.
    for (const std::string& folder : folders)
        removeFile((folder + UnsavedEdit::noteName).c_str());
    Logger::logMessage("Recovered the unsaved edit of " + edit.name);
    return true;
}

// Puts one view at the start of recovered sound. The document's rate must be set before, or the
// width below is 0 and the whole sound is shown.
void FileSession::showRecoveredAudio(int frames)
{
    viewData->cursorFrame = 0;
    viewData->drawnCursorFrame = 0;
    viewData->timeRuler.setCursor(0);
    viewData->visibleRange = {0, frames};
    viewData->fileLength = frames;
    // Like any recording (or opened file) it opens on the first seconds: a
    // recording's document shows that many even for a shorter take, a file
    // the whole of a shorter one. The columns would otherwise still cover
    // the empty document's few milliseconds, stretched over the pane.
    const double seconds = file->options ? file->options->initialTimeRangeSeconds : 0.0;
    const int width =
        file->secondsPerFrame > 0.0 ? static_cast<int>(std::lrint(seconds / file->secondsPerFrame + 1e-11)) : 0;
    const RecordingDestination* model = file->fileModel.get();
    const bool opened = model && model->hasOpenedFile();
    // With 10 s at 44100 Hz the width is 441000. A take of 88200 frames then still shows 441000,
    // while an opened file of that length shows its 88200.
    const FrameRange first{0, width <= 0 ? frames : (opened ? std::min(width, frames) : width)};
    FreqViewModelInput& input = viewData->frequencyInput;
    input.setFileLength(frames);
    input.setRequestedTimeRange(first);
    input.updateTimeRange(first);
    input.invalidate(0);
    viewData->timeRuler.setVisibleRange(FrameRange{0, frames});
    viewData->timeRuler.getRange().invalidate(ViewRange::LevelAll);
    viewData->viewRange.invalidate(0);
}

void FileSession::appendSilenceAfterTake()
{
    RecordingDestination* model = file->fileModel.get();
    const Options::VarnikGraphOptions* options = getOptions();
    const int rate = getSampleRate();
    // The negated comparison also refuses a NaN from the settings.
    if (!model || !options || rate <= 0 || !(options->insertSilenceAfterTake > 0.0))
        return;
    // The option comes from a settings file: an hour is more than any
    // pause between takes.
    const double seconds = std::min(options->insertSilenceAfterTake, 3600.0);
    const int32_t takeEnd = model->getFrameCount();
    // Half a second at 48000 Hz gives 24000 frames. The cap of an hour also keeps the product
    // within an int at usual rates: 3600 s at 192000 Hz is 691200000.
    const int frames = static_cast<int>(std::lrint(seconds * rate + 1e-11));
    if (frames <= 0)
        return;
    model->writeRecordedSilence(frames);
    static const std::vector<float> zeros(4096, 0.0f);
    // The peaks must get as many frames as the model just did, or the waveform would fall behind
    // the sound. 24000 frames go in as five chunks of 4096 and a last one of 3520.
    for (int done = 0; done < frames;) {
        const int chunk = std::min(frames - done, static_cast<int>(zeros.size()));
        getPeakData()->append(zeros.data(), chunk);
        done += chunk;
    }
    growDuringRecording(model->getFrameCount());
    // Growing has put the cursor behind the silence; this brings it back to the end of the
    // recorded sound, so it has to come second.
    setCursorFrame(takeEnd);
}

void FileSession::discardRedo()
{
    file->commandHistory.dropRedo();
}

// deleteSelection, undo, redo and the other edits: FileSessionEditing.cpp.

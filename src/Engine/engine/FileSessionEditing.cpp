// The edits of one view's file (FileSession members): every audio edit built
// from the view's selection as an undoable command of the file's history,
// undo and redo, the commit of a recorded take, the paste of clipboard
// audio, and what every view of the file does after an edit. GUI thread;
// audio is stopped before an edit unless noted, and each view's update
// threads are stopped before its models see the new length.
#include "audio/ClipboardManager.h"
#include "audio/FileManager.h"
#include "audio/FileMarkerData.h"
#include "edit/AudioFileEditCommands.h"
#include "edit/AudioFileInsertGeneratedSoundCommand.h"
#include "edit/AudioFileInsertSilenceCommand.h"
#include "edit/AudioFileRecordCommand.h"
#include "edit/AudioFileTransformCommands.h"
#include "edit/FindLastRecordCommand.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/MainView.h"
#include "foundation/Log.h"
#include "foundation/StringTable.h"
#include "generator/SoundGenerator.h"
#include "generator/ToneGeneratorOptions.h"
#include "settings/Profile.h"
#include "settings/VarnikGraphOptions.h"
#include "xml/ParsingException.h"
#include "sliders/SliderState.h"

#include <algorithm>
#include <cmath>
#include <exception>

namespace
{
// Converts a duration to the nearest whole number of frames; 0.5 s at 1/44100 s per frame gives
// 22050. Zero stands for "nothing to insert", which insertSilence tests for.
int framesOf(double seconds, double secondsPerFrame)
{
    // Written as negated comparisons so that a NaN, which fails every comparison, also ends here
    // as 0 frames.
    if (!(secondsPerFrame > 0.0) || !(seconds > 0.0))
        return 0;
    // lrint rounds an exact half to the even neighbour by default. The small addition tips such a
    // value upwards: 2.5 becomes 2.50000000001 and gives 3 frames, not 2.
    const double frames = std::lrint(seconds / secondsPerFrame + 1e-11);
    return static_cast<int>(std::min<double>(frames, 2147483647.0));
}

// A reversed range counts as empty too, so no edit below builds a command from an end that lies
// before its start.
bool isEmpty(const FrameRange& range)
{
    return !(range.start < range.end);
}

// String-table message 50: the clipboard or copy source has another format.
void reportFormatMismatch()
{
    // The table's text wins; the English sentence below is the fallback when the table yields
    // nothing for this entry.
    const QString text = StringTable::currentString(50);
    Logger::logError(text.isEmpty() ? std::string("The copied audio has another sample rate or channel count than "
                                                  "this file; nothing was pasted.")
                                    : text.toStdString());
}
} // namespace

// --- after an edit -----------------------------------------------------------------------

void FileSession::afterEdit(const FrameRange* range, bool widenView)
{
    // Both flags belong to the file, not to the view. pasteFromClipboard reads syncedForPlayback
    // after its paste to decide whether the playback files still need a sync.
    file->saved = false;
    file->syncedForPlayback = false;
    AppEngine* engine = file->engine;
    FileSession* active = engine ? engine->getActiveFileSession() : nullptr;
    // Compared by file, not by session: the active session may be another view of the same file,
    // and the selection then still goes through the engine. True here also implies that engine is
    // not null, which the test further down relies on.
    const bool activeIsThisFile = active && active->file == file;
    const int n = getFrameCount();
    // Every view first learns the new length, so that a selection of the
    // edited range is never clamped to the old one.
    for (FileSession* view : file->views)
    {
        FileSessionViewData& data = *view->viewData;
        view->stopUpdateThreads();
        data.fileLength = n;
        // Only a cursor past the new end is moved. With 4000 frames left, a cursor at 5000 goes to
        // 4000 and one at 3000 stays.
        if (data.cursorFrame > n)
            view->setCursorFrame(n);
        if (widenView)
        {
            data.visibleRange = FrameRange{0, n};
            data.timeRuler.setVisibleRange(FrameRange{0, n});
        }
        // Ruler, view range and frequency input are invalidated even when the visible range stays
        // the same, because the audio under the same frame numbers may have changed.
        data.timeRuler.getRange().invalidate(ViewRange::LevelAll);
        data.viewRange.invalidate(ViewRange::LevelAll);
        data.frequencyInput.setFileLength(n);
        data.frequencyInput.invalidate(0);
        if (data.mainView)
            data.mainView->fileEdited();
    }
    // A null range leaves the selection as it is; an empty range clears it. Callers must keep the
    // two apart.
    if (range)
    {
        if (activeIsThisFile && engine->hasImplementation())
        {
            // Told to the listeners: what shows the selection (the set
            // selection window, the main window's edit actions) must not keep
            // the bounds from before the edit.
            if (!isEmpty(*range))
            {
                engine->selectTimeRange(*range, 0, 0, true);
                engine->setCursorFrame(range->start, false, false);
            }
            else
                engine->selectNone(true);
        }
        else
        {
            // Reached when this file is not the active one or the engine has no implementation.
            // The selection is then set on this view alone, so that an edit here does not replace
            // the selection of another file's active view.
            setSelection(isEmpty(*range) ? FrameRange{0, 0} : *range);
            if (!isEmpty(*range))
                setCursorFrame(range->start);
        }
    }
    // Comes last, when every view has its new length and the selection is settled; an earlier
    // update would draw a mixture of old and new state.
    if (engine && engine->hasImplementation())
        engine->updateViews();
}

// --- audio edits -------------------------------------------------------------------------

namespace
{
// Runs the command through the file's history; false when it failed (the
// history dropped it).
bool run(FileSessionImplementation& file, std::unique_ptr<Command> command)
{
    return file.commandHistory.execute(std::move(command), false);
}
} // namespace

void FileSession::deleteSelection()
{
    // Taken by value, because afterEdit can replace the view's selection while the command runs.
    // The same holds for the other edits that start from the selection.
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
        return;
    // Audio is stopped only after the empty check, so a delete without a selection does not
    // interrupt playback.
    file->engine->stopAudio(true, true);
    run(*file, std::make_unique<FileManagerCommands::AudioFileDeleteCommand>(*file, range.start, range.end));
}

// Unlike deleteSelection, this does not stop the audio.
void FileSession::deleteSelectionForLoopRestart()
{
    // Loop recording keeps only a few takes of undo while it restarts; the
    // user's own limit is back right after, for every later edit.
    CommandHistory& history = file->commandHistory;
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
        return;
    history.setLimit(5);
    run(*file, std::make_unique<FileManagerCommands::AudioFileDeleteCommand>(*file, range.start, range.end));
    // The limit never drops below one step: a setting of 0 gives 1, and so do missing options. The
    // constructor of FileSessionImplementation applies the same minimum.
    history.setLimit(std::max(1, file->options ? file->options->numUndoSteps : 1));
}

void FileSession::cropToSelection()
{
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
        return;
    file->engine->stopAudio(true, true);
    run(*file, std::make_unique<FileManagerCommands::AudioFileCropToRangeCommand>(*file, range.start, range.end));
}

void FileSession::cut()
{
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
        return;
    file->engine->stopAudio(true, true);
    // What is cut can be pasted again.
    copy();
    // Has to follow copy(), which reads the same selection: once the cut has run, the selected
    // frames are no longer there to be copied.
    run(*file, std::make_unique<FileManagerCommands::AudioFileCutCommand>(*file, range.start, range.end));
}

void FileSession::copy()
{
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
        return;
    // The command is executed directly and kept by the file instead of going through the history.
    // Copying therefore adds no undo step, and the previous copy is dropped as soon as the new one
    // is assigned.
    file->copyCommand = std::make_unique<FileManagerCommands::AudioFileCopyCommand>(*file, range.start, range.end);
    file->copyCommand->execute();
    Logger::logf(Logger::Message, "Copy \"%s\"", file->copyCommand->parameterText().c_str());
    if (AppEngineImplementation* engine = file->engine->getImplementation())
        engine->setCopySource(this);
}

// Pastes the audio held in the file's own copyCommand. Audio from elsewhere has to be put there
// first, by adoptCopyFrom or pasteFromClipboard. With a selection the paste replaces it, otherwise
// it is inserted at the cursor.
void FileSession::paste()
{
    if (!file->copyCommand)
        return;
    file->engine->stopAudio(true, true);
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
    {
        // A cursor beyond the end is brought back to it, so the paste then appends.
        const int at = std::min(viewData->cursorFrame, getFrameCount());
        run(*file, std::make_unique<FileManagerCommands::AudioFilePasteIntoCommand>(*file, at, *file->copyCommand));
    }
    else
        run(*file, std::make_unique<FileManagerCommands::AudioFilePasteOverCommand>(*file, range.start, range.end,
                                                                                      *file->copyCommand));
}

namespace
{
// A template so that the caller's concrete command type is kept: setProgress is called on that
// type, and only the result is converted to the Command pointer that run takes.
template <class TransformCommand>
std::unique_ptr<TransformCommand> withProgress(std::unique_ptr<TransformCommand> command,
                                               WaveViewLoadListener* progress)
{
    command->setProgress(progress);
    return command;
}
} // namespace

void FileSession::fadeInOut(bool fadeIn, WaveViewLoadListener* progress)
{
    file->engine->stopAudio(true, true);
    // Does not depend on an explicit selection, unlike replaceWithSilence, which does nothing when
    // no frames are selected.
    const FrameRange range = getSelectionOrAll();
    if (isEmpty(range))
        return;
    run(*file, withProgress(std::make_unique<FileManagerCommands::AudioFileFadeInOutCommand>(*file, range.start,
                                                                                             range.end, fadeIn),
                            progress));
}

void FileSession::replaceWithSilence(WaveViewLoadListener* progress)
{
    const FrameRange range = viewData->selection;
    if (isEmpty(range))
        return;
    file->engine->stopAudio(true, true);
    run(*file, withProgress(std::make_unique<FileManagerCommands::AudioFileReplaceWithSilenceCommand>(
                                *file, range.start, range.end),
                            progress));
}

// Reads the range's present peak from the waveform overview, turns the target level into a linear
// amplitude and hands both to the command.
void FileSession::normalize(double targetDb, WaveViewLoadListener* progress)
{
    file->engine->stopAudio(true, true);
    const FrameRange range = getSelectionOrAll();
    if (isEmpty(range))
        return;
    const float peak = file->peakData.getPeakInRange(range);
    // Decibels to linear amplitude: 0 dB gives 1.0, -6 dB about 0.501 and -20 dB exactly a tenth.
    const float target = static_cast<float>(std::pow(10.0, targetDb * 0.05));
    // Silence has no gain that could bring it to the target, and a peak within 0.0001 of the
    // target is already there. Returning in both cases avoids an undo step that changes nothing.
    if (peak == 0.0f || std::fabs(peak - target) < 1e-4f)
        return;
    run(*file, withProgress(std::make_unique<FileManagerCommands::AudioFileNormalizeCommand>(
                                *file, range.start, range.end, peak, target),
                            progress));
}

namespace
{
// Insertions into a file that has no audio yet need somewhere to put it.
void prepareForInsertion(FileSession& session, RecordingDestination* model)
{
    // Opens the temporary file only when the model has neither an opened nor a recording file, so
    // existing audio is left alone. A missing model is passed over.
    if (model && !model->hasOpenedFile() && !model->hasRecordingFile())
        session.openRecordingTempFile();
}
} // namespace

void FileSession::insertSilence(double seconds, WaveViewLoadListener* progress)
{
    file->engine->stopAudio(true, true);
    prepareForInsertion(*this, file->fileModel.get());
    // framesOf returns 0 while the frame duration is not positive, which would turn the insertion
    // into nothing. A file that has just got its temporary file may still be in that state.
    if (file->secondsPerFrame <= 0.0)
        initAnalyzers();
    // Anything shorter than half a frame rounds to 0 and is dropped by the next test.
    const int frames = framesOf(seconds, file->secondsPerFrame);
    if (frames < 1)
        return;
    const int at = std::min(getFrameCount(), viewData->cursorFrame);
    auto command = std::make_unique<FileManagerCommands::AudioFileInsertSilenceCommand>(*file, frames, at, true);
    command->setProgress(progress);
    run(*file, std::move(command));
}

// Renders a tone at the end of the file, not at the cursor as insertSilence does. The sound comes
// from the given generator or, when that is null, from one set up here with the tone-generator
// options.
void FileSession::insertGeneratedSound(SoundGenerator* generator, WaveViewLoadListener* progress)
{
    file->engine->stopAudio(true, true);
    prepareForInsertion(*this, file->fileModel.get());
    if (file->secondsPerFrame <= 0.0)
        initAnalyzers();
    if (file->sampleRate <= 0)
        return;
    // Declared outside the block below because generator may point to it: it has to live until run
    // has returned.
    SoundGenerator own;
    if (!generator)
    {
        // The set the tone-generator dialog edits; a session outside an
        // engine renders the global set.
        const Options::ToneGeneratorOptions* options =
            file->engine && file->engine->hasImplementation() ? &file->engine->getToneGeneratorOptions()
                                                               : Options::ToneGeneratorOptions::globalInstance();
        // Used only when there is no options object at all; it then supplies default-constructed
        // values.
        Options::ToneGeneratorOptions fallback;
        own.setupForFile(options ? *options : fallback, 0, file->sampleRate);
        generator = &own;
    }
    // Counted per file and raised before the command is built, so the first generated sound gets
    // number 1. The number stays used up even if the command fails.
    ++file->generatedSoundCounter;
    run(*file, std::make_unique<FileManagerCommands::AudioFileInsertGeneratedSoundCommand>(
                   *file, *generator, getFrameCount(), file->generatedSoundCounter, true, progress));
}

void FileSession::undo()
{
    file->engine->stopAudio(true, true);
    file->commandHistory.undo();
}

void FileSession::redo()
{
    file->engine->stopAudio(true, true);
    file->commandHistory.redo();
}

// --- recording ---------------------------------------------------------------------------

void FileSession::findLastRecording()
{
    // Looks through the file's command history for a record command, selects the range of that
    // take and plays from its start. Without such a command only the audio has been stopped;
    // selection and cursor stay.
    AppEngine* engine = file->engine;
    engine->stopAudio(true, true);
    FileManagerCommands::FindLastRecordCommand finder;
    file->commandHistory.visitDoneNewestFirst(finder);
    FileManagerCommands::AudioFileRecordCommand* take = finder.found();
    if (!take)
        return;
    const FrameRange range = take->getRange();
    engine->selectTimeRange(range, 0, 0, true);
    // Tests the member directly instead of calling getViewAnalysis, which would create an analysis
    // just to update its ruler.
    if (viewData->analysis)
        viewData->analysis->getManager().updateTimeRuler(false);
    engine->setCursorFrame(range.start, false, false);
    engine->startPlayback(0);
}

// --- clipboard ---------------------------------------------------------------------------

bool FileSession::adoptCopyFrom(FileSession* source)
{
    // Makes another file's copied audio this file's own copy, without pasting it; paste() has to
    // follow. The same file as source is refused, since paste() already finds its copy there.
    if (!source || source->file == file || !source->file->copyCommand)
        return false;
    RecordingDestination* model = file->fileModel.get();
    RecordingDestination* sourceModel = source->file->fileModel.get();
    if (!model || !sourceModel)
        return false;
    file->engine->stopAudio(true, true);
    int sourceRate = 0;
    int sourceChannels = 0;
    int sourceBits = 0;
    sourceModel->getFormatType(sourceRate, sourceChannels, sourceBits);
    bool openedHere = false;
    if (model->hasOpenedFile() || model->hasRecordingFile())
    {
        int rate = 0;
        int channels = 0;
        int bitDepth = 0;
        model->getFormatType(rate, channels, bitDepth);
        // Only rate and channel count have to agree. A 16-bit stereo copy at 44100 Hz fits a
        // 24-bit stereo file at that rate, but not one at 48000 Hz.
        if (rate != sourceRate || channels != sourceChannels)
        {
            reportFormatMismatch();
            return false;
        }
    }
    else
    {
        // A file without audio takes the source's format, and does so before the temporary file is
        // opened.
        model->setAudioFormat(sourceModel->getAudioFormat());
        if (!openRecordingTempFile())
            return false;
        openedHere = true;
    }
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> adopted =
        FileManagerCommands::AudioFileCopyCommand::fromOtherFile(*file, *source->file, *source->file->copyCommand);
    if (!adopted)
    {
        Logger::logError("The copied audio could not be taken over; nothing was pasted.");
        return false;
    }
    // A new document takes the sliders that travel with the audio.
    if (openedHere && !adopted->settingsXml.empty())
    {
        // The settings are read into a copy. If parsing throws or fails, the file's sliders stay
        // as they were and the copied audio is still adopted.
        SliderData sliders = file->sliderData;
        Profile profile;
        profile.addPart(&sliders);
        try
        {
            if (profile.loadFromString(adopted->settingsXml.c_str(), nullptr,
                                       static_cast<int>(adopted->settingsXml.size())))
            {
                profile.applyToParts(false);
                file->sliderData = sliders;
            }
        }
        catch (const AdvXMLParser::ParsingException& error)
        {
            Logger::logErrorf("Paste failed to parse embedded XML: %s", error.getErrorText());
        }
        catch (const AdvXMLParser::Exception&)
        {
            Logger::logError("Paste failed to parse embedded XML: the settings do not fit this program");
        }
        catch (const std::exception& error)
        {
            Logger::logErrorf("Paste failed to parse embedded XML: %s", error.what());
        }
    }
    // Replaced only when everything needed has succeeded; each earlier failure leaves the copy
    // that the file already held.
    file->copyCommand = std::move(adopted);
    return true;
}

bool FileSession::pasteFromClipboard()
{
    ClipboardManager clipboard;
    if (!clipboard.open())
        return false;
    // The clipboard object lives until this call returns, so the sound file that the overload
    // borrows from it stays valid for the whole paste.
    return pasteFromClipboard(clipboard);
}

// Turns the clipboard's sound into a copy command, adds the settings from its comment and lets
// paste() do the edit. The result stays in copyCommand, so a later paste() can repeat it without
// the clipboard.
bool FileSession::pasteFromClipboard(ClipboardManager& clipboard)
{
    SoundFile& sound = clipboard.getSoundFile();
    RecordingDestination* model = file->fileModel.get();
    if (!model || !sound.isOpen() || sound.frames() <= 0)
        return false;
    file->engine->stopAudio(true, true);
    bool openedHere = false;
    if (model->hasOpenedFile() || model->hasRecordingFile())
    {
        int rate = 0;
        int channels = 0;
        int bitDepth = 0;
        model->getFormatType(rate, channels, bitDepth);
        // The same rule as in adoptCopyFrom: bit depth is fetched with the format but does not
        // count.
        if (rate != sound.info.samplerate || channels != sound.channels())
        {
            reportFormatMismatch();
            return false;
        }
    }
    else
    {
        model->setFormatFromFile(&sound.info);
        if (!openRecordingTempFile())
            return false;
        openedHere = true;
    }
    std::unique_ptr<FileManagerCommands::AudioFileCopyCommand> copied =
        FileManagerCommands::AudioFileCopyCommand::fromClipboard(*file, clipboard);
    if (!copied)
    {
        Logger::logError("The audio on the clipboard could not be read; nothing was pasted.");
        return false;
    }

    // Sliders and markers that travel with the audio; another program may
    // have put anything there, so a comment that does not parse only costs
    // the sliders, with a message.
    const QString comment = sound.getComment();
    if (!comment.isEmpty())
    {
        SliderData sliders = file->sliderData;
        FileMarkerData markers;
        Profile profile;
        profile.addPart(&sliders);
        profile.addPart(&markers);
        const std::string text = comment.toStdString();
        bool parsed = false;
        try
        {
            parsed = profile.loadFromString(text.c_str(), nullptr, static_cast<int>(text.size()));
            if (parsed)
                profile.applyToParts(false);
        }
        catch (const AdvXMLParser::ParsingException& error)
        {
            Logger::logErrorf("Paste failed to parse embedded XML: %s (line %d, column %d)", error.getErrorText(),
                              error.line, error.column);
            // Needed although parsing failed: the exception can also come from applyToParts, when
            // parsed is already true. The half-applied sliders would then be taken over below.
            parsed = false;
        }
        catch (const AdvXMLParser::Exception&)
        {
            Logger::logError("Paste failed to parse embedded XML: the settings do not fit this program");
            parsed = false;
        }
        catch (const std::exception& error)
        {
            Logger::logErrorf("Paste failed to parse embedded XML: %s", error.what());
            parsed = false;
        }
        // Text that parses but has no slider part must not count, or the unchanged copy of this
        // file's sliders would be stored as if it had come with the audio.
        if (parsed && profile.isPartIncluded(sliders.getRootElementName()))
        {
            sliders.saveState(copied->sliders);
            copied->settingsXml = text;
            // A file that already had audio keeps its sliders; the pasted ones then travel only
            // inside the copy command.
            if (openedHere)
                file->sliderData = sliders;
        }
    }
    // Must come before paste(), which works from the file's copyCommand and would otherwise paste
    // the previous copy or nothing.
    file->copyCommand = std::move(copied);
    paste();
    // The edit clears this flag through afterEdit, so the sync normally runs here; it is skipped
    // when the flag is still set.
    if (!file->syncedForPlayback)
    {
        model->syncPlaybackFiles(true);
        file->syncedForPlayback = true;
    }
    model->updateAudioFormat();
    viewData->hoverFrame = viewData->cursorFrame;
    return true;
}

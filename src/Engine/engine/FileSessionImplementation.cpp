/*
 * Holds the state that the views of one open file share and carries edits from the commands back
 * to those views. The constructor ties the file model to the undo history and to the engine's
 * options; the destructor takes them down in a fixed order. After an edit, one view is chosen to
 * update all the others, and then the note about unsaved work is renewed. Titles and that note use
 * the model's path when there is one, else the display name.
 */
#include "engine/FileSessionImplementation.h"

#include "audio/FileManager.h"
#include "edit/AudioFileEditCommands.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"
#include "engine/MainView.h"
#include "engine/ToneDispatcher.h"
#include "foundation/Log.h"
#include "foundation/PathTexts.h"

#include <algorithm>
#include <atomic>

namespace
{
std::atomic<int64_t> loadSerialCounter{0};
}

// Numbers start at 1, so the initial loadSerial of 0 never equals a number handed out here. The
// atomic counter keeps them distinct across threads.
int64_t FileSessionImplementation::nextLoadSerial()
{
    return ++loadSerialCounter;
}

// Members are initialised in the order of their declaration: fileModel needs the address of
// commandHistory, and peakData needs the finished fileModel. Reordering them in the class would
// break this.
FileSessionImplementation::FileSessionImplementation(AppEngine* appEngine)
    : engine(appEngine), options(&appEngine->getOptions()), deviceOptions(&appEngine->getDeviceOptions()),
      commandHistory(std::max(1, appEngine->getOptions().numUndoSteps)),
      fileModel(RecordingDestination::create(options, deviceOptions, &commandHistory)), peakData(fileModel.get()),
      sliderData(appEngine->getSliderData())
{
    sliderData.setNumSliders(options->initialNumSliders, false);
    if (fileModel)
        fileModel->setTempFolder(deviceOptions->recordingTempSubfolder());
}

FileSessionImplementation::~FileSessionImplementation()
{
    std::string name = displayName;
    if (fileModel && !fileModel->getFilePath().empty())
        name = getFileName(fileModel->getFilePath().c_str(), true);
    Logger::logf(Logger::Message, "Closing file %s", name.c_str());
    if (fileModel)
    {
        // Blocks are marked as closing before the copy command and the model let go of them. The
        // list is fetched again after close() and marked once more.
        if (BlockList* blocks = fileModel->getBlockList())
            blocks->closing = true;
        copyCommand.reset();
        fileModel->close();
        if (BlockList* blocks = fileModel->getBlockList())
            blocks->closing = true;
    }
    copyCommand.reset();
}

bool FileSessionImplementation::activateTones(ToneDispatcher& dispatcher)
{
    sliderData.markAllChanged();
    ToneList& sliderTones = group(1);
    // Emptied first, so that tones from an earlier activation do not remain beside the new ones.
    sliderTones.clear();
    sliderData.collectTones(1, sliderTones);
    dispatcher.setOwner(this);
    return !sliderTones.empty();
}

FileManager* FileSessionImplementation::getFileManager()
{
    return dynamic_cast<FileManager*>(fileModel.get());
}

FileManagerBase* FileSessionImplementation::getFileModel()
{
    return dynamic_cast<FileManagerBase*>(fileModel.get());
}

QString FileSessionImplementation::makeTitle(const FileSession* view) const
{
    QString name;
    if (fileModel && !fileModel->getFilePath().empty())
        name = QString::fromStdString(getFileName(fileModel->getFilePath().c_str(), true));
    else
        name = QString::fromUtf8(displayName.c_str());
    const int number = view ? view->getViewData().viewNumber : 0;
    // The number appears only when the file has several views, as in "song.wav:2"; a view numbered
    // 0 keeps the plain name.
    if (views.size() > 1 && number != 0)
        return QStringLiteral("%1:%2").arg(name).arg(number);
    return name;
}

QString FileSessionImplementation::makePathText() const
{
    return fileModel ? QString::fromUtf8(fileModel->getFilePath().c_str()) : QString();
}

void FileSessionImplementation::afterEdit(const FrameRange* selection, bool resetTimeRange)
{
    saved = false;
    syncedForPlayback = false;
    // The view the user works in brings every view of the file along.
    FileSession* view = lastActiveView ? lastActiveView : (views.empty() ? nullptr : views.front());
    if (view)
        view->afterEdit(selection, resetTimeRange);
    // Follows the view update and runs even without a view, so the note is written for the edited
    // state in either case.
    noteUnsavedEdit();
}

std::string FileSessionImplementation::noteName() const
{
    if (fileModel && !fileModel->getFilePath().empty())
        return getFileName(fileModel->getFilePath().c_str(), true);
    return displayName;
}

void FileSessionImplementation::noteUnsavedEdit()
{
    // What a crash would lose is noted in the temporary folder, so that the
    // next start can offer it back.
    if (FileManager* model = getFileManager())
        model->keepUnsavedEditNote(!saved, noteName());
}

void FileSessionImplementation::markersMoved()
{
    if (engine)
        engine->notifyFileMarkersChanged(&markerData);
}

void FileSessionImplementation::setVisibleRange(const FrameRange& frames)
{
    // Sets the range of the first view only; the other views keep theirs.
    if (!views.empty())
        views.front()->getViewData().visibleRange = frames;
}

// The note of a file model's unsaved edit, and putting a left-behind edit
// together again from it (UnsavedEdit).
#include "audio/FileManager.h"
#include "audio/SoundFile.h"
#include "audio/UnsavedEdit.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"

#include <QFileInfo>
#include <QMutexLocker>
#include <QSaveFile>

#include <limits>
#include <map>
#include <sys/stat.h>
#include <unistd.h>

// Compares text from the start of the path, so a path must be spelled the way its folder is.
// Retired folders count too, among them those taken over by adoptUnsavedEdit.
bool FileManager::inModelFolder(const std::string& path) const
{
    // An empty prefix matches any path, so without the first test a model with no folder would
    // claim all files.
    if (!tempFolder.empty() && path.rfind(tempFolder, 0) == 0)
        return true;
    for (const RetiredFolder& retired : retiredFolders)
        if (path.rfind(retired.folder, 0) == 0)
            return true;
    return false;
}

// Brings the note on disk in line with the current edit: removes it when nothing is unsaved, else
// rewrites it if its text changed. lastNoteText remembers what was last written.
void FileManager::keepUnsavedEditNote(bool unsaved, const std::string& name)
{
    if (tempFolder.empty())
        return;
    const std::string notePath = tempFolder + UnsavedEdit::noteName;
    const BlockSequence& edit = blockList.current;
    if (!unsaved || edit.blocks.empty() || edit.endFrame <= 0) {
        // A note can exist although this object has written none, so the disk is asked as well.
        if (!lastNoteText.empty() || QFileInfo::exists(QString::fromStdString(notePath)))
            ::unlink(notePath.c_str());
        lastNoteText.clear();
        return;
    }
    UnsavedEdit note;
    note.name = name;
    // Size and modification time are noted with the path so that adoptUnsavedEdit can refuse a
    // file that has changed in the meantime.
    if (holdsOpenedFile && !filePath.empty()) {
        note.source = filePath;
        fileStamp(filePath, note.sourceSize, note.sourceModifiedNs);
    }
    note.sampleRate = audioFormat.sampleRate;
    note.channels = static_cast<int>(storedChannels > 0 ? storedChannels : audioFormat.channels);
    note.bitDepthType = audioFormat.bitDepthType;
    note.channelView = audioFormat.channelView;
    note.endFrame = edit.endFrame;
    note.blocks = edit.blocks;
    // Several blocks may read one file, but it is listed once: blocks reading files 3, 5, 3 give
    // two entries.
    for (const Block& b : edit.blocks) {
        if (note.file(b.filen))
            continue;
        const SoundFileEntry* e = findEntry(b.filen);
        if (!e)
            return; // an edit that reads a missing file: no note can describe it
        UnsavedEdit::File f;
        f.number = b.filen;
        // The length at this moment. A recording may grow afterwards, and adoptUnsavedEdit finds
        // the rest of the take by comparing this number with the file's real length.
        f.frames = e->main.frames();
        if (holdsOpenedFile && b.filen == mainFileNumber) {
            f.kind = "main";
        } else {
            // The kind decides the file's fate on adoption: a "temp" file must lie in a folder
            // left behind and is marked for deletion on close, an "outside" file is just read.
            f.kind = inModelFolder(e->path) ? "temp" : "outside";
            f.path = e->path;
        }
        // A name with a line break cannot be noted; the model's own never has one.
        if (f.path.find('\n') != std::string::npos || note.source.find('\n') != std::string::npos)
            return;
        note.files.push_back(f);
    }
    // Unlike a path, the name is not used to find a file, so its line breaks become spaces instead
    // of preventing the note.
    std::string clean = note.name;
    for (char& c : clean)
        if (c == '\n' || c == '\r')
            c = ' ';
    note.name = clean;
    const std::string text = note.toText();
    if (text == lastNoteText)
        return;
    // QSaveFile writes to a temporary file and replaces the note on commit, so a crash or a failed
    // write midway leaves the previous note whole.
    QSaveFile out(QString::fromStdString(notePath));
    // Only the user reads what the edit holds, as with the audio beside it.
    if (!out.open(QIODevice::WriteOnly) || !out.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) || out.write(text.data(), static_cast<qint64>(text.size())) !=
                                                static_cast<qint64>(text.size()) ||
        !out.commit()) {
        Logger::logError("Could not note the unsaved edit for a recovery after a crash: " + notePath);
        return;
    }
    // Set after the commit alone, so that a failed write is tried again on the next call even if
    // the edit is the same.
    lastNoteText = text;
}

// Works in two stages: first all files are checked and opened into a local list, then they enter
// the file table under new numbers and the blocks are rewritten to match. An edit of an opened
// file needs that file open in this model beforehand; any other edit needs an empty document.
bool FileManager::adoptUnsavedEdit(const UnsavedEdit& edit, const std::vector<std::string>& folders,
                                   std::string* why)
{
    // Returns false so that a failed check can report and leave in one statement; why may be null.
    const auto refuse = [why](const std::string& text) {
        if (why)
            *why = text;
        Logger::logError("The unsaved edit left behind cannot be put together again: " + text);
        return false;
    };
    const bool fromFile = !edit.source.empty();
    if (fromFile) {
        if (!holdsOpenedFile || !mainEntry->main.isOpen())
            return refuse("its file is not open");
        int64_t size = -1;
        int64_t modified = 0;
        fileStamp(filePath, size, modified);
        if (size != edit.sourceSize || modified != edit.sourceModifiedNs)
            return refuse("its file " + edit.source + " was changed since");
        if (mainEntry->main.sampleRate() != edit.sampleRate || mainEntry->main.channels() != edit.channels)
            return refuse("its file has another format now");
    } else if (holdsOpenedFile || getFrameCount() > 0) {
        return refuse("the document is not empty");
    }

    // Every file first: open where it is, the frames it must hold there.
    struct Taken
    {
        const UnsavedEdit::File* noted;
        std::unique_ptr<SoundFileEntry> entry;
    };
    std::vector<Taken> taken;
    int32_t recordingNumber = -1;
    for (const UnsavedEdit::File& f : edit.files) {
        if (f.kind == "main") {
            // The opened file must have exactly the noted length, whereas the other files below
            // may be longer.
            if (!fromFile || mainEntry->main.frames() != f.frames)
                return refuse("its file has another length now");
            continue;
        }
        struct stat status
        {
        };
        // lstat looks at the path itself, so a symbolic link is refused as not being a regular
        // file, and so is a file of another user.
        if (::lstat(f.path.c_str(), &status) != 0 || !S_ISREG(status.st_mode) || status.st_uid != ::geteuid())
            return refuse("the audio file " + f.path + " is missing");
        if (f.kind == "temp") {
            bool inFolders = false;
            for (const std::string& folder : folders)
                inFolders = inFolders || f.path.rfind(folder, 0) == 0;
            if (!inFolders)
                return refuse("the audio file " + f.path + " is not in the folder left behind");
        }
        auto entry = std::make_unique<SoundFileEntry>();
        std::string problem;
        bool damaged = false;
        // A file reported as damaged gets a second try with the plain open; the length check below
        // then decides whether enough of it is left.
        if (!entry->main.openForReading(f.path, &problem, &damaged) && !(damaged && entry->main.open(f.path, SFM_READ)))
            return refuse("the audio file " + f.path + " cannot be read: " + problem);
        if (entry->main.frames() < f.frames || entry->main.sampleRate() != edit.sampleRate ||
            entry->main.channels() != edit.channels)
            return refuse("the audio file " + f.path + " does not hold what the edit reads");
        entry->path = f.path;
        entry->readOnly = true;
        // What the program made goes with the document; the user's own
        // files stay.
        entry->deleteOnClose = f.kind == "temp";
        if (f.kind == "temp" && QFileInfo(QString::fromStdString(f.path)).fileName().startsWith("recording_"))
            recordingNumber = f.number;
        taken.push_back({&f, std::move(entry)});
    }

    // An opened file has brought its format along; an empty document takes it from the note.
    if (!fromFile) {
        AudioFormat format;
        format.set(edit.sampleRate, edit.bitDepthType, edit.channels,
                   edit.channels == 1 ? AudioFormat::Mono : AudioFormat::Stereo);
        format.channelView = edit.channelView;
        setAudioFormat(&format);
        // The document records its next take into a recording file of its own.
        if (!openRecordingFile())
            return refuse("no recording file can be made for the document");
    }

    // From here on nothing fails: the folders become this model's.
    for (const std::string& folder : folders) {
        // Once retired here, the folders satisfy inModelFolder, so the next note lists their files
        // as "temp" again.
        auto owner = std::make_unique<TempFolderOwner>();
        owner->claim(folder);
        retiredFolders.push_back({folder, std::move(owner)});
    }
    QMutexLocker lock(&mutex);
    std::map<int32_t, int32_t> numbers;
    int32_t recordingNew = -1;
    int64_t recordingExtra = 0;
    for (Taken& t : taken) {
        // The noted numbers come from another model and may already be in use here. If noted file
        // 3 becomes 7, the map turns each block reading 3 into one reading 7.
        const int32_t number = nextFileNumber++;
        numbers[t.noted->number] = number;
        // The surplus has to be measured before the entry is moved into the table below.
        if (t.noted->number == recordingNumber) {
            recordingNew = number;
            recordingExtra = t.entry->main.frames() - t.noted->frames;
        }
        files[number] = std::move(t.entry);
    }
    for (const UnsavedEdit::File& f : edit.files)
        if (f.kind == "main")
            numbers[f.number] = mainFileNumber;
    BlockSequence sequence;
    sequence.endFrame = edit.endFrame;
    for (const Block& b : edit.blocks)
        sequence.blocks.push_back(Block{b.start, numbers[b.filen], b.offst});
    // A take cut off after the note was written: its rest follows at the end.
    if (!fromFile && recordingNew >= 0 && recordingExtra > 0 &&
        static_cast<int64_t>(sequence.endFrame) + recordingExtra < std::numeric_limits<int32_t>::max()) {
        const UnsavedEdit::File* noted = edit.file(recordingNumber);
        // A block's offset is file frame minus timeline frame. With an edit ending at 1000, 1500
        // frames noted and 1800 in the file, the offset is 500, timeline frame 1000 reads file
        // frame 1500, and the end moves to 1300.
        sequence.blocks.push_back(
            Block{sequence.endFrame, recordingNew, static_cast<int32_t>(noted->frames - sequence.endFrame)});
        sequence.endFrame += static_cast<int32_t>(recordingExtra);
    }
    // The sequence is built aside and put in place whole, under the same lock as the files it
    // refers to.
    blockList.current = sequence;
    lock.unlock();
    updateAudioFormat();
    Logger::logMessage("Put the unsaved edit left behind together again: " + edit.name);
    return true;
}

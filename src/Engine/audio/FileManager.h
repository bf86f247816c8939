#pragma once
// The audio model of one open file: a table of numbered sound files (0 the
// file the user opened, 1 the recording file, 2 on temporary files), the
// block list that says which frames of which files make up the edit, and the
// twelve sample-format policies through which every sample is read and
// written. Audio stays on disk: the model holds handles and small scratch
// buffers only.
//
// Created by the file session (through FileManagerCreator) and shared by all
// views of the file. Opening, closing, recording, the edit commands and the
// file-table operations run on the GUI thread; the analysis threads read
// through readFloatFrames; fillPlaybackBuffer runs on the audio output
// thread without a lock, through a second read-only handle per file.
// `mutex` (recursive) guards the block list against the readers; see each
// operation.
//
// Failures are answers and log lines, never exceptions: open refuses
// missing, empty, truncated, garbage, too long and more-than-stereo files
// with a message (getLastError), addTempFile answers -1 when its file cannot
// be made, importFrames -1 for a source that is not a file model.
#include "audio/AudioFormat.h"
#include "audio/BlockList.h"
#include "audio/FileManagerBase.h"
#include "audio/FileManagerPolicy.h"
#include "audio/FileManagerPolicyOwner.h"
#include "audio/FileProblem.h"
#include "audio/SoundFileEntry.h"
#include "audio/TempFolderOwner.h"
#include "audio/UnsavedEdit.h"
#include "audio/WaveFormat.h"
#include "devices/RecordingDestination.h"
#include "foundation/UserReason.h"

#include <QMutex>
#include <QString>

#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

class FileManager : public RecordingDestination, public FileManagerBase, public FileManagerPolicyOwner
{
public:
    static constexpr int32_t recordingFileNumberValue = 1;
    // Frames moved per chunk by imports and written per chunk of silence.
    static constexpr int importChunkFrames = 80000;
    static constexpr int silenceChunkFrames = 10000;

    // options may be null (the global options record is used where needed).
    FileManager(DeviceOptionsManagerBase* deviceOptions, CommandHistory* commandHistory,
                Options::VarnikGraphOptions* options = nullptr);
    ~FileManager() override;
    FileManager(const FileManager&) = delete;
    FileManager& operator=(const FileManager&) = delete;

    // --- WaveViewModelDataSource / PlaybackDataSource ---
    int getFrameCount() override;
    unsigned getChannelCount() override { return storedChannels; }
    int getChannelView() override { return audioFormat.channelView; }
    void readFloatFrames(float* buffer, int start, int count, bool singleChannel, bool eggChannel) override;
    int getSampleRate() override;
    bool fillPlaybackBuffer(float* buffer, int sampleCount, int& position, int streamId) override;
    // The most frames one read of the playback path takes.
    static constexpr int playbackChunkFrames = 4096;
    void applyFade(float* buffer, int frameCount, int start, const FadeRamp& ramp) override;

    // --- RecordingDestination ---
    void syncPlaybackFiles(bool reopen) override;
    int bytesToFrames(int byteCount) override;
    bool convertSamplesToFloat(const void* input, int unused, float* output, int frameCount) override;
    void writeRecordedData(const void* bytes, int byteCount, RecordedWriteReport* report) override;
    void writeRecordedSilence(int frameCount) override;
    void finishRecordingFile() override;
    std::string recordingWriteError() const override { return lastRecordingWriteError; }
    // Takes the audio of a recording left behind by a program that ended
    // without closing it (a WAV at `path`) into this empty model as recorded
    // audio: the format follows the file, the frames are copied into a new
    // recording file and appended to the edit. The source file is left as
    // it is. The answer is the frames taken (0: nothing, with a log line).
    int32_t takeOverRecording(const std::string& path);
    // Keeps the note of the unsaved edit in the temporary folder
    // (UnsavedEdit): written when `unsaved`, with the document's name,
    // removed when not. Nothing without a folder or audio.
    void keepUnsavedEditNote(bool unsaved, const std::string& name);
    // Puts an edit left behind by a program that ended without closing it
    // into this model: an empty one for a new document's edit, one that
    // holds the edit's opened file (unchanged since) for a file's. The
    // temporary files stay where they are, in `folders` (the left-behind
    // folders, marked as this model's from now on and removed with it); a
    // recording cut off after the note was written adds its rest at the
    // end. Nothing is moved or removed before every file checked out, so a
    // refusal (false, the reason in *why) leaves everything as it was. The
    // edit is a new unsaved state without undo steps.
    bool adoptUnsavedEdit(const UnsavedEdit& edit, const std::vector<std::string>& folders, std::string* why);
    const std::string& getFilePath() const override { return filePath; }
    bool refusesRecording() const override { return holdsOpenedFile || !writable; }
    // The file is closed to recording (an opened file or one that cannot be
    // written): the image export then names its pictures after the path.
    bool isReadOnlyForRecording() const { return refusesRecording(); }
    const WaveFormat* getWaveFormat() const override { return &waveFormat; }
    const AudioFormat* getAudioFormat() const override { return &audioFormat; }
    bool selectPlaybackPolicy() override;
    void updateAudioFormat() override;
    int setFormatFromFile(const SF_INFO* info) override;
    int setAudioFormat(const AudioFormat* format) override;
    bool hasOpenedFile() const override;
    bool hasRecordingFile() const override;
    bool hasVideo() const override { return videoStream; }
    BlockList* getBlockList() override { return &blockList; }
    QMutex* getMutex() override { return &mutex; }
    bool open(const std::string& path, bool openedFromDisk, FileConversionProvider* cache,
              WaveViewLoadListener* listener, Profile* profile) override;
    void setHasVideo() override { videoStream = true; }
    bool isOtherFile(const std::string& path) const override;
    int32_t getFileFrameCount(int32_t file) const override;
    int32_t getRecordingFileNumber() const override { return recordingFileNumber; }
    bool getFileInfoText(int stringId, const FrameNumberFormatter& formatter, StringTable& table,
                         QString& out) override;
    bool getFileFormat(int& rate, int& channels, int& bits, bool& isFloat) override;
    bool getFormatType(int& rate, int& channels, int& bitDepthType) override;
    bool setChannelView(int view) override { return audioFormat.setChannelView(view); }
    SoundFile* getOpenedSoundFile() override;
    std::string getTempFolder() const override { return tempFolder; }
    void close() override;
    // A new base (the recording folder was changed) moves the folder there
    // for the files made from now on; the base must pass
    // RecordingFolder::prepare, else the model keeps no folder of it.
    void setTempFolder(const std::string& baseFolder) override;
    // Why the last base given could not be used (a RecordingFolder::Problem,
    // 0 when it could) and that base.
    int getTempFolderProblem() const { return tempBaseProblem; }
    const std::string& getRefusedTempBase() const { return refusedBase; }
    bool openRecordingFile() override;
    int32_t importFrames(RecordingDestination* source, const ImportPiece& piece) override;

    // --- FileManagerBase ---
    bool removeRanges(int32_t file, const FrameRange::List& ranges) override;
    // -1 when the temporary file cannot be made (no open main or recording
    // file to take the format from, or the file cannot be opened); the number
    // is consumed either way.
    int32_t addTempFile() override;
    bool copyFrames(int32_t source, int32_t sourceStart, int32_t target, int32_t targetStart, int32_t count,
                    CopyProgress* progress) override;
    void setFileReadOnly(int32_t file, bool readOnly) override;
    bool isFileReadOnly(int32_t file) const override;
    // The open main file may not be written (a recording has to go into a
    // new file).
    bool isReadOnly() const;
    bool setFileLength(int32_t file, int32_t count) override;
    int32_t getFileLengths(std::map<int32_t, int32_t>& lengths, int32_t& nextNumber) const override;
    // Compaction (FileManagerCompaction.cpp). Only temporary files
    // (deleteOnClose, not read-only) change. keepRanges copies the kept frames
    // into a new file beside the old one and swaps it in only when every
    // frame was written: a failed copy (full disk, folder not writable, short
    // read) leaves the old file and its handle as they were. The swap and the
    // commit run under `mutex`. releaseFile deletes an unused temporary file
    // from disk (the recording file is cut to 0 instead, recording goes on
    // into it); the number stays in the table with length 0.
    bool keepRanges(int32_t file, const FrameRange::List& kept, const std::function<void()>& commit) override;
    void releaseFile(int32_t file) override;

    // --- FileManagerPolicyOwner ---
    const BlockSequence& getCurrentBlocks() const override { return blockList.current; }
    SoundFile* getMainSoundFile(int32_t filen) override;
    SoundFile* getPlaybackSoundFile(int32_t filen) override;
    SoundFile* getRecordingSoundFile() override;

    // --- saving and export (FileManagerSave.cpp) ---
    // The format follows the lower-cased extension: "wav" is written
    // directly; "mp3", "ogg", "oga" and "flac" are written as a WAV into the
    // cache's working file for the target and encoded from it (the cache is
    // required for them). The profile (when given) goes into the comment.
    // Every file goes to a file beside its target first and replaces it by a
    // checked rename, so a failure or cancel leaves the old file as it was.
    // Afterwards the edit is one block over the written WAV, which becomes
    // the main file; audio that the undo steps read stays reachable (a file
    // that was overwritten is kept through a link in the temporary folder).
    // Nothing open: true, nothing written.
    bool save(const std::string& path, FileConversionProvider* cache, WaveViewLoadListener* listener,
              Profile* profile) override;
    // The same save in three steps, for a caller whose writing runs on a
    // thread of its own: prepareSave (GUI thread) takes what the write needs
    // (the files to write, the comment, the encoder settings) and keeps the
    // audio of a file about to be replaced reachable for undo; writeSave
    // (any one thread) reads the model under its mutex, chunk by chunk,
    // writes only files on disk and changes nothing of the model, so the
    // analysis threads and the GUI's reads go on meanwhile; finishSave (GUI
    // thread) makes the written WAV the main file. Between prepareSave and
    // finishSave the edit must not change. Each answers false with the
    // reason in the plan's error (finishSave also in getLastSaveError).
    struct SavePlan
    {
        std::string target;
        // Where the edit goes as WAV: the target, or the cache's working
        // file of a compressed target.
        std::string wav;
        std::string extension;
        QString comment;
        int mp3Mode = 0;
        double oggQuality = 0.0;
        bool nothingOpen = false;
        bool prepared = false;
        bool wavWritten = false;
        bool written = false;
        std::string error;
        // The failure's cause in plain words; a cancel has none.
        FileProblem cause;
        bool cancelled = false;
    };
    bool prepareSave(const std::string& path, FileConversionProvider* cache, Profile* profile, SavePlan& plan);
    bool writeSave(SavePlan& plan, WaveViewLoadListener* listener);
    bool finishSave(SavePlan& plan);
    bool saveWav(const std::string& path, WaveViewLoadListener* listener, const QString& comment);
    // Encoders from a written WAV (read 16-bit with float scaling for MP3,
    // float for Ogg and FLAC) into target; false on failure or cancel.
    static bool encodeMp3(const std::string& target, SoundFile& reader, int64_t frames, int qualityType,
                          WaveViewLoadListener* listener);
    static bool writeOggOrFlac(const std::string& target, SoundFile& reader, int64_t frames, bool isOgg,
                               WaveViewLoadListener* listener, const QString& comment, double quality);
    // The text of the last save failure.
    const std::string& getLastSaveError() const { return lastSaveError; }
    // The same as the user is told it ("The file '…' could not be saved:
    // there is no space left on the disk."); empty after a success or a
    // cancel.
    const UserReason& getLastSaveReason() const { return lastSaveReason; }
    bool lastSaveCancelled() const { return saveCancelled; }

    // --- further operations ---
    void updateRecordPolicy();
    bool openRecordingTempFile(const std::string& name);
    // The entry's main handle; a number not in the table gets a fresh entry.
    SoundFile& getSoundFile(int32_t file);
    // The last refusal of open (empty after a success): in English for the
    // log, and as the reason the user is shown (interface language).
    const std::string& getLastError() const { return lastError; }
    const UserReason& getLastReason() const { return lastReason; }
    // The cause of the last refusal in plain words (None after a success or
    // a cancel).
    const FileProblem& getLastCause() const { return lastCause; }
    // After a successful open: what the user must know about the file
    // (a cut-off file opened with the audio it holds); empty otherwise.
    // English, and as the user is told it.
    std::string getOpenNotice() const { return openNotice.english(); }
    const UserReason& getOpenNoticeReason() const { return openNotice; }
    bool isWritable() const { return writable; }
    int32_t getNextFileNumber() const { return nextFileNumber; }
    int32_t getMainFileNumber() const { return mainFileNumber; }
    // For tests and diagnostics: the entry of a number, or null.
    const SoundFileEntry* findEntry(int32_t file) const;

    // A sound file that can be opened directly: WAV-like format (bit
    // 0x10000), not a compressed extension, below 2^31 frames, checked by
    // SoundFile::openForReading. `writable` (when given) is false when the
    // library's log names an unknown header chunk. `problem` (when given)
    // says why a file was refused; `damaged` (when given) is true when the
    // library reads the file but finds it damaged (then no conversion may
    // stand in for it). Ogg and FLAC files, which always need conversion,
    // are checked so too.
    // `cause` (when given) is the refusal's cause in plain words.
    static bool checkSoundFile(const std::string& path, double& durationSeconds, bool* writable,
                               UserReason* problem = nullptr, bool* damaged = nullptr, FileProblem* cause = nullptr);
    // "%.1f %s remaining (%s)" for the volume of `path`; empty when its free
    // space cannot be read or bytesPerSecond is not positive.
    static void getRecordingTimeText(StringTable& table, const std::string& path, int64_t bytesPerSecond,
                                     QString& out);
    static void getRecordingTimeText(StringTable& table, uint64_t freeBytes, int64_t bytesPerSecond, QString& out);
    // "*.ext *.ext ..." of the extensions the open dialog offers; with a set,
    // the set receives them and the text stays empty.
    static void getOpenFileFilter(std::string& out, std::set<std::string>* extensions = nullptr);

private:
    void chooseRecordPolicy();
    int policyIndex(int row, int column) const;
    FileManagerPolicy* floatReadPolicy(bool singleChannel, bool eggChannel, bool& mix) const;
    SoundFileEntry& entry(int32_t file);
    bool openVideoWithoutAudio(double durationSeconds);
    // A file of more frames than the model holds, with the limit.
    static UserReason tooLargeReason(const std::string& path, int64_t frames, int rate);
    // Keeps the reason for the user and logs it in English.
    void refuseOpen(const UserReason& reason, const FileProblem& cause = FileProblem());
    // Keeps the audio of entries whose file is about to be replaced at
    // `target` reachable under a private name.
    bool preserveReplacedFile(const std::string& target);
    // The files of a plan whose target, extension and comment are set (the
    // working WAV, the kept audio of a file about to be replaced, the
    // encoder settings); false with the reason in the plan.
    bool planFiles(FileConversionProvider* cache, SavePlan& plan);
    // Makes the written WAV the main file and the edit one block over it.
    bool adoptSavedFile(const std::string& wavPath, bool converted);
    // Conversion-cache files that the table's entries read are kept from
    // eviction until close: the opened file's copy stays retained after a
    // save, while undo steps read it.
    void retainCacheFile(const std::string& path);
    void releaseCacheFiles();

    std::string filePath;
    SoundFileEntry* mainEntry = nullptr;
    std::string tempFolder;
    std::map<int32_t, std::unique_ptr<SoundFileEntry>> files;
    int32_t nextFileNumber = 2;
    int32_t mainFileNumber = 0;
    int32_t recordingFileNumber = recordingFileNumberValue;
    SoundFileEntry* recordingEntry = nullptr;
    int32_t recordBitDepthType = AudioFormat::Bits16;
    unsigned storedChannels = 0;
    unsigned playbackChannels = 0;
    QMutex mutex{QMutex::Recursive};
    bool holdsOpenedFile = false;
    bool writable = true;
    bool videoStream = false;
    WaveFormat waveFormat;
    AudioFormat audioFormat;
    DeviceOptionsManagerBase* deviceOptions = nullptr;
    CommandHistory* commandHistory = nullptr;
    BlockList blockList;
    FileManagerPolicy* recordPolicy = nullptr;
    FileManagerPolicy* playbackPolicy = nullptr;
    std::vector<std::unique_ptr<FileManagerPolicy>> policies;
    // Sized by selectPlaybackPolicy (before a stream plays this file) for
    // reads of playbackChunkFrames; the audio thread reads in such chunks, so
    // it never grows the buffer.
    FileManagerPolicy::Scratch playbackScratch;
    FileManagerPolicy::Scratch floatScratch;
    FileManagerPolicy::Scratch recordScratch;
    Options::VarnikGraphOptions* options = nullptr;
    int32_t playbackSampleMode = 2;
    std::string lastError;
    UserReason lastReason;
    FileProblem lastCause;
    UserReason openNotice;
    // The notice of the source when it goes through a converted copy.
    UserReason checkedNotice;
    std::string lastSaveError;
    UserReason lastSaveReason;
    bool saveCancelled = false;
    std::string lastRecordingWriteError;
    // Recorded frames since the recording file's header was last written.
    int64_t framesSinceHeaderUpdate = 0;
    // Holds the temporary folder's in-use mark while the model lives.
    TempFolderOwner folderOwner;
    // The base folder that `tempFolder` was made in, and why the last base
    // could not be used (RecordingFolder::Problem, 0 when it could).
    std::string tempBase;
    int tempBaseProblem = 0;
    std::string refusedBase;
    // Folders of an earlier base that still hold files of this model (the
    // recording folder was changed while they were in use): marked as in use
    // and removed with the model.
    struct RetiredFolder
    {
        std::string folder;
        std::unique_ptr<TempFolderOwner> owner;
    };
    std::vector<RetiredFolder> retiredFolders;
    // The note last written (not written again while the same).
    std::string lastNoteText;
    bool inModelFolder(const std::string& path) const;
    // The conversion-cache files this model reads (kept from eviction).
    std::set<std::string> retainedCacheFiles;
};

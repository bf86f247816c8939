#pragma once
// The audio of one open file as the engine records into it, plays from it,
// edits and saves it: the file model's operations behind one interface.
// FileManager implements it; file sessions create one through the installed
// creator.
//
// Threads: as the file model states for each operation (most run on the GUI
// thread; fillPlaybackBuffer and applyFade on the audio output thread;
// bytesToFrames and convertSamplesToFloat on the audio input thread while
// the engine waits). Failures are answers (false, -1, 0), never exceptions.
#include "devices/PlaybackDataSource.h"

#include <QString>

#include <sndfile.h>

#include <cstdint>
#include <string>

class BlockList;
class CommandHistory;
class DeviceOptionsManagerBase;
class FileConversionProvider;
class FrameNumberFormatter;
class Profile;
class QMutex;
class SoundFile;
class StringTable;
class WaveViewLoadListener;
struct AudioFormat;
struct BlockSequence;
struct WaveFormat;

namespace Options
{
class VarnikGraphOptions;
}

class RecordingDestination : public PlaybackDataSource
{
public:
    // What a recorded write did (six values in this order).
    struct RecordedWriteReport
    {
        int32_t editLength = 0;      // the edit's new length
        int32_t framesWritten = 0;
        int32_t unchanged = 0;       // left as it was by the write
        int32_t recordingLength = 0; // the recording file's new length
        int32_t newFramesStart = 0;  // its old length
        int32_t newFramesEnd = 0;    // its new length
        // The file took fewer frames than were handed over (disk full, file
        // too large, an I/O error): what it took is in the counts above.
        bool writeFailed = false;
    };
    // A piece of another file model's edit to import: a frame range and the
    // block sequence through which its frames are read (null: the source's
    // current sequence).
    struct ImportPiece
    {
        int32_t start = 0;
        int32_t end = 0;
        const BlockSequence* blocks = nullptr;
    };

    class Creator
    {
    public:
        virtual ~Creator() = default;
        virtual RecordingDestination* create(Options::VarnikGraphOptions* options,
                                             DeviceOptionsManagerBase* deviceOptions,
                                             CommandHistory* commandHistory) = 0;
    };
    // The first installation wins; later calls are ignored.
    static void setCreator(Creator* creator);
    // A new destination from the installed creator (owned by the caller);
    // null when none is installed.
    static RecordingDestination* create(Options::VarnikGraphOptions* options, DeviceOptionsManagerBase* deviceOptions,
                                        CommandHistory* commandHistory);

    virtual void syncPlaybackFiles(bool reopen) = 0;
    virtual int bytesToFrames(int byteCount) = 0;
    virtual bool convertSamplesToFloat(const void* input, int unused, float* output, int frameCount) = 0;
    // True while the destination takes part in a live input stream.
    virtual bool isLiveMonitor() { return false; }
    virtual void writeRecordedData(const void* bytes, int byteCount, RecordedWriteReport* report) = 0;
    virtual void writeRecordedSilence(int frameCount) = 0;
    // Brings the recording file's header up to date with what was written,
    // so that the file on disk is a complete WAV; called when a take ends.
    // The destination also does so at least once per second of recorded
    // audio. The default does nothing.
    virtual void finishRecordingFile() {}
    // Why the last recorded write failed, in the library's words (empty
    // when none failed).
    virtual std::string recordingWriteError() const { return std::string(); }
    virtual const std::string& getFilePath() const = 0;
    virtual bool refusesRecording() const = 0;
    virtual const WaveFormat* getWaveFormat() const = 0;
    virtual const AudioFormat* getAudioFormat() const = 0;
    virtual bool selectPlaybackPolicy() = 0;
    virtual void updateAudioFormat() = 0;
    virtual int setFormatFromFile(const SF_INFO* info) = 0;
    virtual int setAudioFormat(const AudioFormat* format) = 0;
    virtual bool hasOpenedFile() const = 0;
    virtual bool hasRecordingFile() const = 0;
    virtual bool hasVideo() const = 0;
    virtual BlockList* getBlockList() = 0;
    virtual QMutex* getMutex() = 0;
    virtual bool open(const std::string& path, bool openedFromDisk, FileConversionProvider* cache,
                      WaveViewLoadListener* listener, Profile* profile) = 0;
    virtual void setHasVideo() = 0;
    // Writing the edit into a file; a destination that cannot save answers
    // false.
    virtual bool save(const std::string& path, FileConversionProvider* cache, WaveViewLoadListener* listener,
                      Profile* profile);
    virtual bool isOtherFile(const std::string& path) const = 0;
    virtual int32_t getFileFrameCount(int32_t file) const = 0;
    virtual int32_t getRecordingFileNumber() const = 0;
    virtual bool getFileInfoText(int stringId, const FrameNumberFormatter& formatter, StringTable& table,
                                 QString& out) = 0;
    virtual bool getFileFormat(int& rate, int& channels, int& bits, bool& isFloat) = 0;
    virtual bool getFormatType(int& rate, int& channels, int& bitDepthType) = 0;
    virtual bool setChannelView(int view) = 0;
    // getFileFormat succeeds with exactly this rate and channel count.
    virtual bool matchesFormat(int rate, int channels);
    virtual SoundFile* getOpenedSoundFile() = 0;
    virtual std::string getTempFolder() const = 0;
    virtual void close() = 0;
    virtual void setTempFolder(const std::string& baseFolder) = 0;
    virtual bool openRecordingFile() = 0;
    // The new temporary file's number, -1 when the source cannot be read.
    virtual int32_t importFrames(RecordingDestination* source, const ImportPiece& piece) = 0;
};

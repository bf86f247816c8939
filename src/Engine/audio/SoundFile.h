#pragma once
// One open handle of libsndfile together with its format description.
//
// The file model keeps two per sound file (one for the GUI thread, one
// read-only for the playback reader on the audio thread), the sample-format
// policies read and write through the typed members, saving writes new files
// with it and the audio clipboard opens in-memory WAV data with it. One
// SoundFile is used by one thread at a time; the owner keeps it so.
//
// Copying copies the format description only; the copy holds no handle.
// Moving hands the handle over. The destructor closes the handle.
//
// Failures are answers (false, fewer frames), never exceptions; the text of
// the last failure is in getErrorText. openForReading is the checked open for
// files that come from outside: it refuses empty, truncated and garbage
// files, a content that contradicts a known extension, and implausible
// header values, with a message that names the file and the fault.
#include "audio/FileProblem.h"
#include "audio/FrameRange.h"
#include "foundation/UserReason.h"

#include <QString>

#include <sndfile.h>

#include <cstdint>
#include <memory>
#include <string>

class SoundFile
{
public:
    // Bounds of what a header may claim before the file is refused.
    static constexpr int maxChannels = 256;
    static constexpr int maxSampleRate = 4000000;
    // The longest comment string that is taken from a file.
    static constexpr std::size_t maxCommentBytes = 8u << 20;
    // Paths from this length on are opened by the system and handed to the
    // library as a descriptor (its own path buffer is shorter).
    static constexpr std::size_t longPathBytes = 1000;

    SoundFile();
    SoundFile(const SoundFile& other);
    SoundFile& operator=(const SoundFile& other);
    SoundFile(SoundFile&& other) noexcept;
    SoundFile& operator=(SoundFile&& other) noexcept;
    ~SoundFile();

    // Closes an open handle first (info stays as the caller set it), then
    // sf_open. For reading clear info before; for writing fill rate,
    // channels and format before.
    // Modes: SFM_READ, SFM_WRITE, SFM_RDWR; handles that write clip float
    // samples beyond full scale instead of letting them wrap.
    bool open(const std::string& path, int mode);
    bool openVirtual(SF_VIRTUAL_IO* io, int mode, void* userData);
    // Opens for reading and checks the file (see the header comment). On
    // refusal the handle is closed, info cleared and `problem` (also
    // getErrorText) says why; `damaged` (when given) tells a file that the
    // library reads but finds damaged (truncated data, an incomplete last
    // frame, impossible header values) from one it does not read at all or
    // whose content contradicts its extension.
    //
    // A file cut off after its header was written (a WAV whose data chunk
    // claims more than the file holds or ends in a cut frame, a FLAC whose
    // stream ends early) opens with the audio that is there. A WAV whose
    // data chunk states less than the audio after it (0, or the size of an
    // earlier header update of a recorder that died) opens with all of it,
    // whole frames only, read raw in the header's sample format (format()
    // still names the file's own container). getLengthNotice then tells the
    // user either (empty for a whole file). Only a cut-off file with no audio
    // left is refused. Nothing is written to the file.
    //
    // `problem`, getErrorText and getLengthNotice are English (for the log);
    // getRefusal and getLengthReason give the same reasons for the user, in
    // the interface language.
    bool openForReading(const std::string& path, std::string* problem = nullptr, bool* damaged = nullptr);
    std::string getLengthNotice() const { return lengthNotice.english(); }
    const UserReason& getLengthReason() const { return lengthNotice; }
    // The notice of a cut-off file (also for a compressed file whose
    // converted copy holds less than the file states).
    static UserReason shorterNotice(const std::string& path);
    // Why the last openForReading refused the file (empty after a success).
    const UserReason& getRefusal() const { return refusal; }
    // The cause of the last refusal in plain words (None after a success).
    const FileProblem& getCause() const { return cause; }
    // Opens `path`, which `other` has open for reading, as a second reader
    // that sees the same audio as `other` (all of it where the header states
    // less); a plain open(path, SFM_READ) otherwise.
    bool openReaderLike(const SoundFile& other, const std::string& path);

    // False when the library reported a failure while closing (the header
    // or the last data could not be written).
    bool close(bool clearInfo = true);
    void clearInfo();
    bool isOpen() const { return handle != nullptr; }
    SNDFILE* getHandle() const { return handle; }

    sf_count_t frames() const { return info.frames; }
    int sampleRate() const { return info.samplerate; }
    int channels() const { return info.channels; }
    int format() const { return info.format; }
    int majorFormat() const { return info.format & SF_FORMAT_TYPEMASK; }
    int subFormat() const { return info.format & SF_FORMAT_SUBMASK; }
    bool seekable() const { return info.seekable != 0; }

    // Frames done (0 when closed).
    sf_count_t readf_short(short* buffer, sf_count_t count);
    sf_count_t writef_short(const short* buffer, sf_count_t count);
    sf_count_t readf_int(int* buffer, sf_count_t count);
    sf_count_t writef_int(const int* buffer, sf_count_t count);
    sf_count_t readf_float(float* buffer, sf_count_t count);
    sf_count_t writef_float(const float* buffer, sf_count_t count);
    sf_count_t readf_double(double* buffer, sf_count_t count);
    sf_count_t writef_double(const double* buffer, sf_count_t count);
    // sf_seek; whence may carry SFM_READ or SFM_WRITE. -1 when closed or on
    // failure.
    sf_count_t seek(sf_count_t frame, int whence);

    // Only for formats with the bit 0x10000 (WAV and the like): 16, 24 or 32
    // bits, isFloat for float samples; false for other subtypes and formats.
    bool getBitsPerSample(int& bits, bool& isFloat) const;
    // Integer reads of float WAV data scaled to the integer range.
    void setFloatIntReadScaling(bool on);
    std::string getLogText() const;
    // Cuts the file (opened for writing) to `count` frames.
    bool truncate(sf_count_t count);
    // Header written now and data flushed (files open for writing).
    bool updateHeaderNow();
    // Moves the frames after each range down and shortens the file (opened
    // SFM_RDWR). Ranges ascending, not overlapping. A file left with no frame
    // is closed. False when the library refused a step.
    bool removeRanges(const FrameRange::List& ranges);

    // The comment string read as UTF-8 (bytes that are no valid UTF-8, as in
    // files of older writers, read as Latin-1); empty when none or too long.
    QString getComment() const;
    // Sets the comment, written as UTF-8.
    bool setComment(const QString& comment);

    // The library's text for the handle, or for the last failed open.
    std::string getErrorText() const;

    // The lower-cased extension of a path without the dot ("" when none).
    static std::string lowerExtension(const std::string& path);

    // Public so that writers fill it before open and readers read it after.
    SF_INFO info;

private:
    struct RawAudio;

    bool refuse(const UserReason& reason, std::string* problem);
    // Reads `length` bytes from `start` of the file open as `fd` (taken
    // over, closed on failure) raw in the sample format, channels and rate
    // of `header`. On failure the handle open before stays.
    bool openAudioBytes(int fd, sf_count_t start, sf_count_t length, const SF_INFO& header);

    SNDFILE* handle = nullptr;
    // The file read raw when its header states less audio than it holds.
    std::unique_ptr<RawAudio> raw;
    std::string lastError;
    UserReason refusal;
    FileProblem cause;
    UserReason lengthNotice;
};

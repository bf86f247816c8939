/*
 * Holds the audio side of one edited document: a table of numbered sound files, and a block list
 * that says which frames of which file make up the edit. Opening, recording, importing and
 * playback all meet in that list, and float reads and playback go through a FileManagerPolicy
 * chosen from the bit depth and channel layout. open() checks and, where needed, converts a file
 * off the GUI thread, closes the earlier edit, then installs the result as the main entry.
 * Recording appends to a temporary WAV and to the block list together. One mutex guards the table,
 * the list and the policy choice; close() takes it again while callers hold it, so it has to be
 * recursive.
 */
#include "audio/FileManager.h"
#include "foundation/CountedText.h"
#include "foundation/ReadoutText.h"

#include "audio/FFmpegMedia.h"
#include "audio/FileConversionProvider.h"
#include "audio/FileManagerPolicies.h"
#include "audio/RecordingFolder.h"
#include "audio/OffGuiThread.h"
#include "devices/DeviceOptionsManagerBase.h"
#include "devices/FadeRamp.h"
#include "devices/WaveViewLoadListener.h"
#include "display/FrameNumberFormatter.h"
#include "undo/CommandHistory.h"
#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/StringTable.h"
#include "settings/Profile.h"
#include "settings/StoredProfileSequences.h"
#include "xml/ParsingException.h"

#include <QCoreApplication>
#include <QDir>
#include <QLocale>
#include <QFileInfo>
#include <QMutexLocker>
#include <QRegularExpression>

#include <algorithm>
#include <sys/stat.h>
#include <unistd.h>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>

namespace
{

// Frame positions are kept in int32_t, so a count is accepted only below 2^31. The largest one
// that passes is 2147483647, which is INT32_MAX, and the casts to int32_t after each check against
// this limit rely on it.
constexpr int64_t maxFrames = int64_t(1) << 31;

// Policy index by bit-depth row and channel-format column.
constexpr int policyTable[3][6] = {
    {0, 3, 6, 9, 3, 3},
    {2, 5, 8, 11, 5, 5},
    {2, 5, 8, 11, 5, 5},
};

// These four are the last row of policyTable at columns 0 to 3. A change to that row has to be
// made here as well, because float reads pick their policy by these constants and not through the
// table.
constexpr int floatMonoPolicy = 2;
constexpr int floatStereoPolicy = 5;
constexpr int floatLeftPolicy = 8;
constexpr int floatRightPolicy = 11;

// A count of zero or less does nothing, so callers can pass a computed remainder without testing
// it first.
void zeroFloats(float* buffer, int64_t count)
{
    if (count > 0)
        std::fill(buffer, buffer + count, 0.0f);
}

// The size in the unit it names (1024 bytes to the kB), two decimals in the
// interface's number format; whole bytes below one kB.
std::string formatSize(int64_t bytes)
{
    const QLocale locale;
    if (bytes < 1024)
        return QStringLiteral("%1 Bytes").arg(locale.toString(static_cast<qlonglong>(std::max<int64_t>(bytes, 0))))
            .toStdString();
    // The first division already happened for kB, so 1536 bytes prints as 1.50 kB. The loop stops
    // at the last unit, and sizes beyond 1024 TB simply show a larger number of TB.
    const char* const units[] = {"kB", "MB", "GB", "TB"};
    double value = static_cast<double>(bytes) / 1024.0;
    std::size_t unit = 0;
    // 1023.996 kB would print as "1024.00 kB": it is the next unit's 1.00.
    while (unit + 1 < std::size(units) && std::round(value * 100.0) >= 1024.0 * 100.0)
    {
        value /= 1024.0;
        ++unit;
    }
    return QStringLiteral("%1 %2").arg(locale.toString(value, 'f', 2), QLatin1String(units[unit])).toStdString();
}

} // namespace

// The main and recording entries exist from here on, closed but never null, which is why most
// methods use mainEntry and recordingEntry without a test. Both are plain pointers into `files`,
// so whoever empties that table must set them again, as close() does. Policy 0 is only a starting
// value until a format is known.
FileManager::FileManager(DeviceOptionsManagerBase* device, CommandHistory* history,
                         Options::VarnikGraphOptions* optionsRecord)
    : deviceOptions(device), commandHistory(history), blockList(this), options(optionsRecord)
{
    policies = FileManagerPolicies::createAll(this);
    files[mainFileNumber] = std::make_unique<SoundFileEntry>();
    files[recordingFileNumber] = std::make_unique<SoundFileEntry>();
    mainEntry = files[mainFileNumber].get();
    recordingEntry = files[recordingFileNumber].get();
    recordPolicy = policies[0].get();
    playbackPolicy = policies[0].get();
}

// close() comes first so that the entries are dropped before the folders holding their files are
// removed. Retired folders are removed here too; they were kept only because an edit still read
// from them when the base folder changed.
FileManager::~FileManager()
{
    close();
    if (!tempFolder.empty())
        removeFolder(tempFolder);
    for (const RetiredFolder& retired : retiredFolders)
        removeFolder(retired.folder);
}

// --- table --------------------------------------------------------------------

SoundFileEntry& FileManager::entry(int32_t file)
{
    // A new number changes the map that the analysis threads search.
    QMutexLocker lock(&mutex);
    // An unknown number gets a fresh entry here. The entry lives behind a unique_ptr, so the
    // returned reference stays good when other numbers are added; it ends when the number is
    // erased or close() clears the table.
    std::unique_ptr<SoundFileEntry>& slot = files[file];
    if (!slot)
        slot = std::make_unique<SoundFileEntry>();
    return *slot;
}

// Unlike entry(), a lookup here never adds to the table and answers null for an unknown number.
// The const queries depend on that.
const SoundFileEntry* FileManager::findEntry(int32_t file) const
{
    const auto it = files.find(file);
    return it == files.end() ? nullptr : it->second.get();
}

// Goes through entry(), so asking for an unknown number creates it. Use getMainSoundFile() when a
// missing number must be noticed, since that one answers null.
SoundFile& FileManager::getSoundFile(int32_t file)
{
    return entry(file).main;
}

SoundFile* FileManager::getMainSoundFile(int32_t filen)
{
    const auto it = files.find(filen);
    return it == files.end() ? nullptr : &it->second->main;
}

// A result that is not null may still be closed: syncPlaybackFiles() is what closes and reopens
// these second handles.
SoundFile* FileManager::getPlaybackSoundFile(int32_t filen)
{
    const auto it = files.find(filen);
    return it == files.end() ? nullptr : &it->second->playback;
}

SoundFile* FileManager::getRecordingSoundFile()
{
    return recordingEntry && recordingEntry->main.isOpen() ? &recordingEntry->main : nullptr;
}

// Returned whether or not a file is open, in contrast to getRecordingSoundFile(), which answers
// null for a closed one. Ask hasOpenedFile() before reading from it.
SoundFile* FileManager::getOpenedSoundFile()
{
    return &mainEntry->main;
}

bool FileManager::hasOpenedFile() const
{
    return mainEntry->main.isOpen();
}

bool FileManager::hasRecordingFile() const
{
    return recordingEntry->main.isOpen();
}

// An unknown number counts as 0 frames, and a count that does not fit is held at INT32_MAX instead
// of wrapping to a negative length.
int32_t FileManager::getFileFrameCount(int32_t file) const
{
    const SoundFileEntry* e = findEntry(file);
    return e ? static_cast<int32_t>(std::min<sf_count_t>(e->main.frames(), INT32_MAX)) : 0;
}

void FileManager::setFileReadOnly(int32_t file, bool)
{
    if (files.count(file))
        files[file]->readOnly = true;
}

bool FileManager::isReadOnly() const
{
    return mainEntry && mainEntry->main.isOpen() && mainEntry->readOnly;
}

bool FileManager::isFileReadOnly(int32_t file) const
{
    const SoundFileEntry* e = findEntry(file);
    return e && e->readOnly;
}

// The next free number is handed out twice, as the return value and in nextNumber. It is the
// number that the next addTempFile() call takes.
int32_t FileManager::getFileLengths(std::map<int32_t, int32_t>& lengths, int32_t& nextNumber) const
{
    lengths.clear();
    for (const auto& item : files)
        lengths[item.first] = getFileFrameCount(item.first);
    nextNumber = nextFileNumber;
    return nextFileNumber;
}

bool FileManager::removeRanges(int32_t file, const FrameRange::List& ranges)
{
    return getSoundFile(file).removeRanges(ranges);
}

bool FileManager::setFileLength(int32_t file, int32_t count)
{
    return getSoundFile(file).truncate(count);
}

bool FileManager::copyFrames(int32_t source, int32_t sourceStart, int32_t target, int32_t targetStart,
                             int32_t count, CopyProgress* progress)
{
    SoundFile& from = getSoundFile(source);
    SoundFile& to = getSoundFile(target);
    // The library keeps separate read and write positions for a file opened both ways. Combining
    // SFM_READ or SFM_WRITE with the origin moves only the one meant, which matters when source
    // and target are the same file. If either seek fails, nothing is copied.
    if (from.seek(sourceStart, SEEK_SET | SFM_READ) < 0 || to.seek(targetStart, SEEK_SET | SFM_WRITE) < 0)
        return false;
    return recordPolicy->copyFrames(from, to, count, progress, recordScratch);
}

// --- policies and formats -------------------------------------------------------

int FileManager::policyIndex(int row, int column) const
{
    // Both indices are clamped, so an unexpected format value picks the nearest row or column
    // instead of reading outside the table. Row 1 with column 2 gives policy 8, and so does row 7
    // with column 2.
    row = std::max(0, std::min(2, row));
    column = std::max(0, std::min(5, column));
    return policyTable[row][column];
}

// The caller must hold the mutex; updateRecordPolicy() is the variant that takes it. A sample rate
// of 0 means that the document has no format yet, and the device settings decide instead. Besides
// the policy this sets recordBitDepthType and storedChannels, from which a new recording file is
// laid out.
void FileManager::chooseRecordPolicy()
{
    const bool hasFormat = audioFormat.sampleRate != 0;
    const int type = hasFormat ? audioFormat.bitDepthType : (deviceOptions ? deviceOptions->inputBitDepthType() : 0);
    recordBitDepthType = std::max(0, std::min(2, type));
    // A generator input forces row 2 for the incoming samples only. With type 0 and column 1 the
    // policy becomes 5 instead of 3, while recordBitDepthType stays 0, so the recording file is
    // still created with the configured sample type.
    int row = recordBitDepthType;
    if (deviceOptions && deviceOptions->isGeneratorInputSelected())
        row = 2;
    const int column =
        hasFormat ? audioFormat.channelFormat : (deviceOptions ? deviceOptions->inputChannelFormat() : 0);
    recordPolicy = policies[static_cast<std::size_t>(policyIndex(row, column))].get();
    storedChannels = static_cast<unsigned>(recordPolicy->getChannelCount());
}

void FileManager::updateRecordPolicy()
{
    QMutexLocker lock(&mutex);
    chooseRecordPolicy();
}

// The result is 0 when neither the document nor a device gives a rate. Callers that divide by it
// or create a file have to test for that, as openRecordingTempFile() does.
int FileManager::getSampleRate()
{
    if (audioFormat.sampleRate)
        return audioFormat.sampleRate;
    return deviceOptions ? deviceOptions->inputSampleRate() : 0;
}

bool FileManager::selectPlaybackPolicy()
{
    QMutexLocker lock(&mutex);
    const int column = audioFormat.getPolicyColumn();
    if (column == AudioFormat::noPolicyColumn)
    {
        // Without a channel count no layout fits; keep the current policy.
        Logger::logError("No playback format: the file model has no channel count.");
        return false;
    }
    // playbackSampleMode can override the sample type: 2 forces row 2, 1 forces row 0, and any
    // other value follows the document. The wave format below takes its bits from the chosen
    // policy, so the policy has to be set first.
    const int row = playbackSampleMode == 2 ? 2 : (playbackSampleMode == 1 ? 0 : audioFormat.bitDepthType);
    playbackPolicy = policies[static_cast<std::size_t>(policyIndex(row, column))].get();
    waveFormat = WaveFormat(audioFormat.getPlaybackChannelCount(), getSampleRate(), playbackPolicy->getBitsPerSample());
    playbackChannels = static_cast<unsigned>(std::max<int>(0, waveFormat.channels));
    // Room for a chunk of two stored channels of the widest sample type (a
    // picked channel is read as a pair): the audio thread never resizes it.
    const std::size_t scratchBytes = static_cast<std::size_t>(playbackChunkFrames) * 2 * sizeof(double);
    if (playbackScratch.size() < scratchBytes)
        playbackScratch.resize(scratchBytes);
    return true;
}

// The opened file has precedence over the recording. When the file cannot state its sample width,
// the width of the current record policy is reported as an integer format. With neither file open
// the answer is false and the arguments stay as they were.
bool FileManager::getFileFormat(int& rate, int& channels, int& bits, bool& isFloat)
{
    const SoundFileEntry* e = mainEntry->main.isOpen() ? mainEntry
                              : recordingEntry->main.isOpen() ? recordingEntry
                                                              : nullptr;
    if (!e)
        return false;
    rate = e->main.sampleRate();
    channels = e->main.channels();
    if (!e->main.getBitsPerSample(bits, isFloat))
    {
        bits = recordPolicy->getBitsPerSample();
        isFloat = false;
    }
    return true;
}

bool FileManager::getFormatType(int& rate, int& channels, int& bitDepthType)
{
    int bits = 0;
    bool isFloat = false;
    if (!getFileFormat(rate, channels, bits, isFloat))
        return false;
    // Only widths of 32 and 24 have a type of their own here; every other width, 8 bits for
    // instance, is reported as Bits16.
    bitDepthType = bits == 32 ? AudioFormat::Float32 : bits == 24 ? AudioFormat::Bits24 : AudioFormat::Bits16;
    return true;
}

// With no file open, audioFormat is left as it is. The device's channel format is passed along
// with the file's own values, because the file states only a channel count.
void FileManager::updateAudioFormat()
{
    int rate = 0;
    int channels = 0;
    int type = 0;
    if (getFormatType(rate, channels, type))
        audioFormat.set(rate, type, channels, deviceOptions ? deviceOptions->inputChannelFormat() : 0);
}

// The format may change only while the edit is empty. A result above 0 is the current length and
// means that nothing was changed; 0 means that the format was taken over, or that info was null.
int FileManager::setFormatFromFile(const SF_INFO* info)
{
    const int frames = getFrameCount();
    if (frames > 0 || !info)
        return frames;
    // This SoundFile is never opened. It only carries the given info so that getBitsPerSample()
    // can work out the width, with 16 bits as the answer when it cannot.
    SoundFile probe;
    probe.info = *info;
    int bits = 16;
    bool isFloat = false;
    if (!probe.getBitsPerSample(bits, isFloat))
        bits = 16;
    audioFormat.set(info->samplerate, AudioFormat::bitDepthTypeFromBits(bits), info->channels, AudioFormat::Stereo);
    return 0;
}

// Same contract as setFormatFromFile(): a length above 0 says that audio is present and the format
// was left alone. A recording file takes its layout from audioFormat, so call this before
// openRecordingFile().
int FileManager::setAudioFormat(const AudioFormat* format)
{
    const int frames = getFrameCount();
    if (frames > 0 || !format)
        return frames;
    audioFormat = *format;
    return 0;
}

int FileManager::bytesToFrames(int byteCount)
{
    return recordPolicy->bytesToFrames(byteCount);
}

bool FileManager::convertSamplesToFloat(const void* input, int unused, float* output, int frameCount)
{
    return recordPolicy->convertToFloat(input, unused, output, frameCount);
}

// --- reading ----------------------------------------------------------------------

int FileManager::getFrameCount()
{
    // This is the length of the edit, the end of its block list. It differs from a file's own
    // frame count as soon as blocks have been cut or come from several files.
    QMutexLocker lock(&mutex);
    return blockList.current.endFrame;
}

// Chooses the float reader for display and analysis. Mono storage ends the question at once, and a
// request for all channels gets the stereo reader. For a single channel, columns 4 and 5 pick the
// left or right reader here, although policyTable maps them to stereo policies. Any other column
// reads both channels and sets mix, so that the policy combines them into one.
FileManagerPolicy* FileManager::floatReadPolicy(bool singleChannel, bool eggChannel, bool& mix) const
{
    mix = false;
    if (storedChannels == 1)
        return policies[floatMonoPolicy].get();
    if (!singleChannel)
        return policies[floatStereoPolicy].get();
    int column = audioFormat.getPolicyColumn();
    if (eggChannel)
        column = AudioFormat::swapChannel(column);
    if (column == 2 || column == 4)
        return policies[floatLeftPolicy].get();
    if (column == 3 || column == 5)
        return policies[floatRightPolicy].get();
    mix = true;
    return policies[floatStereoPolicy].get();
}

// Always fills count frames: silence before frame 0 and from the end of the edit on, audio
// between. With an edit of 100 frames, start -10 and count 150, the first 10 frames are zeroed,
// frames 0 to 99 are read, and the last 40 are zeroed. The buffer must hold count values for a
// single channel, otherwise count times storedChannels.
void FileManager::readFloatFrames(float* buffer, int start, int count, bool singleChannel, bool eggChannel)
{
    if (!buffer || count <= 0)
        return;
    QMutexLocker lock(&mutex);
    const int64_t channels = singleChannel ? 1 : std::max<int64_t>(1, storedChannels);
    const int64_t end = blockList.current.endFrame;
    // Held in 64 bits because start + count may exceed the int range when a view asks far beyond
    // the end.
    int64_t from = start;
    int64_t n = count;
    if (end <= 0 || from >= end || storedChannels == 0)
    {
        zeroFloats(buffer, n * channels);
        return;
    }
    if (from < 0)
    {
        // The lead is cut off first, so that the test against the end works with a start of at
        // least 0. A request that lies wholly before frame 0 is finished here, since lead then
        // equals n.
        const int64_t lead = std::min(n, -from);
        zeroFloats(buffer, lead * channels);
        buffer += lead * channels;
        n -= lead;
        from += lead;
        if (n == 0)
            return;
    }
    if (from + n > end)
    {
        zeroFloats(buffer + (end - from) * channels, (from + n - end) * channels);
        n = end - from;
    }
    bool mix = false;
    FileManagerPolicy* policy = floatReadPolicy(singleChannel, eggChannel, mix);
    policy->readFloatFrames(buffer, static_cast<int>(from), static_cast<int>(n), mix, floatScratch, nullptr);
}

// sampleCount counts interleaved samples, not frames. With two channels, 1024 samples are 512
// frames; at position 900 of a 1000-frame edit, 100 frames are read, the other 824 samples are
// zeroed, position becomes 1000 and the result is false. True means that more audio follows.
// Without a usable buffer, position does not move.
bool FileManager::fillPlaybackBuffer(float* buffer, int sampleCount, int& position, int)
{
    const int32_t end = blockList.current.endFrame;
    if (!buffer || playbackChannels == 0 || sampleCount <= 0)
        return position < end;
    const int frames = sampleCount / static_cast<int>(playbackChannels);
    const int n = std::max(0, std::min(frames, end - position));
    for (int done = 0; done < n;)
    {
        // Read in pieces of playbackChunkFrames because selectPlaybackPolicy() sized
        // playbackScratch for just that many frames. A larger piece would need a resize on the
        // audio thread.
        const int chunk = std::min(playbackChunkFrames, n - done);
        playbackPolicy->readStoredFrames(buffer + static_cast<int64_t>(done) * playbackChannels, chunk,
                                         position + done, playbackScratch);
        done += chunk;
    }
    // Whatever the edit does not fill stays silent rather than stale.
    zeroFloats(buffer + static_cast<int64_t>(n) * playbackChannels,
               static_cast<int64_t>(sampleCount) - static_cast<int64_t>(n) * playbackChannels);
    position += n;
    return position < end;
}

// start is the position within the ramp, not within the edit. For a ramp of length 100 there are
// 200 factors, so a buffer of 100 frames at start 150 has its first 50 frames scaled and the rest
// left as they are.
void FileManager::applyFade(float* buffer, int frameCount, int start, const FadeRamp& ramp)
{
    if (!buffer || start < 0 || frameCount <= 0)
        return;
    // The ramp holds 2·length factors; never read past them.
    const int available = 2 * ramp.length() - start;
    const int count = std::min(frameCount, available);
    if (count <= 0)
        return;
    playbackPolicy->applyRamp(buffer, count, start, ramp.monoTable(), ramp.stereoTable());
}

// Gives each open file a second reader for playback, so that its read position is independent of
// the main handle. With reopen false the readers are only closed. A reader that cannot be opened
// is logged and the loop goes on with the next file.
void FileManager::syncPlaybackFiles(bool reopen)
{
    QMutexLocker lock(&mutex);
    for (auto& item : files)
    {
        SoundFileEntry& e = *item.second;
        e.playback.close(true);
        if (!reopen || !e.main.isOpen())
            continue;
        // The header has to be current before the second handle opens, since a reader learns the
        // length from it. Frames recorded after the last update would otherwise be missing from
        // playback.
        e.main.updateHeaderNow();
        if (!e.playback.openReaderLike(e.main, e.path))
            Logger::logFileError("Could not sync playbackfile:", e.path.c_str(), e.playback.getErrorText().c_str());
    }
}

// --- opening and closing ------------------------------------------------------------

bool FileManager::checkSoundFile(const std::string& path, double& durationSeconds, bool* writableOut,
                                 UserReason* problem, bool* damaged, FileProblem* cause)
{
    // True means that the library can open this path as it is. False covers a file that needs
    // conversion, a damaged one and one too large; `damaged` and `cause` tell these apart, and
    // open() decides by them whether to convert. The duration and writableOut are set only on
    // success. It runs on a worker thread inside open(), so it must not touch the document.
    Logger::logf(Logger::Message, "Checking soundfile %s", path.c_str());
    if (damaged)
        *damaged = false;
    if (cause)
        *cause = FileProblem();
    const std::string extension = SoundFile::lowerExtension(path);
    SoundFile file;
    bool broken = false;
    if (extension == "mp3" || extension == "ogg" || extension == "oga" || extension == "flac" || extension == "wma")
    {
        // These go through a converted copy; but a file the library reads
        // and finds damaged is refused first, since the converter would
        // turn it into a shorter file without a word.
        if (extension != "mp3" && extension != "wma" && !file.openForReading(path, nullptr, &broken) && broken)
        {
            if (problem)
                *problem = file.getRefusal();
            if (damaged)
                *damaged = true;
            if (cause)
                *cause = file.getCause();
            return false;
        }
        if (problem)
            *problem = UserReason("FileManager",
                                  QT_TRANSLATE_NOOP("FileManager", "The file '%1' needs conversion before it can be opened."),
                                  {UserReason::path(path)});
        return false;
    }
    if (!file.openForReading(path, nullptr, &broken))
    {
        if (problem)
            *problem = file.getRefusal();
        if (damaged)
            *damaged = broken;
        if (cause)
            *cause = file.getCause();
        return false;
    }
    // RF64 (and W64, which carries the bit) hold WAV data beyond 4 GB and
    // are read as such, never converted.
    if ((file.format() & 0x10000) == 0 && file.majorFormat() != SF_FORMAT_RF64)
    {
        if (problem)
            *problem = UserReason("FileManager",
                                  QT_TRANSLATE_NOOP("FileManager", "The file '%1' is not a WAV-type file and needs conversion."),
                                  {UserReason::path(path)});
        return false;
    }
    // The limit is tested before the duration is reported, so a caller that gets true can hold the
    // frame count in an int32_t.
    if (file.frames() >= maxFrames)
    {
        Logger::logErrorf("The file %s cannot be opened because it is too large.", path.c_str());
        // Said at once: converting would only make a copy as large.
        if (problem)
            *problem = tooLargeReason(path, file.frames(), file.sampleRate());
        if (cause)
            *cause = FileProblem(FileProblem::TooLarge);
        return false;
    }
    durationSeconds = static_cast<double>(file.frames()) / file.sampleRate();
    if (writableOut)
    {
        // Matches a line of the library's log such as "*** abcd : 28 (unknown marker)": four word
        // characters, then a decimal number. MultilineOption lets ^ and $ work on each line of the
        // log instead of on the whole text. A hit means that the file has a chunk the library does
        // not know, hence the read-only answer.
        static const QRegularExpression unknownMarker(QStringLiteral("^\\*\\*\\*\\s\\w{4}\\s:\\s\\d+\\s\\(unknown marker\\)$"),
                                                      QRegularExpression::MultilineOption);
        const QRegularExpressionMatch match = unknownMarker.match(QString::fromStdString(file.getLogText()));
        if (match.hasMatch())
        {
            Logger::logf(Logger::Message, "Found unknown header: %s. Opening file as read-only.",
                         match.captured(0).toUtf8().constData());
            *writableOut = false;
        }
        else
        {
            *writableOut = true;
        }
    }
    return true;
}

UserReason FileManager::tooLargeReason(const std::string& path, int64_t frames, int rate)
{
    // Hours and minutes of audio at the file's own rate.
    const auto duration = [rate](int64_t count) {
        // Whole minutes, rounded down. At 44100 Hz the largest allowed count, 2147483647 frames,
        // is 48695 seconds or 811 minutes and shows as "13:31 h". A rate of 0 shows "0:00 h"
        // instead of dividing by it.
        const int64_t minutes = rate > 0 ? count / rate / 60 : 0;
        return UserReason(QStringLiteral("%1:%2 h").arg(minutes / 60).arg(minutes % 60, 2, 10, QLatin1Char('0')));
    };
    return UserReason("FileManager",
                      QT_TRANSLATE_NOOP("FileManager", "The file '%1' cannot be opened: it holds %2 of audio (%3 "
                                                       "frames), more than the program can hold: at most %4 frames, "
                                                       "%5 at this sample rate."),
                      {UserReason::path(path), duration(frames), UserReason(QString::number(frames)),
                       UserReason(QString::number(maxFrames - 1)), duration(maxFrames - 1)});
}

// Keeps the three forms of a refusal in step: the translatable reason, the cause and the English
// text, which is also logged. Setting one of them alone would leave the others from an earlier
// step.
void FileManager::refuseOpen(const UserReason& reason, const FileProblem& cause)
{
    lastReason = reason;
    lastCause = cause;
    lastError = reason.english();
    Logger::logError(lastError);
}

// Makes an edit with the length of the video on top of the recording file, to which no audio is
// written here. The earlier edit must already be closed, as open() does, so the rate comes from
// the device settings.
bool FileManager::openVideoWithoutAudio(double durationSeconds)
{
    if (!openRecordingFile())
    {
        refuseOpen(UserReason("FileManager", QT_TRANSLATE_NOOP("FileManager", "The media file has no readable audio and "
                                                                              "no recording file could be made for it.")));
        return false;
    }
    // The length is counted in frames, in 64 bits, so that a long video at a
    // high rate is refused rather than wrapped.
    const double rate = getSampleRate();
    // Rounded up so that the edit covers the whole video: 10.5 seconds at 44100 Hz give 463050
    // frames, and any fraction of a frame adds one more.
    const double exact = std::ceil(durationSeconds * rate);
    // Written as !(rate > 0.0) so that a rate that is not a number fails too. Infinite and
    // oversized lengths have to be turned away before the cast below, because converting a double
    // that does not fit into int32_t is undefined.
    if (!(rate > 0.0) || !std::isfinite(exact) || exact <= 0.0 || exact >= static_cast<double>(maxFrames))
    {
        refuseOpen(UserReason("FileManager", QT_TRANSLATE_NOOP("FileManager", "The media file is too long to be opened.")));
        Logger::reportError(static_cast<StringTable::StringID>(52));
        // The recording file was opened a moment ago, so the refusal closes it again and leaves an
        // empty document.
        QMutexLocker lock(&mutex);
        close();
        return false;
    }
    blockList.resetToFile(recordingFileNumber, static_cast<int32_t>(exact));
    holdsOpenedFile = true;
    return true;
}

// Works in three stages: quick checks, a worker that checks, converts and opens, and the change of
// the document itself. A refusal or a cancel in the first two keeps the earlier edit. A failed
// final opening, too many frames or too many channels are found after close() and leave an empty
// document. True is returned only with the edit, format and policies all set.
bool FileManager::open(const std::string& path, bool openedFromDisk, FileConversionProvider* cache,
                       WaveViewLoadListener* listener, Profile* profile)
{
    lastError.clear();
    lastReason.clear();
    lastCause = FileProblem();
    openNotice.clear();
    checkedNotice.clear();
    // The reasons for a file that cannot be opened at all.
    const UserReason cannotOpen("FileManager", QT_TRANSLATE_NOOP("FileManager", "The file '%1' cannot be opened."),
                                {UserReason::path(path)});
    if (path.empty() || !fileExists(path))
    {
        lastReason = UserReason("FileManager", QT_TRANSLATE_NOOP("FileManager", "The file '%1' does not exist."),
                                {UserReason::path(path)});
        lastError = lastReason.english();
        lastCause = FileProblem(FileProblem::Missing);
        return false;
    }
    // What stands in the way of any reading (a FIFO, device or socket, a
    // folder, an empty or unreadable file) is said before the library or
    // the converter is asked: neither could say it better.
    const FileProblem obstacle = FileProblem::readObstacle(path);
    if (!obstacle.isEmpty())
    {
        refuseOpen(FileProblem::cannotOpen(path, obstacle), obstacle);
        return false;
    }
    writable = false;
    videoStream = false;

    double duration = 0.0;
    bool fileWritable = true;
    UserReason problem;
    std::string openPath = path;
    bool converted = false;
    QString cacheComment;
    // Checking, probing and converting read the file, possibly for minutes
    // (a large or odd file, a slow converter): they run away from the GUI
    // thread, which keeps the progress window, its Cancel and a termination
    // signal going. The work touches no state of the model; the model
    // changes only afterwards, here.
    enum Outcome
    {
        Opened,
        VideoOnly,
        Refused,
        Cancelled
    };
    Outcome outcome = Opened;
    UserReason refusal;
    FileProblem refusalCause;
    double mediaDuration = 0.0;
    bool video = false;
    SoundFile opened;
    std::string openProblem;
    bool openedOk = false;
    // The lambda captures the locals above by reference and reports through them. They may be read
    // only after run() has returned, and run() must not return while the lambda is still at work.
    const bool finished = OffGuiThread::run(listener, [&](WaveViewLoadListener* relay) {
        bool damaged = false;
        FileProblem libraryCause;
        if (!checkSoundFile(path, duration, &fileWritable, &problem, &damaged, &libraryCause))
        {
            // Conversion is for what the library does not read; a file that
            // it reads and finds damaged is refused with the fault.
            if (!cache || damaged || libraryCause.getKind() == FileProblem::TooLarge)
            {
                outcome = Refused;
                refusal = problem.isEmpty() ? cannotOpen : problem;
                refusalCause = libraryCause;
                return;
            }
            std::string convertedPath;
            if (!cache->convertFile(path, convertedPath, relay, video, profile ? &cacheComment : nullptr,
                                    mediaDuration))
            {
                if (relay && relay->isCancelled())
                {
                    outcome = Cancelled;
                    return;
                }
                // The library's and the converter's view of the same file:
                // the one that says more about it is the user's reason (the
                // converter knows codecs the library does not; the library
                // names a damaged header the converter calls invalid data).
                const FileProblem converterCause = cache->getFailureCause();
                // A converter that gives no cause counts as NotSound, so heavier() has two real
                // candidates to compare and the user gets a reason in every case.
                refusalCause =
                    FileProblem::heavier(converterCause.isEmpty() ? FileProblem(FileProblem::NotSound) : converterCause,
                                         libraryCause);
                outcome = Refused;
                refusal = refusalCause.getKind() == FileProblem::TooLarge && !cache->getFailureReason().isEmpty()
                              ? cache->getFailureReason()
                              : FileProblem::cannotOpen(path, refusalCause);
                Logger::logf(Logger::Error, "The sound library said: %s; the converter said: %s",
                             libraryCause.getDetail().toUtf8().constData(),
                             converterCause.getDetail().toUtf8().constData());
                return;
            }
            double convertedDuration = 0.0;
            // The copy passes the same check as a direct file, which also replaces fileWritable
            // with the answer for the copy. If it fails, a video of known length can still open
            // without audio; anything else is refused.
            if (checkSoundFile(convertedPath, convertedDuration, &fileWritable, &problem))
            {
                openPath = convertedPath;
                converted = true;
                // A cut-off stream converts to the audio it holds; the user
                // hears of it as of a cut-off WAV.
                SoundFile source;
                if (source.openForReading(path))
                    checkedNotice = source.getLengthReason();
                if (checkedNotice.isEmpty() && cache->lastConversionCutOff())
                    checkedNotice = SoundFile::shorterNotice(path);
                duration = std::min(mediaDuration, convertedDuration);
            }
            else if (video && mediaDuration > 0.0)
            {
                outcome = VideoOnly;
                return;
            }
            else
            {
                outcome = Refused;
                refusal = problem.isEmpty() ? cannotOpen : problem;
                return;
            }
        }
        // The final opening also happens on the worker, for the copy or the original alike. The
        // open handle is then moved into the main entry, so the GUI thread does not read the
        // header again.
        openedOk = opened.openForReading(openPath, &openProblem);
    });
    // A cancel leaves lastReason and lastError empty, as cleared at the start. That is how a
    // caller can tell it from a refusal, which has a text to show.
    if (!finished || outcome == Cancelled)
    {
        Logger::logf(Logger::Message, "Opening %s was cancelled.", path.c_str());
        return false;
    }
    if (outcome == Refused)
    {
        refuseOpen(refusal, refusalCause);
        return false;
    }
    videoStream = video;
    if (outcome == VideoOnly)
    {
        {
            QMutexLocker lock(&mutex);
            close();
        }
        return openVideoWithoutAudio(mediaDuration);
    }

    {
        QMutexLocker lock(&mutex);
        close();
    }
    // Must follow close(), which sets writable back to true. The path, the holdsOpenedFile flag
    // and the channel count are assigned further down for the same reason.
    writable = fileWritable;

    // Taken only now, because close() has replaced the table's entries and any earlier reference
    // would point to a destroyed one.
    SoundFileEntry& m = *mainEntry;
    m.close();
    m.readOnly = true;
    if (!openedOk)
    {
        Logger::logFileError("Could not open file for reading:", openPath.c_str(), openProblem.c_str());
        lastError = openProblem;
        lastReason = opened.getRefusal();
        lastCause = opened.getCause();
        return false;
    }
    m.main = std::move(opened);
    m.path = openPath;
    // What the opened file says about its own length comes first; the notice gathered during
    // conversion is used only when the file has none.
    openNotice = !m.main.getLengthReason().isEmpty() ? m.main.getLengthReason() : checkedNotice;
    Logger::logf(Logger::Message, "Opened file %s.\nSndfile Log: %s", openPath.c_str(), m.main.getLogText().c_str());

    // Tested again on the handle that is really used, since the cast to int32_t in resetToFile()
    // below depends on it. The reason is built before m.close() because it reads the frame count
    // and rate from that handle.
    if (m.main.frames() >= maxFrames)
    {
        // The opener shows the reason once, in its own message.
        refuseOpen(tooLargeReason(path, m.main.frames(), m.main.sampleRate()), FileProblem(FileProblem::TooLarge));
        m.close();
        return false;
    }
    if (m.main.channels() >= 3)
    {
        refuseOpen(UserReason("StringTableQt",
                              QT_TRANSLATE_NOOP("StringTableQt", "Cannot open file with more than 2 channels. "
                                                                 "Supported formats are currently only mono and stereo.")));
        m.close();
        return false;
    }

    Logger::logf(Logger::Message, "Opened file %s", openPath.c_str());
    holdsOpenedFile = openedFromDisk;
    filePath = path;
    m.converted = converted;
    // Marks the copy as in use so that the cache does not evict it while the edit reads from it.
    // releaseCacheFiles() in close() is the counterpart.
    if (converted)
        retainCacheFile(openPath);
    storedChannels = static_cast<unsigned>(m.main.channels());
    blockList.resetToFile(mainFileNumber, static_cast<int32_t>(m.main.frames()));

    if (profile)
    {
        const QString comment = cacheComment.isEmpty() ? m.main.getComment() : cacheComment;
        if (!comment.isEmpty())
        {
            // A comment is outside input: whatever it holds, it may only
            // set the file's sliders and markers, never settings of the
            // program (folders, devices, libraries).
            Profile embedded;
            // The embedded profile receives the live parts that are allowed in a file, so a
            // comment that names any other part finds nothing to set.
            for (const auto& entry : profile->getParts())
            {
                if (entry.second.part && StoredProfileSequences::isEmbeddablePart(entry.first))
                    embedded.addPart(entry.second.part);
            }
            const QByteArray text = comment.toUtf8();
            try
            {
                embedded.loadFromString(text.constData(), nullptr, text.size());
                // Nor may it say where the sliders write their data points.
                StoredProfileSequences::keepLiveFolderPaths(embedded);
                // Reached only when parsing threw nothing, so a comment that breaks off halfway is
                // not applied. The folder paths have to be restored before this step, since it is
                // what puts the values into effect.
                embedded.applyToParts(false);
            }
            catch (const AdvXMLParser::ParsingException& error)
            {
                Logger::logf(Logger::Warning, "Could not parse xml content of file %s: '%s'", path.c_str(),
                             error.getErrorText());
            }
            catch (const std::exception& error)
            {
                // Valid XML that is no profile of ours (another root, a newer
                // version, a layout beyond the bounds): the audio opens
                // without it.
                Logger::logf(Logger::Warning, "Ignored the settings in file %s: %s", path.c_str(), error.what());
            }
            catch (...)
            {
                Logger::logf(Logger::Warning, "Ignored the settings in file %s", path.c_str());
            }
        }
    }

    // The order matters: chooseRecordPolicy() reads the format set here and then rewrites
    // storedChannels from the policy, while the channel view is chosen from the count that the
    // file itself gave.
    updateAudioFormat();
    setChannelView(storedChannels == 2 ? AudioFormat::Stereo : AudioFormat::Mono);
    {
        QMutexLocker lock(&mutex);
        chooseRecordPolicy();
    }
    return true;
}

// Returns the document to its empty state and is safe to call when nothing is open. The temporary
// folder stays for the next recording. open() calls it with the mutex already held.
void FileManager::close()
{
    QMutexLocker lock(&mutex);
    // Closed on purpose: nothing to put together again at the next start.
    if (!tempFolder.empty())
        ::unlink((tempFolder + UnsavedEdit::noteName).c_str());
    lastNoteText.clear();
    releaseCacheFiles();
    // Commands released while closing must not release files one by one.
    blockList.closing = true;
    // The history goes before the block list and the table, since its commands still refer to
    // files by number when they are released.
    if (commandHistory)
        commandHistory->clear();
    blockList.clear();
    // Destroys the objects that mainEntry and recordingEntry point to. Until both are set again
    // below, neither may be used, so nothing that reads them belongs in between.
    files.clear();
    filePath.clear();
    holdsOpenedFile = false;
    writable = true;
    nextFileNumber = 2;
    mainFileNumber = 0;
    recordingFileNumber = recordingFileNumberValue;
    files[mainFileNumber] = std::make_unique<SoundFileEntry>();
    files[recordingFileNumber] = std::make_unique<SoundFileEntry>();
    mainEntry = files[mainFileNumber].get();
    recordingEntry = files[recordingFileNumber].get();
    storedChannels = 0;
    // Only the channel view outlives the document. The explicit zero in sampleRate is what marks
    // the format as unset and makes chooseRecordPolicy() and getSampleRate() turn to the device.
    const int32_t view = audioFormat.channelView;
    audioFormat = AudioFormat();
    audioFormat.sampleRate = 0;
    audioFormat.bitDepthType = 0;
    audioFormat.channels = 0;
    audioFormat.channelFormat = 0;
    audioFormat.channelView = view;
}

// An empty path given while a document has a file counts as that same file, so the answer is
// false. Otherwise the two paths are compared.
bool FileManager::isOtherFile(const std::string& path) const
{
    if (path.empty() && !filePath.empty())
        return false;
    std::string first = path;
    std::string second = filePath;
    return !pathsEqual(first, second);
}

// --- temporary folder, recording and temporary files ------------------------------------

void FileManager::setTempFolder(const std::string& baseFolder)
{
    const std::string base = withTrailingSlash(baseFolder);
    const bool haveFolder = !tempFolder.empty() && QFileInfo::exists(QString::fromStdString(tempFolder));
    std::string oldBase = tempBase;
    std::string newBase = base;
    // The folder is kept when it still exists and no different base is asked for; an empty base
    // counts as no wish. Without this, setting the same options again would scatter the temporary
    // files over several folders.
    if (haveFolder && (base.empty() || oldBase.empty() || pathsEqual(oldBase, newBase)))
    {
        // Back at the base in use: an earlier refusal of another is over.
        tempBaseProblem = RecordingFolder::Usable;
        refusedBase.clear();
        return;
    }
    // The new base is tested before anything is given up. If it is refused, the problem and the
    // base are remembered for the user and recording goes on in the old folder, if there is one.
    const RecordingFolder::Problem problem = RecordingFolder::prepare(base);
    tempBaseProblem = problem;
    refusedBase = problem != RecordingFolder::Usable ? base : std::string();
    if (problem != RecordingFolder::Usable)
    {
        Logger::logError("Could not create baseTempFolder " + baseFolder + ": " +
                         RecordingFolder::problemText(problem, base).toStdString());
        // The folder of the old base stays in use; without one there is none.
        if (!haveFolder)
            tempFolder.clear();
        return;
    }
    if (haveFolder)
    {
        // Files of the old folder stay where they are while the edit reads
        // them; what is made from now on goes to the new base.
        bool inUse = false;
        for (const auto& item : files)
            inUse = inUse || (!item.second->path.empty() && item.second->path.rfind(tempFolder, 0) == 0);
        if (inUse)
        {
            // The retired folder gets an owner of its own because folderOwner goes on to claim the
            // new folder below. It stays owned until the document is destroyed, and only then is
            // it removed.
            auto owner = std::make_unique<TempFolderOwner>();
            owner->claim(tempFolder);
            retiredFolders.push_back({tempFolder, std::move(owner)});
        }
        else
        {
            folderOwner.release();
            removeFolder(tempFolder);
        }
        Logger::logMessage("The recording folder changed: new temporary files go to " + base);
    }
    tempBase = base;
    tempFolder = createUniqueFolder(base.c_str());
    if (!tempFolder.empty() && QFileInfo::exists(QString::fromStdString(tempFolder)))
    {
        Logger::logMessage("Created temp folder " + tempFolder);
        // A recording left here by a crash is found again at the next start.
        folderOwner.claim(tempFolder);
    }
    else
        Logger::logError("Could not create temp folder " + tempFolder);
}

bool FileManager::openRecordingFile()
{
    // An open recording is continued, not replaced; only the policy is chosen again in case the
    // device settings changed. Callers can therefore call this before each take.
    if (recordingEntry->main.isOpen())
    {
        QMutexLocker lock(&mutex);
        chooseRecordPolicy();
        return true;
    }
    if (tempFolder.empty())
        return false;
    const std::string name = createTempFile((tempFolder + "recording_XXXXXX.wav").c_str());
    if (name.empty())
        return false;
    return openRecordingTempFile(name);
}

bool FileManager::openRecordingTempFile(const std::string& name)
{
    QMutexLocker lock(&mutex);
    recordingEntry->close();
    removeFile(name.c_str());
    // Has to run before the info is filled in: it sets recordBitDepthType and storedChannels,
    // which give the new file its sample type and channel count.
    chooseRecordPolicy();
    const int rate = getSampleRate();
    AudioFormat recordFormat;
    recordFormat.bitDepthType = recordBitDepthType;
    createDirectoryForFile(name.c_str());
    recordingEntry->readOnly = false;
    recordingEntry->deleteOnClose = true;
    recordingEntry->converted = false;
    SoundFile& file = recordingEntry->main;
    file.clearInfo();
    file.info.frames = 0;
    file.info.samplerate = rate;
    file.info.channels = static_cast<int>(storedChannels);
    file.info.format = recordFormat.getSoundFileFormat();
    file.info.sections = 0;
    file.info.seekable = 0;
    // For a new file the library takes rate, channels and format from info, so an unset rate or
    // channel count is caught before the call. On failure the file is deleted right here, which is
    // why deleteOnClose is withdrawn.
    if (rate <= 0 || storedChannels == 0 || !file.open(name, SFM_RDWR))
    {
        const std::string reason = rate <= 0 ? "no sample rate" : storedChannels == 0 ? "no channels" : file.getErrorText();
        Logger::logErrorf("Could not open tempfile %s for recording: %s", name.c_str(), reason.c_str());
        file.clearInfo();
        recordingEntry->deleteOnClose = false;
        removeFile(name.c_str());
        return false;
    }
    // From here on the frame count is kept by hand: each write adds what it wrote. It has to start
    // at 0 whatever the library put there.
    file.info.frames = 0;
    recordingEntry->path = name;
    // A voice recording is nobody else's business, whatever the umask.
    ::chmod(name.c_str(), S_IRUSR | S_IWUSR);
    framesSinceHeaderUpdate = 0;
    lastRecordingWriteError.clear();
    // A header from the first moment: a file cut off now is still a WAV.
    file.updateHeaderNow();
    return true;
}

void FileManager::writeRecordedData(const void* bytes, int byteCount, RecordedWriteReport* report)
{
    QMutexLocker lock(&mutex);
    if (!bytes || byteCount <= 0)
        return;
    // A short write is kept, not thrown away: the frames that reached the file are counted in info
    // and appended to the edit, so both always agree. Only the shortfall against the expected
    // frames marks a failure.
    const sf_count_t written = recordPolicy->writeFrames(bytes, byteCount, recordScratch);
    const int32_t n = static_cast<int32_t>(std::max<sf_count_t>(0, written));
    SoundFile& file = recordingEntry->main;
    const int32_t oldLength = static_cast<int32_t>(file.info.frames);
    file.info.frames += n;
    if (n > 0)
        blockList.appendRecorded(recordingFileNumber, n);
    const bool failed = n < recordPolicy->bytesToFrames(byteCount);
    if (failed)
    {
        const std::string reason = file.isOpen() ? file.getErrorText() : std::string("the file is not open");
        // Only the first failure of a recording file is logged. The text is cleared when the next
        // recording file opens, so a full disk does not write a log line for every buffer.
        if (lastRecordingWriteError.empty())
            Logger::logFileError("Could not write recorded audio to", recordingEntry->path.c_str(), reason.c_str());
        lastRecordingWriteError = reason.empty() ? std::string("unknown write error") : reason;
    }
    // The header's sizes follow the audio at least once per recorded second
    // (and after a failure), so that a program killed now leaves a WAV that
    // any player opens with everything up to the last second.
    framesSinceHeaderUpdate += n;
    if (file.isOpen() && (failed || framesSinceHeaderUpdate >= std::max(1, file.sampleRate())))
    {
        file.updateHeaderNow();
        framesSinceHeaderUpdate = 0;
    }
    if (report)
    {
        report->writeFailed = failed;
        report->editLength = blockList.current.endFrame;
        // The range is half open and counted in the recording file, not in the edit. With 1000
        // frames present and 480 written, it runs from 1000 to 1480 and recordingLength is 1480.
        report->framesWritten = n;
        report->recordingLength = oldLength + n;
        report->newFramesStart = oldLength;
        report->newFramesEnd = oldLength + n;
    }
}

// Makes the header match the audio at the end of a take. The file stays open, so a later take can
// append to it.
void FileManager::finishRecordingFile()
{
    QMutexLocker lock(&mutex);
    SoundFile& file = recordingEntry->main;
    if (!file.isOpen())
        return;
    file.updateHeaderNow();
    framesSinceHeaderUpdate = 0;
}

int32_t FileManager::takeOverRecording(const std::string& path)
{
    // Works only on an empty document without an opened file, since the format is about to be
    // replaced. The result is the number of frames taken over, and 0 stands for any refusal.
    if (getFrameCount() > 0 || holdsOpenedFile)
        return 0;
    SoundFile source;
    std::string problem;
    bool damaged = false;
    // A take cut off by a crash may end in half a frame; the library reads
    // the whole frames before it.
    if (!source.openForReading(path, &problem, &damaged) && !damaged)
    {
        Logger::logFileError("Could not read the recording left behind:", path.c_str(), problem.c_str());
        return 0;
    }
    // Reached with a closed source only when the careful opening found damage. The plain open then
    // accepts the file for the whole frames that it still has.
    if (!source.isOpen() && !source.open(path, SFM_READ))
    {
        Logger::logFileError("Could not read the recording left behind:", path.c_str(), problem.c_str());
        return 0;
    }
    const int channels = source.channels();
    if (source.frames() <= 0 || channels < 1 || channels > 2 || source.sampleRate() <= 0)
        return 0;
    int bits = 16;
    bool isFloat = false;
    if (!source.getBitsPerSample(bits, isFloat))
        bits = 16;
    AudioFormat format;
    format.set(source.sampleRate(), isFloat ? int32_t(AudioFormat::Float32) : AudioFormat::bitDepthTypeFromBits(bits),
               channels, channels == 1 ? AudioFormat::Mono : AudioFormat::Stereo);
    format.channelView = audioFormat.channelView;
    // The format is set before the recording file is opened because the file is created from it.
    // Only the user's channel view is carried over from the present format.
    setAudioFormat(&format);
    if (!openRecordingFile())
        return 0;
    QMutexLocker lock(&mutex);
    SoundFile& recording = recordingEntry->main;
    // openRecordingFile() may have kept a file that was already open, or the policy may give
    // another count. Writing would then mix up the channels, so the sizes are compared first.
    if (recording.channels() != channels)
    {
        Logger::logError("The recording left behind does not fit the recording file's channels: " + path);
        return 0;
    }
    std::vector<float> chunk(static_cast<std::size_t>(importChunkFrames) * static_cast<std::size_t>(channels));
    int64_t taken = 0;
    for (;;)
    {
        const sf_count_t read = source.readf_float(chunk.data(), importChunkFrames);
        if (read <= 0)
            break;
        const sf_count_t written = recording.writef_float(chunk.data(), read);
        if (written > 0)
        {
            recording.info.frames += written;
            blockList.appendRecorded(recordingFileNumber, static_cast<int32_t>(written));
            taken += written;
        }
        // Stops a full chunk before the int32_t limit, so that the next read cannot push the count
        // beyond it. A short write also ends the copy, and the frames taken so far remain.
        if (written != read || taken >= std::numeric_limits<int32_t>::max() - importChunkFrames)
            break;
    }
    recording.updateHeaderNow();
    framesSinceHeaderUpdate = 0;
    return static_cast<int32_t>(taken);
}

void FileManager::writeRecordedSilence(int frameCount)
{
    QMutexLocker lock(&mutex);
    SoundFile& file = recordingEntry->main;
    const int channels = file.channels();
    if (frameCount <= 0 || !file.isOpen() || channels <= 0)
        return;
    // Zeros in 16 bits serve every sample type, because the library converts them to the file's
    // own and zero stays zero. One chunk is allocated and written repeatedly, so a long pause
    // needs no more memory than a short one.
    const std::vector<short> zeros(static_cast<std::size_t>(silenceChunkFrames) * static_cast<std::size_t>(channels), 0);
    int64_t written = 0;
    for (int remaining = frameCount; remaining > 0;)
    {
        const int chunk = std::min(remaining, silenceChunkFrames);
        const sf_count_t done = file.writef_short(zeros.data(), chunk);
        written += std::max<sf_count_t>(0, done);
        // After a short write, only the frames that were really written are added below, so the
        // edit does not refer to audio that the file lacks.
        if (done != chunk)
            break;
        remaining -= chunk;
    }
    if (written == 0)
        return;
    file.info.frames += written;
    blockList.appendRecorded(recordingFileNumber, static_cast<int32_t>(written));
}

int32_t FileManager::addTempFile()
{
    // The number is used up even when the call fails, so the sequence may have gaps but no number
    // is given out twice before close() starts over.
    const int32_t number = nextFileNumber++;
    const SoundFileEntry* formatSource = mainEntry->main.isOpen() ? mainEntry
                                         : recordingEntry->main.isOpen() ? recordingEntry
                                                                         : nullptr;
    if (!formatSource || tempFolder.empty())
    {
        Logger::logError(formatSource ? "Could not add a temporary file: no temporary folder."
                                      : "Could not add a temporary file: no open file to take the format from.");
        return -1;
    }
    const std::string name = createTempFile((tempFolder + "temp_XXXXXX.wav").c_str());
    if (name.empty())
    {
        Logger::logError("Could not add a temporary file in " + tempFolder);
        return -1;
    }
    // The new file copies the rate, channels and sample type of the open file so that blocks of
    // both can stand in one edit. The length is not copied, as the file starts empty.
    SF_INFO format = formatSource->main.info;
    format.frames = 0;
    SoundFileEntry& e = entry(number);
    e.close();
    e.deleteOnClose = true;
    e.main.info = format;
    const bool opened = e.main.open(name, SFM_RDWR);
    if (opened)
        ::chmod(name.c_str(), S_IRUSR | S_IWUSR);
    if (!opened)
    {
        Logger::logFileError("Could not open file for writing:", name.c_str(), e.main.getErrorText().c_str());
        removeFile(name.c_str());
        // entry() has already put the number into the table, so a failed opening takes it out
        // again, under the mutex because analysis threads search the same table.
        QMutexLocker lock(&mutex);
        files.erase(number);
        return -1;
    }
    e.main.info.frames = 0;
    e.path = name;
    return number;
}

// Copies a piece of another document into a new temporary file of this one and returns its number,
// or -1. A source that is null or no FileManager is refused by the cast. piece.end is exclusive:
// 100 to 350 copies 250 frames. Nothing is put into the edit here; the caller has the number to do
// so.
int32_t FileManager::importFrames(RecordingDestination* source, const ImportPiece& piece)
{
    FileManager* from = dynamic_cast<FileManager*>(source);
    if (!from || from->storedChannels == 0)
        return -1;
    const unsigned channels = from->storedChannels;
    std::vector<float> buffer(static_cast<std::size_t>(importChunkFrames) * channels, 0.0f);
    const int32_t number = addTempFile();
    if (number < 0)
        return -1;
    SoundFile& target = getSoundFile(number);
    FileManagerPolicy* reader = from->policies[channels == 1 ? floatMonoPolicy : floatStereoPolicy].get();
    for (int32_t at = piece.start; at < piece.end;)
    {
        const int chunk = std::min(piece.end - at, importChunkFrames);
        {
            // The source's scratch buffer is shared with its analysis reads.
            QMutexLocker lock(&from->mutex);
            reader->readFloatFrames(buffer.data(), at, chunk, false, from->floatScratch, piece.blocks);
        }
        if (target.writef_float(buffer.data(), chunk) != chunk)
        {
            Logger::logFileError("Could not write imported audio:", entry(number).path.c_str(),
                                 target.getErrorText().c_str());
            return -1;
        }
        at += chunk;
    }
    return number;
}

// --- texts --------------------------------------------------------------------------------

bool FileManager::getFileInfoText(int stringId, const FrameNumberFormatter& formatter, StringTable& table,
                                  QString& out)
{
    std::string text;
    const SoundFileEntry* e = mainEntry->main.isOpen() ? mainEntry
                              : recordingEntry->main.isOpen() ? recordingEntry
                                                              : nullptr;
    if (!e)
    {
        table.getStdString(static_cast<StringTable::StringID>(562), text);
        out = QString::fromStdString(text);
        return false;
    }
    const int channels = e->main.channels();
    std::string channelsText;
    if (channels == 2)
        table.getStdString(static_cast<StringTable::StringID>(1), channelsText);
    else if (channels == 1)
        table.getStdString(static_cast<StringTable::StringID>(0), channelsText);
    else
        table.formatStdString(static_cast<StringTable::StringID>(2), channelsText, channels);

    std::string bitsText;
    switch (audioFormat.bitDepthType)
    {
    case AudioFormat::Bits16: table.getStdString(static_cast<StringTable::StringID>(12), bitsText); break;
    case AudioFormat::Bits24: table.getStdString(static_cast<StringTable::StringID>(13), bitsText); break;
    case AudioFormat::Float32: table.getStdString(static_cast<StringTable::StringID>(15), bitsText); break;
    default: break;
    }

    // The length comes from the edit and the rate from the file, so the text follows cuts and
    // recordings, while the size further down is that of the file on disk.
    const int frames = getFrameCount();
    const int rate = e->main.sampleRate();
    const double seconds = rate > 0 ? static_cast<double>(frames) / rate : 0.0;
    std::string unit;
    // The formatter's type index is added to the first unit text, so index 2 takes text 5. The
    // texts have to stay in the order of the formatter's types.
    table.getStdString(static_cast<StringTable::StringID>(3 + formatter.getTypeIndex()), unit);
    // To the millisecond, with the interface's decimal point.
    const std::string lengthText = formatter.readout(3, seconds).trimmed().toStdString() + " " + unit;

    std::string escapedFolder, name, sizeText;
    if (filePath.empty())
    {
        // A take not saved yet lives only in temporary files: it has neither
        // a folder nor a size on disk of its own.
        const QString notSaved = QCoreApplication::translate("FileManager", "Not saved yet");
        name = notSaved.toHtmlEscaped().toStdString();
        sizeText = notSaved.toHtmlEscaped().toStdString();
    }
    else
    {
        const QFileInfo info(QString::fromStdString(filePath));
        // Text 16 is an HTML template: a folder or file name holding "<" or
        // "&" must show as written, never as markup.
        const std::string folder =
            withTrailingSlash(toForwardSlashes(info.absoluteDir().absolutePath()).toStdString());
        escapedFolder = QString::fromStdString(folder).toHtmlEscaped().toStdString();
        name = info.fileName().toHtmlEscaped().toStdString();
        sizeText = formatSize(info.exists() ? info.size() : 0);
    }
    const std::string framesText = QLocale().toString(frames).toStdString();

    // The values go into printf-style places of the chosen text: folder, name, the rate as an
    // integer, then bits, channels, length, frames and size. A translated text must keep this
    // order and these types.
    table.formatStdString(static_cast<StringTable::StringID>(stringId), text, escapedFolder.c_str(), name.c_str(), rate,
                          bitsText.c_str(), channelsText.c_str(), lengthText.c_str(), framesText.c_str(),
                          sizeText.c_str());
    out = QString::fromStdString(text);
    return true;
}

void FileManager::getRecordingTimeText(StringTable& table, const std::string& path, int64_t bytesPerSecond,
                                       QString& out)
{
    out.clear();
    quint64 freeBytes = 0;
    // If the free space cannot be found out, the text stays empty, as it does for an unset byte
    // rate below.
    if (!getFreeDiskSpace(path.c_str(), freeBytes))
        return;
    getRecordingTimeText(table, static_cast<uint64_t>(freeBytes), bytesPerSecond, out);
}

void FileManager::getRecordingTimeText(StringTable& table, uint64_t freeBytes, int64_t bytesPerSecond, QString& out)
{
    out.clear();
    // An unset recording format has no byte rate; no time can be told.
    if (bytesPerSecond <= 0)
        return;
    const double gigabytes = static_cast<double>(freeBytes) / static_cast<double>(1u << 30);
    double number = 0.0;
    std::string unit;
    // Exactly 1 GB still counts as the smaller unit and shows as 1024.0; anything above it
    // switches to the larger one.
    if (gigabytes > 1.0)
    {
        number = gigabytes;
        table.getStdString(static_cast<StringTable::StringID>(8), unit);
    }
    else
    {
        number = static_cast<double>(freeBytes) / static_cast<double>(1u << 20);
        table.getStdString(static_cast<StringTable::StringID>(7), unit);
    }
    // Both divisions round down, so the promise is never too long. With 5368709120 bytes free at
    // 176400 bytes per second, 30434 seconds remain, which is 507 minutes or 8 hours and 27
    // minutes. The clamp keeps a huge disk with a tiny rate inside the int range.
    const int64_t minutes64 = static_cast<int64_t>(freeBytes / static_cast<uint64_t>(bytesPerSecond)) / 60;
    const int minutes = static_cast<int>(std::min<int64_t>(minutes64, INT32_MAX));
    // Plural forms by count ("1 Minute", "2 minuty", "5 minut"); up to an
    // hour in minutes alone, as the readout has always shown it.
    // (Plain variables as counts: lupdate loses a text whose count is an
    // expression.)
    const int wholeHours = minutes / 60;
    const int restMinutes = minutes % 60;
    const QString minutesText =
        englishCount(QCoreApplication::translate("FileManager", "%n minute(s)", nullptr, restMinutes), restMinutes);
    const QString hoursText =
        englishCount(QCoreApplication::translate("FileManager", "%n hour(s)", nullptr, wholeHours), wholeHours);
    QString time;
    // 60 minutes are still shown as minutes; 61 become 1 hour and 1 minute.
    if (minutes < 61)
        time = englishCount(QCoreApplication::translate("FileManager", "%n minute(s)", nullptr, minutes), minutes);
    else
        time = QCoreApplication::translate("FileManager", "%1 and %2").arg(hoursText, minutesText);
    // The table's "%.1f %s remaining (%s)" with the number in the interface
    // locale: the printf conversion would always write a point.
    std::string pattern;
    table.getStdString(static_cast<StringTable::StringID>(6), pattern);
    QString text = QString::fromStdString(pattern);
    const int numberAt = text.indexOf(QLatin1String("%.1f"));
    if (numberAt >= 0)
        text.replace(numberAt, 4, readoutNumber(number, 1));
    // Each round fills the first "%s" that is left, so the unit must come before the time, as in
    // the pattern. A text without a placeholder is left as it is.
    for (const QString& word : {QString::fromStdString(unit), time}) {
        const int at = text.indexOf(QLatin1String("%s"));
        if (at >= 0)
            text.replace(at, 2, word);
    }
    out = text;
}

// Answers in one of two ways. Given extensionsOut, it adds the bare extensions to that set and
// leaves out empty; otherwise out becomes a list of patterns such as "*.flac *.wav".
void FileManager::getOpenFileFilter(std::string& out, std::set<std::string>* extensionsOut)
{
    out.clear();
    std::set<std::string> extensions{"mp3", "wma", "ogg", "oga", "vis", "svpr"};
    int majorCount = 0;
    sf_command(nullptr, SFC_GET_FORMAT_MAJOR_COUNT, &majorCount, sizeof(int));
    for (int i = 0; i < majorCount; ++i)
    {
        SF_FORMAT_INFO info;
        std::memset(&info, 0, sizeof info);
        // The format field is input and output at once: it carries the index of the wanted entry
        // into the query and comes back as the format code. The query needs no open file, hence
        // the null handle.
        info.format = i;
        if (sf_command(nullptr, SFC_GET_FORMAT_MAJOR, &info, sizeof info) == 0 && info.extension)
            extensions.insert(info.extension);
    }
    // What the converter opens (videos, m4a and the like) can be picked too.
    getFFmpegFileExtensions(extensions);
    // Pictures and plain texts are taken out only after both libraries have added their lists,
    // since an earlier removal would be undone by the insertion above.
    for (const char* removed : {"png", "gif", "jpg", "jpeg", "pcx"})
        extensions.erase(removed);
    for (const QString& removed :
         QStringLiteral("bmp,jpeg,jpg,ljpg,pam,pbm,pcx,pgm,pgmyuv,png,ppm,sgi,tif,tiff,txt,jp2,xml").split(','))
        extensions.erase(removed.toStdString());
    if (extensionsOut)
    {
        extensionsOut->insert(extensions.begin(), extensions.end());
        return;
    }
    // Going through a second set merges extensions that differ only in case and keeps the list in
    // alphabetical order.
    std::set<std::string> lowered;
    for (const std::string& extension : extensions)
        lowered.insert(QString::fromStdString(extension).toLower().toStdString());
    for (const std::string& extension : lowered)
    {
        if (!out.empty())
            out += ' ';
        out += "*." + extension;
    }
}

/*
 * Carries audio over the system clipboard as an in-memory WAV in a fixed-size buffer whose last 8
 * bytes hold a clip identifier. Copying renders frames through a reader in chunks, writes them
 * with libsndfile over virtual I/O and publishes the buffer once the WAV is complete. Pasting goes
 * the other way: open takes the bytes into the object and checks the header's values, then
 * copyFramesTo streams the samples into a target file. While a clip is open, `sound` reads through
 * `io` from `bytes`, so these three have to be changed together, with `sound` closed first.
 */
#include "audio/ClipboardManager.h"

#include "foundation/Log.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QHash>
#include <QMimeData>
#include <QTime>
#include <QUuid>

#include <climits>
#include <cstring>
#include <vector>

namespace
{

// Qt's clipboard needs a GUI application object. With a plain QCoreApplication, or none, this
// returns null, and the callers treat that as having no clipboard.
QClipboard* systemClipboard()
{
    if (!qobject_cast<QGuiApplication*>(QCoreApplication::instance()))
        return nullptr;
    return QGuiApplication::clipboard();
}

// Depths other than 24 and 32, 8 bits among them, are stored as 16-bit PCM.
int clipSubFormat(int bitsPerSample)
{
    if (bitsPerSample == 24)
        return SF_FORMAT_PCM_24;
    if (bitsPerSample == 32)
        return SF_FORMAT_FLOAT;
    return SF_FORMAT_PCM_16;
}

} // namespace

ClipboardManager::ClipboardManager() = default;

ClipboardManager::~ClipboardManager()
{
    // The handle reads from `bytes` through `io`: close it first.
    sound.close();
}

// The upper half holds the milliseconds since midnight, at most 86399999, which fit into 32 bits.
// That time repeats daily, so the lower half is a hash of a fresh UUID to tell clips apart.
uint64_t ClipboardManager::makeClipId()
{
    const QTime now = QTime::currentTime();
    const uint64_t millis = now.isValid() ? static_cast<uint64_t>(now.msecsSinceStartOfDay()) : 0;
    const uint32_t hash = qHash(QUuid::createUuid(), 0);
    return (millis << 32) | hash;
}

int64_t ClipboardManager::bufferSize(int64_t frames, int channels, const QString& comment)
{
    // Beyond two channels the header grows by channel (the float format's
    // peak record takes 8 bytes for each): the spare room grows with it.
    const int64_t headerRoom = 1024 + (channels > 2 ? 8 * static_cast<int64_t>(channels) : 0);
    // Four bytes a sample is the widest of the three sample formats, so this is an upper bound for
    // the narrower ones. 1000 stereo frames without a comment give 8000 + 1024 = 9024 bytes, the
    // identifier's 8 included.
    return static_cast<int64_t>(comment.toUtf8().size()) + frames * channels * 4 + headerRoom;
}

uint64_t ClipboardManager::clipIdOf(const QByteArray& data)
{
    // Data too short to hold an identifier yields 0. The bytes are copied out with memcpy because
    // their position need not be aligned for a 64-bit read.
    if (data.size() < 8)
        return 0;
    uint64_t id = 0;
    std::memcpy(&id, data.constData() + data.size() - 8, sizeof id);
    return id;
}

bool ClipboardManager::copyFrames(bool formatKnown, const SourceFormat& format, const FrameReader& reader,
                                  const FrameRange& range, uint64_t* clipId, const QString& comment)
{
    // The clipboard is emptied before the checks, so a copy that fails leaves no earlier clip
    // behind.
    QClipboard* clipboard = systemClipboard();
    if (clipboard)
        clipboard->clear();
    // A reversed range is as empty as an empty one.
    if (range.end <= range.start)
        return false;
    // The caller receives the identifier before the size, clipboard and format checks, so having
    // one does not mean that the copy succeeded; the return value tells that.
    const uint64_t id = makeClipId();
    if (clipId)
        *clipId = id;
    const int channels = format.channels;
    const int64_t frames = static_cast<int64_t>(range.end) - range.start;
    const int64_t size = bufferSize(frames, channels > 0 ? channels : 0, comment);
    if (size > maxClipBytes)
        return false;
    if (!clipboard)
        return false;
    if (!formatKnown || channels < 1 || channels > SoundFile::maxChannels || format.sampleRate <= 0)
        return false;

    QByteArray buffer(static_cast<int>(size), '\0');
    std::memcpy(buffer.data() + size - 8, &id, sizeof id);
    VirtualIOData data;
    // The last 8 bytes hold the identifier: the WAV never writes into them.
    data.capacity = size - 8;
    data.data = reinterpret_cast<unsigned char*>(buffer.data());

    // Declared after `buffer` and `data`, so on an early return it is destroyed while both still
    // exist.
    SoundFile file;
    file.info.samplerate = format.sampleRate;
    file.info.channels = channels;
    file.info.format = SF_FORMAT_WAV | clipSubFormat(format.bitsPerSample);
    if (!file.openVirtual(virtualIOTable(), SFM_WRITE, &data)) {
        Logger::logf(Logger::Error, "Could not open soundfile for clipboard: %s", file.getErrorText().c_str());
        return false;
    }
    // Samples beyond full scale are clipped rather than wrapped round in the
    // integer formats.
    sf_command(file.getHandle(), SFC_SET_CLIPPING, nullptr, SF_TRUE);
    std::vector<float> samples(static_cast<std::size_t>(channels) * chunkFrames);
    for (int32_t position = range.start; position < range.end;) {
        // The difference is taken in 64 bits because a range with a negative start can span more
        // than an int32_t holds. The last chunk is shorter, so position ends exactly on range.end.
        const int count = static_cast<int>(std::min<int64_t>(chunkFrames, static_cast<int64_t>(range.end) - position));
        reader(samples.data(), position, count);
        if (file.writef_float(samples.data(), count) != count) {
            Logger::logf(Logger::Error, "Could not write clipboard audio: %s", file.getErrorText().c_str());
            return false;
        }
        position += count;
    }
    if (!comment.isEmpty())
        file.setComment(comment);
    // A header or comment that did not fit would leave a cut WAV.
    if (!file.close() || data.overflowed) {
        Logger::logError("Could not write clipboard audio: the WAV did not fit its buffer");
        return false;
    }

    // Built only after the file is closed, because closing completes the WAV header in the buffer.
    // The clipboard takes ownership of the object, so it is not deleted here.
    auto* mime = new QMimeData;
    mime->setData(mimeType, buffer);
    clipboard->setMimeData(mime);
    return true;
}

// Tests for the format without parsing the WAV. The identifier is written only when audio is found
// and a pointer is given; otherwise the caller's value stays.
bool ClipboardManager::hasAudio(uint64_t* clipId)
{
    QClipboard* clipboard = systemClipboard();
    if (!clipboard)
        return false;
    const QMimeData* mime = clipboard->mimeData();
    if (!mime || !mime->hasFormat(mimeType))
        return false;
    if (clipId)
        *clipId = clipIdOf(mime->data(mimeType));
    return true;
}

void ClipboardManager::clear()
{
    if (QClipboard* clipboard = systemClipboard())
        clipboard->clear();
}

// When the clipboard holds no audio this returns before openData, so a clip opened earlier stays
// open.
bool ClipboardManager::open()
{
    QClipboard* clipboard = systemClipboard();
    if (!clipboard)
        return false;
    const QMimeData* mime = clipboard->mimeData();
    if (!mime || !mime->hasFormat(mimeType))
        return false;
    return openData(mime->data(mimeType));
}

bool ClipboardManager::openData(const QByteArray& data)
{
    // Closed before the bytes are dropped, since the handle may still read from them.
    sound.close();
    bytes.clear();
    io = VirtualIOData();
    if (data.isEmpty())
        return false;
    if (data.size() > maxClipBytes) {
        Logger::logf(Logger::Error, "Clipboard audio refused: %lld bytes are more than %lld",
                     static_cast<long long>(data.size()), static_cast<long long>(maxClipBytes));
        return false;
    }
    bytes = data;
    // The non-const data() call gives `bytes` its own copy of the shared buffer. io keeps this raw
    // pointer, so `bytes` must not change until the sound is closed.
    io.data = reinterpret_cast<unsigned char*>(bytes.data());
    io.length = bytes.size();
    io.capacity = bytes.size();
    // libsndfile expects the format field to be zero when a file is opened for reading.
    sound.clearInfo();
    if (!sound.openVirtual(virtualIOTable(), SFM_READ, &io)) {
        Logger::logf(Logger::Error, "Could not open soundfile from clipboard: %s", sound.getErrorText().c_str());
        return false;
    }
    // These values come from the clip's own header. The channel count later sizes the sample
    // buffer in copyFramesTo, and the frame count must fit the int32_t positions used for
    // timelines.
    const char* problem = nullptr;
    if (sound.channels() < 1 || sound.channels() > SoundFile::maxChannels)
        problem = "channel count";
    else if (sound.sampleRate() < 1 || sound.sampleRate() > SoundFile::maxSampleRate)
        problem = "sample rate";
    else if (sound.frames() < 0 || sound.frames() > INT32_MAX)
        problem = "frame count";
    if (problem) {
        Logger::logf(Logger::Error, "Clipboard audio refused: implausible %s (%d channels, %d Hz, %lld frames)",
                     problem, sound.channels(), sound.sampleRate(), static_cast<long long>(sound.frames()));
        sound.close();
        return false;
    }
    return true;
}

// Reads on from the handle's current position, so each copy needs a fresh open. Returns false when
// reading or writing stops early, yet the frames written until then stay in the target.
bool ClipboardManager::copyFramesTo(SoundFile& target)
{
    if (!sound.isOpen())
        return false;
    const int channels = sound.channels();
    std::vector<float> samples(static_cast<std::size_t>(channels) * chunkFrames);
    bool complete = true;
    sf_count_t remaining = sound.frames();
    while (remaining > 0) {
        const sf_count_t wanted = remaining < chunkFrames ? remaining : chunkFrames;
        const sf_count_t got = sound.readf_float(samples.data(), wanted);
        // A header may claim more frames than the data holds: stop at its end
        // rather than wait for frames that never come.
        if (got <= 0) {
            complete = false;
            break;
        }
        if (target.writef_float(samples.data(), got) != got) {
            complete = false;
            break;
        }
        // Subtracts what was really read, so a short read is followed by another one instead of
        // losing frames.
        remaining -= got;
    }
    // Done after a partial copy too, so that the header matches the frames that were written.
    target.updateHeaderNow();
    if (SNDFILE* handle = target.getHandle())
        sf_write_sync(handle);
    return complete;
}

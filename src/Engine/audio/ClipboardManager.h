#pragma once
// Audio on the system clipboard: a complete WAV file in memory under the MIME
// type "audio/wav", followed by spare zero bytes whose last 8 hold a 64-bit
// clip identifier (machine byte order), so that the engine can tell its own
// copy from audio another program put there.
//
// copy (the copy command) encodes frames of the file model through
// libsndfile's virtual I/O (VirtualIOData) and puts the data on the
// clipboard. A reader object serves one paste: open reads the clipboard's
// data into a private copy and opens it as a SoundFile; getSoundFile,
// getClipId and copyFramesTo then serve the paste; the destructor closes it.
//
// GUI thread only. Without a QGuiApplication (or without a clipboard) every
// operation answers false or does nothing. The clipboard is outside input:
// data above maxClipBytes, and clips whose channel count, sample rate or
// frame count are implausible, are refused with a logged reason; nothing
// read from the clipboard decides an allocation beyond those bounds.
#include "audio/FrameRange.h"
#include "audio/SoundFile.h"
#include "audio/VirtualIOData.h"

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <functional>

class ClipboardManager
{
public:
    static constexpr const char* mimeType = "audio/wav";
    // The largest buffer a copy makes, and the largest clipboard data a
    // paste takes.
    static constexpr int64_t maxClipBytes = 214748364;
    // Frames per chunk when copying.
    static constexpr int chunkFrames = 4096;

    // The format of the audio to copy, as the file model reports it.
    struct SourceFormat
    {
        int sampleRate = 0;
        int channels = 0;
        int bitsPerSample = 16;
    };
    // Reads count frames from start, all channels interleaved, into the
    // buffer (channels × count floats).
    using FrameReader = std::function<void(float* buffer, int start, int count)>;

    ClipboardManager();
    ~ClipboardManager();
    ClipboardManager(const ClipboardManager&) = delete;
    ClipboardManager& operator=(const ClipboardManager&) = delete;

    // Copies the frames [range.start, range.end) of the model (anything with
    // getFileFormat(rate, channels, bits, isFloat) and readFloatFrames(buffer,
    // start, count, singleChannel, eggChannel), as the file model has) with
    // the comment to the clipboard. The clipboard is emptied first, even when
    // the copy then fails. False for an empty range, a buffer above
    // maxClipBytes, no clipboard, a model without format, or a library
    // failure (logged).
    template <class Model>
    static bool copy(Model& model, const FrameRange& range, uint64_t* clipId, const QString& comment);
    // The same over a format and a reader; `formatKnown` false fails the copy
    // like a model without format.
    static bool copyFrames(bool formatKnown, const SourceFormat& format, const FrameReader& reader,
                           const FrameRange& range, uint64_t* clipId, const QString& comment);

    // Whether the clipboard offers "audio/wav"; the identifier is the value in
    // the data's last 8 bytes (0 when it is shorter).
    static bool hasAudio(uint64_t* clipId = nullptr);
    // Empties the clipboard.
    static void clear();
    // Milliseconds since local midnight in the high 32 bits, the hash of a new
    // UUID in the low 32 bits.
    static uint64_t makeClipId();
    // The size of the buffer a copy of that many frames makes.
    static int64_t bufferSize(int64_t frames, int channels, const QString& comment);
    // The value in the last 8 bytes, 0 for data shorter than 8 bytes.
    static uint64_t clipIdOf(const QByteArray& data);

    // Reader: takes the clipboard's data and opens it for reading. False
    // (logged) when there is none, it is too large, the library cannot open
    // it or its header is implausible.
    bool open();
    // Opens the given data as if it came from the clipboard.
    bool openData(const QByteArray& data);
    SoundFile& getSoundFile() { return sound; }
    uint64_t getClipId() const { return clipIdOf(bytes); }
    // Copies every frame of the clip into the target (opened for writing with
    // the clip's channel count), then has the header written and the data
    // flushed. False when the clip ends early or the target takes fewer
    // frames than it was given.
    bool copyFramesTo(SoundFile& target);

private:
    QByteArray bytes;
    VirtualIOData io;
    SoundFile sound;
};

template <class Model>
bool ClipboardManager::copy(Model& model, const FrameRange& range, uint64_t* clipId, const QString& comment)
{
    int rate = 0;
    int channels = 0;
    int bits = 0;
    bool isFloat = false;
    const bool known = model.getFileFormat(rate, channels, bits, isFloat);
    SourceFormat format;
    format.sampleRate = rate;
    format.channels = channels;
    format.bitsPerSample = bits;
    return copyFrames(
        known, format,
        [&model](float* buffer, int start, int count) { model.readFloatFrames(buffer, start, count, false, false); },
        range, clipId, comment);
}

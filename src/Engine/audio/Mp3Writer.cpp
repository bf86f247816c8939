/*
 * Turns blocks of 16-bit samples into MP3 data and writes it to a QSaveFile. The constructor sets
 * up the encoder and opens the file, write encodes block by block, and finish or discard ends the
 * job. The finished flag makes the first of these two final, and writeFailed, once set, stays set,
 * so a single failed block decides the outcome of finish.
 */
#include "audio/Mp3Writer.h"

#include "audio/LameLibrary.h"
#include "foundation/FileUtils.h"

#include <QDir>
#include <QFileInfo>

namespace
{
constexpr std::size_t spareBytes = 7200;
}

int Mp3Writer::presetForQuality(int qualityType)
{
    switch (qualityType) {
    case 1:
        return MEDIUM_FAST;
    case 2:
        return STANDARD_FAST;
    case 3:
        return EXTREME_FAST;
    case 4:
        return INSANE;
    default:
        return 0;
    }
}

Mp3Writer::Mp3Writer(const QString& path, int qualityType, int sampleRate, int channelCount)
    : channels(channelCount), outBuffer(spareBytes, 0), file(path)
{
    if (!LameLibrary::loadLameLibrary())
        throw Error("Could not locate lame");
    const LameLibrary::EntryPoints& lame = LameLibrary::lame();
    encoder = lame.init();
    if (!encoder)
        throw Error("Can't create MP3 file.");
    lame.setInSampleRate(encoder, sampleRate);
    lame.setNumChannels(encoder, channels);
    // Preset 0 means no preset call, which leaves LAME's own defaults in force.
    if (const int preset = presetForQuality(qualityType))
        lame.setPreset(encoder, preset);
    if (channels < 1 || channels > 2 || lame.initParams(encoder) < 0) {
        // The destructor does not run when a constructor throws, so the encoder must be closed
        // here.
        lame.close(encoder);
        encoder = nullptr;
        throw Error("Can't create MP3 file.");
    }
    lame.setWriteVbrTag(encoder, 1);
    createDirectoryForFile(path);
    if (!file.open(QIODevice::WriteOnly)) {
        lame.close(encoder);
        encoder = nullptr;
        throw Error("Can't create MP3 file.");
    }
}

Mp3Writer::~Mp3Writer()
{
    discard();
}

bool Mp3Writer::write(const short* samples, int byteCount)
{
    // An empty block is no failure, and after finish or discard the closed encoder is not touched.
    if (finished || byteCount <= 0)
        return !writeFailed;
    const LameLibrary::EntryPoints& lame = LameLibrary::lame();
    // LAME asks for room for 1.25 times the samples plus 7200 bytes. A sample takes at least two
    // bytes of input, so byteCount plus the spare is always enough.
    outBuffer.resize(static_cast<std::size_t>(byteCount) + spareBytes);
    const int size = static_cast<int>(outBuffer.size());
    int n = 0;
    // A stereo frame is 4 bytes and a mono one 2: 4096 bytes are 1024 or 2048 frames. Mono passes
    // the same samples as left and right.
    if (channels == 2)
        n = lame.encodeBufferInterleaved(encoder, const_cast<short*>(samples), byteCount / 4, outBuffer.data(), size);
    else
        n = lame.encodeBuffer(encoder, samples, samples, byteCount / 2, outBuffer.data(), size);
    if (n < 0 || (n > 0 && file.write(reinterpret_cast<const char*>(outBuffer.data()), n) != n))
        writeFailed = true;
    return !writeFailed;
}

bool Mp3Writer::finish()
{
    if (finished)
        return !writeFailed;
    // Set before the encoder is closed below, so that the destructor's discard returns at once and
    // does not close it again.
    finished = true;
    const LameLibrary::EntryPoints& lame = LameLibrary::lame();
    for (;;) {
        const int n = lame.encodeFlush(encoder, outBuffer.data(), static_cast<int>(outBuffer.size()));
        if (n < 0)
            writeFailed = true;
        if (n <= 0)
            break;
        if (file.write(reinterpret_cast<const char*>(outBuffer.data()), n) != n)
            writeFailed = true;
    }
    std::size_t tag = lame.getLametagFrame(encoder, outBuffer.data(), outBuffer.size());
    // When the buffer is too small, LAME answers the size it needs and writes nothing, hence the
    // second call.
    if (tag > outBuffer.size()) {
        outBuffer.resize(tag);
        tag = lame.getLametagFrame(encoder, outBuffer.data(), outBuffer.size());
    }
    if (tag > 0 && tag <= outBuffer.size()) {
        const qint64 end = file.pos();
        if (!file.seek(0) || file.write(reinterpret_cast<const char*>(outBuffer.data()), static_cast<qint64>(tag))
                                 != static_cast<qint64>(tag))
            writeFailed = true;
        // Goes back to the end of the audio data after the tag was written at the start.
        file.seek(end);
    }
    lame.close(encoder);
    encoder = nullptr;
    if (writeFailed) {
        file.cancelWriting();
        file.commit();
        return false;
    }
    return file.commit();
}

void Mp3Writer::discard()
{
    if (finished)
        return;
    finished = true;
    writeFailed = true;
    if (encoder)
        LameLibrary::lame().close(encoder);
    encoder = nullptr;
    // Commit after cancelWriting removes the new file and keeps the target.
    file.cancelWriting();
    file.commit();
}

/*
 * Checks file callbacks that work on a fixed block of memory, and the reading of clipboard bytes
 * as a sound file. The callback tests run on a small buffer and follow position, length and
 * capacity through writes, reads and seeks. The clipboard tests build WAV bytes by hand, which
 * lets them put chosen or false values into the header. Such bytes go through openData, and
 * copyFramesTo writes the sound to a real file; one test reopens that file and compares every
 * sample. The clip identifier sits in the last eight bytes, behind the sound.
 */
#include "audio/ClipboardManager.h"
#include "audio/VirtualIOData.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{

// The io member points into the bytes of the same object, so a Buffer must not be copied and its
// vector must not be resized while io is in use.
struct Buffer
{
    explicit Buffer(int size) : bytes(static_cast<std::size_t>(size), 0)
    {
        io.capacity = size;
        io.data = bytes.data();
    }
    std::vector<unsigned char> bytes;
    VirtualIOData io;
};

// Writes the lowest byte first, as WAV headers need, whatever the machine's byte order: 0x7FFFFFF0
// is stored as F0 FF FF 7F.
void putLE32(QByteArray& data, int offset, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        data[offset + i] = static_cast<char>((value >> (8 * i)) & 0xFF);
}

// A 16-bit PCM WAV of the frames given (all channels interleaved).
QByteArray makeWav(int channels, int rate, const std::vector<short>& samples)
{
    // The header starts as zeros, and of the two-byte fields only the low byte is set below. The
    // channel count times 2 must therefore fit into one byte.
    QByteArray data(44, '\0');
    std::memcpy(data.data(), "RIFF", 4);
    std::memcpy(data.data() + 8, "WAVEfmt ", 8);
    putLE32(data, 16, 16);
    data[20] = 1;
    data[22] = static_cast<char>(channels);
    putLE32(data, 24, static_cast<uint32_t>(rate));
    putLE32(data, 28, static_cast<uint32_t>(rate * channels * 2));
    data[32] = static_cast<char>(channels * 2);
    data[34] = 16;
    std::memcpy(data.data() + 36, "data", 4);
    const uint32_t dataBytes = static_cast<uint32_t>(samples.size() * 2);
    putLE32(data, 40, dataBytes);
    // The RIFF size leaves out its own first 8 bytes: 44 - 8 = 36, plus the samples. 300 samples
    // give 636.
    putLE32(data, 4, 36 + dataBytes);
    data.append(reinterpret_cast<const char*>(samples.data()), static_cast<int>(dataBytes));
    return data;
}

} // namespace

TEST(VirtualIODataTest, WriteGrowsLengthAndStopsAtCapacity)
{
    Buffer buffer(10);
    const char text[] = "abcdefgh";
    EXPECT_EQ(vfwrite(text, 6, &buffer.io), 6);
    EXPECT_EQ(vfget_filelen(&buffer.io), 6);
    EXPECT_EQ(vfseek(2, SEEK_SET, &buffer.io), 2);
    EXPECT_EQ(vfwrite(text, 2, &buffer.io), 2);
    EXPECT_EQ(vfget_filelen(&buffer.io), 6); // an overwrite inside does not grow it
    EXPECT_EQ(vfseek(0, SEEK_END, &buffer.io), 6);
    EXPECT_EQ(vfwrite(text, 8, &buffer.io), 4); // cut at the buffer's end
    EXPECT_EQ(vftell(&buffer.io), 10);
    EXPECT_EQ(vfwrite(text, 1, &buffer.io), 0);
    // "abcdef" becomes "ababef" through the overwrite at 2, and then the first four of the eight
    // bytes fill the rest.
    EXPECT_EQ(std::string(buffer.bytes.begin(), buffer.bytes.end()), "ababefabcd");
}

TEST(VirtualIODataTest, ReadAndSeekStayInsideTheBuffer)
{
    Buffer buffer(8);
    std::memcpy(buffer.bytes.data(), "01234567", 8);
    // The bytes were put in without vfwrite, so the length has to be set by hand.
    buffer.io.length = 8;
    char out[16] = {};
    // 8 - 3 = 5, which leaves three bytes for a read that asks for ten.
    EXPECT_EQ(vfseek(-3, SEEK_END, &buffer.io), 5);
    EXPECT_EQ(vfread(out, 10, &buffer.io), 3);
    EXPECT_EQ(std::string(out, 3), "567");
    EXPECT_EQ(vfread(out, 1, &buffer.io), 0);
    EXPECT_EQ(vfseek(-2, SEEK_CUR, &buffer.io), 6);
    // A refused seek returns the unchanged position, here 6. Seeking past the end is allowed, as
    // 100 shows, but a read from there gives 0 bytes.
    EXPECT_EQ(vfseek(4, 99, &buffer.io), 6); // unknown whence
    EXPECT_EQ(vfseek(-20, SEEK_CUR, &buffer.io), 6); // before the start: refused
    EXPECT_EQ(vfseek(-1, SEEK_SET, &buffer.io), 6);
    EXPECT_EQ(vfseek(100, SEEK_SET, &buffer.io), 100);
    EXPECT_EQ(vfread(out, 4, &buffer.io), 0);
    // A length that claims more than the buffer reads only the buffer.
    buffer.io.length = 1000;
    EXPECT_EQ(vfseek(6, SEEK_SET, &buffer.io), 6);
    EXPECT_EQ(vfread(out, 100, &buffer.io), 2);
}

TEST(ClipboardDataTest, NoGraphicalApplicationDoesNothing)
{
    // The preset value shows that a failed query leaves the identifier alone.
    uint64_t id = 7;
    EXPECT_FALSE(ClipboardManager::hasAudio(&id));
    EXPECT_EQ(id, 7u);
    ClipboardManager::clear();
    ClipboardManager reader;
    EXPECT_FALSE(reader.open());
    ClipboardManager::SourceFormat format;
    format.sampleRate = 44100;
    format.channels = 1;
    // Counts calls of the frame reader, since the copy must give up before it asks for any sound.
    int reads = 0;
    EXPECT_FALSE(ClipboardManager::copyFrames(
        true, format, [&reads](float*, int, int) { ++reads; }, FrameRange(0, 100), &id, QString()));
    EXPECT_EQ(reads, 0);
}

TEST(ClipboardDataTest, BufferSizeAndIdentifier)
{
    // The size is 100 for the text, 44100 x 2 x 4 bytes of samples and 1024 spare.
    EXPECT_EQ(ClipboardManager::bufferSize(44100, 2, QString(100, 'x')), 100 + 44100 * 2 * 4 + 1024);
    // Seven bytes cannot hold an eight-byte identifier, so the answer is 0.
    EXPECT_EQ(ClipboardManager::clipIdOf(QByteArray("1234567")), 0u);
    QByteArray data(20, '\0');
    const uint64_t id = 0x0102030405060708ull;
    // Offset 12 of 20 bytes is where the last eight begin.
    std::memcpy(data.data() + 12, &id, 8);
    EXPECT_EQ(ClipboardManager::clipIdOf(data), id);
    const uint64_t made = ClipboardManager::makeClipId();
    EXPECT_LT(made >> 32, 86400000u);
}

TEST(ClipboardDataTest, ForeignWavOpensWithSpareBytes)
{
    std::vector<short> samples;
    // The values run from -15000 to 14900 without repeating, so a shifted or swapped sample would
    // show.
    for (int i = 0; i < 300; ++i)
        samples.push_back(static_cast<short>(i * 100 - 15000));
    QByteArray data = makeWav(2, 22050, samples);
    // These bytes lie behind the data chunk and must not count as sound: 300 samples in 2 channels
    // stay 150 frames.
    data.append(QByteArray(64, '\0'));
    const uint64_t id = 0xAABBCCDDEEFF0011ull;
    std::memcpy(data.data() + data.size() - 8, &id, 8);

    ClipboardManager reader;
    ASSERT_TRUE(reader.openData(data));
    EXPECT_EQ(reader.getClipId(), id);
    EXPECT_EQ(reader.getSoundFile().channels(), 2);
    EXPECT_EQ(reader.getSoundFile().sampleRate(), 22050);
    EXPECT_EQ(reader.getSoundFile().frames(), 150);

    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    SoundFile target;
    target.info.samplerate = 22050;
    target.info.channels = 2;
    // The same 16-bit format as the source allows an exact comparison.
    target.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    ASSERT_TRUE(target.open((dir.path() + "/paste.wav").toStdString(), SFM_WRITE));
    EXPECT_TRUE(reader.copyFramesTo(target));
    // The file has to be closed before it is opened again, so that its header and samples are
    // complete.
    target.close();
    SoundFile check;
    ASSERT_TRUE(check.open((dir.path() + "/paste.wav").toStdString(), SFM_READ));
    ASSERT_EQ(check.frames(), 150);
    std::vector<short> back(300);
    EXPECT_EQ(check.readf_short(back.data(), 150), 150);
    EXPECT_EQ(back, samples);
}

TEST(ClipboardDataTest, GarbageAndLyingHeadersAreRefusedOrBounded)
{
    ClipboardManager reader;
    EXPECT_FALSE(reader.openData(QByteArray()));
    EXPECT_FALSE(reader.openData(QByteArray("short")));
    EXPECT_EQ(reader.getClipId(), 0u);
    // The bytes come from a formula, so each run tests the same noise.
    QByteArray noise(5000, '\0');
    for (int i = 0; i < noise.size(); ++i)
        noise[i] = static_cast<char>((i * 7919) ^ (i >> 3));
    EXPECT_FALSE(reader.openData(noise));
    EXPECT_FALSE(reader.getSoundFile().isOpen());

    QByteArray manyChannels = makeWav(1, 44100, std::vector<short>(600, 1));
    // The two bytes together claim 0x7FFF = 32767 channels.
    manyChannels[22] = static_cast<char>(0xFF);
    manyChannels[23] = static_cast<char>(0x7F);
    EXPECT_FALSE(reader.openData(manyChannels));

    // A data chunk that claims far more than the clip holds.
    QByteArray lying = makeWav(1, 44100, std::vector<short>(100, 5));
    putLE32(lying, 40, 0x7FFFFFF0u);
    // Both refusing and opening are accepted, but an opened clip may not report more than the 100
    // frames really there.
    if (reader.openData(lying)) {
        EXPECT_LE(reader.getSoundFile().frames(), 100);
        QTemporaryDir dir;
        SoundFile target;
        target.info.samplerate = 44100;
        target.info.channels = 1;
        target.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        ASSERT_TRUE(target.open((dir.path() + "/lying.wav").toStdString(), SFM_WRITE));
        reader.copyFramesTo(target); // ends, whatever it answers
        target.close();
    }
}

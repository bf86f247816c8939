// The libsndfile wrapper: every written format read back by frame range,
// the checked open over broken files, the comment as UTF-8, moving frames
// out of a file, and the integer forms at full scale (clipping, 24-bit
// packing, byte order).
#include "audio/SoundFile.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <random>
#include <vector>

namespace
{
constexpr int soundFileRate = 48000;
constexpr double twoPi = 6.283185307179586;

float sineAt(int frame, int channel)
{
    const float value = static_cast<float>(0.5 * std::sin(twoPi * 440.0 * frame / soundFileRate));
    return channel == 0 ? value : -0.8f * value;
}

// A 1 s sine written through SoundFile itself; false when the library
// refused.
bool writeSine(const std::string& path, int format, int channels)
{
    SoundFile file;
    file.info.samplerate = soundFileRate;
    file.info.channels = channels;
    file.info.format = format;
    if (!file.open(path, SFM_WRITE))
        return false;
    std::vector<float> samples(static_cast<std::size_t>(soundFileRate) * channels);
    for (int i = 0; i < soundFileRate; ++i)
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i) * channels + c] = sineAt(i, c);
    return file.writef_float(samples.data(), soundFileRate) == soundFileRate;
}

QByteArray readAll(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void soundFileWriteBytes(const std::string& path, const QByteArray& bytes)
{
    QFile file(QString::fromStdString(path));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The bytes of the WAV "data" chunk.
QByteArray dataChunk(const QByteArray& wav)
{
    const int at = wav.indexOf("data");
    return at < 0 ? QByteArray() : wav.mid(at + 8);
}

// The file is refused, nothing of it stays open, and the reason names the
// path and says why.
void expectRefusedSaying(const std::string& path, const char* why)
{
    SoundFile file;
    std::string problem;
    EXPECT_FALSE(file.openForReading(path, &problem));
    EXPECT_FALSE(file.isOpen());
    EXPECT_EQ(file.frames(), 0);
    EXPECT_NE(problem.find(path), std::string::npos) << problem;
    EXPECT_NE(problem.find(why), std::string::npos) << problem;
    EXPECT_EQ(file.getErrorText(), problem);
}

class SoundFileTest : public ::testing::Test
{
protected:
    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(SoundFileTest, EveryFormatReadsBackByFrameRange)
{
    struct Case
    {
        const char* name;
        int format;
        int bits; // of getBitsPerSample (FLAC's major type carries the bit too)
        bool isFloat;
        double tolerance;
    };
    const Case cases[] = {
        {"pcm16.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_16, 16, false, 1.0 / 32767},
        {"pcm24.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_24, 24, false, 1.0 / 8388607},
        {"pcm32.wav", SF_FORMAT_WAV | SF_FORMAT_PCM_32, 32, false, 1e-7},
        {"float.wav", SF_FORMAT_WAV | SF_FORMAT_FLOAT, 32, true, 1e-7},
        {"pcm16.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 16, false, 1.0 / 32767},
        {"pcm24.flac", SF_FORMAT_FLAC | SF_FORMAT_PCM_24, 24, false, 1.0 / 8388607},
        // Lossy: a loose bound that still tells a sine from silence or noise.
        {"vorbis.ogg", SF_FORMAT_OGG | SF_FORMAT_VORBIS, 0, false, 0.05},
    };
    const FrameRange range{12000, 12480};
    for (const Case& c : cases) {
        for (int channels = 1; channels <= 2; ++channels) {
            const std::string name = std::to_string(channels) + c.name;
            SCOPED_TRACE(name);
            ASSERT_TRUE(writeSine(path(name), c.format, channels));

            SoundFile file;
            std::string problem;
            ASSERT_TRUE(file.openForReading(path(name), &problem)) << problem;
            EXPECT_EQ(file.frames(), soundFileRate);
            EXPECT_EQ(file.sampleRate(), soundFileRate);
            EXPECT_EQ(file.channels(), channels);
            EXPECT_EQ(file.format(), c.format);
            int bits = 0;
            bool isFloat = !c.isFloat;
            EXPECT_EQ(file.getBitsPerSample(bits, isFloat), c.bits != 0);
            if (c.bits) {
                EXPECT_EQ(bits, c.bits);
                EXPECT_EQ(isFloat, c.isFloat);
            }

            ASSERT_EQ(file.seek(range.start, SEEK_SET), range.start);
            std::vector<float> samples(static_cast<std::size_t>(range.length()) * channels);
            ASSERT_EQ(file.readf_float(samples.data(), range.length()), range.length());
            double worst = 0;
            for (int i = 0; i < range.length(); ++i)
                for (int ch = 0; ch < channels; ++ch)
                    worst = std::max<double>(worst, std::fabs(samples[static_cast<std::size_t>(i) * channels + ch]
                                                      - sineAt(range.start + i, ch)));
            EXPECT_LE(worst, c.tolerance);
        }
    }
}

TEST_F(SoundFileTest, BrokenFilesAreRefusedWithAClearMessage)
{
    ASSERT_TRUE(writeSine(path("good.wav"), SF_FORMAT_WAV | SF_FORMAT_PCM_16, 2));
    ASSERT_TRUE(writeSine(path("good.flac"), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, 2));
    ASSERT_TRUE(writeSine(path("good.ogg"), SF_FORMAT_OGG | SF_FORMAT_VORBIS, 1));
    const QByteArray wav = readAll(path("good.wav"));
    const QByteArray flac = readAll(path("good.flac"));
    const QByteArray ogg = readAll(path("good.ogg"));
    QByteArray noise(8192, '\0');
    std::mt19937 random(7);
    for (char& byte : noise)
        byte = static_cast<char>(random() & 0xff);

    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* why; // a word the message must hold
    };
    const Case cases[] = {
        {"empty.wav", QByteArray(), "the file is empty"},
        {"empty.flac", QByteArray(), "the file is empty"},
        {"empty.ogg", QByteArray(), "the file is empty"},
        {"empty.oga", QByteArray(), "the file is empty"},
        {"header.wav", wav.left(44), "truncated"},
        {"header.flac", flac.left(42), "truncated"},
        {"header.ogg", ogg.left(200), "header is damaged"},
        {"cut.ogg", ogg.left(ogg.size() / 2), "header is damaged"},
        {"cut.oga", ogg.left(ogg.size() - 100), ""},
        {"noise.wav", noise, "not a sound file"},
        {"noise.flac", noise, "not a sound file"},
        {"noise.ogg", noise, "not a sound file"},
        {"noise.oga", noise, "not a sound file"},
        {"noise.txt", noise, "not a sound file"},
        {"flacdata.wav", flac, "extension"},
        {"wavdata.ogg", wav, "extension"},
        {"wavdata.flac", wav, "extension"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        soundFileWriteBytes(path(c.name), c.bytes);
        expectRefusedSaying(path(c.name), c.why);
    }

    // Cut off after the header was written: the audio that is there opens,
    // with a notice; a whole file has none.
    for (const auto& [name, bytes] : {std::pair<const char*, QByteArray>{"cut.wav", wav.left(44 + 1000)},
                                      std::pair<const char*, QByteArray>{"cut.flac", flac.left(flac.size() / 2)}}) {
        SCOPED_TRACE(name);
        soundFileWriteBytes(path(name), bytes);
        SoundFile file;
        std::string problem;
        ASSERT_TRUE(file.openForReading(path(name), &problem)) << problem;
        EXPECT_GT(file.frames(), 0);
        EXPECT_NE(file.getLengthNotice().find("shorter than its header says"), std::string::npos);
        // Every frame it claims can be read.
        std::vector<float> last(static_cast<std::size_t>(file.channels()));
        EXPECT_EQ(sf_seek(file.getHandle(), file.frames() - 1, SEEK_SET), file.frames() - 1);
        EXPECT_EQ(sf_readf_float(file.getHandle(), last.data(), 1), 1);
    }

    // The intact files themselves pass, whatever the case of the extension.
    soundFileWriteBytes(path("GOOD.WAV"), wav);
    for (const char* name : {"good.wav", "good.flac", "good.ogg", "GOOD.WAV"}) {
        SoundFile file;
        std::string problem;
        EXPECT_TRUE(file.openForReading(path(name), &problem)) << problem;
    }
}

// A WAV header written by hand: "RIFF" (or "RF64" with a ds64 chunk giving
// `ds64Data`) and a PCM or float "fmt " chunk, then the "data" chunk header
// with the size given, then `after` as it is.
struct WaveHeader
{
    int formatTag = 1;
    int channels = 1;
    int rate = 48000;
    int bits = 16;
    quint32 dataSize = 0;
    bool rf64 = false;
    quint64 ds64Data = 0;
};

void appendLittle(QByteArray& bytes, quint64 value, int count)
{
    for (int i = 0; i < count; ++i)
        bytes.append(static_cast<char>((value >> (8 * i)) & 0xff));
}

QByteArray waveFile(const WaveHeader& h, const QByteArray& after)
{
    QByteArray bytes(h.rf64 ? "RF64" : "RIFF");
    appendLittle(bytes, h.rf64 ? 0xffffffffu : 36u + (h.rf64 ? 36 : 0) + h.dataSize, 4);
    bytes.append("WAVE");
    if (h.rf64) {
        bytes.append("ds64");
        appendLittle(bytes, 28, 4);
        appendLittle(bytes, 0, 8); // RIFF size
        appendLittle(bytes, h.ds64Data, 8);
        appendLittle(bytes, 0, 8); // sample count
        appendLittle(bytes, 0, 4); // table length
    }
    const int blockAlign = h.channels * ((h.bits + 7) / 8);
    bytes.append("fmt ");
    appendLittle(bytes, 16, 4);
    appendLittle(bytes, static_cast<quint64>(h.formatTag), 2);
    appendLittle(bytes, static_cast<quint64>(h.channels), 2);
    appendLittle(bytes, static_cast<quint64>(h.rate), 4);
    appendLittle(bytes, static_cast<quint64>(h.rate) * static_cast<quint64>(blockAlign), 4);
    appendLittle(bytes, static_cast<quint64>(blockAlign), 2);
    appendLittle(bytes, static_cast<quint64>(h.bits), 2);
    bytes.append("data");
    appendLittle(bytes, h.dataSize, 4);
    return bytes + after;
}

// `frames` frames of the test sine in 16-bit, 8-bit (unsigned) or float
// samples.
QByteArray sineBytes(int frames, int channels, int bits, bool isFloat)
{
    QByteArray bytes;
    for (int i = 0; i < frames; ++i) {
        for (int c = 0; c < channels; ++c) {
            const float value = sineAt(i, c);
            if (isFloat) {
                quint32 word = 0;
                std::memcpy(&word, &value, sizeof word);
                appendLittle(bytes, word, 4);
            } else if (bits == 8) {
                bytes.append(static_cast<char>(128 + std::lrint(value * 127)));
            } else {
                appendLittle(bytes, static_cast<quint16>(static_cast<qint16>(std::lrint(value * 32767))), 2);
            }
        }
    }
    return bytes;
}

// A recorder that died before it closed its file leaves a data chunk size of
// 0 (or of its last header update) with the audio after it: all of that
// audio opens, in whole frames, and the user is told. A header that holds
// what the file holds opens as it says.
TEST_F(SoundFileTest, AudioAfterATooSmallDataSizeOpensWithANotice)
{
    QByteArray list("LIST");
    appendLittle(list, 12, 4);
    list.append("INFOISFT");
    appendLittle(list, 0, 4);
    const QByteArray sine16 = sineBytes(4800, 1, 16, false);
    const QByteArray stereoFloat = sineBytes(2400, 2, 32, true);

    struct Case
    {
        const char* name;
        WaveHeader header;
        QByteArray after;
        int frames;            // what opens
        const char* notice;    // a phrase of the notice; "" for none
        int format;
    };
    const Case cases[] = {
        {"zero16.wav", {1, 1, soundFileRate, 16, 0}, sine16, 4800, "longer than its header says",
         SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"zerofloat.wav", {3, 2, soundFileRate, 32, 0}, stereoFloat, 2400, "longer than its header says",
         SF_FORMAT_WAV | SF_FORMAT_FLOAT},
        {"zero8.wav", {1, 1, soundFileRate, 8, 0}, sineBytes(4800, 1, 8, false), 4800, "longer than its header says",
         SF_FORMAT_WAV | SF_FORMAT_PCM_U8},
        // Half a frame at the end is left out.
        {"odd.wav", {1, 2, soundFileRate, 16, 0}, sineBytes(1200, 2, 16, false) + QByteArray(3, '\x55'), 1200,
         "longer than its header says", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        // The size of an earlier header update.
        {"earlier.wav", {1, 1, soundFileRate, 16, 1000}, sine16, 4800, "longer than its header says",
         SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"zero.rf64.wav", {1, 1, soundFileRate, 16, 0xffffffffu, true, 0}, sine16, 4800, "longer than its header says",
         SF_FORMAT_RF64 | SF_FORMAT_PCM_16},
        // A size no header update writes: the library reads to the end.
        {"unknown.wav", {1, 1, soundFileRate, 16, 0xffffffffu}, sine16, 4800, "shorter than its header says",
         SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        // Nothing after an empty data chunk, or only a chunk: empty, as it
        // says.
        {"empty.wav", {1, 1, soundFileRate, 16, 0}, QByteArray(), 0, "", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"emptylist.wav", {1, 1, soundFileRate, 16, 0}, list, 0, "", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        // A whole data chunk with a chunk or a few stray bytes after it.
        {"list.wav", {1, 1, soundFileRate, 16, 9600}, sine16 + list, 4800, "", SF_FORMAT_WAV | SF_FORMAT_PCM_16},
        {"stray.wav", {1, 1, soundFileRate, 16, 9600}, sine16 + QByteArray(100, '\x7f'), 4800, "",
         SF_FORMAT_WAV | SF_FORMAT_PCM_16},
    };
    // One case per call, so that a failed assertion ends only its case.
    const auto check = [this](const Case& c) {
        soundFileWriteBytes(path(c.name), waveFile(c.header, c.after));
        SoundFile file;
        std::string problem;
        ASSERT_TRUE(file.openForReading(path(c.name), &problem)) << problem;
        EXPECT_EQ(file.frames(), c.frames);
        EXPECT_EQ(file.channels(), c.header.channels);
        EXPECT_EQ(file.sampleRate(), c.header.rate);
        EXPECT_EQ(file.format(), c.format);
        if (*c.notice) {
            EXPECT_NE(file.getLengthNotice().find(c.notice), std::string::npos) << file.getLengthNotice();
            EXPECT_NE(file.getLengthNotice().find(path(c.name)), std::string::npos) << file.getLengthNotice();
        } else {
            EXPECT_EQ(file.getLengthNotice(), "");
        }
        if (c.frames == 0)
            return;

        // The audio itself, from the start and after a seek, up to the last
        // frame and no further; a second reader sees the same.
        const int channels = c.header.channels;
        const double tolerance = c.header.formatTag == 3 ? 1e-7 : c.header.bits == 8 ? 1.0 / 100 : 1.0 / 16000;
        std::vector<float> samples(static_cast<std::size_t>(c.frames + 10) * channels);
        ASSERT_EQ(file.readf_float(samples.data(), c.frames + 10), c.frames);
        double worst = 0;
        for (int i = 0; i < c.frames; ++i)
            for (int ch = 0; ch < channels; ++ch)
                worst = std::max<double>(worst, std::fabs(samples[static_cast<std::size_t>(i) * channels + ch]
                                                          - sineAt(i, ch)));
        EXPECT_LE(worst, tolerance);
        ASSERT_EQ(file.seek(c.frames - 100, SEEK_SET), c.frames - 100);
        EXPECT_EQ(file.readf_float(samples.data(), 200), 100);
        EXPECT_NEAR(samples[static_cast<std::size_t>(99) * channels], sineAt(c.frames - 1, 0), tolerance);

        SoundFile second;
        ASSERT_TRUE(second.openReaderLike(file, path(c.name))) << second.getErrorText();
        EXPECT_EQ(second.frames(), c.frames);
        EXPECT_EQ(second.format(), c.format);
        ASSERT_EQ(second.seek(c.frames - 1, SEEK_SET), c.frames - 1);
        EXPECT_EQ(second.readf_float(samples.data(), 1), 1);
        EXPECT_NEAR(samples[0], sineAt(c.frames - 1, 0), tolerance);
        EXPECT_EQ(second.getLengthNotice(), "");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        check(c);
    }
    // The file stays as it was.
    EXPECT_EQ(readAll(path("zero16.wav")), waveFile(cases[0].header, cases[0].after));

    // A format chunk no recorder writes is refused with what it claims,
    // whatever audio follows.
    struct Absurd
    {
        const char* name;
        WaveHeader header;
        const char* why;
    };
    const Absurd absurd[] = {
        {"nochannels.wav", {1, 0, soundFileRate, 16, 0}, "impossible number of channels"},
        {"channels.wav", {1, 1000, soundFileRate, 16, 0}, "1000 channels"},
        {"norate.wav", {1, 1, 0, 16, 0}, "impossible sample rate"},
        {"rate.wav", {1, 1, 2000000000, 16, 0}, "sample rate of 2000000000 Hz"},
        {"nobits.wav", {1, 1, soundFileRate, 0, 0}, "not supported"},
        {"tag.wav", {0x1234, 1, soundFileRate, 16, 0}, "header is damaged"},
    };
    for (const Absurd& c : absurd) {
        SCOPED_TRACE(c.name);
        soundFileWriteBytes(path(c.name), waveFile(c.header, sine16));
        expectRefusedSaying(path(c.name), c.why);
    }
}

TEST_F(SoundFileTest, CommentIsUtf8AndOlderLatin1StillReads)
{
    const QString text = QString::fromUtf8("<Sonvela build=\"5.4.2.5435\">Grüße – ♪ 音</Sonvela>");
    {
        SoundFile file;
        file.info.samplerate = soundFileRate;
        file.info.channels = 1;
        file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        ASSERT_TRUE(file.open(path("comment.wav"), SFM_WRITE));
        ASSERT_TRUE(file.setComment(text));
        const short silence[16] = {};
        ASSERT_EQ(file.writef_short(silence, 16), 16);
    }
    SoundFile back;
    ASSERT_TRUE(back.openForReading(path("comment.wav")));
    EXPECT_EQ(back.getComment(), text);

    {
        SoundFile file;
        file.info.samplerate = soundFileRate;
        file.info.channels = 1;
        file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        ASSERT_TRUE(file.open(path("latin1.wav"), SFM_WRITE));
        ASSERT_EQ(sf_set_string(file.getHandle(), SF_STR_COMMENT, "Gr\xfc\xdf" "e"), 0);
        const short silence[16] = {};
        ASSERT_EQ(file.writef_short(silence, 16), 16);
    }
    ASSERT_TRUE(back.openForReading(path("latin1.wav")));
    EXPECT_EQ(back.getComment(), QString::fromUtf8("Grüße"));
    SoundFile closed;
    EXPECT_TRUE(closed.getComment().isEmpty());
}

TEST_F(SoundFileTest, RemoveRangesMovesTheRestDown)
{
    const std::string name = path("ramp.wav");
    {
        SoundFile file;
        file.info.samplerate = soundFileRate;
        file.info.channels = 1;
        file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        ASSERT_TRUE(file.open(name, SFM_WRITE));
        std::vector<short> ramp(100);
        for (int i = 0; i < 100; ++i)
            ramp[static_cast<std::size_t>(i)] = static_cast<short>(i);
        ASSERT_EQ(file.writef_short(ramp.data(), 100), 100);
    }
    SoundFile file;
    ASSERT_TRUE(file.open(name, SFM_RDWR));
    ASSERT_TRUE(file.removeRanges({{10, 20}, {30, 40}}));
    EXPECT_EQ(file.frames(), 80);
    file.close();

    ASSERT_TRUE(file.openForReading(name));
    ASSERT_EQ(file.frames(), 80);
    std::vector<short> left(80);
    ASSERT_EQ(file.readf_short(left.data(), 80), 80);
    std::vector<short> expected;
    for (int i = 0; i < 100; ++i)
        if (!(i >= 10 && i < 20) && !(i >= 30 && i < 40))
            expected.push_back(static_cast<short>(i));
    EXPECT_EQ(left, expected);
    file.close();

    ASSERT_TRUE(file.open(name, SFM_RDWR));
    ASSERT_TRUE(file.removeRanges({{0, 80}}));
    EXPECT_FALSE(file.isOpen()); // nothing left: closed
    EXPECT_EQ(file.frames(), 0);
}

TEST_F(SoundFileTest, FullScaleClippingPackingAndByteOrder)
{
    // Beyond full scale a sample clips; it must not wrap to the other sign.
    // -1.0 meets the most negative integer.
    const float samples[] = {1.0f, -1.0f, 1.5f, -1.5f, 0.5f};
    struct Case
    {
        const char* name;
        int subtype;
        int bytes;
        QByteArray expected; // little-endian, as the WAV data chunk holds it
    };
    const Case cases[] = {
        {"clip16.wav", SF_FORMAT_PCM_16, 2,
         QByteArray::fromHex("ff7f" "0080" "ff7f" "0080" "0040")},
        {"clip24.wav", SF_FORMAT_PCM_24, 3,
         QByteArray::fromHex("ffff7f" "000080" "ffff7f" "000080" "000040")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        {
            SoundFile file;
            file.info.samplerate = soundFileRate;
            file.info.channels = 1;
            file.info.format = SF_FORMAT_WAV | c.subtype;
            ASSERT_TRUE(file.open(path(c.name), SFM_WRITE));
            ASSERT_EQ(file.writef_float(samples, 5), 5);
        }
        EXPECT_EQ(dataChunk(readAll(path(c.name))).left(5 * c.bytes).toHex(), c.expected.toHex());

        SoundFile back;
        ASSERT_TRUE(back.openForReading(path(c.name)));
        float read[5] = {};
        ASSERT_EQ(back.readf_float(read, 5), 5);
        EXPECT_NEAR(read[0], 1.0f, 1.0 / 32768);
        EXPECT_NEAR(read[2], 1.0f, 1.0 / 32768);
        EXPECT_FLOAT_EQ(read[3], -1.0f);
        EXPECT_NEAR(read[4], 0.5f, 1e-4);
    }

    // Float data read as integers: scaled so that the file's peak meets the
    // integer range when asked.
    {
        SoundFile file;
        file.info.samplerate = soundFileRate;
        file.info.channels = 1;
        file.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        ASSERT_TRUE(file.open(path("float.wav"), SFM_WRITE));
        const float half[] = {0.5f, -0.5f};
        ASSERT_EQ(file.writef_float(half, 2), 2);
    }
    SoundFile back;
    ASSERT_TRUE(back.openForReading(path("float.wav")));
    back.setFloatIntReadScaling(true);
    short read[2] = {};
    ASSERT_EQ(back.readf_short(read, 2), 2);
    EXPECT_GT(read[0], 32000);
    EXPECT_EQ(read[1], -read[0]);
}

TEST_F(SoundFileTest, CopiesHoldNoHandleAndOnlyWaveTypesReportBits)
{
    ASSERT_TRUE(writeSine(path("a.aiff"), SF_FORMAT_AIFF | SF_FORMAT_PCM_24, 1));
    SoundFile aiff;
    ASSERT_TRUE(aiff.openForReading(path("a.aiff")));
    int bits = 7;
    bool isFloat = true;
    EXPECT_FALSE(aiff.getBitsPerSample(bits, isFloat));
    EXPECT_EQ(bits, 7);
    EXPECT_TRUE(isFloat); // untouched when the format lacks the bit

    SoundFile copy(aiff);
    EXPECT_FALSE(copy.isOpen());
    EXPECT_EQ(copy.frames(), soundFileRate);
    SoundFile moved(std::move(aiff));
    EXPECT_TRUE(moved.isOpen());
    EXPECT_FALSE(aiff.isOpen());
    EXPECT_NE(moved.getLogText().find("AIFF"), std::string::npos);
    moved.close(false);
    EXPECT_EQ(moved.frames(), soundFileRate); // info kept when not asked to clear

    SoundFile missing;
    EXPECT_FALSE(missing.open(path("nothing-here.wav"), SFM_READ));
    EXPECT_FALSE(missing.getErrorText().empty());
    EXPECT_EQ(SoundFile::lowerExtension("/a.b/c.FLAC"), "flac");
    EXPECT_EQ(SoundFile::lowerExtension("/a.b/c"), "");
}
} // namespace

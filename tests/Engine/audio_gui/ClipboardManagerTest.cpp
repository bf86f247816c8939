/*
 * Checks that audio copied to the clipboard can be opened again unchanged, and that refused or
 * foreign content is reported as such. A copy takes a frame range from a model and leaves one
 * block of bytes under the manager's MIME type; a separate ClipboardManager then opens that block
 * as a sound file. GeneratedModel computes its samples from a formula, so results are compared
 * with the same formula instead of stored data. The tests share the application's single
 * clipboard, so each sets its content before relying on it.
 */
#include "audio/ClipboardManager.h"
#include "audio/FileManager.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace
{

// A generated sound as the file model would deliver it: channel c of frame
// n is 0.5 sin(2 pi (440 + 110 c) n / rate); frames outside read as zeros.
class GeneratedModel
{
public:
    GeneratedModel(int rate_, int channels_, int bits_, int frames_)
        : rate(rate_), channels(channels_), bits(bits_), frames(frames_)
    {
    }
    // Static, so that expected values can be computed without a model. At rate 44100, frame 1 of
    // channel 0 is 0.5 sin(2 pi 440 / 44100), about 0.0313.
    static float sample(int frame, int channel, int rate)
    {
        return static_cast<float>(0.5 * std::sin(2 * M_PI * (440.0 + 110.0 * channel) * frame / rate));
    }
    bool getFileFormat(int& outRate, int& outChannels, int& outBits, bool& isFloat)
    {
        outRate = rate;
        outChannels = channels;
        outBits = bits;
        isFloat = bits == 32;
        // The out values are filled in even when the format counts as unknown, so only the return
        // value tells a caller to stop.
        return formatKnown;
    }
    void readFloatFrames(float* buffer, int start, int count, bool singleChannel, bool eggChannel)
    {
        // The buffer is filled with all channels interleaved; a request for a single channel would
        // expect another layout and a smaller buffer.
        EXPECT_FALSE(singleChannel);
        EXPECT_FALSE(eggChannel);
        ++reads;
        // The number of reads and the largest request together show whether a copy went through
        // the model in chunks.
        maxCount = std::max(maxCount, count);
        for (int i = 0; i < count; ++i)
            for (int c = 0; c < channels; ++c) {
                const int frame = start + i;
                buffer[i * channels + c] = frame >= 0 && frame < frames ? sample(frame, c, rate) : 0.0f;
            }
    }

    int rate;
    int channels;
    int bits;
    int frames;
    bool formatKnown = true;
    int reads = 0;
    int maxCount = 0;
};

QByteArray clipboardData()
{
    // Both a missing MIME object and a missing format end as an empty array, since QMimeData::data
    // gives one for a format it lacks.
    const QMimeData* mime = QGuiApplication::clipboard()->mimeData();
    return mime ? mime->data(ClipboardManager::mimeType) : QByteArray();
}

void putOnClipboard(const QByteArray& data)
{
    auto* mime = new QMimeData;
    mime->setData(ClipboardManager::mimeType, data);
    // The clipboard takes ownership of the object, so it is not deleted here.
    QGuiApplication::clipboard()->setMimeData(mime);
}

} // namespace

TEST(ClipboardManagerTest, CopyAndPasteGeneratedSound)
{
    struct Case
    {
        int channels;
        int bits;
        // Follows the source's bit depth, except that an 8-bit source is expected as 16-bit PCM.
        int subFormat;
        // Largest difference allowed for a sample. Float must come back exactly; for 16 bits the
        // bound is slightly more than one step of 1/32768.
        float tolerance;
    };
    const Case cases[] = {
        {1, 16, SF_FORMAT_PCM_16, 1.0f / 32000},
        {2, 16, SF_FORMAT_PCM_16, 1.0f / 32000},
        {1, 32, SF_FORMAT_FLOAT, 0.0f},
        {2, 32, SF_FORMAT_FLOAT, 0.0f},
        {2, 24, SF_FORMAT_PCM_24, 1.0f / 8000000},
        {1, 8, SF_FORMAT_PCM_16, 1.0f / 32000},
        // Many channels: a bigger header, and for float a peak record per
        // channel; the identifier after the WAV must survive either.
        {128, 32, SF_FORMAT_FLOAT, 0.0f},
        {64, 16, SF_FORMAT_PCM_16, 1.0f / 32000},
    };
    const int rate = 44100;
    // The end is exclusive: frames 1000 to 10999. Starting away from 0 makes a copy that ignores
    // the start fail the comparison below.
    const FrameRange range(1000, 1000 + 10000);
    // The last letter takes two bytes in UTF-8, so a size counted in characters would be one too
    // small.
    const QString comment = QString::fromUtf8("<Sonvela releaseVersion=\"7\"/> \xC3\xA4");
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.channels << " channels, " << c.bits << " bits");
        GeneratedModel model(rate, c.channels, c.bits, 20000);
        uint64_t id = 0;
        ASSERT_TRUE(ClipboardManager::copy(model, range, &id, comment));
        EXPECT_EQ(model.maxCount, ClipboardManager::chunkFrames);
        // Two full chunks and a shorter third cover 10000 frames, which holds only while
        // chunkFrames lies between 3334 and 4999. A chunk size outside that range needs another
        // number here.
        EXPECT_EQ(model.reads, 3);

        const QByteArray data = clipboardData();
        // Spare room for the headers: 1024 bytes, and 8 more per channel
        // beyond two.
        const int spare = 1024 + (c.channels > 2 ? 8 * c.channels : 0);
        // Four bytes are reserved for each sample whatever the bit depth. Two channels give 80000
        // + 1024 bytes plus the comment; for 128 channels the spare room is 1024 + 1024 = 2048
        // bytes.
        EXPECT_EQ(data.size(), comment.toUtf8().size() + 10000 * c.channels * 4 + spare);
        uint64_t seen = 0;
        ASSERT_TRUE(ClipboardManager::hasAudio(&seen));
        EXPECT_EQ(seen, id);

        ClipboardManager reader;
        ASSERT_TRUE(reader.open());
        EXPECT_EQ(reader.getClipId(), id);
        SoundFile& clip = reader.getSoundFile();
        EXPECT_EQ(clip.majorFormat(), SF_FORMAT_WAV);
        EXPECT_EQ(clip.subFormat(), c.subFormat);
        EXPECT_EQ(clip.channels(), c.channels);
        EXPECT_EQ(clip.sampleRate(), rate);
        EXPECT_EQ(clip.frames(), 10000);
        EXPECT_EQ(clip.getComment(), comment);

        QTemporaryDir dir;
        ASSERT_TRUE(dir.isValid());
        const std::string path = (dir.path() + "/paste.wav").toStdString();
        SoundFile target;
        target.info.samplerate = rate;
        target.info.channels = c.channels;
        // A float target adds no rounding of its own, so the error measured below comes from the
        // clipboard's format alone.
        target.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        ASSERT_TRUE(target.open(path, SFM_WRITE));
        EXPECT_TRUE(reader.copyFramesTo(target));
        // Closing completes the header on disk, which the reading below depends on.
        target.close();

        SoundFile check;
        ASSERT_TRUE(check.open(path, SFM_READ));
        ASSERT_EQ(check.frames(), 10000);
        std::vector<float> back(static_cast<std::size_t>(10000 * c.channels));
        ASSERT_EQ(check.readf_float(back.data(), 10000), 10000);
        float worst = 0;
        for (int i = 0; i < 10000; ++i)
            for (int ch = 0; ch < c.channels; ++ch)
                worst = std::max(worst, std::fabs(back[static_cast<std::size_t>(i * c.channels + ch)] -
                                                  GeneratedModel::sample(range.start + i, ch, rate)));
        EXPECT_LE(worst, c.tolerance);
    }
}

TEST(ClipboardManagerTest, RefusedCopiesStillEmptyTheClipboard)
{
    GeneratedModel model(44100, 2, 16, 1000);
    ASSERT_TRUE(ClipboardManager::copy(model, FrameRange(0, 100), nullptr, QString()));
    ASSERT_TRUE(ClipboardManager::hasAudio());

    // Start equal to end is an empty range. The earlier copy must vanish as well, or a later paste
    // would bring back stale audio.
    EXPECT_FALSE(ClipboardManager::copy(model, FrameRange(50, 50), nullptr, QString()));
    EXPECT_FALSE(ClipboardManager::hasAudio());

    ASSERT_TRUE(ClipboardManager::copy(model, FrameRange(0, 100), nullptr, QString()));
    // Here the end lies before the start, so the length would be negative.
    EXPECT_FALSE(ClipboardManager::copy(model, FrameRange(60, 10), nullptr, QString()));
    EXPECT_FALSE(ClipboardManager::hasAudio());

    // 2 channels × 4 bytes × 26843600 frames is beyond the bound.
    uint64_t id = 0;
    EXPECT_FALSE(ClipboardManager::copy(model, FrameRange(0, 26843600), &id, QString()));
    // An identifier is handed out even though the copy was refused.
    EXPECT_NE(id, 0u);
    // Only the two successful copies of 100 frames read from the model, once each; the refusals
    // came before any sample was requested.
    EXPECT_EQ(model.reads, 2);

    model.formatKnown = false;
    EXPECT_FALSE(ClipboardManager::copy(model, FrameRange(0, 100), nullptr, QString()));
    EXPECT_FALSE(ClipboardManager::hasAudio());
}

TEST(ClipboardManagerTest, GarbageOnTheClipboardIsRefused)
{
    QByteArray garbage(4096, '\0');
    // Gives the bytes 7, 38, 69 and so on, wrapping at 256, so the block does not begin like a
    // WAV.
    for (int i = 0; i < garbage.size(); ++i)
        garbage[i] = static_cast<char>(i * 31 + 7);
    putOnClipboard(garbage);
    // hasAudio answers by the MIME type being present; only open finds out that the content is no
    // sound.
    ASSERT_TRUE(ClipboardManager::hasAudio());
    ClipboardManager reader;
    EXPECT_FALSE(reader.open());
    EXPECT_FALSE(reader.getSoundFile().isOpen());

    putOnClipboard(QByteArray("RIFF"));
    // Starts at a value other than 0, so that the 0 below proves it was written. Four bytes cannot
    // hold a 64-bit identifier.
    uint64_t id = 99;
    EXPECT_TRUE(ClipboardManager::hasAudio(&id));
    EXPECT_EQ(id, 0u);
    ClipboardManager shortReader;
    EXPECT_FALSE(shortReader.open());
    EXPECT_EQ(shortReader.getClipId(), 0u);

    auto* text = new QMimeData;
    text->setText("not audio");
    // New MIME data replaces the old as a whole, so the audio format goes away with it.
    QGuiApplication::clipboard()->setMimeData(text);
    EXPECT_FALSE(ClipboardManager::hasAudio());
    ClipboardManager noAudio;
    EXPECT_FALSE(noAudio.open());

    ClipboardManager::clear();
    EXPECT_FALSE(ClipboardManager::hasAudio());
}

TEST(ClipboardManagerTest, CopiesFromTheFileModel)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = (dir.path() + "/source.wav").toStdString();
    {
        SoundFile source;
        source.info.samplerate = 48000;
        source.info.channels = 2;
        source.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
        ASSERT_TRUE(source.open(path, SFM_WRITE));
        std::vector<float> samples;
        for (int i = 0; i < 5000; ++i)
            for (int c = 0; c < 2; ++c)
                samples.push_back(GeneratedModel::sample(i, c, 48000));
        ASSERT_EQ(source.writef_float(samples.data(), 5000), 5000);
    }
    // The same copy now runs on a real file model, whose samples come from a file on disk.
    FileManager model(nullptr, nullptr, nullptr);
    ASSERT_TRUE(model.open(path, true, nullptr, nullptr, nullptr)) << model.getLastError();
    uint64_t id = 0;
    ASSERT_TRUE(ClipboardManager::copy(model, FrameRange(100, 4100), &id, QString()));
    ClipboardManager reader;
    ASSERT_TRUE(reader.open());
    EXPECT_EQ(reader.getClipId(), id);
    EXPECT_EQ(reader.getSoundFile().subFormat(), SF_FORMAT_FLOAT);
    EXPECT_EQ(reader.getSoundFile().channels(), 2);
    EXPECT_EQ(reader.getSoundFile().frames(), 4000);
    std::vector<float> back(8000);
    ASSERT_EQ(reader.getSoundFile().readf_float(back.data(), 4000), 4000);
    EXPECT_FLOAT_EQ(back[0], GeneratedModel::sample(100, 0, 48000));
    // Index 7999 is 3999 * 2 + 1: the second channel of the last copied frame, 100 + 3999 = 4099.
    EXPECT_FLOAT_EQ(back[7999], GeneratedModel::sample(4099, 1, 48000));
}

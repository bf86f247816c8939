// The tone-generator recorder: the rate it accepts, its start line, and the
// hand-over of the followed player's blocks (and only those) to the client in
// the client's channel count as floats.
#include "generator/ToneGeneratorRecorder.h"

#include "GeneratorTestPlayer.h"

#include "audio/AudioFormat.h"
#include "devices/AudioStreamFactories.h"
#include "devices/DeviceInfoPortAudio.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/RecorderClient.h"
#include "foundation/Log.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <vector>

namespace
{
// Appends the bytes of each hand-over to one buffer, so a test can judge the whole stream, while
// the call count tells in how many pieces it arrived. The format is a plain field that a test may
// change between two starts.
class CollectingClient : public RecorderClient
{
public:
    void audioData(const void* bytes, int byteCount) override
    {
        // The count is in bytes, not samples, so the end of the range has to be worked out on a
        // byte pointer.
        const auto* first = static_cast<const unsigned char*>(bytes);
        received.insert(received.end(), first, first + byteCount);
        ++calls;
    }
    AudioFormat recordingFormat() override { return format; }

    AudioFormat format;
    std::vector<unsigned char> received;
    int calls = 0;
};

// Two channels get the Stereo layout; every other count is labelled Mono.
AudioFormat formatOf(int rate, int bitDepth, int channels)
{
    AudioFormat format;
    format.set(rate, bitDepth, channels, channels == 2 ? AudioFormat::Stereo : AudioFormat::Mono);
    return format;
}

// Copies the bytes instead of casting the pointer, which keeps clear of alignment and aliasing
// rules. The division drops an incomplete last value: 10 bytes read as float give two values, so a
// test that cares about the exact length has to check the byte count itself.
template <typename T>
std::vector<T> as(const std::vector<unsigned char>& bytes)
{
    std::vector<T> values(bytes.size() / sizeof(T));
    std::memcpy(values.data(), bytes.data(), values.size() * sizeof(T));
    return values;
}
} // namespace

// Layout and sample format vary among the accepted rows, and the refused row repeats those of the
// first, so the rate alone makes the difference.
TEST(ToneGeneratorRecorder, AcceptsExactlyTheGeneratorRate)
{
    DeviceOptionsManager options(false);
    options.generatorSampleRate = 48000;
    ToneGeneratorRecorder recorder(&options);
    struct Case
    {
        InputFormatRequest request;
        bool accepted;
    };
    const Case cases[] = {
        {{48000, AudioFormat::Mono, AudioFormat::Bits16}, true},
        {{48000, AudioFormat::Stereo, AudioFormat::Bits24}, true},
        {{48000, AudioFormat::StereoRight, AudioFormat::Float32}, true},
        {{44100, AudioFormat::Mono, AudioFormat::Bits16}, false},
    };
    for (const Case& c : cases)
        EXPECT_EQ(recorder.isFormatSupported(c.request), c.accepted) << c.request.sampleRate;
}

TEST(ToneGeneratorRecorder, StartNeedsAClientAndLogsItsLineUnlessSilent)
{
    QTemporaryDir dir;
    const std::string logPath = dir.path().toStdString() + "/log.txt";
    Logger::Log::getInstance().open(logPath.c_str(), 3, true);

    DeviceOptionsManager options(false);
    ToneGeneratorRecorder recorder(&options);
    // Without a client the start has to fail and also leave the recording state off.
    EXPECT_FALSE(recorder.startRecording());
    EXPECT_FALSE(recorder.isRecording());

    CollectingClient client;
    client.format = formatOf(44100, AudioFormat::Bits16, 1);
    recorder.setClient(&client);
    EXPECT_TRUE(recorder.startRecording());
    EXPECT_TRUE(recorder.isRecording());
    // The second start comes with no stop in between and must still succeed. The format changes as
    // well, so a line logged by mistake would carry other values than the first one.
    recorder.setSilent(true);
    client.format = formatOf(44100, AudioFormat::Float32, 2);
    EXPECT_TRUE(recorder.startRecording());
    // The log is read back through a separate file handle, so buffered lines have to reach the
    // disk first.
    Logger::Log::getInstance().flush();

    QFile file(QString::fromStdString(logPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_EQ(text.count("starting recording on '' with 44100 Hz, sampleformat 8, 1 channels, latency 0.017"), 1)
        << text.constData();
    // The first count proves the exact text, this one that no other start line exists. Without it,
    // a line from the silent start with different values would go unnoticed.
    EXPECT_EQ(text.count("starting recording"), 1);
    // The logger is shared by the whole process and outlives this test, so it is reopened before
    // the temporary directory with the log file disappears.
    Logger::Log::getInstance().open("", 0, false);
}

// A block is passed on only if recording is on, a player is named and the block comes from that
// player. Each condition is broken once around a single good delivery, which is why the final
// count must be 1.
TEST(ToneGeneratorRecorder, HandsOverOnlyTheFollowedPlayersBlocksWhileRecording)
{
    DeviceOptionsManager options(false);
    ToneGeneratorRecorder recorder(&options);
    recorder.setSilent(true);
    CollectingClient client;
    client.format = formatOf(44100, AudioFormat::Float32, 2);
    recorder.setClient(&client);
    GeneratorTestPlayer followed;
    GeneratorTestPlayer other;
    // Two stereo frames. The client also wants stereo floats, so the block must come out unchanged
    // and can be compared exactly.
    const std::vector<float> block{0.1f, 0.2f, 0.3f, 0.4f};

    recorder.playerOutput(&followed, block.data(), 4, 2); // not recording yet
    ASSERT_TRUE(recorder.startRecording());
    recorder.playerOutput(&followed, block.data(), 4, 2); // no player named
    EXPECT_EQ(client.calls, 0);

    // The player is named after the start, so the choice has to take effect without a restart.
    recorder.setRecordedPlayer(&followed);
    EXPECT_EQ(recorder.getRecordedPlayer(), &followed);
    recorder.playerOutput(&other, block.data(), 4, 2);
    EXPECT_EQ(client.calls, 0);
    recorder.playerOutput(&followed, block.data(), 4, 2);
    EXPECT_EQ(as<float>(client.received), block);

    recorder.setRecording(false);
    recorder.playerOutput(&followed, block.data(), 4, 2);
    EXPECT_EQ(client.calls, 1);
}

TEST(ToneGeneratorRecorder, ConvertsChannelsAndSampleFormat)
{
    DeviceOptionsManager options(false);
    struct Case
    {
        int bitDepth;
        int channels;
        std::vector<float> input;
        int inputChannels;
        std::vector<float> expected; // before the sample format
    };
    // Stereo to mono averages each pair: 0.2 and 0.4 give 0.3, -1.0 and 0.0 give -0.5. Mono to
    // stereo writes each sample twice. In the last row 2.0 and 2.0 average to 2.0, which is
    // expected as 1.0, so values beyond full scale are limited.
    const Case cases[] = {
        {AudioFormat::Float32, 1, {0.2f, 0.4f, -1.0f, 0.0f}, 2, {0.3f, -0.5f}},
        {AudioFormat::Float32, 2, {0.25f, -0.5f}, 1, {0.25f, 0.25f, -0.5f, -0.5f}},
        {AudioFormat::Bits24, 2, {0.25f, -0.5f}, 1, {0.25f, 0.25f, -0.5f, -0.5f}},
        {AudioFormat::Bits16, 1, {0.5f, 0.5f, 2.0f, 2.0f, -1.0f, -1.0f}, 2, {0.5f, 1.0f, -1.0f}},
    };
    for (const Case& c : cases)
    {
        // The last digit of the trace number is the client's channel count, the digits before it
        // are the bit depth constant.
        SCOPED_TRACE(c.bitDepth * 10 + c.channels);
        // A new recorder and client for each row, so the received bytes start empty.
        ToneGeneratorRecorder recorder(&options);
        recorder.setSilent(true);
        CollectingClient client;
        client.format = formatOf(44100, c.bitDepth, c.channels);
        recorder.setClient(&client);
        GeneratorTestPlayer player;
        recorder.setRecordedPlayer(&player);
        ASSERT_TRUE(recorder.startRecording());
        // Samples divided by channels: the last row has 6 samples in 2 channels, so 3 frames,
        // which become 3 mono floats or 12 bytes.
        const int frames = static_cast<int>(c.input.size()) / c.inputChannels;
        recorder.playerOutput(&player, c.input.data(), static_cast<int>(c.input.size()), frames);
        // Floats in every format: the file model records this input through
        // its float policy (16-bit integers read as floats were noise at
        // half the length).
        EXPECT_EQ(static_cast<int>(client.received.size()), frames * c.channels * static_cast<int>(sizeof(float)));
        const std::vector<float> values = as<float>(client.received);
        // Must end the test on a mismatch, because the loop uses the same index for both vectors.
        ASSERT_EQ(values.size(), c.expected.size());
        for (std::size_t i = 0; i < values.size(); ++i)
            EXPECT_FLOAT_EQ(values[i], c.expected[i]);
    }
}

TEST(ToneGeneratorRecorder, LongBlocksArriveWholeInPieces)
{
    DeviceOptionsManager options(false);
    ToneGeneratorRecorder recorder(&options);
    recorder.setSilent(true);
    CollectingClient client;
    client.format = formatOf(44100, AudioFormat::Bits16, 2);
    recorder.setClient(&client);
    GeneratorTestPlayer player;
    recorder.setRecordedPlayer(&player);
    ASSERT_TRUE(recorder.startRecording());
    // Two full conversion pieces and a rest of 5 frames, hence the three calls expected below.
    const int frames = ToneGeneratorRecorder::convertFrames * 2 + 5;
    std::vector<float> block(static_cast<std::size_t>(frames) * 2);
    // The ramp stays between 0 and 0.999, so limiting to full scale cannot alter it.
    for (int i = 0; i < frames * 2; ++i)
        block[i] = static_cast<float>(i % 1000) / 1000.0f;
    recorder.playerOutput(&player, block.data(), frames * 2, frames);
    EXPECT_EQ(client.calls, 3);
    const std::vector<float> values = as<float>(client.received);
    ASSERT_EQ(values.size(), block.size());
    // A stride of 997 against a ramp of 1000 makes neighbouring probes differ: indexes 0, 997 and
    // 1994 hold 0, 0.997 and 0.994.
    for (std::size_t i = 0; i < values.size(); i += 997)
        EXPECT_FLOAT_EQ(values[i], block[i]) << i;
}

// The maker is installed before the factory is asked, and the pseudo device is appended before its
// index is looked up and selected.
TEST(ToneGeneratorRecorder, TheFactoryMakesItForThePseudoInput)
{
    ToneGeneratorRecorder::installMaker();
    DeviceOptionsManager options(false);
    // The entry the device scan appends for the pseudo input.
    options.inputDevices.push_back(new DeviceInfoPortAudio(QStringLiteral("Tone Generator"), 0, 0, 0));
    options.setInputDeviceIndex(options.generatorInputIndex());
    ASSERT_TRUE(options.isGeneratorInputSelected());
    std::unique_ptr<RecorderBase> recorder(createRecorder(&options, nullptr));
    // The factory returns the base type, so the cast checks the concrete class; a null result
    // fails here too.
    EXPECT_NE(dynamic_cast<ToneGeneratorRecorder*>(recorder.get()), nullptr);
}

// The twelve sample-format policies: the per-type table, device-byte
// conversion at its extremes, reading through blocks of several files,
// writing single channels of a stereo device, ramps and chunked copies.
#include "audio/BlockSequence.h"
#include "audio/CopyProgress.h"
#include "audio/FileManagerPolicies.h"
#include "audio/FileManagerPolicyOwner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <climits>
#include <map>
#include <memory>

namespace
{
using namespace FileManagerPolicies;

// Marks output the code must leave alone; no sample in these tests has this value.
constexpr float sentinel = -777.0f;

// A file table over real sound files in a temporary folder.
class TestOwner : public FileManagerPolicyOwner
{
public:
    BlockSequence blocks;
    // A map keeps its entries in place when others are added, so a pointer handed out by
    // getMainSoundFile stays valid.
    std::map<int32_t, SoundFile> files;
    SoundFile recording;
    QTemporaryDir dir;

    const BlockSequence& getCurrentBlocks() const override { return blocks; }
    SoundFile* getMainSoundFile(int32_t filen) override
    {
        const auto it = files.find(filen);
        // An unknown number gives null, which the policies have to turn into silence.
        return it == files.end() ? nullptr : &it->second;
    }
    SoundFile* getPlaybackSoundFile(int32_t filen) override { return getMainSoundFile(filen); }
    SoundFile* getRecordingSoundFile() override { return &recording; }

    std::string path(const std::string& name) const { return dir.filePath(QString::fromStdString(name)).toStdString(); }

    // File n of float samples, interleaved, opened for reading.
    void addFloatFile(int32_t filen, int channels, const std::vector<float>& samples)
    {
        const std::string name = path("f" + std::to_string(filen) + ".wav");
        {
            // The inner scope ends the writer before the same file is opened for reading.
            SoundFile writer;
            writer.info.samplerate = 48000;
            writer.info.channels = channels;
            writer.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
            // A failed ASSERT here leaves only this helper, not the test that called it.
            ASSERT_TRUE(writer.open(name, SFM_WRITE));
            const auto frames = static_cast<sf_count_t>(samples.size() / static_cast<std::size_t>(channels));
            ASSERT_EQ(writer.writef_float(samples.data(), frames), frames);
        }
        ASSERT_TRUE(files[filen].open(name, SFM_READ));
    }

    // A fresh recording file of the given layout.
    void openRecording(int channels, int subtype, const std::string& name = "rec.wav")
    {
        // The object is used for several recordings, so values left from the last file are cleared
        // first.
        recording.info = SF_INFO{};
        recording.info.samplerate = 48000;
        recording.info.channels = channels;
        recording.info.format = SF_FORMAT_WAV | subtype;
        // Read and write mode lets tests read back what a policy wrote. An existing file opened
        // this way keeps its own format, so a recording of another layout needs a new name.
        ASSERT_TRUE(recording.open(path(name), SFM_RDWR));
        ASSERT_EQ(recording.channels(), channels);
    }
};

// Dividing by 4096 keeps these values exact in float, and the base tells the files apart: 1110 /
// 4096 is frame 110 of the file with base 1000.
std::vector<float> ramp(int frames, float base)
{
    std::vector<float> values(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        values[static_cast<std::size_t>(i)] = (base + static_cast<float>(i)) / 4096.0f;
    return values;
}

class CountingProgress : public CopyProgress
{
public:
    // One entry per report, in order, so that tests can check the chunk sizes as well as the sum.
    std::vector<int> chunks;
    void addFrames(int frames) override { chunks.push_back(frames); }
};

TEST(FileManagerPolicies, TableInIndexOrder)
{
    struct Row
    {
        int bits, format, channels;
    };
    // The other tests pick policies by these indices. In each group of three come 16-bit, 32-bit
    // integer and float; the groups are mono, stereo, left channel (6 to 8) and right channel (9
    // to 11).
    const Row rows[policyCount] = {
        {16, 0x10002, 1}, {32, 0x10004, 1}, {32, 0x10006, 1}, {16, 0x10002, 2}, {32, 0x10004, 2}, {32, 0x10006, 2},
        {16, 0x10002, 1}, {32, 0x10004, 1}, {32, 0x10006, 1}, {16, 0x10002, 1}, {32, 0x10004, 1}, {32, 0x10006, 1},
    };
    TestOwner owner;
    const auto policies = createAll(&owner);
    ASSERT_EQ(policies.size(), static_cast<std::size_t>(policyCount));
    for (int i = 0; i < policyCount; ++i) {
        EXPECT_EQ(policies[i]->getBitsPerSample(), rows[i].bits) << i;
        EXPECT_EQ(policies[i]->getSoundFileFormat(), rows[i].format) << i;
        EXPECT_EQ(policies[i]->getChannelCount(), rows[i].channels) << i;
        EXPECT_EQ(policies[i]->getOwner(), &owner);
    }
    // Bytes per device frame: sample size x device channels.
    const int framesOf10[policyCount] = {5, 2, 2, 2, 1, 1, 2, 1, 1, 2, 1, 1};
    for (int i = 0; i < policyCount; ++i)
        EXPECT_EQ(policies[i]->bytesToFrames(10), framesOf10[i]) << i;
}

TEST(FileManagerPolicies, ConvertToFloatAtTheExtremes)
{
    // Converting needs no files, so the policies work here without an owner.
    const auto p = createAll(nullptr);
    struct IntCase
    {
        int policy;
        std::vector<short> in;
        float expected;
    };
    // Samples are divided by 32767, so the lowest value gives -32768 / 32767 = -1.0000305 and is
    // not clipped.
    const IntCase shortCases[] = {
        {3, {32767, 32767}, 1.0f},              // 16-bit stereo mean at full scale
        {3, {32767, -32767}, 0.0f},
        {3, {-32768, -32768}, -1.0000305f},
        {0, {-32768}, -1.0000305f},             // one step beyond full scale
        {0, {32767}, 1.0f},
        {6, {100, 32767}, 100.0f / 32767.0f},   // left channel
        {9, {100, 32767}, 1.0f},                // right channel
    };
    for (const IntCase& c : shortCases) {
        float out = sentinel;
        EXPECT_TRUE(p[c.policy]->convertToFloat(c.in.data(), 0, &out, 1));
        EXPECT_FLOAT_EQ(out, c.expected) << c.policy;
    }
    // The first two numbers are one stereo frame and the third is the expected mean. INT_MAX +
    // INT_MAX does not fit into an int, so the sum needs a wider type.
    const int intCases[][3] = {{INT_MAX, INT_MAX, 1}, {INT_MIN, INT_MIN, -1}, {INT_MAX, -INT_MAX, 0}};
    for (const auto& c : intCases) {
        float out = sentinel;
        p[4]->convertToFloat(c, 0, &out, 1); // the sum must not wrap
        EXPECT_NEAR(out, static_cast<float>(c[2]), 1e-6) << c[0] << " " << c[1];
    }
    // Opposite extremes in one frame show at once if a policy takes the wrong channel.
    const int leftRight[] = {INT_MIN, INT_MAX};
    float out = sentinel;
    p[7]->convertToFloat(leftRight, 0, &out, 1);
    EXPECT_NEAR(out, -1.0f, 1e-6);
    p[10]->convertToFloat(leftRight, 0, &out, 1);
    EXPECT_FLOAT_EQ(out, 1.0f);

    // As two stereo frames the means are (0.5 - 0.25) / 2 = 0.125 and (2 + 1) / 2 = 1.5. The left
    // policy takes entries 0 and 2, the right one 1 and 3, and mono reads them one after the
    // other.
    const float floats[] = {0.5f, -0.25f, 2.0f, 1.0f};
    float two[2] = {sentinel, sentinel};
    p[5]->convertToFloat(floats, 0, two, 2);
    EXPECT_FLOAT_EQ(two[0], 0.125f);
    EXPECT_FLOAT_EQ(two[1], 1.5f); // float input is not clipped here
    p[8]->convertToFloat(floats, 0, two, 2);
    EXPECT_FLOAT_EQ(two[0], 0.5f);
    EXPECT_FLOAT_EQ(two[1], 2.0f);
    p[11]->convertToFloat(floats, 0, two, 2);
    EXPECT_FLOAT_EQ(two[0], -0.25f);
    p[2]->convertToFloat(floats, 0, two, 2);
    EXPECT_FLOAT_EQ(two[1], -0.25f);
}

TEST(FileManagerPolicies, FloatReadsFollowTheBlocksThroughTheirFiles)
{
    TestOwner owner;
    owner.addFloatFile(0, 1, ramp(100, 0));
    owner.addFloatFile(1, 1, ramp(200, 1000));
    // Timeline 0-9 file 0 frames 0-9; 10-19 file 1 frames 110-119; 20-29
    // file 0 frames 5-14.
    owner.blocks.blocks = {{0, 0, 0}, {10, 1, 100}, {20, 0, -15}};
    owner.blocks.endFrame = 30;
    const auto p = createAll(&owner);
    FileManagerPolicy::Scratch scratch;

    std::vector<float> out(30, sentinel);
    // The arguments are the start and then the frame count. The result is not a number of frames:
    // 23 are read here, from parts of three blocks, and the answer is 3.
    EXPECT_EQ(p[2]->readFloatFrames(out.data(), 5, 23, false, scratch, nullptr), 3);
    for (int t = 5; t < 28; ++t) {
        // The expected value names file and frame. At t = 12 it is 1112 / 4096, frame 112 of file
        // 1; at t = 25 it is 10 / 4096, frame 10 of file 0.
        const float expected = t < 10 ? t / 4096.0f : t < 20 ? (1000 + 100 + t) / 4096.0f : (t - 15) / 4096.0f;
        EXPECT_FLOAT_EQ(out[static_cast<std::size_t>(t - 5)], expected) << t;
    }
    EXPECT_EQ(out[23], sentinel);

    // Past the end only up to the end is written.
    std::fill(out.begin(), out.end(), sentinel);
    // Only positions 25 to 29 exist, so five of the ten frames are written; the last is frame 29 -
    // 15 = 14 of file 0.
    p[2]->readFloatFrames(out.data(), 25, 10, false, scratch, nullptr);
    EXPECT_FLOAT_EQ(out[4], 14 / 4096.0f);
    EXPECT_EQ(out[5], sentinel);

    // A given sequence instead of the current one.
    BlockSequence other;
    other.blocks = {{0, 1, 0}};
    other.endFrame = 200;
    // Position 3 lies in file 0 in the current blocks but in file 1 in the given sequence, so 1003
    // proves which one was used.
    p[2]->readFloatFrames(out.data(), 3, 1, false, scratch, &other);
    EXPECT_FLOAT_EQ(out[0], 1003 / 4096.0f);

    // The integer policies leave float reads alone.
    std::fill(out.begin(), out.end(), sentinel);
    EXPECT_EQ(p[0]->readFloatFrames(out.data(), 0, 10, false, scratch, nullptr), 0);
    EXPECT_EQ(out[0], sentinel);
}

TEST(FileManagerPolicies, WhatAFileCannotDeliverReadsAsSilence)
{
    TestOwner owner;
    // The base of 1 keeps the first frame from being 0, so real sound cannot be mistaken for
    // silence.
    owner.addFloatFile(0, 1, ramp(12, 1)); // shorter than its block
    owner.addFloatFile(1, 2, ramp(40, 1)); // stereo, of the wrong layout
    // Three failures in a row: file 0 runs out at 12 of its 20 frames, file 7 is not in the table,
    // and file 1 has two channels where the mono policy expects one.
    owner.blocks.blocks = {{0, 0, 0}, {20, 7, 0}, {30, 1, 0}};
    owner.blocks.endFrame = 40;
    const auto p = createAll(&owner);
    FileManagerPolicy::Scratch scratch;

    std::vector<float> out(50, sentinel);
    p[2]->readFloatFrames(out.data(), 0, 40, false, scratch, nullptr);
    EXPECT_FLOAT_EQ(out[11], 12 / 4096.0f);
    for (int t = 12; t < 40; ++t) // file end, unknown file 7, stereo file
        EXPECT_EQ(out[static_cast<std::size_t>(t)], 0.0f) << t;
    EXPECT_EQ(out[40], sentinel);

    // A stereo reader over a mono file never writes past its output.
    owner.blocks.blocks = {{0, 0, 0}};
    owner.blocks.endFrame = 12;
    std::fill(out.begin(), out.end(), sentinel);
    p[5]->readFloatFrames(out.data(), 0, 12, false, scratch, nullptr);
    // Twelve stereo frames take 24 floats. All of them must be set to silence, and the next one
    // must stay untouched.
    for (int i = 0; i < 24; ++i)
        EXPECT_EQ(out[static_cast<std::size_t>(i)], 0.0f);
    EXPECT_EQ(out[24], sentinel);

    // A negative start reads silence first.
    std::fill(out.begin(), out.end(), sentinel);
    // Positions -3 to -1 fill the first three entries, so timeline position 0 lands in out[3]. The
    // silent frames count towards the five requested.
    p[2]->readFloatFrames(out.data(), -3, 5, false, scratch, nullptr);
    EXPECT_EQ(out[2], 0.0f);
    EXPECT_FLOAT_EQ(out[3], 1 / 4096.0f);
    EXPECT_EQ(out[5], sentinel);
}

TEST(FileManagerPolicies, StereoMixAndSingleChannels)
{
    TestOwner owner;
    owner.addFloatFile(0, 2, {0.5f, -0.25f, 0.1f, 0.3f});
    owner.blocks.blocks = {{0, 0, 0}};
    owner.blocks.endFrame = 2;
    const auto p = createAll(&owner);
    FileManagerPolicy::Scratch scratch;

    float out[4] = {sentinel, sentinel, sentinel, sentinel};
    // The flag asks for a mono mix: (0.5 - 0.25) / 2 = 0.125 and (0.1 + 0.3) / 2 = 0.2, one float
    // per frame. Without it the same policy writes both channels, so the buffer must hold two
    // floats per frame.
    p[5]->readFloatFrames(out, 0, 2, true, scratch, nullptr);
    EXPECT_FLOAT_EQ(out[0], 0.125f);
    EXPECT_FLOAT_EQ(out[1], 0.2f);
    EXPECT_EQ(out[2], sentinel);
    p[5]->readFloatFrames(out, 0, 2, false, scratch, nullptr);
    EXPECT_FLOAT_EQ(out[1], -0.25f);
    EXPECT_FLOAT_EQ(out[3], 0.3f);
    // A single-channel policy writes one float per frame even without the mix flag.
    p[8]->readFloatFrames(out, 0, 2, false, scratch, nullptr);
    EXPECT_FLOAT_EQ(out[0], 0.5f);
    EXPECT_FLOAT_EQ(out[1], 0.1f);
    p[11]->readFloatFrames(out, 0, 2, false, scratch, nullptr);
    EXPECT_FLOAT_EQ(out[0], -0.25f);
    EXPECT_FLOAT_EQ(out[1], 0.3f);

    // Playback reads: as stored, or one channel of the pair.
    float played[4] = {};
    // Here the frame count comes before the start position, the other way round than in
    // readFloatFrames.
    EXPECT_EQ(p[11]->readStoredFrames(played, 2, 0, scratch), 2);
    EXPECT_FLOAT_EQ(played[0], -0.25f);
    EXPECT_FLOAT_EQ(played[1], 0.3f);
    EXPECT_EQ(p[5]->readStoredFrames(played, 2, 0, scratch), 2);
    EXPECT_FLOAT_EQ(played[2], 0.1f);
}

TEST(FileManagerPolicies, SixteenBitPlaybackReads)
{
    TestOwner owner;
    // The values include both 16-bit limits and must come back bit for bit, with no scaling on the
    // way.
    const short stored[] = {32767, -32768, 100, -100};
    {
        SoundFile writer;
        writer.info.samplerate = 48000;
        writer.info.channels = 2;
        writer.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
        ASSERT_TRUE(writer.open(owner.path("s16.wav"), SFM_WRITE));
        ASSERT_EQ(writer.writef_short(stored, 2), 2);
    }
    ASSERT_TRUE(owner.files[0].open(owner.path("s16.wav"), SFM_READ));
    owner.blocks.blocks = {{0, 0, 0}};
    owner.blocks.endFrame = 2;
    const auto p = createAll(&owner);
    FileManagerPolicy::Scratch scratch;
    short out[4] = {};
    p[3]->readStoredFrames(out, 2, 0, scratch);
    EXPECT_EQ(std::vector<short>(out, out + 4), std::vector<short>(stored, stored + 4));
    p[6]->readStoredFrames(out, 2, 0, scratch);
    EXPECT_EQ(out[0], 32767);
    EXPECT_EQ(out[1], 100);
    // One frame from position 1: the right channel of the second frame is -100.
    p[9]->readStoredFrames(out, 1, 1, scratch);
    EXPECT_EQ(out[0], -100);
}

TEST(FileManagerPolicies, RecordingKeepsTheChosenChannel)
{
    // Two stereo frames: the left channel is 1 and 3, the right one 2 and 4.
    const short device[] = {1, 2, 3, 4};
    struct Case
    {
        int policy;
        std::vector<short> stored;
    };
    const Case cases[] = {{6, {1, 3}}, {9, {2, 4}}};
    for (const Case& c : cases) {
        TestOwner owner;
        owner.openRecording(1, SF_FORMAT_PCM_16);
        const auto p = createAll(&owner);
        FileManagerPolicy::Scratch scratch;
        // The size is given in bytes: 8 bytes of two-channel 16-bit data are 2 frames, although
        // only one sample of each is stored.
        EXPECT_EQ(p[c.policy]->writeFrames(device, sizeof device, scratch), 2);
        // With SFM_READ only the read position moves, so the place for the next write stays where
        // it was.
        ASSERT_EQ(owner.recording.seek(0, SEEK_SET | SFM_READ), 0);
        std::vector<short> back(2);
        ASSERT_EQ(owner.recording.readf_short(back.data(), 2), 2);
        EXPECT_EQ(back, c.stored) << c.policy;

        // Into a two-channel file a single-channel layout writes nothing (it
        // would read past the device data).
        owner.openRecording(2, SF_FORMAT_PCM_16, "rec2.wav");
        EXPECT_EQ(p[c.policy]->writeFrames(device, sizeof device, scratch), 0);
    }

    TestOwner owner;
    owner.openRecording(2, SF_FORMAT_PCM_16);
    const auto p = createAll(&owner);
    FileManagerPolicy::Scratch scratch;
    // The stereo policy matches the two-channel file and stores both channels.
    EXPECT_EQ(p[3]->writeFrames(device, sizeof device, scratch), 2);
    owner.recording.seek(0, SEEK_SET | SFM_READ);
    short back[4] = {};
    owner.recording.readf_short(back, 2);
    EXPECT_EQ(back[3], 4);
}

TEST(FileManagerPolicies, RampsMultiplyInPlace)
{
    const auto p = createAll(nullptr);
    const float one[] = {1.0f, 0.5f, 0.25f, 0.0f};
    // Each factor stands twice, once per channel, so frame n begins at entry 2n.
    const float two[] = {1.0f, 1.0f, 0.5f, 0.5f, 0.25f, 0.25f, 0.0f, 0.0f};
    float mono[] = {2.0f, 2.0f, 2.0f};
    // Two frames from ramp frame 1 on: 2 x 0.5 = 1 and 2 x 0.25 = 0.5. The third sample lies
    // outside the count and stays 2.
    p[2]->applyRamp(mono, 2, 1, one, two);
    EXPECT_FLOAT_EQ(mono[0], 1.0f);
    EXPECT_FLOAT_EQ(mono[1], 0.5f);
    EXPECT_FLOAT_EQ(mono[2], 2.0f);
    float stereo[] = {2.0f, 4.0f, 2.0f, 4.0f, 9.0f};
    // The second frame gets factor 0.25 on both channels, so its right sample becomes 4 x 0.25 =
    // 1. The fifth value guards the end of the two frames.
    p[5]->applyRamp(stereo, 2, 1, one, two);
    EXPECT_FLOAT_EQ(stereo[0], 1.0f);
    EXPECT_FLOAT_EQ(stereo[1], 2.0f);
    EXPECT_FLOAT_EQ(stereo[3], 1.0f);
    EXPECT_FLOAT_EQ(stereo[4], 9.0f);
    float left[] = {2.0f};
    // A policy that keeps one channel has one value per frame: entry 2 of the mono table gives 2 x
    // 0.25 = 0.5.
    p[8]->applyRamp(left, 1, 2, one, two);
    EXPECT_FLOAT_EQ(left[0], 0.5f);
}

TEST(FileManagerPolicies, CopyGoesInChunksAndReportsShortSources)
{
    TestOwner owner;
    const int frames = 200000;
    std::vector<short> samples(frames);
    // The remainder keeps the values within a short. The pattern repeats every 30000 frames, which
    // does not divide 80000, so a chunk copied twice or out of order would show.
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<short>(i % 30000);
    SoundFile source;
    source.info.samplerate = 48000;
    source.info.channels = 1;
    source.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    ASSERT_TRUE(source.open(owner.path("src.wav"), SFM_RDWR));
    ASSERT_EQ(source.writef_short(samples.data(), frames), frames);
    owner.openRecording(1, SF_FORMAT_PCM_16);

    const auto p = createAll(&owner);
    FileManagerPolicy::Scratch scratch;
    CountingProgress progress;
    // Copying starts at the source's current read position, so it has to be set first.
    source.seek(0, SEEK_SET | SFM_READ);
    EXPECT_TRUE(p[0]->copyFrames(source, owner.recording, frames, &progress, scratch));
    EXPECT_EQ(progress.chunks, (std::vector<int>{80000, 80000, 40000}));
    // The last chunk is only half as long, but the scratch buffer keeps the size of a full one.
    EXPECT_EQ(scratch.size(), 160000u); // 80000 one-channel 16-bit frames

    owner.recording.seek(0, SEEK_SET | SFM_READ);
    std::vector<short> back(frames);
    ASSERT_EQ(owner.recording.readf_short(back.data(), frames), frames);
    EXPECT_EQ(back, samples);

    // More than the source holds: what is there is copied, the answer false.
    source.seek(frames - 10, SEEK_SET | SFM_READ);
    // Earlier reports are dropped so that only those of the short copy are compared.
    progress.chunks.clear();
    // Only 10 of the 100 frames asked for are left. Progress reports the frames really copied, not
    // those requested.
    EXPECT_FALSE(p[0]->copyFrames(source, owner.recording, 100, &progress, scratch));
    EXPECT_EQ(progress.chunks, (std::vector<int>{10}));
    // A stereo policy between mono files copies nothing.
    EXPECT_FALSE(p[3]->copyFrames(source, owner.recording, 10, nullptr, scratch));
}
} // namespace

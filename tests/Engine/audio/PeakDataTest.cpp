/*
 * Checks the multi-level peak overview of an audio source against statistics taken directly from
 * the samples. PeakData either reads a VectorSource in one go or receives the samples piece by
 * piece through append, and its levels and range peaks are compared with a slow, plain reference.
 * For edits the samples in the source are changed first and the overview is patched second, with a
 * freshly computed overview to compare against. The random data comes from fixed seeds, so a
 * failure can be repeated.
 */
#include "audio/PeakData.h"

#include "FileModelFixtures.h"
#include "devices/WaveViewLoadListener.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <QtEndian>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <random>

using filemodel_test::VectorSource;

namespace
{

// Values stay within plus and minus scale, so a test can plant a louder sample and know that it is
// the peak.
std::vector<float> noise(std::size_t frames, unsigned seed, float scale = 0.9f)
{
    std::mt19937 generator(seed);
    std::uniform_real_distribution<float> value(-scale, scale);
    std::vector<float> out(frames);
    for (float& v : out)
        v = value(generator);
    return out;
}

struct Direct
{
    float max, min, rms;
};

// Reference statistics of the count samples from first on; count must be at least 1. The extremes
// start from the first sample and not from 0, so an all-negative block keeps its negative maximum.
// The squares are summed in double, which keeps rounding small over blocks of 65536 samples.
Direct direct(const std::vector<float>& s, std::size_t first, std::size_t count)
{
    Direct d{s[first], s[first], 0.0f};
    double sum = 0.0;
    for (std::size_t i = first; i < first + count; ++i)
    {
        d.max = std::max(d.max, s[i]);
        d.min = std::min(d.min, s[i]);
        sum += static_cast<double>(s[i]) * s[i];
    }
    d.rms = static_cast<float>(std::sqrt(sum / static_cast<double>(count)));
    return d;
}

// Expects mono samples. Only whole blocks have an entry: 1000 samples at a decimation of 256 give
// 3. Extremes are copies of samples and must match exactly, while the rms is calculated and gets a
// tolerance. A failing ASSERT leaves this helper only; the calling test goes on.
void expectLevelsMatchAudio(const PeakData& data, const std::vector<float>& s)
{
    for (int L = 0; L < PeakData::levelCount; ++L)
    {
        const std::size_t d = static_cast<std::size_t>(data.decimationOf(L));
        const PeakLevel& level = data.level(L);
        ASSERT_EQ(level.size(), s.size() / d) << "level " << L;
        for (std::size_t i = 0; i < level.size(); ++i)
        {
            const Direct expected = direct(s, i * d, d);
            ASSERT_EQ(level.max[i], expected.max) << "level " << L << " entry " << i;
            ASSERT_EQ(level.min[i], expected.min) << "level " << L << " entry " << i;
            ASSERT_NEAR(level.rms[i], expected.rms, 1e-4) << "level " << L << " entry " << i;
        }
    }
}

void expectSameLevels(const PeakData& a, const PeakData& b)
{
    for (int L = 0; L < PeakData::levelCount; ++L)
    {
        ASSERT_EQ(a.level(L).size(), b.level(L).size()) << L;
        for (std::size_t i = 0; i < a.level(L).size(); ++i)
        {
            ASSERT_EQ(a.level(L).max[i], b.level(L).max[i]) << L << " " << i;
            ASSERT_EQ(a.level(L).min[i], b.level(L).min[i]) << L << " " << i;
            // The tolerance is 0.001 for an rms up to 1 and grows in proportion above that.
            ASSERT_NEAR(a.level(L).rms[i], b.level(L).rms[i], 1e-3f * std::max(1.0f, b.level(L).rms[i])) << L << " " << i;
        }
    }
}

// Records the action and the last percentage, and asks for a stop once cancelAfter reports have
// come in. The default is so high that a listener left as it is does not cancel these tests.
class CancellingListener : public WaveViewLoadListener
{
public:
    void setAction(StringTable::StringID id) override { action = id; }
    void setActionText(const QString&, bool) override {}
    bool reportProgress(double percent) override
    {
        lastPercent = percent;
        // The count is raised before the comparison: with cancelAfter 2 the first report returns
        // true and the second false, and isCancelled agrees from then on.
        return ++calls < cancelAfter;
    }
    bool isCancelled() override { return calls >= cancelAfter; }
    void completed(bool) override {}
    int action = -1;
    int calls = 0;
    int cancelAfter = 1 << 30;
    double lastPercent = 0.0;
};

} // namespace

TEST(PeakData, ShortFileHasEmptyLevelsAndA48ByteFile)
{
    // One frame short of the 256 that a level-0 entry needs, so no level gets an entry.
    VectorSource source(noise(255, 1));
    PeakData data(&source);
    ASSERT_TRUE(data.computeFromSource());
    EXPECT_EQ(data.getFrames(), 255);
    // The noise stays within 0.9, so this 1.0 is not measured: without a single whole block the
    // peak is given as full scale.
    EXPECT_FLOAT_EQ(data.getPeak(), 1.0f);
    for (int L = 0; L < PeakData::levelCount; ++L)
        EXPECT_TRUE(data.level(L).empty());
    QTemporaryDir dir;
    const QString path = dir.filePath("short.peak");
    ASSERT_TRUE(data.writeToFile(path));
    // 28 bytes of header and a 4-byte count for each of the five empty levels: 28 + 5 * 4 = 48.
    EXPECT_EQ(QFile(path).size(), 48);
}

TEST(PeakData, LevelsMatchDirectStatisticsAndPeak)
{
    // Two whole blocks of the coarsest level and 700 frames more. Those fill two further level-0
    // blocks, and the last 700 - 512 = 188 frames have no entry in any level.
    std::vector<float> s = noise(65536 * 2 + 700, 2);
    // Louder than the noise and negative, so the peak is right only if it is taken from absolute
    // values.
    s[1000] = -0.97f;
    VectorSource source(s);
    PeakData data(&source);
    CancellingListener listener;
    ASSERT_TRUE(data.computeFromSource(&listener));
    EXPECT_EQ(listener.action, 63) << "action text 'Loading peak data'";
    EXPECT_DOUBLE_EQ(listener.lastPercent, 100.0);
    expectLevelsMatchAudio(data, s);
    EXPECT_FLOAT_EQ(data.getPeak(), 0.97f);

    VectorSource exact(noise(65536, 3));
    PeakData counts(&exact);
    ASSERT_TRUE(counts.computeFromSource());
    // 65536 divided by the decimations 256, 1024, 4096, 16384 and 65536.
    const std::size_t expected[5] = {256, 64, 16, 4, 1};
    for (int L = 0; L < 5; ++L)
        EXPECT_EQ(counts.level(L).size(), expected[L]) << L;
}

TEST(PeakData, AllNegativeBlockKeepsNegativeMaximumComputedAndRecorded)
{
    // A maximum search that began at 0 would report 0 for these blocks. Computing and recording
    // are both checked for it.
    std::vector<float> s(1024, -0.5f);
    s[10] = -0.25f;
    VectorSource source(s);
    PeakData computed(&source);
    ASSERT_TRUE(computed.computeFromSource());
    EXPECT_FLOAT_EQ(computed.level(0).max[0], -0.25f);

    VectorSource growing({});
    PeakData recorded(&growing);
    recorded.reset();
    // The first block is filled by two calls, 100 samples and then 156, so its running maximum has
    // to survive from one append to the next.
    recorded.append(s.data(), 100);
    recorded.append(s.data() + 100, 924);
    ASSERT_EQ(recorded.level(0).size(), 4u);
    EXPECT_FLOAT_EQ(recorded.level(0).max[0], -0.25f);
    EXPECT_FLOAT_EQ(recorded.level(0).min[0], -0.5f);
    ASSERT_EQ(recorded.level(1).size(), 1u);
    EXPECT_FLOAT_EQ(recorded.level(1).max[0], -0.25f);
}

TEST(PeakData, AppendingInOddPiecesGivesTheComputedOverview)
{
    const std::vector<float> s = noise(65536 * 2 + 300, 4);
    VectorSource full(s);
    PeakData computed(&full);
    ASSERT_TRUE(computed.computeFromSource());
    VectorSource growing({});
    PeakData recorded(&growing);
    recorded.reset();
    std::size_t at = 0;
    std::mt19937 generator(5);
    while (at < s.size())
    {
        // Pieces of 1 to 5000 samples, the last one cut to what is left. They end at arbitrary
        // places inside blocks, so unfinished blocks of the levels must carry over between calls.
        const std::size_t n = std::min<std::size_t>(1 + generator() % 5000, s.size() - at);
        recorded.append(s.data() + at, static_cast<int>(n));
        at += n;
    }
    EXPECT_EQ(recorded.getFrames(), static_cast<int32_t>(s.size()));
    expectSameLevels(recorded, computed);
}

TEST(PeakData, RangePeakIsExactForShortSelectionsAndRangeEnds)
{
    // The quiet noise lets the three planted samples decide the result. The last whole block ends
    // at 39 * 256 = 9984, so frame 9990 is in no level and has to be found in the audio.
    std::vector<float> s = noise(10000, 6, 0.1f);
    s[300] = 0.9f;   // inside block 1, not on a block edge
    s[9990] = -0.8f; // after the last whole block
    s[5000] = 0.7f;
    VectorSource source(s);
    PeakData data(&source);
    ASSERT_TRUE(data.computeFromSource());
    struct Case
    {
        int32_t start, end;
        const char* fault;
    };
    const Case cases[] = {
        {290, 310, "a selection inside one block"},
        {10, 301, "a range whose end cuts a block"},
        {300, 1500, "a range whose start cuts a block"},
        {9000, 10000, "frames after the last whole block"},
        {4990, 5010, "a short selection"},
        {0, 10000, "the whole file"},
        {301, 4999, "a peak just outside the range"},
        {-500, 20, "a range starting before the file"},
    };
    std::mt19937 generator(7);
    std::vector<Case> all(std::begin(cases), std::end(cases));
    for (int i = 0; i < 50; ++i)
    {
        // The end can lie up to 2999 frames behind the last one, so these ranges also test
        // clipping at the end of the file.
        const int32_t a = static_cast<int32_t>(generator() % 10000);
        all.push_back({a, a + 1 + static_cast<int32_t>(generator() % 3000), "random range"});
    }
    for (const Case& c : all)
    {
        float expected = 0.0f;
        // The reference clips the range to the file, as getPeakInRange must do for the range that
        // starts at -500.
        for (int32_t f = std::max(0, c.start); f < std::min<int32_t>(c.end, 10000); ++f)
            expected = std::max(expected, std::fabs(s[static_cast<std::size_t>(f)]));
        EXPECT_EQ(data.getPeakInRange({c.start, c.end}), expected) << c.fault << " [" << c.start << "," << c.end << ")";
    }
    // Empty and reversed ranges hold no frames and give exactly 0.
    EXPECT_EQ(data.getPeakInRange({500, 500}), 0.0f);
    EXPECT_EQ(data.getPeakInRange({600, 500}), 0.0f);

    float out = -1.0f;
    // Level 0 answers only where a whole block lies in the range. {290, 310} holds none, whereas
    // {256, 512} is exactly block 1 with the planted 0.9 at frame 300.
    EXPECT_FALSE(data.getAbsPeakInRange({290, 310}, out)) << "level 0 alone cannot answer inside one block";
    EXPECT_TRUE(data.getAbsPeakInRange({256, 512}, out));
    EXPECT_FLOAT_EQ(out, 0.9f);
}

TEST(PeakData, StereoRangePeakReadsEveryChannel)
{
    std::vector<float> s(4096 * 2, 0.1f);
    s[2 * 1000 + 1] = -0.6f; // right channel; the overview shows the left one
    VectorSource source(s, 2);
    PeakData data(&source);
    ASSERT_TRUE(data.computeFromSource());
    // Frame 1000 lies in block 3, frames 768 to 1023. The left channel is 0.1 throughout, so the
    // -0.6 on the right must not show up here.
    EXPECT_FLOAT_EQ(data.level(0).min[3], 0.1f) << "levels describe the displayed channel only";
    // The levels do not hold this 0.6, so an answer taken from them alone would be 0.1.
    EXPECT_FLOAT_EQ(data.getPeakInRange({0, 4096}), 0.6f);
    EXPECT_FLOAT_EQ(data.getPeakInRange({999, 1001}), 0.6f);
    EXPECT_EQ(data.getPeakInRange({5, 5}), 0.0f);
}

TEST(PeakData, CancellingStopsTheComputation)
{
    VectorSource source(noise(256 * 1000, 8));
    PeakData data(&source);
    CancellingListener listener;
    // The first progress report passes and the second one asks for the stop.
    listener.cancelAfter = 2;
    EXPECT_FALSE(data.computeFromSource(&listener));
    EXPECT_TRUE(data.level(1).empty()) << "levels 1 to 4 are not rebuilt";
}

TEST(PeakData, EditsPatchTheOverviewAsARecomputationWould)
{
    struct Case
    {
        const char* name;
        // newLength is the number of frames put in by a replace, and matters for that kind only.
        // For an insert, start and end span the new frames, so end - start of them are added.
        int32_t start, end, newLength;
        int kind; // 0 remove, 1 insert, 2 replace, 3 crop, 4 update
    };
    // Aligned edges are multiples of 256, so the level-0 blocks behind the edit only move, while
    // an unaligned edit changes what they contain. The coarser levels are not spared: removing 512
    // frames shifts the audio by half a block of 1024. The results stay longer than 65536 frames,
    // so the coarsest level is compared as well.
    const Case cases[] = {
        {"aligned remove", 512, 1024, 0, 0},      {"unaligned remove", 500, 1000, 0, 0},
        {"aligned insert", 1024, 2048, 0, 1},     {"unaligned insert", 700, 1900, 0, 1},
        {"aligned replace", 512, 1024, 1280, 2},  {"unaligned replace", 300, 900, 77, 2},
        {"aligned crop", 1024, 68864, 0, 3},      {"unaligned crop", 1000, 69001, 0, 3},
        {"update in place", 3000, 3100, 0, 4},
    };
    const std::vector<float> original = noise(65536 + 4096 + 100, 9);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        VectorSource source(original);
        PeakData patched(&source);
        ASSERT_TRUE(patched.computeFromSource());
        // A reference into the source, not a copy. The patching calls receive only ranges, so the
        // samples must be edited before them for patched to read the new audio.
        std::vector<float>& s = source.samples;
        const auto at = [&](int32_t f) { return s.begin() + f; };
        // Long enough for both uses: insert and update take end - start samples, replace takes
        // newLength, which is 1280 for a range of 512 in the aligned row.
        const std::vector<float> extra = noise(static_cast<std::size_t>(std::max(c.end - c.start, c.newLength)), 10);
        switch (c.kind)
        {
        case 0:
            s.erase(at(c.start), at(c.end));
            patched.removeRange({c.start, c.end});
            break;
        case 1:
            s.insert(at(c.start), extra.begin(), extra.begin() + (c.end - c.start));
            patched.insertRange({c.start, c.end});
            break;
        case 2:
            s.erase(at(c.start), at(c.end));
            s.insert(at(c.start), extra.begin(), extra.begin() + c.newLength);
            patched.replaceRange({c.start, c.end}, c.newLength);
            break;
        case 3:
            // The kept part is built as a new vector first, because a vector cannot be assigned
            // from iterators into itself.
            s = std::vector<float>(at(c.start), at(c.end));
            patched.cropToRange({c.start, c.end});
            break;
        default:
            std::copy(extra.begin(), extra.begin() + (c.end - c.start), at(c.start));
            patched.updateRange({c.start, c.end});
            break;
        }
        PeakData fresh(&source);
        ASSERT_TRUE(fresh.computeFromSource());
        expectSameLevels(patched, fresh);
        EXPECT_EQ(patched.getFrames(), static_cast<int32_t>(s.size()));
        // Only a lower bound is asked for: when an edit removes the loudest sample, the patched
        // peak may stay too high, but it must not fall below the true one.
        EXPECT_GE(patched.getPeak(), fresh.getPeak() - 1e-6f);
    }
}

TEST(PeakData, ColumnPeaksChooseTheLevelBelowTheColumnWidth)
{
    std::vector<float> s(65536 * 4, 0.0f);
    VectorSource source(s);
    PeakData data(&source);
    ASSERT_TRUE(data.computeFromSource());
    // Plant values straight into the levels to see which level a width uses.
    PeakLevel* levels = const_cast<PeakLevel*>(&data.level(0));
    for (int L = 0; L < PeakData::levelCount; ++L)
        std::fill(levels[L].max.begin(), levels[L].max.end(), 0.1f * static_cast<float>(L + 1));
    struct Case
    {
        int fpc;
        float expectedMax;
    };
    // The level used is the coarsest one whose decimation is smaller than the column width. At
    // 1024 frames that is still level 0 with 256, at 1025 it is level 1 with 1024, and at 65537 it
    // is level 4 with 65536.
    const Case cases[] = {{1024, 0.1f}, {1025, 0.2f}, {4096, 0.2f}, {4097, 0.3f}, {65536, 0.4f}, {65537, 0.5f}};
    for (const Case& c : cases)
    {
        std::vector<ColumnPeak> ring(4);
        data.fillColumnPeaks(c.fpc, {0, 2}, 0, ring, 0);
        EXPECT_FLOAT_EQ(ring[0].max, c.expectedMax) << "fpc " << c.fpc;
        EXPECT_EQ(ring[0].startFrame, 0);
        EXPECT_EQ(ring[0].endFrame, c.fpc);
    }
    std::vector<ColumnPeak> ring(3);
    // Frame 305 belongs to column 3, frames 300 to 399. The sample changes after the levels were
    // computed, and a column of 100 frames is narrower than a level-0 block, so the value has to
    // come from the audio.
    source.samples[3 * 100 + 5] = 0.5f;
    data.fillColumnPeaks(100, {2, 5}, 2, ring, 2);
    EXPECT_FLOAT_EQ(ring[0].max, 0.5f) << "column 3 sits in slot 3 - 2 + 2 - 3 = 0";
    EXPECT_NEAR(ring[0].peakDb, 20.0f * std::log10(0.5f), 1e-4);
    // Slot 2 holds column 2. Its samples are all zero, where a logarithm would give minus
    // infinity, so the level is held at -150 dB.
    EXPECT_FLOAT_EQ(ring[2].peakDb, -150.0f) << "silence";
}

TEST(PeakData, PeakFileRoundTripAndRefusals)
{
    QTemporaryDir dir;
    const std::vector<float> s = noise(65536 * 3 + 1000, 11);
    VectorSource source(s);
    PeakData data(&source);
    ASSERT_TRUE(data.computeFromSource());
    const QString good = dir.filePath("good.peak");
    ASSERT_TRUE(data.writeToFile(good));
    EXPECT_EQ(QFile(good).size(), PeakData::expectedFileSize(static_cast<int32_t>(s.size())));

    PeakData back(&source);
    ASSERT_TRUE(back.readFromFile(good));
    EXPECT_EQ(back.getFrames(), data.getFrames());
    EXPECT_EQ(back.getPeak(), data.getPeak());
    expectSameLevels(back, data);

    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // Takes the bytes by value, so each call patches its own copy of the good file. The first 28
    // bytes hold the frame count at 0, the peak at 4 and the five decimations from 8 on, each 4
    // bytes wide.
    const auto setInt = [](QByteArray b, int offset, int32_t value) {
        qToLittleEndian<qint32>(value, reinterpret_cast<uchar*>(b.data()) + offset);
        return b;
    };
    // Offset of level 3's count: header, then levels 0 to 2.
    const int32_t frames = static_cast<int32_t>(s.size());
    // A level is stored as a 4-byte count and three 4-byte floats per entry. For these 197608
    // frames the first levels have 771, 192 and 48 entries, which puts the count of level 3 at 28
    // + 9256 + 2308 + 580 = 12172.
    const int level3 = 28 + (4 + 12 * (frames / 256)) + (4 + 12 * (frames / 1024)) + (4 + 12 * (frames / 4096));
    float nan = std::nanf("");
    QByteArray nanPeak = bytes;
    // The peak follows the frame count, at offset 4. Comparisons with a NaN are false, so a plain
    // range check can let it through.
    std::memcpy(nanPeak.data() + 4, &nan, 4);
    struct Case
    {
        const char* fault;
        QByteArray content;
    };
    // Each row breaks one property of the good file. The counts are off in both directions because
    // they must match the frame count exactly, and the extra byte shows that the file size must
    // match too.
    const Case cases[] = {
        {"empty file", QByteArray()},
        {"garbage", QByteArray(100, '\x7f')},
        {"one byte too many", bytes + QByteArray(1, '\0')},
        {"cut short inside the level-3 arrays", bytes.left(level3 + 4 + 8)},
        {"cut inside the header", bytes.left(20)},
        {"zero decimation", setInt(bytes, 8, 0)},
        {"other decimation", setInt(bytes, 12, 2048)},
        {"count larger than the frames allow", setInt(bytes, level3, 1 << 30)},
        {"count smaller than the frames need", setInt(bytes, level3, frames / 16384 - 1)},
        {"frames differ from the audio", setInt(bytes, 0, frames - 256)},
        {"negative frames", setInt(bytes, 0, -1)},
        {"peak not a number", nanPeak},
    };
    for (const Case& c : cases)
    {
        const QString path = dir.filePath("bad.peak");
        QFile out(path);
        // The rows share one path, so the file is truncated to leave no tail of a longer row.
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(c.content);
        // Closed before reading, since buffered bytes might otherwise not be on disk yet.
        out.close();
        PeakData reader(&source);
        EXPECT_FALSE(reader.readFromFile(path)) << c.fault;
        // A refusal must leave the object empty, with no half-loaded levels or frame count.
        EXPECT_EQ(reader.getFrames(), 0) << c.fault;
        EXPECT_TRUE(reader.level(0).empty()) << c.fault;
    }
    PeakData missing(&source);
    EXPECT_FALSE(missing.readFromFile(dir.filePath("none.peak")));

    // A file of another audio whose header is self-consistent is accepted
    // without a source to compare with.
    PeakData unbound;
    ASSERT_TRUE(unbound.readFromFile(good));
    EXPECT_EQ(unbound.getFrames(), frames);
}

// The spectrum at the cursor: single and averaged spectra from a generated
// file, the incremental running sum, the result slots, and the peak search
// on generated spectra.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/DisplayBinMap.h"
#include "analysis/FrameRangeAccumulator.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/PitchFilterBase.h"
#include "analysis/PowerSpectrumRecord.h"
#include "analysis/FrequencyAnalyzer.h"
#include "analysis/SpectrumPeakFinder.h"
#include "analysis/Tartini3.h"
#include "foundation/NumericHelpers.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

#include <algorithm>
#include <cmath>
#include <vector>

namespace
{
// Several expected numbers below follow from this rate: a step of 44100 / 60 = 735 frames and an
// averaging length of 0.1 s = 4410 frames.
constexpr double spectrumDataRate = 44100.0;
constexpr int windowFrames = 1024;

// A file held in memory; frames outside it read as 0.
class VectorSource : public AnalysisSampleSource
{
public:
    explicit VectorSource(std::vector<float> samples) : data(std::move(samples)) {}
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            // Widened before adding, so that a start near the int32_t limits cannot overflow;
            // negative frames are then caught by the check below.
            const int64_t f = int64_t(start) + i;
            out[i] = (f >= 0 && f < int64_t(data.size())) ? data[size_t(f)] : 0.0f;
        }
    }
    int32_t length() const { return int32_t(data.size()); }
    std::vector<float> data;
};

// The amplitude is the tone's peak value, so 0.5 here is what the result's peakAmplitude is
// compared with.
std::vector<float> toneFile(int frames, double frequency, float amplitude)
{
    std::vector<float> s(size_t(frames), 0.0f);
    generateTestTone(s.data(), frames, spectrumDataRate, float(frequency), amplitude);
    return s;
}

// Catches infinities and NaN, which a logarithm of zero power or a normalisation by it would leave
// in the values.
bool allFinite(const std::vector<float>& v)
{
    return std::all_of(v.begin(), v.end(), [](float x) { return std::isfinite(x); });
}

// Holds the analyzer and the spectrum data that points to it. The analyzer is declared first and
// so outlives the data. Each test supplies its own source, which must live as long as the data is
// asked to compute.
class SpectrumDataTest : public ::testing::Test
{
protected:
    void SetUp() override { analyzer.init(windowFrames, windowFrames, 6, spectrumDataRate, 0.0); }
    // Passes no pitch stage, so results made through this helper report a pitch of 0. Calling it
    // again within a test starts over with another source.
    void init(VectorSource& source, bool normalize, double averagingSeconds = 0.1)
    {
        data.init(&source, &analyzer, nullptr, normalize, averagingSeconds, 0.5);
    }
    // Runs the whole path on one thread: compute fills the write slot, publish hands it over and
    // acquireLatest returns the newest one. The reference points into a slot that later rounds
    // fill again, so a test that needs the values for longer copies them.
    SpectrumResult& computeAndTake(int32_t frame, int32_t length, bool averaged)
    {
        data.compute(frame, length, averaged);
        data.publish();
        return data.acquireLatest();
    }
    FrequencyAnalyzer analyzer;
    FreqViewSpectrumData data;
};
} // namespace

TEST_F(SpectrumDataTest, SingleWindowShowsTheToneAndItsPeakAmplitude)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    const SpectrumResult& r = computeAndTake(22050, source.length(), false);
    EXPECT_TRUE(data.getWindowAnalyzer().hasResult());
    // The window ends at the cursor frame; it is not centred on it.
    EXPECT_EQ(r.frames, (FrameRange{22050 - windowFrames, 22050}));
    ASSERT_EQ(int(r.values.size()), analyzer.binCount);
    // 1000 Hz is 23.2 bin widths of 43.07 Hz, so the tone falls between two bins and the nearer
    // one must win.
    EXPECT_EQ(r.maximumIndex, analyzer.nearestBin(1000.0));
    EXPECT_EQ(r.maximum, r.values[size_t(r.maximumIndex)]);
    EXPECT_EQ(r.minimum, *std::min_element(r.values.begin(), r.values.end()));
    EXPECT_NEAR(r.peakAmplitude, 0.5, 1e-3);
    EXPECT_EQ(r.pitch, 0.0); // no pitch stage
}

TEST_F(SpectrumDataTest, FrameBeyondTheEndIsClampedAndEmptyFileGivesNoResult)
{
    VectorSource source(toneFile(5000, 1000.0, 0.5f));
    init(source, false);
    // Frame 100000 is moved back to the file's end at 5000, and the window is the last 1024 frames
    // before it.
    const SpectrumResult& r = computeAndTake(100000, source.length(), false);
    EXPECT_EQ(r.frames, (FrameRange{5000 - windowFrames, 5000}));

    // A file length of 0: no result, the write slot's values untouched.
    SpectrumWindowAnalyzer& w = data.getWindowAnalyzer();
    std::vector<float> sentinel(size_t(analyzer.binCount), 7.0f);
    // The output is redirected to a vector filled with 7, so that any write shows up even where
    // the analysis reports no result.
    w.setOutput(&sentinel);
    w.analyzeSingle(100, 0);
    EXPECT_FALSE(w.hasResult());
    EXPECT_TRUE(std::all_of(sentinel.begin(), sentinel.end(), [](float x) { return x == 7.0f; }));
    // The range alone looks valid; it is the file length of 0 that must stop it, and the window of
    // the result has to become empty too.
    w.analyzeRange(FrameRange{0, 5000}, 0, true);
    EXPECT_FALSE(w.hasResult());
    EXPECT_EQ(w.getWindowFrames(), FrameRange::empty);
}

TEST_F(SpectrumDataTest, NormalizeShiftsTheMaximumToZeroButLeavesSilenceAlone)
{
    VectorSource tone(toneFile(44100, 2000.0, 0.25f));
    init(tone, true);
    // With normalisation the loudest bin is moved to exactly 0 dB, both for the single window here
    // and for the average on the next line.
    EXPECT_EQ(computeAndTake(20000, tone.length(), false).maximum, 0.0f);
    EXPECT_EQ(computeAndTake(20000, tone.length(), true).maximum, 0.0f);

    VectorSource silence(std::vector<float>(44100, 0.0f));
    init(silence, true);
    const SpectrumResult& single = computeAndTake(20000, silence.length(), false);
    EXPECT_TRUE(allFinite(single.values));
    // Shifting the maximum to 0 would turn digital silence into a full-scale flat spectrum, so a
    // spectrum at the floor must not be shifted.
    EXPECT_LT(single.maximum, -150.0f) << "silence must stay at the floor";
    // Equal ends mean that every bin sits at the same floor value.
    EXPECT_EQ(single.minimum, single.maximum);
    const SpectrumResult& averaged = computeAndTake(20000, silence.length(), true);
    EXPECT_TRUE(allFinite(averaged.values));
    EXPECT_LT(averaged.maximum, -150.0f);
    EXPECT_EQ(averaged.peakAmplitude, 0.0);
}

TEST_F(SpectrumDataTest, ShortAveragingRangeFallsBackToTheSingleWindow)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    SpectrumWindowAnalyzer& w = data.getWindowAnalyzer();
    const int step = w.getStep();
    EXPECT_EQ(step, 735); // 44100 / 60
    // 500 frames cannot hold a 1024-frame window, so the analysis falls back to the one window
    // that ends at frame 20000. The accumulator's count of 0 below shows that no average was
    // started.
    w.analyzeRange(FrameRange{20000 - 500, 20000}, source.length(), false);
    EXPECT_TRUE(w.hasResult());
    EXPECT_EQ(w.getWindowFrames(), (FrameRange{20000 - windowFrames, 20000}));
    EXPECT_EQ(w.getAccumulator().columnCount, 0);
}

TEST_F(SpectrumDataTest, MovingTheAverageAnalysesOnlyTheWindowsThatChange)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    SpectrumWindowAnalyzer& w = data.getWindowAnalyzer();
    const int step = w.getStep();
    const int32_t frames = data.getAveragingFrames();
    EXPECT_EQ(frames, 4410);

    const SpectrumResult& first = computeAndTake(20000, source.length(), true);
    const int windows = w.getAccumulator().columnCount;
    // Windows of 1024 frames start every 735 frames. (4410 - 1024) / 735 is 4.6, so at least four
    // whole windows fit wherever the range falls on that grid.
    EXPECT_GE(windows, 4);
    // The frames reported are those the sum really covers, which need not be the full 4410
    // requested.
    EXPECT_EQ(first.frames, w.getAccumulator().summedColumns);
    EXPECT_EQ(first.maximumIndex, analyzer.nearestBin(1000.0));

    // One step forward: one window in, one out.
    int64_t before = w.getAnalysedWindows();
    // A move by exactly one step keeps the position on the grid and so the number of windows. The
    // window that leaves has to be analysed once more to be taken out of the sum, which makes two
    // analyses instead of a whole new average.
    computeAndTake(20000 + step, source.length(), true);
    EXPECT_EQ(w.getAnalysedWindows() - before, 2);
    EXPECT_EQ(w.getAccumulator().columnCount, windows);

    // The same range again: nothing analysed, the same spectrum published.
    const std::vector<float> published = data.currentSlot().values;
    before = w.getAnalysedWindows();
    const SpectrumResult& again = computeAndTake(20000 + step, source.length(), true);
    EXPECT_EQ(w.getAnalysedWindows(), before);
    EXPECT_EQ(again.values, published);

    // The running sum agrees with a fresh average of the same windows.
    for (int k = 2; k <= 6; ++k)
        computeAndTake(20000 + k * step, source.length(), true);
    // By now windows have been added to and taken out of this sum six times, so any error that
    // builds up over the moves would show here.
    const std::vector<float> running = data.currentSlot().values;
    const FrameRange summed = w.getAccumulator().summedColumns;
    // With false as the last argument the average is built from nothing and does not continue the
    // running sum. It covers the range of the last move above, which the next check confirms.
    w.analyzeRange(FrameRange{20000 + 6 * step - frames, 20000 + 6 * step}, source.length(), false);
    EXPECT_EQ(w.getAccumulator().summedColumns, summed);
    // analyzeRange was called on the window analyzer directly, so its result still has to be
    // published before it can be taken.
    data.publish();
    const std::vector<float>& fresh = data.acquireLatest().values;
    ASSERT_EQ(fresh.size(), running.size());
    for (size_t k = 0; k < fresh.size(); ++k)
        ASSERT_NEAR(fresh[k], running[k], 0.01f) << k;
}

TEST_F(SpectrumDataTest, CancelledAverageStartsOverOnTheNextRequest)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    SpectrumWindowAnalyzer& w = data.getWindowAnalyzer();
    int allowed = 3;
    // The callback answers false for 3, 2 and 1 and true from 0 on, so exactly three windows are
    // summed before the average stops.
    w.setCancel([&allowed]() { return allowed-- <= 0; });
    data.compute(20000, source.length(), true);
    EXPECT_EQ(w.getAccumulator().columnCount, 3);
    // The empty range marks the partial sum as unusable. If it kept its frames, the next request
    // would move on from a sum that lacks windows.
    EXPECT_EQ(w.getAccumulator().summedColumns, FrameRange::empty);

    w.setCancel(nullptr);
    data.compute(20000, source.length(), true);
    const int windows = w.getAccumulator().columnCount;
    EXPECT_GT(windows, 3);
    data.publish();
    const std::vector<float> resumed = data.acquireLatest().values;
    // A fresh average of the same range as reference. It adds the same windows in the same order
    // as the resumed one, so the values can be compared exactly, unlike a sum that was moved.
    w.analyzeRange(FrameRange{20000 - data.getAveragingFrames(), 20000}, source.length(), false);
    EXPECT_EQ(w.getAccumulator().columnCount, windows);
    data.publish();
    EXPECT_EQ(data.acquireLatest().values, resumed);
}

TEST_F(SpectrumDataTest, GuiGetsTheNewerOfTwoPublishedResults)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    data.compute(10000, source.length(), false);
    data.publish();
    // The second result is published before the first was taken, so the first is replaced and
    // never seen by the reader.
    data.compute(30000, source.length(), false);
    data.publish();
    EXPECT_TRUE(data.isResultReady());
    EXPECT_EQ(data.acquireLatest().frames.end, 30000);
    EXPECT_FALSE(data.isResultReady());
    // Nothing new: the same slot again.
    EXPECT_EQ(&data.acquireLatest(), &data.currentSlot());
    EXPECT_EQ(data.currentSlot().frames.end, 30000);
}

// The spectrum thread computes and publishes while the GUI thread takes the
// newest result: every result it sees is whole and newer than the last.
TEST_F(SpectrumDataTest, ResultsCrossThreadsWholeAndInOrder)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    // Looked up before the worker starts, because from then on the worker is using the analyzer.
    const int bin = analyzer.nearestBin(1000.0);
    // Set after the last publish, so the reader keeps polling for as long as new results can
    // appear.
    std::atomic<bool> done{false};
    std::thread worker([&]() {
        // The first frame is beyond 1024, so a full window fits before it, and the frames only
        // rise, which lets the reader check the order.
        for (int32_t frame = 2000; frame < 44100; frame += 97) {
            data.compute(frame, source.length(), false);
            data.publish();
        }
        done = true;
    });
    int32_t last = 0;
    // Failures are counted and checked after the join. A fatal assertion inside the loop would
    // return with the thread still joinable, and destroying such a thread ends the program.
    int failures = 0;
    while (!done) {
        const SpectrumResult& r = data.acquireLatest();
        // An end of 0 marks a slot that has not been filled yet; the reader may get here before
        // the first publish.
        if (r.frames.end != 0) {
            // Seeing the same result twice is normal when the reader is faster, so only a step
            // back counts. The two checks below would notice a slot read while it was half
            // written.
            failures += r.frames.end < last ? 1 : 0;
            failures += r.maximumIndex != bin ? 1 : 0;
            failures += int(r.values.size()) != analyzer.binCount ? 1 : 0;
            last = r.frames.end;
        }
    }
    worker.join();
    EXPECT_EQ(failures, 0);
    // The loop above can end before the last result was taken, so it is fetched once more after
    // the join. 42099 / 97 gives 434 whole steps, so the last frame is 2000 + 97 * 434 = 44098.
    EXPECT_EQ(data.acquireLatest().frames.end, 2000 + 97 * ((44100 - 2000 - 1) / 97));
}

TEST_F(SpectrumDataTest, ResultIsMappedForDisplayOnce)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 8000.0);
    axis.setPixelSize(300);
    // The map has to exist before a result can be mapped, and its output count decides the size of
    // displayValues.
    data.setupDisplay(300, axis, 0);
    SpectrumResult& r = computeAndTake(20000, source.length(), false);
    // Computing leaves the mapping undone; it happens when the taker of the result asks for it.
    EXPECT_FALSE(r.displayMapped);
    r.mapForDisplay(data.getBinMap());
    EXPECT_TRUE(r.displayMapped);
    EXPECT_FALSE(r.mappedForLogAxis);
    ASSERT_EQ(int(r.displayValues.size()), data.getBinMap().getOutputCount());
    const float* before = r.displayValues.data();
    r.mapForDisplay(data.getBinMap());
    // The second call finds the flag set, and the buffer keeps its address.
    EXPECT_EQ(r.displayValues.data(), before);
    // A new axis makes the mapped values stale, so the flag is cleared even on the slot that was
    // already taken.
    data.setFrequencyAxis(axis);
    EXPECT_FALSE(r.displayMapped);
}

TEST_F(SpectrumDataTest, PitchStageRunsOnTheCentredPartAndIsAveraged)
{
    // Replaces the 1024-point setup of the fixture, since the detector's 2048-frame window has to
    // fit inside the analysis window.
    analyzer.init(4096, 4096, 6, spectrumDataRate, 0.0);
    VectorSource source(toneFile(44100, 220.0, 0.5f));
    tartini::Tartini3 detector(2048, spectrumDataRate, 0.9);
    // 0.2 s are 8820 frames, room for at least six windows of 4096 frames at steps of 735, so the
    // second pitch below is an average of several.
    data.init(&source, &analyzer, &detector, false, 0.2, 0.5);
    ASSERT_EQ(data.getWindowAnalyzer().getPitchFilter(), &detector);
    const SpectrumResult& single = computeAndTake(20000, source.length(), false);
    EXPECT_NEAR(single.pitch, 220.0, 1.0);
    const SpectrumResult& averaged = computeAndTake(30000, source.length(), true);
    EXPECT_NEAR(averaged.pitch, 220.0, 1.0);

    // A detector whose window is longer than the analysis window is dropped.
    tartini::Tartini3 tooLong(8192, spectrumDataRate, 0.9);
    // 8192 frames do not fit into the 4096 of the analysis, so the spectrum is still computed but
    // its pitch stays 0.
    data.init(&source, &analyzer, &tooLong, false, 0.2, 0.5);
    EXPECT_EQ(data.getWindowAnalyzer().getPitchFilter(), nullptr);
    EXPECT_EQ(computeAndTake(20000, source.length(), false).pitch, 0.0);
}

namespace
{
// A pitch stage that answers the frequency of the loudest bin of the
// analyzer's spectrum record: it sees exactly what the harmonic choice of
// the real detector reads.
class LoudestBinPitch : public PitchFilterBase
{
public:
    void initFromSettings(int, const Options::AnalyzerData&) override {}
    void initWindow(int, double, double) override {}
    void setMinimumFrequency(double) override {}
    void setMinimumClarity(double) override {}
    void setSpectrum(const PowerSpectrumRecord* r) override { record = r; }
    // Shorter than the 4096-frame analysis window used in the test below, so the stage is not
    // dropped for its length.
    int windowSize() const override { return 2048; }
    bool process(const float*, double* pitchOut, float) override
    {
        *pitchOut = 0.0;
        // Bin 0 is skipped below, so at least two bins are needed for one to be left to choose
        // from.
        if (record == nullptr || record->power == nullptr || record->binCount < 2)
            return false;
        const float* p = record->power;
        // The search begins at bin 1 to keep the constant part out, but k still counts from bin 0,
        // as the conversion to Hz needs.
        const long k = std::max_element(p + 1, p + record->binCount) - p;
        *pitchOut = double(k) / record->binsPerHz;
        return true;
    }
    // Not owned: it points at the analyzer's own record, whose contents change with each spectrum
    // computed. A stale spectrum would therefore show directly in the pitch.
    const PowerSpectrumRecord* record = nullptr;
};
} // namespace

TEST(FrameRangeAccumulatorSpectrum, EachWindowIsJudgedByItsOwnBlocksSpectrum)
{
    // 440 Hz for the first half second, 880 Hz after it.
    std::vector<float> samples = toneFile(44100, 440.0, 0.5f);
    const std::vector<float> high = toneFile(22050, 880.0, 0.5f);
    std::copy(high.begin(), high.end(), samples.begin() + 22050);
    VectorSource source(samples);

    LoudestBinPitch detector;
    FrequencyAndPitchAnalyzer analyzer;
    analyzer.setPitchFilter(&detector);
    analyzer.init(4096, 4096, 6, spectrumDataRate, 0.0);
    // Confirms that the stage reads the analyzer's record itself; without that link the rest of
    // the test would prove nothing.
    ASSERT_EQ(detector.record, &analyzer.spectrumRecord());

    // The analyzer last saw a block of the first part, as after showing
    // the spectrum at a cursor there.
    std::vector<float> block(4096);
    source.readMonoFrames(block.data(), 5000, 4096);
    // Leaves a 440 Hz spectrum in the record. If the accumulator did not compute a new one for its
    // windows, the average below would come out near 440 and not 880.
    analyzer.computePowerSpectrum(block.data());

    // Every window of [30000, 40000) lies in the second part.
    FrameRangeAccumulator acc;
    acc.setup(&source, &analyzer, &detector, 735, 10000);
    acc.update(40000, 40000, false);
    ASSERT_TRUE(acc.hasValue());
    ASSERT_GT(acc.getWindowCount(), 5);
    // The stage can answer only bin frequencies, so the tolerance is one bin width: 44100 / 4096
    // is about 10.8 Hz.
    EXPECT_NEAR(acc.getResult(), 880.0, spectrumDataRate / 4096);

    // And back: a window of the first part reads its own spectrum again.
    double pitch = 0.0;
    // 15000 / 735 is 20 in whole numbers, which is frame 14700. That is far enough before the
    // change at 22050 for a 4096-frame block to hold the 440 Hz tone alone.
    ASSERT_TRUE(acc.pitchAt(15000 / 735, pitch));
    EXPECT_NEAR(pitch, 440.0, spectrumDataRate / 4096);
}

TEST_F(SpectrumDataTest, RepeatedAveragedRequestsReuseTheirBuffers)
{
    VectorSource source(toneFile(44100, 1000.0, 0.5f));
    init(source, false);
    SpectrumWindowAnalyzer& w = data.getWindowAnalyzer();
    // Two moves so that both per-window buffers have their size.
    computeAndTake(20000, source.length(), true);
    // Each of these requests is one step of 735 frames after the last, so the sum is moved and not
    // rebuilt.
    computeAndTake(20735, source.length(), true);
    computeAndTake(21470, source.length(), true);
    // The addresses are taken once the buffers have grown to their size. A later change of address
    // would mean that a request had allocated again.
    const double* sum = w.getAccumulator().sum.data();
    const double* pitch = w.getAccumulator().columnPitch.data();
    const double* spare = w.getAccumulator().pitchScratch.data();
    std::vector<const float*> slotData;
    for (int i = 0; i < 3; ++i)
        slotData.push_back(computeAndTake(21470 + (i + 1) * 735, source.length(), true).values.data());
    EXPECT_EQ(w.getAccumulator().sum.data(), sum);
    const double* nowPitch = w.getAccumulator().columnPitch.data();
    // A move may swap the pitch list with its scratch buffer, so either of the two old addresses
    // is right; a third one would be a new allocation.
    EXPECT_TRUE(nowPitch == pitch || nowPitch == spare);
    // Three more rounds meet the same three slots in the same order, even after a jump that is not
    // a whole number of steps.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(computeAndTake(25000 + i * 735, source.length(), true).values.data(), slotData[size_t(i)]);
}

// ---- Peak search on generated spectra ----

namespace
{
class PeakFinderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        points.setBins(spectrumDataRate, 1024); // 512 bins of 43.07 Hz
        axis.setScaleMode(0, false);
        axis.setRange(false, 0.0, 22050.0);
        axis.setPixelSize(100); // about 5 bins per pixel
        // Built after the axis is complete, because the map takes from it which pixel each of the
        // 512 bins is drawn at.
        map.build(100, 512, 44100, axis, 0);
        // A flat floor that the tests raise in places. The finder reads this vector through a
        // pointer, so later edits must keep its size and storage.
        values.assign(512, -100.0f);
    }
    // The bins drawn at the pixel of bin b.
    std::pair<int, int> groupOf(int b) const
    {
        // Walks outwards from b in both directions for as long as the pixel stays the same,
        // stopping at bins 0 and 511. Both ends returned are inclusive.
        const auto& px = map.getBinPixels();
        int first = b, last = b;
        while (first > 0 && px[size_t(first - 1)] == px[size_t(b)])
            --first;
        while (last + 1 < 512 && px[size_t(last + 1)] == px[size_t(b)])
            ++last;
        return {first, last};
    }
    FFTPointsBase points;
    LinLogConverter axis;
    DisplayBinMap map;
    std::vector<float> values;
};
} // namespace

TEST_F(PeakFinderTest, WithoutClimbTheLoudestBinOfThePixelIsTaken)
{
    const auto group = groupOf(100);
    ASSERT_GT(group.second, group.first);
    // Two raised bins in one pixel, the louder one second, so that neither the first raised bin
    // nor the bin asked for can pass as the answer.
    values[size_t(group.first + 2)] = -3.0f;
    values[size_t(group.first + 1)] = -3.5f;
    SpectrumPeakFinder finder(points, values.data());
    int pixel = 0;
    double frequency = points.binFrequencies[100];
    float value = 0;
    // The search starts from the frequency; pixel goes in as 0 and comes back as the pixel of bin
    // 100.
    ASSERT_TRUE(finder.findPeakNear(map, pixel, frequency, value, false));
    EXPECT_EQ(frequency, points.binFrequencies[size_t(group.first + 2)]);
    EXPECT_EQ(value, -3.0f);
    EXPECT_EQ(pixel, map.getBinPixels()[100]);

    // A flat spectrum gives the first bin of the pixel's group.
    std::fill(values.begin(), values.end(), -20.0f);
    frequency = points.binFrequencies[100];
    finder.findPeakNear(map, pixel, frequency, value, false);
    EXPECT_EQ(frequency, points.binFrequencies[size_t(group.first)]);
    EXPECT_EQ(value, -20.0f);
}

TEST_F(PeakFinderTest, ClimbingStaysOnAStrictMaximumAndFindsTheEndsOfAFlatSpectrum)
{
    for (int k = 0; k < 512; ++k)
        values[size_t(k)] = -float(std::abs(k - 200));
    SpectrumPeakFinder finder(points, values.data());
    int pixel = 0;
    double frequency = points.binFrequencies[200];
    float value = 0;
    // Both neighbours of bin 200 are lower, so even with climbing allowed the search does not
    // leave it.
    finder.findPeakNear(map, pixel, frequency, value, true);
    EXPECT_EQ(frequency, points.binFrequencies[200]);
    EXPECT_EQ(value, 0.0f);

    // Flat: the neighbouring peaks are the first and the last bin; equal
    // values choose the right one.
    std::fill(values.begin(), values.end(), -20.0f);
    frequency = points.binFrequencies[100];
    finder.findPeakNear(map, pixel, frequency, value, true);
    EXPECT_EQ(frequency, points.binFrequencies[511]);
}

TEST_F(PeakFinderTest, ClimbingChoosesTheHigherPeakOrTheNearerOneOnTheAxis)
{
    // Peaks at bin 100 (-10 dB) and bin 300 (-5 dB), a valley between.
    for (int k = 0; k < 512; ++k)
        values[size_t(k)] = std::max(-10.0f - 0.5f * float(std::abs(k - 100)), -5.0f - 0.5f * float(std::abs(k - 300)));
    // Bin 130 lies at -25 dB on the slope of the lower peak, 30 bins from it and 170 bins from the
    // higher one, so the two ways of choosing give different answers.
    const double start = points.binFrequencies[130];

    SpectrumPeakFinder plain(points, values.data());
    int pixel = 0;
    double frequency = start;
    float value = 0;
    // Without an axis the value decides: -5 dB at bin 300 beats -10 dB at bin 100, however far
    // away it is.
    plain.findPeakNear(map, pixel, frequency, value, true);
    EXPECT_EQ(frequency, points.binFrequencies[300]);
    EXPECT_EQ(value, -5.0f);

    SpectrumPeakFinder onAxis(points, values.data(), &axis);
    frequency = start;
    // With the axis the distance in pixels decides. One pixel covers 220.5 Hz, so bin 100 is about
    // 6 pixels away and bin 300 about 33.
    onAxis.findPeakNear(map, pixel, frequency, value, true);
    EXPECT_EQ(frequency, points.binFrequencies[100]);
    EXPECT_EQ(value, -10.0f);
    EXPECT_EQ(pixel, axis.valueToPixel(points.binFrequencies[100]));

    // A start that is not a number does not climb.
    values[130] = std::nanf("");
    // The whole pixel group is made NaN, since a single number left in it could still be found as
    // the loudest bin. The search then succeeds with the group's first bin.
    const auto group = groupOf(130);
    for (int k = group.first; k <= group.second; ++k)
        values[size_t(k)] = std::nanf("");
    frequency = start;
    EXPECT_TRUE(plain.findPeakNear(map, pixel, frequency, value, true));
    EXPECT_EQ(frequency, points.binFrequencies[size_t(group.first)]);
}

TEST_F(PeakFinderTest, NothingToSearch)
{
    FFTPointsBase none;
    SpectrumPeakFinder finder(none, nullptr);
    int pixel = 3;
    double frequency = 1000.0;
    float value = 1.0f;
    // With no bins the call fails and leaves its arguments as they were, so a caller can keep
    // showing the old position.
    EXPECT_FALSE(finder.findPeakNear(map, pixel, frequency, value, true));
    EXPECT_EQ(pixel, 3);
    EXPECT_EQ(frequency, 1000.0);
    double f = 1;
    float v = 1;
    // Bin 600 is past the 512 bins, which gives a frequency of 0 instead of a read beyond the
    // arrays.
    SpectrumPeakFinder(points, values.data()).peakAtBin(600, f, v);
    EXPECT_EQ(f, 0.0);
    SpectrumPeakFinder(points, values.data()).peakAtBin(10, f, v);
    EXPECT_EQ(f, points.binFrequencies[10]);
    EXPECT_EQ(v, -100.0f);
}

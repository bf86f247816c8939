// The spectrogram column exchange: slot hand-over between worker and GUI
// (also from two threads), generations, block placement when scrolling and
// the pitch history.
#include "analysis/SpectrogramColumnExchange.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <thread>

namespace
{
LinLogConverter linearAxis(int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 10000.0);
    axis.setPixelSize(pixels);
    return axis;
}

SpectrogramColumnExchange::Geometry geometry(int places)
{
    SpectrogramColumnExchange::Geometry g;
    g.columnPlaces = places;
    g.axisPixels = 200;
    g.binCount = 512;
    g.sampleRate = 44100;
    return g;
}

// Puts columns [a, b) into the slot, each filled with its column number.
void writeColumns(SpectrogramColumnExchange& exchange, ColumnSlot& slot, int a, int b, bool appendAtEnd)
{
    exchange.allocate(slot, FrameRange{a, b}, appendAtEnd);
    for (int c = a; c < b; ++c) {
        float* column = exchange.columnAddress(slot, c);
        ASSERT_NE(column, nullptr) << c;
        for (int k = 0; k < slot.binMap.getOutputCount(); ++k)
            column[k] = static_cast<float>(c);
    }
}

class ExchangeTest : public ::testing::Test
{
protected:
    void SetUp() override { exchange.setup(geometry(300), linearAxis(200), 0, true, false); }
    SpectrogramColumnExchange exchange;
};
} // namespace

TEST_F(ExchangeTest, SetupBuildsEverySlotForTheGeometry)
{
    ColumnSlot& slot = exchange.getWriteSlot();
    EXPECT_GT(slot.binMap.getOutputCount(), 0);
    EXPECT_EQ(slot.valueRingSize, 300);
    EXPECT_EQ(slot.values.size(), 300u);
    EXPECT_FALSE(slot.hasData());
    EXPECT_EQ(exchange.readHistory().pitch.size(), 300u);
    EXPECT_EQ(exchange.readHistory().vibrato, nullptr);
    int w = 0, y = 0, r = 0;
    exchange.indices(w, y, r);
    EXPECT_EQ(w, 0);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(r, 2);
}

TEST_F(ExchangeTest, SecondPostBeforeTheGuiTakesKeepsTheWriteSlotAndReportsWaiting)
{
    ColumnSlot& first = exchange.getWriteSlot();
    writeColumns(exchange, first, 0, 10, true);
    EXPECT_FALSE(exchange.post()); // moved to ready
    ColumnSlot& second = exchange.getWriteSlot();
    EXPECT_NE(&second, &first);
    writeColumns(exchange, second, 10, 20, true);
    EXPECT_TRUE(exchange.post()); // ready still full: kept, columns waiting
    EXPECT_EQ(&exchange.getWriteSlot(), &second);

    // An empty write slot does not report waiting.
    SpectrogramColumnExchange other;
    other.setup(geometry(300), linearAxis(200), 0, false, false);
    writeColumns(other, other.getWriteSlot(), 0, 5, true);
    EXPECT_FALSE(other.post());
    EXPECT_FALSE(other.post());
}

TEST_F(ExchangeTest, AcquireTakesTheReadySlotAndKeepsAReadSlotThatStillHasData)
{
    ColumnSlot& written = exchange.getWriteSlot();
    writeColumns(exchange, written, 0, 10, true);
    exchange.post();
    ColumnSlot& read = exchange.acquireRead();
    EXPECT_EQ(&read, &written);
    EXPECT_EQ(*exchange.columnAddress(read, 7), 7.0f);

    // Another batch becomes ready; the read slot still has data, so the
    // same slot is returned again.
    ColumnSlot& next = exchange.getWriteSlot();
    writeColumns(exchange, next, 10, 12, true);
    exchange.post();
    EXPECT_EQ(&exchange.acquireRead(), &written);

    // Releasing finds the waiting batch and hands it over.
    EXPECT_TRUE(exchange.releaseRead());
    EXPECT_FALSE(written.hasData());
    ColumnSlot& now = exchange.acquireRead();
    EXPECT_EQ(&now, &next);
    EXPECT_FALSE(exchange.releaseRead());
    EXPECT_FALSE(exchange.acquireRead().hasData());
}

TEST_F(ExchangeTest, FrequencyAxisChangeRebuildsTheWriteSlotLazily)
{
    ColumnSlot& slot = exchange.getWriteSlot();
    writeColumns(exchange, slot, 0, 4, true);
    const int before = slot.binMap.getOutputCount();
    const int generation = exchange.getGeneration();
    exchange.setFrequencyAxis(linearAxis(200)); // same pixels, new range below
    LinLogConverter narrow = linearAxis(200);
    narrow.setRange(false, 0.0, 2000.0);
    exchange.setFrequencyAxis(narrow);
    EXPECT_EQ(exchange.getGeneration(), generation + 2);
    EXPECT_EQ(slot.blockCount, 1); // untouched until fetched again
    ColumnSlot& rebuilt = exchange.getWriteSlot();
    EXPECT_EQ(&rebuilt, &slot);
    EXPECT_EQ(rebuilt.blockCount, 0);
    EXPECT_EQ(rebuilt.appliedGeneration, exchange.getGeneration());
    EXPECT_NE(rebuilt.binMap.getOutputCount(), before);
    writeColumns(exchange, rebuilt, 0, 2, true);
    EXPECT_EQ(rebuilt.blocks[0].stride, rebuilt.binMap.getOutputCount());
}

TEST_F(ExchangeTest, AppendingContinuesTheBlockThatEndsThere)
{
    ColumnSlot& slot = exchange.getWriteSlot();
    writeColumns(exchange, slot, 100, 110, true);
    writeColumns(exchange, slot, 110, 115, true);
    EXPECT_EQ(slot.blockCount, 1);
    EXPECT_EQ(slot.blocks[0].start, 100);
    EXPECT_EQ(slot.blocks[0].end, 115);
    for (int c = 100; c < 115; ++c)
        EXPECT_EQ(*exchange.columnAddress(slot, c), float(c));
    EXPECT_EQ(exchange.columnAddress(slot, 99), nullptr);
    EXPECT_EQ(exchange.columnAddress(slot, 115), nullptr);
}

TEST_F(ExchangeTest, ScrollingLeftPlacesColumnsInFrontOfTheExistingBlock)
{
    ColumnSlot& slot = exchange.getWriteSlot();
    // Columns scrolled in from the left get a block with room in front.
    writeColumns(exchange, slot, 100, 110, false);
    ASSERT_EQ(slot.blockCount, 1);
    EXPECT_EQ(slot.blocks[0].capacity, 128);
    EXPECT_EQ(slot.blocks[0].offset, 118);
    const float* before = exchange.columnAddress(slot, 105);

    writeColumns(exchange, slot, 97, 100, false);
    ASSERT_EQ(slot.blockCount, 1);
    EXPECT_EQ(slot.blocks[0].start, 97);
    EXPECT_EQ(slot.blocks[0].offset, 115);
    EXPECT_EQ(exchange.columnAddress(slot, 105), before) << "existing columns must not move";
    for (int c = 97; c < 110; ++c)
        EXPECT_EQ(*exchange.columnAddress(slot, c), float(c));

    // More than the room in front spills into another block.
    writeColumns(exchange, slot, -100, 97, false);
    EXPECT_EQ(slot.blockCount, 2);
    for (int c = -100; c < 110; ++c)
        ASSERT_EQ(*exchange.columnAddress(slot, c), float(c)) << c;
}

TEST_F(ExchangeTest, TrimmingCutsBlocksToTheVisibleColumns)
{
    ColumnSlot& slot = exchange.getWriteSlot();
    writeColumns(exchange, slot, 0, 50, true);
    writeColumns(exchange, slot, 200, 220, true);
    ASSERT_EQ(slot.blockCount, 2);
    exchange.trimBlocks(slot, FrameRange{10, 100});
    EXPECT_EQ(slot.visibleColumns, (FrameRange{10, 100}));
    EXPECT_EQ(slot.blocks[0].start, 10);
    EXPECT_EQ(slot.blocks[0].offset, 10);
    EXPECT_TRUE(slot.blocks[1].isEmpty());
    for (int c = 10; c < 50; ++c)
        EXPECT_EQ(*exchange.columnAddress(slot, c), float(c));
    EXPECT_EQ(exchange.columnAddress(slot, 5), nullptr);
    EXPECT_EQ(exchange.columnAddress(slot, 205), nullptr);

    // The emptied block is reused before a new one is made.
    writeColumns(exchange, slot, 300, 310, true);
    EXPECT_EQ(slot.blockCount, 2);
}

TEST_F(ExchangeTest, HistoryStartsAtTheRingOffsetAndRaisesZeroPitch)
{
    ColumnSlot& slot = exchange.getWriteSlot();
    writeColumns(exchange, slot, 0, 300, true);
    exchange.trimBlocks(slot, FrameRange{0, 300});
    slot.ringSize = 300;
    slot.ringOffset = 5;
    // Ring place p holds the value of the column shown at time position
    // (p - 5) mod 300; make every value name its ring place.
    for (int p = 0; p < 300; ++p)
        slot.values[p] = 100.0 + p;
    slot.values[7] = 0.0;
    exchange.updateHistory(slot);
    ASSERT_FALSE(exchange.post());
    exchange.acquireRead();
    const PitchHistory& h = exchange.readHistory();
    ASSERT_EQ(h.pitch.size(), 300u);
    EXPECT_EQ(h.pitch[0], 105.0);
    EXPECT_EQ(h.pitch[294], 399.0);
    EXPECT_EQ(h.pitch[295], 100.0);
    EXPECT_EQ(h.pitch[2], 0.0);
    EXPECT_EQ(h.pitchFloat[2], 0.1f);
    EXPECT_NEAR(h.centSteps[2], std::fabs(1731.234 * std::log(0.1 / 106.0)), 0.01);
    EXPECT_NEAR(h.centSteps[3], std::fabs(1731.234 * std::log(108.0 / 0.1)), 0.01);
    EXPECT_NEAR(h.centSteps[1], 1731.234 * std::log(106.0 / 105.0), 1e-3);
}

// A scroll computes only the columns that came into view; the pitch of the
// columns that stayed is kept at their ring places, and the places of
// columns past the file's end have none (not the pitch of the columns that
// left the view).
TEST_F(ExchangeTest, AfterAScrollTheHistoryKeepsThePitchOfTheColumnsThatStayed)
{
    constexpr int places = 300;
    const auto pitchOf = [](int column) { return 100.0 + column; };
    // A full pass over columns 0 ... 299, taken by the GUI.
    const auto fullPass = [&] {
        ColumnSlot& full = exchange.getWriteSlot();
        writeColumns(exchange, full, 0, places, true);
        exchange.trimBlocks(full, FrameRange{0, places});
        full.ringSize = places;
        full.ringOffset = 0;
        full.fullRefresh = true;
        for (int c = 0; c < places; ++c)
            full.values[c] = pitchOf(c);
        exchange.updateHistory(full);
        exchange.post();
        exchange.acquireRead();
        exchange.releaseRead();
    };

    struct Case
    {
        const char* what;
        int fileEnd;   // columns of the file
    };
    for (const Case& c : {Case{"within the file", 400}, Case{"past the file's end", 305}}) {
        SCOPED_TRACE(c.what);
        fullPass();
        // Scrolled right by 10 columns: the ring turns by 10, and only the
        // columns that came into view (and lie in the file) are computed.
        ColumnSlot& slot = exchange.getWriteSlot();
        const FrameRange visible{10, std::min(c.fileEnd, places + 10)};
        slot.ringSize = places;
        slot.ringOffset = 10;
        slot.fullRefresh = false;
        if (visible.end > places)
            writeColumns(exchange, slot, places, visible.end, true);
        exchange.trimBlocks(slot, visible);
        for (int column = places; column < visible.end; ++column)
            slot.values[(column - 10 + 10) % places] = pitchOf(column);
        exchange.updateHistory(slot);
        exchange.post();
        exchange.acquireRead();
        const PitchHistory& h = exchange.readHistory();
        ASSERT_EQ(h.pitch.size(), size_t(places));
        EXPECT_EQ(h.pitch[0], pitchOf(10)) << "the first column that stayed";
        EXPECT_EQ(h.pitch[289], pitchOf(299)) << "the last column that stayed";
        for (int i = 290; i < places; ++i)
            EXPECT_EQ(h.pitch[size_t(i)], 10 + i < c.fileEnd ? pitchOf(10 + i) : 0.0) << "column " << 10 + i;
        exchange.releaseRead();
    }
}

TEST_F(ExchangeTest, HistoryFollowsItsSlotAndVibratoObjectsExistOnlyWhenAsked)
{
    exchange.setup(geometry(10), linearAxis(200), 0, true, true);
    for (int i = 0; i < 3; ++i) {
        exchange.acquireRead();
        EXPECT_NE(exchange.readHistory().vibrato, nullptr);
    }
    EXPECT_TRUE(exchange.isVibratoEnabled());
    exchange.setup(geometry(10), linearAxis(200), 0, false, true);
    EXPECT_FALSE(exchange.isVibratoEnabled());
    EXPECT_TRUE(exchange.readHistory().pitch.empty());
    EXPECT_EQ(exchange.readHistory().vibrato, nullptr);
}

// With vibrato enabled every history the worker writes is analysed at the
// slot's column rate (sample rate / frames per column): a 5.5 Hz vibrato of
// +-50 cents at 100 columns per second yields cycles about 1/11 s apart, a
// steady pitch none, and the settings given to the exchange apply.
TEST_F(ExchangeTest, VibratoCyclesAreMeasuredFromEachNewHistory)
{
    constexpr int places = 300;
    exchange.setup(geometry(places), linearAxis(200), 0, true, true);
    const auto pass = [&](double extentCents, int framesPerColumn) {
        ColumnSlot& slot = exchange.getWriteSlot();
        writeColumns(exchange, slot, 0, places, true);
        exchange.trimBlocks(slot, FrameRange{0, places});
        slot.ringSize = places;
        slot.ringOffset = 0;
        slot.framesPerColumn = framesPerColumn;
        for (int c = 0; c < places; ++c)
            slot.values[c] = 220.0 * std::pow(2.0, extentCents / 1200.0 * std::sin(2 * M_PI * 5.5 * c / 100.0));
        exchange.updateHistory(slot);
        exchange.post();
        exchange.acquireRead();
        const VibratoAnalysis* analysis = exchange.readHistory().vibrato.get();
        exchange.releaseRead();
        return analysis;
    };

    const VibratoAnalysis* vibrato = pass(50.0, 441);
    ASSERT_NE(vibrato, nullptr);
    EXPECT_DOUBLE_EQ(vibrato->getColumnsPerSecond(), 100.0);
    ASSERT_GE(vibrato->getCycleTimes().size(), 10u);
    for (double rate : vibrato->getCycleRates()) {
        if (rate > 0.0) {
            EXPECT_NEAR(rate, 5.5, 0.3);
        }
    }
    for (double cents : vibrato->getExtents()) {
        if (cents > 0.0) {
            EXPECT_NEAR(cents, 100.0, 10.0);
        }
    }

    vibrato = pass(0.0, 441);
    ASSERT_NE(vibrato, nullptr);
    EXPECT_TRUE(vibrato->getCycleTimes().empty()) << "a steady pitch has no cycles";

    // An excursion below the threshold given to the exchange ends every run.
    exchange.setVibratoSettings(0.2, 80.0, false);
    vibrato = pass(50.0, 441);
    ASSERT_NE(vibrato, nullptr);
    EXPECT_DOUBLE_EQ(vibrato->getPeakThreshold(), 80.0);
    EXPECT_TRUE(vibrato->getCycleTimes().empty());

    // Without a column rate there is nothing to measure.
    exchange.setVibratoSettings(0.2, 10.0, false);
    vibrato = pass(50.0, 0);
    ASSERT_NE(vibrato, nullptr);
    EXPECT_TRUE(vibrato->getCycleTimes().empty());
}

// The worker writes numbered batches and posts them; the GUI acquires and
// releases. Every batch the GUI sees is whole (all its columns carry its
// number) and batch numbers never go backwards.
TEST(SpectrogramColumnExchangeThreads, BatchesArriveWholeAndInOrder)
{
    SpectrogramColumnExchange exchange;
    exchange.setup(geometry(64), linearAxis(200), 0, true, false);
    constexpr int batches = 3000;
    std::atomic<bool> done{false};
    std::atomic<int> failures{0};

    std::thread worker([&]() {
        for (int n = 1; n <= batches; ++n) {
            ColumnSlot& slot = exchange.getWriteSlot();
            const int start = slot.blockCount > 0 ? slot.blocks[0].end : 0;
            exchange.allocate(slot, FrameRange{start, start + 4}, true);
            for (int c = start; c < start + 4; ++c) {
                float* column = exchange.columnAddress(slot, c);
                if (!column) {
                    ++failures;
                    continue;
                }
                column[0] = float(n);
            }
            // The whole slot carries the newest batch number.
            for (int c = slot.blocks[0].start; c < slot.blocks[0].end; ++c)
                exchange.columnAddress(slot, c)[0] = float(n);
            slot.values[0] = n;
            exchange.updateHistory(slot);
            exchange.post();
        }
        // The last batch may still wait in the write slot: keep offering it,
        // as the update thread polls.
        while (exchange.post())
            std::this_thread::yield();
        done = true;
    });

    int last = 0;
    int seen = 0;
    while (!done || exchange.acquireRead().hasData()) {
        ColumnSlot& slot = exchange.acquireRead();
        if (slot.hasData()) {
            const float n = exchange.columnAddress(slot, slot.blocks[0].start)[0];
            for (int c = slot.blocks[0].start; c < slot.blocks[0].end; ++c)
                if (exchange.columnAddress(slot, c)[0] != n)
                    ++failures;
            if (n < last)
                ++failures;
            last = int(n);
            ++seen;
        }
        exchange.releaseRead();
    }
    worker.join();
    EXPECT_EQ(failures.load(), 0);
    EXPECT_GT(seen, 0);
    EXPECT_EQ(last, batches);
}

// The input latency trace: the onset search in device blocks, and the
// lines it logs for one onset on its way from the recorder's callback to
// the frame tick, the analysis passes, the spectrogram view's deliveries and
// drawings and the swapped frames.
#include "audio/InputLatencyTrace.h"

#include "foundation/Log.h"
#include "../LogCapture.h"

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{
// The trace's lines, without stamps and tags.
QStringList traceLines(const LogCapture& log)
{
    QStringList result;
    for (const QString& line : log.lines())
    {
        const int at = line.indexOf(QLatin1String("input latency trace: "));
        if (at >= 0)
            result << line.mid(at).trimmed();
    }
    return result;
}

// The trace is one per process: each test leaves it off.
struct TraceOn
{
    TraceOn() { InputLatencyTrace::instance().setEnabled(true); }
    ~TraceOn() { InputLatencyTrace::instance().setEnabled(false); }
};

std::vector<int16_t> quietBlock(int frames, int channels = 1)
{
    return std::vector<int16_t>(static_cast<std::size_t>(frames * channels), 0);
}

TEST(InputLatencyTrace, FindsTheFirstLoudFrameInEverySampleLayout)
{
    // 16-bit: half of full scale is 16384.
    std::vector<int16_t> mono = quietBlock(8);
    mono[5] = 16384;
    mono[6] = 32767;
    EXPECT_EQ(InputLatencyTrace::loudFrame(mono.data(), 8, 1, false), 5);
    mono[5] = 16383;
    EXPECT_EQ(InputLatencyTrace::loudFrame(mono.data(), 8, 1, false), 6);
    std::vector<int16_t> negative = quietBlock(8);
    negative[2] = -16384;
    EXPECT_EQ(InputLatencyTrace::loudFrame(negative.data(), 8, 1, false), 2);
    // Stereo: a loud right channel counts, and the frame is its pair's.
    std::vector<int16_t> stereo = quietBlock(8, 2);
    stereo[7] = -20000;
    EXPECT_EQ(InputLatencyTrace::loudFrame(stereo.data(), 8, 2, false), 3);
    const std::vector<float> floats = {0.1f, -0.49f, 0.2f, -0.5f, 0.9f};
    EXPECT_EQ(InputLatencyTrace::loudFrame(floats.data(), 5, 1, true), 3);
    const std::vector<float> quietFloats = {0.1f, -0.49f, 0.2f, 0.4999f};
    EXPECT_EQ(InputLatencyTrace::loudFrame(quietFloats.data(), 4, 1, true), -1);
    EXPECT_EQ(InputLatencyTrace::loudFrame(quietBlock(16).data(), 16, 1, false), -1);
}

TEST(InputLatencyTrace, LogsAnOnsetWhenTheTickReadsItAndThePassesWhoseWindowHoldsIt)
{
    LogCapture log;
    TraceOn on;
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    // A take that starts at file frame 1000, mono 16-bit at 44.1 kHz.
    trace.begin(1000, 1, false, 44100);
    const std::vector<int16_t> quiet = quietBlock(256);
    std::vector<int16_t> loud = quietBlock(256);
    loud[10] = 30000;
    trace.blockArrived(quiet.data(), 512, 100);
    trace.blockArrived(loud.data(), 512, 200);
    // A pass before the tick took the onset, and one whose window ends at
    // the onset itself, do not hold it.
    trace.columnsComputed(1266, 3680, 250);
    // The tick has not read up to the onset (take frame 266) yet.
    trace.inputRead(266, 300);
    EXPECT_TRUE(traceLines(log).isEmpty());
    trace.inputRead(512, 400);
    trace.inputRead(768, 450); // read again: logged once
    // A frame before any pass held the onset cannot show it.
    trace.frameSwapped(480);
    trace.columnsComputed(1300, 3680, 500);
    trace.frameSwapped(520);
    // A window that starts after the onset no longer holds it.
    trace.columnsComputed(1266 + 3681, 3680, 600);
    const QStringList lines = traceLines(log);
    ASSERT_EQ(lines.size(), 3) << lines.join('\n').toStdString();
    EXPECT_EQ(lines[0], "input latency trace: onset at take frame 266 (file frame 1266) arrived 200 ns, read by the "
                        "frame tick 400 ns");
    EXPECT_EQ(lines[1], "input latency trace: pass for file frame 1266 done 500 ns, newest window ends 34 frames "
                        "after it (window 3680 frames)");
    EXPECT_EQ(lines[2], "input latency trace: frame for file frame 1266 swapped 520 ns");
}

TEST(InputLatencyTrace, LogsTheFrameLoopsStepsOnlyOnceTheOnsetIsReadOrAPassHeldIt)
{
    LogCapture log;
    TraceOn on;
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    trace.begin(0, 1, false, 44100);
    std::vector<int16_t> loud = quietBlock(256);
    loud[0] = 30000;
    const std::vector<int16_t> quiet = quietBlock(256);
    trace.blockArrived(loud.data(), 512, 10);
    // Before the tick read the onset no tick counts; before a pass held it
    // no delivery or drawing of the spectrogram can show it.
    trace.tickEnded(15);
    trace.inputRead(256, 20);
    trace.tickEnded(25);
    trace.columnsDelivered(26);
    trace.spectrogramDrawn(27);
    trace.columnsComputed(100, 3680, 30);
    trace.columnsDelivered(31);
    trace.spectrogramDrawn(33);
    // A tenth of a second past the onset the tick no longer follows it.
    for (int i = 1; i < 19; ++i)
        trace.blockArrived(quiet.data(), 512, 40);
    trace.inputRead(19 * 256, 50);
    trace.tickEnded(55);
    const QStringList lines = traceLines(log);
    ASSERT_EQ(lines.size(), 5) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("input latency trace: onset at take frame 0"));
    const QStringList steps = {lines[1], lines[3], lines[4]};
    EXPECT_EQ(steps, QStringList({"input latency trace: tick for file frame 0 ended 25 ns",
                                  "input latency trace: columns delivered for file frame 0 at 31 ns",
                                  "input latency trace: spectrogram drawn for file frame 0 at 33 ns"}));
    EXPECT_TRUE(lines[2].startsWith("input latency trace: pass for file frame 0 done 30 ns"));
}

TEST(InputLatencyTrace, LooksForTheNextOnsetOnlyAfterTheLastOneWasReadAndHasPassed)
{
    LogCapture log;
    TraceOn on;
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    trace.begin(0, 1, false, 44100);
    std::vector<int16_t> loud = quietBlock(256);
    loud[0] = 30000;
    const std::vector<int16_t> quiet = quietBlock(256);
    trace.blockArrived(loud.data(), 512, 10);   // onset at frame 0
    trace.blockArrived(loud.data(), 512, 20);   // the same sound going on
    trace.inputRead(512, 30);
    // Not yet a tenth of a second past the onset: still the first one.
    for (int i = 2; i < 17; ++i)
        trace.blockArrived(quiet.data(), 512, 40);
    trace.inputRead(17 * 256, 50); // 4352 frames < 4410
    trace.blockArrived(loud.data(), 512, 60); // frame 4352
    trace.inputRead(18 * 256, 70);            // past the tenth: armed again
    trace.blockArrived(loud.data(), 512, 80); // frame 4608: the next onset
    trace.inputRead(19 * 256, 90);
    const QStringList lines = traceLines(log);
    ASSERT_EQ(lines.size(), 2) << lines.join('\n').toStdString();
    EXPECT_TRUE(lines[0].startsWith("input latency trace: onset at take frame 0 (file frame 0) arrived 10 ns"));
    EXPECT_TRUE(lines[1].startsWith("input latency trace: onset at take frame 4608 (file frame 4608) arrived 80 ns, "
                                    "read by the frame tick 90 ns"));
}

TEST(InputLatencyTrace, OffItNeitherSearchesNorLogs)
{
    LogCapture log;
    InputLatencyTrace& trace = InputLatencyTrace::instance();
    trace.setEnabled(false);
    trace.begin(0, 1, false, 44100);
    std::vector<int16_t> loud = quietBlock(256);
    loud[3] = 30000;
    trace.blockArrived(loud.data(), 512, 10);
    trace.inputRead(256, 20);
    trace.columnsComputed(100, 3680, 30);
    trace.frameSwapped(40);
    trace.tickEnded(50);
    trace.columnsDelivered(60);
    trace.spectrogramDrawn(70);
    EXPECT_TRUE(traceLines(log).isEmpty());
}
} // namespace

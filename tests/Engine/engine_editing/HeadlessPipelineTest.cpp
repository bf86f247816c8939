// The engine over a generated file with its update threads running: after
// opening, scrolling and zooming through the engine, the view's spectrogram
// thread computes the columns of the visible range and the spectrum thread
// delivers spectra.
#include "SessionFixture.h"

#include "engine/FreqViewRangeThreadListener.h"
#include "engine/SpectrumUpdateListener.h"
#include "engine/TimeRulerEventManager.h"

#include <mutex>
#include <vector>

using editing_test::SessionTest;

namespace
{
class ThreadResults : public FreqViewRangeThreadListener, public SpectrumUpdateListener
{
public:
    void columnsComputed(const FrameRange& frames) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        columns.push_back(frames);
    }
    void spectrumComputed() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++spectra;
    }
    bool hasColumns(const FrameRange& frames)
    {
        std::lock_guard<std::mutex> lock(mutex);
        return !columns.empty() && columns.back() == frames;
    }
    int spectrumCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return spectra;
    }

private:
    std::mutex mutex;
    std::vector<FrameRange> columns;
    int spectra = 0;
};
} // namespace

TEST_F(SessionTest, ScrollingAndZoomingBringColumnsAndSpectraOfTheVisibleRange)
{
    TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
    manager.setSynchronous(false);
    ThreadResults results;
    manager.addFreqViewRangeThreadListener(&results);
    manager.addSpectrumUpdateListener(&results);
    manager.setSpectrogramViewRegistered(true);
    manager.setSpectrumViewRegistered(true);

    // The first pass after the views registered: the whole visible range.
    input().invalidate(0);
    h->engine.updateViews();
    ASSERT_TRUE(spinUntil([&] { return results.hasColumns(visibleFrames()) && results.spectrumCount() >= 1; }));
    const FrameRange first = visibleFrames();
    EXPECT_EQ(first.start, 0);

    // A page to the right, animated to its end on the test's clock.
    const int spectraBefore = results.spectrumCount();
    h->engine.pageRight();
    while (tickAt(clockNs / 1e9 + 0.1))
    {
    }
    const FrameRange paged = visibleFrames();
    EXPECT_GT(paged.start, first.start);
    ASSERT_TRUE(spinUntil([&] { return results.hasColumns(paged) && results.spectrumCount() > spectraBefore; }));

    // The wheel scrolls back a little.
    h->engine.scrollTimeByWheel(120);
    const FrameRange wheeled = visibleFrames();
    EXPECT_LT(wheeled.start, paged.start);
    ASSERT_TRUE(spinUntil([&] { return results.hasColumns(wheeled); }));

    // Zooming in around the cursor: narrower columns, new ones computed.
    const int fpc = input().framesPerColumn;
    h->engine.zoomIn(wheeled.start + (wheeled.end - wheeled.start) / 2);
    EXPECT_LT(input().framesPerColumn, fpc);
    const FrameRange zoomed = visibleFrames();
    ASSERT_TRUE(spinUntil([&] { return results.hasColumns(zoomed); }));

    // The latest spectrum is there for the painter.
    manager.stopThreads();
    const SpectrumResult& spectrum = session->getSpectrumModel()->acquireLatest();
    EXPECT_FALSE(spectrum.values.empty());

    manager.stopThreads();
    manager.removeFreqViewRangeThreadListener(&results);
    manager.removeSpectrumUpdateListener(&results);
}

// The update manager of one view over a generated file: after a range change
// the spectrogram and spectrum threads compute the visible columns and the
// spectrum and the views hear of it; a clean pass notifies nobody; a hover
// move only tells the cursor lists; many setters between two passes cost one
// pass; a disabled manager does nothing; the spectrum follows the cursor with
// "snapMode" 2 and no spectrum view.
#include "support/SpinUntil.h"
#include "analysis/AnalysisSampleSource.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FreqViewSpectrumData.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "audio/PeakData.h"
#include "devices/WaveViewModelDataSource.h"
#include "engine/FreqViewUpdateLevels.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/TimeRulerModel.h"
#include "engine/ToneDispatcher.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "engine/WaveViewModelOutput.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <memory>
#include <mutex>
#include <vector>

namespace
{
// The fixture wires real models, built by hand over a generated tone, to one manager and registers
// a single recorder for its listener lists. Tests change a model through its setters, which raise
// update levels, and then call update(), which carries the change to the other models, brings the
// levels back to clean and notifies the recorder. Columns and spectra may arrive from worker
// threads, so tests either wait by spinning or switch the manager to synchronous mode, where
// columns are ready when update() returns. Notices from update() go into plain counters, while
// thread results sit behind a mutex.
constexpr double rate = 44100.0;
constexpr int columns = 20;
constexpr int fileFrames = 4 * 44100;

// The generated file: a 1 kHz tone, read by the analysis and the overview.
class ToneFile : public AnalysisSampleSource, public WaveViewModelDataSource
{
public:
    ToneFile() : data(fileFrames)
    {
        // One cycle takes 44.1 frames and the peak is 0.5, so frame 0 is 0 and frame 11 is close
        // to 0.5.
        for (int i = 0; i < fileFrames; ++i)
            data[size_t(i)] = float(0.5 * std::sin(2.0 * M_PI * 1000.0 * i / rate));
    }
    // Both interfaces end in the same read(), so the analysis and the overview see identical
    // samples.
    void readMonoFrames(float* out, int32_t start, int32_t count) override { read(out, start, count); }
    int getFrameCount() override { return fileFrames; }
    void readFloatFrames(float* out, int start, int count, bool, bool) override { read(out, start, count); }
    int getSampleRate() override { return int(rate); }

private:
    void read(float* out, int64_t start, int count)
    {
        for (int i = 0; i < count; ++i) {
            // Requests may reach past either end of the file, and those frames read as silence.
            // With start -2 and count 4 the output is 0, 0, data[0], data[1]; with start 176398 it
            // is the last two samples and then two zeros. The sum is 64 bits wide so that it
            // cannot wrap near the int limit.
            const int64_t f = start + i;
            out[i] = (f >= 0 && f < fileFrames) ? data[size_t(f)] : 0.0f;
        }
    }
    std::vector<float> data;
};

// SetUp passes 64 here for both displays, the same number as the geometry's axisPixels, so change
// them together.
LinLogConverter linearAxis(int pixels)
{
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 0.0, 10000.0);
    axis.setPixelSize(pixels);
    return axis;
}

// Every view of the window at once: counts what it hears.
class ViewRecorder : public PlaybackCursorListener,
                     public FreqViewRangeListener,
                     public FreqViewRangeThreadListener,
                     public SpectrumUpdateListener,
                     public WaveViewRangeListener,
                     public TimeRulerListener
{
public:
    void playbackCursorMoved() override { ++playbackCursor; }
    void rangeUpdated(const FrameRange&, double, double) override { ++freqRangeUpdated; }
    void cursorSet() override { ++freqCursorSet; }
    // One counter serves two listener lists, so a single hover pass adds 2, and lastPixel and
    // lastFrame keep the values of the later call.
    void cursorMoved(int pixel, int frame) override
    {
        ++cursorMoves;
        lastPixel = pixel;
        lastFrame = frame;
    }
    void ltasReady() override { ++ltas; }
    // Called while the test thread may be polling, hence the lock. Ranges are appended in order of
    // arrival, so back() is the newest computation.
    void columnsComputed(const FrameRange& frames) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        computed.push_back(frames);
    }
    void spectrumComputed() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++spectra;
    }
    // The times are in seconds: the range test compares them with frames divided by the rate. The
    // overload without arguments has its own counter, rulerRangeChanged.
    void rangeChanged(double start, double end) override
    {
        ++waveRangeChanged;
        waveStart = start;
        waveEnd = end;
    }
    void refresh() override { ++refreshes; }
    void cursorTimeChanged(double seconds) override
    {
        ++cursorTimes;
        lastSeconds = seconds;
    }
    void rangeChanged() override { ++rulerRangeChanged; }

    // Sums the notices other than computed columns and spectra, so a zero here says nothing about
    // the worker threads. Tests check those through computedColumns() and spectrumCount().
    int guiNotices() const
    {
        return playbackCursor + freqRangeUpdated + freqCursorSet + cursorMoves + ltas + waveRangeChanged + refreshes +
               cursorTimes + rulerRangeChanged;
    }
    // Leaves the computed ranges, the spectrum count and the last reported values as they are. A
    // test that wants to see new thread results must note the count beforehand and compare.
    void clearGui()
    {
        playbackCursor = freqRangeUpdated = freqCursorSet = cursorMoves = ltas = 0;
        waveRangeChanged = refreshes = cursorTimes = rulerRangeChanged = 0;
    }
    // Returns a copy made under the lock, so the caller can look at it while a thread appends
    // more.
    std::vector<FrameRange> computedColumns()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return computed;
    }
    int spectrumCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return spectra;
    }

    // A new counter has to be added to both guiNotices() and clearGui(), or the checks for silence
    // will miss it.
    int playbackCursor = 0, freqRangeUpdated = 0, freqCursorSet = 0, cursorMoves = 0, ltas = 0;
    int waveRangeChanged = 0, refreshes = 0, cursorTimes = 0, rulerRangeChanged = 0;
    int lastPixel = 0, lastFrame = 0;
    double lastSeconds = 0.0, waveStart = 0.0, waveEnd = 0.0;

private:
    // Guards computed and spectra; the public counters are used without it.
    std::mutex mutex;
    std::vector<FrameRange> computed;
    int spectra = 0;
};

class UpdateManagerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(peaks.computeFromSource());
        analyzer.init(1024, 1024, 6, rate, 0.0);
        spectrogram.setSampleSource(&file);
        spectrogram.setAnalyzer(&analyzer);
        SpectrogramColumnExchange::Geometry g;
        g.columnPlaces = columns;
        g.axisPixels = 64;
        // binCount is read from the analyzer, so its init() has to run first; the input's
        // setWindow() below depends on it too.
        g.binCount = analyzer.binCount;
        g.sampleRate = int(rate);
        spectrogram.setupDisplay(g, linearAxis(64), 0);
        spectrogram.setColumnOptions(true, false, false);
        // The spectrum gets an analyzer of its own, since its thread can run at the same time as
        // the spectrogram's.
        spectrumAnalyzer.init(1024, 1024, 6, rate, 0.0);
        spectrum.init(&file, &spectrumAnalyzer, nullptr, false, 0.1, 0.5);
        spectrum.setupDisplay(64, linearAxis(64), 0);

        // What initialising the views for a window does.
        tm.setSampleRate(rate);
        input.setWindow(1024, analyzer.binCount);
        input.setDisplayMode(2, 0);
        input.setWidth(columns);
        input.columnCount = columns;
        input.setFileLength(fileFrames);
        input.setColumnRange(FrameRange{0, columns});
        tm.setVisibleRange(FrameRange{0, fileFrames});
        tm.getRange().setPixelWidth(400);
        tm.getRange().setDisplayWidth(400, false, true);
        tm.setCursor(0);
        viewRange.setPixelWidth(columns);

        // The manager receives plain pointers to fixture members, so the fixture keeps ownership
        // and they must outlive it.
        TimeRulerEventManager::Models m;
        m.timeRuler = &tm;
        m.waveView = &waveView;
        m.input = &input;
        m.spectrogram = &spectrogram;
        m.spectrum = &spectrum;
        m.viewRange = &viewRange;
        m.waveOutput = &waveOutput;
        m.options = &options;
        manager = std::make_unique<TimeRulerEventManager>(m);
        manager->addPlaybackCursorListener(&views);
        manager->addFreqViewRangeListener(&views);
        manager->addFreqViewRangeThreadListener(&views);
        manager->addSpectrumUpdateListener(&views);
        manager->addWaveViewRangeListener(&views);
        manager->addTimeRulerListener(&views);
        manager->setSpectrogramViewRegistered(true);
        manager->setSpectrumViewRegistered(true);
        // No pass runs in SetUp, so the first update() of a test meets the levels raised by the
        // setters above.
        manager->setEnabled(true);
    }
    // Threads are stopped while the file, analyzers and recorder they use still exist.
    void TearDown() override { manager->stopThreads(); }

    // Gathers the levels of the four models that a finished pass must leave clean.
    bool allClean() const
    {
        return tm.getRange().isClean() && viewRange.isClean() && input.updateLevel == FreqViewUpdateLevels::Clean &&
               waveView.getLevel() == ViewRange::LevelClean;
    }
    // Turns column numbers into frames, with last being the column after the final one. At 100
    // frames per column, (30, 50) gives 3000 to 5000.
    FrameRange columnFrames(int first, int last) const
    {
        return FrameRange{first * input.framesPerColumn, last * input.framesPerColumn};
    }

    ToneFile file;
    PeakData peaks{&file};
    FrequencyAndPitchAnalyzer analyzer;
    FrequencyAnalyzer spectrumAnalyzer;
    FreqViewModelSpectrogram spectrogram;
    FreqViewSpectrumData spectrum;
    FreqViewModelInput input;
    ViewRange viewRange;
    // Takes the addresses of input and viewRange, which is how a setter on the ruler can raise the
    // input's level as well.
    TimeRulerModel tm{&input, &viewRange};
    WaveViewModel waveView{&peaks};
    WaveViewModelOutput waveOutput{&peaks};
    Options::VarnikGraphOptions options;
    ViewRecorder views;
    // Declared last, so it is destroyed first, before the models and the recorder it points to.
    std::unique_ptr<TimeRulerEventManager> manager;
};
} // namespace

TEST_F(UpdateManagerTest, ARangeChangeBringsColumnsAndSpectraOfTheVisibleRange)
{
    // The result is false although this pass does work, and a disabled manager returns false as
    // well, so it does not tell whether a pass ran.
    EXPECT_FALSE(manager->update(false));
    ASSERT_TRUE(spinUntil([&] { return !views.computedColumns().empty() && views.spectrumCount() >= 1; }));
    EXPECT_EQ(views.computedColumns().back(), columnFrames(0, columns));
    EXPECT_TRUE(allClean());
    EXPECT_EQ(views.rulerRangeChanged, 1);
    EXPECT_EQ(views.waveRangeChanged, 1);

    // Scroll the frequency view: the next pass computes the new columns.
    input.scrollToFrames(columnFrames(30, 30 + columns));
    ASSERT_EQ(input.updateLevel, FreqViewUpdateLevels::ColumnRange);
    views.clearGui();
    const int spectraBefore = views.spectrumCount();
    manager->update(false);
    // back() needs a non-empty list, which the wait after the first pass guarantees. The spectrum
    // count is compared with its earlier value because clearGui() does not reset it.
    ASSERT_TRUE(spinUntil([&] {
        return views.computedColumns().back() == columnFrames(30, 30 + columns) &&
               views.spectrumCount() > spectraBefore;
    }));
    EXPECT_TRUE(allClean());

    // The view-wide range and the waveform output show the same frames.
    const FrameRange visible = columnFrames(30, 30 + columns);
    EXPECT_EQ(viewRange.getFrameRange(), visible);
    EXPECT_EQ(waveOutput.shownFrames(), visible);
    EXPECT_EQ(views.waveRangeChanged, 1);
    EXPECT_DOUBLE_EQ(views.waveStart, visible.start / rate);
    EXPECT_DOUBLE_EQ(views.waveEnd, visible.end / rate);
    // The time ruler still shows the whole file, which holds the columns.
    EXPECT_EQ(tm.getVisibleRange(), (FrameRange{0, fileFrames}));

    // The spectrum result is there for the painter.
    const SpectrumResult& result = spectrum.acquireLatest();
    EXPECT_EQ(int(result.values.size()), spectrumAnalyzer.binCount);

    // A pass with nothing invalidated changes nothing and tells nobody (a
    // synchronous spectrogram would have been computed inside update).
    manager->setSynchronous(true);
    views.clearGui();
    const std::size_t passes = views.computedColumns().size();
    manager->update(false);
    EXPECT_EQ(views.guiNotices(), 0);
    EXPECT_TRUE(allClean());
    EXPECT_EQ(views.computedColumns().size(), passes);
}

TEST_F(UpdateManagerTest, AHoverMoveOnlyTellsTheCursorLists)
{
    manager->setSynchronous(true);
    // Gives the waveform cursor a known frame, which the last part of this test expects the
    // spectrum to fall back to.
    tm.setCursor(7000);
    manager->update(false);
    ASSERT_TRUE(allClean()) << tm.getRange().getLevel() << viewRange.getLevel() << input.updateLevel
                            << waveView.getLevel();
    views.clearGui();
    const FrameRange visibleBefore = viewRange.getFrameRange();

    input.setCursorPixel(5);
    ASSERT_EQ(input.updateLevel, FreqViewUpdateLevels::HoverCursor);
    const int frame = input.cursorFrame;
    manager->update(false);
    EXPECT_EQ(views.cursorMoves, 2); // the frequency view's and the time ruler's
    EXPECT_EQ(views.cursorTimes, 1);
    EXPECT_EQ(views.lastPixel, 5);
    EXPECT_EQ(views.lastFrame, frame);
    EXPECT_DOUBLE_EQ(views.lastSeconds, frame / rate);
    EXPECT_EQ(views.guiNotices(), 3);
    EXPECT_TRUE(allClean());
    EXPECT_EQ(viewRange.getFrameRange(), visibleBefore);
    // The spectrum is taken under the mouse.
    EXPECT_EQ(manager->getSpectrumThread().getRequestedFrame(), frame + input.windowLength / 2);

    // A hover frame outside the visible columns: the spectrum follows the
    // waveform cursor instead.
    ASSERT_NE(frame, 7000);
    // The fields are written directly to put the hover frame near the file's end, outside the
    // visible columns. Such writes raise no level, so invalidate() has to be called by hand.
    input.cursorPixel = 3;
    input.cursorFrame = fileFrames - 10;
    input.invalidate(FreqViewUpdateLevels::HoverCursor);
    manager->update(false);
    EXPECT_EQ(manager->getSpectrumThread().getRequestedFrame(), 7000 + input.windowLength / 2);
}

TEST_F(UpdateManagerTest, SettersBetweenTwoPassesCostOnePass)
{
    manager->setSynchronous(true);
    manager->update(false);
    const std::size_t before = views.computedColumns().size();
    views.clearGui();

    tm.setCursor(3000);
    input.scrollToFrames(columnFrames(5, 5 + columns));
    tm.setSelection(FrameRange{1000, 9000}, 0, 0);
    input.scrollToFrames(columnFrames(8, 8 + columns));
    tm.setCursor(4000);
    manager->update(false);
    // Computed synchronously, once, for the last range asked.
    ASSERT_EQ(views.computedColumns().size(), before + 1);
    EXPECT_EQ(views.computedColumns().back(), columnFrames(8, 8 + columns));
    EXPECT_EQ(views.rulerRangeChanged, 1);
    EXPECT_EQ(views.waveRangeChanged, 1);
    EXPECT_TRUE(allClean());
    EXPECT_TRUE(tm.getChangedSelection().isEmpty()); // the selection counts as drawn
    EXPECT_EQ(tm.getDrawnCursor(), 4000);
}

TEST_F(UpdateManagerTest, ADisabledManagerDoesNothing)
{
    manager->setEnabled(false);
    input.scrollToFrames(columnFrames(4, 4 + columns));
    // Passing true does not get round the disabled state either.
    EXPECT_FALSE(manager->update(true));
    EXPECT_EQ(views.guiNotices(), 0);
    // This level is left from SetUp. On a clean input a scroll gives ColumnRange, as the first
    // test shows, so a scroll does not lower a stronger level that is still pending.
    EXPECT_EQ(input.updateLevel, FreqViewUpdateLevels::FullRecompute);
    EXPECT_FALSE(tm.getRange().isClean());
    // The absence of a result cannot be waited for, so the threads simply get a little time in
    // which a wrong computation would show.
    QThread::msleep(10);
    EXPECT_TRUE(views.computedColumns().empty());
    manager->setEnabled(true);
    manager->setSynchronous(true);
    // The work held back while disabled is not lost: the first enabled pass does it, in one
    // computation.
    manager->update(false);
    EXPECT_EQ(views.computedColumns().size(), 1u);
}

TEST_F(UpdateManagerTest, SnapToSpectrumRequestsSpectraWithoutASpectrumView)
{
    manager->setSynchronous(true);
    manager->setSpectrumViewRegistered(false);
    manager->removeSpectrumUpdateListener(&views);
    // The manager holds a pointer to these options, so a change made after its construction still
    // reaches it.
    options.snapMode = 2;
    manager->update(false);
    views.clearGui();

    tm.setCursor(12345);
    // The cursor was set on the ruler, yet it is the input's level that rises.
    ASSERT_EQ(input.updateLevel, FreqViewUpdateLevels::TimeRulerCursor);
    manager->update(false);
    EXPECT_EQ(manager->getSpectrumThread().getRequestedFrame(), 12345 + input.windowLength / 2);
    EXPECT_EQ(views.playbackCursor, 1);
    // Without a spectrum view the spectrum data takes its results itself.
    ASSERT_TRUE(spinUntil([&] { return manager->getSpectrumThread().completedPasses() >= 2; }));
    EXPECT_TRUE(spinUntil([&] { return !spectrum.isResultReady(); }));
    EXPECT_EQ(views.spectrumCount(), 0);
}

TEST_F(UpdateManagerTest, UpdateTimeRulerTellsTheTimeRulerViews)
{
    manager->setSynchronous(true);
    manager->update(false);
    views.clearGui();
    manager->updateTimeRuler(false);
    EXPECT_EQ(views.refreshes, 1);
    manager->updateTimeRuler(true);
    // The counters were not cleared in between, so a value of 1 also shows that the call with
    // false did not report a range change.
    EXPECT_EQ(views.rulerRangeChanged, 1);
    manager->notifyCursorSet();
    EXPECT_EQ(views.freqCursorSet, 1);
    manager->notifyFreqViewRangeUpdated(FrameRange{0, 44100});
    EXPECT_EQ(views.freqRangeUpdated, 1);
}

TEST_F(UpdateManagerTest, PitchNotesFollowTheSpectrumIntoToneGroup2)
{
    ToneDispatcher dispatcher;
    manager->dispatchPitchNote(57); // no dispatcher yet: nothing
    manager->setToneDispatcher(&dispatcher);
    manager->dispatchPitchNote(57);
    ToneList group = dispatcher.tones(nullptr, 2);
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].id, 57);
    EXPECT_EQ(group[0].noteIndex, 57);
    manager->dispatchPitchNote(57); // the same note again changes nothing
    manager->dispatchPitchNote(60);
    group = dispatcher.tones(nullptr, 2);
    // Still one tone: the new note replaces the old one instead of joining it.
    ASSERT_EQ(group.size(), 1u);
    EXPECT_EQ(group[0].id, 60);
    manager->dispatchPitchNote(0); // no pitch: the group is emptied
    EXPECT_TRUE(dispatcher.tones(nullptr, 2).empty());

    options.getAnalyzerDisplayType().trackPitchNoteDispatch = false;
    // The group was already emptied by note 0, so finding it empty again means that 62 was not
    // added.
    manager->dispatchPitchNote(62);
    EXPECT_TRUE(dispatcher.tones(nullptr, 2).empty());
    // The dispatcher is local and dies at the end of this test, before the manager, so the manager
    // must let go of it here.
    manager->setToneDispatcher(nullptr);
}

TEST_F(UpdateManagerTest, HeldTimeRulerIsNeitherRefittedNorRecomputed)
{
    manager->setSynchronous(true);
    manager->update(false);
    // A ruler range narrower than the frequency views' columns, as a slider
    // drag leaves it, and a new selection.
    const FrameRange narrow{0, columnFrames(0, columns).end / 2};
    const FrameRange selection{100, 2000};
    tm.setHold(true);
    tm.setVisibleRange(narrow);
    tm.setSelection(selection, 0, 0);
    manager->update(false);
    EXPECT_EQ(tm.getVisibleRange(), narrow);
    // The held pass does not hand the new selection on to the waveform either.
    EXPECT_NE(waveView.getSelection(), selection);

    tm.setHold(false);
    // Releasing the hold is enough for the next pass to catch up, with no setter called again. The
    // ruler is widened to the columns, whereas in the first test a ruler that already held them
    // was left alone.
    manager->update(false);
    EXPECT_EQ(tm.getVisibleRange(), columnFrames(0, columns));
    EXPECT_EQ(waveView.getSelection(), selection);
}

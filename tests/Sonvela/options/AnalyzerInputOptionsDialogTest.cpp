// The analyzer settings page: its figures at several sample rates, the
// resolution lists, what an apply writes, and an apply on a running engine
// with a generated WAV whose analyzers take the new settings.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"
#include "Sonvela/DialogSessionFixture.h"

#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/FreqViewModelInput.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/FreqViewRangeThreadListener.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/MainView.h"
#include "engine/ViewAnalysis.h"
#include "foundation/StringTableQt.h"
#include "options/AnalyzerInputOptionsDialog.h"
#include "settings/AnalyzerData.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionComboBox>
#include <QTest>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>

using namespace options_test;

namespace
{
// The sheet's device side, over the engine's own device options.
class FakeDeviceParent : public QWidget, public DeviceOptionsDialogParent
{
public:
    // Asks AppEngine::instance() on each call instead of keeping a pointer, so this parent goes on
    // working after makeEngine() has replaced the engine.
    const DeviceOptionsManager* getDeviceOptions() const override { return &AppEngine::instance()->getDeviceOptions(); }
    DeviceOptionsManager* getDeviceOptions() override { return &AppEngine::instance()->getDeviceOptions(); }
    // Applying and notifying do nothing here, so a test that changes the device options has to
    // call the page's onDeviceOptionsChanged() itself.
    void applyDeviceOptions(bool, const QString&) override {}
    void notifyDeviceOptionsChanged(DeviceOptionsDialogListener*) override {}
};

// Holds one engine and one device parent per test. A test writes the record through settings(),
// makes a page, which loads it, works the page's child widgets by object name, and reads the
// record back after OnOK().
class AnalyzerPageTest : public ::testing::Test
{
protected:
    // The new engine is built before the assignment destroys the old one. References taken from
    // settings() or pages made earlier belong to the old engine and must not be used after this
    // call.
    void makeEngine(int rate) { h = std::make_unique<engine_test::HeadlessEngine>(rate); }
    // Tracking goes on only after the constructor has filled the controls, and a fresh page is
    // expected to be unmodified. Values the page should load must be in the record before this
    // call.
    std::unique_ptr<AnalyzerInputOptionsDialog> makePage()
    {
        auto page = std::make_unique<AnalyzerInputOptionsDialog>(&parent);
        page->setTrackChanges(true);
        return page;
    }
    // The live record of the current engine, not a copy. It is looked up on each call and so
    // follows makeEngine().
    Options::AnalyzerData& settings() { return h->engine.getOptions().getAnalyzerData(); }
    template <class T>
    T* child(AnalyzerInputOptionsDialog& page, const char* name)
    {
        // EXPECT and not ASSERT, because the ASSERT macros return without a value and cannot be
        // used in a function that returns one. The streamed name tells which widget was missing.
        T* found = page.findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    QString text(AnalyzerInputOptionsDialog& page, const char* label) { return child<QLabel>(page, label)->text(); }
    // Goes through the spin box inside the widget, so the page sees an ordinary value change and
    // counts it as an edit.
    void setValue(AnalyzerInputOptionsDialog& page, const char* name, double value)
    {
        child<NumericEditWidget>(page, name)->spinBox()->setValue(value);
    }

    // Members are built in this order and destroyed in reverse, so the string table is there
    // before the engine and outlives it.
    StringTableQt table;
    // Tests that never call makeEngine() run at this rate; their expected sample counts rest on
    // 44100.
    std::unique_ptr<engine_test::HeadlessEngine> h = std::make_unique<engine_test::HeadlessEngine>(44100);
    // Pages get a pointer to this widget, so they are kept as locals of the test body and are gone
    // before the fixture is.
    FakeDeviceParent parent;
};

// Each row needs its own engine, as the rate is fixed when the engine is made. The page is local
// to the loop body and dies before the next row replaces the engine.
TEST_F(AnalyzerPageTest, TheFiguresFollowTheSampleRate)
{
    struct Case
    {
        int rate;
        double updates;
        double pitchUpdates;
        const char* timing;
        const char* pitchTiming;
        const char* smallest; // 16 points
        const char* largest;  // 8192 points
    };
    // The buffer is the rate divided by the updates, rounded up to a multiple of 16: 44100 / 12 =
    // 3675 gives 3680, and 8000 / 12 = 666.7 gives 672. The pitch window goes up to a power of
    // two: 48000 / 44 = 1091 gives 2048. One update per second at 48 kHz would need 48000 samples
    // but stops at 8192, hence 5.86 updates/s.
    const Case cases[] = {
        // Where the block in use gives another rate than the one asked for,
        // the figures name it: rate, time and samples agree (at 48 kHz "44
        // updates/s (43 ms)" once contradicted itself).
        {44100, 12, 44, "updates/s (83 ms, 3680 samples)", "updates/s (23 ms, 1024 samples)", "2756.3 Hz", "5.4 Hz"},
        {48000, 12, 44, "updates/s (83 ms, 4000 samples)", "updates/s (in use: 23.44 updates/s, 43 ms, 2048 samples)",
         "3000.0 Hz", "5.9 Hz"},
        {48000, 1, 30, "updates/s (in use: 5.86 updates/s, 171 ms, 8192 samples)",
         "updates/s (in use: 23.44 updates/s, 43 ms, 2048 samples)", "3000.0 Hz", "5.9 Hz"},
        {8000, 12, 44, "updates/s (84 ms, 672 samples)", "updates/s (in use: 31.25 updates/s, 32 ms, 256 samples)",
         "500.0 Hz", "0.98 Hz"},
        {8192, 12, 44, "updates/s (84 ms, 688 samples)", "updates/s (in use: 32.00 updates/s, 31 ms, 256 samples)",
         "512.0 Hz", "1.00 Hz"},
    };
    for (const Case& c : cases)
    {
        makeEngine(c.rate);
        // The settings are written after makeEngine(), because the record belongs to the engine
        // just made.
        settings().setUpdatesPerSecond(c.updates);
        settings().setPitchUpdatesPerSecond(c.pitchUpdates);
        auto page = makePage();
        EXPECT_EQ(page->sampleRateInUse(), c.rate);
        EXPECT_EQ(text(*page, "m_samplingRate"), QString::number(c.rate));
        EXPECT_EQ(text(*page, "m_samplesPerBufferCtrl").toStdString(), c.timing) << c.rate;
        EXPECT_EQ(text(*page, "m_pitchSamplesPerBufferCtrl").toStdString(), c.pitchTiming) << c.rate;
        auto* combo = child<QComboBox>(*page, "m_frequencyResolution");
        // Entry i stands for 16 * 2^i points, so ten entries run from 16 to 8192.
        ASSERT_EQ(combo->count(), 10);
        // An entry shows the rate divided by its points: 44100 / 16 = 2756.25 reads "2756.3 Hz",
        // and 8000 / 8192 = 0.977 reads "0.98 Hz" with a second decimal.
        EXPECT_EQ(combo->itemText(0), QLatin1String(c.smallest)) << c.rate;
        EXPECT_EQ(combo->itemText(9), QLatin1String(c.largest)) << c.rate;
        // The row leaves the transform size alone, so a new record is expected to select 8192
        // points.
        EXPECT_EQ(combo->currentIndex(), 9);
        EXPECT_EQ(text(*page, "m_pointsPerTransform"), QStringLiteral("Hz (8192 points per transform)"));
        // Loading is no edit.
        EXPECT_FALSE(page->isModified());
    }
}

// Covers both sources of the rate: the device options while no file is active, then the file's own
// rate, which a later device change must not displace.
TEST_F(AnalyzerPageTest, ARateChangeOnAnotherPageMovesTheFiguresUnlessAFileIsActive)
{
    auto page = makePage();
    h->engine.getDeviceOptions().setInputFormat(48000, 0, 0);
    // Called by hand because the fake parent passes no notifications on.
    page->onDeviceOptionsChanged();
    EXPECT_EQ(text(*page, "m_samplingRate"), QStringLiteral("48000"));
    EXPECT_EQ(text(*page, "m_samplesPerBufferCtrl"), QStringLiteral("updates/s (83 ms, 4000 samples)"));

    // A non-empty active file's rate wins and is taken once.
    const QString path = h->folder.filePath("take.wav");
    // One second of a constant 0.1. The file only has to be non-empty and to have a rate that
    // differs from both device rates used here.
    ASSERT_TRUE(dialog_test::writeMonoWav(path, 22050, [](int) { return 0.1f; }, 22050));
    FileSession* session = h->engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    // A second page is needed because the first one was made before the file was open.
    auto filePage = makePage();
    EXPECT_EQ(filePage->sampleRateInUse(), 22050);
    // 44100 differs from the 48000 set before and from the file's 22050, so a page that still
    // followed the device would show it.
    h->engine.getDeviceOptions().setInputFormat(44100, 0, 0);
    filePage->onDeviceOptionsChanged();
    EXPECT_EQ(text(*filePage, "m_samplingRate"), QStringLiteral("22050"));
}

// The rule under test is that the spectrum's transform is never smaller than the spectrogram's.
// The page greys the entries that would break it and moves the spectrum up when the spectrogram
// overtakes it.
TEST_F(AnalyzerPageTest, SpectrumEntriesBelowTheSpectrogramSizeAreGreyAndFollowIt)
{
    settings().setNumPointsPerTransform(512);
    settings().setNumPointsPerHDTransform(1024);
    auto page = makePage();
    auto* spectrogram = child<QComboBox>(*page, "m_frequencyResolution");
    auto* spectrum = child<QComboBox>(*page, "m_frequencyResolutionHD");
    // 512 = 16 * 2^5 is entry 5 and 1024 = 16 * 2^6 is entry 6.
    EXPECT_EQ(spectrogram->currentIndex(), 5);
    EXPECT_EQ(spectrum->currentIndex(), 6);
    for (int i = 0; i < spectrum->count(); ++i)
    {
        // Entries 0 to 4 are 16 to 256 points, below the spectrogram's 512. Entry 5 equals it and
        // stays available.
        const bool grey = i < 5;
        EXPECT_EQ(spectrum->itemData(i, FontStyleComboBox::HeadingRole).toBool(), grey) << i;
        EXPECT_EQ(spectrum->itemData(i, Qt::ForegroundRole).value<QColor>() == QColor(Qt::gray), grey) << i;
        EXPECT_FALSE(spectrogram->itemData(i, FontStyleComboBox::HeadingRole).toBool()) << i;
    }
    // A spectrogram size above the spectrum's takes the spectrum along.
    spectrogram->setCurrentIndex(8);
    // Entry 8 is 4096 points. The spectrum stood at 1024 and is raised just far enough to match.
    EXPECT_EQ(spectrum->currentIndex(), 8);
    EXPECT_EQ(text(*page, "m_pointsPerTransformHDCtrl"), QStringLiteral("Hz (4096 points per transform)"));
    EXPECT_TRUE(page->isModified());
    // A grey spectrum entry cannot be chosen: it is disabled, and set
    // anyway the spectrum keeps the spectrogram's size.
    for (int i = 0; i < spectrum->count(); ++i)
    {
        const Qt::ItemFlags flags = spectrum->model()->flags(spectrum->model()->index(i, 0));
        EXPECT_EQ(flags.testFlag(Qt::ItemIsEnabled), i >= 8) << i;
    }
    // QComboBox::setCurrentIndex does not look at the enabled flag, so the page itself has to turn
    // the choice back.
    spectrum->setCurrentIndex(2);
    EXPECT_EQ(spectrum->currentIndex(), 8);
    page->OnOK();
    EXPECT_EQ(settings().numPointsPerTransform, 4096);
    EXPECT_EQ(settings().numPointsPerHDTransform, 4096);
}

// Two controls use other units than the record: clarity is shown in percent and stored as a
// fraction, and the averaging time is shown in milliseconds and stored in seconds. So 40 becomes
// 0.4 and 350 becomes 0.35.
TEST_F(AnalyzerPageTest, TheApplyWritesTheControlsInTheRecordsUnits)
{
    settings().windowFunction2 = Options::AnalyzerData::BartlettWindow;
    settings().ltasDuration = 0.2;
    auto page = makePage();
    auto* window = child<QComboBox>(*page, "m_windowFunction");
    // The list position is not the stored value: Bartlett is the second entry but carries the
    // value 5.
    EXPECT_EQ(window->currentIndex(), 1);
    EXPECT_EQ(window->currentText(), QStringLiteral("Bartlett"));
    EXPECT_EQ(child<NumericEditWidget>(*page, "m_avgSpectrumPitchDuration")->spinBox()->value(), 200.0);

    window->setCurrentIndex(2);
    EXPECT_EQ(window->currentText(), QStringLiteral("Hamming"));
    setValue(*page, "m_minimumClarity", 40.0);
    setValue(*page, "m_avgSpectrumPitchDuration", 350.0);
    setValue(*page, "m_lowestFrequency", 80.0);
    setValue(*page, "m_minimumIntensity", -60.5);
    setValue(*page, "m_updatesPerSecondCtrl", 20.0);
    setValue(*page, "m_pitchUpdatesPerSecondCtrl", 30.0);
    child<QCheckBox>(*page, "m_preferHarmonicFundamental")->setChecked(false);
    // OnOK() writes nothing on an unmodified page, so without this check a missed edit would show
    // up only as wrong values further down.
    ASSERT_TRUE(page->isModified());
    page->OnOK();
    EXPECT_EQ(settings().windowFunction2, Options::AnalyzerData::HammingWindow);
    EXPECT_DOUBLE_EQ(settings().minimumClarity, 0.4);
    EXPECT_DOUBLE_EQ(settings().ltasDuration, 0.35);
    EXPECT_DOUBLE_EQ(settings().lowestFrequency, 80.0);
    EXPECT_DOUBLE_EQ(settings().minimumIntensity, -60.5);
    EXPECT_DOUBLE_EQ(settings().updatesPerSecond, 20.0);
    EXPECT_DOUBLE_EQ(settings().pitchUpdatesPerSecond, 30.0);
    EXPECT_FALSE(settings().preferHarmonicFundamental);
    EXPECT_FALSE(settings().useMaximumFreqResolution);
    // The apply also clears the modified state, so a second OnOK() would have nothing to write.
    EXPECT_FALSE(page->isModified());
    // 44100 / 20 = 2205 rounds up to 2208, the next multiple of 16, which lasts 50 ms.
    EXPECT_EQ(text(*page, "m_samplesPerBufferCtrl"), QStringLiteral("updates/s (50 ms, 2208 samples)"));
}

// A page without edits must not write back what it loaded, since that would undo changes made
// elsewhere in the meantime.
TEST_F(AnalyzerPageTest, AnUnmodifiedApplyChangesNothing)
{
    auto page = makePage();
    // Someone else changed the record after the page loaded.
    settings().setNumPointsPerTransform(1024);
    // The page still holds the values it loaded; had OnOK() written them, this 0.7 and the 1024
    // points would be gone.
    settings().minimumClarity = 0.7;
    h->engine.startLevelMeter();
    // Comparing the pointer afterwards shows that the apply left the engine in the very same state
    // object.
    AppEngineState* state = h->state();
    page->OnOK();
    EXPECT_EQ(settings().numPointsPerTransform, 1024);
    EXPECT_DOUBLE_EQ(settings().minimumClarity, 0.7);
    EXPECT_EQ(h->state(), state);
}

// Every field checked at the end first gets a value other than its default, so none of the
// expectations can hold merely because the field was never touched.
TEST_F(AnalyzerPageTest, ResetToDefaultsThenApplyWritesTheFactorySettings)
{
    settings().setNumPointsPerTransform(256);
    settings().setNumPointsPerHDTransform(512);
    settings().setUpdatesPerSecond(3);
    settings().setPitchUpdatesPerSecond(100);
    settings().ltasDuration = 1.0;
    settings().lowestFrequency = 120;
    settings().minimumClarity = 0.9;
    settings().minimumIntensity = -20;
    settings().preferHarmonicFundamental = false;
    settings().windowFunction2 = 0;
    auto page = makePage();
    child<QPushButton>(*page, "m_defaultSettingsButton")->click();
    page->OnOK();
    const Options::AnalyzerData& s = settings();
    EXPECT_EQ(s.numPointsPerTransform, 8192);
    EXPECT_EQ(s.numPointsPerHDTransform, 8192);
    EXPECT_DOUBLE_EQ(s.updatesPerSecond, 12.0);
    EXPECT_DOUBLE_EQ(s.pitchUpdatesPerSecond, 44.0);
    EXPECT_DOUBLE_EQ(s.ltasDuration, 0.2);
    EXPECT_DOUBLE_EQ(s.lowestFrequency, 65.0);
    EXPECT_DOUBLE_EQ(s.minimumClarity, 0.5);
    EXPECT_DOUBLE_EQ(s.minimumIntensity, -50.0);
    EXPECT_TRUE(s.preferHarmonicFundamental);
    EXPECT_EQ(s.windowFunction2, 6);
    EXPECT_EQ(child<QComboBox>(*page, "m_windowFunction")->currentText(), QStringLiteral("Blackman-Nuttall"));
}

// Nearest is meant by plain difference: 3000 is 952 above 2048 and 1096 below 4096, so it goes
// down, while 3100 is past the midpoint of 3072 and goes up.
TEST_F(AnalyzerPageTest, AStoredSizeThatIsNoPowerOfTwoShowsAndIsWrittenAsTheNearestSize)
{
    struct Case
    {
        int stored;
        int index;
        int written;
    };
    for (const Case& c : {Case{3000, 7, 2048}, Case{3100, 8, 4096}, Case{17, 0, 16}, Case{7000, 9, 8192}})
    {
        settings().numPointsPerTransform = c.stored;
        // The largest size for the spectrum, so that the rule tying it to the spectrogram cannot
        // move either list.
        settings().numPointsPerHDTransform = 8192;
        auto page = makePage();
        EXPECT_EQ(child<QComboBox>(*page, "m_frequencyResolution")->currentIndex(), c.index) << c.stored;
        // An unrelated edit, needed because only a modified page writes. Adding to the current
        // value makes it a real change in each round, as the engine and its record carry over from
        // the round before.
        setValue(*page, "m_lowestFrequency", settings().lowestFrequency + 1.0);
        ASSERT_TRUE(page->isModified());
        page->OnOK();
        EXPECT_EQ(settings().numPointsPerTransform, c.written) << c.stored;
    }
}

TEST_F(AnalyzerPageTest, TheFormKeepsItsNamesAndHidesTheFixedOption)
{
    auto page = makePage();
    EXPECT_EQ(page->objectName(), QStringLiteral("AnalyzerInputOptionsForm"));
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Analyzer Settings"));
    // isHidden() tells that the widget was hidden explicitly. isVisible() would prove nothing,
    // because this page is never shown and so none of its children is visible.
    EXPECT_TRUE(child<QCheckBox>(*page, "m_useMaxFreqResolution")->isHidden());
    EXPECT_FALSE(child<QCheckBox>(*page, "m_useMaxFreqResolution")->isChecked());
    EXPECT_TRUE(child<QComboBox>(*page, "m_spacerCombo1")->isHidden());
    // The combo box is hidden but keeps its room in the layout.
    EXPECT_TRUE(child<QComboBox>(*page, "m_spacerCombo1")->sizePolicy().retainSizeWhenHidden());
    auto* window = child<QComboBox>(*page, "m_windowFunction");
    // The stored value of each entry in list order. Code that confused position and value would
    // turn Bartlett, second in the list with value 5, into another window.
    const int values[] = {0, 5, 1, 2, 3, 4, 6};
    ASSERT_EQ(window->count(), 7);
    for (int i = 0; i < 7; ++i)
        EXPECT_EQ(window->itemData(i).toInt(), values[i]) << i;
    for (const char* name : {"groupBox", "m_pitchLabel", "m_avgSpectrumLeftLabel", "m_wf_type", "m_samplingRate"})
        EXPECT_NE(page->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
}

// The analysis window's answer to a scale commit: it lays its views out
// again, which sets the analysis up anew.
class RelayoutView : public MainView
{
public:
    // The session is borrowed and must outlive the view.
    explicit RelayoutView(FileSession* session) : session(session) {}
    void scaleChanged() override
    {
        ++scaleChanges;
        // The same arguments as the test's own first layout, so a difference in the analyzers
        // afterwards comes from the settings alone.
        session->initViews(1, 30, 64, 1, 1.0, 64, 64);
    }
    FileSession* session;
    int scaleChanges = 0;
};

// Counts the columns the update threads deliver.
class ColumnCounter : public FreqViewRangeThreadListener
{
public:
    // Runs on an update thread while the test reads the counter on its own, hence the atomic. A
    // call counts once, however many columns its range spans.
    void columnsComputed(const FrameRange&) override { ++passes; }
    std::atomic<int> passes{0};
};

// Runs the whole path: a file is laid out, the threads deliver once with the old analyzers, the
// page applies new settings, the view lays out again, and the threads must deliver with the new
// ones.
TEST_F(AnalyzerPageTest, AnApplyRebuildsTheFilesAnalyzersAndTheThreadsDeliverAgain)
{
    const QString path = h->folder.filePath("tone.wav");
    // Two seconds of a 220 Hz sine at amplitude 0.3.
    ASSERT_TRUE(dialog_test::writeMonoWav(
        path, 2 * 44100, [](int i) { return float(0.3 * std::sin(2.0 * M_PI * 220.0 * i / 44100.0)); }, 44100));
    FileSession* session = h->engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    RelayoutView view(session);
    session->setMainView(&view);
    session->initViews(1, 30, 64, 1, 1.0, 64, 64);
    TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
    ColumnCounter counter;
    // The columns have to be computed on the threads, since deliver() waits for them to arrive
    // from there.
    manager.setSynchronous(false);
    manager.addFreqViewRangeThreadListener(&counter);
    manager.setSpectrogramViewRegistered(true);
    ViewAnalysis& analysis = session->getViewAnalysis();
    // Half the transform size: 8192 points give 4096 bins.
    ASSERT_EQ(analysis.getAnalyzer().binCount, 4096);
    // Invalidates from the start, ticks the engine and waits up to ten seconds for one more pass
    // than before. The count is taken first so that earlier passes do not satisfy the wait. The
    // threads are stopped on success and on timeout alike, so none of them is using the analyzers
    // when the apply replaces them.
    auto deliver = [&] {
        const int before = counter.passes.load();
        session->getFreqViewModelInput()->invalidate(0);
        h->engine.updateViews();
        const bool delivered = QTest::qWaitFor([&] { return counter.passes.load() > before; }, 10000);
        manager.stopThreads();
        return delivered;
    };
    // Delivery must work before the apply; otherwise a failure after it would say nothing about
    // the apply.
    ASSERT_TRUE(deliver());

    auto page = makePage();
    child<QComboBox>(*page, "m_frequencyResolution")->setCurrentIndex(8); // 4096 points
    child<QComboBox>(*page, "m_windowFunction")->setCurrentIndex(3);      // Hann
    setValue(*page, "m_pitchUpdatesPerSecondCtrl", 30.0);
    AppEngineState* state = h->state();
    page->OnOK();

    // 4096 points now, hence 2048 bins.
    EXPECT_EQ(analysis.getAnalyzer().binCount, 2048);
    EXPECT_EQ(analysis.getAnalyzer().getWindowType(), Options::AnalyzerData::HannWindow);
    // The spectrum keeps its own resolution (8192 points).
    EXPECT_EQ(analysis.getSpectrumAnalyzer().binCount, 4096);
    // 44100 / 30 rounds up to a window of 2048.
    EXPECT_EQ(analysis.getSpectrogramDetector().windowSize(), 2048);
    // The detector and the model input have to agree on the window.
    EXPECT_EQ(session->getFreqViewModelInput()->pitchWindow, 2048);
    // The settings take effect without the engine changing its state object.
    EXPECT_EQ(h->state(), state);
    // Three edits make one scale commit. The relayout in scaleChanged() is what sets the analysis
    // up anew, so the checks above depend on it too.
    EXPECT_EQ(view.scaleChanges, 1);

    // A later tick computes columns with the new analyzers.
    EXPECT_TRUE(deliver());
    // The counter and the view are locals, while the session and its manager live on in the
    // fixture's engine, so both are detached before they go out of scope.
    manager.removeFreqViewRangeThreadListener(&counter);
    session->setMainView(nullptr);
}
} // namespace

// Every entry of the window-function list reads whole in the closed combo
// box when the page is shown at the size the sheet gives it (about 570 x
// 510): "Blackman-Nuttall", the default, was cut to "Blackman-N".
TEST_F(AnalyzerPageTest, TheWindowFunctionShowsItsWholeName)
{
    auto page = makePage();
    // Slightly smaller than the sheet's size, so a name that fits here fits there as well.
    page->resize(560, 500);
    // The layout gives the combo box its final width only once the page is shown and its events
    // are handled; measuring earlier would use a provisional size.
    page->show();
    QCoreApplication::processEvents();
    auto* window = child<QComboBox>(*page, "m_windowFunction");
    QStyleOptionComboBox option;
    option.initFrom(window);
    option.editable = false;
    // The part of the closed box left for text after the style has taken off the frame and the
    // arrow.
    const QRect field = window->style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, window);
    for (int i = 0; i < window->count(); ++i)
        EXPECT_LE(window->fontMetrics().horizontalAdvance(window->itemText(i)), field.width())
            << window->itemText(i).toStdString() << " in a field " << field.width() << " px wide";
}

// Update requests: the highest pending level is carried out once, held
// requests wait for the release, busy engines only record, and without a
// session nothing is committed until one exists.
#include "SessionFixture.h"

#include "analysis/FrequencyConverter.h"
#include "engine/AppEngineImplementation.h"
#include "engine/CustomUIListener.h"
#include "engine/FileSessionOperations.h"
#include "engine/MainApp.h"
#include "engine/MidiInputSource.h"
#include "engine/ToneDispatcher.h"
#include "devices/ToneEntry.h"

#include <cmath>
#include <string>
#include <vector>

using editing_test::SessionTest;

namespace
{
class RecordingApp : public MainApp
{
public:
    void updateAllViews(const char* reason, const char*, int) override { reasons.emplace_back(reason); }
    void createNewFile() override {}
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    std::vector<std::string> reasons;
};

class CountingCustomUI : public CustomUIListener
{
public:
    void customUIChanged() override { ++changes; }
    int changes = 0;
};
} // namespace

TEST_F(SessionTest, HeldRequestsCommitOnceAtTheHighestLevel)
{
    RecordingApp app;
    h->engine.setMainApp(&app);
    h->engine.holdUpdates(true);
    h->engine.requestUpdate(1);
    h->engine.requestUpdate(3);
    h->engine.requestUpdate(2);
    EXPECT_TRUE(app.reasons.empty());
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 3);
    h->engine.holdUpdates(false);
    EXPECT_EQ(app.reasons, (std::vector<std::string>{"committing requested update in engine"}));
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 0);
    // Releasing with nothing pending commits nothing.
    h->engine.holdUpdates(true);
    h->engine.holdUpdates(false);
    EXPECT_EQ(app.reasons.size(), 1u);
    h->engine.setMainApp(nullptr);
}

TEST_F(SessionTest, LevelFourTellsTheCustomListenersAndCommitsTheScale)
{
    RecordingApp app;
    h->engine.setMainApp(&app);
    CountingCustomUI listener;
    h->engine.requestUpdate(4);
    EXPECT_GE(listener.changes, 1);
    EXPECT_EQ(app.reasons, (std::vector<std::string>{"commit scale change to all views"}));
    // The scale change disables the view's update manager until initViews.
    EXPECT_FALSE(session->getTimeRulerEventManager()->isEnabled());
    session->initViews(1, editing_test::viewColumns, 64, 1, 1.0, 64, 64);
    EXPECT_TRUE(session->getTimeRulerEventManager()->isEnabled());
    h->engine.setMainApp(nullptr);
}

TEST_F(SessionTest, LevelTwoUpdatesTheViewsAtOnce)
{
    RecordingApp app;
    h->engine.setMainApp(&app);
    input().invalidate(0);
    h->engine.requestUpdate(2);
    // Committed through the sessions, not through a full layout.
    EXPECT_TRUE(app.reasons.empty());
    EXPECT_EQ(input().updateLevel, 7);
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 0);
    h->engine.setMainApp(nullptr);
}

TEST_F(SessionTest, ABusyEngineOnlyRecordsUntilTheNextRequestAfterResuming)
{
    RecordingApp app;
    h->engine.setMainApp(&app);
    h->engine.stopEngine();
    h->engine.requestUpdate(3);
    EXPECT_TRUE(app.reasons.empty());
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 3);
    h->engine.resumeEngine();
    EXPECT_TRUE(app.reasons.empty());
    h->engine.requestUpdate(1);
    EXPECT_EQ(app.reasons, (std::vector<std::string>{"committing requested update in engine"}));
    h->engine.setMainApp(nullptr);
}

TEST(EngineUpdates, WithoutASessionTheLevelWaitsForOne)
{
    engine_test::HeadlessEngine h;
    RecordingApp app;
    h.engine.setMainApp(&app);
    h.engine.requestUpdate(3);
    EXPECT_TRUE(app.reasons.empty());
    EXPECT_EQ(h.impl()->pendingUpdateLevel(), 3);
    h.engine.createFileSession(true, nullptr);
    h.engine.requestUpdate(1);
    EXPECT_EQ(app.reasons, (std::vector<std::string>{"committing requested update in engine"}));
    EXPECT_EQ(h.impl()->pendingUpdateLevel(), 0);
    h.engine.setMainApp(nullptr);
}

TEST(EngineUpdates, NoteNamingLeavesNotationTwoAlone)
{
    engine_test::HeadlessEngine h;
    FrequencyConverter& converter = frequencyConverter();
    const int original = converter.getNotation();
    converter.setNotation(0);
    h.engine.selectNoteNaming(false);
    EXPECT_EQ(converter.getNotation(), 1);
    h.engine.selectNoteNaming(true);
    EXPECT_EQ(converter.getNotation(), 0);
    converter.setNotation(2);
    h.engine.selectNoteNaming(true);
    EXPECT_EQ(converter.getNotation(), 2);
    converter.setNotation(original);
    converter.rebuildTables();
}

TEST_F(SessionTest, ANewFrequencyRangeReachesEveryViewAndKeepsThePixelSize)
{
    LinLogConverter axis;
    axis.setScaleMode(0, false);
    axis.setRange(false, 50.0, 3000.0);
    axis.setPixelSize(999);
    const double pixels = h->engine.getFrequencyAxis().getPixelSize();
    h->engine.setFrequencyRange(axis);
    EXPECT_DOUBLE_EQ(h->engine.getFrequencyAxis().getPixelSize(), pixels);
    EXPECT_TRUE(session->getTimeRulerEventManager()->isEnabled());
    // The views were updated at once (level 1, not held).
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 0);
    // The view's own two axes, which its scales, keyboards and staff read,
    // take the range and keep their pixel sizes and orientation.
    for (int index : {0, 1})
    {
        const LinLogConverter& own = session->getFrequencyScale(index);
        EXPECT_NEAR(own.getMinValue(), 50.0, 1e-6) << index;
        EXPECT_NEAR(own.getMaxValue(), 3000.0, 1e-6) << index;
        EXPECT_NE(own.getPixelSize(), 999.0) << index;
    }
}

// Without a defaults file (or with one that gives no axis) a view starts on
// the engine's built-in frequency axis: logarithmic over the voice and its
// overtones, C0 to C8, not a linear axis whose lower half is empty.
TEST(EngineUpdates, TheBuiltInFrequencyAxisIsLogarithmicFromC0ToC8)
{
    engine_test::HeadlessEngine fresh;
    const LinLogConverter& axis = fresh.engine.getFrequencyAxis();
    EXPECT_TRUE(axis.isLogarithmic());
    EXPECT_DOUBLE_EQ(axis.getRequiredMin(), 16.0);
    EXPECT_DOUBLE_EQ(axis.getRequiredMax(), 4186.0);
    EXPECT_FALSE(axis.getAdjustPianoKeys());

    // A view takes it on over its own pixel size: the geometric middle of
    // the range lies at the middle of the axis.
    FileSession* view = fresh.engine.createFileSession(true, nullptr);
    ASSERT_NE(view, nullptr);
    view->initViews(1, 64, 200, 1, 1.0, 64, 100);
    for (int index : {0, 1})
    {
        const LinLogConverter& own = view->getFrequencyScale(index);
        EXPECT_TRUE(own.isLogarithmic()) << index;
        EXPECT_NEAR(own.getMinValue(), 16.0, 1e-6) << index;
        EXPECT_NEAR(own.getMaxValue(), 4186.0, 1e-6) << index;
        EXPECT_NEAR(own.valueToPixelExact(std::sqrt(16.0 * 4186.0)), own.getPixelSize() / 2.0, 1e-6) << index;
    }
}

namespace
{
class CountingSource : public MidiInputSource
{
public:
    explicit CountingSource(ToneDispatcher* dispatcher) : MidiInputSource(dispatcher, nullptr) {}
    void tonesChanged(ToneSelectionOwner*, int) override { ++changes; }
    int changes = 0;
};
} // namespace

TEST_F(SessionTest, ReapplyingTheOptionsEmptiesThePitchGroupQuietly)
{
    ToneDispatcher& dispatcher = h->impl()->toneDispatcher;
    dispatcher.addTone(nullptr, 2, ToneEntry(57, 57), false);
    ASSERT_EQ(dispatcher.tones(nullptr, 2).size(), 1u);
    CountingSource source(&dispatcher);
    h->engine.requestUpdate(2);
    EXPECT_TRUE(dispatcher.tones(nullptr, 2).empty());
    EXPECT_EQ(source.changes, 0);
}

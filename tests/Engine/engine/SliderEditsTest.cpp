// The file session's overtone-slider edits: a gesture between
// syncSliderLayout and executeSliderCommand is one undo step, a gesture that
// changed nothing is none, the temporal/fixed switch, and the insert over
// the selection.
#include "EngineTestSupport.h"

#include "audio/FileManager.h"
#include "undo/CommandHistory.h"
#include "sliders/SliderCommand.h"
#include "sliders/SliderData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using engine_test::HeadlessEngine;

namespace
{
// Counts only refresh calls, so a test can tell that an edit reached the session's main view.
class RefreshCounter : public MainView
{
public:
    void refresh() override { ++refreshes; }
    int refreshes = 0;
};

// A session with fixed sliders, two of them, marked as saved and watched by a counting view. The
// view is declared after the engine and so is destroyed before it, which is why the destructor
// detaches it from the session first.
struct SliderSession
{
    SliderSession()
    {
        session = h.engine.createFileSession(true, nullptr);
        session->setMainView(&view);
        SliderData& data = *session->getSliderData();
        data.setTemporal(false);
        data.setNumSliders(2, true);
        // Comes last in the setup, so a later isSaved() that answers false can only come from the
        // edit under test.
        session->markSaved();
    }
    ~SliderSession() { session->setMainView(nullptr); }
    SliderData& sliders() { return *session->getSliderData(); }
    CommandHistory& history() { return *session->getCommandHistory(); }

    HeadlessEngine h;
    RefreshCounter view;
    FileSession* session = nullptr;
};
} // namespace

TEST(SliderEdits, AGestureIsOneUndoStepOfItsKind)
{
    // Every kind runs the same pitch drag: the number selects the description of the step, while
    // what is undone comes from the slider state. Kind 7, for example, is recorded as "Change
    // number of overtones" although only a fundamental moved.
    const struct
    {
        int kind;
        const char* text;
    } kinds[] = {{3, "Change overtone slider pitch"}, {4, "Move overtone slider"}, {5, "Resize overtone slider"},
                 {7, "Change number of overtones"},   {8, "Change number of undertones"}};
    for (const auto& k : kinds)
    {
        SliderSession s;
        ASSERT_GE(s.sliders().activeList().size(), 1u);
        const float before = s.sliders().activeList()[0].fundamental;
        const int count = s.history().count();
        // Fixes the state that undo goes back to, so it has to run before the first move of the
        // drag.
        s.session->syncSliderLayout();
        // A drag of many small moves: the undo step spans all of them.
        for (float f : {before + 10.0f, before + 20.0f, before + 37.0f})
            s.sliders().setFundamentalOf(&s.sliders().activeList()[0], false, f);
        EXPECT_TRUE(s.session->executeSliderCommand(k.kind));
        // Asserted rather than expected, because front() below needs at least one description.
        ASSERT_EQ(s.history().count(), count + 1) << k.kind;
        std::vector<std::string> texts;
        s.history().undoDescriptions(texts);
        EXPECT_EQ(texts.front(), k.text);
        EXPECT_FALSE(s.session->isSaved());
        EXPECT_GE(s.view.refreshes, 1);

        // One undo must pass over all three moves. Were each move its own step, it would stop at
        // before + 20 instead of before.
        s.session->undo();
        EXPECT_FLOAT_EQ(s.sliders().activeList()[0].fundamental, before);
        s.session->redo();
        EXPECT_FLOAT_EQ(s.sliders().activeList()[0].fundamental, before + 37.0f);
    }
}

TEST(SliderEdits, AGestureThatChangedNothingRecordsNoStep)
{
    SliderSession s;
    const int count = s.history().count();
    s.session->syncSliderLayout();
    EXPECT_FALSE(s.session->executeSliderCommand(3));
    EXPECT_EQ(s.history().count(), count);
    EXPECT_TRUE(s.session->isSaved());

    // A second gesture records against the state the first one left, not
    // against a stale snapshot.
    s.session->syncSliderLayout();
    s.sliders().setFundamentalOf(&s.sliders().activeList()[0], false, 333.0f);
    ASSERT_TRUE(s.session->executeSliderCommand(3));
    // There is no new syncSliderLayout before this call, so the successful one must itself have
    // taken 333 as the new reference. Compared with the older state, the same value would count as
    // a change again.
    EXPECT_FALSE(s.session->executeSliderCommand(3));
    EXPECT_EQ(s.history().count(), count + 1);
}

TEST(SliderEdits, FixedOrTemporalWithTheViewsTransparency)
{
    // In each row the expected mode is the opposite of fixed, and the rows with toggle set also
    // flip the starting mode. The second and fourth rows already start in the mode they ask for
    // and still have to refresh the view.
    const struct
    {
        bool startTemporal, toggle, fixed, temporal;
    } rows[] = {
        {false, false, false, true}, {true, false, false, true},  {true, false, true, false},
        {false, false, true, false}, {false, true, false, true},  {true, true, true, false},
    };
    for (const auto& r : rows)
    {
        SliderSession s;
        s.sliders().setTemporal(r.startTemporal);
        // Read after setTemporal, so only a refresh caused by setSlidersFixed counts.
        const int refreshes = s.view.refreshes;
        s.session->setSlidersFixed(r.toggle, r.fixed);
        EXPECT_EQ(s.sliders().temporal, r.temporal);
        EXPECT_FLOAT_EQ(s.session->getViewData().sliderTransparency, r.temporal ? 0.5f : 0.0f);
        EXPECT_GT(s.view.refreshes, refreshes);
    }
}

TEST(SliderEdits, InsertOverTheSelectionIsUndoable)
{
    SliderSession s;
    s.sliders().setTemporal(true);
    // Read after the switch to temporal, so both sizes compared belong to the same mode.
    const std::size_t count = s.sliders().activeList().size();
    const int steps = s.history().count();
    // No selection: nothing to insert over.
    EXPECT_FALSE(s.session->insertSliderAtSelection());
    EXPECT_EQ(s.history().count(), steps);

    // The length is set first so that frames 4800 to 9600 lie inside the file. The assert below
    // ends the test if the selection did not stay a non-empty range.
    s.session->getViewData().fileLength = 48000;
    s.session->setSelection(FrameRange{4800, 9600});
    ASSERT_LT(s.session->getSelection().start, s.session->getSelection().end);
    EXPECT_TRUE(s.session->insertSliderAtSelection());
    EXPECT_EQ(s.history().count(), steps + 1);
    ASSERT_EQ(s.sliders().activeList().size(), count + 1);
    // The selection is in frames but slider bounds are in seconds. At 48000 frames per second, for
    // example, 4800 to 9600 becomes 0.1 to 0.2 s.
    const double spf = s.session->getSecondsPerFrame();
    bool found = false;
    // Looks the new slider up by its bounds, so the test does not depend on where the list puts
    // it. It must also carry a fundamental of 200.
    for (const OvertoneSlider& slider : s.sliders().activeList())
        if (std::abs(slider.begin - 4800 * spf) < 1e-4 && std::abs(slider.end - 9600 * spf) < 1e-4)
            found = std::abs(slider.fundamental - 200.0f) < 1e-3f;
    EXPECT_TRUE(found);
    s.session->undo();
    EXPECT_EQ(s.sliders().activeList().size(), count);
}

namespace
{
class AnalyzerCounter : public MainView
{
public:
    void analyzersReinitialized() override { ++rebuilt; }
    int rebuilt = 0;
};
} // namespace

// The views' analyzers are built again for options changes (update levels 2
// and 3, every session) and when a file's sample rate moved under its view.
TEST(AnalyzerRebuild, OnOptionUpdatesAndOnARateChange)
{
    HeadlessEngine h(44100);
    FileSession* a = h.engine.createFileSession(true, nullptr);
    FileSession* b = h.engine.createFileSession(false, nullptr);
    AnalyzerCounter va, vb;
    a->setMainView(&va);
    b->setMainView(&vb);
    for (int level : {2, 3})
    {
        const int before = va.rebuilt + vb.rebuilt;
        h.engine.requestUpdate(level);
        // The sum covers both views: one rebuild for each of the two sessions.
        EXPECT_EQ(va.rebuilt + vb.rebuilt, before + 2) << "level " << level;
    }
    const int before = va.rebuilt;
    h.engine.requestUpdate(1);
    EXPECT_EQ(va.rebuilt, before) << "a plain view update keeps the analyzers";

    a->initViews(1, 200, 100, 1, 1.0, 200, 100);
    a->updateModels(false);
    a->stopUpdateThreads();
    // Read after a first updateModels, so a rebuild during that initial pass is not counted
    // against the unchanged rate.
    const int settled = va.rebuilt;
    a->updateModels(false);
    a->stopUpdateThreads();
    EXPECT_EQ(va.rebuilt, settled) << "an unchanged rate rebuilds nothing";
    AudioFormat format;
    // Half of the 44100 the engine was set up with, so the next updateModels meets a different
    // rate.
    format.set(22050, 0, 1, 0);
    ASSERT_NE(a->getFileManager(), nullptr);
    a->getFileManager()->setAudioFormat(&format);
    a->updateModels(false);
    a->stopUpdateThreads();
    EXPECT_EQ(va.rebuilt, settled + 1) << "the file's rate moved: the analyzers follow";
    a->setMainView(nullptr);
    b->setMainView(nullptr);
}

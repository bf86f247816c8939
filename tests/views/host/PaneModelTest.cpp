// The pane and tab model: layout of one, stacked and side-by-side panes with
// the splitter and the shared strip, hit tests, activation, closing, mode
// changes, display order and the arrangement kept in the window layout.
#include "SessionFixtures.h"

#include "engine/FileSessionViewData.h"
#include "settings/WindowLayout.h"

#include <gtest/gtest.h>

using pane_test::StripView;
using pane_test::TestRegistry;

namespace
{
// Both corners are inclusive, as QRect's two-point constructor takes them: rect(0, 0, 799, 599) is
// 800 x 600, and rect(0, 0, -1, -1) is empty with width and height 0.
QRect rect(int x1, int y1, int x2, int y2)
{
    return QRect(QPoint(x1, y1), QPoint(x2, y2));
}

std::vector<int> idsOf(const std::vector<FileSession*>& sessions)
{
    std::vector<int> ids;
    for (FileSession* s : sessions)
        ids.push_back(s->getId());
    return ids;
}

// Tests name sessions by creation index and translate to real ids through id() and ids(). The
// index is a position in registry.sessions, so it shifts down for later sessions once an earlier
// one is closed.
struct PaneModel : public ::testing::Test
{
    // n sessions, all added to the active pane in creation order.
    void open(int n)
    {
        for (int i = 0; i < n; ++i)
            model.addSessionToActivePane(registry.add()->getId());
    }
    int id(int index) const { return registry.sessions[std::size_t(index)]->getId(); }
    std::vector<int> ids(std::initializer_list<int> indices) const
    {
        std::vector<int> out;
        for (int i : indices)
            out.push_back(id(i));
        return out;
    }
    // Tiled through the stored settings, as at start-up.
    void restore(int mode, int split, bool vertical = true)
    {
        // split counts the sessions, in creation order, that go to pane 0; the rest go to pane 1.
        // With three sessions, restore(2, 2) gives pane 0 sessions 0 and 1, and pane 1 session 2.
        Options::WindowLayout settings;
        settings.tilingMode = mode;
        settings.splitPaneIndex = split;
        settings.spectrogramFrequencyVertical = vertical;
        model.restoreFromWindowLayout(settings, true);
    }
    const MdiPaneManager::Pane& pane(int index) const { return model.getPanes()[std::size_t(index)]; }
    const FileSessionViewData& placed(int index) const { return registry.sessions[std::size_t(index)]->getViewData(); }

    // Declared before the model, which holds a pointer to it, so that it is destroyed after the
    // model.
    TestRegistry registry;
    MdiPaneManager model{&registry};
};
} // namespace

TEST_F(PaneModel, SetAreaLaysOutOnlyWhenTheAreaChanged)
{
    open(1);
    StripView view;
    registry.sessions[0]->setMainView(&view);
    const QRect area = rect(0, 0, 799, 599);
    EXPECT_TRUE(model.setArea(area));
    EXPECT_EQ(pane(0).rect, area);
    EXPECT_EQ(placed(0).paneRect, area);
    EXPECT_TRUE(placed(0).currentInPane);
    EXPECT_EQ(view.layouts, 1);
    EXPECT_FALSE(model.setArea(area));
    EXPECT_EQ(view.layouts, 1);
    // An empty area is refused even with a layout due. The earlier area is then accepted again,
    // although the same call returned false before the invalidation.
    model.invalidateLayout();
    EXPECT_FALSE(model.setArea(rect(0, 0, -1, -1)));
    EXPECT_TRUE(model.setArea(area));
}

TEST_F(PaneModel, StackedPanesLeaveTheSharedStripToTheLowerPane)
{
    open(2);
    StripView view;
    // The view belongs to session 0, which the split of 1 puts in pane 0, the lower one.
    view.stripHeight = 30;
    registry.sessions[0]->setMainView(&view);
    restore(1, 1, false); // horizontal frequency axes: the stacked panes share the strip
    ASSERT_EQ(model.getMode(), 1);
    ASSERT_TRUE(model.sharesScaleStacked());
    model.setArea(rect(0, 0, 799, 399));
    // h = (400 - 10 - 30) / 2 = 180
    EXPECT_EQ(pane(1).rect, rect(0, 0, 799, 179));
    // The lower pane is 210 pixels high: its 180 plus the 30 of the strip. The 10 rows between the
    // panes, 180 to 189, are the splitter.
    EXPECT_EQ(pane(0).rect, rect(0, 190, 799, 399));
    // The splitter comes as three rectangles: a one-pixel line, the eight-pixel middle and another
    // one-pixel line.
    const auto splitter = model.getSplitterRects();
    EXPECT_EQ(splitter[0], rect(0, 180, 799, 180));
    EXPECT_EQ(splitter[1], rect(0, 181, 799, 188));
    EXPECT_EQ(splitter[2], rect(0, 189, 799, 189));
    EXPECT_FALSE(placed(1).paneFlag);
    EXPECT_EQ(placed(1).paneKind, 1);
    EXPECT_TRUE(placed(0).paneFlag);
    EXPECT_EQ(placed(0).paneKind, 2);
    // Pane 1 lies above pane 0 when stacked, so its session comes first although it was created
    // second.
    EXPECT_EQ(idsOf(model.getDisplayOrder()), ids({1, 0})); // top to bottom
}

TEST_F(PaneModel, SideBySidePanesSplitTheWidth)
{
    struct Case
    {
        // Width of the shared strip, which is added to the first pane after the rest has been
        // halved. With 20: (791 - 20) / 2 = 385 rounded down, plus 20 gives 405 pixels, 0 to 404.
        // The second pane starts after the 10 pixels of splitter, at 415, and keeps 791 - 405 =
        // 386.
        int strip;
        QRect first;
        QRect second;
    };
    // 801 pixels: R = 791; the right pane takes what is left.
    const Case cases[] = {{0, rect(0, 0, 394, 299), rect(405, 0, 800, 299)},
                          {20, rect(0, 0, 404, 299), rect(415, 0, 800, 299)}};
    open(2);
    StripView view;
    registry.sessions[0]->setMainView(&view);
    restore(2, 1);
    ASSERT_EQ(model.getMode(), 2);
    for (const Case& c : cases)
    {
        view.stripWidth = c.strip;
        // The area is the same in both passes, so without this setArea would find nothing changed
        // and keep the rectangles of the previous strip width.
        model.invalidateLayout();
        model.setArea(rect(0, 0, 800, 299));
        EXPECT_EQ(pane(0).rect, c.first) << "strip " << c.strip;
        EXPECT_EQ(pane(1).rect, c.second) << "strip " << c.strip;
        // The splitter is checked relative to the first pane's right edge. It covers r + 1 to r +
        // 10, so the second pane starts at r + 11: 394 + 11 = 405 without a strip.
        const int r = c.first.right();
        const auto splitter = model.getSplitterRects();
        EXPECT_EQ(splitter[0], rect(r + 1, 0, r + 1, 299));
        EXPECT_EQ(splitter[1], rect(r + 2, 0, r + 9, 299));
        EXPECT_EQ(splitter[2], rect(r + 10, 0, r + 10, 299));
        EXPECT_TRUE(placed(0).paneFlag);
        EXPECT_FALSE(placed(1).paneFlag);
    }
    // The same split asked for directly, with results as widths and a start instead of rectangles.
    // 791 is odd, so the halves are 395 and 396, and the extra pixel goes to the second pane.
    int firstWidth = 0, secondX = 0, secondWidth = 0;
    view.stripWidth = 0;
    ASSERT_TRUE(model.splitWidth(801, firstWidth, secondX, secondWidth));
    EXPECT_EQ(firstWidth, 395);
    EXPECT_EQ(secondX, 405);
    EXPECT_EQ(secondWidth, 396);
}

TEST_F(PaneModel, HitTestsFollowTheMode)
{
    open(2);
    model.setArea(rect(0, 0, 800, 299));
    // One pane: the point does not matter.
    EXPECT_EQ(model.tabAtPoint(QPoint(5000, -3)), id(1));
    restore(2, 1);
    model.setArea(rect(0, 0, 800, 299));
    EXPECT_EQ(model.tabAtPoint(QPoint(10, 10)), id(0));
    EXPECT_EQ(model.tabAtPoint(QPoint(800, 299)), id(1)); // edges included
    EXPECT_EQ(model.tabAtPoint(QPoint(400, 10)), -1);     // on the splitter
}

TEST_F(PaneModel, ClosingTheLastSessionOfAPaneReturnsToOnePane)
{
    struct Case
    {
        // Number of sessions in pane 0 before the close: 2 gives {0, 1} and {2}, 1 gives {0} and
        // {1, 2}.
        int split;
        int closed;
        std::vector<int> remaining; // creation indices, in pane 0's order
    };
    const Case cases[] = {
        {2, 2, {0, 1}}, // the only session of the top pane
        {1, 0, {1, 2}}, // the only session of pane 0: pane 1 moves over
    };
    for (const Case& c : cases)
    {
        // Each case needs three fresh sessions, because the close takes one out of the registry
        // for good.
        TestRegistry reg;
        MdiPaneManager m(&reg);
        for (int i = 0; i < 3; ++i)
            m.addSessionToActivePane(reg.add()->getId());
        Options::WindowLayout settings;
        settings.tilingMode = 1;
        settings.splitPaneIndex = c.split;
        m.restoreFromWindowLayout(settings, true);
        ASSERT_EQ(m.getMode(), 1);
        // The ids are collected before the close: erasing session 0 moves the others down, and the
        // creation indices would then name the wrong sessions.
        std::vector<int> expected;
        for (int i : c.remaining)
            expected.push_back(reg.sessions[std::size_t(i)]->getId());
        reg.close(reg.sessions[std::size_t(c.closed)].get());
        // Closing changes just the registry; this call makes the model drop the ids that the
        // registry no longer knows and join the panes.
        m.removeClosedSessions();
        EXPECT_EQ(m.getMode(), 0) << "split " << c.split;
        EXPECT_EQ(m.getActivePane(), 0);
        EXPECT_EQ(m.getPanes()[0].ids, expected) << "split " << c.split;
        EXPECT_TRUE(m.getPanes()[1].ids.empty());
        EXPECT_EQ(idsOf(m.getDisplayOrder()), expected);
    }
}

TEST_F(PaneModel, AddingAKnownSessionOnlyMakesItTheActiveTab)
{
    open(3);
    // Session 0 is neither added twice nor moved to the end; the active tab goes from 2, the last
    // one added, to 0.
    model.addSessionToActivePane(id(0));
    EXPECT_EQ(pane(0).ids, ids({0, 1, 2}));
    EXPECT_EQ(pane(0).activeTab, 0);
}

TEST_F(PaneModel, ActivationFindsTheSessionsPane)
{
    open(3);
    restore(2, 2);
    model.setArea(rect(0, 0, 800, 299));
    // An id that belongs to no session is reported as false.
    EXPECT_FALSE(model.activateSession(-5));
    EXPECT_TRUE(model.activateSession(id(2)));
    EXPECT_EQ(model.getActivePane(), 1);
    EXPECT_TRUE(model.activateSession(id(0)));
    EXPECT_EQ(model.getActivePane(), 0);
    EXPECT_EQ(pane(0).activeTab, 0);
    // Sessions 0 and 1 share pane 0, and the flag is set for the one whose tab is active.
    EXPECT_TRUE(placed(0).currentInPane);
    EXPECT_FALSE(placed(1).currentInPane);
}

TEST_F(PaneModel, SplittingAndMergingMoveTheActiveTab)
{
    open(3); // pane 0 shows the third session
    // The active tab moves to the new pane and takes the activation with it. Pane 0 is left with
    // two tabs, and its index falls from 2 to 1, the last that still exists.
    EXPECT_TRUE(model.setLayoutMode(2));
    EXPECT_EQ(pane(0).ids, ids({0, 1}));
    EXPECT_EQ(pane(0).activeTab, 1);
    EXPECT_EQ(pane(1).ids, ids({2}));
    EXPECT_EQ(model.getActivePane(), 1);
    EXPECT_FALSE(model.setLayoutMode(2));
    // Merging appends pane 1's sessions behind those of pane 0, so the session that was active is
    // now tab 2 there.
    EXPECT_TRUE(model.setLayoutMode(0));
    EXPECT_EQ(pane(0).ids, ids({0, 1, 2}));
    EXPECT_EQ(pane(0).activeTab, 2);
    EXPECT_EQ(model.getActivePane(), 0);
}

TEST_F(PaneModel, SplittingASingleSessionFallsBackToOnePane)
{
    open(1);
    // The call returns true although the mode ends at 0: moving the one session to pane 1 would
    // leave pane 0 empty.
    EXPECT_TRUE(model.setLayoutMode(1));
    EXPECT_EQ(model.getMode(), 0);
    EXPECT_EQ(pane(0).ids, ids({0}));
}

TEST_F(PaneModel, TheArrangementIsSavedAndRestored)
{
    open(4);
    restore(2, 3);
    Options::WindowLayout saved;
    model.setActiveTab(1, 0);
    model.saveToWindowLayout(saved);
    EXPECT_EQ(saved.tilingMode, 2);
    // The split is saved as the number of sessions in pane 0, here the first three of four.
    EXPECT_EQ(saved.splitPaneIndex, 3);
    EXPECT_EQ(saved.activePaneIndex, 1);
    EXPECT_EQ(saved.secondPaneActiveIndex, 0);

    // Only two of the files came back: the split lies outside them.
    registry.close(registry.sessions[3].get());
    // Closed from the back, so that index 2 still names the third session. The saved split of 3
    // then exceeds the two sessions left.
    registry.close(registry.sessions[2].get());
    model.restoreFromWindowLayout(saved, true);
    EXPECT_EQ(model.getMode(), 0);
    EXPECT_EQ(pane(0).ids, ids({0, 1}));
    EXPECT_TRUE(pane(1).ids.empty());
}

TEST_F(PaneModel, StoredIndicesOutOfRangeAreReplaced)
{
    open(3);
    Options::WindowLayout settings;
    settings.tilingMode = 1;
    // Pane 0 gets one session and pane 1 two. Tab 4 is therefore past the end of pane 0, -1 lies
    // before the start of pane 1, and 7 names no pane; each falls back to 0 while the split itself
    // is kept.
    settings.splitPaneIndex = 1;
    settings.firstPaneActiveIndex = 4;
    settings.secondPaneActiveIndex = -1;
    settings.activePaneIndex = 7;
    model.restoreFromWindowLayout(settings, true);
    EXPECT_EQ(model.getMode(), 1);
    EXPECT_EQ(pane(0).activeTab, 0);
    EXPECT_EQ(pane(1).activeTab, 0);
    EXPECT_EQ(model.getActivePane(), 0);

    // A split before the first file would leave pane 0 empty beside a full
    // pane: one pane instead.
    settings.splitPaneIndex = 0;
    model.restoreFromWindowLayout(settings, true);
    EXPECT_EQ(model.getMode(), 0);
    EXPECT_EQ(pane(0).ids, ids({0, 1, 2}));
}

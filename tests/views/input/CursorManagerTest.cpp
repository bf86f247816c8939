// The cursor manager: one override level for all types, the wait cursor's
// priority and nesting, unknown types.
#include "input/CursorManager.h"
#include "input/ScopedWaitCursor.h"

#include <QCursor>
#include <QGuiApplication>
#include <QPixmap>

#include <gtest/gtest.h>

namespace
{
// Qt shows just the top override cursor, so the depth has to be found by emptying the stack. The
// stack is rebuilt from copies, so a cursor pointer taken before the call must not be used after
// it.
int overrideDepth()
{
    // Counts the levels by popping them, then pushes them back.
    std::vector<QCursor> levels;
    while (const QCursor* cursor = QGuiApplication::overrideCursor())
    {
        // Copied before the restore, which removes the cursor that the pointer refers to.
        levels.push_back(*cursor);
        QGuiApplication::restoreOverrideCursor();
    }
    // Backwards, so that the deepest level is pushed first and the old top ends on top again.
    for (auto it = levels.rbegin(); it != levels.rend(); ++it)
        QGuiApplication::setOverrideCursor(*it);
    return int(levels.size());
}

Qt::CursorShape shown()
{
    const QCursor* cursor = QGuiApplication::overrideCursor();
    // The arrow stands for no override at all.
    return cursor ? cursor->shape() : Qt::ArrowCursor;
}

struct CursorTest : public ::testing::Test
{
    void TearDown() override
    {
        // The manager's state is static and would carry over into the next test. Waits must end
        // first, because setCursor cannot replace the wait cursor while one is running.
        while (CursorManager::waitDepth() > 0)
            CursorManager::endWaitCursor();
        CursorManager::setCursor(0);
        ASSERT_EQ(overrideDepth(), 0);
    }
};
} // namespace

TEST_F(CursorTest, EveryTypeChangesTheOneOverrideLevel)
{
    // Several types share a shape, such as 6 and 7, so the loop also checks currentType(): it must
    // advance even when the visible cursor stays the same. Type 12 has its own image and is
    // checked below. Type 15 shows the wait shape without the priority of beginWaitCursor, as the
    // next setCursor replaces it.
    const std::pair<int, Qt::CursorShape> cases[] = {
        {1, Qt::SizeVerCursor},      {2, Qt::SizeHorCursor},     {3, Qt::SizeAllCursor},
        {4, Qt::SplitVCursor},       {5, Qt::SplitHCursor},      {6, Qt::OpenHandCursor},
        {7, Qt::OpenHandCursor},     {8, Qt::ClosedHandCursor},  {9, Qt::ClosedHandCursor},
        {10, Qt::PointingHandCursor}, {11, Qt::SizeAllCursor},   {13, Qt::ClosedHandCursor},
        {14, Qt::ForbiddenCursor},   {15, Qt::WaitCursor},
    };
    for (const auto& c : cases)
    {
        CursorManager::setCursor(c.first);
        EXPECT_EQ(shown(), c.second) << "type " << c.first;
        EXPECT_EQ(overrideDepth(), 1) << "type " << c.first;
        EXPECT_EQ(CursorManager::currentType(), c.first);
    }
    // The transcription tool: the pencil image with its tip as the hot spot.
    CursorManager::setCursor(12);
    EXPECT_EQ(overrideDepth(), 1);
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::BitmapCursor);
    EXPECT_EQ(QGuiApplication::overrideCursor()->pixmap().size(), QSize(32, 32));
    EXPECT_EQ(QGuiApplication::overrideCursor()->hotSpot(), QPoint(0, 0));
    CursorManager::setCursor(0);
    EXPECT_EQ(overrideDepth(), 0);
    CursorManager::setCursor(0); // nothing to remove
    EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(CursorTest, TheSameShapeTwiceLeavesTheOverrideAlone)
{
    CursorManager::setCursor(2);
    const QCursor* first = QGuiApplication::overrideCursor();
    CursorManager::setCursor(2);
    // Compared by address, to catch a cursor that was replaced by an equal one. This must come
    // before overrideDepth(), which rebuilds the stack.
    EXPECT_EQ(QGuiApplication::overrideCursor(), first);
    EXPECT_EQ(overrideDepth(), 1);
}

TEST_F(CursorTest, AnUnknownTypeRemovesTheOverride)
{
    CursorManager::setCursor(5);
    // One past the highest type used above. The split cursor must go, not linger.
    CursorManager::setCursor(16);
    EXPECT_EQ(overrideDepth(), 0);
    CursorManager::setCursor(-1);
    EXPECT_EQ(overrideDepth(), 0);
}

TEST_F(CursorTest, HoverCannotReplaceTheWaitCursorAndTheEndLeavesTheNormalOne)
{
    CursorManager::setCursor(3);
    CursorManager::beginWaitCursor();
    EXPECT_EQ(shown(), Qt::WaitCursor);
    CursorManager::setCursor(14);
    EXPECT_EQ(shown(), Qt::WaitCursor);
    CursorManager::endWaitCursor();
    // Neither type 3 from before the wait nor type 14 requested during it comes back; the next
    // hover has to set the cursor anew.
    EXPECT_EQ(overrideDepth(), 0);
    EXPECT_EQ(CursorManager::currentType(), 0);
}

TEST_F(CursorTest, NestedWaitsEndWithTheOutermost)
{
    {
        ScopedWaitCursor outer;
        {
            ScopedWaitCursor inner;
            EXPECT_EQ(CursorManager::waitDepth(), 2);
        }
        EXPECT_EQ(shown(), Qt::WaitCursor);
        EXPECT_EQ(CursorManager::waitDepth(), 1);
    }
    EXPECT_EQ(CursorManager::waitDepth(), 0);
    EXPECT_EQ(overrideDepth(), 0);
    // An unbalanced end does not drive the depth below zero.
    CursorManager::endWaitCursor();
    EXPECT_EQ(CursorManager::waitDepth(), 0);
    // Types are shown again, so the surplus end has left no trace that would block them.
    CursorManager::setCursor(1);
    EXPECT_EQ(shown(), Qt::SizeVerCursor);
}

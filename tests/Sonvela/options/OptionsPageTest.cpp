// The live-apply cycle of a settings page: nothing counts before tracking,
// a burst of edits applies once 500 ms after the last, the language-change
// signal and the side panel's share of the width.
#include "OptionsTestSupport.h"

#include <QEvent>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using namespace options_test;

// Drives a page through CountingPage, whose edit stands for a user's change and which counts its
// applies on itself and in a shared log. An edit counts only while tracking is on: it then marks
// the page modified, emits the signal and starts the delay timer, and the apply clears the mark.
// The timer needs the event loop, so the tests on applying wait with QTest. The remaining tests
// check event handling and layout, which do not depend on tracking.
TEST(OptionsPage, EditsBeforeTrackingCountForNothing)
{
    auto log = std::make_shared<PageLog>();
    CountingPage page(1, log);
    QSignalSpy modified(&page, &OptionsPage::modified);
    page.edit();
    EXPECT_FALSE(page.isModified());
    EXPECT_EQ(modified.count(), 0);
    EXPECT_FALSE(page.isApplyPending());

    page.setTrackChanges(true);
    page.edit();
    EXPECT_TRUE(page.isModified());
    EXPECT_EQ(modified.count(), 1);
    EXPECT_TRUE(page.isApplyPending());

    // Switching tracking off leaves a running timer alone.
    page.setTrackChanges(false);
    // With tracking off this edit adds no signal, yet the apply started by the earlier edit stays
    // due.
    page.edit();
    EXPECT_EQ(modified.count(), 1);
    EXPECT_TRUE(page.isApplyPending());
}

TEST(OptionsPage, ABurstOfEditsAppliesOnceAfterTheLast)
{
    auto log = std::make_shared<PageLog>();
    CountingPage page(1, log);
    page.setTrackChanges(true);
    QElapsedTimer clock;
    clock.start();
    // Edits fall at about 0, 150 and 300 ms. Each one restarts the delay; if it ran from the first
    // edit, the apply would come at 500 ms, inside the wait that follows.
    for (int i = 0; i < 3; ++i)
    {
        if (i > 0)
            QTest::qWait(150);
        page.edit();
    }
    const qint64 lastEdit = clock.elapsed();
    // 400 ms after the last edit (650 after the first) nothing has applied.
    QTest::qWait(400);
    EXPECT_EQ(page.applies, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return page.applies > 0; }, 2000));
    // The 20 ms of slack allow for a timer firing slightly early and for lastEdit being read just
    // after the edit.
    EXPECT_GE(clock.elapsed() - lastEdit, OptionsPage::applyDelayMs - 20);
    EXPECT_FALSE(page.isModified());
    QTest::qWait(50);
    EXPECT_EQ(page.applies, 1);
    EXPECT_FALSE(page.isApplyPending());
}

TEST(OptionsPage, DeletingThePageDropsAPendingApply)
{
    // The log is shared with the page and outlives it, so the count can still be read after the
    // delete.
    auto log = std::make_shared<PageLog>();
    auto* page = new CountingPage(1, log);
    page->setTrackChanges(true);
    page->edit();
    delete page;
    // Waits beyond the delay, so a timer still alive after the delete would have applied by then.
    QTest::qWait(OptionsPage::applyDelayMs + 100);
    EXPECT_EQ(log->applies, 0);
}

TEST(OptionsPage, LanguageChangeIsSignalledOnce)
{
    auto log = std::make_shared<PageLog>();
    CountingPage page(1, log);
    QSignalSpy changed(&page, &OptionsPage::languageChanged);
    QEvent languageChange(QEvent::LanguageChange);
    QCoreApplication::sendEvent(&page, &languageChange);
    EXPECT_EQ(changed.count(), 1);
    // Another kind of change event must leave the signal's count at one.
    QEvent other(QEvent::FontChange);
    QCoreApplication::sendEvent(&page, &other);
    EXPECT_EQ(changed.count(), 1);
}

TEST(OptionsPage, PadLabelAppendsTwoBlanks)
{
    QLabel label(QStringLiteral("Device:"));
    OptionsPage::padLabel(&label);
    EXPECT_EQ(label.text(), QStringLiteral("Device:  "));
    // Null must be accepted and ignored; the test passes by getting past this call.
    OptionsPage::padLabel(nullptr);
}

TEST(OptionsPage, TheSidePanelTakesAFifthOfTheWidth)
{
    struct Case
    {
        int width;
        int panel;
    };
    // The fifth is rounded down: 999 / 5 gives 199.
    for (const Case& c : {Case{1000, 200}, Case{999, 199}, Case{400, 80}})
    {
        auto log = std::make_shared<PageLog>();
        CountingPage page(1, log);
        auto* panel = new QWidget(&page);
        // This object name is what marks the plain child widget as the side panel.
        panel->setObjectName(QStringLiteral("profilePanel"));
        page.resize(c.width, 300);
        // Qt holds back the resize event of a hidden widget until it is shown, so the width is
        // checked only after showing the page and running the event loop.
        page.show();
        QCoreApplication::processEvents();
        EXPECT_EQ(panel->width(), c.panel) << c.width;
        // Equal minimum and maximum fix the panel's width, so a layout cannot stretch or squeeze
        // it.
        EXPECT_EQ(panel->minimumWidth(), c.panel) << c.width;
        EXPECT_EQ(panel->maximumWidth(), c.panel) << c.width;
    }
}

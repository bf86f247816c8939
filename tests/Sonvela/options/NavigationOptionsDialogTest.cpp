// The pointer and selection page: it loads and writes the two pointer
// switches, applies once per burst of toggles, and runs the main window's
// update pass so the lock-selection check mark follows.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"

#include "options/NavigationOptionsDialog.h"
#include "settings/VarnikGraphOptions.h"

#include <QCheckBox>
#include <QLabel>
#include <QTest>

#include <gtest/gtest.h>

using namespace options_test;

namespace
{
// Runs the page against a headless engine whose options are read and written directly, with fake
// services counting the update passes. Each test sets the stored switches first, because the page
// takes them over when it is constructed. It then works the check boxes, found by object name, and
// compares the options afterwards. Changes reach the options either through the delayed apply,
// which needs tracking switched on and a running event loop, or through a direct call of OnOK. The
// pages are locals of the tests, so they are gone before the engine and the services.
class NavigationPageTest : public ::testing::Test
{
protected:
    Options::VarnikGraphOptions& options() { return h.engine.getOptions(); }
    // Gives null when no check box has that name; callers dereference the result, so a renamed box
    // would crash a test that does not assert first.
    QCheckBox* box(NavigationOptionsDialog& page, const char* name)
    {
        return page.findChild<QCheckBox*>(QString::fromLatin1(name));
    }

    engine_test::HeadlessEngine h;
    FakeServices services;
};

TEST_F(NavigationPageTest, TheFormShowsTheStoredSwitchesAndThisPlatformsKey)
{
    struct Case
    {
        bool lock;
        bool hover;
    };
    // The two cases are opposites, so a box with a fixed state or boxes wired to each other's
    // option would fail.
    for (const Case& c : {Case{true, false}, Case{false, true}})
    {
        options().lockSelection2 = c.lock;
        options().enableHoverCursor = c.hover;
        NavigationOptionsDialog page(nullptr, services);
        ASSERT_NE(box(page, "m_lockSelection"), nullptr);
        EXPECT_EQ(box(page, "m_lockSelection")->isChecked(), c.lock);
        EXPECT_EQ(box(page, "m_enableHover")->isChecked(), c.hover);
        // Loading is no edit.
        EXPECT_FALSE(page.isModified());
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Pointer & Selection"));
        EXPECT_EQ(page.findChild<QLabel*>("m_lockSelectionLabel")->text(),
                  QStringLiteral("(require Control key to set Selection)"));
        EXPECT_EQ(page.findChild<QLabel*>("m_controlKeyLabel")->text(), QStringLiteral("Control"));
        // isHidden is true only for a widget hidden itself. Testing isVisible would prove nothing,
        // since the page is never shown.
        EXPECT_TRUE(page.findChild<QLabel*>("m_modifierHelpLabel")->isHidden());
        EXPECT_FALSE(box(page, "m_lockSelection")->icon().isNull());
        // 75 is bold on the weight scale of Qt 5.
        EXPECT_EQ(box(page, "m_lockSelection")->font().weight(), 75);
        for (const char* name : {"frame", "label", "pointerModeGroupBox", "KeyModifiersGroupBox",
                                 "m_enableHoverLabel"})
            EXPECT_NE(page.findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
}

TEST_F(NavigationPageTest, TwoTogglesInABurstApplyTheFinalStateOnce)
{
    options().lockSelection2 = true;
    options().enableHoverCursor = false;
    NavigationOptionsDialog page(nullptr, services);
    page.setTrackChanges(true);
    // The lock goes from true to false and back to true, the hover switch once from false to true,
    // so both must end true. The first toggle of the lock must not reach the options on its own.
    box(page, "m_lockSelection")->toggle();
    box(page, "m_enableHover")->toggle();
    box(page, "m_lockSelection")->toggle();
    EXPECT_TRUE(page.isModified());
    // Nothing is applied inside the toggles themselves; the apply needs the event loop, which
    // first runs in the wait below.
    EXPECT_EQ(services.actionUpdates, 0);
    ASSERT_TRUE(QTest::qWaitFor([&] { return services.actionUpdates > 0; }, 2000));
    EXPECT_TRUE(options().lockSelection2);
    EXPECT_TRUE(options().enableHoverCursor);
    EXPECT_FALSE(page.isModified());
    // Leaves time for a second apply to show up before the count is checked.
    QTest::qWait(50);
    EXPECT_EQ(services.actionUpdates, 1);
}

TEST_F(NavigationPageTest, TheClosingApplyWritesBothSwitchesEvenWithoutTracking)
{
    // The sheet's close sequence calls OnOK whether or not the page counted
    // an edit.
    options().lockSelection2 = true;
    options().enableHoverCursor = false;
    NavigationOptionsDialog page(nullptr, services);
    box(page, "m_lockSelection")->setChecked(false);
    box(page, "m_enableHover")->setChecked(true);
    // Applies at once, with no wait for a timer, so the options can be checked on the next line.
    page.OnOK();
    EXPECT_FALSE(options().lockSelection2);
    EXPECT_TRUE(options().enableHoverCursor);
    EXPECT_EQ(services.actionUpdates, 1);
}
} // namespace

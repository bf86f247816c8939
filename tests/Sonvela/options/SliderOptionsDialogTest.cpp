// The overtone-sliders page: which slider data it edits, the snapping
// choices, the count against the fixed/time-bound switch, and what an apply
// marks.
#include "OptionsTestSupport.h"

#include "Sonvela/DialogSessionFixture.h"

#include "options/SliderOptionsDialog.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"

#include <QCheckBox>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace
{
// Without an open file the page edits the engine's default sliders; with one it edits those of the
// file. The tests set the stored values first, then make the page, work its widgets and compare
// what OnOK() has written.
class SliderPageTest : public dialog_test::SessionDialogTest
{
protected:
    // Returns a reference into the engine, so a test sees what the page writes without fetching
    // the data again.
    SliderData& defaults() { return h->engine.getSliderData(); }
    std::unique_ptr<SliderOptionsDialog> makePage()
    {
        auto page = std::make_unique<SliderOptionsDialog>(nullptr);
        page->setTrackChanges(true);
        return page;
    }
};

TEST_F(SliderPageTest, SnappingChoices)
{
    // Stored 1 shows as tempered, 2 as peak, and both 0 and 3 as none. The two values for none
    // keep the mode that was left: none picked from 1 stores 3, none picked from 2 stores 0. A
    // value outside these, such as 7, checks no button and survives an apply until a button is
    // picked.
    const struct
    {
        int stored;
        const char* pick; // null: no pick
        int expected;
        const char* shown;
    } cases[] = {
        {1, "m_snapModeNone", 3, "m_snapModeTempered"},
        {2, "m_snapModeNone", 0, "m_snapModePeak"},
        {3, "m_snapModeTempered", 1, "m_snapModeNone"},
        {0, "m_snapModePeak", 2, "m_snapModeNone"},
        {3, "m_snapModeNone", 3, "m_snapModeNone"},
        {7, nullptr, 7, nullptr},
        {7, "m_snapModeTempered", 1, nullptr},
    };
    for (const auto& c : cases) {
        // Stored before the page is made, since the buttons take their state from it. A fresh page
        // per case keeps an earlier pick out of the next one.
        options().snapMode = c.stored;
        auto page = makePage();
        for (const char* name : {"m_snapModeNone", "m_snapModeTempered", "m_snapModePeak"})
            EXPECT_EQ(page->findChild<QRadioButton*>(name)->isChecked(), c.shown && !qstrcmp(name, c.shown))
                << c.stored << " " << name;
        if (c.pick)
            page->findChild<QRadioButton*>(c.pick)->click();
        page->OnOK();
        EXPECT_EQ(options().snapMode, c.expected) << c.stored << " " << (c.pick ? c.pick : "-");
    }
}

TEST_F(SliderPageTest, WithoutAFileTheDefaultSlidersAreEditedAndTheirCountIsBounded)
{
    defaults().setNumSliders(2, true);
    options().sliderTransparencyValue = 50;
    auto page = makePage();
    EXPECT_DOUBLE_EQ(page->m_editSpinNumSliders->value(), 2.0);
    EXPECT_DOUBLE_EQ(page->m_editSpinNumSliders->maximum(), 16.0);
    EXPECT_DOUBLE_EQ(page->m_editSpinSliderTransparency->minimum(), 20.0);
    EXPECT_DOUBLE_EQ(page->m_editSpinSliderTransparency->maximum(), 90.0);
    EXPECT_EQ(page->m_editSpinSliderTransparency->suffix(), QStringLiteral("%"));
    // Beyond the maximum of 16. A Qt spin box clamps setValue() to its range, so the field holds
    // 16 and that is what the apply stores.
    page->m_editSpinNumSliders->setValue(40.0);
    page->m_editSpinSliderTransparency->setValue(65.0);
    page->m_hideMiddleLabels->click();
    EXPECT_TRUE(page->isModified());
    page->OnOK();
    EXPECT_EQ(defaults().numSliders, 16);
    EXPECT_EQ(options().sliderTransparencyValue, 65);
    EXPECT_TRUE(defaults().hideMiddleLabels);
    EXPECT_FALSE(page->isModified());
}

TEST_F(SliderPageTest, TheSwitchToFixedSlidersComesBeforeTheCount)
{
    // The count is set while the sliders are still fixed and the switch to time-bound follows,
    // because time-bound sliders do not take a count.
    defaults().setNumSliders(3, true);
    defaults().setTemporal(true);
    auto page = makePage();
    EXPECT_FALSE(page->m_slidersSpatial->isChecked());
    EXPECT_FALSE(page->m_editSpinNumSliders->isEnabled()) << "time-bound sliders have no count to edit";

    // Both edited within one apply: the count must survive the switch.
    page->m_slidersSpatial->click();
    EXPECT_TRUE(page->m_editSpinNumSliders->isEnabled());
    page->m_editSpinNumSliders->setValue(6.0);
    // Here the order inside the apply matters. Were the count of 6 written while the sliders are
    // still time-bound, it would be dropped, as the second half of the test shows for a count of
    // 2.
    page->OnOK();
    EXPECT_FALSE(defaults().temporal);
    EXPECT_EQ(defaults().numSliders, 6);

    // Back to time-bound: a changed count is not applied.
    page->m_slidersSpatial->click();
    // setValue() works from code even on a disabled field, so the page really does hold a changed
    // count when it is applied.
    page->m_editSpinNumSliders->setValue(2.0);
    page->OnOK();
    EXPECT_TRUE(defaults().temporal);
    EXPECT_NE(defaults().numSliders, 2) << "time-bound sliders keep their own count";
}

TEST_F(SliderPageTest, AnEditedApplyMarksTheActiveFileChanged)
{
    openFile();
    // Starts the file as saved, so that a change of isSaved() below can come from the page alone.
    session->markSaved();
    SliderData& sliders = h->engine.getCurrentSliderData();
    ASSERT_NE(&sliders, &defaults());
    // Held from before the first apply until the level has been read, so the pending level can be
    // compared: 0 after the apply without an edit, 4 after the one with an edit.
    h->impl()->holdUpdates(true);
    auto page = makePage();
    page->OnOK();
    EXPECT_TRUE(session->isSaved()) << "an apply without an edit changes nothing";
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 0);
    page->m_showSliders->click();
    page->OnOK();
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 4);
    h->impl()->holdUpdates(false);
    // Compared with the box and not with a fixed value, because the test does not set the flag's
    // starting state; the click merely flips it.
    EXPECT_EQ(sliders.showSliders, page->m_showSliders->isChecked());
    EXPECT_FALSE(session->isSaved()) << "slider settings are saved with the file";
}
} // namespace

// The frequency-scale page: the working copy written back to the engine, the
// concert pitch kept as its field shows it, the notation, and the two label
// boxes with and without a view to take their command.
#include "OptionsTestSupport.h"

#include "Sonvela/DialogSessionFixture.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "foundation/StringTableQt.h"
#include "options/ScaleOptionsDialog.h"
#include "sliders/SliderData.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/FreqRangeWidgetController.h"
#include "widgets/ScaleWidgetController.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace options_test;

namespace
{
// Hands out one shared QAction whatever name is asked for and notes the names in order. A test can
// therefore count triggers on a single object and read from the list which commands were meant.
class ActionServices : public FakeServices
{
public:
    QAction* mainWindowAction(const QString& name) override
    {
        asked.append(name);
        return &action;
    }
    QAction action;
    QStringList asked;
};

// The tests change the converter behind frequencyConverter() in place, and that object outlives a
// single test. The fixture therefore keeps a copy from SetUp() and puts it back in TearDown(), so
// that a pitch or notation set in one test does not reach the next.
class ScalePageTest : public dialog_test::SessionDialogTest
{
protected:
    void SetUp() override
    {
        saved = frequencyConverter();
    }
    void TearDown() override
    {
        frequencyConverter() = saved;
        // The tests rebuild the tables after changing a setting, and the restore does the same so
        // that the note tables agree with the restored pitch and notation.
        frequencyConverter().rebuildTables();
    }
    std::unique_ptr<ScaleOptionsDialog> makePage()
    {
        auto page = std::make_unique<ScaleOptionsDialog>(nullptr, services);
        // Tracking is switched on after the constructor has run, so what isModified() reports is
        // what the test does from here on.
        page->setTrackChanges(true);
        return page;
    }
    // Stands in for a user's entry. A Qt spin box does not emit editingFinished() from setValue(),
    // only when focus leaves or Enter is pressed, so the signal is emitted by hand after the value
    // is set.
    void type(NumericEditSpinBox* spin, double value)
    {
        spin->setValue(value);
        emit spin->editingFinished();
    }

    // Held by value, so changes made through the reference from frequencyConverter() leave it
    // alone.
    FrequencyConverter saved;
    StringTableQt strings;
    ActionServices services;
};

TEST_F(ScalePageTest, TheRangeIsEditedOnACopyAndWrittenBackKeepingThePixelSize)
{
    LinLogConverter& engineAxis = h->engine.getFrequencyAxisSettings();
    // The page is given no edit of the pixel size, so this arbitrary number must come through the
    // write-back unchanged. An apply that wrote another size along with the range would fail the
    // last check before the switch to linear.
    engineAxis.setPixelSize(333);
    engineAxis.setRange(false, 100.0, 2000.0);
    auto page = makePage();
    type(page->m_editSpinScaleMax, 3000.0);
    EXPECT_TRUE(page->isModified());
    EXPECT_DOUBLE_EQ(h->engine.getFrequencyAxis().getRequiredMax(), 2000.0) << "the engine waits for the apply";
    // The range goes from the working copy to the engine here: the engine still reads 2000 before
    // this call and 3000 after it.
    page->OnOK();
    EXPECT_DOUBLE_EQ(h->engine.getFrequencyAxis().getRequiredMax(), 3000.0);
    EXPECT_DOUBLE_EQ(h->engine.getFrequencyAxis().getPixelSize(), 333.0);

    // Switching to linear re-applies the shown range.
    page->m_scaleLinearButton->click();
    // No second OnOK() follows the click, so these two checks read the page's working copy and not
    // the engine.
    EXPECT_EQ(page->workingCopy().getScaleMode(), 0);
    EXPECT_DOUBLE_EQ(page->workingCopy().getRequiredMax(), 3000.0);
}

TEST_F(ScalePageTest, TheConcertPitchKeepsItsTwoDecimalsAndIsWrittenOnlyAfterAnEdit)
{
    // One decimal more than the field keeps, and exact in binary as 442 + 1/8. Writing the field's
    // rounded text back would give 442.12 or 442.13, which the comparison below would catch.
    frequencyConverter().setA1Freq(442.125);
    frequencyConverter().rebuildTables();
    {
        // The inner scope destroys this untouched page before the second one is made, so the two
        // cases do not share a page.
        auto page = makePage();
        emit page->m_editSpinConcertPitch->editingFinished(); // left without an edit
        EXPECT_FALSE(page->isModified());
        page->OnOK();
        EXPECT_DOUBLE_EQ(frequencyConverter().getA1Freq(), 442.125) << "closing rewrites nothing";
        EXPECT_EQ(h->impl()->pendingUpdateLevel(), 0) << "nor asks the views for anything";
    }
    auto page = makePage();
    type(page->m_editSpinConcertPitch, 440.1);
    // Compared exactly, and before OnOK(): unlike the range, the pitch reaches the converter as
    // soon as the field is left. Passing through a float would turn 440.1 into about 440.1000061.
    EXPECT_EQ(frequencyConverter().getA1Freq(), 440.1) << "no single-precision detour";
    EXPECT_TRUE(page->isModified());
    page->OnOK();
    EXPECT_EQ(h->impl()->pendingUpdateLevel(), 4) << "an edited apply commits the scale to the views";
    EXPECT_EQ(frequencyConverter().getA1Freq(), 440.1);
    // The semitone table must hold the new pitch too, which shows that the tables were rebuilt and
    // not just the setting stored.
    EXPECT_DOUBLE_EQ(frequencyConverter().getSemitoneFrequencies()[FrequencyConverter::concertASemitone], 440.1);
}

TEST_F(ScalePageTest, NotationAndAccidental)
{
    // Notation and accidental are set before the page is made, because the page takes its starting
    // state from the converter. Index 0 below is then the choice already in effect.
    frequencyConverter().setNotation(0);
    frequencyConverter().setUseSharpAccidental(true);
    frequencyConverter().rebuildTables();
    auto page = makePage();
    ASSERT_EQ(page->m_pitchNotationList->count(), 3);
    EXPECT_EQ(page->m_pitchNotationList->itemText(1), strings.getString(static_cast<StringTable::StringID>(122)));
    page->m_pitchNotationList->setCurrentIndex(0);
    EXPECT_FALSE(page->isModified()) << "the notation in effect changes nothing";
    page->m_pitchNotationList->setCurrentIndex(1);
    EXPECT_EQ(frequencyConverter().getNotation(), 1) << "the notation acts at once";
    EXPECT_TRUE(page->isModified());

    // Read after the notation change, so the accidental is the one thing that could still alter
    // this text before the apply.
    const QString before = page->m_minNoteCombo->itemText(1);
    page->m_flatButton->click();
    EXPECT_EQ(page->m_minNoteCombo->itemText(1), before) << "names follow at the apply";
    page->OnOK();
    EXPECT_FALSE(frequencyConverter().getUseSharpAccidental());

    // A notation changed elsewhere reaches the combo.
    frequencyConverter().setNotation(2);
    // Called by hand after the converter was changed behind the page's back; the combo is expected
    // to show index 2 once this has run.
    page->customUIChanged();
    EXPECT_EQ(page->m_pitchNotationList->currentIndex(), 2);
}

// A notation applied on the page renames the notes everywhere at once: the
// toolbar's range boxes and the sound generator's note lists.
TEST_F(ScalePageTest, AnAppliedNotationRenamesTheNotesOfTheOtherLists)
{
    frequencyConverter().setNotation(1);
    frequencyConverter().setUseSharpAccidental(true);
    frequencyConverter().rebuildTables();
    // Declared before the controller that is given its address, so it is destroyed after it. The
    // combo boxes, fields and buttons below precede their controllers for the same reason.
    LinLogConverter axis;
    axis.setRange(false, 100.0, 1000.0);
    QComboBox toolbarMin, toolbarMax, generatorFrom, generatorTo;
    ScaleWidgetController toolbar(nullptr, &toolbarMin, &toolbarMax, nullptr, nullptr, nullptr, nullptr);
    toolbar.setConverter(&axis);
    toolbar.init();
    NumericEditSpinBox fromField, toField;
    NumericEditButton fromButton, toButton;
    FreqRangeWidgetController generator(nullptr, &generatorFrom, &generatorTo, &fromField, &fromButton, &toField,
                                        &toButton, nullptr, nullptr);
    generator.setup(220.0, 440.0);
    // Joins the rows of a list into one string, so that a single contains() searches them all. The
    // search is case-sensitive, which keeps "a1" and "A4" apart.
    const auto names = [](const QComboBox& combo) {
        QStringList all;
        for (int i = 0; i < combo.count(); ++i)
            all << combo.itemText(i);
        return all.join(' ');
    };
    // The old names must be there first, otherwise the later check that "A4" is gone would pass
    // without any renaming.
    ASSERT_TRUE(names(toolbarMin).contains("A4")) << names(toolbarMin).toStdString();
    ASSERT_TRUE(names(generatorFrom).contains("A4"));
    // Used below just for whether it is empty. The text itself changes with the notation, so the
    // check compares "a row was chosen" with "a row is chosen".
    const QString toolbarCurrent = toolbarMin.currentText();

    auto page = makePage();
    page->m_pitchNotationList->setCurrentIndex(0);
    page->OnOK();
    EXPECT_TRUE(names(toolbarMin).contains("a1")) << names(toolbarMin).toStdString();
    EXPECT_FALSE(names(toolbarMin).contains("A4"));
    EXPECT_TRUE(names(toolbarMax).contains("a1"));
    EXPECT_TRUE(names(generatorFrom).contains("a1")) << names(generatorFrom).toStdString();
    EXPECT_TRUE(names(generatorTo).contains("a1"));
    EXPECT_EQ(toolbarMin.currentIndex() >= 0, !toolbarCurrent.isEmpty()) << "the chosen row stays chosen";
    frequencyConverter().setNotation(1);
    frequencyConverter().rebuildTables();
}

TEST_F(ScalePageTest, LabelBoxesWithoutAFileSetTheDefaultSliderFlags)
{
    SliderData& defaults = h->engine.getSliderData();
    // The two flags start out opposite, so one click has to clear a flag and the other has to set
    // one.
    defaults.showNoteName = true;
    defaults.showFrequency = false;
    auto page = makePage();
    EXPECT_TRUE(page->m_displayNote->isChecked());
    page->m_displayNote->click();
    page->m_displayFrequency->click();
    // Checked without an OnOK(): the boxes act at once, and for that reason the page does not
    // count as modified either.
    EXPECT_FALSE(defaults.showNoteName);
    EXPECT_TRUE(defaults.showFrequency);
    EXPECT_TRUE(services.asked.isEmpty()) << "no view to take the command";
    EXPECT_FALSE(page->isModified());
}

TEST_F(ScalePageTest, LabelBoxesWithAFileButNoCommandSetTheDefaultsAndTheFilesSliders)
{
    openFile();
    SliderData& defaults = h->engine.getSliderData();
    SliderData& own = *session->getSliderData();
    // If both names meant the same object, the two checks at the end would be one check done
    // twice.
    ASSERT_NE(&own, &defaults);
    defaults.showNoteName = true;
    own.showNoteName = true;
    // The plain base is used here instead of the fixture's services, whose override returns an
    // action for any name. The page then has a file but no command to trigger, and one click must
    // clear the flag in both slider sets.
    options_test::FakeServices noWindow;
    ScaleOptionsDialog page(nullptr, noWindow);
    page.setTrackChanges(true);
    page.m_displayNote->click();
    EXPECT_FALSE(defaults.showNoteName) << "the box shows the defaults";
    EXPECT_FALSE(own.showNoteName);
}

TEST_F(ScalePageTest, LabelBoxesWithAFileTriggerTheCommands)
{
    openFile();
    // A spy records emissions from its creation on, so it has to exist before the clicks.
    QSignalSpy triggered(&services.action, &QAction::triggered);
    auto page = makePage();
    page->m_displayNote->click();
    page->m_displayFrequency->click();
    EXPECT_EQ(services.asked,
              QStringList({QStringLiteral("ID_TOOLBAR_SHOW_NOTENAME"), QStringLiteral("ID_TOOLBAR_SHOW_FREQUENCY")}));
    // Both names lead to the same action, so two clicks give a count of two; the list of names
    // above tells them apart.
    EXPECT_EQ(triggered.count(), 2);
    EXPECT_FALSE(page->isModified());
}
} // namespace

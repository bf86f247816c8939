// The "Generate Sound" dialog on a headless engine: its pages against the
// engine's tone-generator set (choice tables both ways, what shows and what
// is enabled, the modifier tree, gradient and sine displays), the preset
// panel with a scripted prompter, transparency and duration, and Generate
// into a real file session (length, undo, redo, spectrum, channel format).
#include "DialogSessionFixture.h"
#include "RecordingPrompter.h"
#include "Engine/generator/DftMagnitude.h"

#include "FileProgressDialog.h"
#include "FileProgressWorker.h"
#include "QDateTimeEdit2.h"
#include "ToneGeneratorDialog.h"
#include "ToneGeneratorDialog2.h"
#include "ToneGeneratorDialogBase.h"

#include "audio/FileManager.h"
#include "engine/FileSessionImplementation.h"
#include "edit/CommandHistory.h"
#include "engine/AppEngineImplementation.h"
#include "generator/GradientParam.h"
#include "generator/NoiseParam.h"
#include "generator/SineWaveParam.h"
#include "generator/ToneGeneratorOptions.h"
#include "widgets/ClickableLabel.h"
#include "widgets/FreqRangeWidgetController.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"
#include "widgets/ToneGeneratorDialogPointer.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QApplication>
#include <QTest>
#include <QPointer>
#include <QRadioButton>
#include <QScreen>
#include <QSlider>
#include <QStackedWidget>
#include <QTabWidget>
#include <QToolButton>
#include <QTreeWidget>

#include <cmath>
#include <complex>
#include <limits>

namespace
{
using Options::ToneGeneratorOptions;

// The dialogs work on the engine's live tone set and on the global preset store. The fixture
// therefore resets the set and keeps a copy of the store before a test, and puts the store back
// afterwards, so a test may fill both as it likes.
class ToneGeneratorDialogTest : public dialog_test::SessionDialogTest
{
protected:
    void SetUp() override
    {
        savedPresets = toneGeneratorSchemes;
        openFile();
        set().resetToDefaults();
    }
    void TearDown() override
    {
        // The dialog goes first, so that nothing it does to the presets while it is being
        // destroyed can reach the restored store.
        dialog.reset();
        toneGeneratorSchemes = savedPresets;
    }
    // Returns the engine's own set and not a copy. What a control stores can be read here at once,
    // while a value written here reaches the controls only when they load again, by loadData() or
    // by a new selection.
    ToneGeneratorOptions& set() const { return h->engine.getToneGeneratorOptions(); }
    // Builds a new dialog on the current set and presets, so a test has to prepare both before
    // calling this. The page helpers below use the dialog without a check and are valid only
    // afterwards.
    ToneGeneratorDialogBase& open()
    {
        dialog = std::make_unique<ToneGeneratorDialogBase>(nullptr, h->engine, nullptr, prompter);
        // The unique_ptr owns the dialog. If closing deleted it too, it would be destroyed twice.
        dialog->setAttribute(Qt::WA_DeleteOnClose, false);
        return *dialog;
    }
    ToneGeneratorDialog& page1() { return *dialog->fundamentalPage(); }
    ToneGeneratorDialog2& page2() { return *dialog->modulationPage(); }
    DeviceOptionsManager& devices() const { return h->impl()->deviceOptions; }

    RecordingPrompter prompter;
    // Declared after the prompter the dialog refers to, so that it would also be destroyed before
    // it.
    std::unique_ptr<ToneGeneratorDialogBase> dialog;
    ToneGeneratorSchemaManager savedPresets;
};

} // namespace

TEST_F(ToneGeneratorDialogTest, FundamentalChoicesRoundTrip)
{
    open();
    EXPECT_EQ(dialog->windowTitle(), "Generate Sound");
    // The open dialog registers itself as the one current dialog, and both ways of asking must
    // give the same pointer.
    EXPECT_EQ(toneGeneratorDialog(), dialog.get());
    EXPECT_EQ(ToneGeneratorDialogBase::currentToneGeneratorDialog(), dialog.get());
    // Display row -> stored fundamental type.
    const int typeOfRow[] = {0, 1, 4, 2, 5, 3, 8, 9, 6, 7, 10};
    // Rows and stored types differ: row 2 stores type 4 and row 3 stores type 2. Each row is
    // checked in both directions, from the combo to the set and from the set to the combo.
    for (int row = 0; row < 11; ++row) {
        page1().m_fundamentalTypeCombo->setCurrentIndex(row);
        EXPECT_EQ(set().fundamentalType, typeOfRow[row]) << "row " << row;
        {
            // The combo is moved away without its signal, so that the set is not written and
            // loadData() has to bring the row back by itself. Left where it was, the combo would
            // pass the check below even if loading did nothing.
            const QSignalBlocker quiet(page1().m_fundamentalTypeCombo);
            page1().m_fundamentalTypeCombo->setCurrentIndex(0);
        }
        set().setFundamentalType(typeOfRow[row]);
        page1().loadData();
        EXPECT_EQ(page1().m_fundamentalTypeCombo->currentIndex(), row);
    }
    struct Case
    {
        QComboBox* combo;
        int rows;
        int ToneGeneratorOptions::*field;
    };
    const Case cases[] = {{page1().m_waveformTypeCombo, 2, &ToneGeneratorOptions::waveformType},
                          {page1().m_overtoneNumberCombo, 3, &ToneGeneratorOptions::overtoneNumberType},
                          {page1().m_overtoneSpacingCombo, 4, &ToneGeneratorOptions::overtoneSpacingType},
                          {page1().m_overtoneAmplitudeCombo, 3, &ToneGeneratorOptions::overtoneAmplitudeType}};
    for (const Case& c : cases) {
        ASSERT_EQ(c.combo->count(), c.rows);
        // Qt reports no change when the index stays the same. Counting down makes row 0 a real
        // change from row 1, so its value has to be written as well.
        for (int row = c.rows - 1; row >= 0; --row) {
            c.combo->setCurrentIndex(row);
            EXPECT_EQ(set().*(c.field), row) << c.combo->objectName().toStdString();
        }
        set().*(c.field) = c.rows - 1;
        page1().loadData();
        EXPECT_EQ(c.combo->currentIndex(), c.rows - 1) << c.combo->objectName().toStdString();
        c.combo->setCurrentIndex(0);
    }
    EXPECT_EQ(page1().m_overtoneAmplitudeCombo->itemText(1), "dB/Overtone:");

    // The edits behind the choices keep both stored numbers.
    set().numHarmonics = 7;
    set().maxHarmonicFrequency = 5000;
    set().overtoneNumberType = 2;
    page1().loadData();
    // One spin box serves two stored numbers. Number type 2 shows the highest frequency, 5000;
    // type 1 needs no number and hides the box. Switching must not write the number shown into the
    // other field, so 7 and 5000 both survive.
    EXPECT_EQ(page1().m_editSpinNumHarmonics->spinBox()->value(), 5000);
    page1().m_overtoneNumberCombo->setCurrentIndex(1);
    EXPECT_TRUE(page1().m_editSpinNumHarmonics->isHidden());
    EXPECT_EQ(set().numHarmonics, 7);
    EXPECT_EQ(set().maxHarmonicFrequency, 5000);
    set().lacunarity = 1.5;
    set().addFactor = 0.75;
    // The spacing shares one spin box in the same way: row 2 edits the factor 1.5 and row 3 the
    // summand 0.75. The tool tip has to change along with the meaning.
    page1().m_overtoneSpacingCombo->setCurrentIndex(2);
    EXPECT_DOUBLE_EQ(page1().m_editSpinLacunarity->spinBox()->value(), 1.5);
    const QString multiplyTip = page1().m_editSpinLacunarity->spinBox()->toolTip();
    page1().m_overtoneSpacingCombo->setCurrentIndex(3);
    EXPECT_DOUBLE_EQ(page1().m_editSpinLacunarity->spinBox()->value(), 0.75);
    EXPECT_NE(page1().m_editSpinLacunarity->spinBox()->toolTip(), multiplyTip);
}

TEST_F(ToneGeneratorDialogTest, FundamentalVisibilityAndEnabling)
{
    open();
    ToneGeneratorDialog& p = page1();
    p.m_overtoneNumberCombo->setCurrentIndex(0);
    // Harmonic 1 is the fundamental itself, so with a count of 1 there is no overtone whose
    // spacing or level could be chosen. A count of 2 brings the first one.
    p.m_editSpinNumHarmonics->spinBox()->setValue(1);
    EXPECT_FALSE(p.m_overtoneSpacingCombo->isEnabled());
    EXPECT_FALSE(p.m_overtoneAmplitudeCombo->isEnabled());
    p.m_editSpinNumHarmonics->spinBox()->setValue(2);
    EXPECT_TRUE(p.m_overtoneSpacingCombo->isEnabled());
    EXPECT_TRUE(p.m_overtoneAmplitudeCombo->isEnabled());
    EXPECT_EQ(set().numHarmonics, 2);

    p.m_overtoneAmplitudeCombo->setCurrentIndex(2);
    // isHidden() reads the control's own flag. The dialog is never shown in this test, so
    // isVisible() would be false for every control and prove nothing.
    EXPECT_TRUE(p.m_editSpinAmplitudeDBDelta->isHidden());
    set().harmonicAmplitudeDelta = -3.0;
    // Choosing the row reads the stored value again: the -3.0 was written straight into the set,
    // with no loadData() in between.
    p.m_overtoneAmplitudeCombo->setCurrentIndex(0);
    EXPECT_FALSE(p.m_editSpinAmplitudeDBDelta->isHidden());
    EXPECT_DOUBLE_EQ(p.m_editSpinAmplitudeDBDelta->spinBox()->value(), -3.0);

    p.m_fundamentalTypeCombo->setCurrentIndex(0); // constant
    for (QWidget* w : {static_cast<QWidget*>(p.m_returnToStart), static_cast<QWidget*>(p.m_maxNoteCombo),
                       static_cast<QWidget*>(p.m_editSpinScaleMax), static_cast<QWidget*>(p.m_swapFromToButton),
                       static_cast<QWidget*>(p.m_octavesOnly), static_cast<QWidget*>(p.m_smoothnessLabel)})
        EXPECT_TRUE(w->isHidden()) << w->objectName().toStdString();
    set().returnToStart = false;
    set().limitToOneOctave = true;
    p.m_fundamentalTypeCombo->setCurrentIndex(7); // Intervals
    // Intervals shows fixed choices in place of the stored ones: the set holds false and true, the
    // boxes show checked and unchecked, and neither can be changed.
    EXPECT_TRUE(p.m_returnToStart->isChecked());
    EXPECT_FALSE(p.m_returnToStart->isEnabled());
    EXPECT_FALSE(p.m_octavesOnly->isChecked());
    EXPECT_FALSE(p.m_octavesOnly->isEnabled());
    p.m_fundamentalTypeCombo->setCurrentIndex(3); // Major scale
    EXPECT_TRUE(p.m_returnToStart->isEnabled());
    EXPECT_TRUE(p.m_octavesOnly->isEnabled());
    // Compared with the set and not with a fixed value: what counts is that the box and the set
    // agree again once the choice is free.
    EXPECT_EQ(p.m_octavesOnly->isChecked(), set().limitToOneOctave);
    EXPECT_FALSE(p.m_smoothnessLabel->isHidden());

    p.m_waveformTypeCombo->setCurrentIndex(1);
    EXPECT_TRUE(p.m_scaleRange_groupBox->isHidden());
    EXPECT_EQ(p.m_stackedWidget->currentIndex(), 1);
    p.m_waveformTypeCombo->setCurrentIndex(0);
    EXPECT_EQ(p.m_stackedWidget->currentIndex(), 0);

    // The swap announces a fundamental change and reaches the set.
    int fundamentalChanges = 0;
    QObject::connect(&p, &ToneGeneratorDialog::hasChangedFundamentalFrequency, [&] { ++fundamentalChanges; });
    set().fundamentalFrom = 110.0;
    set().fundamentalTo = 220.0;
    p.loadData();
    p.m_swapFromToButton->click();
    // Two numbers change places, but listeners hear of it once, when the swap is complete.
    EXPECT_EQ(fundamentalChanges, 1);
    EXPECT_DOUBLE_EQ(set().fundamentalFrom, 220.0);
    EXPECT_DOUBLE_EQ(set().fundamentalTo, 110.0);
}

TEST_F(ToneGeneratorDialogTest, ModifierTreeChecksAncestorsAndUnchecksAll)
{
    open();
    ToneGeneratorDialog2& p = page2();
    ASSERT_EQ(p.m_noiseTarget->topLevelItemCount(), 2);
    int checkable = 0;
    // The row number used here is also the modifier number by which the set is asked, so rowItem()
    // and isModifierEnabled() must count alike.
    for (int row = 0; row < Options::modifierTargetCount; ++row) {
        QTreeWidgetItem* item = p.rowItem(row);
        if (item->flags() & Qt::ItemIsUserCheckable) {
            ++checkable;
            EXPECT_EQ(item->checkState(0), Qt::Unchecked) << "row " << row;
        }
        EXPECT_EQ(item->isExpanded(), row == 0 || row == 11) << "row " << row;
    }
    // Rows that only group others have no check box, so fewer rows are checkable than there are
    // targets.
    EXPECT_EQ(checkable, 17);
    EXPECT_EQ(p.rowItem(4)->parent(), p.rowItem(3));
    EXPECT_EQ(p.rowItem(3)->parent(), p.rowItem(2));

    int changes = 0;
    QObject::connect(&p, &ToneGeneratorDialog2::hasChanged, [&] { ++changes; });
    // Row 4 lies two levels below row 2. Checking it enables row 2 as well, makes row 4 the
    // current item and brings up the gradient page, all without a click on the row itself.
    p.rowItem(4)->setCheckState(0, Qt::Checked);
    EXPECT_TRUE(set().isModifierEnabled(4));
    EXPECT_TRUE(set().isModifierEnabled(2)) << "the pitch's sine wave is enabled with its gradient";
    EXPECT_EQ(p.rowItem(2)->checkState(0), Qt::Checked);
    EXPECT_EQ(p.m_noiseTarget->currentItem(), p.rowItem(4));
    EXPECT_EQ(p.m_stackedWidget->currentWidget(), p.m_gradientPage);
    // Enabling works upwards, but disabling does not work downwards: row 4 keeps its state and is
    // still there when row 2 is checked again.
    p.rowItem(2)->setCheckState(0, Qt::Unchecked);
    EXPECT_TRUE(set().isModifierEnabled(4)) << "unchecking leaves the sub-modifiers";

    // Group rows show the empty page and their line; the volume root shows
    // the normalisation page.
    p.m_noiseTarget->setCurrentItem(p.rowItem(7));
    EXPECT_EQ(p.m_stackedWidget->currentWidget(), p.m_summaryPage);
    // The selection is stored in the set too, even for a row that has nothing to edit.
    EXPECT_EQ(set().selectedModifier, 7);
    EXPECT_EQ(p.m_breadCrumbLabel->text(), ToneGeneratorDialog2::explanation(7));
    p.m_noiseTarget->setCurrentItem(p.rowItem(11));
    EXPECT_EQ(p.m_stackedWidget->currentWidget(), p.m_normalizationPage);

    // "uncheck all" also turns off what only the global set enabled.
    h->engine.getDefaultToneGeneratorOptions().setModifierEnabled(13, true);
    // Nothing in this test enabled row 13 in the edited set, so the true comes from the global
    // set. A set without its own record for a modifier falls back to the global one.
    ASSERT_TRUE(set().isModifierEnabled(13));
    changes = 0;
    // A Qt signal is a public function, so calling it stands in for the mouse click.
    p.m_uncheckAll->clicked();
    // One notice for the whole tree, however many rows were switched off.
    EXPECT_EQ(changes, 1);
    for (int row = 0; row < Options::modifierTargetCount; ++row)
        EXPECT_FALSE(set().isModifierEnabled(row)) << "row " << row;
    EXPECT_EQ(p.rowItem(4)->checkState(0), Qt::Unchecked);
    h->engine.getDefaultToneGeneratorOptions().resetToDefaults();
}

TEST_F(ToneGeneratorDialogTest, NoiseAndSineControlsFollowTheirTarget)
{
    open();
    ToneGeneratorDialog2& p = page2();
    // A modifier missing in the edited set shows the global set's values.
    h->engine.getDefaultToneGeneratorOptions().noiseParams[0].frequency = 7.0;
    p.m_noiseTarget->setCurrentItem(p.rowItem(1));
    // The edited set has no noise record yet, so the 7 Hz can only come from the global set.
    // Showing it must not create a record.
    EXPECT_DOUBLE_EQ(p.m_editSpinNoiseFrequency->value(), 7.0);
    EXPECT_EQ(p.m_editSpinNoiseAmplitude->suffix(), " cent");
    EXPECT_DOUBLE_EQ(p.m_editSpinNoiseAmplitude->maximum(), 2400.0);
    p.m_editSpinNoiseAmplitude->setValue(50.0);
    ASSERT_EQ(set().noiseParams.count(0), 1u) << "the first edit creates the record";
    EXPECT_DOUBLE_EQ(set().noiseParams[0].amplitude, 50.0);
    // The new record starts from the values on show. Only the amplitude was edited, and the
    // frequency stays at the 7 Hz the user saw instead of jumping to another value.
    EXPECT_DOUBLE_EQ(set().noiseParams[0].frequency, 7.0);
    // The same spin box changes its unit with the target: cents up to 2400 for row 1, per cent
    // with two decimals here.
    p.m_noiseTarget->setCurrentItem(p.rowItem(13));
    EXPECT_EQ(p.m_editSpinNoiseAmplitude->suffix(), "%");
    EXPECT_EQ(p.m_editSpinNoiseAmplitude->decimals(), 2);
    // The global set shows through wherever the edited set has no record, so the 7 Hz is taken out
    // before the sine checks.
    h->engine.getDefaultToneGeneratorOptions().resetToDefaults();

    // The volume's sine amplitude is shown in dB and stored in cents.
    struct SineCase
    {
        int row;
        const char* suffix;
    };
    for (const SineCase& c : {SineCase{2, " cent"}, SineCase{14, " dB"}, SineCase{10, "%"}, SineCase{6, " cent"}}) {
        p.m_noiseTarget->setCurrentItem(p.rowItem(c.row));
        EXPECT_EQ(p.m_editSpinSineAmplitude->suffix(), c.suffix) << "row " << c.row;
    }
    set().sineWaveParams[1].amplitude = 1200.0;
    // The controls are filled when a row is selected. After the direct write to the set, row 14 is
    // therefore selected anew, coming from another row.
    p.m_noiseTarget->setCurrentItem(p.rowItem(2));
    p.m_noiseTarget->setCurrentItem(p.rowItem(14));
    EXPECT_EQ(p.m_editSpinSineAmplitude->decimals(), 2);
    // 1200 cents are an octave, a factor of 2, and 20 * log10(2) is about 6.0206. The tolerance
    // covers the two decimals on show.
    EXPECT_NEAR(p.m_editSpinSineAmplitude->value(), 6.02, 0.005) << "1200 cents of amplitude are 6.02 dB";
    p.m_editSpinSineAmplitude->setValue(3.01);
    // 3.01 / 6.0206 * 1200 gives about 599.94 cents. The set keeps this exact result and does not
    // round it to 600.
    EXPECT_NEAR(set().sineWaveParams[1].amplitude, 3.01 * 1200.0 / (20.0 * std::log10(2.0)), 1e-9);
    EXPECT_NEAR(ToneGeneratorDialog2::decibelToCents(ToneGeneratorDialog2::centsToDecibel(345.0)), 345.0, 1e-9);
}

TEST_F(ToneGeneratorDialogTest, GradientLinLogAndEffectiveRanges)
{
    open();
    ToneGeneratorDialog2& p = page2();
    // modifierParam() gives a pointer to the common base, so the cast holds only for a row that is
    // a gradient, such as 12. The pointer leads into the live set, which is why the edits below
    // can be read through it.
    auto* volume = static_cast<Options::GradientParam*>(set().modifierParam(12));
    volume->from = 0.0;
    volume->to = 50.0;
    volume->isLog = true;
    p.m_noiseTarget->setCurrentItem(p.rowItem(12));
    EXPECT_EQ(p.m_editSpinScaleMin->suffix(), " dB");
    // 0 per cent has no finite level in dB. The field shows its floor of -150 instead, while the
    // label below writes minus infinity. The other end, 50 per cent, is 20 * log10(0.5) = -6.02
    // dB.
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMin->value(), -150.0);
    EXPECT_NEAR(p.m_editSpinScaleMax->value(), 20.0 * std::log10(0.5), 0.05);
    EXPECT_EQ(p.m_effectiveRangeLabel->text(), QString::fromUtf8("Effective Range: -\u221e to -6.02 dB"));
    p.m_editSpinScaleMax->setValue(-150.0);
    // The floor has to come back as exact silence. Converted plainly, -150 dB would leave about
    // 0.000003 per cent.
    EXPECT_DOUBLE_EQ(volume->to, 0.0) << "-150 dB stores 0";
    p.m_editSpinScaleMax->setValue(0.0);
    EXPECT_NEAR(volume->to, 100.0, 1e-9);
    // Switching to linear changes only how the numbers are shown. The stored 100 per cent stays;
    // it was shown as 0 dB before.
    p.m_linButton->setChecked(true);
    EXPECT_FALSE(volume->isLog);
    EXPECT_EQ(p.m_editSpinScaleMax->suffix(), "%");
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMax->value(), 100.0);
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMin->minimum(), 0.0);

    // Frequency of the pitch's sine wave (5 Hz by default): Hz.
    auto* sineFrequency = static_cast<Options::GradientParam*>(set().modifierParam(4));
    sineFrequency->from = 100.0;
    sineFrequency->to = 200.0;
    p.m_noiseTarget->setCurrentItem(p.rowItem(4));
    // The gradient is in per cent of the sine wave's own frequency: 100 and 200 per cent of 5 Hz
    // give 5 and 10 Hz.
    EXPECT_EQ(p.m_effectiveRangeLabel->text(), "Effective Range: 5 Hz to 10 Hz");
    EXPECT_DOUBLE_EQ(p.m_editSpinScaleMin->minimum(), 1.0);
    p.m_swapFromToButton->click();
    EXPECT_DOUBLE_EQ(sineFrequency->from, 200.0);
    // The range is written from start to end, not from low to high, so a falling gradient reads 10
    // Hz to 5 Hz.
    EXPECT_EQ(p.m_effectiveRangeLabel->text(), "Effective Range: 10 Hz to 5 Hz");
    // Amplitude of the pitch's sine wave (100 cent): cents.
    auto* sineAmplitude = static_cast<Options::GradientParam*>(set().modifierParam(8));
    sineAmplitude->from = 50.0;
    sineAmplitude->to = 150.0;
    p.m_noiseTarget->setCurrentItem(p.rowItem(8));
    // 50 and 150 per cent of 100 cents. The numbers match those of the gradient only because the
    // base is 100.
    EXPECT_EQ(p.m_effectiveRangeLabel->text(), "Effective Range: 50 to 150 cent");
    EXPECT_TRUE(p.m_editSpinStepSize->isHidden());
}

TEST_F(ToneGeneratorDialogTest, PresetPanelAppliesSavesAndAsksAboutResonances)
{
    ToneGeneratorSchemaManager presets;
    ToneGeneratorOptions builtIn;
    // These two flags make the preset a built-in one, which the panel later refuses to delete or
    // overwrite.
    builtIn.readOnly = true;
    builtIn.isDefault = true;
    std::string name = "Bright";
    presets.addScheme(name, builtIn, true);
    ToneGeneratorOptions mine;
    mine.numHarmonics = 3;
    mine.description = "three";
    name = "Mine";
    presets.addScheme(name, mine, true);
    toneGeneratorSchemes = presets;
    toneGeneratorSchemes.setCurrent("Mine");

    open();
    QComboBox* combo = dialog->schemeListCombo;
    EXPECT_EQ(combo->itemText(0), "Saved Profiles");
    // "Mine" is current in the store, but opening the dialog neither selects nor applies it, so
    // the engine's set stays as it was. Reload is enabled only once a preset has been chosen.
    EXPECT_EQ(combo->currentIndex(), 0);
    EXPECT_FALSE(dialog->m_reloadProfileButton->isEnabled());
    const int mineRow = dialog->rowOfScheme("Mine");
    ASSERT_GT(mineRow, 0);
    EXPECT_EQ(combo->itemData(mineRow, SchemeRowRoles::Description).toString(), "three");

    // Choosing applies, also the preset that is already current.
    set().numHarmonics = 9;
    combo->setCurrentIndex(mineRow);
    // The handler is called directly, which also lets it run a second time below while the row
    // stays the same.
    dialog->OnCbnSelchangeScheme();
    EXPECT_EQ(set().numHarmonics, 3);
    EXPECT_TRUE(dialog->m_reloadProfileButton->isEnabled());
    set().numHarmonics = 9;
    dialog->OnCbnSelchangeScheme();
    EXPECT_EQ(set().numHarmonics, 3);

    // Saving over the writable preset under its own name.
    page1().m_editSpinNumHarmonics->spinBox()->setValue(5);
    // The answer has to be queued before the click, because the click runs the whole question and
    // reads the queue at once.
    prompter.names.push_back(RecordingPrompter::answer("Mine", SchemeNameAnswer::Copy, "five", "Cat"));
    prompter.names.back().overwrite = true;
    dialog->renameCopyButton->click();
    ASSERT_EQ(prompter.requests.size(), 1u);
    // The overwrite box is offered because "Mine" is writable and its own name is proposed.
    EXPECT_TRUE(prompter.requests[0].offerOverwrite);
    EXPECT_EQ(prompter.requests[0].name, "Mine");
    ASSERT_NE(toneGeneratorSchemes.find("Mine"), nullptr);
    // The preset takes its values from the edited set, here the 5 just typed, and its category
    // from the answer.
    EXPECT_EQ(toneGeneratorSchemes.find("Mine")->numHarmonics, 5);
    EXPECT_EQ(toneGeneratorSchemes.find("Mine")->category, "Cat");
    EXPECT_FALSE(toneGeneratorSchemes.find("Mine")->readOnly);

    // A built-in preset proposes a numbered copy, without the overwrite box.
    combo->setCurrentIndex(dialog->rowOfScheme("Bright"));
    dialog->OnCbnSelchangeScheme();
    EXPECT_FALSE(dialog->SchemaEditorBase::deleteButton->isEnabled());
    EXPECT_FALSE(dialog->isReadOnlyCheckBox->isEnabled());
    EXPECT_TRUE(dialog->isReadOnlyCheckBox->isChecked());
    prompter.names.push_back(RecordingPrompter::answer("Bright1", SchemeNameAnswer::Copy));
    dialog->renameCopyButton->click();
    ASSERT_EQ(prompter.requests.size(), 2u);
    // The built-in name is taken and may not be replaced, so a number is added to it.
    EXPECT_EQ(prompter.requests[1].name, "Bright1");
    EXPECT_FALSE(prompter.requests[1].offerOverwrite);
    ASSERT_NE(toneGeneratorSchemes.find("Bright1"), nullptr);
    // The edited set came from a built-in preset, but the copy must not inherit that mark, or the
    // user could not change or delete it.
    EXPECT_FALSE(toneGeneratorSchemes.find("Bright1")->isDefault);

    // Resonances on both sides: the three-way question.
    dialog->manager.find("Mine")->applyFormantFilter = true;
    set().applyFormantFilter = true;
    set().numHarmonics = 11;
    combo->setCurrentIndex(dialog->rowOfScheme("Mine"));
    dialog->OnCbnSelchangeScheme(); // cancelled (empty queue)
    // The question came up because the preset and the edited set both have the formant filter on.
    ASSERT_EQ(prompter.callsOf("keepLoad").size(), 1u);
    EXPECT_EQ(prompter.callsOf("keepLoad")[0].title, "What do you want to do?");
    EXPECT_EQ(prompter.keepLoadButtons[0].first, "Keep current");
    EXPECT_EQ(prompter.keepLoadButtons[0].second, "Load from profile");
    EXPECT_EQ(set().numHarmonics, 11) << "Cancel leaves the set";
    EXPECT_EQ(combo->currentIndex(), 0);
    // After Cancel the set belongs to no preset, so the list goes back to its first row and no
    // preset is current.
    EXPECT_EQ(dialog->manager.current, nullptr);
    prompter.keepLoad.push_back(UserPrompter::KeepCurrent);
    combo->setCurrentIndex(dialog->rowOfScheme("Mine"));
    dialog->OnCbnSelchangeScheme();
    // "Keep current" concerns the resonances alone. The rest is still loaded, so the harmonics go
    // from 11 to the preset's 5.
    EXPECT_EQ(set().numHarmonics, 5);
}

TEST_F(ToneGeneratorDialogTest, AChosenHeadingStepsOneRowAndReappliesTheCurrentPreset)
{
    ToneGeneratorSchemaManager presets;
    ToneGeneratorOptions first;
    first.numHarmonics = 2;
    first.category = "Alpha";
    std::string name = "First";
    presets.addScheme(name, first, true);
    ToneGeneratorOptions mine;
    mine.numHarmonics = 3;
    mine.category = "Beta";
    name = "Mine";
    presets.addScheme(name, mine, true);
    toneGeneratorSchemes = presets;
    toneGeneratorSchemes.setCurrent("Mine");
    open();
    QComboBox* combo = dialog->schemeListCombo;
    const int mineRow = dialog->rowOfScheme("Mine");
    // The rows are "Saved Profiles" 0, "Alpha" 1, "First" 2, "Beta" 3 and "Mine" 4: each heading
    // stands directly above its presets.
    ASSERT_GT(mineRow, 2);
    combo->setCurrentIndex(mineRow);
    dialog->OnCbnSelchangeScheme();
    ASSERT_EQ(set().numHarmonics, 3);

    // "Saved Profiles": the row below is the heading "Alpha", so "Mine"
    // stays current and is applied again, not "First".
    set().numHarmonics = 9;
    combo->setCurrentIndex(0);
    dialog->OnCbnSelchangeScheme();
    // The step is a single row, even when it ends on another heading. The 9 written before has
    // become 3 again, which shows that "Mine" was applied and not merely left current.
    EXPECT_EQ(combo->currentIndex(), 1);
    EXPECT_EQ(dialog->manager.currentName, "Mine");
    EXPECT_EQ(set().numHarmonics, 3);

    // The heading "Beta": the row below is "Mine".
    set().numHarmonics = 9;
    combo->setCurrentIndex(mineRow - 1);
    dialog->OnCbnSelchangeScheme();
    // From row 3 to row 4. Here the step ends on a preset, which is then applied.
    EXPECT_EQ(combo->currentIndex(), mineRow);
    EXPECT_EQ(set().numHarmonics, 3);

    // The heading "Alpha": the row below is "First".
    combo->setCurrentIndex(1);
    dialog->OnCbnSelchangeScheme();
    // The same single step, from row 1 to row 2, also changes which preset is current.
    EXPECT_EQ(dialog->manager.currentName, "First");
    EXPECT_EQ(set().numHarmonics, 2);
}

TEST_F(ToneGeneratorDialogTest, PresetsWithoutCategoryAreListedUnderUncategorized)
{
    // The built-in presets carry no category; their heading row used to be
    // an empty line.
    ToneGeneratorSchemaManager presets;
    ToneGeneratorOptions plain;
    plain.readOnly = true;
    plain.isDefault = true;
    std::string name = "Standard";
    presets.addScheme(name, plain, true);
    ToneGeneratorOptions filed;
    filed.category = "Vowels";
    name = "Ah";
    presets.addScheme(name, filed, true);
    toneGeneratorSchemes = presets;
    open();
    QComboBox* combo = dialog->schemeListCombo;
    QStringList headings;
    for (int row = 0; row < combo->count(); ++row) {
        // The role tells headings from presets. "Saved Profiles" in row 0 does not carry it, so it
        // is missing from the expected list.
        if (combo->itemData(row, SchemeRowRoles::Category).toBool())
            headings << combo->itemText(row);
    }
    // Comparing the whole list also rules out an empty heading next to the named ones.
    EXPECT_EQ(headings, (QStringList{"Vowels", "uncategorized"}));
    const int standardRow = dialog->rowOfScheme("Standard");
    ASSERT_GT(standardRow, 0);
    EXPECT_EQ(combo->itemText(standardRow - 1), "uncategorized");

    // Saving proposes the category the list shows.
    combo->setCurrentIndex(standardRow);
    dialog->OnCbnSelchangeScheme();
    prompter.names.push_back(RecordingPrompter::answer("Standard1", SchemeNameAnswer::Copy));
    dialog->renameCopyButton->click();
    ASSERT_EQ(prompter.requests.size(), 1u);
    // The preset's own category is empty; the request carries the name of the heading instead.
    EXPECT_EQ(prompter.requests[0].category, "uncategorized");
}

TEST_F(ToneGeneratorDialogTest, TransparencyAndDuration)
{
    options().enableSoundGeneratorTransparency = false;
    options().soundGeneratorTransparency = 20;
    set().duration = 2.5;
    open();
    EXPECT_DOUBLE_EQ(dialog->windowOpacity(), 1.0);
    dialog->m_transparencySlider->setValue(65);
    EXPECT_EQ(options().soundGeneratorTransparency, 65);
    EXPECT_DOUBLE_EQ(dialog->windowOpacity(), 1.0) << "off: the stored value only";
    dialog->m_enableTransparency->setChecked(true);
    // The slider counts transparency and the window opacity: 1 - 65 / 100 = 0.35. Checking the box
    // applies the value stored while it was off.
    EXPECT_NEAR(dialog->windowOpacity(), 0.35, 0.01);

    const QTime shown = dialog->m_duration->time();
    EXPECT_EQ(shown, QTime(0, 0, 2, 500));
    // Counted in UTC, so a daylight-saving day neither adds nor drops an hour.
    EXPECT_EQ(dialog->durationOrigin().timeSpec(), Qt::UTC);
    EXPECT_EQ(dialog->m_duration->timeSpec(), Qt::UTC);
    dialog->m_duration->setTime(QTime(0, 1, 3, 250));
    // One minute, three seconds and 250 ms are 63.25 s; the set counts in seconds with fractions.
    EXPECT_DOUBLE_EQ(set().duration, 63.25);
    dialog->storePages();
    // Storing the pages must leave the duration as the edit wrote it.
    EXPECT_DOUBLE_EQ(set().duration, 63.25);

    // Set to 0 first, so that the 1 found afterwards can only have been written by the dialog.
    options().activeToneGeneratorTab = 0;
    dialog->m_tabWidget->setCurrentIndex(1);
    // Destroying the dialog stores the open tab, clears the global pointer to it and leaves the
    // generator mode at 0.
    dialog.reset();
    EXPECT_EQ(options().activeToneGeneratorTab, 1);
    EXPECT_EQ(toneGeneratorDialog(), nullptr);
    EXPECT_EQ(h->engine.getToneGeneratorMode(), 0);
}

TEST(ToneGeneratorFrames, CountedInSixtyFourBits)
{
    struct Case
    {
        double duration;
        double rate;
        std::int64_t length;
        bool ok;
        std::int32_t frames;
    };
    // The existing length counts too. An hour at 48 kHz is 172,800,000 frames and fits by itself,
    // but not behind a file that is 1000 frames short of the 32-bit limit. Negative and NaN
    // durations are refused as well.
    const Case cases[] = {
        {2.5, 48000, 0, true, 120000},
        {3.0, 44100, 1000, true, 132300},
        {86400.0, 192000, 0, false, 0}, // a day at 192 kHz passes 2^31
        {3600.0, 48000, std::numeric_limits<std::int32_t>::max() - 1000, false, 0},
        {-1.0, 48000, 0, false, 0},
        {std::nan(""), 48000, 0, false, 0},
    };
    for (const Case& c : cases) {
        // Starts at -1 to show that a refusal also writes the result, as 0.
        std::int32_t frames = -1;
        // The function takes the sample period and not the rate. 1 / 44100 is not exact in binary,
        // yet 3 s must give exactly 132300 frames and not one less.
        EXPECT_EQ(ToneGeneratorDialogBase::generatedFrameCount(c.duration, 1.0 / c.rate, c.length, frames), c.ok)
            << c.duration << " s at " << c.rate;
        EXPECT_EQ(frames, c.frames);
    }
}

TEST_F(ToneGeneratorDialogTest, GenerateAppendsOneUndoableSoundOfTheSet)
{
    // The format is set before the session is prepared. At 48 kHz the 2 s below make 96000 frames.
    devices().setInputFormat(dialog_test::fileRate, 0, 0);
    session = h->engine.prepareRecordingSession();
    ASSERT_NE(session, nullptr);
    open();
    dialog->m_duration->setTime(QTime(0, 0, 2, 0));
    ASSERT_DOUBLE_EQ(set().duration, 2.0);
    CommandHistory* history = session->getCommandHistory();

    // An undone edit leaves redo history that Generate drops.
    session->insertSilence(0.5);
    // Undoing leaves one step to redo. The length and the position are read only after this, so
    // they describe the state Generate starts from.
    session->undo();
    ASSERT_TRUE(history->canRedo());
    const int before = session->getFrameCount();
    const int undoBefore = history->getPosition();

    ASSERT_TRUE(dialog->generateIntoFile());
    FileSession* active = h->engine.getActiveFileSession();
    ASSERT_EQ(active, session);
    EXPECT_EQ(session->getFrameCount(), before + 96000);
    EXPECT_EQ(history->getPosition(), undoBefore + 1) << "one undo step";
    EXPECT_FALSE(history->canRedo()) << "the redo history is dropped";

    // The default set: 110 Hz and its harmonics, 6 dB down per overtone.
    std::vector<float> sound(96000);
    // Reading starts at the old length, so the buffer holds the new sound alone.
    session->getRecordingDestination()->readFloatFrames(sound.data(), before, 96000, true, false);
    // Measured from half a second into the sound, so that its very start has no part in the
    // result.
    const double first = dftMagnitude(sound, 24000, 48000, 110.0, dialog_test::fileRate);
    EXPECT_GT(first, 0.1);
    for (int harmonic = 2; harmonic <= 4; ++harmonic) {
        const double level =
            20.0 * std::log10(dftMagnitude(sound, 24000, 48000, 110.0 * harmonic, dialog_test::fileRate) / first);
        // Every level is relative to the fundamental: -6 dB for harmonic 2, -12 for 3 and -18 for
        // 4.
        EXPECT_NEAR(level, -6.0 * (harmonic - 1), 0.1) << "harmonic " << harmonic;
    }
    // 165 Hz is one and a half times the fundamental and lies between two harmonics, so next to
    // nothing may sound there.
    EXPECT_LT(dftMagnitude(sound, 24000, 48000, 165.0, dialog_test::fileRate) / first, 1e-3);

    ASSERT_TRUE(dialog->generateIntoFile());
    EXPECT_EQ(session->getFrameCount(), before + 192000);
    session->undo();
    session->undo();
    EXPECT_EQ(session->getFrameCount(), before) << "undo removes both sounds";
}

TEST_F(ToneGeneratorDialogTest, GenerateShowsItsProgressAndCancelInsertsNothing)
{
    devices().setInputFormat(dialog_test::fileRate, 0, 0);
    session = h->engine.prepareRecordingSession();
    ASSERT_NE(session, nullptr);
    open();
    dialog->m_duration->setTime(QTime(0, 0, 20, 0));
    CommandHistory* history = session->getCommandHistory();
    const int before = session->getFrameCount();
    const int steps = history->getPosition();

    // A clock that runs 400 ms per look: the window appears at once, and the
    // user presses Cancel on its first report.
    QPointer<FileProgressDialog> shown;
    QString caption;
    bool visibleWhenReported = false;
    dialog->onGenerateProgress = [&](FileProgressDialog& progress) {
        shown = &progress;
        double now = 0.0;
        // The lambda holds its own copy of the time and raises it on every call: 400, 800, 1200.
        // Being a copy, it stays valid after this callback has returned.
        progress.worker()->setClock([now]() mutable { return now += 400.0; });
        // With the window as context object the connection ends when the window does. The window
        // is captured as a copied pointer, since this inner function runs after the outer one has
        // returned.
        QObject::connect(progress.worker(), &FileProgressWorker::progressChanged, &progress, [&, p = &progress] {
            caption = p->labelText();
            visibleWhenReported = p->isVisible() && p->windowOpacity() > 0.5;
            QTest::mouseClick(p->findChild<QPushButton*>(), Qt::LeftButton);
        });
    };
    // Cancelling gives false just as a failure does, so callers learn only that no sound was
    // inserted.
    EXPECT_FALSE(dialog->generateIntoFile());
    EXPECT_TRUE(caption.contains("Generate Sound")) << caption.toStdString();
    EXPECT_TRUE(visibleWhenReported);
    EXPECT_EQ(session->getFrameCount(), before) << "nothing inserted";
    EXPECT_EQ(history->getPosition(), steps) << "no undo step";
    // Deletion by deleteLater() waits for an event loop, and none runs here, so the pending
    // deletions are sent by hand.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull()) << "the window goes with the work";

    // Without a cancel the same window ends on its own and the sound is in.
    dialog->onGenerateProgress = [&](FileProgressDialog& progress) { shown = &progress; };
    dialog->m_duration->setTime(QTime(0, 0, 1, 0));
    EXPECT_TRUE(dialog->generateIntoFile());
    EXPECT_EQ(session->getFrameCount(), before + 48000);
    EXPECT_EQ(history->getPosition(), steps + 1);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(shown.isNull());
}

TEST_F(ToneGeneratorDialogTest, FailedGenerateInsertsNothingAndRestoresTheChannelFormat)
{
    devices().setInputFormat(dialog_test::fileRate, 1, 0); // stereo input
    open();
    CommandHistory* history = session->getCommandHistory();
    const int before = session->getFrameCount();
    const int steps = history->getPosition();
    // The file opened by SetUp is kept, to show at the end that the failed attempts did not land
    // in it either.
    FileSession* opened = session;

    session = h->engine.prepareRecordingSession();
    ASSERT_NE(session, nullptr);
    history = session->getCommandHistory();
    const int emptyBefore = session->getFrameCount();
    const int emptySteps = history->getPosition();
    dialog->m_duration->setTime(QTime(0, 0, 0, 0));
    // A duration of zero makes no frames, and the call fails. The format has to be restored on
    // this way out too, not only after a success.
    EXPECT_FALSE(dialog->generateIntoFile());
    EXPECT_EQ(devices().inputChannelFormat(), 1) << "the input channel format is restored";
    // Past what one insert can take: nothing rendered, nothing inserted.
    dialog->m_duration->setTime(QTime(2, 0, 0, 0));
    // Two hours at 48 kHz are 345,600,000 frames. That still fits in 32 bits, so it is a lower
    // limit that refuses them.
    EXPECT_FALSE(dialog->generateIntoFile());
    EXPECT_EQ(history->getPosition(), emptySteps);
    EXPECT_EQ(session->getFrameCount(), emptyBefore);
    EXPECT_EQ(devices().inputChannelFormat(), 1) << "the input channel format is restored";
    EXPECT_EQ(opened->getCommandHistory()->getPosition(), steps);
    EXPECT_EQ(opened->getFrameCount(), before);
}

TEST_F(ToneGeneratorDialogTest, OpeningTwiceShowsTheSameDialog)
{
    devices().setInputFormat(dialog_test::fileRate, 1, 0);
    ToneGeneratorDialogBase* first = ToneGeneratorDialogBase::openForMainWindow(nullptr, h->engine, nullptr);
    ASSERT_NE(first, nullptr);
    // Opening the window must leave the input format alone.
    EXPECT_EQ(devices().inputChannelFormat(), 1);
    first->m_tabWidget->setCurrentIndex(1);
    EXPECT_EQ(ToneGeneratorDialogBase::openForMainWindow(nullptr, h->engine, nullptr), first);
    // The second call returns the open window as it is, without going back to the first tab.
    EXPECT_EQ(first->m_tabWidget->currentIndex(), 1);
    // The call returned a plain pointer. The fixture takes it over here, so that TearDown destroys
    // the dialog before it restores the presets.
    dialog.reset(first);
}

// Escape closes the window (its place is kept for the next opening), from
// whichever control has the keyboard.
TEST_F(ToneGeneratorDialogTest, EscapeClosesTheWindow)
{
    ToneGeneratorDialogBase& window = open();
    window.show();
    QApplication::processEvents();
    ASSERT_TRUE(window.isVisible());
    // The key goes to the control that has the focus, as it would from a keyboard. A control that
    // kept Escape for itself would make the test fail.
    QWidget* focused = window.focusWidget() ? window.focusWidget() : &window;
    QTest::keyClick(focused, Qt::Key_Escape);
    QApplication::processEvents();
    EXPECT_FALSE(window.isVisible()) << "Escape left it open (focus on "
                                     << focused->metaObject()->className() << ")";
}

// The first opening centres the window over its main window, inside the
// screen.
TEST(ToneGeneratorPlace, CentredOverTheMainWindowWithinTheScreen)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    // The owner lies off the centre of the screen on purpose. On a screen 1600 wide it runs from
    // 200 to 1200 with its centre near 700, so a window centred on the screen, at 800, would fail.
    const QRect owner = area.adjusted(area.width() / 8, area.height() / 8, -area.width() / 4, -area.height() / 4);
    const QSize frame = owner.size() / 2;
    const QPoint at = ToneGeneratorDialogBase::firstPlace(frame, owner);
    // One pixel of tolerance, because halving odd sizes rounds.
    EXPECT_LE(std::abs(QRect(at, frame).center().x() - owner.center().x()), 1);
    EXPECT_LE(std::abs(QRect(at, frame).center().y() - owner.center().y()), 1);
    EXPECT_NE(at, area.topLeft()) << "not the screen's corner";

    // Wider than the room to the screen's right edge: kept inside.
    const QPoint kept = ToneGeneratorDialogBase::firstPlace(QSize(area.width() / 2, 100),
                                                            QRect(area.right() - 50, area.top(), 40, 40));
    // QRect::right() is the last column inside the area, so right() + 1 is where a window flush
    // with the edge ends.
    EXPECT_EQ(kept.x() + area.width() / 2, area.right() + 1);
    // Centred on an owner 40 high at the top edge, a window 100 high would begin 30 pixels above
    // the screen, so it is moved down to the edge.
    EXPECT_EQ(kept.y(), area.top());
}

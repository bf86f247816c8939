// The analyzer view page and its Acoustic tab: one visible tab, the view
// switches acting on the options record at once, the applied style and text
// choices, and the hidden Vibrato and EGG tabs loading the record.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"

#include "options/AnalyzerOutputOptionsDialog.h"
#include "options/AnalyzerViewSettingsParent.h"
#include "options/EggSettingsDialog.h"
#include "options/VibratoSettingsDialog.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/EggDisplaySettings.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/VibratoDisplaySettings.h"
#include "settings/WindowLayout.h"
#include "widgets/IconStrip.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRadioButton>
#include <QTabWidget>
#include <QToolButton>

#include <gtest/gtest.h>

#include <vector>

using Options::AnalyzerDisplayType;

namespace
{
using Options::VarnikGraphOptions;

// Works on the options record of a real engine. Tests set the record first and then make a tab or
// page, which loads it; switches are expected to write back at once, style and text choices only
// on OnOK().
class AnalyzerViewPageTest : public ::testing::Test
{
protected:
    // Both views with everything shown, vertical, no piano or staff.
    void resetDisplay()
    {
        // Mode 3 has the bits of both panes set. The pitch value is a bit pair as well: bit 1 is
        // the pitch on the spectrogram and bit 0 the one on the spectrum, so 3 shows both.
        options().setAnalyzerDisplayMode(3);
        display().setDisplaySpectrogram(true);
        display().setDisplaySpectrum(true);
        display().setDisplayPitch(3);
        layout().spectrogramFrequencyVertical = true;
        layout().spectrumFrequencyVertical = true;
        // Bits 0 and 21 are the pianos of the spectrogram and of the spectrum; 1 and 22 are
        // cleared along with them.
        for (int bit : {0, 1, 21, 22})
            layout().windowVisibility.set(bit, false);
    }
    VarnikGraphOptions& options() { return h.engine.getOptions(); }
    AnalyzerDisplayType& display() { return options().getAnalyzerDisplayType(); }
    Options::WindowLayout& layout() { return options().getWindowLayout(); }
    // The tab reads the record while it is being made, so later changes to the options do not show
    // in it by themselves.
    std::unique_ptr<AnalyzerOutputOptionsDialog> makeTab() { return std::make_unique<AnalyzerOutputOptionsDialog>(); }
    // QIcon has no comparison, so icons are compared as images; both sides must be rendered at the
    // same 16 x 16 size.
    static QImage iconImage(const QAbstractButton* button)
    {
        return button->icon().pixmap(16, 16).toImage();
    }

    // GoogleTest makes a new fixture for each test, so each one starts with its own engine and
    // record.
    engine_test::HeadlessEngine h;
};

// Starts from a stored index that no longer has a tab and expects it to end up as 0.
TEST_F(AnalyzerViewPageTest, OnlyTheAcousticTabIsShownAndItsIndexIsStored)
{
    options().activeAnalyzerViewTab = 2;
    {
        // The page lives in an inner block, so the stored index is read after its destructor has
        // run and the check covers the whole life of the page.
        AnalyzerViewSettingsParent page(nullptr);
        EXPECT_EQ(page.windowTitle(), QStringLiteral("Analyzer View"));
        ASSERT_EQ(page.m_tabWidget->count(), 1);
        EXPECT_EQ(page.m_tabWidget->tabText(0), QStringLiteral("Acoustic"));
        EXPECT_EQ(page.m_tabWidget->widget(0), page.m_acousticSettings);
        // The removed tabs live on hidden and never track changes.
        ASSERT_NE(page.m_vibratoSettings, nullptr);
        // Fatal checks, because the pointers are dereferenced right after.
        ASSERT_NE(page.m_eggSettings, nullptr);
        EXPECT_TRUE(page.m_vibratoSettings->isHidden());
        page.setTrackChanges(true);
        EXPECT_TRUE(page.m_acousticSettings->isTrackingChanges());
        // Turning tracking on for the page must reach the visible tab and leave the hidden one
        // out.
        EXPECT_FALSE(page.m_vibratoSettings->isTrackingChanges());
    }
    EXPECT_EQ(options().activeAnalyzerViewTab, 0);
}

// Runs a table of single clicks. Each step sets up the record, clicks one button of a new tab, and
// checks the record together with the buttons that must follow it.
TEST_F(AnalyzerViewPageTest, ViewSwitchesActAtOnceThroughTheRecord)
{
    struct Step
    {
        const char* what;
        // Runs before the tab exists, so the tab loads what it sets.
        std::function<void()> prepare;
        // Picks the button from the tab it is given, since the table is built before there is any
        // tab.
        std::function<QAbstractButton*(AnalyzerOutputOptionsDialog&)> click;
        std::function<void(AnalyzerOutputOptionsDialog&)> check;
    };
    const std::vector<Step> steps = {
        {"turning the long-term view off with the short-term view off shows the short-term view",
         [&] {
             // Only the long-term view is on, and the other one has neither spectrum nor pitch to
             // draw. Turning the first off would leave no view at all, so the other must come on
             // and be given content.
             options().setAnalyzerDisplayMode(VarnikGraphOptions::spectrogramPane);
             display().setDisplaySpectrum(false);
             display().setDisplayPitch(0);
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_longTermViewButton; },
         [&](AnalyzerOutputOptionsDialog& t) {
             EXPECT_EQ(options().getAnalyzerDisplayModeBits(), VarnikGraphOptions::spectrumPane);
             EXPECT_FALSE(t.m_longTermViewButton->isChecked());
             EXPECT_TRUE(t.m_secondarySpectrumButton->isChecked());
             EXPECT_TRUE(t.m_analyzerSpectrumButton->isChecked()) << "a view with nothing to show gets its spectrum";
         }},
        {"the long-term pitch flips the spectrogram's pitch only (from 1)",
         [&] {
             options().setAnalyzerDisplayMode(3);
             display().setDisplayPitch(1);
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_displayPitchOnSpectrogramButton; },
         [&](AnalyzerOutputOptionsDialog& t) {
             // 1 with bit 1 flipped is 3; the spectrum's bit 0 stays as it was.
             EXPECT_EQ(display().getDisplayPitch(), 3);
             EXPECT_TRUE(t.m_displayPitchOnSpectrogramButton->isChecked());
             EXPECT_TRUE(t.m_displayPitchOnSpectrumButton->isChecked());
         }},
        {"the long-term pitch flips the spectrogram's pitch only (from 3)",
         [&] {
             options().setAnalyzerDisplayMode(3);
             display().setDisplayPitch(3);
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_displayPitchOnSpectrogramButton; },
         [&](AnalyzerOutputOptionsDialog& t) {
             // 3 with bit 1 flipped is 1.
             EXPECT_EQ(display().getDisplayPitch(), 1);
             EXPECT_FALSE(t.m_displayPitchOnSpectrogramButton->isChecked());
             EXPECT_TRUE(t.m_displayPitchOnSpectrumButton->isChecked());
         }},
        {"the long-term pitch shown with the long-term view off brings that view back",
         [&] {
             options().setAnalyzerDisplayMode(VarnikGraphOptions::spectrumPane);
             display().setDisplayPitch(1);
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_displayPitchOnSpectrogramButton; },
         [&](AnalyzerOutputOptionsDialog& t) {
             EXPECT_EQ(display().getDisplayPitch(), 3);
             // Both pane bits are set: the spectrogram's came back and the spectrum's was kept.
             EXPECT_EQ(options().getAnalyzerDisplayModeBits(), 3u);
             EXPECT_TRUE(t.m_longTermViewButton->isChecked());
             EXPECT_TRUE(t.m_secondarySpectrumButton->isChecked());
         }},
        {"the short-term pitch flips bit 0 only",
         [&] {
             options().setAnalyzerDisplayMode(3);
             // From 3, flipping bit 0 leaves 2, the pitch on the spectrogram alone.
             display().setDisplayPitch(3);
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_displayPitchOnSpectrumButton; },
         [&](AnalyzerOutputOptionsDialog&) { EXPECT_EQ(display().getDisplayPitch(), 2); }},
        {"vertical on the short-term panel makes the spectrogram vertical too",
         [&] {
             // Both start horizontal, against the reset, so that the click has something to change
             // in each view.
             layout().spectrogramFrequencyVertical = false;
             layout().spectrumFrequencyVertical = false;
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_verticalSpectrumFrequency; },
         [&](AnalyzerOutputOptionsDialog& t) {
             EXPECT_TRUE(layout().spectrogramFrequencyVertical);
             EXPECT_TRUE(layout().spectrumFrequencyVertical);
             EXPECT_TRUE(t.m_verticalSpectrogramFrequency->isChecked());
             const IconStrip strip = loadIconStrip(QStringLiteral(":/res/hiresMainframe@2x.png"));
             // The view buttons show the direction too: strip images 0 and 1 go with vertical, 14
             // and 15 with horizontal.
             EXPECT_EQ(iconImage(t.m_longTermViewButton), iconFromStrip(strip, 0).pixmap(16, 16).toImage());
             EXPECT_EQ(iconImage(t.m_secondarySpectrumButton), iconFromStrip(strip, 1).pixmap(16, 16).toImage());
         }},
        {"horizontal on the long-term panel makes the spectrum horizontal too",
         [&] {
             // Already the reset's values; written out so that the step can be read by itself.
             layout().spectrogramFrequencyVertical = true;
             layout().spectrumFrequencyVertical = true;
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_horizontalSpectrogramFrequency; },
         [&](AnalyzerOutputOptionsDialog& t) {
             EXPECT_FALSE(layout().spectrogramFrequencyVertical);
             EXPECT_FALSE(layout().spectrumFrequencyVertical);
             EXPECT_TRUE(t.m_horizontalSpectrumFrequency->isChecked());
             const IconStrip strip = loadIconStrip(QStringLiteral(":/res/hiresMainframe@2x.png"));
             EXPECT_EQ(iconImage(t.m_longTermViewButton), iconFromStrip(strip, 14).pixmap(16, 16).toImage());
             EXPECT_EQ(iconImage(t.m_secondarySpectrumButton), iconFromStrip(strip, 15).pixmap(16, 16).toImage());
         }},
        {"with only the spectrum shown the long-term piano box acts on the spectrum's piano",
         [&] {
             options().setAnalyzerDisplayMode(VarnikGraphOptions::spectrumPane);
             layout().windowVisibility.set(0, false);
             layout().windowVisibility.set(21, false);
         },
         [](AnalyzerOutputOptionsDialog& t) { return t.m_pianoOnSpectrogram; },
         [&](AnalyzerOutputOptionsDialog& t) {
             // The click lands on the spectrum's bit 21, because the spectrogram is not shown, and
             // leaves bit 0 alone.
             EXPECT_TRUE(layout().windowVisibility.isSet(21));
             EXPECT_FALSE(layout().windowVisibility.isSet(0));
             EXPECT_TRUE(t.m_pianoOnSpectrum->isChecked());
             // click() has already toggled the box, so the tab must set it back to match the
             // record.
             EXPECT_FALSE(t.m_pianoOnSpectrogram->isChecked());
         }},
    };
    for (const Step& step : steps) {
        // All steps share one engine, so what the step before left in the record is put back
        // first.
        resetDisplay();
        step.prepare();
        auto tab = makeTab();
        // click() does nothing on a disabled button, so a button that is wrongly greyed shows up
        // as a failed check.
        step.click(*tab)->click();
        step.check(*tab);
        EXPECT_FALSE(tab->isModified()) << step.what << ": a switch is no edit";
        // HasFailure() covers the test so far. The checks do not name their step, so the name is
        // added here, and the run ends because later steps would report the same failure again.
        if (::testing::Test::HasFailure()) {
            ADD_FAILURE() << "in: " << step.what;
            return;
        }
    }
}

// Tells the two kinds of control apart by the update level they request: 3 for a switch, 4 for the
// scale commit of an apply.
TEST_F(AnalyzerViewPageTest, SwitchesAskForAnOptionsUpdateAndTheApplyForAScaleCommit)
{
    // Holding the updates keeps the requested level pending, so it can be read between the clicks.
    h.impl()->holdUpdates(true);
    // Remembers the value instead of assuming a default; the click must invert it.
    const bool normalised = display().getNormalizeSpectrum();
    auto tab = makeTab();
    tab->m_staffViewOnSpectrum->click();
    EXPECT_EQ(h.impl()->pendingUpdateLevel(), 3) << "a switch redraws the views with the options";
    tab->m_normalizeSpectrumButton->click();
    // Still 3 from the switch before: the style click has raised nothing.
    EXPECT_EQ(h.impl()->pendingUpdateLevel(), 3) << "the style waits for the apply";
    tab->OnOK();
    EXPECT_EQ(h.impl()->pendingUpdateLevel(), 4);
    EXPECT_EQ(display().getNormalizeSpectrum(), !normalised);
    // Released again before the engine is taken down.
    h.impl()->holdUpdates(false);
}

TEST_F(AnalyzerViewPageTest, StyleAndTextsWaitForTheApplyAndTheMeanPitchSwitchIsLeftAlone)
{
    // A value that none of the style buttons stands for.
    display().spectrumType2 = 7;
    // Set on purpose: an apply that read the hidden, unchecked box would switch the line off.
    display().setShowMeanPitchLine(true);
    display().trackPitchOn2ndSpectrum = true;
    auto tab = makeTab();
    // No button may be checked for the unknown value, since a checked one would be written over it
    // by the apply.
    for (QToolButton* button : tab->styleButtons())
        EXPECT_FALSE(button->isChecked()) << "an unknown style shows no button";
    EXPECT_TRUE(tab->m_displayMeanPitchOnSpectrogram->isHidden());
    tab->m_trackPitchOn2ndSpectrumButton->click();
    EXPECT_TRUE(tab->isModified());
    EXPECT_TRUE(display().trackPitchOn2ndSpectrum) << "texts wait for the apply";
    tab->OnOK();
    EXPECT_FALSE(display().trackPitchOn2ndSpectrum);
    // The apply ran with a real edit, so the 7 survived because no style was chosen and not
    // because nothing was written.
    EXPECT_EQ(display().spectrumType2, 7) << "no style chosen keeps the stored one";
    EXPECT_TRUE(display().getShowMeanPitchLine()) << "the hidden box does not switch the mean pitch line off";

    // Choosing a style changes the button only; the record keeps 7 until the next OnOK() stores 3.
    tab->m_spectrum_fill_only->click();
    EXPECT_EQ(display().spectrumType2, 7);
    tab->OnOK();
    EXPECT_EQ(display().spectrumType2, 3);
    EXPECT_TRUE(tab->m_spectrum_fill_only->isChecked());
}

// The vibrato and EGG tabs have no place in the tab bar, yet they are built, load the record and
// can still apply it.
TEST_F(AnalyzerViewPageTest, TheHiddenTabsLoadTheRecord)
{
    Options::VibratoDisplaySettings& vibrato = options().getVibratoDisplaySettings();
    // Stored in seconds and shown in milliseconds: 0.2 loads as 200.
    vibrato.meanInterval = 0.2;
    // With the rate and extent curves both off, the vibrato view loads as switched off and its
    // rows are greyed.
    vibrato.showRate = false;
    vibrato.showExtent = false;
    Options::EggDisplaySettings& egg = options().getEggDisplaySettings();
    egg.eggHistoryShowWavegram = true;
    // The criterion level lies in the analyzer data, not in the EGG display settings, and is a
    // fraction shown in percent: 0.35 loads as 35.
    options().getAnalyzerData().eggOptions.criterionLevel = 0.35;
    AnalyzerViewSettingsParent page(nullptr);

    VibratoSettingsDialog& v = *page.m_vibratoSettings;
    EXPECT_DOUBLE_EQ(v.m_meanInterval->spinBox()->value(), 200.0);
    EXPECT_DOUBLE_EQ(v.m_rateFrom->spinBox()->value(), 0.0) << "-5 Hz shows as the field's minimum";
    EXPECT_FALSE(v.m_displayVibratoView->isChecked());
    EXPECT_FALSE(v.m_showMeanPitch->isChecked());
    EXPECT_FALSE(v.m_showRate->isEnabled()) << "the rows follow the hidden view";
    // Switching the view on with no curve chosen ticks the rate curve, so the view is not empty.
    v.m_displayVibratoView->click();
    EXPECT_TRUE(v.m_showRate->isChecked()) << "a shown view gets its rate curve";
    EXPECT_TRUE(v.m_showRate->isEnabled());
    EXPECT_FALSE(vibrato.showRate) << "the record waits for the apply";

    EggSettingsDialog& e = *page.m_eggSettings;
    EXPECT_FALSE(e.m_CQHistoryButton->isChecked());
    EXPECT_FALSE(e.m_shortTermAudioEggButton->isChecked());
    EXPECT_TRUE(e.m_eggHistoryWavegram->isChecked());
    EXPECT_DOUBLE_EQ(e.m_criterionLevelWidget->spinBox()->value(), 35.0);
    EXPECT_TRUE(e.m_cqMethod_criterionLevel->isChecked());
    EXPECT_TRUE(e.m_displayPolarityGroup->isHidden());
    e.m_criterionLevelWidget->spinBox()->setValue(50.0);
    EXPECT_TRUE(e.isModified());
    // Applied on the tab itself and not through the page. 50 percent is written back as 0.5.
    e.OnOK();
    EXPECT_DOUBLE_EQ(options().getAnalyzerData().eggOptions.criterionLevel, 0.5);
}
} // namespace

// Looks the fields up by object name, so renaming a widget in either tab fails here even though
// the member pointers would still compile.
TEST_F(AnalyzerViewPageTest, TheVibratoAndEggFieldsCarryTheirNames)
{
    AnalyzerViewSettingsParent page(nullptr);
    // The tab pointers belong to the page above, which must stay alive while the table is in use.
    const struct
    {
        QWidget* tab;
        std::vector<const char*> names;
    } tabs[] = {
        {page.m_vibratoSettings,
         {"m_displayVibratoView", "m_showRate", "m_showExtent", "m_showMeanPitch", "m_showVibratoCycles",
          "m_rateFrom", "m_rateTo", "m_extentFrom", "m_extentTo", "m_meanInterval", "m_peakThreshold",
          "m_extrapolateHalfCycles", "m_vibratoRateColor", "m_vibratoExtentColor", "m_meanPitchColor",
          "m_cyclesColor", "m_defaultSettingsButton"}},
        {page.m_eggSettings,
         {"m_CQHistoryButton", "m_eggHistoryCQ", "m_eggHistoryDEGGMinMax", "m_eggHistoryWavegram",
          "m_eggHistoryDEGGWavegram", "m_shortTermAudioEggButton", "m_shortTermAudio", "m_shortTermAudioDerivative",
          "m_shortTermEGG", "m_shortTermDEGG", "m_cqMethod_criterionLevel", "m_cqMethod_dEGG_minMax",
          "m_cqMethod_dEGGmax_clMin", "m_criterionLevelWidget", "m_eggWavegramColormap", "m_dEggWavegramColormap",
          "m_invertAudioDisplayPolarity", "m_invertEGGDisplayPolarity"}},
    };
    for (const auto& tab : tabs) {
        // Fatal, because the lookups below dereference the pointer.
        ASSERT_NE(tab.tab, nullptr);
        // findChild searches all levels, so fields inside group boxes are found, and asking for a
        // plain QWidget accepts whatever class the field has.
        for (const char* name : tab.names)
            EXPECT_NE(tab.tab->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    }
}


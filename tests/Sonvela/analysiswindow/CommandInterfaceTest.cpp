// The analysis window's command interface against a real session with a
// fake main window: the update handlers' enabled and checked states, the
// effect of each handler, the undo lists, the slider layout files, the play
// debounce and the file information box.
#include "WindowFixture.h"
#include "Sonvela/DialogSessionFixture.h"

#include "MainWindow/MainWindowHooks.h"
#include "../RecordingPrompter.h"
#include "editdialogs/UndoRedoMenu.h"
#include "progress/FileProgressDialog.h"
#include "progress/FileProgressWorker.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "foundation/NMException.h"
#include "audio/FileManager.h"
#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "commands/CommandIds.h"
#include "undo/CommandHistory.h"
#include "engine/MainApp.h"
#include "engine/TimeRulerModel.h"
#include "foundation/Log.h"
#include "settings/StringTableQt.h"
#include "settings/AmbitusData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/SettingsLocaleGuard.h"
#include "sliders/SliderData.h"
#include "support/CapturedLog.h"
#include "support/InstalledCatalogue.h"

#include <QAction>
#include <QApplication>
#include <QPointer>
#include <QPushButton>
#include <QDialog>
#include <QInputDialog>
#include <QTimer>
#include <QListWidget>
#include <QMessageBox>
#include <QDir>
#include <QTemporaryDir>
#include <QTranslator>

#include <sndfile.h>

#include <algorithm>
#include <clocale>
#include <cmath>
#include <cstring>
#include <functional>
#include <string>
#include <vector>

using window_test::WindowTest;

namespace
{
// Records the reason given with each request to update the views, so a test can tell which handler
// asked and how often.
class FakeMainApp : public MainApp
{
public:
    void updateAllViews(const char* reason, const char*, int) override { reasons.push_back(reason); }
    void createNewFile() override {}
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    std::vector<std::string> reasons;
};

// Counts the update passes for actions and refuses to close a view unless closeAnswer is set.
class FakeMainWindow : public MainWindowHooks
{
public:
    void updateActions() override { ++updatePasses; }
    bool closeView(MainView*) override
    {
        ++closeQuestions;
        return closeAnswer;
    }
    int updatePasses = 0;
    int closeQuestions = 0;
    bool closeAnswer = false;
};

// Wires a placed window to fakes for the program, the main window and the dialogs. Tests call the
// handlers through the view base pointer and read their effect from the options, the session, the
// fakes or one shared QAction.
class CommandTest : public WindowTest
{
protected:
    // currentAmbitusData is global, and tests here toggle its flags; the copy taken now is put
    // back by the destructor.
    CommandTest() : savedAmbitus(currentAmbitusData)
    {
        engine.setMainApp(&app);
        MainWindowHooks::setInstance(&mainWindow);
        window->setPrompter(&prompter);
        place(QRect(0, 0, 800, 500));
        view = window.get();
    }
    ~CommandTest() override
    {
        // The fakes are members of this class and end before the window, which the base class
        // holds, so the global pointers to them are cleared here.
        MainWindowHooks::setInstance(nullptr);
        engine.setMainApp(nullptr);
        currentAmbitusData = savedAmbitus;
    }
    Options::VarnikGraphOptions& options() { return engine.getOptions(); }
    // start equal to end, as in select(0, 0), serves as no selection.
    void select(int start, int end) { session->setSelection(FrameRange(start, end)); }
    // Records n slider steps in the history.
    void recordSliderSteps(int n)
    {
        // Each round is one undo step: insert a slider, then have the session execute it as a
        // command. Round i puts a slider at i to i + 0.5 with the value 100 + 50 * i, so four
        // rounds end at 250.
        SliderData& sliders = *session->getSliderData();
        for (int i = 0; i < n; ++i)
        {
            session->syncSliderLayout();
            sliders.insertSliderAt(4, i, i + 0.5, 100.0f + 50.0f * float(i));
            // A failing ASSERT leaves just this helper, not the test that called it, so a test
            // that needs the count has to check it again.
            ASSERT_TRUE(session->executeSliderCommand(0));
        }
    }

    FakeMainApp app;
    FakeMainWindow mainWindow;
    RecordingPrompter prompter;
    VGViewBase* view = nullptr;
    // Shared by the checks of a test and not reset between them: state from one update call stays
    // until another changes it.
    QAction action{nullptr};
    Options::AmbitusData savedAmbitus;
};

TEST_F(CommandTest, TheWindowIsTheViewBaseOfItsSession)
{
    EXPECT_EQ(session->getMainView()->getViewBase(), static_cast<VGViewBase*>(window.get()));
}

TEST_F(CommandTest, VisibilityTogglesFlipTheirBitAndLayTheViewsOutAgain)
{
    // One toggle command: the handler, the update routine for its menu entry, the visibility bit
    // it flips and the reason the views are told.
    struct Row
    {
        void (VGViewBase::*handler)();
        void (VGViewBase::*update)(QAction*);
        int bit;
        const char* reason;
    };
    const Row rows[] = {
        {&VGViewBase::OnViewTimeruler, &VGViewBase::OnUpdateViewTimeruler, 3, "time ruler visibility changed"},
        {&VGViewBase::OnViewWaveview, &VGViewBase::OnUpdateViewWaveview, 7, "wave view visibility changed"},
        {&VGViewBase::OnViewFrequencyscale, &VGViewBase::OnUpdateViewFrequencyscale, 6,
         "frequency scale visibility changed"},
        {&VGViewBase::OnViewIntensityscale, &VGViewBase::OnUpdateViewIntensityscale, 5,
         "intensity scale visibility changed"},
        {&VGViewBase::OnViewFreqviewscale, &VGViewBase::OnUpdateViewFreqviewscale, 2,
         "frequency view scale visibility changed"},
        {&VGViewBase::OnViewTimelinetimescale, &VGViewBase::OnUpdateViewTimelinetimescale, 20,
         "timeline time scale visibility changed"},
    };
    for (const Row& row : rows)
    {
        auto& visibility = layoutOptions().windowVisibility;
        visibility.set(row.bit, false);
        (view->*row.update)(&action);
        EXPECT_TRUE(action.isCheckable()) << row.reason;
        EXPECT_FALSE(action.isChecked()) << row.reason;
        // Cleared right before the command, so that exactly one entry proves one request for an
        // update per toggle.
        app.reasons.clear();
        (view->*row.handler)();
        EXPECT_TRUE(visibility.isSet(row.bit)) << row.reason;
        ASSERT_EQ(app.reasons.size(), 1u) << row.reason;
        EXPECT_EQ(app.reasons[0], row.reason);
        (view->*row.update)(&action);
        EXPECT_TRUE(action.isChecked()) << row.reason;
    }
    // The video bit only goes on, and its entry never shows a check mark.
    view->OnViewVideo();
    // The second call would clear the bit if the command were a toggle.
    view->OnViewVideo();
    EXPECT_TRUE(layoutOptions().windowVisibility.isSet(11));
    view->OnUpdateViewVideo(&action);
    EXPECT_TRUE(action.isCheckable());
    EXPECT_FALSE(action.isChecked());
}

TEST_F(CommandTest, ScaleEntriesNeedTheirPaneInTheDisplayMode)
{
    // Mode 2 shows a spectrogram, which has a time scale but no intensity scale; mode 1 shows a
    // spectrum, where it is the other way round.
    setMode(2);
    view->OnUpdateViewIntensityscale(&action);
    EXPECT_FALSE(action.isEnabled());
    view->OnUpdateViewFreqviewscale(&action);
    EXPECT_TRUE(action.isEnabled());
    setMode(1);
    view->OnUpdateViewFreqviewscale(&action);
    EXPECT_FALSE(action.isEnabled());
    view->OnUpdateViewIntensityscale(&action);
    EXPECT_TRUE(action.isEnabled());
}

TEST_F(CommandTest, DisplayModesRunTheUpdatePassOnlyOnAChange)
{
    // Mode 3 is already both views, so asking for both again must not cost an update pass. The
    // count is reset after setMode, whose own effect is not under test.
    setMode(3);
    mainWindow.updatePasses = 0;
    view->OnDisplayShowSpectrogramSpectrum();
    EXPECT_EQ(mainWindow.updatePasses, 0);
    view->OnDisplayShowonlyspectrum();
    EXPECT_EQ(options().getAnalyzerDisplayModeBits(), 1u);
    EXPECT_EQ(mainWindow.updatePasses, 1);
    view->OnDisplayAnalyzerOff();
    // Off ends up as 2, the same bits as the spectrogram alone.
    EXPECT_EQ(options().getAnalyzerDisplayModeBits(), 2u);
    // The stored mode never equals 0: each "off" counts as a change.
    view->OnDisplayAnalyzerOff();
    EXPECT_EQ(mainWindow.updatePasses, 3);
    // Mode 2 is already stored by the last off, so this is no change and the count stays at 3: one
    // for the spectrum and two for the offs.
    view->OnDisplayShowonlyspectrogram();
    EXPECT_EQ(mainWindow.updatePasses, 3);
}

TEST_F(CommandTest, SnapModesFollowTheirTable)
{
    // A command with the snap mode before and after it. Switching the active choice off differs:
    // notes go from 1 to 3, peaks from 2 to 0. From elsewhere notes lead to 1 and peaks to 2, so
    // the two exclude each other.
    struct Case
    {
        void (VGViewBase::*handler)();
        int before;
        int after;
    };
    const Case cases[] = {
        {&VGViewBase::OnSnapoptionsSnaptomusicnotes, 1, 3},    {&VGViewBase::OnSnapoptionsSnaptomusicnotes, 0, 1},
        {&VGViewBase::OnSnapoptionsSnaptomusicnotes, 2, 1},    {&VGViewBase::OnSnapoptionsSnaptomusicnotes, 3, 1},
        {&VGViewBase::OnSnapoptionsSnaptospectralpeaks, 2, 0}, {&VGViewBase::OnSnapoptionsSnaptospectralpeaks, 0, 2},
        {&VGViewBase::OnSnapoptionsSnaptospectralpeaks, 1, 2}, {&VGViewBase::OnSnapoptionsSnaptospectralpeaks, 3, 2},
    };
    for (const Case& c : cases)
    {
        options().snapMode = c.before;
        (view->*c.handler)();
        EXPECT_EQ(options().snapMode, c.after) << c.before;
    }
    for (int mode = 0; mode < 4; ++mode)
    {
        options().snapMode = mode;
        view->OnUpdateToolbarSnaptotempered(&action);
        // The toolbar has one button for both kinds of snapping, while the menu entries below mark
        // one mode each.
        EXPECT_EQ(action.isChecked(), mode == 1 || mode == 2) << mode;
        view->OnUpdateSnapoptionsSnaptomusicnotes(&action);
        EXPECT_EQ(action.isChecked(), mode == 1) << mode;
        view->OnUpdateSnapoptionsSnaptospectralpeaks(&action);
        EXPECT_EQ(action.isChecked(), mode == 2) << mode;
    }
}

TEST_F(CommandTest, FilterEntriesNeedAFilterAndCommandsWithoutEffectAreDisabled)
{
    FrequencyFilterData& filters = session->getSliderData()->frequencyFilters;
    filters.clear();
    for (auto update : {&VGViewBase::OnUpdateFilterFilterplayback, &VGViewBase::OnUpdateFilterIsinclusive,
                        &VGViewBase::OnUpdateFilterIsexclusive, &VGViewBase::OnUpdateFilterApplyfilters})
    {
        // Set to the opposite first, since the action would otherwise pass with a state left from
        // the update before.
        action.setEnabled(true);
        (view->*update)(&action);
        EXPECT_FALSE(action.isEnabled());
    }
    view->OnFilterAddFilter();
    ASSERT_EQ(filters.filters.size(), 1u);
    view->OnUpdateFilterIsinclusive(&action);
    EXPECT_TRUE(action.isEnabled());
    const bool inclusive = action.isChecked();
    view->OnUpdateFilterIsexclusive(&action);
    EXPECT_NE(action.isChecked(), inclusive);
    view->OnFilterIsexclusive();
    EXPECT_FALSE(filters.inclusive);
    view->OnUpdateFilterIsexclusive(&action);
    EXPECT_TRUE(action.isChecked());
    const bool active = filters.active;
    view->OnFilterFilterplayback();
    EXPECT_NE(filters.active, active);

    // Applying filters, the filter shapes, the response curve and the
    // marker merge do nothing yet: never offered; nor is deleting a marker
    // in a file without markers.
    for (auto update : {&VGViewBase::OnUpdateFilterApplyfilters, &VGViewBase::OnUpdateFilterShapeRectangles,
                        &VGViewBase::OnUpdateFilterShapeFormants, &VGViewBase::OnUpdateFilterShowresponsecurve,
                        &VGViewBase::OnUpdateMarkersMerge, &VGViewBase::OnUpdateMarkerDelete})
    {
        action.setEnabled(true);
        (view->*update)(&action);
        EXPECT_FALSE(action.isEnabled());
    }
    view->OnFilterDeleteall();
    EXPECT_TRUE(filters.filters.empty());
}

TEST_F(CommandTest, EditEntriesNeedASelection)
{
    select(0, 0);
    for (auto update : {&VGViewBase::OnUpdateEditCut, &VGViewBase::OnUpdateEditCopy,
                        &VGViewBase::OnUpdateEditCroptoselection, &VGViewBase::OnUpdateEditReplacewithsilence,
                        &VGViewBase::OnUpdateInsertnoteslider, &VGViewBase::OnUpdateEditNormalizevolume})
    {
        action.setEnabled(true);
        (view->*update)(&action);
        EXPECT_FALSE(action.isEnabled());
    }
    // The same entries again with frames 10 to 200 selected, now starting from disabled, plus two
    // more commands for sliders.
    select(10, 200);
    for (auto update : {&VGViewBase::OnUpdateEditCut, &VGViewBase::OnUpdateEditCopy,
                        &VGViewBase::OnUpdateEditCroptoselection, &VGViewBase::OnUpdateEditReplacewithsilence,
                        &VGViewBase::OnUpdateInsertnoteslider, &VGViewBase::OnUpdateEditNormalizevolume,
                        &VGViewBase::OnUpdateToolsSpaceslidersevenlyacrossselection,
                        &VGViewBase::OnUpdateSlidersSortascending})
    {
        action.setEnabled(false);
        (view->*update)(&action);
        EXPECT_TRUE(action.isEnabled());
    }
    // Frames are selected, yet these stay disabled: nothing was recorded to undo, and no slider
    // was made to delete or to lock.
    view->OnUpdateEditUndo(&action);
    EXPECT_FALSE(action.isEnabled());
    view->OnUpdateToolsDeletenoteslider(&action);
    EXPECT_FALSE(action.isEnabled());
    view->OnUpdateNoteslidercontextDeletethisnoteslider(&action);
    EXPECT_FALSE(action.isEnabled());
    view->OnUpdateNoteslidercontextLocklabelformat(&action);
    EXPECT_FALSE(action.isEnabled());
    EXPECT_TRUE(action.isCheckable());
}

TEST_F(CommandTest, OptionTogglesAndTheirCheckMarks)
{
    struct Row
    {
        void (VGViewBase::*handler)();
        void (VGViewBase::*update)(QAction*);
        // Read through a function because the flags live in different owners: options, display
        // type, layout, session, a global and the frequency converter.
        std::function<bool()> flag;
    };
    Options::AnalyzerDisplayType& display = options().getAnalyzerDisplayType();
    Options::WindowLayout& layout = layoutOptions();
    const Row rows[] = {
        {&VGViewBase::OnEditLockselection, &VGViewBase::OnUpdateEditLockselection,
         [this] { return options().lockSelection2; }},
        {&VGViewBase::OnToolbarDrawTransparent, &VGViewBase::OnUpdateToolbarDrawTransparent,
         [this] { return options().drawTransparentSliders; }},
        {&VGViewBase::OnToolbarDrawtempered, &VGViewBase::OnUpdateToolbarDrawtempered,
         [this] { return options().drawTempered; }},
        {&VGViewBase::OnSpectrumcontextNormalizespectrum, &VGViewBase::OnUpdateSpectrumcontextNormalizespectrum,
         [&display] { return display.normalizeSpectrum; }},
        {&VGViewBase::OnSpectrumcontextShownotename, &VGViewBase::OnUpdateSpectrumcontextShownotename,
         [&display] { return display.trackPitchOn2ndSpectrum; }},
        {&VGViewBase::OnSpectrumcontextShowcurrentfrequency, &VGViewBase::OnUpdateSpectrumcontextShowcurrentfrequency,
         [&display] { return display.showFreqOn2ndSpectrum; }},
        {&VGViewBase::OnSpectrumcontextShowcurrentintensity, &VGViewBase::OnUpdateSpectrumcontextShowcurrentintensity,
         [&display] { return display.showIntensityOn2ndSpectrum; }},
        {&VGViewBase::OnVerticalscaletext, &VGViewBase::OnUpdateVerticalscaletext,
         [&layout] { return layout.useVerticalScaleText; }},
        {&VGViewBase::OnDisplaystafflinesandclef, &VGViewBase::OnUpdateDisplaystafflinesandclef,
         [] { return currentAmbitusData.displayNoteLines; }},
        {&VGViewBase::OnRepeatalloctaves, &VGViewBase::OnUpdateRepeatalloctaves,
         [] { return currentAmbitusData.repeatAllOctaves; }},
        {&VGViewBase::OnSlidersShowsliders, &VGViewBase::OnUpdateSlidersShowsliders,
         [this] { return session->getSliderData()->showSliders; }},
        {&VGViewBase::OnToolbarShowNotename, &VGViewBase::OnUpdateToolbarShowNotename,
         [this] { return session->getSliderData()->showNoteName; }},
        {&VGViewBase::OnToolbarShowFrequency, &VGViewBase::OnUpdateToolbarShowFrequency,
         [this] { return session->getSliderData()->showFrequency; }},
        {&VGViewBase::OnUsesharpaccidental, &VGViewBase::OnUpdateUsesharpaccidental,
         [] { return frequencyConverter().getUseSharpAccidental(); }},
    };
    int index = 0;
    for (const Row& row : rows)
    {
        // Three steps for a row: the handler flips the flag, the update routine shows the new
        // value, and a second call flips it back. The last step keeps rows apart and leaves
        // process-wide settings as they were.
        const bool before = row.flag();
        (view->*row.handler)();
        EXPECT_NE(row.flag(), before) << "row " << index;
        (view->*row.update)(&action);
        EXPECT_TRUE(action.isCheckable()) << "row " << index;
        EXPECT_EQ(action.isChecked(), row.flag()) << "row " << index;
        (view->*row.handler)();
        EXPECT_EQ(row.flag(), before) << "row " << index;
        ++index;
    }
    // The octave entry depends on the ambitus display mode: disabled in 0, enabled in 1. The
    // fixture's destructor restores the mode.
    currentAmbitusData.displayMode = 0;
    view->OnUpdateRepeatalloctaves(&action);
    EXPECT_FALSE(action.isEnabled());
    currentAmbitusData.displayMode = 1;
    view->OnUpdateRepeatalloctaves(&action);
    EXPECT_TRUE(action.isEnabled());
}

TEST_F(CommandTest, NoteNamesFollowTheDefaultsNegation)
{
    SliderData& defaults = engine.getSliderData();
    defaults.showNoteName = true;
    session->getSliderData()->showNoteName = false;
    // The file differs from the default: it gets the default's negation,
    // which leaves it as it was.
    view->OnToolbarShowNotename();
    // Both receive !true = false. Had each flag been flipped on its own, the file's would now be
    // true.
    EXPECT_FALSE(defaults.showNoteName);
    EXPECT_FALSE(session->getSliderData()->showNoteName);
}

TEST_F(CommandTest, WaveformDisplayCommandsSetBothFlags)
{
    struct Case
    {
        void (VGViewBase::*handler)();
        void (VGViewBase::*update)(QAction*);
        bool symmetric;
        bool decibel;
    };
    const Case cases[] = {
        {&VGViewBase::OnWaveformSymmetricLinear, &VGViewBase::OnUpdateWaveformSymmetricLinear, true, false},
        {&VGViewBase::OnWaveformSymmetricDecibel, &VGViewBase::OnUpdateWaveformSymmetricDecibel, true, true},
        {&VGViewBase::OnWaveformSkylineLinear, &VGViewBase::OnUpdateWaveformSkylineLinear, false, false},
        {&VGViewBase::OnWaveformSkylineDecibel, &VGViewBase::OnUpdateWaveformSkylineDecibel, false, true},
    };
    for (const Case& c : cases)
    {
        (view->*c.handler)();
        EXPECT_EQ(layoutOptions().symmetricWaveform, c.symmetric);
        EXPECT_EQ(layoutOptions().waveformUseDB, c.decibel);
        // Runs the update routines of the four commands after each one, so that exactly the entry
        // just chosen carries the mark; the address comparison picks it out of the table.
        for (const Case& other : cases)
        {
            (view->*other.update)(&action);
            EXPECT_EQ(action.isChecked(), &other == &c);
        }
    }
}

TEST_F(CommandTest, ResetWindowLayoutRestoresTheSizesAndTheAxis)
{
    layoutOptions().staveDistance = 7;
    layoutOptions().waveViewHeight2 = 0.5;
    // 0x88 sets bits 3 and 7, the time ruler and the waveform. Visibility is not part of the
    // reset, so the value must come back unchanged.
    layoutOptions().windowVisibility.setBits(0x88);
    options().maxAmplitude = 0.25;
    view->OnViewResetwindowlayout();
    EXPECT_EQ(layoutOptions().staveDistance, 3);
    EXPECT_DOUBLE_EQ(layoutOptions().waveViewHeight2, 0.25);
    EXPECT_EQ(layoutOptions().windowVisibility.bits(), 0x88u);
    EXPECT_DOUBLE_EQ(options().maxAmplitude, 1.0);
    EXPECT_NEAR(engine.getFrequencyAxisSettings().getRequiredMin(), 65.0, 1e-9);
    EXPECT_NEAR(engine.getFrequencyAxisSettings().getRequiredMax(), 4186.0, 1e-9);
}

TEST_F(CommandTest, PlayCommandsWithin80MsStartPlaybackOnce)
{
    // Time is a local variable that the window reads through the injected clock, so the gaps
    // between commands are exact and nothing waits.
    qint64 now = 1000;
    int plays = 0;
    window->setClock([&now] { return now; });
    window->setPlayAction([&plays] { ++plays; });
    view->OnToolsPlay();
    now += 50;
    view->OnToolsPlay();
    EXPECT_EQ(plays, 1);
    // At 1150 the last command was at 1050, 100 ms ago, so this one plays.
    now += 100;
    view->OnToolsPlay();
    EXPECT_EQ(plays, 2);
    // The stamp restarts even for an ignored command.
    now += 60;
    view->OnToolsPlay();
    now += 60;
    // At 1270 it is 60 ms since the ignored command at 1210, though 120 ms since the last playback
    // at 1150: still ignored.
    view->OnToolsPlay();
    EXPECT_EQ(plays, 2);
}

TEST_F(CommandTest, UndoListsUndoAndRedoSeveralStepsAndFillTheirMenus)
{
    recordSliderSteps(4);
    CommandHistory* history = session->getCommandHistory();
    ASSERT_EQ(history->getPosition(), 4);
    UndoRedoMenu menu;
    QAction undoAction(nullptr);
    // The step list lives in the action's menu, where updateUndoButton fills it, so the menu has
    // to be attached first.
    undoAction.setMenu(&menu);
    window->updateUndoButton(&undoAction);
    EXPECT_TRUE(undoAction.isEnabled());
    EXPECT_EQ(menu.stepList()->count(), 4);

    mainWindow.updatePasses = 0;
    window->DoUndo(3);
    EXPECT_EQ(history->getPosition(), 1);
    // Three steps back, from 4 to 1, cost a single update pass.
    EXPECT_EQ(mainWindow.updatePasses, 1);
    // With id 14 the position stays at 1, but the update pass still runs.
    window->DoUndoRedo(2, 14);
    EXPECT_EQ(history->getPosition(), 1);
    EXPECT_EQ(mainWindow.updatePasses, 2);
    window->DoUndoRedo(2, ID_EDIT_REDO);
    EXPECT_EQ(history->getPosition(), 3);
    // A count of zero or below has no effect; a redo was possible here, as one of the four steps
    // is still undone.
    window->DoRedo(0);
    window->DoUndo(-2);
    EXPECT_EQ(history->getPosition(), 3);
    window->undoStep();
    EXPECT_EQ(history->getPosition(), 2);
    window->redoStep();
    EXPECT_EQ(history->getPosition(), 3);
    QAction redoAction(nullptr);
    window->updateRedoButton(&redoAction);
    EXPECT_TRUE(redoAction.isEnabled());
    view->OnEditUndo();
    view->OnUpdateEditRedo(&action);
    EXPECT_TRUE(action.isEnabled());
}

TEST_F(CommandTest, SliderCommandsAreUndoSteps)
{
    recordSliderSteps(3);
    SliderData& sliders = *session->getSliderData();
    const int steps = session->getCommandHistory()->getPosition();
    ASSERT_EQ(sliders.activeList().size(), 3u);
    // The first and the last are selected; deleting both is one command, so the history grows by
    // one and one undo brings both back.
    sliders.activeList()[0].selected = true;
    sliders.activeList()[2].selected = true;
    view->OnUpdateToolsDeletenoteslider(&action);
    EXPECT_TRUE(action.isEnabled());
    view->OnToolsDeletenoteslider();
    EXPECT_EQ(sliders.activeList().size(), 1u);
    EXPECT_EQ(session->getCommandHistory()->getPosition(), steps + 1);
    session->undo();
    EXPECT_EQ(sliders.activeList().size(), 3u);
    // A null slider is refused with false; a given one goes by itself, without regard to the
    // selection.
    EXPECT_FALSE(session->deleteSlider(nullptr));
    EXPECT_TRUE(session->deleteSlider(&sliders.activeList()[1]));
    EXPECT_EQ(sliders.activeList().size(), 2u);
}

TEST_F(CommandTest, LayoutFileWithoutSlidersIsRefusedShownAndTheWindowLaidOut)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("notes.sv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // Well-formed XML whose root holds no slider data, so the refusal comes from the content and
    // not from broken syntax.
    file.write("<?xml version=\"1.0\"?>\n<Markers/>\n");
    file.close();
    // The prompter hands out this path as the answer to the file question; with the list used up,
    // a question counts as cancelled, which the end of the test relies on.
    prompter.files.push_back(path);
    const int passes = window->getLayoutPasses();
    view->OnFileLoadsliderlayout();
    const auto warnings = prompter.callsOf("warn");
    ASSERT_EQ(warnings.size(), 1u);
    EXPECT_EQ(warnings[0].title, QStringLiteral("Error"));
    // The box names the file and says why.
    EXPECT_EQ(warnings[0].text, QStringLiteral("The file %1 could not be loaded\nUnrecognized file type").arg(path));
    EXPECT_GT(window->getLayoutPasses(), passes);
    try
    {
        // The session itself throws; turning the exception into a warning is the handler's part.
        session->loadSliderLayout(path.toStdString());
        FAIL() << "no slider data must be refused";
    }
    catch (const NMException& error)
    {
        EXPECT_STREQ(error.what(), "Unrecognized file type");
    }
    // Cancelled dialogs change nothing.
    prompter.calls.clear();
    view->OnFileLoadsliderlayout();
    view->OnFileSavesliderlayout();
    EXPECT_TRUE(prompter.callsOf("warn").empty());
}

// In German the box about a layout file that cannot be loaded says why in
// German; the log keeps the reason in English.
TEST_F(CommandTest, InGermanALayoutFileThatCannotBeLoadedIsRefusedWithAGermanReasonAndAnEnglishLog)
{
    // The catalogue has to be in place before the first warning is made, or the texts compared
    // below would be English.
    const InstalledCatalogue german(QStringLiteral("de"));
    ASSERT_TRUE(german.isInstalled());
    QTemporaryDir folder;
    const CapturedLog log;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        const char* german;
        const char* english;
    };
    // Three ways to fail: a root without slider data, a document that breaks off inside a tag, and
    // a file that is never written. The last German text is split in two literals because a
    // hexadecimal escape goes on as long as hex digits follow, and the f after it is one.
    const Case cases[] = {
        {"markers.sv", "<?xml version=\"1.0\"?>\n<Markers/>\n", "Unbekannter Dateityp", "Unrecognized file type"},
        {"cut off.sv", "<?xml version=\"1.0\"?>\n<Sonvela releaseVersion=\"7\"><SliderData",
         "Ung\xC3\xBCltiges End-Tag", "Invalid end tag"},
        {"missing.sv", QByteArray(), "konnte nicht zum Lesen ge\xC3\xB6" "ffnet werden", "for reading"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = folder.filePath(QString::fromLatin1(c.name));
        if (!c.bytes.isEmpty()) {
            QFile file(path);
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(c.bytes);
        }
        prompter.calls.clear();
        prompter.files.push_back(path);
        view->OnFileLoadsliderlayout();
        const auto warnings = prompter.callsOf("warn");
        ASSERT_EQ(warnings.size(), 1u);
        EXPECT_TRUE(warnings[0].text.contains(path)) << warnings[0].text.toStdString();
        EXPECT_TRUE(warnings[0].text.contains(QString::fromUtf8(c.german))) << warnings[0].text.toStdString();
        // The English reason must be absent, which rules out a box that shows both languages.
        EXPECT_FALSE(warnings[0].text.contains(QString::fromUtf8(c.english))) << warnings[0].text.toStdString();
    }
    const QString logged = log.text();
    for (const Case& c : cases) {
        EXPECT_TRUE(logged.contains(QString::fromUtf8(c.english))) << c.name << " is not logged in English";
        EXPECT_FALSE(logged.contains(QString::fromUtf8(c.german))) << c.name << " is logged in German";
    }
}

TEST_F(CommandTest, LayoutFilesKeepSlidersAndTheFrequencyAxisUnderTheCNumericGuard)
{
    recordSliderSteps(2);
    LinLogConverter& axis = session->getFrequencyScale(0);
    // Both limits have a fraction, so a decimal separator that differs between writing and reading
    // would spoil the values compared at the end.
    axis.setRange(false, 123.5, 2345.5);
    QTemporaryDir folder;
    const QString path = folder.filePath("layout.sv");
    // The file dialog is asked inside the guard, and the process locale
    // stays as it was.
    const std::string localeBefore = std::setlocale(LC_ALL, nullptr);
    // Looks at the guard and at the process locale in the moment the file question is asked, then
    // answers as its base class does.
    class GuardCheckingPrompter : public RecordingPrompter
    {
    public:
        QString saveFileName(QWidget* parent, const QString& caption, const QString& filter) override
        {
            depthSeen = SettingsLocaleGuard::depth();
            localeSeen = std::setlocale(LC_ALL, nullptr);
            return RecordingPrompter::saveFileName(parent, caption, filter);
        }
        // -1 remains if the question is never asked, and then the check for 1 fails.
        int depthSeen = -1;
        std::string localeSeen;
    } guarded;
    guarded.files.push_back(path);
    window->setPrompter(&guarded);
    view->OnFileSavesliderlayout();
    EXPECT_EQ(guarded.depthSeen, 1);
    EXPECT_EQ(guarded.localeSeen, localeBefore);
    EXPECT_TRUE(guarded.callsOf("warn").empty());

    // Sliders and axis are changed after saving, so what the last checks find can only come from
    // the file.
    session->getSliderData()->activeList().clear();
    axis.setRange(false, 50.0, 5000.0);
    guarded.files.push_back(path);
    view->OnFileLoadsliderlayout();
    EXPECT_TRUE(guarded.callsOf("warn").empty());
    EXPECT_EQ(session->getSliderData()->activeList().size(), 2u);
    EXPECT_NEAR(session->getFrequencyScale(0).getRequiredMin(), 123.5, 1e-9);
    EXPECT_NEAR(session->getFrequencyScale(0).getRequiredMax(), 2345.5, 1e-9);
    // guarded ends with this test body, so the window gets the fixture's prompter back before
    // that.
    window->setPrompter(&prompter);
}

TEST_F(CommandTest, RulerAddIsNotImplementedYet)
{
    view->OnRulerAdd();
    const auto informs = prompter.callsOf("inform");
    ASSERT_EQ(informs.size(), 1u);
    EXPECT_EQ(informs[0].text, QStringLiteral("This feature is not yet implemented."));
}

TEST_F(CommandTest, FileInfoShowsFolderAndNameAsText)
{
    StringTableQt strings;
    QTemporaryDir root;
    // Both the folder and the file name enter the HTML template.
    ASSERT_TRUE(QDir(root.path()).mkdir(QStringLiteral("x&y<z>")));
    // Each part holds characters with a meaning in HTML, so folder and name are both tested for
    // escaping.
    const QString path = root.filePath("x&y<z>/a<b>&c.wav");
    SF_INFO info{};
    info.samplerate = 8000;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<short> samples(800, 0);
    // 800 frames at 8000 per second are a tenth of a second of silence. Closing the file completes
    // its header, so that has to precede openFile.
    sf_writef_short(file, samples.data(), 800);
    sf_close(file);
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    QString text;
    // Takes the place of running the dialog: the text is copied while the box exists, and the
    // accepted result lets the handler return. The cast depends on the handler showing a
    // QMessageBox.
    window->setDialogRunner([&text](QDialog& dialog) {
        text = static_cast<QMessageBox&>(dialog).text();
        return int(QDialog::Accepted);
    });
    view->OnFileFileinfo();
    // Escaped exactly once; a second pass would escape the ampersands of the entities too, and the
    // search would fail.
    EXPECT_TRUE(text.contains(QStringLiteral("a&lt;b&gt;&amp;c.wav"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("/x&amp;y&lt;z&gt;/"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("a<b>"))) << text.toStdString();
    EXPECT_FALSE(text.contains(QStringLiteral("y<z>"))) << text.toStdString();
}

// The commands that rewrite the audio of a selection run under a progress
// window with Cancel: a cancel leaves the audio as it was and adds no undo
// step; left alone, the same command changes the audio and is one step.
TEST_F(CommandTest, LongEditsShowTheirProgressAndACancelChangesNothing)
{
    QTemporaryDir root;
    const QString path = root.filePath("tone.wav");
    // Seven chunks of the rewrite, a quiet tone that a normalize raises.
    const int frames = 120000;
    // A sine with a peak of 0.25, stored as floats: fades, silence and a raised level all change
    // such samples, so the runs without a cancel have something to show.
    ASSERT_TRUE(dialog_test::writeMonoWav(
        path, frames, [](int i) { return 0.25f * static_cast<float>(std::sin(i * 0.05)); }, 8000,
        SF_FORMAT_WAV | SF_FORMAT_FLOAT));
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    ASSERT_EQ(session->getFrameCount(), frames);
    window->setDialogRunner([](QDialog&) { return int(QDialog::Accepted); });

    // Reads the whole file through the session's file manager, so two calls can be compared sample
    // for sample without tolerance.
    const auto audio = [this] {
        std::vector<float> samples(frames);
        session->getFileManager()->readFloatFrames(samples.data(), 0, frames, true, false);
        return samples;
    };
    struct Case
    {
        const char* title;
        void (VGViewBase::*command)();
    };
    const Case cases[] = {
        {"Fade In", &VGViewBase::OnEditFadein},
        {"Fade Out", &VGViewBase::OnEditFadeout},
        {"Normalize Volume", &VGViewBase::OnEditNormalizevolume},
        {"Replace with Silence", &VGViewBase::OnEditReplacewithsilence},
    };
    CommandHistory* history = session->getCommandHistory();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.title);
        // The cancelled run comes first and must leave nothing behind, because the second run
        // starts from the same audio.
        for (const bool cancel : {true, false})
        {
            SCOPED_TRACE(cancel ? "cancelled" : "left alone");
            select(0, frames);
            const std::vector<float> before = audio();
            const int steps = history->getPosition();
            // A clock that runs 400 ms per look: the window appears at once,
            // and (in the cancelled run) the user presses Cancel on its first
            // report.
            QPointer<FileProgressDialog> shown;
            QString caption;
            bool visibleWhenReported = false;
            // Receives the progress window of the edit before the first report. The hook captures
            // locals by reference, so it is cleared once the command returns.
            window->onEditProgress = [&](FileProgressDialog& progress) {
                shown = &progress;
                double now = 0.0;
                // The lambda keeps its own count, so the worker reads 400, 800, 1200 and so on
                // however fast the edit really runs.
                progress.worker()->setClock([now]() mutable { return now += 400.0; });
                // The progress window is given as context object, so the connection ends when the
                // window is destroyed.
                QObject::connect(progress.worker(), &FileProgressWorker::progressChanged, &progress,
                                 [&, p = &progress] {
                                     caption = p->labelText();
                                     // Opacity is checked too, as a window can count as visible
                                     // while it is still transparent.
                                     visibleWhenReported = p->isVisible() && p->windowOpacity() > 0.5;
                                     if (cancel)
                                         p->findChild<QPushButton*>()->click();
                                 });
            };
            (view->*c.command)();
            window->onEditProgress = nullptr;
            EXPECT_TRUE(caption.contains(c.title)) << caption.toStdString();
            EXPECT_TRUE(visibleWhenReported);
            if (cancel)
            {
                EXPECT_TRUE(audio() == before) << "a cancel leaves the audio as it was";
                EXPECT_EQ(history->getPosition(), steps) << "and costs no undo step";
            }
            else
            {
                EXPECT_FALSE(audio() == before);
                EXPECT_EQ(history->getPosition(), steps + 1);
                // Restores the audio for the next command, which would otherwise start from
                // samples that this one has already changed.
                session->undo();
                EXPECT_TRUE(audio() == before);
            }
            // deleteLater works from the event loop, which does not run here; sending the deferred
            // deletes by hand destroys the window now, so the pointer can be checked.
            QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_TRUE(shown.isNull()) << "the window goes with the edit";
        }
    }
}

} // namespace

// The marker tools act at the cursor or over the selection: Add sets a point
// marker at the cursor, a range over the selection; a thumb rates the marker
// at the cursor and adds one only where there is none; Add and edit names
// the marker (Cancel adds nothing); Delete removes the marker at the cursor,
// else the one last added, named or rated, and is offered while the file has
// a marker. Each edit is an undo step and
// leaves the file changed.
TEST_F(CommandTest, MarkerToolsActAtTheCursor)
{
    // Lists start and kind of the markers, leaving description markers out. The list is ordered by
    // start, which the index 1 below relies on.
    const auto kinds = [&] {
        std::vector<std::pair<int, int>> out; // start, kind
        for (const FileMarker& m : session->getMarkers().getMarkers())
            if (m.kind() != FileMarker::DescriptionMarker)
                out.emplace_back(m.range.start, m.kind());
        return out;
    };
    using Kinds = std::vector<std::pair<int, int>>;
    const int point = FileMarker::PointMarker;
    QTemporaryDir root;
    const QString path = root.filePath("short.wav");
    ASSERT_TRUE(dialog_test::writeMonoWav(path, 40000, [](int) { return 0.0f; }, 8000));
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    // Clears the modified state, so that the later isModified can only stem from the marker.
    session->markSaved();
    select(0, 0);
    session->setCursorFrame(1000);
    view->OnUpdateMarkerDelete(&action);
    EXPECT_FALSE(action.isEnabled()) << "no marker yet";

    view->OnMarkerAdd();
    EXPECT_EQ(kinds(), (Kinds{{1000, point}}));
    EXPECT_TRUE(window->isModified());
    view->OnUpdateMarkerDelete(&action);
    EXPECT_TRUE(action.isEnabled());

    view->OnMarkerThumbUp();
    EXPECT_EQ(kinds(), (Kinds{{1000, FileMarker::ThumbUpMarker}})) << "the marker at the cursor is rated";
    session->setCursorFrame(30000);
    view->OnMarkerThumbDown();
    EXPECT_EQ(kinds(), (Kinds{{1000, FileMarker::ThumbUpMarker}, {30000, FileMarker::ThumbDownMarker}}))
        << "without a marker at the cursor a thumb adds one";

    select(5000, 8000);
    view->OnMarkerAdd();
    ASSERT_EQ(kinds().size(), 3u);
    // Start 5000 lies between 1000 and 30000, so the new range is the second entry.
    EXPECT_EQ(kinds()[1], std::make_pair(5000, int(FileMarker::RangeMarker)));

    // Add and edit: the text the user types; Cancel adds nothing.
    const auto answerDialog = [](bool accept, const QString& text) {
        // The input dialog blocks the command that opens it, so the answer is queued beforehand:
        // the timer fires in the dialog's own event loop and finds it among the top-level widgets.
        // answerDialog must therefore be called before the command.
        QTimer::singleShot(0, [accept, text] {
            for (QWidget* w : QApplication::topLevelWidgets())
                if (auto* dialog = qobject_cast<QInputDialog*>(w))
                {
                    dialog->setTextValue(text);
                    accept ? dialog->accept() : dialog->reject();
                }
        });
    };
    select(0, 0);
    session->setCursorFrame(20000);
    answerDialog(false, "ignored");
    view->OnMarkerAddandedit();
    EXPECT_EQ(kinds().size(), 3u) << "cancelled";
    answerDialog(true, "Chorus");
    view->OnMarkerAddandedit();
    ASSERT_EQ(kinds().size(), 4u);
    // markerAtCursor takes a tolerance in frames, and 0 asks for a hit on the exact frame. It
    // returns a marker id, 0 when there is none.
    const FileMarker* named = session->getMarkers().findMarker(session->markerAtCursor(0));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->getText(), "Chorus");

    // Add and edit beside a marker renames it: its line cannot be clicked
    // on its exact frame.
    session->setCursorFrame(20005);
    // Five frames off the marker at 20000: near enough for the command to edit it, and found below
    // with a tolerance of 10.
    answerDialog(true, "Chorus 2");
    view->OnMarkerAddandedit();
    EXPECT_EQ(kinds().size(), 4u) << "renamed, not added";
    const FileMarker* renamed = session->getMarkers().findMarker(session->markerAtCursor(10));
    ASSERT_NE(renamed, nullptr);
    EXPECT_EQ(renamed->getText(), "Chorus 2");
    session->setCursorFrame(20000);
    // A range marker only over a selection.
    view->OnMarkerInsertrangemarker();
    EXPECT_EQ(kinds().size(), 4u) << "no selection, no range marker";
    select(10000, 12000);
    view->OnMarkerInsertrangemarker();
    const Kinds withRange = kinds();
    EXPECT_EQ(std::count(withRange.begin(), withRange.end(), std::make_pair(10000, int(FileMarker::RangeMarker))), 1);
    // Takes the range marker away again, so the file is back to four markers for the delete below.
    view->OnEditUndo();
    select(0, 0);
    session->setCursorFrame(20000);

    // Taken after the undo, so the delete has to add exactly one to it.
    const int32_t steps = session->getCommandHistory()->getPosition();
    view->OnMarkerDelete();
    EXPECT_EQ(kinds().size(), 3u);
    EXPECT_EQ(session->markerAtCursor(0), 0) << "the marker at the cursor is gone";
    EXPECT_EQ(session->getCommandHistory()->getPosition(), steps + 1);
    view->OnEditUndo();
    EXPECT_EQ(kinds().size(), 4u) << "the delete undone";

    // Away from every marker: the one rated last goes.
    session->setCursorFrame(1000);
    // Rating the marker at 1000 makes it the one last touched. The cursor then moves to 15000,
    // where no marker is, so the delete has to fall back to 1000 rather than to the marker added
    // last.
    view->OnMarkerThumbDown();
    session->setCursorFrame(15000);
    ASSERT_EQ(session->markerAtCursor(0), 0);
    view->OnUpdateMarkerDelete(&action);
    EXPECT_TRUE(action.isEnabled()) << "offered while the file has markers";
    view->OnMarkerDelete();
    // A copy, so the loop below can delete markers while it walks through their starts; from each
    // start the marker there is at the cursor.
    const Kinds left = kinds();
    EXPECT_EQ(left.size(), 3u);
    EXPECT_EQ(std::count_if(left.begin(), left.end(), [](const std::pair<int, int>& k) { return k.first == 1000; }), 0)
        << "the marker rated last is gone";
    // Every marker deleted: nothing to offer.
    for (const auto& k : left)
    {
        session->setCursorFrame(k.first);
        view->OnMarkerDelete();
    }
    EXPECT_TRUE(kinds().empty());
    view->OnUpdateMarkerDelete(&action);
    EXPECT_FALSE(action.isEnabled());
}

// The main window's view, marker, scale, transport and help commands over a
// headless engine, offscreen: the option each command changes, how the views
// are told (re-layout or the update level the engine holds), the check marks,
// texts and icons of the update pass, and the help dialogs through the
// window's dialog runner (nothing runs modally).
#include "MainWindowFixture.h"
#include "support/RunShown.h"
#include "MainWindow/MainWindow.h"

#include "../RecordingPrompter.h"
#include "../DialogSessionFixture.h"

#include "about/AboutDialog.h"
#include "analysis/LinLogConverter.h"
#include "commands/CommandIds.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"
#include "engine/MdiPaneManager.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/EggDisplaySettings.h"
#include "settings/HotkeyTable.h"
#include "settings/SearchHistoryData.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/VibratoDisplaySettings.h"
#include "support/SendSupportRequestDialog.h"
#include "widgets/IconStrip.h"

#include <QAction>
#include <QApplication>
#include <QDesktopServices>
#include <QDialog>
#include <QElapsedTimer>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QStatusBar>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace
{
using Bits = Options::WindowVisibility;

// Counts the re-layouts the commands ask for.
class CountingWindow : public MainWindow
{
public:
    // Counts first and then runs the real re-layout, so a test sees both the request and its
    // effect. AfterARelayoutTheNextPanePassPlacesTheSessionsAgain depends on the forwarding,
    // because it checks what the real layout does to the pane rectangles.
    void updateViewLayout() override
    {
        ++relayouts;
        MainWindow::updateViewLayout();
    }
    // Counts every update pass, whether the window starts it or a test calls it directly. Tests
    // that check the count therefore set updatePasses to 0 just before the step they measure.
    void updateActions() override
    {
        ++updatePasses;
        MainWindow::updateActions();
    }
    int relayouts = 0;
    int updatePasses = 0;
};

// Receives what the window hands the desktop to open.
class UrlSink : public QObject
{
    Q_OBJECT
public:
    std::vector<QUrl> opened;
public slots:
    // QDesktopServices finds this slot by its name, given as the string "open", and calls it with
    // a QUrl. Renaming it or changing its parameter still compiles, but the handlers registered in
    // the support website test would no longer reach it.
    void open(const QUrl& url) { opened.push_back(url); }
};

// Builds a window that is wired up and has a new recording open, then offers run() and
// checkedAfterUpdate() to trigger a command and read back what it did. The window, the engine and
// the options are shared by all rows of a test, so each row writes its own starting state first.
class MainWindowViewCommandsTest : public MainWindowFixture
{
protected:
    // The prompter and the dialog runner are installed before initWindow() and createNewFile(), so
    // prompts and dialogs that go through them during set-up are already recorded instead of
    // shown.
    MainWindowViewCommandsTest()
    {
        window = std::make_unique<CountingWindow>();
        window->setPrompter(&prompter);
        // The file progress window runs to its end; every other dialog is
        // noted and closed.
        window->setDialogRunner([this](QDialog& dialog) {
            // The meta-object yields the run-time class name, not the static QDialog type of the
            // parameter. These are the strings the about and support request test compares.
            const QString name = dialog.metaObject()->className();
            if (name != "FileProgressDialog")
            {
                shownDialogs.push_back(name);
                // The dialog is never executed. The caller gets the same result as if the user had
                // cancelled it.
                return int(QDialog::Rejected);
            }
            return runShown(dialog);
        });
        window->initWindow();
        window->connectActions();
        // A session, so that a released update hold carries the level out
        // and the next command starts from none.
        window->createNewFile();
    }
    // Destroys the window while the other members still exist. Left to the implicit order,
    // shownDialogs, declared after the window, would go first, although the window's dialog runner
    // writes to it.
    ~MainWindowViewCommandsTest() override
    {
        window.reset();
    }

    // Returns a reference into the live options, so a test can set the starting bits and read the
    // outcome on the same object the commands work on.
    Options::WindowVisibility& bits() { return options().getWindowLayout().windowVisibility; }
    QAction* action(int id) { return window->actionForCommand(id); }

    // Runs the command with updates held; what the views were told:
    // the held update level (0: none) and the number of re-layouts.
    struct Told
    {
        int level = 0;
        int relayouts = 0;
    };
    // Returns exactly one command's effect: the counter is cleared, updates are held, the action
    // is triggered, and both values are read. For ID_VIEW_VIBRATO this gives level 4 and 0
    // re-layouts, for ID_VIEW_EGG_HISTORY level 0 and 1 re-layout.
    Told run(int id)
    {
        window->relayouts = 0;
        engine.holdUpdates(true);
        action(id)->trigger();
        // The level has to be read before the hold is released, since the release passes it on and
        // leaves nothing pending.
        Told told{engine.getImplementation()->pendingUpdateLevel(), window->relayouts};
        engine.holdUpdates(false);
        return told;
    }
    // The check state the update pass gives the action.
    bool checkedAfterUpdate(int id)
    {
        // Qt flips the check mark of a checkable action by itself when it is triggered. Only after
        // an update pass does the mark reflect the options, so the pass is run here before the
        // mark is read.
        window->updateActions();
        EXPECT_TRUE(action(id)->isCheckable()) << id;
        return action(id)->isChecked();
    }

    // Declared before the window, which is given its address, so that it is destroyed after the
    // window.
    RecordingPrompter prompter;
    // Kept as CountingWindow rather than MainWindow, since the tests read and reset its counters.
    std::unique_ptr<CountingWindow> window;
    // Class names in the order the dialogs were requested, without FileProgressDialog.
    std::vector<QString> shownDialogs;
};

// Table test: each row sets some bits, runs one command and compares the bits, the way the views
// were told and the check mark. Only the bits a row lists are compared, so a side effect on
// another bit would go unnoticed here.
TEST_F(MainWindowViewCommandsTest, PaneCommandsChangeTheirBitsAndTellTheViews)
{
    struct Row
    {
        int command;
        // Bits switched on before the command runs; all others are off.
        std::vector<int> setBefore;
        std::vector<int> setAfter;
        std::vector<int> clearAfter;
        int level;     // 0: re-layout
        bool checked;  // what the update pass shows afterwards
        // False for the hide commands, whose rows skip the check mark test because
        // checkedAfterUpdate() expects a checkable action.
        bool hasCheck;
    };
    const std::vector<Row> rows = {
        {ID_VIEW_SHORTTERMAUDIO, {Bits::ShortTermEgg}, {Bits::ShortTermAudio}, {Bits::ShortTermEgg}, 0, false, true},
        {ID_VIEW_EGG_HISTORY, {}, {Bits::EggHistory}, {}, 0, false, true},
        {ID_VIEW_VIBRATO, {}, {Bits::VibratoView}, {}, 4, false, true},
        {ID_VIEW_SECONDARYTIMESCALES, {}, {Bits::LayoutBit4}, {}, 0, true, true},
        {ID_VIEW_SECONDARYTIMESCALES, {Bits::LayoutBit4}, {}, {Bits::LayoutBit4}, 0, false, true},
        // Shown again after being hidden by other means: on, and never
        // checked, since the command only ever turns them on.
        {ID_MARKERS_SHOWMARKERSONSPECTROGRAM, {}, {Bits::SpectrogramMarkers}, {}, 3, false, true},
        {ID_MARKERS_SHOWMARKERSONSPECTROGRAM, {Bits::SpectrogramMarkers}, {Bits::SpectrogramMarkers}, {}, 3, false,
         true},
        {ID_MARKERS_SHOWMARKERSONTIMELINE, {}, {Bits::TimeRulerMarkers}, {}, 3, false, true},
        {ID_VIEW_HIDE_STAFF_VIEW, {Bits::PrimaryPanelB}, {}, {Bits::PrimaryPanelB}, 0, false, false},
        {ID_VIEW_HIDE_TIMELINE, {Bits::TimeRuler}, {}, {Bits::TimeRuler}, 0, false, false},
        {ID_VIEW_HIDE_WAVEFORM, {Bits::Waveform}, {}, {Bits::Waveform}, 4, false, false},
        {ID_VIEW_HIDE_SHORTTERM_EGG, {Bits::ShortTermAudio, Bits::ShortTermEgg}, {},
         {Bits::ShortTermAudio, Bits::ShortTermEgg}, 0, false, false},
        {ID_VIEW_HIDE_EGG_HISTORY, {Bits::EggHistory}, {}, {Bits::EggHistory}, 0, false, false},
        {ID_VIEW_HIDE_VIBRATO_VIEW, {Bits::VibratoView}, {}, {Bits::VibratoView}, 4, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(action(row.command)->text().toStdString());
        // Clears what the previous row left behind, as the options live on through the whole loop.
        bits().setBits(0);
        for (int bit : row.setBefore)
            bits().set(bit, true);
        const Told told = run(row.command);
        for (int bit : row.setAfter)
            EXPECT_TRUE(bits().isSet(bit)) << bit;
        for (int bit : row.clearAfter)
            EXPECT_FALSE(bits().isSet(bit)) << bit;
        // A command tells the views in one of two ways, never both: a re-layout leaves no pending
        // level, and an update level comes without a re-layout.
        if (row.level == 0)
        {
            EXPECT_EQ(told.relayouts, 1);
            EXPECT_EQ(told.level, 0);
        }
        else
        {
            EXPECT_EQ(told.relayouts, 0);
            EXPECT_EQ(told.level, row.level);
        }
        if (row.hasCheck)
        {
            // The mark is an expectation of its own and not derived from the bit: the
            // ID_VIEW_VIBRATO row expects VibratoView set and the entry unchecked.
            EXPECT_EQ(checkedAfterUpdate(row.command), row.checked);
        }
    }
}

TEST_F(MainWindowViewCommandsTest, SidePanelsFollowTheDisplayMode)
{
    // Spectrogram and spectrum with exactly one orientation flag set: the
    // short-term commands address the spectrum pair, the others the
    // spectrogram pair.
    options().setAnalyzerDisplayMode(Options::VarnikGraphOptions::spectrumPane |
                                     Options::VarnikGraphOptions::spectrogramPane);
    struct Row
    {
        int command;
        int bit;
    };
    for (const Row& row : std::vector<Row>{{ID_VIEW_PIANO, Bits::PrimaryPanelA},
                                           {ID_VIEW_AMBITUSVIEW, Bits::PrimaryPanelB},
                                           {ID_VIEW_SPECTRUM_PIANO, Bits::SecondaryPanelA},
                                           {ID_VIEW_SPECTRUM_AMBITUSVIEW, Bits::SecondaryPanelB}})
    {
        SCOPED_TRACE(row.command);
        // One flag is set and the other clear, which is the condition described above. Both are
        // written again for every row so that no row depends on the one before.
        options().getWindowLayout().spectrogramFrequencyVertical = true;
        options().getWindowLayout().spectrumFrequencyVertical = false;
        bits().setBits(0);
        EXPECT_EQ(run(row.command).relayouts, 1);
        // Compares the whole word instead of one bit, so the command must have set its own panel
        // and nothing else. The Bits values are bit positions, hence the shift.
        EXPECT_EQ(bits().bits(), 1u << row.bit);
        EXPECT_TRUE(checkedAfterUpdate(row.command));
        // The second run must take the same bit away again, which shows that the command toggles
        // and does not merely switch on.
        run(row.command);
        EXPECT_EQ(bits().bits(), 0u);
        EXPECT_FALSE(checkedAfterUpdate(row.command));
    }
}

TEST_F(MainWindowViewCommandsTest, StatusBarCommandShowsAndHidesTheBar)
{
    bits().set(Bits::LayoutBit10, false);
    // Qt reports a child widget as invisible while its window is hidden, so the isVisible() checks
    // below need the window to be shown first.
    window->show();
    action(ID_VIEW_STATUSBAR)->trigger();
    EXPECT_TRUE(bits().isSet(Bits::LayoutBit10));
    ASSERT_NE(window->statusBarWidget(), nullptr);
    EXPECT_TRUE(window->statusBarWidget()->isVisible());
    EXPECT_TRUE(checkedAfterUpdate(ID_VIEW_STATUSBAR));
    action(ID_VIEW_STATUSBAR)->trigger();
    EXPECT_FALSE(bits().isSet(Bits::LayoutBit10));
    EXPECT_FALSE(window->statusBarWidget()->isVisible());
    EXPECT_FALSE(checkedAfterUpdate(ID_VIEW_STATUSBAR));
}

// Guards the rule that a vertical spectrum never goes with a horizontal spectrogram. None of the
// expected results has spectrumAfter true and spectrogramAfter false, and two of the commands must
// change the other view's flag to keep it so.
TEST_F(MainWindowViewCommandsTest, OrientationsStayConsistent)
{
    Options::WindowLayout& layout = options().getWindowLayout();
    struct Row
    {
        int command;
        bool spectrogramBefore, spectrumBefore;
        bool spectrogramAfter, spectrumAfter;
    };
    const std::vector<Row> rows = {
        // Setting the vertical spectrum also sets the vertical spectrogram.
        {ID_SCALEVERTICAL_SPECTRUM, false, false, true, true},
        {ID_SCALEHORIZONTAL_SPECTRUM, true, true, true, false},
        {ID_SCALEVERTICAL_SPECTROGRAM, false, false, true, false},
        // Clearing the vertical spectrogram also clears the vertical spectrum.
        {ID_SCALEHORIZONTAL_SPECTROGRAM, true, true, false, false},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.command);
        layout.spectrogramFrequencyVertical = row.spectrogramBefore;
        layout.spectrumFrequencyVertical = row.spectrumBefore;
        EXPECT_EQ(run(row.command).relayouts, 1);
        EXPECT_EQ(layout.spectrogramFrequencyVertical, row.spectrogramAfter);
        EXPECT_EQ(layout.spectrumFrequencyVertical, row.spectrumAfter);
        // The vertical and horizontal entries of a view must show opposite marks, so after one
        // pass all four actions are compared with the two flags.
        window->updateActions();
        EXPECT_EQ(action(ID_SCALEVERTICAL_SPECTROGRAM)->isChecked(), row.spectrogramAfter);
        EXPECT_EQ(action(ID_SCALEHORIZONTAL_SPECTROGRAM)->isChecked(), !row.spectrogramAfter);
        EXPECT_EQ(action(ID_SCALEVERTICAL_SPECTRUM)->isChecked(), row.spectrumAfter);
        EXPECT_EQ(action(ID_SCALEHORIZONTAL_SPECTRUM)->isChecked(), !row.spectrumAfter);
    }
}

TEST_F(MainWindowViewCommandsTest, AnalyzerTogglesKeepOnePaneAndShowTheOrientationIcon)
{
    constexpr unsigned spectrum = Options::VarnikGraphOptions::spectrumPane;
    constexpr unsigned spectrogram = Options::VarnikGraphOptions::spectrogramPane;
    struct Row
    {
        int command;
        // Pane masks: what is shown before the command and what must be shown after it. No row
        // ends with 0, so one of the two panes always remains.
        unsigned before, after;
    };
    const std::vector<Row> rows = {
        {ID_TOOLBAR_ANALYZER_SPECTROGRAM, spectrum | spectrogram, spectrum},
        // Only the long-term view shown: toggling it leaves the short-term
        // view alone on screen.
        {ID_TOOLBAR_ANALYZER_SPECTROGRAM, spectrogram, spectrum},
        {ID_TOOLBAR_ANALYZER_SPECTROGRAM, spectrum, spectrum | spectrogram},
        {ID_TOOLBAR_ANALYZER_SPECTRUM, spectrum | spectrogram, spectrogram},
        {ID_TOOLBAR_ANALYZER_SPECTRUM, spectrum, spectrogram},
        {ID_TOOLBAR_ANALYZER_SPECTRUM, spectrogram, spectrum | spectrogram},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.before);
        options().setAnalyzerDisplayMode(row.before);
        EXPECT_EQ(run(row.command).level, 3);
        // The mode word can carry other bits as well; the mask limits the comparison to the two
        // panes this test is about.
        EXPECT_EQ(options().getAnalyzerDisplayModeBits() & (spectrum | spectrogram), row.after);
        window->updateActions();
        EXPECT_EQ(action(ID_TOOLBAR_ANALYZER_SPECTROGRAM)->isChecked(), (row.after & spectrogram) != 0);
        EXPECT_EQ(action(ID_TOOLBAR_ANALYZER_SPECTRUM)->isChecked(), (row.after & spectrum) != 0);
    }

    // The icons follow the orientations: tiles 0/14 and 1/15 of the strip.
    const IconStrip strip = loadIconStrip(":/res/hiresMainframe@2x.png");
    // QIcon has no equality operator, so two icons count as the same when their 16 by 16
    // renderings hold identical pixels.
    const auto same = [](const QIcon& a, const QIcon& b) {
        return a.pixmap(16, 16).toImage() == b.pixmap(16, 16).toImage();
    };
    Options::WindowLayout& layout = options().getWindowLayout();
    layout.spectrogramFrequencyVertical = false;
    layout.spectrumFrequencyVertical = false;
    // Writing the flags does not touch the icons by itself; the update pass picks the tile. With
    // both flags clear, tiles 14 and 15 are expected, and with both set, tiles 0 and 1.
    window->updateActions();
    EXPECT_TRUE(same(action(ID_TOOLBAR_ANALYZER_SPECTROGRAM)->icon(), iconFromStrip(strip, 14)));
    EXPECT_TRUE(same(action(ID_TOOLBAR_ANALYZER_SPECTRUM)->icon(), iconFromStrip(strip, 15)));
    layout.spectrogramFrequencyVertical = true;
    layout.spectrumFrequencyVertical = true;
    window->updateActions();
    EXPECT_TRUE(same(action(ID_TOOLBAR_ANALYZER_SPECTROGRAM)->icon(), iconFromStrip(strip, 0)));
    EXPECT_TRUE(same(action(ID_TOOLBAR_ANALYZER_SPECTRUM)->icon(), iconFromStrip(strip, 1)));
}

TEST_F(MainWindowViewCommandsTest, FrequencyScaleCommandsSwitchTheEngineAxis)
{
    LinLogConverter& axis = engine.getFrequencyAxisSettings();
    axis.setScaleMode(0, false);
    action(ID_TOOLBAR_SCALELOG)->trigger();
    EXPECT_TRUE(axis.isLogarithmic());
    window->updateActions();
    EXPECT_TRUE(action(ID_TOOLBAR_SCALELOG)->isChecked());
    EXPECT_FALSE(action(ID_TOOLBAR_SCALELINEAR)->isChecked());
    action(ID_TOOLBAR_SCALELINEAR)->trigger();
    EXPECT_FALSE(axis.isLogarithmic());
    window->updateActions();
    EXPECT_FALSE(action(ID_TOOLBAR_SCALELOG)->isChecked());
    EXPECT_TRUE(action(ID_TOOLBAR_SCALELINEAR)->isChecked());
}

// The filter is a mask with 4 for auto, 2 for point and 1 for range. A type command flips its own
// bit, so auto turns 7 into 3. The show-all command turns any non-zero mask into 0, and 0 into 7.
TEST_F(MainWindowViewCommandsTest, MarkerTypeFilterAndItsTexts)
{
    SearchHistoryData& filter = options().getSearchHistory();
    struct Row
    {
        int command;
        std::uint64_t before, after;
        // Going from 7 to 3 still shows markers and needs no re-layout, while 0 to 2 and 1 to 0
        // cross between none and some and need one.
        int relayouts; // only when whether any type is shown changed
        QString allText;
    };
    const QString show = "Show all markers";
    const QString hide = "Hide all markers";
    const std::vector<Row> rows = {
        {ID_MARKERTYPE_AUTO, 7, 3, 0, hide},
        {ID_MARKERTYPE_POINT, 0, 2, 1, hide},
        {ID_MARKERTYPE_RANGE, 1, 0, 1, show},
        // One type shown: all three hidden, and the entry offers to show them.
        {ID_MARKERS_SHOWALLMARKERS, 2, 0, 1, show},
        {ID_MARKERS_SHOWALLMARKERS, 0, 7, 1, hide},
        {ID_MARKERS_SHOWALLMARKERS, 7, 0, 1, show},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.command);
        filter.types = row.before;
        EXPECT_EQ(run(row.command).relayouts, row.relayouts);
        EXPECT_EQ(filter.types, row.after);
        window->updateActions();
        EXPECT_EQ(action(ID_MARKERTYPE_AUTO)->isChecked(), (row.after & 4) != 0);
        EXPECT_EQ(action(ID_MARKERTYPE_POINT)->isChecked(), (row.after & 2) != 0);
        EXPECT_EQ(action(ID_MARKERTYPE_RANGE)->isChecked(), (row.after & 1) != 0);
        // The text names what the next trigger would do, not the present state: "Hide all markers"
        // whenever the mask is non-zero, "Show all markers" when it is 0.
        EXPECT_EQ(action(ID_MARKERS_SHOWALLMARKERS)->text(), row.allText);
    }
}

TEST_F(MainWindowViewCommandsTest, EggAndSpectrumOptionsToggleWithTheirLevels)
{
    Options::EggDisplaySettings& egg = options().getEggDisplaySettings();
    Options::AnalyzerDisplayType& type = options().getAnalyzerDisplayType();
    struct Row
    {
        int command;
        // Points into the live options, so one loop can preset and read back settings that belong
        // to different structures.
        bool* option;
        int level; // 0: re-layout
    };
    const std::vector<Row> rows = {
        {ID_EGG_DISPLAY_AUDIO, &egg.displayShortTermAudio, 0},
        {ID_EGG_DISPLAY_D_AUDIO, &egg.displayShortTermDAudio, 0},
        {ID_EGG_DISPLAY_EGG, &egg.displayShortTermEgg, 0},
        {ID_EGG_DISPLAY_D_EGG, &egg.displayShortTermDEgg, 0},
        {ID_EGG_HISTORY_CQ, &egg.eggHistoryShowCQ, 2},
        {ID_EGG_HISTORY_DEGG_MAX_MIN, &egg.eggHistoryShowMinMax, 2},
        {ID_EGG_HISTORY_EGG_WAVEGRAM, &egg.eggHistoryShowWavegram, 3},
        {ID_EGG_HISTORY_DEGG_WAVEGRAM, &egg.eggHistoryShowDEggWavegram, 3},
        {ID_SPECTRUMCONTEXT_WRITEPITCHINFO, &type.writePitchInfo, 3},
        {ID_SPECTRUMCONTEXT_WRITECURSORINFO, &type.writeCursorInfo, 3},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.command);
        // Both starting values are tried, so a command that only switches on or only switches off
        // would fail.
        for (bool before : {false, true})
        {
            *row.option = before;
            const Told told = run(row.command);
            EXPECT_EQ(*row.option, !before);
            EXPECT_EQ(told.level, row.level);
            // A level of 0 in the row stands for one re-layout; any other level must come with
            // none.
            EXPECT_EQ(told.relayouts, row.level == 0 ? 1 : 0);
            EXPECT_EQ(checkedAfterUpdate(row.command), !before);
        }
    }

    // The order matters: the position of a command in this array is the cqMethod value it must
    // store, so ID_EGG_CL_CL_DEGG at index 2 stores 2.
    const int commands[] = {ID_EGG_CL_CRITERION_LEVEL, ID_EGG_CL_DEGG_MAX_MIN, ID_EGG_CL_CL_DEGG};
    for (int method = 0; method < 3; ++method)
    {
        EXPECT_EQ(run(commands[method]).level, 2);
        EXPECT_EQ(options().getAnalyzerData().eggOptions.cqMethod, method);
        window->updateActions();
        // The three entries behave like radio buttons, with exactly the chosen method checked. The
        // failure message prints the method followed by the entry, so "21" means that entry 1 is
        // wrong after choosing method 2.
        for (int other = 0; other < 3; ++other)
            EXPECT_EQ(action(commands[other])->isChecked(), other == method) << method << other;
    }
}

// At least one of the two curves stays shown. Switching off the only visible one switches the
// other on, so rate on with extent off becomes rate off with extent on; the first
// ID_VIBRATO_EXTENT row is the mirror case.
TEST_F(MainWindowViewCommandsTest, VibratoKeepsRateOrExtentShown)
{
    Options::VibratoDisplaySettings& vibrato = options().getVibratoDisplaySettings();
    struct Row
    {
        int command;
        bool rateBefore, extentBefore;
        bool rateAfter, extentAfter;
    };
    const std::vector<Row> rows = {
        // Rate off while extent is off turns extent on.
        {ID_VIBRATO_RATE, true, false, false, true},
        {ID_VIBRATO_RATE, true, true, false, true},
        {ID_VIBRATO_RATE, false, true, true, true},
        {ID_VIBRATO_EXTENT, false, true, true, false},
        {ID_VIBRATO_EXTENT, true, false, true, true},
    };
    for (const Row& row : rows)
    {
        SCOPED_TRACE(row.command);
        vibrato.showRate = row.rateBefore;
        vibrato.showExtent = row.extentBefore;
        EXPECT_EQ(run(row.command).level, 4);
        EXPECT_EQ(vibrato.showRate, row.rateAfter);
        EXPECT_EQ(vibrato.showExtent, row.extentAfter);
        window->updateActions();
        EXPECT_EQ(action(ID_VIBRATO_RATE)->isChecked(), row.rateAfter);
        EXPECT_EQ(action(ID_VIBRATO_EXTENT)->isChecked(), row.extentAfter);
    }
    Options::AnalyzerDisplayType& type = options().getAnalyzerDisplayType();
    // Starts from a known off state, so that a single trigger must end with the cycles shown.
    type.setShowVibratoCycles(false);
    EXPECT_EQ(run(ID_VIBRATO_CYCLES).level, 4);
    EXPECT_TRUE(type.getShowVibratoCycles());
    EXPECT_TRUE(checkedAfterUpdate(ID_VIBRATO_CYCLES));
}

TEST_F(MainWindowViewCommandsTest, TransportCommandsMoveTheCursorToTheFileEnds)
{
    QTemporaryDir folder;
    const QString path = folder.filePath("take.wav");
    ASSERT_TRUE(dialog_test::writeMonoWav(path, 48000, [](int i) { return (i % 40 < 20) ? 0.2f : -0.2f; }));
    ASSERT_TRUE(window->openFilePath(path));
    // Fetched after the file has been opened, because this test needs the session of the file and
    // not the empty recording the fixture created. The frame count check confirms it.
    FileSession* session = engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    ASSERT_EQ(session->getFrameCount(), 48000);
    // Starts in the middle of the file, so that neither command can pass by leaving the cursor
    // where it is.
    session->setCursorFrame(24000);

    // What the analysis window's layout does once its views have a size.
    session->initViews(0, 400, 200, 0, 0.0, 400, 200);
    action(ID_TOOLS_FORWARD_END_OF_FILE)->trigger();
    // The end is the frame count itself, 48000, one past the last frame index 47999.
    EXPECT_EQ(session->getCursorFrame(), session->getFrameCount());
    action(ID_TOOLS_REWIND_START_OF_FILE)->trigger();
    EXPECT_EQ(session->getCursorFrame(), 0);
}

TEST_F(MainWindowViewCommandsTest, FullScreenHidesTheMenuAndComesBack)
{
    // The window has to be shown first, as the menu bar's isVisible() would be false in a hidden
    // window whatever the command did.
    window->show();
    action(ID_VIEW_FULLSCREEN)->trigger();
    EXPECT_TRUE(options().getWindowLayout().fullScreen);
    EXPECT_TRUE(window->isFullScreen());
    EXPECT_FALSE(window->menuBar()->isVisible());
    // The same command leaves full screen again, and the option, the window state and the menu bar
    // must all come back together.
    action(ID_VIEW_FULLSCREEN)->trigger();
    EXPECT_FALSE(options().getWindowLayout().fullScreen);
    EXPECT_FALSE(window->isFullScreen());
    EXPECT_TRUE(window->menuBar()->isVisible());
}

TEST_F(MainWindowViewCommandsTest, AboutAndSupportRequestRunThroughTheDialogRunner)
{
    action(ID_APP_ABOUT)->trigger();
    action(ID_HELP_SENDSUPPORTREQUEST)->trigger();
    // Comparing the whole list checks the order too, and that no other dialog was requested since
    // the fixture was set up.
    EXPECT_EQ(shownDialogs, (std::vector<QString>{"CAboutDlg", "SendSupportRequestDialog"}));

    action(ID_HELP_RELOAD_TRANSLATION)->trigger();
    // The recorder is not cleared beforehand, so the single call also means that neither the
    // fixture's set-up nor the two dialogs above went through the prompter.
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].kind, "inform");
    EXPECT_EQ(prompter.calls[0].title, "Sonvela");
    EXPECT_EQ(prompter.calls[0].text, "Current translation was reloaded.");
}

TEST_F(MainWindowViewCommandsTest, SupportWebsiteOpensOnlyAnHttpsAddress)
{
    UrlSink sink;
    // Handlers are registered for http and file as well, so that an address that should have been
    // refused would land in the sink and be counted instead of reaching the desktop.
    QDesktopServices::setUrlHandler("https", &sink, "open");
    QDesktopServices::setUrlHandler("http", &sink, "open");
    QDesktopServices::setUrlHandler("file", &sink, "open");
    struct Row
    {
        QString address;
        bool opens;
    };
    for (const Row& row : std::vector<Row>{{"https://support.example.org/help", true},
                                           {"http://support.example.org/help", false},
                                           {"file:///etc/passwd", false},
                                           {"https://user@support.example.org/", false},
                                           {"", false}})
    {
        SCOPED_TRACE(row.address.toStdString());
        sink.opened.clear();
        window->setSupportWebPage(QUrl(row.address));
        EXPECT_EQ(action(ID_HELP_SUPPORT_WEBSITE)->isVisible(), row.opens);
        // Triggered even when the entry is hidden: a refused address must not be opened by the
        // command either, not just disappear from the menu.
        action(ID_HELP_SUPPORT_WEBSITE)->trigger();
        ASSERT_EQ(sink.opened.size(), row.opens ? 1u : 0u);
        if (row.opens)
        {
            EXPECT_EQ(sink.opened[0], QUrl(row.address));
        }
    }
    // URL handlers apply to the whole process, so they are removed here to keep later tests from
    // sending their addresses to this sink.
    QDesktopServices::unsetUrlHandler("https");
    QDesktopServices::unsetUrlHandler("http");
    QDesktopServices::unsetUrlHandler("file");
}

TEST_F(MainWindowViewCommandsTest, UpdateCommandShownOnlyWithAConfiguredSource)
{
    // The build names no source: the command is hidden.
    EXPECT_FALSE(UpdateSource::fromBuild().isConfigured());
    EXPECT_FALSE(action(ID_HELP_CHECKFORNEWVERSION)->isVisible());

    // The entry needs both an https address and a key. Starting from a complete source, each later
    // step spoils one of the two, so a failure points to the condition that was missed.
    UpdateSource source;
    source.descriptionUrl = QUrl("https://updates.example.org/latest.json");
    source.hasKey = true;
    window->setUpdateSource(source);
    EXPECT_TRUE(action(ID_HELP_CHECKFORNEWVERSION)->isVisible());
    source.descriptionUrl = QUrl("http://updates.example.org/latest.json");
    window->setUpdateSource(source);
    EXPECT_FALSE(action(ID_HELP_CHECKFORNEWVERSION)->isVisible());
    source.descriptionUrl = QUrl("https://updates.example.org/latest.json");
    source.hasKey = false;
    window->setUpdateSource(source);
    EXPECT_FALSE(action(ID_HELP_CHECKFORNEWVERSION)->isVisible());
}
// The engine says whether the active selection is empty; only a change from
// what the last update pass saw runs the pass again.
TEST_F(MainWindowViewCommandsTest, SelectionStateRunsTheUpdatePassOnlyWhenItChanged)
{
    FileSession* session = engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    // Brings the remembered selection state in line with the session, so the first row starts from
    // "empty" and must not cause a pass.
    window->updateActions();
    ASSERT_TRUE(window->updateStateCache()) << "a new recording selects nothing";
    struct Row
    {
        int end; // of the selection from frame 0, as the engine reports it
        int passes;
    };
    // The rows build on each other. From empty, 0 changes nothing; 100 makes the selection
    // non-empty and runs one pass; 200 is still non-empty and runs none; 0 empties it again and
    // runs one.
    for (const Row& row : {Row{0, 0}, Row{100, 1}, Row{200, 0}, Row{0, 1}})
    {
        SCOPED_TRACE(row.end);
        // What the update pass will find when it runs.
        session->setSelection(FrameRange{0, row.end});
        // Reset after setSelection() and before setSelectionEmpty(), so only passes caused by the
        // report itself are counted.
        window->updatePasses = 0;
        window->setSelectionEmpty(row.end == 0);
        EXPECT_EQ(window->updatePasses, row.passes);
        EXPECT_EQ(window->updateStateCache(), row.end == 0);
    }
}

TEST_F(MainWindowViewCommandsTest, AShownContextMenuIsNotedAndTheActionsFollow)
{
    for (int number : {3, 1, 15})
    {
        SCOPED_TRACE(number);
        QMenu* menu = window->popupMenu(number);
        ASSERT_NE(menu, nullptr);
        window->updatePasses = 0;
        // Emitting the signal stands in for opening the menu, so nothing pops up during the test.
        emit menu->aboutToShow();
        EXPECT_EQ(window->lastContextMenu(), number);
        EXPECT_EQ(window->updatePasses, 1);
    }
    // A menu of the menu bar runs the pass but is no context menu.
    QMenu* fileMenu = window->menuBar()->actions().front()->menu();
    ASSERT_NE(fileMenu, nullptr);
    window->updatePasses = 0;
    emit fileMenu->aboutToShow();
    // Still 15, the last number of the loop above: opening a menu bar menu must not overwrite the
    // noted context menu.
    EXPECT_EQ(window->lastContextMenu(), 15);
    EXPECT_EQ(window->updatePasses, 1);
}
} // namespace

#include "MainWindowViewCommandsTest.moc"

// A re-layout makes every session forget its pane rectangle; the next pane
// pass of the surface (the same surface size, no resize) must hand the
// rectangles out again. Otherwise the windows stay unplaced and are drawn
// into an empty viewport: a grey analysis area until the window is resized.
TEST_F(MainWindowViewCommandsTest, AfterARelayoutTheNextPanePassPlacesTheSessionsAgain)
{
    MdiPaneManager* panes = engine.getMdiPaneManager();
    ASSERT_NE(panes, nullptr);
    FileSession* session = engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    // Built from two corner points, which QRect counts as inside the rectangle, so the surface is
    // 1200 by 700 pixels.
    const QRect surface(QPoint(0, 0), QPoint(1199, 699));
    panes->setArea(surface);
    const QRect placed = session->getPaneRect();
    // Without a real rectangle at the start, the final comparison could succeed with two empty
    // ones.
    ASSERT_FALSE(placed.isEmpty());

    window->updateViewLayout();
    EXPECT_TRUE(session->getPaneRect().isEmpty()) << "the re-layout keeps the old placement";
    // The same rectangle as before is passed on purpose. The true result shows that the pass did
    // its work because of the forgotten placement, not because of a new size.
    EXPECT_TRUE(panes->setArea(surface)) << "the next pane pass sees no change";
    EXPECT_EQ(session->getPaneRect(), placed);
}

// The View menu has a "Spectrum" entry beside "Piano": it shows and hides
// the short-term view as its toolbar toggle does, and is ticked while the
// view is shown.
TEST_F(MainWindowViewCommandsTest, TheViewMenuShowsAndHidesTheSpectrum)
{
    constexpr unsigned spectrum = Options::VarnikGraphOptions::spectrumPane;
    constexpr unsigned spectrogram = Options::VarnikGraphOptions::spectrogramPane;
    QAction* entry = window->findChild<QAction*>(QStringLiteral("viewSpectrumAction"));
    ASSERT_NE(entry, nullptr);
    QMenu* view = nullptr;
    // Finds the menu by its content rather than its title, going through all menus below the
    // window at any depth.
    for (QMenu* menu : window->findChildren<QMenu*>())
        if (menu->actions().contains(entry))
            view = menu;
    ASSERT_NE(view, nullptr);
    EXPECT_TRUE(view->actions().contains(action(ID_VIEW_PIANO)));
    EXPECT_TRUE(entry->isCheckable());

    options().setAnalyzerDisplayMode(spectrogram);
    // Calls the signal by name, as opening the menu would, so the entry's text and tick are
    // refreshed before they are read. It is repeated after the trigger for the same reason.
    QMetaObject::invokeMethod(view, "aboutToShow");
    // Only the beginning of the text is compared, so the entry may carry more after the word.
    EXPECT_TRUE(entry->text().startsWith(QStringLiteral("Spectrum"))) << entry->text().toStdString();
    EXPECT_FALSE(entry->isChecked());
    entry->trigger();
    // The stored mode is compared without a mask, so the entry must add the spectrum pane and
    // leave every other bit alone. The second trigger has to restore the starting value exactly.
    EXPECT_EQ(options().analyzerDisplayMode, spectrum | spectrogram);
    QMetaObject::invokeMethod(view, "aboutToShow");
    EXPECT_TRUE(entry->isChecked());
    entry->trigger();
    EXPECT_EQ(options().analyzerDisplayMode, spectrogram);
}

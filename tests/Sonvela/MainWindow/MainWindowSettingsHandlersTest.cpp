// The main window's settings, profile and toolbar-control commands over a
// headless engine, offscreen: the display-range and volume sliders against
// the options and the mixer, the slider count, note and scale range controls
// of the update pass, the profile combo box with its applied notice, the
// save-profile sequence, the vowel-chart switches, the Preferences start
// pages, undo and redo from the toolbar and the set-selection window.
// Dialogs are never run modally: the window's dialog runner stands in.
#include "MainWindowFixture.h"
#include "support/RunShown.h"
#include "MainWindow/MainWindow.h"

#include "../DialogSessionFixture.h"
#include "../RecordingPrompter.h"

#include "profiles/ProfileDialogServices.h"
#include "profiles/ProfileManagerDlg.h"
#include "profiles/SaveProfileDialog.h"
#include "editdialogs/SetSelectionDialog.h"
#include "editdialogs/UndoRedoMenu.h"
#include "options/OptionsSheet.h"
#include "options/OptionsSheetServices.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "commands/CommandIds.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/CustomUIListener.h"
#include "engine/FileSession.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "platform/InputMixer.h"
#include "platform/PortMixerVolumeControl.h"
#include "settings/AnalyzerData.h"
#include "settings/HotkeyProfileLookup.h"
#include "settings/HotkeyTable.h"
#include "settings/OutputZoomListener.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/LevelMeterSlider.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/OutputVolumeSlider.h"
#include "widgets/SVSlider.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QPushButton>
#include <QSettings>
#include <QSignalMapper>
#include <QSystemTrayIcon>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <stdexcept>

namespace
{
// Counts the zoom notices and ignores the two scale notices, so a test can tell a display-range
// change from other option changes. The fixture registers one instance for the whole life of a
// test; tests set zoomChanges back to 0 or compare it with an earlier count.
class CountingZoomListener : public Options::OutputZoomListener
{
public:
    void outputZoomChanged() override { ++zoomChanges; }
    void frequencyScaleChanged() override {}
    void intensityScaleChanged() override {}
    int zoomChanges = 0;
};

// The test using this merely constructs it and then expects notices, so it relies on the
// CustomUIListener base to sign it up and to take it off again.
class CountingViews : public CustomUIListener
{
public:
    void customUIChanged() override { ++notices; }
    int notices = 0;
};

// The mixer's level lives outside the mixer because the engine takes ownership of the FakeMixer. A
// test keeps this struct and can change or read the level at any moment. The level is a fraction:
// 0.3 appears as 30 on the input slider.
struct MixerState
{
    float volume = 0.3f;
};

class FakeMixer : public InputMixer
{
public:
    explicit FakeMixer(MixerState& state) : state(state) {}
    float inputVolume() override { return state.volume; }
    void setInputVolume(float x) override { state.volume = x; }
    // The callback is dropped, so a level written straight into MixerState is announced to nobody.
    // A test that wants the window to notice has to call inputVolumeChanged itself.
    int setInputVolumeListener(ChangeCallback, void*) override { return 0; }
    MixerState& state;
};

// Hands out the same global settingsProfiles that the tests fill, but applying a profile leaves
// just a record of its name. The two hooks, onApply and failApply, let a test act or fail in the
// middle of an application.
class FakeProfileServices : public ProfileDialogServices
{
public:
    SettingsSchemaManager& profiles() override { return settingsProfiles; }
    // The order matters. The name is recorded first, so a failing application still counts as one
    // attempt; then onApply runs as if inside the real work; the throw comes last.
    void applyProfile(const SettingsSchema& profile) override
    {
        applied.push_back(profile.description);
        if (onApply)
            onApply();
        if (failApply)
            throw std::runtime_error("profile file is damaged");
    }
    void saveSettingsToProfile(SettingsSchema&) override {}
    // Reports success without writing anything, so a caller carries on as after a good save.
    bool saveUserSettings(QString&) override { return true; }
    void openHelpTopic(const QString&) override {}
    void applyHotkeys() override {}
    void notifyOptionsChanged() override {}
    bool showExportedFilesInExplorer() const override { return false; }

    std::vector<std::string> applied;
    bool failApply = false;
    std::function<void()> onApply;
};

// Resolves hot-key slot names in the global settingsProfiles. It takes effect once a test installs
// it with HotkeyProfileLookup::setCurrent, and the test must put the previous lookup back because
// this object is a local.
class SettingsProfilesLookup : public HotkeyProfileLookup
{
public:
    SettingsSchema* findProfile(const std::string& name) const override { return settingsProfiles.find(name); }
};

class FakeOptionsServices : public OptionsSheetServices
{
public:
    void openHelpTopic(const QString&) override {}
    void saveUserSettings() override {}
    void updateMainWindowActions() override {}
};

class SettingsHandlersTest : public MainWindowFixture
{
protected:
    SettingsHandlersTest()
    {
        // The base constructor has just emptied the live toolbar table, and its destructor puts
        // the saved one back, so nothing is restored here. The row has to be in place before
        // makeWindow, since the tests reach these controls through the window built from it.
        ToolbarTable::instance().rows = {{ToolbarElement(ID_TOOLS_SELECTPROFILE), ToolbarElement(IDC_NUMSLIDERS),
                                          ToolbarElement(IDC_INPUTVOLUME), ToolbarElement(IDC_DYNRANGETOP),
                                          ToolbarElement(IDC_OUTPUTZOOM), ToolbarElement(IDC_NOTE_MIN),
                                          ToolbarElement(IDC_NOTE_MAX), ToolbarElement(IDC_SCALE_MIN),
                                          ToolbarElement(IDC_SCALE_MAX), ToolbarElement(IDC_MASTERVOLUME),
                                          ToolbarElement(ID_EDIT_UNDO), ToolbarElement(ID_EDIT_REDO)}};
        // settingsProfiles is global. Starting from an empty manager keeps profiles of other tests
        // out of the combo box rows and out of the name lookups.
        savedProfiles = settingsProfiles;
        settingsProfiles = SettingsSchemaManager();
        engine.getOptions().addOutputZoomListener(&zoom);
    }
    ~SettingsHandlersTest() override
    {
        // The listener is a member of this class and is destroyed before the base destructor shuts
        // the engine down, so the options must let go of its address here.
        engine.getOptions().removeOutputZoomListener(&zoom);
        window.reset();
        // Objects handed to deleteLater are not freed by processEvents outside a running event
        // loop. This delivers those deletions now, while the engine is still up and before the
        // profile list is swapped back.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        settingsProfiles = savedProfiles;
    }

    Options::AnalyzerData& analyzer() { return options().getAnalyzerData(); }

    void makeWindow()
    {
        window = std::make_unique<MainWindow>();
        window->setPrompter(&prompter);
        window->setProfileServices(&profileServices);
        window->setOptionsServices(&optionsServices);
        // The runner member is looked up at the time a dialog opens, not now, so a test may set or
        // replace it after the window exists. With none set, runShown handles the dialog.
        window->setDialogRunner([this](QDialog& dialog) { return runner ? runner(dialog) : runShown(dialog); });
        window->initWindow();
        window->connectActions();
        QApplication::processEvents();
    }

    void openMixer(MixerState& state)
    {
        DeviceOptionsManager& devices = engine.getDeviceOptions();
        // The control is opened for the selected input device, and a test machine may have none.
        // One made-up entry makes index 0 valid everywhere.
        if (devices.inputDevices.empty())
            devices.inputDevices.push_back(new DeviceInfo("Studio Mic", 0, 0));
        devices.setInputDeviceIndex(0);
        // The factory ignores which device it is asked for and captures the state by reference, so
        // the mixer the engine owns and the test look at the same level.
        engine.openInputVolumeControl(nullptr, [&state](const DeviceInfo&) -> std::unique_ptr<InputMixer> {
            return std::make_unique<FakeMixer>(state);
        });
    }

    // Writes a mono sine of the given length at amplitude 0.3 and opens it through the window's
    // own path. The checks inside do not stop the test, so callers assert that the returned view
    // is not null before using it.
    VuvidizeZidavEzez* openFile(int frames = 48000)
    {
        const QString path = files.filePath("take.wav");
        EXPECT_TRUE(dialog_test::writeMonoWav(path, frames, [](int i) { return std::sin(i * 0.05) * 0.3f; }));
        EXPECT_TRUE(window->openFilePath(path));
        QApplication::processEvents();
        return window->activeAnalysisWindow();
    }

    // Puts the profile straight into the manager's map, so a second call with the same name
    // replaces the first. Call it before makeWindow when the combo box is to list the profile.
    void addProfile(const std::string& name, const std::string& category)
    {
        SettingsSchema profile;
        profile.description = name;
        profile.category = category;
        settingsProfiles.schemes[name] = profile;
    }

    // Compares trimmed text, so padding around an entry does not matter, and finds category
    // headings as well as profiles. The first match wins; -1 means the text is not listed.
    int profileRow(const QString& text) const
    {
        FontStyleComboBox* combo = window->profileComboBox();
        for (int row = 0; row < combo->count(); ++row)
            if (combo->itemText(row).trimmed() == text)
                return row;
        return -1;
    }

    // In Qt setCurrentIndex does not emit activated, which stands for a choice made by the user.
    // Both steps are needed to imitate one: the row changes first, then the signal follows by
    // hand.
    void chooseProfileRow(int row)
    {
        FontStyleComboBox* combo = window->profileComboBox();
        combo->setCurrentIndex(row);
        emit combo->activated(row);
    }

    QTemporaryDir files;
    RecordingPrompter prompter;
    FakeProfileServices profileServices;
    FakeOptionsServices optionsServices;
    CountingZoomListener zoom;
    std::function<int(QDialog&)> runner;
    // Declared after the prompter, services and runner it was given, so even by plain member order
    // it is destroyed before them.
    std::unique_ptr<MainWindow> window;
    SettingsSchemaManager savedProfiles;
};

TEST_F(SettingsHandlersTest, DisplayRangeSlidersWriteTheColourMapOnlyWhenTheValueChanges)
{
    makeWindow();
    // The brightness slider holds the negated top of the colour map: slider 20 means a top of -20
    // dB. The contrast slider holds the range as it is: 70 means 70 dB.
    struct Case
    {
        const char* what;
        bool brightnessSlider;
        int value;
        double expectedTop;
        double expectedRange;
        int expectedNotices;
    };
    // Without a file the requested update level waits in the engine, so the
    // rows that request nothing come first.
    const Case cases[] = {
        {"brightness at its current value changes nothing", true, 35, -35.0, 60.0, 0},
        {"contrast at its current value changes nothing", false, 60, -35.0, 60.0, 0},
        {"brightness 20 sets the top to -20 dB", true, 20, -20.0, 60.0, 1},
        {"contrast 70 sets the range to 70 dB", false, 70, -35.0, 70.0, 1},
    };
    for (const Case& c : cases) {
        // Both values are put back for each row, so a row tests one change from -35 and 60 and not
        // what the previous row left behind.
        analyzer().setColorMapTop(-35.0);
        analyzer().setColorMapRange(60.0);
        window->updateActions();
        // Cleared after the update pass, so the count covers just the slider handler called below.
        zoom.zoomChanges = 0;
        SVSlider* slider = c.brightnessSlider ? window->brightnessSlider() : window->contrastSlider();
        ASSERT_NE(slider, nullptr) << c.what;
        // The update pass put the settings on the sliders without a change.
        EXPECT_EQ(window->brightnessSlider()->value(), 35) << c.what;
        EXPECT_EQ(window->contrastSlider()->value(), 60) << c.what;
        EXPECT_EQ(zoom.zoomChanges, 0) << c.what;
        if (c.brightnessSlider)
            window->onSliderChangeDynRangeTop(c.value);
        else
            window->onSliderChangeOutputZoom(c.value);
        EXPECT_DOUBLE_EQ(analyzer().colorMapTop, c.expectedTop) << c.what;
        EXPECT_DOUBLE_EQ(analyzer().colorMapRange, c.expectedRange) << c.what;
        // The notice count doubles as the expected update level in the check that follows: 0 for
        // the rows that change nothing, 1 for a real change.
        EXPECT_EQ(zoom.zoomChanges, c.expectedNotices) << c.what;
        // A change asks the views to redraw (level 1), nothing more.
        EXPECT_EQ(engine.getImplementation()->pendingUpdateLevel(), c.expectedNotices) << c.what;
    }

    // A change made elsewhere reaches the sliders through the zoom notice.
    analyzer().setColorMapTop(-12.0);
    analyzer().setColorMapRange(150.0);
    options().notifyOutputZoomChanged();
    EXPECT_EQ(window->brightnessSlider()->value(), 12);
    EXPECT_EQ(window->contrastSlider()->value(), 150);
    EXPECT_DOUBLE_EQ(analyzer().colorMapTop, -12.0);

    // Moving the slider itself goes the same way, and the zoom notice
    // brings the value back to the slider without a second change.
    zoom.zoomChanges = 0;
    window->contrastSlider()->setValue(120);
    EXPECT_DOUBLE_EQ(analyzer().colorMapRange, 120.0);
    EXPECT_EQ(zoom.zoomChanges, 1);
    EXPECT_EQ(window->contrastSlider()->toolTip(), "Displayed Dynamic Range (Contrast): 120 dB");
}

TEST_F(SettingsHandlersTest, MasterVolumeStepsAndSliderStayInTheirRange)
{
    makeWindow();
    struct Case
    {
        float start;
        int command;
        float expected;
        int expectedSlider;
    };
    // A step is 0.05 of full volume and the slider runs from 0 to 500. From 0.98 one step up would
    // be 1.03 and is held at 1.0, slider 500; from 0.5 it gives 0.55, and 0.55 * 500 = 275.
    const Case cases[] = {
        {0.98f, ID_VOLUME_INCREASEOUTPUT, 1.0f, 500},
        {0.02f, ID_VOLUME_DECREASEOUTPUT, 0.0f, 0},
        {0.5f, ID_VOLUME_INCREASEOUTPUT, 0.55f, 275},
        {0.5f, ID_VOLUME_DECREASEOUTPUT, 0.45f, 225},
    };
    for (const Case& c : cases) {
        engine.setMasterVolume(c.start);
        window->actionForCommand(c.command)->trigger();
        EXPECT_NEAR(engine.getDeviceOptions().playbackVolume, c.expected, 1e-6) << c.start << " " << c.command;
        EXPECT_EQ(window->masterVolumeSlider()->value(), c.expectedSlider) << c.start << " " << c.command;
    }

    engine.setMasterVolume(0.5f);
    // Setting the volume on the engine is not enough for the slider here; this call copies it
    // over. 0.5 becomes 250 of 500, shown as 50% in the tool tip.
    window->onMixerControlsChanged();
    EXPECT_EQ(window->masterVolumeSlider()->maximum(), 500);
    EXPECT_EQ(window->masterVolumeSlider()->value(), 250);
    EXPECT_EQ(window->masterVolumeSlider()->toolTip(), "Master Volume for all audio playback: 50%");
    // The way back divides by the same 500: slider 100 gives a volume of 0.2.
    window->masterVolumeSlider()->setValue(100);
    EXPECT_NEAR(engine.getDeviceOptions().playbackVolume, 0.2, 1e-6);
}

TEST_F(SettingsHandlersTest, InputLevelFollowsTheMixerAndItsCommandsClamp)
{
    MixerState mixer;
    // The mixer is opened before the window is built, so the slider must come up enabled and
    // already at the mixer's 0.3, which is 30.
    openMixer(mixer);
    makeWindow();
    LevelMeterSlider* slider = window->inputLevelSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_TRUE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 30);

    struct Case
    {
        float start;
        int command;
        int expected;
    };
    // Input commands move by 5 points on a scale of 0 to 100: 97 + 5 is held at 100, 3 - 5 at 0,
    // and 50 becomes 55.
    const Case cases[] = {
        {0.97f, ID_VOLUME_INCREASEINPUT, 100},
        {0.03f, ID_VOLUME_DECREASEINPUT, 0},
        {0.50f, ID_VOLUME_INCREASEINPUT, 55},
    };
    for (const Case& c : cases) {
        // Written behind the window's back, so the command has to start from the mixer's present
        // level. In the last row a step from the previous result, 0, would give 5 instead of 55.
        mixer.volume = c.start;
        window->actionForCommand(c.command)->trigger();
        EXPECT_EQ(engine.getInputVolumeControl()->getVolume(), c.expected) << c.start;
    }

    // Moving the slider sets the mixer; the volume-changed signal brings the
    // mixer's value back.
    slider->setValue(42);
    EXPECT_EQ(engine.getInputVolumeControl()->getVolume(), 42);
    // The fake mixer reports no changes, so the next line plays the part of the signal. The slider
    // must move from 42 to 64 by reading the mixer again.
    mixer.volume = 0.64f;
    window->inputVolumeChanged();
    EXPECT_EQ(slider->value(), 64);
}

// Here the engine has a volume control but the factory gave it no mixer. That differs from the
// next test, where there is no control object at all and getInputVolumeControl returns null.
TEST_F(SettingsHandlersTest, InputLevelWithoutAnOpenMixerIsOffAndItsCommandsDoNothing)
{
    // No mixer behind the control: the slider shows 0 and is disabled.
    engine.openInputVolumeControl(nullptr, [](const DeviceInfo&) { return std::unique_ptr<InputMixer>(); });
    makeWindow();
    LevelMeterSlider* slider = window->inputLevelSlider();
    ASSERT_NE(slider, nullptr);
    EXPECT_FALSE(slider->isEnabled());
    EXPECT_EQ(slider->value(), 0);
    // A step up from 0 would show as 5. The level staying at 0 shows that the command does nothing
    // without a mixer.
    window->OnVolumeIncreaseinput();
    EXPECT_EQ(engine.getInputVolumeControl()->getVolume(), 0);
}

TEST_F(SettingsHandlersTest, InputLevelWithoutAnyControlIsLeftAlone)
{
    makeWindow();
    ASSERT_EQ(engine.getInputVolumeControl(), nullptr);
    LevelMeterSlider* slider = window->inputLevelSlider();
    ASSERT_NE(slider, nullptr);
    // 17 is a marker. A refresh that treated the missing control as silence would write 0, and a
    // step down would write 12; the slider keeping 17 rules out both.
    slider->setValue(17);
    window->onMixerControlsChanged();
    window->OnVolumeDecreaseinput();
    EXPECT_EQ(slider->value(), 17);
}

// Widgets may be touched only in the thread they live in, so a refresh called from elsewhere has
// to be posted to the window's thread.
TEST_F(SettingsHandlersTest, MixerRefreshFromAnotherThreadWritesTheSlidersInTheWindowsThread)
{
    makeWindow();
    engine.setMasterVolume(0.4f);
    std::unique_ptr<QThread> worker(QThread::create([this] { window->onMixerControlsChanged(); }));
    worker->start();
    // wait blocks this thread without running its event loop, so the posted refresh is still
    // queued when the worker is done. That makes the next check reliable: the slider cannot yet
    // show 200, which is 0.4 * 500.
    worker->wait();
    // Nothing was written from the worker; the posted call does it here.
    EXPECT_NE(window->masterVolumeSlider()->value(), 200);
    QApplication::processEvents();
    EXPECT_EQ(window->masterVolumeSlider()->value(), 200);
}

// Filling a control can set off the same signal as a user's edit. This test guards against the
// update pass writing its own, possibly rounded, display values back into the settings.
TEST_F(SettingsHandlersTest, UpdatePassShowsSliderCountAndScaleRangeWithoutCommitting)
{
    makeWindow();
    SliderData& sliders = engine.getCurrentSliderData();
    sliders.maximumSliders = 12;
    sliders.setNumSliders(3, true);
    LinLogConverter& axis = engine.getFrequencyAxisSettings();
    LinLogConverter wanted = axis;
    wanted.setRange(false, 110.0, 1760.0);
    // axis is a reference into the engine, so this assignment changes the live settings without
    // telling the window. The controls can learn of it only from the update pass below.
    axis = wanted;
    const int notices = zoom.zoomChanges;

    window->updateActions();

    SlidersSpinBox* spin = window->numSlidersSpinBox();
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->value(), 3.0);
    EXPECT_EQ(spin->maximum(), 12.0);
    ASSERT_NE(window->noteMinComboBox(), nullptr);
    // The expected row is worked out from the axis with the converter, so the test does not depend
    // on how the note list is laid out.
    EXPECT_EQ(window->noteMinComboBox()->currentIndex(), frequencyConverter().noteComboIndex(axis.getRequiredMin()));
    EXPECT_EQ(window->noteMaxComboBox()->currentIndex(), frequencyConverter().noteComboIndex(axis.getRequiredMax()));
    auto* minSpin = window->scaleMinContainer()->findChild<NumericEditSpinBox*>();
    auto* maxSpin = window->scaleMaxContainer()->findChild<NumericEditSpinBox*>();
    ASSERT_NE(minSpin, nullptr);
    // The spin boxes may show a rounded number, hence the tolerance of 0.5. The axis itself is
    // compared exactly further down, where a rounded value written back would show.
    EXPECT_NEAR(minSpin->value(), axis.getRequiredMin(), 0.5);
    EXPECT_NEAR(maxSpin->value(), axis.getRequiredMax(), 0.5);
    // A range changed elsewhere reaches the spin boxes through the scale
    // notice, without a commit.
    LinLogConverter other = axis;
    other.setRange(false, 220.0, 880.0);
    axis = other;
    options().notifyFrequencyScaleChanged();
    EXPECT_NEAR(minSpin->value(), 220.0, 0.5);
    EXPECT_NEAR(maxSpin->value(), 880.0, 0.5);
    EXPECT_EQ(axis.getRequiredMin(), other.getRequiredMin());
    // The final checks must compare with the range set last, 220 to 880, and no longer with 110 to
    // 1760.
    wanted = other;

    // Showing committed nothing: the axis and the slider data are as set.
    EXPECT_EQ(axis.getRequiredMin(), wanted.getRequiredMin());
    EXPECT_EQ(axis.getRequiredMax(), wanted.getRequiredMax());
    EXPECT_EQ(sliders.numSliders, 3);
    EXPECT_EQ(zoom.zoomChanges, notices);
}

TEST_F(SettingsHandlersTest, SliderCountFromTheSpinBoxReachesTheSliderData)
{
    makeWindow();
    SliderData& sliders = engine.getCurrentSliderData();
    // A maximum of 16 leaves room for the ordinary rows, so 5 and 7 come through unclamped.
    // Fractions are cut off, not rounded: 7.9 gives 7.
    sliders.maximumSliders = 16;
    window->updateActions();
    struct Case
    {
        double typed;
        int expected;
    };
    const Case cases[] = {
        {5.0, 5},
        {7.9, 7},
        {0.0, 0},
        // Beyond the int range: the lowest int, which the data clamps to 0.
        {1e12, 0},
        {std::numeric_limits<double>::quiet_NaN(), 0},
    };
    for (const Case& c : cases) {
        // Starting from 2, a value no row expects, shows that the commit really wrote the 0 and
        // did not just leave an old one.
        sliders.setNumSliders(2, true);
        // The commit is called directly because the spin box has limits of its own, which could
        // stop a value such as 1e12 before it got this far.
        window->commitChangeNumSliders(c.typed);
        EXPECT_EQ(sliders.numSliders, c.expected) << c.typed;
    }

    // Typing into the spin box goes the same way.
    window->numSlidersSpinBox()->setValue(4);
    EXPECT_EQ(sliders.numSliders, 4);
}

TEST_F(SettingsHandlersTest, ChoosingAProfileAppliesItAndTheNoticeEndsOnTheFirstRow)
{
    addProfile("Singing", "Voice");
    makeWindow();
    FontStyleComboBox* combo = window->profileComboBox();
    ASSERT_NE(combo, nullptr);
    const int singing = profileRow("Singing");
    const int heading = profileRow("Voice");
    ASSERT_GT(singing, 0);
    ASSERT_GT(heading, 0);

    // Headings (the title row and a category) apply nothing.
    for (int row : {0, heading}) {
        chooseProfileRow(row);
        // A notice would appear from the event loop, so the loop has to run before its absence
        // means anything.
        QApplication::processEvents();
        EXPECT_TRUE(profileServices.applied.empty()) << row;
        EXPECT_FALSE(window->isProfileNoticeShown()) << row;
    }

    // The notice ends when its timer runs out or the tray message is clicked;
    // either way the combo box goes back to its first row.
    struct Ending
    {
        const char* what;
        std::function<void()> end;
    };
    // QTimer's timeout is a private signal that outside code cannot emit, so it is invoked by
    // name. This also saves waiting the two seconds the notice normally stays.
    const Ending endings[] = {
        {"timer", [this] { QMetaObject::invokeMethod(&window->profileNoticeTimer(), "timeout"); }},
        {"tray click", [this] { emit window->profileNoticeTrayIcon()->messageClicked(); }},
    };
    for (const Ending& ending : endings) {
        profileServices.applied.clear();
        chooseProfileRow(singing);
        ASSERT_EQ(profileServices.applied, std::vector<std::string>{"Singing"}) << ending.what;
        EXPECT_EQ(combo->currentIndex(), singing) << ending.what;
        // The notice follows from the event loop.
        EXPECT_FALSE(window->isProfileNoticeShown()) << ending.what;
        QApplication::processEvents();
        EXPECT_TRUE(window->isProfileNoticeShown()) << ending.what;
        EXPECT_TRUE(window->profileNoticeTimer().isActive()) << ending.what;
        EXPECT_EQ(window->profileNoticeTimer().interval(), 2000) << ending.what;
        // A tray icon without an icon would show no message at all.
        EXPECT_FALSE(window->profileNoticeTrayIcon()->icon().isNull()) << ending.what;
        EXPECT_EQ(combo->currentIndex(), singing) << ending.what;

        ending.end();
        EXPECT_FALSE(window->isProfileNoticeShown()) << ending.what;
        // Invoking the signal by hand does not stop the timer, so in both endings it is the
        // window's own handling that must have stopped it. A timer left running would end a later
        // notice too early.
        EXPECT_FALSE(window->profileNoticeTimer().isActive()) << ending.what;
        EXPECT_EQ(combo->currentIndex(), 0) << ending.what;
        EXPECT_FALSE(window->profileNoticeTrayIcon()->isVisible()) << ending.what;
    }
}

TEST_F(SettingsHandlersTest, AProfileGoneSinceTheListWasFilledOrFailingToApplyShowsNoNotice)
{
    addProfile("Singing", "Voice");
    addProfile("Speech", "Voice");
    makeWindow();
    const int speech = profileRow("Speech");
    ASSERT_GT(speech, 0);
    // The combo box was filled when the window was built and still lists the name, so the choice
    // below reaches the window with a name the manager no longer knows.
    settingsProfiles.schemes.erase("Speech");
    chooseProfileRow(speech);
    QApplication::processEvents();
    EXPECT_TRUE(profileServices.applied.empty());
    EXPECT_FALSE(window->isProfileNoticeShown());

    // An apply that throws is reported, not passed out of the signal.
    profileServices.failApply = true;
    chooseProfileRow(profileRow("Singing"));
    QApplication::processEvents();
    // The fake records the name before it throws, so the count of 1 proves the application was
    // tried and not skipped.
    EXPECT_EQ(profileServices.applied.size(), 1u);
    EXPECT_FALSE(window->isProfileNoticeShown());
    // Qt does not support exceptions thrown through signal delivery, so the window has to catch
    // this one inside its slot. The exception's own text must reach the user's warning.
    ASSERT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_TRUE(prompter.callsOf("warn")[0].text.contains("damaged"));
}

TEST_F(SettingsHandlersTest, ProfileSlotCommandAppliesOnlyABoundSlot)
{
    addProfile("Singing", "Voice");
    makeWindow();
    SettingsProfilesLookup lookup;
    // The lookup in use is shared by the whole process. The earlier one is kept and put back at
    // the end, because this one is gone when the test returns.
    const HotkeyProfileLookup* previous = HotkeyProfileLookup::setCurrent(&lookup);
    const int row = HotkeyTable::HotkeyTableInstance::firstProfileSlotRow;
    window->OnToolsSelectprofileCmd(row);
    EXPECT_TRUE(profileServices.applied.empty());
    // With the hot-key table emptied by the base fixture, the first assignment takes the first
    // slot row; the assertion below confirms it before the command is tried again.
    HotkeyTable::instance().assignProfileSlot("Singing");
    ASSERT_EQ(HotkeyTable::instance().profileSlotOf("Singing"), row);
    window->OnToolsSelectprofileCmd(row);
    EXPECT_EQ(profileServices.applied, std::vector<std::string>{"Singing"});
    // The other slots stay unbound.
    window->OnToolsSelectprofileCmd(row + 1);
    EXPECT_EQ(profileServices.applied.size(), 1u);
    HotkeyProfileLookup::setCurrent(previous);
}

TEST_F(SettingsHandlersTest, ProfileHotKeyWorksAgainAfterTheKeysWereRebuiltWhileItRan)
{
    // Applying a profile tells the window of new options, which rebuilds the
    // hot keys from inside the key's own signal; the key must keep working.
    addProfile("Singing", "Voice");
    makeWindow();
    SettingsProfilesLookup lookup;
    const HotkeyProfileLookup* previous = HotkeyProfileLookup::setCurrent(&lookup);
    const int row = HotkeyTable::HotkeyTableInstance::firstProfileSlotRow;
    HotkeyTable::instance().assignProfileSlot("Singing");
    // The keys are rebuilt twice before the first use, so a mapper left connected by an earlier
    // rebuild would apply the profile more than once per key press.
    window->applyHotkeys();
    window->applyHotkeys();
    QAction* key = window->actionForCommand(HotkeyTable::instance().commandIds[row]);
    ASSERT_NE(key, nullptr);
    // A QPointer turns null when its object is deleted, which lets the test see exactly when the
    // old mapper goes.
    QPointer<QSignalMapper> running;
    // This runs inside the key's trigger. It notes the mapper that is emitting at that moment and
    // then has the window replace it.
    profileServices.onApply = [&] {
        running = window->profileHotkeyMapper();
        window->applyHotkeys();
    };
    key->trigger();
    // The mapper that was emitting outlives its emission.
    EXPECT_FALSE(running.isNull());
    // Now that the emission is over, the old mapper's pending deletion can be carried out.
    // Deleting it during the rebuild would have destroyed the sender in the middle of its own
    // signal.
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(running.isNull());
    key->trigger();
    key->trigger();
    // One profile application per use: no mapper left over from earlier runs.
    EXPECT_EQ(profileServices.applied.size(), 3u);
    // The hook holds a reference to the local variable running, so it is cleared before that
    // variable goes out of scope.
    profileServices.onApply = nullptr;
    HotkeyProfileLookup::setCurrent(previous);
}

TEST_F(SettingsHandlersTest, OpeningAProfileFileImportsAndAppliesItAndOpensNoAudio)
{
    makeWindow();
    SettingsSchema exported;
    exported.tag = "{warm-voice}";
    exported.included = 2;
    // The header must be copied into the profile before saving, so that the file itself carries
    // the name under which the import is looked up below.
    exported.copyHeaderToProfile("Warm Voice");
    // The extension is in capitals here and in small letters for the damaged file, so the two
    // cases together show that a profile file is recognised in either spelling.
    const QString path = files.filePath("Warm Voice.SVPR");
    exported.profile.saveToFile(QFile::encodeName(path).constData());
    const int sessionsBefore = engine.getFileSessionCount();

    EXPECT_TRUE(window->openFilePath(path));
    ASSERT_NE(settingsProfiles.find("Warm Voice"), nullptr);
    EXPECT_EQ(settingsProfiles.currentName, "Warm Voice");
    EXPECT_EQ(profileServices.applied.size(), 1u);
    EXPECT_GE(profileRow("Warm Voice"), 0);
    EXPECT_EQ(engine.getFileSessionCount(), sessionsBefore);
    ASSERT_FALSE(prompter.calls.empty());
    EXPECT_EQ(prompter.calls.back().kind, "inform");
    EXPECT_FALSE(std::any_of(prompter.calls.begin(), prompter.calls.end(),
                             [](const RecordingPrompter::Call& call) { return call.title == "Open Error"; }));

    // A damaged profile file is reported as such, not as an audio file.
    const QString broken = files.filePath("broken.svpr");
    QFile damaged(broken);
    ASSERT_TRUE(damaged.open(QIODevice::WriteOnly));
    // The markup stops in the middle of its first tag, so reading it as a profile has to fail.
    damaged.write("<Sonvela releaseVersion=");
    damaged.close();
    // Drops the messages of the successful import, so the single call checked below belongs to the
    // damaged file.
    prompter.calls.clear();
    EXPECT_FALSE(window->openFilePath(broken));
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls.front().kind, "warn");
    EXPECT_NE(prompter.calls.front().title, "Open Error");
    EXPECT_EQ(engine.getFileSessionCount(), sessionsBefore);
}

TEST_F(SettingsHandlersTest, SaveProfileOpensTheManagerOnlyAfterAdvanced)
{
    addProfile("Singing", "Voice");
    makeWindow();
    struct Case
    {
        bool pressAdvanced;
        QStringList expectedDialogs;
    };
    const Case cases[] = {
        {false, {"SaveProfileDialog"}},
        {true, {"SaveProfileDialog", "ProfileManagerDlg"}},
    };
    for (const Case& c : cases) {
        QStringList shown;
        runner = [&](QDialog& dialog) {
            shown << dialog.metaObject()->className();
            // Stands in for pressing the Advanced button: the flag is set on the dialog before it
            // returns. The result is Rejected in both cases, so the flag alone must decide whether
            // the manager opens.
            if (c.pressAdvanced)
                if (auto* save = qobject_cast<SaveProfileDialog*>(&dialog))
                    save->advancedRequested = true;
            return int(QDialog::Rejected);
        };
        // A profile row is selected first, so that the return to row 0 afterwards is a real
        // change. The last check makes sure the list still holds the profile after the sequence.
        window->profileComboBox()->setCurrentIndex(profileRow("Singing"));
        window->actionForCommand(ID_TOOLS_SAVEPROFILES)->trigger();
        EXPECT_EQ(shown, c.expectedDialogs);
        EXPECT_EQ(window->profileComboBox()->currentIndex(), 0);
        EXPECT_GT(profileRow("Singing"), 0);
    }
}

TEST_F(SettingsHandlersTest, VowelChartSwitchesFlipTheirOptionAndTellTheViews)
{
    makeWindow();
    CountingViews views;
    struct Case
    {
        int command;
        // A pointer to member lets one loop set and read a different option in each row.
        bool Options::VarnikGraphOptions::*option;
        int expectedNotices;
    };
    const Case cases[] = {
        {ID_VOWELCHARTCONTEXT_SHOWHARMONICVOWELS, &Options::VarnikGraphOptions::vowelChartHarmonicVowels, 1},
        {ID_VOWELCHARTCONTEXT_LOGARITHMIC, &Options::VarnikGraphOptions::vowelChartIsLog, 1},
        {ID_VOWELCHARTCONTEXT_CONTROLRULERS, &Options::VarnikGraphOptions::vowelChartControlRulers, 1},
        {ID_VOWELCHARTCONTEXT_PLAYVOWELS, &Options::VarnikGraphOptions::vowelChartPlayVowels, 0},
        {ID_VOWELCHARTCONTEXT_SHOWRESONANCEMATRIX, &Options::VarnikGraphOptions::vowelChartShowResonanceMatrix, 1},
    };
    // With no sliders the resonance matrix switch would add one, as the next test shows. Two
    // sliders keep that side effect out of this loop.
    engine.getCurrentSliderData().setNumSliders(2, true);
    for (const Case& c : cases) {
        QAction* action = window->actionForCommand(c.command);
        ASSERT_NE(action, nullptr);
        // Both starting values are tried, so a handler that merely sets the option instead of
        // flipping it fails one of the two rounds.
        for (bool start : {false, true}) {
            options().*c.option = start;
            views.notices = 0;
            action->trigger();
            EXPECT_EQ(options().*c.option, !start) << c.command;
            EXPECT_EQ(views.notices, c.expectedNotices) << c.command;
            // The check mark is compared after an update pass, which copies the option's present
            // value to the action.
            window->updateActions();
            EXPECT_TRUE(action->isCheckable()) << c.command;
            EXPECT_EQ(action->isChecked(), !start) << c.command;
        }
    }
    // With sliders present the matrix switch changed nothing else.
    EXPECT_EQ(engine.getCurrentSliderData().numSliders, 2);
}

TEST_F(SettingsHandlersTest, ResonanceMatrixWithoutSlidersFixesOneOnTheScreen)
{
    makeWindow();
    VuvidizeZidavEzez* view = openFile();
    ASSERT_NE(view, nullptr);
    SliderData& sliders = engine.getCurrentSliderData();
    sliders.setNumSliders(0, true);
    // Start from the state opposite to the expected one: no sliders, and temporal set, which the
    // toolbar shows as an unchecked fix-on-screen button.
    sliders.setTemporal(true);
    window->updateActions();
    QAction* fix = window->actionForCommand(ID_TOOLBAR_FIXSLIDERSONSCREEN);
    ASSERT_FALSE(fix->isChecked());

    // Switched off: nothing else changes.
    options().vowelChartShowResonanceMatrix = true;
    window->OnVowelchartcontextShowresonancematrix();
    EXPECT_EQ(sliders.numSliders, 0);
    EXPECT_TRUE(sliders.temporal);

    // The second call flips the matrix from off to on. With 0 sliders that also clears temporal
    // and adds one slider, and the button and spin box must follow without the test asking for an
    // update pass.
    window->OnVowelchartcontextShowresonancematrix();
    EXPECT_TRUE(options().vowelChartShowResonanceMatrix);
    EXPECT_FALSE(sliders.temporal);
    EXPECT_EQ(sliders.numSliders, 1);
    EXPECT_TRUE(fix->isChecked());
    EXPECT_EQ(window->numSlidersSpinBox()->value(), 1.0);
}

TEST_F(SettingsHandlersTest, OptionsCommandsOpenThePreferencesOnTheirPage)
{
    makeWindow();
    // The two row numbers start out different, -2 and -3, so a command that opens no dialog fails
    // the row comparison instead of passing on equal defaults.
    struct Opened
    {
        QString title;
        QWidget* parent = nullptr;
        int row = -2;
        int expectedRow = -3;
        bool deletesItself = false;
    };
    struct Case
    {
        int command;
        int page;
    };
    const Case cases[] = {
        {ID_OPTIONS_AUDIO, 1},    {ID_OPTIONS_DEVICE, 2},  {ID_OPTIONS_ANALYZER, 3},
        {ID_OPTIONS_ANALYZERVIEW, 4}, {ID_OPTIONS_COLORMAP, 5}, {ID_OPTIONS_SCALE, 6},
        {ID_OPTIONS_SLIDERS, 7},  {ID_EDITFUNDAMENTALRANGESCHEME, 10},
        {ID_VOWELCHARTCONTEXT_EDITFREQUENCYRANGES, 12},
    };
    for (const Case& c : cases) {
        // The sheet deletes itself when closed, so whatever is to be checked is copied in here
        // while the dialog still exists.
        Opened opened;
        runner = [&](QDialog& dialog) {
            auto* sheet = qobject_cast<OptionsSheet*>(&dialog);
            EXPECT_NE(sheet, nullptr);
            if (!sheet)
                return int(QDialog::Rejected);
            opened.title = sheet->windowTitle();
            opened.parent = sheet->parentWidget();
            opened.row = sheet->currentRow();
            QMap<int, int> rows;
            // A page may have no row in this sheet; rowOfPage is then negative and the page is
            // left out of the map. startRowFor picks the expected row from what remains.
            for (int id : {c.page, 11, 4})
                if (sheet->rowOfPage(id) >= 0)
                    rows[id] = sheet->rowOfPage(id);
            opened.expectedRow = OptionsSheet::startRowFor(c.page, rows, sheet->pageCount(), 0);
            opened.deletesItself = sheet->testAttribute(Qt::WA_DeleteOnClose);
            sheet->close();
            return int(QDialog::Rejected);
        };
        window->actionForCommand(c.command)->trigger();
        // close merely schedules the deletion. It has to be carried out here, or the search for
        // leftover sheets below would still find this one.
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(opened.title, "Preferences") << c.command;
        EXPECT_EQ(opened.parent, window.get()) << c.command;
        EXPECT_EQ(opened.row, opened.expectedRow) << c.command;
        EXPECT_TRUE(opened.deletesItself) << c.command;
        EXPECT_TRUE(window->findChildren<OptionsSheet*>().isEmpty()) << c.command;
    }

    // "&Options..." opens the row shown last.
    int rowSeen = -1;
    int lastRow = -1;
    runner = [&](QDialog& dialog) {
        auto* sheet = qobject_cast<OptionsSheet*>(&dialog);
        rowSeen = sheet->currentRow();
        // The first run serves to learn how many rows the sheet has. The last row is then stored
        // as the page shown last, and the second run must open there; being above 0, it cannot be
        // mistaken for the first row.
        lastRow = sheet->pageCount() - 1;
        sheet->close();
        return int(QDialog::Rejected);
    };
    window->actionForCommand(ID_TOOLS_OPTIONS)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_GT(lastRow, 0);
    options().lastOptionsPage = lastRow;
    window->actionForCommand(ID_TOOLS_OPTIONS)->trigger();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(rowSeen, lastRow);
}

TEST_F(SettingsHandlersTest, UndoAndRedoFromTheToolbarFollowTheActiveFile)
{
    makeWindow();
    // Without a file nothing happens and nothing breaks.
    window->DoUndo(1);
    window->redoOnce();
    VuvidizeZidavEzez* view = openFile(4800);
    ASSERT_NE(view, nullptr);
    FileSession* session = engine.getActiveFileSession();
    window->updateActions();
    EXPECT_FALSE(window->undoToolAction()->isEnabled());

    session->setSelection(FrameRange(0, 4800));
    session->insertSilence(0.05);
    QApplication::processEvents();
    const int grown = session->getFrameCount();
    // The exact number of added frames is left open. It is enough that the file grew, since the
    // length is then compared with 4800 after undo and with this value after redo.
    ASSERT_GT(grown, 4800);
    window->updateActions();
    EXPECT_TRUE(window->undoToolAction()->isEnabled());
    EXPECT_FALSE(window->redoToolAction()->isEnabled());

    // The undo button's step list runs the steps.
    emit window->undoStepMenu()->doUndoRedo(1);
    EXPECT_EQ(session->getFrameCount(), 4800);
    // The update pass followed the step.
    EXPECT_FALSE(window->undoToolAction()->isEnabled());
    EXPECT_TRUE(window->redoToolAction()->isEnabled());

    // Redo is tried through its button, while undo went through the step list, so both toolbar
    // routes are covered. The length must return to exactly the grown value.
    window->redoToolAction()->trigger();
    EXPECT_EQ(session->getFrameCount(), grown);
    EXPECT_TRUE(window->undoToolAction()->isEnabled());
}

TEST_F(SettingsHandlersTest, SetSelectionIsOneWindowBroughtToTheFront)
{
    makeWindow();
    window->actionForCommand(ID_EDIT_SETSELECTION)->trigger();
    QWidget* first = window->setSelectionWindow();
    ASSERT_NE(qobject_cast<SetSelectionDialog*>(first), nullptr);
    EXPECT_TRUE(first->isVisible());
    // Being modeless, the window stays open next to the main window, so the command can be given
    // again while it is up. The second use must find the existing window and not create another.
    EXPECT_FALSE(static_cast<QDialog*>(first)->isModal());
    window->actionForCommand(ID_EDIT_SETSELECTION)->trigger();
    EXPECT_EQ(window->setSelectionWindow(), first);
    EXPECT_EQ(window->findChildren<SetSelectionDialog*>().size(), 1);
}
} // namespace

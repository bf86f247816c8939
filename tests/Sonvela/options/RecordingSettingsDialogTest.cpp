// The recording page over an engine whose recorder answers format probes per
// input device: the lists from the probed lists, a device change through the
// engine refilling them, the level slider with and without a mixer, the
// format edits and their apply, the channel display of the active file, and
// the folder with its free-space text, chooser and leave check.
#include "OptionsTestSupport.h"

#include "Engine/engine/EngineTestSupport.h"
#include "Sonvela/RecordingPrompter.h"
#include "Sonvela/DialogSessionFixture.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/RecordingDestination.h"
#include "foundation/FileUtils.h"
#include "settings/StringTableQt.h"
#include "options/OptionsSheet.h"
#include "options/RecordingSettingsDialog.h"
#include "platform/InputMixer.h"
#include "settings/EggDisplaySettings.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/SVSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QLayout>
#include <QTabWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sndfile.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

using namespace options_test;

namespace
{
// Device 0 records mono only, device 1 stereo only; both at 44100 and 48000 Hz.
class ProbedRecorder : public engine_test::ScriptedRecorder
{
public:
    explicit ProbedRecorder(DeviceOptionsManager& options) : options(options) {}
    // Reads the selected device at the time of the call, so the same recorder gives other answers
    // once the selection changes and the formats are probed again.
    bool isFormatSupported(const InputFormatRequest& request) override
    {
        if (request.sampleRate != 44100 && request.sampleRate != 48000)
            return false;
        const bool stereoDevice = options.selectedInputIndex() == 1;
        // Channel format 0 is mono and the others are stereo kinds. For device 0 and format 1 this
        // compares true with false, so the format is refused.
        return (request.channelFormat != 0) == stereoDevice;
    }
    DeviceOptionsManager& options;
};

// The headless engine of the other tests, with the probing recorder and two
// input devices.
struct ProbingEngine
{
    // The options, devices and folders are in place before init(), and the formats are probed
    // last, once the recorder is installed. A test that selects another device directly in the
    // options has to probe again itself.
    ProbingEngine() : engine(false)
    {
        engine.create(false);
        AppEngineImplementation* impl = engine.getImplementation();
        DeviceOptionsManager& options = impl->deviceOptions;
        options.inputDevices.push_back(new DeviceInfo("Studio Mic", 0, 0));
        options.inputDevices.push_back(new DeviceInfo("Stereo Line", 0, 1));
        options.setInputDeviceIndex(0);
        // Rate, channel format and bit depth type, in that order.
        options.setInputFormat(44100, 0, 0);
        options.setRecordingTempFolder(folder.path().toUtf8().constData());
        impl->setCacheFolder(folder.filePath("cache").toStdString());
        recorder = new ProbedRecorder(options);
        player = new engine_test::SilentPlayer(&impl->filePlaybackMutex);
        impl->installAudioDevices(player, recorder);
        impl->init();
        options.probeInputFormats(recorder);
    }
    DeviceOptionsManager& options() { return engine.getDeviceOptions(); }

    // Declared before the engine and so destroyed after it: the directory holding the cache and
    // the recordings exists for as long as the engine does.
    QTemporaryDir folder;
    AppEngine engine;
    ProbedRecorder* recorder = nullptr;
    engine_test::SilentPlayer* player = nullptr;
};

// Stands in for the sheet, both as a widget the form can hang below and as the device interface.
// It looks up the engine at each call, so it works with either fixture's engine.
class RecordingSettingsDialogFakeDeviceParent : public QWidget, public DeviceOptionsDialogParent
{
public:
    const DeviceOptionsManager* getDeviceOptions() const override { return &AppEngine::instance()->getDeviceOptions(); }
    DeviceOptionsManager* getDeviceOptions() override { return &AppEngine::instance()->getDeviceOptions(); }
    // Logs the request and, unlike a pure recorder, also stores a folder that is not empty, so
    // that the form finds its applied folder in the options afterwards. An entry reads "input
    // /some/folder/".
    void applyDeviceOptions(bool commitInput, const QString& folder) override
    {
        applies.push_back((commitInput ? "input " : "devices ") + folder.toStdString());
        if (!folder.isEmpty())
            getDeviceOptions()->setRecordingTempFolder(folder.toUtf8().constData());
    }
    // Keeps the sender, so a test can check that the form names itself and can thus be left out of
    // the relay.
    void notifyDeviceOptionsChanged(DeviceOptionsDialogListener* sender) override { notices.push_back(sender); }

    std::vector<std::string> applies;
    std::vector<DeviceOptionsDialogListener*> notices;
};

// Held outside the mixer, because the engine takes the mixer over in a unique_ptr while the test
// still needs to read what was set.
struct MixerRecord
{
    float volume = 0.3f;
    std::vector<float> volumesSet;
    int opened = 0;
};

class FakeMixer : public InputMixer
{
public:
    explicit FakeMixer(MixerRecord& record) : record(record) {}
    float inputVolume() override { return record.volume; }
    // Updates the volume as well as the list, so a later inputVolume() returns what was set, as a
    // working mixer would.
    void setInputVolume(float x) override
    {
        record.volumesSet.push_back(x);
        record.volume = x;
    }
    // The callback is dropped, so no change is reported by itself; tests call updateVolumeSlider()
    // in its place.
    int setInputVolumeListener(ChangeCallback, void*) override { return 0; }
    MixerRecord& record;
};

QStringList itemTexts(const QComboBox* list)
{
    QStringList texts;
    for (int i = 0; i < list->count(); ++i)
        texts << list->itemText(i);
    return texts;
}

// Reads the values stored with the items, not their rows. An item without data would also read as
// 0, since toInt() of an invalid QVariant is 0.
std::vector<int> itemData(const QComboBox* list)
{
    std::vector<int> values;
    for (int i = 0; i < list->count(); ++i)
        values.push_back(list->itemData(i).toInt());
    return values;
}

class RecordingPageTest : public ::testing::Test
{
protected:
    // Tracking is switched on after construction, so filling the lists is not an edit. The form is
    // given the fixture's parent but belongs to the test body, and so it is destroyed before that
    // parent.
    std::unique_ptr<RecordingSettingsDialog> makeForm()
    {
        auto form = std::make_unique<RecordingSettingsDialog>(&parent, &services, &prompter);
        form->setTrackChanges(true);
        return form;
    }

    StringTableQt strings;
    // Declared before the fake parent, whose methods go through AppEngine::instance() and need
    // this engine.
    ProbingEngine h;
    RecordingSettingsDialogFakeDeviceParent parent;
    FakeServices services;
    RecordingPrompter prompter;
};
} // namespace

TEST_F(RecordingPageTest, ListsShowWhatTheEngineProbedForTheDevice)
{
    // The device has to be selected before probing, because the recorder answers for the device
    // selected at that moment.
    h.options().setInputDeviceIndex(1);
    h.options().probeInputFormats(h.recorder);
    h.options().setInputFormat(22050, 1, 2); // a stored rate the device does not offer
    auto form = makeForm();
    EXPECT_EQ(itemTexts(form->m_inputSources), (QStringList{"Studio Mic", "Stereo Line"}));
    EXPECT_EQ(form->m_inputSources->currentIndex(), 1);
    EXPECT_EQ(itemTexts(form->m_inputSamplingRate), (QStringList{"44100", "48000"}));
    // 22050 is not in the list, so row 0 (44100) is displayed, while the stored rate stays as it
    // was.
    EXPECT_EQ(form->m_inputSamplingRate->currentIndex(), 0);
    EXPECT_EQ(h.options().inputSampleRate(), 22050) << "kept until the user chooses a row";
    EXPECT_EQ(itemTexts(form->m_channels),
              (QStringList{"Record stereo", "Record left stereo channel", "Record right stereo channel"}));
    EXPECT_EQ(itemData(form->m_channels), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(itemTexts(form->m_inputBitDepth), (QStringList{"16 Bit", "24 Bit", "32 Bit Float"}));
    // The stored type 2 is also the row of "32 Bit Float".
    EXPECT_EQ(form->m_inputBitDepth->currentIndex(), 2);
    // Hidden for the page's whole life.
    EXPECT_TRUE(form->m_showAdvancedSettings->isHidden());
    EXPECT_TRUE(form->m_recordingPolarityGroup->isHidden());
    EXPECT_TRUE(form->m_enableSoftwarePlaythrough->isHidden());
    // No file: no current format, no channel display.
    EXPECT_TRUE(form->m_channelDisplay->isHidden());
    EXPECT_TRUE(form->m_currentSamplingRateLabel->text().isEmpty());
    EXPECT_TRUE(form->m_samplingRateLabel->text().endsWith("  "));
    EXPECT_FALSE(form->isModified());
}

TEST_F(RecordingPageTest, AnInputDeviceChangeGoesThroughTheEngineAndTheSheetRefillsTheLists)
{
    // The real sheet, whose device relay reaches the form.
    OptionsSheet sheet(QStringLiteral("Preferences"), nullptr, 1, services);
    auto* page = dynamic_cast<RecordingSettingsParent*>(sheet.page(1));
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(sheet.rowOfPage(1), 0);
    EXPECT_EQ(sheet.entries()[0].title, "Recording");
    EXPECT_EQ(page->tabWidget()->tabText(0), "Audio");
    RecordingSettingsDialog* form = page->recordingDialog();
    // Device 0 records mono only, so the single entry carries channel format 0.
    EXPECT_EQ(itemData(form->m_channels), (std::vector<int>{0}));

    // One selection runs the whole circle: the form hands the device to the engine, the engine's
    // notice reaches the sheet, and the sheet calls back into the form, which refills its lists.
    form->m_inputSources->setCurrentIndex(1);
    EXPECT_EQ(h.options().selectedInputIndex(), 1);
    EXPECT_EQ(h.options().selectedInputName(), "Stereo Line");
    EXPECT_EQ(itemData(form->m_channels), (std::vector<int>{1, 2, 3})) << "refilled for the new device";
    EXPECT_EQ(form->m_inputSources->currentIndex(), 1);
    EXPECT_FALSE(form->isModified()) << "the device acts at once";

    // The destructor stores the tab shown.
    h.engine.getOptions().activeRecordingSettingsTab = 7;
    delete page;
    EXPECT_EQ(h.engine.getOptions().activeRecordingSettingsTab, 0);
}

TEST_F(RecordingPageTest, WithoutAMixerTheSliderIsDisabledAndTouchesNothing)
{
    // No control at all (the engine made none), then one whose mixer does not open.
    ASSERT_EQ(h.engine.getInputVolumeControl(), nullptr);
    {
        auto form = makeForm();
        EXPECT_FALSE(form->m_inputVolumeSlider->isEnabled());
        // Disabling stops the user, not the code: setValue() still changes the value and sends its
        // signal. The direct call covers the handler by itself as well.
        form->m_inputVolumeSlider->setValue(57);
        form->OnHScroll(57);
    }
    // The factory returns an empty pointer, so the engine has a control object but no mixer behind
    // it. The form must look at both, not at the control alone.
    h.engine.openInputVolumeControl(nullptr, [](const DeviceInfo&) { return std::unique_ptr<InputMixer>(); });
    ASSERT_NE(h.engine.getInputVolumeControl(), nullptr);
    auto form = makeForm();
    EXPECT_FALSE(form->m_inputVolumeSlider->isEnabled());
    form->OnHScroll(57);
    EXPECT_FALSE(form->isModified());
}

TEST_F(RecordingPageTest, TheLevelSliderMovesTheMixerAtOnceWithoutAnEdit)
{
    MixerRecord record;
    h.engine.openInputVolumeControl(nullptr, [&record](const DeviceInfo&) -> std::unique_ptr<InputMixer> {
        ++record.opened;
        return std::make_unique<FakeMixer>(record);
    });
    auto form = makeForm();
    EXPECT_TRUE(form->m_inputVolumeSlider->isEnabled());
    // The mixer's 0.3 on a slider of 0 to 100 is 30; the way back turns 57 into 0.57.
    EXPECT_EQ(form->m_inputVolumeSlider->value(), 30);
    form->m_inputVolumeSlider->setValue(57);
    ASSERT_EQ(record.volumesSet.size(), 1u);
    EXPECT_FLOAT_EQ(record.volumesSet[0], 0.57f);
    EXPECT_TRUE(form->m_inputVolumeSlider->toolTip().endsWith(": 57%"))
        << form->m_inputVolumeSlider->toolTip().toStdString();
    EXPECT_FALSE(form->isModified());

    // A change made elsewhere moves the slider without setting the mixer.
    record.volume = 0.8f;
    form->updateVolumeSlider();
    EXPECT_EQ(form->m_inputVolumeSlider->value(), 80);
    EXPECT_EQ(record.volumesSet.size(), 1u);
}

TEST_F(RecordingPageTest, FormatEditsGoIntoTheRecordAndApplyWithTheFolder)
{
    auto form = makeForm();
    // A child widget is visible only when its parent is, and the later steps depend on
    // isVisible().
    parent.show();
    form->show();
    // Row 1 is 48000 Hz. The choice goes into the options and out to the other pages at once,
    // while re-opening the input waits for the apply.
    form->m_inputSamplingRate->setCurrentIndex(1);
    EXPECT_EQ(h.options().inputSampleRate(), 48000) << "in the record at once";
    ASSERT_EQ(parent.notices.size(), 1u);
    EXPECT_EQ(parent.notices[0], form.get());
    EXPECT_TRUE(form->isApplyPending());
    form->m_inputBitDepth->setCurrentIndex(1);
    EXPECT_EQ(h.options().inputBitDepthType(), 1);

    form->OnOK();
    // Exactly one entry for the two edits: input is committed, and the folder carries its closing
    // slash.
    EXPECT_EQ(parent.applies, std::vector<std::string>{"input " + h.folder.path().toStdString() + "/"});
    EXPECT_FALSE(form->isModified());
    form->OnOK();
    EXPECT_EQ(parent.applies.size(), 1u) << "nothing left to apply";

    // Another page changed the rate: only a visible form follows.
    h.options().setInputSampleRateRow(0);
    form->hide();
    form->onDeviceOptionsChanged();
    EXPECT_EQ(form->m_inputSamplingRate->currentIndex(), 1);
    EXPECT_FALSE(form->isModified());
    form->show();
    ASSERT_TRUE(form->isVisible());
    // Makes sure that hiding and showing did not write the form's old row into the options;
    // otherwise the next check would have nothing to follow.
    ASSERT_EQ(h.options().sampleRateRow(), 0);
    form->onDeviceOptionsChanged();
    EXPECT_EQ(form->m_inputSamplingRate->currentIndex(), 0);
    // A rate taken over from another page counts as an edit here, so this form will apply it as
    // well.
    EXPECT_TRUE(form->isModified());
}

TEST_F(RecordingPageTest, TheFreeSpaceTextFollowsTheFolder)
{
    auto form = makeForm();
    const QString shown = form->m_freeSpaceControl->text();
    EXPECT_TRUE(shown.contains(" remaining (")) << shown.toStdString();
    EXPECT_FALSE(form->isModified());
    // The text stands apart from its caption.
    parent.show();
    form->show();
    // Computes the positions right away; otherwise the layout would wait for the event loop and
    // the rectangles could be out of date.
    form->layout()->activate();
    ASSERT_TRUE(form->m_tempFolderLabel->isVisible());
    // QRect::right() is left + width - 1, so touching widgets differ by 1, and 4 means at least
    // three blank pixels.
    EXPECT_GE(form->m_freeSpaceControl->geometry().left() - form->m_tempFolderLabel->geometry().right(), 4)
        << "the free space touches its caption";
    form->hide();

    form->m_tempFolderControl->setText(h.folder.filePath("missing/deeper"));
    EXPECT_TRUE(form->m_freeSpaceControl->text().isEmpty()) << "a volume that tells nothing clears the text";
    EXPECT_TRUE(form->isModified());

    // Emptied and left: the system's temporary folder.
    form->m_tempFolderControl->clear();
    // Called directly, in place of the line edit losing the focus.
    form->OnEnKillfocusTempFolder();
    EXPECT_EQ(form->m_tempFolderControl->text().toStdString(), getTempFolder());
    EXPECT_TRUE(form->m_tempFolderControl->text().endsWith('/'));
}

TEST_F(RecordingPageTest, TheFolderChooserAsksThroughThePrompter)
{
    auto form = makeForm();
    const QString before = form->m_tempFolderControl->text();
    // Nothing is queued in prompter.folders, which the prompter answers as a cancelled chooser.
    form->m_selectTempFolderButton->click(); // cancelled
    ASSERT_EQ(prompter.callsOf("folder").size(), 1u);
    EXPECT_EQ(prompter.callsOf("folder")[0].title, "Select temp folder");
    // The chooser is handed the present folder as its starting point.
    EXPECT_EQ(prompter.callsOf("folder")[0].text, before);
    EXPECT_EQ(form->m_tempFolderControl->text(), before);
    EXPECT_FALSE(form->isModified());

    prompter.folders.push_back(before); // the folder already shown
    form->m_selectTempFolderButton->click();
    EXPECT_FALSE(form->isModified());

    const QString other = h.folder.filePath("takes");
    prompter.folders.push_back(other);
    form->m_selectTempFolderButton->click();
    // The folder does not exist yet and is still accepted; whether it exists is asked on leaving
    // the page.
    EXPECT_EQ(form->m_tempFolderControl->text(), other);
    EXPECT_TRUE(form->isModified());
}

TEST_F(RecordingPageTest, LeavingOffersToCreateAMissingFolder)
{
    auto form = makeForm();
    EXPECT_TRUE(form->OnKillActive()) << "the stored folder asks nothing";
    EXPECT_TRUE(prompter.calls.empty());

    const QString missing = h.folder.filePath("new/takes");
    // Leaving writes the path back with a closing slash, and the messages quote that form.
    const QString expected = missing + "/";
    struct Case
    {
        bool yes;
        bool blocked; // a file stands where a parent folder should be
        bool leaves;
        const char* kinds;
    } cases[] = {{false, false, false, "ask"}, {true, true, false, "ask warn"}, {true, false, true, "ask"}};
    for (const Case& c : cases) {
        prompter.calls.clear();
        // Each round starts from an empty directory. Without this, the file that blocks the second
        // round would still be in the way of the third.
        QDir(h.folder.path()).removeRecursively();
        QDir().mkpath(h.folder.path());
        if (c.blocked) {
            // A plain file called "new" makes it impossible to create the directory "new/takes".
            QFile file(h.folder.filePath("new"));
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        }
        form->m_tempFolderControl->setText(missing);
        // One answer per round, used up by the one question asked.
        prompter.yesNo.push_back(c.yes);
        EXPECT_EQ(form->OnKillActive(), c.leaves) << c.kinds;
        QStringList kinds;
        for (const auto& call : prompter.calls)
            kinds << call.kind;
        EXPECT_EQ(kinds.join(' '), c.kinds);
        ASSERT_FALSE(prompter.calls.empty());
        EXPECT_TRUE(prompter.calls[0].title.isEmpty());
        EXPECT_EQ(prompter.calls[0].text,
                  "The selected temp folder '" + expected + "' does not exist.\nWould you like to create it?");
        if (c.blocked) {
            EXPECT_EQ(prompter.calls[1].title, "Error");
            EXPECT_EQ(prompter.calls[1].text,
                      "Could not create the folder '" + expected + "'. Please select another folder.");
        }
        // Holds for the refused rounds too, so the text is completed before the question is asked.
        EXPECT_EQ(form->m_tempFolderControl->text(), expected) << "the absolute form stays";
        EXPECT_EQ(QDir(expected).exists(), c.leaves);
    }
}

TEST_F(RecordingPageTest, PolarityAndAdvancedSwitchStoreAtOnce)
{
    // Set before the form is made, because its boxes are filled on construction. The clicks then
    // turn the one setting on and the other off, so a mix-up between the two would show.
    h.engine.getOptions().getEggDisplaySettings().invertRecordingEGG = true;
    auto form = makeForm();
    EXPECT_TRUE(form->m_invertEGGRecordingPolarity->isChecked());
    form->m_invertAudioRecordingPolarity->click();
    form->m_invertEGGRecordingPolarity->click();
    EXPECT_TRUE(h.engine.getOptions().getEggDisplaySettings().invertRecordingAudio);
    EXPECT_FALSE(h.engine.getOptions().getEggDisplaySettings().invertRecordingEGG);
    // click() works on a hidden box as well, which this one is by default. It stores the switch
    // and brings out the polarity group.
    form->m_showAdvancedSettings->click();
    EXPECT_TRUE(h.engine.getOptions().showAdvancedRecordingSettings);
    EXPECT_FALSE(form->m_recordingPolarityGroup->isHidden());
    EXPECT_FALSE(form->isModified());
}

namespace
{
// Runs on the session fixture in place of ProbingEngine, because these tests need an open file;
// path, h and session come from that base.
class FileRecordingPageTest : public dialog_test::SessionDialogTest
{
protected:
    StringTableQt strings;
    RecordingSettingsDialogFakeDeviceParent parent;
    FakeServices services;
    RecordingPrompter prompter;
};
} // namespace

TEST_F(FileRecordingPageTest, TheActiveFileShowsItsFormatAndMonoDisplay)
{
    openFile();
    // Built after the file is open, since the current format is read on construction. Being on the
    // stack, the form goes before the parent and takes itself out of the parent's children.
    RecordingSettingsDialog form(&parent, &services, &prompter);
    form.setTrackChanges(true);
    EXPECT_EQ(form.m_currentSamplingRateLabel->text(), "48000 Hz");
    EXPECT_EQ(form.m_currentSampleSizeLabel->text(), "16 Bit");
    EXPECT_FALSE(form.m_channelDisplay->isHidden());
    EXPECT_EQ(itemTexts(form.m_channelDisplay), QStringList{"Display mono"});
    EXPECT_EQ(itemData(form.m_channelDisplay), std::vector<int>{0});
    EXPECT_EQ(form.inputFormat().channels, 1);
}

TEST_F(FileRecordingPageTest, AStereoFileShowsItsOwnChannelView)
{
    // A stereo file: the display list offers the stereo views and selects
    // the file's own (a "both channels" view 5 shows as the item of view 3).
    path = h->folder.filePath("stereo.wav");
    // Zeroed first, then given the three fields that libsndfile needs for writing: rate, channels
    // and format.
    SF_INFO info{};
    info.samplerate = dialog_test::fileRate;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    // 4800 stereo frames need 9600 values. sf_writef_float() counts frames and not single values,
    // hence 4800 in the call and in its result.
    std::vector<float> frames(2 * 4800, 0.2f);
    ASSERT_EQ(sf_writef_float(file, frames.data(), 4800), 4800);
    // Closing completes the WAV header, so it has to come before the session opens the file.
    sf_close(file);
    session = h->engine.createFileSession(true, nullptr);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    const struct
    {
        int view;
        int shown;
    } cases[] = {{1, 1}, {2, 2}, {3, 3}, {5, 3}};
    for (const auto& c : cases) {
        session->getRecordingDestination()->setChannelView(c.view); // false when it was that view already
        // A new form in each round, because the view is read when the form is built.
        RecordingSettingsDialog form(&parent, &services, &prompter);
        // The format keeps the file's own view, 5 in the last round, although the list below
        // selects the item with value 3.
        EXPECT_EQ(form.inputFormat().channelView, c.view);
        EXPECT_EQ(itemData(form.m_channelDisplay), (std::vector<int>{1, 2, 3})) << c.view;
        EXPECT_EQ(form.m_channelDisplay->currentData().toInt(), c.shown) << c.view;
    }
}


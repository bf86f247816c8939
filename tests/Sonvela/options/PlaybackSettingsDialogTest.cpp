// The playback page over an engine with recording MIDI devices: loading, the
// volumes reaching the engine, applying instruments only after their edit,
// switching output devices (also when the switch throws) and silencing
// tones when the page goes.
#include "Engine/engine_midi/EngineMidiTestSupport.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "settings/StringTableQt.h"
#include "options/PlaybackSettingsDialog.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/CircularButton.h"
#include "widgets/SVSlider.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace
{
using engine_midi_test::MidiEngine;
using engine_midi_test::RecordingDevice;

// Records the apply requests and changes nothing, so a test sees what the page asked for apart
// from what an engine would do with it. The folder is kept only when input is committed; otherwise
// the entry is plain "devices".
class PlaybackSettingsDialogFakeDeviceParent : public DeviceOptionsDialogParent
{
public:
    explicit PlaybackSettingsDialogFakeDeviceParent(DeviceOptionsManager& options) : options(options) {}
    const DeviceOptionsManager* getDeviceOptions() const override { return &options; }
    DeviceOptionsManager* getDeviceOptions() override { return &options; }
    void applyDeviceOptions(bool commitInput, const QString& folder) override
    {
        applies.push_back(commitInput ? "input " + folder.toStdString() : "devices");
    }
    void notifyDeviceOptionsChanged(DeviceOptionsDialogListener*) override {}

    DeviceOptionsManager& options;
    std::vector<std::string> applies;
};

// Counts the calls that begin with the prefix, whatever arguments follow. A call shorter than the
// prefix compares unequal, and the blank in "on " keeps longer words beginning with "on" out of
// the count.
int countStarting(const std::vector<std::string>& calls, const std::string& prefix)
{
    return static_cast<int>(std::count_if(calls.begin(), calls.end(), [&](const std::string& c) {
        return c.compare(0, prefix.size(), prefix) == 0;
    }));
}

class PlaybackPageTest : public ::testing::Test
{
protected:
    // The device lists and selections are filled in before MIDI is opened, since opening works
    // from them. Output row 0 and MIDI row 2, "Port A", are the starting selections that the tests
    // change.
    void SetUp() override
    {
        DeviceOptionsManager& options = h.options();
        options.outputDevices.push_back(new DeviceInfo("Speakers", 0, 0));
        options.outputDevices.push_back(new DeviceInfo("Headphones", 0, 1));
        options.selectOutputDevice(0);
        options.midiOutDevices = {"no MIDI output", "Internal software synthesizer", "Port A"};
        options.midiOutDeviceIndex = 2;
        h.devices().openMidi(false);
        // A fatal failure in SetUp makes gtest skip the test body, so the tests may use the device
        // without checking it first.
        ASSERT_NE(h.device(), nullptr);
        // take() hands over the recorded calls and starts a new record. This drops the calls made
        // while opening.
        h.device()->take();
    }
    std::unique_ptr<PlaybackSettingsDialog> makePage()
    {
        auto page = std::make_unique<PlaybackSettingsDialog>(&parent);
        // Tracking starts after the constructor has filled the controls, so loading stored values
        // does not count as an edit.
        page->setTrackChanges(true);
        return page;
    }

    StringTableQt strings;
    MidiEngine h;
    // Declared after h because its initialiser takes a reference to the engine's options, and
    // members are built in the order of declaration.
    PlaybackSettingsDialogFakeDeviceParent parent{h.options()};
};
} // namespace

TEST_F(PlaybackPageTest, LoadsTheStoredValuesWithoutCountingAnEdit)
{
    h.options().playbackVolume = 1.0f;
    h.options().midiVelocity = 100;
    // -1 stands for no MIDI instrument and shows as the "Pure Sine Wave" entry.
    h.options().midiOutInstrument = -1;
    h.options().tonePlayerInstrument = 92;
    h.options().selectOutputDevice(1);
    auto page = makePage();
    // The slider has 500 steps for a volume of 1.0.
    EXPECT_EQ(page->m_masterVolume->value(), 500);
    EXPECT_TRUE(page->m_masterVolume->toolTip().endsWith("100%")) << page->m_masterVolume->toolTip().toStdString();
    EXPECT_EQ(page->m_midiVolume->value(), 100);
    // 100 / 127 = 0.787, shown as 79%.
    EXPECT_TRUE(page->m_midiVolume->toolTip().endsWith(": 79%")) << page->m_midiVolume->toolTip().toStdString();
    EXPECT_EQ(page->m_midiOutInstrument->currentText(), "Pure Sine Wave");
    EXPECT_EQ(page->m_overtoneInstrument->selectedInstrument(), 92);
    EXPECT_EQ(page->m_waveOutputDevice->count(), 2);
    EXPECT_EQ(page->m_waveOutputDevice->currentIndex(), 1);
    EXPECT_EQ(page->m_midiOutputDevice->currentIndex(), 2);
    EXPECT_FALSE(page->isModified());
    for (CircularButton* button : {page->m_testWaveOutputButton, page->m_testMidiOutputButton})
        EXPECT_FALSE(button->icon().isNull()) << "the speaker picture is compiled in";
}

TEST_F(PlaybackPageTest, VolumesReachTheEngineAtOnce)
{
    h.options().playbackVolume = 1.0f;
    h.options().midiVelocity = 100;
    auto page = makePage();
    // 4 × 127 × 1.0 × 100/127 would be 400, so the velocity is held at the MIDI maximum of 127.
    ASSERT_EQ(h.device()->getDefaultVelocity(), 127);

    struct Case
    {
        SVSlider* slider;
        int value;
        float playbackVolume;
        int velocity;
        bool modifies;
    };
    // The rows build on each other: the last one moves the other slider and relies on the 0.05
    // left by the third, giving 4 × 0.05 × 50 = 10. In the second, 4 × 0.5 × 100 = 200 is cut to
    // 127. Only the tone generator volume counts as an edit.
    const Case cases[] = {
        {page->m_masterVolume, 50, 0.1f, 40, false},  // master: 4 × 127 × 0.1 × 100/127
        {page->m_masterVolume, 250, 0.5f, 127, false},
        {page->m_masterVolume, 25, 0.05f, 20, false},
        {page->m_midiVolume, 50, 0.05f, 10, true},    // tone generator: same master, new velocity
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.value);
        // Clears the mark left by the round before, so isModified() tells about this slider alone.
        page->clearModified();
        c.slider->setValue(c.value);
        EXPECT_FLOAT_EQ(h.options().playbackVolume, c.playbackVolume);
        EXPECT_EQ(h.device()->getDefaultVelocity(), c.velocity);
        EXPECT_EQ(page->isModified(), c.modifies);
    }
    EXPECT_EQ(h.options().midiVelocity, 50);
}

TEST_F(PlaybackPageTest, ApplyingReopensMidiOnlyAfterAnInstrumentOrLoopEdit)
{
    h.options().midiOutInstrument = 0;
    auto page = makePage();
    const bool loop = h.engine.getOptions().loopSelection;

    page->OnOK(); // nothing edited: the selected tones and MIDI stay
    EXPECT_EQ(countStarting(h.device()->take(), "program"), 0);

    // Looked up by name, so the test does not assume that the row equals the program number;
    // Violin is program 40 when counting from 0.
    page->m_midiOutInstrument->setCurrentIndex(page->m_midiOutInstrument->findText("Violin"));
    EXPECT_EQ(h.options().midiOutInstrument, 0) << "instruments reach the engine when the page applies";
    page->OnOK();
    EXPECT_EQ(h.options().midiOutInstrument, 40);
    EXPECT_FALSE(page->isModified());
    // Fetched again after OnOK(), because the re-open may have replaced the device and an older
    // pointer could be stale.
    RecordingDevice* device = h.device();
    ASSERT_NE(device, nullptr);
    EXPECT_GT(countStarting(device->take(), "program"), 0);

    page->OnOK(); // applied already: no second re-open
    page->OnOK();
    EXPECT_EQ(countStarting(h.device()->take(), "program"), 0);

    page->m_loopSelection->setChecked(!loop);
    // Like the instruments, the loop switch reaches the engine with the apply and not with the
    // click.
    EXPECT_EQ(h.engine.getOptions().loopSelection, loop);
    page->OnOK();
    EXPECT_EQ(h.engine.getOptions().loopSelection, !loop);
    EXPECT_GT(countStarting(h.device()->take(), "program"), 0);
}

TEST_F(PlaybackPageTest, SwitchingTheOutputDeviceResetsMidiAndKeepsTheState)
{
    auto page = makePage();
    AppEngineState* before = h.impl()->getCurrentState();
    const int made = h.devicesMade;

    // QComboBox sends no change signal when the index stays the same, so no device is made.
    page->m_waveOutputDevice->setCurrentIndex(0); // the stored row: nothing
    EXPECT_EQ(h.devicesMade, made);

    page->m_waveOutputDevice->setCurrentIndex(1);
    EXPECT_EQ(h.options().outputDeviceName, QString("Headphones"));
    EXPECT_EQ(h.options().outputDeviceIndex, 1);
    EXPECT_EQ(h.devicesMade, made + 1) << "the MIDI output is made again";
    EXPECT_EQ(h.impl()->getCurrentState(), before);
    EXPECT_FALSE(page->isModified());

    // A failing re-open must not escape the slot (Qt would end the program).
    h.devices().setMidiDeviceMaker([](bool) -> MidiOutDevice* { throw std::runtime_error("no device"); });
    EXPECT_NO_THROW(page->m_waveOutputDevice->setCurrentIndex(0));
    // The choice of wave device stands although making the MIDI output failed.
    EXPECT_EQ(h.options().outputDeviceIndex, 0);
    EXPECT_EQ(page->m_waveOutputDevice->currentIndex(), 0);
    EXPECT_EQ(h.impl()->getCurrentState(), before);
}

TEST_F(PlaybackPageTest, MidiDeviceChangeAppliesWithoutInputAndReattaches)
{
    auto page = makePage();
    page->m_midiOutputDevice->setCurrentIndex(1);
    EXPECT_EQ(h.options().midiOutDeviceIndex, 1);
    // The entry is "devices" without a folder, so the page asked for the change without committing
    // input settings.
    EXPECT_EQ(parent.applies, std::vector<std::string>{"devices"});
    EXPECT_TRUE(page->isModified());
    // The player must hold the engine's present device; one kept from before the change could be
    // gone.
    EXPECT_EQ(page->tonePlayer().getDevice(), h.engine.getMidiOutDevice());
}

TEST_F(PlaybackPageTest, TestNoteSoundsWhileHeldAndStopsWhenThePageGoes)
{
    // A real instrument is needed here, as -1 would play through the sine player and leave no MIDI
    // calls.
    h.options().midiOutInstrument = 0;
    auto page = makePage();
    page->show();
    page->OnBnPressedTestMidioutput();
    EXPECT_TRUE(page->usesMidi());
    std::vector<std::string> calls = h.device()->take();
    EXPECT_EQ(countStarting(calls, "on "), 1);
    // MIDI note 65, the F above middle C: 440 × 2^(-4/12) = 349.23 Hz.
    EXPECT_NEAR(page->playFrequency(), 349.23f, 0.01f);

    page->hide(); // the sheet closes with the button held
    calls = h.device()->take();
    EXPECT_GT(countStarting(calls, "alloff"), 0);

    page->show();
    page->setInstrument(false, -1); // "Pure Sine Wave" previews through the sine player
    EXPECT_FALSE(page->usesMidi());
    page->setInstrument(true, 5);
    page->playTone(440.0f);
    // Empties the record after the tone has started, so the "alloff" counted next comes from the
    // page's destruction.
    h.device()->take();
    page.reset();
    EXPECT_GT(countStarting(h.device()->take(), "alloff"), 0);
}

TEST_F(PlaybackPageTest, TheLabelsCarryTheirNames)
{
    auto page = makePage();
    // Pairs of object name and text. findChild() searches by object name, so renaming a label in
    // the form breaks this list.
    const std::vector<std::pair<const char*, const char*>> labels = {
        {"label_2", "Piano Instrument:"},         {"m_overtoneInstrumentLabel", "Rovarezi Instrument:"},
        {"label_4", "Tone Generator Volume:"},    {"label_5", "Master Volume:"},
        {"m_waveOutputDeviceLabel", "Wave Output Device:"}, {"label_7", "MIDI Output Device:"},
        {"label_8", "MIDI Input Device:"}};
    for (const auto& label : labels) {
        const QLabel* shown = page->findChild<QLabel*>(QLatin1String(label.first));
        ASSERT_NE(shown, nullptr) << label.first;
        // Trimmed, because a caption may carry blanks as spacing.
        EXPECT_EQ(shown->text().trimmed(), QLatin1String(label.second)) << label.first;
    }
}


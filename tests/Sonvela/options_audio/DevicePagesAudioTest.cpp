// The playback and recording pages over an engine on the test environment's
// PulseAudio: switching between two output rows resumes a running playback
// on the new device, and choosing another input row refills the recording
// lists from the new device's probe. Skips only without a sound server.
#include "Engine/engine_audio/EngineAudioSupport.h"
#include "support/SoundServer.h"

#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerBase.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"
#include "settings/StringTableQt.h"
#include "options/DeviceOptionsDialog.h"
#include "options/PlaybackSettingsDialog.h"
#include "options/RecordingSettingsDialog.h"
#include "platform/PortMixerVolumeControl.h"
#include "widgets/SVSlider.h"

#include <QComboBox>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <sndfile.h>

#include <cmath>
#include <vector>

namespace
{
using engine_audio_test::indexOfName;
using engine_audio_test::runUntil;

class EngineDeviceParent : public QWidget, public DeviceOptionsDialogParent
{
public:
    explicit EngineDeviceParent(AppEngine& engine) : engine(engine) {}
    const DeviceOptionsManager* getDeviceOptions() const override { return &engine.getDeviceOptions(); }
    DeviceOptionsManager* getDeviceOptions() override { return &engine.getDeviceOptions(); }
    void applyDeviceOptions(bool commitInput, const QString& folder) override
    {
        if (!folder.isEmpty())
            engine.getDeviceOptions().setRecordingTempFolder(folder.toUtf8().constData());
        AppEngineState* state = engine.getCurrentState();
        if (commitInput)
            engine.applyInputSettings(engine.getDeviceOptions());
        engine.setState(state);
    }
    void notifyDeviceOptionsChanged(DeviceOptionsDialogListener*) override {}
    AppEngine& engine;
};

void writeTone(const QString& path, int rate, int frames)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    ASSERT_NE(file, nullptr);
    std::vector<short> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<short>(2000.0 * std::sin(2.0 * M_PI * 440.0 * i / rate));
    sf_writef_short(file, samples.data(), frames);
    sf_close(file);
}

class DevicePagesAudioTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        SONVELA_REQUIRE_SOUND_SERVER();
        engine.create(false);
        impl = engine.getImplementation();
        DeviceOptionsManager& devices = impl->deviceOptions;
        devices.audioApi = DeviceOptionsManager::PortAudioApi;
        devices.rescanDevices(false);
        devices.setRecordingTempFolder(folder.path().toUtf8().constData());
        frames.setInterval(16);
        QObject::connect(&frames, &QTimer::timeout, [this] { engine.onFrameSwapped(); });
    }
    void TearDown() override
    {
        frames.stop();
        if (impl)
            engine.shutdown();
    }

    StringTableQt strings;
    QTemporaryDir folder;
    AppEngine engine{false};
    AppEngineImplementation* impl = nullptr;
    QTimer frames;
};
} // namespace

TEST_F(DevicePagesAudioTest, SwitchingTheOutputRowResumesARunningPlayback)
{
    DeviceOptionsManager& devices = impl->deviceOptions;
    const int pulse = indexOfName(devices.getOutputDevices(), QStringLiteral("pulse"));
    const int fallback = indexOfName(devices.getOutputDevices(), QStringLiteral("default"));
    ASSERT_GE(pulse, 0) << "the sound server runs but PortAudio lists no \"pulse\" output";
    ASSERT_GE(fallback, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    devices.selectOutputDevice(fallback);
    impl->applyOptions();
    impl->init();
    const QString path = folder.filePath(QStringLiteral("tone.wav"));
    writeTone(path, 44100, 44100 * 20);
    FileSession* session = engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
    engine.getOptions().loopSelection = false;
    frames.start();

    EngineDeviceParent parent(engine);
    PlaybackSettingsDialog page(&parent);
    page.setTrackChanges(true);
    ASSERT_EQ(page.m_waveOutputDevice->currentIndex(), fallback);
    session->setCursorFrame(0);
    engine.play(false);
    ASSERT_EQ(impl->getCurrentState(), impl->getPlaybackState());
    ASSERT_TRUE(impl->filePlayer->isPlaying(true)) << "the default output does not play";

    for (int row : {pulse, fallback}) {
        page.m_waveOutputDevice->setCurrentIndex(row);
        EXPECT_EQ(devices.outputDeviceIndex, row);
        EXPECT_EQ(impl->getCurrentState(), impl->getPlaybackState()) << "row " << row;
        EXPECT_TRUE(runUntil([&] { return impl->filePlayer->isPlaying(true); }, 3000))
            << "playback did not resume on row " << row;
    }
    impl->stopAudio(true, true);
    EXPECT_TRUE(impl->waitForFilePlayer(3000));
}

TEST_F(DevicePagesAudioTest, ChoosingAnotherInputRowRefillsTheRecordingLists)
{
    DeviceOptionsManager& devices = impl->deviceOptions;
    const int pulse = indexOfName(devices.getInputDevices(), QStringLiteral("pulse"));
    const int fallback = indexOfName(devices.getInputDevices(), QStringLiteral("default"));
    ASSERT_GE(pulse, 0) << "the sound server runs but PortAudio lists no \"pulse\" input";
    ASSERT_GE(fallback, 0) << "the sound server runs but PortAudio lists no \"default\" input";
    devices.setInputDeviceIndex(fallback);
    devices.setInputFormat(44100, 0, 0);
    impl->applyOptions();
    impl->init();
    ASSERT_NE(impl->inputRecorder, nullptr);

    EngineDeviceParent parent(engine);
    RecordingSettingsDialog form(&parent);
    form.setTrackChanges(true);
    ASSERT_EQ(form.m_inputSources->currentIndex(), fallback);
    // Simulate a stale list, as before a probe: the page must show what the
    // engine finds for the newly chosen device.
    devices.supportedSampleRates.clear();
    form.refreshFormatControls();
    ASSERT_EQ(form.m_inputSamplingRate->count(), 0);

    form.m_inputSources->setCurrentIndex(pulse);
    EXPECT_EQ(devices.selectedInputIndex(), pulse);
    // The engine's device notice reaches the page through the sheet; here
    // the test relays it as the sheet does.
    form.onPreliminaryChangeDeviceNumber();
    EXPECT_EQ(form.m_inputSources->currentIndex(), pulse);
    QStringList rates;
    for (int i = 0; i < form.m_inputSamplingRate->count(); ++i)
        rates << form.m_inputSamplingRate->itemText(i);
    EXPECT_TRUE(rates.contains("44100")) << rates.join(' ').toStdString();
    EXPECT_GE(form.m_channels->count(), 1);
    EXPECT_EQ(form.m_inputBitDepth->count(), 3);
    EXPECT_FALSE(form.isModified());

    // The level slider follows the mixer when the device has one.
    engine.openInputVolumeControl(nullptr);
    form.updateVolumeSlider();
    PortMixerVolumeControl* control = engine.getInputVolumeControl();
    const bool hasMixer = control && control->isOpen();
    EXPECT_EQ(form.m_inputVolumeSlider->isEnabled(), hasMixer);
}

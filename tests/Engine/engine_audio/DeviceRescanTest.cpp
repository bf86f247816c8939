// A forced device rescan ends PortAudio and starts it again. Every stream of
// the ended session must be closed before, since PortAudio frees them as it
// ends; the soundfont synthesizer sounds again afterwards. Runs through the
// test environment's PulseAudio with the system's General MIDI sound font.
#include "support/ContinuousIntegration.h"
#include "EngineAudioSupport.h"

#include "devices/AudioDeviceHost.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/FSMidiOutDevice.h"
#include "devices/LibraryAudioDeviceHost.h"
#include "devices/PlayerBase.h"
#include "devices/PlayerListener.h"
#include "devices/PortAudioSession.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFileInfo>
#include <QTemporaryDir>

#include "../../support/SoundServer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <functional>

using engine_audio_test::indexOfName;
using engine_audio_test::runUntil;

namespace
{
const char* const soundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// The real libraries, with every end of a PortAudio session counted along
// with the streams still open at that moment.
class CountingHost : public LibraryAudioDeviceHost
{
public:
    int initializePortAudio() override
    {
        ++starts;
        return LibraryAudioDeviceHost::initializePortAudio();
    }
    int terminatePortAudio() override
    {
        ++ends;
        openAtEnd += PortAudioSession::openStreams();
        return LibraryAudioDeviceHost::terminatePortAudio();
    }
    int starts = 0;
    int ends = 0;
    int openAtEnd = 0;
};

// The largest sample the synthesizer's stream rendered since the last reset.
class PeakTap : public PlayerListener
{
public:
    void setRecordedPlayer(PlayerBase*) override {}
    void playerOutput(PlayerBase*, const float* buffer, int sampleCount, int) override
    {
        float peak = 0.0f;
        for (int i = 0; i < sampleCount; ++i)
            peak = std::max(peak, std::fabs(buffer[i]));
        if (peak > loudest.load())
            loudest.store(peak);
    }
    std::atomic<float> loudest{0.0f};
};

class HostInstallation
{
public:
    explicit HostInstallation(AudioDeviceHost* host) { AudioDeviceHost::install(host); }
    // The PortAudio session keeps the host it was made with: it moves back
    // to the libraries while the counting host still exists.
    ~HostInstallation()
    {
        AudioDeviceHost::install(nullptr);
        PortAudioSession::ensure(true);
    }
};
} // namespace

TEST(DeviceRescan, TheSynthesizerSoundsAgainAndNoStreamOutlivesItsPortAudioSession)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    if (!QFileInfo::exists(QString::fromUtf8(soundFont)))
        SONVELA_MISSING_PREREQUISITE("no General MIDI sound font at " << soundFont);
    CountingHost host;
    HostInstallation installed(&host);
    QTemporaryDir folder;
    FSMidiOutDevice::setSoundFontPath(QString::fromUtf8(soundFont));

    AppEngine engine(false);
    engine.create(false);
    AppEngineImplementation* impl = engine.getImplementation();
    DeviceOptionsManager& devices = impl->deviceOptions;
    devices.audioApi = DeviceOptionsManager::PortAudioApi;
    devices.rescanDevices(false);
    const int output = indexOfName(devices.getOutputDevices(), QStringLiteral("default"));
    ASSERT_GE(output, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    devices.selectOutputDevice(output);
    ASSERT_GE(devices.getMidiOutDevices().size(), 2u);
    devices.midiOutDeviceIndex = 1;
    devices.midiOutDeviceName = devices.getMidiOutDevices()[1];
    devices.setRecordingTempFolder(folder.path().toUtf8().constData());
    impl->applyOptions();
    impl->init();

    auto* synthesizer = dynamic_cast<FSMidiOutDevice*>(impl->engineDevices.getMidiOutDevice());
    ASSERT_NE(synthesizer, nullptr);
    ASSERT_TRUE(synthesizer->isSoundFontLoaded());
    PlayerBase* stream = synthesizer->getPlayer();
    ASSERT_NE(stream, nullptr);
    ASSERT_TRUE(stream->isPlaying(true)) << "the synthesizer's output does not play";
    PeakTap tap;
    stream->setListener(&tap);
    synthesizer->noteOn(0, 69, 110);
    EXPECT_TRUE(runUntil([&] { return tap.loudest.load() > 0.01f; }, 3000)) << "no sound before the rescan";

    const int endsBefore = host.ends;
    const int leftOpenBefore = PortAudioSession::streamsLeftOpenAtEnd();
    impl->rescanDevices();
    EXPECT_EQ(host.ends, endsBefore + 1) << "the rescan did not end PortAudio";
    EXPECT_EQ(host.starts, host.ends + 1);
    EXPECT_EQ(host.openAtEnd, 0);
    EXPECT_EQ(PortAudioSession::streamsLeftOpenAtEnd(), leftOpenBefore);

    ASSERT_EQ(impl->engineDevices.getMidiOutDevice(), synthesizer);
    EXPECT_TRUE(stream->isPlaying(true)) << "the synthesizer's output did not come back";
    stream->setListener(&tap);
    synthesizer->allNotesOff(0);
    runUntil([] { return false; }, 100);
    tap.loudest = 0.0f;
    synthesizer->noteOn(0, 72, 110);
    EXPECT_TRUE(runUntil([&] { return tap.loudest.load() > 0.01f; }, 3000)) << "silent after the rescan";
    synthesizer->allNotesOff(0);
    stream->setListener(nullptr);
    engine.shutdown();
}

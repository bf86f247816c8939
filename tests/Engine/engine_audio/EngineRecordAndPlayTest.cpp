// The engine without any window, through the test environment's PulseAudio
// (the null sink's monitor is the default input): a Qt timer stands in for
// the display's swapped frames; one second is recorded into a new session,
// played back to its end, and the take is one undoable record command.
// Skips when no sound server answers.
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerBase.h"
#include "edit/AudioFileRecordCommand.h"
#include "edit/CommandHistory.h"
#include "edit/FindLastRecordCommand.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/AppEngineStates.h"
#include "engine/FileSession.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

namespace
{
int indexOfName(const std::vector<DeviceInfo*>& devices, const QString& name)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i]->name == name)
            return static_cast<int>(i);
    return -1;
}

// Runs the event loop (and with it the tick timer) until done or timeout.
bool runUntil(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > timeoutMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    }
    return true;
}
} // namespace

TEST(EngineAudio, RecordsOneSecondPlaysItBackAndKeepsTheTakeAsOneCommand)
{
    constexpr int rate = 44100;
    QTemporaryDir folder;
    AppEngine engine(false);
    engine.create(false);
    AppEngineImplementation* impl = engine.getImplementation();
    DeviceOptionsManager& devices = impl->deviceOptions;
    devices.audioApi = DeviceOptionsManager::PortAudioApi;
    devices.rescanDevices(false);
    const int output = indexOfName(devices.getOutputDevices(), QStringLiteral("default"));
    const int input = indexOfName(devices.getInputDevices(), QStringLiteral("default"));
    if (output < 0 || input < 0)
        GTEST_SKIP() << "no sound server: PortAudio lists no \"default\" device";
    devices.selectOutputDevice(output);
    devices.setInputDeviceIndex(input);
    devices.setInputFormat(rate, 0, 0);
    devices.setRecordingTempFolder(folder.path().toUtf8().constData());
    impl->applyOptions();
    impl->init();
    // probeInputFormats may have moved the format; record what is selected.
    devices.setInputFormat(rate, 0, 0);
    ASSERT_NE(impl->inputRecorder, nullptr);

    QTimer frames;
    QObject::connect(&frames, &QTimer::timeout, [&engine] { engine.onFrameSwapped(); });
    frames.start(16);

    engine.record();
    if (impl->getCurrentState() != impl->getRecordingState())
        GTEST_SKIP() << "no sound server: the default input does not open";
    FileSession* session = engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    EXPECT_TRUE(runUntil([&] { return session->getFrameCount() >= rate; }, 8000))
        << "recorded " << session->getFrameCount() << " frames";
    engine.record();
    EXPECT_EQ(impl->getCurrentState(), impl->getState(AppEngineImplementation::WaitingState));
    const int recorded = session->getFrameCount();
    EXPECT_GE(recorded, rate);
    EXPECT_EQ(impl->getRecordingState()->droppedBytes(), 0u);

    CommandHistory* history = session->getCommandHistory();
    ASSERT_EQ(history->count(), 1);
    FileManagerCommands::FindLastRecordCommand finder;
    history->visitDoneNewestFirst(finder);
    ASSERT_NE(finder.found(), nullptr);
    EXPECT_EQ(finder.found()->getRange(), (FrameRange{0, recorded}));

    // A play command right after stopping is swallowed for 80 ms.
    runUntil([] { return false; }, 120);
    session->setCursorFrame(0);
    // Without looping the fade controller fades out at the end of the data.
    engine.getOptions().loopSelection = false;
    engine.play(false);
    ASSERT_EQ(impl->getCurrentState(), impl->getPlaybackState());
    int furthest = 0;
    const bool ended = runUntil(
        [&] {
            furthest = std::max(furthest, session->getCursorFrame());
            return impl->getCurrentState() != impl->getPlaybackState();
        },
        10000);
    EXPECT_TRUE(ended) << "playback did not end; cursor at " << session->getCursorFrame();
    EXPECT_GT(furthest, rate / 2);
    if (!ended)
        engine.stopAudio(false, true);
    EXPECT_EQ(impl->getCurrentState(), impl->getState(AppEngineImplementation::WaitingState));
    EXPECT_EQ(history->count(), 1);
    frames.stop();
    engine.shutdown();
}

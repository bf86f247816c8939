// The host window over the real engine: two panes of test views, a recording
// from the test environment's PulseAudio (default input: the null sink's
// monitor) for one second. Each slot of the frame loop must tick the engine,
// so the recording grows while the loop runs, the child views (which have
// something new in every frame, as a live analysis has) repaint, and a frame
// grabbed meanwhile shows the test views in their cells. Skips when no sound
// server answers.
#include "HostTestViews.h"

#include "devices/AudioStreamFactories.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/MainApp.h"
#include "engine/MdiPaneManager.h"
#include "host/HostEngineLink.h"
#include "settings/WindowLayout.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>

#include "../../support/SoundServer.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

using host_test::GrabbingHost;
using host_test::TestAnalysisView;

namespace
{
class TickCountingLink : public AppEngineHostLink
{
public:
    void frameSwapped() override
    {
        ++ticks;
        AppEngineHostLink::frameSwapped();
    }
    int ticks = 0;
};

// The application as the engine reaches it: new documents get a test view
// in the active pane, continuous repaint goes to the host window.
class TestMainApp : public MainApp
{
public:
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override { open(); }
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool on) override
    {
        if (on)
            ++loopStarts;
        host->setContinuousRepaint(on);
    }
    FileSession* open()
    {
        FileSession* session = engine->createFileSession(true, nullptr);
        model->addSessionToActivePane(session->getId());
        const int colour = views.empty() ? 0x0000FF : 0x00FF00;
        views.push_back(std::make_unique<TestAnalysisView>(host, session, colour, 0xFF0000));
        return session;
    }

    AppEngine* engine = nullptr;
    MdiPaneManager* model = nullptr;
    GrabbingHost* host = nullptr;
    std::vector<std::unique_ptr<TestAnalysisView>> views;
    int loopStarts = 0;
};

int indexOfDefault(const std::vector<DeviceInfo*>& devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i] && devices[i]->name == QStringLiteral("default"))
            return int(i);
    return -1;
}

void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}
} // namespace

TEST(HostRecording, SwappedFramesTickTheEngineSoTheRecordingGrowsAndTheViewsRepaint)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    AppEngine engine(false);
    engine.create(false);
    AppEngineImplementation* impl = engine.getImplementation();
    DeviceOptionsManager& devices = impl->deviceOptions;
    devices.audioApi = DeviceOptionsManager::PortAudioApi;
    devices.rescanDevices(false);
    const int input = indexOfDefault(devices.getInputDevices());
    ASSERT_GE(input, 0) << "the sound server runs but PortAudio lists no \"default\" input";
    devices.setInputDeviceIndex(input);
    devices.setInputFormat(44100, 0, 0);
    devices.setRecordingTempFolder(folder.path().toUtf8().constData());
    impl->installAudioDevices(createPlayer(&devices, &impl->filePlaybackMutex, 0), createRecorder(&devices, nullptr));
    impl->init();

    MdiPaneManager model(engine.getFileSessionManager());
    TickCountingLink link;
    auto host = std::make_unique<GrabbingHost>(&model, nullptr, QOpenGLWindow::NoPartialUpdate, &link);
    host->resize(400, 200);
    TestMainApp app;
    app.engine = &engine;
    app.model = &model;
    app.host = host.get();
    engine.setMainApp(&app);

    FileSession* first = app.open();
    FileSession* second = app.open();
    Options::WindowLayout settings;
    settings.tilingMode = 2;
    settings.splitPaneIndex = 1;
    model.restoreFromWindowLayout(settings, true);
    ASSERT_EQ(model.getMode(), 2);

    host->setPaintingEnabled(true);
    QElapsedTimer clock;
    clock.start();
    while (!(host->isExposed() && host->framesPainted() > 0) && clock.elapsed() < 3000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    ASSERT_GT(host->framesPainted(), 0);

    // Views that show the take have something new in every frame.
    for (auto& view : app.views)
        view->glChild->onRender = [](host_test::SolidGLChild* child) { child->update(); };
    engine.record();
    if (app.loopStarts == 0)
    {
        engine.setMainApp(nullptr);
        app.views.clear();
        FAIL() << "the recording did not start";
    }
    FileSession* recording = engine.getActiveFileSession();
    ASSERT_TRUE(recording == first || recording == second);
    ASSERT_TRUE(host->isContinuousRepaint());
    const int rendersBefore = app.views[0]->glChild->renders + app.views[1]->glChild->renders;

    // The sound server takes a moment (up to about two seconds here) before
    // the first input arrives; the view's file length is what the frame ticks
    // grow as they write the input into the file.
    clock.restart();
    while (recording->getViewData().fileLength == 0 && clock.elapsed() < 8000)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
    ASSERT_GT(recording->getViewData().fileLength, 0) << "no input arrived from the sound server";
    const int framesEarly = recording->getViewData().fileLength;
    const int ticksEarly = link.ticks;
    host->grabNext = true;
    clock.restart();
    runFor(1000);
    const qint64 elapsed = clock.elapsed();
    const int framesLate = recording->getViewData().fileLength;
    const int ticksLate = link.ticks;
    engine.stopAudio(false, false);

    EXPECT_FALSE(host->isContinuousRepaint());
    // Paced at the display rate, not spinning.
    EXPECT_GE(ticksLate - ticksEarly, 20);
    EXPECT_LE(ticksLate - ticksEarly, int(elapsed / MultiOpenGLMdiParentWindow::frameIntervalMs) + 3);
    EXPECT_GT(framesLate - framesEarly, 44100 / 2) << "a second of input at 44.1 kHz";
    EXPECT_GE(recording->getFrameCount(), framesLate); // the take is in the file
    const int rendersAfter = app.views[0]->glChild->renders + app.views[1]->glChild->renders;
    EXPECT_GE(rendersAfter - rendersBefore, ticksLate);

    const QImage& frame = host->grabbed;
    ASSERT_FALSE(frame.isNull());
    EXPECT_EQ(frame.pixel(50, 100) & 0xFFFFFF, 0xFF0000u);  // pane 0: GL cell (red)
    EXPECT_EQ(frame.pixel(150, 100) & 0xFFFFFF, 0x0000FFu); // bitmap cell (blue)
    EXPECT_EQ(frame.pixel(250, 100) & 0xFFFFFF, 0x00FF00u); // pane 1: GL cell (green)
    EXPECT_EQ(frame.pixel(350, 100) & 0xFFFFFF, 0x0000FFu);

    engine.setMainApp(nullptr);
    app.views.clear();
}

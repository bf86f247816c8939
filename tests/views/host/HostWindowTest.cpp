// The OpenGL host window with two panes of simple child views: what a frame
// shows where, what a frame costs when nothing changed, the frame-swap loop
// and its pace, input routing between panes, dropped files, and the empty
// surface.
#include "HostTestViews.h"
#include "SessionFixtures.h"

#include "host/HostEngineLink.h"
#include "settings/WindowLayout.h"
#include "sliders/SliderData.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QMimeData>
#include <QMouseEvent>
#include <QPalette>
#include <QTimer>
#include <QUrl>
#include <QWheelEvent>

#include <gtest/gtest.h>

#include <thread>

#include <algorithm>
#include <functional>

using host_test::GrabbingHost;
using host_test::TestAnalysisView;
using host_test::CountingLink;
using host_test::hostWindowRunFor;
using host_test::waitFor;
using pane_test::TestRegistry;

namespace
{
constexpr int red = 0x0000FF;
constexpr int green = 0x00FF00;
constexpr int blue = 0xFF0000;
constexpr int yellow = 0x00FFFF;

struct HostWindow : public ::testing::Test
{
    static constexpr int width = 400;
    static constexpr int height = 200;

    void SetUp() override
    {
        host = std::make_unique<GrabbingHost>(&model, nullptr, QOpenGLWindow::NoPartialUpdate, &link);
        host->resize(width, height);
    }
    void TearDown() override
    {
        views.clear();
        host.reset();
    }
    // Two sessions side by side, each with a GL cell and a bitmap cell.
    void openTwoPanes()
    {
        const int colours[2][2] = {{red, blue}, {green, yellow}};
        host_test::openTwoPanes(registry, model, host.get(), views, colours);
    }
    void show()
    {
        host->setPaintingEnabled(true);
        ASSERT_TRUE(waitFor([this] { return host->isExposed() && host->framesPainted() > 0; }))
            << "the window was never painted";
    }
    void nextFrame()
    {
        const int before = host->framesPainted();
        host->update();
        ASSERT_TRUE(waitFor([&] { return host->framesPainted() > before; }));
    }
    QImage grab()
    {
        host->grabNext = true;
        nextFrame();
        return host->grabbed;
    }
    QRgb pixel(const QImage& image, int x, int y) const { return image.pixel(x, y) & 0xFFFFFF; }
    void send(QEvent& event) { QCoreApplication::sendEvent(host.get(), &event); }
    void moveTo(QPointF at)
    {
        QMouseEvent move(QEvent::MouseMove, at, at, at, Qt::NoButton, Qt::NoButton, Qt::NoModifier);
        send(move);
    }

    TestRegistry registry;
    MdiPaneManager model{&registry};
    CountingLink link{&registry};
    std::unique_ptr<GrabbingHost> host;
    std::vector<std::unique_ptr<TestAnalysisView>> views;
};
} // namespace

TEST_F(HostWindow, AFrameShowsEachPanesViewsInTheirCellsWithTheSplitterBetween)
{
    openTwoPanes();
    show();
    const QImage image = grab();
    ASSERT_FALSE(image.isNull());
    ASSERT_EQ(image.width(), width);
    // 400 px: pane 0 is x 0..194, the splitter 195..204, pane 1 205..399.
    EXPECT_EQ(pixel(image, 50, 100), qRgb(255, 0, 0) & 0xFFFFFF);   // pane 0, GL cell
    EXPECT_EQ(pixel(image, 150, 100), qRgb(0, 0, 255) & 0xFFFFFF);  // pane 0, bitmap cell
    EXPECT_EQ(pixel(image, 250, 100), qRgb(0, 255, 0) & 0xFFFFFF);  // pane 1, GL cell
    EXPECT_EQ(pixel(image, 350, 100), qRgb(255, 255, 0) & 0xFFFFFF); // pane 1, bitmap cell
    const auto& colours = model.getSplitterColors();
    EXPECT_EQ(pixel(image, 195, 100), colours[0] & 0xFFFFFF);
    EXPECT_EQ(pixel(image, 200, 100), colours[1] & 0xFFFFFF);
    EXPECT_EQ(pixel(image, 204, 100), colours[2] & 0xFFFFFF);
    ASSERT_EQ(host->renderedPanes().size(), 2u);
    for (auto& view : views)
    {
        EXPECT_GE(view->glChild->renders, 1);
        EXPECT_GE(view->bitmapChild->paints, 1);
        EXPECT_GE(view->bitmapChild->paintOvers, 1);
        // Sorted by id after the layout pass.
        EXPECT_EQ(view->container->children().front(), view->glChild);
    }
}

TEST_F(HostWindow, AFrameInWhichNothingChangedUploadsNothingAndLaysNothingOut)
{
    openTwoPanes();
    show();
    // The layout pass asks its bitmap children for one more frame; let it settle.
    for (int i = 0; i < 3; ++i)
        nextFrame();
    std::vector<MultiOpenGLWindow::Statistics> before;
    for (auto& view : views)
        before.push_back(view->container->statistics());
    const int splitterUploads = host->splitterUploads();
    const int paints = views[0]->bitmapChild->paints;
    for (int i = 0; i < 5; ++i)
        nextFrame();
    EXPECT_EQ(host->splitterUploads(), splitterUploads);
    EXPECT_EQ(views[0]->bitmapChild->paints, paints);
    for (std::size_t i = 0; i < views.size(); ++i)
    {
        const auto& now = views[i]->container->statistics();
        EXPECT_EQ(now.layoutPasses, before[i].layoutPasses);
        EXPECT_EQ(now.backgroundUploads, before[i].backgroundUploads);
        EXPECT_EQ(now.bitmapUploads, before[i].bitmapUploads);
        EXPECT_EQ(now.textureResets, before[i].textureResets);
        EXPECT_GE(now.renders, before[i].renders + 5);
    }
    // A repainted bitmap child is uploaded again, alone.
    views[1]->bitmapChild->update();
    nextFrame();
    EXPECT_EQ(views[1]->container->statistics().bitmapUploads, before[1].bitmapUploads + 1);
    EXPECT_EQ(views[0]->container->statistics().bitmapUploads, before[0].bitmapUploads);
    EXPECT_EQ(views[1]->container->statistics().layoutPasses, before[1].layoutPasses);
}

TEST_F(HostWindow, TheFrameLoopTicksOncePerSlotAtMostAtTheDisplayRate)
{
    openTwoPanes();
    show();
    // A view that has something new in every frame (a live analysis).
    views[0]->glChild->onRender = [](host_test::SolidGLChild* child) { child->update(); };
    // The paints of the first show are over before the loop is counted.
    hostWindowRunFor(100);
    const int framesBefore = host->framesPainted();
    QElapsedTimer clock;
    clock.start();
    host->setContinuousRepaint(true);
    hostWindowRunFor(600);
    host->setContinuousRepaint(false);
    const qint64 elapsed = clock.elapsed();
    const int ticks = link.ticks;
    // Without vsync an unpaced loop runs several hundred frames in this time.
    EXPECT_GE(ticks, 5);
    EXPECT_LE(ticks, int(elapsed / MultiOpenGLMdiParentWindow::frameIntervalMs) + 3);
    EXPECT_EQ(host->loopTicks(), ticks);
    // One frame a tick; on a loaded machine an expose of the window, and the
    // frame that ends the loop, may add one or two of their own.
    EXPECT_GE(host->framesPainted() - framesBefore, ticks - 2);
    EXPECT_LE(host->framesPainted() - framesBefore, ticks + 4);
    // After the loop, no more ticks.
    views[0]->glChild->onRender = nullptr;
    hostWindowRunFor(150);
    EXPECT_EQ(link.ticks, ticks);
    EXPECT_GE(views[0]->glChild->renders, ticks);
}

TEST_F(HostWindow, TheFrameLoopDrawsOnlyWhenSomethingAskedForAFrame)
{
    openTwoPanes();
    show();
    for (int i = 0; i < 3; ++i)
        nextFrame();
    const int framesBefore = host->framesPainted();
    host->setContinuousRepaint(true);
    hostWindowRunFor(400);
    // Nothing changed: the engine was ticked in every slot, but the frame
    // that started the loop is the only one drawn.
    const int ticks = link.ticks;
    EXPECT_GE(ticks, 5);
    EXPECT_LE(host->framesPainted() - framesBefore, 1);
    EXPECT_GE(host->skippedFrames(), ticks - 2);
    // A view that changed is drawn in the next slot, once.
    const int framesQuiet = host->framesPainted();
    views[1]->bitmapChild->update();
    ASSERT_TRUE(waitFor([&] { return host->framesPainted() > framesQuiet; }));
    hostWindowRunFor(150);
    EXPECT_EQ(host->framesPainted(), framesQuiet + 1);
    // So does a delivery from another thread.
    std::thread([this] { host->requestUpdateFromThread(); }).join();
    ASSERT_TRUE(waitFor([&] { return host->framesPainted() > framesQuiet + 1; }));
    hostWindowRunFor(150);
    EXPECT_EQ(host->framesPainted(), framesQuiet + 2);
    host->setContinuousRepaint(false);
}

TEST_F(HostWindow, AnAnalysisDeliveryAfterTheTickIsDrawnInTheSameSlot)
{
    openTwoPanes();
    show();
    for (int i = 0; i < 3; ++i)
        nextFrame();
    // As an analysis thread does: a few milliseconds after each tick (the
    // input it handed over) a column arrives through the event loop.
    QElapsedTimer clock;
    clock.start();
    std::vector<qint64> delivered;
    std::vector<qint64> painted;
    link.onTick = [&] {
        QTimer::singleShot(2, Qt::PreciseTimer, [&] {
            delivered.push_back(clock.nsecsElapsed());
            views[0]->bitmapChild->update();
        });
    };
    views[0]->glChild->onRender = [&](host_test::SolidGLChild*) { painted.push_back(clock.nsecsElapsed()); };
    const int framesBefore = host->framesPainted();
    host->setContinuousRepaint(true);
    hostWindowRunFor(600);
    host->setContinuousRepaint(false);
    link.onTick = nullptr;
    views[0]->glChild->onRender = nullptr;
    hostWindowRunFor(50);
    const int ticks = link.ticks;
    ASSERT_GE(ticks, 10);
    // Still one frame per slot, not one for the tick and one for the column.
    EXPECT_LE(host->framesPainted() - framesBefore, ticks + 2);
    EXPECT_GE(host->deliveriesAwaited(), ticks / 2);
    // Each column is on screen within the wait, not a slot later.
    std::vector<double> delays;
    for (qint64 at : delivered)
    {
        const auto next = std::lower_bound(painted.begin(), painted.end(), at);
        if (next != painted.end())
            delays.push_back(double(*next - at));
    }
    ASSERT_GE(delays.size(), std::size_t(ticks / 2));
    std::nth_element(delays.begin(), delays.begin() + std::ptrdiff_t(delays.size() / 2), delays.end());
    EXPECT_LT(delays[delays.size() / 2], double(MultiOpenGLMdiParentWindow::deliveryWaitNs))
        << "the median column waited " << delays[delays.size() / 2] * 1e-6 << " ms for its frame";
}

TEST_F(HostWindow, PointerMovesGoToThePaneUnderThePointerWithOneLeaveBetween)
{
    openTwoPanes();
    show();
    nextFrame();
    moveTo({20, 20});
    moveTo({30, 25}); // still in the active pane: no leave
    EXPECT_EQ(views[0]->events, (std::vector<QEvent::Type>{QEvent::MouseMove, QEvent::MouseMove}));
    moveTo({300, 25});
    EXPECT_EQ(views[0]->events.back(), QEvent::Leave);
    EXPECT_EQ(std::count(views[0]->events.begin(), views[0]->events.end(), QEvent::Leave), 1);
    EXPECT_EQ(views[1]->events, (std::vector<QEvent::Type>{QEvent::MouseMove}));
    EXPECT_EQ(registry.active, registry.sessions[0].get()); // a move never activates

    // Presses go to the active session's pane.
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(300, 25), QPointF(300, 25), QPointF(300, 25),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    send(press);
    EXPECT_EQ(views[0]->events.back(), QEvent::MouseButtonPress);
}

TEST_F(HostWindow, WheelingOverAnInactivePaneActivatesItFirst)
{
    openTwoPanes();
    show();
    nextFrame();
    QWheelEvent wheel(QPointF(300, 50), QPointF(300, 50), QPoint(), QPoint(0, 120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    send(wheel);
    ASSERT_EQ(views[1]->events, (std::vector<QEvent::Type>{QEvent::Wheel}));
    EXPECT_EQ(views[1]->activeAtEvent.back(), registry.sessions[1].get());
    EXPECT_EQ(registry.active, registry.sessions[1].get());
}

TEST_F(HostWindow, DroppedLocalFilesAreOpenedInOrderAndOtherUrlsIgnored)
{
    std::vector<QString> opened;
    host->setFileDropHandler([&opened](const QString& path) { opened.push_back(path); });
    QMimeData mime;
    mime.setUrls({QUrl::fromLocalFile("/tmp/first take.wav"), QUrl("https://example.org/remote.wav"),
                  QUrl("smb://server/share/x.wav"), QUrl::fromLocalFile("/tmp/b.flac"),
                  QUrl::fromLocalFile("/tmp/c;rm -rf.ogg")});
    QDragEnterEvent enter(QPoint(10, 10), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    send(enter);
    EXPECT_TRUE(enter.isAccepted());
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &mime, Qt::NoButton, Qt::NoModifier);
    send(drop);
    EXPECT_EQ(opened, (std::vector<QString>{"/tmp/first take.wav", "/tmp/b.flac", "/tmp/c;rm -rf.ogg"}));

    QMimeData text;
    text.setText("not a file");
    QDropEvent textDrop(QPointF(10, 10), Qt::CopyAction, &text, Qt::NoButton, Qt::NoModifier);
    send(textDrop);
    EXPECT_EQ(opened.size(), 3u);
}

TEST_F(HostWindow, WithoutSessionsTheSurfaceShowsTheWindowColourOnly)
{
    show();
    const QImage image = grab();
    ASSERT_FALSE(image.isNull());
    const QRgb window = QGuiApplication::palette().color(QPalette::Window).rgb() & 0xFFFFFF;
    for (const QPoint& p : {QPoint(0, 0), QPoint(200, 100), QPoint(399, 199)})
        EXPECT_EQ(pixel(image, p.x(), p.y()), window);
    EXPECT_TRUE(host->renderedPanes().empty());
    EXPECT_EQ(host->splitterUploads(), 0);
}

TEST_F(HostWindow, RulerLinesAreBuiltOnlyWhenTheRulersChangeAndOnlyWithinTheChild)
{
    openTwoPanes();
    TestAnalysisView& view = *views[0];
    view.withAxis = true;
    view.glChild->axis = 0;
    RulerData& rulers = registry.sessions[0]->getSliderData()->rulers;
    // The GL cell of pane 0 is 200 pixels high: 0 and 200 lie on its edges.
    for (double f : {-5.0, 0.0, 100.0, 200.0, 250.0})
        rulers.addRuler(f);
    show();
    for (int i = 0; i < 2; ++i)
        nextFrame();
    const auto& stats = view.container->statistics();
    EXPECT_EQ(stats.rulerQuads, 3);
    for (const Line& ruler : rulers.rulers)
        EXPECT_EQ(ruler.positions[0], int(ruler.frequency)) << "cached also when not drawn";
    const int rebuilds = stats.rulerRebuilds;
    nextFrame();
    EXPECT_EQ(view.container->statistics().rulerRebuilds, rebuilds);
    view.container->invalidateRulers();
    nextFrame();
    EXPECT_EQ(view.container->statistics().rulerRebuilds, rebuilds + 1);
    // The other pane has no ruler children.
    EXPECT_EQ(views[1]->container->statistics().rulerQuads, 0);
    EXPECT_TRUE(views[1]->container->rulerChildren().empty());
}

TEST_F(HostWindow, OverlayTextsOfAnOwnerStayInsideItAndOthersAreDrawnAtTheirPoint)
{
    openTwoPanes();
    TestAnalysisView& view = *views[0];
    QFont big;
    big.setPixelSize(40);
    host->setOverlayFont(1, big);
    // Queued while the frame renders, as the views do.
    view.glChild->onRender = [&view](host_test::SolidGLChild*) {
        view.bitmapChild->addOverlayText(1, QPoint(0, 0), QStringLiteral("WWWWWWWWWWWWWWWWWWWWWWWW"), true);
        view.container->addOverlayText(1, QPoint(10, 60), QStringLiteral("WW"), nullptr, false);
    };
    show();
    const QImage image = grab();
    ASSERT_FALSE(image.isNull());
    const QRgb red = qRgb(255, 0, 0) & 0xFFFFFF;
    const QRgb blue = qRgb(0, 0, 255) & 0xFFFFFF;
    // The centred text is wrapped and clipped to the bitmap cell (x 97..194):
    // the GL cell left of it keeps its colour except where the free text is.
    int textInCell = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 98; x < 194; ++x)
            textInCell += pixel(image, x, y) != blue ? 1 : 0;
    EXPECT_GT(textInCell, 0);
    int strayLeft = 0;
    for (int y = 80; y < height; ++y)
        for (int x = 0; x < 96; ++x)
            strayLeft += pixel(image, x, y) != red ? 1 : 0;
    EXPECT_EQ(strayLeft, 0);
    int freeText = 0;
    for (int y = 20; y < 62; ++y)
        for (int x = 10; x < 90; ++x)
            freeText += pixel(image, x, y) != red ? 1 : 0;
    EXPECT_GT(freeText, 0);
    EXPECT_EQ(host->overlayTexts()[1].size(), 2u);
}

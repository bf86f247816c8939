// The frame loop of the host window never loses a frame that was asked for
// and never stops ticking: a request made while the window cannot draw is
// drawn once it can, and a frame whose swap never comes does not hold the
// loop.
#include "HostTestViews.h"
#include "SessionFixtures.h"

#include "host/HostEngineLink.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>

using host_test::GrabbingHost;
using host_test::TestAnalysisView;
using host_test::CountingLink;
using host_test::hostWindowRunFor;
using host_test::waitFor;
using pane_test::TestRegistry;

namespace
{
struct HostFrameLoop : public ::testing::Test
{
    void SetUp() override
    {
        host = std::make_unique<GrabbingHost>(&model, nullptr, QOpenGLWindow::NoPartialUpdate, &link);
        host->resize(300, 150);
        FileSession* session = registry.add();
        model.addSessionToActivePane(session->getId());
        view = std::make_unique<TestAnalysisView>(host.get(), session, 0x0000FF, 0xFF0000);
        view->registry = &registry;
        registry.active = session;
        host->setPaintingEnabled(true);
        ASSERT_TRUE(waitFor([this] { return host->isExposed() && host->framesPainted() > 0; }))
            << "the window was never painted";
        // The layout pass asks for one more frame; let it settle, then run
        // the loop until the frame that started it is drawn.
        hostWindowRunFor(100);
        host->setContinuousRepaint(true);
        hostWindowRunFor(100);
    }
    void TearDown() override
    {
        host->setContinuousRepaint(false);
        view.reset();
        host.reset();
    }

    TestRegistry registry;
    MdiPaneManager model{&registry};
    CountingLink link{&registry};
    std::unique_ptr<GrabbingHost> host;
    std::unique_ptr<TestAnalysisView> view;
};
} // namespace

TEST_F(HostFrameLoop, AFrameAskedForWhileTheWindowCouldNotDrawIsDrawnOnceItCan)
{
    host->setPaintingEnabled(false);
    view->glChild->update();
    // Several slots pass in which nothing can be drawn.
    const int ticks = link.ticks;
    ASSERT_TRUE(waitFor([&] { return link.ticks >= ticks + 4; }));
    const int frames = host->framesPainted();
    const int renders = view->glChild->renders;
    host->setPaintingEnabled(true);
    ASSERT_TRUE(waitFor([&] { return host->framesPainted() > frames; }, 1000))
        << "the frame asked for while the window could not draw was lost";
    EXPECT_GT(view->glChild->renders, renders);
    // Once, not in every slot after.
    hostWindowRunFor(150);
    EXPECT_EQ(host->framesPainted(), frames + 1);
}

TEST_F(HostFrameLoop, AFrameWhoseSwapNeverCameDoesNotStopTheTicks)
{
    // The next frame is drawn, but its swap is never heard of (as on a
    // platform that drops it): the window's signals are blocked during it.
    bool swallowed = false;
    view->glChild->onRender = [&](host_test::SolidGLChild*) {
        if (swallowed)
            return;
        swallowed = true;
        host->blockSignals(true);
        QTimer::singleShot(0, host.get(), [this] { host->blockSignals(false); });
    };
    const int frames = host->framesPainted();
    view->glChild->update();
    ASSERT_TRUE(waitFor([&] { return swallowed && host->framesPainted() > frames; }));
    view->glChild->onRender = nullptr;
    const int ticks = link.ticks;
    ASSERT_TRUE(waitFor([&] { return link.ticks >= ticks + 5; }, 1500))
        << "the loop stopped after a frame without a swap";
    // And it draws again what is asked for.
    const int after = host->framesPainted();
    view->glChild->update();
    EXPECT_TRUE(waitFor([&] { return host->framesPainted() > after; }, 1000));
}

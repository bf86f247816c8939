// Frames of the loop that keep the last frame's picture: where the back
// buffer is found to keep it, they redraw only the children that may have
// changed, and what they show equals a frame drawn whole; a text that falls
// outside what such a frame redrew makes the next frame whole.
#include "HostTestViews.h"
#include "SessionFixtures.h"


#include <gtest/gtest.h>

#include <algorithm>

using host_test::GrabbingHost;
using host_test::TestAnalysisView;
using host_test::CountingLink;
using host_test::hostWindowRunFor;
using host_test::waitFor;
using pane_test::TestRegistry;

namespace kept_picture_test
{
constexpr int red = 0x0000FF;
constexpr int green = 0x00FF00;
constexpr int blue = 0xFF0000;
constexpr int yellow = 0x00FFFF;
constexpr int white = 0xFFFFFF;

struct HostKeptPicture : public ::testing::Test
{
    void SetUp() override
    {
        host = std::make_unique<GrabbingHost>(&model, nullptr, QOpenGLWindow::NoPartialUpdate, &link);
        host->resize(400, 200);
        const int colours[2][2] = {{red, blue}, {green, yellow}};
        host_test::openTwoPanes(registry, model, host.get(), views, colours);
        // A bitmap that nothing repaints stays as the last frame left it.
        for (auto& view : views)
            view->bitmapChild->paintOverWanted = false;
        host->setPaintingEnabled(true);
        ASSERT_TRUE(waitFor([this] { return host->isExposed() && host->framesPainted() > 0; }));
    }
    void TearDown() override
    {
        host->setContinuousRepaint(false);
        views.clear();
        host.reset();
    }
    // The loop runs with one GL child that has something new in every frame,
    // as a playing spectrogram has; true once its frames keep their pictures.
    bool startKeepingLoop()
    {
        views[0]->glChild->onRender = [](host_test::SolidGLChild* child) { child->update(); };
        host->setContinuousRepaint(true);
        return waitFor([this] { return host->keptFrames() >= 3; });
    }
    // The next loop frame that kept its picture, read before its swap.
    QImage nextKeptFrame()
    {
        for (int attempt = 0; attempt < 10; ++attempt)
        {
            host->grabbed = QImage();
            host->grabNext = true;
            if (!waitFor([this] { return !host->grabbed.isNull(); }))
                return QImage();
            if (host->grabbedKept)
                return host->grabbed;
        }
        return QImage();
    }
    QImage nextWholeFrame()
    {
        host->invalidatePicture();
        host->grabbed = QImage();
        host->grabNext = true;
        if (!waitFor([this] { return !host->grabbed.isNull(); }) || host->grabbedKept)
            return QImage();
        return host->grabbed;
    }
    static QRgb rgb(int bgr) { return host_test::colourOf(bgr).rgb() & 0xFFFFFF; }

    TestRegistry registry;
    MdiPaneManager model{&registry};
    CountingLink link{&registry};
    std::unique_ptr<GrabbingHost> host;
    std::vector<std::unique_ptr<TestAnalysisView>> views;
};

// Equal pixel for pixel, with the count of pixels that differ when not.
::testing::AssertionResult samePicture(const QImage& a, const QImage& b)
{
    if (a.size() != b.size())
        return ::testing::AssertionFailure() << "sizes differ";
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if ((a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF))
                ++differing;
    if (differing == 0)
        return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << differing << " pixels differ";
}
} // namespace kept_picture_test

using namespace kept_picture_test;

TEST_F(HostKeptPicture, KeptFramesShowWhatAWholeFrameShowsAfterEveryKindOfChange)
{
    if (!host->checksKeptPicture())
        GTEST_SKIP() << "this renderer's back buffer is not checked for a kept picture (not Mesa's software one)";
    ASSERT_TRUE(startKeepingLoop()) << "Mesa's software renderer was not found to keep its back buffer";
    EXPECT_TRUE(host->backBufferKeepsPicture());

    // Nothing but the live child changed: only it, in both panes' kept
    // frames the unchanged bitmap cells are not redrawn.
    QImage kept = nextKeptFrame();
    ASSERT_FALSE(kept.isNull());
    const auto& drawn = views[1]->container->drawnChildren();
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), views[1]->bitmapChild), 0);
    EXPECT_TRUE(samePicture(kept, nextWholeFrame()));
    EXPECT_EQ(kept.pixel(50, 100) & 0xFFFFFF, rgb(red));

    // Each kind of change, one at a time, in a kept frame: the live child's
    // colour, a bitmap that was repainted, a GL child of the other pane.
    const std::function<void()> changes[] = {
        [this] { views[0]->glChild->colour = white; },
        [this] {
            views[1]->bitmapChild->colour = red;
            views[1]->bitmapChild->update();
        },
        [this] {
            views[1]->glChild->colour = blue;
            views[1]->glChild->update();
        },
    };
    for (const auto& change : changes)
    {
        change();
        kept = nextKeptFrame();
        ASSERT_FALSE(kept.isNull());
        EXPECT_TRUE(samePicture(kept, nextWholeFrame()));
    }
    EXPECT_EQ(kept.pixel(50, 100) & 0xFFFFFF, rgb(white));
    EXPECT_EQ(kept.pixel(350, 100) & 0xFFFFFF, rgb(red));
    EXPECT_EQ(kept.pixel(250, 100) & 0xFFFFFF, rgb(blue));
    // The pane 0 bitmap was never repainted: it is the first frame's.
    EXPECT_EQ(kept.pixel(150, 100) & 0xFFFFFF, rgb(blue));
}

TEST_F(HostKeptPicture, ATextOverACellTheFrameDidNotRedrawMakesTheNextFrameWhole)
{
    if (!host->checksKeptPicture())
        GTEST_SKIP() << "this renderer's back buffer is not checked for a kept picture (not Mesa's software one)";
    ASSERT_TRUE(startKeepingLoop());
    // Every frame queues a text over pane 0's bitmap cell, which a kept
    // frame does not redraw: drawn over its last self it would thicken.
    views[0]->glChild->onRender = [this](host_test::SolidGLChild* child) {
        views[0]->container->addOverlayText(0, views[0]->bitmapChild->logicalRect().center(), "A4",
                                            views[0]->bitmapChild, false);
        child->update();
    };
    hostWindowRunFor(100);
    const std::size_t from = host->keptByFrame.size();
    hostWindowRunFor(300);
    const std::vector<bool> frames(host->keptByFrame.begin() + std::ptrdiff_t(from), host->keptByFrame.end());
    ASSERT_GE(frames.size(), 5u);
    for (std::size_t i = 1; i < frames.size(); ++i)
        EXPECT_FALSE(frames[i - 1] && frames[i]) << "two kept frames in a row, frames " << i - 1 << " and " << i;
}

TEST_F(HostKeptPicture, FramesOutsideTheLoopAndAfterAResizeAreDrawnWhole)
{
    if (!host->checksKeptPicture())
        GTEST_SKIP() << "this renderer's back buffer is not checked for a kept picture (not Mesa's software one)";
    ASSERT_TRUE(startKeepingLoop());
    host->keptByFrame.clear();
    host->resize(420, 200);
    ASSERT_TRUE(waitFor([this] { return host->keptByFrame.size() >= 3; }));
    // The first frame at the new size is whole, and the whole surface shows
    // the panes again (no row of the old size left over).
    EXPECT_FALSE(host->keptByFrame.front());
    host->setContinuousRepaint(false);
    hostWindowRunFor(50);
    host->keptByFrame.clear();
    host->grabbed = QImage();
    host->grabNext = true;
    host->update();
    ASSERT_TRUE(waitFor([this] { return !host->grabbed.isNull(); }));
    EXPECT_FALSE(host->grabbedKept);
    EXPECT_EQ(host->grabbed.width(), 420);
}

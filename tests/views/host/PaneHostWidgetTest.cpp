// The widgets that place the OpenGL window in the main window: the hosted
// window follows the placeholder 100 ms after the last resize and at once
// when first shown; the floating container keeps its child at its own size.
#include "host/MdiChildWidget.h"
#include "host/TopLevelWidgetContainer.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QLabel>
#include <QWindow>

#include <gtest/gtest.h>

namespace
{
void runFor(int ms)
{
    QElapsedTimer clock;
    clock.start();
    while (clock.elapsed() < ms)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
}

struct PaneHostWidget : public ::testing::Test
{
    void SetUp() override
    {
        top.resize(500, 400);
        placeholder = new MdiChildWidget(&top);
        placeholder->setGeometry(10, 20, 300, 200);
        placeholder->setReferenceWidget(&top);
        top.show();
        QCoreApplication::processEvents();
    }
    QWidget top;
    MdiChildWidget* placeholder = nullptr;
    QWindow hosted;
};
} // namespace

TEST_F(PaneHostWidget, FirstShowPlacesTheWindowAtOnceAndOnlyOnce)
{
    placeholder->setHostedWindow(&hosted);
    placeholder->setShown(true);
    EXPECT_TRUE(hosted.isVisible());
    EXPECT_EQ(hosted.geometry(), QRect(10, 20, 300, 200));
    placeholder->resize(260, 180);
    QCoreApplication::processEvents();
    placeholder->setShown(true); // already shown: the resize still waits for its timer
    EXPECT_EQ(hosted.geometry(), QRect(10, 20, 300, 200));
    placeholder->setHostedWindow(&hosted);
    placeholder->setShown(true); // a newly set window is placed at once
    EXPECT_EQ(hosted.geometry(), QRect(10, 20, 260, 180));
}

TEST_F(PaneHostWidget, RepeatedResizesMoveTheWindowOnceAfterTheLast)
{
    placeholder->setHostedWindow(&hosted);
    placeholder->setShown(true);
    for (int width : {320, 340, 360})
    {
        placeholder->resize(width, 210);
        QCoreApplication::processEvents();
        EXPECT_EQ(hosted.geometry(), QRect(10, 20, 300, 200)) << "still waiting at width " << width;
    }
    EXPECT_TRUE(placeholder->isGeometryPending());
    runFor(MdiChildWidget::geometryDelayMs + 80);
    EXPECT_FALSE(placeholder->isGeometryPending());
    EXPECT_EQ(hosted.geometry(), QRect(10, 20, 360, 210));
}

TEST_F(PaneHostWidget, ResizesBeforeTheFirstShowWaitForIt)
{
    placeholder->setHostedWindow(&hosted);
    const QRect before = hosted.geometry();
    placeholder->resize(250, 150);
    runFor(MdiChildWidget::geometryDelayMs + 80);
    EXPECT_EQ(hosted.geometry(), before);
    placeholder->setShown(true);
    EXPECT_EQ(hosted.geometry(), QRect(10, 20, 250, 150));
}

TEST(TopLevelWidgetContainer, TheChildFillsTheContainerAndNoChildIsIgnored)
{
    TopLevelWidgetContainer container;
    EXPECT_TRUE(container.windowFlags() & Qt::Tool);
    EXPECT_TRUE(container.windowFlags() & Qt::FramelessWindowHint);
    container.resize(120, 30); // no child: nothing to follow
    container.show();
    QCoreApplication::processEvents();
    auto* label = new QLabel("x");
    container.setChild(label);
    EXPECT_EQ(label->parentWidget(), &container);
    container.resize(200, 40);
    QCoreApplication::processEvents();
    EXPECT_EQ(label->geometry(), QRect(0, 0, 200, 40));
}

// The coordinate spaces of the child views: logical surface pixels (y down),
// device pixels (logical × ratio, truncated) and GL viewports (y up).
#include "host/MultiOpenGLWindow.h"
#include "host/OpenGLChildWindow.h"

#include <gtest/gtest.h>

TEST(PaneContainerGeometry, DeviceRectanglesAndViewports)
{
    struct Case
    {
        QRect logical;
        double dpr;
        int surfaceHeight;
        QRect device;
        QRect viewport; // x, y from the bottom, width, height
    };
    const Case cases[] = {
        {QRect(QPoint(10, 20), QPoint(109, 69)), 2.0, 600, QRect(QPoint(20, 40), QPoint(219, 139)),
         QRect(20, 1060, 200, 100)},
        {QRect(0, 0, 300, 100), 1.0, 600, QRect(0, 0, 300, 100), QRect(0, 500, 300, 100)}, // top: y = 500
        {QRect(0, 0, 300, 100), 2.0, 600, QRect(0, 0, 600, 200), QRect(0, 1000, 600, 200)},
        {QRect(3, 5, 7, 9), 1.5, 100, QRect(QPoint(4, 7), QPoint(13, 19)), QRect(4, 129, 10, 13)},
    };
    for (const Case& c : cases)
    {
        EXPECT_EQ(OpenGLChildWindow::deviceRectFor(c.logical, c.dpr), c.device) << c.dpr;
        EXPECT_EQ(MultiOpenGLWindow::glViewportFor(c.logical, c.surfaceHeight, c.dpr), c.viewport) << c.dpr;
    }
}

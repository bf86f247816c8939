// Needs a QGuiApplication (offscreen platform): the screen is measured for real.
#include "display/CDPI.h"

#include <QGuiApplication>
#include <QScreen>

#include <gtest/gtest.h>

#include <cmath>

TEST(CDPIOnScreen, MeasuresThePrimaryScreenOnce)
{
    QScreen* screen = QGuiApplication::primaryScreen();
    ASSERT_NE(screen, nullptr);
    CDPI& dpi = CDPI::getInstance();
    const double reportedX = screen->physicalDotsPerInchX();
    // The screen's value counts only when it is finite and between 1 and maxPlausibleDpi, both
    // included. Its fraction is then cut off, so 96.6 would count as 96; anything else falls back
    // to 96.
    const int expectedX = std::isfinite(reportedX) && reportedX >= 1.0
                                  && reportedX <= CDPI::maxPlausibleDpi
                              ? static_cast<int>(reportedX)
                              : 96;
    EXPECT_EQ(dpi.getDpiX(), expectedX);
    EXPECT_DOUBLE_EQ(dpi.getFactorX(), CDPI::factorFor(expectedX));
    EXPECT_GE(dpi.getFactorX(), 1.0);
    // lrint rounds exact halves to even in the default rounding mode; the added 1e-11 lifts them
    // so that they go up.
    EXPECT_EQ(dpi.scaleX(8), static_cast<int>(std::lrint(8 * dpi.getFactorX() + 1e-11)));
    EXPECT_EQ(CDPI::getScreenWidth(), screen->size().width());
    EXPECT_EQ(CDPI::getScreenHeight(), screen->size().height());
    EXPECT_GT(CDPI::getScreenWidth(), 0);
}

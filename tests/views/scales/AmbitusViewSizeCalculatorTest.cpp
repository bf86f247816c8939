#include "ambitus/AmbitusViewSizeCalculator.h"

#include "analysis/LinLogConverter.h"
#include "settings/WindowLayout.h"
#include "widgets/MusicFont.h"

#include <QFontMetrics>

#include <cmath>

#include <gtest/gtest.h>

namespace
{
TEST(AmbitusViewSizeCalculatorTest, HorizontalHeightFollowsTheStaveDistance)
{
    LinLogConverter axis;
    axis.setReversed(false);
    Options::WindowLayout layout;
    layout.setStaveDistance(4);
    AmbitusViewSizeCalculator calculator(&axis, &layout);
    EXPECT_EQ(calculator.getRequiredSize(), 200);
    EXPECT_TRUE(calculator.metricsValid);
    EXPECT_EQ(AmbitusViewSizeCalculator::sizeToStaffSpacing(230), 5);
    EXPECT_EQ(AmbitusViewSizeCalculator::sizeToStaffSpacing(224), 4);
    EXPECT_EQ(AmbitusViewSizeCalculator::staffSpacingToSize(5), 250);
}

TEST(AmbitusViewSizeCalculatorTest, NarrowVerticalStaffSqueezesTheGlyphs)
{
    MusicFont::registerApplicationFont();
    LinLogConverter axis;
    axis.setReversed(true);
    axis.setRange(false, 50, 2000);
    axis.setPixelSize(2000);
    Options::WindowLayout layout;
    layout.setMaxStaffWidth(10);
    AmbitusViewSizeCalculator calculator(&axis, &layout);
    ASSERT_GT(calculator.staffLineDistance(), 5);
    EXPECT_EQ(calculator.getRequiredSize(), 10);
    EXPECT_EQ(calculator.updateStaffMetrics(), 10);
    const int sample = QFontMetrics(calculator.musicFont).boundingRect(AmbitusViewSizeCalculator::clefSampleText()).width() + 3;
    ASSERT_GT(sample, 10);
    EXPECT_DOUBLE_EQ(calculator.glyphScale, 10.0 / sample);
    EXPECT_EQ(calculator.noteWidth, int(std::lrint(calculator.rawNoteWidth * calculator.glyphScale + 1e-11)));
}

TEST(AmbitusViewSizeCalculatorTest, StaffLinesOnOnePixelStillGiveAFont)
{
    LinLogConverter axis;
    axis.setReversed(true);
    axis.setRange(false, 20, 20000);
    axis.setPixelSize(3); // E4 and G4 on one pixel
    Options::WindowLayout layout;
    AmbitusViewSizeCalculator calculator(&axis, &layout);
    EXPECT_EQ(calculator.staffLineDistance(), 0);
    calculator.updateStaffMetrics();
    EXPECT_TRUE(calculator.metricsValid);
    EXPECT_GE(calculator.musicFont.pixelSize(), 1);
    EXPECT_GE(calculator.smallMusicFont.pixelSize(), 1);
}
} // namespace

// Filler cells: the scale background colour without a picture (no bitmap to
// paint or upload), the picture stretched over the whole cell with one, and
// drawn again at a new size.
#include "host/FillerPanel.h"
#include "settings/ColorTable.h"

#include <QColor>
#include <QImage>

#include <gtest/gtest.h>

TEST(FillerPanel, BackgroundColourWithoutPictureStretchedPictureWithOne)
{
    FillerPanel panel(nullptr, nullptr, 7);
    panel.setGeometry(QRect(0, 0, 40, 10));
    int colour = -1;
    EXPECT_TRUE(panel.backgroundColor(&colour));
    EXPECT_EQ(colour, ColorTable::getColor(ColorTable::ScaleBackground));
    EXPECT_FALSE(panel.usesBitmap());
    EXPECT_FALSE(panel.repaintBitmap());

    // A 2 x 1 picture, red left and blue right, on a 40 x 10 cell: stretched,
    // not cropped, so the left half is red and the right half blue in every row.
    QImage picture(2, 1, QImage::Format_RGB32);
    picture.setPixel(0, 0, qRgb(255, 0, 0));
    picture.setPixel(1, 0, qRgb(0, 0, 255));
    panel.setPicture(picture);
    EXPECT_FALSE(panel.backgroundColor(&colour));
    EXPECT_TRUE(panel.usesBitmap());
    panel.update();
    ASSERT_TRUE(panel.repaintBitmap());
    EXPECT_FALSE(panel.repaintBitmap()); // valid until the next change
    const QImage& drawn = panel.image();
    ASSERT_EQ(drawn.size(), QSize(40, 10));
    for (int y : {0, 9}) {
        EXPECT_EQ(QColor(drawn.pixel(2, y)), QColor(255, 0, 0)) << y;
        EXPECT_EQ(QColor(drawn.pixel(37, y)), QColor(0, 0, 255)) << y;
    }

    panel.setGeometry(QRect(0, 0, 8, 30));
    ASSERT_TRUE(panel.repaintBitmap());
    ASSERT_EQ(panel.image().size(), QSize(8, 30));
    EXPECT_EQ(QColor(panel.image().pixel(1, 29)), QColor(255, 0, 0));
    EXPECT_EQ(QColor(panel.image().pixel(6, 0)), QColor(0, 0, 255));
}

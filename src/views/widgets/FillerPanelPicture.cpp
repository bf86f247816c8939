/*
 * Chooses between two ways of filling a cell: backgroundColor answers true until setPicture is
 * called, and from then on repaintBitmap does the work.
 */
#include "widgets/FillerPanelPicture.h"

#include "settings/ColorTable.h"

#include <QPainter>

void FillerPanelPicture::setPicture(const QImage& image)
{
    picture = image;
    pictureSet = true;
}

bool FillerPanelPicture::backgroundColor(int* colour) const
{
    if (colour)
        *colour = ColorTable::getColor(ColorTable::ScaleBackground);
    return !pictureSet;
}

bool FillerPanelPicture::repaintBitmap(QImage& bitmap, const QSize& localSize, bool& bitmapValid) const
{
    if (!pictureSet || bitmapValid)
        return false;
    QPainter painter(&bitmap);
    // The aspect ratio is not kept: a 100 x 100 picture in a 200 x 50 cell is doubled in width and
    // halved in height.
    painter.drawImage(QRect(0, 0, localSize.width(), localSize.height()), picture, picture.rect());
    bitmapValid = true;
    return true;
}

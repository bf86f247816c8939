#pragma once
// What a filler cell of the analysis window shows: nothing but the scale
// background colour (through the pane's background quads, no bitmap) or,
// once a picture is set, that picture stretched over the whole cell in the
// pane's shared bitmap. The child-view class of a filler cell (a bitmap
// child of the pane) answers its child operations through this object.
//
// GUI thread only. Setting a picture does not invalidate the bitmap: the
// pane's next classification (new geometry or layout) does.
#include <QImage>
#include <QSize>

class FillerPanelPicture
{
public:
    void setPicture(const QImage& image);
    bool hasPicture() const { return pictureSet; }
    const QImage& getPicture() const { return picture; }

    // colour = the "ScaleBackground" entry of the colour table; true when
    // the cell is filled by colour (no picture).
    bool backgroundColor(int* colour) const;
    bool usesBitmap() const { return pictureSet; }
    // Draws the whole picture into (0, 0, size) of the bitmap and marks it
    // valid; false, drawing nothing, without picture or with a valid bitmap.
    bool repaintBitmap(QImage& bitmap, const QSize& localSize, bool& bitmapValid) const;

private:
    bool pictureSet = false;
    QImage picture;
};

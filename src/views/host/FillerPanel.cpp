/*
 * Passes the cell's colour and bitmap questions to its picture object and leaves the repaint
 * itself to the base class.
 */
#include "host/FillerPanel.h"

FillerPanel::FillerPanel(FileSession*, MultiOpenGLWindow* parent, int id) : OpenGLBitmapChildWindow(parent, id)
{
}

FillerPanel::~FillerPanel() = default;

void FillerPanel::setPicture(const QImage& image)
{
    picture.setPicture(image);
}

bool FillerPanel::backgroundColor(int* colour) const
{
    return picture.backgroundColor(colour);
}

bool FillerPanel::usesBitmap() const
{
    return picture.usesBitmap();
}

bool FillerPanel::repaintBitmap()
{
    // Without a picture the base repaint is never entered and the caller gets false.
    if (!picture.hasPicture())
        return false;
    return OpenGLBitmapChildWindow::repaintBitmap();
}

void FillerPanel::paintBitmap(QImage& image)
{
    bool drawn = false;
    picture.repaintBitmap(image, localRect().size(), drawn);
}

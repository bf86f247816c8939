/*
 * Pairs a QImage in device pixels with a validity flag: resizing replaces the image and clears the
 * flag, update() only clears it, and the next repaintBitmap paints once and sets it.
 */
#include "host/OpenGLBitmapChildWindow.h"

OpenGLBitmapChildWindow::OpenGLBitmapChildWindow(MultiOpenGLWindow* parent, int id) : OpenGLChildWindow(parent, id)
{
}

OpenGLBitmapChildWindow::~OpenGLBitmapChildWindow() = default;

bool OpenGLBitmapChildWindow::drawsWithGL() const
{
    return false;
}

bool OpenGLBitmapChildWindow::usesBitmap() const
{
    return true;
}

bool OpenGLBitmapChildWindow::repaintBitmap()
{
    // A view without area has a null image: it answers false and stays not valid, so painting
    // waits for a usable size.
    if (valid || bitmap.isNull())
        return false;
    paintBitmap(bitmap);
    valid = true;
    return true;
}

void OpenGLBitmapChildWindow::setGeometry(const QRect& logical)
{
    const double dpr = devicePixelRatio();
    // Truncates like deviceRectFor, so image and device rectangle agree in size: 101 logical
    // pixels at ratio 1.5 give 151.
    const int width = int(logical.width() * dpr);
    const int height = int(logical.height() * dpr);
    bitmap = width > 0 && height > 0 ? QImage(width, height, QImage::Format_RGB32) : QImage();
    if (!bitmap.isNull())
    {
        bitmap.setDevicePixelRatio(dpr);
        bitmap.fill(Qt::transparent);
    }
    valid = false;
    OpenGLChildWindow::setGeometry(logical);
}

void OpenGLBitmapChildWindow::renderGL()
{
}

void OpenGLBitmapChildWindow::update()
{
    valid = false;
    OpenGLChildWindow::update();
}

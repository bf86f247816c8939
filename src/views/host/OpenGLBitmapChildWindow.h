#pragma once
// A child view that paints with QPainter into an image (scales, keyboards,
// vocal-range view, filler panels). The image is Format_RGB32 in device
// pixels with the surface's device pixel ratio; it is not valid after
// construction, every resize and every update(). All bitmap children of a
// pane share the container's one texture: paintBitmap runs only when the
// image is not valid, and only then is the image uploaded. GUI thread only.
#include "host/OpenGLChildWindow.h"

#include <QImage>

class OpenGLBitmapChildWindow : public OpenGLChildWindow
{
    Q_OBJECT

public:
    OpenGLBitmapChildWindow(MultiOpenGLWindow* parent, int id);
    ~OpenGLBitmapChildWindow() override;

    bool drawsWithGL() const override;
    bool usesBitmap() const override;
    // Calls paintBitmap when the image is not valid; true then.
    bool repaintBitmap() override;
    void setGeometry(const QRect& logical) override;
    void renderGL() override;
    void update() override;

    const QImage& image() const { return bitmap; }
    bool isValid() const { return valid; }

protected:
    // Paints the whole image (a painter on image(), local coordinates).
    virtual void paintBitmap(QImage& image) = 0;
    void invalidate() { valid = false; }

private:
    QImage bitmap;
    bool valid = false;
};

#pragma once
// A cell of the analysis window's layout that holds no view (the corners
// where scales meet each other or the pane's edge). Without a picture it is
// filled with the scale background colour by the pane's background quads and
// costs no bitmap; with one it shows the picture stretched over the cell
// through the pane's shared bitmap texture. Made by the analysis view's
// layout pass; GUI thread only.
#include "host/OpenGLBitmapChildWindow.h"
#include "widgets/FillerPanelPicture.h"

class FileSession;

class FillerPanel : public OpenGLBitmapChildWindow
{
    Q_OBJECT

public:
    // The session is not used; filler cells look the same for every file.
    FillerPanel(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~FillerPanel() override;

    // Does not invalidate the bitmap: the pane's next layout pass does.
    void setPicture(const QImage& image);
    bool hasPicture() const { return picture.hasPicture(); }

    bool backgroundColor(int* colour) const override;
    bool usesBitmap() const override;
    bool repaintBitmap() override;

protected:
    void paintBitmap(QImage& image) override;

private:
    FillerPanelPicture picture;
};

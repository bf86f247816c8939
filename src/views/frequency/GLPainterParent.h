#pragma once
// What a frequency painter asks of the view it draws for: the overlay lines
// (cursor, playback, crosshair and pitch lines; in the spectrum pass also the
// cursor texts), the frequency-filter shapes, whether the edit handles show, and the device-pixel origin
// of the view's viewport inside the hosting window (the textured pitch curve
// and fill find a fragment's axis pixel against it). GUI thread, inside the
// view's GL pass.
#include <QPoint>

class FilterDrawContext;
class LineSinkPen;
class QImage;

class GLPainterParent
{
public:
    virtual ~GLPainterParent() = default;
    virtual void addOverlayLines(LineSinkPen& pen, bool spectrumPass, float pitchHz, float pitchLevel) = 0;
    virtual bool showsEditHandles() const { return false; }
    // Paints the slider labels, lines and handles into the slider image;
    // false when there is nothing to show (the image is then unchanged).
    virtual bool paintSliderImage() { return false; }
    // With buildAtlas the handle-icon atlas is rebuilt first; true when the
    // edit handles show.
    virtual bool prepareSliderImages(bool buildAtlas)
    {
        (void)buildAtlas;
        return false;
    }
    virtual const QImage* sliderImage() const { return nullptr; }
    virtual const QImage* handleAtlas() const { return nullptr; }
    virtual QPoint viewportOrigin() const { return QPoint(0, 0); }
    // The file's frequency filters, drawn with blending after the overlay
    // lines; false when there are none (nothing is drawn then).
    virtual bool hasFilterShapes() const { return false; }
    virtual void addFilterShapes(FilterDrawContext& context) { (void)context; }
};

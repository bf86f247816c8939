#pragma once
// What a frequency painter asks of the view it draws for: the overlay lines
// (cursor, playback, crosshair and pitch lines; in the spectrum pass also the
// cursor texts), whether the edit handles show, and the device-pixel origin
// of the view's viewport inside the hosting window (the textured pitch curve
// and fill find a fragment's axis pixel against it). GUI thread, inside the
// view's GL pass.
#include <QPoint>

class LineSinkPen;

class GLPainterParent
{
public:
    virtual ~GLPainterParent() = default;
    virtual void addOverlayLines(LineSinkPen& pen, bool spectrumPass, float pitchHz, float pitchLevel) = 0;
    virtual bool showsEditHandles() const { return false; }
    virtual QPoint viewportOrigin() const { return QPoint(0, 0); }
};

#pragma once
// Base of the child views that show a time range of the session's file (the
// frequency views, the waveform and the time ruler): the selection-edge hit
// test against the view's frame-to-pixel mapping and the cursor notice that
// lowers the frequency view's update level. The input hand-over from the
// analysis window to the view's own controller is the view's.
//
// The session must outlive the view. GUI thread only.
#include "host/OpenGLChildWindow.h"

class FileSession;
class QEvent;
class ViewRange;

class RangedViewBase : public OpenGLChildWindow
{
    Q_OBJECT

public:
    RangedViewBase(FileSession* session, MultiOpenGLWindow* parent, int id);
    ~RangedViewBase() override;

    // True when the point's time coordinate lies within the selection-edge
    // tolerance (4 px scaled) of either end of a non-empty selection.
    virtual bool isNearSelectionEdge(const QPoint& point) const;
    // A selection drag handed over by a time scale: mode 0 starts a new
    // selection at the point, 1 extends it from the cursor, 2 moves the edge
    // near the point. False when the view has no selection drag.
    virtual bool startSelectionDrag(const QPoint& point, int mode);
    // Input the analysis window hands on to the view's own controller.
    virtual bool handleInput(QEvent* event) = 0;
    virtual bool isTimeAxisHorizontal() const;
    // The view's frame-to-pixel mapping (the session's time-ruler view range).
    virtual const ViewRange* viewRange() const;
    // Lowers the frequency view's level to "cursor only"; with updateNow the
    // engine brings the views up to date at once.
    virtual void cursorMoved(const QPoint& point, bool first, bool second, bool updateNow);
    virtual void clearHover();
    virtual void startInputTimer();
    virtual void stopInputTimer();

    FileSession* getSession() const { return session; }

    // lrint(4 px scaled + 1e-11).
    static int selectionEdgeTolerance();

private:
    FileSession* session;
};

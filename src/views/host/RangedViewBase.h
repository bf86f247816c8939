#pragma once
// Base of the child views that show a time range of the session's file (the
// frequency views, the waveform and the time ruler): the selection-edge hit
// test against the view's frame-to-pixel mapping and the cursor notice that
// lowers the frequency view's update level. The input hand-over from the
// analysis window to the view's own controller is the view's.
//
// The session must outlive the view. GUI thread only.
#include "host/OpenGLChildWindow.h"

#include <Qt>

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
    // The drag timer (25 ms) of the selection drags' automatic scrolling.
    virtual void startInputTimer();
    virtual void stopInputTimer();

    // --- what the selection drags (SelectionDragStates.h) ask of a view ---
    // The pointer left the view or a drag hides its hover cursor; the base
    // clears the hover (clearHover).
    virtual void pointerLeft();
    virtual void setHovered(bool on) { hovered = on; }
    // Tells the session's other views where this view's pointer is; the
    // base tells nobody.
    virtual void notifyUICursor();
    // The hover pixel along the time axis (-1 none) into the view's time
    // model, lowering the frequency view's update level to hover only.
    virtual void setHoverPixel(int pixel);
    // Lets the view move a press point (onto a grid, into its data area);
    // the base leaves it.
    virtual QPoint adjustPressPoint(const QPoint& point) const { return point; }
    // The time coordinate of a point (x on a horizontal time axis, else y)
    // and the time axis's length in pixels.
    int timeCoordinate(const QPoint& point) const;
    virtual int timeAxisLength() const;
    // The view's time model; the base answers the frequency view's request
    // (pixel mapping, visible columns). Frames are clamped to the file.
    virtual double pixelToFrameExact(int pixel) const;
    virtual int pixelToFrameRounded(int pixel) const;
    virtual double frameToPixelExact(int frame) const;
    virtual double framesPerPixel() const;
    virtual int firstVisibleColumn() const;
    virtual int lastVisibleColumn() const;
    virtual int framesPerColumn() const;
    virtual int columnCount() const;
    virtual bool usesHoverCursor() const;
    // 1 normal, 4 while a selection is dragged.
    virtual void setInteractionMode(int mode);
    // Asks the time model to bring the frame into view (mode 0).
    virtual void setScrollTarget(int mode, int frame);
    // The frame of the time pixel on the 256-frame grid when the grid frame
    // lies within a pixel of it, else the rounded frame.
    int snappedFrame(int pixel) const;
    // Puts the cursor under the time pixel: scrolls there (animated when
    // asked and the engine allows) when the frame is not visible; clears the
    // selection with Command or when "lockSelection2" is off.
    virtual void moveCursorToPixel(Qt::KeyboardModifiers modifiers, int pixel, bool animate);
    bool isHovered() const { return hovered; }
    // The session's cursor to the frame, clearing the selection or keeping
    // it; the views are told either way.
    static void setEngineCursor(int frame, bool clearSelection);

    FileSession* getSession() const { return session; }

    // lrint(4 px scaled + 1e-11).
    static int selectionEdgeTolerance();

private:
    FileSession* session;
    bool hovered = false;
};

#pragma once
// The bitmap child view of one scale of an analysis window: it paints its
// axis with an AxisPainter into its image, shows a cursor line where the
// pointer is in any view of the same file, reports the value under the
// pointer to the status bar, opens the scale's context menu, pans with a left
// drag (auto-scrolling every 25 ms near the ends) and zooms with the wheel.
// What a drag or the wheel changes is the subclass's business (the virtual
// operations below do nothing here); this class holds the shared machinery
// and the two input states ScaleWindowStates::SWWaitState (index 0) and
// SWMoveState (index 1) of its own controller.
//
// The layout places the axis inside the window through axisStart,
// axisEndMargin and axisBottom (0 = not given), so that it lines up with the
// neighbouring view. Lives in its pane's MultiOpenGLWindow (a QObject child
// of it), registered as a customisation and cursor listener for its
// lifetime. GUI thread only.
#include "display/RangeMapping.h"
#include "engine/CustomUIListener.h"
#include "engine/UICursorListener.h"
#include "host/OpenGLBitmapChildWindow.h"
#include "scales/AxisPainter.h"
#include "scales/ScaleWindowBase.h"
#include "settings/StatusbarSource.h"

#include <QBasicTimer>
#include <QPen>

#include <memory>

class FileSession;
class FrameNumberFormatter;
class GuiControllerQt;
class Line;
class LinLogConverter;
class RulerData;
struct StatusbarInfo;

namespace Options
{
class WindowLayout;
}

namespace ScaleWindowStates
{
class SWWaitState;
class SWMoveState;
class RulerWaitState;
class RulerMoveState;
} // namespace ScaleWindowStates

class ScaleWindow : public OpenGLBitmapChildWindow,
                    public CustomUIListener,
                    public StatusbarSource,
                    public UICursorListener,
                    public ScaleWindowBase
{
    Q_OBJECT

public:
    static constexpr int waitStateIndex = 0;
    static constexpr int moveStateIndex = 1;
    static constexpr int autoScrollMilliseconds = 25;
    // Distance from either end of the axis inside which a drag auto-scrolls.
    static constexpr int autoScrollBand = 15;

    ScaleWindow(FileSession* session, LinLogConverter* frequencyAxis, FrameNumberFormatter* timeFormatter,
                int homeStateIndex, MultiOpenGLWindow* parent, int id);
    ~ScaleWindow() override;

    // ScaleWindowBase
    void setHorizontal(bool horizontal) override;
    int getRequiredSize(bool compact) override;
    int getRequiredLabelSize(bool compact) override;

    virtual int getRulerAxisIndex() const { return 0; }
    void customUIChanged() override;
    // Horizontal: the line follows x from axisStart on (0 = none); vertical: y.
    virtual void setCursorPosition(const QPoint& point);
    virtual void clearCursor();
    virtual bool canDrag(Qt::KeyboardModifiers modifiers, const QPoint& point);
    virtual bool hoverCursorNeedsOption() const { return false; }
    virtual bool usesAxisRelativePoints() const { return false; }
    virtual bool canAutoScroll() const { return true; }
    // StatusbarSource: the session's record; filling is the subclass's.
    StatusbarInfo& getStatusbarInfo() override;
    void fillStatusbarInfo(StatusbarInfo& info) override;
    virtual void trackValueAt(const QPoint& point);
    virtual void syncWithFrequencyAxis(int axisBottom);
    virtual void beginDrag(double anchorValue);
    virtual void dragTo(Qt::KeyboardModifiers modifiers, int position, double anchorValue);
    // distance: pixels before the start (positive) or past the end (negative).
    virtual void autoScroll(int distance);
    virtual void wheelZoom(Qt::KeyboardModifiers modifiers, int delta, int position);
    virtual double getDragAnchorValue() { return 0.0; }
    virtual void onHover() {}
    virtual int getContextMenuKind() const { return 4; }
    virtual void notifyCursorLeft() {}
    virtual void notifyCursorMoved() {}
    void uiCursorMoved(int flags, int pixel, double value, double level) override;
    virtual void paintScale(QPainter* painter);
    // The rulers a scale moves by dragging them on it (null: none), the
    // placing of the dragged one at a point, and the notice once the drag is
    // over (the ruler then sorted in or deleted).
    virtual RulerData* draggableRulers() const { return nullptr; }
    virtual void moveRuler(Line& ruler, const QPoint& point);
    virtual void rulerDragDone() {}
    // Fills the window with "ScaleBackground"; true when a cursor line may follow.
    virtual bool paintBackground(QPainter* painter);

    // OpenGLBitmapChildWindow
    bool drawsWithGL() const override { return false; }
    bool usesBitmap() const override { return true; }
    int rulerOverlayAxisIndex() const override { return -1; }
    void update() override;
    void resized(int width, int height) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // The axis interval along the axis in local pixels: [start, end] for
    // input, and the painted end (axisLength and halfHeight applied).
    int axisExtentStart() const;
    int axisExtentEnd() const;
    int paintedAxisEnd() const;
    // The far end of a vertical axis (axisBottom or the bottom edge).
    int verticalAxisEnd() const;
    // Linear value of a pixel along the axis and back (vertical pixels count
    // upward from the axis end).
    double pixelToValue(int pixel) const;
    int valueToPixel(double value) const;
    // Maps [minValue, maxValue] onto the axis extent as painting does, so
    // input between two paints sees the current range.
    void updateMapping();
    const RangeMapping& getMapping() const { return mapping; }

    GuiControllerQt* getController() const { return controller.get(); }
    AxisPainter& getPainter() { return painter; }
    FileSession* getSession() const { return session; }
    int getCursorPixel() const { return cursorPixel; }
    bool isDragging() const { return dragging; }
    bool isHorizontal() const { return horizontal; }
    int getTextHeight() const { return textHeight; }

    // Placement written by the layout (0 = not given) or by subclasses.
    int axisStart = 0;
    int axisEndMargin = 0;
    int axisBottom = 0;
    int axisLength = 0;
    double minValue = 0.0;
    double maxValue = 1.0;
    bool logarithmic = false;
    bool halfHeight = false;
    bool topDown = false;
    bool tickSide = true;

protected:
    void paintBitmap(QImage& image) override;
    const Options::WindowLayout& layoutOptions() const;

    std::unique_ptr<GuiControllerQt> controller;
    int homeStateIndex;
    FileSession* session;
    QRect clientRect;
    RangeMapping mapping;
    AxisPainter painter;
    int textHeight = 0;
    bool horizontal = true;
    bool verticalText = true;
    bool dragging = false;
    QPen cursorPen;
    QPen selectionPen;
    int cursorPixel = -1;
    QBasicTimer autoScrollTimer;
    Line* draggedRuler = nullptr;

    friend class ScaleWindowStates::SWWaitState;
    friend class ScaleWindowStates::SWMoveState;
    friend class ScaleWindowStates::RulerWaitState;
    friend class ScaleWindowStates::RulerMoveState;
};

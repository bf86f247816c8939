#pragma once
// One rectangular child view inside a pane of the OpenGL host window: a
// QObject (not a widget) whose parent is its pane container. Its virtual
// operations tell the container how it is drawn: with OpenGL in its own
// viewport (renderGL), as a bitmap (OpenGLBitmapChildWindow), with a
// background fill, with frequency ruler lines, with a painter overlay.
//
// The id is the analysis window's layout cell and the drawing order. Three
// rectangles: logical (surface pixels, y down), device (logical × the
// surface's device pixel ratio, truncated) and local (0, 0, w - 1, h - 1);
// all null until the first setGeometry. Registration with the container and
// removal happen in the constructor and destructor, each marking the
// container's layout dirty. GUI thread only; GL work only inside the host's
// paintGL (renderGL) and paintOverGL (paintOver).
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QString>

class MultiOpenGLWindow;
class QContextMenuEvent;
class QFont;
class QPainter;

class OpenGLChildWindow : public QObject
{
    Q_OBJECT

public:
    OpenGLChildWindow(MultiOpenGLWindow* parent, int id);
    ~OpenGLChildWindow() override;

    virtual bool drawsWithGL() const;
    // True: the whole logical rectangle is filled with *colour (0x00BBGGRR)
    // before any GL child draws.
    virtual bool backgroundColor(int* colour) const;
    virtual bool usesBitmap() const;
    virtual bool wantsPaintOver() const;
    // Bitmap children: repaint the image when it is not valid and answer
    // true (the container uploads it); false when nothing changed.
    virtual bool repaintBitmap();
    // 0 (spectrogram) or 1 (spectrum): the session's frequency axis whose
    // ruler lines the pane draws across the child; -1: none.
    virtual int rulerOverlayAxisIndex() const;
    virtual void setGeometry(const QRect& logical);
    // With glViewport at the child's device rectangle.
    virtual void renderGL() = 0;
    // Before the pane draws anything of the frame, with glViewport at the
    // child's device rectangle: work that draws into textures of the
    // child's own, so that the frame does not wait for it later.
    virtual void prepareGL() {}
    // The painter is clipped to the child and translated to its top-left.
    virtual void paintOver(QPainter* painter);
    // Asks the host for a repaint (nothing while continuous repaint runs).
    virtual void update();
    virtual void resized(int width, int height);
    virtual void contextMenuEvent(QContextMenuEvent* event);

    bool event(QEvent* event) override;

    QPoint mapToGlobal(const QPoint& local) const;
    QPoint mapFromGlobal(const QPoint& global) const;
    // Queues a text for this frame's overlay list 0 or 1 at a local point.
    void addOverlayText(int list, const QPoint& local, const QString& text, bool centred);
    // Puts a font into the host's overlay font slot 0 or 1 (views use 1;
    // slot 0 follows the customised pitch-display font). Nothing without a
    // host.
    void setOverlayFont(int index, const QFont& font);

    // The device rectangle of a logical one: corners scaled and truncated,
    // width and height int(size × dpr).
    static QRect deviceRectFor(const QRect& logical, double dpr);

    int getId() const { return id; }
    const QRect& logicalRect() const { return logical; }
    const QRect& deviceRect() const { return device; }
    const QRect& localRect() const { return local; }
    MultiOpenGLWindow* container() const { return parentContainer; }

protected:
    // The host surface's device pixel ratio (1 without a host).
    double devicePixelRatio() const;

private:
    MultiOpenGLWindow* parentContainer;
    int id;
    QRect logical{QPoint(0, 0), QPoint(-1, -1)};
    QRect device{QPoint(0, 0), QPoint(-1, -1)};
    QRect local{QPoint(0, 0), QPoint(-1, -1)};
};

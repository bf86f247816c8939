#pragma once
// The pane container of one session's analysis view: it keeps the pane's
// child views, sorts them into GL, bitmap, ruler-overlay and paint-over
// children when the layout changed, and renders them into the pane's
// viewport each frame.
//
// All bitmap children share one texture of the pane's device size: one draw
// call shows them all and only images whose repaintBitmap answers true are
// uploaded, as sub-rectangles. Background fills are uploaded only after a
// layout change, ruler quads only when the rulers changed; a frame in which
// nothing changed uploads nothing.
//
// A frame of the host's frame loop may keep what the back buffer already
// holds (the host knows when it does): render(true) then draws only the
// children that may have changed since the last frame, each under a scissor
// of its own rectangle, with its background, its part of the bitmap texture,
// its GL drawing and the rulers over it; the rest of the pane stays as the
// last frame left it. The children that may change are the GL children (they
// draw what analysis threads and the playback position bring), those with a
// painter overlay, and the bitmap children whose image is not valid. A
// layout, size, texture or ruler change, a child that moved, or a pane that
// was not drawn in the last frame draws the whole pane.
//
// Owned by the analysis view (the parent view, which also lays the children
// out: setGeometry of every child, sortChildrenById, then setGeometry of the
// pane). GL objects are created by the host inside its context before the
// first render (initializeGL) and destroyed with the container, which makes
// the host's context current for that when the host still exists. GUI thread
// only; render only inside the host's paintGL.
#include "engine/AppEngineListener.h"
#include "gl/LineSink.h"
#include "gl/TexturedRectSink.h"

#include <QFont>
#include <QObject>
#include <QPointer>
#include <QRect>

#include <memory>
#include <vector>

class FileSession;
class MultiOpenGLMdiParentWindow;
class OpenGLBitmapChildWindow;
class OpenGLChildWindow;

class MultiOpenGLWindow : public QObject, public AppEngineListener
{
    Q_OBJECT

public:
    // The analysis view's side of the container.
    class MultiOpenGLParentView
    {
    public:
        // Input for the pane (mouse, leave, wheel, context menu); true when handled.
        virtual bool handleEvent(QEvent* event) = 0;
        virtual void deferInputToChild(OpenGLChildWindow* child) = 0;
        // The unrounded pixel offset of a frequency along the session's
        // frequency axis 0 (spectrogram) or 1 (spectrum), counted from the
        // axis' far end when it is vertical; false when the view has no such
        // axis (no ruler lines are drawn then).
        virtual bool frequencyAxisOffset(int axis, double frequency, double& offset, bool& vertical) const
        {
            (void)axis;
            (void)frequency;
            (void)offset;
            (void)vertical;
            return false;
        }

    protected:
        ~MultiOpenGLParentView() = default;
    };

    // What the last frames did, for tests and diagnostics.
    struct Statistics
    {
        int renders = 0;
        int layoutPasses = 0;
        int backgroundUploads = 0;
        int bitmapUploads = 0;
        int rulerRebuilds = 0;
        int rulerQuads = 0;
        int textureResets = 0;
        // Renders that drew only the children that may have changed.
        int partialRenders = 0;
    };

    static constexpr int rulerColourIndex = 46;

    // The GL viewport (x, y from the bottom, width, height in device pixels)
    // of a logical rectangle on a surface of the logical height.
    static QRect glViewportFor(const QRect& logical, int surfaceHeight, double dpr);

    MultiOpenGLWindow(MultiOpenGLMdiParentWindow* host, MultiOpenGLParentView* view, FileSession* session);
    ~MultiOpenGLWindow() override;

    // Once, with the host's context current.
    void initializeGL();
    bool isGLInitialized() const { return glObjectsCreated; }
    void setGeometry(const QRect& pane);
    // Draws the whole pane, or with keepUnchanged only the children that
    // may have changed (see above); answers whether the whole pane was drawn.
    bool render(bool keepUnchanged = false);
    // The children drawn by the last render, in drawing order: all of them
    // after a whole pane.
    const std::vector<OpenGLChildWindow*>& drawnChildren() const { return drawnList; }
    bool drewWholePane() const { return lastRenderWhole; }
    // The next render draws the whole pane.
    void invalidatePicture() { pictureKept = false; }
    void sortChildrenById();
    OpenGLChildWindow* childById(int id) const;
    virtual void invalidateRulers();
    void invalidateLayout() { layoutDirty = true; }
    // Marks the layout dirty and asks the host for a repaint.
    void invalidate();

    bool event(QEvent* event) override;
    void toneGeneratorChanged(bool restart) override;

    void setOverlayFont(int index, const QFont& font);
    void addOverlayText(int list, const QPoint& position, const QString& text, OpenGLChildWindow* owner,
                        bool centred);

    // Called by the children's constructors and destructors.
    void addChild(OpenGLChildWindow* child);
    void removeChild(OpenGLChildWindow* child);

    MultiOpenGLMdiParentWindow* host() const;
    MultiOpenGLParentView* parentView() const { return view; }
    FileSession* getSession() const { return session; }
    double devicePixelRatio() const;
    const QRect& paneRect() const { return pane; }
    const std::vector<OpenGLChildWindow*>& children() const { return childList; }
    const std::vector<OpenGLChildWindow*>& paintOverChildren() const { return paintOverList; }
    const std::vector<OpenGLChildWindow*>& glChildren() const { return glList; }
    const std::vector<OpenGLBitmapChildWindow*>& bitmapChildren() const { return bitmapList; }
    const std::vector<OpenGLChildWindow*>& rulerChildren() const { return rulerList; }
    // The viewport being rendered, device pixels, y from the bottom.
    QPoint currentViewportOrigin() const { return viewportOrigin; }
    const QRect& currentViewport() const { return viewportRect; }
    const Statistics& statistics() const { return stats; }
    bool isLayoutDirty() const { return layoutDirty; }

private:
    void relayout();
    void renderBitmaps();
    void uploadBitmaps();
    bool renderChanged();
    // The children's rectangles noted with a whole render, and whether they
    // still stand there.
    void keepChildRects();
    bool childrenStandWhereKept() const;
    // The pane's GL viewport: device pixels, y from the bottom.
    static QRect paneViewport(const QRect& placed, int surfaceHeight, double dpr);
    void renderRulers();
    void rebuildRulers();
    void releaseGL();

    std::vector<OpenGLChildWindow*> childList;
    std::vector<OpenGLChildWindow*> glList;
    std::vector<OpenGLChildWindow*> rulerList;
    std::vector<OpenGLChildWindow*> paintOverList;
    std::vector<OpenGLBitmapChildWindow*> bitmapList;
    QPointer<MultiOpenGLMdiParentWindow> hostWindow;
    MultiOpenGLParentView* view;
    bool glObjectsCreated = false;
    bool layoutDirty = true;
    bool rulersDirty = true;
    // The pane texture follows the pane's device size; made inside the context.
    bool textureDirty = true;
    // Held by pointer so that the destructor can drop their GL objects while
    // the host's context is current.
    std::unique_ptr<LineSink> backgroundSinkPtr;
    std::unique_ptr<LineSink> rulerSinkPtr;
    std::unique_ptr<TexturedRectSink> bitmapSinkPtr;
    LineSink& backgroundSink;
    LineSink& rulerSink;
    TexturedRectSink& bitmapSink;
    FileSession* session;
    QPoint viewportOrigin{0, 0};
    QRect viewportRect{QPoint(0, 0), QPoint(-1, -1)};
    QRect pane{QPoint(0, 0), QPoint(-1, -1)};
    Statistics stats;
    std::vector<OpenGLChildWindow*> drawnList;
    bool lastRenderWhole = true;
    // The back buffer holds this pane as the last render left it: the
    // children's rectangles then, and the pane's place on the surface.
    bool pictureKept = false;
    std::vector<QRect> keptChildRects;
    QRect keptPlacement;
};

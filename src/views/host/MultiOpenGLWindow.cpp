/*
 * Draws one pane of the host's OpenGL surface: child backgrounds, a texture holding the painted
 * bitmaps, the children's own GL drawing, then translucent ruler lines. Changes in geometry or
 * children only set dirty flags; the next render acts on them, resetting the texture first, then
 * the layout, then the rulers. The layout pass sorts the children into lists that the drawing
 * steps walk. A render may keep the previous picture and redraw just the children that can have
 * changed, provided no flag is set and neither the pane nor a child has moved. Drawing needs the
 * host's context current and initializeGL to have run.
 */
#include "host/MultiOpenGLWindow.h"

#include "display/CDPI.h"
#include "engine/FileSession.h"
#include "gl/GLFunctions.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "host/OpenGLBitmapChildWindow.h"
#include "host/OpenGLChildWindow.h"
#include "settings/ColorTable.h"
#include "sliders/SliderData.h"

#include <QOpenGLContext>
#include <QOpenGLFunctions_3_3_Core>

#include <algorithm>

// The sink references name the objects that the unique_ptrs own, so they are valid until releaseGL
// resets those pointers. GL objects are not requested here but in initializeGL, which needs a
// current context.
MultiOpenGLWindow::MultiOpenGLWindow(MultiOpenGLMdiParentWindow* host, MultiOpenGLParentView* view,
                                     FileSession* session)
    : hostWindow(host), view(view), backgroundSinkPtr(std::make_unique<LineSink>()),
      rulerSinkPtr(std::make_unique<LineSink>()), bitmapSinkPtr(std::make_unique<TexturedRectSink>(true, false, false)),
      backgroundSink(*backgroundSinkPtr), rulerSink(*rulerSinkPtr), bitmapSink(*bitmapSinkPtr), session(session)
{
}

// The host drops its pointers to this pane first, then the children go, and the GL objects last.
MultiOpenGLWindow::~MultiOpenGLWindow()
{
    if (MultiOpenGLMdiParentWindow* window = hostWindow.data())
        window->forgetPane(this);
    // Children are QObject children; they leave the lists through removeChild.
    const std::vector<OpenGLChildWindow*> remaining = childList;
    // The loop walks a copy because a child leaving through removeChild erases from childList,
    // which would invalidate the iterators of a loop over the list itself.
    for (OpenGLChildWindow* child : remaining)
        delete child;
    releaseGL();
}

// This is a final step: the sink references point at the objects destroyed here, so no layout or
// drawing may follow. The flag makes a second call do nothing, and a pane that was never
// initialized leaves its sinks to the unique_ptrs.
void MultiOpenGLWindow::releaseGL()
{
    if (!glObjectsCreated)
        return;
    glObjectsCreated = false;
    // The sinks' GL objects belong to the host's context: make it current
    // unless it already is (a container deleted inside a frame).
    MultiOpenGLMdiParentWindow* window = hostWindow.data();
    QOpenGLContext* context = window ? window->context() : nullptr;
    // The context is released at the end only if it was made current here. Releasing it
    // unconditionally would take it away from a frame that is still being drawn.
    const bool switchContext = context && QOpenGLContext::currentContext() != context;
    if (switchContext)
        window->makeCurrent();
    backgroundSinkPtr.reset();
    rulerSinkPtr.reset();
    bitmapSinkPtr.reset();
    if (switchContext)
        window->doneCurrent();
}

// Repeated calls return early. Both dirty flags are set so that the first render creates the
// texture and builds the vertex data before it draws.
void MultiOpenGLWindow::initializeGL()
{
    if (glObjectsCreated)
        return;
    backgroundSink.initializeGL();
    rulerSink.initializeGL();
    bitmapSink.initializeGL();
    glObjectsCreated = true;
    layoutDirty = true;
    textureDirty = true;
}

MultiOpenGLMdiParentWindow* MultiOpenGLWindow::host() const
{
    return hostWindow.data();
}

double MultiOpenGLWindow::devicePixelRatio() const
{
    MultiOpenGLMdiParentWindow* window = hostWindow.data();
    return window ? window->surfaceDevicePixelRatio() : 1.0;
}

// The line sinks work in logical pixels and the bitmap sink in device pixels: a pane of 801 by 400
// at ratio 1.5 gives the latter int(1201.5) = 1201 by 600. An unchanged rectangle returns early,
// which spares the texture and the layout. No repaint is requested here.
void MultiOpenGLWindow::setGeometry(const QRect& newPane)
{
    if (newPane == pane)
        return;
    pane = newPane;
    backgroundSink.setViewportSize(pane.width(), pane.height());
    rulerSink.setViewportSize(pane.width(), pane.height());
    const double dpr = devicePixelRatio();
    bitmapSink.setViewportSize(int(pane.width() * dpr), int(pane.height() * dpr));
    textureDirty = true;
    layoutDirty = true;
}

// The dirty layout also keeps renderChanged from reusing the old picture, so the next render draws
// the whole pane.
void MultiOpenGLWindow::invalidate()
{
    layoutDirty = true;
    rulersDirty = true;
    if (MultiOpenGLMdiParentWindow* window = host())
        window->requestRepaint();
}

// Children with equal ids keep their relative order. The lists made by relayout are not re-sorted
// here; they take the new order at the next layout pass.
void MultiOpenGLWindow::sortChildrenById()
{
    std::stable_sort(childList.begin(), childList.end(),
                     [](const OpenGLChildWindow* a, const OpenGLChildWindow* b) { return a->getId() < b->getId(); });
}

// With duplicate ids the first child in list order wins; an unknown id gives null.
OpenGLChildWindow* MultiOpenGLWindow::childById(int id) const
{
    for (OpenGLChildWindow* child : childList)
    {
        if (child->getId() == id)
            return child;
    }
    return nullptr;
}

// Adding a child twice keeps one entry. The child reaches the drawing lists at the next render,
// and asking for that frame is left to the caller.
void MultiOpenGLWindow::addChild(OpenGLChildWindow* child)
{
    if (std::find(childList.begin(), childList.end(), child) == childList.end())
        childList.push_back(child);
    layoutDirty = true;
}

// The child is only compared by address and never called, so this also works while it is being
// destroyed.
void MultiOpenGLWindow::removeChild(OpenGLChildWindow* child)
{
    childList.erase(std::remove(childList.begin(), childList.end(), child), childList.end());
    // The classified lists may still hold it until the next pass: drop it now.
    glList.erase(std::remove(glList.begin(), glList.end(), child), glList.end());
    rulerList.erase(std::remove(rulerList.begin(), rulerList.end(), child), rulerList.end());
    paintOverList.erase(std::remove(paintOverList.begin(), paintOverList.end(), child), paintOverList.end());
    bitmapList.erase(std::remove(bitmapList.begin(), bitmapList.end(), child), bitmapList.end());
    layoutDirty = true;
}

// The layout stays valid, but the pane is still drawn whole: renderChanged refuses while
// rulersDirty is set, because the old lines must disappear from the picture.
void MultiOpenGLWindow::invalidateRulers()
{
    rulersDirty = true;
    if (MultiOpenGLMdiParentWindow* window = hostWindow.data())
        window->requestRepaint();
}

void MultiOpenGLWindow::toneGeneratorChanged(bool)
{
    invalidateRulers();
}

void MultiOpenGLWindow::setOverlayFont(int index, const QFont& font)
{
    if (MultiOpenGLMdiParentWindow* window = hostWindow.data())
        window->setOverlayFont(index, font);
}

void MultiOpenGLWindow::addOverlayText(int list, const QPoint& position, const QString& text,
                                       OpenGLChildWindow* owner, bool centred)
{
    if (MultiOpenGLMdiParentWindow* window = hostWindow.data())
        window->addOverlayText(list, position, text, owner, centred);
}

// Input goes to the view, whose answer is returned; without a view it counts as not handled. Other
// event types take the normal QObject path.
bool MultiOpenGLWindow::event(QEvent* event)
{
    switch (event->type())
    {
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Leave:
    case QEvent::Wheel:
    case QEvent::ContextMenu: return view ? view->handleEvent(event) : false;
    default: return QObject::event(event);
    }
}

// Rebuilds the vertex data and lists from childList; a child can land in several lists at once. It
// uploads to the sinks, so the context must be current. List order follows childList, and that is
// the drawing order within each step.
void MultiOpenGLWindow::relayout()
{
    ++stats.layoutPasses;
    backgroundSink.clear();
    bitmapSink.clear();
    glList.clear();
    rulerList.clear();
    paintOverList.clear();
    bitmapList.clear();
    const double dpr = devicePixelRatio();
    const QPoint paneOrigin = pane.topLeft();
    // Moves device rectangles from surface to pane coordinates: a pane starting at x = 100 with
    // ratio 2 gives -200, so a bitmap at device x 260 lands at 60 in the pane's texture.
    const QPoint deviceOffset(int(-paneOrigin.x() * dpr), int(-paneOrigin.y() * dpr));
    for (OpenGLChildWindow* child : childList)
    {
        int colour = 0;
        if (child->backgroundColor(&colour))
            backgroundSink.addRect(child->logicalRect().translated(-paneOrigin), colour);
        if (child->drawsWithGL())
            glList.push_back(child);
        if (child->rulerOverlayAxisIndex() >= 0)
            rulerList.push_back(child);
        if (child->wantsPaintOver())
            paintOverList.push_back(child);
        auto* bitmapChild = qobject_cast<OpenGLBitmapChildWindow*>(child);
        if (bitmapChild && bitmapChild->usesBitmap())
        {
            bitmapList.push_back(bitmapChild);
            bitmapSink.addRect(bitmapChild->deviceRect().translated(deviceOffset));
            bitmapChild->update();
        }
    }
    backgroundSink.begin(false);
    backgroundSink.uploadVertices();
    backgroundSink.uploadIndices();
    backgroundSink.end();
    ++stats.backgroundUploads;
    bitmapSink.begin(false);
    // One quad for each listed bitmap child, matching the rectangles added in the loop.
    bitmapSink.buildIndices(int(bitmapList.size()));
    bitmapSink.uploadVertices();
    bitmapSink.uploadIndices();
    bitmapSink.end();
    layoutDirty = false;
    // Ruler quads are computed from the child rectangles and rulerList, both of which may just
    // have changed.
    rulersDirty = true;
}

void MultiOpenGLWindow::keepChildRects()
{
    keptChildRects.clear();
    for (const OpenGLChildWindow* child : childList)
        keptChildRects.push_back(child->logicalRect());
}

// Rectangles are compared index by index, so an added, removed, moved or resized child is noticed,
// and so is a reordering that changes which rectangle stands at an index.
bool MultiOpenGLWindow::childrenStandWhereKept() const
{
    if (keptChildRects.size() != childList.size())
        return false;
    for (std::size_t i = 0; i < childList.size(); ++i)
        if (childList[i]->logicalRect() != keptChildRects[i])
            return false;
    return true;
}

// Converts a top-down logical rectangle to GL's bottom-up device pixels, truncating top and height
// separately. With surface height 600, ratio 1.5, top 101 and height 201, y is 900 - 151 - 301 =
// 448. glViewportFor truncates once and gives 447 for the same rectangle, so the two are not
// interchangeable at fractional ratios.
QRect MultiOpenGLWindow::paneViewport(const QRect& placed, int surfaceHeight, double dpr)
{
    return QRect(int(placed.left() * dpr),
                 int(surfaceHeight * dpr - int(placed.top() * dpr) - int(placed.height() * dpr)),
                 int(placed.width() * dpr), int(placed.height() * dpr));
}

// Returns true when the pane was drawn whole and false when only the changeable children were
// redrawn over the kept picture. It also returns true when there is no host or no GL functions and
// nothing was drawn.
bool MultiOpenGLWindow::render(bool keepUnchanged)
{
    MultiOpenGLMdiParentWindow* window = hostWindow.data();
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    if (!window || !gl)
        return true;
    ++stats.renders;
    if (keepUnchanged && renderChanged())
    {
        lastRenderWhole = false;
        ++stats.partialRenders;
        return false;
    }
    lastRenderWhole = true;
    drawnList = childList;
    if (keepUnchanged)
    {
        // The surface was not cleared for this frame: the pane is.
        const QRect placed = session ? session->getPaneRect() : pane;
        const QRect area = glViewportFor(placed, window->height(), devicePixelRatio());
        // glClear ignores the viewport and obeys the scissor; without it the neighbouring panes'
        // kept pictures would be wiped too.
        gl->glEnable(GL_SCISSOR_TEST);
        gl->glScissor(area.x(), area.y(), area.width(), area.height());
        gl->glClear(GL_COLOR_BUFFER_BIT);
        gl->glDisable(GL_SCISSOR_TEST);
    }
    const double dpr = devicePixelRatio();
    const int surfaceHeight = window->height();
    const QRect placed = session ? session->getPaneRect() : pane;
    const QRect paneArea = paneViewport(placed, surfaceHeight, dpr);
    viewportOrigin = paneArea.topLeft();
    viewportRect = paneArea;
    gl->glViewport(paneArea.x(), paneArea.y(), paneArea.width(), paneArea.height());

    // This must come before the layout check: a fresh texture holds none of the children's
    // bitmaps, so it forces a layout pass in the same frame. An empty pane creates no texture, and
    // a later change of geometry sets the flag again.
    if (textureDirty)
    {
        const int textureWidth = int(pane.width() * dpr);
        const int textureHeight = int(pane.height() * dpr);
        if (textureWidth > 0 && textureHeight > 0)
        {
            QImage blank(textureWidth, textureHeight, QImage::Format_RGB32);
            blank.setDevicePixelRatio(dpr);
            blank.fill(Qt::transparent);
            bitmapSink.setImage(blank, false, false);
            ++stats.textureResets;
        }
        textureDirty = false;
        layoutDirty = true;
    }
    if (layoutDirty)
        relayout();

    // Drawing into a texture that the frame then shows makes the renderer
    // finish all drawing queued before it: done first, that is nothing.
    for (OpenGLChildWindow* child : glList)
    {
        const QRect viewport = glViewportFor(child->logicalRect(), surfaceHeight, dpr);
        gl->glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
        child->prepareGL();
    }
    // The prepareGL loop left the viewport on the last child, while the background and bitmap
    // quads are laid out for the whole pane.
    gl->glViewport(paneArea.x(), paneArea.y(), paneArea.width(), paneArea.height());

    // From here on the order is the stacking: backgrounds, bitmaps, GL children, rulers, each
    // covering what came before.
    if (backgroundSink.indexCount() > 0)
    {
        backgroundSink.begin(false);
        backgroundSink.draw();
        backgroundSink.end();
    }
    if (bitmapSink.indexCount() > 0)
        renderBitmaps();

    for (OpenGLChildWindow* child : glList)
    {
        const QRect viewport = glViewportFor(child->logicalRect(), surfaceHeight, dpr);
        viewportOrigin = viewport.topLeft();
        viewportRect = viewport;
        gl->glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
        child->renderGL();
    }
    renderRulers();
    // Records what renderChanged compares against next time; it belongs after the drawing, when
    // the picture really matches these rectangles.
    pictureKept = true;
    keepChildRects();
    keptPlacement = placed;
    return true;
}

// Returns false before drawing anything when the kept picture cannot be reused, so render can fall
// through to the whole pane. Otherwise it rebuilds the full stack of layers inside each changeable
// child's rectangle and leaves all other pixels alone.
bool MultiOpenGLWindow::renderChanged()
{
    // Only over a picture of this pane as it still is: anything that moves
    // or re-colours more than the children's own insides draws it whole.
    const QRect placed = session ? session->getPaneRect() : pane;
    if (!pictureKept || textureDirty || layoutDirty || rulersDirty || placed != keptPlacement
        || !childrenStandWhereKept())
        return false;
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    MultiOpenGLMdiParentWindow* window = hostWindow.data();
    const double dpr = devicePixelRatio();
    const int surfaceHeight = window->height();
    const QRect paneArea = paneViewport(placed, surfaceHeight, dpr);

    // The choice is made before uploadBitmaps asks the children to repaint, since isValid tells
    // which bitmaps are out of date. Children with painter overlays are included even when
    // unchanged: their base must be redrawn, or overlays would pile up on the last frame's.
    drawnList.clear();
    for (OpenGLChildWindow* child : childList)
    {
        auto* bitmapChild = qobject_cast<OpenGLBitmapChildWindow*>(child);
        const bool bitmapChanged = bitmapChild && bitmapChild->usesBitmap() && !bitmapChild->isValid();
        if (child->drawsWithGL() || child->wantsPaintOver() || bitmapChanged)
            drawnList.push_back(child);
    }
    for (OpenGLChildWindow* child : glList)
    {
        const QRect viewport = glViewportFor(child->logicalRect(), surfaceHeight, dpr);
        gl->glViewport(viewport.x(), viewport.y(), viewport.width(), viewport.height());
        child->prepareGL();
    }
    if (bitmapSink.indexCount() > 0)
        uploadBitmaps();

    // The sinks hold quads for the whole pane; the scissor cuts each draw down to one child's
    // rectangle, so no separate vertex data is needed per child.
    gl->glEnable(GL_SCISSOR_TEST);
    for (OpenGLChildWindow* child : drawnList)
    {
        const QRect area = glViewportFor(child->logicalRect(), surfaceHeight, dpr);
        gl->glScissor(area.x(), area.y(), area.width(), area.height());
        viewportOrigin = paneArea.topLeft();
        viewportRect = paneArea;
        gl->glViewport(paneArea.x(), paneArea.y(), paneArea.width(), paneArea.height());
        if (backgroundSink.indexCount() > 0)
        {
            backgroundSink.begin(false);
            backgroundSink.draw();
            backgroundSink.end();
        }
        auto* bitmapChild = qobject_cast<OpenGLBitmapChildWindow*>(child);
        if (bitmapChild && bitmapChild->usesBitmap() && bitmapSink.indexCount() > 0)
        {
            bitmapSink.begin(false);
            bitmapSink.setUniforms();
            bitmapSink.draw();
            bitmapSink.end();
        }
        if (child->drawsWithGL())
        {
            viewportOrigin = area.topLeft();
            viewportRect = area;
            gl->glViewport(area.x(), area.y(), area.width(), area.height());
            child->renderGL();
            // A child restores the scissor it found; this one is the next
            // child's in any case.
            gl->glEnable(GL_SCISSOR_TEST);
        }
        // Rulers are blended, so they may only go over layers redrawn in this pass; a second coat
        // on old pixels would darken or brighten the lines. The quads are reused as they are,
        // because a set rulersDirty has already ruled out this path.
        if (child->rulerOverlayAxisIndex() >= 0)
        {
            gl->glScissor(area.x(), area.y(), area.width(), area.height());
            renderRulers();
        }
    }
    // Left on, the scissor would clip whatever is drawn next to the last child's rectangle.
    gl->glDisable(GL_SCISSOR_TEST);
    gl->glViewport(paneArea.x(), paneArea.y(), paneArea.width(), paneArea.height());
    return true;
}

// Flips a top-down logical rectangle into a GL viewport: top 0 and height 100 on a surface 600
// high at ratio 2 give y = 1000 and height 200.
QRect MultiOpenGLWindow::glViewportFor(const QRect& r, int surfaceHeight, double dpr)
{
    return QRect(int(r.left() * dpr), int((surfaceHeight - r.top() - r.height()) * dpr), int(r.width() * dpr),
                 int(r.height() * dpr));
}

void MultiOpenGLWindow::renderBitmaps()
{
    uploadBitmaps();
    bitmapSink.begin(false);
    bitmapSink.setUniforms();
    bitmapSink.draw();
    bitmapSink.end();
}

// Only children whose repaintBitmap reports true are uploaded; the others keep their part of the
// texture from earlier. Nothing is drawn here, which lets renderChanged upload once and then draw
// child by child.
void MultiOpenGLWindow::uploadBitmaps()
{
    const double dpr = devicePixelRatio();
    bitmapSink.begin(false);
    for (OpenGLBitmapChildWindow* child : bitmapList)
    {
        if (!child->repaintBitmap())
            continue;
        const QImage& image = child->image();
        const QRect& device = child->deviceRect();
        const int xOffset = int(device.left() - pane.left() * dpr);
        const int yOffset = int(device.top() - pane.top() * dpr);
        // The upload is limited to what both the child's rectangle and its image cover, so it
        // neither reads past the image nor spills over the rectangle.
        const int width = std::min(device.width(), image.width());
        const int height = std::min(device.height(), image.height());
        // The upload receives a bare pointer without a row stride, so rows must be tightly packed
        // at four bytes per pixel: 301 pixels need exactly 1204 bytes.
        if (image.isNull() || width <= 0 || height <= 0 || image.bytesPerLine() != image.width() * 4)
            continue;
        // An image 120 pixels wide in a rectangle of 100 has rows of 480 bytes where the upload
        // steps by 400, which would skew the picture; the copy has matching rows. A reduced height
        // needs no copy, as fewer rows are read.
        if (width != image.width())
        {
            // A row of the upload must match a row of the image in memory.
            const QImage part = image.copy(0, 0, width, height);
            bitmapSink.uploadSubImage(xOffset, yOffset, width, height, part.constBits());
        }
        else
        {
            bitmapSink.uploadSubImage(xOffset, yOffset, width, height, image.constBits());
        }
        ++stats.bitmapUploads;
    }
    bitmapSink.end();
}

// Sets the viewport back to the whole pane, since ruler quads are in pane coordinates. It leaves
// the scissor alone, so the partial redraw can confine the lines to one child.
void MultiOpenGLWindow::renderRulers()
{
    SliderData* sliders = session ? session->getSliderData() : nullptr;
    if (!sliders || sliders->rulers.rulers.empty())
    {
        // Nothing to draw, and nothing left from before: the frame that
        // found them gone drew the pane whole.
        rulersDirty = false;
        return;
    }
    QOpenGLFunctions_3_3_Core* gl = currentCoreFunctions();
    const QRect placed = session->getPaneRect();
    const double dpr = devicePixelRatio();
    MultiOpenGLMdiParentWindow* window = hostWindow.data();
    const int surfaceHeight = window ? window->height() : 0;
    const QRect paneArea = paneViewport(placed, surfaceHeight, dpr);
    viewportOrigin = paneArea.topLeft();
    gl->glViewport(paneArea.x(), paneArea.y(), paneArea.width(), paneArea.height());
    rulerSink.begin(false);
    // The rebuild uploads vertices and indices, so it runs between the sink's begin and end.
    if (rulersDirty)
        rebuildRulers();
    if (rulerSink.indexCount() > 0)
    {
        gl->glEnable(GL_BLEND);
        gl->glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        rulerSink.draw();
        gl->glDisable(GL_BLEND);
    }
    rulerSink.end();
}

// Adds one thin quad for each ruler on each child that shows a frequency axis, in pane
// coordinates.
void MultiOpenGLWindow::rebuildRulers()
{
    ++stats.rulerRebuilds;
    rulerSink.clear();
    // Keeps the colour's low 24 bits and sets its alpha to 0x80, which is 128 of 255 or about half
    // opaque once blended.
    const int colour = (ColorTable::getColor(rulerColourIndex) & 0x00FFFFFF) | (0x80 << 24);
    const double halfWidth = CDPI::getInstance().scaleY(double(ColorTable::getLineWidth(rulerColourIndex))) * 0.5;
    std::vector<Line>& rulers = session->getSliderData()->rulers.rulers;
    const QPoint paneOrigin = pane.topLeft();
    for (OpenGLChildWindow* child : rulerList)
    {
        const QRect r = child->logicalRect().translated(-paneOrigin);
        const int axis = child->rulerOverlayAxisIndex();
        for (Line& ruler : rulers)
        {
            double pos = 0.0;
            bool vertical = true;
            // Ends the rulers of this child only; the outer loop goes on with the next one.
            if (!view || !view->frequencyAxisOffset(axis, ruler.frequency, pos, vertical))
                break;
            // The position is stored before the range checks below, so a ruler outside the visible
            // range still gets its current value, truncated to whole pixels.
            if (axis == 0 || axis == 1)
                ruler.positions[axis] = int(pos);
            // On a vertical axis the offset runs down from the child's top and the line lies
            // across its width. With top 50, offset 20.6 and half width 1, the quad reaches from
            // int(69.6) = 69 to int(71.6) = 71. Offsets exactly on either edge are still drawn.
            if (vertical)
            {
                if (pos >= 0.0 && pos <= r.height())
                    rulerSink.addQuad(r.left(), int(pos + r.top() - halfWidth), r.right(),
                                      int(pos + r.top() + halfWidth), colour);
            }
            else if (pos >= 0.0 && pos <= r.width())
            {
                rulerSink.addQuad(int(pos + r.left() - halfWidth), r.top(), int(pos + r.left() + halfWidth),
                                  r.bottom(), colour);
            }
        }
    }
    rulerSink.uploadVertices();
    // Each quad takes six indices, so 12 uploaded indices count as 2 quads.
    stats.rulerQuads = rulerSink.uploadIndices() / 6;
    rulersDirty = false;
}

/*
 * Draws a piano keyboard in two passes and turns mouse input into tones. paintBitmap renders the
 * keys at rest and records the visible note range; renderGL rebuilds the atlas when atlasValid was
 * cleared, has markNotes collect the tone lists into noteStatus and draws what overlays derives
 * from it. overlays therefore needs a finished paintBitmap for the range and a markNotes call for
 * the states. The mouse handlers only change tones and request a frame; the picture follows from
 * the tone lists.
 */
#include "keyboard/KeyboardView.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ToneDispatcher.h"
#include "gl/TexturedRectSink.h"
#include "input/CursorManager.h"
#include "keyboard/KeyboardMouse.h"

#include <QMetaObject>
#include <QMouseEvent>
#include <QOpenGLContext>
#include <QPainter>

#include <cmath>

namespace
{
ToneDispatcher* keyboardViewDispatcherOf(FileSession* session)
{
    // Runs while the base classes are still being constructed, so it touches no member. The result
    // may be null, which is why the code checks getDispatcher before using it.
    return session && session->getAppEngine() ? &session->getAppEngine()->getToneSelection() : nullptr;
}

bool isWhite(int note)
{
    const int s = note % 12;
    return s == 0 || s == 2 || s == 4 || s == 5 || s == 7 || s == 9 || s == 11;
}
} // namespace

KeyboardView::KeyboardView(FileSession* fileSession, int frequencyScaleIndex, MultiOpenGLWindow* parent, int cell)
    : OpenGLBitmapChildWindow(parent, cell),
      MidiInputSource(keyboardViewDispatcherOf(fileSession), fileSession ? fileSession->getImplementation() : nullptr),
      session(fileSession), frequencyScale(&fileSession->getFrequencyScale(frequencyScaleIndex)),
      keyImage(&frequencyConverter(), frequencyScale), sink(std::make_unique<TexturedRectSink>(false, false, false))
{
    keyImage.setOrientation(frequencyScale->isReversed() ? KeyboardImage::Vertical : KeyboardImage::Horizontal);
    installEventFilter(this);
}

KeyboardView::~KeyboardView()
{
    // GL objects die with a current context only; without one (tests,
    // shutdown after the surface went) they are abandoned with it.
    if (glInitialised && !QOpenGLContext::currentContext())
        (void)sink.release();
}

void KeyboardView::tonesChanged(ToneSelectionOwner*, int)
{
    // The queued call runs later on the view's own thread, so the calling thread touches no view
    // state; Qt drops it if the view is destroyed first.
    QMetaObject::invokeMethod(this, [this] { requestOverlayRepaint(); }, Qt::QueuedConnection);
}

void KeyboardView::requestOverlayRepaint()
{
    // Names the base version explicitly: only the overlays changed, and the bitmap of resting keys
    // still holds.
    OpenGLChildWindow::update();
}

void KeyboardView::customUIChanged()
{
    keyImage.updateColorsAndFont();
    update();
}

void KeyboardView::invalidateImages()
{
    atlasValid = false;
    update();
}

void KeyboardView::paintBitmap(QImage& bitmap)
{
    // The order matters: loadImages needs the orientation, render needs the loaded pictures, and
    // drawLabels must be done before the Up picture is copied below.
    keyImage.setOrientation(frequencyScale->isReversed() ? KeyboardImage::Vertical : KeyboardImage::Horizontal);
    keyImage.loadImages();
    const QRect& local = localRect();
    const double ratio = bitmap.devicePixelRatio() > 0 ? bitmap.devicePixelRatio() : 1.0;
    keyImage.render(local.width(), local.height(), ratio);
    keyImage.visibleNoteRange(local.width(), local.height(), firstVisibleNote, lastVisibleNote);
    keyImage.drawLabels();
    atlasValid = false;
    sink->setViewportSize(bitmap.width(), bitmap.height());
    QPainter painter(&bitmap);
    painter.setCompositionMode(QPainter::CompositionMode_Source);
    painter.drawImage(QPointF(0, 0), keyImage.viewImage(KeyboardImage::Up));
}

bool KeyboardView::markNotes()
{
    // Starts from zero each frame, so an ended tone leaves no mark and a bit toggled by
    // mousePressed gives way to what the tone lists say.
    noteStatus.fill(0);
    bool any = false;
    auto mark = [this, &any](const ToneList& tones, int bit) {
        for (const ToneEntry& tone : tones)
        {
            any = true;
            // Tones beyond the keys (any id a source may send) mark nothing.
            if (tone.noteIndex >= 0 && tone.noteIndex < noteCount)
                noteStatus[std::size_t(tone.noteIndex)] |= bit;
        }
    };
    ToneSelectionOwner* own = getOwner();
    if (own)
        mark(own->group(0), Selected);
    if (ToneDispatcher* dispatcher = getDispatcher())
    {
        // Bits are combined: a key both selected and sounding ends with 2 | 1 = 3.
        mark(dispatcher->tones(own, 0), Sounding);
        mark(dispatcher->tones(nullptr, 1), Sounding);
        mark(dispatcher->tones(nullptr, 2), Sounding);
    }
    return any;
}

std::vector<KeyboardView::Overlay> KeyboardView::overlays() const
{
    std::vector<Overlay> out;
    const int first = std::max(0, firstVisibleNote);
    // Keys run from 0 to 119, ten octaves of twelve; noteStatus is longer, and its higher entries
    // have no key to draw.
    const int last = std::min(119, lastVisibleNote);
    for (int note = first; note <= last; ++note)
    {
        const int status = noteStatus[std::size_t(note)];
        if (!status || !isWhite(note))
            continue;
        const KeyboardImage::KeyRects rects = keyImage.keyRects(note);
        // Status 1 and status 3 both take layer 0, so sounding wins over selected.
        const int layer = status == Selected ? 2 : 0;
        for (int i = 0; i < rects.count; ++i)
            out.push_back({rects.rects[i], layer});
    }
    // Black keys follow in a second pass so that their rectangles come after those of the white
    // keys they overlap.
    for (int note = first; note <= last; ++note)
    {
        const int status = noteStatus[std::size_t(note)];
        if (!status || isWhite(note))
            continue;
        const KeyboardImage::KeyRects rects = keyImage.keyRects(note);
        if (status == Selected)
        {
            out.push_back({rects.rects[0], 2});
            continue;
        }
        out.push_back({rects.rects[0], 1});
        // The pressed black key's shadow on the narrow part of its white
        // neighbour, in that neighbour's own state.
        const int neighbour = keyImage.isVertical() ? note - 1 : note + 1;
        // Horizontally the black key 61 pairs with 62, vertically with 60. A neighbour outside the
        // visible range gets no shadow.
        if (keyImage.isVertical() ? neighbour < first : neighbour > last)
            continue;
        const int neighbourStatus = noteStatus[std::size_t(neighbour)];
        QRect narrow = keyImage.keyRects(neighbour).rects[1];
        narrow.setRight(narrow.right() - 2);
        narrow.setBottom(narrow.bottom() - 2);
        out.push_back({narrow, neighbourStatus == 0 ? 1 : neighbourStatus == Selected ? 4 : 0});
    }
    return out;
}

void KeyboardView::renderGL()
{
    if (!glInitialised)
        glInitialised = sink->initializeGL();
    if (!glInitialised)
        return;
    if (!atlasValid)
    {
        const QImage atlas = keyImage.makeAtlas();
        sink->setImage(atlas, true, false);
        layerSize = keyImage.layerSize();
        sink->setFrameSize(layerSize);
        sink->setViewportSize(keyImage.viewImage(0).width(), keyImage.viewImage(0).height());
        atlasValid = true;
    }
    if (!markNotes())
        return;
    sink->begin(true);
    for (const Overlay& overlay : overlays())
        sink->addFrameRect(overlay.rect, overlay.layer, keyImage.isVertical());
    sink->buildIndicesForVertices();
    sink->uploadIndices();
    sink->uploadVertices();
    sink->setUniforms();
    // markNotes also answers true for tones that are out of view or beyond the keys; then no
    // rectangle was added and there is nothing to draw.
    if (sink->indexCount() > 0)
        sink->draw();
    sink->end();
}

bool KeyboardView::eventFilter(QObject* watched, QEvent* event)
{
    return filterKeyboardMouse(this, watched, event);
}

void KeyboardView::addTone(int note, bool notify)
{
    if (ToneDispatcher* dispatcher = getDispatcher())
        dispatcher->addTone(this, 0, ToneEntry(note, note), notify);
}

void KeyboardView::removeTone(int note, bool notify)
{
    if (ToneDispatcher* dispatcher = getDispatcher())
        dispatcher->removeTone(this, 0, ToneEntry(note, note), notify);
}

void KeyboardView::mousePressed(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mouseDown)
        return;
    // Set even when the press misses the keys, so that dragging onto a key afterwards starts its
    // tone.
    mouseDown = true;
    const int note = keyImage.noteAt(std::lround(event->localPos().x()), std::lround(event->localPos().y()), true);
    if (note >= 0)
    {
        if (event->modifiers() & Qt::ControlModifier)
        {
            // Flips the bit left by the last markNotes and sends the result as the wanted state:
            // status 1 becomes 3 and selects, 3 becomes 1 and deselects.
            noteStatus[std::size_t(note)] ^= Selected;
            const bool select = (noteStatus[std::size_t(note)] & Selected) != 0;
            if (ToneDispatcher* dispatcher = getDispatcher())
                dispatcher->selectTone(this, 0, ToneEntry(note, note), select, false);
        }
        else if (note != heldNote)
            addTone(note, true);
        heldNote = note;
    }
    requestOverlayRepaint();
}

void KeyboardView::mouseMoved(QMouseEvent* event)
{
    if (mouseDown)
    {
        const int note = keyImage.noteAt(std::lround(event->localPos().x()), std::lround(event->localPos().y()), true);
        // A point off the keys gives -1 and keeps the held note; until the release, only reaching
        // another key ends it.
        if (note >= 0 && note != heldNote)
        {
            // The old tone goes with notify false and the new one follows at once with true, so
            // one change of key asks for one notification.
            if (heldNote >= 0)
                removeTone(heldNote, false);
            heldNote = note;
            addTone(note, true);
            requestOverlayRepaint();
        }
    }
    CursorManager::setCursor(CursorManager::PointingHand);
}

void KeyboardView::mouseReleased(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mouseDown)
        return;
    mouseDown = false;
    if (heldNote >= 0)
    {
        removeTone(heldNote, true);
        heldNote = -1;
    }
    requestOverlayRepaint();
}

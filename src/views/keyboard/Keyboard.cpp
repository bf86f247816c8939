/*
 * Lays out, paints and plays a row of piano keys drawn as polygons. A change of size or axis only
 * marks the keys invalid; the next paintBitmap takes the geometry, rebuilds the list and then sets
 * the flags of the keys from the tones that are selected or sounding. The mouse handlers find the
 * key under the pointer by its hit rectangles and pass its note to the tone dispatcher. The key
 * list is indexed by note minus lowNote, and both the tone marking and heldKey rely on that.
 */
#include "keyboard/Keyboard.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/FileSessionImplementation.h"
#include "engine/ToneDispatcher.h"
#include "input/CursorManager.h"
#include "keyboard/KeyboardMouse.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QFontMetrics>
#include <QMetaObject>
#include <QMouseEvent>
#include <QPainter>

#include <cmath>

namespace
{
// Lower edge of each semitone's key in grid units, counted from its octave. White keys span four
// units and black ones two, so C covers -1 to 3, C# 2 to 4 and D 3 to 7.
constexpr int semitoneGrid[12] = {-1, 2, 3, 6, 7, 11, 14, 15, 18, 19, 22, 23};
constexpr int keyboardBackground = 50;

ToneDispatcher* keyboardDispatcherOf(FileSession* session)
{
    return session && session->getAppEngine() ? &session->getAppEngine()->getToneSelection() : nullptr;
}

QPoint roundedPosition(const QMouseEvent* event)
{
    return QPoint(int(std::lround(event->localPos().x())), int(std::lround(event->localPos().y())));
}
} // namespace

// --- one key ---

Keyboard::PianoKey::PianoKey(const FrequencyConverter& converter, const LinLogConverter& axis, bool vertical,
                             int keyNote, int keyKind, int length)
    : note(keyNote), kind(keyKind), showLabel(keyKind != BlackKey)
{
    color = ColorTable::getQColor(keyKind == BlackKey ? ColorTable::BlackKeys : ColorTable::WhiteKeys);
    label = QString::fromStdString(converter.noteName(note));
    const int b = keyGridPosition(note);
    double u[5];
    for (int k = 0; k < 5; ++k)
        u[k] = vertical ? converter.gridToPixelReversedExact(b + k, axis) : converter.gridToPixelExact(b + k, axis);
    const double L = length;
    const double c = blackKeyFraction * L;
    auto point = [vertical](double along, double across) {
        return vertical ? QPointF(across, along) : QPointF(along, across);
    };
    // Along a vertical keyboard the pixels fall as the pitch rises, so the corners can arrive in
    // reverse order; normalized() gives the rectangle positive sides again.
    auto rect = [vertical](double a0, double a1, double c0, double c1) {
        const QRectF r = vertical ? QRectF(QPointF(c0, a0), QPointF(c1, a1)) : QRectF(QPointF(a0, c0), QPointF(a1, c1));
        return r.normalized();
    };
    auto setOutline = [&](std::initializer_list<QPointF> points) {
        outlineCount = 0;
        for (const QPointF& p : points)
            outline[outlineCount++] = p;
    };
    // A black key reaches one grid unit into each white neighbour, so the cuts lie at u[1] and
    // u[3]. For D, with b = 3, C# ends at 4 = b + 1 and D# begins at 6 = b + 3. The hit rectangles
    // of a key together cover the same shape as its outline, so a point in a cut belongs to the
    // black key.
    switch (kind)
    {
    case LeftWhiteKey:
        setOutline({point(u[0], 0), point(u[0], L), point(u[4], L), point(u[4], c), point(u[3], c), point(u[3], 0)});
        hitRects[0] = rect(u[0], u[3], 0, c);
        hitRects[1] = rect(u[0], u[4], c, L);
        hitRectCount = 2;
        break;
    case MiddleWhiteKey:
        setOutline({point(u[0], L), point(u[0], c), point(u[1], c), point(u[1], 0), point(u[3], 0), point(u[3], c),
                    point(u[4], c), point(u[4], L)});
        hitRects[0] = rect(u[1], u[3], 0, c);
        hitRects[1] = rect(u[0], u[4], c, L);
        hitRectCount = 2;
        break;
    case RightWhiteKey:
        setOutline({point(u[4], 0), point(u[4], L), point(u[0], L), point(u[0], c), point(u[1], c), point(u[1], 0)});
        hitRects[0] = rect(u[0], u[1], c, L);
        hitRects[1] = rect(u[1], u[4], 0, L);
        hitRectCount = 2;
        break;
    case FullWhiteKey:
        setOutline({point(u[0], 0), point(u[0], L), point(u[4], L), point(u[4], 0)});
        hitRects[0] = rect(u[0], u[4], 0, L);
        hitRectCount = 1;
        break;
    default:
        setOutline({point(u[0], 0), point(u[0], c), point(u[2], c), point(u[2], 0)});
        hitRects[0] = rect(u[0], u[2], 0, c);
        hitRectCount = 1;
        break;
    }
    // For a white key this is the middle of its width, in the part beyond the black keys, which
    // end at c.
    labelAnchor = point(u[2], 0.8 * L);
    // draw() compares the label with this extent: a black key takes two grid units along the axis,
    // a white one four.
    const int along = int(std::fabs((kind == BlackKey ? u[2] : u[4]) - u[0]));
    width = vertical ? length : along;
    height = vertical ? along : length;
}

bool Keyboard::PianoKey::contains(const QPointF& point) const
{
    for (int i = 0; i < hitRectCount; ++i)
        if (hitRects[i].contains(point))
            return true;
    return false;
}

// A sounding key shows the playing colour even when it is selected too. The white outlines leave
// out the area of the black keys, so no fill covers another key and the order of drawing does not
// matter for it.
void Keyboard::PianoKey::draw(QPainter& painter, bool hideLabelsThatDontFit) const
{
    const QColor fill = pressed    ? ColorTable::getQColor(ColorTable::Playing)
                        : selected ? ColorTable::getQColor(ColorTable::Selected)
                                   : color;
    painter.setPen(QPen(Qt::black, 1));
    painter.setBrush(QBrush(fill));
    painter.drawPolygon(outline, outlineCount, Qt::OddEvenFill);
    if (!showLabel || labelAnchor.x() == 0.0 || labelAnchor.y() == 0.0)
        return;
    const QRect box = painter.fontMetrics().boundingRect(label);
    const int w = box.right() + 1 - box.left();
    const int h = box.bottom() + 1 - box.top();
    // At a key width of 20 a label 18 wide is still drawn, while one 19 wide is dropped if hiding
    // is on. With hiding off it is drawn even where it runs over the key's edge.
    if ((w > width - 2 || h > height - 2) && hideLabelsThatDontFit)
        return;
    painter.setPen(ColorTable::getQColor(ColorTable::KeyText));
    painter.drawText(QPointF(labelAnchor.x() - w / 2.0 + 0.5, labelAnchor.y() + h / 2.0 - 3), label);
}

// --- the keyboard ---

Keyboard::Keyboard(FileSession* fileSession, int frequencyScaleIndex, MultiOpenGLWindow* parent, int cell)
    : OpenGLBitmapChildWindow(parent, cell),
      MidiInputSource(keyboardDispatcherOf(fileSession), fileSession ? fileSession->getImplementation() : nullptr),
      session(fileSession), converter(&frequencyConverter()),
      frequencyScale(&fileSession->getFrequencyScale(frequencyScaleIndex))
{
    // The object filters its own events, so eventFilter sees them before the normal event handling
    // does.
    installEventFilter(this);
}

Keyboard::~Keyboard() = default;

bool Keyboard::isNatural(int note)
{
    const int s = ((note % 12) + 12) % 12;
    return s != 1 && s != 3 && s != 6 && s != 8 && s != 10;
}

// The octave is rounded down for negative notes too, which keeps the table index within 0 to 11.
// Note -1 gives octave -1 and index 11, thus -28 + 23 = -5; that key ends at -1, exactly where C0
// begins.
int Keyboard::keyGridPosition(int note)
{
    const int octave = note >= 0 ? note / 12 : -((11 - note) / 12);
    return 28 * octave + semitoneGrid[note - 12 * octave];
}

// The end keys are shaped as if nothing lay beyond them, and they are taken to be natural notes,
// since neither end can become BlackKey. In the range 0 to 120 the top key is a C with no black
// key on either side, hence FullWhiteKey; a D at the top would keep only its lower cut.
int Keyboard::kindOf(int note, int low, int high)
{
    const int s = ((note % 12) + 12) % 12;
    const bool eOrB = s == 4 || s == 11;
    const bool cOrF = s == 0 || s == 5;
    if (note == low)
        return eOrB ? FullWhiteKey : LeftWhiteKey;
    if (note == high)
        return cOrF ? FullWhiteKey : RightWhiteKey;
    if (!isNatural(note))
        return BlackKey;
    if (cOrF)
        return LeftWhiteKey;
    if (eOrB)
        return RightWhiteKey;
    return MiddleWhiteKey;
}

void Keyboard::setGeometry(const QRect& logical)
{
    OpenGLBitmapChildWindow::setGeometry(logical);
    keysValid = false;
}

void Keyboard::invalidateKeys()
{
    keysValid = false;
    update();
}

void Keyboard::takeGeometry()
{
    vertical = frequencyScale->isReversed() ? 1 : 0;
    const QRect& local = localRect();
    // One less than the pixel count, so that an outline drawn at the full length still falls on
    // the last pixel: a height of 100 gives 99. buildKeys uses these values and must run
    // afterwards.
    axisLength = vertical ? local.height() - 1 : local.width() - 1;
    keyLength = vertical ? local.width() - 1 : local.height() - 1;
}

// Replaces every PianoKey, so pointers to the old ones become invalid and their flags are lost
// until markTones sets them again at the next paint.
void Keyboard::buildKeys()
{
    keys.clear();
    keys.resize(std::size_t(highNote - lowNote + 1));
    for (int note = lowNote; note <= highNote; ++note)
        keys[std::size_t(note - lowNote)] = std::make_unique<PianoKey>(
            *converter, *frequencyScale, vertical != 0, note, kindOf(note, lowNote, highNote), keyLength);
}

// Builds with the orientation and key length stored by the last takeGeometry. The range lasts
// until setGeometry or invalidateKeys marks the keys invalid, as paintBitmap then goes back to 0
// to 120.
bool Keyboard::setNoteRange(int low, int high)
{
    if (high > 127 || low < 0 || low >= high || !isNatural(low) || !isNatural(high))
        return false;
    lowNote = static_cast<unsigned char>(low);
    highNote = static_cast<unsigned char>(high);
    buildKeys();
    keysValid = true;
    return true;
}

bool Keyboard::setNoteRangeForGeometry(int low, int high)
{
    takeGeometry();
    setNoteRange(low, high);
    return keysValid;
}

int Keyboard::whiteKeyCount() const
{
    int count = 0;
    for (int note = lowNote; note <= highNote; ++note)
        count += isNatural(note) ? 1 : 0;
    return count;
}

// Average pixels per grid unit, a white key being four units wide. Notes 0 to 120 hold 71
// naturals, so an axis of 1136 pixels gives 1136 / 71 / 4 = 4.
double Keyboard::whiteKeyUnit() const
{
    const int whites = whiteKeyCount();
    return whites > 0 ? axisLength / double(whites) / 4.0 : 0.0;
}

int Keyboard::keyIndexAt(const QPointF& point) const
{
    for (std::size_t i = 0; i < keys.size(); ++i)
        if (keys[i]->contains(point))
            return int(i);
    return -1;
}

void Keyboard::pressNote(int note)
{
    if (ToneDispatcher* dispatcher = getDispatcher())
        dispatcher->addTone(this, 0, ToneEntry(note, note), true);
}

void Keyboard::releaseNote(int note, bool notify)
{
    if (ToneDispatcher* dispatcher = getDispatcher())
        dispatcher->removeTone(this, 0, ToneEntry(note, note), notify);
}

// With this as the context object, Qt drops the queued call if the keyboard is destroyed before it
// runs.
void Keyboard::tonesChanged(ToneSelectionOwner*, int)
{
    // Possibly the MIDI input thread: the repaint runs on the GUI thread.
    QMetaObject::invokeMethod(this, [this] { update(); }, Qt::QueuedConnection);
}

// Works out both flags afresh for each paint, so a flag set elsewhere holds only until then. Tones
// outside the range have no key and are skipped: with lowNote 21, note 20 gives index -1.
void Keyboard::markTones()
{
    for (auto& key : keys)
        key->pressed = key->selected = false;
    const int count = int(keys.size());
    auto keyOf = [this, count](const ToneEntry& tone) -> PianoKey* {
        const int index = tone.noteIndex - lowNote;
        return index >= 0 && index < count ? keys[std::size_t(index)].get() : nullptr;
    };
    ToneSelectionOwner* own = getOwner();
    if (own)
        for (const ToneEntry& tone : own->group(0))
            if (PianoKey* key = keyOf(tone))
                key->selected = true;
    if (ToneDispatcher* dispatcher = getDispatcher())
    {
        const ToneList lists[3] = {dispatcher->tones(own, 0), dispatcher->tones(nullptr, 1),
                                   dispatcher->tones(nullptr, 2)};
        for (const ToneList& list : lists)
            for (const ToneEntry& tone : list)
                if (PianoKey* key = keyOf(tone))
                    key->pressed = true;
    }
}

void Keyboard::paintBitmap(QImage& image)
{
    if (!keysValid)
    {
        takeGeometry();
        lowNote = 0;
        highNote = 120;
        buildKeys();
        keysValid = true;
    }
    image.fill(QColor(keyboardBackground, keyboardBackground, keyboardBackground));
    QPainter painter(&image);
    QFont font;
    FontTable::getFont(FontTable::Piano).applyTo(font, 1.0);
    painter.setFont(font);
    markTones();
    const bool hide = session && session->getAppEngine() && session->getAppEngine()->getOptions().hideKeysThatDontFit != 0;
    for (const auto& key : keys)
        key->draw(painter, hide);
}

bool Keyboard::eventFilter(QObject* watched, QEvent* event)
{
    return filterKeyboardMouse(this, watched, event);
}

// A press beside the keys leaves mouseDown false, so dragging onto them afterwards plays nothing.
void Keyboard::mousePressed(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || mouseDown)
        return;
    const int index = keyIndexAt(roundedPosition(event));
    if (index < 0)
        return;
    mouseDown = true;
    heldKey = index;
    PianoKey& key = *keys[std::size_t(index)];
    if (event->modifiers() & Qt::ControlModifier)
    {
        // The flag is flipped here to hand the new state on; the repaint then reads it back from
        // group 0 of the owner.
        key.selected = !key.selected;
        if (ToneDispatcher* dispatcher = getDispatcher())
            dispatcher->selectTone(this, 0, ToneEntry(key.note, key.note), key.selected, false);
    }
    else
        pressNote(key.note);
    update();
}

// During a drag heldKey follows the pointer, and moving within the held key does not start its
// note again. Off the keys the note is released and heldKey becomes -1, but mouseDown stays set,
// so coming back onto a key plays it.
void Keyboard::mouseMoved(QMouseEvent* event)
{
    if (!mouseDown)
    {
        CursorManager::setCursor(CursorManager::PointingHand);
        return;
    }
    const int index = keyIndexAt(roundedPosition(event));
    if (index >= 0 && index != heldKey)
    {
        // After the pointer left the keys nothing is held any more.
        if (heldKey >= 0)
            releaseNote(keys.at(std::size_t(heldKey))->note, false);
        heldKey = index;
        pressNote(keys.at(std::size_t(index))->note);
        update();
    }
    else if (index < 0 && heldKey >= 0)
    {
        releaseNote(keys.at(std::size_t(heldKey))->note, true);
        heldKey = -1;
        update();
        return;
    }
    CursorManager::setCursor(CursorManager::PointingHand);
}

void Keyboard::mouseReleased(QMouseEvent* event)
{
    if (event->button() != Qt::LeftButton || !mouseDown)
        return;
    mouseDown = false;
    // If the pointer had already left the keys, mouseMoved has released the note and nothing is
    // left to do here.
    if (heldKey >= 0)
    {
        releaseNote(keys.at(std::size_t(heldKey))->note, true);
        heldKey = -1;
    }
    update();
}

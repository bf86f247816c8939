#pragma once
// The piano keyboard along a frequency axis of the analysis window, drawn as
// vector keys: one key per semitone from C0 to C10, each placed at its own
// frequencies on the axis (any mapping, linear or logarithmic), so that the
// keys line up with the view beside them. Pressing a key sounds its note in
// group 0 of the engine's ToneDispatcher, dragging moves the note from key to
// key, a Control-click selects or deselects the note in the file. Keys whose
// notes sound anywhere are filled "Playing", selected ones "Selected".
//
// Key grid: grid position g is C0 × 2^(g / 28); a white key covers four grid
// units from keyGridPosition(n), a black key two, so black keys straddle the
// boundary of their white neighbours. A horizontal keyboard has its black
// keys along the top edge, a vertical one (reversed axis, C0 at the bottom)
// along the left edge.
//
// Threads: GUI thread, except tonesChanged, which may arrive on the MIDI
// input thread and only queues a repaint to the GUI thread.
#include "engine/MidiInputSource.h"
#include "engine/CustomUIListener.h"
#include "host/OpenGLBitmapChildWindow.h"

#include <QPointF>
#include <QRectF>
#include <QString>

#include <memory>
#include <vector>

class FileSession;
class FrequencyConverter;
class LinLogConverter;
class QMouseEvent;
class QPainter;

class Keyboard : public OpenGLBitmapChildWindow, public CustomUIListener, public MidiInputSource
{
    Q_OBJECT

public:
    // The length of a black key across the axis, as a fraction of the white key's.
    static constexpr double blackKeyFraction = 0.618034;

    enum KeyKind
    {
        LeftWhiteKey,
        MiddleWhiteKey,
        RightWhiteKey,
        FullWhiteKey,
        BlackKey
    };

    class PianoKey
    {
    public:
        // u: the pixels of grid positions b … b + 4 along the axis.
        PianoKey(const FrequencyConverter& converter, const LinLogConverter& axis, bool vertical, int note, int kind,
                 int keyLength);
        virtual ~PianoKey() = default;
        virtual void draw(QPainter& painter, bool hideLabelsThatDontFit) const;

        bool contains(const QPointF& point) const;

        int note;
        int kind;
        bool pressed = false;
        bool selected = false;
        QColor color;
        bool showLabel;
        QPointF labelAnchor;
        int width = 0;
        int height = 0;
        QRectF hitRects[2];
        int hitRectCount = 0;
        QPointF outline[9];
        int outlineCount = 0;
        QString label;
    };

    Keyboard(FileSession* session, int frequencyScaleIndex, MultiOpenGLWindow* parent, int cell);
    ~Keyboard() override;

    // OpenGLChildWindow
    bool wantsPaintOver() const override { return false; }
    int rulerOverlayAxisIndex() const override { return -1; }
    void setGeometry(const QRect& logical) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    // MidiInputSource: any group; queues a repaint to the GUI thread.
    void tonesChanged(ToneSelectionOwner* owner, int group) override;
    // CustomUIListener: colours and the font are read at the next rebuild
    // and repaint.
    void customUIChanged() override {}

    // The frequency axis changed: the keys are rebuilt at the next repaint.
    void invalidateKeys();

    static bool isNatural(int note);
    static int keyGridPosition(int note);
    static int kindOf(int note, int lowNote, int highNote);

    // Stores the range and rebuilds the keys; false (nothing changed) unless
    // high ≤ 127, low < high and both are natural notes.
    bool setNoteRange(int low, int high);
    // The same after taking orientation and lengths from the axis and size.
    bool setNoteRangeForGeometry(int low, int high);
    int whiteKeyCount() const;
    double whiteKeyUnit() const;
    // First key in index order whose rectangles contain the point (edges
    // included), else -1.
    int keyIndexAt(const QPointF& point) const;
    void pressNote(int note);
    void releaseNote(int note, bool notify);

    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

    const std::vector<std::unique_ptr<PianoKey>>& getKeys() const { return keys; }
    int getHeldKey() const { return heldKey; }
    bool isMouseDown() const { return mouseDown; }
    bool isVertical() const { return vertical != 0; }
    int getLowNote() const { return lowNote; }

protected:
    void paintBitmap(QImage& image) override;

private:
    void buildKeys();
    void takeGeometry();
    void markTones();

    FileSession* session;
    const FrequencyConverter* converter;
    LinLogConverter* frequencyScale;
    int vertical = 0;
    int axisLength = 0;
    int keyLength = 0;
    unsigned char lowNote = 0;
    unsigned char highNote = 120;
    bool keysValid = false;
    std::vector<std::unique_ptr<PianoKey>> keys;
    int heldKey = -1;
    bool mouseDown = false;
};

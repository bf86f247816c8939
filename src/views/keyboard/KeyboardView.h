#pragma once
// The piano keyboard of a logarithmic frequency axis, drawn from pictures:
// KeyboardImage tiles one octave ten times from C0 to B9 and scales it so
// that the key edges of C0 and B9 fall on their frequencies. The keys at
// rest are the view's bitmap; sounding and selected keys are drawn every
// frame with OpenGL as textured rectangles cut from the tinted layers of one
// atlas, so tone changes never repaint the bitmap. Tones are played and
// selected in group 0 of the engine's ToneDispatcher as with Keyboard.
//
// Threads: GUI thread, except tonesChanged (possibly the MIDI input thread),
// which only queues a repaint of the overlays.
#include "engine/CustomUIListener.h"
#include "engine/MidiInputSource.h"
#include "host/OpenGLBitmapChildWindow.h"
#include "keyboard/KeyboardImage.h"

#include <array>
#include <memory>
#include <vector>

class FileSession;
class QMouseEvent;
class TexturedRectSink;

class KeyboardView : public OpenGLBitmapChildWindow, public CustomUIListener, public MidiInputSource
{
    Q_OBJECT

public:
    static constexpr int noteCount = 157;
    enum StatusBits
    {
        Sounding = 1,
        Selected = 2
    };
    // One overlay rectangle (image pixels) and the atlas layer it shows.
    struct Overlay
    {
        QRect rect;
        int layer;
    };

    KeyboardView(FileSession* session, int frequencyScaleIndex, MultiOpenGLWindow* parent, int cell);
    ~KeyboardView() override;

    bool drawsWithGL() const override { return true; }
    bool wantsPaintOver() const override { return false; }
    int rulerOverlayAxisIndex() const override { return -1; }
    void renderGL() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

    void tonesChanged(ToneSelectionOwner* owner, int group) override;
    void customUIChanged() override;
    // The frequency axis changed: bitmap and atlas are made again.
    void invalidateImages();

    // Marks noteStatus from the tone lists; false when no tone sounds or is
    // selected.
    bool markNotes();
    // The rectangles of this frame's sounding and selected keys.
    std::vector<Overlay> overlays() const;

    void mousePressed(QMouseEvent* event);
    void mouseMoved(QMouseEvent* event);
    void mouseReleased(QMouseEvent* event);

    KeyboardImage& getImage() { return keyImage; }
    int getHeldNote() const { return heldNote; }
    bool isMouseDown() const { return mouseDown; }
    int noteStatusOf(int note) const { return note >= 0 && note < noteCount ? noteStatus[std::size_t(note)] : 0; }
    int firstVisible() const { return firstVisibleNote; }
    int lastVisible() const { return lastVisibleNote; }
    bool isAtlasValid() const { return atlasValid; }

protected:
    void paintBitmap(QImage& bitmap) override;

private:
    void requestOverlayRepaint();
    void addTone(int note, bool notify);
    void removeTone(int note, bool notify);

    FileSession* session;
    LinLogConverter* frequencyScale;
    bool glInitialised = false;
    bool atlasValid = false;
    KeyboardImage keyImage;
    std::unique_ptr<TexturedRectSink> sink;
    int layerSize = 0;
    int heldNote = -1;
    int firstVisibleNote = 0;
    int lastVisibleNote = -1;
    std::array<int, noteCount> noteStatus{};
    bool mouseDown = false;
};

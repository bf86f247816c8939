#pragma once
// The pictures of the image keyboard: the compiled-in octave pictures (one
// octave C to B) tiled ten times from C0 to B9, scaled so that the key edges
// of C0 and B9 fall on their frequencies, cut to the view, tinted for the
// "Playing" and "Selected" overlays and composed into one atlas of five
// layers that the view draws its sounding and selected keys from.
//
// Coordinates: "along" runs with the frequency axis, "across" over the key
// length; all sizes in device pixels unless a name says logical. The along
// coordinate of a vertical keyboard counts from the bottom (C0 at the
// bottom), its black keys lie along the left edge. Strips are rebuilt only
// when the strip length or the across size changes, or after the colours or
// the orientation changed. Pixel work is plain QImage/QPainter: smooth
// scaling, grey weights 0.299/0.587/0.114, premultiplied "source over".
// GUI thread only.
#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>
#include <QString>

#include <array>

class FrequencyConverter;
class LinLogConverter;

class KeyboardImage
{
public:
    enum Orientation
    {
        Horizontal = 1,
        Vertical = 2
    };
    enum ViewImage
    {
        Up,
        BlackDownPlaying,
        WhiteDownPlaying,
        UpSelected,
        BlackDownSelected,
        WhiteDownSelected,
        ViewImageCount
    };
    static constexpr int octavePixels = 532;
    static constexpr int keyPixels = 444;
    static constexpr int octaves = 10;
    static constexpr int whiteKeys = 7 * octaves;
    static constexpr double blackKeyFraction = 0.6238738738738738;
    // Per white key C D E F G A B: start and end of its narrow part between
    // black keys as fractions of the octave, 0 meaning no cut on that side.
    static const std::array<std::array<double, 2>, 7> blackKeyCuts;
    static constexpr int whiteSemitones[7] = {0, 2, 4, 5, 7, 9, 11};

    // A key's rectangles in image pixels: for a white key the full part and
    // the narrow part between the black keys, for a black key one.
    struct KeyRects
    {
        QRect rects[2];
        int count = 0;
    };

    KeyboardImage(const FrequencyConverter* converter, const LinLogConverter* axis);

    void setOrientation(int value);
    int getOrientation() const { return orientation; }
    bool isVertical() const { return orientation == Vertical; }

    // Colours and the label font; frees the strips.
    void updateColorsAndFont();
    // The three pictures of the current orientation (once).
    bool loadImages();
    bool imagesLoaded() const { return !sources[0].isNull(); }
    // Builds the six view images for a view of width x height logical pixels.
    void render(int width, int height, double deviceRatio);
    // First and last note shown (not strict) for the view's logical size.
    void visibleNoteRange(int width, int height, int& first, int& last) const;
    void drawLabels();
    // The five layers stacked across the axis: below one another for a
    // horizontal keyboard, side by side for a vertical one; filled with the
    // background first.
    QImage makeAtlas() const;
    KeyRects keyRects(int note) const;
    // Note at a logical point, or -1 (strict) outside C0 … B9; not strict
    // clamps to the ends.
    int noteAt(double x, double y, bool strict, KeyRects* rects = nullptr) const;
    void freeStrips();

    static bool saveImage(int width, int height, const unsigned char* pixels, int stride, const QString& path);

    const QImage& viewImage(int index) const { return views[std::size_t(index)]; }
    QImage& viewImage(int index) { return views[std::size_t(index)]; }
    int stripLength() const { return stripSize[0]; }
    int getStripOffset() const { return stripOffset; }
    double getOctaveWidth() const { return octaveWidth; }
    int stripRebuilds() const { return rebuilds; }
    // Across extent of one layer.
    int layerSize() const;
    static QColor backgroundColor() { return QColor(50, 50, 50); }

private:
    int blackLength() const;
    int imageHeight() const;
    // Image rectangle of an along/across rectangle (inclusive device pixels).
    QRect toImage(int along0, int along1, int across0, int across1) const;
    void tintAll();

    int orientation = Horizontal;
    const FrequencyConverter* converter;
    const LinLogConverter* axis;
    std::array<QImage, 3> sources;
    int sourceOrientation = 0;
    std::array<QImage, 3> strips;
    QColor selectedColor;
    QColor playingColor;
    std::array<QImage, ViewImageCount> views;
    int stripSize[2] = {0, 0};
    double deviceRatio = 1.0;
    QFont labelFont;
    double octaveWidth = 0.0;
    std::array<std::array<double, 2>, 7> scaledCuts{};
    int stripOffset = 0;
    int viewLength = 0;
    int rebuilds = 0;
};

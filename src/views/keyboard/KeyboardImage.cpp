/*
 * Renders ten octaves of piano keys from bitmap pictures and answers which note lies where. The
 * pictures of one octave are tiled and scaled into strips, the strips are copied at the scroll
 * position into views the size of the window, and tinted copies of the views show selected and
 * playing keys. The usual order is setOrientation, loadImages, render, drawLabels, makeAtlas. The
 * key geometry comes from the last render, so keyRects and noteAt have no result before it or
 * after freeStrips.
 */
#include "keyboard/KeyboardImage.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "display/CDPI.h"
#include "foundation/Log.h"
#include "keyboard/Keyboard.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"

#include <QFontMetrics>
#include <QPainter>

#include <algorithm>
#include <cmath>

// Q_INIT_RESOURCE must stand outside any namespace.
static void initKeyboardResources()
{
    // Needed when the pictures are linked in from a static library, where the resource would
    // otherwise not be registered.
    Q_INIT_RESOURCE(keyboard);
}

// For each white key from C to B, as fractions of an octave: where the black key below it ends and
// where the one above it begins. 0.0 means no black key on that side, as above E or below F. In an
// octave 280 pixels wide C# runs from 0.0921 × 280 = 25.8 to 0.1692 × 280 = 47.4.
const std::array<std::array<double, 2>, 7> KeyboardImage::blackKeyCuts = {{
    {0.0, 0.09210526315789473},
    {0.16917293233082706, 0.2706766917293233},
    {0.34774436090225563, 0.0},
    {0.0, 0.5112781954887218},
    {0.5883458646616542, 0.6691729323308271},
    {0.7462406015037594, 0.825187969924812},
    {0.9022556390977443, 0.0},
}};

namespace
{
int grey(QRgb pixel)
{
    return int(0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel));
}

// Every pixel T × Y / 255, opaque.
QImage plainTint(const QImage& source, const QColor& tint)
{
    QImage out(source.size(), QImage::Format_ARGB32);
    // Labels are later painted onto tinted views in logical coordinates, which needs the same
    // ratio as the source has.
    out.setDevicePixelRatio(source.devicePixelRatio());
    for (int y = 0; y < source.height(); ++y)
    {
        // Reads four bytes per pixel, so the source must be a 32-bit image like the views; the
        // RGB888 strips would not do.
        const QRgb* in = reinterpret_cast<const QRgb*>(source.constScanLine(y));
        QRgb* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < source.width(); ++x)
        {
            const int g = grey(in[x]);
            line[x] = qRgba(tint.red() * g / 255, tint.green() * g / 255, tint.blue() * g / 255, 255);
        }
    }
    return out;
}

// Position of a white key within its octave, or -1 for a black key, which callers use as the test
// for black.
int whiteIndexOf(int semitone)
{
    for (int j = 0; j < 7; ++j)
        if (KeyboardImage::whiteSemitones[j] == semitone)
            return j;
    return -1;
}

// The order up, black down, white down is shared by sources, strips and the bases array in render;
// change them together.
constexpr const char* resourceNames[2][3] = {
    {":/images/horiz_up@2x.png", ":/images/horiz_black_down@2x.png", ":/images/horiz_white_down@2x.png"},
    {":/images/vert_up@2x.png", ":/images/vert_black_down@2x.png", ":/images/vert_white_down@2x.png"}};
} // namespace

constexpr int KeyboardImage::whiteSemitones[7];

// Both pointers are kept and used again at every render, so the objects must outlive this one.
KeyboardImage::KeyboardImage(const FrequencyConverter* frequencyConverter, const LinLogConverter* frequencyAxis)
    : converter(frequencyConverter), axis(frequencyAxis)
{
    updateColorsAndFont();
}

// The strips of the other orientation are useless, and the pictures differ as well, so loadImages
// has to run again before the next render.
void KeyboardImage::setOrientation(int value)
{
    if (value == orientation)
        return;
    orientation = value;
    freeStrips();
}

// New colours and fonts reach the views only with the next render and drawLabels.
void KeyboardImage::updateColorsAndFont()
{
    selectedColor = ColorTable::getQColor(ColorTable::Selected);
    playingColor = ColorTable::getQColor(ColorTable::Playing);
    const FontTable::Font& entry = FontTable::getFont(FontTable::Piano);
    labelFont = QFont();
    entry.applyTo(labelFont, 1.0);
    labelFont.setStyleStrategy(QFont::PreferAntialias);
    freeStrips();
}

void KeyboardImage::freeStrips()
{
    for (QImage& strip : strips)
        strip = QImage();
    // A length of zero marks the geometry as missing; keyRects, noteAt and drawLabels test for it.
    stripSize[0] = stripSize[1] = 0;
}

bool KeyboardImage::loadImages()
{
    initKeyboardResources();
    const int set = isVertical() ? 1 : 0;
    if (imagesLoaded() && sourceOrientation == orientation)
        return true;
    bool ok = true;
    for (int i = 0; i < 3; ++i)
    {
        QImage picture(QString::fromLatin1(resourceNames[set][i]));
        if (picture.isNull())
        {
            Logger::logWarning((QStringLiteral("KeyboardImage: missing picture ") + QLatin1String(resourceNames[set][i])).toStdString());
            // A plain picture of one octave's size stands in for the missing one, so that render
            // can go on; the caller learns of it from the false result.
            picture = QImage(isVertical() ? keyPixels : octavePixels, isVertical() ? octavePixels : keyPixels,
                             QImage::Format_RGB888);
            picture.fill(backgroundColor());
            ok = false;
        }
        // The "@2x" name makes Qt give the picture a device pixel ratio of 2,
        // which would paint each octave at half its length into the strip;
        // the renderer works in the pictures' own pixels.
        picture.setDevicePixelRatio(1.0);
        sources[std::size_t(i)] = picture.convertToFormat(QImage::Format_RGB888);
    }
    sourceOrientation = orientation;
    return ok;
}

int KeyboardImage::imageHeight() const
{
    return views[0].height();
}

// Distance between two layers in the image from makeAtlas, which sets them side by side for a
// vertical keyboard and one below the other for a horizontal one.
int KeyboardImage::layerSize() const
{
    return isVertical() ? views[0].width() : views[0].height();
}

int KeyboardImage::blackLength() const
{
    const int across = isVertical() ? views[0].width() : views[0].height();
    return int(std::lround(blackKeyFraction * across));
}

// Takes a logical size, but the strips, views and key geometry are in device pixels. The pictures
// must be loaded first. All octaves get the same length, so the keys line up with the axis only
// where the axis does the same.
void KeyboardImage::render(int width, int height, double ratio)
{
    deviceRatio = ratio > 0.0 ? ratio : 1.0;
    const int deviceWidth = std::max(1, int(width * deviceRatio));
    const int deviceHeight = std::max(1, int(height * deviceRatio));
    // b and c are the outer edges of notes 0 and 119, 280 grid units or ten octaves apart. b is
    // negative when the low end is scrolled out of view.
    const int b = int(converter->gridToPixel(Keyboard::keyGridPosition(0), *axis) * deviceRatio);
    const int c = int(converter->gridToPixel(Keyboard::keyGridPosition(119) + 4, *axis) * deviceRatio);
    const int length = std::max(1, c - b);
    const int across = isVertical() ? deviceWidth : deviceHeight;
    viewLength = isVertical() ? deviceHeight : deviceWidth;

    // Scrolling changes b but not the length, so the costly scaling is skipped and only the copy
    // into the views is repeated.
    if (length != stripSize[0] || across != stripSize[1] || strips[0].isNull())
    {
        ++rebuilds;
        for (int i = 0; i < 3; ++i)
        {
            const QImage& octave = sources[std::size_t(i)];
            QImage tiled(isVertical() ? keyPixels : octavePixels * octaves,
                         isVertical() ? octavePixels * octaves : keyPixels, QImage::Format_RGB888);
            tiled.fill(backgroundColor());
            QPainter p(&tiled);
            for (int o = 0; o < octaves; ++o)
            {
                if (isVertical())
                    p.drawImage(0, (octaves - 1 - o) * octavePixels, octave);
                else
                    p.drawImage(o * octavePixels, 0, octave);
            }
            p.end();
            strips[std::size_t(i)] =
                tiled.scaled(isVertical() ? across : length, isVertical() ? length : across, Qt::IgnoreAspectRatio,
                             Qt::SmoothTransformation);
        }
        stripSize[0] = length;
        stripSize[1] = across;
        octaveWidth = length / double(octaves);
        for (int j = 0; j < 7; ++j)
            for (int k = 0; k < 2; ++k)
                scaledCuts[std::size_t(j)][std::size_t(k)] = blackKeyCuts[std::size_t(j)][std::size_t(k)] * octaveWidth;
    }
    if (views[0].width() != deviceWidth || views[0].height() != deviceHeight)
        for (QImage& view : views)
        {
            view = QImage(deviceWidth, deviceHeight, QImage::Format_ARGB32);
            view.setDevicePixelRatio(deviceRatio);
        }

    // Added to a position in the view, this gives the position in the strip; keyRects and noteAt
    // convert with it.
    stripOffset = -b;
    const ViewImage bases[3] = {Up, BlackDownPlaying, WhiteDownPlaying};
    for (int i = 0; i < 3; ++i)
    {
        QImage& view = views[std::size_t(bases[i])];
        view.fill(backgroundColor());
        QPainter p(&view);
        p.resetTransform();
        // Undoes the scale that the painter takes from the view's pixel ratio, so the strip is
        // copied pixel for pixel.
        p.scale(1.0 / deviceRatio, 1.0 / deviceRatio);
        p.setCompositionMode(QPainter::CompositionMode_Source);
        if (isVertical())
            p.drawImage(0, deviceHeight - length - b, strips[std::size_t(i)]);
        else
            p.drawImage(b, 0, strips[std::size_t(i)]);
    }
    tintAll();
}

// The selected pictures must be made before the playing ones, which overwrite their own source and
// would otherwise be tinted twice. For the same reason this may run only once after render has
// filled the base views.
void KeyboardImage::tintAll()
{
    views[UpSelected] = plainTint(views[Up], selectedColor);
    views[WhiteDownSelected] = plainTint(views[WhiteDownPlaying], selectedColor);
    views[BlackDownSelected] = plainTint(views[BlackDownPlaying], selectedColor);
    views[WhiteDownPlaying] = plainTint(views[WhiteDownPlaying], playingColor);
    // The black keys of the playing picture only: T × a + white × (1 - a)
    // with a = 255 - Y as their alpha; the white keys keep their look.
    QImage& black = views[BlackDownPlaying];
    const QRect bounds = black.rect();
    for (int note = 0; note < 120; ++note)
    {
        if (whiteIndexOf(note % 12) >= 0)
            continue;
        // A key outside the view gives an empty rectangle, and the loops below do nothing.
        const QRect key = keyRects(note).rects[0].intersected(bounds);
        for (int y = key.top(); y <= key.bottom(); ++y)
        {
            QRgb* line = reinterpret_cast<QRgb*>(black.scanLine(y));
            for (int x = key.left(); x <= key.right(); ++x)
            {
                // Dark pixels get a high alpha and bright ones fade out. With Y = 55, a is 200,
                // and a tint value of 100 becomes (100 × 200 + 255 × 55) / 255 = 133.
                const int a = 255 - grey(line[x]);
                auto mix = [a](int t) { return (t * a + 255 * (255 - a)) / 255; };
                line[x] = qRgba(mix(playingColor.red()), mix(playingColor.green()), mix(playingColor.blue()), a);
            }
        }
    }
}

// Turns half-open ranges into a QRect, whose corners are inclusive. On a vertical keyboard the
// position along the keys counts from the bottom: with a height of 100, 10 to 20 becomes rows 80
// to 89.
QRect KeyboardImage::toImage(int along0, int along1, int across0, int across1) const
{
    if (along1 < along0)
        std::swap(along0, along1);
    if (isVertical())
    {
        const int h = imageHeight();
        return QRect(QPoint(across0, h - along1), QPoint(across1 - 1, h - 1 - along0));
    }
    return QRect(QPoint(along0, across0), QPoint(along1 - 1, across1 - 1));
}

// Rectangles in device pixels of the view, not clipped to it. A white key has two, first the
// full-width part beyond the black keys, then the narrow part between them; a black key has one.
KeyboardImage::KeyRects KeyboardImage::keyRects(int note) const
{
    KeyRects out;
    if (note < 0 || note >= 120 || stripSize[0] <= 0)
        return out;
    const double w = stripSize[0] / double(whiteKeys);
    const int octave = note / 12;
    const int semitone = note % 12;
    const int across = isVertical() ? views[0].width() : views[0].height();
    const int black = blackLength();
    const double t = octave * octaveWidth - stripOffset;
    const int j = whiteIndexOf(semitone);
    if (j >= 0)
    {
        const int e = 7 * octave + j;
        // Both edges are rounded from the same formula, so one key ends exactly where the next
        // begins, with no gap or overlap.
        const int fullStart = int(std::lround(e * w)) - stripOffset;
        const int fullEnd = int(std::lround((e + 1) * w)) - stripOffset;
        out.rects[0] = toImage(fullStart, fullEnd, black, across);
        const double cut0 = scaledCuts[std::size_t(j)][0];
        const double cut1 = scaledCuts[std::size_t(j)][1];
        const int narrowStart = cut0 != 0.0 ? int(std::lround(t + cut0)) : fullStart;
        const int narrowEnd = cut1 != 0.0 ? int(std::lround(t + cut1)) : fullEnd;
        out.rects[1] = toImage(narrowStart, narrowEnd, 0, black);
        out.count = 2;
        return out;
    }
    // A black key lies between the white keys lower and lower + 1: it starts at the upper cut of
    // the first and ends at the lower cut of the second. The half pixels widen it to cover partly
    // filled columns. With an octave of 280 and t = 0, C# gives 25 to 48, thus columns 25 to 47.
    const int lower = whiteIndexOf(semitone - 1);
    const int along0 = int(std::lround(t + scaledCuts[std::size_t(lower)][1] - 0.5));
    const int along1 = int(std::lround(t + scaledCuts[std::size_t(lower + 1)][0] + 0.5));
    out.rects[0] = toImage(along0, along1, 0, black);
    out.count = 1;
    return out;
}

// Takes logical coordinates, finds the white key slot and then corrects to a black neighbour if
// the point lies past a cut. With an octave of 280 and no offset, a white key is 40 wide: 30 falls
// in C but past 25.8, and 45 falls in D but before 47.4, so both give C#.
int KeyboardImage::noteAt(double x, double y, bool strict, KeyRects* rects) const
{
    if (stripSize[0] <= 0)
        return -1;
    const double along = isVertical() ? imageHeight() - y * deviceRatio : x * deviceRatio;
    const double across = isVertical() ? x * deviceRatio : y * deviceRatio;
    const double w = stripSize[0] / double(whiteKeys);
    int slot = int(std::floor((along + stripOffset) / w));
    if (slot < 0 || slot >= whiteKeys)
    {
        if (strict)
            return -1;
        // Points outside go to the first or last white key. The outer sides of C and B have no
        // cut, so the correction below cannot leave 0 to 119.
        slot = std::clamp(slot, 0, whiteKeys - 1);
    }
    const int octave = slot / 7;
    const int j = slot % 7;
    int note = 12 * octave + whiteSemitones[j];
    if (across < blackLength())
    {
        const double t = octave * octaveWidth - stripOffset;
        const double cut0 = scaledCuts[std::size_t(j)][0];
        const double cut1 = scaledCuts[std::size_t(j)][1];
        if (cut0 != 0.0 && along < t + cut0)
            note -= 1;
        else if (cut1 != 0.0 && along > t + cut1)
            note += 1;
    }
    if (rects)
        *rects = keyRects(note);
    return note;
}

// Probes along the edge where the black keys are, so a black key at the border counts too. Both
// ends are -1 while there are no strips.
void KeyboardImage::visibleNoteRange(int width, int height, int& first, int& last) const
{
    if (isVertical())
    {
        first = noteAt(0, height, false);
        last = noteAt(0, 0, false);
    }
    else
    {
        first = noteAt(0, 0, false);
        last = noteAt(width, 0, false);
    }
}

// Call it after render, which repaints the views and wipes the text; coming after the tinting, the
// text keeps its own colour. The painters work in logical units, hence the divisions by
// deviceRatio.
void KeyboardImage::drawLabels()
{
    if (stripSize[0] <= 0 || views[0].isNull())
        return;
    const double w = stripSize[0] / deviceRatio / double(whiteKeys);
    const QFontMetrics metrics(labelFont);
    const QString probe = QStringLiteral("G0");
    // Either all white keys get a label or none does. With w = 20.6 a horizontal keyboard accepts
    // a probe up to 20 wide, a vertical one a font height up to 19.
    if (isVertical() ? metrics.height() >= std::floor(w) : metrics.horizontalAdvance(probe) > std::floor(w))
        return;
    const double offset = stripOffset / deviceRatio;
    const double logicalWidth = views[0].width() / deviceRatio;
    const double logicalHeight = views[0].height() / deviceRatio;
    const double blackLogical = blackLength() / deviceRatio;
    const QColor ink = ColorTable::getQColor(ColorTable::KeyText);
    const CDPI& dpi = CDPI::getInstance();
    for (ViewImage target : {Up, WhiteDownPlaying, UpSelected, WhiteDownSelected})
    {
        QPainter p(&views[std::size_t(target)]);
        p.setRenderHint(QPainter::TextAntialiasing, true);
        p.setFont(labelFont);
        p.setPen(ink);
        for (int o = 0; o < octaves; ++o)
            for (int j = 0; j < 7; ++j)
            {
                const QString name = QString::fromStdString(converter->noteName(12 * o + whiteSemitones[j]));
                const int textWidth = metrics.horizontalAdvance(name);
                const double centre = (7 * o + j + 0.5) * w - offset;
                if (isVertical())
                {
                    const int m = dpi.scaleX(6);
                    // Aligned to the right edge with a margin, but never starting under the black
                    // keys.
                    const double x = std::max(blackLogical, logicalWidth - textWidth - m);
                    // The text box is centred on the key, counted from the bottom. With a height
                    // of 500, centre 100, font height 16 and ascent 12 the baseline is 12 + 500 -
                    // 108 = 404.
                    const int baseline = int(metrics.ascent() + logicalHeight
                                             - std::round(centre + metrics.height() / 2.0));
                    p.drawText(QPointF(x, baseline), name);
                }
                else
                {
                    const int m = dpi.scaleY(6);
                    const double x = std::round(centre - textWidth / 2.0);
                    const int baseline = int(metrics.ascent() + logicalHeight - metrics.height() - m);
                    p.drawText(QPointF(x, baseline), name);
                }
            }
    }
}

QImage KeyboardImage::makeAtlas() const
{
    const int w = views[0].width();
    const int h = views[0].height();
    QImage atlas(isVertical() ? 5 * w : w, isVertical() ? h : 5 * h, QImage::Format_ARGB32_Premultiplied);
    // Layer 1 has partly transparent black keys: what lies under them is
    // the background, never uninitialised memory.
    atlas.fill(backgroundColor());
    // The position in this list is the layer's place in the atlas: at a view height of 80, layer 3
    // of a horizontal keyboard starts at row 240. The untinted Up picture is not included.
    const ViewImage layers[5] = {WhiteDownPlaying, BlackDownPlaying, UpSelected, WhiteDownSelected,
                                 BlackDownSelected};
    QPainter p(&atlas);
    p.setCompositionMode(QPainter::CompositionMode_SourceOver);
    for (int i = 0; i < 5; ++i)
    {
        QImage layer = views[std::size_t(layers[i])];
        // With a ratio of 2 the layer would be drawn at half its size. Only this copy changes; the
        // view keeps its ratio.
        layer.setDevicePixelRatio(1.0);
        p.drawImage(isVertical() ? i * w : 0, isVertical() ? 0 : i * h,
                    layer.convertToFormat(QImage::Format_ARGB32_Premultiplied));
    }
    p.end();
    return atlas.convertToFormat(QImage::Format_RGB32);
}

bool KeyboardImage::saveImage(int width, int height, const unsigned char* pixels, int stride, const QString& path)
{
    // The QImage uses the caller's buffer without copying it, so the pixels must stay valid until
    // the call returns. stride is in bytes per row, with three bytes to a pixel.
    const QImage image(pixels, width, height, stride, QImage::Format_RGB888);
    if (image.isNull() || !image.save(path, "PNG"))
    {
        Logger::logWarning((QStringLiteral("KeyboardImage::saveImage(): Unable to create image: ") + path).toStdString());
        return false;
    }
    return true;
}

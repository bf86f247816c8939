// The main window's icon strips: square tiles of 32 x 32 pixels side by
// side, in the tile order the window's actions and toolbar controls use.
// Plain QPainter geometry in a few colours, so the output is the same on
// every machine with the same Qt.
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

namespace
{
// Paints small square tiles with QPainter and joins them into one-row PNG strips. A tile is a
// function drawing in a 32-unit square whose origin is already at its own corner, and its place in
// a vector is its index in the strip. strip() paints a vector into a new image for write() to
// save, while completeOptionsStrip() loads a PNG that another generator wrote, keeps the tiles
// listed as theirs and saves over it. writeMainWindowIcons() builds the vectors and runs both
// routes, so the strips in the options folder must exist first. Inserting a tile shifts the index
// of those after it.
constexpr int edge = 32;
using Tile = std::function<void(QPainter&)>;

const QColor ink(60, 64, 72);
const QColor blue(52, 120, 200);
const QColor green(70, 160, 70);
const QColor red(205, 60, 55);
const QColor amber(230, 160, 40);
// Opaque, so a shape filled with it hides what was drawn beneath; the order of drawing inside a
// tile matters wherever it is used.
const QColor paper(250, 250, 246);

// Round caps reach half the pen width past a line's end points, so coordinates need that margin
// inside the tile: a line ending at 27 with a width of 2.4 reaches 28.2 along its own direction.
QPen pen(const QColor& colour, double width = 2.2)
{
    return QPen(colour, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

// The outline runs clockwise from the top left, and the step from (19, 4) to (25, 10) cuts the top
// right corner. Closing the path gives a proper join at (8, 4) instead of two loose line ends.
void page(QPainter& p)
{
    p.setPen(pen(ink, 1.6));
    p.setBrush(paper);
    QPainterPath sheet;
    sheet.moveTo(8, 4);
    sheet.lineTo(19, 4);
    sheet.lineTo(25, 10);
    sheet.lineTo(25, 28);
    sheet.lineTo(8, 28);
    sheet.closeSubpath();
    p.drawPath(sheet);
}

// The sign picks what stands in the lens: above zero a plus, below zero a minus, zero nothing. On
// return the painter still has the blue pen and the paper brush, which a caller that draws on may
// rely on or must replace.
void magnifier(QPainter& p, int sign)
{
    p.setPen(pen(ink, 2.4));
    p.setBrush(paper);
    p.drawEllipse(QRectF(5, 5, 16, 16));
    p.drawLine(QPointF(19, 19), QPointF(27, 27));
    p.setPen(pen(blue, 2.2));
    if (sign != 0)
        p.drawLine(QPointF(9, 13), QPointF(17, 13));
    // A plus is the minus with a second stroke across it, so a positive sign passes both tests: 1
    // draws both strokes through the centre (13, 13), -1 just the level one.
    if (sign > 0)
        p.drawLine(QPointF(13, 9), QPointF(13, 17));
}

// Fills a 6 x 6 grid of 4-unit cells from 4 to 28. The flag swaps the roles of i and j, which
// transposes the cell pattern, so both orientations show the same picture turned over its
// diagonal.
void spectrogram(QPainter& p, bool vertical)
{
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 6; ++i)
        for (int j = 0; j < 6; ++j) {
            // A fixed formula in place of random numbers keeps the output repeatable. For i = 2
            // and j = 3 it gives (74 + 159) % 200 = 33 and the colour (36, 41, 106). The largest
            // possible value, 199, gives (119, 96, 189), so no channel leaves 0 to 255.
            const int value = (i * 37 + j * 53) % 200;
            p.setBrush(QColor(20 + value / 2, 30 + value / 3, 90 + value / 2));
            const QRectF cell = vertical ? QRectF(4 + j * 4, 4 + i * 4, 4, 4) : QRectF(4 + i * 4, 4 + j * 4, 4, 4);
            p.drawRect(cell);
        }
    // The line comes after the cells, which are opaque and would cover it.
    p.setPen(pen(amber, 2.0));
    if (vertical)
        p.drawLine(QPointF(4, 20), QPointF(28, 12));
    else
        p.drawLine(QPointF(12, 4), QPointF(20, 28));
}

// Samples one curve at 25 points and maps it to the tile in one of two ways, so that both
// orientations share the formula.
void spectrum(QPainter& p, bool vertical)
{
    QPainterPath curve;
    for (int x = 0; x <= 24; ++x) {
        // Two bell shapes are taken off a base line at 24, since y grows downwards. At x = 7 the
        // tall one gives about 24 - 18 = 6, at x = 17 the low one gives 24 - 9 = 15; each has
        // almost faded out at the other's centre.
        const double y = 24 - 18 * std::exp(-std::pow((x - 7) / 3.0, 2)) - 9 * std::exp(-std::pow((x - 17) / 3.0, 2));
        // The tall peak (x = 7, y = 6) lands at (26, 11) when vertical, pointing right, and at
        // (11, 8) when horizontal, pointing up.
        const QPointF point = vertical ? QPointF(32 - y, 4 + x) : QPointF(4 + x, y + 2);
        // A new path starts at (0, 0), so without the moveTo the curve would trail a line from the
        // tile's corner.
        if (x == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    p.setPen(pen(blue, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

// Eight rays from inner to outer radius around a disc (a gear, a sun).
void raysAround(QPainter& p, const QColor& colour, double width, double inner, double outer, const QColor& fill,
                double discRadius = 8)
{
    // This pen also outlines the disc below, so rays and rim share one colour and width.
    p.setPen(pen(colour, width));
    for (int i = 0; i < 8; ++i) {
        // Steps of 45 degrees, starting to the right. With inner 8 and outer 12, ray 0 runs from
        // (24, 16) to (28, 16).
        const double a = i * M_PI / 4;
        p.drawLine(QPointF(16 + inner * std::cos(a), 16 + inner * std::sin(a)),
                   QPointF(16 + outer * std::cos(a), 16 + outer * std::sin(a)));
    }
    // The disc is painted last and covers the inner ends of the rays, whose round caps reach
    // inside the rim when inner equals discRadius.
    p.setBrush(fill);
    p.drawEllipse(QRectF(16 - discRadius, 16 - discRadius, 2 * discRadius, 2 * discRadius));
}

// The upright side stands at x from 8 to 24 and the tip lies 10 * direction away at mid height.
// The sign thus sets where it points and the size how long it is: x = 22 with -1 puts the tip at
// 12, x = 10 with 1.3 at 23. The outline is switched off, so the next stroke in the same tile
// needs its own pen.
void triangle(QPainter& p, double x, double direction, const QColor& colour)
{
    QPolygonF shape;
    shape << QPointF(x, 8) << QPointF(x + 10 * direction, 16) << QPointF(x, 24);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPolygon(shape);
}

// fillRect() takes its colour directly and leaves the painter's pen and brush alone, so it can
// stand before or after triangle() in a tile.
void bar(QPainter& p, double x) { p.fillRect(QRectF(x, 8, 3, 16), ink); }

void marker(QPainter& p, const QColor& colour)
{
    p.setPen(pen(ink, 1.5));
    p.setBrush(colour);
    QPolygonF flag;
    flag << QPointF(9, 5) << QPointF(24, 10) << QPointF(9, 15);
    p.drawPolygon(flag);
    // The pole uses the flag's pen and comes second, so it runs unbroken over the flag's left edge
    // and on down to 28.
    p.drawLine(QPointF(9, 5), QPointF(9, 28));
}

void sliderLines(QPainter& p, int count, bool dashed)
{
    QPen line = pen(blue, 2.0);
    if (dashed)
        line.setStyle(Qt::DashLine);
    p.setPen(line);
    for (int i = 0; i < count; ++i) {
        // Spreads the lines evenly from 27 up to 7: a count of 3 gives 27, 17 and 7, a count of 4
        // gives 27, 20.3, 13.7 and 7. The lower bound of 1 keeps a single line from dividing by
        // zero and leaves it at 27.
        const double y = 27 - i * (20.0 / std::max(1, count - 1));
        p.drawLine(QPointF(5, y), QPointF(27, y));
    }
}

// The size is in pixels, not points, so the screen's resolution doesn't change how much of the
// tile the text takes. The text is centred on the whole tile, whatever its length.
void letter(QPainter& p, const QString& text, const QColor& colour, int size = 15)
{
    QFont font;
    font.setPixelSize(size);
    font.setBold(true);
    p.setFont(font);
    p.setPen(colour);
    p.drawText(QRectF(0, 0, edge, edge), Qt::AlignCenter, text);
}

void axis(QPainter& p, bool logarithmic)
{
    p.setPen(pen(ink, 1.8));
    p.drawLine(QPointF(6, 26), QPointF(28, 26));
    for (int i = 0; i < 5; ++i) {
        // Both forms put five ticks from 6 to 28. The linear ones are 5.5 apart: 6, 11.5, 17,
        // 22.5, 28. For the logarithmic ones 1 + i * 2.25 runs from 1 to 10, so log10 runs from 0
        // to 1 and the ticks crowd to the right: 6, 17.3, 22.3, 25.6, 28.
        const double x = logarithmic ? 6 + 22 * std::log10(1 + i * 2.25) : 6 + i * 5.5;
        p.drawLine(QPointF(x, 20), QPointF(x, 26));
    }
}

// Needs at least one tile, because an image of zero width is a null image that can't be painted
// on.
QImage strip(const std::vector<Tile>& tiles)
{
    QImage image(edge * int(tiles.size()), edge, QImage::Format_ARGB32_Premultiplied);
    // A new QImage holds undefined pixels, so the background has to be cleared before painting.
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // Tiles leave pens, brushes, fonts and even a shifted origin behind. The save and restore
        // pair undoes these along with the translation and clip, so a tile starts from the same
        // state wherever it stands.
        p.save();
        p.translate(double(i) * edge, 0);
        // Set after the translation, so the square is this tile's own: tile 3 may paint from x =
        // 96 up to 128 and can't spill into its neighbours.
        p.setClipRect(0, 0, edge, edge);
        tiles[i](p);
        p.restore();
    }
    return image;
}

// Adds the main window's tiles to a strip the options sheet's images drew
// first (their drawn tiles stay), widened to `tiles` tiles when shorter, and
// scaled to its tile edge.
bool completeOptionsStrip(const QString& path, const std::vector<Tile>& tiles, const std::vector<int>& theirs)
{
    QImage existing;
    if (!existing.load(path, "PNG")) {
        std::fprintf(stderr, "cannot read %s\n", qPrintable(path));
        return false;
    }
    // Pixel for pixel: an "@2x" name would otherwise halve it when drawn.
    existing.setDevicePixelRatio(1.0);
    // The strip is one row of square tiles, so its height is the tile edge; nothing else in the
    // file tells it. The strips from optionsicons.cpp give 42.
    const int tileEdge = existing.height();
    // The width follows from the number of tiles passed, not from the loaded image, so the vector
    // must reach at least as far as the last tile to be kept.
    QImage strip(tileEdge * int(tiles.size()), tileEdge, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The loaded pixels go in first, at their own size, and the tiles are painted over them. The
    // background under a tile isn't cleared, so an empty drawing function leaves what was loaded
    // there.
    p.drawImage(0, 0, existing);
    for (size_t i = 0; i < tiles.size(); ++i) {
        // A linear search is enough for these short lists. The numbers count from 0, as in the
        // vector.
        if (std::find(theirs.begin(), theirs.end(), int(i)) != theirs.end())
            continue;
        p.save();
        p.translate(double(i) * tileEdge, 0);
        p.setClipRect(0, 0, edge, edge);
        p.scale(double(tileEdge) / edge, double(tileEdge) / edge);
        tiles[i](p);
        p.restore();
    }
    // Painting is finished before the image is saved.
    p.end();
    if (!strip.save(path, "PNG"))
        return false;
    std::printf("completed %s\n", qPrintable(path));
    return true;
}

// Reports the outcome and hands it back, so the caller can go on with the other strips and still
// return a failure at the end.
bool write(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}
} // namespace

// The strips the options sheet shares (main frame, menu images, calibration,
// sliders, scale) are completed in optionsFolder, after writeOptionsIcons and
// writeViewIcons; the toolbars load the sliders and scale strips from there.
bool writeMainWindowIcons(const QString& folder, const QString& optionsFolder)
{
    // Creates missing parent folders too. Just the output folder is made here, since the options
    // folder must already hold the strips to be completed.
    QDir().mkpath(folder);
    const QDir out(folder);
    // Makes the tiling tiles from two flags. The returned function copies both, because it is
    // called after this lambda has returned. With off set, the frame stays undivided and
    // horizontal has no effect.
    auto tiling = [](bool horizontal, bool off) {
        return [=](QPainter& p) {
            p.setPen(pen(ink, 1.6));
            p.setBrush(paper);
            p.drawRect(QRectF(4, 6, 24, 20));
            if (!off) {
                if (horizontal)
                    p.drawLine(QPointF(4, 16), QPointF(28, 16));
                else
                    p.drawLine(QPointF(16, 6), QPointF(16, 26));
            }
        };
    };
    const std::vector<Tile> mainframe = {
        [](QPainter& p) { spectrogram(p, true); },
        [](QPainter& p) { spectrum(p, true); },
        [](QPainter& p) { raysAround(p, ink, 3.0, 8, 12, paper); },
        [](QPainter& p) { magnifier(p, 1); },
        [](QPainter& p) { magnifier(p, -1); },
        [](QPainter& p) {
            p.fillRect(QRectF(8, 8, 10, 10), QColor(52, 120, 200, 90));
            magnifier(p, 0);
        },
        [](QPainter& p) {
            magnifier(p, 0);
            p.setPen(pen(blue, 1.8));
            // The brush is still the paper left by magnifier(), so the inside of the frame matches
            // the lens.
            p.drawRect(QRectF(9, 9, 8, 8));
        },
        tiling(true, false),
        tiling(false, false),
        tiling(false, true),
        [](QPainter& p) {
            page(p);
            letter(p, "+", blue, 16);
        },
        [](QPainter&) {}, // the options sheet's padlock
        [](QPainter& p) { letter(p, "?", ink); },
        [](QPainter& p) { letter(p, "?", ink); },
        [](QPainter& p) { spectrogram(p, false); },
        [](QPainter& p) { spectrum(p, false); },
    };
    const std::vector<Tile> edit = {
        [](QPainter& p) { page(p); },
        [](QPainter& p) {
            p.setPen(pen(ink, 1.6));
            p.setBrush(amber);
            p.drawRect(QRectF(4, 10, 24, 16));
            p.drawRect(QRectF(4, 7, 10, 4));
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 1.6));
            p.setBrush(blue);
            p.drawRoundedRect(QRectF(5, 5, 22, 22), 2, 2);
            p.fillRect(QRectF(10, 6, 12, 8), paper);
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 2.0));
            p.setBrush(Qt::NoBrush);
            p.drawEllipse(QRectF(5, 20, 7, 7));
            p.drawEllipse(QRectF(20, 20, 7, 7));
            p.drawLine(QPointF(10, 21), QPointF(22, 5));
            p.drawLine(QPointF(22, 21), QPointF(10, 5));
        },
        [](QPainter& p) {
            page(p);
            // Moves the second sheet up and left, where its paper fill covers most of the first
            // and leaves an edge at the right and bottom. The shift lasts until strip() restores
            // the painter.
            p.translate(-3, -2);
            page(p);
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 1.6));
            p.setBrush(amber);
            p.drawRoundedRect(QRectF(6, 6, 20, 22), 2, 2);
            p.setBrush(paper);
            p.drawRect(QRectF(10, 11, 12, 14));
        },
        [](QPainter& p) {
            p.setPen(pen(red, 3.0));
            p.drawLine(QPointF(8, 8), QPointF(24, 24));
            p.drawLine(QPointF(24, 8), QPointF(8, 24));
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 2.6));
            p.setBrush(Qt::NoBrush);
            // drawArc() counts in sixteenths of a degree, anticlockwise from the right. Starting
            // at -90 and sweeping 180 gives the right half, from the bottom (17, 24) to the top;
            // the line then carries the bottom end on to the left.
            p.drawArc(QRectF(8, 8, 18, 16), -90 * 16, 180 * 16);
            p.drawLine(QPointF(17, 24), QPointF(10, 24));
            triangle(p, 12, -1, ink);
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 2.6));
            p.setBrush(Qt::NoBrush);
            // The mirror of the tile before: from 90 degrees the sweep of 180 covers the left half
            // and ends at the bottom (15, 24), where the line goes on to the right.
            p.drawArc(QRectF(6, 8, 18, 16), 90 * 16, 180 * 16);
            p.drawLine(QPointF(15, 24), QPointF(22, 24));
            triangle(p, 20, 1, ink);
        },
    };
    const std::vector<Tile> markers = {
        [](QPainter& p) { marker(p, amber); },
        [](QPainter& p) { marker(p, green); },
        [](QPainter& p) { marker(p, red); },
        [](QPainter& p) {
            marker(p, amber);
            p.setPen(pen(red, 2.6));
            p.drawLine(QPointF(16, 18), QPointF(27, 29));
            p.drawLine(QPointF(27, 18), QPointF(16, 29));
        },
        [](QPainter& p) {
            triangle(p, 20, -1, ink);
            bar(p, 6);
        },
        [](QPainter& p) {
            triangle(p, 12, 1, ink);
            bar(p, 23);
        },
        // Add and edit: the marker with a pencil over its foot.
        [](QPainter& p) {
            marker(p, amber);
            QPolygonF pencil;
            pencil << QPointF(26, 15) << QPointF(29, 18) << QPointF(19, 28) << QPointF(15, 29) << QPointF(16, 25);
            p.setPen(pen(ink, 1.4));
            p.setBrush(blue);
            p.drawPolygon(pencil);
            // Parts the tip at (15, 29) from the shaft, joining the two corners on either side of
            // it.
            p.drawLine(QPointF(16, 25), QPointF(19, 28));
        },
    };
    const std::vector<Tile> markerTypes = {
        [](QPainter& p) { p.fillRect(QRectF(6, 10, 20, 12), amber); },
        [](QPainter& p) { p.fillRect(QRectF(14, 4, 4, 24), amber); },
        [](QPainter& p) { letter(p, "A", amber); },
    };
    // Ten empty tiles fix the strip's length, and the indices set below are the tile positions. An
    // empty function draws nothing, so the loaded pixels stay as they are.
    std::vector<Tile> menuImages(10, [](QPainter&) {});
    menuImages[6] = [](QPainter& p) {
        p.setPen(pen(ink, 1.4));
        for (int i = 0; i < 5; ++i)
            p.drawLine(QPointF(4, 8 + i * 4), QPointF(28, 8 + i * 4));
    };
    menuImages[8] = [](QPainter& p) {
        p.setPen(pen(ink, 2.0));
        p.drawLine(QPointF(8, 26), QPointF(24, 6));
        p.setBrush(amber);
        p.drawEllipse(QRectF(5, 22, 6, 6));
    };
    menuImages[9] = [](QPainter& p) {
        p.setPen(pen(green, 2.6));
        p.setBrush(Qt::NoBrush);
        // Starts at 30 degrees and sweeps 300, which leaves a gap of 60 degrees facing right.
        p.drawArc(QRectF(6, 8, 20, 16), 30 * 16, 300 * 16);
    };
    const std::vector<Tile> transport = {
        [](QPainter& p) {
            bar(p, 6);
            triangle(p, 22, -1, ink);
        },
        [](QPainter& p) { triangle(p, 10, 1.3, green); },
        [](QPainter& p) { p.fillRect(QRectF(9, 9, 14, 14), ink); },
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(red);
            p.drawEllipse(QRectF(8, 8, 16, 16));
        },
        [](QPainter& p) {
            triangle(p, 10, 1, ink);
            bar(p, 23);
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 1.6));
            p.setBrush(paper);
            p.drawRect(QRectF(4, 9, 16, 14));
            triangle(p, 20, 0.8, ink);
        },
    };
    // The order must match the tile numbers passed with this vector to completeOptionsStrip()
    // below: a listed index is skipped, yet its entry has to stay to keep the later ones in place.
    const std::vector<Tile> sliders = {
        [](QPainter& p) {
            sliderLines(p, 3, false);
            triangle(p, 12, 1, green);
        },
        [](QPainter& p) {
            sliderLines(p, 3, false);
            p.fillRect(QRectF(11, 11, 10, 10), ink);
        },
        [](QPainter& p) {
            sliderLines(p, 4, false);
            p.setPen(pen(red, 2.0));
            p.drawLine(QPointF(16, 4), QPointF(16, 28));
        },
        [](QPainter& p) { sliderLines(p, 4, false); },
        [](QPainter& p) { letter(p, "C", blue); },
        [](QPainter& p) { letter(p, "Hz", blue, 12); },
        [](QPainter& p) { letter(p, "#", blue, 18); },
        [](QPainter& p) { sliderLines(p, 4, true); },
        [](QPainter& p) {
            p.setPen(pen(ink, 1.4));
            for (int i = 0; i < 6; ++i)
                p.drawLine(QPointF(6 + i * 4, 6), QPointF(6 + i * 4, 26));
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 1.4));
            for (int i = 0; i < 6; ++i)
                p.drawLine(QPointF(6 + i * 4, 6), QPointF(6 + i * 4, 26));
            p.setBrush(amber);
            p.drawEllipse(QRectF(12, 12, 8, 8));
        },
    };
    const std::vector<Tile> scale = {
        [](QPainter& p) { axis(p, false); },
        [](QPainter& p) { axis(p, true); },
        [](QPainter& p) {
            p.setPen(pen(ink, 2.2));
            p.drawLine(QPointF(10, 4), QPointF(10, 28));
            triangle(p, 14, 1, blue);
        },
        [](QPainter& p) {
            p.setPen(pen(ink, 2.2));
            p.drawLine(QPointF(4, 24), QPointF(28, 24));
            spectrum(p, false);
        },
    };
    const std::vector<Tile> vowelChart = {
        [](QPainter& p) { triangle(p, 10, 1.3, green); },
        [](QPainter& p) { p.fillRect(QRectF(9, 9, 14, 14), ink); },
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            p.setBrush(red);
            p.drawEllipse(QRectF(8, 8, 16, 16));
        },
        [](QPainter& p) { letter(p, "+", green, 22); },
        [](QPainter& p) { letter(p, "-", red, 22); },
        [](QPainter&) {},
        [](QPainter&) {},
        [](QPainter& p) {
            axis(p, true);
            p.setPen(pen(red, 2.6));
            p.drawLine(QPointF(10, 4), QPointF(22, 16));
            p.drawLine(QPointF(22, 4), QPointF(10, 16));
        },
        [](QPainter& p) {
            p.setPen(Qt::NoPen);
            for (int i = 0; i < 4; ++i)
                for (int j = 0; j < 4; ++j) {
                    // With i and j up to 3 the channels stay in range: the last cell is (190, 200,
                    // 110). Cells are 5 wide at steps of 6, which leaves gaps of one unit.
                    p.setBrush(QColor(40 + i * 50, 80 + j * 40, 200 - i * 30));
                    p.drawRect(QRectF(4 + i * 6, 4 + j * 6, 5, 5));
                }
        },
    };
    // Tiles 1 and 2 (brightness, contrast) are the options sheet's.
    const std::vector<Tile> calibration = {
        [](QPainter& p) { letter(p, "dB", ink, 12); },
        [](QPainter&) {},
        [](QPainter&) {},
    };
    const std::vector<Tile> microphone = {
        [](QPainter& p) {
            p.setPen(pen(ink, 1.8));
            p.setBrush(QColor(150, 155, 165));
            p.drawRoundedRect(QRectF(11, 3, 10, 17), 5, 5);
            p.setBrush(Qt::NoBrush);
            // Starts at the left and sweeps anticlockwise through the bottom, giving the lower
            // half of the ellipse. Its lowest point is (16, 25), where the stem begins.
            p.drawArc(QRectF(7, 9, 18, 16), 180 * 16, 180 * 16);
            p.drawLine(QPointF(16, 25), QPointF(16, 29));
            p.drawLine(QPointF(11, 29), QPointF(21, 29));
        },
    };

    const QDir options(optionsFolder);
    bool ok = completeOptionsStrip(options.filePath("hiresMainframe@2x.png"), mainframe, {11});
    // The call stands before "&& ok" so that it still runs after an earlier failure; the other way
    // round, one bad strip would stop the rest from being written.
    ok = completeOptionsStrip(options.filePath("hiresMenuImages@2x.png"), menuImages, {1}) && ok;
    ok = completeOptionsStrip(options.filePath("hiresCalibration@2x.png"), calibration, {1, 2}) && ok;
    ok = write(strip(edit), out.filePath("hiresEdit@2x.png")) && ok;
    ok = write(strip(markers), out.filePath("hiresMarkersWide@2x.png")) && ok;
    ok = write(strip(markerTypes), out.filePath("hiresMarkerTypeFilter@2x.png")) && ok;
    ok = write(strip(transport), out.filePath("hiresTransportVideo@2x.png")) && ok;
    // One picture per name for the toolbars and the options pages: the pages'
    // tiles stay, the others come from the toolbar drawings.
    ok = completeOptionsStrip(options.filePath("hiresSliders@2x.png"), sliders, {2, 4, 5, 7, 8}) && ok;
    ok = completeOptionsStrip(options.filePath("hiresScale@2x.png"), scale, {2, 3}) && ok;
    ok = write(strip(vowelChart), out.filePath("hiresTransportVowelChart@2x.png")) && ok;
    ok = write(strip(microphone), out.filePath("microphone@2x.png")) && ok;
    return ok;
}

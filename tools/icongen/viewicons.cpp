// The analyzer view and scale pages' images, written into the folder given
// (the tiles are 42 x 42, drawn on a 32-unit grid):
//   (drawMainframeViewTiles) tiles 0, 1, 14 and 15 of the options images'
//                          hiresMainframe@2x.png: the long-term view
//                          (spectrogram) and the short-term view (spectrum)
//                          with a vertical frequency axis (0, 1) and with a
//                          horizontal one (14, 15)
//   hiresScale@2x.png      strip of four tiles; tile 2 a vertical frequency
//                          axis, tile 3 a horizontal one
//   hiresSliders@2x.png    strip of nine tiles (mainwindowicons.cpp adds the
//                          toolbar tiles 0, 1, 3, 6 and 9); tile 2 sliders pinned to the
//                          screen, 4 a note name, 5 a frequency label, 7 a
//                          transparent slider, 8 note-frequency lines
//   spectrum_*@2x.png      the five spectrum styles, 64 x 64
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>

namespace
{
// Paints the analyzer view's tiles and the spectrum style pictures. drawTile() moves and scales
// the painter, so the tile drawings use plain 32-unit coordinates. drawMainframeViewTiles() paints
// into a strip that its caller owns and saves, while writeViewIcons() makes its own strips and
// files. Tiles left transparent in the scale and slider strips are filled later by
// writeMainWindowIcons(), which must therefore run after writeViewIcons().
constexpr int tile = 42;
const QColor ink(70, 75, 85);
const QColor accent(60, 130, 200);

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

void drawTile(QImage& strip, int n, const std::function<void(QPainter&)>& draw)
{
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, true);
    // The move comes before the scaling, so it counts in real pixels: tile 14 starts at 588. The
    // other way round, the offset would grow by 42 / 32 as well.
    p.translate(n * tile, 0);
    p.scale(tile / 32.0, tile / 32.0);
    draw(p);
}

// A frame with the frequency axis drawn as an arrow, vertical or horizontal.
void axisArrow(QPainter& p, bool vertical)
{
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    if (vertical) {
        p.drawLine(QPointF(8, 27), QPointF(8, 5));
        p.drawPolyline(QPolygonF({QPointF(4.5, 9), QPointF(8, 5), QPointF(11.5, 9)}));
    } else {
        p.drawLine(QPointF(5, 24), QPointF(27, 24));
        p.drawPolyline(QPolygonF({QPointF(23, 20.5), QPointF(27, 24), QPointF(23, 27.5)}));
    }
}

void spectrogramTile(QPainter& p, bool vertical)
{
    // Time-frequency stripes with a pitch line across them.
    p.setPen(Qt::NoPen);
    // Five stripes of 4.4 fill 5 to 27. The last colour is (210, 160, 80), so the channels stay in
    // range.
    for (int i = 0; i < 5; ++i) {
        p.setBrush(QColor(90 + i * 30, 60 + i * 25, 160 - i * 20));
        if (vertical)
            p.drawRect(QRectF(4, 5 + i * 4.4, 24, 4.4));
        else
            p.drawRect(QRectF(5 + i * 4.4, 4, 4.4, 24));
    }
    // White and drawn last, so the curve shows on every stripe.
    p.setPen(QPen(Qt::white, 2.0, Qt::SolidLine, Qt::RoundCap));
    QPainterPath pitch;
    if (vertical) {
        pitch.moveTo(5, 18);
        pitch.cubicTo(12, 10, 18, 22, 27, 12);
    } else {
        pitch.moveTo(14, 27);
        pitch.cubicTo(22, 20, 10, 14, 20, 5);
    }
    p.drawPath(pitch);
}

void spectrumTile(QPainter& p, bool vertical)
{
    p.setPen(QPen(accent, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    QPolygonF line;
    const double peaks[] = {2, 14, 5, 11, 3, 8, 2, 5, 1};
    for (int i = 0; i < 9; ++i) {
        const double along = 5 + i * 2.75;
        const double level = 4 + peaks[i] * 1.5;
        // Turns one list of peaks into either orientation. The second point has along = 7.75 and
        // level = 25: vertical gives (25, 24.25), so the list runs from the bottom up, and
        // horizontal gives (7.75, 3), running left to right.
        line << (vertical ? QPointF(level, 32 - along) : QPointF(along, 28 - level));
    }
    p.drawPolyline(line);
    p.setPen(QPen(ink, 1.6));
    if (vertical)
        p.drawLine(QPointF(4, 4), QPointF(4, 28));
    else
        p.drawLine(QPointF(4, 28), QPointF(28, 28));
}

void pinnedSliders(QPainter& p)
{
    p.setPen(QPen(accent, 2.0));
    for (double y : {8.0, 14.0, 20.0, 26.0})
        p.drawLine(QPointF(6, y), QPointF(26, y));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The pin is painted over the lines: the head covers part of the first one and the shaft ends
    // on the second, at 14.
    p.drawEllipse(QRectF(12, 1.5, 8, 8));
    p.drawRect(QRectF(15, 8, 2, 6));
}

void textTile(QPainter& p, const QString& text)
{
    QFont font;
    // Scaled with the tile, so 14 units come out at about 18 pixels.
    font.setPixelSize(14);
    font.setBold(true);
    p.setFont(font);
    p.setPen(ink);
    p.drawText(QRectF(0, 0, 32, 32), Qt::AlignCenter, text);
}

void transparentSlider(QPainter& p)
{
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 60, 160));
    p.drawRect(QRectF(4, 4, 24, 24));
    // An alpha of 120 lets a little over half of the violet show through. The bar is two units
    // longer than the square at both ends, where it lies on the transparent background.
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawRoundedRect(QRectF(10, 2, 12, 28), 3, 3);
}

void noteLines(QPainter& p)
{
    p.setPen(QPen(ink, 1.4));
    for (int i = 0; i < 6; ++i)
        p.drawLine(QPointF(4, 5 + i * 4.4), QPointF(28, 5 + i * 4.4));
    p.setPen(QPen(accent, 2.4));
    // Repeats the fourth line, 5 + 3 * 4.4 = 18.2, with a wider pen that covers the thin one; a
    // change to the spacing above must be made here too.
    p.drawLine(QPointF(4, 18.2), QPointF(28, 18.2));
}

// The spectrum style icons: outline and/or fill, monochrome or coloured.
QImage spectrumStyle(bool outline, int fill)
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QPainterPath curve;
    // The closed shape starts and ends on the base line at 58, with nine points between them at x
    // = 4 to 60 in steps of 7. A fill of 1 is grey, 2 a gradient, and another value leaves it
    // unfilled.
    curve.moveTo(4, 58);
    const double levels[] = {40, 12, 30, 18, 36, 26, 44, 34, 50};
    for (int i = 0; i < 9; ++i)
        curve.lineTo(4 + i * 7, levels[i]);
    curve.lineTo(60, 58);
    curve.closeSubpath();
    if (fill == 1) {
        p.fillPath(curve, QColor(150, 160, 175));
    } else if (fill == 2) {
        // The gradient is tied to the image's height, not to a peak: red at 10, yellow halfway at
        // 34 and blue at 58, so lower peaks stay nearer to yellow.
        QLinearGradient gradient(0, 10, 0, 58);
        gradient.setColorAt(0, QColor(230, 70, 60));
        gradient.setColorAt(0.5, QColor(240, 200, 60));
        gradient.setColorAt(1, QColor(60, 110, 210));
        p.fillPath(curve, gradient);
    }
    if (outline) {
        QPainterPath top;
        // A separate open path keeps the stroke off the base line and the sides. Its start repeats
        // levels[0], and the loop therefore begins at 1.
        top.moveTo(4, 40);
        for (int i = 1; i < 9; ++i)
            top.lineTo(4 + i * 7, levels[i]);
        p.strokePath(top, QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    }
    return image;
}
} // namespace

// The image must be 42 pixels high and at least sixteen tiles wide, or the last two drawings would
// fall outside it.
void drawMainframeViewTiles(QImage& mainframe)
{
    drawTile(mainframe, 0, [](QPainter& p) { spectrogramTile(p, true); });
    drawTile(mainframe, 1, [](QPainter& p) { spectrumTile(p, true); });
    drawTile(mainframe, 14, [](QPainter& p) { spectrogramTile(p, false); });
    drawTile(mainframe, 15, [](QPainter& p) { spectrumTile(p, false); });
}

bool writeViewIcons(const QString& folder)
{
    const QDir out(folder);
    QDir().mkpath(folder);
    auto strip = [](int tiles) {
        QImage image(tile * tiles, tile, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        return image;
    };
    bool ok = true;

    // Tiles 0 and 1 stay transparent here.
    QImage scale = strip(4);
    drawTile(scale, 2, [](QPainter& p) { axisArrow(p, true); });
    drawTile(scale, 3, [](QPainter& p) { axisArrow(p, false); });
    ok = save(scale, out.filePath("hiresScale@2x.png")) && ok;

    QImage sliders = strip(9);
    drawTile(sliders, 2, pinnedSliders);
    drawTile(sliders, 4, [](QPainter& p) { textTile(p, QStringLiteral("A4")); });
    drawTile(sliders, 5, [](QPainter& p) { textTile(p, QStringLiteral("Hz")); });
    drawTile(sliders, 7, transparentSlider);
    drawTile(sliders, 8, noteLines);
    ok = save(sliders, out.filePath("hiresSliders@2x.png")) && ok;

    // The name becomes the file name, so the program that loads the pictures depends on it; the
    // fill numbers are those spectrumStyle() tests.
    const struct
    {
        const char* name;
        bool outline;
        int fill;
    } styles[] = {
        {"spectrum_outline_no_fill", true, 0},
        {"spectrum_monochrome_fill", false, 1},
        {"spectrum_outline_and_monochrome_fill", true, 1},
        {"spectrum_fill_no_outline", false, 2},
        {"spectrum_outline_and_fill", true, 2},
    };
    for (const auto& style : styles)
        ok = save(spectrumStyle(style.outline, style.fill), out.filePath(QStringLiteral("%1@2x.png").arg(QLatin1String(style.name)))) && ok;
    return ok;
}

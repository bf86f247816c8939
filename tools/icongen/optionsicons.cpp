// The options sheet's images, written into the folder given:
//   hiresMenuImages@2x.png  strip of ten 42 x 42 tiles (used at 21 x 21);
//                           tile 1 is the help button's question mark in a
//                           light circle; the main window's icon strips
//                           (mainwindowicons.cpp) fill the others
//   hiresMainframe@2x.png   strip of twelve 42 x 42 tiles; tile 11 is the
//                           padlock of "Lock Selection"; mainwindowicons.cpp
//                           fills the others and widens it to sixteen
//   hiresCalibration@2x.png strip of three 42 x 42 tiles; tile 1 is the sun
//                           of "Brightness:", tile 2 the half-dark disc of
//                           "Contrast:" (tile 0 comes from mainwindowicons.cpp)
//   icohd_<page>_512@2x.png and icohd_<page>_512_h@2x.png: the page icons of
//                           the sheet's list, 512 x 512, light grey and the
//                           white highlighted form
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

#include <cmath>
#include <cstdio>
#include <functional>
#include <vector>

// Paints the options sheet's images and saves them as PNG files. Small drawings work on a 32-unit
// grid, scale themselves to the 42-pixel tile and are placed in a transparent strip by drawInto();
// page icons are drawn at full size by functions that take their colour as an argument.
// writeOptionsIcons() has viewicons.cpp add its tiles to the main frame strip through the function
// declared here, before that strip is saved. Tiles without a drawing stay transparent for
// writeMainWindowIcons(), which loads these files and so has to run afterwards.
void drawMainframeViewTiles(QImage& mainframe); // viewicons.cpp

namespace
{
constexpr int stripTile = 42;
constexpr int pageIcon = 512;

bool write(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// The strip is tiles * 42 pixels wide, 420 for ten. It is cleared at once, because a new QImage
// has undefined contents and the tiles not drawn must be transparent.
QImage emptyStrip(int tiles)
{
    QImage strip(stripTile * tiles, stripTile, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    return strip;
}

void questionMark(QPainter& p)
{
    const double s = stripTile / 32.0;
    // drawInto() just moves the origin, so the drawing scales itself. The factor 42 / 32 = 1.3125
    // applies to pen widths as well: 1.2 becomes about 1.6 pixels.
    p.scale(s, s);
    p.setPen(QPen(QColor(150, 155, 165), 1.2));
    p.setBrush(QColor(236, 238, 242));
    p.drawEllipse(QRectF(1.5, 1.5, 29, 29));
    QPainterPath hook;
    hook.moveTo(11.5, 12);
    // The first curve bows over the top from (11.5, 12) to (20.5, 12), the second swings back to
    // the middle. Its last control point lies straight above (16, 19.5), so the stroke ends
    // pointing down at the dot.
    hook.cubicTo(11.5, 6.5, 20.5, 6.5, 20.5, 12);
    hook.cubicTo(20.5, 15.5, 16, 15.5, 16, 19.5);
    p.strokePath(hook, QPen(QColor(70, 75, 85), 3.0, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 75, 85));
    p.drawEllipse(QRectF(14.3, 22, 3.4, 3.4));
}

void padlock(QPainter& p)
{
    const double s = stripTile / 32.0;
    p.scale(s, s);
    const QColor ink(70, 75, 85);
    p.setPen(QPen(ink, 3.0, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    QPainterPath shackle;
    shackle.moveTo(10, 15);
    shackle.lineTo(10, 10);
    // Path arcs take whole degrees, unlike drawArc() and drawPie(). From 180 the negative sweep
    // goes clockwise over the top, from (10, 10) to (22, 10), and so joins the two straight sides.
    shackle.arcTo(QRectF(10, 4, 12, 12), 180, -180);
    shackle.lineTo(22, 15);
    p.drawPath(shackle);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    // The body starts at 14 and the shackle ends at 15, so painting the body second hides the
    // round line ends.
    p.drawRoundedRect(QRectF(6, 14, 20, 15), 2.5, 2.5);
    // The keyhole is painted in a light colour, not cut out, so it looks the same on a dark
    // background.
    p.setBrush(QColor(236, 238, 242));
    p.drawEllipse(QRectF(14, 18.5, 4, 4));
    p.drawRect(QRectF(15.2, 21, 1.6, 4.5));
}

void sun(QPainter& p)
{
    const double s = stripTile / 32.0;
    p.scale(s, s);
    const QColor ink(70, 75, 85);
    p.setPen(QPen(ink, 2.4, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double angle = i * M_PI / 4.0;
        // Rays run from 9.5 to 14 units from the centre. The disc's radius is 6.5, so a gap
        // remains even with the round caps of 1.2, and the outer caps end at 15.2, inside the
        // tile's half width of 16.
        p.drawLine(QPointF(16 + 9.5 * std::cos(angle), 16 + 9.5 * std::sin(angle)),
                   QPointF(16 + 14 * std::cos(angle), 16 + 14 * std::sin(angle)));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 190, 60));
    p.drawEllipse(QRectF(9.5, 9.5, 13, 13));
}

void contrastDisc(QPainter& p)
{
    const double s = stripTile / 32.0;
    p.scale(s, s);
    const QColor ink(70, 75, 85);
    const QRectF disc(3, 3, 26, 26);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 250, 250));
    p.drawEllipse(disc);
    p.setBrush(ink);
    // Angles are sixteenths of a degree, anticlockwise from the right: from the top through 180
    // degrees is the left half, which turns dark. The outline follows last, so it covers the rims
    // of both halves evenly.
    p.drawPie(disc, 90 * 16, 180 * 16);
    p.setPen(QPen(ink, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
}

// There is no clip here, so a drawing must keep within its own 42 pixels or it would mark the next
// tile; tile 11 starts at x = 462. The painter ends when the function returns, which frees the
// image for the next painter, as an image takes one at a time.
void drawInto(QImage& strip, int tile, const std::function<void(QPainter&)>& draw)
{
    QPainter p(&strip);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.translate(tile * stripTile, 0);
    draw(p);
}

// Page icons: plain geometry on a 512 grid, in one ink colour.
using IconDrawing = std::function<void(QPainter&, const QColor&)>;

// Sets both pen and brush, as fill() does, so a drawing can switch between outlines and solid
// shapes without carrying over the other's setting.
void stroke(QPainter& p, const QColor& ink, double width)
{
    p.setPen(QPen(ink, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
}

void fill(QPainter& p, const QColor& ink)
{
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
}

// Pairs the middle part of a file name with its drawing. The list is built on the first call and
// lives until the program ends, so the reference stays valid. The colour is left to the caller,
// which lets one drawing serve both the normal and the highlighted file.
const std::vector<std::pair<const char*, IconDrawing>>& pageIcons()
{
    static const std::vector<std::pair<const char*, IconDrawing>> icons = {
        {"record_opt", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 36);
             p.drawEllipse(QRectF(56, 56, 400, 400));
             fill(p, ink);
             p.drawEllipse(QRectF(156, 156, 200, 200));
         }},
        {"playback_opt", [](QPainter& p, const QColor& ink) {
             fill(p, ink);
             p.drawPolygon(QPolygonF({QPointF(136, 76), QPointF(436, 256), QPointF(136, 436)}));
         }},
        {"analyzer_opt", [](QPainter& p, const QColor& ink) {
             fill(p, ink);
             const int heights[] = {180, 320, 400, 260, 140};
             for (int i = 0; i < 5; ++i)
                 p.drawRoundedRect(QRectF(66 + i * 80, 456 - heights[i], 60, heights[i]), 12, 12);
         }},
        {"analyzer_view", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 28);
             p.drawRoundedRect(QRectF(46, 86, 420, 340), 30, 30);
             QPainterPath wave;
             wave.moveTo(86, 256);
             for (int x = 86; x <= 426; x += 4)
                 wave.lineTo(x, 256 - 90 * std::sin((x - 86) / 340.0 * 4 * M_PI));
             p.drawPath(wave);
         }},
        {"colorscheme", [](QPainter& p, const QColor& ink) {
             fill(p, ink);
             for (int i = 0; i < 4; ++i) {
                 QColor c = ink;
                 // Opacity rises from 0.35 for the first bar to 1 for the last, so one ink colour
                 // gives four shades.
                 c.setAlphaF(0.35 + 0.65 * i / 3.0);
                 p.setBrush(c);
                 p.drawRoundedRect(QRectF(56 + i * 104, 96, 88, 320), 16, 16);
             }
         }},
        {"scale", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 30);
             p.drawLine(QPointF(156, 56), QPointF(156, 456));
             for (int i = 0; i < 6; ++i) {
                 const double y = 76 + i * 72;
                 // Even marks are long and odd ones short, at steps of 72 from 76 to 436.
                 p.drawLine(QPointF(156, y), QPointF(i % 2 ? 296 : 396, y));
             }
         }},
        {"notes", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 26);
             const int knobs[] = {300, 160, 360, 220};
             for (int i = 0; i < 4; ++i) {
                 const double x = 106 + i * 100;
                 p.drawLine(QPointF(x, 66), QPointF(x, 446));
             }
             fill(p, ink);
             for (int i = 0; i < 4; ++i)
                 p.drawRoundedRect(QRectF(66 + i * 100, knobs[i] - 26, 80, 52), 14, 14);
         }},
        {"ambitus", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 30);
             p.drawLine(QPointF(256, 86), QPointF(256, 426));
             p.drawLine(QPointF(166, 86), QPointF(346, 86));
             p.drawLine(QPointF(166, 426), QPointF(346, 426));
             fill(p, ink);
             p.drawEllipse(QRectF(206, 150, 100, 76));
             p.drawEllipse(QRectF(206, 290, 100, 76));
         }},
        {"navigation", [](QPainter& p, const QColor& ink) {
             fill(p, ink);
             p.drawPolygon(QPolygonF({QPointF(146, 56), QPointF(386, 296), QPointF(276, 300), QPointF(346, 446),
                                      QPointF(290, 470), QPointF(222, 324), QPointF(146, 396)}));
         }},
        {"keyboard", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 24);
             p.drawRoundedRect(QRectF(36, 126, 440, 260), 30, 30);
             fill(p, ink);
             for (int row = 0; row < 3; ++row)
                 for (int i = 0; i < 6; ++i)
                     p.drawRoundedRect(QRectF(76 + i * 62, 166 + row * 62, 42, 42), 8, 8);
         }},
        {"fonts", [](QPainter& p, const QColor& ink) {
             stroke(p, ink, 40);
             p.drawPolyline(QPolygonF({QPointF(96, 446), QPointF(256, 66), QPointF(416, 446)}));
             p.drawLine(QPointF(156, 316), QPointF(356, 316));
         }},
        {"advanced_settings", [](QPainter& p, const QColor& ink) {
             fill(p, ink);
             for (int i = 0; i < 8; ++i) {
                 // Without save and restore the moves and turns would add up from tooth to tooth.
                 // The tooth is drawn above the origin and turned about the icon's centre.
                 p.save();
                 p.translate(256, 256);
                 p.rotate(i * 45);
                 p.drawRoundedRect(QRectF(-36, -206, 72, 100), 12, 12);
                 p.restore();
             }
             stroke(p, ink, 70);
             // The thick pen makes a ring from radius 80 to 150. The teeth start at 106, so their
             // roots merge with it.
             p.drawEllipse(QRectF(141, 141, 230, 230));
         }},
    };
    return icons;
}

// Draws one page icon on a transparent square. Its 512 units are also its pixels, so no scaling is
// needed.
QImage pageImage(const IconDrawing& draw, const QColor& ink)
{
    QImage image(pageIcon, pageIcon, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p, ink);
    return image;
}
} // namespace

bool writeOptionsIcons(const QString& folder)
{
    const QDir out(folder);
    QDir().mkpath(folder);
    QImage menu = emptyStrip(10);
    drawInto(menu, 1, questionMark);
    bool ok = write(menu, out.filePath("hiresMenuImages@2x.png"));
    // Sixteen tiles are needed because the view tiles below go up to index 15, which ends at 16 *
    // 42 = 672 pixels.
    QImage mainframe = emptyStrip(16);
    drawInto(mainframe, 11, padlock);
    // Paints straight into this image, so it has to come before the write.
    drawMainframeViewTiles(mainframe);
    ok = write(mainframe, out.filePath("hiresMainframe@2x.png")) && ok;
    QImage calibration = emptyStrip(3);
    drawInto(calibration, 1, sun);
    drawInto(calibration, 2, contrastDisc);
    ok = write(calibration, out.filePath("hiresCalibration@2x.png")) && ok;
    for (const auto& icon : pageIcons()) {
        const QString stem = QStringLiteral("icohd_%1_512").arg(QString::fromLatin1(icon.first));
        // Written before "&& ok" is looked at, so a failure doesn't stop the icons that follow.
        ok = write(pageImage(icon.second, QColor(203, 208, 217)), out.filePath(stem + "@2x.png")) && ok;
        ok = write(pageImage(icon.second, Qt::white), out.filePath(stem + "_h@2x.png")) && ok;
    }
    return ok;
}

// Draws the icons of the shared widgets and writes them into the folder
// given as the only argument:
//   widget-icons.png  strip of square tiles, 32 x 32 each (used at 16 x 16
//                     logical pixels): 0 help, 1 information, 2 thumb up,
//                     3 thumb down, 4 custom colour
//   help-round.png    the round help button's icon, 32 x 32
//   custom-color.png  the custom-colour menu icon, 32 x 32
//   frameH.bmp        the analysis window's grip for horizontal strips, 26 x 7
//   frameV.bmp        the same turned for vertical strips, 7 x 26
// the options sheet's images into the sibling folder "options"
// (optionsicons.cpp), the dialogs' pictures into "dialogs"
// (dialogpictures.cpp), the main window's icon strips into "mainwindow"
// (mainwindowicons.cpp) and the image keyboard's octave pictures into
// "keyboard" (keyboardimages.cpp).
// Every drawing is plain QPainter geometry, so the output is the same on
// every machine with the same Qt. Exit code 1 when a file cannot be written.
#include <QFont>
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QDir>

#include <cstdio>
#include <functional>
#include <vector>

bool writeOptionsIcons(const QString& folder); // optionsicons.cpp
bool writeViewIcons(const QString& folder);    // viewicons.cpp
bool writeMainWindowIcons(const QString& folder, const QString& optionsFolder); // mainwindowicons.cpp
bool writeDialogPictures(const QString& folder, const QString& optionsFolder); // dialogpictures.cpp
bool writeKeyboardImages(const QString& folder); // keyboardimages.cpp

namespace
{
constexpr int tile = 32;

void roundBadge(QPainter& p, const QColor& fill, const QString& glyphPath)
{
    p.setPen(QPen(fill.darker(140), 1.5));
    p.setBrush(fill);
    p.drawEllipse(QRectF(1.5, 1.5, tile - 3, tile - 3));
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    if (glyphPath == "?") {
        QPainterPath hook;
        hook.moveTo(11, 12);
        hook.cubicTo(11, 6, 21, 6, 21, 12);
        hook.cubicTo(21, 16, 16, 16, 16, 20);
        QPen pen(Qt::white, 3.4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
        p.strokePath(hook, pen);
        p.drawEllipse(QRectF(14.2, 22.5, 3.6, 3.6));
    } else {
        p.drawEllipse(QRectF(14.2, 7, 3.6, 3.6));
        p.drawRoundedRect(QRectF(14.3, 13, 3.4, 12), 1.2, 1.2);
    }
}

void thumb(QPainter& p, bool up)
{
    p.save();
    if (!up) {
        p.translate(tile, tile);
        p.rotate(180);
    }
    const QColor fill = up ? QColor(70, 160, 70) : QColor(200, 70, 60);
    p.setPen(QPen(fill.darker(150), 1.5, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(fill);
    p.drawRoundedRect(QRectF(4, 14, 6, 14), 1.5, 1.5);
    QPainterPath hand;
    hand.moveTo(12, 15);
    hand.lineTo(17, 5);
    hand.cubicTo(20, 4, 21, 7, 20, 10);
    hand.lineTo(19, 13);
    hand.lineTo(26, 13);
    hand.cubicTo(29, 13, 29, 17, 27, 18);
    hand.cubicTo(29, 20, 27, 23, 26, 23);
    hand.cubicTo(27, 26, 25, 28, 23, 28);
    hand.lineTo(12, 28);
    hand.closeSubpath();
    p.drawPath(hand);
    p.restore();
}

void colourWheel(QPainter& p)
{
    const QRectF box(2, 2, tile - 4, tile - 4);
    for (int i = 0; i < 12; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(i * 30, 220, 240));
        p.drawPie(box, i * 30 * 16, 30 * 16);
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QRectF(11, 11, 10, 10));
    p.setPen(QPen(QColor(90, 90, 90), 1.2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(box);
}

// The transcription tool's cursor, 32 x 32 with its hot spot at (0, 0): a
// pencil whose tip is the top-left pixel, dark with a light rim so that it
// shows on the spectrogram's dark and light colours alike.
QImage transcribeCursor()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    p.rotate(45.0);
    // Along the pencil's axis from the tip at (0, 0).
    const QPolygonF tip({QPointF(0.5, 0), QPointF(9, -3.5), QPointF(9, 3.5)});
    const QRectF body(9, -3.5, 24, 7);
    p.setPen(QPen(Qt::white, 2.2));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(tip);
    p.drawRect(body);
    p.setPen(QPen(QColor(30, 30, 30), 1.0));
    p.setBrush(QColor(235, 200, 140));
    p.drawPolygon(tip);
    p.setBrush(QColor(40, 80, 160));
    p.drawRect(body);
    p.setBrush(QColor(30, 30, 30));
    p.drawPolygon(QPolygonF({QPointF(0.5, 0), QPointF(3.5, -1.2), QPointF(3.5, 1.2)}));
    return image;
}

// The dock widgets' "dock again" title-bar button, 32 x 32 (shown at 16 on
// high-density screens): a window frame with a filled panel docked at its
// left edge and an arrow pointing into it.
QImage dockButton()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(70, 70, 70);
    p.setPen(QPen(ink, 2.0));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(3, 5, 26, 22), 2.5, 2.5);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawRect(QRectF(4, 6, 8, 20));
    p.setPen(QPen(ink, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(25, 16), QPointF(16, 16));
    p.setBrush(Qt::NoBrush);
    p.drawPolyline(QPolygonF({QPointF(19.5, 12.5), QPointF(16, 16), QPointF(19.5, 19.5)}));
    return image;
}

QImage drawTile(const std::function<void(QPainter&)>& draw)
{
    QImage image(tile, tile, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    draw(p);
    return image;
}

// Three raised dots on the grip strip's face colour, the marks a splitter
// shows where it can be grabbed.
QImage grip(bool horizontal)
{
    const int w = horizontal ? 26 : 7;
    const int h = horizontal ? 7 : 26;
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(QColor(212, 208, 200));
    QPainter p(&image);
    for (int i = 0; i < 3; ++i) {
        const int along = 6 + i * 6;
        const int x = horizontal ? along : 2;
        const int y = horizontal ? 2 : along;
        p.fillRect(x, y, 2, 2, QColor(255, 255, 255));
        p.fillRect(x + 1, y + 1, 2, 2, QColor(128, 128, 128));
        p.fillRect(x + 1, y + 1, 1, 1, QColor(212, 208, 200));
    }
    return image;
}

bool save(const QImage& image, const QString& path)
{
    const char* format = path.endsWith(".bmp") ? "BMP" : "PNG";
    if (!image.save(path, format)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}
} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication application(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: sonvela_icongen <output folder>\n");
        return 2;
    }
    const QDir out(QString::fromLocal8Bit(argv[1]));

    const std::vector<std::function<void(QPainter&)>> tiles = {
        [](QPainter& p) { roundBadge(p, QColor(52, 120, 200), "?"); },
        [](QPainter& p) { roundBadge(p, QColor(60, 150, 170), "i"); },
        [](QPainter& p) { thumb(p, true); },
        [](QPainter& p) { thumb(p, false); },
        [](QPainter& p) { colourWheel(p); },
    };
    QImage strip(tile * static_cast<int>(tiles.size()), tile, QImage::Format_ARGB32_Premultiplied);
    strip.fill(Qt::transparent);
    {
        QPainter p(&strip);
        for (size_t i = 0; i < tiles.size(); ++i)
            p.drawImage(static_cast<int>(i) * tile, 0, drawTile(tiles[i]));
    }
    bool ok = save(strip, out.filePath("widget-icons.png"));
    ok = save(drawTile(tiles[0]), out.filePath("help-round.png")) && ok;
    ok = save(drawTile(tiles[4]), out.filePath("custom-color.png")) && ok;
    ok = save(transcribeCursor(), out.filePath("transcribecursor32.png")) && ok;
    ok = save(dockButton(), out.filePath("dockdock-32.png")) && ok;
    ok = save(grip(true), out.filePath("frameH.bmp")) && ok;
    ok = save(grip(false), out.filePath("frameV.bmp")) && ok;
    ok = writeOptionsIcons(out.filePath("../options")) && ok;
    ok = writeViewIcons(out.filePath("../options")) && ok;
    ok = writeMainWindowIcons(out.filePath("../mainwindow"), out.filePath("../options")) && ok;
    ok = writeDialogPictures(out.filePath("../dialogs"), out.filePath("../options")) && ok;
    ok = writeKeyboardImages(out.filePath("../keyboard")) && ok;
    return ok ? 0 : 1;
}

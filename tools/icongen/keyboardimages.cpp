// The six octave pictures of the image keyboard, one octave C to B:
//   horiz_up@2x.png, horiz_black_down@2x.png, horiz_white_down@2x.png
//     532 x 444, black keys at the top, C at the left;
//   vert_up@2x.png, vert_black_down@2x.png, vert_white_down@2x.png
//     444 x 532, the same octave turned: black keys at the left, C at the
//     bottom.
// Geometry along the octave (532 px): seven white keys of 76 px; black keys
// C# 49-90, D# 144-185, F# 272-313, G# 356-397, A# 439-480, 277 of the
// 444 px key length long. The keyboard's cut table is derived from these
// numbers, so they must stay exact. RGB without alpha.
#include <QColor>
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QTransform>

#include <cstdio>

namespace
{
constexpr int octave = 532;
constexpr int keyLength = 444;
constexpr int whiteKey = 76;
constexpr int blackLength = 277;
constexpr int blackKeys[5][2] = {{49, 90}, {144, 185}, {272, 313}, {356, 397}, {439, 480}};

enum Picture
{
    Up,
    BlackDown,
    WhiteDown
};

// White key faces: a light gradient from the black-key edge to the front;
// pressed keys are a little darker and show a shorter front lip.
void drawWhiteKeys(QPainter& p, bool pressed)
{
    for (int k = 0; k < 7; ++k) {
        const QRect key(k * whiteKey, 0, whiteKey, keyLength);
        QLinearGradient face(0, 0, 0, keyLength);
        face.setColorAt(0.0, pressed ? QColor(196, 196, 196) : QColor(226, 226, 226));
        face.setColorAt(1.0, pressed ? QColor(222, 222, 222) : QColor(252, 252, 252));
        p.fillRect(key, face);
        const int lip = pressed ? 6 : 14;
        p.fillRect(QRect(key.left(), keyLength - lip, whiteKey, lip), pressed ? QColor(170, 170, 170) : QColor(200, 200, 200));
        p.fillRect(QRect(key.left(), 0, 2, keyLength), QColor(120, 120, 120));
        p.fillRect(QRect(key.right() - 1, 0, 2, keyLength), QColor(150, 150, 150));
    }
}

// Black keys: a dark body with a lighter top bevel; pressed keys have the
// shorter bevel and cast less shadow on the white neighbours.
void drawBlackKeys(QPainter& p, bool pressed)
{
    for (const auto& span : blackKeys) {
        const int left = span[0];
        const int width = span[1] - span[0];
        const int shadow = pressed ? 3 : 8;
        p.fillRect(QRect(left - shadow / 2, 0, width + shadow, blackLength + shadow), QColor(0, 0, 0, 70));
        p.fillRect(QRect(left, 0, width, blackLength), QColor(20, 20, 22));
        const int bevel = pressed ? 10 : 26;
        QLinearGradient top(0, blackLength - bevel, 0, blackLength);
        top.setColorAt(0.0, QColor(60, 60, 64));
        top.setColorAt(1.0, QColor(30, 30, 32));
        p.fillRect(QRect(left + 3, blackLength - bevel, width - 6, bevel), top);
        p.fillRect(QRect(left + 3, 0, 4, blackLength - bevel), QColor(55, 55, 58));
    }
}

QImage horizontal(Picture picture)
{
    QImage image(octave, keyLength, QImage::Format_RGB888);
    image.fill(QColor(50, 50, 50));
    QPainter p(&image);
    drawWhiteKeys(p, picture == WhiteDown);
    drawBlackKeys(p, picture == BlackDown);
    return image;
}

// C at the bottom, black keys along the left edge.
QImage vertical(const QImage& horizontalPicture)
{
    return horizontalPicture.transformed(QTransform().rotate(-90));
}

bool save(const QImage& image, const QString& path)
{
    if (!image.save(path)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}
} // namespace

bool writeKeyboardImages(const QString& folder)
{
    const QDir out(folder);
    QDir().mkpath(folder);
    const char* names[3] = {"up", "black_down", "white_down"};
    bool ok = true;
    for (int i = 0; i < 3; ++i) {
        const QImage h = horizontal(Picture(i));
        ok = save(h, out.filePath(QStringLiteral("horiz_%1@2x.png").arg(QLatin1String(names[i])))) && ok;
        ok = save(vertical(h), out.filePath(QStringLiteral("vert_%1@2x.png").arg(QLatin1String(names[i])))) && ok;
    }
    return ok;
}

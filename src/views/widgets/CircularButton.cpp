/*
 * Paints a tool button by hand: paintEvent centres the icon's pixmap and draws it unchanged while
 * the button is up. While it is down, the same pixmap goes through pressedImage and is drawn
 * shifted by the style's pressed offset.
 */
#include "widgets/CircularButton.h"

#include <QPainter>
#include <QStyle>

CircularButton::CircularButton(QWidget* parent)
    : QToolButton(parent)
{
    setStyleSheet(QStringLiteral("background:transparent;"));
}

QImage CircularButton::pressedImage(const QImage& source)
{
    // The QRgb cast below needs 32-bit pixels with unmultiplied alpha, whatever format the source
    // has.
    QImage image = source.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        QRgb* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const QColor colour = QColor::fromRgba(line[x]);
            int h = 0;
            int s = 0;
            int v = 0;
            colour.getHsv(&h, &s, &v);
            // s = 30 becomes 60, while 51 and above become 100, so a full 255 drops to 100.
            const int saturation = 2 * s < 101 ? 2 * s : 100;
            // A grey pixel has hue -1, which fromHsv accepts.
            const QColor dark = QColor::fromHsv(h, saturation, v / 2);
            line[x] = qRgba(dark.red(), dark.green(), dark.blue(), qAlpha(line[x]));
        }
    }
    return image;
}

void CircularButton::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QSize s = iconSize();
    const int x = width() / 2 - s.width() / 2;
    const int y = height() / 2 - s.height() / 2;
    const QPixmap pixmap = icon().pixmap(s, QIcon::Normal, QIcon::Off);
    if (!isDown()) {
        painter.drawPixmap(x, y, pixmap);
        return;
    }
    painter.drawImage(x + style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, nullptr, this),
                      y + style()->pixelMetric(QStyle::PM_ButtonShiftVertical, nullptr, this),
                      pressedImage(pixmap.toImage()));
}

// The pictures of the welcome and about dialogs and of the image export,
// written into the folder given (res/dialogs/):
//   modern_layout@2x.png   1280 x 720, the "Log Layout": logarithmic
//                          spectrogram with staff, piano and pitch line, the
//                          spectrum beside it in the same orientation
//   classic_layout@2x.png  1280 x 720, the "Lin Layout": linear spectrogram,
//                          the spectrum below it turned, no staff or piano
//   splash_SV.png          994 x 628, the about dialog's background
//   WindowsMouseCursor.png 123 x 195, the arrow pointer drawn into captures
// and the speaker icon of the playback page's test buttons into "options"
// (icohd_previewPlayback@2x.png, 64 x 64).
// Plain QPainter geometry only (no fonts), so the output is the same on
// every machine with the same Qt.
#include <QDir>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cmath>
#include <cstdio>

namespace
{
bool write(const QImage& image, const QString& path)
{
    if (!image.save(path, "PNG")) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(path));
        return false;
    }
    std::printf("wrote %s\n", qPrintable(path));
    return true;
}

// The pitch contour of a sung phrase, 0..1 along the time axis, answering a
// fraction of the frequency axis.
double phrase(double t)
{
    return 0.32 + 0.10 * std::sin(t * 2.0 * M_PI * 1.3) + 0.04 * std::sin(t * 2.0 * M_PI * 9.0);
}

void windowFrame(QPainter& p, const QRect& all)
{
    p.fillRect(all, QColor(236, 238, 242));
    p.fillRect(QRect(0, 0, all.width(), 44), QColor(52, 56, 66));
    for (int i = 0; i < 3; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor::fromHsv(i * 40, 170, 230));
        p.drawEllipse(QPointF(28 + i * 30, 22), 9, 9);
    }
    p.fillRect(QRect(0, 44, all.width(), 52), QColor(222, 225, 231));
    p.setBrush(QColor(160, 166, 178));
    for (int i = 0; i < 9; ++i)
        p.drawRoundedRect(QRectF(20 + i * 56, 56, 40, 32), 6, 6);
}

// A spectrogram of a voice: dark ground, bright harmonic bands following the
// phrase. Frequencies map to the rectangle's height logarithmically or
// linearly; with `vertical` false the frequency runs left to right.
void spectrogram(QPainter& p, const QRectF& r, bool logarithmic, bool vertical)
{
    QLinearGradient ground(r.topLeft(), r.bottomLeft());
    ground.setColorAt(0, QColor(8, 10, 40));
    ground.setColorAt(1, QColor(20, 16, 70));
    p.fillRect(r, ground);
    p.save();
    p.setClipRect(r);
    const int harmonics = 12;
    for (int h = harmonics; h >= 1; --h) {
        QPainterPath band;
        for (int i = 0; i <= 200; ++i) {
            const double t = i / 200.0;
            const double f0 = phrase(t);
            // Fraction of the axis of harmonic h over a fundamental at f0.
            const double hz = 110.0 * std::pow(2.0, f0 * 3.0) * h;
            const double fraction = logarithmic ? std::log2(hz / 55.0) / 7.5 : hz / 4000.0;
            const QPointF point = vertical ? QPointF(r.left() + t * r.width(), r.bottom() - fraction * r.height())
                                           : QPointF(r.left() + fraction * r.width(), r.top() + t * r.height());
            if (i == 0)
                band.moveTo(point);
            else
                band.lineTo(point);
        }
        const double strength = 1.0 - (h - 1) / static_cast<double>(harmonics);
        QColor colour = QColor::fromHsvF(0.12 - 0.12 * strength, 0.9, 0.5 + 0.5 * strength);
        p.setPen(QPen(colour, logarithmic ? 7 - 0.35 * h : 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(band);
    }
    p.restore();
}

// A spectrum of one moment: peaks at the harmonics. Frequency along the
// rectangle's height when vertical, else along its width.
void spectrum(QPainter& p, const QRectF& r, bool logarithmic, bool vertical)
{
    p.fillRect(r, QColor(250, 250, 252));
    QPainterPath curve;
    const double f0 = phrase(0.8);
    for (int i = 0; i <= 400; ++i) {
        const double fraction = i / 400.0;
        const double hz = logarithmic ? 55.0 * std::pow(2.0, fraction * 7.5) : fraction * 4000.0;
        const double fundamental = 110.0 * std::pow(2.0, f0 * 3.0);
        const double nearest = std::max(1.0, std::round(hz / fundamental));
        const double distance = (hz - nearest * fundamental) / (fundamental * 0.08);
        const double level = std::exp(-distance * distance) * std::pow(0.8, nearest - 1.0);
        const QPointF point = vertical ? QPointF(r.left() + level * r.width() * 0.9, r.bottom() - fraction * r.height())
                                       : QPointF(r.left() + fraction * r.width(), r.bottom() - level * r.height() * 0.9);
        if (i == 0)
            curve.moveTo(point);
        else
            curve.lineTo(point);
    }
    p.setPen(QPen(QColor(30, 90, 200), 3));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
}

void piano(QPainter& p, const QRectF& r)
{
    p.fillRect(r, Qt::white);
    const int keys = 24;
    const double key = r.height() / keys;
    p.setPen(QPen(QColor(150, 150, 150), 1));
    for (int i = 0; i <= keys; ++i)
        p.drawLine(QPointF(r.left(), r.top() + i * key), QPointF(r.right(), r.top() + i * key));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 34));
    const bool black[] = {false, true, false, true, false, false, true, false, true, false, true, false};
    for (int i = 0; i < keys; ++i)
        if (black[i % 12])
            p.drawRect(QRectF(r.left(), r.top() + i * key + key * 0.2, r.width() * 0.6, key * 0.6));
}

void staff(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(255, 253, 245));
    p.setPen(QPen(QColor(40, 40, 40), 2));
    for (int block = 0; block < 2; ++block)
        for (int line = 0; line < 5; ++line) {
            const double y = r.top() + r.height() * (0.18 + block * 0.42) + line * r.height() * 0.045;
            p.drawLine(QPointF(r.left() + 8, y), QPointF(r.right() - 8, y));
        }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 40, 40));
    p.drawEllipse(QPointF(r.center().x(), r.top() + r.height() * 0.5), 9, 7);
}

void waveform(QPainter& p, const QRectF& r)
{
    p.fillRect(r, QColor(245, 247, 250));
    p.setPen(QPen(QColor(60, 140, 90), 2));
    const double mid = r.center().y();
    for (int x = 0; x < static_cast<int>(r.width()); x += 3) {
        const double t = x / r.width();
        const double amplitude = std::fabs(std::sin(t * M_PI * 3.0)) * (0.4 + 0.4 * std::sin(t * 40.0) * std::sin(t * 40.0));
        p.drawLine(QPointF(r.left() + x, mid - amplitude * r.height() * 0.45),
                   QPointF(r.left() + x, mid + amplitude * r.height() * 0.45));
    }
}

void pitchLine(QPainter& p, const QRectF& r)
{
    QPainterPath line;
    for (int i = 0; i <= 200; ++i) {
        const double t = i / 200.0;
        const double hz = 110.0 * std::pow(2.0, phrase(t) * 3.0);
        const QPointF point(r.left() + t * r.width(), r.bottom() - std::log2(hz / 55.0) / 7.5 * r.height());
        if (i == 0)
            line.moveTo(point);
        else
            line.lineTo(point);
    }
    p.setPen(QPen(QColor(255, 255, 255), 4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
}

QImage layoutPicture(bool logLayout)
{
    QImage image(1280, 720, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    windowFrame(p, image.rect());
    const QRectF body(12, 108, 1256, 600);
    const QRectF wave(body.left(), body.bottom() - 110, body.width(), 110);
    if (logLayout) {
        const QRectF staffArea(body.left(), body.top(), 110, body.height() - 122);
        const QRectF pianoArea(staffArea.right() + 6, body.top(), 60, staffArea.height());
        const QRectF spectrumArea(pianoArea.right() + 6, body.top(), 820, staffArea.height());
        const QRectF side(spectrumArea.right() + 6, body.top(), body.right() - spectrumArea.right() - 6, staffArea.height());
        staff(p, staffArea);
        piano(p, pianoArea);
        spectrogram(p, spectrumArea, true, true);
        pitchLine(p, spectrumArea);
        spectrum(p, side, true, true);
    } else {
        const QRectF spectrumArea(body.left(), body.top(), body.width(), 300);
        const QRectF below(body.left(), spectrumArea.bottom() + 6, body.width(), wave.top() - spectrumArea.bottom() - 12);
        spectrogram(p, spectrumArea, false, true);
        spectrum(p, below, false, false);
    }
    waveform(p, wave);
    return image;
}

// Overtones over a dark ground: the background of the about dialog, whose
// middle the credits cover.
QImage splash()
{
    QImage image(994, 628, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    QLinearGradient ground(0, 0, 994, 628);
    ground.setColorAt(0, QColor(18, 28, 64));
    ground.setColorAt(1, QColor(70, 20, 80));
    p.fillRect(image.rect(), ground);
    for (int h = 1; h <= 16; ++h) {
        QPainterPath wave;
        const double y0 = 628 - 628.0 * std::log2(h + 1.0) / 4.2;
        for (int x = 0; x <= 994; x += 6) {
            const double y = y0 + 14.0 / h * std::sin(x / 994.0 * 2.0 * M_PI * h * 0.7);
            if (x == 0)
                wave.moveTo(x, y);
            else
                wave.lineTo(x, y);
        }
        QColor colour = QColor::fromHsvF(0.08 + 0.03 * h, 0.7, 1.0);
        colour.setAlphaF(0.85 - 0.04 * h);
        p.setPen(QPen(colour, 9.0 / std::sqrt(h)));
        p.drawPath(wave);
    }
    QRadialGradient glow(QPointF(497, 120), 300);
    glow.setColorAt(0, QColor(255, 255, 255, 70));
    glow.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), glow);
    return image;
}

QImage cursorPicture()
{
    QImage image(123, 195, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QPolygonF arrow({QPointF(6, 4), QPointF(6, 160), QPointF(42, 126), QPointF(68, 188), QPointF(92, 178),
                           QPointF(66, 118), QPointF(116, 118)});
    p.setPen(QPen(Qt::black, 8, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::white);
    p.drawPolygon(arrow);
    return image;
}

QImage speakerIcon()
{
    QImage image(64, 64, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(70, 76, 88);
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(8, 24), QPointF(20, 24), QPointF(34, 10), QPointF(34, 54), QPointF(20, 40),
                             QPointF(8, 40)}));
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(ink, 4, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(28, 20, 16, 24), -50 * 16, 100 * 16);
    p.drawArc(QRectF(26, 12, 28, 40), -50 * 16, 100 * 16);
    return image;
}
// Two opposed arrows, upper one to the right, lower one to the left: the
// tone generator's "Swap from and to".
QImage swapIcon()
{
    QImage image(32, 32, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing, true);
    const QColor ink(70, 76, 88);
    p.setPen(QPen(ink, 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawLine(QPointF(5, 10), QPointF(24, 10));
    p.drawLine(QPointF(27, 22), QPointF(8, 22));
    p.setPen(Qt::NoPen);
    p.setBrush(ink);
    p.drawPolygon(QPolygonF({QPointF(20, 4.5), QPointF(28.5, 10), QPointF(20, 15.5)}));
    p.drawPolygon(QPolygonF({QPointF(12, 16.5), QPointF(3.5, 22), QPointF(12, 27.5)}));
    return image;
}
} // namespace

bool writeDialogPictures(const QString& folder, const QString& optionsFolder)
{
    const QDir out(folder);
    QDir().mkpath(folder);
    bool ok = write(layoutPicture(true), out.filePath("modern_layout@2x.png"));
    ok = write(layoutPicture(false), out.filePath("classic_layout@2x.png")) && ok;
    ok = write(splash(), out.filePath("splash_SV.png")) && ok;
    ok = write(cursorPicture(), out.filePath("WindowsMouseCursor.png")) && ok;
    ok = write(speakerIcon(), QDir(optionsFolder).filePath("icohd_previewPlayback@2x.png")) && ok;
    ok = write(swapIcon(), out.filePath("swap@2x.png")) && ok;
    return ok;
}

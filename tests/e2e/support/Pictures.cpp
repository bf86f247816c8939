/*
 * Sorts pixels into near-black, neutral grey, key white or black, and coloured, and finds the
 * parts of an analysis screenshot from those classes. The search goes from right to left: the
 * spectrogram comes first, its left edge starts the search for the frequency scale, and the
 * scale's left edge starts the search for the keyboard, so a null result carries on down the
 * chain. Other functions count or average pixels, mostly on a coarse grid, and one writes a WAV
 * file of a tone followed by silence. No state is kept between calls.
 */
#include "e2e/support/Pictures.h"

#include "e2e/support/Desktop.h"

#include <QDataStream>
#include <QDir>
#include <QFile>

#include <algorithm>
#include <cmath>
#include <set>
#include <vector>

namespace e2e
{
namespace
{
// A difference equal to the tolerance still counts as near, one channel beyond it is enough to
// tell two colours apart, and alpha is ignored.
bool near(QRgb a, QRgb b, int tolerance)
{
    return std::abs(qRed(a) - qRed(b)) <= tolerance && std::abs(qGreen(a) - qGreen(b)) <= tolerance
           && std::abs(qBlue(a) - qBlue(b)) <= tolerance;
}

// The brightest channel decides, so a dark but strongly tinted pixel does not pass: (0, 0, 40)
// fails while (23, 23, 23) passes.
bool isDark(QRgb p)
{
    return std::max({qRed(p), qGreen(p), qBlue(p)}) < 24;
}

// Red and blue are each held against green and not against each other, so they may lie twice the
// tolerance apart: (60, 64, 68) is neutral at 4.
bool isNeutral(QRgb p, int tolerance = 4)
{
    return std::abs(qRed(p) - qGreen(p)) <= tolerance && std::abs(qGreen(p) - qBlue(p)) <= tolerance;
}

// The scales' background grey.
bool isScaleGrey(QRgb p)
{
    return isNeutral(p) && qRed(p) >= 55 && qRed(p) <= 90;
}

// The black half overlaps isDark, so the spectrogram's background would pass too; keyboardRect
// starts left of the scale and so does not meet it.
bool isKeyColour(QRgb p)
{
    return isNeutral(p, 10) && (qRed(p) > 225 || qRed(p) < 30);
}

// Samples every second row, bottom included. No bounds are checked, so x and the rows must lie
// inside the picture; an empty range gives 0.
double columnShare(const QImage& picture, int x, int top, int bottom, bool (*test)(QRgb))
{
    int hits = 0, all = 0;
    for (int y = top; y <= bottom; y += 2, ++all)
        if (test(picture.pixel(x, y)))
            ++hits;
    return all ? double(hits) / all : 0.0;
}
} // namespace

int distinctColours(const QImage& picture, int step)
{
    // Alpha is masked off before a colour is stored. Once 4096 colours are held the inner loop
    // stops at once, which bounds the set on a noisy picture.
    std::set<QRgb> seen;
    for (int y = 0; y < picture.height(); y += step)
        for (int x = 0; x < picture.width() && seen.size() < 4096; x += step)
            seen.insert(picture.pixel(x, y) & 0xFFFFFF);
    return int(seen.size());
}

int changedPixels(const QImage& a, const QImage& b, int tolerance, int step)
{
    // Pixels of different sizes cannot be paired, so the grid points of the first picture are
    // counted: 100 by 80 with step 2 gives 8000 / 4 = 2000.
    if (a.size() != b.size())
        return a.width() * a.height() / (step * step);
    int changed = 0;
    for (int y = 0; y < a.height(); y += step)
        for (int x = 0; x < a.width(); x += step)
            if (!near(a.pixel(x, y), b.pixel(x, y), tolerance))
                ++changed;
    return changed;
}

QRect spectrogramRect(const QImage& analysis)
{
    if (analysis.isNull())
        return QRect();
    // The longest dark run of a row near the top (high frequencies, where
    // the spectrogram of a voice is dark on a linear axis) or lower down
    // (below the voice, where a logarithmic axis is dark) gives the left and
    // right edges.
    QRect best;
    for (int row : {analysis.height() / 8, analysis.height() / 5, analysis.height() / 3, analysis.height() * 2 / 3,
                    analysis.height() * 3 / 4})
    {
        int runStart = -1;
        // x runs one past the last column, where dark is false, so that a run reaching the right
        // edge is closed and measured as well.
        for (int x = 0; x <= analysis.width(); ++x)
        {
            const bool dark = x < analysis.width() && isDark(analysis.pixel(x, row));
            if (dark && runStart < 0)
                runStart = x;
            if (!dark && runStart >= 0)
            {
                if (x - runStart > best.width())
                    best = QRect(runStart, row, x - runStart, 1);
                runStart = -1;
            }
        }
    }
    // In a picture 1000 wide, a longest run of 199 means no spectrogram, while 200 is accepted.
    if (best.width() < analysis.width() / 5)
        return QRect();
    // Dark or coloured, never the scales' grey or a light separator.
    auto inside = [](QRgb p) { return isDark(p) || (!isNeutral(p, 12) && !isScaleGrey(p)); };
    // Sideways over the coloured analysis beside the dark run (a sound
    // at the start or the end of what is shown).
    int left = best.left(), right = best.right();
    while (left > 0 && inside(analysis.pixel(left - 1, best.top())))
        --left;
    while (right + 1 < analysis.width() && inside(analysis.pixel(right + 1, best.top())))
        ++right;
    best = QRect(QPoint(left, best.top()), QPoint(right, best.top()));
    const int x = best.center().x();
    // Up and down from that row while the pixels are the spectrogram's.
    int top = best.top(), bottom = best.top();
    // Only the middle column is followed, so a single light or scale-grey pixel on it ends the
    // walk and sets the edge.
    while (top > 0 && inside(analysis.pixel(x, top - 1)))
        --top;
    while (bottom + 1 < analysis.height() && inside(analysis.pixel(x, bottom + 1)))
        ++bottom;
    return QRect(QPoint(best.left(), top), QPoint(best.right(), bottom));
}

QRect frequencyScaleRect(const QImage& analysis, const QRect& spectrogram)
{
    if (spectrogram.isNull())
        return QRect();
    // With the spectrogram at column 0 this starts at -1, both loops are passed over and the width
    // check answers null.
    int right = spectrogram.left() - 1;
    const int top = spectrogram.top(), bottom = spectrogram.bottom();
    while (right > 0 && columnShare(analysis, right, top, bottom, isScaleGrey) < 0.5)
        --right;
    int left = right;
    while (left > 0 && columnShare(analysis, left - 1, top, bottom, isScaleGrey) >= 0.5)
        --left;
    // Both edges are inclusive, so a difference of 10 means at least 11 columns. A search that
    // reached column 0 without a match has left equal to right and ends here too.
    if (right - left < 10)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

QRect keyboardRect(const QImage& analysis, const QRect& frequencyScale)
{
    if (frequencyScale.isNull())
        return QRect();
    const int top = frequencyScale.top(), bottom = frequencyScale.bottom();
    int right = frequencyScale.left() - 1;
    // The same walk as for the scale, but with four fifths of the column required, over the rows
    // the scale covers.
    while (right > 0 && columnShare(analysis, right, top, bottom, isKeyColour) < 0.8)
        --right;
    int left = right;
    while (left > 0 && columnShare(analysis, left - 1, top, bottom, isKeyColour) >= 0.8)
        --left;
    if (right - left < 10)
        return QRect();
    return QRect(QPoint(left, top), QPoint(right, bottom));
}

std::vector<int> linesOfColour(const QImage& picture, QRgb colour, double share, int tolerance)
{
    std::vector<int> columns;
    for (int x = 0; x < picture.width(); ++x)
    {
        int hits = 0;
        for (int y = 0; y < picture.height(); ++y)
            if (near(picture.pixel(x, y), colour, tolerance))
                ++hits;
        // Without the height check an empty column would satisfy 0 >= 0. Neighbouring columns are
        // not merged: a line two pixels wide gives two entries.
        if (picture.height() > 0 && hits >= share * picture.height())
            columns.push_back(x);
    }
    return columns;
}

double meanLuminance(const QImage& picture, const QRect& area)
{
    // Clipping keeps pixel() inside the picture; an area wholly outside it leaves nothing to
    // sample and gives 0.
    const QRect r = area.intersected(picture.rect());
    double sum = 0.0;
    int count = 0;
    for (int y = r.top(); y <= r.bottom(); y += 2)
        for (int x = r.left(); x <= r.right(); x += 2, ++count)
        {
            const QRgb p = picture.pixel(x, y);
            // The Rec. 601 luma weights add up to 1, so the result stays between 0 and 255.
            sum += 0.299 * qRed(p) + 0.587 * qGreen(p) + 0.114 * qBlue(p);
        }
    return count ? sum / count : 0.0;
}

QString keep(const QImage& picture, const QString& name)
{
    const QString folder = QDir::tempPath() + "/sonvela-e2e-failures";
    QDir().mkpath(folder);
    const QString path = folder + "/" + name + ".png";
    picture.save(path);
    return path;
}


// A 16-bit mono WAV: a 330 Hz tone with harmonics for toneSeconds, then
// digital silence up to seconds.
bool writeToneThenSilence(const QString& path, double seconds, double toneSeconds, int rate)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const quint32 frames = quint32(seconds * rate);
    QDataStream out(&file);
    out.setByteOrder(QDataStream::LittleEndian);
    out.writeRawData("RIFF", 4);
    // The RIFF size leaves out its own first 8 bytes: 4 for WAVE, 24 for the format chunk and 8
    // for the data header make 36, plus two bytes a frame.
    out << quint32(36 + frames * 2);
    out.writeRawData("WAVEfmt ", 8);
    out << quint32(16) << quint16(1) << quint16(1) << quint32(rate) << quint32(rate * 2) << quint16(2)
        << quint16(16);
    out.writeRawData("data", 4);
    out << quint32(frames * 2);
    for (quint32 i = 0; i < frames; ++i)
    {
        const double t = double(i) / rate;
        double v = 0.0;
        if (t < toneSeconds)
            for (int h = 1; h <= 6; ++h)
                v += 0.4 / h * std::sin(2.0 * M_PI * 330.0 * h * t);
        // The six harmonics add up to at most 0.4 * 2.45 = 0.98, so the value fits 16 bits without
        // clipping.
        out << qint16(std::lrint(v * 32767.0));
    }
    return out.status() == QDataStream::Ok;
}

// Whether a column of the spectrogram shows sound: enough pixels brighter
// than the near-black of silence.
bool columnHasSound(const QImage& picture, const QRect& area, int x)
{
    int lit = 0;
    for (int y = area.top(); y <= area.bottom(); y += 2)
    {
        const QRgb p = picture.pixel(x, y);
        if (std::max({qRed(p), qGreen(p), qBlue(p)}) > 90)
            ++lit;
    }
    return lit >= 3;
}

// The share of the spectrogram's columns in [from, to) (fractions of its
// width) that show sound.
double soundShare(const QImage& picture, const QRect& area, double from, double to)
{
    // With left 100, width 800 and the range 0.25 to 0.5, columns 300 to 499 are covered and every
    // second one is looked at, 100 in all.
    const int first = area.left() + int(area.width() * from);
    const int last = area.left() + int(area.width() * to);
    int sounding = 0, all = 0;
    for (int x = first; x < last; x += 2, ++all)
        if (columnHasSound(picture, area, x))
            ++sounding;
    return all ? double(sounding) / all : 0.0;
}

} // namespace e2e

// The edges of the curves in the real program: the surface draws without
// multisampling, so the pitch track fades its edges into the spectrogram
// itself (a stair-stepped, aliased curve has no pixel between its colour and
// the spectrogram's), while the one-pixel cursor line stays exactly one
// pixel wide with untouched neighbours.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/ProgramTest.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace
{
using namespace e2e;

// The pitch line's colour in the default colour scheme.
constexpr int pitchRed = 0x47;
constexpr int pitchGreen = 0xB6;
constexpr int pitchBlue = 0xF0;

bool isPitchColour(QRgb p)
{
    return std::abs(qRed(p) - pitchRed) < 30 && std::abs(qGreen(p) - pitchGreen) < 30
           && std::abs(qBlue(p) - pitchBlue) < 30;
}

// Where a colour lies between two others: 0 at `from`, 1 at `to`; distance
// is how far it is off the straight line between them (0..441).
struct Blend
{
    double share = 0.0;
    double distance = 1e9;
};

Blend blendOf(QRgb p, QRgb from, QRgb to)
{
    const double d[3] = {double(qRed(to) - qRed(from)), double(qGreen(to) - qGreen(from)),
                         double(qBlue(to) - qBlue(from))};
    const double v[3] = {double(qRed(p) - qRed(from)), double(qGreen(p) - qGreen(from)),
                         double(qBlue(p) - qBlue(from))};
    const double length2 = d[0] * d[0] + d[1] * d[1] + d[2] * d[2];
    if (length2 < 60.0 * 60.0)
        return {};
    Blend b;
    b.share = (v[0] * d[0] + v[1] * d[1] + v[2] * d[2]) / length2;
    double off = 0.0;
    for (int c = 0; c < 3; ++c)
    {
        const double r = v[c] - b.share * d[c];
        off += r * r;
    }
    b.distance = std::sqrt(off);
    return b;
}

class CurveEdgesTest : public ProgramTest
{
};

TEST_F(CurveEdgesTest, PitchTrackFadesIntoTheSpectrogramAndTheCursorStaysOnePixel)
{
    // A sung A3 with a wide vibrato: the pitch track climbs and falls, so
    // most of its columns cross pixel rows at a slant.
    const QString tone = fixtures + "/vibrato-a3.wav";
    ASSERT_TRUE(writeSungTone(tone, 6.0, 220.0, 100.0, 5.0));
    QString why;
    ASSERT_TRUE(run.start({tone}, &why)) << why.toStdString();

    QImage picture;
    QRect spectrogram;
    int curveColumns = 0;
    const auto countCurveColumns = [&] {
        curveColumns = 0;
        for (int x = spectrogram.left(); x <= spectrogram.right(); ++x)
            for (int y = spectrogram.top(); y <= spectrogram.bottom(); ++y)
                if (isPitchColour(picture.pixel(x, y)))
                {
                    ++curveColumns;
                    break;
                }
        return curveColumns;
    };
    ASSERT_TRUE(waitFor(
        [&] {
            picture = run.grabAnalysis();
            spectrogram = spectrogramRect(picture);
            return !spectrogram.isNull() && countCurveColumns() > spectrogram.width() / 2;
        },
        20000))
        << "no pitch track over half the spectrogram; see " << keep(picture, "curve-edges-start").toStdString();
    picture = run.settledAnalysis();
    spectrogram = spectrogramRect(picture);
    ASSERT_FALSE(spectrogram.isNull()) << keep(picture, "curve-edges-settled").toStdString();

    // In every column: the pitch track's run of its own colour, the pixel
    // just above and below it, and the spectrogram two pixels further out.
    // Faded edges lie between the two colours; aliased ones are one or the
    // other.
    int columns = 0;
    int blended = 0;
    for (int x = spectrogram.left() + 2; x <= spectrogram.right() - 2; ++x)
    {
        int top = -1, bottom = -1;
        for (int y = spectrogram.top() + 3; y <= spectrogram.bottom() - 3; ++y)
        {
            if (!isPitchColour(picture.pixel(x, y)))
                continue;
            if (top < 0)
                top = y;
            else if (y != bottom + 1)
                break;
            bottom = y;
        }
        if (top < 0)
            continue;
        ++columns;
        const QRgb core = picture.pixel(x, (top + bottom) / 2);
        bool faded = false;
        for (const auto& [edge, outside] : {std::pair{top - 1, top - 3}, std::pair{bottom + 1, bottom + 3}})
        {
            const Blend b = blendOf(picture.pixel(x, edge), picture.pixel(x, outside), core);
            faded = faded || (b.share > 0.12 && b.share < 0.88 && b.distance < 45.0);
        }
        blended += faded ? 1 : 0;
    }
    ASSERT_GT(columns, spectrogram.width() / 2) << keep(picture, "curve-edges-columns").toStdString();
    EXPECT_GT(blended, columns / 2) << blended << " of " << columns
                                    << " columns of the pitch track have a faded edge; see "
                                    << keep(picture, "curve-edges-aliased").toStdString();

    // The cursor, set by a click in the spectrogram's middle, is one pixel
    // column of its colour; its neighbours show the spectrogram, untouched.
    const QImage before = picture;
    const QRect onScreen = run.analysisRect();
    const int clickX = spectrogram.left() + spectrogram.width() / 2;
    Desktop::click(onScreen.topLeft() + QPoint(clickX, spectrogram.top() + spectrogram.height() * 3 / 4));
    std::vector<int> changed;
    const int row = spectrogram.top() + spectrogram.height() * 9 / 10;
    ASSERT_TRUE(waitFor(
        [&] {
            picture = run.grabAnalysis();
            changed.clear();
            for (int x = spectrogram.left(); x <= spectrogram.right(); ++x)
                if (picture.pixel(x, row) != before.pixel(x, row))
                    changed.push_back(x);
            return !changed.empty();
        },
        10000))
        << "no cursor line after the click; see " << keep(picture, "curve-edges-cursor").toStdString();
    picture = run.settledAnalysis(5000);
    // Rows of the quiet part of the spectrogram, away from the curve: near
    // the click exactly one column changed (a cursor left at the start, if
    // any, lies far from there).
    for (int y = row - 20; y <= row; y += 5)
    {
        changed.clear();
        for (int x = clickX - 12; x <= clickX + 12; ++x)
            if (picture.pixel(x, y) != before.pixel(x, y))
                changed.push_back(x);
        ASSERT_EQ(changed.size(), 1u) << "row " << y << ": the cursor changed " << changed.size()
                                      << " pixels; see " << keep(picture, "curve-edges-cursor-width").toStdString();
        EXPECT_NEAR(changed.front(), clickX, 3) << keep(picture, "curve-edges-cursor-place").toStdString();
    }
}
} // namespace

// The views as the user sees them in the real program: the piano keyboard
// beside the spectrogram on the logarithmic axis has equal white keys with
// a sounding A4 on the middle of its key, a right click on a view away
// from the window's top-left corner opens its menu at the pointer, a
// marker set with the toolbar stands over the spectrogram at its column,
// markers move with the audio when a selection before them is deleted (and
// back on undo), deleting all of the audio empties the time ruler's
// waveform (and undo brings it back), and a played tone lights its key on
// the keyboard.
#include "e2e/support/Desktop.h"
#include "e2e/support/Pictures.h"
#include "e2e/support/ProgramTest.h"
#include "e2e/support/SonvelaRun.h"
#include "support/ContinuousIntegration.h"

#include <QDir>
#include <QFile>
#include <QThread>

#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <cmath>
#include <vector>

namespace
{
using namespace e2e;

int grey(QRgb p)
{
    return qGray(p);
}

class ViewsTest : public ProgramTest
{
protected:
    QString sine(double frequency)
    {
        const QString path = fixtures + QString("/sine-%1.wav").arg(frequency);
        if (!QFile::exists(path))
        {
            EXPECT_TRUE(writeSine(path, 4.0, frequency));
        }
        return path;
    }

    bool start(const QStringList& arguments)
    {
        QString why;
        const bool started = run.start(arguments, &why);
        EXPECT_TRUE(started) << why.toStdString();
        return started;
    }

    bool waitForDrawnAnalysis(QImage* picture, int limitMs = 15000)
    {
        return waitFor(
            [&] {
                *picture = run.grabAnalysis();
                return distinctColours(*picture) >= 24 && !spectrogramRect(*picture).isNull()
                       && !keyboardRect(*picture, frequencyScaleRect(*picture, spectrogramRect(*picture))).isNull();
            },
            limitMs);
    }

    // The toolbar's thumb-up button on the screen: the rightmost green icon
    // between the window's top and the analysis surface (the play button is
    // green too, far to the left). Null when there is none.
    QPoint thumbUpButton(QImage* toolbarPicture = nullptr)
    {
        const QRect window = run.windowRect();
        const QRect surface = run.analysisRect();
        const QRect bars(window.left(), window.top(), window.width(), surface.top() - window.top());
        if (bars.height() <= 20)
            return {};
        const QImage toolbar = Desktop::grab(bars);
        if (toolbarPicture)
            *toolbarPicture = toolbar;
        int flagX = -1, flagY = -1;
        for (int x = 0; x < toolbar.width(); ++x)
            for (int y = 0; y < toolbar.height(); ++y)
            {
                const QRgb p = toolbar.pixel(x, y);
                if (qGreen(p) > 110 && qGreen(p) > qRed(p) + 50 && qGreen(p) > qBlue(p) + 50)
                {
                    flagX = x;
                    flagY = y;
                }
            }
        return flagX < 0 ? QPoint() : bars.topLeft() + QPoint(flagX - 2, flagY);
    }
};

TEST_F(ViewsTest, KeyboardKeysSitAtTheirNotesOnTheLogarithmicAxis)
{
    // A new user's frequency axis is the log layout's: logarithmic from C0.
    ASSERT_TRUE(start({sine(440.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture)) << "no keyboard beside the spectrogram; see "
                                                << keep(picture, "views-no-keyboard").toStdString();
    // Once the analysis of the whole file has arrived.
    picture = run.settledAnalysis();
    const QRect spectrogram = spectrogramRect(picture);
    const QRect keys = keyboardRect(picture, frequencyScaleRect(picture, spectrogram));
    ASSERT_FALSE(keys.isNull()) << keep(picture, "views-keyboard-lost").toStdString();

    // The sine's row: the middle of the brightest band of the spectrogram.
    std::vector<double> rowSums;
    double brightest = 0.0;
    for (int y = spectrogram.top(); y <= spectrogram.bottom(); ++y)
    {
        double sum = 0.0;
        for (int x = spectrogram.left() + spectrogram.width() / 4; x <= spectrogram.right(); x += 2)
            sum += grey(picture.pixel(x, y));
        rowSums.push_back(sum);
        brightest = std::max(brightest, sum);
    }
    double weighted = 0.0, weights = 0.0;
    for (std::size_t i = 0; i < rowSums.size(); ++i)
        if (rowSums[i] >= 0.8 * brightest)
            weighted += i * rowSums[i], weights += rowSums[i];
    const int sineRow = weights > 0 ? spectrogram.top() + int(std::lrint(weighted / weights)) : -1;
    ASSERT_GE(sineRow, 0);

    // Down the black keys' column: the black keys as dark runs.
    // (The column with the most dark runs left of the white keys' edge.)
    const auto darkRuns = [&](int x) {
        std::vector<std::pair<int, int>> runs; // first and last row
        int runStart = -1;
        for (int y = keys.top(); y <= keys.bottom() + 1; ++y)
        {
            const bool dark = y <= keys.bottom() && grey(picture.pixel(x, y)) < 80;
            if (dark && runStart < 0)
                runStart = y;
            if (!dark && runStart >= 0)
            {
                runs.emplace_back(runStart, y - 1);
                runStart = -1;
            }
        }
        return runs;
    };
    std::vector<std::pair<int, int>> blacks;
    for (int x = std::max(0, keys.left() - 80); x <= keys.right(); ++x)
    {
        auto runs = darkRuns(x);
        if (runs.size() > blacks.size())
            blacks = std::move(runs);
    }
    ASSERT_GE(blacks.size(), 15u) << keep(picture, "views-keyboard-black-keys").toStdString();
    // Equal octaves on a logarithmic axis: every black key lies an octave
    // (five black keys) from its namesake, the same distance throughout.
    std::vector<double> octaves;
    for (std::size_t i = 5; i < blacks.size(); ++i)
        octaves.push_back((blacks[i].first + blacks[i].second) / 2.0 - (blacks[i - 5].first + blacks[i - 5].second) / 2.0);
    std::vector<double> sorted = octaves;
    std::sort(sorted.begin(), sorted.end());
    const double octave = sorted[sorted.size() / 2];
    ASSERT_GT(octave, 20.0);
    // The first and last keys may be cut by the view's edges.
    for (std::size_t i = 1; i + 1 < octaves.size(); ++i)
        EXPECT_NEAR(octaves[i], octave, 2.5) << "black key " << i + 5 << "; see "
                                             << keep(picture, "views-keyboard-unequal").toStdString();
    // A4 is centred on its pitch: the sine's row halfway between the black
    // keys around it (G#4 and A#4).
    int above = -1, below = -1;
    for (const auto& b : blacks)
    {
        if (b.second < sineRow)
            above = b.second;
        else if (b.first > sineRow && below < 0)
            below = b.first;
    }
    ASSERT_GE(above, 0);
    ASSERT_GE(below, 0);
    EXPECT_LT(below - above, octave / 4) << "the sine's row is not between two close black keys";
    EXPECT_NEAR(sineRow, (above + below) / 2.0, 2.5)
        << "440 Hz at row " << sineRow << " between black keys ending " << above << " and starting " << below
        << "; see " << keep(picture, "views-keyboard-a4").toStdString();
}

TEST_F(ViewsTest, RightClickOpensTheMenuAtThePointerAwayFromTheCorner)
{
    ASSERT_TRUE(start({sine(440.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture)) << keep(picture, "views-menu-start").toStdString();
    const QRect spectrogram = spectrogramRect(picture);
    // The spectrogram stands right of the keyboard and the scale: it is not
    // the child at the surface's top-left.
    ASSERT_GT(spectrogram.left(), 40);
    const QPoint inPicture(spectrogram.left() + spectrogram.width() / 3, spectrogram.top() + spectrogram.height() / 3);
    const QPoint onScreen = run.analysisRect().topLeft() + inPicture;
    Desktop::click(onScreen, 3);
    // A menu is a window without a title: it is seen by its light pixels
    // over the near-black spectrogram, its top-left corner at the pointer.
    const auto light = [](QRgb p) {
        return qRed(p) > 200 && qGreen(p) > 200 && qBlue(p) > 200 && std::abs(qRed(p) - qBlue(p)) < 16;
    };
    // The share of light pixels in a square of the screen.
    const auto lightShare = [&](const QImage& screen, const QPoint& from, const QPoint& to) {
        int hits = 0, all = 0;
        for (int y = from.y(); y <= to.y(); y += 2)
            for (int x = from.x(); x <= to.x(); x += 2, ++all)
                hits += light(screen.pixel(x, y)) ? 1 : 0;
        return all > 0 ? double(hits) / all : 0.0;
    };
    QImage screen;
    const bool opened = waitFor(
        [&] {
            screen = Desktop::grab();
            return lightShare(screen, onScreen + QPoint(3, 3), onScreen + QPoint(150, 150)) > 0.6;
        },
        20000);
    ASSERT_TRUE(opened) << "no context menu below and right of the pointer; see "
                        << keep(screen, "views-no-menu").toStdString();
    EXPECT_LT(lightShare(screen, onScreen - QPoint(40, 40), onScreen - QPoint(3, 3)), 0.1)
        << "the menu starts above or left of the pointer; see " << keep(screen, "views-menu-away").toStdString();
    Desktop::key("Escape");
}
} // namespace

// A marker set with the toolbar's thumb-up button stands over the spectrogram
// as a line in the thumb-up green, at the column of the cursor it was set at,
// and the file now asks to be saved when it is closed.
TEST_F(ViewsTest, ThumbUpFromTheToolbarDrawsItsMarkerAtTheCursorsColumn)
{
    ASSERT_TRUE(start({sine(440.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture)) << keep(picture, "views-marker-start").toStdString();
    const QRect spectrogram = spectrogramRect(picture);
    const QRect surface = run.analysisRect();
    const QRgb thumbUp = qRgb(131, 171, 97);
    const auto thumbLines = [&](const QImage& analysis) {
        return linesOfColour(analysis.copy(spectrogram), thumbUp, 0.7, 12);
    };
    ASSERT_TRUE(thumbLines(picture).empty()) << keep(picture, "views-marker-before").toStdString();

    QImage toolbar;
    const QPoint button = thumbUpButton(&toolbar);
    ASSERT_FALSE(button.isNull()) << "no green icon on the toolbar; see "
                                  << keep(toolbar, "views-marker-toolbar").toStdString();

    // The cursor at 60 % of the spectrogram's width, then the button.
    const int column = spectrogram.left() + spectrogram.width() * 6 / 10;
    Desktop::click(surface.topLeft() + QPoint(column, spectrogram.top() + spectrogram.height() / 2));
    Desktop::click(button);
    // The cursor goes elsewhere, so that its own line does not cover the marker's.
    Desktop::click(surface.topLeft() +
                   QPoint(spectrogram.left() + spectrogram.width() / 5, spectrogram.top() + spectrogram.height() / 2));
    std::vector<int> lines;
    const bool drawn = waitFor(
        [&] {
            picture = run.grabAnalysis();
            lines = thumbLines(picture);
            return !lines.empty();
        },
        20000);
    ASSERT_TRUE(drawn) << "no thumb-up marker line; see " << keep(picture, "views-marker-none").toStdString();
    ASSERT_LE(lines.size(), 2u) << keep(picture, "views-marker-wide").toStdString();
    EXPECT_NEAR(spectrogram.left() + lines.front(), column, 1)
        << "the marker's line is not at the cursor's column; see " << keep(picture, "views-marker-place").toStdString();

    // Closing asks whether to save the marked file.
    run.focusMainWindow();
    Desktop::key("ctrl+F4");
    const bool asked = waitFor(
        [&] {
            for (const SonvelaRun::TopWindow& w : run.otherWindows())
                if (w.title.contains("Save"))
                    return true;
            return false;
        },
        20000);
    EXPECT_TRUE(asked) << "closing the marked file asked nothing; see " << keep(Desktop::grab(), "views-marker-close").toStdString();
    Desktop::key("Escape");
}

// Two thumb-up markers, at 10 % and 60 % of the spectrogram's width; the
// selection from 20 % to 45 % is deleted. The marker before it stays, the
// one after it moves left by the deleted length: on the spectrogram (whose
// time range stays) to 35 %, on the time ruler (which shows the whole file
// on a fixed scale) halfway towards the first marker. Undo puts it back,
// redo moves it again.
TEST_F(ViewsTest, DeletingASelectionBeforeAMarkerMovesItsLineLeftAndUndoBack)
{
    ASSERT_TRUE(start({sine(440.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture)) << keep(picture, "views-cut-start").toStdString();
    const QRect spectrogram = spectrogramRect(picture);
    const QRect surface = run.analysisRect();
    // The time ruler lies below the spectrogram and its time labels, over
    // the whole width.
    const QRect ruler(0, spectrogram.bottom() + 1, picture.width(), picture.height() - spectrogram.bottom() - 1);
    ASSERT_GT(ruler.height(), 40) << keep(picture, "views-cut-layout").toStdString();
    const QRgb thumbUp = qRgb(131, 171, 97);
    const auto linesIn = [&](const QImage& analysis, const QRect& area, double share) {
        std::vector<int> lines = linesOfColour(analysis.copy(area), thumbUp, share, 12);
        // A line two pixels wide counts once.
        lines.erase(std::unique(lines.begin(), lines.end(), [](int a, int b) { return b - a <= 1; }), lines.end());
        for (int& x : lines)
            x += area.left();
        return lines;
    };
    const auto spectrogramLines = [&](const QImage& analysis) { return linesIn(analysis, spectrogram, 0.7); };
    const auto rulerLines = [&](const QImage& analysis) { return linesIn(analysis, ruler, 0.4); };
    const QPoint button = thumbUpButton();
    ASSERT_FALSE(button.isNull());
    const auto at = [&](int percent) {
        return surface.topLeft()
               + QPoint(spectrogram.left() + spectrogram.width() * percent / 100,
                        spectrogram.top() + spectrogram.height() / 2);
    };
    const int first = spectrogram.left() + spectrogram.width() * 10 / 100;
    const int second = spectrogram.left() + spectrogram.width() * 60 / 100;
    const int moved = spectrogram.left() + spectrogram.width() * 35 / 100;
    for (int percent : {60, 10})
    {
        Desktop::click(at(percent));
        Desktop::click(button);
    }
    // The cursor at 45 %, then Alt and a click at 20 % select from there.
    Desktop::click(at(45));
    Desktop::click(at(20), 1, "alt");

    std::vector<int> lines, rulerBefore;
    const bool marked = waitFor(
        [&] {
            picture = run.grabAnalysis();
            lines = spectrogramLines(picture);
            rulerBefore = rulerLines(picture);
            return lines.size() == 2 && rulerBefore.size() == 2;
        },
        20000);
    ASSERT_TRUE(marked) << "two marker lines expected on the spectrogram and the time ruler; see "
                        << keep(picture, "views-cut-marked").toStdString();
    EXPECT_NEAR(lines[0], first, 2);
    EXPECT_NEAR(lines[1], second, 2);
    // The ruler maps time linearly: the deleted quarter of the spectrogram's
    // span is half the distance between the two markers there.
    const int rulerMoved = rulerBefore[1] - (rulerBefore[1] - rulerBefore[0]) / 2;
    ASSERT_GT(rulerBefore[1] - rulerBefore[0], 40);

    const auto linesAre = [&](int spectrogramSecond, int rulerSecond) {
        picture = run.grabAnalysis();
        const std::vector<int> now = spectrogramLines(picture);
        const std::vector<int> onRuler = rulerLines(picture);
        return now.size() == 2 && std::abs(now[0] - first) <= 2 && std::abs(now[1] - spectrogramSecond) <= 2
               && onRuler.size() == 2 && std::abs(onRuler[0] - rulerBefore[0]) <= 2
               && std::abs(onRuler[1] - rulerSecond) <= 2;
    };
    Desktop::key("Delete");
    EXPECT_TRUE(waitFor([&] { return linesAre(moved, rulerMoved); }, 20000))
        << "after the delete the second marker belongs at " << moved << " on the spectrogram and " << rulerMoved
        << " on the ruler, the first stays; see " << keep(picture, "views-cut-deleted").toStdString();

    Desktop::key("ctrl+z");
    EXPECT_TRUE(waitFor([&] { return linesAre(second, rulerBefore[1]); }, 20000))
        << "undo puts the marker back; see " << keep(picture, "views-cut-undone").toStdString();

    Desktop::key("ctrl+shift+z");
    EXPECT_TRUE(waitFor([&] { return linesAre(moved, rulerMoved); }, 20000))
        << "redo moves it again; see " << keep(picture, "views-cut-redone").toStdString();
}

// The time ruler below the spectrogram draws the file's waveform; once all
// the audio is deleted none of it may stay there, and undo draws it again.
TEST_F(ViewsTest, DeletingAllTheAudioEmptiesTheTimeRulersWaveformAndUndoBringsItBack)
{
    ASSERT_TRUE(start({sine(440.0)}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture)) << keep(picture, "views-empty-start").toStdString();
    const QRect spectrogram = spectrogramRect(picture);
    const QRect ruler(0, spectrogram.bottom() + 1, picture.width(), picture.height() - spectrogram.bottom() - 1);
    ASSERT_GT(ruler.height(), 40) << keep(picture, "views-empty-layout").toStdString();
    // The waveform's blue (the selection tints it, but it stays blue).
    const auto wavePixels = [&](const QImage& analysis) {
        int count = 0;
        for (int y = ruler.top(); y <= ruler.bottom(); y += 2)
            for (int x = ruler.left(); x <= ruler.right(); x += 2) {
                const QRgb p = analysis.pixel(x, y);
                count += qBlue(p) > 150 && qBlue(p) > qRed(p) + 50 && qBlue(p) > qGreen(p) + 50;
            }
        return count;
    };
    int before = 0;
    ASSERT_TRUE(waitFor([&] { return (before = wavePixels(picture = run.grabAnalysis())) > 1000; }, 15000))
        << "no waveform on the time ruler; see " << keep(picture, "views-empty-wave").toStdString();

    const QRect surface = run.analysisRect();
    Desktop::click(surface.topLeft() + spectrogram.center());
    Desktop::key("ctrl+a");
    Desktop::key("Delete");
    EXPECT_TRUE(waitFor([&] { return wavePixels(picture = run.grabAnalysis()) < before / 50; }, 20000))
        << "the deleted audio is still drawn on the time ruler; see "
        << keep(picture, "views-empty-deleted").toStdString();

    Desktop::key("ctrl+z");
    EXPECT_TRUE(waitFor([&] { return wavePixels(picture = run.grabAnalysis()) > before / 2; }, 20000))
        << "undo does not draw the waveform again; see " << keep(picture, "views-empty-undone").toStdString();
}

// In the layout a new user has (the spectrogram alone, no spectrum), a
// played tone lights its note on the keyboard: while a steady 220 Hz
// harmonic tone plays, one key is drawn in the playing colour, on the row of
// the pitch line (A3).
TEST_F(ViewsTest, APlayedToneLightsItsKeyBesideTheSpectrogram)
{
    const QString tone = fixtures + "/steady-a3.wav";
    ASSERT_TRUE(writeSungTone(tone, 8.0, 220.0, 0.0, 5.5));
    ASSERT_TRUE(start({tone}));
    QImage picture;
    ASSERT_TRUE(waitForDrawnAnalysis(&picture)) << keep(picture, "views-lit-key-start").toStdString();
    const QRect spectrogram = spectrogramRect(picture);
    const QRect keys = keyboardRect(picture, frequencyScaleRect(picture, spectrogram));
    ASSERT_FALSE(keys.isNull()) << keep(picture, "views-lit-key-keyboard").toStdString();

    // The rows of the keys in the playing colour (a shaded red) and of the
    // pitch line (its blue over most of the spectrogram's width).
    const auto litRows = [&](const QImage& analysis) {
        std::vector<int> rows;
        for (int y = keys.top(); y <= keys.bottom(); ++y)
        {
            int red = 0;
            for (int x = keys.left(); x <= keys.right(); ++x)
            {
                const QRgb p = analysis.pixel(x, y);
                if (qRed(p) > 150 && qGreen(p) < 70 && qBlue(p) < 70)
                    ++red;
            }
            if (red > keys.width() / 3)
                rows.push_back(y);
        }
        return rows;
    };
    const auto pitchRow = [&](const QImage& analysis) {
        int best = -1, bestCount = 0;
        for (int y = spectrogram.top(); y <= spectrogram.bottom(); ++y)
        {
            int count = 0;
            for (int x = spectrogram.left(); x <= spectrogram.right(); x += 2)
            {
                const QRgb p = analysis.pixel(x, y);
                if (std::abs(qRed(p) - 0x47) < 40 && std::abs(qGreen(p) - 0xB6) < 40 && std::abs(qBlue(p) - 0xF0) < 40)
                    ++count;
            }
            if (count > bestCount)
                best = y, bestCount = count;
        }
        return bestCount > spectrogram.width() / 6 ? best : -1;
    };

    run.focusMainWindow();
    Desktop::key("space");
    std::vector<int> rows;
    const bool lit = waitFor(
        [&] {
            picture = run.grabAnalysis();
            rows = litRows(picture);
            return !rows.empty();
        },
        20000);
    ASSERT_TRUE(lit) << "no key in the playing colour while the tone plays; see "
                     << keep(picture, "views-lit-key-none").toStdString();
    const int row = pitchRow(picture);
    ASSERT_GE(row, 0) << "no pitch line; see " << keep(picture, "views-lit-key-pitch").toStdString();
    // One key: a semitone is a few pixels on the default axis, far less than
    // a tenth of the keyboard.
    EXPECT_LT(rows.back() - rows.front(), keys.height() / 10)
        << "more than one key lit; see " << keep(picture, "views-lit-key-many").toStdString();
    EXPECT_NEAR((rows.front() + rows.back()) / 2.0, row, 4.0)
        << "the lit key (rows " << rows.front() << " to " << rows.back() << ") is not at the pitch line's row " << row
        << "; see " << keep(picture, "views-lit-key-place").toStdString();
    Desktop::key("space");
}

#pragma once
// Judging screenshots of the analysis surface by their pixels: how many
// colours a picture holds, how much changed between two, and where the
// spectrogram, its frequency scale and the piano keyboard lie (found by
// their colours, so that the tests do not depend on the exact layout).
#include <QImage>
#include <QRect>
#include <QString>

#include <vector>

namespace e2e
{

// Distinct colours on a grid of every step-th pixel (at most 4096 counted).
int distinctColours(const QImage& picture, int step = 7);
// Pixels (on a grid of every step-th) whose colour differs by more than
// tolerance in any channel; pictures of different sizes count as all changed.
int changedPixels(const QImage& a, const QImage& b, int tolerance = 24, int step = 2);

// In a picture of the analysis surface: the spectrogram (its near-black
// background with the coloured analysis), the frequency scale to its left
// (the scales' grey), the keyboard to the left of that (white and black
// keys). Null when not found.
QRect spectrogramRect(const QImage& analysis);
QRect frequencyScaleRect(const QImage& analysis, const QRect& spectrogram);
QRect keyboardRect(const QImage& analysis, const QRect& frequencyScale);

// Columns of a picture that hold a vertical line of the colour (within
// tolerance) over at least the given share of their height.
std::vector<int> linesOfColour(const QImage& picture, QRgb colour, double share, int tolerance = 40);

// The mean brightness of a rectangle.
double meanLuminance(const QImage& picture, const QRect& area);

// Saves a picture for a failure message into the test's output folder and
// answers its path.
QString keep(const QImage& picture, const QString& name);

// Whether a column of the spectrogram shows sound: enough pixels brighter
// than the near-black of silence.
bool columnHasSound(const QImage& picture, const QRect& area, int x);
// The share of the spectrogram's columns in [from, to) (fractions of its
// width) that show sound.
double soundShare(const QImage& picture, const QRect& area, double from, double to);

// A 16-bit mono WAV: a 330 Hz tone with harmonics for toneSeconds, then
// digital silence up to seconds. False when it could not be written.
bool writeToneThenSilence(const QString& path, double seconds, double toneSeconds, int rate = 44100);

} // namespace e2e

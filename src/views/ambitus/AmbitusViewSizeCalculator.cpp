/*
 * Computes the size of the music staff and its glyphs and paints the staff either across a
 * vertical frequency axis or along a horizontal one. A reversed axis means vertical; a missing
 * axis counts as horizontal. updateStaffMetrics fills the fonts, widths, ascent and scale that the
 * paint methods read, so it has to run before painting and again after a change of axis or layout.
 * White keys map to staff positions through staffPosition, and positions or grid steps then map to
 * pixels, so staff lines, ledger lines and note heads share one geometry.
 */
#include "ambitus/AmbitusViewSizeCalculator.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "settings/WindowLayout.h"
#include "widgets/MusicFont.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPainterPath>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Semitones count from 0 at C0, so E4 is 4 * 12 + 4 = 52. E4 and G4 are the two lowest treble
// staff lines, which makes them a measure of the line distance.
constexpr int semitoneE4 = 52;
constexpr int semitoneG4 = 55;

// A white key is four grid steps wide; its centre lies two steps in.
int keyCentreGrid(int semitone)
{
    // The index is not checked here, so callers clamp the semitone or pass a constant.
    return frequencyConverter().getSemitoneGrid()[std::size_t(semitone)] + 2;
}

int scaled(int raw, double scale)
{
    // lrint rounds exact halves to the even neighbour by default; the tiny addend tips them
    // upwards, so 2.5 gives 3 instead of 2.
    return int(std::lrint(raw * scale + 1e-11));
}
} // namespace

AmbitusViewSizeCalculator::AmbitusViewSizeCalculator(LinLogConverter* frequencyAxis,
                                                     const Options::WindowLayout* layout)
    : frequencyAxis(frequencyAxis), layout(layout)
{
}

AmbitusViewSizeCalculator::~AmbitusViewSizeCalculator() = default;

const Options::WindowLayout& AmbitusViewSizeCalculator::layoutOptions() const
{
    // Without a layout, default-constructed options stand in, so callers need no null check.
    static const Options::WindowLayout factory;
    return layout ? *layout : factory;
}

QString AmbitusViewSizeCalculator::noteHeadText()
{
    return QString(QChar(MusicFont::noteHead));
}

QString AmbitusViewSizeCalculator::sharpNoteText()
{
    return QString(QChar(MusicFont::sharp)) + QChar(MusicFont::noteHead);
}

QString AmbitusViewSizeCalculator::flatNoteText()
{
    return QString(QChar(MusicFont::flat)) + QChar(MusicFont::noteHead);
}

QString AmbitusViewSizeCalculator::clefSampleText()
{
    return QString(QChar(MusicFont::trebleClef)) + QChar(MusicFont::sharp) + QChar(MusicFont::noteHead);
}

bool AmbitusViewSizeCalculator::isVertical() const
{
    return frequencyAxis && frequencyAxis->isReversed();
}

int AmbitusViewSizeCalculator::staffLineDistance() const
{
    if (!frequencyAxis)
        return 0;
    const FrequencyConverter& notes = frequencyConverter();
    // The absolute value makes the result independent of the direction in which pixels run along
    // the axis.
    return std::abs(notes.gridToPixel(keyCentreGrid(semitoneE4), *frequencyAxis)
                    - notes.gridToPixel(keyCentreGrid(semitoneG4), *frequencyAxis));
}

int AmbitusViewSizeCalculator::getRequiredSize()
{
    // The vertical answer is the configured maximum and leaves the metrics untouched, so a
    // vertical view still has to call updateStaffMetrics itself before it paints.
    if (isVertical())
        return layoutOptions().maxStaffWidth;
    updateStaffMetrics();
    return staffSpacingToSize(layoutOptions().staveDistance);
}

// Returns the staff width for a vertical axis and the staff height for a horizontal one. The width
// may be less than maxStaffWidth but never more.
int AmbitusViewSizeCalculator::updateStaffMetrics()
{
    const Options::WindowLayout& options = layoutOptions();
    const bool vertical = isVertical();
    const int spacing = vertical ? staffLineDistance() : options.staveDistance;
    // The font size follows the distance between two staff lines. On a vertical axis that is the
    // spacing itself; on a horizontal one staveDistance is the step between neighbouring
    // positions, and lines lie two positions apart.
    const int basis = vertical ? spacing : 2 * spacing;
    metricsValid = false;

    // Both int casts cut off the fraction, so the order matters: a staveDistance of 3 gives basis
    // 6, then 51, then 22 pixels. The lower bound of 1 keeps the size valid when there is no
    // distance to measure.
    const int pixelSize = std::max(1, int(int(basis * 59.0 / 7.0 + 0.5) / 2.22));
    musicFont = QFont(QString::fromLatin1(MusicFont::familyName));
    musicFont.setPixelSize(pixelSize);
    const QFontMetrics metrics(musicFont);
    const int sampleWidth = metrics.boundingRect(clefSampleText()).width() + 3;
    int staffWidth = sampleWidth;
    glyphScale = 1.0;
    // Too wide a sample is squeezed horizontally only, because the glyph height must still match
    // the line distance. A sample of 50 pixels in a maximum of 40 gives a scale of 0.8, and a raw
    // note width of 12 becomes 10.
    if (vertical && options.maxStaffWidth < sampleWidth && sampleWidth > 0)
    {
        glyphScale = double(options.maxStaffWidth) / sampleWidth;
        staffWidth = options.maxStaffWidth;
    }
    smallMusicFont = musicFont;
    smallMusicFont.setPixelSize(std::max(1, int(pixelSize / 1.5)));

    ascent = metrics.ascent();
    rawNoteWidth = metrics.boundingRect(noteHeadText()).width();
    rawSharpNoteWidth = metrics.boundingRect(sharpNoteText()).width();
    rawFlatNoteWidth = metrics.boundingRect(flatNoteText()).width();
    // The first two characters are the clef and the sharp, so a note column starting at this width
    // leaves room for both.
    rawClefWidth = metrics.boundingRect(clefSampleText().left(2)).width();
    noteWidth = scaled(rawNoteWidth, glyphScale);
    sharpNoteWidth = scaled(rawSharpNoteWidth, glyphScale);
    flatNoteWidth = scaled(rawFlatNoteWidth, glyphScale);
    clefWidth = scaled(rawClefWidth, glyphScale);
    halfNoteWidth = noteWidth / 2;
    const auto outline = [this](QChar glyph) {
        QPainterPath path;
        path.addText(0.0, 0.0, musicFont, QString(glyph));
        return path.boundingRect();
    };
    // The outline is taken with its baseline at 0 and y growing downwards, so parts above the
    // baseline are negative. Font metrics would give the line box instead of the inked shape.
    const QRectF head = outline(QChar(MusicFont::noteHead));
    noteHeadMiddle = head.isEmpty() ? 0 : int(std::lrint((head.top() + head.bottom()) / 2.0));
    const QRectF bass = outline(QChar(MusicFont::bassClef));
    bassClefTop = bass.isEmpty() ? -ascent : int(std::lrint(bass.top()));
    metricsValid = true;
    return vertical ? staffWidth : staffSpacingToSize(spacing);
}

int AmbitusViewSizeCalculator::staffPosition(int semitone)
{
    // Out-of-range semitones give -1; callers treat a negative result as having no staff position
    // of its own, which is also how black keys are recognised.
    if (semitone < 0 || semitone >= FrequencyConverter::semitoneCount)
        return -1;
    return frequencyConverter().getNaturalIndex()[std::size_t(semitone)];
}

int AmbitusViewSizeCalculator::keyCentrePixel(int semitone) const
{
    if (!frequencyAxis)
        return 0;
    // Clamping lets callers pass semitones beyond the last key, which then land on its centre.
    const int grid = keyCentreGrid(std::clamp(semitone, 0, FrequencyConverter::highestSemitone));
    return isVertical() ? frequencyConverter().gridToPixelReversed(grid, *frequencyAxis)
                        : frequencyConverter().gridToPixel(grid, *frequencyAxis);
}

int AmbitusViewSizeCalculator::horizontalStaffY(int position, int viewHeight) const
{
    // Each position is one staveDistance higher. With a height of 150 and a distance of 3,
    // position 28 lies at 150 - 26 * 3 = 72.
    return viewHeight - (position - 2) * layoutOptions().staveDistance;
}

void AmbitusViewSizeCalculator::drawScaledText(QPainter* painter, int x, int top, const QString& text) const
{
    if (glyphScale < 1.0)
    {
        painter->save();
        painter->scale(glyphScale, 1.0);
        // The painter's scale also shrinks the x coordinate, so it is divided first: 40 at a scale
        // of 0.8 is passed as 50 and lands on 40 again.
        painter->drawText(QPointF(x / glyphScale, top + ascent), text);
        painter->restore();
    }
    else
        painter->drawText(x, top + ascent, text);
}

void AmbitusViewSizeCalculator::paintVerticalStaff(QPainter* painter, int viewWidth, const QColor& textColour) const
{
    // G2 B2 D3 F3 A3 and E4 G4 B4 D5 F5.
    static const int staffLines[10] = {31, 35, 38, 41, 45, 52, 55, 59, 62, 65};
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(textColour, 2, Qt::SolidLine, Qt::SquareCap, Qt::BevelJoin));
    painter->setFont(musicFont);
    for (int semitone : staffLines)
    {
        const int row = keyCentrePixel(semitone);
        painter->drawLine(0, row, viewWidth, row);
    }
    // drawScaledText adds the ascent to its top argument, so subtracting it here puts the text
    // exactly on the computed baseline.
    drawScaledText(painter, 0, trebleClefBaseline(keyCentrePixel(semitoneG4)) - ascent,
                   QString(QChar(MusicFont::trebleClef)));
    drawScaledText(painter, 0, bassClefBaseline(keyCentrePixel(45)) - ascent, QString(QChar(MusicFont::bassClef)));
}

void AmbitusViewSizeCalculator::paintHorizontalStaff(QPainter* painter, int viewWidth, int viewHeight,
                                                     const QColor& textColour) const
{
    (void)viewWidth;
    if (!frequencyAxis)
        return;
    const auto x = [this](int semitone) { return keyCentrePixel(semitone); };
    const auto y = [this, viewHeight](int position) { return horizontalStaffY(position, viewHeight); };
    painter->setBrush(Qt::NoBrush);
    painter->setPen(QPen(QColor(128, 128, 128), 1));
    for (int octave = 0; octave <= 10; ++octave)
        painter->drawLine(x(12 * octave), 0, x(12 * octave), viewHeight);
    painter->setPen(QPen(textColour, 1));
    // Even positions are lines. These five are G2 to A3, the next five E4 to F5, and the gap at 28
    // is the middle C that paintNote gives a ledger line.
    for (int position : {18, 20, 22, 24, 26})
        painter->drawLine(x(0), y(position), x(48), y(position));
    for (int position : {30, 32, 34, 36, 38})
        painter->drawLine(x(42), y(position), x(100), y(position));

    painter->setFont(musicFont);
    const double lowest = frequencyAxis->getMinValue();
    // The clefs follow the lowest visible note. The bass clef stops following at 35 and then
    // scrolls out with its staff; the treble clef waits at 42, where its staff begins.
    const int lowestSemitone = std::max(0, frequencyConverter().noteIndex(lowest, true));
    painter->drawText(x(std::min(lowestSemitone, 35)), bassClefBaseline(y(26)), QString(QChar(MusicFont::bassClef)));
    painter->drawText(x(std::max(lowestSemitone, 42)), trebleClefBaseline(y(32)), QString(QChar(MusicFont::trebleClef)));
    // Only white keys are drawn. Their ledger lines use the text pen set above, which paintNote
    // restores after each black head.
    for (int semitone = 0; semitone <= 97; ++semitone)
        if (staffPosition(semitone) >= 0)
            paintNote(painter, semitone, Qt::black, false, false, viewHeight);

    // Ottava signs with their dotted lines over the shifted zones.
    painter->setFont(smallMusicFont);
    const QFontMetrics small(smallMusicFont);
    const int a = small.ascent();
    const QString dot = QString(QChar(MusicFont::ottavaDot)) + QChar(' ');
    // The loops below subtract this step, so a value of 0 would never end them.
    const int dotStep = std::max(1, int(std::lrint(small.horizontalAdvance(dot) * 3.2 + 1e-11)));
    const QString alta(QChar(MusicFont::ottavaAlta));
    const QString bassa(QChar(MusicFont::ottavaBassa));
    const int altaWidth = small.horizontalAdvance(alta);
    const int glyphHeight = small.height();
    const FrequencyConverter& notes = frequencyConverter();

    const int altaX = x(81) - halfNoteWidth; // A6
    painter->drawText(altaX, y(43) - a, alta);
    const int altaEnd = notes.gridToPixel(notes.getSemitoneGrid()[96] + 4, *frequencyAxis) - halfNoteWidth + 1;
    // Dots run leftwards from the end of the zone until they would touch the sign. With the end at
    // 700, a step of 30 and the sign ending at 620, they fall at 700, 670 and 640.
    for (int dx = altaEnd; dx >= altaX + altaWidth; dx -= dotStep)
        painter->drawText(dx, y(44) - a, dot);
    // One more dot a step below the line's end closes the bracket towards the staff; the lower
    // bracket closes upwards instead.
    if (altaEnd >= altaX + altaWidth)
        painter->drawText(altaEnd, y(44) - a + dotStep, dot);

    // The sign moves with the lowest visible note but not past E1, the last note of the lowered
    // zone.
    const int bassaX = x(std::min(lowestSemitone, 16)) - halfNoteWidth; // E1
    const int bassaBase = int(glyphHeight / 3.4) + y(0) - a;
    painter->drawText(bassaX, bassaBase, bassa);
    const int bassaEnd = notes.gridToPixel(notes.getSemitoneGrid()[16] + 4, *frequencyAxis) - halfNoteWidth;
    const int dotBase = bassaBase - int(glyphHeight / 10);
    for (int dx = bassaEnd; dx >= bassaX + altaWidth; dx -= dotStep)
        painter->drawText(dx, dotBase, dot);
    if (bassaEnd >= bassaX + altaWidth)
        painter->drawText(bassaEnd, dotBase - dotStep, dot);
}

// With fixedColumn the head stands in one column right of the clef and its row follows the
// frequency axis; otherwise it stands over its key and its row follows the staff position. Ledger
// lines take the painter's current pen, only the glyphs take the given colour.
void AmbitusViewSizeCalculator::paintNote(QPainter* painter, int semitone, const QColor& colour, bool fixedColumn,
                                          bool withAccidentals, int viewHeight) const
{
    if (!frequencyAxis || semitone < 0 || semitone >= FrequencyConverter::semitoneCount)
        return;
    int natural = semitone;
    int accidental = 0; // 1 sharp, -1 flat
    int position = staffPosition(semitone);
    if (position < 0)
    {
        if (!withAccidentals)
            return;
        const bool sharps = frequencyConverter().getUseSharpAccidental();
        // A black key borrows the row of a neighbouring white key: semitone 49 is drawn as 48 with
        // a sharp or as 50 with a flat.
        natural = sharps ? semitone - 1 : semitone + 1;
        accidental = sharps ? 1 : -1;
        position = staffPosition(natural);
        if (position < 0)
            return;
    }
    const FrequencyConverter& notes = frequencyConverter();
    const bool alongAxis = !fixedColumn;
    int drawnPosition = position;
    // Notes under the ottava signs are drawn an octave, seven positions, nearer the staff:
    // position 9 goes to 16 and 47 to 40. A fixed column skips this because its rows must match
    // the axis.
    if (alongAxis && position <= 9)
        drawnPosition = position + 7;
    else if (alongAxis && position >= 47)
        drawnPosition = position - 7;
    const auto rowOf = [&](int p) {
        if (alongAxis || !isVertical())
            return horizontalStaffY(p, viewHeight);
        const int grid = notes.getNaturalGrid()[std::size_t(std::clamp(p, 0, FrequencyConverter::semitoneCount - 1))];
        return notes.gridToPixelReversed(grid, *frequencyAxis);
    };
    const int y = rowOf(drawnPosition);

    int headX = 0;
    int ledgerFrom = 0;
    int ledgerTo = 0;
    if (fixedColumn)
    {
        headX = clefWidth;
        ledgerFrom = clefWidth - 4;
        ledgerTo = clefWidth + noteWidth + 4;
    }
    else
    {
        headX = keyCentrePixel(natural) - halfNoteWidth;
        const int grid = notes.getSemitoneGrid()[std::size_t(natural)];
        const int keyLeft = notes.gridToPixel(grid, *frequencyAxis);
        const int keyRight = notes.gridToPixel(grid + 4, *frequencyAxis);
        // Ledger lines stay a pixel inside the key's edges so that those of neighbouring notes do
        // not join into one line.
        ledgerFrom = std::max(headX - 3, keyLeft + 1);
        ledgerTo = std::min(keyRight - 1, headX + noteWidth + 3);
    }
    if (drawnPosition == 28)
        painter->drawLine(ledgerFrom, y, ledgerTo, y);
    // Lines are needed only at even positions between the note and the staff. A note at 13 gets
    // them at 14 and 16; one at 17 gets none.
    for (int p = drawnPosition; p <= 16; ++p)
        if (p % 2 == 0)
            painter->drawLine(ledgerFrom, rowOf(p), ledgerTo, rowOf(p));
    for (int p = drawnPosition; p >= 40; --p)
        if (p % 2 == 0)
            painter->drawLine(ledgerFrom, rowOf(p), ledgerTo, rowOf(p));

    const QPen previous = painter->pen();
    painter->setPen(colour);
    QString text = noteHeadText();
    int x = headX;
    if (accidental != 0)
    {
        text = accidental > 0 ? sharpNoteText() : flatNoteText();
        const int width = fixedColumn ? (accidental > 0 ? rawSharpNoteWidth : rawFlatNoteWidth)
                                      : (accidental > 0 ? sharpNoteWidth : flatNoteWidth);
        // The text is aligned by its right edge, so the head keeps its column and the accidental
        // extends to the left. With widths 10 and 18 the text starts 8 pixels before headX.
        x = headX + (fixedColumn ? rawNoteWidth : noteWidth) - width;
    }
    // The head's middle on the row; an accidental moves with it.
    const int baseline = y - noteHeadMiddle;
    // The head's middle is usually negative, so the baseline lies below the row: a middle of -4 on
    // row 100 gives baseline 104.
    if (fixedColumn)
        drawScaledText(painter, x, baseline - ascent, text);
    else
        painter->drawText(x, baseline, text);
    painter->setPen(previous);
}

void AmbitusViewSizeCalculator::paintSelectedNotes(QPainter* painter, const std::vector<int>& semitones,
                                                   const QColor& textColour, const QColor& playingColour,
                                                   int viewHeight) const
{
    painter->save();
    painter->setBrush(Qt::NoBrush);
    painter->setFont(musicFont);
    // This pen draws the ledger lines, with the same width as the staff lines of the respective
    // orientation; the playing colour reaches only the note glyphs.
    painter->setPen(QPen(textColour, isVertical() ? 2 : 1));
    for (int semitone : semitones)
        paintNote(painter, semitone, playingColour, isVertical(), true, viewHeight);
    painter->restore();
}

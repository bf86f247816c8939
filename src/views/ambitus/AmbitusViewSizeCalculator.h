#pragma once
// Font sizes and glyph metrics of the vocal-range staff in the music font
// "Fughetta", and the size a vocal-range view needs: on a vertical frequency
// axis (the converter counts pixels upward, its reversed flag) the option
// "maxStaffWidth"; on a horizontal one "staveDistance" × 50. The analysis
// window keeps one per frequency axis; every vocal-range view contains one
// and calls updateStaffMetrics before each repaint.
//
// On a vertical axis the staff line distance is the pixel distance of E4 and
// G4 on the axis; a staff wider than "maxStaffWidth" is squeezed by
// glyphScale. The font's pixel size is never below 1, even when E4 and G4
// share a pixel. Neither the axis nor the options record is owned; a null
// options pointer reads the factory defaults. GUI thread only (fonts).
#include "ambitus/AmbitusViewBase.h"

#include <QColor>
#include <QFont>
#include <QString>

#include <vector>

class LinLogConverter;
class QPainter;

namespace Options
{
class WindowLayout;
}

class AmbitusViewSizeCalculator : public AmbitusViewBase
{
public:
    static constexpr int pixelsPerStaffSpacing = 50;

    AmbitusViewSizeCalculator(LinLogConverter* frequencyAxis, const Options::WindowLayout* layout);
    ~AmbitusViewSizeCalculator() override;

    int getRequiredSize() override;
    // Recomputes fonts and metrics; answers the staff width (vertical axis)
    // or the view height (horizontal axis).
    int updateStaffMetrics();

    static int staffSpacingToSize(int spacing) { return spacing * pixelsPerStaffSpacing; }
    static int sizeToStaffSpacing(int size) { return int(size / double(pixelsPerStaffSpacing) + 0.5); }

    // The music-font texts.
    static QString noteHeadText();
    static QString sharpNoteText();
    static QString flatNoteText();
    static QString clefSampleText();

    // Staff and notes, for the vocal-range view (text colour its own). The
    // vertical staff spans the view's width; the horizontal one lies along
    // the axis in a view `viewHeight` high.
    void paintVerticalStaff(QPainter* painter, int viewWidth, const QColor& textColour) const;
    void paintHorizontalStaff(QPainter* painter, int viewWidth, int viewHeight, const QColor& textColour) const;
    // One note head at semitone n (0 = C0): in the fixed column beside the
    // clefs, or along the axis; a semitone without a staff position of its
    // own is drawn on its natural neighbour with an accidental, or not at all.
    void paintNote(QPainter* painter, int semitone, const QColor& colour, bool fixedColumn, bool withAccidentals,
                   int viewHeight) const;
    // The selected tones as coloured heads with accidentals.
    void paintSelectedNotes(QPainter* painter, const std::vector<int>& semitones, const QColor& textColour,
                            const QColor& playingColour, int viewHeight) const;

    // Diatonic steps from C0 of a natural semitone, -1 for a sharp or flat.
    static int staffPosition(int semitone);
    // Row (vertical axis, from the top) or x (horizontal axis) of a key centre.
    int keyCentrePixel(int semitone) const;
    // y of staff position p on a horizontal staff in a view `viewHeight` high.
    int horizontalStaffY(int position, int viewHeight) const;
    // The baselines that put the treble clef on the G4 line and the bass
    // clef's top on the A3 line, at `trebleRow` and `topLineRow`.
    int trebleClefBaseline(int g4Row) const { return g4Row; }
    int bassClefBaseline(int a3Row) const { return a3Row - bassClefTop; }

    bool isVertical() const;
    // The pixel distance of two staff lines on a vertical axis.
    int staffLineDistance() const;

    LinLogConverter* frequencyAxis;
    double glyphScale = 1.0;
    int ascent = 0;
    int noteWidth = 0;
    int sharpNoteWidth = 0;
    int flatNoteWidth = 0;
    int rawNoteWidth = 0;
    int rawSharpNoteWidth = 0;
    int rawFlatNoteWidth = 0;
    int halfNoteWidth = 0;
    int rawClefWidth = 0;
    int clefWidth = 0;
    // Where the music font's outlines lie against their baseline (negative
    // is above it): the note head's vertical middle and the bass clef's top.
    // The glyphs are text glyphs, not placed on staff lines, so the staff
    // puts a head's middle on its row and the bass clef's top on the bass
    // staff's top line.
    int noteHeadMiddle = 0;
    int bassClefTop = 0;
    bool metricsValid = false;
    QFont musicFont;
    QFont smallMusicFont;

private:
    const Options::WindowLayout& layoutOptions() const;
    // Text with its top at (x, top), squeezed by glyphScale when below 1.
    void drawScaledText(QPainter* painter, int x, int top, const QString& text) const;

    const Options::WindowLayout* layout;
};

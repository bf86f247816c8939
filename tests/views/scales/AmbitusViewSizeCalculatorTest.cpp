/*
 * Checks how a staff view's size, font metrics and note drawing follow from a frequency axis and
 * the layout options. The first tests ask a bare calculator for sizes and glyph scale, the next
 * paint notes into a device that records texts and lines, and the last render into an image with
 * the music font and search its pixels. The calculator works on the axis and layout it was given
 * by pointer, so both are filled in before the metrics are updated, and the metrics are updated
 * before the fixtures paint.
 */
#include "ambitus/AmbitusViewSizeCalculator.h"

#include "analysis/LinLogConverter.h"
#include "settings/WindowLayout.h"
#include "widgets/MusicFont.h"

#include <QFontMetrics>

#include <cmath>

#include <gtest/gtest.h>

namespace
{
TEST(AmbitusViewSizeCalculatorTest, HorizontalHeightFollowsTheStaveDistance)
{
    LinLogConverter axis;
    axis.setReversed(false);
    Options::WindowLayout layout;
    layout.setStaveDistance(4);
    AmbitusViewSizeCalculator calculator(&axis, &layout);
    // The height is 50 pixels per unit of stave distance: 4 gives 200 and 5 gives 250. The way
    // back rounds to the nearest unit, as 230 / 50 = 4.6 gives 5 and 224 / 50 = 4.48 gives 4.
    EXPECT_EQ(calculator.getRequiredSize(), 200);
    EXPECT_TRUE(calculator.metricsValid);
    EXPECT_EQ(AmbitusViewSizeCalculator::sizeToStaffSpacing(230), 5);
    EXPECT_EQ(AmbitusViewSizeCalculator::sizeToStaffSpacing(224), 4);
    EXPECT_EQ(AmbitusViewSizeCalculator::staffSpacingToSize(5), 250);
}

TEST(AmbitusViewSizeCalculatorTest, NarrowVerticalStaffSqueezesTheGlyphs)
{
    MusicFont::registerApplicationFont();
    LinLogConverter axis;
    axis.setReversed(true);
    axis.setRange(false, 50, 2000);
    axis.setPixelSize(2000);
    Options::WindowLayout layout;
    layout.setMaxStaffWidth(10);
    AmbitusViewSizeCalculator calculator(&axis, &layout);
    ASSERT_GT(calculator.staffLineDistance(), 5);
    EXPECT_EQ(calculator.getRequiredSize(), 10);
    EXPECT_EQ(calculator.updateStaffMetrics(), 10);
    const int sample = QFontMetrics(calculator.musicFont).boundingRect(AmbitusViewSizeCalculator::clefSampleText()).width() + 3;
    ASSERT_GT(sample, 10);
    EXPECT_DOUBLE_EQ(calculator.glyphScale, 10.0 / sample);
    // The 1e-11 lifts exact halves: in the default rounding mode lrint takes 2.5 to the even 2,
    // but with the nudge to 3. The expected value must include it to agree at such widths.
    EXPECT_EQ(calculator.noteWidth, int(std::lrint(calculator.rawNoteWidth * calculator.glyphScale + 1e-11)));
}

TEST(AmbitusViewSizeCalculatorTest, StaffLinesOnOnePixelStillGiveAFont)
{
    LinLogConverter axis;
    axis.setReversed(true);
    axis.setRange(false, 20, 20000);
    axis.setPixelSize(3); // E4 and G4 on one pixel
    Options::WindowLayout layout;
    AmbitusViewSizeCalculator calculator(&axis, &layout);
    EXPECT_EQ(calculator.staffLineDistance(), 0);
    calculator.updateStaffMetrics();
    EXPECT_TRUE(calculator.metricsValid);
    // QFont reports -1 when no pixel size was set and refuses sizes of 0 or less, so a size taken
    // straight from the line distance of 0 would fail here.
    EXPECT_GE(calculator.musicFont.pixelSize(), 1);
    EXPECT_GE(calculator.smallMusicFont.pixelSize(), 1);
}
} // namespace

#include "RecordingPaintDevice.h"

#include "analysis/FrequencyConverter.h"

#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

namespace
{
class StaffPaintTest : public ::testing::Test
{
protected:
    StaffPaintTest() : calculator(&axis, &layout)
    {
        axis.setReversed(false);
        axis.setRange(false, 20, 5000);
        axis.setPixelSize(2000);
        layout.setStaveDistance(4);
        calculator.updateStaffMetrics();
    }
    // The notation flag sits in a converter shared beyond this fixture, and the accidental test
    // ends with flats. Restoring it in the destructor also covers a test left early by an ASSERT.
    ~StaffPaintTest() override { frequencyConverter().setUseSharpAccidental(true); }

    // y of staff position p in a 200-pixel view with stave distance 4.
    static int y(int p) { return 200 - (p - 2) * 4; }
    RecordingPaintDevice& paintNote(int semitone)
    {
        QPainter painter(&device);
        calculator.paintNote(&painter, semitone, Qt::red, false, true, 200);
        return device;
    }
    bool hasLedgerAt(int row) const { return device.horizontalLineLengthAt(row) > 0; }

    // Axis and layout are declared before the calculator, so the pointers it receives stay valid
    // until it is destroyed.
    LinLogConverter axis;
    Options::WindowLayout layout;
    AmbitusViewSizeCalculator calculator;
    RecordingPaintDevice device{2000, 200};
};

TEST_F(StaffPaintTest, LowNotesAreDrawnAnOctaveUpWithLedgersToTheStaff)
{
    // Seven steps up from position 7 is 14, so the head belongs at y = 200 - 12 * 4 = 152, with
    // ledgers at 152 and 144; 136 is already the staff. Exactly two recorded lines also show that
    // paintNote draws no staff.
    paintNote(12); // C1, position 7
    const RecordedText* head = device.findText(AmbitusViewSizeCalculator::noteHeadText());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->origin.y(), y(14) - calculator.noteHeadMiddle) << "the head's middle on its row";
    EXPECT_TRUE(hasLedgerAt(y(14)));
    EXPECT_TRUE(hasLedgerAt(y(16)));
    EXPECT_FALSE(hasLedgerAt(y(18))) << "position 18 is a staff line, not a ledger";
    EXPECT_EQ(device.record().lines.size(), 2u);
}

TEST_F(StaffPaintTest, AccidentalFollowsTheNotation)
{
    struct Case
    {
        bool sharps;
        QString text;
        // C sharp sits on C's row 28, D flat on D's row 29, so only the sharp spelling needs
        // middle C's ledger.
        int position;
        bool middleLedger;
    } cases[] = {{true, AmbitusViewSizeCalculator::sharpNoteText(), 28, true},
                 {false, AmbitusViewSizeCalculator::flatNoteText(), 29, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sharps);
        frequencyConverter().setUseSharpAccidental(c.sharps);
        // The device keeps recording from case to case. Without clearing, the ledger at y(28) from
        // the sharp case would still be found in the flat one.
        device.record().texts.clear();
        device.record().lines.clear();
        paintNote(49); // C#4 / Db4
        const RecordedText* note = device.findText(c.text);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->origin.y(), y(c.position) - calculator.noteHeadMiddle);
        EXPECT_EQ(hasLedgerAt(y(28)), c.middleLedger);
    }
}

TEST_F(StaffPaintTest, MiddleCHasItsLedgerAndBlackKeysAreSkippedWithoutAccidentals)
{
    paintNote(48);
    EXPECT_TRUE(hasLedgerAt(y(28)));
    RecordingPaintDevice other(2000, 200);
    {
        QPainter painter(&other);
        calculator.paintNote(&painter, 49, Qt::red, false, false, 200);
    }
    EXPECT_TRUE(other.record().texts.empty());
}

// What the user sees on a vertical staff with the music font: the heads of
// C4 and A4 centred on their rows (middle C's ledger, A4's space between G4
// and B4), the treble clef on the treble staff around its G4 line and the
// bass clef from the bass staff's top line down over its F3 line.
class VerticalStaffPixelsTest : public ::testing::Test
{
protected:
    VerticalStaffPixelsTest() : calculator(&axis, &layout)
    {
        // ASSERT cannot be used in a constructor, so a missing font is reported by EXPECT and the
        // test goes on.
        EXPECT_TRUE(MusicFont::registerApplicationFont(QStringLiteral(SONVELA_TEST_RESOURCES_DIR "/fonts/Fughetta.ttf")));
        axis.setScaleMode(1, false);
        axis.setRange(false, 50, 2000);
        // The axis is as long as the image is high, so axis pixels are image rows. An octave takes
        // 700 * ln 2 / ln 40, about 131 pixels.
        axis.setPixelSize(height);
        axis.setReversed(true);
        layout.setMaxStaffWidth(200);
        calculator.updateStaffMetrics();
    }
    QImage blank() const
    {
        QImage image(width, height, QImage::Format_RGB32);
        image.fill(Qt::white);
        return image;
    }
    // First and last row holding a pixel of `colour` in columns [x0, x1).
    static std::pair<int, int> rowsOf(const QImage& image, int x0, int x1, int skipAround = -1000)
    {
        // Black and white both fail the colour test: black has no red, white has full green. Red
        // blended onto white passes once it covers about 57 percent, as 255 * 0.43 is just under
        // 110. Without a match both rows stay -1, and the default skipAround of -1000 excludes no
        // row.
        int first = -1, last = -1;
        for (int y = 0; y < image.height(); ++y)
            for (int x = x0; x < x1; ++x)
                if (qRed(image.pixel(x, y)) > 150 && qGreen(image.pixel(x, y)) < 110 && std::abs(y - skipAround) > 2)
                {
                    if (first < 0)
                        first = y;
                    last = y;
                }
        return {first, last};
    }
    static constexpr int width = 400;
    static constexpr int height = 700;
    LinLogConverter axis;
    Options::WindowLayout layout;
    AmbitusViewSizeCalculator calculator;
};

TEST_F(VerticalStaffPixelsTest, NoteHeadsSitOnTheirRows)
{
    const int space = calculator.staffLineDistance();
    ASSERT_GT(space, 12);
    for (int semitone : {48, 57}) // C4, A4
    {
        SCOPED_TRACE(semitone);
        QImage image = blank();
        {
            // The block ends the painter before the pixels are read.
            QPainter painter(&image);
            painter.setPen(QPen(Qt::black, 2));
            painter.setFont(calculator.musicFont);
            calculator.paintNote(&painter, semitone, Qt::red, true, true, height);
        }
        const int row = calculator.keyCentrePixel(semitone);
        const auto [top, bottom] = rowsOf(image, 0, width);
        ASSERT_GE(top, 0);
        EXPECT_NEAR((top + bottom) / 2.0, row, 1.5);
        // Within half a space either way: on its line or in its space, not
        // on the neighbouring note's place.
        EXPECT_GT(top, row - space / 2 - 2);
        EXPECT_LT(bottom, row + space / 2 + 2);
    }
}

TEST_F(VerticalStaffPixelsTest, ClefsStandOnTheirStaffs)
{
    QImage image = blank();
    {
        QPainter painter(&image);
        calculator.paintVerticalStaff(&painter, width, Qt::black);
    }
    const int space = calculator.staffLineDistance();
    const auto row = [this](int semitone) { return calculator.keyCentrePixel(semitone); };
    // The clefs' pixels in their column, away from the staff lines.
    const int lines[10] = {31, 35, 38, 41, 45, 52, 55, 59, 62, 65};
    std::vector<int> clefRows;
    for (int y = 0; y < height; ++y)
    {
        // Rows within 2 of a staff line are dropped, since the line's own pixels could pass for
        // clef. The nearest usable row to the A3 line is therefore 3 away, which the 3.0 allowed
        // for bassTop just admits.
        bool onLine = false;
        for (int s : lines)
            onLine = onLine || std::abs(y - row(s)) <= 2;
        if (onLine)
            continue;
        for (int x = 0; x < std::min(calculator.clefWidth, width); ++x)
            if (qGray(image.pixel(x, y)) < 128)
            {
                clefRows.push_back(y);
                break;
            }
    }
    ASSERT_FALSE(clefRows.empty());
    // Middle C's row parts the two clefs.
    const int middleC = row(48);
    // The start values are impossible extremes, so a clef without rows keeps its bottom at -1 and
    // trips the ASSERTs below. Smaller y means higher pitch, so rows above middle C count as
    // treble.
    int trebleTop = height, trebleBottom = -1, bassTop = height, bassBottom = -1;
    for (int y : clefRows)
        if (y < middleC)
            trebleTop = std::min(trebleTop, y), trebleBottom = std::max(trebleBottom, y);
        else
            bassTop = std::min(bassTop, y), bassBottom = std::max(bassBottom, y);
    ASSERT_GE(trebleBottom, 0);
    ASSERT_GE(bassBottom, 0) << "no bass clef below middle C";
    // Treble clef: over its G4 line, within the treble staff give or take
    // its curl above and its tail below.
    EXPECT_LT(trebleTop, row(55));
    EXPECT_GT(trebleBottom, row(55));
    // The curl may rise two spaces above the F5 line, the tail may drop one space below the E4
    // line.
    EXPECT_GE(trebleTop, row(65) - 2 * space);
    EXPECT_LE(trebleBottom, row(52) + space);
    // Bass clef: from the top line A3 down over F3, above the bottom line G2.
    EXPECT_NEAR(bassTop, row(45), 3.0);
    EXPECT_GT(bassBottom, row(41));
    EXPECT_LT(bassBottom, row(31));
}
} // namespace

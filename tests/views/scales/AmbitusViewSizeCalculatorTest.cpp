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
    EXPECT_GE(calculator.musicFont.pixelSize(), 1);
    EXPECT_GE(calculator.smallMusicFont.pixelSize(), 1);
}
} // namespace

#include "RecordingPaintDevice.h"

#include "analysis/FrequencyConverter.h"

#include <QPainter>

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

    LinLogConverter axis;
    Options::WindowLayout layout;
    AmbitusViewSizeCalculator calculator;
    RecordingPaintDevice device{2000, 200};
};

TEST_F(StaffPaintTest, LowNotesAreDrawnAnOctaveUpWithLedgersToTheStaff)
{
    paintNote(12); // C1, position 7
    const RecordedText* head = device.findText(AmbitusViewSizeCalculator::noteHeadText());
    ASSERT_NE(head, nullptr);
    EXPECT_EQ(head->origin.y(), y(14));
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
        int position;
        bool middleLedger;
    } cases[] = {{true, AmbitusViewSizeCalculator::sharpNoteText(), 28, true},
                 {false, AmbitusViewSizeCalculator::flatNoteText(), 29, false}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.sharps);
        frequencyConverter().setUseSharpAccidental(c.sharps);
        device.record().texts.clear();
        device.record().lines.clear();
        paintNote(49); // C#4 / Db4
        const RecordedText* note = device.findText(c.text);
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->origin.y(), y(c.position));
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
} // namespace

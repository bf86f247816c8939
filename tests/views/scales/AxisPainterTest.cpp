/*
 * Paints axes into a recording device instead of a screen and checks the texts, lines, positions
 * and rotations that come back. The fixture owns the linear mapping, the frequency converter and
 * the painter that points to both, so a test sets the ranges first, paints, and then reads the
 * record. Title words live in static storage shared by the tests, which is why the setup fills
 * them again each time. Expected widths and heights are computed from the painter's own font and
 * metrics rather than written as pixel counts, so they hold for whichever font is in use. The
 * derived fixture does the same for logarithmic axes, with the converter in place of the linear
 * mapping.
 */
#include "scales/AxisPainter.h"

#include "RecordingPaintDevice.h"
#include "support/TestLocale.h"

#include "analysis/LinLogConverter.h"
#include "display/CDPI.h"
#include "display/FrameNumberFormatter.h"
#include "display/RangeMapping.h"
#include "settings/ColorTable.h"

#include <QCoreApplication>
#include <QFontMetrics>
#include <QPainter>
#include <QTranslator>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace
{
bool contains(const std::vector<QString>& texts, const char* text)
{
    // Compares whole strings, so "Hz" is not found in a drawn "(Hz)". The title tests rely on this
    // to tell a bare unit from a parenthesised one.
    return std::find(texts.begin(), texts.end(), QString::fromUtf8(text)) != texts.end();
}

bool isNumber(const QString& text)
{
    bool ok = false;
    text.toDouble(&ok);
    return ok;
}

// Keeps the drawing order and any duplicates. Labels with a decimal comma are dropped silently, so
// a test that looks for commas has to go through the full text list.
std::vector<QString> numberLabels(const RecordingPaintDevice& device)
{
    std::vector<QString> result;
    for (const QString& text : device.textList())
        if (isNumber(text))
            result.push_back(text);
    return result;
}

class AxisPainterTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Forces a refill because the titles are static: words stored by a test that ran under
        // another translator would otherwise still be there.
        AxisPainter::initAxisTitles(true);
        // Sets the font, pen and text height; several tests use the font and height to work out
        // their expected positions.
        painter.updateFontAndColor();
    }

    // Vertical linear axis over [top, bottom] for [min, max].
    void paintVertical(RecordingPaintDevice& device, double min, double max, bool downward, bool turned)
    {
        // The painter reads this mapping through its pointer, so it has to cover the same values
        // and the same 600 pixels as the paint call below.
        mapping.setRanges(min, max, 0, 600);
        // Ends with the function, so painting on the device is finished before the caller reads
        // the record.
        QPainter qp(&device);
        painter.paintVertical(&qp, 0, 80, 0, 600, min, max, downward, turned);
    }

    // Declared before the painter, which stores the addresses of both; members are destroyed in
    // reverse order, so the painter goes first.
    RangeMapping mapping;
    LinLogConverter frequencies;
    AxisPainter painter{&mapping, &frequencies};
};

TEST_F(AxisPainterTest, TitleWordsAndUnits)
{
    // The unit is expected without its parentheses, whether it stands in the second word, as in
    // "(s)", or in the third, as for the vibrato kinds. "First Resonance Frequency" has no
    // parenthesised word, and there the second word is the expected unit.
    struct Case
    {
        int kind;
        const char *first, *second, *third, *unit;
    } cases[] = {
        {AxisPainter::TimeSeconds, "Time", "(s)", "", "s"},
        {AxisPainter::Frequency, "Frequency", "(Hz)", "", "Hz"},
        {AxisPainter::Decibel, "dB", "", "", ""},
        {AxisPainter::FirstResonance, "First", "Resonance", "Frequency", "Resonance"},
        {AxisPainter::VibratoRate, "Vibrato", "Rate", "(Hz)", "Hz"},
        {AxisPainter::VibratoExtent, "Vibrato", "Extent", "(ct)", "ct"},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        EXPECT_EQ(AxisPainter::firstWord(c.kind), c.first);
        EXPECT_EQ(AxisPainter::secondWord(c.kind), c.second);
        EXPECT_EQ(AxisPainter::thirdWord(c.kind), c.third);
        EXPECT_EQ(AxisPainter::unit(c.kind), c.unit);
    }
    EXPECT_EQ(AxisPainter::widthProbe(AxisPainter::Frequency), "200000");
    EXPECT_EQ(AxisPainter::widthProbe(AxisPainter::VibratoRate), "");
    // A kind outside the titles gives an empty string.
    EXPECT_EQ(AxisPainter::fullTitle(99), "");
}

// Answers for two titles as another interface language would.
class ShortTitleTranslator : public QTranslator
{
public:
    // A translator without a loaded file counts as empty by default, and Qt sends no language
    // change event when an empty one is installed.
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        // A null string means "no translation", so Qt goes on to the source text; other contexts
        // and titles therefore stay in English.
        if (QByteArray(context) != "QObject")
            return QString();
        if (QByteArray(source) == "Frequency (Hz)")
            return QStringLiteral("Frequenz");
        if (QByteArray(source) == "Time (s)")
            return QStringLiteral("Zeit in (s)");
        return QString();
    }
};

TEST_F(AxisPainterTest, LanguageRefillLeavesNoOldWords)
{
    ShortTitleTranslator translator;
    QCoreApplication::installTranslator(&translator);
    // The titles are already filled by the setup, so the call without force must leave the English
    // words even though the translator is active.
    AxisPainter::initAxisTitles(false);
    EXPECT_EQ(AxisPainter::fullTitle(AxisPainter::Frequency), "Frequency (Hz)") << "refilled without force";
    AxisPainter::initAxisTitles(true);
    // Removed before the checks below, which therefore read the words stored by the forced refill
    // and not a fresh lookup.
    QCoreApplication::removeTranslator(&translator);

    EXPECT_EQ(AxisPainter::fullTitle(AxisPainter::Frequency), "Frequenz");
    EXPECT_EQ(AxisPainter::firstWord(AxisPainter::Frequency), "Frequenz");
    // "Frequenz" is a single word, so the former "(Hz)" and its unit must be cleared, not left
    // over from the English title.
    EXPECT_EQ(AxisPainter::secondWord(AxisPainter::Frequency), "");
    EXPECT_EQ(AxisPainter::unit(AxisPainter::Frequency), "");
    // "Zeit in (s)" moves the parenthesised word from second to third place, and the unit has to
    // follow it there.
    EXPECT_EQ(AxisPainter::thirdWord(AxisPainter::TimeSeconds), "(s)");
    EXPECT_EQ(AxisPainter::unit(AxisPainter::TimeSeconds), "s");

    // With the translator gone, a forced refill brings the English words and units back into the
    // shared titles.
    AxisPainter::initAxisTitles(true);
    EXPECT_EQ(AxisPainter::unit(AxisPainter::Frequency), "Hz");
}

TEST_F(AxisPainterTest, RequiredWidthMeasuresWordsOrUnitAndProbe)
{
    const QFontMetrics fm(painter.font);
    // The tick length plus four pixels scaled by the display factor and rounded up: a factor of
    // 1.25 gives 5, and 1.1 gives 4.4, so 5 as well.
    const int margin = AxisPainter::metrics().majorTickLength + int(std::ceil(4.0 * CDPI::getInstance().getFactorX()));
    const auto w = [&](const char* text) { return fm.boundingRect(QString::fromUtf8(text)).width(); };
    struct Case
    {
        int kind;
        bool unitsOnly;
        // The widest of the texts that can appear. With units only, the unit replaces the title
        // words but the probe still counts; an empty probe leaves the unit alone, as for the
        // vibrato rate, and an empty unit leaves the probe alone, as for decibels.
        int expected;
    } cases[] = {
        {AxisPainter::Frequency, false, std::max({w("Frequency"), w("(Hz)"), w("200000")})},
        {AxisPainter::Frequency, true, std::max(w("Hz"), w("200000"))},
        {AxisPainter::ContactQuotient, false, std::max({w("Contact"), w("Quotient"), w("1.00")})},
        {AxisPainter::VibratoRate, true, w("Hz")},
        {AxisPainter::Decibel, true, w("-144")},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.kind);
        painter.kind = c.kind;
        EXPECT_EQ(painter.requiredWidth(c.unitsOnly), margin + c.expected);
    }
    painter.textHeight = 13;
    // One and a half times 13 is 19.5, expected rounded up to 20.
    EXPECT_EQ(painter.textHeightAndHalf(), 20);
}

TEST_F(AxisPainterTest, UprightTitlesByLinesAndUnitsOnly)
{
    // An upward axis may stack three title words, a downward one only two. With units only, the
    // bare unit takes the place of the words, and a kind without a unit draws no title at all.
    struct Case
    {
        const char* name;
        int kind;
        bool downward, unitsOnly;
        std::vector<const char*> shown, hidden;
    } cases[] = {
        {"three lines", AxisPainter::Frequency, false, false, {"Frequency", "(Hz)"}, {"Hz"}},
        {"three lines, units", AxisPainter::Frequency, false, true, {"Hz"}, {"Frequency", "(Hz)"}},
        {"third word", AxisPainter::VibratoRate, false, false, {"Vibrato", "Rate", "(Hz)"}, {}},
        {"parenthesised unit alone", AxisPainter::VibratoRate, false, true, {"Hz"}, {"Rate", "(Hz)"}},
        {"two lines skip the third word", AxisPainter::VibratoRate, true, false, {"Vibrato", "Rate"}, {"(Hz)"}},
        {"no unit, no title", AxisPainter::Amplitude, false, true, {}, {"Amplitude"}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        painter.kind = c.kind;
        painter.unitsOnly = c.unitsOnly;
        RecordingPaintDevice device(100, 600);
        paintVertical(device, 0, 1000, c.downward, false);
        const std::vector<QString> texts = device.textList();
        for (const char* text : c.shown)
            EXPECT_TRUE(contains(texts, text)) << text;
        for (const char* text : c.hidden)
            EXPECT_FALSE(contains(texts, text)) << text;
    }
}

TEST_F(AxisPainterTest, HorizontalLabelsKeepClearOfTheEdgeAndTitle)
{
    std::vector<double> majors;
    // The painter fills this local vector while painting, so it must not paint again once the test
    // body has ended; each test gets a new fixture and painter.
    painter.majorTickPixels = &majors;
    // 1000 units on 500 pixels make half a pixel per unit, the factor used below to turn a label
    // back into its position: 200 belongs at pixel 100.
    mapping.setRanges(0, 1000, 0, 500);
    RecordingPaintDevice device(520, 40);
    {
        QPainter qp(&device);
        painter.paintHorizontal(&qp, 0, 500, 40, true, 0, 1000);
    }
    const AxisPainter::Metrics& m = AxisPainter::metrics();
    // The row the ticks start from: the bottom edge less the text height and the gap. Label tops
    // are expected one major tick length below it.
    const int y0 = 40 - painter.textHeight - m.labelBandGap;

    // Every labelled tick is reported, in order, evenly spaced from 0.
    ASSERT_GE(majors.size(), 3u);
    EXPECT_DOUBLE_EQ(majors.front(), 0.0);
    for (std::size_t i = 1; i < majors.size(); ++i)
        EXPECT_NEAR(majors[i] - majors[i - 1], majors[1] - majors[0], 1e-6);

    // The label of 0 would start left of the edge: left out, tick shortened.
    EXPECT_EQ(device.findText("0"), nullptr);
    EXPECT_DOUBLE_EQ(device.verticalLineLengthAt(0.0), m.mediumTickLength);

    const RecordedText* title = device.findText("Frequency (Hz)");
    ASSERT_NE(title, nullptr);
    const QFontMetrics fm(painter.font, &device);
    const std::vector<QString> labels = numberLabels(device);
    ASSERT_FALSE(labels.empty());
    for (const QString& label : labels)
    {
        const RecordedText* drawn = device.findText(label);
        const double value = label.toDouble();
        const double x = value * 0.5;
        EXPECT_NE(std::find(majors.begin(), majors.end(), x), majors.end()) << label.toStdString();
        EXPECT_DOUBLE_EQ(device.verticalLineLengthAt(x), m.majorTickLength);
        // The label's right edge must keep two title gaps away from the start of the title.
        EXPECT_LT(drawn->origin.x() + fm.boundingRect(label).width() + 2 * m.titleGap, title->origin.x());
        // A text's origin is on its baseline, so taking off the ascent gives the top of the label.
        EXPECT_DOUBLE_EQ(drawn->origin.y() - fm.ascent(), y0 + m.majorTickLength);
    }
    // The top value's label would run into the title.
    EXPECT_EQ(device.findText("1000"), nullptr);
    // The skipped end label leaves a tick of medium length, just as at 0, so a long tick always
    // has its number.
    EXPECT_DOUBLE_EQ(device.verticalLineLengthAt(500.0), m.mediumTickLength);
}

// The spectrum's level axis keeps its top labels free: its title goes to
// the low end, and the labels start right of it.
TEST_F(AxisPainterTest, TheLevelAxisTitleLeavesTheTopLabels)
{
    painter.kind = AxisPainter::Intensity;
    mapping.setRanges(-80, -20, 0, 500);
    RecordingPaintDevice device(520, 40);
    {
        QPainter qp(&device);
        painter.paintHorizontal(&qp, 0, 500, 40, true, -80, -20);
    }
    const RecordedText* title = device.findText("Intensity (dB)");
    ASSERT_NE(title, nullptr);
    const QFontMetrics fm(painter.font, &device);
    // The title's right edge, which each label has to start beyond.
    const double titleEnd = title->origin.x() + fm.boundingRect(title->text).width();
    EXPECT_LT(title->origin.x(), 20) << "the title at the low end";
    const std::vector<QString> labels = numberLabels(device);
    ASSERT_FALSE(labels.empty());
    double top = -1000.0;
    for (const QString& label : labels)
    {
        const RecordedText* drawn = device.findText(label);
        EXPECT_GT(drawn->origin.x(), titleEnd) << label.toStdString();
        EXPECT_LE(drawn->origin.x() + fm.boundingRect(label).width(), 500) << label.toStdString();
        top = std::max(top, label.toDouble());
    }
    // 60 dB on 500 pixels puts -25 near pixel 458, so a title still at the high end would push the
    // top label below this limit.
    EXPECT_GE(top, -25.0) << "a label within 5 dB of the top end";
}

TEST_F(AxisPainterTest, LabelsNearZeroReadZeroInTheCForm)
{
    // C library formatting takes its decimal separator from the process locale, so a label
    // formatted that way would read "0,00" here.
    ScopedProcessLocale locale(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(locale);
    painter.kind = AxisPainter::Amplitude;
    RecordingPaintDevice device(100, 600);
    paintVertical(device, -0.2, 0.2, false, false);
    const std::vector<QString> labels = numberLabels(device);
    ASSERT_FALSE(labels.empty());
    EXPECT_TRUE(contains(labels, "0.00"));
    // Stepping from -0.2 can reach zero as a tiny negative value, which two decimals would print
    // as "-0.00".
    EXPECT_FALSE(contains(labels, "-0.00"));
    // Looks at each drawn text, because a label with a comma would not pass the number filter and
    // would be missing from the labels above.
    for (const QString& text : device.textList())
        EXPECT_FALSE(text.contains(',')) << text.toStdString();
}

TEST_F(AxisPainterTest, UpwardVerticalAxisPutsLargerValuesHigher)
{
    RecordingPaintDevice device(100, 600);
    paintVertical(device, 0, 1000, false, false);
    std::vector<std::pair<double, double>> valueAndY;
    for (const RecordedText& text : device.record().texts)
        if (isNumber(text.text))
            valueAndY.emplace_back(text.text.toDouble(), text.origin.y());
    ASSERT_GE(valueAndY.size(), 2u);
    // Sorted by value, each label must have a smaller y than the one before, as y grows downwards.
    // Two labels of equal value would fail too, since the pairs are then ordered by rising y.
    std::sort(valueAndY.begin(), valueAndY.end());
    for (std::size_t i = 1; i < valueAndY.size(); ++i)
        EXPECT_LT(valueAndY[i].second, valueAndY[i - 1].second);
}

TEST_F(AxisPainterTest, TurnedLabelsAreRotatedAQuarterClockwise)
{
    RecordingPaintDevice device(100, 600);
    paintVertical(device, 0, 1000, true, true);
    const std::vector<QString> labels = numberLabels(device);
    ASSERT_FALSE(labels.empty());
    for (const QString& label : labels)
        EXPECT_EQ(device.findText(label)->rotation, 90.0);
    // Turned, the title is drawn as one full string and not as stacked words.
    const RecordedText* title = device.findText("Frequency (Hz)");
    ASSERT_NE(title, nullptr);
    EXPECT_EQ(title->rotation, 90.0);
}

TEST_F(AxisPainterTest, TimeAxisTakesTheFormattersTitle)
{
    FrameNumberFormatter minutes(false, true, 120.0);
    AxisPainter timeAxis(&mapping, nullptr, &minutes);
    timeAxis.updateFontAndColor();
    // Painting itself changes this kind: the formatter works in minutes and seconds, so the axis
    // ends up as minutes with the matching title. The range stays in seconds, and 60 is labelled
    // "1:00".
    timeAxis.kind = AxisPainter::TimeSeconds;
    mapping.setRanges(0, 120, 0, 600);
    RecordingPaintDevice device(620, 40);
    {
        QPainter qp(&device);
        timeAxis.paintHorizontal(&qp, 0, 600, 40, true, 0, 120);
    }
    EXPECT_EQ(timeAxis.kind, AxisPainter::TimeMinutes);
    EXPECT_TRUE(contains(device.textList(), "Time (m:s)"));
    EXPECT_TRUE(contains(device.textList(), "1:00"));
}

TEST_F(AxisPainterTest, RangesWithoutTicksDrawOnlyLineAndTitle)
{
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // An infinite end, a value that is not a number, an empty span, a reversed one and one
    // infinite on both sides; none has a usable tick step.
    const double ranges[][2] = {{0, inf}, {nan, 10}, {5, 5}, {10, 0}, {-inf, inf}};
    for (const auto& range : ranges)
    {
        SCOPED_TRACE(range[0]);
        // Resets the object in place, so the painter's pointer stays valid and no range from the
        // previous round remains.
        mapping = RangeMapping();
        RecordingPaintDevice device(520, 40);
        {
            QPainter qp(&device);
            painter.paintHorizontal(&qp, 0, 500, 40, true, range[0], range[1]);
        }
        // The one line is the axis itself; a single tick would make it two.
        EXPECT_EQ(device.record().lines.size(), 1u);
        EXPECT_TRUE(numberLabels(device).empty());
    }
}

TEST_F(AxisPainterTest, UpdateFontAndColorTakesTheTicksColourRedLowByte)
{
    const int saved = ColorTable::getColor(ColorTable::ScaleTicks);
    // The lowest byte is red: 0x11 red, 0x22 green, 0x33 blue. Read the other way round, red and
    // blue would be swapped.
    ColorTable::instance().setColor(ColorTable::ScaleTicks, 0x00332211);
    painter.updateFontAndColor();
    // The colour table is shared, so the old colour is put back before the checks, and a failed
    // check cannot leave the test colour behind.
    ColorTable::instance().setColor(ColorTable::ScaleTicks, saved);
    EXPECT_EQ(painter.pen.color(), QColor(0x11, 0x22, 0x33));
    EXPECT_EQ(painter.textHeight, QFontMetrics(painter.font).height());
}

// Logarithmic axes.

class LogAxisTest : public AxisPainterTest
{
protected:
    void paintHorizontalLog(RecordingPaintDevice& device, double min, double max, int length)
    {
        // A logarithm needs a positive start, so the converter gets 1 for a minimum of 0.25 or -5.
        // The painter below still receives the minimum as given, which puts its own handling of
        // such values to the test.
        frequencies.setRange(false, std::max(min, 1.0), max);
        frequencies.setPixelSize(length);
        QPainter qp(&device);
        lineY = painter.paintHorizontalLog(&qp, 0, length, 40, min, max);
    }
    int lineY = 0;
};

TEST_F(LogAxisTest, DecadesLabelWholeNumbersWithoutOverlap)
{
    // Filled beforehand to show that the logarithmic axis neither clears nor extends the list of
    // major ticks, unlike the linear one.
    std::vector<double> majors{1.0, 2.0};
    painter.majorTickPixels = &majors;
    RecordingPaintDevice device(1020, 40);
    // 20 to 5000 covers about 2.4 decades, with 100 and 1000 as the powers of ten inside.
    paintHorizontalLog(device, 20, 5000, 1000);
    EXPECT_EQ(lineY, 40 - painter.textHeight - AxisPainter::metrics().labelBandGap);
    EXPECT_EQ(majors, (std::vector<double>{1.0, 2.0}));

    const std::vector<QString> labels = numberLabels(device);
    EXPECT_TRUE(contains(labels, "100"));
    EXPECT_TRUE(contains(labels, "1000"));
    // One tick per value: the top of a pass is not drawn again as the next
    // pass's bottom.
    int ticksAt100 = 0;
    const double x100 = frequencies.valueToPixelExact(100);
    // Counts only vertical lines within a hundredth of a pixel of 100, so neither the axis line
    // nor neighbouring ticks are included.
    for (const QLineF& line : device.record().lines)
        ticksAt100 += std::fabs(line.x1() - x100) < 0.01 && line.x1() == line.x2();
    EXPECT_EQ(ticksAt100, 1);

    const QFontMetrics fm(painter.font);
    std::vector<std::pair<double, double>> boxes;
    for (const QString& label : labels)
    {
        EXPECT_EQ(label.toDouble(), std::floor(label.toDouble()));
        const double left = device.findText(label)->origin.x();
        boxes.emplace_back(left, left + fm.boundingRect(label).width());
    }
    // Sorted by left edge, it is enough to compare neighbours; touching boxes count as overlap.
    std::sort(boxes.begin(), boxes.end());
    for (std::size_t i = 1; i < boxes.size(); ++i)
        EXPECT_LT(boxes[i - 1].second, boxes[i].first);
}

TEST_F(LogAxisTest, MinimumBelowOneHertzStartsAtOne)
{
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (double min : {0.0, -5.0, 0.25, nan, -std::numeric_limits<double>::infinity()})
    {
        SCOPED_TRACE(min);
        RecordingPaintDevice device(1020, 40);
        paintHorizontalLog(device, min, 1000, 1000);
        const std::vector<QString> labels = numberLabels(device);
        ASSERT_FALSE(labels.empty());
        for (const QString& label : labels)
            EXPECT_GE(label.toDouble(), 1.0);
        // From 1 to 1000 there are three decades on 1000 pixels, so 10 and 100 have ample room and
        // must be labelled whatever the given minimum was.
        EXPECT_TRUE(contains(labels, "10"));
        EXPECT_TRUE(contains(labels, "100"));
    }
}

TEST_F(LogAxisTest, SingleDecadeStepsByOneWhenRoomAllows)
{
    RecordingPaintDevice device(1020, 40);
    painter.unitsOnly = true; // a short title leaves the labels room
    paintHorizontalLog(device, 2, 8, 1000);
    const std::vector<QString> labels = numberLabels(device);
    // On a logarithmic scale 6 and 7 are the closest pair checked, still about 111 of the 1000
    // pixels apart.
    for (const char* n : {"2", "3", "4", "5", "6", "7"})
        EXPECT_TRUE(contains(labels, n)) << n;
}

TEST_F(LogAxisTest, VerticalLabelsLeaveTheTitleFree)
{
    frequencies.setRange(false, 50, 5000);
    frequencies.setPixelSize(600);
    for (bool turned : {false, true})
    {
        SCOPED_TRACE(turned);
        RecordingPaintDevice device(100, 600);
        {
            QPainter qp(&device);
            painter.paintVerticalLog(&qp, 0, 80, 0, 600, 50, 5000, turned);
        }
        const std::vector<QString> labels = numberLabels(device);
        ASSERT_FALSE(labels.empty());
        const QFontMetrics fm(painter.font);
        // A turned title runs downwards, so its width is the vertical space it takes; upright, the
        // height of its first line is used.
        const int titleBottom = turned ? fm.boundingRect(QStringLiteral("Frequency (Hz)")).width()
                                       : fm.boundingRect(QStringLiteral("Frequency")).height();
        for (const QString& label : labels)
        {
            const RecordedText* drawn = device.findText(label);
            EXPECT_GT(drawn->origin.y(), titleBottom) << label.toStdString();
            EXPECT_EQ(drawn->rotation, turned ? 90.0 : 0.0);
        }
    }
}
} // namespace

/*
 * Checks how a line turns its frequency into a note, cents and label text, how its colours follow
 * its state, and how the ruler list is loaded, sorted, converted and searched. Labels with a range
 * suffix read the global currentAmbitusData, and colours and hit distances read the SliderMetrics
 * singleton. Tests that change these globals save the old value first and put it back at the end,
 * so the order of tests does not matter.
 */
#include "analysis/FrequencyConverter.h"
#include "settings/AmbitusData.h"
#include "sliders/Line.h"
#include "sliders/RulerData.h"
#include "sliders/SliderMetrics.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <string>

namespace
{
// Also checks on each call that the returned length equals the length of the terminated text, so
// every table row covers both.
std::string label(bool number, bool note, bool frequency, int n, float f, float rangeCents = 0.0f,
                  int rangeIndex = -1)
{
    char buffer[Line::labelBufferSize];
    const int length = Line::formatLabel(number, note, frequency, n, buffer, false, f, rangeCents, rangeIndex);
    EXPECT_EQ(length, static_cast<int>(std::strlen(buffer)));
    return buffer;
}

// The frequency that lies the given cents above A4.
float aboveA4(double cents)
{
    // An octave has 1200 cents, so -30 gives 440 × 2^(-0.025), about 432.4 Hz.
    return static_cast<float>(440.0 * std::pow(2.0, cents / 1200.0));
}
}

TEST(Line, NoteIndexAndCentsAgainstTheFixedConverter)
{
    // 660 / 440 is 3/2, or 701.955 cents: seven semitones to E5 and 1.955 left over, shown as
    // +2ct. Line number 2 is shown as 3 because labels count from one.
    const Line line(2, 660.0f, true, true, true, 0x123456u, 0x654321u, Line::overtoneStyle, -1, 0.0f, true);
    EXPECT_EQ(line.noteIndex, 64);
    EXPECT_NEAR(line.cents, 1.955, 0.01);
    EXPECT_TRUE(line.fullLabel);
    EXPECT_EQ(line.label.toStdString(), " 3: E5+2ct (660Hz) ");
    EXPECT_EQ(line.lineColour(), 0x123456u);
    EXPECT_EQ(line.labelColour(), 0x654321u);

    const Line ruler(500.0f);
    EXPECT_EQ(ruler.number, 0);
    EXPECT_TRUE(ruler.label.isEmpty());
    EXPECT_FALSE(ruler.fullLabel);
}

TEST(Line, LabelFormsBySwitches)
{
    struct Case
    {
        bool number, note, frequency;
        int n;
        float f;
        const char* text;
    };
    // A number n from 0 up is shown as n + 1 and a negative one as 1/(1 - n), so 4 gives "5" and
    // -3 gives "1/4". A label with only the number has no padding spaces.
    const Case cases[] = {
        {true, true, true, 2, 660.0f, " 3: E5+2ct (660Hz) "},
        {true, true, false, 2, 660.0f, " 3: E5+2ct "},
        {true, false, true, 0, 660.0f, " 1: 660Hz "},
        {true, true, true, 0, 440.0f, " 1: A4 (440Hz) "},
        {true, true, false, 0, 440.0f, " 1: A4 "},
        {true, false, false, -3, 100.0f, "1/4"},
        {true, false, false, 4, 100.0f, "5"},
        {false, true, false, 0, 440.0f, " A4 "},
        {false, true, false, 0, 660.0f, " E5+2ct "},
        {false, false, true, 0, 659.6f, " 660Hz "},
        {false, true, true, 0, 440.0f, " A4 (440Hz) "},
        {false, true, true, 0, 660.0f, " E5+2ct (660Hz) "},
        {false, false, false, 0, 660.0f, ""},
        // The cents part is left out by the unrounded deviation.
        {false, true, false, 0, aboveA4(0.6), " A4 "},
        {false, true, false, 0, aboveA4(1.4), " A4+1ct "},
        {false, true, false, 0, aboveA4(-0.99), " A4 "},
        {false, true, false, 0, aboveA4(-30.0), " A4-30ct "},
    };
    for (const Case& c : cases)
        EXPECT_EQ(label(c.number, c.note, c.frequency, c.n, c.f), c.text) << c.text;
}

TEST(Line, RangeSuffixAndLengthCap)
{
    // The label code reads this global directly, so the whole value is copied before its ranges
    // are replaced.
    Options::AmbitusData saved = currentAmbitusData;
    currentAmbitusData.ranges.clear();
    currentAmbitusData.ranges.emplace_back("Tenor", 0, 0, 100.0, 120.0, 400.0, 500.0);
    currentAmbitusData.ranges[0].translatedName = "Tenor";
    EXPECT_EQ(label(true, false, false, 0, 440.0f, -14.2f, 0), "1- Tenor-14ct  ");
    EXPECT_EQ(label(false, true, false, 0, 440.0f, -14.2f, 0), " A4 ") << "the suffix needs the number";

    // The name alone is meant to overrun the label. The cap must cut the tail, so the number, note
    // and frequency in front survive; rfind with position 0 tests for that prefix.
    currentAmbitusData.ranges[0].translatedName = std::string(300, 'x');
    const std::string longText = label(true, true, true, 0, 440.0f, 5.0f, 0);
    EXPECT_LE(longText.size(), static_cast<std::size_t>(Line::maxLabelLength));
    EXPECT_EQ(longText.rfind(" 1: A4 (440Hz) - x", 0), 0u);
    // The checks above are EXPECT, not ASSERT, so a failed one still lets the test reach this
    // restore.
    currentAmbitusData = saved;
}

TEST(Line, ProbeMeasuresTheWidestNote)
{
    char buffer[Line::labelBufferSize];
    // The probe flag replaces the note with a fixed G#3+99ct; 1234 Hz itself lies near D#6. Number
    // and frequency stay real, so 11 still shows as 12.
    Line::formatLabel(true, true, true, 11, buffer, true, 1234.0f, 0.0f, -1);
    EXPECT_STREQ(buffer, " 12: G#3+99ct (1234Hz) ");
}

TEST(Line, ColoursFollowSelectionPlayingAndMatching)
{
    Line line(0, 440.0f, false, false, false, 1u, 2u, 0u, -1, 0.0f, false);
    line.setSelected(true);
    EXPECT_NE(line.labelColour(), 2u);
    SliderMetrics& state = SliderMetrics::instance();
    // A line counts as playing while its stamp equals the shared counter. Deselecting it next
    // leaves playing as the only reason for the changed colour, and the later reset to 0 relies on
    // the counter not being 0.
    line.playingStamp = state.playingCounter;
    line.setSelected(false);
    EXPECT_NE(line.labelColour(), 2u);
    line.playingStamp = 0;
    EXPECT_EQ(line.labelColour(), 2u);
    line.matching = true;
    EXPECT_NE(line.lineColour(), 1u);

    Line other = line;
    other.selected = true;
    // Only the number differs from the source line, 3 against 0, so copying state must be refused.
    // State follows a line's number, not its place.
    Line renumbered(3, 440.0f, false, false, false, 1u, 2u, 0u, -1, 0.0f, false);
    renumbered.copyStateFrom(other);
    EXPECT_FALSE(renumbered.selected);
    line.copyStateFrom(other);
    EXPECT_TRUE(line.selected);
}

TEST(RulerData, ReadSortsWriteRoundTrips)
{
    // Five Ruler elements give four rulers: of the two without a usable number, one reads as 0 and
    // the other is dropped. A NaN in the list would break the ordering a sort needs, as it
    // compares false with everything.
    const std::string text = "<Rulers><Ruler f=\"500\"/><Ruler f=\"200\"/><Other f=\"1\"/><Ruler f=\"300\"/>"
                             "<Ruler/><Ruler f=\"nan\"/></Rulers>";
    AdvXMLParser::Parser parser;
    const std::unique_ptr<AdvXMLParser::Document> document(parser.parse(text.c_str(), static_cast<int>(text.size())));
    RulerData data;
    data.readFromXML(*document->getRoot());
    ASSERT_EQ(data.rulers.size(), 4u);
    EXPECT_FLOAT_EQ(data.rulers[0].frequency, 0.0f);
    EXPECT_FLOAT_EQ(data.rulers[1].frequency, 200.0f);
    EXPECT_FLOAT_EQ(data.rulers[2].frequency, 300.0f);
    EXPECT_FLOAT_EQ(data.rulers[3].frequency, 500.0f);

    AdvXMLParser::Element element("Rulers");
    data.writeToXML(element);
    RulerData back;
    back.readFromXML(element);
    ASSERT_EQ(back.rulers.size(), 4u);
    EXPECT_FLOAT_EQ(back.rulers[3].frequency, 500.0f);

    data.addRuler(250.0);
    EXPECT_FLOAT_EQ(data.rulers[2].frequency, 250.0f);
    // Set after the last insertion because it points into the list, and clear() must null it along
    // with the rulers.
    data.movingRuler = &data.rulers[2];
    data.clear();
    EXPECT_TRUE(data.rulers.empty());
    EXPECT_EQ(data.movingRuler, nullptr);
}

TEST(RulerData, DecibelConversionKeepsValuesThatWouldNotBeFinite)
{
    RulerData data;
    data.addRuler(0.1);
    data.addRuler(0.0);
    // 0.1 becomes 20 × log10(0.1) = -20, while 0 would become minus infinity and is kept as it is.
    // The order is not renewed, so 0 stays ahead of -20.
    data.setAmplitudeInDecibels(true);
    EXPECT_FLOAT_EQ(data.rulers[0].frequency, 0.0f);
    EXPECT_NEAR(data.rulers[1].frequency, -20.0f, 1e-4);
    data.setAmplitudeInDecibels(true); // already decibels: unchanged
    EXPECT_NEAR(data.rulers[1].frequency, -20.0f, 1e-4);
    data.setAmplitudeInDecibels(false);
    EXPECT_NEAR(data.rulers[1].frequency, 0.1f, 1e-6);
}

TEST(RulerData, FindNearestHonoursTheHitTolerance)
{
    RulerData data;
    // An empty list yields no line and the distance 10000.
    EXPECT_EQ(data.findNearest(10, 0), std::make_pair(static_cast<Line*>(nullptr), 10000));
    data.addRuler(100.0);
    data.addRuler(200.0);
    data.addRuler(300.0);
    data.rulers[0].positions[0] = 300;
    data.rulers[1].positions[0] = 200;
    data.rulers[2].positions[0] = 100;
    SliderMetrics& metrics = SliderMetrics::instance();
    const double saved = metrics.hitTolerance;
    metrics.hitTolerance = 3.5;
    // The distance |204 - 200| = 4 exceeds 3.5, so no line is returned, but the distance is still
    // reported. At 197 it is 3 and the ruler is found.
    auto far = data.findNearest(204, 0);
    EXPECT_EQ(far.first, nullptr);
    EXPECT_EQ(far.second, 4);
    auto near = data.findNearest(197, 0);
    EXPECT_EQ(near.first, &data.rulers[1]);
    EXPECT_EQ(near.second, 3);
    metrics.hitTolerance = saved;
}

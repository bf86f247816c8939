// Colour maps: the built-in map and its exact XML, reading rules and
// fallbacks, rendering of lookup tables (positions, interpolation modes,
// reserved background fade, alpha ramp, gamma, generator), the linked
// colours, the editing operations and the global collection.
#include "settings/ColorGradientModel.h"

#include "foundation/NumericHelpers.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/ColorLookupTable.h"
#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace
{
using Slider = ColorGradientModel::Slider;

// Ends with a line feed, as the expected texts below are compared byte for byte.
const std::string colorGradientModelDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Colours are written as decimal numbers with red in the lowest byte: 16711680 is 0xFF0000 and
// therefore blue, 65535 is 0x00FFFF or yellow, and 255 is red.
const std::string colorGradientModelBuiltInText = colorGradientModelDeclaration +
                                "<ColorGradient readOnly=\"true\" isDefault=\"true\" interpolateColors=\"1\">\n"
                                "  <Sliders>\n"
                                "    <Slider pos=\"0.0\" color=\"0\"/>\n"
                                "    <Slider pos=\"0.03125\" color=\"0\"/>\n"
                                "    <Slider pos=\"0.0625\" color=\"16711680\"/>\n"
                                "    <Slider pos=\"0.125\" color=\"65280\"/>\n"
                                "    <Slider pos=\"0.25\" color=\"65535\"/>\n"
                                "    <Slider pos=\"0.5\" color=\"33023\"/>\n"
                                "    <Slider pos=\"1.0\" color=\"255\"/>\n"
                                "  </Sliders>\n"
                                "  <LinkedColors/>\n"
                                "</ColorGradient>";

std::string written(const ColorGradientModel& model)
{
    std::string text;
    model.saveToString(text);
    return text;
}

// Loads into a new, empty model, so points and modes come from the text or the reader's fallbacks.
// EXPECT is used because the function returns a value, which googletest's ASSERT does not allow.
ColorGradientModel colorGradientModelReadFrom(const std::string& text)
{
    ColorGradientModel model;
    EXPECT_TRUE(model.loadFromString(text.c_str())) << text;
    return model;
}

// Keeps the order of the list and does not sort, since several tests check that new points are
// appended at the end until another operation puts the list in order.
std::vector<std::pair<double, int>> points(const ColorGradientModel& model)
{
    std::vector<std::pair<double, int>> result;
    for (const Slider& slider : model.getSliders())
        result.emplace_back(slider.pos, slider.color);
    return result;
}

// Builds a table entry with red in the lowest byte and alpha in the top one. The mask drops
// whatever the colour has in its top byte, and the cast comes before the shift because 255 << 24
// does not fit a signed int.
std::uint32_t entry(int color, int alpha)
{
    return (std::uint32_t(color) & 0xFFFFFFu) | (std::uint32_t(alpha) << 24);
}

int alphaOf(std::uint32_t value)
{
    return int(value >> 24);
}

// A model of two or more points given as (pos, colour).
ColorGradientModel makeModel(const std::vector<std::pair<double, int>>& list, int mode)
{
    // Points go in through addSlider, which leaves the list in the order given and adds no end
    // points; loading from text does both differently.
    ColorGradientModel model;
    for (const auto& point : list)
        model.addSlider(point.first, point.second);
    model.setInterpolation(mode);
    return model;
}

TEST(ColorGradientModelTest, BuiltInMapWritesAndReadsBackItsExactText)
{
    const ColorGradientModel model(true);
    EXPECT_TRUE(model.readOnly);
    EXPECT_TRUE(model.isDefault);
    EXPECT_FALSE(model.canSave());
    EXPECT_EQ(model.getRootElementName(), "ColorGradient");
    EXPECT_EQ(written(model), colorGradientModelBuiltInText);

    // The flags and all seven points have to survive the reading. The points at 0 and 1 are in the
    // text, so no end points are added.
    ColorGradientModel reread = colorGradientModelReadFrom(colorGradientModelBuiltInText);
    EXPECT_EQ(written(reread), colorGradientModelBuiltInText);

    ColorGradientModel loaded;
    loaded.loadBuiltInGradient();
    EXPECT_EQ(written(loaded), colorGradientModelBuiltInText);
}

TEST(ColorGradientModelTest, DefaultsAndAnEmptyModel)
{
    const ColorGradientModel model;
    EXPECT_TRUE(model.getSliders().empty());
    EXPECT_FALSE(model.readOnly);
    EXPECT_FALSE(model.isDefault);
    EXPECT_TRUE(model.canSave());
    EXPECT_EQ(model.interpolateColors, 1);
    EXPECT_FALSE(model.useGenerator);
    EXPECT_EQ(model.generator, 0);
    EXPECT_EQ(model.gamma, 1.0);
    EXPECT_EQ(model.offset, 0.92);
    EXPECT_EQ(model.range, 1.0);
    EXPECT_TRUE(model.linkedColors.isLinkedTable);
    // Without points the Sliders element is left out entirely, while LinkedColors is written even
    // when it is empty.
    EXPECT_EQ(written(model), colorGradientModelDeclaration +
                                  "<ColorGradient readOnly=\"false\" isDefault=\"false\" interpolateColors=\"1\">\n"
                                  "  <LinkedColors/>\n"
                                  "</ColorGradient>");
}

TEST(ColorGradientModelTest, LoadingTheBuiltInMapLeavesTheFileVersionAlone)
{
    // The version is a global shared with the settings readers. A value other than the usual one
    // makes it visible if loading the built-in map overwrites it.
    currentFileVersion = 3;
    ColorGradientModel model(true);
    model.setDefaults();
    EXPECT_EQ(currentFileVersion, 3);
    EXPECT_EQ(model.getSliders().size(), 7u);
    // Puts the global back for the tests that run later in the same process. The checks above are
    // EXPECT, so a failure there does not skip this line.
    currentFileVersion = kSettingsReleaseVersion;
}

TEST(ColorGradientModelTest, ReadingRestoresTheEndPoints)
{
    // A map without points gets both ends on reading: black at 0 and white at 1.
    EXPECT_EQ(points(colorGradientModelReadFrom("<ColorGradient/>")),
              (std::vector<std::pair<double, int>>{{0.0, 0}, {1.0, 0xFFFFFF}}));
    // An inner point does not stand in for the ends, so it ends up between the two added ones.
    EXPECT_EQ(points(colorGradientModelReadFrom("<ColorGradient><Sliders><Slider pos=\"0.5\" color=\"255\"/></Sliders></ColorGradient>")),
              (std::vector<std::pair<double, int>>{{0.0, 0}, {0.5, 255}, {1.0, 0xFFFFFF}}));
    // Sorted; missing attributes give 0; positions are clamped into the map.
    EXPECT_EQ(points(colorGradientModelReadFrom("<ColorGradient><Sliders>"
                              "<Slider pos=\"1.0\" color=\"7\"/><Slider pos=\"0.25\"/><Slider color=\"9\"/>"
                              "<Slider pos=\"0.75\" color=\"5\"/><Slider pos=\"1.5\" color=\"6\"/>"
                              "<Slider pos=\"-2\" color=\"4\"/><Slider pos=\"nan\" color=\"3\"/>"
                              "<Other pos=\"0.5\" color=\"1\"/>"
                              "</Sliders></ColorGradient>")),
              (std::vector<std::pair<double, int>>{
                  {0.0, 9}, {0.0, 4}, {0.0, 3}, {0.25, 0}, {0.75, 5}, {1.0, 7}, {1.0, 6}}));
}

TEST(ColorGradientModelTest, ReadingTheModes)
{
    // The attribute takes truth words as well as numbers: "true" means 1 and "false" means 0.
    // Numbers outside 0 to 2 and an absent attribute give 1, but an empty one gives 0.
    const struct
    {
        const char* attribute;
        int mode;
    } cases[] = {{" interpolateColors=\"true\"", 1}, {" interpolateColors=\"false\"", 0},
                 {" interpolateColors=\"2\"", 2},    {" interpolateColors=\"0\"", 0},
                 {" interpolateColors=\"7\"", 1},    {" interpolateColors=\"-1\"", 1},
                 {" interpolateColors=\"\"", 0},     {"", 1}};
    for (const auto& c : cases) {
        ColorGradientModel model;
        // Starts at 2, which differs from the fallback, so a 1 or 0 after the load comes from the
        // reader and not from the constructor.
        model.interpolateColors = 2;
        ASSERT_TRUE(model.loadFromString((std::string("<ColorGradient") + c.attribute + "/>").c_str()));
        EXPECT_EQ(model.interpolateColors, c.mode) << c.attribute;
    }

    ColorGradientModel model;
    model.setInterpolation(2);
    EXPECT_EQ(model.interpolateColors, 2);
    // Unlike the reader, the setter ignores a mode outside 0 to 2 and keeps the present one.
    model.setInterpolation(3);
    model.setInterpolation(-1);
    EXPECT_EQ(model.interpolateColors, 2);
}

TEST(ColorGradientModelTest, ReadingTheGeneratorAndNumbers)
{
    ColorGradientModel model = colorGradientModelReadFrom("<ColorGradient useGenerator=\"true\" generator=\"1\" gamma=\"2.2\""
                                        " offset=\"0.5\" range=\"-0.25\"/>");
    EXPECT_TRUE(model.useGenerator);
    EXPECT_EQ(model.generator, 1);
    EXPECT_EQ(model.gamma, 2.2);
    EXPECT_EQ(model.offset, 0.5);
    EXPECT_EQ(model.range, -0.25);

    // Loads into the same model again, which shows that the attributes are treated differently:
    // generator is reset to 0 by a bad value, while absent useGenerator and gamma keep theirs.
    model.loadFromString("<ColorGradient generator=\"5\"/>");
    EXPECT_EQ(model.generator, 0);
    EXPECT_TRUE(model.useGenerator); // absent: unchanged
    EXPECT_EQ(model.gamma, 2.2);

    // Set to 1 again before each load, because 0 is also the fallback and would hide whether the
    // value was reset or kept. An absent generator is reset here and kept under the user's file
    // scope below.
    model.generator = 1;
    model.loadFromString("<ColorGradient/>");
    EXPECT_EQ(model.generator, 0);

    model.generator = 1;
    {
        LoadingUserSettingsScope userFile;
        model.loadFromString("<ColorGradient/>");
    }
    EXPECT_EQ(model.generator, 1);
    // Empty is not the same as absent: it gives 0.
    model.loadFromString("<ColorGradient generator=\"\"/>");
    EXPECT_EQ(model.generator, 0);
}

TEST(ColorGradientModelTest, WritingLeavesOutWhatIsNotUsed)
{
    ColorGradientModel model = makeModel({{0.0, 0}, {1.0, 255}}, 2);
    model.gamma = 1.0;
    // Differs from the default 0.92 and is still not written, because offset and range matter to
    // the generator alone and that is off. Gamma is left out because it is 1.
    model.offset = 0.3;
    std::string text = written(model);
    EXPECT_EQ(text.find("gamma"), std::string::npos);
    EXPECT_EQ(text.find("offset"), std::string::npos);
    EXPECT_EQ(text.find("range"), std::string::npos);
    EXPECT_EQ(text.find("useGenerator"), std::string::npos);

    // With the generator on, its three numbers are written even where they hold defaults, as
    // generator 0 and range 1.0 do here. A gamma other than 1 is written as well.
    model.gamma = 0.5;
    model.useGenerator = true;
    model.generator = 0;
    model.readOnly = true;
    // Index 7 is written under the name Background. The stored number has red in its lowest byte,
    // so 0xFF0000FF becomes the text FF0000, and reading sets the top byte again.
    model.linkedColors.setColor(7, int(0xFF0000FFu));
    text = written(model);
    EXPECT_EQ(text, colorGradientModelDeclaration +
                        "<ColorGradient readOnly=\"true\" isDefault=\"false\" interpolateColors=\"2\" gamma=\"0.5\""
                        " useGenerator=\"true\" generator=\"0\" offset=\"0.3\" range=\"1.0\">\n"
                        "  <Sliders>\n"
                        "    <Slider pos=\"0.0\" color=\"0\"/>\n"
                        "    <Slider pos=\"1.0\" color=\"255\"/>\n"
                        "  </Sliders>\n"
                        "  <LinkedColors>\n"
                        "    <Color name=\"Background\" value=\"FF0000\"/>\n"
                        "  </LinkedColors>\n"
                        "</ColorGradient>");
    const ColorGradientModel reread = colorGradientModelReadFrom(text);
    EXPECT_EQ(written(reread), text);
    EXPECT_EQ(reread.linkedColors.colors[7], int(0xFF0000FFu));
    // A colour the file does not name stays marked as not set, so it can be told from one that is
    // set to black.
    EXPECT_EQ(reread.linkedColors.colors[9], ColorTable::notSet);
}

TEST(ColorGradientModelTest, NumbersKeepTheDecimalPointUnderACommaLocale)
{
    ScopedProcessLocale locale(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(locale);
    EXPECT_EQ(written(ColorGradientModel(true)), colorGradientModelBuiltInText);
    const ColorGradientModel model = colorGradientModelReadFrom("<ColorGradient gamma=\"1.5\"><Sliders>"
                                              "<Slider pos=\"0.375\" color=\"1\"/></Sliders></ColorGradient>");
    EXPECT_EQ(model.gamma, 1.5);
    // Index 1, since reading puts the missing end point at 0 before this one.
    EXPECT_EQ(points(model)[1].first, 0.375);
}

TEST(ColorGradientModelTest, BuiltInMapRendersItsPointsAtTheirIndexes)
{
    ColorGradientModel model(true);
    // 4096 entries in all, of which the first 96 are reserved, leaving 4000 for the map.
    ColorLookupTable table(4096, 96);
    const int background = int(0xFF060606u); // from a file: top byte set
    model.fillColorLookupTable(table, background, 0.0f);
    ASSERT_EQ(table.entries.size(), 4096u);
    // 4000 mapped entries: entry 96 + i shows position i / 4000.
    const struct
    {
        std::size_t index;
        std::uint32_t value;
    } cases[] = {
        {0, entry(0x060606, 255)},    {95, entry(0x060606, 255)},   {96, entry(0x000000, 255)},
        {221, entry(0x000000, 255)},  // 0.03125
        {346, entry(0xFF0000, 255)},  // 0.0625 blue
        {596, entry(0x00FF00, 255)},  // 0.125 green
        {1096, entry(0x00FFFF, 255)}, // 0.25 yellow
        {2096, entry(0x0080FF, 255)}, // 0.5 orange
        {3096, entry(0x0040FF, 255)}, // 0.75: half way to red
        {4095, entry(0x0000FF, 255)}, // last: 0.99975, position 1 is never sampled
        {1596, entry(0x00C0FF, 255)}, // 0.375: green (int)(255 - 63.5 + 0.5) = 192
    };
    for (const auto& c : cases)
        EXPECT_EQ(table.entries[c.index], c.value) << c.index;
    // Half way from blue to green, both channels round up.
    EXPECT_EQ(model.colorAt(0.09375), 0x808000);
}

TEST(ColorGradientModelTest, AlphaRampOverTheFirstEntries)
{
    ColorGradientModel model(true);
    ColorLookupTable table(4096, 96);
    // The ramp counts from entry 0, so the reserved entries are part of it. Alpha is the index
    // times 255 / 1720, rounded: entry 1000 gives 148.26 and so 148, and from entry 1720 on it
    // stays at 255.
    model.fillColorLookupTable(table, 0x060606, 0.42f);
    // lrint(4096 * 0.42) = 1720 entries ramp from 0; the colours stay.
    const struct
    {
        std::size_t index;
        int alpha;
    } cases[] = {{0, 0}, {1, 0}, {50, 7}, {95, 14}, {96, 14}, {1000, 148}, {1719, 255}, {1720, 255}, {4095, 255}};
    for (const auto& c : cases)
        EXPECT_EQ(alphaOf(table.entries[c.index]), c.alpha) << c.index;
    EXPECT_EQ(table.entries[0] & 0xFFFFFFu, 0x060606u);
    EXPECT_EQ(table.entries[346] & 0xFFFFFFu, 0xFF0000u);
    // Entry 4 is the first whose ramp value rounds to 1 (4 * 255 / 1720 = 0.59).
    EXPECT_EQ(alphaOf(table.entries[4]), 1);
    EXPECT_EQ(alphaOf(table.entries[3]), 0);

    // A fraction above 1 ramps the whole table and no further.
    ColorLookupTable small(16, 0);
    // 3.0 times 16 would be 48 entries, so the count is cut to the table's 16. The last entry then
    // gets 15 / 16 * 255 = 239 and does not quite reach 255.
    model.fillColorLookupTable(small, 0, 3.0f);
    EXPECT_EQ(small.entries.size(), 16u);
    EXPECT_EQ(alphaOf(small.entries[15]), int(std::lrint(15.0 / 16 * 255)));
}

TEST(ColorGradientModelTest, NearestModeFadesTheReservedEntriesFromTheBackground)
{
    ColorGradientModel model = makeModel({{0.0, 0x0000C8}, {1.0, 0xFFFFFF}}, 0);
    // The reserved 96 come on top of 4096 mapped entries, so that entry 96 + 2048 lies at exactly
    // 0.5, where this mode changes from one point to the next.
    ColorLookupTable table(4096 + 96, 96);
    model.fillColorLookupTable(table, int(0xFF060606u), 0.0f);
    // d = j / 96: channel = (int)(d * (F - background) + background + 0.5).
    EXPECT_EQ(table.entries[0], entry(0x060606, 0));
    // Alpha fades along with the colour: 48 / 96 * 255 = 127.5 becomes 128, and entry 95 gets 252.
    // This happens even with a ramp fraction of 0, whereas the other two modes leave the reserved
    // entries opaque.
    EXPECT_EQ(table.entries[48], entry(0x030367, 128)); // red (0.5 * 194 + 6.5) = 103.5 -> 103
    EXPECT_EQ(table.entries[95], entry(0x0000C6, 252));
    // t exactly 0.5 takes the right point.
    EXPECT_EQ(table.entries[96 + 2047], entry(0x0000C8, 255));
    EXPECT_EQ(table.entries[96 + 2048], entry(0xFFFFFF, 255));
    EXPECT_EQ(model.colorAt(0.5), 0xFFFFFF);
    EXPECT_EQ(model.colorAt(0.49), 0x0000C8);
}

TEST(ColorGradientModelTest, LinearAndCosineModesFillTheReservedEntriesWithTheBackground)
{
    ColorGradientModel model = makeModel({{0.0, 0}, {1.0, 0xFFFFFF}}, 2);
    // 1024 less 16 leaves 1008 mapped entries, which makes entries 504 and 252 fall exactly on one
    // half and one quarter.
    ColorLookupTable table(1024, 16);
    model.fillColorLookupTable(table, 0x102030, 0.0f);
    EXPECT_EQ(table.entries[0], entry(0x102030, 255));
    EXPECT_EQ(table.entries[15], entry(0x102030, 255));
    // 1008 mapped entries: t = 0.5 gives 128, t = 0.25 gives 255 * (1 - cos(pi / 4)) / 2 = 37.3.
    EXPECT_EQ(table.entries[16 + 504], entry(0x808080, 255));
    EXPECT_EQ(table.entries[16 + 252], entry(0x252525, 255));

    // The same model and table serve again, so the fill has to overwrite the whole of the cosine
    // result.
    model.setInterpolation(1);
    model.fillColorLookupTable(table, 0x102030, 0.0f);
    EXPECT_EQ(table.entries[16 + 252], entry(0x404040, 255)); // (int)(63.75 + 0.5)
    EXPECT_EQ(table.entries[15], entry(0x102030, 255));

    // Without reserved entries the map starts at entry 0.
    ColorLookupTable bar(256, 0);
    model.fillColorLookupTable(bar, 0x102030, 0.0f);
    EXPECT_EQ(bar.entries[0], entry(0, 255));
    EXPECT_EQ(bar.entries[128], entry(0x808080, 255));
}

TEST(ColorGradientModelTest, GammaRecomputesEveryChannelAndClearsAlpha)
{
    ColorGradientModel model = makeModel({{0.0, 0}, {1.0, 0xFFFFFF}}, 1);
    model.gamma = 2.0;
    ColorLookupTable table(256, 0);
    // The linear pass gives entry i the value 255 * i / 256, rounded, and gamma is then applied to
    // that rounded value and not to the exact position.
    model.fillColorLookupTable(table, 0, 0.0f);
    // Entry 128 is 128 before: (128 / 255)^2 * 65535 = 16512.4 -> 16512 >> 8 = 64.
    EXPECT_EQ(table.entries[128], entry(0x404040, 0));
    // (254 / 255)^2 * 65535 = 65022, and shifting that right by 8 cuts it to 253, or 0xFD.
    EXPECT_EQ(table.entries[255], entry(0xFDFDFD, 0)); // 254 before
    EXPECT_EQ(table.entries[0], entry(0, 0));
    for (std::uint32_t value : table.entries)
        EXPECT_EQ(alphaOf(value), 0);

    // The alpha ramp has to follow the gamma pass, which clears alpha. It covers 128 entries, so
    // entry 64 gets 64 / 128 * 255 = 127.5, rounded to 128, and entry 200 beyond it keeps the 0.
    model.fillColorLookupTable(table, 0, 0.5f);
    EXPECT_EQ(alphaOf(table.entries[64]), 128);
    EXPECT_EQ(alphaOf(table.entries[200]), 0);

    // A gamma from a file that is not a number gives black, not garbage.
    model.gamma = std::nan("");
    model.fillColorLookupTable(table, 0, 0.0f);
    EXPECT_EQ(table.entries[200], entry(0, 0));
}

TEST(ColorGradientModelTest, GeneratorRendersTheSinebow)
{
    // No points are added, because the generator computes its colours from offset and range.
    ColorGradientModel model;
    model.useGenerator = true;
    ColorLookupTable table(4096, 96);
    model.fillColorLookupTable(table, 0x060606, 0.0f);
    // Packs a reference colour the way the table stores it, with red lowest. Alpha is 0 because
    // generated entries carry none unless a ramp is asked for.
    const auto sinebow = [](double x) {
        const QColor color = sinebowColor(x);
        return entry(color.red() | (color.green() << 8) | (color.blue() << 16), 0);
    };
    // h = 0.92 + i / 3999, taken modulo 1.
    EXPECT_EQ(table.entries[96], sinebow(0.92));
    // The divisor is 3999, one less than the 4000 mapped entries, so the last entry reaches offset
    // plus range in full. Maps made of points divide by 4000 and stop just short of their end.
    EXPECT_EQ(table.entries[96 + 2000], sinebow(std::fmod(0.92 + 2000.0 / 3999, 1.0)));
    EXPECT_EQ(table.entries[4095], sinebow(std::fmod(1.92, 1.0)));
    // The reserved entries fade from the background into entry 96.
    const std::uint32_t first = table.entries[96];
    // Repeats the fade of the nearest mode for one channel, with 6 as the background's value in
    // all three: the background at j = 0, moving towards the first generated colour.
    const auto fade = [&](int j, int channel) {
        const int f = int((first >> (8 * channel)) & 0xFF);
        return int(j / 96.0 * (f - 6) + 6 + 0.5);
    };
    EXPECT_EQ(table.entries[0], entry(0x060606, 0));
    EXPECT_EQ(table.entries[48], entry(fade(48, 0) | (fade(48, 1) << 8) | (fade(48, 2) << 16), 128));

    // Negative hues wrap into the period.
    model.offset = -0.25;
    model.range = 0.0;
    model.fillColorLookupTable(table, 0, 0.0f);
    EXPECT_EQ(table.entries[500], sinebow(0.75));

    // Another generator draws nothing: the entries keep what they held.
    model.generator = 1;
    // A new table of zeros, since the one above still holds the sinebow and untouched entries
    // would look drawn.
    ColorLookupTable fresh(64, 8);
    model.fillColorLookupTable(fresh, 0x0000FF, 0.0f);
    EXPECT_EQ(fresh.entries[8], 0u);
    EXPECT_EQ(fresh.entries[63], 0u);
    EXPECT_EQ(fresh.entries[0], entry(0x0000FF, 0));
    // The fade runs even though nothing is generated, towards the 0 in the first mapped entry:
    // half of 255 is 127.5, which gives 128 for red and for alpha.
    EXPECT_EQ(fresh.entries[4], entry(0x000080, 128));
}

TEST(ColorGradientModelTest, LinkedColoursOfAMapReachTheLiveTable)
{
    // The live table is shared by the whole process. This copy is written back at the end, as
    // later tests would otherwise see the colours applied here.
    const ColorTable::ColorTableInstance saved(ColorTable::instance());
    const ColorGradientModel model = colorGradientModelReadFrom("<ColorGradient><LinkedColors>"
                                              "<Color name=\"Background\" value=\"102030\"/>"
                                              "<Color name=\"PitchLine\" value=\"FFFFFF\" width=\"2\"/>"
                                              "</LinkedColors></ColorGradient>");
    // The file gives red first, as in 102030, while the stored number has red lowest and its top
    // byte set, hence 0xFF302010.
    EXPECT_EQ(model.linkedColors.colors[7], int(0xFF302010u));
    EXPECT_EQ(model.linkedColors.colors[8], ColorTable::notSet);

    ColorTable::ColorTableInstance scheme(false, true);
    // The scheme supplies the whole table and the map's linked colours are laid over it, so an
    // entry the map does not link, such as 9, shows the scheme's colour.
    ColorTable::applyLinkedColors(scheme, model.linkedColors);
    EXPECT_EQ(ColorTable::getColor(7), int(0xFF302010u));
    EXPECT_EQ(ColorTable::getColor(14), int(0xFFFFFFFFu));
    EXPECT_EQ(ColorTable::getColor(9), scheme.colors[9]);
    // Only colours are linked; widths stay the scheme's.
    EXPECT_EQ(ColorTable::getLineWidth(14), scheme.lineWidths[14]);

    // The map rendered over the live background.
    ColorGradientModel builtIn(true);
    ColorLookupTable table(4096, 96);
    builtIn.fillColorLookupTable(table, ColorTable::getColor(ColorTable::Background), 0.0f);
    EXPECT_EQ(table.entries[10], entry(0x302010, 255));
    ColorTable::instance().copyBlockFrom(saved);
}

TEST(ColorGradientModelTest, ConvertToSlidersSamplesTheTable)
{
    ColorGradientModel builtIn(true);
    ColorLookupTable table(4096, 96);
    builtIn.fillColorLookupTable(table, 0, 0.0f);

    ColorGradientModel model;
    model.useGenerator = true;
    model.convertToSliders(table, 16);
    ASSERT_EQ(model.getSliders().size(), 16u);
    int i = 0;
    for (const Slider& slider : model.getSliders()) {
        // Positions divide by 15, so the 16 points reach from exactly 0 to exactly 1.
        EXPECT_DOUBLE_EQ(slider.pos, i / 15.0);
        // The sampled entries divide by 16 instead, 250 apart from entry 96. The last point thus
        // stands at 1 but has the colour of 3750 / 4000 = 0.9375. It holds the table entry as it
        // is, with its alpha byte.
        EXPECT_EQ(std::uint32_t(slider.color), table.entries[std::size_t(96 + std::lrint(i * 4000.0 / 16))]);
        ++i;
    }
    EXPECT_EQ(model.getSliders().front().color, int(entry(0, 255)));
    EXPECT_EQ(model.getSliders().back().color & 0xFFFFFF, builtIn.colorAt(3750.0 / 4000));

    // Asking for no points empties the list that the call before had filled.
    model.convertToSliders(table, 0);
    EXPECT_TRUE(model.getSliders().empty());
    // With one point the divisor count minus 1 would be 0, so its position has to be given as 0
    // without the division.
    model.convertToSliders(table, 1);
    ASSERT_EQ(model.getSliders().size(), 1u);
    EXPECT_EQ(model.getSliders().front().pos, 0.0);
}

TEST(ColorGradientModelTest, CopiesKeepThePointsButNotTheEditingState)
{
    ColorGradientModel model(true);
    model.useGenerator = true;
    model.gamma = 0.8;
    model.linkedColors.setColor(7, 5);
    // The selection points into this model's own list. Copied as it is, it would leave the copy
    // pointing at a point of another model, so copies start without one.
    model.setSelectedSlider(&model.getSliders().back());

    ColorGradientModel copy(model);
    EXPECT_EQ(copy.getSelectedSlider(), nullptr);
    EXPECT_EQ(written(copy), written(model));
    auto a = model.getSliders().begin();
    for (const Slider& slider : copy.getSliders())
        EXPECT_EQ(slider.id, (a++)->id);

    ColorGradientModel assigned;
    assigned = model;
    EXPECT_EQ(assigned.getSelectedSlider(), nullptr);
    EXPECT_EQ(written(assigned), written(model));
    // Assigning a model to itself must not clear the list before it is read.
    assigned = assigned;
    EXPECT_EQ(written(assigned), written(model));

    // New points count up from one process-wide counter.
    ColorGradientModel other;
    // The first id depends on which tests ran before in the process, so it is compared with the
    // next one and with 0 but not with a fixed number.
    const int first = other.addSlider(0.5, 0).id;
    EXPECT_EQ(other.addSlider(0.6, 0).id, first + 1);
    EXPECT_GT(first, 0);
}

// Sets by hand the screen rectangle and centre by which findSlider looks for a point. The centre
// is a vertical coordinate, halfway between top and bottom.
void setHandle(Slider& slider, int left, int top, int right, int bottom, int center)
{
    slider.handleLeft = left;
    slider.handleTop = top;
    slider.handleRight = right;
    slider.handleBottom = bottom;
    slider.handleCenter = center;
}

TEST(ColorGradientModelTest, FindingAndInsertingPoints)
{
    ColorGradientModel model = makeModel({{0.0, 0}, {0.5, 0x00FF00}, {0.52, 0x0000FF}, {1.0, 0xFFFFFF}}, 1);
    auto it = model.getSliders().begin();
    Slider& end0 = *it++;
    Slider& mid = *it++;
    Slider& mid2 = *it++;
    setHandle(end0, 0, 90, 20, 110, 100);
    // This handle and the next overlap between y = 45 and y = 60, so a hit there has to be settled
    // by the distance to the centres.
    setHandle(mid, 0, 40, 20, 60, 50);
    setHandle(mid2, 0, 45, 20, 65, 55);

    EXPECT_EQ(model.findSlider(10, 100), &end0);
    EXPECT_EQ(model.findSlider(20, 110), &end0); // edges included
    // One pixel to the right of the edge at 20, which is itself still a hit.
    EXPECT_EQ(model.findSlider(21, 100), nullptr);
    EXPECT_EQ(model.findSlider(10, 51), &mid);
    EXPECT_EQ(model.findSlider(10, 54), &mid2);
    EXPECT_EQ(model.findSlider(10, 52), &mid); // 2 from mid, 3 from mid2
    setHandle(mid2, 0, 45, 20, 65, 54);
    EXPECT_EQ(model.findSlider(10, 52), &mid); // tie: the earlier point

    // Nothing under the position: a new point with the colour there.
    ColorLookupTable table(256, 0);
    model.fillColorLookupTable(table, 0, 0.0f); // builds the segments
    // x = 100 lies outside the handles set above, so a point is inserted and selected. It goes to
    // the end of the list, out of order. Its colour is halfway from black at 0 to green at 0.5:
    // 127.5 becomes 128, or 0x80.
    Slider* inserted = model.findOrInsertSlider(100, 100, 0.25);
    ASSERT_NE(inserted, nullptr);
    EXPECT_EQ(inserted, &model.getSliders().back());
    EXPECT_EQ(model.getSelectedSlider(), inserted);
    EXPECT_EQ(inserted->pos, 0.25);
    EXPECT_EQ(inserted->color, 0x008000);
    // A hit gives back the existing point and ignores the position 0.7.
    EXPECT_EQ(model.findOrInsertSlider(10, 100, 0.7), &model.getSliders().front());

    // A generated map has no points to edit, so a hit that worked above finds nothing now and no
    // point is inserted.
    model.useGenerator = true;
    EXPECT_EQ(model.findSlider(10, 100), nullptr);
    EXPECT_EQ(model.findOrInsertSlider(100, 100, 0.5), nullptr);
}

TEST(ColorGradientModelTest, DraggingPointsAndBorrowingEndColours)
{
    ColorGradientModel model = makeModel({{0.0, 1}, {0.5, 2}, {1.0, 3}}, 1);
    Slider* mid = &*std::next(model.getSliders().begin());
    model.setSelectedSlider(mid);
    model.beginSliderDrag();
    model.moveSelectedSlider(0.7);
    EXPECT_EQ(mid->pos, 0.7);

    // Dragged onto the end: the end takes its colour, the point goes.
    model.moveSelectedSlider(1.0);
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 1}, {1.0, 2}}));
    EXPECT_EQ(model.getSelectedSlider(), &model.getSliders().back());
    model.moveSelectedSlider(1.2); // still outside: nothing
    EXPECT_EQ(model.getSliders().size(), 2u);

    // Back inside: the colour splits off again and the end gets its own back.
    model.moveSelectedSlider(0.8);
    // The end has its colour 3 back, and the point split off is a new one at the end of the list,
    // which is also the selected one.
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 1}, {1.0, 3}, {0.8, 2}}));
    EXPECT_EQ(model.getSelectedSlider(), &model.getSliders().back());

    // An end dragged inside without a borrow leaves a copy of its colour.
    model.setSelectedSlider(&model.getSliders().front());
    model.beginSliderDrag();
    // The copy with colour 1 stays at 0 and takes the first place, while the dragged point moves
    // to the end of the list.
    model.moveSelectedSlider(0.1);
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 1}, {1.0, 3}, {0.8, 2}, {0.1, 1}}));
    // Dragged out over the start, the point merges with the end again. The list comes back in
    // order of position, which the split before had disturbed.
    model.moveSelectedSlider(-0.5);
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 1}, {0.8, 2}, {1.0, 3}}));

    model.setSelectedSlider(nullptr);
    // Without a selection a move has no effect.
    model.moveSelectedSlider(0.5);
    EXPECT_EQ(model.getSliders().size(), 3u);
}

TEST(ColorGradientModelTest, DeletingSpacingAndReversing)
{
    ColorGradientModel model = makeModel({{0.0, 1}, {0.2, 2}, {0.3, 3}, {1.0, 4}}, 1);
    model.setSelectedSlider(&model.getSliders().front());
    model.deleteSelectedSlider(); // an end point: refused
    EXPECT_EQ(model.getSliders().size(), 4u);

    model.setSelectedSlider(&*std::next(model.getSliders().begin()));
    model.deleteSelectedSlider();
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 1}, {0.3, 3}, {1.0, 4}}));
    // The selection passes to the point that followed the deleted one, here the one at 0.3.
    EXPECT_EQ(model.getSelectedSlider(), &*std::next(model.getSliders().begin()));

    // The positions become i / (count - 1), so three points lie at 0, 0.5 and 1 and keep their
    // colours.
    model.spaceEvenly();
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 1}, {0.5, 3}, {1.0, 4}}));
    // Colours change places and positions stay, so an uneven map keeps its spacing.
    model.reverseColors();
    EXPECT_EQ(points(model), (std::vector<std::pair<double, int>>{{0.0, 4}, {0.5, 3}, {1.0, 1}}));

    // The last point of the list deleted: no selection follows.
    ColorGradientModel last = makeModel({{0.0, 1}, {1.0, 2}, {0.4, 3}}, 1);
    last.setSelectedSlider(&last.getSliders().back());
    last.deleteSelectedSlider();
    EXPECT_EQ(last.getSelectedSlider(), nullptr);
    EXPECT_EQ(last.getSliders().size(), 2u);

    ColorGradientModel two = makeModel({{0.0, 1}, {0.3, 2}}, 1);
    two.spaceEvenly();
    EXPECT_EQ(points(two), (std::vector<std::pair<double, int>>{{0.0, 1}, {1.0, 2}}));
    ColorGradientModel ends = makeModel({{1.0, 1}, {0.0, 2}}, 1);
    // The points are put in order of position before they are spaced. Otherwise the colours would
    // follow the order of insertion and the map would turn round.
    ends.spaceEvenly();
    EXPECT_EQ(points(ends), (std::vector<std::pair<double, int>>{{0.0, 2}, {1.0, 1}}));

    model.clearSliders();
    EXPECT_TRUE(model.getSliders().empty());
    EXPECT_EQ(model.getSelectedSlider(), nullptr);
    // Clearing removes points and selection but leaves the interpolation mode.
    EXPECT_EQ(model.interpolateColors, 1);
}

TEST(ColorGradientModelTest, PointsAtOnePositionAndEmptyModelsRenderSafely)
{
    // The two points at 0.5 enclose a segment of no width, where a plain interpolation would
    // divide by zero.
    ColorGradientModel model = makeModel({{0.0, 0x10}, {0.5, 0x20}, {0.5, 0x30}, {1.0, 0x40}}, 1);
    ColorLookupTable table(100, 10);
    model.fillColorLookupTable(table, 0, 0.0f);
    EXPECT_EQ(model.colorAt(0.5), 0x20);
    // To the right of the pair the second point counts: halfway from 0x30 to 0x40 is 0x38. At
    // exactly 0.5 the first one is taken.
    EXPECT_EQ(model.colorAt(0.75), 0x38);
    // Before the map the result is black and not the first point's 0x10, unlike beyond the end,
    // where the last colour holds.
    EXPECT_EQ(model.colorAt(-0.1), 0);
    EXPECT_EQ(model.colorAt(1.5), 0x40); // beyond the last point: its colour

    ColorGradientModel empty;
    empty.setInterpolation(0);
    empty.fillColorLookupTable(table, 0x0000FF, 0.0f);
    // Without points the mapped entries are opaque black, while entry 0 still starts the nearest
    // mode's fade with alpha 0.
    EXPECT_EQ(table.entries[50], entry(0, 255));
    EXPECT_EQ(table.entries[0], entry(0x0000FF, 0));

    ColorLookupTable odd(10, 20); // reserved beyond the table
    // No entry is left for the map, and the reserved fill has to stop at the table's 10 entries.
    // The size check, here and after the generator run, shows that the table did not grow.
    model.fillColorLookupTable(odd, 0, 0.0f);
    EXPECT_EQ(odd.entries.size(), 10u);
    model.useGenerator = true;
    model.fillColorLookupTable(odd, 0, 0.0f);
    // With a single mapped entry the generator's divisor, one less than the count, would be 0.
    ColorLookupTable one(1, 0);
    model.fillColorLookupTable(one, 0, 0.0f);
    ASSERT_EQ(one.entries.size(), 1u);
}

TEST(ColorGradientModelTest, LimitsThePointsOfAFile)
{
    std::string text = "<ColorGradient><Sliders>";
    for (int i = 0; i < ColorGradientModel::maxSliders + 10; ++i)
        text += "<Slider pos=\"0.5\" color=\"1\"/>";
    text += "</Sliders></ColorGradient>";
    const ColorGradientModel model = colorGradientModelReadFrom(text);
    // The 10 points beyond the limit are dropped. The kept ones all lie at 0.5, so both end points
    // are added on top, which gives the 2.
    EXPECT_EQ(model.getSliders().size(), std::size_t(ColorGradientModel::maxSliders + 2));
}

TEST(ColorLookupTableTest, ValueRangeMapsOntoTheMappedEntries)
{
    ColorLookupTable table(4096, 96);
    // The constructor stores just the two counts; the entries appear when a map is rendered into
    // the table.
    EXPECT_TRUE(table.entries.empty());
    // The arguments are the top and the width of the range, so the values run from -20 down to
    // -80. The bottom falls on entry 96, behind the reserved ones, and -50 in the middle gives 96
    // + 2000 = 2096.
    table.setValueRange(-20.0, 60.0);
    EXPECT_NEAR(table.mapping.toTarget(-20.0), 4096.0, 1e-9);
    EXPECT_NEAR(table.mapping.toTarget(-80.0), 96.0, 1e-9);
    EXPECT_NEAR(table.mapping.toTarget(-50.0), 2096.0, 1e-9);
    // A range without width would divide by zero, so the mapping from before is kept.
    table.setValueRange(0.0, 0.0); // empty: unchanged
    EXPECT_NEAR(table.mapping.toTarget(-80.0), 96.0, 1e-9);

    table.setSize(256, 0);
    EXPECT_EQ(table.entryCount, 256);
    EXPECT_EQ(table.reservedCount, 0);
}

TEST(ColorMapSchemesTest, DefaultCollectionHoldsTheBuiltInMapAndWritesItExactly)
{
    ColorGradientModelSchemaManager maps;
    // Has to be set before the load, which stores the built-in map under this name and makes it
    // the current one when the text names none.
    maps.defaultName = "Standard";
    ASSERT_TRUE(maps.loadFromString("<ColorGradientTable/>"));
    ASSERT_EQ(maps.schemes.size(), 1u);
    ASSERT_NE(maps.current, nullptr);
    EXPECT_EQ(maps.currentName, "Standard");
    EXPECT_TRUE(maps.current->readOnly);
    EXPECT_TRUE(maps.current->isDefault);
    EXPECT_EQ(maps.current->getSliders().size(), 7u);

    // Built in: not written to the user's file.
    std::string text;
    maps.saveToString(text);
    EXPECT_EQ(text, colorGradientModelDeclaration + "<ColorGradientTable current=\"Standard\"/>");

    // Overrides the rule that leaves the built-in map out, so the complete form can be checked.
    maps.writeAll = true;
    maps.saveToString(text);
    const std::string all = colorGradientModelDeclaration +
                            "<ColorGradientTable current=\"Standard\">\n"
                            "  <ColorGradient name=\"Standard\" readOnly=\"true\" isDefault=\"true\""
                            " interpolateColors=\"1\">\n"
                            "    <Sliders>\n"
                            "      <Slider pos=\"0.0\" color=\"0\"/>\n"
                            "      <Slider pos=\"0.03125\" color=\"0\"/>\n"
                            "      <Slider pos=\"0.0625\" color=\"16711680\"/>\n"
                            "      <Slider pos=\"0.125\" color=\"65280\"/>\n"
                            "      <Slider pos=\"0.25\" color=\"65535\"/>\n"
                            "      <Slider pos=\"0.5\" color=\"33023\"/>\n"
                            "      <Slider pos=\"1.0\" color=\"255\"/>\n"
                            "    </Sliders>\n"
                            "    <LinkedColors/>\n"
                            "  </ColorGradient>\n"
                            "</ColorGradientTable>";
    EXPECT_EQ(text, all);

    // No default name is set here: the text carries the map, its flags and the current name, and
    // has to be enough by itself.
    ColorGradientModelSchemaManager reread;
    ASSERT_TRUE(reread.loadFromString(all.c_str()));
    reread.writeAll = true;
    reread.saveToString(text);
    EXPECT_EQ(text, all);
    EXPECT_EQ(reread.getRootElementName(), "ColorGradientTable");

    EXPECT_EQ(colorMapSchemes.getRootElementName(), "ColorGradientTable");
}

// The colour-map table as the editor pages use it: numbered copies of taken
// names, and a user file that can never replace a built-in map.
TEST(ColorMapSchemesTest, NumberedNamesAndBuiltInsInTheUserFile)
{
    ColorGradientModelSchemaManager maps;
    maps.defaultName = "Standard";
    ASSERT_TRUE(maps.loadFromString("<ColorGradientTable/>"));
    // Together with the built-in Standard these names are taken. Mine1 is there so that the first
    // number tried for Mine is not free.
    for (const char* taken : {"Mine", "Mine1", "Take 2", "A1", "7"})
        maps.schemes[taken] = ColorGradientModel();
    struct Case
    {
        const char* name;
        const char* unique;
    };
    // A free name is kept. A taken one has its closing number counted up, or gets 1 if it has
    // none, until the result is free: Mine tries Mine1, which is taken, and ends at Mine2, while 7
    // becomes 8.
    for (const Case& c : {Case{"Free", "Free"}, Case{"Standard", "Standard1"}, Case{"Mine", "Mine2"},
                          Case{"Take 2", "Take 3"}, Case{"A1", "A2"}, Case{"7", "8"}})
        EXPECT_EQ(c.unique, maps.makeUniqueName(c.name)) << c.name;

    ColorGradientModelSchemaManager user;
    user.defaultName = "Standard";
    // An ordinary load first puts the built-in map in place, which the user's file is then laid
    // over.
    ASSERT_TRUE(user.loadFromString("<ColorGradientTable/>"));
    {
        LoadingUserSettingsScope userFile;
        // The table sits inside another root element here, so its name is passed as the second
        // argument. The file tries to replace Standard with a writable map of one point.
        ASSERT_TRUE(user.loadFromString("<Sonvela releaseVersion=\"7\"><ColorGradientTable current=\"Standard\">"
                                        "<ColorGradient name=\"Standard\" isDefault=\"true\" readOnly=\"false\">"
                                        "<Sliders><Slider pos=\"0.0\" color=\"255\"/></Sliders></ColorGradient>"
                                        "<ColorGradient name=\"Mine\"><Sliders><Slider pos=\"0.0\" color=\"1\"/>"
                                        "</Sliders></ColorGradient>"
                                        "</ColorGradientTable></Sonvela>",
                                        "ColorGradientTable"));
    }
    // Checked with ASSERT before the lookups below, because the map's operator[] would add a
    // missing name and hide that it was not there.
    ASSERT_EQ(2u, user.schemes.size());
    EXPECT_TRUE(user.schemes["Standard"].readOnly) << "the built-in map is not replaced";
    // Still the seven built-in points and not the single red one from the user's file.
    EXPECT_EQ(7u, user.schemes["Standard"].getSliders().size());
    EXPECT_FALSE(user.schemes["Mine"].isDefault);
}
} // namespace

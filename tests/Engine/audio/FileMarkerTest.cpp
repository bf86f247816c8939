/*
 * Checks a single file marker and its plain record copy: how a colour word carries both colour and
 * kind, how name and take number follow from the text, and what survives merging, copying and XML.
 * The word ties the parts together, since constructors, XML reading and comparison all depend on
 * how it decodes, and an empty range can turn the same word into a point marker. Reading from XML
 * gives a marker without id, owner or selection, because those belong to the list that holds it.
 * The last tests cover computed colours and icon painting.
 */
#include "audio/FileMarker.h"
#include "audio/FileMarkerRecord.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/WriteContext.h"

#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{

// Compact writing adds no line breaks or indentation, so the result can be compared with a
// literal.
std::string writeCompact(const AdvXMLParser::Element& element)
{
    std::string out;
    AdvXMLParser::WriteContext context(out, nullptr, AdvXMLParser::WriteContext::Compact);
    element.write(context);
    return out;
}

// The parser hands over a raw pointer that the caller has to delete, hence the unique_ptr. The
// document is used after the local parser is gone.
std::unique_ptr<AdvXMLParser::Document> parse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.data(), static_cast<int>(text.size())));
}

// The document dies when this returns, so the marker must hold its own copy of what it read.
FileMarker readMarker(const std::string& xml)
{
    const auto document = parse(xml);
    FileMarker marker;
    marker.readFromXML(*document->getRoot());
    return marker;
}

// Two addresses stand for two owning files; the values are not used.
int owner1 = 0;
int owner2 = 0;

} // namespace

TEST(FileMarkerTest, NameAndTakeNumber)
{
    struct Case
    {
        int kind;
        FrameRange range;
        std::string text;
        std::string name;
        std::string take;
    };
    // The name ends at the first control character: CR, LF or, in the fifth case, a leading tab
    // that leaves it empty. The take number is the first run of digits in the name, so "3b 44"
    // gives 3. It exists just for an auto marker with a real range: at 50 to 50 the same text
    // gives none.
    const Case cases[] = {
        {FileMarker::AutoMarker, {0, 100}, "take 12\r\nsecond line", "take 12", "12"},
        {FileMarker::AutoMarker, {0, 100}, "Aufnahme 3b 44", "Aufnahme 3b 44", "3"},
        {FileMarker::AutoMarker, {50, 50}, "take 12\r\nsecond line", "take 12", ""},
        {FileMarker::RangeMarker, {0, 100}, "take 12\r\nsecond line", "take 12", ""},
        {FileMarker::AutoMarker, {0, 100}, "\ttake 7", "", ""},
        {FileMarker::AutoMarker, {0, 100}, "no digits", "no digits", ""},
        {FileMarker::RangeMarker, {0, 100}, "a\nb", "a", ""},
    };
    for (const Case& c : cases) {
        FileMarker marker(&owner1, -1, c.range, c.text, 0x123456, c.kind, false);
        EXPECT_EQ(marker.getName(), c.name) << c.text;
        EXPECT_EQ(marker.getTakeNumber(), c.take) << c.text;
        EXPECT_EQ(marker.getText(), c.text);
    }
}

TEST(FileMarkerTest, DecodeColorTable)
{
    struct Case
    {
        int32_t word;
        bool point;
        int kind;
        int32_t rgb;
    };
    // For a word of zero or above, the top byte is the kind and the rest the colour. An empty
    // range turns kinds 0 and 1 into 5, but leaves the special kinds alone. The words -3 and -4
    // stand for kinds 3 and 4 with fixed colours. Other negative words are kind 2 and keep their
    // low 24 bits: -2 gives 0xFFFFFE.
    const Case cases[] = {
        {0x00123456, false, 0, 0x123456},
        {0x01123456, false, 1, 0x123456},
        {0x01000000, true, 5, 0},
        {0x00123456, true, 5, 0x123456},
        {0x03ABCDEF, false, 3, 0xABCDEF},
        {-2, false, 2, 0xFFFFFE},
        {-2, true, 2, 0xFFFFFE},
        {-3, true, 3, 0x61AB83},
        {-4, false, 4, 0x1818CC},
        {static_cast<int32_t>(0xFF001122u), true, 2, 0x001122},
    };
    for (const Case& c : cases) {
        const FileMarker::DecodedColor decoded = FileMarker::decodeColor(c.word, c.point);
        EXPECT_EQ(decoded.kind, c.kind) << std::hex << c.word;
        EXPECT_EQ(decoded.rgb, c.rgb) << std::hex << c.word;
    }
}

TEST(FileMarkerTest, ColorAndKindWords)
{
    FileMarker marker(FrameRange(10, 20));
    // The top byte of the colour passed in is discarded and replaced by the kind: 0x7F becomes
    // 0x01.
    marker.setColorAndKind(0x7F123456, FileMarker::AutoMarker);
    EXPECT_EQ(marker.colorWord, 0x01123456);
    // The description kind has one word, -2, so the colour passed in is lost.
    marker.setColorAndKind(0x123456, FileMarker::DescriptionMarker);
    EXPECT_EQ(marker.colorWord, -2);
    // A special word wins over the kind argument: asked for a range marker, the marker still keeps
    // -3.
    marker.setColorAndKind(-3, FileMarker::RangeMarker);
    EXPECT_EQ(marker.colorWord, -3);
    EXPECT_EQ(marker.displayColor(), 0x61AB83);
    EXPECT_TRUE(marker.hasKindIcon());
    EXPECT_EQ(marker.kindIconIndex(), 1);
    marker.setColorValue(-4);
    EXPECT_EQ(marker.displayColor(), 0x1818CC);
    EXPECT_EQ(marker.kindIconIndex(), 2);
    // An ordinary word has no kind icon, and the index is then -1, which must not be used to look
    // up an image.
    marker.setColorValue(0x00654321);
    EXPECT_EQ(marker.displayColor(), 0x654321);
    EXPECT_FALSE(marker.hasKindIcon());
    EXPECT_EQ(marker.kindIconIndex(), -1);
    // Top byte 7 counts as a kind with an icon as well, so the icon is not limited to the negative
    // words.
    marker.setColorValue(0x07000000);
    EXPECT_TRUE(marker.hasKindIcon());
}

TEST(FileMarkerTest, DescriptionMarkerDefaultText)
{
    // The default text is filled in because the word is -2 and the text is empty.
    FileMarker description(&owner1, 0, FrameRange(), std::string(), -2);
    EXPECT_EQ(description.getText(), "File Description");
    EXPECT_TRUE(description.isDefaultDescription());
    description.setText("My recording");
    EXPECT_FALSE(description.isDefaultDescription());
    // Here the kind argument makes it a description marker: the colour 0x123 gives way to -2, and
    // the default text follows from that.
    FileMarker byKind(&owner1, 0, FrameRange(), std::string(), 0x123, FileMarker::DescriptionMarker, false);
    EXPECT_EQ(byKind.colorWord, -2);
    EXPECT_EQ(byKind.getText(), "File Description");
    FileMarker other(&owner1, 0, FrameRange(), std::string(), 0x123);
    EXPECT_EQ(other.getText(), "");
    EXPECT_FALSE(other.isDefaultDescription());
}

TEST(FileMarkerTest, AbsorbAndEquals)
{
    FileMarker first(&owner1, -1, FrameRange(100, 200), "first", 0x112233, FileMarker::AutoMarker, false);
    // Replacing the text must also renew the name and take number derived from it; the checks
    // after the merge rely on this.
    first.setText("take 1");
    const FileMarker second(&owner1, -2, FrameRange(300, 400), "second", 0x445566, FileMarker::RangeMarker, false);
    first.absorb(second);
    // The range stretches to cover both markers, including the gap from 200 to 300 that belonged
    // to neither.
    EXPECT_EQ(first.range, FrameRange(100, 400));
    EXPECT_EQ(first.getText(), "take 1\r\nsecond");
    // The absorbed text is appended after a line break, so the first line, and with it the name
    // and take number, stays that of the first marker.
    EXPECT_EQ(first.getName(), "take 1");
    EXPECT_EQ(first.getTakeNumber(), "1");
    EXPECT_EQ(first.colorWord, 0x00112233); // an auto marker merged becomes a range marker

    FileMarker point(&owner1, -3, FrameRange(50, 50), "p", 0x010101, FileMarker::AutoMarker, false);
    point.absorb(FileMarker(&owner1, -4, FrameRange(50, 50), "q", 0, FileMarker::PointMarker, false));
    // Both markers sit at frame 50, so the result is still a point and the kind byte becomes 5,
    // not 0. The colour stays that of the absorbing marker.
    EXPECT_EQ(point.colorWord, 0x05010101);
    FileMarker thumb(&owner1, -5, FrameRange(1, 2), "t", -3, 0, false);
    thumb.absorb(second);
    // A special word is kept through a merge, although the range now spans 1 to 400.
    EXPECT_EQ(thumb.colorWord, -3);

    const FileMarker a(&owner1, 1, FrameRange(5, 5), "x", 0x01ABCDEF);
    // Differs from the marker above in owner, id and kind byte. None of these counts: equality
    // looks at the decoded colour and kind, the range and the text.
    const FileMarker b(&owner2, 2, FrameRange(5, 5), "x", 0x05ABCDEF);
    EXPECT_TRUE(a.equals(b)); // both decode as point markers of the same colour
    EXPECT_FALSE(a.equals(FileMarker(&owner1, 1, FrameRange(5, 6), "x", 0x01ABCDEF)));
    EXPECT_FALSE(a.equals(FileMarker(&owner1, 1, FrameRange(5, 5), "y", 0x01ABCDEF)));
}

TEST(FileMarkerTest, RecordRoundTripAndRebind)
{
    // In 0x0101FF00 the top byte 1 marks an auto marker and 0x01FF00 is the colour. That is why
    // matches below takes the colour without the top byte and the kind separately.
    FileMarker marker(&owner1, -7, FrameRange(10, 90), "take 3\r\nnotes", 0x0101FF00);
    marker.selected = true;
    marker.compare = true;
    // Hidden on purpose: a record has no place for visibility, so the marker rebuilt from it is
    // visible again.
    marker.visible = false;
    FileMarkerRecord record = FileMarkerRecord::fromMarker(marker);
    EXPECT_EQ(record.id, -7);
    EXPECT_EQ(record.owner, &owner1);
    EXPECT_EQ(record.colorWord, 0x0101FF00);
    EXPECT_TRUE(record.selected);
    EXPECT_TRUE(record.compare);
    EXPECT_TRUE(record.matches("take 3\r\nnotes", 0x01FF00, FileMarker::AutoMarker));
    EXPECT_FALSE(record.matches("take 3\r\nnotes", 0x01FF00, FileMarker::RangeMarker));
    // The whole text is compared; agreement in the first line is not enough.
    EXPECT_FALSE(record.matches("take 3", 0x01FF00, FileMarker::AutoMarker));

    const FileMarker rebuilt(record);
    EXPECT_TRUE(rebuilt.visible);
    EXPECT_EQ(rebuilt.getTakeNumber(), "3");
    EXPECT_TRUE(rebuilt.equals(marker));

    // Maps temporary negative ids to final positive ones.
    const FileMarkerRecord::IdMap map{{-7, 42}, {-8, 43}};
    record.rebind(map, &owner2);
    EXPECT_EQ(record.id, 42);
    EXPECT_EQ(record.owner, &owner2);
    record.rebind(map, &owner1); // a final id is never remapped
    EXPECT_EQ(record.id, 42);
    FileMarkerRecord unknown;
    // Missing from the map, so the temporary id is kept and not replaced by a default.
    unknown.id = -9;
    unknown.rebind(map, &owner2);
    EXPECT_EQ(unknown.id, -9);

    const FileMarker moved(marker, &owner2);
    EXPECT_EQ(moved.owner, &owner2);
    EXPECT_EQ(moved.getName(), "take 3");
    // Copying from marker to marker keeps the visibility, unlike the way through a record.
    EXPECT_FALSE(moved.visible);
}

TEST(FileMarkerTest, XmlExactText)
{
    FileMarker marker(&owner1, -1, FrameRange(24000, 60000), "Vowel <a> & \"o\"", 0x00336699);
    AdvXMLParser::Element element("Marker");
    marker.writeToXML(element);
    // 0x00336699 is 3368601 in decimal. A false compare flag is left out altogether.
    EXPECT_EQ(writeCompact(element),
              "<Marker color=\"3368601\" start=\"24000\" end=\"60000\">Vowel &lt;a&gt; &amp; &quot;o&quot;</Marker>");

    marker.compare = true;
    marker.setColorValue(-4);
    marker.setText("x");
    AdvXMLParser::Element second("Marker");
    marker.writeToXML(second);
    // A special word is written as it stands, -4, and not as the colour it is displayed with.
    EXPECT_EQ(writeCompact(second), "<Marker color=\"-4\" compare=\"true\" start=\"24000\" end=\"60000\">x</Marker>");
}

TEST(FileMarkerTest, XmlRoundTripKeepsLineBreaksAndNumbers)
{
    auto check = [] {
        // Covers the awkward values: a negative start, the largest 32-bit end, an empty line and a
        // lone carriage return at the very end, which is lost unless it is escaped.
        FileMarker marker(&owner1, -3, FrameRange(-5, 2147483647), "take 12\r\nline two\r\n\r\nend\r", 0x01ABCDEF);
        marker.compare = true;
        AdvXMLParser::Document document("Marker");
        marker.writeToXML(*document.getRoot());
        std::string text;
        AdvXMLParser::WriteContext context(text);
        document.write(context);
        // The text itself holds no comma, so one found here could come from nothing but number
        // formatting under the comma locale.
        EXPECT_EQ(text.find(','), std::string::npos) << text;

        const FileMarker back = readMarker(text);
        EXPECT_EQ(back.getText(), marker.getText());
        EXPECT_EQ(back.getName(), "take 12");
        EXPECT_EQ(back.getTakeNumber(), "12");
        EXPECT_EQ(back.range, FrameRange(-5, 2147483647));
        EXPECT_EQ(back.colorWord, 0x01ABCDEF);
        EXPECT_TRUE(back.compare);
        EXPECT_TRUE(back.equals(marker));
        // Neither id nor owner is stored in the XML; the list assigns them when it takes the
        // marker in.
        EXPECT_EQ(back.id, 0);
        EXPECT_EQ(back.owner, nullptr);
    };
    check();
    ScopedProcessLocale comma(commaDecimalLocaleName());
    ASSERT_TRUE(comma.active());
    check();
}

TEST(FileMarkerTest, XmlReadingRules)
{
    FileMarker marker = readMarker("<Marker color=\"-3\" compare=\"TRUE\" start=\"7\" end=\"7\">up</Marker>");
    // The comparison is case-sensitive: "TRUE" does not count as "true".
    EXPECT_FALSE(marker.compare);
    EXPECT_EQ(marker.kind(), FileMarker::ThumbUpMarker);
    EXPECT_EQ(marker.range, FrameRange(7, 7));

    // Empty attributes read as 0 or false, just like the absent end attribute.
    marker = readMarker("<Marker compare=\"\" color=\"\" start=\"\">plain</Marker>");
    EXPECT_EQ(marker.colorWord, 0);
    EXPECT_FALSE(marker.compare);
    EXPECT_EQ(marker.range, FrameRange(0, 0));
    EXPECT_EQ(marker.getText(), "plain");

    // Text without leading digits gives 0, digits followed by other characters give the leading
    // number, and a value beyond 32 bits stops at the largest one instead of wrapping round.
    marker = readMarker("<Marker color=\"garbage\" start=\"12abc\" end=\"99999999999\"/>");
    EXPECT_EQ(marker.colorWord, 0);
    EXPECT_EQ(marker.range.start, 12);
    EXPECT_EQ(marker.range.end, 2147483647);
    EXPECT_EQ(marker.getText(), "");

    // Reading clears what the list gave the marker.
    FileMarker listed(&owner1, -4, FrameRange(1, 2), "old", 0x123);
    listed.selected = true;
    const auto document = parse("<Marker start=\"3\">new</Marker>");
    listed.readFromXML(*document->getRoot());
    EXPECT_FALSE(listed.selected);
    EXPECT_EQ(listed.id, 0);
    EXPECT_EQ(listed.owner, nullptr);
    // The start comes from the XML; the end attribute is absent, so the earlier end of 2 stays.
    EXPECT_EQ(listed.range, FrameRange(3, 2));
    EXPECT_EQ(listed.getText(), "new");
}

TEST(FileMarkerTest, OverlongTextIsCutAtACharacterBoundary)
{
    // One byte below the limit, then two characters of two bytes each. A cut exactly at the limit
    // would split the first of them, so it has to fall one byte earlier and leave just the
    // letters.
    std::string text(FileMarker::maxTextBytes - 1, 'a');
    text += "\xC3\xA4\xC3\xA4"; // two-byte characters across the bound
    const FileMarker marker = readMarker("<Marker>" + text + "</Marker>");
    EXPECT_EQ(marker.getText().size(), FileMarker::maxTextBytes - 1);
}

TEST(FileMarkerTest, AutoAndShadedColors)
{
    // n = 0: hue 0 (red) at the kind's saturation and lightness.
    EXPECT_EQ(FileMarker::autoQColor(0, FileMarker::RangeMarker), QColor::fromHslF(0, 0.5, 0.6).toRgb());
    EXPECT_EQ(FileMarker::autoQColor(0, FileMarker::AutoMarker), QColor::fromHslF(0, 0.25, 0.5).toRgb());
    EXPECT_EQ(FileMarker::autoQColor(0, FileMarker::PointMarker), QColor::fromHslF(0, 0.5, 0.85).toRgb());
    const QColor third = FileMarker::autoQColor(3, FileMarker::RangeMarker);
    // The hue advances by 0.618... per step and wraps at 1, so neighbouring numbers get clearly
    // different hues: 3 steps make 1.854, which leaves 0.854.
    EXPECT_NEAR(third.hslHueF(), 3 * 0.618033988749895 - 1, 0.001);
    const int32_t word = FileMarker::autoColor(0, FileMarker::RangeMarker);
    // Red sits in the lowest byte of a colour word, the reverse of the order in a QRgb value.
    EXPECT_EQ(word & 0xFF, QColor::fromHslF(0, 0.5, 0.6).red());
    EXPECT_EQ(FileMarker::toQColor(word), QColor::fromHslF(0, 0.5, 0.6).toRgb());

    const QColor base = QColor::fromHslF(0.3, 0.4, 0.5);
    // With false the colour gets darker although the factor is above 1: lightness falls from 0.5
    // to 0.4.
    EXPECT_NEAR(FileMarker::shadeQColor(base, false, 2.5, 1.0).lightnessF(), 0.4, 0.01);
    // Brightening multiplies: 0.5 times 2.5 would be 1.25, so the lightness is held at 0.98, short
    // of pure white.
    EXPECT_NEAR(FileMarker::shadeQColor(base, true, 2.5, 1.0).lightnessF(), 0.98, 0.01);
    // The last argument scales the saturation, from 0.4 to 0.8 here; at 1.0 it stays 0.4.
    EXPECT_NEAR(FileMarker::shadeQColor(base, true, 1.2, 2.0).hslSaturationF(), 0.8, 0.01);
    EXPECT_NEAR(FileMarker::shadeQColor(base, true, 1.2, 1.0).hslSaturationF(), 0.4, 0.01);
    // Black has lightness 0, which no factor can raise.
    EXPECT_EQ(FileMarker::shadeColor(0x000000, true, 2.0, 1.0), 0);
}

TEST(FileMarkerTest, IconPaintsOnlyTheDrawnKinds)
{
    for (int kind : {0, 1, 2, 3, 4, 5}) {
        QImage image(24, 24, QImage::Format_ARGB32);
        // QImage memory starts uninitialised. The clear background makes sure that red found below
        // was painted by the icon.
        image.fill(Qt::transparent);
        {
            // The inner block ends the painter before the pixels are read.
            QPainter painter(&image);
            // 0x0000FF is red, since the low byte of a colour word holds red.
            FileMarker::drawMarkerIcon(0x0000FF, kind, kind == 1, painter, 2, 2);
        }
        // Kinds 2, 3 and 4 must leave the tested pixel without the fill colour, so the check
        // covers both outcomes.
        const bool drawn = kind == 0 || kind == 1 || kind == 5;
        // The middle of each symbol carries the red fill.
        EXPECT_EQ(image.pixelColor(9, 12) == QColor(255, 0, 0), drawn) << kind;
    }
}

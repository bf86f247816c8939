// The font table's QFont operations with a running QGuiApplication: fonts
// applied to and taken from QFonts, fitting a height, and faces that are not
// installed resolving to substitutes of their style.
#include "settings/FontTable.h"

#include <QFontInfo>
#include <QFontMetrics>

#include <gtest/gtest.h>

namespace
{
TEST(FontTableGuiTest, ApplyToSetsFamilySizeAndWeight)
{
    const FontTable::FontTableInstance table;
    // Family, size and italic all start out different from the table entry, so each check shows a
    // real change.
    QFont font("Some Other Family", 40);
    font.setItalic(true);
    table.fonts[FontTable::PitchDisplay].applyTo(font, 1.0);
    EXPECT_EQ(font.family(), "AccidentSansSerif3");
    EXPECT_EQ(font.pointSizeF(), 26.666666666666664);
    // Weights use the Qt 5 scale, where 50 is normal and 75 is bold.
    EXPECT_EQ(font.weight(), 75);
    EXPECT_FALSE(font.italic()); // reset first

    // Reuses the font that was just made bold; the weight must return to 50 and not carry over.
    table.fonts[FontTable::Scales].applyTo(font, 1.5);
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_DOUBLE_EQ(font.pointSizeF(), 16.0);
    EXPECT_EQ(font.weight(), 50);

    const QFont direct = table.fonts[FontTable::VowelChart].toQFont();
    EXPECT_EQ(direct.family(), "Doulos SIL");
    EXPECT_EQ(direct.pointSizeF(), 21.333333333333332);
    EXPECT_EQ(direct.styleHint(), QFont::Serif);
}

TEST(FontTableGuiTest, SetFromQFontTakesFamilySizeAndBoldAbove57)
{
    FontTable::Font entry;
    QFont font("DejaVu Sans");
    font.setPointSizeF(13.5);
    // The entry counts as bold only above 57, so 63 sets the flag and exactly 57, tried next,
    // clears it.
    font.setWeight(63);
    entry.setFromQFont(font);
    EXPECT_EQ(entry.face, "DejaVu Sans");
    EXPECT_EQ(entry.size, 13.5);
    EXPECT_TRUE(entry.bold);
    font.setWeight(57);
    entry.setFromQFont(font);
    EXPECT_FALSE(entry.bold);

    // A font sized in pixels has no point size: the size stays.
    QFont pixels("DejaVu Sans");
    // QFont reports a point size of -1 once a pixel size is set, so copying it would spoil the
    // stored 13.5.
    pixels.setPixelSize(20);
    entry.setFromQFont(pixels);
    EXPECT_EQ(entry.size, 13.5);

    // A local table, so the live one is not touched. The font still has 13.5 points from above.
    FontTable::FontTableInstance table;
    table.setFontFromQFont(FontTable::Markers, font);
    EXPECT_EQ(table.fonts[FontTable::Markers].face, "DejaVu Sans");
    EXPECT_EQ(table.fonts[FontTable::Markers].size, 13.5);
}

TEST(FontTableGuiTest, ApplyFittingHeight)
{
    const FontTable::Font entry("Arial", true, 40);
    QFont font;
    // For a height this small the height itself becomes the point size; the entry's own 40 is not
    // used.
    entry.applyFittingHeight(font, 1.5);
    EXPECT_EQ(font.pointSizeF(), 1.5);
    EXPECT_EQ(font.family(), "Arial");
    EXPECT_EQ(font.weight(), 50); // the entry's bold is not used

    entry.applyFittingHeight(font, 30.0);
    EXPECT_LE(font.pointSizeF(), 30.0);
    EXPECT_GE(font.pointSizeF(), 1.0);
    // The result must fit the height unless it has already reached the lower limit of 1 point.
    EXPECT_TRUE(QFontMetrics(font).height() <= 30 || font.pointSizeF() == 1.0);
    // A whole point larger would no longer fit (unless 30 itself fits).
    if (font.pointSizeF() < 29.0) {
        // Checks that the size is not needlessly small: if 24 were chosen, 25 would have to be
        // taller than 30 pixels.
        QFont larger(font);
        larger.setPointSizeF(font.pointSizeF() + 1);
        EXPECT_GT(QFontMetrics(larger).height(), 30);
    }
}

TEST(FontTableGuiTest, MissingFacesResolveToSubstitutes)
{
    const FontTable::FontTableInstance table;
    for (const FontTable::Font& entry : table.fonts) {
        SCOPED_TRACE(entry.face);
        const QFont font = entry.toQFont();
        // QFontInfo describes the font actually matched, while QFont::family would only return the
        // requested name.
        EXPECT_FALSE(QFontInfo(font).family().isEmpty());
        EXPECT_GT(entry.height(), 0);
        EXPECT_EQ(entry.height(), QFontMetrics(font).height());
    }
    EXPECT_EQ(FontTable::styleHintFor("AccidentSansSerif3"), QFont::SansSerif);
    EXPECT_EQ(FontTable::styleHintFor("Tahoma"), QFont::SansSerif);
    EXPECT_EQ(FontTable::styleHintFor("Doulos SIL"), QFont::Serif);
    EXPECT_EQ(FontTable::styleHintFor("Whatever"), QFont::AnyStyle);

    // Larger sizes give taller lines.
    EXPECT_GT(table.fonts[FontTable::PitchDisplay].height(), table.fonts[FontTable::Scales].height());
}

TEST(FontTableGuiTest, LiveTableIsCopiedWhole)
{
    FontTable::FontTableInstance scheme;
    scheme.fonts[FontTable::StaffView].face = "DejaVu Serif";
    // A copy, not a reference: the live table is shared by the whole process and must be put back
    // at the end, or later tests would see the changed face.
    const FontTable::FontTableInstance saved(FontTable::instance());
    // Assigns through the returned reference, so all entries are replaced at once and getFont sees
    // the new face immediately.
    FontTable::instance() = scheme;
    EXPECT_EQ(FontTable::getFont(FontTable::StaffView).face, "DejaVu Serif");
    EXPECT_EQ(FontTable::getNameId(FontTable::StaffView), 186);
    FontTable::instance() = saved;
}
} // namespace

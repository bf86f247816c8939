// The colour-map chooser: the preview strips of popup entries and of the
// closed face (place, colours, none for unknown keys), and the combo model's
// choice reports on attaching, on selection and after the global collection
// changed.
#include "customize/ColorSchemeCombo.h"

#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QStandardItemModel>
#include <QStyleOptionViewItem>

#include <gtest/gtest.h>

namespace
{
constexpr int colorSchemeComboGreen = 0x0000ff00; // 0x00BBGGRR
constexpr int colorSchemeComboBlue = 0x00ff0000;

// Both end stops carry the same colour, so interpolation cannot change it and a test may sample
// the strip at whichever column it likes.
ColorGradientModel plainMap(int color)
{
    ColorGradientModel map;
    map.addSlider(0.0, color);
    map.addSlider(1.0, color);
    return map;
}

// Replaces colorMapSchemes by "Blue" and "Green" (current: Blue) for one test.
class ColorSchemeComboTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The whole collection is kept by value. The table is cleared before the two maps go in,
        // so rows, fallbacks and lookups depend on nothing but "Blue" and "Green".
        saved = colorMapSchemes;
        colorMapSchemes.schemes.clear();
        colorMapSchemes.schemes.emplace("Blue", plainMap(colorSchemeComboBlue));
        colorMapSchemes.schemes.emplace("Green", plainMap(colorSchemeComboGreen));
        colorMapSchemes.setCurrent("Blue");
    }
    void TearDown() override { colorMapSchemes = saved; }

    ColorGradientModelSchemaManager saved;
};

// Unpacks the colour with red in the low byte: 0x00ff0000 gives red 0, green 0, blue 255. The
// match is exact, so a half-covered edge pixel counts as not having the colour; alpha is not
// compared.
bool isColor(const QImage& image, int x, int y, int colorRef)
{
    const QColor pixel = image.pixelColor(x, y);
    return pixel.red() == (colorRef & 0xff) && pixel.green() == ((colorRef >> 8) & 0xff)
           && pixel.blue() == ((colorRef >> 16) & 0xff);
}

// Paints the combo into an image without showing it. The white ground differs from both map
// colours in at least two channels, so a pixel the strip leaves alone cannot pass for a map pixel.
QImage renderClosed(ColorSchemeCombo& combo)
{
    QImage image(combo.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    combo.render(&image);
    return image;
}
} // namespace

TEST_F(ColorSchemeComboTest, ClosedFaceShowsTheChosenMapEnding22PixelsBeforeTheRightEdge)
{
    ColorSchemeCombo combo;
    combo.resize(420, 30);
    ColorSchemeComboModel model;
    model.attachCombo(&combo, "Green");
    // Taken after attaching, so renders caused by filling the combo are not counted against the
    // one paint below.
    const int before = combo.previewRenderCount();
    const QImage image = renderClosed(combo);
    EXPECT_EQ(combo.previewRenderCount() - before, 1) << "a paint renders the map once";

    // A width of 420 puts the right edge at column 419, so the last column is 419 - 22 - 1 = 396.
    // The strip's first column follows from previewWidth, counting both ends.
    const int last = 419 - 22 - 1; // the strip's last column
    const int first = last - combo.previewWidth + 1;
    const int middle = 15;
    EXPECT_TRUE(isColor(image, last, middle, colorSchemeComboGreen));
    EXPECT_TRUE(isColor(image, first, middle, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, last + 1, middle, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, first - 1, middle, colorSchemeComboGreen));
    // From top + 5.5 with height - 13: rows 6..22 covered.
    EXPECT_TRUE(isColor(image, first + 10, 6, colorSchemeComboGreen));
    EXPECT_TRUE(isColor(image, first + 10, 22, colorSchemeComboGreen));
    // The strip is 30 - 13 = 17 rows high, which is rows 6 to 22. Rows 4 and 24 are checked
    // instead of 5 and 23, leaving one row of play on each side for the half-pixel offset.
    EXPECT_FALSE(isColor(image, first + 10, 4, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, first + 10, 24, colorSchemeComboGreen));

    // Another choice shows the other map.
    combo.setCurrentIndex(model.rowOfScheme("Blue"));
    EXPECT_TRUE(isColor(renderClosed(combo), last, middle, colorSchemeComboBlue));
}

TEST_F(ColorSchemeComboTest, NoStripWithoutTableOrForAnUnknownKey)
{
    ColorSchemeCombo combo;
    combo.resize(420, 30);
    ColorSchemeComboModel model;
    model.attachCombo(&combo, "Green");
    // Column 377, 19 columns left of where a drawn strip would end, so a strip painted by mistake
    // would show here.
    const int column = 419 - 22 - 20;

    struct Case
    {
        const char* what;
        bool dropTable;
        const char* key;
    } cases[] = {{"no table", true, "Green"}, {"key not in table", false, "Missing"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.dropTable)
            combo.schemeTable = nullptr;
        else
            combo.setItemData(combo.currentIndex(), QString::fromUtf8(c.key), SchemeRowRoles::SchemeName);
        // The counter tells "nothing rendered" from "something rendered in another colour", which
        // the pixel check alone would let through.
        const int before = combo.previewRenderCount();
        EXPECT_FALSE(isColor(renderClosed(combo), column, 15, colorSchemeComboGreen));
        EXPECT_EQ(combo.previewRenderCount(), before);
        // Table and key are both put back, so the next case fails for its own reason and not for
        // what this one removed.
        combo.schemeTable = &model.manager;
        combo.setItemData(combo.currentIndex(), QStringLiteral("Green"), SchemeRowRoles::SchemeName);
    }
}

TEST_F(ColorSchemeComboTest, PopupEntryStripSitsAtTheRightEndInsideOnePixelMargins)
{
    ColorSchemeCombo combo;
    // No model is attached here: the entry is drawn from the table and the key stored in the
    // index's SchemeName role.
    combo.schemeTable = &colorMapSchemes;
    QStandardItemModel items;
    items.appendRow(new QStandardItem(QStringLiteral("Green")));
    items.item(0)->setData(QStringLiteral("Green"), SchemeRowRoles::SchemeName);
    QStyleOptionViewItem option;
    option.rect = QRect(10, 0, 400, 20); // right() is 409

    QImage image(420, 20, QImage::Format_ARGB32);
    image.fill(Qt::white);
    {
        // The inner scope ends the painter before the image's pixels are read.
        QPainter painter(&image);
        combo.drawItemExtras(&painter, option, items.index(0, 0));
    }
    // With right() at 409 the strip ends at column 408, so column 409 is the free margin.
    // Vertically the 20-pixel entry leaves rows 0 and 19 free and fills 1 to 18.
    const int first = 409 - combo.previewWidth;
    const int last = first + combo.previewWidth - 1;
    EXPECT_TRUE(isColor(image, first, 10, colorSchemeComboGreen));
    EXPECT_TRUE(isColor(image, last, 10, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, first - 1, 10, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, last + 1, 10, colorSchemeComboGreen));
    EXPECT_TRUE(isColor(image, first, 1, colorSchemeComboGreen));
    EXPECT_TRUE(isColor(image, first, 18, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, first, 0, colorSchemeComboGreen));
    EXPECT_FALSE(isColor(image, first, 19, colorSchemeComboGreen));
}

TEST_F(ColorSchemeComboTest, AttachingReportsTheChoiceOnce)
{
    // An unknown name and an empty one both fall back to the collection's current map, which SetUp
    // made "Blue".
    struct Case
    {
        const char* name;
        const char* expected;
    } cases[] = {{"Green", "Green"}, {"Nonexistent", "Blue"}, {"", "Blue"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ColorSchemeCombo combo;
        ColorSchemeComboModel model;
        // The spy must exist before attachCombo(), since the report is sent during that call.
        QSignalSpy reports(&model, &ColorSchemeComboModel::currentSchemeChanged);
        model.attachCombo(&combo, c.name);
        EXPECT_EQ(reports.count(), 1);
        EXPECT_EQ(model.currentSchemeName(), c.expected);
        EXPECT_EQ(combo.currentIndex(), model.rowOfScheme(c.expected));
        // The combo paints from the model's own copy of the maps, not from colorMapSchemes.
        EXPECT_EQ(combo.schemeTable, &model.manager);
    }
}

TEST_F(ColorSchemeComboTest, OnlyAnotherChoiceIsReported)
{
    ColorSchemeCombo combo;
    ColorSchemeComboModel model;
    model.attachCombo(&combo, "Blue");
    // Created after attaching, so the report made by attachCombo() is not in the count.
    QSignalSpy reports(&model, &ColorSchemeComboModel::currentSchemeChanged);

    // Called directly because Qt sends no index change when the same row is set again; the handler
    // itself has to notice that the name is unchanged.
    model.OnCbnSelchangeColorScheme(); // the selected map again
    EXPECT_EQ(reports.count(), 0);
    combo.setCurrentIndex(model.rowOfScheme("Green"));
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(model.currentSchemeName(), "Green");
    // The model's copy is private: the global choice stays.
    EXPECT_EQ(colorMapSchemes.currentName, "Blue");
}

TEST_F(ColorSchemeComboTest, RefreshFollowsThePublishedCollection)
{
    ColorSchemeCombo combo;
    ColorSchemeComboModel model;
    model.attachCombo(&combo, "Green");
    QSignalSpy reports(&model, &ColorSchemeComboModel::currentSchemeChanged);

    // A new map appears; the choice stays and nothing is reported.
    colorMapSchemes.schemes.emplace("Red", plainMap(0x000000ff));
    // Changing colorMapSchemes does not reach the model by itself in this test; the refresh copies
    // it. Rows may shift when maps come or go, so the selection is compared through rowOfScheme()
    // and not by a fixed number.
    model.refreshFromGlobal();
    EXPECT_EQ(reports.count(), 0);
    EXPECT_EQ(model.currentSchemeName(), "Green");
    EXPECT_GE(model.rowOfScheme("Red"), 0);
    EXPECT_EQ(combo.currentIndex(), model.rowOfScheme("Green"));

    // The chosen map was deleted (or renamed): the collection's current map
    // is chosen and reported, so no host stores a vanished name.
    colorMapSchemes.schemes.erase("Green");
    model.refreshFromGlobal();
    // The spy has counted since before the first refresh, so 1 means that only the loss of the
    // chosen map was reported.
    EXPECT_EQ(reports.count(), 1);
    EXPECT_EQ(model.currentSchemeName(), "Blue");
    EXPECT_EQ(model.rowOfScheme("Green"), -1);
    EXPECT_EQ(combo.currentIndex(), model.rowOfScheme("Blue"));
}

// The fonts-and-colours tree and page: the 151 properties with their
// ordinals and names, values shown and written back (switch, fonts, opaque
// colours, thickness), refreshing without rebuilding, and the page's flows:
// a read-only scheme forks at the first edit, an edit keeps what the tree
// does not show, OK publishes colours (with the spectrogram map's linked
// colours laid over them) and fonts, an unmodified OK only keeps the
// expansion, swatches of other pages edit the page's copy.
#include "Engine/engine/EngineTestSupport.h"
#include "RecordingPrompter.h"

#include "customize/CustomizeFontsAndColorsDialog.h"

#include "engine/CustomUIListener.h"
#include "settings/StringTableQt.h"
#include "settings/ColorGradientModel.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/ColorPanelButton2.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

#include <algorithm>

#include <memory>

namespace
{
using Property = PropertyGrid::Property;

// Exercises the fonts-and-colours tree both alone and inside its dialog page, against global
// schemes, colour and font tables and the engine's spectrogram map. The fixture saves those
// globals, installs one read-only and one writable scheme, and restores everything after each
// test. Tree tests build the rows, set property values and read them back through storeSchema.
// Page tests edit through the page's tree and inspect the page's own manager, which stays apart
// from the global one until OnOK publishes it. The counting listener tells an OK that publishes
// from one that does not.
struct CustomizeFontsAndColorsCountingUIListener : CustomUIListener
{
    void customUIChanged() override { ++calls; }
    int calls = 0;
};

// Keeps one entry per notification, in call order, so a test can check both silence (empty) and
// the exact number of changes. The new value is dropped because the tests read it from the
// property itself.
struct RecordingClient : CustomizeUIPropertyCtrl::Client
{
    void OnPropertyChanged(Property* property, QVariant) override { changed.push_back(property); }
    std::vector<Property*> changed;
};

// "Standard" (read-only, current) and "Mine" in fontAndColorSchemes; the
// global tables come back after each test.
class FontsAndColorsTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        saved = fontAndColorSchemes;
        savedColors = ColorTable::instance();
        savedFonts = FontTable::instance();
        savedMap = options().getSpectrogramColorMap();
        FontAndColorSchema standard;
        standard.readOnly = true;
        // The map is emptied first so that it holds exactly two schemes; the tests count on that,
        // for instance when a fork makes it three.
        fontAndColorSchemes.schemes.clear();
        fontAndColorSchemes.schemes.emplace("Standard", standard);
        fontAndColorSchemes.schemes.emplace("Mine", FontAndColorSchema());
        // The page opens on the current scheme, so page tests start on the read-only one unless
        // they choose another before makePage().
        fontAndColorSchemes.setCurrent("Standard");
    }
    void TearDown() override
    {
        // The page is destroyed before the tables are put back, so nothing its destruction does
        // can land on the restored values.
        page.reset();
        fontAndColorSchemes = saved;
        ColorTable::instance() = savedColors;
        FontTable::instance() = savedFonts;
        options().getSpectrogramColorMap() = savedMap;
    }
    Options::VarnikGraphOptions& options() { return h.engine.getOptions(); }
    // The page takes its schemes from the global manager when it is constructed, so a test has to
    // change the global schemes, the current name or the map before calling this.
    CustomizeFontsAndColorsDialog& makePage()
    {
        page = std::make_unique<CustomizeFontsAndColorsDialog>();
        page->setPrompter(&prompter);
        // Tracking starts only once the page is constructed; the tests rely on isModified() being
        // false here and true after the first edit.
        page->setTrackChanges(true);
        return *page;
    }
    std::string selectedKey() const
    {
        // Reads the scheme name from the row's data role, not from its visible text, so the text
        // may differ from the key. With no row selected this gives an empty string.
        return page->schemeCombo()->currentData(SchemeRowRoles::SchemeName).toString().toStdString();
    }
    // The properties in ordinal order.
    static std::vector<Property*> byOrdinal(const CustomizeUIPropertyCtrl& tree)
    {
        // There is one slot per property, so any wrong numbering shows up as a null slot: an
        // ordinal out of range is dropped below, and two properties sharing an ordinal fill one
        // slot and leave another empty.
        std::vector<Property*> ordered(static_cast<std::size_t>(tree.manager()->properties().size()), nullptr);
        for (Property* property : tree.manager()->properties()) {
            const int ordinal = tree.propertyOrdinal(property);
            if (ordinal >= 0 && ordinal < static_cast<int>(ordered.size()))
                ordered[static_cast<std::size_t>(ordinal)] = property;
        }
        return ordered;
    }

    StringTableQt strings;
    engine_test::HeadlessEngine h;
    FontAndColorSchemaManager saved;
    // The constructor arguments do not matter, since SetUp overwrites this with a copy of the live
    // table.
    ColorTable::ColorTableInstance savedColors{false, false};
    FontTable::FontTableInstance savedFonts;
    ColorGradientModel savedMap;
    RecordingPrompter prompter;
    // Declared last, and therefore destroyed first: the page holds a pointer to the prompter above
    // and must not outlive it.
    std::unique_ptr<CustomizeFontsAndColorsDialog> page;
};
} // namespace

TEST_F(FontsAndColorsTest, ABuiltTreeHas151PropertiesInAFixedOrder)
{
    CustomizeFontsAndColorsCtrl tree;
    tree.buildTree(FontAndColorSchema());
    // Fatal on purpose: the vector below gets its size from this count, and the checks after it
    // index into it without testing the bounds.
    ASSERT_EQ(tree.manager()->properties().size(), 151);
    const std::vector<Property*> ordered = byOrdinal(tree);
    for (Property* property : ordered)
        ASSERT_NE(property, nullptr) << "ordinals 0..150 without gaps";
    EXPECT_EQ(ordered[0]->name(), "Fonts");
    const QStringList fonts = {"SliderLabel", "Scales", "Piano", "StaffView", "Markers", "PitchDisplay",
                               "Vowel Chart", "Harmonic Vowels", "Analysis View", "EGG Display"};
    // The ten font rows take ordinals 1 to 10, straight after their heading at 0, which is why the
    // next heading is expected at 11.
    for (int i = 0; i < 10; ++i) {
        EXPECT_EQ(ordered[static_cast<std::size_t>(1 + i)]->name(), fonts[i]);
        EXPECT_EQ(ordered[static_cast<std::size_t>(1 + i)]->type(), PropertyGrid::PropertyType::Font);
    }
    EXPECT_EQ(ordered[11]->name(), "Colors");
    EXPECT_EQ(ordered[12]->name(), "General");
    EXPECT_EQ(ordered[13]->name(), "Selected");
    EXPECT_EQ(ordered[14]->name(), "Playing") << "Selected has no thickness row";
    EXPECT_EQ(ordered[15]->name(), "PlaybackPositionLine");
    EXPECT_EQ(ordered[16]->name(), "PlaybackPositionLineThickness");
    EXPECT_EQ(ordered[16]->type(), PropertyGrid::PropertyType::Double);

    int groups = 0, thickness = 0, switches = 0, colours = 0;
    for (Property* property : ordered) {
        switch (property->type()) {
        case PropertyGrid::PropertyType::Group: ++groups; break;
        case PropertyGrid::PropertyType::Double: ++thickness; break;
        case PropertyGrid::PropertyType::Bool: ++switches; break;
        case PropertyGrid::PropertyType::Color: ++colours; break;
        // Font rows end up here uncounted. They were checked one by one above, and the counts
        // below add up without them: 19 + 33 + 1 + 88 = 141, plus 10 fonts gives 151.
        default: break;
        }
    }
    // The two outer headings "Fonts" and "Colors", plus 17 further group rows, "General" and
    // "Toolbar" among them.
    EXPECT_EQ(groups, 2 + 17);
    EXPECT_EQ(thickness, 33);
    EXPECT_EQ(switches, 1);
    EXPECT_EQ(colours, 88);
    ASSERT_NE(tree.switchProperty(ColorTable::AutomaticMarkerColors), nullptr);
    EXPECT_EQ(tree.switchProperty(ColorTable::AutomaticMarkerColors)->name(), "Automatic Marker Colors");
    EXPECT_EQ(tree.parentOf(tree.colorProperty(ColorTable::NoteComboHigh))->name(), "Toolbar");

    // A rebuild starts the ordinals at 0 again.
    tree.buildTree(FontAndColorSchema());
    // Rows left over from the first build would double this count to 302.
    EXPECT_EQ(tree.manager()->properties().size(), 151);
    EXPECT_EQ(byOrdinal(tree)[0]->name(), "Fonts");
}

TEST_F(FontsAndColorsTest, ValuesAreShownAndWrittenBackAsTheSchemeKeepsThem)
{
    FontAndColorSchema scheme;
    // Not zero as a whole, but its low byte is. The switch looks at the low byte alone, so it must
    // show off; a plain non-zero test would show it on.
    scheme.colorTable.setColor(ColorTable::AutomaticMarkerColors, 0x000100);
    // 2.5 is exact in both float and double, so the comparisons after the conversion need no
    // tolerance.
    scheme.colorTable.setLineWidth(ColorTable::SpectrumLine, 2.5f);
    scheme.fontTable.fonts[FontTable::Scales].face = "Tahoma";
    scheme.fontTable.fonts[FontTable::Scales].size = 10.5;
    scheme.fontTable.fonts[FontTable::Scales].bold = true;
    CustomizeFontsAndColorsCtrl tree;
    RecordingClient client;
    // Attached before the build, so that a notification sent while the rows are filled would be
    // caught.
    tree.setClient(&client);
    tree.buildTree(scheme);
    EXPECT_TRUE(client.changed.empty()) << "building tells nobody";
    EXPECT_FALSE(tree.switchProperty(ColorTable::AutomaticMarkerColors)->value().toBool()) << "low byte 0";
    EXPECT_DOUBLE_EQ(tree.thicknessProperty(ColorTable::SpectrumLine)->value().toDouble(), 2.5);
    const QFont shown = tree.fontProperty(FontTable::Scales)->value().value<QFont>();
    EXPECT_EQ(shown.family(), "Tahoma");
    EXPECT_DOUBLE_EQ(shown.pointSizeF(), 10.5);
    // 75 is QFont::Bold on Qt 5's weight scale; the scheme itself stores only a bold flag.
    EXPECT_EQ(shown.weight(), 75);

    struct FontCase
    {
        int weight;
        bool bold;
    };
    // Weights between normal and bold have to fall on one side of the flag: 63 (DemiBold) is
    // stored as bold, 57 (Medium) is not. The same flag also drives the switch, to cover both 1
    // and 0.
    for (const FontCase& c : {FontCase{63, true}, FontCase{57, false}}) {
        QFont font(QStringLiteral("Verdana"));
        font.setPointSizeF(9.25);
        font.setWeight(c.weight);
        tree.fontProperty(FontTable::Piano)->setValue(font);
        tree.switchProperty(ColorTable::AutomaticMarkerColors)->setValue(c.bold);
        // The alpha of 0x40 is there to be lost: colours are stored with red in the low byte and
        // nothing in the top byte, so this one becomes 0x302010.
        tree.colorProperty(ColorTable::Background)->setValue(QColor(0x10, 0x20, 0x30, 0x40));
        FontAndColorSchema target;
        // The target starts with a heading colour and a flag that have no row in the tree.
        // storeSchema must write over the target's shown values and leave these two as they are.
        target.colorTable.setColor(ColorTable::General, 0x123456);
        target.isStandard = true;
        tree.storeSchema(target);
        EXPECT_EQ(target.fontTable.fonts[FontTable::Piano].bold, c.bold) << c.weight;
        EXPECT_EQ(target.fontTable.fonts[FontTable::Piano].face, "Verdana");
        EXPECT_DOUBLE_EQ(target.fontTable.fonts[FontTable::Piano].size, 9.25);
        EXPECT_EQ(target.colorTable.colors[ColorTable::AutomaticMarkerColors], c.bold ? 1 : 0);
        EXPECT_EQ(target.colorTable.colors[ColorTable::Background], 0x302010) << "opaque";
        EXPECT_EQ(target.colorTable.colors[ColorTable::General], 0x123456) << "headings untouched";
        EXPECT_TRUE(target.isStandard);
        EXPECT_FLOAT_EQ(target.colorTable.lineWidths[ColorTable::SpectrumLine], 2.5f);
    }
    // The same colour set twice is one change.
    EXPECT_EQ(client.changed.size(), 5u) << "edits reach the client";
}

TEST_F(FontsAndColorsTest, LoadingAnotherSchemeRefreshesTheRowsWithoutRebuilding)
{
    CustomizeFontsAndColorsCtrl empty;
    // Loading before any build must be harmless: it updates rows that exist and creates none.
    empty.loadSchema(FontAndColorSchema());
    EXPECT_EQ(empty.manager()->properties().size(), 0) << "loading makes no rows";

    CustomizeFontsAndColorsCtrl tree;
    RecordingClient client;
    tree.setClient(&client);
    tree.buildTree(FontAndColorSchema());
    Property* background = tree.colorProperty(ColorTable::Background);
    const int ordinal = tree.propertyOrdinal(background);
    FontAndColorSchema other;
    other.colorTable.setColor(ColorTable::Background, 0x0000ff);
    other.colorTable.setColor(ColorTable::AutomaticMarkerColors, 0x000001);
    tree.loadSchema(other);
    // Rows are updated in place, so a Property pointer taken before loadSchema still refers to the
    // same row afterwards, with the same ordinal.
    EXPECT_EQ(tree.colorProperty(ColorTable::Background), background);
    EXPECT_EQ(tree.propertyOrdinal(background), ordinal);
    // Stored 0x0000ff is pure red, because red occupies the low byte.
    EXPECT_EQ(background->value().value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(tree.switchProperty(ColorTable::AutomaticMarkerColors)->value().toBool());
    EXPECT_EQ(tree.manager()->properties().size(), 151);
    EXPECT_TRUE(client.changed.empty()) << "loading tells nobody";
}

TEST_F(FontsAndColorsTest, TheFirstEditOfAReadOnlySchemeMakesACopyThatTakesLaterEdits)
{
    CustomizeFontsAndColorsDialog& p = makePage();
    ASSERT_EQ(selectedKey(), "Standard");
    EXPECT_FALSE(p.isModified());
    EXPECT_EQ(p.windowTitle(), "Fonts and Colors");
    EXPECT_FALSE(p.findChild<QPushButton*>("deleteButton")->isEnabled());
    EXPECT_TRUE(p.findChild<QCheckBox*>("isReadOnlyCheckBox")->isChecked());

    p.tree()->colorProperty(ColorTable::PitchLine)->setValue(QColor(1, 2, 3));
    // The fork is named after its source with a number added, and becomes current in both the
    // page's manager and the combo box.
    EXPECT_EQ(p.manager.currentName, "Standard1");
    EXPECT_EQ(selectedKey(), "Standard1");
    EXPECT_EQ(p.manager.find("Standard1")->colorTable.colors[ColorTable::PitchLine], 0x030201);
    // The mask drops the top byte, so only the colour itself is compared: the read-only original
    // must not have received the edit.
    EXPECT_NE(p.manager.find("Standard")->colorTable.colors[ColorTable::PitchLine] & 0xffffff, 0x030201);
    EXPECT_TRUE(p.isModified());
    EXPECT_TRUE(p.findChild<QPushButton*>("deleteButton")->isEnabled());

    p.tree()->colorProperty(ColorTable::PitchText)->setValue(QColor(4, 5, 6));
    // "Standard", "Mine" and "Standard1". The copy is writable, so the second edit goes straight
    // into it and the first edit survives.
    EXPECT_EQ(p.manager.schemes.size(), 3u) << "no second copy";
    EXPECT_EQ(p.manager.find("Standard1")->colorTable.colors[ColorTable::PitchText], 0x060504);
    EXPECT_EQ(p.manager.find("Standard1")->colorTable.colors[ColorTable::PitchLine], 0x030201);
    EXPECT_EQ(fontAndColorSchemes.schemes.size(), 2u) << "nothing published before OK";
}

TEST_F(FontsAndColorsTest, AnEditKeepsWhatTheTreeDoesNotShow)
{
    // These values go into the global scheme before the page exists, so they reach the page's
    // copy. Heading colours, flags and name ids have no rows, and would be lost if an edit built
    // the scheme from the tree alone.
    FontAndColorSchema& mine = fontAndColorSchemes.schemes.at("Mine");
    mine.isStandard = true;
    mine.isDefault = true;
    mine.colorTable.setColor(ColorTable::General, 0x123456);
    mine.colorTable.setColor(ColorTable::Toolbar, 0x654321);
    mine.fontTable.nameIds[FontTable::Markers] = 999;
    fontAndColorSchemes.setCurrent("Mine");
    CustomizeFontsAndColorsDialog& p = makePage();
    ASSERT_EQ(p.manager.currentName, "Mine");

    p.tree()->colorProperty(ColorTable::PitchLine)->setValue(QColor(1, 2, 3));
    EXPECT_EQ(p.manager.schemes.size(), 2u) << "a writable default scheme is changed in place";
    const FontAndColorSchema& edited = *p.manager.find("Mine");
    EXPECT_EQ(edited.colorTable.colors[ColorTable::PitchLine], 0x030201);
    // An edit clears the default mark but leaves isStandard alone, so the two flags must not be
    // handled as one.
    EXPECT_FALSE(edited.isDefault);
    EXPECT_FALSE(edited.readOnly);
    EXPECT_TRUE(edited.isStandard);
    EXPECT_EQ(edited.colorTable.colors[ColorTable::General], 0x123456);
    EXPECT_EQ(edited.colorTable.colors[ColorTable::Toolbar], 0x654321);
    EXPECT_EQ(edited.fontTable.nameIds[FontTable::Markers], 999);
}

TEST_F(FontsAndColorsTest, OkPublishesColoursWithTheMapsLinkedColoursAndTheFonts)
{
    ColorGradientModel map(true);
    // Green here against blue in the scheme below, so the published Background shows which source
    // won. PitchLine gets no linked colour and serves as the counter-check.
    map.linkedColors.setColor(ColorTable::Background, 0x00ff00);
    options().getSpectrogramColorMap() = map;
    CustomizeFontsAndColorsCountingUIListener views;
    CustomizeFontsAndColorsDialog& p = makePage();
    p.tree()->colorProperty(ColorTable::Background)->setValue(QColor(0, 0, 255));
    p.tree()->colorProperty(ColorTable::PitchLine)->setValue(QColor(255, 0, 0));
    QFont font(QStringLiteral("Verdana"));
    font.setPointSizeF(13.0);
    p.tree()->fontProperty(FontTable::Scales)->setValue(font);

    // With updates held, the request made by OnOK stays pending, so its level can be read before
    // the hold is released at the end.
    h.impl()->holdUpdates(true);
    p.OnOK();
    EXPECT_FALSE(p.isModified());
    EXPECT_EQ(fontAndColorSchemes.currentName, "Standard1");
    EXPECT_EQ(fontAndColorSchemes.schemes.size(), 3u);
    EXPECT_EQ(ColorTable::getColor(ColorTable::Background) & 0xffffff, 0x00ff00) << "the linked entry wins";
    EXPECT_EQ(ColorTable::getColor(ColorTable::PitchLine) & 0xffffff, 0x0000ff) << "unlinked: the scheme's";
    EXPECT_EQ(FontTable::getFont(FontTable::Scales).face, "Verdana");
    EXPECT_DOUBLE_EQ(FontTable::getFont(FontTable::Scales).size, 13.0);
    // Colours and fonts are both published, yet the listeners hear about it once.
    EXPECT_EQ(views.calls, 1);
    EXPECT_EQ(h.impl()->pendingUpdateLevel(), 3);
    h.impl()->holdUpdates(false);
}

TEST_F(FontsAndColorsTest, AnUnmodifiedOkOnlyKeepsTheExpansion)
{
    CustomizeFontsAndColorsCountingUIListener views;
    CustomizeFontsAndColorsDialog& p = makePage();
    // Added behind the page's back, without an edit, so the page stays unmodified. If OK published
    // regardless, this scheme would appear in the global manager.
    p.manager.schemes.emplace("Unpublished", FontAndColorSchema());
    p.OnOK();
    EXPECT_EQ(fontAndColorSchemes.schemes.size(), 2u);
    EXPECT_EQ(views.calls, 0);
    // One state per property row: the expansion is saved even when the schemes are not.
    EXPECT_EQ(options().getExpansionState().findNode("FontsAndColors").states.size(), 151u);
}

TEST_F(FontsAndColorsTest, SelectingAnotherSchemeRefreshesTheTreeAndTheSidePanelTakesAFifth)
{
    fontAndColorSchemes.schemes.at("Mine").colorTable.setColor(ColorTable::Background, 0x0000ff);
    CustomizeFontsAndColorsDialog& p = makePage();
    Property* background = p.tree()->colorProperty(ColorTable::Background);
    p.schemeCombo()->setCurrentIndex(p.rowOfScheme("Mine"));
    EXPECT_EQ(p.manager.currentName, "Mine");
    EXPECT_EQ(p.tree()->colorProperty(ColorTable::Background), background) << "not rebuilt";
    EXPECT_EQ(background->value().value<QColor>(), QColor(255, 0, 0));
    EXPECT_TRUE(p.isModified()) << "a new selection becomes the active scheme on OK";
    EXPECT_TRUE(p.findChild<QPushButton*>("deleteButton")->isEnabled());

    // At 600 wide a fifth is 120, the lower bound in the width check below. The page must be shown
    // for its layout to assign real widths.
    p.resize(600, 400);
    p.show();
    // A fifth of the page, or more where a button's text needs it (no
    // button is cut, in any language).
    QWidget* panel = p.findChild<QWidget*>("profilePanel");
    int widest = 0;
    for (const QPushButton* button : panel->findChildren<QPushButton*>())
        widest = std::max(widest, button->sizeHint().width());
    EXPECT_EQ(panel->width(), std::max(120, widest));
    for (const QPushButton* button : panel->findChildren<QPushButton*>())
        EXPECT_GE(button->width(), button->sizeHint().width()) << button->objectName().toStdString();
    p.hide();
}

TEST_F(FontsAndColorsTest, ASwatchOfAnotherPageEditsThePagesCopy)
{
    CustomizeFontsAndColorsDialog& p = makePage();
    ColorPanelButton2 swatch;
    // The swatch stands outside the page and knows it only as its change listener; its colour
    // index says which entry an edit belongs to.
    swatch.setColorIndex(ColorTable::PitchLine);
    swatch.setChangeListener(&p);
    ASSERT_TRUE(swatch.applyColor(QColor(7, 8, 9)));
    // A swatch edit takes the same route as one in the tree: the read-only scheme forks first,
    // then the copy takes the colour and the tree's row follows.
    EXPECT_EQ(p.manager.currentName, "Standard1");
    EXPECT_EQ(selectedKey(), "Standard1");
    EXPECT_EQ(p.tree()->colorProperty(ColorTable::PitchLine)->value().value<QColor>(), QColor(7, 8, 9));
    EXPECT_TRUE(p.isModified());
    EXPECT_EQ(fontAndColorSchemes.find("Standard1"), nullptr) << "the global table waits for OK";
}

// The fundamental-range tree and page: the tree's shape per range type and
// colour type, colours without alpha, group titles that follow the names,
// the copy-on-write of the built-in scheme with its queued rebuild, shape
// changes and re-sorts rebuilding the tree, the range buttons, category
// headings and "Show in list", and publishing on OK.
#include "CustomizeTestSupport.h"

#include "customize/CustomizeAmbitusDataCtrl.h"
#include "customize/CustomizeAmbitusViewDialog.h"
#include "engine/CustomUIListener.h"
#include "propertygrid/BrowserItem.h"

#include <QCheckBox>
#include <QLabel>
#include <QPushButton>

#include <memory>
#include <string>
#include <vector>

using namespace customize_test;
using Options::AmbitusData;
using PropertyGrid::Property;
using Range = Options::AmbitusData::Range;

namespace
{
QStringList namesOf(const QList<Property*>& properties)
{
    QStringList names;
    for (Property* property : properties)
        names.append(property->name());
    return names;
}

// Builds a range that differs between tests only in the fields that matter to them. `color` holds
// the colour type, not a colour; the colour itself is the 0x0000FF passed to the constructor.
Range range(const char* name, int colorType, double period = 0.0, int octave = 0)
{
    Range r(name, 0x0000FF, 1, 100.0, 110.0, 200.0, 220.0);
    r.color = colorType;
    r.period = period;
    r.octave = octave;
    return r;
}

// A scheme made here is writable, so an edit on the page changes it in place. Leaving `readOnly`
// set would make the first edit fork a copy under another name.
AmbitusData scheme(int mode, std::vector<Range> ranges)
{
    AmbitusData data;
    data.readOnly = false;
    data.isDefault = false;
    data.displayMode = mode;
    data.ranges = std::move(ranges);
    return data;
}

// Looks at direct children only and returns the first match. Null means that the row is not in the
// tree, which tests use to tell whether a shape has it.
Property* child(Property* parent, const QString& name)
{
    for (Property* property : parent->subProperties())
        if (property->name() == name)
            return property;
    return nullptr;
}

class AmbitusTreeTest : public PageFixture
{
protected:
    CustomizeAmbitusDataCtrl tree;
};

TEST_F(AmbitusTreeTest, TheShapeFollowsTheRangeTypeAndEachColourType)
{
    // Mode 0 shows these six scheme rows; modes 1 and 2 show the same six followed by three more.
    const QStringList top0 = {"Category", "Description", "Range type", "Display Singing Voice Ranges",
                              "Display staff lines and clef", "Number of Tracks"};
    const QStringList top12 = top0 + QStringList{"Cent Radius", "Repeat all octaves",
                                                 "Show cent distance on Slider labels"};
    const QStringList borders = {"Outer End", "Inner End", "Inner Start", "Outer Start"};
    struct Case
    {
        const char* what;
        int mode;
        Range range;
        QStringList rows;
    };
    const std::vector<Case> cases = {
        {"overtone colour", 0, range("A", 0), QStringList{"Name", "Track", "Color Type"} + borders},
        {"voice colour", 0, range("A", 1), QStringList{"Name", "Track", "Color Type"} + borders},
        {"transparent", 0, range("A", 4), QStringList{"Name", "Track", "Color Type"} + borders},
        {"unknown colour type", 0, range("A", 7), QStringList{"Name", "Track", "Color Type"} + borders},
        {"custom colour", 0, range("A", 2), QStringList{"Name", "Track", "Color Type", "Color"} + borders},
        {"two colours", 0, range("A", 3),
         QStringList{"Name", "Track", "Color Type", "Start Color", "End Color"} + borders},
        {"single frequency", 1, range("A", 0), {"Name", "Track", "Color", "Frequency (Hz)"}},
        {"single frequency, two colours", 1, range("A", 3),
         {"Name", "Track", "Start Color", "End Color", "Frequency (Hz)"}},
        {"period", 2, range("A", 1, 2.0, 1), {"Name", "Track", "Color", "Period plus octave", "Octave"}},
        {"period, negative octave", 2, range("A", 1, 2.0, -1), {"Name", "Track", "Color", "Frequency (Hz)", "Octave"}},
    };
    // One tree serves all the cases, so rows left over from an earlier shape would show up as a
    // mismatch in the next one.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        tree.rebuild(scheme(c.mode, {c.range}), "My Scheme");
        ASSERT_EQ(tree.properties().size(), 1);
        Property* top = tree.properties().first();
        EXPECT_EQ(top->name(), QStringLiteral("My Scheme"));
        ASSERT_EQ(tree.rangeGroups().size(), 1u);
        // The range groups come after the scheme's own rows as further children of the top
        // property, here the single group "A".
        EXPECT_EQ(namesOf(top->subProperties()), (c.mode == 0 ? top0 : top12) + QStringList{"A"});
        EXPECT_EQ(namesOf(tree.rangeGroups().front()->subProperties()), c.rows);
        EXPECT_EQ(tree.userData(tree.rangeGroups().front()).toWord(), 0u);
        EXPECT_EQ(tree.userData(child(top, "Range type")).kind, CustomizeAmbitusDataCtrl::shapeKind);
    }
    // Rebuilding keeps a known colour type as it was given, even in mode 2, where the tree has no
    // "Color Type" row.
    EXPECT_EQ(tree.scheme().ranges.front().color, 1) << "the last case";
    tree.rebuild(scheme(0, {range("A", 7)}), "S");
    EXPECT_EQ(tree.scheme().ranges.front().color, 0) << "an unknown colour type becomes the overtone colour";
    tree.rebuild(scheme(1, {}), "S");
    // Without ranges only the scheme rows remain: six common ones plus three for mode 1.
    EXPECT_EQ(tree.properties().first()->subProperties().size(), 9);
}

TEST_F(AmbitusTreeTest, ColoursArePlainRgbAndGroupTitlesFollowTheNames)
{
    tree.rebuild(scheme(0, {range("Bass", 2), range("Tenor", 0)}), "S");
    Property* color = child(tree.rangeGroups().front(), "Color");
    ASSERT_NE(color, nullptr);
    // Stored colours keep red in the lowest byte, so 0x0000FF reads as pure red.
    EXPECT_EQ(color->value().value<QColor>(), QColor(255, 0, 0));
    // The alpha of 10 must be lost on the way to the data. Blue 255, green 128 and red 0 then pack
    // into 0xFF8000.
    color->setValue(QColor(0, 128, 255, 10));
    tree.rangeNameProperties().back()->setValue(QStringLiteral("Alto"));
    AmbitusData out;
    // storeData() collects the edited values from the rows into a fresh object, so the checks
    // below don't depend on what the tree was built from.
    tree.storeData(out);
    EXPECT_EQ(out.ranges.front().customColor, 0xFF8000);
    EXPECT_EQ(out.ranges.back().name, "Alto");
    EXPECT_EQ(tree.rangeGroups().back()->name(), QStringLiteral("Alto"));
}

// Sets up two schemes in two categories: the read-only "Standard" under "Voices", which is
// current, and the writable "Periodic" under "Tones". The page edits its own `manager`, and the
// shared `ambitusSchemes` sees the result only after OnOK().
class AmbitusPageTest : public PageFixture
{
protected:
    AmbitusPageTest()
    {
        AmbitusData standard; // the built-in scheme, read-only
        standard.category = "Voices";
        ambitusSchemes.schemes["Standard"] = standard;
        AmbitusData periodic = scheme(2, {range("Low", 2, 4.0, 0), range("High", 2, 2.0, 0)});
        // Puts the ranges in their settled order before they are stored, so that a later change of
        // order can only come from the edit under test.
        periodic.updateRanges(true);
        periodic.category = "Tones";
        ambitusSchemes.schemes["Periodic"] = periodic;
        ambitusSchemes.setCurrent("Standard");
    }
    // Tests that need further schemes or another current one change `ambitusSchemes` before they
    // call this.
    std::unique_ptr<CustomizeAmbitusViewDialog> makePage()
    {
        auto page = std::make_unique<CustomizeAmbitusViewDialog>(nullptr);
        page->tree()->setPrompter(&prompter);
        page->setTrackChanges(true);
        return page;
    }
    // Picks an entry by its exact text. Schemes are listed with two leading spaces and category
    // headings without, so "  Periodic" is a scheme while "Tones" is a heading. The ASSERT leaves
    // only this function, so the calling test goes on after a missing entry.
    static void choose(CustomizeAmbitusViewDialog& page, const QString& text)
    {
        QComboBox* combo = page.form().schemeListCombo;
        const int row = combo->findText(text);
        ASSERT_GE(row, 0) << text.toStdString();
        combo->setCurrentIndex(row);
    }
    static Property* top(CustomizeAmbitusViewDialog& page) { return page.tree()->properties().first(); }
    // Makes the group's own row current, not one of the rows inside it, because the remove and
    // move buttons are enabled only for a selected group.
    static void selectGroup(CustomizeAmbitusViewDialog& page, int position)
    {
        Property* group = page.tree()->rangeGroups().at(static_cast<std::size_t>(position));
        page.tree()->setCurrentItem(page.tree()->items(group).first());
    }
    static QStringList groupTitles(CustomizeAmbitusViewDialog& page)
    {
        QStringList titles;
        for (Property* group : page.tree()->rangeGroups())
            titles.append(group->name());
        return titles;
    }
};

TEST_F(AmbitusPageTest, TheFirstEditOfTheBuiltInSchemeForksACopyThatShowsIt)
{
    auto page = makePage();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Fundamental Ranges"));
    EXPECT_FALSE(page->isModified());
    EXPECT_EQ(top(*page)->name(), QStringLiteral("Standard"));
    EXPECT_FALSE(page->form().removeButton->isEnabled());

    Property* name = page->tree()->rangeNameProperties().front();
    name->setValue(QStringLiteral("Basso"));
    // `name` is still in the middle of reporting its change at this point. Deleting its row inside
    // setValue() would destroy the object whose call is running, hence the queued reload.
    EXPECT_TRUE(page->tree()->manager()->owns(name)) << "the rebuild waits until the change has returned";
    EXPECT_TRUE(page->isReloadPending());
    // The queued rebuild runs here and replaces the rows. `name` must not be used after this, so
    // the checks fetch the properties from the tree again.
    settle();
    EXPECT_EQ(page->manager.currentName, "Standard1");
    EXPECT_EQ(page->form().schemeListCombo->currentText(), QStringLiteral("  Standard1"));
    EXPECT_EQ(top(*page)->name(), QStringLiteral("Standard1"));
    EXPECT_EQ(page->tree()->rangeNameProperties().front()->value().toString(), QStringLiteral("Basso"));
    // The edit went into the copy only; the built-in scheme still has its original name for the
    // range.
    EXPECT_EQ(page->manager.find("Standard")->ranges.front().name, "Bass");
    EXPECT_FALSE(page->manager.find("Standard1")->readOnly);
    EXPECT_TRUE(page->isModified());
}

TEST_F(AmbitusPageTest, ARangeTypeOrColourTypeChangeRebuildsOtherEditsKeepTheTree)
{
    AmbitusData mine = scheme(0, {range("A", 0), range("B", 0)});
    ambitusSchemes.schemes["Mine"] = mine;
    ambitusSchemes.setCurrent("Mine");
    auto page = makePage();
    Property* colorType = child(page->tree()->rangeGroups().front(), "Color Type");
    // Type 2 needs a "Color" row that type 0 lacks, so this edit changes the shape of the tree.
    colorType->setValue(2);
    EXPECT_TRUE(page->tree()->manager()->owns(colorType));
    settle();
    EXPECT_NE(child(page->tree()->rangeGroups().front(), "Color"), nullptr);

    // This pointer is kept across settle() on purpose: finding the same object afterwards shows
    // that the rows were not rebuilt.
    Property* track = child(page->tree()->rangeGroups().back(), "Track");
    track->setValue(5);
    EXPECT_FALSE(page->isReloadPending());
    settle();
    EXPECT_EQ(child(page->tree()->rangeGroups().back(), "Track"), track) << "the same rows";
    EXPECT_EQ(page->manager.find("Mine")->ranges.back().track, 5);

    child(top(*page), "Range type")->setValue(1);
    settle();
    EXPECT_EQ(namesOf(page->tree()->rangeGroups().front()->subProperties()),
              QStringList({"Name", "Track", "Color", "Frequency (Hz)"}));
}

TEST_F(AmbitusPageTest, AnEditThatReordersPeriodicRangesRebuildsSoTitlesMatchTheirRows)
{
    auto page = makePage();
    choose(*page, QStringLiteral("  Periodic"));
    ASSERT_EQ(page->manager.currentName, "Periodic");
    const QStringList before = groupTitles(*page);
    ASSERT_EQ(before.size(), 2);
    // A new period that moves the first range behind the second.
    const double newPeriod = 3.0;
    // Works out the expected order on a copy with the same updateRanges() call. If the new period
    // did not swap the two ranges, the ASSERT below would stop the test, since it would otherwise
    // prove nothing.
    AmbitusData expected = *page->manager.find("Periodic");
    expected.ranges.front().period = newPeriod;
    expected.updateRanges(true);
    ASSERT_EQ(QString::fromStdString(expected.ranges.front().name), before.at(1)) << "the edit must re-sort";
    Property* period = child(page->tree()->rangeGroups().front(), "Period plus octave");
    ASSERT_NE(period, nullptr);
    period->setValue(newPeriod);
    settle();
    QStringList names;
    for (Property* name : page->tree()->rangeNameProperties())
        names.append(name->value().toString());
    // Titles and name rows are read separately and must agree; a tree left in the old order would
    // show one range's title over another's values.
    EXPECT_EQ(groupTitles(*page), names);
    EXPECT_EQ(names, QStringList({before.at(1), before.at(0)}));
    // The edited range is now the last one and has taken its new period along.
    EXPECT_DOUBLE_EQ(child(page->tree()->rangeGroups().back(), "Period plus octave")->value().toDouble(), newPeriod);
    const AmbitusData& stored = *page->manager.find("Periodic");
    EXPECT_EQ(QString::fromStdString(stored.ranges.front().name), names.front());
}

TEST_F(AmbitusPageTest, TheRangeButtonsAddRemoveAndMove)
{
    ambitusSchemes.schemes["Mine"] = scheme(0, {range("A", 2), range("B", 2)});
    ambitusSchemes.setCurrent("Mine");
    auto page = makePage();
    const auto& f = page->form();

    f.addButton->click();
    ASSERT_EQ(page->tree()->rangeGroups().size(), 3u);
    EXPECT_EQ(page->manager.find("Mine")->ranges.size(), 3u);
    EXPECT_TRUE(page->manager.find("Mine")->ranges.back().name.empty());
    ASSERT_NE(page->tree()->currentItem(), nullptr);
    // After adding, the current row is the new range's name, ready for typing, and not its group.
    // That is why remove and move up are disabled just below although a range was added.
    EXPECT_EQ(page->tree()->currentItem()->property(), page->tree()->rangeNameProperties().back());
    EXPECT_FALSE(f.removeButton->isEnabled());
    EXPECT_FALSE(f.moveUpButton->isEnabled());

    selectGroup(*page, 0);
    EXPECT_TRUE(f.removeButton->isEnabled());
    EXPECT_FALSE(f.moveUpButton->isEnabled());
    EXPECT_TRUE(f.moveDownButton->isEnabled());
    // The selection follows the moved range. "A" goes from position 0 to 1, giving B, A and the
    // unnamed one, so the move up that follows acts on "A" again and restores the order.
    f.moveDownButton->click();
    EXPECT_EQ(groupTitles(*page), QStringList({"B", "A", ""}));
    EXPECT_EQ(page->tree()->currentItem()->property(), page->tree()->rangeGroups().at(1));
    f.moveUpButton->click();
    EXPECT_EQ(groupTitles(*page), QStringList({"A", "B", ""}));

    // The unnamed range is last, so it has nowhere further down to go.
    selectGroup(*page, 2);
    EXPECT_FALSE(f.moveDownButton->isEnabled());
    f.removeButton->click();
    EXPECT_EQ(groupTitles(*page), QStringList({"A", "B"}));
    EXPECT_EQ(page->tree()->currentItem()->property(), page->tree()->rangeGroups().at(1)) << "the new last range";
    // No new selection is needed: removing the last range selected "B", so this second click
    // removes that one.
    f.removeButton->click();
    EXPECT_EQ(groupTitles(*page), QStringList({"A"}));
    selectGroup(*page, 0);
    // The group is selected here, so the disabled button is due to the count and not to the
    // selection.
    EXPECT_FALSE(f.removeButton->isEnabled()) << "one range is left";
    EXPECT_EQ(page->manager.find("Mine")->ranges.size(), 1u);
    EXPECT_TRUE(page->isModified());
}

TEST_F(AmbitusPageTest, ViewingSetsShowInListWithoutRecordingItOnlyAClickDoes)
{
    // "Tones" is hidden before the page is built, so just viewing it has to clear the check box.
    // That programmatic change must not be taken for a click by the user.
    ambitusSchemes.hiddenNames.insert("Tones");
    auto page = makePage();
    const auto& f = page->form();
    EXPECT_TRUE(f.isVisibleCheckBox->isChecked());

    choose(*page, QStringLiteral("Tones"));
    // isHidden() tells whether the widget itself was hidden, so it works even if the page is not
    // on screen.
    EXPECT_TRUE(page->tree()->isHidden());
    EXPECT_FALSE(f.m_hideCategoryLabel->isHidden());
    EXPECT_FALSE(f.addButton->isEnabled());
    EXPECT_FALSE(f.renameCopyButton->isEnabled());
    EXPECT_FALSE(f.isVisibleCheckBox->isChecked());
    EXPECT_FALSE(page->isModified()) << "viewing is no edit";
    EXPECT_TRUE(page->manager.unhiddenNames.empty());
    // A category heading is not a scheme, so choosing one leaves the current scheme as it was.
    EXPECT_EQ(page->manager.currentName, "Standard");

    choose(*page, QStringLiteral("Voices"));
    EXPECT_TRUE(f.isVisibleCheckBox->isChecked());
    EXPECT_TRUE(page->manager.unhiddenNames.empty());
    EXPECT_EQ(page->manager.hiddenNames.count("Tones"), 1u);

    // click() goes the way of a user's click, unlike the changes above that come from choosing an
    // entry. "Voices" was visible, so this hides it.
    f.isVisibleCheckBox->click();
    EXPECT_EQ(page->manager.hiddenNames.count("Voices"), 1u);
    EXPECT_TRUE(page->isModified());
    page->OnOK();
    // Until OnOK() the change was checked in the page's own manager; now the shared schemes have
    // it too.
    EXPECT_EQ(ambitusSchemes.hiddenNames.count("Voices"), 1u);
    EXPECT_EQ(page->form().schemeListCombo->findText(QStringLiteral("Voices")) >= 0, true)
        << "the page lists hidden categories";

    choose(*page, QStringLiteral("  Standard"));
    EXPECT_FALSE(page->tree()->isHidden());
    EXPECT_TRUE(f.m_hideCategoryLabel->isHidden());
}

TEST_F(AmbitusPageTest, OnOKPublishesTheCopyAndTheRangesInUse)
{
    // Counts notifications, so the test can tell one publication from none or from several.
    class Listener : public CustomUIListener
    {
    public:
        void customUIChanged() override { ++changes; }
        int changes = 0;
    } listener;
    ambitusSchemes.schemes["Mine"] = scheme(0, {range("A", 2)});
    auto page = makePage();
    // Nothing has been edited yet, so OK must not notify anyone.
    page->OnOK();
    EXPECT_EQ(listener.changes, 0);
    choose(*page, QStringLiteral("  Mine"));
    child(page->tree()->rangeGroups().front(), "Track")->setValue(3);
    page->OnOK();
    EXPECT_EQ(listener.changes, 1);
    EXPECT_EQ(ambitusSchemes.currentName, "Mine");
    EXPECT_EQ(ambitusSchemes.find("Mine")->ranges.front().track, 3);
    // OnOK() also refreshes the ranges in use, which now hold the single range of "Mine" with its
    // new track.
    ASSERT_EQ(currentAmbitusData.ranges.size(), 1u);
    EXPECT_EQ(currentAmbitusData.ranges.front().track, 3);
    EXPECT_FALSE(page->isModified());
    // Puts the ranges in use back to their default, so the ones published here are not left
    // behind.
    currentAmbitusData = AmbitusData();
}
} // namespace

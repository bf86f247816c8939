// The property tree of the customisation pages: values that change only for
// real and stay clamped, rows that follow the properties, the page hearing
// of changes only when the tree does not silence them, ordinals and the
// saved expansion, the bindings and the in-place editors.
#include "customize/CustomizeUIPropertyCtrl.h"
#include "propertygrid/ChooserEditors.h"
#include "propertygrid/Manager.h"
#include "propertygrid/TreeBrowser.h"
#include "RecordingPrompter.h"

#include <QApplication>
#include <QComboBox>
#include <QKeySequenceEdit>
#include <QLineEdit>
#include <QScrollBar>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

#include <gtest/gtest.h>

#include <memory>
#include <utility>
#include <vector>

using PropertyGrid::BrowserItem;
using PropertyGrid::Manager;
using PropertyGrid::Property;
using PropertyGrid::PropertyType;

namespace
{
// Notes what the page would be told, in order. The property pointers are not owned and serve only
// for comparison; a null selection is recorded like any other.
struct PropertyGridRecordingClient : CustomizeUIPropertyCtrl::Client
{
    void OnPropertyChanged(Property* property, QVariant value) override { changes.emplace_back(property, value); }
    void OnSelectionChanged(Property* property) override { selections.push_back(property); }
    std::vector<std::pair<Property*, QVariant>> changes;
    std::vector<Property*> selections;
};

// A page tree built the way the pages build theirs: silenced, cleared, the
// ordinals counted from 0 again.
class SampleTree : public CustomizeUIPropertyCtrl
{
public:
    void build(int rowsPerGroup = 2)
    {
        // The call returns the former setting, which is put back at the end. A build inside an
        // already silenced section therefore leaves the tree silenced.
        const bool was = setSuppressNotifications(true);
        // Everything tied to the old properties goes before new ones are made. Without
        // clearPropertyOrder the ordinals would count on, and a saved expansion would no longer
        // fit the rebuilt tree.
        clearAll();
        deleteBindings();
        clearUserData();
        clearPropertyOrder();
        // Clearing the tree deleted the properties these two vectors point to, so the old pointers
        // must not be used again.
        groups.clear();
        values.clear();
        for (int g = 0; g < 3; ++g) {
            Property* group = addGroupProperty(nullptr, QStringLiteral("Group %1").arg(g));
            groups.push_back(group);
            for (int r = 0; r < rowsPerGroup; ++r) {
                // The row number doubles as the start value and makes this an int property:
                // values[1], for example, starts at 1.
                Property* value = addValueProperty(group, QStringLiteral("Value %1.%2").arg(g).arg(r), r);
                // Kind 4 is the same for all values, while the index tells them apart: group 2,
                // row 1 gets 2 * 10 + 1 = 21. Groups get no tag.
                setUserData(value, UserData(4, g * 10 + r));
                values.push_back(value);
            }
        }
        setSuppressNotifications(was);
    }
    std::vector<Property*> groups;
    std::vector<Property*> values;
};

QModelIndex valueIndexOf(CustomizeUIPropertyCtrl& tree, Property* property)
{
    // The property must have a row in this tree, since first() needs a list that is not empty.
    QTreeWidgetItem* row = tree.items(property).first()->treeItem();
    QTreeWidget* widget = tree.treeWidget();
    // Column 1 holds the value. Making it current is a side effect callers must expect: it reports
    // a selection to the client and may open the editor.
    widget->setCurrentItem(row, 1);
    return widget->currentIndex();
}

// Opens the value editor of the property as a click would.
QWidget* openEditor(CustomizeUIPropertyCtrl& tree, Property* property)
{
    const QModelIndex index = valueIndexOf(tree, property);
    // Making the value current opens the editor already.
    if (!tree.treeWidget()->indexWidget(index) && (tree.treeWidget()->model()->flags(index) & Qt::ItemIsEditable))
        tree.treeWidget()->edit(index);
    // The editor belongs to the tree widget, so callers must not delete it. The result is null
    // when the cell cannot be edited.
    return tree.treeWidget()->indexWidget(index);
}
} // namespace

TEST(PropertyGridManager, ValuesAreConvertedClampedAndAnnouncedOnlyWhenTheyChange)
{
    Manager manager;
    std::vector<QVariant> spy;
    QObject::connect(&manager, &Manager::valueChanged,
                     [&spy](Property*, const QVariant& value) { spy.push_back(value); });
    Property* count = manager.addProperty(PropertyType::Int, "count");
    // The new minimum lifts the start value to 1. This is a real change of the value and is
    // announced once, although nobody called setValue.
    count->setAttribute("minimum", 1);
    count->setAttribute("maximum", 10);
    EXPECT_EQ(1, count->value().toInt()) << "a new minimum clamps the start value at once";
    ASSERT_EQ(1, static_cast<int>(spy.size()));

    struct Case
    {
        QVariant set;
        int expected;
        bool announced;
        const char* fault;
    };
    // The cases build on each other: each starts from the value the one before it left. After 99
    // was clamped to 10, for instance, 50 clamps to 10 again and must stay silent.
    const Case cases[] = {
        {5, 5, true, "a plain change"},
        {5, 5, false, "the same value again says nothing"},
        {QStringLiteral("7"), 7, true, "a text is converted"},
        {99, 10, true, "clamped to the maximum"},
        {50, 10, false, "clamps to the current value: no change"},
        {-3, 1, true, "clamped to the minimum"},
    };
    for (const Case& c : cases) {
        spy.clear();
        count->setValue(c.set);
        EXPECT_EQ(c.expected, count->value().toInt()) << c.fault;
        EXPECT_EQ(c.announced ? 1 : 0, static_cast<int>(spy.size())) << c.fault;
        if (c.announced && spy.size() == 1) {
            // The signal must carry the value after conversion and clamping, so 7 for the text "7"
            // and 10 for 99, not what the caller passed in.
            EXPECT_EQ(c.expected, spy.at(0).toInt()) << "the signal carries the stored value";
        }
    }

    spy.clear();
    count->setValue(8);
    // Forgets the notice for 8, so that the count below covers only the change caused by the lower
    // maximum.
    spy.clear();
    count->setAttribute("maximum", 4);
    EXPECT_EQ(4, count->value().toInt()) << "a lower maximum clamps the value";
    EXPECT_EQ(1, static_cast<int>(spy.size()));
    // The minimum 6 lies above the maximum 4. The bound set last wins: the maximum is raised to 6,
    // and the value follows from 4 to 6.
    count->setAttribute("minimum", 6);
    EXPECT_EQ(6, count->attribute("maximum").toInt()) << "bounds never cross";
    EXPECT_EQ(6, count->value().toInt());

    Property* gain = manager.addProperty(PropertyType::Double, "gain");
    // Only a minimum is set here, so a double is clamped on one side without needing the other
    // bound.
    gain->setAttribute("minimum", -1.5);
    gain->setValue(-7.25);
    EXPECT_DOUBLE_EQ(-1.5, gain->value().toDouble());

    Property* choice = manager.addProperty(PropertyType::Enum, "choice");
    EXPECT_EQ(-1, choice->value().toInt()) << "no names, no index";
    // The valid range of an enum follows from its names: three names allow 0 to 2, so 9 becomes 2,
    // and cutting the list to one name brings the value down to 0.
    choice->setAttribute("enumNames", QStringList{"a", "b", "c"});
    choice->setValue(2);
    EXPECT_EQ("c", choice->valueText());
    choice->setValue(9);
    EXPECT_EQ(2, choice->value().toInt()) << "an index past the names is clamped";
    choice->setAttribute("enumNames", QStringList{"a"});
    EXPECT_EQ(0, choice->value().toInt()) << "fewer names clamp the index";

    Property* group = manager.addProperty(PropertyType::Group, "group");
    spy.clear();
    // The value is dropped without a notice, so code that sets values in bulk does not make a
    // group look changed.
    group->setValue(3);
    EXPECT_FALSE(group->value().isValid()) << "a group holds no value";
    EXPECT_EQ(0, static_cast<int>(spy.size()));
}

TEST(PropertyGridBrowser, RowsFollowInsertRemoveRenameAndDeletion)
{
    Manager manager;
    PropertyGrid::TreeBrowser browser;
    QTreeWidget* tree = browser.treeWidget();
    Property* a = manager.addProperty(PropertyType::Group, "A");
    Property* b = manager.addProperty(PropertyType::Group, "B");
    Property* one = manager.addProperty(PropertyType::String, "one");
    Property* three = manager.addProperty(PropertyType::String, "three");
    // The sub-properties are attached while A has no row yet, so the browser has to pick them up
    // when A is inserted later.
    a->addSubProperty(one);
    a->addSubProperty(three);
    browser.addProperty(b);
    // A null "after" means the front, whereas addProperty appends. A thus comes before B although
    // B was added first.
    browser.insertProperty(a, nullptr);
    ASSERT_EQ(2, tree->topLevelItemCount());
    EXPECT_EQ("A", tree->topLevelItem(0)->text(0)) << "inserted first";
    EXPECT_EQ(2, tree->topLevelItem(0)->childCount()) << "sub-properties come along";
    EXPECT_EQ(browser.topLevelItem(a), browser.items(one).first()->parent());

    Property* two = manager.addProperty(PropertyType::String, "two");
    // The second argument names the neighbour to follow, which makes the order one, two, three and
    // not an appended "two".
    a->insertSubProperty(two, one);
    QTreeWidgetItem* rowA = tree->topLevelItem(0);
    ASSERT_EQ(3, rowA->childCount());
    EXPECT_EQ("two", rowA->child(1)->text(0)) << "inserted after 'one'";

    two->setName("zwei");
    // Column 0 shows the name and column 1 the value. Both must follow the property without the
    // row being built again.
    two->setValue("2");
    EXPECT_EQ("zwei", rowA->child(1)->text(0));
    EXPECT_EQ("2", rowA->child(1)->text(1));

    // Moving a sub-property to another parent moves its row.
    b->addSubProperty(three);
    // A property has one parent, so adding "three" to B takes it from A, leaving "one" and "two"
    // there.
    EXPECT_EQ(2, rowA->childCount());
    ASSERT_EQ(1, tree->topLevelItem(1)->childCount());
    EXPECT_EQ(b, three->parent());

    // The property loses its parent and its row but is not deleted: the manager still holds it, as
    // the count of four below shows.
    a->removeSubProperty(one);
    EXPECT_TRUE(browser.items(one).isEmpty());
    EXPECT_EQ(nullptr, one->parent());

    // The row about to disappear is made current on purpose. After the deletion the browser must
    // not go on offering a current item that refers to the deleted property.
    browser.setCurrentItem(browser.items(two).first());
    manager.deleteProperty(two);
    EXPECT_EQ(0, rowA->childCount()) << "a deleted property's rows go";
    EXPECT_TRUE(browser.currentItem() == nullptr || browser.currentItem()->property() != two);

    // A, B, "one" and "three" are left. "one" counts although it has neither a parent nor a row.
    EXPECT_EQ(4, manager.properties().size()) << "the manager lists all it holds";
    // Only the browser lets go of B and the sub-row "three". The manager keeps both, which is why
    // B can be added again afterwards.
    browser.removeProperty(b);
    EXPECT_EQ(QList<Property*>{a}, browser.properties());
    EXPECT_TRUE(browser.items(three).isEmpty()) << "removing a row removes its sub-rows";

    browser.addProperty(b);
    manager.clear();
    EXPECT_EQ(0, tree->topLevelItemCount()) << "clearing the manager empties every browser";
    EXPECT_TRUE(browser.properties().isEmpty());
}

TEST(CustomizeUIPropertyCtrl, ChangesReachTheClientOnlyWhenNotSuppressed)
{
    SampleTree tree;
    PropertyGridRecordingClient client;
    tree.setClient(&client);
    tree.build();
    EXPECT_TRUE(client.changes.empty()) << "building the tree tells the page nothing";

    // The second value of group 0. It starts at 1 and carries kind 4 and index 0 * 10 + 1 = 1,
    // which the checks further down rely on.
    Property* value = tree.values[1];
    tree.setSuppressNotifications(true);
    value->setValue(7);
    EXPECT_TRUE(client.changes.empty());
    tree.setSuppressNotifications(false);
    // The silenced change to 7 was really stored, so setting 7 again is no change. It also shows
    // that silenced notices are dropped and not delivered later.
    value->setValue(7);
    EXPECT_TRUE(client.changes.empty()) << "no change, no notice";
    value->setValue(8);
    ASSERT_EQ(1u, client.changes.size());
    EXPECT_EQ(value, client.changes[0].first);
    EXPECT_EQ(8, client.changes[0].second.toInt());

    tree.setCurrentItem(tree.items(value).first());
    // Clearing the current item is reported as well, with a null property, so a client has to be
    // ready for null.
    tree.setCurrentItem(nullptr);
    EXPECT_EQ((std::vector<Property*>{value, nullptr}), client.selections);

    tree.setSuppressNotifications(true);
    tree.setCurrentItem(tree.items(tree.groups[0]).first());
    EXPECT_EQ(2u, client.selections.size()) << "selections are silenced too";
    tree.setSuppressNotifications(false);

    tree.setClient(nullptr);
    value->setValue(9);
    EXPECT_EQ(1u, client.changes.size()) << "without a client nothing is told";

    // Tags and parents.
    EXPECT_EQ(4, tree.userData(value).kind);
    EXPECT_EQ(1, tree.userData(value).index);
    EXPECT_FALSE(tree.hasUserData(tree.groups[0]));
    // A property without a tag reads as kind 0. Where 0 could be a real kind, hasUserData is what
    // tells the two apart.
    EXPECT_EQ(0, tree.userData(tree.groups[0]).kind);
    // The negative kind checks the sign: -2 is 0xfffe in 16 bits and must come back as -2, without
    // spilling into the upper half that holds the index.
    const CustomizeUIPropertyCtrl::UserData tag(-2, 1234);
    EXPECT_EQ(tag, CustomizeUIPropertyCtrl::UserData::fromWord(tag.toWord()));
    EXPECT_EQ(0xfffeu | (1234u << 16), tag.toWord()) << "kind in the low half, index in the high half";
    EXPECT_EQ(tree.groups[0], tree.parentOf(value));
    EXPECT_EQ(nullptr, tree.parentOf(tree.groups[0]));
}

TEST(CustomizeUIPropertyCtrl, TwoBuildsGiveTheSameOrdinalsAndTheSavedExpansionApplies)
{
    SampleTree tree;
    tree.build();
    std::vector<int> first;
    for (Property* p : tree.manager()->properties())
        first.push_back(tree.propertyOrdinal(p));
    // Ordinals follow the order of creation, each group before its values: group 0 is 0, its
    // values 1 and 2, group 1 is 3, and so on up to 8.
    EXPECT_EQ((std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}), first);

    // An empty node: groups open, values closed.
    Options::ExpansionState::Node empty;
    tree.restoreExpansionState(empty);
    EXPECT_TRUE(tree.isExpanded(tree.items(tree.groups[1]).first()));
    EXPECT_FALSE(tree.isExpanded(tree.items(tree.values[0]).first()));

    tree.setExpanded(tree.items(tree.groups[1]).first(), false);
    Options::ExpansionState::Node node;
    // Writes far beyond the tree's nine ordinals and so makes the node 21 entries long. Saving
    // must leave those further entries in place.
    node.setState(20, 0);
    tree.saveExpansionState(node);
    // Group 0 and its two values take the ordinals 0 to 2, so group 1 is entry 3.
    EXPECT_EQ(0, node.getState(3)) << "group 1 closed";
    EXPECT_EQ(1, node.getState(0));
    EXPECT_EQ(0, node.getState(1)) << "a value row is saved closed";
    EXPECT_EQ(21u, node.states.size()) << "entries beyond the tree are kept";

    // The rebuild makes new property objects. The saved state can find them again only because it
    // is kept by ordinal and not by pointer.
    tree.build();
    for (Property* p : tree.manager()->properties())
        EXPECT_GE(tree.propertyOrdinal(p), 0);
    std::vector<int> second;
    for (Property* p : tree.manager()->properties())
        second.push_back(tree.propertyOrdinal(p));
    EXPECT_EQ(first, second);
    EXPECT_FALSE(tree.hasUserData(nullptr));
    EXPECT_EQ(6, static_cast<int>(tree.values.size()));
    tree.restoreExpansionState(node);
    EXPECT_FALSE(tree.isExpanded(tree.items(tree.groups[1]).first())) << "the saved state applies again";
    EXPECT_TRUE(tree.isExpanded(tree.items(tree.groups[0]).first()));

    // A grown tree: the new ordinal lies beyond the node and reads as unset.
    Options::ExpansionState::Node shortNode;
    // The node has a single entry, saying that group 0 is closed; nothing is known about the rest.
    shortNode.setState(0, 0);
    // Three groups with three values each give the ordinals 0 to 11. Group 2 is number 8, beyond
    // the one-entry node, so it opens by default.
    tree.build(3);
    tree.restoreExpansionState(shortNode);
    EXPECT_FALSE(tree.isExpanded(tree.items(tree.groups[0]).first()));
    EXPECT_TRUE(tree.isExpanded(tree.items(tree.groups[2]).first()));
    tree.saveExpansionState(shortNode);
    EXPECT_EQ(12u, shortNode.states.size()) << "saving grows the node to the highest ordinal";
}

TEST(CustomizeUIPropertyCtrl, TheScrollPositionIsAppliedAgainAfterLayout)
{
    // Held by pointer so that the test can delete the tree at a chosen moment, between restoring
    // the state and the next turn of the event loop.
    auto tree = std::make_unique<SampleTree>();
    tree->resize(300, 120);
    tree->show();
    // 60 values in each of three groups are far more than fit into a height of 120, so a scroll
    // position of 40 can be reached.
    tree->build(60);
    Options::ExpansionState::Node node;
    node.scrollPos = 40;
    tree->restoreExpansionState(node);
    QApplication::processEvents();
    // Events posted during the first round may need a second one, as the position can be set only
    // once the layout knows the scroll range.
    QApplication::processEvents();
    EXPECT_EQ(40, tree->verticalScrollBar()->value());

    Options::ExpansionState::Node saved;
    tree->saveExpansionState(saved);
    EXPECT_EQ(40, saved.scrollPos);

    // A control deleted before the event loop turns takes its deferred call
    // with it.
    node.scrollPos = 10;
    tree->restoreExpansionState(node);
    tree.reset();
    // Here the deferred call would run on the deleted tree if it had outlived it. There is no
    // value to compare; getting past this line is the test.
    QApplication::processEvents();
    SUCCEED();
}

TEST(CustomizeUIPropertyCtrl, BindingsMoveValuesBothWaysAndColourWordsRoundTrip)
{
    SampleTree tree;
    // The members' initial values serve twice: as the data loaded first, and as the state that
    // data = Data{} goes back to.
    struct Data
    {
        std::string name = "Grüße";
        int count = 3;
        bool on = true;
        double gain = -2.5;
        int color = 0x00336699;
        QKeySequence keys = QKeySequence("Ctrl+K");
    } data;
    // No type is named here. It follows from the start value, so the empty QKeySequence and the
    // QColor decide which kind of property and editor is made.
    Property* name = tree.addValueProperty(nullptr, "name", QString());
    Property* count = tree.addValueProperty(nullptr, "count", 0);
    Property* on = tree.addValueProperty(nullptr, "on", false);
    Property* gain = tree.addValueProperty(nullptr, "gain", 0.0);
    Property* color = tree.addValueProperty(nullptr, "color", QColor(Qt::black));
    Property* keys = tree.addValueProperty(nullptr, "keys", QKeySequence());
    EXPECT_EQ(PropertyType::Color, color->type());
    EXPECT_EQ(PropertyType::KeySequence, keys->type());
    // A binding keeps the address of its variable and the property it belongs to. The variable
    // therefore has to stay in place as long as the binding is used.
    tree.addBinding<StringPropertyDataBinding>(&data.name, name);
    tree.addBinding<IntPropertyDataBinding>(&data.count, count);
    tree.addBinding<BoolPropertyDataBinding>(&data.on, on);
    tree.addBinding<DoublePropertyDataBinding>(&data.gain, gain);
    tree.addBinding<ColorPropertyDataBinding>(&data.color, color);
    tree.addBinding<KeySequencePropertyDataBinding>(&data.keys, keys);
    PropertyGridRecordingClient client;
    tree.setClient(&client);

    tree.updatePropertiesFromData();
    EXPECT_TRUE(client.changes.empty()) << "loading the data is silenced";
    EXPECT_EQ(QString::fromUtf8("Grüße"), name->value().toString());
    // The word 0x00336699 splits into red 0x99, green 0x66 and blue 0x33, in the reverse order of
    // a web colour.
    const QColor shown = color->value().value<QColor>();
    EXPECT_EQ((std::vector<int>{0x99, 0x66, 0x33}), (std::vector<int>{shown.red(), shown.green(), shown.blue()}))
        << "red is the low byte of the word";

    // Whatever alpha the editor reports, the word comes back the same.
    color->setValue(QColor(0x99, 0x66, 0x33, 17));
    // Assigning to data keeps its address, so the bindings stay valid. The colour is then set to
    // 0, so that 0x00336699 can only have come from the property.
    data = Data{};
    data.color = 0;
    tree.updateDataFromProperties();
    EXPECT_EQ(0x00336699, data.color);
    EXPECT_EQ("Grüße", data.name);

    count->setValue(12);
    on->setValue(false);
    gain->setValue(0.75);
    keys->setValue(QKeySequence("Alt+F4"));
    tree.updateDataFromProperties();
    EXPECT_EQ(12, data.count);
    EXPECT_FALSE(data.on);
    EXPECT_DOUBLE_EQ(0.75, data.gain);
    EXPECT_EQ(QKeySequence("Alt+F4"), data.keys);

    // Unreadable values read as the empty value of the binding's type.
    EXPECT_EQ(0, ColorPropertyDataBinding::wordOf(QVariant()));
    // White gives 0xff in the three lower bytes, and its full alpha must not show up in the top
    // byte.
    EXPECT_EQ(0xffffff, ColorPropertyDataBinding::wordOf(QColor(Qt::white)));

    // Deleting a property takes its binding along.
    tree.clearAll();
    EXPECT_TRUE(tree.bindings().isEmpty());
    // The property no longer exists, so count is used only as a key for the lookup and must not be
    // dereferenced. An unknown key gives -1.
    EXPECT_EQ(-1, tree.propertyOrdinal(count));
}

TEST(CustomizeUIPropertyCtrl, EditsAreCommittedThroughTheEditors)
{
    SampleTree tree;
    RecordingPrompter prompter;
    // The colour and font editors ask through this prompter, so the test supplies the answers and
    // no chooser window waits for a user.
    tree.setPrompter(&prompter);
    tree.resize(400, 300);
    tree.show();
    Property* count = tree.addValueProperty(nullptr, "count", 3);
    count->setAttribute("maximum", 20);
    Property* text = tree.addValueProperty(nullptr, "text", QString("old"));
    Property* mode = tree.addEnumProperty(nullptr, "mode", {"first", "second", "third"}, 1);
    Property* color = tree.addValueProperty(nullptr, "color", QColor(1, 2, 3));
    QFont start("Sans");
    start.setPointSizeF(9.0);
    Property* font = tree.addValueProperty(nullptr, "font", start);
    Property* flag = tree.addValueProperty(nullptr, "flag", false);
    EXPECT_EQ("second", tree.items(mode).first()->treeItem()->text(1));
    PropertyGridRecordingClient client;
    tree.setClient(&client);

    // The cast gives null for an editor of another class, so the check after it covers both a
    // missing editor and a wrong one.
    auto* spin = qobject_cast<QSpinBox*>(openEditor(tree, count));
    ASSERT_NE(nullptr, spin);
    EXPECT_EQ(3, spin->value());
    EXPECT_EQ(20, spin->maximum()) << "the editor knows the property's range";
    // A spin box commits with each new value, so no further signal is needed here, unlike for the
    // two editors that follow.
    spin->setValue(11);
    EXPECT_EQ(11, count->value().toInt());
    ASSERT_EQ(1u, client.changes.size());
    EXPECT_EQ(count, client.changes.back().first);

    auto* line = qobject_cast<QLineEdit*>(openEditor(tree, text));
    ASSERT_NE(nullptr, line);
    // QLineEdit sends editingFinished only for Enter or a lost focus, not for setText, so the test
    // sends it itself.
    line->setText("new");
    emit line->editingFinished();
    EXPECT_EQ("new", text->value().toString());

    auto* combo = qobject_cast<QComboBox*>(openEditor(tree, mode));
    ASSERT_NE(nullptr, combo);
    EXPECT_EQ(1, combo->currentIndex());
    // Setting the index from code does not send activated, which QComboBox keeps for choices by
    // the user. The test sends it to stand for a click on the third entry.
    combo->setCurrentIndex(2);
    emit combo->activated(2);
    EXPECT_EQ(2, mode->value().toInt());

    auto* swatch = qobject_cast<PropertyGrid::ColorEditor*>(openEditor(tree, color));
    ASSERT_NE(nullptr, swatch);
    const std::size_t before = client.changes.size();
    // No colour answer is queued yet, and the prompter treats this as a cancelled chooser.
    swatch->choose();
    EXPECT_EQ(QColor(1, 2, 3), color->value().value<QColor>()) << "a cancelled chooser changes nothing";
    EXPECT_EQ(before, client.changes.size());
    prompter.colorAnswers.push_back(QColor(200, 100, 50));
    swatch->choose();
    EXPECT_EQ(QColor(200, 100, 50), color->value().value<QColor>());
    // The cancelled call is recorded too, so entry 0 is the first opening, and its text is the
    // colour the chooser was given to start with.
    ASSERT_EQ(2u, prompter.callsOf("color").size());
    EXPECT_EQ(QColor(1, 2, 3).name(), prompter.callsOf("color")[0].text) << "the chooser starts from the value";

    auto* fontButton = qobject_cast<PropertyGrid::FontEditor*>(openEditor(tree, font));
    ASSERT_NE(nullptr, fontButton);
    QFont chosen("Serif");
    // Half a point is chosen because it would be lost if the size went through an integer on its
    // way into the property.
    chosen.setPointSizeF(10.5);
    prompter.fontAnswers.push_back(chosen);
    fontButton->choose();
    EXPECT_DOUBLE_EQ(10.5, font->value().value<QFont>().pointSizeF()) << "fractional sizes survive";
    EXPECT_EQ("Serif", font->value().value<QFont>().family());

    QTreeWidgetItem* flagRow = tree.items(flag).first()->treeItem();
    EXPECT_EQ(Qt::Unchecked, flagRow->checkState(1));
    // A bool needs no editor widget: the check box in the value column changes the property, and
    // the property in turn sets the box.
    flagRow->setCheckState(1, Qt::Checked);
    EXPECT_TRUE(flag->value().toBool()) << "the row's check box edits a bool";
    flag->setValue(false);
    EXPECT_EQ(Qt::Unchecked, flagRow->checkState(1)) << "and shows a value set from code";

    // A group's cell is not editable, so openEditor does not ask for an editor and finds none.
    EXPECT_EQ(nullptr, openEditor(tree, tree.addGroupProperty(nullptr, "group"))) << "groups have no editor";
}

TEST(CustomizeUIPropertyCtrl, EnterConfirmsAShortcutAndIsNeverPartOfIt)
{
    // Typed as a user would: the chord, then Enter (main keys and keypad).
    const struct
    {
        Qt::Key confirm;
        // The keypad's Enter arrives with KeypadModifier set. That must not count as a modifier
        // like Ctrl, or this Enter would become part of the shortcut instead of confirming it.
        Qt::KeyboardModifiers modifiers;
    } confirmations[] = {{Qt::Key_Return, Qt::NoModifier}, {Qt::Key_Enter, Qt::KeypadModifier}};
    for (const auto& confirmation : confirmations) {
        // A new tree for each key, so the second round cannot pass on the value or the editor left
        // by the first.
        SampleTree tree;
        tree.resize(400, 300);
        tree.show();
        Property* keys = tree.addValueProperty(nullptr, "keys", QKeySequence());
        auto* edit = qobject_cast<QKeySequenceEdit*>(openEditor(tree, keys));
        ASSERT_NE(nullptr, edit);
        edit->setFocus();
        QTest::keyClick(edit, Qt::Key_K, Qt::ControlModifier);
        QTest::keyClick(edit, confirmation.confirm, confirmation.modifiers);
        // Lets the commit finish in case it is delivered through the event loop, before the
        // property is read.
        QApplication::processEvents();
        EXPECT_EQ(QKeySequence("Ctrl+K"), keys->value().value<QKeySequence>()) << confirmation.confirm;
    }
    // With a modifier, Return is a key like any other.
    SampleTree tree;
    tree.resize(400, 300);
    tree.show();
    Property* keys = tree.addValueProperty(nullptr, "keys", QKeySequence());
    auto* edit = qobject_cast<QKeySequenceEdit*>(openEditor(tree, keys));
    ASSERT_NE(nullptr, edit);
    QTest::keyClick(edit, Qt::Key_Return, Qt::ControlModifier);
    // Ctrl+Return was taken as the shortcut and so confirms nothing; the commit has to be set off
    // separately.
    emit edit->editingFinished();
    EXPECT_EQ(QKeySequence("Ctrl+Return"), keys->value().value<QKeySequence>());
}


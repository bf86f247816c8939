// The scheme collection: protection rules of its editing operations, numbered
// copies, the current entry, hidden and un-hidden names, its XML form read
// from the defaults and from the user's file, and the profile proxy.
#include "settings/SchemaManager.h"
#include "settings/SchemaManagerProxy.h"

#include "foundation/Log.h"
#include "foundation/StringTable.h"
#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include <map>
#include <string>
#include <vector>

namespace
{

// A small scheme: one number, a category, the two protection flags and the
// visibility that the load filter looks at.
struct TestScheme : public LoadableFromXML
{
    // The number 42 appears in no scheme of the tests, so finding it proves that setDefaults was
    // called.
    static constexpr int builtInValue = 42;

    // Called by the manager when it has to make up a scheme itself. The other fields keep the
    // values of their initialisers.
    void setDefaults() { value = builtInValue; }
    std::string getCategory() const { return category; }

    // Like the real records, the flags start from their defaults on every read.
    void readFromXML(const AdvXMLParser::Element& element) override
    {
        // The reset comes first because an absent attribute leaves its variable unchanged; without
        // it a reused scheme would carry old flags along. The value is not reset and so keeps its
        // number when the attribute is missing.
        category.clear();
        readOnly = false;
        isDefault = false;
        isVisible = true;
        readXMLAttribute(value, element, "value");
        readXMLAttribute(category, element, "category");
        readXMLAttribute(readOnly, element, "readOnly");
        readXMLAttribute(isDefault, element, "isDefault");
        readXMLAttribute(isVisible, element, "isVisible");
    }
    // Category and visibility are not written, which is why the expected texts below show three
    // attributes. The name is missing here too, because a scheme does not know it; the manager
    // adds it from its key.
    void writeToXML(AdvXMLParser::Element& element) const override
    {
        element.getOrAddAttribute("value")->setInt(value);
        element.getOrAddAttribute("readOnly")->setBool(readOnly);
        element.getOrAddAttribute("isDefault")->setBool(isDefault);
    }

    int value = 0;
    std::string category;
    bool readOnly = false;
    bool isDefault = false;
    bool isVisible = true;
};

// Builds a visible scheme without a category, so tests state just the number and the two flags
// they are about.
TestScheme scheme(int value, bool readOnly = false, bool isDefault = false)
{
    TestScheme made;
    made.value = value;
    made.readOnly = readOnly;
    made.isDefault = isDefault;
    return made;
}

// The user-content translation of the defaults file and the string table's
// text 65.
class FakeStringTable : public StringTable
{
public:
    // Any other id gives an empty text, so the import name can be found only under the id 65.
    void getStdString(StringID id, std::string& out) override
    {
        out = id == 65 ? importName : std::string();
    }
    void formatStdString(StringID, std::string& out, ...) override { out.clear(); }
    std::string translate(const std::string& name) override
    {
        // Calls are counted before the lookup, so a request for a text without a translation
        // counts as well.
        ++translateCalls;
        auto found = translations.find(name);
        // An unknown text comes back unchanged, which means a missing translation shows as the
        // stored name.
        return found == translations.end() ? name : found->second;
    }
    QString& getText(StringID, QString& out) override { return out = QString(); }
    QString getString(StringID) override { return QString(); }
    void retranslate() override {}

    std::map<std::string, std::string> translations;
    // A test can change this name to show that the proxy takes it from the string table.
    std::string importName = "Imported Profile";
    int translateCalls = 0;
};

} // namespace

// The specialisation stands outside the unnamed namespace because it must be placed in a namespace
// that encloses the primary template. It also has to come before the first use of the manager with
// TestScheme.
template <>
struct SchemeCollectionTraits<TestScheme> : SchemeCollectionKeepVisible
{
    // These two names are the XML interface of the collection: the table element and, inside it,
    // one element per scheme.
    static constexpr const char* tableElementName = "TestSchemeTable";
    static constexpr const char* schemeElementName = "TestScheme";
};

namespace
{

using TestManager = SchemaManager<TestScheme, IsCategorized, TranslateNames>;
using TestProxy = ProfileProxies::SchemaManagerProxy<TestManager, TestScheme>;

// The text with which saveToString begins; expected results add their elements to it.
const char* const schemaManagerDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// A collection holding the given schemes, the first one current.
TestManager managerWith(const std::vector<std::pair<std::string, TestScheme>>& entries)
{
    // Entries go straight into the map, past addScheme and saveAs, so that protected flags and
    // unusual names such as the empty one arrive exactly as given.
    TestManager manager;
    for (const auto& entry : entries)
        manager.schemes[entry.first] = entry.second;
    // The current scheme is chosen after the map is filled, because setCurrent accepts only names
    // it finds there.
    if (!entries.empty())
        manager.setCurrent(entries.front().first);
    // The current pointer refers to an entry of this manager's own map. Returning by value works
    // because a copy looks up its own entry, as CopyAndAssignmentFindTheirOwnCurrentScheme checks.
    return manager;
}

// The names come in the sorted order of the map, so expected lists in the tests have to be sorted
// too.
std::vector<std::string> namesOf(const TestManager& manager)
{
    std::vector<std::string> names;
    for (const auto& entry : manager.schemes)
        names.push_back(entry.first);
    return names;
}

// The current pointer must always be the entry of the current name.
void expectCurrentIs(const TestManager& manager, const std::string& name)
{
    EXPECT_EQ(name, manager.currentName);
    auto found = manager.schemes.find(name);
    // A failed ASSERT leaves this helper but not the test that called it. It has to come first,
    // because the next line dereferences the iterator.
    ASSERT_NE(found, manager.schemes.end()) << name;
    // Addresses are compared, since a pointer into another manager's map could show the same
    // values and still be wrong.
    EXPECT_EQ(&found->second, manager.current) << "current points elsewhere than its name";
}

std::string written(const TestManager& manager)
{
    std::string text;
    manager.saveToString(text);
    return text;
}

// Tests with the translating table share this fixture, built anew for each test. The usual order
// is readDefaults, then readUserFile, the order in which the two sources build on each other: the
// defaults replace the schemes, the user's file is merged into them.
class SchemaManagerXml : public ::testing::Test
{
protected:
    // The defaults file gives names in one form for all languages; the table
    // turns them into the interface language.
    void SetUp() override
    {
        // Several translations differ visibly from their source, so a test can tell whether a list
        // holds stored or translated names.
        table.translations = {{"Standard", "Standard (de)"},
                              {"Dark", "Dunkel"},
                              {"Warm", "Warm (de)"},
                              {"Classic", "Klassisch"}};
        // Without a default name the manager would not make up a scheme when a file gives none.
        manager.defaultName = "Standard";
    }

    void readDefaults(const std::string& text)
    {
        // The global flag decides between replacing and merging, so a flag left set by other code
        // would make this read something else.
        ASSERT_FALSE(loadingUserSettings);
        ASSERT_TRUE(manager.loadFromString(text.c_str()));
    }
    // The user's settings document, of which the table is one part.
    void readUserFile(const std::string& text)
    {
        // The scope object sets the global flag for the rest of this function and takes it back at
        // the end, also when an ASSERT returns early.
        LoadingUserSettingsScope userFile;
        // The second argument names the child to read, because here the table is not the root but
        // one part of the settings document.
        ASSERT_TRUE(manager.loadFromString(text.c_str(), "TestSchemeTable"));
        ASSERT_TRUE(loadingUserSettings);
    }

    // The table is not passed to the manager; it takes effect by existing, so it has to live as
    // long as the fixture reads files.
    FakeStringTable table;
    TestManager manager;
};

} // namespace

// makeUniqueName keeps a free name. For a taken one it splits off the digits at the end, counts on
// from that number and tries again until the name is free.
TEST(SchemaManager, MakeUniqueNameCountsTheTrailingDecimalNumberOn)
{
    // The set has gaps and neighbours on purpose: Standard1 blocks the first try for Standard, and
    // Take 10 blocks the first try for Take 09.
    const TestManager manager = managerWith({{"Standard", scheme(1)},
                                             {"Standard1", scheme(1)},
                                             {"Mine 7", scheme(1)},
                                             {"12", scheme(1)},
                                             {"X5", scheme(1)},
                                             {"", scheme(1)},
                                             {"Take 09", scheme(1)},
                                             {"Take 08", scheme(1)},
                                             {"Take 007", scheme(1)},
                                             {"Take 10", scheme(1)}});
    struct Case
    {
        const char* name;
        const char* unique;
        const char* fault;
    };
    // Two cases traced: Standard has no digits, so 1 is tried and is taken, then 2 is free. Take
    // 007 has the number 7, and 7 + 1 gives Take 8, which is free because the existing Take 08 is
    // a different name.
    const Case cases[] = {
        {"Free", "Free", "a free name is kept"},
        {"Standard", "Standard2", "Standard1 is taken too"},
        {"Standard1", "Standard2", "the number is counted on, not appended"},
        {"Mine 7", "Mine 8", "the blank stays in the prefix"},
        {"12", "13", "a name of digits only"},
        {"X5", "X6", ""},
        {"", "1", "the empty name"},
        {"Take 09", "Take 11", "decimal, not octal: 9 + 1 = 10 is taken, so 11"},
        {"Take 08", "Take 9", "decimal, not octal (octal reading stops at the 8)"},
        {"Take 007", "Take 8", "leading zeros are not kept"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(c.unique, manager.makeUniqueName(c.name)) << c.name << ": " << c.fault;

    // Without Take 10 in the way, the first try 9 + 1 = 10 is the answer.
    TestManager numbered = managerWith({{"Take 09", scheme(1)}});
    EXPECT_EQ("Take 10", numbered.makeUniqueName("Take 09"));

    // A run of digits too long for any integer neither wraps nor hangs.
    const std::string huge = "Big " + std::string(40, '9');
    // Forty nines exceed a 64-bit integer, which holds 20 digits at most. The exact result is left
    // open; it has to be a new name with the same prefix.
    TestManager big = managerWith({{huge, scheme(1)}});
    const std::string unique = big.makeUniqueName(huge);
    EXPECT_NE(huge, unique);
    EXPECT_EQ(0u, big.schemes.count(unique));
    EXPECT_EQ(0u, unique.rfind("Big ", 0));
}

TEST(SchemaManager, SetCurrentAnswersWhetherAnythingChanged)
{
    TestManager manager = managerWith({{"A", scheme(1)}, {"B", scheme(2)}});
    EXPECT_FALSE(manager.setCurrent("A")) << "already current";
    EXPECT_TRUE(manager.setCurrent("B"));
    expectCurrentIs(manager, "B");
    // An unknown name is refused and the current entry stays, so a caller cannot lose it through a
    // wrong name.
    EXPECT_FALSE(manager.setCurrent("Nope"));
    expectCurrentIs(manager, "B");

    // Same name, but the pointer was lost (as after a copy of the map).
    manager.current = nullptr;
    EXPECT_TRUE(manager.setCurrent("B"));
    expectCurrentIs(manager, "B");
}

// The name is passed by reference and comes back as the one really used, so callers have to read
// it after the call. The new scheme becomes current in each successful case.
TEST(SchemaManager, SaveAsKeepsProtectedSchemesAndNumbersTakenNames)
{
    TestManager manager = managerWith({{"Standard", scheme(1, true, true)}, {"Mine", scheme(2)}});

    std::string name;
    EXPECT_FALSE(manager.saveAs(name, scheme(9), true)) << "an empty name is refused";
    EXPECT_EQ(2u, manager.schemes.size());
    expectCurrentIs(manager, "Standard");

    name = "Standard";
    // The scheme passed in has both flags set, yet it is stored with both cleared; otherwise the
    // user could not edit what was just saved.
    EXPECT_TRUE(manager.saveAs(name, scheme(5, true, true), true));
    EXPECT_EQ("Standard1", name) << "the built-in keeps its place";
    expectCurrentIs(manager, "Standard1");
    EXPECT_EQ(5, manager.current->value);
    EXPECT_FALSE(manager.current->readOnly) << "a saved scheme is a writable user scheme";
    EXPECT_FALSE(manager.current->isDefault);
    EXPECT_EQ(1, manager.schemes["Standard"].value);

    name = "Mine";
    EXPECT_TRUE(manager.saveAs(name, scheme(6), true));
    EXPECT_EQ("Mine", name) << "keepName overwrites a writable user scheme";
    EXPECT_EQ(6, manager.schemes["Mine"].value);
    EXPECT_EQ(3u, manager.schemes.size());

    name = "Mine";
    // With keepName false, even the writable Mine is left alone: Mine is taken, so 1 is appended
    // and the 6 stays where it was.
    EXPECT_TRUE(manager.saveAs(name, scheme(7), false));
    EXPECT_EQ("Mine1", name) << "without keepName a taken name always gets a number";
    EXPECT_EQ(6, manager.schemes["Mine"].value);
    expectCurrentIs(manager, "Mine1");

    // Saving the current scheme onto its own entry.
    name = "Mine1";
    // The scheme passed in is a reference to the very entry that is overwritten, so its content
    // has to survive being both source and target.
    EXPECT_TRUE(manager.saveAs(name, *manager.current, true));
    EXPECT_EQ("Mine1", name);
    EXPECT_EQ(7, manager.current->value);
}

// Unlike saveAs, addScheme stores the flags as given. Only readOnly protects an existing scheme
// here; isDefault alone does not, which is the fourth case.
TEST(SchemaManager, AddSchemeKeepsFlagsAndReplacesOnlyWritableSchemes)
{
    struct Case
    {
        TestScheme existing;
        bool replaceWritable;
        const char* storedAs;
        const char* fault;
    };
    const Case cases[] = {
        {scheme(1), true, "Import", "a writable scheme is replaced"},
        {scheme(1), false, "Import1", "without replaceWritable a taken name gets a number"},
        {scheme(1, true), true, "Import1", "a read-only scheme is never replaced"},
        {scheme(1, false, true), true, "Import", "a writable built-in is replaced"},
    };
    for (const Case& c : cases) {
        // Other is current at first, so adding Import changes the current scheme in each case and
        // the answer is true.
        TestManager manager = managerWith({{"Other", scheme(0)}, {"Import", c.existing}});
        std::string name = "Import";
        EXPECT_TRUE(manager.addScheme(name, scheme(8, true, false), c.replaceWritable)) << c.fault;
        EXPECT_EQ(c.storedAs, name) << c.fault;
        expectCurrentIs(manager, c.storedAs);
        EXPECT_EQ(8, manager.current->value) << c.fault;
        EXPECT_TRUE(manager.current->readOnly) << "flags are stored as they are";
    }

    TestManager manager = managerWith({{"Import", scheme(1)}});
    std::string name = "Import";
    // The stored scheme did change, as the 3 below shows. The answer is false because Import was
    // already the current name and its entry stayed the same.
    EXPECT_FALSE(manager.addScheme(name, scheme(3), true)) << "answers setCurrent: nothing changed";
    EXPECT_EQ(3, manager.current->value);
    name = "New";
    EXPECT_TRUE(manager.addScheme(name, scheme(4), false));
    expectCurrentIs(manager, "New");
}

TEST(SchemaManager, RenameRefusesProtectedSchemesAndNumbersTakenNames)
{
    TestManager none;
    EXPECT_FALSE(none.rename("X")) << "no current scheme";

    // Either flag alone is enough to block a rename, so each is tested without the other.
    for (const TestScheme& protectedScheme : {scheme(1, true), scheme(1, false, true)}) {
        TestManager manager = managerWith({{"A", protectedScheme}});
        EXPECT_FALSE(manager.rename("B"));
        EXPECT_EQ(std::vector<std::string>{"A"}, namesOf(manager));
    }

    TestManager same = managerWith({{"A", scheme(1)}});
    // The scheme's own name must not count as taken, or renaming A to A would produce A1.
    EXPECT_TRUE(same.rename("A"));
    EXPECT_EQ(std::vector<std::string>{"A"}, namesOf(same));
    expectCurrentIs(same, "A");

    TestManager taken = managerWith({{"A", scheme(1)}, {"B", scheme(2)}});
    // B belongs to another scheme, so the renamed one becomes B1. The values 1 and 2 below show
    // that neither scheme was written over the other.
    EXPECT_TRUE(taken.rename("B"));
    EXPECT_EQ((std::vector<std::string>{"B", "B1"}), namesOf(taken)) << "A is gone, B is kept";
    expectCurrentIs(taken, "B1");
    EXPECT_EQ(1, taken.current->value);
    EXPECT_EQ(2, taken.schemes["B"].value);

    TestManager free = managerWith({{"A", scheme(1)}});
    EXPECT_TRUE(free.rename("Z"));
    EXPECT_EQ(std::vector<std::string>{"Z"}, namesOf(free));
    expectCurrentIs(free, "Z");
    // Refusing the empty name leaves Z in place, so the entry is not taken out before the new name
    // has been accepted.
    EXPECT_FALSE(free.rename("")) << "an empty name is refused";
    EXPECT_EQ(std::vector<std::string>{"Z"}, namesOf(free));
}

TEST(SchemaManager, RemoveCurrentPicksTheNeighbourAndKeepsProtectedSchemes)
{
    struct Case
    {
        const char* removed;
        const char* nextCurrent;
    };
    // The entry before the removed one becomes current: B for C, and A for B. A has none before
    // it, so the first remaining one, B, is taken.
    const Case cases[] = {{"A", "B"}, {"B", "A"}, {"C", "B"}};
    for (const Case& c : cases) {
        TestManager manager = managerWith({{"A", scheme(1)}, {"B", scheme(2)}, {"C", scheme(3)}});
        manager.setCurrent(c.removed);
        EXPECT_TRUE(manager.removeCurrent(false)) << c.removed;
        EXPECT_EQ(2u, manager.schemes.size());
        EXPECT_EQ(0u, manager.schemes.count(c.removed));
        expectCurrentIs(manager, c.nextCurrent);
    }

    TestManager single = managerWith({{"A", scheme(1)}});
    // The argument states whether the collection may become empty; it matters only for the last
    // scheme.
    EXPECT_FALSE(single.removeCurrent(false)) << "the last scheme stays unless allowed";
    EXPECT_EQ(1u, single.schemes.size());
    EXPECT_TRUE(single.removeCurrent(true));
    EXPECT_TRUE(single.schemes.empty());
    EXPECT_EQ("", single.currentName);
    // With no scheme left, name and pointer must be reset together, or the pointer would refer to
    // a destroyed entry.
    EXPECT_EQ(nullptr, single.current);
    EXPECT_FALSE(single.removeCurrent(true)) << "nothing left to remove";

    for (const TestScheme& protectedScheme : {scheme(1, true), scheme(1, false, true)}) {
        TestManager manager = managerWith({{"A", protectedScheme}, {"B", scheme(2)}});
        // Permission to empty the collection does not lift the protection, even though B would be
        // left over as the next current scheme.
        EXPECT_FALSE(manager.removeCurrent(true));
        EXPECT_EQ(2u, manager.schemes.size());
        expectCurrentIs(manager, "A");
    }
}

TEST(SchemaManager, CommitCurrentCopiesOnWriteForReadOnlySchemes)
{
    // Standard1 is occupied, so the copy made for the read-only Standard has to go on to
    // Standard2.
    TestManager manager = managerWith({{"Standard", scheme(1, true, true)}, {"Standard1", scheme(2)}});
    EXPECT_TRUE(manager.commitCurrent(scheme(9, true, true))) << "a new scheme had to be made";
    expectCurrentIs(manager, "Standard2");
    EXPECT_EQ(9, manager.current->value);
    EXPECT_FALSE(manager.current->readOnly);
    EXPECT_FALSE(manager.current->isDefault);
    EXPECT_EQ(1, manager.schemes["Standard"].value) << "the read-only scheme is untouched";

    TestManager writable = managerWith({{"Builtin", scheme(1, false, true)}});
    // A built-in that is not read-only is edited in place, and false tells the caller that no new
    // name appeared. Both flags are cleared although the edit brings them set.
    EXPECT_FALSE(writable.commitCurrent(scheme(5, true, true)));
    EXPECT_EQ(1u, writable.schemes.size());
    EXPECT_EQ(5, writable.current->value);
    EXPECT_FALSE(writable.current->readOnly) << "the stored edit is writable";
    EXPECT_FALSE(writable.current->isDefault) << "and no longer built in";

    TestManager none;
    // Without a current scheme there is no name to store under, so nothing is added.
    EXPECT_FALSE(none.commitCurrent(scheme(1)));
    EXPECT_TRUE(none.schemes.empty());
}

// Map entries have addresses of their own in each manager, so a copied pointer would lead into the
// source. Copy and assignment therefore have to find the current entry again by its name.
TEST(SchemaManager, CopyAndAssignmentFindTheirOwnCurrentScheme)
{
    TestManager source = managerWith({{"A", scheme(1)}, {"B", scheme(2)}});
    source.setCurrent("B");
    source.hiddenNames = {"H"};
    source.unhiddenNames = {"U"};
    source.categoryOrder = {"Cat2", "Cat1"};
    source.displayNames = {{"A", "Ah"}};
    source.defaultName = "Standard";
    source.defaultCategory = "Source category";
    source.writeAll = true;

    const TestManager copy(source);
    expectCurrentIs(copy, "B");
    EXPECT_EQ(2, copy.current->value);
    EXPECT_EQ(source.hiddenNames, copy.hiddenNames);
    EXPECT_EQ(source.unhiddenNames, copy.unhiddenNames);
    EXPECT_EQ(source.categoryOrder, copy.categoryOrder);
    EXPECT_EQ(source.displayNames, copy.displayNames);
    EXPECT_EQ("Standard", copy.defaultName);
    // The default category and writeAll belong to the single manager. A copy starts with their
    // initial values, and an assignment leaves those of the target, as the Own category shows
    // below.
    EXPECT_EQ("", copy.defaultCategory) << "not copied";
    EXPECT_FALSE(copy.writeAll) << "not copied";

    TestManager target;
    target.defaultCategory = "Own";
    target = source;
    expectCurrentIs(target, "B");
    EXPECT_EQ("Own", target.defaultCategory);
    // Editing through the target's pointer is the direct proof: if it led into the source, B there
    // would now be 77.
    target.current->value = 77;
    EXPECT_EQ(2, source.schemes["B"].value) << "the copy edits its own schemes";

    // Assigning a manager to itself must neither lose the schemes nor leave the pointer on a
    // destroyed entry.
    target = target;
    expectCurrentIs(target, "B");

    // A current name without an entry is copied as it stands, and the failed lookup gives a null
    // pointer, not some other scheme.
    TestManager dangling = managerWith({{"A", scheme(1)}});
    dangling.currentName = "Gone";
    dangling.current = nullptr;
    TestManager fromDangling(dangling);
    EXPECT_EQ("Gone", fromDangling.currentName);
    EXPECT_EQ(nullptr, fromDangling.current);
}

TEST(SchemaManager, CategoryFallsBackToTheDefaultCategory)
{
    TestManager manager;
    TestScheme withCategory = scheme(1);
    withCategory.category = "Choir";
    EXPECT_EQ("Choir", manager.getCategory(withCategory));
    EXPECT_EQ("", manager.getCategory(scheme(1)));
    // The fallback is looked up at each call, so setting it later also affects schemes that exist
    // already. A category of the scheme's own still comes first.
    manager.defaultCategory = "Uncategorized (de)";
    EXPECT_EQ("Uncategorized (de)", manager.getCategory(scheme(1)));
    EXPECT_EQ("Choir", manager.getCategory(withCategory));
}

TEST(SchemaManager, SetVisibleMovesNamesBetweenTheLists)
{
    TestManager manager;
    manager.setVisible("A", false);
    EXPECT_EQ(std::set<std::string>{"A"}, manager.hiddenNames);
    EXPECT_TRUE(manager.unhiddenNames.empty());
    manager.setVisible("A", true);
    EXPECT_TRUE(manager.hiddenNames.empty());
    EXPECT_EQ(std::set<std::string>{"A"}, manager.unhiddenNames);
    // B was not hidden before, yet it is recorded as un-hidden. The entry is needed because a
    // defaults file read with it may list the name as hidden.
    manager.setVisible("B", true);
    EXPECT_EQ((std::set<std::string>{"A", "B"}), manager.unhiddenNames);
}

TEST_F(SchemaManagerXml, EmptyOrFilteredDefaultsGiveOneReadOnlyStandard)
{
    // The first text has no scheme at all. In the second the visibility filter drops the one
    // scheme there is, so its name cannot become current either.
    for (const char* text : {"<TestSchemeTable/>",
                             "<TestSchemeTable current=\"Hidden\">"
                             "<TestScheme name=\"Hidden\" value=\"3\" isVisible=\"false\"/>"
                             "</TestSchemeTable>"}) {
        readDefaults(text);
        EXPECT_EQ(std::vector<std::string>{"Standard"}, namesOf(manager)) << text;
        expectCurrentIs(manager, "Standard");
        EXPECT_EQ(TestScheme::builtInValue, manager.current->value) << "the scheme type's defaults";
        // The made-up scheme is read-only, so an edit through commitCurrent goes to a copy.
        EXPECT_TRUE(manager.current->readOnly);
    }

    // With no default name there is nothing to call a made-up scheme, so the collection stays
    // empty and has no current entry.
    TestManager noDefaultName;
    ASSERT_TRUE(noDefaultName.loadFromString("<TestSchemeTable/>"));
    EXPECT_TRUE(noDefaultName.schemes.empty());
    EXPECT_EQ(nullptr, noDefaultName.current);
}

namespace
{
// Covers several rules at once: read-only and writable built-ins, a foreign element, a second
// Hidden list, and attribute names such as any, z and a, which carry no meaning for the lists
// because only their values and order are read.
const std::string defaultsTable = "<TestSchemeTable current=\"Dark\">"
                                  "<TestScheme name=\"Standard\" value=\"1\" readOnly=\"true\" isDefault=\"true\"/>"
                                  "<TestScheme name=\"Dark\" value=\"2\" readOnly=\"true\" isDefault=\"true\"/>"
                                  "<TestScheme name=\"Warm\" value=\"3\" isDefault=\"true\" category=\"Warm\"/>"
                                  "<Other name=\"Ignored\"/>"
                                  "<Hidden h0=\"Classic\" any=\"Dark\"/>"
                                  "<Hidden h0=\"SecondList\"/>"
                                  "<CategoryOrder z=\"Warm\" a=\"Classic\"/>"
                                  "</TestSchemeTable>";

// The user's file as a settings document: the table is one part of it.
std::string userFile(const std::string& table, int version = 7)
{
    // The version is a parameter because merging follows other rules for version 1 than for
    // version 7.
    return "<Sonvela releaseVersion=\"" + std::to_string(version) + "\">" + table + "</Sonvela>";
}
} // namespace

TEST_F(SchemaManagerXml, DefaultsAreReadWithTranslatedDisplayNames)
{
    // The stale entries must all disappear, whereas the un-hidden names must stay.
    manager.hiddenNames = {"Stale"};
    manager.categoryOrder = {"Stale"};
    manager.schemes["Stale"] = scheme(0);
    manager.unhiddenNames = {"Kept"};
    readDefaults(defaultsTable);

    EXPECT_EQ((std::vector<std::string>{"Dark", "Standard", "Warm"}), namesOf(manager))
        << "keys stay as stored, the defaults replace what was there";
    EXPECT_EQ((std::map<std::string, std::string>{{"Dark", "Dunkel"},
                                                  {"Standard", "Standard (de)"},
                                                  {"Warm", "Warm (de)"}}),
              manager.displayNames);
    // Classic becomes Klassisch and Dark becomes Dunkel. SecondList is missing because one Hidden
    // child is read. The list holds translated names although the schemes keep their stored keys.
    EXPECT_EQ((std::set<std::string>{"Klassisch", "Dunkel"}), manager.hiddenNames)
        << "every attribute of the first Hidden child, translated";
    EXPECT_EQ((std::vector<std::string>{"Warm (de)", "Klassisch"}), manager.categoryOrder)
        << "document order, translated";
    EXPECT_EQ(std::set<std::string>{"Kept"}, manager.unhiddenNames) << "the user's choice survives a defaults read";
    EXPECT_EQ(2, manager.schemes["Dark"].value);
    EXPECT_TRUE(manager.schemes["Dark"].readOnly);
    EXPECT_TRUE(manager.schemes["Warm"].isDefault);
    expectCurrentIs(manager, "Dark");
    EXPECT_EQ("Dunkel", manager.getDisplayName("Dark"));
    // A name without an entry in displayNames is returned as it is.
    EXPECT_EQ("Unknown", manager.getDisplayName("Unknown"));
}

TEST_F(SchemaManagerXml, TheUserFileIsMergedUntranslatedWithoutBuiltIns)
{
    // Mine gets a translation here just so that a wrong translation of the user's file would show
    // as Meins.
    table.translations["Mine"] = "Meins";
    table.translations["Warm"] = "Warm (de)";
    readDefaults(defaultsTable);
    // The counter is remembered before the user's file is read; comparing it later also catches a
    // translation that changed no text.
    const int callsAfterDefaults = table.translateCalls;

    readUserFile(userFile("<TestSchemeTable current=\"Mine\">"
                          "<TestScheme name=\"Dark\" value=\"99\" isDefault=\"true\"/>"
                          "<TestScheme name=\"Mine\" value=\"5\"/>"
                          "<TestScheme name=\"Warm\" value=\"6\"/>"
                          "<Hidden h0=\"Mine\"/>"
                          "<Unhidden h0=\"Klassisch\" h1=\"Mine\"/>"
                          "</TestSchemeTable>"));

    EXPECT_EQ(callsAfterDefaults, table.translateCalls) << "nothing of the user's file is translated";
    EXPECT_EQ((std::vector<std::string>{"Dark", "Mine", "Standard", "Warm"}), namesOf(manager));
    EXPECT_EQ(2, manager.schemes["Dark"].value) << "a built-in in the user's file is skipped";
    // Warm is a built-in in the defaults but lacks isDefault in the user's file, so it counts as
    // the user's own version and takes the place with value 6.
    EXPECT_EQ(6, manager.schemes["Warm"].value) << "a user scheme of the same name replaces it";
    EXPECT_FALSE(manager.schemes["Warm"].isDefault);
    EXPECT_EQ("Mine", manager.displayNames["Mine"]);
    EXPECT_EQ("Dunkel", manager.displayNames["Dark"]);
    // The defaults hide Klassisch and Dunkel and the user's file adds Mine. Taking away the
    // un-hidden Klassisch and Mine leaves Dunkel.
    EXPECT_EQ(std::set<std::string>{"Dunkel"}, manager.hiddenNames)
        << "names listed as Hidden and Unhidden are not hidden";
    EXPECT_EQ((std::set<std::string>{"Klassisch", "Mine"}), manager.unhiddenNames);
    // The user's file has no CategoryOrder child, so the order from the defaults is kept.
    EXPECT_EQ((std::vector<std::string>{"Warm (de)", "Klassisch"}), manager.categoryOrder);
    expectCurrentIs(manager, "Mine");
}

TEST_F(SchemaManagerXml, OldUserFilesAddOnlyNewNames)
{
    readDefaults(defaultsTable);
    readUserFile(userFile("<TestSchemeTable>"
                          "<TestScheme name=\"Dark\" value=\"99\"/>"
                          "<TestScheme name=\"Old\" value=\"7\" isDefault=\"true\"/>"
                          "</TestSchemeTable>",
                          1));
    EXPECT_EQ(1, currentFileVersion);
    // Dark is skipped because its name is taken, not because of a flag; Old is new and is
    // therefore added even though it is marked as built in.
    EXPECT_EQ(2, manager.schemes["Dark"].value) << "version 1: the built-in of the same name wins";
    ASSERT_EQ(1u, manager.schemes.count("Old")) << "version 1 knows no isDefault test";
    EXPECT_EQ(7, manager.schemes["Old"].value);
    // The file names no current scheme, so the choice from the defaults remains.
    expectCurrentIs(manager, "Dark");
}

TEST_F(SchemaManagerXml, TheCurrentNameOfAFile)
{
    struct Case
    {
        const char* currentAttribute;
        const char* expectedCurrent;
        const char* fault;
    };
    const Case cases[] = {
        {" current=\"Standard\"", "Standard", "a visible scheme becomes current"},
        {" current=\"Classic\"", "Dark", "a hidden scheme does not"},
        {" current=\"Nope\"", "Dark", "a name that does not exist changes nothing"},
        {"", "Dark", "no name keeps the current scheme"},
    };
    for (const Case& c : cases) {
        // Each case starts from a new manager, because the current scheme of one case would
        // otherwise be the starting point of the next.
        manager = TestManager();
        manager.defaultName = "Standard";
        readDefaults(defaultsTable);
        // Classic is not among the schemes of the defaults. It is added and hidden by hand, so the
        // refusal comes from its being hidden and not from its being absent.
        manager.schemes["Classic"] = scheme(4);
        manager.hiddenNames.insert("Classic");
        readUserFile(userFile(std::string("<TestSchemeTable") + c.currentAttribute + "/>"));
        expectCurrentIs(manager, c.expectedCurrent);
        EXPECT_TRUE(manager.current) << c.fault;
    }

    // Defaults without a current name: the first scheme in name order.
    manager = TestManager();
    readDefaults("<TestSchemeTable><TestScheme name=\"B\"/><TestScheme name=\"A\"/></TestSchemeTable>");
    expectCurrentIs(manager, "A");
    // Reading the defaults again finds the current scheme among the new ones.
    readDefaults("<TestSchemeTable><TestScheme name=\"A\" value=\"8\"/></TestSchemeTable>");
    // The read replaces the map entries, so the pointer has to be set to the new A. The value 8
    // shows that it is not the old one.
    expectCurrentIs(manager, "A");
    EXPECT_EQ(8, manager.current->value);
}

TEST_F(SchemaManagerXml, ASchemeWithoutNameIsSkipped)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const std::string logPath = folder.filePath("test.log").toStdString();
    Logger::Log& log = Logger::Log::getInstance();
    log.open(logPath.c_str(), 2, true);
    readDefaults("<TestSchemeTable>"
                 "<TestScheme name=\"A\" value=\"1\"/>"
                 "<TestScheme value=\"2\"/>"
                 "<TestScheme name=\"\" value=\"3\"/>"
                 "</TestSchemeTable>");
    // The element with an empty name is stored under the empty key. The one without a name
    // attribute is left out and leads to the log message checked below.
    EXPECT_EQ((std::vector<std::string>{"", "A"}), namesOf(manager))
        << "an empty name is a name; a missing one is not";
    EXPECT_EQ(1, manager.schemes["A"].value) << "not overwritten by the nameless element";
    EXPECT_EQ(3, manager.schemes[""].value);

    log.setThreshold(0);
    // The log has to be flushed before the file is opened a second time for reading, or the
    // message might still sit in its buffer.
    log.flush();
    QFile file(QString::fromStdString(logPath));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray logText = file.readAll();
    EXPECT_TRUE(logText.contains("\"TestSchemeTable\" was skipped")) << logText.toStdString();
}

TEST_F(SchemaManagerXml, WritesTheUserSchemesAndListsExactly)
{
    readDefaults(defaultsTable);
    readUserFile(userFile("<TestSchemeTable current=\"Mine &amp; yours\">"
                          "<TestScheme name=\"Mine &amp; yours\" value=\"5\"/>"
                          "<TestScheme name=\"Alpha\" value=\"-6\" readOnly=\"true\"/>"
                          "<Unhidden h0=\"Klassisch\"/>"
                          "</TestSchemeTable>"));
    // No scheme is called Zed. Hiding works by name alone, so the list may hold names the
    // collection does not know.
    manager.setVisible("Zed", false);

    // The schemes are sorted, so Alpha stands before the current one. Dunkel is the hidden name
    // from the defaults that the user's file did not un-hide, and the entries of each list are
    // numbered from h0 on.
    const std::string expected = std::string(schemaManagerDeclaration) +
                                 "<TestSchemeTable current=\"Mine &amp; yours\">\n"
                                 "  <TestScheme name=\"Alpha\" value=\"-6\" readOnly=\"true\" isDefault=\"false\"/>\n"
                                 "  <TestScheme name=\"Mine &amp; yours\" value=\"5\" readOnly=\"false\" isDefault=\"false\"/>\n"
                                 "  <Hidden h0=\"Dunkel\" h1=\"Zed\"/>\n"
                                 "  <Unhidden h0=\"Klassisch\"/>\n"
                                 "</TestSchemeTable>";
    EXPECT_EQ(expected, written(manager)) << "name order, no built-ins, no category order";

    // What was written reads back as the same user state.
    TestManager reread;
    reread.defaultName = "Standard";
    ASSERT_TRUE(reread.loadFromString(defaultsTable.c_str()));
    {
        // The block ends the scope, and with it the global flag, before the rest of the test runs.
        // Without the flag this read would replace the defaults, not merge into them.
        LoadingUserSettingsScope userSettings;
        ASSERT_TRUE(reread.loadFromString(expected.c_str()));
    }
    // The name lists agree only if the built-ins came from the defaults and the user's schemes
    // from the written text, since neither source holds all of them.
    EXPECT_EQ(namesOf(manager), namesOf(reread));
    EXPECT_EQ(manager.hiddenNames, reread.hiddenNames);
    EXPECT_EQ(manager.unhiddenNames, reread.unhiddenNames);
    expectCurrentIs(reread, "Mine & yours");
    EXPECT_EQ(-6, reread.schemes["Alpha"].value);
    EXPECT_TRUE(reread.schemes["Alpha"].readOnly);
    EXPECT_EQ(expected, written(reread)) << "a second round gives the same text";

    // As a part of the user's settings document.
    std::string profileText;
    // The third argument wraps the table in a root of that name, which also gets the
    // releaseVersion.
    manager.saveToString(profileText, true, "Sonvela");
    // A position of 0 means that the document starts with this text; what follows the first
    // scheme's name is not compared.
    EXPECT_EQ(0u, profileText.find(std::string(schemaManagerDeclaration) +
                                  "<Sonvela releaseVersion=\"7\">\n"
                                  "  <TestSchemeTable current=\"Mine &amp; yours\">\n"
                                  "    <TestScheme name=\"Alpha\""))
        << profileText;
}

TEST_F(SchemaManagerXml, BuiltInsAreWrittenOnlyWithWriteAll)
{
    readDefaults(defaultsTable);
    // The defaults hide two names. With the list emptied no Hidden element is written, and the
    // table closes in a single tag.
    manager.hiddenNames.clear();
    EXPECT_EQ(std::string(schemaManagerDeclaration) + "<TestSchemeTable current=\"Dark\"/>", written(manager));

    // All three schemes are built in, so this switch makes the difference between an empty table
    // and a full one.
    manager.writeAll = true;
    EXPECT_EQ(std::string(schemaManagerDeclaration) +
                  "<TestSchemeTable current=\"Dark\">\n"
                  "  <TestScheme name=\"Dark\" value=\"2\" readOnly=\"true\" isDefault=\"true\"/>\n"
                  "  <TestScheme name=\"Standard\" value=\"1\" readOnly=\"true\" isDefault=\"true\"/>\n"
                  "  <TestScheme name=\"Warm\" value=\"3\" readOnly=\"false\" isDefault=\"true\"/>\n"
                  "</TestSchemeTable>",
              written(manager));

    TestManager empty;
    EXPECT_EQ(std::string(schemaManagerDeclaration) + "<TestSchemeTable current=\"\"/>", written(empty));
}

TEST_F(SchemaManagerXml, ProxyWritesTheCurrentSchemeUnlessItIsBuiltIn)
{
    readDefaults(defaultsTable);
    // The live scheme has a value that no stored scheme has, so the written number shows which of
    // the two the proxy used.
    TestScheme live = scheme(8);
    TestProxy proxy(&manager, &live);
    EXPECT_EQ("TestSchemeTable", proxy.getRootElementName());
    // The summary is the stored key, not the translated display name Dunkel.
    EXPECT_EQ("Dark", proxy.getValueSummary());

    std::string text;
    proxy.saveToString(text);
    EXPECT_EQ(std::string(schemaManagerDeclaration) + "<TestSchemeTable current=\"Dark\"/>", text) << "the name suffices";

    std::string name = "Mine";
    // saveAs also makes Mine current, and that is the scheme the proxy writes next.
    manager.saveAs(name, scheme(5), true);
    proxy.saveToString(text);
    // The 5 of the stored scheme is written, not the 8 of the live one. The embedded scheme
    // carries no name; when read back it gets the import name.
    EXPECT_EQ(std::string(schemaManagerDeclaration) +
                  "<TestSchemeTable current=\"Mine\">\n"
                  "  <TestScheme value=\"5\" readOnly=\"false\" isDefault=\"false\"/>\n"
                  "</TestSchemeTable>",
              text);

    TestManager none;
    // This manager has no schemes, so the live one is all the proxy can write.
    TestProxy liveOnly(&none, &live);
    liveOnly.saveToString(text);
    EXPECT_EQ(std::string(schemaManagerDeclaration) +
                  "<TestSchemeTable current=\"\">\n"
                  "  <TestScheme value=\"8\" readOnly=\"false\" isDefault=\"false\"/>\n"
                  "</TestSchemeTable>",
              text)
        << "without a current scheme the live one is written";
}

TEST_F(SchemaManagerXml, ProxyReadsANamedOrAnEmbeddedScheme)
{
    table.importName = "Importiertes Profil";
    readDefaults(defaultsTable);
    TestScheme live = scheme(0);
    TestProxy proxy(&manager, &live);

    ASSERT_TRUE(proxy.loadFromString("<TestSchemeTable current=\"Standard\"/>"));
    expectCurrentIs(manager, "Standard");
    EXPECT_EQ(1, live.value) << "the named scheme is copied into the live scheme";

    // An unknown name does not make the load fail; it leaves the current scheme as it was.
    ASSERT_TRUE(proxy.loadFromString("<TestSchemeTable current=\"Nope\"/>"));
    expectCurrentIs(manager, "Standard");

    // An embedded scheme takes precedence over the current attribute: it is stored under the
    // import name, made current and copied into the live scheme.
    ASSERT_TRUE(proxy.loadFromString(
        "<TestSchemeTable current=\"Ignored\"><TestScheme value=\"5\" isDefault=\"true\"/></TestSchemeTable>"));
    expectCurrentIs(manager, "Importiertes Profil");
    EXPECT_EQ(5, live.value);
    EXPECT_EQ(5, manager.current->value);
    EXPECT_FALSE(manager.current->isDefault) << "a profile cannot bring a built-in scheme";

    ASSERT_TRUE(proxy.loadFromString(
        "<TestSchemeTable><TestScheme value=\"6\" readOnly=\"true\"/></TestSchemeTable>"));
    // The first import was writable, so the second may take its place under the same name. It
    // brings readOnly along, which is kept and sets up the next step.
    EXPECT_EQ(6, manager.schemes["Importiertes Profil"].value) << "a second import replaces the first";
    EXPECT_TRUE(manager.schemes["Importiertes Profil"].readOnly);

    ASSERT_TRUE(proxy.loadFromString("<TestSchemeTable><TestScheme value=\"7\"/></TestSchemeTable>"));
    EXPECT_EQ(6, manager.schemes["Importiertes Profil"].value) << "a read-only import is kept";
    // The import name is now held by a read-only scheme, so the next one gets the number 1
    // appended.
    expectCurrentIs(manager, "Importiertes Profil1");
    EXPECT_EQ(7, manager.current->value);
}

// No string table is constructed in this test, so the proxy has to fall back on its own English
// name.
TEST(SchemaManagerProxy, ImportNameWithoutAStringTable)
{
    TestManager manager;
    TestScheme live;
    TestProxy proxy(&manager, &live);
    ASSERT_TRUE(proxy.loadFromString("<TestSchemeTable><TestScheme value=\"3\"/></TestSchemeTable>"));
    expectCurrentIs(manager, "Imported Profile");
    EXPECT_EQ(3, manager.current->value);

    TestProxy noLive(&manager, nullptr);
    // The earlier import is writable and is replaced under the same name, so the current value
    // goes from 3 to 4. The live scheme belongs to the first proxy alone and keeps its 3.
    ASSERT_TRUE(noLive.loadFromString("<TestSchemeTable><TestScheme value=\"4\"/></TestSchemeTable>"));
    EXPECT_EQ(4, manager.current->value) << "works without a live scheme";
    EXPECT_EQ(3, live.value);
}

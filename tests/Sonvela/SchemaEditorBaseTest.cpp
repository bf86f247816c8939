// The scheme-editor mix-in over a small scheme type: row order and decoration
// of the flat and categorised lists, hidden schemes, skipped heading rows,
// the current scheme when none was named, button states, and the Rename /
// Copy, Delete and Read-only commands (protection of built-in and read-only
// schemes, trimmed names, private changes).
#include "widgets/SchemaEditorBase.h"

#include "RecordingPrompter.h"

#include <QCheckBox>
#include <QPushButton>

#include <gtest/gtest.h>

namespace
{
// Carries the flags and texts that the editor reads. value is a mark that lets a test tell which
// scheme was loaded or copied, whatever its name is by then.
struct EditorTestScheme : public LoadableFromXML
{
    void readFromXML(const AdvXMLParser::Element&) override {}
    void setDefaults() { value = 0; }
    std::string getCategory() const { return category; }

    bool readOnly = false;
    bool isDefault = false;
    std::string category;
    std::string description;
    int value = 0;
};
} // namespace

// Has to be declared before SchemaManager is instantiated for this type. It stands outside the
// unnamed namespaces because a specialisation cannot be declared in a namespace that does not
// enclose its template.
template <>
struct SchemeCollectionTraits<EditorTestScheme> : SchemeCollectionKeepAll
{
    static constexpr const char* tableElementName = "EditorTestTable";
    static constexpr const char* schemeElementName = "EditorTestScheme";
};

namespace
{
using FlatManager = SchemaManager<EditorTestScheme, IsNotCategorized, TranslateNames>;
using CategorizedManager = SchemaManager<EditorTestScheme, IsCategorized, TranslateNames>;

// Makes the mix-in concrete by recording its callbacks: two counters and the values of the loaded
// schemes in order. The manager type decides whether the list is flat or categorised.
template <typename M>
class TestEditor : public SchemaEditorBase<EditorTestScheme, FontStyleComboBox, M>
{
public:
    using Base = SchemaEditorBase<EditorTestScheme, FontStyleComboBox, M>;
    // The editor works on its own copy, reached as manager. Later changes to the collection passed
    // in are not seen, and edits do not reach it.
    explicit TestEditor(const M& collection)
        : Base(collection)
    {
    }
    void schemeListChanged() override { ++listChanges; }
    // A null scheme is recorded as -1, which none of the tests uses as a value.
    void loadScheme(EditorTestScheme* scheme) override { loaded.push_back(scheme ? scheme->value : -1); }
    void noSchemeSelected() override { ++noSelection; }

    // The base class depends on M, so combo has to be reached through this.
    QStringList rowTexts() const
    {
        QStringList texts;
        for (int row = 0; row < this->combo->count(); ++row)
            texts << this->combo->itemText(row);
        return texts;
    }

    int listChanges = 0;
    int noSelection = 0;
    std::vector<int> loaded;
};

// The short forms are scheme(1) for a plain user scheme, scheme(3, true) for a read-only one and
// scheme(3, true, true) for a built-in one.
EditorTestScheme scheme(int value, bool readOnly = false, bool isDefault = false, const std::string& category = {})
{
    EditorTestScheme s;
    s.value = value;
    s.readOnly = readOnly;
    s.isDefault = isDefault;
    s.category = category;
    return s;
}

// Builds a manager directly from name and scheme pairs. A name given twice would keep the later
// scheme.
template <typename M>
M collectionOf(std::initializer_list<std::pair<std::string, EditorTestScheme>> entries, const std::string& current)
{
    M collection;
    // The schemes go in before setCurrent, so the name can be found when it is made current.
    for (const auto& entry : entries)
        collection.schemes[entry.first] = entry.second;
    collection.setCurrent(current);
    return collection;
}

// Owns the three widgets; the editor receives plain pointers to them, so this object has to live
// as long as the editor uses them. Tests that do not look at buttons leave the pointers unset.
struct Controls
{
    QPushButton save;
    QPushButton remove;
    QCheckBox readOnly;

    // Call it before fillSchemeList, so that the first fill already sets the button states.
    template <typename E>
    void attach(E& editor)
    {
        editor.saveButton = &save;
        editor.deleteButton = &remove;
        editor.readOnlyBox = &readOnly;
    }
};
} // namespace

TEST(SchemaEditorBaseTest, FlatListInByteOrderWithReadOnlyBold)
{
    TestEditor<FlatManager> editor(collectionOf<FlatManager>(
        {{"B", scheme(1)}, {"a", scheme(2)}, {"Standard", scheme(3, true, true)}}, "a"));
    editor.fillSchemeList(true);
    // Capitals come before small letters in byte order, so "a" is last. A sort by language rules
    // would put it first.
    EXPECT_EQ(editor.rowTexts(), QStringList({"B", "Standard", "a"}));
    EXPECT_EQ(editor.rowNames, (std::vector<std::string>{"B", "Standard", "a"}));
    EXPECT_TRUE(editor.combo->itemData(1, Qt::FontRole).value<QFont>().bold());
    // A writable row has no font entry at all, rather than a font that is not bold.
    EXPECT_FALSE(editor.combo->itemData(0, Qt::FontRole).isValid());
    EXPECT_EQ(editor.combo->itemData(2, SchemeRowRoles::SchemeName).toString(), "a");
    // The current scheme "a" sits in row 2, and its value, also 2, is the single load.
    EXPECT_EQ(editor.combo->currentIndex(), 2);
    EXPECT_EQ(editor.loaded, std::vector<int>{2});
    EXPECT_EQ(editor.listChanges, 1);

    // Display texts order the rows; names stay in role 362.
    editor.manager.displayNames["B"] = "zzz";
    // Shown as "zzz", scheme "B" moves from row 0 to row 2. Code that needs the scheme must
    // therefore read the name role and not the row's text.
    editor.fillSchemeList(false);
    EXPECT_EQ(editor.rowTexts(), QStringList({"Standard", "a", "zzz"}));
    EXPECT_EQ(editor.combo->itemData(2, SchemeRowRoles::SchemeName).toString(), "B");
}

TEST(SchemaEditorBaseTest, WithoutCurrentTheFirstReadOnlySchemeBecomesCurrent)
{
    FlatManager collection = collectionOf<FlatManager>(
        {{"A", scheme(1)}, {"P", scheme(2, true)}, {"Q", scheme(3, true)}}, "");
    // Both the name and the pointer are cleared by hand, so the test does not depend on what
    // setCurrent makes of an empty name.
    collection.currentName.clear();
    collection.current = nullptr;
    TestEditor<FlatManager> editor(collection);
    editor.fillSchemeList(true);
    // "A" comes first in the list but is writable, so the choice falls on "P" in row 1, ahead of
    // "Q".
    EXPECT_EQ(editor.manager.currentName, "P");
    EXPECT_EQ(editor.combo->currentIndex(), 1);
    EXPECT_EQ(editor.loaded, std::vector<int>{2});
}

TEST(SchemaEditorBaseTest, HeadingRowIsSkipped)
{
    TestEditor<FlatManager> editor(collectionOf<FlatManager>({{"A", scheme(1)}, {"B", scheme(2)}}, "A"));
    // The heading text is read when the list is filled, so it has to be set first. It takes row 0
    // and moves the schemes down by one.
    editor.headingText = "Pick one";
    editor.fillSchemeList(false);
    EXPECT_EQ(editor.rowTexts(), QStringList({"Pick one", "A", "B"}));
    EXPECT_TRUE(editor.combo->itemData(0, SchemeRowRoles::Heading).toBool());
    // Moving the box to the heading and then calling the handler acts out a user's choice. The
    // handler goes on to row 1, the next row that holds a scheme.
    editor.combo->setCurrentIndex(0);
    editor.OnCbnSelchangeScheme(false);
    EXPECT_EQ(editor.combo->currentIndex(), 1);
    EXPECT_EQ(editor.manager.currentName, "A");
}

TEST(SchemaEditorBaseTest, CategorisedListAndHiddenSchemes)
{
    CategorizedManager collection = collectionOf<CategorizedManager>(
        {{"m1", scheme(1, false, false, "Male")},
         {"c1", scheme(2, false, false, "Child")},
         {"f1", scheme(3, false, false, "Female")},
         {"h1", scheme(4, false, false, "Hidden")},
         {"u1", scheme(5)}},
        "m1");
    // Female and Male come first in this order; the categories not named here follow them. "u1"
    // has an empty category and is listed under the default one.
    collection.categoryOrder = {"Female", "Male"};
    collection.hiddenNames = {"h1"};
    TestEditor<CategorizedManager> editor(collection);
    // The default category is the editor's own (a copy does not take it).
    editor.manager.defaultCategory = "Uncategorized";
    editor.fillSchemeList(true);
    // Schemes are indented by two spaces below their category. "h1" is still listed, since hidden
    // names have no effect until showHidden is switched off.
    EXPECT_EQ(editor.rowTexts(), QStringList({"Female", "  f1", "Male", "  m1", "Child", "  c1", "Hidden",
                                              "  h1", "Uncategorized", "  u1"}));
    // A category row carries both roles. Heading is the one that makes the selection skip the row,
    // and it is dropped further down when headings become selectable.
    EXPECT_TRUE(editor.combo->itemData(0, SchemeRowRoles::Category).toBool());
    EXPECT_TRUE(editor.combo->itemData(0, SchemeRowRoles::Heading).toBool());
    EXPECT_TRUE(editor.combo->itemData(0, Qt::FontRole).value<QFont>().italic());
    // Row 0 is Female, 1 is "f1", 2 is Male and 3 is "m1", the current scheme.
    EXPECT_EQ(editor.combo->currentIndex(), 3);

    // Choosing a heading moves on to its first scheme.
    editor.combo->setCurrentIndex(4);
    editor.OnCbnSelchangeScheme(false);
    EXPECT_EQ(editor.manager.currentName, "c1");

    editor.showHidden = false;
    editor.fillSchemeList(false);
    EXPECT_FALSE(editor.rowTexts().contains("Hidden")) << "a category whose schemes are all hidden has no heading";
    EXPECT_FALSE(editor.rowTexts().contains("  h1"));
    // The same set also takes category names: "Child" is no scheme here, and its heading goes
    // although "c1" itself is not in the set.
    editor.manager.hiddenNames.insert("Child");
    editor.fillSchemeList(false);
    EXPECT_FALSE(editor.rowTexts().contains("Child"));

    editor.headingsSelectable = true;
    editor.fillSchemeList(false);
    EXPECT_FALSE(editor.combo->itemData(0, SchemeRowRoles::Heading).toBool());

    // The flat form lists hidden schemes all the same.
    FlatManager flat = collectionOf<FlatManager>({{"h1", scheme(4)}}, "h1");
    flat.hiddenNames = {"h1"};
    TestEditor<FlatManager> flatEditor(flat);
    flatEditor.showHidden = false;
    flatEditor.fillSchemeList(false);
    EXPECT_EQ(flatEditor.rowTexts(), QStringList({"h1"}));
}

TEST(SchemaEditorBaseTest, ButtonStatesFollowTheSelectedScheme)
{
    // One scheme of each kind: built-in, freely editable, and read-only but made by the user.
    TestEditor<FlatManager> editor(collectionOf<FlatManager>(
        {{"Standard", scheme(1, true, true)}, {"Mine", scheme(2)}, {"Locked", scheme(3, true)}}, "Standard"));
    Controls controls;
    controls.attach(editor);
    editor.fillSchemeList(true);
    // Save stays enabled for the built-in scheme because it can still be copied. The read-only box
    // is ticked but locked, so the protection cannot be taken off.
    EXPECT_TRUE(controls.save.isEnabled());
    EXPECT_FALSE(controls.remove.isEnabled());
    EXPECT_TRUE(controls.readOnly.isChecked());
    EXPECT_FALSE(controls.readOnly.isEnabled());

    // The rows are sorted, so the position is looked up by name instead of being taken from the
    // order above.
    editor.combo->setCurrentIndex(editor.rowOfScheme("Mine"));
    editor.OnCbnSelchangeScheme(false);
    EXPECT_TRUE(controls.remove.isEnabled());
    EXPECT_TRUE(controls.readOnly.isEnabled());
    EXPECT_FALSE(controls.readOnly.isChecked());

    editor.combo->setCurrentIndex(editor.rowOfScheme("Locked"));
    editor.OnCbnSelchangeScheme(false);
    // Deleting is blocked as for the built-in scheme, but the box stays usable so that the user
    // can unlock the scheme first.
    EXPECT_FALSE(controls.remove.isEnabled());
    EXPECT_TRUE(controls.readOnly.isEnabled());
    EXPECT_TRUE(controls.readOnly.isChecked());

    // An empty list: nothing selected, everything disabled.
    TestEditor<FlatManager> empty{FlatManager()};
    Controls none;
    none.attach(empty);
    empty.fillSchemeList(true);
    EXPECT_EQ(empty.noSelection, 1);
    EXPECT_FALSE(none.save.isEnabled() || none.remove.isEnabled() || none.readOnly.isEnabled());
}

TEST(SchemaEditorBaseTest, RenameAndCopy)
{
    // Kept aside as a constant, so the end of the test can compare it with what the editor
    // changed.
    const FlatManager original = collectionOf<FlatManager>(
        {{"Standard", scheme(1, true, true)}, {"Mine", scheme(2)}}, "Standard");
    TestEditor<FlatManager> editor(original);
    editor.fillSchemeList(true);
    // Answers are queued in names and the prompts made are kept in requests. With no answer
    // queued, a prompt counts as cancelled.
    RecordingPrompter prompter;

    // A built-in scheme is offered a copy only; a taken name gets a number.
    prompter.names.push_back(RecordingPrompter::answer("Standard", SchemeNameAnswer::Copy));
    EXPECT_TRUE(editor.saveSchemeAs(prompter, nullptr));
    ASSERT_EQ(prompter.requests.size(), 1u);
    EXPECT_FALSE(prompter.requests[0].allowRename);
    EXPECT_EQ(prompter.requests[0].title, "Rename / Copy Profile");
    // "Standard" is taken, so a 1 is appended to the typed name.
    EXPECT_EQ(editor.manager.currentName, "Standard1");
    const EditorTestScheme& copy = *editor.manager.find("Standard1");
    // The copy drops both flags although its source had them; otherwise the new scheme would be as
    // protected as the built-in one.
    EXPECT_FALSE(copy.readOnly || copy.isDefault);
    EXPECT_EQ(copy.value, 1);
    EXPECT_TRUE(editor.manager.find("Standard")->isDefault);
    EXPECT_EQ(editor.combo->itemData(editor.combo->currentIndex(), SchemeRowRoles::SchemeName).toString(),
              "Standard1");
    // A rename asked of a built-in scheme is refused.
    editor.manager.setCurrent("Standard");
    // The prompt can return a rename even where it was told not to offer one, so saveSchemeAs has
    // to check the scheme itself.
    prompter.names.push_back(RecordingPrompter::answer("Other", SchemeNameAnswer::Rename));
    EXPECT_FALSE(editor.saveSchemeAs(prompter, nullptr));
    EXPECT_TRUE(editor.manager.find("Standard") != nullptr);

    // Rename of a user scheme, with the typed name trimmed.
    editor.manager.setCurrent("Mine");
    // Spaces and the tab are cut off at both ends, leaving "Ours".
    prompter.names.push_back(RecordingPrompter::answer("  Ours \t", SchemeNameAnswer::Rename));
    EXPECT_TRUE(editor.saveSchemeAs(prompter, nullptr));
    EXPECT_EQ(prompter.requests.back().allowRename, true);
    // A rename leaves nothing under the old name, unlike the copy above.
    EXPECT_EQ(editor.manager.find("Mine"), nullptr);
    ASSERT_NE(editor.manager.find("Ours"), nullptr);
    EXPECT_EQ(editor.manager.currentName, "Ours");

    // Cancelled or blank: nothing changes.
    const std::size_t count = editor.manager.schemes.size();
    // Nothing is queued here, so this is the cancelled case.
    EXPECT_FALSE(editor.saveSchemeAs(prompter, nullptr));
    // Trimming leaves an empty name, which is refused in the same way as a cancel.
    prompter.names.push_back(RecordingPrompter::answer("   ", SchemeNameAnswer::Copy));
    EXPECT_FALSE(editor.saveSchemeAs(prompter, nullptr));
    EXPECT_EQ(editor.manager.schemes.size(), count);

    // All of it stayed in the private copy.
    EXPECT_EQ(original.schemes.size(), 2u);
    // "Mine" was renamed in the editor but is still present here under its old name.
    EXPECT_NE(original.find("Mine"), nullptr);
}

TEST(SchemaEditorBaseTest, CategorisedCopyTakesDescriptionAndCategory)
{
    TestEditor<CategorizedManager> editor(
        collectionOf<CategorizedManager>({{"Warm", scheme(1, false, false, "Voice")}}, "Warm"));
    editor.fillSchemeList(true);
    RecordingPrompter prompter;
    // The name is taken on purpose, so the copy becomes "Warm1". The line break in the description
    // must survive, while the blanks around the category are trimmed.
    prompter.names.push_back(RecordingPrompter::answer("Warm", SchemeNameAnswer::Copy, "two\nlines", " Choir "));
    EXPECT_TRUE(editor.saveSchemeAs(prompter, nullptr));
    EXPECT_TRUE(prompter.requests[0].showDescription);
    // The prompt is filled in with the category of the scheme being copied.
    EXPECT_EQ(prompter.requests[0].category, "Voice");
    EXPECT_EQ(editor.manager.currentName, "Warm1");
    EXPECT_EQ(editor.manager.current->description, "two\nlines");
    EXPECT_EQ(editor.manager.current->category, "Choir");
    // The new category goes to the copy; the source keeps its own.
    EXPECT_EQ(editor.manager.find("Warm")->category, "Voice");
}

TEST(SchemaEditorBaseTest, DeleteAndReadOnly)
{
    TestEditor<FlatManager> editor(collectionOf<FlatManager>(
        {{"Standard", scheme(1, true, true)}, {"Mine", scheme(2)}}, "Mine"));
    Controls controls;
    controls.attach(editor);
    editor.fillSchemeList(true);

    // Read-only on: no delete; the delete is refused too.
    controls.readOnly.setChecked(true);
    // Takes the state of the box over into the current scheme, so the box has to be set before the
    // call.
    editor.readOnlyChanged();
    EXPECT_TRUE(editor.manager.find("Mine")->readOnly);
    EXPECT_FALSE(controls.remove.isEnabled());
    // deleteScheme checks the flag itself and does not rely on the disabled button.
    EXPECT_FALSE(editor.deleteScheme());
    EXPECT_TRUE(editor.combo->itemData(editor.rowOfScheme("Mine"), Qt::FontRole).value<QFont>().bold());

    // Off again: delete works; the built-in cannot be made writable.
    controls.readOnly.setChecked(false);
    editor.readOnlyChanged();
    EXPECT_FALSE(editor.manager.find("Mine")->readOnly);
    EXPECT_TRUE(controls.remove.isEnabled());
    EXPECT_TRUE(editor.deleteScheme());
    // Once the current scheme is gone, the remaining one becomes current, so the next step acts on
    // "Standard".
    EXPECT_EQ(editor.manager.currentName, "Standard");
    controls.readOnly.setChecked(false);
    // The box is unticked here as well, yet the scheme keeps its flag because it is built in.
    editor.readOnlyChanged();
    EXPECT_TRUE(editor.manager.find("Standard")->readOnly);

    // The only scheme left is never deleted.
    editor.manager.find("Standard")->isDefault = false;
    // With both protections cleared, the one reason left to refuse the delete is that no other
    // scheme exists.
    editor.manager.find("Standard")->readOnly = false;
    EXPECT_FALSE(editor.deleteScheme());
    EXPECT_EQ(editor.manager.schemes.size(), 1u);
}

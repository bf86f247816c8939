// Hot-key schemes: the exact XML of a standard scheme and its way back, the
// one recognised table element, the collection they live in, and the
// readable type names of the same module.
#include "settings/HotkeySchema.h"
#include "foundation/TypeNames.h"

#include "settings/SettingsGlobals.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace
{
// Ends in a line break, so the root tag starts on the next line of each expected text.
const char* const hotkeySchemaDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The portable form keeps spellings such as "Ctrl+N" independent of platform and interface
// language. The native form would make the expected keys differ between systems.
QKeySequence key(const char* portableText)
{
    return QKeySequence::fromString(QString::fromLatin1(portableText), QKeySequence::PortableText);
}

// What a defaults file's standard scheme looks like: built in, read-only,
// some command keys.
const std::string standardSchemeText = std::string(hotkeySchemaDeclaration) +
                                       "<HotkeySchema readOnly=\"true\" isDefault=\"true\">\n"
                                       "  <Hotkeys2>\n"
                                       "    <Hotkey name=\"New\" value=\"Ctrl+N\"/>\n"
                                       "    <Hotkey name=\"Open\" value=\"Ctrl+O\" value1=\"Ctrl+Shift+O\"/>\n"
                                       "    <Hotkey name=\"Undo\" value=\"Ctrl+Z\"/>\n"
                                       "    <Hotkey name=\"Full Screen\" value=\"F11\"/>\n"
                                       "    <Hotkey name=\"Play and Stop\" value=\"Space\"/>\n"
                                       "  </Hotkeys2>\n"
                                       "</HotkeySchema>";

// Sits in an unnamed namespace, so its full type name carries a prefix that the short name has to
// drop.
class FakeTypeForNames
{
};

namespace Outer
{
// One namespace deeper than the class above, so more than one qualifier has to be cut off.
struct InnerType
{
};
} // namespace Outer
} // namespace

TEST(HotkeySchemaXml, StandardSchemeWritesAndReadsBackItsExactText)
{
    auto scheme = std::make_unique<HotkeySchema>();
    scheme->readOnly = true;
    scheme->isDefault = true;
    scheme->table.setKey(1, 0, key("Ctrl+N"));
    scheme->table.setKey(2, 0, key("Ctrl+O"));
    scheme->table.setKey(2, 1, key("Ctrl+Shift+O"));
    scheme->table.setKey(15, 0, key("Ctrl+Z"));
    // Row 98 is set before row 58, yet the expected text lists Full Screen ahead of Play and Stop.
    // The order written is that of the rows, not that of the calls.
    scheme->table.setKey(98, 0, key("Space"));
    scheme->table.setKey(58, 0, key("F11"));
    std::string text;
    scheme->saveToString(text);
    EXPECT_EQ(text, standardSchemeText);

    auto back = std::make_unique<HotkeySchema>();
    ASSERT_TRUE(back->loadFromString(standardSchemeText.c_str()));
    EXPECT_TRUE(back->readOnly);
    EXPECT_TRUE(back->isDefault);
    // The attribute "value1" fills place 1 of the row, next to "value" in place 0.
    EXPECT_EQ(back->table.keyAt(2, 1), key("Ctrl+Shift+O"));
    std::string again;
    back->saveToString(again);
    EXPECT_EQ(again, standardSchemeText);

    // A scheme without keys still writes an empty Hotkeys2 element and both flags.
    auto empty = std::make_unique<HotkeySchema>();
    empty->saveToString(text);
    EXPECT_EQ(text, std::string(hotkeySchemaDeclaration) + "<HotkeySchema readOnly=\"false\" isDefault=\"false\">\n"
                                               "  <Hotkeys2/>\n"
                                               "</HotkeySchema>");
}

TEST(HotkeySchemaXml, OnlyHotkeys2HoldsTheTable)
{
    auto scheme = std::make_unique<HotkeySchema>();
    // Gives the table a key before loading, so that the clearing can be seen even though the text
    // has no Hotkeys2 element to read.
    scheme->table.setKey(5, 0, key("Ctrl+S"));
    // Two things are tried in one text: keys under the element name Hotkeys, and a flag whose text
    // is neither "true" nor "false".
    ASSERT_TRUE(scheme->loadFromString("<HotkeySchema readOnly=\"yes\">"
                                       "<Hotkeys><Hotkey name=\"Open\" value=\"Ctrl+O\"/></Hotkeys>"
                                       "</HotkeySchema>"));
    EXPECT_TRUE(scheme->table.keyAt(2, 0).isEmpty()) << "an older table element is not read";
    EXPECT_TRUE(scheme->table.keyAt(5, 0).isEmpty()) << "the table is cleared all the same";
    EXPECT_FALSE(scheme->readOnly) << "only \"true\" is true";

    scheme->table.setKey(5, 0, key("Ctrl+S"));
    scheme->clear();
    EXPECT_TRUE(scheme->table.keyAt(5, 0).isEmpty());
}

TEST(HotkeySchemaCollection, DefaultsWithoutSchemeGiveAReadOnlyStandardAndUserSchemesAreWritten)
{
    HotkeySchemaManager schemes;
    // Needed before loading: the collection gives this name to the scheme it creates when the text
    // has none, and here also makes it the current one.
    schemes.defaultName = "Standard";
    ASSERT_TRUE(schemes.loadFromString("<HotkeySchemaTable current=\"\"/>"));
    ASSERT_EQ(schemes.schemes.size(), 1u);
    EXPECT_TRUE(schemes.schemes.at("Standard").readOnly);
    EXPECT_EQ(schemes.currentName, "Standard");

    // The two schemes bind Open to different keys, so the key found tells which scheme became
    // current: F2 for Mine, Ctrl+O for Standard.
    const std::string table = "<HotkeySchemaTable current=\"Mine\">"
                              "<HotkeySchema name=\"Standard\" readOnly=\"true\" isDefault=\"true\">"
                              "<Hotkeys2><Hotkey name=\"Open\" value=\"Ctrl+O\"/></Hotkeys2></HotkeySchema>"
                              "<HotkeySchema name=\"Mine\" readOnly=\"false\" isDefault=\"false\">"
                              "<Hotkeys2><Hotkey name=\"Open\" value=\"F2\"/></Hotkeys2></HotkeySchema>"
                              "</HotkeySchemaTable>";
    ASSERT_TRUE(schemes.loadFromString(table.c_str()));
    // Fatal, because the pointer is dereferenced right after.
    ASSERT_NE(schemes.current, nullptr);
    EXPECT_EQ(schemes.current->table.keyAt(2, 0), key("F2"));
    std::string text;
    schemes.saveToString(text);
    // Standard was loaded as well but is marked as default, so only Mine appears. A scheme with
    // isDefault "false" is what counts as the user's own.
    EXPECT_EQ(text, std::string(hotkeySchemaDeclaration) + "<HotkeySchemaTable current=\"Mine\">\n"
                                               "  <HotkeySchema name=\"Mine\" readOnly=\"false\" isDefault=\"false\">\n"
                                               "    <Hotkeys2>\n"
                                               "      <Hotkey name=\"Open\" value=\"F2\"/>\n"
                                               "    </Hotkeys2>\n"
                                               "  </HotkeySchema>\n"
                                               "</HotkeySchemaTable>");
    EXPECT_EQ(hotkeySchemes.getRootElementName(), "HotkeySchemaTable");
}

TEST(HotkeyShortTypeName, GivesTheBareClassName)
{
    EXPECT_EQ(shortTypeName(typeid(HotkeySchema)), "HotkeySchema");
    EXPECT_EQ(shortTypeName(typeid(HotkeyTable::HotkeyTableInstance)), "HotkeyTableInstance");
    // The pointer star is dropped, and so is const in the next check, so an object and a pointer
    // to it share one name.
    EXPECT_EQ(shortTypeName(typeid(HotkeyTable::HotkeyTableInstance*)), "HotkeyTableInstance");
    EXPECT_EQ(shortTypeName(typeid(const HotkeySchema*)), "HotkeySchema");
    EXPECT_EQ(shortTypeName(typeid(Outer::InnerType)), "InnerType");
    EXPECT_EQ(shortTypeName(typeid(FakeTypeForNames)), "FakeTypeForNames");
    EXPECT_EQ(shortTypeName(typeid(int)), "int");
    // Compares addresses, not texts: the function returns a reference to a stored string, and a
    // second call for the same type must not build another.
    EXPECT_EQ(&shortTypeName(typeid(HotkeySchema)), &shortTypeName(typeid(HotkeySchema))) << "computed once";

    struct Case
    {
        const char* demangled;
        const char* expected;
    };
    // Works on plain strings, which allows spellings that the compiler at hand may not produce,
    // such as a leading "class" or a blank before the star. Qualifiers inside template brackets
    // stay: std::map<int, Options::AmbitusData> loses just "std::". The word const goes only when
    // it stands alone, so "Myconst" is untouched.
    const Case cases[] = {
        {"class FileSession *", "FileSession"},
        {"FileSession*", "FileSession"},
        {"FileSession const*", "FileSession"},
        {"struct Options::AmbitusData", "AmbitusData"},
        {"std::map<int, Options::AmbitusData>", "map<int, Options::AmbitusData>"},
        {"Myconst", "Myconst"},
        {"unsigned long", "long"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(shortTypeNameOf(c.demangled), c.expected) << c.demangled;
}

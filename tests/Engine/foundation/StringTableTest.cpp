// The current-table pointer and the empty table.
#include "foundation/NullStringTable.h"

#include <gtest/gtest.h>

#include <memory>

namespace
{
// Checks which table the shared current-table pointer names as tables come and go, and what
// lookups give with and without one. Constructing a table sets the pointer and destroying any
// table clears it, so the tests depend on no table being left alive by earlier ones.
StringTable::StringID id(int number)
{
    return static_cast<StringTable::StringID>(number);
}
}

TEST(StringTable, NullTableGivesNothingAndTranslatesToItself)
{
    NullStringTable table;
    EXPECT_TRUE(table.getString(id(7)).isEmpty());

    std::string out = "kept";
    table.getStdString(id(7), out);
    EXPECT_EQ("kept", out) << "the output must stay as it was";
    table.formatStdString(id(3), out, 1, "x");
    EXPECT_EQ("kept", out);

    EXPECT_EQ("Standard", table.translate("Standard"));
    EXPECT_EQ("", table.translate(""));

    // getText empties its output, whereas getStdString and formatStdString leave theirs alone.
    QString text = QStringLiteral("old");
    QString& returned = table.getText(id(0), text);
    EXPECT_EQ(&text, &returned) << "getText returns its output";
    EXPECT_TRUE(text.isEmpty());
    table.retranslate();
}

TEST(StringTable, CurrentTableFollowsConstructionAndDestruction)
{
    EXPECT_EQ(nullptr, StringTable::getInstance()) << "no table at start";
    {
        NullStringTable first;
        EXPECT_EQ(&first, StringTable::getInstance());
        auto second = std::make_unique<NullStringTable>();
        EXPECT_EQ(second.get(), StringTable::getInstance()) << "the table made last is current";
        // first is still alive, but the pointer does not go back to it.
        second.reset();
        EXPECT_EQ(nullptr, StringTable::getInstance())
            << "a destroyed table clears the pointer, never leaves it dangling";
    }
    EXPECT_EQ(nullptr, StringTable::getInstance());

    auto current = std::make_unique<NullStringTable>();
    {
        NullStringTable older;
        // The new table is constructed and becomes current, then the assignment destroys the
        // previous one, which clears the pointer. The new table lives on without being current.
        current = std::make_unique<NullStringTable>();
    }
    EXPECT_EQ(nullptr, StringTable::getInstance())
        << "the destructor clears the pointer even when its table is not the current one";
}

namespace
{
// Answers every lookup with a text that names what was asked.
class EchoStringTable : public StringTable
{
public:
    void getStdString(StringID id, std::string& out) override { out = "text " + std::to_string(int(id)); }
    // The extra arguments are ignored, so the result equals the plain lookup.
    void formatStdString(StringID id, std::string& out, ...) override { getStdString(id, out); }
    std::string translate(const std::string& name) override { return "translated " + name; }
    QString& getText(StringID id, QString& out) override { return out = getString(id); }
    QString getString(StringID id) override { return QStringLiteral("text %1").arg(int(id)); }
    void retranslate() override {}
};
}

TEST(StringTable, CurrentTableLookupsAskTheCurrentTableOrGiveTheFallback)
{
    // A table still registered here would make the no-table checks below meaningless, so the test
    // stops.
    ASSERT_EQ(nullptr, StringTable::getInstance());
    EXPECT_TRUE(StringTable::currentString(12).isEmpty()) << "no table: no text";
    EXPECT_EQ("Standard", StringTable::translateUserContent("Standard")) << "no table: the text itself";

    EchoStringTable table;
    EXPECT_EQ(QStringLiteral("text 12"), StringTable::currentString(12));
    EXPECT_EQ("translated Standard", StringTable::translateUserContent("Standard"));
    // EchoStringTable would answer "translated " even for an empty text, so an empty result shows
    // that it was not asked.
    EXPECT_EQ("", StringTable::translateUserContent("")) << "an empty text is not looked up";
}

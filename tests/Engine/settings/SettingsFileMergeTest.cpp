// Two instances writing one user settings file: what one changed survives
// the other's later save, and what the saving instance changed itself wins.
#include "settings/SettingsFileMerge.h"

#include <gtest/gtest.h>

namespace
{
// The common starting text from which both instances' versions are made. Texts to be replaced
// should occur once in it, since replaced() changes only the first match.
const char* const base = R"(<Sonvela releaseVersion="7">
  <Options logLevel="3" fftSize="4096" language="1">
    <Recording folder="/home/a/takes" format="16"/>
  </Options>
  <Schemes>
    <Scheme name="Standard" colour="1"/>
    <Scheme name="Dark" colour="2"/>
  </Schemes>
  <Note>first</Note>
</Sonvela>)";

// A text that is not found fails the test but returns the input unchanged. Without that check, a
// mistyped row would quietly merge an unedited file.
std::string replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        text.replace(at, from.size(), to);
    return text;
}
} // namespace

// Each row: what this instance changed (mine) and what the other wrote
// meanwhile (theirs), and the texts the merged file must and must not hold.
TEST(SettingsFileMerge, TheChangesOfBothInstancesAreKept)
{
    struct Case
    {
        // Printed with each failure, because all rows run through the same two checks.
        const char* what;
        std::vector<std::pair<std::string, std::string>> mine;
        std::vector<std::pair<std::string, std::string>> theirs;
        std::vector<std::string> holds;
        // Old values are listed here too: a merge that kept both the old and the new element would
        // still pass the check on what it must hold.
        std::vector<std::string> lacks;
    };
    // A value counts as changed when it differs from the base. In the second row logLevel is 3 in
    // the base, 4 here and 5 in the other file, so 4 wins; in the first row only the other file
    // changed it, so 5 is taken.
    const Case cases[] = {
        {"different attributes",
         {{"fftSize=\"4096\"", "fftSize=\"8192\""}},
         {{"logLevel=\"3\"", "logLevel=\"5\""}},
         {"fftSize=\"8192\"", "logLevel=\"5\""},
         {"fftSize=\"4096\"", "logLevel=\"3\""}},
        {"the same attribute: this instance's change wins",
         {{"logLevel=\"3\"", "logLevel=\"4\""}},
         {{"logLevel=\"3\"", "logLevel=\"5\""}},
         {"logLevel=\"4\""},
         {"logLevel=\"5\""}},
        {"a nested element and an element text",
         {{"format=\"16\"", "format=\"24\""}},
         {{"<Note>first</Note>", "<Note>second</Note>"}},
         {"format=\"24\"", "<Note>second</Note>"},
         {"<Note>first</Note>"}},
        {"a scheme added by the other, one changed here",
         {{"name=\"Dark\" colour=\"2\"", "name=\"Dark\" colour=\"7\""}},
         {{"<Scheme name=\"Dark\" colour=\"2\"/>", "<Scheme name=\"Dark\" colour=\"2\"/><Scheme name=\"Mine\" colour=\"3\"/>"}},
         {"colour=\"7\"", "name=\"Mine\""},
         {"colour=\"2\""}},
        {"a scheme removed by the other and untouched here",
         {{"fftSize=\"4096\"", "fftSize=\"1024\""}},
         {{"<Scheme name=\"Dark\" colour=\"2\"/>", ""}},
         {"fftSize=\"1024\"", "name=\"Standard\""},
         {"name=\"Dark\""}},
        {"nothing changed here: the other's file as it is",
         {},
         {{"language=\"1\"", "language=\"3\""}},
         {"language=\"3\""},
         {"language=\"1\""}},
    };
    for (const Case& c : cases) {
        // Both versions start again from the base for each row, so no edit carries over to the
        // next.
        std::string mine = base;
        for (const auto& change : c.mine)
            mine = replaced(mine, change.first, change.second);
        std::string theirs = base;
        for (const auto& change : c.theirs)
            theirs = replaced(theirs, change.first, change.second);
        // The order of the arguments matters: swapping the last two would let the other instance
        // win where both changed the same value.
        const std::string merged = mergeSettingsText(base, mine, theirs);
        for (const std::string& text : c.holds)
            EXPECT_NE(merged.find(text), std::string::npos) << c.what << ": lacks " << text << "\n" << merged;
        for (const std::string& text : c.lacks)
            EXPECT_EQ(merged.find(text), std::string::npos) << c.what << ": still holds " << text << "\n" << merged;
    }
}

TEST(SettingsFileMerge, AFileThatDoesNotParseLeavesThisInstancesText)
{
    const std::string mine = replaced(base, "fftSize=\"4096\"", "fftSize=\"8192\"");
    EXPECT_EQ(mergeSettingsText(base, mine, "<Sonvela broken"), mine);
    // This text is well formed but has a different root element, and it is turned down in the same
    // way: the result equals this instance's text exactly.
    EXPECT_EQ(mergeSettingsText(base, mine, "<Other/>"), mine);
    // Without what this instance read, its own values all count as changed.
    const std::string theirs = replaced(base, "logLevel=\"3\"", "logLevel=\"5\"");
    // With an empty base the unchanged logLevel 3 beats the other file's 5. Given the real base,
    // the same two texts would merge to 5, as in the first row of the table above.
    const std::string merged = mergeSettingsText(std::string(), mine, theirs);
    EXPECT_NE(merged.find("fftSize=\"8192\""), std::string::npos);
    EXPECT_NE(merged.find("logLevel=\"3\""), std::string::npos);
}

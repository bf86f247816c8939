/*
 * Checks the table that maps command numbers to names and back. Selected pairs are pinned first,
 * then a walk over all numbers below CommandIdCount shows that the names are distinct and lead
 * back to their number. Input without an entry has a fixed answer on either side: nameOf gives an
 * empty string and idOf gives CommandIdCount.
 */
#include "commands/CommandIdTable.h"
#include "commands/CommandIds.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <set>
#include <string>

namespace
{
struct NamedId
{
    int id;
    const char* name;
};

// The enumerator and its own spelling: a table row whose name or number
// drifted from the enum would show here.
#define NAMED(enumerator) NamedId{enumerator, #enumerator}

// Rows with a literal number pin the number itself, so entries shifted by an insertion show up;
// the NAMED rows take the number from the enum.
const NamedId knownIds[] = {
    {0, "ID_FILE_NEW"},
    {1, "ID_FILE_OPEN"},
    {10, "ID_FILE_MRU_FILE"},
    {122, "ID_HELP_SUPPORT_WEBSITE"},
    {125, "ID_HELP_CHECKFORNEWVERSION"},
    {146, "IDC_SPECTRUM_POINTS"},
    {150, "IDC_SPECTRUM_STACKED"},
    {176, "ID_MARKER_ACTIVATEMARKER1"},
    {185, "ID_MARKER_ACTIVATEMARKER10"},
    {200, "ID_DISPLAY_SHOW_SPECTROGRAM_SPECTRUM"},
    {201, "ID_PROFILES_PROFILE00"},
    {211, "ID_PROFILES_PROFILE10"},
    {243, "ID_PROFILES_PROFILE42"},
    {244, "ID_TOOLS_USE_VIDEO"},
    {302, "ID_HARMONICEDITOR_SYNCSLIDERS"},
    {303, "ID_TAKE_SCREENSHOT"},
    {316, "IDC_NOTE_MIN"},
    {318, "ID_TOOLS_SELECTPROFILE"},
    {331, "ID_HELP"},
    {336, "IDC_NUMSLIDERS"},
    {342, "IDC_MASTERVOLUME"},
    NAMED(ID_EDIT_GENERATESOUND),
    NAMED(ID_VIEW_RESETWINDOWLAYOUT),
    NAMED(ID_TOOLS_OPTIONS),
    NAMED(ID_APP_ABOUT),
    NAMED(ID_MDI_NEW_HORZ_TAB_GROUP),
    NAMED(ID_MARKERS_ZOOMTONEXTMARKER),
    NAMED(ID_REPEATALLOCTAVES),
    NAMED(ID_SAVE_COPY_AS_MP3),
    NAMED(ID_QN_SCROLL_EGGAUDIO_RIGHT),
    NAMED(IDC_SCALE_MIN),
    NAMED(IDC_SCALE_MAX),
};
#undef NAMED
} // namespace

TEST(CommandIdTable, KnownIdentifiersMapBothWays)
{
    for (const NamedId& row : knownIds) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(CommandIdTable::nameOf(row.id), row.name);
        EXPECT_EQ(CommandIdTable::idOf(row.name), row.id);
    }
}

TEST(CommandIdTable, NumbersWithoutNameGiveEmptyText)
{
    // 123 and 124 are gaps inside the table and CommandIdCount is the first number past it. The
    // smallest int is written as a subtraction because 2147483648 does not fit an int.
    for (int id : {-1, 123, 124, CommandIdCount, 344, -2147483647 - 1, 2147483647}) {
        SCOPED_TRACE(id);
        EXPECT_EQ(CommandIdTable::nameOf(id), "");
    }
}

TEST(CommandIdTable, NamesNotInTheTableGiveNone)
{
    // Exact bytes only: case, blanks and prefixes do not match.
    const char* unknown[] = {"", "id_file_new", "ID_FILE_NEW ", " ID_FILE_NEW", "ID_FILE_NE",
                             "ID_FILE_NEWX", "ID_PROFILES_PROFILE43", "ID_PROFILES_PROFILE1",
                             "IDC_MASTERVOLUME\n"};
    for (const char* name : unknown) {
        SCOPED_TRACE(name);
        EXPECT_EQ(CommandIdTable::idOf(name), CommandIdCount);
    }
    // The length of 12 keeps the zero byte after the 11 letters; without it the string would end
    // there and match.
    EXPECT_EQ(CommandIdTable::idOf(std::string("ID_FILE_NEW\0", 12)), CommandIdCount);
    EXPECT_EQ(CommandIdCount, 343);
}

TEST(CommandIdTable, EveryNameIsDistinctAndReadsBack)
{
    std::set<std::string> seen;
    for (int id = 0; id < CommandIdCount; ++id) {
        const std::string name = CommandIdTable::nameOf(id);
        if (id == 123 || id == 124) {
            EXPECT_TRUE(name.empty()) << id;
            continue;
        }
        ASSERT_FALSE(name.empty()) << id;
        // Searching backwards from position 0 can only match at the start, so this tests the
        // prefix.
        EXPECT_EQ(name.rfind("ID", 0), 0u) << name;
        EXPECT_TRUE(seen.insert(name).second) << "duplicate " << name;
        EXPECT_EQ(CommandIdTable::idOf(name), id) << name;
    }
    // 343 numbers less the two gaps.
    EXPECT_EQ(seen.size(), 341u);
}

TEST(CommandIdTable, ProfileSlotsAreNumberedInTwoDigits)
{
    for (int slot = 0; slot < ProfileSlotCount; ++slot) {
        char expected[32];
        // Slot 7 must read ID_PROFILES_PROFILE07. The slots have to be consecutive in the enum, as
        // the number is found by adding.
        std::snprintf(expected, sizeof expected, "ID_PROFILES_PROFILE%02d", slot);
        EXPECT_EQ(CommandIdTable::nameOf(ID_PROFILES_PROFILE00 + slot), expected);
    }
}

TEST(CommandIdTable, FillingAgainChangesNothing)
{
    // Taken before the two extra fills, to be compared with the name after them.
    const std::string before = CommandIdTable::nameOf(ID_FILE_OPEN);
    CommandIdTable::fill();
    CommandIdTable::fill();
    EXPECT_EQ(CommandIdTable::nameOf(ID_FILE_OPEN), before);
    EXPECT_EQ(CommandIdTable::idOf("ID_FILE_OPEN"), ID_FILE_OPEN);
}

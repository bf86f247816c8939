// Saving the current settings into a stored profile and applying it: only
// the parts the content mask selects are stored and applied (a table over
// the mask bits), bit 6 takes every user-settings part, the stored entry
// keeps no part registrations, the update bracket closes also on errors,
// and folder paths and the parts of an audio file's comment stay safe.
#include "settings/Profile.h"
#include "settings/SettingsSchema.h"
#include "settings/StoredProfileHost.h"
#include "settings/StoredProfileSequences.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{
using AdvXMLParser::Element;

// A small settings part whose element name is chosen by the test, so that one class can play every
// content bit and user part. It writes value each time, folder only when it has one, and library
// not at all, though it reads all three.
class ValuePart : public LoadableFromXML
{
public:
    explicit ValuePart(std::string elementName)
        : elementName(std::move(elementName))
    {
    }
    void readFromXML(const Element& element) override
    {
        // Throws before any field is touched, so a failed read leaves the part as it was.
        if (throwOnRead)
            throw std::runtime_error("broken element");
        ++reads;
        readXMLAttribute(value, element, "value");
        readXMLAttribute(folder, element, "defaultRecordingFolder");
        readXMLAttribute(library, element, "lameDllPath");
    }
    void writeToXML(Element& element) const override
    {
        element.getOrAddAttribute("value")->setInt(value);
        // A part without a folder writes no attribute at all, which lets a test tell a place that
        // is not named from one that is.
        if (!folder.empty())
            AdvXMLParser::setNodeText(element.getOrAddAttribute("defaultRecordingFolder"), folder);
    }
    std::string getRootElementName() const override { return elementName; }
    // The save test compares this text with the stored description, for example "Bit01=3".
    std::string getValueSummary() const override { return elementName + "=" + std::to_string(value); }

    std::string elementName;
    int value = 0;
    int reads = 0;
    std::string folder;
    std::string library;
    bool throwOnRead = false;
};

std::string partName(int bit)
{
    // Padding to two digits keeps names from being the start of one another: bit 1 is Bit01 and
    // bit 12 is Bit12, so a text search for one cannot hit the other.
    return (bit < 10 ? "Bit0" : "Bit") + std::to_string(bit);
}

// One live part per content bit that has one, and three user-settings parts.
class StoredProfileSequencesFakeHost : public StoredProfileHost
{
public:
    StoredProfileSequencesFakeHost()
    {
        for (int bit = 0; bit < 16; ++bit) {
            // These four bits stay null. Bit 6 stands for the list of user parts, and the other
            // three let the tests show that a selected bit without a part does no harm.
            if (bit == 6 || bit == 8 || bit == 13 || bit == 14)
                continue;
            bitParts[bit].reset(new ValuePart(partName(bit)));
        }
        for (const char* name : {"Options", "UserA", "UserB"})
            userParts.emplace_back(new ValuePart(name));
    }
    // The bit is used as an index without a check and must lie between 0 and 15; for the bits
    // skipped above the result is null.
    LoadableFromXML* partForContentBit(int bit) override { return bitParts[bit].get(); }
    // The host keeps ownership; the pointers hold until a user part is replaced or the host goes
    // away.
    std::vector<LoadableFromXML*> allUserSettingsParts() override
    {
        std::vector<LoadableFromXML*> parts;
        for (auto& part : userParts)
            parts.push_back(part.get());
        return parts;
    }
    void beginUpdate() override { ++depth; }
    void endUpdate() override
    {
        // The two counters answer different questions: depth back at 0 shows that begin and end
        // are balanced, and updatesEnded shows that there was a bracket at all and how many times
        // it closed.
        --depth;
        ++updatesEnded;
    }
    void rebuildToolbars() override { ++toolbarRebuilds; }

    void setAll(int value)
    {
        for (auto& part : bitParts)
            if (part)
                part->value = value;
        for (auto& part : userParts)
            part->value = value;
    }

    std::unique_ptr<ValuePart> bitParts[16];
    std::vector<std::unique_ptr<ValuePart>> userParts;
    int depth = 0;
    int updatesEnded = 0;
    int toolbarRebuilds = 0;
};

std::int64_t storedProfileSequencesBit(int n)
{
    return std::int64_t(1) << n;
}

// 0xFFFF without bit 6, which is 0xFFBF. Bits 8, 13 and 14 are still set, although no part stands
// behind them.
const std::int64_t everyPartBit = 0xFFFF & ~storedProfileSequencesBit(6);
} // namespace

TEST(StoredProfileSequencesTest, AppliesOnlyThePartsItsMaskSelects)
{
    struct Case
    {
        std::int64_t mask;
        std::vector<int> appliedBits; // bit parts that must take the stored value
        bool userParts;               // whether the user-settings parts do
    };
    const Case cases[] = {
        {0, {}, false},
        {storedProfileSequencesBit(0), {0}, false},
        {storedProfileSequencesBit(1), {1}, false},
        {storedProfileSequencesBit(2), {2}, false},
        {storedProfileSequencesBit(3), {3}, false},
        {storedProfileSequencesBit(4), {4}, false},
        {storedProfileSequencesBit(5), {5}, false},
        {storedProfileSequencesBit(7), {7}, false},
        {storedProfileSequencesBit(8), {}, false},
        {storedProfileSequencesBit(9), {9}, false},
        {storedProfileSequencesBit(10), {10}, false},
        {storedProfileSequencesBit(11), {11}, false},
        {storedProfileSequencesBit(12), {12}, false},
        {storedProfileSequencesBit(13), {}, false},
        {storedProfileSequencesBit(14), {}, false},
        {storedProfileSequencesBit(15), {15}, false},
        {storedProfileSequencesBit(0) | storedProfileSequencesBit(12) | storedProfileSequencesBit(15), {0, 12, 15}, false},
        {everyPartBit, {0, 1, 2, 3, 4, 5, 7, 9, 10, 11, 12, 15}, false},
        // Bit 6 stands for the whole user settings instead of any other bit.
        {storedProfileSequencesBit(6) | storedProfileSequencesBit(0), {}, true},
    };
    // A new host for each mask, so the counters and values of one case cannot leak into the next.
    for (const Case& c : cases) {
        StoredProfileSequencesFakeHost host;
        // A stored document that holds every part's element with value 7.
        std::string text = "<Sonvela>";
        // Elements are written for all sixteen bits, selected or not, so a part that keeps its old
        // value was held back by the mask and not by missing content.
        for (int n = 0; n < 16; ++n)
            text += "<" + partName(n) + " value=\"7\"/>";
        text += "<Options value=\"7\"/><UserA value=\"7\"/><UserB value=\"7\"/></Sonvela>";
        Profile stored;
        ASSERT_TRUE(stored.loadFromString(text.c_str()));
        SettingsSchema schema(stored);
        // The live value 1 differs from the stored 7 and from the initial 0, so each part shows
        // whether it was applied.
        host.setAll(1);
        schema.included = c.mask;
        StoredProfileSequences::applyStoredProfile(schema, host);

        for (int n = 0; n < 16; ++n) {
            if (!host.bitParts[n])
                continue;
            const bool expected =
                std::find(c.appliedBits.begin(), c.appliedBits.end(), n) != c.appliedBits.end();
            // For the mask of bits 0, 12 and 15, for example, those three parts must read 7 and
            // the other bit parts must stay at 1.
            EXPECT_EQ(host.bitParts[n]->value, expected ? 7 : 1) << "mask " << c.mask << " bit " << n;
        }
        for (auto& part : host.userParts)
            EXPECT_EQ(part->value, c.userParts ? 7 : 1) << "mask " << c.mask << " " << part->elementName;
        EXPECT_EQ(host.depth, 0);
        // One bracket is expected for every mask, the empty one included.
        EXPECT_EQ(host.updatesEnded, 1);
        // Toolbars are rebuilt once when bit 5 is applied and not otherwise, even when bit 6
        // replaces the other bits.
        EXPECT_EQ(host.toolbarRebuilds, (c.mask & storedProfileSequencesBit(5)) ? 1 : 0) << c.mask;
    }
}

TEST(StoredProfileSequencesTest, SaveStoresSelectedPartsWithSummariesAndKeepsNoRegistrations)
{
    StoredProfileSequencesFakeHost host;
    host.setAll(3);
    SettingsSchema schema;
    // Bit 8 has no part, so saving has to pass over a null pointer from the host while it stores
    // the other two.
    schema.included = storedProfileSequencesBit(1) | storedProfileSequencesBit(12) | storedProfileSequencesBit(8);
    StoredProfileSequences::saveCurrentSettings(schema, host);

    EXPECT_EQ(schema.contentDescription[1], "Bit01=3");
    EXPECT_EQ(schema.contentDescription[12], "Bit12=3");
    EXPECT_EQ(schema.contentDescription[0], "");
    // Entries may stay in the profile's list after saving, but their part pointers must be null,
    // because the live parts are not the profile's to keep.
    for (const auto& entry : schema.getProfile().getParts())
        EXPECT_EQ(entry.second.part, nullptr) << entry.first << " must not stay registered";
    std::string text;
    schema.saveToString(text);
    EXPECT_NE(text.find("<Bit01 value=\"3\""), std::string::npos) << text;
    EXPECT_NE(text.find("<Bit12 value=\"3\""), std::string::npos) << text;
    EXPECT_EQ(text.find("Bit00"), std::string::npos) << text;

    // The live parts may go away; the stored entry is still applied safely.
    const std::string tag = schema.tag;
    // Deletes the part that was saved; a pointer kept in the entry would now dangle. The new part
    // starts at 0, so the 3 read below comes from the stored document.
    host.bitParts[1].reset(new ValuePart("Bit01"));
    StoredProfileSequences::applyStoredProfile(schema, host);
    EXPECT_EQ(host.bitParts[1]->value, 3);

    // After the apply step the live parts hold the stored values again, so this save finds the
    // same content. Had the new Bit01 part stayed at 0, the tag would be expected to change.
    StoredProfileSequences::saveCurrentSettings(schema, host);
    EXPECT_EQ(schema.tag, tag) << "unchanged settings keep the tag";
    // Bit 12 is in the mask, so going from 3 to 4 changes the stored content and the entry needs a
    // new tag.
    host.bitParts[12]->value = 4;
    StoredProfileSequences::saveCurrentSettings(schema, host);
    EXPECT_NE(schema.tag, tag);
}

TEST(StoredProfileSequencesTest, AllUserSettingsDoesNotRefreshTheOtherDescriptions)
{
    StoredProfileSequencesFakeHost host;
    SettingsSchema schema;
    // Both bits are set, but bit 6 takes the place of the other one: part Bit01 is neither stored
    // nor described anew.
    schema.included = storedProfileSequencesBit(6) | storedProfileSequencesBit(1);
    schema.contentDescription[1] = "from before";
    StoredProfileSequences::saveCurrentSettings(schema, host);
    EXPECT_EQ(schema.contentDescription[1], "from before");
    std::string text;
    schema.saveToString(text);
    EXPECT_NE(text.find("<UserA"), std::string::npos) << text;
    EXPECT_EQ(text.find("<Bit01"), std::string::npos) << text;
}

TEST(StoredProfileSequencesTest, TheUpdateBracketClosesWhenAPartFails)
{
    StoredProfileSequencesFakeHost host;
    SettingsSchema schema;
    schema.included = storedProfileSequencesBit(0);
    // Saved while the part still works, so the profile holds an element for it; without that
    // element the apply step would have nothing to read and could not fail.
    StoredProfileSequences::saveCurrentSettings(schema, host);
    host.bitParts[0]->throwOnRead = true;
    // The error has to reach the caller and still leave the update closed, or the host would
    // remain stuck inside an open update.
    EXPECT_THROW(StoredProfileSequences::applyStoredProfile(schema, host), std::runtime_error);
    EXPECT_EQ(host.depth, 0);
    EXPECT_EQ(host.updatesEnded, 1);
}

TEST(StoredProfileSequencesTest, AnImportedProfileNeverChangesFolderOrLibraryPaths)
{
    Profile imported;
    ASSERT_TRUE(imported.loadFromString("<Sonvela included=\"64\">"
                                        "<Options value=\"9\" defaultRecordingFolder=\"/tmp/elsewhere\" "
                                        "lameDllPath=\"/tmp/evil.so\"/></Sonvela>"));
    SettingsSchema schema(imported);
    // The 64 in the header is bit 6. Unless it was read as the mask, no user part would be applied
    // and the path checks would prove nothing.
    ASSERT_TRUE(schema.isIncluded(6));

    StoredProfileSequencesFakeHost host;
    // The fake host creates Options first, so index 0 is the part that the imported element
    // belongs to.
    ValuePart& options = *host.userParts[0];
    options.folder = "/home/me/Recordings";
    options.library = "";
    StoredProfileSequences::applyStoredProfile(schema, host);
    EXPECT_EQ(options.value, 9) << "other settings are applied";
    EXPECT_EQ(options.folder, "/home/me/Recordings");
    EXPECT_EQ(options.library, "") << "a library path never comes from a profile";
}

TEST(StoredProfileSequencesTest, KeepLiveFolderPathsKeepsThePlacesOfEveryPart)
{
    Profile profile;
    ASSERT_TRUE(profile.loadFromString("<Sonvela><Options value=\"2\" defaultRecordingFolder=\"/x\"/>"
                                       "<Other defaultRecordingFolder=\"/y\" lameDllPath=\"/z.so\"/></Sonvela>"));
    ValuePart options("Options");
    options.folder = "/live";
    ValuePart other("Other");
    other.library = "/live.so";
    profile.addPart(&options);
    profile.addPart(&other);
    // Comes after the parts are registered, since it needs them to know the live places, and
    // before applying, since it works on what the parts are about to read.
    StoredProfileSequences::keepLiveFolderPaths(profile);
    profile.applyToParts(true);
    EXPECT_EQ(options.folder, "/live");
    EXPECT_EQ(options.value, 2) << "other values are applied";
    EXPECT_EQ(other.folder, "") << "a place the live part does not name is not taken either";
    // ValuePart never writes its library, so the live path cannot be learned from its XML; the
    // field keeps its value only if the stored path does not reach the part.
    EXPECT_EQ(other.library, "/live.so");
}

TEST(StoredProfileSequencesTest, AnAudioFileCommentMayCarryOnlySliderAndMarkerParts)
{
    ValuePart sliders("SliderData");
    ValuePart markers("FileMarkers");
    ValuePart options("Options");
    Profile comment;
    comment.addPart(&sliders);
    comment.addPart(&markers);
    comment.addPart(&options);
    // The restriction is set before the comment is loaded and must still hold when the parts are
    // applied, although Options was registered like the other two.
    StoredProfileSequences::restrictToEmbeddableParts(comment);
    ASSERT_TRUE(comment.loadFromString("<Sonvela><SliderData value=\"1\"/><FileMarkers value=\"2\"/>"
                                       "<Options value=\"3\"/></Sonvela>"));
    comment.applyToParts(false);
    EXPECT_EQ(sliders.value, 1);
    EXPECT_EQ(markers.value, 2);
    // Zero is the initial value, so the 3 from the comment never reached this part.
    EXPECT_EQ(options.value, 0);
    EXPECT_TRUE(StoredProfileSequences::isEmbeddablePart("SliderData"));
    EXPECT_FALSE(StoredProfileSequences::isEmbeddablePart("WindowLayout"));
}

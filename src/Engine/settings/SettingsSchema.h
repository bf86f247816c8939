#pragma once
// One stored settings profile: an entry of the profile list settingsProfiles
// (element "SettingsSchema"; the list keeps its name). It carries
//  - a 16-bit content mask `included` that says which components of the
//    settings it holds (ContentBit below; bits above 15 are kept but mean
//    nothing), with one summary text per component (contentDescription,
//    always 16 entries after reading, written as the attributes of the child
//    "ContentDescription" named by getContentBitKey);
//  - category, description, an identity tag (a braced UUID text that changes
//    only when the stored content changes, see updateTagIfChanged) and the
//    flags readOnly, isDefault and isVisible;
//  - a Profile (child "Profile") holding the elements of the selected parts.
//
// The record never applies anything by itself: the save and apply sequences
// (StoredProfileSequences.h) register the live parts that the mask selects
// with its profile (addPartIfIncluded / registerPartIfIncluded) and let the
// profile collect or apply them. Bits 8, 13 and 14 select no part; with bit 6
// ("allUserSettings") every user-settings part is taken and the other bits
// are not looked at.
//
// Reading never fails on missing attributes (flags keep their value, texts
// are taken as they are, category and description in the user's language);
// an exception from the profile's document handling passes to the caller.
// The record is a plain value (copying copies the profile with its document);
// GUI thread only.
#include "settings/LoadableFromXML.h"
#include "settings/Profile.h"

#include <cstdint>
#include <string>
#include <vector>

class SettingsSchema : public LoadableFromXML
{
public:
    static constexpr int kContentBitCount = Profile::kContentBitCount;

    enum ContentBit : int {
        FrequencyScale = 0,
        TimeZoom = 1,
        AnalyzerView = 2,
        InnerWindowLayout = 3,
        ColorMap = 4,
        Toolbars = 5,
        AllUserSettings = 6,
        FontsAndColors = 7,
        KeyboardShortcuts = 8,
        SliderSettings = 9,
        SliderLayout = 10,
        RulersAndFilters = 11,
        AnalyzerSettings = 12,
        FundamentalRanges = 13,
        AnalysisView = 14,
        AuxWindowLayout = 15
    };

    // The string-table text of "many components".
    static constexpr int kManyComponentsTextId = 66;

    SettingsSchema();
    // The defaults, then description, category, included, the content
    // descriptions and tag from the profile's header, and a copy of the
    // profile with its document (an imported "*.svpr" file).
    explicit SettingsSchema(const Profile& profile);
    SettingsSchema(const SettingsSchema&) = default;
    SettingsSchema& operator=(const SettingsSchema&) = default;
    ~SettingsSchema() override;

    // Whether content bit 0..15 is set in included.
    bool isIncluded(int bit) const;

    // When the bit is set: contentDescription[bit] becomes the part's value
    // summary and the part is registered with the target (this schema's own
    // profile when none is given); answers whether it was.
    bool addPartIfIncluded(int bit, LoadableFromXML* part, Profile* target = nullptr);
    // When a profile is given and the bit is set: registers the part with it.
    bool registerPartIfIncluded(int bit, LoadableFromXML* part, Profile* profile) const;

    // contentDescription[bit] when the bit is 0..15 and set, else empty.
    std::string getContentDescription(int bit) const;

    // The given profile, else the schema's own.
    Profile& getProfile(Profile* profile = nullptr) { return profile ? *profile : this->profile; }
    const Profile& getProfile() const { return profile; }
    // The schema's profile becomes an empty Profile (no document, no parts).
    void resetProfile();
    // The profile's header gets the name and the schema's description,
    // category, included, content descriptions and tag, so that saving the
    // profile on its own (an export) writes them.
    void copyHeaderToProfile(const std::string& name);
    void prepareExport(const std::string& name) { copyHeaderToProfile(name); }

    // included 0, the content descriptions emptied (still 16 entries).
    void clearContent();
    // contentDescription exactly 16 long (new entries empty, extra dropped).
    void ensureSixteenDescriptions();

    // Collects every part registered with the profile into a new document.
    // Then, when previousText is given and the schema serialises to exactly
    // that text again (comparisonText), the tag stays; otherwise it becomes a
    // new braced UUID. Without a previous text the tag is always renewed.
    void updateTagIfChanged(const std::string* previousText);
    // The tag becomes a new braced UUID: the schema is now a profile of its
    // own (a copy, a new entry).
    void renewTag();
    // The schema's text as updateTagIfChanged compares it: saveToString
    // without version, root name or name attribute.
    std::string comparisonText() const;

    // The texts of the set bits 0..15 joined by "+" (empty for none), or
    // "many components" for four or more.
    static std::string describeContentMask(std::int64_t mask);
    static std::string getAutomaticCategory(std::int64_t mask) { return describeContentMask(mask); }
    // description, or describeContentMask(included) when it is empty.
    std::string getDisplayDescription() const;
    // category, or describeContentMask(included) when it is empty (the
    // heading the profile list files the entry under).
    std::string getCategory() const;
    // description up to the first tab, line feed or carriage return.
    std::string getDescriptionFirstLine() const;

    // "frequencyScale" ... "auxWindowLayout"; empty outside 0..15.
    static std::string getContentBitKey(int bit);
    // 67, 68, 69, 70, 73, 71, 72, 74 ... 82 for bits 0..15; -1 outside.
    static int getContentBitTextId(int bit);
    static int getContentPartStringId(int bit) { return getContentBitTextId(bit); }
    // The component's display text from the string table (the English text
    // when no table exists); empty outside 0..15.
    static std::string getContentBitText(int bit);

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    // For the profile list: a stored profile has no built-in content to
    // restore, so this leaves an empty profile.
    void setDefaults();

    bool readOnly = false;
    bool isDefault = false;
    bool isVisible = true;
    std::int64_t included = 0;
    std::string category;
    std::string description;
    std::string tag;
    std::vector<std::string> contentDescription;
    Profile profile;

private:
    // The texts as the element held them and their translations: a member
    // that still holds its translation is written back as the original, so
    // saving never stores one user's language in the profile list.
    std::string categoryAsStored;
    std::string categoryAsRead;
    std::string descriptionAsStored;
    std::string descriptionAsRead;
};

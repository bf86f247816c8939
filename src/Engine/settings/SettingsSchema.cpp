/*
 * Keeps a stored profile's header, content mask and embedded profile, and turns them into XML and
 * back. For a save, live parts are registered for the bits set in the mask; updateTagIfChanged
 * then collects them into the profile's document and decides whether the tag changes. The mask
 * gates registration, summaries and the automatic texts, so it must be set before parts are added.
 * Reading and writing both run under a numeric-locale guard.
 */
#include "settings/SettingsSchema.h"

#include "foundation/FileUtils.h"
#include "foundation/StringTable.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cstdlib>

namespace
{

const char* const profileElementName = "Profile";
const char* const schemaContentDescriptionElementName = "ContentDescription";

struct ContentBitInfo
{
    int textId;
    const char* englishText; // shown when no string table exists
};

// Indexed by bit number, so the order of the rows matters. The text ids do not follow it: bits 4,
// 5 and 6 have 73, 71 and 72.
const ContentBitInfo contentBits[SettingsSchema::kContentBitCount] = {
    {67, "Frequency Scale"},   {68, "Time Zoom"},          {69, "Analyzer View"},
    {70, "Inner Window Layout"}, {73, "Spectrum Colormap"}, {71, "Toolbars"},
    {72, "All user settings"}, {74, "Fonts and Colors"},   {75, "Keyboard Shortcuts"},
    {76, "Slider Settings"},   {77, "Slider Layout"},      {78, "Rulers and Filters"},
    {79, "Analyzer Settings"}, {80, "Fundamental Ranges"}, {81, "Analysis View"},
    {82, "Aux Window Layout"}};

// The English text also stands in when the table exists but gives an empty text.
std::string schemaTableText(int id, const char* englishText)
{
    StringTable* table = StringTable::getInstance();
    if (!table)
        return englishText;
    std::string text;
    table->getStdString(static_cast<StringTable::StringID>(id), text);
    return text.empty() ? std::string(englishText) : text;
}

// Tested before a bit is used as a shift count or as an index into contentBits.
bool validBit(int bit)
{
    return bit >= 0 && bit < SettingsSchema::kContentBitCount;
}

const AdvXMLParser::Element& schemaFirstChildElement(const AdvXMLParser::Element& parent, const char* name)
{
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}

void schemaSetText(AdvXMLParser::Element& element, const char* name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

} // namespace

SettingsSchema::SettingsSchema()
    : contentDescription(kContentBitCount)
{
}

// Delegates first, so the flags, which are not taken from the profile, have their defaults. The
// descriptions are resized because the source's list may not have 16 entries.
SettingsSchema::SettingsSchema(const Profile& source)
    : SettingsSchema()
{
    description = source.description;
    category = source.category;
    included = source.included;
    contentDescription = source.contentDescription;
    ensureSixteenDescriptions();
    tag = source.tag;
    profile = source;
}

SettingsSchema::~SettingsSchema() = default;

bool SettingsSchema::isIncluded(int bit) const
{
    return validBit(bit) && (included & (std::int64_t(1) << bit)) != 0;
}

// Refusal comes before any change, so a false answer leaves the summaries and the target
// untouched.
bool SettingsSchema::addPartIfIncluded(int bit, LoadableFromXML* part, Profile* target)
{
    if (!isIncluded(bit) || !part)
        return false;
    ensureSixteenDescriptions();
    contentDescription[static_cast<std::size_t>(bit)] = part->getValueSummary();
    getProfile(target).addPart(part);
    return true;
}

// Unlike addPartIfIncluded, this records no summary and has no fallback profile: without a target
// it does nothing.
bool SettingsSchema::registerPartIfIncluded(int bit, LoadableFromXML* part, Profile* target) const
{
    if (!target || !part || !isIncluded(bit))
        return false;
    target->addPart(part);
    return true;
}

std::string SettingsSchema::getContentDescription(int bit) const
{
    // The size is checked too, since contentDescription is public and may have been made shorter
    // than 16.
    if (!isIncluded(bit) || static_cast<std::size_t>(bit) >= contentDescription.size())
        return std::string();
    return contentDescription[static_cast<std::size_t>(bit)];
}

void SettingsSchema::resetProfile()
{
    profile = Profile();
}

void SettingsSchema::copyHeaderToProfile(const std::string& name)
{
    profile.name = name;
    profile.description = description;
    profile.category = category;
    profile.included = included;
    profile.contentDescription = contentDescription;
    profile.tag = tag;
}

void SettingsSchema::clearContent()
{
    included = 0;
    contentDescription.assign(kContentBitCount, std::string());
}

void SettingsSchema::ensureSixteenDescriptions()
{
    contentDescription.resize(kContentBitCount);
}

std::string SettingsSchema::comparisonText() const
{
    std::string text;
    saveToString(text, false, nullptr, nullptr);
    return text;
}

void SettingsSchema::updateTagIfChanged(const std::string* previousText)
{
    // Collecting comes first so that the comparison sees the parts' present values. The schema
    // writes its tag as well, so previousText must have been taken with comparisonText while this
    // tag was in place.
    profile.collectParts(true, true);
    if (previousText && comparisonText() == *previousText)
        return;
    renewTag();
}

void SettingsSchema::renewTag()
{
    tag = createUniqueId();
}

std::string SettingsSchema::describeContentMask(std::int64_t mask)
{
    std::vector<int> bits;
    for (int bit = 0; bit < kContentBitCount; ++bit) {
        if ((mask & (std::int64_t(1) << bit)) != 0)
            bits.push_back(bit);
    }
    // Bits above 15 were not counted. Without a string table, mask 3 gives "Frequency Scale+Time
    // Zoom", and mask 15, with four bits set, gives "many components".
    if (bits.size() >= 4)
        return schemaTableText(kManyComponentsTextId, "many components");
    std::string text;
    for (int bit : bits) {
        if (!text.empty())
            text += '+';
        text += getContentBitText(bit);
    }
    return text;
}

std::string SettingsSchema::getDisplayDescription() const
{
    return description.empty() ? describeContentMask(included) : description;
}

std::string SettingsSchema::getCategory() const
{
    return category.empty() ? describeContentMask(included) : category;
}

std::string SettingsSchema::getDescriptionFirstLine() const
{
    // With no tab or line end, find_first_of gives npos and substr returns the whole description.
    return description.substr(0, description.find_first_of("\t\n\r"));
}

std::string SettingsSchema::getContentBitKey(int bit)
{
    return Profile::getContentBitKey(bit);
}

int SettingsSchema::getContentBitTextId(int bit)
{
    return validBit(bit) ? contentBits[bit].textId : -1;
}

std::string SettingsSchema::getContentBitText(int bit)
{
    return validBit(bit) ? schemaTableText(contentBits[bit].textId, contentBits[bit].englishText) : std::string();
}

void SettingsSchema::readFromXML(const AdvXMLParser::Element& element)
{
    SettingsLocaleGuard guard;
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");
    readXMLAttribute(isVisible, element, "isVisible");

    // An empty text keeps the present mask; a text that does not begin with a number gives 0 from
    // strtoll.
    const std::string includedText = element.getAttribute("included")->getValue();
    if (!includedText.empty())
        included = static_cast<std::int64_t>(std::strtoll(includedText.c_str(), nullptr, 10));

    // Three texts are kept: the stored one, its translation and the editable member. writeToXML
    // compares the last two to tell whether the member was changed after reading.
    categoryAsStored = element.getAttribute("category")->getValue();
    categoryAsRead = StringTable::translateUserContent(categoryAsStored);
    category = categoryAsRead;
    descriptionAsStored = element.getAttribute("description")->getValue();
    descriptionAsRead = StringTable::translateUserContent(descriptionAsStored);
    description = descriptionAsRead;
    const std::string tagText = element.getAttribute("tag")->getValue();
    if (!tagText.empty())
        tag = tagText;

    const AdvXMLParser::Element& profileElement = schemaFirstChildElement(element, profileElementName);
    // Without a profile child the record must not keep the document of an earlier read.
    if (AdvXMLParser::isNull(&profileElement))
        resetProfile();
    else
        profile.readHeader(profileElement, false);

    ensureSixteenDescriptions();
    const AdvXMLParser::Element& descriptions = schemaFirstChildElement(element, schemaContentDescriptionElementName);
    for (int bit = 0; bit < kContentBitCount; ++bit)
        readXMLAttribute(contentDescription[static_cast<std::size_t>(bit)], descriptions, getContentBitKey(bit));
}

void SettingsSchema::writeToXML(AdvXMLParser::Element& element) const
{
    SettingsLocaleGuard guard;
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
    element.getOrAddAttribute("isVisible")->setBool(isVisible);
    element.getOrAddAttribute("included")->setInt64(static_cast<long long>(included));
    // In a record never read from XML both remembered texts are empty, so a category set since
    // then is written as it is.
    schemaSetText(element, "category", category == categoryAsRead ? categoryAsStored : category);
    schemaSetText(element, "description", description == descriptionAsRead ? descriptionAsStored : description);
    schemaSetText(element, "tag", tag);

    profile.writeToXML(*element.getOrAddElement(profileElementName));

    AdvXMLParser::Element* descriptions = nullptr;
    // Entries past the sixteenth have no key and are not written.
    const std::size_t count = std::min<std::size_t>(contentDescription.size(), kContentBitCount);
    for (std::size_t bit = 0; bit < count; ++bit) {
        if (contentDescription[bit].empty())
            continue;
        // Created at the first summary that is not empty, so a schema without summaries adds no
        // such child.
        if (!descriptions)
            descriptions = element.getOrAddElement(schemaContentDescriptionElementName);
        schemaSetText(*descriptions, getContentBitKey(static_cast<int>(bit)).c_str(), contentDescription[bit]);
    }
}

std::string SettingsSchema::getRootElementName() const
{
    return "SettingsSchema";
}

void SettingsSchema::setDefaults()
{
    // Only the profile is emptied; the mask, texts, tag and flags stay as they are.
    resetProfile();
}

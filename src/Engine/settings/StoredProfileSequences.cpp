#include "settings/StoredProfileSequences.h"

#include "settings/Profile.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsGlobals.h"
#include "settings/StoredProfileHost.h"
#include "xml/AdvXMLParser.h"

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace StoredProfileSequences
{

namespace
{

// The order in which the save registers the parts of the set bits.
const int saveOrder[] = {SettingsSchema::FrequencyScale,   SettingsSchema::TimeZoom,
                         SettingsSchema::InnerWindowLayout, SettingsSchema::AnalyzerView,
                         SettingsSchema::SliderLayout,      SettingsSchema::SliderSettings,
                         SettingsSchema::RulersAndFilters,  SettingsSchema::ColorMap,
                         SettingsSchema::FontsAndColors,    SettingsSchema::Toolbars,
                         SettingsSchema::AnalyzerSettings,  SettingsSchema::AuxWindowLayout};

bool endsWith(const std::string& text, const char* suffix)
{
    const std::size_t length = std::char_traits<char>::length(suffix);
    return text.size() > length && text.compare(text.size() - length, length, suffix) == 0;
}

bool isTruthValue(const std::string& value)
{
    return value == "true" || value == "false";
}

// The index-th child element of that name, or null.
const AdvXMLParser::Element* nthChildElement(const AdvXMLParser::Element& parent, const std::string& name,
                                             int index)
{
    for (const AdvXMLParser::XMLNode* child : parent.children) {
        if (child->isType(AdvXMLParser::ELEMENT_NODE) && child->getName() == name && index-- == 0)
            return static_cast<const AdvXMLParser::Element*>(child);
    }
    return nullptr;
}

// The place attributes of `incoming` and of its children get the values of
// `live` (the same element as the live part writes it): an attribute the live
// side lacks is removed, one only the live side has is added. Children pair
// up by name and position. A pair of truth values is a switch, not a place,
// and stays as it came.
void keepLivePlaces(AdvXMLParser::Element& incoming, const AdvXMLParser::Element* live)
{
    auto& attributes = incoming.attributes;
    for (auto it = attributes.begin(); it != attributes.end();) {
        AdvXMLParser::Attribute* attribute = *it;
        const std::string name = attribute->getName();
        if (!namesFileSystemPlace(name)) {
            ++it;
            continue;
        }
        const AdvXMLParser::Attribute* liveValue = live ? live->getAttribute(name) : AdvXMLParser::nullAttribute();
        const bool liveHas = !AdvXMLParser::isNull(liveValue);
        if (isTruthValue(attribute->getValue()) && (!liveHas || isTruthValue(liveValue->getValue()))) {
            ++it;
        } else if (liveHas) {
            AdvXMLParser::setNodeText(attribute, liveValue->getValue());
            ++it;
        } else {
            delete attribute;
            it = attributes.erase(it);
        }
    }
    if (live) {
        for (const AdvXMLParser::Attribute* liveAttribute : live->attributes) {
            const std::string name = liveAttribute->getName();
            if (namesFileSystemPlace(name) && !isTruthValue(liveAttribute->getValue())
                && AdvXMLParser::isNull(incoming.getAttribute(name)))
                AdvXMLParser::setNodeText(incoming.getOrAddAttribute(name), liveAttribute->getValue());
        }
    }
    std::map<std::string, int> seen;
    for (AdvXMLParser::XMLNode* child : incoming.children) {
        if (!child->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        const int index = seen[child->getName()]++;
        keepLivePlaces(static_cast<AdvXMLParser::Element&>(*child),
                       live ? nthChildElement(*live, child->getName(), index) : nullptr);
    }
}

class UpdateBracket
{
public:
    explicit UpdateBracket(StoredProfileHost& host)
        : host(host)
    {
        host.beginUpdate();
    }
    ~UpdateBracket() { host.endUpdate(); }
    UpdateBracket(const UpdateBracket&) = delete;
    UpdateBracket& operator=(const UpdateBracket&) = delete;

private:
    StoredProfileHost& host;
};

std::vector<LoadableFromXML*> registeredParts(const Profile& profile)
{
    std::vector<LoadableFromXML*> parts;
    for (const auto& entry : profile.getParts()) {
        if (entry.second.part)
            parts.push_back(entry.second.part);
    }
    return parts;
}

} // namespace

void saveCurrentSettings(SettingsSchema& schema, StoredProfileHost& host)
{
    const std::string previous = schema.comparisonText();
    schema.resetProfile();
    if (schema.isIncluded(SettingsSchema::AllUserSettings)) {
        for (LoadableFromXML* part : host.allUserSettingsParts())
            schema.getProfile().addPart(part);
    } else {
        for (int bit : saveOrder)
            schema.addPartIfIncluded(bit, host.partForContentBit(bit));
    }
    schema.updateTagIfChanged(&previous);
    for (LoadableFromXML* part : registeredParts(schema.getProfile()))
        schema.getProfile().removePart(part);
}

void applyStoredProfile(const SettingsSchema& schema, StoredProfileHost& host)
{
    UpdateBracket bracket(host);
    // Taken first: applying all user settings may replace the profile list
    // that holds the schema.
    const std::int64_t mask = schema.included;
    Profile copy;
    if (const AdvXMLParser::Document* document = schema.getProfile().getDocument()) {
        // A fresh profile, not a copy of the stored one: the stored entry's
        // part registrations may name parts that no longer exist.
        copy.readHeader(*document->getRoot(), false);
    }
    SettingsSchema selector;
    selector.included = mask;
    if (selector.isIncluded(SettingsSchema::AllUserSettings)) {
        for (LoadableFromXML* part : host.allUserSettingsParts())
            copy.addPart(part);
    } else {
        for (int bit = 0; bit < SettingsSchema::kContentBitCount; ++bit)
            selector.registerPartIfIncluded(bit, host.partForContentBit(bit), &copy);
    }
    keepLiveFolderPaths(copy);
    // Stored contents were collected without a version for a while; they
    // hold the current format all the same.
    if (AdvXMLParser::Document* document = copy.getDocument()) {
        AdvXMLParser::Element& root = *document->getRoot();
        if (AdvXMLParser::isNull(root.getAttribute("releaseVersion")))
            root.getOrAddAttribute("releaseVersion")->setInt(kSettingsReleaseVersion);
    }
    if (selector.isIncluded(SettingsSchema::AllUserSettings)) {
        // As the user's own file is read: collections keep their built-in
        // schemes and take the profile's user schemes, records keep what the
        // content does not mention.
        LoadingUserSettingsScope asUserSettings;
        copy.applyToParts(true);
    } else {
        copy.applyToParts(true);
    }
    if (selector.isIncluded(SettingsSchema::Toolbars))
        host.rebuildToolbars();
}

bool namesFileSystemPlace(const std::string& attributeName)
{
    for (const char* suffix : {"Folder", "Path", "Dir", "Directory", "File"}) {
        if (endsWith(attributeName, suffix))
            return true;
    }
    return false;
}

void keepLiveFolderPaths(Profile& profile)
{
    AdvXMLParser::Document* document = profile.getDocument();
    if (!document)
        return;
    AdvXMLParser::Element& root = *document->getRoot();
    for (const auto& entry : profile.getParts()) {
        if (!entry.second.part)
            continue;
        AdvXMLParser::Element* incoming = nullptr;
        for (AdvXMLParser::XMLNode* child : root.children) {
            if (child->isType(AdvXMLParser::ELEMENT_NODE) && child->getName() == entry.first) {
                incoming = static_cast<AdvXMLParser::Element*>(child);
                break;
            }
        }
        if (!incoming)
            continue;
        AdvXMLParser::Element live(entry.first);
        entry.second.part->writeToXML(live);
        keepLivePlaces(*incoming, &live);
    }
}

bool isEmbeddablePart(const std::string& elementName)
{
    return elementName == "SliderData" || elementName == "FileMarkers";
}

void restrictToEmbeddableParts(Profile& profile)
{
    for (LoadableFromXML* part : registeredParts(profile)) {
        if (!isEmbeddablePart(part->getRootElementName()))
            profile.removePart(part);
    }
}

} // namespace StoredProfileSequences

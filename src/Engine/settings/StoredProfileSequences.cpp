#include "settings/StoredProfileSequences.h"

#include "settings/Profile.h"
#include "settings/SettingsSchema.h"
#include "settings/StoredProfileHost.h"
#include "xml/AdvXMLParser.h"

#include <cstdint>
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

struct ProtectedPath
{
    const char* part;      // element name of the part
    const char* child;     // child element under it, or null for the part's own element
    const char* attribute; // the path attribute
};

// Where the program records, exports, writes data points or loads a library
// from: only the user's own choice on this machine decides these.
const ProtectedPath protectedPaths[] = {
    {"Options", nullptr, "defaultRecordingFolder"},
    {"Options", nullptr, "lameDllPath"},
    {"DataExport", nullptr, "exportPath"},
    {"ImageExport", nullptr, "exportPath"},
    {"ImageExport", nullptr, "reExportSourcePath"},
    {"ImageExport", nullptr, "reExportOutputPath"},
    {"ImageExport", "ImageDataTemplate", "loadedAudioFile"},
    {"ImageExport", "ImageDataTemplate", "imageDataFile"},
    {"ImageExport", "CurrentImageData", "loadedAudioFile"},
    {"ImageExport", "CurrentImageData", "imageDataFile"},
    {"DeviceOptions", nullptr, "recordingTempFolder"},
    {"SliderSettings", nullptr, "dataPointOutputFile"},
    {"SliderData", nullptr, "dataPointOutputFile"},
};

bool hasProtectedPaths(const std::string& partName)
{
    for (const ProtectedPath& path : protectedPaths) {
        if (partName == path.part)
            return true;
    }
    return false;
}

AdvXMLParser::Element* childElement(AdvXMLParser::Element* parent, const char* name)
{
    if (!parent || AdvXMLParser::isNull(parent))
        return nullptr;
    auto* child = static_cast<AdvXMLParser::Element*>(parent->getElement(name));
    return AdvXMLParser::isNull(child) ? nullptr : child;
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
    copy.applyToParts(true);
    if (selector.isIncluded(SettingsSchema::Toolbars))
        host.rebuildToolbars();
}

void keepLiveFolderPaths(Profile& profile)
{
    AdvXMLParser::Document* document = profile.getDocument();
    if (!document)
        return;
    AdvXMLParser::Element* root = document->getRoot();
    for (const auto& entry : profile.getParts()) {
        if (!entry.second.part || !hasProtectedPaths(entry.first))
            continue;
        AdvXMLParser::Element* incoming = childElement(root, entry.first.c_str());
        if (!incoming)
            continue;
        AdvXMLParser::Element live(entry.first);
        entry.second.part->writeToXML(live);
        for (const ProtectedPath& path : protectedPaths) {
            if (entry.first != path.part)
                continue;
            AdvXMLParser::Element* target = path.child ? childElement(incoming, path.child) : incoming;
            if (!target)
                continue;
            AdvXMLParser::Element* source = path.child ? childElement(&live, path.child) : &live;
            const AdvXMLParser::Attribute* liveValue =
                source ? source->getAttribute(path.attribute) : AdvXMLParser::nullAttribute();
            const bool targetHas = !AdvXMLParser::isNull(target->getAttribute(path.attribute));
            if (targetHas || !AdvXMLParser::isNull(liveValue))
                AdvXMLParser::setNodeText(target->getOrAddAttribute(path.attribute),
                                          AdvXMLParser::isNull(liveValue) ? std::string() : liveValue->getValue());
        }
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

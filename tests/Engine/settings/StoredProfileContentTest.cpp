// Stored profiles over the real settings parts (the options record, the
// slider data behind the slider proxies, the colour tables of the
// font-and-colour schemes, the scheme collections): each kind of content
// comes back as it was stored after a trip through the profile list's text,
// "All user settings" keeps the built-in schemes and the default formant
// node, and no folder or file path of any part is taken from the content.
#include "devices/DeviceOptionsManager.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/ColorTable.h"
#include "settings/ExportDataOptions.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/HotkeySchema.h"
#include "settings/ImageExportOptions.h"
#include "settings/ProfileImport.h"
#include "engine/ProfileProxies.h"
#include "engine/ProfileProxyHost.h"
#include "settings/ResonanceNode.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/StoredProfileHost.h"
#include "settings/StoredProfileSequences.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "xml/WriteContext.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace
{
using AdvXMLParser::Element;

// States are compared as written text, so the tests see just what a part writes out; a field that
// a part leaves out of its XML goes unnoticed.
std::string xmlOf(const LoadableFromXML& part)
{
    std::string text;
    part.saveToString(text);
    return text;
}

std::int64_t storedProfileContentBit(int n)
{
    // The one is widened before the shift, so bits from 31 upwards do not overflow an int. n must
    // lie between 0 and 62.
    return std::int64_t(1) << n;
}

// The live state a running program has: the options record, one slider data,
// the scheme collections, and the proxies the save and apply sequences use.
class LiveSettings : public StoredProfileHost, public ProfileProxyHost
{
public:
    // The proxies are handed addresses of sibling members and of this object, through which they
    // reach the live state. A copied LiveSettings would therefore have proxies pointing at the
    // original, so the tests build each one in place.
    LiveSettings()
        : innerWindowLayout(&options),
          sliderSettings(this),
          sliderLayout(this),
          rulerLayout(this),
          fontsAndColorsProxy(&fontsAndColors, &options),
          toolbarsProxy(&toolbars)
    {
        FontAndColorSchema standard;
        standard.isDefault = true;
        standard.readOnly = true;
        // The scheme goes straight into the map and is then made current. Both collections need a
        // current scheme from the start, because the state functions below read the current one to
        // get the defaults.
        fontsAndColors.schemes["Standard"] = standard;
        fontsAndColors.setCurrent("Standard");
        ToolbarSchema standardToolbars;
        standardToolbars.setDefaults();
        standardToolbars.isDefault = true;
        toolbars.schemes["Standard"] = standardToolbars;
        toolbars.setCurrent("Standard");
    }

    // Gives the part behind one content bit, or null for a bit with no part of its own.
    // AllUserSettings lands in the default branch too: its parts come from allUserSettingsParts.
    LoadableFromXML* partForContentBit(int contentBit) override
    {
        switch (contentBit) {
        case SettingsSchema::AnalyzerView:
            return &options.getAnalyzerDisplayType();
        case SettingsSchema::InnerWindowLayout:
            return &innerWindowLayout;
        case SettingsSchema::FontsAndColors:
            return &fontsAndColorsProxy;
        case SettingsSchema::Toolbars:
            return &toolbarsProxy;
        case SettingsSchema::SliderSettings:
            return &sliderSettings;
        case SettingsSchema::SliderLayout:
            return &sliderLayout;
        case SettingsSchema::RulersAndFilters:
            return &rulerLayout;
        case SettingsSchema::AnalyzerSettings:
            return &options.getAnalyzerData();
        default:
            return nullptr;
        }
    }
    // Empty unless a test fills the list, so tests of a single content bit need no setup here.
    std::vector<LoadableFromXML*> allUserSettingsParts() override { return userSettingsParts; }
    void beginUpdate() override {}
    void endUpdate() override {}
    void rebuildToolbars() override {}

    // The slider and ruler proxies were given this object as their host, so a change to the
    // sliders member shows in the XML those proxies write.
    SliderData* currentSliderData() override { return &sliders; }
    // With no active view the time, cursor and frame getters below have nothing to report and give
    // zeros; the slider data alone carries the state.
    bool hasActiveView() const override { return false; }
    double activeViewTimeSpan() const override { return 0.0; }
    double activeViewSecondsPerFrame() const override { return 0.0; }
    int activeViewCursorFrame() const override { return 0; }
    int activeViewFrameWidthFor(int frames) const override { return frames; }
    void setActiveViewVisibleFrames(int, int) override {}
    void updateAllViews() override {}
    bool hasMainApplication() const override { return false; }
    void fillAuxWindowLayout(Options::AuxWindowLayout&) override {}
    void applyAuxWindowLayout(const Options::AuxWindowLayout&) override {}

    // Content no default has: two fixed sliders, a ruler and a filter-free
    // display, a user colour scheme with a thin pitch line, analyzer and
    // layout values off their defaults.
    void changeFromDefaults()
    {
        // A fatal assertion needs a function that returns void, and on failure it leaves just this
        // function, not the calling test.
        ASSERT_TRUE(sliders.loadFromString(
            "<SliderData temporal=\"false\" showFrequency=\"false\" showNoteName=\"false\" numSliders=\"2\">"
            "<Sliders><Note f=\"220.25\" o=\"6\" u=\"1\" b=\"0\" e=\"1\"/><Note f=\"330.5\" o=\"3\" b=\"1\" e=\"2\"/>"
            "</Sliders></SliderData>"));
        sliders.rulers.addRuler(440.0);

        FontAndColorSchema mine;
        // The widths 1.5 and 4.25 are exact in binary, so a trip through text can give them back
        // without rounding. The live table test below expects these same widths and this colour.
        mine.colorTable.setColor(ColorTable::PitchLine, 0x123456);
        mine.colorTable.setLineWidth(ColorTable::PitchLine, 1.5f);
        mine.colorTable.setLineWidth(ColorTable::MeanPitchLine, 4.25f);
        mine.fontTable.fonts[1].size = 31;
        std::string name = "Mine";
        // The added scheme has to become the current one, since currentColorsAndFonts looks at
        // nothing else; the same holds for the toolbars below.
        fontsAndColors.addScheme(name, mine, true);

        ToolbarSchema fewerTools;
        fewerTools.setDefaults();
        // One row fewer than setDefaults gives is enough to make the toolbar table differ from the
        // standard scheme.
        fewerTools.table.rows.pop_back();
        name = "Mine";
        toolbars.addScheme(name, fewerTools, true);

        options.getAnalyzerData().pitchThreshold = 0.6;
        options.getAnalyzerDisplayType().stereoDisplay = 2;
        options.setAnalyzerDisplayMode(3);
        options.getWindowLayout().tilingMode = 1;
    }

    // Members are built in the order they are declared here, whatever the initialiser list says.
    // The options and the scheme collections stand before the proxies that take their addresses;
    // keep that order when adding members.
    Options::VarnikGraphOptions options;
    SliderData sliders;
    FontAndColorSchemaManager fontsAndColors;
    ProfileProxies::InnerWindowLayout innerWindowLayout;
    ProfileProxies::SliderSettings sliderSettings;
    ProfileProxies::SliderLayout sliderLayout;
    ProfileProxies::RulerLayout rulerLayout;
    ProfileProxies::FontAndColorSchemeProxy fontsAndColorsProxy;
    ToolbarSchemaManager toolbars;
    ProfileProxies::ToolbarSchemeProxy toolbarsProxy;
    // Plain pointers that the test owns: the parts must outlive each save and apply made with this
    // host.
    std::vector<LoadableFromXML*> userSettingsParts;
};

// The entry as the profile list keeps it: written into the list's text and
// read back, as after a restart.
SettingsSchema throughTheProfileList(const SettingsSchema& schema)
{
    // Saving and loading make a new entry from text alone, so anything the original holds only in
    // memory, such as a pointer to a live part, cannot help the apply step.
    std::string text;
    schema.saveToString(text);
    SettingsSchema stored;
    // EXPECT and not ASSERT, because a fatal assertion cannot be used in a function that returns a
    // value. After a failed load the caller still gets the entry and its own checks go on.
    EXPECT_TRUE(stored.loadFromString(text.c_str())) << text;
    return stored;
}

// A profile of one content bit saved from the live settings.
SettingsSchema savedProfile(LiveSettings& live, int contentBit)
{
    SettingsSchema schema;
    // The mask is set before saving, because the save sequence reads it to decide which parts to
    // collect.
    schema.included = storedProfileContentBit(contentBit);
    StoredProfileSequences::saveCurrentSettings(schema, live);
    return schema;
}

std::string currentColorsAndFonts(const LiveSettings& live)
{
    // A missing current scheme becomes an ordinary text, so it shows up as a failed comparison and
    // not as a null access.
    if (!live.fontsAndColors.current)
        return "no current scheme";
    // Colours and fonts are joined into one text, so losing either of them fails the comparison.
    // The name of the scheme is not part of it.
    return xmlOf(live.fontsAndColors.current->colorTable) + xmlOf(live.fontsAndColors.current->fontTable);
}
} // namespace

TEST(StoredProfileContent, EachKindComesBackAsItWasStored)
{
    struct Case
    {
        int bit;
        const char* kind;
        // Reads the state that the kind stands for, as text. For schemes this is the content of
        // the current scheme and not what the proxy writes.
        std::function<std::string(const LiveSettings&)> state;
    };
    const Case cases[] = {
        {SettingsSchema::SliderLayout, "slider layout", [](const LiveSettings& l) { return xmlOf(l.sliderLayout); }},
        {SettingsSchema::SliderSettings, "slider settings",
         [](const LiveSettings& l) { return xmlOf(l.sliderSettings); }},
        {SettingsSchema::RulersAndFilters, "rulers", [](const LiveSettings& l) { return xmlOf(l.rulerLayout); }},
        {SettingsSchema::FontsAndColors, "fonts and colours", currentColorsAndFonts},
        {SettingsSchema::AnalyzerSettings, "analyzer settings",
         [](const LiveSettings& l) { return xmlOf(l.options.getAnalyzerData()); }},
        {SettingsSchema::AnalyzerView, "analyzer view",
         [](const LiveSettings& l) { return xmlOf(l.options.getAnalyzerDisplayType()); }},
        {SettingsSchema::Toolbars, "toolbars",
         [](const LiveSettings& l) {
             return l.toolbars.current ? xmlOf(l.toolbars.current->table) : std::string("no current scheme");
         }},
        {SettingsSchema::InnerWindowLayout, "inner window layout",
         [](const LiveSettings& l) { return xmlOf(l.innerWindowLayout); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kind);
        // A fresh set of live settings for each kind keeps one kind's changes out of the next
        // one's defaults.
        LiveSettings live;
        const std::string defaults = c.state(live);
        live.changeFromDefaults();
        const std::string stored = c.state(live);
        // Without this guard the last comparison could pass with nothing stored at all, since the
        // second object starts from the defaults as well.
        ASSERT_NE(stored, defaults) << "the fixture must differ from the defaults";

        const SettingsSchema schema = savedProfile(live, c.bit);

        // Starts from the defaults and shares no object with the one that was saved, so equal text
        // at the end has to come from the profile.
        LiveSettings later;
        StoredProfileSequences::applyStoredProfile(throughTheProfileList(schema), later);
        EXPECT_EQ(c.state(later), stored);
    }
}

TEST(StoredProfileContent, FontsAndColorsKeepTheirLineWidthsOnTheLiveTable)
{
    LiveSettings live;
    live.changeFromDefaults();
    const SettingsSchema schema = savedProfile(live, SettingsSchema::FontsAndColors);

    // The table is shared by the whole process. Setting 2.0 first gives it a value that neither
    // the profile nor the test expects, so the 1.5 read below shows that applying reached the
    // shared table and not just the scheme's own copy.
    ColorTable::instance().setLineWidth(ColorTable::PitchLine, 2.0f);
    LiveSettings later;
    StoredProfileSequences::applyStoredProfile(throughTheProfileList(schema), later);
    EXPECT_FLOAT_EQ(ColorTable::getLineWidth(ColorTable::PitchLine), 1.5f);
    EXPECT_FLOAT_EQ(ColorTable::getLineWidth(ColorTable::MeanPitchLine), 4.25f);
    // The mask keeps the low 24 bits, which hold the colour 0x123456; whatever stands above them
    // is left out of the comparison.
    EXPECT_EQ(ColorTable::getColor(ColorTable::PitchLine) & 0xFFFFFF, 0x123456);
}

// Any collected document (an image's settings snapshot, say) says which
// format its parts wrote, so applying it elsewhere reads the same keys.
TEST(StoredProfileContent, ACollectedDocumentAppliesInTheFormatItWasWritten)
{
    LiveSettings live;
    live.changeFromDefaults();
    Profile collected;
    // The part is registered before collecting, because the profile collects from the parts it
    // knows.
    collected.addPart(&live.sliders);
    collected.collectParts(true, true);

    SliderData elsewhere;
    Profile applied;
    // The header is read from the root of the collected document before any part is applied, so
    // that the version it carries is known when the slider data is read. The receiving part is a
    // different object, which keeps the comparison below honest.
    applied.readHeader(*collected.getDocument()->getRoot(), false);
    applied.addPart(&elsewhere);
    applied.applyToParts(true);
    EXPECT_EQ(xmlOf(elsewhere), xmlOf(live.sliders));
}

TEST(StoredProfileContent, ContentStoredWithoutAVersionReadsAsTheCurrentFormat)
{
    LiveSettings live;
    live.changeFromDefaults();
    SettingsSchema schema = savedProfile(live, SettingsSchema::SliderLayout);
    // As a profile list written before collected documents carried one.
    Element* root = schema.getProfile().getDocument()->getRoot();
    // Takes the version attribute out by hand. The list holds plain pointers, so the attribute is
    // deleted first and its slot erased after. Erasing invalidates the iterator, and the break
    // must follow before the loop can step on.
    for (auto it = root->attributes.begin(); it != root->attributes.end(); ++it) {
        if ((*it)->getName() == "releaseVersion") {
            delete *it;
            root->attributes.erase(it);
            break;
        }
    }
    // A missing attribute comes back as a null object to be tested with isNull. The guard shows
    // that the loop found its attribute; without it the test could pass on a document that still
    // has a version.
    ASSERT_TRUE(AdvXMLParser::isNull(root->getAttribute("releaseVersion")));

    LiveSettings later;
    StoredProfileSequences::applyStoredProfile(throughTheProfileList(schema), later);
    EXPECT_EQ(xmlOf(later.sliderLayout), xmlOf(live.sliderLayout));
}

TEST(StoredProfileContent, AllUserSettingsKeepBuiltInSchemesAndTheDefaultFormantNode)
{
    ColorGradientModelSchemaManager colorMaps;
    HotkeySchemaManager hotkeys;
    ToolbarSchemaManager toolbars;
    AmbitusDataSchemaManager ranges;
    // Works for each of the four collections, as they share the same members: SchemeType, schemes
    // and setCurrent, with setDefaults and the two flags on the scheme. A new kind of collection
    // must offer these to be added here.
    auto fill = [](auto& collection) {
        using Scheme = typename std::decay_t<decltype(collection)>::SchemeType;
        Scheme builtIn;
        builtIn.setDefaults();
        builtIn.isDefault = true;
        builtIn.readOnly = true;
        collection.schemes["Built-in"] = builtIn;
        Scheme mine;
        mine.setDefaults();
        mine.isDefault = false;
        mine.readOnly = false;
        collection.schemes["Mine"] = mine;
        // The user's own scheme is current, so the collection is saved in the state of a program
        // whose user has chosen something other than the built-in one.
        collection.setCurrent("Mine");
    };
    fill(colorMaps);
    fill(hotkeys);
    fill(toolbars);
    fill(ranges);

    LiveSettings live;
    // The options record and all four collections are saved and applied together, through bit
    // AllUserSettings. The collections are locals of the test and outlive both steps.
    live.userSettingsParts = {&live.options, &colorMaps, &hotkeys, &toolbars, &ranges};
    // The built-in defaults give the node its filters; the user file never
    // holds them.
    live.options.getDefaultFormantNode().filters = {{true, 700.0, 80.0}, {true, 1220.0, 90.0}};
    // Mode 3 is saved and then replaced by 1 before applying, so reading 3 at the end shows that
    // the stored options were really taken and the other checks are not passing because nothing
    // happened.
    live.options.setAnalyzerDisplayMode(3);

    const SettingsSchema schema = savedProfile(live, SettingsSchema::AllUserSettings);
    live.options.setAnalyzerDisplayMode(1);
    // Applied to the same objects and not to fresh ones: the question is whether loading wipes out
    // the built-in schemes and the node filters that are already there.
    StoredProfileSequences::applyStoredProfile(throughTheProfileList(schema), live);

    EXPECT_EQ(live.options.getAnalyzerDisplayModeBits(), 3u) << "the stored settings are applied";
    EXPECT_NE(colorMaps.find("Built-in"), nullptr) << "colour maps";
    EXPECT_NE(hotkeys.find("Built-in"), nullptr) << "keyboard shortcuts";
    EXPECT_NE(toolbars.find("Built-in"), nullptr) << "toolbars";
    EXPECT_NE(ranges.find("Built-in"), nullptr) << "vocal ranges";
    EXPECT_NE(colorMaps.find("Mine"), nullptr);
    EXPECT_NE(ranges.find("Mine"), nullptr);
    // The two filters are the ones set by hand above; loading options that do not hold them must
    // not empty the list.
    EXPECT_EQ(live.options.getDefaultFormantNode().filters.size(), 2u);
}

namespace
{
bool isTruthValue(const std::string& value)
{
    // Compares the exact lower-case words. A switch written in another way, such as "1", would
    // count as a place.
    return value == "true" || value == "false";
}

// Calls visit on every attribute below the element whose name says it names
// a place in the file system and which holds no truth value.
void forEachPlace(Element& element, const std::function<void(AdvXMLParser::Attribute&)>& visit)
{
    // Takes the element's own attributes first and then goes down into its child elements, so
    // nested parts are covered at any depth. The visitor may change values but must not add or
    // remove attributes while the loop runs over the list.
    for (AdvXMLParser::Attribute* attribute : element.attributes) {
        if (StoredProfileSequences::namesFileSystemPlace(attribute->getName())
            && !isTruthValue(attribute->getValue()))
            visit(*attribute);
    }
    for (AdvXMLParser::XMLNode* child : element.children) {
        // Children may be text or other nodes; the type check makes the cast to Element valid.
        if (child->isType(AdvXMLParser::ELEMENT_NODE))
            forEachPlace(static_cast<Element&>(*child), visit);
    }
}

// The caller owns the returned document, which is used after the local parser is gone.
std::unique_ptr<AdvXMLParser::Document> storedProfileContentParse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

// Every place attribute of the part's written element gets the prefix and
// its name as value.
std::string withPlaces(const LoadableFromXML& part, const std::string& prefix, int* count = nullptr)
{
    // Works on the written text of the part and leaves the part itself alone. Places the part does
    // not write in its present state are not found, which is why the test below gives some of them
    // a value first.
    std::unique_ptr<AdvXMLParser::Document> document = storedProfileContentParse(xmlOf(part));
    int found = 0;
    forEachPlace(*document->getRoot(), [&](AdvXMLParser::Attribute& attribute) {
        // With the prefix "/outside/" an attribute defaultRecordingFolder becomes
        // "/outside/defaultRecordingFolder". Each name gives its own value, so two places that
        // were swapped would show up too.
        AdvXMLParser::setNodeText(&attribute, prefix + attribute.getName());
        ++found;
    });
    if (count)
        *count = found;
    std::string text;
    AdvXMLParser::WriteContext context(text, nullptr, 0);
    document->write(context);
    return text;
}

struct PlacePart
{
    const char* name;
    // Picks the part from the given live settings, or a fixed object for parts that LiveSettings
    // does not have.
    std::function<LoadableFromXML*(LiveSettings&)> part;
};
} // namespace

// Every settings part that names folders or files, walked attribute by
// attribute: neither a stored profile nor an imported file sets any of them.
TEST(StoredProfileContent, NoFolderOrFilePathComesFromTheContent)
{
    // Static locals can be named in lambdas that capture nothing, which the table below relies on.
    // They also keep their state from one use to the next.
    static Options::ExportDataOptions dataExport;
    static Options::ImageExportOptions imageExport;
    static DeviceOptionsManager deviceOptions;
    // Written only when it is not the system's temporary folder.
    deviceOptions.recordingTempFolder = "/live/recordings";
    // A captured image keeps a settings snapshot; its places are places too.
    ASSERT_TRUE(imageExport.currentImageData.profile.loadFromString(
        "<Sonvela releaseVersion=\"7\"><Options defaultRecordingFolder=\"/live/snapshot\"/></Sonvela>"));
    const PlacePart parts[] = {
        {"options", [](LiveSettings& l) -> LoadableFromXML* { return &l.options; }},
        {"data export", [](LiveSettings&) -> LoadableFromXML* { return &dataExport; }},
        {"image export", [](LiveSettings&) -> LoadableFromXML* { return &imageExport; }},
        {"devices", [](LiveSettings&) -> LoadableFromXML* { return &deviceOptions; }},
        {"slider data", [](LiveSettings& l) -> LoadableFromXML* { return &l.sliders; }},
        {"slider settings", [](LiveSettings& l) -> LoadableFromXML* { return &l.sliderSettings; }},
    };
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    for (const PlacePart& entry : parts) {
        SCOPED_TRACE(entry.name);
        LiveSettings live;
        // The reference points into live or at one of the statics, so it holds for the whole
        // round.
        LoadableFromXML& part = *entry.part(live);
        live.userSettingsParts = {&part};

        int places = 0;
        const std::string liveText = withPlaces(part, "/live/", &places);
        // A part without any place would pass the comparisons below without testing anything.
        ASSERT_GT(places, 0) << "the part names no place: " << liveText;
        // Loading a part directly, outside the profile sequences, gives it the known live places.
        ASSERT_TRUE(part.loadFromString(liveText.c_str())) << liveText;
        // Written anew from the part after loading, so the later comparisons are with what the
        // part really holds and not with the text it was given.
        const std::string before = xmlOf(part);
        // Differs from the live state in its places alone. If applying it leaves the part's text
        // as it was, no place was taken over.
        const std::string outside = withPlaces(part, "/outside/");

        // A stored profile holding all user settings with other places.
        SettingsSchema schema;
        schema.included = storedProfileContentBit(SettingsSchema::AllUserSettings);
        // The search cuts off whatever the written document has before the part's own element, so
        // that the element can be placed inside the profile's root.
        ASSERT_TRUE(schema.profile.loadFromString(("<Sonvela releaseVersion=\"7\">" +
                                                   outside.substr(outside.find("<" + part.getRootElementName())) +
                                                   "</Sonvela>")
                                                      .c_str()));
        StoredProfileSequences::applyStoredProfile(schema, live);
        EXPECT_EQ(xmlOf(part), before) << "applied from a stored profile";

        // The same content imported from a file, then applied.
        schema.copyHeaderToProfile(entry.name);
        const std::string path = dir.filePath(QString::fromUtf8(entry.name) + ".svpr").toStdString();
        // The header was copied into the profile just before, so the file carries it along with
        // the content when the import reads it.
        schema.profile.saveToFile(path.c_str());
        SettingsSchemaManager collection;
        const ProfileImportOutcome outcome = importProfileIntoCollection(path, collection, "Imported");
        ASSERT_EQ(outcome.status, ProfileImportOutcome::Added) << outcome.reason.english();
        // The import is expected to make the new entry current, and the next line uses that entry.
        ASSERT_NE(collection.current, nullptr);
        // The import may not be the step that drops the places; the check covers both steps
        // together, as a user would run them.
        StoredProfileSequences::applyStoredProfile(*collection.current, live);
        EXPECT_EQ(xmlOf(part), before) << "applied from an imported file";
    }
}

// Switches whose names end like a place ("useRecordingFolder",
// "loopEntireFile") are settings like any other.
TEST(StoredProfileContent, SwitchesNamedLikePlacesAreApplied)
{
    LiveSettings live;
    live.userSettingsParts = {&live.options};
    // False is stored and true is live when the profile is applied, so false at the end can come
    // only from the profile. The name ends in "File", which a test by name alone would take for a
    // place.
    live.options.loopEntireFile = false;
    const SettingsSchema schema = savedProfile(live, SettingsSchema::AllUserSettings);
    live.options.loopEntireFile = true;
    StoredProfileSequences::applyStoredProfile(schema, live);
    EXPECT_FALSE(live.options.loopEntireFile);
}

// Profile proxies: the time zoom against a fake active view, the window
// layout's display mode and marker kinds, the auxiliary windows through the
// host, the slider proxies on the current slider data, and the font-and-
// colour and toolbar scheme proxies with their imported schemes and the
// live tables.
#include "commands/CommandIds.h"
#include "settings/AuxWindowLayout.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "engine/ProfileProxies.h"
#include "engine/ProfileProxyHost.h"
#include "settings/SearchHistoryData.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
using AdvXMLParser::Element;

// The caller owns the document. The tests call getRoot() on the returned temporary, so the tree
// lives just until the end of that statement and no element may be kept from it.
std::unique_ptr<AdvXMLParser::Document> profileProxiesParse(const std::string& text)
{
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.c_str(), static_cast<int>(text.size())));
}

std::string write(const LoadableFromXML& part)
{
    std::string text;
    part.saveToString(text);
    return text;
}

// Stands in for the application: getters hand out plain fields that a test sets beforehand, and
// the setters count their calls and keep the last values. View and main window start as absent, so
// a test has to switch on what it needs.
class FakeHost : public ProfileProxyHost
{
public:
    // Hands out the member itself, so what a proxy changes can be read straight from the host, and
    // a change made by the test shows up in the next write.
    SliderData* currentSliderData() override { return &sliders; }
    bool hasActiveView() const override { return viewActive; }
    double activeViewTimeSpan() const override { return span; }
    double activeViewSecondsPerFrame() const override { return secondsPerFrame; }
    int activeViewCursorFrame() const override { return cursor; }
    // Rounds down to a multiple of 16, as if the view drew 16 frames per column: 250 - 250 % 16 =
    // 250 - 10 = 240.
    int activeViewFrameWidthFor(int frames) const override { return frames - frames % 16; }
    void setActiveViewVisibleFrames(int start, int end) override
    {
        ++rangesSet;
        lastStart = start;
        lastEnd = end;
    }
    void updateAllViews() override { ++updates; }
    bool hasMainApplication() const override { return mainWindow; }
    void fillAuxWindowLayout(Options::AuxWindowLayout& layout) override
    {
        // One visible window with a known name is enough to tell from the written text whether
        // this method was called.
        layout.getOrCreate("Piano").first->isVisible = true;
    }
    void applyAuxWindowLayout(const Options::AuxWindowLayout& layout) override
    {
        ++layoutsApplied;
        appliedWindows = layout.windows.size();
    }

    SliderData sliders;
    bool viewActive = false;
    double span = 4.0;
    double secondsPerFrame = 0.01;
    int cursor = 1000;
    int rangesSet = 0;
    int lastStart = 0;
    int lastEnd = 0;
    int updates = 0;
    bool mainWindow = false;
    int layoutsApplied = 0;
    std::size_t appliedWindows = 0;
};
} // namespace

TEST(ProfileProxiesTest, TimeZoomChangesTheViewOnlyForAPositiveSpanWithAnActiveView)
{
    struct Case
    {
        const char* xml;
        bool viewActive;
        bool changes;
    };
    // Each row gives the XML, whether a view is active, and whether the range should change. The
    // row with 1e300 seconds would mean 1e302 frames at 0.01 seconds each, far beyond an int, and
    // must leave the view alone. The last two rows with 2.5 differ in the active view from one
    // another, so that condition is tested by itself.
    const Case cases[] = {
        {"<TimeZoom desiredTimeRange=\"0\"/>", true, false},
        {"<TimeZoom desiredTimeRange=\"-3\"/>", true, false},
        {"<TimeZoom/>", true, false},
        {"<TimeZoom desiredTimeRange=\"2.5\"/>", false, false},
        {"<TimeZoom desiredTimeRange=\"1e300\"/>", true, false},
        {"<TimeZoom desiredTimeRange=\"2.5\"/>", true, true},
    };
    for (const Case& c : cases) {
        // A new host for each case starts the counters at zero, so the expected counts hold for
        // one read.
        FakeHost host;
        host.viewActive = c.viewActive;
        ProfileProxies::TimeZoom zoom(&host);
        zoom.readFromXML(*profileProxiesParse(c.xml)->getRoot());
        EXPECT_EQ(host.rangesSet, c.changes ? 1 : 0) << c.xml;
        EXPECT_EQ(host.updates, 1) << "the views are brought up to date in every case: " << c.xml;
        if (c.changes) {
            // 250 frames, of which the columns show 240, centred on frame 1000.
            EXPECT_EQ(host.lastStart, 880);
            // Half of the 240 frames lies on each side of the cursor: 1000 - 120 = 880 and 1000 +
            // 120 = 1120.
            EXPECT_EQ(host.lastEnd, 1120);
        }
    }
}

TEST(ProfileProxiesTest, TimeZoomWritesTheViewSpanOrOneSecond)
{
    FakeHost host;
    ProfileProxies::TimeZoom zoom(&host);
    EXPECT_EQ(zoom.getRootElementName(), "TimeZoom");
    // The host reports a span of 4.0 here, but without an active view that value must not be used.
    EXPECT_NE(write(zoom).find("desiredTimeRange=\"1.0\""), std::string::npos) << write(zoom);
    EXPECT_EQ(zoom.getValueSummary(), "1.0s");
    host.viewActive = true;
    host.span = 2.46;
    // The summary is rounded to one decimal, 2.46 to 2.5, while the XML keeps the exact span so
    // that reading it back loses nothing.
    EXPECT_EQ(zoom.getValueSummary(), "2.5s");
    EXPECT_NE(write(zoom).find("desiredTimeRange=\"2.46\""), std::string::npos) << write(zoom);
}

TEST(ProfileProxiesTest, InnerWindowLayoutDisplayModeAndMarkerKinds)
{
    Options::VarnikGraphOptions options;
    ProfileProxies::InnerWindowLayout proxy(&options);
    // Sets a known mode first, so that the rejected value below can be seen to leave it in place.
    options.setAnalyzerDisplayMode(Options::VarnikGraphOptions::spectrumPane);

    proxy.readFromXML(*profileProxiesParse("<InnerWindowLayout analyzerDisplayMode=\"5\"/>")->getRoot());
    EXPECT_EQ(options.getAnalyzerDisplayModeBits(), Options::VarnikGraphOptions::spectrumPane)
        << "out of range keeps the mode";
    proxy.readFromXML(*profileProxiesParse("<InnerWindowLayout analyzerDisplayMode=\"0\"/>")->getRoot());
    EXPECT_EQ(options.getAnalyzerDisplayModeBits(), 2u) << "a mode without panes becomes 2";

    // A value set directly on the options, to tell a missing attribute from one that resets the
    // kinds.
    options.getSearchHistory().types = 5;
    proxy.readFromXML(*profileProxiesParse("<InnerWindowLayout/>")->getRoot());
    EXPECT_EQ(options.getSearchHistory().types, 5u) << "missing kinds are kept";
    proxy.readFromXML(*profileProxiesParse("<InnerWindowLayout visibleMarkerTypes=\"2\"/>")->getRoot());
    EXPECT_EQ(options.getSearchHistory().types, 2u);

    // These changes bypass the proxy. They still appear in its output, because it works on the
    // options it was given and not on a copy.
    options.setAnalyzerDisplayMode(3);
    options.getWindowLayout().tilingMode = 1;
    const std::string text = write(proxy);
    EXPECT_NE(text.find("analyzerDisplayMode=\"3\""), std::string::npos) << text;
    EXPECT_NE(text.find("visibleMarkerTypes=\"2\""), std::string::npos) << text;
    EXPECT_NE(text.find("<Layout"), std::string::npos) << text;

    // Reading the text into fresh options shows that it carries the mode, the marker kinds and the
    // tiling mode without help from the first object.
    Options::VarnikGraphOptions other;
    ProfileProxies::InnerWindowLayout otherProxy(&other);
    otherProxy.readFromXML(*profileProxiesParse(text)->getRoot());
    EXPECT_EQ(other.getAnalyzerDisplayModeBits(), 3u);
    EXPECT_EQ(other.getWindowLayout().tilingMode, 1);
    EXPECT_EQ(other.getSearchHistory().types, 2u);
}

TEST(ProfileProxiesTest, AuxWindowLayoutGoesThroughTheMainWindowOnly)
{
    FakeHost host;
    ProfileProxies::AuxWindowLayoutProxy proxy(&host);
    // The fake host would add "Piano" if asked, so the missing name shows that the layout was not
    // requested.
    EXPECT_EQ(write(proxy).find("Piano"), std::string::npos) << "nothing without a main window";
    proxy.readFromXML(*profileProxiesParse("<AuxWindowLayout/>")->getRoot());
    EXPECT_EQ(host.layoutsApplied, 0);

    host.mainWindow = true;
    const std::string text = write(proxy);
    EXPECT_NE(text.find("Piano"), std::string::npos) << text;
    // The same proxy now applies the layout, so the main window is looked up at each use and not
    // remembered from construction. The count reaches 1 because the earlier read applied nothing.
    proxy.readFromXML(*profileProxiesParse(text)->getRoot());
    EXPECT_EQ(host.layoutsApplied, 1);
    EXPECT_EQ(host.appliedWindows, 1u);
}

TEST(ProfileProxiesTest, SliderSettingsSwitchModeAndCarryNoLayout)
{
    FakeHost host;
    ProfileProxies::SliderSettings settings(&host);
    settings.readFromXML(*profileProxiesParse("<SliderSettings temporal=\"true\" showFrequency=\"false\"/>")->getRoot());
    EXPECT_TRUE(host.sliders.temporal);
    EXPECT_FALSE(host.sliders.showFrequency);
    // The flag was switched on just before, so a read that ignored missing attributes would leave
    // it true.
    settings.readFromXML(*profileProxiesParse("<SliderSettings/>")->getRoot());
    EXPECT_FALSE(host.sliders.temporal) << "no temporal flag means fixed sliders";

    // The name belongs to the layout, which has its own proxy. Setting it here lets the checks
    // below show that the settings do not carry it along.
    host.sliders.name = "layout name";
    const std::string text = write(settings);
    EXPECT_NE(text.find("showFrequency=\"false\""), std::string::npos) << text;
    EXPECT_NE(text.find("temporal=\"false\""), std::string::npos) << text;
    EXPECT_EQ(text.find("layout name"), std::string::npos) << text;
    EXPECT_EQ(text.find("<Sliders"), std::string::npos) << text;
}

TEST(ProfileProxiesTest, SliderAndRulerLayoutsWriteOnlyTheirOwnPart)
{
    FakeHost host;
    // Both proxies work on the same slider data. The name marks the slider part and "FileFormat"
    // the ruler part, and each output is checked for its own mark and for the absence of the
    // other.
    host.sliders.name = "layout name";
    ProfileProxies::SliderLayout sliders(&host);
    ProfileProxies::RulerLayout rulers(&host);
    EXPECT_NE(write(sliders).find("layout name"), std::string::npos);
    EXPECT_EQ(write(sliders).find("FileFormat"), std::string::npos);
    EXPECT_EQ(write(rulers).find("layout name"), std::string::npos);
    EXPECT_NE(write(rulers).find("FileFormat"), std::string::npos);

    // A second host with untouched slider data, so the name can have come from the text alone.
    FakeHost other;
    ProfileProxies::SliderLayout otherSliders(&other);
    otherSliders.readFromXML(*profileProxiesParse(write(sliders))->getRoot());
    EXPECT_EQ(other.sliders.name, "layout name");
}

TEST(ProfileProxiesTest, FontAndColorImportIsStoredAsImportedProfileAndLaidOntoTheLiveTables)
{
    Options::VarnikGraphOptions options;
    FontAndColorSchemaManager manager;
    FontAndColorSchema standard;
    // This flag makes the proxy write the name without the contents of the scheme.
    standard.isDefault = true;
    manager.schemes["Standard"] = standard;
    manager.setCurrent("Standard");
    ProfileProxies::FontAndColorSchemeProxy proxy(&manager, &options);

    EXPECT_EQ(proxy.getValueSummary(), "Standard");
    const std::string onlyName = write(proxy);
    EXPECT_NE(onlyName.find("current=\"Standard\""), std::string::npos);
    EXPECT_EQ(onlyName.find("<FontAndColorSchema"), std::string::npos) << "a built-in scheme is named only";

    FontAndColorSchema mine;
    // A colour and a font size that are easy to recognise, followed through the XML into the live
    // tables further down.
    mine.colorTable.setColor(1, 0x123456);
    mine.fontTable.fonts[1].size = 31;
    std::string name = "Mine";
    // The proxy writes the current scheme, so "Mine" has to be current after this call for its
    // contents to be embedded in the text.
    manager.addScheme(name, mine, true);
    const std::string embedded = write(proxy);
    EXPECT_NE(embedded.find("<FontAndColorSchema"), std::string::npos) << embedded;

    FontAndColorSchema locked;
    // Occupies the name used for imports with a scheme that must not be overwritten, which forces
    // the import to take the number 1.
    locked.readOnly = true;
    manager.schemes["Imported Profile"] = locked;
    // Goes back to the built-in scheme, so that the change of the current scheme below is the work
    // of the import.
    manager.setCurrent("Standard");
    proxy.readFromXML(*profileProxiesParse(embedded)->getRoot());
    EXPECT_EQ(manager.currentName, "Imported Profile1") << "the read-only scheme of that name stays";
    ASSERT_NE(manager.current, nullptr);
    EXPECT_FALSE(manager.current->isDefault);
    // The mask drops everything above the lower 24 bits, so the comparison covers the colour value
    // alone.
    EXPECT_EQ(ColorTable::getColor(1) & 0xFFFFFF, 0x123456);
    EXPECT_EQ(FontTable::getFont(1).size, 31);

    // An element without an embedded scheme selects a stored one by its name.
    proxy.readFromXML(*profileProxiesParse("<FontAndColorTable current=\"Standard\"/>")->getRoot());
    EXPECT_EQ(manager.currentName, "Standard");
}

TEST(ProfileProxiesTest, ToolbarImportReplacesTheLiveRows)
{
    ToolbarSchemaManager manager;
    ToolbarSchema standard;
    standard.setDefaults();
    standard.isDefault = true;
    manager.schemes["Standard"] = standard;
    manager.setCurrent("Standard");
    ProfileProxies::ToolbarSchemeProxy proxy(&manager);
    EXPECT_EQ(proxy.getRootElementName(), "ToolbarSchemaTable");

    // No scheme is embedded here, yet the live table must match: selecting a stored scheme also
    // lays its rows onto the live table.
    proxy.readFromXML(*profileProxiesParse("<ToolbarSchemaTable current=\"Standard\"/>")->getRoot());
    EXPECT_EQ(ToolbarTable::instance().rows, standard.table.rows);

    proxy.readFromXML(*profileProxiesParse("<ToolbarSchemaTable current=\"x\"><ToolbarSchema isDefault=\"true\"><Toolbars>"
                             "<Toolbar><Row1><Tool id=\"ID_EDIT_UNDO\"/></Row1><Row2/></Toolbar></Toolbars>"
                             "</ToolbarSchema></ToolbarSchemaTable>")
                          ->getRoot());
    // The name "x" from the file is not used. The import name is still free in this manager, so it
    // gets no number, unlike in the font and colour test.
    EXPECT_EQ(manager.currentName, "Imported Profile");
    // The empty Row2 counts as a row, hence 2. ASSERT stops the test here if rows are missing,
    // before the next line indexes into them.
    ASSERT_EQ(ToolbarTable::instance().rows.size(), 2u);
    EXPECT_EQ(ToolbarTable::instance().rows[0][0].id, ID_EDIT_UNDO);
    EXPECT_FALSE(manager.current->isDefault) << "a profile cannot make a built-in scheme";

    // The imported scheme is current and not built in, so its rows are written out and not just
    // its name.
    const std::string text = write(proxy);
    EXPECT_NE(text.find("ID_EDIT_UNDO"), std::string::npos) << "the rows travel with the profile: " << text;
}

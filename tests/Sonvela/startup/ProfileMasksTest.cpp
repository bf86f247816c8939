// Stored profiles over the running application: which live part stands for
// each content bit, and what saving and applying a mask moves.
#include "StartupTestEnvironment.h"

#include "profiles/ApplicationProfileServices.h"
#include "startup/CVarnikGraphApp.h"

#include "analysis/LinLogConverter.h"
#include "engine/AppEngine.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/SettingsSchema.h"
#include "settings/SettingsSchemaSchemes.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "sliders/SliderData.h"

#include <gtest/gtest.h>

namespace
{
// Checks that a stored profile carries exactly the live settings its bit mask names. The tests
// build a SettingsSchema with a mask, let the application fill it from the live parts, change the
// live values and apply it again, then read the result from the engine. Application, engine and
// axis are singletons shared by the whole program, so a range or layout set in one test is still
// there in the next. Tests therefore set or load the state they depend on first.
CVarnikGraphApp& profileMasksApp()
{
    return *CVarnikGraphApp::instance();
}

AppEngine& engine()
{
    return *AppEngine::instance();
}

LinLogConverter& axis()
{
    return engine().getFrequencyAxisSettings();
}

// The document is written into a local string and returned, so the tests can search for element
// names instead of parsing it.
std::string storedText(const SettingsSchema& schema)
{
    std::string text;
    schema.saveToString(text);
    return text;
}

// The mask holds one bit per content number: 1 << n selects content n, and several are joined with
// |. Nothing is stored yet; saveSettingsToProfile fills the schema.
SettingsSchema schemaWithMask(std::int64_t mask)
{
    SettingsSchema schema;
    schema.included = mask;
    return schema;
}

TEST(ProfileMasksTest, EachContentBitHasItsLivePartOrNone)
{
    ApplicationProfileServices& services = profileMasksApp().profileServices();
    Options::VarnikGraphOptions& options = engine().getOptions();
    const struct
    {
        int bit;
        std::string element; // empty: no part
    } bits[] = {
        {0, axis().getRootElementName()},
        {1, "TimeZoom"},
        {2, options.getAnalyzerDisplayType().getRootElementName()},
        {3, "InnerWindowLayout"},
        {4, colorMapSchemes.getRootElementName()},
        {5, toolbarSchemes.getRootElementName()},
        {6, ""},
        {7, fontAndColorSchemes.getRootElementName()},
        {8, ""},
        {9, "SliderSettings"},
        {10, "SliderLayout"},
        {11, "RulerLayout"},
        {12, options.getAnalyzerData().getRootElementName()},
        {13, ""},
        {14, ""},
        {15, "AuxWindowLayout"},
    };
    // The lookup must give null for a bit without a part, and the root element name identifies the
    // part otherwise. The null test comes before the name is read, so a missing part fails the
    // check instead of crashing.
    for (const auto& entry : bits) {
        LoadableFromXML* part = services.partForContentBit(entry.bit);
        if (entry.element.empty())
            EXPECT_EQ(part, nullptr) << "bit " << entry.bit;
        else
            EXPECT_TRUE(part && part->getRootElementName() == entry.element) << "bit " << entry.bit;
    }
    // The live parts themselves, not copies.
    EXPECT_EQ(services.partForContentBit(0), &axis());
    EXPECT_EQ(services.partForContentBit(12), &options.getAnalyzerData());
}

TEST(ProfileMasksTest, AllUserSettingsAreTheTwentyPartsOfTheUserFile)
{
    const std::vector<LoadableFromXML*> parts = profileMasksApp().profileServices().allUserSettingsParts();
    EXPECT_EQ(parts.size(), 20u);
    EXPECT_EQ(profileMasksApp().settingsParts(0).size(), 25u);
    for (LoadableFromXML* part : parts) {
        // The cast brings both sides to the base class pointer the list holds, so the comparison
        // is one of object identity.
        EXPECT_NE(part, static_cast<LoadableFromXML*>(&engine().getSliderData()));
        EXPECT_NE(part, static_cast<LoadableFromXML*>(&settingsProfiles));
    }

    SettingsSchema everything = schemaWithMask(1 << SettingsSchema::AllUserSettings);
    profileMasksApp().saveSettingsToProfile(everything);
    // The searches below look for the opening of an element. The space in "<SliderData " matters:
    // without it the search would also hit longer names such as SliderDataCache.
    const std::string text = storedText(everything);
    EXPECT_NE(text.find("<" + axis().getRootElementName()), std::string::npos);
    EXPECT_NE(text.find("<DefaultToneGeneratorOptions"), std::string::npos);
    // Neither the slider data of a file nor the profile list itself.
    EXPECT_EQ(text.find("<SliderData "), std::string::npos);
    EXPECT_EQ(text.find("<SettingsSchemaTable"), std::string::npos);
}

TEST(ProfileMasksTest, SavingAndApplyingMoveOnlyTheMaskedParts)
{
    axis().setRange(false, 20.0, 2000.0);
    SettingsSchema scale = schemaWithMask(1 << SettingsSchema::FrequencyScale);
    profileMasksApp().saveSettingsToProfile(scale);
    // A copy is needed, because later saves may write a new tag into the same schema. Saving again
    // with the axis unchanged must keep the tag.
    const std::string firstTag = scale.tag;
    EXPECT_FALSE(firstTag.empty());
    profileMasksApp().saveSettingsToProfile(scale);
    EXPECT_EQ(scale.tag, firstTag);

    // The live maximum is now 3000 while the scale profile still holds 2000. A profile whose mask
    // lacks FrequencyScale is saved and applied, and 3000 must survive both.
    axis().setRange(false, 20.0, 3000.0);
    SettingsSchema keysOnly = schemaWithMask((1 << SettingsSchema::KeyboardShortcuts) |
                                             (1 << SettingsSchema::FundamentalRanges) |
                                             (1 << SettingsSchema::AnalysisView));
    profileMasksApp().saveSettingsToProfile(keysOnly);
    profileMasksApp().applyProfile(keysOnly);
    EXPECT_DOUBLE_EQ(axis().getRequiredMax(), 3000.0);

    // Now the mask does name the scale, so the stored 2000 replaces the live 3000.
    profileMasksApp().applyProfile(scale);
    EXPECT_DOUBLE_EQ(axis().getRequiredMax(), 2000.0);

    // With 2500 the content differs from the stored 2000, and the save must give the profile
    // another tag.
    axis().setRange(false, 20.0, 2500.0);
    profileMasksApp().saveSettingsToProfile(scale);
    EXPECT_NE(scale.tag, firstTag);
}

TEST(ProfileMasksTest, TheWelcomeLayoutsSwitchTheFrequencyScaleAndOrientation)
{
    profileMasksApp().loadSettingsFiles();
    const SettingsSchema* logLayout = settingsProfiles.find("Quennel Log Layout");
    const SettingsSchema* linLayout = settingsProfiles.find("Quennel Lin Layout");
    ASSERT_TRUE(logLayout && linLayout);
    Options::WindowLayout& layout = engine().getOptions().getWindowLayout();

    // The linear layout goes first and the logarithmic one second. All three values must flip
    // between them, so the second group cannot pass on what the first left behind.
    profileMasksApp().applyProfile(*linLayout);
    EXPECT_EQ(axis().getScaleMode(), 0);
    EXPECT_FALSE(layout.spectrumFrequencyVertical);
    EXPECT_FALSE(engine().getOptions().getAnalyzerDisplayType().isPitchShown());

    profileMasksApp().applyProfile(*logLayout);
    EXPECT_EQ(axis().getScaleMode(), 1);
    EXPECT_TRUE(layout.spectrumFrequencyVertical);
    EXPECT_TRUE(engine().getOptions().getAnalyzerDisplayType().isPitchShown());
}

} // namespace

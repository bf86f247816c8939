// The engine's slider data cache is a part of the user settings: the
// application registers the engine's own cache, so what the cache holds is
// written into the user settings document and read back from it.
#include "StartupTestEnvironment.h"

#include "startup/CVarnikGraphApp.h"

#include "engine/AppEngine.h"
#include "settings/Profile.h"
#include "sliders/SliderData.h"
#include "sliders/SliderDataCache.h"

#include <gtest/gtest.h>

TEST(SliderDataCacheSettingsTest, TheUserSettingsCarryTheEnginesCache)
{
    CVarnikGraphApp& app = *CVarnikGraphApp::instance();
    SliderDataCache& cache = AppEngine::instance()->getSliderDataCache();
    Profile settings;
    app.registerSettingsParts(settings, 0);
    const auto entry = settings.getParts().find(cache.getRootElementName());
    ASSERT_NE(entry, settings.getParts().end());
    EXPECT_EQ(entry->second.part, &cache) << "the engine's own cache, not a copy";

    SliderData layout;
    layout.setNumSliders(5, true);
    cache.store("song.wav", layout);
    settings.collectParts(true, true);
    std::string text;
    settings.saveDocumentToString(text, true);
    EXPECT_NE(text.find("<SliderDataCache"), std::string::npos);
    EXPECT_NE(text.find("name=\"song.wav\""), std::string::npos);
}

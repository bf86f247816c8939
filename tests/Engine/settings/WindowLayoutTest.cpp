// The window layout part and its pane-visibility bits: defaults and their
// exact XML text, the round trip, the read rules (fractions, tiling mode,
// staff sizes, no reset before reading), the setters, resetLayout, and the
// wave-view flag.
#include "settings/WindowLayout.h"

#include "settings/SettingsGlobals.h"
#include "settings/WindowVisibility.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <string>

using Options::WindowLayout;
using Options::WindowVisibility;

namespace
{
// The comparison is by exact text, so attribute order and number formatting count as well as
// values. The comma-locale test at the end uses the same string.
const std::string defaultText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<WindowLayout maxStaffWidth=\"100\" staveDistance=\"3\" waveViewHeight2=\"0.25\" timeRulerHeight2=\"0.2\""
    " secondarySpectrumWidth=\"0.6180339887\" videoViewWidth=\"0.6180339887\" videoViewHeight=\"0.4\""
    " windowVisibility=\"135660879\" useVerticalScaleText=\"false\" hideScaleLabels=\"false\""
    " hideTiledFrequencyScale=\"false\" timeRulerOnTop=\"false\" horzSpectrumSideBySide=\"false\""
    " spectrogramFrequencyVertical=\"true\" spectrumFrequencyVertical=\"true\" markerListHeight=\"0.6\""
    " cqHistoryHeight=\"0.18\" fullScreen=\"false\" mainMenu=\"true\" markerScopeInfo=\"false\""
    " symmetricWaveform=\"false\" waveformUseDB=\"true\" tilingMode=\"0\" useFixedTwoPaneLayout=\"true\""
    " splitPaneIndex=\"0\" activePaneIndex=\"0\" firstPaneActiveIndex=\"0\" secondPaneActiveIndex=\"0\"/>";

std::string written(const WindowLayout& layout)
{
    std::string text;
    layout.saveToString(text);
    return text;
}

// ASSERT_TRUE needs a function returning void, and a failure leaves only this helper; the calling
// test runs on. The attributes are pasted in as raw XML, and an empty string gives an element with
// none.
void load(WindowLayout& layout, const std::string& attributes)
{
    const std::string text = "<WindowLayout " + attributes + "/>";
    ASSERT_TRUE(layout.loadFromString(text.c_str())) << text;
}

// Each value differs from its default and is one that reading accepts, so a field lost on the way
// changes the text. The four pane indexes differ from each other, so two swapped on reading would
// show. Give a new field a non-default value here too.
WindowLayout windowLayoutCustomised()
{
    WindowLayout layout;
    layout.maxStaffWidth = 240;
    layout.staveDistance = 7;
    layout.waveViewHeight2 = 0.3;
    layout.timeRulerHeight2 = 0.15;
    layout.secondarySpectrumWidth = 0.45;
    layout.videoViewWidth = 0.5;
    layout.videoViewHeight = 0.35;
    layout.markerListHeight = 0.7;
    layout.cqHistoryHeight = 0.22;
    layout.useVerticalScaleText = true;
    layout.hideScaleLabels = true;
    layout.hideTiledFrequencyScale = true;
    layout.timeRulerOnTop = true;
    layout.horzSpectrumSideBySide = true;
    layout.spectrogramFrequencyVertical = false;
    layout.spectrumFrequencyVertical = false;
    layout.fullScreen = true;
    layout.mainMenu = false;
    layout.markerScopeInfo = true;
    layout.waveformUseDB = false;
    layout.symmetricWaveform = true;
    layout.tilingMode = 2;
    layout.useFixedTwoPaneLayout = false;
    layout.splitPaneIndex = 1;
    layout.activePaneIndex = 2;
    layout.firstPaneActiveIndex = 3;
    layout.secondPaneActiveIndex = 4;
    layout.windowVisibility.setBits(0x80000001u); // the sign bit survives
    return layout;
}
} // namespace

TEST(WindowLayoutTest, DefaultsWriteTheExactText)
{
    const WindowLayout layout;
    EXPECT_EQ(layout.getRootElementName(), "WindowLayout");
    EXPECT_EQ(written(layout), defaultText);
    EXPECT_TRUE(layout.canSave());
    EXPECT_EQ(layout.getValueSummary(), "");
    // The same mask as 135660879 in the text: 0x08000000 is bit 27, 0x160000 bits 20, 18 and 17,
    // 0x500 bits 10 and 8, 0x4F bits 6 and 3 to 0.
    EXPECT_EQ(layout.windowVisibility.bits(), 0x0816054Fu);
    for (int bit : {0, 1, 2, 3, 6, 8, 10, 17, 18, 20, 27})
        EXPECT_TRUE(layout.windowVisibility.isSet(bit)) << bit;
}

TEST(WindowLayoutTest, EveryFieldSurvivesTheRoundTrip)
{
    const WindowLayout original = windowLayoutCustomised();
    const std::string text = written(original);
    WindowLayout copy;
    ASSERT_TRUE(copy.loadFromString(text.c_str()));
    // Comparing texts checks all written fields at once; which attributes are written is fixed by
    // the exact default text above.
    EXPECT_EQ(written(copy), text);
    EXPECT_EQ(copy.windowVisibility.bits(), 0x80000001u);
}

// A video height or a width of zero or less is replaced by a fixed value, a pane height is clamped
// to 0..1, and nan or an empty value leaves a fresh layout at its default.
TEST(WindowLayoutTest, ValuesFromAFileAreKeptInRange)
{
    struct Case
    {
        const char* attributes;
        double WindowLayout::*field;
        double expected;
        const char* fault;
    };
    // The replacements 0.5 and 0.618 differ from the defaults 0.4 and 0.6180339887, so a replaced
    // value can be told from one left alone.
    const Case cases[] = {
        {"videoViewHeight=\"0\"", &WindowLayout::videoViewHeight, 0.5, "zero video height"},
        {"videoViewHeight=\"-2\"", &WindowLayout::videoViewHeight, 0.5, "negative video height"},
        {"secondarySpectrumWidth=\"-1\"", &WindowLayout::secondarySpectrumWidth, 0.618, "negative width"},
        {"videoViewWidth=\"0\"", &WindowLayout::videoViewWidth, 0.618, "zero video width"},
        {"videoViewWidth=\"0.7\"", &WindowLayout::videoViewWidth, 0.7, "a sound width changed"},
        {"waveViewHeight2=\"5\"", &WindowLayout::waveViewHeight2, 1.0, "a pane beyond the window"},
        {"markerListHeight=\"-0.5\"", &WindowLayout::markerListHeight, 0.0, "a negative pane"},
        {"timeRulerHeight2=\"nan\"", &WindowLayout::timeRulerHeight2, 0.2, "not-a-number taken"},
        {"cqHistoryHeight=\"\"", &WindowLayout::cqHistoryHeight, 0.18, "an empty value taken"},
    };
    for (const Case& c : cases) {
        // Each row needs a fresh layout: reading does not reset, so values from the row before
        // would stay.
        WindowLayout layout;
        load(layout, c.attributes);
        EXPECT_DOUBLE_EQ(layout.*(c.field), c.expected) << c.attributes << ": " << c.fault;
    }

    WindowLayout layout;
    load(layout, "maxStaffWidth=\"100000\" staveDistance=\"0\"");
    EXPECT_EQ(layout.maxStaffWidth, 800);
    EXPECT_EQ(layout.staveDistance, 1);
}

TEST(WindowLayoutTest, TilingModeFallsBackToZeroExceptForAMissingOneInTheUserFile)
{
    WindowLayout layout;
    // Set to 2 before the load because 0 is also the default, and a fallback to 0 could not be
    // told from no change.
    layout.tilingMode = 2;
    load(layout, "tilingMode=\"3\"");
    EXPECT_EQ(layout.tilingMode, 0);

    layout.tilingMode = 2;
    load(layout, "");
    EXPECT_EQ(layout.tilingMode, 0);

    layout.tilingMode = 2;
    {
        // The scope holds for as long as this object lives, so the load has to sit inside the
        // braces. Only then does a missing mode keep the 2.
        LoadingUserSettingsScope userFile;
        load(layout, "");
    }
    EXPECT_EQ(layout.tilingMode, 2);

    load(layout, "tilingMode=\"1\"");
    EXPECT_EQ(layout.tilingMode, 1);
}

TEST(WindowLayoutTest, ReadingDoesNotResetFirst)
{
    WindowLayout layout = windowLayoutCustomised();
    const std::string before = written(layout);
    // tilingMode is given with the value it already has; left out, it would fall back to 0 and
    // change the text.
    load(layout, "tilingMode=\"2\"");
    EXPECT_EQ(written(layout), before);
    // This load omits tilingMode and so changes that as well, which is why single fields are
    // checked here. A reset would have brought the staff width back from 240 to 100.
    load(layout, "fullScreen=\"false\"");
    EXPECT_FALSE(layout.fullScreen);
    EXPECT_EQ(layout.maxStaffWidth, 240);
}

TEST(WindowLayoutTest, SettersKeepRangesAndOrientationsTogether)
{
    WindowLayout layout;
    layout.setMaxStaffWidth(1000);
    EXPECT_EQ(layout.maxStaffWidth, 800);
    layout.setMaxStaffWidth(2);
    EXPECT_EQ(layout.maxStaffWidth, 5);
    layout.setStaveDistance(0);
    EXPECT_EQ(layout.staveDistance, 1);
    layout.setStaveDistance(13);
    EXPECT_EQ(layout.staveDistance, 12);

    // The spectrum may be vertical only while the spectrogram is. From both true, clearing the
    // spectrogram clears the spectrum, and setting the spectrum sets the spectrogram. The last two
    // calls leave the partner alone. Each step starts from the state the previous one left.
    layout.setSpectrogramFrequencyVertical(false);
    EXPECT_FALSE(layout.spectrumFrequencyVertical);
    layout.setSpectrumFrequencyVertical(true);
    EXPECT_TRUE(layout.spectrogramFrequencyVertical);
    layout.setSpectrumFrequencyVertical(false);
    EXPECT_TRUE(layout.spectrogramFrequencyVertical);
    layout.setSpectrogramFrequencyVertical(true);
    EXPECT_FALSE(layout.spectrumFrequencyVertical);

    // Direct assignment to the public fields is unchecked; the values stay below the minimum until
    // clampPaneHeights raises them to 0.1.
    layout.waveViewHeight2 = 0.05;
    layout.timeRulerHeight2 = 0.0;
    layout.clampPaneHeights();
    EXPECT_DOUBLE_EQ(layout.waveViewHeight2, 0.1);
    EXPECT_DOUBLE_EQ(layout.timeRulerHeight2, 0.1);
}

TEST(WindowLayoutTest, ResetLayoutKeepsVisibilityAndTheDisplaySwitches)
{
    WindowLayout layout = windowLayoutCustomised();
    layout.resetLayout();
    // Starts from the defaults and puts back only what resetLayout keeps: the mask and seven
    // switches. Everything else in the text must be at its default again, including full screen,
    // orientations, tiling mode and pane indexes.
    WindowLayout expected;
    expected.windowVisibility.setBits(0x80000001u);
    expected.useVerticalScaleText = true;
    expected.hideScaleLabels = true;
    expected.hideTiledFrequencyScale = true;
    expected.timeRulerOnTop = true;
    expected.horzSpectrumSideBySide = true;
    expected.waveformUseDB = false;
    expected.symmetricWaveform = true;
    EXPECT_EQ(written(layout), written(expected));
}

TEST(WindowLayoutTest, VisibilityBits)
{
    WindowVisibility bits;
    EXPECT_EQ(bits.bits(), 0u) << "a value of its own starts with no bit";
    // One setter drives two bits: 0x6000 is bits 13 and 14, which are set and cleared together.
    bits.setShortTermTraces(true);
    EXPECT_EQ(bits.bits(), 0x6000u);
    bits.setShortTermTraces(false);
    EXPECT_EQ(bits.bits(), 0u);

    const struct
    {
        void (WindowVisibility::*setter)(bool);
        std::uint32_t mask;
    } named[] = {
        {&WindowVisibility::setFrequencyViewScale, 0x4},    {&WindowVisibility::setTimeRuler, 0x8},
        {&WindowVisibility::setIntensityScale, 0x20},       {&WindowVisibility::setFrequencyScale, 0x40},
        {&WindowVisibility::setWaveform, 0x80},             {&WindowVisibility::setVideo, 0x800},
        {&WindowVisibility::setEggHistory, 0x10000},        {&WindowVisibility::setSpectrogramMarkers, 0x20000},
        {&WindowVisibility::setTimeRulerMarkers, 0x40000},  {&WindowVisibility::setTimeRulerTimeScale, 0x100000},
        {&WindowVisibility::setVibratoView, 0x8000000},     {&WindowVisibility::setSecondaryTimeScalesVisible, 0x800000},
    };
    for (const auto& entry : named) {
        // Starting from all ones shows that clearing touches no other bit: for 0x20000 the result
        // must be 0xFFFDFFFF.
        WindowVisibility value(0xFFFFFFFFu);
        (value.*(entry.setter))(false);
        EXPECT_EQ(value.bits(), ~entry.mask);
        (value.*(entry.setter))(true);
        EXPECT_EQ(value.bits(), 0xFFFFFFFFu);
    }

    // Indexes outside 0..31 must be ignored. Shifting a 32-bit value by them is undefined in C++,
    // and wrapping would turn 40 into bit 8 and -1 into bit 31.
    bits.set(40, true);
    bits.set(-1, true);
    EXPECT_EQ(bits.bits(), 0u);
    EXPECT_FALSE(bits.isSet(32));
    bits.toggle(31);
    EXPECT_EQ(bits.bits(), 0x80000000u);
}

// Bit 4 is required for a true result. With it, bit 23 is enough by itself; without bit 23 the
// waveform bit, 0x80, decides.
TEST(WindowLayoutTest, WaveViewFlag)
{
    const struct
    {
        std::uint32_t bits;
        bool expected;
    } cases[] = {
        {0x10 | 0x80, true},       // bit 4 without 23: the waveform bit
        {0x10, false},             // ... which is clear
        {0x10 | 0x800000, true},   // bits 4 and 23
        {0x800000 | 0x80, false},  // bit 23 alone, waveform ignored
        {0x80, false},             // the waveform bit alone
    };
    for (const auto& c : cases) {
        WindowLayout layout;
        layout.windowVisibility.setBits(c.bits);
        EXPECT_EQ(layout.getWaveViewFlag(), c.expected) << std::hex << c.bits;
    }
}

TEST(WindowLayoutTest, FractionsKeepTheirPointUnderACommaLocale)
{
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    EXPECT_EQ(written(WindowLayout()), defaultText);
    WindowLayout layout;
    // Read with the comma locale's rules, both numbers would stop at the point and give 0, and the
    // video height would then be replaced by 0.5.
    load(layout, "waveViewHeight2=\"0.35\" videoViewHeight=\"0.45\"");
    EXPECT_DOUBLE_EQ(layout.waveViewHeight2, 0.35);
    EXPECT_DOUBLE_EQ(layout.videoViewHeight, 0.45);
}

/*
 * Keeps the window layout within its limits as it is changed, reset, loaded and saved. readFromXML
 * seeds its reads with the values in memory, so an attribute that is missing mostly leaves its
 * field alone, and it sends sizes through the clamping setters or the fraction helpers. writeToXML
 * stores the fields under the names that readFromXML looks up, so a new field needs a line in
 * both. The fields are public, and the limits hold only for values that come through these
 * functions.
 */
#include "settings/WindowLayout.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace Options
{

namespace
{
// A fraction of the window: a value that is not a number keeps the current
// one, anything else is held within 0..1 so that a file cannot size a pane
// beyond the window.
void readFraction(double& fraction, const AdvXMLParser::Element& element, const char* name)
{
    // Work on a copy, so that a rejected value never reaches the field.
    double value = fraction;
    readXMLAttribute(value, element, name);
    // This test has to come before the clamp: comparisons with NaN are false, so std::max and
    // std::min would hand it through unchanged.
    if (std::isnan(value))
        return;
    // For example 1.7 becomes 1.0 and -0.2 becomes 0.0; a value already in memory is clamped too
    // when the attribute is missing.
    fraction = std::min(std::max(value, 0.0), 1.0);
}

void readPositiveFraction(double& fraction, const AdvXMLParser::Element& element, const char* name,
                          double replacement)
{
    // Negative input is 0 after this call, so the test below catches it together with a plain 0:
    // -0.3 turns into 0.0 and then into the replacement. A zero that was already in memory is
    // replaced as well, even without an attribute.
    readFraction(fraction, element, name);
    if (fraction <= 0.0)
        fraction = replacement;
}
} // namespace

WindowLayout::~WindowLayout() = default;

void WindowLayout::setMaxStaffWidth(int width)
{
    maxStaffWidth = std::min(std::max(width, minimumStaffWidth), maximumStaffWidth);
}

void WindowLayout::setStaveDistance(int distance)
{
    staveDistance = std::min(std::max(distance, minimumStaveDistance), maximumStaveDistance);
}

// Together with setSpectrumFrequencyVertical this keeps one rule: the spectrum is vertical only
// while the spectrogram is. Each setter adjusts the other flag when its own change would break the
// rule, and leaves it alone otherwise.
void WindowLayout::setSpectrogramFrequencyVertical(bool vertical)
{
    spectrogramFrequencyVertical = vertical;
    if (!vertical)
        spectrumFrequencyVertical = false;
}

void WindowLayout::setSpectrumFrequencyVertical(bool vertical)
{
    spectrumFrequencyVertical = vertical;
    if (vertical)
        spectrogramFrequencyVertical = true;
}

// Raises small heights only; a stored 0.05 becomes 0.1, while 0.25 stays. Reading accepts
// fractions down to 0, so this floor is applied separately.
void WindowLayout::clampPaneHeights()
{
    waveViewHeight2 = std::max(waveViewHeight2, minimumPaneHeight);
    timeRulerHeight2 = std::max(timeRulerHeight2, minimumPaneHeight);
}

void WindowLayout::resetLayout()
{
    // A fresh object supplies the values, so the member initialisers in the header remain the one
    // place for defaults. The fields are copied singly because assigning the whole object would
    // also overwrite windowVisibility and the switches that must survive a reset.
    const WindowLayout defaults;
    maxStaffWidth = defaults.maxStaffWidth;
    staveDistance = defaults.staveDistance;
    waveViewHeight2 = defaults.waveViewHeight2;
    timeRulerHeight2 = defaults.timeRulerHeight2;
    secondarySpectrumWidth = defaults.secondarySpectrumWidth;
    videoViewWidth = defaults.videoViewWidth;
    videoViewHeight = defaults.videoViewHeight;
    markerListHeight = defaults.markerListHeight;
    cqHistoryHeight = defaults.cqHistoryHeight;
    spectrogramFrequencyVertical = defaults.spectrogramFrequencyVertical;
    spectrumFrequencyVertical = defaults.spectrumFrequencyVertical;
    fullScreen = defaults.fullScreen;
    mainMenu = defaults.mainMenu;
    markerScopeInfo = defaults.markerScopeInfo;
    useFixedTwoPaneLayout = defaults.useFixedTwoPaneLayout;
    tilingMode = defaults.tilingMode;
    splitPaneIndex = defaults.splitPaneIndex;
    activePaneIndex = defaults.activePaneIndex;
    firstPaneActiveIndex = defaults.firstPaneActiveIndex;
    secondPaneActiveIndex = defaults.secondPaneActiveIndex;
}

std::string WindowLayout::getRootElementName() const
{
    return "WindowLayout";
}

void WindowLayout::readFromXML(const AdvXMLParser::Element& element)
{
    // Seeded with the current width, so a missing attribute passes the old value through the
    // setter.
    int size = maxStaffWidth;
    readXMLAttribute(size, element, "maxStaffWidth");
    setMaxStaffWidth(size);
    // The variable must be loaded again before its second use; otherwise a file without
    // staveDistance would pass on the staff width, and 100 would be clamped to a distance of 12.
    size = staveDistance;
    readXMLAttribute(size, element, "staveDistance");
    setStaveDistance(size);

    readFraction(waveViewHeight2, element, "waveViewHeight2");
    readFraction(timeRulerHeight2, element, "timeRulerHeight2");
    // Unlike the two heights above, these three may not stay at 0. The replacement for
    // videoViewHeight is 0.5, not its initial 0.4.
    readPositiveFraction(secondarySpectrumWidth, element, "secondarySpectrumWidth", 0.618);
    readPositiveFraction(videoViewWidth, element, "videoViewWidth", 0.618);
    readPositiveFraction(videoViewHeight, element, "videoViewHeight", 0.5);

    // Stored as a signed decimal; the bits are taken as they are.
    int bits = static_cast<int>(windowVisibility.bits());
    readXMLAttribute(bits, element, "windowVisibility");
    // Conversion to unsigned works modulo 2^32, so a negative number restores the top bit: -1
    // gives all 32 bits set.
    windowVisibility.setBits(static_cast<std::uint32_t>(bits));

    readXMLAttribute(useVerticalScaleText, element, "useVerticalScaleText");
    readXMLAttribute(hideScaleLabels, element, "hideScaleLabels");
    readXMLAttribute(hideTiledFrequencyScale, element, "hideTiledFrequencyScale");
    readXMLAttribute(timeRulerOnTop, element, "timeRulerOnTop");
    readXMLAttribute(horzSpectrumSideBySide, element, "horzSpectrumSideBySide");
    readXMLAttribute(spectrogramFrequencyVertical, element, "spectrogramFrequencyVertical");
    readXMLAttribute(spectrumFrequencyVertical, element, "spectrumFrequencyVertical");
    readFraction(markerListHeight, element, "markerListHeight");
    readFraction(cqHistoryHeight, element, "cqHistoryHeight");
    readXMLAttribute(fullScreen, element, "fullScreen");
    readXMLAttribute(mainMenu, element, "mainMenu");
    readXMLAttribute(markerScopeInfo, element, "markerScopeInfo");
    readXMLAttribute(symmetricWaveform, element, "symmetricWaveform");
    readXMLAttribute(waveformUseDB, element, "waveformUseDB");
    // An out-of-range mode is not moved to the nearest limit: 3 gives 0, not 2.
    readXMLEnumAttribute(tilingMode, element, "tilingMode", 0, maximumTilingMode, 0);
    readXMLAttribute(useFixedTwoPaneLayout, element, "useFixedTwoPaneLayout");
    readXMLAttribute(splitPaneIndex, element, "splitPaneIndex");
    readXMLAttribute(activePaneIndex, element, "activePaneIndex");
    readXMLAttribute(firstPaneActiveIndex, element, "firstPaneActiveIndex");
    readXMLAttribute(secondPaneActiveIndex, element, "secondPaneActiveIndex");
}

void WindowLayout::writeToXML(AdvXMLParser::Element& element) const
{
    // getOrAddAttribute reuses an attribute that is already there, so writing into a filled
    // element replaces its values.
    auto setInt = [&element](const char* name, int value) { element.getOrAddAttribute(name)->setInt(value); };
    auto setBool = [&element](const char* name, bool value) { element.getOrAddAttribute(name)->setBool(value); };
    auto setDouble = [&element](const char* name, double value) {
        element.getOrAddAttribute(name)->setDouble(value);
    };

    setInt("maxStaffWidth", maxStaffWidth);
    setInt("staveDistance", staveDistance);
    setDouble("waveViewHeight2", waveViewHeight2);
    setDouble("timeRulerHeight2", timeRulerHeight2);
    setDouble("secondarySpectrumWidth", secondarySpectrumWidth);
    setDouble("videoViewWidth", videoViewWidth);
    setDouble("videoViewHeight", videoViewHeight);
    // The counterpart of the cast in readFromXML; the default set 0x0816054F is written as
    // 135660879.
    setInt("windowVisibility", static_cast<int>(windowVisibility.bits()));
    setBool("useVerticalScaleText", useVerticalScaleText);
    setBool("hideScaleLabels", hideScaleLabels);
    setBool("hideTiledFrequencyScale", hideTiledFrequencyScale);
    setBool("timeRulerOnTop", timeRulerOnTop);
    setBool("horzSpectrumSideBySide", horzSpectrumSideBySide);
    setBool("spectrogramFrequencyVertical", spectrogramFrequencyVertical);
    setBool("spectrumFrequencyVertical", spectrumFrequencyVertical);
    setDouble("markerListHeight", markerListHeight);
    setDouble("cqHistoryHeight", cqHistoryHeight);
    setBool("fullScreen", fullScreen);
    setBool("mainMenu", mainMenu);
    setBool("markerScopeInfo", markerScopeInfo);
    setBool("symmetricWaveform", symmetricWaveform);
    setBool("waveformUseDB", waveformUseDB);
    setInt("tilingMode", tilingMode);
    setBool("useFixedTwoPaneLayout", useFixedTwoPaneLayout);
    setInt("splitPaneIndex", splitPaneIndex);
    setInt("activePaneIndex", activePaneIndex);
    setInt("firstPaneActiveIndex", firstPaneActiveIndex);
    setInt("secondPaneActiveIndex", secondPaneActiveIndex);
}

} // namespace Options

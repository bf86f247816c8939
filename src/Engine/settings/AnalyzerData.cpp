/*
 * Keeps the settings of the spectrum and pitch analysis within their limits, loads and stores them
 * as XML, and works out how many frames lie between two updates. Construction runs setDefaults;
 * readFromXML then takes most limited values through a local variable and the matching setter, so
 * file values and values set by callers meet the same bounds. The global loadingUserSettings
 * decides what a missing attribute means: the current value stays for user settings, while other
 * files start from the defaults, with a few older values for missing keys. The frame count comes
 * from updatesPerSecond and is capped by the transform size.
 */
#include "settings/AnalyzerData.h"

#include "settings/SettingsGlobals.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace Options
{

namespace
{
// What a defaults or profile file without the sizes gives: the transform size
// of the oldest files, and the largest high-resolution size (clamped to 8192).
constexpr int pointsPerTransformWhenAbsent = 1024;
constexpr int pointsPerHDTransformWhenAbsent = 32768;

// NaN is caught first because min and max compare with it and would let it through. Infinities end
// up on a bound.
double clampedOrUnchanged(double value, double minimum, double maximum, double unchanged)
{
    if (std::isnan(value))
        return unchanged;
    return std::min(std::max(value, minimum), maximum);
}

// Reads an integer size attribute: false (nothing read) when it is absent or
// empty.
// A transform size: a power of two the analysis offers. Anything else (a
// negative or huge number, 1000, no number) gives the size of a file without
// the key and is logged: taken as it stood, -1 became 16 points, a
// spectrogram of stripes.
const AnalyzerData& defaults()
{
    // Built on first use and not changed afterwards; it supplies the replacement for file values
    // outside their range. The constructor runs setDefaults, not readFromXML, so this does not
    // call itself.
    static const AnalyzerData built;
    return built;
}

// When false is returned points is untouched and the caller decides what a missing size means.
// True also covers a bad value that was replaced by whenAbsent.
bool readSizeAttribute(int& points, const AdvXMLParser::Element& element, const char* name, int whenAbsent)
{
    const AdvXMLParser::Attribute* attribute = element.getAttribute(name);
    if (AdvXMLParser::isNull(attribute))
        return false;
    const std::string text = attribute->getValue();
    if (text.empty())
        return false;
    int read = whenAbsent;
    const bool usable = readXMLRangedAttribute(read, element, name, AnalyzerData::minimumPointsPerTransform,
                                               AnalyzerData::maximumPointsPerTransform, whenAbsent);
    // A power of two has a single bit set, so 1024 & 1023 is 0, whereas 1000 & 999 is 992. The
    // range check alone would let 1000 pass.
    if (usable && (read & (read - 1)) != 0) {
        logOutOfRangeSetting(element, name, text, std::to_string(whenAbsent));
        read = whenAbsent;
    }
    points = read;
    return true;
}

void setDoubleAttribute(AdvXMLParser::Element& element, const char* name, double value)
{
    element.getOrAddAttribute(name)->setDouble(value);
}

void setIntAttribute(AdvXMLParser::Element& element, const char* name, int value)
{
    element.getOrAddAttribute(name)->setInt(value);
}

void setBoolAttribute(AdvXMLParser::Element& element, const char* name, bool value)
{
    element.getOrAddAttribute(name)->setBool(value);
}
} // namespace

AnalyzerData::AnalyzerData()
{
    setDefaults();
}

AnalyzerData::~AnalyzerData() = default;

void AnalyzerData::setDefaults()
{
    setNumPointsPerTransform(maximumPointsPerTransform);
    // The setter cuts this to maximumPointsPerTransform, so by default both sizes are equal.
    setNumPointsPerHDTransform(pointsPerHDTransformWhenAbsent);
    useMaximumFreqResolution = false;
    updatesPerSecond = 12.0;
    colorMapTop = -20.0;
    colorMapRange = 60.0;
    normalizedSpectrumRange = 30.0;
    windowFunction2 = BlackmanNuttallWindow;
    pitchUpdatesPerSecond = 44.0;
    pitchThreshold = 0.85;
    avgPitchDuration = 0.2;
    freqDisplayDigits = 0;
    ltasDuration = 0.2;
    calculatePeaks = false;
    lowestFrequency = 65.0;
    minimumClarity = 0.5;
    minimumIntensity = -50.0;
    // This is the default of a new object; readFromXML turns the filter on for a file that lacks
    // the attribute, unless user settings are being loaded.
    useHighPassFilterBeforePitch = false;
    preferHarmonicFundamental = true;
    eggOptions.setDefaults();
}

// Pulls the high-resolution size up when it would fall below the normal one: 1024 becomes 4096
// when the normal size is set to 4096. Making the normal size smaller leaves the other alone.
void AnalyzerData::setNumPointsPerTransform(int points)
{
    numPointsPerTransform = std::min(std::max(points, minimumPointsPerTransform), maximumPointsPerTransform);
    if (numPointsPerHDTransform < numPointsPerTransform)
        numPointsPerHDTransform = numPointsPerTransform;
}

// Does not compare with numPointsPerTransform, so a smaller value stands if this is called last,
// as readFromXML does.
void AnalyzerData::setNumPointsPerHDTransform(int points)
{
    numPointsPerHDTransform = std::min(std::max(points, minimumPointsPerTransform), maximumPointsPerTransform);
}

void AnalyzerData::getTransformSizeExponentRange(int& minimumExponent, int& maximumExponent) const
{
    minimumExponent = minimumTransformExponent;
    maximumExponent = maximumTransformExponent;
}

// As in the setters that follow, a value outside the limits is moved to the nearest one and NaN
// keeps the present setting.
void AnalyzerData::setUpdatesPerSecond(double updates)
{
    updatesPerSecond =
        clampedOrUnchanged(updates, minimumUpdatesPerSecond, maximumUpdatesPerSecond, updatesPerSecond);
}

void AnalyzerData::setPitchUpdatesPerSecond(double updates)
{
    pitchUpdatesPerSecond =
        clampedOrUnchanged(updates, minimumUpdatesPerSecond, maximumUpdatesPerSecond, pitchUpdatesPerSecond);
}

void AnalyzerData::setColorMapTop(double decibels)
{
    colorMapTop = clampedOrUnchanged(decibels, minimumColorMapTop, maximumColorMapTop, colorMapTop);
}

void AnalyzerData::setColorMapRange(double decibels)
{
    colorMapRange = clampedOrUnchanged(decibels, minimumLevelRange, maximumLevelRange, colorMapRange);
}

void AnalyzerData::setNormalizedSpectrumRange(double decibels)
{
    normalizedSpectrumRange =
        clampedOrUnchanged(decibels, minimumLevelRange, maximumLevelRange, normalizedSpectrumRange);
}

// The argument has no effect: the option ends up off even when true is passed, as it does after
// readFromXML.
void AnalyzerData::clearUseMaximumFreqResolution(bool)
{
    useMaximumFreqResolution = false;
}

bool AnalyzerData::getFixedFalseOption() const
{
    return false;
}

// Answers 0 whatever freqDisplayDigits holds; the field is still read and written, so the value in
// a file survives.
int AnalyzerData::getFreqDisplayDigits() const
{
    return 0;
}

// Uses the normal transform size as the cap, not the high-resolution one.
int AnalyzerData::getPointsPerTransform(int sampleRate) const
{
    return getPointsPerTransform(sampleRate, numPointsPerTransform);
}

// Frames between two updates, rounded up to a multiple of 16 and capped by transformSize. 44100 Hz
// at 12 updates gives 3675, raised to 3680; with a transform size of 1024 the result is 1024. A
// sample rate or transform size of 0 or less gives 0.
int AnalyzerData::getPointsPerTransform(int sampleRate, int transformSize) const
{
    if (sampleRate <= 0)
        return 0;
    // The field is public; a rate set around the setter must not divide by
    // zero or produce a meaningless period.
    double updates = updatesPerSecond;
    // Written as a negated comparison so that NaN is caught too.
    if (!(updates >= minimumUpdatesPerSecond))
        updates = minimumUpdatesPerSecond;
    // The tiny addend makes an exact half round up.
    const double period = std::min(static_cast<double>(sampleRate) / updates + 1e-11, 1e12);
    // The cap of 1e12 above keeps the value inside the range of long long, which llround needs for
    // a defined result.
    long long frames = std::llround(period);
    // Clearing the low four bits rounds down, and adding 16 then gives the next multiple: 3675
    // becomes 3664, then 3680. Exact multiples skip this.
    if (frames % 16 != 0)
        frames = (frames & ~15LL) + 16;
    // The cap comes after the rounding, so the result does not exceed transformSize, even where
    // that is no multiple of 16.
    frames = std::min<long long>(frames, transformSize);
    return static_cast<int>(std::max<long long>(frames, 0));
}

// Gives the rate that really results, which differs from updatesPerSecond through rounding and the
// cap. At 44100 Hz, 3680 frames last about 83.4 ms, or 11.98 updates a second; a cap of 1024
// frames gives 23.2 ms and about 43.
double AnalyzerData::getUpdateTiming(int sampleRate, double& milliseconds, int& frames) const
{
    frames = getPointsPerTransform(sampleRate);
    // Both divisions below need values above 0; without them time and rate are reported as 0.
    if (sampleRate <= 0 || frames <= 0) {
        milliseconds = 0.0;
        return 0.0;
    }
    milliseconds = frames * (1000.0 / sampleRate);
    return 1000.0 / milliseconds;
}

void AnalyzerData::readFromXML(const AdvXMLParser::Element& element)
{
    // User settings are laid over what the object already holds, so the reset must not happen for
    // them.
    if (!loadingUserSettings)
        setDefaults();

    // Starts from the current value, so the setter has something valid to take when the attribute
    // is absent. The same pattern is used for the other limited levels and rates below.
    double value = updatesPerSecond;
    readXMLRangedAttribute(value, element, "updatesPerSecond", minimumUpdatesPerSecond, maximumUpdatesPerSecond,
                           defaults().updatesPerSecond);
    setUpdatesPerSecond(value);

    readXMLAttribute(useMaximumFreqResolution, element, "useMaximumFreqResolution");
    // Discards the value just read, so the option is off after every load.
    useMaximumFreqResolution = false;

    // The normal size has to be set before the high-resolution one: its setter may raise the
    // latter, and a size given in the file must have the last word.
    int points = numPointsPerTransform;
    if (readSizeAttribute(points, element, "numPointsPerTransform", pointsPerTransformWhenAbsent))
        setNumPointsPerTransform(points);
    else if (!loadingUserSettings)
        setNumPointsPerTransform(pointsPerTransformWhenAbsent);

    // Not raised to numPointsPerTransform: the frames per update take the
    // smaller of the two.
    points = numPointsPerHDTransform;
    // The replacement is limited to the maximum as well, so a bad value and a missing one lead to
    // the same size outside user settings.
    if (readSizeAttribute(points, element, "numPointsPerHDTransform",
                          std::min(pointsPerHDTransformWhenAbsent, maximumPointsPerTransform)))
        setNumPointsPerHDTransform(points);
    else if (!loadingUserSettings)
        setNumPointsPerHDTransform(pointsPerHDTransformWhenAbsent);

    value = colorMapTop;
    readXMLRangedAttribute(value, element, "colorMapTop", minimumColorMapTop, maximumColorMapTop,
                           defaults().colorMapTop);
    setColorMapTop(value);
    value = colorMapRange;
    readXMLRangedAttribute(value, element, "colorMapRange", minimumLevelRange, maximumLevelRange,
                           defaults().colorMapRange);
    setColorMapRange(value);
    value = normalizedSpectrumRange;
    readXMLRangedAttribute(value, element, "normalizedSpectrumRange", minimumLevelRange, maximumLevelRange,
                           defaults().normalizedSpectrumRange);
    setNormalizedSpectrumRange(value);

    // 6 is the default as well as the largest id.
    readXMLEnumAttribute(windowFunction2, element, "windowFunction2", RectangleWindow, BlackmanNuttallWindow,
                         BlackmanNuttallWindow);

    value = pitchUpdatesPerSecond;
    readXMLRangedAttribute(value, element, "pitchUpdatesPerSecond", minimumUpdatesPerSecond, maximumUpdatesPerSecond,
                           defaults().pitchUpdatesPerSecond);
    setPitchUpdatesPerSecond(value);
    readXMLAttribute(pitchThreshold, element, "pitchThreshold");
    readXMLAttribute(avgPitchDuration, element, "avgPitchDuration");
    readXMLAttribute(freqDisplayDigits, element, "freqDisplayDigits");
    readXMLAttribute(ltasDuration, element, "ltasDuration");
    readXMLAttribute(calculatePeaks, element, "calculatePeaks");
    readXMLAttribute(lowestFrequency, element, "lowestFrequency");
    readXMLAttribute(minimumClarity, element, "minimumClarity");
    readXMLAttribute(minimumIntensity, element, "minimumIntensity");

    // Files without the attribute have always run with the filter on.
    const AdvXMLParser::Attribute* highPass = element.getAttribute("useHighPassFilterBeforePitch");
    // Only the exact text "true" turns the filter on; any other non-empty text turns it off. An
    // empty attribute counts as missing.
    if (!AdvXMLParser::isNull(highPass) && !highPass->getValue().empty())
        useHighPassFilterBeforePitch = highPass->getValue() == "true";
    else if (!loadingUserSettings)
        useHighPassFilterBeforePitch = true;

    readXMLAttribute(preferHarmonicFundamental, element, "preferHarmonicFundamental");

    eggOptions.readFromXML(*static_cast<const AdvXMLParser::Element*>(element.getElement("EggOptions")));
}

// Writes under the same names readFromXML looks up, so a renamed attribute has to change in both.
// The sizes and limited values are written as they stand in the fields, without another check.
void AnalyzerData::writeToXML(AdvXMLParser::Element& element) const
{
    setBoolAttribute(element, "useMaximumFreqResolution", useMaximumFreqResolution);
    setDoubleAttribute(element, "updatesPerSecond", updatesPerSecond);
    setIntAttribute(element, "numPointsPerTransform", numPointsPerTransform);
    setIntAttribute(element, "numPointsPerHDTransform", numPointsPerHDTransform);
    setDoubleAttribute(element, "colorMapTop", colorMapTop);
    setDoubleAttribute(element, "colorMapRange", colorMapRange);
    setDoubleAttribute(element, "normalizedSpectrumRange", normalizedSpectrumRange);
    setIntAttribute(element, "windowFunction2", windowFunction2);
    setDoubleAttribute(element, "pitchUpdatesPerSecond", pitchUpdatesPerSecond);
    setDoubleAttribute(element, "pitchThreshold", pitchThreshold);
    setDoubleAttribute(element, "avgPitchDuration", avgPitchDuration);
    setIntAttribute(element, "freqDisplayDigits", freqDisplayDigits);
    setDoubleAttribute(element, "ltasDuration", ltasDuration);
    setBoolAttribute(element, "calculatePeaks", calculatePeaks);
    setDoubleAttribute(element, "lowestFrequency", lowestFrequency);
    setDoubleAttribute(element, "minimumClarity", minimumClarity);
    setDoubleAttribute(element, "minimumIntensity", minimumIntensity);
    setBoolAttribute(element, "useHighPassFilterBeforePitch", useHighPassFilterBeforePitch);
    setBoolAttribute(element, "preferHarmonicFundamental", preferHarmonicFundamental);
    // Reuses an existing child, so writing again to the same element does not add a second one.
    eggOptions.writeToXML(*element.getOrAddElement("EggOptions"));
}

std::string AnalyzerData::getRootElementName() const
{
    return "AnalyzerData";
}

} // namespace Options

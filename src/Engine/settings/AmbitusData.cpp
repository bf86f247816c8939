/*
 * Holds a scheme of frequency ranges, derives their borders, order and tone colours from the
 * display mode, and finds the range nearest to a frequency. A scheme starts from setDefaults or is
 * filled by readFromXML, which reads the ranges and options first and then runs
 * updateDerivedValues, since the derivation needs the mode, the cent radius and the list together.
 * getColorForFrequency relies on the centres this leaves behind. Code that edits ranges, mode or
 * radius directly has to call updateRanges afterwards, or borders and order stay stale.
 */
#include "settings/AmbitusData.h"

#include "foundation/StringTable.h"
#include "settings/ColorTable.h"
#include "settings/ToneToLightColor.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

// Built during static initialisation, so the constructor's path through setDefaults must not need
// the string table or the colour table; it uses neither.
Options::AmbitusData currentAmbitusData;

namespace Options
{

namespace
{
// ln 2 / 1200: one cent as a natural-log step, and its inverse.
constexpr double centToLog = 0.0005776226504666107;
constexpr double logToCent = 1731.2340490667873;
// Periodic ranges are ordered (and coloured) by their centre raised by
// octaves to at least this.
constexpr double lightFrequencyFloor = 3.8e14;

constexpr int standardRangeColor = 16750220; // red 140, green 150, blue 255
constexpr int overtoneRangeColor = 33023;    // red 255, green 128, blue 0

// The four setters below reuse an attribute that already exists, so writing a scheme twice to one
// element replaces the values.
void ambitusSetText(AdvXMLParser::Element& element, const char* name, const std::string& value)
{
    AdvXMLParser::setNodeText(element.getOrAddAttribute(name), value);
}

void setInt(AdvXMLParser::Element& element, const char* name, int value)
{
    element.getOrAddAttribute(name)->setInt(value);
}

void setDouble(AdvXMLParser::Element& element, const char* name, double value)
{
    element.getOrAddAttribute(name)->setDouble(value);
}

void setBool(AdvXMLParser::Element& element, const char* name, bool value)
{
    element.getOrAddAttribute(name)->setBool(value);
}

// A missing entry gives 0 (black); the test also keeps a negative index from being cast to a huge
// unsigned one.
int colorTableColor(const char* entryName)
{
    const int index = ColorTable::findEntry(entryName);
    return index < 0 ? 0 : ColorTable::getColor(static_cast<unsigned int>(index));
}
} // namespace

// --- Range ---------------------------------------------------------------------

AmbitusData::Range::Range() = default;

AmbitusData::Range::Range(const std::string& name, int customColor, int track, double outerStart, double innerStart,
                          double innerEnd, double outerEnd)
    : name(name)
    , translatedName(name)
    , displayName(QString::fromStdString(name))
    , outerStart(outerStart)
    , innerStart(innerStart)
    , innerEnd(innerEnd)
    , outerEnd(outerEnd)
    , customColor(customColor)
    , track(track)
{
}

int AmbitusData::Range::getColor() const
{
    if (color == CustomColor)
        return customColor;
    if (color == RovareziColor)
        return colorTableColor("Range Rovarezi");
    return colorTableColor("Range Voice");
}

// Cents are steps of a ratio, so the borders lie evenly around center in pitch, not in Hz: center
// 100 with 1200 cents gives x = 0.693 and the borders 50 and 200. A center of 0 makes all four
// borders 0.
void AmbitusData::Range::setRadiusCents(double cents)
{
    const double x = cents * centToLog;
    outerStart = center * std::exp(-x);
    innerStart = center;
    innerEnd = center;
    outerEnd = center * std::exp(x);
}

// Overwrites center, lightFrequency, customColor and the borders; only period and octave count as
// input. A period of 0.01 s gives 100 Hz at octave 0, 200 Hz at octave 1 and 50 Hz at octave -1.
void AmbitusData::Range::updateFromPeriod(double centRadius)
{
    double colorFrequency = 0.0;
    // The isfinite test also catches NaN, which passes the first comparison. The range then keeps
    // center 0, which getColorForFrequency skips, and sorts to the front.
    if (period <= 0.0 || !std::isfinite(period)) {
        center = 0.0;
        lightFrequency = 0.0;
    } else {
        // One rule for every octave: each octave up doubles the tone of the
        // period, so octave -1 is the octave below octave 0.
        center = std::ldexp(1.0 / period, std::max(-1000, std::min(octave, 1000)));
        lightFrequency = center;
        // A center of 0 must stay out of the loop, as doubling it would never reach the floor;
        // ldexp can underflow to 0 for a long period in a very low octave. 200 Hz is doubled 41
        // times to about 4.4e14, and 100 Hz ends on the same value after 42, so tones whole
        // octaves apart get one colour.
        if (center > 0.0 && center < lightFrequencyFloor && std::isfinite(center)) {
            while (lightFrequency < lightFrequencyFloor)
                lightFrequency *= 2.0;
        }
        colorFrequency = lightFrequency;
    }
    customColor = toneToLightColorValue(colorFrequency);
    setRadiusCents(centRadius);
}

// name keeps the text of the file while translatedName and displayName get the translation, so
// retranslate can start again from the source text. lightFrequency is not stored; updateFromPeriod
// computes it again.
void AmbitusData::Range::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(name, element, "name");
    translatedName = translateText(name);
    displayName = QString::fromStdString(translatedName);
    readXMLAttribute(outerStart, element, "outerStart");
    readXMLAttribute(innerStart, element, "innerStart");
    readXMLAttribute(innerEnd, element, "innerEnd");
    readXMLAttribute(outerEnd, element, "outerEnd");
    readXMLEnumAttribute(color, element, "color", RovareziColor, Transparent, RovareziColor);
    readXMLAttribute(customColor, element, "customColor");
    readXMLAttribute(endColor, element, "endColor");
    readXMLAttribute(center, element, "center");
    readXMLAttribute(period, element, "period");
    readXMLAttribute(octave, element, "octave");
    readXMLAttribute(track, element, "track");
}

void AmbitusData::Range::writeToXML(AdvXMLParser::Element& element) const
{
    ambitusSetText(element, "name", name);
    setDouble(element, "center", center);
    setDouble(element, "period", period);
    setInt(element, "octave", octave);
    setInt(element, "customColor", customColor);
    setInt(element, "endColor", endColor);
    setDouble(element, "outerStart", outerStart);
    setDouble(element, "innerStart", innerStart);
    setDouble(element, "innerEnd", innerEnd);
    setDouble(element, "outerEnd", outerEnd);
    setInt(element, "color", color);
    setInt(element, "track", track);
}

// --- AmbitusData -----------------------------------------------------------------

AmbitusData::AmbitusData()
{
    setDefaults();
}

AmbitusData::~AmbitusData() = default;

void AmbitusData::setDefaults()
{
    readOnly = true;
    isDefault = true;
    isVisible = true;
    displayVoiceRanges = true;
    displayNoteLines = true;
    showCentDistOnLabels = true;
    repeatAllOctaves = false;
    displayMode = InnerAndOuterEnd;
    centRadius = 20.0;
    numTracks = -1;
    // Cleared first, so a second call does not append the standard ranges again.
    ranges.clear();
    // The numbers are outerStart, innerStart, innerEnd and outerEnd in Hz. center stays 0, which
    // is enough for InnerAndOuterEnd, the mode set above.
    ranges.emplace_back("Bass", standardRangeColor, -1, 73.4, 87.3, 294.0, 330.0);
    ranges.emplace_back("Tenor", standardRangeColor, -1, 124.0, 131.0, 494.0, 587.0);
    ranges.emplace_back("Alto", standardRangeColor, -1, 147.0, 165.0, 784.0, 880.0);
    ranges.emplace_back("Soprano", standardRangeColor, -1, 220.0, 260.0, 1047.0, 1319.0);
    ranges.emplace_back("Overtones", overtoneRangeColor, -1, 330.0, 392.0, 2349.0, 3520.0);
}

void AmbitusData::addRange(const Range& range)
{
    ranges.push_back(range);
}

void AmbitusData::readRanges(const AdvXMLParser::Element& element, const char* childName)
{
    ranges.clear();
    const std::string wanted = childName ? childName : "Range";
    for (const AdvXMLParser::XMLNode* node : element.children) {
        // The type test comes first, as it makes the cast to Element below valid; text and comment
        // nodes are passed over.
        if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != wanted)
            continue;
        // A new Range per child, so values absent from one element are not inherited from the one
        // before.
        Range range;
        range.readFromXML(*static_cast<const AdvXMLParser::Element*>(node));
        ranges.push_back(range);
    }
}

// SingleFrequency keeps the stored center and derives the borders alone; PeriodPlusOctave derives
// the center too. InnerAndOuterEnd leaves the ranges as they were given.
void AmbitusData::updateDerivedValues()
{
    if (displayMode == PeriodPlusOctave) {
        for (Range& range : ranges)
            range.updateFromPeriod(centRadius);
        // Ranges whole octaves apart have equal light frequencies, and the stable sort keeps them
        // in their earlier order. Indices into ranges taken before this call may point to other
        // ranges afterwards.
        std::stable_sort(ranges.begin(), ranges.end(),
                         [](const Range& a, const Range& b) { return a.lightFrequency < b.lightFrequency; });
    } else if (displayMode == SingleFrequency) {
        for (Range& range : ranges)
            range.setRadiusCents(centRadius);
    }
}

void AmbitusData::updateRanges(bool copyDisplayNames)
{
    updateDerivedValues();
    if (!copyDisplayNames)
        return;
    // From here on the translated text is the source text: writeToXML stores it and retranslate
    // starts from it.
    for (Range& range : ranges)
        range.name = range.translatedName;
}

// Starts from name rather than translatedName, so repeated language changes do not translate a
// translation.
void AmbitusData::retranslate()
{
    for (Range& range : ranges) {
        range.translatedName = translateText(range.name);
        range.displayName = QString::fromStdString(range.translatedName);
    }
}

std::string AmbitusData::translateText(const std::string& text)
{
    StringTable* table = StringTable::getInstance();
    return table ? table->translate(text) : text;
}

// Picks the range with the smallest cent distance and then applies the radius, so a range outside
// centRadius is not reported even when it is the nearest.
int AmbitusData::getColorForFrequency(float frequency, int& rangeIndex, float& cents, int& colour) const
{
    // Set before the mode is looked at, so colour is filled in on every path.
    colour = toneToLightColorValue(frequency);
    if (displayMode == InnerAndOuterEnd)
        return colour;

    double bestDistance = 1e9;
    double bestSigned = 0.0;
    int bestIndex = -1;
    for (std::size_t i = 0; i < ranges.size(); ++i) {
        const double rangeCenter = ranges[i].center;
        // No distance to a range without a centre, nor from a silent tone.
        if (!(frequency > 0.0f) || !(rangeCenter > 0.0))
            continue;
        // Signed distance in cents, positive above the centre: 440 against 220 gives ln 2 *
        // 1731.234 = 1200.
        const double d = std::log(frequency / rangeCenter) * logToCent;
        double distance = std::fabs(d);
        // Folds the distance to the nearest octave of the centre, so it is at most 600: 1190 cents
        // becomes 10, and 2410 becomes 10 as well.
        if (repeatAllOctaves) {
            distance = std::fmod(distance, 1200.0);
            if (distance >= 600.0)
                distance = 1200.0 - distance;
        }
        // The strict comparison lets the earlier range win a tie.
        if (distance < bestDistance) {
            bestDistance = distance;
            bestSigned = d;
            bestIndex = static_cast<int>(i);
        }
    }

    // cents is written only when a range is reported, so callers must check rangeIndex before
    // using it.
    rangeIndex = -1;
    if (bestIndex < 0 || bestDistance > centRadius || !showCentDistOnLabels)
        return colour;
    rangeIndex = bestIndex;
    // bestSigned is still unfolded, so the offset is brought to the nearest octave here with its
    // sign kept: 1190 becomes -10 and -1190 becomes 10.
    double offset = std::fmod(bestSigned, 1200.0);
    if (offset >= 600.0)
        offset -= 1200.0;
    else if (offset <= -600.0)
        offset += 1200.0;
    cents = static_cast<float>(offset);
    return colour;
}

std::string AmbitusData::getCategory() const
{
    return category.empty() ? translateText("uncategorized") : category;
}

void AmbitusData::readFromXML(const AdvXMLParser::Element& element)
{
    readRanges(element, "Range");
    // Unlike range names, category and description keep just the translation, and writeToXML
    // stores that text.
    category = translateText(element.getAttribute("category")->getValue());
    description = translateText(element.getAttribute("description")->getValue());
    readXMLAttribute(rangeBorder, element, "rangeBorder");
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");
    readXMLAttribute(isVisible, element, "isVisible");
    readXMLAttribute(displayVoiceRanges, element, "displayVoiceRanges");
    readXMLAttribute(displayNoteLines, element, "displayNoteLines");
    readXMLAttribute(showCentDistOnLabels, element, "showCentDistOnLabels");
    readXMLEnumAttribute(displayMode, element, "displayMode", InnerAndOuterEnd, PeriodPlusOctave, InnerAndOuterEnd);
    readXMLAttribute(centRadius, element, "centRadius");
    readXMLAttribute(repeatAllOctaves, element, "repeatAllOctaves");
    readXMLAttribute(numTracks, element, "numTracks");
    updateDerivedValues();
    // Comes after isVisible is read, so it overrides what the file says.
    if (displayMode == SingleFrequency || displayMode == PeriodPlusOctave)
        isVisible = false;
}

// Adds one new child per range in list order, which for PeriodPlusOctave is the sorted order.
void AmbitusData::writeToXML(AdvXMLParser::Element& element) const
{
    for (const Range& range : ranges)
        range.writeToXML(*element.addElement("Range"));
    ambitusSetText(element, "category", category);
    ambitusSetText(element, "description", description);
    setInt(element, "rangeBorder", rangeBorder);
    setBool(element, "readOnly", readOnly);
    setBool(element, "isDefault", isDefault);
    setBool(element, "isVisible", isVisible);
    setBool(element, "displayVoiceRanges", displayVoiceRanges);
    setBool(element, "displayNoteLines", displayNoteLines);
    setBool(element, "showCentDistOnLabels", showCentDistOnLabels);
    setInt(element, "displayMode", displayMode);
    setDouble(element, "centRadius", centRadius);
    setBool(element, "repeatAllOctaves", repeatAllOctaves);
    setInt(element, "numTracks", numTracks);
}

// setDefaults sets isDefault, so a newly constructed scheme cannot be saved until the flag is
// cleared.
bool AmbitusData::canSave() const
{
    return !isDefault;
}

std::string AmbitusData::getRootElementName() const
{
    return "AmbitusData";
}

} // namespace Options

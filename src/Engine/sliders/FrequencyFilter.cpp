/*
 * Keeps one frequency band with its strength and enabled flag, and moves it to and from XML. Each
 * way of changing the edges through a method ends in normalize, so the edges stay in order. Code
 * that writes the public fields directly has to call it itself.
 */
#include "sliders/FrequencyFilter.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace
{
// Reads into a copy, so the field changes only if the result is finite. A text such as "1e39"
// overflows float to infinity in the reader and is dropped here.
void readFinite(float& value, const AdvXMLParser::Element& element, const char* name)
{
    float read = value;
    readXMLAttribute(read, element, name);
    if (std::isfinite(read))
        value = read;
}
}

FrequencyFilter::FrequencyFilter(float lower, float upper, float strength_)
    : lowerFrequency(lower), upperFrequency(upper), strength(strength_)
{
    normalize();
}

FrequencyFilter::~FrequencyFilter() = default;

void FrequencyFilter::set(double lower, double upper, float strength_)
{
    lowerFrequency = static_cast<float>(lower);
    upperFrequency = static_cast<float>(upper);
    strength = strength_;
    normalize();
}

void FrequencyFilter::moveCentreTo(double f)
{
    // The band keeps its width unless it is narrower than 100 Hz. Moved to 1000, the band 100–400
    // becomes 850–1150, while 100–140 becomes 950–1050.
    const double half = std::max((static_cast<double>(upperFrequency) - lowerFrequency) / 2.0, 50.0);
    lowerFrequency = static_cast<float>(f - half);
    upperFrequency = static_cast<float>(f + half);
    normalize();
}

void FrequencyFilter::normalize()
{
    if (lowerFrequency > upperFrequency)
        std::swap(lowerFrequency, upperFrequency);
}

void FrequencyFilter::readFromXML(const AdvXMLParser::Element& element)
{
    readFinite(lowerFrequency, element, "lowerFrequency");
    readFinite(upperFrequency, element, "upperFrequency");
    readFinite(strength, element, "strength");
    readXMLAttribute(enabled, element, "enabled");
    // Must wait until both edges are read. If the file holds only a lower edge of 300 and the band
    // was 100–200, the result is 200–300.
    normalize();
}

void FrequencyFilter::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("lowerFrequency")->setFloat(lowerFrequency);
    element.getOrAddAttribute("upperFrequency")->setFloat(upperFrequency);
    element.getOrAddAttribute("strength")->setFloat(strength);
    element.getOrAddAttribute("enabled")->setBool(enabled);
}

std::string FrequencyFilter::getRootElementName() const
{
    return "Filter";
}

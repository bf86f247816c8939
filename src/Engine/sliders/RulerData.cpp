/*
 * Holds a list of lines sorted by value and keeps one pointer into it, movingRuler, for the ruler
 * being dragged. Sorting moves the elements, so sort finds that ruler again by its value.
 * findNearest relies on the sorted order to stop early, and reading from XML sorts once after the
 * last ruler.
 */
#include "sliders/RulerData.h"

#include "settings/XMLAttributeReaders.h"
#include "sliders/SliderMetrics.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

// movingRuler is not copied and stays null, because it would point into the other object's list.
RulerData::RulerData(const RulerData& other)
    : LoadableFromXML(other), rulers(other.rulers), amplitudeInDecibels(other.amplitudeInDecibels)
{
}

RulerData& RulerData::operator=(const RulerData& other)
{
    // Assigning an object to itself must not end a drag, so movingRuler is left alone then.
    if (this != &other) {
        rulers = other.rulers;
        amplitudeInDecibels = other.amplitudeInDecibels;
        // A pointer into the other list would dangle here.
        movingRuler = nullptr;
    }
    return *this;
}

RulerData::~RulerData() = default;

void RulerData::clear()
{
    rulers.clear();
    movingRuler = nullptr;
}

void RulerData::addRuler(double value)
{
    rulers.emplace_back(static_cast<float>(value));
    sort();
}

// Does not sort, so the caller's reference still names the same ruler afterwards.
void RulerData::replaceRuler(Line& line, int axis, int pixel, double value)
{
    line = Line(static_cast<float>(value));
    if (axis == 0 || axis == 1)
        line.positions[axis] = pixel;
}

void RulerData::sort()
{
    // The moving ruler keeps pointing at the same value after sorting.
    const bool hadMoving = movingRuler && !rulers.empty() && movingRuler >= rulers.data() &&
                           movingRuler < rulers.data() + rulers.size();
    // Taken before the sort, since afterwards the pointer's slot may hold another ruler. Among
    // equal values the first one becomes the moving ruler.
    const float movingValue = hadMoving ? movingRuler->frequency : 0.0f;
    std::stable_sort(rulers.begin(), rulers.end(),
                     [](const Line& a, const Line& b) { return a.frequency < b.frequency; });
    if (hadMoving) {
        movingRuler = nullptr;
        for (Line& ruler : rulers)
            if (ruler.frequency == movingValue) {
                movingRuler = &ruler;
                break;
            }
    }
}

std::pair<Line*, int> RulerData::findNearest(int pixel, int axis)
{
    if (rulers.empty() || axis < 0 || axis > 1)
        return {nullptr, 10000};
    int best = 10000;
    Line* nearest = nullptr;
    for (Line& ruler : rulers) {
        const int distance = std::abs(ruler.positions[axis] - pixel);
        // In sorted order the distance falls and then grows, so the first increase ends the
        // search. For pixel 118 and rulers at 100, 120 and 150 the distances are 18, 2 and 32,
        // which gives 120. On a tie the later ruler wins.
        if (distance > best)
            break;
        best = distance;
        nearest = &ruler;
    }
    if (best > SliderMetrics::instance().hitTolerance)
        nearest = nullptr;
    return {nearest, best};
}

void RulerData::setAmplitudeInDecibels(bool on)
{
    if (on == amplitudeInDecibels)
        return;
    for (Line& ruler : rulers) {
        const double v = ruler.frequency;
        // 0.1 becomes -20 dB and -20 dB becomes 0.1 again. The logarithm of 0 is not finite, and
        // 800 dB would be 1e40, too large for a float.
        const double converted = on ? 20.0 * std::log10(v) : std::pow(10.0, v * 0.05);
        if (std::isfinite(converted) && std::isfinite(static_cast<float>(converted)))
            ruler = Line(static_cast<float>(converted));
    }
    amplitudeInDecibels = on;
}

void RulerData::readFromXML(const AdvXMLParser::Element& element)
{
    clear();
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (!child || !child->isType(AdvXMLParser::ELEMENT_NODE) || child->getName() != "Ruler")
            continue;
        if (rulers.size() >= static_cast<std::size_t>(maxRulers))
            break;
        float value = 0.0f;
        readXMLAttribute(value, *static_cast<const AdvXMLParser::Element*>(child), "f");
        // A NaN would break the ordering that sort needs.
        if (std::isfinite(value))
            rulers.emplace_back(value);
    }
    sort();
}

void RulerData::writeToXML(AdvXMLParser::Element& element) const
{
    for (const Line& ruler : rulers)
        element.addElement("Ruler")->getOrAddAttribute("f")->setFloat(ruler.frequency);
}

std::string RulerData::getRootElementName() const
{
    return "Rulers";
}

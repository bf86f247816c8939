/*
 * Keeps one node's values and filter list and converts them to and from XML. Reading passes the
 * time fraction through its clamping setter and ends by sorting the filters, so a file may list
 * them in any order. Code that changes the public filter list directly has to call sortFilters
 * itself.
 */
#include "settings/ResonanceNode.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>

namespace Options
{

ResonanceNode::~ResonanceNode() = default;

void ResonanceNode::reset()
{
    *this = ResonanceNode();
}

void ResonanceNode::setTimeFraction(double fraction)
{
    if (std::isnan(fraction))
        return;
    timeFraction = std::min(std::max(fraction, 0.0), 1.0);
}

void ResonanceNode::sortFilters()
{
    // Stable, so filters of equal frequency keep their relative order and a save and reload does
    // not shuffle them.
    std::stable_sort(filters.begin(), filters.end(),
                     [](const ResonanceFilter& a, const ResonanceFilter& b) { return a.frequency < b.frequency; });
}

std::string ResonanceNode::getRootElementName() const
{
    return "ResonanceNode";
}

void ResonanceNode::readFromXML(const AdvXMLParser::Element& element)
{
    // Starts from the current value, so an absent attribute sets the same fraction again; a stored
    // 1.7 ends as 1.
    double fraction = timeFraction;
    readXMLAttribute(fraction, element, "timeFraction");
    setTimeFraction(fraction);
    readXMLAttribute(smoothness, element, "smoothness");
    readXMLAttribute(color, element, "color");

    filters.clear();
    const auto* list = static_cast<const AdvXMLParser::Element*>(element.getElement("Filters"));
    for (int index = 0; index < maximumFilters; ++index) {
        // Without a "Filters" child, list is the shared null element, which finds no "Filter"
        // either, so the loop stops at index 0 and the list stays empty.
        const auto* child = static_cast<const AdvXMLParser::Element*>(list->getElement("Filter", index));
        if (AdvXMLParser::isNull(child))
            break;
        ResonanceFilter filter;
        readXMLAttribute(filter.enabled, *child, "enabled");
        readXMLAttribute(filter.frequency, *child, "frequency");
        readXMLAttribute(filter.bandwidth, *child, "bandwidth");
        filters.push_back(filter);
    }
    sortFilters();
}

void ResonanceNode::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("timeFraction")->setDouble(timeFraction);
    element.getOrAddAttribute("smoothness")->setDouble(smoothness);
    element.getOrAddAttribute("color")->setUInt(color);
    // No "Filters" child is needed for an empty list, since reading clears the filters first.
    if (filters.empty())
        return;
    AdvXMLParser::Element* list = element.addElement("Filters");
    for (const ResonanceFilter& filter : filters) {
        AdvXMLParser::Element* child = list->addElement("Filter");
        child->getOrAddAttribute("enabled")->setBool(filter.enabled);
        child->getOrAddAttribute("frequency")->setDouble(filter.frequency);
        child->getOrAddAttribute("bandwidth")->setDouble(filter.bandwidth);
    }
}

} // namespace Options

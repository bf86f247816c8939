/*
 * Resets the three EGG values and moves them between the object and attributes of an element the
 * caller supplies. Reader and writer must keep using the same attribute names, or saved values are
 * not found again.
 */
#include "settings/QNOptions.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace Options
{

QNOptions::~QNOptions() = default;

void QNOptions::setDefaults()
{
    criterionLevel = defaultCriterionLevel;
    cqMethod = defaultCqMethod;
    eggPitchThreshold = defaultEggPitchThreshold;
}

void QNOptions::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(criterionLevel, element, "criterionLevel");
    // A stored 3 exceeds maximumCqMethod and becomes defaultCqMethod, 0.
    readXMLEnumAttribute(cqMethod, element, "cqMethod", 0, maximumCqMethod, defaultCqMethod);
    readXMLAttribute(eggPitchThreshold, element, "eggPitchThreshold");
}

void QNOptions::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("criterionLevel")->setDouble(criterionLevel);
    element.getOrAddAttribute("cqMethod")->setInt(cqMethod);
    element.getOrAddAttribute("eggPitchThreshold")->setDouble(eggPitchThreshold);
}

} // namespace Options

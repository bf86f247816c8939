/*
 * Moves an irregularity modifier's settings between XML and the record and tells a client which
 * kind of record to show. Reading and writing both let the base class handle the enabled switch
 * first, then use the same attribute names, which must stay in step for a saved record to load
 * again.
 */
#include "generator/NoiseParam.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace Options
{

NoiseParam::NoiseParam(bool enabledValue)
    : ModifierParam(enabledValue)
{
}

NoiseParam::~NoiseParam() = default;

void NoiseParam::readFromXML(const AdvXMLParser::Element& element)
{
    ModifierParam::readFromXML(element);
    readXMLAttribute(frequency, element, "frequency");
    readXMLAttribute(amplitude, element, "amplitude");
    readXMLAttribute(numOvertones, element, "numOvertones");
    readXMLAttribute(lacunarity, element, "lacunarity");
    readXMLAttribute(dbDelta, element, "dbDelta");
}

void NoiseParam::writeToXML(AdvXMLParser::Element& element) const
{
    ModifierParam::writeToXML(element);
    element.getOrAddAttribute("frequency")->setDouble(frequency);
    element.getOrAddAttribute("amplitude")->setDouble(amplitude);
    element.getOrAddAttribute("numOvertones")->setInt(numOvertones);
    element.getOrAddAttribute("lacunarity")->setDouble(lacunarity);
    element.getOrAddAttribute("dbDelta")->setDouble(dbDelta);
}

void NoiseParam::showInClient(Client& client, int targetKey) const
{
    // The virtual call selects the noise view, so callers need not know the record's class.
    client.showNoiseParam(targetKey);
}

} // namespace Options

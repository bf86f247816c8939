/*
 * Transfers one sine modifier to and from XML and passes it to the client; reading and writing
 * both run the ModifierParam part first.
 */
#include "generator/SineWaveParam.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace Options
{

SineWaveParam::SineWaveParam(bool enabledValue)
    : ModifierParam(enabledValue)
{
}

SineWaveParam::~SineWaveParam() = default;

void SineWaveParam::readFromXML(const AdvXMLParser::Element& element)
{
    ModifierParam::readFromXML(element);
    readXMLAttribute(frequency, element, "frequency");
    readXMLAttribute(amplitude, element, "amplitude");
}

void SineWaveParam::writeToXML(AdvXMLParser::Element& element) const
{
    ModifierParam::writeToXML(element);
    // The two attribute names must match those in readFromXML, or saved values will not load
    // again.
    element.getOrAddAttribute("frequency")->setDouble(frequency);
    element.getOrAddAttribute("amplitude")->setDouble(amplitude);
}

void SineWaveParam::showInClient(Client& client, int targetKey) const
{
    client.showSineWaveParam(targetKey);
}

} // namespace Options

/*
 * Keeps the enabled switch that modifier records share, moves it between XML and the record, and
 * supplies a showInClient that has no effect unless a subclass overrides it.
 */
#include "generator/ModifierParam.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

namespace Options
{

ModifierParam::Client::~Client() = default;

ModifierParam::ModifierParam(bool enabledValue)
    : enabled(enabledValue)
{
}

ModifierParam::~ModifierParam() = default;

void ModifierParam::readFromXML(const AdvXMLParser::Element& element)
{
    readXMLAttribute(enabled, element, "enabled");
}

void ModifierParam::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("enabled")->setBool(enabled);
}

void ModifierParam::showInClient(Client&, int) const {}

} // namespace Options

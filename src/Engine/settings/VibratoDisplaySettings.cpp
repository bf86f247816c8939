#include "settings/VibratoDisplaySettings.h"

namespace Options
{

VibratoDisplaySettings::~VibratoDisplaySettings() = default;

void VibratoDisplaySettings::resetDefaults()
{
    const bool rangeMeans = computeRangeMeans;
    *this = VibratoDisplaySettings();
    computeRangeMeans = rangeMeans;
}

void VibratoDisplaySettings::readFromXML(const AdvXMLParser::Element&)
{
    // The vibrato settings are kept for the run only.
}

std::string VibratoDisplaySettings::getRootElementName() const
{
    return "VibratoSettings";
}

} // namespace Options

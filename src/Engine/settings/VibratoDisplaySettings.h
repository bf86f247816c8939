#pragma once
// The ranges and switches of the vibrato view: rate and extent axes, the
// mean interval, the peak threshold, which curves show, half-cycle
// extrapolation, and the switch of the range means.
//
// The global options record owns one. It reads and writes nothing, so a file
// can never change it and saving writes an empty element "VibratoSettings":
// its values live only for the run. computeRangeMeans stays false from
// construction on (resetDefaults leaves it alone); the vibrato analysis takes
// it as its switch for the range means. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

namespace Options
{

class VibratoDisplaySettings : public LoadableFromXML
{
public:
    VibratoDisplaySettings() = default;
    ~VibratoDisplaySettings() override;

    // The defaults of every field but computeRangeMeans.
    void resetDefaults();

    void readFromXML(const AdvXMLParser::Element& element) override;
    std::string getRootElementName() const override;

    double rateFrom = -5.0;
    double rateTo = 10.0;
    double extentFrom = 0.0;
    double extentTo = 200.0;
    double meanInterval = 0.2;
    double peakThreshold = 10.0;
    bool showRate = true;
    bool showExtent = true;
    bool extrapolateHalfCycles = true;
    bool computeRangeMeans = false;
};

} // namespace Options

#pragma once
// An "Irregularity" modifier: fractal coherent noise of `numOvertones`
// octaves starting at `frequency` Hz, successive octaves `lacunarity` times
// higher and `dbDelta` dB weaker; its output is in the unit of its target
// (cents or cents of amplitude). XML: "enabled", "frequency", "amplitude",
// "numOvertones", "lacunarity", "dbDelta". A value.
#include "generator/ModifierParam.h"

namespace Options
{

class NoiseParam : public ModifierParam
{
public:
    explicit NoiseParam(bool enabled = false);
    ~NoiseParam() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    void showInClient(Client& client, int targetKey) const override;

    double frequency = 5.0;
    double amplitude = 1.0;
    int numOvertones = 1;
    double lacunarity = 2.0;
    double dbDelta = -6.0;
};

} // namespace Options

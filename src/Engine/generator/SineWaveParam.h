#pragma once
// A sine-wave modifier: `frequency` Hz and `amplitude` in the unit of its
// target (cents for pitch and sine frequencies, cents of amplitude for the
// volume and the sine amplitudes). XML: "enabled", "frequency", "amplitude".
#include "generator/ModifierParam.h"

namespace Options
{

class SineWaveParam : public ModifierParam
{
public:
    explicit SineWaveParam(bool enabled = false);
    ~SineWaveParam() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    void showInClient(Client& client, int targetKey) const override;

    double frequency = 5.0;
    double amplitude = 100.0;
};

} // namespace Options

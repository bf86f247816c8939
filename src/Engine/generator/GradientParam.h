#pragma once
// A gradient modifier: a straight line (type 0) or bell curve (type 1) from
// `from` to `to` over the whole sound, in percent of its target's reference
// (see ToneGeneratorOptions::gradientEffectiveRange), optionally logarithmic
// and returning to its start. XML: "enabled", "type", "returnToStart",
// "isLog", "from", "to", "stepSize"; `targetRow` is not persisted.
//
// The constructor taking (set, row, sample rate) gives the rendering form the
// sound generator uses: `from` and `to` converted to radians per sample or
// cents (frequency targets) or factors or cents of amplitude (the others).
#include "generator/ModifierParam.h"

namespace Options
{

class ToneGeneratorOptions;

class GradientParam : public ModifierParam
{
public:
    explicit GradientParam(bool enabled = false);
    GradientParam(const ToneGeneratorOptions& options, int row, double sampleRate);
    ~GradientParam() override;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    void showInClient(Client& client, int targetKey) const override;

    // Decibel view: -150 dB or less is 0 %, otherwise 100 * 10^(dB/20) %.
    void setFromToDecibel(double fromDb, double toDb);
    double fromDecibel() const;
    double toDecibel() const;

    int targetRow = -1;
    int type = 0; // 0 straight line, 1 bell curve
    bool returnToStart = false;
    bool isLog = false;
    double from = 0.0;
    double to = 1.0;
    double stepSize = 0.0; // kept for the dialog
};

} // namespace Options

/*
 * Keeps a gradient's settings, moves them between XML and the record, and converts them for
 * rendering. In an edited record the two ends are percentages, with a decibel view computed from
 * them on request. The constructor taking a parameter set copies one row's record and overwrites
 * both ends with radians per sample, cents or factors, so such a copy must not be written back
 * under the same XML attributes.
 */
#include "generator/GradientParam.h"

#include "generator/ModifierTargets.h"
#include "generator/ToneGeneratorOptions.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <cmath>

namespace Options
{
namespace
{
// Used as the cents value, 100 octaves up, when an end frequency or the reference is not positive
// and the logarithm has no finite result.
constexpr double undefinedCents = 120000.0;
// Stands for a non-positive factor on a logarithmic amplitude gradient.
constexpr double smallestFactor = 3.1622776601683794e-08; // 10^-7.5

double percentFromDecibel(double db)
{
    return db <= -150.0 ? 0.0 : 100.0 * std::pow(10.0, db / 20.0);
}

// Undoes percentFromDecibel above its floor: 50 % gives about -6.02 dB. Zero and negative
// percentages give -150.
double decibelFromPercent(double percent)
{
    return percent > 0.0 ? 20.0 * std::log10(percent / 100.0) : -150.0;
}
} // namespace

GradientParam::GradientParam(bool enabledValue)
    : ModifierParam(enabledValue)
{
}

// A gradient record must exist for the row's target key, since the lookup's result is dereferenced
// at once.
GradientParam::GradientParam(const ToneGeneratorOptions& options, int row, double sampleRate)
    : GradientParam(*options.findGradientParam(options.targetKeyOf(row)))
{
    // A disabled record keeps its percentages unconverted.
    if (!enabled)
        return;
    double effectiveFrom = 0.0;
    double effectiveTo = 0.0;
    double reference = 1.0;
    // Receives this copy while from and to still hold percentages, so it must run before they are
    // overwritten below.
    options.gradientEffectiveRange(*this, row, effectiveFrom, effectiveTo, reference);
    if (isFrequencyTarget(options.targetKeyOf(row))) {
        if (isLog) {
            // Cents relative to the reference: 880 Hz against 440 Hz gives 1200 * log2(2) = 1200.
            from = effectiveFrom > 0.0 && reference > 0.0 ? 1200.0 * std::log2(effectiveFrom / reference)
                                                         : undefinedCents;
            to = effectiveTo > 0.0 && reference > 0.0 ? 1200.0 * std::log2(effectiveTo / reference)
                                                     : undefinedCents;
        } else {
            // Phase advance per sample: 440 Hz at a rate of 44100 gives about 0.0627 radians.
            from = effectiveFrom * 2.0 * M_PI / sampleRate;
            to = effectiveTo * 2.0 * M_PI / sampleRate;
        }
    } else if (isLog) {
        // A factor of 0.5 becomes -1200 cents; zero becomes about -29897 instead of minus
        // infinity.
        from = 1200.0 * std::log2(effectiveFrom > 0.0 ? effectiveFrom : smallestFactor);
        to = 1200.0 * std::log2(effectiveTo > 0.0 ? effectiveTo : smallestFactor);
    } else {
        from = effectiveFrom;
        to = effectiveTo;
    }
}

GradientParam::~GradientParam() = default;

void GradientParam::readFromXML(const AdvXMLParser::Element& element)
{
    ModifierParam::readFromXML(element);
    readXMLEnumAttribute(type, element, "type", 0, 1, 0);
    readXMLAttribute(returnToStart, element, "returnToStart");
    readXMLAttribute(isLog, element, "isLog");
    readXMLAttribute(from, element, "from");
    readXMLAttribute(to, element, "to");
    readXMLAttribute(stepSize, element, "stepSize");
}

void GradientParam::writeToXML(AdvXMLParser::Element& element) const
{
    ModifierParam::writeToXML(element);
    element.getOrAddAttribute("type")->setInt(type);
    element.getOrAddAttribute("returnToStart")->setBool(returnToStart);
    element.getOrAddAttribute("isLog")->setBool(isLog);
    element.getOrAddAttribute("from")->setDouble(from);
    element.getOrAddAttribute("to")->setDouble(to);
    element.getOrAddAttribute("stepSize")->setDouble(stepSize);
}

void GradientParam::showInClient(Client& client, int targetKey) const
{
    client.showGradientParam(targetKey);
}

void GradientParam::setFromToDecibel(double fromDb, double toDb)
{
    // The floor loses detail: -200 dB is stored as 0 % and reads back as -150 dB.
    from = percentFromDecibel(fromDb);
    to = percentFromDecibel(toDb);
}

double GradientParam::fromDecibel() const
{
    return decibelFromPercent(from);
}

double GradientParam::toDecibel() const
{
    return decibelFromPercent(to);
}

} // namespace Options

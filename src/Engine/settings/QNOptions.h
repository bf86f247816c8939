#pragma once
// The EGG analysis options, kept as the child element "EggOptions" of the
// analyzer settings (Options::AnalyzerData) and copied with them.
//
// Reading: "criterionLevel" and "eggPitchThreshold" keep their values when
// absent; "cqMethod" takes its value when it lies in 0..2, else 0, and when
// absent gives 0 unless loadingUserSettings is set (then it is kept). Never
// throws on bad values. A plain value record; GUI thread only.
#include "settings/LoadableFromXML.h"

namespace Options
{

class QNOptions : public LoadableFromXML
{
public:
    static constexpr double defaultCriterionLevel = 0.35;
    static constexpr int defaultCqMethod = 0;
    static constexpr double defaultEggPitchThreshold = 0.65;
    static constexpr int maximumCqMethod = 2;

    QNOptions() = default;
    ~QNOptions() override;

    void setDefaults();

    void readFromXML(const AdvXMLParser::Element& element) override;
    // Sets "criterionLevel", "cqMethod" and "eggPitchThreshold", in this order.
    void writeToXML(AdvXMLParser::Element& element) const override;

    double criterionLevel = defaultCriterionLevel;
    int cqMethod = defaultCqMethod;
    double eggPitchThreshold = defaultEggPitchThreshold;
};

} // namespace Options

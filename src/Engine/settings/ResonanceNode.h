#pragma once
// A resonance node of the tone generator: where along the sound it applies
// (timeFraction, 0..1), how smoothly it blends, its colour and its formant
// filters, held in ascending frequency.
//
// The global options record owns one as its default formant node and reads
// it from the built-in defaults ("DefaultFormantNode"); the tone generator's
// options keep lists of them. XML: attributes "timeFraction", "smoothness",
// "color" (unsigned decimal) and, when there are filters, a child "Filters"
// with one "Filter" ("enabled", "frequency", "bandwidth") per filter.
//
// Reading keeps a value whose attribute is absent, holds timeFraction within
// 0..1 and replaces the filter list by the file's, keeping at most
// maximumFilters of them (further ones are ignored). Never throws on bad
// values. A plain value; GUI thread only.
#include "settings/LoadableFromXML.h"

#include <vector>

namespace Options
{

struct ResonanceFilter
{
    bool enabled = false;
    double frequency = 0.0; // Hz
    double bandwidth = 0.0; // Hz
};

class ResonanceNode : public LoadableFromXML
{
public:
    static constexpr int maximumFilters = 64;

    ResonanceNode() = default;
    ~ResonanceNode() override;

    // timeFraction 0, smoothness 20, colour 0, no filters.
    void reset();
    // Clamped to 0..1; a value that is not a number changes nothing.
    void setTimeFraction(double fraction);
    // Keeps the list in ascending frequency.
    void sortFilters();

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    double timeFraction = 0.0;
    double smoothness = 20.0;
    unsigned int color = 0;
    std::vector<ResonanceFilter> filters;
};

} // namespace Options

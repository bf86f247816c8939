#pragma once
// One frequency band with a gain (`strength`) that the user draws on a
// frequency view. Kept in FrequencyFilterData; GUI thread only; a plain value.
//
// Invariant: lowerFrequency <= upperFrequency after every setter and read
// (reversed bands are swapped, never refused). XML: "lowerFrequency",
// "upperFrequency", "strength" (floats), "enabled" (bool); missing attributes
// keep the current values. Values that are not finite numbers read from a file
// leave the field as it was, so that one damaged number cannot poison the
// filtering.
#include "settings/LoadableFromXML.h"

class FrequencyFilter : public LoadableFromXML
{
public:
    FrequencyFilter() = default;
    FrequencyFilter(float lower, float upper, float strength);
    FrequencyFilter(const FrequencyFilter&) = default;
    FrequencyFilter& operator=(const FrequencyFilter&) = default;
    ~FrequencyFilter() override;

    void set(double lower, double upper, float strength);
    // Centres the band on f with a half-width of at least 50 Hz.
    void moveCentreTo(double f);
    void normalize();

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    float lowerFrequency = 0.0f;
    float upperFrequency = 0.0f;
    float strength = 1.0f;
    bool enabled = true;
};

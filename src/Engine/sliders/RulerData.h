#pragma once
// A sorted list of rulers (frequency rulers or amplitude rulers) that the
// slider data keeps and the frequency and amplitude scales edit. GUI thread.
//
// XML: one child "Ruler" with "f" (the value) per ruler. Reading replaces the
// list and never fails: a missing "f" gives a ruler at 0, values that are not
// finite numbers are skipped, and at most maxRulers rulers are taken from a
// file. Writing puts the rulers in ascending order.
#include "settings/LoadableFromXML.h"
#include "sliders/Line.h"

#include <utility>
#include <vector>

class RulerData : public LoadableFromXML
{
public:
    static constexpr int maxRulers = 4096;

    RulerData() = default;
    RulerData(const RulerData& other);
    RulerData& operator=(const RulerData& other);
    ~RulerData() override;

    void clear();
    void addRuler(double value);
    // Rebuilds the ruler as one at the value, with the pixel as its position
    // on the axis orientation (0 or 1).
    void replaceRuler(Line& line, int axis, int pixel, double value);
    void sort();
    // The nearest ruler to the pixel on the axis orientation, and its
    // distance; the ruler is null when it lies beyond the slider hit
    // tolerance (distance 10000 without rulers).
    std::pair<Line*, int> findNearest(int pixel, int axis);
    // Converts every value between linear amplitude and decibels; a value
    // that would not be finite stays as it was.
    void setAmplitudeInDecibels(bool on);
    bool empty() const { return rulers.empty(); }

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::vector<Line> rulers;
    Line* movingRuler = nullptr;
    bool amplitudeInDecibels = false;
};

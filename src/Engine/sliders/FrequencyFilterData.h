#pragma once
// The frequency filters of one file with their selection and the three
// switches (inclusive, active, useCurve). Stored inside the file's slider data
// as the element "FrequencyFilter"; the analysis views move the filters'
// edges and strengths through the hit test below. GUI thread only.
//
// `filters` stays sorted by lowerFrequency ascending, wider band first on equal
// lower frequencies. `selectedFilter` points into `filters` or is null; every
// operation here that reorders or removes filters keeps it pointing at the
// same filter (or clears it when that filter goes). Copying copies the filters
// and switches and clears the selection.
//
// XML: one child "Filter" per filter (other children are ignored), attributes
// "inclusive", "active", "useCurve". Reading replaces the list and never fails;
// at most maxFilters filters are taken from a file, the rest are ignored.
#include "settings/LoadableFromXML.h"
#include "sliders/FrequencyFilter.h"

#include <utility>
#include <vector>

class FilterStrengthSliderGeometry;
class LinLogConverter;

class FrequencyFilterData : public LoadableFromXML
{
public:
    // Part codes of the hit test.
    enum Part
    {
        None = 0,
        UpperEdge = 1,
        LowerEdge = 2,
        UpperHandle = 3,
        LowerHandle = 4,
        MiddleHandle = 5,
        CrossButton = 6,
        PlusButton = 7,
        MinusButton = 8,
        CheckButton = 9,
        StrengthSlider = 10
    };
    static constexpr int maxFilters = 1024;

    FrequencyFilterData();
    FrequencyFilterData(const FrequencyFilterData& other);
    FrequencyFilterData& operator=(const FrequencyFilterData& other);
    ~FrequencyFilterData() override;

    void clear();
    void setInclusive(bool value);
    void disableAll();
    std::vector<std::pair<int, int>> enabledRanges() const;
    void select(FrequencyFilter* filter, int part, bool pressed);
    void erase(FrequencyFilter* filter);
    void deleteSelected();
    // Adds a filter around value v of the axis (or, off the axis, just above
    // the last filter), with the strength the mode gives.
    void insertAt(const LinLogConverter& axis, double v);
    void placeTwoFilters(double a, double b);
    void sort();
    // The gain the filters give a frequency f (Hz), as the playback filter
    // and the display of the curve use it. Inactive data passes everything
    // (1). Inclusive: the largest gain of the enabled bands at f, 0 away from
    // them; exclusive: the product of the enabled bands' gains, 1 away from
    // them. A band's gain at f: rectangular, its strength inside [lower,
    // upper]; with useCurve, a resonance peaked at the band's centre whose
    // weight 1 / (1 + ((f − centre) / half-width)²) is ½ at the band's edges,
    // blended from 1 towards the strength (exclusive) or from 0 up to it
    // (inclusive).
    double response(double f) const;
    bool empty() const { return filters.empty(); }

    // c: the point along the frequency axis (pixels of `axis`), w: across it;
    // size: the view's extent across the frequency axis; geometry laid out for
    // that size and orientation; tolerance: the slider hit tolerance in pixels.
    // Answers the part code and sets `hit` to the filter (null for None).
    int hitTest(double c, double w, const LinLogConverter& axis, int size, bool verticalFrequencyAxis,
                const FilterStrengthSliderGeometry& geometry, double tolerance, FrequencyFilter*& hit) const;

    void readFromXML(const AdvXMLParser::Element& element) override;
    void writeToXML(AdvXMLParser::Element& element) const override;
    std::string getRootElementName() const override;

    std::vector<FrequencyFilter> filters;
    FrequencyFilter* selectedFilter = nullptr;
    int selectedPart = 0;
    bool pressed = false;
    bool inclusive = true;
    bool active = true;
    bool useCurve = false;

private:
    int selectedIndex() const;
};

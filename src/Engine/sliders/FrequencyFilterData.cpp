/*
 * Manages a list of frequency bands: editing, ordering, hit testing, storage in XML and the gain
 * the bands give together. The selection is a raw pointer into the filters vector, so code that
 * moves elements has to turn it into an index first and back into a pointer afterwards. sort and
 * erase work that way. inclusive decides both the strength of new filters and the way response
 * combines the bands.
 */
#include "sliders/FrequencyFilterData.h"

#include "analysis/LinLogConverter.h"
#include "settings/XMLAttributeReaders.h"
#include "sliders/FilterStrengthSliderGeometry.h"
#include "sliders/FrequencyFilterMetrics.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// lrint normally rounds halves to even, so the small addend makes them go up: 2.5 gives 3 instead
// of 2. It is also used for frequencies in enabledRanges.
int filterRoundPixel(double x)
{
    return static_cast<int>(std::lrint(x + 1e-11));
}

// On equal lower edges the wider band comes first, so 100–500 precedes 100–300. Identical bands
// compare as equivalent, and the stable sorts keep their existing order.
bool filterOrder(const FrequencyFilter& a, const FrequencyFilter& b)
{
    if (a.lowerFrequency != b.lowerFrequency)
        return a.lowerFrequency < b.lowerFrequency;
    return a.upperFrequency > b.upperFrequency;
}
}

FrequencyFilterData::FrequencyFilterData() = default;

// The selection is left at its null default, because the other object's pointer refers to the
// other object's vector.
FrequencyFilterData::FrequencyFilterData(const FrequencyFilterData& other)
    : LoadableFromXML(other), filters(other.filters), inclusive(other.inclusive), active(other.active),
      useCurve(other.useCurve)
{
}

FrequencyFilterData& FrequencyFilterData::operator=(const FrequencyFilterData& other)
{
    if (this != &other) {
        filters = other.filters;
        inclusive = other.inclusive;
        active = other.active;
        useCurve = other.useCurve;
    }
    // Done outside the test above, so even self-assignment clears the selection.
    selectedFilter = nullptr;
    selectedPart = 0;
    pressed = false;
    return *this;
}

FrequencyFilterData::~FrequencyFilterData() = default;

int FrequencyFilterData::selectedIndex() const
{
    if (!selectedFilter || filters.empty())
        return -1;
    // The pointer is turned into a position and checked against the size; -1 stands for no
    // selection.
    const std::ptrdiff_t i = selectedFilter - filters.data();
    return i >= 0 && i < static_cast<std::ptrdiff_t>(filters.size()) ? static_cast<int>(i) : -1;
}

void FrequencyFilterData::clear()
{
    filters.clear();
    selectedFilter = nullptr;
}

void FrequencyFilterData::setInclusive(bool value)
{
    // Overwrites the strength of each filter, even when the mode does not change, so strengths set
    // by the user are lost. Inclusive bands start by passing their range fully, exclusive ones by
    // removing it.
    inclusive = value;
    for (FrequencyFilter& filter : filters)
        filter.strength = value ? 1.0f : 0.0f;
}

void FrequencyFilterData::disableAll()
{
    for (FrequencyFilter& filter : filters)
        filter.enabled = false;
}

std::vector<std::pair<int, int>> FrequencyFilterData::enabledRanges() const
{
    // The ranges follow the list order, and overlapping ones are not merged. Neither active nor
    // the strengths play a part.
    std::vector<std::pair<int, int>> ranges;
    for (const FrequencyFilter& filter : filters)
        if (filter.enabled)
            ranges.emplace_back(filterRoundPixel(filter.lowerFrequency), filterRoundPixel(filter.upperFrequency));
    return ranges;
}

void FrequencyFilterData::select(FrequencyFilter* filter, int part, bool pressed_)
{
    // The pointer is stored unchecked; it has to be null or point into filters.
    selectedFilter = filter;
    selectedPart = part;
    pressed = pressed_;
}

void FrequencyFilterData::erase(FrequencyFilter* filter)
{
    if (!filter || filters.empty())
        return;
    const std::ptrdiff_t i = filter - filters.data();
    if (i < 0 || i >= static_cast<std::ptrdiff_t>(filters.size()))
        return;
    // Taken before the erase, which shifts the later filters down by one. With filter 3 selected,
    // erasing filter 1 leaves the selection at index 2.
    int selected = selectedIndex();
    filters.erase(filters.begin() + i);
    // The selection follows its filter; it goes with it.
    if (selected == i)
        selected = -1;
    else if (selected > i)
        --selected;
    selectedFilter = selected >= 0 ? &filters[static_cast<std::size_t>(selected)] : nullptr;
}

void FrequencyFilterData::deleteSelected()
{
    if (selectedIndex() >= 0)
        erase(selectedFilter);
    selectedFilter = nullptr;
}

void FrequencyFilterData::sort()
{
    const int selected = selectedIndex();
    if (selected < 0) {
        selectedFilter = nullptr;
        std::stable_sort(filters.begin(), filters.end(), filterOrder);
        return;
    }
    // Sort indices so that the selection can follow its filter.
    std::vector<std::size_t> order(filters.size());
    for (std::size_t i = 0; i < order.size(); ++i)
        order[i] = i;
    // With lower edges 300, 100, 200 and the first filter selected, order becomes 1, 2, 0 and
    // newSelected 2.
    std::stable_sort(order.begin(), order.end(),
                     [this](std::size_t a, std::size_t b) { return filterOrder(filters[a], filters[b]); });
    std::vector<FrequencyFilter> sorted;
    sorted.reserve(filters.size());
    std::size_t newSelected = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        if (order[i] == static_cast<std::size_t>(selected))
            newSelected = i;
        sorted.push_back(filters[order[i]]);
    }
    filters.swap(sorted);
    // Set after the swap, since the old storage now belongs to the local vector and goes away on
    // return.
    selectedFilter = &filters[newSelected];
}

void FrequencyFilterData::insertAt(const LinLogConverter& axis, double v)
{
    // c is a fifteenth of the axis length and gives the half-width of a new band in pixels.
    const int c = filterRoundPixel(axis.getPixelSize() / 15.0);
    const double h = axis.pixelToValue(axis.getPixelMin());
    const double l = axis.pixelToValue(axis.getPixelMax());
    double from = 0.0;
    double to = 0.0;
    if (h < v && v < l) {
        // Holding r at c or more keeps the lower pixel from going below 0. With 600 pixels c is
        // 40, so a click at pixel 25 gives a band from 0 to 80, and one at 300 gives 260 to 340.
        const int r = std::max(filterRoundPixel(axis.valueToPixelExact(v)), c);
        from = axis.pixelToValue(r - c);
        to = axis.pixelToValue(r + c);
    } else {
        int r = 0;
        if (!filters.empty()) {
            // The last filter's upper edge may lie outside the visible range, so it is limited to
            // the axis before conversion. With c = 40 the new band then begins 40 pixels beyond it
            // and ends 64 beyond it.
            const double last = std::max(h, std::min(l, static_cast<double>(filters.back().upperFrequency)));
            r = filterRoundPixel(axis.valueToPixelExact(last));
        }
        from = axis.pixelToValue(r + c);
        to = axis.pixelToValue(r + 1.6 * c);
    }
    filters.emplace_back(static_cast<float>(from), static_cast<float>(to), inclusive ? 1.0f : 0.0f);
    sort();
}

void FrequencyFilterData::placeTwoFilters(double a, double b)
{
    // The index is taken before the list grows, because emplace_back may move the storage and
    // leave the pointer stale.
    const int selected = selectedIndex();
    while (filters.size() < 2)
        filters.emplace_back(0.0f, 0.0f, inclusive ? 1.0f : 0.0f);
    if (selected >= 0)
        selectedFilter = &filters[static_cast<std::size_t>(selected)];
    // Filters just added have zero width, so the minimum half-width applies: centres 1000 and 2000
    // give 950–1050 and 1950–2050. Filters after the first two are not touched.
    filters[0].moveCentreTo(a);
    filters[1].moveCentreTo(b);
}

double FrequencyFilterData::response(double f) const
{
    if (!active)
        return 1.0;
    // The start value is the neutral element of the combination: 0 for the maximum, 1 for the
    // product. An active inclusive list with no enabled filter therefore gives 0 at each
    // frequency.
    double gain = inclusive ? 0.0 : 1.0;
    for (const FrequencyFilter& filter : filters) {
        if (!filter.enabled)
            continue;
        double weight = 0.0;
        if (useCurve) {
            const double centre = (static_cast<double>(filter.lowerFrequency) + filter.upperFrequency) / 2.0;
            const double half = (static_cast<double>(filter.upperFrequency) - filter.lowerFrequency) / 2.0;
            // A band without width would divide by zero, so it counts only at its exact centre.
            if (half > 0.0) {
                // x is the distance from the centre in half-widths. For the band 900–1100, f =
                // 1100 gives a weight of 0.5 and f = 1200 gives 0.2.
                const double x = (f - centre) / half;
                weight = 1.0 / (1.0 + x * x);
            } else {
                weight = f == centre ? 1.0 : 0.0;
            }
        } else {
            weight = f >= filter.lowerFrequency && f <= filter.upperFrequency ? 1.0 : 0.0;
        }
        if (inclusive)
            gain = std::max(gain, weight * filter.strength);
        else
            gain *= 1.0 - weight * (1.0 - filter.strength);
    }
    return gain;
}

int FrequencyFilterData::hitTest(double c, double w, const LinLogConverter& axis, int size, bool vertical,
                                 const FilterStrengthSliderGeometry& g, double tolerance,
                                 FrequencyFilter*& hit) const
{
    hit = nullptr;
    double best = 10000.0;
    int edge = 0;
    const FrequencyFilter* candidate = nullptr;
    for (const FrequencyFilter& filter : filters) {
        const double upper = std::fabs(c - axis.valueToPixel(filter.upperFrequency));
        // Ties go to the edge tested last, so a band whose edges share a pixel reports its lower
        // edge, and a later filter wins over an earlier one.
        if (upper <= best) {
            best = upper;
            edge = UpperEdge;
            candidate = &filter;
        }
        const double lower = std::fabs(c - axis.valueToPixel(filter.lowerFrequency));
        if (lower <= best) {
            best = lower;
            edge = LowerEdge;
            candidate = &filter;
        }
    }
    if (!candidate || best > tolerance)
        return None;
    // Set before the parts are told apart, so each code other than None comes with a filter.
    hit = const_cast<FrequencyFilter*>(candidate);

    const double halfWidth = FrequencyFilterMetrics::instance().sliderHalfWidth;
    // The handles at the view's middle are tested before the buttons and the track, so they win
    // where these overlap.
    if (std::fabs(w - size / 2.0) <= halfWidth)
        return edge == UpperEdge ? UpperHandle : LowerHandle;

    const auto within = [w](double from, double to) { return from <= w && w <= to; };
    // A pair of buttons is split at its midpoint, so the gap between them belongs to the nearer
    // button. With p[1] = 10 and p[4] = 32 the split is at 21.
    const auto firstHalf = [w](double from, double to) { return w < (from + to) / 2.0; };
    // A lone filter offers no middle handle; a point there goes on to the later tests.
    const bool middleAllowed = filters.size() != 1;
    const bool onSlider = within(g.sliderStart, g.sliderEnd);
    if (vertical) {
        // In this orientation the upper edge carries the buttons and the track, and the lower edge
        // only its handle. In the other one the two edges share them.
        if (edge == LowerEdge)
            return LowerEdge;
        if (within(g.p[1], g.p[4]))
            return firstHalf(g.p[1], g.p[4]) ? PlusButton : MinusButton;
        if (within(g.p[8], g.p[11]))
            return firstHalf(g.p[8], g.p[11]) ? CheckButton : CrossButton;
        if (within(g.p[5], g.p[6]) && middleAllowed)
            return MiddleHandle;
        if (onSlider)
            return StrengthSlider;
        return UpperEdge;
    }
    if (edge == UpperEdge) {
        if (within(g.p[1], g.p[4]))
            return firstHalf(g.p[1], g.p[4]) ? CrossButton : CheckButton;
        if (within(g.p[5], g.p[6]) && middleAllowed)
            return MiddleHandle;
        return UpperEdge;
    }
    if (within(g.p[1], g.p[4]))
        return firstHalf(g.p[1], g.p[4]) ? PlusButton : MinusButton;
    if (onSlider)
        return StrengthSlider;
    return LowerEdge;
}

void FrequencyFilterData::readFromXML(const AdvXMLParser::Element& element)
{
    filters.clear();
    selectedFilter = nullptr;
    selectedPart = 0;
    pressed = false;
    for (const AdvXMLParser::XMLNode* child : element.children) {
        // The type test has to precede the static_cast below, which is valid only for element
        // nodes.
        if (!child || !child->isType(AdvXMLParser::ELEMENT_NODE) || child->getName() != "Filter")
            continue;
        // Only accepted filters count towards the limit, so other children do not use it up. The
        // switches are still read after the break.
        if (filters.size() >= static_cast<std::size_t>(maxFilters))
            break;
        // These values remain where a child lacks the attributes: a band of 0 to 0 with strength
        // 1, enabled.
        FrequencyFilter filter(0.0f, 0.0f, 1.0f);
        filter.readFromXML(*static_cast<const AdvXMLParser::Element*>(child));
        filters.push_back(filter);
    }
    // Differs from readXMLAttribute for a present but empty attribute, which sets the switch to
    // false here. A missing one keeps the current value.
    const auto readSwitch = [&element](bool& value, const char* name) {
        const AdvXMLParser::Attribute* attribute = element.getAttribute(name);
        if (!AdvXMLParser::isNull(attribute))
            value = attribute->getValue() == "true";
    };
    readSwitch(inclusive, "inclusive");
    readSwitch(active, "active");
    readSwitch(useCurve, "useCurve");
    // A file may list its filters in any order. The selection is already null, so sort takes its
    // short path.
    sort();
}

void FrequencyFilterData::writeToXML(AdvXMLParser::Element& element) const
{
    // The child name has to match the one readFromXML looks for, or the filters would be skipped
    // on loading.
    for (const FrequencyFilter& filter : filters)
        filter.writeToXML(*element.addElement("Filter"));
    element.getOrAddAttribute("inclusive")->setBool(inclusive);
    element.getOrAddAttribute("active")->setBool(active);
    element.getOrAddAttribute("useCurve")->setBool(useCurve);
}

std::string FrequencyFilterData::getRootElementName() const
{
    return "FrequencyFilter";
}

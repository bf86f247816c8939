/*
 * Holds a colour map as a list of coloured points between 0 and 1, lets an editor change them and
 * renders the map into a lookup table. Rendering sorts the points, derives segments from
 * neighbouring pairs, samples these through colorAt(), and then applies gamma and an alpha ramp; a
 * generator can take the place of the points. The segments are a derived copy, so colorAt()
 * reflects a change of the points only after rebuildSegments(). The selection is a raw pointer
 * into the point list, so code that replaces or removes points must also reset or redirect it.
 */
#include "settings/ColorGradientModel.h"

#include "foundation/NumericHelpers.h"
#include "settings/ColorLookupTable.h"
#include "settings/SettingsLocaleGuard.h"
#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"

#include <QtGlobal>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <iterator>
#include <memory>

namespace
{
// Shared by all models, so newly constructed points get different ids across them. It is a plain
// counter, so points have to be constructed on one thread.
int nextSliderId = 1;

// Colours are decimal with red in the lowest byte: 16711680 is blue, 65280 green, 65535 yellow,
// 33023 orange and 255 red. Both end positions are present, so reading adds no points, and the
// missing interpolation attribute means linear.
const char* const builtInGradientText =
    "<ColorGradient readOnly=\"true\" isDefault=\"true\">"
    "<Sliders>"
    "<Slider pos=\"0.0\" color=\"0\"/>"
    "<Slider pos=\"0.03125\" color=\"0\"/>"
    "<Slider pos=\"0.0625\" color=\"16711680\"/>"
    "<Slider pos=\"0.125\" color=\"65280\"/>"
    "<Slider pos=\"0.25\" color=\"65535\"/>"
    "<Slider pos=\"0.5\" color=\"33023\"/>"
    "<Slider pos=\"1.0\" color=\"255\"/>"
    "</Sliders>"
    "</ColorGradient>";

// Colours are packed as 0xBBGGRR, the reverse of Qt's QRgb order. 33023 is 0x0080FF: red 255,
// green 128, blue 0.
int red(int color)
{
    return color & 0xFF;
}
int green(int color)
{
    return (color >> 8) & 0xFF;
}
int blue(int color)
{
    return (color >> 16) & 0xFF;
}
// Channels are masked, not limited: 256 would wrap to 0, so callers have to pass 0..255.
int makeColor(int r, int g, int b)
{
    return (r & 0xFF) | ((g & 0xFF) << 8) | ((b & 0xFF) << 16);
}
// Alpha goes into the top byte and whatever the colour had there is dropped: colour 0x0080FF with
// alpha 255 gives 0xFF0080FF.
std::uint32_t makeEntry(int color, int alpha)
{
    return (std::uint32_t(color) & 0xFFFFFFu) | (std::uint32_t(alpha & 0xFF) << 24);
}

// In the default rounding mode lrint takes exact halves to the even neighbour; the small addition
// tips them upwards, so 2.5 gives 3 and not 2.
long roundHalfUp(double value)
{
    return std::lrint(value + 1e-11);
}

// The reserved entries fade from the background (alpha 0) to the colour the
// map starts with.
void fadeReservedEntries(ColorLookupTable& table, int reserved, int background, int first)
{
    for (int j = 0; j < reserved; ++j) {
        // Runs from 0 to just below 1, so the full colour is first reached by the entry after the
        // reserved ones. With 4 reserved entries d is 0, 0.25, 0.5 and 0.75, and alpha is 0, 64,
        // 128 and 191.
        const double d = double(j) / reserved;
        const int r = int(d * (red(first) - red(background)) + red(background) + 0.5);
        const int g = int(d * (green(first) - green(background)) + green(background) + 0.5);
        const int b = int(d * (blue(first) - blue(background)) + blue(background) + 0.5);
        table.entries[std::size_t(j)] = makeEntry(makeColor(r, g, b), int(roundHalfUp(d * 255.0)));
    }
}

// Counts as the renderer uses them: never negative, the reserved part never
// larger than the table.
void renderCounts(const ColorLookupTable& table, int& count, int& reserved)
{
    count = std::max(table.entryCount, 0);
    // With 100 entries and 120 reserved this gives 100, which leaves 0 mapped entries; the loops
    // that divide by the mapped count then do not run.
    reserved = std::min(std::max(table.reservedCount, 0), count);
}

// An 8-bit channel raised to the gamma, back to 8 bits the way QColor keeps
// a channel (16 bits, high byte).
int gammaChannel(int channel, double gamma)
{
    double value = std::pow(channel / 255.0, gamma);
    // Written as a negated comparison so that a result that is not a number also becomes 0.
    if (!(value >= 0.0))
        value = 0.0;
    value = std::min(value, 1.0);
    // For channel 128 and gamma 2 the power is about 0.252, which scales to 16513 and shifts down
    // to 64. 255 stays 255.
    return qRound(value * 65535.0) >> 8;
}

// Dereferences the result without a test, so it relies on getElement() answering with an object
// even when the child is missing.
const AdvXMLParser::Element& firstChild(const AdvXMLParser::Element& parent, const char* name)
{
    return *static_cast<const AdvXMLParser::Element*>(parent.getElement(name));
}
} // namespace

ColorGradientModel::Slider::Slider(double pos, int color)
    : id(nextSliderId++)
    , pos(pos)
    , color(color)
{
}

ColorGradientModel::ColorGradientModel(bool builtIn)
    : linkedColors(true, true)
{
    if (builtIn)
        loadBuiltInGradient();
}

// Goes through the assignment so that the selection is not copied: it would point into the list of
// the other model.
ColorGradientModel::ColorGradientModel(const ColorGradientModel& other)
    : LoadableFromXML(other)
    , linkedColors(true, true)
{
    *this = other;
}

ColorGradientModel& ColorGradientModel::operator=(const ColorGradientModel& other)
{
    // Without this test a self-assignment would lose the selection through clearEditingState().
    if (this == &other)
        return *this;
    // The fields are copied by hand because the editing state must not be; a new field has to be
    // added to this list.
    sliders = other.sliders;
    segments = other.segments;
    readOnly = other.readOnly;
    isDefault = other.isDefault;
    interpolateColors = other.interpolateColors;
    linkedColors = other.linkedColors;
    useGenerator = other.useGenerator;
    generator = other.generator;
    gamma = other.gamma;
    offset = other.offset;
    range = other.range;
    clearEditingState();
    return *this;
}

ColorGradientModel::~ColorGradientModel() = default;

// The selection and the borrowed colour refer to particular points, so this goes with every
// wholesale replacement of the list.
void ColorGradientModel::clearEditingState()
{
    selectedSlider = nullptr;
    endColorBorrowed = false;
    borrowedEndColor = 0;
}

void ColorGradientModel::loadBuiltInGradient()
{
    // Parsed here rather than through loadFromString, which would set
    // currentFileVersion while a settings file of another version is read.
    try {
        // Held across the read as well as the parse, since position texts such as 0.03125 become
        // numbers only in readFromXML().
        SettingsLocaleGuard guard;
        AdvXMLParser::Parser parser;
        std::unique_ptr<AdvXMLParser::Document> document(
            parser.parse(builtInGradientText, int(std::strlen(builtInGradientText))));
        if (AdvXMLParser::Element* root = document->getRoot())
            readFromXML(*root);
    } catch (...) {
        // The text is fixed; a failure leaves the model as it was.
    }
}

// Appends whatever the position, so the list may be unsorted until sortSliders(). The reference
// stays valid while other points are added or sorted, because list nodes do not move.
ColorGradientModel::Slider& ColorGradientModel::addSlider(double pos, int color)
{
    sliders.emplace_back(pos, color);
    return sliders.back();
}

void ColorGradientModel::readFromXML(const AdvXMLParser::Element& element)
{
    // A null element leaves the model as it is, points included.
    if (AdvXMLParser::isNull(&element))
        return;
    sliders.clear();
    segments.clear();
    clearEditingState();
    interpolateColors = Linear;

    const AdvXMLParser::Element& sliderList = firstChild(element, "Sliders");
    int count = 0;
    for (const AdvXMLParser::XMLNode* node : sliderList.children) {
        if (!node->isType(AdvXMLParser::ELEMENT_NODE) || node->getName() != "Slider")
            continue;
        // Exactly maxSliders points are accepted and later ones ignored. The end points added
        // below can come on top of that.
        if (count++ >= maxSliders)
            break;
        const auto& sliderElement = *static_cast<const AdvXMLParser::Element*>(node);
        double pos = 0.0;
        int color = 0;
        readXMLAttribute(pos, sliderElement, "pos");
        readXMLAttribute(color, sliderElement, "color");
        // A position outside the map would leave the points unsorted after
        // the end points are restored; "nan" would break the sorting.
        if (!(pos >= 0.0))
            pos = 0.0;
        pos = std::min(pos, 1.0);
        addSlider(pos, color);
    }

    // Unlike the points and the interpolation, plain values such as these flags and the gamma are
    // not reset first: an absent attribute keeps what the model had.
    readXMLAttribute(readOnly, element, "readOnly");
    readXMLAttribute(isDefault, element, "isDefault");

    const AdvXMLParser::Attribute* interpolation = element.getAttribute("interpolateColors");
    // The attribute may hold a flag or a mode number. When it is absent, the linear mode set above
    // stays.
    if (!AdvXMLParser::isNull(interpolation)) {
        const std::string text = interpolation->getValue();
        if (text == "true") {
            interpolateColors = Linear;
        } else if (text.empty()) {
            interpolateColors = Nearest;
        } else {
            const int mode = xmlTextToInt(text);
            // The unsigned comparison turns negative numbers into large ones, so one test catches
            // both -1 and numbers above Cosine; either gives linear.
            interpolateColors = unsigned(mode) <= unsigned(Cosine) ? mode : Linear;
        }
    }

    readXMLAttribute(useGenerator, element, "useGenerator");
    readXMLEnumAttribute(generator, element, "generator", 0, 1, 0);
    readXMLAttribute(gamma, element, "gamma");
    readXMLAttribute(offset, element, "offset");
    readXMLAttribute(range, element, "range");

    // Must come before the end tests, since front and back are the outermost points only in a
    // sorted list.
    sortSliders();
    // Ensures points at exactly 0 and 1. Points at 0.25 and 0.75 gain a black one at 0 and a white
    // one at 1; an empty list becomes a black to white ramp.
    if (sliders.empty() || sliders.front().pos != 0.0)
        sliders.emplace_front(0.0, 0);
    if (sliders.back().pos != 1.0)
        sliders.emplace_back(1.0, 0xFFFFFF);

    linkedColors.readFromXML(firstChild(element, "LinkedColors"));
}

void ColorGradientModel::writeToXML(AdvXMLParser::Element& element) const
{
    if (!sliders.empty()) {
        AdvXMLParser::Element& sliderList = *element.addElement("Sliders");
        for (const Slider& slider : sliders) {
            AdvXMLParser::Element& sliderElement = *sliderList.addElement("Slider");
            sliderElement.getOrAddAttribute("pos")->setDouble(slider.pos);
            sliderElement.getOrAddAttribute("color")->setInt(slider.color);
        }
    }
    element.getOrAddAttribute("readOnly")->setBool(readOnly);
    element.getOrAddAttribute("isDefault")->setBool(isDefault);
    element.getOrAddAttribute("interpolateColors")->setInt(interpolateColors);
    linkedColors.writeToXML(*element.addElement("LinkedColors"));
    // At 1.0 fillColorLookupTable() skips the gamma pass, so the neutral value is not stored.
    if (gamma != 1.0)
        element.getOrAddAttribute("gamma")->setDouble(gamma);
    if (useGenerator) {
        element.getOrAddAttribute("useGenerator")->setBool(true);
        element.getOrAddAttribute("generator")->setInt(generator);
        element.getOrAddAttribute("offset")->setDouble(offset);
        element.getOrAddAttribute("range")->setDouble(range);
    }
}

// Scans for the first segment whose start is at or before the position and whose successor does
// not start before it. A position exactly on an inner point therefore belongs to the segment on
// its left, with t at 1. Needs segments built from sorted points.
int ColorGradientModel::colorAt(double pos) const
{
    const std::size_t count = segments.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Segment& segment = segments[i];
        if (!(segment.x0 <= pos))
            continue;
        if (i + 1 < count && !(pos <= segments[i + 1].x0))
            continue;
        // Beyond the last point the last segment would be extrapolated into
        // wrapped channel values; the end colour holds there instead.
        const double t = std::min(std::max((pos - segment.x0) * segment.inverseWidth, 0.0), 1.0);
        switch (interpolateColors) {
        case Nearest:
            // The colour changes midway between two points; the middle itself already takes the
            // right one.
            return t < 0.5 ? makeColor(segment.red0, segment.green0, segment.blue0)
                           : makeColor(segment.red1, segment.green1, segment.blue1);
        case Cosine: {
            // Eases in and out of each point: at t = 0.25 s is about 0.146, so a channel going
            // from 0 to 255 gives 37 where the linear mode gives 64.
            const double s = (1.0 - std::cos(t * M_PI)) / 2.0;
            const auto blend = [s](int left, int right) {
                return int(std::lrint(right * s + left * (1.0 - s) + 1e-11));
            };
            return makeColor(blend(segment.red0, segment.red1), blend(segment.green0, segment.green1),
                             blend(segment.blue0, segment.blue1));
        }
        default: {
            // The conversion cuts off decimals, so adding 0.5 rounds. This holds for falling
            // channels too, because t within 0..1 keeps the sum from going negative: 255 to 0 at
            // 0.25 gives 191.
            const auto blend = [t](int left, int delta) { return int(delta * t + left + 0.5); };
            return makeColor(blend(segment.red0, segment.redDelta), blend(segment.green0, segment.greenDelta),
                             blend(segment.blue0, segment.blueDelta));
        }
        }
    }
    // Reached without segments, for a position before the first point and for one that is not a
    // number; the answer is black.
    return 0;
}

// Turns n points into n - 1 segments. The list must be sorted, or widths would come out negative.
void ColorGradientModel::rebuildSegments()
{
    segments.clear();
    if (sliders.size() < 2)
        return;
    segments.reserve(sliders.size() - 1);
    for (auto left = sliders.begin(), right = std::next(left); right != sliders.end(); ++left, ++right) {
        Segment segment;
        segment.x0 = left->pos;
        segment.x1 = right->pos;
        const double width = right->pos - left->pos;
        // Two points at the same position make a segment of no width; the factor 0 avoids a
        // division by zero and keeps t at 0, the left colour.
        segment.inverseWidth = width > 0.0 ? 1.0 / width : 0.0;
        segment.red0 = red(left->color);
        segment.red1 = red(right->color);
        segment.redDelta = segment.red1 - segment.red0;
        segment.green0 = green(left->color);
        segment.green1 = green(right->color);
        segment.greenDelta = segment.green1 - segment.green0;
        segment.blue0 = blue(left->color);
        segment.blue1 = blue(right->color);
        segment.blueDelta = segment.blue1 - segment.blue0;
        segments.push_back(segment);
    }
}

void ColorGradientModel::fillColorLookupTable(ColorLookupTable& table, int background, float alphaFraction)
{
    if (useGenerator) {
        renderGenerator(table, background);
    } else {
        // Sorting comes first because the segments pair neighbours in list order. It relinks nodes
        // without moving them, so a selected point stays selected.
        sortSliders();
        rebuildSegments();
        renderGradient(table, background);
    }

    int count = 0;
    int reserved = 0;
    renderCounts(table, count, reserved);
    if (gamma != 1.0) {
        // Works on finished colours, so points and generator are treated alike. The entries leave
        // this pass with alpha 0, whatever the renderer stored, before the ramp below sets the
        // leading ones.
        for (int i = 0; i < count; ++i) {
            const int color = int(table.entries[std::size_t(i)] & 0xFFFFFFu);
            table.entries[std::size_t(i)] = makeEntry(
                makeColor(gammaChannel(red(color), gamma), gammaChannel(green(color), gamma),
                          gammaChannel(blue(color), gamma)),
                0);
        }
    }

    // A fraction above 1 must not run past the table.
    const long ramp = std::min(roundHalfUp(double(count) * double(alphaFraction)), long(count));
    // Replaces the alpha of the leading entries and keeps their colour. With 256 entries and a
    // fraction of 0.25 the ramp covers 64 entries: alpha is 0 at entry 0, 128 at 32 and 251 at 63.
    // A fraction of 0 changes nothing.
    for (long j = 0; j < ramp; ++j) {
        const std::uint32_t alpha = std::uint32_t(roundHalfUp(double(j) / double(ramp) * 255.0)) & 0xFFu;
        std::uint32_t& entry = table.entries[std::size_t(j)];
        entry = (entry & 0xFFFFFFu) | (alpha << 24);
    }
}

void ColorGradientModel::renderGradient(ColorLookupTable& table, int background) const
{
    int count = 0;
    int reserved = 0;
    renderCounts(table, count, reserved);
    table.entries.resize(std::size_t(count));
    // Sampling divides by this count, so positions run from 0 to just below 1: with 256 mapped
    // entries the last is taken at about 0.996.
    const int mapped = count - reserved;
    for (int i = 0; i < mapped; ++i)
        table.entries[std::size_t(reserved + i)] = makeEntry(colorAt(double(i) / mapped), 255);
    // Only the nearest mode fades the reserved entries towards the first point's colour; the other
    // modes fill them with opaque background.
    if (interpolateColors == Nearest) {
        const int first = sliders.empty() ? 0 : sliders.front().color;
        fadeReservedEntries(table, reserved, background, first);
    } else {
        for (int j = 0; j < reserved; ++j)
            table.entries[std::size_t(j)] = makeEntry(background, 255);
    }
}

void ColorGradientModel::renderGenerator(ColorLookupTable& table, int background) const
{
    int count = 0;
    int reserved = 0;
    renderCounts(table, count, reserved);
    table.entries.resize(std::size_t(count));
    const int mapped = count - reserved;
    if (generator == 0) {
        for (int i = 0; i < mapped; ++i) {
            // Both ends of the range are reached, hence the division by mapped - 1; a single entry
            // takes the offset itself. With offset 0, range 1 and 5 entries h is 0, 0.25, 0.5,
            // 0.75 and 1, and the last wraps to 0.
            const double h = mapped > 1 ? offset + i * range / (mapped - 1) : offset;
            // One turn is added below zero, so -0.25 becomes 0.75, and fmod brings 1.25 back to
            // 0.25.
            double x = h < 0.0 ? h + 1.0 : h;
            x = std::fmod(x, 1.0);
            const QColor color = sinebowColor(x);
            table.entries[std::size_t(reserved + i)] =
                makeEntry(makeColor(color.red(), color.green(), color.blue()), 0);
        }
    }
    if (reserved > 0) {
        // Reads the first mapped entry, so the fade has to follow the loop above. When all entries
        // are reserved that index lies past the end, and the background is used instead.
        const int first = mapped > 0 ? int(table.entries[std::size_t(reserved)] & 0xFFFFFFu) : background;
        fadeReservedEntries(table, reserved, background, first);
    }
}

void ColorGradientModel::sortSliders()
{
    // The list sort is stable, so points at equal positions keep their order, and pointers to
    // points remain valid.
    sliders.sort([](const Slider& a, const Slider& b) { return a.pos < b.pos; });
}

void ColorGradientModel::setInterpolation(int mode)
{
    if (unsigned(mode) <= unsigned(Cosine))
        interpolateColors = mode;
}

// Removes the end points too. Until points are added, a rebuild yields no segments and colorAt()
// answers 0.
void ColorGradientModel::clearSliders()
{
    sliders.clear();
    segments.clear();
    clearEditingState();
    interpolateColors = Linear;
}

void ColorGradientModel::convertToSliders(const ColorLookupTable& table, int count)
{
    sliders.clear();
    // The selection pointed into the removed points.
    clearEditingState();
    const long width = long(table.entryCount) - table.reservedCount;
    for (int i = 0; i < count; ++i) {
        // Steps evenly through the mapped entries: with 260 entries, 4 of them reserved, and 5
        // points, the indexes are 4, 55, 106, 158 and 209. An index outside the stored entries
        // gives black.
        const long index = table.reservedCount + roundHalfUp(double(i) * double(width) / count);
        const int color = index >= 0 && std::size_t(index) < table.entries.size()
                              ? int(table.entries[std::size_t(index)])
                              : 0;
        // A single point goes to 0, which avoids dividing by zero.
        addSlider(count > 1 ? double(i) / (count - 1) : 0.0, color);
    }
}

ColorGradientModel::Slider* ColorGradientModel::findSlider(int x, int y)
{
    if (useGenerator)
        return nullptr;
    Slider* best = nullptr;
    long bestDistance = 1000;
    for (Slider& slider : sliders) {
        // The handle's edges count as hits. Where handles overlap, the one whose centre is
        // vertically closest wins, and on a tie the one earlier in the list.
        if (x < slider.handleLeft || x > slider.handleRight || y < slider.handleTop || y > slider.handleBottom)
            continue;
        const long distance = std::labs(long(slider.handleCenter) - long(y));
        if (distance < bestDistance) {
            best = &slider;
            bestDistance = distance;
        }
    }
    return best;
}

ColorGradientModel::Slider* ColorGradientModel::findOrInsertSlider(int x, int y, double pos)
{
    if (useGenerator)
        return nullptr;
    // An existing point is returned without being selected; only a newly inserted one becomes the
    // selection here.
    if (Slider* found = findSlider(x, y))
        return found;
    // The new point takes the colour the map has at that position, according to the segments last
    // built, so that inserting it barely changes the picture.
    selectedSlider = &addSlider(pos, colorAt(pos));
    return selectedSlider;
}

// Call before the first move of a drag; a colour remembered from an earlier drag would otherwise
// be put back into an end point.
void ColorGradientModel::beginSliderDrag()
{
    endColorBorrowed = false;
    borrowedEndColor = 0;
}

// Keeps the end points in place. Pulling an end inwards splits off a new point, and pushing an
// inner point to or past an edge merges it into the end there. The selection follows the point
// under the drag in both cases.
void ColorGradientModel::moveSelectedSlider(double pos)
{
    if (!selectedSlider)
        return;
    const bool inside = pos > 0.0 && pos < 1.0;
    if (isEndPoint(*selectedSlider)) {
        if (!inside)
            return;
        Slider& end = *selectedSlider;
        Slider& split = addSlider(pos, end.color);
        // Undoes a merge when the point is pulled back. If a red point was pushed onto a white end
        // at 1, the end is red and white is remembered; moving to 0.9 creates a red point there
        // and turns the end white again. The split above must copy the end's colour before this
        // restores it.
        if (endColorBorrowed) {
            end.color = borrowedEndColor;
            endColorBorrowed = false;
        }
        selectedSlider = &split;
        return;
    }
    if (inside) {
        selectedSlider->pos = pos;
        return;
    }
    // Sorted so that front and back are the end points.
    sortSliders();
    Slider& end = pos <= 0.0 ? sliders.front() : sliders.back();
    if (&end == selectedSlider)
        return;
    if (!endColorBorrowed) {
        borrowedEndColor = end.color;
        endColorBorrowed = true;
    }
    end.color = selectedSlider->color;
    Slider* dragged = selectedSlider;
    // The selection moves to the end before the dragged point is removed, so it does not point at
    // a destroyed node. Removal goes by address, since positions and colours may be equal.
    selectedSlider = &end;
    sliders.remove_if([dragged](const Slider& slider) { return &slider == dragged; });
}

void ColorGradientModel::deleteSelectedSlider()
{
    // End points cannot be deleted, so the map keeps its limits at 0 and 1.
    if (!selectedSlider || isEndPoint(*selectedSlider))
        return;
    for (auto it = sliders.begin(); it != sliders.end(); ++it) {
        if (&*it != selectedSlider)
            continue;
        // The next point in list order becomes selected, or none when the last one was erased.
        auto following = sliders.erase(it);
        selectedSlider = following == sliders.end() ? nullptr : &*following;
        return;
    }
    selectedSlider = nullptr;
}

void ColorGradientModel::spaceEvenly()
{
    if (sliders.size() < 2)
        return;
    sortSliders();
    const double step = 1.0 / double(sliders.size() - 1);
    double position = 0.0;
    for (Slider& slider : sliders) {
        // End points are skipped so that rounding in the running sum cannot shift them off their
        // exact positions. The sum still advances for them: 5 points land on 0, 0.25, 0.5, 0.75
        // and 1.
        if (!isEndPoint(slider))
            slider.pos = position;
        position += step;
    }
}

void ColorGradientModel::reverseColors()
{
    // Colours are copied out first, because writing from one end would overwrite those still
    // needed from the other. Positions, ids and the selection stay: black, red, white becomes
    // white, red, black in list order.
    std::vector<int> colors;
    colors.reserve(sliders.size());
    for (const Slider& slider : sliders)
        colors.push_back(slider.color);
    auto color = colors.rbegin();
    for (Slider& slider : sliders)
        slider.color = *color++;
}

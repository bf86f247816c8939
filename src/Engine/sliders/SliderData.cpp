/*
 * Keeps two slider lists, one placed by slots and one by seconds, and swaps them when the mode
 * changes, so that active is the list in use. Reading counts the lines a document asks for, fills
 * both lists and then sets the visible range. That range drives the time mapping, which gives the
 * visible sliders their bands, and the lines of those sliders are then searched for near-equal
 * frequencies. After sliders are added, removed or moved in time, resort renews the indices and
 * ranges that depend on the order. Layout files are read into a copy, so a failed load leaves the
 * data as it was.
 */
#include "sliders/SliderData.h"

#include "foundation/NMException.h"
#include "settings/XMLAttributeReaders.h"
#include "sliders/SliderMetrics.h"
#include "xml/AdvXMLParser.h"

#include <QFileInfo>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace
{
// Gives the shared null element when the child is missing or is no element, so callers can pass
// the result straight on to the readers.
const AdvXMLParser::Element& childElement(const AdvXMLParser::Element& element, const char* name)
{
    const AdvXMLParser::XMLNode* child = element.getElement(name);
    if (AdvXMLParser::isNull(child) || !child->isType(AdvXMLParser::ELEMENT_NODE))
        return *AdvXMLParser::nullElement();
    return *static_cast<const AdvXMLParser::Element*>(child);
}

bool hasChild(const AdvXMLParser::Element& element, const char* name)
{
    return !AdvXMLParser::isNull(&childElement(element, name));
}

bool sliderBeginOrder(const OvertoneSlider& a, const OvertoneSlider& b)
{
    return a.begin < b.begin;
}

// Reads a layout file's root into a copy of the target, refusing a document
// that is no slider layout, so that the caller takes over only a whole read.
class LayoutFileReader : public LoadableFromXML
{
public:
    // Keeps a reference to the target, which has to outlive the reader.
    LayoutFileReader(SliderData& target, const std::string& path) : m_target(target), m_path(path) {}

    void readFromXML(const AdvXMLParser::Element& root) override
    {
        const bool layoutRoot = root.getName() == "SliderData";
        const bool settingsRoot = root.getName() == "Sonvela" && hasChild(root, "SliderData");
        // A settings file is accepted only if it has a slider section; without this test it would
        // read as an empty layout and wipe the lists.
        if (!layoutRoot && !settingsRoot)
            throw NMException(UserReason(
                "SliderData", QT_TRANSLATE_NOOP("SliderData", "ERROR: The file %1 is not a slider layout file."),
                {UserReason(m_path)}));
        m_target.readFromXML(root);
    }

private:
    SliderData& m_target;
    std::string m_path;
};

// One flag for all SliderData objects, since they share the scratch list below.
bool& matchingSearchBusy()
{
    static bool busy = false;
    return busy;
}

// Kept between searches so that its memory is reused. It holds pointers into slider lists, so it
// is emptied at the end of each search.
std::vector<std::pair<float, Line*>>& matchingScratch()
{
    static std::vector<std::pair<float, Line*>> scratch;
    return scratch;
}
}

SliderData::SliderData() = default;

SliderData::SliderData(const SliderData& other) : LoadableFromXML(other)
{
    *this = other;
}

// Copies member by member so that the hover state can be left out. Selections are stored as
// indices and stay valid in the copied list, unlike the hovered slider's pointer.
SliderData& SliderData::operator=(const SliderData& other)
{
    if (this == &other)
        return *this;
    temporal = other.temporal;
    viewKey[0] = other.viewKey[0];
    viewKey[1] = other.viewKey[1];
    visibleStart = other.visibleStart;
    visibleEnd = other.visibleEnd;
    timeMapping = other.timeMapping;
    viewSize = other.viewSize;
    firstVisible = other.firstVisible;
    endVisible = other.endVisible;
    firstTemporalInView = other.firstTemporalInView;
    endTemporalInView = other.endTemporalInView;
    maximumSliders = other.maximumSliders;
    timestamp = other.timestamp;
    name = other.name;
    // A pointer into the other's list would dangle here.
    hoveredSlider = nullptr;
    hoveredHandle = 0;
    selectedSliders = other.selectedSliders;
    frequencyRatios = other.frequencyRatios;
    selectionStart = other.selectionStart;
    selectionEnd = other.selectionEnd;
    dirty = other.dirty;
    numSliders = other.numSliders;
    showLabels = other.showLabels;
    allLabelsSameWidth = other.allLabelsSameWidth;
    showNoteName = other.showNoteName;
    showFrequency = other.showFrequency;
    hideMiddleLabels = other.hideMiddleLabels;
    playTopLabels = other.playTopLabels;
    playBottomLabels = other.playBottomLabels;
    playbackPlay = other.playbackPlay;
    showSliders = other.showSliders;
    drawOnlyUndertoneOctaves = other.drawOnlyUndertoneOctaves;
    highlightMatchingLines = other.highlightMatchingLines;
    highlightNoteBoundaries = other.highlightNoteBoundaries;
    showLineNumbers = other.showLineNumbers;
    highlightToleranceHz = other.highlightToleranceHz;
    hitTolerancePx = other.hitTolerancePx;
    focusedSlider = other.focusedSlider;
    focusedLine = other.focusedLine;
    focusedLinePlaying = other.focusedLinePlaying;
    selectedLinesPlaying = other.selectedLinesPlaying;
    isActive = other.isActive;
    dataPointOutputFile = other.dataPointOutputFile;
    rulers = other.rulers;
    amplitudeRulers = other.amplitudeRulers;
    frequencyFilters = other.frequencyFilters;
    fileFormat = other.fileFormat;
    inactive = other.inactive;
    active = other.active;
    return *this;
}

SliderData::~SliderData() = default;

std::string SliderData::getRootElementName() const
{
    return "SliderData";
}

// A missing or empty timestamp leaves the present one unchanged.
void SliderData::readFromXML(const AdvXMLParser::Element& element)
{
    const AdvXMLParser::Attribute* stamp = element.getAttribute("timestamp");
    if (!AdvXMLParser::isNull(stamp)) {
        const std::string text = stamp->getValue();
        if (!text.empty())
            timestamp = std::strtoull(text.c_str(), nullptr, 10);
    }
    readFrom(element, true, true, true);
}

void SliderData::writeToXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("timestamp")->setUInt64(timestamp);
    writeTo(element, true, true, true);
}

// The mode is returned through temporalOut, and the caller stores it. The tolerances are also
// written to the shared SliderMetrics, so reading display keys affects every user of those
// metrics.
void SliderData::readDisplaySettings(const AdvXMLParser::Element& element, bool displayKeys, bool& temporalOut)
{
    if (displayKeys) {
        showLabels = true;
        readXMLAttribute(allLabelsSameWidth, element, "allLabelsSameWidth");
        readXMLAttribute(showNoteName, element, "showNoteName");
        readXMLAttribute(showFrequency, element, "showFrequency");
        readXMLAttribute(hideMiddleLabels, element, "hideMiddleLabels");
        readXMLAttribute(highlightNoteBoundaries, element, "highlightNoteBoundaries");
        readXMLAttribute(playTopLabels, element, "playTopLabels");
        readXMLAttribute(playBottomLabels, element, "playBottomLabels");
        readXMLAttribute(playbackPlay, element, "playbackPlay");
        readXMLAttribute(showSliders, element, "showSliders");
        readXMLAttribute(drawOnlyUndertoneOctaves, element, "drawOnlyUndertoneOctaves");
        readXMLAttribute(hitTolerancePx, element, "hitTolerancePx");
        // A tolerance from a file is a size: keep it to something a pointer can use.
        hitTolerancePx = std::max(0, std::min(hitTolerancePx, 100));
        readXMLAttribute(highlightMatchingLines, element, "highlightMatchingLines");
        double tolerance = highlightToleranceHz;
        readXMLAttribute(tolerance, element, "highlightToleranceHz");
        // A negative or non-finite tolerance keeps the present value, and one above 1000 Hz is cut
        // to 1000.
        if (std::isfinite(tolerance) && tolerance >= 0.0)
            highlightToleranceHz = std::min(tolerance, 1000.0);
        std::string outputFile;
        readXMLAttribute(outputFile, element, "dataPointOutputFile");
        // An empty path does not replace the one already set.
        if (!outputFile.empty())
            dataPointOutputFile = outputFile;
        SliderMetrics::instance().hitTolerance = hitTolerancePx;
        SliderMetrics::instance().matchingToleranceHz = highlightToleranceHz;
    }
    const AdvXMLParser::Attribute* attribute = element.getAttribute("temporal");
    // Only the exact text "true" selects temporal mode; any other value selects fixed mode, and a
    // missing attribute leaves temporalOut alone.
    if (!AdvXMLParser::isNull(attribute))
        temporalOut = attribute->getValue() == "true";
}

void SliderData::readFrom(const AdvXMLParser::Element& element, bool displayKeys, bool sliders, bool withRulers)
{
    // A settings root carries the layout in a child element, so reading starts again from that
    // child, timestamp included.
    if (element.getName() == "Sonvela") {
        readFromXML(childElement(element, "SliderData"));
        return;
    }
    if (sliders) {
        readXMLAttribute(name, element, "name");
        bool readTemporal = temporal;
        readDisplaySettings(element, displayKeys, readTemporal);
        temporal = readTemporal;
        // Counted before any slider builds its lines: a small file of
        // sliders with the most lines each would otherwise build gigabytes.
        const long long lines = countLines(childElement(element, "Sliders")) + countLines(childElement(element, "Notes"));
        // By now the name, the mode and the display settings have already been changed, so a
        // caller that needs all or nothing has to read into a copy, as loadLayoutFile does.
        if (lines > maxDocumentLines)
            throw NMException(UserReason(
                "SliderData",
                QT_TRANSLATE_NOOP("SliderData", "ERROR: The slider layout asks for %1 lines, more than %2 in all."),
                {UserReason(std::to_string(lines)), UserReason(std::to_string(maxDocumentLines))}));
        // Both lists are read in either mode. The mode decides which one becomes active, so that
        // setTemporal can later swap them.
        if (temporal) {
            readList(childElement(element, "Sliders"), inactive);
            numSliders = readList(childElement(element, "Notes"), active);
            firstTemporalInView = 0;
            endTemporalInView = numSliders;
        } else {
            const int count = readList(childElement(element, "Sliders"), active);
            numSliders = std::min(count, defaultMaximumSliders);
            readList(childElement(element, "Notes"), inactive);
            // Forced, because in fixed mode the call would otherwise only store the range and
            // leave bands and matches out of date.
            setVisibleTimeRange(0.0, numSliders, nullptr, true);
            maximumSliders = defaultMaximumSliders;
        }
        int wanted = numSliders;
        readXMLAttribute(wanted, element, "numSliders");
        // Capped before it is applied: a count above the maximum would
        // otherwise cut the list read from the file down and lose sliders.
        if (!temporal)
            wanted = std::max(0, std::min(wanted, maximumSliders));
        // In temporal mode this returns at once, so the number of notes read stands. In fixed mode
        // a larger wanted count adds sliders in the following slots, and a smaller one drops
        // sliders from the end.
        setNumSliders(wanted, false);
    }
    if (withRulers) {
        rulers.readFromXML(childElement(element, "Rulers"));
        amplitudeRulers.readFromXML(childElement(element, "AmplitudeRulers"));
        frequencyFilters.readFromXML(childElement(element, "FrequencyFilter"));
        fileFormat.readFromXML(childElement(element, "FileFormat"));
    }
    markAllChanged();
}

// Adds up what each slider would build without building it. A slider with both counts at the limit
// of 2048 adds 1 + 2048 + 2048 = 4097 lines.
long long SliderData::countLines(const AdvXMLParser::Element& element)
{
    long long lines = 0;
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (!child || !child->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        if (child->getName() == "Slider" || child->getName() == "Note")
            lines += OvertoneSlider::lineCountIn(*static_cast<const AdvXMLParser::Element*>(child));
    }
    return lines;
}

// Works in a fixed order: default begins, sort, default ends, removal of empty ranges. The ends
// need the sorted list because a missing end is taken from the following slider. The list is
// replaced even when an exception stops the reading. The result is the number of sliders kept.
int SliderData::readList(const AdvXMLParser::Element& element, std::vector<OvertoneSlider>& list) const
{
    list.clear();
    int position = 0;
    for (const AdvXMLParser::XMLNode* child : element.children) {
        if (!child || !child->isType(AdvXMLParser::ELEMENT_NODE))
            continue;
        const std::string& childName = child->getName();
        if (childName == "Slider" || childName == "Note") {
            if (list.size() >= static_cast<std::size_t>(maxListSliders))
                throw NMException(UserReason(
                    "SliderData",
                    QT_TRANSLATE_NOOP("SliderData", "ERROR: The slider layout holds more than %1 sliders in one list."),
                    {UserReason(std::to_string(maxListSliders))}));
            OvertoneSlider slider;
            slider.readFrom(*static_cast<const AdvXMLParser::Element*>(child));
            // A negative begin stands for a missing one and becomes the element's place among its
            // siblings, so the third element gets 2.
            if (slider.begin < 0.0f)
                slider.begin = static_cast<float>(position);
            list.push_back(std::move(slider));
        }
        // Counts every child element, also those with other names, so an unknown element still
        // takes up a position.
        ++position;
    }
    std::stable_sort(list.begin(), list.end(), sliderBeginOrder);
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (list[i].end >= 0.0f)
            continue;
        // Begins 0, 1 and 2 without ends give the ends 1, 2 and 3: the next begin for the first
        // two, the list size for the last. Two sliders with the same begin leave the first one
        // empty, and it is removed below.
        list[i].end = i + 1 < list.size() ? list[i + 1].begin : static_cast<float>(list.size());
    }
    list.erase(std::remove_if(list.begin(), list.end(),
                              [](const OvertoneSlider& slider) { return slider.begin >= slider.end; }),
               list.end());
    return static_cast<int>(list.size());
}

void SliderData::writeList(AdvXMLParser::Element& element, const std::vector<OvertoneSlider>& list) const
{
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The end is left out when the next slider starts there, within 1e-6, because readList
        // fills it in from that begin. The last slider has no successor and writes its end.
        const bool adjacent = i + 1 < list.size() && std::fabs(list[i].end - list[i + 1].begin) <= 1e-6;
        list[i].writeTo(*element.addElement("Note"), !adjacent);
    }
}

void SliderData::writeTo(AdvXMLParser::Element& element, bool displayKeys, bool sliders, bool withRulers) const
{
    if (sliders) {
        if (displayKeys) {
            element.getOrAddAttribute("allLabelsSameWidth")->setBool(allLabelsSameWidth);
            element.getOrAddAttribute("showNoteName")->setBool(showNoteName);
            element.getOrAddAttribute("showFrequency")->setBool(showFrequency);
            element.getOrAddAttribute("hideMiddleLabels")->setBool(hideMiddleLabels);
            element.getOrAddAttribute("highlightNoteBoundaries")->setBool(highlightNoteBoundaries);
            element.getOrAddAttribute("playTopLabels")->setBool(playTopLabels);
            element.getOrAddAttribute("playBottomLabels")->setBool(playBottomLabels);
            element.getOrAddAttribute("playbackPlay")->setBool(playbackPlay);
            element.getOrAddAttribute("showSliders")->setBool(showSliders);
            element.getOrAddAttribute("drawOnlyUndertoneOctaves")->setBool(drawOnlyUndertoneOctaves);
            element.getOrAddAttribute("hitTolerancePx")->setInt(hitTolerancePx);
            element.getOrAddAttribute("highlightMatchingLines")->setBool(highlightMatchingLines);
            element.getOrAddAttribute("highlightToleranceHz")->setDouble(highlightToleranceHz);
            AdvXMLParser::setNodeText(element.getOrAddAttribute("dataPointOutputFile"), dataPointOutputFile);
        }
        element.getOrAddAttribute("temporal")->setBool(temporal);
        AdvXMLParser::setNodeText(element.getOrAddAttribute("name"), name);
        element.getOrAddAttribute("numSliders")->setInt(numSliders);
        // Empty lists get no element; on reading, the missing child gives an empty list again.
        if (!temporal && !inactive.empty())
            writeList(*element.addElement("Notes"), inactive);
        if (!active.empty())
            writeList(*element.addElement(temporal ? "Notes" : "Sliders"), active);
    }
    if (withRulers) {
        if (!rulers.empty())
            rulers.writeToXML(*element.addElement("Rulers"));
        if (!amplitudeRulers.empty())
            amplitudeRulers.writeToXML(*element.addElement("AmplitudeRulers"));
        if (!frequencyFilters.empty())
            frequencyFilters.writeToXML(*element.addElement("FrequencyFilter"));
        fileFormat.writeToXML(*element.addElement("FileFormat"));
    }
}

// Reads into a copy of the present data, so settings the file does not mention keep their values.
// Only a complete read is assigned back, and that assignment also clears the hover state.
void SliderData::loadLayoutFile(const std::string& path)
{
    const QFileInfo info(QString::fromUtf8(path.c_str()));
    // Checked before parsing, so that an oversized file is never loaded into memory. A path that
    // is no regular file passes this test and is left to the loader.
    if (info.isFile() && info.size() > maxLayoutFileBytes)
        throw NMException(UserReason(
            "SliderData", QT_TRANSLATE_NOOP("SliderData", "ERROR: The file %1 is too large to be a slider layout file."),
            {UserReason::path(path)}));
    SliderData copy(*this);
    // The copy keeps its settings to itself, but reading also changes the shared SliderMetrics, so
    // its two tolerances are saved here for the failure path.
    const double tolerance = SliderMetrics::instance().hitTolerance;
    const double matching = SliderMetrics::instance().matchingToleranceHz;
    try {
        LayoutFileReader reader(copy, path);
        reader.loadFromFile(path.c_str(), nullptr);
    } catch (...) {
        // A refused file changes nothing, not even the shared tolerances.
        SliderMetrics::instance().hitTolerance = tolerance;
        SliderMetrics::instance().matchingToleranceHz = matching;
        throw;
    }
    *this = copy;
}

void SliderData::saveLayoutFile(const std::string& path) const
{
    saveToFile(path.c_str());
}

void SliderData::rebuildLines(OvertoneSlider& slider) const
{
    slider.rebuildLines(showLabels, showNoteName, showFrequency, hideMiddleLabels, showLineNumbers,
                        drawOnlyUndertoneOctaves);
}

// Resizes the fixed list at its end and makes all of it visible. Without force it does nothing in
// temporal mode, where the notes determine the count, or when the count is unchanged. The count is
// held within 0 and maximumSliders.
void SliderData::setNumSliders(int n, bool force)
{
    if (!force && (temporal || n == numSliders))
        return;
    n = std::max(0, std::min(n, maximumSliders));
    numSliders = n;
    const std::size_t oldSize = active.size();
    active.resize(static_cast<std::size_t>(n));
    for (std::size_t i = oldSize; i < active.size(); ++i) {
        // New sliders take one slot each: growing from 3 to 5 adds the ranges 3 to 4 and 4 to 5.
        active[i].begin = static_cast<float>(i);
        active[i].end = static_cast<float>(i + 1);
    }
    firstVisible = 0;
    endVisible = n;
    // Has to come before the matching search, which collects the lines built here.
    for (OvertoneSlider& slider : active)
        rebuildLines(slider);
    updateMatchingLines();
    // An empty list has no front element, so the old mapping stays in place.
    if (n > 0) {
        // Maps the first begin to 0 and the last end to 1, so the sliders together fill the view's
        // width.
        timeMapping.setRanges(active.front().begin, active[static_cast<std::size_t>(n - 1)].end, 0.0, 1.0);
        recomputeBands();
    }
    markAllChanged();
}

// Stores the range in any case, but without force it renews the visible sliders only in temporal
// mode and only when the key differs from the last one. A null key counts as a change. Returns
// whether the renewal took place.
bool SliderData::setVisibleTimeRange(double start, double end, const int* key, bool force)
{
    visibleStart = start;
    visibleEnd = end;
    if (!force && (!temporal || (key && key[0] == viewKey[0] && key[1] == viewKey[1])))
        return false;
    viewKey[0] = key ? key[0] : 0;
    viewKey[1] = key ? key[1] : 0;
    timeMapping.setRanges(start, end, 0.0, 1.0);
    const int count = static_cast<int>(active.size());
    int first = 0;
    // Finds the first slider that starts inside the range, then steps back over those that began
    // earlier but still reach into it. With sliders 0 to 2, 2 to 4 and 4 to 6 and a range of 3 to
    // 5, the first loop stops at index 2 and the second goes back to 1.
    while (first < count && active[static_cast<std::size_t>(first)].begin < start)
        ++first;
    while (first > 0 && active[static_cast<std::size_t>(first - 1)].end > start)
        --first;
    int last = 0;
    // Exclusive end: in the same example all three sliders begin before 5, so last is 3 and the
    // sliders 1 and 2 are visible.
    while (last < count && active[static_cast<std::size_t>(last)].begin < end)
        ++last;
    firstVisible = first;
    // Keeps the visible range from having a negative length when the time range is empty or
    // reversed.
    endVisible = std::max(first, last);
    recomputeBands();
    updateMatchingLines();
    return true;
}

// Only visible sliders get new bands; the others keep those of their last visible time. The bounds
// are clamped because the list may have become shorter since the range was set.
void SliderData::recomputeBands()
{
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i)
        active[static_cast<std::size_t>(i)].spanFromTime(timeMapping);
}

void SliderData::updateSpans()
{
    recomputeBands();
}

// Switching on brings back the stored notes, or makes them from the visible fixed sliders if there
// are none. Switching off stores the notes and replaces the fixed list with copies of the notes
// that begin in the visible range.
void SliderData::setTemporal(bool on)
{
    if (on == temporal)
        return;
    if (on) {
        if (inactive.empty()) {
            const int count = static_cast<int>(active.size());
            for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i) {
                OvertoneSlider note = active[static_cast<std::size_t>(i)];
                double b = 0.0;
                double e = 0.0;
                // Needs temporal to be still false, so that the times are worked out from the band
                // and not taken from the slot positions. That is why the flag is set only after
                // this loop.
                sliderTimeRange(note, b, e);
                note.begin = static_cast<float>(b);
                note.end = static_cast<float>(e);
                note.changed = true;
                inactive.push_back(std::move(note));
            }
        }
        active.swap(inactive);
        temporal = true;
        setVisibleTimeRange(visibleStart, visibleEnd, nullptr, false);
    } else {
        active.swap(inactive);
        temporal = false;
        const int count = static_cast<int>(inactive.size());
        int a = 0;
        // Takes notes by their begin alone: one that started before visibleStart is left out even
        // if it still sounds in the range.
        while (a < count && inactive[static_cast<std::size_t>(a)].begin < visibleStart)
            ++a;
        int b = 0;
        while (b < count && inactive[static_cast<std::size_t>(b)].begin < visibleEnd)
            ++b;
        b = std::max(a, b);
        firstTemporalInView = a;
        endTemporalInView = b;
        // These are copies, so later edits of the fixed sliders leave the stored notes unchanged.
        // The two indices set above record which stretch of the notes they came from.
        active.assign(inactive.begin() + a, inactive.begin() + b);
        // Raised when more notes than the default are in view, so that a later setNumSliders does
        // not cut them off.
        maximumSliders = std::max(defaultMaximumSliders, b - a);
        firstVisible = 0;
        endVisible = b - a;
        updateMatchingLines();
    }
    numSliders = static_cast<int>(active.size());
    markAllChanged();
}

// Tests both limits, because numSliders can be lower than the list's length, as after reading more
// fixed sliders than the default maximum. The pointer is valid only until the list is resized or
// sorted.
OvertoneSlider* SliderData::sliderAt(int i)
{
    if (i < 0 || i >= numSliders || i >= static_cast<int>(active.size()))
        return nullptr;
    return &active[static_cast<std::size_t>(i)];
}

double SliderData::lastTemporalEnd() const
{
    // In fixed mode the notes are in the inactive list. The result is the end of the note that
    // begins last, or 0 when the list used is empty.
    if (!temporal && !inactive.empty())
        return inactive.back().end;
    return active.empty() ? 0.0 : active.back().end;
}

void SliderData::sliderTimeRange(const OvertoneSlider& slider, double& begin, double& end) const
{
    if (temporal) {
        begin = slider.begin;
        end = slider.end;
        return;
    }
    const double c = (visibleStart + visibleEnd) / 2.0;
    const double w = visibleEnd - visibleStart;
    // The band is a fraction of the visible range, measured from its middle. For a range of 10 to
    // 20 s, a band from 0.25 to 0.5 gives 15 + 10 · (0.25 - 0.5) = 12.5 s and 15 s.
    begin = c + w * (slider.left - 0.5);
    end = c + w * (slider.right - 0.5);
}

void SliderData::markAllChanged()
{
    dirty = true;
    for (OvertoneSlider& slider : active)
        slider.changed = true;
}

void SliderData::trimToNumSliders()
{
    // The lower bound matters because a negative count would turn into a huge size in the cast.
    active.resize(static_cast<std::size_t>(std::max(0, numSliders)));
}

// Brings everything that depends on the order up to date after begins or the number of sliders
// have changed.
void SliderData::resort()
{
    numSliders = static_cast<int>(active.size());
    firstVisible = 0;
    endVisible = numSliders;
    // Sorting moves sliders within the list, so the pointer would name a different one.
    hoveredSlider = nullptr;
    std::stable_sort(active.begin(), active.end(), sliderBeginOrder);
    // Has to follow the sort, since the selection is stored as list indices.
    updateSelection();
    setVisibleTimeRange(visibleStart, visibleEnd, nullptr, false);
    markAllChanged();
    // In fixed mode the call to setVisibleTimeRange returns before its own search, so the matches
    // are renewed here.
    updateMatchingLines();
}

// Rebuilds the index list from the sliders' own selected flags and stores each fundamental
// relative to the first selected one. Fundamentals of 200, 300 and 400 Hz give 1, 1.5 and 2. With
// a single slider selected its ratio stays 0.
void SliderData::updateSelection()
{
    selectedSliders.clear();
    for (std::size_t i = 0; i < active.size(); ++i)
        if (active[i].selected)
            selectedSliders.push_back(static_cast<int>(i));
    frequencyRatios.assign(selectedSliders.size(), 0.0);
    if (selectedSliders.size() < 2)
        return;
    const double first = active[static_cast<std::size_t>(selectedSliders.front())].fundamental;
    for (std::size_t i = 0; i < selectedSliders.size(); ++i)
        frequencyRatios[i] =
            i == 0 ? 1.0 : active[static_cast<std::size_t>(selectedSliders[i])].fundamental / first;
}

// Collects the lines of all visible sliders, sorts them by frequency and marks each group of two
// or more that lie close together. A nested call returns at once, because it would overwrite the
// shared scratch list.
void SliderData::updateMatchingLines()
{
    bool& busy = matchingSearchBusy();
    if (busy)
        return;
    busy = true;
    std::vector<std::pair<float, Line*>>& lines = matchingScratch();
    lines.clear();
    const int count = static_cast<int>(active.size());
    for (int i = std::max(0, firstVisible); i < std::min(endVisible, count); ++i)
        active[static_cast<std::size_t>(i)].collectLines(lines);
    std::stable_sort(lines.begin(), lines.end(),
                     [](const std::pair<float, Line*>& a, const std::pair<float, Line*>& b) { return a.first < b.first; });
    const double tolerance = SliderMetrics::instance().matchingToleranceHz;
    std::size_t p = 0;
    while (p < lines.size()) {
        std::size_t q = p + 1;
        // Distances are measured from the group's first line, not from the previous one, so a
        // chain of close lines cannot grow without limit. With a tolerance of 1 Hz, 440.0 and
        // 440.6 form a group and 441.2 starts the next. The comparison is strict, so a tolerance
        // of 0 matches nothing.
        while (q < lines.size() && std::fabs(static_cast<double>(lines[q].first) - lines[p].first) < tolerance)
            ++q;
        if (q > p + 1) {
            for (std::size_t i = p; i < q; ++i)
                lines[i].second->matching = true;
            p = q;
        } else {
            ++p;
        }
    }
    lines.clear();
    busy = false;
}

// Passes the present switches on as the slider's own overrides, in the same order as rebuildLines.
// Null is accepted and ignored.
void SliderData::applyLabelOverrides(OvertoneSlider* slider) const
{
    if (!slider)
        return;
    slider->setLabelOverrides(showLabels, showNoteName, showFrequency, hideMiddleLabels, showLineNumbers,
                              drawOnlyUndertoneOctaves);
}

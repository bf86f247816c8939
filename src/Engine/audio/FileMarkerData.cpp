/*
 * Keeps an ordered list of file markers with their ids, selection, kind filter and XML form, and
 * finds the marker under a pixel. Edits normally clear the clean flag, while readFromXML,
 * addLoadedMarker and appendFiltered only drop the cached selection answer. Marker pointers handed
 * out point into the vector, so they hold only until the next insertion, removal or sort; ids are
 * the lasting handle. The current id is stored apart from the selected flags and can name a marker
 * that has since been deleted.
 */
#include "audio/FileMarkerData.h"

#include "audio/FileMarkerDBXMLContent.h"
#include "display/FrameNumberFormatter.h"
#include "foundation/Log.h"
#include "settings/ColorTable.h"
#include "settings/SearchHistoryData.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <cstdlib>

namespace
{

// Shared by the lists built without a counter of their own, so that ids drawn in different lists
// do not collide.
int32_t processCounter = 0;

// With equal starts, 10-50 comes before 10-20, so an enclosing range precedes the shorter ones
// that begin with it. Markers equal in start, end and kind compare false both ways, which
// std::stable_sort requires, and keep their order.
bool markerBefore(const FileMarker& a, const FileMarker& b)
{
    if (a.range.start != b.range.start)
        return a.range.start < b.range.start;
    if (a.range.end != b.range.end)
        return a.range.end > b.range.end;
    return a.kind() > b.kind();
}

// Rounds to the nearest frame with halves going up: 0.1 s at 0.04 s per frame is 2.5 and gives
// frame 3. The tiny addend lifts quotients that floating-point error left just below a half.
int32_t frameOf(double seconds, double secondsPerFrame)
{
    const double frame = std::floor(seconds / secondsPerFrame + 1e-11 + 0.5);
    // The negated comparisons also catch NaN, which ends up as INT32_MIN; casting NaN or an
    // out-of-range double to an integer would be undefined.
    if (!(frame > INT32_MIN))
        return INT32_MIN;
    if (!(frame < INT32_MAX))
        return INT32_MAX;
    return static_cast<int32_t>(frame);
}

// Case-sensitive; a text shorter than the prefix compares unequal, so it needs no length check.
bool startsWith(const std::string& text, const char* prefix)
{
    return text.compare(0, std::char_traits<char>::length(prefix), prefix) == 0;
}

} // namespace

// Only the pointer is kept, so a counter passed in must outlive this list and its copies.
FileMarkerData::FileMarkerData(int32_t* counter) : idCounter(counter ? counter : &processCounter)
{
}

// The header is left out because it links to exactly one list. The copy draws ids from the same
// counter, so new ids in either list stay distinct, and it shares the kind filter without owning
// it.
FileMarkerData::FileMarkerData(const FileMarkerData& other)
    : LoadableFromXML(other), markers(other.markers), idCounter(other.idCounter), clean(other.clean),
      selectionKnown(other.selectionKnown), anySelected(other.anySelected), idMap(other.idMap),
      files(other.files), currentId(other.currentId), kindFilterOn(other.kindFilterOn), kindFilter(other.kindFilter)
{
}

FileMarkerData& FileMarkerData::operator=(const FileMarkerData& other)
{
    if (this == &other)
        return *this;
    FileMarkerDBXMLContent* own = header;
    FileMarkerData copy(other);
    markers.swap(copy.markers);
    idCounter = other.idCounter;
    clean = other.clean;
    selectionKnown = other.selectionKnown;
    anySelected = other.anySelected;
    idMap = other.idMap;
    files = other.files;
    currentId = other.currentId;
    kindFilterOn = other.kindFilterOn;
    kindFilter = other.kindFilter;
    header = own;
    return *this;
}

// A header that outlives the list must not follow its pointer into freed memory from its own
// destructor.
FileMarkerData::~FileMarkerData()
{
    if (header)
        header->list = nullptr;
}

int64_t FileMarkerData::nextId()
{
    *idCounter -= 1;
    return *idCounter;
}

// For changes to the markers themselves. Methods that touch only selection or compare flags reset
// selectionKnown alone, so that selecting does not make the list count as modified.
void FileMarkerData::changed()
{
    clean = false;
    selectionKnown = false;
}

// A kind is hidden only when filtering is switched on, a filter is set and that filter disables
// the kind; otherwise everything passes.
bool FileMarkerData::kindHidden(int kind) const
{
    return kindFilterOn && kindFilter && !kindFilter->isTypeEnabled(kind);
}

void FileMarkerData::setKindFilter(SearchHistoryData* filter, bool on)
{
    kindFilter = filter;
    kindFilterOn = on;
}

// The header, id map, kind filter and id counter stay as they are, so ids go on downwards instead
// of starting again. An empty list has no selection, hence the cached answer is known at once.
void FileMarkerData::clear()
{
    markers.clear();
    files.clear();
    currentId = 0;
    clean = true;
    selectionKnown = true;
    anySelected = false;
}

// Keeps the order of the records without sorting, and the given owner replaces the one stored in
// each record. The current id is reset because its marker may be gone.
void FileMarkerData::assignRecords(const std::vector<FileMarkerRecord>& records, void* owner)
{
    currentId = 0;
    markers.clear();
    markers.reserve(records.size());
    for (const FileMarkerRecord& record : records) {
        markers.emplace_back(record);
        markers.back().owner = owner;
    }
    changed();
}

void FileMarkerData::toRecords(std::vector<FileMarkerRecord>& out) const
{
    out.clear();
    out.reserve(markers.size());
    for (const FileMarker& marker : markers)
        out.push_back(FileMarkerRecord::fromMarker(marker));
}

// Compares position by position, so the same markers in another order are unequal. Current id,
// filter, file entries and clean flag play no part.
bool FileMarkerData::equals(const FileMarkerData& other) const
{
    if (markers.size() != other.markers.size())
        return false;
    for (std::size_t i = 0; i < markers.size(); ++i)
        if (!markers[i].equals(other.markers[i]))
            return false;
    return true;
}

void FileMarkerData::appendMarkers(const FileMarkerData& other, bool append)
{
    // Marks where the new markers begin: with append, existing markers keep their ids and
    // selection; without it, first becomes 0 and the whole list is renumbered.
    std::size_t first = markers.size();
    if (append) {
        // The other list's first marker is skipped because this list has its own in that place.
        if (other.markers.size() > 1)
            markers.insert(markers.end(), other.markers.begin() + 1, other.markers.end());
    } else {
        markers = other.markers;
        first = 0;
    }
    for (std::size_t i = first; i < markers.size(); ++i) {
        markers[i].id = nextId();
        markers[i].selected = false;
    }
    sortMarkers();
    changed();
}

void FileMarkerData::sortMarkers()
{
    // With two markers only one is free to move, so sorting starts to matter at three.
    if (markers.size() > 2)
        std::stable_sort(markers.begin() + 1, markers.end(), markerBefore);
}

int64_t FileMarkerData::addMarkerAtTime(double startSeconds, double endSeconds, double secondsPerFrame,
                                        const std::string& text, int32_t colorRequest, void* owner)
{
    // Without a frame duration no frame can be placed.
    if (!(secondsPerFrame > 0))
        return 0;
    const FrameRange range(frameOf(startSeconds, secondsPerFrame), frameOf(endSeconds, secondsPerFrame));
    // The search starts at index 1, so a first marker with the same frames does not block the new
    // one. A match returns early, leaving selection, current id and counter untouched.
    if (markers.size() >= 2)
        for (std::size_t i = 1; i < markers.size(); ++i)
            if (markers[i].range == range)
                return markers[i].id;
    for (FileMarker& marker : markers)
        marker.selected = false;
    // The counter is read before nextId lowers it, because the palette index below is derived from
    // the old value: 0 gives index 0, -1 gives 1, -2 gives 2. Widening to 64 bits keeps the
    // subtraction from overflowing.
    const int32_t counter = *idCounter;
    const int64_t id = nextId();
    const int kind = colorRequest == autoMarkerColorRequest ? FileMarker::AutoMarker : FileMarker::RangeMarker;
    int32_t color = colorRequest;
    if (colorRequest == autoMarkerColorRequest || colorRequest == automaticColorRequest) {
        // The low byte of this colour table entry acts as a switch: nonzero takes a colour from
        // the running index, zero takes the configured colour for an auto marker, a point or a
        // range.
        if ((ColorTable::getColor(ColorTable::AutomaticMarkerColors) & 0xFF) != 0)
            color = FileMarker::autoColor(static_cast<int>(std::llabs(static_cast<long long>(counter) - 1) - 1), kind);
        else if (colorRequest == autoMarkerColorRequest)
            color = ColorTable::getColor(ColorTable::AutoMarker);
        else if (startSeconds >= endSeconds)
            color = ColorTable::getColor(ColorTable::PointMarker);
        else
            color = ColorTable::getColor(ColorTable::RangeMarker);
    }
    markers.emplace_back(owner, id, range, text, color, kind, false);
    sortMarkers();
    // Adding a description marker leaves the clean flag as it was.
    if (colorRequest != FileMarker::descriptionWord)
        clean = false;
    selectionKnown = false;
    currentId = id;
    return id;
}

// If the id is already present, that marker just becomes current and its content is not updated
// from the record. No id is drawn from the counter.
int64_t FileMarkerData::addRecord(const FileMarkerRecord& record)
{
    if (findMarker(record.id)) {
        currentId = record.id;
        return record.id;
    }
    markers.emplace_back(record);
    sortMarkers();
    changed();
    currentId = record.id;
    return record.id;
}

void FileMarkerData::addLoadedMarker(void* owner, int64_t id, const FrameRange& range, const std::string& text,
                                     int32_t colorWord)
{
    // The decoder is told whether the range is a point, since start and end are equal there.
    const FileMarker::DecodedColor decoded = FileMarker::decodeColor(colorWord, range.start == range.end);
    int kind = decoded.kind;
    // A true range whose text begins with one of these words is treated as an auto marker. This
    // runs before the filter test, so the filter sees the corrected kind.
    if (kind == FileMarker::RangeMarker && range.start != range.end &&
        (startsWith(text, "take") || startsWith(text, "Aufnahme")))
        kind = FileMarker::AutoMarker;
    // A filtered kind is left out of the list altogether, unlike in applyKindFilter, which keeps
    // the marker and only changes its visible flag.
    if (kindHidden(kind))
        return;
    // A description marker is built from the undecoded colour word, the others from the decoded
    // colour and kind.
    if (kind == FileMarker::DescriptionMarker)
        markers.emplace_back(owner, id, range, text, colorWord, false);
    else
        markers.emplace_back(owner, id, range, text, decoded.rgb, kind, false);
    // Markers loaded with the file are no change of it.
    selectionKnown = false;
}

void FileMarkerData::appendFiltered(const std::vector<FileMarker>& others, void* owner)
{
    for (const FileMarker& marker : others) {
        if (kindHidden(marker.kind()))
            continue;
        markers.emplace_back(marker, owner);
    }
    selectionKnown = false;
}

// Recomputes the flag for each marker, so kinds enabled again reappear. It needs a filter but does
// not look at the on switch.
void FileMarkerData::applyKindFilter()
{
    if (!kindFilter)
        return;
    for (FileMarker& marker : markers)
        marker.visible = kindFilter->isTypeEnabled(marker.kind());
}

FileMarker* FileMarkerData::findMarker(int64_t id)
{
    for (FileMarker& marker : markers)
        if (marker.id == id)
            return &marker;
    return nullptr;
}

const FileMarker* FileMarkerData::findMarker(int64_t id) const
{
    return const_cast<FileMarkerData*>(this)->findMarker(id);
}

// An id that no marker has leaves nothing selected, yet still becomes the current id.
void FileMarkerData::selectOnly(int64_t id)
{
    for (FileMarker& marker : markers)
        marker.selected = marker.id == id;
    currentId = id;
    selectionKnown = false;
}

void FileMarkerData::setSelected(int64_t id, bool flag)
{
    FileMarker* marker = findMarker(id);
    if (!marker || marker->colorWord == FileMarker::descriptionWord)
        return;
    marker->selected = flag;
    selectionKnown = false;
}

void FileMarkerData::deselectAll()
{
    for (FileMarker& marker : markers)
        marker.selected = false;
    selectionKnown = false;
}

void FileMarkerData::selectIds(const std::vector<int64_t>& ids)
{
    // The binary search relies on ascending ids; in an unsorted list it could miss some without
    // any sign.
    for (FileMarker& marker : markers)
        marker.selected = std::binary_search(ids.begin(), ids.end(), marker.id);
    selectionKnown = false;
}

void FileMarkerData::setCompare(int64_t id, bool flag)
{
    if (FileMarker* marker = findMarker(id)) {
        marker->compare = flag;
        selectionKnown = false;
    }
}

// A negative frame steps one place back from the current marker and stays put at the first.
// Otherwise the scan runs from the end: with starts 0, 10, 20 and frame 15 it picks 10. Only the
// current marker is deselected; other selected markers stay selected.
FileMarker* FileMarkerData::selectPrevious(int32_t frame)
{
    FileMarker* current = findMarker(currentId);
    if (current)
        current->selected = false;
    FileMarker* chosen = nullptr;
    if (frame < 0) {
        if (current)
            chosen = current == &markers.front() ? current : current - 1;
    } else {
        for (std::size_t i = markers.size(); i-- > 0;)
            if (markers[i].range.start < frame) {
                chosen = &markers[i];
                break;
            }
        if (!chosen)
            chosen = current;
    }
    if (chosen) {
        chosen->selected = true;
        currentId = chosen->id;
    }
    selectionKnown = false;
    return chosen;
}

// A frame of 0 or more picks the first marker in list order that starts after it, so starts 0, 10,
// 20 and frame 10 give 20. A negative frame steps one place on, stays at the last marker, or
// begins at the first when there is no current one.
FileMarker* FileMarkerData::selectNext(int32_t frame)
{
    FileMarker* current = findMarker(currentId);
    if (current)
        current->selected = false;
    FileMarker* chosen = nullptr;
    if (frame >= 0) {
        for (FileMarker& marker : markers)
            if (marker.range.start > frame) {
                chosen = &marker;
                break;
            }
    } else if (current) {
        chosen = current == &markers.back() ? current : current + 1;
    } else if (!markers.empty()) {
        chosen = &markers.front();
    }
    if (chosen) {
        chosen->selected = true;
        currentId = chosen->id;
    }
    selectionKnown = false;
    return chosen;
}

bool FileMarkerData::hasSelection(bool moreThanOne)
{
    // The count is not cached, but the loop ends at the second selected marker.
    if (moreThanOne) {
        int count = 0;
        for (const FileMarker& marker : markers)
            if (marker.selected && ++count >= 2)
                return true;
        return false;
    }
    if (!selectionKnown) {
        anySelected = std::any_of(markers.begin(), markers.end(), [](const FileMarker& m) { return m.selected; });
        selectionKnown = true;
    }
    return anySelected;
}

bool FileMarkerData::deleteMarker(int64_t id)
{
    const auto found = std::find_if(markers.begin(), markers.end(), [id](const FileMarker& m) { return m.id == id; });
    if (found == markers.end())
        return false;
    markers.erase(found);
    changed();
    return true;
}

bool FileMarkerData::moveMarker(int64_t id, const FrameRange& range)
{
    FileMarker* marker = findMarker(id);
    if (!marker)
        return false;
    // The range is put in order first, so 20-10 is stored as 10-20. Sorting may then move the
    // marker within the vector, so the pointer must not be used afterwards.
    marker->setPosition(range.start <= range.end ? range : FrameRange(range.end, range.start));
    sortMarkers();
    changed();
    return true;
}

bool FileMarkerData::deleteSelected()
{
    // Stable partitioning keeps the remaining markers in their sorted order; with nothing selected
    // the list stays as it was and is not marked as changed.
    const auto kept = std::stable_partition(markers.begin(), markers.end(),
                                            [](const FileMarker& m) { return !m.selected; });
    if (kept == markers.end())
        return false;
    markers.erase(kept, markers.end());
    changed();
    return true;
}

// The first selected marker absorbs the later ones in list order. With indices 1, 3 and 4
// selected, 1 takes in 3 and 4, which are then erased. Fewer than two selected markers change
// nothing.
bool FileMarkerData::mergeSelected()
{
    std::size_t first = markers.size();
    int count = 0;
    for (std::size_t i = 0; i < markers.size(); ++i) {
        if (!markers[i].selected)
            continue;
        if (++count == 1)
            first = i;
        else
            markers[first].absorb(markers[i]);
    }
    if (count < 2)
        return false;
    // Deselected for a moment so that the erase, which removes whatever is selected, spares the
    // merged marker.
    markers[first].selected = false;
    markers.erase(std::remove_if(markers.begin(), markers.end(), [](const FileMarker& m) { return m.selected; }),
                  markers.end());
    // The first selected marker keeps its place: only later markers went.
    FileMarker& merged = markers[first];
    merged.selected = true;
    currentId = merged.id;
    changed();
    return true;
}

void FileMarkerData::setMarkerOwnerAndId(FileMarker& marker, int64_t id, void* owner)
{
    marker.id = id;
    marker.owner = owner;
}

void FileMarkerData::readFromXML(const AdvXMLParser::Element& element)
{
    if (header)
        header->readFromXML(element);
    // Markers are collected aside and swapped in at the end, so the old ones stay in place while
    // the children are read. They keep document order; no sort follows.
    std::vector<FileMarker> read;
    std::size_t dropped = 0;
    for (const AdvXMLParser::XMLNode* child : element.children) {
        // The node type must be tested before the cast to Element below; other nodes and element
        // names are skipped.
        if (!child->isType(AdvXMLParser::ELEMENT_NODE) || child->getName() != "Marker")
            continue;
        if (read.size() >= maxMarkers) {
            ++dropped;
            continue;
        }
        read.emplace_back();
        read.back().readFromXML(*static_cast<const AdvXMLParser::Element*>(child));
    }
    if (dropped > 0)
        Logger::logf(Logger::Warning, "Marker document: %zu markers beyond the first %zu were not read", dropped,
                     maxMarkers);
    markers.swap(read);
    // What was read is the stored state: reading is no change of it.
    selectionKnown = false;
}

void FileMarkerData::writeToXML(AdvXMLParser::Element& element) const
{
    if (header)
        header->writeToXML(element);
    // A child that could not be added is skipped and the remaining markers are still written.
    for (const FileMarker& marker : markers)
        if (AdvXMLParser::Element* child = element.addElement("Marker"))
            marker.writeToXML(*child);
}

std::string FileMarkerData::getRootElementName() const
{
    return "FileMarkers";
}

// The reference points into the map or to the shared empty entry. Adding entries for other owners
// leaves it valid, but clear() ends the life of a stored one.
const MarkerFileEntry& FileMarkerData::fileEntry(void* owner) const
{
    static const MarkerFileEntry none;
    const auto found = files.find(owner);
    return found == files.end() ? none : found->second;
}

std::string FileMarkerData::rangeText(const FileMarker& marker, bool withDecimals) const
{
    const MarkerFileEntry& entry = fileEntry(marker.owner);
    FrameNumberFormatter formatter(false, false, 0);
    formatter.setType(entry.timeUnit);
    const int decimals = withDecimals ? 2 : 0;
    char end[64];
    // Frames become seconds through the frame duration of the marker's own file: at 0.04 s per
    // frame, 50-100 runs from 2 s to 4 s.
    formatter.format(end, sizeof end, decimals, withDecimals, marker.range.end * entry.secondsPerFrame);
    if (marker.isPoint())
        return end;
    char start[64];
    formatter.format(start, sizeof start, decimals, false, marker.range.start * entry.secondsPerFrame);
    return std::string(start) + " - " + end;
}

int FileMarkerData::PixelMapping::pixel(double frame) const
{
    // lrint rounds exact halves to the even number by default; the small addend tips them upwards,
    // so 2.5 gives 3 rather than 2. NaN and values outside the int range are caught before the
    // conversion.
    const double value = (frame - offset) * scale + origin + 1e-11;
    if (!(value > INT_MIN))
        return INT_MIN;
    if (!(value < INT_MAX))
        return INT_MAX;
    return static_cast<int>(std::lrint(value));
}

// Points are tried over the whole list before any range, so a point inside a range can still be
// grabbed. Within each pass the first match in list order wins.
int FileMarkerData::hitTest(const FrameRange& visible, const PixelMapping& mapping, int& x, FileMarker*& hit,
                            double tolerancePx)
{
    hit = nullptr;
    if (markers.size() < 2)
        return NoHit;
    // The comparison is strict: a tolerance of 3.9 becomes 3 and catches pixels up to 2 away.
    const int t = static_cast<int>(tolerancePx);
    const auto hittable = [](const FileMarker& m) { return m.visible && m.colorWord != FileMarker::descriptionWord; };
    for (FileMarker& marker : markers) {
        if (!hittable(marker) || !marker.isPoint())
            continue;
        const int32_t frame = marker.range.start;
        if (frame < visible.start || frame >= visible.end)
            continue;
        const int p = mapping.pixel(frame);
        if (std::abs(x - p) < t) {
            x = p;
            hit = &marker;
            return PointHit;
        }
    }
    for (FileMarker& marker : markers) {
        if (!hittable(marker) || marker.range.start >= marker.range.end)
            continue;
        // Skips ranges that share no frame with the view. For visible frames 100 to 200, a range
        // 50-100 gives 100 >= 100 and is passed over.
        if (std::max(visible.start, marker.range.start) >= std::min(marker.range.end, visible.end))
            continue;
        // An auto marker can be hit only near its middle, with twice the tolerance; its edges and
        // interior do not react. Computing in double keeps half frames and avoids integer
        // overflow.
        if (marker.kind() == FileMarker::AutoMarker) {
            const int p = mapping.pixel(marker.range.start + (static_cast<double>(marker.range.end) - marker.range.start) * 0.5);
            if (std::abs(x - p) < 2 * t) {
                x = p;
                hit = &marker;
                return AutoMarkerMiddle;
            }
            continue;
        }
        const int ps = mapping.pixel(marker.range.start);
        const int pe = mapping.pixel(marker.range.end);
        // The start is tested before the end, so it wins when a narrow range puts both edges
        // within reach. Only then does the interior count, and there x keeps its value.
        if (std::abs(x - ps) < t) {
            x = ps;
            hit = &marker;
            return RangeStart;
        }
        if (std::abs(x - pe) < t) {
            x = pe;
            hit = &marker;
            return RangeEnd;
        }
        if (ps < x && x < pe) {
            hit = &marker;
            return InsideRange;
        }
    }
    return NoHit;
}

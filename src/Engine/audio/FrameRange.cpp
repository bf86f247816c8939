/*
 * Does the arithmetic on half-open stretches of frames, for single ranges and for lists of them.
 * The merging functions rest on mergeSorted, which expects entries sorted by start: normalizeList
 * and normalizeArray sort first, mergeList takes the order as given. findContaining and
 * subtractList rely on lists that were normalised beforehand. Positions and lengths are added as
 * plain 32-bit integers, so callers have to keep the results within that range.
 */
#include "audio/FrameRange.h"

#include "settings/XMLAttributeReaders.h"
#include "xml/AdvXMLParser.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

// The constructor is constexpr, so this value is set before any dynamic initialisation and static
// objects in other files may use it.
const FrameRange FrameRange::empty{0, 0};

void FrameRange::registerMetaType()
{
    qRegisterMetaType<FrameRange>("FrameRange");
}

// The two fields are read independently and not compared, so a reversed pair from the document
// stays reversed until normalize is called.
void FrameRange::readXML(const AdvXMLParser::Element& element)
{
    const AdvXMLParser::Attribute* startAttribute = element.getAttribute("start");
    if (!AdvXMLParser::isNull(startAttribute))
        start = xmlTextToInt(startAttribute->getValue());
    const AdvXMLParser::Attribute* endAttribute = element.getAttribute("end");
    if (!AdvXMLParser::isNull(endAttribute))
        end = xmlTextToInt(endAttribute->getValue());
}

void FrameRange::writeXML(AdvXMLParser::Element& element) const
{
    element.getOrAddAttribute("start")->setInt(start);
    element.getOrAddAttribute("end")->setInt(end);
}

std::string FrameRange::toString() const
{
    // The longest text, "[-2147483648,-2147483648]", takes 25 characters and the terminating null.
    char text[32];
    std::snprintf(text, sizeof text, "[%i,%i]", start, end);
    return text;
}

void FrameRange::normalize()
{
    if (end < start)
        std::swap(start, end);
}

int32_t FrameRange::clampToZero()
{
    const int32_t oldStart = start;
    if (start < 0) {
        // The end has to move while start still holds its negative value: {-5, 10} becomes {0, 15}
        // and -5 is returned.
        end -= start;
        start = 0;
    }
    return oldStart;
}

void FrameRange::intersect(const FrameRange& other, FrameRange& out) const
{
    // The result is complete before out is written, so out may be this range or other.
    out = intersection(other);
}

FrameRange FrameRange::intersection(const FrameRange& other) const
{
    // Ranges that do not meet give a reversed pair, {0, 5} and {8, 12} for instance {8, 5}; it is
    // replaced by {0, 0} so that callers never see it.
    const FrameRange result{std::max(start, other.start), std::min(end, other.end)};
    return result.isEmpty() ? empty : result;
}

void FrameRange::offset(int32_t delta)
{
    start += delta;
    end += delta;
}

void FrameRange::moveStartTo(int32_t frame)
{
    const int32_t oldLength = end - start;
    // A negative target counts as 0 and the length is kept: {10, 30} moved to -4 becomes {0, 20}.
    // moveEndTo has no such limit and can leave a negative start.
    start = std::max(frame, 0);
    end = start + oldLength;
}

void FrameRange::moveEndTo(int32_t frame)
{
    // Start moves first because the distance is measured from the old end.
    start += frame - end;
    end = frame;
}

void FrameRange::centerOn(int32_t frame)
{
    const auto middle = static_cast<int32_t>(std::lrint((end - start) * 0.5 + start + 1e-11));
    // The length stays the same: {0, 5} has its middle at 3, so centring it on 10 shifts it by 7
    // to {7, 12}.
    offset(frame - middle);
}

bool FrameRange::contains(const FrameRange& other, bool* partial) const
{
    if (partial)
        *partial = false;
    if (other.start >= start && other.end <= end)
        return true;
    // Touching is not meeting: {0, 5} and {5, 8} share no frame, so partial stays false.
    if (partial)
        *partial = !intersection(other).isEmpty();
    return false;
}

// A gap between the two is filled, and an empty range is not skipped: {5, 8} united with {0, 0}
// gives {0, 8}. Callers that may hold "no range" have to test for it first.
void FrameRange::unite(const FrameRange& other)
{
    start = std::min(start, other.start);
    end = std::max(end, other.end);
}

bool FrameRange::uniteIfTouching(const FrameRange& other)
{
    // Equality counts, so neighbours without a shared frame join as well: {0, 5} and {5, 9} become
    // {0, 9}.
    if (other.end >= start && other.start <= end) {
        unite(other);
        return true;
    }
    return false;
}

void FrameRange::split(const FrameRange& a, FrameRange& inside, FrameRange& first, FrameRange& second,
                       bool keepSides) const
{
    // With this range {10, 20} and a {5, 30}, inside is {10, 20}, first {5, 10} and second {20,
    // 30}.
    inside = FrameRange{std::max(start, a.start), std::min(end, a.end)};
    first = empty;
    second = empty;
    if (!inside.isEmpty()) {
        if (a.start < start && start < a.end)
            first = FrameRange{a.start, start};
        if (a.start < end && end < a.end)
            second = FrameRange{end, a.end};
        // For a {12, 30} against {10, 20} only the right side {20, 30} remains. It moves to first
        // unless the caller wants to know on which side it lay.
        if (first.isEmpty() && !keepSides) {
            first = second;
            second = empty;
        }
        return;
    }
    inside = empty;
    // Without a common frame the whole of a is the remainder. It goes to second only if it lies
    // behind this range and sides are kept.
    if (keepSides && a.start >= end)
        second = a;
    else
        first = a;
}

void FrameRange::splitWithOffset(const FrameRange& a, FrameRange& inside, int32_t& offsetOut, FrameRange& first,
                                 FrameRange& second) const
{
    inside = FrameRange{std::max(start, a.start), std::min(end, a.end)};
    if (inside.isEmpty()) {
        inside = empty;
        offsetOut = 0;
        first = a;
        second = empty;
        return;
    }
    // The start of this range as seen from the start of a. It is negative when this range begins
    // earlier: {0, 10} against {4, 20} gives -4.
    offsetOut = start - a.start;
    first = a.start < inside.start ? FrameRange{a.start, inside.start} : empty;
    second = inside.end < a.end ? FrameRange{inside.end, a.end} : empty;
    if (first.isEmpty() && !second.isEmpty()) {
        first = second;
        second = empty;
    }
}

void FrameRange::symmetricDifference(const FrameRange& x, const FrameRange& y, FrameRange& first,
                                     FrameRange& second)
{
    const int32_t lo = std::max(x.start, y.start);
    const int32_t hi = std::min(x.end, y.end);
    // {0, 10} and {4, 15} overlap from 4 to 10, which leaves {0, 4} and {10, 15}. Equal ranges
    // leave a first that holds no frames but need not be {0, 0}, so test it with isEmpty.
    if (lo < hi) {
        first = FrameRange{std::min(x.start, y.start), lo};
        second = FrameRange{hi, std::max(x.end, y.end)};
    } else {
        first = x;
        second = y;
    }
    if (first.isEmpty()) {
        first = second;
        second = empty;
    }
}

// Each entry takes in the later ones it overlaps or touches, and those are cleared; a second pass
// closes the gaps. {0, 5}, {5, 8}, {10, 12} become {0, 8}, {10, 12}, {0, 0} with a count of 2.
int FrameRange::mergeSorted(FrameRange* first, FrameRange* last)
{
    const std::ptrdiff_t count = last - first;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        FrameRange& p = first[i];
        if (p.start >= p.end)
            continue;
        for (std::ptrdiff_t k = i + 1; k < count; ++k) {
            FrameRange& q = first[k];
            if (q.start >= q.end)
                continue;
            // Ending the scan here is right only because the list is sorted: later entries start
            // no earlier than q.
            if (q.start > p.end)
                break;
            // Cannot happen in a sorted list. It matters for one handed in unsorted, where an
            // entry wholly before p must not be joined to it.
            if (q.start < p.start && q.end < p.start)
                continue;
            p.start = std::min(p.start, q.start);
            p.end = std::max(p.end, q.end);
            q = empty;
        }
    }
    std::ptrdiff_t kept = 0;
    for (std::ptrdiff_t i = 0; i < count; ++i) {
        // Tests for equality, not isEmpty, so reversed entries are kept.
        if (first[i].start != first[i].end)
            first[kept++] = first[i];
    }
    for (std::ptrdiff_t i = kept; i < count; ++i)
        first[i] = empty;
    return static_cast<int>(kept);
}

void FrameRange::normalizeList(List& list)
{
    list.erase(std::remove_if(list.begin(), list.end(), [](const FrameRange& r) { return r.start == r.end; }),
               list.end());
    std::sort(list.begin(), list.end());
    mergeList(list);
}

void FrameRange::mergeList(List& list)
{
    if (list.empty())
        return;
    const int count = mergeSorted(list.data(), list.data() + list.size());
    list.resize(static_cast<std::size_t>(count));
}

int FrameRange::normalizeArray(FrameRange* ranges, int count, bool clearTail)
{
    if (!ranges || count <= 0)
        return 0;
    FrameRange* const last = std::remove_if(ranges, ranges + count, [](const FrameRange& r) { return r.start == r.end; });
    std::sort(ranges, last);
    const int merged = mergeSorted(ranges, last);
    // remove_if leaves unspecified values behind last, so without clearTail the entries from the
    // returned count on must not be read.
    if (clearTail)
        std::fill(ranges + merged, ranges + count, empty);
    return merged;
}

bool FrameRange::findContaining(const List& list, const FrameRange& r, bool* partial, FrameRange* found)
{
    if (partial)
        *partial = false;
    if (list.empty())
        return false;
    auto accept = [found](const FrameRange& e) {
        if (found)
            *found = e;
        return true;
    };
    if (list.size() == 1) {
        const FrameRange& e = list.front();
        if (e.start <= r.start && r.end <= e.end)
            return accept(e);
        if (partial)
            *partial = !e.intersection(r).isEmpty();
        return false;
    }
    // Finds the first entry that starts at or after r. As the entries neither overlap nor touch,
    // only this one or the one before it can hold all of r.
    const auto p = std::lower_bound(list.begin(), list.end(), r.start,
                                    [](const FrameRange& e, int32_t frame) { return e.start < frame; });
    if (p == list.begin()) {
        // No entry starts before r, so the first can hold r only if both start on the same frame.
        if (p->start < r.end) {
            if (p->start == r.start && r.end <= p->end)
                return accept(*p);
            if (partial)
                *partial = true;
        }
        return false;
    }
    if (p == list.end()) {
        // All entries start before r, which leaves the last as the only candidate.
        const FrameRange& z = list.back();
        if (r.end <= z.end)
            return accept(z);
        if (partial)
            *partial = r.start < z.end;
        return false;
    }
    // In {0, 10}, {20, 30} a search for {5, 12} arrives at {20, 30} and steps back to {0, 10}.
    // That ends too early for 12 but is still met from 5, so partial becomes true.
    const FrameRange& c = p->start == r.start ? *p : *(p - 1);
    if (r.end <= c.end)
        return accept(c);
    if (partial)
        *partial = p->start < r.end || r.start < c.end;
    return false;
}

// Walks both lists once, side by side. Mask {10, 20} and range {5, 30} give inside {10, 20} and
// outside {5, 10}, {20, 30}. The outputs are cleared first, so neither may be the same list as m
// or b.
void FrameRange::subtractList(const List& m, const List& b, List& inside, List& outside, bool mergeInside)
{
    inside.clear();
    outside.clear();
    std::size_t mi = 0;
    for (const FrameRange& current : b) {
        // Frames of `current` before `pos` have been handed out already.
        int32_t pos = current.start;
        while (pos < current.end) {
            // A mask ending at or before pos cannot meet later ranges either, as b ascends, so mi
            // never goes back. A mask that reaches beyond the current range stays selected for the
            // next one.
            while (mi < m.size() && m[mi].end <= pos)
                ++mi;
            if (mi == m.size() || m[mi].start >= current.end) {
                outside.push_back(FrameRange{pos, current.end});
                break;
            }
            const FrameRange& mask = m[mi];
            const int32_t lo = std::max(pos, mask.start);
            const int32_t hi = std::min(current.end, mask.end);
            if (pos < lo)
                outside.push_back(FrameRange{pos, lo});
            inside.push_back(FrameRange{lo, hi});
            pos = hi;
        }
    }
    if (mergeInside)
        mergeList(inside);
    normalizeList(outside);
}

bool FrameRange::removeOverlaps(const List& sorted, List& out)
{
    out.clear();
    if (sorted.size() < 2) {
        out = sorted;
        return false;
    }
    out.push_back(sorted.front());
    // The furthest end so far. {0, 10}, {4, 6}, {8, 15} give {0, 10}, {10, 15} without a gap: the
    // second lies wholly before reach and is dropped, the third is cut at 10.
    int32_t reach = sorted.front().end;
    bool gap = false;
    for (std::size_t i = 1; i < sorted.size(); ++i) {
        const FrameRange& r = sorted[i];
        if (r.end <= reach)
            continue;
        out.push_back(FrameRange{std::max(reach, r.start), r.end});
        if (r.start > reach)
            gap = true;
        reach = r.end;
    }
    return gap;
}

// Map positions count in the compacted file, and position plus shift is the place in the file as
// re-expanded so far, which is also how the hole is given. From length 100 and an empty map, hole
// {20, 30} adds the pair {20, 10}; hole {50, 55} then adds {40, 15}, and the length is 115.
void FrameRange::addHoleToOffsetMap(int32_t& length, const FrameRange& hole, ShiftMap& map)
{
    const int32_t d = hole.end - hole.start;
    const int32_t oldLength = length;
    length += d;
    // A hole at or behind the old end moves no existing frame, so only the length changes.
    if (hole.start >= oldLength)
        return;
    auto p = std::partition_point(map.begin(), map.end(), [&hole](const PositionShift& pair) {
        return pair.position + pair.shift < hole.start;
    });
    // The shift in force just before the hole; subtracting it takes the hole's start back to a
    // compacted position. A pair already at that position is reused.
    const int32_t before = p == map.begin() ? 0 : (p - 1)->shift;
    if (p == map.end() || hole.start - before < p->position)
        p = map.insert(p, PositionShift{hole.start - before, before});
    for (; p != map.end(); ++p)
        p->shift += d;
}

#pragma once
// A stretch of audio frames: start up to but not including end, in signed
// 32-bit frames. Empty when start >= end; "no range" is written {0, 0}. A
// reversed range (end < start) is repaired only by normalize; the list
// operations keep such entries (sorted like any other, never merged away).
//
// Besides the single-range operations this holds the operations on range
// lists (std::vector<FrameRange>): normalisation, merging, search,
// subtraction, overlap removal, and the position shift map with which the
// block list re-expands a compacted temporary file. A list is normalised when
// it is sorted (by start, then end), holds no range with start == end, and no
// two of its ranges overlap or touch.
//
// A plain value type: no operation fails, locks or throws (apart from the
// allocation failure of a growing list); reentrant on any thread.
#include <QMetaType>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace AdvXMLParser
{
class Element;
}

struct FrameRange
{
    // One pair of the position shift map: positions from `position` on (up to
    // the next pair) move by `shift`.
    struct PositionShift
    {
        int32_t position = 0;
        int32_t shift = 0;
        bool operator==(const PositionShift& other) const
        {
            return position == other.position && shift == other.shift;
        }
    };
    using List = std::vector<FrameRange>;
    using ShiftMap = std::vector<PositionShift>;

    int32_t start = 0;
    int32_t end = 0;

    constexpr FrameRange() = default;
    constexpr FrameRange(int32_t startFrame, int32_t endFrame) : start(startFrame), end(endFrame) {}

    // The shared "no range" value {0, 0}.
    static const FrameRange empty;

    // Registers the type for queued signals under the name "FrameRange";
    // called once at start-up (again is harmless).
    static void registerMetaType();

    bool isEmpty() const { return start >= end; }
    int32_t length() const { return end - start; }
    bool operator==(const FrameRange& other) const { return start == other.start && end == other.end; }
    bool operator!=(const FrameRange& other) const { return !(*this == other); }
    // Ascending by start, then by end.
    bool operator<(const FrameRange& other) const
    {
        return start < other.start || (start == other.start && end < other.end);
    }

    // "start" and "end" as atoi reads them; a missing attribute leaves its
    // field unchanged.
    void readXML(const AdvXMLParser::Element& element);
    void writeXML(AdvXMLParser::Element& element) const;
    // "[start,end]".
    std::string toString() const;

    void normalize();
    // Moves a range that begins before 0 to begin at 0, keeping its length;
    // returns the old start.
    int32_t clampToZero();
    void intersect(const FrameRange& other, FrameRange& out) const;
    FrameRange intersection(const FrameRange& other) const;
    void offset(int32_t delta);
    void moveStartTo(int32_t frame);
    void moveEndTo(int32_t frame);
    // Moves the range so that its middle (rounded half up) lies on the frame.
    void centerOn(int32_t frame);
    // True when other lies wholly inside; otherwise *partial tells whether
    // the two meet at all.
    bool contains(const FrameRange& other, bool* partial = nullptr) const;
    void unite(const FrameRange& other);
    bool uniteIfTouching(const FrameRange& other);
    // This range R splits range a into the part inside R and the remaining
    // one or two sides; with keepSides false a single remainder is in first.
    void split(const FrameRange& a, FrameRange& inside, FrameRange& first, FrameRange& second,
               bool keepSides) const;
    void splitWithOffset(const FrameRange& a, FrameRange& inside, int32_t& offsetOut, FrameRange& first,
                         FrameRange& second) const;
    // The frames covered by exactly one of x and y (what to redraw when a
    // selection changes from x to y).
    static void symmetricDifference(const FrameRange& x, const FrameRange& y, FrameRange& first,
                                    FrameRange& second);

    // Removes empty (start == end) ranges, sorts, merges, shrinks.
    static void normalizeList(List& list);
    // Merges the list as it stands (no removal first, no sorting), shrinks.
    static void mergeList(List& list);
    // normalizeList on a fixed array; returns the new count. With clearTail
    // the entries from the new count to the old count become {0, 0}.
    static int normalizeArray(FrameRange* ranges, int count, bool clearTail = false);
    // Merges overlapping and touching ranges of a list sorted by start,
    // removes empty entries (the freed tail becomes {0, 0}), returns the count
    // of entries left.
    static int mergeSorted(FrameRange* first, FrameRange* last);
    // Whether one range of the normalised list holds all of r.
    static bool findContaining(const List& list, const FrameRange& r, bool* partial = nullptr,
                               FrameRange* found = nullptr);
    // Splits the normalised list b into the parts inside and outside the
    // normalised mask m, each ascending.
    static void subtractList(const List& m, const List& b, List& inside, List& outside, bool mergeInside);
    // Copies the sorted list so that no range overlaps those before it;
    // answers whether a gap lies between them.
    static bool removeOverlaps(const List& sorted, List& out);
    // Records that the hole is put back into a compacted file of running
    // length `length` (which grows by the hole's length).
    static void addHoleToOffsetMap(int32_t& length, const FrameRange& hole, ShiftMap& map);
};

Q_DECLARE_METATYPE(FrameRange)

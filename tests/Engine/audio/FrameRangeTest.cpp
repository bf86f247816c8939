// Frame ranges and range lists: single-range algebra, list normalisation,
// search, subtraction, overlap removal and the position shift map.
#include "audio/FrameRange.h"

#include "xml/AdvXMLParser.h"

#include <gtest/gtest.h>

namespace
{
using List = FrameRange::List;

TEST(FrameRange, IntersectionContainsAndUnion)
{
    struct Case
    {
        FrameRange a, b;
        FrameRange intersection;
        // partial means an overlap short of containment: {0, 10} sets it for {5, 15}, but neither
        // for {3, 7}, which it contains, nor for {10, 15}, which it misses.
        bool contains, partial;
    };
    const Case cases[] = {
        {{0, 10}, {10, 20}, {0, 0}, false, false}, // touching ranges share no frame
        {{0, 10}, {5, 20}, {5, 10}, false, true},
        {{0, 10}, {0, 10}, {0, 10}, true, false},
        {{0, 10}, {5, 15}, {5, 10}, false, true},
        {{0, 10}, {10, 15}, {0, 0}, false, false},
        {{0, 10}, {3, 7}, {3, 7}, true, false},
        {{20, 30}, {0, 5}, {0, 0}, false, false}, // empty result is exactly {0, 0}
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + " " + c.b.toString());
        EXPECT_EQ(c.a.intersection(c.b), c.intersection);
        // Starts with a value that no row expects, so an intersect that leaves out untouched fails
        // even where the result is empty.
        FrameRange out{99, 99};
        c.a.intersect(c.b, out);
        EXPECT_EQ(out, c.intersection);
        // Starts as true so that the rows expecting false prove that contains writes the flag.
        bool partial = true;
        EXPECT_EQ(c.a.contains(c.b, &partial), c.contains);
        EXPECT_EQ(partial, c.partial);
    }

    FrameRange u{0, 10};
    u.unite({20, 30});
    EXPECT_EQ(u, FrameRange(0, 30)); // covers the gap too
    FrameRange t{0, 10};
    // The end 10 meets the start 10, so the ranges join. Below, 16 lies one frame beyond 15, so
    // the call refuses and must leave t as it was.
    EXPECT_TRUE(t.uniteIfTouching({10, 15}));
    EXPECT_EQ(t, FrameRange(0, 15));
    EXPECT_FALSE(t.uniteIfTouching({16, 20}));
    EXPECT_EQ(t, FrameRange(0, 15));
}

TEST(FrameRange, MovesAndText)
{
    FrameRange r{3, 13};
    // A negative start is held at 0 while the length of 10 is kept, so the result is {0, 10} and
    // not {-7, 3}.
    r.moveStartTo(-7);
    EXPECT_EQ(r, FrameRange(0, 10));
    r = {-5, 10};
    // Returns the negative start that was removed. The whole range moves with it, so {-5, 10}
    // stays 15 frames long.
    EXPECT_EQ(r.clampToZero(), -5);
    EXPECT_EQ(r, FrameRange(0, 15));
    r = {0, 11};
    r.centerOn(100); // the middle 5.5 rounds up to 6
    EXPECT_EQ(r, FrameRange(94, 105));
    r = {10, 20};
    // The length is kept here too: with its end at 50, a range of 10 frames starts at 40.
    r.moveEndTo(50);
    EXPECT_EQ(r, FrameRange(40, 50));
    r.offset(-40);
    EXPECT_EQ(r, FrameRange(0, 10));
    r = {20, 5};
    r.normalize();
    EXPECT_EQ(r, FrameRange(5, 20));
    EXPECT_EQ(FrameRange(-1, 2).toString(), "[-1,2]");
    EXPECT_EQ(FrameRange(0, 48000).toString(), "[0,48000]");

    // Once registered, the type can be looked up by name at run time, and that must give the same
    // id as the compile-time lookup.
    FrameRange::registerMetaType();
    EXPECT_EQ(QMetaType::type("FrameRange"), qMetaTypeId<FrameRange>());
}

TEST(FrameRange, SplitTable)
{
    // r is the range that split is called on, a the one being cut. inside is their overlap, first
    // and second are what a has before and after r. Without keepSides a lone piece after r moves
    // up into first: {25, 100} cut by {20, 30} leaves {30, 100} in first, with keepSides in
    // second.
    struct Case
    {
        FrameRange r, a;
        bool keepSides;
        FrameRange inside, first, second;
    };
    const Case cases[] = {
        {{20, 30}, {0, 100}, false, {20, 30}, {0, 20}, {30, 100}},
        {{20, 30}, {25, 100}, false, {25, 30}, {30, 100}, {0, 0}},
        {{20, 30}, {25, 100}, true, {25, 30}, {0, 0}, {30, 100}},
        {{20, 30}, {0, 10}, true, {0, 0}, {0, 10}, {0, 0}},   // wholly before: first
        {{20, 30}, {40, 50}, true, {0, 0}, {0, 0}, {40, 50}}, // wholly after, kept sides: second
        {{20, 30}, {40, 50}, false, {0, 0}, {40, 50}, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.a.toString() + (c.keepSides ? " keep" : ""));
        FrameRange inside, first, second;
        c.r.split(c.a, inside, first, second, c.keepSides);
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(first, c.first);
        EXPECT_EQ(second, c.second);
    }

    FrameRange inside, first, second;
    int32_t offset = 0;
    FrameRange(20, 30).splitWithOffset({25, 100}, inside, offset, first, second);
    EXPECT_EQ(inside, FrameRange(25, 30));
    // 20 - 25 = -5: the overlap starts five frames into the range the call is made on, counted as
    // negative.
    EXPECT_EQ(offset, -5);
    EXPECT_EQ(first, FrameRange(30, 100));
    EXPECT_EQ(second, FrameRange(0, 0));
    // With no overlap the offset must go back to 0, although the variable still holds -5 from the
    // call above.
    FrameRange(20, 30).splitWithOffset({40, 50}, inside, offset, first, second);
    EXPECT_EQ(inside, FrameRange(0, 0));
    EXPECT_EQ(offset, 0);
    EXPECT_EQ(first, FrameRange(40, 50));

    // Yields the frames that lie in exactly one of the two ranges: 0 to 5 belongs only to the left
    // one, 10 to 20 only to the right one.
    FrameRange::symmetricDifference({0, 10}, {5, 20}, first, second);
    EXPECT_EQ(first, FrameRange(0, 5));
    EXPECT_EQ(second, FrameRange(10, 20));
    FrameRange::symmetricDifference({0, 10}, {0, 20}, first, second);
    EXPECT_EQ(first, FrameRange(10, 20)); // empty first part gives way
    EXPECT_EQ(second, FrameRange(0, 0));
    FrameRange::symmetricDifference({0, 10}, {30, 40}, first, second);
    EXPECT_EQ(first, FrameRange(0, 10));
    EXPECT_EQ(second, FrameRange(30, 40));
}

TEST(FrameRange, ListNormalisationAndMerging)
{
    // The empty {5, 5} is dropped, the rest is sorted by start and merged. {0, 10} and {10, 20}
    // merely touch but still join, and {15, 30} overlaps the result.
    List list{{5, 5}, {10, 20}, {0, 10}, {15, 30}};
    FrameRange::normalizeList(list);
    EXPECT_EQ(list, (List{{0, 30}}));

    // Unsorted: the scan from each range stops at the first later range that
    // starts beyond its end, so only what it reaches before that merges.
    List unsorted{{10, 20}, {0, 12}, {30, 40}};
    FrameRange::mergeList(unsorted);
    EXPECT_EQ(unsorted, (List{{0, 20}, {30, 40}}));
    // {30, 40} starts beyond 20 and ends the scan before {0, 12} is reached, although that
    // overlaps {10, 20}. Unsorted input therefore needs normalizeList to merge fully.
    List unreached{{10, 20}, {30, 40}, {0, 12}};
    FrameRange::mergeList(unreached);
    EXPECT_EQ(unreached, (List{{10, 20}, {30, 40}, {0, 12}}));
    List unsortedGap{{30, 40}, {0, 5}};
    FrameRange::mergeList(unsortedGap);
    EXPECT_EQ(unsortedGap, (List{{30, 40}, {0, 5}}));

    // Reversed entries are kept, never merged away.
    List reversed{{20, 10}, {0, 5}, {3, 8}};
    FrameRange::normalizeList(reversed);
    EXPECT_EQ(reversed, (List{{0, 8}, {20, 10}}));

    FrameRange array[] = {{40, 50}, {0, 10}, {7, 7}, {10, 20}, {45, 60}};
    // Works in place and returns how many ranges remain. {7, 7} is dropped, the other four join
    // into two, and the slots freed at the back are set to the empty range.
    EXPECT_EQ(FrameRange::normalizeArray(array, 5, true), 2);
    EXPECT_EQ(array[0], FrameRange(0, 20));
    EXPECT_EQ(array[1], FrameRange(40, 60));
    for (int i = 2; i < 5; ++i)
        EXPECT_EQ(array[i], FrameRange::empty);
}

TEST(FrameRange, FindContainingTable)
{
    // A single entry has to hold the whole range. {8, 14} reaches into both entries but also
    // covers the gap from 10 to 12, so it counts as partial.
    const List two{{0, 10}, {12, 20}};
    struct Case
    {
        List list;
        FrameRange r;
        bool result, partial;
        FrameRange found;
    };
    const Case cases[] = {
        {two, {12, 18}, true, false, {12, 20}},
        {two, {8, 14}, false, true, {0, 0}},
        {two, {2, 5}, true, false, {0, 10}},
        {two, {0, 10}, true, false, {0, 10}},
        {two, {10, 12}, false, false, {0, 0}}, // in the gap
        {two, {15, 25}, false, true, {0, 0}},  // past the last entry's end
        {two, {25, 30}, false, false, {0, 0}},
        {{{5, 10}}, {6, 8}, true, false, {5, 10}},
        {{{5, 10}}, {8, 12}, false, true, {0, 0}},
        {{}, {0, 1}, false, false, {0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.r.toString());
        // Starts as the opposite of the expected value, so a call that leaves the flag alone fails
        // in every row.
        bool partial = !c.partial;
        FrameRange found;
        EXPECT_EQ(FrameRange::findContaining(c.list, c.r, &partial, &found), c.result);
        EXPECT_EQ(partial, c.partial);
        EXPECT_EQ(found, c.found);
    }
}

TEST(FrameRange, SubtractListTable)
{
    struct Case
    {
        // m is the mask and b the list being cut: inside receives the parts of b that m covers,
        // outside the rest. In the second row {55, 70} cuts {68, 76} at 70, while {43, 46} falls
        // between two mask entries and passes whole.
        List m, b, inside, outside;
    };
    const Case cases[] = {
        {{{10, 20}, {50, 60}}, {{0, 100}}, {{10, 20}, {50, 60}}, {{0, 10}, {20, 50}, {60, 100}}},
        {{{8, 19}, {31, 41}, {55, 70}}, {{1, 8}, {43, 46}, {68, 76}}, {{68, 70}}, {{1, 8}, {43, 46}, {70, 76}}},
        {{}, {{0, 5}, {10, 20}}, {}, {{0, 5}, {10, 20}}},
        {{{0, 100}}, {{10, 20}, {30, 40}}, {{10, 20}, {30, 40}}, {}},
        {{{0, 10}, {10, 20}}, {{5, 15}}, {{5, 15}}, {}}, // touching mask pieces merge inside
    };
    for (const Case& c : cases) {
        // Filled beforehand to prove that old contents are replaced, not appended to.
        List inside{{1, 2}}, outside{{3, 4}};
        FrameRange::subtractList(c.m, c.b, inside, outside, true);
        EXPECT_EQ(inside, c.inside);
        EXPECT_EQ(outside, c.outside);
    }
}

TEST(FrameRange, RemoveOverlaps)
{
    List out;
    EXPECT_FALSE(FrameRange::removeOverlaps({{0, 10}}, out));
    EXPECT_EQ(out, (List{{0, 10}}));
    // {5, 15} loses the five frames already held by {0, 10}, and {6, 12} vanishes because
    // everything up to 15 is taken. The touching pieces stay separate, unlike in normalizeList.
    EXPECT_FALSE(FrameRange::removeOverlaps({{0, 10}, {5, 15}, {6, 12}, {15, 20}}, out));
    EXPECT_EQ(out, (List{{0, 10}, {10, 15}, {15, 20}}));
    // The result tells whether the ranges leave a gap: frames 10 and 11 are missing here, while
    // the list above runs to 20 without a break.
    EXPECT_TRUE(FrameRange::removeOverlaps({{0, 10}, {12, 15}}, out));
    EXPECT_EQ(out, (List{{0, 10}, {12, 15}}));
}

TEST(FrameRange, OffsetMapReexpandsACompactedFile)
{
    // A file of 100 frames lost {10, 20} and then (in compacted positions)
    // {30, 40}; holes are fed newest first.
    FrameRange::ShiftMap map;
    int32_t length = 80;
    FrameRange::addHoleToOffsetMap(length, {30, 40}, map);
    EXPECT_EQ(length, 90);
    EXPECT_EQ(map, (FrameRange::ShiftMap{{30, 10}}));
    // Keys are positions in the compacted file, values the total shift from there on. With both
    // holes back, compacted frame 29 stands for 29 + 10 = 39 and frame 30 for 30 + 20 = 50 of the
    // full file.
    FrameRange::addHoleToOffsetMap(length, {10, 20}, map);
    EXPECT_EQ(length, 100);
    EXPECT_EQ(map, (FrameRange::ShiftMap{{10, 10}, {30, 20}}));

    // A hole at or behind the end moves nothing.
    FrameRange::addHoleToOffsetMap(length, {100, 110}, map);
    // The length still grows by the hole's 10 frames, even though the map stays the same.
    EXPECT_EQ(length, 110);
    EXPECT_EQ(map, (FrameRange::ShiftMap{{10, 10}, {30, 20}}));
}

TEST(FrameRange, XmlRoundTripAndAtoiRules)
{
    AdvXMLParser::Element element("Range");
    FrameRange(-3, 48000).writeXML(element);
    // Starts with other values, so the comparison cannot pass if readXML does nothing.
    FrameRange read{1, 1};
    read.readXML(element);
    EXPECT_EQ(read, FrameRange(-3, 48000));

    AdvXMLParser::Element partial("Range");
    partial.getOrAddAttribute("end")->addText("  42xyz");
    FrameRange kept{7, 9};
    kept.readXML(partial);
    EXPECT_EQ(kept, FrameRange(7, 42)); // missing start stays; "  42xyz" reads 42
}
} // namespace

/*
 * Drives a list of file markers in memory, with no audio file behind it. The tests fill a list
 * from times, records, other lists or XML text, then check ids, order, selection and what is
 * written back. New ids count down from a counter that the test owns and the list reaches through
 * a pointer, so the counter must outlive the list. An optional header object is linked with its
 * list from both sides, and the link has to end whichever of the two is destroyed first.
 */
#include "audio/FileMarkerDBXMLContent.h"
#include "audio/FileMarkerData.h"
#include "display/FrameNumberFormatter.h"
#include "support/TestLocale.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

namespace
{

// The value plays no part: the address of this variable is the key that says which file a marker
// belongs to.
int fileA = 0;

// Keeps the list order, so one comparison against the result checks order, membership and count
// together.
std::vector<int64_t> ids(const FileMarkerData& data)
{
    std::vector<int64_t> out;
    for (const FileMarker& marker : data.getMarkers())
        out.push_back(marker.id);
    return out;
}

// A list whose first marker is the description marker, then markers with
// the given ranges (ids -1, -2, ... in order).
FileMarkerData listWith(int32_t& counter, const std::vector<FrameRange>& ranges)
{
    FileMarkerData data(&counter);
    // The description marker takes id 0, which keeps it apart from the negative ids counted down
    // below.
    data.addLoadedMarker(&fileA, 0, FrameRange(), "", FileMarker::descriptionWord);
    // The counter is lowered before it is read: starting from 0, the first range gets -1 and the
    // second -2. addRecord keeps the id it is handed, so tests can name these markers by number.
    for (const FrameRange& range : ranges)
        data.addRecord(FileMarkerRecord{--counter, &fileA, "m", range, 0x123456, false, false});
    return data;
}

} // namespace

TEST(FileMarkerDataTest, NewIdsAndRepeatedTimes)
{
    int32_t counter = 0;
    FileMarkerData data(&counter);
    // Seconds per frame. A time divided by it gives the frame, so 0.1 s to 0.2 s becomes frames
    // 100 to 200, as checked below.
    const double spf = 1.0 / 1000;
    EXPECT_EQ(data.addMarkerAtTime(0.1, 0.2, spf, "a", 0x102030, &fileA), -1);
    // Equal start and end times give a point marker; there is no separate call for one.
    EXPECT_EQ(data.addMarkerAtTime(0.3, 0.3, spf, "b", 0x102030, &fileA), -2);
    EXPECT_EQ(data.addMarkerAtTime(0.5, 0.9, spf, "c", 0x102030, &fileA), -3);
    // Selected first, so that the repeated call below would show up if it touched the selection.
    data.selectOnly(-3);
    // The same frames again: the id of the marker there, nothing else changes.
    EXPECT_EQ(data.addMarkerAtTime(0.5, 0.9, spf, "other", 0x1, &fileA), -3);
    EXPECT_EQ(data.getMarkers().size(), 3u);
    EXPECT_TRUE(data.findMarker(-3)->selected);
    // The repeated call must not use up an id: three markers were made, so the counter stands at
    // -3.
    EXPECT_EQ(counter, -3);
    const FileMarker* range = data.findMarker(-1);
    ASSERT_NE(range, nullptr);
    EXPECT_EQ(range->range, FrameRange(100, 200));
    EXPECT_EQ(range->kind(), FileMarker::RangeMarker);
    EXPECT_EQ(data.findMarker(-2)->kind(), FileMarker::PointMarker);
    EXPECT_FALSE(data.isClean());
    // Without a frame duration a time cannot be turned into a frame. The result is 0, which cannot
    // be mistaken for a new id because those are negative.
    EXPECT_EQ(data.addMarkerAtTime(1, 2, 0, "no frame duration", 0x1, &fileA), 0);
}

TEST(FileMarkerDataTest, SortOrderKeepsTheFirstMarker)
{
    int32_t counter = 0;
    FileMarkerData data(&counter);
    // The description marker is placed at frame 500, behind all the others, so that sorting by
    // start alone would move it away from the front.
    data.addLoadedMarker(&fileA, 9, FrameRange(500, 500), "", FileMarker::descriptionWord);
    data.addLoadedMarker(&fileA, 1, FrameRange(100, 200), "r", 0x000001);
    data.addLoadedMarker(&fileA, 2, FrameRange(100, 300), "r", 0x000002);
    data.addLoadedMarker(&fileA, 3, FrameRange(100, 200), "take 1", 0x000003);
    data.addLoadedMarker(&fileA, 4, FrameRange(50, 50), "p", 0x000004);
    data.sortMarkers();
    // After the first marker the start decides, so 4 (frame 50) leads. At start 100 the longer
    // range goes first, which puts 2 (to 300) ahead of the two that end at 200. Of those, 3 is an
    // auto marker and precedes the range marker 1.
    EXPECT_EQ(ids(data), (std::vector<int64_t>{9, 4, 2, 3, 1}));
    EXPECT_EQ(data.findMarker(3)->kind(), FileMarker::AutoMarker); // "take" makes a range an auto marker
    // The marker was loaded with an empty text, so the default description stands in for it.
    EXPECT_EQ(data.getMarkers().front().getText(), "File Description");
}

TEST(FileMarkerDataTest, SelectionMergeAndDelete)
{
    int32_t counter = 0;
    FileMarkerData data = listWith(counter, {{100, 200}, {300, 400}, {500, 600}});
    EXPECT_FALSE(data.hasSelection());
    data.setSelected(0, true); // the description marker is never selected so
    EXPECT_FALSE(data.hasSelection());
    data.setSelected(-1, true);
    EXPECT_TRUE(data.hasSelection());
    // With true the question is whether there are at least two selected markers, which is what a
    // merge needs. One selected marker answers false here and makes mergeSelected refuse.
    EXPECT_FALSE(data.hasSelection(true));
    EXPECT_FALSE(data.mergeSelected());
    // The ids are passed in reverse, yet the merge below keeps -1: the order of the list decides
    // which marker survives, not the order of this argument.
    data.selectIds({-3, -1});
    EXPECT_TRUE(data.hasSelection(true));
    ASSERT_TRUE(data.mergeSelected());
    EXPECT_EQ(ids(data), (std::vector<int64_t>{0, -1, -2}));
    // The merged range runs from the earliest start to the latest end, 100 to 600. It now covers
    // marker -2 at 300 to 400, which was not selected and therefore stays in the list unchanged.
    EXPECT_EQ(data.findMarker(-1)->range, FrameRange(100, 600));
    EXPECT_EQ(data.findMarker(-1)->getText(), "m\r\nm");
    EXPECT_TRUE(data.findMarker(-1)->selected);
    EXPECT_EQ(data.getCurrentId(), -1);

    // An id that is not in the list is reported by the result and changes nothing.
    EXPECT_FALSE(data.deleteMarker(-77));
    EXPECT_TRUE(data.deleteSelected());
    EXPECT_EQ(ids(data), (std::vector<int64_t>{0, -2}));
    // The merged marker was the selected one and is gone, so there is nothing left to delete.
    EXPECT_FALSE(data.deleteSelected());
    EXPECT_TRUE(data.deleteMarker(-2));
    EXPECT_EQ(ids(data), (std::vector<int64_t>{0}));
}

TEST(FileMarkerDataTest, PreviousAndNext)
{
    int32_t counter = 0;
    FileMarkerData data = listWith(counter, {{100, 200}, {300, 400}});
    // Makes -1 the current marker, the starting point for the steps below.
    data.selectOnly(-1);
    // Every marker starts at or before the frame: none, and the current one
    // is deselected.
    EXPECT_EQ(data.selectNext(1000), nullptr);
    EXPECT_FALSE(data.findMarker(-1)->selected);
    // Every marker starts at or after the frame: the current one again.
    EXPECT_EQ(data.selectPrevious(0), data.findMarker(-1));
    EXPECT_TRUE(data.findMarker(-1)->selected);
    // The argument -1 is not an id here: a negative frame means a step from the current marker.
    // From marker -1 at frame 100 the next one is -2 at frame 300.
    EXPECT_EQ(data.selectNext(-1)->id, -2);
    EXPECT_EQ(data.selectNext(-1)->id, -2); // the last stays last
    EXPECT_EQ(data.selectPrevious(-1)->id, -1);
    // From frame 350 the nearest earlier start is 300, so the answer is -2 even though the frame
    // lies inside that marker.
    EXPECT_EQ(data.selectPrevious(350)->id, -2);
    // Frame 150 lies inside marker -1, but the start counts: the first one after 150 is 300. The
    // selection moves along, so -1 ends up deselected.
    EXPECT_EQ(data.selectNext(150)->id, -2);
    EXPECT_FALSE(data.findMarker(-1)->selected);
}

TEST(FileMarkerDataTest, RecordsAndAppending)
{
    int32_t counter = 0;
    FileMarkerData data = listWith(counter, {{100, 200}, {300, 400}});
    std::vector<FileMarkerRecord> records;
    data.toRecords(records);
    // Two ranges and the description marker: the records cover the whole list.
    ASSERT_EQ(records.size(), 3u);
    FileMarkerData copy(&counter);
    copy.assignRecords(records, &fileA);
    EXPECT_TRUE(copy.equals(data));

    // Starts at -10 so that ids given out by the target list cannot be confused with those of the
    // source, -1 and -2.
    int32_t otherCounter = -10;
    FileMarkerData other(&otherCounter);
    other.appendMarkers(data, true); // the other's description marker stays out
    EXPECT_EQ(ids(other), (std::vector<int64_t>{-11, -12}));
    other.appendMarkers(data, false);
    // Three markers, not five: -11 and -12 are gone, and this time the description marker is
    // copied too. The copies again take fresh ids from the target's counter.
    EXPECT_EQ(ids(other), (std::vector<int64_t>{-13, -14, -15}));
    EXPECT_EQ(data.addRecord(records[1]), -1); // already there: only made current
    EXPECT_EQ(data.getMarkers().size(), 3u);
}

TEST(FileMarkerDataTest, DocumentExactTextAndRoundTrip)
{
    // Kept as a lambda because the same exact text has to come out twice, first under the default
    // locale and then under one with a decimal comma.
    auto check = [] {
        int32_t counter = 0;
        FileMarkerData data(&counter);
        data.addLoadedMarker(&fileA, 0, FrameRange(), "About\r\nthis take", FileMarker::descriptionWord);
        data.addLoadedMarker(&fileA, 0, FrameRange(44100, 88200), "take 3", 0x01336699);
        data.addLoadedMarker(&fileA, 0, FrameRange(7, 7), "thumb", FileMarker::thumbUpWord);
        // Set directly, because addLoadedMarker is given no compare flag. The other two markers
        // leave it false, and their elements then carry no compare attribute.
        data.getMarkers()[1].compare = true;
        std::string text;
        data.saveToString(text, true);
        // Colour words are written as signed decimals with the kind in the top byte: 0x01336699
        // gives 20145817, and 56732547 is 0x0361AB83. The carriage return has to be written as a
        // character reference, since an XML parser turns a plain CR LF into a single LF and the
        // text would not come back unchanged.
        EXPECT_NE(text.find("<FileMarkers releaseVersion=\"7\">\n"
                            "  <Marker color=\"-2\" start=\"0\" end=\"0\">About&#xD;\nthis take</Marker>\n"
                            "  <Marker color=\"20145817\" compare=\"true\" start=\"44100\" end=\"88200\">take 3</Marker>\n"
                            "  <Marker color=\"56732547\" start=\"7\" end=\"7\">thumb</Marker>\n"
                            "</FileMarkers>"),
                  std::string::npos)
            << text;
        FileMarkerData back(&counter);
        ASSERT_TRUE(back.loadFromString(text.c_str()));
        EXPECT_TRUE(back.equals(data));
        EXPECT_EQ(back.getMarkers()[0].getText(), "About\r\nthis take");
        EXPECT_TRUE(back.getMarkers()[1].compare);
        EXPECT_EQ(back.getMarkers()[1].getTakeNumber(), "3");
    };
    check();
    ScopedProcessLocale comma(commaDecimalLocaleName());
    // If the system lacks such a locale, the second run would repeat the first and prove nothing,
    // so the test stops here.
    ASSERT_TRUE(comma.active());
    check();
}

TEST(FileMarkerDataTest, BrokenDocumentLosesNothing)
{
    int32_t counter = 0;
    FileMarkerData data = listWith(counter, {{100, 200}});
    // Both the marker and the root element are left open, so the parser has already met a marker
    // when the error appears. That marker must not reach the list.
    const std::string broken = "<FileMarkers><Marker color=\"1\" start=\"5\">cut off";
    EXPECT_FALSE(tryLoadFromString(data, broken));
    EXPECT_EQ(ids(data), (std::vector<int64_t>{0, -1}));
    // The member function reports the same error by an exception, while the free function above
    // turns it into false. In both cases the old markers stay.
    EXPECT_ANY_THROW(data.loadFromString(broken.c_str()));
    EXPECT_EQ(ids(data), (std::vector<int64_t>{0, -1}));

    // Unknown children are skipped.
    ASSERT_TRUE(data.loadFromString("<FileMarkers><Other/><Marker start=\"1\" end=\"2\">x</Marker></FileMarkers>"));
    // A successful load replaces the contents: the two earlier markers are gone.
    ASSERT_EQ(data.getMarkers().size(), 1u);
    EXPECT_EQ(data.getMarkers()[0].range, FrameRange(1, 2));
}

TEST(FileMarkerDataTest, MarkerCountIsBounded)
{
    std::string text = "<FileMarkers>";
    // Five elements more than the limit. The surplus is dropped, and the load still counts as
    // successful.
    for (std::size_t i = 0; i < FileMarkerData::maxMarkers + 5; ++i)
        text += "<Marker/>";
    text += "</FileMarkers>";
    FileMarkerData data;
    ASSERT_TRUE(data.loadFromString(text.c_str()));
    EXPECT_EQ(data.getMarkers().size(), FileMarkerData::maxMarkers);
}

TEST(FileMarkerDataTest, DocumentHeader)
{
    int32_t counter = 0;
    FileMarkerData data(&counter);
    {
        // The constructor registers the object as the header of the list, and true asks for a
        // fresh tag and the current time. The inner block makes the header go before the list
        // does.
        FileMarkerDBXMLContent stamped(&data, true);
        EXPECT_EQ(data.getHeader(), &stamped);
        EXPECT_EQ(stamped.tag.size(), 38u);
        EXPECT_EQ(stamped.tag.front(), '{');
        EXPECT_GT(stamped.saveTime, 1600000000);
        EXPECT_TRUE(stamped.saveTimeText().endsWith('\n'));
        // Fixed values replace the generated ones, so that the written header can be compared as
        // exact text.
        stamped.tag = "{T}";
        stamped.user = "anna";
        stamped.saveTime = 1700000000;
        data.addLoadedMarker(&fileA, 0, FrameRange(1, 2), "x", 0);
        std::string text;
        data.saveToString(text);
        EXPECT_NE(text.find("<FileMarkers tag=\"{T}\" user=\"anna\" saveTime=\"1700000000\">"), std::string::npos)
            << text;

        FileMarkerData other(&counter);
        // Built without the stamp; its fields are filled by the load that follows. The computer
        // attribute is absent from the text and so reads as empty.
        FileMarkerDBXMLContent header(&other);
        ASSERT_TRUE(other.loadFromString(text.c_str()));
        EXPECT_EQ(header.tag, "{T}");
        EXPECT_EQ(header.user, "anna");
        EXPECT_EQ(header.computer, "");
        EXPECT_EQ(header.saveTime, 1700000000);
        EXPECT_EQ(other.getMarkers().size(), 1u);

        FileMarkerDBXMLContent plain(&other);
        // A saveTime that is not a number reads as 0 and does not make the load fail.
        ASSERT_TRUE(other.loadFromString("<FileMarkers saveTime=\"soon\"/>"));
        EXPECT_EQ(plain.tag, "");
        EXPECT_EQ(plain.saveTime, 0);
        EXPECT_EQ(header.getList(), nullptr); // the newer header took the list over
    }
    // The destructor of the header has cleared the pointer in the list, which would otherwise
    // dangle.
    EXPECT_EQ(data.getHeader(), nullptr);
    // On the heap so that the list can be destroyed before its header, the reverse of the case
    // above.
    auto* list = new FileMarkerData(&counter);
    FileMarkerDBXMLContent orphan(list);
    delete list;
    EXPECT_EQ(orphan.getList(), nullptr);
}

TEST(FileMarkerDataTest, RangeTexts)
{
    int32_t counter = 0;
    FileMarkerData data(&counter);
    const double spf = 1.0 / 1000;
    // 120000 frames at 1/1000 s are 120 s, so times are shown in minutes. Below, 4000000 frames
    // are 4000 s, more than an hour, and switch to hours; half a second still uses minutes.
    data.setFileEntry(&fileA, MarkerFileEntry::make("a.wav", "", spf, 120000, 0));
    EXPECT_EQ(data.fileEntry(&fileA).timeUnit, FrameNumberFormatter::MinutesTypeIndex);
    // Any address that was not registered serves as an unknown file; the answer is an entry with
    // an empty name.
    EXPECT_EQ(data.fileEntry(&counter).name, "");
    EXPECT_EQ(MarkerFileEntry::make("long", "", spf, 4000000, 0).timeUnit, FrameNumberFormatter::HoursTypeIndex);
    EXPECT_EQ(MarkerFileEntry::make("short", "", spf, 500, 0).timeUnit, FrameNumberFormatter::MinutesTypeIndex);

    FrameNumberFormatter minutes(false, false, 120);
    char end[64];
    char start[64];
    char wholeEnd[64];
    char wholeStart[64];
    // The expected strings come from the formatter itself, so the test fixes how rangeText
    // combines its parts and not how a time looks. The flag is true just for the end of the
    // detailed form.
    minutes.format(end, sizeof end, 2, true, 65.25);
    minutes.format(start, sizeof start, 2, false, 5.5);
    minutes.format(wholeEnd, sizeof wholeEnd, 0, false, 65.25);
    minutes.format(wholeStart, sizeof wholeStart, 0, false, 5.5);
    // Frames 5500 and 65250 at 1/1000 s are the 5.5 s and 65.25 s formatted above.
    const FileMarker range(&fileA, -1, FrameRange(5500, 65250), "r", 0);
    EXPECT_EQ(data.rangeText(range, true), std::string(start) + " - " + end);
    EXPECT_EQ(data.rangeText(range, false), std::string(wholeStart) + " - " + wholeEnd);
    const FileMarker point(&fileA, -2, FrameRange(65250, 65250), "p", 0);
    // A point shows a single time, in the form used for the end of a range.
    EXPECT_EQ(data.rangeText(point, true), end);
    EXPECT_EQ(data.rangeText(point, true).find(','), std::string::npos);
}

TEST(FileMarkerDataTest, HitTest)
{
    int32_t counter = 0;
    FileMarkerData data(&counter);
    data.addLoadedMarker(&fileA, 1, FrameRange(0, 0), "", FileMarker::descriptionWord);
    FileMarker* hit = nullptr;
    int x = 0;
    const FrameRange visible(0, 10000);
    // At 0.1 pixel per frame, frame 1000 lies at pixel 100, which gives the positions in the table
    // below.
    const FileMarkerData::PixelMapping mapping{0, 0.1, 0}; // 10 frames per pixel
    EXPECT_EQ(data.hitTest(visible, mapping, x, hit, 4.9), FileMarkerData::NoHit); // only the description

    data.addLoadedMarker(&fileA, 2, FrameRange(1000, 1000), "point", 0x05000000);
    data.addLoadedMarker(&fileA, 3, FrameRange(2000, 4000), "range", 0);
    data.addLoadedMarker(&fileA, 4, FrameRange(6000, 8000), "take 1", 0x01000000);
    struct Case
    {
        int x;
        int code;
        int64_t id;
        int xAfter;
    };
    // A hit on a point, an edge or a middle moves x onto it: 103 becomes 100 and 198 becomes 200.
    // Inside a range x stays. The middle of the auto marker is frame 7000, pixel 700, and its
    // reach is wider than the tolerance: 707 is 7 pixels away and still hits.
    const Case cases[] = {
        {103, FileMarkerData::PointHit, 2, 100},
        {104, FileMarkerData::NoHit, 0, 104}, // tolerance 4.9 counts as 4
        {198, FileMarkerData::RangeStart, 3, 200},
        {402, FileMarkerData::RangeEnd, 3, 400},
        {300, FileMarkerData::InsideRange, 3, 300},
        {707, FileMarkerData::AutoMarkerMiddle, 4, 700},
        {610, FileMarkerData::NoHit, 0, 610}, // an auto marker is hit only at its middle
        {0, FileMarkerData::NoHit, 0, 0}, // the description marker at frame 0
    };
    for (const Case& c : cases) {
        // hitTest writes the adjusted position back into x, so it is set anew for each case.
        x = c.x;
        const int code = data.hitTest(visible, mapping, x, hit, 4.9);
        EXPECT_EQ(code, c.code) << c.x;
        EXPECT_EQ(x, c.xAfter) << c.x;
        if (code != FileMarkerData::NoHit) {
            ASSERT_NE(hit, nullptr);
            EXPECT_EQ(hit->id, c.id);
        }
    }
    // Hidden markers and markers outside the visible frames are not hit.
    data.findMarker(2)->visible = false;
    x = 100;
    EXPECT_EQ(data.hitTest(visible, mapping, x, hit, 4.9), FileMarkerData::NoHit);
    // Pixel 200 is the start of marker 3, but that marker ends at frame 4000, before the visible
    // frames begin at 5000.
    x = 200;
    EXPECT_EQ(data.hitTest(FrameRange(5000, 10000), mapping, x, hit, 4.9), FileMarkerData::NoHit);
}

// A file saved under German or Polish holds the description marker's default
// text in that language; read under another language it is that language's
// default, not a text of the user's (which the save questions would count as
// a marker to lose). A description the user wrote stays as written.
TEST(FileMarkerDataTest, TheDefaultDescriptionOfAnotherLanguageIsTheDefaultHere)
{
    const struct
    {
        const char* stored;
        const char* read;
        bool isDefault;
    } cases[] = {
        {"File Description", "File Description", true},
        {"Dateibeschreibung", "File Description", true},
        {"Opis pliku", "File Description", true},
        {"Verse one", "Verse one", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        FileMarkerData data;
        // Colour -2 makes this the description marker, the one kind whose text is compared with
        // the defaults of the other languages.
        ASSERT_TRUE(data.loadFromString((std::string("<FileMarkers><Marker color=\"-2\" start=\"0\" end=\"0\">") +
                                         c.stored + "</Marker></FileMarkers>")
                                            .c_str()));
        ASSERT_EQ(data.getMarkers().size(), 1u);
        EXPECT_EQ(data.getMarkers()[0].getText(), c.read);
        EXPECT_EQ(data.getMarkers()[0].isDefaultDescription(), c.isDefault);
    }
    // Another kind of marker keeps even that text: only the description
    // marker has a default.
    FileMarkerData point;
    ASSERT_TRUE(point.loadFromString("<FileMarkers><Marker color=\"5\" start=\"3\" end=\"3\">Dateibeschreibung</Marker></FileMarkers>"));
    ASSERT_EQ(point.getMarkers().size(), 1u);
    EXPECT_EQ(point.getMarkers()[0].getText(), "Dateibeschreibung");
}

// Marker edits of a file session are changes of the file: each one leaves the
// file unsaved (closing asks), is one undo step that undo and redo take back
// and put again, and a save writes the markers into the file's comment, from
// where opening the file brings them back with their kinds, texts and frames.
#include "FileSessionTestFiles.h"

#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "undo/CommandHistory.h"
#include "engine/FileSessionImplementation.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

using namespace engine_files_test;

namespace
{
// At writeWav's default rate of 48000 Hz this is a tenth of a second. The marker and cursor frames
// used below all lie inside it, also after the cut that shortens the take to 3800 frames.
constexpr int markerEditsFrames = 4800;

// The markers after the description place, as (start, end, kind, text).
struct SeenMarker
{
    int start;
    int end;
    int kind;
    std::string text;
    bool operator==(const SeenMarker& o) const
    {
        return start == o.start && end == o.end && kind == o.kind && text == o.text;
    }
};

// googletest prints the elements of differing vectors through this operator. Without it a failed
// comparison would show raw bytes instead of frames, kind and text.
std::ostream& operator<<(std::ostream& out, const SeenMarker& s)
{
    return out << "(" << s.start << ".." << s.end << " kind " << s.kind << " \"" << s.text << "\")";
}

// The rows keep the order in which the session holds its markers, so comparing two lists checks
// that order too. Description markers are left out, so the expected lists need not count them.
std::vector<SeenMarker> userMarkers(const FileSession& session)
{
    std::vector<SeenMarker> out;
    for (const FileMarker& m : session.getMarkers().getMarkers())
        if (m.kind() != FileMarker::DescriptionMarker)
            out.push_back({m.range.start, m.range.end, m.kind(), m.getText()});
    return out;
}

// Each call makes a further session in the same engine, so a file can be read back while the
// session that wrote it is still open. The checks are EXPECT because ASSERT only compiles in
// functions returning void.
FileSession* openMarkedFile(engine_test::HeadlessEngine& h, const std::string& path)
{
    FileSession* session = h.engine.createFileSession(true, nullptr);
    EXPECT_TRUE(session->openFile(path, nullptr));
    // Reading markers out of the file's comment must not count as an edit, so a file with markers
    // also has to open as saved.
    EXPECT_TRUE(session->isSaved());
    return session;
}

// Gives the first marker that starts at this frame, or 0 if there is none. The tests treat 0 as
// "no marker" in addMarker's result as well.
int64_t markerIdAt(const FileSession& session, int start)
{
    for (const FileMarker& m : session.getMarkers().getMarkers())
        if (m.kind() != FileMarker::DescriptionMarker && m.range.start == start)
            return m.id;
    return 0;
}
} // namespace

TEST(MarkerEdits, EachEditLeavesTheFileUnsavedAndIsOneUndoStep)
{
    struct Case
    {
        const char* name;
        // Returns whether the session accepted the edit. The ids are looked up inside the call
        // because every case runs on a session of its own, made later in the loop.
        std::function<bool(FileSession&)> edit;
        // The complete list after the edit, not just the marker touched, so a side effect on the
        // marker at 1000 fails the case too.
        std::vector<SeenMarker> after;
    };
    const int point = FileMarker::PointMarker;
    const std::vector<SeenMarker> start{{1000, 1000, point, "one"}};
    // The kind follows from the frames and the colour request. With the automatic colour,
    // 2000..2000 becomes a point and 2000..3000 a range, while a thumb word gives a thumb marker.
    // Setting the thumb down colour on an existing point changes its kind but keeps its text
    // "one".
    const Case cases[] = {
        {"add a point marker",
         [](FileSession& s) { return s.addMarker({2000, 2000}, "two", FileMarkerData::automaticColorRequest) != 0; },
         {{1000, 1000, point, "one"}, {2000, 2000, point, "two"}}},
        {"add a range marker",
         [](FileSession& s) { return s.addMarker({2000, 3000}, "", FileMarkerData::automaticColorRequest) != 0; },
         {{1000, 1000, point, "one"}, {2000, 3000, FileMarker::RangeMarker, ""}}},
        {"add a thumb up marker",
         [](FileSession& s) { return s.addMarker({3000, 3000}, "", FileMarker::thumbUpWord) != 0; },
         {{1000, 1000, point, "one"}, {3000, 3000, FileMarker::ThumbUpMarker, ""}}},
        {"delete", [](FileSession& s) { return s.deleteMarker(markerIdAt(s, 1000)); }, {}},
        {"move", [](FileSession& s) { return s.moveMarker(markerIdAt(s, 1000), {1500, 1500}); },
         {{1500, 1500, point, "one"}}},
        {"edit the text", [](FileSession& s) { return s.setMarkerText(markerIdAt(s, 1000), "first"); },
         {{1000, 1000, point, "first"}}},
        {"thumb down", [](FileSession& s) { return s.setMarkerColor(markerIdAt(s, 1000), FileMarker::thumbDownWord); },
         {{1000, 1000, FileMarker::ThumbDownMarker, "one"}}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine_test::HeadlessEngine h;
        const std::string path = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, markerEditsFrames));
        FileSession* session = openMarkedFile(h, path);
        ASSERT_NE(session->addMarker({1000, 1000}, "one", FileMarkerData::automaticColorRequest), 0);
        // Saving after the setup marker puts the session back to saved, so the unsaved state
        // checked later can only come from the edit under test.
        ASSERT_TRUE(session->saveFile(path, nullptr));
        ASSERT_TRUE(session->isSaved());
        CommandHistory& history = *session->getCommandHistory();
        // Read after the setup marker was added, which is a step of its own. One undo from steps +
        // 1 therefore ends at the start list and not at an empty one.
        const int32_t steps = history.getPosition();

        ASSERT_TRUE(c.edit(*session));
        EXPECT_FALSE(session->isSaved()) << "closing must ask";
        EXPECT_EQ(userMarkers(*session), c.after);
        EXPECT_EQ(history.getPosition(), steps + 1);

        // Resets the state without writing the file. The edit has already left the session
        // unsaved, so without this line the check after the undo would pass even if undo reported
        // no change.
        session->markSaved();
        session->undo();
        EXPECT_EQ(userMarkers(*session), start) << "undone";
        EXPECT_FALSE(session->isSaved()) << "an undone marker edit is a change too";
        session->redo();
        EXPECT_EQ(userMarkers(*session), c.after) << "redone";
    }
}

// The saved state and the history position are compared once at the end, so a single request that
// counts as a change fails the test. True here means that the marker is as requested, not that
// something changed; false means that the id is unknown.
TEST(MarkerEdits, RequestsThatChangeNothingLeaveTheFileSaved)
{
    engine_test::HeadlessEngine h;
    const std::string path = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, markerEditsFrames));
    FileSession* session = openMarkedFile(h, path);
    const int64_t id = session->addMarker({1000, 2000}, "one", FileMarkerData::automaticColorRequest);
    ASSERT_NE(id, 0);
    ASSERT_TRUE(session->saveFile(path, nullptr));
    const int32_t steps = session->getCommandHistory()->getPosition();

    EXPECT_EQ(session->addMarker({1000, 2000}, "again", FileMarkerData::automaticColorRequest), id)
        << "a marker over the same frames is the one there";
    // The ends are put in order before comparing: 2000..1000 is taken as 1000..2000, which is
    // where the marker already is.
    EXPECT_TRUE(session->moveMarker(id, {2000, 1000})) << "the same range reversed";
    EXPECT_TRUE(session->setMarkerText(id, "one"));
    EXPECT_FALSE(session->deleteMarker(id + 1000));
    EXPECT_FALSE(session->setMarkerText(id + 1000, "x"));
    EXPECT_TRUE(session->isSaved());
    EXPECT_EQ(session->getCommandHistory()->getPosition(), steps);
}

TEST(MarkerEdits, SavedMarkersComeBackWhenTheFileIsOpenedAgain)
{
    engine_test::HeadlessEngine h;
    const std::string path = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, markerEditsFrames));
    FileSession* session = openMarkedFile(h, path);
    ASSERT_NE(session->addMarker({3000, 3000}, "", FileMarker::thumbDownWord), 0);
    // Both characters of the line break must come back. A reader that normalises raw line ends, as
    // XML parsers do, would return a different text and fail the comparison.
    ASSERT_NE(session->addMarker({1000, 2000}, "Verse\r\nsecond line", FileMarkerData::automaticColorRequest), 0);
    ASSERT_NE(session->addMarker({500, 500}, "", FileMarker::thumbUpWord), 0);
    // Added at 3000, 1000 and 500 but expected by rising start frame. The check before the save
    // tells a wrong order when adding from a fault in writing or reading.
    const std::vector<SeenMarker> expected{{500, 500, FileMarker::ThumbUpMarker, ""},
                                     {1000, 2000, FileMarker::RangeMarker, "Verse\r\nsecond line"},
                                     {3000, 3000, FileMarker::ThumbDownMarker, ""}};
    ASSERT_EQ(userMarkers(*session), expected);
    ASSERT_TRUE(session->saveFile(path, nullptr));
    EXPECT_NE(readSoundFile(path).comment.find("<FileMarkers"), std::string::npos);

    FileSession* reopened = openMarkedFile(h, path);
    EXPECT_EQ(userMarkers(*reopened), expected);
    // What was read can be edited by id like what was added.
    const int64_t verse = markerIdAt(*reopened, 1000);
    ASSERT_NE(verse, 0);
    EXPECT_TRUE(reopened->deleteMarker(verse));
    EXPECT_FALSE(reopened->isSaved());

    // Deleting every marker and saving leaves a file that opens without any.
    for (int start : {500, 3000})
        EXPECT_TRUE(reopened->deleteMarker(markerIdAt(*reopened, start)));
    // The file still carries the three markers of the first save, so this save has to replace that
    // comment even though no user marker is left to write.
    ASSERT_TRUE(reopened->saveFile(path, nullptr));
    EXPECT_TRUE(userMarkers(*openMarkedFile(h, path)).empty());
}

TEST(MarkerEdits, TheMarkerAtTheCursor)
{
    engine_test::HeadlessEngine h;
    const std::string path = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, markerEditsFrames));
    FileSession* session = openMarkedFile(h, path);
    const int64_t point = session->addMarker({1000, 1000}, "", FileMarkerData::automaticColorRequest);
    const int64_t range = session->addMarker({2000, 3000}, "", FileMarkerData::automaticColorRequest);
    // The tolerance is 50 frames: 1040 and 960 are 40 away from the point and find it, 1100 is 100
    // away and does not. Frame 2500 is far from both ends of the range but inside it. In the row
    // with cursor 0 no marker is near, so only the selection 2000..3000 can give the range.
    const struct
    {
        int cursor;
        FrameRange selection;
        int64_t expected;
    } cases[] = {
        {1000, {0, 0}, point},     {1040, {0, 0}, point},   {960, {0, 0}, point},   {1100, {0, 0}, 0},
        {2500, {0, 0}, range},     {2990, {0, 0}, range},   {0, {2000, 3000}, range}, {4000, {0, 0}, 0},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.cursor);
        // The rows share one session, so the empty selection {0, 0} also clears what an earlier
        // row selected. Otherwise the last row, at 4000, could still find the range.
        session->setSelection(c.selection);
        session->setCursorFrame(c.cursor);
        EXPECT_EQ(session->markerAtCursor(50), c.expected);
    }
}

TEST(MarkerEdits, AudioEditsMoveTheMarkersAndUndoInTurnWithMarkerEdits)
{
    engine_test::HeadlessEngine h;
    const std::string path = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, markerEditsFrames));
    FileSession* session = openMarkedFile(h, path);
    const int64_t one = session->addMarker({3000, 3000}, "one", FileMarkerData::automaticColorRequest);
    ASSERT_NE(session->addMarker({1500, 1500}, "two", FileMarkerData::automaticColorRequest), 0);
    ASSERT_TRUE(session->saveFile(path, nullptr));
    const int point = FileMarker::PointMarker;
    // Cutting 1000..2000 removes 1000 frames. The marker at 3000 moves back to 2000, and the one
    // at 1500, inside the cut, lands on its start at 1000. The move then takes "one" from 2000 to
    // 2500.
    const std::vector<SeenMarker> start{{1500, 1500, point, "two"}, {3000, 3000, point, "one"}};
    const std::vector<SeenMarker> cut{{1000, 1000, point, "two"}, {2000, 2000, point, "one"}};
    const std::vector<SeenMarker> moved{{1000, 1000, point, "two"}, {2500, 2500, point, "one"}};

    session->setSelection({1000, 2000});
    session->deleteSelection();
    EXPECT_EQ(userMarkers(*session), cut) << "the marker after the cut stays on its audio";
    EXPECT_FALSE(session->isSaved());
    // The id from before the cut is used again here, so an audio edit must shift a marker without
    // giving it a new id.
    ASSERT_TRUE(session->moveMarker(one, {2500, 2500}));
    EXPECT_EQ(userMarkers(*session), moved);

    // Audio and marker edits share one history and come back in reverse order: first the move,
    // 2500 to 2000, then the cut, which also restores the frames of both markers.
    session->undo();
    EXPECT_EQ(userMarkers(*session), cut) << "the move undone";
    session->undo();
    EXPECT_EQ(userMarkers(*session), start) << "the cut undone";
    session->redo();
    session->redo();
    EXPECT_EQ(userMarkers(*session), moved) << "both redone";

    // What is saved is where the markers are now.
    ASSERT_TRUE(session->saveFile(path, nullptr));
    EXPECT_EQ(userMarkers(*openMarkedFile(h, path)), moved);
}

// The formats whose save keeps the markers keep them exactly: each marker
// comes back from the file itself at its frames, with its kind and text.
// (MP3 keeps none; the save question says so before it writes.)
TEST(MarkerEdits, MarkersRoundTripExactlyThroughEveryFormatThatHoldsThem)
{
    for (const char* name : {"kept.wav", "kept.flac", "kept.ogg"}) {
        SCOPED_TRACE(name);
        engine_test::HeadlessEngine h;
        const std::string source = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, markerEditsFrames));
        FileSession* session = openMarkedFile(h, source);
        ASSERT_NE(session->addMarker({700, 700}, "breath", FileMarker::thumbUpWord), 0);
        // The two escaped bytes are one non-ASCII letter in UTF-8, so the text encoding is checked
        // together with the line break.
        ASSERT_NE(session->addMarker({1200, 3300}, "Phrase \xC3\xA4\r\nsecond line", FileMarkerData::automaticColorRequest),
                  0);
        // Taken from the session before the save, so only the way through the file is compared.
        // The size check keeps two empty lists from passing as equal.
        const std::vector<SeenMarker> expected = userMarkers(*session);
        ASSERT_EQ(expected.size(), 2u);
        const std::string target = h.folder.filePath(name).toStdString();
        ASSERT_TRUE(session->saveFile(target, nullptr));
        EXPECT_NE(readSoundFile(target).comment.find("<FileMarkers"), std::string::npos)
            << "the file itself holds no markers";
        // Opened afresh, with no working copy of the save left to read.
        h.engine.closeFileSession(session);
        // The session is closed before its cache folder goes, and its pointer is not used again.
        // What the next open finds must then come from the target file.
        QDir(h.folder.filePath("cache")).removeRecursively();
        EXPECT_EQ(userMarkers(*openMarkedFile(h, target)), expected);
    }
}

// The file session's marker edits tell the engine's marker listeners: a new
// marker, a removal and a move each reach every listener once, in
// registration order; a request that changes nothing tells no one; a listener
// that edits markers while told does not recurse, and one that unregisters
// another while told keeps the loop safe.
#include "EngineTestSupport.h"

#include "audio/FileMarkerData.h"
#include "engine/FileMarkerListener.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

using engine_test::HeadlessEngine;

namespace
{
class MarkerRecorder : public FileMarkerListener
{
public:
    MarkerRecorder(std::vector<std::string>& log, std::string name) : log(log), name(std::move(name)) {}
    void fileMarkersChanged(const FileMarkerData* markers) override
    {
        log.push_back(name);
        lastMarkers = markers;
        if (onNotice)
            onNotice();
    }
    void singleMarkerChanged(const FileMarker* marker) override
    {
        log.push_back(name + " single");
        lastMarker = marker;
    }
    void singleMarkerSelected(const FileMarker*) override { log.push_back(name + " selected"); }

    std::vector<std::string>& log;
    std::string name;
    const FileMarkerData* lastMarkers = nullptr;
    const FileMarker* lastMarker = nullptr;
    std::function<void()> onNotice;
};

struct MarkerSession
{
    MarkerSession()
    {
        session = h.engine.createFileSession(true, nullptr);
        h.engine.addFileMarkerListener(&first);
        h.engine.addFileMarkerListener(&second);
    }
    ~MarkerSession()
    {
        h.engine.removeFileMarkerListener(&first);
        h.engine.removeFileMarkerListener(&second);
    }
    HeadlessEngine h;
    FileSession* session = nullptr;
    std::vector<std::string> log;
    MarkerRecorder first{log, "first"};
    MarkerRecorder second{log, "second"};
};

const std::vector<std::string> both{"first", "second"};
} // namespace

TEST(MarkerNotices, EachEditTellsEveryListenerOnceInOrder)
{
    MarkerSession s;
    ASSERT_GT(s.session->getSecondsPerFrame(), 0.0);
    // The list's first marker stands apart (the file's description place);
    // the edits below are on the markers after it.
    ASSERT_NE(s.session->addMarker(FrameRange(0, 0), "Intro", FileMarkerData::automaticColorRequest), 0);
    s.log.clear();

    const int64_t id = s.session->addMarker(FrameRange(100, 200), "Verse", FileMarkerData::automaticColorRequest);
    ASSERT_NE(id, 0);
    EXPECT_EQ(s.log, both) << "added";
    EXPECT_EQ(s.first.lastMarkers, &s.session->getMarkers());
    const FileMarker* added = s.session->getMarkers().findMarker(id);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->getRange(), FrameRange(100, 200));

    // Over the same frames: the existing marker, no change, no notice.
    s.log.clear();
    EXPECT_EQ(s.session->addMarker(FrameRange(100, 200), "again", FileMarkerData::automaticColorRequest), id);
    EXPECT_TRUE(s.log.empty());

    s.log.clear();
    EXPECT_TRUE(s.session->moveMarker(id, FrameRange(400, 300)));
    EXPECT_EQ(s.log, both) << "moved";
    EXPECT_EQ(s.session->getMarkers().findMarker(id)->getRange(), FrameRange(300, 400)) << "the ends in order";
    s.log.clear();
    EXPECT_TRUE(s.session->moveMarker(id, FrameRange(300, 400)));
    EXPECT_TRUE(s.log.empty()) << "moved to where it is";

    s.log.clear();
    EXPECT_TRUE(s.session->deleteMarker(id));
    EXPECT_EQ(s.log, both) << "removed";
    EXPECT_EQ(s.session->getMarkers().findMarker(id), nullptr);

    s.log.clear();
    EXPECT_FALSE(s.session->deleteMarker(id));
    EXPECT_FALSE(s.session->moveMarker(id, FrameRange(1, 2)));
    EXPECT_TRUE(s.log.empty()) << "no such marker";
}

TEST(MarkerNotices, SingleMarkerNoticeReachesTheSecondOperation)
{
    MarkerSession s;
    const int64_t id = s.session->addMarker(FrameRange(10, 10), "point", FileMarkerData::automaticColorRequest);
    const FileMarker* marker = s.session->getMarkers().findMarker(id);
    ASSERT_NE(marker, nullptr);
    s.log.clear();
    s.h.engine.notifySingleMarkerChange(marker);
    EXPECT_EQ(s.log, (std::vector<std::string>{"first single", "second single"}));
    EXPECT_EQ(s.second.lastMarker, marker);
}

TEST(MarkerNotices, AListenerThatEditsOrUnregistersWhileToldIsSafe)
{
    MarkerSession s;
    // The first listener adds a marker of its own and unregisters the
    // second: its edit is not announced again, the second is not told.
    s.first.onNotice = [&] {
        s.first.onNotice = nullptr;
        s.session->addMarker(FrameRange(900, 950), "nested", FileMarkerData::automaticColorRequest);
        s.h.engine.removeFileMarkerListener(&s.second);
    };
    s.session->addMarker(FrameRange(0, 50), "outer", FileMarkerData::automaticColorRequest);
    EXPECT_EQ(s.log, std::vector<std::string>{"first"});
    EXPECT_EQ(s.session->getMarkers().getMarkers().size(), 3u)
        << "the file's description place, the outer marker and the nested one: the nested edit took place";

    // Once the notice is over the next edit is announced as usual.
    s.log.clear();
    s.session->addMarker(FrameRange(60, 70), "after", FileMarkerData::automaticColorRequest);
    EXPECT_EQ(s.log, std::vector<std::string>{"first"});
}

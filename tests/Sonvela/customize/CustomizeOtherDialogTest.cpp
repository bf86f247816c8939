// The advanced settings page: the tree shows the live records, an apply
// writes only the rows the user changed, its follow-ups (toolbar and menu
// rebuilds, device rescan, MIDI reopening, the restart notice) run only for
// their rows, number rows keep the records' bounds, and the tree has its eight
// groups and no vowel-chart group (start code 12 then does nothing).
#include "CustomizeTestSupport.h"

#include "startup/LanguageManager.h"
#include "customize/CustomizeOtherDialog.h"
#include "devices/DeviceOptionsManager.h"
#include "engine/CustomUIListener.h"
#include "foundation/Log.h"
#include "propertygrid/BrowserItem.h"
#include "settings/AnalyzerData.h"
#include "settings/ExpansionState.h"
#include "settings/VarnikGraphOptions.h"

#include <QTreeWidget>

#include <functional>
#include <memory>

using namespace customize_test;
using PropertyGrid::Property;

namespace
{
// Checks the advanced settings page against the live option, device, language and log records. A
// test puts the records into a known state, builds the page, changes rows found by their shown
// names, and calls OnOK. It then compares the records with the calls noted by the window, the
// services and the prompter. The page reads the records when it is built, so they have to be set
// before that. The listener at the top counts change notices and needs no registration by the test
// that creates it.
class CountingListener : public CustomUIListener
{
public:
    void customUIChanged() override { ++changes; }
    int changes = 0;
};

class AdvancedPageTest : public PageFixture
{
protected:
    AdvancedPageTest() : window(log)
    {
        services.window = &window;
        // The log is a process-wide singleton and one test changes its level, so the old threshold
        // is kept here and put back by the destructor for the tests that follow.
        threshold = Logger::Log::getInstance().getThreshold();
    }
    ~AdvancedPageTest() override { Logger::Log::getInstance().setThreshold(threshold); }

    // Tracking is switched on after construction, so that filling the rows does not mark the page
    // as modified.
    std::unique_ptr<CustomizeOtherDialog> makePage()
    {
        auto page = std::make_unique<CustomizeOtherDialog>(nullptr, services);
        page->tree()->setPrompter(&prompter);
        page->setTrackChanges(true);
        return page;
    }
    // Searches the manager's properties, which include the rows inside the groups, where the
    // tree's own list holds just the groups. The match is on the shown text, so rewording a label
    // gives nullptr here.
    static Property* row(CustomizeOtherDialog& page, const QString& name)
    {
        for (Property* property : page.tree()->manager()->properties())
            if (property->name() == name)
                return property;
        return nullptr;
    }
    DeviceOptionsManager& devices() { return h.engine.getDeviceOptions(); }

    // Must stay declared before the window, which is constructed from it: members are built in the
    // order of their declaration.
    CallLog log;
    CountingWindow window;
    LanguageManager languages;
    int threshold = 0;
};

TEST_F(AdvancedPageTest, TheTreeShowsTheLiveRecords)
{
    options().mp3PresetMode = 3;
    // Stored in seconds but shown in minutes: 150 / 60 = 2.5.
    options().fixedTimelineRangeSeconds = 150.0;
    options().getWindowLayout().windowVisibility.setSecondaryTimeScalesVisible(true);
    devices().generatorSampleRate = 48000;
    auto page = makePage();
    EXPECT_EQ(page->windowTitle(), QStringLiteral("Advanced Settings"));
    QStringList groups;
    for (Property* group : page->tree()->properties())
        groups.append(group->name());
    EXPECT_EQ(groups, QStringList({"System", "Encoders", "Display", "Recording", "Cursor Lines", "Audio Performance",
                                   "Tone Generator", "Input Level Meter"}));
    EXPECT_EQ(row(*page, "MP3 Compression Quality")->valueText(), QStringLiteral("Extreme (200-240kbps)"));
    EXPECT_DOUBLE_EQ(row(*page, "Fixed Timeline Range (in minutes)")->value().toDouble(), 2.5);
    EXPECT_TRUE(row(*page, "Show all secondary time scales (for Waveform, EGG, Vibrato)")->value().toBool());
    EXPECT_EQ(row(*page, "Sampling Rate")->valueText(), QStringLiteral("48000"));
    EXPECT_EQ(row(*page, "Language")->value().toInt(), languages.currentLanguage());
    QStringList cursors;
    // Position 4 is "Cursor Lines" in the group list checked above.
    for (Property* cursor : page->tree()->properties().at(4)->subProperties())
        cursors.append(cursor->name());
    EXPECT_EQ(cursors, QStringList({"Show Playback Cursor Line", "Show Time Cursor Line",
                                    "Show Frequency Cursor Line", "Show Intensity Cursor Line",
                                    "Show time range on crosshair"}));
    EXPECT_FALSE(page->isModified());
}

TEST_F(AdvancedPageTest, UnlistedValuesStayAsStoredWhenOtherRowsAreApplied)
{
    options().mp3PresetMode = 7;
    devices().generatorSampleRate = 32000;
    options().initialTimeRangeSeconds = 120; // beyond the row's 60
    auto page = makePage();
    EXPECT_EQ(row(*page, "MP3 Compression Quality")->valueText(), QStringLiteral("Standard (170-210kbps)"));
    // Some other row has to change, or OnOK would have nothing to apply and the test would prove
    // nothing.
    row(*page, "Reopen last session at startup")->setValue(!options().reopenLastSession);
    const bool reopen = row(*page, "Reopen last session at startup")->value().toBool();
    page->OnOK();
    EXPECT_EQ(options().reopenLastSession, reopen);
    EXPECT_EQ(options().mp3PresetMode, 7);
    EXPECT_EQ(devices().generatorSampleRate, 32000);
    EXPECT_EQ(options().initialTimeRangeSeconds, 120);
    EXPECT_EQ(services.count("midi"), 0);

    // The row's value is a position in its list and not the stored mode: position 3 is written as
    // mode 1.
    row(*page, "MP3 Compression Quality")->setValue(3);
    page->OnOK();
    EXPECT_EQ(options().mp3PresetMode, 1);
}

TEST_F(AdvancedPageTest, FollowUpsRunOnlyForTheirRowsAndOnlyOnARealChange)
{
    struct Case
    {
        const char* what;
        // Takes the page as an argument because each case gets a fresh one. The two lists hold the
        // expected calls in order, so "menus" has to come before "texts".
        std::function<void(CustomizeOtherDialog&)> edit;
        QStringList windowCalls;
        QStringList serviceCalls;
    };
    const std::vector<Case> cases = {
        {"icon size", [](CustomizeOtherDialog& p) { row(p, "Toolbar Icon Size")->setValue(4); }, {"toolbars"}, {}},
        {"menu titles",
         [](CustomizeOtherDialog& p) {
             Property* titles = row(p, "Show context menu titles");
             titles->setValue(!titles->value().toBool());
         },
         {"menus", "texts"},
         {}},
        {"back end R", [](CustomizeOtherDialog& p) { row(p, "Audio Backend")->setValue(1); }, {}, {"rescan"}},
        {"generator rate", [](CustomizeOtherDialog& p) { row(p, "Sampling Rate")->setValue(1); }, {}, {"midi"}},
        {"generator latency",
         [](CustomizeOtherDialog& p) { row(p, "Playback Latency (ms)")->setValue(33); },
         {},
         {"midi"}},
        {"recording latency",
         [](CustomizeOtherDialog& p) { row(p, "Recording Latency (ms)")->setValue(33); },
         {},
         {}},
        {"icon size back and forth",
         [](CustomizeOtherDialog& p) {
             // The row leaves 2 and returns to it before the apply. The page counts as modified,
             // but the value equals the stored one, so the toolbars must not be rebuilt.
             row(p, "Toolbar Icon Size")->setValue(0);
             row(p, "Toolbar Icon Size")->setValue(2);
         },
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The records outlive a case, so they are reset each time to values that differ from what
        // the edits enter, such as icon size 2 against 4. Without this a case could find its value
        // stored already and see no change.
        options().toolbarIconSize = 2;
        options().showContextMenuTitles = true;
        devices().audioApi = 0;
        devices().generatorSampleRate = 44100;
        devices().generatorLatencyMs = 80;
        window.calls.clear();
        services.calls.clear();
        auto page = makePage();
        c.edit(*page);
        EXPECT_TRUE(page->isModified());
        page->OnOK();
        EXPECT_EQ(window.calls, c.windowCalls);
        EXPECT_EQ(services.calls, c.serviceCalls);
        // Applying again without an edit repeats nothing.
        row(*page, "Show Time Cursor Line")->setValue(!options().showTimeCursor);
        page->OnOK();
        EXPECT_EQ(window.calls, c.windowCalls);
        EXPECT_EQ(services.calls, c.serviceCalls);
    }
    EXPECT_EQ(devices().audioApi, 0);
}

// Checks the way from row to record where the two differ in form: 2.5 minutes become 150 seconds,
// the time scale row becomes a visibility flag, and the logging level goes to the log singleton.
TEST_F(AdvancedPageTest, TheStoredValuesFollowTheRows)
{
    options().getWindowLayout().windowVisibility.setSecondaryTimeScalesVisible(false);
    devices().audioApi = 0;
    auto page = makePage();
    row(*page, "Fixed Timeline Range (in minutes)")->setValue(2.5);
    row(*page, "Show all secondary time scales (for Waveform, EGG, Vibrato)")->setValue(true);
    row(*page, "Logging Level")->setValue(5);
    row(*page, "Audio Backend")->setValue(1);
    row(*page, "Max. updates per second")->setValue(7);
    page->OnOK();
    EXPECT_DOUBLE_EQ(options().fixedTimelineRangeSeconds, 150.0);
    EXPECT_TRUE(options().getWindowLayout().windowVisibility.isSet(Options::WindowVisibility::LayoutBit23));
    EXPECT_EQ(Logger::Log::getInstance().getThreshold(), 5);
    EXPECT_EQ(devices().audioApi, 1);
    EXPECT_EQ(options().levelMeterUpdateFreq, 7);
}

// An entry outside the bounds is moved to the nearest one, in the row as well as in the record:
// 300 becomes 200, 1 becomes 5, and -4 becomes 0.1.
TEST_F(AdvancedPageTest, NumberRowsKeepTheRecordsBoundsSoTheTreeShowsWhatIsStored)
{
    struct Case
    {
        const char* row;
        double entered;
        double shown;
        // A function and not a number, because the record has to be read after the apply and not
        // when the table is built.
        std::function<double()> stored;
    };
    const std::vector<Case> cases = {
        {"Decibel range of normalized spectrum", 300.0, 200.0,
         [this] { return options().getAnalyzerData().normalizedSpectrumRange; }},
        {"Decibel range of normalized spectrum", 1.0, 5.0,
         [this] { return options().getAnalyzerData().normalizedSpectrumRange; }},
        {"Decibel distance for background lines on spectrum", -4.0, 0.1,
         [this] { return options().drawDecibelLines; }},
        {"Fixed Timeline Range (in minutes)", -1.0, 0.0, [this] { return options().fixedTimelineRangeSeconds; }},
        {"Insert silence after each take (in seconds)", -2.0, 0.0,
         [this] { return options().insertSilenceAfterTake; }},
        {"Clear recording after this many minutes and start over", -3.0, 0.0,
         [this] { return options().clearRecordingTimeM; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.row);
        // An earlier case leaves this record at one of its bounds, so it goes back to a middle
        // value before each page is built.
        options().getAnalyzerData().normalizedSpectrumRange = 30.0;
        auto page = makePage();
        Property* property = row(*page, QString::fromLatin1(c.row));
        ASSERT_NE(property, nullptr);
        property->setValue(c.entered);
        page->OnOK();
        EXPECT_DOUBLE_EQ(property->value().toDouble(), c.shown);
        // One expected number serves both checks even for the timeline row, whose units differ,
        // because its bound is 0 in minutes and in seconds.
        EXPECT_DOUBLE_EQ(c.stored(), c.shown);
    }
}

TEST_F(AdvancedPageTest, AnotherLanguageAsksForARestartOnce)
{
    languages.setLanguage(1);
    auto page = makePage();
    // Sets the language that is in use already. The second row makes sure that the apply runs, so
    // the missing notice is due to the unchanged language.
    row(*page, "Language")->setValue(1);
    row(*page, "Show Time Cursor Line")->setValue(!options().showTimeCursor);
    page->OnOK();
    EXPECT_TRUE(prompter.callsOf("inform").empty()) << "the language in use";
    row(*page, "Language")->setValue(2);
    page->OnOK();
    ASSERT_EQ(prompter.callsOf("inform").size(), 1u);
    EXPECT_EQ(prompter.callsOf("inform").front().title, QStringLiteral("Sonvela"));
    EXPECT_EQ(prompter.callsOf("inform").front().text,
              QStringLiteral("You have changed the display language.\nPlease restart the application for all changes "
                             "to take effect."));
    EXPECT_EQ(languages.currentLanguage(), 2);
    // Applies once more with the new language in place. The notice must not return, so the
    // comparison has to be with the current language and not with the one the page was opened
    // with.
    row(*page, "Show Time Cursor Line")->setValue(!options().showTimeCursor);
    page->OnOK();
    EXPECT_EQ(prompter.callsOf("inform").size(), 1u);
}

TEST_F(AdvancedPageTest, AnApplyTellsTheViewsAndAnUnmodifiedPageWritesNothing)
{
    CountingListener listener;
    const bool before = options().showTimeCursor;
    {
        auto page = makePage();
        // With tracking off, the edit does not mark the page as modified, and OnOK then has to
        // leave the record alone and tell no listener.
        page->setTrackChanges(false);
        row(*page, "Show Time Cursor Line")->setValue(!before);
        page->OnOK();
        EXPECT_EQ(options().showTimeCursor, before);
        EXPECT_EQ(listener.changes, 0);
    }
    auto page = makePage();
    row(*page, "Show Time Cursor Line")->setValue(!before);
    page->OnOK();
    EXPECT_EQ(options().showTimeCursor, !before);
    EXPECT_EQ(listener.changes, 1);
}

// The first page is destroyed at the end of its block, so the collapsed "Display" group, at
// position 2, must be remembered outside the page. "System", at position 0, was not touched and
// has to come up expanded.
TEST_F(AdvancedPageTest, TheExpansionOutlivesThePageAndTheVowelChartStartCodeDoesNothing)
{
    {
        auto page = makePage();
        PropertyGrid::BrowserItem* display = page->tree()->topLevelItem(page->tree()->properties().at(2));
        page->tree()->setExpanded(display, false);
        page->OnOK();
    }
    auto page = makePage();
    page->show();
    EXPECT_FALSE(page->tree()->isExpanded(page->tree()->topLevelItem(page->tree()->properties().at(2))));
    EXPECT_TRUE(page->tree()->isExpanded(page->tree()->topLevelItem(page->tree()->properties().at(0))));

    // Makes sure that nothing is current beforehand, so that the same check at the end shows the
    // call selected no row.
    EXPECT_EQ(page->tree()->currentItem(), nullptr);
    page->scrollToVowelChartOptions();
    settle();
    EXPECT_EQ(page->tree()->vowelChartGroup(), nullptr);
    EXPECT_EQ(page->tree()->currentItem(), nullptr) << "no group to go to";
}
} // namespace

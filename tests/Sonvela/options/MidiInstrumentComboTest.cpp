// The instrument list: its entries and what filling selects, heading
// handling by mouse and keyboard, and the 300 ms preview reported to a
// recording owner.
#include "settings/StringTableQt.h"
#include "options/MidiInstrumentCombo.h"

#include <QAbstractItemView>
#include <QElapsedTimer>
#include <QFont>
#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace
{
// Writes down every call of the list in order.
class RecordingOwner : public MidiInstrumentComboParent
{
public:
    void setModified() override { calls.push_back("modified"); }
    void stopPlaying(bool stopImmediately) override
    {
        // The two ways of stopping are logged under different texts, so an immediate stop cannot
        // pass for a plain one.
        calls.push_back(stopImmediately ? "stop now" : "stop");
    }
    void setInstrument(bool useMidi, int instrument) override
    {
        // The number is logged even for the sine wave, whose entry carries -1, giving "sine -1".
        calls.push_back((useMidi ? "midi " : "sine ") + std::to_string(instrument));
    }
    // The frequency is cut to a whole number: the 349.23 from playFrequency is logged as "play
    // 349", the text waitForPlay looks for.
    void playTone(float frequency) override { calls.push_back("play " + std::to_string(int(frequency))); }
    float playFrequency() override { return 349.23f; }

    // Counts entries equal to the whole text, so count("stop") leaves out "stop now". Each
    // comparison adds 0 or 1.
    int count(const std::string& call) const
    {
        int n = 0;
        for (const std::string& c : calls)
            n += c == call;
        return n;
    }
    std::vector<std::string> calls;
};

// Holds the recording owner outside the lists, which are locals of the tests. The owner therefore
// outlives every list that points to it.
class MidiInstrumentComboTest : public ::testing::Test
{
protected:
    // Sets the sine switch and the owner before filling, because the switch decides whether row 0
    // is the sine entry, and with the owner attached any report made during filling lands in its
    // log.
    std::unique_ptr<MidiInstrumentCombo> makeList(bool sineWave, int instrument, bool withOwner = true)
    {
        auto list = std::make_unique<MidiInstrumentCombo>();
        list->m_showSineWave = sineWave;
        if (withOwner)
            list->m_parent = &owner;
        list->fillInstruments(instrument);
        return list;
    }
    // Waits for the preview timer; a preview is due after 300 ms.
    bool waitForPlay(int limitMs = 3000)
    {
        // Waits in 20 ms slices that run the event loop, without which the preview timer could not
        // fire. A "play 349" already in the log ends the wait at once, so a test must clear the
        // log before waiting for a new preview.
        QElapsedTimer timer;
        timer.start();
        while (owner.count("play 349") == 0 && timer.elapsed() < limitMs)
            QTest::qWait(20);
        return owner.count("play 349") > 0;
    }

    // Moves the popup's highlight as the mouse would; the painter reports
    // the highlighted row.
    static void highlight(MidiInstrumentCombo& list, int row)
    {
        // Moves only the current row of the popup's view, not the combo's own selection. The row
        // is then reported by a direct call, so the test does not depend on a repaint happening.
        list.view()->setCurrentIndex(list.model()->index(row, 0));
        list.rowHighlighted(row);
    }

    StringTableQt strings;
    RecordingOwner owner;
};
} // namespace

TEST_F(MidiInstrumentComboTest, EntriesCarryGroupsColoursAndPrograms)
{
    auto list = makeList(true, 0);
    // One sine entry, then 16 groups of a heading and eight instruments: 16 * 9 = 144. With the
    // sine entry, program p sits at row p + p / 8 + 2, so program 127 is at 127 + 15 + 2 = 144.
    ASSERT_EQ(list->count(), 1 + 144);
    EXPECT_EQ(list->itemText(0), "Pure Sine Wave");
    EXPECT_EQ(list->itemData(0, MidiInstrumentCombo::InstrumentRole).toInt(), -1);
    EXPECT_EQ(list->itemData(0, Qt::BackgroundRole).value<QColor>(), QColor(0, 204, 0));
    EXPECT_EQ(list->itemData(0, Qt::ForegroundRole).value<QColor>(), QColor(Qt::white));
    EXPECT_FALSE(list->itemData(0, FontStyleComboBox::HeadingRole).toBool());
    // Pins the role numbers: 100 and 105 above Qt::UserRole, which is 256.
    EXPECT_EQ(FontStyleComboBox::HeadingRole, 356);
    EXPECT_EQ(MidiInstrumentCombo::InstrumentRole, 361);

    struct Case
    {
        int row;
        const char* text;
        bool heading;
        int program;
        QColor background;
    };
    // With the sine entry, the heading of group g is at row 1 + 9 * g and carries the group's
    // first program, 8 * g. Brass is group 7, so row 64 and program 56. Colours repeat every eight
    // groups, so group 15 at row 136 has the colour of group 7.
    const Case cases[] = {
        {1, "Piano", true, 0, QColor(255, 255, 255)},
        {2, "Acoustic Grand Piano", false, 0, QColor(255, 255, 255)},
        {9, "Clavi", false, 7, QColor(255, 255, 255)},
        {10, "Chromatic Percussion", true, 8, QColor(204, 255, 255)},
        {64, "Brass", true, 56, QColor(204, 204, 204)},
        {73, "Reed", true, 64, QColor(255, 255, 255)}, // the ninth group wraps to colour 0
        {82, "Pipe", true, 72, QColor(204, 255, 255)},
        {136, "Sound Effects", true, 120, QColor(204, 204, 204)},
        {144, "Gunshot", false, 127, QColor(204, 204, 204)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.row);
        EXPECT_EQ(list->itemText(c.row), c.text);
        EXPECT_EQ(list->itemData(c.row, FontStyleComboBox::HeadingRole).toBool(), c.heading);
        EXPECT_EQ(list->itemData(c.row, MidiInstrumentCombo::InstrumentRole).toInt(), c.program);
        EXPECT_EQ(list->itemData(c.row, Qt::BackgroundRole).value<QColor>(), c.background);
        EXPECT_EQ(list->itemData(c.row, Qt::ForegroundRole).value<QColor>(), QColor(Qt::black));
        const QVariant font = list->itemData(c.row, Qt::FontRole);
        // An entry without a font of its own counts as not bold, so instruments may leave the font
        // role unset while headings must set a bold one.
        EXPECT_EQ(font.isValid() && font.value<QFont>().bold(), c.heading);
    }
}

TEST_F(MidiInstrumentComboTest, FillingSelectsTheInstrumentAndReportsNothing)
{
    struct Case
    {
        bool sineWave;
        int instrument;
        int row;
        int selected;
    };
    // Without the sine entry each row is one lower: program 92 is at 92 + 11 + 1 = 104. A number
    // not found falls back to row 0, and selectedInstrument then gives whatever that row carries,
    // not the number asked for.
    const Case cases[] = {
        {false, 0, 1, 0},     // the instrument, not the "Piano" heading with the same number
        {true, 0, 2, 0},
        {false, 200, 0, 0},   // unknown: row 0, the "Piano" heading (number 0)
        {true, 200, 0, -1},   // unknown with the sine entry: "Pure Sine Wave"
        {true, -1, 0, -1},
        {false, -1, 0, 0},
        {false, 8, 10, 8},
        {true, 127, 144, 127},
        {false, 92, 104, 92},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(::testing::Message() << c.sineWave << " " << c.instrument);
        // The owner is shared by all the cases, so its log is emptied to judge each filling alone.
        owner.calls.clear();
        auto list = makeList(c.sineWave, c.instrument);
        EXPECT_EQ(list->currentIndex(), c.row);
        EXPECT_EQ(list->selectedInstrument(), c.selected);
        EXPECT_TRUE(owner.calls.empty());
        // Signals left blocked after filling would keep later choices by the user from being
        // reported.
        EXPECT_FALSE(list->signalsBlocked());
    }
}

TEST_F(MidiInstrumentComboTest, ChoosingAHeadingSelectsItsFirstInstrument)
{
    auto list = makeList(true, 0);
    owner.calls.clear();
    list->setCurrentIndex(10); // "Chromatic Percussion"
    EXPECT_EQ(list->currentIndex(), 11);
    EXPECT_EQ(list->selectedInstrument(), 8);
    // The choice goes through two index changes, first to the heading at 10 and then on to row 11,
    // and the owner hears of both.
    EXPECT_EQ(owner.count("modified"), 2);
}

TEST_F(MidiInstrumentComboTest, UpArrowPassesHeadingsToTheEntryAbove)
{
    auto list = makeList(true, 8); // "Celesta", right under its heading
    ASSERT_EQ(list->currentIndex(), 11);
    struct Step
    {
        int key;
        int row;
    };
    // Traced from row 11: up meets the heading at 10 and goes on to 9, down meets it again and
    // returns to 11, up gives 9, and the last up is a plain step to 8. The direction decides which
    // side of the heading is reached.
    const Step steps[] = {
        {Qt::Key_Up, 9},   // over "Chromatic Percussion" onto "Clavi"
        {Qt::Key_Down, 10 + 1}, // down onto the heading moves on to its first instrument
        {Qt::Key_Up, 9},
        {Qt::Key_Up, 8},
    };
    for (const Step& s : steps)
    {
        QTest::keyClick(list.get(), Qt::Key(s.key));
        EXPECT_EQ(list->currentIndex(), s.row);
    }
    list->setCurrentIndex(2); // "Acoustic Grand Piano"
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), 0) << "over the \"Piano\" heading onto \"Pure Sine Wave\"";
    // Row 0 is a real entry here, so a further up key simply stays on it.
    QTest::keyClick(list.get(), Qt::Key_Up);
    EXPECT_EQ(list->currentIndex(), 0);

    // Without the sine entry the "Piano" heading is row 0, so the up key has no entry to pass on
    // to and must leave row 1 selected instead of resting on the heading.
    auto withoutSine = makeList(false, 0);
    ASSERT_EQ(withoutSine->currentIndex(), 1);
    QTest::keyClick(withoutSine.get(), Qt::Key_Up);
    EXPECT_EQ(withoutSine->currentIndex(), 1) << "nothing above the first heading to reach";
}

TEST_F(MidiInstrumentComboTest, HighlightRestingPreviewsOnceAndMovesSilence)
{
    auto list = makeList(true, 0);
    list->show();
    list->showPopup();
    // Opening the popup silences the owner once; the log is then cleared so that the counts below
    // cover only the moves.
    ASSERT_EQ(owner.calls, std::vector<std::string>{"stop"});
    owner.calls.clear();

    highlight(*list, 2); // the current entry at opening: no preview
    EXPECT_TRUE(owner.calls.empty());
    EXPECT_FALSE(list->previewPending());

    highlight(*list, 3);
    highlight(*list, 4);
    highlight(*list, 5); // quick moves: only the last one is previewed
    // Each move to another row silences the tone at once, while the preview itself waits for the
    // timer.
    EXPECT_EQ(owner.count("stop"), 3);
    EXPECT_TRUE(list->previewPending());
    ASSERT_TRUE(waitForPlay());
    // Three stops come from the moves and the fourth from the preview, which silences again before
    // it sets the instrument and plays. Row 5 carries program 3, hence "midi 3"; rows 3 and 4
    // leave no trace beyond their stops.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"stop", "stop", "stop", "stop", "midi 3", "play 349"}));
    EXPECT_FALSE(list->previewPending());

    owner.calls.clear();
    highlight(*list, 0);
    ASSERT_TRUE(waitForPlay());
    // One stop for the move and one from the preview. The sine entry is reported with MIDI off and
    // its number -1.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"stop", "stop", "sine -1", "play 349"}));

    owner.calls.clear();
    highlight(*list, 7);
    ASSERT_TRUE(list->previewPending());
    list->hidePopup(); // closing cancels the pending preview and silences
    EXPECT_FALSE(list->previewPending());
    // The first stop belongs to the move to row 7, the second to the closing.
    EXPECT_EQ(owner.calls, (std::vector<std::string>{"stop", "stop"}));
    // Waits past the delay, so a timer that had survived the closing would have played by now.
    QTest::qWait(MidiInstrumentCombo::previewDelayMs + 100);
    EXPECT_EQ(owner.count("play 349"), 0);
}

// The list keeps no owner here, so highlighting, choosing and closing must all cope without one.
// The step from a heading to its first instrument belongs to the list itself and still happens.
TEST_F(MidiInstrumentComboTest, ListWithoutOwnerNeverPreviewsOrReports)
{
    auto list = makeList(true, 0, false);
    list->show();
    list->showPopup();
    highlight(*list, 5);
    list->setCurrentIndex(10);
    EXPECT_EQ(list->currentIndex(), 11);
    QTest::qWait(MidiInstrumentCombo::previewDelayMs + 100);
    EXPECT_FALSE(list->previewPending());
    list->hidePopup();
    EXPECT_TRUE(owner.calls.empty());
}

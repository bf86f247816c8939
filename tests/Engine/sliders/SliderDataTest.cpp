/*
 * Checks how a slider layout is written to XML, read back and refused, and how the in-memory model
 * behaves when its count, mode, time range or selection changes. Most file tests start from one
 * sample layout and its exact expected text, which pin the format from both directions. Others
 * feed hand-written XML to show the defaults, limits and older keys that reading applies. A
 * refused file must leave the existing data as it was. Loading also writes to process-wide
 * settings, so the fixture saves and restores them around each test.
 */
#include "foundation/IOException.h"
#include "foundation/NMException.h"
#include "settings/SettingsGlobals.h"
#include "sliders/SliderData.h"
#include "sliders/SliderMetrics.h"
#include "support/TestLocale.h"
#include "xml/AdvXMLParser.h"
#include "xml/InvalidXMLException.h"
#include "xml/Parser.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace
{
// Sets fields only and builds no lines, so a test that selects or matches lines has to rebuild
// them first.
OvertoneSlider makeSlider(float f0, float begin, float end, int overtones = 0, int undertones = 0)
{
    OvertoneSlider slider;
    slider.fundamental = f0;
    slider.begin = begin;
    slider.end = end;
    slider.numOvertones = overtones;
    slider.numUndertones = undertones;
    return slider;
}

// A layout with something in every part.
SliderData sampleLayout()
{
    SliderData data;
    data.name = "Choir";
    data.timestamp = 1700000000123ull;
    data.showFrequency = true;
    data.hitTolerancePx = 4;
    data.highlightToleranceHz = 0.25;
    // This slider ends exactly where the next begins, which lets the writer leave its end out of
    // the text.
    data.activeList().push_back(makeSlider(110.5f, 0.0f, 1.0f, 3, 1));
    data.activeList().push_back(makeSlider(220.25f, 1.0f, 2.0f));
    // Works on the copy in the list, and comes before selectLine() because lines -1 and 3 must
    // exist to be selected.
    data.activeList()[0].rebuildLines(false, false, false, false, true, false);
    data.activeList()[0].selectLine(-1, true);
    data.activeList()[0].selectLine(3, true);
    // Decimal 1365, the value found as r in the sample text.
    data.activeList()[1].labelOverrideMask = 0x555u;
    // Pushing into the list does not change the count, so it is set by hand.
    data.numSliders = 2;
    data.inactiveList().push_back(makeSlider(330.0f, 1.5f, 2.75f, 2));
    data.rulers.addRuler(440.0);
    data.amplitudeRulers.addRuler(0.5);
    data.frequencyFilters.filters.emplace_back(1000.0f, 2000.0f, 1.0f);
    data.fileFormat.setChannelType(4);
    return data;
}

std::string toText(const SliderData& data)
{
    std::string text;
    data.saveToString(text, true);
    return text;
}

SliderData fromText(const std::string& text)
{
    SliderData data;
    // EXPECT rather than ASSERT, because gtest's fatal checks only work in functions that return
    // void.
    EXPECT_TRUE(data.loadFromString(text.c_str()));
    return data;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    // On failure this leaves only the helper; the calling test carries on.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    ASSERT_EQ(file.write(bytes), bytes.size());
}

// The exact text of sampleLayout(). The first slider has no e because its end, 1.0, equals the
// next one's b, and the second has no o or u because both are zero. The inactive notes are written
// first, and 0x555 appears as 1365.
const char* const sampleText =
    "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
    "<SliderData timestamp=\"1700000000123\" allLabelsSameWidth=\"true\" showNoteName=\"true\" "
    "showFrequency=\"true\" hideMiddleLabels=\"false\" highlightNoteBoundaries=\"false\" playTopLabels=\"false\" "
    "playBottomLabels=\"true\" playbackPlay=\"false\" showSliders=\"true\" drawOnlyUndertoneOctaves=\"false\" "
    "hitTolerancePx=\"4\" highlightMatchingLines=\"true\" highlightToleranceHz=\"0.25\" dataPointOutputFile=\"\" "
    "temporal=\"false\" name=\"Choir\" numSliders=\"2\" releaseVersion=\"7\">\n"
    "  <Notes>\n"
    "    <Note f=\"330.0\" o=\"2\" b=\"1.5\" e=\"2.75\"/>\n"
    "  </Notes>\n"
    "  <Sliders>\n"
    "    <Note f=\"110.5\" o=\"3\" u=\"1\" b=\"0.0\" l=\"-1,3,\"/>\n"
    "    <Note f=\"220.25\" b=\"1.0\" e=\"2.0\" r=\"1365\"/>\n"
    "  </Sliders>\n"
    "  <Rulers>\n"
    "    <Ruler f=\"440.0\"/>\n"
    "  </Rulers>\n"
    "  <AmplitudeRulers>\n"
    "    <Ruler f=\"0.5\"/>\n"
    "  </AmplitudeRulers>\n"
    "  <FrequencyFilter inclusive=\"true\" active=\"true\" useCurve=\"false\">\n"
    "    <Filter lowerFrequency=\"1000.0\" upperFrequency=\"2000.0\" strength=\"1.0\" enabled=\"true\"/>\n"
    "  </FrequencyFilter>\n"
    "  <FileFormat channelType=\"4\"/>\n"
    "</SliderData>";

// Checks the fields one by one, so a part lost by both writer and reader is caught, which
// comparing two written texts could miss.
void expectSameAsSample(const SliderData& back)
{
    EXPECT_EQ(back.name, "Choir");
    EXPECT_EQ(back.timestamp, 1700000000123ull);
    EXPECT_FALSE(back.temporal);
    EXPECT_TRUE(back.showFrequency);
    EXPECT_EQ(back.hitTolerancePx, 4);
    EXPECT_DOUBLE_EQ(back.highlightToleranceHz, 0.25);
    EXPECT_EQ(back.numSliders, 2);
    ASSERT_EQ(back.activeList().size(), 2u);
    const OvertoneSlider& first = back.activeList()[0];
    EXPECT_FLOAT_EQ(first.fundamental, 110.5f);
    EXPECT_EQ(first.numOvertones, 3);
    EXPECT_EQ(first.numUndertones, 1);
    EXPECT_FLOAT_EQ(first.begin, 0.0f);
    // This end is absent from the text; it is filled in from the begin of the following slider.
    EXPECT_FLOAT_EQ(first.end, 1.0f);
    EXPECT_EQ(first.selectedLines, (std::vector<int>{-1, 3}));
    EXPECT_EQ(back.activeList()[1].labelOverrideMask, 0x555u);
    EXPECT_FLOAT_EQ(back.activeList()[1].fundamental, 220.25f);
    ASSERT_EQ(back.inactiveList().size(), 1u);
    EXPECT_FLOAT_EQ(back.inactiveList()[0].end, 2.75f);
    ASSERT_EQ(back.rulers.rulers.size(), 1u);
    EXPECT_FLOAT_EQ(back.rulers.rulers[0].frequency, 440.0f);
    ASSERT_EQ(back.amplitudeRulers.rulers.size(), 1u);
    EXPECT_FLOAT_EQ(back.amplitudeRulers.rulers[0].frequency, 0.5f);
    ASSERT_EQ(back.frequencyFilters.filters.size(), 1u);
    EXPECT_FLOAT_EQ(back.frequencyFilters.filters[0].upperFrequency, 2000.0f);
    EXPECT_EQ(back.fileFormat.getChannelType(), 4);
}

// Reading a layout overwrites two tolerances in the shared SliderMetrics instance, so each test
// puts the earlier values back, or later tests would depend on the order in which they run.
class SliderDataTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        m_tolerance = SliderMetrics::instance().hitTolerance;
        m_matching = SliderMetrics::instance().matchingToleranceHz;
    }
    void TearDown() override
    {
        SliderMetrics::instance().hitTolerance = m_tolerance;
        SliderMetrics::instance().matchingToleranceHz = m_matching;
    }

private:
    double m_tolerance = 0.0;
    double m_matching = 0.0;
};
}

TEST_F(SliderDataTest, LayoutTextIsExact)
{
    EXPECT_EQ(toText(sampleLayout()), sampleText);
}

TEST_F(SliderDataTest, RoundTripKeepsEveryPart)
{
    const SliderData back = fromText(toText(sampleLayout()));
    expectSameAsSample(back);
    EXPECT_EQ(toText(back), sampleText);
    // These come from the sample's hitTolerancePx and highlightToleranceHz: loading passes them on
    // to the shared metrics.
    EXPECT_DOUBLE_EQ(SliderMetrics::instance().hitTolerance, 4.0);
    EXPECT_DOUBLE_EQ(SliderMetrics::instance().matchingToleranceHz, 0.25);
}

TEST_F(SliderDataTest, RoundTripUnderACommaDecimalLocale)
{
    // Numbers must keep their decimal point under this locale: a comma would spoil the attributes
    // and clash with the separator in the list of selected lines.
    ScopedProcessLocale locale(commaDecimalLocaleName());
    // A missing locale fails the test instead of skipping it, since the checks below would then
    // prove nothing.
    ASSERT_TRUE(locale.active()) << commaDecimalLocaleName() << " is not installed";
    const std::string text = toText(sampleLayout());
    EXPECT_EQ(text, sampleText);
    expectSameAsSample(fromText(text));
}

TEST_F(SliderDataTest, FileRoundTripAndDefaultName)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string path = dir.filePath(SliderData::defaultLayoutFileName).toStdString();
    sampleLayout().saveLayoutFile(path);
    SliderData back;
    back.loadLayoutFile(path);
    expectSameAsSample(back);
}

TEST_F(SliderDataTest, SettingsRootReadsItsSliderDataChild)
{
    // The layout is also found one level down, after an unrelated sibling element.
    const SliderData data = fromText("<Sonvela releaseVersion=\"7\"><Other/><SliderData name=\"inner\" numSliders=\"1\">"
                                     "<Sliders><Note f=\"300\" b=\"0\" e=\"1\"/></Sliders></SliderData></Sonvela>");
    EXPECT_EQ(data.name, "inner");
    ASSERT_EQ(data.numSliders, 1);
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 300.0f);
}

TEST_F(SliderDataTest, FixedListShowsAtMostSixteenAndKeepsTheRest)
{
    // Once without a stated count and once with 20: either way 16 sliders are shown, while all 20
    // stay in the list.
    for (const char* count : {"", " numSliders=\"20\""}) {
        std::string text = std::string("<SliderData") + count + "><Sliders>";
        // Written from last to first, so finding 100 Hz at index 0 proves that reading sorts by
        // begin.
        for (int i = 19; i >= 0; --i)
            text += "<Note f=\"" + std::to_string(100 + i) + "\" b=\"" + std::to_string(i) + "\"/>";
        text += "</Sliders></SliderData>";
        const SliderData data = fromText(text);
        EXPECT_EQ(data.numSliders, 16) << count;
        ASSERT_EQ(data.activeList().size(), 20u) << count;
        EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 100.0f);
        EXPECT_FLOAT_EQ(data.activeList()[19].fundamental, 119.0f);
        const SliderData back = fromText(toText(data));
        EXPECT_EQ(back.activeList().size(), 20u) << "the four beyond the shown ones are written back";
    }
}

TEST_F(SliderDataTest, ListRulesForBeginsAndEnds)
{
    // Without b, a slider begins at its position, and without e it ends where the next begins. The
    // last one has no successor and gets one second, from 2 to 3.
    SliderData data = fromText("<SliderData><Sliders><Note f=\"1\"/><Note f=\"2\"/><Note f=\"3\"/></Sliders></SliderData>");
    ASSERT_EQ(data.activeList().size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_FLOAT_EQ(data.activeList()[static_cast<std::size_t>(i)].begin, static_cast<float>(i));
        EXPECT_FLOAT_EQ(data.activeList()[static_cast<std::size_t>(i)].end, static_cast<float>(i + 1));
    }
    // Positions count every child element; ends are filled in before an
    // empty range is dropped.
    data = fromText("<SliderData temporal=\"true\"><Notes><Other/><Slider f=\"1\"/><Note f=\"2\" b=\"5\" e=\"5\"/>"
                    "<Note f=\"3\" b=\"0.5\" e=\"0.75\"/></Notes></SliderData>");
    // Other takes position 0, so the first slider begins at 1 and ends at 5, the begin of its
    // successor. That successor, 5 to 5, is then dropped as empty, and the note at 0.5 sorts to
    // the front.
    ASSERT_EQ(data.activeList().size(), 2u);
    EXPECT_FLOAT_EQ(data.activeList()[0].fundamental, 3.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].begin, 1.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].end, 5.0f);
    EXPECT_EQ(data.numSliders, 2);
    EXPECT_TRUE(data.temporal);
}

TEST_F(SliderDataTest, OldVersionKeysAndSelectionOfMissingLines)
{
    // Version 2 uses the long attribute names, so fundamental wins and f, with its 999, is
    // ignored.
    SliderData data = fromText("<SliderData releaseVersion=\"2\"><Sliders><Note fundamental=\"110\" numOvertones=\"4\" "
                               "selection=\"0,2\" f=\"999\"/></Sliders></SliderData>");
    ASSERT_EQ(data.activeList().size(), 1u);
    const OvertoneSlider& old = data.activeList()[0];
    EXPECT_FLOAT_EQ(old.fundamental, 110.0f);
    EXPECT_EQ(old.numOvertones, 4);
    EXPECT_EQ(old.selectedLines, (std::vector<int>{0, 2}));
    // Reading the old layout leaves its version in this global. The next text states none, so the
    // value is reset to have the short names understood.
    currentFileVersion = kSettingsReleaseVersion;

    data = fromText("<SliderData><Sliders><Note f=\"100\" o=\"3\" l=\"9,,1,-1,1\"/></Sliders></SliderData>");
    EXPECT_EQ(data.activeList()[0].selectedLines, (std::vector<int>{1}));
}

TEST_F(SliderDataTest, AdjacentSlidersWriteOneEnd)
{
    SliderData data;
    data.activeList().push_back(makeSlider(100.0f, 0.0f, 1.0f));
    data.activeList().push_back(makeSlider(200.0f, 1.0f, 2.0f));
    AdvXMLParser::Element element("SliderData");
    data.writeToXML(element);
    const auto* list = static_cast<const AdvXMLParser::Element*>(element.getElement("Sliders"));
    const auto* first = static_cast<const AdvXMLParser::Element*>(list->getElement("Note", 0));
    const auto* second = static_cast<const AdvXMLParser::Element*>(list->getElement("Note", 1));
    // The end equals the next begin and is left out; the last slider has no successor to supply
    // it, so it writes its own. A missing attribute is recognised through isNull().
    EXPECT_TRUE(AdvXMLParser::isNull(first->getAttribute("e")));
    EXPECT_EQ(second->getAttribute("e")->getValue(), "2.0");
}

TEST_F(SliderDataTest, HugeCountsInAFileAreBounded)
{
    // Out-of-range numbers are corrected, not refused: the overtones drop to the maximum, -5
    // becomes 0, the pixel tolerance stops at 100 and the tolerance that is not a number becomes
    // 0.01.
    const SliderData data = fromText("<SliderData hitTolerancePx=\"99999\" highlightToleranceHz=\"nan\"><Sliders>"
                                     "<Note f=\"100\" o=\"2000000000\" u=\"-5\"/></Sliders></SliderData>");
    EXPECT_EQ(data.activeList()[0].numOvertones, OvertoneSlider::maxLineCount);
    EXPECT_EQ(data.activeList()[0].numUndertones, 0);
    EXPECT_EQ(data.hitTolerancePx, 100);
    EXPECT_DOUBLE_EQ(data.highlightToleranceHz, 0.01);

    std::string text = "<SliderData><Notes>";
    // The loop's <= makes one note more than allowed. A list that is too long is refused as a
    // whole, not cut short.
    for (int i = 0; i <= SliderData::maxListSliders; ++i)
        text += "<Note/>";
    text += "</Notes></SliderData>";
    SliderData refused;
    EXPECT_THROW(refused.loadFromString(text.c_str()), NMException);
}

TEST_F(SliderDataTest, TheLinesOfAllSlidersOfADocumentAreBoundedTogether)
{
    // Each note asks for the most lines a slider may have: 4097.
    const auto layout = [](int fixed, int temporal) {
        std::string text = "<SliderData><Sliders>";
        for (int i = 0; i < fixed; ++i)
            text += "<Note f=\"100\" o=\"2048\" u=\"2048\"/>";
        text += "</Sliders><Notes>";
        for (int i = 0; i < temporal; ++i)
            text += "<Note f=\"100\" o=\"2048\" u=\"2048\"/>";
        return text + "</Notes></SliderData>";
    };
    struct Case
    {
        int fixed;
        int temporal;
        bool refused;
    };
    // At 4097 lines each, 60 sliders stay well below the limit. 200 fixed ones make 819,400, which
    // alone would fit, but 50 notes more bring the sum to 1,024,250. 245 is the smallest count
    // that exceeds a million by itself: 1,003,765, against 999,668 for 244.
    const Case cases[] = {
        {30, 30, false},  // 245,820 lines: all of them are read
        {200, 50, true},  // both lists together go beyond 1,000,000
        {0, 245, true},   // one list alone
        {7500, 0, true},  // a 250 KB file that would build 30 million lines
    };
    QTemporaryDir dir;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.fixed) + " + " + std::to_string(c.temporal));
        const QString path = dir.filePath("lines.sv");
        writeFile(path, QByteArray::fromStdString(layout(c.fixed, c.temporal)));
        SliderData data;
        // Gives the data something to lose, so the comparison after a refused load would show a
        // reset.
        data.name = "mine";
        if (!c.refused) {
            ASSERT_NO_THROW(data.loadLayoutFile(path.toStdString()));
            EXPECT_EQ(data.activeList().size() + data.inactiveList().size(),
                      static_cast<std::size_t>(c.fixed + c.temporal));
            continue;
        }
        const std::string before = toText(data);
        EXPECT_THROW(data.loadLayoutFile(path.toStdString()), NMException);
        EXPECT_EQ(toText(data), before);
    }
}

TEST_F(SliderDataTest, NumSlidersAndVisibleRange)
{
    SliderData data;
    // Three new sliders get one second each and share the width in thirds.
    data.setNumSliders(3, false);
    ASSERT_EQ(data.activeList().size(), 3u);
    EXPECT_FLOAT_EQ(data.activeList()[2].begin, 2.0f);
    EXPECT_FLOAT_EQ(data.activeList()[2].end, 3.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].left, 1.0f / 3.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].right, 2.0f / 3.0f);
    // An index past the end gives null, not an error.
    EXPECT_EQ(data.sliderAt(3), nullptr);
    ASSERT_NE(data.sliderAt(2), nullptr);

    data.activeList()[0].fundamental = 500.0f;
    // Cleared by hand so that the next call shows whether it touches anything.
    data.dirty = false;
    data.setNumSliders(3, false);
    EXPECT_FALSE(data.dirty) << "the same count without force does nothing";
    data.setNumSliders(40, true);
    EXPECT_EQ(data.numSliders, 16);

    data.temporal = true;
    // In temporal mode a new count is ignored without force, even though 2 differs from the
    // current 16.
    data.setNumSliders(2, false);
    EXPECT_EQ(data.numSliders, 16);
    data.setNumSliders(2, true);
    EXPECT_EQ(data.numSliders, 2);
}

TEST_F(SliderDataTest, SwitchingToTemporalAndBack)
{
    SliderData data;
    data.setNumSliders(2, false);
    data.activeList()[0].fundamental = 100.0f;
    data.activeList()[1].fundamental = 200.0f;
    // The view shows seconds 10 … 20.
    EXPECT_FALSE(data.setVisibleTimeRange(10.0, 20.0, nullptr, false));
    // The notes are made from the fixed sliders and share the visible ten seconds equally, 10 to
    // 15 and 15 to 20, so the range has to be set before the switch.
    data.setTemporal(true);
    EXPECT_TRUE(data.temporal);
    ASSERT_EQ(data.activeList().size(), 2u);
    EXPECT_FLOAT_EQ(data.activeList()[0].begin, 10.0f);
    EXPECT_FLOAT_EQ(data.activeList()[0].end, 15.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].begin, 15.0f);
    EXPECT_FLOAT_EQ(data.activeList()[1].end, 20.0f);
    // The fixed sliders are not consumed by the switch; they wait in the inactive list.
    EXPECT_EQ(data.inactiveList().size(), 2u);
    EXPECT_DOUBLE_EQ(data.lastTemporalEnd(), 20.0);

    const int key[2] = {1, 2};
    EXPECT_TRUE(data.setVisibleTimeRange(14.0, 30.0, key, false));
    // Nothing differs from the call before, so it reports no change.
    EXPECT_FALSE(data.setVisibleTimeRange(14.0, 30.0, key, false));
    EXPECT_EQ(data.firstVisible, 0);
    // One past the last visible index. Both notes show at 14 s because the first runs until 15;
    // from 15.5 s on, firstVisible moves to 1.
    EXPECT_EQ(data.endVisible, 2);
    EXPECT_TRUE(data.setVisibleTimeRange(15.5, 30.0, nullptr, false));
    EXPECT_EQ(data.firstVisible, 1);

    // Going back rebuilds the fixed list from notes that begin inside the visible range. These
    // begin at 10 and 15, so a view starting at 15.5 yields none.
    data.setTemporal(false);
    EXPECT_FALSE(data.temporal);
    EXPECT_EQ(data.inactiveList().size(), 2u) << "the notes stay";
    ASSERT_EQ(data.activeList().size(), 0u) << "no note begins in 15.5 … 30";
    EXPECT_TRUE(data.setVisibleTimeRange(10.0, 30.0, nullptr, true));
    data.setTemporal(true);
    // Now both begins, 10 and 15, lie inside the view, so both notes come back as fixed sliders.
    data.setVisibleTimeRange(10.0, 16.0, nullptr, true);
    data.setTemporal(false);
    ASSERT_EQ(data.activeList().size(), 2u);
    EXPECT_FLOAT_EQ(data.activeList()[1].fundamental, 200.0f);
    EXPECT_EQ(data.numSliders, 2);
    EXPECT_DOUBLE_EQ(data.lastTemporalEnd(), 20.0);
}

TEST_F(SliderDataTest, MatchingLinesAndSelectionRatios)
{
    SliderData data;
    data.setNumSliders(2, false);
    // The first slider has lines at 100, 200 and 300 Hz, the second at 150 and 300 Hz, so 300 is
    // the one frequency they share.
    data.activeList()[0].setFundamental(false, 100.0f);
    data.activeList()[0].setNumOvertones(2);
    data.activeList()[1].setFundamental(false, 150.0f);
    data.activeList()[1].setNumOvertones(1);
    for (OvertoneSlider& slider : data.activeList())
        data.rebuildLines(slider);
    data.updateMatchingLines();
    EXPECT_TRUE(data.activeList()[0].findLine(2)->matching);  // 300 Hz
    EXPECT_TRUE(data.activeList()[1].findLine(1)->matching);  // 300 Hz
    EXPECT_FALSE(data.activeList()[0].findLine(0)->matching); // 100 Hz

    data.activeList()[0].selected = true;
    data.activeList()[1].selected = true;
    data.updateSelection();
    EXPECT_EQ(data.selectedSliders, (std::vector<int>{0, 1}));
    ASSERT_EQ(data.frequencyRatios.size(), 2u);
    // Ratios are taken against the first selected slider: 150 / 100 is 1.5.
    EXPECT_DOUBLE_EQ(data.frequencyRatios[1], 1.5);

    // Moved to 5 s, the slider falls behind the other one. The selected indices still read 0 and 1
    // but now name swapped sliders, so resort() has to work out the ratio afresh as 100 / 150.
    data.activeList()[0].begin = 5.0f;
    data.activeList()[0].end = 6.0f;
    data.resort();
    EXPECT_FLOAT_EQ(data.activeList()[1].fundamental, 100.0f);
    EXPECT_EQ(data.selectedSliders, (std::vector<int>{0, 1}));
    EXPECT_DOUBLE_EQ(data.frequencyRatios[1], 100.0 / 150.0);
}

TEST_F(SliderDataTest, BrokenFilesAreRefusedAndLoseNothing)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString good = dir.filePath("good.sv");
    sampleLayout().saveLayoutFile(good.toStdString());
    QFile file(good);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    file.close();

    const QString truncated = dir.filePath("truncated.sv");
    // Half of a valid file leaves its elements unclosed.
    writeFile(truncated, whole.left(whole.size() / 2));
    const QString oversized = dir.filePath("oversized.sv");
    {
        QByteArray big("<SliderData name=\"");
        // The name alone fills the permitted size, so the markup around it takes the file over the
        // limit.
        big.append(QByteArray(static_cast<int>(SliderData::maxLayoutFileBytes), 'x'));
        big.append("\"/>");
        writeFile(oversized, big);
    }
    const QString foreign = dir.filePath("foreign.sv");
    // Well-formed XML with another root, so the refusal must come from the element name.
    writeFile(foreign, "<FileMarkers><Marker start=\"1\" end=\"2\"/></FileMarkers>");
    const QString newer = dir.filePath("newer.sv");
    // One version above the 7 that the sample layout writes.
    writeFile(newer, "<SliderData releaseVersion=\"8\" name=\"future\"/>");

    SliderData data;
    // Gives the data values of its own, so that a partly applied load would show in the comparison
    // below.
    data.name = "mine";
    data.setNumSliders(3, false);
    data.activeList()[1].fundamental = 333.0f;
    const std::string before = toText(data);

    EXPECT_THROW(data.loadLayoutFile(truncated.toStdString()), InvalidXMLException);
    EXPECT_THROW(data.loadLayoutFile(newer.toStdString()), InvalidXMLException);
    EXPECT_THROW(data.loadLayoutFile(dir.filePath("missing.sv").toStdString()), IOException);
    // The size and foreign-root refusals share one exception type, so the message is examined to
    // make sure that each file fails for its own reason.
    try {
        data.loadLayoutFile(oversized.toStdString());
        ADD_FAILURE() << "an oversized file was read";
    } catch (const NMException& error) {
        EXPECT_NE(std::string(error.what()).find("too large"), std::string::npos) << error.what();
    }
    try {
        data.loadLayoutFile(foreign.toStdString());
        ADD_FAILURE() << "a foreign file was read";
    } catch (const NMException& error) {
        EXPECT_NE(std::string(error.what()).find("not a slider layout"), std::string::npos) << error.what();
    }
    // Compared once after all five refused loads, so none of them may leave a trace.
    EXPECT_EQ(toText(data), before);
    EXPECT_EQ(data.name, "mine");

    QFile kept(good);
    ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
    EXPECT_EQ(kept.readAll(), whole) << "loading never writes";
}

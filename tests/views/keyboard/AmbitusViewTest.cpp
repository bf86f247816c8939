// The vocal-range view: range bars and labels on both axes, the hit test,
// octave copies, rows by track, the transparency text, the toolbar timers
// the range tone while the button is held, and the music font handed to the
// host window.
#include "KeyboardFixture.h"

#include "ambitus/AmbitusView.h"
#include "analysis/LinLogConverter.h"
#include "host/MultiOpenGLMdiParentWindow.h"
#include "host/TopLevelWidgetContainer.h"
#include "settings/AmbitusData.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/ColorTable.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/SVSlider.h"

#include <QStringList>

#include <limits>
#include <string>

using keyboard_test::SessionFixture;

namespace
{
// The argument order differs from the Range constructor, which takes the track before the four
// limits; the centre is set afterwards. Colours carry red in the low byte, so 0x0000ff is painted
// red.
Options::AmbitusData::Range range(const char* name, int colour, double os, double is, double ie, double oe,
                                  double centre, int track = -1)
{
    Options::AmbitusData::Range r(name, colour, track, os, is, ie, oe);
    r.center = centre;
    return r;
}

class AmbitusViewTest : public SessionFixture
{
protected:
    // The global settings are copied before the body changes them, so each test starts from the
    // same values and the destructor can put the old ones back.
    AmbitusViewTest() : saved(currentAmbitusData)
    {
        currentAmbitusData.ranges.clear();
        currentAmbitusData.displayVoiceRanges = true;
        currentAmbitusData.displayNoteLines = false;
        currentAmbitusData.repeatAllOctaves = false;
        currentAmbitusData.numTracks = -1;
        currentAmbitusData.centRadius = 50.0;
    }
    ~AmbitusViewTest() override
    {
        // The view goes first, while the settings it was painted from are still in place, and
        // before the base destructor frees the session and pane it was given.
        view.reset();
        currentAmbitusData = saved;
    }
    // Call axis() and fill the ranges first, since the repaint here already uses them. A second
    // call destroys the previous view, so references from an earlier call must not be used
    // afterwards.
    AmbitusView& make(int width, int height)
    {
        view = std::make_unique<AmbitusView>(session.get(), 0, pane.get(), 3);
        view->setGeometry(QRect(0, 0, width, height));
        view->update();
        EXPECT_TRUE(view->repaintBitmap());
        return *view;
    }
    // Pixel along the frequency axis: a y on a vertical axis, an x on a horizontal one, whatever
    // the name suggests.
    int row(double frequency) const { return session->getFrequencyScale(0).valueToPixel(frequency); }

    Options::AmbitusData saved;
    std::unique_ptr<AmbitusView> view;
};

TEST_F(AmbitusViewTest, ColumnsShowEachRangeSolidOverItsInnerPartAndAreHitThere)
{
    axis(0, 1, 50.0, 1600.0, 500, true);
    currentAmbitusData.ranges = {range("Bass", 0x0000ff, 80, 100, 300, 400, 150),
                                 range("Soprano", 0x00ff00, 250, 260, 1000, 1200, 500)};
    // Two ranges share 40 pixels, so Bass takes x 0 to 19 and Soprano x 20 to 39.
    AmbitusView& v = make(40, 501);
    const QImage& image = v.image();
    const QColor background = ColorTable::getQColor(ColorTable::StaffViewBackground);
    // Blended with t = 0: colour × 255 / 256.
    EXPECT_EQ(image.pixelColor(5, row(115)), QColor(254, 0, 0));
    EXPECT_EQ(image.pixelColor(25, row(300)), QColor(0, 254, 0));
    // 1000 Hz lies above the outer end of Bass at 400 Hz, so its column is empty there although
    // Soprano reaches that height.
    EXPECT_EQ(image.pixelColor(5, row(1000)), background);
    EXPECT_EQ(image.pixelColor(0, row(200)), background) << "a pixel gap between columns";

    // A hit answers 10 and a miss 0. The stored frequency is the centre of the range, 150 Hz, not
    // the 200 Hz under the pointer.
    EXPECT_EQ(v.hitTestRanges(QPoint(5, row(200))), 10);
    EXPECT_EQ(v.getHitRangeName(), QStringLiteral("Bass"));
    EXPECT_DOUBLE_EQ(v.getHitFrequency(), 150.0);
    // 60 Hz is below Soprano's outer start of 250 Hz. The miss also has to clear the name and
    // frequency left by the hit before it.
    EXPECT_EQ(v.hitTestRanges(QPoint(25, row(60))), 0);
    EXPECT_EQ(v.getHitFrequency(), 0.0);
    EXPECT_TRUE(v.getHitRangeName().isEmpty());
}

TEST_F(AmbitusViewTest, NothingButTheBackgroundWithoutRangesNarrowColumnsOrRangesOff)
{
    axis(0, 1, 50.0, 1600.0, 500, true);
    const QColor background = ColorTable::getQColor(ColorTable::StaffViewBackground);
    struct Case
    {
        int ranges;
        int width;
        bool visible;
    };
    // The cases are no ranges at all, 20 ranges in 40 pixels, which leaves 2 pixels per column,
    // and two wide columns with the display switched off.
    const Case cases[] = {{0, 40, true}, {20, 40, true}, {2, 40, false}};
    for (const Case& c : cases)
    {
        currentAmbitusData.ranges.clear();
        for (int i = 0; i < c.ranges; ++i)
            currentAmbitusData.ranges.push_back(range("R", 0x0000ff, 60, 70, 1400, 1500, 200));
        currentAmbitusData.displayVoiceRanges = c.visible;
        // The staff would be drawn without ranges: only asked for when the
        // ranges are off, which hides it too.
        currentAmbitusData.displayNoteLines = !c.visible;
        AmbitusView& v = make(c.width, 501);
        for (int x = 0; x < c.width; ++x)
            ASSERT_EQ(v.image().pixelColor(x, row(300)), background) << c.ranges << " ranges, x " << x;
        // A column needs at least 3 pixels to be hit. The check for zero ranges stands before the
        // division, which would otherwise divide by zero. All three cases work out to 0: no
        // ranges, 40 / 20 = 2, and ranges not visible.
        EXPECT_EQ(v.hitTestRanges(QPoint(1, row(300))), c.visible && c.ranges > 0 && c.width / c.ranges >= 3 ? 10 : 0);
    }
}

TEST_F(AmbitusViewTest, RepeatedOctavesEndOnALinearAxisFromZeroHertz)
{
    // With a lower end of 0 Hz, halving a centre never gets below the axis, so the search
    // downwards needs a limit of its own.
    axis(0, 0, 0.0, 2000.0, 500, true);
    currentAmbitusData.ranges = {range("A", 0x0000ff, 400, 440, 440, 480, 440)};
    currentAmbitusData.repeatAllOctaves = true;
    AmbitusView& v = make(20, 501);
    const std::vector<double> centres = v.octaveCentres(440.0);
    ASSERT_FALSE(centres.empty());
    // 440 / 256 is 1.71875; one more halving would give about 0.86, under the floor. Upwards 1760
    // is the last, as 3520 exceeds 2000.
    EXPECT_DOUBLE_EQ(centres.front(), 1.71875); // halved down to the 1 Hz floor
    EXPECT_DOUBLE_EQ(centres.back(), 1760.0);
    // Doubling or halving zero gives zero again, so a zero centre must yield no copies instead of
    // an endless series.
    EXPECT_TRUE(v.octaveCentres(0.0).empty());
    // The range 400 to 480 Hz does not contain 880, so only its copy an octave up, 800 to 960, can
    // answer, and it reports the copy's centre.
    EXPECT_EQ(v.hitTestRanges(QPoint(5, row(880))), 10);
    EXPECT_DOUBLE_EQ(v.getHitFrequency(), 880.0);
}

// A centre that is not a finite number (an edited settings file) has no
// octave copies: the view paints, answers the hit test and shows no bar for
// it, while a sound range beside it still works.
TEST_F(AmbitusViewTest, CentresThatAreNotFiniteHaveNoOctaveCopies)
{
    // Infinity stays infinite however often it is halved or doubled, and each ordering comparison
    // with NaN is false, so stepping by octaves could not rely on its usual end conditions.
    const double bad[] = {std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity(),
                          std::numeric_limits<double>::quiet_NaN()};
    for (bool vertical : {true, false})
        for (double centre : bad)
        {
            SCOPED_TRACE(std::to_string(centre) + (vertical ? " vertical" : " horizontal"));
            axis(0, 1, 50.0, 2000.0, 500, vertical);
            // Both ranges would cover 440 Hz, Bad by its own limits and Good by its copy at 400 to
            // 480, so only the column or row decides which one answers.
            currentAmbitusData.ranges = {range("Bad", 0x0000ff, 400, 440, 440, 480, centre),
                                         range("Good", 0x00ff00, 200, 220, 220, 240, 220)};
            currentAmbitusData.repeatAllOctaves = true;
            AmbitusView& v = vertical ? make(40, 501) : make(501, 40);
            EXPECT_TRUE(v.octaveCentres(centre).empty());
            EXPECT_FALSE(v.octaveCentres(220.0).empty());
            // The good range (column 1 or row 0 of the reversed list) answers at 440 Hz.
            const int p = row(440.0);
            EXPECT_EQ(v.hitTestRanges(vertical ? QPoint(30, p) : QPoint(p, 5)), 10);
            EXPECT_DOUBLE_EQ(v.getHitFrequency(), 440.0);
            // Bad sits in column 0, or in row 1 of the reversed list at y 20 to 39. The miss shows
            // that not even its unshifted bar is left.
            EXPECT_EQ(v.hitTestRanges(vertical ? QPoint(5, p) : QPoint(p, 35)), 0);
        }
}

TEST_F(AmbitusViewTest, RowsByTrackKeepBarLabelAndHitTogether)
{
    axis(0, 1, 50.0, 1600.0, 600, false);
    // List order A, B: reversed rows B (k = 0), A (k = 1); A asks for row 0.
    currentAmbitusData.ranges = {range("A", 0x0000ff, 100, 110, 190, 200, 150, 0),
                                 range("B", 0x00ff00, 500, 520, 900, 1000, 700)};
    // Two tracks split the height of 40 into rows of 20 pixels.
    currentAmbitusData.numTracks = 2;
    AmbitusView& v = make(601, 40);
    // rowOf takes the position in the reversed list. A, at position 1, follows its track to row 0;
    // B has track -1 and keeps row 0 from its position. They share the row without overlapping, at
    // 100 to 200 and 500 to 1000 Hz.
    EXPECT_EQ(v.rowOf(1), 0);
    EXPECT_EQ(v.rowOf(0), 0);
    EXPECT_EQ(v.image().pixelColor(row(150), 10), QColor(255, 0, 0));
    EXPECT_EQ(v.image().pixelColor(row(700), 10), QColor(0, 255, 0));
    EXPECT_EQ(v.hitTestRanges(QPoint(row(150), 10)), 10);
    EXPECT_EQ(v.getHitRangeName(), QStringLiteral("A"));

    // A track count of 0 from an edited file: one row per range, no crash.
    currentAmbitusData.numTracks = 0;
    AmbitusView& w = make(601, 40);
    // With no usable track count the height is divided by the number of ranges, 40 / 2 = 20, and B
    // is back in row 0 by list order.
    EXPECT_EQ(w.rowHeight(), 20);
    EXPECT_EQ(w.hitTestRanges(QPoint(row(700), 10)), 10);
}

TEST_F(AmbitusViewTest, TransparencyTextInPercent)
{
    axis(0, 1, 50.0, 1600.0, 500, true);
    AmbitusView& v = make(40, 501);
    for (auto c : {std::pair<int, const char*>{128, "Transparency: 50%"}, {255, "Transparency: 100%"},
                   {0, "Transparency: 0%"}})
    {
        // The slider runs from 0 to 255 and the option keeps that raw value; only the tooltip is
        // in percent, 128 × 100 / 255 giving 50.
        v.transparencySliderChanged(c.first);
        EXPECT_EQ(v.getTransparencySlider()->toolTip(), QString::fromLatin1(c.second));
        EXPECT_EQ(engine.getOptions().ambitusViewTransparency, c.first);
    }
}

TEST_F(AmbitusViewTest, ToolbarHidesOnlyAfterThePointerStayedAway)
{
    axis(0, 1, 50.0, 1600.0, 500, true);
    currentAmbitusData.ranges = {range("A", 0x0000ff, 100, 110, 190, 200, 150)};
    AmbitusView& v = make(40, 501);
    QPoint pointer(5, 5);
    // The lambda reads the local variable by reference, so assigning to pointer moves the mouse
    // for the view without a real cursor.
    v.setPointerSource([&pointer] { return pointer; });
    mouse(&v, QEvent::MouseMove, QPointF(5, 5), {}, Qt::NoButton);
    EXPECT_TRUE(v.getSchemeBar()->isVisible());
    EXPECT_TRUE(v.trackTimer().isActive());
    pointer = QPoint(-10, 5);
    // The timer slots are called directly, so nothing waits for real time. One tick with the
    // pointer outside ends the tracking and starts the delay, while the bar stays up.
    v.onTrackMouseTimer();
    EXPECT_FALSE(v.trackTimer().isActive());
    EXPECT_TRUE(v.hideTimer().isActive());
    EXPECT_EQ(v.hideTimer().interval(), 2500);
    EXPECT_TRUE(v.getSchemeBar()->isVisible());
    pointer = QPoint(5, 5); // back within the delay
    // The delay runs out with the pointer inside again: nothing is hidden and the timer stays
    // active for another look.
    v.onHideToolbarTimer();
    EXPECT_TRUE(v.hideTimer().isActive());
    EXPECT_TRUE(v.getSchemeBar()->isVisible());
    pointer = QPoint(-10, 5);
    v.onHideToolbarTimer();
    EXPECT_FALSE(v.getSchemeBar()->isVisible());
    EXPECT_FALSE(v.getSliderBar()->isVisible());
}

TEST_F(AmbitusViewTest, TheSchemeListLeavesOutWhatTheUserHidFromIt)
{
    // "Show in list" unticked on the fundamental ranges page hides a range
    // set, or a whole category, from this view's list.
    const AmbitusDataSchemaManager savedSchemes = ambitusSchemes;
    ambitusSchemes = AmbitusDataSchemaManager();
    auto scheme = [](const char* category) {
        Options::AmbitusData data;
        data.category = category;
        return data;
    };
    ambitusSchemes.schemes["Choir SATB"] = scheme("Choir");
    ambitusSchemes.schemes["Choir Old"] = scheme("Choir");
    ambitusSchemes.schemes["Flute"] = scheme("Instruments");
    ambitusSchemes.schemes["Alone"] = scheme("Lonely");
    ambitusSchemes.setCurrent("Choir SATB");
    ambitusSchemes.setVisible("Choir Old", false);
    ambitusSchemes.setVisible("Instruments", false);
    // Alone is the sole scheme of Lonely, so hiding it must remove the category entry as well,
    // although Lonely itself was never hidden.
    ambitusSchemes.setVisible("Alone", false);
    axis(0, 1, 50.0, 1600.0, 500, true);
    AmbitusView& v = make(40, 501);
    QStringList shown;
    // Trimming lets entries be compared by bare name. contains() matches whole entries, so "Choir"
    // is not found merely because "Choir SATB" is listed.
    for (int row = 0; row < v.getSchemeCombo()->count(); ++row)
        shown << v.getSchemeCombo()->itemText(row).trimmed();
    EXPECT_TRUE(shown.contains("Choir")) << shown.join(", ").toStdString();
    EXPECT_TRUE(shown.contains("Choir SATB")) << shown.join(", ").toStdString();
    for (const char* hidden : {"Choir Old", "Instruments", "Flute", "Lonely", "Alone"})
        EXPECT_FALSE(shown.contains(hidden)) << hidden << ": " << shown.join(", ").toStdString();
    // The checks above use EXPECT, not ASSERT, so a failing one still reaches this restore of the
    // global schemes.
    view.reset();
    ambitusSchemes = savedSchemes;
}

TEST_F(AmbitusViewTest, HoldingTheButtonPlaysTheRangeToneAndSwitchesBetweenRanges)
{
    axis(0, 1, 50.0, 1600.0, 500, true);
    currentAmbitusData.ranges = {range("A", 0x0000ff, 100, 110, 190, 200, 150),
                                 range("B", 0x00ff00, 300, 320, 500, 600, 400)};
    AmbitusView& v = make(40, 501);
    auto frequencies = [this] {
        std::vector<float> out;
        for (const ToneEntry& tone : dispatcher().tones(nullptr, 0))
            out.push_back(tone.frequency);
        return out;
    };
    mouse(&v, QEvent::MouseButtonPress, QPointF(5, row(150)));
    EXPECT_EQ(v.getState(), AmbitusView::PlayActiveRangeTone);
    // The tone is the centre of the range under the pointer. The moves that follow report no held
    // button, so the view has to go by its own state.
    EXPECT_EQ(frequencies(), std::vector<float>{150.0f});
    // Into the second column at the height of B.
    mouse(&v, QEvent::MouseMove, QPointF(25, row(400)), {}, Qt::NoButton);
    EXPECT_EQ(frequencies(), std::vector<float>{400.0f});
    // Off every range: the tone goes on.
    mouse(&v, QEvent::MouseMove, QPointF(25, row(1400)), {}, Qt::NoButton);
    EXPECT_EQ(frequencies(), std::vector<float>{400.0f});
    // The release comes at 1400 Hz, off both ranges, and must still end the tone.
    mouse(&v, QEvent::MouseButtonRelease, QPointF(25, row(1400)));
    EXPECT_EQ(v.getState(), AmbitusView::WaitState);
    EXPECT_TRUE(frequencies().empty());
    // A press beside the ranges plays nothing.
    mouse(&v, QEvent::MouseButtonPress, QPointF(5, row(1400)));
    EXPECT_EQ(v.getState(), AmbitusView::WaitState);
    EXPECT_TRUE(frequencies().empty());
}
TEST_F(AmbitusViewTest, EveryRepaintGivesTheHostTheMusicFontAsOverlayFontOne)
{
    // Declared before the hosted window and the views, so it is destroyed after them. The
    // fixture's own pane has no host and could not show the hand-over.
    MultiOpenGLMdiParentWindow host(nullptr);
    const QFont pitchFont = host.overlayFont(0);
    const QFont before = host.overlayFont(1);
    MultiOpenGLWindow hosted(&host, &parentView, session.get());
    currentAmbitusData.ranges = {range("A", 0x0000ff, 100, 110, 190, 200, 150)};
    struct Case
    {
        int pixels;
        bool vertical;
        int width;
        int height;
    };
    // The staff spacing, and with it the font size, differs between the two
    // axes: each repaint hands over the font it measured.
    const Case cases[] = {{500, true, 40, 501}, {600, false, 601, 150}};
    for (const Case& c : cases)
    {
        axis(0, 1, 50.0, 1600.0, c.pixels, c.vertical);
        AmbitusView view(session.get(), 0, &hosted, 3);
        view.setGeometry(QRect(0, 0, c.width, c.height));
        view.update();
        ASSERT_TRUE(view.repaintBitmap());
        EXPECT_EQ(host.overlayFont(1).family(), QStringLiteral("Fughetta")) << "vertical " << c.vertical;
        // QFont reports -1 when no pixel size was set, so without this check the comparison below
        // could pass with two unset sizes.
        EXPECT_GT(view.musicFont.pixelSize(), 0);
        EXPECT_EQ(host.overlayFont(1).pixelSize(), view.musicFont.pixelSize()) << "vertical " << c.vertical;
        EXPECT_EQ(host.overlayFont(0), pitchFont) << "slot 0 keeps the pitch-display font";
        // A customisation pass leaves slot 1 to the views.
        host.customUIChanged();
        EXPECT_EQ(host.overlayFont(1), view.musicFont);
    }
    // Shows that slot 1 really changed and did not hold a matching font from the start.
    EXPECT_NE(host.overlayFont(1), before);
}
} // namespace

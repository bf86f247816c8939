// Sliders with the floating label, the volume fractions, the level meter
// (painting, repaint rate, the hand-over from another thread) and the
// device menus.
#include "WidgetTestSupport.h"

#include "devices/InputLevelMeter.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/LevelMeterExchange.h"
#include "widgets/LevelMeterSlider.h"
#include "widgets/OutputVolumeSlider.h"
#include "widgets/SVSlider.h"
#include "widgets/ToolTipLabel.h"

#include <QContextMenuEvent>
#include <QMenu>
#include <QTest>

#include <atomic>
#include <cmath>
#include <thread>

#include <gtest/gtest.h>

namespace
{
// Chooses the menu entry with the given text (or none) instead of running
// the menu.
template <typename Slider>
class ScriptedMenuSlider : public Slider
{
public:
    // An empty text, or one that matches no entry, makes runMenu return null, as when a user
    // closes the menu without choosing.
    QString choice;
    // Both lists grow with every menu shown, because runMenu never clears them. A test that looks
    // at a second menu has to clear them first.
    QStringList shownEntries;
    QList<bool> shownChecks;

protected:
    // Stands in for the modal menu, which would wait for a user. It notes each entry and its check
    // mark in the same order, leaving out separators, so the two lists stay parallel. If two
    // entries had the same text, the last one would be chosen.
    QAction* runMenu(QMenu& menu, const QPoint&) override
    {
        QAction* chosen = nullptr;
        for (QAction* action : menu.actions()) {
            if (action->isSeparator())
                continue;
            shownEntries.append(action->text());
            shownChecks.append(action->isChecked());
            if (action->text() == choice)
                chosen = action;
        }
        return chosen;
    }
};

void sendContextMenu(QWidget* widget)
{
    // The event carries both the local and the matching global position. Sending it runs the
    // handler before this function returns, and Qt offers it to the parent widget if the slider
    // ignores it.
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(5, 5), widget->mapToGlobal(QPoint(5, 5)));
    QCoreApplication::sendEvent(widget, &event);
}

// Counts the pixels of a row that are not the meter background's grey.
int barEnd(const QImage& image, int y, int from)
{
    // The result is a column and not a count: the first one at or after from that has exactly the
    // background colour, or the image width if there is none.
    int x = from;
    while (x < image.width() && image.pixelColor(x, y) != LevelMeterSlider::meterBackgroundColor)
        ++x;
    return x;
}

class CountingLevelMeter : public LevelMeterSlider
{
public:
    // Atomic, so that a paint wrongly started from the reporting thread would still be counted
    // without a data race.
    std::atomic<int> paints{0};

protected:
    void paintEvent(QPaintEvent* event) override
    {
        ++paints;
        LevelMeterSlider::paintEvent(event);
    }
};

// The handle is drawn at the end away from the bar's end.
QImage paintedMeter(LevelMeterSlider& slider, bool handleRight)
{
    slider.setValue(handleRight ? slider.maximum() : slider.minimum());
    QImage image(slider.size(), QImage::Format_ARGB32);
    image.fill(Qt::white);
    slider.render(&image);
    return image;
}
} // namespace

TEST(ToolTipLabel, PlacementFlipsAndStaysOnTheScreen)
{
    const QRect screen(0, 0, 1000, 800);
    const QSize size(100, 20);
    const struct
    {
        QPoint p;
        // Past the right edge x becomes 950 - 100 - 4 = 846, because 950 + 100 exceeds 1000. Past
        // the bottom edge y becomes 790 - 20 - 24 = 746, because 790 + 20 exceeds 800. Negative
        // coordinates are raised to 0.
        QPoint expected;
        const char* fault;
    } cases[] = {
        {{300, 300}, {300, 300}, "placed at the point"},
        {{950, 300}, {846, 300}, "right edge: 4 pixels left of the point"},
        {{300, 790}, {300, 746}, "bottom edge: 24 pixels above"},
        {{-50, -30}, {0, 0}, "never off the left or top"},
        {{950, 790}, {846, 746}, "corner: both flips"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ToolTipLabel::placementWithin(screen, c.p, size), c.expected) << c.fault;
}

TEST(SVSlider, VolumeFractions)
{
    SVSlider slider;
    slider.setRange(0, 100);
    // 0.26 has no exact float and is stored slightly too small, so cutting off the product with
    // 100 could give 25. The value has to be rounded.
    slider.setVolume(0.26f);
    EXPECT_EQ(slider.value(), 26);
    EXPECT_FLOAT_EQ(slider.volume(), 0.26f);
    // The fraction refers to the span and not to the maximum: 1.0 means -50 + 100 = 50, and
    // reading it back gives 1.0 again.
    slider.setRange(-50, 50);
    slider.setVolume(1.0f);
    EXPECT_EQ(slider.value(), 50);
    EXPECT_FLOAT_EQ(slider.volume(), 1.0f);
}

TEST(SVSlider, LabelFollowsThePressedHandle)
{
    SVSlider slider;
    slider.resize(150, 20);
    slider.show();
    int requests = 0;
    // The slider does not write its label text itself. It emits updateLabel, and the receiver
    // answers with setLabelText during that call.
    QObject::connect(&slider, &SVSlider::updateLabel, [&] {
        ++requests;
        slider.setLabelText(QString::number(slider.value()));
    });
    // The signal is emitted by hand, so the label's behaviour is tested without having to hit the
    // handle with a mouse press.
    emit slider.sliderPressed();
    EXPECT_TRUE(slider.valueLabel().isVisible());
    EXPECT_EQ(requests, 1);
    slider.setValue(40);
    EXPECT_EQ(slider.valueLabel().text(), QStringLiteral("40"));
    emit slider.sliderReleased();
    EXPECT_FALSE(slider.valueLabel().isVisible());
}

TEST(SVSlider, RightClickShowsNoMenuAndStaysInTheSlider)
{
    struct Parent : QWidget
    {
        int menus = 0;
        void contextMenuEvent(QContextMenuEvent*) override { ++menus; }
    } parent;
    auto* slider = new SVSlider(&parent);
    // With this policy Qt normally hands the request to the parent, whose counter would then rise.
    // The slider has to swallow the event itself.
    slider->setContextMenuPolicy(Qt::NoContextMenu);
    parent.show();
    sendContextMenu(slider);
    EXPECT_EQ(parent.menus, 0);
}

TEST(LevelMeterExchange, RepaintsAtMostOncePerInterval)
{
    // Reports every 5 ms at levelMeterUpdateFreq 10: a repaint every 100 ms.
    LevelMeterExchange exchange;
    std::vector<int> repaintTimes;
    for (int t = 0; t <= 300; t += 5) {
        if (exchange.publish(0.5f, 0.6f, t, 100))
            repaintTimes.push_back(t);
    }
    // The very first report is granted at once, and after that only one that comes at least 100 ms
    // after the last grant; the 19 reports in between return false.
    EXPECT_EQ(repaintTimes, (std::vector<int>{0, 100, 200, 300}));
    // Taking the request also clears it. The four grants above have merged into one pending
    // repaint, so the second call finds nothing.
    EXPECT_TRUE(exchange.takeRepaintRequest());
    EXPECT_FALSE(exchange.takeRepaintRequest());
    EXPECT_FLOAT_EQ(exchange.level(), 0.5f);
    EXPECT_FLOAT_EQ(exchange.peak(), 0.6f);
}

TEST(LevelMeterSlider, BarWidthsOnTheDecibelScale)
{
    // Declared before the slider and therefore destroyed after it: the slider registers with the
    // link when built and has to find it again when it signs off.
    RecordingEngineLink link;
    LevelMeterSlider slider;
    slider.resize(150, 22);
    const int p = slider.penWidth();
    const int innerWidth = slider.width() - 2 * p;
    // The meter's height is 22 * 7 / 11 = 14, so it starts at (22 - 14) / 2 = 4 and the row read
    // below is its middle, 4 + 7 = 11.
    const int m = static_cast<int>(std::lround(22 * 7.0 / 11.0));
    const int row = (22 - m) / 2 + m / 2;
    const struct
    {
        float level;
        // The scale runs from -60 to 0 dB. A level of 0.1 is 20 * log10(0.1) = -20 dB, hence (-20
        // + 60) / 60 = 2/3 of the inner width. Zero has no logarithm and is treated like the lower
        // end.
        int expectedEnd;
        const char* fault;
    } cases[] = {
        {1.0f, p + p + innerWidth, "full scale fills the meter"},
        {0.001f, p + p, "-60 dB leaves a pen-wide bar"},
        {0.0f, p + p, "silence leaves a pen-wide bar"},
        {0.1f, p + static_cast<int>(p + 2.0 / 3.0 * innerWidth), "-20 dB at two thirds"},
    };
    for (const auto& c : cases) {
        slider.inputLevel(c.level, c.level);
        // The two quiet levels leave a short bar at the left, so the handle goes to the right; for
        // the two loud ones it goes to the left.
        const QImage image = paintedMeter(slider, c.level < 0.05f);
        // Read from the right half of the bar's start, past the handle.
        const int end = std::min(barEnd(image, row, p), slider.width());
        // At full scale the expected end is 2 * p + 150 - 2 * p = 150, one past the last column,
        // so both sides are limited to the width of the widget.
        EXPECT_NEAR(end, std::min(c.expectedEnd, slider.width() - 1), 1) << c.fault;
    }
}

TEST(LevelMeterSlider, RegistersWithTheEngineForItsLifetime)
{
    RecordingEngineLink link;
    {
        LevelMeterSlider slider;
        ASSERT_EQ(link.listeners.size(), 1u);
    }
    // An entry left behind would be a dangling pointer that the engine calls with the next level.
    EXPECT_TRUE(link.listeners.empty());
}

TEST(LevelMeterSlider, LiveInputLevelWithPeakHeldRepaintsOnTheGuiThread)
{
    RecordingEngineLink link;
    CountingLevelMeter slider;
    slider.resize(150, 22);
    slider.show();
    ASSERT_EQ(link.listeners.size(), 1u);
    // Showing the slider causes a first paint. Waiting for it here keeps it from being mistaken
    // later for the repaint that the levels ask for.
    pumpUntil([&] { return slider.paints > 0; });
    const int paintsBefore = slider.paints;

    // The audio input thread: one loud block, then quiet ones; the meter
    // holds the peak while the average falls.
    std::atomic<bool> finished{false};
    std::thread audioThread([&] {
        InputLevelMeter meter;
        for (int block = 0; block < 30; ++block) {
            // Only the first of the 30 blocks is loud, so the average sinks over the other 29
            // while the held peak has to stay at 0.9.
            const float peak = block == 0 ? 0.9f : 0.01f;
            meter.blockMinimum = -peak;
            meter.blockMaximum = peak;
            meter.addBlockPeak();
            link.listeners.front()->inputLevel(meter.average(), meter.peakHold());
        }
        finished = true;
    });
    // While the GUI thread waits here it handles no events. A paint counted right after the join
    // could therefore only come from the reporting thread.
    audioThread.join();
    ASSERT_TRUE(finished);
    EXPECT_FLOAT_EQ(slider.peak(), 0.9f);
    EXPECT_LT(slider.level(), slider.peak());

    // The repaint arrives through the GUI thread's poll of the hand-over.
    EXPECT_EQ(slider.paints, paintsBefore) << "nothing painted from the reporting thread";
    ASSERT_TRUE(pumpUntil([&] { return slider.paints > paintsBefore; }));
    const int row = slider.height() / 2;
    QImage image(slider.size(), QImage::Format_ARGB32);
    slider.render(&image);
    const int innerWidth = slider.width() - 2 * slider.penWidth();
    // 0.9 is about -0.92 dB, so the marker sits at roughly 59.08 / 60, or 98.5 percent, of the
    // inner width, shifted by the pen width.
    const int peakX = static_cast<int>(
        std::lrint((20 * std::log10(0.9) + 60) / 60 * innerWidth + slider.penWidth() + 1e-11));
    EXPECT_NE(image.pixelColor(peakX - 1, row), LevelMeterSlider::meterBackgroundColor) << "peak marker drawn";
    EXPECT_EQ(image.pixelColor(peakX + 1, row), LevelMeterSlider::meterBackgroundColor) << "marker ends at x - 1";
}

TEST(LevelMeterSlider, LabelInsertsTheDeviceNameAsPlainText)
{
    RecordingEngineLink link;
    // The name contains sequences that printf-style formatting would consume or change. They must
    // reach the tool tip untouched.
    link.inputs = QStringList{QStringLiteral("Mic %.0f%%"), QStringLiteral("Line")};
    link.selectedInput = 0;
    LevelMeterSlider slider;
    slider.setRange(0, 200);
    // The percentage is the share of the range and not the raw value: 50 of 200 is 25%.
    slider.setValue(50);
    slider.onUpdateSliderLabel();
    EXPECT_EQ(slider.toolTip(), QStringLiteral("Input Volume for 'Mic %.0f%%': 25%"));
}

TEST(LevelMeterSlider, InputMenuChoosesDevicesAndMonitoring)
{
    RecordingEngineLink link;
    link.inputs = QStringList{QStringLiteral("Built-in"), QStringLiteral("USB")};
    link.selectedInput = 0;
    ScriptedMenuSlider<LevelMeterSlider> slider;
    auto& options = Options::VarnikGraphOptions::getGlobal();
    // The options object is shared by the whole process, so the old setting is kept here and put
    // back at the end. The checks in between are all of the kind that carries on after a failure,
    // so that last line is reached.
    const bool wasEnabled = options.enableLevelMeter;

    slider.choice = QStringLiteral("Built-in");
    sendContextMenu(&slider);
    EXPECT_EQ(slider.shownEntries, (QStringList{"Built-in", "USB", "Enable monitoring"}));
    EXPECT_EQ(slider.shownChecks, (QList<bool>{true, false, wasEnabled}));
    EXPECT_EQ(std::count(link.calls.begin(), link.calls.end(), "changeInputDevice 0"), 0)
        << "the selected device changes nothing";

    slider.choice = QStringLiteral("USB");
    sendContextMenu(&slider);
    EXPECT_EQ(link.calls.back(), "changeInputDevice 1");

    // Levels other than zero are needed here, otherwise the reset that comes with switching the
    // monitoring could not be seen.
    slider.inputLevel(0.5f, 0.7f);
    slider.choice = QStringLiteral("Enable monitoring");
    sendContextMenu(&slider);
    EXPECT_EQ(options.enableLevelMeter, !wasEnabled);
    EXPECT_EQ(link.calls.back(), "resumeInputMonitoring");
    EXPECT_FLOAT_EQ(slider.level(), 0.0f);
    EXPECT_FLOAT_EQ(slider.peak(), 0.0f);
    options.enableLevelMeter = wasEnabled;
}

TEST(OutputVolumeSlider, OutputMenuSwitchesWithTheEngineStateRestored)
{
    RecordingEngineLink link;
    link.outputs = QStringList{QStringLiteral("Speakers"), QStringLiteral("Headphones")};
    link.selectedOutput = 0;
    ScriptedMenuSlider<OutputVolumeSlider> slider;

    slider.choice = QStringLiteral("Speakers");
    sendContextMenu(&slider);
    EXPECT_EQ(slider.shownEntries, (QStringList{"Speakers", "Headphones"}));
    EXPECT_TRUE(link.calls.empty()) << "the selected output changes nothing";

    slider.choice = QStringLiteral("Headphones");
    sendContextMenu(&slider);
    // The order counts: the engine state is read before the device changes, and it is put back
    // only after the new device is selected and MIDI is reset.
    EXPECT_EQ(link.calls, (std::vector<std::string>{"getCurrentState", "selectOutputDevice 1", "resetMidi",
                                                    "setState 7"}));

    // An empty device list gives a menu without device entries.
    link.outputs.clear();
    // Without this the names noted from the two earlier menus would still be in the list and the
    // last check would fail.
    slider.shownEntries.clear();
    sendContextMenu(&slider);
    EXPECT_TRUE(slider.shownEntries.isEmpty());
}

// The frequency-range controller: the octave rule, swapping, the note
// combos and the Hz fields.
#include "analysis/FrequencyConverter.h"
#include "widgets/FreqRangeWidgetController.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSlider.h"
#include "widgets/NumericEditSpinBox.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace
{
// Drives the frequency-range controller through a form of real widgets and compares the resulting
// range, the fields and the number of change signals. A test builds the form with a start range,
// attaches a signal spy afterwards so that the setup is not counted, then alters one widget at a
// time. With octaves only checked, the end that was not edited follows at double or half the
// edited value; otherwise both ends are free.
struct RangeForm
{
    QWidget form;
    QComboBox* noteFrom = new QComboBox(&form);
    QComboBox* noteTo = new QComboBox(&form);
    NumericEditSpinBox* fromSpin = new NumericEditSpinBox(&form);
    NumericEditButton* fromButton = new NumericEditButton(&form);
    NumericEditSpinBox* toSpin = new NumericEditSpinBox(&form);
    NumericEditButton* toButton = new NumericEditButton(&form);
    QCheckBox* octavesOnly = new QCheckBox(&form);
    QPushButton* swap = new QPushButton(&form);
    // Declared last because members are initialised in order and the controller needs the widget
    // pointers already set. It is also destroyed first, before the form deletes its child widgets.
    FreqRangeWidgetController controller{&form, noteFrom, noteTo, fromSpin, fromButton,
                                         toSpin, toButton, octavesOnly, swap};

    RangeForm(double from, double to, bool octaves)
    {
        // Set before setup, so that the box is not toggled on a range that is already in place.
        octavesOnly->setChecked(octaves);
        controller.setup(from, to);
    }
    // Setting the value stands in for typing. A spin box signals only when the value differs, so a
    // test has to pass a new one.
    void typeFrom(double f) { fromSpin->setValue(f); }
    void typeTo(double f) { toSpin->setValue(f); }
};
} // namespace

TEST(FreqRangeWidgetController, OctaveRule)
{
    // The direction decides between doubling and halving. From 100..200, a new end of 300 gives a
    // start of 150, but an end of 50 lies below the start, so the range turns descending and the
    // start becomes 100.
    const struct
    {
        double from;
        double to;
        bool changeFrom;
        double value;
        double expectedFrom;
        double expectedTo;
        const char* fault;
    } cases[] = {
        {100, 200, true, 440, 440, 880, "new from doubles into to"},
        {100, 200, false, 300, 150, 300, "new to halves into from"},
        {100, 200, false, 50, 100, 50, "a to below from doubles into from"},
        {400, 200, true, 300, 300, 150, "a descending range stays descending"},
    };
    for (const auto& c : cases) {
        RangeForm form(c.from, c.to, true);
        QSignalSpy changes(&form.controller, &FreqRangeWidgetController::hasChanged);
        if (c.changeFrom)
            form.typeFrom(c.value);
        else
            form.typeTo(c.value);
        EXPECT_DOUBLE_EQ(form.controller.getFrom(), c.expectedFrom) << c.fault;
        EXPECT_DOUBLE_EQ(form.controller.getTo(), c.expectedTo) << c.fault;
        EXPECT_DOUBLE_EQ(form.toSpin->value(), c.expectedTo) << c.fault;
        // Two fields change but one signal is sent: adjusting the other end must not count as a
        // second edit.
        EXPECT_EQ(changes.count(), 1) << c.fault;
    }
}

TEST(FreqRangeWidgetController, CheckingOctavesOnlyAndSwapping)
{
    RangeForm form(300, 250, false);
    QSignalSpy changes(&form.controller, &FreqRangeWidgetController::hasChanged);
    form.octavesOnly->click();
    // The range 300..250 descends, so the end becomes half the start, 150, rather than 600.
    EXPECT_DOUBLE_EQ(form.controller.getTo(), 150);
    form.octavesOnly->click();
    EXPECT_EQ(changes.count(), 1) << "unchecking changes nothing";

    form.swap->click();
    EXPECT_DOUBLE_EQ(form.controller.getFrom(), 150);
    form.swap->click();
    EXPECT_DOUBLE_EQ(form.controller.getFrom(), 300);
    EXPECT_DOUBLE_EQ(form.controller.getTo(), 150);
    // One change comes from checking the box and two from the swaps.
    EXPECT_EQ(changes.count(), 3);
}

TEST(FreqRangeWidgetController, NoteCombosAndFields)
{
    RangeForm form(440, 0.5, false);
    const FrequencyConverter& converter = frequencyConverter();
    ASSERT_EQ(form.noteFrom->count(), static_cast<int>(converter.getNoteRows().size()));
    // Combo rows match the converter's rows one to one, so a row number from the converter can be
    // used directly as a combo index.
    EXPECT_EQ(form.noteFrom->currentIndex(), converter.noteRowDescending(440));

    // Stripes: note 120 alone, then whole octaves alternating with white.
    const std::vector<QColor> stripes = FreqRangeWidgetController::stripeColours();
    EXPECT_EQ(form.noteFrom->itemData(0, Qt::BackgroundRole).value<QColor>(), stripes[0]);
    EXPECT_EQ(form.noteFrom->itemData(1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));
    // Row 0 is a stripe of its own and rows 1 to 12 form a white octave, so row 13 opens the next
    // coloured one.
    EXPECT_EQ(form.noteFrom->itemData(13, Qt::BackgroundRole).value<QColor>(), stripes[2]);
    EXPECT_TRUE(form.noteFrom->itemData(0, Qt::FontRole).value<QFont>().bold());
    // No font is stored for an ordinary row, as opposed to a stored font that is not bold.
    EXPECT_FALSE(form.noteFrom->itemData(1, Qt::FontRole).isValid());
    EXPECT_FALSE(form.noteFrom->itemText(1).contains(QLatin1Char('#')));

    // A frequency without a row shows the first row.
    form.controller.setFrequencies(440, 0.5);
    // The converter answers with a negative row when no note fits, which the combo must not take
    // as its index.
    EXPECT_EQ(form.noteTo->currentIndex(), converter.noteRowDescending(0.5) < 0 ? 0 : converter.noteRowDescending(0.5));

    EXPECT_DOUBLE_EQ(form.fromSpin->minimum(), 0.1);
    EXPECT_DOUBLE_EQ(form.fromSpin->maximum(), 20000.0);
    EXPECT_EQ(form.fromSpin->decimals(), 1);
    EXPECT_EQ(form.fromSpin->suffix(), QStringLiteral(" Hz"));
    EXPECT_EQ(form.fromSpin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_TRUE(form.fromButton->isLogarithmic());
    // On a logarithmic scale from 1 to 20000 Hz, position 1 of 100 is 20000 to the power 0.01,
    // about 1.104, shown as 1.1 with one decimal. The field itself goes down to 0.1 Hz.
    EXPECT_DOUBLE_EQ(form.fromButton->valueOfPosition(1), 1.1) << "the popup starts at 1 Hz";
    EXPECT_DOUBLE_EQ(form.fromButton->valueOfPosition(100), 20000.0);

    // Choosing a note sets its frequency.
    QSignalSpy changes(&form.controller, &FreqRangeWidgetController::hasChanged);
    const int row = converter.noteRowDescending(220);
    form.noteFrom->setCurrentIndex(row);
    // The tolerance allows for rounding in the conversion from note to frequency.
    EXPECT_NEAR(form.controller.getFrom(), 220.0, 1e-9);
    EXPECT_EQ(changes.count(), 1);
}

// The scale range controller: note picks, typed and dragged ends, the
// host's refresh, and hosts that offer only some of the widgets.
#include "WidgetTestSupport.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/ScaleWidgetController.h"

#include <QComboBox>
#include <QSignalSpy>

#include <cmath>
#include <gtest/gtest.h>

namespace
{
// A window with both ends of a range, its converter and the controller under test. The member form
// is declared first because the initialisers below pass it on as parent; it then owns the combos,
// boxes and buttons. With all set to false, controller stays null until the test calls make with
// the widgets of its choice.
struct ScaleForm
{
    QWidget form;
    LinLogConverter axis;
    QComboBox* noteMin = new QComboBox(&form);
    QComboBox* noteMax = new QComboBox(&form);
    NumericEditSpinBox* minSpin = new NumericEditSpinBox(&form);
    NumericEditButton* minButton = new NumericEditButton(&form);
    NumericEditSpinBox* maxSpin = new NumericEditSpinBox(&form);
    NumericEditButton* maxButton = new NumericEditButton(&form);
    ScaleWidgetController* controller = nullptr;

    explicit ScaleForm(double lo = 100.0, double hi = 2000.0, bool all = true)
    {
        // The range is set before make runs, because init copies it into the widgets.
        axis.setRange(false, lo, hi);
        if (all)
            make(noteMin, noteMax, minSpin, minButton, maxSpin, maxButton);
    }
    // Any of the pointers may be null, for hosts that lack that widget. The converter is set
    // before init so that init has a range to show.
    void make(QComboBox* a, QComboBox* b, NumericEditSpinBox* c, NumericEditButton* d, NumericEditSpinBox* e,
              NumericEditButton* f)
    {
        controller = new ScaleWidgetController(&form, a, b, c, d, e, f);
        controller->setConverter(&axis);
        controller->init();
    }
    void type(NumericEditSpinBox* spin, double value)
    {
        // setValue alone does not emit editingFinished(), which Qt sends when Return is pressed or
        // the box loses focus. The helper emits it by hand to act as a user who has finished
        // typing.
        spin->setValue(value);
        emit spin->editingFinished();
    }
};

double rowHz(int row)
{
    return ScaleWidgetController::namedNoteFrequency(row);
}
} // namespace

TEST(ScaleWidgetController, InitShowsTheConverterInWholeHz)
{
    ScaleForm form(100.4, 1999.6);
    // Both ends go to the nearest whole number: 100.4 down to 100 and 1999.6 up to 2000.
    EXPECT_DOUBLE_EQ(form.minSpin->value(), 100.0);
    EXPECT_DOUBLE_EQ(form.maxSpin->value(), 2000.0);
    EXPECT_EQ(form.minSpin->suffix(), QStringLiteral(" Hz"));
    EXPECT_EQ(form.minSpin->decimals(), 0);
    EXPECT_EQ(form.maxSpin->buttonSymbols(), QAbstractSpinBox::NoButtons);
    EXPECT_DOUBLE_EQ(form.minSpin->minimum(), 1.0);
    EXPECT_DOUBLE_EQ(form.maxSpin->maximum(), 100000.0);
    EXPECT_TRUE(form.minButton->isLogarithmic());

    const FrequencyConverter& notes = frequencyConverter();
    // The loops below use a combo row as an index into this list, so a difference in length has to
    // end the test.
    ASSERT_EQ(form.noteMin->count(), static_cast<int>(notes.getNamedNoteRows().size()));
    EXPECT_EQ(form.noteMin->currentIndex(), form.axis.minNoteRow());
    EXPECT_EQ(form.noteMax->currentIndex(), form.axis.maxNoteRow());
    // Named notes run from the highest down; each C is bold and closes its block.
    for (int row = 0; row < form.noteMin->count(); ++row) {
        const int n = notes.getNamedNoteRows()[static_cast<size_t>(row)];
        EXPECT_EQ(form.noteMin->itemText(row), QString::fromStdString(notes.noteName(n)));
        // Note numbers divisible by 12 are the Cs. The other rows must carry no font data at all,
        // not just a font that is not bold.
        EXPECT_EQ(form.noteMin->itemData(row, Qt::FontRole).isValid(), n % 12 == 0) << row;
    }
    // Walks down from the highest note to the first C, which is the last row of the topmost colour
    // block. The loop relies on the list containing a C.
    const int firstC = [&] {
        int r = 0;
        while (notes.getNamedNoteRows()[static_cast<size_t>(r)] % 12 != 0)
            ++r;
        return r;
    }();
    EXPECT_EQ(form.noteMin->itemData(firstC, Qt::BackgroundRole), form.noteMin->itemData(0, Qt::BackgroundRole))
        << "a C belongs to the block above it";
    // The row after the first C opens the next block, which has a white background.
    EXPECT_EQ(form.noteMin->itemData(firstC + 1, Qt::BackgroundRole).value<QColor>(), QColor(Qt::white));

    // The box cuts 500000 to its maximum of 100000 before the controller gets to read it.
    form.type(form.maxSpin, 500000.0);
    EXPECT_DOUBLE_EQ(form.axis.getRequiredMax(), 100000.0) << "the boxes bound the range";
    EXPECT_EQ(form.noteMax->currentIndex(), 0) << "a frequency without a row shows the first";
}

TEST(ScaleWidgetController, NotePicks)
{
    const struct
    {
        // Rows run down in pitch, so the larger row number is the lower note. Picking 20 for the
        // minimum and 40 for the maximum is therefore turned round to 40 and 20.
        int minRow;
        int maxRow;
        int expectedMinRow;
        int expectedMaxRow;
        const char* what;
    } cases[] = {
        {40, 20, 40, 20, "ordered rows"},
        {20, 40, 40, 20, "the lower-pitched row gives the minimum"},
        {30, 30, 29, 30, "equal rows: the note and the next named note above"},
        {0, 0, 0, 1, "equal first rows: the second row's note to the first's"},
    };
    for (const auto& c : cases) {
        // A new form for each case gives every pick the same starting range, and its spy counts
        // the commits of that case alone.
        ScaleForm form;
        QSignalSpy commits(form.controller, &ScaleWidgetController::commitScaleChange);
        {
            // The maximum is put in place silently, so only the pick in the minimum combo reaches
            // the controller and a single commit is expected.
            const QSignalBlocker blocker(form.noteMax);
            form.noteMax->setCurrentIndex(c.maxRow);
        }
        form.noteMin->setCurrentIndex(c.minRow);
        // Sorting by frequency makes the order of the two expected rows irrelevant. For the equal
        // rows 30, the note of row 29 is the higher one and becomes the maximum; row 0 has nothing
        // above it, so row 1 supplies the minimum.
        const double lo = std::min(rowHz(c.expectedMinRow), rowHz(c.expectedMaxRow));
        const double hi = std::max(rowHz(c.expectedMinRow), rowHz(c.expectedMaxRow));
        // The converter receives the note frequencies rounded to whole Hz, the same numbers that
        // the boxes show.
        EXPECT_DOUBLE_EQ(form.axis.getRequiredMin(), double(std::lrint(lo))) << c.what;
        EXPECT_DOUBLE_EQ(form.axis.getRequiredMax(), double(std::lrint(hi))) << c.what;
        EXPECT_DOUBLE_EQ(form.minSpin->value(), double(std::lrint(lo))) << c.what;
        EXPECT_TRUE(form.axis.getAdjustPianoKeys()) << c.what;
        EXPECT_LE(form.axis.getMinValue(), form.axis.getRequiredMin() + 1e-9) << "widened to piano keys";
        EXPECT_EQ(commits.count(), 1) << c.what;
    }
}

TEST(ScaleWidgetController, TypedDraggedAndRefreshedEnds)
{
    ScaleForm form;
    QSignalSpy commits(form.controller, &ScaleWidgetController::commitScaleChange);
    form.noteMin->setCurrentIndex(40);
    ASSERT_TRUE(form.axis.getAdjustPianoKeys());
    ASSERT_EQ(commits.count(), 1);

    // Leaving a box without changing its whole-Hz value commits nothing and
    // keeps the note pick's piano-key widening.
    emit form.minSpin->editingFinished();
    emit form.maxSpin->editingFinished();
    EXPECT_EQ(commits.count(), 1);
    EXPECT_TRUE(form.axis.getAdjustPianoKeys());

    // 150 differs from the number shown, so this counts as a real edit. It replaces the picked
    // note and ends the piano-key widening that came with it.
    form.type(form.minSpin, 150.0);
    EXPECT_DOUBLE_EQ(form.axis.getRequiredMin(), 150.0);
    EXPECT_FALSE(form.axis.getAdjustPianoKeys());
    EXPECT_EQ(commits.count(), 2);
    // The converter's row can be negative when no named note fits, while the combo then shows row
    // 0.
    EXPECT_EQ(form.noteMin->currentIndex(), std::max(0, form.axis.minNoteRow()));

    // A slider drag reaches the box first, then the controller.
    emit form.maxButton->valueChanged(3000.0);
    EXPECT_DOUBLE_EQ(form.maxSpin->value(), 3000.0);
    EXPECT_DOUBLE_EQ(form.axis.getRequiredMax(), 3000.0);
    EXPECT_EQ(commits.count(), 3);

    // The host shows a range changed elsewhere (no engine: the converter's own).
    form.axis.setRange(true, 200.0, 800.0);
    // With both arguments false the call only brings the widgets up to date and commits nothing.
    // With both true, further down, it commits once.
    form.controller->onChangeScaleText(false, false);
    EXPECT_EQ(commits.count(), 3);
    EXPECT_FALSE(form.axis.getAdjustPianoKeys());
    EXPECT_DOUBLE_EQ(form.minSpin->value(), 200.0);
    EXPECT_DOUBLE_EQ(form.maxSpin->value(), 800.0);

    form.controller->onChangeScaleText(true, true);
    EXPECT_EQ(commits.count(), 4);

    {
        // With an engine the refresh reads the engine's axis, not the boxes.
        RecordingEngineLink link;
        LinLogConverter engineAxis;
        engineAxis.setRange(false, 300.0, 600.0);
        link.axis = &engineAxis;
        // The box now says 250 while the engine's axis says 300, so the check after the refresh
        // tells which of the two was read.
        form.type(form.minSpin, 250.0);
        form.controller->onChangeScaleText(false, false);
        EXPECT_DOUBLE_EQ(form.axis.getRequiredMin(), 300.0);
        EXPECT_DOUBLE_EQ(form.maxSpin->value(), 600.0);
    }
    form.axis.setRange(false, 200.0, 800.0);
    form.controller->onChangeScaleText(false, false);
    // Cleared only after the refresh, so that the count below covers nothing but the refilling of
    // the combo.
    commits.clear();

    // Refilling a combo with its signals blocked does not run a pick.
    {
        // Filling a combo changes its current index, and without the blocker that signal would
        // look like a pick by the user and replace the range.
        const QSignalBlocker blocker(form.noteMin);
        ScaleWidgetController::fillNoteCombo(form.noteMin, 10);
    }
    EXPECT_EQ(commits.count(), 0);
    EXPECT_DOUBLE_EQ(form.axis.getRequiredMin(), 200.0);
}

TEST(ScaleWidgetController, HostsWithSomeOfTheWidgets)
{
    {
        // Only the two spin boxes (no buttons, no combos).
        ScaleForm form(100, 2000, false);
        form.make(nullptr, nullptr, form.minSpin, nullptr, form.maxSpin, nullptr);
        QSignalSpy commits(form.controller, &ScaleWidgetController::commitScaleChange);
        form.type(form.maxSpin, 1500.0);
        EXPECT_DOUBLE_EQ(form.axis.getRequiredMax(), 1500.0);
        EXPECT_EQ(commits.count(), 1);
        // There is no expectation after this: the refresh merely has to cope with the absent
        // combos and buttons.
        form.controller->onChangeScaleText(false, false);
    }
    {
        // Only the minimum note combo: the pick pairs with the other end.
        ScaleForm form(100, 2000, false);
        form.make(form.noteMin, nullptr, nullptr, nullptr, nullptr, nullptr);
        QSignalSpy commits(form.controller, &ScaleWidgetController::commitScaleChange);
        // Twelve rows further down is a lower note than the maximum's, so the pick stays the lower
        // end and the two ends are not exchanged.
        const int row = form.axis.maxNoteRow() + 12;
        form.noteMin->setCurrentIndex(row);
        EXPECT_DOUBLE_EQ(form.axis.getRequiredMin(), double(std::lrint(rowHz(row))));
        EXPECT_EQ(commits.count(), 1);
    }
    {
        // Nothing at all, and no converter yet: every entry point is harmless.
        ScaleWidgetController bare(nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr);
        // The first two calls run without a converter, the later ones with a converter but still
        // without widgets. Returning without a crash is the whole check.
        bare.init();
        bare.onChangeScaleText(true, true);
        LinLogConverter axis;
        bare.setConverter(&axis);
        bare.init();
        bare.onChangeScaleText(false, false);
        bare.applyScale(true);
    }
}

/*
 * Carries an edit of a frequency range from whichever widget the user touched into the converter
 * and back out to the other widgets. Note picks, typed values and outside changes all end in
 * applyRange, which sets the converter first and then shows what the converter reports, so the
 * converter is the single source of the displayed range. User edits emit commitScaleChange last,
 * when converter and widgets already agree. The converter must be set before init, which fills the
 * widgets before it connects them.
 */
#include "widgets/ScaleWidgetController.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"
#include "settings/ColorTable.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/WidgetEngineLink.h"

#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>
#include <cmath>
#include <optional>

namespace
{
// The lower bound has to stay above zero, because the buttons run on a logarithmic scale.
constexpr double lowestHz = 1.0;
constexpr double highestHz = 100000.0;

// Rounds to the nearest whole Hz with ties going up: 440.5 gives 441, where lrint alone would by
// default choose the even 440. Comparisons and displayed values share this rounding, so they
// cannot disagree about a half.
long wholeHz(double f)
{
    return std::lrint(f + 1e-11);
}

void showValue(NumericEditSpinBox* spin, NumericEditButton* button, double f)
{
    if (spin)
        spin->setValue(static_cast<double>(wholeHz(f)));
    else if (button)
        button->setValue(static_cast<double>(wholeHz(f)));
}

// The engine's frequency axis, when an engine runs.
const LinLogConverter* engineFrequencyAxis()
{
    WidgetEngineLink* link = WidgetEngineLink::get();
    return link ? link->frequencyAxis() : nullptr;
}

// A row the combo does not hold becomes row 0, the highest note, so an unusable row from the
// converter does not clear the selection of a filled combo.
int clampRow(QComboBox* combo, int row)
{
    return row >= 0 && row < combo->count() ? row : 0;
}
} // namespace

ScaleWidgetController::ScaleWidgetController(QObject* parent, QComboBox* noteMin, QComboBox* noteMax,
                                             NumericEditSpinBox* scaleMin, NumericEditButton* minButton,
                                             NumericEditSpinBox* scaleMax, NumericEditButton* maxButton)
    : QObject(parent)
    , noteMinCombo(noteMin)
    , noteMaxCombo(noteMax)
    , scaleMinSpin(scaleMin)
    , scaleMinButton(minButton)
    , scaleMaxSpin(scaleMax)
    , scaleMaxButton(maxButton)
{
}

void ScaleWidgetController::setConverter(LinLogConverter* axis)
{
    // Stores the pointer only: the widgets keep their old values until the next fill or apply. The
    // connections made in init lead to this object and not to the converter, so a swap needs no
    // rewiring.
    converter = axis;
}

double ScaleWidgetController::namedNoteFrequency(int row)
{
    const FrequencyConverter& notes = frequencyConverter();
    const std::vector<int>& rows = notes.getNamedNoteRows();
    // The lookup takes two steps, from list row to semitone index and from there to frequency. The
    // check also catches -1, which a combo reports when nothing is selected.
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return 0.0;
    return notes.getSemitoneFrequencies()[static_cast<size_t>(rows[static_cast<size_t>(row)])];
}

void ScaleWidgetController::fillNoteCombo(QComboBox* combo, int row)
{
    if (!combo)
        return;
    // Clearing and refilling move the current index. On a combo that init has connected, each such
    // move would run onChangeScaleCombo and overwrite the range.
    const QSignalBlocker blocker(combo);
    const QColor high = ColorTable::getQColor(ColorTable::NoteComboHigh);
    const QColor low = ColorTable::getQColor(ColorTable::NoteComboLow);
    auto ramp = [](int start, int end, double t) { return int(start + (end - start) * t + 0.5); };
    QColor palette[11];
    for (int i = 0; i <= 10; ++i) {
        // Even blocks fade from the high colour towards the low one and odd blocks are white.
        // Dividing by 11 stops the fade short of the low colour: a channel going from 200 to 90
        // has 180 at i = 2 and 100 at i = 10.
        const double t = i / 11.0;
        palette[i] = i % 2 ? QColor(Qt::white)
                           : QColor(ramp(high.red(), low.red(), t), ramp(high.green(), low.green(), t),
                                    ramp(high.blue(), low.blue(), t));
    }
    QFont bold = combo->font();
    bold.setWeight(75);

    combo->clear();
    const FrequencyConverter& notes = frequencyConverter();
    int octave = 0;
    for (int n : notes.getNamedNoteRows()) {
        combo->addItem(QString::fromStdString(notes.noteName(n)));
        const int index = combo->count() - 1;
        // Taken before octave is raised, so a C row, the lowest of its octave, still gets the
        // colour of the rows above it and the next row starts a new block. Blocks beyond the
        // eleventh share the last colour.
        const int block = std::min(octave, 10);
        if (n % 12 == 0) {
            combo->setItemData(index, bold, Qt::FontRole);
            ++octave;
        }
        combo->setItemData(index, palette[block], Qt::BackgroundRole);
    }
    if (row >= 0)
        combo->setCurrentIndex(row);
}

void ScaleWidgetController::init()
{
    if (!converter)
        return;
    // Runs ahead of the connects below, so setting the first values and rows cannot reach the
    // slots and commit a change nobody made.
    initScaleMinMax();
    for (NumericEditSpinBox* spin : {scaleMinSpin, scaleMaxSpin}) {
        if (!spin)
            continue;
        spin->setSuffix(tr(" Hz"));
        spin->setButtonSymbols(QAbstractSpinBox::NoButtons);
        spin->setDecimals(0);
    }
    if (noteMaxCombo)
        connect(noteMaxCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &ScaleWidgetController::OnCbnSelchangeNoteMax);
    if (noteMinCombo)
        connect(noteMinCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
                &ScaleWidgetController::OnCbnSelchangeNoteMin);
    // The spin box and button of a pair follow each other through their own
    // link (NumericEditSpinBox::setup, made in initScaleMinMax), which is
    // connected before the slots below, so a slot reads the box's new value.
    if (scaleMinSpin)
        connect(scaleMinSpin, &QAbstractSpinBox::editingFinished, this, &ScaleWidgetController::OnEnKillfocusScaleMin);
    if (scaleMaxSpin)
        connect(scaleMaxSpin, &QAbstractSpinBox::editingFinished, this, &ScaleWidgetController::OnEnKillfocusScaleMax);
    if (scaleMinButton)
        connect(scaleMinButton, &NumericEditButton::valueChanged, this, &ScaleWidgetController::OnEnKillfocusScaleMin);
    if (scaleMaxButton)
        connect(scaleMaxButton, &NumericEditButton::valueChanged, this, &ScaleWidgetController::OnEnKillfocusScaleMax);
}

void ScaleWidgetController::initScaleMinMax()
{
    if (!converter)
        return;
    auto setUp = [](NumericEditSpinBox* spin, NumericEditButton* button, double f) {
        const double value = static_cast<double>(wholeHz(f));
        if (spin && button) {
            NumericEditSpinBox::setup(spin, button, NumericEditUnitHertz, 0, true, lowestHz, highestHz, value, 1.0);
        } else if (spin) {
            // The range comes first because a spin box clamps a new value to the range it has at
            // that moment.
            spin->setRange(lowestHz, highestHz);
            spin->setValue(value);
        } else if (button) {
            button->setLogarithmic(true);
            button->setRange(lowestHz, highestHz);
            button->setValue(value);
        }
    };
    setUp(scaleMinSpin, scaleMinButton, converter->getRequiredMin());
    setUp(scaleMaxSpin, scaleMaxButton, converter->getRequiredMax());
    fillNoteCombo(noteMinCombo, converter->minNoteRow());
    fillNoteCombo(noteMaxCombo, converter->maxNoteRow());
}

void ScaleWidgetController::customUIChanged()
{
    if (!converter)
        return;
    // Only the names change here: the fill blocks the combos' signals, so the range stays as it is
    // and nothing is committed.
    fillNoteCombo(noteMinCombo, converter->minNoteRow());
    fillNoteCombo(noteMaxCombo, converter->maxNoteRow());
}

void ScaleWidgetController::OnCbnSelchangeNoteMin()
{
    onChangeScaleCombo();
}

void ScaleWidgetController::OnCbnSelchangeNoteMax()
{
    onChangeScaleCombo();
}

void ScaleWidgetController::onChangeScaleCombo()
{
    if (!converter)
        return;
    // A lone combo pairs its note with the other end's current row.
    const int other = noteMinCombo ? converter->maxNoteRow() : converter->minNoteRow();
    const int a = noteMinCombo ? noteMinCombo->currentIndex() : other;
    const int b = noteMaxCombo ? noteMaxCombo->currentIndex() : other;
    // Rows run from the highest note down: the larger row is the lower note.
    int minRow = std::max(a, b);
    // Crossed picks are sorted, not refused: rows 5 and 20 give minRow 20 and maxRow 5, whichever
    // combo holds which.
    int maxRow = std::min(a, b);
    if (minRow == maxRow) {
        if (minRow > 0) {
            minRow = maxRow - 1;
        } else {
            minRow = 0;
            maxRow = 1;
        }
    }
    const double minHz = static_cast<double>(wholeHz(namedNoteFrequency(minRow)));
    const double maxHz = static_cast<double>(wholeHz(namedNoteFrequency(maxRow)));
    // Not blocked: the buttons follow their spin boxes.
    if (scaleMinSpin)
        scaleMinSpin->setValue(minHz);
    if (scaleMaxSpin)
        scaleMaxSpin->setValue(maxHz);
    // applyScale reads the range back from the spin boxes and would take an absent end from the
    // converter, losing the note just picked. With a box missing, both frequencies are therefore
    // handed over directly.
    if (scaleMinSpin && scaleMaxSpin)
        applyScale(true, true);
    else
        applyRange(true, minHz, maxHz);
    emit commitScaleChange();
}

void ScaleWidgetController::commitTypedValue()
{
    // No alignment to piano keys, so typed limits are passed on as entered.
    applyScale(false, true);
    emit commitScaleChange();
}

void ScaleWidgetController::OnEnKillfocusScaleMin()
{
    if (!converter || !scaleMinSpin)
        return;
    // Compared in whole Hz because the box shows no decimals: a converter minimum of 261.63 is
    // shown as 262, and merely leaving the box must not replace the exact value with 262.
    if (wholeHz(scaleMinSpin->value()) == wholeHz(converter->getRequiredMin()))
        return;
    commitTypedValue();
}

void ScaleWidgetController::OnEnKillfocusScaleMax()
{
    if (!converter || !scaleMaxSpin)
        return;
    if (wholeHz(scaleMaxSpin->value()) == wholeHz(converter->getRequiredMax()))
        return;
    commitTypedValue();
}

void ScaleWidgetController::onChangeScaleText(bool commit, bool useSliderValue)
{
    applyScale(false, useSliderValue);
    if (commit)
        emit commitScaleChange();
}

void ScaleWidgetController::applyScale(bool alignPianoKeyBoundaries, bool useSliderValue)
{
    if (!converter)
        return;
    // The converter's own range is the fallback for an absent spin box, and for both ends when the
    // engine has no axis to read.
    double minHz = converter->getRequiredMin();
    double maxHz = converter->getRequiredMax();
    if (useSliderValue) {
        if (scaleMinSpin)
            minHz = scaleMinSpin->value();
        if (scaleMaxSpin)
            maxHz = scaleMaxSpin->value();
    } else if (const LinLogConverter* axis = engineFrequencyAxis()) {
        minHz = axis->getRequiredMin();
        maxHz = axis->getRequiredMax();
    }
    applyRange(alignPianoKeyBoundaries, minHz, maxHz);
}

void ScaleWidgetController::applyRange(bool alignPianoKeyBoundaries, double minHz, double maxHz)
{
    // The pointer is not checked here, so callers must do it. The range is read back below instead
    // of reusing the arguments, since alignment can move its ends.
    converter->setRange(alignPianoKeyBoundaries, minHz, maxHz);

    // Declared outside the if blocks so that each blocker lasts to the end of the function; an
    // absent widget leaves its optional empty. Unblocked, a combo's new row would start
    // onChangeScaleCombo again from inside this update.
    std::optional<QSignalBlocker> blockMinSpin;
    std::optional<QSignalBlocker> blockMaxSpin;
    std::optional<QSignalBlocker> blockMinCombo;
    std::optional<QSignalBlocker> blockMaxCombo;
    if (scaleMinSpin) {
        blockMinSpin.emplace(scaleMinSpin);
        scaleMinSpin->setValue(converter->getRequiredMin());
    }
    if (scaleMaxSpin) {
        blockMaxSpin.emplace(scaleMaxSpin);
        scaleMaxSpin->setValue(converter->getRequiredMax());
    }
    // A lone button is set unblocked: its valueChanged reaches OnEnKillfocusScaleMin, which
    // returns at once when there is no spin box.
    if (!scaleMinSpin)
        showValue(nullptr, scaleMinButton, converter->getRequiredMin());
    if (!scaleMaxSpin)
        showValue(nullptr, scaleMaxButton, converter->getRequiredMax());
    if (noteMinCombo) {
        blockMinCombo.emplace(noteMinCombo);
        noteMinCombo->setCurrentIndex(clampRow(noteMinCombo, converter->minNoteRow()));
    }
    if (noteMaxCombo) {
        blockMaxCombo.emplace(noteMaxCombo);
        noteMaxCombo->setCurrentIndex(clampRow(noteMaxCombo, converter->maxNoteRow()));
    }
    // Released in reverse order of taking (destruction order of the locals).
}

/*
 * Holds the range in from and to, and treats the controls as views of these two values. A user's
 * change enters through a handler, passes takeFrom or takeTo, which may move the other end by the
 * octave rule, and ends in finish, which rewrites the controls and then emits hasChanged.
 * setFrequencies uses the same display path without the signal. setup has to come first, because
 * it fills the combos and makes the connections.
 */
#include "widgets/FreqRangeWidgetController.h"

#include "analysis/FrequencyConverter.h"
#include "settings/ColorTable.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QSignalBlocker>

#include <algorithm>

FreqRangeWidgetController::FreqRangeWidgetController(QObject* parent, QComboBox* noteFrom, QComboBox* noteTo,
                                                     NumericEditSpinBox* fromSpinBox, NumericEditButton* fromButton,
                                                     NumericEditSpinBox* toSpinBox, NumericEditButton* toButton,
                                                     QAbstractButton* octavesOnly, QAbstractButton* swap)
    : QObject(parent)
    , noteFromCombo(noteFrom)
    , noteToCombo(noteTo)
    , fromField(fromSpinBox)
    , fromFieldButton(fromButton)
    , toField(toSpinBox)
    , toFieldButton(toButton)
    , octavesOnlyButton(octavesOnly)
    , swapButton(swap)
{
}

// Even entries blend from the first colour to the second at i / 11, and odd ones stay white. Entry
// 4 lies 4/11 of the way, and entry 10 stops at 10/11, just short of the second colour.
std::vector<QColor> FreqRangeWidgetController::stripeColours()
{
    const QColor low = ColorTable::getQColor(ColorTable::NoteComboHigh); // at 0
    const QColor high = ColorTable::getQColor(ColorTable::NoteComboLow); // at 1
    auto at = [&](double t) {
        return QColor::fromRgbF(low.redF() + (high.redF() - low.redF()) * t,
                                low.greenF() + (high.greenF() - low.greenF()) * t,
                                low.blueF() + (high.blueF() - low.blueF()) * t);
    };
    std::vector<QColor> colours(11, QColor(Qt::white));
    for (int i = 0; i <= 10; i += 2)
        colours[i] = at(i / 11.0);
    return colours;
}

void FreqRangeWidgetController::fillNoteCombo(QComboBox* combo, int row)
{
    // Clearing and refilling change the current index, which would otherwise reach the handlers as
    // a user's choice. The former blocking state is restored at the end, so a caller's own block
    // survives.
    const bool wasBlocked = combo->blockSignals(true);
    const std::vector<QColor> colours = stripeColours();
    QFont boldFont = combo->font();
    boldFont.setWeight(75);

    combo->clear();
    const FrequencyConverter& converter = frequencyConverter();
    int cCount = 0;
    for (int note : converter.getNoteRows()) {
        QString name = QString::fromStdString(converter.noteName(note));
        name.replace(QLatin1Char('#'), QChar(0x266F));
        name.replace(QLatin1Char('b'), QChar(0x266D));
        combo->addItem(name);
        const int index = combo->count() - 1;
        // The stripe is read before a C raises the count, so a C still has the colour of the rows
        // before it. Rows up to the first C use stripe 0, those up to the second use stripe 1;
        // after the tenth C the stripe stays at 10.
        const int stripe = std::min(10, cCount);
        if (note % 12 == 0) {
            combo->setItemData(index, boldFont, Qt::FontRole);
            ++cCount;
        }
        combo->setItemData(index, colours[static_cast<size_t>(stripe)], Qt::BackgroundRole);
    }
    if (row >= 0)
        combo->setCurrentIndex(row);
    combo->blockSignals(wasBlocked);
}

void FreqRangeWidgetController::customUIChanged()
{
    // Not before setup: the combos are still empty then.
    if (!noteFromCombo || !noteToCombo || noteFromCombo->count() == 0)
        return;
    const FrequencyConverter& converter = frequencyConverter();
    fillNoteCombo(noteFromCombo, converter.noteRowDescending(from));
    fillNoteCombo(noteToCombo, converter.noteRowDescending(to));
}

// The connections are made after the controls have their first values, so filling them triggers no
// handler. A second call would connect the handlers twice.
void FreqRangeWidgetController::setup(double fromHz, double toHz)
{
    from = fromHz;
    to = toHz;
    const FrequencyConverter& converter = frequencyConverter();
    fillNoteCombo(noteFromCombo, converter.noteRowDescending(from));
    fillNoteCombo(noteToCombo, converter.noteRowDescending(to));
    NumericEditSpinBox::setup(fromField, fromFieldButton, NumericEditUnitHertz, 1, true, 0.1, 20000.0, from, 1.0);
    NumericEditSpinBox::setup(toField, toFieldButton, NumericEditUnitHertz, 1, true, 0.1, 20000.0, to, 1.0);
    fromField->setButtonSymbols(QAbstractSpinBox::NoButtons);
    toField->setButtonSymbols(QAbstractSpinBox::NoButtons);

    connect(noteFromCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FreqRangeWidgetController::OnCbnSelchangeNoteMin);
    connect(noteToCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &FreqRangeWidgetController::OnCbnSelchangeNoteMax);
    connect(fromField, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &FreqRangeWidgetController::OnEnKillfocusScaleMin);
    connect(toField, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &FreqRangeWidgetController::OnEnKillfocusScaleMax);
    if (octavesOnlyButton)
        connect(octavesOnlyButton, &QAbstractButton::clicked, this, &FreqRangeWidgetController::onClickOctavesOnly);
    if (swapButton)
        connect(swapButton, &QAbstractButton::clicked, this, &FreqRangeWidgetController::onClickSwapFromAndTo);
}

void FreqRangeWidgetController::setFrequencies(double fromHz, double toHz)
{
    from = fromHz;
    to = toHz;
    {
        // The fields round to their decimals, but the block keeps the rounded value from coming
        // back: 261.63 may show as 261.6 while from stays 261.63.
        const QSignalBlocker blockFrom(fromField);
        const QSignalBlocker blockTo(toField);
        fromField->setValue(from);
        toField->setValue(to);
    }
    const FrequencyConverter& converter = frequencyConverter();
    const QSignalBlocker blockFrom(noteFromCombo);
    const QSignalBlocker blockTo(noteToCombo);
    // A negative row selects the first entry here, whereas fillNoteCombo leaves the selection
    // alone.
    noteFromCombo->setCurrentIndex(std::max(0, converter.noteRowDescending(from)));
    noteToCombo->setCurrentIndex(std::max(0, converter.noteRowDescending(to)));
}

bool FreqRangeWidgetController::octavesOnly() const
{
    return octavesOnlyButton && octavesOnlyButton->isChecked();
}

// The direction is judged from the old ends, so from must be assigned last. With 200 to 400, a new
// start of 300 gives 300 to 600; with 400 to 200 it gives 300 to 150.
void FreqRangeWidgetController::takeFrom(double f)
{
    if (octavesOnly())
        to = from <= to ? 2.0 * f : f / 2.0;
    from = f;
}

// Here the new end is compared with the present start, so the direction can turn. With 200 to 400,
// an end of 300 gives 150 to 300, but an end of 100 gives 200 to 100.
void FreqRangeWidgetController::takeTo(double f)
{
    if (octavesOnly())
        from = f >= from ? f / 2.0 : 2.0 * f;
    to = f;
}

// The controls are updated before the signal, so a receiver finds them in step with from and to.
void FreqRangeWidgetController::finish()
{
    setFrequencies(from, to);
    emit hasChanged();
}

void FreqRangeWidgetController::setFrequency(bool isFrom, double f)
{
    if (isFrom)
        takeFrom(f);
    else
        takeTo(f);
    finish();
}

// Goes from the combo row to a note number, and from there to its frequency. A row outside the
// list, such as -1 for no selection, gives 0.0, which the callers take as "no note".
double FreqRangeWidgetController::noteFrequencyOfRow(int row)
{
    const FrequencyConverter& converter = frequencyConverter();
    const std::vector<int>& rows = converter.getNoteRows();
    if (row < 0 || row >= static_cast<int>(rows.size()))
        return 0.0;
    return converter.getSemitoneFrequencies()[static_cast<size_t>(rows[static_cast<size_t>(row)])];
}

void FreqRangeWidgetController::OnCbnSelchangeNoteMin()
{
    const double f = noteFrequencyOfRow(noteFromCombo->currentIndex());
    if (f <= 0.0)
        return;
    takeFrom(f);
    finish();
}

void FreqRangeWidgetController::OnCbnSelchangeNoteMax()
{
    const double f = noteFrequencyOfRow(noteToCombo->currentIndex());
    if (f <= 0.0)
        return;
    takeTo(f);
    finish();
}

// It is connected to valueChanged, so it runs with each new value, not on loss of focus.
void FreqRangeWidgetController::OnEnKillfocusScaleMin()
{
    takeFrom(fromField->value());
    finish();
}

void FreqRangeWidgetController::OnEnKillfocusScaleMax()
{
    takeTo(toField->value());
    finish();
}

// The button has already toggled when this runs. Switching it off leaves the range alone;
// switching it on keeps from and moves to: 100 to 350 becomes 100 to 200.
void FreqRangeWidgetController::onClickOctavesOnly()
{
    if (!octavesOnly())
        return;
    to = from <= to ? 2.0 * from : from / 2.0;
    finish();
}

// An octave remains an octave when its ends are exchanged, so the octave rule is not applied.
void FreqRangeWidgetController::onClickSwapFromAndTo()
{
    std::swap(from, to);
    finish();
}

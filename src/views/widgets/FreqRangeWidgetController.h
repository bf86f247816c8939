#pragma once
// Keeps the six controls of a frequency range (two note combo boxes, two
// Hz fields with their popup buttons) consistent, optionally holds the range
// at exactly one octave ("octaves only"), swaps the ends on request, and
// announces every change the user makes with hasChanged; the owner then
// reads from and to.
//
// GUI thread only. The controls are not owned and must outlive the
// controller (the owning dialog holds both). The octaves-only and swap
// buttons may be absent. The controller's own updates of the controls run
// with their signals blocked, so they never re-enter its handlers.
#include "engine/CustomUIListener.h"

#include <QColor>
#include <QObject>
#include <vector>

class QAbstractButton;
class QComboBox;
class NumericEditButton;
class NumericEditSpinBox;

class FreqRangeWidgetController : public QObject, public CustomUIListener
{
    Q_OBJECT
public:
    FreqRangeWidgetController(QObject* parent, QComboBox* noteFrom, QComboBox* noteTo, NumericEditSpinBox* fromSpinBox,
                              NumericEditButton* fromButton, NumericEditSpinBox* toSpinBox,
                              NumericEditButton* toButton, QAbstractButton* octavesOnly, QAbstractButton* swap);

    // Called once: fills the combos, sets up both fields (0.1 … 20000 Hz,
    // one decimal, logarithmic popup) and connects the controls.
    void setup(double from, double to);
    // Shows a range without announcing it.
    void setFrequencies(double from, double to);
    // One end changed from outside, with the octave rule; announces it.
    void setFrequency(bool isFrom, double f);

    // The note names follow a new notation (Helmholtz or scientific) at once.
    void customUIChanged() override;

    double getFrom() const { return from; }
    double getTo() const { return to; }

    // Fills a combo with the note list (C notes bold, alternating octave
    // stripes) and selects row r when r >= 0.
    static void fillNoteCombo(QComboBox* combo, int row);
    // The eleven stripe colours of the note combos.
    static std::vector<QColor> stripeColours();

signals:
    void hasChanged();

public slots:
    void OnCbnSelchangeNoteMin();
    void OnCbnSelchangeNoteMax();
    void OnEnKillfocusScaleMin();
    void OnEnKillfocusScaleMax();
    void onClickOctavesOnly();
    void onClickSwapFromAndTo();

private:
    bool octavesOnly() const;
    void takeFrom(double f);
    void takeTo(double f);
    void finish();
    static double noteFrequencyOfRow(int row);

    double from = 0.0;
    double to = 0.0;
    QComboBox* noteFromCombo;
    QComboBox* noteToCombo;
    NumericEditSpinBox* fromField;
    NumericEditButton* fromFieldButton;
    NumericEditSpinBox* toField;
    NumericEditButton* toFieldButton;
    QAbstractButton* octavesOnlyButton;
    QAbstractButton* swapButton;
};

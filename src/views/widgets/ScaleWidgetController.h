#pragma once
// Keeps the widgets that edit one displayed frequency range (two note combos
// over the named notes, two whole-Hz spin boxes with their slider buttons) in
// step with each other and with a frequency-axis converter, and announces
// every user edit with commitScaleChange(); the host decides what a commit
// means (the scale page marks itself modified, the toolbar commits the
// engine's scale to every session).
//
// Any of the six widgets may be null (a toolbar shows only the items its
// layout holds): an absent widget is skipped and the present ones behave as
// with all six; an absent spin box end is taken from the converter. Nothing
// runs before setConverter. Leaving a spin box without changing its whole-Hz
// value commits nothing, so the piano-key widening of a note pick stays.
//
// GUI thread only. Owns nothing: the widgets and the converter must outlive
// the controller (it is a QObject child of its host).
#include "engine/CustomUIListener.h"

#include <QObject>

class LinLogConverter;
class NumericEditButton;
class NumericEditSpinBox;
class QComboBox;

class ScaleWidgetController : public QObject, public CustomUIListener
{
    Q_OBJECT
public:
    ScaleWidgetController(QObject* parent, QComboBox* noteMin, QComboBox* noteMax, NumericEditSpinBox* scaleMin,
                          NumericEditButton* scaleMinButton, NumericEditSpinBox* scaleMax,
                          NumericEditButton* scaleMaxButton);

    // May be called again (the scale page does after a mode switch).
    void setConverter(LinLogConverter* converter);
    LinLogConverter* getConverter() const { return converter; }
    // Fills and wires the widgets; call once, after setConverter.
    void init();

    // The note names follow a new notation (Helmholtz or scientific) at once.
    void customUIChanged() override;

    // Refills a note combo with the named notes (highest first, C rows bold,
    // octave blocks striped) and selects the row when it is 0 or more.
    static void fillNoteCombo(QComboBox* combo, int row);
    // The semitone frequency of a row of the named-note list; 0 outside it.
    static double namedNoteFrequency(int row);

signals:
    void commitScaleChange();

public slots:
    // (false, false) shows a range changed elsewhere (read from the engine's
    // frequency axis) without a commit; (true, true) re-applies the spin
    // boxes and commits.
    void onChangeScaleText(bool commit = true, bool useSliderValue = true);
    virtual void applyScale(bool alignPianoKeyBoundaries, bool useSliderValue = true);

protected slots:
    void initScaleMinMax();
    void OnCbnSelchangeNoteMin();
    void OnCbnSelchangeNoteMax();
    void onChangeScaleCombo();
    void OnEnKillfocusScaleMin();
    void OnEnKillfocusScaleMax();

private:
    void commitTypedValue();
    // Sets the converter's range and shows it in every present widget with
    // their signals blocked.
    void applyRange(bool alignPianoKeyBoundaries, double minHz, double maxHz);

    QComboBox* noteMinCombo;
    QComboBox* noteMaxCombo;
    NumericEditSpinBox* scaleMinSpin;
    NumericEditButton* scaleMinButton;
    NumericEditSpinBox* scaleMaxSpin;
    NumericEditButton* scaleMaxButton;
    LinLogConverter* converter = nullptr;
};

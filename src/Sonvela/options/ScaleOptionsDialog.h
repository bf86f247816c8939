#pragma once
// The "Frequency Scale" page: the displayed frequency range and its scale
// mode, the concert pitch, the notation and accidental of note names, the
// note-frequency lines and the colouring of the pitch line by frequency.
//
// The range is edited on a working copy of the engine's frequency axis by a
// ScaleWidgetController and written back (the engine keeps its pixel size)
// by an apply that carries an edit. The concert pitch and the notation act
// program-wide at once; the pitch is kept as the field's two-decimal double
// and written only after an edit of its field. The two label boxes act at
// once through the main window's commands 140 and 141; without an open file
// (no view to take the command) they set the flag of the engine's default
// slider data themselves, so box and setting agree.
// GUI thread only; registered as a CustomUIListener for its lifetime.
#include "engine/CustomUIListener.h"
#include "options/OptionsPage.h"

#include "analysis/FrequencyConverter.h"
#include "analysis/LinLogConverter.h"

#include <memory>

class ColorSchemeCombo;
class ColorSchemeComboModel;
class FontStyleComboBox;
class FughettaLabel;
class NumericEditButton;
class NumericEditSpinBox;
class OptionsSheetServices;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class ScaleWidgetController;
class SliderData;

class ScaleOptionsDialog : public OptionsPage, public CustomUIListener
{
    Q_OBJECT
public:
    ScaleOptionsDialog(QWidget* parent, OptionsSheetServices& services);
    ~ScaleOptionsDialog() override;

    void OnOK() override;
    void customUIChanged() override;

    const LinLogConverter& workingCopy() const { return axis; }
    ScaleWidgetController* controller() const { return scaleController; }

    FontStyleComboBox* m_minNoteCombo = nullptr;
    FontStyleComboBox* m_maxNoteCombo = nullptr;
    NumericEditSpinBox* m_editSpinScaleMin = nullptr;
    NumericEditButton* m_editSpinScaleMinBtn = nullptr;
    NumericEditSpinBox* m_editSpinScaleMax = nullptr;
    NumericEditButton* m_editSpinScaleMaxBtn = nullptr;
    QRadioButton* m_scaleLinearButton = nullptr;
    QRadioButton* m_scaleLogButton = nullptr;
    QCheckBox* m_displayNote = nullptr;
    QCheckBox* m_displayFrequency = nullptr;
    QRadioButton* m_sharpButton = nullptr;
    FughettaLabel* m_sharpLabel = nullptr;
    QRadioButton* m_flatButton = nullptr;
    FughettaLabel* m_flatLabel = nullptr;
    NumericEditSpinBox* m_editSpinConcertPitch = nullptr;
    NumericEditButton* m_editSpinConcertPitchBtn = nullptr;
    QComboBox* m_pitchNotationList = nullptr;
    QCheckBox* m_drawTemperedButton = nullptr;
    QCheckBox* m_colorPitchByFrequency = nullptr;
    ColorSchemeCombo* m_pitchFrequencyColormap = nullptr;
    QCheckBox* m_colorPianoLabels = nullptr;
    QCheckBox* m_colorStaffViewNotes = nullptr;
    QCheckBox* m_colorSliderLabels = nullptr;
    QLabel* m_octaveStartLabel = nullptr;
    QComboBox* m_octaveStartCombo = nullptr;

public slots:
    bool OnInitDialog();
    void OnChangeScaleMode();
    void OnConcertPitchChanged();
    void OnCbnSelchangePitchNotation();
    void OnBnClicked();
    void OnBnClickedAccidentalSharp();
    void OnBnClickedAccidentalFlat();
    void OnBnClickedDisplayNoteName();
    void OnBnClickedDisplayFrequency();

protected slots:
    void commitScaleChange();

private:
    void buildForm();
    // Triggers the main window's command, or without a file sets the default
    // slider data's flag to the box's state.
    void showLabelPart(const char* commandName, bool SliderData::*flag, bool on);

    OptionsSheetServices& services;
    LinLogConverter axis;
    std::unique_ptr<ColorSchemeComboModel> colorMaps;
    ScaleWidgetController* scaleController = nullptr;
    bool concertPitchEdited = false;
    // The note naming the other windows were last told of.
    int announcedNotation = frequencyConverter().getNotation();
    bool announcedSharps = frequencyConverter().getUseSharpAccidental();
};

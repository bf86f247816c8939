#pragma once
// The "Rovarezi Sliders" page: how the overtone sliders of the current slider
// data (the active session's, or the engine's default set without a file) are
// shown, moved and played, plus the slider options of the global record
// (transparency, snapping, stereo playback, single-slider practice).
//
// An apply switches between fixed and time-bound sliders before it sets the
// number, so a number edited together with the switch to fixed sliders takes
// effect at once (the number is ignored while sliders are time-bound). The
// slider settings are saved with the file: an apply that carries an edit
// marks the active session changed and asks for update level 4.
// GUI thread only.
#include "options/OptionsPage.h"

class NumericEditButton;
class NumericEditSpinBox;
class QCheckBox;
class QRadioButton;

class SliderOptionsDialog : public OptionsPage
{
    Q_OBJECT
public:
    explicit SliderOptionsDialog(QWidget* parent);

    void OnOK() override;

    QCheckBox* m_showSliders = nullptr;
    QCheckBox* m_slidersSpatial = nullptr;
    NumericEditSpinBox* m_editSpinNumSliders = nullptr;
    NumericEditButton* m_editSpinNumSlidersBtn = nullptr;
    QCheckBox* m_hideMiddleLabels = nullptr;
    QCheckBox* m_transparentSliders = nullptr;
    NumericEditSpinBox* m_editSpinSliderTransparency = nullptr;
    NumericEditButton* m_editSpinSliderTransparencyBtn = nullptr;
    QCheckBox* m_onlyUndertoneOctaves = nullptr;
    QRadioButton* m_snapModeNone = nullptr;
    QRadioButton* m_snapModeTempered = nullptr;
    QRadioButton* m_snapModePeak = nullptr;
    QCheckBox* m_highlightNoteBoundaries = nullptr;
    QCheckBox* m_playbackPlaySliders = nullptr;
    QCheckBox* m_playTopLabels = nullptr;
    QCheckBox* m_playBottomLabels = nullptr;
    QCheckBox* m_playStereo = nullptr;
    QCheckBox* m_remoteControlSingleSlider = nullptr;

public slots:
    bool OnInitDialog();
    void OnBnClicked();
    void OnEditSpinChange();
    void OnBnClickedSlidersSpatial();

private:
    void buildForm();
};

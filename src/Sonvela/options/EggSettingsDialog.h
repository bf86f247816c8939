#pragma once
// The EGG display settings (EGG history traces, the short-term audio and EGG
// signals, the contact-quotient method and criterion level, the wavegram
// colour maps). Built by the analyzer view page and removed from its tabs at
// once: the EGG views are not offered, so it lives hidden. It tracks its own
// changes from construction on and edits the live options record.
// GUI thread only.
#include "options/OptionsPage.h"

#include <memory>

class ColorSchemeCombo;
class ColorSchemeComboModel;
class NumericEditWidget;
class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QRadioButton;

class EggSettingsDialog : public OptionsPage
{
    Q_OBJECT
public:
    explicit EggSettingsDialog(QWidget* parent = nullptr);
    ~EggSettingsDialog() override;

    void OnOK() override;

    QCheckBox* m_CQHistoryButton = nullptr;
    QCheckBox* m_eggHistoryCQ = nullptr;
    QCheckBox* m_eggHistoryDEGGMinMax = nullptr;
    QCheckBox* m_eggHistoryWavegram = nullptr;
    QCheckBox* m_eggHistoryDEGGWavegram = nullptr;
    QCheckBox* m_shortTermAudioEggButton = nullptr;
    QCheckBox* m_shortTermAudio = nullptr;
    QCheckBox* m_shortTermAudioDerivative = nullptr;
    QCheckBox* m_shortTermEGG = nullptr;
    QCheckBox* m_shortTermDEGG = nullptr;
    QButtonGroup* m_CQMethod_buttonGroup = nullptr;
    QRadioButton* m_cqMethod_criterionLevel = nullptr;
    QRadioButton* m_cqMethod_dEGG_minMax = nullptr;
    QRadioButton* m_cqMethod_dEGGmax_clMin = nullptr;
    NumericEditWidget* m_criterionLevelWidget = nullptr;
    ColorSchemeCombo* m_eggWavegramColormap = nullptr;
    ColorSchemeCombo* m_dEggWavegramColormap = nullptr;
    QGroupBox* m_displayPolarityGroup = nullptr;
    QCheckBox* m_invertAudioDisplayPolarity = nullptr;
    QCheckBox* m_invertEGGDisplayPolarity = nullptr;

public slots:
    void OnBnClicked();

private:
    void buildForm();

    std::unique_ptr<ColorSchemeComboModel> eggColorMaps;
    std::unique_ptr<ColorSchemeComboModel> dEggColorMaps;
};

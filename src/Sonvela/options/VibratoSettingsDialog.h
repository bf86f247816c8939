#pragma once
// The vibrato view's settings (rate and extent curves and ranges, mean pitch
// and cycle overlays, mean interval, peak threshold, their colours). Built by
// the analyzer view page and removed from its tabs at once: the vibrato view
// is not offered, so the page lives hidden, its change tracking stays off and
// it never applies by itself. It edits the live options record.
// GUI thread only; a CustomUIListener for its lifetime.
#include "engine/CustomUIListener.h"
#include "options/OptionsPage.h"

class ColorPanelButton2;
class NumericEditWidget;
class QCheckBox;
class QFrame;
class QPushButton;

class VibratoSettingsDialog : public OptionsPage, public CustomUIListener
{
    Q_OBJECT
public:
    explicit VibratoSettingsDialog(QWidget* parent = nullptr);

    void OnOK() override;
    void customUIChanged() override;
    virtual bool OnInitDialog();
    void updateControls();
    void updateVibratoViewControls();
    void OnBnClickedDisplayVibratoView();
    void OnBnClickedShowRate();
    void OnBnClickedShowExtent();
    void OnBnClickedDefaultSettings();

    QFrame* m_vibratoViewFrame = nullptr;
    QCheckBox* m_displayVibratoView = nullptr;
    QCheckBox* m_showRate = nullptr;
    NumericEditWidget* m_rateFrom = nullptr;
    NumericEditWidget* m_rateTo = nullptr;
    ColorPanelButton2* m_vibratoRateColor = nullptr;
    QCheckBox* m_showExtent = nullptr;
    NumericEditWidget* m_extentFrom = nullptr;
    NumericEditWidget* m_extentTo = nullptr;
    ColorPanelButton2* m_vibratoExtentColor = nullptr;
    QCheckBox* m_showMeanPitch = nullptr;
    ColorPanelButton2* m_meanPitchColor = nullptr;
    QCheckBox* m_showVibratoCycles = nullptr;
    ColorPanelButton2* m_cyclesColor = nullptr;
    QCheckBox* m_extrapolateHalfCycles = nullptr;
    NumericEditWidget* m_meanInterval = nullptr;
    NumericEditWidget* m_peakThreshold = nullptr;
    QPushButton* m_defaultSettingsButton = nullptr;

private:
    void buildForm();
};

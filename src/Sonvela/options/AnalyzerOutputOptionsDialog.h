#pragma once
// The "Acoustic" tab of the analyzer view page: what the analysis window of
// every file shows. The view switches (long-term and short-term view, their
// contents, piano and staff, frequency-axis orientation) change the options
// record at once and ask for update level 3; the record's own operations keep
// the display consistent, so a click may change other boxes too. The spectrum
// style, normalisation and text boxes follow the page's apply cycle (update
// level 4). The long-term "Pitch" box switches the pitch on the spectrogram
// only; the stored mean-pitch switch is left as it is (its box is hidden).
// The five swatches hand a picked colour to the fonts-and-colours page once
// setSchemeEditor linked them. GUI thread only; a CustomUIListener for its
// lifetime (customisations reload the switches).
#include "engine/CustomUIListener.h"
#include "options/OptionsPage.h"

#include "widgets/IconStrip.h"

#include <array>

class ColorPanelButton2;
class ColorPanelChangeListener;
class QCheckBox;
class QGroupBox;
class QRadioButton;
class QToolButton;

class AnalyzerOutputOptionsDialog : public OptionsPage, public CustomUIListener
{
    Q_OBJECT
public:
    explicit AnalyzerOutputOptionsDialog(QWidget* parent = nullptr);
    ~AnalyzerOutputOptionsDialog() override;

    void OnOK() override;
    void customUIChanged() override;
    // Links the five swatches to the fonts-and-colours page.
    void setSchemeEditor(ColorPanelChangeListener* editor);

    virtual bool OnInitDialog();
    virtual void updateControls();

    QCheckBox* m_longTermViewButton = nullptr;
    QCheckBox* m_analyzerSpectrogramButton = nullptr;
    QCheckBox* m_displayPitchOnSpectrogramButton = nullptr;
    QCheckBox* m_displayMeanPitchOnSpectrogram = nullptr;
    QCheckBox* m_pianoOnSpectrogram = nullptr;
    QCheckBox* m_staffViewOnSpectrogram = nullptr;
    QRadioButton* m_verticalSpectrogramFrequency = nullptr;
    QRadioButton* m_horizontalSpectrogramFrequency = nullptr;
    QCheckBox* m_secondarySpectrumButton = nullptr;
    QCheckBox* m_analyzerSpectrumButton = nullptr;
    QCheckBox* m_displayAverageSpectrumButton = nullptr;
    QCheckBox* m_displayPitchOnSpectrumButton = nullptr;
    QCheckBox* m_pianoOnSpectrum = nullptr;
    QCheckBox* m_staffViewOnSpectrum = nullptr;
    QRadioButton* m_verticalSpectrumFrequency = nullptr;
    QRadioButton* m_horizontalSpectrumFrequency = nullptr;
    QGroupBox* spectrumTypeGroup = nullptr;
    QToolButton* m_spectrum_outline_only = nullptr;
    QToolButton* m_spectrum_monochrome_fill = nullptr;
    QToolButton* m_spectrum_outline_monochrome_fill = nullptr;
    QToolButton* m_spectrum_fill_only = nullptr;
    QToolButton* m_spectrum_outline_fill = nullptr;
    QCheckBox* m_normalizeSpectrumButton = nullptr;
    QGroupBox* m_pitchAndCursorTextGroup = nullptr;
    QCheckBox* m_trackPitchOn2ndSpectrumButton = nullptr;
    QCheckBox* m_trackFreqOn2ndSpectrum = nullptr;
    QCheckBox* m_trackIntensityOn2ndSpectrum = nullptr;
    QCheckBox* m_trackPitchNoteDisplay = nullptr;
    ColorPanelButton2* m_spectrumLineColor = nullptr;
    ColorPanelButton2* m_ltasColor = nullptr;
    ColorPanelButton2* m_pitchOnSpectrogramColor = nullptr;
    ColorPanelButton2* m_pitchOnSpectrumColor = nullptr;
    ColorPanelButton2* m_meanPitchColor = nullptr;

    const std::array<QToolButton*, 5>& styleButtons() const { return spectrumTypeButtons; }

public slots:
    void OnBnClickedLongtermView();
    void OnBnClickedAnalyzerSpectrogram();
    void OnBnClickedPitchOnSpectrogram();
    void OnBnClickedPianoOnSpectrogram();
    void OnBnClickedStaffViewOnSpectrogram();
    void OnBnClickedShorttermView();
    void OnBnClickedAnalyzerSpectrum();
    void OnBnClickedAverageSpectrum();
    void OnBnClickedPitchOnSpectrum();
    void OnBnClickedPianoOnSpectrum();
    void OnBnClickedStaffViewOnSpectrum();
    void OnBnClickedSpectrogramOrientation();
    void OnBnClickedSpectrumOrientation();
    void OnBnClicked();
    void OnSpectrumTypeChanged();
    void OnBnClickedNormalizeSpectrum();

private:
    void buildForm();
    void updateSpectrumTypeButtons();
    void updateViewIcons();
    // Updates the boxes from the record and asks for update level 3.
    void switched();

    IconStrip mainframeStrip;
    std::array<int, 5> spectrumTypeValues{{0, 1, 2, 3, 4}};
    std::array<QToolButton*, 5> spectrumTypeButtons{};
};

#pragma once
// The "Analyzer Settings" page: transform sizes of the spectrogram and the
// spectrum, update rates, window function, averaging duration and the pitch
// detector's rate, lowest frequency, clarity, intensity and harmonic
// preference, all in the options record's AnalyzerData. Beside each choice it
// shows what it means at the sample rate in use (the active non-empty file's,
// else the input's): the frequency step of every size and the time step of
// both update rates. It is a device page, so a rate change on the recording
// page moves those figures.
//
// The page edits a working copy; its apply (only when modified) stops all
// audio and the active view's update threads, writes the copy into the
// record through the clamping setters, rebuilds every file's analyzers,
// commits the frequency scale and restores the engine's state. A stored size
// that is no listed power of two shows, and is written, as the nearest
// listed size. GUI thread only.
#include "analysis/Tartini.h"
#include "options/DeviceOptionsDialog.h"
#include "options/OptionsPage.h"
#include "settings/AnalyzerData.h"

#include <vector>

class FontStyleComboBox;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Options
{
class VarnikGraphOptions;
}

class AnalyzerInputOptionsDialog : public OptionsPage, public DeviceOptionsDialogListener
{
    Q_OBJECT
public:
    explicit AnalyzerInputOptionsDialog(DeviceOptionsDialogParent* parent);

    void onDeviceOptionsChanged() override;
    void onPreliminaryChangeDeviceNumber() override {}
    void OnOK() override;

    const std::vector<int>& transformSizes() const { return sizes; }
    // The sample rate the figures are computed for.
    int sampleRateInUse() const;
    // The position of the listed size nearest to points.
    int sizeIndexOf(int points) const;
    // The figure beside an update rate: the time and samples of the block
    // the analysis takes for it at the sample rate; when that block does not
    // give the requested rate, the rate it gives as well.
    static QString resolutionText(double requestedUpdatesPerSecond, int sampleRate, int samples);

private slots:
    void OnCbnSelchangeWindowfunction();
    void OnCbnSelchangeFrequencyresolution();
    void OnSpinBoxChanged();
    void OnCbnSelchangeFrequencyresolutionHd();
    void OnBnClickedUseMaxFreqResolution();
    void onChangeLowestFrequency();
    void onChangeValueSetModified();
    void onClickResetToDefaults();

private:
    void buildForm();
    void retranslateUi();
    void OnInitDialog();
    void loadControls();
    void updateDerivedControls();
    void fillResolutionCombo(QComboBox* combo, QLabel* pointsLabel, int index, int greyLimit);
    void updateTimeResolutionText();
    void updatePitchResolutionText();

    DeviceOptionsDialogParent* deviceParent;
    Options::VarnikGraphOptions* options;
    Options::AnalyzerData settings;
    DeviceOptionsManager* deviceOptions;
    int fileSampleRate = 0;
    tartini::Tartini pitchDetector;
    bool initialised = false;
    bool refreshing = false;
    std::vector<int> sizes;
    int spectrogramSizeIndex = 0;
    int spectrumSizeIndex = 0;

    // The form.
    QLabel* headingLabel = nullptr;
    QLabel* samplingRateCaption = nullptr;
    QLabel* m_samplingRate = nullptr;
    QLabel* samplingRateUnit = nullptr;
    QLabel* frequencyResolutionCaption = nullptr;
    FontStyleComboBox* m_frequencyResolution = nullptr;
    QLabel* m_pointsPerTransform = nullptr;
    QLabel* frequencyResolutionHDCaption = nullptr;
    FontStyleComboBox* m_frequencyResolutionHD = nullptr;
    QLabel* m_pointsPerTransformHDCtrl = nullptr;
    QComboBox* m_spacerCombo1 = nullptr;
    QLabel* updatesCaption = nullptr;
    NumericEditWidget* m_updatesPerSecondCtrl = nullptr;
    QLabel* m_samplesPerBufferCtrl = nullptr;
    QCheckBox* m_useMaxFreqResolution = nullptr;
    QLabel* m_avgSpectrumLeftLabel = nullptr;
    NumericEditWidget* m_avgSpectrumPitchDuration = nullptr;
    QGroupBox* groupBox = nullptr;
    QLabel* m_pitchLabel = nullptr;
    NumericEditWidget* m_pitchUpdatesPerSecondCtrl = nullptr;
    QLabel* m_pitchSamplesPerBufferCtrl = nullptr;
    QLabel* lowestFrequencyCaption = nullptr;
    NumericEditWidget* m_lowestFrequency = nullptr;
    QLabel* minimumClarityCaption = nullptr;
    NumericEditWidget* m_minimumClarity = nullptr;
    QLabel* minimumIntensityCaption = nullptr;
    NumericEditWidget* m_minimumIntensity = nullptr;
    QCheckBox* m_preferHarmonicFundamental = nullptr;
    QLabel* m_wf_type = nullptr;
    QComboBox* m_windowFunction = nullptr;
    QPushButton* m_defaultSettingsButton = nullptr;
    QVBoxLayout* verticalLayout_2 = nullptr;
    QVBoxLayout* verticalLayout_5 = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QGridLayout* gridLayout = nullptr;
    QGridLayout* gridLayout_2 = nullptr;
};

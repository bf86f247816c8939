#pragma once
// The "Modulation" page of the tone-generator dialog: a tree of the 23
// places where a modifier can act (pitch, volume, and the frequency and
// amplitude of the sine waves on them), a check box per modifier, and the
// editor of the selected row: irregularity (noise), sine wave, gradient, or
// the volume normalisation. Every edit goes into the parameter set at once
// (modifiers are created in the set on their first edit) and is announced
// with hasChanged. Rows the set lacks show the global set's values or the
// static defaults. Stored values keep their units (cents, percent); the
// volume sine wave's amplitude is shown in dB and converted. GUI thread only.
#include "generator/ModifierParam.h"

#include <QWidget>

#include <array>
#include <vector>

class ClickableLabel;
class NumericEditButton;
class NumericEditSpinBox;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QLabel;
class QRadioButton;
class QStackedWidget;
class QToolButton;
class QTreeWidget;
class QTreeWidgetItem;

namespace Options
{
class GradientParam;
class ToneGeneratorOptions;
}

namespace Ui
{
// The page's widgets by object name; texts in the context
// "ToneGeneratorModulation".
class ToneGeneratorModulation
{
public:
    QLabel* m_modifiersLabel = nullptr;
    ClickableLabel* m_uncheckAll = nullptr;
    QTreeWidget* m_noiseTarget = nullptr;
    QLabel* m_breadCrumbLabel = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* m_noisePage = nullptr;
    QWidget* m_sinePage = nullptr;
    QWidget* m_gradientPage = nullptr;
    QWidget* m_normalizationPage = nullptr;
    QWidget* m_summaryPage = nullptr;
    // noise
    NumericEditSpinBox* m_editSpinNoiseFrequency = nullptr;
    NumericEditButton* m_editSpinNoiseFrequencyBtn = nullptr;
    NumericEditSpinBox* m_editSpinNoiseAmplitude = nullptr;
    NumericEditButton* m_editSpinNoiseAmplitudeBtn = nullptr;
    NumericEditSpinBox* m_editSpinNumHarmonics = nullptr;
    NumericEditButton* m_editSpinNumHarmonicsBtn = nullptr;
    NumericEditSpinBox* m_editSpinLacunarity = nullptr;
    NumericEditButton* m_editSpinLacunarityBtn = nullptr;
    NumericEditSpinBox* m_editSpinAmplitudeDBDelta = nullptr;
    NumericEditButton* m_editSpinAmplitudeDBDeltaBtn = nullptr;
    // sine wave
    NumericEditSpinBox* m_editSpinSineFrequency = nullptr;
    NumericEditButton* m_editSpinSineFrequencyBtn = nullptr;
    NumericEditSpinBox* m_editSpinSineAmplitude = nullptr;
    NumericEditButton* m_editSpinSineAmplitudeBtn = nullptr;
    // gradient
    QComboBox* m_gradientTypeCombo = nullptr;
    QCheckBox* m_returnToStart = nullptr;
    QRadioButton* m_linButton = nullptr;
    QRadioButton* m_logButton = nullptr;
    QLabel* m_fromLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    NumericEditSpinBox* m_editSpinScaleMin = nullptr;
    NumericEditButton* m_editSpinScaleMinBtn = nullptr;
    NumericEditSpinBox* m_editSpinScaleMax = nullptr;
    NumericEditButton* m_editSpinScaleMaxBtn = nullptr;
    QLabel* m_stepSizeLabel = nullptr;
    NumericEditSpinBox* m_editSpinStepSize = nullptr;
    NumericEditButton* m_editSpinStepSizeBtn = nullptr;
    QToolButton* m_swapFromToButton = nullptr;
    QLabel* m_effectiveRangeLabel = nullptr;
    // normalisation
    QRadioButton* m_normalizeBeforeFilterButton = nullptr;
    QRadioButton* m_normalizeAfterFilterButton = nullptr;
    NumericEditWidget* m_targetMagnitude = nullptr;
    QCheckBox* m_compressDynamicRange = nullptr;
    NumericEditWidget* m_normalizationInterval = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
} // namespace Ui

class ToneGeneratorDialog2 : public QWidget, public Ui::ToneGeneratorModulation, public Options::ModifierParam::Client
{
    Q_OBJECT

public:
    // Modifier classes, the order of m_pageIndices.
    enum PageClass
    {
        NoisePage = 0,
        SinePage = 1,
        GradientPage = 2,
        NormalizationPage = 3,
        EmptyPage = 4
    };

    ToneGeneratorDialog2(QWidget* parent, Options::ToneGeneratorOptions* options);
    ~ToneGeneratorDialog2() override;

    void loadData();
    void storeData();

    void showNoiseParam(int targetKey) override;
    void showSineWaveParam(int targetKey) override;
    void showGradientParam(int targetKey) override;

    QTreeWidgetItem* rowItem(int row) const { return m_rowItems[static_cast<std::size_t>(row)].item; }
    // The explanation line of a row, translated.
    static QString explanation(int row);
    // Volume sine amplitudes: stored cents of amplitude against shown dB.
    static double centsToDecibel(double cents);
    static double decibelToCents(double decibel);

signals:
    void hasChanged();

public slots:
    void onCurrentModifierTargetChanged(QTreeWidgetItem* current, QTreeWidgetItem* previous);
    void onModifierItemChanged(QTreeWidgetItem* item, int column);
    void onClickedUncheckAll();
    void onChangeNumOvertones();
    void onChangeCurrentNoiseValues();
    void onChangeCurrentSineWaveValues();
    void onChangeCurrentGradientValues();
    void onChangeGradientType(int index);
    void onChangeGradientFromTo();
    void onChangeGradientLinLog();
    void onChangeCompression();

private:
    struct RowItem
    {
        QTreeWidgetItem* item = nullptr;
        int pageIndex = 0;
        bool checkable = false;
    };

    void buildTree();
    void showGradientOnControls(const Options::GradientParam& gradient);
    void writeEffectiveRange();
    void setNoiseRangeMode(bool cents);
    Options::ModifierParam* selectedParam();

    Options::ToneGeneratorOptions* m_options;
    std::array<int, 5> m_pageIndices{};
    std::vector<RowItem> m_rowItems;
    bool m_fromToInDecibel = false;
    int m_sineTarget = 0;
};

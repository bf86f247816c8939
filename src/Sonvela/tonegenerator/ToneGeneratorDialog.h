#pragma once
// The "Fundamental && Overtones" page of the tone-generator dialog: the
// waveform and breath noise, how the fundamental moves between its start and
// end frequency, and how many overtones sound with which spacing and
// amplitudes. It edits the frame's parameter set (not owned), announces every
// user edit with hasChanged (hasChangedFundamentalFrequency for the range),
// and the frame stores it with storeData. Programmatic updates run with the
// touched widgets' signals blocked.
//
// The page is also a tone source: the start note shows as the selected tone
// of group 0, and a single tone chosen elsewhere in group 0 becomes the
// start. Tone notices from another thread (MIDI input) are handed to the GUI
// thread. GUI thread otherwise.
#include "engine/MidiInputSource.h"

#include <QWidget>

class FontStyleComboBox;
class FreqRangeWidgetController;
class NumericEditButton;
class NumericEditSpinBox;
class NumericEditWidget;
class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QSpacerItem;
class QStackedWidget;
class QToolButton;
class QVBoxLayout;
class ToneDispatcher;

namespace Options
{
class ToneGeneratorOptions;
}

namespace Ui
{
// The page's widgets by object name; texts in the context
// "ToneGeneratorDialog".
class ToneGeneratorDialog
{
public:
    QVBoxLayout* verticalLayout = nullptr;
    QGridLayout* gridLayout_7 = nullptr;
    QLabel* m_waveformLabel = nullptr;
    QComboBox* m_waveformTypeCombo = nullptr;
    QLabel* m_whiteNoiseLabel = nullptr;
    NumericEditWidget* m_editSpinBreathiness = nullptr;
    QSpacerItem* m_waveformSpacer = nullptr;
    QGroupBox* m_scaleRange_groupBox = nullptr;
    QGridLayout* gridLayout_3 = nullptr;
    QLabel* label_6 = nullptr;
    QComboBox* m_fundamentalTypeCombo = nullptr;
    QLabel* m_smoothnessLabel = nullptr;
    NumericEditSpinBox* m_editSpinScaleTransition = nullptr;
    NumericEditButton* m_editSpinScaleTransitionBtn = nullptr;
    QCheckBox* m_returnToStart = nullptr;
    QLabel* m_fromLabel = nullptr;
    QLabel* m_toLabel = nullptr;
    QLabel* label_7 = nullptr;
    FontStyleComboBox* m_minNoteCombo = nullptr;
    FontStyleComboBox* m_maxNoteCombo = nullptr;
    QLabel* label_8 = nullptr;
    NumericEditSpinBox* m_editSpinScaleMin = nullptr;
    NumericEditButton* m_editSpinScaleMinBtn = nullptr;
    NumericEditSpinBox* m_editSpinScaleMax = nullptr;
    NumericEditButton* m_editSpinScaleMaxBtn = nullptr;
    QToolButton* m_swapFromToButton = nullptr;
    QCheckBox* m_octavesOnly = nullptr;
    QStackedWidget* m_stackedWidget = nullptr;
    QWidget* page = nullptr;
    QWidget* page_2 = nullptr;
    QGroupBox* m_groupBox_Overtones = nullptr;
    QGridLayout* gridLayout_6 = nullptr;
    QLabel* label = nullptr;
    FontStyleComboBox* m_overtoneNumberCombo = nullptr;
    NumericEditWidget* m_editSpinNumHarmonics = nullptr;
    QLabel* label_2 = nullptr;
    FontStyleComboBox* m_overtoneSpacingCombo = nullptr;
    NumericEditWidget* m_editSpinLacunarity = nullptr;
    QLabel* label_10 = nullptr;
    FontStyleComboBox* m_overtoneAmplitudeCombo = nullptr;
    NumericEditWidget* m_editSpinAmplitudeDBDelta = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
} // namespace Ui

class ToneGeneratorDialog : public QWidget, public Ui::ToneGeneratorDialog, public MidiInputSource
{
    Q_OBJECT

public:
    ToneGeneratorDialog(QWidget* parent, Options::ToneGeneratorOptions* options, ToneDispatcher& tones);
    ~ToneGeneratorDialog() override;

    void loadData();
    void storeData();

    void tonesChanged(ToneSelectionOwner* owner, int group) override;

    FreqRangeWidgetController* rangeController() const { return m_range; }

signals:
    void hasChanged();
    void hasChangedFundamentalFrequency();

public slots:
    void onChangeWaveformType();
    void onChangeFundamentalType();
    void onChangeOvertoneNumberType();
    void onChangeOvertoneSpacingType();
    void onChangeOvertoneAmplitudeType();
    void validateOvertoneNumber();
    void onChangeFundamentalRange();
    void notifyChange();

protected:
    void hideEvent(QHideEvent* event) override;

private:
    void applyAmplitudeRule();
    void takeSingleTone();

    Options::ToneGeneratorOptions* m_options;
    ToneDispatcher& m_tones;
    FreqRangeWidgetController* m_range = nullptr;
    bool m_updatingSelection = false;
};

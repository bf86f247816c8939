/*
 * Builds and runs the form in which the user sets up a generated tone: waveform, pitch movement
 * and overtones. loadData() copies the options into the widgets and storeData() copies them back,
 * while hasChanged and hasChangedFundamentalFrequency tell listeners about edits in between.
 * Changing a type combo runs a handler that shows, hides or reloads the fields depending on it.
 * The start note is also mirrored to and from group 0 of the tone dispatcher, with
 * m_updatingSelection keeping the two directions from triggering each other. The constructor
 * applies just part of the options, so the stored pitch type and overtone rows appear once
 * loadData() has run.
 */
#include "tonegenerator/ToneGeneratorDialog.h"

#include "tonegenerator/NamedWidget.h"

#include "analysis/FrequencyConverter.h"
#include "engine/ToneDispatcher.h"
#include "generator/ToneGeneratorOptions.h"
#include "widgets/FontStyleComboBox.h"
#include "widgets/FreqRangeWidgetController.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"
#include "widgets/WidgetTreeOperations.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QSpacerItem>
#include <QStackedWidget>
#include <QThread>
#include <QToolButton>
#include <QVBoxLayout>

namespace
{
// Fundamental types in display order (item data = the stored value).
struct FundamentalChoice
{
    int value;
    const char* text;
};
// Since the value travels as item data, rows can be reordered without changing what a stored
// setting means: value 4 sits in row 2. The values themselves must stay, because
// onChangeFundamentalType() tests 0, 6, 7 and 9. The texts are just marked for translation here
// and pass through tr() when the constructor fills the combo.
const FundamentalChoice fundamentalChoices[] = {
    {0, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Constant Pitch")},
    {1, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Single Step")},
    {4, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Major triad")},
    {2, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Major scale")},
    {5, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Minor triad")},
    {3, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Minor scale")},
    {8, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Fifth + Fourth")},
    {9, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Intervals")},
    {6, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Sweep (linear)")},
    {7, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Sweep (log)")},
    {10, QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Semitone steps")},
};
// Here the row number itself is the stored waveformType, and onChangeWaveformType() treats row 1
// as white noise, so the order is fixed.
const char* const waveformChoices[] = {QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Sine Wave"),
                                       QT_TRANSLATE_NOOP("ToneGeneratorDialog", "White Noise")};
// Row numbers are stored as overtoneNumberType and tested in onChangeOvertoneNumberType(),
// validateOvertoneNumber() and storeData(). Inserting or moving an entry means changing those
// tests and the meaning of saved options.
const char* const numberChoices[] = {QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Specify amount:"),
                                     QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Up to maximum"),
                                     QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Up to frequency:")};
// The row is the stored overtoneSpacingType. Rows 2 and 3 need a factor from the user, rows 0 and
// 1 do not.
const char* const spacingChoices[] = {QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Harmonic Series"),
                                      QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Octaves"),
                                      QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Multiply by:"),
                                      QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Fundamental factor:")};
// The row is the stored overtoneAmplitudeType. Rows 0 and 1 read the same dB field, and row 2
// needs no number.
const char* const amplitudeChoices[] = {QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Tilt (dB/Octave):"),
                                        QT_TRANSLATE_NOOP("ToneGeneratorDialog", "dB/Overtone:"),
                                        QT_TRANSLATE_NOOP("ToneGeneratorDialog", "Half intensity/Octave")};

// The label starts without text, which retranslateUi() supplies. The parent widget owns it.
QLabel* addLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    return label;
}
} // namespace

namespace Ui
{
// Creates the widgets first and places them in grids afterwards, then sets the tab order and
// finally the texts. Widgets get their parent on creation, which also settles who deletes them.
// Values, ranges and combo entries are not set here but in the constructor.
void ToneGeneratorDialog::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("ToneGeneratorDialog"));
    auto* outer = new QHBoxLayout(form);
    verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    outer->addLayout(verticalLayout);

    gridLayout_7 = named(new QGridLayout, "gridLayout_7");
    gridLayout_7->setSpacing(6);
    m_waveformLabel = addLabel(form, "m_waveformLabel");
    m_waveformTypeCombo = named(new QComboBox(form), "m_waveformTypeCombo");
    m_whiteNoiseLabel = addLabel(form, "m_whiteNoiseLabel");
    m_editSpinBreathiness = named(new NumericEditWidget(form), "m_editSpinBreathiness");
    gridLayout_7->addWidget(m_waveformLabel, 0, 0);
    gridLayout_7->addWidget(m_waveformTypeCombo, 0, 1);
    gridLayout_7->addWidget(m_whiteNoiseLabel, 1, 0);
    gridLayout_7->addWidget(m_editSpinBreathiness, 1, 1);
    verticalLayout->addLayout(gridLayout_7);
    // Kept as a member because onChangeWaveformType() changes its size policy later. Adding it to
    // the layout hands over ownership.
    m_waveformSpacer = new QSpacerItem(20, 10, QSizePolicy::Minimum, QSizePolicy::Fixed);
    verticalLayout->addItem(m_waveformSpacer);

    m_scaleRange_groupBox = named(new QGroupBox(form), "m_scaleRange_groupBox");
    gridLayout_3 = named(new QGridLayout(m_scaleRange_groupBox), "gridLayout_3");
    gridLayout_3->setSpacing(0);
    // The pitch widgets are children of the group box, so hiding the box for white noise hides
    // them together without touching their own visibility settings.
    QWidget* g = m_scaleRange_groupBox;
    label_6 = addLabel(g, "label_6");
    m_fundamentalTypeCombo = named(new QComboBox(g), "m_fundamentalTypeCombo");
    m_smoothnessLabel = addLabel(g, "m_smoothnessLabel");
    m_editSpinScaleTransition = named(new NumericEditSpinBox(g), "m_editSpinScaleTransition");
    m_editSpinScaleTransitionBtn = named(new NumericEditButton(g), "m_editSpinScaleTransitionBtn");
    m_returnToStart = named(new QCheckBox(g), "m_returnToStart");
    m_fromLabel = addLabel(g, "m_fromLabel");
    m_toLabel = addLabel(g, "m_toLabel");
    label_7 = addLabel(g, "label_7");
    m_minNoteCombo = named(new FontStyleComboBox(g), "m_minNoteCombo");
    m_maxNoteCombo = named(new FontStyleComboBox(g), "m_maxNoteCombo");
    label_8 = addLabel(g, "label_8");
    m_editSpinScaleMin = named(new NumericEditSpinBox(g), "m_editSpinScaleMin");
    m_editSpinScaleMinBtn = named(new NumericEditButton(g), "m_editSpinScaleMinBtn");
    m_editSpinScaleMax = named(new NumericEditSpinBox(g), "m_editSpinScaleMax");
    m_editSpinScaleMaxBtn = named(new NumericEditButton(g), "m_editSpinScaleMaxBtn");
    m_swapFromToButton = named(new QToolButton(g), "m_swapFromToButton");
    m_swapFromToButton->setIcon(QIcon(QStringLiteral(":/res/swap@2x.png")));
    m_octavesOnly = named(new QCheckBox(g), "m_octavesOnly");
    gridLayout_3->addWidget(label_6, 0, 0);
    gridLayout_3->addWidget(m_fundamentalTypeCombo, 0, 1, 1, 4);
    gridLayout_3->addWidget(m_smoothnessLabel, 1, 0);
    gridLayout_3->addWidget(m_editSpinScaleTransition, 1, 1);
    gridLayout_3->addWidget(m_editSpinScaleTransitionBtn, 1, 2);
    gridLayout_3->addWidget(m_returnToStart, 1, 3, 1, 2);
    gridLayout_3->addWidget(m_fromLabel, 2, 1);
    gridLayout_3->addWidget(m_toLabel, 2, 3);
    gridLayout_3->addWidget(label_7, 3, 0);
    gridLayout_3->addWidget(m_minNoteCombo, 3, 1, 1, 2);
    gridLayout_3->addWidget(m_maxNoteCombo, 3, 3, 1, 2);
    gridLayout_3->addWidget(label_8, 4, 0);
    gridLayout_3->addWidget(m_editSpinScaleMin, 4, 1);
    gridLayout_3->addWidget(m_editSpinScaleMinBtn, 4, 2);
    gridLayout_3->addWidget(m_editSpinScaleMax, 4, 3);
    gridLayout_3->addWidget(m_editSpinScaleMaxBtn, 4, 4);
    gridLayout_3->addWidget(m_swapFromToButton, 5, 1);
    gridLayout_3->addWidget(m_octavesOnly, 5, 3, 1, 2);
    verticalLayout->addWidget(m_scaleRange_groupBox);
    // Takes up spare height below the pitch box, so the box stays at the top of the column.
    verticalLayout->addStretch();

    // The order in which the pages are added below gives their index: 0 holds the overtones, 1 is
    // empty. onChangeWaveformType() switches by these numbers.
    m_stackedWidget = named(new QStackedWidget(form), "m_stackedWidget");
    // Made without a parent. The stacked widget adopts the page in addWidget() further down and
    // owns it from then on.
    page = named(new QWidget, "page");
    auto* pageLayout = new QVBoxLayout(page);
    m_groupBox_Overtones = named(new QGroupBox(page), "m_groupBox_Overtones");
    gridLayout_6 = named(new QGridLayout(m_groupBox_Overtones), "gridLayout_6");
    gridLayout_6->setHorizontalSpacing(6);
    gridLayout_6->setVerticalSpacing(20);
    QWidget* o = m_groupBox_Overtones;
    label = addLabel(o, "label");
    m_overtoneNumberCombo = named(new FontStyleComboBox(o), "m_overtoneNumberCombo");
    m_overtoneNumberCombo->setMinimumWidth(200);
    m_editSpinNumHarmonics = named(new NumericEditWidget(o), "m_editSpinNumHarmonics");
    label_2 = addLabel(o, "label_2");
    m_overtoneSpacingCombo = named(new FontStyleComboBox(o), "m_overtoneSpacingCombo");
    m_editSpinLacunarity = named(new NumericEditWidget(o), "m_editSpinLacunarity");
    label_10 = addLabel(o, "label_10");
    m_overtoneAmplitudeCombo = named(new FontStyleComboBox(o), "m_overtoneAmplitudeCombo");
    m_editSpinAmplitudeDBDelta = named(new NumericEditWidget(o), "m_editSpinAmplitudeDBDelta");
    gridLayout_6->addWidget(label, 0, 0);
    gridLayout_6->addWidget(m_overtoneNumberCombo, 0, 1);
    gridLayout_6->addWidget(m_editSpinNumHarmonics, 0, 2);
    gridLayout_6->addWidget(label_2, 1, 0);
    gridLayout_6->addWidget(m_overtoneSpacingCombo, 1, 1);
    gridLayout_6->addWidget(m_editSpinLacunarity, 1, 2);
    gridLayout_6->addWidget(label_10, 2, 0);
    gridLayout_6->addWidget(m_overtoneAmplitudeCombo, 2, 1);
    gridLayout_6->addWidget(m_editSpinAmplitudeDBDelta, 2, 2);
    pageLayout->addWidget(m_groupBox_Overtones);
    pageLayout->addStretch();
    page_2 = named(new QWidget, "page_2");
    m_stackedWidget->addWidget(page);
    m_stackedWidget->addWidget(page_2);
    outer->addWidget(m_stackedWidget);

    // Must come after the pages have joined the stacked widget, because setTabOrder() needs both
    // widgets in the same window and the page is a window of its own until then.
    QWidget::setTabOrder(m_waveformTypeCombo, m_fundamentalTypeCombo);
    QWidget* order[] = {m_fundamentalTypeCombo, m_editSpinScaleTransition, m_editSpinScaleTransitionBtn,
                        m_returnToStart, m_minNoteCombo, m_maxNoteCombo, m_editSpinScaleMin,
                        m_editSpinScaleMax, m_octavesOnly, m_overtoneNumberCombo, m_editSpinNumHarmonics,
                        m_overtoneSpacingCombo, m_editSpinLacunarity, m_overtoneAmplitudeCombo,
                        m_editSpinAmplitudeDBDelta};
    // Links neighbours pairwise, so the 15 entries make 14 links. Starting at 1 keeps order[i - 1]
    // inside the array. A new field gets its place in the chain by being inserted into the array
    // at the right position.
    for (std::size_t i = 1; i < sizeof(order) / sizeof(order[0]); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
    // Comes last since it writes to widgets created throughout this method.
    retranslateUi(form);
}

// Can run again after a language change, as it just overwrites texts. The combo entries are not
// covered: the constructor adds them once. The context string has to match the one used in the
// choice tables if the translations are to sit together in the catalogue.
void ToneGeneratorDialog::retranslateUi(QWidget*)
{
    m_waveformLabel->setText(QCoreApplication::translate("ToneGeneratorDialog", "Waveform:"));
    m_whiteNoiseLabel->setText(QCoreApplication::translate("ToneGeneratorDialog", "White Noise (Breathiness):"));
    m_scaleRange_groupBox->setTitle(QCoreApplication::translate("ToneGeneratorDialog", "Pitch"));
    label_6->setText(QCoreApplication::translate("ToneGeneratorDialog", "Type:"));
    m_smoothnessLabel->setText(QCoreApplication::translate("ToneGeneratorDialog", "Smoothness:"));
    m_editSpinScaleTransitionBtn->setText(QStringLiteral("..."));
    m_returnToStart->setText(QCoreApplication::translate("ToneGeneratorDialog", "return to start"));
    m_fromLabel->setText(QCoreApplication::translate("ToneGeneratorDialog", "from:"));
    m_toLabel->setText(QCoreApplication::translate("ToneGeneratorDialog", "to:"));
    label_7->setText(QCoreApplication::translate("ToneGeneratorDialog", "Note:"));
    label_8->setText(QCoreApplication::translate("ToneGeneratorDialog", "Frequency:"));
    m_editSpinScaleMinBtn->setText(QStringLiteral("..."));
    m_editSpinScaleMaxBtn->setText(QStringLiteral("..."));
    m_octavesOnly->setText(QCoreApplication::translate("ToneGeneratorDialog", "one octave"));
    m_groupBox_Overtones->setTitle(QCoreApplication::translate("ToneGeneratorDialog", "Overtones"));
    label->setText(QCoreApplication::translate("ToneGeneratorDialog", "Number:"));
    label_2->setText(QCoreApplication::translate("ToneGeneratorDialog", "Spacing:"));
    label_10->setText(QCoreApplication::translate("ToneGeneratorDialog", "Amplitude:"));

    m_waveformTypeCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Select the fundamental waveform out of which this sound is composed by adding multiple waveforms of this type together.</p></body></html>"));
    m_editSpinBreathiness->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Set the amount of white noise in the generated sound. This can simulate breathiness in a voice, or background noise of a recording.</p></body></html>"));
    m_fundamentalTypeCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Select the movement of the pitch between the <span style=\" font-weight:600;\">from</span> and the <span style=\" font-weight:600;\">to</span> note.</p></body></html>"));
    m_editSpinScaleTransition->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>The <span style=\" font-weight:600;\">Smoothness</span> determines how gradually the pitch changes from one note to the next.</p></body></html>"));
    m_returnToStart->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>If checked, the pitch will move back to the <span style=\" font-weight:600;\">from</span> note after reaching the <span style=\" font-weight:600;\">to</span> note.</p></body></html>"));
    m_minNoteCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Set note from which the pitch movement starts.</p></body></html>"));
    m_maxNoteCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Set the note where the pitch movement ends.</p></body></html>"));
    m_editSpinScaleMin->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Set the frequency where the pitch movement starts.</p></body></html>"));
    m_editSpinScaleMax->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Set the frequency where the pitch movement ends.</p></body></html>"));
    m_swapFromToButton->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "Swap from and to"));
    m_octavesOnly->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>If checked, the pitch movement will always span exactly one octave.</p></body></html>"));
    // onChangeOvertoneNumberType() copies this tool tip to the number field for row 0, so it has
    // to be set before that handler first runs.
    m_overtoneNumberCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Specify the amount of overtones, which can range from 1 (just the fundamental), to all that fall below the maximum frequency.</p></body></html>"));
    m_overtoneSpacingCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>The spacing of the overtones determines the distance or the ratio between successive overtones.</p></body></html>"));
    // The figures in the text follow from the decibel formulas: 10^(-6/20) is about 0.50 for
    // amplitude, and 10^(-3/10) is about 0.50 for intensity.
    m_overtoneAmplitudeCombo->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Set the amplitude, or intensity, of successive overtones. The values are measured in decibel (dB). A value of -6 dB halves the amplitude (-3 dB halves the intensity). If the dropoff by octave or overtone is zero, all overtones will have the same intensity. If it is negative, higher overtones will be quieter than the lower ones.</p></body></html>"));
    m_editSpinAmplitudeDBDelta->setToolTip(QCoreApplication::translate("ToneGeneratorDialog", "<html><head/><body><p>Specify the change of intensity (in dB) of successive overtones.</p></body></html>"));
}
} // namespace Ui

// Goes through a fixed order: build the form, set up ranges and values, fill the combos, connect
// the signals, then run the handlers once by hand. The options are held by pointer and used
// without a null check, and the dispatcher is held by reference, so both must exist for as long as
// this widget does. The destructor does not delete the options.
ToneGeneratorDialog::ToneGeneratorDialog(QWidget* parent, Options::ToneGeneratorOptions* options,
                                         ToneDispatcher& tones)
    : QWidget(parent), MidiInputSource(&tones, nullptr), m_options(options), m_tones(tones)
{
    setupUi(this);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);

    // The controller works on widgets created by setupUi(), so it cannot be made earlier. The
    // one-octave box and the swap button are handed over to it too and get no connection of their
    // own in this constructor.
    m_range = new FreqRangeWidgetController(this, m_minNoteCombo, m_maxNoteCombo, m_editSpinScaleMin,
                                            m_editSpinScaleMinBtn, m_editSpinScaleMax, m_editSpinScaleMaxBtn,
                                            m_octavesOnly, m_swapFromToButton);
    m_range->setup(m_options->fundamentalFrom, m_options->fundamentalTo);
    m_editSpinScaleMin->setButtonSymbols(QAbstractSpinBox::NoButtons);
    m_editSpinScaleMax->setButtonSymbols(QAbstractSpinBox::NoButtons);

    // Provisional: the number combo is set to row 0 below, and onChangeOvertoneNumberType() then
    // turns this field into a count from 1 to 100.
    m_editSpinNumHarmonics->setup(NumericEditUnitHertz, 0, true, 1, 24000, m_options->maxHarmonicFrequency, 1);
    // These three fields are hidden and shown as combo rows change. Keeping their space while
    // hidden stops the overtone grid from jumping.
    for (QWidget* edit : {static_cast<QWidget*>(m_editSpinNumHarmonics), static_cast<QWidget*>(m_editSpinLacunarity),
                          static_cast<QWidget*>(m_editSpinAmplitudeDBDelta)})
        setRetainSizeWhenHidden(edit, true);
    if (QLayout* first = layout()) {
        QMargins margins = first->contentsMargins();
        // Takes one pixel off the top margin but never goes below zero: 9 becomes 8, and 0 stays
        // 0.
        margins.setTop(std::max(0, margins.top() - 1));
        first->setContentsMargins(margins);
        first->setSpacing(22);
    }
    // The option holds the same 0 to 100 figure as the field. loadData() and storeData() pass it
    // across without conversion.
    NumericEditSpinBox::setup(m_editSpinScaleTransition, m_editSpinScaleTransitionBtn, NumericEditUnitPercent, 0,
                              false, 0, 100, m_options->transitionFraction, 1);
    m_editSpinLacunarity->setup(NumericEditUnitNone, 2, false, 0, 5, m_options->lacunarity, 0.01);
    m_editSpinAmplitudeDBDelta->setup(NumericEditUnitDecibel, 2, false, -32, 32, m_options->harmonicAmplitudeDelta,
                                      0.1);
    m_editSpinBreathiness->setup(NumericEditUnitPercent, 2, false, 0, 100, m_options->breathiness, 1);

    // The combos are filled before the connections are made, because adding the first entry to an
    // empty combo changes its current index and would run the handlers on a half-prepared form.
    for (const char* text : waveformChoices)
        m_waveformTypeCombo->addItem(tr(text));
    for (const FundamentalChoice& choice : fundamentalChoices)
        m_fundamentalTypeCombo->addItem(tr(choice.text), choice.value);
    for (const char* text : numberChoices)
        m_overtoneNumberCombo->addItem(tr(text));
    for (const char* text : spacingChoices)
        m_overtoneSpacingCombo->addItem(tr(text));
    for (const char* text : amplitudeChoices)
        m_overtoneAmplitudeCombo->addItem(tr(text));
    // The overtone combos start at their first rows whatever the options say. loadData() selects
    // the stored rows.
    m_overtoneNumberCombo->setCurrentIndex(0);
    m_overtoneSpacingCombo->setCurrentIndex(0);
    m_overtoneAmplitudeCombo->setCurrentIndex(0);
    // A stored type above 1 has no row here, so -1 leaves the combo without a selection.
    // onChangeWaveformType() then treats it as not being white noise.
    m_waveformTypeCombo->setCurrentIndex(m_options->waveformType <= 1 ? m_options->waveformType : -1);

    connect(m_waveformTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToneGeneratorDialog::onChangeWaveformType);
    connect(m_fundamentalTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToneGeneratorDialog::onChangeFundamentalType);
    connect(m_overtoneNumberCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToneGeneratorDialog::onChangeOvertoneNumberType);
    connect(m_overtoneSpacingCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToneGeneratorDialog::onChangeOvertoneSpacingType);
    connect(m_overtoneAmplitudeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToneGeneratorDialog::onChangeOvertoneAmplitudeType);
    // Connected before notifyChange() on the same signal, and slots run in the order of
    // connection. The overtone fields are therefore already enabled or disabled when hasChanged
    // reaches a listener.
    connect(m_editSpinNumHarmonics, &NumericEditWidget::valueChanged, this,
            &ToneGeneratorDialog::validateOvertoneNumber);
    connect(m_editSpinNumHarmonics, &NumericEditWidget::valueChanged, this, &ToneGeneratorDialog::notifyChange);
    connect(m_editSpinBreathiness, &NumericEditWidget::valueChanged, this, &ToneGeneratorDialog::notifyChange);
    connect(m_editSpinScaleTransition, QOverload<double>::of(&QDoubleSpinBox::valueChanged), this,
            &ToneGeneratorDialog::notifyChange);
    connect(m_editSpinLacunarity, &NumericEditWidget::valueChanged, this, &ToneGeneratorDialog::notifyChange);
    connect(m_editSpinAmplitudeDBDelta, &NumericEditWidget::valueChanged, this, &ToneGeneratorDialog::notifyChange);
    // Uses clicked, which setChecked() does not emit, so a user's click is reported here but the
    // changes made by loadData() and onChangeFundamentalType() are not.
    connect(m_returnToStart, &QCheckBox::clicked, this, &ToneGeneratorDialog::notifyChange);
    connect(m_range, &FreqRangeWidgetController::hasChanged, this, &ToneGeneratorDialog::onChangeFundamentalRange);

    // The rows were chosen before the connections existed, so the handlers have not run yet.
    // Calling them here brings visibility, ranges and enabled states in line with the rows, and
    // the last call also selects the start note in the dispatcher.
    onChangeOvertoneNumberType();
    onChangeOvertoneSpacingType();
    applyAmplitudeRule();
    emit hasChanged();
    onChangeFundamentalType();
    onChangeWaveformType();
    onChangeFundamentalRange();
}

// Deselects the tones while m_range still exists, because a tonesChanged() call caused by it may
// end in takeSingleTone(), which uses m_range. The controller is deleted before the base class
// destroys the child widgets it was given.
ToneGeneratorDialog::~ToneGeneratorDialog()
{
    m_tones.deselectAllTones(true);
    delete m_range;
    m_range = nullptr;
}

// Common target for fields whose signals carry different arguments. Qt lets a slot take fewer
// arguments than the signal, so the new value is dropped and listeners get the values through
// storeData().
void ToneGeneratorDialog::notifyChange()
{
    emit hasChanged();
}

// White noise has no pitch or overtones, so row 1 hides the breathiness field and the pitch box
// and turns to the empty page. Row 0, and also -1 for no selection, brings them back.
void ToneGeneratorDialog::onChangeWaveformType()
{
    const bool whiteNoise = m_waveformTypeCombo->currentIndex() == 1;
    // With the pitch box gone, an expanding spacer fills the column and keeps the waveform row at
    // the top. Otherwise it is a fixed gap of 10 pixels.
    m_waveformSpacer->changeSize(20, 10, QSizePolicy::Minimum,
                                 whiteNoise ? QSizePolicy::Expanding : QSizePolicy::Fixed);
    // Changing a spacer's size does not make the layout calculate again by itself, so it is
    // invalidated explicitly.
    if (layout())
        layout()->invalidate();
    m_whiteNoiseLabel->setVisible(!whiteNoise);
    m_editSpinBreathiness->setVisible(!whiteNoise);
    m_scaleRange_groupBox->setVisible(!whiteNoise);
    m_stackedWidget->setCurrentIndex(whiteNoise ? 1 : 0);
    emit hasChanged();
}

// One field serves two options: row 0 shows numHarmonics as a plain count from 1 to 100, row 2
// shows maxHarmonicFrequency from 1 to 24000 Hz. Moving from row 0 to row 2 with 10 and 8000 in
// the options therefore replaces the 10 by 8000. What appears comes from the options, so a typed
// number not yet stored is replaced. Row 1 needs no number and hides the field.
void ToneGeneratorDialog::onChangeOvertoneNumberType()
{
    const int row = m_overtoneNumberCombo->currentIndex();
    if (row == 1) {
        m_editSpinNumHarmonics->hide();
    } else if (row == 0) {
        m_editSpinNumHarmonics->show();
        m_editSpinNumHarmonics->spinBox()->setToolTip(m_overtoneNumberCombo->toolTip());
        m_editSpinNumHarmonics->setup(NumericEditUnitNone, 0, false, 1, 100, m_options->numHarmonics, 1);
    } else if (row == 2) {
        m_editSpinNumHarmonics->show();
        m_editSpinNumHarmonics->spinBox()->setToolTip(
            tr("<html><head/><body><p>Add overtones up to this frequency (or half the sampling rate, whichever is lower).</p></body></html>"));
        m_editSpinNumHarmonics->setup(NumericEditUnitHertz, 0, true, 1, 24000, m_options->maxHarmonicFrequency, 1);
    }
    // Has to follow the set-up above, because it judges the row and the number in the field
    // together.
    validateOvertoneNumber();
    emit hasChanged();
}

// Rows 2 and 3 share one field but load different options, lacunarity and addFactor. By the
// formulas in the tool tips, a factor of 2 on a 100 Hz fundamental puts frequency(3) at 400 Hz for
// row 2 (100, 200, 400) and at 600 Hz for row 3 (3 * 2 * 100). Other rows have a fixed spacing and
// hide the field.
void ToneGeneratorDialog::onChangeOvertoneSpacingType()
{
    const int row = m_overtoneSpacingCombo->currentIndex();
    if (row == 2) {
        m_editSpinLacunarity->show();
        m_editSpinLacunarity->spinBox()->setToolTip(
            tr("<html><head/><body><p>Each overtone will have the frequency of its predecessor multiplied by the entered factor. If the factor is 2.0, this is the same as selecting Octaves.</p><p>In mathematical terms:<br/><code>frequency(n)&nbsp;=&nbsp;factor*frequency(n-1)</code></p></body></html>"));
        m_editSpinLacunarity->setup(NumericEditUnitNone, 2, false, 0, 5, m_options->lacunarity, 0.01);
    } else if (row == 3) {
        m_editSpinLacunarity->show();
        m_editSpinLacunarity->spinBox()->setToolTip(
            tr("<html><head/><body><p>Each overtone will have the frequency of the fundamental, multiplied by a factor and by the number of the overtone. If the factor is 1.0, this will generate the harmonic series. In other words, the factor sets the distance between consecutive overtones.</p><p>In mathematical terms:<br/><code>frequency(n)&nbsp;=&nbsp;n*factor*fundamental</code></p></body></html>"));
        m_editSpinLacunarity->setup(NumericEditUnitNone, 2, false, 0, 5, m_options->addFactor, 0.01);
    } else {
        m_editSpinLacunarity->hide();
    }
    emit hasChanged();
}

// Emits no hasChanged itself, which leaves that to its callers. Rows 0 and 1 both show
// harmonicAmplitudeDelta, so a stored -6 stays -6 when switching between them but changes from dB
// per octave to dB per overtone. Row 2, or no selection, hides the field.
void ToneGeneratorDialog::applyAmplitudeRule()
{
    const int row = m_overtoneAmplitudeCombo->currentIndex();
    if (row == 0 || row == 1) {
        m_editSpinAmplitudeDBDelta->show();
        m_editSpinAmplitudeDBDelta->setValue(m_options->harmonicAmplitudeDelta);
    } else {
        m_editSpinAmplitudeDBDelta->hide();
    }
}

void ToneGeneratorDialog::onChangeOvertoneAmplitudeType()
{
    applyAmplitudeRule();
    emit hasChanged();
}

// With a count of 1 there is just the fundamental, so spacing and amplitude have nothing to act on
// and are disabled. The row matters as well: 1 in row 0 disables them, while 1 in row 2 is a
// frequency in Hz and leaves them enabled.
void ToneGeneratorDialog::validateOvertoneNumber()
{
    const bool fundamentalOnly =
        m_overtoneNumberCombo->currentIndex() == 0 && m_editSpinNumHarmonics->spinBox()->value() <= 1.0;
    const bool on = !fundamentalOnly;
    m_overtoneSpacingCombo->setEnabled(on);
    m_editSpinLacunarity->setEnabled(on);
    m_editSpinLacunarity->spinBox()->setEnabled(on);
    m_overtoneAmplitudeCombo->setEnabled(on);
    m_editSpinAmplitudeDBDelta->setEnabled(on);
    m_editSpinAmplitudeDBDelta->spinBox()->setEnabled(on);
}

void ToneGeneratorDialog::onChangeFundamentalType()
{
    // The item data is read, not the row: "Major triad" in row 2 gives 4. Without a selection the
    // empty data converts to 0, which is handled as constant pitch.
    const int type = m_fundamentalTypeCombo->currentData().toInt();
    // Lifts the fixed size that hideEvent() may have set, so the box can adapt to the fields shown
    // or hidden below.
    m_scaleRange_groupBox->setMinimumSize(0, 0);
    m_scaleRange_groupBox->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    // Smoothness concerns the passage from one note to the next. A constant pitch (0) has no such
    // passage and the two sweeps (6 and 7) glide throughout, so these three types do without it. A
    // sweep still has an end note, which is why endSide is a separate test.
    const bool smooth = type != 0 && type != 6 && type != 7;
    m_smoothnessLabel->setVisible(smooth);
    m_editSpinScaleTransition->setVisible(smooth);
    const bool endSide = type != 0;
    for (QWidget* widget : {static_cast<QWidget*>(m_returnToStart), static_cast<QWidget*>(m_fromLabel),
                            static_cast<QWidget*>(m_toLabel), static_cast<QWidget*>(m_maxNoteCombo),
                            static_cast<QWidget*>(m_swapFromToButton), static_cast<QWidget*>(m_octavesOnly)})
        widget->setVisible(endSide);
    m_editSpinScaleMax->setVisible(endSide);
    // Blocks the check boxes' signals so that setting them from code is not taken for a change by
    // the user. The previous blocking state is remembered and put back below, which keeps an outer
    // block by a caller intact.
    const bool r = m_returnToStart->blockSignals(true);
    const bool o = m_octavesOnly->blockSignals(true);
    // Type 9 ("Intervals") dictates both boxes: return to start is on, one octave is off, and
    // neither can be changed. For other types they are enabled again and take their state from the
    // options, not from what was shown before.
    if (type == 9) {
        m_returnToStart->setEnabled(false);
        m_returnToStart->setChecked(true);
        m_octavesOnly->setEnabled(false);
        m_octavesOnly->setChecked(false);
    } else {
        m_returnToStart->setEnabled(true);
        m_returnToStart->setChecked(m_options->returnToStart);
        m_octavesOnly->setEnabled(true);
        m_octavesOnly->setChecked(m_options->limitToOneOctave);
    }
    m_returnToStart->blockSignals(r);
    m_octavesOnly->blockSignals(o);
    emit hasChanged();
}

// Runs when m_range reports a change and selects the start note in group 0 of the dispatcher. The
// flag is set around selectTone() because the dispatcher may answer with tonesChanged(), and
// takeSingleTone() would otherwise write the note back into the range. If the change came from
// there, the selection is skipped but the signal still goes out.
void ToneGeneratorDialog::onChangeFundamentalRange()
{
    if (!m_updatingSelection) {
        const int note = frequencyConverter().noteIndex(m_range->getFrom(), false);
        // An index of 0 or less is not selected, and the dispatcher's selection then stays as it
        // was.
        if (note > 0) {
            m_updatingSelection = true;
            m_tones.selectTone(nullptr, 0, ToneEntry(note, note), true, true);
            m_updatingSelection = false;
        }
    }
    emit hasChangedFundamentalFrequency();
}

// Selects the pitch type before the check boxes, since their state depends on it. Selecting a
// different row runs the connected handlers at once, so hasChanged can be emitted several times
// before the last widget is filled.
void ToneGeneratorDialog::loadData()
{
    m_scaleRange_groupBox->setMinimumSize(0, 0);
    m_scaleRange_groupBox->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
    m_waveformTypeCombo->setCurrentIndex(m_options->waveformType <= 1 ? m_options->waveformType : -1);
    // findData() turns the stored value back into a row, for example 9 into row 7. An unknown
    // value gives -1, and the combo then keeps its present row.
    const int typeRow = m_fundamentalTypeCombo->findData(m_options->fundamentalType);
    if (typeRow >= 0)
        m_fundamentalTypeCombo->setCurrentIndex(typeRow);
    {
        // With signals blocked, setting the number does not reach notifyChange(). The button
        // beside the field is told the value by hand for the same reason. The inner scope limits
        // the saved state to these lines.
        const bool b = m_editSpinScaleTransition->blockSignals(true);
        m_editSpinScaleTransition->setValue(m_options->transitionFraction);
        m_editSpinScaleTransition->sendValueToButton(m_editSpinScaleTransition->value());
        m_editSpinScaleTransition->blockSignals(b);
    }
    // Set here as well as in onChangeFundamentalType(), because that handler does not run when the
    // type row stays the same. Type 9 overrules the options in the same way as there.
    m_returnToStart->setChecked(m_fundamentalTypeCombo->currentData().toInt() == 9 || m_options->returnToStart);
    m_octavesOnly->setChecked(m_fundamentalTypeCombo->currentData().toInt() != 9 && m_options->limitToOneOctave);
    m_range->setFrequencies(m_options->fundamentalFrom, m_options->fundamentalTo);
    m_editSpinBreathiness->setValue(m_options->breathiness);
    m_overtoneNumberCombo->setCurrentIndex(m_options->overtoneNumberType);
    m_overtoneSpacingCombo->setCurrentIndex(m_options->overtoneSpacingType);
    m_overtoneAmplitudeCombo->setCurrentIndex(m_options->overtoneAmplitudeType);
    // Selecting the row that is already current emits nothing, so the handlers are called
    // directly. Otherwise a stored count going from 10 to 20 with row 0 unchanged would leave 10
    // in the field.
    onChangeOvertoneNumberType();
    onChangeOvertoneSpacingType();
    applyAmplitudeRule();
    emit hasChanged();
}

// Writes the widgets' present state into the options. Fields that serve two options are written
// according to the selected row, so the option that is not on show keeps its value.
void ToneGeneratorDialog::storeData()
{
    Options::ToneGeneratorOptions& set = *m_options;
    set.setWaveformType(m_waveformTypeCombo->currentIndex());
    // Without a selection the item data would convert to 0 and overwrite the stored type with
    // constant pitch, so the option is left alone.
    if (m_fundamentalTypeCombo->currentIndex() >= 0)
        set.setFundamentalType(m_fundamentalTypeCombo->currentData().toInt());
    set.transitionFraction = m_editSpinScaleTransition->value();
    set.returnToStart = m_returnToStart->isChecked();
    set.setFundamentalFrom(m_range->getFrom());
    set.setFundamentalTo(m_range->getTo());
    set.limitToOneOctave = m_octavesOnly->isChecked();
    set.breathiness = m_editSpinBreathiness->spinBox()->value();
    const int numberRow = m_overtoneNumberCombo->currentIndex();
    set.setOvertoneNumberType(numberRow);
    // The cast drops any fraction. The number is a count or a frequency depending on the row
    // tested next, and in row 1 it is ignored, leaving both options untouched.
    const int number = static_cast<int>(m_editSpinNumHarmonics->spinBox()->value());
    if (numberRow == 0)
        set.numHarmonics = number;
    else if (numberRow == 2)
        set.maxHarmonicFrequency = number;
    const int spacingRow = m_overtoneSpacingCombo->currentIndex();
    set.setOvertoneSpacingType(spacingRow);
    // Mirrors onChangeOvertoneSpacingType(): row 3 belongs to addFactor and row 2 to lacunarity.
    // In rows 0 and 1 the field is hidden and its number is not stored.
    if (spacingRow == 3)
        set.addFactor = m_editSpinLacunarity->spinBox()->value();
    else if (spacingRow == 2)
        set.lacunarity = m_editSpinLacunarity->spinBox()->value();
    const int amplitudeRow = m_overtoneAmplitudeCombo->currentIndex();
    set.setOvertoneAmplitudeType(amplitudeRow);
    // In row 2 the field is hidden, so the last dB value survives for a later return to rows 0 or
    // 1.
    if (amplitudeRow == 0 || amplitudeRow == 1)
        set.harmonicAmplitudeDelta = m_editSpinAmplitudeDBDelta->spinBox()->value();
}

// Takes notice of group 0 alone, the group this dialog also selects in. The owner argument is
// ignored.
void ToneGeneratorDialog::tonesChanged(ToneSelectionOwner*, int group)
{
    if (group != 0)
        return;
    // Widgets may be touched just from their own thread, so a call from elsewhere is queued to it.
    // Passing this as the context drops the call if the dialog is destroyed first. The tones are
    // read when the queued call runs, so it sees the selection of that moment.
    if (QThread::currentThread() != thread()) {
        QMetaObject::invokeMethod(this, [this] { takeSingleTone(); }, Qt::QueuedConnection);
        return;
    }
    takeSingleTone();
}

// Takes a tone chosen elsewhere into the pitch range. It acts on exactly one selected tone: with
// none or with a chord there is no single pitch to take, and the range stays as it is.
void ToneGeneratorDialog::takeSingleTone()
{
    if (m_updatingSelection)
        return;
    const ToneList tones = m_tones.tones(nullptr, 0);
    if (tones.size() != 1)
        return;
    // Set before both calls below: a change reported by m_range must not select again in
    // onChangeFundamentalRange(), and a tonesChanged() caused by selectTone() must not come back
    // in here.
    m_updatingSelection = true;
    const ToneEntry tone = tones.front();
    m_range->setFrequency(true, tone.frequency);
    // Selects the tone again with its note index for both arguments, the same form
    // onChangeFundamentalRange() uses, so the selection looks alike whichever side started it.
    m_tones.selectTone(nullptr, 0, ToneEntry(tone.noteIndex, tone.noteIndex), true, true);
    m_updatingSelection = false;
}

// Freezes the pitch box at its present size, so that layout work while the dialog is hidden does
// not resize it. setFixedSize() sets minimum and maximum alike, which is why loadData() and
// onChangeFundamentalType() reset both. For white noise the box is already hidden and is left
// alone.
void ToneGeneratorDialog::hideEvent(QHideEvent* event)
{
    if (m_scaleRange_groupBox->isVisible())
        m_scaleRange_groupBox->setFixedSize(m_scaleRange_groupBox->size());
    QWidget::hideEvent(event);
}

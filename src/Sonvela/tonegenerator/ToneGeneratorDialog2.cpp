/*
 * Lets the user pick modifiers of pitch and volume in a tree and edit the picked one's noise, sine
 * or gradient values on a stacked page beside it. Picking a row stores it as selectedModifier in
 * the options, which are then asked to show that row on this page. The edit slots go the other
 * way: they write the boxes into the record of selectedModifier and then emit hasChanged. Widgets
 * are therefore filled with their signals blocked, or half-loaded boxes would be written back.
 * loadData refreshes the page from the options, and storeData writes the normalisation settings.
 */
#include "tonegenerator/ToneGeneratorDialog2.h"

#include "tonegenerator/NamedWidget.h"

#include "generator/GradientParam.h"
#include "generator/ModifierTargets.h"
#include "generator/NoiseParam.h"
#include "generator/SineWaveParam.h"
#include "generator/ToneGeneratorOptions.h"
#include "widgets/ClickableLabel.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QIcon>
#include <QLabel>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QStackedWidget>
#include <QToolButton>
#include <QTreeWidget>
#include <QVBoxLayout>

#include <cmath>

namespace
{
// One tree row: its label, whether it has a check box, which page it opens and the text shown
// above that page. Both strings are only marked for translation in the table; buildTree and
// explanation translate them when they are used.
struct RowText
{
    const char* tree;
    bool checkable;
    // Used by buildTree as an index into m_pageIndices, so it is not the index inside the stacked
    // widget itself.
    int page; // ToneGeneratorDialog2::PageClass
    const char* explanation;
};

using Page = ToneGeneratorDialog2;
// The position in this table is the row number used throughout: it indexes
// Options::modifierTargets and m_rowItems, is stored in each tree item and becomes
// selectedModifier. A row moved here must move in Options::modifierTargets too. Rows 0 and 11 (the
// pitch and volume headings) and row 12 (the volume gradient) are also written as plain numbers
// further down and would have to follow.
const RowText rowTexts[Options::modifierTargetCount] = {
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Frequency (Pitch)"), false, Page::EmptyPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply modifiers to the fundamental frequency<br/>(the pitch) of the generated sound.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Irregularity"), true, Page::NoisePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply <b>irregularity</b> to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Sine Wave"), true, Page::SinePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>sine wave</b> to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Frequency"), false, Page::EmptyPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply modifiers to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Gradient"), true, Page::GradientPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>gradient</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Irregularity"), true, Page::NoisePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply <b>irregularity</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Sine Wave"), true, Page::SinePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>sine wave</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Amplitude"), false, Page::EmptyPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply modifiers to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Gradient"), true, Page::GradientPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>gradient</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Irregularity"), true, Page::NoisePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply <b>irregularity</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Sine Wave"), true, Page::SinePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>sine wave</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>pitch</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Amplitude (Volume)"), false, Page::NormalizationPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Select how the amplitude (the volume) of <br/>the generated sound will be normalized.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Gradient"), true, Page::GradientPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>gradient</b> to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Irregularity"), true, Page::NoisePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply <b>irregularity</b> to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Sine Wave"), true, Page::SinePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>sine wave</b> to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Frequency"), false, Page::EmptyPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply modifiers to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Gradient"), true, Page::GradientPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>gradient</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Irregularity"), true, Page::NoisePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply <b>irregularity</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Sine Wave"), true, Page::SinePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>sine wave</b> to the <b>frequency</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Amplitude"), false, Page::EmptyPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply modifiers to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Gradient"), true, Page::GradientPage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>gradient</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Irregularity"), true, Page::NoisePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply <b>irregularity</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
    {QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Sine Wave"), true, Page::SinePage,
     QT_TRANSLATE_NOOP("ToneGeneratorDialog2", "Apply a <b>sine wave</b> to the <b>amplitude</b> of<br/>the <b>sine wave</b> applied to the <b>volume</b>.")},
};

// Row of the "Gradient" entry directly below the volume heading, which is row 11.
// showGradientOnControls compares it with the record's targetRow to decide whether decibels may be
// shown, so it has to follow when rows are inserted above it.
constexpr int volumeGradientRow = 12;
// 1200 / (20 log10 2): cents of amplitude per dB.
const double centsPerDecibel = 1200.0 / (20.0 * std::log10(2.0));

// Builds a complete rich-text document with one bold part between two plain ones. The three texts
// go in as they are, without escaping, so markup in a translation takes effect. For a second bold
// part, the caller has to cut off the closing tags and append its own, as retranslateUi does for
// two gradient tool tips.
QString boldRich(const QString& a, const QString& bold, const QString& b)
{
    return QStringLiteral("<html><head/><body><p>") + a + QStringLiteral("<span style=\" font-weight:600;\">") + bold
           + QStringLiteral("</span>") + b + QStringLiteral("</p></body></html>");
}

// Spin box plus button in one grid row.
void addPair(QGridLayout* grid, int row, QLabel* label, NumericEditSpinBox* spin, NumericEditButton* button)
{
    // Without a label, column 0 of the row stays empty and the pair still goes to column 1, so the
    // boxes stay aligned.
    if (label)
        grid->addWidget(label, row, 0);
    auto* pair = new QHBoxLayout;
    pair->setSpacing(0);
    pair->addWidget(spin);
    pair->addWidget(button);
    pair->addStretch();
    grid->addLayout(pair, row, 1);
}

// Six significant digits without trailing zeros: 440.0 gives "440" and 261.6256 gives "261.626".
// From a million upwards the result switches to exponent notation.
QString generalNumber(double value)
{
    return QString::number(value, 'g', 6);
}

QString decibelText(double value)
{
    if (value <= 0.0)
        return QStringLiteral("-\u221e");
    return QString::number(20.0 * std::log10(value), 'f', 2);
}

// Adds one blocker per object to the caller's vector, so the signals stay blocked until that
// vector goes out of scope. Each blocker then puts back the state it found, which means that
// blocking an already blocked widget does not release it too early.
void blockAll(std::vector<QSignalBlocker>& blockers, std::initializer_list<QObject*> objects)
{
    for (QObject* object : objects)
        blockers.emplace_back(object);
}
} // namespace

namespace Ui
{
// Builds the left column (heading and tree) and the right column (bread crumb line and stacked
// pages). The fixed row labels get their text right here, the member widgets get theirs from
// retranslateUi at the end, and the ranges and units of the boxes follow in the
// ToneGeneratorDialog2 constructor. The tree stays empty until buildTree runs.
void ToneGeneratorModulation::setupUi(QWidget* form)
{
    form->setObjectName(QStringLiteral("ToneGeneratorModulation"));
    form->resize(751, 373);
    auto* columns = new QHBoxLayout(form);
    columns->setContentsMargins(10, 10, 10, 10);
    columns->setSpacing(0);

    auto* left = new QVBoxLayout;
    auto* heading = new QHBoxLayout;
    m_modifiersLabel = named(new QLabel(form), "m_modifiersLabel");
    m_uncheckAll = named(new ClickableLabel(form), "m_uncheckAll");
    heading->addWidget(m_modifiersLabel);
    heading->addStretch();
    heading->addWidget(m_uncheckAll);
    left->addLayout(heading);
    m_noiseTarget = named(new QTreeWidget(form), "m_noiseTarget");
    m_noiseTarget->setHeaderHidden(true);
    m_noiseTarget->setColumnCount(2);
    m_noiseTarget->setEditTriggers(QAbstractItemView::NoEditTriggers);
    m_noiseTarget->setAlternatingRowColors(true);
    m_noiseTarget->setIndentation(16);
    m_noiseTarget->setUniformRowHeights(true);
    m_noiseTarget->setDropIndicatorShown(false);
    m_noiseTarget->setAutoScrollMargin(18);
    m_noiseTarget->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Expanding);
    left->addWidget(m_noiseTarget);
    columns->addLayout(left);

    auto* right = new QVBoxLayout;
    right->setContentsMargins(0, 12, 0, 0);
    m_breadCrumbLabel = named(new QLabel(form), "m_breadCrumbLabel");
    // The explanation texts contain bold tags and line breaks, so the format is set to rich text
    // instead of being left to Qt's detection.
    m_breadCrumbLabel->setTextFormat(Qt::RichText);
    right->addWidget(m_breadCrumbLabel);
    m_stackedWidget = named(new QStackedWidget(form), "m_stackedWidget");
    right->addWidget(m_stackedWidget);
    columns->addLayout(right);

    // Noise page.
    m_noisePage = named(new QWidget, "m_noisePage");
    auto* noise = new QGridLayout(m_noisePage);
    noise->setSpacing(10);
    QWidget* n = m_noisePage;
    m_editSpinNoiseFrequency = named(new NumericEditSpinBox(n), "m_editSpinNoiseFrequency");
    m_editSpinNoiseFrequencyBtn = named(new NumericEditButton(n), "m_editSpinNoiseFrequencyBtn");
    m_editSpinNoiseAmplitude = named(new NumericEditSpinBox(n), "m_editSpinNoiseAmplitude");
    m_editSpinNoiseAmplitudeBtn = named(new NumericEditButton(n), "m_editSpinNoiseAmplitudeBtn");
    m_editSpinNumHarmonics = named(new NumericEditSpinBox(n), "m_editSpinNumHarmonics");
    m_editSpinNumHarmonicsBtn = named(new NumericEditButton(n), "m_editSpinNumHarmonicsBtn");
    m_editSpinLacunarity = named(new NumericEditSpinBox(n), "m_editSpinLacunarity");
    m_editSpinLacunarityBtn = named(new NumericEditButton(n), "m_editSpinLacunarityBtn");
    m_editSpinAmplitudeDBDelta = named(new NumericEditSpinBox(n), "m_editSpinAmplitudeDBDelta");
    m_editSpinAmplitudeDBDeltaBtn = named(new NumericEditButton(n), "m_editSpinAmplitudeDBDeltaBtn");
    addPair(noise, 0, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Frequency:"), n), m_editSpinNoiseFrequency, m_editSpinNoiseFrequencyBtn);
    addPair(noise, 1, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Range:"), n), m_editSpinNoiseAmplitude, m_editSpinNoiseAmplitudeBtn);
    addPair(noise, 2, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Overtones:"), n), m_editSpinNumHarmonics, m_editSpinNumHarmonicsBtn);
    addPair(noise, 3, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Lacunarity:"), n), m_editSpinLacunarity, m_editSpinLacunarityBtn);
    addPair(noise, 4, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "dB Delta:"), n), m_editSpinAmplitudeDBDelta, m_editSpinAmplitudeDBDeltaBtn);
    // Row 5 holds nothing and takes all the spare height, which keeps the five rows above it
    // together at the top. The sine and normalisation grids do the same with rows 2 and 7.
    noise->setRowStretch(5, 1);

    // Sine-wave page.
    m_sinePage = named(new QWidget, "m_sinePage");
    auto* sine = new QGridLayout(m_sinePage);
    sine->setSpacing(10);
    QWidget* s = m_sinePage;
    m_editSpinSineFrequency = named(new NumericEditSpinBox(s), "m_editSpinSineFrequency");
    m_editSpinSineFrequencyBtn = named(new NumericEditButton(s), "m_editSpinSineFrequencyBtn");
    m_editSpinSineAmplitude = named(new NumericEditSpinBox(s), "m_editSpinSineAmplitude");
    m_editSpinSineAmplitudeBtn = named(new NumericEditButton(s), "m_editSpinSineAmplitudeBtn");
    addPair(sine, 0, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Frequency:"), s), m_editSpinSineFrequency, m_editSpinSineFrequencyBtn);
    addPair(sine, 1, new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Amplitude:"), s), m_editSpinSineAmplitude, m_editSpinSineAmplitudeBtn);
    sine->setRowStretch(2, 1);

    // Gradient page.
    m_gradientPage = named(new QWidget, "m_gradientPage");
    auto* gradientColumn = new QVBoxLayout(m_gradientPage);
    auto* gradient = new QGridLayout;
    gradient->setSpacing(0);
    QWidget* g = m_gradientPage;
    m_gradientTypeCombo = named(new QComboBox(g), "m_gradientTypeCombo");
    m_returnToStart = named(new QCheckBox(g), "m_returnToStart");
    // Qt makes radio buttons with the same parent exclusive. lin and log share the gradient page
    // and so form one pair, while the two normalisation buttons form another on their own page.
    // Giving all four the same parent would let a choice in one pair clear the other.
    m_linButton = named(new QRadioButton(g), "m_linButton");
    m_logButton = named(new QRadioButton(g), "m_logButton");
    m_fromLabel = named(new QLabel(g), "m_fromLabel");
    m_toLabel = named(new QLabel(g), "m_toLabel");
    m_editSpinScaleMin = named(new NumericEditSpinBox(g), "m_editSpinScaleMin");
    m_editSpinScaleMinBtn = named(new NumericEditButton(g), "m_editSpinScaleMinBtn");
    m_editSpinScaleMax = named(new NumericEditSpinBox(g), "m_editSpinScaleMax");
    m_editSpinScaleMaxBtn = named(new NumericEditButton(g), "m_editSpinScaleMaxBtn");
    m_stepSizeLabel = named(new QLabel(g), "m_stepSizeLabel");
    m_editSpinStepSize = named(new NumericEditSpinBox(g), "m_editSpinStepSize");
    m_editSpinStepSizeBtn = named(new NumericEditButton(g), "m_editSpinStepSizeBtn");
    m_swapFromToButton = named(new QToolButton(g), "m_swapFromToButton");
    m_swapFromToButton->setIcon(QIcon(QStringLiteral(":/res/swap@2x.png")));
    gradient->addWidget(new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Type:"), g), 0, 0);
    gradient->addWidget(m_gradientTypeCombo, 0, 1, 1, 2);
    gradient->addWidget(m_returnToStart, 1, 1, 1, 2);
    gradient->addWidget(new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Scale:"), g), 2, 0);
    auto* scale = new QHBoxLayout;
    scale->setSpacing(12);
    scale->addWidget(m_linButton);
    scale->addWidget(m_logButton);
    scale->addStretch();
    gradient->addLayout(scale, 2, 1, 1, 2);
    gradient->addWidget(m_fromLabel, 3, 1);
    gradient->addWidget(m_toLabel, 3, 2);
    gradient->addWidget(new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Range:"), g), 4, 0);
    auto* fromPair = new QHBoxLayout;
    fromPair->setSpacing(0);
    fromPair->addWidget(m_editSpinScaleMin);
    fromPair->addWidget(m_editSpinScaleMinBtn);
    gradient->addLayout(fromPair, 4, 1);
    auto* toPair = new QHBoxLayout;
    toPair->setSpacing(0);
    toPair->addWidget(m_editSpinScaleMax);
    toPair->addWidget(m_editSpinScaleMaxBtn);
    gradient->addLayout(toPair, 4, 2);
    gradient->addWidget(m_stepSizeLabel, 5, 0);
    auto* stepPair = new QHBoxLayout;
    stepPair->setSpacing(0);
    stepPair->addWidget(m_editSpinStepSize);
    stepPair->addWidget(m_editSpinStepSizeBtn);
    gradient->addLayout(stepPair, 5, 1);
    gradient->addWidget(m_swapFromToButton, 5, 2);
    gradientColumn->addLayout(gradient);
    m_effectiveRangeLabel = named(new QLabel(g), "m_effectiveRangeLabel");
    gradientColumn->addWidget(m_effectiveRangeLabel);
    gradientColumn->addStretch();

    // Normalisation page.
    m_normalizationPage = named(new QWidget, "m_normalizationPage");
    auto* norm = new QGridLayout(m_normalizationPage);
    QWidget* p = m_normalizationPage;
    m_normalizeBeforeFilterButton = named(new QRadioButton(p), "m_normalizeBeforeFilterButton");
    m_normalizeAfterFilterButton = named(new QRadioButton(p), "m_normalizeAfterFilterButton");
    m_targetMagnitude = named(new NumericEditWidget(p), "m_targetMagnitude");
    m_compressDynamicRange = named(new QCheckBox(p), "m_compressDynamicRange");
    m_normalizationInterval = named(new NumericEditWidget(p), "m_normalizationInterval");
    norm->addWidget(m_normalizeBeforeFilterButton, 0, 0, 1, 2);
    norm->addWidget(m_normalizeAfterFilterButton, 1, 0, 1, 2);
    norm->addWidget(new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Level:"), p), 2, 0);
    norm->addWidget(m_targetMagnitude, 2, 1);
    auto* line = new QFrame(p);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Sunken);
    norm->addWidget(line, 4, 0, 1, 2);
    norm->addWidget(m_compressDynamicRange, 5, 0, 1, 2);
    norm->addWidget(new QLabel(QCoreApplication::translate("ToneGeneratorModulation", "Interval:"), p), 6, 0);
    norm->addWidget(m_normalizationInterval, 6, 1);
    norm->setRowStretch(7, 1);

    m_summaryPage = named(new QWidget, "m_summaryPage");
    // The pages were created without a parent; adding them hands them over to the stacked widget.
    // Their order here is free, because the constructor asks for each index with indexOf instead
    // of assuming it.
    for (QWidget* page : {m_noisePage, m_sinePage, m_gradientPage, m_normalizationPage, m_summaryPage})
        m_stackedWidget->addWidget(page);
    m_stackedWidget->setCurrentWidget(m_noisePage);
    retranslateUi(form);
}

// Sets the texts and tool tips of the member widgets, looked up in the context
// "ToneGeneratorModulation". The tree labels and explanations belong to the context
// "ToneGeneratorDialog2" and are translated elsewhere, so a text moved between the two needs its
// context changed as well.
void ToneGeneratorModulation::retranslateUi(QWidget*)
{
    m_modifiersLabel->setText(QCoreApplication::translate("ToneGeneratorModulation", "Modifiers:"));
    m_uncheckAll->setText(QCoreApplication::translate("ToneGeneratorModulation", "uncheck all"));
    m_noiseTarget->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Select the modifiers to be applied to the fundamental signal.</p></body></html>"));
    m_editSpinNoiseFrequency->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Frequency of the generated coherent noise.</p></body></html>"));
    m_editSpinNoiseAmplitude->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Amplitude of the generated noise. This value is the maximum amount by which the target parameter is modified.<br/>Frequency targets will be modified in cents (1 octave=1200 cents).<br/>Amplitude targets will be modified in percent.</p></body></html>"));
    m_editSpinNumHarmonics->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Number of overtones for the noise generator, for example to combine low frequency with high frequency noise.</p></body></html>"));
    m_editSpinLacunarity->setToolTip(boldRich(QCoreApplication::translate("ToneGeneratorModulation", "Lacunarity is the frequency ratio of successive overtones (equivalent to the "), QCoreApplication::translate("ToneGeneratorModulation", "multiply by"), QCoreApplication::translate("ToneGeneratorModulation", " setting for the overtone spacing of the fundamental).")));
    m_editSpinAmplitudeDBDelta->setToolTip(boldRich(QCoreApplication::translate("ToneGeneratorModulation", "The intensity reduction, in dB, for each successive overtone. This is equivalent to the "), QCoreApplication::translate("ToneGeneratorModulation", "dB / Rovarezi"), QCoreApplication::translate("ToneGeneratorModulation", " setting for the overtone amplitude.")));
    m_editSpinSineFrequency->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Frequency of the generated sine wave.</p></body></html>"));
    m_editSpinSineAmplitude->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Amplitude of the generated sine wave. This value is the amount by which the target parameter is modified.<br/>Frequency targets will be modified in cents (1 octave=1200 cents).<br/>Amplitude targets will be modified in percent.</p></body></html>"));
    // boldRich can set only one bold part, and this sentence has two ("from" and "to"). The
    // closing tags are removed from its result, the second bold part and the rest are appended,
    // and the document is closed again. The search text must equal the ending that boldRich
    // writes, or the tags would stay in the middle. The tool tip of m_returnToStart is put
    // together the same way.
    m_gradientTypeCombo->setToolTip(boldRich(QCoreApplication::translate("ToneGeneratorModulation", "Select the movement of the gradient curve between the "), QCoreApplication::translate("ToneGeneratorModulation", "from"), QCoreApplication::translate("ToneGeneratorModulation", " and the ")).replace(QStringLiteral("</p></body></html>"), QString()) + QStringLiteral("<span style=\" font-weight:600;\">") + QCoreApplication::translate("ToneGeneratorModulation", "to") + QStringLiteral("</span>") + QCoreApplication::translate("ToneGeneratorModulation", " values.") + QStringLiteral("</p></body></html>"));
    m_returnToStart->setText(QCoreApplication::translate("ToneGeneratorModulation", "return to start"));
    m_returnToStart->setToolTip(boldRich(QCoreApplication::translate("ToneGeneratorModulation", "If checked, the gradient curve will move back to the "), QCoreApplication::translate("ToneGeneratorModulation", "from"), QCoreApplication::translate("ToneGeneratorModulation", " value after reaching the ")).replace(QStringLiteral("</p></body></html>"), QString()) + QStringLiteral("<span style=\" font-weight:600;\">") + QCoreApplication::translate("ToneGeneratorModulation", "to") + QStringLiteral("</span>") + QCoreApplication::translate("ToneGeneratorModulation", " value.") + QStringLiteral("</p></body></html>"));
    m_linButton->setText(QCoreApplication::translate("ToneGeneratorModulation", "lin"));
    m_logButton->setText(QCoreApplication::translate("ToneGeneratorModulation", "log"));
    m_fromLabel->setText(QCoreApplication::translate("ToneGeneratorModulation", "from:"));
    m_toLabel->setText(QCoreApplication::translate("ToneGeneratorModulation", "to:"));
    m_editSpinScaleMin->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Set the value where the gradient curve starts.</p></body></html>"));
    m_editSpinScaleMax->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Set the value where the gradient curve ends.</p></body></html>"));
    m_stepSizeLabel->setText(QCoreApplication::translate("ToneGeneratorModulation", "Step size:"));
    m_swapFromToButton->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "Swap from and to"));
    m_normalizeBeforeFilterButton->setText(QCoreApplication::translate("ToneGeneratorModulation", "Normalize before resonance filters"));
    m_normalizeAfterFilterButton->setText(QCoreApplication::translate("ToneGeneratorModulation", "Normalize after resonance filters"));
    m_targetMagnitude->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Set the target level in decibel to which the volume should be normalized.</p></body></html>"));
    m_compressDynamicRange->setText(QCoreApplication::translate("ToneGeneratorModulation", "Compress dynamic range"));
    m_compressDynamicRange->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>If checked, the generated audio will be normalized over the given interval.</p></body></html>"));
    m_normalizationInterval->setToolTip(QCoreApplication::translate("ToneGeneratorModulation", "<html><head/><body><p>Select the time interval over which the volume should be normalized. A short interval means that the volume will be flattened, while a long interval will preserve the dynamic range.</p></body></html>"));
}
} // namespace Ui

// The order matters. setupUi creates the widgets, m_pageIndices must be filled before buildTree
// copies from it, and the boxes get their ranges and start values before the connections exist.
// Connected earlier, those start values would reach the edit slots and overwrite the selected
// record. The options are held by plain pointer, are used at once and are not deleted here, so
// they must not be null and must outlive the page.
ToneGeneratorDialog2::ToneGeneratorDialog2(QWidget* parent, Options::ToneGeneratorOptions* options)
    : QWidget(parent), m_options(options)
{
    setupUi(this);
    // Translates page classes into stacked-widget indices. The entries have to stand in the order
    // of the PageClass values, since buildTree picks one with the page number of a RowText.
    m_pageIndices = {m_stackedWidget->indexOf(m_noisePage), m_stackedWidget->indexOf(m_sinePage),
                     m_stackedWidget->indexOf(m_gradientPage), m_stackedWidget->indexOf(m_normalizationPage),
                     m_stackedWidget->indexOf(m_summaryPage)};
    QFont treeFont = m_noiseTarget->font();
    treeFont.setPointSize(12);
    m_noiseTarget->setFont(treeFont);
    // The position in the combo box is the gradient type itself: showGradientOnControls uses the
    // type as an index, and onChangeGradientType stores the index as the type. A new entry must
    // therefore keep positions 0 and 1 as they are.
    m_gradientTypeCombo->addItem(QCoreApplication::translate("ToneGeneratorModulation", "Straight line "), 0);
    m_gradientTypeCombo->addItem(QCoreApplication::translate("ToneGeneratorModulation", "Bell curve"), 1);
    buildTree();

    QFont small = m_uncheckAll->font();
    small.setBold(true);
    // A font whose size was set in pixels reports a point size of -1, which must not be scaled. A
    // 10 point font becomes 9 point.
    if (small.pointSizeF() > 0)
        small.setPointSizeF(small.pointSizeF() * 0.9);
    m_uncheckAll->setFont(small);

    NumericEditSpinBox::setup(m_editSpinNoiseFrequency, m_editSpinNoiseFrequencyBtn, NumericEditUnitHertz, 2, true, 0,
                              1000, 5, 1);
    // Only a starting state. setNoiseRangeMode gives this box its unit, range and decimals again
    // each time noise values are shown, and showSineWaveParam and showGradientOnControls do the
    // same for the sine amplitude and the from and to boxes.
    NumericEditSpinBox::setup(m_editSpinNoiseAmplitude, m_editSpinNoiseAmplitudeBtn, NumericEditUnitPercent, 2, false,
                              0, 1200, 1, 0.1);
    NumericEditSpinBox::setup(m_editSpinNumHarmonics, m_editSpinNumHarmonicsBtn, NumericEditUnitNone, 0, false, 1, 20,
                              1, 1);
    NumericEditSpinBox::setup(m_editSpinLacunarity, m_editSpinLacunarityBtn, NumericEditUnitNone, 2, false, 0, 10, 2,
                              0.1);
    NumericEditSpinBox::setup(m_editSpinAmplitudeDBDelta, m_editSpinAmplitudeDBDeltaBtn, NumericEditUnitDecibel, 2,
                              false, -32, 32, -6, 1);
    // The pitch's sine record supplies the start values of the sine page. It is used without a
    // null test, so the options must have a record for targetPitch.
    const Options::SineWaveParam& pitchSine = *m_options->findSineWaveParam(Options::targetPitch);
    NumericEditSpinBox::setup(m_editSpinSineFrequency, m_editSpinSineFrequencyBtn, NumericEditUnitHertz, 2, false, 0,
                              20, pitchSine.frequency, 0.1);
    NumericEditSpinBox::setup(m_editSpinSineAmplitude, m_editSpinSineAmplitudeBtn, NumericEditUnitCent, 0, false, 0,
                              1200, pitchSine.amplitude, 1);
    NumericEditSpinBox::setup(m_editSpinScaleMin, m_editSpinScaleMinBtn, NumericEditUnitPercent, 0, false, 1, 1000, 100,
                              1);
    NumericEditSpinBox::setup(m_editSpinScaleMax, m_editSpinScaleMaxBtn, NumericEditUnitPercent, 0, false, 1, 1000, 200,
                              1);
    NumericEditSpinBox::setup(m_editSpinStepSize, m_editSpinStepSizeBtn, NumericEditUnitNone, 2, false, 0, 1, 0.1, 0.1);
    m_targetMagnitude->setup(NumericEditUnitDecibel, 1, false, -100, 0, m_options->fromMagnitude, 0.1);
    m_normalizationInterval->setup(NumericEditUnitSeconds, 2, true, 0, 120, m_options->normalizationInterval, 0.1);

    connect(m_uncheckAll, &ClickableLabel::clicked, this, &ToneGeneratorDialog2::onClickedUncheckAll);
    connect(m_noiseTarget, &QTreeWidget::currentItemChanged, this, &ToneGeneratorDialog2::onCurrentModifierTargetChanged);
    connect(m_noiseTarget, &QTreeWidget::itemChanged, this, &ToneGeneratorDialog2::onModifierItemChanged);
    const auto valueChanged = QOverload<double>::of(&QDoubleSpinBox::valueChanged);
    // Qt calls slots in the order they were connected: the first enables or disables the boxes
    // that depend on the overtone count, the second stores the values. One edit of this box thus
    // emits hasChanged twice.
    connect(m_editSpinNumHarmonics, valueChanged, this, &ToneGeneratorDialog2::onChangeNumOvertones);
    connect(m_editSpinNumHarmonics, valueChanged, this, &ToneGeneratorDialog2::onChangeCurrentNoiseValues);
    for (NumericEditSpinBox* box : {m_editSpinNoiseFrequency, m_editSpinNoiseAmplitude, m_editSpinLacunarity,
                                    m_editSpinAmplitudeDBDelta})
        connect(box, valueChanged, this, &ToneGeneratorDialog2::onChangeCurrentNoiseValues);
    for (NumericEditSpinBox* box : {m_editSpinSineFrequency, m_editSpinSineAmplitude})
        connect(box, valueChanged, this, &ToneGeneratorDialog2::onChangeCurrentSineWaveValues);
    connect(m_gradientTypeCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ToneGeneratorDialog2::onChangeGradientType);
    // clicked is emitted for the user's clicks but not by setChecked, so filling the check box
    // from a record does not write that record back. The connection of m_compressDynamicRange
    // relies on this too, because loadData sets that box without blocking its signals.
    connect(m_returnToStart, &QCheckBox::clicked, this, &ToneGeneratorDialog2::onChangeCurrentGradientValues);
    // Connecting one button of the exclusive pair is enough, since lin toggles whichever of the
    // two is chosen. Connecting log as well would run the slot twice for each change.
    connect(m_linButton, &QRadioButton::toggled, this, &ToneGeneratorDialog2::onChangeGradientLinLog);
    for (NumericEditSpinBox* box : {m_editSpinScaleMin, m_editSpinScaleMax, m_editSpinStepSize})
        connect(box, valueChanged, this, &ToneGeneratorDialog2::onChangeCurrentGradientValues);
    connect(m_swapFromToButton, &QToolButton::clicked, this, &ToneGeneratorDialog2::onChangeGradientFromTo);
    connect(m_compressDynamicRange, &QCheckBox::clicked, this, &ToneGeneratorDialog2::onChangeCompression);
    // The step size is hidden but still takes part: showGradientOnControls loads it and
    // onChangeCurrentGradientValues writes it back. If the loading were dropped, the next gradient
    // edit would overwrite the stored step size with whatever the box happened to hold.
    m_stepSizeLabel->hide();
    m_editSpinStepSize->hide();
}

ToneGeneratorDialog2::~ToneGeneratorDialog2() = default;

// Returns the translated description of a row, or an empty string for a row outside the table.
QString ToneGeneratorDialog2::explanation(int row)
{
    if (row < 0 || row >= Options::modifierTargetCount)
        return QString();
    const RowText& text = rowTexts[row];
    // The heading rows' lines too: a German or Polish dialog with English
    // explanations under some rows reads as half translated.
    return QCoreApplication::translate("ToneGeneratorDialog2", text.explanation);
}

// Converts an amplitude in cents, where 1200 cents mean a doubling, to decibels: 1200 cents give
// 6.02 dB and 600 cents give 3.01 dB. showSineWaveParam uses it for the volume's sine wave.
double ToneGeneratorDialog2::centsToDecibel(double cents)
{
    return cents / centsPerDecibel;
}

// The inverse, used when the user's value is stored. A value rounded to two decimals does not come
// back exactly: 6.02 dB gives about 1199.88 cents.
double ToneGeneratorDialog2::decibelToCents(double decibel)
{
    return decibel * centsPerDecibel;
}

// Fills the tree from rowTexts and Options::modifierTargets and notes item, page index and
// checkability of each row in m_rowItems. Signals are blocked, because setting texts, check states
// and data emits itemChanged, and onModifierItemChanged would then run on a half-built tree.
void ToneGeneratorDialog2::buildTree()
{
    const QSignalBlocker blocker(m_noiseTarget);
    m_noiseTarget->clear();
    // clear has deleted the old items, so the entries that point to them are replaced straight
    // away.
    m_rowItems.assign(Options::modifierTargetCount, RowItem());
    for (int row = 0; row < Options::modifierTargetCount; ++row) {
        const RowText& text = rowTexts[row];
        // A parent must have a smaller row number than its children, because its item is looked up
        // in m_rowItems while that list is still being filled. A parent number outside the table
        // makes the row a top-level item.
        const int parent = Options::modifierTargets[row].parent;
        QTreeWidgetItem* item = (parent >= 0 && parent < Options::modifierTargetCount)
                                    ? new QTreeWidgetItem(m_rowItems[static_cast<std::size_t>(parent)].item)
                                    : new QTreeWidgetItem(m_noiseTarget);
        item->setText(0, tr(text.tree));
        if (!text.checkable)
            item->setFlags(item->flags() & ~Qt::ItemIsUserCheckable);
        if (text.checkable) {
            item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
            // The check box appears because a check state is set, not because of the flag. Heading
            // rows never get one and so show no box.
            item->setCheckState(0, m_options->isModifierEnabled(row) ? Qt::Checked : Qt::Unchecked);
        }
        if (row == 0 || row == 11) {
            QFont bold = item->font(0);
            bold.setWeight(75);
            item->setFont(0, bold);
        }
        // The way back from an item to its row: the selection and check slots read this number to
        // find the page, the record and the parents.
        item->setData(0, Qt::UserRole, row);
        m_rowItems[static_cast<std::size_t>(row)] = {item, m_pageIndices[static_cast<std::size_t>(text.page)],
                                                     text.checkable};
    }
    m_noiseTarget->collapseAll();
    m_rowItems[0].item->setExpanded(true);
    m_rowItems[11].item->setExpanded(true);
    // Opens the branches that lead to enabled modifiers, so that no checked row is hidden after
    // loading. The walk starts at the row's parent, which leaves the enabled row itself collapsed
    // unless something below it is enabled as well. The headings 0 and 11 were opened just before.
    for (int row = 0; row < Options::modifierTargetCount; ++row) {
        if (row == 0 || row == 11 || !m_options->isModifierEnabled(row))
            continue;
        for (QTreeWidgetItem* up = m_rowItems[static_cast<std::size_t>(row)].item->parent(); up; up = up->parent())
            up->setExpanded(true);
    }
    m_noiseTarget->header()->setSectionResizeMode(0, QHeaderView::ResizeToContents);
    // Takes half of the page's width at this moment and keeps it when the page is resized later.
    // In the constructor the page is 751 wide from setupUi, which gives 375.
    m_noiseTarget->setFixedWidth(width() / 2);
}

// The record that the edit slots write to. It follows selectedModifier, not the visible page, so
// each slot casts it to the type it expects. The cast gives null for a null record as well as for
// one of another type, and the slot then leaves without changing anything.
Options::ModifierParam* ToneGeneratorDialog2::selectedParam()
{
    return m_options->modifierParam(m_options->selectedModifier);
}

// Runs when the user picks a row, when onModifierItemChanged selects the row just checked, and
// directly from loadData. current is null when the tree has no current item, and then the page and
// the selection stay as they are.
void ToneGeneratorDialog2::onCurrentModifierTargetChanged(QTreeWidgetItem* current, QTreeWidgetItem*)
{
    qDebug() << "onCurrentModifierTargetChanged";
    if (!current)
        return;
    const int row = current->data(0, Qt::UserRole).toInt();
    if (row < 0 || row >= Options::modifierTargetCount)
        return;
    m_stackedWidget->setCurrentIndex(m_rowItems[static_cast<std::size_t>(row)].pageIndex);
    // Must be set before the controls are filled. writeEffectiveRange reads the row from here, and
    // an edit made afterwards goes to the record of this row.
    m_options->selectedModifier = row;
    m_breadCrumbLabel->setText(explanation(row));
    m_options->showModifierInClient(row, *this);
}

// Switches the noise range box between cents (0 to 2400, whole numbers) and percent (0 to 1000,
// two decimals) and passes the current value on as the start value. That value may not fit the new
// range, so showNoiseParam calls this with signals blocked and sets the record's value afterwards.
void ToneGeneratorDialog2::setNoiseRangeMode(bool cents)
{
    const double value = m_editSpinNoiseAmplitude->value();
    if (cents)
        NumericEditSpinBox::setup(m_editSpinNoiseAmplitude, m_editSpinNoiseAmplitudeBtn, NumericEditUnitCent, 0,
                                  false, 0, 2400, value, 1);
    else
        NumericEditSpinBox::setup(m_editSpinNoiseAmplitude, m_editSpinNoiseAmplitudeBtn, NumericEditUnitPercent, 2,
                                  false, 0, 1000, value, 0.1);
}

// Shows a noise record on the noise page. The key must belong to a record, as the result is used
// without a null test. The boxes and their buttons stay blocked throughout; otherwise the first
// setValue would make onChangeCurrentNoiseValues copy all five boxes, four of them still with old
// values, into the selected record.
void ToneGeneratorDialog2::showNoiseParam(int targetKey)
{
    const Options::NoiseParam& noise = *m_options->findNoiseParam(targetKey);
    {
        std::vector<QSignalBlocker> blockers;
        blockAll(blockers, {m_noiseTarget, m_editSpinNoiseFrequency, m_editSpinNoiseAmplitude, m_editSpinNumHarmonics,
                            m_editSpinLacunarity, m_editSpinAmplitudeDBDelta, m_editSpinNoiseFrequencyBtn,
                            m_editSpinNoiseAmplitudeBtn, m_editSpinNumHarmonicsBtn, m_editSpinLacunarityBtn,
                            m_editSpinAmplitudeDBDeltaBtn});
        // Has to come before the values are set, because a spin box limits them to its current
        // range. A stored 1800 cents would be cut to 1000 if the box were still in percent mode.
        setNoiseRangeMode(Options::isFrequencyTarget(targetKey));
        const std::pair<NumericEditSpinBox*, double> values[] = {{m_editSpinNoiseFrequency, noise.frequency},
                                                                  {m_editSpinNoiseAmplitude, noise.amplitude},
                                                                  {m_editSpinNumHarmonics, double(noise.numOvertones)},
                                                                  {m_editSpinLacunarity, noise.lacunarity},
                                                                  {m_editSpinAmplitudeDBDelta, noise.dbDelta}};
        for (const auto& entry : values) {
            entry.first->setValue(entry.second);
            // With the box's signals blocked, the button is given the value by hand. Reading it
            // back from the box passes on the number after limiting and rounding, so both show the
            // same.
            entry.first->sendValueToButton(entry.first->value());
        }
        // Called directly because the blocked box does not trigger it. It brings the enabled state
        // of the lacunarity and dB boxes in line with the loaded count.
        onChangeNumOvertones();
    }
}

// Shows a sine record and fits the amplitude box to its target: decibels for the volume, cents for
// frequency targets and percent for the rest. The key must belong to a record.
void ToneGeneratorDialog2::showSineWaveParam(int targetKey)
{
    const Options::SineWaveParam& sine = *m_options->findSineWaveParam(targetKey);
    std::vector<QSignalBlocker> blockers;
    blockAll(blockers, {m_editSpinSineFrequency, m_editSpinSineAmplitude, m_editSpinSineFrequencyBtn,
                        m_editSpinSineAmplitudeBtn});
    // Remembers which unit the amplitude box now shows. onChangeCurrentSineWaveValues needs it to
    // turn decibels back into cents for the volume.
    m_sineTarget = targetKey;
    m_editSpinSineFrequency->setValue(sine.frequency);
    m_editSpinSineFrequency->sendValueToButton(m_editSpinSineFrequency->value());
    // The generator reads the volume's sine amplitude as cents of amplitude;
    // the user sees and types decibels.
    const bool decibel = targetKey == Options::targetVolume;
    // For the volume, a stored 600 cents is shown as 3.01 dB. The upper limit below is converted
    // the same way, so 1200 cents become 6.02 dB and the box covers the same span in either unit.
    const double shown = decibel ? centsToDecibel(sine.amplitude) : sine.amplitude;
    m_editSpinSineAmplitude->setDecimals(decibel ? 2 : 0);
    if (decibel)
        NumericEditSpinBox::setup(m_editSpinSineAmplitude, m_editSpinSineAmplitudeBtn, NumericEditUnitDecibel, 2,
                                  false, 0, centsToDecibel(1200.0), shown, 0.01);
    else
        NumericEditSpinBox::setup(m_editSpinSineAmplitude, m_editSpinSineAmplitudeBtn,
                                  Options::isFrequencyTarget(targetKey) ? NumericEditUnitCent : NumericEditUnitPercent,
                                  0, false, 0, 1200, shown, 1);
    m_editSpinSineAmplitude->setValue(shown);
    m_editSpinSineAmplitude->sendValueToButton(m_editSpinSineAmplitude->value());
}

// Fills the gradient controls from a record without triggering their slots. The order is type and
// scale, then unit and range of the from and to boxes, then their values. It is also the way to
// redraw the page after the record itself was changed, as onChangeGradientFromTo and
// onChangeGradientLinLog do.
void ToneGeneratorDialog2::showGradientOnControls(const Options::GradientParam& gradient)
{
    std::vector<QSignalBlocker> blockers;
    blockAll(blockers, {m_gradientTypeCombo, m_returnToStart, m_linButton, m_logButton, m_editSpinScaleMin,
                        m_editSpinScaleMax, m_editSpinStepSize, m_editSpinScaleMinBtn, m_editSpinScaleMaxBtn,
                        m_editSpinStepSizeBtn});
    m_gradientTypeCombo->setCurrentIndex(gradient.type);
    m_returnToStart->setChecked(gradient.returnToStart);
    // Both calls are needed. Qt does not let the checked button of an exclusive pair be unchecked
    // directly, so it is the call with true that moves the mark and clears the other button: the
    // first call for a linear record, the second for a logarithmic one.
    m_linButton->setChecked(!gradient.isLog);
    m_logButton->setChecked(gradient.isLog);
    // Tells onChangeCurrentGradientValues which unit the from and to boxes hold. It is reset here
    // on each showing, so decibels never carry over from a volume gradient to another target.
    m_fromToInDecibel = false;
    const bool volume = gradient.targetRow == volumeGradientRow;
    double from = gradient.from;
    double to = gradient.to;
    if (volume && gradient.isLog) {
        m_fromToInDecibel = true;
        NumericEditSpinBox::setup(m_editSpinScaleMin, m_editSpinScaleMinBtn, NumericEditUnitDecibel, 1, false, -150, 0,
                                  0, 1);
        NumericEditSpinBox::setup(m_editSpinScaleMax, m_editSpinScaleMaxBtn, NumericEditUnitDecibel, 1, false, -150, 0,
                                  0, 1);
        // The record keeps percent, with 100 as full level: 100 becomes 0 dB, 50 becomes -6.02 dB
        // and is shown as -6.0, and 10 becomes -20 dB. Zero has no logarithm and is shown as the
        // lower limit of -150. A value above 100 percent is limited to 0 dB by the box.
        from = from > 0.0 ? 20.0 * std::log10(from / 100.0) : -150.0;
        to = to > 0.0 ? 20.0 * std::log10(to / 100.0) : -150.0;
    } else {
        // A volume may go down to 0 percent, while the other targets start at 1 percent. The
        // minimum also serves as the start value in setup, but the record's values replace it a
        // few lines further on.
        const double minimum = volume ? 0.0 : 1.0;
        NumericEditSpinBox::setup(m_editSpinScaleMin, m_editSpinScaleMinBtn, NumericEditUnitPercent, 0, false, minimum,
                                  1000, minimum, 1);
        NumericEditSpinBox::setup(m_editSpinScaleMax, m_editSpinScaleMaxBtn, NumericEditUnitPercent, 0, false, minimum,
                                  1000, minimum, 1);
    }
    m_editSpinScaleMin->setValue(from);
    m_editSpinScaleMax->setValue(to);
    m_editSpinStepSize->setValue(gradient.stepSize);
    for (NumericEditSpinBox* box : {m_editSpinScaleMin, m_editSpinScaleMax, m_editSpinStepSize})
        box->sendValueToButton(box->value());
}

// Shows a gradient record together with the range it results in. The controls follow targetKey
// while the range text follows selectedModifier, so both have to mean the same row when this is
// called.
void ToneGeneratorDialog2::showGradientParam(int targetKey)
{
    showGradientOnControls(*m_options->findGradientParam(targetKey));
    writeEffectiveRange();
}

// Writes the range that the selected gradient really covers. It leaves the label alone when no
// valid row is selected or the row has no target key in range. The key must have a gradient
// record; the callers make sure of that by having just shown or edited one.
void ToneGeneratorDialog2::writeEffectiveRange()
{
    const int row = m_options->selectedModifier;
    if (row < 0 || row >= Options::modifierTargetCount)
        return;
    const int key = Options::ToneGeneratorOptions::targetKeyOf(row);
    if (key < 0 || key >= Options::recordKeyCount)
        return;
    const Options::GradientParam& gradient = *m_options->findGradientParam(key);
    double low = 0.0;
    double high = 0.0;
    double scale = 1.0;
    m_options->gradientEffectiveRange(gradient, row, low, high, scale);
    // Frequencies are printed in hertz as delivered, without the scale. For the volume and its
    // sine amplitude, low and high times scale are linear ratios: 0.5 and 1.0 with scale 1 give
    // "-6.02 to 0.00 dB". The pitch's sine amplitude is scaled and printed in cents. For another
    // key the old text stays.
    if (Options::isFrequencyTarget(key)) {
        m_effectiveRangeLabel->setText(
            tr("Effective Range: %1 Hz to %2 Hz").arg(generalNumber(low), generalNumber(high)));
    } else if (key == Options::targetVolume || key == Options::targetVolumeSineAmplitude) {
        m_effectiveRangeLabel->setText(
            tr("Effective Range: %1 to %2 dB").arg(decibelText(low * scale), decibelText(high * scale)));
    } else if (key == Options::targetPitchSineAmplitude) {
        m_effectiveRangeLabel->setText(
            tr("Effective Range: %1 to %2 cent").arg(generalNumber(low * scale), generalNumber(high * scale)));
    }
}

// Lacunarity and dB delta describe the step from one overtone to the next, so with a count of 1
// they have no effect and are disabled; from 2 on they can be edited.
void ToneGeneratorDialog2::onChangeNumOvertones()
{
    qDebug() << "onChangeNumOvertones";
    const bool more = m_editSpinNumHarmonics->value() > 1.0;
    m_editSpinLacunarity->setEnabled(more);
    m_editSpinAmplitudeDBDelta->setEnabled(more);
    emit hasChanged();
}

// Stores all five noise boxes in the selected record, whichever of them changed. That is only
// correct while the boxes show this very record, which is why showNoiseParam loads them as one
// blocked step. Nothing happens when the selected row has no noise record.
void ToneGeneratorDialog2::onChangeCurrentNoiseValues()
{
    qDebug() << "onChangeCurrentNoiseValues";
    auto* noise = dynamic_cast<Options::NoiseParam*>(selectedParam());
    if (!noise)
        return;
    noise->frequency = m_editSpinNoiseFrequency->value();
    noise->amplitude = m_editSpinNoiseAmplitude->value();
    noise->numOvertones = static_cast<int>(m_editSpinNumHarmonics->value());
    noise->lacunarity = m_editSpinLacunarity->value();
    noise->dbDelta = m_editSpinAmplitudeDBDelta->value();
    emit hasChanged();
}

void ToneGeneratorDialog2::onChangeCurrentSineWaveValues()
{
    qDebug() << "onChangeCurrentSineWaveValues";
    auto* sine = dynamic_cast<Options::SineWaveParam*>(selectedParam());
    if (!sine)
        return;
    sine->frequency = m_editSpinSineFrequency->value();
    const double shown = m_editSpinSineAmplitude->value();
    // The conversion depends on the target shown last, not on the selected row. For the volume, a
    // typed 3.01 dB is stored as about 599.94 cents; for the other targets the number is stored as
    // it stands.
    sine->amplitude = m_sineTarget == Options::targetVolume ? decibelToCents(shown) : shown;
    emit hasChanged();
}

// Stores all the gradient controls except the type, which onChangeGradientType writes, then
// refreshes the range text and reports the change. The record is complete before hasChanged goes
// out, so a listener reads the new values.
void ToneGeneratorDialog2::onChangeCurrentGradientValues()
{
    qDebug() << "onChangeCurrentGradientValues";
    auto* gradient = dynamic_cast<Options::GradientParam*>(selectedParam());
    if (!gradient)
        return;
    gradient->returnToStart = m_returnToStart->isChecked();
    gradient->isLog = m_logButton->isChecked();
    double from = m_editSpinScaleMin->value();
    double to = m_editSpinScaleMax->value();
    // Back from decibels to percent: -20 becomes 10, and -6.0 becomes about 50.12. The lower limit
    // of -150 stands for zero and is stored as exactly 0; the formula alone would leave a tiny
    // remainder, and zero would not survive being shown and stored again.
    if (m_fromToInDecibel) {
        from = from <= -150.0 ? 0.0 : 100.0 * std::pow(10.0, from / 20.0);
        to = to <= -150.0 ? 0.0 : 100.0 * std::pow(10.0, to / 20.0);
    }
    gradient->from = from;
    gradient->to = to;
    gradient->stepSize = m_editSpinStepSize->value();
    writeEffectiveRange();
    emit hasChanged();
}

// Stores the type and leaves the rest to onChangeCurrentGradientValues, which also emits
// hasChanged. An index other than 0 or 1, such as the -1 of a combo box without a selection, is
// stored as 0.
void ToneGeneratorDialog2::onChangeGradientType(int index)
{
    qDebug() << "onChangeGradientType" << index;
    if (auto* gradient = dynamic_cast<Options::GradientParam*>(selectedParam()))
        gradient->type = (index == 0 || index == 1) ? index : 0;
    m_stepSizeLabel->hide();
    m_editSpinStepSize->hide();
    m_returnToStart->setEnabled(true);
    onChangeCurrentGradientValues();
}

// Swaps the values in the record and shows them again, instead of swapping the boxes. This works
// in either unit and avoids the rounding of the boxes. The boxes are blocked while they are
// redrawn, so the range text and hasChanged have to be handled here.
void ToneGeneratorDialog2::onChangeGradientFromTo()
{
    auto* gradient = dynamic_cast<Options::GradientParam*>(selectedParam());
    if (!gradient)
        return;
    std::swap(gradient->from, gradient->to);
    showGradientOnControls(*gradient);
    writeEffectiveRange();
    emit hasChanged();
}

// Changes only the flag and then shows the record again in the new unit. The from and to boxes
// must not be read here, since they still hold the old unit: for a volume gradient, 50 percent
// would be taken for 50 dB. The stored 50 stays and the box changes to -6.0.
void ToneGeneratorDialog2::onChangeGradientLinLog()
{
    auto* gradient = dynamic_cast<Options::GradientParam*>(selectedParam());
    if (!gradient)
        return;
    gradient->isLog = m_logButton->isChecked();
    showGradientOnControls(*gradient);
    emit hasChanged();
}

// Writes the switch to the options at once, and the interval can be edited only while compression
// is on. loadData sets the same enabled state, because its setChecked does not come through here.
void ToneGeneratorDialog2::onChangeCompression()
{
    m_options->compressDynamicRange = m_compressDynamicRange->isChecked();
    m_normalizationInterval->setEnabled(m_options->compressDynamicRange);
    emit hasChanged();
}

// Reacts to changes of tree items, whether by check box or otherwise. Checking a row also checks
// the checkable rows above it, since a nested modifier acts on the sine wave it sits under.
// Unchecking changes that one row and leaves the rows above and below as they are.
void ToneGeneratorDialog2::onModifierItemChanged(QTreeWidgetItem* item, int)
{
    const bool checked = item->checkState(0) == Qt::Checked;
    qDebug() << "item " << item->text(0) << " is now " << (checked ? "checked" : "not checked");
    const int row = item->data(0, Qt::UserRole).toInt();
    if (row >= 0 && row < Options::modifierTargetCount && m_rowItems[static_cast<std::size_t>(row)].checkable) {
        m_options->setModifierEnabled(row, checked);
        if (checked) {
            {
                // Covers only the loop. Without it, each parent checked below would run this slot
                // again and move the selection to the parent. As the slot does not run for them,
                // their state is written to the options by hand.
                const QSignalBlocker blocker(m_noiseTarget);
                for (QTreeWidgetItem* up = item->parent(); up; up = up->parent()) {
                    const int upRow = up->data(0, Qt::UserRole).toInt();
                    if (upRow >= 0 && upRow < Options::modifierTargetCount
                        && m_rowItems[static_cast<std::size_t>(upRow)].checkable) {
                        up->setCheckState(0, Qt::Checked);
                        m_options->setModifierEnabled(upRow, true);
                    }
                }
            }
            // Outside the blocked part on purpose: the selection change has to reach
            // onCurrentModifierTargetChanged, which opens the page of the modifier just switched
            // on.
            m_noiseTarget->setCurrentItem(item);
        }
    }
    emit hasChanged();
}

// Clears the options first and then the boxes. With signals blocked, the boxes do not each run
// onModifierItemChanged, so the whole action ends in a single hasChanged. The selected row and its
// page stay as they are.
void ToneGeneratorDialog2::onClickedUncheckAll()
{
    m_options->uncheckAllModifiers();
    {
        const QSignalBlocker blocker(m_noiseTarget);
        for (const RowItem& row : m_rowItems) {
            if (row.checkable)
                row.item->setCheckState(0, Qt::Unchecked);
        }
    }
    emit hasChanged();
}

// Copies the options into the page without emitting itemChanged or currentItemChanged from the
// tree, which stays blocked to the end; setting the check states would otherwise write them back
// and move the selection. A magnitudeType other than 0 selects normalising before the filters, and
// storeData writes it back as 1.
void ToneGeneratorDialog2::loadData()
{
    const QSignalBlocker blocker(m_noiseTarget);
    qDebug() << "loadData";
    (m_options->magnitudeType != 0 ? m_normalizeBeforeFilterButton : m_normalizeAfterFilterButton)->setChecked(true);
    m_targetMagnitude->setValue(m_options->fromMagnitude);
    m_normalizationInterval->setValue(m_options->normalizationInterval);
    m_compressDynamicRange->setChecked(m_options->compressDynamicRange);
    m_normalizationInterval->setEnabled(m_options->compressDynamicRange);
    const int selected = m_options->selectedModifier;
    // With a row outside the table the current item is kept, and the call at the end then makes
    // that item's row the selected one.
    if (selected >= 0 && selected < Options::modifierTargetCount)
        m_noiseTarget->setCurrentItem(m_rowItems[static_cast<std::size_t>(selected)].item);
    for (int row = 0; row < Options::modifierTargetCount; ++row) {
        const RowItem& item = m_rowItems[static_cast<std::size_t>(row)];
        if (item.checkable)
            item.item->setCheckState(0, m_options->isModifierEnabled(row) ? Qt::Checked : Qt::Unchecked);
    }
    // The blocked tree does not report the new current item, so the slot is called directly to
    // open its page and show its values. It returns at once if there is no current item.
    onCurrentModifierTargetChanged(m_noiseTarget->currentItem(), nullptr);
}

// Writes the normalisation settings to the options. The modifier values are not repeated here
// because their slots have already stored them with each edit. The normalisation choice, target
// level and interval have no slot of their own in this class, so an edit of them reaches the
// options through this call.
void ToneGeneratorDialog2::storeData()
{
    m_options->magnitudeType = m_normalizeBeforeFilterButton->isChecked() ? 1 : 0;
    m_options->fromMagnitude = m_targetMagnitude->spinBox()->value();
    m_options->normalizationInterval = m_normalizationInterval->spinBox()->value();
    m_options->compressDynamicRange = m_compressDynamicRange->isChecked();
}

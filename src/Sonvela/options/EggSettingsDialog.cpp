/*
 * Builds a form for EGG display and contact quotient settings, loads it from the engine's options
 * record and writes it back on apply. The constructor creates the widgets first, then fills them
 * and ties their signals to one slot that just marks the page as modified. OnOK does nothing on an
 * unmodified page; otherwise it copies the whole form into the record, requests update level 4 and
 * clears the mark.
 */
#include "options/EggSettingsDialog.h"

#include "customize/ColorSchemeCombo.h"
#include "display/CDPI.h"
#include "engine/AppEngine.h"
#include "settings/AnalyzerData.h"
#include "settings/EggDisplaySettings.h"
#include "settings/QNOptions.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QRadioButton>
#include <QVBoxLayout>

#include <utility>

namespace
{
// Returns the engine's live record, not a copy, so writes through the reference take effect at
// once. The engine must exist whenever this is called, both at construction and on apply.
Options::VarnikGraphOptions& eggSettingsDialogOptions()
{
    return AppEngine::instance()->getOptions();
}

// The EGG views are not offered: the record reports them hidden.
bool isEggHistoryVisible()
{
    return false;
}

bool isShortTermAudioEggVisible()
{
    return false;
}
} // namespace

EggSettingsDialog::EggSettingsDialog(QWidget* parent)
    : OptionsPage(parent)
    , eggColorMaps(std::make_unique<ColorSchemeComboModel>())
    , dEggColorMaps(std::make_unique<ColorSchemeComboModel>())
{
    // This comes first because it assigns the widget pointers that the rest of the constructor
    // uses.
    buildForm();
    // The width of 300 is scaled for the screen, and a height of 0 sets no minimum. Both colormap
    // combos sit in the same grid column, so the column is at least this wide for the second one
    // too.
    m_eggWavegramColormap->setMinimumSize(CDPI::getInstance().scaleX(300), 0);
    Options::EggDisplaySettings& egg = eggSettingsDialogOptions().getEggDisplaySettings();
    eggColorMaps->attachCombo(m_eggWavegramColormap, egg.EggColorMap);
    dEggColorMaps->attachCombo(m_dEggWavegramColormap, egg.DEggColorMap);
    for (QCheckBox* box : {m_CQHistoryButton, m_shortTermAudioEggButton}) {
        QFont bold = box->font();
        bold.setWeight(75);
        box->setFont(bold);
    }
    // The clicked signal comes from user action and not from setChecked, so loading the stored
    // values further down does not reach OnBnClicked through these connections.
    for (QCheckBox* box : {m_CQHistoryButton, m_eggHistoryCQ, m_eggHistoryDEGGMinMax, m_eggHistoryWavegram,
                           m_eggHistoryDEGGWavegram, m_shortTermAudioEggButton, m_shortTermAudio,
                           m_shortTermAudioDerivative, m_shortTermEGG, m_shortTermDEGG, m_invertAudioDisplayPolarity,
                           m_invertEGGDisplayPolarity})
        connect(box, &QCheckBox::clicked, this, &EggSettingsDialog::OnBnClicked);
    const Options::QNOptions& qn = eggSettingsDialogOptions().getAnalyzerData().eggOptions;
    // The record holds the level as a fraction and the field shows a percentage, so a stored 0.35
    // is passed as 35.0. OnOK divides by 100 to turn it back.
    m_criterionLevelWidget->setup(NumericEditUnitPercent, 2, false, 0.0, 100.0, qn.criterionLevel * 100.0, 1.0);
    // Unlike clicked, valueChanged also fires when code sets the value. Connecting after setup
    // keeps the initial value from counting as an edit.
    connect(m_criterionLevelWidget->spinBox(), qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &EggSettingsDialog::OnBnClicked);
    // The ids are the very numbers stored in cqMethod: they pick the button to check on loading
    // and are written back by OnOK. Renumbering them would change what an already stored value
    // selects.
    m_CQMethod_buttonGroup->addButton(m_cqMethod_criterionLevel, 0);
    m_CQMethod_buttonGroup->addButton(m_cqMethod_dEGG_minMax, 1);
    m_CQMethod_buttonGroup->addButton(m_cqMethod_dEGGmax_clMin, 2);
    connect(m_CQMethod_buttonGroup, &QButtonGroup::idClicked, this,
            &EggSettingsDialog::OnBnClicked);

    // The two panel head boxes start from the fixed false above rather than from the record.
    // Unless the user ticks them, an apply therefore writes both views as not visible.
    m_CQHistoryButton->setChecked(isEggHistoryVisible());
    m_eggHistoryCQ->setChecked(egg.eggHistoryShowCQ);
    m_eggHistoryDEGGMinMax->setChecked(egg.eggHistoryShowMinMax);
    m_eggHistoryWavegram->setChecked(egg.eggHistoryShowWavegram);
    m_eggHistoryDEGGWavegram->setChecked(egg.eggHistoryShowDEggWavegram);
    m_shortTermAudioEggButton->setChecked(isShortTermAudioEggVisible());
    m_shortTermAudio->setChecked(egg.displayShortTermAudio);
    m_shortTermAudioDerivative->setChecked(egg.displayShortTermDAudio);
    m_shortTermEGG->setChecked(egg.displayShortTermEgg);
    m_shortTermDEGG->setChecked(egg.displayShortTermDEgg);
    m_invertAudioDisplayPolarity->setChecked(egg.invertDisplayAudio);
    m_invertEGGDisplayPolarity->setChecked(egg.invertDisplayEGG);
    // For a stored method other than 0, 1 or 2 the group returns null and no radio button is
    // checked. OnOK then finds no checked id and leaves the stored number alone.
    if (QAbstractButton* method = m_CQMethod_buttonGroup->button(qn.cqMethod))
        method->setChecked(true);

    setTrackChanges(true);
    // The combos got their stored colormaps in attachCombo above, so a signal sent during that
    // first selection would not reach this slot.
    connect(eggColorMaps.get(), &ColorSchemeComboModel::currentSchemeChanged, this, &EggSettingsDialog::OnBnClicked);
    connect(dEggColorMaps.get(), &ColorSchemeComboModel::currentSchemeChanged, this, &EggSettingsDialog::OnBnClicked);
    // The polarity boxes are hidden with their group but still hold the loaded values, so an apply
    // writes those same values back.
    m_displayPolarityGroup->hide();
}

// Nothing is saved here, so edits not yet applied are lost. The two colormap models are members
// and go before the combos, which the QWidget destructor deletes as children.
EggSettingsDialog::~EggSettingsDialog() = default;

// Creates the widgets and their layouts without reading any settings; the constructor fills in the
// values and makes the connections. It is meant to run once, since each run would create a new set
// of widgets.
void EggSettingsDialog::buildForm()
{
    setWindowTitle(tr("Dialog"));
    auto* column = new QVBoxLayout(this);
    auto* panels = new QHBoxLayout;
    // Builds one framed panel: a head box above a grid of boxes. The new boxes are stored through
    // the addresses in the list, which is how the member pointers get set. Texts are matched to
    // boxes by position and the text iterator is not checked against its end, so both lists need
    // the same length.
    auto panel = [&](QCheckBox*& head, const QString& title, const QString& tip, std::initializer_list<QCheckBox**> boxes,
                     std::initializer_list<QString> texts) {
        auto* frame = new QFrame(this);
        frame->setFrameShape(QFrame::StyledPanel);
        auto* layout = new QVBoxLayout(frame);
        head = new QCheckBox(title, frame);
        head->setToolTip(tip);
        layout->addWidget(head);
        auto* grid = new QGridLayout;
        int row = 0;
        auto text = texts.begin();
        for (QCheckBox** box : boxes) {
            *box = new QCheckBox(*text++, frame);
            grid->addWidget(*box, row, 0);
            // The row number advances here, after both cells are placed, so the four boxes of a
            // panel land in rows 0 to 3, each with an empty label beside it.
            grid->addWidget(new QLabel(frame), row++, 1);
        }
        layout->addLayout(grid);
        panels->addWidget(frame);
    };
    // The order of the two lists decides which member gets which caption: the third address,
    // m_eggHistoryWavegram, takes the third text, "EGG Wavegram". Moving an entry in one list
    // means moving it in the other.
    panel(m_CQHistoryButton, tr("EGG History"),
          tr("<b>EGG History</b><br/>Display the EGG History, which shows a long-term view<br/>of the Closed Quotient "
             "(CQ) and/or the Wavegram."),
          {&m_eggHistoryCQ, &m_eggHistoryDEGGMinMax, &m_eggHistoryWavegram, &m_eggHistoryDEGGWavegram},
          {tr("Contact Quotient (CQ)"), tr("dEGG Max and Min"), tr("EGG Wavegram"), tr("dEGG Wavegram")});
    m_eggHistoryWavegram->setToolTip(tr("<html><head/><body><p>The EGG Wavegram will be enabled in future versions of "
                                        "the software.</p></body></html>"));
    m_eggHistoryDEGGWavegram->setToolTip(tr("<html><head/><body><p>The dEGG Wavegram will be enabled in future "
                                            "versions of the software.</p></body></html>"));
    panel(m_shortTermAudioEggButton, tr("Short-term Audio / EGG"),
          tr("<b>Short-term Audio / EGG</b><br/>Display a short-term view of<br/>the Audio and EGG signal."),
          {&m_shortTermAudio, &m_shortTermAudioDerivative, &m_shortTermEGG, &m_shortTermDEGG},
          {tr("Audio"), tr("Audio Derivative"), tr("Electroglottograph (EGG)"), tr("EGG Derivative (dEGG)")});
    // The table copies the pointer values, so it has to follow both panel calls; before them the
    // boxes do not exist.
    const std::pair<QCheckBox*, const char*> panelBoxes[] = {
        {m_CQHistoryButton, "m_CQHistoryButton"},
        {m_eggHistoryCQ, "m_eggHistoryCQ"},
        {m_eggHistoryDEGGMinMax, "m_eggHistoryDEGGMinMax"},
        {m_eggHistoryWavegram, "m_eggHistoryWavegram"},
        {m_eggHistoryDEGGWavegram, "m_eggHistoryDEGGWavegram"},
        {m_shortTermAudioEggButton, "m_shortTermAudioEggButton"},
        {m_shortTermAudio, "m_shortTermAudio"},
        {m_shortTermAudioDerivative, "m_shortTermAudioDerivative"},
        {m_shortTermEGG, "m_shortTermEGG"},
        {m_shortTermDEGG, "m_shortTermDEGG"}};
    for (const auto& named : panelBoxes)
        named.first->setObjectName(QLatin1String(named.second));
    column->addLayout(panels);
    column->addStretch(1);

    auto* cq = new QGroupBox(tr("Contact Quotient "), this);
    auto* cqGrid = new QGridLayout(cq);
    cqGrid->addWidget(new QLabel(tr("CQ Determination Method:"), cq), 0, 0);
    // The group is no widget and takes no part in the layout. It supplies the ids of the radio
    // buttons, which the constructor adds to it.
    m_CQMethod_buttonGroup = new QButtonGroup(this);
    m_cqMethod_criterionLevel = new QRadioButton(tr("Criterion Level for Close and Open"), cq);
    m_cqMethod_criterionLevel->setObjectName(QStringLiteral("m_cqMethod_criterionLevel"));
    m_cqMethod_dEGG_minMax = new QRadioButton(tr("Close: dEGG Max, Open: dEGG Min"), cq);
    m_cqMethod_dEGG_minMax->setObjectName(QStringLiteral("m_cqMethod_dEGG_minMax"));
    m_cqMethod_dEGGmax_clMin = new QRadioButton(tr("Close: dEGG Max, Open: Criterion Level"), cq);
    m_cqMethod_dEGGmax_clMin->setObjectName(QStringLiteral("m_cqMethod_dEGGmax_clMin"));
    cqGrid->addWidget(m_cqMethod_criterionLevel, 0, 1);
    cqGrid->addWidget(m_cqMethod_dEGG_minMax, 1, 1);
    cqGrid->addWidget(m_cqMethod_dEGGmax_clMin, 2, 1);
    cqGrid->addWidget(new QLabel(tr("Criterion Level:"), cq), 3, 0);
    m_criterionLevelWidget = new NumericEditWidget(cq);
    m_criterionLevelWidget->setObjectName(QStringLiteral("m_criterionLevelWidget"));
    m_criterionLevelWidget->setToolTip(
        tr("<b>Criterion Level</b><br/>The Criterion Level (or CL) is an imaginary line that is drawn across the EGG "
           "signal.<br/>The parts of the signal above the CL line are counted as closed, and the parts below<br/>the "
           "line are counted as open."));
    cqGrid->addWidget(m_criterionLevelWidget, 3, 1);
    column->addWidget(cq);
    column->addStretch(1);

    auto* wavegrams = new QGroupBox(tr("Wavegrams"), this);
    auto* wavegramGrid = new QGridLayout(wavegrams);
    wavegramGrid->addWidget(new QLabel(tr("EGG Wavegram Colormap:"), wavegrams), 0, 0);
    m_eggWavegramColormap = new ColorSchemeCombo(wavegrams);
    m_eggWavegramColormap->setObjectName(QStringLiteral("m_eggWavegramColormap"));
    wavegramGrid->addWidget(m_eggWavegramColormap, 0, 1);
    wavegramGrid->addWidget(new QLabel(tr("dEGG Wavegram Colormap:"), wavegrams), 1, 0);
    m_dEggWavegramColormap = new ColorSchemeCombo(wavegrams);
    m_dEggWavegramColormap->setObjectName(QStringLiteral("m_dEggWavegramColormap"));
    wavegramGrid->addWidget(m_dEggWavegramColormap, 1, 1);
    column->addWidget(wavegrams);
    m_displayPolarityGroup = new QGroupBox(tr("Display Polarity"), this);
    auto* polarity = new QVBoxLayout(m_displayPolarityGroup);
    m_invertAudioDisplayPolarity = new QCheckBox(tr("invert audio polarity for display"), m_displayPolarityGroup);
    m_invertAudioDisplayPolarity->setObjectName(QStringLiteral("m_invertAudioDisplayPolarity"));
    m_invertEGGDisplayPolarity = new QCheckBox(tr("invert EGG polarity for display"), m_displayPolarityGroup);
    m_invertEGGDisplayPolarity->setObjectName(QStringLiteral("m_invertEGGDisplayPolarity"));
    polarity->addWidget(m_invertAudioDisplayPolarity);
    polarity->addWidget(m_invertEGGDisplayPolarity);
    column->addWidget(m_displayPolarityGroup);
    column->addStretch(1);
}

// Shared by check boxes, radio buttons, the level field and both colormap models; Qt drops the
// signal arguments that this slot does not take. The record stays unchanged until OnOK.
void EggSettingsDialog::OnBnClicked()
{
    SetModified();
}

void EggSettingsDialog::OnOK()
{
    // An unmodified page neither rewrites the record nor triggers an update.
    if (!isModified())
        return;
    Options::VarnikGraphOptions& record = eggSettingsDialogOptions();
    Options::EggDisplaySettings& egg = record.getEggDisplaySettings();
    Options::WindowVisibility& visibility = record.getWindowLayout().windowVisibility;
    visibility.setEggHistory(m_CQHistoryButton->isChecked());
    egg.eggHistoryShowCQ = m_eggHistoryCQ->isChecked();
    egg.eggHistoryShowMinMax = m_eggHistoryDEGGMinMax->isChecked();
    egg.eggHistoryShowWavegram = m_eggHistoryWavegram->isChecked();
    egg.eggHistoryShowDEggWavegram = m_eggHistoryDEGGWavegram->isChecked();
    visibility.setShortTermTraces(m_shortTermAudioEggButton->isChecked());
    egg.displayShortTermAudio = m_shortTermAudio->isChecked();
    egg.displayShortTermDAudio = m_shortTermAudioDerivative->isChecked();
    egg.displayShortTermEgg = m_shortTermEGG->isChecked();
    egg.displayShortTermDEgg = m_shortTermDEGG->isChecked();
    Options::QNOptions& qn = record.getAnalyzerData().eggOptions;
    // The percentage goes back to a fraction, so 12.5 in the field is stored as 0.125.
    qn.criterionLevel = m_criterionLevelWidget->spinBox()->value() / 100.0;
    // checkedId is -1 when no button is checked, and that must not replace the stored method.
    if (m_CQMethod_buttonGroup->checkedId() >= 0)
        qn.cqMethod = m_CQMethod_buttonGroup->checkedId();
    egg.EggColorMap = eggColorMaps->currentSchemeName();
    egg.DEggColorMap = dEggColorMaps->currentSchemeName();
    egg.invertDisplayAudio = m_invertAudioDisplayPolarity->isChecked();
    egg.invertDisplayEGG = m_invertEGGDisplayPolarity->isChecked();
    // The request follows the last write, so an update that runs at once already sees the complete
    // settings. Clearing the mark afterwards makes a second OnOK without new edits return early.
    AppEngine::instance()->requestUpdate(4);
    clearModified();
}

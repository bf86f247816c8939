/*
 * Builds the settings form in code, loads it from the engine's options and passes user actions on
 * to the owner dialog. Construction runs in a fixed order: buildForm creates the widgets,
 * retranslateUi gives them their texts, and OnInitDialog sets ranges and values, fills the combo
 * boxes and connects the signals last. From then on the slots are thin forwarders that carry no
 * values, apart from the spin box that changed, because the owner can read the public widgets
 * itself. The page stores no options; it keeps just the saved top and the two icons beside its
 * widgets.
 */
#include "customize/ColorSchemeSettingsPage.h"

#include "customize/ColorSchemeDialog.h"
#include "options/OptionsResources.h"

#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "foundation/StringTable.h"
#include "settings/AnalyzerData.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/IconStrip.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{

// Falls back to a fixed suffix when there is no string table, so the spin boxes still show a unit.
QString decibelSuffix()
{
    StringTable* table = StringTable::getInstance();
    return table ? table->getString(static_cast<StringTable::StringID>(556)) : QStringLiteral(" dB");
}

// Asks for a large pixmap and shrinks it once with smoothing. Both sides have to fit into the
// height, with the aspect ratio kept: at height 16 a square tile becomes 16 by 16, and one of 256
// by 128 becomes 16 by 8. A missing tile or a height of zero or less gives a null pixmap.
QPixmap labelIcon(const IconStrip& strip, int tile, int height)
{
    const QIcon icon = iconFromStrip(strip, tile);
    if (icon.isNull() || height <= 0)
        return QPixmap();
    return icon.pixmap(QSize(256, 256), QIcon::Normal, QIcon::Off)
        .scaled(height, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
}

// Makes the label without text; captions are filled in by retranslateUi, so that a language change
// goes through the same path.
QLabel* makeLabel(QWidget* parent, const char* name)
{
    auto* label = new QLabel(parent);
    label->setObjectName(QLatin1String(name));
    return label;
}
} // namespace

// buildForm has to come first, since OnInitDialog uses the widgets it creates. The owner may be
// null: the slots test it before each call.
ColorSchemeSettingsPage::ColorSchemeSettingsPage(ColorSchemeDialog* owner, QWidget* parent)
    : QWidget(parent), m_owner(owner)
{
    buildForm();
    OnInitDialog();
}

ColorSchemeSettingsPage::~ColorSchemeSettingsPage() = default;

// Runs once, from the constructor. The widgets get a parent when they are created, so Qt deletes
// them with the page. Both combo boxes stay empty here and are filled in OnInitDialog.
void ColorSchemeSettingsPage::buildForm()
{
    setObjectName(QStringLiteral("ColorSchemeSettingsPage"));
    resize(388, 393);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* verticalLayout = new QVBoxLayout(this);

    // Displayed dynamic range.
    groupBox = new QGroupBox(this);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* horizontalLayout_5 = new QHBoxLayout(groupBox);
    horizontalLayout_5->setSpacing(0);
    horizontalLayout_5->setContentsMargins(8, 8, 8, 8);
    // Created without a parent: addLayout further down hands the grid to horizontalLayout_5, which
    // owns it from then on. The same holds for the small row layouts added to the grid.
    auto* grid = new QGridLayout;
    grid->setObjectName(QStringLiteral("m_gridlayout_DynamicRange"));
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(4);

    auto* maxLabels = new QHBoxLayout;
    maxLabels->setSpacing(2);
    m_labelMaxPixmap = makeLabel(groupBox, "m_labelMaxPixmap");
    m_labelMax = makeLabel(groupBox, "m_labelMax");
    m_labelMax->setMinimumWidth(75);
    maxLabels->addWidget(m_labelMaxPixmap);
    maxLabels->addWidget(m_labelMax);
    grid->addLayout(maxLabels, 0, 0);
    auto* topPair = new QHBoxLayout;
    topPair->setSpacing(0);
    m_colorMapTop = new NumericEditSpinBox(groupBox);
    m_colorMapTop->setObjectName(QStringLiteral("m_colorMapTop"));
    m_colorMapTopBtn = new NumericEditButton(groupBox);
    m_colorMapTopBtn->setObjectName(QStringLiteral("m_colorMapTopBtn"));
    m_colorMapTopBtn->setArrowType(Qt::DownArrow);
    topPair->addWidget(m_colorMapTop);
    topPair->addWidget(m_colorMapTopBtn);
    grid->addLayout(topPair, 0, 1);
    // Shares the top's row because it decides where that value comes from: the user or the current
    // recording's peak.
    m_useCurrentPeak = new QCheckBox(groupBox);
    m_useCurrentPeak->setObjectName(QStringLiteral("m_useCurrentPeak"));
    grid->addWidget(m_useCurrentPeak, 0, 2);

    auto* rangeLabels = new QHBoxLayout;
    rangeLabels->setSpacing(2);
    m_labelRangePixmap = makeLabel(groupBox, "m_labelRangePixmap");
    m_labelRange = makeLabel(groupBox, "m_labelRange");
    m_labelRange->setMinimumWidth(75);
    rangeLabels->addWidget(m_labelRangePixmap);
    rangeLabels->addWidget(m_labelRange);
    grid->addLayout(rangeLabels, 1, 0);
    auto* rangePair = new QHBoxLayout;
    rangePair->setSpacing(0);
    m_colorMapRange = new NumericEditSpinBox(groupBox);
    m_colorMapRange->setObjectName(QStringLiteral("m_colorMapRange"));
    m_colorMapRangeBtn = new NumericEditButton(groupBox);
    m_colorMapRangeBtn->setObjectName(QStringLiteral("m_colorMapRangeBtn"));
    m_colorMapRangeBtn->setArrowType(Qt::DownArrow);
    rangePair->addWidget(m_colorMapRange);
    rangePair->addWidget(m_colorMapRangeBtn);
    grid->addLayout(rangePair, 1, 1);
    // Fills the cell under the check box and lets column 2 take up spare width instead of the
    // captions and spin boxes.
    grid->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 1, 2);
    horizontalLayout_5->addLayout(grid);
    verticalLayout->addWidget(groupBox);

    // Control points.
    m_controlPointsGroup = new QGroupBox(this);
    m_controlPointsGroup->setObjectName(QStringLiteral("m_controlPointsGroup"));
    auto* gridLayout_2 = new QGridLayout(m_controlPointsGroup);
    gridLayout_2->setHorizontalSpacing(25);
    gridLayout_2->setVerticalSpacing(8);
    gridLayout_2->setContentsMargins(8, 8, 8, 8);
    m_spaceEvenlyButton = new QPushButton(m_controlPointsGroup);
    m_spaceEvenlyButton->setObjectName(QStringLiteral("m_spaceEvenlyButton"));
    m_spaceEvenlyButton->setMinimumWidth(125);
    m_reverseOrderButton = new QPushButton(m_controlPointsGroup);
    m_reverseOrderButton->setObjectName(QStringLiteral("m_reverseOrderButton"));
    m_reverseOrderButton->setMinimumWidth(125);
    gridLayout_2->addWidget(m_spaceEvenlyButton, 0, 0);
    gridLayout_2->addWidget(m_reverseOrderButton, 1, 0);
    auto* horizontalLayout_8 = new QHBoxLayout;
    horizontalLayout_8->setSpacing(12);
    label_4 = makeLabel(m_controlPointsGroup, "label_4");
    m_interpolationMethod = new QComboBox(m_controlPointsGroup);
    m_interpolationMethod->setObjectName(QStringLiteral("m_interpolationMethod"));
    horizontalLayout_8->addWidget(label_4);
    horizontalLayout_8->addWidget(m_interpolationMethod);
    horizontalLayout_8->addStretch();
    gridLayout_2->addLayout(horizontalLayout_8, 0, 1);
    gridLayout_2->addItem(new QSpacerItem(20, 20, QSizePolicy::Minimum, QSizePolicy::Minimum), 1, 1);
    verticalLayout->addWidget(m_controlPointsGroup);

    // Generator.
    m_generatorGroup = new QGroupBox(this);
    m_generatorGroup->setObjectName(QStringLiteral("m_generatorGroup"));
    auto* horizontalLayout_6 = new QHBoxLayout(m_generatorGroup);
    horizontalLayout_6->setSpacing(0);
    horizontalLayout_6->setContentsMargins(8, 8, 8, 8);
    auto* generate = new QGridLayout;
    generate->setObjectName(QStringLiteral("m_gridLayout_Generate"));
    generate->setHorizontalSpacing(6);
    generate->setVerticalSpacing(4);
    m_useFunction = new QCheckBox(m_generatorGroup);
    m_useFunction->setObjectName(QStringLiteral("m_useFunction"));
    m_generatorFunction = new QComboBox(m_generatorGroup);
    m_generatorFunction->setObjectName(QStringLiteral("m_generatorFunction"));
    // The generator grid has five columns: the check box covers 0 and 1, the function list 2 and
    // 3, and the spacer column 4. The row of edits below spans all five.
    generate->addWidget(m_useFunction, 0, 0, 1, 2);
    generate->addWidget(m_generatorFunction, 0, 2, 1, 2);
    generate->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum), 0, 4);
    // The edits sit in a widget of their own so that updateGeneratorControls can disable them in
    // one call while the check box and the function list beside them stay usable.
    m_generatorControlsWidget = new QWidget(m_generatorGroup);
    m_generatorControlsWidget->setObjectName(QStringLiteral("m_generatorControlsWidget"));
    auto* horizontalLayout_7 = new QHBoxLayout(m_generatorControlsWidget);
    horizontalLayout_7->setSpacing(8);
    horizontalLayout_7->setContentsMargins(0, 0, 0, 0);
    // Takes the member pointers by reference and fills them in. The order of the calls is the
    // order on screen: gamma, offset, range. The caption members do not follow that order, since
    // label_3 belongs to the offset and label_2 to the range.
    const auto addEdit = [&](QLabel*& caption, const char* captionName, NumericEditWidget*& edit, const char* name) {
        caption = makeLabel(m_generatorControlsWidget, captionName);
        edit = new NumericEditWidget(m_generatorControlsWidget);
        edit->setObjectName(QLatin1String(name));
        edit->setMinimumSize(10, 20);
        horizontalLayout_7->addWidget(caption);
        horizontalLayout_7->addWidget(edit);
    };
    addEdit(label, "label", m_gammaEdit, "m_gammaEdit");
    addEdit(label_3, "label_3", m_offsetEdit, "m_offsetEdit");
    addEdit(label_2, "label_2", m_rangeEdit, "m_rangeEdit");
    generate->addWidget(m_generatorControlsWidget, 1, 0, 1, 5);
    horizontalLayout_6->addLayout(generate);
    horizontalLayout_6->addStretch();
    verticalLayout->addWidget(m_generatorGroup);
    // Takes the spare height, so the three groups stay together at the top when the page grows.
    verticalLayout->addStretch();

    // Each call places its second widget right after its first, so the calls must stay in this
    // order to form one chain from the top's spin box to the function list.
    setTabOrder(m_colorMapTop, m_colorMapTopBtn);
    setTabOrder(m_colorMapTopBtn, m_useCurrentPeak);
    setTabOrder(m_useCurrentPeak, m_colorMapRange);
    setTabOrder(m_colorMapRange, m_colorMapRangeBtn);
    setTabOrder(m_colorMapRangeBtn, m_spaceEvenlyButton);
    setTabOrder(m_spaceEvenlyButton, m_reverseOrderButton);
    setTabOrder(m_reverseOrderButton, m_interpolationMethod);
    setTabOrder(m_interpolationMethod, m_useFunction);
    setTabOrder(m_useFunction, m_generatorFunction);
    // Comes last because it writes to the labels, buttons and groups created above without
    // checking for null.
    retranslateUi();
}

void ColorSchemeSettingsPage::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ColorSchemeSettingsPage", "Settings"));
    groupBox->setTitle(QCoreApplication::translate("ColorSchemeSettingsPage", "Displayed Dynamic Range"));
    m_labelMax->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Brightness:"));
    m_labelRange->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Contrast:"));
    m_labelMaxPixmap->setText(QStringLiteral("blah"));
    m_labelRangePixmap->setText(QStringLiteral("blah"));
    m_useCurrentPeak->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "use current peak"));
    m_useCurrentPeak->setToolTip(
        QCoreApplication::translate("ColorSchemeSettingsPage", "If set, the loudest part in the current recording will be used as dynamic range top."));
    m_colorMapTop->setToolTip(
        QCoreApplication::translate("ColorSchemeSettingsPage", "<b>Dynamic Range Top (Brightness)</b><br/>Determines the saturation point of the colormap.<br/>All "
             "intensities above this value will be displayed as maximum intensity."));
    m_colorMapRange->setToolTip(
        QCoreApplication::translate("ColorSchemeSettingsPage", "<b>Displayed Dynamic Range (Contrast)</b><br/>With a large dynamic range, both very loud and very "
             "quiet parts will be displayed at the same time.<br/>With a narrow dynamic range, only the louder "
             "parts will be shown.<br/>This reduces detail but adds clarity."));
    m_colorMapTopBtn->setText(QStringLiteral("..."));
    m_colorMapRangeBtn->setText(QStringLiteral("..."));
    m_controlPointsGroup->setTitle(QCoreApplication::translate("ColorSchemeSettingsPage", "Control Points"));
    m_spaceEvenlyButton->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Space Evenly"));
    m_spaceEvenlyButton->setToolTip(QCoreApplication::translate("ColorSchemeSettingsPage", "Click to arrange all control points so they are spaced evenly."));
    m_reverseOrderButton->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Reverse Order"));
    m_reverseOrderButton->setToolTip(QCoreApplication::translate("ColorSchemeSettingsPage", "Click to reverse the order of the control points."));
    label_4->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Interpolation:"));
    m_generatorGroup->setTitle(QCoreApplication::translate("ColorSchemeSettingsPage", "Generate"));
    m_useFunction->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Use Function:"));
    label->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Gamma:"));
    label_3->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Offset:"));
    label_2->setText(QCoreApplication::translate("ColorSchemeSettingsPage", "Range:"));
    // The count is still 0 when buildForm calls this, so the entries are skipped then and added
    // already translated by OnInitDialog. On a later language change the texts are replaced in
    // place, which keeps the selected index, where clearing and refilling would lose it. The order
    // must match the list in OnInitDialog.
    if (m_interpolationMethod->count() == 3) {
        m_interpolationMethod->setItemText(0, QCoreApplication::translate("ColorSchemeSettingsPage", "None"));
        m_interpolationMethod->setItemText(1, QCoreApplication::translate("ColorSchemeSettingsPage", "Linear"));
        m_interpolationMethod->setItemText(2, QCoreApplication::translate("ColorSchemeSettingsPage", "Smooth"));
    }
    if (m_generatorFunction->count() == 1)
        m_generatorFunction->setItemText(0, QCoreApplication::translate("ColorSchemeSettingsPage", "Sinebow"));
}

// NaN needs its own test because it compares false with both limits and std::clamp would hand it
// back unchanged. With limits of -50 and 0 dB, -72 becomes -50, 3 becomes 0 and -12.5 stays as it
// is.
double ColorSchemeSettingsPage::clampTop(double decibels)
{
    if (std::isnan(decibels))
        return Options::AnalyzerData::maximumColorMapTop;
    return std::clamp(decibels, Options::AnalyzerData::minimumColorMapTop, Options::AnalyzerData::maximumColorMapTop);
}

double ColorSchemeSettingsPage::currentPeakTop()
{
    AppEngine* engine = AppEngine::instance();
    // Evaluated left to right, so the session is asked for only once the engine exists and reports
    // one. The pointer is still tested, as it is dereferenced below.
    if (!engine || !engine->hasActiveFileSession() || !engine->getActiveFileSession())
        return 0.0;
    // A silent file's peak is minus infinity: the lowest top.
    return clampTop(engine->getActiveFileSession()->getPeakLevelDb());
}

// Meant to run once, from the constructor. A second run would connect the signals again, so the
// owner would hear of each change twice, and would add a second generator entry.
bool ColorSchemeSettingsPage::OnInitDialog()
{
    const double lowest = Options::AnalyzerData::minimumColorMapTop;
    const double highest = Options::AnalyzerData::maximumColorMapTop;
    // These values apply when there is no engine: the highest top, a range of 60 dB and no use of
    // the peak.
    double storedTop = highest;
    double storedRange = 60.0;
    bool usePeak = false;
    if (AppEngine* engine = AppEngine::instance()) {
        const Options::VarnikGraphOptions& options = engine->getOptions();
        storedTop = options.getAnalyzerData().colorMapTop;
        storedRange = options.getAnalyzerData().colorMapRange;
        usePeak = options.useCurrentPeakAsColorMapTop;
    }
    m_useCurrentPeak->setChecked(usePeak);
    // Taken from the stored top even when the peak is in use, as the spin box then shows the peak
    // and could not give it back. Clamping comes before the cast, so NaN or a huge value never
    // reaches the conversion to int. The cast drops the fraction towards zero: -20.7 is kept as
    // -20.
    m_savedColorMapTop = static_cast<int>(clampTop(storedTop));
    const double top = usePeak ? currentPeakTop() : m_savedColorMapTop;
    NumericEditSpinBox::setup(m_colorMapTop, m_colorMapTopBtn, NumericEditUnitDecibel, 0, false, lowest, highest, top,
                              1.0);
    m_colorMapTop->setSuffix(decibelSuffix());
    // Both parts have to be locked: the spin box turns read-only and still shows the peak legibly,
    // and its button is disabled so that it offers no second way to change the value.
    if (usePeak) {
        m_colorMapTop->setReadOnly(true);
        m_colorMapTopBtn->setEnabled(false);
    }
    NumericEditSpinBox::setup(m_colorMapRange, m_colorMapRangeBtn, NumericEditUnitDecibel, 0, false,
                              Options::AnalyzerData::minimumLevelRange, Options::AnalyzerData::maximumLevelRange,
                              storedRange, 1.0);
    m_colorMapRange->setSuffix(decibelSuffix());

    // The strip is read from a Qt resource path, so the resources have to be registered before it
    // is loaded.
    registerOptionsResources();
    const IconStrip strip = loadIconStrip(QStringLiteral(":/res/hiresCalibration@2x.png"));
    // The icons take the height of the caption's font, so they line up with the text beside them
    // and follow a larger font. The same number fixes the label's square and scales the pixmap.
    const int h = QFontMetrics(m_labelMax->font()).height();
    m_labelMaxPixmap->setFixedSize(h, h);
    m_labelRangePixmap->setFixedSize(h, h);
    // Kept as members as well as shown, because brightnessIcon and contrastIcon hand out
    // references to them.
    brightnessPixmap = labelIcon(strip, 1, h);
    contrastPixmap = labelIcon(strip, 2, h);
    m_labelMaxPixmap->setPixmap(brightnessPixmap);
    m_labelRangePixmap->setPixmap(contrastPixmap);

    // Cleared first so that there are exactly three entries, the number retranslateUi tests for.
    // The position is the method's number: None 0, Linear 1, Smooth 2. Adding to an empty combo
    // box selects entry 0, which would emit currentIndexChanged if the signal were already
    // connected.
    m_interpolationMethod->clear();
    m_interpolationMethod->addItems({QCoreApplication::translate("ColorSchemeSettingsPage", "None"), QCoreApplication::translate("ColorSchemeSettingsPage", "Linear"), QCoreApplication::translate("ColorSchemeSettingsPage", "Smooth")});

    // Connected after the values are set: loading reports nothing.
    connect(m_colorMapTop, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ColorSchemeSettingsPage::OnEditSpinChange);
    // Both spin boxes share one slot, which tells them apart by the sender.
    connect(m_colorMapRange, qOverload<double>(&QDoubleSpinBox::valueChanged), this,
            &ColorSchemeSettingsPage::OnEditSpinChange);
    // toggled, valueChanged and currentIndexChanged also fire when code changes the widget. Once
    // connected, a setChecked that changes the state reaches the owner just like a click, unless
    // the signals are blocked.
    connect(m_useCurrentPeak, &QCheckBox::toggled, this, &ColorSchemeSettingsPage::OnBnClickedUsecurrentpeak);
    connect(m_spaceEvenlyButton, &QPushButton::clicked, this, &ColorSchemeSettingsPage::OnBnClickedSpaceEvenly);
    connect(m_reverseOrderButton, &QPushButton::clicked, this, &ColorSchemeSettingsPage::OnBnClickedReverseOrder);
    connect(m_interpolationMethod, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ColorSchemeSettingsPage::OnBnClickedInterpolateColors);

    m_generatorFunction->addItem(QCoreApplication::translate("ColorSchemeSettingsPage", "Sinebow"));
    m_generatorFunction->setCurrentIndex(0);
    // The limits and the starting value come in the same order as for the spin boxes above: gamma
    // runs from 0 to 3 and starts at 1, the offset from 0 to 1 starting at 0.92, and the range
    // from -1 to 1 starting at 1.
    m_gammaEdit->setup(NumericEditUnitNone, 2, false, 0.0, 3.0, 1.0, 0.01);
    m_offsetEdit->setup(NumericEditUnitNone, 2, false, 0.0, 1.0, 0.92, 0.01);
    m_rangeEdit->setup(NumericEditUnitNone, 2, false, -1.0, 1.0, 1.0, 0.01);
    return true;
}

// Reads the check box, so it has to be called after the box has changed. Disabling a group or
// container disables its children too. The check box and the function list are in neither of the
// two, so the user can always switch back.
void ColorSchemeSettingsPage::updateGeneratorControls()
{
    const bool generator = m_useFunction->isChecked();
    m_controlPointsGroup->setEnabled(!generator);
    m_generatorControlsWidget->setEnabled(generator);
}

// The new state is not passed on. toggled is emitted after the check box has changed, so the owner
// finds it in m_useCurrentPeak.
void ColorSchemeSettingsPage::OnBnClickedUsecurrentpeak()
{
    if (m_owner)
        m_owner->OnBnClickedUsecurrentpeak();
}

// Bound to the change of index, not to a click, so choosing the entry that is already selected
// reports nothing. The owner reads the index from the combo box.
void ColorSchemeSettingsPage::OnBnClickedInterpolateColors()
{
    if (m_owner)
        m_owner->OnBnClickedInterpolateColors();
}

void ColorSchemeSettingsPage::OnEditSpinChange()
{
    // sender() is set only while a signal is being delivered. Called directly, this slot would
    // pass a null spin box to the owner.
    if (m_owner)
        m_owner->OnEditSpinChange(qobject_cast<QDoubleSpinBox*>(sender()));
}

// The page holds no control points, so this request and the one for reversing go to the owner
// without any data.
void ColorSchemeSettingsPage::OnBnClickedSpaceEvenly()
{
    if (m_owner)
        m_owner->OnBnClickedSpaceEvenly();
}

void ColorSchemeSettingsPage::OnBnClickedReverseOrder()
{
    if (m_owner)
        m_owner->OnBnClickedReverseOrder();
}

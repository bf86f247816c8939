/*
 * Builds and runs a page that edits colour maps on a private copy of the map table and publishes
 * them on OK. Edits of stops, generator values or linked colours change the bar's model first and
 * then pass through gradientChanged to storeEdit, which commits that model to the copy. Choosing a
 * map goes the other way: loadScheme puts it into the bar's model and from there into the
 * controls. The axis top and range bypass the commit and go straight to the bar. Renames collect
 * in renamedMaps until OnOK needs them.
 */
#include "customize/ColorSchemeDialog.h"

#include "widgets/UserPrompter.h"
#include "customize/ColorSchemeLinkedColors.h"
#include "customize/ColorSchemeSettingsPage.h"

#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "settings/ColorLookupTable.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/NumericEditButton.h"
#include "widgets/NumericEditSpinBox.h"
#include "widgets/NumericEditWidget.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QMetaType>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace
{
Options::VarnikGraphOptions& colorSchemeDialogOptions()
{
    return AppEngine::instance()->getOptions();
}

// The colours the linked colours are laid over: the current fonts-and-colours
// scheme's.
const ColorTable::ColorTableInstance& baseColours()
{
    if (fontAndColorSchemes.current)
        return fontAndColorSchemes.current->colorTable;
    // Static because the function returns a reference, which must outlive the call.
    static const ColorTable::ColorTableInstance fallback(false, true);
    return fallback;
}

} // namespace

ColorSchemeDialog::ColorSchemeDialog(QWidget* parent)
    : OptionsPage(parent), SchemaEditorBase(colorMapSchemes, nullptr)
{
    // Registered by name so that Qt can carry the argument of OnEditSpinChange in a queued call.
    qRegisterMetaType<QDoubleSpinBox*>("QDoubleSpinBox*");
    // Both panels must exist before OnInitDialog, which reads the axis values from one and fills
    // the tree of the other.
    settingsPanel = new ColorSchemeSettingsPage(this, this);
    linkedColorsPanel = new ColorSchemeLinkedColors(this);
    buildForm();
    // The mix-in base was constructed before these widgets existed, so its pointers are set here,
    // ahead of OnInitDialog, which fills the list through them.
    saveButton = saveSchemeButton;
    deleteButton = deleteSchemeButton;
    readOnlyBox = isReadOnlyCheckBox;
    combo = schemeList;
    schemeList->schemeTable = &manager;
    linkedColorsPanel->control->setClient(this);
    // The order of the two tabs is fixed: retranslateUi names them by index 0 and 1, and the
    // options store the current tab as an index.
    m_tabWidget->addTab(settingsPanel, settingsPanel->windowTitle());
    m_tabWidget->addTab(linkedColorsPanel, linkedColorsPanel->windowTitle());
    m_tabWidget->setCurrentIndex(0);
    OnInitDialog();
}

ColorSchemeDialog::~ColorSchemeDialog()
{
    // The tree must not call back into a page that is going.
    linkedColorsPanel->control->setClient(nullptr);
    // The bar is a child widget and is deleted by the QWidget base, after the Listener part of
    // this object is already gone.
    m_colorGradientEditor->listener = nullptr;
}

// Lays out a title above two columns: the bar on the left, the map chooser and the tabs on the
// right. The texts come last, because retranslateUi touches the labels, buttons and tab widget
// created here.
void ColorSchemeDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("ColorSchemeDialog"));
    resize(586, 337);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    auto* verticalLayout_4 = new QVBoxLayout(this);
    verticalLayout_4->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout_4->addWidget(frame);
    auto* verticalLayout_3 = new QVBoxLayout(frame);
    auto* horizontalLayout_2 = new QHBoxLayout;
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_2->addWidget(label_2);
    horizontalLayout_2->addStretch();
    verticalLayout_3->addLayout(horizontalLayout_2);

    auto* horizontalLayout_3 = new QHBoxLayout;
    m_colorGradientEditor = new ColorGradientEditor(frame);
    m_colorGradientEditor->setObjectName(QStringLiteral("m_colorGradientEditor"));
    horizontalLayout_3->addWidget(m_colorGradientEditor);
    auto* verticalLayout_2 = new QVBoxLayout;
    groupBox = new QGroupBox(frame);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* verticalLayout = new QVBoxLayout(groupBox);
    verticalLayout->setSpacing(4);
    const QMargins margins = verticalLayout->contentsMargins();
    verticalLayout->setContentsMargins(margins.left(), 4, margins.right(), margins.bottom());
    schemeList = new ColorSchemeCombo(groupBox);
    schemeList->setObjectName(QStringLiteral("schemeList"));
    verticalLayout->addWidget(schemeList);
    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setSpacing(4);
    saveSchemeButton = new QPushButton(groupBox);
    saveSchemeButton->setObjectName(QStringLiteral("saveSchemeButton"));
    deleteSchemeButton = new QPushButton(groupBox);
    deleteSchemeButton->setObjectName(QStringLiteral("deleteSchemeButton"));
    isReadOnlyCheckBox = new QCheckBox(groupBox);
    isReadOnlyCheckBox->setObjectName(QStringLiteral("isReadOnlyCheckBox"));
    horizontalLayout->addWidget(saveSchemeButton);
    horizontalLayout->addWidget(deleteSchemeButton);
    horizontalLayout->addWidget(isReadOnlyCheckBox);
    verticalLayout->addLayout(horizontalLayout);
    verticalLayout_2->addWidget(groupBox);
    m_tabWidget = new QTabWidget(frame);
    m_tabWidget->setObjectName(QStringLiteral("m_tabWidget"));
    verticalLayout_2->addWidget(m_tabWidget);
    horizontalLayout_3->addLayout(verticalLayout_2);
    verticalLayout_3->addLayout(horizontalLayout_3);
    retranslateUi();
    connect(this, &OptionsPage::languageChanged, this, &ColorSchemeDialog::retranslateUi);
}

void ColorSchemeDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("ColorSchemeDialog", "Colormap Editor"));
    label_2->setText(QCoreApplication::translate("ColorSchemeDialog", "<html><head/><body><h2>Colormap Editor</h2></body></html>"));
    groupBox->setTitle(QCoreApplication::translate("ColorSchemeDialog", "Selected Colormap"));
    schemeList->setToolTip(QCoreApplication::translate("ColorSchemeDialog", "Select the current colormap."));
    saveSchemeButton->setText(QCoreApplication::translate("ColorSchemeDialog", "Rename / Copy"));
    saveSchemeButton->setToolTip(QCoreApplication::translate("ColorSchemeDialog", "Save current colormap under a new name."));
    deleteSchemeButton->setText(QCoreApplication::translate("ColorSchemeDialog", "Delete"));
    deleteSchemeButton->setToolTip(QCoreApplication::translate("ColorSchemeDialog", "Delete current colormap."));
    isReadOnlyCheckBox->setText(QCoreApplication::translate("ColorSchemeDialog", "Read-only"));
    isReadOnlyCheckBox->setToolTip(
        QCoreApplication::translate("ColorSchemeDialog", "Make current color profile read-only to prevent accidental changes or deletion."));
    // During buildForm the tab widget is still empty, so this part is skipped and the
    // constructor's addTab calls supply the titles. On a later language change the panels must
    // translate themselves first, since the tab texts are read from their window titles.
    if (m_tabWidget->count() == 2) {
        settingsPanel->retranslateUi();
        linkedColorsPanel->retranslateUi();
        m_tabWidget->setTabText(0, settingsPanel->windowTitle());
        m_tabWidget->setTabText(1, linkedColorsPanel->windowTitle());
    }
}

void ColorSchemeDialog::setPrompter(UserPrompter* prompter)
{
    userPrompter = prompter;
    m_colorGradientEditor->prompter = prompter;
    // The bar accepts null as it is, while the tree is handed the standard prompter in its place.
    linkedColorsPanel->control->setPrompter(prompter ? prompter : &UserPrompter::standard());
}

UserPrompter& ColorSchemeDialog::prompter() const
{
    return userPrompter ? *userPrompter : UserPrompter::standard();
}

// Loads the stored state into the widgets, then connects them. It runs once, from the constructor;
// a second call would connect every slot again and each click would act twice.
bool ColorSchemeDialog::OnInitDialog()
{
    clearModified();
    ColorGradientEditor& editor = *m_colorGradientEditor;
    // A copy: edits stay in the bar's model, and the options keep their map until OnOK writes it
    // back.
    editor.model = colorSchemeDialogOptions().getSpectrogramColorMap();
    linkedColorsPanel->control->setColorTables(baseColours(), editor.model.linkedColors);
    editor.listener = this;
    editor.updateLayout();
    linkedColorsPanel->control->restoreExpansionState(*colorSchemeDialogOptions().getExpansionState().getNode("LinkedColors").first);
    fillSchemeList(true);
    editor.axisTop = settingsPanel->m_colorMapTop->value();
    editor.axisRange = settingsPanel->m_colorMapRange->value();
    // Drops whatever mark the setup above left, so that pressing OK on an untouched page publishes
    // nothing.
    clearModified();
    m_tabWidget->setCurrentIndex(colorSchemeDialogOptions().activeColorSchemeTab);

    // Connected after the setup, so that values set by the code above do not arrive in these slots
    // as edits by the user.
    connect(saveSchemeButton, &QPushButton::clicked, this, &ColorSchemeDialog::OnBnClickedColorSaveScheme);
    connect(deleteSchemeButton, &QPushButton::clicked, this, &ColorSchemeDialog::OnBnClickedDeleteColorScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &ColorSchemeDialog::OnBnClickedReadOnly);
    connect(schemeList, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &ColorSchemeDialog::OnCbnSelchangeColorScheme);
    // clicked, unlike toggled, is not emitted by setChecked, so showing a map in showModelControls
    // cannot start a conversion between generator and stops.
    connect(settingsPanel->m_useFunction, &QAbstractButton::clicked, this, &ColorSchemeDialog::onClickedUseGenerator);
    for (NumericEditWidget* edit : {settingsPanel->m_gammaEdit, settingsPanel->m_offsetEdit, settingsPanel->m_rangeEdit})
        connect(edit, &NumericEditWidget::valueChanged, this, qOverload<double>(&ColorSchemeDialog::onModifyGeneratorParams));
    return true;
}

void ColorSchemeDialog::showModelControls()
{
    const ColorGradientModel& model = m_colorGradientEditor->model;
    // The blockers keep both controls silent while they take the model's values, so that
    // displaying a map is not reported as a change of it.
    const QSignalBlocker interpolation(settingsPanel->m_interpolationMethod);
    const QSignalBlocker useFunction(settingsPanel->m_useFunction);
    // The combo index and the model's interpolation value are the same number, here and in
    // OnBnClickedInterpolateColors, so the order of the combo's items must match those values.
    settingsPanel->m_interpolationMethod->setCurrentIndex(model.interpolateColors);
    settingsPanel->m_useFunction->setChecked(model.useGenerator);
    settingsPanel->updateGeneratorControls();
    settingsPanel->m_gammaEdit->setValue(model.gamma);
    settingsPanel->m_offsetEdit->setValue(model.offset);
    settingsPanel->m_rangeEdit->setValue(model.range);
    m_colorGradientEditor->update();
}

void ColorSchemeDialog::loadScheme(ColorGradientModel* scheme)
{
    ColorGradientEditor& editor = *m_colorGradientEditor;
    if (forking) {
        // The new copy holds what the editor shows; only its flags differ.
        editor.model.readOnly = scheme->readOnly;
        editor.model.isDefault = scheme->isDefault;
    } else {
        editor.model = *scheme;
    }
    // Needed in both branches: the tree shows the base colours with the linked colours of
    // whichever model the bar now holds.
    linkedColorsPanel->control->updateColorTables(baseColours(), editor.model.linkedColors);
    showModelControls();
}

void ColorSchemeDialog::schemeListChanged()
{
    SetModified();
}

bool ColorSchemeDialog::storeEdit()
{
    // Answers true when the edit went into a new copy. Dragging a stop of a read-only map, for
    // example, forks on the first reported move; later moves commit to the writable copy and leave
    // the list alone.
    const bool copied = manager.commitCurrent(m_colorGradientEditor->model);
    if (copied) {
        // Set just around the refill, so that loadScheme keeps the bar's model instead of
        // replacing it under a running drag.
        forking = true;
        fillSchemeList(true);
        forking = false;
    }
    SetModified();
    m_colorGradientEditor->update();
    // The closed face paints its strip from the private table, which the commit has just changed.
    schemeList->update();
    return copied;
}

void ColorSchemeDialog::gradientChanged()
{
    storeEdit();
}

void ColorSchemeDialog::OnEditSpinChange(QDoubleSpinBox* spin)
{
    if (!spin)
        return;
    // The top and range describe the displayed axis, not the map, so they go to the bar without
    // storeEdit. A change in another spin box merely marks the page modified.
    if (spin == settingsPanel->m_colorMapTop) {
        m_colorGradientEditor->axisTop = spin->value();
        m_colorGradientEditor->update();
    } else if (spin == settingsPanel->m_colorMapRange) {
        m_colorGradientEditor->axisRange = spin->value();
        m_colorGradientEditor->update();
    }
    SetModified();
}

void ColorSchemeDialog::OnBnClickedUsecurrentpeak()
{
    NumericEditSpinBox* top = settingsPanel->m_colorMapTop;
    double value = 0.0;
    if (settingsPanel->m_useCurrentPeak->isChecked()) {
        // The top set by hand is kept as a whole number for the moment the box is cleared: -12.5
        // is kept as -12 and comes back as -12.
        settingsPanel->m_savedColorMapTop = static_cast<int>(top->value());
        value = ColorSchemeSettingsPage::currentPeakTop();
        top->setReadOnly(true);
        settingsPanel->m_colorMapTopBtn->setEnabled(false);
    } else {
        value = settingsPanel->m_savedColorMapTop;
        top->setReadOnly(false);
        settingsPanel->m_colorMapTopBtn->setEnabled(true);
    }
    {
        // The spin box's own report would come here a second time.
        const QSignalBlocker blocker(top);
        top->setValue(value);
        // With its signals blocked the spin box reports nothing, so the button is given the value
        // directly.
        top->sendValueToButton(top->value());
    }
    // Read back from the box instead of using value, because a spin box clamps to its range and
    // rounds to its decimals; the axis then agrees with the number shown.
    m_colorGradientEditor->axisTop = top->value();
    m_colorGradientEditor->update();
    SetModified();
}

void ColorSchemeDialog::OnBnClickedSpaceEvenly()
{
    // The model is changed before gradientChanged is called, here and in the slots below, because
    // storeEdit commits the model as it stands at that moment.
    m_colorGradientEditor->model.spaceEvenly();
    gradientChanged();
}

void ColorSchemeDialog::OnBnClickedReverseOrder()
{
    m_colorGradientEditor->model.reverseColors();
    gradientChanged();
}

void ColorSchemeDialog::OnBnClickedInterpolateColors()
{
    m_colorGradientEditor->model.setInterpolation(settingsPanel->m_interpolationMethod->currentIndex());
    gradientChanged();
}

void ColorSchemeDialog::onClickedUseGenerator()
{
    ColorGradientModel& model = m_colorGradientEditor->model;
    const bool on = settingsPanel->m_useFunction->isChecked();
    if (on) {
        model.useGenerator = true;
        // A generated map has no stops of its own; switching the generator off builds new ones
        // from its colours.
        model.clearSliders();
    } else {
        // The generator's colours, rendered now (the editor may not have
        // painted since the generator changed).
        ColorLookupTable table(256, 0);
        // Forced on for the render, so that the table receives the generator's colours and not
        // those of the stops.
        model.useGenerator = true;
        model.fillColorLookupTable(table, ColorTable::getColor(ColorTable::Background), 0.0f);
        // Switched off before the conversion, so the model is a map of stops by the time
        // gradientChanged commits it.
        model.useGenerator = false;
        model.convertToSliders(table, 16);
        // Shows the converted model, whose stops the bar must now draw.
        showModelControls();
    }
    settingsPanel->updateGeneratorControls();
    gradientChanged();
}

// The value alone does not tell which of the three fields sent it, so it is dropped and all three
// are read again.
void ColorSchemeDialog::onModifyGeneratorParams(double)
{
    onModifyGeneratorParams();
}

void ColorSchemeDialog::onModifyGeneratorParams()
{
    ColorGradientModel& model = m_colorGradientEditor->model;
    model.gamma = settingsPanel->m_gammaEdit->spinBox()->value();
    model.offset = settingsPanel->m_offsetEdit->spinBox()->value();
    model.range = settingsPanel->m_rangeEdit->spinBox()->value();
    gradientChanged();
}

void ColorSchemeDialog::OnBnClickedColorSaveScheme()
{
    const std::string oldName = manager.currentName;
    // Goes on only for a true rename: the old name must have left the table and the current name
    // must differ. A cancelled question or a copy leaves the old map in place and records nothing.
    if (!saveSchemeAs(prompter(), this) || manager.find(oldName) || manager.currentName == oldName)
        return;
    // Renamed (a copy keeps the old map).
    const std::string newName = manager.currentName;
    // Earlier renames are carried forward. After A to B and then B to C, the entry for A is
    // changed to C and B to C is added, so a setting that still says A finds the map in one
    // lookup.
    for (auto& entry : renamedMaps) {
        if (entry.second == oldName)
            entry.second = newName;
    }
    renamedMaps[oldName] = newName;
}

void ColorSchemeDialog::followRenamedMaps(const ColorGradientModelSchemaManager& before)
{
    Options::VarnikGraphOptions& record = colorSchemeDialogOptions();
    // Pointers to the options' own strings, so that an assignment through name changes the setting
    // itself.
    for (std::string* name : {&record.getEggDisplaySettings().EggColorMap, &record.getEggDisplaySettings().DEggColorMap,
                              &record.getAnalyzerDisplayType().pitchFrequencyColorMap}) {
        // Leaves alone a name the old table did not have and a name that is still valid in the new
        // one.
        if (!before.find(*name) || colorMapSchemes.find(*name))
            continue;
        const auto renamed = renamedMaps.find(*name);
        // The new name is checked too, because a map may have been renamed and then deleted; its
        // setting then takes the current map. If there is no current map either, the name stays
        // unchanged.
        if (renamed != renamedMaps.end() && colorMapSchemes.find(renamed->second))
            *name = renamed->second;
        else if (!colorMapSchemes.currentName.empty())
            *name = colorMapSchemes.currentName;
    }
}

void ColorSchemeDialog::OnBnClickedDeleteColorScheme()
{
    deleteScheme();
}

void ColorSchemeDialog::OnBnClickedReadOnly()
{
    readOnlyChanged();
}

void ColorSchemeDialog::OnCbnSelchangeColorScheme()
{
    OnCbnSelchangeScheme(false);
}

void ColorSchemeDialog::OnPropertyChanged(PropertyGrid::Property*, QVariant)
{
    // The whole set is read back from the tree, so the property and value passed in are not
    // needed. The change then counts as an edit of the map and can fork a read-only one.
    linkedColorsPanel->control->getLinkedColors(m_colorGradientEditor->model.linkedColors);
    gradientChanged();
}

void ColorSchemeDialog::customUIChanged()
{
    if (!isVisible() || !m_colorGradientEditor->isVisible() || !linkedColorsPanel->isVisible())
        return;
    m_colorGradientEditor->updateFontAndColor();
    // The base colours may have changed, while the linked colours come from the bar's model, so
    // linked colours not yet published are kept.
    linkedColorsPanel->control->updateColorTables(baseColours(), m_colorGradientEditor->model.linkedColors);
    m_colorGradientEditor->update();
}

void ColorSchemeDialog::OnOK()
{
    if (isModified()) {
        AppEngine* engine = AppEngine::instance();
        Options::VarnikGraphOptions& record = colorSchemeDialogOptions();
        record.getSpectrogramColorMap() = m_colorGradientEditor->model;
        // The old table is kept across the assignment below, because followRenamedMaps compares
        // the two: it needs to know which names existed before and reads the new table from
        // colorMapSchemes.
        const ColorGradientModelSchemaManager before = colorMapSchemes;
        colorMapSchemes = manager;
        followRenamedMaps(before);
        // Uses the map just stored in the options, and comes before the listeners are told, so
        // that they find the new colours in place.
        ColorTable::applyLinkedColors(baseColours(), record.getSpectrogramColorMap().linkedColors);
        record.getAnalyzerData().setColorMapTop(settingsPanel->m_colorMapTop->value());
        record.getAnalyzerData().setColorMapRange(settingsPanel->m_colorMapRange->value());
        record.useCurrentPeakAsColorMapTop = settingsPanel->m_useCurrentPeak->isChecked();
        // The other pages choose among the published maps from now on.
        ColorSchemeComboModel::refreshAllFromGlobal(renamedMaps);
        if (CustomUIListenerRegistry* listeners = engine->getCustomUIListeners())
            listeners->notifyAll();
        engine->requestUpdate(3);
        record.notifyOutputZoomChanged();
        // A second OK without further edits then publishes nothing.
        clearModified();
    }
    keepViewState();
}

void ColorSchemeDialog::OnCancel()
{
    // There is nothing global to take back: until OnOK the edits live in the private table, the
    // bar and the panels.
    keepViewState();
}

void ColorSchemeDialog::keepViewState()
{
    // The same node and tab index that OnInitDialog reads when the page is next built.
    linkedColorsPanel->control->saveExpansionState(*colorSchemeDialogOptions().getExpansionState().getNode("LinkedColors").first);
    colorSchemeDialogOptions().activeColorSchemeTab = m_tabWidget->currentIndex();
}

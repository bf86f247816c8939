/*
 * Runs an options page where range schemes are picked, changed and published. Edits land in the
 * tree's own copy, go from there through manager.commitCurrent into the page's manager, and reach
 * the global ambitusSchemes in OnOK. Two paths rebuild the tree: value edits made inside it go
 * through requestReload and wait for the event loop, while button actions rebuild at once through
 * storeAndRebuild so that they can select a row afterwards. m_rebuildNeeded carries the choice
 * between rebuilding and refreshing values to loadScheme, so it has to be set before anything that
 * leads there.
 */
#include "customize/CustomizeAmbitusViewDialog.h"

#include "customize/CustomizePageForm.h"
#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "propertygrid/BrowserItem.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>

namespace
{
// Saving and restoring both go through this one node, so the folding state survives rebuilds as
// well as closing the page.
Options::ExpansionState::Node& expansionNode()
{
    return CustomizePageForm::expansionNode("AmbitusData");
}
} // namespace

// Builds the widgets in an order that matters: the panel must exist before its controls, and every
// widget before retranslateUi sets its text.
void Ui::CustomizeAmbitusViewDialog::setupUi(QWidget* page)
{
    using namespace CustomizePageForm;
    const Frame parts = buildFrame(page, "CustomizeAmbitusViewDialog", 734, 536, "verticalLayout_10", "frame",
                                   "verticalLayout_9");
    verticalLayout_10 = parts.pageLayout;
    frame = parts.frame;
    label_2 = parts.heading;
    // The hint label and the tree share this layout, so whichever of them showTree leaves visible
    // takes the same area.
    auto* verticalLayout_7 = new QVBoxLayout;
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    m_hideCategoryLabel = new QLabel(frame);
    m_hideCategoryLabel->setObjectName(QStringLiteral("m_hideCategoryLabel"));
    m_hideCategoryLabel->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    m_hideCategoryLabel->setWordWrap(true);
    verticalLayout_7->addWidget(m_hideCategoryLabel);
    m_propertyControl = new CustomizeAmbitusDataCtrl(frame);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    verticalLayout_7->addWidget(m_propertyControl);
    parts.body->addLayout(verticalLayout_7);

    // profilePanel is filled in by this call and is null before it; the controls below use it as
    // their parent.
    QVBoxLayout* column = addProfilePanel(frame, parts.body, "verticalLayout_8", profilePanel);
    const SchemeControls scheme = addSchemeControls(profilePanel, column);
    label = scheme.label;
    schemeListCombo = scheme.combo;
    renameCopyButton = scheme.renameCopyButton;
    deleteButton = scheme.deleteButton;
    isReadOnlyCheckBox = scheme.readOnlyBox;
    isVisibleCheckBox = addCheckBox(profilePanel, scheme.schemeBox, "isVisibleCheckBox");
    const ButtonBox buttons = addButtonBox(profilePanel, column);
    groupBox = buttons.box;
    // The qualification is needed because the member addButton hides the helper function of the
    // same name.
    addButton = CustomizePageForm::addButton(groupBox, buttons.firstColumn, "addButton");
    removeButton = CustomizePageForm::addButton(groupBox, buttons.firstColumn, "removeButton");
    auto* verticalLayout_3 = new QVBoxLayout;
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(2);
    moveUpButton = CustomizePageForm::addButton(groupBox, verticalLayout_3, "moveUpButton");
    moveDownButton = CustomizePageForm::addButton(groupBox, verticalLayout_3, "moveDownButton");
    buttons.boxLayout->addLayout(verticalLayout_3);
    endColumn(column);

    retranslateUi(page);
    // The slots of this page are not named in Qt's on_object_signal pattern, so this call does not
    // connect them; OnInitDialog does so explicitly.
    QMetaObject::connectSlotsByName(page);
}

void Ui::CustomizeAmbitusViewDialog::retranslateUi(QWidget* page)
{
    page->setWindowTitle(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Fundamental Ranges"));
    label_2->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog",
                                                 "<html><head/><body><h2>Fundamental Ranges</h2></body></html>"));
    m_hideCategoryLabel->setText(QCoreApplication::translate(
        "CustomizeAmbitusViewDialog", "Uncheck 'Show in list' to hide this category and all of its contents from "
                                      "the drop-down list on the Staff view."));
    label->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Profile:"));
    renameCopyButton->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Rename / Copy"));
    deleteButton->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Delete"));
    isReadOnlyCheckBox->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Read-only"));
    isVisibleCheckBox->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Show in list"));
    groupBox->setTitle(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Range"));
    addButton->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Add"));
    removeButton->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Remove"));
    moveUpButton->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Move up"));
    moveDownButton->setText(QCoreApplication::translate("CustomizeAmbitusViewDialog", "Move down"));
}

// Both the form and the editor base have a deleteButton, hence the qualified names. The base's
// pointers must be set before OnInitDialog, which fills the combo through them, and the client
// must be set before the first rebuild so that its callback reaches the page.
CustomizeAmbitusViewDialog::CustomizeAmbitusViewDialog(QWidget* parent)
    : OptionsPage(parent), Editor(ambitusSchemes, nullptr)
{
    setupUi(this);
    Editor::deleteButton = Ui::CustomizeAmbitusViewDialog::deleteButton;
    saveButton = renameCopyButton;
    readOnlyBox = isReadOnlyCheckBox;
    combo = schemeListCombo;
    m_propertyControl->setClient(this);
    OnInitDialog();
}

CustomizeAmbitusViewDialog::~CustomizeAmbitusViewDialog()
{
    // The tree is a child widget, deleted by the QWidget base after this class and its Client base
    // are gone. Detaching here keeps a late notification from calling into a destroyed object.
    m_propertyControl->setClient(nullptr);
}

// Fills the page first and connects the signals last, so that setting up the combo and boxes does
// not run the click handlers.
bool CustomizeAmbitusViewDialog::OnInitDialog()
{
    // Category headings can be chosen too; OnCbnSelchangeScheme has a branch of its own for them.
    headingsSelectable = true;
    fillSchemeList(true);
    if (manager.current)
        m_propertyControl->rebuild(*manager.current, manager.currentName);
    m_propertyControl->restoreExpansionState(expansionNode());
    removeButton->setEnabled(false);
    moveUpButton->setEnabled(false);
    moveDownButton->setEnabled(false);
    m_hideCategoryLabel->hide();
    // Filling the list may have marked the page as modified through schemeListChanged; opening the
    // page is no edit.
    clearModified();
    connect(Ui::CustomizeAmbitusViewDialog::deleteButton, &QPushButton::clicked, this,
            &CustomizeAmbitusViewDialog::OnBnClickedDeleteScheme);
    connect(renameCopyButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedSaveScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeAmbitusViewDialog::OnBnClickedReadOnly);
    connect(schemeListCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomizeAmbitusViewDialog::OnCbnSelchangeScheme);
    connect(addButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedAdd);
    connect(removeButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedRemove);
    connect(moveUpButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedMoveup);
    connect(moveDownButton, &QPushButton::clicked, this, &CustomizeAmbitusViewDialog::OnBnClickedMovedown);
    connect(isVisibleCheckBox, &QCheckBox::toggled, this, &CustomizeAmbitusViewDialog::OnBnClickedVisible);
    // Until this is set, loadScheme does not save the expansion state, which would otherwise
    // replace the stored state with that of a tree not yet restored.
    m_propertyControl->setInitialised(true);
    return true;
}

void CustomizeAmbitusViewDialog::schemeListChanged()
{
    SetModified();
}

// The box is connected by its toggled signal, which setChecked also emits, so the signal is
// blocked here. The earlier blocking state is put back rather than cleared, in case a caller had
// blocked it already.
void CustomizeAmbitusViewDialog::setVisibleBox(bool checked)
{
    // Showing the state is no edit: nothing is recorded, the page stays as it is.
    const bool wasBlocked = isVisibleCheckBox->blockSignals(true);
    isVisibleCheckBox->setChecked(checked);
    isVisibleCheckBox->blockSignals(wasBlocked);
}

void CustomizeAmbitusViewDialog::showTree(bool shown)
{
    m_propertyControl->setVisible(shown);
    m_hideCategoryLabel->setVisible(!shown);
}

// Shows a scheme in the tree. A null scheme leaves everything as it was, including
// m_rebuildNeeded.
void CustomizeAmbitusViewDialog::loadScheme(Options::AmbitusData* scheme)
{
    if (!scheme)
        return;
    // Must precede the rebuild, which replaces the rows whose folding is being saved.
    if (m_propertyControl->isInitialised())
        saveExpansionState();
    if (m_rebuildNeeded)
        m_propertyControl->rebuild(*scheme, manager.currentName);
    else
        m_propertyControl->loadData(*scheme);
    m_propertyControl->restoreExpansionState(expansionNode());
    setVisibleBox(manager.hiddenNames.count(manager.currentName) == 0);
    // Reset after the choice above, so that the next load is a plain refresh unless something asks
    // for a rebuild again.
    m_rebuildNeeded = false;
    showTree(true);
    addButton->setEnabled(true);
}

void CustomizeAmbitusViewDialog::saveExpansionState()
{
    m_propertyControl->saveExpansionState(expansionNode());
}

void CustomizeAmbitusViewDialog::OnOK()
{
    if (isModified()) {
        // Until this assignment the edits live in manager alone, which is why OnCancel has nothing
        // to undo.
        ambitusSchemes = manager;
        // The current pointer may already refer to the global object itself; then there is nothing
        // to copy.
        if (manager.current && manager.current != &currentAmbitusData)
            currentAmbitusData = *manager.current;
        AppEngine* engine = AppEngine::instance();
        // The listeners are told after both globals are updated, so a view that reads them in its
        // callback sees the new ranges.
        if (CustomUIListenerRegistry* listeners = engine->getCustomUIListeners())
            listeners->notifyAll();
        engine->requestUpdate(3);
    }
    // Folding is not an edit, so it is stored even when nothing was modified.
    saveExpansionState();
    clearModified();
}

void CustomizeAmbitusViewDialog::OnCancel()
{
    saveExpansionState();
}

// A category row has no scheme to load: the handler disables the scheme and range buttons, swaps
// the tree for the hint and returns without calling the base. isVisibleCheckBox stays usable,
// since a category can be hidden as well.
void CustomizeAmbitusViewDialog::OnCbnSelchangeScheme()
{
    const int row = schemeListCombo->currentIndex();
    if (row >= 0 && schemeListCombo->itemData(row, SchemeRowRoles::Category).toBool()) {
        for (QWidget* widget : std::initializer_list<QWidget*>{addButton, removeButton, moveUpButton, moveDownButton,
                                                               isReadOnlyCheckBox, renameCopyButton,
                                                               Ui::CustomizeAmbitusViewDialog::deleteButton})
            widget->setEnabled(false);
        showTree(false);
        const std::string category = row < static_cast<int>(rowNames.size()) ? rowNames[row] : std::string();
        setVisibleBox(manager.hiddenNames.count(category) == 0);
        return;
    }
    showTree(true);
    addButton->setEnabled(true);
    renameCopyButton->setEnabled(true);
    // The new scheme may have other ranges and has another name, and loadData requires a matching
    // shape and does not take a name.
    m_rebuildNeeded = true;
    Editor::OnCbnSelchangeScheme(false);
}

// A rebuilt tree has no current row, so this switches the remove and move buttons off until a row
// is selected.
void CustomizeAmbitusViewDialog::OnRebuildPropertyControl()
{
    updateRangeButtons();
}

void CustomizeAmbitusViewDialog::OnSelectionChanged(CustomizeUIPropertyCtrl::Property*)
{
    updateRangeButtons();
}

// Commits one edited value and picks the cheapest way to show the result. Changing the range type
// of a writable scheme, for example, sets m_rebuildNeeded, commitCurrent returns false, and a
// reload without a refill is queued. A plain frequency edit that causes no re-sort reaches
// loadData, which shows the recomputed values at once.
void CustomizeAmbitusViewDialog::OnPropertyChanged(CustomizeUIPropertyCtrl::Property* property, QVariant)
{
    if (m_propertyControl->hasUserData(property)
        && m_propertyControl->userData(property).kind == CustomizeAmbitusDataCtrl::shapeKind)
        m_rebuildNeeded = true;
    Options::AmbitusData edited = m_propertyControl->scheme();
    if (m_propertyControl->storeData(edited))
        m_rebuildNeeded = true;
    // True means that the edit went into a new copy, which the combo does not list yet, so this
    // case comes before the plain rebuild.
    if (manager.commitCurrent(edited))
        requestReload(true);
    else if (m_rebuildNeeded)
        requestReload(false);
    else
        m_propertyControl->loadData(edited);
    SetModified();
}

// Requests made before the queued call runs are merged: a reload with refill false followed by one
// with true gives a single run that refills.
void CustomizeAmbitusViewDialog::requestReload(bool refill)
{
    // The tree is still inside the edited row's change notification: the
    // rebuild would delete that row and its open editor under it.
    refillPending = refillPending || refill;
    if (reloadPending)
        return;
    reloadPending = true;
    // Using this as the context object makes Qt drop the queued call if the page is destroyed
    // first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            const bool refill = refillPending;
            // Both flags are cleared before the work starts, so a request made during the refill
            // or load queues a new run instead of being swallowed.
            reloadPending = false;
            refillPending = false;
            if (refill) {
                // The copy has a name of its own: the top group shows it.
                m_rebuildNeeded = true;
                fillSchemeList(true);
            }
            else if (manager.current)
                loadScheme(manager.current);
        },
        Qt::QueuedConnection);
}


// The top group is a group as well but has no parent, so it gives -1, as does a value row inside a
// range. Moving and removing therefore need the range's own heading row to be current.
int CustomizeAmbitusViewDialog::currentRangeGroup() const
{
    PropertyGrid::BrowserItem* item = m_propertyControl->currentItem();
    CustomizeUIPropertyCtrl::Property* property = item ? item->property() : nullptr;
    if (!property || !property->isGroup() || !m_propertyControl->parentOf(property))
        return -1;
    return static_cast<int>(m_propertyControl->userData(property).toWord());
}

// Derives the button states from the current row. With three ranges, position 0 allows Remove and
// Move down, position 1 allows both moves, and position 2 allows Move up but not down, as 2 < 2
// fails. At least two ranges are needed, so the last one cannot be removed with the button.
void CustomizeAmbitusViewDialog::updateRangeButtons()
{
    PropertyGrid::BrowserItem* item = m_propertyControl->currentItem();
    if (!item || !item->property()) {
        removeButton->setEnabled(false);
        moveUpButton->setEnabled(false);
        moveDownButton->setEnabled(false);
        return;
    }
    addButton->setEnabled(true);
    const int position = currentRangeGroup();
    const int count = static_cast<int>(m_propertyControl->scheme().ranges.size());
    const bool range = position >= 0 && count >= 2;
    removeButton->setEnabled(range);
    moveUpButton->setEnabled(range && position > 0);
    moveDownButton->setEnabled(range && position < count - 1);
}

// Works at once, without the queue of requestReload, because its callers are button clicks and not
// notifications from the tree. They select a row right afterwards and need the new rows to exist.
// Property pointers fetched before this call must not be used after it.
void CustomizeAmbitusViewDialog::storeAndRebuild()
{
    m_rebuildNeeded = true;
    if (manager.commitCurrent(m_propertyControl->scheme()))
        fillSchemeList(true);
    else
        m_propertyControl->rebuild(m_propertyControl->scheme(), manager.currentName);
}

void CustomizeAmbitusViewDialog::selectFirstRowOf(CustomizeUIPropertyCtrl::Property* property)
{
    if (!property)
        return;
    const QList<PropertyGrid::BrowserItem*> rows = m_propertyControl->items(property);
    if (!rows.isEmpty())
        m_propertyControl->setCurrentItem(rows.first());
}

// The top group is selected first and stays current when position is out of range, for example -1
// when no range is left.
void CustomizeAmbitusViewDialog::selectRangeGroup(int position)
{
    const QList<CustomizeUIPropertyCtrl::Property*> top = m_propertyControl->properties();
    if (!top.isEmpty())
        selectFirstRowOf(top.first());
    const std::vector<CustomizeUIPropertyCtrl::Property*>& groups = m_propertyControl->rangeGroups();
    if (position >= 0 && position < static_cast<int>(groups.size()))
        selectFirstRowOf(groups[static_cast<std::size_t>(position)]);
}

void CustomizeAmbitusViewDialog::OnBnClickedAdd()
{
    m_propertyControl->scheme().ranges.push_back(Options::AmbitusData::Range());
    storeAndRebuild();
    // Fetched after the rebuild, since the earlier row pointers are gone. The new range is last in
    // the list, so its name row is at the back, ready for typing.
    const std::vector<CustomizeUIPropertyCtrl::Property*>& names = m_propertyControl->rangeNameProperties();
    if (!names.empty())
        selectFirstRowOf(names.back());
    SetModified();
}

void CustomizeAmbitusViewDialog::OnBnClickedRemove()
{
    const int position = currentRangeGroup();
    std::vector<Options::AmbitusData::Range>& ranges = m_propertyControl->scheme().ranges;
    // The position comes from the tag of a tree row, so it is checked against the vector before it
    // is used as an index.
    if (position < 0 || position >= static_cast<int>(ranges.size()))
        return;
    ranges.erase(ranges.begin() + position);
    storeAndRebuild();
    const int count = static_cast<int>(m_propertyControl->scheme().ranges.size());
    // The range that moved into the gap is selected, or the new last one. Removing position 2 of
    // three leaves a count of 2 and selects min(2, 1) = 1; removing position 1 selects 1 again.
    selectRangeGroup(std::min(position, count - 1));
    SetModified();
}

// The selection follows the moved range: from position 2 it swaps entries 1 and 2 and then selects
// 1, so repeated clicks carry the same range upwards.
void CustomizeAmbitusViewDialog::OnBnClickedMoveup()
{
    const int position = currentRangeGroup();
    std::vector<Options::AmbitusData::Range>& ranges = m_propertyControl->scheme().ranges;
    if (position <= 0 || position >= static_cast<int>(ranges.size()) || ranges.size() < 2)
        return;
    std::swap(ranges[static_cast<std::size_t>(position - 1)], ranges[static_cast<std::size_t>(position)]);
    storeAndRebuild();
    selectRangeGroup(position - 1);
    SetModified();
}

void CustomizeAmbitusViewDialog::OnBnClickedMovedown()
{
    const int position = currentRangeGroup();
    std::vector<Options::AmbitusData::Range>& ranges = m_propertyControl->scheme().ranges;
    // The last range has no successor: with three ranges, position 2 gives 3 >= 3 and returns
    // before the swap would index past the end.
    if (position < 0 || position + 1 >= static_cast<int>(ranges.size()))
        return;
    std::swap(ranges[static_cast<std::size_t>(position)], ranges[static_cast<std::size_t>(position + 1)]);
    storeAndRebuild();
    selectRangeGroup(position + 1);
    SetModified();
}

// rowNames runs parallel to the combo's rows and holds category names too, so one call hides
// either a scheme or a whole category. The manager is changed, not the tree's copy, and no reload
// is needed.
void CustomizeAmbitusViewDialog::OnBnClickedVisible()
{
    const int row = schemeListCombo->currentIndex();
    if (row < 0 || row >= static_cast<int>(rowNames.size()))
        return;
    manager.setVisible(rowNames[static_cast<std::size_t>(row)], isVisibleCheckBox->isChecked());
    SetModified();
}

void CustomizeAmbitusViewDialog::OnBnClickedSaveScheme()
{
    // The top group shows the scheme's name, which a value refresh would leave unchanged.
    m_rebuildNeeded = true;
    saveSchemeAs(m_propertyControl->prompter(), this);
}

void CustomizeAmbitusViewDialog::OnBnClickedDeleteScheme()
{
    // Set before deleting, because the scheme shown next can have a different number of ranges.
    m_rebuildNeeded = true;
    deleteScheme();
}

void CustomizeAmbitusViewDialog::OnBnClickedReadOnly()
{
    readOnlyChanged();
}

/*
 * Builds the shortcuts page, fills it from a working copy of the schemes and writes that copy back
 * when the page is confirmed. The form half creates the widgets; the dialog then lends the scheme
 * controls to the Editor base and becomes the client of the tree. Edits travel from the tree
 * through OnPropertyChanged into the manager, while scheme changes come back through loadScheme,
 * which reloads the tree. The live hot-key table is touched only in OnOK, so until then edits stay
 * inside the page. The constructor's order matters: widgets first, then the lending, then the
 * first fill.
 */
#include "customize/CustomizeHotkeysDialog.h"

#include "customize/CustomizePageForm.h"
#include "options/OptionsSheetServices.h"
#include "settings/HotkeyTable.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
// Saving and restoring both fetch the node here, so they share one key. The reference leads to the
// stored node itself, so what the tree writes into it remains after the page is gone.
Options::ExpansionState::Node& customizeHotkeysDialogExpansionNode()
{
    return CustomizePageForm::expansionNode("Hotkeys");
}
} // namespace

// The widgets are made from the outside in, because each step needs the parent or layout that the
// step before returned.
void Ui::CustomizeHotkeysDialog::setupUi(QWidget* page)
{
    using namespace CustomizePageForm;
    const Frame parts = buildFrame(page, "CustomizeHotkeysDialog", 478, 377, "verticalLayout_7", "frame_2",
                                   "verticalLayout_14");
    verticalLayout_7 = parts.pageLayout;
    frame_2 = parts.frame;
    label_2 = parts.heading;
    m_propertyControl = new CustomizeHotkeysCtrl(frame_2);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    parts.body->addWidget(m_propertyControl);

    // Sets profilePanel, which must be valid before the scheme controls and the button box are
    // created inside it.
    QVBoxLayout* column = addProfilePanel(frame_2, parts.body, "verticalLayout_3", profilePanel);
    const SchemeControls scheme = addSchemeControls(profilePanel, column);
    label = scheme.label;
    schemeListCombo = scheme.combo;
    renameCopyButton = scheme.renameCopyButton;
    deleteButton = scheme.deleteButton;
    isReadOnlyCheckBox = scheme.readOnlyBox;
    const ButtonBox buttons = addButtonBox(profilePanel, column);
    groupBox = buttons.box;
    addKeyButton = addButton(groupBox, buttons.firstColumn, "addKeyButton");
    clearKeyButton = addButton(groupBox, buttons.firstColumn, "clearKeyButton");
    endColumn(column);

    // Comes after all the widgets are made, since retranslateUi uses their pointers without a null
    // test.
    retranslateUi(page);
    // Connects only slots named on_object_signal. The page's slots are named differently, so
    // OnInitDialog connects them by hand.
    QMetaObject::connectSlotsByName(page);
}

void Ui::CustomizeHotkeysDialog::retranslateUi(QWidget* page)
{
    page->setWindowTitle(QCoreApplication::translate("CustomizeHotkeysDialog", "Keyboard Shortcuts"));
    label_2->setText(QCoreApplication::translate("CustomizeHotkeysDialog",
                                                 "<html><head/><body><h2>Keyboard Shortcuts</h2></body></html>"));
    label->setText(QCoreApplication::translate("CustomizeHotkeysDialog", "Profile:"));
    renameCopyButton->setText(QCoreApplication::translate("CustomizeHotkeysDialog", "Rename / Copy"));
    deleteButton->setText(QCoreApplication::translate("CustomizeHotkeysDialog", "Delete"));
    isReadOnlyCheckBox->setText(QCoreApplication::translate("CustomizeHotkeysDialog", "Read-only"));
    groupBox->setTitle(QCoreApplication::translate("CustomizeHotkeysDialog", "Range"));
    addKeyButton->setText(QCoreApplication::translate("CustomizeHotkeysDialog", "Add Key"));
    clearKeyButton->setText(QCoreApplication::translate("CustomizeHotkeysDialog", "Clear Key"));
}

CustomizeHotkeysDialog::CustomizeHotkeysDialog(QWidget* parent, OptionsSheetServices& services)
    : OptionsPage(parent), Editor(hotkeySchemes, nullptr), services(services)
{
    setupUi(this);
    // Both the Editor base and the form have a member called deleteButton, so each side must be
    // qualified. These four pointers have to be set before OnInitDialog fills the scheme list.
    Editor::deleteButton = Ui::CustomizeHotkeysDialog::deleteButton;
    saveButton = renameCopyButton;
    readOnlyBox = isReadOnlyCheckBox;
    combo = schemeListCombo;
    m_propertyControl->setClient(this);
    OnInitDialog();
}

CustomizeHotkeysDialog::~CustomizeHotkeysDialog()
{
    // The tree is a child widget and is destroyed later, by the QWidget base. Dropping the client
    // here keeps it from calling into a page whose own part is already gone.
    m_propertyControl->setClient(nullptr);
}

void CustomizeHotkeysDialog::OnInitDialog()
{
    // Filled before the connections below are made, so combo and check box signals raised by the
    // first fill do not reach the slots.
    fillSchemeList(true);
    m_propertyControl->restoreExpansionState(customizeHotkeysDialogExpansionNode());
    connect(renameCopyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedSaveScheme);
    connect(Ui::CustomizeHotkeysDialog::deleteButton, &QPushButton::clicked, this,
            &CustomizeHotkeysDialog::OnBnClickedDeleteScheme);
    // toggled also fires when code changes the box, not just on a click, so the slot can run
    // without user action.
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeHotkeysDialog::OnBnClickedReadOnly);
    connect(schemeListCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomizeHotkeysDialog::OnCbnSelchangeScheme);
    connect(addKeyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedAddKey);
    connect(clearKeyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedClearhotkey);
    // The first fill may have marked the page modified through schemeListChanged; a page just
    // opened must start unmodified.
    clearModified();
    // Set last, because loadScheme saves the expansion state once the tree is initialised. Set
    // earlier, a first load could overwrite the stored state with that of a tree not yet filled.
    m_propertyControl->setInitialised(true);
}

// Reads the whole tree into a fresh schema instead of patching the one changed row, then commits
// it to the manager. A true result means the list must be refilled; the page counts as modified
// either way.
void CustomizeHotkeysDialog::OnPropertyChanged(CustomizeUIPropertyCtrl::Property*, QVariant)
{
    HotkeySchema edited;
    m_propertyControl->storeSchema(edited);
    if (manager.commitCurrent(edited))
        requestRefill();
    SetModified();
}

void CustomizeHotkeysDialog::requestRefill()
{
    // The tree is still inside the edited row's change notification: a
    // rebuild now would delete that row and its open editor under it.
    if (refillPending)
        return;
    // Several edits before the event loop runs again share one queued refill.
    refillPending = true;
    // With the page as context object, Qt drops the queued call if the page is destroyed first.
    QMetaObject::invokeMethod(
        this,
        [this] {
            // Cleared before the refill, so a request made while it runs is queued anew instead of
            // being lost.
            refillPending = false;
            fillSchemeList(true);
        },
        Qt::QueuedConnection);
}

void CustomizeHotkeysDialog::schemeListChanged()
{
    SetModified();
}

// A null scheme leaves the tree as it is.
void CustomizeHotkeysDialog::loadScheme(HotkeySchema* scheme)
{
    if (!scheme)
        return;
    // Must come before loadSchema, while the tree still shows the old rows, so that the groups the
    // user opened stay open across a scheme change.
    if (m_propertyControl->isInitialised())
        saveExpansionState();
    m_propertyControl->loadSchema(*scheme);
    m_propertyControl->restoreExpansionState(customizeHotkeysDialogExpansionNode());
}

void CustomizeHotkeysDialog::saveExpansionState()
{
    m_propertyControl->saveExpansionState(customizeHotkeysDialogExpansionNode());
}

void CustomizeHotkeysDialog::OnOK()
{
    if (isModified()) {
        // The whole collection is copied back, so renamed, added and deleted schemes take effect
        // together with the edited keys.
        hotkeySchemes = manager;
        // Without a current scheme the collection is still stored, but the live table keeps its
        // keys and nothing is applied.
        if (manager.current) {
            HotkeyTable::instance() = manager.current->table;
            services.applyHotkeys();
        }
    }
    // Outside the test above, since opening or closing groups does not mark the page modified.
    saveExpansionState();
    clearModified();
}

void CustomizeHotkeysDialog::OnBnClickedSaveScheme()
{
    saveSchemeAs(m_propertyControl->prompter(), this);
}

void CustomizeHotkeysDialog::OnBnClickedDeleteScheme()
{
    deleteScheme();
}

void CustomizeHotkeysDialog::OnBnClickedReadOnly()
{
    readOnlyChanged();
}

void CustomizeHotkeysDialog::OnCbnSelchangeScheme()
{
    // The slot hides the base method of the same name, so the call needs the qualifier.
    Editor::OnCbnSelchangeScheme(false);
}

void CustomizeHotkeysDialog::OnBnClickedClearhotkey()
{
    m_propertyControl->clearCurrentKey();
}

void CustomizeHotkeysDialog::OnBnClickedAddKey()
{
    m_propertyControl->addKeyForCurrent();
}

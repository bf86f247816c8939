/*
 * Builds the profile dialog in code and moves data between its widgets, the private list "manager"
 * and the live collections reached through "services". The constructor builds the form, hands the
 * shared widgets to the SchemaEditorBase part, takes a snapshot of the hotkeys, and fills the
 * lists before the handlers are connected. Handlers write field contents into manager.current, and
 * commit() later copies the whole private list over the live one, on OK and also when settings are
 * written into a profile. Shortcuts take a different path: OnHotkeyChanged edits the live table
 * directly, so hotkeysChanged and the two committed copies exist to let OnCancel put it back.
 */
#include "profiles/ProfileManagerDlg.h"

#include "widgets/ClickableLabel.h"
#include "profiles/ProfileDialogServices.h"
#include "profiles/ProfileImportExport.h"
#include "profiles/ProfileList.h"
#include "profiles/SaveSchemaDialog.h"
#include "widgets/UserPrompter.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "settings/HotkeySchema.h"
#include "settings/HotkeyTableInstance.h"

#include <QCheckBox>
#include <QDialogButtonBox>
#include <QEvent>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeySequenceEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QStyle>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace
{
using SchemaEditorDetail::toQString;
using SchemaEditorDetail::toStdString;

// The content rows in display order; bits 5, 6 and 8 have none.
constexpr int contentRowBits[] = {1, 3, 12, 2, 4, 0, 11, 9, 10, 13, 14, 7, 15};

// Strips spaces, tabs, CR and LF from both ends and keeps blanks inside the text. For "\t Work \n"
// (8 characters) begin stops at 2 and end at 6, so mid(2, 4) gives "Work".
QString trimmedBlanks(const QString& text)
{
    int begin = 0;
    int end = text.size();
    const auto isBlank = [](QChar c) {
        return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\r') || c == QLatin1Char('\n');
    };
    while (begin < end && isBlank(text.at(begin)))
        ++begin;
    // The bound is begin, not 0: in a text of blanks only, begin has already reached end, so this
    // loop does not run and the result is empty.
    while (end > begin && isBlank(text.at(end - 1)))
        --end;
    return text.mid(begin, end - begin);
}
} // namespace

// In the initializer list "services" names the parameter, so the base can be given the live
// profiles before the member reference is bound.
ProfileManagerDlg::ProfileManagerDlg(QWidget* parent, ProfileDialogServices& services, UserPrompter& prompter)
    : QDialog(parent), SchemaEditorBase(services.profiles()), services(services), prompter(prompter)
{
    // The order matters. buildForm creates the widgets, the next four assignments pass them to the
    // base class's pointers, and only then may OnInitDialog fill the list, because decorateItem
    // draws into "combo".
    buildForm();
    combo = schemeList;
    deleteButton = deleteSchemeButton;
    saveButton = saveSchemeButton;
    readOnlyBox = isReadOnlyCheckbox;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    showHidden = false;
    // Taken before any handler is connected, so the snapshot holds the hotkeys as they were when
    // the dialog opened.
    rememberCommittedHotkeys();
    // A virtual call from a constructor runs this class's version, even if a derived class
    // overrides it.
    OnInitDialog();
    m_descriptionCtrl->installEventFilter(this);
    connect(helpButtonMac, &QToolButton::clicked, this, &ProfileManagerDlg::OnShowHelp);
}

ProfileManagerDlg::~ProfileManagerDlg()
{
    // The child widgets are deleted later, in the QWidget destructor, when this class's members
    // are already gone. Removing the filter here keeps a late focus event from being routed to a
    // half-destroyed dialog.
    if (m_descriptionCtrl)
        m_descriptionCtrl->removeEventFilter(this);
}

// Creates the widgets and layouts only. No profile data is read here, and apart from the OK and
// Cancel buttons nothing is connected. The widgets have Qt parents that delete them, so the member
// pointers do not own anything.
void ProfileManagerDlg::buildForm()
{
    setObjectName(QStringLiteral("ProfileManagerDlg"));
    setWindowTitle(tr("Profile Settings"));
    auto* dialogLayout = new QVBoxLayout(this);

    auto* top = new QGridLayout;
    auto* label = new QLabel(tr("Profiles:"), this);
    label->setObjectName(QStringLiteral("label"));
    schemeList = new FontStyleComboBox(this);
    schemeList->setObjectName(QStringLiteral("schemeList"));
    schemeList->setToolTip(tr("Select profile from a list of existing ones."));
    m_activateProfileButton = new QPushButton(tr("Activate"), this);
    m_activateProfileButton->setObjectName(QStringLiteral("m_activateProfileButton"));
    m_activateProfileButton->setToolTip(
        tr("Apply the settings of the currently selected profile to the application.<br/>"
           "This is the same as selecting the profile from the list on the toolbar."));
    top->addWidget(label, 0, 0);
    top->addWidget(schemeList, 0, 1);
    top->addWidget(m_activateProfileButton, 0, 2);
    auto* commands = new QHBoxLayout;
    createSchemeButton = new QPushButton(tr("Create New"), this);
    createSchemeButton->setObjectName(QStringLiteral("createSchemeButton"));
    createSchemeButton->setToolTip(tr("Create new profile."));
    saveSchemeButton = new QPushButton(tr("Rename / Copy"), this);
    saveSchemeButton->setObjectName(QStringLiteral("saveSchemeButton"));
    saveSchemeButton->setToolTip(tr("Rename the current profile, or save a copy under a new name."));
    deleteSchemeButton = new QPushButton(tr("Delete"), this);
    deleteSchemeButton->setObjectName(QStringLiteral("deleteSchemeButton"));
    deleteSchemeButton->setToolTip(tr("Delete the current profile."));
    isReadOnlyCheckbox = new QCheckBox(tr("Read-only"), this);
    isReadOnlyCheckbox->setObjectName(QStringLiteral("isReadOnlyCheckbox"));
    isReadOnlyCheckbox->setToolTip(tr("Make the current profile read-only to prevent it from being modified."));
    commands->addWidget(createSchemeButton);
    commands->addWidget(saveSchemeButton);
    commands->addWidget(deleteSchemeButton);
    commands->addWidget(isReadOnlyCheckbox);
    top->addLayout(commands, 1, 1);
    dialogLayout->addLayout(top);

    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    // A plain child widget lets its parent's background show through; without this flag the grey
    // Window colour set below would not be painted. The palette is also inherited by the child
    // widgets, which gives the edit fields their white Base.
    frame->setAutoFillBackground(true);
    QPalette panel = frame->palette();
    panel.setColor(QPalette::Window, QColor(240, 240, 240));
    panel.setColor(QPalette::Base, Qt::white);
    frame->setPalette(panel);
    auto* frameLayout = new QVBoxLayout(frame);
    auto* groupBox = new QGroupBox(tr("Profile Settings"), frame);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* grid = new QGridLayout(groupBox);
    // Puts a caption into column 0 of the given row; the matching field goes into column 1 of the
    // same row.
    const auto addLabel = [&](const char* name, const QString& text, int row) {
        auto* l = new QLabel(text, groupBox);
        l->setObjectName(QString::fromLatin1(name));
        grid->addWidget(l, row, 0);
        return l;
    };
    addLabel("label_2", tr("Name:"), 0);
    m_profileName = new QLineEdit(groupBox);
    m_profileName->setObjectName(QStringLiteral("m_profileName"));
    m_profileName->setToolTip(tr("Name of the currently selected  profile"));
    grid->addWidget(m_profileName, 0, 1);
    addLabel("label_3", tr("Category:"), 1);
    m_categoryCtrl = new QLineEdit(groupBox);
    m_categoryCtrl->setObjectName(QStringLiteral("m_categoryCtrl"));
    m_categoryCtrl->setToolTip(tr("Enter a category, or use the default category that is assigned based on "
                                  "the settings in this profile."));
    grid->addWidget(m_categoryCtrl, 1, 1);
    addLabel("label_4", tr("Description:"), 2);
    m_descriptionCtrl = new QTextEdit(groupBox);
    m_descriptionCtrl->setObjectName(QStringLiteral("m_descriptionCtrl"));
    m_descriptionCtrl->setFixedHeight(50);
    m_descriptionCtrl->setToolTip(tr("Enter a description for this profile."));
    grid->addWidget(m_descriptionCtrl, 2, 1);
    addLabel("label_5", tr("Shortcut:"), 3);
    auto* keyRow = new QHBoxLayout;
    m_hotkey = new QKeySequenceEdit(groupBox);
    m_hotkey->setObjectName(QStringLiteral("m_hotkey"));
    m_hotkey->setToolTip(tr("Enter a hotkey to activate this profile."));
    m_clearKeyButton = new QPushButton(tr("Clear Key"), groupBox);
    m_clearKeyButton->setObjectName(QStringLiteral("m_clearKeyButton"));
    m_clearKeyButton->setToolTip(tr("Remove the associated hotkey."));
    keyRow->addWidget(m_hotkey);
    keyRow->addWidget(m_clearKeyButton);
    grid->addLayout(keyRow, 3, 1);

    auto* left = new QVBoxLayout;
    auto* typesLabel = new QLabel(tr("Types of settings to store:"), groupBox);
    typesLabel->setObjectName(QStringLiteral("label_6"));
    m_importFromFileButton = new QPushButton(tr("Import"), groupBox);
    m_importFromFileButton->setObjectName(QStringLiteral("m_importFromFileButton"));
    m_importFromFileButton->setToolTip(tr("Import a profile from a file."));
    m_exportToFileButton = new QPushButton(tr("Export"), groupBox);
    m_exportToFileButton->setObjectName(QStringLiteral("m_exportToFileButton"));
    m_exportToFileButton->setToolTip(tr("Export the current profile to a file."));
    left->addWidget(typesLabel);
    left->addWidget(m_importFromFileButton);
    left->addWidget(m_exportToFileButton);
    left->addStretch();
    grid->addLayout(left, 4, 0);
    m_properties = new QListWidget(groupBox);
    m_properties->setObjectName(QStringLiteral("m_properties"));
    m_properties->setAlternatingRowColors(true);
    m_properties->setToolTip(tr("Check the settings to be stored in this profile. Consult the help manual for "
                                "detailed descriptions of each option."));
    grid->addWidget(m_properties, 4, 1);
    auto* checkRow = new QHBoxLayout;
    auto* checkLabel = new QLabel(tr("Check:"), groupBox);
    checkLabel->setObjectName(QStringLiteral("label_9"));
    m_checkTypesAll = new ClickableLabel(groupBox);
    m_checkTypesAll->setObjectName(QStringLiteral("m_checkTypesAll"));
    m_checkTypesAll->setText(tr("All"));
    m_checkTypesNone = new ClickableLabel(groupBox);
    m_checkTypesNone->setObjectName(QStringLiteral("m_checkTypesNone"));
    m_checkTypesNone->setText(tr("None"));
    for (ClickableLabel* link : {m_checkTypesAll, m_checkTypesNone}) {
        QFont bold = link->font();
        bold.setBold(true);
        link->setFont(bold);
    }
    checkRow->addWidget(checkLabel);
    checkRow->addWidget(m_checkTypesAll);
    checkRow->addWidget(m_checkTypesNone);
    checkRow->addStretch();
    grid->addLayout(checkRow, 5, 1);
    m_writeSettingsToProfileButton = new QPushButton(tr("Write application settings to profile"), groupBox);
    m_writeSettingsToProfileButton->setObjectName(QStringLiteral("m_writeSettingsToProfileButton"));
    m_writeSettingsToProfileButton->setToolTip(tr("Save the selected application settings into the current profile."));
    grid->addWidget(m_writeSettingsToProfileButton, 6, 1, Qt::AlignRight);
    frameLayout->addWidget(groupBox);
    dialogLayout->addWidget(frame);

    // OK keeps the changes, Cancel (and the close button) discards them.
    auto* bottom = new QHBoxLayout;
    helpButtonMac = new QToolButton(this);
    helpButtonMac->setObjectName(QStringLiteral("helpButtonMac"));
    // A tool button shows only its icon by default, so the "..." text set below appears only when
    // the style supplies no icon.
    helpButtonMac->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    helpButtonMac->setText(QStringLiteral("..."));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    bottom->addWidget(helpButtonMac);
    bottom->addStretch();
    bottom->addWidget(buttonBox);
    dialogLayout->addLayout(bottom);
    // Neither button stores anything itself: accept and reject end the dialog, which emits
    // finished, and the handler connected in OnInitDialog chooses between OnOK and OnCancel.
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
}

void ProfileManagerDlg::OnInitDialog()
{
    manager.defaultCategory = toStdString(tr("Uncategorized"));
    // Filled before the connections below are made, so choosing the first entry does not set off
    // the handlers that react to user input.
    fillSchemeList(true);
    // noSchemeSelected does not build the rows, so this call makes sure that they exist even when
    // there is no current profile.
    fillContentList();
    // The field only displays the name. Renaming goes through the Rename / Copy button, since the
    // name is also the key of the profile in the list.
    m_profileName->setReadOnly(true);

    connect(saveSchemeButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedSaveScheme);
    connect(deleteSchemeButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedDeleteScheme);
    connect(isReadOnlyCheckbox, &QCheckBox::toggled, this, &ProfileManagerDlg::OnBnClickedReadOnly);
    connect(schemeList, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &ProfileManagerDlg::OnCbnSelchangeScheme);
    connect(m_checkTypesAll, &ClickableLabel::clicked, this, &ProfileManagerDlg::OnBnClickedSelectall);
    connect(m_checkTypesNone, &ClickableLabel::clicked, this, &ProfileManagerDlg::OnBnClickedSelectNone);
    // finished covers every way of closing: OK gives Accepted, while Cancel, Escape and the
    // window's close button give another result and end in OnCancel. The dialog is already hidden
    // at this point, which is why commit() does not rely on a focus change to collect the last
    // edits.
    connect(this, &QDialog::finished, this, [this](int result) {
        if (result == QDialog::Accepted)
            OnOK();
        else
            OnCancel();
    });
    connect(m_activateProfileButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedActivateProfile);
    connect(m_writeSettingsToProfileButton, &QPushButton::clicked, this,
            &ProfileManagerDlg::OnBnClickedWriteSettingsToProfile);
    connect(createSchemeButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedCreateNew);
    connect(m_categoryCtrl, &QLineEdit::editingFinished, this, &ProfileManagerDlg::OnEnKillfocusCategory);
    // itemChanged also fires when code changes a row, so code that fills or checks rows in bulk
    // blocks the list's signals first.
    connect(m_properties, &QListWidget::itemChanged, this, &ProfileManagerDlg::OnNMClickProperties);
    connect(m_importFromFileButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedImportfromfile);
    connect(m_exportToFileButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedExporttofile);
    connect(m_hotkey, &QKeySequenceEdit::editingFinished, this, &ProfileManagerDlg::OnHotkeyChanged);
    connect(m_clearKeyButton, &QPushButton::clicked, this, &ProfileManagerDlg::OnBnClickedClearhotkey);
    // The scroll bar can be off because fillContentList makes the list high enough to show all
    // rows.
    m_properties->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Ties the dialog to its layout's size hint: the user cannot resize it, and it follows when
    // the list height changes.
    layout()->setSizeConstraint(QLayout::SetFixedSize);
}

void ProfileManagerDlg::schemeListChanged() {}

void ProfileManagerDlg::decorateItem(int row, const std::string&, const SettingsSchema& profile)
{
    if (combo)
        decorateProfileRow(*combo, row, profile);
}

// Copies the current profile into the fields. With a null profile only the name, the rows and the
// enabled states are refreshed, and the other fields keep their text. Nothing is written back,
// because setting these texts and the key from code does not emit editingFinished.
void ProfileManagerDlg::loadScheme(SettingsSchema* profile)
{
    m_profileName->setText(toQString(manager.currentName));
    fillContentList();
    if (profile) {
        m_categoryCtrl->setText(toQString(profile->getCategory()));
        // Follows the stored category and not the displayed text. An empty stored category means
        // that the field may go on changing with the checked rows; see updateAutomaticCategory.
        categoryEdited = !profile->category.empty();
        m_descriptionCtrl->setText(toQString(profile->description));
        // Only a profile that already has a slot shows a key; a slot is
        // taken when the user gives the profile a key.
        const HotkeyTable::HotkeyTableInstance& table = services.liveHotkeys();
        const int slot = table.profileSlotOf(manager.currentName);
        // Column 0 of the slot is the key this dialog shows and edits; OnHotkeyChanged writes to
        // the same place.
        m_hotkey->setKeySequence(slot == HotkeyTable::HotkeyTableInstance::noProfileSlot ? QKeySequence()
                                                                                        : table.keyAt(slot, 0));
    }
    setProfileFieldsEnabled();
}

void ProfileManagerDlg::noSchemeSelected()
{
    setProfileFieldsEnabled();
}

// Sorts the controls into two groups. Those that change the profile need a current profile that is
// not read-only, while exporting and activating only need one to exist. With no current profile
// both groups are off.
void ProfileManagerDlg::setProfileFieldsEnabled()
{
    const bool editable = manager.current && !manager.current->readOnly;
    m_categoryCtrl->setEnabled(editable);
    m_descriptionCtrl->setEnabled(editable);
    m_properties->setEnabled(editable);
    m_writeSettingsToProfileButton->setEnabled(editable);
    const bool present = manager.current != nullptr;
    m_exportToFileButton->setEnabled(present);
    m_activateProfileButton->setEnabled(present);
    // A built-in profile cannot have its mark changed, and OnBnClickedReadOnly enforces the same
    // rule. The null test must come first, since "present" guards the access to manager.current.
    isReadOnlyCheckbox->setEnabled(present && !manager.current->isDefault);
}

// Rebuilds the rows from manager.current, so check marks not yet written into the profile are
// lost. loadScheme calls this whenever a profile is shown.
void ProfileManagerDlg::fillContentList()
{
    const bool wasBlocked = m_properties->blockSignals(true);
    m_properties->clear();
    m_properties->blockSignals(wasBlocked);
    for (const int bit : contentRowBits)
        addContentItem(bit);
    // All rows are taken to be as high as the first, plus one pixel each. With 13 rows and a hint
    // of 18 the list becomes (18 + 1) * 13 = 247 pixels high. Row 0 must exist, which holds as
    // long as contentRowBits is not empty.
    const int rowHeight = m_properties->sizeHintForRow(0);
    m_properties->setFixedHeight((rowHeight + 1) * m_properties->count());
}

// Appends one row for the content bit. An included bit is checked and shows its summary after a
// colon; a bit that is not included, or any bit when no profile is current, gets the bare text and
// no check mark.
void ProfileManagerDlg::addContentItem(int bit)
{
    const SettingsSchema* shown = manager.current;
    QString text = toQString(SettingsSchema::getContentBitText(bit));
    if (shown && shown->isIncluded(bit)) {
        const std::string summary = shown->getContentDescription(bit);
        if (!summary.empty())
            text += QStringLiteral(": ") + toQString(summary);
    }
    const bool wasBlocked = m_properties->blockSignals(true);
    auto* item = new QListWidgetItem(text);
    // Rows are not in bit order, so each item carries its own bit. Row 2, for example, stands for
    // bit 12, and getCheckedContentMask reads the bit back from here.
    item->setData(Qt::UserRole, bit);
    item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
    item->setCheckState(shown && shown->isIncluded(bit) ? Qt::Checked : Qt::Unchecked);
    m_properties->addItem(item);
    m_properties->blockSignals(wasBlocked);
}

// Turns the check marks into the form that SettingsSchema::included uses, one bit per checked row.
// If only the rows for bits 1, 3 and 12 are checked, the result is 2 + 8 + 4096 = 4106. Bits
// without a row can never be set in it.
std::int64_t ProfileManagerDlg::getCheckedContentMask() const
{
    std::int64_t mask = 0;
    for (int row = 0; row < m_properties->count(); ++row) {
        const QListWidgetItem* item = m_properties->item(row);
        if (item->checkState() == Qt::Checked) {
            const int bit = item->data(Qt::UserRole).toInt();
            // Keeps the shift within the known bits; shifting by a negative or too large count is
            // undefined. The 64-bit one matches the width of the mask.
            if (bit >= 0 && bit < SettingsSchema::kContentBitCount)
                mask |= std::int64_t(1) << bit;
        }
    }
    return mask;
}

// Shows the category that fits the checked rows, unless the user has given one of their own. Only
// the field changes; the profile is updated by OnEnKillfocusCategory.
void ProfileManagerDlg::updateAutomaticCategory()
{
    if (!categoryEdited)
        m_categoryCtrl->setText(toQString(SettingsSchema::getAutomaticCategory(getCheckedContentMask())));
}

bool ProfileManagerDlg::eventFilter(QObject* watched, QEvent* event)
{
    // QTextEdit has no editingFinished signal, so losing the focus is what marks the end of an
    // edit. Returning false lets the editor handle the event as usual.
    if (watched == m_descriptionCtrl && event->type() == QEvent::FocusOut)
        OnEnKillfocusDescription();
    return false;
}

// Makes the private list the live one. The steps depend on each other: collect open edits, free
// slots while the old live names can still be compared, replace the list, store the hotkeys, then
// tell the application. Nothing done before this call can be undone by Cancel afterwards.
void ProfileManagerDlg::commit()
{
    setFocus(Qt::OtherFocusReason);
    // Edits in progress are stored even when the focus did not move.
    OnEnKillfocusCategory();
    OnEnKillfocusDescription();

    SettingsSchemaManager& live = services.profiles();
    // Names that leave the list in this commit (deleted or renamed) free
    // their shortcut slots; the rows keep their keys.
    HotkeyTable::HotkeyTableInstance& table = services.liveHotkeys();
    bool slotsFreed = false;
    // Compares by name. If the live list holds A and B and the private one holds A and C, B has
    // left and its slot is released. This has to happen before the assignment below, after which
    // the two lists no longer differ.
    for (const auto& entry : live.schemes) {
        if (manager.schemes.count(entry.first) == 0
            && table.profileSlotOf(entry.first) != HotkeyTable::HotkeyTableInstance::noProfileSlot) {
            table.releaseProfileSlot(entry.first);
            slotsFreed = true;
        }
    }
    live = manager;
    // The hotkey scheme keeps its own copy of the table, so released slots have to be written
    // there as well. When no slot was freed, the scheme is left alone.
    if (slotsFreed)
        storeHotkeysInCurrentScheme(table);
    services.applyHotkeys();
    services.notifyOptionsChanged();
    // Comes last, so that a later Cancel returns to the state after this commit, including the
    // released slots.
    rememberCommittedHotkeys();
}

// Copies both the table and the scheme collection, because storeHotkeysInCurrentScheme can change
// a scheme or add one. Clearing the flag declares that nothing is pending against this snapshot.
void ProfileManagerDlg::rememberCommittedHotkeys()
{
    committedHotkeys = services.liveHotkeys();
    committedHotkeySchemes = services.hotkeySchemeCollection();
    hotkeysChanged = false;
}

void ProfileManagerDlg::OnOK()
{
    commit();
}

void ProfileManagerDlg::OnCancel()
{
    // The private list goes with the dialog; nothing reaches the live one.
    // Keys took effect at once, so the slots they bound are given back.
    if (!hotkeysChanged)
        return;
    services.liveHotkeys() = committedHotkeys;
    services.hotkeySchemeCollection() = committedHotkeySchemes;
    hotkeysChanged = false;
    // Restoring the data is not enough; the application must be told to use the old keys again.
    services.applyHotkeys();
}

// Does the same as OK without closing the dialog.
void ProfileManagerDlg::saveData()
{
    commit();
}

void ProfileManagerDlg::OnShowHelp()
{
    services.openHelpTopic(QStringLiteral("main_profile-manager.html"));
}

void ProfileManagerDlg::OnBnClickedSaveScheme()
{
    saveSchemeAs(prompter, this);
}

void ProfileManagerDlg::OnCbnSelchangeScheme()
{
    SchemaEditorBase::OnCbnSelchangeScheme(false);
}

// Removes the profile from the private list only. Its shortcut slot is released in commit(), so
// after Cancel both the profile and its key are still there.
void ProfileManagerDlg::OnBnClickedDeleteScheme()
{
    if (!manager.current || manager.current->readOnly || manager.current->isDefault)
        return;
    const QString name = toQString(manager.currentName);
    if (!prompter.askYesNo(this, tr("Delete Profile"), tr("Delete the profile \"%1\"?").arg(name)))
        return;
    if (!manager.removeCurrent(true))
        return;
    fillSchemeList(true);
}

void ProfileManagerDlg::OnBnClickedReadOnly()
{
    if (manager.current) {
        const bool def = manager.current->isDefault;
        const bool checked = isReadOnlyCheckbox->isChecked();
        // A built-in profile stays read-only whatever the box says: with def true and the box
        // unchecked, the result is still true.
        manager.current->readOnly = checked || def;
        deleteSchemeButton->setEnabled(!checked && !def);
        fillSchemeList(true);
        schemeListChanged();
    }
    setProfileFieldsEnabled();
}

// Changes the check marks in the list only. The profile's mask takes them over in
// OnBnClickedWriteSettingsToProfile.
void ProfileManagerDlg::OnBnClickedSelectall()
{
    const bool wasBlocked = m_properties->blockSignals(true);
    for (int row = 0; row < m_properties->count(); ++row)
        m_properties->item(row)->setCheckState(Qt::Checked);
    m_properties->blockSignals(wasBlocked);
}

void ProfileManagerDlg::OnBnClickedSelectNone()
{
    const bool wasBlocked = m_properties->blockSignals(true);
    for (int row = 0; row < m_properties->count(); ++row)
        m_properties->item(row)->setCheckState(Qt::Unchecked);
    m_properties->blockSignals(wasBlocked);
}

// Applies the profile as it stands in the private list, so edits already stored there take effect
// even though they are not committed.
void ProfileManagerDlg::OnBnClickedActivateProfile()
{
    if (!manager.current)
        return;
    const QString name = toQString(manager.currentName);
    try {
        services.applyProfile(*manager.current);
    } catch (const std::exception& error) {
        prompter.warn(this, tr("Error"),
                      tr("The settings from the profile \"%1\" could not be applied:\n%2")
                          .arg(name, NMException::shownText(error)));
        // Leaves before the snapshot is renewed, so after a failure Cancel still returns to the
        // earlier hotkeys.
        return;
    }
    // Applying acts at once and may bring shortcuts of its own (all user
    // settings): a later Cancel goes back to them, unless keys given before
    // are still to be given back.
    if (!hotkeysChanged)
        rememberCommittedHotkeys();
    prompter.inform(this, tr("Success"), tr("The settings from the profile \"%1\" were applied.").arg(name));
}

// Fills the current profile with the application's settings, commits, and then writes the settings
// file. The commit takes every other pending change in the dialog with it, such as deletions, and
// Cancel cannot take them back. "Success" is shown only if the file was written too.
void ProfileManagerDlg::OnBnClickedWriteSettingsToProfile()
{
    if (!manager.current || manager.current->readOnly)
        return;
    // Read before anything refills the list, because rebuilding the rows would reset the check
    // marks to the stored mask.
    const std::int64_t mask = getCheckedContentMask();
    bool listChanged = false;
    if (manager.current->isDefault) {
        // A built-in profile is never overwritten: the settings go into a
        // numbered copy, which becomes current.
        std::string name = manager.currentName;
        SettingsSchema copy = *manager.current;
        copy.renewTag();
        manager.saveAs(name, copy, false);
        listChanged = true;
    }
    // Bound only now, because saveAs above may have made another entry current. The name for the
    // messages is read again for the same reason.
    SettingsSchema& profile = *manager.current;
    profile.included = mask;
    const QString name = toQString(manager.currentName);
    try {
        services.saveSettingsToProfile(profile);
    } catch (const std::exception& error) {
        prompter.warn(this, tr("Error"),
                      tr("The current settings could not be saved into the profile\n\"%1\":\n%2")
                          .arg(name, NMException::shownText(error)));
        if (listChanged)
            fillSchemeList(true);
        return;
    }
    // Must come before saveUserSettings, so that the live collection already holds the new
    // contents when the settings are saved. It also reads the category and description fields, so
    // the list is refilled only afterwards.
    commit();
    QString error;
    const bool saved = services.saveUserSettings(error);
    if (listChanged) {
        modified = true;
        fillSchemeList(true);
    } else {
        fillContentList();
    }
    // The profile is already committed here and stays so; only the file on disk is missing the
    // change.
    if (!saved) {
        prompter.warn(this, tr("Error"),
                      tr("The settings were stored in the profile \"%1\", but the settings file could not be "
                         "written:\n%2")
                          .arg(name, error));
        return;
    }
    prompter.inform(this, tr("Success"), tr("The current settings were saved into the profile\n\"%1\".").arg(name));
}

// Adds a profile with default contents to the private list. The proposed name is made unique
// first, and renaming is switched off because there is no existing profile to rename.
void ProfileManagerDlg::OnBnClickedCreateNew()
{
    SchemeNameRequest request;
    request.title = tr("Create New Profile");
    request.name = toQString(manager.makeUniqueName(toStdString(tr("New profile"))));
    request.allowRename = false;
    request.showDescription = true;
    const SchemeNameAnswer answer = prompter.askSchemeName(this, request);
    if (!answer.accepted)
        return;
    std::string name = toStdString(answer.name.trimmed());
    SettingsSchema fresh;
    fresh.renewTag();
    if (!manager.saveAs(name, fresh, false))
        return;
    // saveAs has made the new entry current, so the description and category go into the stored
    // profile and not into the local "fresh".
    manager.current->description = toStdString(answer.description);
    manager.current->category = toStdString(answer.category);
    modified = true;
    fillSchemeList(true);
}

// Stores a category only if it differs from the automatic one. If the automatic text for the
// checked rows is "Colors", then " Colors " or an empty field clears the stored category and it
// goes on following the rows, while "Work" is kept and stops that.
void ProfileManagerDlg::OnEnKillfocusCategory()
{
    if (!manager.current || manager.current->readOnly)
        return;
    const QString text = trimmedBlanks(m_categoryCtrl->text());
    const QString automatic = toQString(SettingsSchema::getAutomaticCategory(getCheckedContentMask()));
    if (!text.isEmpty() && text != automatic) {
        manager.current->category = toStdString(text);
        categoryEdited = true;
    } else {
        manager.current->category.clear();
        categoryEdited = false;
    }
}

void ProfileManagerDlg::OnEnKillfocusDescription()
{
    if (!manager.current || manager.current->readOnly)
        return;
    manager.current->description = toStdString(m_descriptionCtrl->toPlainText());
}

// A check mark does not change the profile yet; it only updates the proposed category.
void ProfileManagerDlg::OnNMClickProperties(QListWidgetItem*)
{
    updateAutomaticCategory();
}

void ProfileManagerDlg::OnBnClickedImportfromfile()
{
    const QString path = prompter.openFileName(this, tr("Import File"), SaveSchemaDialog::fileFilter());
    if (path.isEmpty())
        return;
    // The import works on the private list, so its profiles become live with the next commit. The
    // temporary UTF-8 buffer lives until the call returns.
    importProfileFromFile(path.toUtf8().constData(), manager, true, prompter, this);
    fillSchemeList(true);
}

void ProfileManagerDlg::OnBnClickedExporttofile()
{
    if (!manager.current)
        return;
    const QString path = prompter.saveFileName(this, tr("Export File"), SaveSchemaDialog::fileFilter());
    if (path.isEmpty())
        return;
    const QString name = toQString(manager.currentName);
    try {
        // prepareExport has to run first, since saveToFile writes the "profile" member and not the
        // SettingsSchema itself. Both are inside the try block, so an error in either one is
        // reported and no success message follows.
        manager.current->prepareExport(manager.currentName);
        manager.current->profile.saveToFile(path.toUtf8().constData());
    } catch (const std::exception& error) {
        prompter.warn(this, tr("Error"), NMException::shownText(error));
        return;
    }
    if (services.showExportedFilesInExplorer())
        revealInFinder(path);
    const QString message = tr("The profile \"%1\" was written to the file\n\"%2\".").arg(name, path);
    Logger::logMessage(message);
    prompter.inform(this, tr("Success"), message);
}

// Binds the entered key to the current profile in the live table, at once and not at commit. A
// profile gets its slot with its first key, and setting hotkeysChanged is what makes OnCancel undo
// the binding.
void ProfileManagerDlg::OnHotkeyChanged()
{
    if (!manager.current)
        return;
    const QKeySequence key = m_hotkey->keySequence();
    HotkeyTable::HotkeyTableInstance& table = services.liveHotkeys();
    int slot = table.profileSlotOf(manager.currentName);
    if (slot == HotkeyTable::HotkeyTableInstance::noProfileSlot) {
        // An empty key for a profile without a slot needs no work. Without this test, clearing the
        // field would use up a slot.
        if (key.isEmpty())
            return;
        table.assignProfileSlot(manager.currentName);
        hotkeysChanged = true;
        slot = table.profileSlotOf(manager.currentName);
        if (slot == HotkeyTable::HotkeyTableInstance::noProfileSlot) {
            // Every slot is taken: nothing changes.
            m_hotkey->setKeySequence(QKeySequence());
            return;
        }
    }
    // Comes before setKey, so that the key has one meaning: if Ctrl+1 belonged to another command,
    // it is taken from there and then given to this slot. In the reverse order the new binding
    // would be removed again.
    table.removeKeyEverywhere(key);
    table.setKey(slot, 0, key);
    storeHotkeysInCurrentScheme(table);
    hotkeysChanged = true;
}

void ProfileManagerDlg::OnBnClickedClearhotkey()
{
    m_hotkey->setKeySequence(QKeySequence());
    // Setting the sequence from code does not emit editingFinished, so the handler has to be
    // called directly.
    OnHotkeyChanged();
}

// Puts the table into the current hotkey scheme, so that the scheme and the live table agree. With
// no current scheme, only the live table holds the keys.
void ProfileManagerDlg::storeHotkeysInCurrentScheme(const HotkeyTable::HotkeyTableInstance& table)
{
    HotkeySchemaManager& schemes = services.hotkeySchemeCollection();
    if (!schemes.current)
        return;
    if (!schemes.current->readOnly && !schemes.current->isDefault) {
        schemes.current->table = table;
        return;
    }
    // A read-only or built-in scheme is not modified; the table goes into a copy that is added to
    // the collection. OnCancel therefore restores the whole collection and not just one scheme.
    HotkeySchema copy = *schemes.current;
    copy.table = table;
    std::string name = schemes.currentName;
    schemes.saveAs(name, copy, false);
}

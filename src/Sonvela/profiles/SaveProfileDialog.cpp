/*
 * Lets the user pick or type a profile name, tick content parts and store the result, working on a
 * private copy of the profile list until then. Picking a row loads that entry into `profile`,
 * whose mask ticks the part rows; storeProfile goes the other way and collects the mask from the
 * rows. Both the save and the advanced button go through storeProfile, which publishes the private
 * list and saves the settings file. setProfileName and fillPartList block the signals of the
 * widget they change, so that the handlers do not answer the dialog's own changes.
 */
#include "profiles/SaveProfileDialog.h"

#include "profiles/ProfileDialogServices.h"
#include "profiles/ProfileList.h"
#include "widgets/UserPrompter.h"

#include "foundation/NMException.h"
#include "settings/StoredProfileNaming.h"

#include <QDialogButtonBox>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSpacerItem>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include <exception>

namespace
{
using SchemaEditorDetail::toQString;
using SchemaEditorDetail::toStdString;

constexpr QPalette::ColorGroup allColorGroups[] = {QPalette::Active, QPalette::Inactive, QPalette::Disabled};

QString exceptionText(const std::exception& error)
{
    return NMException::shownText(error);
}
} // namespace

// The order matters: buildForm creates the widgets, `combo` hands the list box to the base class,
// and initDialog then fills it. initDialog is virtual, but a call from the constructor does not
// reach an override in a derived class.
SaveProfileDialog::SaveProfileDialog(QWidget* parent, ProfileDialogServices& services, UserPrompter& prompter)
    : QDialog(parent), SchemaEditorBase(services.profiles()), services(services), prompter(prompter)
{
    buildForm();
    combo = schemeList;
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    showHidden = false;
    initDialog();

    if (QPushButton* save = buttonBox->button(QDialogButtonBox::Save)) {
        save->setText(tr("Write application settings to profile.."));
        save->setToolTip(QString());
    }
    if (QPushButton* help = buttonBox->button(QDialogButtonBox::Help))
        buttonBox->removeButton(help);
    connect(helpButtonMac, &QToolButton::clicked, this, &SaveProfileDialog::OnShowHelp);
}

SaveProfileDialog::~SaveProfileDialog() = default;

void SaveProfileDialog::buildForm()
{
    setObjectName(QStringLiteral("SaveProfileDialog"));
    setWindowTitle(tr("Save Profile"));
    resize(505, 472);
    QPalette white = palette();
    for (const QPalette::ColorGroup group : allColorGroups) {
        white.setColor(group, QPalette::Base, Qt::white);
        white.setColor(group, QPalette::Window, Qt::white);
    }
    setPalette(white);

    auto* verticalLayout_2 = new QVBoxLayout(this);
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    // With this constraint the layout holds the dialog at its size hint, so the size given to
    // resize above does not last and the user cannot drag the window larger.
    verticalLayout_2->setSizeConstraint(QLayout::SetFixedSize);

    label = new QLabel(tr("Profile Name:"), this);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout_2->addWidget(label);

    schemeList = new FontStyleComboBox(this);
    schemeList->setObjectName(QStringLiteral("schemeList"));
    schemeList->setEditable(true);
    // A typed name is a proposal, never a new row of the list.
    schemeList->setInsertPolicy(QComboBox::NoInsert);
    schemeList->setToolTip(tr("Enter a new profile name, or select an existing profile to overwrite it."));
    verticalLayout_2->addWidget(schemeList);

    frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::StyledPanel);
    frame->setFrameShadow(QFrame::Sunken);
    frame->setAutoFillBackground(true);
    QPalette panel = frame->palette();
    for (const QPalette::ColorGroup group : allColorGroups) {
        panel.setColor(group, QPalette::Base, group == QPalette::Disabled ? QColor(240, 240, 240) : QColor(Qt::white));
        panel.setColor(group, QPalette::Window, QColor(240, 240, 240));
    }
    frame->setPalette(panel);
    auto* verticalLayout_3 = new QVBoxLayout(frame);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));

    groupBox = new QGroupBox(tr("Profile Settings"), frame);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* gridLayout = new QGridLayout(groupBox);
    gridLayout->setObjectName(QStringLiteral("gridLayout"));

    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    label_6 = new QLabel(tr("Types of settings to store in this profile:"), groupBox);
    label_6->setObjectName(QStringLiteral("label_6"));
    label_6->setWordWrap(true);
    verticalLayout->addWidget(label_6);
    verticalLayout->addItem(new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    gridLayout->addLayout(verticalLayout, 0, 0, 2, 1);

    m_properties = new QListWidget(groupBox);
    m_properties->setObjectName(QStringLiteral("m_properties"));
    m_properties->setToolTip(tr("Check the settings to be stored in this profile. Consult the help manual for "
                                "detailed descriptions of each option."));
    // The form's placeholder rows; fillPartList replaces them.
    for (const char* text : {QT_TR_NOOP("Time Zoom"), QT_TR_NOOP("Inner Window Layout"),
                             QT_TR_NOOP("Analyzer Settings"), QT_TR_NOOP("Analyzer View"),
                             QT_TR_NOOP("Spectrum Colormap"), QT_TR_NOOP("Frequency Scale"),
                             QT_TR_NOOP("Rulers and Filters"), QT_TR_NOOP("Slider Settings")}) {
        // The list owns the item, so clear() in fillPartList deletes it. No bit is stored in
        // Qt::UserRole here, and collectPartMask would skip such a row.
        auto* item = new QListWidgetItem(tr(text), m_properties);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(Qt::Checked);
    }
    gridLayout->addWidget(m_properties, 0, 1);

    auto* horizontalLayout_3 = new QHBoxLayout;
    horizontalLayout_3->setObjectName(QStringLiteral("horizontalLayout_3"));
    horizontalLayout_3->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_advancedButton = new QPushButton(tr("Advanced Profile Settings..."), groupBox);
    m_advancedButton->setObjectName(QStringLiteral("m_advancedButton"));
    m_advancedButton->setToolTip(tr("Edit and save a profile with a more advanced interface"));
    // Push buttons in a dialog are auto-default, so Enter could press this one while it has the
    // focus; switched off, Enter is left to Save.
    m_advancedButton->setAutoDefault(false);
    horizontalLayout_3->addWidget(m_advancedButton);
    gridLayout->addLayout(horizontalLayout_3, 1, 1);

    verticalLayout_3->addWidget(groupBox);
    verticalLayout_2->addWidget(frame);

    buttonBox = new QDialogButtonBox(QDialogButtonBox::Save | QDialogButtonBox::Help, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout_2->addWidget(buttonBox);

    helpButtonMacContainer = new QWidget(this);
    helpButtonMacContainer->setObjectName(QStringLiteral("helpButtonMacContainer"));
    auto* horizontalLayout_5 = new QHBoxLayout(helpButtonMacContainer);
    horizontalLayout_5->setObjectName(QStringLiteral("horizontalLayout_5"));
    horizontalLayout_5->setContentsMargins(0, 0, 0, 0);
    auto* horizontalLayout_4 = new QHBoxLayout;
    horizontalLayout_4->setObjectName(QStringLiteral("horizontalLayout_4"));
    const QMargins margins = horizontalLayout_4->contentsMargins();
    horizontalLayout_4->setContentsMargins(margins.left(), 0, margins.right(), margins.bottom());
    horizontalLayout_4->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    helpButtonMac = new QToolButton(helpButtonMacContainer);
    helpButtonMac->setObjectName(QStringLiteral("helpButtonMac"));
    helpButtonMac->setIcon(style()->standardIcon(QStyle::SP_DialogHelpButton));
    helpButtonMac->setText(QStringLiteral("..."));
    horizontalLayout_4->addWidget(helpButtonMac);
    horizontalLayout_5->addLayout(horizontalLayout_4);
    verticalLayout_2->addWidget(helpButtonMacContainer);
}

// Fills the list before connecting it, so that the filling does not run the handlers. The mask
// with all bits set has to be in place before fillPartList, which reads it to tick the rows.
void SaveProfileDialog::initDialog()
{
    manager.defaultCategory = toStdString(tr("Uncategorized"));
    fillSchemeList(true);

    connect(schemeList, QOverload<int>::of(&QComboBox::activated), this, &SaveProfileDialog::OnCbnSelchangeScheme);
    connect(m_properties, &QListWidget::itemChanged, this, &SaveProfileDialog::OnNMClickProperties);
    QLineEdit* nameField = schemeList->lineEdit();
    connect(nameField, &QLineEdit::textChanged, this, &SaveProfileDialog::ensureProfileNameNotEmpty);
    // Trailing blanks would not survive a reload of the settings file, so a
    // typed name is trimmed as soon as it is entered.
    connect(nameField, &QLineEdit::editingFinished, this, &SaveProfileDialog::trimProfileName);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SaveProfileDialog::OnBnClickedWriteSettingsToProfile);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(m_advancedButton, &QPushButton::clicked, this, &SaveProfileDialog::OnBnClickedAdvanced);

    trimProfileName();
    setProfileName(freshProfileName());
    profile.included = ~std::int64_t(0);
    fillPartList();
}

void SaveProfileDialog::schemeListChanged() {}

// The picked entry brings its own mask, so ticks set by hand since the last fill are replaced.
// With no selection `profile` stays as it was and the rows are rebuilt from it, which also drops
// ticks not yet collected.
void SaveProfileDialog::loadScheme(SettingsSchema* selected)
{
    if (selected)
        profile = *selected;
    fillPartList();
}

void SaveProfileDialog::decorateItem(int row, const std::string&, const SettingsSchema& entry)
{
    if (combo)
        decorateProfileRow(*combo, row, entry);
}

QString SaveProfileDialog::profileName() const
{
    return schemeList->lineEdit() ? schemeList->lineEdit()->text() : schemeList->currentText();
}

// Blocks the field's signals so that textChanged does not call ensureProfileNameNotEmpty for a
// name set by the dialog. The earlier block state is put back, not just cleared, so a field that
// was already blocked stays blocked.
void SaveProfileDialog::setProfileName(const QString& name)
{
    QLineEdit* nameField = schemeList->lineEdit();
    if (!nameField)
        return;
    const bool wasBlocked = nameField->blockSignals(true);
    nameField->setText(name);
    nameField->blockSignals(wasBlocked);
}

QString SaveProfileDialog::freshProfileName() const
{
    return toQString(manager.makeUniqueName(toStdString(tr("User Profile"))));
}

// Rebuilds the rows from `profile` alone. Setting the check state and the data would emit
// itemChanged and run OnNMClickProperties on half-filled rows, hence the block. A part "Rulers"
// with the summary "on" reads "Rulers: on"; without a summary it is just "Rulers".
void SaveProfileDialog::fillPartList()
{
    const bool wasBlocked = m_properties->blockSignals(true);
    m_properties->clear();
    for (const int bit : partRowBits) {
        QString text = toQString(SettingsSchema::getContentBitText(bit));
        const std::string summary = profile.getContentDescription(bit);
        if (!summary.empty())
            text += QStringLiteral(": ") + toQString(summary);
        auto* item = new QListWidgetItem(text, m_properties);
        item->setFlags(item->flags() | Qt::ItemIsUserCheckable);
        item->setCheckState(profile.isIncluded(bit) ? Qt::Checked : Qt::Unchecked);
        item->setData(Qt::UserRole, bit);
    }
    m_properties->blockSignals(wasBlocked);
}

// Bits that `profile` held without having a row are dropped once storeProfile assigns this result.
// Ticked rows for bits 1 and 3 give (1 << 1) | (1 << 3) = 2 + 8 = 10; no ticked row gives 0.
std::int64_t SaveProfileDialog::collectPartMask() const
{
    std::int64_t mask = 0;
    for (int row = 0; row < m_properties->count(); ++row) {
        const QListWidgetItem* item = m_properties->item(row);
        if (item->checkState() != Qt::Checked)
            continue;
        bool ok = false;
        // A row without a number leaves ok false and is skipped. The range check keeps the shift
        // valid, and shifting a 64-bit one means that the width of int sets no limit.
        const int bit = item->data(Qt::UserRole).toInt(&ok);
        if (ok && bit >= 0 && bit < SettingsSchema::kContentBitCount)
            mask |= std::int64_t(1) << bit;
    }
    return mask;
}

bool SaveProfileDialog::findProfile(const std::string& name, bool& isProtected) const
{
    const SettingsSchema* found = manager.find(name);
    isProtected = found && (found->readOnly || found->isDefault);
    return found != nullptr;
}

// The test for an empty name comes first because front() and back() need a character. A name
// without blanks at its ends is not set again, since that would move the cursor and clear the undo
// history. Blanks inside the name stay.
void SaveProfileDialog::trimProfileName()
{
    const QString name = profileName();
    if (name.isEmpty() || !(name.front().isSpace() || name.back().isSpace()))
        return;
    setProfileName(name.trimmed());
}

void SaveProfileDialog::OnCbnSelchangeScheme()
{
    // The selection first: it may move off a heading row, which puts the
    // next profile's row text into the name field. Forced, because the
    // profile the dialog opened with is already current but its mask was
    // replaced by "everything": picking it must still load its own parts.
    SchemaEditorBase::OnCbnSelchangeScheme(true);
    trimProfileName();
    const std::string name = toStdString(profileName());
    bool isProtected = false;
    // For a read-only or built-in entry only the name field changes; `profile` keeps the parts
    // just loaded. If the proposed name is kept, saving creates a new entry and storeProfile has
    // no conflict to report.
    if (findProfile(name, isProtected) && isProtected) {
        const std::string unique = manager.makeUniqueName(name);
        if (unique != name)
            setProfileName(toQString(unique));
    }
}

// Runs on each change of the text, so deleting the last character, or leaving only blanks, brings
// a fresh name at once. setProfileName emits no textChanged, so this does not call itself.
void SaveProfileDialog::ensureProfileNameNotEmpty(const QString& text)
{
    if (text.trimmed().isEmpty())
        setProfileName(freshProfileName());
}

// Keeps AllUserSettings apart from the other parts: ticking its row unticks the rest, and ticking
// another row unticks it. Without such a row a tick changes nothing else. The block stops
// setCheckState from calling this handler again.
void SaveProfileDialog::OnNMClickProperties(QListWidgetItem* item)
{
    if (!item || item->checkState() != Qt::Checked)
        return;
    const bool allSettings = item->data(Qt::UserRole).toInt() == SettingsSchema::AllUserSettings;
    const bool wasBlocked = m_properties->blockSignals(true);
    for (int row = 0; row < m_properties->count(); ++row) {
        QListWidgetItem* other = m_properties->item(row);
        if (other == item)
            continue;
        if (allSettings || other->data(Qt::UserRole).toInt() == SettingsSchema::AllUserSettings)
            other->setCheckState(Qt::Unchecked);
    }
    m_properties->blockSignals(wasBlocked);
}

// Works in stages: collect mask and name, store into the private list, write the current settings
// into the entry if asked, publish the list, save the file, notify. A failure in writing or saving
// undoes the stages before it, so that a second attempt starts from the same lists.
bool SaveProfileDialog::storeProfile(bool writeSettings)
{
    profile.included = collectPartMask();
    trimProfileName();
    const std::string typedName = toStdString(profileName());

    // A failed store leaves both lists as they were.
    const SettingsSchemaManager privateBefore = manager;
    const StoredProfileNaming stored = storeProfileUnderName(manager, typedName, profile);
    if (stored.kind == StoredProfileNaming::Refused) {
        prompter.warn(this, tr("Error"), tr("Please enter a name for the profile."));
        return false;
    }
    // Shown before the settings are written and saved, so an error can still follow. Both names go
    // into one arg() call, which fills the markers in a single pass; with chained calls a "%2"
    // inside the first name would be filled too.
    if (stored.kind == StoredProfileNaming::StoredAsCopy) {
        prompter.inform(this, tr("Profile Name Conflict"),
                        tr("A read-only profile already exists with the name '%1'. Your profile will be "
                           "automatically renamed to '%2'.")
                            .arg(toQString(stored.requestedName), toQString(stored.name)));
    }
    const QString name = toQString(stored.name);

    if (writeSettings) {
        if (!manager.current) {
            manager = privateBefore;
            return false;
        }
        // Only the entry in the private list is written to. A call that throws half way may leave
        // it partly filled, so the whole private list is put back.
        try {
            services.saveSettingsToProfile(*manager.current);
        } catch (const std::exception& error) {
            manager = privateBefore;
            prompter.warn(this, tr("Error"),
                          tr("The current settings could not be saved into the profile\n\"%1\":\n%2")
                              .arg(name, exceptionText(error)));
            return false;
        }
    }

    setFocus(Qt::OtherFocusReason);
    // The live list is replaced before the save because saveUserSettings is given no list of its
    // own. It gets a separate snapshot, since it need not equal the private list from before the
    // store.
    SettingsSchemaManager& live = services.profiles();
    const SettingsSchemaManager liveBefore = live;
    live = manager;
    QString error;
    bool saved = false;
    // A failure may come as a false result with a text in error or as an exception; both leave
    // saved false and share one rollback.
    try {
        saved = services.saveUserSettings(error);
    } catch (const std::exception& failure) {
        error = exceptionText(failure);
    }
    if (!saved) {
        live = liveBefore;
        manager = privateBefore;
        prompter.warn(this, tr("Error"),
                      tr("The profile \"%1\" was not saved: the settings file could not be written:\n%2")
                          .arg(name, error));
        return false;
    }
    // Sent only once the file is written, so that nobody is told of a list that is then rolled
    // back.
    services.notifyOptionsChanged();
    // The rows show what the stored profile now holds.
    if (manager.current)
        profile = *manager.current;
    return true;
}

// A failed store leaves the dialog open for another try. The message takes the name from the
// manager, because the field can still hold the name of a read-only profile whose copy was stored.
void SaveProfileDialog::OnBnClickedWriteSettingsToProfile()
{
    if (!storeProfile(true))
        return;
    fillPartList();
    prompter.inform(this, tr("Success"),
                    tr("The current application settings were saved into the profile\n\"%1\".")
                        .arg(toQString(manager.currentName)));
    accept();
}

// The flag is set only after a successful store and before accept(), so the caller finds the entry
// in the live list when it reads the flag.
void SaveProfileDialog::OnBnClickedAdvanced()
{
    if (!storeProfile(false))
        return;
    advancedRequested = true;
    accept();
}

// The live list is replaced as a whole, not merged. No snapshot is taken here, so nothing can be
// rolled back afterwards.
void SaveProfileDialog::saveData()
{
    setFocus(Qt::OtherFocusReason);
    services.profiles() = manager;
    services.notifyOptionsChanged();
}

void SaveProfileDialog::OnShowHelp()
{
    services.openHelpTopic(QStringLiteral("main_profile-manager.html"));
}

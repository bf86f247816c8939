/*
 * Asks for a profile's name, description and category and for the choice between renaming and
 * copying, and can write the item to a file without closing. It changes no profile itself:
 * askSchemeNameWithDialog runs it and hands the entered values back for the caller to act on. The
 * choice is held twice, in the radio buttons and in saveAction. The clicked handlers keep the two
 * together for user input; code that checks a button has to set saveAction as well, because
 * setChecked does not emit clicked.
 */
#include "profiles/SaveSchemaDialog.h"

#include "foundation/FileUtils.h"
#include "foundation/Log.h"
#include "foundation/NMException.h"
#include "settings/LoadableFromXML.h"
#include "settings/Profile.h"
#include "settings/SettingsSchema.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/UserPrompter.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDialogButtonBox>
#include <QFileDialog>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <exception>

namespace
{
} // namespace

// OnInitDialog needs both the widgets from buildForm and the allow flags. The item to export is
// kept as a pointer, so it must stay alive as long as the dialog.
SaveSchemaDialog::SaveSchemaDialog(const std::string& name, const std::string& description,
                                   const std::string& category, bool allowOverwrite, bool allowRename,
                                   bool showDescription, QWidget* parent, const LoadableFromXML* exportItem)
    : QDialog(parent)
    , allowOverwrite(allowOverwrite)
    , allowRename(allowRename)
    , exportItem(exportItem)
{
    buildForm();
    OnInitDialog();

    schemaName->setText(QString::fromStdString(name));
    schemaName->selectAll();
    // Hidden fields do not receive the given texts, so getDescription and getCategory then return
    // empty strings even if the caller passed some. A caller must not take that for the user
    // clearing them.
    if (showDescription) {
        schemaDescription->setText(QString::fromStdString(description));
        categoryEdit->setText(QString::fromStdString(category));
    } else {
        descriptionLabel->hide();
        schemaDescription->hide();
        categoryLabel->hide();
        categoryEdit->hide();
    }
    if (!exportItem)
        exportToFileButton->hide();
    // Done after the hiding, because hidden widgets take no room in the size hint.
    resize(minimumSizeHint());

    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &SaveSchemaDialog::tryToSave);
    connect(copyAction, &QRadioButton::clicked, this, &SaveSchemaDialog::OnBnClickedSaveCopy);
    connect(renameAction, &QRadioButton::clicked, this, &SaveSchemaDialog::OnBnClickedRename);
    connect(exportToFileButton, &QPushButton::clicked, this, &SaveSchemaDialog::OnBnClickedExportToFile);
}

SaveSchemaDialog::~SaveSchemaDialog() = default;

// The form's texts use the translation context "SaveSchemaDialogForm", the messages further down
// "SaveSchemaDialog"; a text moved to the other context no longer finds its translation.
void SaveSchemaDialog::buildForm()
{
    setObjectName(QStringLiteral("SaveSchemaDialogForm"));
    resize(436, 297);
    setWindowTitle(QCoreApplication::translate("SaveSchemaDialogForm", "Save Profile"));

    auto* layout = new QVBoxLayout(this);

    auto* form = new QFormLayout;
    nameLabel = new QLabel(QCoreApplication::translate("SaveSchemaDialogForm", "Name:"), this);
    nameLabel->setObjectName(QStringLiteral("label_2"));
    schemaName = new QLineEdit(QCoreApplication::translate("SaveSchemaDialogForm", "Sample edit box"), this);
    schemaName->setObjectName(QStringLiteral("m_schemaName"));
    schemaName->setMinimumWidth(325);
    schemaName->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    form->addRow(nameLabel, schemaName);
    descriptionLabel = new QLabel(QCoreApplication::translate("SaveSchemaDialogForm", "Description:"), this);
    descriptionLabel->setObjectName(QStringLiteral("m_descriptionLabel"));
    schemaDescription = new QLineEdit(this);
    schemaDescription->setObjectName(QStringLiteral("m_schemaDescription"));
    form->addRow(descriptionLabel, schemaDescription);
    categoryLabel = new QLabel(QCoreApplication::translate("SaveSchemaDialogForm", "Category:"), this);
    categoryLabel->setObjectName(QStringLiteral("m_categoryLabel"));
    categoryEdit = new QLineEdit(this);
    categoryEdit->setObjectName(QStringLiteral("m_category"));
    form->addRow(categoryLabel, categoryEdit);
    layout->addLayout(form);

    overwritePanel = new QWidget(this);
    overwritePanel->setObjectName(QStringLiteral("overwritePanel"));
    auto* overwriteLayout = new QHBoxLayout(overwritePanel);
    overwriteLayout->setContentsMargins(0, 0, 0, 0);
    overwriteExistingControl = new QCheckBox(QCoreApplication::translate("SaveSchemaDialogForm", "overwrite existing"), overwritePanel);
    overwriteExistingControl->setObjectName(QStringLiteral("m_overwriteExistingControl"));
    overwriteLayout->addWidget(overwriteExistingControl);
    overwriteLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addWidget(overwritePanel);

    groupBox = new QGroupBox(QCoreApplication::translate("SaveSchemaDialogForm", "Save Action"), this);
    groupBox->setObjectName(QStringLiteral("m_groupBox"));
    auto* groupLayout = new QVBoxLayout(groupBox);
    // Radio buttons with the same parent exclude each other, so checking one in code is enough to
    // clear the other.
    renameAction = new QRadioButton(QCoreApplication::translate("SaveSchemaDialogForm", "Rename"), groupBox);
    renameAction->setObjectName(QStringLiteral("m_renameAction"));
    copyAction = new QRadioButton(QCoreApplication::translate("SaveSchemaDialogForm", "Copy"), groupBox);
    copyAction->setObjectName(QStringLiteral("m_copyAction"));
    groupLayout->addWidget(renameAction);
    groupLayout->addWidget(copyAction);
    layout->addWidget(groupBox);

    auto* exportLayout = new QHBoxLayout;
    exportLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    exportToFileButton = new QPushButton(QCoreApplication::translate("SaveSchemaDialogForm", "Export to file"), this);
    exportToFileButton->setObjectName(QStringLiteral("m_exportToFileButton"));
    exportToFileButton->setAutoDefault(false);
    exportLayout->addWidget(exportToFileButton);
    exportLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    layout->addLayout(exportLayout);

    buttonBox = new QDialogButtonBox(Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setStandardButtons(QDialogButtonBox::Save | QDialogButtonBox::Cancel);
    layout->addWidget(buttonBox);
}

// Starts with Rename chosen and falls back to Copy when renaming is not allowed. The overwrite box
// starts ticked when it is offered; otherwise it is cleared as well as hidden, since
// isOverwriteChecked reads it even when it cannot be seen.
void SaveSchemaDialog::OnInitDialog()
{
    renameAction->setChecked(true);
    saveAction = RenameAction;
    schemaName->setFocus();
    if (!allowOverwrite) {
        overwritePanel->hide();
        overwriteExistingControl->hide();
        overwriteExistingControl->setEnabled(false);
        overwriteExistingControl->setChecked(false);
    } else {
        overwriteExistingControl->setChecked(true);
    }
    if (!allowRename) {
        copyAction->setChecked(true);
        groupBox->hide();
        saveAction = CopyAction;
        adjustSize();
    }
    // Changing a window flag hides a window that is already showing, so this stays ahead of
    // exec().
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
}

// Gives the same state as a constructor call without allowRename, but later on. The button and
// saveAction must change together, as tryToSave reads the one and the answer carries the other.
void SaveSchemaDialog::forceCopy()
{
    copyAction->setChecked(true);
    groupBox->hide();
    saveAction = CopyAction;
}

void SaveSchemaDialog::setDialogTitle(QWidget* widget, bool isNew)
{
    if (widget)
        widget->setWindowTitle(isNew ? QCoreApplication::translate("SaveSchemaDialog", "Create New Profile") : QCoreApplication::translate("SaveSchemaDialog", "Rename / Copy Profile"));
}

// Qt separates the filters by two semicolons. The marker is filled in after translation, which
// makes the untranslated first filter "Sonvela Settings (*.svpr *.sv)".
QString SaveSchemaDialog::fileFilter()
{
    return QCoreApplication::translate("SaveSchemaDialog", "%1 Settings (*.svpr *.sv);;All Files (*.*)").arg(QStringLiteral("Sonvela"));
}

QString SaveSchemaDialog::getName() const
{
    return schemaName->text();
}

QString SaveSchemaDialog::getDescription() const
{
    return schemaDescription->text();
}

QString SaveSchemaDialog::getCategory() const
{
    return categoryEdit->text();
}

bool SaveSchemaDialog::isOverwriteChecked() const
{
    return overwriteExistingControl->isChecked();
}

// Only the choice of action is checked. The name is not, so an empty one is accepted here and
// reaches the caller.
void SaveSchemaDialog::tryToSave()
{
    if (copyAction->isChecked() || renameAction->isChecked()) {
        accept();
        return;
    }
    showWarning(QCoreApplication::translate("SaveSchemaDialog", "Error"), QCoreApplication::translate("SaveSchemaDialog", "Please select a Save Action before trying to save the new profile."));
}

void SaveSchemaDialog::OnBnClickedRename()
{
    saveAction = RenameAction;
}

void SaveSchemaDialog::OnBnClickedSaveCopy()
{
    saveAction = CopyAction;
}

// Exports under the name now in the field, even if it has not been saved. The item's type decides
// how it is written: SettingsSchema is tried first, then Profile, and the rest use their own
// saveToFile. The dialog stays open whatever the outcome.
void SaveSchemaDialog::OnBnClickedExportToFile()
{
    if (!exportItem)
        return;
    const QString path = askExportPath(QCoreApplication::translate("SaveSchemaDialog", "Export File"), schemaName->text(), fileFilter());
    if (path.isEmpty())
        return;
    try {
        // Held in a variable because constData() points into this array, which has to live through
        // the save calls.
        const QByteArray fileName = path.toUtf8();
        const std::string nameText = schemaName->text().toStdString();
        if (const auto* schema = dynamic_cast<const SettingsSchema*>(exportItem)) {
            // Written as a profile file, so that importing it reads it back.
            SettingsSchema copy(*schema);
            // The exported item is const, so the name from the field goes into a copy and the item
            // keeps its own.
            copy.copyHeaderToProfile(nameText);
            copy.getProfile().saveToFile(fileName.constData());
        } else if (const auto* profile = dynamic_cast<const Profile*>(exportItem)) {
            // A profile's own header holds its name; a "name" attribute set
            // beside it would be overwritten by the document's.
            Profile copy(*profile);
            copy.name = nameText;
            copy.saveToFile(fileName.constData());
        } else {
            exportItem->saveToFile(fileName.constData(), nullptr, nameText.c_str());
        }
    } catch (const std::exception& error) {
        showWarning(QCoreApplication::translate("SaveSchemaDialog", "Error"), NMException::shownText(error));
        return;
    }
    // Reached only when the writing did not throw, so a failed export is neither revealed nor
    // reported as a success.
    revealExportedFile(path);
    const QString message = QCoreApplication::translate("SaveSchemaDialog", "The profile was written to the file\n\"%1\".").arg(path);
    // The "%s" matters: a path such as "50%d.svpr" passed as the format itself would be read as
    // containing a conversion.
    Logger::logf(Logger::Message, "%s", message.toUtf8().constData());
    showInformation(QCoreApplication::translate("SaveSchemaDialog", "Success"), message);
}

// Returns an empty string when the user cancels, which the export takes as the signal to stop. The
// file dialog itself asks before an existing file is accepted.
QString SaveSchemaDialog::askExportPath(const QString& caption, const QString& proposedName, const QString& filter)
{
    return QFileDialog::getSaveFileName(this, caption, proposedName, filter);
}

void SaveSchemaDialog::showWarning(const QString& title, const QString& text)
{
    QMessageBox::warning(this, title, text, QMessageBox::Ok);
}

void SaveSchemaDialog::showInformation(const QString& title, const QString& text)
{
    QMessageBox::information(this, title, text, QMessageBox::Ok);
}

void SaveSchemaDialog::revealExportedFile(const QString& path)
{
    if (Options::VarnikGraphOptions::getGlobal().showExportedFilesInExplorer)
        revealInFinder(path);
}

// The answer's fields are filled whether the user saved or cancelled, so a caller has to look at
// accepted first. copyOnly wins over allowRename, as forceCopy runs after the constructor.
SchemeNameAnswer askSchemeNameWithDialog(QWidget* parent, const SchemeNameRequest& request)
{
    // The texts go in as UTF-8, which fromStdString in the constructor expects. The three flags
    // are plain bools side by side, in the order overwrite, rename, description; swapped ones
    // would still compile.
    SaveSchemaDialog dialog(request.name.toUtf8().toStdString(), request.description.toUtf8().toStdString(),
                            request.category.toUtf8().toStdString(), request.offerOverwrite,
                            request.allowRename, request.showDescription, parent, request.exportItem);
    if (request.copyOnly)
        dialog.forceCopy();
    // A request without a title keeps the one set by buildForm.
    if (!request.title.isEmpty())
        dialog.setWindowTitle(request.title);
    SchemeNameAnswer answer;
    answer.accepted = dialog.exec() == QDialog::Accepted;
    answer.name = dialog.getName();
    answer.description = dialog.getDescription();
    answer.category = dialog.getCategory();
    answer.saveAction = dialog.getSaveAction();
    answer.overwrite = dialog.isOverwriteChecked();
    return answer;
}

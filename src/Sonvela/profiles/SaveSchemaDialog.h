#pragma once
// The modal dialog with which the user names a new or changed profile or
// scheme: a name and, when wanted, a description and a category; the choice
// between renaming the item being edited and saving a copy; optionally
// "overwrite existing"; and, when the caller gives an export item, a button
// that writes that item to a file at once.
//
// Callers (the profile manager, the scheme editors' save-as commands, the
// tone generator's presets) construct it, may call setDialogTitle, run it
// modally and, when it is accepted, read getName, getDescription,
// getCategory, getSaveAction (1 rename, 2 copy) and isOverwriteChecked. The
// dialog changes no settings; only its export button writes a file: a
// stored profile (SettingsSchema) or a Profile as a profile file ("Sonvela"
// root, the typed name in its header) that imports back, any other item
// with its own root element and the typed name as its "name" attribute.
//
// Failures: Save without a chosen action warns and keeps the dialog open;
// an export that fails (NMException family or any std::exception) shows the
// error and keeps the dialog open, with no success message and nothing
// revealed. The export item is not owned and must outlive the dialog.
// Questions and messages go through protected virtual functions so that
// tests can answer them. GUI thread only.
#include <QDialog>
#include <QString>

#include <string>

class LoadableFromXML;
class QCheckBox;
class QDialogButtonBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QWidget;

class SaveSchemaDialog : public QDialog
{
    Q_OBJECT

public:
    enum SaveAction
    {
        NoAction = 0,
        RenameAction = 1,
        CopyAction = 2
    };

    // The texts are UTF-8. Without showDescription the description and
    // category rows are hidden (and their texts stay empty); without an
    // export item the export button is hidden.
    SaveSchemaDialog(const std::string& name, const std::string& description, const std::string& category,
                     bool allowOverwrite, bool allowRename, bool showDescription, QWidget* parent = nullptr,
                     const LoadableFromXML* exportItem = nullptr);
    ~SaveSchemaDialog() override;

    // The set-up the constructor runs: Rename chosen, focus on the name,
    // the overwrite box hidden and unchecked without allowOverwrite (checked
    // otherwise), Copy forced without allowRename, no context-help button.
    void OnInitDialog();
    // Copy chosen and the choice hidden.
    void forceCopy();

    // "Create New Profile" when isNew, else "Rename / Copy Profile".
    static void setDialogTitle(QWidget* widget, bool isNew);
    void setDialogTitle(bool isNew) { setDialogTitle(this, isNew); }

    // "Sonvela Settings (*.svpr *.sv);;All Files (*.*)", translated.
    static QString fileFilter();

    QString getName() const;
    QString getDescription() const;
    QString getCategory() const;
    bool isOverwriteChecked() const;
    int getSaveAction() const { return saveAction; }

public slots:
    // Save pressed: accepts when an action is chosen, else warns.
    void tryToSave();
    void OnBnClickedRename();
    void OnBnClickedSaveCopy();
    // Asks for a path and writes the export item there with its "name"
    // attribute set to the name typed.
    void OnBnClickedExportToFile();

protected:
    // The path the user chose, empty when cancelled.
    virtual QString askExportPath(const QString& caption, const QString& proposedName, const QString& filter);
    virtual void showWarning(const QString& title, const QString& text);
    virtual void showInformation(const QString& title, const QString& text);
    // Shows the written file in the file manager when the options ask for it.
    virtual void revealExportedFile(const QString& path);

private:
    void buildForm();

    QLabel* nameLabel = nullptr;
    QLineEdit* schemaName = nullptr;
    QLabel* descriptionLabel = nullptr;
    QLineEdit* schemaDescription = nullptr;
    QLabel* categoryLabel = nullptr;
    QLineEdit* categoryEdit = nullptr;
    QWidget* overwritePanel = nullptr;
    QCheckBox* overwriteExistingControl = nullptr;
    QGroupBox* groupBox = nullptr;
    QRadioButton* renameAction = nullptr;
    QRadioButton* copyAction = nullptr;
    QPushButton* exportToFileButton = nullptr;
    QDialogButtonBox* buttonBox = nullptr;

    bool allowOverwrite;
    bool allowRename;
    int saveAction = NoAction;
    const LoadableFromXML* exportItem; // not owning
};

struct SchemeNameAnswer;
struct SchemeNameRequest;
// The scheme-name question of the standard prompter, as a modal
// SaveSchemaDialog (installed with UserPrompter::setSchemeNameDialog).
SchemeNameAnswer askSchemeNameWithDialog(QWidget* parent, const SchemeNameRequest& request);

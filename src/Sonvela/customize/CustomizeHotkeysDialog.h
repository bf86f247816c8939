#pragma once
// The "Keyboard Shortcuts" page of the options sheet (page 8): choose a
// hot-key scheme, rename, copy, delete or protect it, and edit its keys in
// the shortcut tree (CustomizeHotkeysCtrl) with "Add Key" and "Clear Key".
//
// The page edits a private copy of `hotkeySchemes` (the mix-in's manager).
// Every handled edit goes into the copy's current scheme; an edit of a
// read-only scheme becomes a new numbered scheme ("Standard" -> "Standard1")
// that is selected and shown, the refill running once the tree's change
// notification has returned. OnOK, when the page is modified, makes the copy
// the global collection, copies its current scheme's table into the live
// table (HotkeyTable::instance) and has the main window apply the keys; it
// always stores the tree's expansion state (node "Hotkeys"). Questions and
// the Rename / Copy dialog go through the tree's prompter. GUI thread only.
#include "widgets/SchemaEditorBase.h"
#include "customize/CustomizeHotkeysCtrl.h"
#include "options/OptionsPage.h"
#include "settings/HotkeySchema.h"
#include "widgets/FontStyleComboBox.h"

class OptionsSheetServices;
class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ui
{
// The page's widgets by object name; texts in the context
// "CustomizeHotkeysDialog".
class CustomizeHotkeysDialog
{
public:
    QVBoxLayout* verticalLayout_7 = nullptr;
    QFrame* frame_2 = nullptr;
    QLabel* label_2 = nullptr;
    CustomizeHotkeysCtrl* m_propertyControl = nullptr;
    QWidget* profilePanel = nullptr;
    QLabel* label = nullptr;
    FontStyleComboBox* schemeListCombo = nullptr;
    QPushButton* renameCopyButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QPushButton* addKeyButton = nullptr;
    QPushButton* clearKeyButton = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
} // namespace Ui

class CustomizeHotkeysDialog : public OptionsPage,
                               public CustomizeUIPropertyCtrl::Client,
                               public SchemaEditorBase<HotkeySchema, FontStyleComboBox, HotkeySchemaManager>,
                               private Ui::CustomizeHotkeysDialog
{
    Q_OBJECT

public:
    using Editor = SchemaEditorBase<HotkeySchema, FontStyleComboBox, HotkeySchemaManager>;

    CustomizeHotkeysDialog(QWidget* parent, OptionsSheetServices& services);
    ~CustomizeHotkeysDialog() override;

    // CustomizeUIPropertyCtrl::Client
    void OnPropertyChanged(CustomizeUIPropertyCtrl::Property* property, QVariant value) override;
    // SchemaEditorBase
    void schemeListChanged() override;
    void loadScheme(HotkeySchema* scheme) override;

    void saveExpansionState();
    CustomizeHotkeysCtrl* tree() const { return m_propertyControl; }
    const Ui::CustomizeHotkeysDialog& form() const { return *this; }
    // A combo refill asked for while the tree handled a change, not yet run.
    bool isRefillPending() const { return refillPending; }

public slots:
    void OnOK() override;
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void OnBnClickedClearhotkey();
    void OnBnClickedAddKey();

private:
    void OnInitDialog();
    void requestRefill();

    OptionsSheetServices& services;
    bool refillPending = false;
};

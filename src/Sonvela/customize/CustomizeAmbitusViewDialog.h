#pragma once
// The "Fundamental Ranges" page of the options sheet (page 10): choose a
// vocal-range scheme from a combo grouped by category, rename or copy,
// delete or protect it, hide or show a scheme or a whole category in the
// vocal-range view's list ("Show in list"), and edit its ranges in the tree
// (CustomizeAmbitusDataCtrl) with "Add", "Remove", "Move up" and "Move down".
//
// The page edits a private copy of `ambitusSchemes` (the mix-in's manager).
// An edit of a read-only scheme becomes a new numbered writable scheme that
// is selected and shown. A change that alters the tree's shape (range type,
// colour type, a re-sort of periodic ranges) rebuilds the tree, and so does
// the refill after a copy; both run once the tree's change notification has
// returned. Viewing a scheme or a category sets "Show in list" without
// recording anything; only the user's click does. OnOK, when modified,
// makes the copy the global collection and its current scheme the ranges in
// use (`currentAmbitusData`), then tells the views; it always stores the
// tree's expansion state (node "AmbitusData"). GUI thread only.
#include "widgets/SchemaEditorBase.h"
#include "customize/CustomizeAmbitusDataCtrl.h"
#include "options/OptionsPage.h"
#include "settings/AmbitusDataSchemaManager.h"
#include "widgets/FontStyleComboBox.h"

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QVBoxLayout;

namespace Ui
{
// The page's widgets by object name; texts in the context
// "CustomizeAmbitusViewDialog".
class CustomizeAmbitusViewDialog
{
public:
    QVBoxLayout* verticalLayout_10 = nullptr;
    QFrame* frame = nullptr;
    QLabel* label_2 = nullptr;
    QLabel* m_hideCategoryLabel = nullptr;
    CustomizeAmbitusDataCtrl* m_propertyControl = nullptr;
    QWidget* profilePanel = nullptr;
    QLabel* label = nullptr;
    FontStyleComboBox* schemeListCombo = nullptr;
    QPushButton* renameCopyButton = nullptr;
    QPushButton* deleteButton = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    QCheckBox* isVisibleCheckBox = nullptr;
    QGroupBox* groupBox = nullptr;
    QPushButton* addButton = nullptr;
    QPushButton* removeButton = nullptr;
    QPushButton* moveUpButton = nullptr;
    QPushButton* moveDownButton = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
} // namespace Ui

class CustomizeAmbitusViewDialog
    : public OptionsPage,
      public CustomizeUIPropertyCtrl::Client,
      public SchemaEditorBase<Options::AmbitusData, FontStyleComboBox, AmbitusDataSchemaManager>,
      private Ui::CustomizeAmbitusViewDialog
{
    Q_OBJECT

public:
    using Editor = SchemaEditorBase<Options::AmbitusData, FontStyleComboBox, AmbitusDataSchemaManager>;

    explicit CustomizeAmbitusViewDialog(QWidget* parent);
    ~CustomizeAmbitusViewDialog() override;

    // SchemaEditorBase
    void schemeListChanged() override;
    void loadScheme(Options::AmbitusData* scheme) override;
    // CustomizeUIPropertyCtrl::Client
    void OnRebuildPropertyControl() override;
    void OnPropertyChanged(CustomizeUIPropertyCtrl::Property* property, QVariant value) override;
    void OnSelectionChanged(CustomizeUIPropertyCtrl::Property* property) override;

    void saveExpansionState();
    CustomizeAmbitusDataCtrl* tree() const { return m_propertyControl; }
    const Ui::CustomizeAmbitusViewDialog& form() const { return *this; }
    // A rebuild or refill asked for while the tree handled a change, not yet
    // run.
    bool isReloadPending() const { return reloadPending; }

public slots:
    void OnOK() override;
    void OnCancel();
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void OnBnClickedAdd();
    void OnBnClickedRemove();
    void OnBnClickedMovedown();
    void OnBnClickedMoveup();
    void OnBnClickedVisible();

private:
    bool OnInitDialog();
    void updateRangeButtons();
    // The position of the current row's range group, or -1.
    int currentRangeGroup() const;
    // After a change of the tree's copy: into the collection, then the tree
    // rebuilt from it (a copy of a read-only scheme refills the combo).
    void storeAndRebuild();
    void selectRangeGroup(int position);
    void selectFirstRowOf(CustomizeUIPropertyCtrl::Property* property);
    void setVisibleBox(bool checked);
    void showTree(bool shown);
    void requestReload(bool refill);

    bool m_rebuildNeeded = false;
    bool reloadPending = false;
    bool refillPending = false;
};

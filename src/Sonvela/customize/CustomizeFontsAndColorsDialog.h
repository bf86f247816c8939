#pragma once
// The "Fonts and Colors" page of the options sheet: the fonts-and-colours
// schemes (ten fonts, the interface colour table with line widths) on a
// private copy of fontAndColorSchemes, with Rename / Copy, Delete and
// Read-only, edited in the tree of CustomizeFontsAndColorsCtrl.
//
// An edit is stored into a copy of the current scheme (so what the tree
// does not show, headings, name ids, isStandard, the font table's other
// fields, is kept); a read-only current scheme is never changed: the edit
// becomes a numbered writable copy, which the combo then selects.
// OnOK publishes a modified page: the copy replaces fontAndColorSchemes,
// the live colour table becomes the current scheme's colours with the
// spectrogram map's linked colours laid over them, the live font table the
// scheme's fonts, then the custom-UI listeners and an engine update at
// level 3. Modified or not, it keeps the tree's expansion
// ("FontsAndColors").
//
// The page is also the change listener of colour swatches on other pages
// (ColorPanelButton2): their picks go into this page's copy. Names are
// asked through the prompter (UserPrompter::standard() unless set). Needs
// the process-wide engine. GUI thread only.
#include "widgets/SchemaEditorBase.h"
#include "customize/CustomizeFontsAndColorsCtrl.h"
#include "customize/CustomizeUIPropertyCtrl.h"
#include "options/OptionsPage.h"
#include "widgets/ColorPanelButton2.h"
#include "widgets/FontStyleComboBox.h"

#include "settings/FontAndColorSchemaSchemes.h"

class QCheckBox;
class QLabel;
class QPushButton;
class UserPrompter;

class CustomizeFontsAndColorsDialog
    : public OptionsPage,
      public CustomizeUIPropertyCtrl::Client,
      public SchemaEditorBase<FontAndColorSchema, FontStyleComboBox, FontAndColorSchemaManager>,
      public ColorPanelChangeListener
{
    Q_OBJECT
public:
    explicit CustomizeFontsAndColorsDialog(QWidget* parent = nullptr);
    ~CustomizeFontsAndColorsDialog() override;

    void setPrompter(UserPrompter* prompter);

    // Mix-in
    void schemeListChanged() override;
    void loadScheme(FontAndColorSchema* scheme) override;
    virtual bool OnInitDialog();
    virtual void saveExpansionState();

    // ColorPanelChangeListener
    FontAndColorSchemaManager& colorSchemeManager() override { return manager; }
    void schemeListChanged(bool changed) override;
    void colorsChanged() override;

    CustomizeFontsAndColorsCtrl* tree() const { return m_propertyControl; }
    FontStyleComboBox* schemeCombo() const { return schemeListCombo; }

public slots:
    void OnOK() override;
    void OnBnClickedSaveScheme();
    void OnBnClickedDeleteScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeScheme();
    void OnPropertyChanged(PropertyGrid::Property* property, QVariant value) override;

private:
    void buildForm();
    void retranslateUi();
    UserPrompter& prompter() const;

    QLabel* label_2 = nullptr;
    QLabel* label = nullptr;
    CustomizeFontsAndColorsCtrl* m_propertyControl = nullptr;
    QWidget* profilePanel = nullptr;
    FontStyleComboBox* schemeListCombo = nullptr;
    QPushButton* renameCopyButton = nullptr;
    QPushButton* deleteButtonWidget = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    UserPrompter* userPrompter = nullptr;
};

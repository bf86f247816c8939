#pragma once
// The "Colormap Editor" page of the options sheet: the spectrogram's colour
// maps, edited in the colour bar (stops or generator), with the displayed
// dynamic range ("Settings" tab) and the map's linked interface colours
// ("Linked UI Colors" tab). Maps are named schemes on a private copy of
// colorMapSchemes: Rename / Copy, Delete and Read-only work on the copy, and
// the first edit of a read-only map forks a numbered writable copy, which
// becomes current. Changing only the top or the range forks nothing.
//
// OnOK publishes when the page is modified: the edited map becomes the
// spectrogram's, the copy replaces colorMapSchemes (and every
// ColorSchemeComboModel of the other pages takes the new table, and the
// options' EGG and pitch-frequency map names follow renames, so no page or
// setting keeps a renamed or deleted map's name), the live colour table is rebuilt
// from the fonts-and-colours scheme with the map's linked colours, the top
// and range are stored, the views are told (custom-UI listeners, engine
// update level 3, output zoom). Modified or not, it keeps the linked-colour
// tree's expansion ("LinkedColors") and the current tab.
//
// Names are asked through the prompter (UserPrompter::standard() unless
// set). Needs the process-wide engine. GUI thread only.
#include "widgets/SchemaEditorBase.h"
#include "customize/ColorGradientEditor.h"
#include "customize/ColorSchemeCombo.h"
#include "customize/CustomizeUIPropertyCtrl.h"
#include "options/OptionsPage.h"

#include "engine/CustomUIListener.h"
#include "settings/ColorGradientModelSchemes.h"

#include <map>
#include <string>

class ColorSchemeLinkedColors;
class ColorSchemeSettingsPage;
class QCheckBox;
class QDoubleSpinBox;
class QGroupBox;
class QLabel;
class QPushButton;
class QTabWidget;
class UserPrompter;

class ColorSchemeDialog : public OptionsPage,
                          public ColorGradientEditor::Listener,
                          public SchemaEditorBase<ColorGradientModel, ColorSchemeCombo, ColorGradientModelSchemaManager>,
                          public CustomizeUIPropertyCtrl::Client,
                          public CustomUIListener
{
    Q_OBJECT
public:
    explicit ColorSchemeDialog(QWidget* parent = nullptr);
    ~ColorSchemeDialog() override;

    void setPrompter(UserPrompter* prompter);

    // ColorGradientEditor::Listener: stores the edit (forking a read-only
    // map) and marks the page modified.
    void gradientChanged() override;
    bool storeEdit();
    // Mix-in
    void loadScheme(ColorGradientModel* scheme) override;
    void schemeListChanged() override;
    // Client: a linked colour was edited.
    void OnPropertyChanged(PropertyGrid::Property* property, QVariant value) override;
    // CustomUIListener
    void customUIChanged() override;

    virtual bool OnInitDialog();

    ColorGradientEditor* editor() const { return m_colorGradientEditor; }
    ColorSchemeSettingsPage* settings() const { return settingsPanel; }
    ColorSchemeLinkedColors* linkedColors() const { return linkedColorsPanel; }
    ColorSchemeCombo* schemeCombo() const { return schemeList; }
    QTabWidget* tabs() const { return m_tabWidget; }

public slots:
    void OnOK() override;
    void OnBnClickedSpaceEvenly();
    void OnBnClickedReverseOrder();
    void OnBnClickedColorSaveScheme();
    void OnBnClickedDeleteColorScheme();
    void OnBnClickedReadOnly();
    void OnCbnSelchangeColorScheme();
    virtual void OnCancel();
    void OnBnClickedUsecurrentpeak();
    void OnBnClickedInterpolateColors();
    void OnEditSpinChange(QDoubleSpinBox* spin);
    void onClickedUseGenerator();
    void onModifyGeneratorParams(double value);
    void onModifyGeneratorParams();

private:
    void buildForm();
    void retranslateUi();
    void showModelControls();
    void keepViewState();
    // The options' other map names (EGG maps, pitch-frequency map) follow the
    // maps renamed here; a name whose map was deleted takes the published
    // current map. Names of maps the table never had stay as they are.
    void followRenamedMaps(const ColorGradientModelSchemaManager& before);
    UserPrompter& prompter() const;

    ColorSchemeSettingsPage* settingsPanel = nullptr;
    ColorSchemeLinkedColors* linkedColorsPanel = nullptr;
    ColorGradientEditor* m_colorGradientEditor = nullptr;
    QLabel* label_2 = nullptr;
    QGroupBox* groupBox = nullptr;
    ColorSchemeCombo* schemeList = nullptr;
    QPushButton* saveSchemeButton = nullptr;
    QPushButton* deleteSchemeButton = nullptr;
    QCheckBox* isReadOnlyCheckBox = nullptr;
    QTabWidget* m_tabWidget = nullptr;
    UserPrompter* userPrompter = nullptr;
    // While a fork reloads the combo: the editor keeps its own model (and
    // with it the selected stop of a drag in progress).
    bool forking = false;
    // Old name -> name now, for every map renamed on this page.
    std::map<std::string, std::string> renamedMaps;
};

/*
 * Builds the options page that edits the font and colour schemes held in manager and publishes
 * them on OK. The constructor creates the widgets, hands some of them to the scheme editor base,
 * becomes the tree's client and then runs OnInitDialog, which fills the page. A tree edit reaches
 * OnPropertyChanged, which stores the rows into a copy of the current scheme and commits that to
 * manager. OnOK copies manager over fontAndColorSchemes and refreshes the live tables, the
 * listeners and the engine. The tree's expansion takes a separate path: it is written straight
 * into the engine options.
 */
#include "customize/CustomizeFontsAndColorsDialog.h"

#include "widgets/UserPrompter.h"

#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorTable.h"
#include "settings/FontTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

namespace
{
Options::VarnikGraphOptions& customizeFontsAndColorsDialogOptions()
{
    return AppEngine::instance()->getOptions();
}

// Saving and restoring both go through this node, so they cannot drift apart on the key. It lives
// in the engine options, not in manager.
Options::ExpansionState::Node& customizeFontsAndColorsDialogExpansionNode()
{
    return *customizeFontsAndColorsDialogOptions().getExpansionState().getNode("FontsAndColors").first;
}

} // namespace

CustomizeFontsAndColorsDialog::CustomizeFontsAndColorsDialog(QWidget* parent)
    : OptionsPage(parent), SchemaEditorBase(fontAndColorSchemes, nullptr)
{
    // The base class is constructed before any widget exists, so its button, check box and combo
    // pointers are filled here. OnInitDialog must come after that, because it fills the scheme
    // list.
    buildForm();
    deleteButton = deleteButtonWidget;
    saveButton = renameCopyButton;
    readOnlyBox = isReadOnlyCheckBox;
    combo = schemeListCombo;
    m_propertyControl->setClient(this);
    OnInitDialog();
}

CustomizeFontsAndColorsDialog::~CustomizeFontsAndColorsDialog()
{
    // The tree is a child widget and is deleted by the QWidget destructor, after this class's part
    // of the object is gone. Without the reset it would keep a client pointer to a destroyed page
    // until then.
    m_propertyControl->setClient(nullptr);
}

void CustomizeFontsAndColorsDialog::buildForm()
{
    if (objectName().isEmpty())
        setObjectName(QStringLiteral("CustomizeFontsAndColorsCtrlForm"));
    resize(373, 268);
    auto* verticalLayout_5 = new QVBoxLayout(this);
    verticalLayout_5->setContentsMargins(0, 0, 0, 0);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    verticalLayout_5->addWidget(frame);
    auto* verticalLayout_4 = new QVBoxLayout(frame);
    auto* horizontalLayout_2 = new QHBoxLayout;
    label_2 = new QLabel(frame);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_2->addWidget(label_2);
    horizontalLayout_2->addStretch();
    verticalLayout_4->addLayout(horizontalLayout_2);

    auto* horizontalLayout = new QHBoxLayout;
    m_propertyControl = new CustomizeFontsAndColorsCtrl(frame);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    // The expanding policy gives the tree the spare width beside the profile panel.
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
    horizontalLayout->addWidget(m_propertyControl);
    profilePanel = new QWidget(frame);
    profilePanel->setObjectName(QStringLiteral("profilePanel"));
    auto* verticalLayout_3 = new QVBoxLayout(profilePanel);
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setSpacing(4);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setSpacing(0);
    label = new QLabel(profilePanel);
    label->setObjectName(QStringLiteral("label"));
    schemeListCombo = new FontStyleComboBox(profilePanel);
    schemeListCombo->setObjectName(QStringLiteral("schemeListCombo"));
    verticalLayout->addWidget(label);
    verticalLayout->addWidget(schemeListCombo);
    verticalLayout_2->addLayout(verticalLayout);
    renameCopyButton = new QPushButton(profilePanel);
    renameCopyButton->setObjectName(QStringLiteral("renameCopyButton"));
    deleteButtonWidget = new QPushButton(profilePanel);
    deleteButtonWidget->setObjectName(QStringLiteral("deleteButton"));
    isReadOnlyCheckBox = new QCheckBox(profilePanel);
    isReadOnlyCheckBox->setObjectName(QStringLiteral("isReadOnlyCheckBox"));
    verticalLayout_2->addWidget(renameCopyButton);
    verticalLayout_2->addWidget(deleteButtonWidget);
    verticalLayout_2->addWidget(isReadOnlyCheckBox);
    // The stretch takes the spare height, so the controls stay at the top of the panel.
    verticalLayout_2->addStretch();
    verticalLayout_3->addLayout(verticalLayout_2);
    horizontalLayout->addWidget(profilePanel);
    verticalLayout_4->addLayout(horizontalLayout);
    // The widgets are created without text and get it here; the connection below runs the same
    // method again when the language changes.
    retranslateUi();
    connect(this, &OptionsPage::languageChanged, this, &CustomizeFontsAndColorsDialog::retranslateUi);
}

// The window title uses another translation context than the widgets. Context and source text
// together form the lookup key, so changing either one loses the existing translation.
void CustomizeFontsAndColorsDialog::retranslateUi()
{
    setWindowTitle(QCoreApplication::translate("CustomizeFontsAndColorsDialog", "Fonts and Colors"));
    label_2->setText(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "<html><head/><body><h2>Fonts and Colors</h2></body></html>"));
    label->setText(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Profile:"));
    renameCopyButton->setText(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Rename / Copy"));
    deleteButtonWidget->setText(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Delete"));
    isReadOnlyCheckBox->setText(QCoreApplication::translate("CustomizeFontsAndColorsCtrlForm", "Read-only"));
}

// Null selects the standard prompter. The tree is given a resolved pointer of its own, so both are
// set here to keep the page and the tree asking through the same one.
void CustomizeFontsAndColorsDialog::setPrompter(UserPrompter* prompter)
{
    userPrompter = prompter;
    m_propertyControl->setPrompter(prompter ? prompter : &UserPrompter::standard());
}

UserPrompter& CustomizeFontsAndColorsDialog::prompter() const
{
    return userPrompter ? *userPrompter : UserPrompter::standard();
}

bool CustomizeFontsAndColorsDialog::OnInitDialog()
{
    // The list and the tree are filled before the signals are connected, so this first fill does
    // not reach the slots as if the user had acted.
    fillSchemeList(true);
    if (manager.current)
        m_propertyControl->buildTree(*manager.current);
    connect(deleteButtonWidget, &QPushButton::clicked, this, &CustomizeFontsAndColorsDialog::OnBnClickedDeleteScheme);
    connect(renameCopyButton, &QPushButton::clicked, this, &CustomizeFontsAndColorsDialog::OnBnClickedSaveScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeFontsAndColorsDialog::OnBnClickedReadOnly);
    connect(schemeListCombo, qOverload<int>(&QComboBox::currentIndexChanged), this,
            &CustomizeFontsAndColorsDialog::OnCbnSelchangeScheme);
    m_propertyControl->restoreExpansionState(customizeFontsAndColorsDialogExpansionNode());
    // Filling the list may have marked the page as modified through schemeListChanged, so the mark
    // is cleared once the setup is done.
    clearModified();
    // Set last: until then loadScheme skips saving the expansion, which would overwrite the stored
    // state with that of a tree not yet restored.
    m_propertyControl->setInitialised(true);
    return true;
}

void CustomizeFontsAndColorsDialog::schemeListChanged()
{
    SetModified();
}

// Keeps the expansion across a change of scheme by saving it before the new values go in and
// restoring it afterwards. A null scheme leaves the shown values as they are.
void CustomizeFontsAndColorsDialog::loadScheme(FontAndColorSchema* scheme)
{
    if (m_propertyControl->isInitialised())
        saveExpansionState();
    if (scheme)
        m_propertyControl->loadSchema(*scheme);
    m_propertyControl->restoreExpansionState(customizeFontsAndColorsDialogExpansionNode());
}

void CustomizeFontsAndColorsDialog::saveExpansionState()
{
    m_propertyControl->saveExpansionState(customizeFontsAndColorsDialogExpansionNode());
}

// The arguments are ignored because storeSchema reads the whole tree, not just the changed row.
void CustomizeFontsAndColorsDialog::OnPropertyChanged(PropertyGrid::Property*, QVariant)
{
    if (!manager.current)
        return;
    // A copy of the current scheme: what the tree does not show stays.
    FontAndColorSchema edited = *manager.current;
    m_propertyControl->storeSchema(edited);
    // The current scheme is not touched before this call; commitCurrent decides where the edit
    // goes. When it returns true the list is filled again, so that the combo matches manager.
    if (manager.commitCurrent(edited))
        fillSchemeList(true);
    SetModified();
}

// Refreshes the list only; the modified mark is set in colorsChanged.
void CustomizeFontsAndColorsDialog::schemeListChanged(bool changed)
{
    if (changed)
        fillSchemeList(true);
}

// A swatch on another page has edited manager through colorSchemeManager, so the rows are loaded
// again from it.
void CustomizeFontsAndColorsDialog::colorsChanged()
{
    if (manager.current)
        m_propertyControl->loadSchema(*manager.current);
    SetModified();
}

void CustomizeFontsAndColorsDialog::OnOK()
{
    if (isModified()) {
        fontAndColorSchemes = manager;
        // Without a current scheme the live tables keep their contents, but the listeners and the
        // engine are still told.
        if (const FontAndColorSchema* scheme = fontAndColorSchemes.current) {
            ColorTable::applyLinkedColors(scheme->colorTable, customizeFontsAndColorsDialogOptions().getSpectrogramColorMap().linkedColors);
            FontTable::instance() = scheme->fontTable;
        }
        AppEngine* engine = AppEngine::instance();
        // The live tables are set before this call, so a listener that reads them finds the new
        // colours and fonts.
        if (CustomUIListenerRegistry* listeners = engine->getCustomUIListeners())
            listeners->notifyAll();
        engine->requestUpdate(3);
    }
    // Outside the condition, because opening or closing a group does not mark the page as
    // modified.
    saveExpansionState();
    clearModified();
}

void CustomizeFontsAndColorsDialog::OnBnClickedSaveScheme()
{
    saveSchemeAs(prompter(), this);
}

void CustomizeFontsAndColorsDialog::OnBnClickedDeleteScheme()
{
    deleteScheme();
}

void CustomizeFontsAndColorsDialog::OnBnClickedReadOnly()
{
    readOnlyChanged();
}

void CustomizeFontsAndColorsDialog::OnCbnSelchangeScheme()
{
    // The slot hides the base method of the same name, so the call has to be qualified.
    SchemaEditorBase::OnCbnSelchangeScheme(false);
}

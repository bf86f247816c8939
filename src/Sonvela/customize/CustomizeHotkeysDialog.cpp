#include "customize/CustomizeHotkeysDialog.h"

#include "engine/AppEngine.h"
#include "options/OptionsSheetServices.h"
#include "settings/ExpansionState.h"
#include "settings/HotkeyTable.h"
#include "settings/VarnikGraphOptions.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
Options::ExpansionState::Node& expansionNode()
{
    return *AppEngine::instance()->getOptions().getExpansionState().getNode("Hotkeys").first;
}
} // namespace

void Ui::CustomizeHotkeysDialog::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("CustomizeHotkeysDialog"));
    page->resize(478, 377);
    QSizePolicy pagePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    pagePolicy.setHeightForWidth(page->sizePolicy().hasHeightForWidth());
    page->setSizePolicy(pagePolicy);

    verticalLayout_7 = new QVBoxLayout(page);
    verticalLayout_7->setObjectName(QStringLiteral("verticalLayout_7"));
    verticalLayout_7->setContentsMargins(0, 0, 0, 0);
    frame_2 = new QFrame(page);
    frame_2->setObjectName(QStringLiteral("frame_2"));
    frame_2->setFrameShape(QFrame::Box);
    frame_2->setFrameShadow(QFrame::Raised);
    auto* verticalLayout_14 = new QVBoxLayout(frame_2);
    verticalLayout_14->setObjectName(QStringLiteral("verticalLayout_14"));

    auto* horizontalLayout_2 = new QHBoxLayout;
    horizontalLayout_2->setObjectName(QStringLiteral("horizontalLayout_2"));
    label_2 = new QLabel(frame_2);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout_2->addWidget(label_2);
    horizontalLayout_2->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout_14->addLayout(horizontalLayout_2);

    auto* horizontalLayout = new QHBoxLayout;
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    m_propertyControl = new CustomizeHotkeysCtrl(frame_2);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(m_propertyControl);

    profilePanel = new QWidget(frame_2);
    profilePanel->setObjectName(QStringLiteral("profilePanel"));
    auto* verticalLayout_3 = new QVBoxLayout(profilePanel);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    auto* verticalLayout_6 = new QVBoxLayout;
    verticalLayout_6->setObjectName(QStringLiteral("verticalLayout_6"));
    auto* verticalLayout_5 = new QVBoxLayout;
    verticalLayout_5->setObjectName(QStringLiteral("verticalLayout_5"));
    verticalLayout_5->setSpacing(4);
    auto* verticalLayout = new QVBoxLayout;
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(0);
    label = new QLabel(profilePanel);
    label->setObjectName(QStringLiteral("label"));
    verticalLayout->addWidget(label);
    schemeListCombo = new FontStyleComboBox(profilePanel);
    schemeListCombo->setObjectName(QStringLiteral("schemeListCombo"));
    verticalLayout->addWidget(schemeListCombo);
    verticalLayout_5->addLayout(verticalLayout);
    renameCopyButton = new QPushButton(profilePanel);
    renameCopyButton->setObjectName(QStringLiteral("renameCopyButton"));
    verticalLayout_5->addWidget(renameCopyButton);
    deleteButton = new QPushButton(profilePanel);
    deleteButton->setObjectName(QStringLiteral("deleteButton"));
    verticalLayout_5->addWidget(deleteButton);
    isReadOnlyCheckBox = new QCheckBox(profilePanel);
    isReadOnlyCheckBox->setObjectName(QStringLiteral("isReadOnlyCheckBox"));
    verticalLayout_5->addWidget(isReadOnlyCheckBox);
    verticalLayout_6->addLayout(verticalLayout_5);

    groupBox = new QGroupBox(profilePanel);
    groupBox->setObjectName(QStringLiteral("groupBox"));
    auto* verticalLayout_4 = new QVBoxLayout(groupBox);
    verticalLayout_4->setObjectName(QStringLiteral("verticalLayout_4"));
    auto* verticalLayout_2 = new QVBoxLayout;
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(2);
    const QMargins margins = verticalLayout_2->contentsMargins();
    verticalLayout_2->setContentsMargins(margins.left(), margins.top(), margins.right(), 4);
    addKeyButton = new QPushButton(groupBox);
    addKeyButton->setObjectName(QStringLiteral("addKeyButton"));
    verticalLayout_2->addWidget(addKeyButton);
    clearKeyButton = new QPushButton(groupBox);
    clearKeyButton->setObjectName(QStringLiteral("clearKeyButton"));
    verticalLayout_2->addWidget(clearKeyButton);
    verticalLayout_4->addLayout(verticalLayout_2);
    verticalLayout_6->addWidget(groupBox);
    verticalLayout_6->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
    verticalLayout_3->addLayout(verticalLayout_6);
    horizontalLayout->addWidget(profilePanel);
    verticalLayout_14->addLayout(horizontalLayout);
    verticalLayout_7->addWidget(frame_2);

    retranslateUi(page);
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
    Editor::deleteButton = Ui::CustomizeHotkeysDialog::deleteButton;
    saveButton = renameCopyButton;
    readOnlyBox = isReadOnlyCheckBox;
    combo = schemeListCombo;
    m_propertyControl->setClient(this);
    OnInitDialog();
}

CustomizeHotkeysDialog::~CustomizeHotkeysDialog()
{
    m_propertyControl->setClient(nullptr);
}

void CustomizeHotkeysDialog::OnInitDialog()
{
    fillSchemeList(true);
    m_propertyControl->restoreExpansionState(expansionNode());
    connect(renameCopyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedSaveScheme);
    connect(Ui::CustomizeHotkeysDialog::deleteButton, &QPushButton::clicked, this,
            &CustomizeHotkeysDialog::OnBnClickedDeleteScheme);
    connect(isReadOnlyCheckBox, &QCheckBox::toggled, this, &CustomizeHotkeysDialog::OnBnClickedReadOnly);
    connect(schemeListCombo, QOverload<int>::of(&QComboBox::currentIndexChanged), this,
            &CustomizeHotkeysDialog::OnCbnSelchangeScheme);
    connect(addKeyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedAddKey);
    connect(clearKeyButton, &QPushButton::clicked, this, &CustomizeHotkeysDialog::OnBnClickedClearhotkey);
    clearModified();
    m_propertyControl->setInitialised(true);
}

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
    refillPending = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            refillPending = false;
            fillSchemeList(true);
        },
        Qt::QueuedConnection);
}

void CustomizeHotkeysDialog::schemeListChanged()
{
    SetModified();
}

void CustomizeHotkeysDialog::loadScheme(HotkeySchema* scheme)
{
    if (!scheme)
        return;
    if (m_propertyControl->isInitialised())
        saveExpansionState();
    m_propertyControl->loadSchema(*scheme);
    m_propertyControl->restoreExpansionState(expansionNode());
}

void CustomizeHotkeysDialog::saveExpansionState()
{
    m_propertyControl->saveExpansionState(expansionNode());
}

void CustomizeHotkeysDialog::OnOK()
{
    if (isModified()) {
        hotkeySchemes = manager;
        if (manager.current) {
            HotkeyTable::instance() = manager.current->table;
            services.applyHotkeys();
        }
    }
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

#include "customize/CustomizeOtherDialog.h"

#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"
#include "settings/ExpansionState.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
Options::ExpansionState::Node& expansionNode()
{
    return *AppEngine::instance()->getOptions().getExpansionState().getNode("Other").first;
}
} // namespace

void Ui::CustomizeOtherDialog::setupUi(QWidget* page)
{
    if (page->objectName().isEmpty())
        page->setObjectName(QStringLiteral("CustomizeOtherDialog"));
    page->resize(478, 377);
    page->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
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
    m_propertyControl = new CustomizeOtherOptionsCtrl(frame_2);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    horizontalLayout->addWidget(m_propertyControl);
    profilePanel = new QWidget(frame_2);
    profilePanel->setObjectName(QStringLiteral("profilePanel"));
    auto* verticalLayout_3 = new QVBoxLayout(profilePanel);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setContentsMargins(0, 0, 0, 0);
    horizontalLayout->addWidget(profilePanel);
    verticalLayout_14->addLayout(horizontalLayout);
    verticalLayout_7->addWidget(frame_2);
    retranslateUi(page);
    QMetaObject::connectSlotsByName(page);
}

void Ui::CustomizeOtherDialog::retranslateUi(QWidget* page)
{
    page->setWindowTitle(QCoreApplication::translate("CustomizeOtherDialog", "Advanced Settings"));
    label_2->setText(QCoreApplication::translate("CustomizeOtherDialog",
                                                 "<html><head/><body><h2>Advanced Settings</h2></body></html>"));
}

CustomizeOtherDialog::CustomizeOtherDialog(QWidget* parent, OptionsSheetServices& services)
    : OptionsPage(parent), services(services)
{
    setupUi(this);
    m_propertyControl->setClient(this);
    OnInitDialog();
}

CustomizeOtherDialog::~CustomizeOtherDialog()
{
    m_propertyControl->setClient(nullptr);
}

bool CustomizeOtherDialog::OnInitDialog()
{
    m_propertyControl->buildProperties();
    m_propertyControl->restoreExpansionState(expansionNode());
    m_propertyControl->setInitialised(true);
    return true;
}

void CustomizeOtherDialog::OnPropertyChanged(CustomizeUIPropertyCtrl::Property*, QVariant)
{
    SetModified();
}

void CustomizeOtherDialog::OnOK()
{
    if (isModified()) {
        m_propertyControl->applyToOptions(services);
        AppEngine* engine = AppEngine::instance();
        if (CustomUIListenerRegistry* listeners = engine->getCustomUIListeners())
            listeners->notifyAll();
        engine->requestUpdate(3);
    }
    saveExpansionState();
    clearModified();
}

void CustomizeOtherDialog::scrollToVowelChartOptions()
{
    m_propertyControl->requestScrollToVowelChartOptions();
}

void CustomizeOtherDialog::saveExpansionState()
{
    m_propertyControl->saveExpansionState(expansionNode());
}

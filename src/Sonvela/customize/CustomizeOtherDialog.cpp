/*
 * Shows the advanced options tree and carries its edits to the running application on OnOK. The
 * page holds no option values itself: the tree reads them in buildProperties and writes them in
 * applyToOptions, while the page tracks just whether something changed. Construction creates the
 * form, registers the page as the tree's client and then fills the tree. On confirmation the
 * values are stored first, and only then are the listeners and the engine told.
 */
#include "customize/CustomizeOtherDialog.h"

#include "customize/CustomizePageForm.h"
#include "engine/AppEngine.h"
#include "engine/CustomUIListenerRegistry.h"

#include <QCoreApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
Options::ExpansionState::Node& customizeOtherDialogExpansionNode()
{
    return CustomizePageForm::expansionNode("Other");
}
} // namespace

void Ui::CustomizeOtherDialog::setupUi(QWidget* page)
{
    using namespace CustomizePageForm;
    const Frame parts = buildFrame(page, "CustomizeOtherDialog", 478, 377, "verticalLayout_7", "frame_2",
                                   "verticalLayout_14");
    verticalLayout_7 = parts.pageLayout;
    frame_2 = parts.frame;
    label_2 = parts.heading;
    m_propertyControl = new CustomizeOtherOptionsCtrl(frame_2);
    m_propertyControl->setObjectName(QStringLiteral("m_propertyControl"));
    m_propertyControl->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    parts.body->addWidget(m_propertyControl);
    // An empty panel: the page has no scheme to choose.
    addProfilePanel(frame_2, parts.body, "verticalLayout_3", profilePanel);
    // Needs the heading made above, which it uses without a null test.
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
    // The child tree outlives this destructor body, so it must not keep a pointer to the page.
    m_propertyControl->setClient(nullptr);
}

bool CustomizeOtherDialog::OnInitDialog()
{
    // The rows must exist before their expansion state can be restored. The build suppresses
    // notifications, so it does not mark the page modified.
    m_propertyControl->buildProperties();
    m_propertyControl->restoreExpansionState(customizeOtherDialogExpansionNode());
    m_propertyControl->setInitialised(true);
    return true;
}

void CustomizeOtherDialog::OnPropertyChanged(CustomizeUIPropertyCtrl::Property*, QVariant)
{
    // The new value is not copied here; it stays in the tree's row until OnOK.
    SetModified();
}

void CustomizeOtherDialog::OnOK()
{
    if (isModified()) {
        // Stored before the notifications below, so listeners that read the options find the new
        // values.
        m_propertyControl->applyToOptions(services);
        AppEngine* engine = AppEngine::instance();
        // The registry may be absent, in which case the engine update is still requested.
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
    m_propertyControl->saveExpansionState(customizeOtherDialogExpansionNode());
}

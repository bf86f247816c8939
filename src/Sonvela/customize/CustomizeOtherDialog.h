#pragma once
// The "Advanced Settings" page of the options sheet (page 11; start code 12
// opens it too, with nothing to scroll to): one tree of options
// without a page of their own (CustomizeOtherOptionsCtrl). Every edit marks
// the page modified; OnOK, when modified, writes the changed rows, tells the
// custom-UI listeners and asks the engine for an update of level 3, and
// always stores the tree's expansion state (node "Other"). The application
// side (main window rebuilds, device rescan, MIDI) comes through the
// sheet's services. GUI thread only.
#include "customize/CustomizeOtherOptionsCtrl.h"
#include "options/OptionsPage.h"

class OptionsSheetServices;
class QFrame;
class QLabel;
class QVBoxLayout;

namespace Ui
{
// The page's widgets by object name; texts in the context
// "CustomizeOtherDialog".
class CustomizeOtherDialog
{
public:
    QVBoxLayout* verticalLayout_7 = nullptr;
    QFrame* frame_2 = nullptr;
    QLabel* label_2 = nullptr;
    CustomizeOtherOptionsCtrl* m_propertyControl = nullptr;
    QWidget* profilePanel = nullptr;

    void setupUi(QWidget* page);
    void retranslateUi(QWidget* page);
};
} // namespace Ui

class CustomizeOtherDialog : public OptionsPage,
                             public CustomizeUIPropertyCtrl::Client,
                             private Ui::CustomizeOtherDialog
{
    Q_OBJECT

public:
    CustomizeOtherDialog(QWidget* parent, OptionsSheetServices& services);
    ~CustomizeOtherDialog() override;

    void OnPropertyChanged(CustomizeUIPropertyCtrl::Property* property, QVariant value) override;
    void scrollToVowelChartOptions();
    void saveExpansionState();
    CustomizeOtherOptionsCtrl* tree() const { return m_propertyControl; }

public slots:
    void OnOK() override;

private:
    bool OnInitDialog();

    OptionsSheetServices& services;
};

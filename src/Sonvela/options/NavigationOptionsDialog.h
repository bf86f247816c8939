#pragma once
// The "Pointer & Selection" page: the two pointer switches of the options
// record ("Lock Selection": a plain click outside the selection moves the
// cursor and only a Control click sets a new selection; "Enable Hover": the
// views follow the mouse with the hover cursor) and a fixed table of the
// keyboard modifiers. The views read both switches whenever they handle the
// mouse, so an apply needs no engine update: it only runs the main window's
// update pass so that the check mark of "ID_EDIT_LOCKSELECTION" follows.
// GUI thread only.
#include "options/OptionsPage.h"

class OptionsSheetServices;
class QCheckBox;
class QLabel;

class NavigationOptionsDialog : public OptionsPage
{
    Q_OBJECT
public:
    NavigationOptionsDialog(QWidget* parent, OptionsSheetServices& services);

    void OnOK() override;

public slots:
    void onClickLearnMore(const QString& link);

private:
    void buildForm();
    void retranslateUi();
    void OnInitDialog();

    OptionsSheetServices& services;
    QLabel* label = nullptr;
    QCheckBox* m_lockSelection = nullptr;
    QLabel* m_lockSelectionLabel = nullptr;
    QCheckBox* m_enableHover = nullptr;
    QLabel* m_enableHoverLabel = nullptr;
    QLabel* m_controlKeyLabel = nullptr;
    QLabel* m_modifierHelpLabel = nullptr;
    QWidget* pointerModeGroupBox = nullptr;
    QWidget* KeyModifiersGroupBox = nullptr;
    QList<QLabel*> keyLabels;
    QList<QLabel*> meaningLabels;
};

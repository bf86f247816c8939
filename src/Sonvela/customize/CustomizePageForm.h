#pragma once
// The form parts the customisation pages share, built as each page's form
// names them: the boxed frame with its heading row and the body row (the
// tree on the left, the side panel "profilePanel" on the right), the scheme
// controls of the side panel (label, scheme combo, "Rename / Copy",
// "Delete", "Read-only") and the button box "groupBox" under them. Texts are
// the pages' own. Also the pages' expansion-state nodes. GUI thread only.
#include "settings/ExpansionState.h"

class FontStyleComboBox;
class QBoxLayout;
class QCheckBox;
class QFrame;
class QGroupBox;
class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class QWidget;

namespace CustomizePageForm
{
// The node of that name in the engine's options record (made when missing).
Options::ExpansionState::Node& expansionNode(const char* name);

struct Frame
{
    QVBoxLayout* pageLayout;
    QFrame* frame;
    QVBoxLayout* frameLayout;
    QLabel* heading;
    QHBoxLayout* body;
};
// The page gets its object name (when it has none), size and an expanding
// size policy; the frame fills it without margins.
Frame buildFrame(QWidget* page, const char* pageName, int width, int height, const char* pageLayoutName,
                 const char* frameName, const char* frameLayoutName);

// "profilePanel" appended to the body, with a margin-free layout of that
// name holding "verticalLayout_6", which is answered.
QVBoxLayout* addProfilePanel(QWidget* parent, QHBoxLayout* body, const char* panelLayoutName, QWidget*& panel);

struct SchemeControls
{
    // "verticalLayout_5": the place for further check boxes.
    QVBoxLayout* schemeBox;
    QLabel* label;
    FontStyleComboBox* combo;
    QPushButton* renameCopyButton;
    QPushButton* deleteButton;
    QCheckBox* readOnlyBox;
};
SchemeControls addSchemeControls(QWidget* panel, QVBoxLayout* column);

struct ButtonBox
{
    QGroupBox* box;
    QVBoxLayout* boxLayout;
    // "verticalLayout_2": spacing 2, bottom margin 4.
    QVBoxLayout* firstColumn;
};
ButtonBox addButtonBox(QWidget* panel, QVBoxLayout* column);
// Ends the side panel's column with its spacer.
void endColumn(QVBoxLayout* column);

QPushButton* addButton(QWidget* parent, QBoxLayout* layout, const char* name);
QCheckBox* addCheckBox(QWidget* parent, QBoxLayout* layout, const char* name);
} // namespace CustomizePageForm

/*
 * Builds the widget skeleton of a customisation page and hands back its pieces as plain structs of
 * pointers. The calls chain: the body row from buildFrame goes into addProfilePanel, whose
 * returned column takes what addSchemeControls and addButtonBox add, and endColumn closes that
 * column. Widgets get a parent as they are made and layouts get one when they are added, so Qt's
 * object tree owns everything and the structs own nothing. No text and no signal connection is set
 * here.
 */
#include "customize/CustomizePageForm.h"

#include "engine/AppEngine.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/FontStyleComboBox.h"

#include <QCheckBox>
#include <QFrame>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace CustomizePageForm
{

Options::ExpansionState::Node& expansionNode(const char* name)
{
    // The reference points into the engine's own options, so what a caller writes through it
    // changes that record directly, without a copy to put back.
    return *AppEngine::instance()->getOptions().getExpansionState().getNode(name).first;
}

Frame buildFrame(QWidget* page, const char* pageName, int width, int height, const char* pageLayoutName,
                 const char* frameName, const char* frameLayoutName)
{
    // A name the page already carries wins; pageName is a fallback.
    if (page->objectName().isEmpty())
        page->setObjectName(QLatin1String(pageName));
    page->resize(width, height);
    QSizePolicy policy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // setSizePolicy replaces the whole policy, so the page's height-for-width flag has to be
    // carried over into the new one or it would be lost.
    policy.setHeightForWidth(page->sizePolicy().hasHeightForWidth());
    page->setSizePolicy(policy);

    Frame parts;
    // Constructing the layout on the page installs it there. The page must not have a layout yet,
    // since a QWidget takes one and Qt refuses a second.
    parts.pageLayout = new QVBoxLayout(page);
    parts.pageLayout->setObjectName(QLatin1String(pageLayoutName));
    parts.pageLayout->setContentsMargins(0, 0, 0, 0);
    parts.frame = new QFrame(page);
    parts.frame->setObjectName(QLatin1String(frameName));
    parts.frame->setFrameShape(QFrame::Box);
    parts.frame->setFrameShadow(QFrame::Raised);
    parts.frameLayout = new QVBoxLayout(parts.frame);
    parts.frameLayout->setObjectName(QLatin1String(frameLayoutName));

    auto* headingRow = new QHBoxLayout;
    headingRow->setObjectName(QStringLiteral("horizontalLayout_2"));
    parts.heading = new QLabel(parts.frame);
    parts.heading->setObjectName(QStringLiteral("label_2"));
    headingRow->addWidget(parts.heading);
    // The stretching spacer takes the spare width and keeps the heading at the left edge.
    headingRow->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    parts.frameLayout->addLayout(headingRow);

    // The row is returned empty. Widgets appear in the order they are added, so the tree must go
    // in before addProfilePanel to stand left of the panel.
    parts.body = new QHBoxLayout;
    parts.body->setObjectName(QStringLiteral("horizontalLayout"));
    parts.frameLayout->addLayout(parts.body);
    parts.pageLayout->addWidget(parts.frame);
    return parts;
}

QVBoxLayout* addProfilePanel(QWidget* parent, QHBoxLayout* body, const char* panelLayoutName, QWidget*& panel)
{
    panel = new QWidget(parent);
    panel->setObjectName(QStringLiteral("profilePanel"));
    auto* panelLayout = new QVBoxLayout(panel);
    panelLayout->setObjectName(QLatin1String(panelLayoutName));
    panelLayout->setContentsMargins(0, 0, 0, 0);
    auto* column = new QVBoxLayout;
    column->setObjectName(QStringLiteral("verticalLayout_6"));
    panelLayout->addLayout(column);
    body->addWidget(panel);
    return column;
}

SchemeControls addSchemeControls(QWidget* panel, QVBoxLayout* column)
{
    SchemeControls parts;
    // Two nested layouts allow two spacings: 0 between the label and its combo, 4 between that
    // pair, the buttons and the check box.
    parts.schemeBox = new QVBoxLayout;
    parts.schemeBox->setObjectName(QStringLiteral("verticalLayout_5"));
    parts.schemeBox->setSpacing(4);
    auto* comboColumn = new QVBoxLayout;
    comboColumn->setObjectName(QStringLiteral("verticalLayout"));
    comboColumn->setSpacing(0);
    parts.label = new QLabel(panel);
    parts.label->setObjectName(QStringLiteral("label"));
    comboColumn->addWidget(parts.label);
    parts.combo = new FontStyleComboBox(panel);
    parts.combo->setObjectName(QStringLiteral("schemeListCombo"));
    comboColumn->addWidget(parts.combo);
    parts.schemeBox->addLayout(comboColumn);
    parts.renameCopyButton = addButton(panel, parts.schemeBox, "renameCopyButton");
    parts.deleteButton = addButton(panel, parts.schemeBox, "deleteButton");
    parts.readOnlyBox = addCheckBox(panel, parts.schemeBox, "isReadOnlyCheckBox");
    column->addLayout(parts.schemeBox);
    return parts;
}

ButtonBox addButtonBox(QWidget* panel, QVBoxLayout* column)
{
    ButtonBox parts;
    parts.box = new QGroupBox(panel);
    parts.box->setObjectName(QStringLiteral("groupBox"));
    parts.boxLayout = new QVBoxLayout(parts.box);
    parts.boxLayout->setObjectName(QStringLiteral("verticalLayout_4"));
    parts.firstColumn = new QVBoxLayout;
    parts.firstColumn->setObjectName(QStringLiteral("verticalLayout_2"));
    parts.firstColumn->setSpacing(2);
    // The margins are read back first because setContentsMargins takes four values at once and the
    // bottom one alone is to change.
    const QMargins margins = parts.firstColumn->contentsMargins();
    parts.firstColumn->setContentsMargins(margins.left(), margins.top(), margins.right(), 4);
    parts.boxLayout->addLayout(parts.firstColumn);
    column->addWidget(parts.box);
    return parts;
}

void endColumn(QVBoxLayout* column)
{
    // The spacer asks for 13 pixels and grows with the panel, which pushes the controls above it
    // to the top. Call this last: a widget added afterwards would land below the stretch.
    column->addItem(new QSpacerItem(20, 13, QSizePolicy::Minimum, QSizePolicy::Expanding));
}

QPushButton* addButton(QWidget* parent, QBoxLayout* layout, const char* name)
{
    auto* button = new QPushButton(parent);
    // The name is copied into a QString, so the caller's characters need not outlive the call.
    button->setObjectName(QLatin1String(name));
    layout->addWidget(button);
    return button;
}

QCheckBox* addCheckBox(QWidget* parent, QBoxLayout* layout, const char* name)
{
    auto* box = new QCheckBox(parent);
    box->setObjectName(QLatin1String(name));
    layout->addWidget(box);
    return box;
}

} // namespace CustomizePageForm

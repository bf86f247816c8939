/*
 * Shows two check boxes and a fixed table of modifier keys, loads the boxes from the live options
 * record and writes them back on apply. The constructor builds the widgets, loads them and only
 * then listens for language changes. Toggling a box runs the base class's SetModified, whose timer
 * ends in OnOK. The visible texts are set in retranslateUi, which serves both the first build and
 * a later change of language.
 */
#include "options/NavigationOptionsDialog.h"

#include "engine/AppEngine.h"
#include "options/OptionsResources.h"
#include "options/OptionsSheetServices.h"
#include "settings/VarnikGraphOptions.h"
#include "widgets/IconStrip.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QDebug>
#include <QFrame>
#include <QGridLayout>
#include <QGroupBox>
#include <QLabel>
#include <QVBoxLayout>

namespace
{
// Only the weight is set explicitly, so Qt takes the family and size from the widget the font is
// given to and its parents.
QFont boldFont()
{
    QFont font;
    font.setWeight(75);
    return font;
}

// Returns a reference to the engine's own record, so a write through it takes effect without a
// copy back. The engine must exist before the page is built.
Options::VarnikGraphOptions& navigationOptionsDialogOptions()
{
    return AppEngine::instance()->getOptions();
}
} // namespace

NavigationOptionsDialog::NavigationOptionsDialog(QWidget* parent, OptionsSheetServices& services)
    : OptionsPage(parent)
    , services(services)
{
    // The order matters: OnInitDialog uses widgets that buildForm creates.
    buildForm();
    OnInitDialog();
    connect(this, &OptionsPage::languageChanged, this, &NavigationOptionsDialog::retranslateUi);
}

void NavigationOptionsDialog::buildForm()
{
    setObjectName(QStringLiteral("NavigationOptionsForm"));
    auto* outer = new QVBoxLayout(this);
    auto* frame = new QFrame(this);
    frame->setObjectName(QStringLiteral("frame"));
    frame->setFrameShape(QFrame::Box);
    frame->setFrameShadow(QFrame::Raised);
    outer->addWidget(frame);
    auto* frameLayout = new QVBoxLayout(frame);
    label = new QLabel(frame);
    label->setObjectName(QStringLiteral("label"));
    frameLayout->addWidget(label);

    auto* columnRow = new QHBoxLayout;
    auto* column = new QVBoxLayout;
    auto* pointerBox = new QGroupBox(frame);
    pointerModeGroupBox = pointerBox;
    pointerBox->setObjectName(QStringLiteral("pointerModeGroupBox"));
    auto* pointerGrid = new QGridLayout(pointerBox);
    m_lockSelection = new QCheckBox(pointerBox);
    m_lockSelection->setObjectName(QStringLiteral("m_lockSelection"));
    m_lockSelection->setFont(boldFont());
    m_lockSelectionLabel = new QLabel(pointerBox);
    m_lockSelectionLabel->setObjectName(QStringLiteral("m_lockSelectionLabel"));
    m_enableHover = new QCheckBox(pointerBox);
    m_enableHover->setObjectName(QStringLiteral("m_enableHover"));
    m_enableHover->setFont(boldFont());
    m_enableHoverLabel = new QLabel(pointerBox);
    m_enableHoverLabel->setObjectName(QStringLiteral("m_enableHoverLabel"));
    pointerGrid->addWidget(m_lockSelection, 0, 0);
    pointerGrid->addWidget(m_lockSelectionLabel, 0, 1);
    pointerGrid->addWidget(m_enableHover, 1, 0);
    pointerGrid->addWidget(m_enableHoverLabel, 1, 1);
    column->addWidget(pointerBox);

    auto* keysBox = new QGroupBox(frame);
    KeyModifiersGroupBox = keysBox;
    keysBox->setObjectName(QStringLiteral("KeyModifiersGroupBox"));
    auto* keysGrid = new QGridLayout(keysBox);
    keysGrid->setHorizontalSpacing(12);
    // The labels are made without text. retranslateUi fills them by index, so the row order here
    // and the indices there must agree: 0 is the selection key, 1 is Shift, 2 is Alt.
    for (int row = 0; row < 3; ++row)
    {
        auto* key = new QLabel(keysBox);
        key->setFont(boldFont());
        auto* meaning = new QLabel(keysBox);
        keysGrid->addWidget(key, row, 0);
        keysGrid->addWidget(meaning, row, 1);
        keyLabels.append(key);
        meaningLabels.append(meaning);
    }
    // Row 0 is also kept under its own name, because its key text depends on the platform and is
    // set apart from the others.
    m_controlKeyLabel = keyLabels[0];
    m_controlKeyLabel->setObjectName(QStringLiteral("m_controlKeyLabel"));
    m_modifierHelpLabel = new QLabel(keysBox);
    m_modifierHelpLabel->setObjectName(QStringLiteral("m_modifierHelpLabel"));
    m_modifierHelpLabel->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // With external opening off, a click emits linkActivated instead of starting a browser; the
    // link flags below are what make the link clickable at all.
    m_modifierHelpLabel->setOpenExternalLinks(false);
    m_modifierHelpLabel->setTextInteractionFlags(Qt::TextSelectableByMouse | Qt::LinksAccessibleByMouse |
                                                 Qt::LinksAccessibleByKeyboard);
    keysGrid->addWidget(m_modifierHelpLabel, 3, 1);
    column->addWidget(keysBox);
    // The two stretches take up spare room, so the boxes keep their natural size at the top left
    // when the sheet grows.
    column->addStretch();
    columnRow->addLayout(column);
    columnRow->addStretch();
    frameLayout->addLayout(columnRow);
    // Comes last, because it uses the group boxes and labels created above, without null checks.
    retranslateUi();
}

// Sets texts and nothing else, so a change of language in the open sheet keeps edits that are not
// applied yet.
void NavigationOptionsDialog::retranslateUi()
{
    // OptionsSheet::addPage copies this title into the page list right after the page is made, so
    // it has to be set during construction.
    setWindowTitle(QCoreApplication::translate("NavigationOptionsForm", "Pointer & Selection"));
    label->setText(QCoreApplication::translate("NavigationOptionsForm", "<html><head/><body><h2>Selection & Pointer Settings</h2></body></html>"));
    // The box is held as a plain QWidget pointer; the cast holds because buildForm stores a
    // QGroupBox there, and likewise for the next one.
    static_cast<QGroupBox*>(pointerModeGroupBox)->setTitle(QCoreApplication::translate("NavigationOptionsForm", "Pointer Mode"));
    static_cast<QGroupBox*>(KeyModifiersGroupBox)->setTitle(QCoreApplication::translate("NavigationOptionsForm", "Keyboard Modifiers when Clicking"));
    m_lockSelection->setText(QCoreApplication::translate("NavigationOptionsForm", "Lock Selection"));
    m_enableHover->setText(QCoreApplication::translate("NavigationOptionsForm", "Enable Hover"));
    m_enableHoverLabel->setText(QCoreApplication::translate("NavigationOptionsForm", "(show Spectrum at mouse position)"));
    keyLabels[1]->setText(QCoreApplication::translate("NavigationOptionsForm", "Shift"));
    keyLabels[2]->setText(QCoreApplication::translate("NavigationOptionsForm", "Alt"));
    meaningLabels[0]->setText(QCoreApplication::translate("NavigationOptionsForm", "Set Selection"));
    meaningLabels[1]->setText(QCoreApplication::translate("NavigationOptionsForm", "Move pointer slowly for more precision"));
    meaningLabels[2]->setText(QCoreApplication::translate("NavigationOptionsForm", "Reverse snapping"));
    m_modifierHelpLabel->setText(QCoreApplication::translate("NavigationOptionsForm", "<a href=\"main_navigation.html\">learn more</a>"));
    // The selection key of this platform: Control here (Command on a Mac).
    m_lockSelectionLabel->setText(tr("(require Control key to set Selection)"));
    // The two tr() texts are looked up under this class's name, the others under
    // "NavigationOptionsForm"; a translation entered in the wrong context is not found.
    m_controlKeyLabel->setText(tr("Control"));
}

// Loads the boxes before connecting their signals, so that setting the stored values does not
// count as an edit.
void NavigationOptionsDialog::OnInitDialog()
{
    m_lockSelection->setChecked(navigationOptionsDialogOptions().lockSelection2);
    m_enableHover->setChecked(navigationOptionsDialogOptions().enableHoverCursor);
    // The strip is a compiled-in image and can be found only once the resources are registered.
    registerOptionsResources();
    m_lockSelection->setIcon(iconFromStrip(loadIconStrip(QStringLiteral(":/res/hiresMainframe@2x.png")), 11));
    connect(m_modifierHelpLabel, &QLabel::linkActivated, this, &NavigationOptionsDialog::onClickLearnMore);
    // These connections are matched by name at run time: after renaming the slot the code still
    // compiles, but edits would no longer be applied.
    connect(m_lockSelection, SIGNAL(toggled(bool)), this, SLOT(SetModified()));
    connect(m_enableHover, SIGNAL(toggled(bool)), this, SLOT(SetModified()));
    // An explicitly hidden child stays hidden when its page is shown, so the link is kept
    // translated but is not displayed.
    m_modifierHelpLabel->hide();
}

void NavigationOptionsDialog::onClickLearnMore(const QString&)
{
    qDebug() << "learn more";
}

// Both switches are stored before the main window updates its actions, so that the update finds
// the new values. Running this again without an edit stores the same values.
void NavigationOptionsDialog::OnOK()
{
    navigationOptionsDialogOptions().lockSelection2 = m_lockSelection->isChecked();
    navigationOptionsDialogOptions().enableHoverCursor = m_enableHover->isChecked();
    services.updateMainWindowActions();
    clearModified();
}

/*
 * Lets the user pick a window size from two presets or type a custom one, and stores the choice in
 * the image export options on OK. The two text fields hold the current size; the radio buttons are
 * derived from them by selectRadioFromFields. customWidth and customHeight remember the last typed
 * values, so a visit to a preset can be undone by clicking Custom. Signal blockers keep the
 * program's own updates apart from the user's edits.
 */
#include "SetWindowSizeDialog.h"

#include "engine/AppEngine.h"
#include "settings/ImageExportOptions.h"

#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QSignalBlocker>
#include <QSpacerItem>
#include <QVBoxLayout>

namespace
{
// Empty text, letters and values beyond the int range all read as 0, so "3000000000" gives 0. A
// minus sign is accepted: "-5" gives -5.
int numberIn(const QLineEdit* field)
{
    bool ok = false;
    const int value = field->text().toInt(&ok, 10);
    return ok ? value : 0;
}
} // namespace

// The options are not owned and are written on OK, so they must outlive the dialog. With null the
// engine's own options are used, which needs an existing engine.
SetWindowSizeDialog::SetWindowSizeDialog(QWidget* parent, Options::ImageExportOptions* exportOptions)
    : QDialog(parent), options(exportOptions)
{
    if (!options)
        options = &AppEngine::instance()->getImageExportOptions();
    setObjectName(QStringLiteral("SetWindowSizeDialog"));
    resize(225, 143);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setWindowTitle(tr("Set Window Size"));

    auto* verticalLayout_3 = new QVBoxLayout(this);
    verticalLayout_3->setObjectName(QStringLiteral("verticalLayout_3"));
    verticalLayout_3->setSpacing(4);
    // Holds the dialog at its layout's size hint, so the user cannot resize it and the size set
    // above is only a starting value.
    verticalLayout_3->setSizeConstraint(QLayout::SetFixedSize);
    verticalLayout_3->setContentsMargins(6, 6, 6, 6);
    auto* verticalLayout_2 = new QVBoxLayout();
    verticalLayout_2->setObjectName(QStringLiteral("verticalLayout_2"));
    verticalLayout_2->setSpacing(0);
    verticalLayout_2->setSizeConstraint(QLayout::SetFixedSize);
    auto* verticalLayout = new QVBoxLayout();
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setSpacing(7);
    m_hdRadio = new QRadioButton(tr("HD: 1280x720"), this);
    m_hdRadio->setObjectName(QStringLiteral("m_hdRadio"));
    m_fullHDRadio = new QRadioButton(tr("Full HD: 1920x1080"), this);
    m_fullHDRadio->setObjectName(QStringLiteral("m_fullHDRadio"));
    m_customRadio = new QRadioButton(tr("Custom:"), this);
    m_customRadio->setObjectName(QStringLiteral("m_customRadio"));
    for (QRadioButton* radio : {m_hdRadio, m_fullHDRadio, m_customRadio})
        verticalLayout->addWidget(radio);
    verticalLayout_2->addLayout(verticalLayout);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->setSpacing(4);
    horizontalLayout->setSizeConstraint(QLayout::SetFixedSize);
    horizontalLayout->setContentsMargins(0, 2, -1, -1);
    horizontalLayout->addItem(new QSpacerItem(7, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* label = new QLabel(tr("Width:"), this);
    label->setObjectName(QStringLiteral("label"));
    horizontalLayout->addWidget(label);
    m_width = new QLineEdit(this);
    m_width->setObjectName(QStringLiteral("m_width"));
    m_width->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_width->setMaximumWidth(78);
    horizontalLayout->addWidget(m_width);
    horizontalLayout->addItem(new QSpacerItem(7, 20, QSizePolicy::Fixed, QSizePolicy::Minimum));
    auto* label_2 = new QLabel(tr("Height:"), this);
    label_2->setObjectName(QStringLiteral("label_2"));
    horizontalLayout->addWidget(label_2);
    m_height = new QLineEdit(this);
    m_height->setObjectName(QStringLiteral("m_height"));
    m_height->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    m_height->setMaximumWidth(78);
    horizontalLayout->addWidget(m_height);
    verticalLayout_2->addLayout(horizontalLayout);
    verticalLayout_3->addLayout(verticalLayout_2);
    verticalLayout_3->addItem(new QSpacerItem(20, 8, QSizePolicy::Minimum, QSizePolicy::Expanding));
    buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout_3->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);

    // Runs before the connections below, so filling the fields does not call the change handlers
    // while customWidth and customHeight are still being set.
    OnInitDialog();
    // accept() emits this signal before a modal exec() returns, so the caller finds the options
    // already updated. Cancel emits rejected instead and leaves them unchanged.
    connect(this, &QDialog::accepted, this, &SetWindowSizeDialog::OnOK);
    connect(m_hdRadio, &QRadioButton::clicked, this, &SetWindowSizeDialog::OnBnClickedRadioResolution);
    connect(m_fullHDRadio, &QRadioButton::clicked, this, &SetWindowSizeDialog::OnBnClickedRadioResolutionFullhd);
    connect(m_customRadio, &QRadioButton::clicked, this, &SetWindowSizeDialog::OnBnClickedRadioResolutionCustom);
    connect(m_width, &QLineEdit::textChanged, this, &SetWindowSizeDialog::OnEnChangeWidth);
    connect(m_height, &QLineEdit::textChanged, this, &SetWindowSizeDialog::OnEnChangeHeight);
    // setWindowFlags hides a visible widget; in the constructor the dialog has not been shown yet,
    // so nothing is lost.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

SetWindowSizeDialog::~SetWindowSizeDialog() = default;

int SetWindowSizeDialog::getWidth() const
{
    return numberIn(m_width);
}

int SetWindowSizeDialog::getHeight() const
{
    return numberIn(m_height);
}

// Picks the radio that matches both fields exactly; 1280x721 or an unreadable field selects
// Custom. The buttons share a parent and are auto-exclusive, so checking one clears the other two.
void SetWindowSizeDialog::selectRadioFromFields()
{
    const QSignalBlocker hd(m_hdRadio), fullHd(m_fullHDRadio), custom(m_customRadio);
    const int width = getWidth(), height = getHeight();
    if (width == 1280 && height == 720)
        m_hdRadio->setChecked(true);
    else if (width == 1920 && height == 1080)
        m_fullHDRadio->setChecked(true);
    else
        m_customRadio->setChecked(true);
}

void SetWindowSizeDialog::writeFields(int width, int height)
{
    // Both fields are blocked for the whole write. Otherwise the change handlers would overwrite
    // the remembered custom size with the preset, and the half-written state, such as 1280x1080 on
    // the way from Full HD to HD, would briefly select Custom.
    const QSignalBlocker widthBlock(m_width), heightBlock(m_height);
    m_width->setText(QString::number(width));
    m_height->setText(QString::number(height));
}

bool SetWindowSizeDialog::OnInitDialog()
{
    m_width->setText(QString::number(options->lastRequestedCx));
    m_height->setText(QString::number(options->lastRequestedCy));
    // Keeps the low 32 bits of the stored value, so -1 stays -1 and 4294968576 becomes 1280. The
    // fields show the full stored number.
    customWidth = static_cast<int>(static_cast<std::uint32_t>(options->lastRequestedCx));
    customHeight = static_cast<int>(static_cast<std::uint32_t>(options->lastRequestedCy));
    m_width->selectAll();
    m_width->setFocus();
    selectRadioFromFields();
    return false;
}

// Leaves customWidth and customHeight alone: starting from 800x600, a click on HD shows 1280x720
// and a click on Custom then brings 800x600 back.
void SetWindowSizeDialog::OnBnClickedRadioResolution()
{
    writeFields(1280, 720);
    selectRadioFromFields();
}

void SetWindowSizeDialog::OnBnClickedRadioResolutionFullhd()
{
    writeFields(1920, 1080);
    selectRadioFromFields();
}

void SetWindowSizeDialog::OnBnClickedRadioResolutionCustom()
{
    // The radios are not derived again here: with a remembered size of 1280x720 that would move
    // the selection from Custom straight back to HD.
    writeFields(customWidth, customHeight);
}

// Runs for each change the user makes to the text, so the radio follows while typing and a
// half-typed number is remembered too. Only the width is stored here; the height has its own
// handler.
void SetWindowSizeDialog::OnEnChangeWidth(const QString&)
{
    selectRadioFromFields();
    customWidth = getWidth();
}

void SetWindowSizeDialog::OnEnChangeHeight(const QString&)
{
    selectRadioFromFields();
    customHeight = getHeight();
}

void SetWindowSizeDialog::OnOK()
{
    // Stores what the fields show, whichever radio is checked. A field that does not hold a number
    // is stored as 0.
    options->lastRequestedCx = static_cast<std::int64_t>(getWidth());
    options->lastRequestedCy = static_cast<std::int64_t>(getHeight());
}

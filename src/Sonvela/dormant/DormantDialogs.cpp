/*
 * Builds three small modal-style dialogs in code: a bitrate choice for MP3 export, a notice shown
 * for export by hotkey, and a disclaimer that must be ticked before it can be accepted. Each
 * constructor creates the widgets, lays them out and wires the button box to accept or reject.
 * Callers run a dialog and then read the choice back through its small accessors, which look at
 * the live widgets and keep no separate state. Child widgets belong to their dialog through Qt's
 * parent chain.
 */
#include "DormantDialogs.h"

#include "display/CDPI.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QTextBrowser>
#include <QVBoxLayout>

namespace
{
void dropHelpButton(QDialog* dialog)
{
    // Takes the question mark button out of the title bar while leaving the other flags alone.
    // Changing window flags hides a widget that is already visible, so this is called from the
    // constructors, before the dialog is shown.
    dialog->setWindowFlags(dialog->windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

// The external program's site and its list of supported sites.
constexpr const char* downloaderSite = "https://github.com/yt-dlp/yt-dlp";
constexpr const char* supportedSites = "https://github.com/yt-dlp/yt-dlp/blob/master/supportedsites.md";
} // namespace

ExportMp3OptionsDialog::ExportMp3OptionsDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportMp3OptionsDialog"));
    setWindowModality(Qt::ApplicationModal);
    setModal(true);
    resize(266, 81);
    setWindowTitle(tr("Mp3 Export Options"));
    auto* formLayout = new QFormLayout(this);
    formLayout->setObjectName(QStringLiteral("formLayout"));
    auto* label = new QLabel(tr("Bitrate (kbit/s):"), this);
    label->setObjectName(QStringLiteral("label"));
    m_bitrate = new QComboBox(this);
    m_bitrate->setObjectName(QStringLiteral("m_bitrate"));
    m_bitrate->setToolTip(tr("Specify the average bitrate in kbit/s.\nA higher value means better quality,\nbut will "
                             "also result in a larger file."));
    label->setBuddy(m_bitrate);
    formLayout->addRow(label, m_bitrate);
    // Row 1 holds nothing but a stretching spacer, which keeps the combo in row 0 at the top and
    // the buttons in row 2 at the bottom.
    formLayout->setItem(1, QFormLayout::LabelRole, new QSpacerItem(20, 40, QSizePolicy::Minimum, QSizePolicy::Expanding));
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    formLayout->setWidget(2, QFormLayout::SpanningRole, buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dropHelpButton(this);
    // QT_TR_NOOP marks the texts for the translation tools and leaves them as they are; the tr
    // call in the loop below translates them at run time.
    const char* const rates[] = {QT_TR_NOOP("320"), QT_TR_NOOP("245"), QT_TR_NOOP("225"), QT_TR_NOOP("190"),
                                 QT_TR_NOOP("175"), QT_TR_NOOP("165"), QT_TR_NOOP("130"), QT_TR_NOOP("115"),
                                 QT_TR_NOOP("100"), QT_TR_NOOP("85"),  QT_TR_NOOP("65")};
    int value = 0;
    // Each entry carries its position as item data: "320" gets 0, "245" gets 1 and "65" gets 10.
    // Reordering or inserting rates therefore changes what bitrateChoice answers.
    for (const char* rate : rates)
        m_bitrate->addItem(tr(rate), value++);
}

int ExportMp3OptionsDialog::bitrateChoice() const
{
    // Answers the entry's index, not a rate in kbit/s: 3 stands for "190". The first item added to
    // an empty combo becomes current, so an untouched dialog answers 0, the highest rate.
    return m_bitrate->currentData().toInt();
}

ExportHotkeyDialog::ExportHotkeyDialog(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("ExportHotkeyDialog"));
    resize(410, 96);
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    setWindowTitle(tr("Export with Hotkey"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    verticalLayout->setContentsMargins(6, 6, 6, 6);
    // The %1 is left in the label on purpose and stays visible until setHotkeyText fills it in, so
    // call that before showing the dialog.
    label = new QLabel(tr("Your settings have been saved.\nYou can now press (%1) whenever you want to capture a new "
                          "image."),
                       this);
    label->setObjectName(QStringLiteral("label"));
    label->setWordWrap(false);
    verticalLayout->addWidget(label);
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    // Equal stretching spacers on both sides of the check box keep it centred.
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    m_captureCursorControl = new QCheckBox(tr("include mouse cursor in capture"), this);
    m_captureCursorControl->setObjectName(QStringLiteral("m_captureCursorControl"));
    horizontalLayout->addWidget(m_captureCursorControl);
    horizontalLayout->addItem(new QSpacerItem(40, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    verticalLayout->addLayout(horizontalLayout);
    // There is no Cancel button, but Escape or closing the window still ends the dialog as
    // rejected.
    auto* buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok, Qt::Horizontal, this);
    buttonBox->setObjectName(QStringLiteral("buttonBox"));
    buttonBox->setCenterButtons(true);
    verticalLayout->addWidget(buttonBox);
    connect(buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    dropHelpButton(this);
}

bool ExportHotkeyDialog::captureCursor() const
{
    return m_captureCursorControl->isChecked();
}

void ExportHotkeyDialog::setCaptureCursor(bool on)
{
    m_captureCursorControl->setChecked(on);
}

void ExportHotkeyDialog::setHotkeyText(const QString& text)
{
    const QString current = label->text();
    // The label itself is the template. A first call with "F9" turns "(%1)" into "(F9)"; the
    // marker is then gone, so a second call with "F10" leaves "F9" standing. The test also spares
    // arg a text without a marker, about which Qt would print a warning.
    if (current.contains(QLatin1String("%1")))
        label->setText(current.arg(text));
}

// Defined here so that users of the class need not know the widgets. The pointers do not own
// anything: the dialog deletes the widgets as its children, and the struct just goes away with its
// unique_ptr.
struct InstallYTDownloadDialog::Form
{
    QTextBrowser* m_textBrowser = nullptr;
    QCheckBox* m_checkbox = nullptr;
    QDialogButtonBox* buttonBox = nullptr;
};

InstallYTDownloadDialog::InstallYTDownloadDialog(QWidget* parent) : QDialog(parent), form(std::make_unique<Form>())
{
    setObjectName(QStringLiteral("InstallYTDownloadDialog"));
    resize(413, 174);
    setMinimumSize(0, 0);
    setWindowTitle(tr("Enable video downloader"));
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    form->m_textBrowser = new QTextBrowser(this);
    form->m_textBrowser->setObjectName(QStringLiteral("m_textBrowser"));
    form->m_textBrowser->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    // Clicked links open in the system's browser; without this the text browser would try to load
    // them itself.
    form->m_textBrowser->setOpenExternalLinks(true);
    // Reused to open both body paragraphs. In the expression below, arg binds tighter than +, so
    // each arg call fills the markers of its own piece of text: %1 is the title in the heading but
    // the site address in the first paragraph, where it occurs twice and both places are filled. A
    // translation must keep %1 and %2.
    const QString paragraph = QStringLiteral("<p style=\"margin-top:12px; margin-bottom:12px;\">");
    form->m_textBrowser->setHtml(
        QStringLiteral("<html><body style=\"font-family:'MS Shell Dlg 2'; font-size:8pt;\">") +
        QStringLiteral("<p align=\"center\"><span style=\"font-size:12pt; font-weight:600;\">%1</span></p>")
            .arg(tr("Disclaimer")) +
        paragraph +
        tr("Opening videos from the web will install and use the external program <b>yt-dl</b> provided by the "
           "website <a href=\"%1\">%1</a>. This will enable opening videos from <a href=\"%2\">those websites</a>."
           "<br/>Talvik Software is not affiliated with yt-dl and makes no claims or guarantees about its "
           "availability, functionality, or safety. By proceeding, you agree that you will use this program at "
           "your own risk, including the risk that it may damage your computer or cause a loss of data.")
            .arg(QString::fromLatin1(downloaderSite), QString::fromLatin1(supportedSites)) +
        QStringLiteral("</p>") + paragraph +
        tr("While some video hosting websites allow the downloading of content from their site for personal use, "
           "others forbid the downloading of videos from their site in their terms of service. By proceeding, you "
           "agree to ensure compliance with the terms and conditions of all websites that you use at your own "
           "responsibility and risk. You also agree to take responsibility for ensuring your compliance with "
           "applicable laws in your local jurisdiction.") +
        QStringLiteral("</p></body></html>"));
    verticalLayout->addWidget(form->m_textBrowser);
    form->m_checkbox = new QCheckBox(tr("I understand and agree to these terms."), this);
    form->m_checkbox->setObjectName(QStringLiteral("m_checkbox"));
    verticalLayout->addWidget(form->m_checkbox);
    form->buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    form->buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(form->buttonBox);
    connect(form->buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(form->buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    dropHelpButton(this);
    const CDPI& dpi = CDPI::getInstance();
    // The final size, after scaling by CDPI. It overrides the resize and the minimum size set
    // above, and the user cannot change it.
    setFixedSize(dpi.scaleX(550), dpi.scaleY(250));
    QPushButton* ok = form->buttonBox->button(QDialogButtonBox::Ok);
    // The dialog opens with the box unticked, so OK starts disabled and the terms cannot be
    // accepted yet.
    ok->setEnabled(false);
    // clicked passes the new check state, so ticking the box enables OK and unticking disables it
    // again. The signal comes from user action; a setChecked call in code would not update the
    // button.
    connect(form->m_checkbox, &QCheckBox::clicked, ok, &QPushButton::setEnabled);
}

// The destructor is defined in this place because unique_ptr needs the complete Form to delete it,
// and the class declaration has just its name.
InstallYTDownloadDialog::~InstallYTDownloadDialog() = default;

bool InstallYTDownloadDialog::agreed() const
{
    // Reports the tick alone, not how the dialog ended: ticking the box and then pressing Cancel
    // still gives true, so a caller must check the dialog's result as well.
    return form->m_checkbox->isChecked();
}

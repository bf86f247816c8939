/*
 * Builds the window of the update check and turns a result code into text. The constructor lays
 * out the widgets with the waiting message and keeps the link hidden; showResult() later replaces
 * the message and, after a failed check, may show the link. Results count while the window is
 * visible, so it has to be shown before one is passed in.
 */
#include "NewVersionDialog.h"

#include "SonvelaSupportEndpoint.h"

#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpacerItem>
#include <QUrl>
#include <QVBoxLayout>

namespace
{
// Used here for the up-to-date text alone; UpdateCheck compares the version given to its own
// constructor.
constexpr const char* installedVersion = "5.4.2.5435";

QString hostOf(const QString& address)
{
    const QString host = QUrl(address).host();
    // QUrl finds no host in an address without a scheme, so such an address is shown whole.
    return host.isEmpty() ? address : host;
}
} // namespace

void Ui_NewVersionDialog::setupUi(QDialog* dialog)
{
    if (dialog->objectName().isEmpty())
        dialog->setObjectName(QStringLiteral("NewVersionDialog"));
    dialog->resize(334, 136);
    verticalLayout = new QVBoxLayout(dialog);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(15);
    m_status = new QLabel(dialog);
    m_status->setObjectName(QStringLiteral("m_status"));
    m_status->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    m_status->setWordWrap(true);
    gridLayout->addWidget(m_status, 0, 0);
    m_downloadLink = new QLabel(dialog);
    m_downloadLink->setObjectName(QStringLiteral("m_downloadLink"));
    m_downloadLink->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_downloadLink->setWordWrap(false);
    // The label opens a clicked link itself and does not emit linkActivated().
    m_downloadLink->setOpenExternalLinks(true);
    gridLayout->addWidget(m_downloadLink, 1, 0);
    horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    horizontalLayout->addItem(new QSpacerItem(88, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    cancelButton = new QPushButton(dialog);
    cancelButton->setObjectName(QStringLiteral("cancelButton"));
    horizontalLayout->addWidget(cancelButton);
    horizontalLayout->addItem(new QSpacerItem(108, 20, QSizePolicy::Expanding, QSizePolicy::Minimum));
    gridLayout->addLayout(horizontalLayout, 2, 0);
    verticalLayout->addLayout(gridLayout);
    retranslateUi(dialog);
    // Connects on_cancelButton_clicked() by the button's object name, so it has to run after the
    // names are set. Renaming the button or the slot breaks the connection without a compile
    // error.
    QMetaObject::connectSlotsByName(dialog);
}

// Puts the waiting message back as well, so a call after showResult() would wipe the result from
// the window.
void Ui_NewVersionDialog::retranslateUi(QDialog* dialog)
{
    dialog->setWindowTitle(NewVersionDialog::tr("Check for new version"));
    m_status->setText(NewVersionDialog::tr("<qt>Checking if a new version is available,<br/>please wait...</qt>"));
    m_downloadLink->setText(NewVersionDialog::tr("Visit ") + hostOf(QStringLiteral(SONVELA_WEBSITE_URL)) +
                            NewVersionDialog::tr(" to download the new version."));
    cancelButton->setText(NewVersionDialog::tr("Cancel"));
}

NewVersionDialog::NewVersionDialog(QWidget* parent)
    : QDialog(parent), website(QStringLiteral(SONVELA_WEBSITE_URL))
{
    setupUi(this);
    m_downloadLink->hide();
    // Changing the flags hides a window that is already visible, so this is done before the first
    // show.
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

NewVersionDialog::~NewVersionDialog() = default;

void NewVersionDialog::on_cancelButton_clicked()
{
    reject();
}

void NewVersionDialog::showResult(int result)
{
    if (!isVisible())
        return;
    if (result == 1) {
        m_status->setText(tr("You already have the latest version (%1).").arg(QString::fromLatin1(installedVersion)));
        // Just the text changes: the button still ends the dialog through reject().
        cancelButton->setText(tr("Ok"));
    } else if (result == 2) {
        const QUrl url(website, QUrl::StrictMode);
        // An empty or malformed address is not valid and gives no link. Other schemes are refused
        // because a click hands the address to the desktop. The fully encoded form has no raw
        // quote that could end the href attribute early.
        if (url.isValid() && (url.scheme() == QLatin1String("https") || url.scheme() == QLatin1String("http"))) {
            m_downloadLink->setText(QStringLiteral("<qt><a href=\"%1\">").arg(url.toString(QUrl::FullyEncoded)) +
                                    (tr("Visit ") + url.host() + tr(" to check for new version manually."))
                                        .toHtmlEscaped() +
                                    QStringLiteral("</a></qt>"));
            m_downloadLink->show();
        }
        m_status->setText(tr("There was a problem while checking for a new version.\nCheck your internet "
                             "connection and try again."));
    }
}

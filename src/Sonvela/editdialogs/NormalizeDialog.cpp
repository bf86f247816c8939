/*
 * Offers a new peak level for a range of the file and, through the static normalize, has the
 * session apply it. The constructor fixes the range and the starting target, then OnInitDialog
 * fills the labels and the list of levels. OK closes the dialog through QDialog::accept, whose
 * accepted signal runs OnOK; that parses the chosen text back into m_target and the option. The
 * texts made by decibelText are thus also the input of OnOK.
 */
#include "editdialogs/NormalizeDialog.h"

#include "audio/PeakData.h"
#include "display/FrameNumberFormatter.h"
#include "engine/FileSession.h"
#include "foundation/ReadoutText.h"
#include "settings/VarnikGraphOptions.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSpacerItem>
#include <QVBoxLayout>

#include <cmath>
#include <set>
#include <string>

// The range is read once, here, and not refreshed later. A null session gives the empty range 0 to
// 0 and a target of -0.5.
NormalizeDialog::NormalizeDialog(FileSession* session, QWidget* parent)
    : QDialog(parent), m_session(session), m_range(session ? session->getSelectionOrAll() : FrameRange{0, 0}),
      m_target(session && session->getOptions() ? session->getOptions()->normalizeToDB : -0.5)
{
    setObjectName(QStringLiteral("NormalizeDialog"));
    setWindowTitle(tr("Normalize"));
    resize(254, 120);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    m_timeRangeLabel = new QLabel(tr("Normalizing time range "), this);
    m_timeRangeLabel->setObjectName(QStringLiteral("m_timeRangeLabel"));
    verticalLayout->addWidget(m_timeRangeLabel);
    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    auto* label2 = new QLabel(tr("Current maximum:"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    gridLayout->addWidget(label2, 0, 0);
    m_currentAmplitudeCtrl = new QLineEdit(this);
    m_currentAmplitudeCtrl->setObjectName(QStringLiteral("m_currentAmplitudeCtrl"));
    gridLayout->addWidget(m_currentAmplitudeCtrl, 0, 2);
    auto* label3 = new QLabel(tr("Normalize maximum amplitude to:"), this);
    label3->setObjectName(QStringLiteral("label_3"));
    gridLayout->addWidget(label3, 1, 0);
    m_newAmplitudeCtrl = new QComboBox(this);
    m_newAmplitudeCtrl->setObjectName(QStringLiteral("m_newAmplitudeCtrl"));
    gridLayout->addWidget(m_newAmplitudeCtrl, 1, 2);
    verticalLayout->addLayout(gridLayout);
    verticalLayout->addItem(new QSpacerItem(20, 4, QSizePolicy::Minimum, QSizePolicy::Expanding));
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &QDialog::accept);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    OnInitDialog();
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
}

bool NormalizeDialog::normalize(FileSession* session, QWidget* parent)
{
    if (!session)
        return false;
    NormalizeDialog dialog(session, parent);
    // The range is tested before exec, so an empty one shows no window. The accepted signal is
    // emitted before exec returns, so OnOK has already updated target() when the session is asked
    // to normalize.
    if (!(dialog.range().start < dialog.range().end) || dialog.exec() != QDialog::Accepted)
        return false;
    session->normalize(static_cast<float>(dialog.target()));
    return true;
}

// OnOK cuts the text at its first space to get the number back, so the space before the unit has
// to stay.
QString NormalizeDialog::decibelText(double dB)
{
    // What the user reads and picks: the interface locale ("-1,0 dB").
    return readoutNumber(dB, 1) + QStringLiteral(" dB");
}

void NormalizeDialog::OnInitDialog()
{
    if (m_session) {
        const double secondsPerFrame = m_session->getTimeRulerModel()->getSecondsPerFrame();
        FrameNumberFormatter* formatter = m_session->getFrameFormatter();
        m_timeRangeLabel->setText(tr("Normalizing time range %1 to %2.")
                                      .arg(formatter->readout(3, m_range.start * secondsPerFrame).trimmed(),
                                           formatter->readout(3, m_range.end * secondsPerFrame, true).trimmed()));
        const float peak = m_session->getPeakData()->getPeakInRange(m_range);
        // Amplitude to decibels: a peak of 1.0 gives 0 dB, a peak of 0.5 about -6.0 dB. A silent
        // range has peak 0, whose logarithm is minus infinity.
        m_currentAmplitudeCtrl->setText(decibelText(20.0 * std::log10(static_cast<double>(peak))));
    }

    // Byte-wise order of the texts, as the list has always read.
    std::set<std::string> choices;
    // The set merges equal texts: a target of -0.5 leaves six entries, one of -1.5 makes seven.
    // With a plain minus sign the negative levels come first, from -0.1 to -3.0, and 0.0 is last.
    for (double dB : {0.0, -0.1, -0.5, -1.0, -2.0, -3.0, m_target})
        choices.insert(decibelText(dB).toStdString());
    const std::string current = decibelText(m_target).toStdString();
    int selected = 0;
    for (const std::string& text : choices) {
        // The count before the item is added is the index it will get. A match is certain, as the
        // target's own text is in the set.
        if (text == current)
            selected = m_newAmplitudeCtrl->count();
        m_newAmplitudeCtrl->addItem(QString::fromStdString(text));
    }
    m_newAmplitudeCtrl->setCurrentIndex(selected);
    // Connected once, from the constructor; running this method again would add a second
    // connection and fill the list twice.
    connect(this, &QDialog::accepted, this, &NormalizeDialog::OnOK);
}

void NormalizeDialog::OnOK()
{
    // The leading number of "-1,0 dB", read as it was written (a typed
    // point is taken too).
    const QString text = m_newAmplitudeCtrl->currentText();
    const QString number = text.section(QLatin1Char(' '), 0, 0);
    bool read = false;
    double value = QLocale().toDouble(number, &read);
    // A failed conversion returns 0, so a text that neither locale can read sets a target of 0 dB.
    if (!read)
        value = QLocale::c().toDouble(number);
    // Rounded to float here, so the cast to float in normalize changes nothing more.
    m_target = static_cast<float>(value);
    if (m_session) {
        if (Options::VarnikGraphOptions* options = m_session->getOptions())
            options->normalizeToDB = m_target;
    }
}

/*
 * Turns a duration typed by the user into silence written by the session. The constructor builds
 * the widgets and ends with OnInitDialog, which fills the edit from the stored option. OK leads to
 * OnOK, which reads the edit back through the same DurationClock that filled it, checks the
 * resulting file length, stores the duration and only then starts the insertion.
 */
#include "editdialogs/InsertSilenceDialog.h"

#include "progress/FileProgressEditScope.h"

#include "widgets/UserPrompter.h"
#include "engine/FileSession.h"
#include "settings/VarnikGraphOptions.h"

#include <QDateTimeEdit>
#include <QDialogButtonBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

#include <cmath>
#include <cstdint>
#include <limits>

InsertSilenceDialog::InsertSilenceDialog(FileSession* session, QWidget* parent, UserPrompter* prompter)
    : QDialog(parent), m_session(session), m_prompter(prompter ? *prompter : UserPrompter::standard())
{
    setObjectName(QStringLiteral("InsertSilenceDialog"));
    setWindowTitle(tr("Insert Silence"));
    resize(176, 90);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* horizontalLayout = new QHBoxLayout();
    horizontalLayout->setObjectName(QStringLiteral("horizontalLayout"));
    auto* label = new QLabel(tr("Duration:"), this);
    label->setObjectName(QStringLiteral("label"));
    m_durationCtrl = new QDateTimeEdit(this);
    m_durationCtrl->setObjectName(QStringLiteral("m_durationCtrl"));
    DurationClock::prepare(m_durationCtrl);
    horizontalLayout->addWidget(label);
    horizontalLayout->addWidget(m_durationCtrl);
    verticalLayout->addLayout(horizontalLayout);
    m_buttonBox = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Cancel, Qt::Horizontal, this);
    m_buttonBox->setObjectName(QStringLiteral("buttonBox"));
    verticalLayout->addWidget(m_buttonBox);
    // OK checks the duration before the dialog closes.
    connect(m_buttonBox, &QDialogButtonBox::accepted, this, &InsertSilenceDialog::OnOK);
    connect(m_buttonBox, &QDialogButtonBox::rejected, this, &QDialog::reject);
    setWindowFlags(windowFlags() & ~Qt::WindowContextHelpButtonHint);
    // Comes last because it writes to m_durationCtrl. Called from a constructor, it runs this
    // class's version even when a derived class overrides it.
    OnInitDialog();
}

void InsertSilenceDialog::insertSilence(FileSession* session, QWidget* parent)
{
    if (!session)
        return;
    InsertSilenceDialog dialog(session, parent);
    dialog.exec();
}

void InsertSilenceDialog::OnInitDialog()
{
    // Without a session or its options the edit starts at 10 seconds.
    const Options::VarnikGraphOptions* options = m_session ? m_session->getOptions() : nullptr;
    const double seconds = options ? options->insertSilenceLength : 10.0;
    // A settings file may hold anything; the edit shows at most one day.
    const double bounded = std::isfinite(seconds) ? std::min(std::max(seconds, 0.0), 86399.999) : 0.0;
    // A stored 90000 arrives here as 86399.999, the last millisecond of the day; -5, NaN and
    // infinity arrive as 0.
    m_durationCtrl->setDateTime(m_zeroReference.truncated(bounded));
    m_durationCtrl->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
}

double InsertSilenceDialog::durationSeconds() const
{
    return m_zeroReference.secondsOf(m_durationCtrl->dateTime());
}

void InsertSilenceDialog::OnOK()
{
    const double seconds = durationSeconds();
    if (m_session) {
        const double secondsPerFrame = m_session->getSecondsPerFrame();
        if (secondsPerFrame > 0.0) {
            // Half a second at 1/44100 s per frame gives 22050 frames. The small addend lifts a
            // quotient just short of a half, so 2.499999999995 rounds to 3.
            const double frames = std::round(seconds / secondsPerFrame + 1e-11);
            // Added and compared as doubles, so the sum cannot overflow; a total of exactly
            // 2147483647 frames still passes.
            if (frames + m_session->getFrameCount() > static_cast<double>(std::numeric_limits<int32_t>::max())) {
                m_prompter.warn(this, tr("Insert Silence"),
                                tr("The file cannot grow by %1 seconds: it would become longer than a file "
                                   "can be. Choose a shorter duration.")
                                    .arg(seconds, 0, 'f', 3));
                return;
            }
        }
        // Stored after the check, so a refused duration does not become the next default, but
        // before the writing starts, so it is kept however that ends.
        if (Options::VarnikGraphOptions* options = m_session->getOptions())
            options->insertSilenceLength = seconds;
        // This window goes first; hours of silence take a while to write,
        // under the file progress window and its Cancel.
        hide();
        QWidget* mainWindow = parentWidget() ? parentWidget()->window() : nullptr;
        FileProgressEditScope progress(mainWindow, tr("Insert Silence"));
        m_session->insertSilence(seconds, progress.listener());
    }
    accept();
}

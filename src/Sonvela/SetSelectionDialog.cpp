/*
 * Shows the active session's selection as start, end and length, and turns edits of these into a
 * new selection at once. Data runs both ways: refresh() converts frames to times for the edits,
 * and the change handlers read the edits, settle the third value and pass start and end to
 * apply(), which converts back to frames and shows what the engine made of them. Two guards keep
 * this from circling: blocked signals while the edits are written, and an updating flag while the
 * engine is called.
 */
#include "SetSelectionDialog.h"

#include "QDateTimeEdit2.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerModel.h"
#include "input/CursorManager.h"

#include <QCloseEvent>
#include <QDialogButtonBox>
#include <QGridLayout>
#include <QLabel>
#include <QSettings>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace
{
const char* const setSelectionDialogSettingsGroup = "SetSelectionDialog";
const char* const geometryKey = "geometry";

FileSession* setSelectionDialogActiveSession()
{
    AppEngine* engine = AppEngine::instance();
    return engine ? engine->getActiveFileSession() : nullptr;
}

QDateTimeEdit2* makeTimeEdit(QWidget* parent, const char* name)
{
    auto* edit = new QDateTimeEdit2(parent);
    edit->setObjectName(QLatin1String(name));
    DurationClock::prepare(edit);
    edit->setTypedEntry(true);
    return edit;
}

// Signals of the edits stay blocked while the dialog writes them.
class BlockedSignals
{
public:
    // Remembers the earlier state, so an edit that was already blocked stays blocked afterwards.
    explicit BlockedSignals(QObject* object) : m_object(object), m_was(object->blockSignals(true)) {}
    ~BlockedSignals() { m_object->blockSignals(m_was); }

private:
    QObject* m_object;
    bool m_was;
};

// Keeps the updating flag up for one apply, also when the engine throws.
class UpdatingScope
{
public:
    explicit UpdatingScope(bool& flag) : m_flag(flag) { m_flag = true; }
    ~UpdatingScope() { m_flag = false; }

private:
    bool& m_flag;
};
} // namespace

SetSelectionDialog::SetSelectionDialog(QWidget* parent)
    : QDialog(parent)
{
    setObjectName(QStringLiteral("SetSelectionDialog"));
    setWindowTitle(tr("Set Selection"));
    resize(286, 133);
    auto* verticalLayout = new QVBoxLayout(this);
    verticalLayout->setObjectName(QStringLiteral("verticalLayout"));
    auto* gridLayout = new QGridLayout();
    gridLayout->setObjectName(QStringLiteral("gridLayout"));
    gridLayout->setVerticalSpacing(10);
    auto* label = new QLabel(tr("Start:"), this);
    label->setObjectName(QStringLiteral("label"));
    m_selStartCtrl = makeTimeEdit(this, "m_selStartCtrl");
    auto* label2 = new QLabel(tr("End:"), this);
    label2->setObjectName(QStringLiteral("label_2"));
    m_selEndCtrl = makeTimeEdit(this, "m_selEndCtrl");
    m_lengthLabel = new QLabel(tr("Length:"), this);
    m_lengthLabel->setObjectName(QStringLiteral("m_lengthLabel"));
    m_selLengthCtrl = makeTimeEdit(this, "m_selLengthCtrl");
    m_frequencyLabel = new QLabel(tr("Frequency:"), this);
    m_frequencyLabel->setObjectName(QStringLiteral("m_frequencyLabel"));
    m_frequency = new QLabel(tr("TextLabel"), this);
    m_frequency->setObjectName(QStringLiteral("m_frequency"));
    gridLayout->addWidget(label, 0, 0);
    gridLayout->addWidget(m_selStartCtrl, 0, 1);
    gridLayout->addWidget(label2, 1, 0);
    gridLayout->addWidget(m_selEndCtrl, 1, 1);
    gridLayout->addWidget(m_lengthLabel, 2, 0);
    gridLayout->addWidget(m_selLengthCtrl, 2, 1);
    gridLayout->addWidget(m_frequencyLabel, 3, 0);
    gridLayout->addWidget(m_frequency, 3, 1);
    verticalLayout->addLayout(gridLayout);
    // Typed values apply at once; OK also puts the cursor at the start and
    // closes, Close (and Escape) closes with the selection as it is.
    auto* buttons = new QDialogButtonBox(QDialogButtonBox::Ok | QDialogButtonBox::Close, this);
    buttons->setObjectName(QStringLiteral("buttonBox"));
    connect(buttons, &QDialogButtonBox::accepted, this, [this] {
        OnOK();
        // Stored before accept(), which closes the window and so leads to its deletion.
        storePlace();
        accept();
    });
    connect(buttons, &QDialogButtonBox::rejected, this, &SetSelectionDialog::reject);
    verticalLayout->addWidget(buttons);
    setTabOrder(m_selStartCtrl, m_selEndCtrl);
    setTabOrder(m_selEndCtrl, m_selLengthCtrl);
    // Needs the three edits to exist, and must come before the refresh() at the end.
    OnInitDialog();

    // Clears the window type bits before setting Tool, since the type is a value in a mask and not
    // a single flag. Changing the flags hides a widget, so it is done before the first show.
    setWindowFlags((windowFlags() & ~Qt::WindowContextHelpButtonHint & ~Qt::WindowType_Mask) | Qt::Tool);
    setAttribute(Qt::WA_DeleteOnClose);
    setCursor(Qt::ArrowCursor);

    QSettings settings;
    settings.beginGroup(QLatin1String(setSelectionDialogSettingsGroup));
    if (settings.contains(QLatin1String(geometryKey)))
        restoreGeometry(settings.value(QLatin1String(geometryKey)).toByteArray());
    settings.endGroup();

    // Of the restored geometry just the position counts: the size goes back to the smallest, and
    // the fixed-size constraint then lets the dialog follow its contents as the frequency row
    // comes and goes.
    resize(minimumSizeHint());
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    refresh();
}

SetSelectionDialog::~SetSelectionDialog() = default;

SetSelectionDialog* SetSelectionDialog::showFor(QPointer<SetSelectionDialog>& current, QWidget* mainWindow)
{
    // The dialog deletes itself on closing, which sets the QPointer to null; the next call then
    // builds a new one. An open dialog is merely activated.
    if (!current) {
        current = new SetSelectionDialog(mainWindow);
        current->show();
    }
    current->activateWindow();
    return current;
}

QDateTimeEdit* SetSelectionDialog::startEdit() const
{
    return m_selStartCtrl;
}

QDateTimeEdit* SetSelectionDialog::endEdit() const
{
    return m_selEndCtrl;
}

QDateTimeEdit* SetSelectionDialog::lengthEdit() const
{
    return m_selLengthCtrl;
}

void SetSelectionDialog::OnInitDialog()
{
    // A time out of range is moved to the nearest allowed one instead of going back to the
    // previous value.
    for (QDateTimeEdit* edit : {static_cast<QDateTimeEdit*>(m_selStartCtrl), static_cast<QDateTimeEdit*>(m_selEndCtrl),
                                static_cast<QDateTimeEdit*>(m_selLengthCtrl)})
        edit->setCorrectionMode(QAbstractSpinBox::CorrectToNearestValue);
    connect(m_selStartCtrl, &QDateTimeEdit::dateTimeChanged, this, &SetSelectionDialog::OnChangeSelStart);
    connect(m_selEndCtrl, &QDateTimeEdit::dateTimeChanged, this, &SetSelectionDialog::OnChangeSelEnd);
    connect(m_selLengthCtrl, &QDateTimeEdit::dateTimeChanged, this, &SetSelectionDialog::OnChangeSelLength);
}

void SetSelectionDialog::showTime(QDateTimeEdit* edit, double seconds)
{
    // Without the block, writing an edit would emit dateTimeChanged and start another apply() from
    // a half-updated set of edits.
    BlockedSignals blocked(edit);
    edit->setDateTime(m_zeroReference.rounded(seconds));
}

// Inverse of showTime(): both must use the same zero reference, or times would shift on each
// round.
double SetSelectionDialog::read(const QDateTimeEdit* edit) const
{
    return m_zeroReference.secondsOf(edit->dateTime());
}

void SetSelectionDialog::activeFileSessionChanged(FileSession*)
{
    refresh();
}

void SetSelectionDialog::selectionChanged(FileSession*)
{
    refresh();
}

void SetSelectionDialog::refresh()
{
    // A selection change reported while apply() calls the engine is ignored here; it would
    // overwrite the edit being typed. apply() updates the edits itself afterwards.
    if (m_updating)
        return;
    FileSession* session = setSelectionDialogActiveSession();
    if (!session) {
        showTime(m_selStartCtrl, 0.0);
        showTime(m_selEndCtrl, 0.0);
        showTime(m_selLengthCtrl, 0.0);
        return;
    }
    const double p = session->getTimeRulerModel()->getSecondsPerFrame();
    // A selection kept from a longer state of the file (before a cut or a
    // delete) never reads past its end.
    const int frames = std::max(0, session->getFrameCount());
    FrameRange selection = session->getSelection();
    // The start is clamped first, as it is the lower bound for the end. In a file of 100 frames,
    // 80 to 150 becomes 80 to 100, and 120 to 150 becomes the empty 100 to 100.
    selection.start = std::clamp(selection.start, 0, frames);
    selection.end = std::clamp(selection.end, selection.start, frames);
    const double endTime = selection.end * p;
    double startTime = selection.start * p;
    m_length = endTime - startTime;
    // Kept for OnCancel(). Since refresh() does nothing during an apply, the engine call made
    // there does not replace them.
    m_savedStart = selection.start;
    m_savedEnd = selection.end;
    // With an empty selection the start shows the cursor instead. The length was taken before
    // this, so it stays 0.
    if (!(startTime < endTime))
        startTime = std::clamp(session->getCursorFrame(), 0, frames) * p;
    showTime(m_selStartCtrl, startTime);
    showTime(m_selEndCtrl, endTime);
    showTime(m_selLengthCtrl, m_length);
    const QTime time = m_selStartCtrl->time();
    QDateTimeEdit::Section section = QDateTimeEdit::SecondSection;
    if (time.minute() != 0)
        section = time.hour() != 0 ? QDateTimeEdit::HourSection : QDateTimeEdit::MinuteSection;
    m_selStartCtrl->setCurrentSection(section);
    updateLengthLabel();
}

void SetSelectionDialog::updateLengthLabel()
{
    // A length of up to one second is also read as one period of a wave: 0.01 s shows 100.000 Hz.
    // The lower bound keeps the division from zero.
    if (m_length > 0.0 && m_length <= 1.0) {
        m_lengthLabel->setText(tr("Period:"));
        m_frequency->setText(tr("%1 Hz").arg(1.0 / m_length, 0, 'f', 3));
        m_frequencyLabel->show();
        m_frequency->show();
    } else {
        m_lengthLabel->setText(tr("Length:"));
        m_frequencyLabel->hide();
        m_frequency->hide();
    }
}

// Start and end lead and the length follows, unless the end falls before the start; then the old
// length is kept and the end moves. With start 5, end 3 and length 2 the end becomes 7.
void SetSelectionDialog::startOrEndChanged(QDateTimeEdit* typing)
{
    const double start = read(m_selStartCtrl);
    double end = read(m_selEndCtrl);
    const double length = read(m_selLengthCtrl);
    if (end >= start) {
        showTime(m_selLengthCtrl, end - start);
    } else {
        end = start + length;
        showTime(m_selEndCtrl, end);
    }
    apply(start, end, false, typing);
}

void SetSelectionDialog::OnChangeSelStart()
{
    startOrEndChanged(m_selStartCtrl);
}

void SetSelectionDialog::OnChangeSelEnd()
{
    startOrEndChanged(m_selEndCtrl);
}

// A new length leaves the start in place and moves the end.
void SetSelectionDialog::OnChangeSelLength()
{
    const double start = read(m_selStartCtrl);
    const double end = start + read(m_selLengthCtrl);
    showTime(m_selEndCtrl, end);
    apply(start, end, false, m_selLengthCtrl);
}

// Sets the selection from times in seconds. The parameter typing names the edit the user is in,
// whose text is left alone where possible; null lets all three show the result.
void SetSelectionDialog::apply(double start, double end, bool moveCursor, QDateTimeEdit* typing)
{
    FileSession* session = setSelectionDialogActiveSession();
    AppEngine* engine = AppEngine::instance();
    if (!session || !engine)
        return;
    const double p = session->getTimeRulerModel()->getSecondsPerFrame();
    // Written as a negation so that NaN is turned away too, before the divisions below.
    if (!(p > 0.0))
        return;
    // Rounds to the nearest frame: at 0.01 s per frame, 0.254 s is frame 25. The tiny addend tips
    // halves upwards, as lrint would by default take 2.5 to the even 2.
    const int startFrame = static_cast<int>(std::lrint(start / p + 1e-11));
    const int endFrame = static_cast<int>(std::lrint(end / p + 1e-11));
    // Holds the length as asked for; it is replaced below when the engine sets a selection that is
    // not empty.
    m_length = end - start;
    {
        // The block ends with the engine call, so the flag is down again before the edits are
        // written and before the cursor is moved.
        UpdatingScope updating(m_updating);
        engine->selectTimeRange(FrameRange{startFrame, endFrame}, 0, 0, true);
    }
    // The engine widens and clips; the other edits and the period show what
    // it set, the edit being typed keeps its text.
    const FrameRange set = session->getSelection();
    if (set.start < set.end) {
        m_length = (set.end - set.start) * p;
        // A time past the end of the file is no bound the selection can
        // have: the edit being typed shows the file's end then, too.
        const bool clippedAtEnd = endFrame > set.end && set.end >= session->getFrameCount();
        if (typing != m_selStartCtrl)
            showTime(m_selStartCtrl, set.start * p);
        if (typing != m_selEndCtrl || clippedAtEnd)
            showTime(m_selEndCtrl, set.end * p);
        if (typing != m_selLengthCtrl || clippedAtEnd)
            showTime(m_selLengthCtrl, m_length);
    }
    updateLengthLabel();
    if (moveCursor) {
        // Uses the start the engine set, which may differ from the one asked for; the latter
        // serves when the selection came out empty.
        engine->setCursorFrame(set.start < set.end ? set.start : startFrame, false, false);
        engine->selectionFinished();
    }
}

void SetSelectionDialog::OnOK()
{
    // Applies again even when nothing was edited, because this call also moves the cursor and
    // reports the selection as finished.
    apply(read(m_selStartCtrl), read(m_selEndCtrl), true, nullptr);
}

// Puts back the frames seen by the last refresh() that found a session.
void SetSelectionDialog::OnCancel()
{
    if (AppEngine* engine = AppEngine::instance())
        engine->selectTimeRange(FrameRange{m_savedStart, m_savedEnd}, 0, 0, true);
}

void SetSelectionDialog::storePlace()
{
    QSettings settings;
    settings.beginGroup(QLatin1String(setSelectionDialogSettingsGroup));
    settings.setValue(QLatin1String(geometryKey), saveGeometry());
    settings.endGroup();
}

void SetSelectionDialog::reject()
{
    // Escape and Close end the window without a close event: its place is
    // kept all the same.
    storePlace();
    QDialog::reject();
}

void SetSelectionDialog::closeEvent(QCloseEvent* event)
{
    // Taken while the window still has its place on the screen. The base handler may call
    // reject(), which then stores the place once more.
    storePlace();
    QDialog::closeEvent(event);
}

void SetSelectionDialog::enterEvent(QEvent* event)
{
    CursorManager::setCursor(0);
    QDialog::enterEvent(event);
}

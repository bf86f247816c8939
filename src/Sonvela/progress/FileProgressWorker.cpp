/*
 * Runs an open or a save and passes the listener calls made meanwhile on as signals, adding an
 * estimate of the time left. For an open, doWork returns when openFile does; for a save it starts
 * a FileSaveThread and returns at once. Reports are timed against m_stepStart and m_lastReport,
 * which restartStep resets together. A cancel is just a flag, which the operation learns of from
 * reportProgress or isCancelled.
 */
#include "progress/FileProgressWorker.h"

#include "progress/FileProgressDialog.h"

#include "engine/FileSaveThread.h"
#include "engine/FileSession.h"
#include "foundation/StringTable.h"

#include <QCoreApplication>
#include <QDir>
#include <QThread>

#include <cmath>

FileProgressWorker::FileProgressWorker(FileSession* session, const QString& fileName, int operation, QObject* parent)
    : QObject(parent), m_session(session), m_filePath(QDir::toNativeSeparators(fileName)), m_operation(operation)
{
    m_ownClock.start();
}

FileProgressWorker::~FileProgressWorker()
{
    // Its thread calls this listener: it stops (and is waited for) first.
    m_save.reset();
    if (m_finishOnDestroy && !m_completed) {
        m_completed = true;
        emit operationCompleted(false);
    }
}

void FileProgressWorker::setClock(Clock clock)
{
    m_clock = std::move(clock);
    // The old start time came from another clock, whose zero may differ.
    restartStep();
}

double FileProgressWorker::now() const
{
    return m_clock ? m_clock() : static_cast<double>(m_ownClock.nsecsElapsed()) * 1e-6;
}

void FileProgressWorker::restartStep()
{
    m_stepStart = now();
    // Counted from the start of the step, not in absolute clock time.
    m_lastReport = 0.0;
}

void FileProgressWorker::setAction(StringTable::StringID id)
{
    if (QThread::currentThread() != thread()) {
        // A save's writing thread: the string table is the GUI thread's,
        // so the text is looked up there, in order with the reports.
        restartStep();
        QMetaObject::invokeMethod(
            this,
            [this, id] { emit actionTextChanged(StringTable::currentString(id)); },
            Qt::QueuedConnection);
        return;
    }
    setActionText(StringTable::currentString(id), false);
}

void FileProgressWorker::setActionText(const QString& text, bool showNow)
{
    emit actionTextChanged(text);
    restartStep();
    if (showNow)
        emit progressChanged(0, -1);
}

bool FileProgressWorker::reportProgress(double percent)
{
    const double t = now() - m_stepStart;
    // Reports at 1000, 1100 and 1250 ms: the first and last pass, the middle one is dropped. A
    // dropped report still returns the cancel state, so cancelling is not delayed by the throttle.
    if (t < 1000.0 || t - m_lastReport < 250.0)
        return !m_canceled;
    m_lastReport = t;
    // Zero percent gives no rate to estimate from and would divide by zero.
    if (percent > 0.0) {
        // 25 percent after 5000 ms: 75 * (5000 / 25) / 1000 = 15 seconds left.
        const long remaining = std::lrint((100.0 - percent) * (t / percent) / 1000.0);
        const int shown = static_cast<int>(std::floor(percent + 0.5));
        emit progressChanged(shown, static_cast<int>(remaining));
    }
    return !m_canceled;
}

void FileProgressWorker::completed(bool success)
{
    if (m_completed)
        return;
    // Set before the signal, because FileProgressDialog::reject asks hasCompleted while handling
    // it.
    m_completed = true;
    emit operationCompleted(success);
}

void FileProgressWorker::doWork()
{
    // The window is up before the operation blocks the event loop.
    QCoreApplication::processEvents();
    restartStep();
    if (!m_session || (m_operation != FileProgressDialog::Open && m_operation != FileProgressDialog::Save))
        return;
    const std::string path = QDir::fromNativeSeparators(m_filePath).toUtf8().toStdString();
    if (m_operation == FileProgressDialog::Save) {
        // A second call must not replace the thread of a save already started.
        if (m_save)
            return;
        m_save = std::make_unique<FileSaveThread>(m_session, path, this);
        m_save->start([this](bool ok) {
            m_completed = true;
            emit operationCompleted(ok);
        });
        return;
    }
    const bool ok = m_session->openFile(path, this);
    // The operation's result is the answer, whatever its steps reported.
    m_completed = true;
    emit operationCompleted(ok);
}

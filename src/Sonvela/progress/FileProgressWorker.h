#pragma once
// Runs one file operation of a FileProgressDialog (Open, Save) or, for a long
// edit command, only receives its reports, and turns the reports into
// signals for the dialog.
//
// Reports are throttled per step: nothing during the first second of a step,
// then at most one every 250 ms; every new step (setAction, setActionText)
// starts that count again. A cancel stays set until the operation ends: a
// new step does not clear it. The step clock is injectable so that tests
// need not wait.
//
// Open runs on the GUI thread inside doWork. Save writes on a thread of its
// own (FileSaveThread) while the GUI thread's event loop goes on: the
// listener operations are then called on that thread, the signals reach the
// dialog queued, and a clock given to setClock is called there too. The
// object itself lives on the GUI thread; the session is not owned.
#include "devices/WaveViewLoadListener.h"

#include <QElapsedTimer>
#include <QObject>
#include <QString>

#include <atomic>
#include <functional>
#include <memory>

class FileSaveThread;
class FileSession;

class FileProgressWorker : public QObject, public WaveViewLoadListener
{
    Q_OBJECT

public:
    // Milliseconds on a monotonic clock.
    using Clock = std::function<double()>;

    // operation: a FileProgressDialog::Operation.
    FileProgressWorker(FileSession* session, const QString& fileName, int operation, QObject* parent);
    ~FileProgressWorker() override;

    // Set for edit commands: a worker destroyed before a final report ends
    // its dialog with a failure.
    void setFinishOnDestroy(bool on) { m_finishOnDestroy = on; }
    void setClock(Clock clock);
    bool hasCompleted() const { return m_completed; }
    QString filePath() const { return m_filePath; }

    // WaveViewLoadListener
    void setAction(StringTable::StringID id) override;
    // `showNow` (the busy form) reports at once, without a time estimate.
    void setActionText(const QString& text, bool showNow) override;
    bool reportProgress(double percent) override;
    bool isCancelled() override { return m_canceled.load(); }
    // The end of an edit command's work; only the first report counts.
    void completed(bool success) override;

public slots:
    // Runs Open or Save and reports its result; nothing for Edit.
    void doWork();
    void onCancel() { m_canceled.store(true); }

signals:
    // Percent done and seconds left (-1: not known).
    void progressChanged(int percent, int secondsLeft);
    void actionTextChanged(const QString& text);
    void operationCompleted(bool success);

private:
    double now() const;
    void restartStep();

    FileSession* m_session;
    QString m_filePath;
    int m_operation;
    Clock m_clock;
    QElapsedTimer m_ownClock;
    double m_stepStart = 0.0;
    double m_lastReport = 0.0;
    std::atomic<bool> m_canceled{false};
    bool m_finishOnDestroy = false;
    bool m_completed = false;
    std::unique_ptr<FileSaveThread> m_save;
};

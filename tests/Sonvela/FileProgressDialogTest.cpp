// The progress window of file operations: when it reports (a second into a
// step, then every 250 ms, restarting with every step), what it shows, that
// a cancel holds for the whole operation, the open of a real file to
// Accepted, a cancel to Rejected, and an edit window that always goes.
#include "DialogSessionFixture.h"

#include "progress/FileProgressDialog.h"
#include "progress/FileProgressEditScope.h"
#include "progress/FileProgressWorker.h"
#include "progress/SaveRunner.h"
#include "audio/EditFileWriter.h"
#include "audio/LameLibrary.h"
#include "support/ContinuousIntegration.h"
#include "support/SpinUntil.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QDir>
#include <QPushButton>
#include <QSemaphore>
#include <QThread>
#include <QTimer>

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <utility>
#include <vector>

namespace
{
struct Reports
{
    explicit Reports(FileProgressWorker& worker)
    {
        QObject::connect(&worker, &FileProgressWorker::progressChanged,
                         [this](int percent, int left) { seen.emplace_back(percent, left); });
    }
    std::vector<std::pair<int, int>> seen;
};

// Runs the event loop until the dialog has a result (an open runs inside
// it, a save's writing on a thread of its own); bounded.
int runToResult(QDialog& dialog)
{
    spinUntil([&dialog] { return !dialog.isVisible(); });
    return dialog.result();
}

// The first progress window among the top-level widgets, or null.
FileProgressDialog* openProgressWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<FileProgressDialog*>(widget))
            return dialog;
    return nullptr;
}

// Drives one save of the program's runner from its progress window. Each
// look at the window's clock is 300 ms later. At look `holdAt` the writing
// holds until the GUI thread has pressed Cancel, which it does once the
// window shows the save's progress: so the writing can only go on when the
// GUI thread handles events while it runs. A look on the GUI thread never
// holds (a save written there would wait for itself).
struct CancelMidSave
{
    explicit CancelMidSave(int holdAtLook) : holdAt(holdAtLook)
    {
        QObject::connect(&poll, &QTimer::timeout, [this] { onPoll(); });
        poll.start(0);
    }
    double look()
    {
        const int n = ++looks;
        if (QThread::currentThread() == guiThread) {
            lookedOnGuiThread = true;
        } else {
            lookedOffGuiThread = true;
            if (n == holdAt) {
                holding = true;
                released = pressed.tryAcquire(1, 10000);
            }
        }
        return 300.0 * n;
    }
    void onPoll()
    {
        FileProgressDialog* dialog = openProgressWindow();
        if (!dialog)
            return;
        if (!clockSet) {
            clockSet = true;
            dialog->worker()->setClock([this] { return look(); });
        }
        if (!holding || clicked || dialog->windowOpacity() < 0.5)
            return;
        clicked = true;
        barAtCancel = dialog->value();
        labelAtCancel = dialog->labelText();
        for (QPushButton* button : dialog->findChildren<QPushButton*>())
            button->click();
        visibleAfterCancel = dialog->isVisible();
        pressed.release();
    }

    const int holdAt;
    QThread* const guiThread = QThread::currentThread();
    QTimer poll;
    QSemaphore pressed;
    std::atomic<int> looks{0};
    std::atomic<bool> holding{false};
    std::atomic<bool> lookedOnGuiThread{false};
    std::atomic<bool> lookedOffGuiThread{false};
    bool released = false;
    bool clockSet = false;
    bool clicked = false;
    bool visibleAfterCancel = false;
    int barAtCancel = -1;
    QString labelAtCancel;
};

QByteArray bytesOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST(FileProgressWorker, ReportsASecondIntoEachStepThenEveryQuarterSecond)
{
    FileProgressWorker worker(nullptr, "x.wav", FileProgressDialog::Open, nullptr);
    double now = 0.0;
    worker.setClock([&now] { return now; });
    Reports reports(worker);

    worker.setActionText("Loading", false);
    struct Step
    {
        double at;
        double percent;
        std::pair<int, int> expected; // {-9, -9}: nothing
        const char* fault;
    };
    const Step steps[] = {
        {500, 10, {-9, -9}, "nothing in the first second"},
        {1000, 5, {5, 19}, "first report: 95 % left at 1 s per 5 %"},
        {1200, 6, {-9, -9}, "within 250 ms of the last report"},
        {20000, 25, {25, 60}, "60 s left"},
        {20300, 0, {-9, -9}, "0 % reports nothing"},
        {40000, 40.5, {41, 59}, "percent rounded half up, seconds rounded"},
    };
    for (const Step& s : steps) {
        reports.seen.clear();
        now = s.at;
        EXPECT_TRUE(worker.reportProgress(s.percent)) << s.fault;
        using Seen = std::vector<std::pair<int, int>>;
        const Seen expected = s.expected.first == -9 ? Seen{} : Seen{s.expected};
        EXPECT_EQ(expected, reports.seen) << s.fault;
    }

    // A new step restarts the count: one second after it, it reports again,
    // however late the last report of the step before was.
    now = 50000;
    worker.setActionText("Writing", false);
    reports.seen.clear();
    now = 50900;
    worker.reportProgress(50);
    EXPECT_TRUE(reports.seen.empty());
    now = 51000;
    worker.reportProgress(50);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{50, 1}}), reports.seen);

    // A step that asks to be shown reports at once, without an estimate.
    reports.seen.clear();
    worker.setActionText("Converting", true);
    EXPECT_EQ((std::vector<std::pair<int, int>>{{0, -1}}), reports.seen);
}

TEST(FileProgressWorker, ACancelHoldsForTheWholeOperation)
{
    FileProgressWorker worker(nullptr, "x.wav", FileProgressDialog::Open, nullptr);
    double now = 0.0;
    worker.setClock([&now] { return now; });
    worker.setActionText("Loading", false);
    EXPECT_TRUE(worker.reportProgress(10));
    worker.onCancel();
    EXPECT_FALSE(worker.reportProgress(10)) << "the next check stops the operation, throttled or not";
    worker.setActionText("Loading peak data", false);
    EXPECT_TRUE(worker.isCancelled()) << "a new step does not undo the cancel";
    now = 5000;
    EXPECT_FALSE(worker.reportProgress(20));
}

TEST(FileProgressDialog, TimeTextsAndTheLabel)
{
    struct Case
    {
        int seconds;
        const char* text;
    };
    for (const Case& c : {Case{40, "40 seconds"}, Case{59, "59 seconds"}, Case{60, "1:00 minutes"},
                          Case{125, "2:05 minutes"}, Case{3600, "60:00 minutes"}})
        EXPECT_EQ(QString(c.text), FileProgressDialog::timeText(c.seconds)) << c.seconds;

    FileProgressDialog dialog(nullptr, "/some/folder/My <take>.wav", FileProgressDialog::Edit, nullptr, true);
    EXPECT_EQ(" <b>/some/folder/My &lt;take&gt;.wav</b><br/>", dialog.labelText())
        << "an edit shows its title, escaped";
    dialog.setAttribute(Qt::WA_DeleteOnClose, false);

    FileProgressDialog open(nullptr, "/some/folder/take.wav", FileProgressDialog::Edit, nullptr, true);
    open.setAttribute(Qt::WA_DeleteOnClose, false);
    EXPECT_DOUBLE_EQ(0.0, open.windowOpacity()) << "transparent until the first report";
    open.setActionText("Writing");
    const int before = open.width();
    open.updateProgressStatus(25, 60);
    EXPECT_DOUBLE_EQ(1.0, open.windowOpacity());
    EXPECT_TRUE(open.labelText().endsWith("Writing (1:00 minutes left)")) << open.labelText().toStdString();
    EXPECT_EQ(25, open.value());
    open.setActionText(QString(200, 'x'));
    open.updateProgressStatus(30, -1);
    const int widened = open.width();
    EXPECT_GT(widened, before) << "a long status widens the window";
    open.setActionText("x");
    open.updateProgressStatus(40, 30);
    EXPECT_EQ(widened, open.width()) << "and a short one never narrows it";
}

TEST(FileProgressDialog, SaveWithoutCancelOffersNoWayOut)
{
    FileProgressDialog dialog(nullptr, "take.wav", FileProgressDialog::Save, nullptr, false);
    EXPECT_TRUE(dialog.findChildren<QPushButton*>().isEmpty());
    EXPECT_FALSE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
}

class FileProgressOpen : public dialog_test::SessionDialogTest
{
};

TEST_F(FileProgressOpen, OpeningARealFileEndsAccepted)
{
    openFile(3 * dialog_test::fileRate);
    const QString second = h->folder.filePath("second.wav");
    ASSERT_TRUE(dialog_test::writeMonoWav(second, dialog_test::fileRate, [](int i) { return i % 7 * 0.1f; }));
    FileProgressDialog dialog(session, second, FileProgressDialog::Open, nullptr, true);
    dialog.show();
    EXPECT_EQ(QDialog::Accepted, runToResult(dialog));
    EXPECT_FALSE(dialog.wasCanceled());
    EXPECT_EQ(dialog_test::fileRate, session->getFrameCount()) << "the session holds the new file";
    EXPECT_DOUBLE_EQ(0.0, dialog.windowOpacity()) << "a quick open never shows the window";

    FileProgressDialog missing(session, h->folder.filePath("none.wav"), FileProgressDialog::Open, nullptr, true);
    missing.show();
    EXPECT_EQ(QDialog::Rejected, runToResult(missing));
    EXPECT_FALSE(missing.wasCanceled()) << "a failure is no cancel";
}

TEST_F(FileProgressOpen, CancelEndsRejectedAndCanceled)
{
    openFile(dialog_test::fileRate);
    const QString big = h->folder.filePath("long.wav");
    ASSERT_TRUE(dialog_test::writeMonoWav(big, 60 * dialog_test::fileRate, [](int i) { return (i % 90) * 0.01f; }));
    FileProgressDialog dialog(session, big, FileProgressDialog::Open, nullptr, true);
    // Each look at the clock is 300 ms later; the user presses Cancel once
    // the window has shown itself.
    double now = 0.0;
    bool pressed = false;
    dialog.worker()->setClock([&] {
        now += 300.0;
        if (!pressed && dialog.windowOpacity() > 0.5) {
            pressed = true;
            for (QPushButton* button : dialog.findChildren<QPushButton*>())
                button->click();
        }
        return now;
    });
    dialog.show();
    EXPECT_EQ(QDialog::Rejected, runToResult(dialog));
    EXPECT_TRUE(pressed) << "the window showed during the open";
    EXPECT_TRUE(dialog.wasCanceled());
}

TEST_F(FileProgressOpen, SavingWritesTheFileAndAFailureIsNoCancel)
{
    openFile(dialog_test::fileRate);
    session->insertSilence(0.5);
    const QString copy = h->folder.filePath("copy.wav");
    FileProgressDialog dialog(session, copy, FileProgressDialog::Save, nullptr, false);
    dialog.show();
    EXPECT_EQ(QDialog::Accepted, runToResult(dialog));
    EXPECT_TRUE(QFileInfo::exists(copy));
    EXPECT_TRUE(session->isSaved());

    session->insertSilence(0.5);
    const QString nowhere = h->folder.filePath("no/such/folder/copy.wav");
    FileProgressDialog failing(session, nowhere, FileProgressDialog::Save, nullptr, true);
    failing.show();
    EXPECT_EQ(QDialog::Rejected, runToResult(failing));
    EXPECT_FALSE(failing.wasCanceled());
    EXPECT_FALSE(session->isSaved()) << "the changes are still unsaved";
}

TEST_F(FileProgressOpen, TheProgramsSaveWritesOffTheGuiThreadAndItsCancelLeavesTheFileAsItWas)
{
    // The look at which the writing holds: the setClock and doWork looks,
    // then a look for the WAV step and one per chunk; reports come a second
    // into a step, so the tenth look is the WAV step's fourth report, and an
    // encoded format's encoding step (after the WAV's chunks) has its own
    // by the same count.
    constexpr int holdLook = 10;
    struct Case
    {
        const char* suffix;
        bool encoded;
    };
    const Case cases[] = {{"wav", false}, {"flac", true}, {"ogg", true}, {"mp3", true}};
    openFile(dialog_test::fileRate);
    SaveRunner& runner = SaveRunner::progressWindow();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.suffix);
        if (std::string(c.suffix) == "mp3" && !LameLibrary::loadLameLibrary()) {
            if (runningInContinuousIntegration())
                ADD_FAILURE() << "CI=true but libmp3lame.so.0 is not installed";
            continue;
        }
        session->insertSilence(0.5);
        const QString target = h->folder.filePath(QStringLiteral("kept.%1").arg(c.suffix));
        ASSERT_EQ(runner.save(session, target, nullptr, false), SaveRunner::Saved);
        EXPECT_TRUE(session->isSaved());
        const QByteArray before = bytesOf(target);
        ASSERT_FALSE(before.isEmpty());

        // A long edit saved over it, cancelled mid-way.
        session->insertSilence(30.0);
        const int wavChunks = (session->getFrameCount() + EditFileWriter::chunkFrames - 1) / EditFileWriter::chunkFrames;
        CancelMidSave script((c.encoded ? wavChunks + 1 : 0) + holdLook);
        EXPECT_EQ(runner.save(session, target, nullptr, true), SaveRunner::Cancelled);
        EXPECT_TRUE(script.lookedOffGuiThread) << "the writing ran on a thread of its own";
        EXPECT_TRUE(script.clicked) << "the GUI thread showed the progress and took the Cancel meanwhile";
        EXPECT_TRUE(script.released);
        EXPECT_GT(script.barAtCancel, 0) << "the bar had moved";
        EXPECT_TRUE(script.labelAtCancel.contains("left")) << script.labelAtCancel.toStdString();
        EXPECT_TRUE(script.visibleAfterCancel) << "the window waits for the writing to stop";
        EXPECT_FALSE(session->isSaved()) << "the document is still unsaved";
        EXPECT_EQ(bytesOf(target), before) << "the file on disk is as it was";
        const QStringList left = QDir(h->folder.path()).entryList({QStringLiteral(".kept.%1.*").arg(c.suffix)},
                                                                  QDir::Files | QDir::Hidden);
        EXPECT_TRUE(left.isEmpty()) << "no partial file is left: " << left.join(' ').toStdString();
    }
}

TEST_F(FileProgressOpen, AGeneratedSoundReportsToTheEditWindow)
{
    openFile(dialog_test::fileRate);
    QPointer<FileProgressDialog> window;
    {
        FileProgressEditScope scope(nullptr, "Insert generated sound");
        window = scope.dialog();
        session->insertGeneratedSound(nullptr, scope.listener());
        ASSERT_TRUE(window);
        EXPECT_EQ(QDialog::Accepted, window->result()) << "the command's own final report";
    }
    EXPECT_GT(session->getFrameCount(), dialog_test::fileRate);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(window);
    session->undo();
    session->redo();
    EXPECT_GT(session->getFrameCount(), dialog_test::fileRate) << "a redo needs no window";
}

TEST(FileProgressEditScope, TheWindowGoesWithOrWithoutAFinalReport)
{
    QPointer<FileProgressDialog> reported;
    {
        FileProgressEditScope scope(nullptr, QString());
        reported = scope.dialog();
        ASSERT_TRUE(reported);
        EXPECT_TRUE(reported->labelText().contains("Edit file"));
        scope.listener()->setActionText("Insert generated sound", false);
        scope.listener()->completed(true);
        EXPECT_EQ(QDialog::Accepted, reported->result());
    }
    QPointer<FileProgressDialog> silent;
    {
        FileProgressEditScope scope(nullptr, "Insert generated sound");
        silent = scope.dialog();
        QApplication::processEvents();
        // The command ends without reporting its end.
    }
    ASSERT_TRUE(silent);
    EXPECT_EQ(QDialog::Rejected, silent->result()) << "the scope completes the dialog with a failure";
    EXPECT_FALSE(silent->isVisible());
    for (int turn = 0; turn < 5; ++turn)
        QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(silent) << "and the closed dialog deletes itself";
    EXPECT_FALSE(reported);
}

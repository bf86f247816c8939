// The progress window of file operations: when it reports (a second into a
// step, then every 250 ms, restarting with every step), what it shows, that
// a cancel holds for the whole operation, the open of a real file to
// Accepted, a cancel to Rejected, and an edit window that always goes.
#include "DialogSessionFixture.h"

#include "FileProgressDialog.h"
#include "FileProgressEditScope.h"
#include "FileProgressWorker.h"
#include "SaveRunner.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTimer>

#include <gtest/gtest.h>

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

// Runs the event loop until the dialog has a result (the operation runs
// inside it); bounded by turns, not by time.
int runToResult(QDialog& dialog)
{
    for (int turn = 0; turn < 50 && dialog.isVisible(); ++turn)
        QApplication::processEvents();
    return dialog.result();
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

TEST_F(FileProgressOpen, TheProgramsSaveRunnerSavesAndItsCancelLeavesTheFileAsItWas)
{
    openFile(dialog_test::fileRate);
    session->insertSilence(0.5);
    SaveRunner& runner = SaveRunner::progressWindow();
    const QString target = h->folder.filePath("kept.wav");
    EXPECT_EQ(runner.save(session, target, nullptr, false), SaveRunner::Saved);
    EXPECT_TRUE(session->isSaved());
    QFile saved(target);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray before = saved.readAll();
    saved.close();
    ASSERT_FALSE(before.isEmpty());

    // A long edit saved over it; the user presses Cancel once the window is
    // up (each look at the clock is 300 ms later).
    session->insertSilence(120.0);
    bool pressed = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            auto* dialog = qobject_cast<FileProgressDialog*>(widget);
            if (!dialog)
                continue;
            double now = 0.0;
            dialog->worker()->setClock([&pressed, dialog, now]() mutable {
                now += 300.0;
                if (!pressed && dialog->windowOpacity() > 0.5) {
                    pressed = true;
                    for (QPushButton* button : dialog->findChildren<QPushButton*>())
                        button->click();
                }
                return now;
            });
            poll.stop();
        }
    });
    poll.start(0);
    EXPECT_EQ(runner.save(session, target, nullptr, true), SaveRunner::Cancelled);
    EXPECT_TRUE(pressed) << "the window showed during the save";
    EXPECT_FALSE(session->isSaved());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_EQ(saved.readAll(), before) << "the file on disk is as it was";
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

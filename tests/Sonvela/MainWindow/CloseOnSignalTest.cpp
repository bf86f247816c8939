// SIGTERM and SIGINT close the main window as E&xit does, also while a modal
// dialog, a message box or a popup menu runs its own event loop: that loop
// ends first, and the window closes only once the code that opened it has
// gone on, so nothing it holds is taken away under it. The signal is raised
// in this process; an outer event loop stands for the application's.
#include "MainWindowFixture.h"
#include "MainWindow/CloseOnSignal.h"
#include "MainWindow/MainWindow.h"

#include "../DialogSessionFixture.h"
#include "../RecordingPrompter.h"

#include "analysiswindow/VuvidizeZidavEzez.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "settings/HotkeyTable.h"
#include "settings/ToolbarTable.h"
#include "widgets/UserPrompter.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDialog>
#include <QAbstractButton>
#include <QEventLoop>
#include <QMenu>
#include <QMessageBox>
#include <QPointer>
#include <QProgressDialog>
#include <QSettings>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <csignal>
#include <functional>

namespace
{
// Ends a loop that the close should have ended. A passing case never waits
// for it; it is long because a starved machine (a loaded CI runner) can take
// seconds to show a dialog and to deliver the signal's wake-up, and a shorter
// one then fires first and fails a close that works.
constexpr int watchdogMs = 60000;

// Notes each close of the window and whether it was accepted.
class ClosingWindow : public MainWindow
{
public:
    std::function<void(bool accepted)> onClose;

protected:
    void closeEvent(QCloseEvent* event) override
    {
        MainWindow::closeEvent(event);
        if (onClose)
            onClose(event->isAccepted());
    }
};

class CloseOnSignalTest : public MainWindowFixture
{
protected:
    CloseOnSignalTest()
    {
        // Not a first start: no welcome dialog when the window shows.
        QSettings().setValue("Settings/Install", 0);
        window = std::make_unique<ClosingWindow>();
        window->setPrompter(&prompter);
        window->initWindow();
        window->onClose = [this](bool accepted) {
            events.push_back(accepted ? "window closed" : "close refused");
            applicationLoop.quit();
        };
    }
    ~CloseOnSignalTest() override
    {
        window.reset();
    }

    // Runs `opener` from the event loop, then raises `signal` from inside
    // whatever loop the opener started; returns when the window was asked to
    // close or after limitMs. The signal handler is in place only meanwhile, as in
    // the program around its event loop.
    void raiseWhileOpen(const std::function<void()>& opener, int signal = SIGTERM, int limitMs = 2 * watchdogMs)
    {
        CloseOnSignal closeOnSignal(window.get());
        ASSERT_TRUE(closeOnSignal.isInstalled());
        QTimer::singleShot(0, window.get(), [&] {
            QTimer::singleShot(0, window.get(), [signal] { ::raise(signal); });
            opener();
        });
        QTimer::singleShot(limitMs, &applicationLoop, &QEventLoop::quit);
        applicationLoop.exec();
    }

    QString writeWav(const QString& name)
    {
        const QString path = files.filePath(name);
        EXPECT_TRUE(dialog_test::writeMonoWav(path, 4800, [](int i) { return (i % 40 < 20) ? 0.2f : -0.2f; }));
        return path;
    }

    QTemporaryDir files;
    RecordingPrompter prompter;
    std::unique_ptr<ClosingWindow> window;
    QEventLoop applicationLoop;
    QStringList events;
};

// What is open when the signal comes; each must end before the window
// closes. A watchdog ends each loop that the close failed to end, so such a
// close fails instead of hanging.
TEST_F(CloseOnSignalTest, OpenLoopsEndBeforeTheWindowCloses)
{
    const struct
    {
        const char* what;
        int signal;
        std::function<void()> open;
        const char* expected;
    } cases[] = {
        {"dialog", SIGTERM,
         [this] {
             QDialog dialog(window.get());
             QTimer::singleShot(watchdogMs, &dialog, &QDialog::accept);
             const int result = dialog.exec();
             events.push_back(result == QDialog::Rejected ? "dialog rejected" : "dialog timed out");
         },
         "dialog rejected, window closed"},
        {"the standard prompter's question", SIGINT,
         [this] {
             // A QMessageBox run by the static helper; it answers "no".
             QTimer::singleShot(watchdogMs, window.get(), [] {
                 if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget()))
                     box->button(QMessageBox::Yes)->click();
             });
             const bool yes = UserPrompter::standard().askYesNo(window.get(), "Question", "Go on?");
             events.push_back(yes ? "dialog timed out" : "dialog rejected");
         },
         "dialog rejected, window closed"},
        {"dialog over a dialog", SIGTERM,
         [this] {
             QDialog outer(window.get());
             QTimer::singleShot(0, &outer, [&] {
                 QDialog inner(&outer);
                 QTimer::singleShot(watchdogMs, &inner, &QDialog::accept);
                 events.push_back(inner.exec() == QDialog::Rejected ? "inner rejected" : "dialog timed out");
             });
             QTimer::singleShot(watchdogMs, &outer, &QDialog::accept);
             events.push_back(outer.exec() == QDialog::Rejected ? "dialog rejected" : "dialog timed out");
         },
         "inner rejected, dialog rejected, window closed"},
        {"progress window of running work", SIGTERM,
         [this] {
             // Not ended early: the work finishes and the window then closes.
             QProgressDialog progress(window.get());
             progress.setMinimumDuration(0);
             QTimer::singleShot(200, &progress, &QDialog::accept);
             const int result = progress.exec();
             events.push_back(result == QDialog::Accepted ? "work done" : "progress ended early");
         },
         "work done, window closed"},
        {"popup menu", SIGTERM,
         [this] {
             QMenu menu(window.get());
             menu.addAction("Entry");
             QTimer::singleShot(watchdogMs, &menu, &QMenu::close);
             // Ended by the close or by the watchdog: the order tells.
             menu.exec(QPoint(20, 20));
             events.push_back("menu closed");
         },
         "menu closed, window closed"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        events.clear();
        window->show();
        raiseWhileOpen(entry.open, entry.signal);
        EXPECT_EQ(events.join(", ").toStdString(), entry.expected);
        EXPECT_FALSE(window->isVisible());
        EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
    }
}

// The close is the one E&xit makes: a modified file asks its save question
// once the dialog has gone, a cancel keeps window and file, and the next
// signal asks again.
TEST_F(CloseOnSignalTest, SaveQuestionIsAskedAfterTheDialogEnds)
{
    ASSERT_TRUE(window->openFilePath(writeWav("take.wav")));
    VuvidizeZidavEzez* view = window->activeAnalysisWindow();
    ASSERT_NE(view, nullptr);
    view->setPrompter(&prompter);
    view->getSession()->markChanged();
    window->show();

    const auto openDialog = [this] {
        QDialog dialog(window.get());
        QTimer::singleShot(watchdogMs, &dialog, &QDialog::accept);
        const int result = dialog.exec();
        events.push_back(result == QDialog::Rejected ? "dialog rejected" : "dialog timed out");
        events.push_back(QStringLiteral("questions %1").arg(prompter.callsOf("askYesNoCancel").size()));
    };
    prompter.yesNoCancel = {UserPrompter::Cancel};
    raiseWhileOpen(openDialog);
    EXPECT_EQ(events.join(", ").toStdString(), "dialog rejected, questions 0, close refused");
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->activeAnalysisWindow(), view);
    EXPECT_FALSE(engine.isBusy());

    events.clear();
    prompter.yesNoCancel = {UserPrompter::No};
    raiseWhileOpen(openDialog);
    EXPECT_EQ(events.join(", ").toStdString(), "dialog rejected, questions 1, window closed");
    EXPECT_EQ(prompter.callsOf("askYesNoCancel").size(), 2u);
    EXPECT_EQ(engine.getFileSessionCount(), 0);
}

// A nested loop that no dialog or menu ends (a wait inside some command)
// holds the close until it ends, but only up to the unwind limit.
TEST_F(CloseOnSignalTest, NestedLoopsHoldTheCloseOnlyUpToTheLimit)
{
    const struct
    {
        int limitMs, loopEndsAfterMs;
        const char* expected;
    } cases[] = {
        {watchdogMs, 100, "loop ended, window closed"},
        {50, watchdogMs, "window closed, loop ended"},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.limitMs);
        events.clear();
        window->show();
        CloseOnSignal closeOnSignal(window.get());
        closeOnSignal.setUnwindLimit(entry.limitMs);
        QEventLoop nested;
        QTimer::singleShot(0, window.get(), [&] {
            QTimer::singleShot(0, window.get(), [] { ::raise(SIGTERM); });
            QTimer::singleShot(entry.loopEndsAfterMs, &nested, &QEventLoop::quit);
            nested.exec();
            events.push_back("loop ended");
        });
        window->onClose = [&](bool accepted) {
            events.push_back(accepted ? "window closed" : "close refused");
            nested.quit();
            applicationLoop.quit();
        };
        QTimer::singleShot(2 * watchdogMs, &applicationLoop, &QEventLoop::quit);
        applicationLoop.exec();
        EXPECT_EQ(events.join(", ").toStdString(), entry.expected);
    }
}
} // namespace

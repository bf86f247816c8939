// The real program in the language the user stored: the application object
// (CVarnikGraphApp) starts as the program's main starts it, over a private
// home whose platform settings hold the choice (group "application", key
// "language"), and its main window comes up on the X display. The menu bar
// then shows translated titles, and Qt's own texts (the key names of the
// shortcuts) follow as well.
//
// One application object per process: the program runs once per language,
// named by --language=de or --language=pl (ctest registers both).
#include "startup/CVarnikGraphApp.h"
#include "MainWindow/MainWindow.h"
#include "Sonvela/RecordingPrompter.h"

#include "commands/CommandIds.h"
#include "engine/AppEngine.h"

#include <QAction>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QWindow>

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <functional>
#include <string>

namespace
{

struct Language
{
    const char* code;
    int index;                   // the language manager's index
    const char* titles[6];       // the menu bar as the user sees it
    const char* newFileShortcut; // File > New's keys as the menu shows them
};

const Language languages[] = {
    {"de", 2, {"&Datei", "&Bearbeiten", "&Ansicht", "&Regler", "&Werkzeuge", "&Hilfe"}, "Strg+N"},
    {"pl", 3, {"&Plik", "&Edycja", "&Widok", "&Suwaki", "&Narzędzia", "Pomo&c"}, nullptr},
};

const Language* chosen = nullptr;
MainWindow* window = nullptr;

// Runs the event loop for at most limitMs until the condition holds.
bool waitFor(const std::function<bool()>& condition, int limitMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!condition()) {
        if (clock.elapsed() > limitMs)
            return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

} // namespace

TEST(ProgramLanguageTest, MenuBarShowsTheStoredLanguage)
{
    ASSERT_NE(chosen, nullptr);
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(waitFor([] { return window->windowHandle() && window->windowHandle()->isExposed(); }, 20000))
        << "the main window did not appear on the display";

    QStringList shown;
    for (QAction* entry : window->menuBar()->actions())
        if (entry->isVisible() && entry->menu())
            shown.append(entry->text());
    for (const char* title : chosen->titles)
        EXPECT_TRUE(shown.contains(QString::fromUtf8(title)))
            << title << " is not on the menu bar: " << shown.join(", ").toStdString();

    if (chosen->newFileShortcut) {
        QAction* newFile = window->actionForCommand(ID_FILE_NEW);
        ASSERT_NE(newFile, nullptr);
        EXPECT_EQ(newFile->shortcut().toString(QKeySequence::NativeText).toStdString(), chosen->newFileShortcut);
    }
}

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    for (int i = 1; i < argc; ++i)
        for (const Language& language : languages)
            if (std::strcmp(argv[i], (std::string("--language=") + language.code).c_str()) == 0)
                chosen = &language;
    if (!chosen) {
        fprintf(stderr, "usage: %s --language=de|pl\n", argv[0]);
        return 2;
    }

    // A new user's home, data and settings folders, never the real ones.
    QTemporaryDir scratch;
    if (!scratch.isValid())
        return 2;
    for (const char* folder : {"home", "data", "runtime", "config/Talvik Software"})
        QDir(scratch.path()).mkpath(folder);
    QFile::setPermissions(scratch.path() + "/runtime",
                          QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    qputenv("HOME", QFile::encodeName(scratch.path() + "/home"));
    qputenv("XDG_DATA_HOME", QFile::encodeName(scratch.path() + "/data"));
    qputenv("XDG_CONFIG_HOME", QFile::encodeName(scratch.path() + "/config"));
    qputenv("XDG_RUNTIME_DIR", QFile::encodeName(scratch.path() + "/runtime"));
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "xcb");
    {
        // The stored choice, and no first-start welcome over the window.
        QSettings seeded(scratch.path() + "/config/Talvik Software/Sonvela.conf", QSettings::IniFormat);
        seeded.setValue("Settings/Install", 0);
        seeded.setValue("application/language", chosen->index);
    }

    AppEngine engine(false);
    CVarnikGraphApp application(argc, argv);
    RecordingPrompter prompter;
    application.setPrompter(&prompter);
    const int init = application.InitInstance();
    if (init != 1 || !application.engineStarted()) {
        fprintf(stderr, "the application did not start (InitInstance gave %d)\n", init);
        application.releaseEngineLinks();
        engine.shutdown();
        return 1;
    }

    window = new MainWindow();
    application.setMainWindow(window);
    window->initWindow();
    window->show();
    const int result = RUN_ALL_TESTS();

    application.ExitInstance();
    application.setMainWindow(nullptr);
    delete window;
    window = nullptr;
    application.releaseEngineLinks();
    engine.shutdown();
    return result;
}

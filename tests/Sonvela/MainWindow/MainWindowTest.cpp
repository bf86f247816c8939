// The main window over a headless engine, offscreen: toolbars from tables,
// hot keys, the recent list, the names of new recordings, dropped files,
// the close sequence, status tips and fields, slider labels, the post-start-up
// order and the level meter's registration. Dialogs never run modally: the
// window's dialog runner shows them and waits; questions go to a recording
// prompter. Settings live in a temporary store per test.
#include "MainWindowFixture.h"
#include "support/RunShown.h"
#include "MainWindow/MainWindow.h"

#include "../RecordingPrompter.h"
#include "../DialogSessionFixture.h"

#include "FileProgressDialog.h"
#include "UndoRedoMenu.h"
#include "VuvidizeZidavEzez/VuvidizeZidavEzez.h"
#include "audio/FileManager.h"
#include "audio/SoundFile.h"
#include "foundation/Log.h"
#include "foundation/StringTableQt.h"
#include "commands/CommandIds.h"
#include "devices/RecorderBase.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/MainApp.h"
#include "engine/FileSession.h"
#include "engine/FileSessionManager.h"
#include "settings/HotkeyProfileLookup.h"
#include "settings/HotkeyTable.h"
#include "settings/SettingsSchema.h"
#include "settings/StatusbarHost.h"
#include "settings/StatusbarInfo.h"
#include "settings/StatusbarSource.h"
#include "settings/SettingsGlobals.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "settings/ToolbarTable.h"
#include "settings/VarnikGraphOptions.h"
#include "commands/CommandIdTable.h"
#include "xml/AdvXMLParser.h"
#include "xml/Parser.h"
#include "widgets/EngineWidgetLink.h"
#include "widgets/ScaleWidgetController.h"
#include "widgets/WidgetEngineLink.h"
#include "support/CapturedLog.h"
#include "support/InstalledCatalogue.h"

#include <QFile>
#include <QFileDialog>
#include <QApplication>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QShortcutEvent>
#include <QCloseEvent>
#include <QDate>
#include <QDialog>
#include <QElapsedTimer>
#include <QLockFile>
#include <QMimeData>
#include <QPointer>
#include <QSettings>
#include <QStatusTipEvent>
#include <QTemporaryDir>
#include <QToolBar>
#include <QTranslator>
#include <QWidgetAction>

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <utility>

namespace
{
// Records the state the record command finds when it runs.
class ProbeWindow : public MainWindow
{
public:
    void OnToolsStartanalyzer() override
    {
        if (!probeRecord) {
            MainWindow::OnToolsStartanalyzer();
            return;
        }
        AppEngine* engine = AppEngine::instance();
        recordCalls.push_back(engine->hasActiveFileSession() ? engine->getActiveFileSession()->getPathText()
                                                             : QStringLiteral("<none>"));
    }
    void OnZoominCurrent() override { zoomCalls.push_back("in, under the mouse"); }
    void OnToolsZoomin() override { zoomCalls.push_back("in"); }
    std::vector<QString> zoomCalls;
    QMenu* windowMenu() const { return m_windowMenu; }
    QMenu* fileMenu() const { return m_fileMenu; }
    QMenu* filtersMenu() const { return m_filtersMenu; }
    QMenu* markersMenu() const { return m_markersMenu; }
    std::vector<QString> recordCalls;
    // Off: the window's own record command runs.
    bool probeRecord = true;
    // What a drop on the window delivers (the toolkit hands real drops only
    // to the drag target).
    using MainWindow::dropEvent;
};

// The application's part in a take without a fitting document: the main
// window makes a new one.
class NewFileApp : public MainApp
{
public:
    explicit NewFileApp(MainWindow& window) : window(window) {}
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override { window.createNewFile(); }
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    MainWindow& window;
};

// Counts the takes the engine starts (the input stream never delivers).
class CountingRecorder : public RecorderBase
{
public:
    bool startRecording() override
    {
        ++starts;
        return false;
    }
    void setRecording(bool) override {}
    void setClient(RecorderClient*) override {}
    int starts = 0;
};

class StatusSource : public StatusbarSource
{
public:
    StatusbarInfo& getStatusbarInfo() override { return info; }
    void fillStatusbarInfo(StatusbarInfo& record) override
    {
        record.timeText = time;
        record.frequencyText = frequency;
        record.noteText = note;
        record.levelText = level;
    }
    StatusbarInfo info;
    QString time, frequency, note, level;
};

class OneProfile : public HotkeyProfileLookup
{
public:
    SettingsSchema* findProfile(const std::string& name) const override
    {
        return name == "Singing" ? &schema : nullptr;
    }
    mutable SettingsSchema schema;
};

class MainWindowTest : public MainWindowFixture
{
protected:
    MainWindowTest()
    {
        options().getWindowLayout().windowVisibility.setBits(1u << 10);
    }
    ~MainWindowTest() override
    {
        window.reset();
    }


    void makeWindow()
    {
        window = std::make_unique<ProbeWindow>();
        window->setPrompter(&prompter);
        window->setDialogRunner(runShown);
        window->initWindow();
    }

    QString writeWav(const QString& name, int frames = 4800)
    {
        const QString path = files.filePath(name);
        EXPECT_TRUE(dialog_test::writeMonoWav(path, frames, [](int i) { return (i % 40 < 20) ? 0.2f : -0.2f; }));
        return path;
    }

    // The bytes of a whole mono take of 48000 frames, and of the same take
    // as a recorder that died before closing it leaves it: the data chunk
    // states a size of 0 with the audio after it.
    struct TakeBytes
    {
        QByteArray whole;
        QByteArray zeroDataSize;
    };
    TakeBytes takeBytes()
    {
        QFile source(writeWav("whole.wav", 48000));
        EXPECT_TRUE(source.open(QIODevice::ReadOnly));
        TakeBytes take{source.readAll(), {}};
        take.zeroDataSize = take.whole;
        std::memset(take.zeroDataSize.data() + take.zeroDataSize.indexOf("data") + 4, 0, 4);
        return take;
    }

    static ToolbarElement separator(float width)
    {
        ToolbarElement element;
        element.isSeparator = true;
        element.width = width;
        return element;
    }

    QTemporaryDir files;
    RecordingPrompter prompter;
    std::unique_ptr<ProbeWindow> window;
};

TEST_F(MainWindowTest, ToolbarsFollowTheLiveTable)
{
    ToolbarTable::instance().rows = {
        {ToolbarElement(ID_FILE_OPEN), separator(2.5f), separator(0), ToolbarElement(ID_TOOLS_SELECTPROFILE)},
        {ToolbarElement(ID_TOOLS_SELECTPROFILE), ToolbarElement(ID_CHANNEL_DISPLAY), ToolbarElement(ID_MARKER_ADD),
         ToolbarElement(IDC_MASTERVOLUME)},
    };
    options().toolbarIconSize = 2;
    makeWindow();
    ASSERT_EQ(window->toolBars().size(), 2);
    EXPECT_EQ(window->toolBars()[0]->objectName(), "ToolBar0");
    EXPECT_EQ(window->toolBars()[1]->objectName(), "ToolBar1");
    // The second lies below the first.
    EXPECT_TRUE(window->toolBarBreak(window->toolBars()[1]));
    const int edge = toolbarIconSize();
    EXPECT_EQ(window->iconSize(), QSize(edge, edge));
    ASSERT_EQ(window->toolbarSpacers().size(), 1u);
    EXPECT_EQ(window->toolbarSpacers()[0]->maximumWidth(), int(2.5f * float(edge)));

    // Row 0: open, spacer widget, (separator removed), profile spacer and
    // combo. Row 1: the profile at the start removes nothing; the channel
    // display and marker tools add nothing; the master volume container.
    const QList<QAction*> first = window->toolBars()[0]->actions();
    ASSERT_EQ(first.size(), 4);
    EXPECT_EQ(first[0], window->actionForCommand(ID_FILE_OPEN));
    for (QAction* action : first)
        EXPECT_FALSE(action->isSeparator());
    EXPECT_EQ(window->toolBars()[1]->actions().size(), 3);
    ASSERT_NE(window->masterVolumeSlider(), nullptr);
    ASSERT_NE(window->profileComboBox(), nullptr);

    // A rebuild leaves one set of controls.
    window->createToolBars();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->toolBars().size(), 2);
    EXPECT_EQ(window->findChildren<QToolBar*>().size(), 2);
    EXPECT_EQ(window->findChildren<OutputVolumeSlider*>().size(), 1);
    EXPECT_EQ(window->toolbarSpacers().size(), 1u);

    // Full screen: the toolbars go and none come.
    options().getWindowLayout().fullScreen = true;
    window->createToolBars();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(window->toolBars().isEmpty());
    EXPECT_TRUE(window->findChildren<QToolBar*>().isEmpty());
    EXPECT_EQ(window->masterVolumeSlider(), nullptr);

    // An empty table builds none either.
    options().getWindowLayout().fullScreen = false;
    ToolbarTable::instance().rows.clear();
    window->createToolBars();
    EXPECT_TRUE(window->toolBars().isEmpty());
}

TEST_F(MainWindowTest, ScaleControlsShareOneController)
{
    ToolbarTable::instance().rows = {
        {ToolbarElement(IDC_NOTE_MIN), ToolbarElement(IDC_SCALE_MIN)},
        {ToolbarElement(IDC_SCALE_MAX), ToolbarElement(IDC_NOTE_MAX)},
    };
    makeWindow();
    ASSERT_NE(window->scaleController(), nullptr);
    // Made on the last toolbar; a rebuild replaces it by exactly one.
    EXPECT_EQ(window->scaleController()->parent(), window->toolBars().last());
    window->createToolBars();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(window->findChildren<ScaleWidgetController*>().size(), 1);
    EXPECT_NE(window->scaleMinContainer(), nullptr);
    EXPECT_NE(window->scaleMaxContainer(), nullptr);
}

TEST_F(MainWindowTest, IconEdgeScalesWithTheOption)
{
    const struct
    {
        int base, option, edge;
    } cases[] = {{17, 0, 9}, {17, 1, 13}, {17, 2, 17}, {17, 3, 26}, {17, 4, 34}, {17, 7, 17}, {17, -1, 17}};
    for (const auto& entry : cases)
        EXPECT_EQ(toolbarIconSizeFor(entry.base, entry.option), entry.edge) << entry.option;
}

TEST_F(MainWindowTest, HotkeysFollowTheTableAndRemovedKeysGo)
{
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::instance();
    const int openRow = 1;
    const int otherRow = 2;
    table.commandIds[openRow] = ID_FILE_OPEN;
    table.commandIds[otherRow] = ID_FILE_NEW;
    table.commandIds[11] = ID_EDIT_UNDO;
    table.setKey(openRow, 0, QKeySequence("Ctrl+O"));
    table.setKey(openRow, 1, QKeySequence("F3"));
    table.setKey(openRow, 3, QKeySequence("F4")); // after a gap: not used
    table.setKey(otherRow, 1, QKeySequence("F7"));  // first place empty
    table.setKey(11, 0, QKeySequence("Ctrl+Z"));
    makeWindow();
    QAction* open = window->actionForCommand(ID_FILE_OPEN);
    EXPECT_EQ(open->shortcuts(), (QList<QKeySequence>{QKeySequence("Ctrl+O"), QKeySequence("F3")}));
    EXPECT_TRUE(window->actionForCommand(ID_FILE_NEW)->shortcuts().isEmpty());
    EXPECT_EQ(window->swallowedKeySequence(), QKeySequence("Ctrl+Z"));

    // All keys of the row removed: the action must not keep its old ones.
    table.setKey(openRow, 0, QKeySequence());
    table.setKey(openRow, 1, QKeySequence());
    window->applyHotkeys();
    EXPECT_TRUE(open->shortcuts().isEmpty());
}

TEST_F(MainWindowTest, ProfileSlotsBindOnlyExistingProfiles)
{
    OneProfile profiles;
    const HotkeyProfileLookup* previous = HotkeyProfileLookup::setCurrent(&profiles);
    HotkeyTable::HotkeyTableInstance& table = HotkeyTable::instance();
    const int slot = HotkeyTable::HotkeyTableInstance::firstProfileSlotRow;
    table.assignProfileSlot("Singing");
    table.assignProfileSlot("Speaking");
    const int gone = table.profileSlotOf("Speaking");
    table.commandIds[slot] = ID_PROFILES_PROFILE00;
    table.commandIds[gone] = ID_PROFILES_PROFILE01;
    table.setKey(slot, 0, QKeySequence("Ctrl+1"));
    table.setKey(gone, 0, QKeySequence("Ctrl+2"));
    makeWindow();
    EXPECT_EQ(window->actionForCommand(ID_PROFILES_PROFILE00)->shortcuts(), QList<QKeySequence>{QKeySequence("Ctrl+1")});
    EXPECT_TRUE(window->actionForCommand(ID_PROFILES_PROFILE01)->shortcuts().isEmpty());
    ASSERT_NE(window->profileHotkeyMapper(), nullptr);
    EXPECT_EQ(window->profileHotkeyMapper()->mapping(slot), window->actionForCommand(ID_PROFILES_PROFILE00));
    EXPECT_EQ(window->profileHotkeyMapper()->mapping(gone), nullptr);

    // The profile of a bound slot deleted: its key goes at the next apply.
    table.slotProfiles[slot] = "Deleted";
    window->applyHotkeys();
    EXPECT_TRUE(window->actionForCommand(ID_PROFILES_PROFILE00)->shortcuts().isEmpty());
    HotkeyProfileLookup::setCurrent(previous);
}

TEST_F(MainWindowTest, RecentListShowsTenAndDropsVanishedFiles)
{
    QStringList twelve;
    for (int i = 0; i < 12; ++i)
        twelve << files.filePath(QStringLiteral("take%1.wav").arg(i));
    QSettings().setValue("recentFileList", twelve);
    makeWindow();
    for (int i = 0; i < 10; ++i) {
        EXPECT_TRUE(window->recentFileAction(i)->isVisible()) << i;
        EXPECT_EQ(window->recentFileAction(i)->text(), QStringLiteral("&%1 take%2.wav").arg(i + 1).arg(i));
    }
    QSettings().setValue("recentFileList", QStringList(twelve.mid(0, 3)));
    window->updateRecentFileActions();
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(window->recentFileAction(i)->isVisible(), i < 3) << i;

    // take1.wav does not exist: choosing it says so and takes it off the list.
    window->recentFileAction(1)->trigger();
    ASSERT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(prompter.calls[0].kind, "warn");
    EXPECT_EQ(prompter.calls[0].title, "Open Error");
    EXPECT_EQ(prompter.calls[0].text, "Could not open the file: " + twelve[1] + "\n\nIt does not exist.");
    EXPECT_EQ(QSettings().value("recentFileList").toStringList(), (QStringList{twelve[0], twelve[2]}));
    EXPECT_FALSE(window->recentFileAction(2)->isVisible());
}

TEST_F(MainWindowTest, NewRecordingsAreNumberedPerDay)
{
    makeWindow();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    EXPECT_EQ(window->makeNewRecordingName(), "sv" + today + "_01");
    EXPECT_EQ(window->makeNewRecordingName(), "sv" + today + "_02");
    QSettings().setValue("Settings/LastDate", QDate::currentDate().addDays(-1).toString("yyyy-MM-dd"));
    EXPECT_EQ(window->makeNewRecordingName(), "sv" + today + "_01");
    QSettings().setValue("Settings/FileNum", 99);
    EXPECT_EQ(window->makeNewRecordingName(), "sv" + today + "_100");
    EXPECT_EQ(QSettings().value("Settings/FileNum").toInt(), 100);
    EXPECT_EQ(QSettings().value("Settings/LastDate").toString(), today);
}

TEST_F(MainWindowTest, HeldRecordingNumberLockDoesNotBlock)
{
    makeWindow();
    const QString today = QDate::currentDate().toString("yyyy-MM-dd");
    const QString first = window->makeNewRecordingName();
    // Another instance holds the lock (and keeps it).
    QLockFile held(QFileInfo(QSettings().fileName()).absolutePath() + "/Sonvela-recording-number.lock");
    ASSERT_TRUE(held.tryLock(0));
    window->setRecordingNameLockTimeout(60);
    QElapsedTimer clock;
    clock.start();
    const QString second = window->makeNewRecordingName();
    EXPECT_LT(clock.elapsed(), 5000);
    // The number in memory goes on; the store is left to the lock holder.
    EXPECT_EQ(second, "sv" + today + "_" + QString::number(first.right(2).toInt() + 1).rightJustified(2, '0'));
    EXPECT_EQ(QSettings().value("Settings/FileNum").toInt(), first.right(2).toInt());
}

TEST_F(MainWindowTest, DroppedFilesOpenInNameOrderAndOneStays)
{
    makeWindow();
    const QString lower = writeWav("b.wav");
    const QString upper = writeWav("A.wav");
    QMimeData data;
    data.setUrls({QUrl::fromLocalFile(lower), QUrl::fromLocalFile(upper)});
    QDropEvent drop(QPointF(10, 10), Qt::CopyAction, &data, Qt::LeftButton, Qt::NoModifier);
    window->dropEvent(&drop);
    // A.wav first, then b.wav replaced it.
    EXPECT_EQ(QSettings().value("recentFileList").toStringList(),
              (QStringList{QDir::toNativeSeparators(lower), QDir::toNativeSeparators(upper)}));
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    EXPECT_EQ(engine.getActiveFileSession()->getPathText(), lower);
    EXPECT_EQ(window->windowTitle(), "b.wav - Sonvela");

    // The same file again: its session is activated, the list stays.
    EXPECT_TRUE(window->openFilePath(lower));
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    // A file that is not there opens nothing, silently.
    EXPECT_FALSE(window->openFilePath(files.filePath("missing.wav")));
    EXPECT_TRUE(prompter.calls.empty());
}

TEST_F(MainWindowTest, OpenCommandAsksThroughTheRunnerAndRemembersTheFolder)
{
    makeWindow();
    const QString path = writeWav("chosen.wav");
    QSettings().setValue("lastpath", files.path());
    // Cancelled: nothing opens and nothing is remembered.
    QStringList seenFolders;
    window->setDialogRunner([&](QDialog& dialog) {
        if (auto* chooser = qobject_cast<QFileDialog*>(&dialog))
            seenFolders << chooser->directory().absolutePath();
        return int(QDialog::Rejected); // the chooser cancelled
    });
    window->OnFileOpen();
    EXPECT_EQ(engine.getFileSessionCount(), 0);
    EXPECT_FALSE(QSettings().contains("lastfile"));
    // Chosen: the file opens, its folder and name are remembered.
    window->setDialogRunner([&](QDialog& dialog) {
        auto* chooser = qobject_cast<QFileDialog*>(&dialog);
        if (!chooser)
            return runShown(dialog); // the load's progress window
        seenFolders << chooser->directory().absolutePath();
        chooser->selectFile(path);
        return int(QDialog::Accepted);
    });
    window->OnFileOpen();
    EXPECT_EQ(seenFolders, (QStringList{QDir(files.path()).absolutePath(), QDir(files.path()).absolutePath()}));
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    EXPECT_EQ(QSettings().value("lastfile").toString(), path);
    EXPECT_EQ(QSettings().value("lastpath").toString(), QDir(files.path()).absolutePath());
}

TEST_F(MainWindowTest, FailedLoadWarnsAndRemovesTheHalfMadeView)
{
    makeWindow();
    const QString broken = files.filePath("broken.wav");
    QFile file(broken);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("RIFF this is no sound");
    file.close();
    EXPECT_FALSE(window->openFilePath(broken));
    ASSERT_FALSE(prompter.calls.empty());
    EXPECT_EQ(prompter.calls.back().title, "Open Error");
    // One message, with the reason the file model found.
    const QString text = prompter.calls.back().text;
    EXPECT_TRUE(text.startsWith("Could not open the file: " + broken)) << text.toStdString();
    EXPECT_GT(text.size(), QString("Could not open the file: " + broken).size() + 10)
        << "the message does not say why: " << text.toStdString();
    EXPECT_EQ(prompter.calls.size(), 1u);
    EXPECT_EQ(engine.getFileSessionCount(), 0);
    EXPECT_TRUE(QSettings().value("recentFileList").toStringList().isEmpty());
}

TEST_F(MainWindowTest, CloseWritesTheStateThenAsksNewestFirst)
{
    makeWindow();
    // Nothing open: accepted without questions.
    {
        QCloseEvent close;
        QApplication::sendEvent(window.get(), &close);
        EXPECT_TRUE(close.isAccepted());
        EXPECT_TRUE(prompter.calls.empty());
        QSettings settings;
        EXPECT_TRUE(settings.value("mainwindow/sessionFiles").toStringList().isEmpty());
        EXPECT_EQ(settings.value("mainwindow/activeSessionFile").toString(), QString());
        EXPECT_TRUE(settings.contains("mainwindow/geometry"));
    }
    // One file without changes: no question, the close goes through, and
    // the file is the one to reopen.
    const QString path = writeWav("take.wav");
    ASSERT_TRUE(window->openFilePath(path));
    QCloseEvent close;
    QApplication::sendEvent(window.get(), &close);
    EXPECT_TRUE(close.isAccepted());
    EXPECT_TRUE(prompter.calls.empty());
    EXPECT_EQ(engine.getFileSessionCount(), 0);
    EXPECT_EQ(QSettings().value("mainwindow/sessionFiles").toStringList(), QStringList{path});
}

TEST_F(MainWindowTest, CancelledSaveQuestionKeepsTheWindowAndTheFile)
{
    makeWindow();
    const QString path = writeWav("take.wav");
    ASSERT_TRUE(window->openFilePath(path));
    VuvidizeZidavEzez* view = window->activeAnalysisWindow();
    ASSERT_NE(view, nullptr);
    view->setPrompter(&prompter);
    view->getSession()->markChanged();
    prompter.yesNoCancel = {UserPrompter::Cancel};
    QCloseEvent close;
    QApplication::sendEvent(window.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    EXPECT_EQ(window->activeAnalysisWindow(), view);
    // Written before the question.
    EXPECT_EQ(QSettings().value("mainwindow/sessionFiles").toStringList(), QStringList{path});
    EXPECT_EQ(QSettings().value("mainwindow/activeSessionFile").toString(), path);
    // The engine takes work again.
    EXPECT_FALSE(engine.isBusy());

    // Answered No the next time: the file closes and the window with it.
    prompter.yesNoCancel = {UserPrompter::No};
    QCloseEvent again;
    QApplication::sendEvent(window.get(), &again);
    EXPECT_TRUE(again.isAccepted());
    EXPECT_EQ(engine.getFileSessionCount(), 0);
}

// Three modified documents (the engine holds several): the newest is asked
// first; a cancel at the second keeps it and the oldest, which is never
// asked, and the window stays.
TEST_F(MainWindowTest, CloseAsksNewestFirstAndStopsAtTheFirstCancel)
{
    makeWindow();
    std::vector<QPointer<VuvidizeZidavEzez>> views;
    for (const char* name : {"oldest", "middle", "newest"}) {
        auto* view = new VuvidizeZidavEzez(window->centralPaneWidget(), nullptr);
        view->setPrompter(&prompter);
        view->getSession()->setDisplayName(name);
        view->getSession()->markChanged();
        views.push_back(view);
    }
    ASSERT_EQ(engine.getFileSessionCount(), 3);
    prompter.yesNoCancel = {UserPrompter::No, UserPrompter::Cancel};
    QCloseEvent close;
    QApplication::sendEvent(window.get(), &close);
    EXPECT_FALSE(close.isAccepted());
    const std::vector<RecordingPrompter::Call> asked = prompter.callsOf("askYesNoCancel");
    ASSERT_EQ(asked.size(), 2u);
    EXPECT_TRUE(asked[0].text.contains("newest")) << asked[0].text.toStdString();
    EXPECT_TRUE(asked[1].text.contains("middle")) << asked[1].text.toStdString();
    EXPECT_TRUE(views[2].isNull());
    EXPECT_FALSE(views[1].isNull());
    EXPECT_FALSE(views[0].isNull());
    EXPECT_EQ(engine.getFileSessionCount(), 2);
    EXPECT_FALSE(engine.isBusy());
}

// "&Record" runs the active view's record command, which first asks the
// window to close a read-only file; the take then makes its own document.
TEST_F(MainWindowTest, RecordOverAnOpenedFileClosesItAfterItsQuestion)
{
    makeWindow();
    window->probeRecord = false;
    const QString path = writeWav("take.wav");
    ASSERT_TRUE(window->openFilePath(path));
    QPointer<VuvidizeZidavEzez> view = window->activeAnalysisWindow();
    ASSERT_FALSE(view.isNull());
    FileSession* file = view->getSession();
    ASSERT_TRUE(file->getFileManager()->isReadOnly());
    view->setPrompter(&prompter);
    file->markChanged();
    const int frames = file->getFrameCount();
    NewFileApp application(*window);
    engine.setMainApp(&application);
    auto* recorder = new CountingRecorder;
    engine.getImplementation()->installAudioDevices(nullptr, recorder);

    // Kept open: no take, the file and its window stay as they were.
    prompter.yesNoCancel = {UserPrompter::Cancel};
    window->OnToolsStartanalyzer();
    EXPECT_EQ(prompter.callsOf("askYesNoCancel").size(), 1u);
    ASSERT_FALSE(view.isNull());
    EXPECT_EQ(window->activeAnalysisWindow(), view.data());
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    EXPECT_EQ(file->getFrameCount(), frames);
    EXPECT_FALSE(file->isSaved());
    EXPECT_EQ(recorder->starts, 0) << "a kept file is never recorded into";

    // Closed without saving: window and file go, and the take has a new
    // document of its own.
    prompter.yesNoCancel = {UserPrompter::No};
    window->OnToolsStartanalyzer();
    EXPECT_EQ(prompter.callsOf("askYesNoCancel").size(), 2u);
    EXPECT_TRUE(view.isNull());
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    VuvidizeZidavEzez* take = window->activeAnalysisWindow();
    ASSERT_NE(take, nullptr);
    EXPECT_TRUE(take->getSession()->getPathText().isEmpty());
    EXPECT_EQ(recorder->starts, 1);
    QApplication::processEvents();
    engine.setMainApp(nullptr);
}

// With no document "&Record" makes one as "&New" does and runs its view's
// record command.
TEST_F(MainWindowTest, RecordWithoutADocumentMakesOne)
{
    makeWindow();
    window->probeRecord = false;
    ASSERT_EQ(engine.getFileSessionCount(), 0);
    window->OnToolsStartanalyzer();
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    ASSERT_NE(window->activeAnalysisWindow(), nullptr);
    EXPECT_TRUE(prompter.calls.empty());
}

TEST_F(MainWindowTest, StatusTipsAndFields)
{
    makeWindow();
    ASSERT_NE(window->statusBarWidget(), nullptr);
    QStatusTipEvent tip("Open an existing document\nOpen");
    QApplication::sendEvent(window.get(), &tip);
    EXPECT_EQ(window->statusBarWidget()->currentMessage(), "Open an existing document");

    // The fields need an active file.
    ASSERT_TRUE(window->openFilePath(writeWav("take.wav")));
    StatusSource source;
    source.time = "1.250 s";
    source.frequency = "440.0 Hz";
    source.note = "A4 +3";
    source.level = "-12.0 dB";
    StatusbarHost::instance()->updateStatus(&source);
    EXPECT_EQ(window->statusCaptionLabel(0)->text(), "Time:");
    EXPECT_EQ(window->statusValueLabel(1)->text(), "440.0 Hz");
    EXPECT_EQ(window->statusValueLabel(2)->text(), "A4 +3");
    const int noteWidth = window->statusValueLabel(2)->minimumWidth();
    EXPECT_GT(noteWidth, 0);
    source.note = "C";
    source.level.clear();
    StatusbarHost::instance()->updateStatus(&source);
    EXPECT_EQ(window->statusValueLabel(2)->minimumWidth(), noteWidth);
    EXPECT_TRUE(window->statusCaptionLabel(3)->text().isEmpty());

    window->clearStatus(false);
    EXPECT_EQ(window->statusValueLabel(0)->text(), "1.250 s");
    EXPECT_TRUE(window->statusValueLabel(1)->text().isEmpty());
    window->clearStatus(true);
    EXPECT_TRUE(window->statusValueLabel(0)->text().isEmpty());

    // With the bar switched off tips are dropped.
    options().getWindowLayout().windowVisibility.setBits(0);
    window->statusBarWidget()->clearMessage();
    QApplication::sendEvent(window.get(), &tip);
    EXPECT_TRUE(window->statusBarWidget()->currentMessage().isEmpty());
}

// Moves "%1" in front of the rest, as a translation may.
class ReorderingTranslator : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        if (qstrcmp(context, "MainWindow") != 0 || !text.contains("%1"))
            return QString();
        return QStringLiteral("[%1] ") + QString(text).remove("%1");
    }
};

TEST_F(MainWindowTest, SliderLabelsShowTheSliderValues)
{
    ToolbarTable::instance().rows = {
        {ToolbarElement(IDC_OUTPUTZOOM), ToolbarElement(IDC_DYNRANGETOP), ToolbarElement(IDC_MASTERVOLUME)}};
    makeWindow();
    ASSERT_NE(window->contrastSlider(), nullptr);
    window->contrastSlider()->setValue(70);
    window->brightnessSlider()->setValue(20);
    window->masterVolumeSlider()->setRange(0, 100);
    window->masterVolumeSlider()->setValue(64);
    window->updateSliderLabels();
    EXPECT_EQ(window->contrastSlider()->toolTip(), "Displayed Dynamic Range (Contrast): 70 dB");
    EXPECT_EQ(window->brightnessSlider()->toolTip(), "Dynamic Range Top (Brightness): -20 dB");
    EXPECT_EQ(window->masterVolumeSlider()->toolTip(), "Master Volume for all audio playback: 64%");

    // A translation that moves the value keeps it.
    ReorderingTranslator translator;
    QCoreApplication::installTranslator(&translator);
    window->updateSliderLabels();
    QCoreApplication::removeTranslator(&translator);
    EXPECT_EQ(window->contrastSlider()->toolTip(), "[70] Displayed Dynamic Range (Contrast):  dB");
    EXPECT_EQ(window->masterVolumeSlider()->toolTip(), "[64] Master Volume for all audio playback: %");
}

TEST_F(MainWindowTest, LevelMeterRegistersWithTheEngine)
{
    EngineWidgetLink link;
    WidgetEngineLink* previous = WidgetEngineLink::get();
    WidgetEngineLink::set(&link);
    ToolbarTable::instance().rows = {{ToolbarElement(IDC_INPUTVOLUME)}};
    EXPECT_FALSE(engine.hasInputLevelListeners());
    makeWindow();
    ASSERT_NE(window->inputLevelSlider(), nullptr);
    EXPECT_TRUE(engine.hasInputLevelListeners());
    window.reset();
    EXPECT_FALSE(engine.hasInputLevelListeners());
    WidgetEngineLink::set(previous);
}

TEST_F(MainWindowTest, PostStartupRunsOnceAndRecordsAfterTheDocuments)
{
    options().reopenLastSession = true;
    options().autoStartRecording = true;
    const QString path = writeWav("last.wav");
    QSettings().setValue("Settings/Install", 0);
    QSettings().setValue("mainwindow/sessionFiles", QStringList{files.filePath("gone.wav"), path});
    makeWindow();
    window->show();
    window->hide();
    window->show();
    EXPECT_FALSE(window->hasRunPostStartup());
    QApplication::processEvents();
    QApplication::processEvents();
    EXPECT_TRUE(window->hasRunPostStartup());
    // Recorded once, into the session that the reopened file left active.
    ASSERT_EQ(window->recordCalls.size(), 1u);
    EXPECT_EQ(window->recordCalls[0], path);
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    EXPECT_EQ(QSettings().value("mainwindow/sessionFiles").toStringList(), QStringList{path});
    EXPECT_EQ(QSettings().value("Settings/BuildNumber").toInt(), 5435);
    EXPECT_TRUE(window->actionsConnected());

    // Access granted later records through the same command, queued.
    window->onDeviceAccessChecked(true);
    EXPECT_EQ(window->recordCalls.size(), 1u);
    QApplication::processEvents();
    EXPECT_EQ(window->recordCalls.size(), 2u);
}

TEST_F(MainWindowTest, FirstStartShowsNoRecordingAndNothingReopens)
{
    options().reopenLastSession = false;
    options().autoStartRecording = true;
    makeWindow();
    window->setDialogRunner([](QDialog&) { return int(QDialog::Rejected); });
    window->postStartup();
    EXPECT_TRUE(window->recordCalls.empty());
    EXPECT_EQ(QSettings().value("Settings/Install").toInt(), 0);
    // One new empty recording document.
    EXPECT_EQ(engine.getFileSessionCount(), 1);
    EXPECT_TRUE(window->windowTitle().startsWith("sv"));
}

TEST_F(MainWindowTest, DestructionClearsTheProcessWidePointers)
{
    makeWindow();
    EXPECT_EQ(FileSessionManager::getMainWindowWidget(), window.get());
    EXPECT_EQ(StatusbarHost::instance(), static_cast<StatusbarHost*>(window.get()));
    window.reset();
    EXPECT_EQ(FileSessionManager::getMainWindowWidget(), nullptr);
    EXPECT_EQ(StatusbarHost::instance(), nullptr);
}
TEST_F(MainWindowTest, WindowStateRestoredUnlessSafeMode)
{
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize firstRunSize(int(std::lround(area.width() * 0.75)), int(std::lround(area.height() * 0.75)));
    QWidget other;
    other.setGeometry(area.left() + 50, area.top() + 60, 700, 520);
    const QByteArray storedGeometry = other.saveGeometry();
    const struct
    {
        const char* what;
        bool safeMode;
        QVariant storedSize;
        bool firstRunGeometry;
    } cases[] = {
        {"first start: no size stored", false, QVariant(), true},
        {"a stored size of (0, 500)", false, QSize(0, 500), true},
        {"a stored size", false, QSize(700, 520), false},
    };
    for (const auto& entry : cases) {
        SCOPED_TRACE(entry.what);
        QSettings settings;
        settings.remove("mainwindow");
        settings.setValue("mainwindow/maximized", false);
        settings.setValue("mainwindow/geometry", storedGeometry);
        if (entry.storedSize.isValid())
            settings.setValue("mainwindow/size", entry.storedSize);
        settings.sync();
        makeWindow();
        if (entry.firstRunGeometry) {
            EXPECT_EQ(window->pos(), area.topLeft());
            EXPECT_EQ(window->size(), firstRunSize);
        } else {
            EXPECT_EQ(window->size(), QSize(700, 520));
        }
        EXPECT_FALSE(window->isVisible());
        window.reset();
    }

    // A first start with nothing stored at all, then safe mode, which reads
    // nothing of the group: the same window (it once kept the toolkit's
    // size of a new window, the height of its menus and bars).
    QSettings().remove("mainwindow");
    makeWindow();
    const bool firstMaximized = window->isMaximized();
    const QRect firstNormal = window->normalGeometry();
    window.reset();
    QSettings().setValue("mainwindow/maximized", false);
    QSettings().setValue("mainwindow/size", QSize(700, 520));
    options().setSafeMode(true);
    makeWindow();
    options().setSafeMode(false);
    EXPECT_EQ(window->isMaximized(), firstMaximized);
    EXPECT_EQ(window->normalGeometry().size(), firstNormal.size());
    EXPECT_EQ(window->normalGeometry().size(), firstRunSize);
    EXPECT_NE(window->normalGeometry().size(), QSize(700, 520)) << "the stored size read in safe mode";
}

TEST_F(MainWindowTest, MaximizedWindowLeavesTheStoredPositionAndSize)
{
    makeWindow();
    QSettings().setValue("mainwindow/pos", QPoint(11, 12));
    QSettings().setValue("mainwindow/size", QSize(300, 200));
    window->setWindowState(Qt::WindowMaximized);
    window->saveWindowState();
    QSettings settings;
    EXPECT_TRUE(settings.value("mainwindow/maximized").toBool());
    EXPECT_EQ(settings.value("mainwindow/pos").toPoint(), QPoint(11, 12));
    EXPECT_EQ(settings.value("mainwindow/size").toSize(), QSize(300, 200));

    window->setWindowState(Qt::WindowNoState);
    window->resize(500, 400);
    window->saveWindowState();
    EXPECT_FALSE(settings.value("mainwindow/maximized").toBool());
    EXPECT_EQ(settings.value("mainwindow/size").toSize(), QSize(500, 400));
}

// The Zoom In key zooms what is under the mouse; the menu entry zooms the
// active view as before.
TEST_F(MainWindowTest, ZoomKeyGoesToTheViewUnderTheMouse)
{
    makeWindow();
    window->connectActions();
    QAction* zoomIn = window->actionForCommand(ID_TOOLS_ZOOMIN);
    QShortcutEvent key(QKeySequence("Ctrl++"), 0, false);
    EXPECT_TRUE(QApplication::sendEvent(zoomIn, &key));
    zoomIn->trigger();
    EXPECT_EQ(window->zoomCalls, (std::vector<QString>{"in, under the mouse", "in"}));
}

// The Window, Filters and Markers menus are off the menu bar; their
// window-wide commands still take their keys.
TEST_F(MainWindowTest, PrunedMenusKeepTheirWindowWideCommands)
{
    makeWindow();
    const QList<QAction*> bar = window->menuBar()->actions();
    for (QMenu* menu : {window->windowMenu(), window->filtersMenu(), window->markersMenu()}) {
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(bar.contains(menu->menuAction())) << menu->title().toStdString();
    }
    EXPECT_TRUE(window->actions().contains(window->actionForCommand(ID_MARKER_SEARCH)));
    EXPECT_TRUE(window->actions().contains(window->actionForCommand(ID_MARKERS_ZOOMTONEXTMARKER)));
}

TEST_F(MainWindowTest, SwallowedKeyReachesNoWidget)
{
    HotkeyTable::instance().commandIds[11] = ID_EDIT_UNDO;
    HotkeyTable::instance().setKey(11, 0, QKeySequence("A"));
    makeWindow();
    QLineEdit edit(window.get());
    for (const auto& [key, text] : {std::pair<int, const char*>{Qt::Key_A, "a"}, {Qt::Key_B, "b"}}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::fromLatin1(text));
        QApplication::sendEvent(&edit, &press);
    }
    EXPECT_EQ(edit.text(), "b");
}

TEST_F(MainWindowTest, ContextMenuTitleOnlyWhenSwitchedOn)
{
    makeWindow();
    for (const bool on : {false, true}) {
        options().showContextMenuTitles = on;
        QMenu menu;
        QPointer<QLabel> title;
        window->addContextMenuHeader(&menu, title);
        EXPECT_EQ(menu.actions().size(), on ? 1 : 0) << on;
        EXPECT_EQ(title.isNull(), !on);
        if (title) {
            EXPECT_TRUE(title->font().bold());
        }
    }
}
TEST_F(MainWindowTest, TheAmplitudeRulerMenuLacksNewAndDeleteRulerAfterEveryBuild)
{
    makeWindow();
    for (const bool titles : {false, true, false}) {
        // Switching the titles builds the context menus anew.
        options().showContextMenuTitles = titles;
        window->createPopupMenus();
        QMenu* menu = window->popupMenu(9);
        ASSERT_NE(menu, nullptr);
        EXPECT_FALSE(menu->actions().isEmpty()) << titles;
        for (int command : {ID_AMPLITUDESCALE_NEWRULER, ID_AMPLITUDESCALE_DELETERULER})
            EXPECT_FALSE(menu->actions().contains(window->actionForCommand(command))) << titles << " " << command;
    }
}

// A long edit shows its progress over the active file only; the window is
// the progress window's parent and the window goes when closed.
TEST_F(MainWindowTest, EditProgressNeedsAnActiveFile)
{
    makeWindow();
    EXPECT_EQ(window->createEditProgress("Cut"), nullptr);
    ASSERT_TRUE(window->openFilePath(writeWav("take.wav")));
    ASSERT_NE(window->createEditProgress(QString()), nullptr);
    const QList<FileProgressDialog*> dialogs = window->findChildren<FileProgressDialog*>();
    ASSERT_EQ(dialogs.size(), 1);
    EXPECT_TRUE(dialogs[0]->labelText().contains("Edit file")) << dialogs[0]->labelText().toStdString();
    const QPointer<FileProgressDialog> dialog = dialogs[0];
    dialog->close();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(dialog.isNull());
}
} // namespace

namespace
{
// The toolbar schemes of a settings file, read as the start-up reads them
// (defaults first, then the user's file on top).
std::unique_ptr<AdvXMLParser::Document> parseFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return nullptr;
    const QByteArray text = file.readAll();
    AdvXMLParser::Parser parser;
    return std::unique_ptr<AdvXMLParser::Document>(parser.parse(text.constData(), text.size()));
}

const AdvXMLParser::Element* toolbarTableOf(const AdvXMLParser::Document& document)
{
    for (const AdvXMLParser::XMLNode* node : document.getRoot()->children)
        if (node->isType(AdvXMLParser::ELEMENT_NODE) && node->getName() == "ToolbarSchemaTable")
            return static_cast<const AdvXMLParser::Element*>(node);
    return nullptr;
}
} // namespace

TEST_F(MainWindowTest, TheShippedStandardToolbarsHoldWhatAVoiceLessonNeedsAndFitALaptop)
{
    const auto defaults = parseFile(QStringLiteral(SONVELA_SHIPPED_DEFAULT_SETTINGS));
    ASSERT_TRUE(defaults) << SONVELA_SHIPPED_DEFAULT_SETTINGS;
    const AdvXMLParser::Element* table = toolbarTableOf(*defaults);
    ASSERT_NE(table, nullptr);
    ToolbarSchemaManager schemes;
    schemes.readFromXML(*table);
    ASSERT_NE(schemes.current, nullptr);
    EXPECT_EQ(schemes.currentName, "Standard");
    ToolbarTable::copyToLiveTable(schemes.current->table);
    makeWindow();

    // Every special control of the toolbars.
    EXPECT_NE(window->profileComboBox(), nullptr);
    EXPECT_NE(window->inputLevelSlider(), nullptr);
    EXPECT_NE(window->masterVolumeSlider(), nullptr);
    EXPECT_NE(window->brightnessSlider(), nullptr);
    EXPECT_NE(window->contrastSlider(), nullptr);
    EXPECT_NE(window->numSlidersSpinBox(), nullptr);
    EXPECT_NE(window->noteMinComboBox(), nullptr);
    EXPECT_NE(window->noteMaxComboBox(), nullptr);
    EXPECT_NE(window->scaleMinContainer(), nullptr);
    EXPECT_NE(window->scaleMaxContainer(), nullptr);
    EXPECT_NE(window->undoToolAction(), nullptr);
    EXPECT_NE(window->redoToolAction(), nullptr);

    // The transport, the markers and the scale kind as buttons.
    QList<QAction*> onToolbars;
    for (QToolBar* toolBar : window->toolBars())
        onToolbars += toolBar->actions();
    for (int id : {ID_FILE_OPEN, ID_FILE_SAVE, ID_TOOLS_REWIND_TO_START, ID_TOOLS_PLAY, ID_TOOLS_STOPANALYZER,
                   ID_TOOLS_STARTANALYZER, ID_TOOLS_FORWARD_TO_END, ID_TOOLS_LOOPSELECTION, ID_MARKER_ADDANDEDIT,
                   ID_MARKER_DELETE, ID_TOOLBAR_SCALELINEAR, ID_TOOLBAR_SCALELOG})
    {
        QAction* action = window->actionForCommand(id);
        ASSERT_NE(action, nullptr) << CommandIdTable::nameOf(id);
        EXPECT_TRUE(onToolbars.contains(action)) << CommandIdTable::nameOf(id) << " is on no toolbar";
    }
    // Every button shows a picture: one without an icon shows its text and
    // stretches its row.
    for (QAction* action : onToolbars) {
        if (action->isSeparator() || qobject_cast<QWidgetAction*>(action))
            continue;
        EXPECT_FALSE(action->icon().isNull()) << "the toolbar button \"" << action->text().toStdString()
                                              << "\" has no icon";
    }

    // Each row fits a window 1366 pixels wide.
    ASSERT_GE(window->toolBars().size(), 2);
    for (QToolBar* toolBar : window->toolBars())
        EXPECT_LE(toolBar->sizeHint().width(), 1366) << toolBar->objectName().toStdString();

    // A user's own scheme stored as current still lays the toolbars out.
    const std::string userText = "<Sonvela><ToolbarSchemaTable current=\"Mine\">"
                            "<ToolbarSchema name=\"Mine\" readOnly=\"false\" isDefault=\"false\"><Toolbars><Toolbar>"
                            "<Row0><Tool id=\"ID_TOOLS_PLAY\"/><Tool id=\"IDC_MASTERVOLUME\"/></Row0>"
                            "</Toolbar></Toolbars></ToolbarSchema></ToolbarSchemaTable></Sonvela>";
    AdvXMLParser::Parser userParser;
    const std::unique_ptr<AdvXMLParser::Document> user(
        userParser.parse(userText.c_str(), static_cast<int>(userText.size())));
    const bool wasLoadingUser = loadingUserSettings;
    const int wasVersion = currentFileVersion;
    loadingUserSettings = true;
    currentFileVersion = 2;
    schemes.readFromXML(*toolbarTableOf(*user));
    loadingUserSettings = wasLoadingUser;
    currentFileVersion = wasVersion;
    ASSERT_NE(schemes.current, nullptr);
    EXPECT_EQ(schemes.currentName, "Mine");
    ToolbarTable::copyToLiveTable(schemes.current->table);
    window->createToolBars();
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_EQ(window->toolBars().size(), 1);
    EXPECT_EQ(window->toolBars()[0]->actions().size(), 2);
    EXPECT_NE(window->masterVolumeSlider(), nullptr);
    EXPECT_EQ(window->profileComboBox(), nullptr);
}

TEST_F(MainWindowTest, SaveAllIsInTheFileMenuAndUndoGoesWithTheFile)
{
    ToolbarTable::instance().rows = {{ToolbarElement(ID_EDIT_UNDO), ToolbarElement(ID_EDIT_REDO)}};
    makeWindow();
    QAction* saveAll = window->actionForCommand(ID_FILE_SAVEALL);
    ASSERT_NE(saveAll, nullptr);
    ASSERT_NE(window->fileMenu(), nullptr);
    EXPECT_TRUE(window->fileMenu()->actions().contains(saveAll));

    const QString path = writeWav("take.wav", 48000);
    ASSERT_TRUE(window->openFilePath(path));
    VuvidizeZidavEzez* view = window->activeAnalysisWindow();
    ASSERT_NE(view, nullptr);
    view->setPrompter(&prompter);
    EXPECT_TRUE(saveAll->isVisible()) << "Save all is not offered with a file open";
    // One edit: Undo offers it.
    FileSession* session = view->getSession();
    session->setSelection(FrameRange{1000, 2000});
    session->deleteSelection();
    window->updateActions();
    ASSERT_NE(window->undoToolAction(), nullptr);
    EXPECT_TRUE(window->undoToolAction()->isEnabled());

    // Closed (its save question answered No): no file, no steps to offer.
    prompter.yesNoCancel = {UserPrompter::No};
    window->closeActiveFile();
    QApplication::processEvents();
    window->updateActions();
    EXPECT_EQ(engine.getFileSessionCount(), 0);
    EXPECT_FALSE(window->undoToolAction()->isEnabled()) << "Undo stays enabled after File > Close";
    EXPECT_FALSE(window->redoToolAction()->isEnabled());
    auto* steps = qobject_cast<UndoRedoMenu*>(window->undoToolAction()->menu());
    ASSERT_NE(steps, nullptr);
    EXPECT_EQ(steps->stepList()->count(), 0) << "the closed file's steps are still listed";
}

namespace
{
// A short 16-bit WAV of the given channel count.
bool editing_test_writeWav(const QString& path, int channels)
{
    SoundFile file;
    file.info.samplerate = 44100;
    file.info.channels = channels;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (!file.open(path.toStdString(), SFM_WRITE))
        return false;
    std::vector<float> samples(std::size_t(4410) * std::size_t(channels), 0.1f);
    const bool written = file.writef_float(samples.data(), 4410) == 4410;
    file.close();
    return written;
}
} // namespace

TEST_F(MainWindowTest, AFailedOpenNamesItsReasonOnceAndLeavesTheCurrentDocument)
{
    makeWindow();
    const QString take = writeWav("take.wav", 48000);
    ASSERT_TRUE(window->openFilePath(take));
    VuvidizeZidavEzez* current = window->activeAnalysisWindow();
    ASSERT_NE(current, nullptr);
    current->setPrompter(&prompter);
    current->getSession()->markChanged();
    prompter.yesNoCancel = {UserPrompter::No};
    // A WAV of five channels: refused with its reason, in one message.
    const QString wide = files.filePath("five channels.wav");
    ASSERT_TRUE(editing_test_writeWav(wide, 5));
    prompter.calls.clear();
    EXPECT_FALSE(window->openFilePath(wide));
    int warnings = 0;
    for (const auto& call : prompter.calls)
        if (call.title == "Open Error")
            ++warnings;
    EXPECT_EQ(warnings, 1);
    ASSERT_FALSE(prompter.calls.empty());
    EXPECT_TRUE(prompter.calls.back().text.contains("2 channels")) << prompter.calls.back().text.toStdString();
    // The take is still the document, changed as it was.
    ASSERT_EQ(engine.getFileSessionCount(), 1);
    EXPECT_EQ(window->activeAnalysisWindow(), current);
    EXPECT_EQ(engine.getActiveFileSession(), current->getSession());
    EXPECT_FALSE(current->getSession()->isSaved());
    EXPECT_EQ(current->getSession()->getFilePath(), take.toStdString());
}

TEST_F(MainWindowTest, ACutOffTakeOpensWithWhatItHoldsAndTheUserIsTold)
{
    makeWindow();
    const TakeBytes take = takeBytes();
    const QByteArray& bytes = take.whole;
    struct Case
    {
        const char* name;
        QByteArray bytes;
        int minFrames;
        int maxFrames;
        const char* notice;
    };
    const Case cases[] = {
        {"cut off.wav", bytes.left(bytes.size() / 2), 20000, 47999, "shorter than its header says"},
        {"not closed.wav", take.zeroDataSize, 48000, 48000, "longer than its header says"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.filePath(c.name);
        QFile target(path);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(c.bytes);
        target.close();
        prompter.calls.clear();
        ASSERT_TRUE(window->openFilePath(path));
        ASSERT_NE(window->activeAnalysisWindow(), nullptr);
        const int frames = window->activeAnalysisWindow()->getSession()->getFrameCount();
        EXPECT_GE(frames, c.minFrames);
        EXPECT_LE(frames, c.maxFrames);
        ASSERT_EQ(prompter.calls.size(), 1u) << "the user is told once that the file differs from its header";
        EXPECT_TRUE(prompter.calls.back().text.contains(c.notice)) << prompter.calls.back().text.toStdString();
        EXPECT_TRUE(prompter.calls.back().text.contains(path)) << prompter.calls.back().text.toStdString();
    }
}

TEST_F(MainWindowTest, InGermanTheReasonsOfOpeningAreGermanWhileTheLogKeepsThemEnglish)
{
    const InstalledCatalogue german(QStringLiteral("de"));
    ASSERT_TRUE(german.isInstalled());
    const CapturedLog log;
    makeWindow();

    const TakeBytes take = takeBytes();
    const QByteArray& bytes = take.whole;
    const QString wide = files.filePath(QStringLiteral("five channels.wav"));
    ASSERT_TRUE(editing_test_writeWav(wide, 5));
    QFile wideFile(wide);
    ASSERT_TRUE(wideFile.open(QIODevice::ReadOnly));
    const QByteArray fiveChannels = wideFile.readAll();
    struct Case
    {
        const char* name;
        QByteArray bytes;
        bool opens;
        const char* german;   // what the user reads
        const char* english;  // what the log says
    };
    const Case cases[] = {
        {"cut off.wav", bytes.left(bytes.size() / 2), true, "ist k\xC3\xBCrzer, als ihr Dateikopf angibt",
         "is shorter than its header says"},
        {"not closed.wav", take.zeroDataSize, true, "ist l\xC3\xA4nger, als ihr Dateikopf angibt",
         "is longer than its header says"},
        // Not read as sound, so it goes to the converter, which fails: the
        // plain cause is told.
        {"no sound.wav", QByteArray("RIFF this is no sound"), false, "das ist keine Audiodatei",
         "it is not a sound file"},
        {"five.wav", fiveChannels, false, "mit mehr als 2 Kan\xC3\xA4len", "with more than 2 channels"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString path = files.filePath(QString::fromLatin1(c.name));
        QFile target(path);
        ASSERT_TRUE(target.open(QIODevice::WriteOnly));
        target.write(c.bytes);
        target.close();
        prompter.calls.clear();
        EXPECT_EQ(window->openFilePath(path), c.opens);
        ASSERT_FALSE(prompter.calls.empty());
        const QString told = prompter.calls.back().text;
        EXPECT_TRUE(told.contains(QString::fromUtf8(c.german))) << told.toStdString();
        EXPECT_FALSE(told.contains(QString::fromUtf8(c.english))) << told.toStdString();
    }

    const QString logged = log.text();
    for (const Case& c : cases) {
        EXPECT_TRUE(logged.contains(QString::fromUtf8(c.english))) << c.name << " is not in the log in English";
        EXPECT_FALSE(logged.contains(QString::fromUtf8(c.german))) << c.name << " is logged in German";
    }
}

// The status bar shows the readouts of the file in front: after another is
// opened, and for a new empty document, no time of the one before stays.
TEST_F(MainWindowTest, TheStatusBarForgetsTheReadoutsOfTheFileBefore)
{
    makeWindow();
    ASSERT_TRUE(window->openFilePath(writeWav("first.wav")));
    StatusSource source;
    source.time = "1.250 s";
    source.frequency = "440.0 Hz";
    StatusbarHost::instance()->updateStatus(&source);
    ASSERT_EQ(window->statusValueLabel(0)->text(), "1.250 s");

    ASSERT_TRUE(window->openFilePath(writeWav("second.wav")));
    QApplication::processEvents();
    EXPECT_NE(window->statusValueLabel(0)->text(), "1.250 s") << "the first file's time after opening another";
    EXPECT_NE(window->statusValueLabel(1)->text(), "440.0 Hz");

    StatusbarHost::instance()->updateStatus(&source);
    ASSERT_EQ(window->statusValueLabel(0)->text(), "1.250 s");
    window->OnFileNew();
    QApplication::processEvents();
    EXPECT_NE(window->statusValueLabel(0)->text(), "1.250 s") << "an empty new document shows an old time";
}

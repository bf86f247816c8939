/*
 * Drives the analysis window's save and close paths and checks what the user, the disk and the
 * main window get to see. The fixture puts recorders in place of the dialogs, the main window's
 * hooks and the writing. A test queues the user's answers in the prompter, calls saveFile or a
 * closing method, then reads what the recorders hold and whether the session counts as saved. The
 * first argument of saveFile forces the Save As dialog, the second asks about unsaved changes
 * first. The last two tests take the fake runner out and write real files.
 */
#include "WindowFixture.h"

#include "../RecordingPrompter.h"
#include "MainWindow/MainWindowHooks.h"
#include "engine/FileSessionManagerBase.h"
#include "progress/SaveRunner.h"
#include "Engine/foundation/FileSizeLimit.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QTemporaryDir>

#include <memory>

namespace window_test
{
namespace
{
// Answers a save with a preset result and writes nothing, so a test can have a failure or a cancel
// without arranging one on disk.
class FakeRunner : public SaveRunner
{
public:
    int save(FileSession*, const QString& path, QWidget*, bool cancellable) override
    {
        paths.push_back(path);
        cancellableFlags.push_back(cancellable);
        return outcome;
    }
    // Set this before the call to saveFile: save() returns it as it stands at that moment.
    int outcome = Saved;
    QStringList paths;
    std::vector<bool> cancellableFlags;
};

// Keeps what the window reports to the main window. The refresh count also serves as a clock in
// the closing test, where it has to stay 0 until the window is gone.
class RecordingHooks : public MainWindowHooks
{
public:
    void addRecentFile(const QString& path) override { recent << path; }
    void updateTitleAndActions() override { ++titleUpdates; }
    void refreshAfterViewChange() override { ++refreshes; }
    QStringList recent;
    int titleUpdates = 0;
    int refreshes = 0;
};

class SaveFileTest : public WindowTest
{
protected:
    // The base fixture has already built the window, engine and session when this body runs. The
    // session is given a fixed name, which the proposed path and the question text are checked
    // against, and is marked changed so that closing has something to ask about.
    SaveFileTest()
    {
        SaveRunner::install(&runner);
        MainWindowHooks::setInstance(&hooks);
        window->setPrompter(&prompter);
        engine.getOptions().defaultRecordingFolder = folder.path().toStdString();
        session->setDisplayName("Take 1");
        session->markChanged();
    }
    // Both slots hold pointers to members of this fixture, so they are emptied before those
    // members are destroyed.
    ~SaveFileTest() override
    {
        SaveRunner::install(nullptr);
        MainWindowHooks::setInstance(nullptr);
    }

    // GoogleTest builds a new fixture for each test, so each starts with an empty folder, which is
    // removed with its contents at the end.
    QTemporaryDir folder;
    FakeRunner runner;
    RecordingHooks hooks;
    RecordingPrompter prompter;
};

// saveFile(false, false) is a plain Save. With no file behind the recording it has to open the
// dialog, which proposes the recording folder plus the display name.
TEST_F(SaveFileTest, NeverSavedRecordingGoesThroughSaveAsFromTheRecordingFolder)
{
    const QString chosen = folder.filePath("take.flac");
    prompter.files.push_back(chosen);
    EXPECT_TRUE(window->saveFile(false, false));
    ASSERT_EQ(prompter.callsOf("saveAs").size(), 1u);
    EXPECT_EQ(prompter.callsOf("saveAs")[0].text, folder.path() + "/Take 1");
    ASSERT_EQ(prompter.saveRequests.size(), 1u);
    EXPECT_EQ(prompter.saveRequests[0].filters,
              (QStringList{"Wav - uncompressed (*.wav)", "MP3 - lossy compression (*.mp3)",
                           "Flac - lossless compression (*.flac)", "Ogg - lossy compression (*.ogg *.oga)"}));
    EXPECT_EQ(prompter.saveRequests[0].selectedFilter, "Wav - uncompressed (*.wav)");
    // The runner gets the path with native separators, while the recent list below gets it as the
    // dialog returned it. On Windows the two strings differ.
    EXPECT_EQ(runner.paths, QStringList{QDir::toNativeSeparators(chosen)});
    EXPECT_EQ(runner.cancellableFlags, std::vector<bool>{true});
    EXPECT_TRUE(session->isSaved());
    EXPECT_EQ(hooks.recent, QStringList{chosen});
}

// The display name carries the suffix here. "a.OGA" selects filter 3, whose patterns include
// *.oga, and "a.aiff" matches no filter and falls back to the first, WAV.
TEST_F(SaveFileTest, FilterFollowsTheSuffixInAnyCase)
{
    const struct
    {
        const char* name;
        int filter;
    } cases[] = {{"a.OGA", 3}, {"a.mp3", 1}, {"a.Flac", 2}, {"a.ogg", 3}, {"a.aiff", 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        // Emptied in each round, so that the single request checked below belongs to this name.
        prompter.saveRequests.clear();
        session->setDisplayName(c.name);
        // No file is queued, so the dialog counts as cancelled: saveFile returns false, yet the
        // request with its filter has been recorded.
        EXPECT_FALSE(window->saveFile(true, false)) << "cancelled dialog";
        ASSERT_EQ(prompter.saveRequests.size(), 1u);
        EXPECT_EQ(prompter.saveRequests[0].selectedFilter, prompter.saveRequests[0].filters[c.filter]);
    }
    EXPECT_TRUE(runner.paths.isEmpty());
}

TEST_F(SaveFileTest, GoneRecordingFolderFallsBackToDocuments)
{
    // The folder "gone" is never created. A path proposed inside it would open the dialog at a
    // place that does not exist.
    engine.getOptions().defaultRecordingFolder = folder.filePath("gone").toStdString();
    window->saveFile(false, false);
    ASSERT_EQ(prompter.callsOf("saveAs").size(), 1u);
    EXPECT_FALSE(prompter.callsOf("saveAs")[0].text.startsWith(folder.filePath("gone")));
    EXPECT_TRUE(prompter.callsOf("saveAs")[0].text.endsWith("/Take 1"));
}

// The result of saveFile says whether the caller may go on, not whether a file was written: No
// returns true with nothing saved, Cancel returns false, and Yes returns the result of the save.
TEST_F(SaveFileTest, QuestionAnswers)
{
    prompter.yesNoCancel = {UserPrompter::No};
    EXPECT_TRUE(window->saveFile(false, true));
    EXPECT_TRUE(runner.paths.isEmpty());
    // No leaves the session changed, which is why the later calls in this test have something to
    // ask about.
    EXPECT_FALSE(session->isSaved());
    ASSERT_EQ(prompter.callsOf("askYesNoCancel").size(), 1u);
    EXPECT_EQ(prompter.callsOf("askYesNoCancel")[0].title, "Save Changes?");
    EXPECT_EQ(prompter.callsOf("askYesNoCancel")[0].text, "Do you want to save the changes made to Take 1?");

    prompter.yesNoCancel = {UserPrompter::Cancel};
    EXPECT_FALSE(window->saveFile(false, true));
    EXPECT_FALSE(window->queryCloseSession()) << "an unanswered question keeps the view";

    // Yes on a recording without a file leads on to Save As, so a path has to be queued as well.
    prompter.yesNoCancel = {UserPrompter::Yes};
    prompter.files.push_back(folder.filePath("take.wav"));
    EXPECT_TRUE(window->saveFile(false, true));
    EXPECT_EQ(runner.paths.size(), 1);
}

// The failure travels from the runner through saveFile to queryCloseSession, which returns false
// so that the window stays open with its unsaved recording.
TEST_F(SaveFileTest, SaveErrorKeepsTheViewAndTheRecording)
{
    runner.outcome = SaveRunner::Failed;
    prompter.yesNoCancel = {UserPrompter::Yes};
    prompter.files.push_back(folder.filePath("take.wav"));
    EXPECT_FALSE(window->queryCloseSession());
    ASSERT_EQ(prompter.callsOf("warn").size(), 1u);
    EXPECT_EQ(prompter.callsOf("warn")[0].title, "Save Error");
    // The fake runner supplies no cause, so the text ends with the path. The real save adds a
    // blank line and the cause, as the test of the saving thread checks.
    EXPECT_EQ(prompter.callsOf("warn")[0].text, "There was an error saving the file: " + folder.filePath("take.wav"));
    EXPECT_FALSE(session->isSaved());
    EXPECT_TRUE(window->isModified());
    // The recording is still unsaved and no further answer is queued, so closing is refused again.
    EXPECT_FALSE(window->closeView());
    EXPECT_EQ(window->getSession(), session);
}

// The child views read the session while they are torn down: the file
// closes only after the window and its children are gone.
TEST_F(SaveFileTest, ClosedWindowGoesBeforeItsFile)
{
    prompter.yesNoCancel = {UserPrompter::No};
    // Copied now, because the session no longer exists when the last lookup is made.
    const int id = session->getId();
    // The window deletes itself after closeView. The fixture has to give up its ownership first,
    // or the window would be deleted twice.
    VuvidizeZidavEzez* closing = window.release();
    const QPointer<VuvidizeZidavEzez> guard(closing);
    bool fileAtChildEnd = false;
    // A QObject deletes its children in its own destructor, so this child's destroyed signal fires
    // in the middle of the window's teardown and shows whether the file was still open then.
    auto* child = new QObject(closing);
    QObject::connect(child, &QObject::destroyed,
                     [&] { fileAtChildEnd = engine.getFileSessionManager()->findById(id) != nullptr; });

    ASSERT_TRUE(closing->closeView());
    EXPECT_EQ(engine.getFileSessionManager()->findById(id), session) << "the file stays while its window exists";
    EXPECT_EQ(closing->getSession(), session);
    EXPECT_EQ(hooks.refreshes, 0);

    // Delivers just the deferred deletions, so the window and its children go here. The file's
    // closing and the main window's refresh are checked after the next processEvents call.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(guard.isNull());
    EXPECT_TRUE(fileAtChildEnd);
    QCoreApplication::processEvents();
    EXPECT_EQ(engine.getFileSessionManager()->findById(id), nullptr);
    EXPECT_EQ(hooks.refreshes, 1);
}

// The session is changed, but the other view still holds it, so closing this one loses nothing and
// needs no question.
TEST_F(SaveFileTest, ClosingOneOfTwoViewsAsksNothing)
{
    VuvidizeZidavEzez second(nullptr, session);
    second.setPrompter(&prompter);
    EXPECT_EQ(session->getViewCount(), 2);
    EXPECT_TRUE(second.queryCloseSession());
    EXPECT_TRUE(prompter.calls.empty());
}

// A cancel and a failure both make saveFile return false. The difference is the warning: the user
// who stopped the save is not told of an error.
TEST_F(SaveFileTest, CancelledSaveReportsNoError)
{
    runner.outcome = SaveRunner::Cancelled;
    prompter.files.push_back(folder.filePath("take.wav"));
    EXPECT_FALSE(window->saveFile(true, false));
    EXPECT_TRUE(prompter.callsOf("warn").empty());
    EXPECT_FALSE(session->isSaved());
}

} // namespace
} // namespace window_test


namespace window_test
{
namespace
{
// Covers the notices that RecordingHooks leaves out, such as the toolbar update and the activation
// of a view.
class NotifiedHooks : public MainWindowHooks
{
public:
    void updateTitleAndActions() override { ++titles; }
    void updateActions() override { ++actions; }
    void onViewActivated(int id) override { activatedIds.push_back(id); }
    int titles = 0;
    int actions = 0;
    std::vector<int> activatedIds;
};

TEST_F(WindowTest, NotificationsReachTheSessionAndTheMainWindow)
{
    NotifiedHooks hooks;
    // This test uses the plain window fixture, so it has to install the hooks itself and take them
    // out again before the local object goes out of scope.
    MainWindowHooks::setInstance(&hooks);
    // The session starts out saved, so that the change seen below can come from fileEdited alone.
    session->markSaved();
    window->fileEdited();
    EXPECT_FALSE(session->isSaved());
    EXPECT_EQ(hooks.titles, 1);
    window->updateToolbar(session);
    EXPECT_EQ(hooks.actions, 1);
    window->activated();
    EXPECT_EQ(hooks.activatedIds, std::vector<int>{session->getId()});
    MainWindowHooks::setInstance(nullptr);
    window->fileEdited(); // no main window: skipped, nothing breaks
    EXPECT_EQ(hooks.titles, 1);
}

// Another program (or another Sonvela) wrote the file after this window
// opened or last saved it: a save over it asks first; an unchanged file, or
// another file, is saved without the question.
TEST_F(SaveFileTest, ASaveOverAFileChangedOnDiskAsksFirst)
{
    const QString target = folder.filePath("lesson.wav");
    // The ASSERT inside leaves just the lambda, not the test. The file is closed when the lambda
    // returns, so the bytes are on disk before the session looks at them.
    auto write = [&](const QByteArray& bytes) {
        QFile file(target);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    };
    write("RIFF first version");
    session->rememberDiskFile(target.toStdString());
    EXPECT_FALSE(session->changedOnDisk(target.toStdString()));

    // Unchanged: saved without a question.
    prompter.files.push_back(target);
    EXPECT_TRUE(window->saveFile(true, false));
    EXPECT_TRUE(prompter.callsOf("ask").empty());
    EXPECT_EQ(runner.paths.size(), 1);

    // Written by someone else since (same time stamp resolution aside, the
    // size differs too).
    write("RIFF another program's longer version");
    EXPECT_TRUE(session->changedOnDisk(target.toStdString()));
    // A path the session never remembered does not count as changed, so saving to another name
    // raises no question.
    EXPECT_FALSE(session->changedOnDisk(folder.filePath("other.wav").toStdString()));
    // The refusal comes first: it writes nothing, so the second round meets the same foreign
    // version and has to ask again.
    struct Case
    {
        bool overwrite;
        bool saved;
    } cases[] = {{false, false}, {true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overwrite);
        session->markChanged();
        prompter.calls.clear();
        runner.paths.clear();
        prompter.files.push_back(target);
        prompter.yesNo = {c.overwrite};
        EXPECT_EQ(window->saveFile(true, false), c.saved);
        ASSERT_EQ(prompter.callsOf("ask").size(), 1u);
        EXPECT_EQ(prompter.callsOf("ask")[0].title, "File Changed on Disk");
        EXPECT_TRUE(prompter.callsOf("ask")[0].text.contains(QDir::toNativeSeparators(target)));
        EXPECT_EQ(runner.paths.size(), c.saved ? 1 : 0) << "No leaves the other version in place";
    }
}

} // namespace
// A name typed without a suffix takes the chosen filter's: "take" with the
// WAV filter saves as "take.wav", not as a file of type ''.
TEST_F(SaveFileTest, SaveAsAddsTheChosenFiltersSuffixToANameWithoutOne)
{
    // A known suffix is kept in any case and wins over the filter: "take.mp3" stays MP3 under the
    // WAV filter. An unknown one counts as part of the name, so "take.v2" becomes "take.v2.flac".
    // A trailing dot is not doubled, and the Ogg filter adds the first of its two suffixes.
    const struct
    {
        const char* typed;
        int filter;
        const char* saved;
    } cases[] = {
        {"take", 0, "take.wav"},      {"take", 1, "take.mp3"},     {"take", 2, "take.flac"},
        {"take", 3, "take.ogg"},      {"take.", 0, "take.wav"},    {"take.v2", 2, "take.v2.flac"},
        {"take.WAV", 0, "take.WAV"},  {"take.mp3", 0, "take.mp3"}, {"take.oga", 3, "take.oga"},
    };
    const QStringList filters = {"Wav - uncompressed (*.wav)", "MP3 - lossy compression (*.mp3)",
                                 "Flac - lossless compression (*.flac)", "Ogg - lossy compression (*.ogg *.oga)"};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.typed);
        runner.paths.clear();
        hooks.recent.clear();
        prompter.files.push_back(folder.filePath(c.typed));
        prompter.filterAnswers.push_back(filters[c.filter]);
        EXPECT_TRUE(window->saveFile(true, false));
        EXPECT_EQ(runner.paths, QStringList{QDir::toNativeSeparators(folder.filePath(c.saved))});
        // The recent list needs the completed name as well, since no file exists under the typed
        // one.
        EXPECT_EQ(hooks.recent, QStringList{folder.filePath(c.saved)});
    }
}

// The real save: a WAV written under the completed name.
TEST_F(SaveFileTest, SaveAsWithoutASuffixWritesAWavFile)
{
    // With the fake taken out, saveFile falls back to the program's own way of saving.
    SaveRunner::install(nullptr);
    session->insertSilence(0.1);
    prompter.files.push_back(folder.filePath("take"));
    EXPECT_TRUE(window->saveFile(true, false));
    EXPECT_TRUE(QFile::exists(folder.filePath("take.wav")));
    EXPECT_FALSE(QFile::exists(folder.filePath("take")));
    EXPECT_TRUE(prompter.callsOf("warn").empty());
}

// The program's own save: its writing runs on a thread of its own, and a
// failure there reaches the user as the Save Error notice, with the document
// still unsaved and the file that was there as it was.
TEST_F(SaveFileTest, AWriteErrorOnTheSavingThreadReachesTheUserAndLosesNothing)
{
    SaveRunner::install(&SaveRunner::progressWindow());
    session->insertSilence(2.0);
    // Kept to show that a failed save leaves the length of the recording untouched.
    const int frames = session->getFrameCount();
    const QString existing = folder.filePath("old take.wav");
    {
        QFile old(existing);
        ASSERT_TRUE(old.open(QIODevice::WriteOnly));
        old.write("the user's old take");
    }
    struct Case
    {
        const char* name;
        QString path;
        bool diskRefuses;
        const char* why; // the cause the box names
    };
    const Case cases[] = {
        {"a folder that is not there", folder.filePath("gone/take.wav"), false, "changed or removed"},
        // The disk takes 4 KB of the 190 KB the take needs.
        {"a disk that refuses the data", existing, true, "larger than the system allows"},
    };
    // The prompter's calls are not cleared between the cases, so the count grows from 1 to 2 and
    // the last warning is the one that belongs to the current case.
    std::size_t warnings = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        prompter.files.push_back(c.path);
        {
            // The limit object lives just for the save and is gone before the results are read.
            std::unique_ptr<FileSizeLimit> limit;
            if (c.diskRefuses) {
                limit = std::make_unique<FileSizeLimit>(4096);
                ASSERT_TRUE(limit->active());
            }
            EXPECT_FALSE(window->saveFile(true, false));
        }
        const auto warned = prompter.callsOf("warn");
        ASSERT_EQ(warned.size(), ++warnings);
        EXPECT_EQ(warned.back().title, "Save Error");
        EXPECT_TRUE(warned.back().text.startsWith("There was an error saving the file: " + c.path + "\n\n"))
            << warned.back().text.toStdString();
        EXPECT_TRUE(warned.back().text.contains(QString::fromLatin1(c.why))) << warned.back().text.toStdString();
        EXPECT_FALSE(session->isSaved());
        EXPECT_EQ(session->getFrameCount(), frames);
    }
    QFile old(existing);
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), QByteArray("the user's old take"));
    // Hidden files are listed too, so a leftover temporary file would show up even under a hidden
    // name.
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"old take.wav"})
        << "no partial file is left";
}

} // namespace window_test

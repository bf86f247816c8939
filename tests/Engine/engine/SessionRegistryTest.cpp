// The engine's registry of file sessions: activation order, closing, the
// choice of the session a recording goes into, the close questions, the
// order in which operations and queries reach the sessions, and the views of
// one file.
#include "EngineTestSupport.h"

#include "audio/FileManager.h"
#include "engine/AppEngineListener.h"
#include "engine/MainApp.h"
#include "engine/FileSessionImplementation.h"
#include "engine/FileSessionOperations.h"
#include "engine/MdiPaneManager.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include "../../support/TestLocale.h"

#include <QDir>
#include <QFile>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <functional>

using engine_test::CountingView;
using engine_test::HeadlessEngine;
using engine_test::pattern;

namespace
{
// Must be constructed after the engine, because the base class registers with the registry that is
// published at that moment. A null entry in active means that no session is active any more.
class ActiveLog : public AppEngineListener
{
public:
    void activeFileSessionChanged(FileSession* session) override { active.push_back(session); }
    void fileSessionClosing(FileSession* session) override { closing.push_back(session); }
    std::vector<FileSession*> active;
    std::vector<FileSession*> closing;
};

// Notes the address of each session the operation is applied to, so that the order of the visits
// can be compared as a whole.
class OrderLog : public FileSessionOperation
{
public:
    void apply(FileSession& session) override { order.push_back(&session); }
    std::vector<FileSession*> order;
};

// Says yes to one given session and no to the others, and notes whom it was asked about, which
// shows where a query stops. Given null it says yes to none, since the address of a session is
// never null.
class AnswerFor : public FileSessionQueryOperation
{
public:
    explicit AnswerFor(FileSession* yes) : yes(yes) {}
    bool query(FileSession& session) override
    {
        asked.push_back(&session);
        return &session == yes;
    }
    FileSession* yes;
    std::vector<FileSession*> asked;
};

// A 16-bit WAV of the rate and channels, 1000 frames.
std::string writeWav(const QString& path, int rate, int channels)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = channels;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr);
    const std::vector<short> samples = pattern(0, 1000 * channels);
    // The count here is in frames, not samples: a stereo file takes 1000 frames from a pattern of
    // 2000 samples.
    sf_writef_short(file, samples.data(), 1000);
    // Closing completes the header, so the path returned can be opened by a session at once.
    sf_close(file);
    return path.toStdString();
}
} // namespace

TEST(SessionRegistry, ClosingTheActiveSessionActivatesTheMostRecentlyActivatedOne)
{
    HeadlessEngine h;
    ActiveLog log;
    FileSession* a = h.engine.createFileSession(true, nullptr);
    FileSession* b = h.engine.createFileSession(true, nullptr);
    FileSession* c = h.engine.createFileSession(true, nullptr);
    // Recency now a, c, b... after activating a again: b, c, a.
    h.engine.activateFileSession(b);
    // Newest activation first, the order is now a, b, c. Closing a must therefore fall back on b,
    // although c was created later.
    h.engine.activateFileSession(a);
    // The active file owns the engine's tone selection.
    EXPECT_EQ(h.impl()->toneDispatcher.getOwner(), a->getImplementation());
    h.engine.closeFileSession(a);
    EXPECT_EQ(h.impl()->toneDispatcher.getOwner(), b->getImplementation());
    EXPECT_EQ(h.engine.getActiveFileSession(), b);
    EXPECT_EQ(h.engine.getFileSessionCount(), 2);
    // Closing a leaves the lookup by id intact for the others, while the creation order closes up:
    // b, once second, is now at index 0.
    EXPECT_EQ(h.impl()->findById(c->getId()), c);
    EXPECT_EQ(h.impl()->getAtCreationIndex(0), b);

    // Only the activations are cleared. The closing notices keep adding up over the whole test,
    // which is why 3 are expected at the end although two sessions close from here on.
    log.active.clear();
    h.engine.closeFileSession(b);
    EXPECT_EQ(h.engine.getActiveFileSession(), c);
    h.engine.closeFileSession(c);
    EXPECT_FALSE(h.engine.hasActiveFileSession());
    ASSERT_FALSE(log.active.empty());
    EXPECT_EQ(log.active.back(), nullptr);
    EXPECT_EQ(log.closing.size(), 3u);
}

// The engine's one pane model forgets a closed session and shows the one
// that is active after it.
TEST(SessionRegistry, ClosingASessionTakesItOutOfThePaneModel)
{
    HeadlessEngine h;
    MdiPaneManager* panes = h.engine.getMdiPaneManager();
    ASSERT_NE(panes, nullptr);
    EXPECT_EQ(panes->getRegistry(), h.engine.getFileSessionManager());
    FileSession* a = h.engine.createFileSession(true, nullptr);
    FileSession* b = h.engine.createFileSession(true, nullptr);
    panes->addSessionToActivePane(a->getId());
    panes->addSessionToActivePane(b->getId());
    // With a active when it closes, the pane has two things to do: drop the id of a and show b
    // instead. Closing an inactive session would test only the first.
    h.engine.activateFileSession(a);
    const int bId = b->getId();
    h.engine.closeFileSession(a);
    const MdiPaneManager::Pane& pane = panes->getPanes()[static_cast<std::size_t>(panes->getActivePane())];
    EXPECT_EQ(pane.ids, (std::vector<int>{bId}));
    EXPECT_EQ(pane.activeId(), bId);
}

TEST(SessionRegistry, ActivationByIdAndByLoadSerial)
{
    HeadlessEngine h;
    FileSession* a = h.engine.createFileSession(true, nullptr);
    FileSession* b = h.engine.createFileSession(true, nullptr);
    EXPECT_TRUE(h.engine.activateFileSessionById(a->getId()));
    EXPECT_EQ(h.engine.getActiveFileSession(), a);
    // An id that no session has is answered with false, not with an exception, and the pointer
    // lookup at the end answers null in the same way.
    EXPECT_FALSE(h.engine.activateFileSessionById(-5));
    // The load serial is looked up separately from the id and has its own activation call.
    EXPECT_TRUE(h.engine.activateFileSessionByLoadSerial(b->getLoadSerial()));
    EXPECT_EQ(h.engine.getActiveFileSession(), b);
    EXPECT_EQ(h.impl()->findById(12345678), nullptr);
}

TEST(SessionRegistry, TheRecordingGoesIntoAMatchingOrEmptyFileElseANewDocument)
{
    HeadlessEngine h(44100, 0, 0);
    // A 48 kHz stereo file does not take 44.1 kHz mono input.
    FileSession* stereo = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(stereo->openFile(writeWav(h.folder.filePath("stereo48.wav"), 48000, 2), nullptr));
    // Neither the rate nor the channel count of the only open file fits, so a second session has
    // to appear.
    FileSession* target = h.engine.prepareRecordingSession();
    EXPECT_NE(target, stereo);
    EXPECT_EQ(h.engine.getFileSessionCount(), 2);
    // The new, empty document is reused whatever its unset format.
    h.engine.activateFileSession(stereo);
    // The choice skips the active session when it does not fit and looks further: target is found
    // although stereo was activated after it, and the count stays at 2.
    EXPECT_EQ(h.engine.prepareRecordingSession(), target);
    EXPECT_EQ(h.engine.getFileSessionCount(), 2);
    // A file of the input's format is taken: the newest activated first.
    FileSession* mono = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(mono->openFile(writeWav(h.folder.filePath("mono44.wav"), 44100, 1), nullptr));
    h.engine.activateFileSession(stereo);
    // An opened file refuses recording (it is not a recording document).
    ASSERT_TRUE(mono->getRecordingDestination()->refusesRecording());
    // mono has exactly the rate and channel count of the input, but a refusal outweighs a matching
    // format, so the choice falls on the empty document again.
    EXPECT_EQ(h.engine.prepareRecordingSession(), target);
}

TEST(SessionRegistry, ARecordingDocumentTakesTheNextTakeWhenTheTakesChannelCountMatches)
{
    // One side of a stereo input records one channel: the take of a picked
    // side fits a mono recording document although the device sends two.
    HeadlessEngine h(44100, AudioFormat::StereoLeft, 0);
    h.engine.record();
    FileSession* recorded = h.engine.getActiveFileSession();
    ASSERT_NE(recorded, nullptr);
    // 4410 frames of two channels are 8820 samples, and deliver takes the size in bytes, 17640.
    // Only the left side goes into the take.
    const std::vector<short> stereoInput = pattern(0, 2 * 4410);
    h.recorder->deliver(stereoInput.data(), static_cast<int>(stereoInput.size() * sizeof(short)));
    // The same command that started the recording ends it; the document then has a fixed format to
    // compare with.
    h.engine.record();
    int rate = 0;
    int channels = 0;
    int bitDepth = 0;
    ASSERT_TRUE(recorded->getRecordingDestination()->getFormatType(rate, channels, bitDepth));
    ASSERT_EQ(channels, 1);
    ASSERT_FALSE(recorded->getRecordingDestination()->refusesRecording());

    // What counts is the number of channels the take would have, not the number the device sends.
    // Left, right and mono each give one channel and fit the mono document; the last two formats
    // do not.
    struct
    {
        int channelFormat;
        bool takenByTheDocument;
    } cases[] = {{AudioFormat::StereoLeft, true},
                 {AudioFormat::StereoRight, true},
                 {AudioFormat::Mono, true},
                 {AudioFormat::Stereo, false},
                 {AudioFormat::AudioLeftEggRight, false}};
    for (const auto& c : cases)
    {
        h.impl()->deviceOptions.setInputFormat(44100, c.channelFormat, 0);
        // Puts the recorded document first in the choice again, so that a document made for an
        // earlier case is not picked ahead of it.
        h.engine.activateFileSession(recorded);
        FileSession* chosen = h.engine.prepareRecordingSession();
        EXPECT_EQ(chosen == recorded, c.takenByTheDocument) << AudioFormat::channelFormatName(c.channelFormat);
    }
}

TEST(SessionRegistry, ConfirmingTheCloseAsksNewestFirstAndStopsAtTheFirstRefusal)
{
    HeadlessEngine h;
    CountingView views[3];
    FileSession* sessions[3];
    for (int i = 0; i < 3; ++i)
    {
        sessions[i] = h.engine.createFileSession(true, nullptr);
        sessions[i]->setMainView(&views[i]);
    }
    // Without the active one (sessions[2]) it is never asked.
    EXPECT_TRUE(h.engine.confirmCloseFileSessions(false));
    // The active session is left out by the false argument, so the first round asks views 1 and 0
    // once each.
    EXPECT_EQ(views[2].closeQuestions, 0);
    EXPECT_EQ(views[1].closeQuestions, 1);
    views[1].allowClose = false;
    // The second round starts at views[2], which agrees, then views[1] refuses and ends it. The
    // counts become 1 and 2, and views[0] stays at the 1 from the first round.
    EXPECT_FALSE(h.engine.confirmCloseFileSessions(true));
    EXPECT_EQ(views[2].closeQuestions, 1);
    EXPECT_EQ(views[1].closeQuestions, 2);
    EXPECT_EQ(views[0].closeQuestions, 1);
    // The views are declared after the engine and so are destroyed before it; without this the
    // sessions would be left pointing at dead views while the engine shuts down.
    for (FileSession* session : sessions)
        session->setMainView(nullptr);
}

TEST(SessionRegistry, OperationsReachTheActiveSessionFirstThenTheOthersByRecency)
{
    HeadlessEngine h;
    FileSession* a = h.engine.createFileSession(true, nullptr);
    FileSession* b = h.engine.createFileSession(true, nullptr);
    FileSession* c = h.engine.createFileSession(true, nullptr);
    h.engine.activateFileSession(a);
    h.engine.activateFileSession(b);
    OrderLog order;
    h.engine.applyToFileSessions(&order);
    // b was activated last and leads as the active session. Of the other two, c is expected ahead
    // of a, although a was activated after c had been created.
    EXPECT_EQ(order.order, (std::vector<FileSession*>{b, c, a}));

    AnswerFor query(c);
    EXPECT_TRUE(h.engine.queryFileSessions(&query));
    // The query ends at the first yes: b declines, c accepts, and a is not asked at all.
    EXPECT_EQ(query.asked, (std::vector<FileSession*>{b, c}));
    AnswerFor none(nullptr);
    EXPECT_FALSE(h.engine.queryFileSessions(&none));
    // With no yes to stop it, the query goes through all three sessions before it answers false.
    EXPECT_EQ(none.asked.size(), 3u);
}

TEST(SessionRegistry, ViewsOfOneFileShareItAndAreNumberedByIdInTheirTitles)
{
    HeadlessEngine h;
    FileSession* first = h.engine.createFileSession(true, nullptr);
    first->setDisplayName("Recording 1");
    EXPECT_EQ(first->getTitle(), QStringLiteral("Recording 1"));
    first->setSelection({100, 200});
    first->setCursorFrame(0);
    // Passing an existing session makes another view of its file instead of a new document. Both
    // then share one implementation and one undo history but keep ids of their own.
    FileSession* second = h.engine.createFileSession(true, first);
    EXPECT_NE(second->getId(), first->getId());
    EXPECT_EQ(second->getImplementation(), first->getImplementation());
    EXPECT_EQ(second->getCommandHistory(), first->getCommandHistory());
    EXPECT_EQ(first->getTitle(), QStringLiteral("Recording 1:1"));
    EXPECT_EQ(second->getTitle(), QStringLiteral("Recording 1:2"));
    // The selection was set before the second view existed, so the new view must start with it.
    EXPECT_EQ(second->getSelection(), (FrameRange{100, 200}));
    h.engine.closeFileSession(first);
    // The number after the colon is shown only while a file has several views. Closing the first
    // view leaves the file open in the second, whose title loses its suffix.
    EXPECT_EQ(second->getTitle(), QStringLiteral("Recording 1"));
    EXPECT_EQ(second->getViewCount(), 1);
}

TEST(SessionRegistry, AnInvalidatedLayoutMakesTheSamePlacementLayOutAgain)
{
    HeadlessEngine h;
    FileSession* session = h.engine.createFileSession(true, nullptr);
    CountingView view;
    session->setMainView(&view);
    const QRect rect(0, 0, 640, 480);
    session->setPanePlacement(rect, true, true, 0);
    session->setPanePlacement(rect, true, true, 0);
    // Two identical placements lay the view out once, because the second changes nothing.
    EXPECT_EQ(view.layouts, 1);
    FileSessionOperations::InvalidateViewLayout invalidate;
    h.engine.applyToFileSessions(&invalidate);
    // The rectangle and flags are the same as before, so a second layout can only come from the
    // invalidation.
    session->setPanePlacement(rect, true, true, 0);
    EXPECT_EQ(view.layouts, 2);
    session->setMainView(nullptr);
}

TEST(SessionRegistry, QueriesFindAFileByItsAbsolutePathAndAWindowlessSessionLetsCloseGoOn)
{
    HeadlessEngine h;
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(writeWav(h.folder.filePath("take.wav"), 48000, 1), nullptr));
    const QString previous = QDir::currentPath();
    // The session was opened by its full path. Making its folder the current one lets the bare
    // name take.wav resolve to that same path, while other.wav resolves to a file no session has.
    ASSERT_TRUE(QDir::setCurrent(h.folder.path()));
    FileSessionOperations::MatchesFileName match("take.wav");
    EXPECT_TRUE(h.engine.queryFileSessions(&match));
    EXPECT_EQ(match.getResult(), session->getId());
    FileSessionOperations::MatchesFileName other("other.wav");
    EXPECT_FALSE(h.engine.queryFileSessions(&other));
    // The current directory belongs to the whole process, so it is put back for the tests that
    // follow.
    QDir::setCurrent(previous);
    FileSessionOperations::SaveModifiedOrAbortClosing save;
    // No main view was set, so there is nobody to put the question to. False means that no session
    // asked to stop the closing.
    EXPECT_FALSE(h.engine.queryFileSessions(&save));
}

TEST(SessionRegistry, AnExplicitSaveWritesUnsavedChangesEvenWithoutTheSaveQuestion)
{
    HeadlessEngine h;
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    const std::vector<short> samples = pattern(0, 4800);
    // 4800 samples of two bytes each.
    h.recorder->deliver(samples.data(), 9600);
    h.engine.record();
    // After an automatic recording start the close question is not asked,
    // but Save must still write.
    session->setNoSaveQuestion(true);
    // isSaved answers true here although the take was not saved under any name. A save that relied
    // on it would write nothing, and opening the file below would fail.
    EXPECT_TRUE(session->isSaved());
    const QString path = h.folder.filePath("saved.wav");
    ASSERT_TRUE(session->saveFile(path.toStdString(), nullptr));
    SF_INFO info{};
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_READ, &info);
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(info.frames, 4800);
    sf_close(file);
}

TEST(SessionRegistry, DuplicateAndUnknownIdsAreRefused)
{
    HeadlessEngine h;
    FileSession* session = h.engine.createFileSession(true, nullptr);
    // Built directly instead of through createFileSession, so it knows the engine but is not in
    // its registry.
    FileSession stray(&h.engine, nullptr);
    // The refusal is an exception, and it must come before anything is changed: the count and the
    // active session are checked right after it.
    EXPECT_THROW(h.engine.closeFileSession(&stray), std::exception);
    EXPECT_EQ(h.engine.getFileSessionCount(), 1);
    EXPECT_EQ(h.engine.getActiveFileSession(), session);
}

TEST(SessionRegistry, LayoutFilesReadTheirNumbersInTheCFormUnderACommaLocale)
{
    HeadlessEngine h;
    FileSession* session = h.engine.createFileSession(true, nullptr);
    const QString path = h.folder.filePath("layout.sv");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<Sonvela releaseVersion=\"7\"><SliderData name=\"x\" numSliders=\"1\"><Sliders>"
               "<Note f=\"220.25\" b=\"0\" e=\"1\"/></Sliders></SliderData></Sonvela>");
    // Closing flushes the text to disk before the session reads the file by its path.
    file.close();
    // Number parsing that follows the process locale would stop at the point and read 220 instead
    // of 220.25. The locale lasts until the end of the test, so the saving below runs under it
    // too.
    ScopedProcessLocale locale(commaDecimalLocaleName());
    // Without such a locale the checks below would pass without proving anything, so its absence
    // fails the test.
    ASSERT_TRUE(locale.active()) << commaDecimalLocaleName() << " is not installed";
    session->loadLayoutFile(path.toStdString());
    ASSERT_FALSE(session->getSliderData()->activeList().empty());
    EXPECT_FLOAT_EQ(session->getSliderData()->activeList()[0].fundamental, 220.25f);
    // The process locale is left as it was.
    EXPECT_STREQ(std::setlocale(LC_NUMERIC, nullptr), commaDecimalLocaleName());
    // And written back in the C form.
    const QString out = h.folder.filePath("written.sv");
    session->saveLayoutFile(out.toStdString());
    QFile written(out);
    ASSERT_TRUE(written.open(QIODevice::ReadOnly));
    // Settings files are UTF-16 with a byte-order mark.
    const QByteArray bytes = written.readAll();
    ASSERT_GE(bytes.size(), 2);
    // Skips the two bytes of the mark and counts in 16-bit units, hence the division by 2.
    const QString text = QString::fromUtf16(reinterpret_cast<const ushort*>(bytes.constData() + 2),
                                            (bytes.size() - 2) / 2);
    EXPECT_TRUE(text.contains("220.25") && !text.contains("220,25")) << text.toStdString();
}

namespace
{
// The application's new-document command as it ends when the user answers
// Cancel in the save question of the document it would replace: nothing
// is made and the old document stays active.
class CancellingMainApp : public MainApp
{
public:
    void updateAllViews(const char*, const char*, int) override {}
    // Returns without making a session, which is all that the engine sees of a cancelled command.
    void createNewFile() override { ++asked; }
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    int asked = 0;
};
} // namespace

// An opened, edited file cannot take a recording or a generated sound; the
// command makes a new document, whose making the user cancelled. A fault
// here records into (or generates into) the opened file anyway.
TEST(SessionRegistry, ACancelledNewDocumentEndsTheRecordingAndGenerateCommands)
{
    using Index = AppEngineImplementation::StateIndex;
    struct Case
    {
        const char* command;
        // Runs one command on an engine whose active file refuses recording; the checks common to
        // both commands follow in the loop.
        std::function<void(HeadlessEngine&)> run;
    };
    const Case cases[] = {
        {"Generate (its target document)",
         [](HeadlessEngine& h) { EXPECT_EQ(h.engine.prepareRecordingSession(), nullptr); }},
        {"Record",
         [](HeadlessEngine& h) {
             h.engine.record();
             EXPECT_NE(h.state(), h.stateAt(Index::RecordingState)) << "the recording started";
         }},
    };
    for (const Case& c : cases)
    {
        // A fresh engine and application for each case, so that asked starts at 0 and nothing
        // remains from the command before.
        HeadlessEngine h(48000, 0, 0);
        CancellingMainApp app;
        h.engine.setMainApp(&app);
        FileSession* opened = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(opened->openFile(writeWav(h.folder.filePath("opened.wav"), 48000, 1), nullptr));
        opened->markChanged();
        ASSERT_TRUE(opened->getRecordingDestination()->refusesRecording());
        c.run(h);
        // Exactly one request: the command must neither skip the question nor ask again after the
        // cancel.
        EXPECT_EQ(app.asked, 1) << c.command << ": the new document was not asked for";
        EXPECT_EQ(h.engine.getActiveFileSession(), opened) << c.command;
        // 1000 is the length writeWav gave the file, so any recorded or generated sound would show
        // as a different count.
        EXPECT_EQ(opened->getFrameCount(), 1000) << c.command << " changed the opened file";
        EXPECT_FALSE(opened->isSaved()) << c.command;
        // app is destroyed before the engine, which must not keep a pointer to it.
        h.engine.setMainApp(nullptr);
    }
}

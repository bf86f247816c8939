// The edits of a session with undo and redo through the session, the take
// commit, the loop-recording cap of the undo history, and the paste of
// clipboard audio with broken or mismatched data.
#include "SessionFixture.h"

#include "audio/ClipboardManager.h"
#include "edit/AudioFileEditCommands.h"
#include "undo/CommandHistory.h"
#include "devices/RecordingDestination.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSessionImplementation.h"
#include "sliders/SliderData.h"

#include <QFile>

#include <vector>

using editing_test::fileFrames;
using editing_test::fileRate;
using editing_test::SessionTest;
using editing_test::viewColumns;
using editing_test::writeToneFile;

namespace
{
std::vector<float> readAll(FileSession* session)
{
    std::vector<float> out(static_cast<std::size_t>(session->getFrameCount()));
    if (!out.empty())
        session->getRecordingDestination()->readFloatFrames(out.data(), 0, session->getFrameCount(), true, false);
    return out;
}

QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST_F(SessionTest, EveryEditUndoesAndRedoesThroughTheSession)
{
    const std::vector<float> original = readAll(session);
    struct Case
    {
        const char* name;
        FrameRange selection;
        std::function<void(FileSession*)> edit;
        int framesAfter;
    };
    const std::vector<Case> cases = {
        {"delete", {1000, 11000}, [](FileSession* s) { s->deleteSelection(); }, fileFrames - 10000},
        {"crop", {1000, 11000}, [](FileSession* s) { s->cropToSelection(); }, 10000},
        {"cut", {2000, 4000}, [](FileSession* s) { s->cut(); }, fileFrames - 2000},
        {"fade in", {0, 5000}, [](FileSession* s) { s->fadeInOut(true); }, fileFrames},
        {"fade out whole file", {0, 0}, [](FileSession* s) { s->fadeInOut(false); }, fileFrames},
        {"silence", {3000, 6000}, [](FileSession* s) { s->replaceWithSilence(); }, fileFrames},
        {"normalize", {0, 0}, [](FileSession* s) { s->normalize(-1.0); }, fileFrames},
        {"insert silence", {0, 0}, [](FileSession* s) { s->insertSilence(0.5); }, fileFrames + 22050},
    };
    CommandHistory* history = session->getCommandHistory();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        session->setSelection(c.selection);
        session->markSaved();
        const int before = history->getPosition();
        c.edit(session);
        ASSERT_EQ(history->getPosition(), before + 1);
        EXPECT_EQ(session->getFrameCount(), c.framesAfter);
        EXPECT_FALSE(session->isSaved());
        EXPECT_NE(readAll(session), original);
        session->undo();
        EXPECT_EQ(session->getFrameCount(), fileFrames);
        EXPECT_EQ(readAll(session), original);
        session->redo();
        EXPECT_EQ(session->getFrameCount(), c.framesAfter);
        session->undo();
    }
    // Silence inserted at the cursor: 0.5 s at 44.1 kHz is 22050 frames.
    session->setCursorFrame(1000);
    session->setSelection({0, 0});
    session->insertSilence(0.5);
    const std::vector<float> now = readAll(session);
    for (int i = 1000; i < 1000 + 22050; i += 1000)
        EXPECT_EQ(now[std::size_t(i)], 0.0f) << i;
}

TEST_F(SessionTest, EditsWithAnEmptySelectionDoNothing)
{
    CommandHistory* history = session->getCommandHistory();
    session->setSelection({0, 0});
    session->deleteSelection();
    session->cropToSelection();
    session->cut();
    session->copy();
    session->replaceWithSilence();
    session->paste(); // nothing was copied
    EXPECT_EQ(history->count(), 0);
    EXPECT_TRUE(session->isSaved());
    EXPECT_EQ(session->getFrameCount(), fileFrames);
}

TEST_F(SessionTest, NormalizeAtTheTargetAlreadyMakesNoCommand)
{
    session->setSelection({0, 0});
    session->normalize(-1.0);
    ASSERT_EQ(session->getCommandHistory()->count(), 1);
    // The peak is now -1 dB: again is no command.
    session->normalize(-1.0);
    EXPECT_EQ(session->getCommandHistory()->count(), 1);
}

TEST_F(SessionTest, CopyAndPasteIntoAtTheCursorOrOverTheSelection)
{
    const std::vector<float> original = readAll(session);
    session->setSelection({10000, 12000});
    session->copy();
    EXPECT_EQ(session->getCommandHistory()->count(), 0); // a copy is no edit
    // No selection: inserted at the cursor.
    h->engine.selectNone(false);
    session->setCursorFrame(500);
    session->paste();
    EXPECT_EQ(session->getFrameCount(), fileFrames + 2000);
    std::vector<float> now = readAll(session);
    for (int i = 0; i < 2000; i += 250)
        EXPECT_EQ(now[std::size_t(500 + i)], original[std::size_t(10000 + i)]) << i;
    // The pasted range is selected, the cursor at its start.
    EXPECT_EQ(session->getSelection(), (FrameRange{500, 2500}));
    EXPECT_EQ(session->getCursorFrame(), 500);
    session->undo();
    EXPECT_EQ(readAll(session), original);

    // Over a selection of 1000 frames: the file grows by 1000.
    session->setSelection({20000, 21000});
    session->paste();
    EXPECT_EQ(session->getFrameCount(), fileFrames + 1000);
    session->undo();
    EXPECT_EQ(readAll(session), original);
}

TEST_F(SessionTest, InsertedGeneratedSoundGoesAtTheEndAndCounts)
{
    session->insertGeneratedSound();
    EXPECT_GT(session->getFrameCount(), fileFrames);
    EXPECT_EQ(session->getImplementation()->generatedSoundCounter, 1);
    session->undo();
    EXPECT_EQ(session->getFrameCount(), fileFrames);
    session->redo();
    EXPECT_GT(session->getFrameCount(), fileFrames);
}

TEST_F(SessionTest, AnEditMovesTheCursorOfEveryOtherViewBackToTheEnd)
{
    FileSession* second = h->engine.createFileSession(false, session);
    second->setCursorFrame(fileFrames - 10);
    h->engine.activateFileSession(session);
    session->setSelection({0, 100000});
    session->deleteSelection();
    EXPECT_EQ(second->getCursorFrame(), fileFrames - 100000);
    EXPECT_EQ(second->getFreqViewModelInput()->fileLength, fileFrames - 100000);
    h->engine.closeFileSession(second);
}

// A delete while a timed recording is set must not shrink the user's undo
// history for good; only the loop restart keeps it at five.
TEST_F(SessionTest, TheLoopRestartCapsTheHistoryOnlyForItsDelete)
{
    options().clearRecordingTimeM = 1.0;
    options().numUndoSteps = 50;
    CommandHistory* history = session->getCommandHistory();
    history->setLimit(50);
    for (int i = 0; i < 8; ++i)
    {
        session->setSelection({0, 1000});
        session->deleteSelection();
    }
    EXPECT_EQ(history->count(), 8);
    EXPECT_EQ(history->getLimit(), 50);

    session->setSelection({0, session->getFrameCount()});
    session->deleteSelectionForLoopRestart();
    EXPECT_LE(history->count(), 5);
    EXPECT_EQ(session->getFrameCount(), 0);
    EXPECT_EQ(history->getLimit(), 50);
}

TEST(EngineTakes, ARecordedTakeUndoesAndRedoes)
{
    engine_test::HeadlessEngine h(48000);
    h.engine.record();
    FileSession* session = h.engine.getActiveFileSession();
    ASSERT_NE(session, nullptr);
    const std::vector<short> input = engine_test::pattern(0, 4800);
    h.recorder->deliver(input.data(), int(input.size() * sizeof(short)));
    h.impl()->onFrameSwapped();
    h.engine.record();
    const int frames = session->getFrameCount();
    ASSERT_GE(frames, 4800);
    CommandHistory* history = session->getCommandHistory();
    ASSERT_EQ(history->count(), 1);
    session->undo();
    EXPECT_EQ(session->getFrameCount(), 0);
    // The redo puts the take back (the in-place first run is over).
    session->redo();
    EXPECT_EQ(session->getFrameCount(), frames);
    std::vector<float> read(4800);
    session->getRecordingDestination()->readFloatFrames(read.data(), 0, 4800, true, false);
    EXPECT_EQ(read[1234], input[1234] / 32768.0f);
}

// The clipboard is outside input: a comment that does not parse, or whose
// sliders ask for more lines in all than a document may build (each note
// here asks for the most a slider may have, 4097), costs only the sliders:
// the audio is pasted, the sliders stay and the paste carries no settings.
// A small sound comment travels with the paste. A WAV's comment holds a
// couple of kilobytes at most; another program's FLAC holds any length.
TEST_F(SessionTest, ClipboardAudioWithABrokenOrHugeCommentPastesTheAudioAndKeepsTheSliders)
{
    const auto notes = [](int count) {
        std::string text = "<Sonvela releaseVersion=\"7\"><SliderData><Sliders>";
        for (int i = 0; i < count; ++i)
            text += "<Note f=\"100\" o=\"2048\" u=\"2048\"/>";
        return QString::fromStdString(text + "</Sliders></SliderData></Sonvela>");
    };
    const int wav = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    const struct
    {
        const char* what;
        QString comment;
        int format;
        bool carried;
    } cases[] = {
        {"XML that does not parse", QStringLiteral("<Sonvela><SliderData numSliders=\"3\""), wav, false},
        {"more than a million lines in all", notes(245), SF_FORMAT_FLAC | SF_FORMAT_PCM_16, false},
        {"two sliders", notes(2), wav, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString clip = h->folder.filePath("clip");
        ASSERT_TRUE(editing_test::writeToneFile(clip.toStdString(), 3000, fileRate, 1, c.comment, c.format));
        ClipboardManager reader;
        ASSERT_TRUE(reader.openData(fileBytes(clip)));
        ASSERT_EQ(reader.getSoundFile().getComment(), c.comment) << "the clip must carry the whole comment";
        const int slidersBefore = session->getSliderData()->numSliders;
        session->setSelection({0, 0});
        session->setCursorFrame(0);
        EXPECT_TRUE(session->pasteFromClipboard(reader));
        EXPECT_EQ(session->getFrameCount(), fileFrames + 3000);
        EXPECT_EQ(session->getSliderData()->numSliders, slidersBefore);
        const auto* copied = session->getImplementation()->copyCommand.get();
        ASSERT_NE(copied, nullptr);
        EXPECT_EQ(!copied->settingsXml.empty(), c.carried);
        session->undo();
        EXPECT_EQ(session->getFrameCount(), fileFrames);
    }
}

TEST_F(SessionTest, ClipboardAudioOfAnotherFormatIsRefusedAndNothingChanges)
{
    const QString clip = h->folder.filePath("stereo.wav");
    ASSERT_TRUE(editing_test::writeToneFile(clip.toStdString(), 3000, 22050, 2));
    ClipboardManager reader;
    ASSERT_TRUE(reader.openData(fileBytes(clip)));
    EXPECT_FALSE(session->pasteFromClipboard(reader));
    EXPECT_EQ(session->getFrameCount(), fileFrames);
    EXPECT_EQ(session->getCommandHistory()->count(), 0);
    EXPECT_TRUE(session->isSaved());
}

// Cut in one file, paste in another through the engine: the other file takes
// over the copied audio (the cut range is gone from the first file by then)
// and undo takes it out again; a file of another sample rate refuses it.
TEST_F(SessionTest, ACutInOneFilePastesIntoAnotherAndAnotherRateIsRefused)
{
    const std::vector<float> original = readAll(session);
    auto openOther = [this](const char* name, int frames, int rate) {
        const std::string otherPath = h->folder.filePath(name).toStdString();
        EXPECT_TRUE(writeToneFile(otherPath, frames, rate));
        FileSession* other = h->engine.createFileSession(true, nullptr);
        EXPECT_TRUE(other->openFile(otherPath, nullptr));
        other->initViews(1, viewColumns, 64, 1, 1.0, 64, 64);
        return other;
    };
    FileSession* other = openOther("other.wav", 8000, fileRate);
    FileSession* otherRate = openOther("other-rate.wav", 8000, fileRate / 2);

    h->engine.activateFileSession(session);
    EXPECT_FALSE(h->engine.canPaste());
    session->setSelection({10000, 12000});
    h->engine.cut();
    EXPECT_EQ(session->getFrameCount(), fileFrames - 2000);
    EXPECT_TRUE(h->engine.canPaste());

    h->engine.activateFileSession(other);
    h->engine.selectNone(false);
    other->setCursorFrame(100);
    h->engine.paste();
    ASSERT_EQ(other->getFrameCount(), 8000 + 2000);
    const std::vector<float> pasted = readAll(other);
    for (int i = 0; i < 2000; i += 250)
        EXPECT_EQ(pasted[std::size_t(100 + i)], original[std::size_t(10000 + i)]) << i;
    other->undo();
    EXPECT_EQ(other->getFrameCount(), 8000);

    h->engine.activateFileSession(otherRate);
    h->engine.paste();
    EXPECT_EQ(otherRate->getFrameCount(), 8000);
    EXPECT_EQ(otherRate->getCommandHistory()->count(), 0);

    other->stopUpdateThreads();
    otherRate->stopUpdateThreads();
}

// The question before a save into a format that cannot keep what the
// document holds (markers in MP3, float samples in FLAC, a lossy file
// encoded again over itself), and what each answer does.
#include "WindowFixture.h"

#include "../RecordingPrompter.h"
#include "MainWindow/MainWindowHooks.h"
#include "analysiswindow/SaveFormatCheck.h"
#include "progress/SaveRunner.h"
#include "audio/FileMarkerData.h"
#include "audio/FrameRange.h"

#include <QDir>
#include <QTemporaryDir>

namespace window_test
{
namespace
{
class PathRunner : public SaveRunner
{
public:
    int save(FileSession*, const QString& path, QWidget*, bool) override
    {
        paths.push_back(path);
        return Saved;
    }
    QStringList paths;
};

class SilentHooks : public MainWindowHooks
{
public:
    void addRecentFile(const QString&) override {}
    void updateTitleAndActions() override {}
    void refreshAfterViewChange() override {}
};

// Which losses each save names; a fault in the table silently drops
// something (no line) or frightens the user for nothing (a line too many).
TEST(SaveFormatCheck, TheLossesOfEachTargetFormat)
{
    struct Case
    {
        const char* target;
        const char* opened;
        int markers;
        int bits;
        bool isFloat;
        int rate;
        QStringList expected; // words each line holds, in order
    };
    const Case cases[] = {
        {"/m/take.mp3", "", 2, 16, false, 44100, {"markers"}},
        {"/m/take.ogg", "", 2, 16, false, 44100, {}},  // the Ogg comment keeps them
        {"/m/take.oga", "", 2, 16, false, 44100, {}},
        {"/m/take.flac", "", 2, 24, false, 48000, {}}, // FLAC keeps 24 bits and the markers
        {"/m/take.wav", "", 2, 32, true, 96000, {}},   // WAV keeps everything
        {"/m/take.flac", "", 0, 32, true, 48000, {"24-bit"}},
        {"/m/take.mp3", "", 0, 24, false, 48000, {"16-bit"}},
        {"/m/take.mp3", "", 0, 16, false, 96000, {"48000 Hz"}},
        {"/m/song.mp3", "/m/song.mp3", 0, 16, false, 44100, {"lossy"}},
        {"/m/song.MP3", "/m/song.MP3", 3, 16, false, 44100, {"lossy", "markers"}},
        {"/m/song.ogg", "/m/song.ogg", 3, 16, false, 44100, {"lossy"}},
        {"/m/copy.ogg", "/m/song.ogg", 0, 16, false, 44100, {}}, // a new file loses nothing more
        {"/m/song.wav", "/m/song.mp3", 3, 16, false, 44100, {}},
        {"/m/song.wav", "/m/song.wav", 3, 16, false, 44100, {}},
        {"/m/clip.m4a", "/m/clip.m4a", 0, 16, false, 44100, {}}, // never written: Save becomes Save As
    };
    for (const Case& c : cases) {
        SaveFormatFacts facts;
        facts.target = c.target;
        facts.openedPath = c.opened;
        facts.markerCount = c.markers;
        facts.bits = c.bits;
        facts.isFloat = c.isFloat;
        facts.sampleRate = c.rate;
        const QStringList lines = SaveFormatCheck::losses(facts);
        ASSERT_EQ(lines.size(), c.expected.size()) << c.target << " from " << c.opened << ": "
                                                   << lines.join(" | ").toStdString();
        for (int i = 0; i < lines.size(); ++i)
            EXPECT_TRUE(lines[i].contains(c.expected[i])) << c.target << ": " << lines[i].toStdString();
    }
    EXPECT_FALSE(SaveFormatCheck::isLossy("/m/a.flac"));
    EXPECT_TRUE(SaveFormatCheck::isLossy("/m/a.m4a"));
    EXPECT_TRUE(SaveFormatCheck::isLossy("/m/a.mp4"));
    EXPECT_FALSE(SaveFormatCheck::canWrite("/m/a.m4a"));
}

class SaveFormatQuestionTest : public WindowTest
{
protected:
    SaveFormatQuestionTest()
    {
        SaveRunner::install(&runner);
        MainWindowHooks::setInstance(&hooks);
        window->setPrompter(&prompter);
        engine.getOptions().defaultRecordingFolder = folder.path().toStdString();
        session->setDisplayName("Take 1");
        session->insertSilence(0.5);
        session->addMarker(FrameRange{1000, 1000}, "breath", 0);
        session->addMarker(FrameRange{4000, 9000}, "phrase", 0);
    }
    ~SaveFormatQuestionTest() override
    {
        SaveRunner::install(nullptr);
        MainWindowHooks::setInstance(nullptr);
    }

    QTemporaryDir folder;
    PathRunner runner;
    SilentHooks hooks;
    RecordingPrompter prompter;
};

// Save As MP3 of a document with markers: the question comes before any
// writing, and each answer does what it says. A fault here writes the MP3
// without a word and shows the document as saved while its markers are in
// no file.
TEST_F(SaveFormatQuestionTest, EachAnswerOfTheMarkerQuestion)
{
    struct Case
    {
        const char* name;
        int answer;
        bool result;
        QStringList written;
        bool savedAfter;
    };
    const QString mp3 = QDir::toNativeSeparators(folder.filePath("take.mp3"));
    const QString wav = QDir::toNativeSeparators(folder.filePath("take.wav"));
    const Case cases[] = {
        {"Cancel", UserPrompter::CancelChoice, false, {}, false},
        {"Save As", UserPrompter::SecondChoice, true, {wav}, true},
        {"Save Anyway", UserPrompter::FirstChoice, true, {mp3}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        session->markChanged();
        prompter.calls.clear();
        prompter.saveRequests.clear();
        runner.paths.clear();
        prompter.files = {folder.filePath("take.mp3")};
        if (c.answer == UserPrompter::SecondChoice)
            prompter.files.push_back(folder.filePath("take.wav"));
        prompter.choices = {c.answer};
        EXPECT_EQ(window->saveFile(true, false), c.result);
        ASSERT_EQ(prompter.callsOf("choice").size(), 1u);
        EXPECT_EQ(prompter.callsOf("choice")[0].title, "Save With Losses?");
        EXPECT_TRUE(prompter.callsOf("choice")[0].text.contains("markers")) << prompter.callsOf("choice")[0].text.toStdString();
        EXPECT_EQ(prompter.choiceButtons.back(), std::make_pair(QString("Save Anyway"), QString("Save As...")));
        EXPECT_EQ(runner.paths, c.written);
        if (c.answer == UserPrompter::SecondChoice) {
            ASSERT_EQ(prompter.callsOf("saveAs").size(), 2u);
            EXPECT_EQ(prompter.callsOf("saveAs")[1].text, folder.filePath("take.wav"))
                << "the second dialog offers the format that keeps everything";
        }
        // The markers are only in this window after the MP3: it stays changed.
        EXPECT_EQ(session->isSaved(), c.savedAfter);
    }
}

TEST_F(SaveFormatQuestionTest, FormatsThatKeepTheMarkersAskNothing)
{
    for (const char* name : {"take.wav", "take.flac", "take.ogg"}) {
        SCOPED_TRACE(name);
        session->markChanged();
        prompter.files = {folder.filePath(name)};
        EXPECT_TRUE(window->saveFile(true, false));
        EXPECT_TRUE(prompter.callsOf("choice").empty());
        EXPECT_TRUE(session->isSaved());
    }
    EXPECT_EQ(runner.paths.size(), 3);
}

} // namespace
} // namespace window_test

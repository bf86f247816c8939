// Saving a file session through the file model: the written file reads back
// with the edit, its comment carries the slider layout, undo and redo still
// play the right audio afterwards, and a save that cannot write fails
// without changing the session, its history or any file.
#include "FileSessionTestFiles.h"

#include "audio/FileManager.h"
#include "devices/WaveViewLoadListener.h"
#include "engine/FileSessionImplementation.h"
#include "sliders/OvertoneSlider.h"
#include "sliders/SliderData.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

using namespace engine_files_test;

namespace
{
constexpr int originalFrames = 4800;

// The original pattern without frames [1000, 2000).
std::vector<short> afterDelete()
{
    std::vector<short> expected = engine_test::pattern(0, 1000);
    const std::vector<short> tail = engine_test::pattern(2000, originalFrames - 2000);
    expected.insert(expected.end(), tail.begin(), tail.end());
    return expected;
}

// A progress dialog whose user pressed Cancel at once.
class CancellingProgress : public WaveViewLoadListener
{
public:
    void setAction(StringTable::StringID) override {}
    void setActionText(const QString&, bool) override {}
    bool reportProgress(double) override { return false; }
    bool isCancelled() override { return true; }
    void completed(bool) override {}
};

FileSession* openEdited(engine_test::HeadlessEngine& h, const std::string& source)
{
    FileSession* session = h.engine.createFileSession(true, nullptr);
    EXPECT_TRUE(session->openFile(source, nullptr));
    SliderData& sliders = *session->getSliderData();
    sliders.setNumSliders(5, true);
    sliders.sliderAt(0)->fundamental = 311.0f;
    session->setSelection({1000, 2000});
    session->deleteSelection();
    EXPECT_FALSE(session->isSaved());
    return session;
}
} // namespace

TEST(FileSessionSaving, TheSavedEditReadsBackCarriesTheSlidersAndUndoRedoStillPlay)
{
    // Saving over the opened file is the hard case: the undo of the delete
    // needs audio that the save overwrites.
    const struct
    {
        const char* name;
        bool overOpenedFile;
    } cases[] = {{"save as a new file", false}, {"save over the opened file", true}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.name);
        engine_test::HeadlessEngine h;
        const std::string source = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, originalFrames));
        FileSession* session = openEdited(h, source);
        const std::string target = c.overOpenedFile ? source : h.folder.filePath("saved.wav").toStdString();

        ASSERT_TRUE(session->saveFile(target, nullptr));
        EXPECT_TRUE(session->isSaved());
        EXPECT_EQ(session->getPathText().toStdString(), target);

        const WavContent written = readSoundFile(target);
        EXPECT_EQ(written.samples, afterDelete());
        EXPECT_NE(written.comment.find("<SliderData"), std::string::npos);
        EXPECT_NE(written.comment.find("numSliders=\"5\""), std::string::npos);

        EXPECT_EQ(playedSamples(*session), afterDelete());
        session->undo();
        EXPECT_EQ(playedSamples(*session), engine_test::pattern(0, originalFrames));
        session->redo();
        EXPECT_EQ(playedSamples(*session), afterDelete());
        // Undo and redo change the model, never the saved file.
        EXPECT_EQ(readSoundFile(target).samples, afterDelete());

        // The layout comes back when the saved file is opened again.
        FileSession* reopened = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(reopened->openFile(target, nullptr));
        EXPECT_EQ(reopened->getSliderData()->numSliders, 5);
        ASSERT_NE(reopened->getSliderData()->sliderAt(0), nullptr);
        EXPECT_FLOAT_EQ(reopened->getSliderData()->sliderAt(0)->fundamental, 311.0f);
    }
}

TEST(FileSessionSaving, ASaveThatCannotWriteFailsAndChangesNothing)
{
    engine_test::HeadlessEngine h;
    const std::string source = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, originalFrames));
    const QByteArray sourceBytes = fileBytes(source);

    // A folder nobody can write into, also as root: nothing can be made in
    // /proc. Without root a plain read-only folder with an old file in it.
    std::vector<std::string> targets = {"/proc/sonvela-no-folder/saved.wav"};
    const QString readOnlyFolder = h.folder.filePath("locked");
    std::string oldFile;
    if (geteuid() != 0)
    {
        ASSERT_TRUE(QDir().mkpath(readOnlyFolder));
        oldFile = writeWav(readOnlyFolder + "/old.wav", engine_test::pattern(7, 300));
        ASSERT_EQ(::chmod(readOnlyFolder.toUtf8().constData(), 0555), 0);
        targets.push_back(oldFile);
    }
    const QByteArray oldBytes = oldFile.empty() ? QByteArray() : fileBytes(oldFile);

    FileSession* session = openEdited(h, source);
    // Over the opened file itself, cancelled by the user.
    CancellingProgress cancel;
    targets.push_back(source);
    // A type that cannot be written.
    targets.push_back(h.folder.filePath("saved.aiff").toStdString());
    for (const std::string& target : targets)
    {
        SCOPED_TRACE(target);
        EXPECT_FALSE(session->saveFile(target, target == source ? &cancel : nullptr));
        EXPECT_FALSE(session->isSaved());
        EXPECT_EQ(session->getPathText().toStdString(), source);
        EXPECT_EQ(session->getFrameCount(), originalFrames - 1000);
        EXPECT_EQ(playedSamples(*session), afterDelete());
    }
    EXPECT_EQ(fileBytes(source), sourceBytes);
    EXPECT_FALSE(QFile::exists(h.folder.filePath("saved.aiff")));
    if (!oldFile.empty())
    {
        EXPECT_EQ(fileBytes(oldFile), oldBytes);
        EXPECT_EQ(QDir(readOnlyFolder).entryList(QDir::Files | QDir::Hidden).size(), 1);
        ::chmod(readOnlyFolder.toUtf8().constData(), 0755);
    }
    // The history is untouched: the delete still undoes.
    session->undo();
    EXPECT_EQ(playedSamples(*session), engine_test::pattern(0, originalFrames));
    // And a save that can write still works afterwards.
    EXPECT_TRUE(session->saveFile(h.folder.filePath("afterwards.wav").toStdString(), nullptr));
    EXPECT_EQ(readSoundFile(h.folder.filePath("afterwards.wav").toStdString()).samples,
              engine_test::pattern(0, originalFrames));
}

TEST(FileSessionSaving, AnUnchangedFileIsNotWrittenAgainButAnotherPathIs)
{
    engine_test::HeadlessEngine h;
    const std::string source = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, 1000));
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(source, nullptr));
    const QByteArray before = fileBytes(source);
    EXPECT_TRUE(session->saveFile(source, nullptr));
    EXPECT_EQ(fileBytes(source), before);
    const std::string copy = h.folder.filePath("copy.wav").toStdString();
    ASSERT_TRUE(session->saveFile(copy, nullptr));
    EXPECT_EQ(readSoundFile(copy).samples, engine_test::pattern(0, 1000));
}

TEST(FileSessionSaving, MarkersTheFileCarriedSurviveLaterSaves)
{
    engine_test::HeadlessEngine h;
    const std::string source = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, originalFrames));
    FileSession* first = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(first->openFile(source, nullptr));
    first->getImplementation()->markerData.addMarkerAtTime(0.01, 0.02, 1.0 / 48000, "vowel",
                                                           FileMarkerData::automaticColorRequest, nullptr);
    first->markChanged();
    const std::string saved = h.folder.filePath("marked.wav").toStdString();
    ASSERT_TRUE(first->saveFile(saved, nullptr));
    EXPECT_NE(readSoundFile(saved).comment.find("<FileMarkers"), std::string::npos);

    // Opened again, edited and saved over itself: the marker is still there.
    FileSession* second = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(second->openFile(saved, nullptr));
    ASSERT_EQ(second->getImplementation()->markerData.getMarkers().size(), 1u);
    second->setSelection({3000, 4000});
    second->deleteSelection();
    ASSERT_TRUE(second->saveFile(saved, nullptr));
    FileSession* third = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(third->openFile(saved, nullptr));
    ASSERT_EQ(third->getImplementation()->markerData.getMarkers().size(), 1u);
    EXPECT_EQ(third->getImplementation()->markerData.getMarkers()[0].getText(), "vowel");
    // A new document starts without the markers of the file it held.
    third->reinitialize();
    EXPECT_TRUE(third->getImplementation()->markerData.getMarkers().empty());
}

// The file as the session last read or wrote it: a write by someone else
// afterwards shows as a change on disk; the session's own save does not.
TEST(FileSessionSaving, ChangesOnDiskAreThoseOfOthersSinceTheLastOpenOrSave)
{
    engine_test::HeadlessEngine h;
    const std::string source = writeWav(h.folder.filePath("take.wav"), engine_test::pattern(0, originalFrames));
    FileSession* session = openEdited(h, source);
    EXPECT_FALSE(session->changedOnDisk(source)) << "as opened";

    // Another instance saves its own version of the file.
    writeWav(QString::fromStdString(source), engine_test::pattern(7, originalFrames + 100));
    EXPECT_TRUE(session->changedOnDisk(source));

    ASSERT_TRUE(session->saveFile(source, nullptr));
    EXPECT_FALSE(session->changedOnDisk(source)) << "this session's own save is what it knows now";
    QFile::remove(QString::fromStdString(source));
    EXPECT_FALSE(session->changedOnDisk(source)) << "a file that is gone has nothing to overwrite";
}

// A file that another program changes while it is open here: the change is
// seen by its size and time before play and save read audio from it, the
// user hears of it once, and no save writes silence where the sound was.
#include "FileSessionTestFiles.h"

#include "engine/AppEngineImplementation.h"
#include "engine/MainApp.h"

#include <QFile>
#include <QFileInfo>

#include <unistd.h>

#include <functional>

#include <gtest/gtest.h>

using namespace engine_files_test;

namespace
{
class NoticeLog : public MainApp
{
public:
    void updateAllViews(const char*, const char*, int) override {}
    void createNewFile() override {}
    void playerThreadEnded(int) override {}
    void setContinuousRepaint(bool) override {}
    void reportAudioFailure(const QString& text) override { notices << text; }
    QStringList notices;
};

QByteArray contentOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

// A fault here plays and saves as if nothing happened: Save As writes
// seconds of silence and reports success, and the user never hears why.
TEST(FileChangedUnderneath, ATruncatedFileIsToldOnceAndNeverSavedAsSilence)
{
    struct Case
    {
        const char* action;
        std::function<bool(engine_test::HeadlessEngine&, FileSession*, const QString& opened, const QString& other)> run;
        bool reachesTheNotices; // play tells through the application's notice
    };
    const Case cases[] = {
        {"play",
         [](engine_test::HeadlessEngine& h, FileSession*, const QString&, const QString&) {
             h.engine.startPlayback(0);
             h.engine.stopAudio(false, false);
             return true;
         },
         true},
        {"save",
         [](engine_test::HeadlessEngine&, FileSession* s, const QString& opened, const QString&) {
             return !s->saveFile(opened.toStdString(), nullptr);
         },
         false},
        {"save as",
         [](engine_test::HeadlessEngine&, FileSession* s, const QString&, const QString& other) {
             return !s->saveFile(other.toStdString(), nullptr) && !QFileInfo::exists(other);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        engine_test::HeadlessEngine h;
        NoticeLog app;
        h.engine.setMainApp(&app);
        const QString opened = h.folder.filePath("lesson.wav");
        const QString other = h.folder.filePath("copy.wav");
        writeWav(opened, engine_test::pattern(0, 48000 * 3));
        FileSession* session = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(session->openFile(opened.toStdString(), nullptr));
        session->setSelection({100, 200});
        session->deleteSelection();
        EXPECT_EQ(session->sourceFileChange(), FileSession::SourceChange::None);

        ASSERT_EQ(::truncate(opened.toUtf8().constData(), 2000), 0);
        const QByteArray truncated = contentOf(opened);
        EXPECT_EQ(session->sourceFileChange(), FileSession::SourceChange::Shortened);
        EXPECT_TRUE(c.run(h, session, opened, other)) << "the save wrote or reported success";
        EXPECT_EQ(contentOf(opened), truncated) << "the shortened file was written over";
        EXPECT_FALSE(session->sourceSaveRefusal().isEmpty());
        if (c.reachesTheNotices) {
            ASSERT_EQ(app.notices.size(), 1);
            EXPECT_TRUE(app.notices[0].contains("shortened")) << app.notices[0].toStdString();
            c.run(h, session, opened, other);
            EXPECT_EQ(app.notices.size(), 1) << "the same change was told twice";
        }
        EXPECT_FALSE(session->isSaved());
        h.engine.setMainApp(nullptr);
    }
}

TEST(FileChangedUnderneath, EachKindOfChangeIsToldOnce)
{
    engine_test::HeadlessEngine h;
    const QString opened = h.folder.filePath("lesson.wav");
    writeWav(opened, engine_test::pattern(0, 4800));
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_TRUE(session->openFile(opened.toStdString(), nullptr));
    EXPECT_TRUE(session->takeSourceChangeNotice().isEmpty());

    // Rewritten longer: the sound may differ, the audio is still there.
    writeWav(opened, engine_test::pattern(7, 9600));
    EXPECT_EQ(session->sourceFileChange(), FileSession::SourceChange::Changed);
    EXPECT_TRUE(session->sourceSaveRefusal().isEmpty());
    EXPECT_TRUE(session->takeSourceChangeNotice().contains("changed"));
    EXPECT_TRUE(session->takeSourceChangeNotice().isEmpty()) << "told twice";

    // Then removed: a new change, told again.
    ASSERT_TRUE(QFile::remove(opened));
    EXPECT_EQ(session->sourceFileChange(), FileSession::SourceChange::Removed);
    EXPECT_TRUE(session->takeSourceChangeNotice().contains("deleted"));
    EXPECT_TRUE(session->takeSourceChangeNotice().isEmpty());

    // Its sound is still open: saved under another name, which becomes the
    // file compared with.
    session->markChanged();
    const QString kept = h.folder.filePath("kept.wav");
    ASSERT_TRUE(session->saveFile(kept.toStdString(), nullptr));
    // The rewrite above put other samples where the edit reads, as the
    // notice said; the removal took nothing more.
    EXPECT_EQ(readSoundFile(kept.toStdString()).samples, engine_test::pattern(7, 4800));
    EXPECT_EQ(session->sourceFileChange(), FileSession::SourceChange::None);
}

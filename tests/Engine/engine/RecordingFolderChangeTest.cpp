// A recording folder chosen while a document is open applies to that
// document's next take at once, not only to documents made afterwards.
#include "EngineTestSupport.h"

#include "audio/FileManager.h"
#include "engine/FileSession.h"

#include <QDir>

#include <gtest/gtest.h>

using namespace engine_test;

TEST(RecordingFolderChange, TheOpenDocumentsNextTakeGoesToTheNewFolder)
{
    HeadlessEngine h;
    FileSession* session = h.engine.createFileSession(true, nullptr);
    ASSERT_NE(session, nullptr);
    FileManager* model = session->getFileManager();
    ASSERT_NE(model, nullptr);
    const std::string before = model->getTempFolder();
    ASSERT_FALSE(before.empty());

    const QString chosen = h.folder.filePath("chosen");
    ASSERT_TRUE(QDir().mkpath(chosen));
    // As the recording settings page sets it (without the trailing '/').
    h.impl()->deviceOptions.setRecordingTempFolder(chosen.toUtf8().constData());
    h.engine.record();
    EXPECT_EQ(h.state(), h.stateAt(AppEngineImplementation::StateIndex::RecordingState));
    const std::string expected = chosen.toStdString() + "/talvik-svl-Temp/";
    EXPECT_EQ(model->getTempFolder().rfind(expected, 0), 0u) << model->getTempFolder();
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(before))) << "the empty folder of before went";
    h.engine.stopAudio(true, true);
}

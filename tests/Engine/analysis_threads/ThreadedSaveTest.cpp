// A file session's save written on a thread of its own while the GUI thread
// goes on: the update threads analyse the same file, the GUI thread runs its
// event loop with update passes and reads the document's state, and the
// listener hears the writing on the save's thread. The saved file holds
// exactly the edit; a cancel leaves the file that was there as it was and
// the document unsaved.
#include "Engine/engine_editing/SessionFixture.h"

#include "audio/FileManager.h"
#include "devices/WaveViewLoadListener.h"
#include "edit/DataEditCommands.h"
#include "engine/FileSaveThread.h"
#include "engine/TimeRulerEventManager.h"

#include <QFile>

#include <atomic>
#include <optional>

using editing_test::fileFrames;
using editing_test::SessionTest;

namespace
{
// Hears the writing from the save's thread; cancels at report `cancelAt`
// (0: never).
class ThreadListener : public WaveViewLoadListener
{
public:
    explicit ThreadListener(int cancelAtReport) : cancelAt(cancelAtReport) {}
    void setAction(StringTable::StringID) override { note(); }
    void setActionText(const QString&, bool) override { note(); }
    bool reportProgress(double percent) override
    {
        note();
        lastPercent.store(percent);
        const int n = ++reports;
        if (cancelAt > 0 && n >= cancelAt)
            cancelled = true;
        return !cancelled.load();
    }
    bool isCancelled() override { return cancelled.load(); }
    void completed(bool) override {}

    void note()
    {
        if (QThread::currentThread() == QCoreApplication::instance()->thread())
            onGuiThread = true;
    }
    const int cancelAt;
    std::atomic<int> reports{0};
    std::atomic<double> lastPercent{0.0};
    std::atomic<bool> cancelled{false};
    std::atomic<bool> onGuiThread{false};
};

QByteArray bytesOf(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}
} // namespace

TEST_F(SessionTest, ASaveWrittenOnItsOwnThreadWhileTheGuiAndTheUpdateThreadsGoOn)
{
    FileManager& model = *session->getFileManager();
    std::vector<short> edited = editing_test::readFileShorts(path);
    ASSERT_EQ(edited.size(), static_cast<std::size_t>(fileFrames));
    // An edit of three blocks: frames 30000 to 50000 cut out.
    edited.erase(edited.begin() + 30000, edited.begin() + 50000);
    {
        QMutexLocker lock(model.getMutex());
        FileManagerCommands::DataDeleteCommand cut(*model.getBlockList(), 30000, 50000);
        cut.apply();
    }
    session->markChanged();
    TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
    manager.setSynchronous(false);
    manager.setSpectrogramViewRegistered(true);
    manager.setSpectrumViewRegistered(true);

    const std::string target = h->folder.filePath("saved.wav").toStdString();
    struct Round
    {
        const char* name;
        int cancelAt;
        bool saved;
    };
    const Round rounds[] = {{"saved", 0, true}, {"cancelled at the second chunk", 2, false}};
    QByteArray before;
    for (const Round& r : rounds) {
        SCOPED_TRACE(r.name);
        if (!r.saved) {
            session->markChanged();
            before = bytesOf(target);
            ASSERT_FALSE(before.isEmpty());
        }
        ThreadListener listener(r.cancelAt);
        std::optional<bool> result;
        FileSaveThread save(session, target, &listener);
        save.start([&result](bool saved) { result = saved; });
        EXPECT_TRUE(save.isRunning());
        long turns = 0;
        // The GUI thread's side: update passes, and the reads a repaint does.
        ASSERT_TRUE(spinUntil([&] {
            ++turns;
            input().invalidate(0);
            h->engine.updateViews();
            EXPECT_FALSE(session->getFilePath().empty());
            EXPECT_EQ(session->getFrameCount(), static_cast<int>(edited.size()));
            return result.has_value();
        }));
        EXPECT_FALSE(save.isRunning());
        EXPECT_EQ(*result, r.saved);
        EXPECT_FALSE(listener.onGuiThread.load()) << "the writing reports from its own thread";
        EXPECT_GT(listener.reports.load(), 0);
        EXPECT_GT(turns, 0);
        EXPECT_EQ(session->isSaved(), r.saved);
        if (r.saved) {
            EXPECT_EQ(session->getFilePath(), target);
            EXPECT_EQ(editing_test::readFileShorts(target), edited);
        } else {
            EXPECT_EQ(bytesOf(target), before) << "the file that was there is as it was";
        }
    }
    // The document still reads the edit after both.
    EXPECT_EQ(session->getFrameCount(), static_cast<int>(edited.size()));
    manager.stopThreads();
}

// A save dropped while its writing runs (the window that owned it went)
// stops the writing, waits for it and leaves no partial file behind.
TEST_F(SessionTest, ASaveDroppedWhileWritingStopsItsThread)
{
    session->insertSilence(20.0);
    const std::string target = h->folder.filePath("dropped.wav").toStdString();
    ThreadListener listener(0);
    {
        FileSaveThread save(session, target, &listener);
        save.start([](bool) { ADD_FAILURE() << "a dropped save tells no one"; });
        ASSERT_TRUE(spinUntil([&] { return listener.reports.load() > 0; }));
    }
    QCoreApplication::processEvents();
    const QStringList left = QDir(h->folder.path()).entryList({".dropped.wav.*"}, QDir::Files | QDir::Hidden);
    EXPECT_TRUE(left.isEmpty()) << left.join(' ').toStdString();
    if (QFile::exists(QString::fromStdString(target)))
        EXPECT_TRUE(session->isSaved()) << "a file written in full is the document's";
    else
        EXPECT_FALSE(session->isSaved());
}

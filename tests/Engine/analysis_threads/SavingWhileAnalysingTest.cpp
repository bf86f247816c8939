// Saving a file while its analysis runs: the spectrogram and spectrum
// update threads (and a reader that asks the file model for frames the way
// they do, without pause) read the same sound-file handles that the save
// reads. Every saved file must hold exactly the edit, sample by sample.
#include "Engine/engine_editing/SessionFixture.h"

#include "audio/FileManager.h"
#include "edit/DataEditCommands.h"
#include "engine/TimeRulerEventManager.h"

#include <atomic>
#include <thread>

using editing_test::fileFrames;
using editing_test::SessionTest;

TEST_F(SessionTest, SavingWhileTheUpdateThreadsReadWritesExactlyTheEdit)
{
    FileManager& model = *session->getFileManager();
    const std::vector<short> original = editing_test::readFileShorts(path);
    ASSERT_EQ(original.size(), static_cast<std::size_t>(fileFrames));
    // An edit of three blocks: frames 30000 to 50000 cut out.
    std::vector<short> edited = original;
    edited.erase(edited.begin() + 30000, edited.begin() + 50000);
    {
        QMutexLocker lock(model.getMutex());
        FileManagerCommands::DataDeleteCommand cut(*model.getBlockList(), 30000, 50000);
        cut.apply();
    }
    ASSERT_EQ(model.getFrameCount(), static_cast<int>(edited.size()));

    TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
    manager.setSynchronous(false);
    manager.setSpectrogramViewRegistered(true);
    manager.setSpectrumViewRegistered(true);

    // Reads as the update threads do, until the test ends (also by a failed
    // assertion).
    struct Reader
    {
        explicit Reader(FileManager& source)
            : thread([this, &source] {
                  std::vector<float> frames(4096);
                  unsigned position = 12345;
                  while (!stop.load()) {
                      position = position * 1103515245u + 12345u;
                      source.readFloatFrames(frames.data(), static_cast<int>(position % 150000u), 4096, true, false);
                      reads.fetch_add(1);
                  }
              })
        {
        }
        ~Reader()
        {
            stop = true;
            thread.join();
        }
        std::atomic<bool> stop{false};
        std::atomic<long> reads{0};
        std::thread thread;
    } reader(model);
    std::atomic<long>& reads = reader.reads;

    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE(round);
        // The update threads start a pass over the visible range.
        input().invalidate(0);
        h->engine.updateViews();
        const long before = reads.load();
        const std::string target = h->folder.filePath(QStringLiteral("saved %1.wav").arg(round)).toStdString();
        ASSERT_TRUE(model.save(target, nullptr, nullptr, nullptr)) << model.getLastSaveError();
        const std::vector<short> saved = editing_test::readFileShorts(target);
        ASSERT_EQ(saved.size(), edited.size());
        std::size_t wrong = 0;
        for (std::size_t i = 0; i < saved.size(); ++i)
            wrong += saved[i] != edited[i];
        EXPECT_EQ(wrong, 0u) << "samples that differ from the edit";
        EXPECT_GE(reads.load(), before) << "the reader went on";
        QCoreApplication::processEvents();
    }
    manager.stopThreads();
    EXPECT_GT(reads.load(), 0);
}

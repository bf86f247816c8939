// The engine's conversion and peak caches reached from file sessions:
// compressed files open through a WAV copy in the cache folder (converted
// once), their overview lands in the peak cache, a compressed export is
// written through the cache's working WAV, and the index files sit in the
// engine's cache folder.
#include "FileSessionTestFiles.h"

#include "audio/FileConverterCache.h"
#include "audio/PeakFileCache.h"
#include "foundation/FileUtils.h"
#include "engine/FileSessionImplementation.h"
#include "sliders/SliderData.h"

#include <QDateTime>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <cmath>

#include <gtest/gtest.h>

using namespace engine_files_test;

namespace
{
constexpr int sourceRate = 44100;

std::vector<float> sine(int frames)
{
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        out[static_cast<std::size_t>(i)] = 0.5f * static_cast<float>(std::sin(2.0 * M_PI * 440.0 * i / sourceRate));
    return out;
}

bool writeOgg(const std::string& path)
{
    SF_INFO info{};
    info.samplerate = sourceRate;
    info.channels = 1;
    info.format = SF_FORMAT_OGG | SF_FORMAT_VORBIS;
    SNDFILE* file = sf_open(path.c_str(), SFM_WRITE, &info);
    if (!file)
        return false;
    const std::vector<float> samples = sine(sourceRate);
    sf_writef_float(file, samples.data(), sourceRate);
    return sf_close(file) == 0;
}

// A 1 s tone encoded by the ffmpeg program in the codec its extension takes.
bool engineCachesWriteWithFFmpeg(const std::string& path)
{
    const QString program = QStandardPaths::findExecutable(QStringLiteral("ffmpeg"));
    if (program.isEmpty())
        return false;
    QProcess ffmpeg;
    ffmpeg.start(program, {"-nostdin", "-hide_banner", "-loglevel", "error", "-f", "lavfi", "-i",
                           "sine=frequency=440:duration=1:sample_rate=44100", "-ac", "1", "-y",
                           QString::fromStdString(path)});
    return ffmpeg.waitForFinished(30000) && ffmpeg.exitStatus() == QProcess::NormalExit && ffmpeg.exitCode() == 0;
}

std::string mainFilePath(FileSession& session)
{
    FileManager* model = session.getFileManager();
    const SoundFileEntry* entry = model ? model->findEntry(model->getMainFileNumber()) : nullptr;
    return entry ? entry->path : std::string();
}

// The entries of an index file as another program instance reads them.
std::vector<FileConverterCache::CacheEntry> indexEntries(const QString& path, const QString& derivedBase)
{
    FileConverterCache reader;
    reader.setFolder(derivedBase.toStdString());
    reader.loadFromFile(path.toStdString());
    return reader.getEntries();
}
} // namespace

TEST(EngineCaches, CompressedFilesOpenThroughTheConversionCacheOnceAndExportThroughIt)
{
    const struct
    {
        const char* extension;
        bool (*make)(const std::string&);
    } cases[] = {{"ogg", writeOgg}, {"mp3", engineCachesWriteWithFFmpeg}, {"m4a", engineCachesWriteWithFFmpeg}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.extension);
        engine_test::HeadlessEngine h;
        const std::string source = h.folder.filePath(QStringLiteral("tone.") + c.extension).toStdString();
        if (!c.make(source))
        {
            ADD_FAILURE() << "could not make the " << c.extension << " fixture";
            continue;
        }
        const QString cacheFolder = h.folder.filePath("cache");
        EXPECT_EQ(h.engine.getConverterCache().getIndexPath(), (cacheFolder + "/Cache.xml").toStdString());
        EXPECT_EQ(h.engine.getPeakFileCache().getIndexPath(), (cacheFolder + "/pfCache.xml").toStdString());

        FileSession* first = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(first->openFile(source, nullptr));
        EXPECT_EQ(first->getPathText().toStdString(), source);
        EXPECT_NEAR(first->getFrameCount(), sourceRate, sourceRate / 10);
        EXPECT_EQ(first->getSampleRate(), sourceRate);

        // The model reads a WAV copy inside the derived-files folder (the
        // chosen recording folder), listed in the index.
        const std::string copy = mainFilePath(*first);
        const QString derivedFolder = h.folder.filePath("talvik-svl-Cache");
        EXPECT_EQ(QFileInfo(QString::fromStdString(copy)).absolutePath(), derivedFolder);
        const std::vector<FileConverterCache::CacheEntry> onDisk = indexEntries(cacheFolder + "/Cache.xml", h.folder.path());
        ASSERT_EQ(onDisk.size(), 1u);
        EXPECT_EQ(onDisk[0].file, copy);
        EXPECT_EQ(h.engine.getConverterCache().getEntries().size(), 1u);
        // The overview went into the peak cache.
        ASSERT_EQ(h.engine.getPeakFileCache().getEntries().size(), 1u);
        EXPECT_GT(QFileInfo(QString::fromStdString(h.engine.getPeakFileCache().getEntries()[0].file)).size(), 0);

        // A second open finds the copy: no conversion, same file untouched.
        const QDateTime converted = QFileInfo(QString::fromStdString(copy)).lastModified();
        FileSession* second = h.engine.createFileSession(true, nullptr);
        ASSERT_TRUE(second->openFile(source, nullptr));
        EXPECT_EQ(mainFilePath(*second), copy);
        EXPECT_EQ(QFileInfo(QString::fromStdString(copy)).lastModified(), converted);
        EXPECT_EQ(second->getFrameCount(), first->getFrameCount());

        // Export through the cache's working WAV, slider layout in the comment.
        first->getSliderData()->setNumSliders(4, true);
        const std::string exported = h.folder.filePath("exported.ogg").toStdString();
        ASSERT_TRUE(first->saveFile(exported, nullptr));
        const WavContent back = readSoundFile(exported);
        ASSERT_TRUE(back.opened);
        EXPECT_EQ(back.format & SF_FORMAT_TYPEMASK, SF_FORMAT_OGG);
        EXPECT_NEAR(static_cast<double>(back.frames), first->getFrameCount(), sourceRate / 10);
        EXPECT_NE(back.comment.find("numSliders=\"4\""), std::string::npos);
        EXPECT_EQ(QFileInfo(QString::fromStdString(mainFilePath(*first))).absolutePath(), derivedFolder);
        EXPECT_EQ(first->getPathText().toStdString(), exported);
    }
}

TEST(EngineCaches, WithoutAChosenRecordingFolderDerivedFilesStayInTheCacheFolder)
{
    engine_test::HeadlessEngine h;
    AppEngineImplementation* impl = h.impl();
    // The system temporary folder is the default recording folder: a fixed
    // sub-folder there could belong to someone else.
    impl->deviceOptions.setRecordingTempFolder(getTempFolder().c_str());
    impl->setCacheFolder(h.folder.filePath("cache").toStdString());
    EXPECT_EQ(h.engine.getConverterCache().cacheFolder(), h.folder.filePath("cache/talvik-svl-Cache/"));
    EXPECT_EQ(h.engine.getPeakFileCache().cacheFolder(), h.folder.filePath("cache/talvik-svl-Cache/"));
    // An empty folder name means the per-user cache location.
    impl->setCacheFolder(std::string());
    EXPECT_EQ(h.engine.getConverterCache().getIndexPath(), AppEngineImplementation::defaultCacheIndexPath("Cache.xml"));
    EXPECT_NE(h.engine.getConverterCache().getIndexPath().find("/Talvik Software/Sonvela/"), std::string::npos);
}

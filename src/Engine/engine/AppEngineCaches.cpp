// The engine's two persistent caches: the conversion cache (WAV copies of
// media the sound-file library cannot open, and the working WAVs of
// compressed saves) and the peak cache (waveform overviews). Their index
// files live in the engine's cache folder: the per-user cache location until
// the application names another one with setCacheFolder.
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"

#include "audio/PeakData.h"
#include "foundation/FileUtils.h"

#include <QDir>
#include <QStandardPaths>

namespace
{
std::string cacheFolderWithSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

bool sameFolder(const std::string& a, const std::string& b)
{
    return QDir::cleanPath(QString::fromStdString(a)) == QDir::cleanPath(QString::fromStdString(b));
}
} // namespace

std::string AppEngineImplementation::defaultCacheFolder()
{
    // Not the application-named location: the engine may be built before the
    // application has its names, and the folder must not move afterwards.
    QString base = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
    if (base.isEmpty())
        base = QDir::homePath() + QStringLiteral("/.cache");
    return cacheFolderWithSlash((base + QStringLiteral("/Talvik Software/Sonvela/")).toStdString());
}

std::string AppEngineImplementation::defaultCacheIndexPath(const char* name)
{
    return defaultCacheFolder() + name;
}

void AppEngineImplementation::setCacheFolder(const std::string& folder)
{
    cacheFolder = folder.empty() ? defaultCacheFolder() : cacheFolderWithSlash(folder);
    converterCache.setIndexPath(cacheFolder + "Cache.xml");
    peakFileCache.setIndexPath(cacheFolder + "pfCache.xml");
    withCacheFolders(cacheFolder);
}

void AppEngineImplementation::applyCacheOptions()
{
    // The peak cache keeps the larger limit it was built with.
    converterCache.applyOptions();
    withCacheFolders(cacheFolder);
}

std::string AppEngineImplementation::withCacheFolders(const std::string& base)
{
    // Derived files follow a recording folder the user chose (it is where
    // large scratch files are meant to go); the shared system temporary
    // folder is never used for them, since its fixed sub-folder name could
    // be taken by another user first.
    const std::string& recordingFolder = deviceOptions.getRecordingTempFolder();
    const bool chosen = !recordingFolder.empty() && !sameFolder(recordingFolder, getTempFolder());
    const std::string& derived = chosen ? recordingFolder : base;
    converterCache.setFolder(derived);
    peakFileCache.setFolder(derived);
    return base;
}

bool AppEngineImplementation::loadWaveformOverview(const std::string& path, PeakData& overview,
                                                   WaveViewLoadListener* listener)
{
    return peakFileCache.loadOrCreate(path, overview, listener);
}

FileConverterCache& AppEngine::getConverterCache() const
{
    return implementation->converterCache;
}

PeakFileCache& AppEngine::getPeakFileCache() const
{
    return implementation->peakFileCache;
}

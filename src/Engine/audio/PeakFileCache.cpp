/*
 * Serves a waveform overview from a cached peak file when one is found and accepted, and otherwise
 * computes it from the audio and stores it.
 */
#include "audio/PeakFileCache.h"

#include "audio/PeakData.h"
#include "foundation/FileUtils.h"

PeakFileCache::PeakFileCache(Options::VarnikGraphOptions* optionsRecord, const std::string& index)
    : FileConverterCache(optionsRecord, index)
{
    limit *= 5;
}

bool PeakFileCache::loadOrCreate(const std::string& audioPath, PeakData& overview, WaveViewLoadListener* listener)
{
    const std::string id = makeCacheId(audioPath, true);
    std::string file;
    bool isNew = true;
    lookupEntry(id, file, isNew);
    if (!isNew && !file.empty() && overview.readFromFile(QString::fromStdString(file)))
        return true;
    if (!overview.computeFromSource(listener))
        return false;
    if (!file.empty()) {
        createDirectoryForFile(file.c_str());
        // A failed write does not change the result, since the overview in memory is already
        // complete.
        overview.writeToFile(QString::fromStdString(file));
    }
    return true;
}

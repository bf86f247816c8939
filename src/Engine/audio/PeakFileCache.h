#pragma once
// The persistent cache of peak files (the binary form of a file's waveform
// overview), so that reopening a file does not read all of its audio. Same
// index, folder and safety rules as the conversion cache, with five times
// its limit; the index root is also "FileConverterCache".
//
// Owned by the engine; GUI thread only (the file session calls loadOrCreate
// right after its model opened a file).
#include "audio/FileConverterCache.h"

class PeakData;

class PeakFileCache : public FileConverterCache
{
public:
    explicit PeakFileCache(Options::VarnikGraphOptions* options = nullptr, const std::string& indexPath = {});

    // Reads the overview from the cached peak file of audioPath, or computes
    // it from the audio and writes the peak file. False only when the
    // listener cancelled the computation (nothing is written then).
    bool loadOrCreate(const std::string& audioPath, PeakData& overview, WaveViewLoadListener* listener);
};

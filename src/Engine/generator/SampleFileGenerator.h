#pragma once
// Writes the three demonstration files into a sample folder: two click tracks
// and a stereo file in which a steady tone and a slow sweep cross.
//
// Called by the start-up in its install mode (GUI thread) with the sample
// folder. Every file is computed whole in memory, then written as 16-bit FLAC
// at 44100 Hz into a temporary file beside the target and renamed over it,
// so that a failed write leaves an older file as it was. A file that cannot
// be written is logged and skipped; the next files are still attempted.
#include <string>
#include <vector>

class SampleFileGenerator
{
public:
    // The file names in writing order, built once.
    static const std::vector<std::string>& sampleFileNames();

    // folderUtf8 need not end with '/'; missing folders are created. With
    // keepExisting a file already in the folder (perhaps changed by the user)
    // is left as it is and counts as written.
    explicit SampleFileGenerator(const std::string& folderUtf8, bool keepExisting = false);

    // Number of the three files that were written (or kept).
    int writtenCount() const { return written; }

    // Mono click track at 44100 Hz: a click every quarter second, the first
    // of every four at the semitone nearest 1246 Hz, the others nearest
    // 831 Hz, each burst run on to the next zero crossing.
    static bool writeClickTrack(const std::string& path, double burstSeconds, double durationSeconds);
    static std::vector<double> clickTrackSamples(double burstSeconds, double durationSeconds);

    // Left a sine of steadyHz, right a linear sweep from sweepStartHz to
    // sweepEndHz over the whole duration; amplitude 0.9.
    static bool writeCrossingFrequencies(const std::string& path, int sampleRate, double durationSeconds,
                                         double steadyHz, double sweepStartHz, double sweepEndHz);
    static std::vector<double> crossingFrequencySamples(int sampleRate, double durationSeconds, double steadyHz,
                                                        double sweepStartHz, double sweepEndHz);

    // Interleaved doubles in -1..1 to 16-bit FLAC, through temp + rename.
    static bool writeSampleFile(const std::string& path, int sampleRate, const std::vector<double>& samples,
                                int channels);

private:
    int written = 0;
};

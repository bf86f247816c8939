#pragma once
// The bin table of a real transform of N points at a sample rate: bin width,
// bin count N/2 and the centre frequency of every bin (bin 0 at 1e-12 Hz so
// that it can stand on a logarithmic axis). Filled by the analyzer's init;
// read-only afterwards, so any thread may read it while the analyzer is not
// being re-initialised.
#include <vector>

class FFTPointsBase
{
public:
    static constexpr double zeroBinFrequency = 1e-12;

    // Rebuilds the table; a size below 2 or a sample rate that is not a
    // positive number empties it.
    void setBins(double sampleRate, int points);

    // The bin whose centre is nearest to f: a tie goes to the upper bin; a
    // frequency above the last bin gives the last index, one below the first
    // gives 0. 0 for an empty table.
    int nearestBin(double frequency) const;

    double binWidth = 0.0;
    int binCount = 0;
    std::vector<double> binFrequencies;
};

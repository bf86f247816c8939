#pragma once
// Test helper: the pitch of blocks taken as the spectrogram takes them, with
// the default analysis settings: an analyzer with its Tartini3 detector,
// a display map and a column, one block per call with the previous block's
// pitch handed on. Shared by the accuracy test and the comparison program.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "settings/AnalyzerData.h"
#include "support/PitchTestSet.h"

#include <vector>

class SpectrogramPitchTrack
{
public:
    explicit SpectrogramPitchTrack(int rate)
    {
        Options::AnalyzerData settings;
        detector.initFromSettings(rate, settings);
        analyzer.setPitchFilter(&detector);
        analyzer.initFromSettings(settings, rate);
        LinLogConverter axis;
        axis.setPixelSize(512);
        map.build(512, analyzer.binCount, rate, axis, 0);
        column.resize(static_cast<std::size_t>(map.getOutputCount()));
    }

    // Frames of one block, and from a block's start to the centre of its
    // pitch window.
    int blockFrames() const { return analyzer.windowLength(); }
    int blockToCentre() const { return analyzer.getPitchOffset() + detector.windowSize() / 2; }

    // The pitch of the block at start (0 for none).
    double pitchAt(const std::vector<float>& samples, int start, double previous)
    {
        double pitch = -1.0;
        analyzer.analyze(samples.data() + start, column.data(), map, &pitch, static_cast<float>(previous));
        return pitch;
    }

    // Frames every 10 ms over a test-set item, scored.
    pitch_test_set::Score score(const pitch_test_set::Item& item)
    {
        const int toCentre = blockToCentre();
        return pitch_test_set::scoreItem(item, pitch_test_set::sampleRate / 100, detector.windowSize() / 2, toCentre,
                                         blockFrames() - toCentre, [&](int centre, double previous) {
                                             return pitchAt(item.samples, centre - toCentre, previous);
                                         });
    }

    FrequencyAndPitchAnalyzer analyzer;
    tartini::Tartini3 detector;

private:
    DisplayBinMap map;
    std::vector<float> column;
};

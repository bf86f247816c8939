// The pitch of the spectrogram columns as a view gets it: the spectrogram
// model with the default analysis settings and its Tartini3 detector, one
// pass over many consecutive columns, read from the pitch history.
//
// A harmonic tone (partials at f, 2f and 3f, 0.3/0.2/0.15) that starts from
// silence and then stays perfectly steady, seen at a close zoom (16 frames
// per column), so that hundreds of columns have the tone's start inside
// their analysis block and hundreds more see only the steady tone. While the
// start lay inside the spectrum's block, the splatter of the abrupt start
// filled the spectrum around and below the partials, and the harmonic choice
// counted it as the odd harmonics of f/2 and f/3: the track fell to the
// lower octave and a twelfth and stayed there for as long as the block held
// the start.
#include "analysis/AnalysisSampleSource.h"
#include "analysis/FreqViewModelInput.h"
#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "settings/AnalyzerData.h"

#include <QMutexLocker>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
constexpr int spectrogramPitchRate = 44100;

class StartingToneSource : public AnalysisSampleSource
{
public:
    StartingToneSource(double hertz, int frames) : data(static_cast<std::size_t>(frames))
    {
        for (int i = 0; i < frames; ++i) {
            const double t = double(i) / spectrogramPitchRate;
            const double v = 0.3 * std::sin(2.0 * M_PI * hertz * t) + 0.2 * std::sin(2.0 * M_PI * 2.0 * hertz * t)
                             + 0.15 * std::sin(2.0 * M_PI * 3.0 * hertz * t);
            // As a 16-bit file holds it.
            data[static_cast<std::size_t>(i)] = static_cast<float>(std::lrint(v * 32767.0) / 32768.0);
        }
    }
    // Silence before the first frame and after the last.
    void readMonoFrames(float* out, int32_t start, int32_t count) override
    {
        for (int32_t i = 0; i < count; ++i) {
            const int64_t f = int64_t(start) + i;
            out[i] = (f >= 0 && f < int64_t(data.size())) ? data[static_cast<std::size_t>(f)] : 0.0f;
        }
    }
    std::vector<float> data;
};

TEST(SpectrogramPitch, ToneStartingFromSilenceKeepsItsOctaveInEveryColumn)
{
    constexpr int columns = 400;
    constexpr int framesPerColumn = 16;
    for (double hertz : {147.0, 220.0, 330.0, 440.0}) {
        SCOPED_TRACE(hertz);
        Options::AnalyzerData settings;
        tartini::Tartini3 detector;
        FrequencyAndPitchAnalyzer analyzer;
        detector.initFromSettings(spectrogramPitchRate, settings);
        analyzer.setPitchFilter(&detector);
        analyzer.initFromSettings(settings, spectrogramPitchRate);
        ASSERT_EQ(analyzer.getPitchFilter(), &detector);

        StartingToneSource source(hertz, spectrogramPitchRate);
        FreqViewModelSpectrogram model;
        model.setSampleSource(&source);
        model.setAnalyzer(&analyzer);
        LinLogConverter axis;
        axis.setPixelSize(256);
        SpectrogramColumnExchange::Geometry geometry;
        geometry.columnPlaces = columns;
        geometry.axisPixels = 256;
        geometry.binCount = analyzer.binCount;
        geometry.sampleRate = spectrogramPitchRate;
        model.setupDisplay(geometry, axis, 0);
        model.setColumnOptions(true, true, false);

        FreqViewModelInput request;
        request.setWindow(analyzer.windowLength(), analyzer.binCount);
        request.pitchWindow = detector.windowSize();
        request.secondsPerFrame = 1.0 / spectrogramPitchRate;
        request.setDisplayMode(2, 0);
        request.setWidth(columns);
        request.columnCount = columns;
        request.setFramesPerColumn(framesPerColumn);
        request.setFileLength(static_cast<int>(source.data.size()));
        request.setColumnRange(FrameRange{0, columns});
        {
            QMutexLocker lock(&analyzer.getMutex());
            model.update(request, true);
        }
        ASSERT_EQ(model.getLastPassColumns(), columns);

        SpectrogramColumnExchange& exchange = model.getExchange();
        exchange.post();
        exchange.acquireRead();
        const PitchHistory& history = exchange.readHistory();
        ASSERT_EQ(history.pitch.size(), static_cast<std::size_t>(columns));
        int voiced = 0;
        int wrong = 0;
        int firstWrong = -1;
        double firstWrongHz = 0.0;
        for (int c = 0; c < columns; ++c) {
            const double pitch = history.pitch[static_cast<std::size_t>(c)];
            if (!(pitch > 0.0))
                continue;
            ++voiced;
            if (std::fabs(1200.0 * std::log2(pitch / hertz)) > 50.0) {
                if (firstWrong < 0) {
                    firstWrong = c;
                    firstWrongHz = pitch;
                }
                ++wrong;
            }
        }
        exchange.releaseRead();
        EXPECT_EQ(wrong, 0) << "first at column " << firstWrong << " (" << firstWrongHz << " Hz)";
        EXPECT_GE(voiced, columns - 2);
    }
}

} // namespace

// The pitch of a file as the engine computes it with its update threads
// running: a generated sung tone (harmonics, vowel-like spectrum, vibrato)
// is opened, the view's threads compute the spectrogram columns and the
// spectrum at the cursor, and both the pitch history of the columns and the
// spectrum's pitch hold the tone's pitch. A change of the analyzer settings
// rebuilds the analyzers with the new sizes and the threads deliver again.
// A steady pure tone, seen as the program first shows a file of a few
// seconds (a column every 150 frames or so), has its pitch in every column.
#include "SessionFixture.h"

#include "analysis/FreqViewModelSpectrogram.h"
#include "analysis/FreqViewSpectrumData.h"
#include "engine/FreqViewRangeThreadListener.h"
#include "engine/SpectrumUpdateListener.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/ViewAnalysis.h"
#include "settings/AnalyzerData.h"

#include <cmath>
#include <mutex>
#include <vector>


namespace
{
constexpr int rate = 44100;
constexpr int seconds = 3;
constexpr double toneHz = 262.0;

// Writes the samples as a 16-bit mono WAV at the test's rate.
bool writeMonoWav(const std::string& path, const std::vector<float>& samples)
{
    SoundFile file;
    file.info.samplerate = rate;
    file.info.channels = 1;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (!file.open(path, SFM_WRITE))
        return false;
    const auto frames = static_cast<sf_count_t>(samples.size());
    const bool written = file.writef_float(samples.data(), frames) == frames;
    file.close();
    return written;
}

// A sung C4: 15 harmonics under an /a/-like envelope, 5.5 Hz vibrato of
// +-30 cents, 0.4 peak.
bool writeSungTone(const std::string& path)
{
    const int frames = seconds * rate;
    std::vector<float> samples(static_cast<std::size_t>(frames));
    double phase = 0.0;
    for (int i = 0; i < frames; ++i) {
        const double f0 = toneHz * std::pow(2.0, 30.0 / 1200.0 * std::sin(2.0 * M_PI * 5.5 * i / rate));
        phase += 2.0 * M_PI * f0 / rate;
        double v = 0.0;
        for (int h = 1; h <= 15; ++h) {
            const double f = h * f0;
            const double formant = 1.0 / (1.0 + std::pow((f - 730.0) / 150.0, 2))
                                   + 0.6 / (1.0 + std::pow((f - 1090.0) / 160.0, 2)) + 0.05;
            v += formant / h * std::sin(h * phase);
        }
        samples[static_cast<std::size_t>(i)] = static_cast<float>(0.25 * v);
    }
    return writeMonoWav(path, samples);
}

class PitchPipelineThreadResults : public FreqViewRangeThreadListener, public SpectrumUpdateListener
{
public:
    void columnsComputed(const FrameRange&) override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++passes;
    }
    void spectrumComputed() override
    {
        std::lock_guard<std::mutex> lock(mutex);
        ++spectra;
    }
    int passCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return passes;
    }
    int spectrumCount()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return spectra;
    }

private:
    std::mutex mutex;
    int passes = 0;
    int spectra = 0;
};

bool nearTone(double hertz)
{
    // The vibrato's 30 cents plus some room.
    return hertz > 0.0 && std::fabs(1200.0 * std::log2(hertz / toneHz)) < 60.0;
}

class PitchPipelineTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        h = std::make_unique<engine_test::HeadlessEngine>(rate);
        const std::string path = h->folder.filePath("sung.wav").toStdString();
        ASSERT_TRUE(writeSungTone(path));
        session = h->engine.createFileSession(true, nullptr);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(session->openFile(path, nullptr));
        session->initViews(1, columns, 64, 1, 1.0, 64, 64);
        TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
        manager.setSynchronous(false);
        manager.addFreqViewRangeThreadListener(&results);
        manager.addSpectrumUpdateListener(&results);
        manager.setSpectrogramViewRegistered(true);
        manager.setSpectrumViewRegistered(true);
        session->getTimeRulerModel()->setCursor(seconds * rate / 2);
    }
    void TearDown() override
    {
        if (!session)
            return;
        TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
        manager.stopThreads();
        manager.removeFreqViewRangeThreadListener(&results);
        manager.removeSpectrumUpdateListener(&results);
    }

    // Lets the threads compute the visible columns and one spectrum, then
    // stops them so that the GUI side may read.
    void runThreads()
    {
        const int passes = results.passCount();
        const int spectra = results.spectrumCount();
        session->getFreqViewModelInput()->invalidate(0);
        h->engine.updateViews();
        ASSERT_TRUE(spinUntil([&] { return results.passCount() > passes && results.spectrumCount() > spectra; }));
        session->getTimeRulerEventManager()->stopThreads();
    }

    // The columns' pitch history: how many columns hold the tone's pitch,
    // and how many hold another one.
    void readHistory(int& onTone, int& offTone)
    {
        SpectrogramColumnExchange& exchange = session->getSpectrogramModel()->getExchange();
        exchange.acquireRead();
        const PitchHistory& history = exchange.readHistory();
        onTone = offTone = 0;
        for (double pitch : history.pitch) {
            if (nearTone(pitch))
                ++onTone;
            else if (pitch > 0.0)
                ++offTone;
        }
        exchange.releaseRead();
    }

    static constexpr int columns = 40;
    std::unique_ptr<engine_test::HeadlessEngine> h;
    FileSession* session = nullptr;
    PitchPipelineThreadResults results;
};

// "Spectrum Resolution" is the spectrum's own: a coarse spectrogram leaves
// the spectrum fine (both once used the coarser of the two), and each takes
// its block of frames up to its own transform size.
TEST_F(PitchPipelineTest, TheSpectrumHasItsOwnResolution)
{
    Options::AnalyzerData& settings = h->engine.getOptions().getAnalyzerData();
    settings.setNumPointsPerTransform(256);
    settings.setNumPointsPerHDTransform(8192);
    session->initAnalyzers();
    ViewAnalysis& analysis = session->getViewAnalysis();
    EXPECT_EQ(128, analysis.getAnalyzer().binCount);
    EXPECT_EQ(4096, analysis.getSpectrumAnalyzer().binCount);
    EXPECT_EQ(256, analysis.getAnalyzer().windowLength());
    EXPECT_EQ(settings.getPointsPerTransform(rate, 8192), analysis.getSpectrumAnalyzer().windowLength());
    EXPECT_GT(analysis.getSpectrumAnalyzer().windowLength(), 256);

    runThreads();
    EXPECT_GT(results.spectrumCount(), 0);
}

TEST_F(PitchPipelineTest, ColumnsAndSpectrumCarryTheSungPitch)
{
    ViewAnalysis& analysis = session->getViewAnalysis();
    const Options::AnalyzerData& settings = h->engine.getOptions().getAnalyzerData();
    // Built from the settings, not from fixed sizes.
    EXPECT_EQ(analysis.getAnalyzer().binCount, settings.numPointsPerTransform / 2);
    EXPECT_EQ(analysis.getAnalyzer().windowLength(), settings.getPointsPerTransform(rate));
    EXPECT_EQ(analysis.getSpectrumAnalyzer().binCount, settings.numPointsPerHDTransform / 2);
    EXPECT_EQ(session->getFreqViewModelInput()->pitchWindow, analysis.getSpectrogramDetector().windowSize());
    EXPECT_TRUE(session->getSpectrogramModel()->isHistoryEnabled());

    runThreads();
    int onTone = 0, offTone = 0;
    readHistory(onTone, offTone);
    EXPECT_GE(onTone, columns * 3 / 4) << offTone << " columns off the tone";
    EXPECT_EQ(offTone, 0);

    const SpectrumResult& spectrum = session->getSpectrumModel()->acquireLatest();
    EXPECT_TRUE(nearTone(spectrum.pitch)) << spectrum.pitch;
}

TEST_F(PitchPipelineTest, ChangedSettingsRebuildTheAnalyzersAndTheThreadsDeliverAgain)
{
    runThreads();
    Options::AnalyzerData& settings = h->engine.getOptions().getAnalyzerData();
    settings.setNumPointsPerTransform(4096);
    settings.windowFunction2 = Options::AnalyzerData::HannWindow;
    settings.setPitchUpdatesPerSecond(30.0);
    h->engine.reinitializeAnalyzers();

    ViewAnalysis& analysis = session->getViewAnalysis();
    EXPECT_EQ(analysis.getAnalyzer().binCount, 2048);
    // The spectrum keeps its own resolution (8192 points).
    EXPECT_EQ(analysis.getSpectrumAnalyzer().binCount, 4096);
    // 44100 / 30 rounds up to a window of 2048.
    EXPECT_EQ(analysis.getSpectrogramDetector().windowSize(), 2048);
    EXPECT_EQ(session->getFreqViewModelInput()->pitchWindow, 2048);
    EXPECT_EQ(session->getFreqViewModelInput()->binCount, 2048);

    runThreads();
    int onTone = 0, offTone = 0;
    readHistory(onTone, offTone);
    EXPECT_GE(onTone, columns * 3 / 4) << offTone << " columns off the tone";
    EXPECT_EQ(offTone, 0);
    EXPECT_TRUE(nearTone(session->getSpectrumModel()->acquireLatest().pitch));
}

// A 16-bit mono WAV of a steady sine of the given peak.
bool writeSine(const std::string& path, double hertz, double peak)
{
    const int frames = seconds * rate;
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<float>(peak * std::sin(2.0 * M_PI * hertz * i / rate));
    return writeMonoWav(path, samples);
}

TEST(PurePitchPipelineTest, SteadySineHasItsPitchInEveryColumnOfAFirstView)
{
    struct Case
    {
        double hertz;
        double peak;
    };
    // 32767/32768: a sine at full scale, as a tone generator writes it.
    for (Case c : {Case{220.0, 0.25}, Case{220.0, 32767.0 / 32768.0}, Case{440.0, 0.25}, Case{80.0, 0.25},
                   Case{1000.0, 0.1}}) {
        SCOPED_TRACE(testing::Message() << c.hertz << " Hz, peak " << c.peak);
        engine_test::HeadlessEngine h(rate);
        const std::string path = h.folder.filePath("sine.wav").toStdString();
        ASSERT_TRUE(writeSine(path, c.hertz, c.peak));
        FileSession* session = h.engine.createFileSession(true, nullptr);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(session->openFile(path, nullptr));
        // A spectrogram 880 pixels wide over the whole file, as a new user's
        // window first shows three seconds.
        constexpr int width = 880;
        session->initViews(1, width, 400, 1, 1.0, 400, 400);
        TimeRulerEventManager& manager = *session->getTimeRulerEventManager();
        manager.setSynchronous(true);
        manager.setSpectrogramViewRegistered(true);
        session->getFreqViewModelInput()->invalidate(0);
        h.engine.updateViews();
        manager.stopThreads();

        const FreqViewModelInput& input = *session->getFreqViewModelInput();
        const int framesPerColumn = input.servedFramesPerColumn;
        ASSERT_GT(framesPerColumn, 100);
        ASSERT_LT(framesPerColumn, 200);
        const int halfBlock = session->getViewAnalysis().getAnalyzer().windowLength() / 2;
        // The columns whose analysis block lies wholly inside the file.
        const int first = (halfBlock + framesPerColumn - 1) / framesPerColumn;
        const int end = std::min(input.fileColumns.end, (seconds * rate - halfBlock) / framesPerColumn + 1);
        ASSERT_GT(end - first, width * 3 / 4);

        SpectrogramColumnExchange& exchange = session->getSpectrogramModel()->getExchange();
        exchange.acquireRead();
        const PitchHistory& history = exchange.readHistory();
        ASSERT_GE(history.pitch.size(), static_cast<std::size_t>(end));
        int unvoiced = 0, off = 0, firstMiss = -1;
        double firstMissHz = 0.0;
        for (int column = first; column < end; ++column) {
            const double pitch = history.pitch[static_cast<std::size_t>(column)];
            const bool isOff = pitch > 0.0 && std::fabs(1200.0 * std::log2(pitch / c.hertz)) > 5.0;
            unvoiced += pitch > 0.0 ? 0 : 1;
            off += isOff ? 1 : 0;
            if (firstMiss < 0 && (isOff || !(pitch > 0.0))) {
                firstMiss = column;
                firstMissHz = pitch;
            }
        }
        exchange.releaseRead();
        EXPECT_EQ(unvoiced, 0) << "of " << end - first << " columns; first miss at column " << firstMiss << ": "
                               << firstMissHz << " Hz";
        EXPECT_EQ(off, 0) << "first at column " << firstMiss << ": " << firstMissHz << " Hz";
    }
}

TEST_F(PitchPipelineTest, WithThePitchDisplayOffNoDetectorRuns)
{
    Options::AnalyzerDisplayType& display = h->engine.getOptions().getAnalyzerDisplayType();
    display.setDisplayPitch(0);
    display.writePitchInfo = false;
    h->engine.reinitializeAnalyzers();
    ViewAnalysis& analysis = session->getViewAnalysis();
    EXPECT_EQ(analysis.getAnalyzer().getPitchFilter(), nullptr);
    EXPECT_EQ(analysis.getSpectrumAnalyzer().getPitchFilter(), nullptr);
    EXPECT_EQ(session->getFreqViewModelInput()->pitchWindow, 0);
    EXPECT_FALSE(session->getSpectrogramModel()->isHistoryEnabled());
    runThreads();
    EXPECT_EQ(session->getSpectrumModel()->acquireLatest().pitch, 0.0);
}
} // namespace

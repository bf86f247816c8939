/*
 * Wires one view's analyzers, pitch detectors, spectrogram and spectrum to an update manager and
 * keeps them matched to the file's rate, its length and the options. The methods that change this
 * state stop the update threads first, because those threads read it. Analyzers are set up before
 * the display, whose geometry takes its bin count and rate from them. The last axis and pixel size
 * are kept, so a change of settings or rate can lay the display out again without the caller's
 * help.
 */
#include "engine/ViewAnalysis.h"

#include "analysis/LinLogConverter.h"
#include "audio/FileManager.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/VibratoDisplaySettings.h"

#include <algorithm>
#include <cstring>

namespace
{
// Collects pointers into the session's view data. The spectrogram and spectrum belong to
// ViewAnalysis, so its constructor adds them.
TimeRulerEventManager::Models modelsOf(FileSession* session)
{
    TimeRulerEventManager::Models m;
    FileSessionViewData& data = session->getViewData();
    m.session = session;
    m.timeRuler = &data.timeRuler;
    m.waveView = &data.waveView;
    m.input = &data.frequencyInput;
    m.viewRange = &data.viewRange;
    m.waveOutput = &data.waveOutput;
    m.options = session->getOptions();
    return m;
}
} // namespace

void ViewAnalysis::FileSamples::readMonoFrames(float* out, int32_t start, int32_t count)
{
    if (!out || count <= 0)
        return;
    FileManager* model = session->getFileManager();
    if (!model)
    {
        // Silence rather than an untouched buffer, which would have the analysis work on whatever
        // the memory held.
        std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(count));
        return;
    }
    // The file model reads zeros outside its edit and locks its own mutex.
    model->readFloatFrames(out, start, count, true, false);
}

// Members are initialised in the order the class declares them, not in the order of this list. The
// manager is declared after the spectrogram and spectrum, so both exist by the time the lambda
// takes their addresses.
ViewAnalysis::ViewAnalysis(FileSession* owner)
    : session(owner), samples(owner), manager([this, owner] {
          TimeRulerEventManager::Models m = modelsOf(owner);
          m.spectrogram = &spectrogram;
          m.spectrum = &spectrum;
          return m;
      }())
{
    spectrogram.setSampleSource(&samples);
    spectrogram.setAnalyzer(&spectrogramAnalyzer);
    if (AppEngine* engine = owner->getAppEngine())
    {
        if (AppEngineImplementation* implementation = engine->getImplementation())
            manager.setToneDispatcher(&implementation->toneDispatcher);
    }
}

ViewAnalysis::~ViewAnalysis()
{
    // The destructor body runs before the members are destroyed, so the threads end while the
    // models, analyzers and samples they use still exist.
    manager.stopThreads();
}

// Callers stop the update threads first. A rate of 0 or less leaves the analyzers and analyzerRate
// as they were.
void ViewAnalysis::initAnalyzers(int rate)
{
    if (rate <= 0)
        return;
    analyzerRate = rate;
    const Options::VarnikGraphOptions* options = session->getOptions();
    // Built once and used when the session has no options, so the references below have something
    // to bind to.
    static const Options::AnalyzerData defaultSettings;
    static const Options::AnalyzerDisplayType defaultDisplay;
    const Options::AnalyzerData& settings = options ? options->getAnalyzerData() : defaultSettings;
    const Options::AnalyzerDisplayType& display = options ? options->getAnalyzerDisplayType() : defaultDisplay;

    // The pitch is computed whenever a view shows it, it is written out or
    // the vibrato cycles are measured from it.
    const bool vibratoOn = display.getShowVibratoCycles();
    const bool pitchOn = display.isPitchShown() || display.writePitchInfo || vibratoOn;
    if (pitchOn)
    {
        spectrogramDetector.initFromSettings(rate, settings);
        spectrumDetector.initFromSettings(rate, settings);
    }
    // Set before initFromSettings, which may drop the detector again. Null takes off a detector
    // left from an earlier run with pitch switched on.
    spectrogramAnalyzer.setPitchFilter(pitchOn ? &spectrogramDetector : nullptr);
    spectrumAnalyzer.setPitchFilter(pitchOn ? &spectrumDetector : nullptr);
    // init hands each detector its analyzer's spectrum record, or drops it
    // when its window does not fit in the block.
    spectrogramAnalyzer.initFromSettings(settings, rate);
    // The spectrum has a resolution of its own ("Spectrum Resolution"),
    // finer than or equal to the spectrogram's.
    spectrumAnalyzer.initFromSettings(settings, rate, settings.numPointsPerHDTransform);
    const int frames = spectrogramAnalyzer.windowLength();

    FreqViewModelInput& input = session->getViewData().frequencyInput;
    input.setAveragingTime(display.getDisplayAverageSpectrum() ? static_cast<float>(settings.ltasDuration) : 0.0f);
    input.setWindow(frames, spectrogramAnalyzer.binCount);
    // Asks the analyzer instead of testing pitchOn: with pitch on, the detector may still have
    // been dropped because its window did not fit, and the pitch window must then be 0.
    input.pitchWindow = spectrogramAnalyzer.getPitchFilter() ? spectrogramDetector.windowSize() : 0;
    input.setIntensityRange(settings.colorMapTop, settings.colorMapRange);
    spectrum.init(&samples, &spectrumAnalyzer, spectrumAnalyzer.getPitchFilter(), display.getNormalizeSpectrum(),
                  settings.ltasDuration, settings.avgPitchDuration, 60);
    static const Options::VibratoDisplaySettings defaultVibrato;
    const Options::VibratoDisplaySettings& vibrato = options ? options->getVibratoDisplaySettings() : defaultVibrato;
    spectrogram.getExchange().setVibratoSettings(vibrato.meanInterval, vibrato.peakThreshold, vibrato.computeRangeMeans);
    // Pitch columns are also requested when the pitch is only written out and not drawn on the
    // spectrogram.
    spectrogram.setColumnOptions(display.getDisplaySpectrogram(), display.isPitchOnSpectrogram() || display.writePitchInfo,
                                 vibratoOn);
}

void ViewAnalysis::setUpDisplay(const LinLogConverter& axis)
{
    // The caller may pass displayAxis itself. Only the copy below gets the pixel size, so the
    // stored axis stays as it was given and can be scaled again later.
    displayAxis = axis;
    LinLogConverter scaled = axis;
    scaled.setPixelSize(axisPixels);
    SpectrogramColumnExchange::Geometry geometry;
    geometry.columnPlaces = columns;
    geometry.axisPixels = axisPixels;
    // The columns' bin map must be built for the analyzer's bins.
    geometry.binCount = spectrogramAnalyzer.binCount;
    geometry.sampleRate = analyzerRate;
    spectrogram.setupDisplay(geometry, scaled, 0);
    spectrum.setupDisplay(axisPixels, scaled, 0);
}

void ViewAnalysis::setUp(int columnCount, int pixels, const LinLogConverter& axis)
{
    if (columnCount < 1 || pixels < 1)
        return;
    manager.stopThreads();
    // A session without a rate is laid out at 44100, because initAnalyzers would ignore a rate of
    // 0 and leave the geometry without a current bin count.
    const int rate = session->getSampleRate() > 0 ? session->getSampleRate() : 44100;
    initAnalyzers(rate);
    // Both sizes must be stored before setUpDisplay, which reads the members.
    columns = columnCount;
    axisPixels = pixels;
    setUpDisplay(axis);

    FileSessionViewData& data = session->getViewData();
    FreqViewModelInput& input = data.frequencyInput;
    data.timeRuler.setSampleRate(rate);
    input.setDisplayMode(2, 0);
    input.setWidth(columnCount);
    input.columnCount = columnCount;
    input.setFileLength(session->getFrameCount());
    // A view with a time range (the initial seconds, a zoom) keeps it across
    // a new size: setting the width laid its columns out from it.
    if (!(input.timeStart < input.timeEnd))
        input.setColumnRange(FrameRange{0, columnCount});
    data.viewRange.setPixelWidth(columnCount);
    // The pixel width goes first: setDisplayWidth caps its width at the pixel width, so against
    // the initial 0 the display width would come out as 0.
    data.timeRuler.getRange().setPixelWidth(columnCount);
    data.timeRuler.getRange().setDisplayWidth(columnCount, false, true);
    // A file without frames gives {0, 1}, so the ruler does not receive {0, 0}.
    data.timeRuler.setVisibleRange(FrameRange{0, std::max(1, session->getFrameCount())});
    // Which views listen is the windows' business (they register).
    manager.setEnabled(true);
    // From now on reinitialize and fileChanged rebuild the display too; before this they have no
    // axis or size to build it from.
    setUpDone = true;
}

void ViewAnalysis::reinitialize()
{
    manager.stopThreads();
    const int rate = session->getSampleRate() > 0 ? session->getSampleRate() : 44100;
    initAnalyzers(rate);
    if (setUpDone)
        setUpDisplay(displayAxis);
    session->getViewData().timeRuler.setSampleRate(rate);
    session->getViewData().frequencyInput.invalidate(0);
}

void ViewAnalysis::fileChanged()
{
    manager.stopThreads();
    const int rate = session->getSampleRate();
    // An edit that changes only the length keeps the analyzers and goes straight to the new file
    // length. analyzerRate starts at 0, so the first valid rate counts as a change.
    if (rate > 0 && rate != analyzerRate)
    {
        initAnalyzers(rate);
        if (setUpDone)
            setUpDisplay(displayAxis);
        session->getViewData().timeRuler.setSampleRate(rate);
    }
    session->getViewData().frequencyInput.setFileLength(session->getFrameCount());
    session->getViewData().frequencyInput.invalidate(0);
}

void ViewAnalysis::setFrequencyAxis(const LinLogConverter& axis)
{
    // The pixel count is 0 until setUp has run. An axis given earlier is not remembered; setUp
    // brings its own.
    if (axisPixels < 1)
        return;
    manager.stopThreads();
    setUpDisplay(axis);
    session->getViewData().frequencyInput.invalidate(0);
}

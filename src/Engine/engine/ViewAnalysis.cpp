#include "engine/ViewAnalysis.h"

#include "analysis/LinLogConverter.h"
#include "audio/FileManager.h"
#include "engine/AppEngine.h"
#include "engine/AppEngineImplementation.h"
#include "engine/FileSession.h"

#include <algorithm>
#include <cstring>

namespace
{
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

// Hann-like window of the analyzers; the spectrum of a view uses the same.
constexpr int analysisWindowType = 6;
} // namespace

void ViewAnalysis::FileSamples::readMonoFrames(float* out, int32_t start, int32_t count)
{
    if (!out || count <= 0)
        return;
    FileManager* model = session->getFileManager();
    if (!model)
    {
        std::memset(out, 0, sizeof(float) * static_cast<std::size_t>(count));
        return;
    }
    // The file model reads zeros outside its edit and locks its own mutex.
    model->readFloatFrames(out, start, count, true, false);
}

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
    manager.stopThreads();
}

void ViewAnalysis::initAnalyzers(int rate)
{
    if (rate <= 0 || rate == analyzerRate)
        return;
    analyzerRate = rate;
    spectrogramAnalyzer.init(transformPoints, transformPoints, analysisWindowType, rate, 0.0);
    spectrumAnalyzer.init(transformPoints, transformPoints, analysisWindowType, rate, 0.0);
    spectrum.init(&samples, &spectrumAnalyzer, nullptr, false, 0.1, 0.5);
}

void ViewAnalysis::setUp(int columnCount, int pixels, const LinLogConverter& axis)
{
    if (columnCount < 1 || pixels < 1)
        return;
    manager.stopThreads();
    const int rate = session->getSampleRate() > 0 ? session->getSampleRate() : 44100;
    analyzerRate = 0;
    initAnalyzers(rate);
    columns = columnCount;
    axisPixels = pixels;
    LinLogConverter scaled = axis;
    scaled.setPixelSize(pixels);
    SpectrogramColumnExchange::Geometry geometry;
    geometry.columnPlaces = columnCount;
    geometry.axisPixels = pixels;
    geometry.binCount = spectrogramAnalyzer.binCount;
    geometry.sampleRate = rate;
    spectrogram.setupDisplay(geometry, scaled, 0);
    spectrogram.setColumnOptions(true, false, false);
    spectrum.setupDisplay(pixels, scaled, 0);

    FileSessionViewData& data = session->getViewData();
    FreqViewModelInput& input = data.frequencyInput;
    data.timeRuler.setSampleRate(rate);
    input.setWindow(transformPoints, spectrogramAnalyzer.binCount);
    input.setDisplayMode(2, 0);
    input.setWidth(columnCount);
    input.columnCount = columnCount;
    input.setFileLength(session->getFrameCount());
    input.setColumnRange(FrameRange{0, columnCount});
    data.viewRange.setPixelWidth(columnCount);
    data.timeRuler.getRange().setPixelWidth(columnCount);
    data.timeRuler.getRange().setDisplayWidth(columnCount, false, true);
    data.timeRuler.setVisibleRange(FrameRange{0, std::max(1, session->getFrameCount())});
    // Which views listen is the windows' business (they register).
    manager.setEnabled(true);
    setUpDone = true;
}

void ViewAnalysis::fileChanged()
{
    manager.stopThreads();
    const int rate = session->getSampleRate();
    if (rate > 0 && rate != analyzerRate)
    {
        initAnalyzers(rate);
        session->getViewData().timeRuler.setSampleRate(rate);
    }
    session->getViewData().frequencyInput.setFileLength(session->getFrameCount());
    session->getViewData().frequencyInput.invalidate(0);
}

void ViewAnalysis::setFrequencyAxis(const LinLogConverter& axis)
{
    if (axisPixels < 1)
        return;
    manager.stopThreads();
    LinLogConverter scaled = axis;
    scaled.setPixelSize(axisPixels);
    SpectrogramColumnExchange::Geometry geometry;
    geometry.columnPlaces = columns;
    geometry.axisPixels = axisPixels;
    geometry.binCount = spectrogramAnalyzer.binCount;
    geometry.sampleRate = analyzerRate;
    spectrogram.setupDisplay(geometry, scaled, 0);
    spectrum.setFrequencyAxis(scaled);
    session->getViewData().frequencyInput.invalidate(0);
}

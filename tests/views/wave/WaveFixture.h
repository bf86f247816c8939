#pragma once
// A headless engine with one open session over a generated file: a 441 Hz
// sine at full scale for the first half and at -60 dB for the second, so
// that the waveform's layouts can be told apart by their columns. The views
// are made without a pane; the models are driven either directly (exact
// frames per pixel) or through the session's update manager.
#include "../../Engine/engine/EngineTestSupport.h"
#include "../gl/GLTestContext.h"

#include "analysis/FreqViewModelInput.h"
#include "audio/PeakData.h"
#include "audio/SoundFile.h"
#include "engine/TimeRulerEventManager.h"
#include "engine/TimeRulerModel.h"
#include "engine/ViewRange.h"
#include "engine/WaveViewModel.h"
#include "engine/WaveViewModelOutput.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/WindowLayout.h"
#include "wave/TimeRulerView.h"
#include "wave/WaveView.h"
#include "wave/WaveViewGLPainter.h"

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace wave_test
{
constexpr int rate = 44100;
constexpr double quietAmplitude = 0.001; // -60 dB

inline bool writeTestFile(const std::string& path, int frames)
{
    SoundFile file;
    file.info.samplerate = rate;
    file.info.channels = 1;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    if (!file.open(path, SFM_WRITE))
        return false;
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
    {
        // 100 frames per period: frame 25 is exactly the crest.
        const double v = std::sin(2.0 * M_PI * i / 100.0);
        samples[std::size_t(i)] = float(i < rate / 2 ? v : quietAmplitude * v);
    }
    const bool ok = file.writef_float(samples.data(), frames) == frames;
    file.close();
    return ok;
}

// The session fixture, usable with or without a GL context.
struct SessionSetup
{
    // The frequency views are `width` columns wide (the waveform shows one
    // pixel per column).
    explicit SessionSetup(int frames = rate, int width = 128)
    {
        h = std::make_unique<engine_test::HeadlessEngine>(rate);
        const std::string path = h->folder.filePath("wave.wav").toStdString();
        ok = writeTestFile(path, frames);
        session = h->engine.createFileSession(true, nullptr);
        ok = ok && session && session->openFile(path, nullptr);
        if (ok)
            session->initViews(1, width, 128, 1, 1.0, width, 128);
    }
    ~SessionSetup()
    {
        if (session)
            session->getTimeRulerEventManager()->stopThreads();
    }
    Options::VarnikGraphOptions& options() { return h->engine.getOptions(); }
    Options::WindowLayout& layout() { return options().getWindowLayout(); }

    std::unique_ptr<engine_test::HeadlessEngine> h;
    FileSession* session = nullptr;
    bool ok = false;
};

// The waveform model shows exactly these frames over `width` pixels (the
// margins on or off), then the view hears of its new range.
inline void showFrames(WaveView& view, FileSession& session, const FrameRange& frames, int width, bool margins)
{
    ViewRange range;
    range.setFrameRange(frames);
    range.setPixelWidth(width);
    range.setDisplayWidth(width, margins, true);
    WaveViewModelOutput& output = *session.getWaveViewModelOutput();
    output.update(range, nullptr);
    const FrameRange shown = output.shownFrames();
    view.rangeChanged(shown.start / double(rate), shown.end / double(rate));
}
} // namespace wave_test

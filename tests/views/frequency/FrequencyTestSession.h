#pragma once
// The file the frequency-view tests look at: one second of a generated mono
// tone, opened in a session of a headless engine whose views are laid out at
// the test's size, with the cursor in the middle and a logarithmic axis from
// 100 Hz to 1 kHz for both frequency views.
#include "../../Engine/engine/EngineTestSupport.h"

#include "analysis/LinLogConverter.h"
#include "audio/SoundFile.h"
#include "engine/FileSession.h"
#include "engine/TimeRulerModel.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace frequency_test
{
inline bool writeTone(const std::string& path, int rate, const std::function<float(int)>& sample)
{
    SoundFile file;
    file.info.samplerate = rate;
    file.info.channels = 1;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    if (!file.open(path, SFM_WRITE))
        return false;
    std::vector<float> samples(static_cast<std::size_t>(rate));
    for (int i = 0; i < rate; ++i)
        samples[std::size_t(i)] = sample(i);
    const bool ok = file.writef_float(samples.data(), rate) == rate;
    file.close();
    return ok;
}

// Fatal test failures when the file or the session cannot be made; the axis
// both views got.
inline void openToneSession(engine_test::HeadlessEngine& h, const std::string& path, int rate, int width,
                            int height, FileSession*& session, LinLogConverter& axis)
{
    session = h.engine.createFileSession(true, nullptr);
    ASSERT_NE(session, nullptr);
    ASSERT_TRUE(session->openFile(path, nullptr));
    session->initViews(1, width, height, 1, 1.0, width, height);
    session->getTimeRulerModel()->setCursor(rate / 2);
    axis = h.engine.getFrequencyAxis();
    axis.setScaleMode(1, false);
    axis.setRange(false, 100.0, 1000.0);
    axis.setPixelSize(height);
    session->getFrequencyScale(0) = axis;
    session->getFrequencyScale(1) = axis;
    session->setFrequencyScale(axis);
}
} // namespace frequency_test

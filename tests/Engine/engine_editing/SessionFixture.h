#pragma once
// A headless engine with one open, generated file: a 44.1 kHz mono WAV of a
// 1 kHz tone with a ramp, opened into the active session and laid out for a
// spectrogram of 20 columns. The views' animation runs on a clock the test
// sets (nanoseconds), so no test waits for real time.
#include "support/SpinUntil.h"
#include "../engine/EngineTestSupport.h"

#include "audio/SoundFile.h"
#include "engine/Animation.h"
#include "engine/FileSession.h"
#include "settings/VarnikGraphOptions.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace editing_test
{
constexpr int fileRate = 44100;
constexpr int fileFrames = 4 * 44100;
constexpr int viewColumns = 20;

// Every sample of a sound file as 16-bit values, interleaved (empty when it
// cannot be opened); its channel count in *channels when asked.
inline std::vector<short> readFileShorts(const std::string& path, int* channels = nullptr)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<short> out(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    out.resize(static_cast<std::size_t>(sf_readf_short(file, out.data(), info.frames) * info.channels));
    sf_close(file);
    if (channels)
        *channels = info.channels;
    return out;
}

// Writes `frames` mono frames: a 1 kHz sine whose amplitude rises from 0.1 to
// 0.5 over the file (so every stretch differs); an optional comment.
inline bool writeToneFile(const std::string& path, int frames, int rate = fileRate, int channels = 1,
                          const QString& comment = QString(), int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    SoundFile file;
    file.info.samplerate = rate;
    file.info.channels = channels;
    file.info.format = format;
    if (!file.open(path, SFM_WRITE))
        return false;
    if (!comment.isEmpty())
        file.setComment(comment);
    std::vector<float> samples(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    for (int i = 0; i < frames; ++i)
    {
        const double a = 0.1 + 0.4 * i / double(frames);
        const float v = float(a * std::sin(2.0 * M_PI * 1000.0 * i / rate));
        for (int c = 0; c < channels; ++c)
            samples[static_cast<std::size_t>(i * channels + c)] = v;
    }
    const bool written = file.writef_float(samples.data(), frames) == frames;
    file.close();
    return written;
}

class SessionTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        h = std::make_unique<engine_test::HeadlessEngine>(fileRate);
        path = h->folder.filePath("tone.wav").toStdString();
        ASSERT_TRUE(writeToneFile(path, fileFrames));
        session = h->engine.createFileSession(true, nullptr);
        ASSERT_NE(session, nullptr);
        ASSERT_TRUE(session->openFile(path, nullptr));
        session->initViews(1, viewColumns, 64, 1, 1.0, 64, 64);
        ASSERT_EQ(session->getFrameCount(), fileFrames);
        session->getAnimation().setClock([this] { return clockNs; });
        // The views register their listeners; one synchronous pass settles
        // the layout.
        session->getTimeRulerEventManager()->setSynchronous(true);
        h->engine.updateViews();
    }
    void TearDown() override
    {
        if (session)
            session->stopUpdateThreads();
    }

    FreqViewModelInput& input() const { return *session->getFreqViewModelInput(); }
    TimeRulerModel& timeRuler() const { return *session->getTimeRulerModel(); }
    FrameRange visibleFrames() const
    {
        return FrameRange{input().requestedColumns.start * input().framesPerColumn,
                          input().requestedColumns.end * input().framesPerColumn};
    }
    // Advances the animation clock and ticks the view once.
    bool tickAt(double seconds)
    {
        clockNs = static_cast<int64_t>(seconds * 1e9);
        return session->tick(false);
    }
    Options::VarnikGraphOptions& options() const { return h->engine.getOptions(); }

    std::unique_ptr<engine_test::HeadlessEngine> h;
    std::string path;
    FileSession* session = nullptr;
    int64_t clockNs = 0;
};
} // namespace editing_test

#pragma once
// A headless engine with one generated mono 16-bit WAV opened into its
// active session, for the dialogs that work on a file session.
#include "Engine/engine/EngineTestSupport.h"

#include "engine/FileSession.h"
#include "settings/VarnikGraphOptions.h"

#include <QString>

#include <sndfile.h>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace dialog_test
{
constexpr int fileRate = 48000;

// Writes `frames` mono frames whose samples the function gives (-1 to 1),
// 16-bit unless another format is given.
inline bool writeMonoWav(const QString& path, int frames, const std::function<float(int)>& sample,
                         int rate = fileRate, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = format;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    if (!file)
        return false;
    std::vector<float> samples(static_cast<std::size_t>(frames));
    for (int i = 0; i < frames; ++i)
        samples[static_cast<std::size_t>(i)] = sample(i);
    const bool written = sf_writef_float(file, samples.data(), frames) == frames;
    sf_close(file);
    return written;
}

class SessionDialogTest : public ::testing::Test
{
protected:
    // One second of a quiet tone by default.
    void openFile(int frames = fileRate, std::function<float(int)> sample = nullptr)
    {
        if (!sample)
            sample = [](int i) { return (i % 100 < 50) ? 0.25f : -0.25f; };
        path = h->folder.filePath("take.wav");
        ASSERT_TRUE(writeMonoWav(path, frames, sample));
        session = h->engine.createFileSession(true, nullptr);
        ASSERT_NE(nullptr, session);
        ASSERT_TRUE(session->openFile(path.toStdString(), nullptr));
        ASSERT_EQ(frames, session->getFrameCount());
    }
    Options::VarnikGraphOptions& options() const { return h->engine.getOptions(); }

    std::unique_ptr<engine_test::HeadlessEngine> h = std::make_unique<engine_test::HeadlessEngine>(fileRate);
    QString path;
    FileSession* session = nullptr;
};
} // namespace dialog_test

#pragma once
// Fixtures of the file-session tests: mono 16-bit WAVs made with libsndfile,
// reading any sound file back (first channel, comment), and what playback of
// a session's file model renders now.
#include "../engine/EngineTestSupport.h"

#include "audio/FileManager.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>

#include <sndfile.h>

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace engine_files_test
{
inline std::string writeWav(const QString& path, const std::vector<short>& samples, int rate = 48000)
{
    SF_INFO info{};
    info.samplerate = rate;
    info.channels = 1;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* file = sf_open(path.toUtf8().constData(), SFM_WRITE, &info);
    EXPECT_NE(file, nullptr) << sf_strerror(nullptr);
    if (file)
    {
        sf_writef_short(file, samples.data(), static_cast<sf_count_t>(samples.size()));
        sf_close(file);
    }
    return path.toStdString();
}

struct WavContent
{
    bool opened = false;
    int64_t frames = 0;
    int rate = 0;
    int format = 0;
    std::vector<short> samples; // first channel
    std::string comment;
};

inline WavContent readSoundFile(const std::string& path)
{
    WavContent out;
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return out;
    out.opened = true;
    out.frames = info.frames;
    out.rate = info.samplerate;
    out.format = info.format;
    std::vector<short> all(static_cast<std::size_t>(info.frames) * static_cast<std::size_t>(info.channels));
    const sf_count_t got = sf_readf_short(file, all.data(), info.frames);
    for (sf_count_t i = 0; i < got; ++i)
        out.samples.push_back(all[static_cast<std::size_t>(i * info.channels)]);
    if (const char* comment = sf_get_string(file, SF_STR_COMMENT))
        out.comment = comment;
    sf_close(file);
    return out;
}

inline QByteArray fileBytes(const std::string& path)
{
    QFile file(QString::fromStdString(path));
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// What the file player would play of the whole edit now (first channel, as
// 16-bit values), read through the model's playback handles.
inline std::vector<short> playedSamples(FileSession& session)
{
    session.prepareForPlayback();
    FileManager* model = session.getFileManager();
    std::vector<short> out;
    if (!model || !model->selectPlaybackPolicy())
        return out;
    const int channels = model->getWaveFormat()->channels;
    const int frames = model->getFrameCount();
    std::vector<float> buffer(static_cast<std::size_t>(frames) * static_cast<std::size_t>(channels));
    int position = 0;
    model->fillPlaybackBuffer(buffer.data(), frames * channels, position, 0);
    for (int i = 0; i < frames; ++i)
        out.push_back(static_cast<short>(std::lrint(buffer[static_cast<std::size_t>(i * channels)] * 32768.0f)));
    return out;
}
} // namespace engine_files_test

#pragma once
// Fixtures of the record, insert and save tests: a file model over a WAV
// file that the test writes (frame i holds sampleAt(i)), its history and the
// selections the commands report.
#include "audio/FileManager.h"
#include "undo/CommandHistory.h"
#include "edit/EditSession.h"

#include "../audio/FileModelFixtures.h"

#include <QTemporaryDir>

#include <sndfile.h>

#include <memory>
#include <string>
#include <vector>

namespace edit_test
{

// A distinct 16-bit value per frame, as a float that 16-bit files hold
// exactly.
inline float sampleAt(int64_t frame)
{
    return static_cast<float>((frame * 37) % 20001 - 10000) / 32768.0f;
}

inline std::vector<float> readWav(const std::string& path, int* channels = nullptr)
{
    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file)
        return {};
    std::vector<float> out(static_cast<std::size_t>(info.frames * info.channels));
    sf_readf_float(file, out.data(), info.frames);
    sf_close(file);
    if (channels)
        *channels = info.channels;
    return out;
}

// The session of one file model: remembers what the commands report.
class RecordingSession : public FileManagerCommands::EditSession
{
public:
    explicit RecordingSession(FileManager& fileModel) : model(&fileModel) {}
    FileManagerBase* getFileModel() override { return model; }
    SliderData* getSliderData() override { return sliders; }
    void afterEdit(const FrameRange* selection, bool reset) override
    {
        ++edits;
        hadSelection = selection != nullptr;
        lastSelection = selection ? *selection : FrameRange{};
        selections.push_back(selection ? *selection : FrameRange{-1, -1});
        lastReset = reset;
    }

    FileManager* model;
    SliderData* sliders = nullptr;
    int edits = 0;
    bool hadSelection = false;
    FrameRange lastSelection;
    std::vector<FrameRange> selections;
    bool lastReset = false;
};

class EditModel
{
public:
    explicit EditModel(int32_t frames, int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16)
    {
        path = dir.filePath("opened.wav").toStdString();
        filemodel_test::writeWav(path, frames, 1, format, 48000, [](int64_t f, int) { return sampleAt(f); });
        model.setTempFolder(dir.filePath("temp").toStdString());
        opened = model.open(path, true, nullptr, nullptr, nullptr);
    }
    ~EditModel() { history.clear(); }

    std::vector<float> readEdit()
    {
        std::vector<float> out(static_cast<std::size_t>(model.getFrameCount()));
        if (!out.empty())
            model.readFloatFrames(out.data(), 0, model.getFrameCount(), true, false);
        return out;
    }

    QTemporaryDir dir;
    std::string path;
    filemodel_test::FakeDeviceOptions device;
    FileManager model{&device, nullptr};
    CommandHistory history{100};
    RecordingSession session{model};
    bool opened = false;
};

inline std::vector<float> originalSamples(int32_t frames)
{
    std::vector<float> out(static_cast<std::size_t>(frames));
    for (int32_t i = 0; i < frames; ++i)
        out[static_cast<std::size_t>(i)] = sampleAt(i);
    return out;
}

} // namespace edit_test

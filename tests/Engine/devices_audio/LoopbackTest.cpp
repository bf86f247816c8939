// Through a real sound server (the test environment's PulseAudio with a null
// sink whose monitor is the default input): a 440 Hz tone played by the
// PortAudio player comes back through the PortAudio and the RtAudio
// recorders (over PulseAudio and over ALSA's default device, in the
// recorder's small blocks) at its pitch and without dropouts; a source that ends finishes
// its stream, reports the end once and lets the player start again.
// (Draining a finished stream through ALSA's pulse plugin takes about two
// seconds here; the test waits for it once.)
// Skips when no sound server answers.
#include "audio/AudioFormat.h"
#include "audio/WaveFormat.h"
#include "devices/DeviceInfo.h"
#include "devices/DeviceInfoRtAudio.h"
#include "devices/DeviceOptionsManager.h"
#include "devices/PlayerSource.h"
#include "devices/PortAudioPlayer.h"
#include "devices/PortAudioRecorder.h"
#include "devices/RecorderClient.h"
#include "devices/RtAudioRecorder.h"

#include <RtAudio.h>

#include <QElapsedTimer>
#include <QMutex>
#include <QThread>

#include "../../support/SoundServer.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <functional>
#include <memory>
#include <vector>

namespace
{
constexpr int sampleRate = 44100;
constexpr double toneHz = 440.0;

// A mono float sine; optionally ends after a number of frames.
class SineSource : public PlayerSource
{
public:
    // The default of -1 never ends: only a positive count is decremented, so it cannot reach 0.
    explicit SineSource(long framesToPlay = -1) : framesLeft(framesToPlay) {}
    // Returns false from the block that plays the last frame onwards, with the rest of that block
    // silent. With 8820 frames and blocks of 512, the 18th block holds the last 116 frames of tone
    // and 396 zeros.
    bool render(float* buffer, int sampleCount, int) override
    {
        for (int i = 0; i < sampleCount; ++i)
        {
            if (framesLeft == 0)
            {
                buffer[i] = 0.0f;
                continue;
            }
            buffer[i] = static_cast<float>(0.5 * std::sin(phase));
            phase += 2.0 * M_PI * toneHz / sampleRate;
            // Wrapping keeps the phase small, so its precision does not fall off in a long run.
            // One step is about 0.063, so a single subtraction is enough.
            if (phase > 2.0 * M_PI)
                phase -= 2.0 * M_PI;
            if (framesLeft > 0)
                --framesLeft;
        }
        return framesLeft != 0;
    }
    void playbackFinished(int reason) override
    {
        // A count instead of a flag, so that a second report would show. Both values are atomic
        // because the test reads them while the player may report from another thread.
        finishedCount.fetch_add(1);
        lastReason.store(reason);
    }
    const WaveFormat* format() override { return &waveFormat; }
    int latencyMs() override { return 50; }

    std::atomic<int> finishedCount{0};
    std::atomic<int> lastReason{-1};

private:
    WaveFormat waveFormat{1, sampleRate, 32};
    double phase = 0.0;
    long framesLeft;
};

// Collects mono float input into a buffer sized before the stream starts;
// the audio thread only copies and publishes the new length.
class CaptureClient : public RecorderClient
{
public:
    // Six seconds of mono sound, 264600 samples.
    CaptureClient() : samples(static_cast<std::size_t>(sampleRate) * 6) {}
    void audioData(const void* bytes, int byteCount) override
    {
        // Relaxed is enough here, as only the audio thread changes this value.
        const std::size_t have = written.load(std::memory_order_relaxed);
        std::size_t count = static_cast<std::size_t>(byteCount) / sizeof(float);
        // Once the buffer is full, further input is dropped; the vector never grows, so its
        // storage stays put while the test reads it.
        if (count > samples.size() - have)
            count = samples.size() - have;
        std::memcpy(samples.data() + have, bytes, count * sizeof(float));
        // Published after the copy. The release pairs with the acquire in size(), so a reader that
        // sees the new length also sees the samples below it.
        written.store(have + count, std::memory_order_release);
        // Notes the size as delivered, even when part of the block was dropped. With a single
        // writer, a load followed by a store loses no update.
        if (byteCount > largestBlockBytes.load(std::memory_order_relaxed))
            largestBlockBytes.store(byteCount, std::memory_order_relaxed);
    }
    // Has to stay mono Float32: audioData() divides the bytes by sizeof(float) and the analysis
    // takes each sample as one frame.
    AudioFormat recordingFormat() override
    {
        AudioFormat format;
        format.set(sampleRate, AudioFormat::Float32, 1, AudioFormat::Mono);
        return format;
    }
    std::size_t size() const { return written.load(std::memory_order_acquire); }
    // Index of the first sample above the level, or size().
    std::size_t onset(float level) const
    {
        // The length is read once, so the scan stays within published samples while the audio
        // thread goes on appending.
        const std::size_t n = size();
        for (std::size_t i = 0; i < n; ++i)
            if (std::fabs(samples[i]) > level)
                return i;
        return n;
    }

    std::vector<float> samples;
    std::atomic<std::size_t> written{0};
    // The largest block one callback handed over (only the audio thread writes).
    std::atomic<int> largestBlockBytes{0};
};

// Gives the first device with exactly this name, or -1, which the callers check before they select
// it.
int indexOfName(const std::vector<DeviceInfo*>& devices, const QString& name)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
        if (devices[i]->name == name)
            return static_cast<int>(i);
    return -1;
}

// The default input of RtAudio's PulseAudio API (the null sink's monitor).
int pulseDefaultInput(const std::vector<DeviceInfo*>& devices)
{
    for (std::size_t i = 0; i < devices.size(); ++i)
    {
        // The cast gives null for an entry that is not an RtAudio device, so the pointer is tested
        // before its fields are read.
        const auto* device = dynamic_cast<const DeviceInfoRtAudio*>(devices[i]);
        if (device && device->apiType == RtAudio::LINUX_PULSE && device->rtInfo.isDefaultInput)
            return static_cast<int>(i);
    }
    return -1;
}

// The defaults stand for a recording too short to judge: analysed stays 0, which the test checks
// before the other values.
struct ToneCheck
{
    double frequency = 0.0;
    double rms = 0.0;
    int longestSilence = 0;
    std::size_t analysed = 0;
};

// Frequency from rising zero crossings (interpolated) over the part after
// the start-up; the longest run of near-silent samples there.
ToneCheck checkTone(const CaptureClient& capture)
{
    ToneCheck result;
    // Skips another 4410 samples, a tenth of a second, after the tone is first heard.
    const std::size_t start = capture.onset(0.05f) + sampleRate / 10;
    const std::size_t end = capture.size();
    // Needs more than a quarter of a second, 11025 samples. This also catches a recording without
    // any onset, where start lies past the end and the unsigned end - start would wrap around.
    if (end <= start + sampleRate / 4)
        return result;
    result.analysed = end - start;
    const std::vector<float>& x = capture.samples;
    double first = -1.0;
    double last = -1.0;
    int crossings = 0;
    double energy = 0.0;
    int silentRun = 0;
    for (std::size_t i = start + 1; i < end; ++i)
    {
        energy += double(x[i]) * x[i];
        // At amplitude 0.5 the tone moves by about 0.03 per sample near zero, so an unbroken one
        // stays below this level for one sample at most. Longer runs are gaps.
        if (std::fabs(x[i]) < 1e-4f)
            result.longestSilence = std::max(result.longestSilence, ++silentRun);
        else
            silentRun = 0;
        // Strictly negative before and not negative after: a sample of exactly zero counts once,
        // and the divisor below is always positive.
        if (x[i - 1] < 0.0f && x[i] >= 0.0f)
        {
            // Places the crossing between the two samples on a straight line: from -0.01 to 0.02
            // it lies a third of a sample after i - 1.
            const double t = double(i - 1) + double(-x[i - 1]) / (double(x[i]) - double(x[i - 1]));
            if (first < 0.0)
                first = t;
            last = t;
            ++crossings;
        }
    }
    // The loop starts at start + 1, so it adds up one sample fewer than end - start.
    result.rms = std::sqrt(energy / double(end - start - 1));
    // The crossings bound one period fewer than their number: 441 crossings over 44100 samples are
    // 440 periods in one second, so 440 Hz.
    if (crossings > 1)
        result.frequency = (crossings - 1) * double(sampleRate) / (last - first);
    return result;
}

double cents(double frequency)
{
    // Signed distance from the played tone in hundredths of a semitone. The 5 cents the test
    // allows are about 1.3 Hz at 440 Hz.
    return 1200.0 * std::log2(frequency / toneHz);
}

// Polls every 10 ms. The condition is tested before the clock, so it gets at least one chance even
// with a timeout of 0.
bool waitFor(const std::function<bool()>& done, int timeoutMs)
{
    QElapsedTimer clock;
    clock.start();
    while (!done())
    {
        if (clock.elapsed() > timeoutMs)
            return false;
        QThread::msleep(10);
    }
    return true;
}
}

TEST(LoopbackTest, ToneComesBackThroughBothRecordersAtItsPitchWithoutDropouts)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    DeviceOptionsManager portAudioOptions;
    portAudioOptions.audioApi = DeviceOptionsManager::PortAudioApi;
    portAudioOptions.rescanDevices(false);
    const int output = indexOfName(portAudioOptions.getOutputDevices(), QStringLiteral("default"));
    const int input = indexOfName(portAudioOptions.getInputDevices(), QStringLiteral("default"));
    ASSERT_GE(output, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    ASSERT_GE(input, 0) << "the sound server runs but PortAudio lists no \"default\" input";
    portAudioOptions.selectOutputDevice(output);
    portAudioOptions.setInputDeviceIndex(input);

    // Each recorder gets its own options because each selects a different input. All the options
    // are declared before the player and the recorders that hold pointers to them, so they are
    // destroyed after them.
    DeviceOptionsManager rtAudioOptions;
    rtAudioOptions.audioApi = DeviceOptionsManager::RtAudioApi;
    rtAudioOptions.rescanDevices(false);
    // Prefers the PulseAudio input and falls back to ALSA's default where RtAudio lists no
    // PulseAudio default.
    int rtInput = pulseDefaultInput(rtAudioOptions.getInputDevices());
    if (rtInput < 0)
        rtInput = indexOfName(rtAudioOptions.getInputDevices(), QStringLiteral("ALSA: default"));
    ASSERT_GE(rtInput, 0) << "RtAudio lists neither a PulseAudio default input nor its ALSA default";
    rtAudioOptions.setInputDeviceIndex(rtInput);
    // The program's default input: RtAudio over ALSA's default device (the
    // server's ALSA plugin).
    DeviceOptionsManager rtAudioAlsaOptions;
    rtAudioAlsaOptions.audioApi = DeviceOptionsManager::RtAudioApi;
    rtAudioAlsaOptions.rescanDevices(false);
    const int alsaInput = indexOfName(rtAudioAlsaOptions.getInputDevices(), QStringLiteral("ALSA: default"));
    ASSERT_GE(alsaInput, 0) << "RtAudio lists no ALSA default input";
    rtAudioAlsaOptions.setInputDeviceIndex(alsaInput);

    // The source, the mutex and the capture clients are declared before the objects that use them,
    // so that they outlive them.
    SineSource tone;
    QMutex playerMutex;
    PortAudioPlayer player(&portAudioOptions, &playerMutex, 0);
    player.setSource(&tone);
    CaptureClient portAudioCapture;
    CaptureClient rtAudioCapture;
    PortAudioRecorder portAudioRecorder(&portAudioOptions);
    portAudioRecorder.setClient(&portAudioCapture);
    RtAudioRecorder rtAudioRecorder(&rtAudioOptions);
    rtAudioRecorder.setClient(&rtAudioCapture);
    CaptureClient rtAudioAlsaCapture;
    RtAudioRecorder rtAudioAlsaRecorder(&rtAudioAlsaOptions);
    rtAudioAlsaRecorder.setClient(&rtAudioAlsaCapture);

    // The streams start one after another, so each recording begins at another point of the tone.
    // The checks count from each recording's own onset and need no common start.
    player.startPlayback();
    ASSERT_TRUE(player.isPlaying(true)) << "the default output does not open";
    ASSERT_TRUE(portAudioRecorder.startRecording());
    ASSERT_TRUE(rtAudioRecorder.startRecording());
    // One channel of 32-bit float is 4 bytes per frame, the layout CaptureClient asks for.
    EXPECT_EQ(rtAudioRecorder.getBytesPerFrame(), 4);
    EXPECT_EQ(rtAudioRecorder.getStreamSampleFormat(), RTAUDIO_FLOAT32);
    ASSERT_TRUE(rtAudioAlsaRecorder.startRecording());
    // A sound waits in the driver until its block is full: both APIs grant
    // the recorder's small blocks.
    EXPECT_EQ(rtAudioRecorder.getStreamBlockFrames(), int(RtAudioRecorder::blockFrames));
    EXPECT_EQ(rtAudioAlsaRecorder.getStreamBlockFrames(), int(RtAudioRecorder::blockFrames));

    // 1.2 s of tone after each recorder hears it first.
    const auto enough = [](const CaptureClient& capture) {
        // The capture may grow between these reads. A silent one can then pass the first
        // comparison, but not the second, which asks for 52920 samples after the onset.
        const std::size_t onset = capture.onset(0.05f);
        return onset < capture.size() && capture.size() - onset >= std::size_t(sampleRate) * 12 / 10;
    };
    const bool heard = waitFor(
        [&] { return enough(portAudioCapture) && enough(rtAudioCapture) && enough(rtAudioAlsaCapture); }, 6000);
    // All streams are stopped before the result of the wait is asserted, so a failure does not
    // return with them running, and the buffers no longer change when they are analysed.
    portAudioRecorder.setRecording(false);
    rtAudioRecorder.setRecording(false);
    rtAudioAlsaRecorder.setRecording(false);
    EXPECT_FALSE(portAudioRecorder.isStreamOpen());
    EXPECT_FALSE(rtAudioRecorder.isStreamRunning());
    // Set before stopping: with this reason the source must get no report, so its count stays 0.
    player.setStopReason(PlayerBase::silentStopReason);
    player.stopPlayback(false);
    EXPECT_FALSE(player.isPlaying(true));
    EXPECT_EQ(tone.finishedCount.load(), 0);
    ASSERT_TRUE(heard) << "PortAudio captured " << portAudioCapture.size() << " samples, RtAudio "
                       << rtAudioCapture.size() << ", RtAudio over ALSA " << rtAudioAlsaCapture.size();
    // The limit is in bytes: the block's frames times 4 for a mono float frame.
    EXPECT_LE(rtAudioCapture.largestBlockBytes.load(), int(RtAudioRecorder::blockFrames * sizeof(float)));
    EXPECT_LE(rtAudioAlsaCapture.largestBlockBytes.load(), int(RtAudioRecorder::blockFrames * sizeof(float)));

    struct
    {
        const char* name;
        // A reference, so the six-second buffers are not copied into the table.
        const CaptureClient& capture;
    } recordings[] = {
        {"PortAudio", portAudioCapture}, {"RtAudio", rtAudioCapture}, {"RtAudio over ALSA", rtAudioAlsaCapture}};
    for (const auto& recording : recordings)
    {
        const ToneCheck check = checkTone(recording.capture);
        // The 52920 samples waited for, less the 4410 skipped after the onset, leave at least
        // 48510, which is more than this one second.
        ASSERT_GT(check.analysed, std::size_t(sampleRate)) << recording.name;
        EXPECT_NEAR(cents(check.frequency), 0.0, 5.0) << recording.name << " heard " << check.frequency << " Hz";
        // A sine of amplitude 0.5 has an RMS of about 0.354; the wide tolerance leaves room for
        // small level changes on the way.
        EXPECT_NEAR(check.rms, 0.5 / std::sqrt(2.0), 0.1) << recording.name;
        // 5 ms at 44.1 kHz.
        EXPECT_LE(check.longestSilence, 220) << recording.name;
    }
}

TEST(LoopbackTest, SourceThatEndsFinishesTheStreamOnceAndThePlayerStartsAgain)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    DeviceOptionsManager options;
    options.audioApi = DeviceOptionsManager::PortAudioApi;
    options.rescanDevices(false);
    const int output = indexOfName(options.getOutputDevices(), QStringLiteral("default"));
    ASSERT_GE(output, 0) << "the sound server runs but PortAudio lists no \"default\" output";
    options.selectOutputDevice(output);

    // 8820 frames, a fifth of a second.
    SineSource shortTone(sampleRate / 5);
    PortAudioPlayer player(&options, nullptr, 0);
    player.setSource(&shortTone);
    player.startPlayback();
    ASSERT_TRUE(player.isPlaying(true)) << "the default output does not open";
    ASSERT_TRUE(waitFor([&] { return shortTone.finishedCount.load() > 0; }, 3000));
    // The report of the end and the end of the stream are awaited separately. The count is checked
    // only after both, so that a second report during the draining would be seen.
    EXPECT_TRUE(player.waitUntilStopped(3000));
    EXPECT_FALSE(player.shouldContinue());
    EXPECT_EQ(shortTone.finishedCount.load(), 1);
    // A source that ends by itself reports 0, unlike the stop reason of 1 used below.
    EXPECT_EQ(shortTone.lastReason.load(), 0);

    // The finished stream is closed and a new one opens; an abort reports
    // the end with the stop reason.
    SineSource again;
    player.setSource(&again);
    player.startPlayback();
    EXPECT_TRUE(player.isPlaying(true));
    EXPECT_TRUE(player.shouldContinue());
    // Has to be set before the stop, because the report made while stopping carries it.
    player.setStopReason(1);
    player.stopPlayback(true);
    EXPECT_FALSE(player.isPlaying(true));
    EXPECT_EQ(again.finishedCount.load(), 1);
    EXPECT_EQ(again.lastReason.load(), 1);
    // The replaced source must hear nothing of the second stream.
    EXPECT_EQ(shortTone.finishedCount.load(), 1);
}

namespace
{
// The selected input is the DeviceInfoRtAudio the test hands in.
class OneRtAudioInput : public DeviceOptionsManagerBase
{
public:
    bool isGeneratorInputSelected() override { return false; }
    int inputChannelFormat() override { return 0; }
    int inputBitDepthType() override { return 2; }
    int inputSampleRate() override { return sampleRate; }
    int inputChannelCount() override { return 1; }
    // Lends the device; the selection keeps owning it, so it has to outlive the recorder that asks
    // for it.
    DeviceInfo* selectedInputDevice() override { return input.get(); }
    DeviceInfo* selectedOutputDevice() override { return nullptr; }
    int outputDeviceCount() override { return 0; }
    int outputPortAudioDevice(int*, int) override { return -1; }
    std::unique_ptr<DeviceInfoRtAudio> input;
};
}

TEST(LoopbackTest, RtAudioInputIsFoundByNameWhenItsIndexMoved)
{
    SONVELA_REQUIRE_SOUND_SERVER();
    DeviceOptionsManager options;
    options.audioApi = DeviceOptionsManager::RtAudioApi;
    options.rescanDevices(false);
    const int listed = pulseDefaultInput(options.getInputDevices());
    ASSERT_GE(listed, 0) << "the sound server runs but RtAudio's PulseAudio API lists no default input";
    // The static cast holds because pulseDefaultInput() returns only entries that passed its
    // dynamic cast.
    const auto* pulse = static_cast<const DeviceInfoRtAudio*>(options.getInputDevices()[listed]);

    const std::string pulseName = pulse->rtInfo.name;
    struct Case
    {
        int storedIndex;
        std::string name;
        // Both rows store an index one too high. The first can still be found by its name and must
        // open at the real index; the second has a name no device is expected to have, and the
        // test expects index 0.
        int expectedIndex;
    } cases[] = {{pulse->deviceIndex + 1, pulseName, pulse->deviceIndex}, {pulse->deviceIndex + 1, "No such device", 0}};
    for (const Case& row : cases)
    {
        OneRtAudioInput selection;
        // A copy of the real device's data with only the name replaced, so the two rows differ in
        // nothing but the name.
        RtAudio::DeviceInfo info = pulse->rtInfo;
        info.name = row.name;
        selection.input = std::make_unique<DeviceInfoRtAudio>(QString::fromStdString(row.name), pulse->apiType,
                                                              row.storedIndex, info, 0);
        CaptureClient capture;
        RtAudioRecorder recorder(&selection);
        recorder.setSilent(true);
        recorder.setClient(&capture);
        ASSERT_TRUE(recorder.startRecording()) << row.name;
        EXPECT_EQ(recorder.getStreamDeviceIndex(), row.expectedIndex) << row.name;
        EXPECT_TRUE(recorder.isStreamRunning());
        // A second start replaces the open stream instead of failing on it.
        EXPECT_TRUE(recorder.startRecording()) << row.name;
        // The reported device change has to stop the running stream, as the next check expects.
        recorder.devicesChanged(true, 0);
        EXPECT_FALSE(recorder.isStreamRunning());
    }
}

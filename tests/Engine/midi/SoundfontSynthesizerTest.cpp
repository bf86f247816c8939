/*
 * Tests the sound font synthesizer by rendering its output directly and measuring level and pitch.
 * A fake player takes the place of the output stream and counts starts and stops, while
 * renderLeft() pulls audio from the driver under the player's lock. The samples then go to rms()
 * for loudness and to peakFrequency() for pitch in cents. Tests that need real sound depend on an
 * installed sound font; the others cover missing and broken files, the unconfigured driver and the
 * path settings. The sound font path is static, so each device test sets it before opening.
 */
#include "devices/FSMidiOutDevice.h"
#include "devices/FluidSynthPortAudioDriver.h"
#include "devices/PlayerBase.h"
#include "devices/PlayerListener.h"
#include "dsp/AlignedBuffer.h"
#include "dsp/RealFft.h"
#include "foundation/Log.h"
#include "support/ContinuousIntegration.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <fluidsynth.h>

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace
{
const char* const testSoundFont = "/usr/share/sounds/sf2/TimGM6mb.sf2";

// Stands in for the output stream: counts starts and stops; nothing renders.
class FakePlayer : public PlayerBase
{
public:
    // The device's mutex is passed on to the base class, as a real player would need it.
    explicit FakePlayer(QMutex* mutex) : PlayerBase(nullptr, mutex, 0) {}
    void startPlayback() override
    {
        ++starts;
        playing = true;
    }
    void stopPlayback(bool abort) override
    {
        ++stops;
        lastAbort = abort;
        playing = false;
    }
    bool isPlaying(bool) override { return playing; }

    int starts = 0;
    int stops = 0;
    bool lastAbort = false;
    bool playing = false;
};

struct DeviceUnderTest
{
    FakePlayer* player = nullptr;
    std::unique_ptr<FSMidiOutDevice> device;
};

// The factory lambda refers to the local made, so it relies on being called before this function
// returns. It keeps a plain pointer to the player it hands over, through which the tests read the
// counters.
DeviceUnderTest makeDevice()
{
    DeviceUnderTest made;
    made.device.reset(new FSMidiOutDevice(80, [&made](QMutex* mutex) {
        made.player = new FakePlayer(mutex);
        return made.player;
    }));
    return made;
}

// Renders the driver as the output stream would, one period at a time, and
// keeps the left channel.
std::vector<float> renderLeft(FluidSynthPortAudioDriver& driver, int frames)
{
    // The loop advances by this amount, so it must be above zero, which holds once the driver is
    // configured.
    const int period = driver.framesPerBuffer(0.0);
    std::vector<float> block(static_cast<std::size_t>(period) * 2);
    std::vector<float> left;
    left.reserve(static_cast<std::size_t>(frames));
    while (static_cast<int>(left.size()) < frames) {
        // The lock is taken anew for each period, so it is not held through a long rendering.
        QMutexLocker locker(driver.getMutex());
        // The driver answers false when it has nothing to render from; the result is then shorter
        // than asked for.
        if (!driver.render(block.data(), period * 2, period))
            break;
        for (int i = 0; i < period; ++i)
            left.push_back(block[static_cast<std::size_t>(2 * i)]);
    }
    // Whole periods are rendered and the surplus is cut off: with a period of 256, asking for 1000
    // frames renders 1024. The 24 dropped frames are gone, and the next call continues after them.
    left.resize(std::min(left.size(), static_cast<std::size_t>(frames)));
    return left;
}

double rms(const std::vector<float>& samples)
{
    double sum = 0.0;
    for (float s : samples)
        sum += double(s) * s;
    // The test for an empty vector avoids dividing by zero.
    return samples.empty() ? 0.0 : std::sqrt(sum / samples.size());
}

// The strongest spectral peak between low and high Hz, refined by a parabola
// through the log magnitudes of its bin and the two beside it.
double peakFrequency(const std::vector<float>& samples, double rate, double low, double high)
{
    // At 44100 Hz one bin is about 1.35 Hz wide, or 2.6 cents at 880 Hz. That is coarser than the
    // 2 cents tolerated below, hence the refinement between bins.
    const int n = 32768;
    dsp::RealFft<double> fft;
    EXPECT_TRUE(fft.init(n, false));
    dsp::AlignedBuffer<double> input(n);
    // A real transform of n samples gives n / 2 + 1 complex bins, stored as pairs, so two values
    // more than n.
    dsp::AlignedBuffer<double> spectrum(n + 2);
    for (int i = 0; i < n; ++i) {
        // The Hann window fades both ends to zero, so a tone that does not fit a whole number of
        // periods leaks less into distant bins.
        const double window = 0.5 - 0.5 * std::cos(2.0 * M_PI * i / n);
        input.data()[i] = i < static_cast<int>(samples.size()) ? samples[static_cast<std::size_t>(i)] * window : 0.0;
    }
    fft.forward(input.data(), spectrum.data());
    auto magnitude = [&](int bin) {
        const double re = spectrum.data()[2 * bin];
        const double im = spectrum.data()[2 * bin + 1];
        // The tiny addend keeps the logarithm finite for an empty bin.
        return std::log(re * re + im * im + 1e-30);
    };
    // The search limits become bins: at 44100 Hz, 700 Hz gives bin 520. The lower limit must give
    // at least bin 1, because the neighbours of the peak are read as well.
    const int first = static_cast<int>(low * n / rate);
    const int last = static_cast<int>(high * n / rate);
    int best = first;
    for (int bin = first; bin <= last; ++bin)
        if (magnitude(bin) > magnitude(best))
            best = bin;
    const double a = magnitude(best - 1), b = magnitude(best), c = magnitude(best + 1);
    // The vertex lies toward the larger neighbour: for 1, 3, 2 the offset is 0.5 * -1 / -3, a
    // sixth of a bin upward. Equal neighbours give 0.
    const double offset = 0.5 * (a - c) / (a - 2.0 * b + c);
    return (best + offset) * rate / n;
}

double centsBetween(double f, double reference)
{
    // An octave is 1200 cents, and a frequency below the reference gives a negative result.
    return 1200.0 * std::log2(f / reference);
}

bool soundFontInstalled()
{
    return QFileInfo::exists(QString::fromUtf8(testSoundFont));
}
}

TEST(FluidSynthPortAudioDriver, ReportsNothingUntilConfigured)
{
    FluidSynthPortAudioDriver driver(80);
    EXPECT_EQ(driver.format()->samplesPerSec, 0);
    EXPECT_EQ(driver.format()->channels, 0);
    EXPECT_EQ(driver.latencyMs(), 80);
    EXPECT_FALSE(driver.fill(nullptr, 0));

    // The buffer starts at 1 so that a refused render which still cleared it would be noticed.
    float buffer[8] = {1, 1, 1, 1, 1, 1, 1, 1};
    EXPECT_FALSE(driver.render(buffer, 8, 4));
    for (float sample : buffer)
        EXPECT_EQ(sample, 1.0f);
}

TEST(FluidSynthPortAudioDriver, ConfiguresStereoFloatAtTheSynthesizerRate)
{
    fluid_settings_t* settings = new_fluid_settings();
    fluid_settings_setnum(settings, "synth.sample-rate", 44100.0);
    fluid_settings_setint(settings, "audio.period-size", 256);
    FluidSynthPortAudioDriver driver(40);
    driver.configure(settings);
    EXPECT_EQ(driver.format()->samplesPerSec, 44100);
    EXPECT_EQ(driver.format()->channels, 2);
    EXPECT_EQ(driver.format()->bitsPerSample, 32);
    // Both latencies give 256, so the period size from the settings decides and not the argument.
    EXPECT_EQ(driver.framesPerBuffer(0.5), 256);
    EXPECT_EQ(driver.framesPerBuffer(0.001), 256);
    delete_fluid_settings(settings);
}

TEST(FSMidiOutDevice, MissingSoundFontKeepsItClosedAndIgnoresNotes)
{
    QTemporaryDir folder;
    const QString logPath = folder.filePath(QStringLiteral("log.txt"));
    Logger::Log::getInstance().open(logPath.toUtf8().constData(), Logger::Message, true);

    FSMidiOutDevice::setSoundFontPath(folder.filePath(QStringLiteral("missing.sf2")));
    DeviceUnderTest made = makeDevice();
    // The one port is reported even though the sound font is missing; the failure shows at open().
    EXPECT_EQ(made.device->isAvailable(), 1u);
    made.device->open(1);
    EXPECT_FALSE(made.device->isOpen());
    EXPECT_FALSE(made.device->isSoundFontLoaded());
    EXPECT_EQ(made.player->starts, 0);
    made.device->noteOn(0, 60, 100);
    made.device->pitchBend(0, 100);
    made.device->programChange(0, 3);
    made.device->allNotesOff(0);

    // Closing a device that never loaded does nothing.
    made.device->close();
    EXPECT_EQ(made.player->stops, 0);

    // Logging is switched off before the file is read back, and this second open of the same path
    // must keep the message already written.
    Logger::Log::getInstance().open(logPath.toUtf8().constData(), Logger::NoLogging, false);
    QFile log(logPath);
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Cannot open sound font file '"));
}

// The stream starts only for a loaded sound font (and outside the
// synthesizer's lock): a failed load starts none and frees the synthesizer.
TEST(FSMidiOutDevice, FailedLoadStartsNoStreamAndFreesTheSynthesizer)
{
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("broken.sf2"));
    QFile broken(path);
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // The file exists and begins like a RIFF file, so the failure comes from loading it and not
    // from a missing path.
    broken.write("RIFF this is not a sound font");
    broken.close();

    FSMidiOutDevice::setSoundFontPath(path);
    DeviceUnderTest made = makeDevice();
    made.device->open(1);
    EXPECT_FALSE(made.device->isOpen());
    EXPECT_FALSE(made.device->isSoundFontLoaded());
    EXPECT_EQ(made.player->starts, 0);
    // Releasing the synthesizer stops the player with abort even though it was never started. With
    // a missing file there was no such stop.
    EXPECT_EQ(made.player->stops, 1);
    EXPECT_TRUE(made.player->lastAbort);
    float buffer[4] = {};
    EXPECT_FALSE(made.device->getDriver().render(buffer, 4, 2));

    // Nothing is left to release, and a second open tries again.
    made.device->close();
    EXPECT_EQ(made.player->stops, 1);
    made.device->open(1);
    EXPECT_EQ(made.player->starts, 0);
    EXPECT_EQ(made.player->stops, 2) << "the second try loaded and released again";
}

TEST(FSMidiOutDevice, RendersANoteAtItsPitchAndBendsItToTheCent)
{
    if (!soundFontInstalled())
        SONVELA_MISSING_PREREQUISITE("no test sound font at " << testSoundFont << " (timgm6mb-soundfont)");
    FSMidiOutDevice::setSoundFontPath(QString::fromUtf8(testSoundFont));
    DeviceUnderTest made = makeDevice();
    made.device->open(1);
    ASSERT_TRUE(made.device->isOpen());
    ASSERT_TRUE(made.device->isSoundFontLoaded());
    EXPECT_EQ(made.player->starts, 1);
    FluidSynthPortAudioDriver& driver = made.device->getDriver();
    const double rate = static_cast<double>(driver.format()->samplesPerSec);
    ASSERT_GT(rate, 0.0);
    EXPECT_EQ(driver.format()->channels, 2);
    ASSERT_GT(driver.framesPerBuffer(0.08), 0);

    // Before the first note the output must be silent.
    EXPECT_LT(rms(renderLeft(driver, 4096)), 1e-6);

    // A flute: a nearly pure tone, so the strongest peak is the fundamental.
    // Every measurement strikes the note afresh after the last one has died
    // away, so each sees the same part of the sample.
    made.device->programChange(0, 73);
    auto strike = [&](float cents, int velocity) {
        // The order matters: the old note is cut and given 44100 frames to fade, the bend is set
        // before the note starts, and 2048 frames of attack are skipped. The 32768 frames returned
        // fill the transform exactly.
        made.device->allNotesOff(0);
        renderLeft(driver, 44100);
        made.device->pitchBendCents(0, cents);
        made.device->noteOn(0, 81, velocity);
        renderLeft(driver, 2048);
        return renderLeft(driver, 32768);
    };
    const std::vector<float> straight = strike(0.0f, -1);
    const double level = rms(straight);
    // The range holds the tested bends, from about 807 Hz at -150 cents to 932 Hz at 100, but not
    // the octave at 1760 Hz.
    const double f0 = peakFrequency(straight, rate, 700.0, 1100.0);
    EXPECT_NEAR(centsBetween(f0, 880.0), 0.0, 5.0);
    EXPECT_GT(level, 0.01);
    EXPECT_LT(level, 1.0);

    for (float cents : {37.0f, -37.0f, 100.0f, -100.0f, -150.0f}) {
        const double bent = peakFrequency(strike(cents, -1), rate, 700.0, 1100.0);
        // Bends are measured against the unbent note rather than 880 Hz, so the sample's own
        // tuning error cancels out.
        EXPECT_NEAR(centsBetween(bent, f0), cents, 2.0) << cents << " cents";
    }

    // All Sound Off ends the note; only the reverb's tail is left, and it fades.
    made.device->allNotesOff(0);
    renderLeft(driver, 44100);
    EXPECT_LT(rms(renderLeft(driver, 4096)), level * 0.05);

    // A softer strike is quieter.
    const double soft = rms(strike(0.0f, 40));
    EXPECT_GT(soft, 0.0);
    EXPECT_LT(soft, level * 0.7);

    made.device->close();
    EXPECT_FALSE(made.device->isOpen());
    EXPECT_EQ(made.player->stops, 1);
    EXPECT_TRUE(made.player->lastAbort);
    float buffer[4] = {};
    // The driver outlives close() but has no synthesizer any more, so it must refuse to render.
    EXPECT_FALSE(driver.render(buffer, 4, 2));
    made.device->noteOn(0, 60, 100);
}

TEST(FSMidiOutDevice, NotesAbove127AreIgnoredAndTheListenerGoesToThePlayer)
{
    if (!soundFontInstalled())
        SONVELA_MISSING_PREREQUISITE("no test sound font at " << testSoundFont << " (timgm6mb-soundfont)");
    FSMidiOutDevice::setSoundFontPath(QString::fromUtf8(testSoundFont));
    DeviceUnderTest made = makeDevice();
    made.device->open(1);
    ASSERT_TRUE(made.device->isSoundFontLoaded());
    made.device->noteOn(0, 128, 127);
    renderLeft(made.device->getDriver(), 2048);
    EXPECT_LT(rms(renderLeft(made.device->getDriver(), 4096)), 1e-6);

    // The callbacks are empty because just the address of the listener is compared.
    struct Listener : PlayerListener
    {
        void setRecordedPlayer(PlayerBase*) override {}
        void playerOutput(PlayerBase*, const float*, int, int) override {}
    } listener;
    made.device->setPlayerListener(&listener);
    EXPECT_EQ(made.player->getListener(), &listener);
    // The listener is declared after the device and so destroyed before it; clearing it leaves no
    // pointer to a dead object.
    made.device->setPlayerListener(nullptr);
    EXPECT_EQ(made.player->getListener(), nullptr);
}

TEST(FSMidiOutDevice, SoundFontLivesInTheDataFolder)
{
    EXPECT_EQ(FSMidiOutDevice::soundFontFileName(), QStringLiteral("FluidR3_GM2-2.SF2"));
    FSMidiOutDevice::useSoundFontInDataFolder(QStringLiteral("/data"));
    EXPECT_EQ(FSMidiOutDevice::soundFontPath(), QStringLiteral("/data/SoundFont/FluidR3_GM2-2.SF2"));
    // The path is shared by the whole process, so it is cleared again for later tests.
    FSMidiOutDevice::setSoundFontPath(QString());
}

// Accuracy of the analyzer's pitch stage on generated voices, run the way
// the spectrogram runs it (default analysis settings, previous column's
// pitch passed on): harmonic tones from 80 to 1000 Hz with a 5.5 Hz vibrato
// of +-50 cents, formant-shaped harmonic amplitudes (some with a weak
// fundamental) and white noise at 10 dB SNR. Gross errors (> 50 cents or no
// pitch) must stay under 2 % of the voiced frames, and noise alone must give
// no pitch. Signals come from a fixed seed.
//
// The last two tests run the shared generated set (support/PitchTestSet.h,
// the one the comparison program under bench/ measures too) from the three
// seeds the detector was set up on, and from twenty others against a table
// of goals per kind of voice; on both, over all of it:
// gross errors at most 2 % of the voiced frames reported, at least 95 % of
// the voiced frames found at 10 dB SNR and above, at most 5 % of the
// noise-only frames voiced (narrow bands of noise, like a fricative, on
// their own as well), and no silent frame voiced.
#include "analysis/DisplayBinMap.h"
#include "analysis/FrequencyAndPitchAnalyzer.h"
#include "analysis/LinLogConverter.h"
#include "analysis/Tartini3.h"
#include "audio/SoundFile.h"
#include "settings/AnalyzerData.h"
#include "support/PitchTestSet.h"
#include "support/ContinuousIntegration.h"
#include "support/SpectrogramPitchTrack.h"

#include <gtest/gtest.h>

#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <cmath>
#include <cstdio>
#include <random>
#include <thread>
#include <vector>

namespace
{

constexpr double pi = 3.14159265358979323846;

struct Voice
{
    double baseHz;
    double formants[3];
    bool weakFundamental;
};

// /a/, /i/, /u/ and /e/ formants.
const Voice voices[] = {
    {80.0, {730, 1090, 2440}, false},  {95.0, {270, 2290, 3010}, true},  {120.0, {300, 870, 2240}, false},
    {160.0, {530, 1840, 2480}, true},  {220.0, {730, 1090, 2440}, true}, {330.0, {270, 2290, 3010}, false},
    {500.0, {530, 1840, 2480}, false}, {700.0, {300, 870, 2240}, true},  {1000.0, {730, 1090, 2440}, false},
};

double vibratoHz(double base, double seconds)
{
    return base * std::pow(2.0, 50.0 / 1200.0 * std::sin(2.0 * pi * 5.5 * seconds));
}

double envelope(const Voice& voice, double frequency)
{
    double sum = 0.05;
    for (double formant : voice.formants) {
        const double bandwidth = 60.0 + 0.06 * formant;
        const double d = (frequency - formant) / bandwidth;
        sum += 1.0 / (1.0 + d * d);
    }
    return sum;
}

// The voice plus noise at 10 dB SNR (noise power a tenth of the voice's).
std::vector<float> makeVoice(const Voice& voice, int rate, int count, std::mt19937& random, double& noiseSigma)
{
    std::vector<double> signal(static_cast<std::size_t>(count));
    double phase = 0.0;
    // Every harmonic below 0.45 of the sample rate, as a band-limited voice.
    const int harmonics = static_cast<int>(0.45 * rate / (voice.baseHz * 1.03));
    double energy = 0.0;
    for (int i = 0; i < count; ++i) {
        const double f0 = vibratoHz(voice.baseHz, double(i) / rate);
        double v = 0.0;
        // sin(h phase) by the Chebyshev recurrence, to keep the test fast.
        const double twiceCos = 2.0 * std::cos(phase);
        double previousSine = 0.0;
        double sine = std::sin(phase);
        for (int h = 1; h <= harmonics; ++h) {
            double amplitude = envelope(voice, h * f0) / std::sqrt(double(h));
            if (h == 1 && voice.weakFundamental)
                amplitude *= 0.1;
            v += amplitude * sine;
            const double next = twiceCos * sine - previousSine;
            previousSine = sine;
            sine = next;
        }
        phase = std::fmod(phase + 2.0 * pi * f0 / rate, 2.0 * pi * 64.0);
        signal[static_cast<std::size_t>(i)] = v;
        energy += v * v;
    }
    double peak = 0.0;
    for (double v : signal)
        peak = std::max(peak, std::fabs(v));
    const double scale = 0.5 / peak;
    noiseSigma = std::sqrt(energy / count / 10.0) * scale;
    std::normal_distribution<double> noise(0.0, noiseSigma);
    std::vector<float> samples(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i)
        samples[static_cast<std::size_t>(i)] = static_cast<float>(signal[static_cast<std::size_t>(i)] * scale
                                                                  + noise(random));
    return samples;
}

using Track = SpectrogramPitchTrack;

TEST(PitchAccuracy, GeneratedVoicesWithVibratoAndNoise)
{
    std::mt19937 random(20261216);
    for (int rate : {44100, 48000}) {
        Track track(rate);
        const int frames = track.blockFrames();
        const int centre = track.blockToCentre();
        const int hop = rate / 100;
        int voiced = 0;
        int gross = 0;
        int noiseFrames = 0;
        int noisePitches = 0;
        for (const Voice& voice : voices) {
            double sigma = 0.0;
            const std::vector<float> samples = makeVoice(voice, rate, rate * 6 / 10 + frames, random, sigma);
            double previous = 0.0;
            for (int start = 0; start + frames <= int(samples.size()); start += hop) {
                const double expected = vibratoHz(voice.baseHz, double(start + centre) / rate);
                const double pitch = track.pitchAt(samples, start, previous);
                ++voiced;
                if (!(pitch > 0.0) || std::fabs(1200.0 * std::log2(pitch / expected)) > 50.0) {
                    ++gross;
                    std::printf("voice %.0f Hz at %d Hz, frame %d: expected %.1f Hz, found %.1f Hz\n",
                                voice.baseHz, rate, start / hop, expected, pitch);
                }
                previous = pitch;
            }
            // Noise alone at the level of this voice's noise.
            std::normal_distribution<double> noise(0.0, sigma);
            std::vector<float> noiseOnly(static_cast<std::size_t>(frames + 10 * hop));
            for (float& v : noiseOnly)
                v = static_cast<float>(noise(random));
            previous = 0.0;
            for (int start = 0; start + frames <= int(noiseOnly.size()); start += hop) {
                const double pitch = track.pitchAt(noiseOnly, start, previous);
                ++noiseFrames;
                if (pitch != 0.0)
                    ++noisePitches;
                previous = pitch;
            }
        }
        EXPECT_LT(gross, voiced * 2 / 100) << "rate " << rate << ": " << gross << " of " << voiced;
        EXPECT_EQ(noisePitches, 0) << "rate " << rate << " of " << noiseFrames;
    }
}

// Single voices of the generated kind on which the octave choice once went
// wrong in most or many frames; none of them is hard for a reference
// tracker. Each is tracked as the spectrogram tracks it.
TEST(PitchAccuracy, VoicesThatOnceTookTheWrongOctave)
{
    using namespace pitch_test_set;
    struct Case
    {
        Recipe recipe;
        uint32_t seed;
        const char* fault;
    };
    const Case cases[] = {
        // A low voice whose odd harmonics are weaker than its even ones and
        // whose second formant lies above its first 12 harmonics: the octave
        // above scored the upper formants and won on harmonics alone.
        {{Shape::WeakFundamental, 130.0, clean, E, 11.0, 6.0, -20.0, true}, 3, "weak fundamental taken an octave up"},
        {{Shape::MissingFundamental, 130.0, 20.0, E, 17.0, 6.1, -20.0, true}, 1, "missing fundamental taken an octave up"},
        {{Shape::WeakFundamental, 165.0, 20.0, I, 44.0, 5.3, -22.0, true}, 2, "weak fundamental taken an octave up"},
        // A high voice has more than twelve near-equally clear multiples of
        // its period within the lag limit: with only the twelve clearest as
        // candidates the true period (whose short integer lag sits lower on
        // its peak) dropped out and a multiple won.
        {{Shape::Steady, 1000.0, 20.0, E, 26.0, 6.5, -20.0, false}, 5, "period dropped from the candidates"},
        {{Shape::Steady, 1000.0, 20.0, U, 28.0, 6.1, -20.0, false}, 1, "period dropped from the candidates"},
        {{Shape::MissingFundamental, 1000.0, clean, E, 16.0, 5.5, -20.0, false}, 15, "period dropped from the candidates"},
    };
    Track track(sampleRate);
    for (const Case& c : cases) {
        std::mt19937 random(c.seed);
        const Item item = synthesize(c.recipe, random);
        const Score score = track.score(item);
        EXPECT_GE(score.reported, score.voiced * 95 / 100) << item.name;
        EXPECT_LE(score.gross, score.reported / 50) << item.name << ": " << c.fault << " (" << score.lowerOctave << " of "
                                  << score.gross << " an octave or more low, of " << score.reported << ")";
    }
}

// Single voices in strong broadband noise, each tracked as the spectrogram
// tracks it. Noise lowers the NSDF of every lag by its share of the
// block's energy, so the clarity of such a voice has to be raised at the
// gate; a voice so raised was asked for seven harmonics above the noise,
// which a high voice (few harmonics below the fall of its spectrum) and a
// voice in wide vibrato (its upper harmonics smeared over the bins of the
// spectrum's block) seldom have: they were found in about half their frames
// or less, though a reference tracker finds them.
TEST(PitchAccuracy, VoicesInStrongNoiseAreFound)
{
    using namespace pitch_test_set;
    struct Case
    {
        Recipe recipe;
        uint32_t seed;
        double recallAtLeast;
    };
    const Case cases[] = {
        {{Shape::Steady, 1000.0, 0.0, E, 60.0, 6.0, -20.0, false}, 9, 85.0},
        {{Shape::WeakFundamental, 700.0, 0.0, E, 30.0, 6.0, -20.0, false}, 33, 85.0},
        {{Shape::Steady, 700.0, 0.0, I, 80.0, 6.2, -20.0, false}, 15, 70.0},
        {{Shape::Glide, 650.0, 0.0, A, 90.0, 5.5, -20.0, false}, 19, 75.0},
        {{Shape::Jitter, 420.0, 0.0, O, 70.0, 6.1, -20.0, false}, 21, 85.0},
        {{Shape::Steady, 330.0, 0.0, I, 90.0, 6.5, -18.0, false}, 23, 80.0},
        {{Shape::Glide, 520.0, 5.0, U, 100.0, 6.0, -22.0, false}, 17, 95.0},
        // High voices that keep little more than their fundamental above the
        // noise: the three harmonics asked of every block, and a raised
        // clarity that had to clear the gate by a fifth, let them through in
        // a quarter to three quarters of their frames, and the peak of their
        // broad, noisy NSDF, refined by three lags, put the pitch a quarter
        // tone off often enough to break the run from one block to the next.
        {{Shape::Steady, 700.0, 0.0, A, 80.0, 5.5, -20.0, false}, 2, 65.0},
        {{Shape::Steady, 520.0, 0.0, E, 20.0, 6.2, -20.0, false}, 6, 75.0},
        {{Shape::MissingFundamental, 800.0, 0.0, I, 50.0, 6.0, -20.0, false}, 11, 88.0},
        {{Shape::Glide, 650.0, 0.0, U, 100.0, 7.0, -20.0, false}, 9, 80.0},
    };
    Track track(sampleRate);
    for (const Case& c : cases) {
        std::mt19937 random(c.seed);
        const Item item = synthesize(c.recipe, random);
        const Score score = track.score(item);
        EXPECT_GE(score.recallPercent(), c.recallAtLeast)
            << item.name << ": " << score.reported << " of " << score.voiced << " voiced frames found";
        EXPECT_LE(score.gross, score.reported / 50) << item.name << ": " << score.gross << " of " << score.reported
                                                    << " more than a quarter tone off";
    }
}

// espeak-ng's female voices (about 200-250 Hz here) let alternate cycles
// differ a little, and their upper harmonics are weak: the pair of cycles,
// an octave below, was about as clear and its odd harmonics lifted its
// harmonic score, so the choice took it in a third of the frames where a
// reference tracker (and the ear) has the cycle. The sentence is spoken
// afresh by espeak-ng (a test prerequisite); none of its frames lies below
// 140 Hz by the reference's count.
TEST(PitchAccuracy, SyntheticFemaleSpeechKeepsTheOctaveOfItsCycle)
{
    const QString espeak = QStandardPaths::findExecutable("espeak-ng");
    if (espeak.isEmpty())
        SONVELA_MISSING_PREREQUISITE("espeak-ng is not installed");
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath("speech.wav");
    QProcess process;
    process.start(espeak, {"-v", "en+f3", "-w", path,
                           "Singing and speaking voices can be measured with a pitch tracker frame by frame."});
    ASSERT_TRUE(process.waitForStarted(10000));
    ASSERT_TRUE(process.waitForFinished(60000));
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().constData();
    SoundFile file;
    ASSERT_TRUE(file.openForReading(path.toStdString()));
    ASSERT_EQ(file.info.channels, 1);
    std::vector<float> samples(static_cast<std::size_t>(file.info.frames));
    ASSERT_EQ(file.readf_float(samples.data(), file.info.frames), file.info.frames);
    const int rate = file.info.samplerate;

    Track track(rate);
    int voiced = 0;
    int octaveLow = 0;
    double previous = 0.0;
    for (int start = 0; start + track.blockFrames() <= static_cast<int>(samples.size()); start += rate / 100) {
        const double pitch = track.pitchAt(samples, start, previous);
        if (pitch > 0.0) {
            ++voiced;
            octaveLow += pitch < 140.0 ? 1 : 0;
        }
        previous = pitch;
    }
    ASSERT_GT(voiced, 200);
    EXPECT_LE(octaveLow, voiced / 10) << octaveLow << " of " << voiced << " voiced frames an octave low";
}

// The generated set of voices (vibrato, glides, leaps, jitter, weak and
// missing fundamentals, creak, noise from 0 to 20 dB SNR, silent and
// noise-only stretches), tracked frame by frame as the spectrogram does,
// from several seeds: the octave choice once met the goals on the first seed
// but missed them on others (gross errors of 2.4 and 2.6 % on the other two).
TEST(PitchAccuracy, GeneratedSetMeetsTheGoalsOnEverySeed)
{
    using namespace pitch_test_set;
    Track track(sampleRate);
    for (const uint32_t seed : {20261217u, 1u, 5u}) {
        const std::vector<Item> set = makeSet(seed);
        Score total;
        Score bands; // narrow-band noise alone, judged on its own
        for (const Item& item : set) {
            const Score score = track.score(item);
            if (item.shape == Shape::NoiseBand)
                bands.add(score);
            if (score.gross > 2 || score.noiseVoiced > 0)
                std::printf("seed %u: %-44s voiced %3ld reported %3ld gross %3ld (lower %3ld) noise voiced %ld/%ld\n",
                            seed, item.name.c_str(), score.voiced, score.reported, score.gross, score.lowerOctave,
                            score.noiseVoiced, score.noiseFrames);
            total.add(score);
        }
        std::printf("seed %u: gross %.2f %% of %ld reported, recall %.2f %% at >= 10 dB, noise voiced %.2f %% of "
                    "%ld, silence voiced %ld\n",
                    seed, total.grossPercent(), total.reported, total.recallHighSnrPercent(),
                    total.noiseVoicedPercent(), total.noiseFrames, total.silentVoiced);
        EXPECT_LE(total.grossPercent(), 2.0) << "seed " << seed;
        EXPECT_GE(total.recallHighSnrPercent(), 95.0) << "seed " << seed;
        EXPECT_LE(total.noiseVoicedPercent(), 5.0) << "seed " << seed;
        EXPECT_LE(bands.noiseVoicedPercent(), 5.0)
            << "seed " << seed << ": of " << bands.noiseFrames << " frames of narrow-band noise";
        EXPECT_EQ(total.silentVoiced, 0) << "seed " << seed;
    }
}

// The generated set of voices (vibrato, glides, leaps, jitter, weak and
// missing fundamentals, creak, noise from 0 to 20 dB SNR, silent and
// noise-only stretches), tracked frame by frame as the spectrogram does, on
// twenty seeds that no setting of the detector was chosen on (it once met
// its goals on the seed it was tuned on and missed them on others), judged
// per kind of voice over all of them: gross errors (> 50 cents) among the
// voiced frames reported, voiced recall over all noise levels and at 10 dB
// SNR and above, noise-only frames voiced. Every kind is found in at least
// 94 % of its frames with at most 2 % of them gross errors, except at 0 dB
// SNR, where a frame often is not (Praat's autocorrelation finds 56 % there,
// we 92.6 %): a block whose octave the noise leaves undecided gives no pitch
// there rather than a guess, and so does a block of a high voice whose
// clarity or harmonics the noise takes below the gates before its pitch has
// gone on from one block to the next. Over all of it at least 97 % of the
// voiced frames are found.
TEST(PitchAccuracy, GeneratedSetMeetsThePerKindGoalsOnTwentySeeds)
{
    using namespace pitch_test_set;
    struct Goal
    {
        Kind kind;
        double grossAtMost;
        double recallAtLeast;
        double recallHighSnrAtLeast; // 0: no frame at 10 dB SNR or above
    };
    const Goal goals[] = {
        {Kind::HighSoprano, 2.0, 95.0, 99.5},     {Kind::LowBass, 2.0, 99.5, 99.5},
        {Kind::WeakFundamental, 2.0, 98.0, 99.5}, {Kind::MissingFundamental, 2.0, 96.5, 99.5},
        {Kind::Creak, 2.0, 99.5, 99.5},           {Kind::Glide, 2.0, 96.0, 99.5},
        {Kind::OctaveLeap, 2.0, 94.5, 99.5},      {Kind::Jitter, 2.0, 96.5, 99.5},
        {Kind::Steady, 2.0, 97.5, 99.5},          {Kind::WideVibrato, 2.0, 96.5, 99.5},
        {Kind::Clean, 2.0, 99.5, 99.5},           {Kind::Snr20, 2.0, 99.5, 99.5},
        {Kind::Snr10, 2.0, 99.5, 99.5},           {Kind::Snr5, 2.0, 97.0, 0.0},
        {Kind::Snr0, 2.0, 92.0, 0.0},
    };
    constexpr uint32_t firstSeed = 101;
    constexpr int seedCount = 20;

    // The seeds are spread over the cores, each thread with its own tracker.
    struct Totals
    {
        Score kind[kindCount];
        Score total;
    };
    const int threadCount = std::clamp(static_cast<int>(std::thread::hardware_concurrency()), 1, 4);
    std::vector<Totals> perThread(static_cast<std::size_t>(threadCount));
    std::vector<std::thread> threads;
    for (int t = 0; t < threadCount; ++t)
        threads.emplace_back([t, threadCount, &perThread]() {
            Track track(sampleRate);
            Totals& totals = perThread[static_cast<std::size_t>(t)];
            for (int s = t; s < seedCount; s += threadCount)
                for (const Item& item : makeSet(firstSeed + static_cast<uint32_t>(s))) {
                    const Score score = track.score(item);
                    for (int k = 0; k < kindCount; ++k)
                        if (isOfKind(item, static_cast<Kind>(k)))
                            totals.kind[k].add(score);
                    totals.total.add(score);
                }
        });
    for (std::thread& thread : threads)
        thread.join();
    Totals all;
    for (const Totals& totals : perThread) {
        for (int k = 0; k < kindCount; ++k)
            all.kind[k].add(totals.kind[k]);
        all.total.add(totals.total);
    }

    std::printf("%-13s %8s %8s %8s %8s  (seeds %u-%u)\n", "kind", "gross", "recall", ">=10dB", "noise", firstSeed,
                firstSeed + seedCount - 1);
    for (int k = 0; k < kindCount; ++k) {
        const Score& s = all.kind[k];
        std::printf("%-13s %7.2f%% %7.2f%% %7.2f%% %7.2f%%\n", kindName(static_cast<Kind>(k)), s.grossPercent(),
                    s.recallPercent(), s.recallHighSnrPercent(), s.noiseVoicedPercent());
    }
    for (const Goal& goal : goals) {
        const Score& s = all.kind[static_cast<int>(goal.kind)];
        SCOPED_TRACE(kindName(goal.kind));
        ASSERT_GT(s.voiced, 0);
        EXPECT_LE(s.grossPercent(), goal.grossAtMost);
        EXPECT_GE(s.recallPercent(), goal.recallAtLeast);
        if (goal.recallHighSnrAtLeast > 0.0) {
            EXPECT_GE(s.recallHighSnrPercent(), goal.recallHighSnrAtLeast);
        }
        EXPECT_LE(s.noiseVoicedPercent(), 5.0);
    }
    EXPECT_LE(all.total.grossPercent(), 2.0);
    EXPECT_GE(all.total.recallPercent(), 97.0);
    EXPECT_GE(all.total.recallHighSnrPercent(), 99.5);
    EXPECT_LE(all.total.noiseVoicedPercent(), 5.0);
    EXPECT_LE(all.kind[static_cast<int>(Kind::NoiseBand)].noiseVoicedPercent(), 5.0)
        << "narrow-band noise alone, like a fricative";
    EXPECT_EQ(all.total.silentVoiced, 0);
}

} // namespace

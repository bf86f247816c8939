// Compares our pitch tracking with Praat's autocorrelation method and prints
// both side by side.
//
// Generated voices (tests/support/PitchTestSet.h, the accuracy test's set):
// per kind of voice (high soprano, low bass, weak or missing fundamental,
// creak, glides, leaps, jitter, wide vibrato, each noise level) the gross
// pitch errors (> 50 cents) among the voiced frames each reports, how many
// of those are an octave or more too low, the voiced recall (all noise
// levels, and at 10 dB SNR and above) and the noise-only frames reported as
// voiced; one table per seed and, for several seeds, one over all of them.
//
// Speech: the announcer recordings of alsa-utils (/usr/share/sounds/alsa)
// and sentences spoken by espeak-ng, where either is installed, with Praat
// as the reference: of the frames both call voiced, those within 50 cents
// (agreement) and those an octave or more off; Praat's voiced frames we
// miss, and frames we voice where Praat hears no voice.
//
// Our detector runs as the spectrogram runs it (default analysis settings,
// one frame every 10 ms, the previous frame's pitch handed on). Praat runs
// "To Pitch (ac)" with 60-1600 Hz and its standard costs through a script of
// our own (praat --run, one child process, argument list). Not part of
// ctest: run build/bench/pitch_compare [--items] [--misses] [--no-speech]
// [--no-praat] [--track FILE] [seed ...]
// (the accuracy test's first seed when none is given). --misses tells, per
// kind, where our missed voiced frames lie (within 20 ms of the voice's
// start or end or of a leap, or inside) and which gate turned them down.
// --items also lists
// every item with a gross error, a missed voiced frame at 10 dB SNR and
// above, or a voiced noise-only frame, with both trackers' counts; --track
// prints both trackers' pitch frame by frame on one sound file (with
// PITCH_CANDIDATES set in the environment, our gate's outcome and clarity
// and our octave candidates too). Without
// the praat program it says so, prints our figures alone and exits with 2.
#include "audio/SoundFile.h"
#include "support/PitchTestSet.h"
#include "support/SpectrogramPitchTrack.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTextStream>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <string>
#include <vector>

namespace
{
using namespace pitch_test_set;

struct Scores
{
    Score kind[kindCount];
    Score total;
    void add(const Item& item, const Score& score)
    {
        for (int k = 0; k < kindCount; ++k)
            if (isOfKind(item, static_cast<Kind>(k)))
                kind[k].add(score);
        total.add(score);
    }
    void add(const Scores& other)
    {
        for (int k = 0; k < kindCount; ++k)
            kind[k].add(other.kind[k]);
        total.add(other.total);
    }
};

const char* outcomeName(tartini::Tartini3::Outcome outcome)
{
    using Outcome = tartini::Tartini3::Outcome;
    switch (outcome) {
    case Outcome::Pitch: return "pitch";
    case Outcome::NoKeyMaximum: return "no key maximum";
    case Outcome::NoChoice: return "no choice";
    case Outcome::AmbiguousInNoise: return "octave undecided in noise";
    case Outcome::TooQuiet: return "too quiet";
    case Outcome::TooUnclear: return "too unclear";
    case Outcome::BelowMinimumFrequency: return "below minimum";
    case Outcome::NoHarmonicSeries: return "no harmonic series";
    }
    return "?";
}
constexpr int outcomeCount = 8;

const char* const praatScript = R"(form Pitch of the items
    sentence folder /tmp
    integer count 0
endform
for i from 1 to count
    sound = Read from file: folder$ + "/item" + string$ (i) + ".wav"
    pitch = To Pitch (ac): 0.01, 60, 15, "no", 0.03, 0.45, 0.01, 0.35, 0.14, 1600
    n = Get number of frames
    text$ = ""
    for f from 1 to n
        t = Get time from frame number: f
        v = Get value in frame: f, "Hertz"
        if v = undefined
            v = 0
        endif
        text$ = text$ + fixed$ (t, 6) + " " + fixed$ (v, 3) + newline$
    endfor
    writeFile: folder$ + "/item" + string$ (i) + ".txt", text$
    removeObject: sound, pitch
endfor
)";

bool writeWave(const QString& path, const std::vector<float>& samples, int rate)
{
    SoundFile file;
    file.info.samplerate = rate;
    file.info.channels = 1;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    if (!file.open(path.toStdString(), SFM_WRITE))
        return false;
    const auto frames = static_cast<sf_count_t>(samples.size());
    const bool written = file.writef_float(samples.data(), frames) == frames;
    file.close();
    return written;
}

// Mono samples of a sound file (the first channel), empty when unreadable.
std::vector<float> readMono(const QString& path, int& rate)
{
    SoundFile file;
    if (!file.openForReading(path.toStdString()))
        return {};
    rate = file.info.samplerate;
    const int channels = std::max(file.info.channels, 1);
    std::vector<float> frames(static_cast<std::size_t>(file.info.frames) * static_cast<std::size_t>(channels));
    const sf_count_t read = file.readf_float(frames.data(), file.info.frames);
    std::vector<float> mono(static_cast<std::size_t>(std::max<sf_count_t>(read, 0)));
    for (std::size_t i = 0; i < mono.size(); ++i)
        mono[i] = frames[i * static_cast<std::size_t>(channels)];
    return mono;
}

struct PraatFrame
{
    double time;
    double hertz; // 0 unvoiced
};

// Runs the script over sounds written as item1.wav ... into a temporary
// folder and reads back each one's frames; false (with a message) when
// anything fails.
bool praatFrames(const QString& praat, const std::vector<const std::vector<float>*>& sounds,
                 const std::vector<int>& rates, std::vector<std::vector<PraatFrame>>& frames)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder for the Praat run\n");
        return false;
    }
    for (std::size_t i = 0; i < sounds.size(); ++i)
        if (!writeWave(folder.filePath(QString("item%1.wav").arg(i + 1)), *sounds[i], rates[i])) {
            std::fprintf(stderr, "cannot write the items for Praat into %s\n", qPrintable(folder.path()));
            return false;
        }
    const QString scriptPath = folder.filePath("pitch.praat");
    QFile script(scriptPath);
    if (!script.open(QIODevice::WriteOnly | QIODevice::Text) || script.write(praatScript) < 0) {
        std::fprintf(stderr, "cannot write the Praat script\n");
        return false;
    }
    script.close();
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(praat, {"--run", scriptPath, folder.path(), QString::number(sounds.size())});
    if (!process.waitForStarted(10000) || !process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "praat failed (exit %d): %s\n", process.exitCode(), process.readAll().constData());
        return false;
    }
    frames.assign(sounds.size(), {});
    for (std::size_t i = 0; i < sounds.size(); ++i) {
        QFile file(folder.filePath(QString("item%1.txt").arg(i + 1)));
        if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
            std::fprintf(stderr, "praat wrote no pitch for item %zu\n", i + 1);
            return false;
        }
        QTextStream in(&file);
        while (!in.atEnd()) {
            const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
            if (fields.size() == 2)
                frames[i].push_back({fields[0].toDouble(), fields[1].toDouble()});
        }
    }
    return true;
}

// Praat's frames of one item, scored with the same rules; Praat looks at
// three periods of its 60 Hz floor around each frame time.
Score scorePraat(const Item& item, const std::vector<PraatFrame>& frames)
{
    Score score;
    const int half = static_cast<int>(std::lrint(1.5 / 60.0 * sampleRate));
    for (const PraatFrame& frame : frames) {
        const int centre = static_cast<int>(std::lrint(frame.time * sampleRate));
        double expected = 0.0;
        const FrameClass frameClass = classify(item, centre, half, expected);
        score.add(item, frameClass, expected, frame.hertz);
    }
    return score;
}

bool runPraat(const QString& praat, const std::vector<Item>& set, Scores& scores, std::vector<Score>& perItem)
{
    std::vector<const std::vector<float>*> sounds;
    for (const Item& item : set)
        sounds.push_back(&item.samples);
    std::vector<std::vector<PraatFrame>> frames;
    if (!praatFrames(praat, sounds, std::vector<int>(set.size(), sampleRate), frames))
        return false;
    for (std::size_t i = 0; i < set.size(); ++i) {
        const Score score = scorePraat(set[i], frames[i]);
        scores.add(set[i], score);
        perItem.push_back(score);
    }
    return true;
}

void printRow(const char* name, const Score& ours, const Score* praat)
{
    std::printf("%-13s| %6.2f %% %5ld/%-5ld %4ld low %6.2f %% %6.2f %% %6.2f %%", name, ours.grossPercent(),
                ours.gross, ours.reported, ours.lowerOctave, ours.recallPercent(), ours.recallHighSnrPercent(),
                ours.noiseVoicedPercent());
    if (praat)
        std::printf(" | %6.2f %% %5ld/%-5ld %4ld low %6.2f %% %6.2f %% %6.2f %%", praat->grossPercent(),
                    praat->gross, praat->reported, praat->lowerOctave, praat->recallPercent(),
                    praat->recallHighSnrPercent(), praat->noiseVoicedPercent());
    std::printf("\n");
}

void printTable(const Scores& ours, const Scores* praat)
{
    std::printf("columns: gross errors %% of the voiced frames reported (count/reported, of which an octave or "
                "more low), voiced recall (all, at >= 10 dB SNR), noise-only frames voiced\n");
    std::printf("%-13s| %-57s%s\n", "kind", "ours", praat ? " | Praat To Pitch (ac), 60-1600 Hz" : "");
    for (int k = 0; k < kindCount; ++k)
        printRow(kindName(static_cast<Kind>(k)), ours.kind[k], praat ? &praat->kind[k] : nullptr);
    printRow("all", ours.total, praat ? &praat->total : nullptr);
}

// Our pitch against Praat's on one recording.
struct Agreement
{
    long praatVoiced = 0;  // frames Praat voices
    long bothVoiced = 0;   // of those, frames we voice too
    long agree = 0;        // of those, within 50 cents
    long octaveOff = 0;    // of those, 600 cents or more off
    long praatUnvoiced = 0;
    long onlyOurs = 0; // of Praat's unvoiced frames, frames we voice
    void add(const Agreement& o)
    {
        praatVoiced += o.praatVoiced;
        bothVoiced += o.bothVoiced;
        agree += o.agree;
        octaveOff += o.octaveOff;
        praatUnvoiced += o.praatUnvoiced;
        onlyOurs += o.onlyOurs;
    }
};

Agreement agreementOn(const std::vector<float>& samples, int rate, const std::vector<PraatFrame>& frames)
{
    Agreement result;
    SpectrogramPitchTrack tracker(rate);
    const int toCentre = tracker.blockToCentre();
    double previous = 0.0;
    for (const PraatFrame& frame : frames) {
        const int start = static_cast<int>(std::lrint(frame.time * rate)) - toCentre;
        if (start < 0 || start + tracker.blockFrames() > static_cast<int>(samples.size()))
            continue;
        const double ours = tracker.pitchAt(samples, start, previous);
        previous = ours > 0.0 ? ours : 0.0;
        if (frame.hertz > 0.0) {
            ++result.praatVoiced;
            if (ours > 0.0) {
                ++result.bothVoiced;
                const double cents = std::fabs(1200.0 * std::log2(ours / frame.hertz));
                result.agree += cents <= 50.0 ? 1 : 0;
                result.octaveOff += cents >= 600.0 ? 1 : 0;
            }
        } else {
            ++result.praatUnvoiced;
            result.onlyOurs += ours > 0.0 ? 1 : 0;
        }
    }
    return result;
}

void printAgreement(const char* name, const Agreement& a)
{
    std::printf("%-28s| %6.2f %% %6.2f %% | %6.2f %% %5ld/%-5ld | %6.2f %% %5ld/%-5ld\n", name,
                Score::percent(a.agree, a.bothVoiced), Score::percent(a.octaveOff, a.bothVoiced),
                Score::percent(a.praatVoiced - a.bothVoiced, a.praatVoiced), a.praatVoiced - a.bothVoiced,
                a.praatVoiced, Score::percent(a.onlyOurs, a.praatUnvoiced), a.onlyOurs, a.praatUnvoiced);
}

struct Recording
{
    std::string name;
    std::string group;
    std::vector<float> samples;
    int rate = 0;
};

// The alsa-utils recordings and espeak-ng sentences that are at hand.
std::vector<Recording> speechRecordings(QTemporaryDir& folder)
{
    std::vector<Recording> recordings;
    const QDir alsa("/usr/share/sounds/alsa");
    for (const QString& name : alsa.entryList({"*.wav"}, QDir::Files, QDir::Name)) {
        Recording r;
        r.name = name.toStdString();
        r.group = "alsa-utils";
        r.samples = readMono(alsa.filePath(name), r.rate);
        if (!r.samples.empty())
            recordings.push_back(std::move(r));
    }
    const QString espeak = QStandardPaths::findExecutable("espeak-ng");
    if (espeak.isEmpty() || !folder.isValid())
        return recordings;
    struct Sentence
    {
        const char* voice;
        const char* text;
    };
    const Sentence sentences[] = {
        {"en", "The quick brown fox jumps over the lazy dog, and then it runs away into the woods."},
        {"en+f3", "Singing and speaking voices can be measured with a pitch tracker frame by frame."},
        {"en+m3", "Please call Stella and ask her to bring these things with her from the store."},
        {"de", "Die Stimme eines Sängers klingt anders als die eines Sprechers am Telefon."},
        {"de+f2", "Wir messen die Grundfrequenz der Stimme zehn Millisekunden nach der anderen."},
        {"fr+m1", "Le chant et la parole ont chacun leur propre mélodie et leur propre rythme."},
        {"en-us+f4", "How high can you go? How low can you go? Let us find out together today."},
        {"it", "La voce umana cambia altezza quando si canta una melodia lenta e tranquilla."},
    };
    int index = 0;
    for (const Sentence& s : sentences) {
        const QString path = folder.filePath(QString("speech%1.wav").arg(++index));
        QProcess process;
        process.start(espeak, {"-v", s.voice, "-w", path, QString::fromUtf8(s.text)});
        if (!process.waitForStarted(10000) || !process.waitForFinished(60000) || process.exitCode() != 0)
            continue;
        Recording r;
        r.name = std::string("espeak-ng ") + s.voice;
        r.group = "espeak-ng";
        r.samples = readMono(path, r.rate);
        if (!r.samples.empty())
            recordings.push_back(std::move(r));
    }
    return recordings;
}

void compareSpeech(const QString& praat)
{
    QTemporaryDir folder;
    const std::vector<Recording> recordings = speechRecordings(folder);
    if (recordings.empty()) {
        std::printf("\nno speech at hand: install alsa-utils or espeak-ng to compare on speech\n");
        return;
    }
    std::vector<const std::vector<float>*> sounds;
    std::vector<int> rates;
    for (const Recording& r : recordings) {
        sounds.push_back(&r.samples);
        rates.push_back(r.rate);
    }
    std::vector<std::vector<PraatFrame>> frames;
    if (!praatFrames(praat, sounds, rates, frames))
        return;
    std::printf("\nspeech, Praat To Pitch (ac) 60-1600 Hz as the reference\n");
    std::printf("%-28s| %-8s %-8s | %-19s | %s\n", "recording", "agree", "octave", "Praat's voiced missed",
                "voiced where Praat is not");
    std::map<std::string, Agreement> groups;
    Agreement all;
    for (std::size_t i = 0; i < recordings.size(); ++i) {
        const Agreement a = agreementOn(recordings[i].samples, recordings[i].rate, frames[i]);
        printAgreement(recordings[i].name.c_str(), a);
        groups[recordings[i].group].add(a);
        all.add(a);
    }
    for (const auto& group : groups)
        printAgreement(("all " + group.first).c_str(), group.second);
    printAgreement("all speech", all);
}

bool troubled(const Score& score)
{
    return score.gross > 0 || score.reportedHighSnr < score.voicedHighSnr || score.noiseVoiced > 0;
}

void printItem(const Item& item, const Score& ours, const Score* praat)
{
    std::printf("  %-46s ours: gross %3ld/%-3ld (low %3ld) missed %3ld noise %3ld/%-3ld", item.name.c_str(),
                ours.gross, ours.reported, ours.lowerOctave, ours.voiced - ours.reported, ours.noiseVoiced,
                ours.noiseFrames);
    if (praat)
        std::printf("  praat: gross %3ld/%-3ld missed %3ld noise %3ld", praat->gross, praat->reported,
                    praat->voiced - praat->reported, praat->noiseVoiced);
    std::printf("\n");
}

// --track FILE: both trackers' pitch frame by frame on one sound file.
int printTrack(const QString& praat, const char* path)
{
    int rate = 0;
    const std::vector<float> samples = readMono(QString::fromLocal8Bit(path), rate);
    if (samples.empty() || praat.isEmpty()) {
        std::fprintf(stderr, "cannot read %s, or no praat\n", path);
        return 1;
    }
    std::vector<std::vector<PraatFrame>> frames;
    if (!praatFrames(praat, {&samples}, {rate}, frames))
        return 1;
    SpectrogramPitchTrack tracker(rate);
    const int toCentre = tracker.blockToCentre();
    double previous = 0.0;
    for (const PraatFrame& frame : frames[0]) {
        const int start = static_cast<int>(std::lrint(frame.time * rate)) - toCentre;
        if (start < 0 || start + tracker.blockFrames() > static_cast<int>(samples.size()))
            continue;
        const double ours = tracker.pitchAt(samples, start, previous);
        previous = ours > 0.0 ? ours : 0.0;
        const double cents = ours > 0.0 && frame.hertz > 0.0 ? 1200.0 * std::log2(ours / frame.hertz) : 0.0;
        std::printf("%8.3f %8.1f %8.1f %s", frame.time, frame.hertz, ours,
                    std::fabs(cents) > 50.0 ? "<<" : (ours > 0.0) != (frame.hertz > 0.0) ? "v" : "");
        if (std::getenv("PITCH_CANDIDATES"))
            std::printf(" %s %.3f", outcomeName(tracker.detector.lastOutcome()), tracker.detector.lastGateClarity());
        if (std::getenv("PITCH_CANDIDATES"))
            for (const auto& candidate : tracker.detector.lastCandidates())
                std::printf(" [%.1f c%.2f h%.1f t%.1f]", candidate.frequency, candidate.clarity,
                            candidate.harmonicScore, candidate.totalScore);
        std::printf("\n");
    }
    return 0;
}


// Where our missed voiced frames lie and why, per kind.
struct Misses
{
    long voiced[kindCount][2] = {};                   // [kind][at an edge]
    long missed[kindCount][2][outcomeCount] = {};     // [kind][at an edge][outcome]

    void add(SpectrogramPitchTrack& tracker, const Item& item)
    {
        int first = -1;
        int end = -1;
        for (int i = 0; i < static_cast<int>(item.kind.size()); ++i)
            if (item.kind[static_cast<std::size_t>(i)] == Voiced) {
                first = first < 0 ? i : first;
                end = i + 1;
            }
        const int half = tracker.detector.windowSize() / 2;
        const int edge = sampleRate / 50;
        const int toCentre = tracker.blockToCentre();
        scoreItem(item, sampleRate / 100, half, toCentre, tracker.blockFrames() - toCentre,
                  [&](int centre, double previous) {
                      const double pitch = tracker.pitchAt(item.samples, centre - toCentre, previous);
                      double expected = 0.0;
                      if (classify(item, centre, half, expected) != FrameClass::Voiced)
                          return pitch;
                      const bool atEdge = centre - half - first < edge || end - (centre + half) < edge
                                          || (item.leapSample >= 0 && std::abs(centre - item.leapSample) < half + edge);
                      const int outcome = static_cast<int>(tracker.detector.lastOutcome());
                      for (int k = 0; k < kindCount; ++k)
                          if (isOfKind(item, static_cast<Kind>(k))) {
                              ++voiced[k][atEdge];
                              if (!(pitch > 0.0))
                                  ++missed[k][atEdge][outcome];
                          }
                      return pitch;
                  });
    }

    void print() const
    {
        static const char* const shortNames[outcomeCount] = {"", "no max", "choice", "octave", "quiet", "clear", "< min", "series"};
        std::printf("\nour missed voiced frames, %% of the kind's voiced frames: at an edge (20 ms from the voice's start, "
                    "end or leap) | inside; by what turned them down: no key maximum, no choice, octave undecided in noise, too quiet, "
                    "too unclear, below the minimum frequency, no harmonic series\n%-13s|", "kind");
        for (int edge = 1; edge >= 0; --edge)
            for (int o = 1; o < outcomeCount; ++o)
                std::printf(" %6s", shortNames[o]);
        std::printf("\n");
        for (int k = 0; k < kindCount; ++k) {
            const long all = voiced[k][0] + voiced[k][1];
            if (all == 0)
                continue;
            std::printf("%-13s|", kindName(static_cast<Kind>(k)));
            for (int edge = 1; edge >= 0; --edge) {
                for (int o = 1; o < outcomeCount; ++o)
                    std::printf(" %6.2f", Score::percent(missed[k][edge][o], all));
                std::printf(edge ? " |" : "\n");
            }
        }
    }
};

struct SeedResult
{
    uint32_t seed;
    Score ours;
    Score praat;
};

} // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    bool listItems = false;
    bool listMisses = false;
    bool speech = true;
    const char* trackFile = nullptr;
    bool skipPraat = false;
    std::vector<uint32_t> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--items") == 0)
            listItems = true;
        else if (std::strcmp(argv[i], "--misses") == 0)
            listMisses = true;
        else if (std::strcmp(argv[i], "--no-speech") == 0)
            speech = false;
        else if (std::strcmp(argv[i], "--no-praat") == 0)
            skipPraat = true;
        else if (std::strcmp(argv[i], "--track") == 0 && i + 1 < argc)
            trackFile = argv[++i];
        else
            seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    if (seeds.empty())
        seeds.push_back(20261217u);

    const QString praat = skipPraat ? QString() : QStandardPaths::findExecutable("praat");
    if (praat.isEmpty())
        std::printf("praat is not installed (no 'praat' on PATH): install the Debian package praat "
                    "(apt-get install praat) to compare. Our figures alone.\n");
    bool havePraat = !praat.isEmpty();
    if (trackFile)
        return printTrack(praat, trackFile);
    std::vector<SeedResult> results;
    Scores oursOverSeeds;
    Scores praatOverSeeds;
    SpectrogramPitchTrack tracker(sampleRate);
    Misses misses;
    for (const uint32_t seed : seeds) {
        const std::vector<Item> set = makeSet(seed);
        std::printf("\n%zu items, seed %u, 44.1 kHz\n", set.size(), seed);

        Scores ours;
        std::vector<Score> oursPerItem;
        for (const Item& item : set) {
            oursPerItem.push_back(tracker.score(item));
            ours.add(item, oursPerItem.back());
        }
        Scores praatScores;
        std::vector<Score> praatPerItem;
        if (havePraat)
            havePraat = runPraat(praat, set, praatScores, praatPerItem);
        printTable(ours, havePraat ? &praatScores : nullptr);
        if (listItems)
            for (std::size_t i = 0; i < set.size(); ++i)
                if (troubled(oursPerItem[i]) || (havePraat && troubled(praatPerItem[i])))
                    printItem(set[i], oursPerItem[i], havePraat ? &praatPerItem[i] : nullptr);
        if (listMisses)
            for (const Item& item : set)
                misses.add(tracker, item);
        results.push_back({seed, ours.total, praatScores.total});
        oursOverSeeds.add(ours);
        praatOverSeeds.add(praatScores);
    }
    if (results.size() > 1) {
        std::printf("\nsummary per seed\n%-13s| %-57s%s\n", "seed", "ours",
                    havePraat ? " | Praat To Pitch (ac), 60-1600 Hz" : "");
        for (const SeedResult& result : results)
            printRow(std::to_string(result.seed).c_str(), result.ours, havePraat ? &result.praat : nullptr);
        std::printf("\nall %zu seeds\n", results.size());
        printTable(oursOverSeeds, havePraat ? &praatOverSeeds : nullptr);
    }
    if (listMisses)
        misses.print();
    if (speech && havePraat)
        compareSpeech(praat);
    return havePraat ? 0 : 2;
}

// Compares our pitch tracking with Praat's autocorrelation method on the
// generated voice set the accuracy test uses (tests/support/PitchTestSet.h),
// and prints both side by side: gross pitch errors (> 50 cents) among the
// voiced frames each reports, how many of those are an octave or more too
// low, voiced recall at 10 dB SNR and above, and noise-only frames reported
// as voiced, per band of fundamentals and in total.
//
// Our detector runs as the spectrogram runs it (default analysis settings,
// one frame every 10 ms, the previous frame's pitch handed on). Praat runs
// "To Pitch (ac)" with 60-1600 Hz and its standard costs through a script of
// our own (praat --run, one child process, argument list). Not part of
// ctest: run build/bench/pitch_compare [--items] [seed ...] (the accuracy
// test's first seed when none is given). Each seed gets its table, several
// seeds a summary line each at the end; --items also lists every item with
// a gross error, a missed voiced frame at 10 dB SNR and above, or a voiced
// noise-only frame, with both trackers' counts. Without the praat program
// it says so, prints our figures alone and exits with 2.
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
#include <string>
#include <vector>

namespace
{
using namespace pitch_test_set;

struct Band
{
    const char* name;
    double low;
    double high;
};
const Band bands[] = {{"80-200 Hz", 0, 200}, {"200-400 Hz", 200, 400}, {"400-700 Hz", 400, 700},
                      {"700-1000 Hz", 700, 2000}, {"noise bands", 0, 0}};
constexpr int bandCount = 5;
// Narrow bands of noise have no voice: they get a row of their own.
constexpr int noiseBandRow = 4;

int bandOf(const Item& item)
{
    if (item.shape == pitch_test_set::Shape::NoiseBand)
        return noiseBandRow;
    for (int b = 0; b < noiseBandRow; ++b)
        if (item.baseHz >= bands[b].low && item.baseHz < bands[b].high)
            return b;
    return noiseBandRow - 1;
}

struct Scores
{
    Score band[bandCount];
    Score total;
    void add(const Item& item, const Score& score)
    {
        band[bandOf(item)].add(score);
        total.add(score);
    }
};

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

bool writeWave(const QString& path, const Item& item)
{
    SoundFile file;
    file.info.samplerate = sampleRate;
    file.info.channels = 1;
    file.info.format = SF_FORMAT_WAV | SF_FORMAT_FLOAT;
    if (!file.open(path.toStdString(), SFM_WRITE))
        return false;
    const auto frames = static_cast<sf_count_t>(item.samples.size());
    const bool written = file.writef_float(item.samples.data(), frames) == frames;
    file.close();
    return written;
}

// Praat's frames of one item, scored with the same rules; Praat looks at
// three periods of its 60 Hz floor around each frame time.
Score scorePraat(const Item& item, const QString& path, bool& ok)
{
    Score score;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text)) {
        ok = false;
        return score;
    }
    const int half = static_cast<int>(std::lrint(1.5 / 60.0 * sampleRate));
    QTextStream in(&file);
    while (!in.atEnd()) {
        const QStringList fields = in.readLine().split(' ', Qt::SkipEmptyParts);
        if (fields.size() != 2)
            continue;
        const int centre = static_cast<int>(std::lrint(fields[0].toDouble() * sampleRate));
        double expected = 0.0;
        const FrameClass frameClass = classify(item, centre, half, expected);
        score.add(item, frameClass, expected, fields[1].toDouble());
    }
    return score;
}

bool runPraat(const QString& praat, const std::vector<Item>& set, Scores& scores, std::vector<Score>& perItem)
{
    QTemporaryDir folder;
    if (!folder.isValid()) {
        std::fprintf(stderr, "no temporary folder for the Praat run\n");
        return false;
    }
    for (std::size_t i = 0; i < set.size(); ++i)
        if (!writeWave(folder.filePath(QString("item%1.wav").arg(i + 1)), set[i])) {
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
    process.start(praat, {"--run", scriptPath, folder.path(), QString::number(set.size())});
    if (!process.waitForStarted(10000) || !process.waitForFinished(600000) || process.exitStatus() != QProcess::NormalExit
        || process.exitCode() != 0) {
        std::fprintf(stderr, "praat failed (exit %d): %s\n", process.exitCode(),
                     process.readAll().constData());
        return false;
    }
    for (std::size_t i = 0; i < set.size(); ++i) {
        bool ok = true;
        const Score score = scorePraat(set[i], folder.filePath(QString("item%1.txt").arg(i + 1)), ok);
        if (!ok) {
            std::fprintf(stderr, "praat wrote no pitch for item %zu\n", i + 1);
            return false;
        }
        scores.add(set[i], score);
        perItem.push_back(score);
    }
    return true;
}

void printRow(const char* name, const Score& ours, const Score* praat)
{
    std::printf("%-12s | %6.2f %% %5ld/%-5ld %4ld low %6.2f %% %6.2f %%", name, ours.grossPercent(), ours.gross,
                ours.reported, ours.lowerOctave, ours.recallHighSnrPercent(), ours.noiseVoicedPercent());
    if (praat)
        std::printf(" | %6.2f %% %5ld/%-5ld %4ld low %6.2f %% %6.2f %%", praat->grossPercent(), praat->gross,
                    praat->reported, praat->lowerOctave, praat->recallHighSnrPercent(),
                    praat->noiseVoicedPercent());
    std::printf("\n");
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
    std::vector<uint32_t> seeds;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--items") == 0)
            listItems = true;
        else
            seeds.push_back(static_cast<uint32_t>(std::strtoul(argv[i], nullptr, 10)));
    }
    if (seeds.empty())
        seeds.push_back(20261217u);

    const QString praat = QStandardPaths::findExecutable("praat");
    if (praat.isEmpty())
        std::printf("praat is not installed (no 'praat' on PATH): install the Debian package praat "
                    "(apt-get install praat) to compare. Our figures alone.\n");
    bool havePraat = !praat.isEmpty();
    std::vector<SeedResult> results;
    SpectrogramPitchTrack tracker(sampleRate);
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

        std::printf("columns: gross errors %% of the voiced frames reported (count/reported, of which an octave or "
                    "more low), voiced recall at >= 10 dB SNR, noise-only frames voiced\n");
        std::printf("%-12s | %-48s%s\n", "band", "ours", havePraat ? " | Praat To Pitch (ac), 60-1600 Hz" : "");
        for (int b = 0; b < bandCount; ++b)
            printRow(bands[b].name, ours.band[b], havePraat ? &praatScores.band[b] : nullptr);
        printRow("all", ours.total, havePraat ? &praatScores.total : nullptr);
        if (listItems)
            for (std::size_t i = 0; i < set.size(); ++i)
                if (troubled(oursPerItem[i]) || (havePraat && troubled(praatPerItem[i])))
                    printItem(set[i], oursPerItem[i], havePraat ? &praatPerItem[i] : nullptr);
        results.push_back({seed, ours.total, praatScores.total});
    }
    if (results.size() > 1) {
        std::printf("\nsummary per seed\n%-12s | %-48s%s\n", "seed", "ours",
                    havePraat ? " | Praat To Pitch (ac), 60-1600 Hz" : "");
        for (const SeedResult& result : results)
            printRow(std::to_string(result.seed).c_str(), result.ours, havePraat ? &result.praat : nullptr);
    }
    return havePraat ? 0 : 2;
}

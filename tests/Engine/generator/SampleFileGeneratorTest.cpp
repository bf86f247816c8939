// The demonstration files: their names, formats and lengths, the click
// pattern (pitches, onsets, zero-crossing ends), the crossing sweep, the
// rewrite on a second run and the refusal of a folder that cannot exist.
#include "generator/SampleFileGenerator.h"

#include "audio/SoundFile.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <clocale>
#include <cmath>
#include <string>
#include <vector>

namespace
{
// One step of a 16-bit sample on the scale of -1 to 1, the largest error the tests allow for
// storing a computed sample in the file.
constexpr double quantum = 1.0 / 32768.0;
constexpr double twoPi = 6.283185307179586476925286766559;

// Samples are interleaved: channel c of frame i is at i * channels + c.
struct DecodedFile
{
    int rate = 0;
    int channels = 0;
    int format = 0;
    std::vector<double> samples;
};

// A file that cannot be opened gives the default result with no samples, so callers check the size
// or channel count before they index into it.
DecodedFile decode(const std::string& path)
{
    DecodedFile result;
    SoundFile file;
    if (!file.openForReading(path))
        return result;
    result.rate = file.sampleRate();
    result.channels = file.channels();
    result.format = file.format();
    result.samples.resize(static_cast<std::size_t>(file.frames() * file.channels()));
    const sf_count_t done = sf_readf_double(file.getHandle(), result.samples.data(), file.frames());
    // sf_readf_double counts frames, not single values, hence the factor. A short read shrinks the
    // vector, so missing data shows as a wrong size instead of as trailing zeros.
    result.samples.resize(static_cast<std::size_t>(done * file.channels()));
    return result;
}

// Frequency from the rising zero crossings of one channel over [from, to).
double crossingFrequency(const std::vector<double>& samples, int channels, int channel, long from, long to, int rate)
{
    bool seen = false;
    double firstExact = 0.0;
    double lastExact = 0.0;
    int crossings = 0;
    // Starts one past from because each step also reads the frame before it; to itself is not
    // read.
    for (long i = from + 1; i < to; ++i)
    {
        const double a = samples[(i - 1) * channels + channel];
        const double b = samples[i * channels + channel];
        // A sample of exactly zero counts as already risen, so a crossing that lands on it is
        // counted once. As a is below zero and b is not, a - b cannot be zero.
        if (a < 0.0 && b >= 0.0)
        {
            // Linear interpolation between the two samples: a = -0.1 and b = 0.3 give -0.1 / -0.4
            // = 0.25, a quarter of a sample after i - 1. Without it the result would be limited to
            // whole-sample positions.
            const double exact = (i - 1) + a / (a - b);
            if (!seen)
            {
                seen = true;
                firstExact = exact;
            }
            lastExact = exact;
            ++crossings;
        }
    }
    if (crossings < 2)
        return 0.0;
    // n crossings enclose n - 1 periods: 441 crossings spread over 44100 samples at 44100 Hz give
    // 440 Hz.
    return (crossings - 1) * rate / (lastExact - firstExact);
}

// The files are generated once for the suite and shared through static members. The test that runs
// the generator again writes into the same folder, and the others still hold after it because the
// contents must come out identical.
class SampleFiles : public ::testing::Test
{
protected:
    static void SetUpTestSuite()
    {
        folder = new QTemporaryDir();
        // The subfolder does not exist yet, so the generator has to create it. It gets the path
        // without a trailing slash here and with one in the second-run test; both forms must lead
        // to the same files.
        const std::string path = folder->path().toStdString() + "/Sample_Files";
        SampleFileGenerator generator(path);
        writtenCount = generator.writtenCount();
        sampleFolder = path + "/";
    }
    static void TearDownTestSuite()
    {
        // Destroying the QTemporaryDir also removes the folder with the generated files.
        delete folder;
        folder = nullptr;
    }

    static QTemporaryDir* folder;
    static std::string sampleFolder;
    static int writtenCount;
};
QTemporaryDir* SampleFiles::folder = nullptr;
std::string SampleFiles::sampleFolder;
int SampleFiles::writtenCount = 0;
} // namespace

TEST_F(SampleFiles, ThreeFlacFilesWithTheirLengthsRatesAndChannels)
{
    EXPECT_EQ(writtenCount, 3);
    const std::vector<std::string>& names = SampleFileGenerator::sampleFileNames();
    ASSERT_EQ(names, (std::vector<std::string>{"04a_clickTrack10.flac", "04b_clickTrack20.flac",
                                               "05c_crossingFrequenciesMerged.flac"}));
    struct Expected
    {
        int channels;
        sf_count_t frames;
    };
    // At 44100 Hz, 30 s are 1323000 frames and 60 s are 2646000. A frame holds one sample per
    // channel, so the stereo file has twice as many samples as frames.
    const Expected expected[] = {{1, 1323000}, {1, 1323000}, {2, 2646000}};
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(names[i]);
        SoundFile file;
        ASSERT_TRUE(file.openForReading(sampleFolder + names[i]));
        EXPECT_EQ(file.format(), SF_FORMAT_FLAC | SF_FORMAT_PCM_16);
        EXPECT_EQ(file.sampleRate(), 44100);
        EXPECT_EQ(file.channels(), expected[i].channels);
        EXPECT_EQ(file.frames(), expected[i].frames);
    }
    // Only the three files: no temporary file stays behind, no "dummy.txt".
    EXPECT_EQ(QDir(QString::fromStdString(sampleFolder)).entryList(QDir::Files).size(), 3);
}

TEST_F(SampleFiles, FileSamplesAreTheComputedOnesQuantised)
{
    // Compares the decoded file with the generator's own unrounded samples. The click test below
    // can therefore examine the computed samples without decoding, and both click files rest on
    // that calculation.
    const DecodedFile decoded = decode(sampleFolder + "04a_clickTrack10.flac");
    const std::vector<double> computed = SampleFileGenerator::clickTrackSamples(0.01, 30);
    ASSERT_EQ(decoded.samples.size(), computed.size());
    double worst = 0.0;
    for (std::size_t i = 0; i < computed.size(); ++i)
        worst = std::max(worst, std::fabs(decoded.samples[i] - computed[i]));
    EXPECT_LE(worst, quantum);
}

TEST_F(SampleFiles, ClicksEveryQuarterSecondAccentedEveryFourthEndingAtAZeroCrossing)
{
    struct Case
    {
        const char* name;
        double burst;
        long burstSamples;
    };
    // Nominal burst lengths at 44100 Hz: 0.01 s is 441 samples and 0.02 s is 882.
    const Case cases[] = {{"04a_clickTrack10.flac", 0.01, 441}, {"04b_clickTrack20.flac", 0.02, 882}};
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        const std::vector<double> s = SampleFileGenerator::clickTrackSamples(c.burst, 30);
        ASSERT_EQ(s.size(), 1323000u);
        long onsetCount = 0;
        for (long k = 0; k < 120; ++k)
        {
            // 11025 samples are a quarter of a second at 44100 Hz, so 30 s hold 120 clicks.
            const long start = k * 11025;
            const double pitch = k % 4 == 0 ? 1244.5079348883237 : 830.6093951598903;
            // The burst is the sine of its pitch from phase 0.
            for (long n = 0; n < c.burstSamples; n += 37)
                ASSERT_NEAR(s[start + n], 0.9 * std::sin(twoPi * pitch / 44100 * n), 1e-9) << "click " << k;
            // The burst may run past its nominal length until the sine changes sign. The search
            // relies on the silence after it being exactly 0.0, while the last burst samples are
            // not.
            long end = start + c.burstSamples;
            while (s[end] != 0.0)
                ++end;
            // Runs on at most half a period, its last sample keeps the sign of
            // the one before, and the next sample is silence.
            EXPECT_LE(end - (start + c.burstSamples), static_cast<long>(44100 / pitch / 2) + 1);
            // Half a period at 1244.5 Hz is 17.7 samples, so an accented click may run on for 17 +
            // 1 = 18; at 830.6 Hz the limit is 26 + 1 = 27.
            EXPECT_GT(s[end - 1] * s[end - 2], 0.0);
            // Works out the sample the sine would have had at end. Its sign must be opposite to
            // that of the last one kept, which proves that the burst stops directly before the
            // crossing and not somewhere earlier.
            EXPECT_LT(s[end - 1] * 0.9 * std::sin(twoPi * pitch / 44100 * (end - start)), 0.0);
            for (long i = end; i < start + 11025 && i < 1323000; ++i)
                ASSERT_EQ(s[i], 0.0) << "after click " << k;
            ++onsetCount;
        }
        EXPECT_EQ(onsetCount, 120);
    }
}

TEST_F(SampleFiles, CrossingFileHoldsA440ToneAgainstASweepThatPassesItNearHalfway)
{
    const DecodedFile d = decode(sampleFolder + "05c_crossingFrequenciesMerged.flac");
    ASSERT_EQ(d.channels, 2);
    ASSERT_EQ(d.samples.size(), 2u * 2646000u);
    // Channel 0 is the steady tone, at the even indices. Frame 2645999 is the last one, so any
    // drift in phase over the 60 s would show there.
    for (long i : {1L, 1000L, 1323000L, 2645999L})
        EXPECT_NEAR(d.samples[2 * i], 0.9 * std::sin(twoPi * 440.0 / 44100 * i), 2 * quantum) << i;

    const long second = 44100;
    EXPECT_NEAR(crossingFrequency(d.samples, 2, 0, 10 * second, 11 * second, 44100), 440.0, 0.05);
    // The sweep gains 50.86 Hz in 60 s, about 0.85 Hz per second. The mean over the first half
    // second is the frequency at 0.25 s, 0.21 Hz above the start; the last half second lies as far
    // below the end.
    EXPECT_NEAR(crossingFrequency(d.samples, 2, 1, 0, second / 2, 44100), 415.30 + 0.21, 0.3);
    EXPECT_NEAR(crossingFrequency(d.samples, 2, 1, 59 * second + second / 2, 60 * second, 44100), 466.16 - 0.21,
                0.3);
    // 440 Hz is passed at (440 - 415.30) / (466.16 - 415.30) of 60 s.
    const double crossingSeconds = (440.0 - 415.3046975799451) / (466.1637615180899 - 415.3046975799451) * 60.0;
    const long at = std::lrint(crossingSeconds * 44100);
    EXPECT_NEAR(crossingSeconds, 29.1, 0.1);
    // The window is centred on the passing point, so what the sweep lacks before it and exceeds
    // after it cancels, and the mean is 440 Hz.
    EXPECT_NEAR(crossingFrequency(d.samples, 2, 1, at - second / 4, at + second / 4, 44100), 440.0, 0.1);
}

TEST_F(SampleFiles, SecondRunRewritesIdenticalFilesAndLeavesTheLocaleAlone)
{
    // A null locale only asks for the current setting. It is copied into a string because a later
    // setlocale call may overwrite the returned storage.
    const std::string before = std::setlocale(LC_ALL, nullptr);
    std::vector<QByteArray> first;
    // The bytes have to be read before the second generator runs, as it replaces the files under
    // the same names.
    for (const std::string& name : SampleFileGenerator::sampleFileNames())
    {
        QFile file(QString::fromStdString(sampleFolder + name));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        first.push_back(file.readAll());
    }
    SampleFileGenerator again(sampleFolder);
    EXPECT_EQ(again.writtenCount(), 3);
    EXPECT_EQ(std::string(std::setlocale(LC_ALL, nullptr)), before);
    for (std::size_t i = 0; i < first.size(); ++i)
    {
        QFile file(QString::fromStdString(sampleFolder + SampleFileGenerator::sampleFileNames()[i]));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), first[i]) << i;
    }
    EXPECT_EQ(QDir(QString::fromStdString(sampleFolder)).entryList(QDir::Files).size(), 3);
}

TEST(SampleFileGenerator, AFolderThatCannotExistWritesNothingAndLeavesAnOldFileAlone)
{
    QTemporaryDir dir;
    // A plain file stands where the generator needs a folder, so neither a file below it nor the
    // folder itself can be created.
    const std::string blocker = dir.path().toStdString() + "/plain-file";
    {
        // The inner scope closes the file, which puts its content on disk before the generator is
        // pointed at it.
        QFile file(QString::fromStdString(blocker));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("keep");
    }
    EXPECT_FALSE(SampleFileGenerator::writeSampleFile(blocker + "/x.flac", 44100, {0.0, 0.5}, 1));
    SampleFileGenerator generator(blocker);
    EXPECT_EQ(generator.writtenCount(), 0);
    QFile file(QString::fromStdString(blocker));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray("keep"));
    // The folder is writable here, so the refusal comes from the last argument being 0.
    EXPECT_FALSE(SampleFileGenerator::writeSampleFile(dir.path().toStdString() + "/y.flac", 44100, {0.0}, 0));
}

// The sound generator's output against stored renderings: a table of sets
// that reach every path of the harmonic renderer (harmonics wholly below,
// crossing and wholly above the Nyquist limit with their ramps, the delta,
// lacunarity and octave spacings, sweeps and steps, modulation, breath noise,
// compression, several 60 s blocks) and white noise. The stored files are
// the samples as little-endian 32-bit floats; a faster renderer must give
// the same sound to within float rounding.
//
// To store a rendering again after an intended change of the sound, run
//   SONVELA_WRITE_GENERATOR_REFERENCE=<folder> test_engine_generator
//     --gtest_also_run_disabled_tests --gtest_filter='*DISABLED_Write*'
#include "generator/GeneratedSoundSink.h"
#include "generator/SoundGenerator.h"

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QString>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

using Options::ToneGeneratorOptions;

namespace
{
struct ReferenceCase
{
    const char* name;
    double sampleRate;
    ToneGeneratorOptions options;
};

ToneGeneratorOptions modulated()
{
    ToneGeneratorOptions options;
    options.duration = 1.0;
    options.numHarmonics = 200; // bounded to 72 at 16 kHz
    options.overtoneAmplitudeType = 0;
    options.harmonicAmplitudeDelta = -6.0;
    options.fundamentalFrom = 110.0;
    options.fundamentalTo = 220.0;
    options.fundamentalType = 1;
    options.setModifierEnabled(Options::pitchSineRow, true);
    options.sineWaveParams[Options::targetPitch].amplitude = 40.0;
    options.noiseParams[Options::targetPitch].enabled = true;
    options.noiseParams[Options::targetPitch].numOvertones = 4;
    options.setModifierEnabled(Options::volumeSineRow, true);
    options.setModifierEnabled(12, true);
    options.setModifierEnabled(6, true);
    return options;
}

ToneGeneratorOptions slowSweepOverThreeBlocks()
{
    ToneGeneratorOptions options;
    options.duration = 130.0; // three blocks at 200 Hz
    options.numHarmonics = 40;
    options.fundamentalFrom = 4.0;
    options.fundamentalTo = 9.0;
    options.fundamentalType = 6;
    options.returnToStart = true;
    options.overtoneAmplitudeType = 2;
    options.setModifierEnabled(Options::pitchSineRow, true);
    options.sineWaveParams[Options::targetPitch].amplitude = 60.0;
    options.sineWaveParams[Options::targetPitch].frequency = 0.3;
    return options;
}

ToneGeneratorOptions lacunarityGlide()
{
    ToneGeneratorOptions options;
    options.duration = 0.75;
    options.numHarmonics = 20;
    options.overtoneSpacingType = 2;
    options.lacunarity = 1.37;
    options.overtoneAmplitudeType = 2;
    options.fundamentalFrom = 200.0;
    options.fundamentalTo = 900.0;
    options.fundamentalType = 7;
    return options;
}

ToneGeneratorOptions deltaSpacingCompressed()
{
    ToneGeneratorOptions options;
    options.duration = 0.75;
    options.numHarmonics = 60;
    options.overtoneSpacingType = 3;
    options.addFactor = 0.61;
    options.overtoneAmplitudeType = 1;
    options.harmonicAmplitudeDelta = -3.0;
    options.fundamentalFrom = 150.0;
    options.fundamentalTo = 450.0;
    options.fundamentalType = 2;
    options.compressDynamicRange = true;
    options.normalizationInterval = 0.1;
    options.magnitudeType = 1;
    options.breathiness = 10.0;
    options.noiseParams[Options::targetVolume].enabled = true;
    return options;
}

ToneGeneratorOptions octaves()
{
    ToneGeneratorOptions options;
    options.duration = 0.5;
    options.overtoneSpacingType = 1;
    options.fundamentalFrom = 300.0;
    options.fundamentalTo = 300.0;
    options.noiseParams[Options::targetPitch].enabled = true;
    return options;
}

ToneGeneratorOptions whiteNoise()
{
    ToneGeneratorOptions options;
    options.duration = 0.25;
    options.waveformType = 1;
    return options;
}

std::vector<ReferenceCase> referenceCases()
{
    return {
        {"modulated", 16000.0, modulated()},
        {"slow-sweep-three-blocks", 200.0, slowSweepOverThreeBlocks()},
        {"lacunarity-glide", 16000.0, lacunarityGlide()},
        {"delta-spacing-compressed", 22050.0, deltaSpacingCompressed()},
        {"octaves", 44100.0, octaves()},
        {"white-noise", 8000.0, whiteNoise()},
    };
}

class CollectingSink : public GeneratedSoundSink
{
public:
    void consumeBlock(const float* samples, int count) override
    {
        samples_.insert(samples_.end(), samples, samples + count);
    }
    std::vector<float> samples_;
};

std::vector<float> render(const ReferenceCase& set)
{
    SoundGenerator generator;
    generator.setupForFile(set.options, 7, set.sampleRate);
    CollectingSink sink;
    EXPECT_TRUE(generator.generate(sink));
    return sink.samples_;
}

QString referencePath(const QString& folder, const ReferenceCase& set)
{
    return folder + QStringLiteral("/") + QString::fromLatin1(set.name) + QStringLiteral(".f32");
}

std::vector<float> readReference(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    const QByteArray bytes = file.readAll();
    std::vector<float> samples(static_cast<std::size_t>(bytes.size()) / sizeof(float));
    // The files are little-endian, as is every processor the program runs on.
    std::memcpy(samples.data(), bytes.constData(), samples.size() * sizeof(float));
    return samples;
}
} // namespace

TEST(SoundGeneratorReference, RendersTheStoredSoundOfEverySet)
{
    for (const ReferenceCase& set : referenceCases()) {
        SCOPED_TRACE(set.name);
        const std::vector<float> expected
            = readReference(referencePath(QStringLiteral(SONVELA_GENERATOR_REFERENCE_DIR), set));
        ASSERT_FALSE(expected.empty());
        const std::vector<float> rendered = render(set);
        ASSERT_EQ(rendered.size(), expected.size());
        double largestDifference = 0.0;
        std::size_t where = 0;
        for (std::size_t k = 0; k < rendered.size(); ++k) {
            const double difference = std::fabs(static_cast<double>(rendered[k]) - expected[k]);
            if (difference > largestDifference) {
                largestDifference = difference;
                where = k;
            }
        }
        // The sounds peak at 1: four steps of a float at full scale (6e-8)
        // allow for summing the phases in another order, nothing more.
        EXPECT_LE(largestDifference, 2.5e-7) << "at sample " << where;
    }
}

TEST(SoundGeneratorReference, DISABLED_WriteReference)
{
    const char* folder = std::getenv("SONVELA_WRITE_GENERATOR_REFERENCE");
    ASSERT_NE(folder, nullptr);
    for (const ReferenceCase& set : referenceCases()) {
        const std::vector<float> samples = render(set);
        QFile file(referencePath(QString::fromLocal8Bit(folder), set));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        const auto size = static_cast<qint64>(samples.size() * sizeof(float));
        ASSERT_EQ(file.write(reinterpret_cast<const char*>(samples.data()), size), size);
    }
}

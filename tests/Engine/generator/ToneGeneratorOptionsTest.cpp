// The tone-generator parameter set: its exact XML text, a round trip under a
// comma locale, the reading rules (enumerations, nodes, modifier maps, the
// old vibrato keys), presets, harmonic counts and gradient conversions.
#include "generator/ToneGeneratorOptions.h"
#include "generator/ToneGeneratorSchemes.h"

#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

using Options::ToneGeneratorOptions;

namespace
{
// Checks the parameter set mainly through its XML: a set is written with written(), read back or
// built from withAttributes(), and the fields or the text are compared. richSet() supplies a set
// with values away from the defaults, so anything lost or left uncleared becomes visible. The
// later tests cover presets, harmonic counts, unit conversions of gradients and access to
// modifiers by row. Rows and map keys are separate numberings: row 12, for instance, is the
// gradient stored under targetVolume.
const std::string declaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Compared character for character, so the order of attributes and the number format count too. It
// uses declaration, which must stay above it because objects in one file are initialised in order
// of definition.
const std::string defaultsText
    = declaration
      + "<ToneGeneratorOptions readOnly=\"false\" isDefault=\"false\" description=\"\" category=\"\""
        " waveformType=\"0\" fundamentalType=\"0\" duration=\"3.0\" addToEndOfFile=\"true\""
        " fundamentalFrom=\"110.0\" fundamentalTo=\"220.0\" returnToStart=\"false\" limitToOneOctave=\"true\""
        " transitionFraction=\"20.0\" breathiness=\"0.0\" overtoneNumberType=\"0\" numHarmonics=\"12\""
        " maxHarmonicFrequency=\"24000\" overtoneSpacingType=\"0\" addFactor=\"1.0\" lacunarity=\"2.0\""
        " overtoneAmplitudeType=\"1\" harmonicAmplitudeDelta=\"-6.0\" applyFormantFilter=\"false\""
        " magnitudeType=\"0\" fromMagnitude=\"0.0\" toMagnitude=\"-100.0\" normalizationInterval=\"0.25\""
        " compressDynamicRange=\"false\" selectedModifier=\"0\"/>";

std::string written(const ToneGeneratorOptions& options)
{
    std::string text;
    options.saveToString(text);
    return text;
}

// Attributes left out of the text are part of the test: reading gives them their defaults instead
// of keeping the old values.
std::string withAttributes(const std::string& attributes, const std::string& children = std::string())
{
    return "<ToneGeneratorOptions " + attributes + ">" + children + "</ToneGeneratorOptions>";
}

// Every field away from its default, all modifiers on, nodes with filters.
ToneGeneratorOptions richSet()
{
    ToneGeneratorOptions options;
    options.description = "Rising choir";
    options.category = "Tests";
    options.waveformType = 1;
    options.fundamentalType = 7;
    options.duration = 12.375;
    options.addToEndOfFile = false;
    options.fundamentalFrom = 98.5;
    options.fundamentalTo = 432.125;
    options.returnToStart = true;
    options.transitionFraction = 66.5;
    options.breathiness = 12.5;
    options.overtoneNumberType = 2;
    options.numHarmonics = 37;
    options.maxHarmonicFrequency = 9000;
    options.overtoneSpacingType = 3;
    options.addFactor = 1.25;
    options.lacunarity = 1.5;
    options.overtoneAmplitudeType = 2;
    options.harmonicAmplitudeDelta = -3.25;
    options.applyFormantFilter = true;
    options.magnitudeType = 1;
    options.fromMagnitude = -1.5;
    options.toMagnitude = -42.25;
    options.normalizationInterval = 0.125;
    options.compressDynamicRange = true;
    options.selectedModifier = 22;
    options.defaultNode.smoothness = 33.5;
    options.defaultNode.filters.push_back({true, 500.5, 60.25});
    Options::ResonanceNode late;
    late.setTimeFraction(0.75);
    late.color = 0xff336699u;
    late.filters.push_back({false, 1500.0, 80.0});
    Options::ResonanceNode early;
    early.setTimeFraction(0.25);
    // Already in order of time, as reading would arrange them; otherwise the text written after a
    // round trip would differ.
    options.nodes = {early, late};
    for (int row = 0; row < Options::modifierTargetCount; ++row)
        options.setModifierEnabled(row, true);
    // Each cast relies on the kind of its row: 1 is noise, 2 a sine wave, 12 a gradient. Nothing
    // checks this at run time.
    static_cast<Options::NoiseParam*>(options.modifierParam(1))->lacunarity = 2.5;
    static_cast<Options::SineWaveParam*>(options.modifierParam(2))->frequency = 5.5;
    auto* gradient = static_cast<Options::GradientParam*>(options.modifierParam(12));
    gradient->type = 1;
    gradient->isLog = true;
    gradient->returnToStart = true;
    gradient->from = 12.5;
    gradient->to = 87.5;
    gradient->stepSize = 0.5;
    return options;
}
} // namespace

TEST(ToneGeneratorOptions, DefaultsWriteTheExactText)
{
    ToneGeneratorOptions options;
    EXPECT_EQ(written(options), defaultsText);
    // Gradient records exist in a new set even though none is enabled, and the exact text above
    // shows that they aren't written in that state.
    ASSERT_EQ(options.gradientParams.size(), 5u) << "one gradient per gradient row";
    for (const auto& entry : options.gradientParams) {
        EXPECT_FALSE(entry.second.enabled);
        // A record's row must lead back through the table to the key it is stored under, so the
        // two numberings can't drift apart.
        EXPECT_EQ(Options::modifierTargets[entry.second.targetRow].targetKey, entry.first);
    }
}

TEST(ToneGeneratorOptions, GlobalInstanceHasItsOwnRootAndFallback)
{
    ToneGeneratorOptions global(true);
    // The order of construction decides the roles: the first object asked to be global registers,
    // this one becomes an ordinary set. Being declared later, it is also destroyed first.
    ToneGeneratorOptions other(true);
    EXPECT_EQ(global.getRootElementName(), "DefaultToneGeneratorOptions");
    EXPECT_EQ(other.getRootElementName(), "ToneGeneratorOptions") << "only the first registers";
    global.sineWaveParams[0].frequency = 7.25;
    EXPECT_EQ(other.findSineWaveParam(0)->frequency, 7.25) << "a miss falls back to the global set";
    // Indexing inserts a record of its own, which from then on hides the global one.
    other.sineWaveParams[0].frequency = 4.0;
    EXPECT_EQ(other.findSineWaveParam(0)->frequency, 4.0);
    EXPECT_EQ(ToneGeneratorOptions(other).getRootElementName(), "ToneGeneratorOptions");
}

TEST(ToneGeneratorOptions, RoundTripKeepsEveryFieldUnderACommaLocale)
{
    // Under this locale, formatting that followed the process settings would write 12,375, which
    // is what the search below rules out.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    ASSERT_TRUE(comma.active()) << "de_DE.UTF-8 must be installed";
    const ToneGeneratorOptions original = richSet();
    const std::string text = written(original);
    EXPECT_NE(text.find("duration=\"12.375\""), std::string::npos) << text;
    EXPECT_EQ(text.find("12,375"), std::string::npos);

    ToneGeneratorOptions read;
    ASSERT_TRUE(read.loadFromString(text.c_str()));
    // Writing again compares all stored fields at once. A field missing from both writer and
    // reader would go unnoticed, which is why values are also checked one by one.
    EXPECT_EQ(written(read), text);
    EXPECT_DOUBLE_EQ(read.duration, 12.375);
    EXPECT_DOUBLE_EQ(read.fundamentalFrom, 98.5);
    EXPECT_DOUBLE_EQ(read.normalizationInterval, 0.125);
    EXPECT_EQ(read.selectedModifier, 22);
    ASSERT_EQ(read.nodes.size(), 2u);
    EXPECT_DOUBLE_EQ(read.nodes[0].timeFraction, 0.25) << "nodes are held by time";
    EXPECT_EQ(read.nodes[1].color, 0xff336699u);
    ASSERT_EQ(read.defaultNode.filters.size(), 1u);
    EXPECT_DOUBLE_EQ(read.defaultNode.filters[0].bandwidth, 60.25);
    EXPECT_EQ(read.noiseParams.size(), 6u);
    EXPECT_DOUBLE_EQ(read.noiseParams[0].lacunarity, 2.5);
    EXPECT_DOUBLE_EQ(read.sineWaveParams[0].frequency, 5.5);
    // Looked up by key, while its targetRow below must again be row 12.
    const Options::GradientParam& gradient = read.gradientParams[Options::targetVolume];
    EXPECT_TRUE(gradient.enabled && gradient.isLog && gradient.returnToStart);
    EXPECT_EQ(gradient.type, 1);
    EXPECT_DOUBLE_EQ(gradient.to, 87.5);
    EXPECT_EQ(gradient.targetRow, 12);
}

TEST(ToneGeneratorOptions, ReadingRules)
{
    struct Case
    {
        const char* text;
        int waveform;
        int amplitudeType;
        int selected;
        const char* fault;
    };
    // The first case is one past each upper limit, the second exactly on it. The default amplitude
    // type is 1, so the 0 of the second case shows a valid 0 being kept. The third case also shows
    // absent attributes taking their defaults.
    const Case cases[] = {
        {"waveformType=\"7\" overtoneAmplitudeType=\"7\" selectedModifier=\"23\"", 0, 1, 0,
         "out-of-range enumerations become their defaults"},
        {"waveformType=\"6\" overtoneAmplitudeType=\"0\" selectedModifier=\"22\"", 6, 0, 22,
         "the highest values are kept"},
        {"waveformType=\"-1\"", 0, 1, 0, "negative values become defaults"},
    };
    for (const Case& c : cases) {
        ToneGeneratorOptions options;
        // Starts from values that no case expects, so a field that reading left untouched fails
        // the test.
        options.waveformType = 3;
        options.overtoneAmplitudeType = 2;
        options.selectedModifier = 5;
        ASSERT_TRUE(options.loadFromString(withAttributes(c.text).c_str()));
        EXPECT_EQ(options.waveformType, c.waveform) << c.fault;
        EXPECT_EQ(options.overtoneAmplitudeType, c.amplitudeType) << c.fault;
        EXPECT_EQ(options.selectedModifier, c.selected) << c.fault;
    }
}

TEST(ToneGeneratorOptions, NodesAndModifiersAreReplacedOnReading)
{
    // Begins with nodes, filters and modifiers present, so that clearing them can be seen.
    ToneGeneratorOptions options = richSet();
    ASSERT_TRUE(options.loadFromString(withAttributes("applyFormantFilter=\"false\"").c_str()));
    EXPECT_TRUE(options.nodes.empty()) << "a set without formants clears the nodes";
    EXPECT_TRUE(options.defaultNode.filters.empty());
    EXPECT_TRUE(options.noiseParams.empty());
    EXPECT_TRUE(options.sineWaveParams.empty());
    // Unlike the noise and sine maps, the gradients aren't emptied: the five records stay and are
    // switched off.
    ASSERT_EQ(options.gradientParams.size(), 5u);
    for (const auto& entry : options.gradientParams)
        EXPECT_FALSE(entry.second.enabled);

    // Nodes and filters are listed in descending order on purpose, and one noise target is out of
    // range.
    const std::string nodes = "<Nodes><Node timeFraction=\"0.8\"/><Node timeFraction=\"0.2\">"
                              "<Filters><Filter frequency=\"900.0\"/><Filter frequency=\"300.0\"/></Filters>"
                              "</Node></Nodes>"
                              "<NoiseParams><NoiseParam enabled=\"true\" target=\"9\"/>"
                              "<NoiseParam enabled=\"true\" frequency=\"3.0\" target=\"1\"/></NoiseParams>";
    ASSERT_TRUE(options.loadFromString(withAttributes("applyFormantFilter=\"true\"", nodes).c_str()));
    ASSERT_EQ(options.nodes.size(), 2u);
    EXPECT_DOUBLE_EQ(options.nodes[0].timeFraction, 0.2);
    ASSERT_EQ(options.nodes[0].filters.size(), 2u);
    EXPECT_DOUBLE_EQ(options.nodes[0].filters[0].frequency, 300.0) << "filters are held by frequency";
    // The size is checked before indexing, because operator[] would add a record for a missing key
    // and hide the loss.
    ASSERT_EQ(options.noiseParams.size(), 1u) << "a target outside 0..5 is skipped";
    EXPECT_DOUBLE_EQ(options.noiseParams[1].frequency, 3.0);
}

TEST(ToneGeneratorOptions, OldVibratoKeysBecomeASineWaveOnThePitch)
{
    const std::string vibrato = "useVibrato=\"true\" vibratoFrequency=\"5.5\" vibratoAmplitude=\"30.0\"";
    ToneGeneratorOptions options;
    ASSERT_TRUE(options.loadFromString(withAttributes(vibrato).c_str()));
    // Uses count() for the same reason: indexing would create the very record it looks for.
    ASSERT_EQ(options.sineWaveParams.count(0), 1u);
    EXPECT_TRUE(options.sineWaveParams[0].enabled);
    EXPECT_DOUBLE_EQ(options.sineWaveParams[0].frequency, 5.5);
    EXPECT_DOUBLE_EQ(options.sineWaveParams[0].amplitude, 30.0);
    EXPECT_EQ(written(options).find("useVibrato"), std::string::npos) << "the old keys are never written";

    // Holds only target 1, so any record under key 0 after loading would come from the old keys or
    // from the previous load.
    const std::string sines = "<SineWaveParams><SineWaveParam enabled=\"true\" frequency=\"2.0\" target=\"1\"/>"
                              "</SineWaveParams>";
    ASSERT_TRUE(options.loadFromString(withAttributes(vibrato, sines).c_str()));
    EXPECT_EQ(options.sineWaveParams.count(0), 0u) << "a stored sine list wins over the old keys";
}

TEST(ToneGeneratorOptions, ApplyPresetKeepsNodesAndRangeUnlessAsked)
{
    ToneGeneratorOptions current = richSet();
    ToneGeneratorOptions preset;
    preset.fundamentalFrom = 300.0;
    preset.numHarmonics = 5;
    // Works on a copy, so that current stays available for the comparisons and the later runs.
    ToneGeneratorOptions target = current;
    target.applyPreset(preset, false, false);
    // Ordinary fields come from the preset whatever the two flags say.
    EXPECT_EQ(target.numHarmonics, 5);
    EXPECT_DOUBLE_EQ(target.fundamentalFrom, current.fundamentalFrom);
    EXPECT_EQ(target.nodes.size(), 2u);
    target = current;
    target.applyPreset(preset, true, true);
    EXPECT_DOUBLE_EQ(target.fundamentalFrom, 300.0);
    // The preset has no nodes, so taking its nodes over leaves the list empty.
    EXPECT_TRUE(target.nodes.empty());
    preset.overwriteAll = true;
    target = current;
    target.applyPreset(preset, false, false);
    EXPECT_DOUBLE_EQ(target.fundamentalFrom, 300.0) << "overwriteAll replaces the range";
}

TEST(ToneGeneratorOptions, HarmonicCounts)
{
    struct Case
    {
        int numberType;
        int maxFrequency;
        double from;
        int expected;
        double highest;
    };
    // At 44100 Hz the limit is 22050 Hz, which caps the 24000 entered. Type 0 takes the stored 12
    // harmonics, type 1 fills the range with 22050 / 110 = 200.45, so 200, and type 2 stops at the
    // entered limit with 1000 / 110 = 9.09, so 9. A fundamental above the limit, or one of 0 Hz,
    // still counts as one harmonic.
    const Case cases[] = {
        {0, 24000, 110.0, 12, 22050.0}, {1, 24000, 110.0, 200, 22050.0}, {2, 1000, 110.0, 9, 1000.0},
        {0, 24000, 30000.0, 1, 22050.0}, {1, 24000, 0.0, 1, 22050.0},
    };
    for (const Case& c : cases) {
        ToneGeneratorOptions options;
        options.overtoneNumberType = c.numberType;
        options.maxHarmonicFrequency = c.maxFrequency;
        options.fundamentalFrom = c.from;
        // An octave above the start. Counting from this end would give 100 instead of 200 for type
        // 1.
        options.fundamentalTo = c.from * 2.0;
        double highest = 0.0;
        EXPECT_EQ(options.computeNumHarmonics(44100, highest), c.expected) << c.numberType << " " << c.from;
        EXPECT_DOUBLE_EQ(highest, c.highest);
    }
}

TEST(ToneGeneratorOptions, GradientRangesAndRenderingForms)
{
    ToneGeneratorOptions options;
    options.sineWaveParams[0].frequency = 6.0;
    options.sineWaveParams[0].amplitude = 50.0;
    // Row 4 changes the frequency of the pitch sine, so its percentages refer to that sine's 6 Hz:
    // 50 % is 3 Hz and 200 % is 12 Hz.
    auto* frequencyGradient = static_cast<Options::GradientParam*>(options.modifierParam(4));
    frequencyGradient->enabled = true;
    frequencyGradient->from = 50.0;
    frequencyGradient->to = 200.0;
    double from = 0.0;
    double to = 0.0;
    double reference = 0.0;
    options.gradientEffectiveRange(*frequencyGradient, 4, from, to, reference);
    EXPECT_DOUBLE_EQ(reference, 6.0);
    EXPECT_DOUBLE_EQ(from, 3.0) << "percent of the sine's frequency, in Hz";
    EXPECT_DOUBLE_EQ(to, 12.0);
    // This constructor builds the rendering form of a row from the options; for a linear frequency
    // gradient it converts Hz to 2 * pi * f / rate.
    const Options::GradientParam linear(options, 4, 48000.0);
    EXPECT_NEAR(linear.from, 3.0 * 2.0 * M_PI / 48000.0, 1e-15) << "radians per sample";
    // The pointer leads into options, so the next conversion sees the change. Logarithmic ends are
    // cents relative to the reference: 1200 * log2(0.5) = -1200 and 1200 * log2(2) = 1200.
    frequencyGradient->isLog = true;
    const Options::GradientParam logarithmic(options, 4, 48000.0);
    EXPECT_NEAR(logarithmic.from, -1200.0, 1e-9);
    EXPECT_NEAR(logarithmic.to, 1200.0, 1e-9);

    // Row 8 changes the same sine's amplitude. The reference is its 50 cents, yet the range is
    // returned as a share of it, 0.5 for 50 %.
    auto* amplitudeGradient = static_cast<Options::GradientParam*>(options.modifierParam(8));
    amplitudeGradient->enabled = true;
    amplitudeGradient->from = 0.0;
    amplitudeGradient->to = 50.0;
    options.gradientEffectiveRange(*amplitudeGradient, 8, from, to, reference);
    EXPECT_DOUBLE_EQ(reference, 50.0);
    EXPECT_DOUBLE_EQ(to, 0.5) << "amplitudes stay fractions";
    amplitudeGradient->isLog = true;
    const Options::GradientParam amplitudeCents(options, 8, 48000.0);
    EXPECT_NEAR(amplitudeCents.to, -1200.0, 1e-9);
    // A logarithm of 0 has no finite value, so a floor is used: 10^(-150 / 20) = 10^-7.5, or about
    // -29897 cents.
    EXPECT_NEAR(amplitudeCents.from, 1200.0 * std::log2(std::pow(10.0, -7.5)), 1e-9) << "0 % stands for -150 dB";

    Options::GradientParam decibels;
    // The floor maps to exactly 0 %, not to the 0.000003 % the formula would give, and it maps
    // back to -150 dB.
    decibels.setFromToDecibel(-150.0, 0.0);
    EXPECT_EQ(decibels.from, 0.0);
    EXPECT_DOUBLE_EQ(decibels.to, 100.0);
    EXPECT_EQ(decibels.fromDecibel(), -150.0);
}

TEST(ToneGeneratorOptions, PresetCollectionDropsPresetsWithResonances)
{
    const std::string table = "<ToneGeneratorOptionsTable current=\"Plain\">"
                              "<ToneGeneratorOptions name=\"Plain\" numHarmonics=\"3\"/>"
                              "<ToneGeneratorOptions name=\"Formants\" applyFormantFilter=\"true\"/>"
                              "</ToneGeneratorOptionsTable>";
    ToneGeneratorSchemaManager presets;
    ASSERT_TRUE(presets.loadFromString(table.c_str()));
    // Two sets are in the table, but the one with a formant filter isn't kept. The remaining one
    // is also the set named as current.
    EXPECT_EQ(presets.schemes.size(), 1u);
    ASSERT_NE(presets.current, nullptr);
    EXPECT_EQ(presets.current->numHarmonics, 3);

    ToneGeneratorSchemaManager empty;
    // Set before loading, because an empty table makes loading supply a set under this name.
    empty.defaultName = "Standard";
    ASSERT_TRUE(empty.loadFromString("<ToneGeneratorOptionsTable/>"));
    ASSERT_NE(empty.find("Standard"), nullptr);
    EXPECT_TRUE(empty.find("Standard")->readOnly) << "the built-in default is a read-only reset set";
}

TEST(ToneGeneratorOptions, ModifierAccessByRow)
{
    // Adds a hundred per kind of record, so one number tells both which callback ran and with
    // which key.
    struct RecordingClient : Options::ModifierParam::Client
    {
        void showNoiseParam(int key) override { shown.push_back(100 + key); }
        void showSineWaveParam(int key) override { shown.push_back(200 + key); }
        void showGradientParam(int key) override { shown.push_back(300 + key); }
        std::vector<int> shown;
    };
    ToneGeneratorOptions options;
    EXPECT_EQ(options.modifierParam(0), nullptr) << "a root row has no record";
    // One past 22, the highest row a set can select.
    EXPECT_EQ(options.modifierParam(23), nullptr);
    EXPECT_FALSE(options.isModifierEnabled(7));
    EXPECT_FALSE(options.hasEnabledSineFrequencyModifiers(Options::pitchSineRow));
    // Row 6 acts on the frequency of the pitch sine. It must show up in the frequency query and
    // not in the amplitude query.
    options.setModifierEnabled(6, true);
    EXPECT_TRUE(options.hasEnabledSineFrequencyModifiers(Options::pitchSineRow));
    EXPECT_FALSE(options.hasEnabledSineAmplitudeModifiers(Options::pitchSineRow));
    // The counterpart for the volume sine: row 21 acts on its amplitude.
    options.setModifierEnabled(21, true);
    EXPECT_TRUE(options.hasEnabledSineAmplitudeModifiers(Options::volumeSineRow));
    options.setModifierEnabled(12, true);
    options.uncheckAllModifiers();
    // Goes through all rows, including those without a record, which must report being off.
    for (int row = 0; row < Options::modifierTargetCount; ++row)
        EXPECT_FALSE(options.isModifierEnabled(row)) << row;

    RecordingClient client;
    // Row 0 has no record. Row 1 is noise with key 0, row 6 a sine with key 2 and row 20 a
    // gradient with key 5, which gives 100, 202 and 305.
    for (int row : {0, 1, 6, 20})
        options.showModifierInClient(row, client);
    EXPECT_EQ(client.shown, (std::vector<int>{100, 202, 305})) << "rows without records show nothing";
}

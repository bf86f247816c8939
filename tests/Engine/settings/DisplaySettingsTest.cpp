// The display settings parts: what the frequency views draw
// (AnalyzerDisplayType), the EGG display settings and the vibrato view
// settings. Exact default texts, round trips, the read rules (reset first or
// not, enumerated fallbacks, the user-file merge), the pitch helpers and the
// wavegram heights.
#include "settings/AnalyzerDisplayType.h"
#include "settings/EggDisplaySettings.h"
#include "settings/SettingsGlobals.h"
#include "settings/VibratoDisplaySettings.h"
#include "support/TestLocale.h"

#include <gtest/gtest.h>

#include <string>

using Options::AnalyzerDisplayType;
using Options::EggDisplaySettings;
using Options::VibratoDisplaySettings;

namespace
{
// Checks three settings records, mostly by saving them to XML and comparing whole texts, so a
// changed default, attribute name or attribute order shows as a difference. The helpers written
// and load take a record through saveToString and loadFromString, and the customised builders
// supply records whose written fields all differ from the defaults, so a field lost on the way is
// noticed. Partial and out-of-range texts then pin the reading rules, which differ from record to
// record. Fields that are not saved are checked directly. Tests share only constant texts.
const char* const displaySettingsDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// Taking the common base class lets one helper serve all three record types, and the const
// reference also accepts temporaries such as written(EggDisplaySettings()).
std::string written(const LoadableFromXML& record)
{
    std::string text;
    record.saveToString(text);
    return text;
}

void load(LoadableFromXML& record, const std::string& text)
{
    // A failed ASSERT_TRUE returns from this helper only, so the calling test goes on and its
    // later comparisons may fail too; the text in the message tells which load was the first
    // cause.
    ASSERT_TRUE(record.loadFromString(text.c_str())) << text;
}

// A new attribute or a changed default has to be entered here at the position where the record
// writes it, because order counts in the comparison.
const std::string displayTypeDefaultText =
    std::string(displaySettingsDeclaration) +
    "<AnalyzerDisplayType spectrumType2=\"4\" spectrogramType=\"1\" displaySpectrogram=\"true\""
    " displaySpectrum=\"true\" displayPitch=\"3\" showMeanPitchLine=\"true\" showVibratoCycles=\"false\""
    " colorPitchByFrequency=\"false\" pitchFrequencyColorMap=\"Sinebow\" displayAverageSpectrum=\"true\""
    " normalizeSpectrum=\"false\" showLTASDifference=\"false\" trackPitchOn2ndSpectrum=\"true\""
    " showFreqOn2ndSpectrum=\"true\" showIntensityOn2ndSpectrum=\"false\" trackPitchNoteDispatch=\"true\""
    " stereoDisplay=\"0\" pitchCursorLabel=\"true\" writeCursorInfo=\"true\" writePitchInfo=\"true\"/>";

// Whole numbers keep one decimal, as in "1.0", and the two colour map attributes start with a
// capital letter; XML names are case-sensitive, so both details matter. The wavegramAreaHeight
// field is not part of the text.
const std::string eggDefaultText =
    std::string(displaySettingsDeclaration) +
    "<EggDisplaySettings displayShortTermAudio=\"true\" displayShortTermDAudio=\"true\""
    " displayShortTermEgg=\"true\" displayShortTermDEgg=\"true\" numPeriodsToDisplay=\"1.1\""
    " eggAudioDelay=\"1.0\" eggHistoryShowCQ=\"true\" eggHistoryShowMinMax=\"true\""
    " eggHistoryShowWavegram=\"false\" eggHistoryShowDEggWavegram=\"false\" invertRecordingAudio=\"false\""
    " invertRecordingEGG=\"false\" invertDisplayAudio=\"false\" invertDisplayEGG=\"false\""
    " EggColorMap=\"Black on White Background 2\" DEggColorMap=\"Blue-Orange\"/>";

AnalyzerDisplayType customisedDisplayType()
{
    AnalyzerDisplayType type;
    // 7 and, below, 2 are the highest codes the reader accepts for these two fields; 8 and 3 would
    // come back as 0 and break the round trip.
    type.spectrumType2 = 7;
    type.spectrogramType = 2;
    type.displaySpectrogram = false;
    type.displaySpectrum = false;
    type.displayPitch = 1;
    type.showMeanPitchLine = false;
    type.showVibratoCycles = true;
    type.colorPitchByFrequency = true;
    // The angle brackets force the writer to escape the value and the reader to undo it, since a
    // raw "<" is not allowed inside an XML attribute.
    type.pitchFrequencyColorMap = "Rainbow <2>";
    type.displayAverageSpectrum = false;
    type.normalizeSpectrum = true;
    type.showLTASDifference = true;
    type.trackPitchOn2ndSpectrum = false;
    type.showFreqOn2ndSpectrum = false;
    type.showIntensityOn2ndSpectrum = true;
    type.trackPitchNoteDispatch = false;
    type.stereoDisplay = 2;
    type.pitchCursorLabel = false;
    type.writeCursorInfo = false;
    type.writePitchInfo = false;
    return type;
}

EggDisplaySettings customisedEgg()
{
    EggDisplaySettings egg;
    egg.displayShortTermAudio = false;
    egg.displayShortTermDAudio = false;
    egg.displayShortTermEgg = false;
    egg.displayShortTermDEgg = false;
    // 2.5 and 0.25 have exact binary forms, so they come back unchanged, and their fractions
    // reveal a decimal point that was misread.
    egg.numPeriodsToDisplay = 2.5;
    egg.eggAudioDelay = 0.25;
    egg.eggHistoryShowCQ = false;
    egg.eggHistoryShowMinMax = false;
    egg.eggHistoryShowWavegram = true;
    egg.eggHistoryShowDEggWavegram = true;
    egg.invertRecordingAudio = true;
    egg.invertRecordingEGG = true;
    egg.invertDisplayAudio = true;
    egg.invertDisplayEGG = true;
    egg.EggColorMap = "Grey";
    egg.DEggColorMap = "Red & Blue";
    return egg;
}
} // namespace

TEST(AnalyzerDisplayTypeTest, DefaultsWriteTheExactTextAndRoundTrip)
{
    EXPECT_EQ(AnalyzerDisplayType().getRootElementName(), "AnalyzerDisplayType");
    EXPECT_EQ(written(AnalyzerDisplayType()), displayTypeDefaultText);

    const std::string text = written(customisedDisplayType());
    AnalyzerDisplayType copy;
    load(copy, text);
    EXPECT_EQ(written(copy), text);
    // A writer that dropped the angle brackets would still give two equal texts above; only the
    // field itself shows that the name survived.
    EXPECT_EQ(copy.pitchFrequencyColorMap, "Rainbow <2>");
}

TEST(AnalyzerDisplayTypeTest, ReadingPutsDefaultsFirstAndMissingCodesGiveZero)
{
    // What the built-in defaults file without the two types gives.
    AnalyzerDisplayType type = customisedDisplayType();
    // In an ordinary read the old values go first: a missing displayPitch ends at its default 3,
    // not at the customised 1. The two type codes are the exception, as their absence reads as 0
    // instead of the defaults 4 and 1.
    load(type, "<AnalyzerDisplayType displaySpectrum=\"false\"/>");
    AnalyzerDisplayType expected;
    expected.displaySpectrum = false;
    expected.spectrumType2 = 0;
    expected.spectrogramType = 0;
    EXPECT_EQ(written(type), written(expected));

    // The user's file merges over the defaults, never over the old values.
    type = customisedDisplayType();
    {
        // The scope object has to be alive during the load, hence the inner block. While it lives,
        // missing type codes keep the defaults 4 and 1 instead of turning into 0.
        LoadingUserSettingsScope userFile;
        load(type, "<AnalyzerDisplayType displaySpectrum=\"false\"/>");
    }
    // Starts again from defaults to drop the two zeros that the first half put into the expected
    // record.
    expected = AnalyzerDisplayType();
    expected.displaySpectrum = false;
    EXPECT_EQ(written(type), written(expected));
}

TEST(AnalyzerDisplayTypeTest, EnumeratedValuesFallBack)
{
    struct Case
    {
        const char* attributes;
        // A pointer to member lets each row name the field it checks, so one loop covers all the
        // int fields in the table.
        int AnalyzerDisplayType::*field;
        int expected;
    };
    // The fallback is not always the default: spectrumType2 8 gives 0 although the default is 4,
    // and spectrogramType 3 gives 0 although the default is 1. A bad, empty or absent displayPitch
    // does give its default 3. Accepted edge values such as 7 and 2 stand beside the rejected ones
    // to pin the limits.
    const Case cases[] = {
        {"spectrumType2=\"8\"", &AnalyzerDisplayType::spectrumType2, 0},
        {"spectrumType2=\"7\"", &AnalyzerDisplayType::spectrumType2, 7},
        {"spectrumType2=\"\"", &AnalyzerDisplayType::spectrumType2, 0},
        {"spectrogramType=\"3\"", &AnalyzerDisplayType::spectrogramType, 0},
        {"spectrogramType=\"2\"", &AnalyzerDisplayType::spectrogramType, 2},
        {"stereoDisplay=\"-1\"", &AnalyzerDisplayType::stereoDisplay, 0},
        {"stereoDisplay=\"1\"", &AnalyzerDisplayType::stereoDisplay, 1},
        {"displayPitch=\"7\"", &AnalyzerDisplayType::displayPitch, 3},
        {"displayPitch=\"-2\"", &AnalyzerDisplayType::displayPitch, 3},
        {"displayPitch=\"\"", &AnalyzerDisplayType::displayPitch, 3},
        {"displayPitch=\"0\"", &AnalyzerDisplayType::displayPitch, 0},
        {"", &AnalyzerDisplayType::displayPitch, 3},
    };
    for (const Case& c : cases) {
        AnalyzerDisplayType type;
        load(type, std::string("<AnalyzerDisplayType ") + c.attributes + "/>");
        EXPECT_EQ(type.*(c.field), c.expected) << c.attributes;
    }

    AnalyzerDisplayType type;
    load(type, "<AnalyzerDisplayType pitchFrequencyColorMap=\"\"/>");
    EXPECT_EQ(type.pitchFrequencyColorMap, "Sinebow") << "an empty name replaced the default";
}

TEST(AnalyzerDisplayTypeTest, PitchHelpersAndSetters)
{
    AnalyzerDisplayType type;
    // displayPitch works like two bits: 1 stands for the spectrum and 2 for the spectrogram, so 3
    // is both, and the pitch counts as shown when either is set.
    const struct
    {
        int displayPitch;
        bool shown, onSpectrum, onSpectrogram;
    } cases[] = {{0, false, false, false}, {1, true, true, false}, {2, true, false, true}, {3, true, true, true}};
    for (const auto& c : cases) {
        type.displayPitch = c.displayPitch;
        EXPECT_EQ(type.isPitchShown(), c.shown) << c.displayPitch;
        EXPECT_EQ(type.isPitchOnSpectrum(), c.onSpectrum) << c.displayPitch;
        EXPECT_EQ(type.isPitchOnSpectrogram(), c.onSpectrogram) << c.displayPitch;
    }
    // The steps from here build on each other. The loop left 3, which showing keeps; taking the
    // spectrum away leaves 2, adding it gives 3 again, and hiding clears both to 0.
    type.setPitchShown(true);
    EXPECT_EQ(type.displayPitch, 3);
    type.setPitchOnSpectrum(false);
    EXPECT_EQ(type.displayPitch, 2);
    type.setPitchOnSpectrum(true);
    EXPECT_EQ(type.displayPitch, 3);
    type.setPitchShown(false);
    EXPECT_EQ(type.displayPitch, 0);

    // The setters ignore a code out of range, so the default 4 stays; reading the same 8 from a
    // file would give 0.
    type.setSpectrumType(8);
    type.setSpectrumType(-1);
    EXPECT_EQ(type.getSpectrumType(), 4);
    type.setSpectrumType(7);
    EXPECT_EQ(type.getSpectrumType(), 7);
    type.setSpectrogramType(3);
    EXPECT_EQ(type.getSpectrogramType(), 1);
    type.setSpectrogramType(0);
    EXPECT_EQ(type.getSpectrogramType(), 0);
    EXPECT_FALSE(type.getFixedFalseOption());

    type = customisedDisplayType();
    // Since the customised record differs in every written field, a field forgotten by the reset
    // would show in the text.
    type.resetDefaults();
    EXPECT_EQ(written(type), displayTypeDefaultText);
}

TEST(EggDisplaySettingsTest, DefaultsWriteTheExactTextAndRoundTrip)
{
    EXPECT_EQ(EggDisplaySettings().getRootElementName(), "EggDisplaySettings");
    EXPECT_EQ(written(EggDisplaySettings()), eggDefaultText);
    // Needs its own check because the height is not written, so the text comparison above cannot
    // see it.
    EXPECT_EQ(EggDisplaySettings().wavegramAreaHeight, 0);

    const std::string text = written(customisedEgg());
    EggDisplaySettings copy;
    load(copy, text);
    EXPECT_EQ(written(copy), text);
}

TEST(EggDisplaySettingsTest, ReadingKeepsWhatTheFileLacks)
{
    EggDisplaySettings egg = customisedEgg();
    const std::string before = written(egg);
    // Unlike AnalyzerDisplayType, this record is not reset before reading, so a sparse file leaves
    // the customised values standing even outside a user-file scope.
    load(egg, "<EggDisplaySettings EggColorMap=\"\" DEggColorMap=\"\"/>");
    EXPECT_EQ(written(egg), before) << "missing values or empty map names changed the record";

    // A number out of range is moved to the nearest limit, while "nan" is refused and leaves the
    // 0.25 from customisedEgg.
    load(egg, "<EggDisplaySettings numPeriodsToDisplay=\"1e9\" eggAudioDelay=\"nan\"/>");
    EXPECT_DOUBLE_EQ(egg.numPeriodsToDisplay, EggDisplaySettings::maximumPeriodsToDisplay);
    EXPECT_DOUBLE_EQ(egg.eggAudioDelay, 0.25);
    load(egg, "<EggDisplaySettings numPeriodsToDisplay=\"-3\"/>");
    EXPECT_DOUBLE_EQ(egg.numPeriodsToDisplay, EggDisplaySettings::minimumPeriodsToDisplay);
}

TEST(EggDisplaySettingsTest, WavegramAndHistoryHeights)
{
    EggDisplaySettings egg;
    // With both wavegrams in an area of 100, each gets 47, so that two of them and the extra 5
    // make 99 and still fit. The history height then adds the 4 for the curves: 4 + 47 + 47 + 5 =
    // 103.
    const struct
    {
        bool wavegram, dEggWavegram;
        int total, height, history;
    } cases[] = {
        {false, false, 100, 0, 4},       // none: 4 for the curves alone
        {true, false, 100, 100, 104},    // one takes the whole area
        {false, true, 100, 100, 104},
        {true, true, 100, 47, 4 + 47 + 47 + 5},
        {true, true, 4, 0, 4 + 0 + 0 + 5}, // too small for two: 0, not negative
    };
    for (const auto& c : cases) {
        egg.eggHistoryShowWavegram = c.wavegram;
        egg.eggHistoryShowDEggWavegram = c.dEggWavegram;
        EXPECT_EQ(egg.wavegramHeight(c.total), c.height) << c.total;
        // historyHeight expects the height of one wavegram, not of the whole area, so it is given
        // the result of wavegramHeight.
        EXPECT_EQ(egg.historyHeight(c.height), c.history) << c.total;
        // Has to be set before the next call, which works out the single height from this field:
        // with both shown, 100 leads to 47 and then to 103.
        egg.wavegramAreaHeight = c.total;
        EXPECT_EQ(egg.historyHeight(-1), c.history) << "a negative height stands for the area's";
    }

    egg = customisedEgg();
    egg.wavegramAreaHeight = 77;
    // The reset covers the saved settings only; the area height of 77 outlives it.
    egg.resetDefaults();
    EXPECT_EQ(written(egg), eggDefaultText);
    EXPECT_EQ(egg.wavegramAreaHeight, 77);
}

TEST(VibratoDisplaySettingsTest, AFileNeverChangesThemAndSavingWritesAnEmptyElement)
{
    VibratoDisplaySettings vibrato;
    EXPECT_EQ(vibrato.getRootElementName(), "VibratoSettings");
    EXPECT_EQ(written(vibrato), std::string(displaySettingsDeclaration) + "<VibratoSettings/>");

    // Each value here differs from its default, so one that was taken over would show. The load
    // itself still has to report success.
    load(vibrato, "<VibratoSettings rateFrom=\"1\" showRate=\"false\" computeRangeMeans=\"true\"/>");
    EXPECT_DOUBLE_EQ(vibrato.rateFrom, -5.0);
    EXPECT_TRUE(vibrato.showRate);
    EXPECT_FALSE(vibrato.computeRangeMeans);

    // Values that all differ from the defaults, so that each check after the reset proves the
    // field was really put back.
    vibrato.rateFrom = 0.0;
    vibrato.rateTo = 4.0;
    vibrato.extentFrom = 10.0;
    vibrato.extentTo = 100.0;
    vibrato.meanInterval = 0.5;
    vibrato.peakThreshold = 3.0;
    vibrato.showRate = false;
    vibrato.showExtent = false;
    vibrato.extrapolateHalfCycles = false;
    // The default is false, so finding true after resetDefaults shows that this switch, unlike the
    // other fields set here, is left alone.
    vibrato.computeRangeMeans = true;
    vibrato.resetDefaults();
    const VibratoDisplaySettings defaults;
    EXPECT_DOUBLE_EQ(vibrato.rateFrom, defaults.rateFrom);
    EXPECT_DOUBLE_EQ(vibrato.rateTo, 10.0);
    EXPECT_DOUBLE_EQ(vibrato.extentFrom, 0.0);
    EXPECT_DOUBLE_EQ(vibrato.extentTo, 200.0);
    EXPECT_DOUBLE_EQ(vibrato.meanInterval, 0.2);
    EXPECT_DOUBLE_EQ(vibrato.peakThreshold, 10.0);
    EXPECT_TRUE(vibrato.showRate);
    EXPECT_TRUE(vibrato.showExtent);
    EXPECT_TRUE(vibrato.extrapolateHalfCycles);
    EXPECT_TRUE(vibrato.computeRangeMeans) << "the reset touched the range-means switch";
}

TEST(DisplaySettingsTest, NumbersKeepTheirPointUnderACommaLocale)
{
    // The locale has to be in force before both writing and reading, so that either direction
    // would reveal a decimal comma.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    REQUIRE_COMMA_DECIMAL_LOCALE(comma);
    EXPECT_EQ(written(EggDisplaySettings()), eggDefaultText);
    const std::string text = written(customisedEgg());
    EggDisplaySettings copy;
    load(copy, text);
    // A reader that followed the locale would stop at the point in "2.5" and return 2.
    EXPECT_DOUBLE_EQ(copy.numPeriodsToDisplay, 2.5);
    EXPECT_DOUBLE_EQ(copy.eggAudioDelay, 0.25);
}

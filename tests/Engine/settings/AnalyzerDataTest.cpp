// The analyzer settings record: defaults, setter ranges, the frames per
// update, its exact XML text, reading from defaults and profile files, and the
// merge of the user's file; with its embedded EGG options.
#include "settings/AnalyzerData.h"

#include "settings/QNOptions.h"
#include "settings/SettingsGlobals.h"
#include "support/TestLocale.h"

#include "support/CapturedLog.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <string>

using Options::AnalyzerData;
using Options::QNOptions;

namespace
{
// The line feed belongs to the compared text, and defaultsText has none after its closing tag, so
// an added or missing newline at either end fails the byte comparison.
const char* const analyzerDataDeclaration = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n";

// The text that the defaults write; the format of every number is the
// writer's (doubles with at least one decimal).
const std::string defaultsText = std::string(analyzerDataDeclaration) +
                                 "<AnalyzerData useMaximumFreqResolution=\"false\" updatesPerSecond=\"12.0\""
                                 " numPointsPerTransform=\"8192\" numPointsPerHDTransform=\"8192\""
                                 " colorMapTop=\"-20.0\" colorMapRange=\"60.0\" normalizedSpectrumRange=\"30.0\""
                                 " windowFunction2=\"6\" pitchUpdatesPerSecond=\"44.0\" pitchThreshold=\"0.85\""
                                 " avgPitchDuration=\"0.2\" freqDisplayDigits=\"0\" ltasDuration=\"0.2\""
                                 " calculatePeaks=\"false\" lowestFrequency=\"65.0\" minimumClarity=\"0.5\""
                                 " minimumIntensity=\"-50.0\" useHighPassFilterBeforePitch=\"false\""
                                 " preferHarmonicFundamental=\"true\">\n"
                                 "  <EggOptions criterionLevel=\"0.35\" cqMethod=\"0\" eggPitchThreshold=\"0.65\"/>\n"
                                 "</AnalyzerData>";

// Turns the record into its file text, so that tests can compare whole records as one string and a
// failure shows the attribute that differs.
std::string written(const AnalyzerData& data)
{
    std::string text;
    data.saveToString(text);
    return text;
}

// Reads one element into a newly built record, so a field the element lacks shows the reader's
// fallback and not an earlier value. The check is EXPECT because googletest's ASSERT macros return
// without a value and do not compile in a function that returns one; after a failed load the
// caller still gets a record.
AnalyzerData readFrom(const std::string& element)
{
    AnalyzerData data;
    EXPECT_TRUE(data.loadFromString(element.c_str())) << element;
    return data;
}

// Every field differs from its default.
AnalyzerData customised()
{
    AnalyzerData data;
    // The fields are set directly, so no setter clamps them or raises one size to the other. They
    // still have to lie in the ranges the reader accepts, or a round trip would bring back
    // defaults: both sizes are powers of two from 16 to 8192, and the window number lies between 0
    // and 6.
    data.numPointsPerTransform = 2048;
    data.numPointsPerHDTransform = 4096;
    data.updatesPerSecond = 25.5;
    data.colorMapTop = -10.25;
    data.colorMapRange = 80.0;
    data.normalizedSpectrumRange = 40.5;
    data.windowFunction2 = 2;
    data.pitchUpdatesPerSecond = 100.0;
    data.pitchThreshold = 0.7;
    data.avgPitchDuration = 0.35;
    data.freqDisplayDigits = 2;
    data.ltasDuration = 1.5;
    data.calculatePeaks = true;
    data.lowestFrequency = 50.0;
    data.minimumClarity = 0.25;
    data.minimumIntensity = -60.0;
    // This equals the constructor's value, but an absent attribute reads as true outside the
    // user's file. A true after loading therefore shows that the fallback was taken.
    data.useHighPassFilterBeforePitch = false;
    data.preferHarmonicFundamental = false;
    data.eggOptions.criterionLevel = 0.5;
    data.eggOptions.cqMethod = 2;
    data.eggOptions.eggPitchThreshold = 0.8;
    return data;
}

// Compares through the text, so its reach is that of the writer: a field that is not written, or a
// difference lost in the number format, would pass unnoticed.
void expectSameFields(const AnalyzerData& expected, const AnalyzerData& actual)
{
    EXPECT_EQ(written(expected), written(actual));
}
} // namespace

TEST(AnalyzerData, DefaultsAndTheirExactXmlText)
{
    const AnalyzerData data;
    EXPECT_EQ(8192, data.numPointsPerTransform);
    EXPECT_EQ(8192, data.numPointsPerHDTransform);
    EXPECT_EQ(12.0, data.updatesPerSecond);
    EXPECT_EQ(6, data.windowFunction2);
    EXPECT_FALSE(data.useHighPassFilterBeforePitch);
    EXPECT_TRUE(data.preferHarmonicFundamental);
    EXPECT_EQ(0.35, data.eggOptions.criterionLevel);
    EXPECT_EQ(0, data.eggOptions.cqMethod);
    EXPECT_EQ(0.65, data.eggOptions.eggPitchThreshold);
    EXPECT_EQ("AnalyzerData", data.getRootElementName());
    EXPECT_EQ(defaultsText, written(data)) << "attribute order and number formats are part of the file form";

    // Starts from changed values, so a field that setDefaults passed over would show up in the
    // text.
    AnalyzerData changed = customised();
    changed.setDefaults();
    EXPECT_EQ(defaultsText, written(changed)) << "setDefaults restores every field, the EGG options too";

    int minimumExponent = 0;
    int maximumExponent = 0;
    data.getTransformSizeExponentRange(minimumExponent, maximumExponent);
    // The exponents are powers of two: 2^4 = 16 and 2^13 = 8192, the same smallest and largest
    // sizes to which the transform setters clamp.
    EXPECT_EQ(4, minimumExponent);
    EXPECT_EQ(13, maximumExponent);
    EXPECT_FALSE(data.getFixedFalseOption());
}

TEST(AnalyzerData, WrittenValuesReadBackUnderAnyProcessLocale)
{
    const AnalyzerData data = customised();
    const std::string text = written(data);
    EXPECT_NE(std::string::npos, text.find(" updatesPerSecond=\"25.5\" ")) << text;
    EXPECT_NE(std::string::npos, text.find(" colorMapTop=\"-10.25\" ")) << text;
    EXPECT_NE(std::string::npos, text.find("<EggOptions criterionLevel=\"0.5\" cqMethod=\"2\" eggPitchThreshold=\"0.8\"/>"))
        << text;

    AnalyzerData reread;
    ASSERT_TRUE(reread.loadFromString(text.c_str()));
    expectSameFields(data, reread);

    // The locale stays switched until the end of the test, so the reference text above has to be
    // written before this line. Conversions that follow the process locale would write 25.5 as
    // 25,5 from here on.
    ScopedProcessLocale comma(commaDecimalLocaleName());
    // A missing locale fails the test here, because the checks below would otherwise pass without
    // having met a decimal comma.
    ASSERT_TRUE(comma.active()) << commaDecimalLocaleName() << " is not installed";
    EXPECT_EQ(text, written(data)) << "numbers are written with a point";
    AnalyzerData underComma;
    ASSERT_TRUE(underComma.loadFromString(text.c_str()));
    // A number reader that follows the comma locale would stop at the point and give 25. This
    // check names the field, where the text comparison below shows the whole record.
    EXPECT_EQ(25.5, underComma.updatesPerSecond);
    EXPECT_EQ(0.5, underComma.eggOptions.criterionLevel);
    expectSameFields(data, underComma);
}

TEST(AnalyzerData, AnEmptyElementGivesTheDefaultsExceptTheOldTransformSize)
{
    // Loading over customised values shows that absent attributes are reset and not just left
    // alone, which a new record could not tell apart.
    AnalyzerData data = customised();
    ASSERT_TRUE(data.loadFromString("<AnalyzerData/>"));
    AnalyzerData expected;
    // These two fallbacks differ from the constructor, which gives 8192 points and false. A change
    // to the constructor's defaults therefore does not change what an element without these
    // attributes reads as.
    expected.numPointsPerTransform = 1024;
    expected.useHighPassFilterBeforePitch = true;
    expectSameFields(expected, data);
}

// A value outside its range (or no number) gives the default, not the
// nearer end of the range: 0 updates per second became 0.01, a window of a
// hundred seconds. The log names each key put aside.
TEST(AnalyzerData, ValuesFromAFileOutsideTheirRangeGiveTheDefault)
{
    struct Case
    {
        const char* attributes;
        // A pointer to member lets a row name the double it checks, so one loop serves fields of
        // the same type.
        double AnalyzerData::*field;
        double expected;
        // This is more than a failure message: the loop below derives from its wording whether a
        // log entry is expected, so rewording a row can change what is tested.
        const char* fault;
    };
    // The limits match those of the setters, but the outcome differs: a colour map top of 10 is
    // clamped to 0 by setColorMapTop, while from a file it gives the default -20.
    const Case cases[] = {
        {"updatesPerSecond=\"0\"", &AnalyzerData::updatesPerSecond, 12.0, "0 would divide by zero"},
        {"updatesPerSecond=\"-3\"", &AnalyzerData::updatesPerSecond, 12.0, ""},
        {"updatesPerSecond=\"fast\"", &AnalyzerData::updatesPerSecond, 12.0, "no number"},
        {"updatesPerSecond=\"nan\"", &AnalyzerData::updatesPerSecond, 12.0, "not a number"},
        {"updatesPerSecond=\"5000\"", &AnalyzerData::updatesPerSecond, 12.0, ""},
        {"updatesPerSecond=\"30.5\"", &AnalyzerData::updatesPerSecond, 30.5, "in range"},
        {"updatesPerSecond=\"1000\"", &AnalyzerData::updatesPerSecond, 1000.0, "the end of the range is in it"},
        {"pitchUpdatesPerSecond=\"0\"", &AnalyzerData::pitchUpdatesPerSecond, 44.0, ""},
        {"pitchUpdatesPerSecond=\"1e9\"", &AnalyzerData::pitchUpdatesPerSecond, 44.0, ""},
        {"colorMapTop=\"10\"", &AnalyzerData::colorMapTop, -20.0, ""},
        {"colorMapTop=\"-80\"", &AnalyzerData::colorMapTop, -20.0, ""},
        {"colorMapTop=\"-50\"", &AnalyzerData::colorMapTop, -50.0, "in range"},
        {"colorMapRange=\"1\"", &AnalyzerData::colorMapRange, 60.0, ""},
        {"colorMapRange=\"999\"", &AnalyzerData::colorMapRange, 60.0, ""},
        {"normalizedSpectrumRange=\"0\"", &AnalyzerData::normalizedSpectrumRange, 30.0, ""},
        {"normalizedSpectrumRange=\"250\"", &AnalyzerData::normalizedSpectrumRange, 30.0, ""},
        {"pitchThreshold=\"1.75\"", &AnalyzerData::pitchThreshold, 1.75, "no range: stored as read"},
        {"minimumIntensity=\"-70.5\"", &AnalyzerData::minimumIntensity, -70.5, ""},
    };
    for (const Case& c : cases) {
        // A new capture for each row keeps the message of an earlier row with the same key from
        // satisfying this one.
        CapturedLog log;
        const AnalyzerData data = readFrom(std::string("<AnalyzerData ") + c.attributes + "/>");
        EXPECT_EQ(c.expected, data.*c.field) << c.attributes << " " << c.fault;
        // Takes the text before the equals sign, so updatesPerSecond="0" gives updatesPerSecond.
        // The search in the log adds the quotes, which keeps a longer key that contains this one
        // from matching.
        const std::string key = std::string(c.attributes).substr(0, std::string(c.attributes).find('='));
        // A report is expected unless the row says "in range" exactly, mentions the end of the
        // range, or uses one of the two keys without a range. So 5000 with its empty text expects
        // an entry, while 1000, the upper limit itself, expects none.
        const bool putAside = std::string(c.fault) != "in range" && key != "pitchThreshold" &&
                              key != "minimumIntensity" && std::string(c.fault).find("end of the range") == std::string::npos;
        EXPECT_EQ(putAside, log.text().contains(QString::fromStdString("\"" + key + "\"")))
            << c.attributes << ": " << log.text().toStdString();
    }
}

TEST(AnalyzerData, TransformSizesFromAFile)
{
    struct Case
    {
        const char* attributes;
        int points;
        int hdPoints;
        const char* fault;
    };
    // Accepted sizes are powers of two from 16 to 8192. The 1024 for an input of 1000 is the
    // fallback and no rounding up, as 3 and 100000 give the same 1024. The high-resolution size
    // has its own fallback of 8192, so a bad value in one attribute leaves the other as read.
    const Case cases[] = {
        {"numPointsPerTransform=\"4096\" numPointsPerHDTransform=\"1024\"", 4096, 1024,
         "the high-resolution size is not raised when read"},
        {"numPointsPerTransform=\"100000\"", 1024, 8192, "too large: the size of a file without it"},
        {"numPointsPerTransform=\"3\"", 1024, 8192, ""},
        {"numPointsPerTransform=\"-1\"", 1024, 8192, "once 16 points, a spectrogram of stripes"},
        {"numPointsPerTransform=\"1000\"", 1024, 8192, "no power of two"},
        {"numPointsPerTransform=\"16\"", 16, 8192, "the smallest size"},
        {"numPointsPerTransform=\"\"", 1024, 8192, "empty counts as absent"},
        {"numPointsPerTransform=\"many\"", 1024, 8192, "no number"},
        {"numPointsPerHDTransform=\"-5\"", 1024, 8192, ""},
        {"numPointsPerTransform=\"2048\" numPointsPerHDTransform=\"99999\"", 2048, 8192, ""},
    };
    for (const Case& c : cases) {
        const AnalyzerData data = readFrom(std::string("<AnalyzerData ") + c.attributes + "/>");
        EXPECT_EQ(c.points, data.numPointsPerTransform) << c.attributes << " " << c.fault;
        EXPECT_EQ(c.hdPoints, data.numPointsPerHDTransform) << c.attributes << " " << c.fault;
    }
    CapturedLog log;
    // The returned record is dropped, since this call is made for its log entry.
    readFrom("<AnalyzerData numPointsPerTransform=\"-1\"/>");
    EXPECT_TRUE(log.text().contains("\"numPointsPerTransform\" = \"-1\" is out of range")) << log.text().toStdString();

    const AnalyzerData mixed =
        readFrom("<AnalyzerData numPointsPerTransform=\"4096\" numPointsPerHDTransform=\"1024\"/>");
    // At 12 updates per second 44100 Hz gives 3675 frames, which becomes 3680, a multiple of 16.
    // The second argument caps that at 1024.
    EXPECT_EQ(1024, mixed.getPointsPerTransform(44100, mixed.numPointsPerHDTransform))
        << "the spectrum's size limits its frames";
    EXPECT_EQ(3680, mixed.getPointsPerTransform(44100)) << "the spectrogram's frames are its own";
}

TEST(AnalyzerData, EnumeratedAndTruthValuesFromAFile)
{
    struct Case
    {
        const char* attributes;
        int window;
        bool peaks;
        bool highPass;
        bool maximumResolution;
    };
    // The columns for attributes a row does not name hold the reader's fallbacks: window 6, no
    // peaks, and the high-pass filter on. A truth value has to be exactly "true" in lower case, so
    // "TRUE" and "1" read as false.
    const Case cases[] = {
        {"windowFunction2=\"-1\"", 6, false, true, false},
        {"windowFunction2=\"7\"", 6, false, true, false},
        {"windowFunction2=\"\"", 6, false, true, false},
        {"windowFunction2=\"5\"", 5, false, true, false},
        {"windowFunction2=\"0\"", 0, false, true, false},
        {"calculatePeaks=\"TRUE\"", 6, false, true, false},
        {"calculatePeaks=\"1\"", 6, false, true, false},
        {"calculatePeaks=\"true\"", 6, true, true, false},
        {"useHighPassFilterBeforePitch=\"false\"", 6, false, false, false},
        {"useHighPassFilterBeforePitch=\"true\"", 6, false, true, false},
        {"useMaximumFreqResolution=\"true\"", 6, false, true, false},
    };
    for (const Case& c : cases) {
        const AnalyzerData data = readFrom(std::string("<AnalyzerData ") + c.attributes + "/>");
        EXPECT_EQ(c.window, data.windowFunction2) << c.attributes;
        EXPECT_EQ(c.peaks, data.calculatePeaks) << c.attributes;
        EXPECT_EQ(c.highPass, data.useHighPassFilterBeforePitch) << c.attributes << ": the attribute is read";
        // The expected value is false in every row, also in the last one, where the file says
        // true: the attribute does not switch the option on.
        EXPECT_EQ(c.maximumResolution, data.useMaximumFreqResolution) << c.attributes;
    }
}

TEST(AnalyzerData, TheUserFileKeepsWhatItLacks)
{
    AnalyzerData data = customised();
    {
        // The scope object marks the load as one of the user's file for as long as it lives, so
        // the braces have to close before any load that is meant to follow the ordinary rules.
        LoadingUserSettingsScope userFile;
        ASSERT_TRUE(data.loadFromString("<AnalyzerData pitchThreshold=\"0.9\" updatesPerSecond=\"0\"/>"));
    }
    // Three cases meet here: pitchThreshold is present and taken, updatesPerSecond is present but
    // bad and gives 12 instead of the 25.5 held before, and the absent rest stays customised.
    AnalyzerData expected = customised();
    expected.pitchThreshold = 0.9;
    expected.updatesPerSecond = 12.0; // out of range: the default
    expectSameFields(expected, data);

    // Empty values count as absent for the sizes; the EGG options keep theirs
    // when the child is missing.
    data = customised();
    {
        LoadingUserSettingsScope userFile;
        ASSERT_TRUE(data.loadFromString(
            "<AnalyzerData numPointsPerTransform=\"\" numPointsPerHDTransform=\"\" windowFunction2=\"9\"/>"));
    }
    expected = customised();
    // A bad value gives the default even in the user's file: 9 is no window number, so the result
    // is 6 and not the 2 the record held.
    expected.windowFunction2 = 6;
    expectSameFields(expected, data);

    // Outside the user's file every absent attribute takes its default.
    data = customised();
    ASSERT_TRUE(data.loadFromString("<AnalyzerData pitchThreshold=\"0.9\"/>"));
    // The same kind of element as in the first part, now without the scope, so the customised
    // values are lost and the two special fallbacks for absent attributes apply again.
    expected = AnalyzerData();
    expected.pitchThreshold = 0.9;
    expected.numPointsPerTransform = 1024;
    expected.useHighPassFilterBeforePitch = true;
    expectSameFields(expected, data);
}

TEST(AnalyzerData, SettersKeepTheirRanges)
{
    AnalyzerData data;
    // Setters move a value to the nearer end of its range, unlike the reader, which puts it aside
    // for the default.
    data.setColorMapTop(10);
    EXPECT_EQ(0.0, data.colorMapTop);
    data.setColorMapTop(-51);
    EXPECT_EQ(-50.0, data.colorMapTop);
    data.setColorMapRange(1);
    EXPECT_EQ(5.0, data.colorMapRange);
    data.setNormalizedSpectrumRange(201);
    EXPECT_EQ(200.0, data.normalizedSpectrumRange);
    data.setUpdatesPerSecond(0);
    EXPECT_EQ(0.01, data.updatesPerSecond);
    data.setUpdatesPerSecond(5000);
    EXPECT_EQ(1000.0, data.updatesPerSecond);
    // NaN compares false with both limits, so it needs handling of its own; the setter leaves the
    // 1000 from the call before. Infinity is ordered and is clamped like any other number.
    data.setUpdatesPerSecond(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(1000.0, data.updatesPerSecond);
    data.setPitchUpdatesPerSecond(-std::numeric_limits<double>::infinity());
    EXPECT_EQ(0.01, data.pitchUpdatesPerSecond);

    data.setNumPointsPerHDTransform(1024);
    // The high-resolution size may not fall below the size set here, so 1024 is raised to 2048.
    // The rule works in this direction alone: setting 512 afterwards leaves the pair out of order.
    data.setNumPointsPerTransform(2048);
    EXPECT_EQ(2048, data.numPointsPerTransform);
    EXPECT_EQ(2048, data.numPointsPerHDTransform) << "raised to keep the invariant";
    data.setNumPointsPerHDTransform(512);
    EXPECT_EQ(2048, data.numPointsPerTransform) << "not touched";
    EXPECT_EQ(512, data.numPointsPerHDTransform);
    data.setNumPointsPerTransform(1 << 20);
    EXPECT_EQ(8192, data.numPointsPerTransform);
    data.setNumPointsPerHDTransform(0);
    EXPECT_EQ(16, data.numPointsPerHDTransform);

    data.useMaximumFreqResolution = true;
    // The flag goes off although true is passed.
    data.clearUseMaximumFreqResolution(true);
    EXPECT_FALSE(data.useMaximumFreqResolution);
    data.freqDisplayDigits = 3;
    // The getter answers 0 while the field holds 3, so code that reads the field directly sees
    // another value.
    EXPECT_EQ(0, data.getFreqDisplayDigits());
}

TEST(AnalyzerData, FramesPerUpdate)
{
    struct Case
    {
        int sampleRate;
        double updatesPerSecond;
        int frames;
    };
    // The rate is divided by the updates, cut to whole frames, brought to a multiple of 16 and
    // capped at 8192. So 22050 / 12 = 1837.5 gives 1840, 44100 / 1000 = 44.1 gives 48, and 16 /
    // 1000 gives 0. Rates of zero or below give 0.
    const Case cases[] = {
        {44100, 12.0, 3680}, {48000, 12.0, 4000}, {22050, 12.0, 1840}, {96000, 12.0, 8000},
        {192000, 12.0, 8192}, {44100, 1000.0, 48}, {44100, 0.01, 8192}, {0, 12.0, 0},
        {-44100, 12.0, 0},   {16, 1000.0, 0},
    };
    for (const Case& c : cases) {
        AnalyzerData data;
        data.setUpdatesPerSecond(c.updatesPerSecond);
        EXPECT_EQ(c.frames, data.getPointsPerTransform(c.sampleRate))
            << c.sampleRate << " Hz, " << c.updatesPerSecond << " updates/s";
    }

    AnalyzerData data;
    double milliseconds = 0;
    int frames = 0;
    // The real rate follows from the rounded frames and not from the setting: 44100 / 3680 = 11.98
    // updates per second, or 83.447 ms for each.
    EXPECT_NEAR(11.98, data.getUpdateTiming(44100, milliseconds, frames), 0.005);
    EXPECT_EQ(3680, frames);
    EXPECT_NEAR(83.447, milliseconds, 0.0005);

    // Neither a missing sample rate nor a rate set around the setter divides
    // by zero.
    EXPECT_EQ(0.0, data.getUpdateTiming(0, milliseconds, frames));
    EXPECT_EQ(0.0, milliseconds);
    // Written straight into the field, because the setter would turn 0 into 0.01. The frame count
    // then has to end at its cap.
    data.updatesPerSecond = 0;
    EXPECT_EQ(8192, data.getPointsPerTransform(44100));
    EXPECT_TRUE(std::isfinite(data.getUpdateTiming(44100, milliseconds, frames)));
}

TEST(QNOptions, ReadingAndWriting)
{
    struct Case
    {
        const char* attributes;
        bool userFile;
        int cqMethod;
        // The level stays at 0.4 when its attribute is absent or empty, in both modes. The method
        // behaves differently: absent it becomes 0 outside the user's file and keeps 1 inside it,
        // while an empty or bad value gives 0 in both.
        double criterionLevel;
    };
    // The options start from cqMethod 1 and criterion level 0.4.
    const Case cases[] = {
        {"cqMethod=\"2\"", false, 2, 0.4},
        {"cqMethod=\"3\"", false, 0, 0.4},
        {"cqMethod=\"-1\"", true, 0, 0.4},
        {"cqMethod=\"\"", true, 0, 0.4},
        {"", false, 0, 0.4},
        {"", true, 1, 0.4},
        {"criterionLevel=\"0.125\"", true, 1, 0.125},
        {"criterionLevel=\"\"", false, 0, 0.4},
    };
    for (const Case& c : cases) {
        QNOptions options;
        options.cqMethod = 1;
        options.criterionLevel = 0.4;
        const std::string text = std::string("<EggOptions ") + c.attributes + "/>";
        // The load is repeated in two branches because the scope object has to be alive during the
        // call and gone before the next row.
        if (c.userFile) {
            LoadingUserSettingsScope userFile;
            ASSERT_TRUE(options.loadFromString(text.c_str()));
        } else {
            ASSERT_TRUE(options.loadFromString(text.c_str()));
        }
        EXPECT_EQ(c.cqMethod, options.cqMethod) << text << (c.userFile ? " (user file)" : "");
        EXPECT_EQ(c.criterionLevel, options.criterionLevel) << text;
        EXPECT_EQ(QNOptions::defaultEggPitchThreshold, options.eggPitchThreshold);
    }

    // Inside the record: a missing child gives the EGG defaults outside the
    // user's file and keeps them in it.
    AnalyzerData data = customised();
    ASSERT_TRUE(data.loadFromString("<AnalyzerData/>"));
    EXPECT_EQ(0, data.eggOptions.cqMethod);
    // Options read on their own keep their level when it is absent, but the record gives 0.35 here
    // in place of the customised 0.5, so a missing child resets all of them.
    EXPECT_EQ(0.35, data.eggOptions.criterionLevel);
    data = customised();
    {
        LoadingUserSettingsScope userFile;
        ASSERT_TRUE(data.loadFromString("<AnalyzerData><EggOptions eggPitchThreshold=\"0.5\"/></AnalyzerData>"));
    }
    // The child is present but names one attribute, so the other two keep the customised values.
    EXPECT_EQ(2, data.eggOptions.cqMethod);
    EXPECT_EQ(0.5, data.eggOptions.criterionLevel);
    EXPECT_EQ(0.5, data.eggOptions.eggPitchThreshold);
}

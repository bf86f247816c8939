// The settings file as a whole: every settings part registered with one
// profile, collected, saved as a UTF-16 file, read back into fresh objects
// and applied; each part must then write exactly what it wrote before, also
// under a comma-decimal process locale and on the user-settings path. A
// broken or newer file is refused before any part is touched.
#include "settings/AmbitusDataSchemaManager.h"
#include "settings/AnalyzerData.h"
#include "settings/AnalyzerDisplayType.h"
#include "settings/AuxWindowLayout.h"
#include "settings/ColorGradientModel.h"
#include "settings/ColorGradientModelSchemes.h"
#include "settings/EggDisplaySettings.h"
#include "settings/ExpansionState.h"
#include "settings/ExportDataOptions.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/HotkeySchema.h"
#include "settings/Profile.h"
#include "settings/ScrollHistory.h"
#include "settings/SearchHistoryData.h"
#include "settings/SettingsGlobals.h"
#include "settings/StringSaver.h"
#include "settings/VarnikGraphOptions.h"
#include "settings/VibratoDisplaySettings.h"
#include "settings/WindowLayout.h"
#include "support/TestLocale.h"
#include "xml/InvalidXMLException.h"

#include <QByteArray>
#include <QFile>
#include <QKeySequence>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace
{

// Every settings part of the program, as the settings store holds them.
struct SettingsParts
{
    Options::VarnikGraphOptions options;
    Options::ExportDataOptions exportData;
    AmbitusDataSchemaManager ambitus;
    HotkeySchemaManager hotkeys;
    ColorGradientModelSchemaManager colorMaps;
    FontAndColorSchemaManager fontsAndColors;
    ScrollHistory scrollHistory;
    StringSaver note{"LastNote"};

    // The order is fixed and matters: roundTrip() pairs two such lists by index, and the refusal
    // test pairs a list with the texts saved from it. Nine of the entries live inside options and
    // are reached through its getters, so the pointers are good only as long as this object is.
    std::vector<LoadableFromXML*> all()
    {
        return {&options,
                &options.getAnalyzerData(),
                &options.getWindowLayout(),
                &options.getEggDisplaySettings(),
                &options.getVibratoDisplaySettings(),
                &options.getExpansionState(),
                &options.getAnalyzerDisplayType(),
                &options.getSearchHistory(),
                &options.getAuxWindowLayout(),
                &options.getSpectrogramColorMap(),
                &exportData,
                &ambitus,
                &hotkeys,
                &colorMaps,
                &fontsAndColors,
                &scrollHistory,
                &note};
    }

    // The profile gets plain pointers to members, so the parts must outlive it. The tests declare
    // the parts before the profile, so they are destroyed after it.
    void registerWith(Profile& profile)
    {
        for (LoadableFromXML* part : all())
            profile.addPart(part);
    }

    // Values away from the defaults in every part, with fractions that a
    // comma locale would spoil.
    void changeFromDefaults()
    {
        options.numUndoSteps = 77;
        options.oggQuality = 0.35;
        options.defaultRecordingFolder = "/home/singer/Takes & Mixes";
        options.snapMode = 3;

        Options::AnalyzerData& analyzer = options.getAnalyzerData();
        // roundTrip() compares with exactly this value to decide whether to look for the decimal
        // texts in the file, so a change here must be made there too, or those checks are silently
        // skipped. 12.5 has an exact binary form, which makes the == comparison reliable.
        analyzer.setUpdatesPerSecond(12.5);
        analyzer.setColorMapTop(-12.25);
        analyzer.pitchThreshold = 0.875;
        analyzer.preferHarmonicFundamental = false;

        Options::WindowLayout& layout = options.getWindowLayout();
        layout.waveViewHeight2 = 0.3125;
        layout.useVerticalScaleText = true;

        options.getEggDisplaySettings().numPeriodsToDisplay = 2.5;
        options.getEggDisplaySettings().DEggColorMap = "Grey";
        options.getVibratoDisplaySettings().meanInterval = 0.45;
        options.getVibratoDisplaySettings().computeRangeMeans = true;
        options.getExpansionState().nodes["Analysis"].setState(2, 0);
        options.getAnalyzerDisplayType().setDisplayPitch(3);

        SearchHistoryData& search = options.getSearchHistory();
        search.addTerm("vibrato", 1);
        // A letter outside ASCII, an ampersand and quotation marks in one term exercise both the
        // encoding and the escaping.
        search.addTerm("Ärger & \"Schluss\"", 3);
        search.types = 5;

        Options::AuxWindowData window;
        window.rect = IntRect(10, 20, 310, 220);
        window.isFloating = true;
        window.relPosX = 0.25f;
        window.dockArea = 8;
        options.getAuxWindowLayout().windows["Spectrum"] = window;

        exportData.baseName = "Run, 2";
        exportData.addChart = false;

        Options::AmbitusData range;
        range.description = "Chor";
        range.readOnly = false;
        range.isDefault = false;
        range.centRadius = 12.5;
        std::string rangeName = "Choir";
        ambitus.addScheme(rangeName, range, true);
        ambitus.setCurrent(rangeName);

        HotkeySchema keys;
        // The row is looked up by command name rather than by number, so the test does not depend
        // on the table's row order. EveryPartWritesBackUnchanged searches the saved text for this
        // key sequence.
        keys.table.setKey(HotkeyTable::HotkeyTableInstance::rowOfName("Open"), 0, QKeySequence("Ctrl+Shift+O"));
        std::string keysName = "Mine";
        hotkeys.addScheme(keysName, keys, true);
        hotkeys.setCurrent(keysName);

        // The built-in map is not saved; a map of the user's is.
        ColorGradientModel& spectrogramMap = options.getSpectrogramColorMap();
        spectrogramMap.isDefault = false;
        spectrogramMap.readOnly = false;
        spectrogramMap.setInterpolation(ColorGradientModel::Cosine);
        spectrogramMap.gamma = 1.75;
        spectrogramMap.addSlider(0.375, 0x00336699);
        spectrogramMap.sortSliders();

        ColorGradientModel fire;
        fire.addSlider(0.0, 0x00000000);
        fire.addSlider(0.6, 0x000080FF);
        fire.addSlider(1.0, 0x00FFFFFF);
        std::string fireName = "Fire";
        colorMaps.addScheme(fireName, fire, true);
        colorMaps.setCurrent(fireName);

        FontAndColorSchema scheme;
        scheme.colorTable.setColor(3, 0x00123456);
        scheme.colorTable.setLineWidth(3, 2.5f);
        scheme.fontTable.fonts[FontTable::Markers] = FontTable::Font("DejaVu Sans", true, 13.5);
        std::string schemeName = "Evening";
        fontsAndColors.addScheme(schemeName, scheme, true);
        fontsAndColors.setCurrent(schemeName);

        scrollHistory.addTick(3, 0.25);
        // One third has no finite decimal form. It is written with 15 digits as 0.333333333333333,
        // which reads back as a slightly different double but is again written as the same 15
        // digits, so a comparison of texts holds where one of values would not.
        scrollHistory.addTick(-10, 1.0 / 3.0);
        note.text = "first line, \"quoted\" <b>";
    }
};

// Parts are compared through their saved text, so no part needs an equality operator; a value that
// a part does not write goes unnoticed.
std::string partText(const LoadableFromXML& part)
{
    std::string text;
    part.saveToString(text);
    return text;
}

// A file that cannot be opened gives an empty array, which then fails the byte order mark check or
// the comparison with the first file in roundTrip().
QByteArray fileBytes(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// Each character becomes its own byte followed by a zero byte, low byte first: "<S" turns into 3C
// 00 53 00. This holds for ASCII only, and no byte order mark is added.
QByteArray utf16le(const char* ascii)
{
    QByteArray bytes;
    for (const char* c = ascii; *c; ++c) {
        bytes.append(*c);
        bytes.append('\0');
    }
    return bytes;
}

class SettingsFileRoundTripTest : public ::testing::Test
{
protected:
    // A fatal failure here makes GoogleTest skip the test body, so no test runs without its
    // folder.
    void SetUp() override { ASSERT_TRUE(folder.isValid()); }

    // Saves `parts` through a profile, reads the file into fresh parts and
    // checks each part and the whole file.
    void roundTrip(SettingsParts& parts, bool asUserSettings)
    {
        const std::string path = folder.filePath("UserSettings.sv").toStdString();
        Profile saved;
        parts.registerWith(saved);
        saved.collectParts(true, true);
        saved.saveToFile(path.c_str());

        const QByteArray bytes = fileBytes(QString::fromStdString(path));
        // The file must open with the UTF-16 little-endian byte order mark FF FE. A failed ASSERT
        // leaves only roundTrip(), not the test that called it.
        ASSERT_TRUE(bytes.startsWith(QByteArray("\xFF\xFE", 2)));
        EXPECT_TRUE(bytes.mid(2).startsWith(utf16le("<?xml version=\"1.0\" encoding=\"UTF-8\"")));
        EXPECT_NE(bytes.indexOf(utf16le("<Sonvela releaseVersion=\"7\">")), -1);
        // Only parts filled by changeFromDefaults() are meant to hold these values. Searching the
        // bytes for the decimal point catches a comma that writer and reader would both accept and
        // that a plain round trip would therefore miss.
        if (parts.options.getAnalyzerData().updatesPerSecond == 12.5) {
            EXPECT_NE(bytes.indexOf(utf16le("updatesPerSecond=\"12.5\"")), -1);
            EXPECT_NE(bytes.indexOf(utf16le("time=\"0.333333333333333\"")), -1);
        }

        std::unique_ptr<SettingsParts> fresh(new SettingsParts);
        Profile loaded;
        fresh->registerWith(loaded);
        ASSERT_TRUE(loaded.loadFromFile(path));
        if (asUserSettings) {
            // The scope object has to live across applyToParts(), so the call stands inside the
            // same block.
            LoadingUserSettingsScope userSettings;
            loaded.applyToParts(true);
        } else {
            loaded.applyToParts(true);
        }
        EXPECT_EQ(currentFileVersion, 7);

        const std::vector<LoadableFromXML*> before = parts.all();
        const std::vector<LoadableFromXML*> after = fresh->all();
        ASSERT_EQ(before.size(), after.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            SCOPED_TRACE(before[i]->getRootElementName());
            // A part that may not be saved (the built-in colour map) is left out.
            EXPECT_EQ(loaded.isPartIncluded(before[i]->getRootElementName()), before[i]->canSave());
            EXPECT_EQ(partText(*after[i]), partText(*before[i]));
        }

        // The test does not create the folder "again", so saveToFile() has to do so; otherwise
        // fileBytes() returns nothing and the comparison below fails.
        const std::string againPath = folder.filePath("again/UserSettings.sv").toStdString();
        Profile again;
        fresh->registerWith(again);
        again.collectParts(true, true);
        again.saveToFile(againPath.c_str());
        // Comparing whole files byte by byte also covers what lies outside the single parts, such
        // as the root element and the order of the parts.
        EXPECT_EQ(fileBytes(QString::fromStdString(againPath)), bytes);
    }

    QTemporaryDir folder;
};

} // namespace

TEST_F(SettingsFileRoundTripTest, EveryPartWritesBackUnchanged)
{
    SettingsParts parts;
    parts.changeFromDefaults();
    // These checks come first because roundTrip() compares only before with after: a value that
    // was never written would be missing from both texts and the comparison would still pass.
    ASSERT_NE(partText(parts.hotkeys).find("Ctrl+Shift+O"), std::string::npos);
    ASSERT_TRUE(parts.options.getSpectrogramColorMap().canSave());
    ASSERT_NE(partText(parts.fontsAndColors).find("DejaVu Sans"), std::string::npos);
    ASSERT_NE(partText(parts.colorMaps).find("\"Fire\""), std::string::npos);
    roundTrip(parts, false);
}

TEST_F(SettingsFileRoundTripTest, DefaultsWriteBackUnchanged)
{
    SettingsParts parts;
    roundTrip(parts, false);
}

TEST_F(SettingsFileRoundTripTest, UserSettingsPathWritesBackUnchanged)
{
    SettingsParts parts;
    parts.changeFromDefaults();
    roundTrip(parts, true);
}

TEST_F(SettingsFileRoundTripTest, CommaDecimalLocaleChangesNothing)
{
    ScopedProcessLocale comma(commaDecimalLocaleName());
    // Without this check a machine that lacks the locale would run the test with a decimal point
    // and pass without proving anything.
    ASSERT_TRUE(comma.active());
    SettingsParts parts;
    parts.changeFromDefaults();
    roundTrip(parts, false);
    roundTrip(parts, true);
}

TEST_F(SettingsFileRoundTripTest, BrokenOrNewerFileTouchesNoPart)
{
    SettingsParts source;
    source.changeFromDefaults();
    Profile saved;
    source.registerWith(saved);
    saved.collectParts(true, true);
    std::string text;
    saved.saveToString(text, true);

    struct Case
    {
        const char* label;
        std::string content;
    };
    std::string newer = text;
    // The literal releaseVersion="7" is 18 characters long and the replacement has the same
    // length, so only the digit changes. If the text were not found, replace() would throw
    // std::out_of_range.
    newer.replace(newer.find("releaseVersion=\"7\""), 18, "releaseVersion=\"8\"");
    const Case cases[] = {
        {"truncated", text.substr(0, text.size() / 2)},
        {"newer", newer},
        {"empty", std::string()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        const std::string path = folder.filePath(QString("%1.sv").arg(c.label)).toStdString();
        QFile file(QString::fromStdString(path));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(c.content.data(), static_cast<qint64>(c.content.size()));
        file.close();

        SettingsParts target;
        // The texts are kept as strings because the part pointers would show only the state after
        // loading.
        std::vector<std::string> before;
        for (LoadableFromXML* part : target.all())
            before.push_back(partText(*part));
        Profile loaded;
        target.registerWith(loaded);
        // Either call may throw, and an exception derived from NMException counts too.
        EXPECT_THROW(
            {
                loaded.loadFromFile(path);
                loaded.applyToParts(true);
            },
            NMException);
        // The application applies only what loaded: nothing changed.
        loaded.applyToParts(true);
        const std::vector<LoadableFromXML*> after = target.all();
        for (std::size_t i = 0; i < after.size(); ++i)
            EXPECT_EQ(partText(*after[i]), before[i]) << after[i]->getRootElementName();
        EXPECT_EQ(fileBytes(QString::fromStdString(path)).size(), static_cast<int>(c.content.size()));
    }
}

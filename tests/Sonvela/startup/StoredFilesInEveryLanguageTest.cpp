// What the program writes to disk does not depend on the interface language:
// the same settings, markers, slider layout and profile give the same bytes
// in English, German and Polish (numbers with a decimal point, names as
// stored), and the built-in schemes are stored under their own names, so a
// change of their translation never loses what the user chose.
#include "StartupTestEnvironment.h"

#include "startup/CVarnikGraphApp.h"
#include "startup/LanguageManager.h"

#include "audio/FileMarker.h"
#include "audio/FileMarkerData.h"
#include "engine/AppEngine.h"
#include "engine/FileSession.h"
#include "foundation/StringTable.h"
#include "settings/FontAndColorSchemaSchemes.h"
#include "settings/HotkeySchema.h"
#include "settings/SettingsSchema.h"
#include "settings/ToolbarSchemaSchemes.h"
#include "sliders/SliderData.h"
#include "support/TestLocale.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{
CVarnikGraphApp& storedFilesApp()
{
    return *CVarnikGraphApp::instance();
}

QString dataPath(const QString& name)
{
    return storedFilesApp().getDataFolder() + name;
}

// The interface language of the application object for one scope (index as
// in the language list: 1 English, 2 German, 3 Polish), English afterwards.
class ApplicationLanguage
{
public:
    explicit ApplicationLanguage(int index)
    {
        LanguageManager& manager = storedFilesApp().createLanguageManager();
        manager.setLanguage(index);
        storedFilesApp().applyLanguage(true);
    }
    ~ApplicationLanguage()
    {
        storedFilesApp().createLanguageManager().setLanguage(1);
        storedFilesApp().applyLanguage(true);
    }
    ApplicationLanguage(const ApplicationLanguage&) = delete;
    ApplicationLanguage& operator=(const ApplicationLanguage&) = delete;
};

// A mono 16-bit WAV file of `frames` frames at 48 kHz, a slow ramp.
QByteArray wavBytes(int frames)
{
    const auto le = [](QByteArray& out, std::uint32_t value, int bytes) {
        for (int i = 0; i < bytes; ++i)
            out.append(char((value >> (8 * i)) & 0xff));
    };
    QByteArray out("RIFF");
    le(out, 36 + 2 * frames, 4);
    out.append("WAVEfmt ");
    le(out, 16, 4);
    le(out, 1, 2);
    le(out, 1, 2);
    le(out, 48000, 4);
    le(out, 96000, 4);
    le(out, 2, 2);
    le(out, 16, 2);
    out.append("data");
    le(out, 2 * frames, 4);
    for (int i = 0; i < frames; ++i)
        le(out, std::uint32_t(std::uint16_t(std::int16_t((i % 200) * 100 - 10000))), 2);
    return out;
}

// Every attribute whose value is a number, in document order, as
// "name=value"; a number with a decimal comma counts too, so that one shows.
std::vector<std::string> numericAttributes(const QByteArray& bytes)
{
    QString text;
    if (bytes.startsWith("\xff\xfe"))
        text = QString::fromUtf16(reinterpret_cast<const char16_t*>(bytes.constData() + 2), (bytes.size() - 2) / 2);
    else
        text = QString::fromLatin1(bytes.constData(), bytes.size()); // a WAV file: the ASCII of its comment
    static const QRegularExpression attribute(QStringLiteral("([A-Za-z0-9_]+)=\"([^\"]*)\""));
    static const QRegularExpression number(QStringLiteral("^-?[0-9]+([.,][0-9]+)?([eE][-+]?[0-9]+)?$"));
    std::vector<std::string> out;
    for (auto match = attribute.globalMatch(text); match.hasNext();) {
        const QRegularExpressionMatch found = match.next();
        // The save time differs with every save; the note naming follows
        // the interface language by design (German names in German).
        const QString name = found.captured(1);
        if (name == QLatin1String("timestamp") || name == QLatin1String("saveTime") || name == QLatin1String("notation"))
            continue;
        if (number.match(found.captured(2)).hasMatch())
            out.push_back((name + QLatin1Char('=') + found.captured(2)).toStdString());
    }
    return out;
}

struct WrittenFiles
{
    QByteArray userSettings;
    QByteArray sliderLayout;
    QByteArray markedWav;
    QByteArray profileExport;
};

// The user's settings, a slider layout, a saved file with markers and an
// exported profile, all of fractional values, written in one language.
WrittenFiles writeEverything(int language)
{
    const ApplicationLanguage installed(language);
    WrittenFiles files;
    // Every pass starts from the defaults, so that each writes the same.
    QFile::remove(dataPath("UserSettings.sv"));
    storedFilesApp().loadSettingsFiles();
    AppEngine& engine = *AppEngine::instance();
    engine.getFrequencyAxisSettings().setRange(false, 1.5, 4321.25);

    const QString source = dataPath("take.wav");
    const QString saved = dataPath("take-saved.wav");
    QFile::remove(saved);
    {
        QFile out(source);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write(wavBytes(24000));
    }
    FileSession* session = engine.createFileSession(true, nullptr);
    EXPECT_TRUE(session->openFile(source.toStdString(), nullptr));
    session->getSliderData()->setFrequencies({220.5f, 331.75f});
    EXPECT_NE(session->addMarker(FrameRange(1234, 5678), "Verse 1.5", 0x336699), 0);
    EXPECT_NE(session->addMarker(FrameRange(9000, 9000), "", FileMarker::thumbUpWord), 0);

    EXPECT_TRUE(storedFilesApp().saveUserSettings());
    files.userSettings = readBytes(dataPath("UserSettings.sv"));

    session->saveSliderLayout(dataPath("layout.svsl").toStdString());
    files.sliderLayout = readBytes(dataPath("layout.svsl"));

    EXPECT_TRUE(session->saveFile(saved.toStdString(), nullptr));
    files.markedWav = readBytes(saved);

    SettingsSchema profile;
    profile.included = (std::int64_t(1) << SettingsSchema::FrequencyScale) | (std::int64_t(1) << SettingsSchema::TimeZoom)
                       | (std::int64_t(1) << SettingsSchema::AnalyzerSettings)
                       | (std::int64_t(1) << SettingsSchema::SliderSettings)
                       | (std::int64_t(1) << SettingsSchema::FundamentalRanges);
    storedFilesApp().saveSettingsToProfile(profile);
    profile.prepareExport("Lesson 3.5");
    profile.getProfile().saveToFile(dataPath("export.svpr").toUtf8().constData());
    files.profileExport = readBytes(dataPath("export.svpr"));

    engine.closeFileSession(session);
    engine.getFrequencyAxisSettings().setRange(false, 10.0, 4000.0);
    return files;
}
} // namespace

// Under German and Polish, with the process in a comma-decimal locale as a
// German desktop starts it, every number in every file is written as in
// English: with a decimal point.
TEST(StoredFilesInEveryLanguageTest, SettingsMarkersSliderLayoutAndProfileExportHoldTheSameNumbersInEveryLanguage)
{
    const WrittenFiles english = writeEverything(1);
    const struct
    {
        const char* what;
        QByteArray WrittenFiles::*file;
        const char* number; // a fractional value the file must hold
    } files[] = {
        {"UserSettings.sv", &WrittenFiles::userSettings, "requiredMax=4321.25"},
        {"slider layout", &WrittenFiles::sliderLayout, "f=331.75"},
        {"saved file with markers", &WrittenFiles::markedWav, "f=331.75"},
        {"profile export", &WrittenFiles::profileExport, "requiredMax=4321.25"},
    };
    for (const auto& file : files) {
        const std::vector<std::string> numbers = numericAttributes(english.*file.file);
        EXPECT_NE(std::find(numbers.begin(), numbers.end(), file.number), numbers.end())
            << file.what << ": " << ::testing::PrintToString(numbers);
    }
    EXPECT_TRUE(english.markedWav.contains("start=\"1234\" end=\"5678\"")) << "the markers are in the file";

    const struct
    {
        const char* name;
        int index;
    } languages[] = {{"German", 2}, {"Polish", 3}};
    for (const auto& language : languages) {
        ScopedProcessLocale commaLocale(commaDecimalLocaleName());
        REQUIRE_COMMA_DECIMAL_LOCALE(commaLocale);
        const WrittenFiles translated = writeEverything(language.index);
        // The program's own device entries are stored by their English
        // names, which every language finds again.
        const QString settings = QString::fromUtf16(
            reinterpret_cast<const char16_t*>(translated.userSettings.constData() + 2),
            (translated.userSettings.size() - 2) / 2);
        for (const char* shown : {"MIDI-Eingang", "MIDI-Ausgang", "Software-Synthesizer", "Tongenerator",
                                  "wej\xc5\x9b" "cia MIDI", "wyj\xc5\x9b" "cia MIDI", "syntezator",
                                  "Generator ton\xc3\xb3w"})
            EXPECT_FALSE(settings.contains(QString::fromUtf8(shown))) << shown << " stored in " << language.name;
        for (const auto& file : files) {
            const std::vector<std::string> seen = numericAttributes(translated.*file.file);
            const std::vector<std::string> expected = numericAttributes(english.*file.file);
            EXPECT_EQ(seen.size(), expected.size()) << file.what << " written in " << language.name;
            const auto differ = std::mismatch(seen.begin(), seen.end(), expected.begin(), expected.end());
            EXPECT_TRUE(differ.first == seen.end() && differ.second == expected.end())
                << file.what << " written in " << language.name << ": "
                << (differ.first == seen.end() ? std::string("(end)") : *differ.first) << " where English has "
                << (differ.second == expected.end() ? std::string("(end)") : *differ.second);
        }
    }
}

// The built-in schemes are stored under the name of the defaults file; the
// interface shows their translation. A Polish user whose catalogue once
// called "Standard" "Standardowy" finds the same schemes, copies and choices
// after the translation became "Standard".
TEST(StoredFilesInEveryLanguageTest, ABuiltInSchemeIsStoredUnderItsOwnNameSoAChangedTranslationLosesNothing)
{
    QFile::remove(dataPath("UserSettings.sv"));
    ASSERT_TRUE(writeBytes(dataPath("TranslationsPL.sv"), "\"Standard\",\"Standardowy\"\n"));
    {
        const ApplicationLanguage polish(3);
        storedFilesApp().loadSettingsFiles();
        ASSERT_EQ(hotkeySchemes.getDisplayName("Standard"), "Standardowy") << "the old table is in use";

        // The edits a Polish user makes on the option pages: an edit of the
        // read-only built-in becomes a numbered copy, a copy under the
        // offered name, a hidden scheme, and the built-in chosen again.
        HotkeySchema edited = *hotkeySchemes.current;
        ASSERT_TRUE(hotkeySchemes.commitCurrent(edited));
        std::string copyName = toolbarSchemes.currentName;
        ASSERT_TRUE(toolbarSchemes.saveAs(copyName, *toolbarSchemes.current, false));
        std::string second = fontAndColorSchemes.currentName;
        ASSERT_TRUE(fontAndColorSchemes.saveAs(second, *fontAndColorSchemes.current, false));
        fontAndColorSchemes.setVisible(second, false);
        ASSERT_TRUE(fontAndColorSchemes.setCurrent("Standard"));
        ASSERT_TRUE(storedFilesApp().saveUserSettings());
    }
    const QString stored = readSettingsText(dataPath("UserSettings.sv"));
    EXPECT_FALSE(stored.contains("Standardowy")) << "a translation is never stored as a name";
    EXPECT_TRUE(stored.contains("<HotkeySchemaTable current=\"Standard1\"")) << stored.toStdString();

    ASSERT_TRUE(QFile::remove(dataPath("TranslationsPL.sv")));
    {
        const ApplicationLanguage polish(3);
        storedFilesApp().loadSettingsFiles();
        EXPECT_EQ(hotkeySchemes.getDisplayName("Standard"), "Standard") << "the shipped table is in use";
        const struct
        {
            const char* collection;
            std::string current;
            const char* expected;
        } currents[] = {
            {"hot keys (edited built-in)", hotkeySchemes.currentName, "Standard1"},
            {"toolbars (copy)", toolbarSchemes.currentName, "Standard1"},
            {"fonts and colours (built-in chosen again)", fontAndColorSchemes.currentName, "Standard"},
        };
        for (const auto& entry : currents)
            EXPECT_EQ(entry.current, entry.expected) << entry.collection;
        EXPECT_NE(hotkeySchemes.find("Standard"), nullptr);
        EXPECT_NE(fontAndColorSchemes.find("Standard1"), nullptr);
        EXPECT_EQ(fontAndColorSchemes.hiddenNames.count("Standard1"), 1u) << "the hidden copy stays hidden";
    }
    QFile::remove(dataPath("UserSettings.sv"));
    storedFilesApp().loadSettingsFiles();
}

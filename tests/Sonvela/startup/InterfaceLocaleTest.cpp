// What the user reads follows the interface language's locale: the decimal
// point of the readouts (status bar, time, free space, Normalize, property
// trees), the plural forms of counts, and the help pages of the language
// where they exist. Files keep the C form.
#include "startup/CVarnikGraphApp.h"
#include "startup/LanguageManager.h"
#include "editdialogs/NormalizeDialog.h"
#include "propertygrid/Manager.h"
#include "propertygrid/Property.h"

#include "audio/FileManager.h"
#include "display/FrameNumberFormatter.h"
#include "foundation/CNumericLocale.h"
#include "foundation/CountedText.h"
#include "foundation/StringTable.h"
#include "settings/StatusbarInfo.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QKeySequence>

#include <gtest/gtest.h>

#include <functional>
#include <string>

namespace
{

// Installs a language for one test and goes back to English afterwards, with
// the string table refilled each time.
class InterfaceLanguage
{
public:
    // The order matters: the choice is set first, then its translators are installed, and only
    // then can the string table be refilled with their texts. Passing true installs them even when
    // the choice has not changed.
    explicit InterfaceLanguage(int index)
    {
        manager.setLanguage(index);
        manager.installTranslators(true);
        StringTable::getInstance()->retranslate();
    }
    // Runs the same three steps for English (1) while the manager member still exists, since
    // members are destroyed after this body.
    ~InterfaceLanguage()
    {
        manager.setLanguage(1);
        manager.installTranslators(true);
        StringTable::getInstance()->retranslate();
    }

private:
    LanguageManager manager;
};

// One decimal is shown. The test's -3.25 lies exactly between two such values and is expected as
// -3.2, not -3.3.
QString statusLevel(double level)
{
    StatusbarInfo info;
    info.setLevel(level);
    return info.levelText;
}

QString statusFrequency(int precision, double frequency)
{
    StatusbarInfo info;
    info.setFrequency(precision, frequency);
    return info.frequencyText;
}

// Three decimals and the unit, so 4.654 reads "4.654s" in English and "4,654s" in German.
QString secondsReadout(double seconds)
{
    const FrameNumberFormatter formatter(true, false, 10.0);
    return formatter.readout(3, seconds, true).trimmed(); // the seconds form pads to its width
}

// The time left is bytes divided by bytes per second, in whole minutes. At 1 << 20 bytes a second,
// 3 GB last 3072 seconds, shown as 51 minutes; 90 MB last 90 seconds, shown as 1 minute; 7320 MB
// last 7320 seconds, which is 122 minutes or 2 hours and 2 minutes, and read as 7.1 GB.
QString freeSpace(uint64_t bytes, int64_t bytesPerSecond)
{
    QString out;
    FileManager::getRecordingTimeText(*StringTable::getInstance(), bytes, bytesPerSecond, out);
    return out;
}

// Builds a new manager and property on each call, so the text is formed under the language
// installed at that moment and nothing carries over from the previous one.
QString propertyValue(double value)
{
    PropertyGrid::Manager manager;
    PropertyGrid::Property* property = manager.addProperty(PropertyGrid::PropertyType::Double, "value");
    property->setAttribute("decimals", 2);
    property->setValue(value);
    return property->valueText();
}

// A numerus text as the program shows it.
QString counted(const char* context, const char* source, int count)
{
    // translate() puts the count in place of %n and, where a catalogue is installed, picks the
    // plural form. English has no such forms to pick from, so englishCount settles the "(s)" of
    // the source text: 1 gives "sample", 1024 gives "samples". A %1 in the text is left for the
    // caller's arg().
    return englishCount(QCoreApplication::translate(context, source, nullptr, count), count);
}

TEST(InterfaceLocaleTest, ReadoutsWriteNumbersInTheInterfaceLanguage)
{
    // The counts are chosen to reach each Polish plural form: 1 takes the singular (próbka,
    // minuta), numbers such as 2, 1024 and 8192 take the second form (godziny, próbki, punkty),
    // and 51 and 3680 take the third (minut, próbek).
    const struct
    {
        const char* screen;
        // A callable rather than a finished text, because the readout has to be made after the
        // loop below has installed the language.
        std::function<QString()> readout;
        const char* english;
        const char* german;
        const char* polish;
    } cases[] = {
        {"status bar level", [] { return statusLevel(-3.25); }, "-3.2 dB", "-3,2 dB", "-3,2 dB"},
        {"status bar frequency", [] { return statusFrequency(2, 440.0); }, "440.00 Hz", "440,00 Hz", "440,00 Hz"},
        {"status bar time", [] { return secondsReadout(4.654); }, "4.654s", "4,654s", "4,654s"},
        {"free space", [] { return freeSpace(uint64_t(3) << 30, 1 << 20); }, "3.0 GB remaining (51 minutes)",
         "3,0 GB übrig (51 Minuten)", "Pozostało 3,0 GB (51 minut)"},
        {"free space, one minute", [] { return freeSpace(uint64_t(90) << 20, 1 << 20); },
         "90.0 MB remaining (1 minute)", "90,0 MB übrig (1 Minute)", "Pozostało 90,0 MB (1 minuta)"},
        {"free space, hours", [] { return freeSpace(uint64_t(122) * 60 << 20, 1 << 20); },
         "7.1 GB remaining (2 hours and 2 minutes)", "7,1 GB übrig (2 Stunden und 2 Minuten)",
         "Pozostało 7,1 GB (2 godziny i 2 minuty)"},
        {"Normalize target", [] { return NormalizeDialog::decibelText(-1.0); }, "-1.0 dB", "-1,0 dB", "-1,0 dB"},
        {"property tree", [] { return propertyValue(-40.0); }, "-40.00", "-40,00", "-40,00"},
        // The analyzer settings' counts ("8192 punktów" was wrong).
        {"points per transform",
         [] { return counted("AnalyzerInputOptionsDialog", "Hz (%n point(s) per transform)", 8192); },
         "Hz (8192 points per transform)", "Hz (8192 Punkte je Transformation)", "Hz (8192 punkty na transformatę)"},
        {"samples per update",
         [] { return counted("AnalyzerInputOptionsDialog", "updates/s (%1 ms, %n sample(s))", 1024).arg(23); },
         "updates/s (23 ms, 1024 samples)", "Aktualisierungen/s (23 ms, 1024 Samples)",
         "aktualizacji/s (23 ms, 1024 próbki)"},
        {"one sample", [] { return counted("AnalyzerInputOptionsDialog", "updates/s (%1 ms, %n sample(s))", 1).arg(0); },
         "updates/s (0 ms, 1 sample)", "Aktualisierungen/s (0 ms, 1 Sample)", "aktualizacji/s (0 ms, 1 próbka)"},
        {"many samples",
         [] { return counted("AnalyzerInputOptionsDialog", "updates/s (%1 ms, %n sample(s))", 3680).arg(83); },
         "updates/s (83 ms, 3680 samples)", "Aktualisierungen/s (83 ms, 3680 Samples)",
         "aktualizacji/s (83 ms, 3680 próbek)"},
        // Key names: Qt's own Polish catalogue calls Home "Katalog domowy".
        {"Home key", [] { return QKeySequence(Qt::Key_Home).toString(QKeySequence::NativeText); }, "Home", "Pos1",
         "Home"},
        {"Page Up key", [] { return QKeySequence(Qt::Key_PageUp).toString(QKeySequence::NativeText); }, "PgUp",
         "Bild auf", "PgUp"},
    };
    const struct
    {
        // The number LanguageManager::setLanguage takes; the choice of the expected column below
        // depends on it too.
        int index;
        const char* name;
    } languages[] = {{1, "English"}, {2, "German"}, {3, "Polish"}};
    for (const auto& language : languages) {
        // Lives for one pass of the loop, so English is restored before the next language is
        // installed.
        const InterfaceLanguage installed(language.index);
        for (const auto& c : cases) {
            // Any index other than 1 or 2 falls to the Polish column, so a further language needs
            // its own column and branch here.
            const char* expected = language.index == 1 ? c.english : language.index == 2 ? c.german : c.polish;
            EXPECT_EQ(c.readout().toStdString(), expected) << c.screen << " in " << language.name;
        }
    }
}

// What is stored keeps the C form under every interface language.
TEST(InterfaceLocaleTest, StoredNumbersKeepTheCForm)
{
    // German writes a decimal comma, so a number that followed the interface language would show
    // up here as "4,654".
    const InterfaceLanguage german(2);
    char buffer[64];
    CNumeric::formatTo(buffer, sizeof buffer, "%.3f", 4.654);
    EXPECT_STREQ(buffer, "4.654");
    const FrameNumberFormatter formatter(true, false, 10.0);
    // The same formatter settings as in secondsReadout, but toString() keeps the point and adds no
    // unit, where readout() gives "4,654s" under German.
    EXPECT_EQ(QString::fromStdString(formatter.toString(3, 4.654)).trimmed(), "4.654");
}

TEST(InterfaceLocaleTest, HelpOpensThePagesOfTheInterfaceLanguageWhereTheyExist)
{
    // Asked for before this test installs a language, so it gives the English page, whose folder
    // is then used to find the place for the German one.
    const QString english = CVarnikGraphApp::helpPagePath("index.html");
    ASSERT_TRUE(english.endsWith("webhelp/en/index.html")) << english.toStdString();
    // German pages beside the English ones (of this test's own copy of the
    // resources); Polish has none and falls back to English.
    const QString germanFolder = QFileInfo(english).absolutePath() + "/../de";
    ASSERT_TRUE(QDir().mkpath(germanFolder));
    QFile page(germanFolder + "/index.html");
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.write("<html><body>Hilfe</body></html>");
    page.close();
    {
        const InterfaceLanguage german(2);
        EXPECT_TRUE(CVarnikGraphApp::helpPagePath("index.html").endsWith("webhelp/de/index.html"));
        // The fallback works page by page: the German folder holds only index.html, so this page
        // still comes from the English folder.
        EXPECT_TRUE(CVarnikGraphApp::helpPagePath("main_quickstart.html").endsWith("webhelp/en/main_quickstart.html"));
    }
    {
        const InterfaceLanguage polish(3);
        EXPECT_TRUE(CVarnikGraphApp::helpPagePath("index.html").endsWith("webhelp/en/index.html"));
    }
    // The folder would otherwise stay for later tests that use the same resources. The path checks
    // above are EXPECTs, so a mismatch there still reaches this line.
    QDir(germanFolder).removeRecursively();
}

} // namespace
